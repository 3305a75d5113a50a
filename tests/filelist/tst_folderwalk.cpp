#include "TestFiles.h"
#include "filelist/FolderWalk.h"

#include <QTemporaryDir>
#include <QTest>

class TestFolderWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void visitsEveryNameDepthFirst();
    void namesComeInFileManagerOrder();
    void linkLoopIsScannedOnce();
    void folderReachedTwiceIsScannedOnce();
    void linksToFilesAreFiles();
    void missingFolderGivesNothing();

private:
    QString path(const QString &relative) const { return dir_->filePath(relative); }
    QStringList walk(const QString &relative) const {
        QStringList files;
        WalkFolder(path(relative), [&](const QString &file) { files.append(file); });
        return files;
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFolderWalk::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const char *name : {"root/a.mp3", "root/.hidden.mp3", "root/notes.txt", "root/sub/b.mp3",
                             "root/sub/deeper/c.mp3", "root/.hiddendir/d.mp3", "root/z.mp3"}) {
        writeFile(path(name));
    }
}

void TestFolderWalk::visitsEveryNameDepthFirst() {
    const QStringList files = walk("root");
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(sorted, QStringList({path("root/.hidden.mp3"), path("root/.hiddendir/d.mp3"), path("root/a.mp3"),
                                  path("root/notes.txt"), path("root/sub/b.mp3"),
                                  path("root/sub/deeper/c.mp3"), path("root/z.mp3")}));
    // A subfolder is finished before the next name of its parent: the files of sub are next to each other.
    const qsizetype b = files.indexOf(path("root/sub/b.mp3"));
    const qsizetype c = files.indexOf(path("root/sub/deeper/c.mp3"));
    QCOMPARE(qAbs(b - c), 1);
}

void TestFolderWalk::namesComeInFileManagerOrder() {
    const QStringList order = {"order/A.mp3",         "order/b.mp3",       "order/Disc 2/x.mp3",
                               "order/disc 10/y.mp3", "order/Song.mp3",    "order/song.mp3",
                               "order/Track 1.mp3",   "order/track 2.mp3", "order/Track 10.mp3"};
    QStringList expected;
    // Created in reverse so that creation order cannot pass for sorting.
    for (auto name = order.crbegin(); name != order.crend(); ++name) {
        writeFile(path(*name));
        expected.prepend(path(*name));
    }
    QCOMPARE(walk("order"), expected);
}

void TestFolderWalk::linkLoopIsScannedOnce() {
    QVERIFY(QFile::link(path("root"), path("root/sub/back")));
    QVERIFY(QFile::link(path("root/sub"), path("root/sub/self")));
    const QStringList files = walk("root");
    QCOMPARE(files.size(), 7);
    QCOMPARE(files.count(path("root/a.mp3")), 1);
}

void TestFolderWalk::folderReachedTwiceIsScannedOnce() {
    QVERIFY(QFile::link(path("root/sub"), path("root/alias")));
    const QStringList files = walk("root");
    QCOMPARE(files.size(), 7);
    const auto viaEither = [&](const QString &name) {
        return files.count(path("root/sub/" + name)) + files.count(path("root/alias/" + name));
    };
    QCOMPARE(viaEither("b.mp3"), 1);
    QCOMPARE(viaEither("deeper/c.mp3"), 1);
}

void TestFolderWalk::linksToFilesAreFiles() {
    QVERIFY(QFile::link(path("root/a.mp3"), path("root/link.mp3")));
    QVERIFY(QFile::link(path("nowhere"), path("root/broken.mp3")));
    const QStringList files = walk("root");
    QVERIFY(files.contains(path("root/link.mp3")));
    QVERIFY(files.contains(path("root/broken.mp3")));
}

void TestFolderWalk::missingFolderGivesNothing() {
    QCOMPARE(walk("missing"), QStringList());
    QCOMPARE(walk("root/a.mp3"), QStringList());
}

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folderwalk.moc"
