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

// The program-wide record of settings and batch state. Read and written only on the main thread.
struct TGlobalVars {
    QString OutDir;    // output folder with trailing separator; empty: beside each input
    QString TmpOutDir; // folder typed in the options dialog, kept while outputs go beside their inputs
    bool DeleteSource = false;
    bool PlaySound = true; // the only setting that is on at start
    bool ExitWhenDone = false;
    bool AutoOpen = false;
    QString DecoderPath;
    int32_t TotalFiles = 0;
    int32_t FilesDecoded = 0;
    int32_t FilesFailed = 0;
    QStringList *LogLines = nullptr;
    bool ErrorsOccurred = false;
    int32_t BatchPercent = 0;
    bool StopWhenDone = false;
    QString LastOpenDir;
    int64_t TotalBytes = 0;
    int64_t BytesProcessed = 0;
    int64_t BytesCompleted = 0;
    double BatchStartTime = 0; // days since 1899-12-30, fraction is the time of day
    QStringList *FileTypes = nullptr;
    int32_t BatchState = bsIdle;
    bool StayOnTop = false;
    int32_t Decoders = 1; // files decoded at once
};

extern TGlobalVars GlobalVars;

// The program-wide lists, owned here; GlobalVars only refers to them.
extern QStringList LogLines;
extern QStringList FileTypes;

// Puts every field back to its program-start value and empties the lists.
void ResetGlobalVars();
