/*
 * These tests change INI files on disk and compare the result byte for byte. A table drives the
 * three single operations, write, erase key and erase section, through one helper that picks the
 * call by name. Other tests check that an edit without effect leaves the same file in place, that
 * several writes collected in a TProfileEdit equal single ones, and that a replaced file keeps its
 * permissions. The last group makes writing fail and checks the error, the old content and the
 * folder. Every case works in its own temporary folder, which goes away with the case.
 */
#include "platform/AppError.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileStorage.h"
#include "tests/platform/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Stands for "no file at the path" in the tables.
const QByteArray NoFile;

// The file is closed, and so flushed, when the QFile goes out of scope, before the caller touches
// the path again. By default a failed check here leaves only this helper: the failure is recorded,
// but the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A missing file and a folder both give the null array, as neither can be opened for reading.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : NoFile;
}

// A file replaced by another one gets a different inode number, so equal numbers before and after
// mean that no replacement took place. Zero stands for a path that cannot be examined.
ino_t inodeOf(const QString &path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Any name other than the first two erases a section. Arguments that an operation does not use are
// ignored, so table rows leave them empty.
void edit(const QString &operation, const QString &path, const QString &section, const QString &key,
          const QString &value) {
    if (operation == u"write") {
        WriteProfileString(path, section, key, value);
    } else if (operation == u"eraseKey") {
        EraseProfileKey(path, section, key);
    } else {
        EraseProfileSection(path, section);
    }
}

} // namespace

class TestProfileWrite : public QObject {
    Q_OBJECT
private slots:
    void edits_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("new file") << NoFile << u"write"_s << u"s"_s << u"k"_s << u"v"_s
                                  << QByteArray("[s]\r\nk=v\r\n");
        QTest::newRow("empty file") << QByteArray("") << u"write"_s << u"s"_s << u"k"_s << u"v"_s
                                    << QByteArray("[s]\r\nk=v\r\n");
        // Section and key are trimmed before they are written, but the value goes out with its
        // blanks.
        QTest::newRow("names lose blanks, value kept as given")
            << NoFile << u"write"_s << u" s\t"_s << u" k "_s << u"  v \t"_s
            << QByteArray("[s]\r\nk=  v \t\r\n");
        QTest::newRow("empty value") << NoFile << u"write"_s << u"s"_s << u"k"_s << u""_s
                                     << QByteArray("[s]\r\nk=\r\n");
        QTest::newRow("new section at the end, no blank line")
            << QByteArray("[a]\r\nx=1\r\n") << u"write"_s << u"b"_s << u"k"_s << u"v"_s
            << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        // Without the added line end the header would be glued to the last entry, as in x=1[b].
        QTest::newRow("open last line gets CR LF first")
            << QByteArray("[a]\r\nx=1") << u"write"_s << u"b"_s << u"k"_s << u"v"_s
            << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF") << u"write"_s << u"s"_s << u"k"_s
                                              << u"v"_s << QByteArray("\xEF\xBB\xBF[s]\r\nk=v\r\n");
        // The lookup ignores case, but the header and key name already in the file keep their
        // spelling. Only the value changes.
        QTest::newRow("value replaced in place, key keeps its spelling")
            << QByteArray("[S]\r\nKey=old\r\nz=1\r\n") << u"write"_s << u"s"_s << u"KEY"_s << u"new"_s
            << QByteArray("[S]\r\nKey=new\r\nz=1\r\n");
        // The changed line is written anew as name, equals sign and value, so its blanks go, but
        // it keeps its own LF. Every other line keeps its bytes, including the open last one.
        QTest::newRow("other lines keep their bytes")
            << QByteArray("; top\n\n[a]\n  x = 1 \n\tno value\n\n[b]\r\ny=2") << u"write"_s << u"a"_s
            << u"x"_s << u"2"_s << QByteArray("; top\n\n[a]\nx=2\n\tno value\n\n[b]\r\ny=2");
        // A new key goes right behind the last key line, not at the end of the section. The
        // comment and the blank line before [b] therefore stay where they separate the sections.
        QTest::newRow("new key after the last key line")
            << QByteArray("[a]\r\nx=1\r\n;note\r\n\r\n[b]\r\ny=2\r\n") << u"write"_s << u"a"_s << u"k"_s
            << u"v"_s << QByteArray("[a]\r\nx=1\r\nk=v\r\n;note\r\n\r\n[b]\r\ny=2\r\n");
        // With no key to follow, the entry goes directly under the header. The commented-out x
        // does not count as the key.
        QTest::newRow("new key in a section without keys")
            << QByteArray("[a]\r\n;x=1\r\n\r\n[b]\r\n") << u"write"_s << u"a"_s << u"x"_s << u"v"_s
            << QByteArray("[a]\r\nx=v\r\n;x=1\r\n\r\n[b]\r\n");
        QTest::newRow("new key after an open last line")
            << QByteArray("[a]\r\nx=1") << u"write"_s << u"a"_s << u"k"_s << u"v"_s
            << QByteArray("[a]\r\nx=1\r\nk=v\r\n");
        // An inserted line always ends in CR LF, even among CR lines, whereas a replaced line
        // keeps the end it had.
        QTest::newRow("new key in a CR file") << QByteArray("[a]\rx=1\r[b]\r") << u"write"_s << u"a"_s
                                              << u"k"_s << u"v"_s << QByteArray("[a]\rx=1\rk=v\r\n[b]\r");
        // The y of the second section is not looked at. The write goes to the first section of
        // that name, because reading looks there too.
        QTest::newRow("first of two sections")
            << QByteArray("[a]\r\nx=1\r\n[A]\r\ny=2\r\n") << u"write"_s << u"a"_s << u"y"_s << u"3"_s
            << QByteArray("[a]\r\nx=1\r\ny=3\r\n[A]\r\ny=2\r\n");
        QTest::newRow("first of two keys") << QByteArray("[a]\r\nx=1\r\nX=2") << u"write"_s << u"a"_s
                                           << u"x"_s << u"3"_s << QByteArray("[a]\r\nx=3\r\nX=2");
        QTest::newRow("keys before any header are no section")
            << QByteArray("x=1\r\n") << u"write"_s << u"s"_s << u"x"_s << u"v"_s
            << QByteArray("x=1\r\n[s]\r\nx=v\r\n");
        // Values are compared after trimming, so 1 equals the stored 1 and the line is not even
        // tidied up.
        QTest::newRow("identical value changes nothing") << QByteArray("[a]\n x = 1 ") << u"write"_s << u"a"_s
                                                         << u"x"_s << u"1"_s << QByteArray("[a]\n x = 1 ");
        // Written in full, this value would add a section [x] with a key b. It is cut at the first
        // line break, which leaves a.
        QTest::newRow("line break ends the value")
            << NoFile << u"write"_s << u"s"_s << u"k"_s << u"a\n[x]\r\nb=1"_s << QByteArray("[s]\r\nk=a\r\n");

        QTest::newRow("erase key, header stays")
            << QByteArray("[a]\r\nX=1\r\n[b]\r\ny=2\r\n") << u"eraseKey"_s << u"A"_s << u"x"_s << u""_s
            << QByteArray("[a]\r\n[b]\r\ny=2\r\n");
        // Only the first of the two goes, so a later read finds x=2.
        QTest::newRow("erase first of two keys") << QByteArray("[a]\r\nx=1\r\nx=2\r\n") << u"eraseKey"_s
                                                 << u"a"_s << u"x"_s << u""_s << QByteArray("[a]\r\nx=2\r\n");
        QTest::newRow("erase open last line") << QByteArray("[a]\r\ny=1\r\nx=1") << u"eraseKey"_s << u"a"_s
                                              << u"x"_s << u""_s << QByteArray("[a]\r\ny=1\r\n");
        QTest::newRow("erase missing key") << QByteArray("[a]\r\ny=1\r\n") << u"eraseKey"_s << u"a"_s
                                           << u"x"_s << u""_s << QByteArray("[a]\r\ny=1\r\n");
        QTest::newRow("erase key of missing file")
            << NoFile << u"eraseKey"_s << u"a"_s << u"x"_s << u""_s << NoFile;

        // The header and its key lines go, including the y behind the blank line. Whatever is no
        // key line stays and now stands in front of [b].
        QTest::newRow("erase section, comments and other lines stay")
            << QByteArray("[a]\r\nx=1\r\n;c\r\nno value\r\n\r\ny=2\r\n[b]\r\nz=3\r\n") << u"eraseSection"_s
            << u"A"_s << u""_s << u""_s << QByteArray(";c\r\nno value\r\n\r\n[b]\r\nz=3\r\n");
        // Unlike writing or erasing a key, this takes all sections of the name, in any letter
        // case. Otherwise the second [F] would become the first match for the next read.
        QTest::newRow("erase every section of the name")
            << QByteArray("\xEF\xBB\xBF[f]\r\n1=a\r\n[b]\r\nz=3\r\n[F]\r\n2=b") << u"eraseSection"_s << u"f"_s
            << u""_s << u""_s << QByteArray("\xEF\xBB\xBF[b]\r\nz=3\r\n");
        QTest::newRow("erase missing section") << QByteArray("[a]\r\nx=1") << u"eraseSection"_s << u"f"_s
                                               << u""_s << u""_s << QByteArray("[a]\r\nx=1");
        QTest::newRow("erase section of missing file")
            << NoFile << u"eraseSection"_s << u"f"_s << u""_s << u""_s << NoFile;
    }
    void edits() {
        QFETCH(QByteArray, before);
        QFETCH(QString, operation);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("test.ini"));
        // Null means that no file is made. The row "empty file" holds an empty array that is not
        // null, so its file is created with no bytes.
        if (!before.isNull()) {
            writeBytes(path, before);
        }
        edit(operation, path, section, key, value);
        QCOMPARE(readBytes(path), after);
        // QByteArray treats null and empty as equal, so the comparison above cannot tell a missing
        // file from an empty one. Counting the entries does, and it also finds a temporary file
        // left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 after.isNull() ? 0 : 1);
    }

    // A write or erase that changes nothing leaves the very same file in place.
    void noChangeNoWrite_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("key");
        QTest::newRow("identical value") << u"write"_s << u"x"_s;
        QTest::newRow("missing key") << u"eraseKey"_s << u"y"_s;
        QTest::newRow("missing section") << u"eraseSection"_s << u""_s;
    }
    void noChangeNoWrite() {
        QFETCH(QString, operation);
        QFETCH(QString, key);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("test.ini"));
        writeBytes(path, "[a]\r\nx=1\r\n");
        const ino_t inode = inodeOf(path);
        // Each row is an edit without effect: x already holds 1, and neither key y nor section b
        // exists.
        edit(operation, path, operation == u"eraseSection" ? QStringLiteral("b") : QStringLiteral("a"), key,
             QStringLiteral("1"));
        QCOMPARE(inodeOf(path), inode);
    }

    // Several writes in one edit give the bytes that as many single writes give; the edit's document is the
    // file as it was read, and a file the writes leave as it was is not replaced.
    void editOfManyKeys() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString single = dir.filePath(QStringLiteral("single.ini"));
        const QString edited = dir.filePath(QStringLiteral("edited.ini"));
        const QByteArray before = "; note\r\n[a]\r\nx=1\r\n[c]\r\nw=0";
        writeBytes(single, before);
        writeBytes(edited, before);
        // The writes cover no change, a new key, a new section, a key found by trimmed name in
        // another case, and a value cut at its line break. Applied in order they give x=5 and y=2
        // in [a], w=line in [c], and z=3 in a new [b] at the end. The open line w=0 gets its CR LF
        // when [b] is added.
        const QStringList writes[] = {{u"a"_s, u"x"_s, u"1"_s},
                                      {u"a"_s, u"y"_s, u"2"_s},
                                      {u"b"_s, u"z"_s, u"3"_s},
                                      {u" A "_s, u"X"_s, u"5"_s},
                                      {u"c"_s, u"w"_s, u"line\nbreak"_s}};
        TProfileEdit edit(edited);
        for (const QStringList &write : writes) {
            WriteProfileString(single, write[0], write[1], write[2]);
            edit.writeString(write[0], write[1], write[2]);
        }
        // original() still shows the file as it was read, so the pending y is not in it.
        QVERIFY(!edit.original().hasKey(u"a"_s, u"y"_s));
        // writeString() only collects changes. Nothing reaches the disk before save().
        QCOMPARE(readBytes(edited), before);
        edit.save();
        QCOMPARE(readBytes(edited), readBytes(single));

        const ino_t inode = inodeOf(edited);
        TProfileEdit unchanged(edited);
        // x became 5 through the earlier edit, so this write changes nothing and save() must leave
        // the inode alone.
        unchanged.writeString(u"a"_s, u"x"_s, u"5"_s);
        unchanged.save();
        QCOMPARE(inodeOf(edited), inode);
    }

    void replacedFileKeepsPermissions() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("test.ini"));
        writeBytes(path, "[a]\r\nx=1\r\n");
        // A replacement created for the owner alone would lose the group's read right, which is
        // why that bit is set here.
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        WriteProfileString(path, QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("2"));
        QCOMPARE(readBytes(path), QByteArray("[a]\r\nx=2\r\n"));
        // On Unix Qt also reports the rights of the current user, which were not among the flags
        // set above, so they are masked out.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    }

    // A failed write raises the error with the full path, keeps the old file and leaves no temporary file.
    void failedWrite_data() {
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder missing") << u"missing folder"_s;
        QTest::newRow("path is a folder") << u"folder"_s;
        QTest::newRow("disk full") << u"full"_s;
        QTest::newRow("read-only folder") << u"read-only"_s;
        QTest::newRow("file above the size limit") << u"huge"_s;
    }
    void failedWrite() {
        QFETCH(QString, cause);
        // Root is not held back by permission bits, so the expected error would never come.
        if (cause == u"read-only" && geteuid() == 0) {
            QSKIP("root writes into read-only folders");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = cause == u"missing folder" ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = folder + QStringLiteral("/test.ini");
        const QByteArray old = "[a]\r\nx=1\r\n";
        if (cause == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (cause != u"missing folder") {
            writeBytes(path, old);
        }
        if (cause == u"huge") {
            QVERIFY(QFile::resize(path, MaxProfileFileBytes + 1));
        }
        // Taken after the file has been enlarged, so the later comparison covers the oversized
        // content. For a folder or a missing path it is null both times.
        const QByteArray before = readBytes(path);
        if (cause == u"read-only") {
            // The owner may list and enter the folder but create nothing in it. The old file
            // itself stays writable, so the expected error has to come from the folder.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }

        // If nothing is thrown the message stays empty and the comparison below fails, so a write
        // that wrongly succeeds is noticed.
        QString message;
        try {
            // The limit lives only inside the try block, so it is gone before the checks run. The
            // new content would take 18 bytes, more than the 8 given here.
            const FileSizeLimit limit(cause == u"full" ? 8 : RLIM_INFINITY);
            WriteProfileString(path, QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("new value"));
        } catch (const AppError &error) {
            message = error.message();
        }
        // The folder gets its write permission back before the checks, because a failing check
        // returns at once and the temporary folder must still be removable.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(message, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(readBytes(path), before);
        // With the folder missing there is nothing to list. In the other cases test.ini, be it a
        // file or a folder, must be the only entry.
        if (QFileInfo::exists(folder)) {
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("test.ini")});
        }
    }
};

QTEST_GUILESS_MAIN(TestProfileWrite)
#include "tst_profilewrite.moc"
