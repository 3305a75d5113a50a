/*
 * Checks a table model of file entries: how it finds, adds, sorts, moves, removes and marks them,
 * and which signals announce it. Each test builds its own model, often with fill(), whose entries
 * are named after their first row numbers, so names() shows where each one went. Several tests
 * then ask FindFileEntry() for the rows again, because the lookup must follow when rows shift.
 * Signal spies count the announcements; entriesDeleted doubles as the request to save the list,
 * after sorts and moves too. The _data functions hold the cases that Qt Test feeds to the test of
 * the same name.
 */
#include "filelist/FileListModel.h"
#include "platform/DayTime.h"

#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The defaults make entries differ by name alone: same folder, size 0, date 0. The folder keeps
// its closing slash, since FullPath() is compared with folder and name joined directly.
TFileItem item(const QString &name, const QString &folder = QStringLiteral("/m/"), int64_t size = 0,
               double date = 0) {
    return TFileItem{name, folder, size, date};
}

// The entries as "folder+name" texts, in list order.
QStringList paths(const TFileListModel &model) {
    QStringList result;
    for (int row = 0; row < model.count(); ++row) {
        result.append(model.item(row).FullPath());
    }
    return result;
}

// Names without folders are enough where all entries share the default folder; sort tests that mix
// folders use paths() instead.
QStringList names(const TFileListModel &model) {
    QStringList result;
    for (int row = 0; row < model.count(); ++row) {
        result.append(model.item(row).FileName);
    }
    return result;
}

// Appends entries named "0" to count - 1, so an entry's name is its first row. Call it on an empty
// model only: a second call would offer "0" again, which append() refuses. A failed QVERIFY leaves
// just this helper, and the calling test runs on.
void fill(TFileListModel &model, int count) {
    for (int i = 0; i < count; ++i) {
        QVERIFY(model.append(item(QString::number(i))));
    }
}

} // namespace

class TestFileListModel : public QObject {
    Q_OBJECT
private slots:
    void columns();
    void findFileEntry_data();
    void findFileEntry();
    void appendRefusesAListedFile();
    void findAfterRowsMoved();
    void sortOrder_data();
    void sortOrder();
    void namesSortAsFileManagersShowThem_data();
    void namesSortAsFileManagersShowThem();
    void sortRequestsASave();
    void columnClickDirection();
    void sortKeepsSelectionWithItsEntries();
    void removeEntries_data();
    void removeEntries();
    void clearEmptiesAndRequestsOneSave();
    void appendingBatchIsShownAsOneInsertion();
    void moveEntry_data();
    void moveEntry();
    void moveEntryToEndKeepsArrow();
    void dragMimeIsOwn();
    void marksShowBesideTheName();
    void marksGoWithTheirEntries();
};

// Follows one entry through the four columns. The locale is fixed first, as the expected date text
// is the US form and must not depend on the machine running the test.
void TestFileListModel::columns() {
    TFileListModel model;
    model.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(model.append(
        item(u"a.mp3"_s, u"/m/"_s, 4567890, ToDays(QDateTime(QDate(2024, 3, 7), QTime(9, 30))))));
    QCOMPARE(model.columnCount(), 4);
    const QStringList captions = {u"MP3 File"_s, u"Path"_s, u"Size"_s, u"Date"_s};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), captions[column]);
    }
    QCOMPARE(model.data(model.index(0, 0)).toString(), u"a.mp3"_s);
    QCOMPARE(model.data(model.index(0, 1)).toString(), u"/m/"_s);
    // Sizes are shortened in decimal steps: 4567890 / 1000000 is 4.56789, shown as 4.57M. With
    // steps of 1024 it would be 4.36M.
    QCOMPARE(model.data(model.index(0, 2)).toString(), u"4.57M"_s);
    // Only the date part is compared, which leaves the form of the time after it open.
    QVERIFY(model.data(model.index(0, 3)).toString().startsWith(u"3/7/24"_s));
    // The OR of the two flags has the type Qt::Alignment, and the model must give this value both
    // for the size cells and for their caption.
    const auto right = QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole), right);
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole), right);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

// The rows refer to the four entries that findFileEntry() appends: 0 is /Music/a.mp3, 1 is
// /other/a.mp3, 2 is /music/A.mp3 and 3 is /Music/ärger.mp3. Name and folder must both match in
// exact case; -1 means not listed.
void TestFileListModel::findFileEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("row");

    QTest::newRow("exact") << "a.mp3"
                           << "/Music/" << 0;
    QTest::newRow("name in other case") << "A.MP3"
                                        << "/Music/" << -1;
    // The entries at rows 0 and 2 differ in the case of both name and folder, so a lookup that
    // ignored case could answer 0 here.
    QTest::newRow("folder in other case") << "A.mp3"
                                          << "/music/" << 2;
    QTest::newRow("folder in a third case") << "a.mp3"
                                            << "/MUSIC/" << -1;
    QTest::newRow("same name, other folder") << "a.mp3"
                                             << "/other/" << 1;
    QTest::newRow("non-ASCII name in other case") << QString::fromUtf8("ÄRGER.mp3") << "/Music/" << -1;
    // The folder is compared as stored, with its closing slash; the lookup does not add one.
    QTest::newRow("folder without separator") << "a.mp3"
                                              << "/Music" << -1;
    QTest::newRow("missing") << "b.mp3"
                             << "/Music/" << -1;
}

void TestFileListModel::findFileEntry() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(int, row);
    TFileListModel model;
    QVERIFY(model.append(item(u"a.mp3"_s, u"/Music/"_s)));
    QVERIFY(model.append(item(u"a.mp3"_s, u"/other/"_s)));
    QVERIFY(model.append(item(u"A.mp3"_s, u"/music/"_s)));
    QVERIFY(model.append(item(QString::fromUtf8("ärger.mp3"), u"/Music/"_s)));
    QCOMPARE(model.FindFileEntry(name, folder), row);
}

// The key of an entry is folder plus name in exact case. The second append returns false and
// leaves the list alone, so four attempts give three entries.
void TestFileListModel::appendRefusesAListedFile() {
    TFileListModel model;
    QVERIFY(model.append(item(u"a.mp3"_s, u"/Music/"_s)));
    QVERIFY(!model.append(item(u"a.mp3"_s, u"/Music/"_s)));
    QVERIFY(model.append(item(u"A.MP3"_s, u"/Music/"_s))); // another file: names differ in case
    QVERIFY(model.append(item(u"A.MP3"_s, u"/MUSIC/"_s)));
    QCOMPARE(model.count(), 3);
}

// Removing, moving and sorting each renumber rows, and a lookup table that missed one of them
// would answer with old rows. The steps give 0 2 3 4 5, then 2 3 4 5 0, then 5 4 3 2 0.
void TestFileListModel::findAfterRowsMoved() {
    TFileListModel model;
    fill(model, 6);
    model.removeEntries({1});
    model.moveEntry(0, 5); // 0 goes behind the last
    model.sort(TFileListModel::ColumnFileName, Qt::DescendingOrder);
    QCOMPARE(names(model), QStringList({u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"0"_s}));
    for (int row = 0; row < model.count(); ++row) {
        QCOMPARE(model.FindFileEntry(model.item(row).FileName, u"/m/"_s), row);
    }
    // The removed name must be gone from the lookup too, not merely from the rows.
    QCOMPARE(model.FindFileEntry(u"1"_s, u"/m/"_s), -1);
}

// Each case sorts the same five entries that sortOrder() appends. Column and order travel as int,
// and the order is cast back to Qt::SortOrder at the call.
void TestFileListModel::sortOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    // Case decides only between names that are otherwise equal, lower case first: a before A, yet
    // A before b.
    const QStringList byNameUp = {u"/x/a.mp3"_s, u"/y/A.mp3"_s, u"/x/b.mp3"_s, u"/y/B.mp3"_s, u"/x/c.mp3"_s};
    QStringList byNameDown = byNameUp;
    // A plain reversal is right here because no two names tie. Entries that tie keep their list
    // order in both directions, as the date cases show.
    std::reverse(byNameDown.begin(), byNameDown.end());
    QTest::newRow("name ascending, locale collation with case") << 0 << int(Qt::AscendingOrder) << byNameUp;
    QTest::newRow("name descending") << 0 << int(Qt::DescendingOrder) << byNameDown;
    QTest::newRow("path groups folders, names within")
        << 1 << int(Qt::AscendingOrder)
        << QStringList({u"/x/a.mp3"_s, u"/x/b.mp3"_s, u"/x/c.mp3"_s, u"/y/A.mp3"_s, u"/y/B.mp3"_s});
    QTest::newRow("path descending reverses both")
        << 1 << int(Qt::DescendingOrder)
        << QStringList({u"/y/B.mp3"_s, u"/y/A.mp3"_s, u"/x/c.mp3"_s, u"/x/b.mp3"_s, u"/x/a.mp3"_s});
    // The sizes are -1, 999, 1001, 1002 and 4567890. Compared as digits, 1001 would come before
    // 999.
    QTest::newRow("size by value, not by text")
        << 2 << int(Qt::AscendingOrder)
        << QStringList({u"/y/B.mp3"_s, u"/x/c.mp3"_s, u"/x/a.mp3"_s, u"/y/A.mp3"_s, u"/x/b.mp3"_s});
    QTest::newRow("size descending") << 2 << int(Qt::DescendingOrder)
                                     << QStringList({u"/x/b.mp3"_s, u"/y/A.mp3"_s, u"/x/a.mp3"_s,
                                                     u"/x/c.mp3"_s, u"/y/B.mp3"_s});
    // c and a lie in the same minute and keep their list order in both directions.
    QTest::newRow("date to the minute")
        << 3 << int(Qt::AscendingOrder)
        << QStringList({u"/x/b.mp3"_s, u"/x/c.mp3"_s, u"/x/a.mp3"_s, u"/y/B.mp3"_s, u"/y/A.mp3"_s});
    QTest::newRow("date descending") << 3 << int(Qt::DescendingOrder)
                                     << QStringList({u"/y/A.mp3"_s, u"/y/B.mp3"_s, u"/x/c.mp3"_s,
                                                     u"/x/a.mp3"_s, u"/x/b.mp3"_s});
}

// The order of the appends matters: c.mp3 is listed before a.mp3 and both are dated 10:00, at 50
// and at 10 seconds. Compared to the second, a would come first; compared to the minute they tie,
// and c stays ahead.
void TestFileListModel::sortOrder() {
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    const QDate day(2024, 3, 7);
    const auto at = [&](int h, int m, int s) { return ToDays(QDateTime(day, QTime(h, m, s))); };
    TFileListModel model;
    model.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(model.append(item(u"c.mp3"_s, u"/x/"_s, 999, at(10, 0, 50))));
    QVERIFY(model.append(item(u"B.mp3"_s, u"/y/"_s, -1, at(11, 0, 0))));
    QVERIFY(model.append(item(u"a.mp3"_s, u"/x/"_s, 1001, at(10, 0, 10))));
    QVERIFY(model.append(item(u"b.mp3"_s, u"/x/"_s, 4567890, at(9, 0, 0))));
    QVERIFY(model.append(item(u"A.mp3"_s, u"/y/"_s, 1002, at(12, 0, 0))));

    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(paths(model), expected);
    // Calling sort() directly also sets the arrow, the column and the direction, which
    // ColumnClick() relies on to choose the next direction.
    QVERIFY(model.sortArrowVisible());
    QCOMPARE(model.sortColumn(), column);
    QCOMPARE(int(model.sortOrder()), order);
}

// Column 0 compares names alone, whatever the folder: song.mp3 from /n/ comes before Song.mp3 from
// /m/, because lower case wins a tie. Column 1 compares whole paths.
void TestFileListModel::namesSortAsFileManagersShowThem_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QStringList byName = {u"/m/apple.mp3"_s,    u"/m/Åsa.mp3"_s,      u"/n/song.mp3"_s,
                                u"/m/Song.mp3"_s,     u"/m/Track 2.mp3"_s,  u"/m/Track 10.mp3"_s,
                                u"/m/Disc 2/x.mp3"_s, u"/m/disc 10/y.mp3"_s};
    QTest::newRow("numbers by value, accents by the locale, case last")
        << english << 0
        << QStringList({u"/m/apple.mp3"_s, u"/m/Åsa.mp3"_s, u"/n/song.mp3"_s, u"/m/Song.mp3"_s,
                        u"/m/Track 2.mp3"_s, u"/m/Track 10.mp3"_s, u"/m/Disc 2/x.mp3"_s,
                        u"/m/disc 10/y.mp3"_s});
    // Only the locale differs from the case before: Åsa.mp3 moves from second place to behind
    // y.mp3, as Å is a letter of its own after Z in Swedish.
    QTest::newRow("Swedish puts Å after Z")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << 0
        << QStringList({u"/m/apple.mp3"_s, u"/n/song.mp3"_s, u"/m/Song.mp3"_s, u"/m/Track 2.mp3"_s,
                        u"/m/Track 10.mp3"_s, u"/m/Disc 2/x.mp3"_s, u"/m/disc 10/y.mp3"_s, u"/m/Åsa.mp3"_s});
    QTest::newRow("the C locale sorts as English, not by code points")
        << QLocale::c() << 0
        << QStringList({u"/m/apple.mp3"_s, u"/m/Åsa.mp3"_s, u"/n/song.mp3"_s, u"/m/Song.mp3"_s,
                        u"/m/Track 2.mp3"_s, u"/m/Track 10.mp3"_s, u"/m/Disc 2/x.mp3"_s,
                        u"/m/disc 10/y.mp3"_s});
    // As the folder scan lists the tree: a subfolder's files where the subfolder's name falls among the
    // folder's names, folders of numbers by value.
    QTest::newRow("path part by part")
        << english << 1
        << QStringList({u"/m/apple.mp3"_s, u"/m/Åsa.mp3"_s, u"/m/Disc 2/x.mp3"_s, u"/m/disc 10/y.mp3"_s,
                        u"/m/Song.mp3"_s, u"/m/Track 2.mp3"_s, u"/m/Track 10.mp3"_s, u"/n/song.mp3"_s});
}

void TestFileListModel::namesSortAsFileManagersShowThem() {
    QFETCH(QLocale, locale);
    QFETCH(int, column);
    QFETCH(QStringList, expected);
    TFileListModel model;
    model.setLocale(locale);
    // Added in an order that matches none of the expected ones.
    for (const QString &path :
         {u"/m/Track 10.mp3"_s, u"/m/disc 10/y.mp3"_s, u"/m/Song.mp3"_s, u"/m/Åsa.mp3"_s, u"/m/Track 2.mp3"_s,
          u"/n/song.mp3"_s, u"/m/apple.mp3"_s, u"/m/Disc 2/x.mp3"_s}) {
        // Splits behind the last slash, so that the folder keeps it: for "/m/disc 10/y.mp3" the
        // position is 11, giving "/m/disc 10/" and "y.mp3".
        const qsizetype slash = path.lastIndexOf(u'/') + 1;
        QVERIFY(model.append(item(path.mid(slash), path.left(slash))));
    }
    model.sort(column, Qt::AscendingOrder);
    QCOMPARE(paths(model), expected);
    // No two entries tie in either column, so the descending order must be the exact mirror of the
    // ascending one.
    model.sort(column, Qt::DescendingOrder);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(paths(model), expected);
}

void TestFileListModel::sortRequestsASave() {
    // The queue is decoded in the sorted order: the saved list must follow, like after a drag.
    TFileListModel model;
    // The entries 0 1 2 are in ascending order already. The first click therefore moves nothing
    // and must still ask for a save, once.
    fill(model, 3);
    QSignalSpy saves(&model, &TFileListModel::entriesDeleted);
    model.ColumnClick(0);
    QCOMPARE(saves.count(), 1);
    model.ColumnClick(0);
    QCOMPARE(saves.count(), 2);
}

// A click on a new column starts ascending, and a click on the current one reverses. Before the
// first sort the column is -1, which matches no column, so that the first click also starts
// ascending.
void TestFileListModel::columnClickDirection() {
    TFileListModel model;
    QSignalSpy arrow(&model, &TFileListModel::sortArrowChanged);
    fill(model, 3);
    QCOMPARE(model.sortColumn(), -1);

    model.ColumnClick(0);
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
    model.ColumnClick(0);
    QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
    model.ColumnClick(0);
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
    model.ColumnClick(2);
    QCOMPARE(model.sortColumn(), 2);
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);

    // A hidden arrow keeps the column and direction: the next click on it reverses.
    model.hideSortArrow();
    QVERIFY(!model.sortArrowVisible());
    QVERIFY(arrow.count() > 0);
    // Without the hidden arrow's memory of column 2, this click would start ascending again.
    model.ColumnClick(2);
    QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
    QVERIFY(model.sortArrowVisible());
}

// Views keep selections as persistent indexes, and a model that reorders rows has to update these
// itself. The order 0 1 2 3 becomes 3 2 1 0, so the index on entry 1 goes from row 1 to row 2 and
// keeps its column.
void TestFileListModel::sortKeepsSelectionWithItsEntries() {
    TFileListModel model;
    fill(model, 4);
    const QPersistentModelIndex second(model.index(1, 2));
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(second.row(), 2);
    QCOMPARE(second.column(), 2);
    QCOMPARE(model.item(second.row()).FileName, u"1"_s);
}

void TestFileListModel::removeEntries_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("one") << 10 << QList<int>{3};
    // Sorted and without the duplicate, these are the ranges 3 to 5 and 8, leaving 0 1 2 6 7 9.
    // Removing rows one by one in the given order would shift the later ones and take wrong
    // entries.
    QTest::newRow("two ranges, any order, duplicates") << 10 << QList<int>{5, 3, 4, 8, 3};
    // With five entries the valid rows are 0 to 4, so only row 2 goes; 5 is just past the end.
    QTest::newRow("rows out of range are ignored") << 5 << QList<int>{-1, 2, 5, 99};
    QList<int> alternate;
    // Every second row gives 150 ranges of one row each, a case where the model may announce a
    // reset instead of each range.
    for (int row = 0; row < 300; row += 2) {
        alternate.append(row);
    }
    QTest::newRow("many ranges") << 300 << alternate;
    QTest::newRow("nothing") << 3 << QList<int>{};
    QTest::newRow("every row") << 4 << QList<int>{3, 2, 1, 0};
}

void TestFileListModel::removeEntries() {
    QFETCH(int, count);
    QFETCH(QList<int>, rows);
    TFileListModel model;
    fill(model, count);
    QSignalSpy deleted(&model, &TFileListModel::entriesDeleted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Worked out beforehand from the row numbers, which are also the names; ignored rows and
    // duplicates need no special treatment this way.
    QStringList expected;
    for (int row = 0; row < count; ++row) {
        if (!rows.contains(row)) {
            expected.append(QString::number(row));
        }
    }
    model.removeEntries(rows);

    QCOMPARE(names(model), expected);
    // One save request per call, however many ranges went, and none if nothing was removed.
    QCOMPARE(deleted.count(), expected.size() < count ? 1 : 0);
    QCOMPARE(model.rowCount(), expected.size());
    for (int row = 0; row < model.count(); ++row) {
        // Entries behind a removed range have moved up, and the lookup must give their new rows.
        QCOMPARE(model.FindFileEntry(expected[row], u"/m/"_s), row);
    }
    for (const int row : rows) {
        if (row >= 0 && row < count) {
            QCOMPARE(model.FindFileEntry(QString::number(row), u"/m/"_s), -1);
        }
    }
    // Every change is announced: removed ranges, or one reset.
    QVERIFY(expected.size() == count || removed.count() > 0 || reset.count() == 1);
}

// Clearing also has to empty the lookup, or the append at the end would be refused as a duplicate.
// Clearing an empty list asks for no save.
void TestFileListModel::clearEmptiesAndRequestsOneSave() {
    TFileListModel model;
    fill(model, 5);
    QSignalSpy deleted(&model, &TFileListModel::entriesDeleted);
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.FindFileEntry(u"1"_s, u"/m/"_s), -1);
    QCOMPARE(deleted.count(), 1);
    model.clear();
    QCOMPARE(deleted.count(), 1);
    QVERIFY(model.append(item(u"1"_s)));
}

// Batches nest: only the outermost endAppending() shows the rows. Until then count(), item lookups
// and the duplicate check see the new entries, while rowCount() keeps the number already
// announced, as views need both to agree.
void TestFileListModel::appendingBatchIsShownAsOneInsertion() {
    TFileListModel model;
    fill(model, 2);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.beginAppending();
    model.beginAppending();
    for (const QString &name : {u"2"_s, u"3"_s, u"4"_s}) {
        QVERIFY(model.append(item(name)));
    }
    model.endAppending();
    QCOMPARE(model.rowCount(), 2); // the outer batch still runs
    QCOMPARE(model.count(), 5);
    QCOMPARE(model.FindFileEntry(u"4"_s, u"/m/"_s), 4);
    QCOMPARE(inserted.count(), 0);
    model.endAppending();
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row: entries 2, 3 and 4 after
    // the two that were there.
    QCOMPARE(inserted[0][1].toInt(), 2);
    QCOMPARE(inserted[0][2].toInt(), 4);

    // Any other change first shows what the batch has appended so far.
    model.beginAppending();
    QVERIFY(model.append(item(u"5"_s)));
    // Row 5 has to be announced before row 0 is removed, so five rows become six and then five
    // again. The endAppending() that follows has nothing left to show.
    model.removeEntries({0});
    model.endAppending();
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(names(model), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

// The position is a gap in the list as it stands before the move: the entry lands before the one
// now at that row, and 5, the count, means the end. Moving 0 to 3 gives 12034: taking 0 out shifts
// the target up, so it lands at row 2.
void TestFileListModel::moveEntry_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("order");

    QTest::newRow("onto the first entry goes to the top") << 3 << 0 << "30124";
    QTest::newRow("below the last entry goes to the end") << 1 << 5 << "02341";
    QTest::newRow("onto itself") << 2 << 2 << "01234";
    // The gap below an entry is its own place, so the order stays, just as for a move onto itself.
    QTest::newRow("onto the next entry") << 2 << 3 << "01234";
    QTest::newRow("down lands before the target") << 0 << 3 << "12034";
    QTest::newRow("up lands before the target") << 4 << 1 << "04123";
}

void TestFileListModel::moveEntry() {
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(QString, order);
    TFileListModel model;
    fill(model, 5);
    model.sort(0, Qt::AscendingOrder);
    // Set up after the sort, so that it counts the move alone. One save request is expected in the
    // two cases that leave the order as it was, too.
    QSignalSpy deleted(&model, &TFileListModel::entriesDeleted);

    model.moveEntry(from, position);
    QCOMPARE(names(model).join(QString()), order);
    // Like any drag within the list: the arrow goes and the list is saved.
    QVERIFY(!model.sortArrowVisible());
    QCOMPARE(deleted.count(), 1);
    for (int row = 0; row < model.count(); ++row) {
        QCOMPARE(model.FindFileEntry(model.item(row).FileName, u"/m/"_s), row);
    }
}

// Unlike moveEntry(), this move leaves the arrow visible although the list is no longer sorted;
// the queue uses such moves for failed files, not for a drag by the user.
void TestFileListModel::moveEntryToEndKeepsArrow() {
    TFileListModel model;
    fill(model, 3);
    model.sort(0, Qt::AscendingOrder);
    model.moveEntryToEnd(0);
    QCOMPARE(names(model), QStringList({u"1"_s, u"2"_s, u"0"_s}));
    QVERIFY(model.sortArrowVisible());
}

// A drag is recognised by the model it came from: a second model of the same class refuses the
// data, and so does a list of file URLs, even one naming a listed file. The caller owns what
// mimeData() returns, hence the unique_ptr.
void TestFileListModel::dragMimeIsOwn() {
    TFileListModel model;
    TFileListModel other;
    fill(model, 2);
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0)}));
    QVERIFY(model.isOwnDrag(data.get()));
    QVERIFY(!other.isOwnDrag(data.get()));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(u"/m/0"_s)});
    QVERIFY(!model.isOwnDrag(&files));
    QCOMPARE(model.supportedDropActions(), Qt::MoveAction);
}

void TestFileListModel::marksShowBesideTheName() {
    TFileListModel model;
    fill(model, 3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QString reason = u"An error occurred while trying to decode \"/m/1\"!"_s;
    // A running mark carries no reason, and the tooltip then shows a fixed text; a failed mark
    // shows its reason word for word.
    model.setMark(0, {TEntryMark::State::Running, QString()});
    model.setMark(1, {TEntryMark::State::Failed, reason});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].value<QModelIndex>().row(), 1);

    const auto icon = [&](int row, int column) {
        // The icon is read as a QImage, which, unlike a QPixmap, works without a GUI application.
        return model.data(model.index(row, column), Qt::DecorationRole).value<QImage>();
    };
    const auto tip = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::ToolTipRole).toString();
    };
    QVERIFY(!icon(0, 0).isNull());
    QVERIFY(!icon(1, 0).isNull());
    QVERIFY(icon(0, 0) != icon(1, 0));
    QVERIFY(icon(2, 0).isNull());
    QVERIFY(icon(1, 1).isNull()); // only beside the name
    QCOMPARE(tip(0, 0), u"Being decoded now."_s);
    QCOMPARE(tip(1, 0), reason);
    QCOMPARE(tip(2, 0), QString());
    // The path's tooltip is the whole folder, whatever the mark.
    QCOMPARE(tip(1, 1), u"/m/"_s);
    QCOMPARE(tip(1, 2), QString());

    model.setMark(1, {});
    QVERIFY(icon(1, 0).isNull());
    QCOMPARE(tip(1, 0), QString());
    model.setMark(7, {TEntryMark::State::Failed, reason}); // no such row: nothing happens
    // Two marks set and one taken away make three signals; the call for row 7 adds none.
    QCOMPARE(changed.count(), 3);
}

// Marks belong to entries, not rows. Entries 2 and 3 are running and 0 has failed, and each step
// moves them to other rows where the mark is read again.
void TestFileListModel::marksGoWithTheirEntries() {
    TFileListModel model;
    fill(model, 4);
    model.setMark(0, {TEntryMark::State::Failed, u"zero"_s});
    model.setMark(2, {TEntryMark::State::Running, QString()});
    model.setMark(3, {TEntryMark::State::Running, QString()});
    model.sort(0, Qt::DescendingOrder); // 3 2 1 0
    QCOMPARE(model.mark(3).Reason, u"zero"_s);
    QCOMPARE(model.mark(0).Kind, TEntryMark::State::Running);
    model.moveEntryToEnd(3); // 3 2 1 0 stays, 0 is last already
    model.moveEntry(1, 4);   // 3 1 0 2
    QCOMPARE(model.mark(3).Kind, TEntryMark::State::Running);
    // Leaves 1 0 2. Entry 1, which never had a mark, is now first and must not take over that of
    // the removed entry 3.
    model.removeEntries({0});
    QCOMPARE(model.mark(0).Kind, TEntryMark::State::None);

    // The batch's end takes the running marks only.
    model.clearRunningMarks();
    QCOMPARE(model.mark(1).Kind, TEntryMark::State::Failed);
    QCOMPARE(model.mark(2).Kind, TEntryMark::State::None);
}

// Starts a QCoreApplication only, so these tests run without a display and must not touch widgets
// or pixmaps.
QTEST_GUILESS_MAIN(TestFileListModel)
#include "tst_filelistmodel.moc"
