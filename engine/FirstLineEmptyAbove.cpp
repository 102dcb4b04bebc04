// First-line points away from the corner with an empty point above: the
// families by the two edge neighbours (both own, one own, both empty).

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Scores an empty first-line point with an empty point above it by adding amounts for the own side
// and the opponent. Nothing is added if the opponent holds an edge neighbour; otherwise the number
// of own edge neighbours picks the family. Within a family shapes are tried in order and the first
// match normally ends the search. One-sided families are written for the west and reached through
// a Mirror object, which must stay in scope during the call. Helpers returning bool report that a
// shape matched, not that anything was added, and the caller's default amount applies only on
// false.
void CandidateRules::emptyAbove() {
    if (is(W, Opp) || is(E, Opp)) return;
    const bool westOwn = is(W, Own);
    const bool eastOwn = is(E, Own);
    if (westOwn && eastOwn) {
        emptyAbovePair();
    } else if (westOwn || eastOwn) {
        const Mirror oriented(*this, eastOwn);
        emptyAboveSingle();
    } else {
        emptyAboveOpen();
    }
}

void CandidateRules::emptyAbovePair() {
    if (dead(W) || dead(E)) {
        addOwn(-6);
        return;
    }
    if (lib(W) >= 2 && lib(E) >= 2) {
        // Three opposing stones overhead raise the point only if each has two liberties or more; a
        // single one in atari turns the result into -4 for both.
        if (fits({{NW, Opp}, {NE, Opp}, {N2, Opp}})) {
            if (lib(NW) < 2 || lib(NE) < 2 || lib(N2) < 2) {
                addBoth(-4);
            } else {
                addOwn(4);
                addOpp(2);
            }
        } else {
            addOpp(-4);
        }
        return;
    }
    // At least one side is in atari from here on. start becomes 2 only through the NE branch, and
    // the extension test runs in every case, on top of any 8 added before it.
    int start = 1;
    // Needs E out of atari, so with both sides in atari only NE is looked at.
    if (lib(E) >= 2 && is(NW, Opp)) {
        if (touchesLiveAtari(W)) addOpp(8);
    } else if (is(NE, Opp)) {
        if (touchesLiveAtari(E)) addOpp(8);
        start = 2;
    }
    extensionTest(start);
}

// This family has no default: a position that meets none of the shapes is left without any amount.
void CandidateRules::emptyAboveSingle() {
    // Written for the own stone on (-1,0), (1,0) empty.
    if (fits({{NW, Opp}, {NE, Empty}, {W2, Empty}, {N2, Empty}, {N2E1, Opp}, {N3, Own}})) {
        addOpp(-4);
        return;
    }
    // An opponent on NW is graded by the state of W. With three or more liberties and no weakness,
    // W leaves this block unless the last shape fits, and the shapes below are still tried.
    if (is(NW, Opp)) {
        if (dead(W)) {
            addOpp(-4);
            return;
        }
        const int l = lib(W);
        if (l == 1) {
            if (touchesLiveAtari(W)) {
                addOwn(4);
                addOpp(12);
            } else {
                addOpp(6);
            }
            return;
        }
        // Asked before the two-liberty test, so an open entry gives the opponent -4 even where two
        // liberties would have given 12.
        if (weakList(W, 2).open > 0) {
            addOpp(-4);
            return;
        }
        if (l == 2) {
            addOwn(4);
            addOpp(12);
            return;
        }
        if (fits({{NE, Empty}, {N2, Opp}, {N2W1, NotOwn}})) {
            addOwn(5);
            addOpp(8);
            return;
        }
    }
    // Reached only with W at three or more liberties, since the block above has returned for
    // fewer.
    if (fits({{NW, Opp}, {NE, Opp}, {N2W1, Opp}})) {
        addBoth(2);
        return;
    }
    if (fits({{NW, Empty}, {NE, Own}})) {
        if (!dead(W) && lib(W) == 2) addOpp(4);
        return;
    }
    // Must stay ahead of the looser shape below, which can fit the same position and would give
    // the own side -8 instead of -4.
    if (fits({{NW, Empty}, {W2, Opp}, {N2, Own}, {N2W2, Own}, {N1W2, Own}, {N2W1, Own}, {N1W3, Opp}, {W3, Opp}})) {
        addOwn(-4);
        if (unsettled(W2))
            addOpp(-4);
        else if (safe(W2))
            addOpp(3);
        return;
    }
    if (fits({{NW, NotOpp}, {NE, NotOwn}})) {
        addOwn(-8);
        // With W at three liberties and NE empty both sides lose 8; with W at two only the own
        // side does.
        if (lib(W) != 2 && is(NE, Empty)) addOpp(-8);
        return;
    }
}

// Each test relies on the earlier ones having failed: when N2 is asked about, no own stone stands
// on the diagonals or two points aside on the edge.
void CandidateRules::emptyAboveOpen() {
    const bool westOwn = is(NW, Own);
    const bool eastOwn = is(NE, Own);
    if (westOwn && eastOwn) {
        addOwn(-6);
        return;
    }
    if (westOwn || eastOwn) {
        // Turns the view so that the own diagonal stone is NW, as oneOwnDiagonal expects.
        const Mirror oriented(*this, eastOwn);
        if (!oneOwnDiagonal()) addBoth(-3);
        return;
    }
    if (is(W2, Own) || is(E2, Own)) {
        // Called without a Mirror, because the rules inside try both sides themselves.
        if (!noOwnDiagonalWest()) addOwn(-3);
        return;
    }
    if (is(N2, Own)) {
        if (!ownThirdLine()) addOwn(-6);
        return;
    }
    if (!openThirdLine()) addOwn(-3);
}

bool CandidateRules::oneOwnDiagonal() {
    // Written for the own stone on (-1,-1).
    if (fits({{NE, Empty},
              {W2, Empty},
              {E2, Empty},
              {N2, Opp},
              {N2W2, Own},
              {N2E2, NotOwn},
              {N1W2, Empty},
              {N2W1, Opp},
              {N2E1, NotOwn},
              {N1E2, Empty},
              {N1W3, Empty},
              {N1E3, Empty},
              {W3, Empty},
              {E3, Empty},
              {N1W4, NotOpp},
              {N2W3, Own}})) {
        addOpp(-3);
        // A mapC of -5 with NW outside the region gives 3; a mapC of -4 gives -3 wherever NW lies.
        addOwn((mapC(N1E3) <= -5 && !inRegion(NW)) ? 3 : -3);
        return true;
    }
    if (fits({{NE, Empty},
              {N2, NotOwn},
              {E2, Empty},
              {N2E2, NotOwn},
              {N2E1, Opp},
              {N1E2, Empty},
              {N1E3, Own},
              {E3, Empty}})) {
        const auto strongOpponent = [&](Cell q) { return is(q, Opp) && lib(q) > 2; };
        // A failed condition adds nothing but still counts as a match, which spares the point the
        // caller's -3 for both.
        if (safe(NW) && lib(NW) >= 3 && mapAZero(N1E3) && !strongOpponent(W2) && !strongOpponent(E4)) addOwn(4);
        return true;
    }
    return false;
}

// Must run in the view of the rule that matched, because N2E2 lies on the side away from the stone
// in atari. The opponent ends with 5 + 1 = 6 if N2E2 is own or its mapC is at least 5, and with 5
// - 3 = 2 otherwise.
void CandidateRules::atariAnswer() {
    // The own stone on (-2,0) has one liberty.
    addOwn(-3);
    addOpp(5);
    if (is(N2E2, Own))
        addOpp(1);
    else if (mapC(N2E2) >= 5)
        addOpp(1);
    else
        addOpp(-3);
}

// Rules run from narrow shapes to loose ones, so moving one up can take positions from another.
// Any match returns true, even with no amount added, and keeps the caller from applying its -3.
bool CandidateRules::noOwnDiagonalWest() {
    // No own stone on the upper diagonals; written for an own stone on (-2,0).
    if (firstSide([&] {
            if (!fits({{W2, Own},
                       {NW, Empty},
                       {NE, Empty},
                       {E2, NotOwn},
                       {N2, Opp},
                       {N2W2, Opp},
                       {N2E2, Own},
                       {N1W2, Opp},
                       {N2W1, Empty},
                       {N2E1, Opp},
                       {N1E2, Opp},
                       {N1W3, Own},
                       {N3W1, Own},
                       {W3, Empty}}))
                return false;
            // The gain needs N2 and N1W2 at exactly two liberties with empty weak lists, and N1E2
            // at more than two.
            if (lib(N2) == 2 && lib(N1W2) == 2 && lib(N1E2) > 2 && weakList(N2, 2).total == 0 &&
                weakList(N1W2, 2).total == 0) {
                addOpp(10);
                addOwn(4);
            }
            return true;
        }))
        return true;
    if (firstSide([&] {
            if (!fits({{W2, Own}, {NW, Empty}, {NE, Empty}, {E2, Empty}, {N1E2, Empty}, {N1E3, Own}, {E3, Empty}}))
                return false;
            if (lib(W2) == 1)
                atariAnswer();
            else if (mapA(N) < 0 && !dead(N1E3) && lib(N1E3) != 2 && !(is(E4, Opp) && lib(E4) > 2))
                addOwn(4);
            return true;
        }))
        return true;
    // Symmetric, so it is tested once without firstSide.
    if (fits({{W2, Own},
              {NW, Empty},
              {NE, Empty},
              {E2, Own},
              {N2, NotOwn},
              {N1W2, NotOwn},
              {N2W1, NotOwn},
              {N2E1, NotOwn},
              {N1E2, NotOwn}})) {
        if (dead(W2) || dead(E2) || lib(W2) < 2 || lib(E2) < 2) {
            addOpp(-6);
            addOwn(-3);
        } else if (is(N2, Opp)) {
            addBoth(6);
        } else if (is(N2, Empty)) {
            addOpp(-6);
            // The steps add up: one opposing stone on these cells leaves the own side at 6 and the
            // opponent at -6 + 6 = 0.
            if (is(N1W2, Opp) || is(N2W1, Opp) || is(N2E1, Opp) || is(N1E2, Opp)) addBoth(6);
        }
        return true;
    }
    if (firstSide([&] {
            if (!fits({{W2, Own},
                       {NW, Empty},
                       {NE, Empty},
                       {E2, NotOwn},
                       {N2, NotOwn},
                       {N1W2, NotOwn},
                       {N2W1, NotOwn},
                       {N2E1, NotOwn},
                       {N1E2, NotOwn}}))
                return false;
            if (lib(W2) == 1) {
                atariAnswer();
            } else {
                addOwn(1);
                // Raises the own amount from 1 to 4 when the far side is free of opposing stones
                // near the edge but N2E2 is the opponent's or leans that way by mapC.
                if (!is(E2, Opp) && !is(N1E2, Opp) && (is(N2E2, Opp) || mapC(N2E2) <= -5)) addOwn(3);
            }
            return true;
        }))
        return true;
    // Takes positions the NotOwn rules above refuse, for example an own stone on N2 with an
    // opponent on N1W2.
    return firstSide([&] {
        if (!fits({{W2, Own}, {NW, Empty}, {NE, Empty}, {N2, NotOpp}, {N1W2, Opp}, {N2W1, NotOpp}, {N2E1, NotOpp}}))
            return false;
        if (lib(W2) >= 2)
            addOwn(-3);
        else
            atariAnswer();
        return true;
    });
}

// Returning false sends the caller to its -6 for the own side, so a shape that should stay neutral
// has to return true.
bool CandidateRules::ownThirdLine() {
    // No own diagonal and no own stone two points aside; an own stone on (0,-2).
    if (firstSide([&] {
            if (!fits({{NW, Empty},
                       {NE, Empty},
                       {W2, Empty},
                       {E2, Empty},
                       {N2E2, Opp},
                       {N1W2, Opp},
                       {N2W1, Own},
                       {N2E1, Own},
                       {N1E2, Own},
                       {N1W3, NotOwn},
                       {W3, NotOwn},
                       {W4, NotOwn}}))
                return false;
            // The opposing N1W2 needs more than three liberties here, while the own N2 must have
            // exactly three and nothing in its weak list.
            if (lib(N2) == 3 && lib(N1W2) > 3 && lib(N1E2) > 2 && weakList(N2, 2).total == 0) {
                addOwn(10);
                addOpp(4);
            }
            return true;
        }))
        return true;
    if (firstSide([&] {
            if (!fits({{NW, Empty}, {NE, Empty}, {W2, Empty}, {E2, Empty}, {N1W2, Empty}, {N2W1, Opp}, {N1E2, Empty}}))
                return false;
            addOwn(-8);
            addOpp(-10);
            return true;
        }))
        return true;
    if (fits({{NW, Empty}, {NE, Empty}, {N1W2, Opp}, {N2W1, NotOpp}, {N2E1, NotOpp}, {N1E2, Opp}})) {
        addOwn(4);
        return true;
    }
    return false;
}

// The last family of the open case; false leaves the own side with the caller's -3.
bool CandidateRules::openThirdLine() {
    // No own stone on the diagonals, two points aside or on (0,-2).
    if (firstSide([&] {
            if (!fits({{NW, Empty}, {NE, Empty}, {N2E2, NotOwn}, {N1W2, Own}, {N2W1, NotOwn}, {N2E1, NotOwn}}))
                return false;
            // Comes on top of the -3 for both, so the own side ends at -6 while the opponent stays
            // at -3.
            if (fits({{N2, Empty}, {N2E2, Empty}, {N2E1, Empty}}) && mapC(N2E1) > -5) addOwn(-3);
            addBoth(-3);
            return true;
        }))
        return true;
    if (firstSide([&] {
            if (!fits({{NW, Empty},
                       {NE, Empty},
                       {W2, Empty},
                       {N2W2, NotOwn},
                       {N1W2, Empty},
                       {N2W1, NotOwn},
                       {N2E1, NotOwn},
                       {N1W3, Own}}))
                return false;
            // Starts from the safety of N1W3, and each later condition can only clear it.
            bool passed = safe(N1W3);
            if (passed) {
                if (is(W3, Opp)) {
                    passed = lib(W3) < 2;
                    // Kept even if a later condition fails, so the own side ends at 3 + 2 = 5 or
                    // at 3 - 4 = -1.
                    if (passed) addOwn(3);
                } else {
                    passed = lib(N1W3) > 2;
                }
            }
            // Asks for an opposing stone on the far side, or a mapC of -5 or less on N2E2 in its
            // place.
            passed = passed && (is(N2E2, Opp) || is(N2E1, Opp) || is(N1E2, Opp) || mapC(N2E2) <= -5);
            passed = passed && mapAZero(N1W3) && !inRegion(N1W3);
            addOwn(passed ? 2 : -4);
            return true;
        }))
        return true;
    // A cell that a row leaves out, such as N2W2 in the first, is not tested and may hold
    // anything.
    static constexpr ShapeAmount rows[] = {
        {{{NW, Empty},
          {NE, Empty},
          {W2, Empty},
          {E2, Empty},
          {N2, Empty},
          {N1W2, Empty},
          {N2W1, Own},
          {N2E1, Opp},
          {N1E2, Empty},
          {N1W3, Empty},
          {N1E3, Empty},
          {W3, Empty},
          {E3, Empty}},
         -5,
         -5},
        {{{NW, Empty},
          {NE, Empty},
          {W2, Empty},
          {E2, Empty},
          {N2, Empty},
          {N2W2, Opp},
          {N1W2, Empty},
          {N2W1, Empty},
          {N1E2, Empty},
          {N1W3, Empty},
          {N1E3, Empty},
          {W3, Empty},
          {E3, Empty},
          {N2E1, Own}},
         -10,
         -10},
    };
    // Each row is tried on both sides before the next one, and only the first match adds its
    // amounts.
    for (const ShapeAmount& row : rows) {
        const bool matched = firstSide([&] {
            if (!fitsRow(row.shape)) return false;
            addOwn(row.own);
            addOpp(row.opp);
            return true;
        });
        if (matched) return true;
    }
    return false;
}

}  // namespace nuvrad
