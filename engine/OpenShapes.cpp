// Connection cases of an inner point around a lone south stone with open
// surroundings, and the open shapes (the four neighbours empty).

#include "ConnectionJudge.h"

namespace nuvrad {

using namespace shapes;

// The result of eitherSide is dropped, so the flow is GiveUp whether or not the shape fitted; a
// fit shows only in the pair handed to cand.
ConnectionJudge::Flow ConnectionJudge::farReachShapes() {
    eitherSide([&] {
        if (!fits({{W, B}, {NW, O}, {NE, O}, {N2, A}, {N2E1, Want::NotBOrOff}})) return false;
        if (lib(N2) > 2) cand(S, N2);
        return true;
    });
    return Flow::GiveUp;
}

// How much the pair SW and SE must show depends on t4: 1 takes it at once, 2 needs one of W and E
// to count, other values need both. With both inf values negative, tryA(W) at 2 and tryA(E) at 3,
// k is 1, so t4 of 2 gives the pair and t4 of 3 gives nothing.
ConnectionJudge::Flow ConnectionJudge::straddleShape(int t4) {
    auto ending = [&] {
        cand(SW, SE);
        used(S2);
        return Flow::Done;
    };
    if (infHere() > 0 || dead(SW) || dead(SE)) return Flow::Done;
    if (t4 == 1) return ending();
    if (lib(SW) == 1 || lib(SE) == 1) return Flow::Done;
    int k = 0;
    if (inf(W) < 0 && tryA(W) <= 2) k = 1;
    if (inf(E) < 0 && tryA(E) <= 2) ++k;
    if (k == 2 || (k == 1 && t4 == 2)) return ending();
    return Flow::Done;
}

// A fitted side does not end the search: farShapes still runs and supplies the flow. True from the
// lambda only reports that the shape fitted, with or without a pair.
ConnectionJudge::Flow ConnectionJudge::sideShapes() {
    eitherSide([&] {
        if (!fits({{SW, B}, {SE, O}, {E2, B}})) return false;
        auto sideEnding = [&] {
            cand(SW, E2);
            used(E);
            used(NE);
        };
        if (dead(SW) || lib(SW) == 1 || dead(E2) || lib(E2) == 1) return true;
        if (inf(W) > -3 && tryA(W) > 2) return true;
        // Without A or the edge at N1E2 the pair stands at once. Otherwise that point decides:
        // dead or under 2 liberties gives the pair, exactly 2 needs a look at NE, 3 or more gives
        // none.
        if (!is(N1E2, Want::AOrOff)) {
            sideEnding();
            return true;
        }
        if (dead(N1E2) || lib(N1E2) < 2) {
            sideEnding();
        } else if (lib(N1E2) == 2) {
            if (is(NE, Want::BOrOff)) {
                sideEnding();
            } else {
                const TrialResult r = core_.TryMoveAfterBlock(p_, view(NE), view(E), 2);
                // A reply left on one liberty is weak unless it makes a ko, so a ko still yields
                // the pair; an illegal move counts as weak and yields none.
                const bool weakReply = !r.legal() || (r.liberties == 1 && r.outcome != TrialOutcome::MakesKo);
                if (!weakReply) sideEnding();
            }
        }
        return true;
    });
    return farShapes();
}

ConnectionJudge::Flow ConnectionJudge::farShapes() {
    if (fits({{SW, NoB}, {NW, O}, {NE, O}, {SE, NoB}, {N2, A}})) {
        if (dead(N2)) return Flow::Done;
        // Tested before the A stones below, so a weak N2, or B or the edge on either side of it,
        // keeps the pair a candidate even where an A stone would have made it sure.
        if (weak(N2) || is(N2W1, Want::BOrOff) || is(N2E1, Want::BOrOff)) {
            cand(S, N2);
            used(N);
        } else if (is(N2W1, Want::AOrOff) || is(N2E1, Want::AOrOff) || is(SW, Want::AOrOff) || is(SE, Want::AOrOff)) {
            sure(S, N2);
        } else {
            cand(S, N2);
            used(N);
        }
        return Flow::Done;
    }
    if (fits({{SW, NoB}, {NW, NoA}, {NE, NoA}, {SE, NoB}, {N2, B}})) link(S, N2);
    return Flow::Done;
}

ConnectionJudge::Flow ConnectionJudge::openShapes() {
    if (fits({{SW, O}, {NW, O}, {NE, O}, {SE, O}})) return wideShapes();
    if (!is(SW, Want::AOrOff) && !is(NW, Want::AOrOff) && !is(NE, Want::AOrOff) && !is(SE, Want::AOrOff))
        return Flow::GiveUp;
    if (fits({{SW, A}, {NE, B}, {NW, O}, {SE, O}})) {
        link(SW, NE);
        return Flow::Done;
    }
    // Some diagonal holds A or the edge by now. The shapes below are written with it at SW, so
    // other placements are left to another frame.
    if (!is(SW, Want::AOrOff)) return Flow::NextFrame;
    if (fits({{NE, O}, {SE, O}, {E2, A}, {S1E2, O}})) {
        cand(SW, E2);
        used(SE);
    } else if (fits({{NW, O}, {NE, O}, {N2, A}, {N2W1, O}})) {
        cand(SW, N2);
        used(NW);
    } else if (fits({{NE, O}, {SE, O}, {E2, B}})) {
        link(SW, E2);
    } else if (fits({{NW, O}, {NE, O}, {N2, B}})) {
        link(SW, N2);
    }
    return Flow::Done;
}

// Shapes run from narrow to broad and the first fit returns. The late row with A at N2 and S2
// covers two earlier rows, and the one with N2 as O covers three, so moving either up would cut
// off the finer pairs.
ConnectionJudge::Flow ConnectionJudge::wideShapes() {
    auto diagonalFour = [&] {
        cand(N1W2, N1E2);
        cand(N1W2, S1E2);
        cand(S1W2, N1E2);
        cand(S1W2, S1E2);
    };
    // Only both points together bar a pair: with B at S2W1 but S2E1 neither B nor edge, southPair
    // still notes its two pairs.
    auto bothB = [&](Cell x, Cell y) { return is(x, Want::BOrOff) && is(y, Want::BOrOff); };
    auto bothA = [&](Cell x, Cell y) { return is(x, Want::AOrOff) && is(y, Want::AOrOff); };
    auto southPair = [&] {
        if (!bothB(S2W1, S2E1)) {
            cand(N2W1, S2);
            cand(N2E1, S2);
        }
    };
    auto acrossWest = [&] {
        if (!bothA(S1W2, N1W2) && !bothA(N1E2, S1E2)) cand(W2, E2);
    };
    // S2 is O here, so this shape has to come before the check for A at S2, which would leave the
    // frame.
    if (fits({{W2, O},
              {N2, O},
              {E2, O},
              {S2, O},
              {S2W1, A},
              {S1W2, B},
              {N1W2, B},
              {N2W1, A},
              {N2E1, A},
              {N1E2, B},
              {S1E2, B},
              {S2E1, A}})) {
        cand(N2W1, S2W1);
        cand(N2W1, S2E1);
        cand(N2E1, S2W1);
        cand(N2E1, S2E1);
        diagonalFour();
        return Flow::Done;
    }
    // Every shape below asks for an A stone at S2.
    if (!is(S2, A)) return Flow::NextFrame;
    if (fits({{W2, B}, {N2, A}, {E2, B}, {S2, A}})) {
        if (!bothB(N2W1, N2E1) && !bothB(S2W1, S2E1)) cand(N2, S2);
        acrossWest();
        return Flow::Done;
    }
    if (fits({{W2, B}, {N2, O}, {E2, B}, {S2, A}, {N2W1, A}, {N2E1, A}})) {
        southPair();
        acrossWest();
        return Flow::Done;
    }
    if (fits({{W2, B}, {N2, O}, {E2, O}, {S2, A}, {N2W1, A}, {N2E1, A}, {N1E2, B}, {S1E2, B}})) {
        southPair();
        if (!bothA(S1W2, N1W2)) {
            cand(N1E2, W2);
            cand(S1E2, W2);
        }
        return Flow::Done;
    }
    if (fits({{W2, O}, {N2, O}, {E2, O}, {S2, A}, {S1W2, B}, {N1W2, B}, {N2W1, A}, {N2E1, A}, {N1E2, B}, {S1E2, B}})) {
        southPair();
        diagonalFour();
        return Flow::Done;
    }
    if (fits({{W2, O}, {N2, A}, {E2, O}, {S2, A}, {S1W2, B}, {N1W2, B}, {N1E2, B}, {S1E2, B}})) {
        if (!bothB(N2W1, N2E1) && !bothB(S2W1, S2E1)) cand(N2, S2);
        diagonalFour();
        return Flow::Done;
    }
    if (fits({{N2, A}, {S2, A}})) {
        if (!bothB(N2W1, N2E1) && !bothB(S2W1, S2E1)) cand(N2, S2);
        return Flow::Done;
    }
    if (fits({{N2, O}, {S2, A}, {N2W1, A}, {N2E1, A}})) {
        if (!bothB(S2W1, S2E1)) {
            cand(N2W1, S2);
            cand(N2E1, S2);
        }
        return Flow::Done;
    }
    if (is(S2, A) && !bothB(S2W1, S2E1)) {
        // Parity tells the colours apart, and 0 links nothing. Unswapped, analysed is 1, so unit 4
        // at N gets the link and unit 5 does not. The flow is NextFrame even after a link.
        const int north = u(N);
        const int analysed = swapped() ? 0 : 1;  // odd units are colour 1
        if (north != 0 && (north & 1) != analysed) link(S, N);
    }
    return Flow::NextFrame;
}

}  // namespace nuvrad
