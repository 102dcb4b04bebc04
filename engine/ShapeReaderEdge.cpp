// The shape reader's first-line list: shapes on the first line (the edge
// below P), near a corner and on the corner point.

#include "ShapeReader.h"

#include <algorithm>
#include <array>

namespace nuvrad {

namespace {

constexpr std::uint8_t Lost = StatusLost;
constexpr std::uint8_t Safe = StatusSettledSafe;

}  // namespace

void ShapeReader::firstLineShapes() {
    int turns = 0;
    while (!off(S) && turns < 4) {
        rotate();
        ++turns;
    }
    if (!off(S)) return;
    if (off(E) || off(W)) {
        eitherSide([&] { return cornerRow(); });
        return;
    }
    if ((off(E2) || off(W2)) && eitherSide([&] { return nearCorner(); }) && w_.decision != 0) return;
    if (own(N)) {
        if (own(W) || own(E)) {
            if (own(W) && own(E) && mapDAtP() == 8) decide(0, 0);
        } else if (opp(W) || opp(E)) {
            eitherSide([&] { return ownAboveBeside(); });
        } else {
            firstRow([&] { return ownAboveOpen(0); }, [&] { return ownAboveOpen(1); }, [&] { return ownAboveOpen(2); },
                     [&] { return ownAboveOpen(3); });
        }
        return;
    }
    if (!is(N, Want::Empty) || own(W) || own(E)) return;
    if (opp(W) || opp(E)) {
        firstRow([&] { return besideOpp(0); }, [&] { return besideOpp(1); }, [&] { return besideOpp(2); },
                 [&] { return besideOpp(3); }, [&] { return besideOpp(4); });
        return;
    }
    const bool ownDiagonal = own(NW) || own(NE);
    const bool oppDiagonal = opp(NW) || opp(NE);
    if (ownDiagonal && oppDiagonal) {
        eitherSide([&] { return openAboveMixed(); });
    } else if (ownDiagonal) {
        firstRow([&] { return openAboveOwn(true); }, [&] { return openAboveOwn(false); },
                 [&] { return tookStoneAbove(); });
    } else if (oppDiagonal && !(opp(NW) && opp(NE))) {
        firstRow([&] { return openAboveOpp(true); }, [&] { return openAboveOpp(false); });
    } else if (!oppDiagonal) {
        firstRow([&] { return openAboveEmpty(true); }, [&] { return openAboveEmpty(false); });
    }
}

// The descent beside an opponent stone two points from the corner.
bool ShapeReader::ownAboveBeside() {
    static constexpr Diagram F1("??.O.?? / ?X..X.? / ..OXOX? / ...PO.# / ???#??? / ??????? / ???????");
    if (!fitsAll(F1) || !fits({{N4, Want::Empty},
                               {N4E1, Want::Empty},
                               {N2W3, Want::Empty},
                               {N3W2, Want::Empty},
                               {N3E2, Want::Empty},
                               {N4W1, Want::B}}))
        return false;
    setStatusAt(point(E), Lost);
    setStatusAt(p_, Safe);
    const int v = evaluateExchange(point(N2W1), point(N3E1));
    offer(N2);
    decide(v, 0);
    return true;
}

// The own stone above P with both sides open: the rows by their number.
bool ShapeReader::ownAboveOpen(int row) {
    static constexpr Diagram F3("??????? / ??????? / ?XOX??? / ?O.P.?? / ???#??? / ??????? / ???????");
    static constexpr Diagram F5("??????? / ?OXX??? / o.OX??? / ?O.P.?? / ???#??? / ??????? / ???????");
    static constexpr Diagram F7("??.O.?? / ?X..X.? / ?.OXO.? / ?..P..# / ???#??? / ??????? / ???????");
    static constexpr Diagram F9("??????? / ???OXx? / ??OX... / ??.P..? / ???#??? / ??????? / ???????");
    bool big = false;
    switch (row) {
    case 0: {
        if (!fitsAll(F3)) return false;
        if (!dead(N1W2) || lib(N1W2) != 1 || !alive(N) || tryA(W) < 2) return true;
        int u = judgeWith(opponent(), &big);
        if (big) {
            u += 3;
            raiseBonus(side(), 3);
        }
        decide(u, 0);
        w_.decision = 2;
        return true;
    }
    case 1: {
        if (!fitsAll(F5)) return false;
        int u = judgeWith(opponent(), &big);
        if (big) {
            u += 2;
            if (!is(N1W3, Want::BOrOff) && lib(W2) > 3 && lib(N2W2) > 2) {
                ++u;
                raiseBonus(side(), 3);
            }
        }
        decide(u, 0);
        w_.decision = 2;
        return true;
    }
    case 2: {
        if (!fitsAll(F7) || !fits({{N3E2, Want::Empty}})) return false;
        playExchange(point(N2W1), point(N1E2));
        decide(evaluateExchange(point(N3E1), point(E)), 0);
        return true;
    }
    default: {
        if (!fitsAll(F9)) return false;
        if (!alive(N2) || !alive(NW) || tryB(W) < 2) return true;
        const int u1 = judge();
        core_.CoreRestoreTotals();
        playExchange(point(W), point(N1E2));
        decide(std::min(u1, judge()), 0);
        w_.decision = 2;
        return true;
    }
    }
}

// An own stone and an opponent stone on the diagonals above P.
bool ShapeReader::openAboveMixed() {
    static constexpr Diagram F21("???OX?? / ??X.O?? / ??X.OXx / ??.P... / ???#??? / ??????? / ???????");
    if (!fitsAll(F21)) return false;
    if (lib(NE) > 3 || lib(N3) < 3 || tryB(W) >= 2 || lib(NW) > 3 || lib(N1E2) < 3 || weakNeighbours(NE, 2) != 0)
        return true;
    setStatusAt(point(NW), Safe);
    offer(E);
    offer(E2);
    decide(evaluateExchange(point(N2), point(E)), 4);
    return true;
}

// Own stones on both diagonals: the hane inside (blocked) or the open side.
bool ShapeReader::openAboveOwn(bool blocked) {
    static constexpr Diagram F23("??OO??? / ?OXXOO? / OXX.X.. / ?..P... / ???#??? / ??????? / ???????");
    static constexpr Diagram F25("??OO??? / ?OXXOO? / ..X.X.. / ...P... / ???#??? / ??????? / ???????");
    if (blocked) {
        if (!fitsAll(F23)) return false;
        if (mapD(N1W3) <= -3 || mapD(N2W2) <= -3) return true;
    } else if (!fitsAll(F25)) {
        return false;
    }
    setStatusAt(point(NW), Safe);
    setStatusAt(point(NE), Safe);
    decide(evaluateExchange(point(blocked ? W2 : N1W2), point(N1E2)), 6);
    return true;
}

// An opponent stone beside P, N empty: the hane under the own stone on the
// diagonal (rows 0 and 1, the opponent's stone on NE or beyond it), where
// the opponent pushes at N, S extends on the first line and the two own
// groups count as one; or the opponent's pair cut off from NW (rows 2 to
// 4): the opponent takes the first-line stone beyond it (at W4, or at the
// last liberty of the own stone on W3 or W4), S connects at NW and P's
// region joins the own stone two above NW.
bool ShapeReader::besideOpp(int row) {
    static constexpr Diagram F11("??????? / ?Xx???? / ..X.O?? / .OOP.?? / ???#??? / ??????? / ???????");
    static constexpr Diagram F13("??????? / ?Xx???? / ..X..O? / .OOP.?? / ???#??? / ??????? / ???????");
    static constexpr Diagram F15("??????? / ??X???? / OX..??? / XOOP.?? / ???#??? / ??????? / ???????");
    static constexpr Diagram F19("??????? / ??X???? / XX..??? / OOOP.?? / ???#??? / ??????? / ???????");
    switch (row) {
    case 0:
    case 1:
        if (!fitsAll(row == 0 ? F11 : F13) || !is(W4, Want::Empty)) return false;
        playExchange(point(N), point(W3));
        decide(judgeInSteps({.afterFirst = [&] { mergeRegions(N2W2, W3); }}), 0);
        offer(W4);
        offer(N1W3);
        raiseBonus(side(), 10);
        return true;
    case 2:
        if (!fitsAll(F15) || !is(W4, Want::Empty)) return false;
        connectUnder(point(W4));
        return true;
    case 3:
        if (!fitsAll(F15) || lib(W3) != 1) return false;
        connectUnder(lastLiberty(W3));
        return true;
    default:
        if (!fitsAll(F19) || !fits({{W4, Want::A}, {N1W4, Want::B}}) || lib(W4) != 1) return false;
        connectUnder(lastLiberty(W4));
        return true;
    }
}

void ShapeReader::connectUnder(int a) {
    playExchange(a, point(NW));
    decide(judgeInSteps({.afterFirst = [&] { core_.CoreRegionMerge(region(N2W1), core_.CoreRegionAt(p_)); }}), 0);
    offer(N);
    offer(E);
    raiseBonus(side(), 12);
}

int ShapeReader::lastLiberty(Cell c) const {
    std::array<int, 4> liberties{};
    return core_.CoreLibertyList(chainAt(point(c)), liberties) >= 1 ? liberties[0] : 0;
}

// Own stones on both upper diagonals, the candidate having taken the
// opponent's stone between them: the point above and W count as own and
// join P's region.
bool ShapeReader::tookStoneAbove() {
    static constexpr Diagram F27("??OO.?? / ?OXXO.? / ..X.XO. / ...P... / ???#??? / ??????? / ???????");
    if (!fitsAll(F27) ||
        !fits({{E4, Want::Empty}, {N1E4, Want::Empty}, {N2W3, Want::Empty}, {N3W2, Want::Empty}, {N2E3, Want::A}}))
        return false;
    if (w_.captured != 1) return true;
    setStatusAt(point(NW), Safe);
    setStatusAt(point(NE), Safe);
    decide(judgeInSteps({.afterFirst =
                             [&] {
                                 markOwn(N);
                                 markOwn(W);
                                 core_.position().PointGroup[point(W)] =
                                     static_cast<std::uint8_t>(core_.CoreRegionAt(p_));
                             }}),
           0);
    offer(E);
    raiseBonus(side(), 14);
    return true;
}

// An opponent stone on one diagonal above P, the other diagonal empty.
bool ShapeReader::openAboveOpp(bool near) {
    static constexpr Diagram F29("??????? / ?XOOO?? / ?O..OXx / ?..P... / ???#??? / ??????? / ???????");
    static constexpr Diagram F31("??????? / ?.OOO?? / ....OXx / ?..P... / ???#??? / ??????? / ???????");
    if (near ? !fitsAll(F29) : !(fitsAll(F31) && fits({{N2W3, Want::B}, {N3W2, Want::A}}))) return false;
    if (lib(NE) > (near ? 3 : 4) || lib(N1E2) < 3 || tryA(E3) < 3 || weakNeighbours(NE, 2) != 0 ||
        (!near && lib(N3W2) < 3))
        return true;
    const int v = evaluateExchange(point(near ? NW : N2W2), point(E));
    offer(E);
    offer(E2);
    decide(v, near ? 4 : 6);
    return true;
}

// Both upper diagonals empty and an own stone on the third line beside the
// point two above P: the opponent pushes at N, S blocks at NW, and the
// opponent plays E. `pushed`: the opponent's stone stands two above P (its
// recorded region must not be given up); else the point two above P is
// empty and the opponent's stone stands a point past it.
bool ShapeReader::openAboveEmpty(bool pushed) {
    static constexpr Diagram Pushed("??????? / ??XOo?? / ??...?? / ??.P..? / ???#??? / ??????? / ???????");
    static constexpr Diagram Apart("??????? / ??X.O?? / ??...?? / ??.P..? / ???#??? / ??????? / ???????");
    if (!fitsAll(pushed ? Pushed : Apart) || savedRegionKilled(pushed ? N2 : N2E1)) return false;
    playExchange(point(N), point(NW));
    core_.CorePlayMove(point(E), opponent());
    core_.CoreRestoreTotals();
    decide(judge(), 0);
    return true;
}

bool ShapeReader::savedRegionKilled(Cell c) const {
    const RegionSnapshot& saved = core_.search().regions;
    const int q = point(c);
    if (!saved.taken || !isGridPoint(q)) return false;
    const int region = saved.region[q];
    return region < UnitCount && saved.kind[region] == GroupKilled;
}

// A first-line candidate one or two points from the corner (the corner east).
bool ShapeReader::nearCorner() {
    static constexpr Diagram C1("???X.?? / ??O..?? / ??OX.?? / ??.P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C3("??X..?? / ?..O.?? / .XOXO?? / ...P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C5("??X..?? / ?.XO.?? / ..OXO?? / ...P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C7("??O..?? / ?..X.?? / .OXO.?? / ...P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C9("??O..?? / ?.OX.?? / ..XO.?? / ...P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C11("??.O.?? / ?O.X.?? / ..XO.?? / ...P.#? / ???#??? / ??????? / ???????");
    static constexpr Diagram C13("??...?? / ?OOX.?? / ..XO.?? / ...P.#? / ???#??? / ??????? / ???????");
    const auto farOpen = [&](Cell far, Want want) {
        return fits({{N4, Want::Empty}, {N4W1, Want::Empty}, {N4E1, Want::Empty}, {N3W2, Want::Empty}, {far, want}});
    };
    if (own(N)) {
        if (fitsAll(C1)) {
            if (tryB(W) >= 3) {
                setStatusAt(p_, Lost);
                decide(judge(), 0);
            }
            return true;
        }
        const bool first = fitsAll(C3);
        if (!first && !fitsAll(C5)) return false;
        if (!farOpen(N2W3, Want::B)) return false;
        setStatusAt(p_, Lost);
        if (first) {
            if (tryB(N3W2) >= 3) return true;
            offer(W);
            decide(evaluateExchange(point(W), point(N2W2)), 10);
            return true;
        }
        playExchange(point(W), point(N1W2));
        offer(N2W2);
        offer(N1W2);
        decide(evaluateExchange(point(E), point(N2W2)), 10);
        return true;
    }
    if (!opp(N)) return false;
    const bool c7 = fitsAll(C7);
    if (c7 || fitsAll(C9)) {
        if (!farOpen(N2W3, Want::A)) return false;
        setStatusAt(point(N), Lost);
        playExchange(point(NE), point(N2E1));
        if (!c7) playExchange(point(N1W2), point(E));
        decide(answerAt(N2W2), 0);
        return true;
    }
    const bool c11 = fitsAll(C11);
    if (!c11 && !fitsAll(C13)) return false;
    if (!fits({{N4, Want::Empty}, {N4E1, Want::Empty}, {N2W3, Want::Empty}, {N3W2, Want::Empty}, {N4W1, Want::A}}))
        return false;
    setStatusAt(point(NW), Safe);
    setStatusAt(point(N2), Safe);
    const int a = point(c11 ? N2W1 : N3);
    core_.CoreAppendMovePair(p_, a);
    playExchange(a, point(NE));
    decide(answerAt(N3W1), 12);
    return true;
}

// The corner point itself (the east side off the board).
bool ShapeReader::cornerRow() {
    static constexpr Diagram K1("??..??? / ?.X.??? / OX.X??? / OX.P#?? / ???#??? / ??????? / ???????");
    if (!fitsAll(K1) || !fits({{W4, Want::Empty},
                               {N4, Want::Empty},
                               {N1W4, Want::Empty},
                               {N4W1, Want::Empty},
                               {N2W3, Want::Empty},
                               {N3W2, Want::B}}))
        return false;
    setStatusAt(point(W2), Safe);
    setStatusAt(p_, Safe);
    const int v = evaluateExchange(point(N2W3), point(N3W1));
    offer(N2W2);
    decide(v, 7);
    return true;
}

}  // namespace nuvrad
