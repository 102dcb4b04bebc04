#include "PeerRelayRows.h"

#include "client/net/DraughtsOps.h"

namespace {

using At = RelayRoomAt;

// Draughts: the answer to the conditions and the moves go to the other
// members as they are (PeerRelayDraughts does the rest).
constexpr RelayRow kRows[] = {
    {draughtsops::kOpConsultAnswer, 0, draughtsops::kOpConsultAnswered, 1, At::CodeThenRoom, false},
    {draughtsops::kOpMove, 0, draughtsops::kOpMoveShown, 1, At::First, false},
};

}  // namespace

std::span<const RelayRow> draughtsRelayRows() { return kRows; }
