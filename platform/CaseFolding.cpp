#include "platform/CaseFolding.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

std::optional<bool> FolderFoldsCase(const QString &folder) {
    // Names with letters in both cases, each the other's case-swapped form.
    return FolderTakesAsOneName(folder, u"Case-Probe"_s, u"cASE-pROBE"_s);
}

std::optional<bool> FolderTakesAsOneName(const QString &folder, const QString &first, const QString &second) {
    const auto unusable = [](const QString &text) { return text.isEmpty() || text.contains(QChar(0)); };
    if (unusable(folder) || unusable(first) || unusable(second) || first.contains(u'/') ||
        second.contains(u'/')) {
        return std::nullopt;
    }
    const QByteArray base = QFile::encodeName(folder) + "/.Tonewright-Probe-";
    // A few tries: another program may probe the same folder at the same moment.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QByteArray prefix = base + QByteArray::number(QRandomGenerator::global()->generate64()) + '-';
        const QByteArray probe = prefix + QFile::encodeName(first);
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        ::close(fd);
        struct stat info {};
        const QByteArray other = prefix + QFile::encodeName(second);
        const bool same = ::lstat(other.constData(), &info) == 0;
        ::unlink(probe.constData());
        return same;
    }
    return std::nullopt;
}
