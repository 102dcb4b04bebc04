#include "PeerRelayRows.h"

namespace {

using At = RelayRoomAt;

// Go: the game request and its answers, the start, moves and passes (echoed
// to the mover), take-backs, resignation, draw offers, time-out, counting,
// chat lines (echoed) and diagrams (echoed with the id the server gives),
// and the review discussion. Watchers and the rematch: PeerRelayGo.h.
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
    // Review: the leader's steps reach the others as the operation one higher.
    {1250, 0, 1251, 1, At::Body, false},
    {1252, 0, 1253, 1, At::Body, false},
    {1254, 0, 1255, 1, At::Body, false},
    {1256, 0, 1257, 1, At::Body, false},
    {1258, 0, 1259, 1, At::Body, false},
    {1260, 0, 1261, 1, At::Body, false},
    {1262, 0, 1263, 1, At::First, false},
    {1264, 0, 1265, 1, At::Body, false},
    {1266, 0, 1267, 1, At::Body, false},
    {1268, 0, 1269, 1, At::First, false},
    {1270, 0, 1271, 1, At::First, false},
    {1272, 0, 1273, 1, At::Body, false},
    {1274, 0, 1275, 1, At::First, false},
    {1276, 0, 1277, 1, At::Body, false},
    {1278, 0, 1279, 1, At::Body, false},
};

}  // namespace

std::span<const RelayRow> goRelayRows() { return kRows; }
