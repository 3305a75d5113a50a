// Reading the decoder's console output into the batch's progress.
#include "app/ResStr.h"
#include "app/globals.h"
#include "decode/BatchProgress.h"
#include "decode/DecoderOutput.h"
#include "decode/IBatchView.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "platform/DayTime.h"
#include "process/Redirect.h"

#include <utility>

void TBatch::ParseDecoderOutput(const char *data, int size) {
    const QStringList lines = SplitBlockIntoLines(data, size);
    progressInBlock_ = false;
    for (const QString &line : lines) {
        if (!IsBlankLine(line)) {
            ParseLine(line);
        }
    }
    // The screen is painted after the block: only the state after its last progress line can be seen, so the
    // display is set once per block, not once per line.
    if (progressInBlock_) {
        UpdateBatchDisplay(std::exchange(remainingDue_, false));
        view_.SetTrayTooltip(
            QString::fromUtf8(ResStr::TrayProgress).arg(GlobalVars.CurFileName).arg(GlobalVars.BatchPercent));
    }
}

void TBatch::ParseLine(const QString &line) {
    if (IsBitstreamProblemLine(line)) {
        run_.bitstreamProblem = true;
        if (redirector_.Active()) {
            redirector_.Terminate(0);
        }
    }
    if (GlobalVars.ProgressStarted) {
        ReadProgressLine(line);
    } else if (IsFirstProgressLine(line)) {
        // The first progress line gives no percentage, but for a one-frame file it is also the last.
        GlobalVars.ProgressStarted = true;
        run_.progressStarted = true;
        NoteLastFrame(ReadProgressNumbers(line));
    } else if (IsInputLine(line)) {
        ShowWorkingOnFile();
    }
}

void TBatch::ReadProgressLine(const QString &line) {
    const TProgressNumbers numbers = ReadProgressNumbers(line);
    NoteLastFrame(numbers);
    if (const std::optional<int> percent = ProgressPercent(numbers)) {
        GlobalVars.FilePercent = *percent;
    }
    GlobalVars.BytesProcessed =
        GlobalVars.BytesCompleted + (GlobalVars.CurFileSize * GlobalVars.FilePercent) / 100;
    CountTowardRemainingText();
    progressInBlock_ = true;
    if (queue_.ListChanged) {
        ShowWorkingOnFile();
        queue_.ListChanged = false;
    }
}

void TBatch::NoteLastFrame(const TProgressNumbers &numbers) {
    if (numbers.total > 0 && numbers.frame >= numbers.total) {
        run_.reachedLastFrame = true;
    }
}

void TBatch::ShowWorkingOnFile() {
    view_.SetStatusText(QString::fromUtf8(ResStr::WorkingOnFile)
                            .arg(GlobalVars.FilesDecoded + GlobalVars.FilesFailed + 1)
                            .arg(GlobalVars.TotalFiles)
                            .arg(GlobalVars.CurFileName));
}

void TBatch::CountTowardRemainingText() {
    if (!CanEstimateRemaining(GlobalVars.BytesProcessed, GlobalVars.TotalBytes)) {
        return;
    }
    const bool due = remainingUpdateCount_ > 100;
    remainingUpdateCount_ = due ? 1 : remainingUpdateCount_ + 1;
    remainingDue_ = remainingDue_ || due;
}

void TBatch::UpdateBatchDisplay(bool showRemaining) {
    GlobalVars.BatchPercent = BatchPercentOf(GlobalVars.BytesProcessed, GlobalVars.TotalBytes);
    view_.SetGaugePosition(GaugePositionOf(GlobalVars.BatchPercent, GaugeMax));
    if (!showRemaining || !CanEstimateRemaining(GlobalVars.BytesProcessed, GlobalVars.TotalBytes)) {
        return;
    }
    // The clock is read only when the text is shown: reading the local time costs a look at the time zone
    // file.
    const double elapsed = NowAsDays() - GlobalVars.BatchStartTime;
    view_.SetRemainingText(
        FormatHms(*RemainingDaysOf(GlobalVars.BytesProcessed, GlobalVars.TotalBytes, elapsed)));
}
