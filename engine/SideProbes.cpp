// Side probes of the centre rule set: small values from one side of the
// candidate point. The right-hand forms are the left-hand ones mirrored.

#include "CandidateRules.h"

namespace nuvrad {

using namespace candidate;

// Scores the shape around the candidate point for other rules, some methods by a returned number
// and some by adding to the running own and opponent values. The lower-side value settles its near
// side first, often with an early return, and passes what is left to the value of the group below
// when that group has fewer than three liberties. Left forms hold the logic; the right forms call
// them while a Mirror object is in scope, so a change to one side changes both.
int CandidateRules::CoreLowerLeftValue() {
    int v = 0;
    if (dead(SW) || lib(SW) < 2) return -2;
    if (is(N, OppOrOff)) return 2;
    if (is(W2, OppOrOff) || is(NW, OppOrOff) || is(NE, OppOrOff)) {
        v = 1;
    } else if (is(S1W2, OppOrOff)) {
        const auto strongAbove = [&] { return is(N1W2, OppOrOff) && lib(N1W2) > 2; };
        // Either condition skips the penalties below and goes on to the right-hand part with v
        // still 0.
        if (lib(SW) > 2 || is(S2, OppOrOff)) {
            // the right-hand part
        } else if (is(W3, OppOrOff)) {
            if (is(S1W3, OppOrOff)) {
                if (!strongAbove()) return -4;
            } else {
                const int above = lib(N1W2);
                if (above < 2) return -4;
                // Two liberties end the method here with -4 or -2; with three or more, v stays 0
                // and the right-hand part decides.
                if (above == 2) return is(N1W2, OwnOrOff) ? -4 : -2;
            }
        } else if (is(W3, OwnOrOff) && lib(W3) != 2) {
            if (!strongAbove()) return -4;
        } else if (is(N1W2, OwnOrOff)) {
            return -4;
        }
    } else if (is(S2W1, OwnOrOff) && n(SW) == 1 && lS != 2) {
        return (is(S2, OwnOrOff) || is(S1E2, OppOrOff) || !is(S2E1, Empty)) ? -2 : -1;
    }

    // The right-hand part.
    if (is(NE, OppOrOff)) return v;
    if (is(E2, OppOrOff) || is(N2E1, OppOrOff) || is(N1E2, OppOrOff)) return v + 3;
    if (is(S1E2, OppOrOff) && lib(S1E2) > 2) {
        if (is(S2, NotOwn)) return v + 5;
        v += 1;
    }
    if (lS > 3) return v;
    if (lS == 3) return (is(S1E2, OwnOrOff) || is(S2E1, OwnOrOff)) ? v : v + 2;
    // Fewer than three liberties below: the extra 1 is the base for the group value. With v at 1,
    // no weak neighbour and own stones on S2E1 and S2, the result is 1 + 1 + 5 = 7.
    return CoreBelowGroupValueRight(v + 1);
}

int CandidateRules::CoreLowerRightValue() {
    const Mirror mirrored(*this);
    return CoreLowerLeftValue();
}

int CandidateRules::CoreBelowPairValue() { return lib(S) == 2 ? CoreBelowGroupValueRight(0) : 0; }

// Neighbours with one liberty decide first, so the shape tests run only when there are none. The
// result is always v plus an offset from -2 to 5.
int CandidateRules::CoreBelowGroupValueRight(int v) {
    const AdjacentCount weak = weakList(S, 1);
    if (weak.total > 0) return weak.open > 0 ? v - 2 : v + 3;
    if (is(S2E1, OwnOrOff)) {
        if (is(S2, OwnOrOff)) return v + 5;
        if (is(S1E2, OwnOrOff)) return v + (is(S2E2, OppOrOff) ? 2 : 3);
        if (is(S1E2, OppOrOff)) return v;
        return is(S2E2, OwnOrOff) ? v + 3 : v;
    }
    if (is(S1E2, OwnOrOff) && (is(E2, OwnOrOff) || is(S2E2, OwnOrOff))) return v + 3;
    return v;
}

int CandidateRules::CoreBelowGroupValueLeft(int v) {
    const Mirror mirrored(*this);
    return CoreBelowGroupValueRight(v);
}

// Gives 0 unless the west group has exactly two liberties; a neighbour with one liberty then
// settles the value before the stones above are read.
int CandidateRules::CoreLeftGroupValue() {
    if (lib(W) != 2) return 0;
    const AdjacentCount weak = weakList(W, 1);
    if (weak.total > 0) return weak.open > 0 ? -2 : 3;
    if (is(N1W2, OppOrOff)) {
        if (is(W2, OppOrOff)) return 5;
        if (is(N2W1, OppOrOff)) return is(N2W2, OwnOrOff) ? 2 : 3;
        if (is(N2W1, OwnOrOff)) return 0;
        return is(N2W2, OppOrOff) ? 3 : 0;
    }
    return (is(N2W1, OppOrOff) && (is(N2, OppOrOff) || is(N2W2, OppOrOff))) ? 3 : 0;
}

void CandidateRules::CoreLowerLeftOpponentShape() {
    if (!fits({{S, Own}, {SW, Opp}, {W, Empty}, {NW, Empty}, {N, Empty}, {NE, Empty}, {E, Empty}, {SE, Empty}}) ||
        is(W2, OwnOrOff) || is(E2, OwnOrOff) || !is(N2E1, Empty))
        return;
    const auto strong = [&](Cell q) {
        // An own group above: short of liberties ends, two costs the own
        // value, more makes P good for both.
        const int l = lib(q);
        if (l == 2) {
            addOwn(-2);
        } else if (l > 2) {
            addOpp(5);
            addOwn(3);
        }
    };
    bool farLeft = false;
    if (line(N2) < 2) {
        addOwn(2);
        addOpp(1);
        farLeft = true;
    } else {
        // With above true, an own stone on N2 passes the next test and stops at the one for an
        // empty N2, so nothing is added.
        const bool above = lS > 3 || (lS == 3 && tryOpp(SE) < 3);
        if (!above && is(N2, OwnOrOff)) {
            if (lib(N2) > 2) {
                addOpp(5);
                addOwn(3);
            } else {
                addOwn(-2);
            }
            return;
        }
        if (!is(N2, Empty)) return;
        if (is(N2W1, OppOrOff)) {
            farLeft = true;
        } else if (is(N3, OwnOrOff)) {
            if (lib(N3) >= 2) strong(N3);
        } else if (is(N2W1, OwnOrOff)) {
            // N2W1 with two liberties gives the opponent 4 and own -2; with three, the opponent
            // gets 4 + 5 = 9 and own 3. With one, neither changes.
            if (lib(N2W1) >= 2) {
                addOpp(4);
                strong(N2W1);
            }
        } else if (is(N3, OppOrOff)) {
            farLeft = true;
        } else if (is(N3W1, OwnOrOff)) {
            if (lib(N3W1) >= 2) strong(N3W1);
        } else {
            farLeft = true;
        }
    }
    // What was added near the edge stands: own 2 and opponent 1 become 0 and 1 if N1W2 has two
    // liberties.
    if (!farLeft || !is(N1W2, OwnOrOff)) return;
    const int l = lib(N1W2);
    if (l == 2) {
        addOwn(-2);
    } else if (l > 2) {
        if (is(W2, OppOrOff)) {
            addOpp(5);
            addOwn(3);
        } else {
            addOwn(5);
            addOpp(lS == 2 ? 5 : -2);
        }
    }
}

void CandidateRules::CoreLowerRightOpponentShape() {
    const Mirror mirrored(*this);
    CoreLowerLeftOpponentShape();
}

int CandidateRules::escapeFinal() const { return is(N2, OppOrOff) ? 2 : 4; }

// Besides returning a class, this can add 4 to the own value, so calling it twice counts that
// twice.
int CandidateRules::CoreLeftEscapeClass() {
    if (is(W2, OwnOrOff)) return dead(W2) ? escapeFinal() : -5;
    int k = 0;
    for (const Cell q : {N1W2, S1W2}) {
        if (is(q, OwnOrOff) && !dead(q)) {
            if (!(is(W2, OppOrOff) && lib(W2) >= 2)) return -3;
            // Set rather than summed: two living own groups still add 4 once.
            k = 4;
        }
    }
    addOwn(k);
    if (k == 4) return -1;
    if (is(N1W2, Empty)) {
        const int t = tryOwn(N1W2);
        if (t > 3) return escapeFinal();
        if (t == 3) {
            if (mapA(N1W2) > -5) return escapeFinal();
            if (!is(S1W2, Empty) || tryOwn(S1W2) < 3) return 2;
            return escapeFinal();
        }
    }
    // Reached when N1W2 is not empty, or when a stone tried there has fewer than three liberties.
    if (!is(S1W2, Empty)) return -1;
    const int t = tryOwn(S1W2);
    if (t < 3) return -1;
    if (t > 3) return escapeFinal();
    return mapA(S1W2) <= -5 ? 2 : escapeFinal();
}

int CandidateRules::CoreRightEscapeClass() {
    const Mirror mirrored(*this);
    return CoreLeftEscapeClass();
}

}  // namespace nuvrad
