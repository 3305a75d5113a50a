/*
 * Splits paths at the last "/", so that folder and name joined give the whole path again, and
 * brings paths into one absolute spelling.
 */
#include "filelist/PathParts.h"

#include <QDir>

namespace {

qsizetype nameStart(const QString &path) {
    return path.lastIndexOf(u'/') + 1;
}

} // namespace

QString ExtractFilePath(const QString &path) {
    return path.left(nameStart(path));
}

QString ExtractFileName(const QString &path) {
    return path.mid(nameStart(path));
}

QString ExtractFileExt(const QString &path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // A period before the name belongs to a folder: "/a.b/c" has no extension.
    return dot >= nameStart(path) ? path.mid(dot) : QString();
}

QString WithTrailingSeparator(const QString &folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString AbsoluteCleanPath(const QString &path) {
    QString clean =
        QDir::cleanPath(QDir::isRelativePath(path) ? QDir::current().absoluteFilePath(path) : path);
    // ".." above the root names the root, as the file system takes it.
    while (clean.startsWith(u"/../")) {
        // Keeps the second slash: "/../../a" becomes "/../a", then "/a".
        clean.remove(0, 3);
    }
    return clean == u"/.." ? QStringLiteral("/") : clean;
}
