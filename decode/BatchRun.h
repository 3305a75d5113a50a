#pragma once

#include <QStringList>

#include <cstdint>

// Where a batch stands.
enum class TBatchState {
    Idle,         // no batch has run since the program started
    Running,      // decoding
    StopNow,      // stopped at once: by the user, a close or an error
    StopWhenDone, // running; the files being decoded finish and no more start
    Finished,     // over: every file has run, or a stop after the running files came due
};

// What one batch has done so far. The batch owns it; a new batch resets it.
struct TBatchRun {
    TBatchState State = TBatchState::Idle;
    int32_t TotalFiles = 0; // the queue's entries, following its additions and removals
    int32_t FilesDecoded = 0;
    int32_t FilesFailed = 0;
    int32_t FilesNotWritten = 0; // of the failed: decoded, but the output drive did not take the WAV file
    int32_t FilesSkipped = 0;    // their WAV files were complete already
    int32_t FilesClipped = 0;    // decoded with samples clipped
    bool ErrorsOccurred = false;
    int32_t BatchPercent = 0; // kept from the last batch until the next one shows progress
    bool StopWhenDone = false;
    int64_t TotalBytes = 0;     // the sizes of the queue's entries
    int64_t BytesProcessed = 0; // the finished files' bytes and each running file's share
    int64_t BytesCompleted = 0; // the bytes of the files whose run has ended
    double StartTime = 0;       // days since 1899-12-30, fraction is the time of day
    // Ended before its queue: "Stop now", a close, or an error that stops the batch. "When done" is not a
    // stop: the user chose to end the batch there.
    bool Stopped = false;
    QStringList LogLines;
    int FirstErrorLine = -1; // in LogLines, -1 while no file failed and nothing stopped the batch
    int SummaryLine = -1;    // in LogLines, -1 until the batch has ended
};
