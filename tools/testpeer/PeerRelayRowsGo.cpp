#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Go: the game request and its answers, the start, moves and passes (echoed
// to the mover), take-backs, resignation, draw offers, time-out, counting,
// chat lines (echoed) and diagrams (echoed with the id the server gives).
constexpr RelayRow kRows[] = {
    {601, 0, 602, 0, At::First, false},
    {602, 1, 601, 1, At::CodeThenRoom, false},
    {605, 0, 606, 0, At::First, false},
    {701, 0, 701, 0, At::First, true},
    {702, 0, 702, 0, At::Body, false},
    {703, 1, 703, 1, At::First, false},
    {704, 0, 704, 0, At::First, true},
    {706, 0, 706, 0, At::Body, false},
    {708, 0, 708, 0, At::Body, false},
    {709, 1, 709, 1, At::First, false},
    {712, 0, 712, 0, At::Body, false},
    {801, 0, 801, 0, At::Body, false},
    {802, 0, 802, 0, At::First, false},
    {803, 0, 803, 0, At::First, false},
    {804, 0, 804, 0, At::Body, false},
    {805, 0, 805, 0, At::First, false},
    {806, 0, 806, 0, At::Body, false},
    {807, 0, 807, 0, At::Body, false},
    {808, 0, 808, 0, At::First, false},
    {901, 2, 901, 2, At::First, true},
    {902, 2, 902, 2, At::First, true},
    {930, 0, 931, 1, At::First, true, RelayBodyChange::InsertDiagramId},
};

}  // namespace

std::span<const RelayRow> goRelayRows() { return kRows; }
