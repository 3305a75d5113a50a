#include "app/AppPaths.h"
#include "app/ErrorReport.h"

#include <QTest>

// File names derived from the program's path, and the error report text.
class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void derivedNames_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("decoder");
        QTest::newRow("plain") << "/opt/tw/tonewright"
                               << "/opt/tw/tonewright.ini"
                               << "/opt/tw/tonewright.lst"
                               << "/opt/tw/tonewright.chm"
                               << "/opt/tw/utils";
        // Only the file name is lower-cased: the folders must keep naming folders that exist.
        QTest::newRow("upper case") << "/Opt/My Tools/Tone.Wright"
                                    << "/Opt/My Tools/tone.ini"
                                    << "/Opt/My Tools/Tone.lst"
                                    << "/Opt/My Tools/Tone.chm"
                                    << "/Opt/My Tools/utils";
        // Letters beyond A-Z keep their case.
        QTest::newRow("non-ascii") << "/x/ÉCOUTE.exe"
                                   << "/x/Écoute.ini"
                                   << "/x/ÉCOUTE.lst"
                                   << "/x/ÉCOUTE.chm"
                                   << "/x/utils";
        QTest::newRow("dot in folder") << "/a.b/prog"
                                       << "/a.b/prog.ini"
                                       << "/a.b/prog.lst"
                                       << "/a.b/prog.chm"
                                       << "/a.b/utils";
    }

    void derivedNames() {
        QFETCH(QString, program);
        const AppPaths paths(program);
        QTEST(paths.settingsFile(), "settings");
        QTEST(paths.listFile(), "list");
        QTEST(paths.helpFile(), "help");
        QTEST(paths.decoderFile(), "decoder");
        QCOMPARE(paths.logFile(), paths.programDir() + "Tonewright.log");
        QCOMPARE(paths.soundFile(), paths.programDir() + "complete.wav");
        QVERIFY(paths.programDir().endsWith('/'));
    }

    void errorReportHasSixLines() {
        const QStringList lines = ErrorReportText("Disk is full").split("\r\n");
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], "We are sorry that a problem has encounted:");
        QVERIFY(lines[1].startsWith("Please tell me the Error to "));
        QVERIFY(lines[1].endsWith(':'));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], "Disk is full");
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], "Thank you.");
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
