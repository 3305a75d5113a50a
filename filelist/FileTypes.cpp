#include "filelist/FileTypes.h"

#include "filelist/PathParts.h"
#include "platform/AsciiCase.h"

namespace {

// The text after the first '=' of a description=patterns line.
QString patternsOf(const QString &type) {
    const qsizetype equals = type.indexOf(u'=');
    return equals < 0 ? QString() : type.mid(equals + 1);
}

QString descriptionOf(const QString &type) {
    const qsizetype equals = type.indexOf(u'=');
    return equals < 0 ? type : type.left(equals);
}

} // namespace

const QStringList &FileTypes() {
    static const QStringList types{QStringLiteral("MP3 Files (*.mp3)=*.mp3"),
                                   QStringLiteral("Playlists (*.m3u;*.pls)=*.m3u;*.pls")};
    return types;
}

bool IsAcceptedExt(const QString &ext) {
    if (ext.isEmpty()) {
        return false;
    }
    const QString wanted = AsciiLower(ext);
    for (const QString &type : FileTypes()) {
        if (AsciiLower(patternsOf(type)).contains(wanted)) {
            return true;
        }
    }
    return false;
}

QString BuildOpenFilter(const QStringList &types) {
    QStringList filters;
    for (const QString &type : types) {
        // QFileDialog separates the patterns of one filter with blanks.
        filters.append(descriptionOf(type) + QStringLiteral(" (") + patternsOf(type).replace(u';', u' ') +
                       u')');
    }
    filters.append(QStringLiteral("All Files (*)"));
    return filters.join(QStringLiteral(";;"));
}
