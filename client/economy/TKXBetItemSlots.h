#pragma once

// Slots over the own bet items (four unless told), paged by their number,
// of which one may be chosen to go with a stake. Only the logic: which item
// each slot shows, which paging buttons work and which item is chosen.

#include <QList>

class TKXBetItemSlots {
public:
    static constexpr int kSlots = 4;

    explicit TKXBetItemSlots(int count = kSlots) : count_(count > 0 ? count : kSlots) {}
    int slotCount() const { return count_; }

    // The own bet items in order (ids); a chosen item that is gone is unchosen.
    void setItems(QList<qint32> ids);
    // Empties the slots: first page, nothing chosen.
    void reset();

    int itemCount() const { return int(items_.size()); }
    // The item a slot shows, 0 for an empty slot.
    qint32 itemAt(int slot) const;
    // The first item shown (a multiple of the slots).
    int sts_idx() const { return sts_idx_; }
    bool canPageBack() const { return sts_idx_ >= count_; }
    bool canPageOn() const { return items_.size() > sts_idx_ + count_; }
    // Pages back or on by the slots; false when that page is not offered.
    bool pageBack();
    bool pageOn();

    // Chooses the slot's item, or unchooses with on false; a slot without
    // an item unchooses. Returns the item chosen, 0 for none.
    qint32 do_SelOne_Sts(int slot, bool on);
    void clearChoice() { bet_stsid_ = 0; }
    qint32 bet_stsid() const { return bet_stsid_; }
    // The slot showing the chosen item on this page, -1 when none does.
    int chosenSlot() const;

private:
    int count_;
    QList<qint32> items_;
    int sts_idx_ = 0;
    qint32 bet_stsid_ = 0;
};
