#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Batch driver states.
enum : int32_t {
    bsIdle = 0,
    bsRunning = -1,
    bsStopNow = 6,
    bsStopWhenDone = 7,
    bsFinished = 99,
};

// The program-wide record of batch state. Read and written only on the main thread.
struct TGlobalVars {
    int32_t TotalFiles = 0;
    int32_t FilesDecoded = 0;
    int32_t FilesFailed = 0;
    QStringList *LogLines = nullptr;
    bool ErrorsOccurred = false;
    int32_t BatchPercent = 0;
    bool StopWhenDone = false;
    int64_t TotalBytes = 0;
    int64_t BytesProcessed = 0;
    int64_t BytesCompleted = 0;
    double BatchStartTime = 0; // days since 1899-12-30, fraction is the time of day
    int32_t BatchState = bsIdle;
};

extern TGlobalVars GlobalVars;

// The program-wide list, owned here; GlobalVars only refers to it.
extern QStringList LogLines;

// Puts every field back to its program-start value and empties the lists.
void ResetGlobalVars();
