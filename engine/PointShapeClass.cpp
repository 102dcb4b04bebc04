// The point-shape classifier: what a wedge point (an empty point between two
// opponent stones with an own stone below) is worth to the own side, with
// the side estimates that judge the two flanking opponent groups.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

namespace {

// The cell (y, -x) for the cell (x, y): the frame turned a quarter turn.
constexpr Cell turnedCell(Cell c) {
    // The turned offset is searched for in NeighbourDeltas by value, so the table's order does not
    // matter here: the offset (1, 0) turns to (0, -1), and (2, 1) to (1, -2).
    const Offset d = NeighbourDeltas[c];
    for (int i = 0; i < NeighbourCount; ++i)
        if (NeighbourDeltas[static_cast<std::size_t>(i)].dx == d.dy &&
            NeighbourDeltas[static_cast<std::size_t>(i)].dy == -d.dx)
            return static_cast<Cell>(i);
    // A cell whose turned offset is not in the table is handed back unturned.
    return c;
}

}  // namespace

// Matches the point against three patterns in up to four orientations, turning the frame between
// tries; the first pattern that fits decides. A point that is not open, or that fits in no
// orientation, is worth 0.
int CandidateRules::CorePointShapeClass(int q) {
    const ViewKeeper keep(core_.position());
    // The estimates store their working values (a, b, lS and others) in the object, so a second
    // CandidateRules does the work and this one's values stay as they were. Only oneHanded is
    // carried back, and it is never cleared here.
    CandidateRules shape(core_);
    if (!shape.openUpright(q)) return 0;
    for (int t = 0; t < 4; ++t) {
        if (shape.fits({{W, Opp}, {N, Empty}, {E, Opp}, {S, Own}})) {
            const int v = shape.CoreWedgeValue();
            oneHanded = oneHanded || shape.oneHanded;
            return v;
        }
        if (shape.fits({{W, Opp}, {N, Own}, {E, Opp}, {S, Own}})) return 14;
        if (shape.fits({{W, Opp}, {N, Opp}, {E, Opp}, {S, Own}})) {
            if (shape.dead(S)) return 0;
            // CoreWedgeAboveValue reads lS but does not set it, so it has to be filled in before
            // the call.
            shape.lS = shape.lib(S);
            return shape.CoreWedgeAboveValue();
        }
        shape.rotate();
    }
    return 0;
}

// The dead test comes before the liberty test, so a dead stone below gives 11 even when it has a
// single liberty. lS is stored for the estimates further down, which treat the value 2 as a
// special case.
int CandidateRules::CoreWedgeValue() {
    if (dead(S)) return 11;
    if (lib(S) == 1) return -4;
    lS = lib(S);
    return CoreSideGroupEstimate();
}

// Gives either a final value, which ends the whole wedge estimate, or nothing, with a provisional
// negative left in `estimate`. An empty diagonal leaves `estimate` at the caller's 0, which later
// means "still to be tried".
std::optional<int> CandidateRules::sideCell(int& estimate, int libsSide) {
    // The upper-left diagonal of the wedge (mirrored: the upper right).
    if (is(NW, OppOrOff)) {
        // Off the board matches both OppOrOff and OwnOrOff, so the order of the tests decides: an
        // off-board NW is handled as an opponent stone, an off-board N2 as an own one.
        if (libsSide > 2) {
            estimate = -1;
        } else if (is(N2, OwnOrOff)) {
            if (lib(N2) < 2)
                estimate = -1;
            else if (!is(NE, Opp) || lib(NE) <= 3)
                return lineValue(N2);
            else
                return -2;
        } else if (is(N2, OppOrOff)) {
            const int l = lib(N2);
            if (l > 2)
                estimate = -1;
            else if (l == 2)
                estimate = -2;
            else
                return lineValue(N2);
        } else {
            estimate = -2;
        }
    } else if (is(NW, OwnOrOff)) {
        if (dead(NW))
            estimate = -3;
        else if (lib(NW) == 1)
            estimate = -1;
        else
            return 11;
    }
    return std::nullopt;
}

// Collects a for the west side and b for the east, first from the stones on the diagonals, then by
// trial moves on the empty ones, and merges the two at the end. Needs lS set by the caller. Many
// branches return at once, so the order of the steps is part of the result.
int CandidateRules::CoreSideGroupEstimate() {
    a = 0;
    b = 0;
    if (dead(E) || dead(W)) return 0;
    lW = lib(W);
    lE = lib(E);
    // A flanking group in atari: no estimate is made; its one liberty
    // stands for the result, whichever side it is on.
    if (lE == 1 || lW == 1) return 1;
    // Reads the west side before the east one.
    oneHanded = true;
    // A final value from the west ends the estimate even if the east would have given a different
    // one.
    if (const auto west = sideCell(a, lW)) return *west;
    {
        // The mirror is confined to this block because the steps below name NE and NW in the
        // unmirrored frame.
        const Mirror mirrored(*this);
        if (const auto east = sideCell(b, lE)) return *east;
    }

    // Steps with the two diagonals; `combine` jumps to the combination.
    bool combine = false;
    // b is 0 only when the upper right is empty. If the trial move there keeps more than 2
    // liberties and the east group also has more than 2, b stays 0 and is worked out by the
    // mirrored call further down, after a is known.
    if (b == 0) {
        r1 = tryOwn(NE);
        if (r1 > 2) {
            if (lE <= 2) return lineValue(N2);
        } else if (lE <= 2) {
            b = 5;
        } else {
            b = -1;
            if (lS == 2) return -2;
        }
    } else {
        if (lS == 2) return -2;
        if (a < 0)
            combine = true;
        else
            r1 = 0;
    }
    // Skipped when both sides already hold negative estimates, since there is nothing left to try.
    if (!combine) {
        bool eastNext = true;
        if (a != 0) {
            if (lS == 2) return -2;
            if (b != 0) {
                eastNext = false;
            } else if (lE > 3) {
                r = 0;
            } else {
                // T' is T mirrored: the west estimate's test seen from the east.
                const bool tPrime = a != -2 && (is(NW, OppOrOff) || is(N2, NotOwn));
                if (!tPrime) return lineValue(N2);
                r = 0;
            }
        } else {
            r = tryOwn(NW);
            if (r > 2) {
                if (lW <= 2) return lineValue(N2);
                // The roles hold `mine` as a reference, so the call writes its result straight
                // into a; in the mirrored call below it is b that is written.
                sideEstimate({false, a, b, lW, lS, lE, r}, false);
            } else if (lW <= 2) {
                sideEstimate({false, a, b, lW, lS, lE, r}, false);
            } else {
                a = -1;
                if (lS == 2) return -2;
            }
        }
        if (eastNext && b == 0) {
            const Mirror mirrored(*this);
            sideEstimate({false, b, a, lE, lS, lW, r1}, true);
        }
    }

    // From here only the larger and the smaller estimate count, not which side they came from.
    const int g = std::max(a, b);
    const int k = std::min(a, b);
    if (g >= 11) return g;
    if (g <= 0) return k == -3 ? 2 : -2;
    if (g == 1) return k == -3 ? 2 : 1;
    // With two liberties below, the larger estimate is halved and the smaller one capped at 6: 7
    // and 5 give max(4, 5) = 5, while 8 and -1 give 4.
    if (lS == 2) return std::max((g + 1) / 2, std::min(k, 6));
    if (k < 0) return g;
    int v = g;
    if (is(N2, OppOrOff)) {
        const int l = lib(N2);
        if (l > 2) return g;
        if (l < 2) v += 2;
    }
    // The smaller side adds at most 3 and the sum stops at 10. For 5 and 5 with N2 empty the
    // result is 5 + 3 = 8; with a one-liberty opponent stone on N2 it is 7 + 3 = 10.
    return std::min(v + std::min(k, 3), 10);
}

// Works in two stages: the first may settle the value from the liberty counts and the cells above,
// the second looks at the shape beyond the diagonal. The result goes to k.mine. With secondEntry
// the first stage is cut down to a single test.
void CandidateRules::sideEstimate(const EstimateRoles& k, bool secondEntry) {
    // The west estimate: written for the upper-left diagonal after an own
    // trial move there. Turned, every cell (x, y) is read at (y, -x) with
    // own and opponent exchanged.
    const auto C = [&](Cell cell) { return k.turned ? turnedCell(cell) : cell; };
    // Exchanges the colours in a wanted state when the roles are turned, so that one text of the
    // rules serves both the upper and the lower estimate. States without a colour pass through.
    const auto X = [&](Want w) {
        if (!k.turned) return w;
        switch (w) {
        case Want::A: return Want::B;
        case Want::B: return Want::A;
        case Want::AOrOff: return Want::BOrOff;
        case Want::BOrOff: return Want::AOrOff;
        case Want::NoA: return Want::NoB;
        case Want::NoB: return Want::NoA;
        default: return w;
        }
    };
    const auto IS = [&](Cell cell, Want w) { return is(C(cell), X(w)); };
    const auto LIB = [&](Cell cell) { return lib(C(cell)); };
    const auto LINEVALUE = [&](Cell cell) { return lineValue(C(cell)); };
    int& v = k.mine;
    // Adds 1 when none of W2, S1W2 and SW is an opponent stone or off the board, so bonus(7) is 8
    // or 7.
    const std::function<int(int)> bonus = [&](int x) {
        return x + ((IS(W2, OppOrOff) || IS(S1W2, OppOrOff) || IS(SW, OppOrOff)) ? 0 : 1);
    };
    const bool t = k.other != -2 && (IS(NE, OppOrOff) || IS(N2, NotOwn));

    enum class Step { Three, Done } next = Step::Three;
    if (secondEntry) {
        if (!(k.libsBelow == 2 || t)) {
            v = bonus(7);
            next = Step::Done;
        }
    } else if (k.libsSide <= 3 && k.libsBelow != 2) {
        if (!t) {
            v = LINEVALUE(N2);
            next = Step::Done;
        } else if (!(k.other < 0 || k.libsOther > 3)) {
            if (!IS(N2, OppOrOff) || LIB(N2) <= 2) {
                v = LINEVALUE(N2);
            } else {
                v = bonus(7);
            }
            next = Step::Done;
        }
    } else if (k.libsSide > 3 && !t) {
        v = bonus(7);
        next = Step::Done;
    }
    if (next == Step::Done) return;

    // Reached only when the first stage settled nothing. The cells and wanted states are turned
    // before the call because roomValue gets them as plain arguments.
    if (k.libsSide > 3) {
        // The group beside P has room: the shape beyond the diagonal.
        v = roomValue({C(N2W1), C(N1W2), C(N2W2), C(W2), C(N2), C(NW), X(Want::AOrOff), X(Want::BOrOff)}, k.liberties,
                      v, bonus);
        return;
    }
    if (!IS(W2, OppOrOff) || IS(N1W2, OwnOrOff)) {
        v = 7;
        if (k.other >= 0) {
            if (line(C(N2)) == 1 && k.libsBelow != 2) v = 14;
            return;
        }
        if (IS(SW, OppOrOff)) return;
        // Cut to a byte, a negative map value becomes a large one: -2 turns into 254 and so gives
        // 1. Values 0 to 3 leave v at 7. The sign is reversed first in the turned frame, where the
        // colours are exchanged.
        const int area = (k.turned ? -mapA(C(W)) : mapA(C(W))) & 0xFF;
        if (area == 4)
            v = 4;
        else if (area > 4)
            v = 1;
        return;
    }
    bool weakCheck = false;
    if (IS(N2W2, OwnOrOff)) {
        if (IS(N1W3, OppOrOff) && LIB(N1W3) > 2)
            v = 5;
        else
            weakCheck = true;
    } else if (IS(N1W3, OwnOrOff)) {
        if (LIB(N1W3) < 2 || (IS(N2W2, OppOrOff) && LIB(N2W2) > 2))
            v = 5;
        else
            weakCheck = true;
    } else {
        v = (IS(N2W1, OwnOrOff) && k.liberties >= 3) ? 6 : 5;
    }
    // The undecided shapes end here: a hit in the weak list or two liberties below gives 5,
    // otherwise the value comes from the line of N2.
    if (weakCheck) {
        if (weakList(C(W), 1).total > 0 || k.libsBelow == 2)
            v = 5;
        else
            v = LINEVALUE(N2);
    }
}

// Expects lW, lS, lE and b to be set already. A trial move left with 2 liberties or fewer makes a
// = -1 without any look at the shape.
void CandidateRules::CoreWestSideEstimate() {
    r = tryOwn(NW);
    if (r <= 2) {
        a = -1;
        return;
    }
    sideEstimate({false, a, b, lW, lS, lE, r}, false);
}

// In the mirror NW names the upper right, so the west code serves the east, with a and b and the
// two side liberty counts changing places.
void CandidateRules::CoreEastSideEstimate() {
    const Mirror mirrored(*this);
    r1 = tryOwn(NW);
    if (r1 <= 2) {
        b = -1;
        return;
    }
    sideEstimate({false, b, a, lE, lS, lW, r1}, false);
}

// Uses the upper estimate in the turned frame: the group below takes the part of the flanking
// group, the count p the part of the liberties below, and the other side is entered as -1. lS and
// lN must be set.
int CandidateRules::lowerEstimate(int& mine) {
    // p: the liberties of the opponent's move at P, less one.
    const int p = tryHere(2) - 1;
    mine = 0;
    const int libs = tryOpp(SW);
    if (libs <= 2) {
        mine = -1;
        return mine;
    }
    r = libs;
    sideEstimate({true, mine, -1, lS, p, lN, libs}, false);
    return mine;
}

// Overwrites a as well as c; the east counterpart overwrites b and d.
int CandidateRules::CoreLowerWestEstimate() {
    a = -1;
    return lowerEstimate(c);
}

int CandidateRules::CoreLowerEastEstimate() {
    b = -1;
    const Mirror mirrored(*this);
    return lowerEstimate(d);
}

// Unlike lowerEstimate, this gives up only below 2 liberties, so a trial stone with exactly 2 is
// still valued.
void CandidateRules::CoreLowerWestValue() {
    c = 0;
    const int libs = tryOpp(SW);
    if (libs < 2) {
        c = -1;
        return;
    }
    r = libs;
    // Up to two points on top of v, so doubleBonus(7) lies between 7 and 9; an own stone or the
    // edge at W2 or S2 rules out both.
    const std::function<int(int)> doubleBonus = [&](int v) {
        if (is(W2, OwnOrOff) || is(S2, OwnOrOff)) return v;
        if (!is(N1W2, OwnOrOff) && !is(NW, OwnOrOff)) ++v;
        if (is(S2E1, NotOpp) && is(SE, NotOwn)) ++v;
        return v;
    };
    if (lS <= 3) {
        c = line(S) == 2 ? 8 : doubleBonus(7);
        return;
    }
    if (lW <= 3) {
        bool last = false;
        if (line(W) == 2) {
            c = 8;
        } else if (is(W2, NotOwn) || is(S1W2, OppOrOff)) {
            c = 7;
        } else if (is(S2W2, OppOrOff)) {
            if (is(S1W3, OwnOrOff) && lib(S1W3) <= 2)
                last = true;
            else
                c = 5;
        } else if (is(S1W3, OppOrOff)) {
            if (lib(S1W3) < 2 || is(S2W2, NotOwn) || lib(S2W2) > 2)
                c = 5;
            else
                last = true;
        } else {
            last = true;
        }
        // The cases left open above share this ending: 6 needs an opponent stone or the edge at
        // S2W1 and at least 3 liberties after the trial move.
        if (last) c = (is(S2W1, OppOrOff) && r >= 3) ? 6 : 5;
        return;
    }
    c = roomValue({S2W1, S1W2, S2W2, W2, S2, SW, OppOrOff, OwnOrOff}, r, c, doubleBonus);
}

int CandidateRules::wedgeProbe(int libsSide) {
    // An own move on the upper-left diagonal of a wedge that has an
    // opponent stone above it (mirrored: the upper right).
    const int t = tryOwn(NW);
    if (t < 2) return 0;
    if (libsSide < 3 || (libsSide == 3 && line(W) == 2)) return 6;
    const int floor = libsSide == 3 ? 4 : 2;
    // Values of 4 and more are lowered by one, so map values -3 and -4 both give 3. The floor is
    // applied last: with three side liberties that 3 becomes 4.
    int v = mapA(NW) + 7;
    if (v < 0 || v >= 4) --v;
    return std::max(v, floor);
}

// Splits on whether an upper diagonal is own or off the board. If neither is, both diagonals are
// probed; otherwise each side gets a value whose sign matters, negative standing for a liberty
// count or the fixed -3.
int CandidateRules::CoreWedgeAboveValue() {
    if (dead(W) || dead(E) || dead(N)) return 0;
    lW = lib(W);
    lE = lib(E);
    lN = lib(N);
    if (!is(NW, OwnOrOff) && !is(NE, OwnOrOff)) {
        if (is(NW, OppOrOff) || is(NE, OppOrOff)) return -2;
        if (lS <= 2) return -4;
        // The open case.
        a = wedgeProbe(lW);
        {
            const Mirror mirrored(*this);
            b = wedgeProbe(lE);
        }
        const int h = std::max(a, b);
        int l = std::min(a, b);
        if (h == 0) return l;
        if (l != 0 && n(N) == 1) ++l;
        // One good side is worth half: probes of 6 and 0 give 3. With 6 and 4 the result is 4, or
        // 5 when n(N) is 1.
        return std::max(l, h / 2);
    }
    if (lN == 1) return 14;
    const auto sideValue = [&](int libsSide) {
        if (libsSide == 1) return -3;
        if (is(NW, OppOrOff)) return 0;
        if (is(NW, Own)) {
            if (dead(NW)) return 0;
            return safe(NW) ? 11 : -lib(NW);
        }
        return wedgeProbe(libsSide);
    };
    a = sideValue(lW);
    {
        const Mirror mirrored(*this);
        b = sideValue(lE);
    }
    // Two negative sides add up as positives: -3 and -2 give 5, or 7 when the stone above has two
    // liberties.
    if (a < 0 && b < 0) return -a - b + (lN == 2 ? 2 : 0);
    // Compared as bytes: a negative value counts as the larger.
    const bool aLarger = (a < 0) || (b >= 0 && a > b);
    const int h = aLarger ? a : b;
    const int l = aLarger ? b : a;
    if (h < 0) return l + 2;
    if (h == 0) return -2;
    if (h == 6) return l + 2;
    if (h <= 5) return lN == 2 ? l + 2 : l - 2;
    // Only h of 7 or more gets here: 11 and 4 give 2 + 11 = 13, or 15 when lN is 2.
    return l / 2 + h + (lN == 2 ? 2 : 0);
}

}  // namespace nuvrad
