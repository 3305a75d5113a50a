#pragma once

#include <QString>

#include <optional>

// Whether the file system that holds the folder takes names that differ only in letter case for one name
// (FAT and exFAT sticks, SMB shares, some NTFS drivers, ext4 and f2fs folders with case folding on). Found by
// asking the file system itself: a file is made under a mixed-case name, looked for under the same name in
// the other case, and removed again. Nothing when the folder cannot be probed (missing, not writable).
std::optional<bool> FolderFoldsCase(const QString &folder);

// Whether the folder takes the two names for one, asked the same way with the names behind a prefix of the
// probe's own; a drive's rule may fold fewer pairs than Qt's case folding (exFAT keeps "ſ" and "s" apart).
// Nothing when the folder cannot be probed or does not take the first name.
std::optional<bool> FolderTakesAsOneName(const QString &folder, const QString &first, const QString &second);
