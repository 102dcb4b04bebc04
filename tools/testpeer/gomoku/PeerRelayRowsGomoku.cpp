#include "tools/testpeer/PeerRelayRows.h"

#include "client/gomoku/net/GomokuOps.h"

namespace {

using At = RelayRoomAt;

// Gomoku: the answer to the conditions goes to the other player as it is.
// Everything whose relay keeps the state of a game (pairing, conditions,
// start, moves, requests, results, entering a running game) is
// PeerRelayGomoku's.
constexpr RelayRow kRows[] = {
    {gomokuops::kOpConsultAnswer, 0, gomokuops::kOpConsultAnswered, 1, At::CodeThenRoom, false},
};

}  // namespace

std::span<const RelayRow> gomokuRelayRows() { return kRows; }
