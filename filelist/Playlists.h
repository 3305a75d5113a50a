#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Reading M3U and PLS playlists into full paths, in playlist order.
//
// A playlist entry is a full path when it starts with "/" or carries a Windows drive ("C:" or "\\server");
// other entries lie in the playlist's folder. Playlists written on Windows keep working where their files
// can be found: when an entry without a drive names no file as written, the same entry with every "\"
// turned into "/" is used if that names a file. A playlist that is not valid UTF-8 is read as
// Windows-1252, the code page Windows tools write playlists in.

// M3U: lines end at CR LF, CR or LF; a Ctrl+Z ends the file; a UTF-8 byte order mark is skipped. Blank
// lines and lines starting with "#" are skipped, leading blanks (characters up to code 32) dropped. An
// entry starting with "\" lies on the playlist's drive, which on Linux is the root. Trailing blanks stay
// part of the path. Throws AppError when the playlist cannot be opened or read.
void ReadM3U(const QString &playlist, const std::function<void(const QString &)> &onPath);
QStringList ReadM3U(const QString &playlist);

// PLS: the values of keys File1 to FileN in section "playlist", N being NumberOfEntries (decimal, or
// hexadecimal after "0x"); missing and blank values are skipped. Unlike M3U, an entry starting with "\"
// lies in the playlist's folder. A missing or unreadable playlist gives no paths.
QStringList ReadPLS(const QString &playlist);
