// Reading the decoder's console output into the batch's progress.
#include "app/ResStr.h"
#include "decode/BatchProgress.h"
#include "decode/ClipReport.h"
#include "decode/DecoderOutput.h"
#include "decode/DecoderRun.h"
#include "decode/IBatchView.h"
#include "decode/OutputFailure.h"
#include "decode/PartialOutput.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/DayTime.h"

#include <utility>

namespace {

void NoteLastFrame(TRunFacts &facts, const TProgressNumbers &numbers) {
    if (numbers.total > 0 && numbers.frame >= numbers.total) {
        facts.reachedLastFrame = true;
    }
}

} // namespace

void TBatch::ParseDecoderOutput(TDecoderRun &run, const char *data, int size) {
    // The buffer is taken while its text is read, so that a nested call could never overwrite it.
    QString buffer = std::exchange(blockBuffer_, {});
    progressInBlock_ = false;
    TLineReader lines(BlockText(data, size, buffer));
    while (const std::optional<QStringView> line = lines.Next()) {
        if (!IsBlankLine(*line)) {
            ParseLine(run, *line);
        }
    }
    blockBuffer_ = std::move(buffer);
    // The screen is painted after the block: only the state after its last progress line can be seen, so the
    // display is set once per block, not once per line, and no more often than the eye can follow: each
    // change of a text lays the window out anew.
    if (progressInBlock_ && ProgressDisplayDue()) {
        UpdateBatchDisplay(std::exchange(remainingDue_, false));
        ShowProgressInTray();
    }
}

bool TBatch::ProgressDisplayDue() {
    if (progressShown_.isValid() && progressShown_.elapsed() < ProgressIntervalMs) {
        return false;
    }
    progressShown_.start();
    return true;
}

void TBatch::ParseLine(TDecoderRun &run, QStringView line) {
    if (std::optional<TClipReport> clip = ReadClipLine(line)) {
        run.Clip = std::move(clip);
        return;
    }
    if (std::optional<TOutputReport> output = ReadOutputFailureLine(line)) {
        if (run.Output.Failure == TOutputFailure::None) {
            run.Facts.outputFailure = output->Failure;
            run.Output = std::move(*output);
        }
        return;
    }
    if (std::optional<TInputFault> fault = ReadInputFaultLine(line)) {
        if (!run.InputFault) {
            run.InputFault = std::move(fault);
        }
        return;
    }
    if (IsBitstreamProblemLine(line)) {
        run.Facts.bitstreamProblem = true;
        if (run.Runner.Active()) {
            run.Runner.Terminate(0);
        }
    }
    if (run.Facts.progressStarted) {
        ReadProgressLine(run, line);
    } else if (IsFirstProgressLine(line)) {
        // The first progress line gives no percentage, but for a one-frame file it is also the last.
        run.Facts.progressStarted = true;
        NoteLastFrame(run.Facts, ReadProgressNumbers(line));
    } else if (IsInputLine(line)) {
        ShowWorkingOnFile();
    }
}

void TBatch::ReadProgressLine(TDecoderRun &run, QStringView line) {
    const TProgressNumbers numbers = ReadProgressNumbers(line);
    NoteLastFrame(run.Facts, numbers);
    if (const std::optional<int> percent = ProgressPercent(numbers)) {
        run.filePercent = *percent;
    }
    UpdateBytesProcessed();
    CountTowardRemainingText();
    progressInBlock_ = true;
    if (queue_.ListChanged) {
        ShowWorkingOnFile();
        queue_.ListChanged = false;
    }
}

void TBatch::UpdateBytesProcessed() {
    run_.BytesProcessed = run_.BytesCompleted;
    for (const auto &run : runs_) {
        run_.BytesProcessed += run->BytesProcessed();
    }
}

void TBatch::ShowWorkingOnFile() {
    if (runs_.empty()) {
        return;
    }
    const int first = run_.FilesDecoded + run_.FilesFailed + run_.FilesSkipped + 1;
    const QString &name = runs_.front()->FileName();
    if (runs_.size() == 1) {
        view_.SetStatusText(ResStr::WorkingOnFile.arg(first).arg(run_.TotalFiles).arg(name));
        return;
    }
    const int others = static_cast<int>(runs_.size()) - 1;
    view_.SetStatusText(
        ResStr::WorkingOnFiles.arg(first).arg(first + others).arg(run_.TotalFiles).arg(name).arg(others));
}

void TBatch::ShowProgressInTray() {
    if (runs_.size() == 1) {
        view_.SetTrayTooltip(ResStr::TrayProgress.arg(runs_.front()->FileName()).arg(run_.BatchPercent));
    } else {
        view_.SetTrayTooltip(ResStr::TrayProgressMany.arg(runs_.size()).arg(run_.BatchPercent));
    }
}

void TBatch::CountTowardRemainingText() {
    if (!CanEstimateRemaining(run_.BytesProcessed, run_.TotalBytes)) {
        return;
    }
    const bool due = remainingUpdateCount_ > 100;
    remainingUpdateCount_ = due ? 1 : remainingUpdateCount_ + 1;
    remainingDue_ = remainingDue_ || due;
}

void TBatch::UpdateBatchDisplay(bool showRemaining) {
    run_.BatchPercent = BatchPercentOf(run_.BytesProcessed, run_.TotalBytes);
    view_.SetGaugePosition(GaugePositionOf(run_.BatchPercent, GaugeMax));
    if (!showRemaining || !CanEstimateRemaining(run_.BytesProcessed, run_.TotalBytes)) {
        return;
    }
    // The clock is read only when the text is shown: reading the local time costs a look at the time zone
    // file.
    const double elapsed = NowAsDays() - run_.StartTime;
    view_.SetRemainingText(FormatHms(*RemainingDaysOf(run_.BytesProcessed, run_.TotalBytes, elapsed)));
}
