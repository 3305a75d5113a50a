#include "platform/ProfileStorage.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

ProfileFileBytes ReadProfileFileBytes(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    // A folder, pipe or device is never read: a pipe could block and a device could be endless.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return {ProfileFileBytes::Unreadable, {}};
    }
    // Read in pieces up to the limit: a file that grows while it is read cannot take more memory.
    QByteArray bytes;
    bytes.reserve(std::min(file.size(), MaxProfileFileBytes + 1));
    char piece[16 * 1024];
    qint64 count = 0;
    while ((count = file.read(piece, sizeof piece)) > 0) {
        bytes.append(piece, count);
        if (bytes.size() > MaxProfileFileBytes) {
            return {ProfileFileBytes::Unreadable, {}};
        }
    }
    if (count < 0) {
        return {ProfileFileBytes::Unreadable, {}};
    }
    return {ProfileFileBytes::Loaded, std::move(bytes)};
}

void ReplaceProfileFileBytes(const QString &path, const QByteArray &bytes) {
    // QSaveFile writes a temporary file beside the target, syncs it to disk on commit and renames it over the
    // target; without a commit the temporary file is removed. Unbuffered, so that a failing write (a full
    // disk) is seen here: Qt 6.4 does not notice a failure of the buffer's final flush and would commit the
    // cut file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        ThrowProfileWriteError(path);
    }
}

void ThrowProfileWriteError(const QString &path) {
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    throw AppError(QStringLiteral("Unable to write to %1").arg(fullPath));
}
