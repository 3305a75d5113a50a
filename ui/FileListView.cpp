#include "ui/FileListView.h"

#include "filelist/EntryTexts.h"
#include "filelist/FileListModel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int columnWidths[TFileListModel::ColumnCount] = {150, 150, 75, 100};
// The name's share of the width that the name and the path columns have together, in fifths.
constexpr int nameShareFifths = 2;

// The width that shows the widest date text of the locale whole, with the margins the style puts around
// an item's text; never less than the column's usual width.
int dateColumnWidth(const QWidget &view, const QLocale &locale) {
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    int widest = 0;
    for (const QString &text : FileDateTextForms(locale)) {
        widest = std::max(widest, view.fontMetrics().horizontalAdvance(text));
    }
    return std::max(columnWidths[TFileListModel::ColumnDate], widest + margins);
}

// The list's item delegate, which can also tell whether a cell's text is shortened.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell's text does not fit its room, as the style lays the cell out.
    bool isTextCut(const QAbstractItemView &view, const QStyleOptionViewItem &base,
                   const QModelIndex &index) const {
        QStyleOptionViewItem option = base;
        option.rect = view.visualRect(index);
        initStyleOption(&option, index);
        const QRect room = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
        const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        return option.fontMetrics.horizontalAdvance(option.text) > room.width() - margins;
    }
};

} // namespace

TFileListView::TFileListView(QWidget *parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The drop position is drawn by paintEvent: the entry lands before the entry under the pointer.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setItemDelegate(new CellDelegate(this));
    // The end of a path names the artist and album, the end of a name its number and extension.
    setTextElideMode(Qt::ElideMiddle);

    // The selection stays as visible as with focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);

    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (fileModel_ != nullptr) {
            fileModel_->ColumnClick(column);
        }
    });
}

void TFileListView::setFileModel(TFileListModel *model) {
    if (fileModel_ != nullptr) {
        disconnect(fileModel_, nullptr, this, nullptr);
    }
    fileModel_ = model;
    setModel(model);
    if (model == nullptr) {
        return;
    }
    for (int column = 0; column < TFileListModel::ColumnCount; ++column) {
        header()->resizeSection(column, columnWidths[column]);
    }
    header()->resizeSection(TFileListModel::ColumnDate, dateColumnWidth(*this, model->locale()));
    header()->setSectionResizeMode(TFileListModel::ColumnPath, QHeaderView::Stretch);
    shareNameAndPathWidth();
    connect(model, &TFileListModel::sortArrowChanged, this, &TFileListView::showSortState);
    showSortState();
}

void TFileListView::resizeEvent(QResizeEvent *event) {
    QTreeView::resizeEvent(event);
    shareNameAndPathWidth();
}

// The path stretches over what the name leaves.
void TFileListView::shareNameAndPathWidth() {
    if (model() == nullptr) {
        return;
    }
    const int shared = viewport()->width() - header()->sectionSize(TFileListModel::ColumnSize) -
                       header()->sectionSize(TFileListModel::ColumnDate);
    header()->resizeSection(
        TFileListModel::ColumnFileName,
        std::max(columnWidths[TFileListModel::ColumnFileName], shared * nameShareFifths / 5));
}

QList<int> TFileListView::selectedRows() const {
    QList<int> rows;
    if (selectionModel() == nullptr) {
        return rows;
    }
    // Walking the ranges costs the number of selected rows, whatever the number of ranges.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TFileListView::selectOnly(int row) {
    if (model() == nullptr || row < 0 || row >= model()->rowCount()) {
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TFileListView::selectRows(const QList<int> &rows) {
    if (rows.isEmpty()) {
        return;
    }
    selectOnly(rows.first());
    // One range per run of adjacent rows: a whole list put back is one range.
    QItemSelection selection;
    const int lastColumn = model()->columnCount() - 1;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
            ++last;
        }
        if (rows[first] >= 0 && rows[last] < model()->rowCount()) {
            selection.select(model()->index(rows[first], 0), model()->index(rows[last], lastColumn));
        }
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TFileListView::showSortState() {
    header()->setSortIndicatorShown(fileModel_->sortArrowVisible());
    if (fileModel_->sortColumn() >= 0) {
        header()->setSortIndicator(fileModel_->sortColumn(), fileModel_->sortOrder());
    }
}

void TFileListView::startDrag(Qt::DropActions supportedActions) {
    // Only the focused entry moves, however many are selected.
    const QModelIndex focused = currentIndex();
    if (fileModel_ == nullptr || !focused.isValid() || !(supportedActions & Qt::MoveAction)) {
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(fileModel_->mimeData({focused}));
    drag->exec(Qt::MoveAction);
}

void TFileListView::dragEnterEvent(QDragEnterEvent *event) {
    if (fileModel_ == nullptr || !fileModel_->isOwnDrag(event->mimeData())) {
        event->ignore(); // files from the desktop go to the window
        return;
    }
    dropTarget_ = QPersistentModelIndex();
    dropBelowTarget_ = false;
    setState(DraggingState);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TFileListView::dragMoveEvent(QDragMoveEvent *event) {
    if (fileModel_ == nullptr || !fileModel_->isOwnDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeView::dragMoveEvent(event); // scrolls when the pointer nears an edge
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid()) {
        dropTarget_ = under.siblingAtColumn(0);
    }
    dropBelowTarget_ = !under.isValid();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    viewport()->update();
}

void TFileListView::dragLeaveEvent(QDragLeaveEvent *event) {
    QTreeView::dragLeaveEvent(event);
    endDrag();
}

void TFileListView::dropEvent(QDropEvent *event) {
    const QModelIndex focused = currentIndex();
    if (fileModel_ == nullptr || !fileModel_->isOwnDrag(event->mimeData()) || !dropTarget_.isValid() ||
        !focused.isValid()) {
        event->ignore();
        endDrag();
        return;
    }
    const bool below = !indexAt(event->position().toPoint()).isValid();
    const int position = dropTarget_.row() + (below ? 1 : 0);
    const QPersistentModelIndex moved(focused);
    fileModel_->moveEntry(focused.row(), position);
    // The moved entry is not selected afterwards.
    selectionModel()->select(moved, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    endDrag();
}

void TFileListView::endDrag() {
    stopAutoScroll();
    setState(NoState);
    dropTarget_ = QPersistentModelIndex();
    dropBelowTarget_ = false;
    viewport()->update();
}

void TFileListView::mouseReleaseEvent(QMouseEvent *event) {
    QTreeView::mouseReleaseEvent(event);
    emit listClicked();
}

bool TFileListView::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip) {
        return QTreeView::viewportEvent(event);
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.isValid() ? toolTipAt(index) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    }
    return true;
}

QString TFileListView::toolTipAt(const QModelIndex &index) const {
    const QString shown = index.data(Qt::DisplayRole).toString();
    const QString told = index.data(Qt::ToolTipRole).toString();
    QStringList lines;
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const auto *delegate = static_cast<const CellDelegate *>(itemDelegate());
    if (shown != told && delegate->isTextCut(*this, base, index)) {
        lines.append(shown);
    }
    if (!told.isEmpty()) {
        lines.append(told);
    }
    return lines.join(u'\n');
}

void TFileListView::paintEvent(QPaintEvent *event) {
    QTreeView::paintEvent(event);
    if (state() != DraggingState || !dropTarget_.isValid()) {
        return;
    }
    // A line where the entry will land: along the top of the drop target, or along its bottom when the
    // pointer is below the entries; kept inside the row so that the first row's line is not clipped.
    const QRect row = visualRect(dropTarget_);
    const int y = dropBelowTarget_ ? row.bottom() : row.top() + 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
