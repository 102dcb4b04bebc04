/*
 * Ranks two users by a chain of rules in which the first rule that tells them apart decides, and
 * answers which clicks sort and how cells are coloured. The kind of room selects the rules: fixed
 * ranks such as owner, players or raised hands come first, then the clicked column or, without
 * one, the default grouping. The fixed ranks take no notice of the ascending flag. A result of 0
 * means that no rule separated the two.
 */
#include "TKXRoomUserOrder.h"

#include "TRmUsGmRdyMng.h"

#include "client/controls/KXColor.h"
#include "client/model/TKXGoUserInfo.h"

namespace {

// -1 when only a holds, 1 when only b holds, else 0.
int firstWhere(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

// Needs just == and <, so it serves numbers and strings. For 3 and 5 the result is -1 ascending
// and 1 descending.
template <class T>
int ordered(const T& a, const T& b, bool ascending) {
    if (a == b) return 0;
    return (a < b) == ascending ? -1 : 1;
}

constexpr int kLevelColumn = 1;
constexpr int kLossesColumn = 3;
const QColor kUnknownColour(128, 128, 128);

}  // namespace

int TKXRoomUserOrder::compare(const TKXGoUserInfo* a, const TKXGoUserInfo* b) const {
    if (!a || !b) return 0;
    const QString& ida = a->user_id;
    const QString& idb = b->user_id;
    if (kind != Kind::Contest) {
        // The test for an empty owner keeps a user with an empty id from ranking as the owner when
        // there is none.
        if (int r = firstWhere(!ownerId.isEmpty() && ida == ownerId, !ownerId.isEmpty() && idb == ownerId)) return r;
    }
    if (kind == Kind::Play) {
        // During a game the ready marks are not consulted, even when they are set.
        if (gaming) {
            if (int r = firstWhere(ida == firstPlayerId, idb == firstPlayerId)) return r;
            if (int r = firstWhere(ida == secondPlayerId, idb == secondPlayerId)) return r;
        } else if (ready) {
            if (int r = firstWhere(ready->is_Ready(ida), ready->is_Ready(idb))) return r;
        }
        if (int r = firstWhere(a->ustype_CanMnyZKCntRm(), b->ustype_CanMnyZKCntRm())) return r;
    }
    if (kind != Kind::Contest) {
        if (int r = firstWhere(ida == selfId, idb == selfId)) return r;
    }
    if (kind == Kind::School) {
        const bool mic = !micHolderId.isEmpty();
        if (int r = firstWhere(mic && ida == micHolderId, mic && idb == micHolderId)) return r;
        if (hands) {
            if (int r = firstWhere(hands->contains(ida), hands->contains(idb))) return r;
        }
    }
    // A clicked column ends the chain: two users with 10 wins each compare as 0 under column 2,
    // and the default grouping is not tried.
    if (column != 0) {
        qint32 leva = 0, wina = 0, losa = 0, levb = 0, winb = 0, losb = 0;
        a->dget_UsLevWinLos_Itval(chessType, leva, wina, losa);
        b->dget_UsLevWinLos_Itval(chessType, levb, winb, losb);
        switch (column) {
        case 1:
            if (kind == Kind::School)
                return ordered(a->get_UsScr_WithChsTp(chessType), b->get_UsScr_WithChsTp(chessType), ascending);
            return ordered(leva, levb, ascending);
        case 2: return ordered(wina, winb, ascending);
        case 3: return ordered(losa, losb, ascending);
        default: return 0;
        }
    }
    switch (kind) {
    case Kind::Contest: return ordered(a->user_nickname, b->user_nickname, ascending);
    case Kind::School: return firstWhere(a->user_orgid == selfGroup, b->user_orgid == selfGroup);
    case Kind::Play:
    case Kind::Broadcast: break;
    }
    // With an own group below 400 nobody counts as a fellow member, and this rank is skipped.
    if (selfGroup >= kFirstGroupId) {
        if (int r = firstWhere(a->user_orgid == selfGroup, b->user_orgid == selfGroup)) return r;
    }
    // Group and country numbers share one scale: group 405 gives the key 405, while group 12 with
    // country 30 gives 30.
    const auto key = [](const TKXGoUserInfo* u) {
        return u->user_orgid >= kFirstGroupId ? u->user_orgid : u->user_countryid;
    };
    return ordered(key(a), key(b), ascending);
}

// The smallest list that sorts differs by kind: 3 rows in a play room whatever the column, 2 in a
// broadcast room and 4 in a school room. The nickname column 0 is accepted in a school room but
// not in a broadcast room.
bool TKXRoomUserOrder::sortsOnClick(int clicked, int rows) const {
    switch (kind) {
    case Kind::Play: return rows >= 3;
    case Kind::Broadcast: return rows >= 2 && clicked >= kLevelColumn && clicked <= kLossesColumn;
    case Kind::Contest: return false;
    case Kind::School: return rows >= 4 && clicked >= 0 && clicked <= kLossesColumn;
    }
    return false;
}

std::optional<QColor> TKXRoomUserOrder::cellColour(const TKXGoUserInfo* user, int cellColumn) const {
    // Tested before the column, so that an unknown user's whole row turns grey, not just his
    // level.
    if (!user) return kUnknownColour;
    if (cellColumn != kLevelColumn) return std::nullopt;
    return kxcolor::toQColor(
        TColor(TKXGoUserInfo::getUsScrLevelColor_ByChess(user->get_UsScr_WithChsTp(chessType), chessType)));
}
