/*
 * Fills a tree with flat member rows whose id, nickname and online state are stored as item data
 * in column 0, while the text, icon and colour go to column 1. Sorting, searching and the id
 * queries read that stored data, not what is drawn. The tree owns its rows, so reordering or
 * moving one takes it out first and then hands it to a tree again.
 */
#include "TKXGrpMemberList.h"

#include <QHeaderView>
#include <QPixmap>

#include <algorithm>

namespace {
constexpr int kOnlineRole = Qt::UserRole + 3;
}

TKXGrpMemberList::TKXGrpMemberList(QWidget* parent, const QString& name, const QString& caption,
                                   const QList<QImage>& images)
    : QTreeWidget(parent), images_(images) {
    setObjectName(name);
    setRootIsDecorated(false);
    setColumnCount(2);
    setHeaderLabels({QString(), caption});
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setColumnWidth(0, 1);
}

void TKXGrpMemberList::appendMember(const KXUsGrp_GUser& user) {
    auto* row = new QTreeWidgetItem(this);
    row->setText(1, user.guser_name);
    row->setData(0, kIdRole, user.guser_id);
    row->setData(0, kNickRole, user.guser_name);
    row->setData(0, kOnlineRole, user.guser_iscnt);
    const qint32 img = user.get_UsImgIdx();
    if (img >= 0 && img < images_.size()) row->setIcon(1, QPixmap::fromImage(images_[img]));
    if (!user.guser_iscnt) row->setForeground(1, Qt::gray);
}

void TKXGrpMemberList::fillFrom(const std::map<QString, const KXUsGrp_GUser*>& members, bool onlinefirst) {
    setUpdatesEnabled(false);
    clear();
    for (const auto& [id, user] : members)
        if (user) appendMember(*user);
    if (onlinefirst) sortOnlineFirst();
    setUpdatesEnabled(true);
}

void TKXGrpMemberList::fillFrom(const std::vector<const KXUsGrp_GUser*>& members) {
    setUpdatesEnabled(false);
    clear();
    for (const KXUsGrp_GUser* user : members)
        if (user) appendMember(*user);
    setUpdatesEnabled(true);
}

// Takes the rows out instead of calling clear(), which would delete them, and sorts the pointers.
// The sort is stable: offline A, online B, offline C, online D become B, D, A, C.
void TKXGrpMemberList::sortOnlineFirst() {
    QList<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0) rows << takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->data(0, kOnlineRole).toBool() && !b->data(0, kOnlineRole).toBool();
    });
    addTopLevelItems(rows);
}

QStringList TKXGrpMemberList::userIds() const {
    QStringList ids;
    for (int i = 0; i < topLevelItemCount(); ++i) ids << topLevelItem(i)->data(0, kIdRole).toString();
    return ids;
}

QString TKXGrpMemberList::selectedId() const {
    const QList<QTreeWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->data(0, kIdRole).toString();
}

void TKXGrpMemberList::clearChoice() {
    clearSelection();
    setCurrentItem(nullptr);
}

bool TKXGrpMemberList::moveSelectedTo(TKXGrpMemberList& target) {
    const QList<QTreeWidgetItem*> sel = selectedItems();
    if (sel.isEmpty()) return false;
    QTreeWidgetItem* row = takeTopLevelItem(indexOfTopLevelItem(sel.first()));
    // Removing the current row can make the view choose a neighbour, so the choice is cleared
    // after the take. From here until addTopLevelItem no tree owns the row.
    clearChoice();
    if (!row) return false;
    row->setSelected(false);
    target.addTopLevelItem(row);
    return true;
}

bool TKXGrpMemberList::searchNick(const QString& text) {
    bool found = false;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (!topLevelItem(i)->data(0, kNickRole).toString().contains(text, Qt::CaseSensitive)) continue;
        // Moving row i to the top shifts only the rows above it, so the loop can go on at i + 1
        // without missing one. Searching "a" in a1, b, a2 gives a2, a1, b. An empty text is
        // contained in every nickname and so reverses the list.
        insertTopLevelItem(0, takeTopLevelItem(i));
        found = true;
    }
    if (topLevelItemCount() > 0) {
        clearChoice();
        topLevelItem(0)->setSelected(true);
        setCurrentItem(topLevelItem(0));
    }
    return found;
}
