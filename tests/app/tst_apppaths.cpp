#include "app/AppPaths.h"
#include "app/ErrorReport.h"

#include <QDir>
#include <QTemporaryDir>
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
        QVERIFY(!paths.installed());
    }

    void installedNames() {
        const AppPaths paths("/usr/bin/tonewright",
                             {"/usr/libexec/tonewright/", "/usr/share/tonewright/",
                              "/home/u/.config/tonewright/", "/home/u/.local/state/tonewright/"});
        QVERIFY(paths.installed());
        QCOMPARE(paths.settingsFile(), "/home/u/.config/tonewright/tonewright.ini");
        QCOMPARE(paths.listFile(), "/home/u/.local/state/tonewright/tonewright.lst");
        QCOMPARE(paths.logFile(), "/home/u/.local/state/tonewright/Tonewright.log");
        QCOMPARE(paths.decoderFile(), "/usr/libexec/tonewright/utils");
        QCOMPARE(paths.helpFile(), "/usr/share/tonewright/tonewright.chm");
        QCOMPARE(paths.soundFile(), "/usr/share/tonewright/complete.wav");
    }

    void xdgFolder_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("folder");
        QTest::newRow("unset") << QString() << "/home/u"
                               << "/home/u/.config/tonewright/";
        QTest::newRow("absolute") << "/xdg/conf"
                                  << "/home/u"
                                  << "/xdg/conf/tonewright/";
        QTest::newRow("closing separator") << "/xdg/conf/"
                                           << "/home/u"
                                           << "/xdg/conf/tonewright/";
        // A relative value is invalid and must not put the files under the current folder.
        QTest::newRow("relative") << "conf"
                                  << "/home/u"
                                  << "/home/u/.config/tonewright/";
        QTest::newRow("home is root") << QString() << "/"
                                      << "/.config/tonewright/";
    }

    void xdgFolder() {
        QFETCH(QString, variable);
        QFETCH(QString, home);
        QTEST(XdgProgramFolder(variable, home, ".config"), "folder");
    }

    // Which program folders count as installed: only PREFIX/bin with PREFIX/share/tonewright beside it.
    void layoutFromProgramFolder_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << "usr/bin/tonewright" << QStringList{"usr/bin", "usr/share/tonewright"}
                                   << QString() << true;
        QTest::newRow("build folder")
            << "build/bin/tonewright" << QStringList{"build/bin"} << QString() << false;
        QTest::newRow("portable folder")
            << "tonewright-2.7/tonewright" << QStringList{"tonewright-2.7", "share/tonewright"} << QString()
            << false;
        QTest::newRow("data is a file")
            << "usr/bin/tonewright" << QStringList{"usr/bin", "usr/share"} << "usr/share/tonewright" << false;
        QTest::newRow("bin in a longer name")
            << "usr/mybin/tonewright" << QStringList{"usr/mybin", "usr/share/tonewright"} << QString()
            << false;
    }

    void layoutFromProgramFolder() {
        QFETCH(QString, program);
        QFETCH(QStringList, folders);
        QFETCH(QString, file);
        QFETCH(bool, installed);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &folder : folders) {
            QVERIFY(QDir(root.path()).mkpath(folder));
        }
        if (!file.isEmpty()) {
            QFile plain(root.filePath(file));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        qputenv("XDG_STATE_HOME", root.filePath("state").toUtf8());
        const AppPaths paths = AppPaths::forProgram(root.filePath(program));
        QCOMPARE(paths.installed(), installed);
        if (installed) {
            QCOMPARE(paths.settingsFile(), root.filePath("config/tonewright/tonewright.ini"));
            QCOMPARE(paths.listFile(), root.filePath("state/tonewright/tonewright.lst"));
            QCOMPARE(paths.decoderFile(), root.filePath("usr/libexec/tonewright/utils"));
            QCOMPARE(paths.soundFile(), root.filePath("usr/share/tonewright/complete.wav"));
            QVERIFY(!QFileInfo::exists(root.filePath("config/tonewright")));
            paths.createUserFolders();
            QVERIFY(QFileInfo(root.filePath("config/tonewright")).isDir());
            QVERIFY(QFileInfo(root.filePath("state/tonewright")).isDir());
        } else {
            QCOMPARE(paths.settingsFile(), root.filePath(program).section('/', 0, -2) + "/tonewright.ini");
            paths.createUserFolders();
            QVERIFY(!QFileInfo::exists(root.filePath("config")));
        }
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
