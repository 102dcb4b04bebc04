#pragma once

#include "LinearProbing.h"
#include "Prefetch.h"

#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace platform::model {

// An owning map from text keys to objects, made for long lists that are
// read and changed one key at a time: open addressing with linear probing
// over one array of slots, each holding the key's hash, the key and the
// object. A look-up reads one slot run and the key, never other entries;
// the hash and the probe can be started ahead (prefetch) so that a batch
// of look-ups overlaps in memory. Objects keep their address for as long
// as they stay in the map.
template <class V>
class FlatTextMap {
public:
    using Value = std::unique_ptr<V>;

    struct Slot {
        size_t hash = 0;
        QString key;
        Value value;  // null: the slot is free
    };

    static size_t hashOf(const QString& key) { return size_t(qHash(key, QHashSeed::globalSeed())); }

    qsizetype size() const { return count_; }
    bool empty() const { return count_ == 0; }

    V* find(const QString& key) const { return find(key, hashOf(key)); }
    V* find(const QString& key, size_t hash) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = hash & mask(); slots_[i].value; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.hash != hash) continue;
            // The caller reads the object next: load all of it while the key
            // is compared.
            prefetchObject(slot.value.get());
            if (slot.key == key) return slot.value.get();
        }
        return nullptr;
    }

    // Starts loading the home slot of a hash.
    void prefetchSlot(size_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & mask()]);
    }
    // Starts loading the key text and the object of the first slot whose
    // hash matches (the slot itself should be loaded already).
    void prefetchEntry(size_t hash) const {
        if (slots_.empty()) return;
        for (size_t i = hash & mask(); slots_[i].value; i = (i + 1) & mask()) {
            if (slots_[i].hash == hash) {
                __builtin_prefetch(slots_[i].key.constData());
                prefetchObject(slots_[i].value.get());
                return;
            }
        }
    }

    // Stores value under key unless the key is present; the stored object,
    // or null when nothing was stored.
    V* insert(const QString& key, Value value) {
        if (!value) return nullptr;
        const size_t hash = hashOf(key);
        if (find(key, hash)) return nullptr;
        reserve(count_ + 1);
        size_t i = hash & mask();
        while (slots_[i].value) i = (i + 1) & mask();
        slots_[i].hash = hash;
        slots_[i].key = key;
        slots_[i].value = std::move(value);
        ++count_;
        return slots_[i].value.get();
    }

    // Removes the entry and hands its object over; null when absent.
    Value take(const QString& key) {
        if (slots_.empty()) return nullptr;
        const size_t hash = hashOf(key);
        size_t i = hash & mask();
        for (; slots_[i].value; i = (i + 1) & mask()) {
            if (slots_[i].hash == hash && slots_[i].key == key) break;
        }
        if (!slots_[i].value) return nullptr;
        Value taken = std::move(slots_[i].value);
        slots_[i].key.clear();
        --count_;
        closeGap(i);
        return taken;
    }

    void clear() {
        slots_.clear();
        count_ = 0;
    }

    // Calls f(key, object) for every entry, in no particular order.
    template <class F>
    void forEach(F&& f) const {
        for (const Slot& slot : slots_)
            if (slot.value) f(slot.key, slot.value.get());
    }

    // Empties the map and hands every object over.
    std::vector<Value> takeAll() {
        std::vector<Value> all;
        all.reserve(size_t(count_));
        for (Slot& slot : slots_)
            if (slot.value) all.push_back(std::move(slot.value));
        clear();
        return all;
    }

    void reserve(qsizetype entries) {
        const size_t wanted = probeTableSize(size_t(entries));
        if (wanted <= slots_.size()) return;
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(wanted));
        for (Slot& slot : old) {
            if (!slot.value) continue;
            size_t i = slot.hash & mask();
            while (slots_[i].value) i = (i + 1) & mask();
            slots_[i] = std::move(slot);
        }
    }

private:
    size_t mask() const { return slots_.size() - 1; }

    static void prefetchObject(const V* object) { prefetchBytes(object, sizeof(V)); }

    void closeGap(size_t hole) {
        closeProbeGap(
            slots_, hole, [](const Slot& slot) { return bool(slot.value); }, [](const Slot& slot) { return slot.hash; },
            [](Slot& slot) { slot.key.clear(); });
    }

    std::vector<Slot> slots_;
    qsizetype count_ = 0;
};

}  // namespace platform::model
