#pragma once

#include <QString>

#include <optional>

// Whether the file system that holds the folder takes names that differ only in letter case for one name
// (FAT and exFAT sticks, SMB shares, some NTFS drivers). Found by asking the file system itself: a file is
// made under a mixed-case name, looked for under the same name in the other case, and removed again. Nothing
// when the folder cannot be probed (missing, not writable).
std::optional<bool> FolderFoldsCase(const QString &folder);
