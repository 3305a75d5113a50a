/*
 * Refuses blank text, opens absolute paths as local files, so "#" or "%" stays literal, and parses
 * anything else as a URL.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenInShell(const QString &pathOrAddress) {
    if (pathOrAddress.trimmed().isEmpty()) {
        return false;
    }
    const QUrl url =
        pathOrAddress.startsWith(u'/') ? QUrl::fromLocalFile(pathOrAddress) : QUrl(pathOrAddress);
    return url.isValid() && QDesktopServices::openUrl(url);
}
