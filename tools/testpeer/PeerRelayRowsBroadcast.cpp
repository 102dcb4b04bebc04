#include "PeerRelayRows.h"

#include "client/net/BroadcastOps.h"

namespace {

using At = RelayRoomAt;

// A commentator's board step, reaching the watchers as the operation one
// higher.
constexpr RelayRow broadcastStep(qint32 op, At at) { return {op, 0, broadcastops::shown(op), 1, at, false}; }

// Broadcasts: the commentator's board steps of Go, Chinese chess and chess
// (PeerRelayBroadcast.h notes them for late joiners).
constexpr RelayRow kRows[] = {
    broadcastStep(broadcastops::kOpBocMode, At::First),
    broadcastStep(broadcastops::kOpBocStone, At::First),
    broadcastStep(broadcastops::kOpBocMark, At::First),
    broadcastStep(broadcastops::kOpBocClearMarks, At::Body),
    broadcastStep(broadcastops::kOpBocBack, At::First),
    broadcastStep(broadcastops::kOpBocBack5, At::First),
    broadcastStep(broadcastops::kOpBocToStart, At::Body),
    broadcastStep(broadcastops::kOpBocNext, At::First),
    broadcastStep(broadcastops::kOpBocNext5, At::First),
    broadcastStep(broadcastops::kOpBocToEnd, At::First),
    broadcastStep(broadcastops::kOpBocJump, At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocMode), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocStone), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocMark), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocClearMarks), At::Body),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocBack), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocBack5), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocToStart), At::Body),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocNext), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocNext5), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocToEnd), At::First),
    broadcastStep(broadcastops::cchess(broadcastops::kOpBocJump), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocMode), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocStone), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocMark), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocClearMarks), At::Body),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocBack), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocBack5), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocToStart), At::Body),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocNext), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocNext5), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocToEnd), At::First),
    broadcastStep(broadcastops::ichess(broadcastops::kOpBocJump), At::First),
};

}  // namespace

std::span<const RelayRow> broadcastRelayRows() { return kRows; }
