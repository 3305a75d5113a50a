#pragma once

#include <QString>

// How a file the user asked to be rid of went.
enum class TDisposal {
    MovedToTrash, // in the desktop's trash, where the user can restore it
    Deleted,      // deleted for good: its file system has no trash the user can reach
    Failed,       // still in place (in use, no access)
};

// Moves the file to the freedesktop trash of its file system, or deletes it where there is none.
TDisposal DisposeOfFile(const QString &path);
