/*
 * Checks ParseStartupSwitches against a table of command lines. Qt Test runs parse() once for each
 * row that parse_data() adds, and a row carries the arguments and the three results expected from
 * them: whether the list comes from the clipboard, whether decoding starts at once, and the paths
 * in order.
 */
#include "app/StartupSwitches.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The command line: the clipboard switches and the paths to queue.
class TestStartupSwitches : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromClipboard");
        QTest::addColumn<bool>("decode");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("nothing") << QStringList() << false << false << QStringList();
        QTest::newRow("-C") << QStringList{u"-C"_s} << true << true << QStringList();
        QTest::newRow("-c") << QStringList{u"-c"_s} << true << false << QStringList();
        QTest::newRow("-C with files") << QStringList{u"-C"_s, u"/m/a.mp3"_s, u"b.mp3"_s} << true << true
                                       << QStringList{u"/m/a.mp3"_s, u"/work dir/b.mp3"_s};
        QTest::newRow("switch after a file")
            << QStringList{u"/m/a.mp3"_s, u"-c"_s} << true << false << QStringList{u"/m/a.mp3"_s};
        // -c alone leaves decoding off, and the -C after it still turns it on.
        QTest::newRow("-c and -C") << QStringList{u"-c"_s, u"-C"_s} << true << true << QStringList();
        // Only the first -- ends the switches; the -C and the second -- after it are names, joined
        // to the working folder like b.mp3 above.
        QTest::newRow("-- makes a switch a name") << QStringList{u"--"_s, u"-C"_s, u"--"_s} << false << false
                                                  << QStringList{u"/work dir/-C"_s, u"/work dir/--"_s};
        // The .. stays in the expected path: the folder is put in front without resolving the
        // result to /lists/x.m3u.
        QTest::newRow("relative folder and playlist")
            << QStringList{u"music"_s, u"../lists/x.m3u"_s} << false << false
            << QStringList{u"/work dir/music"_s, u"/work dir/../lists/x.m3u"_s};
        QTest::newRow("empty argument skipped") << QStringList{u""_s} << false << false << QStringList();
        QTest::newRow("hostile name kept as it is") << QStringList{u"/m/$(rm -rf ~) 'x'\n\".mp3"_s} << false
                                                    << false << QStringList{u"/m/$(rm -rf ~) 'x'\n\".mp3"_s};
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromClipboard);
        QFETCH(bool, decode);
        QFETCH(QStringList, paths);
        // The rows with relative names spell out this folder, so a change here needs the same
        // change there.
        const TStartupSwitches switches = ParseStartupSwitches(arguments, QStringLiteral("/work dir"));
        QCOMPARE(switches.ListFromClipboard, fromClipboard);
        QCOMPARE(switches.DecodeAtOnce, decode);
        QCOMPARE(switches.Paths, paths);
    }
};

QTEST_GUILESS_MAIN(TestStartupSwitches)
#include "tst_startupswitches.moc"
