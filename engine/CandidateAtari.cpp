// Shared rules of the candidate rule sets: an own string in atari below the
// point (its escape judged from the stones around its last stone) and the
// knight's-move cut between an own stone below and one two points aside.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

void CandidateRules::CoreAtariPatterns() {
    // The 3 x 3 square around P holds only the stone below and the two
    // opponent stones beside it.
    const bool bareSquare =
        fits({{S, Own}, {SW, Opp}, {SE, Opp}, {W, Empty}, {NW, Empty}, {N, Empty}, {NE, Empty}, {E, Empty}});
    if (fits({{S, Own}, {SW, Opp}, {SE, Opp}, {S2, Opp}})) {
        if (bareSquare) addBoth(2);
        escapeValue(S);
    } else if (fits({{S, Own}, {S2, Own}, {SW, Opp}, {SE, Opp}, {S2W1, Opp}, {S2E1, Opp}, {S3, Opp}})) {
        if (bareSquare) addBoth(2);
        escapeValue(S2);
    }
    lS = 1;
}

void CandidateRules::escapeValue(Cell q) {
    // The last stone of the string, walled in on three sides: judged in the
    // frame in which P lies above it.
    if (line(q) == 2) return;
    int v = 0;
    {
        const ViewKeeper keep(core_.position());
        CandidateRules stone(core_);
        if (stone.openUpright(point(q))) {
            for (int t = 0; t < 4; ++t) {
                if (stone.fits({{W, Opp}, {E, Opp}, {S, Opp}})) {
                    v = stone.surroundValue();
                    break;
                }
                stone.rotate();
            }
        }
    }
    if (v == -3) {
        addOwn(5);
        addOpp(8);
    } else {
        addBoth(v);
    }
    lS = 1;
}

int CandidateRules::surroundValue() {
    // The opponent groups below, right and left of the stone.
    const GroupState below = state(S);
    const GroupState right = state(E);
    const GroupState left = state(W);
    const int lB = lib(S);
    const int lR = lib(E);
    const int lL = lib(W);
    if ((below == GroupState::Unsettled && lB == 1) || (right == GroupState::Unsettled && lR == 1) ||
        (left == GroupState::Unsettled && lL == 1))
        return -3;
    if (below == GroupState::Dead || right == GroupState::Dead || left == GroupState::Dead) return -2;

    int e = 0;
    int f = 0;
    if (is(SW, OppOrOff)) {
        e = -1;
    } else if (is(SW, Own)) {
        if (dead(SW))
            e = -1;
        else if (safe(SW))
            return 10;
        else
            e = 9;
    }

    // The right diagonal; `closed` when it gives no way out.
    int rightLibs = 0;
    bool closed = false;
    if (is(SE, OppOrOff) || (is(SE, Own) && dead(SE))) {
        closed = true;
    } else if (is(SE, Own) && safe(SE)) {
        return 10;
    } else if (is(SE, Own)) {
        if (e > 0) return 9;
        if (e < 0) return 3;
        f = 9;
    } else {
        rightLibs = tryOwn(SE);
        closed = rightLibs < 2;
    }
    if (closed) {
        f = -1;
        if (e > 0) return 3;
        if (e < 0) return -1;
    }
    if (e == 0) {
        const int leftLibs = tryOwn(SW);
        if (leftLibs >= 2) {
            e = surroundSide(lB, lL, leftLibs);
        } else {
            if (f > 0) return 3;
            if (f < 0) return -1;
        }
    }
    if (f == 0) {
        const Mirror mirrored(*this);
        f = surroundSide(lB, lR, rightLibs);
    }
    const int g = std::max(e, f);
    const int k = std::min(e, f);
    if (g < 0) return g - 1;
    return std::max((g + 1 + (g == k ? 1 : 0)) / 2, k);
}

int CandidateRules::surroundSide(int lB, int lSide, int liberties) {
    // The way out over the lower-left diagonal (the mirror gives the right).
    const std::function<int(int)> bonus = [&](int v) {
        return v + ((is(W2, OppOrOff) || is(N1W2, OppOrOff) || is(NW, OppOrOff)) ? 0 : 1);
    };
    if (lB <= 2) return bonus(7);
    if (lSide <= 2) {
        if (!is(W2, OppOrOff) || is(S1W2, OwnOrOff)) return 7;
        return (is(S2W1, OwnOrOff) && liberties >= 3 && surroundCutTest()) ? 6 : 5;
    }
    return roomValue({S2W1, S1W2, S2W2, W2, S2, SW, OwnOrOff, OppOrOff}, liberties, 0, bonus);
}

int CandidateRules::roomValue(const RoomCells& k, int liberties, int unchanged,
                              const std::function<int(int)>& bonus) const {
    if (is(k.near, k.friendly)) return std::min(liberties + 2, 6);
    if (is(k.side, k.friendly)) {
        const int v = std::min(liberties, 4);
        return liberties == 2 ? bonus(v) : v;
    }
    if (is(k.far, k.friendly)) {
        const int n = lib(k.far) - ((is(k.pressA, k.hostile) || is(k.pressB, k.hostile)) ? 1 : 0);
        if (n <= 0) return unchanged;
        return n < 3 ? bonus(std::min(n, 4)) : std::min(n, 4);
    }
    return bonus(line(k.diagonal) == 2 ? 1 : 2);
}

bool CandidateRules::surroundCutTest() const {
    if (is(S2W2, OwnOrOff)) return is(S1W3, OppOrOff) && lib(S1W3) <= 2;
    return is(S1W3, NotOwn) || (is(S1W3, OwnOrOff) && lib(S1W3) >= 2 && is(S2W2, OppOrOff) && lib(S2W2) <= 2);
}

void CandidateRules::CoreKnightCutValue() {
    bool stopAll = false;
    bool trialDone = false;
    int trialLibs = 0;
    const int u = knightCutHalf(stopAll, trialDone, trialLibs);
    if (stopAll) return;
    int w = 0;
    {
        const Mirror mirrored(*this);
        w = knightCutHalf(stopAll, trialDone, trialLibs);
    }
    if (stopAll) return;
    addOwn(std::max(u, w) + std::min(u, w) / 2);
}

int CandidateRules::knightCutHalf(bool& stopAll, bool& trialDone, int& trialLibs) {
    // The right half: own stones below P and two points right of it, the
    // opponent's cut on (1,0). The left half is its mirror image.
    if (!fits({{S, Own}, {E2, Own}, {E, Empty}, {SE, Empty}, {N, NotOwn}, {S1E2, NotOpp}})) return 0;
    if (!trialDone) {
        trialLibs = tryHere(2);
        trialDone = true;
    }
    if (trialLibs < 2) {
        stopAll = true;
        return 0;
    }
    int u = 0;
    enum class Next { ShapeBonus, NeedStone, Connect, End } next = Next::End;
    if (trialLibs == 2) {
        next = Next::NeedStone;
    } else if (is(S2E1, OppOrOff)) {
        if (dead(S2E1) || tryOpp(SE) <= 2) {
            next = Next::NeedStone;
        } else {
            u = is(S1E2, Own) ? 3 : 1;
            next = Next::ShapeBonus;
        }
    } else if (is(S1E2, Own)) {
        next = Next::Connect;
    } else if (is(S2E2, OppOrOff) && tryOpp(SE) > 2) {
        next = Next::ShapeBonus;
    } else {
        return 0;
    }

    auto openSide = [&] { return fits({{W, Empty}, {SW, Empty}}) && !is(NW, OwnOrOff) && !is(NE, OwnOrOff); };
    if (next == Next::ShapeBonus) {
        if (is(W, OppOrOff)) {
            u += 3;
            if (is(N, Opp)) u -= 2;
            return u;
        }
        if (is(N, Opp)) {
            if (is(NE, OwnOrOff)) return u;
            u += 5;
            if (is(SW, OppOrOff)) u -= 2;
        } else if (is(NW, OppOrOff) || is(NE, OppOrOff)) {
            u += 3;
        }
        if (openSide()) u += 4;
        return u;
    }
    if (next == Next::NeedStone && !is(S1E2, Own)) return 0;

    // The own stone on (2,1) joins the stone on (2,0) to the one below.
    if (!is(NE, OppOrOff)) {
        // The stone on (2,0) is short of liberties: the cut is urgent for
        // the opponent; the own value takes the closing bonus's 4.
        if (lib(E2) > 2) return 0;
        addOpp(6);
        return 4;
    }
    if (dead(NE) || lib(NE) <= 2) return 0;
    if (lib(E2) != 2) {
        u = 2;
    } else if (is(S2E1, OwnOrOff) && is(W, NotOwn) && is(NW, OwnOrOff)) {
        addOpp(8);
        if (!is(SW, Own)) {
            addOpp(6);
            return 12;
        }
        return 8;
    } else {
        u = 4;
    }
    if (!openSide()) return u;
    // The closing bonus.
    if (is(N2W1, NotOwn)) {
        u += 4;
    } else if (is(N2W1, Own)) {
        if (!is(N, Empty) || is(NW, Opp) || !is(N1W2, Empty) || is(W2, OwnOrOff)) u += 4;
    }
    return u;
}

}  // namespace nuvrad
