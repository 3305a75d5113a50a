#include "ui/THelpWindow.h"

#include "app/ResStr.h"
#include "platform/ShellOpen.h"
#include "ui/HelpSitemap.h"
#include "ui/Placement.h"

#include <QScreen>
#include <QShortcut>
#include <QTextDocument>

#include <algorithm>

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

// The outermost window above the owner: the main window, also when the owner is a dialog of it.
const QWidget *outermostWindow(const QWidget &owner) {
    const QWidget *window = owner.window();
    while (window->parentWidget() != nullptr) {
        window = window->parentWidget()->window();
    }
    return window;
}

// Moves the window into the owner's screen as far as it fits, its top-left corner (and title bar) first.
// At a large scale on a small screen the design size would be taller than the screen: the window takes at
// most nine tenths of it, leaving room for its frame.
void fitToScreen(QWidget &window, const QWidget &owner) {
    if (const QScreen *screen = owner.screen()) {
        window.resize(window.size().boundedTo(screen->availableGeometry().size() * 0.9));
    }
}

void keepOnScreen(QWidget &window, const QWidget &owner) {
    const QScreen *screen = owner.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const int x = std::max(room.left(), std::min(window.x(), room.right() + 1 - window.width()));
    const int y = std::max(room.top(), std::min(window.y(), room.bottom() + 1 - window.height()));
    window.move(x, y);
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
    // Without a position of its own the window manager may put the window anywhere, often a screen corner.
    // Closed from the keyboard as other viewers are.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    if (owner != nullptr) {
        fitToScreen(*this, *owner);
        PlaceCentredOver(*this, *outermostWindow(*owner));
        keepOnScreen(*this, *owner);
    }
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
        if (type == QTextDocument::HtmlResource && IsSitemapPath(url.path())) {
            const bool index = url.path().endsWith(QStringLiteral(".hhk"), Qt::CaseInsensitive);
            return SitemapPage(*object, index ? ResStr::HelpIndexTitle : ResStr::HelpContentsTitle);
        }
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
    // The first page bears the help's own name; it is not doubled.
    const QString programTitle = ResStr::HelpWindowTitle;
    setWindowTitle(title.isEmpty() || title == programTitle ? programTitle
                                                            : title + QStringLiteral(" - ") + programTitle);
}
