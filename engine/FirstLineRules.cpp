// The first-line rule set: the entry finds the orientation with the edge
// below P and runs the tree for the point next to a corner (written with
// the corner on the left) or the trees away from the corner.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Turns the frame until the edge lies below P, hands the point to the rule tree that fits it, and
// then turns the frame on to where it began. The rules can therefore take S as off the board and,
// next to a corner, the corner as lying on the left. nearCorner splits by what stands on N and
// sets lN before the helpers for an own stone read it. An opponent stone on N adds nothing.
// Helpers return at the first shape that matches, so the order of the shapes is part of the rules.
void CandidateRules::CoreEvalFirstLine() {
    int turns = 0;
    while (!is(S, Off)) {
        rotate();
        // Four quarter turns make a full circle, so for a point without an edge beside it the
        // frame is back at its start and no rule runs.
        if (++turns == 4) return;
    }
    if (is(W2, Off) || is(E2, Off)) {
        // Ends with this block, before the closing turn, which must start from the unmirrored
        // frame.
        const Mirror cornerLeft(*this, is(E2, Off));
        nearCorner();
    } else if (is(N, Own)) {
        ownAbove();
    } else if (is(N, Empty)) {
        emptyAbove();
    }
    // Completes the circle: after 1 turn 3 are left, and after none a full 4.
    turn(4 - turns);
}

void CandidateRules::nearCorner() {
    if (is(N, Own)) {
        if (dead(N)) return;
        lN = lib(N);
        nearCornerOwnAbove();
    } else if (is(N, Empty)) {
        nearCornerEmptyAbove();
    }
}

void CandidateRules::nearCornerOwnAbove() {
    if (is(W, Opp) || is(E, Opp)) {
        // The corner fixes the orientation, so no mirror image is tried. An opponent stone on W,
        // toward the corner, adds nothing.
        if (!fits({{W, Empty}, {E, Opp}, {NW, Empty}})) return;
        if (dead(E)) {
            if (regionRating(N) < 30) addBoth(4);
            return;
        }
        addBoth(2);
        if (lib(E) <= 2) {
            addOwn(2);
            // With n(E) 3 and no opponent on NE the own side stands at 2 + 2 + 3 = 7 here, against
            // 2 for the opponent.
            addOwn(is(NE, Opp) ? 4 : std::min(n(E), 4));
        }
        if (lN <= 2) {
            addOpp(touchesLiveAtari(N) ? -4 : 4);
        } else if (lN == 3) {
            const AdjacentCount twos = weakExact(N, 2);
            if (twos.total > 0 && twos.open == 0) {
                addOwn(2);
                addOpp(4);
            }
        } else if (lN == 4) {
            if (fits({{N2, Own},
                      {N2W1, Empty},
                      {N2E1, Opp},
                      {N3W1, Empty},
                      {N3, Empty},
                      {N3E1, Empty},
                      {N4, Empty},
                      {N4W1, Empty},
                      {N4E1, Own}}) &&
                lib(N2E1) > 2)
                addOpp(4);
        }
        return;
    }
    if (is(W, Own) || is(E, Own)) {
        // Both directions are written out, each with its own diagonal. Own stones on W and E
        // together fit neither and add nothing.
        const bool ownWest = fits({{W, Own}, {E, Empty}}) && !is(NW, Opp);
        const bool ownEast = fits({{E, Own}, {W, Empty}}) && !is(NE, Opp);
        if (ownWest || ownEast) addBoth(-12);
        return;
    }
    if (lN >= 3)
        nearCornerOpenSides();
    else
        nearCornerShortAbove();
}

void CandidateRules::nearCornerOpenSides() {
    // Both edge neighbours empty, the own group above with room.
    if (fits({{NW, Empty}, {NE, Opp}})) {
        if (!safe(NE)) return;
        if (is(N2, Own)) {
            addBoth(2);
            return;
        }
        // Holds when N2E1 is own. The block then returns whatever stands on N2W1, while any other
        // N2E1 goes on to the shapes below.
        if (!is(N2E1, NotOwn)) {
            if (is(N2W1, Own)) {
                addBoth(2);
                // Together with the 2 above, the opponent gets 9.
                if (is(N3, Opp) && lib(N3) > 2) addOpp(7);
            } else if (is(N2W1, Empty)) {
                if (is(N3, Own)) {
                    addOwn(2);
                    addOpp(6);
                } else if (is(N3, Opp)) {
                    addBoth(3);
                    if (lib(N3) > 2) addOpp(7);
                } else if (is(N3, Empty)) {
                    addOwn(3);
                    addOpp(12);
                }
            }
            return;
        }
    }
    if (fits({{NW, Empty}, {N2, Empty}, {N2W1, Empty}, {N3W1, Empty}, {N2E1, Opp}, {N3, Own}})) {
        // The Empty test comes first so that lib is asked only about a stone on NE.
        if (!is(NE, Empty) && lib(NE) > 2) addBoth(-10);
        return;
    }
    if (fits({{NW, Empty}, {N2, Opp}, {N2W1, Own}})) {
        if (!dead(N2) && lib(N2) >= 2) addBoth(-10);
        return;
    }
    if (fits({{NW, Empty}, {NE, Empty}, {E2, Opp}})) {
        if (safe(E2)) addOpp(2);
        return;
    }
    if (fits({{NE, Empty}, {E2, Own}, {N2E1, Own}, {N1E2, Own}})) {
        if (lib(E2) > 2)
            addBoth(-4);
        else if (weakList(E2, 1).total == 0)
            addOpp(6);
        return;
    }
    addBoth(-4);
}

void CandidateRules::nearCornerShortAbove() {
    // Both edge neighbours empty, the own group above with one or two liberties.
    if (fits({{NW, Opp}, {NE, Empty}})) {
        if (safe(N)) {
            if (touchesLiveAtari(N) || dead(NW)) return;
            addOwn(2);
            addOpp(4);
            // With n(N) of 2 or more the totals are 5 for the own side and 7 for the opponent,
            // otherwise 2 and 4.
            if (n(N) >= 2) addBoth(3);
            return;
        }
        if (fits({{N2, Opp}, {N2W1, NotOwn}, {N2E1, Own}})) {
            if (lib(N2) < 2) return;
            if (lib(N2E1) > 2 || tryOppIgnoringKo(NE) < 2) addOwn(10);
            return;
        }
        addOwn(4);
        addOpp(6);
        return;
    }
    if (fits({{NW, Empty}, {NE, Opp}, {N2, Opp}, {N2W1, Empty}, {N2E1, Own}, {N3W1, Empty}, {N3, Opp}})) {
        addOwn(12);
        // N2's liberties decide only the opponent's share: 6 for three, 12 for more, nothing for
        // fewer. The own 12 stands in each case.
        const int l = lib(N2);
        if (l == 3)
            addOpp(6);
        else if (l > 3)
            addOpp(12);
        return;
    }
    if (fits({{NW, Empty}, {NE, Opp}, {N2, Opp}, {N2W1, Empty}, {N2E1, Own}, {N3, NotOpp}})) {
        addBoth(12);
        return;
    }
    if (fits({{NW, Empty}, {NE, Opp}, {N2, Opp}, {N2W1, Own}})) {
        const int l = lib(N2W1);
        // With two liberties on N2W1 the result turns on N2: two or more liberties there give -16
        // and -10, a single one gives 6 and 10. Three or more on N2W1 add nothing.
        if (l == 1 || (l == 2 && lib(N2) >= 2)) {
            addOwn(-16);
            addOpp(-10);
        } else if (l == 2) {
            addOwn(6);
            addOpp(10);
        }
    }
}

void CandidateRules::nearCornerEmptyAbove() {
    if (is(W, Own) || is(E, Own)) {
        if (fits({{W, Empty}, {E, Own}, {NW, Empty}, {NE, Opp}})) {
            if (dead(E)) {
                addOpp(-4);
                return;
            }
            // touchesLiveAtari works in opposite directions: with one liberty it raises the
            // opponent's amount from 6 to 12, with two it lowers it from 12 to -4. With three or
            // more and no match on N2 the point goes on to the shapes below.
            const int l = lib(E);
            if (l == 1) {
                addOpp(touchesLiveAtari(E) ? 12 : 6);
                return;
            }
            if (l == 2) {
                addOpp(touchesLiveAtari(E) ? -4 : 12);
                return;
            }
            if (is(N2, Opp) && is(N2E1, NotOwn)) {
                addOwn(2);
                addOpp(4);
                return;
            }
        }
        if (fits({{E, Own}, {NW, Opp}, {NE, Opp}, {N2E1, Opp}})) {
            addBoth(2);
        } else if (fits({{W, Empty}, {E, Own}, {NE, NotOpp}})) {
            addOwn(-8);
            // An opponent stone on NW spares the opponent's share this penalty.
            if (!is(NW, Opp)) addOpp(-8);
        } else {
            addOwn(-3);
        }
        return;
    }
    if (fits({{W, Empty}, {E, Empty}, {NW, Empty}, {NE, Empty}, {N2, Own}})) {
        // The shape returns even when neither cell is the opponent's, which keeps such a point
        // from the closing -3.
        if (is(N2W1, Opp) || is(N2E1, Opp)) {
            addOwn(-8);
            addOpp(-10);
        }
        return;
    }
    if (fits({{W, Empty}, {E, Empty}, {NE, Empty}, {NW, Own}, {N2, Own}, {N2W1, Opp}, {N2E1, Own}})) {
        if (inRegion(N2) || status(NW) < FlagsRejudge)
            addOwn(8);
        else
            addOwn(-3);
        return;
    }
    // The two shapes of an own stone on (1,-1) with the opponent beyond it.
    static constexpr ShapeAmount rows[] = {
        {{{W, Empty}, {E, Empty}, {NW, Empty}, {NE, Own}, {N1E2, Opp}}, -3, -6},
        {{{W, Empty}, {E, Empty}, {NW, Empty}, {NE, Own}, {N2, Empty}, {N2W1, Empty}, {N2E1, Opp}}, -3, -6},
    };
    // The first fitting row returns, so a point that fits both is charged only once.
    for (const ShapeAmount& row : rows) {
        if (fitsRow(row.shape)) {
            addOwn(row.own);
            addOpp(row.opp);
            return;
        }
    }
    addOwn(-3);
}

}  // namespace nuvrad
