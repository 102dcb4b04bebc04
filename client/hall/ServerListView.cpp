/*
 * Creates flat server lists and keeps each server's id hidden in its row, so that a selected row
 * can be turned back into an id.
 */
#include "ServerListView.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

namespace hall {

QTreeWidget* newServerListView(QWidget* parent, const QList<int>& widths) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(static_cast<int>(widths.size()));
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stretched last section would ignore the width given for it.
    list->header()->setStretchLastSection(false);
    // Lowered before the widths are set, since the header would otherwise widen narrow columns to
    // its minimum.
    list->header()->setMinimumSectionSize(1);
    for (int c = 0; c < widths.size(); ++c) list->setColumnWidth(c, widths[c]);
    list->setIconSize(QSize(16, 16));
    // The selected row keeps the default font colour.
    QPalette pal = list->palette();
    pal.setColor(QPalette::HighlightedText, pal.color(QPalette::Text));
    list->setPalette(pal);
    return list;
}

QTreeWidgetItem* addServerRow(QTreeWidget& list, const QString& serverId, const QString& name, int nameColumn) {
    // Constructing the item with the tree appends it and makes the tree its owner.
    auto* row = new QTreeWidgetItem(&list);
    // The id stays in column 0 whatever nameColumn is, because serverIdOf reads it there.
    row->setData(0, Qt::UserRole, serverId);
    row->setText(nameColumn, name);
    return row;
}

QString serverIdOf(const QTreeWidgetItem* row) { return row ? row->data(0, Qt::UserRole).toString() : QString(); }

}  // namespace hall
