#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class QHelpEvent;
class QScrollBar;

// A report-style view of a long flat list. Rows have one height and the
// view scrolls by rows, so where a row stands follows from its number: the
// view keeps no table of its rows and never lays them out. A row that
// arrives, leaves, moves or changes costs a few steps, and repaints only
// when it is on screen or shifts the rows that are.
class THallListView : public QTreeView {
    Q_OBJECT
public:
    explicit THallListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void keyboardSearch(const QString& search) override;
    // Each column with a floor above 0 is at least that wide and grows to its
    // widest caption or cell as rows come and change; it never shrinks. A
    // whole list that arrives at once is measured on screen, the rest of it
    // as it scrolls into view.
    void setColumnFloors(const QList<int>& floors);
    // Where the viewport is narrower than those columns at their widths plus
    // reserve (the room a last column needs), they shrink in proportion, none
    // below its squeeze width, and take their widths again when room comes
    // back. A cell cut short shows its whole text as its tool tip.
    void setColumnSqueeze(const QList<int>& squeezeWidths, int reserve);
    // The width a cell needs for text (and an icon before it).
    int cellWidthFor(const QString& text, bool withIcon) const;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void growColumns(int firstRow, int lastRow);
    // The columns with floors at their widths, or squeezed into the viewport.
    void fitColumns();
    bool showsElidedToolTip(QHelpEvent* event);
    void growColumnsOnScreen();
    void listRowsRemoved(const QModelIndex& parent, int first, int last);
    void listRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row);
    // The rows from first on have new numbers: new scroll range, and a
    // repaint when that shifts rows on screen.
    void rowsShiftedFrom(int first);
    int listRowCount() const;
    int uniformRowHeight() const;
    int firstShownRow() const;
    // Rows that fit whole in the viewport (at least one).
    int rowsPerPage() const;
    // True when a row from first to last may be on screen.
    bool showsAnyOf(int first, int last) const;
    void updateScrollRanges();
    void paintRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const;

    mutable int rowHeight_ = 0;  // 0: not looked up yet
    bool inGeometries_ = false;
    QPersistentModelIndex hover_;
    QMetaObject::Connection moved_;
    QMetaObject::Connection removed_;
    QList<int> floors_;
    // The widths the columns with floors take when there is room.
    QList<int> widths_;
    QList<int> squeeze_;
    int reserve_ = 0;
    bool fitting_ = false;
};
