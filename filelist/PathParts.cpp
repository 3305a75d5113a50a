#include "filelist/PathParts.h"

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
    return dot >= nameStart(path) ? path.mid(dot) : QString();
}

QString WithTrailingSeparator(const QString &folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
