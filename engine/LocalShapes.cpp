// The evaluator's local step, run in every orientation for one side: shapes
// around an own stone above P (the squeeze values), the diagonal shapes
// with an empty point above P, and the outward shapes of blocks A and B.
// Each candidate value raises the local maximum m.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// The state of N picks the family. With an own stone or the edge above P, lN takes its liberties
// and the squeeze values follow; with N empty come the diagonal shapes and then block A or B. An
// opponent stone on N gives nothing. lN is shared state that the squeeze and cut methods read, so
// it has to be set before they are called.
void CandidateRules::localStep() {
    if (is(N, OwnOrOff)) {
        // An own stone on S with a single liberty does not stop the step, so the looser rows below
        // can still meet one there.
        if ((is(S, OwnOrOff) && lib(S) >= 2) || dead(N)) return;
        lN = lib(N);
        // The own stone stands on W, yet the West value reads the cells to the east (N2E1, N1E2,
        // N2E2, E2), which is why E and NE must be empty. A safe opponent on NW ends the step
        // without a value instead of falling through to the looser rows.
        if (fits({{W, Own}, {E, Empty}, {S, NotOwn}, {NW, Opp}, {NE, Empty}})) {
            if (!safe(NW)) CoreSqueezeValueWest();
            return;
        }
        if (fits({{E, Own}, {W, Empty}, {S, NotOwn}, {NE, Opp}, {NW, Empty}})) {
            if (!safe(NE)) CoreSqueezeValueEast();
            return;
        }
        // The opponent beside P with an own stone two points below: nothing.
        const bool quiet = firstSide([&] {
            return fits({{W, Opp},
                         {E, Empty},
                         {S, Empty},
                         {SW, Empty},
                         {NE, Empty},
                         {SE, Empty},
                         {E2, NotOwn},
                         {S2, Own},
                         {N1E2, NotOwn},
                         {S2E1, Empty}});
        });
        if (quiet || firstSide([&] {
                return fits({{W, Opp},
                             {E, Empty},
                             {S, Empty},
                             {SW, Empty},
                             {NE, Empty},
                             {SE, Empty},
                             {E2, NotOwn},
                             {S2, Empty},
                             {N1E2, NotOwn},
                             {S2W1, Own}});
            }))
            return;
        // The row above with an opponent on NW has already returned, so this one takes the
        // remaining states of NW and needs no safety test.
        if (fits({{W, Own}, {E, Empty}, {S, NotOwn}, {NW, NotOpp}, {NE, Empty}})) {
            CoreSqueezeValueWest();
            return;
        }
        if (fits({{E, Own}, {W, Empty}, {S, NotOwn}, {NE, NotOpp}, {NW, Empty}})) {
            CoreSqueezeValueEast();
            return;
        }
        // These two rows do not exclude each other: with both sides open, the West and the East
        // value are tried in turn on the same m.
        if (fits({{E, Empty}, {SW, NotOwn}, {NE, Empty}, {SE, NotOwn}})) CoreSqueezeValueWest();
        if (fits({{W, Empty}, {SW, NotOwn}, {NW, Empty}, {SE, NotOwn}})) CoreSqueezeValueEast();
        return;
    }
    if (!is(N, Empty)) return;
    const bool westOwn = is(NW, OwnOrOff);
    const bool eastOwn = is(NE, OwnOrOff);
    if (westOwn && eastOwn) return;
    // The diagonal shapes do not end the step. The outward blocks still run after them and may
    // raise m further.
    if (westOwn != eastOwn) diagonalShapes();
    if (is(NW, OppOrOff) && is(NE, OppOrOff)) return;
    // Off the board counts as an opponent stone here, so a P on the second line facing the edge
    // goes to block A.
    if (is(N2, OppOrOff))
        blockA();
    else
        blockB();
}

// The value hangs on who holds N2E1. An opponent there must be alive with two liberties; an empty
// N2E1 counts when the opponent is on N2; otherwise an opponent on N2E2 leads to squeezeStep4.
// Some branches store 6 in m directly, the others go through candidate.
void CandidateRules::CoreSqueezeValueWest() {
    // The first two calls in localStep exclude a safe opponent on the diagonal and the next two
    // exclude an opponent there, so this test matters for the last two calls.
    if (lN == 2 && is(NW, Opp) && safe(NW) && is(W, Own)) return;
    bool step4 = false;
    if (is(N2E1, OppOrOff)) {
        if (dead(N2E1) || lib(N2E1) < 2) return;
        // The edge satisfies both OwnOrOff and OppOrOff. Own is tested first, so an N1E2 off the
        // board counts as own support; swapping the tests would change the values near the edge.
        if (is(N1E2, OwnOrOff)) {
            candidate(6);
        } else if (is(N2E2, OppOrOff)) {
            step4 = true;
        } else if (is(N1E2, OppOrOff)) {
            if (is(E2, OppOrOff)) return;
            if (is(N2E2, OwnOrOff)) {
                if (dead(N2E2)) return;
                if (safe(N2E2))
                    m = 6;
                else
                    candidate(5);
            } else {
                // N2E2 is empty here, as both stone cases were tested above. With three or more
                // liberties on N2E1, a t of 2 gives 3, 3 gives 5 and 4 gives 6; with two liberties
                // on N2E1, a t of 2 is already enough for 6.
                const int t = tryOwn(N2E2);
                if (t < 2) return;
                if (lib(N2E1) <= 2 || t > 3)
                    m = 6;
                else
                    candidate(t == 3 ? 5 : 3);
            }
        } else {
            candidate(is(E2, OppOrOff) ? 4 : 6);
        }
    } else if (is(N2E1, Empty) && is(N2, OppOrOff)) {
        if (dead(N2)) return;
        if (is(N1E2, OwnOrOff)) {
            if (!is(E2, OwnOrOff) && !is(N2E2, OwnOrOff)) candidate(2);
        } else if (is(N1E2, OppOrOff)) {
            const auto oneIf = [&](Cell c) { return is(c, OppOrOff) ? 1 : 0; };
            // Opponent stones further out weaken the 5: one on E2 and one on N2E2 leave 2, and all
            // three leave 0.
            candidate(5 - 2 * oneIf(E2) - 2 * oneIf(N3E1) - oneIf(N2E2));
        } else {
            candidate(5);
        }
    } else if (is(N2E2, OppOrOff)) {
        step4 = true;
    }
    if (step4) squeezeStep4();
}

void CandidateRules::squeezeStep4() {
    // N1E2 must be empty because its shape class is read below, once the temporary stones stand.
    if (lN == 2 || !is(N1E2, Empty) || (is(N2, OwnOrOff) && is(N2E1, Empty))) return;
    if (!is(E2, OppOrOff)) {
        candidate(4);
        return;
    }
    const int t = tryOwn(NE);
    if (t == 2) return;
    // lS is not a local: the new value stays after the return, and other rules such as flankRules
    // read lS too.
    lS = t - 1;
    // Both temporary stones must stand while the two shapes are read. The smaller class counts,
    // halved upward: classes 5 and 8 give (5 + 1) / 2 = 3.
    const TempStone opponent(*this, p_, false, tryHere(2));
    const TempStone own(*this, point(NE), true, lS);
    const int x1 = CorePointShapeClass(point(N1E2));
    const int x2 = CorePointShapeClass(point(E));
    candidate((std::min(x1, x2) + 1) / 2);
}

// N lies on the mirror axis, so the lN read in localStep holds for this side as well.
void CandidateRules::CoreSqueezeValueEast() {
    const Mirror mirrored(*this);
    CoreSqueezeValueWest();
}

void CandidateRules::diagonalShapes() {
    // (0,-1) empty and exactly one upper diagonal own; written for the own
    // stone on (-1,-1), the opponent's on (-1,-2).
    if (!is(N2, Empty)) return;
    // Flips the view when the own stone is on the right, so the rows below need only the left-hand
    // form. The flip lasts until the method returns.
    const Mirror oriented(*this, !is(NW, OwnOrOff));
    if (dead(NW) || (unsettled(NW) && lib(NW) == 1) || !is(N2W1, Opp)) return;
    // From here lN holds the liberties of the diagonal stone. diagonalCut gives that count to the
    // temporary stone on N, which touches it.
    lN = lib(NW);
    // An own stone on S, or on SE in the next row, decides what the cut is worth: alive, it leaves
    // no value for S and at most 2 for SE; dead, it is ignored and the cut is tried.
    if (fits({{W, Opp}, {E, NotOwn}, {S, Own}, {NE, Empty}, {SE, Empty}, {N2W1, Opp}})) {
        if (dead(S)) diagonalCut();
        return;
    }
    if (fits({{E, NotOwn}, {NE, Empty}, {SE, Own}, {N2W1, Opp}})) {
        if (dead(SE))
            diagonalCut();
        else if (!is(N2E1, Opp))
            candidate(2);
        return;
    }
    diagonalCut();
}

void CandidateRules::diagonalCut() {
    // The own stone on (-1,-1) and the opponent's on (-1,-2): the cut at (0,-1).
    if (!fits({{NW, Own}, {NE, Empty}, {N2, Empty}, {N2W1, Opp}})) return;
    if (dead(N2W1) || lib(N2W1) == 1) return;
    // Without a living opponent on N2E1 that has two liberties, the far side of the cut cannot
    // hold, and 6 is stored without reading the shape.
    if (!is(N2E1, Opp) || dead(N2E1) || lib(N2E1) == 1) {
        m = 6;
        return;
    }
    const TempStone stone(*this, point(N), true, lN);
    const int v = CorePointShapeClass(point(N2));
    // Classes above 3 count half: 4 stays at 3, 7 gives 5 and 9 gives 6.
    if (v > 0) candidate(v <= 3 ? v : 3 + (v - 3) / 2);
}

// Returns 0, 6 or 9. The caller's temporary stones are still on the shared position, so the answer
// includes them. An own stone on N or NW of q gives 9 at once; without own support, an opponent in
// the near cells gives 0.
int CandidateRules::probeStoneValue(Cell q) {
    // The point q's own value for the cut seen from the stone just put on
    // (-1,-1): a frame on q in the current orientation and view.
    const ViewKeeper keep(core_.position());
    CandidateRules at(core_);
    if (!at.openLike(*this, point(q))) return 0;
    const auto lineNine = [&] { return at.line(N2) == 1 ? 9 : 6; };
    if (at.is(N, OwnOrOff) || at.is(NW, OwnOrOff)) return 9;
    if (at.is(NE, OwnOrOff)) {
        if (at.safe(NE)) return 9;
        if (at.dead(NE) || at.n(N) > 1) return 0;
        return lineNine();
    }
    for (const Cell c : {N, NW, NE, N2E1, N1E2})
        if (at.is(c, OppOrOff)) return 0;
    return lineNine();
}

void CandidateRules::blockA() {
    // True comes back when P has own stones on both W and E; the right side is then not tried
    // either.
    if (blockALeft()) return;
    const Mirror mirrored(*this);
    blockALeft();
}

bool CandidateRules::blockALeft() {
    // (0,-2) opponent: the first of A1 to A3 that fits, on the left. True
    // when the local step ends here.
    if (fits({{W, NotOpp}, {NW, Empty}, {N2W2, Opp}, {N1W2, NotOpp}, {N2W1, Empty}})) {
        // d is the discount for weaker own support: 0 with a stone on W, N1W2 or W2, and 1 when it
        // rests on S1W2 or W3 alone.
        int d = 0;
        if (is(W, Own)) {
            if (is(E, Own)) return true;
            if (is(NE, OwnOrOff)) return false;
        } else if (!(is(N1W2, OwnOrOff) || is(W2, OwnOrOff))) {
            if (is(W2, OppOrOff) || is(S1W2, OppOrOff) || is(W3, OppOrOff)) return false;
            d = 1;
            if (!(is(S1W2, OwnOrOff) || is(W3, OwnOrOff))) return false;
        }
        const TempStone opponent(*this, p_, false, 4);
        // Tried after the opponent stone is on P, so its effect is included. A result of 3 gives
        // the own stone 2 liberties, 6 is capped at 4, and 0 falls back to 4.
        const int r0 = tryOwn(NW);
        const TempStone own(*this, point(NW), true, r0 == 0 ? 4 : std::min(r0 - 1, 4));
        const int x1 = CorePointShapeClass(point(N));
        const int x2 = CorePointShapeClass(point(N2W1));
        const int s = std::min(x1, x2) + 2;
        // With classes 5 and 3, s is 5 and its half 2; d = 1 leaves a value of 1.
        if (s > 0 && s / 2 - d > 0) candidate(s / 2 - d);
        return false;
    }
    if (fits({{W, NotOpp},
              {NW, Empty},
              {N2W2, Empty},
              {N1W2, Empty},
              {N2W1, Empty},
              {N3W1, Empty},
              {N3, Empty},
              {N3E1, NotOpp},
              {N4W1, NotOpp},
              {N2W3, Opp},
              {N3W2, Empty}})) {
        // The corner point (-3,-3) beyond the codes; off the board it
        // counts as a stone of colour 1.
        const int far = pointAtOffset(-3, -3);
        const std::uint8_t x = far != 0 ? core_.position().CoreBoard[far] : OffBoard;
        const int farColour = x == OffBoard ? 1 : (x != 0 ? chainColour(x) : 0);
        // Board colours are turned into the evaluated side's view, where 2 is the opponent: with
        // the sides swapped, a stone of colour 1 becomes 2.
        const bool farOpponent = farColour != 0 && (swapped() ? 3 - farColour : farColour) == 2;
        if (is(N3E1, NotOwn) && farOpponent && !is(N4W1, Own)) return false;
        int d = 0;
        if (!(is(W, OwnOrOff) || is(W2, OwnOrOff))) {
            if (is(W2, OppOrOff)) return false;
            d = 1;
            if (!is(N1W3, OwnOrOff)) {
                if (is(N1W3, OppOrOff) || is(S1W2, OwnOrOff) || is(W3, OppOrOff)) return false;
                if (!(is(S1W2, OppOrOff) || is(W3, OwnOrOff))) return false;
            }
        }
        // x1 and q are kept outside the block so that the temporary stones are gone before the
        // value is worked out.
        int x1 = 0;
        int q = 0;
        {
            const TempStone opponent(*this, p_, false, 4);
            const TempStone own(*this, point(NW), true, 4);
            x1 = CorePointShapeClass(point(N));
            q = probeStoneValue(N2W1);
        }
        const int s = std::min(x1, q);
        if (s > 0) {
            // Up to 3 the smaller value counts in full, above that at half pace: 6 gives 5 and 9
            // gives 6, each less d.
            const int v = (s <= 3 ? s : 3 + (s - 2) / 2) - d;
            if (v > 0) candidate(v);
        }
        return false;
    }
    if (fits({{W, Empty},
              {N, Empty},
              {E, Empty},
              {S, Empty},
              {SW, Empty},
              {NW, Empty},
              {NE, Empty},
              {W2, Empty},
              {N2W2, Empty},
              {N1W2, Empty},
              {N2W1, Empty},
              {N3W1, Empty},
              {S1W2, Own},
              {N2E1, NotOpp},
              {N3E1, NotOpp},
              {N1W3, Opp},
              {W3, NotOpp},
              {N3, NotOpp}}) &&
        fits({{N2W3, Empty}, {N3W2, Empty}}) && mapB(N1W3) < 4)
        candidate((is(N2E1, OwnOrOff) || is(N3, OwnOrOff)) ? 4 : 2);
    return false;
}

void CandidateRules::blockB() {
    // (0,-2) not an opponent stone.
    const Shape b0 = {{W, Empty},  {N, Empty},    {NW, Empty},   {W2, Empty},
                      {N2, Empty}, {N1W2, Empty}, {N2W1, Empty}, {N2W2, Opp}};
    if (fits(b0)) {
        // The shape is settled here even without a value, so an opponent stone with a map value of
        // 4 or more also stops the blocks below.
        if (mapB(N2W2) >= 4) return;
        // The room above (h) and left (g) of the opponent stone on (-2,-2).
        const auto measure = [&](Cell far, std::initializer_list<Cell> opponents, std::initializer_list<Cell> owns) {
            // The order gives the opponent precedence: a stone of theirs with more than two
            // liberties yields 1 even when an own strong stone is near as well.
            if (is(far, Off)) return 2;
            for (const Cell c : opponents)
                if (is(c, OppOrOff) && lib(c) > 2) return 1;
            for (const Cell c : owns)
                if (is(c, OwnOrOff) && lib(c) > 2) return 3;
            return 2;
        };
        const int h = measure(N3, {NE, N3W1, N3, N2E1}, {N3, N2E1});
        const int g = measure(W3, {SW, N1W3, W3, S1W2}, {W3, S1W2});
        const int hi = std::max(g, h);
        const int lo = std::min(g, h);
        // Pairs of (3,3) and (3,2) give 3, (1,1) and (2,1) give 1, and (2,2) and (3,1) give 2.
        candidate((hi == 3 && lo >= 2) ? 3 : (hi == 1 || (hi == 2 && lo == 1)) ? 1 : 2);
        return;
    }
    {
        // The mirrored form gets no value here; since the step runs in every orientation, that is
        // left to the run which sees it unmirrored.
        const Mirror mirrored(*this);
        if (fits(b0)) return;
    }
    blockBLeft();
    const Mirror mirrored(*this);
    blockBLeft();
}

void CandidateRules::blockBLeft() {
    // Opponent stones are taken from near to far: N2W2, then N3W1, then N3W2. The nearest one
    // found decides, and a failed shape for it does not pass on to a farther stone.
    if (is(N2W2, Opp)) {
        if (fits({{W, Empty}, {N, Empty}, {NW, Empty}, {W2, NotOpp}, {N2, Own}, {N1W2, Empty}, {N2W1, Empty}}) &&
            mapB(N2W2) < 4) {
            candidate(4);
        } else if (fits({{W, Empty}, {N, Empty}, {NW, Empty}, {N1W2, Empty}, {W2, NotOpp}, {N2W1, Own}}) &&
                   mapB(N2W2) < 4 && !(is(SW, OwnOrOff) && is(NE, OwnOrOff))) {
            candidate(4);
        }
        return;
    }
    if (is(N2W2, OppOrOff)) return;
    if (is(N3W1, OppOrOff)) {
        if (fits({{W, Empty},
                  {N, Empty},
                  {E, Empty},
                  {S, Empty},
                  {NW, Empty},
                  {NE, Empty},
                  {N2, Empty},
                  {N2W2, NotOpp},
                  {N1W2, Own},
                  {N2W1, Empty},
                  {N2E1, Empty},
                  {N3, Empty},
                  {N3W1, Opp},
                  {N3E1, NotOwn}}) &&
            mapB(N3W1) < 4) {
            candidate(4);
        } else if (fits({{W, Empty},
                         {N, Empty},
                         {E, Empty},
                         {S, Empty},
                         {NW, Empty},
                         {NE, Empty},
                         {N2, Empty},
                         {N2W2, Empty},
                         {N1W2, Empty},
                         {N2W1, Empty},
                         {W2, NotOpp},
                         {N2E1, Own},
                         {N3W1, Opp},
                         {N3, NotOpp}}) &&
                   mapB(N3W1) < 4) {
            candidate(4);
        }
        return;
    }
    if (is(N3W2, Opp)) blockB3();
}

void CandidateRules::blockB3() {
    // An opponent stone on (-2,-3), nothing of the opponent nearer.
    if (mapB(N3W2) >= 4) return;
    if (fits({{W, NotOpp},
              {N, Empty},
              {E, Empty},
              {NW, Empty},
              {NE, Empty},
              {N2, Empty},
              {N2W2, Empty},
              {N2W1, Empty},
              {N2E1, Empty},
              {N3W1, Empty},
              {N3E1, Empty},
              {N2E2, NotOpp},
              {N3, Opp},
              {N4E1, NotOpp}}) &&
        !is(W3, Off)) {
        if (is(N1W2, OppOrOff)) return;
        // As in block A, d costs 1 when N1W2 is not own, and then W, W2 or N1W3 has to supply the
        // support.
        int d = 0;
        if (!is(N1W2, OwnOrOff)) {
            if (is(W2, OppOrOff) || is(N1W3, OppOrOff)) return;
            d = 1;
            if (!(is(W, OwnOrOff) || is(W2, OwnOrOff) || is(N1W3, OwnOrOff))) return;
        }
        int v = 0;
        {
            const TempStone opponent(*this, p_, false, 4);
            const TempStone own(*this, point(N2W1), true, 4);
            v = CorePointShapeClass(point(N3W1));
        }
        if (v > 0) {
            // A class of 9 gives 4, or 3 when N3W1 is on the second line; d = 1 then leaves 3 or
            // 2.
            int s = v / 2;
            if (s > 3 && line(N3W1) == 2) s = 3;
            if (s - d > 0) candidate(s - d);
        }
        return;
    }
    if (fits({{W, Empty},
              {N, Empty},
              {NW, Empty},
              {N2W2, Empty},
              {N1W2, Empty},
              {N2W1, Empty},
              {N3W1, Empty},
              {N2, Own}})) {
        candidate(3);
        return;
    }
    if (fits({{W, Empty},
              {N, Empty},
              {NW, Empty},
              {N2, Empty},
              {N2W2, Empty},
              {N2W1, Empty},
              {N3W1, Empty},
              {N1W2, Own}})) {
        candidate(3);
        return;
    }
    // The general form comes last because it also accepts shapes that the two stricter rows above
    // value at 3.
    if (fits({{W, Empty},
              {N, Empty},
              {NW, Empty},
              {N2W2, Empty},
              {N2W1, Empty},
              {N3W1, Empty},
              {W2, NotOpp},
              {N2, NotOpp},
              {N1W2, NotOpp},
              {N3, NotOpp}})) {
        if (is(N2, Own)) {
            if (!is(N1W2, Own)) candidate(3);
        } else {
            const bool near =
                is(W2, OwnOrOff) || is(N1W2, OwnOrOff) || is(N2E1, OwnOrOff) || is(N3, OwnOrOff) || is(N1W3, Own);
            candidate(near ? 3 : 2);
        }
        return;
    }
}

}  // namespace nuvrad
