// The shape reader's second-line list (the edge two points below P):
// hanes, descents and cuts on the second line; the rows under an opponent
// stone above P are in ShapeReaderSecondAbove.cpp.

#include "ShapeReader.h"

#include <algorithm>

namespace nuvrad {

void ShapeReader::secondLineShapes() {
    for (int turn = 0; turn < 4; ++turn) {
        if (w_.decision == 0 && off(S2)) secondLineTree();
        rotate();
    }
}

void ShapeReader::secondLineTree() {
    if (opp(S)) {
        firstRow([&] { return underStone(); });
        return;
    }
    const bool westOpp = opp(W);
    const bool eastOpp = opp(E);
    if (own(N)) {
        if (westOpp && eastOpp)
            firstRow([&] { return betweenTwo(0); }, [&] { return betweenTwo(1); }, [&] { return betweenTwo(2); },
                     [&] { return betweenTwo(3); });
        else if ((westOpp || eastOpp) && !own(W) && !own(E))
            firstRow([&] { return cutUnder(0); }, [&] { return cutUnder(1); }, [&] { return cutUnder(2); },
                     [&] { return cutUnder(3); });
        else if (!westOpp && !eastOpp && (own(W) || own(E)))
            firstRow([&] { return filledSide(0); }, [&] { return filledSide(1); }, [&] { return filledSide(2); });
        else if (!westOpp && !eastOpp)
            firstRow([&] { return hangingHane(true); });
        return;
    }
    if (opp(N)) {
        secondLineUnderOpponent();
        return;
    }
    if (!is(N, Want::Empty)) return;
    if (!westOpp && !eastOpp && !own(W) && !own(E)) {
        if (own(SW) || own(SE)) return;
        if (opp(SW) || opp(SE))
            firstRow([&] { return hangingHane(false); });
        else if (opp(NW) || opp(NE))
            firstRow([&] { return pokeUnder(); });
        else if (own(NW) || own(NE))
            firstRow([&] { return wallAbove(false); }, [&] { return wallAbove(true); });
        return;
    }
    if (own(W) || own(E)) {
        firstRow([&] { return pushUnder(); });
        return;
    }
    secondLineBesideOpponent();
}

void ShapeReader::secondLineBesideOpponent() {
    if (opp(SW) || opp(SE)) {
        firstRow([&] { return wrappedBeside(); });
        return;
    }
    if (own(SW) || own(SE)) return;
    const bool oppNW = opp(NW);
    const bool oppNE = opp(NE);
    if (oppNW == oppNE) {
        if (!oppNW && (own(NW) || own(NE))) firstRow([&] { return runBeside(); });
        return;
    }
    const Cell other = oppNW ? NE : NW;
    if (own(other))
        firstRow([&] { return blockedBeside(0); }, [&] { return blockedBeside(1); }, [&] { return blockedBeside(2); },
                 [&] { return blockedBeside(3); }, [&] { return blockedBeside(4); });
    else if (is(other, Want::Empty))
        firstRow([&] { return diagonalCut(0); }, [&] { return diagonalCut(1); }, [&] { return diagonalCut(2); });
}

// An opponent stone under P: the own stones on the edge side are cut.
bool ShapeReader::underStone() {
    static constexpr Diagram A1("??????? / ??O???? / XO..??? / .XOP.?? / X.XO.?? / ???#??? / ???????");
    if (!fitsAll(A1)) return false;
    if (lib(N1W2) >= 2 && lib(N2W1) >= 2) decide(evaluateExchange(point(S1W2), point(W3)), 0);
    return true;
}

// P between two opponent stones under its own stone: the block (B1), the
// sequence along the edge (B3), the descent past a short-of-liberties
// stone (B5) and the hane toward own stones on the far side (B7).
bool ShapeReader::betweenTwo(int row) {
    static constexpr Diagram B1("??????? / ?xx???? / ?.XX??? / ?OOPO?? / #....?? / ???#??? / ???????");
    static constexpr Diagram B3("??????? / ?..???? / ?..X??? / ?OOPO?? / #....?? / ???#??? / ???????");
    static constexpr Diagram B5("??????? / ??????? / x??X??? / .OOPO?? / .....?? / ???#??? / ???????");
    static constexpr Diagram B7("??????? / ??X..O? / .X.XOXX / ..OPOX. / ......X / ???#??? / ???????");
    switch (row) {
    case 0:
        if (!fitsAll(B1)) return false;
        if (tryA(N1W2) < 3) return true;
        setStatusAt(point(W), StatusLost);
        offer(N1W2);
        decide(evaluateExchange(point(S), point(SW)), 10);
        return true;
    case 1:
        if (!fitsAll(B3)) return false;
        playExchange(point(S), point(SW));
        playExchange(point(SE), point(NW));
        playExchange(point(S1W2), point(N1W2));
        decide(answerAt(SW), 10);
        return true;
    case 2:
        if (!fitsAll(B5) || !fits({{W4, Want::Empty}, {S1W4, Want::Empty}})) return false;
        if (lib(W) != 3 || safeOpponentAt(pointBeyond(S1W4, W))) return true;
        offer(W3);
        playExchange(point(S), point(W3));
        decide(answerAt(SW), 8);
        return true;
    default:
        if (!fitsAll(B7) || !fits({{E4, Want::A}})) return false;
        for (const Cell c : {E2, E4, S1E3}) setStatusAt(point(c), StatusSettledSafe);
        decide(evaluateExchange(point(N2E1), point(SE)), 14);
        return true;
    }
}

// An opponent stone beside P under the own stone above: the own wall
// above the opponent's pair (C1), the cut on the far side (C3), the own
// stone two points away cut off (C5), or joined along the third line (C7).
bool ShapeReader::cutUnder(int row) {
    static constexpr Diagram C1("??..X.? / ?...XOO / ?.OXOXX / ?..POO. / ??..... / ???#??? / ???????");
    static constexpr Diagram C3("??....? / ??..XO. / ??OXOX. / ??.PO.. / ??..... / ???#??? / ???????");
    static constexpr Diagram C5("??????? / ??????? / ?O.X??? / .XOP.?? / .....?? / ???#??? / ???????");
    static constexpr Diagram C7("??????? / ??????? / .OXXO.? / .XOP..? / ......? / ???#??? / ???????");
    switch (row) {
    case 0:
        if (!fitsAll(C1) || !fits({{E4, Want::Empty}, {N4E1, Want::Empty}, {S1E4, Want::Empty}})) return false;
        if (lib(N1E2) < (own(N1E4) ? 2 : 3)) return true;
        setStatus(chainAt(p_), StatusSettledSafe);
        offer(N2W1);
        offer(N2);
        decide(evaluateExchange(point(E3), point(N2W1)), 0);
        return true;
    case 1:
        if (!fitsAll(C3)) return false;
        playExchange(point(N2), point(N3E1));
        playExchange(point(W), point(E2));
        decide(evaluateExchange(point(S), point(N2E3)), 0);
        w_.decision = 2;
        return true;
    case 2:
        if (!fitsAll(C5)) return false;
        setStatusAt(point(W2), StatusLost);
        w_.value = evaluateOpponentMove(point(W3));
        w_.decision = 2;
        return true;
    default:
        if (!fitsAll(C7) || !fits({{W4, Want::Empty}, {S1W4, Want::Empty}, {N1W4, Want::A}})) return false;
        playExchange(point(W3), point(SW));
        setStatus(chainAt(p_), StatusSettledSafe);
        setStatusAt(point(W2), StatusSettledSafe);
        decide(evaluateExchange(point(N1W3), point(E)), 14);
        return true;
    }
}

// Own stones beside P: a point that fills the own shape (rows 0 and 1),
// or that joins the own second-line run on W to the stone above P (row 2).
bool ShapeReader::filledSide(int row) {
    static constexpr Diagram D1("??????? / ??O?O?? / ?O.XOX? / ??XPX.. / ??X...? / ???#??? / ???????");
    static constexpr Diagram D3("??????? / ?oOOX?? / O.OX..? / OXXP..? / ......? / ???#??? / ???????");
    static constexpr Diagram D5("??????? / ???O??? / ??OX.x? / XXXP.x? / ....??? / ???#??? / ???????");
    switch (row) {
    case 0:
        if (!fitsAll(D1)) return false;
        if (core_.position().header.ChainLibs[chainAt(p_)] > 5 || lib(NE) < 2) return true;
        break;
    case 1:
        if (!fitsAll(D3)) return false;
        break;
    default:
        if (!fitsAll(D5) || !fits({{W4, Want::B}, {S1W4, Want::Empty}})) return false;
        if (core_.position().header.ChainLibs[chainAt(p_)] > 6 || weakNeighbours(W, 3) != 0) return true;
        break;
    }
    const int v = judge();
    decide(std::min(v + 6, MaxValue), 0);
    if (row == 0) raiseBonus(side(), core_.CoreLastValueCapped() ? 2 : 1);
    return true;
}

// A hane that hangs from the own stone on the diagonal above (own stone
// above P, E1) or beside an opponent stone below (N empty, L1).
bool ShapeReader::hangingHane(bool ownAbove) {
    static constexpr Diagram E1("??????? / ??????? / ???XX?? / ?O.P..? / ?...O.. / ???#??? / ???????");
    static constexpr Diagram L1("??????? / ??????? / ???.X?? / ?O.P..? / ?...O.. / ???#??? / ???????");
    if (!fitsAll(ownAbove ? E1 : L1)) return false;
    offer(S1E3);
    offer(E2);
    decide(judge(), 10);
    return true;
}

// An opponent stone in atari beside P under the own stone on the diagonal.
bool ShapeReader::atariBeside(bool answered) {
    if (!opp(W) || !own(NW) || !is(E, Want::Empty) || !is(S, Want::Empty) || !is(SW, Want::Empty) ||
        !is(SE, Want::Empty))
        return false;
    if (answered ? !opp(NE) : !is(NE, Want::Empty)) return false;
    if (alive(W) || lib(W) != 1 || weakNeighbours(W, 1) != 0 || (!answered && lib(N) < 2)) return true;
    if (answered) {
        decide(evaluateExchange(point(E), point(SW)), 1);
    } else {
        const int e = point(E);
        playExchange(e, point(SW));
        core_.CoreFullStatus(chainAt(p_));
        const bool claimed = core_.ReadArea(p_, view(E)) != 0;
        decide(claimed ? answerAt(NE) : judge(), 1);
    }
    w_.decision = 2;
    return true;
}

// P under two opponent stones next to the corner side's edge.
bool ShapeReader::underTwo() {
    static constexpr Diagram J1("??????? / ??.X??? / ??.OOX? / ?#.P.O? / ??...o? / ???#??? / ???????");
    if (!fitsAll(J1)) return false;
    if (lib(N) > 2 || lib(N2) < 3 || !alive(E2) || lib(E2) < 3 || weakNeighbours(N, 2) != 0) return true;
    decide(evaluateExchange(point(E), point(NW)), 8);
    raiseBonus(opponent(), 2);
    offer(NW);
    offer(N2W1);
    return true;
}

// A push under the own stone beside P against the opponent's stone beyond it.
bool ShapeReader::pushUnder() {
    static constexpr Diagram M1("??....? / ??..O.. / ??X.... / ??.PXO. / ??..... / ???#??? / ???????");
    if (!fitsAll(M1)) return false;
    decide(answerAt(N1E2), 3);
    return true;
}

// The opponent's stone on the diagonal above P, an own stone on the
// third line beyond it.
bool ShapeReader::pokeUnder() {
    static constexpr Diagram L3("??????? / ??..O?? / ?.O..X? / ?..P... / ?...... / ???#??? / ???????");
    if (!fitsAll(L3)) return false;
    if (lib(N1E2) == 2 || mapD(N1E2) <= -2) return true;
    playExchange(point(W), point(N));
    decide(answerAt(N2), 3);
    offer(NE);
    return true;
}

// Own stones on the third line above and beside P against the opponent's
// wall: the own wall is counted safe. With the own stone on W2 cut from
// the one above NW (`cut`), P's region is judged without its kind.
bool ShapeReader::wallAbove(bool cut) {
    static constexpr Diagram L5("??????? / oOOX??? / .OX..?? / XX.P.?? / .....?? / ???#??? / ???????");
    static constexpr Diagram L7("??O..?? / .XOX.?? / OOX..?? / .X.P..? / .....?? / ???#??? / ???????");
    if (cut) {
        if (!fitsAll(L7) || !fits({{W4, Want::Empty}, {N1W4, Want::B}, {N3W2, Want::Empty}})) return false;
        setStatusAt(point(NW), StatusSettledSafe);
        setStatusAt(point(N2), StatusSettledSafe);
        setStatusAt(point(W2), StatusSettledSafe);
        decide(judgeInSteps({.afterSecond = [&] { clearRegionKind(p_); }}), 16);
        return true;
    }
    if (!fitsAll(L5) || !fits({{W4, Want::B}, {N1W4, Want::B}, {S1W4, Want::Empty}})) return false;
    setStatusAt(point(NW), StatusSettledSafe);
    setStatusAt(point(N2), StatusSettledSafe);
    decide(std::min(judge() + 6, MaxValue), 0);
    return true;
}

// An opponent stone beside P with another under it on the edge.
bool ShapeReader::wrappedBeside() {
    static constexpr Diagram N1("?...??? / ..X...? / .OX.O.? / OXOP..? / .XO...? / ???#??? / ???????");
    if (!fitsAll(N1) || !fits({{W4, Want::Off}})) return false;
    offer(N);
    decide(evaluateExchange(point(S1W3), point(N)), 10);
    return true;
}

// An opponent stone beside P, the opponent on one diagonal above and an
// own stone on the other: the sequences along the second and third lines.
bool ShapeReader::blockedBeside(int row) {
    static constexpr Diagram N3("??????? / ??????? / OXX.O?? / XOOP.?? / .....?? / ???#??? / ???????");
    static constexpr Diagram N5("??????? / ??????? / OXX.O?? / .OOP.?? / ....??? / ???#??? / ???????");
    static constexpr Diagram N7("??????? / ??????? / .XX.O?? / .OOP.?? / ....??? / ???#??? / ???????");
    static constexpr Diagram N9("?..X.?? / ?....o? / ?.X.O.? / #.OP..? / ?.....? / ???#??? / ???????");
    static constexpr Diagram N11("?..X.?? / ?....o? / ?.X.O.? / ?.OP..? / ?.....? / ???#??? / ???????");
    switch (row) {
    case 0:
        if (!fitsAll(N3) || !fits({{N1W4, Want::B}, {W4, Want::Empty}, {S1W4, Want::Empty}})) return false;
        if (lib(NW) < 3) return true;
        offer(N);
        setStatusAt(point(W3), StatusLost);
        decide(evaluateExchange(point(W4), point(N)), 10);
        return true;
    case 1: {
        if (!fitsAll(N5) || !fits({{W4, Want::Empty}})) return false;
        if (lib(NW) < 3 || lib(N1W3) > 2 || weakNeighbours(N1W3, 1, true) != 0) return true;
        saveSnapshot();
        playExchange(point(N), point(W3));
        int capture = 0;
        const bool lost = canCapture(chainAt(point(NW)), capture) > 0;
        restoreSnapshot();
        if (lost) return true;
        offer(N);
        offer(W3);
        decide(evaluateExchange(point(W3), point(N)), 10);
        return true;
    }
    case 2:
        if (!fitsAll(N7) || !fits({{N1W4, Want::B}, {W4, Want::Empty}})) return false;
        if (lib(NW) <= 3) return true;
        playExchange(point(N), point(W3));
        offer(N1W3);
        decide(evaluateExchange(point(E), point(N1W3)), 10);
        return true;
    case 3:
        if (!fitsAll(N9)) return false;
        playExchange(point(N), point(SW));
        playExchange(point(W2), point(N1W2));
        playExchange(point(N2W1), point(S1W2));
        playExchange(point(N2), point(E));
        decide(evaluateExchange(point(E2), point(SE)), 0);
        return true;
    default:
        if (!fitsAll(N11)) return false;
        playExchange(point(N), point(E));
        playExchange(point(N2W1), point(N1W2));
        decide(evaluateExchange(point(N2), point(W2)), 3);
        return true;
    }
}

// An opponent stone beside P and one on the far diagonal, the other
// diagonal empty: own stones beyond the stone beside P.
bool ShapeReader::diagonalCut(int row) {
    static constexpr Diagram N13("??????? / ???xX?? / ??O..Oo / ??.POX. / ??....? / ???#??? / ???????");
    static constexpr Diagram N15("??????? / ???xXx? / ??O...O / ??.PO.. / ??..... / ???#??? / ???????");
    static constexpr Diagram N17("??????? / ??????? / ??O..x? / ??.POX? / ??...x? / ???#??? / ???????");
    switch (row) {
    case 0:
        if (!fitsAll(N13)) return false;
        if (tryA(NE) < 3 || (is(N2, Want::Empty) && tryB(N2) > 2)) return true;
        decide(evaluateExchange(point(E3), point(N)), 8);
        offer(N);
        offer(NE);
        return true;
    case 1:
        if (!fitsAll(N15)) return false;
        for (const Cell c : {N2, N2E2})
            if (is(c, Want::Empty) && tryB(c) > 2) return true;
        playExchange(point(N), point(E2));
        offer(N1E2);
        decide(evaluateExchange(point(W), point(N1E2)), 10);
        return true;
    default:
        if (!fitsAll(N17)) return false;
        decide(evaluateExchange(point(W), point(NE)), 0);
        return true;
    }
}

// Opponent stones beside P along the second line, own stones above them.
bool ShapeReader::runBeside() {
    static constexpr Diagram N19("?..???? / ?...??? / OXX.x?? / XOOPx?? / .....?? / ???#??? / ???????");
    if (!fitsAll(N19) || !fits({{N1W4, Want::B}, {W4, Want::Empty}, {S1W4, Want::Empty}})) return false;
    const Cell reply = own(NE) ? N3W2 : N2;
    setStatusAt(point(W3), StatusLost);
    decide(evaluateExchange(point(W4), point(reply)), 8);
    offer(N);
    offer(N2W2);
    return true;
}

}  // namespace nuvrad
