// Connection cases of an inner point with an A stone to the south and no A
// stone west or east of it. East-side rules are written once; the mirror
// image gives the west side.

#include "ConnectionJudge.h"

namespace nuvrad {

using namespace shapes;

// Sorts the point by what stands west, north and east, then records the pairs of stones that
// connect through it as sure or as candidates, together with links and used cells. Boards with an
// empty north go on to the helpers for split, twin, cut and north-east shapes, which test narrow
// patterns before wide ones. The helpers share the mirror_ flag, which decides which side east
// names; it is set outright, not toggled, so the tests that choose it must be read in the plain
// view, and it is put back before returning. The Flow result tells the caller whether the shape
// was settled, and the records made before it stay in any case.
ConnectionJudge::Flow ConnectionJudge::southStoneShapes(int t4) {
    // The cases differ in W, N and E alone, read here once for all of them.
    const bool westEmpty = is(W, O);
    const bool westB = is(W, B);
    const bool northEmpty = is(N, O);
    const bool eastEmpty = is(E, O);
    const bool eastB = is(E, B);
    if (westEmpty && is(N, B) && eastEmpty) {
        if (dead(N)) return Flow::Done;
        link(S, N);
        if (fits({{SW, O}, {NW, O}, {NE, O}, {SE, O}})) return Flow::Done;
        // S with NE and N with SE both need E, so the two connections compete for it. A dead NE is
        // tested first and gives E to N and SE even if SE is dead too.
        if (fits({{NE, A}, {SE, B}})) {
            used(E);
            if (dead(NE)) {
                sure(N, SE);
                return Flow::Done;
            }
            if (dead(SE)) {
                sure(S, NE);
                return Flow::Done;
            }
            // The A pair is dropped only if both B stones are alive with at least three liberties;
            // with N at two it stays a candidate.
            if (!(alive(SE) && lib(SE) > 2 && alive(N) && lib(N) > 2)) cand(S, NE);
            if (weak(NE))
                cand(N, SE);
            else if (alive(NE) && lib(NE) <= 2 && (weak(S) || lib(S) <= 2))
                cand(N, SE);
            link(NE, SE);
            return Flow::Done;
        }
        if (fits({{NE, O}, {SE, B}, {N1E2, Want::NotBOrOff}})) {
            // Sure only when S is not alive and has one liberty at most while SE has two or more;
            // if SE has one as well, the pair is just a candidate.
            if (alive(S) || lib(S) >= 2 || lib(SE) < 2) {
                cand(N, SE);
                used(E);
            } else {
                sure(N, SE);
            }
            return Flow::Done;
        }
        if (fits({{NE, A}, {SE, O}, {S1E2, Want::NotAOrOff}})) {
            // The same test with the colours exchanged: N must be short of liberties and NE must
            // have two or more for a sure pair.
            if (alive(N) || lib(N) >= 2) {
                cand(S, NE);
                used(E);
            } else if (lib(NE) >= 2) {
                sure(S, NE);
            } else {
                cand(S, NE);
                used(E);
            }
            return Flow::Done;
        }
        return Flow::NextFrame;
    }
    if (westB && northEmpty && eastB) {
        if (dead(W) || dead(E)) return Flow::Done;
        const int t1 = lib(W);
        const int t2 = lib(E);
        link(S, W);
        link(S, E);
        return splitShapes(t4, t1, t2);
    }
    if (westEmpty && northEmpty && eastEmpty) {
        if (is(NW, Want::BOrOff)) link(S, NW);
        if (is(NE, Want::BOrOff)) link(S, NE);
        const bool nw = is(NW, Want::AOrOff);
        const bool ne = is(NE, Want::AOrOff);
        if (nw && ne) return twinShapes(t4, 0);
        if (nw || ne) {
            // Exactly one upper diagonal is A here. Mirroring when it is NW makes it read as NE,
            // the only side the helper is written for; the result is held in f so that the flag
            // can be restored first.
            const bool was = mirror_;
            mirror_ = nw;
            const Flow f = northEastShapes(t4);
            mirror_ = was;
            return f;
        }
        const bool sw = is(SW, Want::BOrOff);
        const bool se = is(SE, Want::BOrOff);
        if (!sw && !se) return farShapes();
        if (sw && se) return straddleShape(t4);
        return sideShapes();
    }
    // One B neighbour west or east, the other side and north empty:
    // written for B to the east.
    const bool eastOnly = westEmpty && northEmpty && eastB;
    const bool westOnly = westB && northEmpty && eastEmpty;
    if (!eastOnly && !westOnly) return Flow::NextFrame;
    const Cell b = eastOnly ? E : W;
    if (dead(b)) return Flow::Done;
    // Stands before the link, so giving up leaves nothing recorded from this case.
    if (westOnly && (is(NE, Want::BOrOff) || is(SE, Want::BOrOff))) return Flow::GiveUp;
    const bool nw = is(NW, Want::AOrOff);
    const bool ne = is(NE, Want::AOrOff);
    // The east form leaves before link(b, S), while the west form below leaves after it; moving
    // either line changes what is recorded.
    if (eastOnly && !nw && !ne) return farReachShapes();
    const int t1 = lib(b);
    link(b, S);
    if (westOnly && !nw && !ne) return farReachShapes();
    if (nw && ne) return twinShapes(t4, t1);
    const bool was = mirror_;
    // One of nw and ne holds at this point, so !ne means that the A stone is on the west and has
    // to be viewed as NE.
    mirror_ = !ne;
    const Flow f = cutShapes(t4, t1);
    mirror_ = was;
    return f;
}

// W and E are both B, with t1 and t2 their liberties. Each path records W with E, as sure or as a
// candidate; the A pairs from S to the upper diagonals are added only where they can compete.
ConnectionJudge::Flow ConnectionJudge::splitShapes(int t4, int t1, int t2) {
    if (fits({{NW, A}, {NE, A}})) {
        auto shortEnding = [&] { (t1 == 1 || t2 == 1) ? cand(W, E) : sure(W, E); };
        if (t4 == 1) {
            shortEnding();
        } else if (dead(NW)) {
            if (dead(NE))
                sure(W, E);
            else if (lib(NE) == 1)
                shortEnding();
            else {
                cand(NE, S);
                cand(W, E);
            }
        } else if (dead(NE)) {
            if (lib(NE) == 1)
                shortEnding();
            else {
                cand(NW, S);
                cand(W, E);
            }
        } else if (lib(NW) == 1) {
            // S with NE counts only if NE has more than one liberty and E at most two: with NE at
            // 3 and t2 at 2 both pairs are candidates, with t2 at 3 only W with E is.
            if (lib(NE) != 1 && t2 <= 2) cand(S, NE);
            cand(W, E);
        } else if (lib(NE) == 1) {
            if (t1 <= 2) cand(S, NW);
            cand(W, E);
        } else if (tryB(N) <= 2) {
            // A B stone on N would have two liberties at most, so both A pairs are candidates
            // whatever t1 and t2 are.
            cand(S, NE);
            cand(S, NW);
            cand(W, E);
        } else {
            // Here each A pair depends on the B stone beside it: t1 = 2 and t2 = 4 add S with NW
            // but not S with NE.
            if (t1 <= 2) cand(S, NW);
            if (t2 <= 2) cand(S, NE);
            cand(W, E);
        }
        return Flow::Done;
    }
    // One A stone north-east (the mirror gives north-west, with t1 and t2 exchanged).
    const bool east = fits({{NW, NoA}, {NE, A}});
    if (east || fits({{NW, A}, {NE, NoA}})) {
        const bool was = mirror_;
        mirror_ = !east;
        // Liberties of the B stone on the same side as the A diagonal, picked by hand because t1
        // and t2 do not follow the mirror.
        const int far = east ? t2 : t1;
        auto atariEnding = [&] {
            if (far == 1) {
                cand(NE, S);
                cand(W, E);
            } else {
                sure(W, E);
            }
        };
        // Unlike atariEnding, this never makes W with E sure.
        auto northTry = [&] {
            if (tryB(N) <= 2 || far <= 2) cand(NE, S);
            cand(W, E);
        };
        if (t4 == 1) {
            atariEnding();
        } else if (is(NW, Want::BOrOff) || escapeCheck(Escape::NorthWest)) {
            if (dead(NE))
                sure(W, E);
            else if (lib(NE) == 1)
                atariEnding();
            else
                northTry();
        } else if (dead(NE) || lib(NE) == 1) {
            cand(W, E);
        } else {
            northTry();
        }
        // Every branch above falls through to this line; a return added inside them would leave
        // the view mirrored for the caller.
        mirror_ = was;
        return Flow::Done;
    }
    // Without an A diagonal, W with E is sure if t4 is 1, or if both upper sides are closed by B,
    // the edge or a passed escape check. One open side is enough to make it a candidate.
    if (t4 == 1)
        sure(W, E);
    else if (!is(NW, Want::BOrOff) && !escapeCheck(Escape::NorthWest))
        cand(W, E);
    else if (is(NE, Want::BOrOff) || escapeCheck(Escape::NorthEast))
        sure(W, E);
    else
        cand(W, E);
    return Flow::Done;
}

// Both upper diagonals are A. Either one being dead ends the case with nothing recorded.
ConnectionJudge::Flow ConnectionJudge::twinShapes(int t4, int t1) {
    if (dead(NW) || dead(NE)) return Flow::Done;
    auto eastTail = [&] {
        if (t4 >= 4 || escapeCheck(Escape::SouthEast))
            sure(S, NE);
        else {
            cand(S, NE);
            used(E);
        }
    };
    if (eitherSide([&] {
            // The pattern fails before anything is recorded, so a view that does not fit leaves no
            // trace for the other one.
            if (!fits({{W, B}, {E, O}, {SE, O}})) return false;
            if (t1 == 1 || escapeCheck(Escape::SouthEast)) {
                sure(S, NE);
            } else {
                if (tryB(N) <= 2) cand(S, NW);
                cand(S, NE);
                used(E);
            }
            return true;
        }))
        return Flow::Done;
    if (fits({{W, O}, {E, O}, {SW, B}, {SE, B}})) {
        auto bothSure = [&] {
            sure(S, NW);
            sure(S, NE);
        };
        auto cross = [&] {
            cand(S, NW);
            cand(S, NE);
            link(SW, NW);
            link(SE, NE);
            used(W);
            used(E);
        };
        // Both pairs are sure only if one lower B stone is dead and the other is dead or has one
        // liberty. Two living stones with one liberty each still give the cross.
        if (dead(SW))
            (dead(SE) || lib(SE) == 1) ? bothSure() : cross();
        else
            (lib(SW) == 1 && dead(SE)) ? bothSure() : cross();
        return Flow::Done;
    }
    // West-side rules (a B stone south-west); the mirror gives the east side,
    // with the tails exchanged by the view.
    if (eitherSide([&] {
            if (!fits({{W, O},    {E, O},    {SW, B},   {SE, O},   {W2, O},   {N2, O},   {E2, O},
                       {S2, O},   {S2W2, O}, {S2E2, O}, {S2W1, O}, {S1W2, O}, {S1E2, O}, {S2E1, O},
                       {S3W1, O}, {S1E3, O}, {S3E1, O}, {S3, O},   {S2E3, O}, {S3E2, O}}))
                return false;
            // This open-board pattern is a special case of the next one and must come before it.
            // With neither upper stone at exactly two liberties, S with NE is sure without the
            // escape check that eastTail makes.
            if (lib(NW) == 2 || lib(NE) == 2) {
                link(SW, NW);
                used(W);
                eastTail();
            } else {
                sure(S, NE);
                link(SW, NW);
                used(W);
            }
            return true;
        }))
        return Flow::Done;
    if (eitherSide([&] {
            if (!fits({{W, O}, {E, O}, {SW, B}, {SE, O}})) return false;
            // A living SW is compared with t4: two liberties against t4 = 3 make S with NW sure,
            // against t4 = 2 a candidate. From three liberties on, nothing is recorded for that
            // pair, but the east tail still runs.
            if (dead(SW)) {
                sure(S, NW);
            } else if (lib(SW) >= 3) {
            } else if (lib(SW) < t4) {
                sure(S, NW);
            } else {
                cand(S, NW);
                link(SW, NW);
                used(W);
            }
            eastTail();
            return true;
        }))
        return Flow::Done;
    if (fits({{W, O}, {E, O}, {SW, O}, {SE, O}})) {
        // Only a living N2 with more than two liberties puts the pairs in doubt; then each side
        // needs its own escape check, and a failed one turns its pair into a candidate and marks
        // its cell used.
        if (is(N2, Want::BOrOff) && alive(N2) && lib(N2) > 2) {
            const bool sw = escapeCheck(Escape::SouthWest);
            const bool se = escapeCheck(Escape::SouthEast);
            if (sw && se) {
                sure(S, NE);
                sure(S, NW);
            } else if (sw) {
                cand(S, NE);
                used(E);
                sure(S, NW);
            } else if (se) {
                sure(S, NE);
                cand(S, NW);
                used(W);
            } else {
                cand(S, NE);
                used(E);
                cand(S, NW);
                used(W);
            }
        } else {
            sure(S, NE);
            sure(S, NW);
        }
    }
    return Flow::Done;
}

// Decides whether S with NE is worth a candidate; it never makes the pair sure. NE must be alive
// enough to have two liberties, and a B neighbour with two or fewer settles it at once.
ConnectionJudge::Flow ConnectionJudge::northReach(int t1) {
    if (dead(NE) || lib(NE) < 2) return Flow::Done;
    if (t1 <= 2) {
        cand(S, NE);
        return Flow::Done;
    }
    const int t3 = lib(NE);
    if (is(NW, Want::BOrOff)) {
        if (dead(NW) || weak(NW)) cand(S, NE);
        return Flow::Done;
    }
    if (inf(N) >= 5) {
        cand(S, NE);
        return Flow::Done;
    }
    const int tried = tryB(N);
    if (tried < 3) {
        cand(S, NE);
    } else if (tried == 3 && line(N) == 2) {
        // On the second line with exactly three liberties for the tried stone. If inf(N) is 0 or
        // less, an NE with two liberties gives nothing; with three, the candidate fails only if
        // N2W1 is B or off the board and zero() holds for it.
        if (inf(N) > 0)
            cand(S, NE);
        else if (t3 == 2)
            return Flow::Done;
        else if (!is(N2W1, Want::BOrOff))
            cand(S, NE);
        else if (!zero(N2W1))
            cand(S, NE);
    }
    return Flow::Done;
}

ConnectionJudge::Flow ConnectionJudge::cutShapes(int t4, int t1) {
    // pressed selects the liberty test. With NE at 1 and E at 2, the pressed form makes E with NW
    // sure, while the other form needs E above 2 and gives a candidate.
    auto cutAtNorthWest = [&](bool pressed) {
        if (dead(NE)) {
            sure(E, NW);
        } else if (alive(NE)) {
            cand(E, NW);
            used(N);
        } else if (pressed ? lib(NE) < 2 && lib(E) >= 2 : lib(E) > 2) {
            sure(E, NW);
        } else {
            cand(E, NW);
            used(N);
        }
    };
    // Tested before the plain NW case, which would also match and apply the pressed rule.
    if (fits({{NW, B}, {W2, B}, {N1W2, O}})) {
        cutAtNorthWest(false);
        return northReach(t1);
    }
    if (is(NW, B)) {
        cutAtNorthWest(true);
        return northReach(t1);
    }
    if (is(NW, O)) return northReach(t1);
    return northEastShapes(t4);
}

ConnectionJudge::Flow ConnectionJudge::northEastShapes(int t4) {
    if (fits({{W, NoA}, {SE, O}, {E2, NoB}, {S1E2, O}, {S2E1, A}})) {
        if (dead(NE)) return Flow::Done;
        LinkAcrossWest();
        // t4 = 2 is enough for a candidate in this shape; the next shape looks at NE alone.
        if (weak(NE) || t4 == 2) {
            cand(S, NE);
            used(E);
        } else {
            sure(S, NE);
        }
        return Flow::Done;
    }
    if (fits({{W, NoA}, {SE, O}, {E2, NoB}, {S2, NoB}, {S2E2, A}, {S1E2, O}, {S2E1, O}, {S3E1, NoB}})) {
        if (dead(NE)) return Flow::Done;
        LinkAcrossWest();
        if (weak(NE)) {
            cand(S, NE);
            used(E);
        } else {
            sure(S, NE);
        }
        return Flow::Done;
    }
    if (fits({{W, NoA}, {SE, O}})) {
        if (dead(NE)) return Flow::Done;
        LinkAcrossWest();
        // Any one of four doubts makes a candidate. With inf(N) at 4, inf(SE) at 2 but its escape
        // check passed, and neither stone weak, the pair is sure.
        if ((inf(N) <= 3 && !northLeftCheck()) || (inf(SE) <= 3 && !escapeCheck(Escape::SouthEast)) || weak(NE) ||
            weak(S)) {
            cand(S, NE);
            used(E);
        } else {
            sure(S, NE);
        }
        return Flow::Done;
    }
    // A B stone south-east pressing a weak south stone: candidates both ways; else the north-east stone decides.
    auto southPress = [&](Cell other) {
        // other is the B stone that would join SE. Both candidates are kept only if SE lives with
        // two or more liberties and S is dead, weak or down to two; otherwise only S with NE is
        // recorded.
        if (!dead(SE) && lib(SE) >= 2 && (dead(S) || weak(S) || lib(S) <= 2)) {
            cand(other, SE);
            cand(S, NE);
        } else {
            weak(NE) ? cand(S, NE) : sure(S, NE);
        }
        return Flow::Done;
    };
    if (fits({{W, B}, {NW, O}, {SE, B}})) {
        if (dead(NE)) return Flow::Done;
        link(W, NE);
        return southPress(W);
    }
    if (fits({{W, O}, {NW, O}, {SE, B}})) {
        if (dead(NE)) return Flow::Done;
        // The tests run from NE to SE to liberties. With neither status known, SE at 2 and S at 2
        // give a candidate, while SE at 1 or S at 3 makes the pair sure.
        if (weak(NE))
            cand(S, NE);
        else if (dead(SE))
            sure(S, NE);
        else if (alive(SE))
            cand(S, NE);
        else
            (lib(SE) == 1 || lib(S) > 2) ? sure(S, NE) : cand(S, NE);
        return Flow::Done;
    }
    if (fits({{W, O}, {NW, B}, {SE, B}})) {
        if (dead(NW) || dead(NE)) return Flow::Done;
        link(NW, S);
        return southPress(NW);
    }
    return Flow::Done;
}

}  // namespace nuvrad
