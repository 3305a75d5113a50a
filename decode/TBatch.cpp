#include "decode/TBatch.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputKeys.h"
#include "decode/OutputPaths.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <utility>

TBatch::TBatch(TFileQueue &queue, IBatchView &view, QObject *parent)
    : QObject(parent), queue_(queue), view_(view), outputKeys_(std::make_unique<TOutputKeys>()) {
    // Files added while a decoder is free start at once, after the handler that adds them.
    connect(&queue_.model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                if (loopRunning_) {
                    for (int row = first; row <= last; ++row) {
                        addedSinceStart_.insert(queue_.model().item(row).FullPath());
                    }
                }
                if (loopRunning_ && GlobalVars.BatchState == bsRunning &&
                    std::cmp_less(runs_.size(), GlobalVars.Decoders)) {
                    QMetaObject::invokeMethod(this, &TBatch::WMNextFile, Qt::QueuedConnection);
                }
            });
}

// Runs that still go end with their runners, without reporting.
TBatch::~TBatch() = default;

void TBatch::ActionDecodeExecute() {
    // Between two files no decoder runs and Decode looks enabled for a moment; a batch never nests.
    if (loopRunning_) {
        return;
    }
    outputKeys_ = std::make_unique<TOutputKeys>();
    addedSinceStart_.clear();
    overwriteAll_ = false;
    if (!CheckDecoder() || !CheckInputOutputDiffer(WavExtension) || !CheckDistinctOutputs(WavExtension) ||
        !ConfirmOverwrite(WavExtension)) {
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
    GlobalVars.BytesCompleted = 0;
    GlobalVars.BytesProcessed = 0;
    GlobalVars.BatchStartTime = NowAsDays();
    ranThisBatch_.clear();
    outputsWritten_.clear();
    closeWhenOver_ = false;
}

void TBatch::RunBatch() {
    view_.SetTrayTooltip(ResStr::Starting);
    ResetForBatch();
    // The saved list must be the batch's queue from the start: a queue taken from the clipboard, or a sorted
    // one, is otherwise only saved after the first file, and a crash before that would resume another list.
    queue_.SaveFileList();
    GlobalVars.BatchState = bsRunning;
    StartFreeRuns(true);
    view_.UpdateActions();

    loopRunning_ = true;
    while (GlobalVars.BatchState != bsStopNow && GlobalVars.BatchState != bsFinished) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    AbandonRuns();
    // A source being disposed of belongs to a complete output: its entry is finished before the end steps.
    while (disposals_.Pending() > 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    loopRunning_ = false;
    EndSteps();
}

void TBatch::AbandonRuns() {
    runs_.clear();
}

void TBatch::EndSteps() {
    // The log file always describes the batch that ran last; the question only decides whether it is shown.
    if (GlobalVars.ErrorsOccurred && view_.AskMessageBox(ResStr::ViewLogQuestion, ResStr::ViewLogCaption,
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

bool TBatch::DecoderActive() const {
    return std::any_of(runs_.cbegin(), runs_.cend(), [](const auto &run) { return run->Runner.Active(); });
}

QStringList TBatch::FilesBeingDecoded() const {
    QStringList paths;
    for (const auto &run : runs_) {
        if (run->Runner.Active()) {
            paths.append(run->InputPath());
        }
    }
    return paths;
}

void TBatch::WMNextFile() {
    // "When done" starts no more files.
    if (GlobalVars.BatchState == bsRunning) {
        StartFreeRuns(false);
    }
    if (BatchStillRuns(GlobalVars.BatchState) && runs_.empty() && askingOverwrite_.isEmpty() &&
        disposals_.Pending() == 0) {
        // The entries left to run were removed while the last run ended, or the user asked to stop after the
        // running files meanwhile: the batch is over. An open overwrite question holds it until its answer.
        EndBatch();
    }
}

void TBatch::StopAfterError(const QString &logLine, const QString &message) {
    LogLines.append(logLine);
    GlobalVars.ErrorsOccurred = true;
    GlobalVars.BatchState = bsStopNow;
    view_.ReportError(message);
}

void TBatch::ActionCancelExecute() {
    if (!BatchStillRuns(GlobalVars.BatchState)) {
        return;
    }
    const int answer = view_.AskMessageDialog(ResStr::StopQuestion, ResStr::QuestionCaption, mtConfirmation,
                                              {ResStr::StopNow, ResStr::WhenDone}, mbYes | mbNo | mbCancel);
    // The batch may have stopped or ended while the question was open.
    GlobalVars.BatchState = StateAfterCancelAnswer(GlobalVars.BatchState, answer);
    GlobalVars.StopWhenDone = answer == mrNo;
}

void TBatch::FormCloseQuery(bool &canClose) {
    // Agreed to already; the decoders that were killed may not have reported their ends yet.
    if (closeWhenOver_ && !loopRunning_) {
        return;
    }
    if (DecoderActive()) {
        const int answer = view_.AskMessageDialog(ResStr::AbortAndExit, ResStr::WarningCaption, mtWarning, {},
                                                  mbOK | mbCancel);
        if (answer != mrOk) {
            canClose = false;
            return;
        }
        GlobalVars.BatchState = bsStopNow;
        for (const auto &run : runs_) {
            if (run->Runner.Active()) {
                run->Runner.Terminate(0);
            }
        }
    } else if (BatchStillRuns(GlobalVars.BatchState)) {
        // Between two files no decoder runs and nothing would end the batch's loop: stop it here.
        GlobalVars.BatchState = bsStopNow;
    }
    // Closing ends the program, which would cut the batch's end steps short: they run first.
    if (loopRunning_) {
        closeWhenOver_ = true;
        canClose = false;
    }
}
