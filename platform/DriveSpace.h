#pragma once

#include <QString>

#include <cstdint>

// The drive that holds a folder, as the user knows it, and the room left on it.
struct TDriveFacts {
    QString Name;           // its label with its mount point, or the mount point alone
    int64_t FreeBytes = -1; // for this user; -1 when unknown
};

TDriveFacts DriveOf(const QString &folder);
