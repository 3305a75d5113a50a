#include "platform/NameProbe.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool exists(const QByteArray &path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// The errors with which drives refuse a name itself: the kernel's FAT and exFAT give EINVAL, FUSE drivers
// EPERM, a name outside the drive's character set EILSEQ, a name too long for it ENAMETOOLONG.
bool refusesName(int error) {
    return error == EINVAL || error == EPERM || error == EILSEQ || error == ENAMETOOLONG;
}

} // namespace

std::variant<bool, int> WithProbeFile(const QString &folder, const QString &name,
                                      const std::function<bool(const QByteArray &prefix)> &look) {
    const QByteArray base = QFile::encodeName(folder) + "/.Tonewright-Probe-";
    // A few tries: another program may probe the same folder at the same moment.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QByteArray prefix = base + QByteArray::number(QRandomGenerator::global()->generate64()) + '-';
        const QByteArray probe = prefix + QFile::encodeName(name);
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        ::close(fd);
        const bool answer = look(prefix);
        ::unlink(probe.constData());
        return answer;
    }
    return EEXIST;
}

std::optional<bool> FolderTakesName(const QString &folder, const QString &name) {
    if (folder.isEmpty() || folder.contains(QChar(0)) || name.isEmpty() || name.contains(QChar(0)) ||
        name.contains(u'/')) {
        return std::nullopt;
    }
    QString trimmed = name;
    while (trimmed.endsWith(u'.') || trimmed.endsWith(u' ')) {
        trimmed.chop(1);
    }
    const std::variant<bool, int> outcome = WithProbeFile(folder, name, [&](const QByteArray &prefix) {
        const QByteArray path = prefix + QFile::encodeName(name);
        if (trimmed != name) {
            // A drive that drops trailing dots and spaces finds the file under the shorter name too.
            const QByteArray shorter = prefix + QFile::encodeName(trimmed);
            if (exists(shorter)) {
                ::unlink(shorter.constData());
                return false;
            }
        }
        return exists(path);
    });
    if (const bool *taken = std::get_if<bool>(&outcome)) {
        return *taken;
    }
    if (refusesName(std::get<int>(outcome))) {
        return false;
    }
    return std::nullopt;
}
