/*
 * Checks the file locations that AppPaths works out from a program path, the XDG folder rule of
 * the installed layout, and the text of the error report. The table-driven tests come in pairs: Qt
 * Test runs a slot once for each row its _data slot adds, and the slot fetches the columns by
 * name, so both halves must agree on them. The tests of derived names, installed names and the XDG
 * rule compare made-up paths as text, while the layout test builds a real tree in a temporary
 * folder, because the layout depends on what lies beside the program.
 */
#include "app/AppPaths.h"
#include "app/ErrorReport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// File names derived from the program's path, and the error report text.
class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    // The settings file takes the lower-cased name, while the list and help files keep the case:
    // Tone.Wright gives tone.ini but Tone.lst and Tone.chm. The decoder has a fixed name, whatever
    // the program is called.
    void derivedNames_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("decoder");
        QTest::newRow("plain") << u"/opt/tw/tonewright"_s << u"/opt/tw/tonewright.ini"_s
                               << u"/opt/tw/tonewright.lst"_s << u"/opt/tw/tonewright.chm"_s
                               << u"/opt/tw/utils"_s;
        // Only the file name is lower-cased: the folders must keep naming folders that exist.
        QTest::newRow("upper case") << u"/Opt/My Tools/Tone.Wright"_s << u"/Opt/My Tools/tone.ini"_s
                                    << u"/Opt/My Tools/Tone.lst"_s << u"/Opt/My Tools/Tone.chm"_s
                                    << u"/Opt/My Tools/utils"_s;
        // Letters beyond A-Z keep their case.
        QTest::newRow("non-ascii") << u"/x/ÉCOUTE.exe"_s << u"/x/Écoute.ini"_s << u"/x/ÉCOUTE.lst"_s
                                   << u"/x/ÉCOUTE.chm"_s << u"/x/utils"_s;
        // The extension is cut from the file name alone. Cutting at the last dot of the whole path
        // would turn /a.b/prog into /a.ini.
        QTest::newRow("dot in folder") << u"/a.b/prog"_s << u"/a.b/prog.ini"_s << u"/a.b/prog.lst"_s
                                       << u"/a.b/prog.chm"_s << u"/a.b/utils"_s;
    }

    void derivedNames() {
        QFETCH(QString, program);
        const AppPaths paths(program);
        QTEST(paths.settingsFile(), "settings");
        QTEST(paths.listFile(), "list");
        QTEST(paths.helpFile(), "help");
        QTEST(paths.decoderFile(), "decoder");
        // The log and the sound have fixed names that do not follow the program's, so they need no
        // column in the table.
        QCOMPARE(paths.logFile(), paths.programDir() + u"Tonewright.log"_s);
        QCOMPARE(paths.soundFile(), paths.programDir() + u"complete.wav"_s);
        // The two compares above append the name straight to programDir(), which works because the
        // folder ends with a separator.
        QVERIFY(paths.programDir().endsWith(u'/'));
        QVERIFY(!paths.installed());
    }

    void installedNames() {
        // The four folders hold, in this order, the decoder, the help file and sound, the
        // settings, and the list and log. Each ends with a separator, since the names are appended
        // as they are. The program's own folder, /usr/bin, receives none of these files.
        const AppPaths paths(u"/usr/bin/tonewright"_s,
                             {u"/usr/libexec/tonewright/"_s, u"/usr/share/tonewright/"_s,
                              u"/home/u/.config/tonewright/"_s, u"/home/u/.local/state/tonewright/"_s});
        QVERIFY(paths.installed());
        QCOMPARE(paths.settingsFile(), u"/home/u/.config/tonewright/tonewright.ini"_s);
        QCOMPARE(paths.listFile(), u"/home/u/.local/state/tonewright/tonewright.lst"_s);
        QCOMPARE(paths.logFile(), u"/home/u/.local/state/tonewright/Tonewright.log"_s);
        QCOMPARE(paths.decoderFile(), u"/usr/libexec/tonewright/utils"_s);
        QCOMPARE(paths.helpFile(), u"/usr/share/tonewright/tonewright.chm"_s);
        QCOMPARE(paths.soundFile(), u"/usr/share/tonewright/complete.wav"_s);
    }

    void xdgFolder_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("folder");
        QTest::newRow("unset") << QString() << u"/home/u"_s << u"/home/u/.config/tonewright/"_s;
        QTest::newRow("absolute") << u"/xdg/conf"_s << u"/home/u"_s << u"/xdg/conf/tonewright/"_s;
        // The separator the variable already ends with must not be doubled in the result.
        QTest::newRow("closing separator") << u"/xdg/conf/"_s << u"/home/u"_s << u"/xdg/conf/tonewright/"_s;
        // A relative value is invalid and must not put the files under the current folder.
        QTest::newRow("relative") << u"conf"_s << u"/home/u"_s << u"/home/u/.config/tonewright/"_s;
        // With "/" as the home folder, simply joining the parts with a separator would give
        // //.config/tonewright/.
        QTest::newRow("home is root") << QString() << u"/"_s << u"/.config/tonewright/"_s;
    }

    void xdgFolder() {
        QFETCH(QString, variable);
        QFETCH(QString, home);
        QTEST(XdgProgramFolder(variable, home, u".config"_s), "folder");
    }

    // Which program folders count as installed: only PREFIX/bin with PREFIX/share/tonewright beside it.
    void layoutFromProgramFolder_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << u"usr/bin/tonewright"_s
                                   << QStringList{u"usr/bin"_s, u"usr/share/tonewright"_s} << QString()
                                   << true;
        // A bin folder without share/tonewright beside it is not enough.
        QTest::newRow("build folder")
            << u"build/bin/tonewright"_s << QStringList{u"build/bin"_s} << QString() << false;
        // Here share/tonewright does exist beside the program's folder, but that folder is not
        // called bin.
        QTest::newRow("portable folder")
            << u"tonewright-2.7/tonewright"_s << QStringList{u"tonewright-2.7"_s, u"share/tonewright"_s}
            << QString() << false;
        QTest::newRow("data is a file")
            << u"usr/bin/tonewright"_s << QStringList{u"usr/bin"_s, u"usr/share"_s}
            << u"usr/share/tonewright"_s << false;
        // The folder's whole name has to be bin; a check that the path merely ends in "bin" would
        // accept mybin.
        QTest::newRow("bin in a longer name")
            << u"usr/mybin/tonewright"_s << QStringList{u"usr/mybin"_s, u"usr/share/tonewright"_s}
            << QString() << false;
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
        // Opening for writing creates the empty file. Its parent folder must be among the row's
        // folders, as open() makes none.
        if (!file.isEmpty()) {
            QFile plain(root.filePath(file));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // Both variables are set before the paths are built, so that the installed layout falls
        // inside the temporary tree and createUserFolders() makes nothing in the real home folder.
        qputenv("XDG_CONFIG_HOME", root.filePath(u"config"_s).toUtf8());
        qputenv("XDG_STATE_HOME", root.filePath(u"state"_s).toUtf8());
        const AppPaths paths = AppPaths::forProgram(root.filePath(program));
        QCOMPARE(paths.installed(), installed);
        if (installed) {
            QCOMPARE(paths.settingsFile(), root.filePath(u"config/tonewright/tonewright.ini"_s));
            QCOMPARE(paths.listFile(), root.filePath(u"state/tonewright/tonewright.lst"_s));
            QCOMPARE(paths.decoderFile(), root.filePath(u"usr/libexec/tonewright/utils"_s));
            QCOMPARE(paths.soundFile(), root.filePath(u"usr/share/tonewright/complete.wav"_s));
            // Working out the paths creates nothing; the two folders appear with
            // createUserFolders().
            QVERIFY(!QFileInfo::exists(root.filePath(u"config/tonewright"_s)));
            paths.createUserFolders();
            QVERIFY(QFileInfo(root.filePath(u"config/tonewright"_s)).isDir());
            QVERIFY(QFileInfo(root.filePath(u"state/tonewright"_s)).isDir());
        } else {
            // section() drops the last part of the path: ROOT/build/bin/tonewright leaves
            // ROOT/build/bin, so the settings file is expected beside the program.
            QCOMPARE(paths.settingsFile(),
                     root.filePath(program).section(u'/', 0, -2) + u"/tonewright.ini"_s);
            paths.createUserFolders();
            // Outside the installed layout the call must leave the XDG folders alone, although the
            // variables are set.
            QVERIFY(!QFileInfo::exists(root.filePath(u"config"_s)));
        }
    }

    // The second line names the support address the build sets, else the help's topic on support.
    void errorReportHasSixLines_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("second");
        QTest::newRow("address set") << u"mailto:help@tonewright.test"_s
                                     << u"Please tell me the Error to mailto:help@tonewright.test:"_s;
        QTest::newRow("none")
            << QString() << u"\"Technical Support\" in the Help menu says what to do about this error:"_s;
    }

    void errorReportHasSixLines() {
        QFETCH(QString, address);
        const QStringList lines = ErrorReportText(u"Disk is full"_s, address).split(u"\r\n"_s);
        // Six parts mean five line breaks and none after "Thank you.", since a closing one would
        // add an empty seventh part.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], u"We are sorry that a problem has encounted:"_s);
        QTEST(lines[1], "second");
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], u"Disk is full"_s);
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], u"Thank you."_s);
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
