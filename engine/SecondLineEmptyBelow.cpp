// The second-line rule set with an empty first-line point below P, and the
// cut and hane evaluations that the families share.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Scores P on the second line when the point below it is empty, by adding amounts to the own and
// the opponent's totals. Control splits on the point above: an own stone leads to one cascade of
// shape tests, an empty point to another, and an opponent stone adds nothing. In both cascades a
// matching test usually returns, so later tests rely on what earlier ones ruled out. The counts
// lN, lW and lE must be set before entry, and lS before haneEvaluation or cutEvaluation. Shapes
// are written for one side, and a scoped Mirror turns the frame for the other.
void CandidateRules::emptyBelow() {
    if (is(N, Own))
        emptyBelowOwnAbove();
    else if (is(N, Empty))
        emptyBelowOpenAbove();
}

void CandidateRules::pinch() {
    // Opponent stones on both sides of P, the own group above.
    const int least = std::min(lW, lE);
    // The own group above is in atari. If both opponent groups have two or more liberties, P is
    // marked down for the own side alone; if one of them is also in atari, P is worth 10 to both.
    if (lN < 2) {
        if (least >= 2)
            addOwn(-10);
        else
            addBoth(10);
        return;
    }
    if (lW == 1 && lE == 1) {
        addBoth(4);
        return;
    }
    if (least == 1) {
        addBoth(unsettled(N) ? 10 : 6);
        return;
    }
    const bool lowerOpp = is(SW, Opp) || is(SE, Opp);
    const bool lowerOwn = is(SW, Own) || is(SE, Own);
    const bool strongLowerOwn = (is(SW, Own) && lib(SW) >= 2) || (is(SE, Own) && lib(SE) >= 2);
    // Both side groups have at least two liberties from here on. The second arm ignores opponent
    // stones below: with lW 2, lE 5 and no own stone on either lower diagonal, both sides get 10.
    if ((strongLowerOwn && !lowerOpp) || (!lowerOwn && least == 2)) {
        addBoth(10);
        return;
    }
    // lN is at least 2 here, so the else branch means exactly two liberties, and only the
    // opponent's total moves.
    if (lN > 2)
        addBoth(4);
    else
        addOpp(touchesLiveAtari(N) ? -4 : 4);
}

void CandidateRules::emptyBelowOwnAbove() {
    const bool westOpp = is(W, Opp);
    const bool eastOpp = is(E, Opp);
    const bool westOwn = is(W, Own);
    const bool eastOwn = is(E, Own);
    if (westOpp && eastOpp) {
        pinch();
        return;
    }
    // An atari with opponents on both sides has already gone to pinch. The additions here come on
    // top of what the atari patterns give.
    if (lN == 1) {
        if (touchesLiveAtari(N)) {
            addOpp(2);
            if (westOwn || eastOwn) addOwn(2);
        }
        halfTurnedAtari();
        return;
    }
    if ((westOpp && eastOwn) || (westOwn && eastOpp)) {
        // Written for the own side group on (-1,2).
        const Mirror oriented(*this, eastOwn);
        // lW was stored before the frame was turned, so the own side group is counted afresh
        // through lib(W).
        if (lib(W) == 1) {
            if (touchesLiveAtari(W)) {
                addOpp(10);
                addOwn(6);
            } else {
                addBoth(6);
            }
        } else if (is(NW, Opp) && safe(NW)) {
            addBoth(10);
        } else {
            ownBesideOpponentShapes();
        }
        return;
    }
    // Own against opponent was handled above, so the side that is not the opponent's holds no
    // stone.
    if (westOpp || eastOpp) {
        oneSideOpponentOpen();
        return;
    }
    if (westOwn && eastOwn) {
        if (lW == 1 || lE == 1)
            addBoth(6);
        else
            addOpp(-4);
        return;
    }
    if (westOwn || eastOwn) {
        const Mirror oriented(*this, eastOwn);
        if (fits({{W, Own}, {E, Empty}, {SW, Empty}, {NW, Empty}, {SE, Empty}, {NE, Empty}, {W2, Opp}, {S1W2, Opp}})) {
            addOwn(-4);
            addOpp(tryOpp(NW) >= 2 ? 6 : -6);
        } else {
            ownSideOpenShapes();
        }
        return;
    }
    // Neither side point holds a stone here, so only the diagonals and points farther out can tell
    // shapes apart.
    diagonalPairs();
}

void CandidateRules::oneSideOpponentOpen() {
    // Written for the opponent on (-1,2) and (1,2) empty.
    const Mirror oriented(*this, is(E, Opp));
    if (is(NE, Opp)) {
        // The order matters: a dead stone on (1,3) must not be read as one in atari, and the shape
        // tests below rely on it having two or more liberties.
        if (dead(NE)) {
            addBoth(4);
        } else if (lib(NE) == 1) {
            addOwn(10);
        } else if (lN <= 2) {
            // An lN of 1 never gets here, so this is an own group above with exactly two
            // liberties.
            addBoth(10);
        } else if (fits({{SE, Opp}, {E2, Empty}, {N1E2, NotOwn}, {S1E2, NotOwn}})) {
            haneFromNeighbour();
        } else if (fits({{SE, Empty}, {E2, Empty}, {S1E2, Empty}, {N1E2, Opp}})) {
            addOwn(14);
            // The opponent's 14 is withheld only when (1,3) is down to two liberties and an own
            // stone on (3,2) has at least two; the own 14 stands either way.
            if (!(lib(NE) <= 2 && is(E3, Own) && lib(E3) >= 2)) addOpp(14);
        } else {
            opponentSideUpperShapes();
        }
        return;
    }
    // No opponent stone on the far upper diagonal: the lower diagonals decide.
    if (is(SE, Own)) {
        lS = lib(SE);
        haneEvaluation();
    } else {
        opponentSideLowerShapes();
    }
}

void CandidateRules::haneFromNeighbour() {
    // The position after an own move at P, judged from (1,2) with the
    // colours exchanged: the opponent's hane there.
    const TempStone stone(*this, p_, true, std::min(lN, 4));
    // Both counts must be read while the trial stone stands and before the colours are exchanged.
    // They overwrite the fields for this orientation, so nothing after this call may take lN or lS
    // for the values at P.
    lS = tryOpp(S);
    lN = lib(NE);
    const ViewKeeper keep(core_.position());
    CorePosition& pos = core_.position();
    pos.ViewFlip ^= 1;
    std::swap(pos.SideBytes[0], pos.SideBytes[1]);
    // Seen from (1,2) in exchanged colours, the trial stone on P is the opponent to the west,
    // (1,3) the own stone above and (1,1) the own stone below, which is the layout haneEvaluation
    // works on.
    CandidateRules neighbour(core_);
    if (neighbour.openLike(*this, point(E))) {
        neighbour.lS = lS;
        neighbour.lN = lN;
        neighbour.haneEvaluation();
    }
    // The side bytes are swapped back by hand even when openLike fails. The locals then unwind in
    // reverse order, so the view keeper ends before the trial stone does.
    std::swap(pos.SideBytes[0], pos.SideBytes[1]);
}

void CandidateRules::diagonalPairs() {
    // P between empty points on its line, the own group above.
    const bool matched = firstSide([&] {
        if (!fits({{NW, Opp}, {NE, Own}, {E2, Own}, {N1E2, Opp}, {SW, Empty}, {SE, Empty}, {W2, Empty}})) return false;
        // Returning true without adding anything still counts as a match and keeps
        // underOwnStoneShapes from running. The same happens when lN is 2 and (-1,3) has two or
        // more liberties.
        if (dead(NW)) return true;
        // A stone on (-1,3) with two liberties counts as weak only if lN is not 2 and
        // westShapeTest finds no support to its west.
        if (lib(NW) == 1 || (lN != 2 && lib(NW) == 2 && !westShapeTest())) {
            addOpp(-4);
            addOwn(-2);
        } else if (lN != 2) {
            addOpp(3);
            addOwn(2);
        }
        return true;
    });
    if (!matched) underOwnStoneShapes();
}

void CandidateRules::emptyBelowOpenAbove() {
    const bool westOwn = is(W, Own);
    const bool eastOwn = is(E, Own);
    const bool westOpp = is(W, Opp);
    const bool eastOpp = is(E, Opp);
    if (westOwn && eastOwn) {
        if (unsettled(W) || unsettled(E)) {
            addBoth(4);
            return;
        }
        if (!fits({{NW, Opp}, {NE, Opp}, {SW, Opp}, {SE, Opp}})) {
            if (!joinedSidesShapes()) addBoth(-4);
            return;
        }
        // All four diagonals are the opponent's from here on, and a lower one in atari ends the
        // scoring with nothing added.
        if (lib(SW) < 2 || lib(SE) < 2) return;
        // An upper stone in atari leaves one way to score: the own group on the other side must
        // have exactly two liberties. This branch handles (1,3); the lE test and the return after
        // it do the same for (-1,3).
        if (lib(NE) == 1) {
            if (lib(NW) >= 2 && lW == 2) addBoth(10);
            return;
        }
        if (lE == 2) {
            addBoth(10);
            return;
        }
        if (lib(NW) == 1) return;
        // Both upper stones have at least two liberties and lE is not 2. The smaller amount needs
        // both upper stones to have three or more.
        if (lW == 2 || tryOwn(N) <= 2)
            addBoth(10);
        else if (lib(NW) != 2 && lib(NE) != 2)
            addBoth(4);
        return;
    }
    if (westOwn && eastOpp) {
        // Two shapes, each the other's colour image: the second is the
        // first in the mirrored frame with the sides exchanged.
        ownStoneAboveOpponent();
        core_.SwapSides(frame_);
        {
            // The inner block ends the mirror before the sides are exchanged back, so the two
            // changes are undone in reverse order.
            const Mirror mirrored(*this);
            ownStoneAboveOpponent();
        }
        core_.SwapSides(frame_);
        return;
    }
    if (westOpp || eastOpp) return;
    if (westOwn || eastOwn) {
        const Mirror oriented(*this, eastOwn);
        if (fits({{NW, Opp}, {NE, Opp}})) {
            addOpp(7);
            addOwn(2);
            // A class of 1 takes back part of the 7, leaving the opponent 4 and the own side 2;
            // otherwise the further shapes add to the full amounts.
            if (CoreClassifyWestGroup() == 1)
                addOpp(-3);
            else
                cappedSideShapes();
        } else {
            ownSideOpenAboveShapes();
        }
        return;
    }
    if (fits({{SW, Empty}, {SE, Empty}, {NW, Empty}, {NE, Empty}})) {
        openSecondLine();
        return;
    }
    const bool matched = firstSide([&] {
        if (!fits({{SW, Own}, {NW, Opp}, {NE, Own}})) return false;
        if (is(SE, Opp)) {
            addBoth(10);
        } else if (is(SE, Empty)) {
            addOpp(8);
            addOwn(4);
        } else if (is(SE, Own)) {
            addOpp(6);
            addOwn(3);
        }
        return true;
    });
    if (!matched) diagonalStoneShapes();
}

void CandidateRules::ownStoneAboveOpponent() {
    // A safe own stone on (1,3) above the opponent's stone beside P.
    if (!fits({{NE, Own}, {SW, Empty}, {SE, Empty}, {E2, Empty}, {S1E2, Empty}, {N1E2, NotOwn}}) || !safe(NE)) return;
    // The deductions below apply on top of this. If an own stone on (2,2) would get two liberties,
    // (1,3) has two and the opponent can play (1,4) with two, the own side ends with 5 - 2 = 3 and
    // the opponent with 3.
    if (tryOwn(E2) >= 2) {
        addOwn(5);
        addOpp(3);
    }
    if (lib(NE) > 2) return;
    if (is(N2E1, Empty) && tryOpp(N2E1) >= 2)
        addOwn(-2);
    else if (fits({{N2E1, Opp}, {N1E2, Empty}}) && tryOpp(N1E2) >= 2)
        addOwn(-2);
}

void CandidateRules::openSecondLine() {
    // All eight neighbours empty: extensions from an own stone on (0,4),
    // stones farther out when (0,4) is empty.
    if (is(N2, Empty)) {
        openFarShapes();
        return;
    }
    if (!is(N2, Own)) return;
    const bool extended = firstSide([&] {
        if (!fits({{N2E2, Opp}, {N1W2, Opp}, {E2, Empty}, {N1E2, Empty}, {N2W1, Empty}, {N2E1, Empty}, {W2, NotOpp}}))
            return false;
        addOwn(6);
        return true;
    });
    if (extended) return;
    // The pattern is its own mirror image, so one test without firstSide is enough.
    if (fits({{S1W2, Empty},
              {S1E2, Empty},
              {N1W2, Empty},
              {N1E2, Empty},
              {N2W1, Empty},
              {N2E1, Empty},
              {S1W3, Empty},
              {S1E3, Empty},
              {W2, Empty},
              {E2, Empty},
              {W3, Empty},
              {E3, Empty},
              {N1W3, Opp},
              {N1E3, Opp},
              {W4, NotOwn},
              {E4, NotOwn}}))
        addBoth(3);
    else
        openExtensionShapes();
}

// Weighs an upper value c around (1,3) against a lower value e around (1,1), with -1 meaning no
// prospect on that part.
void CandidateRules::cutEvaluation() {
    // (0,1), (0,3) and (1,2) own, the opponent on (-1,2): the cut at P.
    const int adjustment = (!is(E2, Own) && !is(S1E2, Own) && !is(SE, Own)) ? 1 : 0;
    int c = -1;
    const int t = is(NE, Own) ? 0 : tryOpp(NE);
    if (!is(NE, Own) && t >= 2) {
        if (lN <= 3) {
            c = 7 + adjustment;
        } else if (lib(E) <= 3) {
            if (!is(E2, Own) || is(N1E2, Opp))
                c = 7;
            else
                c = (is(N2E1, Opp) && !is(N2E2, Opp) && !is(N1E3, Opp)) ? 6 : 5;
        } else if (is(N2E1, Opp)) {
            // A count of 2 gives 4, and counts of 4 or more stop at 6.
            c = std::min(t + 2, 6);
        } else if (is(N1E2, Opp)) {
            c = std::min(t, 4) + (t == 2 ? adjustment : 0);
        } else if (is(N2E2, Opp)) {
            // With one liberty and the deduction this gives 0, which still counts as a value,
            // unlike -1.
            c = std::min(lib(N2E2) - ((is(N2, Own) || is(E2, Own)) ? 1 : 0), 4);
        } else {
            c = (line(NE) == 2 ? 1 : 2) + adjustment;
        }
    }
    int e = -1;
    if (lS <= 2)
        e = 6;
    else if (is(SE, Opp))
        e = unsettled(SE) ? 6 : 10;
    else if (!is(SE, Own) && is(S1E2, Opp) && lib(S1E2) >= 3)
        e = 6;
    const int hi = std::max(c, e);
    const int lo = std::min(c, e);
    if (hi < 0) {
        addBoth(-2);
        return;
    }
    // The better value counts half unless the other one exceeds that half: c 8 and e 6 give max(4,
    // 6) - 1 = 5, while c 7 and e -1 give max(3, -1) - 1 = 2.
    addOpp(std::max(hi / 2, lo) - 1);
    addOwn(-2);
}

int CandidateRules::haneUpperEstimate() {
    // The own prospects above and right of P after the opponent's hane on
    // (-1,2): -2 or -1 for none, 1 to 8 for a value before its additions
    // (up to 11 after); 0 when an immediate amount was given (the
    // evaluation then ends).
    if (lN == 1) {
        addBoth(10);
        return 0;
    }
    if (tryOwn(E) < 2) {
        addBoth(-2);
        return 0;
    }
    // The start value stands when (1,3) is neither own nor empty.
    int u = -1;
    if (is(NE, Own)) {
        u = dead(NE) ? -2 : lib(NE) >= 3 ? 8 : 4;
    } else if (is(NE, Empty)) {
        const int t = tryOpp(NE);
        if (t < 2)
            u = 6;
        else if (is(E2, OwnOrOff))
            u = 5;
        else if (is(N2E1, Own) || is(N2E2, Own))
            u = 4;
        else if (is(N1E3, Opp) || is(S1E3, Opp) || is(N3E1, Opp))
            u = 1;
        else
            u = std::min(t, 4);
    }
    // The 8 of a strong own stone on (1,3) is final. A 6 becomes 9 if (2,2) is not own and no own
    // stone is on (0,4), (-1,4), (-1,3) or (1,3).
    if (u > 0 && u != 8) {
        if (!is(E2, Own)) u += 2;
        if (!is(N2, Own) && !is(N2W1, Own) && !is(NW, Own) && !is(NE, Own)) u += 1;
    }
    return u;
}

// Combines the upper estimate u1 with a value u2 for the lower side; negative means nothing to
// gain there. The hane stone is on (-1,2), and its liberties are tested first because one or two
// settle the matter.
void CandidateRules::haneEvaluation() {
    const int west = lib(W);
    if (west < 2) {
        addOpp(-10);
        return;
    }
    if (west == 2) {
        addOwn(4);
        return;
    }
    const int u1 = haneUpperEstimate();
    // Zero means the estimate has already added its amounts, so going on would count P twice.
    if (u1 == 0) return;
    int u2 = -1;
    if (is(SE, Own)) {
        u2 = -1;
    } else if (lS != 2) {
        if (tryWithStone(SE, E, 2) >= 2 && (lS == 3 || mapAZero(S1E2))) u2 = 7;
    } else {
        if (u1 <= 0 && is(E2, Opp)) {
            addBoth(10);
            return;
        }
        u2 = n(S);
        // An own stone on (2,2) adds 1, one on (2,1) alone leaves the value as it is, and neither
        // doubles it: 5 becomes 10 and ends with 10 for both.
        if (is(E2, Own))
            u2 += 1;
        else if (!is(S1E2, Own))
            u2 *= 2;
        if (u2 >= 9) {
            addBoth(10);
            return;
        }
    }
    int hi = std::max(u1, u2);
    const int lo = std::min(u1, u2);
    if (hi >= 9) {
        addBoth(hi);
    } else if (hi < 0) {
        addBoth(-2);
    } else if (lo >= 0) {
        if (is(E2, Opp) && lib(E2) > 2) {
            addBoth(hi);
        } else {
            if (is(E2, Opp) && lib(E2) == 1) hi += 2;
            // With two usable values the lesser adds at most 3 and the sum stops at 10: 6 and 7
            // give 7 + 3 = 10.
            addBoth(std::min(10, hi + std::min(lo, 3)));
        }
    } else if (hi >= 7 || u2 < 0) {
        addBoth(hi + 1);
    } else {
        // Only a negative u1 with a u2 of 0 to 6 gets here, and what exceeds 3 is halved: u2 6 and
        // u1 -1 make 5, which gives 3 + 1 = 4.
        const int v = hi + lo;
        addBoth(v <= 3 ? v : 3 + (v - 3) / 2);
    }
}

}  // namespace nuvrad
