// The centre family of P above an own stone with an opponent stone beside
// it: the mouth (opponent stones on three sides), the squeeze between two
// opponent stones, the cross-cut and the contact with one opponent stone.

#include "CandidateRules.h"

#include <algorithm>
#include <functional>

namespace nuvrad {

using namespace candidate;

void CandidateRules::opponentBeside() {
    const bool west = is(W, Opp);
    const bool east = is(E, Opp);
    if (west && east) {
        if (is(N, Opp))
            mouthBranch();
        else if (is(N, Empty))
            squeezeBranch();
        return;
    }
    // One side opponent, the other empty; the rules are written with the
    // opponent stone on the left.
    const Mirror mirrored(*this, east);
    if (!is(E, Empty)) return;
    if (is(SW, Opp) || is(SE, Opp))
        crossCutBranch();
    else
        contactBranch();
}

void CandidateRules::mouthBranch() {
    if (!succeeds(trialHere(1))) {
        addOwn(-4);
        return;
    }
    static constexpr Diagram Inside("????? / O.O?? / OOPO? / ??X?? / ?????");
    bothSides([&] {
        if (fitsRow(Inside) && lib(W) == 2) {
            addOwn(6);
            addOpp(3);
        }
    });
    const int e = CoreWedgeAboveValue();
    if (!is(NW, Empty) || !is(NE, Empty) || e <= 0) {
        addBoth(e);
        return;
    }
    addOwn(e);
    if (e >= 6)
        addOpp(e / 2);
    else if (e >= 2)
        addOpp((e - 2) / 2);
}

void CandidateRules::wedgeValue() {
    int v = CoreWedgeValue();
    if (a >= 0 && b >= 0) v = v == 5 ? 6 : (v > 5 ? v + 2 : v);
    addBoth(v);
}

// The wedge value while an own stone on the diagonal presses the opponent
// group beside P; the opponent value it leaves.
int CandidateRules::pressedLook(Cell diagonal, Cell pressed) {
    {
        const TempStone stone(*this, point(diagonal), true, lS);
        std::uint8_t& libs = core_.position().header.ChainLibs[stringAt(pressed)];
        const std::uint8_t was = libs;
        if (libs > 0) --libs;
        wedgeValue();
        libs = was;
    }
    return opp();
}

void CandidateRules::squeezeBranch() {
    if (firstSide([&] { return edgeLadder(); })) return;
    static constexpr Diagram BothLooks("????? / ??.?? / .OPO. / ..X.. / .OXO.");
    static constexpr Diagram OneLook("????? / ??.?? / ?OPO. / ??X.. / ???O.");
    if (fitsRow(BothLooks)) {
        // The better of two looks; the second stands on a tie.
        const auto saved = core_.position().SideBytes;
        const int first = pressedLook(SW, W);
        const auto firstValues = core_.position().SideBytes;
        core_.position().SideBytes = saved;
        if (first > pressedLook(SE, E)) core_.position().SideBytes = firstValues;
        return;
    }
    if (firstSide([&] {
            if (!fitsRow(OneLook)) return false;
            pressedLook(SE, E);
            return true;
        }))
        return;
    wedgeValue();
}

bool CandidateRules::edgeLadder() {
    static constexpr Diagram Open("??????? / ??????? / ??....? / ??OPO.? / ???X... / ????O.? / ???????");
    static constexpr Diagram Pushed("??????? / ??????? / ??....? / ??OPO.? / ???XXO. / ????O.? / ???????");
    static constexpr Diagram Capped("??????? / ??????? / ??O...? / ??OPO.? / ???X... / ????O.? / ???????");
    if (!fits({{E3, Empty}, {S1E4, Off}, {S2E3, Empty}, {S3E2, Empty}})) return false;
    if (fitsRow(Open)) {
        if (lS != 2)
            addBoth(12);
        else
            pressedLook(SE, E);
        return true;
    }
    if (fitsRow(Pushed)) {
        if (lS > 2 || lib(W) == 2)
            addBoth(12);
        else
            addOpp(3);
        return true;
    }
    static constexpr Diagram Blocked("??????? / ??????? / ??....? / ??OPO.? / ???X... / ????X.? / ???????");
    if (fitsRow(Blocked)) {
        // An own stone on (1,2) already bars the run along the edge.
        addBoth(8);
        return true;
    }
    if (!fitsRow(Capped)) return false;
    if (lS > 3) {
        int c = 0;
        {
            const TempStone here(*this, p_, true, 4);
            const TempStone above(*this, point(NE), false, 2);
            c = std::max(CorePointShapeClass(point(W)), 3);
        }
        addBoth(c);
    }
    return true;
}

void CandidateRules::crossCutBranch() {
    // The opponent stone beside P stands on the left here.
    if (crossCutLadder()) return;
    crossCutNet();
    if (crossCutVariant() || crossCutCentral() || crossCutShoulder()) return;
    static constexpr Diagram Hemmed("????? / ??.?? / ?OP.? / ?OXx? / ??O??");
    hemmedInRegion(Hemmed, S2W1);
}

// Stones on (-1,1) and on `other` in one region make the shape heavy: -4
// to both. True when the shape matched.
bool CandidateRules::hemmedInRegion(const Diagram& shape, Cell other) {
    if (!fitsRow(shape)) return false;
    const int region = regionAt(SW);
    if (region != 0 && region == regionAt(other)) addBoth(-4);
    return true;
}

// The cutting stone runs towards the edge on the right: the own stone
// below catches it unless its escape on (2,3) works.
bool CandidateRules::crossCutLadder() {
    static constexpr Diagram Shape("??????? / ??????? / ???.??? / ??OP..? / ???XO.. / ???X..? / ????O??");
    if (!fitsRow(Shape) || !fits({{E4, Off}, {S2E3, Empty}, {S3E2, Empty}})) return false;
    if (succeeds(core_.TryMoveAfterBlock(p_, view(S3E2), view(S2E2), 1))) return false;
    addOwn(14);
    return true;
}

// An opponent stone waiting on the first line below the cut.
void CandidateRules::crossCutNet() {
    static constexpr Diagram Shape("??????? / ??????? / ???.??? / ??OP..? / ??.XO.. / ??X...? / ????.??");
    if (fitsRow(Shape) && fits({{S3, Empty}, {E4, Off}, {S4E1, Opp}, {S2E3, Empty}, {S3E2, Empty}})) addOpp(-10);
}

// The cutting stone on (1,1) with an opponent stone on (1,-1): the
// shape P makes against the stone on (1,0), or the left group's room.
bool CandidateRules::crossCutShoulder() {
    static constexpr Diagram Shape("..O / OP. / ?XO");
    if (!fitsRow(Shape)) return false;
    int amount = 2;
    if (dead(SE) || lib(SE) == 1) {
        amount = -1;
    } else if (lS > 1) {
        const int cls = classAt(lS, E);
        amount = cls > 8 ? cls : (cls == 8 ? 9 : cls + 2);
    }
    if (amount < 7) {
        lW = lib(W);
        const int west = sideEstimateFor(true);
        if (west > amount) amount = std::max(west, 4);
    }
    addBoth(amount);
    return true;
}

void CandidateRules::cutBonus() {
    addOpp(14);
    const bool escapes = is(S3, Off) && !is(NW, Own) && is(NE, Empty) && is(SW, Opp) && is(S2, Empty) &&
                         succeeds(core_.TryMoveInView(p_, view(S2), 2));
    if (!escapes) addOwn(14);
}

void CandidateRules::crossCutSteps(const std::function<void(int)>& unsettledCut) {
    if (dead(W)) return;
    if (dead(SE)) {
        addOpp(4);
        addOwn(2);
        return;
    }
    if (lS == 1) {
        if (is(NE, Own) || !is(SW, Opp) || n(S) >= 3) cutBonus();
    } else if (safe(SE)) {
        cutBonus();
    } else {
        unsettledCut(lib(SE));
    }
}

bool CandidateRules::crossCutCentral() {
    static constexpr Diagram Shape("?.x / OP. / ?XO");
    if (!fitsRow(Shape)) return false;
    crossCutSteps([&](int libs) {
        if (libs < 2) {
            addOwn(6);
            return;
        }
        // Two liberties with an opponent stone on (2,1): the far stones decide.
        const auto shortOrNone = [&](Cell q) { return !is(q, Opp) || lib(q) <= 2; };
        const bool holds =
            libs == 2 && is(S1E2, Opp) && (is(E3, Own) ? shortOrNone(N1E2) : (is(N1E2, Own) && shortOrNone(E3)));
        if (holds) {
            addOwn(6);
        } else {
            addOpp(-2);
            cutBonus();
        }
    });
    return true;
}

bool CandidateRules::crossCutVariant() {
    static constexpr Diagram Shape("????? / ??..? / ?OP.. / ??XOX / ?????");
    if (!fitsRow(Shape) || lib(S1E2) < 2) return false;
    crossCutSteps([&](int libs) {
        if (libs < 2) {
            addOpp(4);
            addOwn(2);
        } else if (libs == 2) {
            addOpp(18);
            addOwn(2);
        } else {
            addOpp(-2);
            cutBonus();
        }
    });
    return true;
}

void CandidateRules::contactBranch() {
    // The opponent stone beside P stands on the left here.
    if (!fits({{N, Empty}, {SW, Empty}, {NW, Empty}, {NE, Empty}, {SE, Empty}})) {
        contactShapes();
        return;
    }
    c = 0;
    d = 0;
    const bool pressing = is(N2, Own) || is(N2W1, Own) || is(E2, Opp) || is(S1E2, Opp);
    if (lS == 2) {
        if (pressing) {
            addOpp(3);
            addOwn(1);
        }
        const int h = CoreBelowPairValue();
        addOpp(h);
        if (h > 0) addOwn(h);
    }
    lW = lib(W);
    if (lW == 2) {
        if (pressing) {
            addOwn(3);
            addOpp(1);
        }
        const int h = CoreLeftGroupValue();
        addOwn(h);
        if (h > 0) addOpp(h);
    }
    if (!openSideRules()) contactCombination();
}

// The two working estimates of a plain contact: c what the own move at P
// is worth to the own stone below (stretching before the opponent's hane
// at its head), d what that hane is worth to the opponent, from the stone
// beside P that has to stand the contact. Each counts in full on its own
// side and a quarter on the other.
void CandidateRules::contactCombination() {
    c = lS <= 2 ? 3 : (lS == 3 ? 2 : 1);
    if (unsettled(S)) ++c;
    d = lW <= 2 ? c - 2 : c;
    if (unsettled(W)) --d;
    if (is(E2, Opp) || is(S1E2, Opp)) d += 2;
    addOwn(c + (d >> 2));
    addOpp(d + (c >> 2));
}

// The open side of a plain contact; the first match decides.
bool CandidateRules::openSideRules() {
    static constexpr Diagram OpenSide("??xX. / ?.... / ?OP.. / ??X.. / ???..");
    static constexpr Diagram Wing("??.X? / ?.... / ?OP.. / X.X.x / ....?");
    static constexpr Diagram Spread("????? / ?...? / ?OP.? / X.X.X / .....");
    static constexpr Diagram EdgePush("???#??? / ?.....? / ?...... / ?.OP.O. / ?..X... / ??...?? / ???????");
    if (fitsRow(OpenSide)) {
        if (lS > 3) return false;
        const int u = regionInfo(N2E1).found ? 2 : (mapAZero(S) ? 0 : 1);
        const int w = mapAZero(W) ? 0 : 1;
        addOwn(u + w / 2 + 4);
        addOpp(w + u / 2 + 6);
        if (line(E2) == 1 && !(is(S2, Own) && !is(S3E1, Opp))) {
            addOpp(3);
            addOwn(2);
        }
        return true;
    }
    if (fitsRow(Wing) && is(S2W3, Empty)) {
        addBoth(6);
        return true;
    }
    if (fitsRow(Spread) && is(S2W3, Empty)) {
        addOpp(5);
        addOwn(2);
        return true;
    }
    if (fitsRow(EdgePush) && fits({{E4, Own}, {N1E4, Empty}, {S1E4, Empty}, {N2E3, Empty}})) {
        addBoth(14);
        return true;
    }
    return false;
}

// Contacts with a stone on a diagonal of P.
void CandidateRules::contactShapes() {
    static constexpr Diagram Reach("ooX / OP. / ?X.");
    static constexpr Diagram Hemmed("????? / ?o.?? / XOP.? / ?XX?? / ?????");
    if (fitsRow(Reach)) {
        if (dead(NE) || dead(W)) return;
        if (is(N, Opp) || is(NW, Opp)) {
            addOpp(-2);
            addOwn(-1);
            if (lib(W) == 2) return;
        }
        const int v = CoreLowerEastEstimate();
        addOpp(v);
        addOwn(v - 1);
        return;
    }
    hemmedInRegion(Hemmed, S1W2);
}

}  // namespace nuvrad
