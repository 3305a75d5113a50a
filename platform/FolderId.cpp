#include "platform/FolderId.h"

#include <QFile>

#include <sys/stat.h>

std::optional<TFolderId> FolderIdOf(const QString &folder) {
    struct stat info {};
    // A name holding a NUL would be cut short by the system call and name another folder.
    if (folder.isEmpty() || folder.contains(QChar(0)) ||
        ::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }
    return TFolderId{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}
