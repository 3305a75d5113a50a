#pragma once

#include "platform/FileFacts.h"
#include "platform/FolderId.h"

#include <QString>

#include <optional>
#include <vector>

// One name of a folder and what a single look at it (links followed) tells.
struct TListedName {
    QString Name;
    bool IsFolder = false;
    std::optional<TRegularFileFacts> File; // set for a regular file
};

// A folder's identity and its names.
struct TFolderListing {
    TFolderId Id;
    std::vector<TListedName> Names;
};

// Opens the folder (links followed), reads every name but "." and ".." in the order the file system gives
// them, and looks at each name relative to the open folder: one lookup of the name instead of a walk of its
// whole path. The folder is closed before this returns. Nothing when no folder can be opened at the path.
// Dates use the zone last read (RefreshLocalZone).
std::optional<TFolderListing> ListFolder(const QString &folder);
