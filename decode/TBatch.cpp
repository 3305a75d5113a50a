#include "decode/TBatch.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
#include "decode/IBatchView.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/TextFile.h"
#include "process/Redirect.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
const QString wavExtension = QStringLiteral(".wav");
}

TBatch::TBatch(TRedirector &redirector, TFileQueue &queue, IBatchView &view, QObject *parent)
    : QObject(parent), redirector_(redirector), queue_(queue), view_(view) {}

void TBatch::ActionDecodeExecute() {
    // Between two files no decoder runs and Decode looks enabled for a moment; a batch never nests.
    if (loopRunning_) {
        return;
    }
    if (!CheckDecoder() || !CheckInputOutputDiffer(wavExtension) || !CheckDistinctOutputs(wavExtension) ||
        !ConfirmOverwrite(wavExtension)) {
        return;
    }
    RunBatch();
}

void TBatch::ResetForBatch() {
    GlobalVars.ErrorsOccurred = false;
    GlobalVars.StopWhenDone = false;
    LogLines.clear();
    const TFileListModel &model = queue_.model();
    GlobalVars.TotalFiles = model.count();
    GlobalVars.FilesDecoded = 0;
    GlobalVars.FilesFailed = 0;
    GlobalVars.TotalBytes = 0;
    for (int row = 0; row < model.count(); ++row) {
        GlobalVars.TotalBytes += model.item(row).FileSize;
    }
    GlobalVars.CurFileSize = 0;
    GlobalVars.BytesCompleted = 0;
    GlobalVars.BytesProcessed = 0;
    GlobalVars.BatchStartTime = NowAsDays();
    ranThisBatch_.clear();
    outputsWritten_.clear();
    closeWhenOver_ = false;
}

void TBatch::RunBatch() {
    redirector_.SetInitialPriority(TProcessPriority::ppIdle);
    redirector_.SetDefaultErrorMode(true);
    redirector_.OnData = [this](TRedirector *, const char *data, int size) {
        ParseDecoderOutput(data, size);
    };
    redirector_.OnErrorData = redirector_.OnData;
    redirector_.OnTerminated = [this](TRedirector *) {
        // An error here (the list cannot be saved) would leave no decoder running and nothing to end the
        // loop.
        try {
            FinishFile();
        } catch (const AppError &error) {
            StopAfterError(QString::fromUtf8(ResStr::BatchStopped).arg(error.message()), error.message());
        }
    };
    redirector_.SetTerminateOnDestroy(true);
    view_.SetTrayTooltip(QString::fromUtf8(ResStr::Starting));
    ResetForBatch();
    // The saved list must be the batch's queue from the start: a queue taken from the clipboard, or a sorted
    // one, is otherwise only saved after the first file, and a crash before that would resume another list.
    queue_.SaveFileList();
    GlobalVars.BatchState = bsRunning;
    StartNextFile();
    view_.UpdateActions();

    loopRunning_ = true;
    while (GlobalVars.BatchState != bsStopNow && GlobalVars.BatchState != bsFinished) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    loopRunning_ = false;

    if (redirector_.Active()) {
        redirector_.Terminate(0);
    }
    EndSteps();
}

void TBatch::EndSteps() {
    // The log file always describes the batch that ran last; the question only decides whether it is shown.
    if (GlobalVars.ErrorsOccurred && view_.AskMessageBox(QString::fromUtf8(ResStr::ViewLogQuestion),
                                                         QString::fromUtf8(ResStr::ViewLogCaption),
                                                         MB_YESNOCANCEL | MB_ICONEXCLAMATION) == mrYes) {
        view_.ShowLog(LogLines);
    }
    const bool written = WriteLogFile();
    const bool exitWhenDone = written && !GlobalVars.ErrorsOccurred && view_.ExitWhenDoneChecked() &&
                              GlobalVars.BatchState == bsFinished;
    if (closeWhenOver_ || exitWhenDone) {
        view_.CloseMainWindow();
    }
}

bool TBatch::WriteLogFile() {
    // Reported here rather than thrown: a close that is due must still follow the report.
    try {
        WriteLinesAtomically(ProgramPaths().logFile(), LogLines);
        return true;
    } catch (const AppError &error) {
        view_.ReportError(error.message());
        return false;
    }
}

QStringList TBatch::ListedPaths() const {
    const TFileListModel &model = queue_.model();
    QStringList paths;
    paths.reserve(model.count());
    for (int row = 0; row < model.count(); ++row) {
        paths.append(model.item(row).FullPath());
    }
    return paths;
}

int TBatch::NextRow() const {
    return NextEntryToRun(ListedPaths(), ranThisBatch_);
}

QString TBatch::FileBeingDecoded() const {
    return redirector_.Active() ? GlobalVars.CurInputFile : QString();
}

void TBatch::WMNextFile() {
    if (GlobalVars.BatchState != bsRunning && GlobalVars.BatchState != bsStopWhenDone) {
        return;
    }
    const int row = NextRow();
    const QString next = row >= 0 ? queue_.model().item(row).FullPath() : QString();
    try {
        if (!StartNextFile()) {
            // The entries left to run were removed while the last run ended: the batch is over.
            EndBatch();
        }
    } catch (const AppError &error) {
        // No decoder runs, so no end event can come: the batch ends here, the entry stays listed.
        StopAfterError(QString::fromUtf8(ResStr::CannotStart).arg(next, error.message()), error.message());
    }
}

void TBatch::StopAfterError(const QString &logLine, const QString &message) {
    LogLines.append(logLine);
    GlobalVars.ErrorsOccurred = true;
    GlobalVars.BatchState = bsStopNow;
    view_.ReportError(message);
}

void TBatch::ActionCancelExecute() {
    if (GlobalVars.BatchState != bsRunning && GlobalVars.BatchState != bsStopWhenDone) {
        return;
    }
    const int answer = view_.AskMessageDialog(
        QString::fromUtf8(ResStr::StopQuestion), QString::fromUtf8(ResStr::QuestionCaption), mtConfirmation,
        {QString::fromUtf8(ResStr::StopNow), QString::fromUtf8(ResStr::WhenDone)}, mbYes | mbNo | mbCancel);
    // The batch may have stopped or ended while the question was open.
    GlobalVars.BatchState = StateAfterCancelAnswer(GlobalVars.BatchState, answer);
    GlobalVars.StopWhenDone = answer == mrNo;
}

void TBatch::FormCloseQuery(bool &canClose) {
    // Agreed to already; the decoder that was killed may not have reported its end yet.
    if (closeWhenOver_ && !loopRunning_) {
        return;
    }
    if (redirector_.Active()) {
        const int answer =
            view_.AskMessageDialog(QString::fromUtf8(ResStr::AbortAndExit),
                                   QString::fromUtf8(ResStr::WarningCaption), mtWarning, {}, mbOK | mbCancel);
        if (answer != mrOk) {
            canClose = false;
            return;
        }
        GlobalVars.BatchState = bsStopNow;
        redirector_.Terminate(0);
    } else if (GlobalVars.BatchState == bsRunning || GlobalVars.BatchState == bsStopWhenDone) {
        // Between two files no decoder runs and nothing would end the batch's loop: stop it here.
        GlobalVars.BatchState = bsStopNow;
    }
    // Closing ends the program, which would cut the batch's end steps short: they run first.
    if (loopRunning_) {
        closeWhenOver_ = true;
        canClose = false;
    }
}
