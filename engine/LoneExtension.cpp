// The centre family of P extending an own stone below straight out with no
// opponent stone diagonally below: knight's-move squeezes and cuts, the
// flank of an own diagonal stone, and the lone extension judged by the
// stones ahead and the room on its sides.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

void CandidateRules::openExtensionAlone() {
    if (!firstSide([&] { return squeezeRules(); })) squeezeCounters();
    extensionKnightCuts();
    if (is(SW, Own) || is(SE, Own)) {
        firstSide([&] { return flankRules(); });
        return;
    }
    loneExtension();
}

bool CandidateRules::squeezeRules() {
    static constexpr Diagram Shape("??OOX / ?..XO / ?.P.O / ?xX.? / ?????");
    if (!fitsRow(Shape)) return false;
    const auto fails = [&] {
        if (dead(N2) || lib(N2) < 2 || (lib(N2) == 2 && (!is(N2W1, Opp) || (is(N1W2, Own) && lib(N1W2) >= 2))))
            return true;
        if (dead(E2) || lib(E2) < 2 || (lib(E2) == 2 && !is(S1E2, Opp))) return true;
        return !oppSucceedsWithStone(SE, E) || tryOpp(NW) <= 2 || dead(S2E2);
    };
    if (fails())
        addBoth(-4);
    else if (safe(S2E2))
        addBoth(8);
    return true;
}

void CandidateRules::squeezeCounters() {
    static constexpr Diagram Shape("??OoX / ?...o / ?.P.O / ?xX.? / ?????");
    const auto count = [&] {
        if (!fitsRow(Shape) || !safe(N2E2)) return -1;
        return (is(N2E1, Opp) ? 1 : 0) + (is(N1E2, Opp) ? 1 : 0);
    };
    int total = 0;
    const int right = count();
    if (right >= 0) total = right == 0 ? -4 : 2 * right;
    {
        const Mirror mirrored(*this);
        const int left = count();
        if (left == 0 && total >= 0)
            total -= 4;
        else if (left > 0)
            total += 2 * left;
    }
    addBoth(total);
}

void CandidateRules::extensionKnightCuts() {
    // What the cut rules add counts only as a whole, with 4 more.
    std::uint8_t& oppValue = core_.position().SideBytes[1];
    const std::uint8_t saved = oppValue;
    oppValue = 0;
    knightCutLeft();
    knightCutRight();
    const int s = opp();
    oppValue = saved;
    if (s != 0) addOpp(s + 4);
}

bool CandidateRules::flankRules() {
    static constexpr Diagram Shape("????? / o...? / O.P.? / ?XX.? / ?????");
    if (!fitsRow(Shape)) return false;
    if (lS < 4 && (is(N1W2, Opp) || lib(W2) >= 3)) {
        addOpp(5);
        addOwn(1);
    }
    return true;
}

void CandidateRules::loneExtension() {
    const bool ownLeft = is(NW, Own);
    const bool ownRight = is(NE, Own);
    const bool oppLeft = is(NW, Opp);
    const bool oppRight = is(NE, Opp);
    if (ownLeft && ownRight) {
        addBoth(-4);
    } else if (oppLeft && oppRight) {
        addBoth(-2);
    } else if ((ownLeft && oppRight) || (ownRight && oppLeft)) {
        const Mirror mirrored(*this, ownLeft);
        splitRules();
    } else if (ownLeft || ownRight) {
        const Mirror mirrored(*this, ownLeft);
        stepRules();
    } else if (oppLeft || oppRight) {
        const Mirror mirrored(*this, oppRight);
        approachRules();
    } else {
        frontRules();
    }
}

void CandidateRules::splitRules() {
    // Own stone on (1,-1), opponent stone on (-1,-1); the first match decides.
    static constexpr Diagram Capped("??X?? / ?O.X? / ?.P.? / ?.X.? / ?????");
    if (fitsRow(Capped) && is(N2E1, Empty)) {
        const int m = mapA(N2E1);
        if (m < 1)
            addOwn(-2);
        else if (m == 2 || m == 3)
            addOwn(-1);
        return;
    }
    // P shuts a short opponent stone off from the own diagonal stone.
    if (!dead(NW) && lib(NW) <= 2) {
        addOwn(4);
        addOpp(2);
        return;
    }
    // P links a short own diagonal stone to the stone below.
    if (lib(NE) <= 2) {
        addBoth(3);
        return;
    }
    // Both sides' stones unsettled: the split decides the fight.
    if (unsettled(NW) && unsettled(NE)) {
        addBoth(2);
        return;
    }
    static constexpr DiagramRow Rows[] = {
        // An opponent stone two ahead: its move at P cuts the own stones apart.
        {"??O?? / ?O.X? / ?.P.? / ?.X.? / ?????", 3, 4},
        // P stands between two opponent stones.
        {"????? / ?O.X? / ?.P.O / ?.X.? / ?????", 3, 3},
        // An opponent wall on the left: P keeps the own stones one.
        {"????? / ?O.X? / O.P.? / ?.X.? / ?????", 2, 2},
    };
    firstRow(Rows);
}

void CandidateRules::stepRules() {
    // Own stone on (1,-1), (-1,-1) empty; the first match decides.
    // An opponent stone two points out threatens the wedge between them.
    if (is(E2, Opp) || is(N2, Opp)) {
        addBoth(2);
        return;
    }
    // P joins two weak own groups.
    if (unsettled(S) && unsettled(NE)) {
        addOwn(4);
        addOpp(2);
        return;
    }
    // Otherwise the step leaves a slow, thin shape.
    addOwn(-1);
}

void CandidateRules::approachRules() {
    // An opponent stone on (-1,-1), (1,-1) empty; the first row that fits decides.
    static constexpr DiagramRow Rows[] = {
        // A dead stone needs no approach.
        {"????? / ?O??? / ?.P.? / ?.X.? / ?????", 0, 0, {stateIs(NW, DeadState)}},
        // The extension presses a short stone.
        {"????? / ?O??? / ?.P.? / ?.X.? / ?????", 4, 2, {libs(NW, 1, 2)}},
        // An own stone already touches it: the opponent's move at P cuts loose.
        {"????? / XO??? / ?.P.? / ?.X.? / ?????", 0, 2},
        {"?X??? / ?O??? / ?.P.? / ?.X.? / ?????", 0, 2},
        // The extension presses it while it is weak.
        {"????? / ?O??? / ?.P.? / ?.X.? / ?????", 2, 2, {stateIs(NW, UnsettledState)}},
        // Running into an opponent wall ahead is slow.
        {"??O?? / ?O... / ?.P.? / ?.X.? / ?????", -2, 1},
        // An own stone on (1,-2) closes the stone off from the right.
        {"??.X? / ?O... / ?.P.? / ?.X.? / ?????", 3, 2},
        // An opponent wall on the left: the extension runs beside it, the
        // opponent's move at P caps the own stone.
        {"????? / ?O... / O.P.? / ?.X.? / ?????", 2, 3},
        // The opponent's stones around the own stone below: it must get out.
        {"????? / ?O... / ?.P.? / ?.X.O / ?????", 3, 3},
    };
    firstRow(Rows);
}

void CandidateRules::frontRules() {
    const bool left = is(W2, Opp);
    const bool right = is(E2, Opp);
    if (left && right) {
        addOwn(-4);
        const bool ownAhead = is(N2, Own) || is(N2W1, Own) || is(N2E1, Own);
        const bool oppAhead = is(N2, Opp) || is(N2W1, Opp) || is(N2E1, Opp);
        if (ownAhead && !oppAhead) addOpp(2);
        if (is(S2, Own) || is(S2W1, Own) || is(S2E1, Own)) addOpp(-2);
        if (is(S1W2, Opp) || is(S1E2, Opp)) addOpp(5);
        return;
    }
    if (!left && !right) {
        farRules();
        return;
    }
    // The opponent stone beside is written on the left.
    const Mirror mirrored(*this, right);
    static constexpr Diagram Shape("????? / o...o / O.P.. / o.X.O / ?xxx?");
    if (fitsRow(Shape)) {
        addOwn(-4);
        if (is(S2W1, Own) && lib(S2W1) >= 2 && !is(S1W2, Opp)) return;
        const int ahead = (is(N2, Own) ? 2 : 0) + (is(N2W1, Own) || is(N2E1, Own) ? 1 : 0);
        const int behind = (is(S2, Own) ? 4 : 0) + (is(S2W1, Own) || is(S2E1, Own) ? 1 : 0);
        int d = 6 - behind;
        if (ahead > 0) {
            if (behind >= 4) return;
            d -= ahead;
        }
        if (d > 0) addOpp(d);
    }
    // The room on the open side.
    const Mirror open(*this);
    roomEstimate();
}

void CandidateRules::farRules() {
    // Neither (-2,0) nor (2,0) holds an opponent stone; the first match decides.
    static constexpr Diagram Shape("??X???? / ?o...?? / ?O...?? / ?..P.?? / ?O.X.?? / ??????? / ???????");
    static constexpr Diagram Facing("??O?? / ?...? / ?.P.? / ?.X.? / ?????");
    static constexpr Diagram Jumped("??X?? / ?...? / ?.P.? / ?.X.? / ?????");
    if (firstSide([&] {
            if (!fitsRow(Shape)) return false;
            addOpp(3 - scaleAt(S));
            addOwn(-4);
            return true;
        }))
        return;
    // The others settle their amounts and then measure the room at stake.
    if (fitsRow(Facing)) {
        // Head to head with an opponent stone two points ahead.
        addOwn(-2);
        addOpp(unsettled(N2) ? 3 : 1);
    } else if (fitsRow(Jumped)) {
        // A one-point jump already stands ahead: filling it is slow.
        addOwn(-3);
    } else if (is(N1W2, Opp) && is(N1E2, Opp)) {
        // Opponent stones at a knight's move ahead on both sides close the way out.
        addOwn(-2);
    } else if (!farRows()) {
        return;
    }
    widerRoomEstimate();
}

// Far shapes that settle their amounts before the room is measured; the
// first row that fits in either hand decides.
bool CandidateRules::farRows() {
    static constexpr DiagramRow Rows[] = {
        // Opponent stones beside the own stone on both sides: it must run.
        {"????? / ?...? / ?.P.? / O.X.O / ?????", 4, 4},
        // Own stones two aside on both sides: the extension is heavy.
        {"????? / ?...? / X.P.X / ?.X.? / ?????", -2, 0},
        // An opponent stone three ahead: the extension approaches it.
        {"???O??? / ??...?? / ??...?? / ??.P.?? / ??.X.?? / ??????? / ???????", -1, 1},
        // An opponent stone beside the own stone: the extension gets out first.
        {"????? / ?...? / ?.P.? / O.X.? / ?????", 2, 2},
        // An opponent stone under the own stone: the same, from below.
        {"????? / ?...? / ?.P.? / ?.X.? / ??O??", 2, 2},
        // An own stone three ahead: the extension fills the gap slowly.
        {"???X??? / ??...?? / ??...?? / ??.P.?? / ??.X.?? / ??????? / ???????", -2, 0},
        // Into strong opposing influence the extension keeps the stone out
        // of a net; into the own area it is slow.
        {"????? / ?...? / ?.P.? / ?.X.? / ?????", 2, 1, {mapIn(N, -Many, -4), mapIn(N2, -Many, -3)}},
        {"????? / ?...? / ?.P.? / ?.X.? / ?????", -2, -1, {mapIn(N, 4, Many), mapIn(N2, 3, Many)}},
    };
    return firstRow(Rows, Hands::Both);
}

void CandidateRules::widerRoomEstimate() {
    // Neither side is the open one: the side with more room counts.
    std::uint8_t& oppValue = core_.position().SideBytes[1];
    const std::uint8_t before = oppValue;
    roomEstimate();
    const std::uint8_t left = oppValue;
    oppValue = before;
    {
        const Mirror mirrored(*this);
        roomEstimate();
    }
    if (static_cast<std::int8_t>(left - before) > static_cast<std::int8_t>(oppValue - before)) oppValue = left;
}

void CandidateRules::roomEstimate() {
    addOpp(-scaleAt(S));
    room = 0;
    roomFlags = 0;
    baseScale = scaleAt(W2);
    masks = {Own, false};
    measureOpenness(NE, N2E1, N2);
    for (const Cell c : {NW, N2W1, N2, N3W1, N2W2, N3}) {
        const int m = mapA(c);
        if (m > 3) roomFlags |= 0x04;
        if (m < -3 || is(N3, Opp)) CoreRegionMax(regionInfo(c));
    }
    const int f = static_cast<std::int8_t>(roomFlags);
    if (f < -1)
        room += baseScale;
    else if (f > 0 && (f == 7 ? 3 : f) > room)
        room = f == 7 ? 3 : f;
    const auto roomy = [&](Cell c) { return is(c, Own) && lib(c) > 2; };
    if (roomy(N2W1))
        CoreRegionAdd(regionInfo(N2W1));
    else if (!is(N1W2, Opp) && !is(N2W1, Opp)) {
        if (roomy(N2W2))
            CoreRegionAdd(regionInfo(N2W2));
        else if (roomy(N3W1))
            CoreRegionAdd(regionInfo(N3W1));
    }
    const int r = std::min(room, 5);
    int a = r >= 3 ? r + 2 : (2 * (r + 3) + 3) / 6 + std::max(r, 0);
    if (regionInfo(S).found) a -= (scaleAt(S) + 1) / 2;
    addOpp(a - 2);
}

}  // namespace nuvrad
