#pragma once

#include <QString>

// Puts the regular file's data and its entry in its folder on the disk (the file is synced, then its
// folder), so that a power cut that follows cannot leave it empty or missing. False when the path is no
// regular file or the disk reported an error. A file system that cannot sync files (it keeps none on a disk
// of its own) counts as done.
bool FlushFileAndEntryToDisk(const QString &path);
