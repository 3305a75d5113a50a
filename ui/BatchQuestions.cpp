/*
 * Builds each question or notice as a plain TQuestionForm value, which Ask then shows as a message
 * box or a message dialog. The integer result goes back through the answer function that belongs
 * to the question, since the same button can mean different things: mrNo is No for overwriting but
 * WhenDone for stopping. Results without a case of their own, mrCancel among them, become the
 * answer that holds back: Cancel, GoOn, KeepRunning or DontView. TRevocableQuestion keeps hold of
 * its open dialog so that Revoke can close it from outside.
 */
#include "ui/BatchQuestions.h"

#include "app/ResStr.h"
#include "ui/MessageDialogs.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

// Fills TQuestionForm by position, so a field added or moved there must be matched here and in
// messageDialog. The type and buttons are mere fillers, as Ask passes only the flags to a message
// box.
TQuestionForm messageBox(const QString &text, const QString &caption, uint32_t flags) {
    return {text, caption, true, flags, mtCustom, {}, 0};
}

TQuestionForm messageDialog(const QString &text, const QString &caption, TMsgDlgType type,
                            const QStringList &buttonCaptions, TMsgDlgButtons buttons) {
    return {text, caption, false, 0, type, buttonCaptions, buttons};
}

// The text with a zero-width space in every run of more than MaxUnbroken characters without a space, after a
// "/" where there is one: the message box wraps only where a line may break, and a long path or name would
// otherwise widen it beyond the screen.
QString wrappable(const QString &text) {
    constexpr int MaxUnbroken = 40;
    const QChar breakHere(0x200B);
    QString wrapped;
    // At most one break goes in per 20 characters, so an eighth more room is always enough.
    wrapped.reserve(text.size() + text.size() / 8);
    int unbroken = 0;
    for (const QChar c : text) {
        wrapped += c;
        unbroken = c.isSpace() ? 0 : unbroken + 1;
        // A slash takes a break once the run is 20 long, other characters at 40. After a high
        // surrogate the break waits one character more, because it would otherwise split the pair.
        if ((c == u'/' && unbroken >= MaxUnbroken / 2) || (unbroken >= MaxUnbroken && !c.isHighSurrogate())) {
            wrapped += breakHere;
            unbroken = 0;
        }
    }
    return wrapped;
}

} // namespace

TQuestionForm OverwriteQuestion(const QString &output) {
    return messageDialog(ResStr::FileExists.arg(output), ResStr::OverwriteCaption, mtConfirmation, {},
                         mbYes | mbNo | mbCancel | mbYesToAll | mbNoToAll);
}

TQuestionForm StopQuestion() {
    // The captions stand in the order of the buttons, and StopAnswerOf relies on that: Yes stops
    // now, No stops when done, Cancel goes on.
    return messageDialog(ResStr::StopQuestion, ResStr::QuestionCaption, mtConfirmation,
                         {ResStr::StopNow, ResStr::WhenDone, ResStr::GoOnDecoding}, mbYes | mbNo | mbCancel);
}

TQuestionForm CloseDuringBatchQuestion() {
    return messageDialog(ResStr::AbortAndExit, ResStr::WarningCaption, mtWarning,
                         {ResStr::StopAndExit, ResStr::GoOnDecoding}, mbOK | mbCancel);
}

TQuestionForm ViewLogQuestion() {
    return messageBox(ResStr::ViewLogQuestion, ResStr::ViewLogCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
}

TQuestionForm DecoderMissingNotice(const QString &decoderPath) {
    return messageBox(ResStr::DecoderNotFound.arg(decoderPath), ResStr::HintCaption,
                      MB_OK | MB_ICONEXCLAMATION);
}

TQuestionForm InputOutputSameNotice() {
    return messageDialog(ResStr::InputOutputSame, ResStr::InformationCaption, mtInformation, {}, mbOK);
}

TQuestionForm SameOutputTwiceNotice(const QString &output, const QString &firstInput,
                                    const QString &secondInput) {
    // One arg() call with all three paths fills the places in a single pass, so a "%2" inside a
    // file name is not taken for a place.
    return messageDialog(ResStr::SameOutputTwice.arg(output, firstInput, secondInput),
                         ResStr::InformationCaption, mtInformation, {}, mbOK);
}

TQuestionForm DecoderLacksNotice(const QString &decoderPath, const QStringList &lacking) {
    return messageBox(ResStr::DecoderLacks.arg(decoderPath, lacking.join(u"; "_s)), ResStr::HintCaption,
                      MB_OK | MB_ICONEXCLAMATION);
}

TQuestionForm OutputFolderNotice(const QString &problem, const QString &fix, bool batchStarted) {
    return messageDialog(wrappable(problem) + u"\r\n\r\n"_s + fix,
                         batchStarted ? ResStr::BatchProblemCaption : ResStr::BatchNotStartedCaption,
                         mtWarning, {}, mbOK);
}

TOverwriteAnswer OverwriteAnswerOf(int result) {
    switch (result) {
    case mrYes:
        return TOverwriteAnswer::Yes;
    case mrYesToAll:
        return TOverwriteAnswer::YesToAll;
    case mrNo:
        return TOverwriteAnswer::No;
    case mrNoToAll:
        return TOverwriteAnswer::NoToAll;
    default:
        return TOverwriteAnswer::Cancel;
    }
}

TStopAnswer StopAnswerOf(int result) {
    switch (result) {
    case mrYes:
        return TStopAnswer::StopNow;
    case mrNo:
        return TStopAnswer::WhenDone;
    default:
        return TStopAnswer::GoOn;
    }
}

TCloseAnswer CloseAnswerOf(int result) {
    return result == mrOk ? TCloseAnswer::StopAndClose : TCloseAnswer::KeepRunning;
}

TViewLogAnswer ViewLogAnswerOf(int result) {
    return result == mrYes ? TViewLogAnswer::View : TViewLogAnswer::DontView;
}

int Ask(const TQuestionForm &form) {
    if (form.messageBox) {
        return ShowMessageBox(form.text, form.caption, form.flags);
    }
    return ShowMessageDialog(form.text, form.caption, form.type, form.buttonCaptions, form.buttons);
}

int TRevocableQuestion::Ask(const TQuestionForm &form) {
    // Goes to the message dialog whatever form.messageBox says, because Revoke needs the QDialog
    // that the callback hands over.
    const int result = ShowMessageDialog(form.text, form.caption, form.type, form.buttonCaptions,
                                         form.buttons, [this](QDialog &dialog) { open_ = &dialog; });
    // From here on Revoke finds nothing to close.
    open_ = nullptr;
    return result;
}

void TRevocableQuestion::Revoke() {
    if (open_) {
        // Ask is still waiting in the dialog at this point; rejecting it lets Ask return.
        open_->reject();
    }
}
