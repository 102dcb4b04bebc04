/*
 * Pairs entrants at numbered tables of two seats, moving them between a list of unplaced entrants
 * and the table rows. start() lists the entrants and records them in byNick_, the map that leads
 * from a seat's nick to the id, the icon and the row to put back; seat(), place() and empty()
 * depend on it. Selection changes are passed on as changed(). showHeld() instead shows given pairs
 * from their own nicks and icon numbers, without that map.
 */
#include "CsmSeatTable.h"

#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include <tuple>

namespace {

bool selected(const QTreeWidgetItem* item) { return item && item->isSelected(); }

// A null item leaves no current row. setCurrentItem() need not select the item in every selection
// mode, so it is selected explicitly.
void select(QTreeWidget* list, QTreeWidgetItem* item) {
    list->setCurrentItem(item);
    if (item) item->setSelected(true);
}

}  // namespace

TCsmSeatTable::TCsmSeatTable(QTreeWidget* unplaced, QTreeWidget* tables, TCsmIcons icons, QObject* parent)
    : QObject(parent), unplaced_(unplaced), tables_(tables), icons_(std::move(icons)) {
    followSelectionMark(unplaced_, icons_);
    followSelectionMark(tables_, icons_);
    connect(unplaced_, &QTreeWidget::itemSelectionChanged, this, &TCsmSeatTable::changed);
    connect(tables_, &QTreeWidget::itemSelectionChanged, this, &TCsmSeatTable::changed);
}

QTreeWidgetItem* TCsmSeatTable::addTable() {
    auto* row = new QTreeWidgetItem(tables_);
    // The new row is counted already, so the first table is number 1.
    row->setText(kNumber, QString::number(tables_->topLevelItemCount()));
    for (int c = kNumber; c <= kSeatB; ++c) row->setTextAlignment(c, Qt::AlignCenter);
    return row;
}

// Nicks must be unique, as they are the keys of byNick_, which holds copies of the entrants. Both
// lists' signals are blocked, so changed() does not go out here; selectFirst() sends it.
void TCsmSeatTable::start(const std::vector<const TKXZKCsmCntUserInfo*>& entrants) {
    const QSignalBlocker quietUnplaced(unplaced_);
    const QSignalBlocker quietTables(tables_);
    unplaced_->clear();
    tables_->clear();
    byNick_.clear();
    for (const TKXZKCsmCntUserInfo* e : entrants) {
        if (!e) continue;
        byNick_[e->csmctuser_nick] = *e;
        addRgsInfo_ToLstVw_Single(unplaced_, e, icons_);
    }
    // Rounded up: 5 entrants get 3 tables, with one seat to spare, and 0 entrants get none.
    for (size_t i = 0; i < (byNick_.size() + 1) / 2; ++i) addTable();
}

// row counts from 0 and missing tables are added: row 4 with 3 tables present adds two.
void TCsmSeatTable::seat(int row, const QString& nickA, const QString& nickB) {
    const QSignalBlocker quietUnplaced(unplaced_);
    while (tables_->topLevelItemCount() <= row) addTable();
    QTreeWidgetItem* table = tables_->topLevelItem(row);
    setSeat(table, kSeatA, nickA);
    setSeat(table, kSeatB, nickB);
    for (const QString& nick : {nickA, nickB}) {
        if (nick.isEmpty()) continue;
        for (int r = 0; r < unplaced_->topLevelItemCount(); ++r)
            if (unplaced_->topLevelItem(r)->text(kCsmNickColumn) == nick) {
                // takeTopLevelItem() hands over ownership of the row, so it has to be deleted
                // here.
                delete unplaced_->takeTopLevelItem(r);
                break;
            }
    }
}

void TCsmSeatTable::showHeld(const std::vector<Held>& pairs) {
    {
        const QSignalBlocker quietUnplaced(unplaced_);
        const QSignalBlocker quietTables(tables_);
        unplaced_->clear();
        tables_->clear();
        for (const Held& h : pairs) {
            QTreeWidgetItem* table = addTable();
            for (const auto& [seat, nick, icon] :
                 {std::tuple{kSeatA, h.nickA, h.iconA}, std::tuple{kSeatB, h.nickB, h.iconB}}) {
                table->setText(seat, nick);
                table->setIcon(seat, seatIcons_ && icons_ && icon >= 0 ? icons_(icon) : QIcon());
            }
        }
    }
    // The blockers have ended, so this selection is passed on. With no pairs there is nothing to
    // select, and the explicit changed() still reports the emptied lists.
    select(tables_, tables_->topLevelItem(0));
    emit changed();
}

void TCsmSeatTable::selectFirst() {
    select(tables_, tables_->topLevelItem(0));
    select(unplaced_, unplaced_->topLevelItem(0));
    emit changed();
}

// The result adds 1 for a free seat A and 2 for a free seat B, so 3 means both; 0 also stands for
// no selected table.
qint32 TCsmSeatTable::freeSeats() const {
    const QTreeWidgetItem* t = tables_->currentItem();
    if (!selected(t)) return 0;
    const bool freeA = t->text(kSeatA).isEmpty(), freeB = t->text(kSeatB).isEmpty();
    return freeA && freeB ? 3 : freeA ? 1 : freeB ? 2 : 0;
}

// Coded like freeSeats(), but for filled seats, and 0 while editing is off. With minChars 2, a
// one-character nick at A and a longer one at B give 2. minChars must be at least 1, or free seats
// count as filled.
qint32 TCsmSeatTable::filledSeats(int minChars) const {
    const QTreeWidgetItem* t = editable_ ? tables_->currentItem() : nullptr;
    if (!selected(t)) return 0;
    const bool a = t->text(kSeatA).size() >= minChars, b = t->text(kSeatB).size() >= minChars;
    return a && b ? 3 : b ? 2 : a ? 1 : 0;
}

bool TCsmSeatTable::unplacedSelected() const { return selected(unplaced_->currentItem()); }

bool TCsmSeatTable::tableSelected() const { return selected(tables_->currentItem()); }

void TCsmSeatTable::selectUnplaced(int row) {
    const int count = unplaced_->topLevelItemCount();
    if (count == 0) {
        unplaced_->clearSelection();
        unplaced_->setCurrentItem(nullptr);
        return;
    }
    // The same position is selected again except at the end: with 3 rows remaining, 1 stays 1,
    // while 2 and 3 go to row 0.
    select(unplaced_, unplaced_->topLevelItem(row < count - 1 ? row : 0));
}

void TCsmSeatTable::place(bool first) {
    QTreeWidgetItem* e = unplaced_->currentItem();
    QTreeWidgetItem* t = tables_->currentItem();
    if (!editable_ || !selected(e) || !selected(t)) return;
    const int seat = first ? kSeatA : kSeatB;
    if (!t->text(seat).isEmpty()) return;
    setSeat(t, seat, e->text(kCsmNickColumn));
    const int at = unplaced_->indexOfTopLevelItem(e);
    {
        // Without the blocker the deletion could send changed() before the selection has moved on.
        const QSignalBlocker quiet(unplaced_);
        delete e;
    }
    const bool full = !t->text(kSeatA).isEmpty() && !t->text(kSeatB).isEmpty();
    const int index = tables_->indexOfTopLevelItem(t);
    // The selection moves on once both seats are taken, and stays put at the last table.
    if (full && index + 1 < tables_->topLevelItemCount()) select(tables_, tables_->topLevelItem(index + 1));
    selectUnplaced(at);
    emit changed();
}

void TCsmSeatTable::empty(bool first) {
    QTreeWidgetItem* t = tables_->currentItem();
    if (!editable_ || !selected(t)) return;
    const int seat = first ? kSeatA : kSeatB;
    // Read before the seat is cleared, as the nick is the key for finding the entrant again.
    const QString nick = t->text(seat);
    setSeat(t, seat, QString());
    const auto found = byNick_.find(nick);
    if (found != byNick_.end()) {
        QTreeWidgetItem* back = addRgsInfo_ToLstVw_Single(unplaced_, &found->second, icons_);
        // A selection already made among the unplaced entrants is kept.
        if (!unplacedSelected()) select(unplaced_, back);
    }
    emit changed();
}

// The nick, with the entrant's icon when seats show icons; empty frees it.
void TCsmSeatTable::setSeat(QTreeWidgetItem* table, int seat, const QString& nick) {
    table->setText(seat, nick);
    // A nick not in byNick_ is still shown, but without an icon.
    const auto found = byNick_.find(nick);
    const bool icon = seatIcons_ && icons_ && found != byNick_.end();
    table->setIcon(seat, icon ? icons_(usercontest::get_UserImgIdx(found->second)) : QIcon());
}

QString TCsmSeatTable::idOf(const QString& nick) const {
    const auto found = byNick_.find(nick);
    return found == byNick_.end() ? QString() : found->second.csmctuser_id;
}

// Two parallel lists, seat A and seat B, where the same index means the same table. skipFree drops
// just the tables with both seats free: a half-filled one stays, with an empty id for its free
// seat. After a dropped table an index no longer equals the table's row.
std::vector<QStringList> TCsmSeatTable::seatIds(bool skipFree) const {
    std::vector<QStringList> ids(2);
    for (int r = 0; r < tables_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* t = tables_->topLevelItem(r);
        if (skipFree && t->text(kSeatA).isEmpty() && t->text(kSeatB).isEmpty()) continue;
        ids[0] << idOf(t->text(kSeatA));
        ids[1] << idOf(t->text(kSeatB));
    }
    return ids;
}

// Free tables stay in as empty nicks, so an index is the table's row, unlike in seatIds(true).
std::vector<QStringList> TCsmSeatTable::seatNicks() const {
    std::vector<QStringList> nicks(2);
    for (int r = 0; r < tables_->topLevelItemCount(); ++r) {
        nicks[0] << tables_->topLevelItem(r)->text(kSeatA);
        nicks[1] << tables_->topLevelItem(r)->text(kSeatB);
    }
    return nicks;
}

QStringList TCsmSeatTable::unplacedNicks() const {
    QStringList nicks;
    for (int r = 0; r < unplaced_->topLevelItemCount(); ++r) nicks << unplaced_->topLevelItem(r)->text(kCsmNickColumn);
    return nicks;
}

bool TCsmSeatTable::anySeated() const {
    for (int r = 0; r < tables_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* t = tables_->topLevelItem(r);
        if (!t->text(kSeatA).isEmpty() || !t->text(kSeatB).isEmpty()) return true;
    }
    return false;
}
