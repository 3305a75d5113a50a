/*
 * Checks how ReadM3U and ReadPLS turn the text of a playlist into a list of file paths. Each data
 * row holds the bytes of a playlist and the paths expected from it; the test fills in the
 * placeholders on both sides, writes the bytes into the "lists" folder and compares. Relative
 * names are therefore expected under "lists". init() makes the folder and its audio files anew
 * before every row, and some rows depend on which of those files exist.
 */
#include "TestFiles.h"
#include "filelist/Playlists.h"
#include "platform/AppError.h"
#include "tests/TestProgramFolder.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Playlist texts name files with placeholders: {dir} is the test folder, {bsdir} the same with "\".
class TestPlaylists : public QObject {
    Q_OBJECT
private slots:
    void init();
    void m3u_data();
    void m3u();
    void m3uThatCannotBeReadThrows();
    void pls_data();
    void pls();
    void plsThatIsMissingGivesNothing();

private:
    // Takes the text by value because replace() changes it in place. With the folder /tmp/x,
    // "{bsdir}\c.mp3" becomes "\tmp\x\c.mp3".
    QByteArray expand(QByteArray text) const {
        QString backslashed = dir_->path();
        backslashed.replace(u'/', u'\\');
        return text.replace("{dir}", dir_->path().toUtf8()).replace("{bsdir}", backslashed.toUtf8());
    }
    QStringList expand(const QStringList &paths) const {
        QStringList result;
        for (const QString &path : paths) {
            result.append(QString::fromUtf8(expand(path.toUtf8())));
        }
        return result;
    }

    // emplace() in init() destroys the previous folder object before it makes the next, so two
    // never exist at the same time.
    std::optional<TestProgramFolder> dir_;
};

void TestPlaylists::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    // These names decide the separator rows: sub/b.mp3 exists, whereas no row may expect sub/x.mp3
    // to be found.
    for (const QString &name :
         {u"lists/a.mp3"_s, u"lists/b.mp3"_s, u"lists/sub/b.mp3"_s, u"c.mp3"_s, u"lists/music/a.mp3"_s}) {
        writeFile(dir_->filePath(name));
    }
}

void TestPlaylists::m3u_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("absolute") << QByteArray("{dir}/c.mp3\r\n") << QStringList{u"{dir}/c.mp3"_s};
    QTest::newRow("relative") << QByteArray("sub/b.mp3\r\n") << QStringList{u"{dir}/lists/sub/b.mp3"_s};
    QTest::newRow("relative, Windows separators")
        << QByteArray("sub\\b.mp3\r\n") << QStringList{u"{dir}/lists/sub/b.mp3"_s};
    // Backslashes become slashes when that leads to an existing file, as in the row above. Here
    // nothing is found, so the name keeps its backslash and is just placed in the playlist's
    // folder.
    QTest::newRow("relative, Windows separators, no such file")
        << QByteArray("sub\\x.mp3\r\n") << QStringList{u"{dir}/lists/sub\\x.mp3"_s};
    QTest::newRow("rooted, Windows separators")
        << QByteArray("{bsdir}\\c.mp3\r\n") << QStringList{u"{dir}/c.mp3"_s};
    QTest::newRow("drive is used unchanged") << QByteArray("C:\\a.mp3\r\n") << QStringList{u"C:\\a.mp3"_s};
    QTest::newRow("network path is used unchanged")
        << QByteArray("\\\\server\\share\\a.mp3\r\n") << QStringList{u"\\\\server\\share\\a.mp3"_s};
    QTest::newRow("comments, directives and blank lines")
        << QByteArray("#EXTM3U\r\n\r\n#EXTINF:123,Title\r\n  \t \r\na.mp3\r\n\r\n")
        << QStringList{u"{dir}/lists/a.mp3"_s};
    // The second line has no line end and must still count.
    QTest::newRow("leading blanks go, trailing blanks stay")
        << QByteArray("   a.mp3  \r\n\tb.mp3")
        << QStringList{u"{dir}/lists/a.mp3  "_s, u"{dir}/lists/b.mp3"_s};
    QTest::newRow("comment after blanks") << QByteArray("   #a.mp3\r\n") << QStringList{};
    QTest::newRow("byte order mark before a directive")
        << QByteArray("\xEF\xBB\xBF#EXTM3U\r\na.mp3\r\n") << QStringList{u"{dir}/lists/a.mp3"_s};
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // without the break, the "a" of "a.mp3" would become part of "\xBF".
    QTest::newRow("byte order mark before a path") << QByteArray("\xEF\xBB\xBF"
                                                                 "a.mp3\r\n")
                                                   << QStringList{u"{dir}/lists/a.mp3"_s};
    QTest::newRow("lone line feeds end lines")
        << QByteArray("#EXTM3U\na.mp3\nsub/b.mp3\n")
        << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/sub/b.mp3"_s};
    QTest::newRow("lone carriage returns end lines")
        << QByteArray("a.mp3\rb.mp3\r") << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/b.mp3"_s};
    QTest::newRow("Ctrl+Z ends the file")
        << QByteArray("a.mp3\x1A\r\nb.mp3\r\n") << QStringList{u"{dir}/lists/a.mp3"_s};
    QTest::newRow("UTF-8 names") << QByteArray("\xC3\xA4.mp3\r\n")
                                 << QStringList{QString::fromUtf8("{dir}/lists/ä.mp3")};
    // Byte 0x80 is the euro sign and 0x9F is Ÿ in Windows-1252. 0x81 has no character there and
    // comes out as U+0081 instead of being dropped or replaced.
    QTest::newRow("Windows-1252 names") << QByteArray("Caf\xE9 \x80 \x9F \x81.mp3\r\n")
                                        << QStringList{QString::fromUtf8("{dir}/lists/Café € Ÿ \u0081.mp3")};
    // C3 A9 alone would be a valid UTF-8 "é", but the lone E9 in the second line is not valid, so
    // the first line is read as the two characters "Ã©".
    QTest::newRow("one line not UTF-8 makes the whole file Windows-1252")
        << QByteArray("\xC3\xA9.mp3\r\n\xE9.mp3\r\n")
        << QStringList{QString::fromUtf8("{dir}/lists/Ã©.mp3"), QString::fromUtf8("{dir}/lists/é.mp3")};
    // C3 opens a two-byte sequence whose second byte is missing, so the file counts as
    // Windows-1252 and the byte becomes "Ã".
    QTest::newRow("UTF-8 sequence cut off at the end")
        << QByteArray("a.mp3\r\n\xC3") << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/\u00C3"_s};
    // FF is never valid in UTF-8. The text must be cut at Ctrl+Z before the encoding is chosen, or
    // the "ä" would come out as two characters.
    QTest::newRow("bytes after Ctrl+Z do not count")
        << QByteArray("\xC3\xA4.mp3\r\n\x1A\xFF") << QStringList{QString::fromUtf8("{dir}/lists/ä.mp3")};
    // Only the line of 100000 letters is lost; reading goes on with the next one.
    QTest::newRow("overlong line is skipped")
        << QByteArray(100000, 'a') + "\r\nb.mp3" << QStringList{u"{dir}/lists/b.mp3"_s};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestPlaylists::m3u() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, paths);
    const QString playlist = dir_->filePath(u"lists/list.m3u"_s);
    writeFile(playlist, expand(text));
    QCOMPARE(ReadM3U(playlist), expand(paths));
}

void TestPlaylists::m3uThatCannotBeReadThrows() {
    try {
        ReadM3U(dir_->filePath(u"missing.m3u"_s));
        QFAIL("no error");
    } catch (const AppError &error) {
        // Just the beginning of the message is compared, as the text after the colon gives the
        // cause and is not fixed here.
        QVERIFY(error.message().startsWith(u"Cannot read the file \""_s + dir_->filePath(u"missing.m3u"_s) +
                                           u"\": "_s));
    }
    // A folder exists under the given name but cannot be read as a file, which must raise the same
    // error type.
    QVERIFY(QDir().mkpath(dir_->filePath(u"folder.m3u"_s)));
    QVERIFY_THROWS_EXCEPTION(AppError, ReadM3U(dir_->filePath(u"folder.m3u"_s)));
}

void TestPlaylists::pls_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("missing entries are skipped")
        << QByteArray("[playlist]\r\nNumberOfEntries=3\r\nFile1=a.mp3\r\nFile3=b.mp3\r\n")
        << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/b.mp3"_s};
    // "0x2" counts as 2, so File3 lies beyond the count and is left out.
    QTest::newRow("hexadecimal count")
        << QByteArray("[playlist]\r\nNumberOfEntries=0x2\r\nFile1=a.mp3\r\nFile2=b.mp3\r\nFile3=c.mp3\r\n")
        << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/b.mp3"_s};
    // The lower-case "file1" shows that key names match regardless of case.
    QTest::newRow("entries in key order, not file order")
        << QByteArray("[playlist]\r\nFile2=b.mp3\r\nfile1=a.mp3\r\nNumberOfEntries=2\r\n")
        << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/b.mp3"_s};
    QTest::newRow("no count") << QByteArray("[playlist]\r\nFile1=a.mp3\r\n") << QStringList{};
    QTest::newRow("unreadable count")
        << QByteArray("[playlist]\r\nNumberOfEntries=two\r\nFile1=a.mp3\r\n") << QStringList{};
    QTest::newRow("negative count") << QByteArray("[playlist]\r\nNumberOfEntries=-1\r\nFile1=a.mp3\r\n")
                                    << QStringList{};
    // The count is the largest 32-bit signed number, and the entry with that very number must be
    // found. Looking up every number up to it would take over two billion steps, and a 32-bit
    // counter would overflow after the last.
    QTest::newRow("huge count costs nothing")
        << QByteArray("[playlist]\r\nNumberOfEntries=2147483647\r\nFile1=a.mp3\r\nFile2147483647=b.mp3\r\n")
        << QStringList{u"{dir}/lists/a.mp3"_s, u"{dir}/lists/b.mp3"_s};
    QTest::newRow("leading zeros name another key")
        << QByteArray("[playlist]\r\nNumberOfEntries=1\r\nFile01=a.mp3\r\n") << QStringList{};
    // The quotes around File2's value are removed before the check for blank, so "" counts as
    // empty.
    QTest::newRow("blank values are skipped")
        << QByteArray("[playlist]\r\nNumberOfEntries=2\r\nFile1=\r\nFile2=\"\"\r\n") << QStringList{};
    QTest::newRow("absolute value") << QByteArray("[playlist]\r\nNumberOfEntries=1\r\nFile1={dir}/c.mp3\r\n")
                                    << QStringList{u"{dir}/c.mp3"_s};
    // Differs from ReadM3U, where a rooted name starts at the root of the file system:
    // "\music\a.mp3" is looked for below "lists".
    QTest::newRow("a rooted Windows value lies in the playlist's folder")
        << QByteArray("[playlist]\r\nNumberOfEntries=1\r\nFile1=\\music\\a.mp3\r\n")
        << QStringList{u"{dir}/lists/music/a.mp3"_s};
    QTest::newRow("drive value unchanged")
        << QByteArray("[playlist]\r\nNumberOfEntries=1\r\nFile1=D:\\a.mp3\r\n")
        << QStringList{u"D:\\a.mp3"_s};
    QTest::newRow("Windows-1252 value")
        << QByteArray("[playlist]\r\nNumberOfEntries=2\r\nFile1=Caf\xE9 \x80.mp3\r\nFile2=a.mp3\r\n")
        << QStringList{QString::fromUtf8("{dir}/lists/Café €.mp3"), u"{dir}/lists/a.mp3"_s};
    QTest::newRow("UTF-8 value") << QByteArray("[playlist]\r\nNumberOfEntries=1\r\nFile1=Caf\xC3\xA9.mp3\r\n")
                                 << QStringList{QString::fromUtf8("{dir}/lists/Café.mp3")};
    QTest::newRow("other sections are not read")
        << QByteArray("[other]\r\nNumberOfEntries=1\r\nFile1=a.mp3\r\n") << QStringList{};
}

void TestPlaylists::pls() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, paths);
    const QString playlist = dir_->filePath(u"lists/list.pls"_s);
    writeFile(playlist, expand(text));
    QCOMPARE(ReadPLS(playlist), expand(paths));
}

void TestPlaylists::plsThatIsMissingGivesNothing() {
    // ReadM3U throws for a missing file, whereas ReadPLS returns an empty list, so callers cannot
    // tell it from a playlist without entries.
    QCOMPARE(ReadPLS(dir_->filePath(u"missing.pls"_s)), QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPlaylists)
#include "tst_playlists.moc"
