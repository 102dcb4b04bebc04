// The placement's own rules, read as bounds: an empty neighbour is always
// counted as a liberty of the new stone or of the union it joins, and one
// friendly chain of two or more liberties keeps at least one after the
// stone takes one of them.

#include "TrialShortcut.h"

namespace nuvrad {

bool trialSurelyLegal(const CorePosition& position, const PlacementSwitches& switches, int point, int colour) {
    const auto& board = position.CoreBoard;
    const PositionHeader& h = position.header;
    if (switches.RecordCaptures != 0 || (colour != 1 && colour != 2)) return false;
    if (point < FirstPoint || point > LastPoint || board[point] != 0) return false;
    if (point == h.KoPoint && colour == h.KoColour) return false;
    bool empty = false;
    bool weakFriend = false;
    int friendEntries = 0;  // the placement's friend list: one per chain, one per lone stone
    int firstFriend = 0;
    for (int side : {-1, -GridWidth, 1, GridWidth}) {
        const std::uint8_t v = board[point + side];
        if (v == 0) {
            empty = true;
            continue;
        }
        if (v == OffBoard) continue;
        if (v >= ChainIdCount) return false;
        if (chainColour(v) != colour) continue;
        if (h.ChainLibs[v] < 2) weakFriend = true;
        if (friendEntries == 0 || v != firstFriend || isLoneStoneId(v)) ++friendEntries;
        if (friendEntries == 1) firstFriend = v;
    }
    // No friend: a new chain with the empty neighbours as liberties.
    // One friend of two or more: the join leaves it at least one.
    // Two or more: the union's scan starts beside the empty neighbour.
    if (friendEntries == 0) return empty;
    if (friendEntries == 1) return !weakFriend;
    return empty;
}

PlacementSwitches switchesAfterProbe(PlacementSwitches switches) {
    // A probe of an empty point sets these and changes no other switch
    // (TryMove puts the last chain id back).
    switches.enterProbe();
    switches.startPlacement();
    return switches;
}

}  // namespace nuvrad
