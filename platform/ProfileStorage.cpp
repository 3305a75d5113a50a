#include "platform/ProfileStorage.h"

#include <QFile>
#include <QFileInfo>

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
