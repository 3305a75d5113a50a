#include "decode/OutputFolderCheck.h"

#include "app/ResStr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A folder files can be made in: writing needs the right to write and to search it, and a drive that is not
// read-only, which the access check also reports.
bool canMakeFilesIn(const QFileInfo &folder) {
    return folder.isDir() && folder.isWritable() && folder.isExecutable();
}

} // namespace

std::optional<QString> OutputFolderProblem(const QString &folder) {
    // Without its trailing separator: "name/" of a file would not be found at all.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isDir()) {
            return ResStr::OutputFolderIsFile.arg(path);
        }
        if (!canMakeFilesIn(info)) {
            return ResStr::OutputFolderNotWritable.arg(path);
        }
        return std::nullopt;
    }
    QString above = path;
    QFileInfo existing;
    do {
        const qsizetype slash = above.lastIndexOf(u'/');
        above = slash <= 0 ? QStringLiteral("/") : above.left(slash);
        existing = QFileInfo(above);
    } while (!existing.exists() && above != u'/');
    if (!existing.isDir()) {
        return ResStr::OutputFolderNotCreated.arg(path, ResStr::FolderAboveIsFile.arg(above));
    }
    if (!canMakeFilesIn(existing)) {
        return ResStr::OutputFolderNotCreated.arg(path, ResStr::FolderAboveReadOnly.arg(above));
    }
    return std::nullopt;
}

std::optional<QString> OutputPathTooLong(const QString &output) {
    constexpr qsizetype MaxName = 255;
    constexpr qsizetype MaxPath = 4095;
    const QString path = QDir(output).absolutePath();
    const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
    const bool nameTooLong = std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
        return QFile::encodeName(name).size() > MaxName;
    });
    if (nameTooLong || QFile::encodeName(path).size() > MaxPath) {
        return ResStr::OutputPathTooLong.arg(path);
    }
    return std::nullopt;
}
