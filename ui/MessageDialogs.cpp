/*
 * Shows modal message boxes on Qt's QMessageBox and answers with the program's own result codes.
 * One table gives each button its caption, result and position; the two entry points pick rows
 * from it, one by a button mask and the other by the low bits of its flags. Both collect the added
 * buttons with their results and leave the waiting and the lookup to runBox.
 */
#include "ui/MessageDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace {

struct ButtonInfo {
    TMsgDlgBtn button;
    // Only marked for translation here; the text is looked up when a box is built, under the same
    // "MessageDialogs" context, which has to match in both places.
    const char *caption;
    TModalResult result;
};

// Layout order of the standard dialog's buttons, with their captions and results.
constexpr std::array<ButtonInfo, 10> dialogButtons{{
    {mbYes, QT_TRANSLATE_NOOP("MessageDialogs", "&Yes"), mrYes},
    {mbNo, QT_TRANSLATE_NOOP("MessageDialogs", "&No"), mrNo},
    {mbOK, QT_TRANSLATE_NOOP("MessageDialogs", "OK"), mrOk},
    {mbCancel, QT_TRANSLATE_NOOP("MessageDialogs", "Cancel"), mrCancel},
    {mbAbort, QT_TRANSLATE_NOOP("MessageDialogs", "&Abort"), mrAbort},
    {mbRetry, QT_TRANSLATE_NOOP("MessageDialogs", "&Retry"), mrRetry},
    {mbIgnore, QT_TRANSLATE_NOOP("MessageDialogs", "&Ignore"), mrIgnore},
    {mbAll, QT_TRANSLATE_NOOP("MessageDialogs", "&All"), mrAll},
    {mbNoToAll, QT_TRANSLATE_NOOP("MessageDialogs", "N&o to All"), mrNoToAll},
    {mbYesToAll, QT_TRANSLATE_NOOP("MessageDialogs", "Yes to &All"), mrYesToAll},
}};

// The role lets Qt arrange the buttons for the platform and find an escape button where none is
// set. It does not decide the returned result, which comes from the table.
QMessageBox::ButtonRole roleOf(TModalResult result) {
    switch (result) {
    case mrYes:
    case mrYesToAll:
    case mrAll:
        return QMessageBox::YesRole;
    case mrNo:
    case mrNoToAll:
        return QMessageBox::NoRole;
    case mrOk:
        return QMessageBox::AcceptRole;
    case mrCancel:
    case mrAbort:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon iconOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Runs the box with the given buttons (in layout order) and returns the result of the one pressed.
int runBox(QMessageBox &box, const std::vector<std::pair<QPushButton *, TModalResult>> &buttons) {
    box.exec();
    // Buttons are matched by pointer, so a changed caption cannot alter the result.
    for (const auto &[button, result] : buttons) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    // Reached when the box ended without one of these buttons, for instance when code closed the
    // dialog.
    return mrCancel;
}

} // namespace

int ShowMessageDialog(const QString &text, const QString &caption, TMsgDlgType type,
                      const QStringList &buttonCaptions, TMsgDlgButtons buttons,
                      const std::function<void(QDialog &)> &opened) {
    QMessageBox box(iconOf(type), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QPushButton *, TModalResult>> added;
    for (const ButtonInfo &info : dialogButtons) {
        if ((buttons & info.button) == 0) {
            continue;
        }
        // The position counts the buttons added so far, not table rows. With Yes and Cancel wanted
        // and captions {"", "Stop"}, Yes is 0 and keeps its own caption, while Cancel is 1, reads
        // "Stop" and still returns mrCancel.
        const qsizetype n = static_cast<qsizetype>(added.size());
        const bool relabel = n < buttonCaptions.size() && !buttonCaptions.at(n).isEmpty();
        QString label =
            relabel ? buttonCaptions.at(n) : QCoreApplication::translate("MessageDialogs", info.caption);
        QPushButton *button = box.addButton(label, roleOf(info.result));
        added.emplace_back(button, info.result);
        // Escape and the title bar's close then count as pressing Cancel.
        if (info.result == mrCancel) {
            box.setEscapeButton(button);
        }
    }
    QApplication::beep();
    // The box lives on this stack frame and is not running yet: the callback may keep the
    // reference only until this function returns, and has to arrange for any closing to happen
    // later, while exec runs.
    if (opened) {
        opened(box);
    }
    return runBox(box, added);
}

int ShowMessageBox(const QString &text, const QString &caption, uint32_t flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The flags hold two independent fields, the icon here and the button set below.
    // MB_YESNOCANCEL with MB_ICONQUESTION gives the question icon and table rows 0, 1 and 3.
    switch (flags & 0xF0u) {
    case MB_ICONHAND:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONEXCLAMATION:
        icon = QMessageBox::Warning;
        break;
    case MB_ICONASTERISK:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    std::vector<ButtonInfo> wanted;
    switch (flags & 0x0Fu) {
    case MB_OKCANCEL:
        // These are positions in dialogButtons (0 Yes, 1 No, 2 OK, 3 Cancel), so reordering that
        // table changes which buttons appear here.
        wanted = {dialogButtons[2], dialogButtons[3]};
        break;
    case MB_YESNOCANCEL:
        wanted = {dialogButtons[0], dialogButtons[1], dialogButtons[3]};
        break;
    case MB_YESNO:
        wanted = {dialogButtons[0], dialogButtons[1]};
        break;
    default:
        wanted = {dialogButtons[2]};
        break;
    }
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QPushButton *, TModalResult>> added;
    for (const ButtonInfo &info : wanted) {
        QPushButton *button =
            box.addButton(QCoreApplication::translate("MessageDialogs", info.caption), roleOf(info.result));
        added.emplace_back(button, info.result);
        // A lone OK is the escape button too, so dismissing such a box returns mrOk and not
        // mrCancel.
        if (info.result == mrCancel || wanted.size() == 1) {
            box.setEscapeButton(button);
        }
    }
    return runBox(box, added);
}
