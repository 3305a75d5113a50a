/*
 * Runs the help viewer from the program's side: the late binding of its library, the window that
 * HtmlHelp returns, the help menu, the F1 key, and the page made from a sitemap. Two things are
 * shared between the test functions: the library name given to SetHelpLibraryName, which stays set
 * for the functions after it, and the catcher, which stands in for the desktop and records opened
 * addresses. Help windows are not tracked by the tests but found among the application's top-level
 * widgets, and those still visible are deleted after each run. The functions that need a failing
 * library must stay ahead of the first one that names a working library.
 */
#include "platform/AppError.h"
#include "tests/TestProgramFolder.h"
#include "ui/HTMLHelp_Decl.h"
#include "ui/HelpMenu.h"
#include "ui/HelpSitemap.h"
#include "ui/HelpTopics.h"
#include "ui/TFormLog.h"
#include "ui/TFormOptions.h"
#include "ui/TfrmAbout.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The build joins the folder macro and the file name into one literal. Tests that pass an address
// read this file, while the menu, F1 and ShowHelpTopic are given no path.
const QString helpFile = QStringLiteral(TW_BIN_DIR "/tonewright.chm");

// An address is the file, then "::/", then the page: "Options.htm" becomes "<build
// folder>/tonewright.chm::/Options.htm". An anchor such as "#stop" may follow the page name.
QString topicAddress(const QString &topic) {
    return helpFile + QStringLiteral("::/") + topic;
}

// Command 1 is the one that shows a page. The result is null when HtmlHelp returns null or
// something other than a text browser, and an AppError from a failed binding passes through to the
// caller.
QTextBrowser *showTopic(const QString &topic, QWidget *owner = nullptr) {
    return qobject_cast<QTextBrowser *>(HtmlHelp(owner, topicAddress(topic), 1, 0));
}

// The help windows that are open.
QList<QTextBrowser *> helpWindows() {
    QList<QTextBrowser *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A help window with an owner is still a top-level widget, so it is found here too. The
        // visibility test leaves out browsers that exist but are hidden, which means cleanup does
        // not delete those.
        if (auto *browser = qobject_cast<QTextBrowser *>(widget);
            browser != nullptr && browser->isVisible()) {
            windows.append(browser);
        }
    }
    return windows;
}

// The colour of the first heading of a level on the shown page, as the page's style sheet sets it.
QColor headingColour(const QTextDocument &document, int level) {
    // Ordinary paragraphs have heading level 0, so the level asked for has to be 1 or more to mean
    // a heading.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == level) {
            return block.begin().fragment().charFormat().foreground().color();
        }
    }
    // An invalid colour equals no real one, so a page without such a heading fails the comparison.
    return {};
}

} // namespace

// Records the addresses handed to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In the order they were opened; the comparisons in the tests depend on that order.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, "open", so it has to remain a slot taking one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// The run-time binding of the help viewer and the help window it shows. The binding stays once it has worked,
// so the failures come first: Qt Test runs the functions in the order they are declared.
class TestHelpBinding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(helpFile), "the help file is built with the target help_file");
        QVERIFY(folder_.isValid());
        // The copy must be in place before any test opens help without giving a path.
        QVERIFY(folder_.putHelpFile(helpFile));
        // "file" is caught as well, so that a local link wrongly passed on to the desktop shows up
        // in the list instead of starting a program.
        for (const char *scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        }
    }

    // Qt Test calls this before each data row as well as each function, so no row sees the
    // addresses of the one before.
    void init() { catcher.urls.clear(); }

    // Runs after each row, even one that stopped at a failed check. Windows owned by a test's
    // local widgets are already gone by then, since the locals are destroyed when the function
    // returns; this removes the ones that are left.
    void cleanup() { qDeleteAll(helpWindows()); }

    // The handlers are registered for the whole process and point at the catcher, so they are
    // taken back before it is destroyed.
    void cleanupTestCase() {
        for (const char *scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    void bindingFailuresGiveTheirMessageEveryTime_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("message");
        QTest::newRow("library missing")
            << QStringLiteral("libtonewright-no-such-library.so.1")
            << QStringLiteral("HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!");
        // The maths library can be loaded but has no help functions, so this row gets past loading
        // and fails at the look-up of the entry points.
        QTest::newRow("entry points missing")
            << QStringLiteral("libm.so.6") << QStringLiteral("Function HTMLHELP cannot loaded!");
    }
    void bindingFailuresGiveTheirMessageEveryTime() {
        QFETCH(QString, library);
        QFETCH(QString, message);
        SetHelpLibraryName(library);
        // The second attempt shows that a failure is reported again in full, not just the first
        // time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                HtmlHelp(nullptr, topicAddress(QStringLiteral("Options.htm")), 1, 0);
                // QFAIL returns from the function without throwing, so the handler below does not
                // swallow it.
                QFAIL("the binding did not fail");
            } catch (const AppError &error) {
                QCOMPARE(error.message(), message);
            }
        }
        QVERIFY(helpWindows().isEmpty());
    }

    // The help menu: the help's entries in the program's own help window; "Technical Support" and the home
    // page open the addresses the build names, and where it names none, "Technical Support" opens the help's
    // support topic and no web entry is offered. A failing command shows nothing.
    void helpMenuEntries_data() {
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QStringList>("webCaptions");
        // Addresses in the order the entries are triggered: support first, then the home page.
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("addresses set")
            << u"https://www.tonewright.test/"_s << u"https://www.tonewright.test/support"_s
            << QStringList{u"Technical Support"_s, u"tonewright.test on the web"_s}
            << QList<QUrl>{QUrl(u"https://www.tonewright.test/support"_s),
                           QUrl(u"https://www.tonewright.test/"_s)};
        QTest::newRow("none") << QString() << QString() << QStringList{u"Technical Support"_s}
                              << QList<QUrl>{};
    }

    void helpMenuEntries() {
        QFETCH(QString, homePage);
        QFETCH(QString, support);
        QFETCH(QStringList, webCaptions);
        QFETCH(QList<QUrl>, opened);
        // This works only while no binding has succeeded in this process, which is why the
        // function is declared before supportEntryOpensTheSupportTopic.
        SetHelpLibraryName(QStringLiteral("libtonewright-no-such-library.so.1"));
        catcher.urls.clear();
        QWidget owner;
        int aboutCalls = 0;
        QMenu *menu = BuildHelpMenu(
            &owner, [&aboutCalls] { ++aboutCalls; }, TMakerAddresses{homePage, support});
        // The owner deletes the menu, so the tests never do.
        QCOMPARE(menu->parent(), &owner);

        QStringList captions;
        for (QAction *action : menu->actions()) {
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // Five fixed places come first, separators included, then one or two web entries, then
        // "About...". The indexes used with actions() in the other tests count from this list.
        QCOMPARE(captions, QStringList({u"Contents..."_s, u"Index..."_s, u"-"_s,
                                        u"Frequently Asked Questions (FAQ)"_s, u"-"_s}) +
                               webCaptions + QStringList{u"About..."_s});

        // The help entries use the program's own help window, never a viewer the desktop may lack; here its
        // library is missing, which shows nothing.
        for (QAction *action : menu->actions().mid(0, 5 + webCaptions.size())) {
            // Triggers all but "About...": with two web captions these are actions 0 to 6, with
            // one 0 to 5. The missing library makes the binding fail inside the command, and the
            // failure must not escape from trigger().
            action->trigger();
        }
        QVERIFY(helpWindows().isEmpty());
        QCOMPARE(catcher.urls, opened);
        menu->actions().last()->trigger();
        QCOMPARE(aboutCalls, 1);
    }

    // Without a support address, "Technical Support" shows the help's support topic: what to do, and where
    // the log is.
    void supportEntryOpensTheSupportTopic() {
        // From here on the binding has worked and stays, so a missing library can no longer be
        // tested after this function.
        SetHelpLibraryName(QStringLiteral("libchm.so.1"));
        QWidget owner;
        QMenu *menu = BuildHelpMenu(
            &owner, [] {}, TMakerAddresses{});
        // Index 5 is the first entry after the five fixed places.
        menu->actions().at(5)->trigger();
        const QList<QTextBrowser *> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->documentTitle(), u"Technical Support"_s);
        QVERIFY(windows.first()->toPlainText().contains(u"Tonewright.log"_s));
        QVERIFY(catcher.urls.isEmpty());
    }

    void bindsOnceTheLibraryIsThere() {
        SetHelpLibraryName(QStringLiteral("libchm.so.1"));
        QTextBrowser *window = showTopic(QStringLiteral("Options.htm"));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        // It stays a window of its own even when it has a parent widget.
        QVERIFY(window->isWindow());
        QCOMPARE(window->documentTitle(), QStringLiteral("Options"));
        // The window title is the page's title followed by the name of the help.
        QCOMPARE(window->windowTitle(), QStringLiteral("Options - Tonewright Help"));
        QVERIFY(window->toPlainText().contains(QStringLiteral("Same as input file folder")));

        // The next request shows its topic in the same window.
        QCOMPARE(showTopic(QStringLiteral("Frequently Asked Questions.htm")), window);
        QCOMPARE(window->documentTitle(), QStringLiteral("Frequently Asked Questions"));
        QCOMPARE(helpWindows().size(), 1);
    }

    void helpMenuOpensTheHelpWindow_data() {
        // The position in the menu's actions, where separators count too: 2 is a separator, so the
        // questions are at 3.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The first page's window title is the bare help name, without a page title and dash in
        // front.
        QTest::newRow("contents: the first page") << 0 << u"Tonewright Help"_s << u"Welcome to Tonewright"_s;
        QTest::newRow("index") << 1 << u"Index - Tonewright Help"_s
                               << u"Delete source file after processing"_s;
        QTest::newRow("questions") << 3 << u"Frequently Asked Questions - Tonewright Help"_s
                                   << u"A file failed. What does that mean?"_s;
    }
    void helpMenuOpensTheHelpWindow() {
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget owner;
        QMenu *menu = BuildHelpMenu(&owner, [] {});
        menu->actions().at(item)->trigger();
        const QList<QTextBrowser *> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->windowTitle(), title);
        QVERIFY2(windows.first()->toPlainText().contains(text), qPrintable(windows.first()->toPlainText()));
        QVERIFY(catcher.urls.isEmpty());
    }

    void indexLinksLeadToTheirPages() {
        // The index is a sitemap, not a page; the window shows it as a list of links under the
        // title "Index".
        QTextBrowser *window = showTopic(QStringLiteral("tonewright.hhk"));
        QCOMPARE(window->documentTitle(), QStringLiteral("Index"));
        // Every entry once, in the file's order, each a link to its page.
        const QString shown = window->toPlainText();
        QVERIFY(shown.indexOf(u"Add"_s) < shown.indexOf(u"Cancel"_s));
        QCOMPARE(shown.count(u"Command line switch -C"_s), 1);
        QVERIFY(window->toHtml().contains(u"href=\"Frequently Asked Questions.htm#stop\""_s));
        // Emitting the signal runs the window's own link handling without having to find the
        // link's place on the page for a mouse click.
        emit window->anchorClicked(QUrl(QStringLiteral("Frequently Asked Questions.htm#stop")));
        QCOMPARE(window->documentTitle(), QStringLiteral("Frequently Asked Questions"));
        QCOMPARE(window->source().fragment(), QStringLiteral("stop"));
    }

    void sitemapsAreReadAsText_data() {
        QTest::addColumn<QByteArray>("sitemap");
        QTest::addColumn<QString>("page");
        // The title "T" is the one sitemapsAreReadAsText passes to SitemapPage; it appears both as
        // title and as heading.
        const QString head = u"<html><head><title>T</title></head><body><h1>T</h1><ul>\n"_s;
        const QString tail = u"</ul></body></html>"_s;
        // Three objects give two links. "Heading" has no Local value and is dropped; the last has
        // no Name, so its address "a.htm#x" serves as its text. Its tags and attributes are
        // written in another case and are still recognised.
        QTest::newRow("entries in order, one without a page left out")
            << QByteArray(
                   "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"B\">"
                   "<param name=\"Local\" value=\"b.htm\"></OBJECT>"
                   "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Heading\"></OBJECT>"
                   "<LI><object TYPE=\"text/sitemap\"><PARAM NAME=\"local\" VALUE=\"a.htm#x\"></object>")
            << head + u"<li><a href=\"b.htm\">B</a></li>\n<li><a href=\"a.htm#x\">a.htm#x</a></li>\n"_s +
                   tail;
        // The values come out escaped exactly once: "&lt;b&gt;" neither turns into a tag nor
        // becomes "&amp;lt;b&amp;gt;".
        QTest::newRow("markup in values stays text")
            << QByteArray("<OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"&lt;b&gt; &amp; x\">"
                          "<param name=\"Local\" value=\"a&quot;b.htm\"></OBJECT>")
            << head + u"<li><a href=\"a&quot;b.htm\">&lt;b&gt; &amp; x</a></li>\n"_s + tail;
        // The single byte C5 is "Å" in Windows-1252; read as UTF-8 it would not be a valid
        // character.
        QTest::newRow("Windows character set")
            << QByteArray("<OBJECT type=\"text/sitemap\"><param name=\"Name\" "
                          "value=\"\xC5sa\"><param name=\"Local\" "
                          "value=\"a.htm\"></OBJECT>")
            << head + u"<li><a href=\"a.htm\">Åsa</a></li>\n"_s + tail;
        // The object tag is never closed, and the result is a page with an empty list, not an
        // error.
        QTest::newRow("not a sitemap") << QByteArray("\xff\xfe<OBJECT type=\"text/sitemap\"") << head + tail;
    }
    void sitemapsAreReadAsText() {
        QFETCH(QByteArray, sitemap);
        QFETCH(QString, page);
        QCOMPARE(SitemapPage(sitemap, u"T"_s), page);
    }

    // Offscreen, the screen is 800 x 600 pixels and the help window 640 x 560.
    void helpWindowOpensCentredOverTheMainWindow_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<bool>("fits");
        // The main window's centre is near (345, 300), so a help window of 640 x 560 starts near
        // (25, 20) and ends near (665, 580), inside the screen.
        QTest::newRow("centred") << QRect(120, 170, 452, 261) << true;
        // Centring over (225, 130) would put the corner near (-95, -150), off the screen, so the
        // window is moved to (0, 0).
        QTest::newRow("kept on the screen, the title bar first") << QRect(0, 0, 452, 261) << false;
    }
    void helpWindowOpensCentredOverTheMainWindow() {
        QFETCH(QRect, main);
        QFETCH(bool, fits);
        QWidget mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.show();
        // Opened from a dialog of the main window, it is still centred over the main window.
        QDialog options(&mainWindow);
        // The dialog's centre lies about 26 pixels left of and 10 above the main window's, well
        // over the 4 allowed below, so centring over the dialog would be noticed.
        options.setGeometry(main.left() + 50, main.top() + 20, 300, 200);
        options.show();
        QTextBrowser *window = showTopic(QStringLiteral("Options.htm"), &options);
        // The window belongs to the dialog that asked for it, although its place comes from the
        // main window.
        QCOMPARE(window->parentWidget(), &options);
        if (fits) {
            // Centres are whole pixels and get rounded, hence a small tolerance on the sum of both
            // distances.
            const QPoint offset = window->frameGeometry().center() - mainWindow.frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 4, qPrintable(u"%1, %2"_s.arg(offset.x()).arg(offset.y())));
        } else {
            QCOMPARE(window->frameGeometry().topLeft(), QPoint(0, 0));
        }
    }

    void helpKeyOpensTheTopicOfTheWindowInFront_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << u"main"_s << u"Tonewright Help"_s;
        QTest::newRow("options dialog") << u"options"_s << u"Options - Tonewright Help"_s;
        QTest::newRow("log window") << u"log"_s << u"Frequently Asked Questions - Tonewright Help"_s;
        QTest::newRow("About box") << u"about"_s << u"Tonewright Help"_s;
    }
    void helpKeyOpensTheTopicOfTheWindowInFront() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QWidget main;
        // Installed once, on the main window, before the other windows exist; the key must work in
        // those as well.
        InstallHelpKey(&main);
        main.show();
        // Declared after the main window, so it is destroyed first and leaves its parent's list of
        // children; the other way round, the window would be deleted twice.
        std::unique_ptr<QWidget> front;
        if (window == u"options") {
            front = std::make_unique<TFormOptions>(&main);
        } else if (window == u"log") {
            front = std::make_unique<TFormLog>(&main);
        } else if (window == u"about") {
            front = std::make_unique<TfrmAbout>(&main);
        }
        QWidget *target = front ? front.get() : &main;
        target->show();
        QTest::keyClick(target, Qt::Key_F1);
        const QList<QTextBrowser *> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->windowTitle(), title);
        if (window == u"log") {
            // The log window leads to one answer on the page, not just to the page's top.
            QCOMPARE(windows.first()->source().fragment(), u"failed"_s);
        }
        // F1 in the help window itself opens nothing more.
        QTest::keyClick(windows.first(), Qt::Key_F1);
        // Comparing the pointers also rules out that the window was replaced by a new one.
        QCOMPARE(helpWindows(), windows);
    }

    void pagesBringTheirPicturesAndStyleSheet() {
        QTextBrowser *window = showTopic(QStringLiteral("Frequently Asked Questions.htm"));
        // This colour comes from the style sheet inside the help file, so it shows that the sheet
        // was loaded along with the page.
        QCOMPARE(headingColour(*window->document(), 1), QColor(0x16, 0x32, 0x5c));
        const QVariant banner = window->document()->resource(QTextDocument::ImageResource,
                                                             QUrl(QStringLiteral("images/banner.png")));
        // A picture that was not found would give a null pixmap of size 0 x 0.
        QCOMPARE(banner.value<QPixmap>().size(), QSize(560, 48));
    }

    void linksInsideTheFileAreFollowed() {
        QTextBrowser *window = showTopic(QStringLiteral("Frequently Asked Questions.htm"));
        // A link with only an anchor is resolved against the current page, which therefore stays
        // the same.
        emit window->anchorClicked(QUrl(QStringLiteral("#failed")));
        QCOMPARE(window->source().fragment(), QStringLiteral("failed"));
        QCOMPARE(window->documentTitle(), QStringLiteral("Frequently Asked Questions"));

        emit window->anchorClicked(QUrl(QStringLiteral("Options.htm")));
        QCOMPARE(window->documentTitle(), QStringLiteral("Options"));
        QVERIFY(catcher.urls.isEmpty());

        // Followed links enter the browser's history, so going back leads to the questions again.
        window->backward();
        QCOMPARE(window->documentTitle(), QStringLiteral("Frequently Asked Questions"));
    }

    void onlyWebAndMailLinksLeaveTheHelp_data() {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web") << QUrl(QStringLiteral("https://www.example.org/Tonewright/")) << true;
        QTest::newRow("mail") << QUrl(QStringLiteral("mailto:support@example.org")) << true;
        // A local file is neither handed to the desktop nor shown in the help window.
        QTest::newRow("local file") << QUrl(QStringLiteral("file:///bin/sh")) << false;
    }
    void onlyWebAndMailLinksLeaveTheHelp() {
        QFETCH(QUrl, link);
        QFETCH(bool, opened);
        QTextBrowser *window = showTopic(QStringLiteral("Options.htm"));
        emit window->anchorClicked(link);
        QCOMPARE(catcher.urls, opened ? QList<QUrl>{link} : QList<QUrl>{});
        // The page stays as it was, whether or not the link was opened.
        QCOMPARE(window->documentTitle(), QStringLiteral("Options"));
    }

    void missingPagesAreNamed_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("topic missing") << topicAddress(QStringLiteral("Nothing.htm"))
                                       << QStringLiteral("The help file has no page \"Nothing.htm\".");
        // A folder inside the help file counts as a missing page, and its name is shown with the
        // slash.
        QTest::newRow("folder of the file") << topicAddress(QStringLiteral("images/"))
                                            << QStringLiteral("The help file has no page \"images/\".");
        QTest::newRow("help file missing")
            << QStringLiteral("/nonexistent/tonewright.chm::/Options.htm")
            << QStringLiteral("The help file \"/nonexistent/tonewright.chm\" cannot be opened.");
        QTest::newRow("not a help file")
            << QStringLiteral(TW_BIN_DIR "/complete.wav::/Options.htm")
            << QStringLiteral("The help file \"" TW_BIN_DIR "/complete.wav\" cannot be opened.");
    }
    void missingPagesAreNamed() {
        QFETCH(QString, address);
        QFETCH(QString, text);
        // A bad address does not throw: the call still returns a window, whose text names what is
        // missing.
        auto *window = qobject_cast<QTextBrowser *>(HtmlHelp(nullptr, address, 1, 0));
        QVERIFY(window != nullptr);
        QCOMPARE(window->toPlainText().trimmed(), text);
    }

    void helpWindowBelongsToItsOwner() {
        // On the heap, because the test deletes it halfway through.
        auto *owner = new QWidget;
        owner->show();
        // The guarded pointer turns null when the window is destroyed, which is how both parts of
        // this test see the deletion.
        QPointer<QTextBrowser> window = showTopic(QStringLiteral("Options.htm"), owner);
        QCOMPARE(window->parentWidget(), owner);
        QVERIFY(window->isWindow());
        delete owner;
        QVERIFY(window.isNull());

        // A request from another window replaces the help window with one of its own.
        QWidget first;
        QWidget second;
        window = showTopic(QStringLiteral("Options.htm"), &first);
        QTextBrowser *secondWindow = showTopic(QStringLiteral("Options.htm"), &second);
        QCOMPARE(secondWindow->parentWidget(), &second);
        // The first window is already gone when the second call returns, though its owner is still
        // alive.
        QVERIFY(window.isNull());
    }

    void showHelpTopicOpensTheProgramsHelpFile() {
        ShowHelpTopic(QStringLiteral("Options.htm"));
        const QList<QTextBrowser *> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->documentTitle(), QStringLiteral("Options"));
    }

    void otherCommandsShowNothing() {
        // A command the viewer does not show pages for returns null instead of failing, even with
        // a valid address.
        QCOMPARE(HtmlHelp(nullptr, topicAddress(QStringLiteral("Options.htm")), 28, 0), nullptr);
        QVERIFY(helpWindows().isEmpty());
    }

private:
    // Registered as URL handler for the whole run, so it has to live as long as the test object.
    UrlCatcher catcher;
    // The program folder, holding a copy of the help file.
    TestProgramFolder folder_;
};

// Creates the QApplication that widgets need, then runs the private slots in order.
QTEST_MAIN(TestHelpBinding)
#include "tst_helpbinding.moc"
