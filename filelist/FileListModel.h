#pragma once

#include "filelist/FileEntry.h"
#include "filelist/FileEntryIndex.h"
#include "filelist/FileItem.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QList>
#include <QLocale>

#include <memory>
#include <vector>

class QMimeData;

// The queue's entries in list order, one row each, with the columns "MP3 File", "Path", "Size" and "Date".
// An entry being decoded or failed shows a mark (an icon) beside its name, with the reason as its tooltip;
// the "Path" column's tooltip is the whole folder. Also keeps the sort state that the list's header shows
// (column, direction, arrow shown or hidden).
class TFileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnFileName, ColumnPath, ColumnSize, ColumnDate, ColumnCount };

    explicit TFileListModel(QObject *parent = nullptr);
    ~TFileListModel() override;

    // The locale of the size and date texts and of the sort order of names; the system's by default.
    void setLocale(const QLocale &locale);
    const QLocale &locale() const { return locale_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Sorts by the column's comparison and shows the sort arrow; the new order must be saved.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList mimeTypes() const override;
    // Marks a drag as coming from this list; the dragged entry is the list's focused one.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

    int count() const { return static_cast<int>(entries_.size()); }
    const TFileItem &item(int row) const { return entries_[static_cast<std::size_t>(row)]->item; }
    const TEntryMark &mark(int row) const;
    // Sets the mark of the row's entry; the mark goes with the entry wherever it moves.
    void setMark(int row, TEntryMark mark);
    // Every entry marked as running loses its mark: the batch has no run any more.
    void clearRunningMarks();
    // The row of the entry whose name and folder equal the name and folder exactly, or -1.
    int FindFileEntry(const QString &name, const QString &folder) const;

    // Appends an entry; returns false, changing nothing, when the file has an entry already.
    bool append(TFileItem item);
    // Entries appended until the matching endAppending reach the views as one insertion, not one per file.
    // Batches nest; every other change shows the entries appended so far first.
    void beginAppending() { ++appendBatches_; }
    void endAppending();
    // Removes the rows (any order, duplicates and rows out of range ignored); returns the entries removed,
    // in the order of their rows.
    std::vector<TRemovedEntry> removeEntries(QList<int> rows);
    std::vector<TRemovedEntry> clear();
    // Puts removed entries back, in the order given, each at its former row or at the end when the list has
    // become shorter; an entry whose file is listed again meanwhile stays out. Returns the rows they take.
    QList<int> restoreEntries(std::vector<TRemovedEntry> removed);
    // A drop within the list: the entry at from goes to position (a row of the list before the move, or
    // count() for the end); a position of from or from + 1 keeps the order. Hides the sort arrow.
    void moveEntry(int from, int position);
    void moveEntryToEnd(int row);
    bool isOwnDrag(const QMimeData *data) const;

    // A header click: the current sort column again reverses the direction, any other column sorts
    // ascending.
    void ColumnClick(int column);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    bool sortArrowVisible() const { return sortArrowVisible_; }
    // The list can no longer be taken as sorted; the column and direction are kept.
    void hideSortArrow();

signals:
    void sortArrowChanged();
    // Entries left the list, came back or changed their order (removed, cleared, restored, moved, sorted or
    // taken off after decoding): the saved list must be rewritten. Emitted once per operation.
    void entriesDeleted();

private:
    void moveRow(int from, int position);
    std::vector<TRemovedEntry> takeEntries(const QList<int> &sortedRows) const;
    void showAppended();
    void renumber() const;
    void markChanged(int row);
    QVariant iconOrTooltip(const QModelIndex &index, int role) const;

    std::vector<std::unique_ptr<TFileEntry>> entries_;
    TFileEntryIndex index_;
    // The rows the views know of: all but those appended in the running batch.
    int shownRows_ = 0;
    int appendBatches_ = 0;
    mutable bool rowsDirty_ = false;
    QLocale locale_ = QLocale::system();
    quint64 dragToken_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool sortArrowVisible_ = false;
    QImage runningIcon_;
    QImage failedIcon_;
};
