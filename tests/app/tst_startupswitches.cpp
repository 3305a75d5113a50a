#include "app/StartupSwitches.h"

#include <QTest>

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
        QTest::newRow("-C") << QStringList{"-C"} << true << true << QStringList();
        QTest::newRow("-c") << QStringList{"-c"} << true << false << QStringList();
        QTest::newRow("-C with files") << QStringList{"-C", "/m/a.mp3", "b.mp3"} << true << true
                                       << QStringList{"/m/a.mp3", "/work dir/b.mp3"};
        QTest::newRow("switch after a file")
            << QStringList{"/m/a.mp3", "-c"} << true << false << QStringList{"/m/a.mp3"};
        QTest::newRow("-c and -C") << QStringList{"-c", "-C"} << true << true << QStringList();
        QTest::newRow("-- makes a switch a name")
            << QStringList{"--", "-C", "--"} << false << false << QStringList{"/work dir/-C", "/work dir/--"};
        QTest::newRow("relative folder and playlist")
            << QStringList{"music", "../lists/x.m3u"} << false << false
            << QStringList{"/work dir/music", "/work dir/../lists/x.m3u"};
        QTest::newRow("empty argument skipped") << QStringList{""} << false << false << QStringList();
        QTest::newRow("hostile name kept as it is") << QStringList{"/m/$(rm -rf ~) 'x'\n\".mp3"} << false
                                                    << false << QStringList{"/m/$(rm -rf ~) 'x'\n\".mp3"};
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromClipboard);
        QFETCH(bool, decode);
        QFETCH(QStringList, paths);
        const TStartupSwitches switches = ParseStartupSwitches(arguments, QStringLiteral("/work dir"));
        QCOMPARE(switches.ListFromClipboard, fromClipboard);
        QCOMPARE(switches.DecodeAtOnce, decode);
        QCOMPARE(switches.Paths, paths);
    }
};

QTEST_GUILESS_MAIN(TestStartupSwitches)
#include "tst_startupswitches.moc"
