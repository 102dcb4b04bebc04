#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Chinese chess: the conditions and their answers, the first mover, moves,
// take-backs and draw offers with their answers, and the steps of the
// after-game review. Pairing and results are the relay's own
// (PeerRelayCchess.cpp).
constexpr RelayRow kRows[] = {
    {20051, 0, 20052, 0, At::First, false},
    {20053, 1, 20053, 1, At::CodeThenRoom, false},
    {20054, 1, 20054, 1, At::First, false},
    {20056, 0, 20057, 0, At::First, false},
    {20101, 0, 20101, 0, At::First, false},
    {20102, 0, 20102, 1, At::Body, false},
    {20103, 0, 20103, 1, At::First, false},
    {20108, 0, 20108, 1, At::Body, false},
    {20109, 0, 20109, 1, At::First, false},
    // The after-game review: each step goes to the other members.
    {20241, 0, 20242, 1, At::Body, false},
    {20243, 0, 20244, 1, At::First, false},
    {20245, 0, 20246, 1, At::First, false},
    {20247, 0, 20248, 1, At::Body, false},
    {20249, 0, 20250, 1, At::First, false},
    {20251, 0, 20252, 1, At::First, false},
    {20253, 0, 20254, 1, At::First, false},
    {20255, 0, 20256, 1, At::Body, false},
    {20257, 0, 20258, 1, At::Body, false},
    {20259, 0, 20260, 1, At::First, false},
    {20261, 0, 20262, 1, At::Body, false},
    {20263, 0, 20264, 1, At::First, false},
    {20265, 0, 20266, 1, At::First, false},
    {20267, 0, 20268, 1, At::Body, false},
    {20269, 0, 20270, 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> cchessRelayRows() { return kRows; }
