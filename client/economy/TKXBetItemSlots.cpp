/*
 * Shows a window of count_ items starting at sts_idx_, and remembers the chosen item by id, not by
 * slot, so the choice survives paging and a reordered list.
 */
#include "TKXBetItemSlots.h"

void TKXBetItemSlots::setItems(QList<qint32> ids) {
    items_ = std::move(ids);
    // The page start stays as it was; itemAt answers 0 for slots past a shortened list.
    if (!items_.contains(bet_stsid_)) bet_stsid_ = 0;
}

void TKXBetItemSlots::reset() {
    sts_idx_ = 0;
    bet_stsid_ = 0;
}

qint32 TKXBetItemSlots::itemAt(int slot) const {
    if (slot < 0 || slot >= count_) return 0;
    const qsizetype at = qsizetype(sts_idx_) + slot;
    return at < items_.size() ? items_.at(at) : 0;
}

// A page past the items (items used up meanwhile) can still be left backwards.
bool TKXBetItemSlots::pageBack() {
    if (!canPageBack()) return false;
    sts_idx_ -= count_;
    return true;
}

bool TKXBetItemSlots::pageOn() {
    if (!canPageOn()) return false;
    sts_idx_ += count_;
    return true;
}

qint32 TKXBetItemSlots::do_SelOne_Sts(int slot, bool on) {
    const qint32 item = itemAt(slot);
    bet_stsid_ = on ? item : 0;
    return bet_stsid_;
}

// -1 also when the chosen item lies on another page.
int TKXBetItemSlots::chosenSlot() const {
    if (bet_stsid_ == 0) return -1;
    for (int slot = 0; slot < count_; ++slot)
        if (itemAt(slot) == bet_stsid_) return slot;
    return -1;
}
