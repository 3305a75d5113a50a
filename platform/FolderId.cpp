/*
 * Identifies folders and files by device and inode, so that different paths to one node compare
 * equal. A failed look gives nothing, and the nearest-folder search answers it by climbing to the
 * parent.
 */
#include "platform/FolderId.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

std::optional<struct stat> statOf(const QString &path) {
    struct stat info {};
    // A name holding a NUL would be cut short by the system call and name another file.
    if (path.isEmpty() || path.contains(QChar(0)) ||
        ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return info;
}

TFolderId idOf(const struct stat &info) {
    return TFolderId{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

} // namespace

std::optional<TFolderId> FolderIdOf(const QString &folder) {
    const auto info = statOf(folder);
    // A file at the path counts as no folder, so the climb below passes over it too.
    if (!info || !S_ISDIR(info->st_mode)) {
        return std::nullopt;
    }
    return idOf(*info);
}

std::optional<TFolderId> NodeIdOf(const QString &path) {
    const auto info = statOf(path);
    if (!info) {
        return std::nullopt;
    }
    return idOf(*info);
}

std::optional<TNearestFolder> NearestFolderOf(const QString &folder) {
    if (const auto id = FolderIdOf(folder)) {
        return TNearestFolder{folder, *id};
    }
    // The climb needs an absolute path: a relative one would end at "." and never reach the root.
    QString above = QDir::cleanPath(QDir(folder).absolutePath());
    std::optional<TFolderId> aboveId = FolderIdOf(above);
    // With only /a present, /a/b/c is tried first, then /a/b, then /a, which is returned.
    while (!aboveId && above != QDir::rootPath()) {
        above = QFileInfo(above).path();
        aboveId = FolderIdOf(above);
    }
    if (!aboveId) {
        return std::nullopt;
    }
    return TNearestFolder{above, *aboveId};
}
