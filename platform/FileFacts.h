#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The file's last-modification time in local time, rounded down to an even second, as days since
// 1899-12-30. Throws AppError "Invalid argument to date encode" for a missing path or a folder.
double GetFileDate(const QString &path);

struct stat;

// What a listed file needs to know of itself.
struct TRegularFileFacts {
    int64_t size;
    double date; // as GetFileDate gives it
};

// Size and date of a regular file (links followed) from a single look at it; nothing for a folder, pipe,
// device or missing path. Dates use the zone last read (RefreshLocalZone).
std::optional<TRegularFileFacts> RegularFileFacts(const QString &path);
// The same from a look already taken.
std::optional<TRegularFileFacts> RegularFileFactsOf(const struct stat &info);

// The size in bytes of whatever the path names (a folder counts 0), or -1 when nothing is there.
// The path is taken literally and the size is the true 64-bit one.
int64_t GetFileSize(const QString &path);

// Deletes the file when it exists and holds 0 bytes; returns whether it was deleted.
bool DeleteEmptyFile(const QString &path);

// Creates one folder level (its parent must exist); throws AppError with the system's reason on failure.
void CreateFolder(const QString &path);
