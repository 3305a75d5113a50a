#include "ui/HelpSitemap.h"

#include "filelist/TextCoding.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <vector>

namespace {

// An attribute value as the text it stands for ("&amp;" -> "&").
QString attributeText(QStringView value) {
    return QTextDocumentFragment::fromHtml(value.toString()).toPlainText();
}

// The value of an attribute of a tag's text, or nothing.
QString attribute(QStringView tag, const QRegularExpression &pattern) {
    const QRegularExpressionMatch match = pattern.match(tag);
    return match.hasMatch() ? attributeText(match.capturedView(1)) : QString();
}

// The tags of one kind within text, each as its text from "<" up to ">" (or the end), in order. The scan is
// linear, so that a damaged file of many unclosed tags cannot make it slow.
template <typename OnTag> void forEachTag(QStringView text, QStringView name, OnTag onTag) {
    qsizetype from = 0;
    while ((from = text.indexOf(name, from, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = text.indexOf(u'>', from);
        const qsizetype stop = end < 0 ? text.size() : end;
        onTag(from, text.mid(from, stop - from));
        from = stop;
    }
}

} // namespace

QString SitemapPage(const QByteArray &sitemap, const QString &title) {
    // Help compilers write these files in the Windows character set unless they are UTF-8.
    const QString text = IsValidUtf8(sitemap) ? QString::fromUtf8(sitemap) : FromWindows1252(sitemap);
    const QRegularExpression typePattern(QStringLiteral(R"re(\btype\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression namePattern(QStringLiteral(R"re(\bname\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression valuePattern(QStringLiteral(R"re(\bvalue\s*=\s*"([^"]*)")re"),
                                          QRegularExpression::CaseInsensitiveOption);

    // A "param" tag belongs to the last object before it.
    struct Entry {
        qsizetype start = 0;
        bool isSitemap = false;
        QString name;
        QString local;
    };
    std::vector<Entry> entries;
    forEachTag(text, u"<object", [&](qsizetype at, QStringView tag) {
        entries.push_back({at, attribute(tag, typePattern).compare(u"text/sitemap", Qt::CaseInsensitive) == 0,
                           QString(), QString()});
    });
    std::size_t following = 0;
    forEachTag(text, u"<param", [&](qsizetype at, QStringView tag) {
        while (following < entries.size() && entries[following].start < at) {
            ++following;
        }
        if (following == 0) {
            return;
        }
        Entry &entry = entries[following - 1];
        const QString key = attribute(tag, namePattern).toLower();
        if (key == u"name" && entry.name.isEmpty()) {
            entry.name = attribute(tag, valuePattern);
        } else if (key == u"local" && entry.local.isEmpty()) {
            entry.local = attribute(tag, valuePattern);
        }
    });

    QString links;
    for (const Entry &entry : entries) {
        if (!entry.isSitemap || entry.local.isEmpty()) {
            continue;
        }
        links += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                     .arg(entry.local.toHtmlEscaped(),
                          (entry.name.isEmpty() ? entry.local : entry.name).toHtmlEscaped());
    }
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><ul>\n%2</ul></body></html>")
        .arg(title.toHtmlEscaped(), links);
}

bool IsSitemapPath(const QString &path) {
    return path.endsWith(QStringLiteral(".hhc"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".hhk"), Qt::CaseInsensitive);
}
