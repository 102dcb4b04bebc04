/*
 * Turns a sequence of user ids into a string list; one unreadable element rejects the whole list,
 * never shortens it.
 */
#include "ChsBroadcastWire.h"

namespace chsboc {

std::optional<QStringList> readUserList(const TKXGONETSERObject* value) {
    if (!isSequence(value)) return std::nullopt;
    BodyReader r(value);
    QStringList users;
    users.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) users.append(r.string(i));
    if (!r.ok()) return std::nullopt;
    return users;
}

}  // namespace chsboc
