/*
 * Holds decisions for managing a contest as plain functions of their arguments: which buttons are
 * on and which page opens, which pairings an operation applies to, which group a list position
 * means and how two sides are evened out. Beside them, marks kept by contest id tell whether a
 * contest's request is over.
 */
#include "TKXZKCsmCntMngLogic.h"

#include "TKXZKCsmCntClrOpe.h"

#include <algorithm>

namespace usercontest {

namespace {

constexpr qint32 kInPlay = 4;
constexpr qint32 kOver = 5;
constexpr qint32 kKept = 8;
constexpr qint32 kRoomOpen = 3;

MngPageButtons buttons(std::initializer_list<bool> on, qint32 page) {
    MngPageButtons b;
    // The list must not be longer than b.on, as the copy does not check the target's size.
    std::copy(on.begin(), on.end(), b.on.begin());
    b.page = page;
    return b;
}

}  // namespace

MngPageButtons mngPageButtons(qint32 kind, qint32 stage, bool canArrange) {
    switch (stage) {
    case kStageRegister: return buttons({true, true, true, false, false, false, false}, kPageBasic);
    case kStagePlaying:
        if (kind == 16) return buttons({true, true, true, false, true, true, true}, kPageBasic);
        if (kind == 13) return buttons({true, true, true, true, true, true, true}, kPagePairing);
        // Kind 11 has the fourth button off and opens on the games page whatever canArrange says;
        // another kind reaching this line opens on pairing only if canArrange is set.
        return buttons({true, true, false, kind != 11, true, true, true},
                       canArrange && kind != 11 ? kPagePairing : kPageGames);
    case kStageOver: return buttons({false, kind != 16, false, false, false, true, true}, kPageScores);
    default: return {};
    }
}

bool mayCheckPairing(const TKXZKCntUsVsTableInfo* row) {
    return row && row->usvt_gmstus != kInPlay && row->usvt_gmstus != kOver && row->usvt_gmstus != kKept;
}

QStringList pairingsFor(qint32 operation, const std::vector<const TKXZKCntUsVsTableInfo*>& checked) {
    QStringList ids;
    for (const TKXZKCntUsVsTableInfo* row : checked) {
        if (!row) continue;
        const qint32 st = row->usvt_gmstus;
        if (operation == kWithdrawRooms) {
            // Withdrawing ends at the first room that is not open, so statuses 3, 3, 1, 3 give two
            // ids. The other operations skip unsuitable rows and go on.
            if (st != kRoomOpen) break;
            ids << row->usvt_gmid;
        } else if ((operation == kOpenRooms && st >= 0 && st <= 2) ||
                   (operation == kGamesReady && st >= 0 && st <= kRoomOpen)) {
            ids << row->usvt_gmid;
        }
    }
    return ids;
}

QString ivtAssignment(qint32 kind, bool named, const QString& nick, qint32 index, qint32 count) {
    if (kind == 15) return named ? nick : QStringLiteral("0");
    // The last index stands for no assignment: with count 4, indexes 0 to 2 give 1 to 3, and index
    // 3 gives 0.
    if (index < 0 || index >= count - 1) return QStringLiteral("0");
    return QString::number(index + 1);
}

qint32 gpgDestination(qint32 source, qint32 position, qint32 groups) {
    if (position < 0) return 0;
    qint32 seen = 0;
    for (qint32 g = 1; g <= groups; ++g) {
        // Positions count the groups without the source. With source 2 and 4 groups, position 1 is
        // group 3; a position past the end gives 0.
        if (g == source) continue;
        if (seen++ == position) return g;
    }
    return 0;
}

SideMove balanceSides(qint64 size1, qint64 size2) {
    const qint64 diff = size1 > size2 ? size1 - size2 : size2 - size1;
    SideMove m;
    // Sizes 10 and 5 differ by 5, so 2 move from side 1 to side 2, leaving 8 and 7. The cap keeps
    // the count within qint32.
    m.count = qint32(std::min<qint64>(diff / 2, 1 << 20));
    if (m.count == 0) return m;
    m.source = size1 > size2 ? 1 : 2;
    m.destination = 3 - m.source;
    return m;
}

}  // namespace usercontest

bool TKXZKCsmCntReqMarks::upd_ClrIfReqOver(const QString& cntid) {
    const auto found = marks_.find(cntid);
    // An unknown id is not added.
    if (found == marks_.end()) return false;
    found->second = true;
    return true;
}

bool TKXZKCsmCntReqMarks::Is_AllCmClrReqOver() const {
    // True as well when there are no marks.
    return std::all_of(marks_.begin(), marks_.end(), [](const auto& m) { return m.second; });
}

bool TKXZKCsmCntReqMarks::Is_ReqClrIfOver(const QString& cntid, bool& isextct) const {
    const auto found = marks_.find(cntid);
    // isextct separates an unknown contest from one still waiting, as both answer false.
    isextct = found != marks_.end();
    return isextct && found->second;
}
