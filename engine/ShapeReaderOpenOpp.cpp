// The shape reader's open-board rows for an opponent stone below P: the
// candidate between two opponent stones (with a status reading of its own
// string), cuts beside it and the own stones that hang from a diagonal.

#include "ShapeReader.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr int Tactical = 0x20;

}  // namespace

// Gives true when the rows used up the next orientation as well.
bool ShapeReader::oppBelow(int turn) {
    if (off(S) || own(W) || own(N) || own(E)) return false;
    if (opp(N)) {
        if (opp(W) || opp(E)) return false;
        if (lib(S) == 1) {
            firstRow([&] { return belowInAtari(); });
            return false;
        }
        if (lib(N) == 1) {
            if (turn > 1) return false;
            rotate();
            rotate();
            firstRow([&] { return belowInAtari(); });
            return true;
        }
        betweenTwoGroups();
        return false;
    }
    if (!is(N, Want::Empty)) return false;
    if (opp(W) || opp(E)) {
        firstRow([&] { return cutBesideBelow(false); }, [&] { return cutBesideBelow(true); });
        return false;
    }
    if (own(SW) || own(SE)) {
        if (!opp(SW) && !opp(SE)) hangingFromBelow();
        return false;
    }
    if (opp(SW) || opp(SE)) return false;
    if (opp(NW) || opp(NE)) {
        firstRow([&] { return pokedAbove(false); }, [&] { return pokedAbove(true); });
        return false;
    }
    if (own(NW) || own(NE)) return false;
    if (own(N2))
        firstRow([&] { return highSupport(); });
    else if (own(W2) || own(E2))
        firstRow([&] { return mergedBelow(false); }, [&] { return wideSupport(false); },
                 [&] { return wideSupport(true); });
    else if (own(S1W2) || own(S1E2))
        firstRow([&] { return mergedBelow(true); }, [&] { return lowSupport(); });
    else
        firstRow([&] { return openAbove(); });
    return false;
}

// The opponent's stone below P in atari, the own stones past it.
bool ShapeReader::belowInAtari() {
    static constexpr Diagram R1("??????? / ??????? / ?..O..? / #..P..? / ?..OX.? / ?..XO.? / ?.....?");
    if (!fitsAll(R1)) return false;
    playExchange(point(SW), point(S1E2));
    int capture = 0;
    if (canCapture(chainAt(point(S2E1)), capture) < 0) {
        decide(answerAt(W), 0);
        return true;
    }
    playExchange(point(S3), point(W));
    const int t = evaluateExchange(point(S2W1), point(NE));
    raiseBonus(side(), 2);
    freshStart();
    playExchange(point(SW), point(S1E2));
    setStatusAt(point(S2E1), StatusLost);
    setStatusAt(point(S2), StatusSettledSafe);
    decide(std::min(t, evaluateOpponentMove(point(W))), 0);
    return true;
}

// P between two opponent stones that each keep two or more liberties.
void ShapeReader::betweenTwoGroups() {
    const int captured = w_.captured;
    if (captured > 0) {
        raiseBonus(side(), captured == 1 ? 6 : 3);
        const bool eastOpen = is(NE, Want::Empty) && is(SE, Want::Empty);
        if (eastOpen || (is(SW, Want::Empty) && is(NW, Want::Empty))) {
            decide(judge(), 0);
            w_.decision = 2;
            return;
        }
    } else if (firstRow([&] { return squeezedWide(false); }, [&] { return squeezedWide(true); },
                        [&] { return squeezedNear(false); }, [&] { return squeezedNear(true); })) {
        return;
    }
    readBetween();
}

// The own string between the two opponent stones, read: a string the
// reading gives up is lost and the settlement values the move.
void ShapeReader::readBetween() {
    if ((w_.found & FlagSafe) == 0) return;
    const bool eastFree = !own(NE) && !own(SE);
    const bool westFree = !own(SW) && !own(NW);
    if (!eastFree && !westFree) return;
    const int g = chainAt(p_);
    const std::uint8_t status = core_.CoreFullStatus(g);
    w_.found = status;
    w_.working = status;
    if ((status & 0xC0) != 0) {
        cutEitherSide(westFree, eastFree);
        return;
    }
    setStatus(g, StatusLost);
    w_.working = StatusLost;
    int v = core_.CoreSettleAfterMove(trial_);
    if (v <= Tactical && side() == core_.position().header.EngineColour) v = 0;
    w_.value = v;
    w_.decision = 2;
}

// The opponent cuts on a side free of own stones and S answers on the
// other; on the cut side, points of map A at -3 on the two diagonals count
// -1. Both sides free: the worse cut, its gain above the tactical mark halved.
void ShapeReader::cutEitherSide(bool westFree, bool eastFree) {
    const auto line = [&](bool west) {
        core_.CoreRestoreTotals();
        playExchange(point(west ? W : E), point(west ? E : W));
        return judgeInSteps({.beforeRegions = [&] {
            for (const Cell c : {west ? NW : NE, west ? SW : SE})
                if (core_.ReadArea(p_, view(c)) == -3) core_.WriteArea(p_, view(c), -1);
        }});
    };
    if (!eastFree || !westFree) {
        decide(line(westFree), 0);
        w_.decision = 2;
        return;
    }
    const int t1 = line(true);
    freshStart();
    const int t = std::min(t1, line(false));
    decide(halvedAboveTactical(t), 0);
    w_.decision = 2;
}

int halvedAboveTactical(int t) { return t <= Tactical ? t : Tactical + (t - Tactical + 1) / 2; }

// The opponent's stone below P alone, an own stone two aside P (`low`: on
// the row below): the opponent's extension beside P and S's answer above
// it, judged with the opponent's two stones counted as one region.
bool ShapeReader::mergedBelow(bool low) {
    static constexpr Diagram R49("??????? / ??...?? / ?.....? / ?X.P..? / ?..O... / ?.....? / ??...??");
    static constexpr Diagram R55("??????? / ??...?? / ?.....? / ?..P..? / ?X.O... / ?.....? / ??...??");
    if (!fitsAll(low ? R55 : R49) || !fits({{S4, Want::Off}})) return false;
    playExchange(point(E), point(N));
    decide(judgeInSteps({.afterFirst = [&] { mergeRegions(S, E); }}), 0);
    w_.decision = 2;
    return true;
}

// The own stones on SW and S2 around the opponent's stone below, its
// stones above NW and below the own pair: the exchanges at SE and under
// the pair, the own stone on SW counted safe and P's region judged
// without its kind.
bool ShapeReader::pairUnder() {
    static constexpr Diagram R23("??????? / ?.O.??? / .....?? / ...P.?? / ..XO.?? / ..OX.?? / ?....??");
    if (!fitsAll(R23) || !fits({{S4W1, Want::B}, {S4, Want::Empty}, {S1W4, Want::Off}})) return false;
    playExchange(point(SE), point(S2W2));
    playExchange(point(S3W1), point(W2));
    setStatusAt(point(SW), StatusSettledSafe);
    decide(judgeInSteps({.afterSecond = [&] { clearRegionKind(p_); }}), 16);
    return true;
}

// Own stones on both west diagonals, the opponent three points below
// (`high`: above) P.
bool ShapeReader::squeezedWide(bool high) {
    static constexpr Diagram R3("??????? / ???.??? / ..XO..? / ...P..? / ..XO..? / .....?? / ?X.O.??");
    static constexpr Diagram R5("?X.O.?? / .....?? / ..XO..? / ...P..? / ..XO..? / ???.??? / ???????");
    if (!fitsAll(high ? R5 : R3) || !fits({{W4, Want::Off}})) return false;
    if (high) {
        decide(core_.CoreAdjustValue(evaluateExchange(point(E), point(W))), 10);
        offer(N2W1);
    } else {
        decide(evaluateExchange(point(E), point(W)), 10);
        offer(S2W1);
    }
    return true;
}

// An own stone on a west diagonal, the opponent's pair on the east side
// toward the edge: the string between is read for capture first.
bool ShapeReader::squeezedNear(bool above) {
    static constexpr Diagram R7("??????? / ??????? / ???O..? / ??.P..# / ??XOOO? / ??????? / ???????");
    static constexpr Diagram R9("??????? / ??????? / ??XOOO? / ??.P..# / ???O..? / ??????? / ???????");
    if (!fitsAll(above ? R9 : R7)) return false;
    const Cell pressed = above ? N : S;
    if (lib(pressed) != 2 || weakNeighbours(pressed, 2) != 0) return true;
    w_.decision = 1;
    int capture = 0;
    if (canCapture(chainAt(p_), capture) >= 0) {
        w_.value = 0;
        return true;
    }
    const int v = evaluateExchange(point(E), point(W));
    if (solidA(above ? SE : NE))
        decide(std::min(core_.CoreAdjustValue(v) + 3, MaxValue), 3);
    else
        decide(v, 0);
    return true;
}

// An opponent stone beside P over the own stones on the west diagonal
// below, the opponent two above P (`deep`: three below as well).
bool ShapeReader::cutBesideBelow(bool deep) {
    static constexpr Diagram R11("??????? / ?x.O??? / ?....?? / ?.OP.?? / ?XXO.?? / ?....?? / ??xO.??");
    static constexpr Diagram R13("??????? / ?x.O??? / ?....?? / ?.OP.?? / ?XXO.?? / ?....?? / ??O.???");
    if (!fitsAll(deep ? R13 : R11)) return false;
    if (!deep && (!own(S3W1) || lib(S3W1) < 2)) return true;
    decide(evaluateExchange(point(S2), point(NW)), 6);
    w_.decision = 2;
    return true;
}

void ShapeReader::hangingFromBelow() {
    const bool oppNW = opp(NW);
    const bool oppNE = opp(NE);
    if (oppNW && oppNE) return;
    if (oppNW || oppNE) {
        const Cell other = oppNW ? NE : NW;
        if (own(other))
            firstRow([&] { return hangingPair(); }, [&] { return hangingCut(true); });
        else if (is(other, Want::Empty))
            firstRow([&] { return hangingCut(false); }, [&] { return hangingCut(true); });
        return;
    }
    if (own(NW) || own(NE)) {
        firstRow([&] { return cutUnderPair(); });
        return;
    }
    if (own(S2) || off(S2)) {
        firstRow([&] { return pairUnder(); }, [&] { return secondBelow(0); }, [&] { return fourLines(); },
                 [&] { return eastPairUnder(); }, [&] { return secondBelow(1); }, [&] { return secondBelow(2); });
        return;
    }
    firstSide([&] { return lowHanging(); });
}

// Own stones on SW and NW, the own pair two and three below to the east
// with a region the judgment found dead or special: the opponent's cut at
// (-1,2) is answered at SE.
bool ShapeReader::cutUnderPair() {
    static constexpr Diagram R17("??????? / ??????? / ??X...? / ??.P..# / ??XO..? / ??.OX.? / ??OXX??");
    if (!fitsAll(R17)) return false;
    if (!solidA(S2W1) || tryB(N) > 3 || lib(S3W1) == 2 || lib(S2E1) != 4 || savedRegionKind(S2E1) < 0xFD ||
        weakNeighbours(S2E1, 3) > 1)
        return true;
    decide(evaluateExchange(point(S2W1), point(SE)), 10);
    return true;
}

// The own stones on the west diagonals around the opponent's stone below.
bool ShapeReader::hangingPair() {
    static constexpr Diagram R15("??????? / ??????? / ??X.O.? / ?..P..# / ..XO..? / ......? / ?.XO.??");
    if (!fitsAll(R15) || !fits({{S4W1, Want::Empty}, {S4, Want::NoA}})) return false;
    decide(answerAt(SE), 10);
    offer(S2W1);
    return true;
}

// The opponent's stone on a diagonal above, the own stone hanging below
// it (`east`: the own stone three to the east).
bool ShapeReader::hangingCut(bool east) {
    static constexpr Diagram R19("??????? / ??..??? / ?.O...? / ?..P..? / ?.XO.X. / ?.XO... / ?.....?");
    static constexpr Diagram R21("??????? / ??????? / ?...O.? / ?..P... / ?.XO..X / ?.XO... / ?.....?");
    if (!fitsAll(east ? R21 : R19) || !fits({{S4, Want::Off}})) return false;
    setStatusAt(point(S), StatusLost);
    decide(judge(), 6);
    raiseBonus(opponent(), 4);
    return true;
}

// Own stones on the west diagonal below and two below P.
bool ShapeReader::secondBelow(int row) {
    static constexpr Diagram R25("??????? / ??????? / ??...?? / ?..P..# / ..XO..? / x?OX..? / ???X..?");
    static constexpr Diagram R31("??????? / ??????? / ????.?? / ??.P.?? / ?..OXX? / ?.OXO.? / ?.....?");
    static constexpr Diagram R33("??????? / ??????? / ?....?? / #..P..? / ?.XO... / ?.OX.o. / ?.OX..?");
    switch (row) {
    case 0:
        if (!fitsAll(R25) || !fits({{S4E1, Want::Empty}})) return false;
        if (lib(S2) < 3) return true;
        setStatusAt(point(S), StatusLost);
        setStatusAt(point(S2), StatusSettledSafe);
        setStatusAt(point(SW), StatusSettledSafe);
        decide(judge(), 10);
        return true;
    case 1:
        if (!fitsAll(R31) || !fits({{S4, Want::Off}})) return false;
        setStatusAt(point(S2), 0x11);
        setStatusAt(point(S2E1), 0x11);
        decide(evaluateExchange(point(SW), point(S2E2)), 0);
        return true;
    default:
        if (!fitsAll(R33) || !fits({{S4, Want::Empty}, {S4E1, Want::Empty}, {S4W1, Want::Empty}})) return false;
        setStatusAt(point(S2), StatusLost);
        playExchange(point(SE), point(W));
        decide(answerAt(S4), 0);
        return true;
    }
}

// Own stones past the opponent's pair below P, the opponent's wall on the
// east: the best of four lines after the opponent's pushes on the east.
bool ShapeReader::fourLines() {
    static constexpr Diagram R27("??????? / ??????? / ???.... / ??.P... / ??XO..O / ??OXxXO / ???????");
    if (!fitsAll(R27)) return false;
    if (lib(S2) < 2 || lib(S2E2) < 3 || !alive(S2W1)) return true;
    const bool open = is(S2E1, Want::Empty);
    setStatusAt(point(S2E2), StatusSettledSafe);
    const auto pushes = [&] {
        playExchange(point(SE), point(S1E2));
        playExchange(point(E), point(E2));
    };
    pushes();
    int v = evaluateExchange(point(NE), point(N1E3));
    if (open) {
        freshStart();
        pushes();
        playExchange(point(NE), point(S2E1));
        v = std::max(v, judge());
    }
    freshStart();
    pushes();
    v = std::max(v, answerAt(NE));
    freshStart();
    pushes();
    v = std::max(v, judge());
    decide(v, 10);
    return true;
}

// Own stones past the opponent's stone below, the opponent's pair under
// them on the east: when S can answer at (3,2) even with an opponent stone
// on (3,1), the opponent's cut at SW is answered there and its stone at
// (-1,2) is judged; otherwise the own stones give way and the opponent's
// answer at (-2,1) is judged.
bool ShapeReader::eastPairUnder() {
    static constexpr Diagram R29("??????? / ??????? / ??....? / ?..P... / ?..OXX. / ?..XOO. / ?.....?");
    if (!fitsAll(R29) || !fits({{E4, Want::Empty}, {S1E4, Want::NoA}})) return false;
    const bool farOpen = is(S1E4, Want::Empty);
    int v = 0;
    if (solidA(S2E3, S1E3)) {
        playExchange(point(SW), point(S2E3));
        playExchange(point(S2W1), point(farOpen ? E3 : S1E3));
        setStatusAt(point(S2), StatusLost);
        v = judge();
    } else {
        if (farOpen) {
            playExchange(point(SW), point(S1E3));
            playExchange(point(S2E3), point(W));
        } else {
            playExchange(point(SW), point(W));
        }
        v = answerAt(S1W2);
    }
    decide(v, 10);
    return true;
}

// A lone candidate over the opponent's stone below, the opponent two
// above and three below on the edge side, an own stone far above.
bool ShapeReader::openAbove() {
    static constexpr Diagram R59("?.....? / ?..O..? / ?.....? / #..P..? / ?..O..? / ?.....? / ?.O.x??");
    if (!fitsAll(R59) || !fits({{N4, Want::NoB}, {N4W1, Want::Empty}, {N4E1, Want::Empty}})) return false;
    if (is(N4, Want::Empty) && stoneAt(pointBeyond(N4W1, N)) != 1) return true;
    playExchange(point(W), point(SW));
    playExchange(point(E), point(S2));
    decide(evaluateExchange(point(N), point(S2W1)), 6);
    offer(S1E2);
    return true;
}

// An own stone on the west diagonal below P with open space around:
// an own stone two to the west (R35) or the opponent deeper down.
bool ShapeReader::lowHanging() {
    static constexpr Diagram Low("??????? / ??????? / ???.??? / ???P??? / ??XO.?? / ??...?? / ???????");
    static constexpr Diagram R35("??????? / ??????? / ?X...?? / ?X.P.?? / ?OXO.?? / ?O...?? / ???????");
    static constexpr Diagram R37("??????? / ...???? / .....?? / ...P.?? / ..XO.?? / .....?? / ?.oO???");
    static constexpr Diagram R39("??????? / ...???? / .....?? / ...P.?? / ..XO.?? / .....?? / ?.O.???");
    static constexpr Diagram R41("??????? / ??????? / ?.....? / ?..P..? / ?.XO..? / ?.....? / ?.O..??");
    if (!fitsAll(Low) || !is(NW, Want::Empty) || !is(NE, Want::Empty) || !is(SE, Want::Empty)) return false;
    if (own(W2)) {
        if (!fitsAll(R35) || !alive(S1W2)) return true;
        offer(E);
        decide(evaluateExchange(point(S2W1), point(E)), 0);
        return true;
    }
    if (opp(S3)) {
        if (fitsAll(R37) && fits({{W4, Want::Off}})) decide(evaluateExchange(point(SE), point(NW)), 0);
        return true;
    }
    if (!opp(S3W1)) return false;
    if (fitsAll(R39) && fits({{W4, Want::Off}})) {
        decide(evaluateExchange(point(SE), point(NW)), 0);
        return true;
    }
    if (!fitsAll(R41)) return true;
    const Cell reply = opp(N2) ? W : NW;
    offer(reply);
    const int t = evaluateExchange(point(S2), point(reply));
    raiseBonus(side(), 8);
    offer(S2W1);
    decide(t >= 32 && t <= 159 ? t + std::min((t - 32) / 2, 18) : t, 0);
    return true;
}

// The opponent's stone on a diagonal above P, the opponent two to the
// west (R43) or the own stones around the opponent's below (R45).
bool ShapeReader::pokedAbove(bool walled) {
    static constexpr Diagram R43("??????? / ??????? / ?.O.x?? / ?O.P.?? / ?..O.?? / ??????? / ???????");
    static constexpr Diagram R45("?....?? / ?..X.?? / ?.O.X?? / #..P..? / ?..O..? / ?.XXO?? / ?X.X???");
    if (!walled) {
        if (!fitsAll(R43)) return false;
        decide(answerAt(SW), 0);
        w_.decision = 2;
        return true;
    }
    if (!fitsAll(R45) || !fits({{S4W1, Want::A}})) return false;
    for (const Cell c : {S2, S4W1, S3W2}) setStatusAt(point(c), StatusSettledSafe);
    setStatusAt(point(S), StatusLost);
    decide(judge(), 12);
    offer(E);
    return true;
}

// An own stone two above P with the opponent's stones beside it.
bool ShapeReader::highSupport() {
    static constexpr Diagram R47("???OX.? / ??XXO.. / ??..... / ??.P... / ??.O.xx / ??????? / ???????");
    if (!fitsAll(R47) || !fits({{N4E1, Want::NoB}})) return false;
    decide(evaluateExchange(point(N2E2), point(E)), 10);
    offer(NE);
    return true;
}

// Own stones two points aside P over the opponent's stones on the west
// (`far`: an own stone low on the east instead of two points east).
bool ShapeReader::wideSupport(bool far) {
    static constexpr Diagram R51("??????? / ??...?? / ?.....? / .X.P.X? / OO.O.x? / ?....o? / ?.....?");
    static constexpr Diagram R53("??????? / ??...?? / ?....x? / .X.P..? / OO.O.X? / ?.....? / ?.....?");
    if (!fitsAll(far ? R53 : R51) || !fits({{S4, Want::Off}})) return false;
    if (!far) {
        playExchange(point(W), point(NW));
        decide(evaluateExchange(point(SW), point(N)), 8);
        return true;
    }
    raiseBonus(side(), 6);
    playExchange(point(E), point(SE));
    playExchange(point(W), point(N));
    playExchange(point(NW), point(S2));
    const int t = evaluateExchange(point(SW), point(N2));
    freshStart();
    decide(std::min(t, judge()), 0);
    return true;
}

// Own stones low on the west side, the opponent's under P.
bool ShapeReader::lowSupport() {
    static constexpr Diagram R57("??????? / ??????? / ??..??? / ?..P.?? / ?X.O.o? / xXO...? / ?x....?");
    if (!fitsAll(R57) || !fits({{S4, Want::Off}})) return false;
    if (is(S1E2, Want::Empty)) raiseBonus(side(), 6);
    decide(std::min(evaluateExchange(point(E), point(W)) + 3, MaxValue), 3);
    return true;
}

}  // namespace nuvrad
