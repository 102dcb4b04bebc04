// Connection cases of an inner point (line class 2 or more): classes by the
// four neighbours, the opposed pair, the empty cross, the diagonal pairs,
// the main rotation loop and the corner shape.

#include "ConnectionJudge.h"

namespace nuvrad {

using namespace shapes;

CrossCase crossCase(int w, int n, int e, int s) {
    auto all = [&](int v) { return w == v && n == v && e == v && s == v; };
    if (all(1)) return CrossCase::AllA;
    if (all(2)) return CrossCase::AllB;
    if (w == e && n == s && w + n == 3 && (w == 1 || w == 2)) return CrossCase::Alternating;
    if (n == 0 && s == 0 && w == e && w == 2) return CrossCase::WestEastB;
    if (n == 0 && s == 0 && w == e && w == 1) return CrossCase::WestEastA;
    if (w == 0 && e == 0 && n == s && (n == 1 || n == 2)) return CrossCase::NorthSouthPair;
    if (all(0)) return CrossCase::AllEmpty;
    return CrossCase::Other;
}

bool stonesMeetAtCorner(int w, int n, int e, int s) {
    auto pair = [](int a, int b) { return a == b && (a == 1 || a == 2); };
    return pair(w, s) || pair(n, w) || pair(e, n) || pair(s, e);
}

void ConnectionJudge::innerPoint() {
    if (!load()) return;
    auto sixCandidates = [&] {
        cand(W, E);
        cand(W, N);
        cand(W, S);
        cand(N, S);
        cand(N, E);
        cand(S, E);
    };
    // The frame is loaded plainly: A, B and empty read as 1, 2 and 0.
    const int w = at(W);
    const int n = at(N);
    const int e = at(E);
    const int s = at(S);
    const int v = infHere();
    switch (crossCase(w, n, e, s)) {
    case CrossCase::AllA:
        if (v != 1 && v < 4) sixCandidates();
        return;
    case CrossCase::AllB:
        if (v != -1 && v > -4) sixCandidates();
        return;
    case CrossCase::Alternating: pairs(); return;
    case CrossCase::WestEastB:
        swapColours();
        opposedPair();
        return;
    case CrossCase::WestEastA: opposedPair(); return;
    case CrossCase::NorthSouthPair:
        rotate();
        if (n == 2) swapColours();
        opposedPair();
        return;
    case CrossCase::AllEmpty: emptyCross(); return;
    case CrossCase::Other: break;
    }
    // The diagonal pairs, in all four frames: the frame is read turned, and
    // four turns would leave it as it is. A turn joins only two stones of one
    // colour that meet at a corner, so without them the turns do nothing.
    if (stonesMeetAtCorner(w, n, e, s)) {
        for (int turn = 0; turn < 4; ++turn) {
            core_.position().ViewRotation = static_cast<std::uint8_t>(4 - turn);
            const int tw = atTurned(W, turn);
            const int ts = atTurned(S, turn);
            const int sw = atTurned(SW, turn);
            const bool stones = (tw == 1 || tw == 2) && tw == ts;
            const bool joined = sw == 0 || (sw == 3 - tw && weak(SW));
            if (stones && joined && alive(S) && alive(W)) sure(S, W);
        }
        core_.position().ViewRotation = 4;
    }
    mainLoop(w == 1 || n == 1 || e == 1 || s == 1 ? Start::AtStep2 : Start::SecondColour);
}

void ConnectionJudge::opposedPair() {
    const int a = u(W);
    const int b = u(E);
    if (a == b || dead(W)) return;
    const int t1 = lib(W);
    if (dead(E)) return;
    if (weak(E)) {
        candIds(a, b);
        return;
    }
    const int t2 = lib(E);
    auto threat = [&](Cell corner, Cell side) {
        return is(corner, Want::BOrOff) && (lib(corner) > 2 || (lib(corner) == 2 && tryA(side) <= 2));
    };
    int k = 0;
    if (threat(NW, N) || threat(NE, N)) ++k;
    if (threat(SW, S) || threat(SE, S)) ++k;
    if (k == 0) {
        sureIds(a, b);
    } else if (k == 2) {
        candIds(a, b);
    } else if (t1 <= 2 && ((!is(SW, Want::AOrOff) && !is(NW, Want::AOrOff)) || weak(W))) {
        candIds(a, b);
    } else if (t2 <= 2 && ((!is(NE, Want::AOrOff) && !is(SE, Want::AOrOff)) || weak(E))) {
        candIds(a, b);
    } else {
        sureIds(a, b);
    }
}

void ConnectionJudge::emptyCross() {
    if (fits({{SW, A}, {NW, B}, {NE, A}, {SE, B}}) || fits({{SW, B}, {NW, A}, {NE, B}, {SE, A}})) {
        cand(NW, SE);
        cand(NE, SW);
        return;
    }
    for (const auto& [own, other] :
         {std::pair{Want::BOrOff, Want::NotBOrOff}, std::pair{Want::AOrOff, Want::NotAOrOff}}) {
        if (is(NW, own) && is(SE, own) && is(SW, other) && is(NE, other)) {
            cand(NW, SE);
            mainLoop(Start::Whole);
            return;
        }
    }
    for (const auto& [own, other] :
         {std::pair{Want::BOrOff, Want::NotBOrOff}, std::pair{Want::AOrOff, Want::NotAOrOff}}) {
        if (is(SW, own) && is(NE, own) && is(NW, other) && is(SE, other)) {
            cand(NE, SW);
            return;
        }
    }
    mainLoop(Start::Whole);
}

void ConnectionJudge::mainLoop(Start start) {
    // A frame that frameStep passes at once is not turned to; its turn waits
    // until a frame needs the turned pattern (or the colours change).
    int owed = 0;
    auto turn = [&] {
        for (; owed > 0; --owed) rotate();
    };
    for (int colour = start == Start::SecondColour ? 1 : 0; colour < 2; ++colour) {
        if (colour == 1) {
            turn();
            if (!swapped()) swapColours();
            core_.position().ViewRotation = 4;
        }
        // The frames of a colour are its first frame turned, and frameStep
        // leaves the frame as it is: which pass at once is known up front.
        const int passed = framesPassedAtOnce();
        for (int frame = 0; frame < 4; ++frame) {
            if ((passed >> frame) & 1) {
                ++owed;
                continue;
            }
            turn();
            const Flow flow = frameStep();
            if (flow == Flow::Done) return;
            if (flow == Flow::GiveUp) {
                owed += 4 - frame;
                break;
            }
            ++owed;
        }
    }
    turn();
}

int ConnectionJudge::framesPassedAtOnce() const {
    // frameStep's first tests, on the frame 0 to 3 turns on: each cell read
    // where the turns would bring it (all of them lie in the loaded frame).
    // A turn takes the four neighbours onto each other and the four
    // diagonals onto each other, so whether all of them are empty holds
    // for every turn alike.
    constexpr int Empty = 0;
    constexpr int StoneA = 1;
    constexpr int Off = 3;
    auto aOrOff = [](int v) { return v == StoneA || v == Off; };
    auto turned = [&](int turns, Cell c) { return frame_[PatternFieldTurns[static_cast<std::size_t>(turns)][c]]; };
    const bool openCross = frame_[W] == Empty && frame_[N] == Empty && frame_[E] == Empty && frame_[S] == Empty;
    const bool openDiagonals = frame_[SW] == Empty && frame_[NW] == Empty && frame_[NE] == Empty && frame_[SE] == Empty;
    int passed = 0;
    for (int turns = 0; turns < 4; ++turns) {
        bool passes = false;
        if (!openCross) {
            passes = turned(turns, S) != StoneA || turned(turns, N) == StoneA;
        } else if (openDiagonals) {
            // The open shapes' answers of NextFrame that come before any
            // effect: four empty diagonals lead to the wide shapes, whose
            // first asks for A at S2W1 and the rest for A at S2.
            passes = turned(turns, S2) != StoneA && turned(turns, S2W1) != StoneA;
        } else {
            // With a diagonal A or off board, the first shape asks for A at
            // SW, and SW neither A nor off ends the frame.
            passes = !aOrOff(turned(turns, SW)) &&
                     (aOrOff(turned(turns, NW)) || aOrOff(turned(turns, NE)) || aOrOff(turned(turns, SE)));
        }
        passed |= passes ? 1 << turns : 0;
    }
    return passed;
}

ConnectionJudge::Flow ConnectionJudge::frameStep() {
    mirror_ = false;
    if (is(W, O) && is(N, O) && is(E, O) && is(S, O)) return openShapes();
    if (!is(S, A) || is(N, A)) return Flow::NextFrame;
    // The south stone's string, found once for its status and liberties.
    const std::uint8_t south = stringAt(S);
    if (deadString(south)) {
        sure(S, N);
        sure(S, W);
        sure(S, E);
        return Flow::Done;
    }
    const int t4 = stringLiberties(south);
    if (!is(W, A) && !is(E, A)) return southStoneShapes(t4);
    if (is(W, A) && is(E, A)) {
        pairs();
        return Flow::Done;
    }
    if (is(W, B) || is(N, B) || is(E, B) || is(S, B)) {
        pairs();
        return Flow::Done;
    }
    if (!is(W, A)) return Flow::NextFrame;
    return cornerShape(t4);
}

ConnectionJudge::Flow ConnectionJudge::cornerShape(int t4) {
    if (dead(W)) return Flow::Done;
    const int t1 = lib(W);
    auto threeWay = [&] {
        cand(S, W);
        cand(S, NE);
        used(E);
        cand(W, NE);
        used(N);
    };
    auto settled = [&] {
        if (t4 + t1 == 4) {
            threeWay();
            return;
        }
        used(E);
        used(N);
        sure(S, W);
        sure(S, NE);
    };
    auto westLed = [&] {
        used(E);
        used(N);
        sure(W, NE);
        cand(S, NE);
    };
    auto southLed = [&] {
        used(E);
        used(N);
        sure(S, NE);
        cand(W, NE);
    };
    auto farGuard = [&](Cell x) { return is(x, Want::BOrOff) && !dead(x) && lib(x) > 2; };
    auto settle = [&] {
        if (dead(NE)) return;
        if (weak(NE)) {
            cand(S, NE);
            used(E);
            used(N);
        } else {
            sure(S, NE);
        }
    };
    // The rows of the table that mirror each other across the diagonal through the corner.
    auto openSide = [&](Cell guard, Cell facing, int t, Cell farther, auto& led) {
        if (farGuard(guard))
            inf(facing) > 3 ? settled() : threeWay();
        else if (t > 2)
            settled();
        else if (farGuard(farther))
            led();
        else
            settled();
    };
    auto pressedSide = [&](Cell enemy, auto threat, int t, auto& led) {
        if (dead(enemy) || weak(enemy))
            settled();
        else if (threat())
            threeWay();
        else
            t > 2 ? settled() : led();
    };
    const bool swDeadB = is(SW, B) && dead(SW);
    const bool swWeakB = is(SW, B) && weak(SW);
    const bool swAliveB = is(SW, B) && alive(SW);
    const int nw = at(NW);
    const int se = at(SE);
    if (is(NE, A)) {
        if (is(SW, A) || swDeadB) {
            settle();
        } else if (is(SW, O) || swWeakB) {
            if (dead(S) || weak(S) || dead(W) || weak(W)) return Flow::Done;
            sure(S, W);
            if ((is(SE, Want::BOrOff) && alive(NE) && lib(NE) > 2) ||
                (is(NW, Want::BOrOff) && alive(NW) && lib(NW) > 2)) {
                if (!dead(NE)) {
                    cand(S, NE);
                    used(E);
                    used(N);
                }
            } else {
                settle();
            }
        } else if (swAliveB) {
            if (nw == 1 && se == 1) {
                farGuard(N2) && farGuard(E2) ? threeWay() : settled();
            } else if (nw == 1 && se == 0) {
                openSide(N2, E, t4, E2, westLed);
            } else if (nw == 0 && se == 1) {
                openSide(E2, N, t1, N2, southLed);
            } else if (nw == 1 && se == 2) {
                pressedSide(
                    SE, [&] { return farGuard(N2); }, t4, westLed);
            } else if (nw == 2 && se == 1) {
                pressedSide(
                    NW, [&] { return farGuard(E2); }, t1, southLed);
            } else if (nw == 0 && se == 2) {
                pressedSide(
                    SE, [&] { return inf(N) <= 3; }, t4, westLed);
            } else if (nw == 2 && se == 0) {
                pressedSide(
                    NW, [&] { return inf(E) <= 3; }, t1, southLed);
            } else if (nw == 2 && se == 2) {
                if (dead(SE))
                    dead(NE) ? settled() : (t1 > 2 ? settled() : southLed());
                else
                    !dead(NE) ? threeWay() : (t4 > 2 ? settled() : westLed());
            } else if (nw == 0 && se == 0) {
                (inf(N) > 3 || inf(E) > 3) ? settled() : threeWay();
            }
        }
        return Flow::Done;
    }
    if (is(NE, B)) {
        auto cutLinks = [&] {
            cand(S, W);
            link(S, NE);
            link(W, NE);
        };
        auto cutRule = [&] {
            if (t4 + t1 == 4 || weak(S) || weak(W)) {
                cutLinks();
            } else {
                link(S, NE);
                sure(S, W);
            }
        };
        auto pressure = [&] {
            if (lib(NE) < 3)
                cutRule();
            else if (lib(NE) > 3)
                cutLinks();
            else if (inf(NE) != 0)
                cutRule();
            else
                cutLinks();
        };
        if (dead(NE)) {
            sure(S, W);
        } else if (weak(NE)) {
            cutRule();
        } else if (is(SW, A) || swDeadB) {
            link(S, NE);
        } else if (is(SW, O) || swWeakB) {
            sure(S, W);
            link(S, NE);
        } else if (swAliveB) {
            auto rowAEmpty = [&] { tryA(E) <= 2 ? cutLinks() : pressure(); };
            auto rowEmptyA = [&] { tryA(N) <= 2 ? cutLinks() : pressure(); };
            if (nw == 1 && se == 1)
                pressure();
            else if (nw == 1 && se == 0)
                rowAEmpty();
            else if (nw == 0 && se == 1)
                rowEmptyA();
            else if (nw == 1 && se == 2)
                (dead(SE) || lib(SE) == 1) ? rowAEmpty() : cutLinks();
            else if (nw == 2 && se == 1)
                (dead(NW) || lib(NW) == 1) ? rowEmptyA() : cutLinks();
            else
                cutLinks();
        }
        return Flow::Done;
    }
    if (!is(NE, O)) return Flow::Done;
    if (is(SW, A) || swDeadB) return Flow::Done;
    if (is(SW, O) || swWeakB) {
        if (alive(S) && alive(W)) sure(S, W);
        return Flow::Done;
    }
    if (!swAliveB) return Flow::Done;
    if (inf(NE) < 0) {
        cand(S, W);
        return Flow::Done;
    }
    auto guarded = [&] { (t4 <= 2 || t1 <= 2) ? cand(S, W) : sure(S, W); };
    auto rowAEmpty = [&] {
        if (inf(E) >= 3 || (is(N2, Want::AOrOff) && lib(N2) >= 2))
            guarded();
        else
            cand(S, W);
    };
    auto rowEmptyA = [&] {
        if (inf(N) >= 3 || (is(E2, Want::AOrOff) && lib(E2) >= 2))
            guarded();
        else
            cand(S, W);
    };
    if (nw == 1 && se == 1) {
        if (inf(N) >= 3 || inf(E) >= 3)
            (weak(W) || weak(S)) ? cand(S, W) : sure(S, W);
        else
            cand(S, W);
    } else if (nw == 1 && se == 0) {
        rowAEmpty();
    } else if (nw == 0 && se == 1) {
        rowEmptyA();
    } else if (nw == 1 && se == 2) {
        (dead(SE) || weak(SE)) ? guarded() : rowAEmpty();
    } else if (nw == 2 && se == 1) {
        (dead(NW) || weak(NW)) ? guarded() : rowEmptyA();
    } else if (nw == 0 && se == 2) {
        dead(SE) ? guarded() : cand(S, W);
    } else if (nw == 2 && se == 0) {
        dead(NW) ? guarded() : cand(S, W);
    } else if (nw == 2 && se == 2) {
        (!dead(SE) || !dead(NE)) ? cand(S, W) : guarded();
    } else if (nw == 0 && se == 0) {
        (inf(N) > 3 || inf(E) > 3) ? guarded() : cand(S, W);
    }
    return Flow::Done;
}

}  // namespace nuvrad
