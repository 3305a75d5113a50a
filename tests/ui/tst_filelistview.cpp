/*
 * Checks the file list view together with its real model: sorting by header clicks, selection,
 * dragging entries, column widths and tooltips. Before each test a new model with five one-letter
 * entries is filled, connected to a new view and shown; afterwards the view goes before the model.
 * The tests send mouse, drag and help events to the viewports and then read the result from the
 * model's order, the header or the selection. Expected orders are written as strings such as
 * "caebd", one letter for each row.
 */
#include "filelist/EntryTexts.h"
#include "filelist/FileListModel.h"
#include "platform/DayTime.h"
#include "ui/FileListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Joins the names from top to bottom. This reads as an order only because the names are single
// letters.
QString order(const TFileListModel &model) {
    QString names;
    for (int row = 0; row < model.count(); ++row) {
        names += model.item(row).FileName;
    }
    return names;
}

} // namespace

class TestFileListView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settings();
    void headerClicksSortAndShowTheArrow();
    void arrowHidesWhenTheModelSaysSo();
    void selectionHelpers();
    void dateColumnShowsWholeDates_data();
    void dateColumnShowsWholeDates();
    void clickIsForwarded();
    void dragMovesTheFocusedEntry_data();
    void dragMovesTheFocusedEntry();
    void dropWithoutTargetDoesNothing();
    void filesFromOutsideAreLeftToTheWindow();
    void nameAndPathShareTheFreeWidth();
    void cutTextsShowWholeAsTooltips_data();
    void cutTextsShowWholeAsTooltips();

private:
    // The rectangle is in viewport coordinates, which is why the events using this point go to the
    // viewport and not to the view.
    QPoint rowCentre(int row) const { return view_->visualRect(model_->index(row, 0)).center(); }
    // Gives a point 20 pixels under the last row, on empty space. The model must have an entry,
    // and the rows must leave that much room in the viewport.
    QPoint belowLastRow() const {
        const QRect last = view_->visualRect(model_->index(model_->count() - 1, 0));
        return {last.center().x(), last.bottom() + 20};
    }
    // Clicks the middle of the section, away from its edges, where a press would start to resize
    // the column.
    void clickHeader(int column) {
        QHeaderView *header = view_->header();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    // Declared before the view, so that without cleanup() too the view would be destroyed first;
    // members go in reverse order.
    std::unique_ptr<TFileListModel> model_;
    std::unique_ptr<TFileListView> view_;
};

void TestFileListView::init() {
    model_ = std::make_unique<TFileListModel>();
    // A fixed locale keeps the texts and the sorting independent of the machine the test runs on.
    model_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The names are deliberately unsorted, while folder, size and date are equal, so sorting by
    // size leaves "caebd" as it is.
    for (const QString &name : {u"c"_s, u"a"_s, u"e"_s, u"b"_s, u"d"_s}) {
        QVERIFY(model_->append(TFileItem{name, u"/m/"_s, 0, 0}));
    }
    view_ = std::make_unique<TFileListView>();
    view_->setFileModel(model_.get());
    view_->resize(500, 300);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void TestFileListView::cleanup() {
    // The view was given a plain pointer to the model, so it has to go first.
    view_.reset();
    model_.reset();
}

void TestFileListView::settings() {
    QCOMPARE(view_->header()->sectionSize(TFileListModel::ColumnFileName), 150);
    QCOMPARE(view_->header()->sectionSize(TFileListModel::ColumnSize), 75);
    QVERIFY(view_->header()->sectionSize(TFileListModel::ColumnDate) >= 100);
    QCOMPARE(view_->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view_->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The selection keeps its colour when the window is inactive.
    QCOMPARE(view_->palette().color(QPalette::Inactive, QPalette::Highlight),
             view_->palette().color(QPalette::Active, QPalette::Highlight));
    QVERIFY(!view_->header()->isSortIndicatorShown());
}

void TestFileListView::headerClicksSortAndShowTheArrow() {
    clickHeader(0);
    QCOMPARE(order(*model_), u"abcde"_s);
    QVERIFY(view_->header()->isSortIndicatorShown());
    QCOMPARE(view_->header()->sortIndicatorSection(), 0);
    QCOMPARE(view_->header()->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader(0);
    QCOMPARE(order(*model_), u"edcba"_s);
    QCOMPARE(view_->header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // The arrow was descending and starts ascending again on a new column. All folders are equal,
    // so a stable sort by folder alone would leave "edcba"; the expected "abcde" shows that names
    // decide between equal folders.
    clickHeader(1); // another column sorts ascending
    QCOMPARE(view_->header()->sortIndicatorSection(), 1);
    QCOMPARE(view_->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(order(*model_), u"abcde"_s);
}

void TestFileListView::arrowHidesWhenTheModelSaysSo() {
    clickHeader(2);
    // Hides the arrow but forgets neither column nor direction, so the second click on column 2
    // gives descending and not ascending.
    model_->hideSortArrow();
    QVERIFY(!view_->header()->isSortIndicatorShown());
    clickHeader(2); // the column is remembered: the next click reverses
    QVERIFY(view_->header()->isSortIndicatorShown());
    QCOMPARE(view_->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void TestFileListView::selectionHelpers() {
    // Row 3 is selected before row 1 to show that selectedRows() returns rows in ascending order
    // and not in the order of selection.
    view_->selectionModel()->select(model_->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view_->selectionModel()->select(model_->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(view_->selectedRows(), QList<int>({1, 3}));
    view_->selectOnly(4);
    QCOMPARE(view_->selectedRows(), QList<int>({4}));
    // The row also becomes the current one, not just the selected one, which matters because
    // dragging moves the current entry.
    QCOMPARE(view_->currentIndex().row(), 4);
}

// The locales differ in how they write a date, and so in the width the column needs.
void TestFileListView::dateColumnShowsWholeDates_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English, United States") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Bulgarian") << QLocale(QLocale::Bulgarian, QLocale::Bulgaria);
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea);
    QTest::newRow("Vietnamese") << QLocale(QLocale::Vietnamese, QLocale::Vietnam);
}

void TestFileListView::dateColumnShowsWholeDates() {
    QFETCH(QLocale, locale);
    model_->setLocale(locale);
    // The view from init() was set up under the first locale; a new one takes its column width
    // with the row's locale already in the model.
    TFileListView view;
    view.setFileModel(model_.get());
    const QDateTime dates[] = {QDateTime(QDate(2024, 11, 30), QTime(23, 59), Qt::UTC),
                               QDateTime(QDate(2025, 12, 24), QTime(20, 48), Qt::UTC),
                               QDateTime(QDate(1999, 9, 19), QTime(8, 8), Qt::UTC)};
    for (const QDateTime &date : dates) {
        // Makes the text from a day number, with the same function and locale as the column is
        // meant to fit. The samples mix one-digit and two-digit months and hours.
        const QString text = FileDateText(ToDays(date), locale);
        QVERIFY2(view.fontMetrics().horizontalAdvance(text) <
                     view.header()->sectionSize(TFileListModel::ColumnDate),
                 qPrintable(text));
    }
}

void TestFileListView::clickIsForwarded() {
    QSignalSpy clicked(view_.get(), &TFileListView::listClicked);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(view_->selectedRows(), QList<int>({2}));
    // A click on the empty space under the rows must be reported too, hence the count of 2.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, belowLastRow());
    QCOMPARE(clicked.count(), 2);
}

// Each row starts from "caebd". An entry dropped on another lands in front of it: c from row 0
// onto b in row 3 gives "aecbd", so c ends in row 2. Dropped below the rows after passing the last
// one, it goes to the end: a gives "cebda".
void TestFileListView::dragMovesTheFocusedEntry_data() {
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("target"); // row passed over last
    QTest::addColumn<bool>("belowTheRows");
    QTest::addColumn<QString>("expected");

    QTest::newRow("onto the first entry") << 3 << 0 << false << "bcaed";
    QTest::newRow("below the last entry") << 1 << 4 << true << "cebda";
    QTest::newRow("onto itself") << 2 << 2 << false << "caebd";
    QTest::newRow("down onto an entry") << 0 << 3 << false << "aecbd";
}

void TestFileListView::dragMovesTheFocusedEntry() {
    QFETCH(int, focused);
    QFETCH(int, target);
    QFETCH(bool, belowTheRows);
    QFETCH(QString, expected);

    // The arrow has to be showing here, or the later check that the drop hides it would prove
    // nothing.
    model_->sort(2, Qt::AscendingOrder); // equal sizes keep their order, and the arrow shows
    QCOMPARE(order(*model_), u"caebd"_s);
    // Several entries selected; only the focused one moves.
    view_->selectionModel()->select(model_->index(4, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view_->selectionModel()->setCurrentIndex(model_->index(focused, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The signal must come exactly once for a drop, even when the entry is dropped onto itself and
    // the order stays the same.
    QSignalSpy saves(model_.get(), &TFileListModel::entriesDeleted);
    const QString movedName = model_->item(focused).FileName;

    // The caller owns the data that mimeData() returns, and the events keep just a pointer to it,
    // so it must live until the drop is handled.
    std::unique_ptr<QMimeData> data(model_->mimeData({model_->index(focused, 0)}));
    // A drag is played by hand as enter, move and drop, because a real one would run its own event
    // loop and wait for the pointer. The order matters: the moves tell the view which row was
    // passed last, and the drop relies on that.
    QDragEnterEvent enter(rowCentre(focused), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent overTarget(rowCentre(target), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &overTarget);
    QVERIFY(overTarget.isAccepted());
    const QPoint dropPoint = belowTheRows ? belowLastRow() : rowCentre(target);
    QDragMoveEvent overDrop(dropPoint, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &overDrop);
    QDropEvent drop(dropPoint, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(order(*model_), expected);
    QCOMPARE(saves.count(), 1);
    QVERIFY(!view_->header()->isSortIndicatorShown());
    // The entry may be in another row now, so it is looked up by name and folder. It was selected
    // before the drag and must not be afterwards.
    const int movedRow = model_->FindFileEntry(movedName, u"/m/"_s);
    QVERIFY(!view_->selectionModel()->isRowSelected(movedRow));
}

void TestFileListView::dropWithoutTargetDoesNothing() {
    view_->setCurrentIndex(model_->index(1, 0));
    std::unique_ptr<QMimeData> data(model_->mimeData({model_->index(1, 0)}));
    // Enter, move and drop all happen below the rows, so no row is ever passed. That is the
    // difference from the table row "below the last entry", where the same drop point moves the
    // entry.
    QDragEnterEvent enter(belowLastRow(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &enter);
    QDragMoveEvent move(belowLastRow(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &move);
    QDropEvent drop(belowLastRow(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &drop);
    QCOMPARE(order(*model_), u"caebd"_s);
}

void TestFileListView::filesFromOutsideAreLeftToTheWindow() {
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(u"/music/a.mp3"_s)});
    QDragEnterEvent enter(rowCentre(0), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &enter);
    // Leaving the event unaccepted lets Qt offer it to the parent widget, so files can be dropped
    // on the window around the list.
    QVERIFY(!enter.isAccepted());

    // Another list's entries are no entries of this one.
    TFileListModel other;
    QVERIFY(other.append(TFileItem{u"x"_s, u"/m/"_s, 0, 0}));
    // These entries come from a model of the same class, so the kind of data alone cannot decide;
    // the view has to tell its own model's entries from another's.
    std::unique_ptr<QMimeData> foreign(other.mimeData({other.index(0, 0)}));
    QDragEnterEvent foreignEnter(rowCentre(0), Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view_->viewport(), &foreignEnter);
    QVERIFY(!foreignEnter.isAccepted());
}

// The name and the path share the free width: the name keeps its 150 pixels in a narrow list and takes two
// fifths in a wide one, so that a maximised window shows long names whole.
void TestFileListView::nameAndPathShareTheFreeWidth() {
    QHeaderView *header = view_->header();
    // Both helpers read the header anew at each call, so they stay valid after a resize.
    const auto sharedWidth = [&] {
        return header->sectionSize(TFileListModel::ColumnFileName) +
               header->sectionSize(TFileListModel::ColumnPath);
    };
    const auto othersWidth = [&] {
        return header->sectionSize(TFileListModel::ColumnSize) +
               header->sectionSize(TFileListModel::ColumnDate);
    };
    QCOMPARE(sharedWidth() + othersWidth(), view_->viewport()->width());
    // In a view 500 wide, size takes 75 and date at least 100, which leaves at most 325 to share.
    // Two fifths of that are 130, less than 150, so the minimum applies.
    QCOMPARE(header->sectionSize(TFileListModel::ColumnFileName), 150);
    const QString longName = u"01 - An Artist With A Long Name - The First Song Of The Album (Live).mp3"_s;
    QVERIFY(model_->append(TFileItem{longName, u"/m/"_s, 0, 0}));
    view_->resize(1900, 300);
    // The new widths may arrive only after events are handled, so the comparison is repeated until
    // it holds or time runs out.
    QTRY_COMPARE(sharedWidth() + othersWidth(), view_->viewport()->width());
    const int name = header->sectionSize(TFileListModel::ColumnFileName);
    // The division rounds down: a shared width of 1702 would give a name column of 680.
    QCOMPARE(name, sharedWidth() * 2 / 5);
    // The 20 pixels leave room for the margins around the text in the cell.
    QVERIFY(view_->fontMetrics().horizontalAdvance(longName) + 20 < name);
    view_->resize(500, 300);
    QTRY_COMPARE(header->sectionSize(TFileListModel::ColumnFileName), 150);
    QCOMPARE(sharedWidth() + othersWidth(), view_->viewport()->width());
    // A long path keeps its end (artist and album) in view.
    QCOMPARE(view_->textElideMode(), Qt::ElideMiddle);
}

// Column 0 is the name and column 1 the folder. The folder has a tooltip even when it fits; the
// name has one only when it is cut or the entry failed. When both apply, the whole name comes
// first and the reason follows on a new line.
void TestFileListView::cutTextsShowWholeAsTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("tip");

    const QString longFolder = u"/home/someone/Music/Collections/An Artist With A Long Name/The Album/"_s;
    const QString longName = u"01 - An Artist With A Long Name - The First Song Of The Album.mp3"_s;
    QTest::newRow("path, short") << u"a.mp3"_s << u"/m/"_s << 1 << false << u"/m/"_s;
    QTest::newRow("path, cut") << u"a.mp3"_s << longFolder << 1 << false << longFolder;
    QTest::newRow("name, whole: no tooltip") << u"a.mp3"_s << longFolder << 0 << false << QString();
    QTest::newRow("name, cut") << longName << u"/m/"_s << 0 << false << longName;
    QTest::newRow("name, failed") << u"a.mp3"_s << u"/m/"_s << 0 << true << u"why"_s;
    QTest::newRow("name, cut and failed") << longName << u"/m/"_s << 0 << true << longName + u"\nwhy"_s;
}

void TestFileListView::cutTextsShowWholeAsTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(int, column);
    QFETCH(bool, failed);
    QFETCH(QString, tip);
    // Removes the entries from init(), so that the row's entry is at index 0.
    model_->clear();
    QVERIFY(model_->append(TFileItem{name, folder, 0, 0}));
    if (failed) {
        model_->setMark(0, {TEntryMark::State::Failed, u"why"_s});
    }
    const QRect cell = view_->visualRect(model_->index(0, column));
    // A help event sent by hand replaces the wait for a resting pointer. It needs the point twice,
    // in viewport and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, cell.center(), view_->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view_->viewport(), &help);
    // No visible tooltip counts as an empty text, which is what the row without a tooltip expects.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    // The tooltip belongs to the whole application and not to this view, so it is dismissed before
    // the next row.
    QToolTip::hideText();
}

QTEST_MAIN(TestFileListView)
#include "tst_filelistview.moc"
