#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// International chess: the conditions, their answer and change, moves
// (echoed to the mover), take-back and draw requests and the take-back
// answer, and the steps of the after-game review. Pairing, colours, the
// draw answer and the results are settled in
// PeerRelayIchess.cpp.
constexpr RelayRow kRows[] = {
    {30051, 0, 30052, 0, At::First, false},
    {30053, 1, 30053, 1, At::CodeThenRoom, false},
    {30054, 1, 30054, 1, At::First, false},
    {30101, 0, 30101, 0, At::First, true},
    {30102, 0, 30102, 1, At::Body, false},
    {30103, 0, 30103, 1, At::First, false},
    {30108, 0, 30108, 1, At::Body, false},
    // The after-game review: each step goes to the other members.
    {30241, 0, 30242, 1, At::Body, false},
    {30243, 0, 30244, 1, At::First, false},
    {30245, 0, 30246, 1, At::First, false},
    {30247, 0, 30248, 1, At::Body, false},
    {30249, 0, 30250, 1, At::First, false},
    {30251, 0, 30252, 1, At::First, false},
    {30253, 0, 30254, 1, At::First, false},
    {30255, 0, 30256, 1, At::Body, false},
    {30257, 0, 30258, 1, At::Body, false},
    {30259, 0, 30260, 1, At::First, false},
    {30261, 0, 30262, 1, At::Body, false},
    {30263, 0, 30264, 1, At::First, false},
    {30265, 0, 30266, 1, At::First, false},
    {30267, 0, 30268, 1, At::Body, false},
    {30269, 0, 30270, 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> ichessRelayRows() { return kRows; }
