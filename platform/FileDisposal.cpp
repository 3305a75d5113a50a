#include "platform/FileDisposal.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TDisposal DisposeOfFile(const QString &path) {
    // Qt falls back on the home trash, and when it cannot make that, moves the file into a folder "files"
    // below the current folder. So the home trash's parent folder is made first, and without it no trash is
    // used.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataFolder.isEmpty() && QDir().mkpath(dataFolder) && QFile::moveToTrash(path)) {
        return TDisposal::MovedToTrash;
    }
    return QFile::remove(path) ? TDisposal::Deleted : TDisposal::Failed;
}
