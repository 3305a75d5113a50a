#include "instance/ClipboardFiles.h"
#include "instance/HandOverMessage.h"
#include "platform/AppError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The clipboard's text as a second start hands it over: the files it names, as full paths.
class TestClipboardFiles : public QObject {
    Q_OBJECT
private slots:
    void files_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("paths, one per line")
            << u"/m/a.mp3\n/m/b c.mp3\n"_s << QStringList{u"/m/a.mp3"_s, u"/m/b c.mp3"_s};
        QTest::newRow("CR LF and blank lines") << u"/m/a.mp3\r\n\r\n/m/b.mp3\r/m/c.mp3"_s
                                               << QStringList{u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s};
        QTest::newRow("file URLs as file managers copy them")
            << u"file:///m/a%20b.mp3\nfile://localhost/m/%24x%27.mp3"_s
            << QStringList{u"/m/a b.mp3"_s, u"/m/$x'.mp3"_s};
        // Any other line is a path, as the running program reads its own clipboard.
        QTest::newRow("file URL of another machine left out")
            << u"file://otherhost/m/a.mp3\nhttps://example.org/a.mp3\n/m/b.mp3"_s
            << QStringList{u"/work dir/https://example.org/a.mp3"_s, u"/m/b.mp3"_s};
        QTest::newRow("relative path from this start's folder")
            << u"a.mp3\n../b.mp3"_s << QStringList{u"/work dir/a.mp3"_s, u"/work dir/../b.mp3"_s};
        QTest::newRow("URL naming a line break left out")
            << u"file:///m/a%0Ab.mp3\nfile:///m/c%0Dd.mp3\n/m/e.mp3"_s << QStringList{u"/m/e.mp3"_s};
        QTest::newRow("hostile characters kept")
            << u"/m/$(rm -rf ~) \"q\" `x`.mp3"_s << QStringList{u"/m/$(rm -rf ~) \"q\" `x`.mp3"_s};
    }

    void files() {
        QFETCH(QString, text);
        QFETCH(QStringList, files);
        QCOMPARE(ClipboardFiles(text, u"/work dir"_s), files);
    }

    // A text no hand-over can carry is refused before it is split.
    void tooLongThrows() {
        const QString text(HandOverMessage::MaxPayload + 1, u'/');
        QVERIFY_THROWS_EXCEPTION(AppError, ClipboardFiles(text, u"/work dir"_s));
        QCOMPARE(ClipboardFiles(text.first(HandOverMessage::MaxPayload), u"/work dir"_s).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestClipboardFiles)
#include "tst_clipboardfiles.moc"
