// The shape reader's second-line rows for an opponent stone above P: the
// push under a stone beside P, the hane under the stones above and the
// stones that stand two and three points above.

#include "ShapeReader.h"

#include <algorithm>

namespace nuvrad {

void ShapeReader::secondLineUnderOpponent() {
    if (own(W) || own(E)) {
        firstRow([&] { return cutBetween(); }, [&] { return savedWall(); }, [&] { return besideEdgeRun(); });
        return;
    }
    if (opp(W) || opp(E)) {
        firstRow([&] { return pushedBeside(0); }, [&] { return pushedBeside(1); }, [&] { return pushedBeside(2); },
                 [&] { return pushedBeside(3); }, [&] { return atariBeside(true); },
                 [&] { return atariBeside(false); });
        return;
    }
    const bool ownNW = own(NW);
    const bool ownNE = own(NE);
    if (ownNW != ownNE) {
        const Cell other = ownNW ? NE : NW;
        if (opp(other))
            firstRow([&] { return haneUnder(true); }, [&] { return haneUnder(false); });
        else if (is(other, Want::Empty))
            firstRow([&] { return answerUnder(true); }, [&] { return answerUnder(false); },
                     [&] { return guardedUnder(); }, [&] { return twoAbove(); }, [&] { return haneAtEdge(); },
                     [&] { return extendedUnder(false); }, [&] { return extendedUnder(true); },
                     [&] { return haneOpen(); });
        return;
    }
    if (ownNW) return;
    if (opp(NW) || opp(NE)) {
        firstRow([&] { return underTwo(); });
        return;
    }
    highAbove();
}

// P cut from the own stone two points west by the opponent's stone beside
// it: the own stone given up when it is unsettled, P's string given up when
// it can be captured; otherwise the opponent's hane under P decides: when it
// captures P's string, the connection under NW is read, else the point NW
// counts for S no worse than a near opponent point.
bool ShapeReader::cutBetween() {
    static constexpr Diagram F1("??????? / ??????? / ??.O??? / ?XOPX?? / ?....?? / ???#??? / ???????");
    if (!fitsAll(F1)) return false;
    if (!alive(W2)) {
        setStatusAt(point(W2), StatusLost);
        decide(judge(), 0);
        return true;
    }
    const int g = chainAt(p_);
    int capture = 0;
    if (canCapture(g, capture) > 0) {
        setStatus(g, StatusLost);
        decide(judge(), 0);
        return true;
    }
    core_.CorePlayMove(point(SW), opponent());
    if (canCapture(chainAt(p_), capture) > 0) {
        freshStart();
        decide(std::min(evaluateExchange(point(NW), point(SW)) + 6, MaxValue), 0);
        return true;
    }
    decide(judgeInSteps({.beforeRegions =
                             [&] {
                                 if (core_.ReadArea(p_, view(NW)) > -4) core_.WriteArea(p_, view(NW), -1);
                             }}),
           0);
    return true;
}

// The own stone beside P whose region the judgment without trial moves
// found strong: S descends under the opponent's push at E.
bool ShapeReader::savedWall() {
    static constexpr Diagram F3("??????? / ??????? / ?X?Oo?? / ?oXP..? / ?X....? / ???#??? / ???????");
    if (!fitsAll(F3)) return false;
    if (opp(W2) && !dead(W2)) return true;
    if (is(NE, Want::Empty) && own(N1E2)) return true;
    const RegionSnapshot& saved = core_.search().regions;
    const int q = point(W);
    const int r = saved.taken && isGridPoint(q) ? saved.region[q] : 0;
    if (r == 0 || r >= UnitCount || saved.kind[r] == 0 || saved.strength[r] < 15) return true;
    decide(evaluateExchange(point(E), point(S)), 10);
    return true;
}

// Own stones beside P and up the third line against the opponent's wall.
bool ShapeReader::besideEdgeRun() {
    static constexpr Diagram F5("????.O? / ??..X.. / ??.OOXX / ??.PXOO / ??..... / ???#??? / ???????");
    if (!fitsAll(F5) || !fits({{E4, Want::Empty}, {N1E4, Want::Empty}, {S1E4, Want::Empty}})) return false;
    const Cell a = tryB(N1E4) > 2 ? N1E4 : E4;
    setStatus(chainAt(p_), StatusSettledSafe);
    decide(evaluateExchange(point(a), point(NW)), 0);
    return true;
}

// An opponent stone beside P with two or more liberties under the own
// stone on the diagonal: the sequences along the second and third lines.
bool ShapeReader::pushedBeside(int row) {
    static constexpr Diagram G1("??????? / .....x? / O.XO..? / ..OP.O? / .....?? / ???#??? / ???????");
    static constexpr Diagram G3("??????? / ??XXO?? / X.XO.o? / XOOP.o? / ....??? / ???#??? / ???????");
    static constexpr Diagram G5("??????? / ???XO?? / ??XO.o? / OOOP.o? / ....??? / ???#??? / ???????");
    static constexpr Diagram G7("??????? / ???X??? / .XXO.?? / .OOP.?? / .....?? / ???#??? / ???????");
    if (lib(W) < 2 && opp(W)) return false;
    switch (row) {
    case 0:
        if (!fitsAll(G1)) return false;
        playExchange(point(N2W1), point(NE));
        decide(evaluateExchange(point(N1W2), point(E)), 10);
        return true;
    case 1:
        if (!fitsAll(G3)) return false;
        playExchange(point(NE), point(S1W2));
        offer(E);
        playExchange(point(E), point(N1W2));
        decide(answerAt(S), 6);
        return true;
    case 2:
        if (!fitsAll(G5) || !fits({{W4, Want::A}, {S1W4, Want::Empty}})) return false;
        if (lib(W) > 3 || weakNeighbours(W, 3) != 0 || weakNeighbours(N, 1, true) != 0) return true;
        playExchange(point(NE), point(S1W3));
        offer(S1W3);
        offer(E);
        playExchange(point(E), point(S1W2));
        decide(answerAt(S), 6);
        return true;
    default:
        if (!fitsAll(G7) || !fits({{N1W4, Want::B}, {W4, Want::Empty}, {S1W4, Want::Empty}})) return false;
        if (lib(NW) < 3 || weakNeighbours(N, 1, true) != 0) return true;
        offer(NE);
        playExchange(point(NE), point(W3));
        offer(N1W3);
        decide(evaluateExchange(point(E), point(N1W3)), 8);
        return true;
    }
}

bool ShapeReader::diagonalHolds() const {
    const int l = lib(NW);
    return l > 2 || (l == 2 && own(N1W2));
}

// The opponent's push at E answered by the own stone under NW: a hane
// down to the edge when the own stone beyond NW holds, else a block.
void ShapeReader::haneTail(bool farSide) {
    if ((farSide && own(S1E3)) || !diagonalHolds()) return;
    if (own(N1W2)) {
        decide(std::max(evaluateExchange(point(E), point(S)) - 6, 1), 4);
    } else {
        decide(evaluateExchange(point(E), point(opp(N1W2) ? W2 : W)), 4);
    }
    w_.decision = 2;
}

// P under the opponent's stones above and on the far diagonal, the own
// stone on the near one (`open`: space on the far side; else the edge).
bool ShapeReader::haneUnder(bool open) {
    static constexpr Diagram H1("??????? / ??????? / ??XOO?? / ?..P..? / ?.....? / ???#??? / ???????");
    static constexpr Diagram H3("??????? / ??????? / ??XOO?? / ?..P.#? / ?....?? / ???#??? / ???????");
    if (!fitsAll(open ? H1 : H3)) return false;
    if (open || lib(N) >= 2) haneTail(open);
    return true;
}

// The opponent's stone two above P (`far`: an own stone on the far side of
// the third line): the push at E, the own answer, the opponent's cut.
bool ShapeReader::answerUnder(bool far) {
    static constexpr Diagram I1("??????? / ???O??? / ??XO.Xx / ?..P..x / ?...... / ???#??? / ???????");
    static constexpr Diagram I3("??????? / ???O??? / ??XO..? / ?..P... / ?...... / ???#??? / ???????");
    if (!fitsAll(far ? I1 : I3)) return false;
    const bool low = own(N1W2);
    if (lib(N) < 3 || !diagonalHolds()) return true;
    playExchange(point(E), point(low ? S : (opp(N1W2) ? W2 : W)));
    int v = 0;
    if (far) {
        v = answerAt(NE);
    } else {
        const int t = judge();
        core_.CoreRestoreTotals();
        v = std::min(answerAt(N1E2), t);
    }
    decide(low ? std::max(v - 6, 1) : v, far ? 6 : 0);
    w_.decision = 2;
    return true;
}

// The own stones above NW hemmed in by the opponent's stones: the own
// groups count safe, the opponent's hane at NE is answered at W2, and P's
// region is judged without its kind.
bool ShapeReader::guardedUnder() {
    static constexpr Diagram I5("??O..?? / xXOX..? / x.XO.O? / ?..P..? / ?....?? / ???#??? / ???????");
    if (!fitsAll(I5)) return false;
    setStatusAt(point(NW), StatusSettledSafe);
    setStatusAt(point(N2W2), StatusSettledSafe);
    offer(N1W2);
    playExchange(point(NE), point(W2));
    decide(judgeInSteps({.afterSecond = [&] { clearRegionKind(p_); }}), 16);
    return true;
}

// Own stones two above P, the opponent's stone between them.
bool ShapeReader::twoAbove() {
    static constexpr Diagram I7("?....?? / ..OX..? / ..XO.O. / ?..P..? / ?....?? / ???#??? / ???????");
    if (!fitsAll(I7)) return false;
    setStatusAt(point(NW), StatusSettledSafe);
    offer(N2W2);
    playExchange(point(NE), point(N2W2));
    offer(N1W2);
    decide(evaluateExchange(point(N3W1), point(W2)), 0);
    return true;
}

// The opponent's stone above P with the side edge two points east.
bool ShapeReader::haneAtEdge() {
    static constexpr Diagram I9("??????? / ??????? / ??XO.?? / ?..P.#? / ?....?? / ???#??? / ???????");
    if (!fitsAll(I9)) return false;
    const int l = lib(N);
    if (l > 2) {
        haneTail(false);
    } else if (l == 2) {
        if (!is(N2, Want::Empty) || !solidA(N2)) haneTail(false);
    }
    return true;
}

// Own stones on both sides of the third line (`both`) or on the near side
// with one beyond: the opponent's stone above is sealed at N2.
bool ShapeReader::extendedUnder(bool both) {
    static constexpr Diagram I11("??????? / ???...? / ?XXO..X / ...P... / ?.....? / ???#??? / ???????");
    static constexpr Diagram I13("??????? / ???...? / ?XXO.X? / ...P..? / ?.....? / ???#??? / ???????");
    if (!fitsAll(both ? I13 : I11)) return false;
    if (both) {
        setStatusAt(point(NW), StatusSettledSafe);
        offer(E);
        decide(evaluateExchange(point(N2), point(NE)), 10);
    } else {
        decide(evaluateExchange(point(N2), point(E)), 8);
    }
    return true;
}

// The opponent's stone above P in open space, the own stone on the diagonal.
bool ShapeReader::haneOpen() {
    static constexpr Diagram I15("??????? / ??????? / ??XO.?? / ?..P..? / ?.....? / ???#??? / ???????");
    if (!fitsAll(I15)) return false;
    const int l = lib(N);
    if (l > 2 || (l == 2 && (opp(N2) || tryA(NE) <= 2))) haneTail(true);
    return true;
}

// The opponent's stone above P with no stone on the diagonals: own stones
// on the third line one and two points aside.
void ShapeReader::highAbove() {
    if (!is(N2, Want::Empty)) return;
    if (off(E2) || off(W2)) {
        firstRow([&] { return towardEdge(false); }, [&] { return towardEdge(true); });
        return;
    }
    for (const Cell c : {W2, E2})
        if (!is(c, Want::NoA)) return;
    if (!own(N1W2) && !own(N1E2)) return;
    if (opp(N2W1) || opp(N2E1))
        firstRow([&] { return besideHigh(true); });
    else if (opp(N3))
        betweenHigh();
    else if (opp(N3W1) || opp(N3E1))
        firstRow([&] { return besideHigh(false); });
}

// Own third-line stones two points on both sides of the opponent's stone
// above P, another opponent stone two above it: P first joins both in one
// region (t); then the opponent's pushes at W, E and NE are answered, P's
// string given up, and the own stones join around N2 with the opponent's
// region above counted full. The smaller of the two judgments.
void ShapeReader::betweenHigh() {
    static constexpr Diagram K3("??.O.?? / ?.....? / xX.O.Xx / ...P... / ....... / ???#??? / ???????");
    if (!fitsAll(K3) || !fits({{N3W2, Want::NoB}, {N3E2, Want::NoB}})) return;
    const auto joinBoth = [&](int into) {
        core_.CoreRegionMerge(into, region(N1W2));
        core_.CoreRegionMerge(into, region(N1E2));
    };
    const int t = judgeInSteps({.afterFirst = [&] { joinBoth(core_.CoreRegionAt(p_)); }});
    w_.value = t;
    freshStart();
    raiseBonus(side(), 1);
    playExchange(point(W), point(NW));
    playExchange(point(E), point(N2));
    playExchange(point(NE), point(N2E1));
    setStatus(chainAt(p_), StatusLost);
    setStatusAt(point(E), StatusSettledSafe);
    setStatusAt(point(W), StatusSettledSafe);
    const int u = judgeInSteps({.afterFirst = [&] { joinBoth(region(N2)); },
                                .afterSecond =
                                    [&] {
                                        const int r = region(N);
                                        if (r != 0) core_.evaluation().UnitLifeScore[r] = 24;
                                    }});
    decide(std::min(u, t), 0);
}

// The side edge two points west of P, an own stone on the third line east
// (`shoulder`: and one above it).
bool ShapeReader::towardEdge(bool shoulder) {
    static constexpr Diagram K6("??..O.? / ??..... / ??.O.X. / ?#.P... / ??..... / ???#??? / ???????");
    static constexpr Diagram K8("??..O.? / ??....X / ??.O.X. / ?#.P... / ??..... / ???#??? / ???????");
    if (!fitsAll(shoulder ? K8 : K6)) return false;
    offer(E);
    if (shoulder) {
        decide(evaluateExchange(point(NE), point(E)), 4);
    } else {
        playExchange(point(NE), point(E));
        decide(evaluateExchange(point(N2E2), point(N1E3)), 4);
    }
    return true;
}

// An own stone on the third line aside P, the opponent's stone on the
// fourth line (`near`: beside N2) or the fifth.
bool ShapeReader::besideHigh(bool near) {
    static constexpr Diagram K1("???..?? / ??..OX? / ?x.O.Xx / ?..P..x / ?.....? / ???#??? / ???????");
    static constexpr Diagram K4("??..O?? / ?....x? / ?..O.Xx / ?..P..x / ?.....? / ???#??? / ???????");
    if (!fitsAll(near ? K1 : K4)) return false;
    if (near) {
        if (lib(N1E2) < 4) return true;
        offer(E);
        decide(evaluateExchange(point(W), point(E)), 1);
        return true;
    }
    offer(E);
    playExchange(point(W), point(E));
    const int t1 = answerAt(N1W2);
    raiseBonus(side(), 1);
    freshStart();
    playExchange(point(E), point(NE));
    playExchange(point(W), point(N2));
    decide(std::min(t1, evaluateExchange(point(NW), point(N2E1))), 0);
    return true;
}

}  // namespace nuvrad
