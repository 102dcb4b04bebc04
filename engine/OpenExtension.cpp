// The centre family of P extending an own stone below straight out, the
// other three neighbours empty; this half has an opponent stone diagonally
// below: double hane, inside cut and hane.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

void CandidateRules::openExtension() {
    const bool left = is(SW, Opp);
    const bool right = is(SE, Opp);
    if (!left && !right) {
        openExtensionAlone();
        return;
    }
    if (left && right) {
        if (lS == 1 ? n(S) <= 2 : std::min(lib(SW), lib(SE)) < 2) return;
        doubleHane();
        return;
    }
    // One opponent stone diagonally below, written on the left.
    const Mirror mirrored(*this, right);
    if (dead(SW)) return;
    if (lib(SW) < 2) {
        addBoth(-4);
        return;
    }
    lW = lib(SW);
    if (is(SE, Own))
        insideCut();
    else
        haneRules();
}

bool CandidateRules::doubleHaneSteps() {
    if (lS == 1 ? n(S) <= 2 : (dead(SW) || dead(SE))) return false;
    addOpp(12);
    const bool escapes = is(S3, Off) && is(NW, Empty) && is(NE, Empty) && is(S2, Empty) &&
                         succeeds(core_.TryMoveInView(p_, view(S2), 2));
    if (!escapes) addOwn(12);
    return true;
}

bool CandidateRules::doubleHane() {
    static constexpr Diagram Wall("????? / X..?? / X.P.? / ?OXO? / ?????");
    static constexpr Diagram Open("x.x / .P. / OXO");
    static constexpr Diagram OneUp("O.x / .P. / OXO");
    static constexpr Diagram BothUp("O.O / .P. / OXO");
    if (firstSide([&] {
            if (!fitsRow(Wall)) return false;
            if (!dead(SW)) addBoth(14);
            return true;
        }))
        return true;
    if (fitsRow(Open)) {
        doubleHaneSteps();
        return true;
    }
    if (firstSide([&] {
            if (!fitsRow(OneUp)) return false;
            doubleHaneSteps();
            const int e = CoreLeftEscapeClass();
            if (e >= 0) {
                addOwn(e);
                addOpp(e / 2);
            }
            return true;
        }))
        return true;
    if (!fitsRow(BothUp)) return false;
    int cls[] = {classAt(lS + 1, W), classAt(lS + 1, E), classAt(lS + 1, N)};
    std::sort(std::begin(cls), std::end(cls));
    addBoth(classAmount(cls[1]));
    return true;
}

void CandidateRules::insideCut() {
    // Opponent stone on (-1,1), own stone on (1,1).
    const bool upLeft = is(NW, Opp);
    const bool upRight = is(NE, Opp);
    if (upLeft && upRight) {
        addBoth(classAmount(std::min(classAt(lS, N), classAt(lS, W))));
        if (fits({{S2W1, Own}, {S1W2, Empty}, {W2, Empty}, {S2W2, Empty}})) {
            addOpp(-4);
            addOwn(-2);
        }
        return;
    }
    if (upLeft || upRight) {
        knightCutLeft();
        knightCutRight();
        if (is(NE, Opp)) {
            addOwn(6);
            addOpp(2);
        } else if (is(NE, Empty)) {
            addOpp(is(N1E2, Opp) ? 4 : 2);
        }
        return;
    }
    if (lS == 2) {
        static constexpr Diagram Step("????? / ?X..? / ?.P.. / ?OXX? / ?????");
        static constexpr Diagram Closed("????? / ?x..? / ?.P.O / ?OXX? / ?????");
        static constexpr Diagram Thin("????? / ??.X? / ?.P.O / ?OXX? / ?????");
        if (fitsRow(Step)) {
            addOpp(2);
            if (is(N2E1, Opp) || is(N1E2, Opp)) {
                addOpp(2);
                addOwn(4);
            }
        } else if (fitsRow(Closed)) {
            addBoth(4);
        } else if (fitsRow(Thin)) {
            addOpp(-4);
            addOwn(-2);
        }
        return;
    }
    static constexpr Diagram Keima("??#???? / ?.....? / ?...... / #..P..? / ?.OXX?? / ?.O???? / ???????");
    if (is(NW, Own) && is(N, Empty) && is(NE, Empty)) {
        if (!safe(SW) || lib(SW) <= 2) return;
        if (is(N2E1, Opp) || is(N1E2, Opp))
            addOpp(5);
        else if (is(E2, Opp) && lS <= 3)
            addOpp(lib(E2) <= 2 ? 3 : 4);
        else if (mapA(NE) < 5 || lS <= 3)
            addOpp(3);
    } else if (fitsRow(Keima)) {
        addOpp(8);
    } else if (is(NW, Empty) && is(NE, Empty)) {
        if (lib(SW) <= 2)
            addOpp(-4);
        else if (line(W2) == 1)
            addOpp(4);
        else if (is(N2, Opp) || is(N2W1, Opp) || is(N2E1, Opp) || is(N1E2, Opp))
            addOpp(1);
        else
            addOpp(-2);
    }
}

void CandidateRules::haneRules() {
    if (haneShapes()) return;
    // A hane with a weak own stone behind it: the opponent's stone below
    // can be pressed only while the own stone has room.
    if (fits({{S2, Opp}, {S2E1, Own}})) {
        addOwn(4);
        addOpp(2);
    }
    haneDefault();
}

// Opponent stone on (-1,1) with lD liberties (kept in lW), (1,1) empty;
// the mirror image is the same table in the mirrored frame. The own value
// is the extension's, the opponent value the hane at the head of (0,1).
bool CandidateRules::haneShapes() {
    static constexpr DiagramRow Rows[] = {
        // At the head of two opponent stones.
        {"????? / ?...? / ..P.? / OOX.? / ?????", 6, 4},
        // Beside a two-liberty stone the extension threatens atari on (-1,0).
        {"????? / ????? / ?.P.? / ?OX.? / ?????", 4, 2, {libs(SW, 2, 2)}},
        // An own stone on (-2,0) closes the opponent stone's way out.
        {"????? / ?...? / X.P.? / ?OX.? / ?????", 4, 4},
        // Second-line stones under P on the third line: the hane makes the
        // own stone crawl.
        {"??????? / ??????? / ??...?? / ??.P.?? / ??OX.?? / ??.x.?? / ?#####?", 6, 8},
        {"??????? / ??????? / ??...?? / ??.P.?? / ??OX.?? / ??O..?? / ?#####?", 5, 7},
        // A two-liberty own stone: the hane on P ataris it.
        {"????? / ????? / ?.P.? / ?OX.? / ??O??", 8, 8, {libs(S, 2, 2)}},
        {"????? / ????? / ?.P.? / ?OX.? / ?????", 8, 6, {libs(S, 2, 2)}},
        // Both stones weak: the head decides the fight.
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 6, 6, {stateIs(S, UnsettledState), stateIs(SW, UnsettledState)}},
        // A weak own stone runs; a weak opponent stone is pressed.
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 5, 4, {stateIs(S, UnsettledState)}},
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 4, 2, {stateIs(SW, UnsettledState), libs(SW, 2, 3)}},
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 3, 2, {stateIs(SW, UnsettledState)}},
        // The own stone pinched between opponent stones on its row.
        {"????? / ?...? / ?.P.? / ?OX.O / ?????", 6, 5},
        // An opponent stone two right: the hane seals the own stone in.
        {"????? / ?...? / ?.P.O / ?OX.? / ?????", 5, 6, {libs(E2, 3)}},
        {"????? / ?...? / ?.P.O / ?OX.? / ?????", 6, 3},
        // Opponent stones below right: the own stone is being surrounded.
        {"????? / ?...? / ?.P.? / ?OX.? / ???O?", 4, 4},
        {"????? / ?...? / ?.P.? / ?OX.? / ?.O.?", 3, 4, {libs(S2, 3)}},
        // An own stone behind the opponent stone: the extension seals it.
        {"????? / ?...? / ?.P.? / XOX.? / ?????", 5, 3, {libs(SW, 3, 4)}},
        {"????? / ?...? / ?.P.? / ?OX.? / XX???", 4, 2, {libs(SW, 3, 4)}},
        // A solid opponent pair below: the hane has backing.
        {"????? / ?...? / ?.P.? / ?OX.? / ?O???", 3, 4},
        // The third line: the own stone below stands on the second line.
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 3, 5, {lineIn(S, 2, 2), lineIn(SW, 2, 2)}},
        // Strong own influence at the head: the opponent's hane is thin.
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", 1, -2, {mapIn(W, 4, Many), mapIn(N, 4, Many)}},
        // Strong opponent influence above: the extension is pressed.
        {"????? / ?...? / ?.P.? / ?OX.? / ?????", -2, 2, {mapIn(N, -Many, -4), mapIn(E, -Many, -4)}},
    };
    return firstRow(Rows);
}

void CandidateRules::haneDefault() {
    const int h = CoreLowerLeftValue();
    if (h <= 0) {
        addOpp(h);
        haneTail();
        return;
    }
    addOwn(h);
    addOpp(h + (h + 1) / 2);
    if (core_.position().PointLine[p_] == 3) {
        addOpp(1);
        const int l = line(E2);
        if (l <= 2) {
            addOpp(l);
            addOwn(2 * l);
            if (lS == 2) addBoth(2);
        }
    } else if (line(W2) <= 2) {
        addBoth(4);
    }
    if (is(S2, Opp)) {
        addBoth(-1);
        if (is(W2, Opp)) addOwn(-1);
        haneTail();
    } else {
        CoreLowerLeftOpponentShape();
    }
}

void CandidateRules::haneTail() {
    if (line(E2) <= 2) addOwn(2);
    if (is(S2W1, Opp)) {
        addOwn(-1);
    } else if (is(S2W1, Own)) {
        if (dead(S2W1)) {
            addOwn(-1);
        } else if (safe(S2W1)) {
            if (is(N2, Opp)) return;
            addOwn(6);
        }
    } else if (is(S3, Opp)) {
        addOwn(1);
    } else {
        const int m = mapA(S2W1);
        if (m < -5) {
            addOwn(1);
        } else if (m == -1) {
            addOwn(-1);
        } else {
            const int t = tryOwn(S2W1);
            if (t == 2)
                addOwn(3);
            else if (t > 2)
                addOwn(-4);
        }
    }
    CoreLowerLeftOpponentShape();
}

}  // namespace nuvrad
