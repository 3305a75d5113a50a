#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The text of one block of the decoder's console output, decoded as local 8-bit text up to the first zero
// byte into buffer, whose memory is reused from block to block; the text stays valid until buffer changes.
QStringView BlockText(const char *data, int size, QString &buffer);

// Reads a block's text line by line: CR, LF and CR LF end a line, LF CR gives an empty line between, a last
// piece without an ending is a line too. The lines are views into the text, which must outlive the reader;
// nothing is copied or collected, as a decoder prints thousands of lines a second.
class TLineReader {
public:
    explicit TLineReader(QStringView text) : text_(text) {}
    // The next line, or nothing after the last one.
    std::optional<QStringView> Next();

private:
    QStringView text_;
    qsizetype start_ = 0;
};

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
