// First-line points away from the corner with an own stone above: the
// families by the two edge neighbours, the own-beside and open-sides rules.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

// Adds bonuses and penalties for both sides to a first-line point with an own stone on N, and
// nothing when N is dead. The entry stores N's liberties in lN, which the helpers read, so they
// must be reached through it. The point is sorted by its edge neighbours first and then by the
// upper diagonals; one-sided shapes are written in one orientation and turned by Mirror or
// firstSide. Amounts accumulate along the path, so the place where a helper returns matters as
// much as what it adds.
void CandidateRules::ownAbove() {
    if (dead(N)) return;
    lN = lib(N);
    const bool westOpp = is(W, Opp);
    const bool eastOpp = is(E, Opp);
    if (westOpp && eastOpp) {
        if (dead(W) || dead(E)) return;
        // Two live opponent stones with two or more liberties each add nothing while lN is at most
        // 2. With 3 liberties on either side, lN 2 gives 0 and lN 3 gives 10 to both.
        if (lib(W) < 2 || lib(E) < 2 || lN > 2) addBoth(10);
        return;
    }
    if (westOpp || eastOpp) {
        if (is(W, Own) || is(E, Own)) {
            // False means that the diagonal above the own edge stone is not the opponent's. The
            // point then goes on to the one-liberty test and, with more liberties, to ownBeside.
            if (ownAboveBothSides()) return;
        } else {
            edgeNeighbourOpponent();
            return;
        }
    }
    // P is itself a liberty of N, so with lN 1 it is the last one. The rules called below this
    // block can count on lN being at least 2.
    if (lN == 1) {
        if (fits({{W, NotOpp}, {E, NotOpp}, {NW, Opp}, {NE, Opp}})) {
            addOpp(10);
            if (lib(NW) >= 2 && lib(NE) >= 2) addOwn(10);
        }
        return;
    }
    if (is(W, Own) || is(E, Own)) {
        ownBeside();
        return;
    }
    // Open sides, by the upper diagonals.
    const bool nwOpp = is(NW, Opp);
    const bool neOpp = is(NE, Opp);
    if (nwOpp && neOpp) {
        if (dead(NW) || dead(NE) || lib(NW) < 2 || lib(NE) < 2) return;
        underDiagonals(6);
        return;
    }
    if (nwOpp || neOpp) {
        // Exactly one upper diagonal is the opponent's here, and nwOpp picks the opposite one for
        // the test.
        if (is(nwOpp ? NE : NW, Own)) {
            // Written for the own stone on (-1,-1) and the opponent's on (1,-1).
            const Mirror oriented(*this, nwOpp);
            crossRules();
            return;
        }
        // Written for the opponent stone on (-1,-1).
        const Mirror oriented(*this, neOpp);
        // A group that is neither unsettled nor safe gets nothing.
        if (unsettled(N))
            unsettledRules();
        else if (safe(N))
            safeRules();
        return;
    }
    quietRules();
}

bool CandidateRules::ownAboveBothSides() {
    // One edge neighbour opponent, the other own.
    return firstSide([&] {
        if (!fits({{W, Own}, {E, Opp}, {NW, Opp}})) return false;
        // True without an amount still ends ownAbove: a dead stone in this shape settles the point
        // at nothing.
        if (dead(NW) || dead(W)) return true;
        if (lib(W) == 1) {
            if (!dead(E)) addBoth(10);
            return true;
        }
        // E's liberties set the amount: 3 give 5, 4 or more give 10, and 1 or 2 give nothing.
        const int l = lib(E);
        if (!dead(E) && l == 3)
            addBoth(5);
        else if (!dead(E) && l > 3)
            addBoth(10);
        return true;
    });
}

void CandidateRules::ownBeside() {
    // A side without an own stone counts as 0, which keeps it apart from atari. W own with one
    // liberty and E empty gives 1 and 0, so the point passes both tests below and reaches the
    // rules for a single stone in atari.
    const auto sideLibs = [&](Cell c) { return is(c, Own) ? lib(c) : 0; };
    if ((is(W, Own) && dead(W)) || (is(E, Own) && dead(E))) return;
    const int west = sideLibs(W);
    const int east = sideLibs(E);
    if (west == 1 && east == 1) {
        addBoth(12);
        return;
    }
    if (west != 1 && east != 1) {
        if (firstSide([&] {
                if (!fits({{W, Own}, {E, Empty}, {NW, Opp}, {NE, Opp}, {E2, Opp}})) return false;
                // The match returns true even when both stones have two liberties and nothing is
                // added, and that ends ownBeside.
                if (lib(NE) < 2 || lib(E2) < 2) addBoth(-6);
                return true;
            }))
            return;
        firstSide([&] {
            if (!fits({{W, Own}, {E, Empty}, {NW, NotOpp}})) return false;
            addBoth(-12);
            return true;
        });
        return;
    }
    if (firstSide([&] {
            if (!fits({{W, Own}, {E, Own}, {NW, Opp}, {W2, Opp}})) return false;
            // One of the two own edge stones is in atari here. Other values of lN add nothing but
            // still return true, so the extension and diagonal rules are skipped.
            if (lN == 2) {
                addOwn(4);
                addOpp(8);
            }
            return true;
        }))
        return;
    // The number of the first shape for extensionTest. With the opponent above the east stone it
    // becomes 2, which passes over the first shape as written and begins with its mirror image.
    int start = 1;
    if (fits({{W, Own}, {NW, Opp}})) {
        if (touchesLiveAtari(W)) addOpp(8);
    } else if (fits({{E, Own}, {NE, Opp}})) {
        if (touchesLiveAtari(E)) addOpp(8);
        start = 2;
    }
    // Both calls add to the same point, so the amounts of a fitting extension come on top of those
    // for the diagonals.
    extensionTest(start);
    ownAboveDiagonals();
}

bool CandidateRules::extensionShape(int which) {
    // E1 and E3 and their mirror images E2 and E4: the own edge stone on
    // (-1,0) extends along the edge past the opponent's stones.
    static constexpr ShapeAmount shapes[] = {
        {{{W, Own}, {NW, Opp}, {W2, Opp}, {N2W2, NotOpp}, {N1W2, Empty}, {N1W3, NotOpp}, {W3, Empty}}, 0, 0},
        {{{W, Own},
          {NW, Opp},
          {W2, Own},
          {N1W2, Opp},
          {N1W3, Empty},
          {W3, Opp},
          {W4, Empty},
          {N1W4, NotOpp},
          {N2W3, NotOpp}},
         0,
         0},
    };
    // Numbers 1 and 2 share the first row, 3 and 4 the second, as (which - 1) / 2 gives 0, 0, 1,
    // 1. Odd numbers test the row as written.
    const CellList& shape = shapes[(which - 1) / 2].shape;
    if (which % 2 == 1) return fitsRow(shape);
    // Must live until fitsRow has run; it ends with the function, after the result has been taken.
    const Mirror mirrored(*this);
    return fitsRow(shape);
}

void CandidateRules::extensionTest(int start) {
    int amount = 0;
    // A nonzero amount ends the loop, so several fitting shapes still count once.
    for (int which = start; which <= 4 && amount == 0; ++which)
        if (extensionShape(which)) amount = 10;
    addOwn(amount);
    // Integer division makes this 5 + 2 = 7 for an amount of 10. Without a fitting shape both
    // sides get 0.
    addOpp(amount / 2 + amount / 4);
}

void CandidateRules::ownAboveDiagonals() {
    const bool nwOpp = is(NW, Opp);
    const bool neOpp = is(NE, Opp);
    // Equal covers the opponent on both diagonals and on neither; the two cases share
    // underDiagonals.
    if (nwOpp == neOpp) {
        underDiagonals(8);
        return;
    }
    const Cell other = nwOpp ? NE : NW;
    if (is(other, Own)) {
        addOpp(-2);
        return;
    }
    if (!is(other, Empty)) return;
    if (dead(nwOpp ? NW : NE) || unsettled(N)) return;
    // One liberty was settled in ownAbove, so this means exactly two.
    if (lN <= 2) {
        addOpp(10);
        return;
    }
    if (firstSide([&] {
            if (!fits({{W, Own}, {E, Empty}, {NW, Opp}, {NE, Empty}, {E2, Opp}})) return false;
            if (lib(E2) >= 2) addBoth(8);
            return true;
        }))
        return;
    if (firstSide([&] {
            if (!fits({{W, Own}, {E, Empty}, {NE, Empty}, {E2, Empty}, {NW, Opp}, {N2E1, NotOwn}, {N1E2, Empty}}))
                return false;
            addBoth(2);
            // With map C at 5 or more on N1E2 the shape gives 10 to the opponent and 8 to the own
            // side in total.
            if (mapC(N1E2) >= 5) {
                addOpp(8);
                addOwn(6);
            }
            return true;
        }))
        return;
    firstSide([&] {
        if (!fits({{W, Own}, {E, Empty}, {NE, Empty}, {E2, Empty}, {NW, Opp}, {N2E1, Own}, {N1E2, Empty}}))
            return false;
        addOpp(-2);
        return true;
    });
}

// The own side gets k + 3, so the 6 from ownAbove becomes 9 and the 8 from ownAboveDiagonals
// becomes 11, while the opponent's 12 does not depend on k.
void CandidateRules::underDiagonals(int k) {
    // The trial on N2 is asked for only when no own stone stands there.
    if (is(N2, Own) || tryOpp(N2) < 2) {
        addOwn(k + 3);
        addOpp(12);
        return;
    }
    firstSide([&] {
        if (!fits({{W, NotOpp}, {E, NotOpp}, {NW, Opp}, {NE, Opp}, {N2, Empty}, {N2W1, Opp}, {N2E1, Empty}, {N3, Opp}}))
            return false;
        addOpp(12);
        addOwn(k + 3);
        return true;
    });
}

// The five shapes below exclude one another by N1W2, N1W3 or W3, so at most one applies. Each
// returns on a match even when its liberty conditions add nothing.
void CandidateRules::crossRules() {
    // (-1,-1) own, (1,-1) opponent.
    if (dead(NE)) {
        addBoth(-6);
        return;
    }
    const auto weakAbove = [&](int most) { return weakList(N, most).total; };
    if (fits({{W2, Empty}, {N2W2, Own}, {N1W2, Empty}, {N2W1, Opp}, {N1W3, Empty}, {W3, Empty}})) {
        // Above three liberties nothing is added. Otherwise a nonzero weakAbove(2) turns the
        // opponent's 4 into -4.
        if (lN <= 3) addOpp(weakAbove(2) == 0 ? 4 : -4);
        return;
    }
    if (fits({{W2, NotOpp}, {N2W2, Own}, {N1W2, Opp}, {N2W1, Opp}})) {
        if (lN <= 2 && dead(N1W2) && lib(N1W2) == 1 && weakAbove(1) == 1) addOpp(4);
        return;
    }
    if (fits({{W2, Empty},
              {N2W2, Opp},
              {N1W2, Own},
              {N1W3, Empty},
              {W3, Empty},
              {W4, Empty},
              {N1W4, Empty},
              {N2W3, Own}})) {
        if (lN <= 4) {
            if (weakAbove(3) == 0)
                addBoth(3);
            else
                addOpp(-4);
        }
        return;
    }
    if (fits({{W2, Empty}, {N2W2, Opp}, {N1W2, Own}, {N1W3, Opp}, {W3, NotOpp}, {N2W3, Own}})) {
        const int d = lib(N1W3);
        if (lN <= 3 && dead(N1W3) && d <= 2 && weakAbove(2) == 1) {
            // d is 1 or 2 here, which gives the opponent 3 or 5.
            addOpp(2 * d + 1);
            addOwn(3);
        }
        return;
    }
    if (fits({{W2, Empty}, {N2W2, Own}, {N1W2, Empty}, {N2W1, Opp}, {W3, Off}})) {
        // An N2W2 that is not safe costs the opponent 4 whatever lN is; only the safe case looks
        // at the liberties.
        if (!safe(N2W2)) {
            addOpp(-4);
        } else if (lN <= 3) {
            if (weakAbove(2) == 0)
                addBoth(4);
            else
                addOpp(-4);
        }
        return;
    }
}

void CandidateRules::unsettledRules() {
    // (-1,-1) opponent, (1,-1) empty, the own group above unsettled.
    if (fits({{N2, Opp}, {N2W1, Own}, {N2E1, Opp}, {N1E2, Opp}})) {
        // This -3 stands in each outcome of the shape, also when the next line ends it.
        addOwn(-3);
        if (!safe(N2W1)) return;
        if (lib(N2) == 1) {
            addOpp(-3);
            return;
        }
        // Each of the three tests below adds 4, so the opponent can reach 6 + 12 = 18.
        addOpp(6);
        if (!safe(N2)) addOpp(4);
        if (!safe(NW)) addOpp(4);
        if (is(N2W2, Opp) && unsettled(N2W2)) addOpp(4);
        return;
    }
    if (is(E2, Opp)) {
        if (!dead(NW) && lib(E2) >= 2) addBoth(3);
        return;
    }
}

// The order counts. A stone on E2, the map test and two liberties each end the function, while the
// two adjustments for the west side do not return and add to what the eastern shapes give.
void CandidateRules::safeRules() {
    // (-1,-1) opponent, (1,-1) empty, the own group above safe.
    if (is(E2, Opp)) {
        if (!dead(NW) && lib(E2) >= 2) {
            addOwn(5);
            addOpp(7);
        }
        return;
    }
    if (mapA(N) < -2 || mapA(NW) != 0) {
        addBoth(-3);
        return;
    }
    // One liberty was settled in ownAbove, so lN is 2. The opponent gets 6, or 8 when n(N) is
    // above 1.
    if (lN <= 2) {
        if (touchesLiveAtari(N)) return;
        addOwn(4);
        addOpp(6);
        if (n(N) > 1) addOpp(2);
        return;
    }
    // The Empty and Off tests come first so that lib is asked only about a stone on W2.
    if (is(N1W2, Own) && !dead(N1W2) && (is(W2, Empty) || is(W2, Off) || lib(W2) < 2)) {
        addOpp(3);
        addOwn(-3);
    }
    if (fits({{W2, Opp}, {N2W2, Own}, {N1W2, Own}}) && safe(N1W2) && safe(W2)) addOwn(3);
    if (fits({{E2, Empty}, {N2E1, NotOwn}, {N1E2, Empty}})) {
        addOpp(1);
        // The opponent's share grows in steps: 1 for the shape, 5 with this test, 6 with the west
        // side open as well, and 8 when map C on N1W3 is -5 or less.
        if (mapC(N1E2) >= 5) {
            addOpp(4);
            if (fits({{N1W2, NotOpp}, {W2, Empty}, {N2W2, NotOpp}, {W3, Empty}, {N1W3, Empty}})) {
                addOpp(1);
                if (mapC(N1W3) <= -5) addOpp(2);
            }
        }
        return;
    }
    if (fits({{N2, Own},
              {E2, Empty},
              {N2E2, Empty},
              {N2E1, Own},
              {N1E2, Empty},
              {N3E1, Opp},
              {N1E3, Empty},
              {N3E2, Empty},
              {N2E3, Empty}})) {
        // Two liberties have returned above, so past this line lN is 3 or 4.
        if (lN > 4) return;
        if (lN > 2 && weakList(N, lN - 2).open > 0) return;
        const bool pressed = (lN > 2 && weakList(N, lN - 2).total > 0) || weakExact(N, lN - 1).total > 0;
        const int bonus = lN == 4 ? 3 : 0;
        // With lN 3 the opponent gets 10, or 7 when pressed. With lN 4 the bonus of 3 comes off,
        // leaving 7 or 4.
        addOpp((pressed ? 7 : 10) - bonus);
        return;
    }
    if (fits({{E2, Empty}, {N2E1, Own}, {N1E2, Empty}})) {
        addOpp(-3);
        return;
    }
}

void CandidateRules::quietRules() {
    // No opponent stone on the upper diagonals.
    if (fits({{NW, Own}, {NE, Own}})) {
        addBoth(-10);
        return;
    }
    const bool westOpp = is(W2, Opp);
    const bool eastOpp = is(E2, Opp);
    if (westOpp && eastOpp) {
        addOpp(3);
        return;
    }
    if (westOpp || eastOpp) {
        // Turned so that the opponent is on W2 and the shapes below describe the other side.
        const Mirror oriented(*this, eastOpp);
        if (fits({{NW, Empty}, {NE, Empty}, {E2, Empty}, {N1E2, Empty}, {N2E1, NotOwn}})) {
            if (dead(W2)) {
                addOpp(-2);
                addOwn(-4);
            } else {
                addOpp(1);
                if (mapC(N1E2) >= 5) addOpp(3);
            }
        } else if (fits({{NW, Empty}, {NE, Empty}, {E2, Empty}, {N1E2, Empty}, {N2E1, Own}})) {
            addOpp(-2);
            addOwn(-4);
        } else {
            addBoth(-4);
        }
        return;
    }
    if (is(W2, Own) || is(E2, Own)) {
        bool added = false;
        // Each side can add its own 6, so a point that fits on both gets 12. The flag holds back
        // the -4 once one side has fitted.
        bothSides([&] {
            if (fits({{NE, Empty}, {E2, Own}, {N2E1, Own}, {N1E2, Own}}) && lib(E2) <= 2 &&
                weakList(E2, 1).total == 0) {
                addOpp(6);
                added = true;
            }
        });
        if (!added) addBoth(-4);
        return;
    }
    // Reached when W2 and E2 hold no stone and the upper diagonals are not both own.
    addOpp(-10);
    addOwn(-6);
}

void CandidateRules::edgeNeighbourOpponent() {
    // One edge neighbour opponent, the other empty; written for the
    // opponent on (-1,0).
    const Mirror oriented(*this, is(E, Opp));
    // An own stone on NE or a dead W leaves the point unchanged.
    if (!fits({{W, Opp}, {E, Empty}, {NE, NotOwn}}) || dead(W)) return;
    const int c = lib(W);
    // ownAbove calls this function before its one-liberty test, so lN can be 1 here and needs
    // rules of its own.
    if (lN == 1 && c == 1) {
        addBoth(4);
        return;
    }
    if (lN == 1) {
        addOpp(4);
        addOwn(-4);
        return;
    }
    if (c == 1) {
        addOpp(-4);
        addOwn(4);
        return;
    }
    // c is at least 2 here, so k cannot be negative: 2, 3 and 4 liberties give 0, 2 and 4, and
    // more liberties stay at 4.
    const int k = std::min(2 * (c - 2), 4);
    if (is(NE, Opp)) {
        if (!dead(NE)) addBoth(8);
        return;
    }
    if (fits({{NE, Empty}, {E2, Empty}, {N1E2, Opp}})) {
        if (k == 0) {
            if (inSpecialRegion(N1E2)) addBoth(4);
        } else if (dead(N1E2) || lib(N1E2) <= 2) {
            addOpp(k);
        } else {
            addBoth(6);
        }
        return;
    }
    if (fits({{NE, Empty}, {E2, Empty}, {N1E2, Empty}, {N2E1, NotOwn}})) {
        const bool open = mapC(N1E2) >= 5;
        if (k > 0) {
            if (!open) {
                addBoth(2);
            } else {
                // A k of 2 gives 7 and 8, a k of 4 gives 8 and 9.
                addOwn(k / 2 + 6);
                addOpp(k / 2 + 7);
            }
        } else if (is(NW, Opp)) {
            // Added before the test of open, so the totals are 7 and 2 when closed, 11 and 7 when
            // open.
            addOwn(5);
            if (!open) {
                addBoth(2);
            } else {
                addOwn(6);
                addOpp(7);
            }
        } else {
            // n(W) counts up to 3. With n(W) 2 the own side gets 4, and when open the two sides
            // end at 5 each.
            addOwn(2 + std::min(n(W), 3));
            if (open) {
                addOwn(1);
                addOpp(5);
            }
        }
        return;
    }
    if (fits({{NE, Empty}, {E2, Empty}, {N1E2, Empty}, {N2E1, Own}}) && lib(N2E1) > 2) {
        addOpp(k);
        if (k == 0) addOwn(n(W));
    }
}

}  // namespace nuvrad
