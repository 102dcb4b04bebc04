// The centre family of P at the inner corner of a bent pair: own stones on
// (0,1) and on one side of P. An opponent stone on the diagonal between
// them is a cutting stone (valued with the side stone on the left); an
// empty diagonal is an open corner.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

void CandidateRules::bentPair() {
    bentReductions();
    const bool left = is(W, Own);
    const Cell side = left ? W : E;
    if (dead(side)) return;
    lW = lib(side);
    // The corner below is valued whether a loose shape matched or not.
    if (lW > 2 && lS > 2) looseShapes();
    if (left) {
        knightCutRight();
        if (is(SW, Own))
            addOwn(-4);
        else if (is(SW, Opp))
            bentCut();
        else
            openCorner();
        return;
    }
    knightCutLeft();
    if (is(SE, Empty)) {
        const Mirror mirrored(*this);
        openCorner();
    }
}

bool CandidateRules::bentReductions() {
    static constexpr Diagram Long("??????? / ??????? / ??????? / ??XP.?? / ???X..? / ???O..? / ????X??");
    static constexpr Diagram Wall("??????? / ??????? / ??????? / ??XP.?? / ???X..? / ???OX.? / ????O??");
    return firstSide([&] {
               if (fitsRow(Long)) {
                   addOwn(-8);
                   return true;
               }
               return false;
           }) ||
           firstSide([&] {
               if (!fitsRow(Wall) || !is(S2E3, Empty) || !is(S3E2, Empty) || !safe(S2) || !safe(S3E1)) return false;
               addOwn(line(S3) == 2 ? -8 : -4);
               return true;
           });
}

void CandidateRules::looseShapes() {
    static constexpr Diagram Open("????? / ??..? / ?XP.. / ??X.O / ?????");
    static constexpr Diagram Far("??xxx / ?x..O / ?XP.. / ??X?? / ?????");
    static constexpr Diagram Beside("????? / ??..? / ?XP.O / ??Xx? / ?????");
    // The shapes as seen with the side stone on the left; with the side
    // stone on the right they are their mirror images.
    const Mirror mirrored(*this, is(E, Own));
    if (fitsRow(Open)) {
        addOpp(-4);
        return;
    }
    if (fitsRow(Far)) {
        addOpp(is(N2, Own) || is(N2E2, Own) || is(N2E1, Own) || is(NW, Own) ? -4 : -2);
        return;
    }
    if (!fitsRow(Beside) || is(NW, Own) || is(SE, Own)) return;
    if (!oppSucceedsWithStone(SE, E))
        addOpp(-4);
    else if (lS > 3 || is(S2, Own))
        addOpp(line(N2) <= 2 ? -4 : -2);
}

void CandidateRules::bentCut() {
    if (!oppSucceedsHere()) {
        addBoth(-4);
        return;
    }
    const int libs = lib(SW);
    if (dead(SW)) {
        if (lW < 2 || lS < 2) return;
        if (lS == 2 || lW == 2) {
            bentAtari();
        } else if (libs == 1 || !is(NW, Empty) || !is(SE, Empty) || !is(W2, Empty) || !is(S2, Empty) || is(N1W2, Own) ||
                   is(S2E1, Own)) {
            addBoth(-2);
        } else if (is(N, Opp) || is(E, Opp)) {
            addOpp(6);
        } else {
            bentAtari();
        }
        return;
    }
    if (lW < 2 || lS < 2) {
        if (unsettled(SW) && libs <= 1) {
            addOwn(2);
            addOpp(10);
        } else {
            addBoth(is(N, Opp) || is(E, Opp) ? 4 : 2);
        }
        return;
    }
    if (safe(SW) && safeCutter()) return;
    bentCutEvaluation();
}

bool CandidateRules::bentAtari() {
    static constexpr Diagram Shape("????? / ...?? / OXP.? / XOXO? / ?????");
    if (!fitsRow(Shape)) return false;
    addOpp(12);
    return true;
}

namespace {

// What a safe-cutter rule makes of the cut: no match, decided, or matched
// with the cut evaluation still to run.
enum class Verdict { NoMatch, Decided, Evaluate };
using CellMap = Cell (*)(Cell);

Cell sameCell(Cell c) { return c; }

}  // namespace

// True when a rule decided; false lets the cut evaluation run. The cut is
// valued in one orientation only, so every shape that is not its own
// reflection in the diagonal through the cutting stone also runs reflected.
bool CandidateRules::safeCutter() {
    static constexpr Diagram Wide("????? / ?..?? / .XP.? / ?OX.? / .?.??");
    static constexpr Diagram Pinned("??????? / ??????? / ??..??? / ?xXP.?? / O.OX??? / ?..???? / ???????");
    static constexpr Diagram PinnedAcross = Pinned.across();
    static constexpr Diagram Blocked("??????? / ??????? / ?....?? / ?.XP.?? / ?OOX.?? / ??...?? / ????.??");
    static constexpr Diagram Flank("??????? / ??????? / .....?? / ?.XP.?? / ?.OX.?? / ??O..?? / ???????");
    static constexpr Diagram EdgeLink("??.?? / ?X..? / ?XP.. / ?OX.? / ?????");
    static constexpr Diagram EdgeLinkAcross = EdgeLink.across();
    static constexpr Diagram EdgePush("??????? / ??????? / ??...?? / ??XP.?? / ?OOX.o? / ?..o..? / ??.?.??");
    static constexpr Diagram EdgePushAcross = EdgePush.across();
    static constexpr Diagram Shared("????? / ?.??? / .XP?? / XOX?? / ?O???");
    static constexpr Diagram SharedAcross = Shared.across();

    const auto bothHands = [](auto&& rule, const Diagram& plain, const Diagram& reflected) {
        const Verdict v = rule(plain, sameCell);
        return v != Verdict::NoMatch ? v : rule(reflected, acrossDiagonal);
    };
    const auto pinned = [&](const Diagram& shape, CellMap k) {
        if (!fitsRow(shape) || !is(k(S2W3), NotOpp)) return Verdict::NoMatch;
        addOwn(-2);
        // The cutting stone gets out through (-2,0) when the opponent can play there.
        addOpp(is(k(W2), Empty) && oppSucceedsWithStone(k(W2), k(S1W2)) ? -2 : -6);
        return Verdict::Decided;
    };
    const auto edgeLink = [&](const Diagram& shape, CellMap k) {
        if (!fitsRow(shape) || !fits({{k(N2W1), Empty}, {k(N2E1), Empty}, {k(N1E2), Empty}, {k(N3), Off}}))
            return Verdict::NoMatch;
        if (lib(k(W)) > 3) return Verdict::Evaluate;
        addOpp(8);
        addOwn(5);
        return Verdict::Decided;
    };
    const auto edgePush = [&](const Diagram& shape, CellMap k) {
        if (!fitsRow(shape) || !is(k(S3), Empty) || !is(k(S4), Off)) return Verdict::NoMatch;
        if (!is(k(W2), Opp) && !is(k(S1E2), Opp) && !is(k(S1E3), Opp)) return Verdict::Evaluate;
        addOwn(12);
        addOpp(6);
        return Verdict::Decided;
    };
    const auto shared = [&](const Diagram& shape, CellMap k) {
        if (!fitsRow(shape) || !safe(SW) || !safe(k(S1W2)) || !succeeds(core_.TryMoveInView(p_, view(k(W2)), 2)))
            return Verdict::NoMatch;
        addBoth(2);
        return Verdict::Evaluate;
    };

    if (fitsRow(Wide) && is(S2W1, Empty) && is(S1W2, Empty)) {
        if ((is(S1W3, Empty) && is(W3, Opp)) || (is(S3W1, Empty) && is(S3, Opp))) {
            addBoth(-4);
            return true;
        }
    }
    if (bothHands(pinned, Pinned, PinnedAcross) == Verdict::Decided) return true;
    if ((fitsRow(Blocked) && is(S3, Own)) || (fitsRow(Flank) && is(W3, Own))) {
        addBoth(6);
        return true;
    }
    Verdict v = bothHands(edgeLink, EdgeLink, EdgeLinkAcross);
    if (v == Verdict::NoMatch) v = bothHands(edgePush, EdgePush, EdgePushAcross);
    if (v == Verdict::NoMatch) v = bothHands(shared, Shared, SharedAcross);
    return v == Verdict::Decided;
}

void CandidateRules::bentCutEvaluation() {
    const TrialResult t = trialHere(2);
    if (!succeeds(t)) {
        addOpp(-4);
        return;
    }
    int v = 0;
    if (is(N, Opp) || is(E, Opp)) {
        v = 8;
    } else if (is(NE, Opp)) {
        v = lib(NE) + (!is(NW, Own) && !is(SE, Own) ? 1 : 0);
    } else {
        v = t.liberties + 1;
    }
    if (v > 5) v = 8;
    int k = 0;
    if (lW <= 2) {
        ++v;
        if (!unsettled(W) && !is(NW, Own)) ++k;
    }
    if (lS <= 2) {
        ++v;
        if (!unsettled(S) && !is(SE, Own)) ++k;
    }
    const int libs = lib(SW);
    if (unsettled(SW)) {
        if (libs == 1) {
            addOwn(-2);
            return;
        }
        if (k > 0) {
            v *= 2;
        } else {
            if (!is(N, Opp) && !is(E, Opp) && !is(NE, Opp)) return;
            if ((is(SE, Own) || is(S2, Own) || is(S2E1, Own)) && (is(NW, Own) || is(W2, Own) || is(N1W2, Own))) return;
            if (libs <= 2) v /= 2;
        }
    } else if (k > 0 || !(is(NE, Own) || mapA(NE) >= 6)) {
        v *= 2;
    }
    addOpp(v);
    const int m = mapHere();
    addOwn(m > 0 && v > 4 ? v - m / 2 : v);
    if (v < 8 && (m < 0 || m >= 6) && !is(NE, Opp) && (is(NW, Own) || is(SE, Own)))
        addOpp(is(NW, Own) && is(SE, Own) ? -4 : -2);
}

void CandidateRules::openCorner() {
    // The side stone stands on the left here.
    static constexpr Diagram Bamboo("????? / ????? / ?XP?? / ?.X?? / ?XX??");
    const bool bamboo = lS == 2 && fitsRow(Bamboo);
    if (bamboo) {
        addOpp(6);
        addOwn(3);
    }
    // After the bamboo joint only the approach rules are left to match.
    if (!hangingConnection(bamboo)) linkDefault();
}

// The first matching rule decides (true); false leaves the link default.
bool CandidateRules::hangingConnection(bool approachOnly) {
    static constexpr Diagram Capped("????? / ??O?? / ?XP.? / ?.X.X / ??O.?");
    static constexpr Diagram Hanging("O.X / XPO / .X?");
    // The opponent stone beside P, opposite the side stone; its group is
    // valued from its own side.
    static constexpr Diagram Opposite("x.. / XPO / .X?");
    static constexpr Diagram Approach("????? / ??O.? / ?XP.O / ?.XO? / ?????");
    if (!approachOnly && fitsRow(Capped)) {
        if (!safe(S2)) return false;
        if (succeeds(core_.TryMoveInView(p_, view(SW), 2)) &&
            (lib(S2) > 2 || (is(S2E2, Opp) && !dead(S2E2) && lib(S2E2) > 2)))
            addOpp(5);
        return true;
    }
    if (!approachOnly && fitsRow(Hanging)) {
        if (!dead(E)) {
            addBoth(4);
            if (lib(E) == 2) addOwn(10);
            if (lW == 2) addOpp(10);
        }
        return true;
    }
    if (!approachOnly && fitsRow(Opposite)) {
        int h = 0;
        {
            const Mirror across(*this);
            h = CoreLeftGroupValue();
        }
        addOpp(h);
        addOwn(2 * h);
        return true;
    }
    if (fitsRow(Approach)) {
        addOpp(3);
        addOwn(4);
        return true;
    }
    return !approachOnly && hangingShapes();
}

// Further open corners, written with the side stone on the left only: the
// turned frame with the side stone on the right sees the same stones.
bool CandidateRules::hangingShapes() {
    if (mirrored()) return false;
    static constexpr DiagramRow Rows[] = {
        // The opponent's stones ready at the cut on (-1,1): P is an empty
        // triangle that leaves the cut.
        {"????? / ?...? / ?XP.? / O.X.? / ?O???", -2, 0},
        // An opponent stone on (1,-1): P stops its press along both stones.
        {"????? / ?..O? / ?XP.? / ?.X.? / ?????", 2, 2},
        // Both stones weak: the solid link gives them one shape.
        {"????? / ?...? / ?XP.? / ?.X.? / ?????", 3, 2, {stateIs(W, UnsettledState), stateIs(S, UnsettledState)}},
    };
    return firstRow(Rows);
}

void CandidateRules::linkDefault() {
    if (mirrored()) return;
    static constexpr Diagram Stop1("?OX / XP. / .X.");
    static constexpr Diagram Stop2(".?X / XPO / .X?");
    if (fitsRow(Stop1) || fitsRow(Stop2) || lW <= 2 || lS <= 2) return;
    if (is(NE, Own) && safe(NE) && fits({{W, Own}, {N, Opp}, {E, Opp}})) return;
    // Runs with the side stone on the left only.
    oneHanded = true;
    addOwn(-3);
    addOpp(-2);
    CoreLowerWestValue();
    const int e = c;
    if (e < 2) {
        addOpp(-2);
        return;
    }
    if (e == 2 || !(is(N, Opp) || is(E, Opp) || is(NE, Opp))) return;
    const int t = tryHere(2);
    int v = 0;
    if (t >= 3) {
        v = std::min(t, 4);
    } else if (is(N, Opp) || is(E, Opp)) {
        v = t - 2;
    } else {
        v = lib(NE) - (is(NW, Own) || is(SE, Own) ? 1 : 0) - 2;
    }
    if (v < 0) {
        addOpp(-2);
        return;
    }
    const int w = std::min(4, (v + e) / 2);
    addOpp(w);
    addOwn(w / 2);
}

}  // namespace nuvrad
