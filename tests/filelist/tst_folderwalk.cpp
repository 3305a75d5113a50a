/*
 * Runs WalkFolder over small folder trees on disk and checks which files it reports, in what order
 * and with which facts. Every test starts from the tree that init() writes into a new temporary
 * folder, then adds the links, pipes or further files it needs. Most tests collect the reported
 * paths through walk(), which keeps the order of the callbacks. The link tests rely on the
 * starting tree holding seven files.
 */
#include "TestFiles.h"
#include "filelist/FolderWalk.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestFolderWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void visitsEveryNameDepthFirst();
    void namesComeInFileManagerOrder();
    void linkLoopIsScannedOnce();
    void folderReachedTwiceIsScannedOnce();
    void linksToFilesAreFiles();
    void regularFilesComeWithTheirSize();
    void missingFolderGivesNothing();

private:
    // Turns a name relative to the temporary folder into a full path, the form in which the walk
    // reports files here.
    QString path(const QString &relative) const { return dir_->filePath(relative); }
    QStringList walk(const QString &relative) const {
        QStringList files;
        WalkFolder(path(relative), [&](const QString &file, const auto &) { files.append(file); });
        return files;
    }

    // Replaced by init() before each test; destroying the old QTemporaryDir also removes its
    // folder, so links made by one test cannot reach the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFolderWalk::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Seven files, two of them behind a leading period and one three folders deep. Adding or
    // removing one changes the count of 7 expected by the link tests.
    for (const QString &name :
         {u"root/a.mp3"_s, u"root/.hidden.mp3"_s, u"root/notes.txt"_s, u"root/sub/b.mp3"_s,
          u"root/sub/deeper/c.mp3"_s, u"root/.hiddendir/d.mp3"_s, u"root/z.mp3"_s}) {
        writeFile(path(name));
    }
}

void TestFolderWalk::visitsEveryNameDepthFirst() {
    const QStringList files = walk(u"root"_s);
    QStringList sorted = files;
    // Sorted by plain character codes so that this comparison is about completeness alone; the
    // walk's own order has its own test.
    sorted.sort();
    QCOMPARE(sorted, QStringList({path(u"root/.hidden.mp3"_s), path(u"root/.hiddendir/d.mp3"_s),
                                  path(u"root/a.mp3"_s), path(u"root/notes.txt"_s), path(u"root/sub/b.mp3"_s),
                                  path(u"root/sub/deeper/c.mp3"_s), path(u"root/z.mp3"_s)}));
    // A subfolder is finished before the next name of its parent: the files of sub are next to each other.
    const qsizetype b = files.indexOf(path(u"root/sub/b.mp3"_s));
    const qsizetype c = files.indexOf(path(u"root/sub/deeper/c.mp3"_s));
    // The distance works in either order of the two files. It relies on the comparison above
    // having shown that both are present: a missing one would have index -1 and could pass as a
    // neighbour of index 0.
    QCOMPARE(qAbs(b - c), 1);
}

void TestFolderWalk::namesComeInFileManagerOrder() {
    // Case is ignored at first and digits compare as numbers, so "track 2" comes before "Track
    // 10". Names equal but for case put the lower-case one first, and folders are sorted in among
    // the files.
    const QStringList order = {u"order/A.mp3"_s,         u"order/b.mp3"_s,       u"order/Disc 2/x.mp3"_s,
                               u"order/disc 10/y.mp3"_s, u"order/song.mp3"_s,    u"order/Song.mp3"_s,
                               u"order/Track 1.mp3"_s,   u"order/track 2.mp3"_s, u"order/Track 10.mp3"_s};
    QStringList expected;
    // Created in reverse so that creation order cannot pass for sorting.
    for (auto name = order.crbegin(); name != order.crend(); ++name) {
        writeFile(path(*name));
        // Prepending undoes the reversed loop, so expected ends up in the sequence of order.
        expected.prepend(path(*name));
    }
    QCOMPARE(walk(u"order"_s), expected);
}

void TestFolderWalk::linkLoopIsScannedOnce() {
    // "back" points to a folder above it and "self" to the folder that holds it. Following either
    // without remembering visited folders would report the seven files again under longer paths.
    QVERIFY(QFile::link(path(u"root"_s), path(u"root/sub/back"_s)));
    QVERIFY(QFile::link(path(u"root/sub"_s), path(u"root/sub/self"_s)));
    const QStringList files = walk(u"root"_s);
    QCOMPARE(files.size(), 7);
    QCOMPARE(files.count(path(u"root/a.mp3"_s)), 1);
}

void TestFolderWalk::folderReachedTwiceIsScannedOnce() {
    QVERIFY(QFile::link(path(u"root/sub"_s), path(u"root/alias"_s)));
    const QStringList files = walk(u"root"_s);
    QCOMPARE(files.size(), 7);
    const auto viaEither = [&](const QString &name) {
        // The folder may be entered by its real name or through the link, whichever the walk meets
        // first, so the two counts are added and must give 1 in total.
        return files.count(path(u"root/sub/"_s + name)) + files.count(path(u"root/alias/"_s + name));
    };
    QCOMPARE(viaEither(u"b.mp3"_s), 1);
    QCOMPARE(viaEither(u"deeper/c.mp3"_s), 1);
}

void TestFolderWalk::linksToFilesAreFiles() {
    QVERIFY(QFile::link(path(u"root/a.mp3"_s), path(u"root/link.mp3"_s)));
    // The target does not exist, yet the link's name must still be reported.
    QVERIFY(QFile::link(path(u"nowhere"_s), path(u"root/broken.mp3"_s)));
    const QStringList files = walk(u"root"_s);
    QVERIFY(files.contains(path(u"root/link.mp3"_s)));
    QVERIFY(files.contains(path(u"root/broken.mp3"_s)));
}

// The walk's one look at each name gives the size of a regular file, also through a link, and nothing for
// a broken link or a pipe.
void TestFolderWalk::regularFilesComeWithTheirSize() {
    writeFile(path(u"facts/five.mp3"_s), "12345");
    QVERIFY(QFile::link(path(u"facts/five.mp3"_s), path(u"facts/link.mp3"_s)));
    QVERIFY(QFile::link(path(u"nowhere"_s), path(u"facts/broken.mp3"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"facts/pipe.mp3"_s)).constData(), 0600), 0);
    QMap<QString, int64_t> sizes;
    WalkFolder(path(u"facts"_s), [&](const QString &file, const std::optional<TRegularFileFacts> &facts) {
        // -1 marks a file without facts, since 0 would be a valid size. The key is the part after
        // the last slash.
        sizes.insert(file.mid(file.lastIndexOf(u'/') + 1), facts ? facts->size : -1);
    });
    const QMap<QString, int64_t> expected{
        {u"broken.mp3"_s, -1}, {u"five.mp3"_s, 5}, {u"link.mp3"_s, 5}, {u"pipe.mp3"_s, -1}};
    QCOMPARE(sizes, expected);
}

void TestFolderWalk::missingFolderGivesNothing() {
    QCOMPARE(walk(u"missing"_s), QStringList());
    // Starting at a regular file instead of a folder also gives an empty list.
    QCOMPARE(walk(u"root/a.mp3"_s), QStringList());
}

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folderwalk.moc"
