#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::model {

// Backward-shift deletion for a linear-probing table of a power-of-two
// size: the slot at hole was just emptied; later entries of its run move
// into the gap so that every entry stays reachable from its home slot.
// used(slot) tells an occupied slot, home(slot) its home index, and
// vacate(slot) empties a slot whose entry moved.
template <class Slot, class Used, class Home, class Vacate>
void closeProbeGap(std::vector<Slot>& table, size_t hole, Used used, Home home, Vacate vacate) {
    const size_t mask = table.size() - 1;
    for (size_t i = (hole + 1) & mask; used(table[i]); i = (i + 1) & mask) {
        const size_t at = home(table[i]) & mask;
        // Move the entry when its home does not lie in (hole, i].
        const bool homeAfterHole = hole <= i ? (at > hole && at <= i) : (at > hole || at <= i);
        if (homeAfterHole) continue;
        table[hole] = std::move(table[i]);
        vacate(table[i]);
        hole = i;
    }
}

// The slot count for a number of entries: a power of two at least twice
// as large, so that probe runs stay short.
inline size_t probeTableSize(size_t entries) {
    size_t wanted = 16;
    while (wanted < entries * 2) wanted *= 2;
    return wanted;
}

}  // namespace platform::model
