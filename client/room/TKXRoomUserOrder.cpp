#include "TKXRoomUserOrder.h"

#include "TRmUsGmRdyMng.h"

#include "client/model/TKXGoUserInfo.h"

namespace {

// -1 when only a holds, 1 when only b holds, else 0.
int firstWhere(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

int ordered(qint64 a, qint64 b, bool ascending) {
    if (a == b) return 0;
    return (a < b) == ascending ? -1 : 1;
}

}  // namespace

int TKXRoomUserOrder::compare(const TKXGoUserInfo* a, const TKXGoUserInfo* b) const {
    if (!a || !b) return 0;
    const QString& ida = a->user_id;
    const QString& idb = b->user_id;
    if (int r = firstWhere(ida == ownerId, idb == ownerId)) return r;
    if (gaming) {
        if (int r = firstWhere(ida == firstPlayerId, idb == firstPlayerId)) return r;
        if (int r = firstWhere(ida == secondPlayerId, idb == secondPlayerId)) return r;
    } else if (ready) {
        if (int r = firstWhere(ready->is_Ready(ida), ready->is_Ready(idb))) return r;
    }
    if (managersFirst)
        if (int r = firstWhere(a->ustype_CanMnyZKCntRm(), b->ustype_CanMnyZKCntRm())) return r;
    if (int r = firstWhere(ida == selfId, idb == selfId)) return r;
    if (column != 0) {
        qint32 leva = 0, wina = 0, losa = 0, levb = 0, winb = 0, losb = 0;
        a->dget_UsLevWinLos_Itval(chessType, leva, wina, losa);
        b->dget_UsLevWinLos_Itval(chessType, levb, winb, losb);
        switch (column) {
        case 1: return ordered(leva, levb, ascending);
        case 2: return ordered(wina, winb, ascending);
        case 3: return ordered(losa, losb, ascending);
        default: return 0;
        }
    }
    if (selfGroup >= kFirstGroupId) {
        if (int r = firstWhere(a->user_orgid == selfGroup, b->user_orgid == selfGroup)) return r;
    }
    const auto key = [](const TKXGoUserInfo* u) {
        return u->user_orgid >= kFirstGroupId ? u->user_orgid : u->user_countryid;
    };
    return ordered(key(a), key(b), ascending);
}
