// The centre family of P between an own stone below and an opponent stone
// above, both sides of P empty: pincers by two opponent stones diagonally
// below, one-sided hane shapes and the ladder rule.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

namespace {

// Diagrams of the one-sided rules with their amounts; the edge ladders and
// the closing ladder rule are handled apart.
struct OneSided {
    Diagram shape;
    int own;
    int opp;
};

constexpr Diagram LadderShape("??????? / ?.....? / ?..O..? / ?..P..# / ?.OX..? / ?.....? / ??...??");
constexpr Diagram EndLadderShape("oO? / .P. / OXx");

}  // namespace

// Never falls as c rises, with a floor of 4 and a flat stretch around 8: 2 gives 4, 3 gives 5, and
// 7, 8 and 9 all give 9.
int CandidateRules::classAmount(int c) { return c > 8 ? c : (c == 8 ? 9 : std::max(c + 2, 4)); }

int CandidateRules::classAt(int liberties, Cell c) {
    // Needs a name so that it lives until the class has been read; the return value is computed
    // before the stone's scope ends.
    const TempStone stone(*this, p_, true, liberties);
    return CorePointShapeClass(point(c));
}

// Works through members and overwrites both a and b, so neither may hold a value needed across the
// call. The callers set lW before the west estimate and lE before the east one.
int CandidateRules::sideEstimateFor(bool west) {
    if (west) {
        b = -1;
        CoreWestSideEstimate();
        return a;
    }
    a = -1;
    CoreEastSideEstimate();
    return b;
}

void CandidateRules::opponentAbove() {
    const bool left = is(SW, Opp);
    const bool right = is(SE, Opp);
    if (left && right) {
        pincerRules();
    } else if (left || right) {
        oneSidedRules();
    } else {
        for (const Cell c : {SW, NW, NE, SE})
            if (is(c, Own)) return;
        if (is(NW, Opp) || is(NE, Opp)) return;
        addOwn(is(S2, Opp) ? 2 : -4);
    }
}

bool CandidateRules::pincerRules() {
    static constexpr Diagram Hane("xOx / .P. / OXO");
    static constexpr Diagram Corner("OOx / .P. / OXO");
    static constexpr Diagram Surrounded("OOO / .P. / OXO");
    if (fitsRow(Hane)) {
        addBoth(10);
        if (!is(S1W2, Opp) && !is(S1E2, Opp) && lib(SW) == 2 && lib(SE) == 2) addOpp(10);
        return true;
    }
    if (firstSide([&] {
            if (!fitsRow(Corner)) return false;
            if (lS <= 1) {
                addBoth(2);
                return true;
            }
            int m = classAmount(classAt(lS, W));
            // The side estimate can only raise m, and is asked for only while m is under 7, which
            // means a class of 4 or less: class 4 gives 6, class 5 already 7.
            if (!is(NW, Own) && !is(NE, Own) && m < 7) {
                if (is(NE, Opp)) {
                    lW = tryOpp(W);
                    m = std::max(m, sideEstimateFor(true));
                } else {
                    lE = tryOpp(E);
                    m = std::max(m, sideEstimateFor(false));
                }
            }
            addBoth(m);
            return true;
        }))
        return true;
    if (!fitsRow(Surrounded)) return false;
    // The lower of the two side classes sets the amount: 3 and 8 give 5 to both, which the
    // correction below turns into own 3 and opponent 1.
    addBoth(classAmount(std::min(classAt(lS, E), classAt(lS, W))));
    if (fits({{S2W1, Own}, {S1W2, Empty}, {W2, Empty}, {S2W2, Empty}})) {
        addOpp(-4);
        addOwn(-2);
    }
    return true;
}

// The first fit ends the search, so the order ranks the rules: LadderShape goes first, and
// EndLadderShape, which leads to the same ladderRule, is tried only when nothing else fitted.
bool CandidateRules::oneSidedRules() {
    static constexpr OneSided Rows[] = {
        {Diagram("??.X.?? / ?.....? / ?..O..? / ?..P..# / ?.OX..? / ??????? / ???????"), 8, 4},
        {Diagram("??????? / ???..?? / ?o.O..? / ?..P..# / ?OOX..? / ?xX...? / ??...??"), 8, 2},
        {Diagram("????? / ..O.? / ..P.? / OOX.? / ?????"), 2, 2},
        {Diagram("???#??? / ?.....? / ?..O..? / ?..P..? / ?.OX.?? / ??????? / ???????"), 7, 4},
    };
    static constexpr Diagram FarStone("??...?? / ?.....? / x..O..? / x..P..# / x.OX..? / ?..???? / ???????");
    static constexpr Diagram Hane("XO. / .P. / OXx");
    static constexpr Diagram Blocked("???#??? / ?.....? / ?..O..? / ?O.P..? / ?XOX.?? / ??????? / ???????");
    const auto row = [&](const OneSided& r) {
        return firstSide([&] {
            if (!fitsRow(r.shape)) return false;
            addOwn(r.own);
            addOpp(r.opp);
            return true;
        });
    };
    if (firstSide([&] {
            if (!fitsRow(LadderShape)) return false;
            ladderRule();
            return true;
        }))
        return true;
    if (firstSide([&] {
            if (!fitsRow(Rows[0].shape) || !is(N3W2, Empty) || !is(N3E2, Empty)) return false;
            addOwn(8);
            addOpp(4);
            return true;
        }))
        return true;
    if (firstSide([&] {
            // The diagram reaches three points from P, so the stone on N4 and the points beside it
            // have to be checked cell by cell.
            if (!fitsRow(FarStone) || !fits({{N4, Own}, {N4W1, Empty}, {N4E1, Empty}, {N3W2, Empty}, {N3E2, Empty}}))
                return false;
            addOwn(8);
            addOpp(4);
            return true;
        }))
        return true;
    if (row(Rows[1])) return true;
    if (firstSide([&] {
            if (!fitsRow(Hane)) return false;
            // A dead stone at N brings no award, yet the shape counts as fitted and the later
            // rules are not tried.
            if (!dead(N)) addOwn(lib(N) == 2 ? 14 : 4);
            return true;
        }))
        return true;
    if (row(Rows[2]) || row(Rows[3])) return true;
    if (firstSide([&] {
            if (!fitsRow(Blocked)) return false;
            addOpp(4);
            // The opponent stone diagonally below with room, and a safe
            // own stone beside it.
            if (lib(SW) > 2) addOwn(4);
            if (safe(S1W2)) addOwn(3);
            return true;
        }))
        return true;
    return firstSide([&] {
        if (!fitsRow(EndLadderShape)) return false;
        ladderRule();
        return true;
    });
}

// The 2 for an own NE stands even when Opp stones on W2 and N1W2 end the rule early. With Opp at
// NW no estimate is made and m stays -1: own loses 1 and the opponent gains 1.
void CandidateRules::ladderRule() {
    if (is(NE, Own)) addOwn(2);
    int m = -1;
    if (!is(NW, Opp)) {
        if (is(W2, Opp) && is(N1W2, Opp)) return;
        lW = 4;
        int r = sideEstimateFor(true);
        if (mapA(NW) <= -4) --r;
        if (r < 3) {
            m = r;
        } else {
            // Beyond 2 the estimate counts by halves: 3 gives 3, 4 and 5 give 4, 6 gives 5. With r
            // at 6 the opponent gets 7 and own 5, or 9 when S1W2 is Opp.
            m = 3 + (r - 2) / 2;
            if (is(S1W2, Opp)) addOwn(4);
        }
    }
    addOwn(m);
    addOpp(m + 2);
}

}  // namespace nuvrad
