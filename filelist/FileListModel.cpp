/*
 * Serves the queue to Qt's views and carries out the changes to it. The entries live on the heap
 * and entries_ holds them in list order, while index_ points to the same objects, so shifting or
 * sorting rows leaves its pointers valid. Removals, moves and restores reach the views through
 * Qt's begin and end calls, a sort through the layout signals. Appended entries may lag behind:
 * the views learn of them in showAppended. The row numbers stored in the entries go stale when
 * rows shift, which rowsDirty_ records, and are refreshed when FindFileEntry needs one.
 */
#include "filelist/FileListModel.h"

#include "app/ResStr.h"
#include "filelist/EntryMarkIcons.h"
#include "filelist/EntryOrder.h"
#include "filelist/EntryTexts.h"

#include <QMimeData>
#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString dragMimeType = QStringLiteral("application/x-tonewright-queue-entry");

// Removing rows one contiguous range at a time keeps the view's scroll position and selection; past this
// many ranges a single reset is cheaper than shifting the rows once per range.
constexpr std::size_t maxRangesRemovedOneByOne = 64;

struct RowRange {
    int first;
    int last;
};

// Joins neighbouring rows into inclusive ranges: 2, 3, 4, 7 gives 2-4 and 7-7. The input must be
// ascending and free of duplicates, or rows that belong together end up in separate ranges.
std::vector<RowRange> contiguousRanges(const QList<int> &sortedRows) {
    std::vector<RowRange> ranges;
    for (const int row : sortedRows) {
        if (!ranges.empty() && ranges.back().last + 1 == row) {
            ranges.back().last = row;
        } else {
            ranges.push_back({row, row});
        }
    }
    return ranges;
}

} // namespace

// The random token tells this model's drags from those of another model or another running copy of
// the program, which use the same MIME type.
TFileListModel::TFileListModel(QObject *parent)
    : QAbstractTableModel(parent), dragToken_(QRandomGenerator::global()->generate64()),
      runningIcon_(RunningMarkIcon()), failedIcon_(FailedMarkIcon()) {}

TFileListModel::~TFileListModel() = default;

void TFileListModel::setLocale(const QLocale &locale) {
    locale_ = locale;
    showAppended();
    if (!entries_.empty()) {
        // Only the size and date texts depend on the locale. The rows keep their order: a new
        // locale affects names at the next sort.
        emit dataChanged(index(0, ColumnSize), index(count() - 1, ColumnDate), {Qt::DisplayRole});
    }
}

// Counts the rows announced to the views, which may be fewer than count() while a batch of appends
// is open. A valid parent has no children, since the model is a flat table.
int TFileListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int TFileListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TFileListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= shownRows_) {
        return {};
    }
    if (role == Qt::TextAlignmentRole && index.column() == ColumnSize) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::DecorationRole || role == Qt::ToolTipRole) {
        return iconOrTooltip(index, role);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const TFileItem &entry = item(index.row());
    switch (index.column()) {
    case ColumnFileName:
        return entry.FileName;
    case ColumnPath:
        return entry.FilePath;
    case ColumnSize:
        return FileSizeText(entry.FileSize, locale_);
    case ColumnDate:
        return FileDateText(entry.FileDate, locale_);
    default:
        return {};
    }
}

QVariant TFileListModel::iconOrTooltip(const QModelIndex &index, int role) const {
    if (index.column() == ColumnPath) {
        return role == Qt::ToolTipRole ? QVariant(item(index.row()).FilePath) : QVariant();
    }
    // Marks belong to the name column alone, so size and date cells have neither icon nor tooltip.
    if (index.column() != ColumnFileName) {
        return {};
    }
    const TEntryMark &entryMark = mark(index.row());
    switch (entryMark.Kind) {
    case TEntryMark::State::Running:
        return role == Qt::DecorationRole ? QVariant(runningIcon_) : QVariant(ResStr::EntryDecodingNow);
    case TEntryMark::State::Failed:
        return role == Qt::DecorationRole ? QVariant(failedIcon_) : QVariant(entryMark.Reason);
    case TEntryMark::State::None:
        break;
    }
    return {};
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::TextAlignmentRole && section == ColumnSize) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case ColumnFileName:
        return ResStr::Mp3FileType.text();
    case ColumnPath:
        return ResStr::PathColumn.text();
    case ColumnSize:
        return ResStr::SizeColumn.text();
    case ColumnDate:
        return ResStr::DateColumn.text();
    default:
        return {};
    }
}

Qt::ItemFlags TFileListModel::flags(const QModelIndex &index) const {
    // The invalid index stands for the space between and around the rows. Since only it accepts
    // drops, an entry can be dropped between others but not onto one.
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

void TFileListModel::sort(int column, Qt::SortOrder order) {
    // Qt's views pass -1 to mean no sorting; the present order then stays.
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    showAppended();
    // Views save their persistent indexes on this signal, so it has to come before any entry
    // moves.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> oldRows = SortedRows(entries_, column, order, locale_);
    std::vector<int> newRowOf(entries_.size());
    std::vector<std::unique_ptr<TFileEntry>> sorted;
    sorted.reserve(entries_.size());
    for (const int oldRow : oldRows) {
        // Inverts the permutation: oldRows 2, 0, 1 gives newRowOf 1, 2, 0, so the entry from row 0
        // is now at row 1. The persistent indexes below need this direction, from old row to new.
        newRowOf[std::size_t(oldRow)] = static_cast<int>(sorted.size());
        sorted.push_back(std::move(entries_[std::size_t(oldRow)]));
    }
    entries_ = std::move(sorted);
    rowsDirty_ = true;

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before) {
        after.append(index(newRowOf[std::size_t(old.row())], old.column()));
    }
    // Selection and current item are held as persistent indexes; without this step they would stay
    // on their row numbers and point to other entries after the sort.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);

    sortColumn_ = column;
    sortOrder_ = order;
    sortArrowVisible_ = true;
    emit sortArrowChanged();
    // The queue is decoded in this order: a restart must find it so.
    emit entriesDeleted();
}

QStringList TFileListModel::mimeTypes() const {
    return {dragMimeType};
}

// The data carries only the token, not the entry. Qt takes a null result as nothing to drag, and
// the caller owns the returned object.
QMimeData *TFileListModel::mimeData(const QModelIndexList &indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    auto *data = new QMimeData;
    data->setData(dragMimeType, QByteArray::number(dragToken_));
    return data;
}

bool TFileListModel::isOwnDrag(const QMimeData *data) const {
    return data != nullptr && data->data(dragMimeType) == QByteArray::number(dragToken_);
}

int TFileListModel::FindFileEntry(const QString &name, const QString &folder) const {
    const TFileEntry *entry = index_.find(name, folder);
    if (entry == nullptr) {
        return -1;
    }
    // The index finds the entry itself, but its stored row may be stale after a move or removal.
    // Renumbering walks the whole list, though just once for many searches between two changes.
    renumber();
    return entry->row;
}

bool TFileListModel::append(TFileItem item) {
    auto entry = std::make_unique<TFileEntry>();
    entry->item = std::move(item);
    entry->row = count();
    // Indexing comes first because it also detects duplicates: on refusal the new entry is freed
    // here and entries_ has not been touched.
    if (!index_.insert(entry.get())) {
        return false;
    }
    entries_.push_back(std::move(entry));
    if (appendBatches_ == 0) {
        showAppended();
    }
    return true;
}

void TFileListModel::endAppending() {
    // The first test keeps an unmatched call from driving the counter below zero. With nested
    // batches, only the outermost end shows the rows.
    if (appendBatches_ > 0 && --appendBatches_ == 0) {
        showAppended();
    }
}

void TFileListModel::showAppended() {
    if (shownRows_ == count()) {
        return;
    }
    // The rows are in place already; the views learn of them only now.
    beginInsertRows(QModelIndex(), shownRows_, count() - 1);
    // Qt expects rowCount to give the old number until beginInsertRows has returned and the new
    // one by endInsertRows. With 10 rows shown and 3 appended, rows 10 to 12 are announced and the
    // count rises from 10 to 13 here.
    shownRows_ = count();
    endInsertRows();
}

// Copies records and marks instead of moving them out, because the entries are still in the model
// and the index still compares by their names. The rows must be in range.
std::vector<TRemovedEntry> TFileListModel::takeEntries(const QList<int> &sortedRows) const {
    std::vector<TRemovedEntry> taken;
    taken.reserve(std::size_t(sortedRows.size()));
    for (const int row : sortedRows) {
        const TFileEntry &entry = *entries_[std::size_t(row)];
        taken.push_back({row, entry.item, entry.mark ? std::make_unique<TEntryMark>(*entry.mark) : nullptr});
    }
    return taken;
}

std::vector<TRemovedEntry> TFileListModel::removeEntries(QList<int> rows) {
    showAppended();
    // Sorting serves three later steps: unique drops only adjacent duplicates, contiguousRanges
    // needs ascending rows, and the returned entries must be in row order for restoreEntries.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= count(); });
    if (rows.isEmpty()) {
        return {};
    }
    if (rows.size() == count()) {
        // Every entry goes: one reset spares the views and the selection a walk over the removed rows.
        return clear();
    }
    std::vector<TRemovedEntry> removed = takeEntries(rows);
    const std::vector<RowRange> ranges = contiguousRanges(rows);
    if (ranges.size() <= maxRangesRemovedOneByOne) {
        // Goes from the last range to the first, so that erasing one does not shift the rows of
        // those still to come. With ranges 2-4 and 7-7, removing 2-4 first would turn row 7 into
        // row 4.
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            beginRemoveRows(QModelIndex(), range->first, range->last);
            const auto first = entries_.begin() + range->first;
            const auto end = entries_.begin() + range->last + 1;
            // The index reads the entries through its pointers, so they must leave it before they
            // are destroyed.
            std::for_each(first, end, [this](const auto &entry) { index_.erase(entry.get()); });
            entries_.erase(first, end);
            shownRows_ = count();
            endRemoveRows();
        }
    } else {
        beginResetModel();
        for (const int row : rows) {
            index_.erase(entries_[std::size_t(row)].get());
            // Leaves a null in place so that the other row numbers stay valid during the loop; one
            // pass then closes all the gaps.
            entries_[std::size_t(row)].reset();
        }
        std::erase(entries_, nullptr);
        shownRows_ = count();
        endResetModel();
    }
    rowsDirty_ = true;
    emit entriesDeleted();
    return removed;
}

// Every entry goes, so records and marks are moved out rather than copied. Entries of an open
// batch that the views have not seen yet are returned too.
std::vector<TRemovedEntry> TFileListModel::clear() {
    if (entries_.empty()) {
        return {};
    }
    std::vector<TRemovedEntry> removed;
    removed.reserve(entries_.size());
    int row = 0;
    for (auto &entry : entries_) {
        removed.push_back({row++, std::move(entry->item), std::move(entry->mark)});
    }
    beginResetModel();
    index_.clear();
    entries_.clear();
    shownRows_ = 0;
    rowsDirty_ = false;
    endResetModel();
    emit entriesDeleted();
    return removed;
}

QList<int> TFileListModel::restoreEntries(std::vector<TRemovedEntry> removed) {
    showAppended();
    // Leaves out files that were listed again in the meantime, which keeps the index at one entry
    // per key. It runs before the count is compared with the limit, so only entries really put
    // back count.
    std::erase_if(removed, [this](const TRemovedEntry &entry) {
        return index_.find(entry.Item.FileName, entry.Item.FilePath) != nullptr;
    });
    const bool oneReset = removed.size() > maxRangesRemovedOneByOne;
    if (oneReset) {
        beginResetModel();
    }
    QList<int> rows;
    rows.reserve(qsizetype(removed.size()));
    for (TRemovedEntry &restored : removed) {
        // Former rows come out right when the entries arrive in ascending order, as removeEntries
        // returns them. With B and D taken from A B C D E, B goes back to row 1 of A C E, and then
        // D fits at row 3 of A B C E.
        const int row = std::min(restored.Row, count());
        auto entry = std::make_unique<TFileEntry>();
        entry->item = std::move(restored.Item);
        entry->mark = std::move(restored.Mark);
        index_.insert(entry.get());
        if (!oneReset) {
            beginInsertRows(QModelIndex(), row, row);
        }
        entries_.insert(entries_.begin() + row, std::move(entry));
        shownRows_ = count();
        if (!oneReset) {
            endInsertRows();
        }
        rows.append(row);
    }
    rowsDirty_ = true;
    if (oneReset) {
        endResetModel();
    }
    if (!rows.isEmpty()) {
        hideSortArrow();
        emit entriesDeleted();
    }
    return rows;
}

void TFileListModel::moveRow(int from, int position) {
    // beginMoveRows refuses a move to from or from + 1, as neither changes the order, so these
    // must be turned away before it is called.
    if (from < 0 || from >= count() || position < 0 || position > count() || position == from ||
        position == from + 1) {
        return;
    }
    showAppended();
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), position);
    const auto source = entries_.begin() + from;
    // The position counts rows before the move, which is also Qt's convention. In A B C D E,
    // moving row 1 to position 4 rotates B behind D: A C D B E. Moving row 3 to position 1 gives A
    // D B C E.
    if (position > from) {
        std::rotate(source, source + 1, entries_.begin() + position);
    } else {
        std::rotate(entries_.begin() + position, source, source + 1);
    }
    rowsDirty_ = true;
    endMoveRows();
}

void TFileListModel::moveEntry(int from, int position) {
    if (from < 0 || from >= count() || position < 0 || position > count()) {
        return;
    }
    moveRow(from, position);
    hideSortArrow();
    emit entriesDeleted();
}

void TFileListModel::moveEntryToEnd(int row) {
    if (row < 0 || row >= count()) {
        return;
    }
    moveRow(row, count());
    emit entriesDeleted();
}

void TFileListModel::renumber() const {
    if (!rowsDirty_) {
        return;
    }
    int row = 0;
    for (const auto &entry : entries_) {
        entry->row = row++;
    }
    rowsDirty_ = false;
}

// Unmarked entries share one static empty mark, so a reference can be returned without allocating.
// A reference to a held mark ends when setMark replaces it. The row is not checked.
const TEntryMark &TFileListModel::mark(int row) const {
    static const TEntryMark unmarked;
    const std::unique_ptr<TEntryMark> &held = entries_[std::size_t(row)]->mark;
    return held ? *held : unmarked;
}

void TFileListModel::setMark(int row, TEntryMark mark) {
    if (row < 0 || row >= count()) {
        return;
    }
    std::unique_ptr<TEntryMark> &held = entries_[std::size_t(row)]->mark;
    // State None is stored as a null pointer, so clearing a mark also frees its memory.
    held = mark.Kind == TEntryMark::State::None ? nullptr : std::make_unique<TEntryMark>(std::move(mark));
    markChanged(row);
}

void TFileListModel::clearRunningMarks() {
    for (int row = 0; row < count(); ++row) {
        if (mark(row).Kind == TEntryMark::State::Running) {
            setMark(row, {});
        }
    }
}

// A row still waiting in an open batch is skipped, since the views do not know it yet; they read
// its mark once it is shown.
void TFileListModel::markChanged(int row) {
    if (row < shownRows_) {
        emit dataChanged(index(row, ColumnFileName), index(row, ColumnFileName),
                         {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

void TFileListModel::ColumnClick(int column) {
    // The sort column starts at -1, so the first click on any column sorts ascending.
    const bool reverse = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder;
    sort(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Emits only on a real change, so repeated moves do not make the header update each time.
void TFileListModel::hideSortArrow() {
    if (sortArrowVisible_) {
        sortArrowVisible_ = false;
        emit sortArrowChanged();
    }
}
