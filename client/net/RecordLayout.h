#pragma once

// Reading of records: a received Sequence whose items stand in a fixed order,
// into a model object. A layout lists, by position, the kind read there and
// the field that receives it:
//
//   static const RecordLayout<TRoom> layout = RecordLayout<TRoom>()
//       .integer(&TRoom::room_num)      // item 0
//       .string(&TRoom::room_msg)       // item 1
//       .skip()                         // item 2, not read
//       .boolean(&TRoom::is_lock);      // item 3
//
// Items are read in order; the first that is missing or of another kind
// ends the reading, so the fields before it are set and the rest keep their
// initial values. Items after the last position are ignored.

#include "BodyReader.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

template <typename T>
class RecordLayout {
public:
    // Reads item index into the target; marks the reader failed when it cannot.
    using Step = std::function<void(BodyReader& reader, int index, T& target)>;

    template <typename F>
    RecordLayout& integer(F T::*field) {
        return custom([field](BodyReader& r, int i, T& t) {
            const qint32 v = r.integer(i);
            if (r.ok()) t.*field = static_cast<F>(v);
        });
    }
    RecordLayout& string(QString T::*field) {
        return custom([field](BodyReader& r, int i, T& t) {
            QString v = r.string(i);
            if (r.ok()) t.*field = std::move(v);
        });
    }
    RecordLayout& boolean(bool T::*field) {
        return custom([field](BodyReader& r, int i, T& t) {
            const bool v = r.boolean(i);
            if (r.ok()) t.*field = v;
        });
    }
    // The entries of per-game arrays, by index.
    template <typename F, size_t N>
    RecordLayout& integer(std::array<F, N> T::*field, size_t index) {
        return custom([field, index](BodyReader& r, int i, T& t) {
            const qint32 v = r.integer(i);
            if (r.ok()) (t.*field)[index] = static_cast<F>(v);
        });
    }
    template <size_t N>
    RecordLayout& boolean(std::array<bool, N> T::*field, size_t index) {
        return custom([field, index](BodyReader& r, int i, T& t) {
            const bool v = r.boolean(i);
            if (r.ok()) (t.*field)[index] = v;
        });
    }
    // A String holding a decimal 64-bit number; 0 when it is not one.
    template <typename F>
    RecordLayout& int64Text(F T::*field) {
        return custom([field](BodyReader& r, int i, T& t) {
            const qint64 v = r.int64Text(i);
            if (r.ok()) t.*field = static_cast<F>(v);
        });
    }
    // A position that exists on the wire and is not read.
    RecordLayout& skip() {
        return custom([](BodyReader&, int, T&) {});
    }
    RecordLayout& custom(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    int positions() const { return int(steps_.size()); }

    // True when every position was read.
    bool read(const TKXGONETSERObject* record, T& target) const {
        BodyReader r(record);
        if (!r.isSequence()) return false;
        for (int i = 0; i < positions(); ++i) {
            steps_[size_t(i)](r, i, target);
            if (!r.ok()) return false;
        }
        return true;
    }

    // A new object filled as far as the reads succeed (empty for no record).
    std::unique_ptr<T> readPartial(const TKXGONETSERObject* record) const {
        auto target = std::make_unique<T>();
        read(record, *target);
        return target;
    }
    // A new object, or null when any read fails.
    std::unique_ptr<T> readWhole(const TKXGONETSERObject* record) const {
        auto target = std::make_unique<T>();
        if (!read(record, *target)) return nullptr;
        return target;
    }

private:
    std::vector<Step> steps_;
};

// The items of a Sequence converted one by one; an item that gives null is
// skipped. No Sequence gives an empty list.
template <typename T, typename Convert>
std::vector<std::unique_ptr<T>> readRecordList(const TKXGONETSERObject* sequence, Convert convert) {
    std::vector<std::unique_ptr<T>> list;
    BodyReader r(sequence);
    list.reserve(size_t(r.count()));
    for (int i = 0; i < r.count(); ++i) {
        if (auto item = convert(r.value(i))) list.push_back(std::move(item));
    }
    return list;
}
