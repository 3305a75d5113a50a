/*
 * These tests feed hand-made INI texts to ProfileDocument and compare what it reads with fixed
 * answers. Most cases pass bytes straight to ProfileDocument::fromBytes, and the tables pair a
 * text and a lookup with the expected value. The later tests cover listing and existence checks, a
 * very large section and random bytes. The last one goes through a path on disk, where
 * ReadProfileString and ProfileDocument::load must agree. Each case builds its own document or
 * folder, so the tests share no state and can run in any order.
 */
#include "platform/ProfileFile.h"
#include "platform/ProfileStorage.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestProfileRead : public QObject {
    Q_OBJECT
private slots:
    // Every row ends in the value that readString() must return. The text "default" is what the
    // test passes as its fallback, so a row expecting it means that the key must not be found.
    void readString_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("CR LF line ends") << QByteArray("[s]\r\na=1\r\nb=2\r\n") << u"s"_s << u"b"_s << u"2"_s;
        QTest::newRow("LF line ends") << QByteArray("[s]\na=1\nb=2\n") << u"s"_s << u"b"_s << u"2"_s;
        QTest::newRow("CR line ends") << QByteArray("[s]\ra=1\rb=2\r") << u"s"_s << u"b"_s << u"2"_s;
        QTest::newRow("last line without line end") << QByteArray("[s]\r\nb=2") << u"s"_s << u"b"_s << u"2"_s;
        // Empty lines, a line of blanks and mixed line ends do not close a section: b still
        // belongs to [s].
        QTest::newRow("blank lines") << QByteArray("\r\n[s]\r\n\r\n\n\r\n \t\r\nb=2\n\n") << u"s"_s << u"b"_s
                                     << u"2"_s;
        // Besides space and tab, the bytes 0x0B, 0x0C and 0x1A count as blanks here. They are
        // stripped from both ends of the line, of the name and of the value, which leaves b and 2.
        QTest::newRow("blanks around lines, names and values")
            << QByteArray("\t [s] \x1a\r\n \x0b b \x0c= \t 2 \x1a \r\n") << u"s"_s << u"b"_s << u"2"_s;
        QTest::newRow("blanks inside the brackets")
            << QByteArray("[ \t s  ]\r\nb=2") << u"s"_s << u"b"_s << u"2"_s;
        // The first closing bracket ends the name. Taking the last one would give the section "s]
        // x" and the lookup would fail.
        QTest::newRow("text after the bracket ignored")
            << QByteArray("[s] x]y\r\nb=2") << u"s"_s << u"b"_s << u"2"_s;
        // Without a closing bracket the name runs to the end of the line and then loses its
        // trailing blank.
        QTest::newRow("header without closing bracket")
            << QByteArray("[s \r\nb=2") << u"s"_s << u"b"_s << u"2"_s;
        // A line that starts with a bracket is a header even if it holds an equals sign, so the
        // bracket has to be tested before the line is split into name and value.
        QTest::newRow("header holding =") << QByteArray("[s=1]\r\nb=2") << u"s=1"_s << u"b"_s << u"2"_s;
        QTest::newRow("empty section name") << QByteArray("[]\r\nb=2") << u""_s << u"b"_s << u"2"_s;
        QTest::newRow("caller's names trimmed")
            << QByteArray("[s]\r\nb=2") << u" s\t"_s << u" b "_s << u"2"_s;
        QTest::newRow("key before any header")
            << QByteArray("b=2\r\n[s]\r\n") << u"s"_s << u"b"_s << u"default"_s;
        // The key asked for includes the semicolon. A parser that took the line for an ordinary
        // entry would find ";b" and return 2.
        QTest::newRow("comment never found")
            << QByteArray("[s]\r\n;b=2\r\n") << u"s"_s << u";b"_s << u"default"_s;
        QTest::newRow("indented comment")
            << QByteArray("[s]\r\n \t;b=2\r\n") << u"s"_s << u";b"_s << u"default"_s;
        QTest::newRow("# is no comment") << QByteArray("[s]\r\n#b=2\r\n") << u"s"_s << u"#b"_s << u"2"_s;
        // Only the first equals sign splits the line. The value is all that follows it, and a
        // semicolon inside it starts no comment.
        QTest::newRow("value holds = and ;")
            << QByteArray("[s]\r\nb = x=y ;z\r\n") << u"s"_s << u"b"_s << u"x=y ;z"_s;
        QTest::newRow("line without =") << QByteArray("[s]\r\nb\r\n") << u"s"_s << u"b"_s << u"default"_s;
        QTest::newRow("empty key name") << QByteArray("[s]\r\n = 2\r\n") << u"s"_s << u""_s << u"2"_s;
        QTest::newRow("letter case ignored")
            << QByteArray("[GeNeRaL]\r\nOUTDIR=x") << u"general"_s << u"outDir"_s << u"x"_s;
        // Names have to match by Unicode case folding, not just by ASCII letters. Comparing fully
        // upper-cased names would not do either, since ß becomes SS there while ẞ stays as it is.
        QTest::newRow("letter case ignored beyond ASCII")
            << QByteArray("[Größe]\r\nÄpfel=1") << QString::fromUtf8("GRÖẞE") << QString::fromUtf8("äPFEL")
            << u"1"_s;
        // [S] is the same name as [s], so the search stops at the first one, even though b stands
        // only in the second.
        QTest::newRow("first section of a name")
            << QByteArray("[s]\r\na=1\r\n[S]\r\nb=2\r\n") << u"s"_s << u"b"_s << u"default"_s;
        QTest::newRow("first key of a name")
            << QByteArray("[s]\r\nb=1\r\nB=2\r\n") << u"s"_s << u"b"_s << u"1"_s;
        // Quotes come off after the blanks around the value, so blanks inside the quotes survive.
        QTest::newRow("double quotes") << QByteArray("[s]\r\nb=\" x y \"") << u"s"_s << u"b"_s << u" x y "_s;
        QTest::newRow("single quotes") << QByteArray("[s]\r\nb='x'") << u"s"_s << u"b"_s << u"x"_s;
        QTest::newRow("empty quotes") << QByteArray("[s]\r\nb=\"\"") << u"s"_s << u"b"_s << u""_s;
        // Only the outermost pair goes: ""x"" becomes "x" with its inner quotes.
        QTest::newRow("one pair only") << QByteArray("[s]\r\nb=\"\"x\"\"") << u"s"_s << u"b"_s << u"\"x\""_s;
        QTest::newRow("mixed quotes kept") << QByteArray("[s]\r\nb=\"x'") << u"s"_s << u"b"_s << u"\"x'"_s;
        // A single quote character is both the first and the last of the value. Removing a pair
        // needs at least two characters, otherwise the length would go below zero.
        QTest::newRow("lone quote kept") << QByteArray("[s]\r\nb=\"") << u"s"_s << u"b"_s << u"\""_s;
        QTest::newRow("inner quotes kept")
            << QByteArray("[s]\r\nb=x\"y\"") << u"s"_s << u"b"_s << u"x\"y\""_s;
        // A key that is present with nothing after the equals sign gives an empty text. The
        // fallback is for missing keys only.
        QTest::newRow("empty value, not the default")
            << QByteArray("[s]\r\nb=\r\n") << u"s"_s << u"b"_s << u""_s;
        QTest::newRow("missing section") << QByteArray("[s]\r\nb=2") << u"t"_s << u"b"_s << u"default"_s;
        QTest::newRow("missing key") << QByteArray("[s]\r\nb=2") << u"s"_s << u"c"_s << u"default"_s;
        QTest::newRow("empty file") << QByteArray() << u"s"_s << u"b"_s << u"default"_s;
        // The mark is skipped at the start of the file only. If it stayed, the first line would
        // not begin with a bracket and [s] would be lost.
        QTest::newRow("byte order mark skipped")
            << QByteArray("\xEF\xBB\xBF[s]\r\nb=2") << u"s"_s << u"b"_s << u"2"_s;
        QTest::newRow("UTF-8 value") << QByteArray("[s]\r\nb=/Müsik/Grüße") << u"s"_s << u"b"_s
                                     << QString::fromUtf8("/Müsik/Grüße");
        // U+FEFF is not blank: inside a line it belongs to the name or value it stands in.
        const QString feff(QChar(0xFEFF));
        // Trimming stops at U+FEFF, so the blank behind it is an inner character and stays part of
        // the name.
        QTest::newRow("section name starting with U+FEFF, then a blank")
            << QByteArray("[\xEF\xBB\xBF s]\r\nb=2") << feff + u" s"_s << u"b"_s << u"2"_s;
        QTest::newRow("U+FEFF before a section name is not a blank")
            << QByteArray("[\xEF\xBB\xBF s]\r\nb=2") << u"s"_s << u"b"_s << u"default"_s;
        QTest::newRow("key name starting with U+FEFF")
            << QByteArray("[s]\r\n\xEF\xBB\xBF b=2") << u"s"_s << feff + u" b"_s << u"2"_s;
        // 0xC8 opens a two-byte sequence, but the bracket is no continuation byte. The bracket
        // must still close the header, and the lone byte turns into U+FFFD. The blank before it is
        // no longer at the end, so it stays.
        QTest::newRow("section name ending in a cut UTF-8 sequence")
            << QByteArray("[s \xC8]\r\nb=2") << QStringLiteral(u"s \uFFFD") << u"b"_s << u"2"_s;
        QTest::newRow("value starting with U+FEFF")
            << QByteArray("[s]\r\nb=\xEF\xBB\xBF 2") << u"s"_s << u"b"_s << feff + u" 2"_s;
    }
    void readString() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(ProfileDocument::fromBytes(file).readString(section, key, QStringLiteral("default")),
                 expected);
    }

    // The result holds at most bufferSize - 1 characters, as if one place were kept for a
    // terminator: 2048 gives 2047, and 4 gives "abc". Sizes one and zero both give an empty text.
    void bufferLimit_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<QString>("expected");

        const QByteArray longValue(3000, 'a');
        QTest::newRow("3000 characters, buffer 2048")
            << "[s]\r\nk=" + longValue << 2048 << QString(2047, u'a');
        QTest::newRow("fits exactly") << QByteArray("[s]\r\nk=abc") << 4 << u"abc"_s;
        QTest::newRow("cut") << QByteArray("[s]\r\nk=abcdef") << 4 << u"abc"_s;
        // Cutting first would leave a quote and "ab", with no closing quote to pair it with.
        QTest::newRow("quotes removed before the cut") << QByteArray("[s]\r\nk=\"abcdef\"") << 4 << u"abc"_s;
        QTest::newRow("buffer of one") << QByteArray("[s]\r\nk=abc") << 1 << u""_s;
        QTest::newRow("buffer of zero") << QByteArray("[s]\r\nk=abc") << 0 << u""_s;
        QTest::newRow("characters, not bytes") << QByteArray("[s]\r\nk=üüüü") << 3 << QString::fromUtf8("üü");
        // The value is three UTF-16 units, a and a surrogate pair. Size 3 leaves room for two,
        // which would end in half a pair, so the whole pair is dropped.
        QTest::newRow("surrogate pair not split") << QByteArray("[s]\r\nk=a\xF0\x9F\x98\x80") << 3 << u"a"_s;
        QTest::newRow("default cut as well") << QByteArray() << 4 << u"def"_s;
    }
    void bufferLimit() {
        QFETCH(QByteArray, file);
        QFETCH(int, bufferSize);
        QFETCH(QString, expected);
        const QString value = ProfileDocument::fromBytes(file).readString(
            QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("default"), bufferSize);
        QCOMPARE(value, expected);
    }

    // Only spaces at the very end of the fallback go. The tab stops the trimming, and the leading
    // space stays. An empty document makes sure that the fallback is what comes back.
    void defaultLosesTrailingSpaces() {
        QCOMPARE(
            ProfileDocument().readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral(" d \t  ")),
            QStringLiteral(" d \t"));
    }

    void keysAndSections() {
        const ProfileDocument document = ProfileDocument::fromBytes(
            "k=0\r\n[s]\r\nb=1\r\n;c=3\r\nno value\r\nA=2\r\nb=3\r\n[t]\r\n[S]\r\nz=1\r\n");
        // The list keeps file order, the spelling of the file and repeated names. The comment and
        // the line without an equals sign are left out.
        QCOMPARE(document.keys(QStringLiteral("S")), QStringList({u"b"_s, u"A"_s, u"b"_s}));
        QVERIFY(document.hasSection(QStringLiteral("T")));
        QVERIFY(document.hasKey(QStringLiteral("s"), QStringLiteral("a")));
        QVERIFY(!document.hasKey(QStringLiteral("s"), QStringLiteral("z"))); // only the first [s] is read
        QVERIFY(!document.hasKey(QStringLiteral("s"), QStringLiteral("c"))); // a comment
        QVERIFY(!document.hasKey(QStringLiteral("u"), QStringLiteral("b")));
        QVERIFY(ProfileDocument::fromBytes("[s]\r\nE=\r\n").hasKey(QStringLiteral("s"), QStringLiteral("e")));
        // An existing section without keys and a missing section both give an empty list. Only
        // hasSection() tells them apart.
        QVERIFY(document.keys(QStringLiteral("t")).isEmpty());
        QVERIFY(!document.hasSection(QStringLiteral("u")));
        QVERIFY(document.keys(QStringLiteral("u")).isEmpty());
    }

    // A playlist of 100 000 entries: every entry is found through the index.
    void manyEntries() {
        // File number i is entry 2i of the section. A search from the top for each one would take
        // about ten thousand million comparisons in all, which is why lookups have to go through
        // an index.
        constexpr int count = 100000;
        QByteArray file = "[playlist]\r\nNumberOfEntries=100000\r\n";
        for (int i = 1; i <= count; ++i) {
            file += "File" + QByteArray::number(i) + "=/music/" + QByteArray::number(i) + ".mp3\r\n";
            file += "Title" + QByteArray::number(i) + "=Song " + QByteArray::number(i) + "\r\n";
        }
        const ProfileDocument document = ProfileDocument::fromBytes(file);
        for (int i = 1; i <= count; ++i) {
            // Section and key are asked for in another letter case than the file uses, so the
            // index has to ignore case too.
            const QString value =
                document.readString(QStringLiteral("PLAYLIST"), QStringLiteral("file%1").arg(i), QString());
            if (value != QStringLiteral("/music/%1.mp3").arg(i)) {
                QFAIL(qPrintable(QStringLiteral("File%1 read as \"%2\"").arg(i).arg(value)));
            }
        }
        QCOMPARE(document.readString(QStringLiteral("playlist"), QStringLiteral("File100001"),
                                     QStringLiteral("-")),
                 QStringLiteral("-"));
    }

    // Any bytes at all are read without a crash; reads give text or the default.
    void binaryGarbage() {
        // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
        QRandomGenerator random(20240611);
        // The literal is split before "ab" because a hex escape takes in all hex digits that
        // follow, and a and b are such digits.
        static const char specials[] = "[]=;\"' \t\r\n\x1a\xEF\xBB\xBF\xC3\xA4\x00\xFF"
                                       "ab";
        // The length comes from sizeof because the literal holds a zero byte, at which a C string
        // length would stop. One is taken off for the terminator.
        const QByteArray alphabet(specials, sizeof specials - 1);
        for (int round = 0; round < 200; ++round) {
            QByteArray file(random.bounded(1, 2000), Qt::Uninitialized);
            for (char &c : file) {
                // Odd rounds use any byte. Even rounds draw only from bytes that mean something to
                // the parser, so headers, quotes and broken UTF-8 turn up often.
                c = round % 2 ? static_cast<char>(random.bounded(256))
                              : alphabet.at(random.bounded(alphabet.size()));
            }
            const ProfileDocument document = ProfileDocument::fromBytes(file);
            for (const char *name : {"a", "b", "", "ab", "\xC3\xA4"}) {
                const QString section = QString::fromUtf8(name);
                document.readString(section, section, QStringLiteral("d"));
                document.keys(section);
            }
        }
    }

    void fromFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("regular file") << u"file"_s << u"2"_s;
        QTest::newRow("missing file") << u"missing"_s << u"default"_s;
        QTest::newRow("folder") << u"folder"_s << u"default"_s;
        // Opening a pipe for reading normally waits until a writer appears. The reader has to
        // notice that the path is no regular file, or this row would hang.
        QTest::newRow("named pipe without writer") << u"pipe"_s << u"default"_s;
        QTest::newRow("file above the size limit") << u"huge"_s << u"default"_s;
    }
    void fromFile() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("test.ini"));
        QFile file(path);
        if (kind == u"file" || kind == u"huge") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[s]\r\nb=2\r\n") > 0);
            // The file still begins with a good section, so only its size, one byte over the
            // limit, can lead to the default.
            if (kind == u"huge") {
                QVERIFY(file.resize(MaxProfileFileBytes + 1));
            }
            file.close();
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        QCOMPARE(ReadProfileString(path, QStringLiteral("s"), QStringLiteral("b"), QStringLiteral("default")),
                 expected);
        // The section may be seen only where the value was read, so load() must give an empty
        // document for every other kind of path.
        QCOMPARE(ProfileDocument::load(path).hasSection(QStringLiteral("s")), expected == u"2");
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it. This main creates no GUI application and needs no display.
QTEST_GUILESS_MAIN(TestProfileRead)
#include "tst_profileread.moc"
