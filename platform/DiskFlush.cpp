#include "platform/DiskFlush.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The errors of a file system that has nothing to sync or cannot be asked to.
bool syncUnsupported(int error) {
    return error == EINVAL || error == EROFS || error == EOPNOTSUPP || error == ENOTSUP;
}

bool syncDescriptor(int fd) {
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0 || syncUnsupported(errno);
}

// Opens without waiting (a pipe put in the file's place must not block) and syncs what the path names when it
// is of the kind wanted.
bool syncPath(const QString &path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool synced = ::fstat(fd, &info) == 0 && (folder || S_ISREG(info.st_mode)) && syncDescriptor(fd);
    ::close(fd);
    return synced;
}

} // namespace

bool FlushFileAndEntryToDisk(const QString &path) {
    return syncPath(path, false) && syncPath(QFileInfo(path).absolutePath(), true);
}
