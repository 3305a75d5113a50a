#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void ReplaceFileAtomically(const QString &path, const QByteArray &bytes) {
    // QSaveFile writes a temporary file beside the target, syncs it to disk on commit and renames it over the
    // target; without a commit the temporary file is removed. Unbuffered, so that a failing write (a full
    // disk) is seen here: Qt 6.4 does not notice a failure of the buffer's final flush and would commit the
    // cut file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        ThrowWriteError(path);
    }
}

void ThrowWriteError(const QString &path) {
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    throw AppError(QCoreApplication::translate("AtomicFile", "Unable to write to %1").arg(fullPath));
}
