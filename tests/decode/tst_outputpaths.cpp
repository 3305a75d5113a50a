#include "decode/BatchProgress.h"
#include "decode/OutputKeys.h"
#include "decode/OutputNames.h"
#include "decode/OutputPaths.h"
#include "decode/RunVerdict.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Output names and folders, batch progress arithmetic and the verdict on a finished run.
class TestOutputPaths : public QObject {
    Q_OBJECT
private slots:
    void outputNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("output");
        QTest::newRow("mp3") << u"song.mp3"_s << u"song.wav"_s;
        QTest::newRow("two dots") << u"a.b.mp3"_s << u"a.b.wav"_s;
        QTest::newRow("no extension") << u"track"_s << u"track.wav"_s;
        QTest::newRow("upper case") << u"SONG.MP3"_s << u"SONG.wav"_s;
        QTest::newRow("leading dot") << u".hidden"_s << u".wav"_s;
    }

    void outputNames() {
        QFETCH(QString, name);
        QTEST(OutputName(name, u".wav"_s), "output");
    }

    void folderRules() {
        QTemporaryDir dir;
        const QString beside = dir.path() + u"/music/"_s;
        const QString chosen = dir.path() + u"/out/"_s;
        // Until the chosen folder exists the checks look beside the inputs; the start creates it.
        QCOMPARE(CheckRuleFolder(chosen, beside), beside);
        QCOMPARE(CheckRuleFolder(u" \t"_s, beside), beside);
        QCOMPARE(StartRuleFolder(chosen, beside), chosen);
        QVERIFY(QDir(chosen).exists());
        QCOMPARE(CheckRuleFolder(chosen, beside), chosen);
        QCOMPARE(CheckRuleOutputPath(chosen, beside, u"a.mp3"_s, u".wav"_s), chosen + u"a.wav"_s);
        QCOMPARE(StartRuleFolder(u""_s, beside), beside);
        // One level only.
        QVERIFY_THROWS_EXCEPTION(AppError, StartRuleFolder(dir.path() + u"/new/deep/"_s, beside));
        QVERIFY(!QDir(dir.path() + u"/new"_s).exists());
    }

    // A folder written into the settings file without its closing separator still holds the outputs.
    void folderWithoutSeparator() {
        QTemporaryDir dir;
        const QString beside = dir.path() + u"/music/"_s;
        const QString chosen = dir.path() + u"/out"_s;
        QCOMPARE(StartRuleFolder(chosen, beside), chosen + u"/"_s);
        QCOMPARE(CheckRuleOutputPath(chosen, beside, u"a.mp3"_s, u".wav"_s), chosen + u"/a.wav"_s);
    }

    // The folder tree below keepBelow kept in the output folder "/wav/": lexical, on whole components.
    void keptFolders_data() {
        QTest::addColumn<QString>("keepBelow");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("folder");
        QTest::newRow("two levels below") << u"/music"_s << u"/music/A/Album/"_s << u"/wav/A/Album/"_s;
        QTest::newRow("below with separator") << u"/music/"_s << u"/music/A/"_s << u"/wav/A/"_s;
        QTest::newRow("the folder itself") << u"/music"_s << u"/music/"_s << u"/wav/"_s;
        QTest::newRow("outside") << u"/other"_s << u"/music/A/"_s << u"/wav/"_s;
        QTest::newRow("prefix of a component is outside") << u"/music"_s << u"/music2/x/"_s << u"/wav/"_s;
        QTest::newRow("dot dot climbs out, so outside") << u"/music"_s << u"/music/../etc/"_s << u"/wav/"_s;
        QTest::newRow("dot dot inside") << u"/music"_s << u"/music/A/../B/"_s << u"/wav/B/"_s;
        QTest::newRow("dot dot in the folder kept") << u"/music/A/.."_s << u"/music/B/"_s << u"/wav/B/"_s;
        QTest::newRow("doubled separators") << u"/music//"_s << u"/music//A//B/"_s << u"/wav/A/B/"_s;
        QTest::newRow("letter case counts") << u"/Music"_s << u"/music/A/"_s << u"/wav/"_s;
        QTest::newRow("the root keeps everything") << u"/"_s << u"/music/A/"_s << u"/wav/music/A/"_s;
        QTest::newRow("blank: off") << u" "_s << u"/music/A/"_s << u"/wav/"_s;
        QTest::newRow("entry folder without separator") << u"/music"_s << u"/music/A"_s << u"/wav/A/"_s;
    }

    void keptFolders() {
        QFETCH(QString, keepBelow);
        QFETCH(QString, filePath);
        QTEST(KeptOutputFolder(u"/wav/"_s, keepBelow, filePath), "folder");
        QTEST(KeptOutputFolder(u"/wav"_s, keepBelow, filePath), "folder");
    }

    // The start creates the whole chain of kept folders below the output folder; the check rule finds them.
    void keptFoldersAreCreated() {
        QTemporaryDir dir;
        const QString music = dir.path() + u"/music/"_s;
        const QString out = dir.path() + u"/out/"_s;
        QCOMPARE(CheckRuleFolder(out, music + u"A/B/"_s, music), music + u"A/B/"_s);
        QCOMPARE(StartRuleFolder(out, music + u"A/B/"_s, music), out + u"A/B/"_s);
        QVERIFY(QDir(out + u"A/B"_s).exists());
        QCOMPARE(CheckRuleOutputPath(out, music + u"A/B/"_s, u"01.mp3"_s, u".wav"_s, music),
                 out + u"A/B/01.wav"_s);
        QCOMPARE(StartRuleFolder(out, dir.path() + u"/elsewhere/"_s, music), out);
        // A file where a kept folder should be stops the start with the reason.
        QVERIFY(QFile(out + u"C"_s).open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(AppError, StartRuleFolder(out, music + u"C/D/"_s, music));
    }

    void batchProgress_data() {
        QTest::addColumn<qint64>("processed");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("gauge");
        QTest::newRow("a third") << qint64(333) << qint64(1000) << 33 << 330;
        QTest::newRow("all") << qint64(1000) << qint64(1000) << 100 << 1000;
        QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << 0 << 0;
        QTest::newRow("empty batch") << qint64(0) << qint64(0) << 0 << 0;
        QTest::newRow("unreadable sizes") << qint64(500) << qint64(-1) << 0 << 0;
        QTest::newRow("queue shrank below processed") << qint64(2000) << qint64(1000) << 200 << 1000;
        QTest::newRow("huge") << qint64(INT64_MAX / 2) << qint64(INT64_MAX) << 49 << 490;
    }

    void batchProgress() {
        QFETCH(qint64, processed);
        QFETCH(qint64, total);
        const int32_t percent = BatchPercentOf(processed, total);
        QTEST(int(percent), "percent");
        QTEST(GaugePositionOf(percent, 1000), "gauge");
    }

    void remainingTime() {
        QVERIFY(!RemainingDaysOf(0, 1000, 0.1).has_value());
        QVERIFY(!RemainingDaysOf(10, 0, 0.1).has_value());
        QCOMPARE(RemainingDaysOf(250, 1000, 1.0).value(), 3.0);
        QCOMPARE(RemainingDaysOf(2000, 1000, 1.0).value(), 0.0);
    }

    void runVerdict_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("lastFrame");
        QTest::addColumn<bool>("bitstream");
        QTest::addColumn<bool>("exitZero");
        QTest::addColumn<qint64>("outputSize");
        QTest::addColumn<qint64>("headerSize");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("complete") << true << true << false << true << qint64(100000) << qint64(44) << true;
        QTest::newRow("progress never began")
            << false << false << false << true << qint64(100000) << qint64(44) << false;
        QTest::newRow("stopped before the last frame")
            << true << false << false << true << qint64(100000) << qint64(44) << false;
        QTest::newRow("damaged stream")
            << true << true << true << true << qint64(100000) << qint64(44) << false;
        QTest::newRow("non-zero exit")
            << true << true << false << false << qint64(100000) << qint64(44) << false;
        QTest::newRow("header only") << true << true << false << true << qint64(44) << qint64(44) << false;
        QTest::newRow("no output") << true << true << false << true << qint64(-1) << qint64(44) << false;
        QTest::newRow("floating-point header only")
            << true << true << false << true << qint64(58) << qint64(58) << false;
        QTest::newRow("floating point, one sample")
            << true << true << false << true << qint64(62) << qint64(58) << true;
    }

    void runVerdict() {
        QFETCH(bool, started);
        QFETCH(bool, lastFrame);
        QFETCH(bool, bitstream);
        QFETCH(bool, exitZero);
        QFETCH(qint64, outputSize);
        QFETCH(qint64, headerSize);
        const TRunFacts facts{started, lastFrame, bitstream, exitZero, outputSize, headerSize};
        QTEST(IsDecodedRun(facts), "decoded");
    }

    // Case folding is asked per folder, by its identity: a folding folder probed after an ordinary one on the
    // same drive still folds (ext4's "chattr +F"). A pair that folds alike is asked about before it counts as
    // one name, as exFAT keeps some of them apart.
    void caseFoldingPerFolder_data() {
        QTest::addColumn<QString>("folder"); // "plain" or "folding", two folders on one drive
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("oneFile");
        QTest::newRow("plain folder tells case apart")
            << u"plain"_s << u"Song.wav"_s << u"song.wav"_s << false;
        QTest::newRow("folding folder after a plain one")
            << u"folding"_s << u"Song.wav"_s << u"song.wav"_s << true;
        QTest::newRow("long s kept apart by the drive")
            << u"folding"_s << u"\u017fong.wav"_s << u"song.wav"_s << false;
        QTest::newRow("Kelvin sign kept apart by the drive")
            << u"folding"_s << u"\u212a.wav"_s << u"k.wav"_s << false;
        QTest::newRow("a folder not made yet folds as its parent")
            << u"folding/new"_s << u"Song.wav"_s << u"SONG.wav"_s << true;
    }

    void caseFoldingPerFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, oneFile);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"plain"_s) && QDir(dir.path()).mkpath(u"folding"_s));
        const QString folding = dir.path() + u"/folding"_s;
        QStringList probed;
        // The folding folder folds as exFAT does: by letter case, but not "\u017f" nor the Kelvin sign.
        const auto exfatFolded = [](const QString &name) {
            QString folded;
            for (const QChar c : name) {
                folded += c == QChar(0x017f) || c == QChar(0x212a) ? c : c.toLower();
            }
            return folded;
        };
        TOutputKeys keys(TOutputKeys::TProbes{[&](const QString &path) {
                                                  probed << path;
                                                  return std::optional<bool>(path == folding);
                                              },
                                              [&](const QString &path, const QString &a, const QString &b) {
                                                  return std::optional<bool>(
                                                      path == folding && exfatFolded(a) == exfatFolded(b));
                                              }});
        // The plain folder is probed first, on the same drive.
        keys.KeysOf(dir.path() + u"/plain/x.wav"_s);
        const QString path = dir.path() + u'/' + folder + u'/';
        const QStringList firstKeys = keys.KeysOf(path + first);
        QCOMPARE(firstKeys == keys.KeysOf(path + second), oneFile);
        // The same spelling gives the same key again, whatever came between.
        QCOMPARE(keys.KeysOf(path + first), firstKeys);
        QCOMPARE(probed.count(folding), folder.startsWith(u"folding"_s) ? 1 : 0);
    }

    // Names as a FAT drive through a FUSE driver takes them: Windows's characters, control characters and
    // every non-ASCII character refused, trailing dots and spaces written (but Windows cannot open them).
    void namesTheDriveRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("refused");
        QTest::newRow("plain") << u"01 Intro (live) [x], y & z.wav"_s << u"01 Intro (live) [x], y & z.wav"_s
                               << QString();
        QTest::newRow("colon") << u"a:b.wav"_s << u"a_b.wav"_s << u"\":\""_s;
        QTest::newRow("question mark") << u"what?.wav"_s << u"what_.wav"_s << u"\"?\""_s;
        QTest::newRow("all of Windows's")
            << u"q\"<>|*\\.wav"_s << u"q______.wav"_s << u"\"\"\", \"<\", \">\", \"|\", \"*\", \"\\\""_s;
        QTest::newRow("repeated character named once") << u"a:b:c.wav"_s << u"a_b_c.wav"_s << u"\":\""_s;
        QTest::newRow("non-ASCII") << u"Caf\u00e9.wav"_s << u"Caf_.wav"_s << u"\"\u00e9\""_s;
        QTest::newRow("surrogate pair is one character")
            << u"\U0001F3B5.wav"_s << u"_.wav"_s << u"\"\U0001F3B5\""_s;
        QTest::newRow("control character") << u"a\tb.wav"_s << u"a_b.wav"_s << u"U+0009"_s;
        QTest::newRow("trailing dots and spaces")
            << u"Album. ."_s << u"Album"_s << u"a dot at the end, a space at the end"_s;
        QTest::newRow("dots inside stay") << u"Vol. 1"_s << u"Vol. 1"_s << QString();
        QTest::newRow("nothing left") << u"..."_s << u"_"_s << u"a dot at the end"_s;
    }

    void namesTheDriveRefuses() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const auto fatTakes = [](const QString &, const QString &probe) {
            return std::optional<bool>(std::all_of(probe.cbegin(), probe.cend(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x7f && !u"\"*:<>?\\|"_s.contains(c);
            }));
        };
        TOutputNames names(fatTakes);
        QTEST(names.Taken(dir.path(), name), "taken");
        QTEST(RefusedPartsText(names.Refused(dir.path(), name)), "refused");
        // A drive that takes Windows's characters (exFAT through some drivers, ext4) keeps every name.
        TOutputNames everything([](const QString &, const QString &) { return std::optional<bool>(true); });
        QCOMPARE(everything.Taken(dir.path(), name), name);
        // A folder that cannot be asked refuses nothing: the folder checks speak for it.
        TOutputNames unknown([](const QString &, const QString &) { return std::optional<bool>(); });
        QCOMPARE(unknown.Taken(dir.path(), name), name);
    }

    // The drive is asked through the folder's identity, about each character once, a name's characters
    // together first; a folder not made yet is asked about through the nearest folder above it. Kept folders
    // are named as the drive takes them.
    void namesAskedOncePerFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"out"_s));
        QVERIFY(QFile::link(dir.path() + u"/out"_s, dir.path() + u"/link"_s));
        QStringList asked;
        TOutputNames names([&](const QString &folder, const QString &probe) {
            asked << folder + u" " + probe;
            return std::optional<bool>(!probe.contains(u':'));
        });
        const QString out = dir.path() + u"/out"_s;
        QCOMPARE(names.Taken(out, u"\u00e9\u00e8.wav"_s), u"\u00e9\u00e8.wav"_s);
        QCOMPARE(asked, QStringList{out + u" x\u00e9\u00e8x"_s});
        QCOMPARE(names.Taken(dir.path() + u"/link/"_s, u"\u00e8.wav"_s), u"\u00e8.wav"_s);
        QCOMPARE(names.TakenFolder(out, u"new:/a:b/"_s), out + u"/new_/a_b/"_s);
        QCOMPARE(names.Taken(out + u"/new_/a_b/"_s, u"x:y.wav"_s), u"x_y.wav"_s);
        QCOMPARE(asked, (QStringList{out + u" x\u00e9\u00e8x"_s, out + u" x:x"_s}));
    }
};

QTEST_GUILESS_MAIN(TestOutputPaths)
#include "tst_outputpaths.moc"
