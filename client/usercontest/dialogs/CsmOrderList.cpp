/*
 * Moves entrants between a list of unplaced entrants and the numbered rows of an order, with the
 * two tree widgets themselves as the store: a filled order row carries the nick as text and the id
 * as item data. The lists are filled first, then place() and takeBack() act on the selected rows.
 * Selection changes in either list and finished moves go out as changed(), on which a dialog can
 * ask canPlace() and canTakeBack() again.
 */
#include "CsmOrderList.h"

#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <QTreeWidget>

namespace {

constexpr int kIdRole = Qt::UserRole;

QString idOf(const QTreeWidgetItem* row, int column) { return row ? row->data(column, kIdRole).toString() : QString(); }

}  // namespace

TCsmOrderList::TCsmOrderList(QTreeWidget* unplaced, QTreeWidget* order, TCsmIcons icons, QObject* parent)
    : QObject(parent), unplaced_(unplaced), order_(order), icons_(std::move(icons)) {
    // The member is passed, as the icons parameter has already been moved from.
    followSelectionMark(unplaced_, icons_);
    followSelectionMark(order_, icons_);
    connect(unplaced_, &QTreeWidget::itemSelectionChanged, this, &TCsmOrderList::changed);
    connect(order_, &QTreeWidget::itemSelectionChanged, this, &TCsmOrderList::changed);
}

// Both lists are emptied with their signals blocked, so no changed() goes out; numbering starts at
// 1 again.
void TCsmOrderList::clear() {
    for (QTreeWidget* l : {unplaced_, order_}) {
        const QSignalBlocker quiet(l);
        l->clear();
    }
    first_ = 1;
}

void TCsmOrderList::addUnplaced(const TKXZKCsmCntUserInfo& entrant) {
    addRgsInfo_ToLstVw_Single(unplaced_, &entrant, icons_);
}

void TCsmOrderList::addRow(const TKXZKCsmCntUserInfo* entrant) {
    auto* row = new QTreeWidgetItem(order_);
    // The new row is already in the list and counts itself: with first_ 5, the third row gets 5 +
    // 3 - 1 = 7.
    row->setText(kNumber, QString::number(first_ + order_->topLevelItemCount() - 1));
    row->setTextAlignment(kNumber, Qt::AlignCenter);
    row->setTextAlignment(kEntrant, Qt::AlignCenter);
    if (entrant)
        fill(row, entrant->csmctuser_nick, entrant->csmctuser_id,
             icons_ ? icons_(usercontest::get_UserImgIdx(*entrant)) : QIcon());
}

void TCsmOrderList::setFirstNumber(int first) {
    first_ = first;
    for (int r = 0; r < order_->topLevelItemCount(); ++r)
        order_->topLevelItem(r)->setText(kNumber, QString::number(first + r));
}

void TCsmOrderList::select(int row, bool unplaced) {
    QTreeWidget* list = unplaced ? unplaced_ : order_;
    const int count = list->topLevelItemCount();
    if (count == 0) return;
    // A row out of range is clamped: of 4 rows, -1 selects row 0 and 9 selects row 3.
    QTreeWidgetItem* item = list->topLevelItem(qBound(0, row, count - 1));
    list->setCurrentItem(item);
    item->setSelected(true);
}

// An item can stay current after its selection is cleared, so both states are checked.
QTreeWidgetItem* TCsmOrderList::selectedRow() const {
    QTreeWidgetItem* row = order_->currentItem();
    return row && row->isSelected() ? row : nullptr;
}

bool TCsmOrderList::canPlace() const {
    const QTreeWidgetItem* row = selectedRow();
    return row && row->text(kEntrant).isEmpty();
}

bool TCsmOrderList::canTakeBack() const {
    const QTreeWidgetItem* row = selectedRow();
    return row && !row->text(kEntrant).isEmpty() && (!mayTakeBack_ || mayTakeBack_(idOf(row, kEntrant)));
}

bool TCsmOrderList::unplacedSelected() const {
    const QTreeWidgetItem* row = unplaced_->currentItem();
    return row && row->isSelected();
}

void TCsmOrderList::fill(QTreeWidgetItem* row, const QString& nick, const QString& id, const QIcon& icon) {
    row->setText(kEntrant, nick);
    row->setData(kEntrant, kIdRole, id);
    row->setIcon(kEntrant, icon);
}

void TCsmOrderList::place() {
    QTreeWidgetItem* slot = selectedRow();
    QTreeWidgetItem* entrant = unplaced_->currentItem();
    if (!canPlace() || !entrant || !entrant->isSelected()) return;
    // The nick, id and icon are copied into the slot before the entrant's own row is deleted.
    fill(slot, entrant->text(kCsmNickColumn), idOf(entrant, kCsmNickColumn), entrant->icon(kCsmNickColumn));
    const int at = unplaced_->indexOfTopLevelItem(entrant);
    {
        const QSignalBlocker quiet(unplaced_);
        delete entrant;
    }
    const int index = order_->indexOfTopLevelItem(slot);
    if (index + 1 < order_->topLevelItemCount()) select(index + 1);
    const int left = unplaced_->topLevelItemCount();
    // Of four unplaced entrants, placing row 1 selects the new row 1; placing row 2 or 3 goes back
    // to row 0.
    if (left > 0) select(at < left - 1 ? at : 0, true);
    emit changed();
}

void TCsmOrderList::takeBack() {
    QTreeWidgetItem* slot = selectedRow();
    if (!canTakeBack()) return;
    const QString nick = slot->text(kEntrant), id = idOf(slot, kEntrant);
    const QIcon icon = slot->icon(kEntrant);
    fill(slot, QString(), QString(), QIcon());
    // The entrant goes to the end of the unplaced list, not to his former position; a row without
    // an id is just emptied.
    if (!id.isEmpty()) {
        auto* back = new QTreeWidgetItem(unplaced_);
        back->setText(kCsmNickColumn, nick);
        back->setData(kCsmNickColumn, kIdRole, id);
        back->setIcon(kCsmNickColumn, icon);
        unplaced_->setCurrentItem(back);
        back->setSelected(true);
    }
    emit changed();
}

QStringList TCsmOrderList::ids() const {
    QStringList out;
    for (int r = 0; r < order_->topLevelItemCount(); ++r) out << idOf(order_->topLevelItem(r), kEntrant);
    return out;
}

// Shorter nicks are left out, so with minChars above 0 an index here need not match the order row,
// unlike in ids().
QStringList TCsmOrderList::nicks(int minChars) const {
    QStringList out;
    for (int r = 0; r < order_->topLevelItemCount(); ++r) {
        const QString nick = order_->topLevelItem(r)->text(kEntrant);
        if (nick.size() >= minChars) out << nick;
    }
    return out;
}

int TCsmOrderList::unplacedCount() const { return unplaced_->topLevelItemCount(); }
