#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The text of one block of the decoder's console output, decoded as local 8-bit text up to the first zero
// byte into buffer, whose memory is reused from block to block; the text stays valid until buffer changes.
QStringView BlockText(const char *data, int size, QString &buffer);

// Splits a block's text into lines: CR, LF and CR LF end a line, LF CR gives an empty line between, a last
// piece without an ending is a line too. The lines are views into text, which must outlive them; nothing is
// copied, as a decoder prints thousands of lines a second.
QList<QStringView> SplitIntoLines(QStringView text);

// A line is blank when nothing but spaces and control characters remain after trimming both ends.
bool IsBlankLine(QStringView line);

// Line forms the batch acts on, compared at the start of the line with exact letter case.
bool IsBitstreamProblemLine(QStringView line);
bool IsInputLine(QStringView line);
bool IsFirstProgressLine(QStringView line);

// The frame number and total of a progress line, in either accepted form ("Frame#  500/1000  ..." or
// "Frame#  1234 [ 5678]"); texts that are not integers count as 0.
struct TProgressNumbers {
    int frame = 0;
    int total = 0;
};
TProgressNumbers ReadProgressNumbers(QStringView line);

// The file percentage a progress line gives, or nothing when the line leaves the percentage unchanged
// (total not positive, or a ratio outside 0 < ratio <= 100). Rounds halves to the even neighbour.
std::optional<int> ProgressPercent(const TProgressNumbers &numbers);
