#pragma once

// Reading of the group messages' lists, shared by the group and fund units.

#include "client/net/BodyReader.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace groupwire {

// Most records a received list keeps; the rest are dropped.
inline constexpr int kMaxListRecords = 65536;

// A Sequence of Strings, at most kMaxListRecords of them; false when an item
// is no String.
inline bool readIds(BodyReader& r, QStringList& out) {
    for (int i = 0; i < r.count() && out.size() < kMaxListRecords; ++i) {
        const QString id = r.string(i);
        if (!r.ok()) return false;
        out << id;
    }
    return true;
}

// The records of a Sequence that convert and pass keep; false when the item
// is no Sequence.
template <typename T, typename Convert, typename Keep>
bool readRecords(const TKXGONETSERObject* list, Convert convert, Keep keep, std::vector<std::unique_ptr<T>>& out) {
    if (!list || list->get_Type() != SER_TAG_SEQUENCE) return false;
    BodyReader r(list);
    for (int i = 0; i < r.count() && int(out.size()) < kMaxListRecords; ++i) {
        if (r.kindAt(i) != SER_TAG_SEQUENCE) continue;
        std::unique_ptr<T> record = convert(r.value(i));
        if (record && keep(*record)) out.push_back(std::move(record));
    }
    return true;
}

}  // namespace groupwire
