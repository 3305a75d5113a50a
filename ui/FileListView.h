#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QTreeView>

class TFileListModel;

// The queue as a report-style list: columns "MP3 File" and "Path" sharing the free width (the name two fifths
// of it, never less than 150 pixels, so that a wide list shows long names whole), "Size" 75
// (right-aligned) and "Date" 100 pixels or as wide as the locale's widest date text; several whole rows
// selectable, no editing, the selection visible without focus. Texts too long for their column are shortened
// in the middle, so that a path keeps its last folders; the tooltip shows a shortened text whole, and the
// "Path" column's always, together with what the model says (an entry's mark). A header click sorts through
// the model, whose sort state the header's arrow shows. Dragging moves the focused entry within the list;
// drags from elsewhere (files from the desktop) are left to the window.
class TFileListView : public QTreeView {
    Q_OBJECT
public:
    explicit TFileListView(QWidget *parent = nullptr);

    // Shows the queue's model; the view does not own it.
    void setFileModel(TFileListModel *model);
    // The selected rows in ascending order.
    QList<int> selectedRows() const;
    // Makes the row the only selected one and the focused one, and scrolls it into view.
    void selectOnly(int row);
    // Selects exactly the rows, the first of them focused and scrolled into view.
    void selectRows(const QList<int> &rows);

signals:
    // A mouse click anywhere in the list: the window refreshes its actions, so Remove follows the
    // selection at once.
    void listClicked();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void showSortState();
    void shareNameAndPathWidth();
    void endDrag();
    QString toolTipAt(const QModelIndex &index) const;

    TFileListModel *fileModel_ = nullptr;
    // The entry a drop lands before: the last entry the pointer passed over during the drag.
    QPersistentModelIndex dropTarget_;
    // The pointer is over empty space: the drop lands after the drop target.
    bool dropBelowTarget_ = false;
};
