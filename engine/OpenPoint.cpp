// Open points of the centre rule set: P touches no stone. In each
// orientation only the lower-left diagonal is special: an own stone there
// (the diagonal-contact family) or both lower diagonals empty (the below
// family, and the far rules when all eight neighbours are empty).

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

void CandidateRules::CoreEvalOpenPoint() {
    if (is(SW, Own))
        diagonalContact();
    else if (is(SW, Empty) && is(SE, Empty))
        openBelow();
}

void CandidateRules::diagonalContact() {
    if (splitOpponents()) return;
    // The stone on (-2,0), and the one on (0,2) as its image in the
    // diagonal through (-1,1).
    if (is(NW, Empty)) sideShape({W2, NW, SE, S1W2, N1W2, S2W1, S2W2, S2, W, N2, -4, -4});
    if (is(SE, Empty)) sideShape({S2, SE, NW, S2W1, S2E1, S1W2, S2W2, W2, S, E2, -4, -2});
    if (is(SE, Own)) {
        twoDiagonals();
    } else if (is(NE, Own)) {
        if (is(NW, Empty) && is(SE, Empty)) oppositeDiagonals();
    } else if (is(SE, Opp)) {
        if (is(NW, Opp)) {
            if (is(NE, Opp)) {
                diagonalLookAhead();
            } else {
                addOwn(8);
                addOpp(3);
            }
        } else if (is(NW, Empty) && is(NE, Empty)) {
            contactAgainstDiagonal();
        }
    } else if (is(SE, Empty) && is(NW, Empty)) {
        if (!surroundedContact()) plainDiagonal();
    }
}

bool CandidateRules::splitOpponents() {
    if (!fits({{S2W1, Opp}, {S1W2, Opp}})) return false;
    const int region = regionAt(S2W1);
    if (region != 0 && region == regionAt(S1W2)) {
        if (regionAt(S2W2) == region) addBoth(-4);
        return true;
    }
    if (is(S2W2, Empty)) {
        addOwn(-2);
        for (const Cell c : {S3W2, S2W3}) {
            if (is(c, Own)) {
                if (safe(c)) addOwn(-6);
                break;
            }
        }
    }
    return false;
}

void CandidateRules::sideShape(const SideCells& k) {
    if (is(k.stone, Opp)) {
        // What the opponent's stone beside the diagonal makes of P.
        const TempStone stone(*this, p_, false, 4);
        const int half = CorePointShapeClass(point(k.probe)) / 2;
        if (half > 1)
            addOpp(-half);
        else if (line(k.far) == 1 && (half != 1 || lib(k.stone) >= 6))
            addOpp(2);
        return;
    }
    if (!is(k.stone, Own) || is(k.other, Own) || lib(k.stone) <= 2) return;
    if (!(is(k.beside, Opp) && safe(k.beside))) {
        // The two stones' first penalties differ.
        oneHanded = true;
        addOwn(k.firstOwn);
        addOpp(k.firstOpp);
        return;
    }
    const int award = (is(k.behind, Own) && !is(k.inner, Own)) ? 6 : 3;
    if (is(k.other, Empty)) {
        addOwn(award);
        return;
    }
    if (!is(k.other, Opp)) return;
    if (is(k.inner, Own)) {
        addOwn(3);
        return;
    }
    if (is(k.inner, Opp) || is(k.corner, Opp)) return;
    bool gives = is(k.twin, Own) || (is(k.corner, Own) && lib(k.corner) >= 2);
    if (!gives && is(k.corner, Empty) && lib(k.beside) <= 2) {
        const TempStone helper(*this, point(k.inner), true, 2);
        gives = tryOwn(k.corner) >= 2;
    }
    addOwn(gives ? award : -2);
}

void CandidateRules::diagonalLookAhead() {
    if (!safe(SW)) return;
    int d = 0;
    {
        const TempStone stone(*this, p_, true, lib(SW) - 1);
        const int m = std::min(CorePointShapeClass(point(N)), CorePointShapeClass(point(E)));
        d = m >= 8 ? m : std::max(m + 1, 3);
    }
    addOwn(d);
    addOpp(d - 2);
}

bool CandidateRules::surroundedSide(Cell stone, Cell behind, Cell inner) {
    if (dead(stone) || lib(stone) == 1) return true;
    return lib(stone) == 2 && (!is(behind, Opp) || (is(inner, Own) && lib(inner) >= 2));
}

bool CandidateRules::surroundedContact() {
    if (is(NE, Opp) || !fits({{W2, Opp}, {S2, Opp}, {S2W2, Own}, {S2W1, Opp}, {S1W2, Opp}})) return false;
    if (surroundedSide(W2, N1W2, N2W1) || surroundedSide(S2, S2E1, S1E2) || tryOpp(NW) <= 2 || tryOpp(SE) <= 2 ||
        dead(S2W2)) {
        addBoth(-4);
    } else if (safe(S2W2)) {
        addBoth(4);
    }
    return true;
}

void CandidateRules::contactCorrections() {
    if (fits({{S2, Own}, {S2W1, Empty}})) {
        const int m = mapA(S2W1);
        if (mapAZero(W) && m <= 3 && m != 1) addOwn(m < 1 ? -2 : -1);
    } else if (fits({{S2, Opp}, {S2E1, Empty}})) {
        const int m = mapA(S2E1);
        if (mapAZero(E) && m >= -3 && m != -1) addOpp(m > -1 ? -2 : -1);
    } else if (fits({{S2, Empty}, {S2W1, Opp}, {S2E1, Empty}, {S3E1, Empty}, {S3, Empty}})) {
        addOwn(-3);
    } else if (fits({{S2, Empty}, {S2E1, Own}, {S2W1, Empty}, {S3W1, Empty}, {S3, Empty}})) {
        addOpp(-3);
    }
}

void CandidateRules::contactAgainstDiagonal() {
    contactCorrections();
    // A base amount from a stone of the other side ahead, with the room
    // both regions give it.
    const auto baseAmount = [&](bool opponent) {
        const Want other = opponent ? Own : Opp;
        const Mirror mirrored(*this, opponent);
        Cell stone = N1W2;
        int x = 4;
        if (!is(N1W2, other)) {
            if (is(N2, other)) {
                // Head on two points ahead.
                stone = N2;
                x = 3;
            } else if (!is(N2, Empty)) {
                return 0;
            } else if (is(N2W1, other)) {
                stone = N2W1;
                x = 3;
            } else if (fits({{N2W1, Empty}, {N2E1, Empty}, {N3, Empty}}) && is(N3W1, other)) {
                stone = N3W1;
                x = 2;
            } else if (is(N2E1, other) || is(N2W2, other)) {
                // Ahead on the far side, or two points out on both axes.
                stone = is(N2E1, other) ? N2E1 : N2W2;
                x = 2;
            } else if (is(N2E2, other)) {
                stone = N2E2;
                x = 1;
            } else {
                return 0;
            }
        }
        CoreRegionAdd(regionInfo(stone));
        CoreRegionAdd(regionInfo(SE));
        return line(N2E2) <= 2 ? x + 2 : x;
    };
    measureRoom(SW, false);
    const int a = baseAmount(false);
    const int ownRoom = room;
    measureRoom(SE, true);
    const int b = baseAmount(true);
    const int oppRoom = room;
    const auto shares = [](int x, int r) {
        if (r > 0) r = std::min(5, (r + 1) / 2);
        const int s = r >= 3 ? x : (x * (r + 3) + 3) / 6;
        return std::pair{s + r, s + (r >> 1)};
    };
    const auto [po, qo] = shares(a, ownRoom);
    const auto [px, qx] = shares(b, oppRoom);
    addOwn(std::max(po, qx) + (std::min(po, qx) >> 2));
    addOpp(std::max(px, qo) + (std::min(px, qo) >> 2));
}

void CandidateRules::twoDiagonals() {
    // Own stones on both lower diagonals: P closes an empty triangle above
    // (0,1) unless the opponent's push there would split them.
    if (!is(S, Empty)) return;
    if (is(S2, Opp) && (unsettled(SW) || unsettled(SE)))
        addBoth(3);
    else
        addOwn(-2);
}

void CandidateRules::oppositeDiagonals() {
    // P between two own diagonal stones: it links them when one is weak.
    if (unsettled(SW) || unsettled(NE)) addOwn(2);
}

void CandidateRules::plainDiagonal() {
    // A lone diagonal step from the own stone on (-1,1); (1,1) and (-1,-1)
    // are empty. Every rule reads the same in the reflection through the
    // diagonal, which swaps the two cutting points (-1,0) and (0,1).
    // Opponent stones beside both cutting points make the step thin.
    if (is(W2, Opp) && is(S2, Opp)) {
        addOwn(-2);
        addOpp(lib(W2) <= 2 || lib(S2) <= 2 ? 0 : 1);
        return;
    }
    if (thinStep()) return;
    // Opposite an opponent diagonal stone, the step presses it while it is weak.
    if (is(NE, Opp)) {
        if (unsettled(NE))
            addBoth(2);
        else if (lib(NE) <= 2)
            addOwn(2);
        return;
    }
    if (unsettled(SW)) addOwn(2);
    if (lib(SW) <= 2) addOpp(1);
}

bool CandidateRules::thinStep() {
    // An opponent stone beside one cutting point: the step is thin there.
    if (is(W2, Opp) == is(S2, Opp)) return false;
    addOwn(-1);
    addOpp(1);
    return true;
}

void CandidateRules::openBelow() {
    if (is(S2, Own)) {
        ownBelowTwo();
        return;
    }
    if (!is(S2, Empty)) return;
    const bool ownStone = is(S2W1, Own) || is(S2E1, Own);
    const bool oppStone = is(S2W1, Opp) || is(S2E1, Opp);
    if (!ownStone && !oppStone)
        CoreEvalOpenFar();
    else if (ownStone && !oppStone)
        knightsMoveFamily();
    else if (ownStone)
        mixedKnightsMove();
}

bool CandidateRules::ownBelowTwo() {
    if (mapA(S2) <= -3) addOwn(-2);
    const int l = lib(S2);
    if (l <= 2) {
        if (!is(S2W1, Own) && !is(S2E1, Own)) {
            addOwn(-4);
            return true;
        }
        return firstSide([&] {
            if (!fits({{S2W1, Own}, {S1W2, Opp}, {S2E1, Opp}})) return false;
            addOwn(-4);
            if (lib(S2E1) <= 2) addOpp(-6);
            return true;
        });
    }
    if (fits({{S2W1, Opp}, {S2E1, Opp}})) {
        addOpp(-6);
        const int lo = std::min(lib(S2W1), lib(S2E1));
        const int hi = std::max(lib(S2W1), lib(S2E1));
        if (lo < 2) return false;
        if (lo >= 3)
            addOwn(-4);
        else
            addOwn(lo - hi + 1);
        return true;
    }
    return false;
}

void CandidateRules::knightsMoveFamily() {
    // Knight's moves from own stones below, (0,2) empty. Over two own
    // stones P is a slow shape.
    if (is(S2W1, Own) && is(S2E1, Own)) {
        addOwn(-2);
        return;
    }
    const Cell own = is(S2W1, Own) ? S2W1 : S2E1;
    // An opponent stone two points above keeps P from reaching out.
    if (is(N2, Opp)) {
        addOwn(-1);
        return;
    }
    // Worth a little while the stone is weak.
    if (unsettled(own)) addOwn(1);
}

void CandidateRules::mixedKnightsMove() {
    // Own and opponent knight's-move stones below: P stands between them.
    const Cell own = is(S2W1, Own) ? S2W1 : S2E1;
    const Cell opp = own == S2W1 ? S2E1 : S2W1;
    if (!dead(opp) && lib(opp) <= 2) {
        // The own move seals a short opponent stone off.
        addOwn(3);
        addOpp(1);
        return;
    }
    if (unsettled(own) && unsettled(opp)) addBoth(2);
}

void CandidateRules::CoreEvalOpenFar() {
    for (const Cell c : {W, N, E, S, SW, NW, NE, SE})
        if (!is(c, Empty)) return;
    if (firstSide([&] { return edgeJump(); }) || jumpBelow()) return;
    bothSides([&] {
        if (fits({{W2, Empty}, {S2W2, Own}, {S2W1, Empty}, {S1W2, Empty}, {N1W2, Empty}, {S1W3, Opp}, {W3, Empty}}))
            addOpp(-2);
    });
}

bool CandidateRules::edgeJump() {
    if (!fits({{W2, Empty},
               {E2, Empty},
               {S2E2, Empty},
               {S1W2, Empty},
               {S1E2, Empty},
               {E3, Off},
               {S3, Own},
               {S3E2, Empty}}) ||
        is(S3W1, Opp) || is(S3E1, Opp))
        return false;
    const GroupFacts region = regionInfo(S3);
    if (mapA(S3) >= -2 && lib(S3) > 2 && region.found) {
        const int half = CoreRegionScale(region.valueB) / 2;
        addOwn(half);
        if (half - 1 > 0) addOpp(half - 1);
    }
    return true;
}

bool CandidateRules::jumpBelow() {
    if (!fits({{W2, Empty},
               {E2, Empty},
               {S2, Empty},
               {S2W2, Empty},
               {S2E2, Empty},
               {S2W1, Empty},
               {S2E1, Empty},
               {S1W2, Empty},
               {S1E2, Empty},
               {S3, Own}}) ||
        is(S3W1, Opp) || is(S3E1, Opp))
        return false;
    const int owned = (is(S3W1, Own) ? 1 : 0) + (is(S3E1, Own) ? 1 : 0);
    if (owned == 0) return true;
    if (owned == 1 || is(S3W2, Opp) || is(S3E2, Opp))
        addBoth(1);
    else if (is(S3W2, Own) && is(S3E2, Own))
        addBoth(-1);
    if (core_.position().PointLine[p_] == 4 && fits({{W2, Empty},
                                                     {E2, Empty},
                                                     {N2, Empty},
                                                     {S2, Empty},
                                                     {N2W1, Empty},
                                                     {N2E1, Empty},
                                                     {S2W1, Empty},
                                                     {S2E1, Empty},
                                                     {N1W2, Empty},
                                                     {S1W2, Empty},
                                                     {N1E2, Empty},
                                                     {S1E2, Empty}}))
        addBoth(1);
    // The jump's room: the region of the stone below, scaled.
    room = scaleAt(S3);
    roomFlags = 0;
    scaledAward(2, 1, 1);
    return true;
}

}  // namespace nuvrad
