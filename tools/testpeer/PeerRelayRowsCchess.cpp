#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Chinese chess: the conditions and their answers, the first mover, moves,
// take-backs and draw offers with their answers. Pairing and results are
// the relay's own (PeerRelayCchess.cpp).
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
};

}  // namespace

std::span<const RelayRow> cchessRelayRows() { return kRows; }
