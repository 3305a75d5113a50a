#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// Reading text one line at a time: lines end at CR LF, CR or LF.

enum class CtrlZ {
    IsText,
    EndsFile, // a character 26 ends the file, as in playlists made by DOS-era tools
};

enum class TextCode {
    Utf8,
    Utf8OrWindows1252, // a file that is not valid UTF-8 is read as Windows-1252, as Windows tools write it
};

// Lines longer than this cannot name a file (paths are at most 4096 bytes); they are skipped whole so a
// damaged file cannot take unbounded memory.
inline constexpr qsizetype MaxTextLineBytes = 64 * 1024;

// Calls onLine with each line of the file, in order; a UTF-8 byte order mark at the start is skipped.
// Throws AppError when the file cannot be opened or read.
void ReadTextLines(const QString &path, CtrlZ ctrlZ, TextCode code,
                   const std::function<void(const QString &)> &onLine);

// Calls onLine with each line of the text.
void ForEachLine(QStringView text, const std::function<void(QStringView)> &onLine);
