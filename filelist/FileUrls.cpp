/*
 * Reduces file URLs to local paths; a clipboard line goes through the URL check only when it
 * starts with "file:", in any letter case.
 */
#include "filelist/FileUrls.h"

QString LocalPathOfUrl(const QUrl &url) {
    if (!url.isLocalFile()) {
        return {};
    }
    if (url.host().isEmpty()) {
        return url.toLocalFile();
    }
    // QUrl would give "//localhost/..." for this machine's own name.
    if (url.host().compare(u"localhost", Qt::CaseInsensitive) != 0) {
        return {};
    }
    QUrl local = url;
    local.setHost(QString());
    return local.toLocalFile();
}

QString PathOfClipboardLine(QStringView line) {
    if (!line.startsWith(u"file:", Qt::CaseInsensitive)) {
        return line.toString();
    }
    return LocalPathOfUrl(QUrl(line.toString()));
}
