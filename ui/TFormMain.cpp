/*
 * Turns the user's input into signals and keeps the controls' enabled state in step with the queue
 * and the decoder. An action's shortcut, button and menu item meet in ExecuteAction, which
 * refreshes the enabling rules and then runs the handler. Setup has a fixed order: the actions are
 * created first, because the menus and the button connections take them as arguments. The tray
 * controller has to be attached before the tray image is clicked or the window is brought to the
 * front, since both call it. Saving the list is put off through an event that the window posts to
 * itself.
 */
#include "ui/TFormMain.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "filelist/FileQueue.h"
#include "filelist/FileTypes.h"
#include "filelist/FileUrls.h"
#include "filelist/PathParts.h"
#include "ui/ActionRules.h"
#include "ui/Artwork.h"
#include "ui/GuardedSlot.h"
#include "ui/HelpMenu.h"
#include "ui/HelpTopics.h"
#include "ui/MessageDialogs.h"
#include "ui/Placement.h"
#include "ui/TApplication.h"
#include "ui/TFormOptions.h"
#include "ui/TfrmAbout.h"
#include "ui/TrayController.h"
#include "ui_TFormMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace {

// Private window messages, posted by the window to itself so that they run after the current handler.
const QEvent::Type WM_SAVEFILELIST = static_cast<QEvent::Type>(QEvent::User + 1);

constexpr QPoint designPosition(196, 109);
// Small enough to shrink the list, large enough that the two bands' controls never overlap.
constexpr int hintHidePause = 10000;
// How long the status line offers to take back a removal; Ctrl+Z still does afterwards.
constexpr int undoOfferDuration = 8000;

// A caption marked for translation in this window's context.
QString text(const char *source) {
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, since the lookup uses
    // context and source text together; on a mismatch the caption stays as written in the source.
    return QCoreApplication::translate("TFormMain", source);
}

// The local files and folders of a drop; anything that is not a local file is left out.
QStringList droppedLocalFiles(const QMimeData &data) {
    // The names keep the order of the drop, and repeats are passed on. A drop without local files
    // gives an empty list, which dragEnterEvent takes as a reason not to accept.
    QStringList names;
    for (const QUrl &url : data.urls()) {
        const QString path = LocalPathOfUrl(url);
        if (!path.isEmpty()) {
            names << path;
        }
    }
    return names;
}

} // namespace

TFormMain::TFormMain(TFileQueue &queue, const TSettings &settings, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFormMain>()), FileQueue(&queue), Settings(settings) {
    // Registers the resource before the pixmaps are loaded by their resource paths. The explicit
    // call matters when resources come from a static library, where the linker may drop their
    // automatic registration.
    Q_INIT_RESOURCE(icons);
    ui->setupUi(this);
    // ActionListUpdate calls this function, and calling an empty std::function throws, so it
    // answers false until the program installs its own test.
    DecoderActive = [] { return false; };
    ImgOrg = QPixmap(QStringLiteral(":/icons/tray-normal.png"));
    ImgMov = QPixmap(QStringLiteral(":/icons/tray-highlight.png"));
    ui->ImgTray->setPixmap(ImgOrg);
    InitArtwork();
    setWindowIcon(QIcon(QStringLiteral(":/artwork/tray-32.png")));
    ui->LabelWorking->setText(ResStr::WaitingForBegin);
    ui->ListViewFiles->setFileModel(&FileQueue->model());
    // Comes before FormCreate, which restores the saved placement; in the other order this move
    // would undo the restoring.
    move(designPosition);
    FitToLayout();

    CreateActions();
    CreateMenus();
    ConnectControls();
    FormCreate();
}

TFormMain::~TFormMain() {
    FormDestroy();
}

QAction *TFormMain::CreateAction(const char *name, const char *category, const char *caption,
                                 const QKeySequence &shortcut, Handler work) {
    auto *action = new QAction(text(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", QString::fromLatin1(category));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut answers only when its action belongs to a widget. Added to the window, with the
    // window-wide context above, the key works whichever control has the focus.
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, action, work] { TApplication::Guarded([&] { ExecuteAction(action, work); }); });
    return action;
}

void TFormMain::CreateActions() {
    ActionAddFiles = CreateAction("ActionAddFiles", "File", QT_TRANSLATE_NOOP("TFormMain", "&Add"),
                                  QKeySequence(Qt::CTRL | Qt::Key_O), &TFormMain::ActionAddFilesExecute);
    ActionRemove = CreateAction("ActionRemove", "Edit", QT_TRANSLATE_NOOP("TFormMain", "&Remove"),
                                QKeySequence(Qt::Key_Delete), &TFormMain::ActionRemoveExecute);
    ActionClearList =
        CreateAction("ActionClearList", "Edit", QT_TRANSLATE_NOOP("TFormMain", "&Clear"),
                     QKeySequence(Qt::CTRL | Qt::Key_Delete), &TFormMain::ActionClearListExecute);
    ActionOptions = CreateAction("ActionOptions", "Edit", QT_TRANSLATE_NOOP("TFormMain", "&Options"),
                                 QKeySequence(), &TFormMain::ActionOptionsExecute);
    ActionUndoRemove = CreateAction("ActionUndoRemove", "Edit", QT_TRANSLATE_NOOP("TFormMain", "Undo"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z), &TFormMain::ActionUndoRemoveExecute);
    ActionShowLog = CreateAction("ActionShowLog", "File", QT_TRANSLATE_NOOP("TFormMain", "Show &log"),
                                 QKeySequence(Qt::CTRL | Qt::Key_L), &TFormMain::ActionShowLogExecute);
    ActionDecode = CreateAction("ActionDecode", "Actions", QT_TRANSLATE_NOOP("TFormMain", "&Decode"),
                                QKeySequence(Qt::CTRL | Qt::Key_D), &TFormMain::ActionDecodeExecute);
    ActionCancel = CreateAction("ActionCancel", "Actions", QT_TRANSLATE_NOOP("TFormMain", "&Cancel"),
                                QKeySequence(), &TFormMain::ActionCancelExecute);
    ActionCancel->setEnabled(false);
}

void TFormMain::CreateMenus() {
    // The items show the actions' shortcuts without owning them: the window's actions answer the keys.
    const auto addItem = [this](const char *name, const char *caption, const QKeySequence &shortcut,
                                const std::function<void()> &onClick) {
        QString label = text(caption);
        if (!shortcut.isEmpty()) {
            // A menu draws the text after a tab in its shortcut column. Giving the item a real
            // shortcut would make the key ambiguous between two actions, and Qt then triggers
            // neither.
            label += u'\t' + shortcut.toString(QKeySequence::NativeText);
        }
        QAction *item = PopupMenu1->addAction(label);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, onClick);
        return item;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem("mnuRemove", QT_TRANSLATE_NOOP("TFormMain", "&Remove"), ActionRemove->shortcut(),
            ClickOf(ActionRemove, &TFormMain::ActionRemoveExecute));
    PopupMenu1->addSeparator();
    addItem("mnuAdd", QT_TRANSLATE_NOOP("TFormMain", "&Add"), ActionAddFiles->shortcut(),
            ClickOf(ActionAddFiles, &TFormMain::ActionAddFilesExecute));
    addItem("mnuClear", QT_TRANSLATE_NOOP("TFormMain", "&Clear"), ActionClearList->shortcut(),
            ClickOf(ActionClearList, &TFormMain::ActionClearListExecute));
    PopupMenu1->addSeparator();
    addItem("mnuOptions", QT_TRANSLATE_NOOP("TFormMain", "&Options"), QKeySequence(),
            ClickOf(ActionOptions, &TFormMain::ActionOptionsExecute));
    addItem("mnuShowLog", QT_TRANSLATE_NOOP("TFormMain", "Show &log"), ActionShowLog->shortcut(),
            ClickOf(ActionShowLog, &TFormMain::ActionShowLogExecute));
    PopupMenu1->addSeparator();
    mnuStayontop = addItem("mnuStayontop", QT_TRANSLATE_NOOP("TFormMain", "Stay on &top"), QKeySequence(),
                           GuardedSlot(this, &TFormMain::mnuStayontopClick));
    mnuStayontop->setCheckable(true);

    ui->ListViewFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->ListViewFiles, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // A scroll area reports this position in the coordinates of its viewport; mapped through
        // the list widget itself, the menu would be off by the frame and any header.
        PopupMenu1->popup(ui->ListViewFiles->viewport()->mapToGlobal(position));
    });

    PopupMenu2 = BuildHelpMenu(this, [this] { ShowAboutBox(this); });
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    InstallHelpKey(this);
    // Unlike NoContextMenu, this policy does not hand the request on to the parent, so
    // right-button presses go to the label itself.
    ui->Label1->setContextMenuPolicy(Qt::PreventContextMenu);
}

void TFormMain::ConnectControls() {
    const std::pair<QPushButton *, std::function<void()>> buttons[] = {
        {ui->btnAdd, ClickOf(ActionAddFiles, &TFormMain::ActionAddFilesExecute)},
        {ui->btnRemove, ClickOf(ActionRemove, &TFormMain::ActionRemoveExecute)},
        {ui->btnClear, ClickOf(ActionClearList, &TFormMain::ActionClearListExecute)},
        {ui->btnOptions, ClickOf(ActionOptions, &TFormMain::ActionOptionsExecute)},
        {ui->btnDecode, ClickOf(ActionDecode, &TFormMain::ActionDecodeExecute)},
        {ui->btnCancel, ClickOf(ActionCancel, &TFormMain::ActionCancelExecute)},
    };
    ui->btnUndo->setLinkLook(true);
    connect(ui->btnUndo, &TFlatButton::clicked, this,
            ClickOf(ActionUndoRemove, &TFormMain::ActionUndoRemoveExecute));
    for (const auto &[button, onClick] : buttons) {
        connect(button, &QPushButton::clicked, this, onClick);
    }
    // The button takes the same way as any other close, through closeEvent, where a receiver of
    // closeRequested can still refuse.
    connect(ui->SeSkinButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Label1, &TFlatButton::pressed, this, &TFormMain::ShowHelpMenu);
    connect(ui->ImgTray, &TFlatButton::clicked, this,
            [this] { TApplication::Guarded([this] { Tray->ImgTrayClick(); }); });
    connect(ui->CheckBoxCloseApp, &QCheckBox::toggled, this, &TFormMain::CheckBoxCloseAppClick);
    connect(ui->ListViewFiles, &TFileListView::listClicked, this,
            GuardedSlot(this, &TFormMain::ActionListUpdate));
    connect(FileQueue, &TFileQueue::saveRequested, this, &TFormMain::PostSaveFileList);
    connect(FileQueue, &TFileQueue::removalUndoable, this, &TFormMain::OfferUndo);
    UndoOfferTimer = new QTimer(this);
    UndoOfferTimer->setSingleShot(true);
    UndoOfferTimer->setInterval(undoOfferDuration);
    connect(UndoOfferTimer, &QTimer::timeout, this, GuardedSlot(this, &TFormMain::WithdrawUndoOffer));
    // The last batch's summary stays in the status line until the queue changes.
    const QAbstractItemModel *model = &FileQueue->model();
    // dataChanged is not among the signals connected to this, so a change inside a row leaves the
    // summary standing; only changes to the rows themselves or their order clear it.
    const auto clearSummary = [this] { BatchSummary.clear(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, clearSummary);
    connect(model, &QAbstractItemModel::rowsRemoved, this, clearSummary);
    connect(model, &QAbstractItemModel::rowsMoved, this, clearSummary);
    connect(model, &QAbstractItemModel::modelReset, this, clearSummary);
    connect(model, &QAbstractItemModel::layoutChanged, this, clearSummary);
    // Shown after the adding operation has returned: a drop must not wait on a message box.
    connect(
        FileQueue, &TFileQueue::namesRefused, this,
        [this](const QString &message) {
            ShowMessageBox(message, ResStr::AppTitle, MB_OK | MB_ICONEXCLAMATION);
        },
        Qt::QueuedConnection);

    for (QWidget *hoverArea :
         std::initializer_list<QWidget *>{ui->Label1, ui->Image1, ui->ImgTray, ui->Image4}) {
        hoverArea->installEventFilter(this);
    }

    Timer1 = new QTimer(this);
    // Running the rules once a second catches changes that reach the window without a signal, such
    // as a new answer from DecoderActive.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, GuardedSlot(this, &TFormMain::ActionListUpdate));
    Timer1->start();
}

void TFormMain::FormCreate() {
    if (TApplication *application = TApplication::instance()) {
        // The hook captures this window, so FormDestroy has to clear it; otherwise a later
        // exception would be reported through a destroyed object.
        application->OnException = [this](const QString &message) { AppException(message); };
    }
    for (QWidget *control : findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty()) {
            control->setToolTipDuration(hintHidePause);
        }
    }
    OpenDialogFilter = BuildOpenFilter(FileTypes());
    PrepareWindow();
}

void TFormMain::ShowSettings() {
    // setChecked emits toggled when the state changes, so this line can send exitWhenDoneToggled
    // with the value just read. The menu item is connected through triggered, which setChecked
    // does not emit, so its line sends nothing.
    ui->CheckBoxCloseApp->setChecked(Settings.ExitWhenDone);
    mnuStayontop->setChecked(Settings.StayOnTop);
    ApplyStayOnTop(Settings.StayOnTop);
}

void TFormMain::ShowAtStart() {
    show();
    raise();
    activateWindow();
}

void TFormMain::ExecuteDecode() {
    // Unlike the shortcut's connection, this call is not wrapped in Guarded: what the work throws
    // reaches the caller.
    ExecuteAction(ActionDecode, &TFormMain::ActionDecodeExecute);
}

void TFormMain::Attach(TrayController &tray) {
    Tray = &tray;
}

void TFormMain::PrepareWindow() {
    setAcceptDrops(true);
    setWindowTitle(ResStr::AppTitle);
    RestorePlacement(QStringLiteral("Form"), *this, QString());
}

void TFormMain::FormClose() {
    SavePlacement(QStringLiteral("Form"), *this, QString());
}

void TFormMain::FormDestroy() {
    Timer1->stop();
    TApplication *application = TApplication::instance();
    if (application != nullptr) {
        application->OnException = nullptr;
    }
}

void TFormMain::AppException(const QString &message) {
    TApplication::ShowErrorReport(message);
}

void TFormMain::ActionListUpdate() {
    const int count = FileQueue->model().count();
    const TActionStates states = ComputeActionStates(
        count, static_cast<int>(ui->ListViewFiles->selectedRows().size()), DecoderActive());
    // The buttons are not tied to their actions' enabled state, so each state is set on both. The
    // undo button is the exception: it is shown and hidden with the offer instead.
    ActionClearList->setEnabled(states.ClearList);
    ui->btnClear->setEnabled(states.ClearList);
    ActionDecode->setEnabled(states.Decode);
    ui->btnDecode->setEnabled(states.Decode);
    ActionRemove->setEnabled(states.Remove);
    ui->btnRemove->setEnabled(states.Remove);
    ActionCancel->setEnabled(states.Cancel);
    ui->btnCancel->setEnabled(states.Cancel);
    ActionUndoRemove->setEnabled(FileQueue->UndoableCount() > 0);
    // Without this return the one-second timer would overwrite the batch's status text and put its
    // gauge back to 0.
    if (!states.ShowIdleStatus) {
        return;
    }
    // With both texts set the undo note wins, and a summary still held comes back once
    // WithdrawUndoOffer has cleared the note. With neither, the line shows just the idle text for
    // the count.
    const QString &before = UndoNote.isEmpty() ? BatchSummary : UndoNote;
    ui->LabelWorking->setText(before.isEmpty() ? IdleStatusText(count)
                                               : ResStr::SummaryAndLeft.arg(before, IdleStatusText(count)));
    ui->LabelBatchRemaining->clear();
    ui->ProgressBarBatch->setValue(0);
}

void TFormMain::ExecuteAction(QAction *action, Handler work) {
    // The enabled state can be up to a second old. If the list was emptied since the last tick,
    // this call disables the actions that need entries, and the test below then stops the work.
    ActionListUpdate();
    if (action->isEnabled()) {
        (this->*work)();
    }
}

void TFormMain::ActionAddFilesExecute() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(OpenDialogFilter);
    if (!OpenDialogFilterChoice.isEmpty()) {
        dialog.selectNameFilter(OpenDialogFilterChoice);
    }
    // The folder is set before the name, because OpenDialogFileName is a bare name that the dialog
    // looks up in its current folder.
    dialog.setDirectory(Settings.LastOpenDir);
    dialog.selectFile(OpenDialogFileName);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The filter is remembered even after a cancel, whereas the file name changes only when files
    // were chosen.
    OpenDialogFilterChoice = dialog.selectedNameFilter();
    const QStringList files = chosen ? dialog.selectedFiles() : QStringList();
    if (chosen) {
        // After several files the next opening starts with an empty name box.
        OpenDialogFileName = files.size() > 1 ? QString() : ExtractFileName(files.first());
    }
    // Sent after a cancel too, with an empty list, so receivers have to accept one.
    emit filesChosen(files);
}

void TFormMain::ActionRemoveExecute() {
    emit removeRequested(ui->ListViewFiles->selectedRows());
}

void TFormMain::ShowRemoveOutcome(const TRemoveOutcome &outcome) {
    // The selection is set first, so the list already shows the outcome when the message appears.
    ui->ListViewFiles->selectOnly(outcome.selectRow);
    if (!outcome.message.isEmpty()) {
        ShowMessageBox(outcome.message, ResStr::AppTitle, MB_OK);
    }
}

void TFormMain::ActionClearListExecute() {
    emit clearRequested();
}

void TFormMain::ActionUndoRemoveExecute() {
    emit undoRemovalRequested();
}

void TFormMain::ActionShowLogExecute() {
    emit showLogRequested();
}

void TFormMain::OfferUndo(int count) {
    UndoNote = count == 1 ? ResStr::OneFileTakenOff.text() : ResStr::FilesTakenOff.arg(count);
    ui->btnUndo->show();
    // Starting a running timer begins its interval again: with removals at 0 and 5 seconds, the
    // offer ends at 13 seconds, not at 8.
    UndoOfferTimer->start();
    ActionListUpdate();
}

void TFormMain::WithdrawUndoOffer() {
    // ShowRestoredRows can get here before the time is up, hence the stop. The queue's own undo
    // record is not touched, so the action stays enabled while UndoableCount is above zero.
    UndoOfferTimer->stop();
    UndoNote.clear();
    // The focus stays in the window's controls when the button it was on goes.
    if (ui->btnUndo->hasFocus()) {
        ui->ListViewFiles->setFocus();
    }
    ui->btnUndo->hide();
    ActionListUpdate();
}

void TFormMain::ShowRestoredRows(const QList<int> &rows) {
    WithdrawUndoOffer();
    ui->ListViewFiles->selectRows(rows);
}

void TFormMain::ActionOptionsExecute() {
    TFormOptions dialog(this);
    PlaceCentredOver(dialog, *this);
    dialog.LoadOptions(Settings);
    if (dialog.exec() == QDialog::Accepted) {
        // The copy starts from the current settings, so whatever the dialog does not store keeps
        // its value. Settings is a const reference here: the window passes the edited copy on and
        // leaves applying it to the signal's receiver.
        TSettings edited = Settings;
        dialog.StoreOptions(edited);
        emit optionsAccepted(edited);
    }
}

void TFormMain::ActionDecodeExecute() {
    // A new batch need not change the queue, so the model's signals cannot be relied on to clear
    // the old summary.
    BatchSummary.clear();
    // The batch runs within this signal.
    Repaints.SetOn(true);
    emit decodeRequested();
    Repaints.SetOn(false);
}

void TFormMain::ActionCancelExecute() {
    emit cancelRequested();
}

std::function<void()> TFormMain::ClickOf(QAction *action, Handler work) {
    // The outer closure holds copies, because it is kept by a connection long after ClickOf has
    // returned; the inner one may use references, since Guarded runs it at once. If the work
    // throws, the closing refresh is skipped and the next timer tick makes up for it.
    return [this, action, work] {
        TApplication::Guarded([&] {
            ExecuteAction(action, work);
            ActionListUpdate();
        });
    };
}

void TFormMain::mnuStayontopClick() {
    // The check item has inverted its mark already.
    emit stayOnTopToggled(mnuStayontop->isChecked());
    // Follows the item's mark and not Settings, so the window is right whether or not a receiver
    // has stored the new value yet.
    ApplyStayOnTop(mnuStayontop->isChecked());
}

void TFormMain::ApplyStayOnTop(bool on) {
    // Leaving early spares a visible window the hiding and showing below when the flag is already
    // right.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) {
        return;
    }
    // Changing a window flag hides a shown window.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // A window that was hidden, as it is in the tray, stays hidden and just carries the new flag.
    if (shown) {
        show();
    }
}

void TFormMain::CheckBoxCloseAppClick() {
    emit exitWhenDoneToggled(ui->CheckBoxCloseApp->isChecked());
}

void TFormMain::customEvent(QEvent *event) {
    if (event->type() == WM_SAVEFILELIST) {
        TApplication::Guarded([this] { WMSaveFileList(); });
    }
}

void TFormMain::PostSaveFileList() {
    // One save after the current operation covers every deletion requested before it runs.
    if (!SaveFileListPosted) {
        SaveFileListPosted = true;
        // The event queue takes ownership of the event and deletes it after delivery, so it has to
        // come from new.
        QCoreApplication::postEvent(this, new QEvent(WM_SAVEFILELIST));
    }
}

void TFormMain::WMSaveFileList() {
    // Cleared before the save, so that a request made during it posts a new event. Cleared
    // afterwards, a save that throws would leave the flag set and block every later one.
    SaveFileListPosted = false;
    FileQueue->SaveFileList();
}

void TFormMain::BringToFront() {
    // Qt counts a minimised window as visible, so that case goes to AppRestore; a hidden window
    // comes back the way a double click on the tray icon brings it.
    if (!isVisible()) {
        Tray->TrayIconDblClick();
        return;
    }
    Tray->AppRestore();
}

void TFormMain::closeEvent(QCloseEvent *event) {
    // Receivers write through a pointer to this local variable, so closeRequested needs a direct
    // connection. With no receiver, or one that throws before writing, the value stays true and
    // the window closes.
    bool canClose = true;
    TApplication::Guarded([&] { emit closeRequested(&canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written is reported and the window closes all the same.
    TApplication::Guarded([this] {
        // The placement is saved before closing goes out, as receivers of that signal are
        // promised.
        FormClose();
        emit closing();
    });
    event->accept();
    // Closing a hidden window (in the tray) does not end Qt's event loop by itself.
    QCoreApplication::quit();
}

void TFormMain::dragEnterEvent(QDragEnterEvent *event) {
    // Qt sends the drop only to a widget that accepted the drag, so a drag without any local file
    // does not get as far as dropEvent.
    if (!droppedLocalFiles(*event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TFormMain::dropEvent(QDropEvent *event) {
    const QStringList names = droppedLocalFiles(*event->mimeData());
    // Accepted before the receivers run, so an error reported from their work does not turn the
    // drop into a refused one.
    event->acceptProposedAction();
    TApplication::Guarded([&] {
        emit filesDropped(names);
        ActionListUpdate();
    });
}
