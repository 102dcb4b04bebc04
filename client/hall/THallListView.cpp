#include "THallListView.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>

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
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignCenter);
}

void THallListView::setModel(QAbstractItemModel* newModel) {
    disconnect(moved_);
    QTreeView::setModel(newModel);
    if (!newModel) return;
    // The base view answers a move by laying out every row again, and so
    // does its header, which shows no rows at all. The rows of a flat list
    // are positions, which a move leaves as they are, so this view takes
    // the move itself.
    for (QObject* view : {static_cast<QObject*>(this), static_cast<QObject*>(header())})
        disconnect(newModel, SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), view, nullptr);
    moved_ = connect(newModel, &QAbstractItemModel::rowsMoved, this, &THallListView::listRowsMoved);
}

void THallListView::listRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination,
                                  int row) {
    if (parent.isValid() || destination.isValid()) {
        // Not a flat list after all: lay it out again as the base view does.
        scheduleDelayedItemsLayout();
        return;
    }
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    // The rows between the old and the new place each shift by one.
    if (isVisible() && showsAnyOf(qMin(first, row), qMax(last, row))) viewport()->update();
}

bool THallListView::showsAnyOf(int first, int last) const {
    // Rows have one height and the view scrolls by rows, so the rows on
    // screen follow from the scroll position.
    const int top = verticalScrollBar()->value();
    const int shown = viewport()->height() / qMax(1, fontMetrics().height()) + 2;
    return last >= top && first <= top + shown;
}

void THallListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // A hidden view repaints everything when it shows again.
    if (!isVisible()) return;
    if (topLeft.isValid() && bottomRight.isValid() && !topLeft.parent().isValid() &&
        !showsAnyOf(topLeft.row(), bottomRight.row()))
        return;
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}
