#include "THallListView.h"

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

void THallListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // A hidden view repaints everything when it shows again.
    if (!isVisible()) return;
    if (topLeft.isValid() && topLeft.row() == bottomRight.row()) {
        // Rows have one height and the view scrolls by rows, so the rows on
        // screen follow from the scroll position.
        const int first = verticalScrollBar()->value();
        const int shown = viewport()->height() / qMax(1, fontMetrics().height()) + 2;
        if (topLeft.row() < first || topLeft.row() > first + shown) return;
    }
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}
