#pragma once

#include "LinearProbing.h"

#include <cstdint>
#include <vector>

namespace platform::model {

// A map from object addresses to small values, for long lists whose rows
// are found by the object they show: open addressing with linear probing
// over one array of slots, so that a look-up reads one slot run and
// nothing else.
template <class T, class V>
class FlatPointerMap {
public:
    size_t size() const { return count_; }

    // The value stored for key, or absent.
    V value(const T* key, V absent) const {
        if (!key || slots_.empty()) return absent;
        for (size_t i = homeOf(key); slots_[i].key; i = (i + 1) & mask()) {
            if (slots_[i].key == key) return slots_[i].value;
        }
        return absent;
    }

    // Stores value for key, replacing what was stored; a null key is
    // ignored.
    void insert(const T* key, V value) {
        if (!key) return;
        reserve(count_ + 1);
        size_t i = homeOf(key);
        while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask();
        if (!slots_[i].key) ++count_;
        slots_[i] = {key, value};
    }

    // Removes the entry of key; false when there was none.
    bool remove(const T* key) {
        if (!key || slots_.empty()) return false;
        size_t i = homeOf(key);
        while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask();
        if (!slots_[i].key) return false;
        slots_[i] = {};
        --count_;
        closeProbeGap(
            slots_, i, [](const Slot& slot) { return slot.key != nullptr; },
            [this](const Slot& slot) { return homeOf(slot.key); }, [](Slot& slot) { slot = {}; });
        return true;
    }

    void clear() {
        slots_.clear();
        count_ = 0;
    }

    void reserve(size_t entries) {
        const size_t wanted = probeTableSize(entries);
        if (wanted <= slots_.size()) return;
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(wanted));
        for (const Slot& slot : old) {
            if (!slot.key) continue;
            size_t i = homeOf(slot.key);
            while (slots_[i].key) i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

private:
    struct Slot {
        const T* key = nullptr;  // null: the slot is free
        V value{};
    };

    size_t mask() const { return slots_.size() - 1; }
    // Fibonacci hashing of the address; the low bits of an address are
    // alike for all objects of one size.
    size_t homeOf(const T* key) const {
        const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
        return size_t((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace platform::model
