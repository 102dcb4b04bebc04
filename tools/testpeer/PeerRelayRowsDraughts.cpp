#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Draughts: the answer to the conditions and the moves go to the other
// members as they are (PeerRelayDraughts does the rest).
constexpr RelayRow kRows[] = {
    {40012, 0, 40013, 1, At::CodeThenRoom, false},
    {40020, 0, 40021, 1, At::First, false},
};

}  // namespace

std::span<const RelayRow> draughtsRelayRows() { return kRows; }
