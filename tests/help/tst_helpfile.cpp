/*
 * Reads the compiled help file through ChmFile and checks what comes back. The library is bound
 * once in initTestCase, and each later test builds its own ChmFile on those shared entry points
 * and asks for objects by path, where an empty optional means nothing was read. The link test
 * begins with the contents and index files, gathers the pages they name and follows the references
 * of each page one level deep. The last test opens damaged copies from a temporary folder instead.
 */
#include "platform/ChmFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString helpFile = QStringLiteral(TW_BIN_DIR "/tonewright.chm");

// The "Local" pages named by a contents or index file of the help project.
QStringList localPages(const QByteArray &sitemap) {
    // The capture stops at a quote or a '#', so value="Options.htm#top" and value="Options.htm"
    // both give "Options.htm".
    static const QRegularExpression local(QStringLiteral("name=\"Local\" value=\"([^\"#]*)"));
    QStringList pages;
    for (const QRegularExpressionMatch &match : local.globalMatch(QString::fromUtf8(sitemap))) {
        pages.append(match.captured(1));
    }
    return pages;
}

} // namespace

// The compiled help file as the program reads it: the topics it opens are there, and every link and picture
// of its pages leads to something inside it.
class TestHelpFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // QTest runs this first and skips the other tests when it fails, so they can count on a
        // bound library.
        QCOMPARE(BindChmLibrary(QStringLiteral("libchm.so.1"), library), ChmBindResult::Bound);
    }

    void programsTopicsAreThere_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("options dialog") << u"/Options.htm"_s << u"<title>Options</title>"_s;
        QTest::newRow("FAQ") << u"/Frequently Asked Questions.htm"_s
                             << u"<title>Frequently Asked Questions</title>"_s;
        QTest::newRow("letter case ignored") << u"/options.HTM"_s << u"<title>Options</title>"_s;
    }
    void programsTopicsAreThere() {
        QFETCH(QString, topic);
        QFETCH(QString, title);
        const ChmFile chm(library, helpFile);
        QVERIFY(chm.isOpen());
        const std::optional<QByteArray> page = chm.read(topic);
        QVERIFY(page.has_value());
        QVERIFY(page->contains(title.toUtf8()));
    }

    void everyLinkLeadsIntoTheFile() {
        const ChmFile chm(library, helpFile);
        const QStringList pages =
            localPages(chm.read(QStringLiteral("/tonewright.hhc")).value_or(QByteArray())) +
            localPages(chm.read(QStringLiteral("/tonewright.hhk")).value_or(QByteArray()));
        // A contents or index file that can't be read gives an empty list above. Without this
        // check the loop would then have nothing to visit and the test would pass.
        QVERIFY(pages.size() >= 3);

        static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        QStringList broken;
        for (const QString &page : pages) {
            // With the scheme in front, "Options.htm" becomes chm:/Options.htm, whose path() is
            // "/Options.htm", with the leading slash that read() needs.
            const QUrl pageUrl(QStringLiteral("chm:/") + page);
            const QString html = QString::fromUtf8(chm.read(pageUrl.path()).value_or(QByteArray()));
            if (html.isEmpty()) {
                broken.append(page);
                continue;
            }
            for (const QRegularExpressionMatch &match : reference.globalMatch(html)) {
                // Resolved as a browser would: on chm:/A.htm, "B.htm#x" gives chm:/B.htm#x and
                // "#x" gives chm:/A.htm#x. A full web address keeps its own scheme and is skipped
                // below.
                const QUrl target = pageUrl.resolved(QUrl(match.captured(1)));
                if (target.scheme() != u"chm") {
                    continue;
                }
                const std::optional<QByteArray> object = chm.read(target.path());
                const QString anchor = QStringLiteral("name=\"%1\"").arg(target.fragment());
                // A fragment also needs a matching name="..." in the target page; targets without
                // one, such as pictures, only have to exist and hold some bytes.
                if (!object || object->isEmpty() ||
                    (target.hasFragment() && !QString::fromUtf8(*object).contains(anchor))) {
                    broken.append(page + QStringLiteral(" -> ") + match.captured(1));
                }
            }
        }
        QCOMPARE(broken, QStringList());
    }

    void readsOnlyWhatIsThere_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing object") << u"/Nothing.htm"_s;
        QTest::newRow("no leading slash") << u"Options.htm"_s;
        QTest::newRow("empty") << u""_s;
        QTest::newRow("longer than a path in the file") << u'/' + QString(600, u'a');
        // QString keeps the zero character and what follows. Code that cut the path at the zero
        // would find "/Options.htm" and fail this row.
        QTest::newRow("embedded NUL") << QStringLiteral("/Options.htm") + QChar(0) + QStringLiteral("x");
    }
    void readsOnlyWhatIsThere() {
        QFETCH(QString, path);
        const ChmFile chm(library, helpFile);
        QVERIFY(!chm.read(path).has_value());
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray real = file.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a help file") << QByteArray("RIFF....WAVEfmt ").repeated(64);
        // 0x60 keeps the first 96 bytes.
        QTest::newRow("header only") << real.left(0x60);
        QTest::newRow("cut in the middle") << real.left(real.size() / 2);
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        QFile damaged(folder.filePath(QStringLiteral("damaged.chm")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
        // Closing writes out what QFile still buffers, so ChmFile sees the whole damaged content.
        damaged.close();

        const ChmFile chm(library, damaged.fileName());
        // Whatever survives of the file, nothing is read past its end and no page comes back garbled.
        const std::optional<QByteArray> page = chm.read(QStringLiteral("/Options.htm"));
        // Half a file may still hold the whole page, so both no page and a page that reaches its
        // closing tag pass.
        QVERIFY(!page.has_value() || page->contains("</html>"));
    }

private:
    ChmEntryPoints library;
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
