#pragma once

// The rules of the contest management dialog that need no window: which
// page buttons a contest shows in a stage, the detail flags of the own
// contests, which pairings a game operation takes, the assignment text of
// the investment terms and the moves of registered users between sides.

#include "client/contest/TKXZKCntUsVsTableInfo.h"

#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace usercontest {

// Pages of the management dialog, 1 to 7.
constexpr qint32 kMngPages = 7;
constexpr qint32 kPageBasic = 1;
constexpr qint32 kPagePairing = 4;
constexpr qint32 kPageGames = 5;
constexpr qint32 kPageScores = 6;

struct MngPageButtons {
    std::array<bool, kMngPages> on{};
    // The page shown afterwards; 0 when the stage is not known (the
    // buttons keep their states then).
    qint32 page = 0;
};
// canArrange: pairings of the next round may be arranged now.
MngPageButtons mngPageButtons(qint32 kind, qint32 stage, bool canArrange);

// Pairing operations of the games page.
constexpr qint32 kOpenRooms = 4;
constexpr qint32 kWithdrawRooms = 5;
constexpr qint32 kGamesReady = 6;
// A row of the games page may be checked: a pairing not over, not kept and
// not in play with its clock running (4).
bool mayCheckPairing(const TKXZKCntUsVsTableInfo* row);
// The game ids the operation sends of the checked pairings, in row order.
// Withdrawing takes the leading rows whose room is open (3) only.
QStringList pairingsFor(qint32 operation, const std::vector<const TKXZKCntUsVsTableInfo*>& checked);

// The assignment of the creator's own money in the investment terms: kind
// 15 names an entrant (nick when named, else "0"); the other kinds send the
// chosen side 1.. or "0" for the last entry (none).
QString ivtAssignment(qint32 kind, bool named, const QString& nick, qint32 index, qint32 count);

// The group of kind 14 at a position of the destination list, which holds
// every group but the source in group order; 0 when out of range.
qint32 gpgDestination(qint32 source, qint32 position, qint32 groups);

// The balancing move between two sides of these sizes: the larger side
// gives half the difference from its end. count 0: no move.
struct SideMove {
    qint32 source = 0;
    qint32 destination = 0;
    qint32 count = 0;
};
SideMove balanceSides(qint64 size1, qint64 size2);

}  // namespace usercontest

// Which own contests' detail records have arrived, by contest id.
class TKXZKCsmCntReqMarks {
public:
    void putReqMkToLst(const QString& cntid, bool over) { marks_[cntid] = over; }
    // True when the id is listed; its flag is set then.
    bool upd_ClrIfReqOver(const QString& cntid);
    bool Is_AllCmClrReqOver() const;
    bool Is_ReqClrIfOver(const QString& cntid, bool& isextct) const;
    bool contains(const QString& cntid) const { return marks_.count(cntid) != 0; }
    void clear() { marks_.clear(); }

private:
    std::map<QString, bool> marks_;
};
