#pragma once

#include <QByteArray>
#include <QString>

// Reading a profile file's bytes and replacing them atomically.

// The largest profile file that is read: far above any settings file or playlist of 100 000 entries; it
// bounds the memory a damaged or hostile file can take.
inline constexpr qint64 MaxProfileFileBytes = 32 * 1024 * 1024;

struct ProfileFileBytes {
    enum Status { Missing, Loaded, Unreadable };

    Status status = Missing;
    QByteArray bytes;
};

// Missing: nothing at the path. Unreadable: not a regular file, cannot be read, or larger than
// MaxProfileFileBytes.
ProfileFileBytes ReadProfileFileBytes(const QString &path);
