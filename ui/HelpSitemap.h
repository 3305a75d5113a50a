#pragma once

#include <QByteArray>
#include <QString>

// A help file's contents or index file (".hhc", ".hhk": a "sitemap" whose entries are HTML objects naming a
// page) as an HTML page: the title as its heading, then one link per entry, in the file's order. Entries
// without a page are left out; names and pages are taken as text, never as markup.
QString SitemapPage(const QByteArray &sitemap, const QString &title);

// Whether the path inside a help file names a contents or index file.
bool IsSitemapPath(const QString &path);
