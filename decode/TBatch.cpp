#include "decode/TBatch.h"

#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/BatchDecisions.h"
#include "decode/CheckListChild.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputKeys.h"
#include "decode/OutputNames.h"
#include "decode/OutputPaths.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/DayTime.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <utility>

TBatch::TBatch(TFileQueue &queue, const TSettings &settings, IBatchView &view, QObject *parent)
    : QObject(parent), queue_(queue), settings_(settings), view_(view),
      outputKeys_(std::make_unique<TOutputKeys>()), outputNames_(std::make_unique<TOutputNames>()) {
    const TFileListModel *model = &queue_.model();
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { UncountRemovedRows(first, last); });
    // A queue whose every entry goes is reset instead, also when the batch takes off its last finished one.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (removingFinished_) {
            UncountRemovedRows(0, queue_.model().count() - 1);
        }
    });
    connect(model, &QAbstractItemModel::modelReset, this, &TBatch::RecountTotals);
    // Files added while a decoder is free start at once, after the handler that adds them.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        CountAddedRows(first, last);
        if (loopRunning_) {
            for (int row = first; row <= last; ++row) {
                addedSinceStart_.insert(queue_.model().item(row).FullPath());
            }
        }
        if (loopRunning_ && run_.State == TBatchState::Running &&
            std::cmp_less(runs_.size(), settings_.Decoders)) {
            QMetaObject::invokeMethod(this, &TBatch::StartNextFiles, Qt::QueuedConnection);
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
    outputNames_ = std::make_unique<TOutputNames>();
    addedSinceStart_.clear();
    overwriteAll_ = false;
    keepAll_ = false;
    checkedIncomplete_.clear();
    checkListOffered_ = false;
    if (!CheckDecoder() || !CheckDecoderCapabilities() || !CheckInputOutputDiffer(WavExtension) ||
        !CheckDistinctOutputs(WavExtension) || !CheckOutputFolders() || !CheckOutputNames() ||
        !ConfirmOverwrite(WavExtension)) {
        return;
    }
    RunBatch();
}

void TBatch::ResetForBatch() {
    run_.ErrorsOccurred = false;
    run_.StopWhenDone = false;
    run_.Stopped = false;
    run_.LogLines.clear();
    run_.FirstErrorLine = -1;
    run_.SummaryLine = -1;
    run_.FilesDecoded = 0;
    run_.FilesFailed = 0;
    run_.FilesNotWritten = 0;
    run_.FilesSkipped = 0;
    run_.FilesClipped = 0;
    finishedTakenOff_ = 0;
    finishedBytesTakenOff_ = 0;
    RecountTotals();
    run_.BytesCompleted = 0;
    run_.BytesProcessed = 0;
    run_.StartTime = NowAsDays();
    // The entries whose outputs the user keeps do not run in this batch.
    ranThisBatch_ = std::exchange(keptAtStart_, {});
    outputsWritten_.clear();
    closeWhenOver_ = false;
    driveFull_ = false;
}

void TBatch::RunBatch() {
    view_.SetTrayTooltip(ResStr::Starting);
    ResetForBatch();
    // The saved list must be the batch's queue from the start: a queue taken from the clipboard, or a sorted
    // one, is otherwise only saved after the first file, and a crash before that would resume another list.
    queue_.SaveFileList();
    run_.State = TBatchState::Running;
    StartFreeRuns(true);
    // Every entry was held back (its output kept): nothing would end the batch's loop.
    if (runs_.empty() && run_.State == TBatchState::Running) {
        EndBatch();
    }
    view_.UpdateActions();
    emit runsStarted();

    loopRunning_ = true;
    while (run_.State != TBatchState::StopNow && run_.State != TBatchState::Finished) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    AbandonRuns();
    // A source being disposed of belongs to a complete output: its entry is finished before the end steps.
    while (disposals_.Pending() > 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    loopRunning_ = false;
    if (run_.State == TBatchState::StopNow) {
        run_.Stopped = true;
        AppendSummary();
    }
    EndSteps();
}

void TBatch::CountAddedRows(int first, int last) {
    const TFileListModel &model = queue_.model();
    for (int row = first; row <= last; ++row) {
        run_.TotalFiles += 1;
        run_.TotalBytes += model.item(row).FileSize;
    }
}

void TBatch::UncountRemovedRows(int first, int last) {
    const TFileListModel &model = queue_.model();
    for (int row = first; row <= last; ++row) {
        const int64_t size = model.item(row).FileSize;
        if (removingFinished_) {
            finishedTakenOff_ += 1;
            finishedBytesTakenOff_ += size;
        } else {
            run_.TotalFiles -= 1;
            run_.TotalBytes -= size;
        }
    }
}

void TBatch::RecountTotals() {
    const TFileListModel &model = queue_.model();
    run_.TotalFiles = model.count() + finishedTakenOff_;
    run_.TotalBytes = finishedBytesTakenOff_;
    for (int row = 0; row < model.count(); ++row) {
        run_.TotalBytes += model.item(row).FileSize;
    }
}

void TBatch::EndRunsNow() {
    for (const auto &run : runs_) {
        // A check is given up; the output it looked at is the user's and stays.
        run->CheckPending = false;
        if (run->Runner.Active()) {
            run->EndedByBatch = !run->Checking;
            run->Runner.Terminate(0);
        }
    }
}

void TBatch::AbandonRuns() {
    EndRunsNow();
    // A killed child may still hold its output open: it is removed once the end has been reported. A child
    // that does not end (a hung drive) keeps its file rather than the window waiting for it.
    QDeadlineTimer deadline(std::chrono::seconds(10));
    QTimer wake;
    wake.start(std::chrono::milliseconds(50));
    while (DecoderActive() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    for (const auto &run : runs_) {
        if (run->EndedByBatch && !run->Runner.Active()) {
            QFile::remove(run->OutputPath());
        }
    }
    runs_.clear();
    checkers_.clear();
    queue_.ClearRunningMarks();
}

void TBatch::EndSteps() {
    // The log file always describes the batch that ran last; the question only decides whether it is shown.
    if (run_.ErrorsOccurred && view_.AskViewLog() == TViewLogAnswer::View) {
        view_.ShowLog(run_.LogLines, run_.FirstErrorLine >= 0 ? run_.FirstErrorLine : run_.SummaryLine);
    }
    const bool written = WriteLogFile();
    const bool exitWhenDone =
        written && !run_.ErrorsOccurred && view_.ExitWhenDoneChecked() && run_.State == TBatchState::Finished;
    if (closeWhenOver_ || exitWhenDone) {
        view_.CloseMainWindow();
    }
}

bool TBatch::WriteLogFile() {
    // Reported here rather than thrown: a close that is due must still follow the report.
    try {
        WriteLinesAtomically(ProgramPaths().logFile(), run_.LogLines);
        return true;
    } catch (const AppError &error) {
        view_.ReportError(error.message());
        return false;
    }
}

bool TBatch::DecoderActive() const {
    return std::any_of(runs_.cbegin(), runs_.cend(), [](const auto &run) { return run->Active(); });
}

QStringList TBatch::FilesBeingDecoded() const {
    QStringList paths;
    for (const auto &run : runs_) {
        if (run->Active()) {
            paths.append(run->InputPath());
        }
    }
    return paths;
}

void TBatch::StartNextFiles() {
    // "When done" starts no more files.
    if (run_.State == TBatchState::Running) {
        StartFreeRuns(false);
    }
    if (BatchStillRuns(run_.State) && runs_.empty() && askingOverwrite_.isEmpty() &&
        disposals_.Pending() == 0) {
        // The entries left to run were removed while the last run ended, or the user asked to stop after the
        // running files meanwhile: the batch is over. An open overwrite question holds it until its answer.
        EndBatch();
    }
}

void TBatch::StopAfterError(const QString &logLine, const QString &message) {
    AppendErrorLine(logLine);
    run_.ErrorsOccurred = true;
    run_.State = TBatchState::StopNow;
    view_.BatchEnded();
    view_.ReportError(message);
}

void TBatch::StopForOutput(const QString &problem, const QString &fix) {
    AppendErrorLine(ResStr::BatchStopped.arg(problem));
    run_.ErrorsOccurred = true;
    run_.Stopped = true;
    if (BatchStillRuns(run_.State)) {
        run_.State = TBatchState::StopWhenDone;
        run_.StopWhenDone = true;
    }
    // The running files end meanwhile, and with the last of them the batch.
    view_.NoticeOutputFolderProblem(problem, fix, true);
    if (BatchStillRuns(run_.State) && runs_.empty() && disposals_.Pending() == 0) {
        EndBatch();
    }
}

void TBatch::AppendErrorLine(const QString &logLine) {
    if (run_.FirstErrorLine < 0) {
        run_.FirstErrorLine = static_cast<int>(run_.LogLines.size());
    }
    run_.LogLines.append(logLine);
}

void TBatch::ActionCancelExecute() {
    if (!BatchStillRuns(run_.State)) {
        return;
    }
    const TStopAnswer answer = view_.AskHowToStop();
    // A batch stopped by an error meanwhile lets its running files finish unless the user stops it now.
    if (run_.Stopped && answer != TStopAnswer::StopNow) {
        return;
    }
    // The batch may have stopped or ended while the question was open.
    run_.State = StateAfterCancelAnswer(run_.State, answer);
    run_.StopWhenDone = answer == TStopAnswer::WhenDone;
}

void TBatch::FormCloseQuery(bool &canClose) {
    // Agreed to already; the decoders that were killed may not have reported their ends yet.
    if (closeWhenOver_ && !loopRunning_) {
        return;
    }
    if (DecoderActive()) {
        if (view_.AskCloseDuringBatch() != TCloseAnswer::StopAndClose) {
            canClose = false;
            return;
        }
        run_.State = TBatchState::StopNow;
        EndRunsNow();
        view_.BatchEnded();
    } else if (BatchStillRuns(run_.State)) {
        // Between two files no decoder runs and nothing would end the batch's loop: stop it here.
        run_.State = TBatchState::StopNow;
    }
    // Closing ends the program, which would cut the batch's end steps short: they run first.
    if (loopRunning_) {
        closeWhenOver_ = true;
        canClose = false;
    }
}
