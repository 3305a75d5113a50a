// Whole libraries: checks of existing outputs, skipped entries and clipped samples.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "decode/BatchDecisions.h"
#include "decode/CheckListChild.h"
#include "decode/DecoderRun.h"
#include "decode/DecoderSwitches.h"
#include "decode/IBatchView.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"

#include <QMetaObject>

#include <algorithm>

TCheckListChild &TBatch::FreeChecker() {
    for (const auto &checker : checkers_) {
        if (!checker->Busy()) {
            return *checker;
        }
    }
    checkers_.push_back(
        std::make_unique<TCheckListChild>(ProgramPaths().decoderFile(), CheckSwitches(settings_)));
    return *checkers_.back();
}

void TBatch::StartListedCheck(TDecoderRun &run) {
    run.CheckPending = true;
    FreeChecker().Check(run.InputPath(), run.OutputPath(),
                        [this, checked = &run](bool complete) { AnswerListedCheck(checked, complete); });
}

void TBatch::AnswerListedCheck(TDecoderRun *checked, bool complete) {
    // A run given up meanwhile (Stop now, a close) has left the batch or waits to.
    const bool waiting = std::any_of(runs_.cbegin(), runs_.cend(),
                                     [checked](const auto &run) { return run.get() == checked; }) &&
                         checked->CheckPending;
    if (!waiting) {
        return;
    }
    checked->CheckPending = false;
    checked->ListedComplete = complete;
    // As at the end of a decoder: an error here (the list cannot be saved) ends the batch with its reason.
    try {
        FinishRun(*checked);
    } catch (const AppError &error) {
        StopAfterError(ResStr::BatchStopped.arg(error.message()), error.message());
    }
}

void TBatch::FinishCheck(TDecoderRun &run) {
    if (run.CheckFoundComplete()) {
        run_.BytesCompleted += run.FileSize();
        FinishSkippedEntry(run.InputPath());
        EndBatchOrGoOn();
        return;
    }
    // Incomplete, made for another input or format, or not to be judged: the entry is decoded again, which
    // replaces its output.
    checkedIncomplete_.insert(run.InputPath());
    ranThisBatch_.remove(run.InputPath());
    if (BatchIsOver(run_.StopWhenDone, static_cast<int>(runs_.size()) + disposals_.Pending(),
                    EntryLeftToRun())) {
        EndBatch();
        return;
    }
    QMetaObject::invokeMethod(this, &TBatch::StartNextFiles, Qt::QueuedConnection);
}

void TBatch::FinishSkippedEntry(const QString &input) {
    removingFinished_ = true;
    queue_.RemoveFinishedEntry(input);
    removingFinished_ = false;
    ++run_.FilesSkipped;
    run_.LogLines.append(ResStr::SkippedComplete.arg(input));
    ShowFinishedWhenAllDone();
}

void TBatch::ShowFinishedWhenAllDone() {
    if (run_.FilesDecoded + run_.FilesSkipped == run_.TotalFiles) {
        view_.SetGaugePosition(0);
        view_.SetRemainingText(ResStr::DecodingFinished);
    }
}

void TBatch::NoteClipping(const TDecoderRun &run) {
    if (!run.Clip || run.Clip->Samples <= 0) {
        return;
    }
    ++run_.FilesClipped;
    run_.LogLines.append(ClipLogLine(run.InputPath(), *run.Clip));
}

void TBatch::AppendLibraryCounts() {
    if (run_.FilesSkipped == 1) {
        run_.LogLines.append(ResStr::OneSkipped);
    } else if (run_.FilesSkipped > 1) {
        run_.LogLines.append(ResStr::ManySkipped.arg(run_.FilesSkipped));
    }
    if (run_.FilesClipped == 1) {
        run_.LogLines.append(ResStr::OneClipped);
    } else if (run_.FilesClipped > 1) {
        run_.LogLines.append(ResStr::ManyClipped.arg(run_.FilesClipped));
    }
}
