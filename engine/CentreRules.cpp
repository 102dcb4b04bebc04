// The centre rule set (third line and farther): the orientation loop, the
// dispatch on the points next to P, the three-sided family and the wedge
// between two opponent stones; the larger families live in files of their own.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Four views are scored, orientation running 4, 3, 2, 1. A step may turn the view itself, so zero
// is tested after the step as well as after the turn. A wedge rule that turns twice at 4 leaves 2,
// the turn here makes it 1, and the opposite view is skipped.
void CandidateRules::CoreEvalCentre() {
    orientation = 4;
    for (;;) {
        centreStep();
        if (orientation == 0) return;
        centreTurn();
        if (orientation == 0) return;
    }
}

// Turning stops at 0, so a rule may ask for two turns with one left; a count below zero would slip
// past the loop's test for 0.
void CandidateRules::centreTurn() {
    if (orientation == 0) return;
    rotate();
    --orientation;
}

void CandidateRules::centreStep() {
    if (is(S, Empty))
        centreEmptyBelow();
    else if (is(S, Own) && centrePrelude())
        centreFamilies();
}

// Stores lS for threeSided besides deciding whether the families run. Amounts added for a short S
// stay even when the later test on N returns false.
bool CandidateRules::centrePrelude() {
    if (dead(S)) return false;
    lS = lib(S);
    if (lS == 1) {
        CoreAtariPatterns();
    } else if (lS == 2) {
        const AdjacentCount weak = weakList(S, 3);
        if (weak.total > 0 && weak.open == 0) addOpp(4);
    }
    if (is(N, OwnOrOff) || fits({{W, Own}, {N, Opp}, {E, Own}})) return false;
    CoreKnightCutValue();
    return true;
}

// The order carries conditions: centrePrelude has ruled out an own N, and an opponent N between
// two own sides, so threeSided meets neither. opponentBeside is reached with no own stone at W or
// E.
void CandidateRules::centreFamilies() {
    const bool west = is(W, Own);
    const bool east = is(E, Own);
    if (west && east)
        threeSided();
    else if (west || east)
        bentPair();
    else if (is(W, Opp) || is(E, Opp))
        opponentBeside();
    else if (is(N, Opp))
        opponentAbove();
    else
        openExtension();
}

void CandidateRules::threeSided() {
    if (!safe(W) || lib(W) == 1 || !safe(E) || lib(E) == 1) return;
    lW = lib(W);
    lE = lib(E);
    const auto base = [&] { addBoth(n(S) == 1 ? 4 : 2); };
    if (lS == 1) {
        if (lW <= 2 && lE <= 2) {
            addBoth(6);
        } else if (lW > 2 && lE > 2) {
            base();
        } else {
            // The short side's far diagonal decides; the mirror image when
            // the west group is the short one.
            const Mirror mirrored(*this, lW <= 2);
            if (is(NE, Own))
                base();
            else if (is(NW, Opp) || is(N2, Opp))
                addBoth(10);
            else if (tryOpp(N) <= 3)
                base();
            else
                addBoth(10);
        }
        return;
    }
    static constexpr Diagram TigersMouth("??O?? / ?O.O? / ?XPX? / ??X?? / ?????");
    const auto weakCap = [&](Cell c) { return dead(c) || lib(c) == 1; };
    if (!fitsRow(TigersMouth) || weakCap(N2) || weakCap(NE) || weakCap(NW)) {
        threeSidedFailure();
        return;
    }
    // Two points are needed: one safe opponent group at SE or SW gives 2, two undecided ones give
    // 1 + 1, while a single undecided one gives 1 and fails. Dead stones add nothing.
    int s = 0;
    for (const Cell c : {SE, SW})
        if (is(c, Opp)) s += dead(c) ? 0 : (safe(c) ? 2 : 1);
    if (s >= 2) {
        addOpp(s);
        addOwn(2);
    } else {
        threeSidedFailure();
    }
}

// Own loses 2 more unless the opponent holds both lower diagonals: -4 against -2 without them, -2
// each with them.
void CandidateRules::threeSidedFailure() {
    addBoth(-2);
    if (!(is(SW, Opp) && is(SE, Opp))) addOwn(-2);
}

void CandidateRules::centreEmptyBelow() {
    if (fits({{W, Opp}, {E, Opp}, {N, Empty}}))
        wedgeRules();
    else if (fits({{W, Empty}, {N, Empty}, {E, Empty}}))
        CoreEvalOpenPoint();
}

// Stores lW and lE for the rules below. With own stones on the upper diagonals alone nothing is
// scored here; in the view half a turn away the same stones lie below and the lower rules take
// them.
void CandidateRules::wedgeRules() {
    if (dead(W) || dead(E)) return;
    lW = lib(W);
    lE = lib(E);
    const bool lower = is(SW, Own) || is(SE, Own);
    const bool upper = is(NW, Own) || is(NE, Own);
    if (!lower && !upper) {
        openWedge();
    } else if (lower && upper) {
        // A shape that matched would match again upside down, so two turns carry the loop past the
        // opposite view.
        if (doubleDiagonal()) {
            centreTurn();
            centreTurn();
        }
    } else if (lower) {
        if (is(NW, Opp) || is(NE, Opp))
            lowerDiagonalOpposed();
        else
            lowerDiagonalOpen();
    }
}

// S is empty here, so centrePrelude has not set lS; it is put to 2 before both estimates. The two
// turns come before the test of m1, so an early return leaves the opposite view behind too.
void CandidateRules::openWedge() {
    const int v = mapHere();
    addOwn(2 * v);
    addOpp(2 * v - 2);
    lS = 2;
    const int m1 = CoreSideGroupEstimate();
    centreTurn();
    centreTurn();
    if (m1 <= 0) {
        addBoth(-2);
        return;
    }
    lS = 2;
    const int m2 = CoreSideGroupEstimate();
    if (m2 <= 0) {
        addBoth(-2);
        return;
    }
    // The weaker side counts, less 1: estimates 5 and 7 give m = 4, own 4 and opponent 2. A lower
    // estimate of 1 gives 0 and adds nothing.
    const int m = std::min(m1, m2) - 1;
    addOwn(m);
    addOpp(m >> 1);
}

bool CandidateRules::doubleDiagonal() {
    // AllFour and the shape of diagonalPairB look the same after half a turn, so the first two
    // views are enough for them.
    if (orientation >= 3) {
        static constexpr Diagram AllFour("X.X / OPO / X.X");
        if (fitsRow(AllFour)) {
            addBoth(14);
            return true;
        }
        if (firstSide([&] { return diagonalPairB(); })) return true;
    }
    // The mirrored try covers a gap on either upper diagonal; shape F with its gap on a lower
    // diagonal waits for the opposite view.
    return firstSide([&] { return diagonalPairD(); }) || firstSide([&] { return diagonalPairF(); });
}

// The opponent's trials on (0,-1) and then (0,1) with an own stone on P,
// after the upper and the lower own group's liberties: -2 to both when the
// opponent gets out, else the amounts; the upper trial is skipped when the
// upper group has room, the lower one when the lower group has.
void CandidateRules::wedgeTrials(Cell upper, Cell lower, int amountOwn, int amountOpp) {
    if ((lib(upper) <= 2 && oppSucceedsWithOwnHere(N)) || (lib(lower) <= 2 && oppSucceedsWithOwnHere(S))) {
        addBoth(-2);
        return;
    }
    addOwn(amountOwn);
    addOpp(amountOpp);
}

bool CandidateRules::diagonalPairB() {
    static constexpr Diagram Shape("x.X / OPO / X.x");
    if (!fitsRow(Shape)) return false;
    const auto firm = [&](Cell c) { return !dead(c) && lib(c) >= 2; };
    if (!firm(NE) || !firm(SW)) {
        addBoth(-2);
    } else if (lW <= 2 || lE <= 2) {
        addOwn(8);
    } else {
        wedgeTrials(NE, SW, 8, 0);
    }
    return true;
}

bool CandidateRules::diagonalPairD() {
    static constexpr Diagram Shape("X.o / OPO / X.o");
    if (!fitsRow(Shape)) return false;
    const auto firm = [&](Cell c) { return !dead(c) && lib(c) >= 2; };
    if (!firm(NW) || !firm(SW)) {
        addBoth(-2);
    } else if (lib(W) == 2) {
        addOpp(8);
        addOwn(12);
    } else if (lib(W) > 2) {
        wedgeTrials(NW, SW, 12, 8);
    }
    return true;
}

bool CandidateRules::diagonalPairF() {
    static constexpr Diagram Shape("X.o / OPO / X.X");
    if (!fitsRow(Shape)) return false;
    const auto firm = [&](Cell c) { return !dead(c) && lib(c) >= 2; };
    if (!firm(SW) || !firm(NW)) return true;
    // The trial on N runs when NW has exactly 2 liberties, firm having excluded fewer. If it
    // succeeds, W decides: 2 liberties give the same 8 and 12, more give 4 each, and 1 gives
    // nothing.
    if (lib(NW) > 2 || !oppSucceedsWithOwnHere(N)) {
        addOpp(8);
        addOwn(12);
    } else if (lib(W) == 2) {
        addOpp(8);
        addOwn(12);
    } else if (lib(W) > 2) {
        addBoth(4);
    }
    return true;
}

void CandidateRules::lowerDiagonalOpposed() {
    if (firstSide([&] { return edgeWedgeH(); })) return;
    // j and k: a short flanking group decides; a long one goes on with l or m.
    const int j = edgeWedgeJ();
    if (j == 1) return;
    if (j == 0) {
        const Mirror mirrored(*this);
        const int k = edgeWedgeJ();
        if (k == 1) return;
        if (k == 2) {
            if (!edgeWedgeL()) addOpp(-4);
            return;
        }
    }
    if (edgeWedgeL()) return;
    const Mirror mirrored(*this);
    if (!edgeWedgeL()) addOpp(-4);
}

bool CandidateRules::edgeWedgeH() {
    static constexpr Diagram Shape("???#??? / ??O..?? / ??O..x? / ??OPO?? / ??X.??? / ??????? / ???????");
    if (!fitsRow(Shape)) return false;
    if (lib(W) != 3 || lib(SW) < 2 || (lib(SW) == 2 && oppSucceedsWithOwnHere(S))) {
        addOpp(-4);
        return true;
    }
    const AdjacentCount weak = weakList(W, 2);
    if (weak.total == 0)
        addOwn(8);
    else if (weak.open > 0)
        addOpp(-4);
    return true;
}

// 0 no match, 1 decided, 2 matched with a long flanking group.
int CandidateRules::edgeWedgeJ() {
    static constexpr Diagram Shape("??X?? / ?O..? / ?OPO? / ?X.?? / ?????");
    if (!fitsRow(Shape)) return 0;
    if (lib(W) < 3) {
        addOpp(2);
        addOwn(6);
        return 1;
    }
    return 2;
}

bool CandidateRules::edgeWedgeL() {
    static constexpr Diagram Shape("?xxx? / ?O..x / ?OPO? / ??.X? / ?????");
    if (!fitsRow(Shape)) return false;
    if (unsettled(E)) return true;
    if (lib(E) != 2) {
        addOpp(-4);
        return true;
    }
    if (is(N2, Own) || is(N2E1, Own) || is(N1E2, Own)) addOwn(oppSucceedsWithOwnHere(S) ? 5 : 10);
    return true;
}

void CandidateRules::lowerDiagonalOpen() {
    if (lW <= 2 && lE <= 2) {
        // An empty cell counts no liberties; a stone of either colour its group's.
        const auto libsAt = [&](Cell c) { return is(c, Empty) ? 0 : lib(c); };
        if (libsAt(SW) < 2 || libsAt(SE) < 2) {
            addOwn(4);
        } else {
            addOpp(6);
            addOwn(8);
        }
    } else if (lW <= 2 || lE <= 2) {
        const Mirror mirrored(*this, lE <= 2);
        lowerDiagonalSide();
    } else {
        lowerDiagonalRoomy();
    }
}

void CandidateRules::lowerDiagonalSide() {
    // The short flanking group is the west one.
    if (is(SW, Empty) || lib(SW) < 2) {
        addOpp(-6);
        return;
    }
    // These 2 stay under the later amounts: a failed trial totals 10 own and 6 opponent, a
    // successful one 7 and 4 with support at SW or S2W1, else 4 and 3.
    addBoth(2);
    if (unsettled(W)) return;
    if (!oppSucceedsWithOwnHere(S)) {
        addOwn(8);
        addOpp(4);
    } else if (lib(SW) > 2 || is(S2W1, Own)) {
        addOwn(5);
        addOpp(2);
    } else {
        addOwn(2);
        addOpp(1);
    }
}

void CandidateRules::lowerDiagonalRoomy() {
    addOpp(-1);
    const auto libsOwn = [&](Cell c) { return is(c, Own) ? lib(c) : 0; };
    const int hi = std::max(libsOwn(SW), libsOwn(SE));
    const int lo = std::min(libsOwn(SW), libsOwn(SE));
    int u = 0;
    // The estimate is skipped when the better own group has under 2 liberties, or has 2 while the
    // other has fewer and the opponent's trial on S succeeds. Then u stays 0 and both sides stand
    // at -4 before edgeLineRules.
    if (!(hi < 2 || (hi == 2 && lo < 2 && oppSucceedsWithOwnHere(S)))) {
        lS = 2;
        u = CoreSideGroupEstimate();
    }
    if (u <= 0) {
        addOpp(-3);
        addOwn(-4);
    } else {
        addOwn(u);
        // Together with the earlier -1, u = 5 gives the opponent 1 - 1 = 0; u = 1 shifts -1 right
        // to -1, for -2 in all.
        addOpp((u - 2) >> 1);
    }
    edgeLineRules();
}

bool CandidateRules::edgeLineRules() {
    static constexpr Diagram Under("????? / ?...? / ?OPO? / ?X..? / ?XOO?");
    static constexpr Diagram Hollow("??????? / ??????? / ??...?? / X.OPO?? / ..X..?? / ?..???? / ???????");
    static constexpr Diagram Held("??????? / ??????? / ?....?? / O.OPO?? / X.X..?? / ...???? / ???????");
    return firstSide([&] {
               if (fitsRow(Under)) {
                   addOpp(2);
                   // S2 is an opponent stone in this shape. With the first 2, an unsettled one
                   // totals 8 for the opponent and one with 2 liberties 6; own gets 2 in both
                   // cases.
                   if (unsettled(S2)) {
                       addOpp(6);
                       addOwn(2);
                   } else if (lib(S2) == 2) {
                       addOpp(4);
                       addOwn(2);
                   }
                   return true;
               }
               return false;
           }) ||
           firstSide([&] {
               if (!fitsRow(Hollow) && !fitsRow(Held)) return false;
               addOwn(-10);
               return true;
           });
}

}  // namespace nuvrad
