#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// International chess: the conditions, their answer and change, moves
// (echoed to the mover), take-back and draw requests and the take-back
// answer. Pairing, colours, the draw answer and the results are settled in
// PeerRelayIchess.cpp.
constexpr RelayRow kRows[] = {
    {30051, 0, 30052, 0, At::First, false},
    {30053, 1, 30053, 1, At::CodeThenRoom, false},
    {30054, 1, 30054, 1, At::First, false},
    {30101, 0, 30101, 0, At::First, true},
    {30102, 0, 30102, 1, At::Body, false},
    {30103, 0, 30103, 1, At::First, false},
    {30108, 0, 30108, 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> ichessRelayRows() { return kRows; }
