#pragma once

#include <QString>

// What a batch's summary counts besides its first line.
struct TSummaryCounts {
    bool Stopped = false;
    int Decoded = 0;
    int Failed = 0;
    int Skipped = 0;
    int Clipped = 0;
};

// The summary line followed by what the user must know without opening the log, in brackets: how many files
// were decoded (after a stop), clipped, skipped and failed ("Decoded 41 files in 0:03:41 (13 clipped)").
// Counts of 0 are left out, but a stopped batch always tells its decoded and failed files.
QString SummaryWithCounts(const QString &summary, const TSummaryCounts &counts);
