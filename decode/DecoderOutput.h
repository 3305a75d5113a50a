#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Splits one block of the decoder's console output into lines: CR, LF and CR LF end a line, LF CR gives an
// empty line between, a last piece without an ending is a line too. The block ends early at a zero byte.
QStringList SplitBlockIntoLines(const char *data, int size);

// A line is blank when nothing but spaces and control characters remain after trimming both ends.
bool IsBlankLine(const QString &line);

// Line forms the batch acts on, compared at the start of the line with exact letter case.
bool IsBitstreamProblemLine(const QString &line);
bool IsInputLine(const QString &line);
bool IsFirstProgressLine(const QString &line);

// The frame number and total of a progress line, in either accepted form ("Frame#  500/1000  ..." or
// "Frame#  1234 [ 5678]"); texts that are not integers count as 0.
struct TProgressNumbers {
    int frame = 0;
    int total = 0;
};
TProgressNumbers ReadProgressNumbers(const QString &line);

// The file percentage a progress line gives, or nothing when the line leaves the percentage unchanged
// (total not positive, or a ratio outside 0 < ratio <= 100). Rounds halves to the even neighbour.
std::optional<int> ProgressPercent(const TProgressNumbers &numbers);
