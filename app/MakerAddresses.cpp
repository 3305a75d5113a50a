/*
 * Supplies the maker's addresses from build-time macros and shortens a home page to its host.
 */
#include "app/MakerAddresses.h"

#include <QUrl>

using namespace Qt::StringLiterals;

TMakerAddresses BuiltMakerAddresses() {
    // Trimming makes a setting of mere blanks count as empty.
    return {QString::fromUtf8(TW_HOME_PAGE).trimmed(), QString::fromUtf8(TW_SUPPORT_ADDRESS).trimmed()};
}

QString SiteNameOf(const QString &homePage) {
    QString host = QUrl(homePage).host();
    if (host.startsWith(u"www."_s)) {
        host.remove(0, 4);
    }
    return host.isEmpty() ? homePage : host;
}
