// The shape reader's second-line list (the edge two points below P):
// hanes, descents and cuts on the second line. Rows that need the region
// steps of the judgment are not read here.

#include "ShapeReader.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr int MaxValue = 255;

}  // namespace

void ShapeReader::secondLineShapes()
{
    for (int turn = 0; turn < 4; ++turn) {
        if (w_.decision == 0 && off(S2))
            secondLineTree();
        rotate();
    }
}

void ShapeReader::secondLineTree()
{
    if (opp(S)) {
        firstRow([&] { return underStone(); });
        return;
    }
    const bool westOpp = opp(W);
    const bool eastOpp = opp(E);
    if (own(N)) {
        if (westOpp && eastOpp)
            firstRow([&] { return betweenTwo(true); }, [&] { return betweenTwo(false); });
        else if ((westOpp || eastOpp) && !own(W) && !own(E))
            firstRow([&] { return cutUnder(); });
        else if (!westOpp && !eastOpp && (own(W) || own(E)))
            firstRow([&] { return filledSide(); });
        else if (!westOpp && !eastOpp)
            firstRow([&] { return hangingHane(true); });
        return;
    }
    if (opp(N)) {
        if (own(W) || own(E))
            return;
        if (westOpp || eastOpp) {
            firstRow([&] { return atariBeside(true); }, [&] { return atariBeside(false); });
            return;
        }
        const bool ownDiagonal = own(NW) || own(NE);
        if (!ownDiagonal && (opp(NW) || opp(NE)))
            firstRow([&] { return underTwo(); });
        return;
    }
    if (!is(N, Want::Empty))
        return;
    if (!westOpp && !eastOpp && !own(W) && !own(E)) {
        if (!own(SW) && !own(SE) && (opp(SW) || opp(SE)))
            firstRow([&] { return hangingHane(false); });
        return;
    }
    if (own(W) || own(E)) {
        firstRow([&] { return pushUnder(); });
        return;
    }
    const bool oneOppDiagonal = opp(NW) != opp(NE);
    const bool otherEmpty = is(NW, Want::Empty) || is(NE, Want::Empty);
    if (!opp(SW) && !opp(SE) && !own(SW) && !own(SE) && oneOppDiagonal && otherEmpty)
        firstRow([&] { return cutBelowDiagonal(); });
}

// An opponent stone under P: the own stones on the edge side are cut.
bool ShapeReader::underStone()
{
    static constexpr Diagram A1("??????? / ??O???? / XO..??? / .XOP.?? / X.XO.?? / ???#??? / ???????");
    if (!fitsAll(A1))
        return false;
    if (lib(N1W2) >= 2 && lib(N2W1) >= 2)
        decide(evaluateExchange(point(S1W2), point(W3)), 0);
    return true;
}

// P between two opponent stones under its own stone: the block (B1) or the
// sequence along the edge (B3).
bool ShapeReader::betweenTwo(bool block)
{
    static constexpr Diagram B1("??????? / ?xx???? / ?.XX??? / ?OOPO?? / #....?? / ???#??? / ???????");
    static constexpr Diagram B3("??????? / ?..???? / ?..X??? / ?OOPO?? / #....?? / ???#??? / ???????");
    if (block) {
        if (!fitsAll(B1))
            return false;
        if (tryA(N1W2) < 3)
            return true;
        setStatusAt(point(W), StatusLost);
        core_.CoreAppendMovePair(p_, point(N1W2));
        decide(evaluateExchange(point(S), point(SW)), 10);
        return true;
    }
    if (!fitsAll(B3))
        return false;
    playExchange(point(S), point(SW));
    playExchange(point(SE), point(NW));
    playExchange(point(S1W2), point(N1W2));
    decide(core_.CoreAdjustValue(evaluateOpponentMove(point(SW))), 10);
    return true;
}

// An opponent stone beside P cut off under the own stone two points away.
bool ShapeReader::cutUnder()
{
    static constexpr Diagram C5("??????? / ??????? / ?O.X??? / .XOP.?? / .....?? / ???#??? / ???????");
    if (!fitsAll(C5))
        return false;
    setStatusAt(point(W2), StatusLost);
    w_.value = evaluateOpponentMove(point(W3));
    w_.decision = 2;
    return true;
}

// Own stones beside P: a point that fills the own shape.
bool ShapeReader::filledSide()
{
    static constexpr Diagram D1("??????? / ??O?O?? / ?O.XOX? / ??XPX.. / ??X...? / ???#??? / ???????");
    static constexpr Diagram D3("??????? / ?oOOX?? / O.OX..? / OXXP..? / ......? / ???#??? / ???????");
    const bool first = fitsAll(D1);
    if (!first && !fitsAll(D3))
        return false;
    if (first && (core_.position().header.ChainLibs[chainAt(p_)] > 5 || lib(NE) < 2))
        return true;
    const int v = judge();
    decide(std::min(v + 6, MaxValue), 0);
    if (first)
        raiseBonus(side(), v + 6 >= MaxValue ? 2 : 1);
    return true;
}

// A hane that hangs from the own stone on the diagonal above (own stone
// above P, E1) or beside an opponent stone below (N empty, L1).
bool ShapeReader::hangingHane(bool ownAbove)
{
    static constexpr Diagram E1("??????? / ??????? / ???XX?? / ?O.P..? / ?...O.. / ???#??? / ???????");
    static constexpr Diagram L1("??????? / ??????? / ???.X?? / ?O.P..? / ?...O.. / ???#??? / ???????");
    if (!fitsAll(ownAbove ? E1 : L1))
        return false;
    core_.CoreAppendMovePair(p_, point(S1E3));
    core_.CoreAppendMovePair(p_, point(E2));
    decide(judge(), 10);
    return true;
}

// An opponent stone in atari beside P under the own stone on the diagonal.
bool ShapeReader::atariBeside(bool answered)
{
    if (!opp(W) || !own(NW) || !is(E, Want::Empty) || !is(S, Want::Empty) || !is(SW, Want::Empty) ||
        !is(SE, Want::Empty))
        return false;
    if (answered ? !opp(NE) : !is(NE, Want::Empty))
        return false;
    if (alive(W) || lib(W) != 1 || weakNeighbours(W, 1) != 0 || (!answered && lib(N) < 2))
        return true;
    if (answered) {
        decide(evaluateExchange(point(E), point(SW)), 1);
    } else {
        const int e = point(E);
        playExchange(e, point(SW));
        core_.CoreFullStatus(chainAt(p_));
        const bool claimed = core_.ReadArea(p_, view(E)) != 0;
        decide(claimed ? core_.CoreAdjustValue(evaluateOpponentMove(point(NE))) : judge(), 1);
    }
    w_.decision = 2;
    return true;
}

// P under two opponent stones next to the corner side's edge.
bool ShapeReader::underTwo()
{
    static constexpr Diagram J1("??????? / ??.X??? / ??.OOX? / ?#.P.O? / ??...o? / ???#??? / ???????");
    if (!fitsAll(J1))
        return false;
    if (lib(N) > 2 || lib(N2) < 3 || !alive(E2) || lib(E2) < 3 || weakNeighbours(N, 2) != 0)
        return true;
    decide(evaluateExchange(point(E), point(NW)), 8);
    raiseBonus(opponent(), 2);
    core_.CoreAppendMovePair(p_, point(NW));
    core_.CoreAppendMovePair(p_, point(N2W1));
    return true;
}

// A push under the own stone beside P against the opponent's stone beyond it.
bool ShapeReader::pushUnder()
{
    static constexpr Diagram M1("??....? / ??..O.. / ??X.... / ??.PXO. / ??..... / ???#??? / ???????");
    if (!fitsAll(M1))
        return false;
    decide(core_.CoreAdjustValue(evaluateOpponentMove(point(N1E2))), 3);
    return true;
}

// An opponent stone beside P and one on the far diagonal, an own stone beyond.
bool ShapeReader::cutBelowDiagonal()
{
    static constexpr Diagram N17("??????? / ??????? / ??O..x? / ??.POX? / ??...x? / ???#??? / ???????");
    if (!fitsAll(N17))
        return false;
    decide(evaluateExchange(point(W), point(NE)), 0);
    return true;
}

}  // namespace nuvrad
