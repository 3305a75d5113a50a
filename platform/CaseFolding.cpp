#include "platform/CaseFolding.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names with letters in both cases, each the other's case-swapped form.
constexpr char MixedName[] = "/.Tonewright-Case-Probe-";
constexpr char SwappedName[] = "/.tONEWRIGHT-cASE-pROBE-";

} // namespace

std::optional<bool> FolderFoldsCase(const QString &folder) {
    if (folder.isEmpty() || folder.contains(QChar(0))) {
        return std::nullopt;
    }
    const QByteArray base = QFile::encodeName(folder);
    // A few tries: another program may probe the same folder at the same moment.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate64());
        const QByteArray probe = base + MixedName + suffix;
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        ::close(fd);
        struct stat info {};
        const QByteArray swapped = base + SwappedName + suffix;
        const bool folds = ::lstat(swapped.constData(), &info) == 0;
        ::unlink(probe.constData());
        return folds;
    }
    return std::nullopt;
}
