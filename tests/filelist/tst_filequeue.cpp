/*
 * Checks the file queue on real files: adding, removing, undoing, marking, sorting, loading and
 * saving. init() gives each run a new program folder, which also holds the saved list and the
 * settings. A test makes its files there, acts on a TFileQueue and compares listed() with the
 * paths it expects; asListFile() turns the same paths into the bytes the saved list must have. A
 * spy on saveRequested shows whether a change asks for a save, while SaveFileList() does the
 * writing. Paths are compared in exact case, so the folder must lie on a file system that tells
 * case apart.
 */
#include "TestFiles.h"
#include "app/AppPaths.h"
#include "filelist/FileQueue.h"
#include "platform/AppError.h"
#include "platform/ProfileFile.h"
#include "tests/TestProgramFolder.h"
#include "tests/platform/FileSizeLimit.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Reads the queue through its model, in list order, as full paths.
QStringList listed(const TFileQueue &queue) {
    QStringList paths;
    for (int row = 0; row < queue.model().count(); ++row) {
        paths.append(queue.model().item(row).FullPath());
    }
    return paths;
}

// The format of the saved list: UTF-8, one full path per line, with CR LF after the last one too.
// An empty queue gives no bytes at all.
QByteArray asListFile(const QStringList &paths) {
    QByteArray bytes;
    for (const QString &path : paths) {
        bytes += path.toUtf8() + "\r\n";
    }
    return bytes;
}

} // namespace

class TestFileQueue : public QObject {
    Q_OBJECT
private slots:
    void init();

    void addFileRules();
    void addFileHidesArrow();
    void addFileTakesRelativePathsFromCurrentFolder();
    void addListsOneCleanPathPerFile_data();
    void addListsOneCleanPathPerFile();
    void namesDifferingOnlyInCaseAreTwoFiles();
    void removeSelected_data();
    void removeSelected();
    void clearEmptiesAndSaves();
    void undoPutsRemovedEntriesBack_data();
    void undoPutsRemovedEntriesBack();
    void finishedEntryLeavesWithoutDeferredSave();
    void failedEntryMovesToEnd();
    void marksAreNotSaved();
    void sortingGivesTheFolderScansOrder_data();
    void sortingGivesTheFolderScansOrder();

    void addFilesExpandsPlaylistsInPlaceAndSavesOnce();
    void addFilesStopsAtAnUnreadablePlaylist();
    void dropAddsFoldersAndFiles();
    void dropOpensPlaylistsAndScansSkipThem_data();
    void dropOpensPlaylistsAndScansSkipThem();
    void namesWithLineBreaksAreRefusedOncePerAdd();

    void saveWritesPathsAndErasesSection();
    void failedSaveKeepsTheOldList();
    void loadTakesSectionThenListFile();
    void loadCountsKeysWithValues();
    void loadFromClipboardReadsNothingElse();
    void loadFromClipboardTakesFileUrls_data();
    void loadFromClipboardTakesFileUrls();
    void loadWithoutFilesGivesEmptyList();
    void unreadableListFileThrowsAfterTheSection();

private:
    // The helpers below need dir_ to be filled, which holds inside tests but not in the _data
    // functions: Qt Test calls those before init().
    QString file(const QString &relative) const { return dir_->filePath(relative); }
    // The tables write {dir} for the folder, because each of their rows runs in a new one whose
    // path is not known when the table is built. The text comes by value since replace() changes
    // it in place.
    QString expand(QString text) const { return text.replace(QStringLiteral("{dir}"), dir_->path()); }
    QStringList expand(const QStringList &texts) const {
        QStringList expanded;
        for (const QString &text : texts) {
            expanded.append(expand(text));
        }
        return expanded;
    }
    // The content matters only where sizes or playlists are tested; by default each file is one
    // byte long, so that a sort by size finds nothing but ties.
    QString makeFile(const QString &relative, const QByteArray &bytes = "x") {
        writeFile(file(relative), bytes);
        return file(relative);
    }
    // The files are m/0.mp3, m/1.mp3 and so on. Their base names are their numbers, which lets a
    // test read the list order back from the names.
    QStringList makeFiles(int count) {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths.append(makeFile(QStringLiteral("m/%1.mp3").arg(i)));
        }
        return paths;
    }

    // An optional, so that init() can replace the folder: emplace() destroys the old one before it
    // makes the next. The helpers dereference it without a check.
    std::optional<TestProgramFolder> dir_;
};

// Qt Test calls this before each test and before each row of a table, so no list, settings or song
// files are left over from the run before.
void TestFileQueue::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

// Nine files and folders are offered and three become entries. Each refusal has to be silent:
// AddFile() neither throws nor stops what follows.
void TestFileQueue::addFileRules() {
    TFileQueue queue;
    const QString song = makeFile(u"Music/a.mp3"_s, "12345");
    // Same letters as the first song but another folder by case, so it must become an entry of its
    // own further down.
    makeFile(u"music/a.mp3"_s);
    queue.AddFile(song);
    queue.AddFile(file(u"Music/A.MP3"_s));   // no such file: names differ in case
    queue.AddFile(file(u"music/a.mp3"_s));   // folder differs in case: another file
    queue.AddFile(makeFile(u"notes.txt"_s)); // extension not accepted
    queue.AddFile(makeFile(u"song"_s));      // no extension
    queue.AddFile(file(u"missing.mp3"_s));   // no such file
    queue.AddFile(file(u"Music"_s));         // a folder
    queue.AddFile(QString());
    queue.AddFile(makeFile(u"list.pls"_s)); // playlists are entries of their own here
    QCOMPARE(listed(queue), QStringList({song, file(u"music/a.mp3"_s), file(u"list.pls"_s)}));

    const TFileItem &entry = queue.model().item(0);
    QCOMPARE(entry.FileName, u"a.mp3"_s);
    QCOMPARE(entry.FilePath, file(u"Music/"_s));
    // Size and date come from the file itself: "12345" is five bytes.
    QCOMPARE(entry.FileSize, 5);
    QVERIFY(entry.FileDate > 0);
}

// A new entry goes to the end and breaks the sorted order, so the arrow has to go. A refused one
// leaves the arrow and ListChanged as they were.
void TestFileQueue::addFileHidesArrow() {
    TFileQueue queue;
    queue.AddFile(makeFile(u"b.mp3"_s, "123"));
    queue.model().sort(0, Qt::AscendingOrder);
    // Adding b.mp3 has set the flag already; clearing it makes the check below speak for the next
    // add alone.
    queue.ListChanged = false;

    queue.AddFile(makeFile(u"a.mp3"_s, "1234567"));
    QCOMPARE(queue.model().count(), 2);
    QVERIFY(queue.ListChanged);
    QVERIFY(!queue.model().sortArrowVisible());
    QCOMPARE(queue.model().item(1).FileName, u"a.mp3"_s); // appended, not sorted in

    // A refused file changes nothing.
    queue.ListChanged = false;
    queue.model().sort(0, Qt::AscendingOrder);
    queue.AddFile(file(u"a.mp3"_s));
    QCOMPARE(queue.model().count(), 2);
    // The flag was cleared before the sort as well, so this also shows that a direct call of the
    // model's sort() leaves it alone.
    QVERIFY(!queue.ListChanged);
    QVERIFY(queue.model().sortArrowVisible());
}

void TestFileQueue::addFileTakesRelativePathsFromCurrentFolder() {
    makeFile(u"here/a.mp3"_s);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(file(u"here"_s)));
    TFileQueue queue;
    queue.AddFile(u"a.mp3"_s);
    // The current folder belongs to the whole process. It is put back before the comparison,
    // because a failing QCOMPARE returns at once and would leave it changed for later tests.
    QDir::setCurrent(previous);
    QCOMPARE(listed(queue), QStringList({QFileInfo(file(u"here"_s)).absoluteFilePath() + u"/a.mp3"_s}));
}

// One file may be spelled in many ways, and the queue finds duplicates by path text. Paths
// therefore have to be absolute and cleaned before the comparison, or the same file would be
// listed several times.
void TestFileQueue::addListsOneCleanPathPerFile_data() {
    QTest::addColumn<QStringList>("added"); // in the current folder {dir}/m
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("dot part") << QStringList{u"{dir}/m/a.mp3"_s, u"{dir}/m/./a.mp3"_s}
                              << QStringList{u"{dir}/m/a.mp3"_s};
    QTest::newRow("dot-dot part") << QStringList{u"{dir}/m/../m/a.mp3"_s, u"{dir}/m/a.mp3"_s}
                                  << QStringList{u"{dir}/m/a.mp3"_s};
    QTest::newRow("doubled separators")
        << QStringList{u"{dir}//m///a.mp3"_s, u"{dir}/m/a.mp3"_s} << QStringList{u"{dir}/m/a.mp3"_s};
    QTest::newRow("relative spellings")
        << QStringList{u"./a.mp3"_s, u"../m/a.mp3"_s, u"a.mp3"_s} << QStringList{u"{dir}/m/a.mp3"_s};
    // The parent of the root is the root, so the leading dot-dot parts just drop out.
    QTest::newRow("dot-dot above the root")
        << QStringList{u"/../..{dir}/m/a.mp3"_s} << QStringList{u"{dir}/m/a.mp3"_s};
    QTest::newRow("playlist entries")
        << QStringList{u"{dir}/lists/list.m3u"_s} << QStringList{u"{dir}/m/a.mp3"_s};
    // Cleaning works on the text and does not resolve links: link/a.mp3 and m/a.mp3 are one file
    // on the disk, yet they stay two entries.
    QTest::newRow("links are kept") << QStringList{u"{dir}/link/./a.mp3"_s, u"{dir}/m/a.mp3"_s}
                                    << QStringList{u"{dir}/link/a.mp3"_s, u"{dir}/m/a.mp3"_s};
}

void TestFileQueue::addListsOneCleanPathPerFile() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, entries);
    makeFile(u"m/a.mp3"_s);
    // Three spellings of one song, relative to the playlist's own folder. From lists, "../m/a.mp3"
    // leads to m/a.mp3.
    makeFile(u"lists/list.m3u"_s, "../m/a.mp3\r\n./../m/a.mp3\r\n..//m/a.mp3\r\n");
    QVERIFY(QFile::link(file(u"m"_s), file(u"link"_s)));
    const QString previous = QDir::currentPath();
    // The relative spellings in the table count from m: "../m/a.mp3" goes up to the program folder
    // and back down.
    QVERIFY(QDir::setCurrent(file(u"m"_s)));
    TFileQueue queue;
    queue.AddFiles(expand(added));
    QDir::setCurrent(previous);
    QCOMPARE(listed(queue), expand(entries));
}

void TestFileQueue::namesDifferingOnlyInCaseAreTwoFiles() {
    const QString upper = makeFile(u"m/Song.mp3"_s);
    const QString lower = makeFile(u"m/song.mp3"_s);
    TFileQueue queue;
    queue.AddFile(upper);
    queue.AddFile(lower);
    QCOMPARE(listed(queue), QStringList({upper, lower}));
    // Taking off the finished file must not touch its neighbour, whose name differs in one
    // capital.
    queue.RemoveFinishedEntry(lower);
    QCOMPARE(listed(queue), QStringList({upper}));
}

// Each case starts with ten files, 0.mp3 to 9.mp3. The row to select afterwards is the first
// selected row, or the last one left if that is smaller, and -1 if nothing was selected or nothing
// is left. For 3 and 5 it is row 3, where 4.mp3 now stands; for 9 alone it is 8.
void TestFileQueue::removeSelected_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("decoding"); // the entries being decoded
    QTest::addColumn<QString>("remaining");   // entry numbers left, in order
    QTest::addColumn<int>("selectRow");
    QTest::addColumn<QString>("message");

    const QString none;
    QTest::newRow("3 and 5 of ten: the entry moved into 3 is selected")
        << QList<int>{3, 5} << QList<int>{} << "01246789" << 3 << none;
    QTest::newRow("the last entry: the new last is selected")
        << QList<int>{9} << QList<int>{} << "012345678" << 8 << none;
    QTest::newRow("all while idle") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{} << "" << -1
                                    << none;
    // An entry being decoded is kept even when selected, and the message says so. The other nine
    // go all the same.
    QTest::newRow("all while decoding: the first stays")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{0} << "0" << 0 << "0.mp3 is decoding now!";
    QTest::newRow("only the first while decoding")
        << QList<int>{0} << QList<int>{0} << "0123456789" << 0 << "0.mp3 is decoding now!";
    QTest::newRow("the first while idle") << QList<int>{0} << QList<int>{} << "123456789" << 0 << none;
    QTest::newRow("first and another while decoding")
        << QList<int>{0, 4} << QList<int>{0} << "012356789" << 0 << "0.mp3 is decoding now!";
    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{} << "0123456789" << -1 << none;
    // After a sort or a drag the file being decoded may stand anywhere.
    QTest::newRow("decoding entry moved down: the first may go")
        << QList<int>{0, 3} << QList<int>{3} << "123456789" << 0 << "3.mp3 is decoding now!";
    // Decoding protects the file, not the first row: 6.mp3 is busy but not selected, so 0.mp3 goes
    // without a message.
    QTest::newRow("decoding entry moved down, first alone")
        << QList<int>{0} << QList<int>{6} << "123456789" << 0 << none;
    QTest::newRow("decoding entry last among all")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{9} << "9" << 0 << "9.mp3 is decoding now!";
    // Several decoders: each entry being decoded stays; the message names the first of them in the list.
    QTest::newRow("all while three decode") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{5, 2, 7}
                                            << "257" << 0 << "2.mp3 is decoding now!";
    // The message speaks of selected entries only: 0.mp3 is decoding as well and comes first, but
    // it was not asked to go.
    QTest::newRow("one of two being decoded selected")
        << QList<int>{1, 4} << QList<int>{0, 1} << "012356789" << 1 << "1.mp3 is decoding now!";
    QTest::newRow("none of those being decoded selected")
        << QList<int>{3} << QList<int>{0, 1} << "012456789" << 3 << none;
}

void TestFileQueue::removeSelected() {
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, decoding);
    QFETCH(QString, remaining);
    QFETCH(int, selectRow);
    QFETCH(QString, message);

    TFileQueue queue;
    for (int i = 0; i < 10; ++i) {
        queue.AddFile(makeFile(QStringLiteral("%1.mp3").arg(i), QByteArray(i + 1, 'x')));
    }
    queue.ListChanged = false;
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);

    // RemoveSelected() takes the selection as rows but the busy files as paths. The rows are
    // translated before the call, as they shift once entries go.
    QStringList decodingPaths;
    for (const int row : decoding) {
        decodingPaths << queue.model().item(row).FullPath();
    }
    const TRemoveOutcome outcome = queue.RemoveSelected(selected, decodingPaths);

    QString left;
    for (int row = 0; row < queue.model().count(); ++row) {
        // Cutting off ".mp3" leaves one digit per entry, so the string shows which entries are
        // left and in what order.
        left += queue.model().item(row).FileName.chopped(4);
    }
    QCOMPARE(left, remaining);
    QCOMPARE(outcome.selectRow, selectRow);
    QCOMPARE(outcome.message, message);
    // One digit stands for one entry, so fewer than ten digits mean that something was removed. A
    // call that only refuses must neither set the flag nor ask for a save.
    const bool removedAny = remaining.size() < 10;
    QCOMPARE(queue.ListChanged, removedAny);
    QCOMPARE(saves.count(), removedAny ? 1 : 0);
}

// Clearing sends one save request, as a removal does, and the empty queue must then read back as
// no bytes.
void TestFileQueue::clearEmptiesAndSaves() {
    TFileQueue queue;
    for (const QString &path : makeFiles(3)) {
        queue.AddFile(path);
    }
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);
    queue.ClearList();
    QCOMPARE(queue.model().count(), 0);
    QCOMPARE(saves.count(), 1);
    queue.SaveFileList();
    QCOMPARE(readFile(ProgramPaths().listFile()), QByteArray());
}

// Files 0 to 4 are listed; a removal (rows, or all for Clear), then what happens before the undo: another
// removal, a finished file leaving, a removed file added again.
void TestFileQueue::undoPutsRemovedEntriesBack_data() {
    QTest::addColumn<QList<int>>("removed"); // empty: Clear
    QTest::addColumn<QList<int>>("removedNext");
    QTest::addColumn<int>("finished");   // the file taken off after decoding, or -1
    QTest::addColumn<int>("addedAgain"); // the file added again, or -1
    QTest::addColumn<QString>("afterUndo");
    QTest::addColumn<QList<int>>("restoredRows");

    QTest::newRow("remove") << QList<int>{1, 3} << QList<int>{} << -1 << -1 << u"01234"_s << QList<int>{1, 3};
    QTest::newRow("clear") << QList<int>{} << QList<int>{} << -1 << -1 << u"01234"_s
                           << QList<int>{0, 1, 2, 3, 4};
    // Files 1 2 3 are left, then 2 leaves. The undo puts 0 back at row 0, giving 0 1 3; the old
    // row 4 is now past the end, so file 4 goes to row 3.
    QTest::newRow("list shorter meanwhile")
        << QList<int>{0, 4} << QList<int>{} << 2 << -1 << u"0134"_s << QList<int>{0, 3};
    // After the clear the list holds file 2 alone. Files 0 and 1 go in before it; 2 itself is
    // skipped as already listed, so row 2 is missing from the restored rows; 3 and 4 follow at
    // their old places.
    QTest::newRow("removed file listed again")
        << QList<int>{} << QList<int>{} << -1 << 2 << u"01234"_s << QList<int>{0, 1, 3, 4};
    // Both removals take row 0, that is file 0 and then file 1. The second offer replaces the
    // first, so the undo brings back file 1 and file 0 stays away.
    QTest::newRow("only the last removal")
        << QList<int>{0} << QList<int>{0} << -1 << -1 << u"1234"_s << QList<int>{0};
}

void TestFileQueue::undoPutsRemovedEntriesBack() {
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, removedNext);
    QFETCH(int, finished);
    QFETCH(int, addedAgain);
    QFETCH(QString, afterUndo);
    QFETCH(QList<int>, restoredRows);

    TFileQueue queue;
    const QStringList paths = makeFiles(5);
    for (const QString &path : paths) {
        queue.AddFile(path);
    }
    // In three of the cases this file is removed and must come back with its mark; in the other
    // two it stays listed, and the undo around it must not disturb the mark.
    queue.MarkFailed(paths[3], u"failed"_s);
    QSignalSpy offers(&queue, &TFileQueue::removalUndoable);
    if (removed.isEmpty()) {
        queue.ClearList();
    } else {
        queue.RemoveSelected(removed, {});
    }
    QCOMPARE(offers.count(), 1);
    // The signal carries the number of entries that can be put back, which is all five after a
    // clear.
    QCOMPARE(offers.first().first().toInt(), removed.isEmpty() ? 5 : removed.size());
    if (!removedNext.isEmpty()) {
        queue.RemoveSelected(removedNext, {});
    }
    if (finished >= 0) {
        queue.RemoveFinishedEntry(paths[finished]);
    }
    if (addedAgain >= 0) {
        queue.AddFile(paths[addedAgain]);
    }
    // Set up after the preparing steps, and the flag is cleared, so that the checks below see the
    // undo alone.
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);
    queue.ListChanged = false;

    QCOMPARE(queue.UndoRemoval(), restoredRows);
    QString order;
    for (const QString &path : listed(queue)) {
        order += QFileInfo(path).completeBaseName();
    }
    QCOMPARE(order, afterUndo);
    QVERIFY(queue.ListChanged);
    QCOMPARE(saves.count(), 1);
    // The failed file's mark came back with it.
    const int failedRow = int(listed(queue).indexOf(paths[3]));
    QCOMPARE(queue.model().mark(failedRow).Kind, TEntryMark::State::Failed);
    queue.SaveFileList();
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(listed(queue)));

    // Taken back once only.
    QCOMPARE(queue.UndoableCount(), 0);
    // A second undo finds nothing: it returns no rows and asks for no save.
    QCOMPARE(queue.UndoRemoval(), QList<int>());
    QCOMPARE(saves.count(), 1);
}

// The batch saves once per finished file itself: these changes ask for no second, deferred save.
void TestFileQueue::finishedEntryLeavesWithoutDeferredSave() {
    TFileQueue queue;
    const QStringList paths = makeFiles(3);
    for (const QString &path : paths) {
        queue.AddFile(path);
    }
    queue.model().sort(0, Qt::DescendingOrder); // the user may sort while a file decodes
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);
    // The file name on the disk ends in ".mp3", so this path names no entry and the call must do
    // nothing.
    queue.RemoveFinishedEntry(file(u"m/0.MP3"_s)); // names must match exactly
    QCOMPARE(queue.model().count(), 3);
    queue.RemoveFinishedEntry(paths[0]);
    // The sort made the order 2 1 0. The entry is found by its path, now in the last row, and not
    // by the row where it was when decoding began.
    QCOMPARE(listed(queue), QStringList({paths[2], paths[1]}));
    QCOMPARE(saves.count(), 0);

    queue.RemoveFinishedEntry(file(u"M/1.mp3"_s)); // folders must match exactly
    QCOMPARE(queue.model().count(), 2);
    // The user's removals still ask for one.
    queue.RemoveSelected({0}, {});
    QCOMPARE(saves.count(), 1);
}

// The failed file leaves its place at the front without a save request, as the batch writes the
// list itself.
void TestFileQueue::failedEntryMovesToEnd() {
    TFileQueue queue;
    const QStringList paths = makeFiles(3);
    for (const QString &path : paths) {
        queue.AddFile(path);
    }
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);
    queue.MoveEntryToEnd(paths[0]);
    QCOMPARE(listed(queue), QStringList({paths[1], paths[2], paths[0]}));
    QCOMPARE(saves.count(), 0);
}

// Marks live for the session only: setting one asks for no save, and the list file holds bare
// paths.
void TestFileQueue::marksAreNotSaved() {
    TFileQueue queue;
    const QStringList paths = makeFiles(3);
    for (const QString &path : paths) {
        queue.AddFile(path);
    }
    QSignalSpy saves(&queue, &TFileQueue::saveRequested);
    queue.MarkFailed(paths[0], u"failed"_s);
    queue.MarkRunning(paths[1]);
    // A path that is not listed is passed over: nothing is added and nothing is thrown.
    queue.MarkFailed(file(u"m/9.mp3"_s), u"not listed"_s);
    QCOMPARE(saves.count(), 0);
    queue.SaveFileList();
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(paths));

    // A run replaces a failure's mark; its end takes only the running mark.
    queue.MarkRunning(paths[0]);
    QCOMPARE(queue.model().mark(0).Kind, TEntryMark::State::Running);
    queue.MarkRunEnded(paths[0]);
    QCOMPARE(queue.model().mark(0).Kind, TEntryMark::State::None);
    queue.MarkFailed(paths[0], u"failed again"_s);
    // The failure is reported before the end of the run. Ending the run must therefore leave a
    // failed mark alone, or the reason would vanish at once.
    queue.MarkRunEnded(paths[0]);
    QCOMPARE(queue.model().mark(0).Reason, u"failed again"_s);
    queue.ClearRunningMarks();
    // Marked as running near the start of the test and never ended, this entry loses its mark only
    // through ClearRunningMarks().
    QCOMPARE(queue.model().mark(1).Kind, TEntryMark::State::None);
    QCOMPARE(queue.model().mark(0).Kind, TEntryMark::State::Failed);
}

void TestFileQueue::sortingGivesTheFolderScansOrder_data() {
    QTest::addColumn<int>("column");
    // By name the test needs a single folder: with subfolders, a sort by name would mix their
    // files, while a scan lists folder by folder.
    QTest::newRow("by name, within one folder") << 0;
    QTest::newRow("by path, a whole tree") << 1;
}

void TestFileQueue::sortingGivesTheFolderScansOrder() {
    QFETCH(int, column);
    // One collation for both: a sorted queue and a scanned folder never disagree.
    const QStringList names = {u"Track 10.mp3"_s, u"Track 2.mp3"_s, u"Åsa.mp3"_s,  u"Zed.mp3"_s,
                               u"apple.mp3"_s,    u"Song.mp3"_s,    u"song.mp3"_s, u"Ölund.mp3"_s};
    for (const QString &name : names) {
        makeFile(u"tree/"_s + name);
        // For the path column the same eight names also go into two subfolders, 24 files in all.
        // "Disc 2" and "disc 10" test that folder names, too, sort by number and with case last.
        if (column == 1) {
            makeFile(u"tree/Disc 2/"_s + name);
            makeFile(u"tree/disc 10/"_s + name);
        }
    }
    TFileQueue queue;
    queue.AddFolder(file(u"tree"_s));
    const QStringList scanned = listed(queue);
    QCOMPARE(scanned.size(), column == 1 ? 3 * names.size() : names.size());

    queue.model().sort(column, Qt::DescendingOrder);
    queue.model().sort(2, Qt::AscendingOrder); // all of one size: stays reversed
    // Makes sure the last sort starts from a different order, so that it has to do the work
    // itself.
    QVERIFY(listed(queue) != scanned);
    queue.model().sort(column, Qt::AscendingOrder);
    QCOMPARE(listed(queue), scanned);
}

// Entries of a playlist take its place among the files given, here 1, then 2 and 0, then 3. The
// last file, 0, is listed by then and adds nothing. The lines in the playlists count from the
// folder the playlists lie in.
void TestFileQueue::addFilesExpandsPlaylistsInPlaceAndSavesOnce() {
    const QStringList songs = makeFiles(4);
    const QString playlist = makeFile(u"m/list.m3u"_s, "#EXTM3U\r\n2.mp3\r\n0.mp3\r\n");
    const QString pls = makeFile(u"m/list.pls"_s, "[playlist]\r\nNumberOfEntries=1\r\nFile1=3.mp3\r\n");
    TFileQueue queue;
    queue.AddFiles({songs[1], playlist, pls, songs[0]});
    QCOMPARE(listed(queue), QStringList({songs[1], songs[2], songs[0], songs[3]}));
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(listed(queue)));
}

// The files before the missing playlist stay in the queue, those after it are not reached, and the
// exception comes before the list is saved.
void TestFileQueue::addFilesStopsAtAnUnreadablePlaylist() {
    const QStringList songs = makeFiles(2);
    TFileQueue queue;
    QVERIFY_THROWS_EXCEPTION(AppError, queue.AddFiles({songs[0], file(u"gone.m3u"_s), songs[1]}));
    QCOMPARE(listed(queue), QStringList({songs[0]}));
    QVERIFY(!QFileInfo::exists(ProgramPaths().listFile()));
}

void TestFileQueue::dropAddsFoldersAndFiles() {
    makeFile(u"drop/one.mp3"_s);
    makeFile(u"drop/sub/two.mp3"_s);
    makeFile(u"drop/sub/skip.txt"_s);
    const QString single = makeFile(u"single.mp3"_s);
    TFileQueue queue;
    queue.AddDropped({file(u"drop"_s), single, file(u"missing.mp3"_s)});
    QStringList got = listed(queue);
    // Sorted because this test is about which files are taken, not their order; the saved list is
    // compared in the queue's own order further down.
    got.sort();
    QCOMPARE(got, QStringList({file(u"drop/one.mp3"_s), file(u"drop/sub/two.mp3"_s), single}));
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(listed(queue)));
}

// A playlist dropped by itself is opened, but one met while scanning a folder is skipped: its
// songs are usually in that folder already, and opening it would change their order.
void TestFileQueue::dropOpensPlaylistsAndScansSkipThem_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("album folder with its playlists")
        << QStringList{u"album"_s}
        << QStringList{u"album/01 Intro.mp3"_s, u"album/02 Song.mp3"_s, u"album/cd 2/03.mp3"_s};
    QTest::newRow("playlist beside a file of its name")
        << QStringList{u"album/cd 2"_s} << QStringList{u"album/cd 2/03.mp3"_s};
    // The order is that of the playlist, song 02 before 01, not that of the names.
    QTest::newRow("M3U dropped alone")
        << QStringList{u"album/album.m3u"_s} << QStringList{u"album/02 Song.mp3"_s, u"album/01 Intro.mp3"_s};
    QTest::newRow("PLS dropped alone")
        << QStringList{u"album/Album.PLS"_s} << QStringList{u"album/cd 2/03.mp3"_s};
    // The playlist lists 01 Intro.mp3 already, so the same file given after it adds no second
    // entry.
    QTest::newRow("playlist between files")
        << QStringList{u"album/cd 2/03.mp3"_s, u"album/album.m3u"_s, u"album/01 Intro.mp3"_s}
        << QStringList{u"album/cd 2/03.mp3"_s, u"album/02 Song.mp3"_s, u"album/01 Intro.mp3"_s};
}

void TestFileQueue::dropOpensPlaylistsAndScansSkipThem() {
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, entries);
    makeFile(u"album/01 Intro.mp3"_s);
    makeFile(u"album/02 Song.mp3"_s);
    makeFile(u"album/cd 2/03.mp3"_s);
    makeFile(u"album/cd 2/03.m3u"_s, "03.mp3\r\n");
    makeFile(u"album/album.m3u"_s, "#EXTM3U\r\n02 Song.mp3\r\n01 Intro.mp3\r\n");
    makeFile(u"album/Album.PLS"_s, "[playlist]\r\nNumberOfEntries=1\r\nFile1=cd 2/03.mp3\r\n");
    QStringList names;
    for (const QString &name : dropped) {
        names.append(file(name));
    }
    QStringList expected;
    for (const QString &entry : entries) {
        expected.append(file(entry));
    }
    TFileQueue queue;
    queue.AddDropped(names);
    QCOMPARE(listed(queue), expected);
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(expected));
}

// The saved list has one path per line, so a name with a line break could not be read back. Such
// files are refused with one message per add, however many there are. The file system must allow
// such names for this test to run.
void TestFileQueue::namesWithLineBreaksAreRefusedOncePerAdd() {
    const QString plain = makeFile(u"drop/a.mp3"_s);
    makeFile(u"drop/two\nlines.mp3"_s);
    makeFile(u"drop/sub/three\rlines.mp3"_s);
    makeFile(u"drop/other\n.txt"_s); // not accepted anyway: no message for it
    const QString single = makeFile(u"one\r\nbreak.mp3"_s);
    TFileQueue queue;
    QSignalSpy refusals(&queue, &TFileQueue::namesRefused);

    queue.AddDropped({file(u"drop"_s)});
    QCOMPARE(listed(queue), QStringList({plain}));
    QCOMPARE(refusals.count(), 1);
    // Two files count, as the .txt file is not accepted in any case. The first is the one in sub,
    // which the scan reaches before "two". In the message an arrow sign stands for the break, so
    // the text stays on one line.
    QCOMPARE(refusals.at(0).at(0).toString(),
             QStringLiteral(
                 "2 files were not added, the first of them \"%1\": their names hold line breaks, which "
                 "the saved list cannot keep.")
                 .arg(file(QStringLiteral("drop/sub/three\u21B5lines.mp3"))));

    queue.AddFiles({single});
    QCOMPARE(refusals.count(), 2);
    QCOMPARE(
        refusals.at(1).at(0).toString(),
        QStringLiteral("The file \"%1\" was not added: its name holds a line break, which the saved list "
                       "cannot keep.")
            .arg(file(QStringLiteral("one\u21B5break.mp3"))));

    queue.AddFiles({plain});
    // This file is listed already and its name is fine, so the add passes without a message.
    QCOMPARE(refusals.count(), 2);
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile({plain}));
}

void TestFileQueue::saveWritesPathsAndErasesSection() {
    const QString settings = ProgramPaths().settingsFile();
    // Starts with a list kept as a section of the settings file. Saving moves over to the list
    // file: the [Files] section goes, and the other settings must stay byte for byte.
    writeFile(settings, "[General]\r\nOutDir=/out/\r\n[Files]\r\n1=/nowhere/a.mp3\r\n");
    TFileQueue queue;
    const QStringList paths = makeFiles(2);
    queue.AddFile(paths[1]);
    queue.AddFile(paths[0]);
    queue.SaveFileList();
    // The order is that of adding, 1 before 0, not a sorted one.
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile({paths[1], paths[0]}));
    QCOMPARE(readFile(settings), QByteArray("[General]\r\nOutDir=/out/\r\n"));
}

// The new list must be complete before it takes the place of the old one. Writing over the old
// file directly would lose it when the disk fills up halfway.
void TestFileQueue::failedSaveKeepsTheOldList() {
    const QByteArray old = "/old/list.mp3\r\n";
    writeFile(ProgramPaths().listFile(), old);
    TFileQueue queue;
    for (const QString &path : makeFiles(20)) {
        queue.AddFile(path);
    }
    {
        // The old list is 15 bytes long, so files may grow to 16. Twenty paths need far more, and
        // the write has to fail. The block ends the limit before the files are checked.
        const FileSizeLimit fullDisk(old.size() + 1);
        QVERIFY_THROWS_EXCEPTION(AppError, queue.SaveFileList());
    }
    QCOMPARE(readFile(ProgramPaths().listFile()), old);
    // The songs lie in the folder m and are not counted, so the one file here is the old list.
    // Hidden files are included, because a temporary file may have a name with a leading dot.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
}

// The section is read first, by key number and not in file order, which gives songs 0 and 1. The
// list file then adds song 2; its song 1 is a duplicate and gone.mp3 does not exist.
void TestFileQueue::loadTakesSectionThenListFile() {
    const QStringList songs = makeFiles(3);
    writeFile(ProgramPaths().settingsFile(),
              (u"[Files]\r\n2="_s + songs[1] + u"\r\n1="_s + songs[0] + u"\r\n"_s).toUtf8());
    writeFile(ProgramPaths().listFile(), asListFile({songs[1], file(u"gone.mp3"_s), songs[2]}));
    TFileQueue queue;
    queue.LoadFileList(false, QString());
    QCOMPARE(listed(queue), songs);
    // Loading does not save; the next save drops the section and the missing file.
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile({songs[1], file(u"gone.mp3"_s), songs[2]}));
    queue.SaveFileList();
    QCOMPARE(readFile(ProgramPaths().listFile()), asListFile(songs));
    // The text "none" is the default returned for a missing key, so getting it back shows that the
    // section is gone.
    QCOMPARE(ReadProfileString(ProgramPaths().settingsFile(), u"Files"_s, u"1"_s, u"none"_s), u"none"_s);
}

void TestFileQueue::loadCountsKeysWithValues() {
    const QStringList songs = makeFiles(3);
    // Two keys have values, so keys 1 and 2 are read: 3 is not, and the missing 2 gives nothing.
    writeFile(ProgramPaths().settingsFile(),
              (u"[Files]\r\n1="_s + songs[0] + u"\r\n3="_s + songs[2] + u"\r\n4=\r\n"_s).toUtf8());
    TFileQueue queue;
    queue.LoadFileList(false, QString());
    // Key 4 is empty and does not count. If it did, key 3 would be read as well and bring in the
    // third song.
    QCOMPARE(listed(queue), QStringList({songs[0]}));
}

// With the first argument true the queue comes from the given text alone; the song in both the
// settings and the list file must not appear. The lines may end in CR LF, LF or CR, empty ones are
// skipped, and the playlist named last does not exist.
void TestFileQueue::loadFromClipboardReadsNothingElse() {
    const QStringList songs = makeFiles(4);
    writeFile(ProgramPaths().settingsFile(), (u"[Files]\r\n1="_s + songs[3] + u"\r\n"_s).toUtf8());
    writeFile(ProgramPaths().listFile(), asListFile({songs[3]}));
    TFileQueue queue;
    queue.LoadFileList(true, songs[2] + u"\r\n"_s + songs[0] + u"\n\n"_s + songs[1] + u"\r"_s +
                                 file(u"m/list.m3u"_s));
    QCOMPARE(listed(queue), QStringList({songs[2], songs[0], songs[1]}));
}

void TestFileQueue::loadFromClipboardTakesFileUrls_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry"); // "" for none

    QTest::newRow("file URL") << "file://{dir}/m/a%20b.mp3"
                              << "{dir}/m/a b.mp3";
    QTest::newRow("host localhost") << "file://localhost{dir}/m/a%20b.mp3"
                                    << "{dir}/m/a b.mp3";
    QTest::newRow("capitals") << "FILE://LocalHost{dir}/m/a%20b.mp3"
                              << "{dir}/m/a b.mp3";
    QTest::newRow("no authority") << "file:{dir}/m/a%20b.mp3"
                                  << "{dir}/m/a b.mp3";
    // The escapes stand for ä as two UTF-8 bytes and for the signs #, ? and %. Unescaped, # and ?
    // would end the path of a URL.
    QTest::newRow("encoded UTF-8 and signs")
        << "file://{dir}/m/%C3%A4%23%3F%25.mp3" << QString::fromUtf8("{dir}/m/ä#?%.mp3");
    // A host other than localhost names a file elsewhere. Dropping the host would list a local
    // file that happens to have the same path.
    QTest::newRow("another machine") << "file://elsewhere{dir}/m/a%20b.mp3"
                                     << "";
    QTest::newRow("plain path") << "{dir}/m/a b.mp3"
                                << "{dir}/m/a b.mp3";
}

void TestFileQueue::loadFromClipboardTakesFileUrls() {
    QFETCH(QString, line);
    QFETCH(QString, entry);
    makeFile(u"m/a b.mp3"_s);
    makeFile(QString::fromUtf8("m/ä#?%.mp3"));
    TFileQueue queue;
    // Placeholders are filled in first, since each row runs in a folder of its own; the line end
    // is added as a copied line would have it.
    queue.LoadFileList(true, expand(line) + u"\r\n"_s);
    QCOMPARE(listed(queue), entry.isEmpty() ? QStringList() : QStringList({expand(entry)}));
}

// A first start has neither a section nor a list file. This is no error, and loading must not
// create the file.
void TestFileQueue::loadWithoutFilesGivesEmptyList() {
    TFileQueue queue;
    queue.LoadFileList(false, QString());
    QCOMPARE(queue.model().count(), 0);
    QVERIFY(!QFileInfo::exists(ProgramPaths().listFile()));
}

void TestFileQueue::unreadableListFileThrowsAfterTheSection() {
    const QStringList songs = makeFiles(1);
    writeFile(ProgramPaths().settingsFile(), (u"[Files]\r\n1="_s + songs[0] + u"\r\n"_s).toUtf8());
    // A folder in the place of the list file exists but cannot be read as a file, whoever runs the
    // test; taking away read permission would not stop an administrator account.
    QVERIFY(QDir().mkpath(ProgramPaths().listFile()));
    TFileQueue queue;
    QVERIFY_THROWS_EXCEPTION(AppError, queue.LoadFileList(false, QString()));
    // The section was read before the failure, and its songs stay in the queue when the exception
    // leaves the call.
    QCOMPARE(listed(queue), songs);
}

QTEST_MAIN(TestFileQueue)
#include "tst_filequeue.moc"
