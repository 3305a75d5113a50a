// The main window as the batch's view: what the batch shows and asks.
#include "ui/BatchQuestions.h"
#include "ui/TFormLog.h"
#include "ui/TFormMain.h"
#include "ui/TrayController.h"
#include "ui_TFormMain.h"

#include <QApplication>

void TFormMain::SetStatusText(const QString &statusText) {
    ui->LabelWorking->setText(statusText);
}

void TFormMain::SetRemainingText(const QString &remainingText) {
    ui->LabelBatchRemaining->setText(remainingText);
}

void TFormMain::SetGaugePosition(int position) {
    ui->ProgressBarBatch->setValue(position);
}

void TFormMain::SetTrayTooltip(const QString &tooltip) {
    Tray->SetTooltip(tooltip);
}

void TFormMain::NotifyBatchEnd(const QString &outcome) {
    // Hidden in the tray, minimised or behind other windows: the user is elsewhere.
    if (!isVisible() || isMinimized() || !isActiveWindow()) {
        Tray->ShowMessage(outcome);
    }
}

const QString &TFormMain::TrayTooltip() const {
    return Tray->Tooltip();
}

// One function builds the question, Ask shows it, and another turns the reply into the answer type
// the caller works with; the close and view-log questions below follow the same three steps.
TOverwriteAnswer TFormMain::AskOverwrite(const QString &output) {
    return OverwriteAnswerOf(Ask(OverwriteQuestion(output)));
}

TStopAnswer TFormMain::AskHowToStop() {
    // This question goes through StopQuestionOpen instead of straight through Ask, so that
    // BatchEnded can revoke it through the same member when the batch finishes while the user is
    // still deciding.
    return StopAnswerOf(StopQuestionOpen.Ask(StopQuestion()));
}

TCloseAnswer TFormMain::AskCloseDuringBatch() {
    return CloseAnswerOf(Ask(CloseDuringBatchQuestion()));
}

TViewLogAnswer TFormMain::AskViewLog() {
    return ViewLogAnswerOf(Ask(ViewLogQuestion()));
}

// A notice leaves nothing to decide, so the result of Ask is dropped here and in the notices
// below.
void TFormMain::NoticeDecoderMissing(const QString &decoderPath) {
    Ask(DecoderMissingNotice(decoderPath));
}

void TFormMain::NoticeInputOutputSame() {
    Ask(InputOutputSameNotice());
}

void TFormMain::NoticeSameOutputTwice(const QString &output, const QString &firstInput,
                                      const QString &secondInput) {
    Ask(SameOutputTwiceNotice(output, firstInput, secondInput));
}

void TFormMain::NoticeDecoderLacks(const QString &decoderPath, const QStringList &lacking) {
    Ask(DecoderLacksNotice(decoderPath, lacking));
}

void TFormMain::NoticeOutputFolderProblem(const QString &problem, const QString &fix, bool batchStarted) {
    Ask(OutputFolderNotice(problem, fix, batchStarted));
}

void TFormMain::Beep() {
    QApplication::beep();
}

void TFormMain::ReportError(const QString &message) {
    AppException(message);
}

void TFormMain::ShowLog(const QStringList &lines, int focusLine) {
    // The log window is a local object: it is destroyed as soon as ShowCentredOver returns, and so
    // leaves its parent's children before the main window could delete it.
    TFormLog log(this);
    log.SetLines(lines, focusLine);
    log.ShowCentredOver(*this);
}

void TFormMain::BatchEnded() {
    StopQuestionOpen.Revoke();
    // The end is shown at once.
    Repaints.SetOn(false);
}

void TFormMain::ShowBatchSummary(const QString &text) {
    BatchSummary = text;
    ActionListUpdate();
}

bool TFormMain::ExitWhenDoneChecked() const {
    return ui->CheckBoxCloseApp->isChecked();
}

void TFormMain::CloseMainWindow() {
    // close() sends a close event first, so a handler of that event can still refuse; the result
    // is not looked at here.
    close();
}

void TFormMain::UpdateActions() {
    ActionListUpdate();
}
