// The second-line rule set: in every orientation with the edge two points
// below P, the families by the first-line point below (own stone or empty).
// The cells (x, l) of the edge frame, l counted from the edge, are the
// frame's (x, 2 - l): (0,1) is S, (0,3) is N, (-1,2) W, (1,2) E.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Tries P in four orientations and scores it in each one where the board ends two points below, so
// a point near a corner can collect amounts from two edges. For each such edge the liberties of
// the neighbours are stored first, because the families read them as shared fields. An own stone
// below leads to the rules here and an empty point to emptyBelow, while an opponent stone there
// adds nothing. The own-stone family looks for an eye and for squeezes along the edge, then splits
// on the point above. It shares haneEvaluation and cutEvaluation with the empty-point family, and
// they need lS set.
void CandidateRules::CoreEvalSecondLine() {
    for (int t = 0; t < 4; ++t) {
        if (is(S2, Off)) secondLineTree();
        rotate();
    }
}

void CandidateRules::secondLineTree() {
    // A dead stone beside or above P ends this orientation before any count is stored, so the
    // families may take these three neighbours as not dead.
    if (dead(N) || dead(W) || dead(E)) return;
    lN = lib(N);
    lW = lib(W);
    lE = lib(E);
    if (is(S, Own))
        ownStoneBelow();
    else if (is(S, Empty))
        emptyBelow();
}

void CandidateRules::ownStoneBelow() {
    if (dead(S)) return;
    lS = lib(S);
    // An own eye: nothing in atari around it and no room for the opponent.
    if (lS != 1 && lN != 1 && lW != 1 && lE != 1) {
        const TrialResult t = trialHere(2);
        // An illegal move, or one left with a single liberty without making a ko, marks the eye,
        // and P is then marked down for both sides.
        if (!t.legal() || (t.liberties == 1 && t.outcome != TrialOutcome::MakesKo)) {
            addBoth(-4);
            return;
        }
    }
    // NoMatch lets the mirrored frame and then the next shape be tried, Stop ends the scoring, and
    // Next means the shape was recognised but the rules for the point above still apply. Next also
    // skips edgeHane.
    enum class Flow { NoMatch, Stop, Next };
    // This runs in the plain and the mirrored frame. lS and lN lie on the mirror axis and hold in
    // both, whereas the east side is read through lib(E) because lE belongs to the unturned frame.
    const auto squeezed = [&] {
        // The opponent's stone on (1,1) squeezes the edge stone.
        if (!fits({{W, Opp}, {E, NotOpp}, {SE, Opp}})) return Flow::NoMatch;
        if (dead(SE)) {
            if (lS <= 2 || (is(E, Own) && lib(E) <= 2)) addOpp(4);
            return Flow::Next;
        }
        if (is(E, NotOwn) && is(N, Opp)) {
            if (lS == 2 || lN == 1) addBoth(10);
            return Flow::Stop;
        }
        if (lS >= 2 && lib(SE) < 2) return Flow::Next;
        addBoth(10);
        return Flow::Stop;
    };
    const auto edgeHane = [&] {
        if (!fits({{W, Opp}, {E, Empty}, {SE, Empty}, {N, NotOwn}, {NW, NotOwn}, {S1E2, Opp}}) || dead(S1E2))
            return Flow::NoMatch;
        const int l = lib(S1E2);
        // The edge stone on (2,1) needs three liberties, or two against an own stone below that is
        // in atari.
        if (l >= 3 || (l == 2 && lS < 2)) {
            addBoth(6);
            return Flow::Stop;
        }
        return Flow::Next;
    };
    Flow flow = squeezed();
    // The mirror lives only in this block, so edgeHane starts again from the plain frame.
    if (flow == Flow::NoMatch) {
        const Mirror mirrored(*this);
        flow = squeezed();
    }
    if (flow == Flow::Stop) return;
    if (flow == Flow::NoMatch) {
        flow = edgeHane();
        if (flow == Flow::NoMatch) {
            const Mirror mirrored(*this);
            flow = edgeHane();
        }
        if (flow == Flow::Stop) return;
    }
    if (is(N, Own))
        ownBelowOwnAbove();
    else
        ownBelowOpenAbove();
}

void CandidateRules::halfTurnedAtari() {
    // The atari patterns of the own stone above P: the frame turned so
    // that (0,3) takes the place of the first-line point.
    turn(2);
    CoreAtariPatterns();
    // The second half turn restores the frame; without it the callers' later tests would read the
    // board upside down.
    turn(2);
}

void CandidateRules::ownBelowOwnAbove() {
    if (lN == 1) {
        halfTurnedAtari();
        // This comes on top of the atari patterns and is symmetric, so it needs no mirror.
        if (n(N) == 1 && fits({{W, Own}, {E, Own}, {NW, Opp}, {NE, Opp}, {N2, Opp}})) {
            int first = 0;
            const auto ownAlive = [&](Cell q) { return is(q, Own) && !dead(q); };
            const auto weakStone = [&](Cell q) { return dead(q) || unsettled(q); };
            const auto shortSide = [&](Cell q, Cell above) {
                return lib(q) == 2 && is(above, Empty) && tryOwn(above) < 2;
            };
            // The tests run from the highest amount to the lowest and the first hit counts. The
            // opponent gets one more than the own side, so even without a hit he gets 1.
            if (ownAlive(N2W1) || ownAlive(N2E1))
                first = 5;
            else if (weakStone(NW) || weakStone(NE) || weakStone(N2))
                first = 3;
            else if (shortSide(NW, N2W1) || shortSide(NE, N2E1))
                first = 1;
            addOwn(first);
            addOpp(first + 1);
            const int least = std::min({lib(W), lib(E), lib(S)});
            // With a first amount of 3 and a weakest neighbour at two liberties, the own side
            // totals 3 + 3 = 6 and the opponent 4 + 3 = 7.
            addBoth(least < 2 ? 4 : least == 2 ? 3 : 0);
        }
        return;
    }
    const bool westOpp = is(W, Opp);
    const bool eastOpp = is(E, Opp);
    if (westOpp && eastOpp) {
        addBoth(10);
        return;
    }
    if (westOpp != eastOpp && (is(W, Own) || is(E, Own))) {
        bothSides([&] {
            if (!fits({{W, Opp}, {E, Own}})) return;
            // A living opponent on (1,3) makes the cut worth 10, unless his stone on (-1,2) is in
            // atari while both (1,2) and (0,1) have two or more liberties. A dead one adds
            // nothing.
            if (is(NE, Opp) && !dead(NE)) {
                if (lib(W) >= 2 || lib(E) < 2 || lS < 2) addBoth(10);
            } else if (!is(NE, Opp)) {
                if (lib(W) < 2)
                    addBoth(-2);
                else if (lib(E) < 2)
                    addBoth(10);
                else
                    cutEvaluation();
            }
        });
        return;
    }
    if (westOpp != eastOpp) {
        bothSides([&] {
            if (!fits({{W, Opp}, {E, Empty}})) return;
            if (!is(NE, Opp) && !is(SE, Opp))
                haneEvaluation();
            else if (is(NE, Opp) && !dead(NE) && lib(W) >= 2)
                addBoth(14);
        });
        return;
    }
    int k = 0;
    bool touching = false;
    // Opponent stones beside P are ruled out by now, and N in atari was handled at the top. The
    // count goes by point, so a group touching P on two sides counts twice: two points with a live
    // atari give the own side 4 and the opponent 8.
    for (const Cell q : {S, W, E}) {
        if (is(q, Own) && lib(q) == 1) {
            ++k;
            touching = touching || touchesLiveAtari(q);
        }
    }
    if (k > 0) {
        addOwn(2 * k);
        addOpp(2 * k + (touching ? 4 : 0));
        return;
    }
    if (is(W, Own) || is(E, Own)) {
        addBoth(-4);
        return;
    }
    firstSide([&] {
        if (!fits({{W, Empty}, {E, Empty}, {SE, Empty}, {SW, Opp}}) || dead(SW) || lib(SW) < 2) return false;
        addOpp(10);
        return true;
    });
}

void CandidateRules::ownBelowOpenAbove() {
    // The own stone below, nothing own above.
    if (is(N, Opp)) {
        if (fits({{W, Empty}, {E, Empty}, {NW, Own}, {NE, Own}})) {
            addBoth(10);
            return;
        }
        firstSide([&] {
            if (!fits({{W, Opp}, {E, Empty}, {NW, Own}})) return false;
            if (tryHere(1) >= 2) {
                addBoth(10);
                if (unsettled(W)) addOpp(2);
            }
            // The shape counts as found even if the move at P gets fewer than two liberties, so
            // the other side is not tried.
            return true;
        });
        return;
    }
    if (is(W, Own) || is(E, Own)) {
        const bool matched = firstSide([&] {
            if (!fits({{W, Own}, {E, NotOwn}, {SW, Opp}, {SE, Empty}})) return false;
            const int sideOpp = unsettled(S) ? 10 : 6;
            // An own side group in atari comes first, since the later amounts assume it has at
            // least two liberties. Next comes an opponent stone on (-1,1) that is not safe, which
            // haneValueWest rates by its support.
            if (lib(W) < 2) {
                addBoth(is(E, Opp) ? 10 : 6);
            } else if (!safe(SW)) {
                addBoth(haneValueWest());
            } else if (is(E, Opp)) {
                if (is(NW, Own) || is(NE, Opp)) {
                    addOwn(8);
                    addOpp(sideOpp);
                } else {
                    addBoth(10);
                }
            } else if (!is(NW, Own)) {
                addOwn(8);
                addOpp(sideOpp);
            } else {
                addOwn(6);
                addOpp(is(E2, Off) ? 3 : sideOpp);
            }
            return true;
        });
        if (!matched) addBoth(-2);
        return;
    }
    if (is(W, Opp) || is(E, Opp)) {
        firstSide([&] {
            if (!fits({{W, Opp}, {E, NotOwn}, {NW, Own}}) || dead(W) || dead(NW) || lib(NW) < 2) return false;
            if (is(E, Opp) || is(NE, NotOwn) || is(N2, Own)) {
                addBoth(10);
                return true;
            }
            // A side stone in atari ends the search with nothing added.
            if (lib(W) <= 1) return true;
            // The opponent's move at P: what the point above is worth then.
            const TempStone stone(*this, p_, false, lib(W));
            int v = 0;
            {
                // The exchanged view covers only the classification. The block closes before
                // addBoth, so the amount is added in the normal view, and the trial stone goes
                // when the lambda returns.
                const ViewKeeper keep(core_.position());
                core_.position().ViewFlip ^= 1;
                v = CorePointShapeClass(point(N));
            }
            addBoth(v);
            return true;
        });
        return;
    }
    const bool matched = firstSide([&] {
        if (!fits({{SW, Empty},
                   {SE, Empty},
                   {W2, Empty},
                   {E2, Empty},
                   {S1W2, Empty},
                   {S1E2, Empty},
                   {NW, Own},
                   {NE, Opp}}))
            return false;
        addOpp(10);
        addOwn(2);
        return true;
    });
    if (matched) return;
    // The own stone on (-3,2) is the key here, and at least one upper diagonal must be the
    // opponent's while neither is own.
    firstSide([&] {
        if (!fits({{SW, Empty},
                   {SE, Empty},
                   {W2, Empty},
                   {E2, Empty},
                   {S1W2, Empty},
                   {NW, NotOwn},
                   {NE, NotOwn},
                   {W3, Own}}) ||
            (!is(NW, Opp) && !is(NE, Opp)))
            return false;
        addOpp(8);
        return true;
    });
}

// Returns the amount the caller adds for both sides: -3, 0, 3 or 6.
int CandidateRules::haneValueWest() {
    // The opponent's hane on (-1,1) beside the own edge stone.
    if (is(S1W2, OppOrOff)) return lib(SW) <= 1 ? -3 : 0;
    // If (-2,2) were off the board, (-2,1) would be too and the first test would have returned, so
    // past this line (-2,2) is an opponent stone.
    if (!is(W2, OppOrOff) || !is(S1W3, OppOrOff)) return 0;
    if (is(S1W3, Off)) return 3;
    if (lib(S1W3) < 2 || lib(W2) < 2) return 0;
    if (lib(W2) == 2) return 3;
    // The full 6 needs (-2,2) and (-3,1) both firm, the former with three or more liberties, and
    // an own group on (-1,2) with exactly two.
    return lib(W) == 2 ? 6 : 3;
}

// True means the stone on (-1,3) has enough support that diagonalPairs does not treat its two
// liberties as weakness. An opponent stone on (-2,3) is required in every case.
bool CandidateRules::westShapeTest() const {
    // The cells west of an opponent stone on (-1,3).
    if (!is(N1W2, Opp)) return false;
    if (is(W3, Own)) return lib(W3) < 2 || (is(S1W2, Opp) && lib(S1W2) > 2);
    if (is(W3, Off)) return false;
    if (!is(S1W2, Own)) return true;
    // Here (-2,1) is own, so only an opponent stone on (-3,2) with three or more liberties is
    // support enough.
    return is(W3, Opp) && lib(W3) > 2;
}

}  // namespace nuvrad
