/*
 * Names a folder's drive as "label (root)", or by its root when the label adds nothing; an invalid
 * drive keeps the folder's name.
 */
#include "platform/DriveSpace.h"

#include <QStorageInfo>

using namespace Qt::StringLiterals;

TDriveFacts DriveOf(const QString &folder) {
    const QStorageInfo drive(folder);
    if (!drive.isValid()) {
        return {folder, -1};
    }
    const QString root = drive.rootPath();
    const QString label = drive.displayName();
    return {label.isEmpty() || label == root ? root : label + u" ("_s + root + u')', drive.bytesAvailable()};
}
