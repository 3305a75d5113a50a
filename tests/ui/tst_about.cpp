/*
 * Checks the About box by building a fresh one in nearly every test, finding its labels by object
 * name and sending them mouse and key events. Link clicks do not reach a browser: a handler for
 * https addresses, installed before the first test and removed after the last, puts each address
 * into a list that the click test then reads. Where a state depends on the box being on screen,
 * the test shows the box first and then looks at texts, fonts or visibility.
 */
#include "ui/TfrmAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;

// A build that names its home page.
const TMakerAddresses site{u"https://www.tonewright.test/"_s, u"https://www.tonewright.test/support"_s};

// Records the addresses handed to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Lives as long as the test object, so a test that counts addresses has to clear it first.
    QList<QUrl> urls;
public slots:
    // Called by name through the meta-object system, so it must stay a slot that takes one QUrl,
    // and a new name must also go into initTestCase().
    void open(const QUrl &url) { urls.append(url); }
};

// The About box: its place, its version text, the link's hover style and what closes it.
class TestAbout : public QObject {
    Q_OBJECT

private:
    // Gives null when no label has that object name; the callers use the result unchecked, so a
    // label renamed in the form crashes the test instead of failing it.
    static QLabel *label(const TfrmAbout &about, const char *name) {
        return about.findChild<QLabel *>(QString::fromLatin1(name));
    }
    // Sends the move straight to the widget with no button held, so the result does not depend on
    // where the real pointer is.
    static void moveOver(QWidget *widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void showsCentredWithItsVersion() {
        QWidget main;
        main.setGeometry(196, 109, 452, 261);
        main.show();
        // The frame's size is known only once the window system has shown the window, and the
        // expected place is computed from that frame.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TfrmAbout about(&main, site);
        // The main window only serves to place the box and does not become its owner, so the box
        // on the stack is destroyed once.
        QVERIFY(about.parent() == nullptr);
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        // No frame shows it, but the desktop's window list does.
        QCOMPARE(about.windowTitle(), u"About Tonewright"_s);
        QCOMPARE(about.size(), QSize(400, 234));
        // Centred over the main window's frame; the About box has none.
        const QRect frame = main.frameGeometry();
        // With a frame of no thickness this gives left 196 + (452 - 400) / 2 = 222 and top 109 +
        // (261 - 234) / 2 = 122, the odd half pixel being dropped.
        QCOMPARE(about.frameGeometry(), QRect(frame.left() + (frame.width() - 400) / 2,
                                              frame.top() + (frame.height() - 234) / 2, 400, 234));
        QVERIFY(!label(about, "Image1")->pixmap().isNull());
        QCOMPARE(label(about, "Image1")->pixmap().size(), QSize(400, 233));

        // The version text is filled in when the box is shown, so before show() the label must
        // still hold something else.
        QVERIFY(label(about, "LabelVersion")->text() != QStringLiteral("Version 2.7"));
        about.show();
        QCOMPARE(label(about, "LabelVersion")->text(), QStringLiteral("Version 2.7"));
        QCOMPARE(label(about, "LabelLink")->text(), u"https://www.tonewright.test/"_s);
    }

    // A build without a home page shows no address at all.
    void noHomePageNoLink() {
        TfrmAbout about(nullptr, TMakerAddresses{});
        about.show();
        QVERIFY(!label(about, "LabelLink")->isVisible());
        // A child of a hidden window is not visible either; this line proves that the link is
        // missing by itself and not because the box is not shown.
        QVERIFY(label(about, "LabelNotice1")->isVisible());
    }

    void linkHoverStyle() {
        TfrmAbout about(nullptr, site);
        about.show();
        QLabel *link = label(about, "LabelLink");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        moveOver(link);
        QVERIFY(link->font().bold());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        // Moving over a notice line changes nothing; only the picture takes the highlight away.
        moveOver(label(about, "LabelNotice1"));
        QVERIFY(link->font().bold());
        moveOver(label(about, "Image1"));
        QVERIFY(!link->font().bold());
        QVERIFY(!link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    void closingRules_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("closes");
        QTest::newRow("picture") << u"Image1"_s << true;
        QTest::newRow("version label") << u"LabelVersion"_s << false;
        QTest::newRow("notice line") << u"LabelNotice1"_s << false;
        QTest::newRow("second notice line") << u"LabelNotice2"_s << false;
        QTest::newRow("link") << u"LabelLink"_s << false;
    }
    void closingRules() {
        QFETCH(QString, clicked);
        QFETCH(bool, closes);
        TfrmAbout about(nullptr);
        about.show();
        QTest::mouseClick(label(about, clicked.toLatin1().constData()), Qt::LeftButton, {}, QPoint(2, 2));
        // Closing hides the box, so its visibility tells whether the click closed it.
        QCOMPARE(about.isVisible(), !closes);
    }

    void escapeCloses() {
        TfrmAbout about(nullptr);
        about.show();
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }

    void linkOpensTheHomePage() {
        catcher.urls.clear();
        TfrmAbout about(nullptr, site);
        about.show();
        QTest::mouseClick(label(about, "LabelLink"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"https://www.tonewright.test/"_s)});
        // A right click is not a click on the link.
        QTest::mouseClick(label(about, "LabelLink"), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(catcher.urls.size(), 1);
    }

private:
    UrlCatcher catcher;
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
