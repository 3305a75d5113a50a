#pragma once

#include <QString>

// Moves the file into the freedesktop trash of its file system, where file managers can restore it: the home
// trash for files on the home trash's file system, else the trash at the top of the file's mount (never on
// the root file system). Every step is tried once and a bounded number of names is tried, so it always
// ends. False when there is no trash the user can use or the move failed; the file then stays in place.
bool MoveToTrash(const QString &path);
