#pragma once

#include <QString>

// How a source file the user asked to be rid of went.
enum class TDisposal {
    MovedToTrash,    // in the desktop's trash, where the user can restore it
    Deleted,         // deleted for good: its file system has no trash the user can use
    Failed,          // still in place: neither the trash nor deleting worked (no access, read-only drive)
    OutputNotOnDisk, // still in place: the output decoded from it could not be put on the disk
};

// Once the output decoded from the source is on the disk (its data and its entry in its folder), moves the
// source to the trash of its file system, or deletes it where there is none the user can use. Takes as long
// as the disk needs: call it off the window's thread.
TDisposal DisposeOfDecodedSource(const QString &source, const QString &output);
