/*
 * Shows a flat list in a tree view without the base class's layout of each row: a row's place is
 * its number less the vertical scroll bar's value, times one height shared by all rows. Inserted
 * and changed rows first widen the columns that must hold them; insertions and removals then set
 * the scroll ranges again, and the viewport is repainted if the change can be seen. Wanted column
 * widths are raised in one step and, once a squeeze is set, shared out over the viewport in a
 * second. The cached row height must be dropped whenever the model or the layout changes, as hit
 * tests, painting and scrolling all build on it.
 */
#include "THallListView.h"

#include "platform/TextSafety.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QHeaderView>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <tuple>

namespace {

// What a scroll bar shows: the place and size of its handle, and whether
// it stands at either end.
auto scrollBarLook(const QScrollBar& bar) {
    // The bar's own initStyleOption is protected, so the option is filled from the public getters.
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    const QRect handle = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
    // The result is compared as a whole; the two end flags and the visibility catch changes that
    // leave the handle's rectangle as it was.
    return std::tuple(handle, bar.value() == bar.minimum(), bar.value() == bar.maximum(), bar.isVisible());
}

// Sets a scroll bar's range and page; the bar repaints only when that
// changes what it shows (one row more in a long list does not).
void setScrollRange(QScrollBar& bar, int maximum, int page) {
    if (bar.minimum() == 0 && bar.maximum() == maximum && bar.pageStep() == page) return;
    const auto before = scrollBarLook(bar);
    // With updates off, the bar's own repaint requests are dropped. The attribute is set directly
    // because setUpdatesEnabled(true) would itself ask for a repaint; the old value is put back so
    // that a bar switched off elsewhere stays off.
    const bool wasDisabled = bar.testAttribute(Qt::WA_UpdatesDisabled);
    bar.setAttribute(Qt::WA_UpdatesDisabled, true);
    // A smaller maximum also pulls the bar's value back into range, and that still sends its
    // signals, so the view can be scrolled from inside this call.
    bar.setRange(0, maximum);
    bar.setPageStep(page);
    bar.setAttribute(Qt::WA_UpdatesDisabled, wasDisabled);
    if (scrollBarLook(bar) != before) bar.update();
}

}  // namespace

THallListView::THallListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setTextElideMode(Qt::ElideRight);
    // Scrolling by item makes the vertical bar's value a row number, which firstShownRow relies
    // on; scrolling by pixel would break all the row arithmetic.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    // Widths are set by growColumns and fitColumns; a stretched last section would take a width of
    // its own.
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignCenter);
}

void THallListView::setModel(QAbstractItemModel* newModel) {
    disconnect(moved_);
    disconnect(removed_);
    // The height and the hovered index belong to the old model and must not outlive it here.
    rowHeight_ = 0;
    hover_ = QPersistentModelIndex();
    // The base has to connect first, because the disconnects below take away connections that it
    // makes. The view's own connections follow after them, since a disconnect with a null slot
    // drops every slot of that receiver for the signal.
    QTreeView::setModel(newModel);
    if (!newModel) return;
    // The base view answers a row that comes, goes or moves by laying out
    // every row again, and so does its header for a move, which shows no
    // rows at all. This view takes these changes itself.
    for (QObject* view : {static_cast<QObject*>(this), static_cast<QObject*>(header())})
        disconnect(newModel, SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), view, nullptr);
    disconnect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, nullptr);
    moved_ = connect(newModel, &QAbstractItemModel::rowsMoved, this, &THallListView::listRowsMoved);
    removed_ = connect(newModel, &QAbstractItemModel::rowsRemoved, this, &THallListView::listRowsRemoved);
    // Resets and new layouts can change any row, so the whole list is offered for measuring;
    // growColumns cuts a long range down to the rows on screen.
    const auto growAll = [this] { growColumns(0, listRowCount() - 1); };
    connect(newModel, &QAbstractItemModel::modelReset, this, growAll);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, growAll);
}

// ---- rows and their places ----

int THallListView::listRowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int THallListView::uniformRowHeight() const {
    // The first row's height stands for all, as in a view of uniform rows.
    if (rowHeight_ <= 0 && listRowCount() > 0) rowHeight_ = indexRowSizeHint(model()->index(0, 0, rootIndex()));
    // An empty list answers with the font height but does not cache it, so the first row to arrive
    // is still measured. The result is at least 1, which the divisions by it need.
    return rowHeight_ > 0 ? rowHeight_ : qMax(1, fontMetrics().height());
}

int THallListView::firstShownRow() const { return verticalScrollBar()->value(); }

// Counts whole rows only: 205 pixels with rows of 20 give 10, and the eleventh, cut row is left
// out. A viewport lower than one row still counts as one.
int THallListView::rowsPerPage() const { return qMax(1, viewport()->height() / uniformRowHeight()); }

bool THallListView::showsAnyOf(int first, int last) const {
    const int top = firstShownRow();
    // The upper bound takes in the row cut off at the bottom edge: with top 5 and a page of 10,
    // rows 5 to 15 count as shown.
    return last >= top && first <= top + rowsPerPage();
}

int THallListView::verticalOffset() const { return firstShownRow() * uniformRowHeight(); }

QRect THallListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() || isColumnHidden(index.column()))
        return {};
    const int height = uniformRowHeight();
    // Rows above the first shown one get a negative y instead of an empty rectangle. With row 7,
    // first shown row 5 and height 20, y is 40.
    return QRect(columnViewportPosition(index.column()), (index.row() - firstShownRow()) * height,
                 columnWidth(index.column()), height);
}

QModelIndex THallListView::indexAt(const QPoint& point) const {
    // Points above or below the viewport name the rows there.
    const int y = point.y() + verticalOffset();
    // A negative y has to be caught before the division, which rounds toward zero and would turn
    // -10 / 20 into row 0.
    if (!model() || y < 0) return {};
    const int row = y / uniformRowHeight();
    const int column = header()->logicalIndexAt(point.x());
    if (row >= listRowCount() || column < 0) return {};
    return model()->index(row, column, rootIndex());
}

void THallListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return;
    // Across: bring the cell's column into view.
    if (!isColumnHidden(index.column())) {
        // Section positions count from the left end of all columns, not of the viewport, so the
        // header's offset is taken off before comparing. A column at 300, 80 wide, in a viewport
        // of 200 at offset 0 ends at 380 and scrolls to 180, where its right edge just fits.
        const int width = viewport()->width();
        const int left = header()->sectionPosition(index.column());
        const int cell = header()->sectionSize(index.column());
        QScrollBar* across = horizontalScrollBar();
        if (hint == PositionAtCenter)
            across->setValue(left - (width - cell) / 2);
        else if (left < header()->offset() || cell > width)
            across->setValue(left);
        else if (left - header()->offset() + cell > width)
            across->setValue(left - width + cell);
    }
    const int row = index.row();
    const int top = firstShownRow();
    const int page = rowsPerPage();
    // A row already on a whole line of the page leaves the list where it is. With top 5 and page
    // 10, row 20 gives target 11, so rows 11 to 20 show and the row stands last.
    int target = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            target = row;
        else if (row >= top + page)
            target = row - page + 1;
        break;
    case PositionAtTop: target = row; break;
    case PositionAtBottom: target = row - page + 1; break;
    case PositionAtCenter: target = row - (page - 1) / 2; break;
    }
    // The bar clamps the target to its range, so the negative or too large values that the hints
    // can give near either end need no check.
    verticalScrollBar()->setValue(target);
}

QModelIndex THallListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = listRowCount();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    int column = current.isValid() ? current.column() : -1;
    if (column < 0 || isColumnHidden(column)) {
        // Without a current index, the leftmost column that is shown is taken, in visual order;
        // with none shown there is nowhere to go.
        for (int visual = 0; visual < header()->count() && column < 0; ++visual)
            if (!header()->isSectionHidden(header()->logicalIndex(visual))) column = header()->logicalIndex(visual);
        if (column < 0) return {};
    }
    // With no current row, whichever key was pressed leads to the first row.
    if (!current.isValid()) return model()->index(0, column, rootIndex());
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= rowsPerPage(); break;
    case MovePageDown: row += rowsPerPage(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    case MoveLeft:
    case MoveRight: {
        // Whole rows are selected: left and right scroll the columns.
        QScrollBar* across = horizontalScrollBar();
        across->setValue(across->value() + (cursorAction == MoveLeft ? -1 : 1) * across->singleStep());
        return current;
    }
    }
    // Steps past an end stop at it: in 12 rows, a page of 10 down from row 8 gives 18 and lands on
    // row 11.
    return model()->index(qBound(0, row, rows - 1), column, rootIndex());
}

void THallListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel() || !model()) return;
    // A rectangle dragged up or to the left has its corners swapped; normalizing puts the upper
    // left one first.
    const QRect area = rect.normalized();
    QModelIndex topLeft = indexAt(area.topLeft());
    QModelIndex bottomRight = indexAt(area.bottomRight());
    // When both corners miss the cells, the selection is emptied only if the command asks to
    // clear, so a command that adds to it keeps what is selected.
    if (!topLeft.isValid() && !bottomRight.isValid()) {
        if (command & QItemSelectionModel::Clear) selectionModel()->clear();
        return;
    }
    if (!topLeft.isValid()) topLeft = model()->index(firstShownRow(), bottomRight.column(), rootIndex());
    if (!bottomRight.isValid())
        bottomRight = model()->index(listRowCount() - 1, header()->logicalIndex(header()->count() - 1), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion THallListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int height = uniformRowHeight();
    const int top = firstShownRow();
    const int last = top + rowsPerPage();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        // Ranges are cut to the rows on screen, and each gives one strip over the full width,
        // because a selected row is painted past its last column. With top 5, a selection of rows
        // 0 to 7 gives a strip of three rows from y 0.
        const int first = qMax(range.top(), top);
        const int end = qMin(range.bottom(), last);
        if (first <= end) region += QRect(0, (first - top) * height, viewport()->width(), (end - first + 1) * height);
    }
    return region;
}

// ---- changes of the list ----

void THallListView::doItemsLayout() {
    // Rows need no layout: only their height is looked up again.
    rowHeight_ = 0;
    // Goes past QTreeView, whose version would lay out every row; the header's layout, which that
    // version would also do, is therefore called here.
    QAbstractItemView::doItemsLayout();
    header()->doItemsLayout();
}

// A floor of zero or less leaves that column's width alone. The others start again at the floor or
// the caption's width, whichever is larger (floor 40 and caption 55 give 55), forgetting earlier
// growth, and are then widened for the rows present.
void THallListView::setColumnFloors(const QList<int>& floors) {
    floors_ = floors;
    widths_ = QList<int>(floors_.size(), 0);
    for (int c = 0; c < floors_.size(); ++c) {
        if (floors_[c] <= 0) continue;
        widths_[c] = std::max(floors_[c], header()->sectionSizeHint(c));
        header()->resizeSection(c, widths_[c]);
    }
    if (model()) growColumns(0, model()->rowCount(rootIndex()) - 1);
}

void THallListView::setColumnSqueeze(const QList<int>& squeezeWidths, int reserve) {
    // The handler below is connected when a squeeze is set where there was none, so replacing one
    // squeeze by another adds no second handler.
    const bool first = squeeze_.isEmpty();
    squeeze_ = squeezeWidths;
    reserve_ = std::max(0, reserve);
    // A width set from outside (a drag of the header) is the column's width from then on.
    if (first)
        connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            // Sizes set by fitColumns are not taken over as wanted widths; otherwise a squeezed
            // column would stay narrow after the viewport grew again.
            if (!fitting_ && column < widths_.size() && floors_.value(column) > 0) widths_[column] = size;
        });
    fitColumns();
}

// Asks the style for the width of a made-up cell, so a width can be planned for a text that no row
// holds yet.
int THallListView::cellWidthFor(const QString& text, bool withIcon) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (withIcon) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = iconSize();
    }
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

void THallListView::fitColumns() {
    // The flag keeps a resize made below from starting a second fit within this one.
    if (squeeze_.isEmpty() || fitting_) return;
    // widths_ has the length of floors_, so an index below this count is valid in both lists and
    // in the header.
    const int count = std::min(int(widths_.size()), header()->count());
    // The smaller of the two, so pinning a column never makes it wider than it wants to be.
    const auto floorOf = [&](int c) { return std::min(widths_[c], squeeze_.value(c, 0)); };
    // Starts from the wanted widths, so columns go back to them as soon as there is room.
    QList<int> target = widths_.mid(0, count);
    int wanted = 0;
    for (int c = 0; c < count; ++c)
        if (floors_[c] > 0) wanted += widths_[c];
    const int room = viewport()->width() - reserve_;
    if (wanted > room) {
        // Each column gives the same share of its width; one that would fall
        // below its squeeze width stays there and the others share the rest.
        QList<bool> pinned(count, false);
        // Pinning a column leaves less for the others, so the share is worked out again until no
        // more fall below their limit; each further round pins at least one, which ends the loop.
        // Widths 100, 200 and 300 with squeeze widths 90, 50 and 50 in a room of 290: the share of
        // 0.48 would give the first 48, so it is pinned at 90, and the remaining 200 over 500 give
        // 80 and 120.
        for (;;) {
            int fixed = 0;
            qint64 free = 0;
            for (int c = 0; c < count; ++c) {
                if (floors_[c] <= 0) continue;
                if (pinned[c])
                    fixed += floorOf(c);
                else
                    free += widths_[c];
            }
            // Nothing is left to shrink: the columns stay at their limits even if they pass the
            // room, and the horizontal bar covers the rest.
            if (free == 0) break;
            const double share = double(room - fixed) / double(free);
            bool pinnedMore = false;
            for (int c = 0; c < count; ++c)
                if (floors_[c] > 0 && !pinned[c] && widths_[c] * share < floorOf(c)) pinned[c] = pinnedMore = true;
            if (pinnedMore) continue;
            // Rounding down may leave a few pixels free but never runs past the room.
            for (int c = 0; c < count; ++c)
                if (floors_[c] > 0 && !pinned[c]) target[c] = std::max(floorOf(c), int(widths_[c] * share));
            break;
        }
        for (int c = 0; c < count; ++c)
            if (pinned[c]) target[c] = floorOf(c);
    }
    fitting_ = true;
    for (int c = 0; c < count; ++c)
        if (floors_[c] > 0 && header()->sectionSize(c) != target[c]) header()->resizeSection(c, target[c]);
    fitting_ = false;
}

// Widens columns to hold the cells of the rows firstRow to lastRow, both included. Wanted widths
// only rise here: a row that leaves does not narrow its column. An empty range measures nothing
// but still ends in a fit.
void THallListView::growColumns(int firstRow, int lastRow) {
    if (floors_.isEmpty() || !model()) return;
    // Measuring a cell lays its text out: a whole list of thousands of rows
    // would hold the window for a second.
    constexpr int kMeasuredAtOnce = 256;
    lastRow = std::min(lastRow, listRowCount() - 1);
    // A long range is cut to the rows on screen, and the others are measured when they scroll into
    // view. Rows 0 to 999 with top 100 and page 20 come down to rows 100 to 120.
    if (lastRow - firstRow >= kMeasuredAtOnce) {
        firstRow = std::max(firstRow, firstShownRow());
        lastRow = std::min(lastRow, firstShownRow() + rowsPerPage());
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int c = 0; c < floors_.size() && c < model()->columnCount(rootIndex()); ++c) {
        if (floors_[c] <= 0) continue;
        // A squeezed column grows its own width; the fit then shares the viewport.
        const bool squeezing = !squeeze_.isEmpty() && c < widths_.size();
        // Under a squeeze the header may show less than the column wants, so growth starts from
        // the remembered width and not from the header's.
        int need = squeezing ? widths_[c] : header()->sectionSize(c);
        for (int row = std::max(0, firstRow); row <= lastRow; ++row) {
            const QModelIndex index = model()->index(row, c, rootIndex());
            need = std::max(need, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        if (squeezing)
            widths_[c] = need;
        else if (need > header()->sectionSize(c))
            header()->resizeSection(c, need);
    }
    fitColumns();
}

void THallListView::growColumnsOnScreen() { growColumns(firstShownRow(), firstShownRow() + rowsPerPage()); }

void THallListView::rowsInserted(const QModelIndex& parent, int first, int last) {
    // Goes past QTreeView, which would answer with a new layout of all rows.
    QAbstractItemView::rowsInserted(parent, first, last);
    if (parent == rootIndex()) growColumns(first, last);
    // Runs after the columns have grown, because the horizontal range is taken from the header's
    // length.
    if (parent == rootIndex()) rowsShiftedFrom(first);
}

void THallListView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    // The current row passes on to a neighbour, as in any view.
    QAbstractItemView::rowsAboutToBeRemoved(parent, first, last);
}

// Takes the place of the base slot that setModel disconnects: editors are placed again, a running
// drag or edit state ends, and accessibility tools are told which rows went.
void THallListView::listRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (isVisible()) updateEditorGeometries();
    setState(NoState);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::RowsRemoved);
        event.setFirstRow(first);
        event.setLastRow(last);
        QAccessible::updateAccessibility(&event);
    }
    if (parent == rootIndex()) rowsShiftedFrom(first);
}

void THallListView::rowsShiftedFrom(int first) {
    // An emptied list forgets its height, so the next first row is measured afresh.
    if (listRowCount() == 0) rowHeight_ = 0;
    updateScrollRanges();
    // The bar keeps its value, so a change above the screen also shifts what is shown; only one
    // that starts below the last, cut row needs no repaint.
    if (isVisible() && first <= firstShownRow() + rowsPerPage()) viewport()->update();
}

void THallListView::listRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination,
                                  int row) {
    // A move keeps the number of rows, so neither the scroll ranges nor the column widths need
    // work.
    if (parent != rootIndex() || destination != rootIndex()) return;
    if (QAccessible::isActive()) {
        // The accessibility event has no type for moved rows, so the move is reported as a reset.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    // The rows between the old and the new place each shift by one.
    if (isVisible() && showsAnyOf(qMin(first, row), qMax(last, row))) viewport()->update();
}

// Columns grow even while the view is hidden or the rows are off screen, because painting later
// measures nothing. Only then are changes that cannot be seen dropped, before the base turns them
// into repaints.
void THallListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == rootIndex())
        growColumns(topLeft.row(), bottomRight.row());
    // A hidden view repaints everything when it shows again.
    if (!isVisible()) return;
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == rootIndex() &&
        !showsAnyOf(topLeft.row(), bottomRight.row()))
        return;
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

// The tree view's own search works on the rows it has laid out, which this view does not keep up.
void THallListView::keyboardSearch(const QString& search) { QAbstractItemView::keyboardSearch(search); }

// ---- geometry, scrolling and painting ----

void THallListView::updateGeometries() {
    // Setting the margins resizes the viewport, which can lead back here; the flag ends that
    // circle.
    if (inGeometries_) return;
    inGeometries_ = true;
    QHeaderView* head = header();
    int height = 0;
    if (!head->isHidden()) height = qMin(qMax(head->minimumHeight(), head->sizeHint().height()), head->maximumHeight());
    setViewportMargins(0, height, 0, 0);
    // Read only after the margins are set, since they move the viewport down to make room for the
    // header.
    const QRect shown = viewport()->geometry();
    head->setGeometry(shown.left(), shown.top() - height, shown.width(), height);
    // The header's updateGeometries is a protected slot, so it is called by name.
    QMetaObject::invokeMethod(head, "updateGeometries");
    updateScrollRanges();
    inGeometries_ = false;
    // Skips QTreeView, which would set the scroll bars from its own row layout and undo the ranges
    // just set.
    QAbstractItemView::updateGeometries();
}

void THallListView::updateScrollRanges() {
    const int page = rowsPerPage();
    // The largest value puts the last row at the bottom of a full page: 100 rows with a page of 10
    // give 90, which shows rows 90 to 99.
    setScrollRange(*verticalScrollBar(), qMax(0, listRowCount() - page), page);
    verticalScrollBar()->setSingleStep(1);
    // Across by pixels, over the width of all columns.
    const int length = header()->length();
    int width = viewport()->width();
    // If all columns fit once both bars are gone and no row needs scrolling, the width without
    // bars counts; otherwise a visible vertical bar could take just the space that makes the
    // horizontal one necessary.
    if (maximumViewportSize().width() >= length && verticalScrollBar()->maximum() <= 0)
        width = maximumViewportSize().width();
    QScrollBar* across = horizontalScrollBar();
    setScrollRange(*across, qMax(0, length - width), width);
    // About one column for each step: 600 pixels and 5 columns give 100. The added one also avoids
    // a division by zero in a header without columns.
    across->setSingleStep(qMax(2, width / (header()->count() + 1)));
}

void THallListView::scrollContentsBy(int dx, int dy) {
    // The header takes its offset from the bar's value, not from dx, so the two cannot drift
    // apart.
    if (dx != 0) header()->setOffset(horizontalScrollBar()->value());
    if (dy != 0) growColumnsOnScreen();
    viewport()->update();
}

void THallListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    growColumnsOnScreen();
    // growColumns leaves early without a model, before its own fit, so the new viewport width is
    // shared out here too.
    fitColumns();
}

void THallListView::paintEvent(QPaintEvent* event) {
    const int rows = listRowCount();
    if (rows == 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    base.showDecorationSelected = true;  // whole rows are selected
    const int height = uniformRowHeight();
    const int top = firstShownRow();
    const QRect area = event->rect();
    // Only rows touching the area to repaint are drawn. With height 20 and top 5, an area from y
    // 30 to 69 covers rows 6 to 8.
    const int last = qMin(rows - 1, top + qMax(0, area.bottom()) / height);
    for (int row = top + qMax(0, area.top()) / height; row <= last; ++row)
        paintRow(painter, base, row, (row - top) * height);
}

void THallListView::paintRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const {
    const QHeaderView* head = header();
    const int height = uniformRowHeight();
    QList<int> columns;
    for (int visual = 0; visual < head->count(); ++visual)
        if (!head->isSectionHidden(head->logicalIndex(visual))) columns << head->logicalIndex(visual);
    // The column is not compared, so the whole row lights up; as a persistent index, the hovered
    // cell follows its row when the model moves it.
    const bool hovered = hover_.isValid() && hover_.row() == row;
    bool selected = false;
    int right = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        const QModelIndex index = model()->index(row, column, rootIndex());
        if (!index.isValid()) continue;
        QStyleOptionViewItem opt = base;
        opt.rect = QRect(head->sectionViewportPosition(column), y, head->sectionSize(column), height);
        // Columns scrolled out of sight are skipped, which also keeps them out of the right edge
        // worked out below.
        if (opt.rect.right() < 0 || opt.rect.left() >= viewport()->width()) continue;
        // The place among the shown columns, from which a style can draw the cells of a row as one
        // joined panel.
        opt.viewItemPosition = columns.size() == 1       ? QStyleOptionViewItem::OnlyOne
                               : i == 0                  ? QStyleOptionViewItem::Beginning
                               : i == columns.size() - 1 ? QStyleOptionViewItem::End
                                                         : QStyleOptionViewItem::Middle;
        if (selectionModel() && selectionModel()->isSelected(index)) {
            opt.state |= QStyle::State_Selected;
            selected = true;
        }
        right = qMax(right, opt.rect.right() + 1);
        opt.state.setFlag(QStyle::State_MouseOver, hovered);
        if (opt.state & QStyle::State_Enabled) {
            QPalette::ColorGroup group = QPalette::Inactive;
            if (!(index.flags() & Qt::ItemIsEnabled)) {
                opt.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            } else if (opt.state & QStyle::State_Active) {
                group = QPalette::Active;
            }
            opt.palette.setCurrentColorGroup(group);
        }
        opt.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && (row & 1));
        // The row's panel goes down first, because the delegate paints the cell on top of it.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, opt, index);
    }
    if (right < viewport()->width()) {
        // The row goes on past the last column, as its selection does.
        QStyleOptionViewItem rest = base;
        rest.rect = QRect(right, y, viewport()->width() - right, height);
        rest.state.setFlag(QStyle::State_Selected, selected);
        rest.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && (row & 1));
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &rest, &painter, this);
    }
    const QModelIndex current = currentIndex();
    if (hasFocus() && current.isValid() && current.row() == row && current.parent() == rootIndex()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(base);
        // Some styles draw a focus frame only when this state is set.
        focus.state |= QStyle::State_KeyboardFocusChange;
        const bool selected = selectionModel() && selectionModel()->isSelected(current);
        focus.backgroundColor = base.palette.color(QPalette::Normal, selected ? QPalette::Highlight : QPalette::Window);
        // The frame spans all columns, not the current cell, and moves along when they scroll: at
        // offset 50 it starts at x -50.
        focus.rect = QRect(-head->offset(), y, head->length(), height);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
    }
}

void THallListView::mouseDoubleClickEvent(QMouseEvent* event) { QAbstractItemView::mouseDoubleClickEvent(event); }

bool THallListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    // The row is noted before the base handles the event, so a repaint that follows already finds
    // the new one.
    case QEvent::HoverMove: hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    case QEvent::HoverLeave: hover_ = QPersistentModelIndex(); break;
    case QEvent::ToolTip:
        if (showsElidedToolTip(static_cast<QHelpEvent*>(event))) return true;
        break;
    default: break;
    }
    return QTreeView::viewportEvent(event);
}

bool THallListView::showsElidedToolTip(QHelpEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // A cell with a tool tip of its own is left to the base view.
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty()) return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = visualRect(index);
    if (text.isEmpty()) return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Uses the same measure as growColumns, so a tip comes up only for a cell narrower than its
    // content, say 80 pixels where 120 are needed, as after a squeeze or a drag of the header.
    if (itemDelegateForIndex(index)->sizeHint(option, index).width() <= cell.width()) return false;
    // Nicks and room titles come from other users: shown as they are, never as markup.
    QToolTip::showText(event->globalPos(), platform::plainToolTip(text), viewport(), cell);
    return true;
}
