// Whole libraries: checks of existing outputs, skipped entries and clipped samples.
#include "app/ResStr.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"

#include <QMetaObject>

void TBatch::FinishCheck(TDecoderRun &run) {
    const TChildExit &exit = run.Runner.ChildExit();
    if (exit.Exited && exit.Code == 0) {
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
