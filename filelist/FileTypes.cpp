#include "filelist/FileTypes.h"

#include "filelist/PathParts.h"
#include "platform/AsciiCase.h"

#include <QCoreApplication>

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

// The description in the user's language.
QString description(const QString &type) {
    return QCoreApplication::translate("FileTypes", descriptionOf(type).toUtf8().constData());
}

} // namespace

const QStringList &FileTypes() {
    // The descriptions are translated where the file dialog shows them.
    static const QStringList types{
        QString::fromUtf8(QT_TRANSLATE_NOOP("FileTypes", "MP3 Files (*.mp3)")) + u"=*.mp3",
        QString::fromUtf8(QT_TRANSLATE_NOOP("FileTypes", "Playlists (*.m3u;*.pls)")) + u"=*.m3u;*.pls"};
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
        filters.append(description(type) + QStringLiteral(" (") + patternsOf(type).replace(u';', u' ') +
                       u')');
    }
    filters.append(QCoreApplication::translate("FileTypes", "All Files (*)"));
    return filters.join(QStringLiteral(";;"));
}
