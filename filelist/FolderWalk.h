#pragma once

#include "platform/FileFacts.h"

#include <QString>

#include <functional>
#include <optional>

// Gets the full path of a name that is not a folder, and its size and date when it is a regular file.
using TFolderWalkVisitor = std::function<void(const QString &, const std::optional<TRegularFileFacts> &)>;

// Visits every name below the folder, depth first: a subfolder is finished before the next name of its
// parent is taken. Each folder's names, hidden ones included, come sorted as file managers show them, in
// the system locale's TNameOrder (the list's own sorting order); subfolders where their names fall. A name is
// a folder when a folder exists at its full path (links to folders are followed). onFile gets every name
// that is not a folder, with what one look at it, taken when its folder was read, found.
//
// A folder reached again through links (for example a link back to a parent) is not listed again, so the
// walk ends on any tree. Folders are read whole and closed before their subfolders are opened, so the
// walk holds no open folder handles and its depth is not bounded by the stack.
void WalkFolder(const QString &folder, const TFolderWalkVisitor &onFile);
