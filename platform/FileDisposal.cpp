#include "platform/FileDisposal.h"

#include "platform/DiskFlush.h"
#include "platform/FileTrash.h"

#include <QFile>

TDisposal DisposeOfDecodedSource(const QString &source, const QString &output) {
    // Without this, a power cut soon after could leave an empty output and no source (delayed allocation).
    if (!FlushFileAndEntryToDisk(output)) {
        return TDisposal::OutputNotOnDisk;
    }
    if (MoveToTrash(source)) {
        return TDisposal::MovedToTrash;
    }
    return QFile::remove(source) ? TDisposal::Deleted : TDisposal::Failed;
}
