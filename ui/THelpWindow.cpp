#include "ui/THelpWindow.h"

#include "app/ResStr.h"
#include "platform/ShellOpen.h"

#include <QTextDocument>

namespace {

// Pages inside the help file are addressed as chm:/path, so relative links and pictures resolve against them.
const QString chmScheme = QStringLiteral("chm");

QUrl topicUrl(const QString &topic) {
    const qsizetype hash = topic.indexOf(u'#');
    QUrl url;
    url.setScheme(chmScheme);
    url.setPath(u'/' + (hash < 0 ? topic : topic.left(hash)));
    if (hash >= 0) {
        url.setFragment(topic.mid(hash + 1));
    }
    return url;
}

QString messagePage(const QString &text) {
    return QStringLiteral("<html><head><title>%1</title></head><body><p>%2</p></body></html>")
        .arg(ResStr::HelpWindowTitle.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

THelpWindow::THelpWindow(const ChmEntryPoints &library, const QString &helpFile, QWidget *owner)
    : QTextBrowser(owner != nullptr ? owner->window() : nullptr), helpFile_(helpFile),
      chm_(library, helpFile) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(false);
    resize(640, 560);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpWindow::followLink);
    connect(this, &QTextBrowser::sourceChanged, this, &THelpWindow::showTitle);
    showTitle();
}

void THelpWindow::ShowTopic(const QString &topic) {
    setSource(topicUrl(topic), QTextDocument::HtmlResource);
}

QVariant THelpWindow::loadResource(int type, const QUrl &name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != chmScheme) {
        return {};
    }
    // An empty object is a folder of the file, or a page left empty: neither can be shown.
    if (std::optional<QByteArray> object = chm_.read(url.path()); object && !object->isEmpty()) {
        return *object;
    }
    if (type != QTextDocument::HtmlResource) {
        return {};
    }
    return chm_.isOpen() ? messagePage(ResStr::HelpTopicMissing.arg(url.path().mid(1)))
                         : messagePage(ResStr::HelpFileUnreadable.arg(helpFile_));
}

void THelpWindow::followLink(const QUrl &link) {
    const QUrl target = source().resolved(link);
    if (target.scheme() == chmScheme) {
        setSource(target, QTextDocument::HtmlResource);
    } else if (target.scheme() == u"http" || target.scheme() == u"https" || target.scheme() == u"mailto") {
        // Only web and mail links leave the help: a link to a local file or program is not followed.
        OpenInShell(target.toString());
    }
}

void THelpWindow::showTitle() {
    const QString title = documentTitle();
    const QString programTitle = ResStr::HelpWindowTitle;
    setWindowTitle(title.isEmpty() ? programTitle : title + QStringLiteral(" - ") + programTitle);
}
