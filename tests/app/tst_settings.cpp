/*
 * Checks how the settings and window placements are read from the settings file and written back.
 * Each test gets a new temporary program folder from init(), to which the program's paths point,
 * so that LoadSettings, SaveSettings and the placement functions work on a file the test can
 * prepare and compare byte by byte. The first tables spell out whole files and their results. The
 * table tests instead walk SettingsTable() and derive their values from each row, so a new key is
 * covered once it has a row there. Failure tests expect an AppError and an unharmed old file.
 */
#include "app/AppPaths.h"
#include "app/DecoderCount.h"
#include "app/Settings.h"
#include "app/SettingsTable.h"
#include "platform/AppError.h"
#include "platform/ProfileDocument.h"
#include "tests/TestProgramFolder.h"
#include "tests/platform/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The settings, compared as one.
// startup() gives the values the program starts with; a default-constructed one is all off.
struct SettingsFields {
    // The rows below fill these fields by position: three folders, then delete, exit, sound, on
    // top and open. Fields left out take the initialisers given here and not the program's
    // start-up values, so a new field belongs at the end with its default.
    QString outDir;
    QString tmpOutDir;
    QString lastOpenDir;
    bool deleteSource = false;
    bool exitWhenDone = false;
    bool playSound = false;
    bool stayOnTop = false;
    bool autoOpen = false;
    int32_t decoders = 1; // a settings file without the key means 1
    bool keepFolders = false;
    QString keepFoldersBelow = {};
    TWavFormat wavFormat = TWavFormat::Pcm16;
    bool copyTags = false;
    TIfWavExists ifWavExists = TIfWavExists::Ask;

    // Compares every field, so a new one takes part by itself; of(), settings() and toString()
    // have to be extended by hand.
    bool operator==(const SettingsFields &) const = default;

    static SettingsFields of(const TSettings &g) {
        // The order must match the declarations above. Two flags swapped here would still compile
        // and mix up the results.
        return {g.OutDir,           g.TmpOutDir, g.LastOpenDir, g.DeleteSource, g.ExitWhenDone,
                g.PlaySound,        g.StayOnTop, g.AutoOpen,    g.Decoders,     g.KeepFolders,
                g.KeepFoldersBelow, g.WavFormat, g.CopyTags,    g.IfWavExists};
    }
    // The values the program starts with, before it reads the settings file.
    static SettingsFields startup() { return of(TSettings()); }
    TSettings settings() const {
        // Starts from the program's own defaults, so a setting without a field in this struct
        // keeps its start-up value.
        TSettings g;
        g.OutDir = outDir;
        g.TmpOutDir = tmpOutDir;
        g.LastOpenDir = lastOpenDir;
        g.DeleteSource = deleteSource;
        g.ExitWhenDone = exitWhenDone;
        g.PlaySound = playSound;
        g.StayOnTop = stayOnTop;
        g.AutoOpen = autoOpen;
        g.Decoders = decoders;
        g.KeepFolders = keepFolders;
        g.KeepFoldersBelow = keepFoldersBelow;
        g.WavFormat = wavFormat;
        g.CopyTags = copyTags;
        g.IfWavExists = ifWavExists;
        return g;
    }
};

// QCOMPARE finds this overload through the type's namespace and prints its text when two values
// differ. Qt Test frees the result with delete[], hence qstrdup. The output folder is cut to 40
// characters because one row holds 2047.
char *toString(const SettingsFields &f) {
    return qstrdup(
        QStringLiteral("OutDir \"%1\", TmpOutDir \"%2\", LastOpenDir \"%3\", Delete %4, ExitWhenDone %5, "
                       "PlaySound %6, StayOnTop %7, AutoOpen %8, Decoders %9, KeepFolders %10 \"%11\", "
                       "WavFormat %12, CopyTags %13, IfWavExists %14")
            .arg(f.outDir.left(40), f.tmpOutDir, f.lastOpenDir)
            .arg(f.deleteSource)
            .arg(f.exitWhenDone)
            .arg(f.playSound)
            .arg(f.stayOnTop)
            .arg(f.autoOpen)
            .arg(f.decoders)
            .arg(f.keepFolders)
            .arg(f.keepFoldersBelow)
            .arg(int(f.wavFormat))
            .arg(f.copyTags)
            .arg(int(f.ifWavExists))
            .toUtf8()
            .constData());
}

// What a first start writes. The keys added later, such as Decoders and WavFormat, are absent
// because they stand at their defaults.
const QByteArray FirstStartContent = "[General]\r\nOutDir=\r\ntmpOutDir=\r\nExitWhenDone=0\r\nPlaySound=1\r\n"
                                     "Stayontop=0\r\nAutoOpen=0\r\nDelete=0\r\n[System]\r\nLastOpenDir=\r\n";

// Null stands for a file that does not exist, and saveSettings() and writePlacement() test for it
// with isNull(). QCOMPARE treats a null and an empty array as equal, so it cannot tell a file that
// is absent from an empty one.
const QByteArray NoFile;

// What a missing key reads as in the table tests: a text no key stores.
const QString Missing = u"\n(missing)"_s;

// The row's key with its value in its section, as a settings file holds it.
QByteArray keyLine(const TSettingRow &row, const QString &text) {
    // For LastOpenDir and the text /music this gives the line [System] and the line
    // LastOpenDir=/music, both ended by CR LF.
    return (u"["_s + row.Section + u"]\r\n"_s + row.Key + u"="_s + text + u"\r\n"_s).toUtf8();
}

// A row refers to its setting by a pointer to member held in a variant, and the alternative in use
// tells the type of the setting.
template <class Member> bool stores(const TSettingRow &row) {
    return std::holds_alternative<Member>(row.Member);
}

// Texts every row of the type reads back as written, the default's first.
QStringList storedTexts(const TSettingRow &row) {
    QStringList texts{row.StoredText(TSettings())};
    if (stores<bool TSettings::*>(row)) {
        texts << u"0"_s << u"1"_s;
    } else if (stores<int32_t TSettings::*>(row)) {
        // Both limits belong to the allowed range, so they must come back unchanged.
        texts << QString::number(row.Limits.Minimum) << QString::number(row.Limits.Maximum);
    } else if (stores<QString TSettings::*>(row)) {
        // A blank, an equals sign and a semicolon inside a text must neither end the value nor
        // start a comment.
        texts << u""_s << u"/music/a b=c; d/"_s;
    } else {
        // What remains are the settings with a fixed choice of words; each word is tried.
        texts << row.Words;
    }
    // The default is often among the texts added above, and a flag's default is always 0 or 1.
    // Without this step the test table would get the same row twice.
    texts.removeDuplicates();
    return texts;
}

// Values that are none of the row's, each with the stored text it reads as: the default's, or a limit.
// Every text is a value of a text row.
QList<std::pair<QString, QString>> badTexts(const TSettingRow &row) {
    // The stored form of the default, which is what a key reads as when its value cannot be used.
    const QString unread = row.StoredText(TSettings());
    if (stores<bool TSettings::*>(row)) {
        return {{u"yes"_s, unread}, {u""_s, unread}, {u"1x"_s, unread}};
    }
    if (stores<int32_t TSettings::*>(row)) {
        // A number outside the limits goes either to the nearest limit or back to the default, as
        // the row says. With limits 1 and 8 and the nearest-limit rule, 0 reads as 1 and 9 as 8.
        const bool nearest = row.Limits.OutOfRange == TOutOfRange::NearestLimit;
        QList<std::pair<QString, QString>> bad{{u"many"_s, unread}, {u""_s, unread}, {u"2.5"_s, unread}};
        // At the end of the 32-bit range there is no 32-bit number beyond the limit to try, so the
        // case is left out. The subtraction is done in 64 bits, and the addition for the maximum
        // below follows the same pattern.
        if (row.Limits.Minimum > INT32_MIN) {
            bad.append({QString::number(int64_t{row.Limits.Minimum} - 1),
                        nearest ? QString::number(row.Limits.Minimum) : unread});
        }
        if (row.Limits.Maximum < INT32_MAX) {
            bad.append({QString::number(int64_t{row.Limits.Maximum} + 1),
                        nearest ? QString::number(row.Limits.Maximum) : unread});
        }
        return bad;
    }
    if (stores<TChoiceMember>(row)) {
        // The first word with a letter added checks that a word must match in full and not just at
        // its start.
        return {{u"nonsense"_s, unread}, {u""_s, unread}, {row.Words.value(0) + u"x"_s, unread}};
    }
    // A text setting accepts any value, so it adds no bad ones.
    return {};
}

} // namespace

// Stands outside the unnamed namespace, because QCOMPARE looks for it in the namespace of
// TWindowPlacement. As above, the caller frees the text.
char *toString(const TWindowPlacement &p) {
    return qstrdup(QStringLiteral("x %1, y %2, width %3, height %4%5")
                       .arg(p.x)
                       .arg(p.y)
                       .arg(p.width)
                       .arg(p.height)
                       .arg(p.maximized ? QStringLiteral(", maximized") : QString())
                       .toUtf8()
                       .constData());
}

Q_DECLARE_METATYPE(SettingsFields)
Q_DECLARE_METATYPE(TWindowPlacement)

class TestSettings : public QObject {
    Q_OBJECT

    // A fresh program folder and the start-up values of the settings fields.
    std::optional<TestProgramFolder> folder_;

    // Asked anew at each call, because init() and firstStartInMissingFolder() move the program's
    // paths.
    QString settingsFile() const { return ProgramPaths().settingsFile(); }

    // A file that cannot be opened reads as NoFile, so a compare with some content fails when the
    // file was not written.
    QByteArray readFile(const QString &path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : NoFile;
    }

private slots:
    void init() {
        // Qt Test calls init() before each test and each table row. emplace() destroys the old
        // folder first, which gives back its paths, and then builds the new one; this also resets
        // the settings to their start-up values.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void loadSettings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SettingsFields>("expected");

        const SettingsFields defaults = SettingsFields::startup();
        // Each value differs from its start-up value, PlaySound by being 0, so a key that is not
        // read shows up.
        QTest::newRow("every key") << QByteArray(
                                          "[General]\r\nOutDir=/out/\r\nDelete=1\r\ntmpOutDir=/typed/\r\n"
                                          "ExitWhenDone=1\r\nPlaySound=0\r\nStayontop=1\r\nAutoOpen=1\r\n"
                                          "[System]\r\nLastOpenDir=/music\r\n")
                                   << SettingsFields{u"/out/"_s, u"/typed/"_s, u"/music"_s, true,
                                                     true,       false,        true,        true};
        // The lines here end in LF alone, which must read like CR LF.
        QTest::newRow("names in any letter case")
            << QByteArray("[GENERAL]\nOUTDIR=/out/\nTMPOUTDIR=/typed/\nstayontop=1\nDELETE=1\n[system]\n"
                          "lastopendir=/music\n")
            << SettingsFields{u"/out/"_s, u"/typed/"_s, u"/music"_s, true, false, true, true, false};
        // A flag is on for any number but 0, so 16 counts as on. AutoOpen, which starts off, shows
        // that the hexadecimal form is understood.
        QTest::newRow("0x10 is a number")
            << QByteArray("[General]\r\nPlaySound=0x10\r\nAutoOpen=0X1\r\n")
            << SettingsFields{u""_s, u""_s, u""_s, false, false, true, false, true};
        // PlaySound=no leaves the sound on: text that is no number does not mean off but keeps the
        // default, here 1.
        QTest::newRow("yes is no number")
            << QByteArray("[General]\r\nDelete=yes\r\nPlaySound=no\r\n") << defaults;
        QTest::newRow("empty values")
            << QByteArray("[General]\r\nOutDir=\r\nDelete=\r\nPlaySound=\r\n") << defaults;
        QTest::newRow("empty file") << QByteArray() << defaults;
        // Delete and LastOpenDir are known keys, but they count only in their own sections.
        QTest::newRow("keys of other sections")
            << QByteArray("[Form]\r\nDelete=1\r\nLastOpenDir=/x\r\n") << defaults;
        // The slash and 2046 of the 3000 letters make up the 2047 characters that are kept.
        QTest::newRow("long value cut to 2047 characters")
            << "[General]\r\nOutDir=/" + QByteArray(3000, 'a') + "\r\n"
            << SettingsFields{u"/"_s + QString(2046, u'a'), u""_s, u""_s, false, false, true, false, false};

        // The number of files decoded at once goes through its rule; see tst_decodercount for the whole
        // table.
        const auto decoders = [](int32_t count) {
            SettingsFields fields = SettingsFields::startup();
            fields.decoders = count;
            return fields;
        };
        QTest::newRow("Decoders") << QByteArray("[General]\r\nDecoders=3\r\n") << decoders(3);
        // The limit depends on the cores of the machine running the test, so the expected value is
        // computed.
        QTest::newRow("Decoders above the maximum")
            << QByteArray("[General]\r\nDecoders=100000\r\n") << decoders(MaxDecoders(MachineCores()));
        // 0 is raised to the lower limit of 1, which is also the default.
        QTest::newRow("Decoders 0") << QByteArray("[General]\r\nDecoders=0\r\n") << defaults;
        QTest::newRow("Decoders no number") << QByteArray("[General]\r\nDecoders=all\r\n") << defaults;
        QTest::newRow("Decoders in another section") << QByteArray("[System]\r\nDecoders=3\r\n") << defaults;

        SettingsFields library = SettingsFields::startup();
        library.keepFolders = true;
        library.keepFoldersBelow = u"/music/"_s;
        library.wavFormat = TWavFormat::Float;
        library.copyTags = true;
        library.ifWavExists = TIfWavExists::Skip;
        QTest::newRow("library options")
            << QByteArray("[General]\r\nKeepFolders=1\r\nKeepFoldersBelow=/music/\r\nWavFormat=float\r\n"
                          "CopyTags=1\r\nIfWavExists=skip\r\n")
            << library;
        SettingsFields pcm24 = SettingsFields::startup();
        pcm24.wavFormat = TWavFormat::Pcm24;
        pcm24.ifWavExists = TIfWavExists::Replace;
        QTest::newRow("24-bit, replace, in any letter case")
            << QByteArray("[General]\r\nwavformat=24\r\nIfWavExists=Replace\r\n") << pcm24;
        // 32 is not one of the words for WavFormat and does not select the float format, whose
        // word is "float".
        QTest::newRow("unknown values are the defaults")
            << QByteArray("[General]\r\nWavFormat=32\r\nIfWavExists=never\r\nKeepFolders=yes\r\n"
                          "CopyTags=\r\n")
            << defaults;
    }
    void loadSettings() {
        QFETCH(QByteArray, file);
        QFETCH(SettingsFields, expected);
        QVERIFY(folder_->writeSettings(file));
        LoadSettings(folder_->settings);
        QCOMPARE(SettingsFields::of(folder_->settings), expected);
        // Loading must not rewrite a file that exists, even when keys are absent or unreadable. An
        // empty file counts as existing, whereas firstStartCreatesFile() covers the case of no
        // file.
        QCOMPARE(readFile(settingsFile()), file);
    }

    void firstStartCreatesFile() {
        // With no settings file, loading writes one with the start-up values.
        LoadSettings(folder_->settings);
        QCOMPARE(readFile(settingsFile()), FirstStartContent);
        QCOMPARE(SettingsFields::of(folder_->settings), SettingsFields::startup());
    }

    void firstStartInMissingFolder() {
        // The folder "gone" is not created, so the first-start write has nowhere to go. The
        // settings file still takes its name from the program: gone/tonewright.ini.
        SetProgramPaths(folder_->filePath(QStringLiteral("gone/tonewright")));
        QString message;
        try {
            LoadSettings(folder_->settings);
        } catch (const AppError &error) {
            message = error.message();
        }
        // If nothing is thrown, the message stays empty and this compare fails.
        QCOMPARE(message,
                 u"Unable to write to "_s + folder_->filePath(QStringLiteral("gone/tonewright.ini")));
    }

    void saveSettings_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<SettingsFields>("fields");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("new file")
            << NoFile << SettingsFields{u"/out/"_s, u"/typed/"_s, u"/music"_s, true, true, false, true, true}
            << QByteArray(
                   "[General]\r\nOutDir=/out/\r\ntmpOutDir=/typed/\r\nExitWhenDone=1\r\nPlaySound=0\r\n"
                   "Stayontop=1\r\nAutoOpen=1\r\nDelete=1\r\n[System]\r\nLastOpenDir=/music\r\n");
        // Existing lines change in place and keep their spelling, as "delete" does. New keys go to
        // the end of their section, here before [Files], and a section the file lacks is added at
        // the end.
        QTest::newRow("other lines and spellings kept")
            << QByteArray("; "
                          "mine\r\n[Form]\r\nx=1\r\n[general]\r\ndelete=1\r\nOutDir=/old/\r\n[Files]\r\n1=/"
                          "a.mp3\r\n")
            << SettingsFields{u"/out/"_s, u""_s, u""_s, false, false, true, false, false}
            << QByteArray(
                   "; mine\r\n[Form]\r\nx=1\r\n[general]\r\ndelete=0\r\nOutDir=/out/\r\ntmpOutDir=\r\n"
                   "ExitWhenDone=0\r\nPlaySound=1\r\nStayontop=0\r\nAutoOpen=0\r\n[Files]\r\n1=/a.mp3\r\n"
                   "[System]\r\nLastOpenDir=\r\n");

        // Decoders is written when it is not 1, or when the file has the key, so that a return to 1 sticks;
        // a file that never had another number keeps its bytes.
        SettingsFields threeDecoders = SettingsFields::startup();
        threeDecoders.decoders = 3;
        // The expected file with Decoders as the last key of its section. An empty value gives the
        // key with nothing after the equals sign.
        const auto withDecoders = [](const QByteArray &value) -> QByteArray {
            return "[General]\r\nOutDir=\r\ntmpOutDir=\r\nExitWhenDone=0\r\nPlaySound=1\r\nStayontop=0\r\n"
                   "AutoOpen=0\r\nDelete=0\r\nDecoders=" +
                   value + "\r\n[System]\r\nLastOpenDir=\r\n";
        };
        QTest::newRow("1 decoder, no key") << NoFile << SettingsFields::startup() << FirstStartContent;
        QTest::newRow("1 decoder, file without the key kept")
            << FirstStartContent << SettingsFields::startup() << FirstStartContent;
        QTest::newRow("3 decoders, new file") << NoFile << threeDecoders << withDecoders("3");
        QTest::newRow("3 decoders, key added") << FirstStartContent << threeDecoders << withDecoders("3");
        // The key is already in the file, so the default has to be written over it; leaving it out
        // would bring back 3 at the next start.
        QTest::newRow("back to 1 decoder")
            << withDecoders("3") << SettingsFields::startup() << withDecoders("1");
        // A key without a value still counts as present.
        QTest::newRow("empty key set to 1")
            << withDecoders("") << SettingsFields::startup() << withDecoders("1");
        // The name keeps its spelling, but the line is written anew, so the blanks around the
        // equals sign go.
        QTest::newRow("key spelled otherwise")
            << QByteArray("[general]\r\ndecoders = 4\r\n") << SettingsFields::startup()
            << QByteArray("[general]\r\ndecoders=1\r\nOutDir=\r\ntmpOutDir=\r\nExitWhenDone=0\r\n"
                          "PlaySound=1\r\nStayontop=0\r\nAutoOpen=0\r\nDelete=0\r\n[System]\r\n"
                          "LastOpenDir=\r\n");
        // The library options follow the same rule as Decoders.
        SettingsFields library = SettingsFields::startup();
        library.keepFolders = true;
        library.keepFoldersBelow = u"/music/"_s;
        library.wavFormat = TWavFormat::Pcm24;
        library.copyTags = true;
        library.ifWavExists = TIfWavExists::Skip;
        // Unlike withDecoders, this expects whole lines, each with its own line end, since the
        // next section follows directly.
        const auto withLibrary = [](const QByteArray &values) -> QByteArray {
            return "[General]\r\nOutDir=\r\ntmpOutDir=\r\nExitWhenDone=0\r\nPlaySound=1\r\nStayontop=0\r\n"
                   "AutoOpen=0\r\nDelete=0\r\n" +
                   values + "[System]\r\nLastOpenDir=\r\n";
        };
        const QByteArray libraryKeys =
            "KeepFolders=1\r\nKeepFoldersBelow=/music/\r\nWavFormat=24\r\nCopyTags=1\r\n"
            "IfWavExists=skip\r\n";
        QTest::newRow("library options, keys added")
            << FirstStartContent << library << withLibrary(libraryKeys);
        QTest::newRow("library options back to their defaults")
            << withLibrary(libraryKeys) << SettingsFields::startup()
            << withLibrary("KeepFolders=0\r\nKeepFoldersBelow=\r\nWavFormat=16\r\nCopyTags=0\r\n"
                           "IfWavExists=ask\r\n");
        // The rule applies to each key by itself: one option off its default does not bring the
        // others into the file.
        SettingsFields floatOnly = SettingsFields::startup();
        floatOnly.wavFormat = TWavFormat::Float;
        QTest::newRow("only the option that differs")
            << FirstStartContent << floatOnly << withLibrary("WavFormat=float\r\n");
        // Decoders under [System] is left alone and does not make the writer add the key to
        // [General]. That section comes second because the file already began with [System].
        QTest::newRow("key of another section does not count")
            << QByteArray("[System]\r\nDecoders=3\r\n") << SettingsFields::startup()
            << QByteArray("[System]\r\nDecoders=3\r\nLastOpenDir=\r\n[General]\r\nOutDir=\r\n"
                          "tmpOutDir=\r\nExitWhenDone=0\r\nPlaySound=1\r\nStayontop=0\r\nAutoOpen=0\r\n"
                          "Delete=0\r\n");
    }
    void saveSettings() {
        QFETCH(QByteArray, before);
        QFETCH(SettingsFields, fields);
        QFETCH(QByteArray, after);
        // Null means that the save starts without a file, which differs from starting with an
        // empty one.
        if (!before.isNull()) {
            QVERIFY(folder_->writeSettings(before));
        }
        SaveSettings(fields.settings());
        QCOMPARE(readFile(settingsFile()), after);
    }

    // A settings file that cannot be written raises the error and keeps its old content whole.
    void failedSaveKeepsFile() {
        QVERIFY(folder_->writeSettings(FirstStartContent));
        folder_->settings.OutDir = QStringLiteral("/somewhere/else/");
        QString message;
        try {
            // The content to save is far longer than 16 bytes, so the save cannot complete while
            // the limit holds. The object ends with the try block, before the file is read again.
            const FileSizeLimit limit(16);
            SaveSettings(folder_->settings);
        } catch (const AppError &error) {
            message = error.message();
        }
        QCOMPARE(message, u"Unable to write to "_s + settingsFile());
        QCOMPARE(readFile(settingsFile()), FirstStartContent);
        // The listing includes hidden entries, so a temporary file left behind by the failed save
        // would show up.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("tonewright.ini")});
    }

    // Every key of the table: a value read from the file is the value saved again, and read again the same;
    // a key added later is written with its default only when the file has it.
    void tableRoundTrip_data() {
        // A table row carries the index into SettingsTable(), and the test slot looks the setting
        // up again by it.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        const std::vector<TSettingRow> &table = SettingsTable();
        for (int i = 0; i < int(table.size()); ++i) {
            for (const QString &text : storedTexts(table[i])) {
                QTest::addRow("%s=%s", qPrintable(table[i].Key), qPrintable(text)) << i << text;
            }
        }
    }
    void tableRoundTrip() {
        QFETCH(int, row);
        QFETCH(QString, text);
        const TSettingRow &setting = SettingsTable()[row];
        const bool isDefault = text == setting.StoredText(TSettings());
        QVERIFY(folder_->writeSettings(keyLine(setting, text)));
        TSettings loaded;
        LoadSettings(loaded);
        QCOMPARE(setting.StoredText(loaded), text);
        // The whole settings are compared, so loading one key must change that setting and nothing
        // else exactly when its text is not the default.
        QCOMPARE(loaded == TSettings(), isDefault);

        // The file has to go first: a key that is still in it would be written even at its
        // default, and the rule checked below would not show.
        QVERIFY(QFile::remove(settingsFile()));
        SaveSettings(loaded);
        // Rows marked Always are written in any case, the others only when they differ from the
        // default.
        const bool written = !isDefault || setting.Write == TSettingWrite::Always;
        // Missing is the fallback for an absent key. It contains a line break, which no stored
        // value can, so it also tells an absent key from an empty one.
        QCOMPARE(ProfileDocument::load(settingsFile()).readString(setting.Section, setting.Key, Missing),
                 written ? text : Missing);
        TSettings again;
        LoadSettings(again);
        // This holds for keys left out of the file too, because an absent key reads as the default
        // it had.
        QVERIFY(again == loaded);
    }

    // Every key of the table: missing or holding no value of its own, it reads as its default (a number out
    // of its limits as the rule of its row says), and the other keys keep theirs.
    void tableBadValues_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text"); // Missing: the section without the key
        QTest::addColumn<QString>("expected");
        const std::vector<TSettingRow> &table = SettingsTable();
        for (int i = 0; i < int(table.size()); ++i) {
            // Each key gets a row without it in the file, also the text settings, for which
            // badTexts() has nothing.
            QTest::addRow("%s missing", qPrintable(table[i].Key))
                << i << Missing << table[i].StoredText(TSettings());
            for (const auto &[text, expected] : badTexts(table[i])) {
                QTest::addRow("%s=%s", qPrintable(table[i].Key), qPrintable(text)) << i << text << expected;
            }
        }
    }
    void tableBadValues() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const TSettingRow &setting = SettingsTable()[row];
        // The section header stays in the file, so only the key itself is absent.
        const QByteArray file =
            text == Missing ? (u"["_s + setting.Section + u"]\r\n"_s).toUtf8() : keyLine(setting, text);
        QVERIFY(folder_->writeSettings(file));
        TSettings loaded;
        LoadSettings(loaded);
        QCOMPARE(setting.StoredText(loaded), expected);
        for (const TSettingRow &other : SettingsTable()) {
            // Rows are told apart by address, which relies on SettingsTable() returning the same
            // table at each call.
            if (&other != &setting) {
                QCOMPARE(other.StoredText(loaded), other.StoredText(TSettings()));
            }
        }
        // A bad value is replaced in memory only; the file keeps what the user wrote.
        QCOMPARE(readFile(settingsFile()), file);
    }

    // One key written alone goes by its row's rule: LastOpenDir always, a key added later only off its
    // default.
    void saveOneSetting() {
        TSettings settings;
        settings.LastOpenDir = u"/music/new"_s;
        // Writes just this key, so the new file has one section and none of the other settings.
        SaveSetting(settings, SettingRow<&TSettings::LastOpenDir>());
        // CopyTags is at its default and not in the file, so this call must leave the file
        // unchanged.
        SaveSetting(settings, SettingRow<&TSettings::CopyTags>());
        QCOMPARE(readFile(settingsFile()), QByteArray("[System]\r\nLastOpenDir=/music/new\r\n"));
        settings.CopyTags = true;
        // Now the value differs from the default, and the key arrives with its section after the
        // existing one.
        SaveSetting(settings, SettingRow<&TSettings::CopyTags>());
        QCOMPARE(readFile(settingsFile()),
                 QByteArray("[System]\r\nLastOpenDir=/music/new\r\n[General]\r\nCopyTags=1\r\n"));
    }

    void writeIniString() {
        WriteIniString(QStringLiteral("System"), QStringLiteral("LastOpenDir"), QStringLiteral("/music/new"));
        QCOMPARE(readFile(settingsFile()), QByteArray("[System]\r\nLastOpenDir=/music/new\r\n"));
    }

    void readPlacement_data() {
        // The column holds the lines below [Form]. The expected values are x, y, width, height and
        // maximized, in that order, while the file stores the height before the width.
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<TWindowPlacement>("expected");

        // The window's current placement is the default; the screen is 1024 x 768.
        QTest::newRow("nothing stored") << QByteArray() << TWindowPlacement{196, 109, 460, 300, false};
        QTest::newRow("stored") << QByteArray("x=10\r\ny=20\r\nheight=200\r\nwidth=400\r\n")
                                << TWindowPlacement{10, 20, 400, 200, false};
        QTest::newRow("maximized") << QByteArray("x=10\r\ny=20\r\nmaximized=1\r\n")
                                   << TWindowPlacement{10, 20, 460, 300, true};
        // Each value falls back by itself: width=0x190 is read as 400 while the three others keep
        // the current placement.
        QTest::newRow("unreadable values keep the current ones")
            << QByteArray("x=left\r\ny=\r\nwidth=0x190\r\nmaximized=yes\r\n")
            << TWindowPlacement{196, 109, 400, 300, false};
        // The width is cut to the screen's 1024 first, and then x moves to 1024 - 1024 = 0 so that
        // the window fits.
        QTest::newRow("width 3000") << QByteArray("x=100\r\nwidth=3000\r\n")
                                    << TWindowPlacement{0, 109, 1024, 300, false};
        QTest::newRow("height 2000") << QByteArray("y=100\r\nheight=2000\r\n")
                                     << TWindowPlacement{196, 0, 460, 768, false};
        QTest::newRow("x -50") << QByteArray("x=-50\r\n") << TWindowPlacement{0, 109, 460, 300, false};
        QTest::newRow("y -50") << QByteArray("y=-50\r\n") << TWindowPlacement{196, 0, 460, 300, false};
        // The window is moved back until its right edge meets the screen's: 1024 - 460 = 564. The
        // y of 100 already fits and stays.
        QTest::newRow("on a second display to the right")
            << QByteArray("x=1500\r\ny=100\r\n") << TWindowPlacement{564, 100, 460, 300, false};
        // The same rule downwards: 768 - 300 = 468.
        QTest::newRow("below the screen")
            << QByteArray("y=700\r\n") << TWindowPlacement{196, 468, 460, 300, false};
        QTest::newRow("left of the screen and too wide")
            << QByteArray("x=-50\r\nwidth=5000\r\n") << TWindowPlacement{0, 109, 1024, 300, false};
        // Adding the window's size to such a position would overflow 32 bits, yet the result must
        // be the same as for any position too far out.
        QTest::newRow("far beyond 32 bits")
            << QByteArray("x=2147483647\r\ny=2147483647\r\n") << TWindowPlacement{564, 468, 460, 300, false};
    }
    void readPlacement() {
        QFETCH(QByteArray, form);
        QFETCH(TWindowPlacement, expected);
        QVERIFY(folder_->writeSettings("[Form]\r\n" + form));
        const TWindowPlacement current{196, 109, 460, 300, false};
        // The empty last argument selects the settings file, as placementFile() shows.
        QCOMPARE(ReadPlacement(QStringLiteral("Form"), current, QSize(1024, 768), QString()), expected);
    }

    void writePlacement_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<TWindowPlacement>("placement");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("normal window")
            << NoFile << TWindowPlacement{10, 20, 400, 200, false}
            << QByteArray("[Form]\r\nx=10\r\ny=20\r\nheight=200\r\nwidth=400\r\nmaximized=0\r\n");
        // For a maximized window only the flag changes. Its full-screen size is not stored, so the
        // window can return to the earlier one.
        QTest::newRow("maximized window keeps its normal placement")
            << QByteArray("[Form]\r\nx=10\r\ny=20\r\nheight=200\r\nwidth=400\r\nmaximized=0\r\n")
            << TWindowPlacement{0, 0, 1024, 768, true}
            << QByteArray("[Form]\r\nx=10\r\ny=20\r\nheight=200\r\nwidth=400\r\nmaximized=1\r\n");
        // With no normal placement known, none is written, and the next start uses the window's
        // own.
        QTest::newRow("maximized at first close")
            << NoFile << TWindowPlacement{0, 0, 1024, 768, true} << QByteArray("[Form]\r\nmaximized=1\r\n");
    }
    void writePlacement() {
        QFETCH(QByteArray, before);
        QFETCH(TWindowPlacement, placement);
        QFETCH(QByteArray, after);
        if (!before.isNull()) {
            QVERIFY(folder_->writeSettings(before));
        }
        WritePlacement(QStringLiteral("Form"), placement, QString());
        QCOMPARE(readFile(settingsFile()), after);
    }

    // Closing maximized and starting again: the window opens maximized over its last normal placement.
    void maximizedRoundTrip() {
        WritePlacement(QStringLiteral("Form"), {10, 20, 400, 200, false}, QString());
        WritePlacement(QStringLiteral("Form"), {0, 0, 1024, 768, true}, QString());
        // The current placement passed in differs from the stored one in every number, so the
        // result can only come from the file.
        QCOMPARE(
            ReadPlacement(QStringLiteral("Form"), {196, 109, 460, 300, false}, QSize(1024, 768), QString()),
            TWindowPlacement({10, 20, 400, 200, true}));
    }

    void placementFile_data() {
        QTest::addColumn<QString>("iniPath");
        QTest::addColumn<bool>("settingsFileUsed");
        QTest::newRow("empty path") << u""_s << true;
        // A path of blanks alone counts as no path and leads to the settings file.
        QTest::newRow("blank path") << u" \t "_s << true;
        QTest::newRow("other file") << u"other.ini"_s << false;
    }
    void placementFile() {
        QFETCH(QString, iniPath);
        QFETCH(bool, settingsFileUsed);
        // Blank paths are passed on untouched, since they are what is tested; a real name is
        // placed in the test's folder.
        const QString path = iniPath.trimmed().isEmpty() ? iniPath : folder_->filePath(iniPath);
        const QString written = settingsFileUsed ? settingsFile() : path;
        // Four different numbers, so that a mix-up of width and height shows: 3 is the width and 4
        // the height.
        WritePlacement(QStringLiteral("Main"), {1, 2, 3, 4, false}, path);
        QCOMPARE(readFile(written),
                 QByteArray("[Main]\r\nx=1\r\ny=2\r\nheight=4\r\nwidth=3\r\nmaximized=0\r\n"));
        // The current placement is all zero, so the numbers must come from the file. The window
        // fits the screen and is not moved.
        QCOMPARE(ReadPlacement(QStringLiteral("Main"), {}, QSize(1024, 768), path),
                 TWindowPlacement({1, 2, 3, 4, false}));
    }
};

// Runs without a display: the placement functions take the screen size as an argument and need no
// window.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
