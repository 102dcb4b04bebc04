// The shape reader's open-board list, in all four orientations: the rows
// for an own stone and for an empty point below P (the longer rows for an
// own stone below are in ShapeReaderOpenOwn.cpp, those for an opponent
// stone below in ShapeReaderOpenOpp.cpp). The rows that need the region
// steps of the judgment or a second candidate's pattern are not read here.

#include "ShapeReader.h"

#include <algorithm>

namespace nuvrad {

void ShapeReader::openShapes() {
    for (int turn = 0; turn < 4; ++turn) {
        if (w_.decision == 0 && own(S))
            ownBelow();
        else if (w_.decision == 0 && is(S, Want::Empty))
            emptyBelow();
        else if (w_.decision == 0 && oppBelow(turn))
            turn += 2;  // the rows ran a half turn on
        rotate();
    }
}

void ShapeReader::ownBelow() {
    if (own(W) && own(N) && own(E)) {
        if (mapDAtP() == 8) decide(0, 0);
        return;
    }
    const bool westOpp = opp(W);
    const bool eastOpp = opp(E);
    if (opp(N)) {
        if (westOpp || eastOpp)
            firstRow([&] { return cutAbove(); }, [&] { return cutUnderEdge(); }, [&] { return cutAboveBeside(false); },
                     [&] { return cutAboveBeside(true); });
        else if (own(W) || own(E))
            firstRow([&] { return givenUpBelow(); }, [&] { return wallBeside(); }, [&] { return besideOwn(); });
        else
            firstRow([&] { return edgeStoneBelow(true); }, [&] { return underHanging(); });
        return;
    }
    if (!is(N, Want::Empty)) return;
    if (westOpp && eastOpp) {
        if (!firstRow([&] { return enclosedBeside(); }, [&] { return betweenTowardEdge(0); },
                      [&] { return betweenTowardEdge(1); }, [&] { return betweenTowardEdge(2); },
                      [&] { return betweenUnderEdge(); }, [&] { return betweenOpen(); }))
            crossCutProbe();
        return;
    }
    if (westOpp || eastOpp) {
        if (!own(W) && !own(E)) firstRow([&] { return wrappedBelow(); }, [&] { return edgeStoneBelow(false); });
        return;
    }
    if (own(W) || own(E)) return;
    if (firstRow([&] { return belowOwn(true); }, [&] { return belowOwn(false); })) return;
    if (opp(SW) && opp(SE))
        firstRow([&] { return underBoth(); });
    else if (opp(SW) || opp(SE))
        firstRow([&] { return underOneSide(0); }, [&] { return underOneSide(1); }, [&] { return hangingBelow(); },
                 [&] { return underOneSide(2); });
}

// An own stone beside P, the opponent above and on both lower diagonals.
bool ShapeReader::besideOwn() {
    static constexpr Diagram R5("??????? / ??????? / ?..O..? / #.XP.X? / ?.OXO.? / ?....?? / ???#???");
    if (!fitsAll(R5)) return false;
    setStatusAt(point(SW), StatusLost);
    decide(evaluateOpponentMove(point(E)), 0);
    return true;
}

// The opponent above and beside P, cut along the edge below.
bool ShapeReader::cutAbove() {
    static constexpr Diagram R7("??????? / ??????? / ??oOo?? / ??OP.X? / ??OX... / ??....? / ???#???");
    if (!fitsAll(R7)) return false;
    decide(evaluateExchange(point(S2), point(SE)), 0);
    w_.decision = 2;
    return true;
}

// P between two opponent stones with open space toward the east edge.
bool ShapeReader::betweenOpen() {
    static constexpr Diagram R29("??????? / ??????? / ??..... / ??OPO.. / ???X... / ????O.. / ???????");
    if (!fitsAll(R29) || !fits({{E4, Want::Off}})) return false;
    offer(N);
    offer(SE);
    decide(evaluateExchange(point(NE), point(N)), 10);
    return true;
}

// Opponent stones under the own stone below P: the answer beside them
// (`beside`) or on the far side.
bool ShapeReader::belowOwn(bool beside) {
    static constexpr Diagram R36("??????? / ??????? / ???.??? / ??.P.?? / ??OX??? / ?.XO??? / ??O????");
    static constexpr Diagram R38("??????? / ??????? / ??????? / ??.P.?? / ??OX.O? / ?..O..? / ??...??");
    if (beside) {
        if (!fitsAll(R36)) return false;
        decide(evaluateOpponentMove(point(S2W2)), 0);
        return true;
    }
    if (!fitsAll(R38) || !fits({{S4, Want::Off}})) return false;
    decide(answerAt(S2E1), 0);
    return true;
}

// The own stone below P hangs toward open space past the opponent's stones.
bool ShapeReader::hangingBelow() {
    static constexpr Diagram R46("??????? / ???..?? / ?.O...? / ?..P..# / ?OOX..? / ?xX...? / ??...??");
    if (!fitsAll(R46)) return false;
    const int t = evaluateExchange(point(N), point(S3));
    freshStart();
    const int u = answerAt(N);
    decide(std::max(t, u), 8);
    return true;
}

void ShapeReader::emptyBelow() {
    if (opp(SW) && opp(SE)) {
        firstRow([&] { return capBetween(); });
        return;
    }
    if (opp(SW) || opp(SE)) {
        firstRow([&] { return shoulderHit(false); }, [&] { return shoulderHit(true); }, [&] { return shoulderOver(); });
        return;
    }
    for (const Cell c : {W, N, E, NW, NE, SW, SE})
        if (!is(c, Want::Empty)) return;
    if (own(S2)) firstRow([&] { return aboveOwn(true); }, [&] { return aboveOwn(false); });
}

// P above two opponent stones on its lower diagonals, own stones to the east.
bool ShapeReader::capBetween() {
    static constexpr Diagram R1("??????? / ???xX.. / ??...X. / ??.P.O. / ?.O.O.. / ?.....? / ??...??");
    if (!fitsAll(R1) || !fits({{E4, Want::Off}})) return false;
    playExchange(point(S), point(E));
    decide(evaluateOpponentMove(point(S1E2)), 4);
    return true;
}

// A lone candidate over the opponent's stones on SW and two points east
// below, an own stone beyond them on the east (E4 or (4,1); `near`: on E3):
// the bonus counts the own side's hold on the space above; the opponent's
// push at S is answered at E2 and judged without the kind of its region.
bool ShapeReader::shoulderHit(bool near) {
    static constexpr Diagram R3("??x...? / ?x..... / ?x..... / ?..P... / ?.O..O. / ?...... / ??....?");
    static constexpr Diagram R5("??x...? / ?x..... / ?x..... / ?..P..X / ?.O..O? / ?.....? / ??....?");
    if (!fitsAll(near ? R5 : R3) || !fits({{S4, Want::Off}, {N4, Want::NoB}, {N4E1, Want::NoB}})) return false;
    int t = 0;
    if (near) {
        t = 2;
        if (mapB(N2E3) > 0) {
            if (mapB(E3) <= -4) t = mapB(E3);
            t += northCount();
        }
    } else {
        if (!is(E4, Want::NoB) || !is(S1E4, Want::NoB)) return false;
        if (own(E4))
            t = 1;
        else if (!own(S1E4))
            return true;
        if (mapB(N2E3) > 0) t += northCount();
    }
    if (t > 0) raiseBonus(side(), t);
    if (near) offer(E2);
    playExchange(point(S), point(E2));
    const int below = point(S);
    decide(judgeInSteps({.afterSecond = [&] { clearRegionKind(below); }}), 0);
    offer(NW);
    offer(near ? NE : N1E2);
    return true;
}

int ShapeReader::northCount() const {
    const auto held = [&](int q) { return stoneAt(q) != 0 || judgedAt(q) > 0; };
    int t = 0;
    if (held(point(N4)) || held(point(N4E1))) t += 2;
    // The point Q two east and three north of P, with its neighbours.
    for (const Cell c : {W, N, E, S, SW, NE, SE})
        if (stoneAt(pointBeyond(N3E2, c)) != 0) return t;
    const int far = pointBeyond(N3E2, N2E1);
    if (stoneAt(pointBeyond(N3E2, NW)) == 2 || stoneAt(far) == 2) return t;
    if (stoneAt(far) == 1 || judgedAt(far) > 0) t += 3;
    return t;
}

int ShapeReader::judgedAt(int point) const {
    if (!isGridPoint(point)) return 0;
    const int v = core_.position().JudgedAreaValue[point];
    return swapped() ? -v : v;
}

// A shoulder over the opponent's stones below: the worse of the position as
// it is and after the opponent's push between.
bool ShapeReader::shoulderOver() {
    static constexpr Diagram R7("??????? / ??????? / ??...?? / ??.P..? / ??O..?? / ??XOO?? / ???????");
    if (!fitsAll(R7)) return false;
    if (core_.ReadArea(p_, view(S2W1)) != 0) return true;
    const int t = judge();
    decide(std::min(t, evaluateExchange(point(S), point(E))), 0);
    w_.decision = 2;
    return true;
}

// A lone candidate above an own stone two points below, the opponent near
// the edge side (`near`: the opponent two points above; else three).
bool ShapeReader::aboveOwn(bool near) {
    static constexpr Diagram R9("??????? / ?..O..? / ....... / ...P... / ....... / ?.OX..? / ??O..??");
    static constexpr Diagram R11("??.O.?? / ?.....? / ....... / ...P... / ....... / ?.OX..? / ??O..??");
    if (!fitsAll(near ? R9 : R11) || !fits({{W4, Want::Off}})) return false;
    decide(judge(), 5);
    return true;
}

}  // namespace nuvrad
