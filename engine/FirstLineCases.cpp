// Connection cases of an empty point on the first line. The frame puts the
// edge south of the point; each rule is written for one side and the
// mirror image gives the other.

#include "ConnectionJudge.h"

#include <algorithm>

namespace nuvrad {

using namespace shapes;

// Decides which groups around an empty first-line point count as linked or merged. The view is
// turned until the edge lies south, giving up if none of the four orientations does, and the point
// then goes to one of four rule groups by which edge neighbours are A. A rule group that returns
// true ends the work even if it recorded nothing, because a matching shape with a dead or short
// group is a settled answer. False leaves the point open, so the colours are swapped and the same
// rules run once more; a second false ends it.
void ConnectionJudge::firstLine() {
    if (!load()) return;
    int turns = 0;
    while (!is(S, Want::Off)) {
        if (++turns == 4) return;
        rotate();
    }
    while (!firstLineGroups()) {
        if (swapped()) return;
        swapColours();
    }
}

// A point with B on both sides lands in group00, matches nothing there, and is picked up by
// groupAA after the colour swap.
bool ConnectionJudge::firstLineGroups() {
    const bool wa = is(W, A);
    const bool ea = is(E, A);
    if (wa && ea) return groupAA();
    if (wa != ea && (is(W, B) || is(E, B))) return groupAB();
    if (wa != ea) return groupA0();
    return group00();
}

// Returns true on every path, so two A neighbours settle the point without a further colour swap.
bool ConnectionJudge::groupAA() {
    const int a = u(W);
    const int b = u(E);
    if (a == b) {
        if (is(N, A) && u(N) != a) linkIds(u(N), a);
        return true;
    }
    if (is(N, O)) {
        if (dead(W) || dead(E)) return true;
        if (alive(W) && alive(E))
            mergeIds(a, b);
        else
            linkIds(a, b);
        return true;
    }
    if (is(N, A)) {
        const int c = u(N);
        if (dead(N) || dead(W) || dead(E)) return true;
        auto threeLinks = [&] {
            linkIds(c, a);
            linkIds(c, b);
            linkIds(a, b);
        };
        // With N short of liberties, three plain links are recorded if n(N) is 1 or a side is
        // weak; otherwise the sides merge and N is linked to the result.
        if (lib(N) < 2) {
            if (n(N) == 1 || weak(E) || weak(W)) {
                threeLinks();
            } else {
                mergeIds(a, b);
                // One id has to stand for both merged sides: the smaller, or the nonzero one if
                // either is 0. For 3 and 7 that is 3; for 0 and 7 it is 7.
                linkIds((a != 0 && b != 0) ? std::min(a, b) : std::max(a, b), c);
            }
            return true;
        }
        if (alive(W) == alive(E)) {
            threeLinks();
            return true;
        }
        // One side alive, the other weak: written for a live east side.
        eitherSide([&] {
            if (!(alive(E) && weak(W))) return false;
            // Read again here because a mirrored pass exchanges the sides. threeLinks can keep
            // using a and b, since it treats them alike.
            const int west = u(W);
            const int east = u(E);
            if (weak(N))
                threeLinks();
            else if (c == east)
                linkIds(west, east);
            else if (is(NW, Want::BOrOff) && alive(NW) && n(E) == 1)
                threeLinks();
            else {
                mergeIds(c, east);
                linkIds(west, east);
            }
            return true;
        });
        return true;
    }
    if (is(N, B)) {
        if (dead(W) || dead(E)) return true;
        // A live N with more than two liberties, or a side down to one, holds the result at a
        // link.
        if (alive(N) && lib(N) > 2)
            linkIds(a, b);
        else if (lib(W) == 1 || lib(E) == 1)
            linkIds(a, b);
        else
            mergeIds(a, b);
    }
    return true;
}

// N = B fits none of these shapes. W = A, N = B, E = B therefore returns false, reads as B, A, A
// after the colour swap, and is taken by the mirrored rules.
bool ConnectionJudge::groupAB() {
    if (fits({{W, A}, {N, O}, {E, B}})) {
        if (!dead(W) && !dead(E)) link(W, E);
        return true;
    }
    if (eitherSide([&] {
            if (!fits({{W, A}, {N, A}, {E, B}, {NW, Want::NoB}})) return false;
            if (dead(W) || dead(E)) return true;
            const int a = u(W);
            linkIds(a, u(E));
            mergeIds(u(N), a);
            return true;
        }))
        return true;
    return eitherSide([&] {
        if (!fits({{W, A}, {N, A}, {E, B}, {NW, B}})) return false;
        if (dead(W)) return true;
        const int t1 = lib(W);
        if (dead(E)) return true;
        const int t2 = lib(E);
        const int a = u(W);
        const int b = u(E);
        // Recorded before N is examined, so W and E stay linked even when N turns out dead.
        linkIds(a, b);
        const int c = u(N);
        if (dead(N)) return true;
        auto twoLinks = [&] {
            linkIds(c, a);
            linkIds(c, b);
        };
        // If N is not weak and W has two liberties or more, N and W merge unless NW is neither
        // dead nor weak, E has more than two liberties and zero(E) holds.
        if (weak(N) || t1 < 2)
            twoLinks();
        else if (dead(NW) || weak(NW))
            mergeIds(c, a);
        else if (t2 <= 2)
            mergeIds(c, a);
        else if (zero(E))
            twoLinks();
        else
            mergeIds(c, a);
        return true;
    });
}

bool ConnectionJudge::groupA0() {
    // Written for the A stone west of the point; the mirror image serves the east.
    const bool east = is(E, A);
    const bool was = mirror_;
    mirror_ = east;
    bool ended = true;
    if (is(N, A)) {
        if (!dead(W) && !dead(N)) {
            if (alive(N) && alive(W))
                merge(N, W);
            else
                link(N, W);
        }
    } else if (is(N, B)) {
        firstLineUnderB();
    } else if (is(N, O)) {
        // Only an empty N can leave the point open for the colour swap; the other cases end it
        // here.
        ended = firstLineOpenNorth(east);
    }
    // Restored after the helpers come back, so their early returns cannot leave the caller with a
    // mirrored view.
    mirror_ = was;
    return ended;
}

// The first matching shape ends the search, even when its liberty tests refuse a link. The plain
// link of N and W at the end serves only positions that match no shape.
void ConnectionJudge::firstLineUnderB() {
    // W = A, E empty, N = B.
    if (is(NE, A)) {
        if (dead(N) || dead(W)) return;
        const int a = u(W);
        link(W, N);
        // E2 withholds the NE link only when all these conditions hold; W and N are already linked
        // by then.
        if (lib(N) > 2 && is(E2, Want::BOrOff) && lib(E2) > 2 && zero(E2)) return;
        linkIds(u(NE), a);
        return;
    }
    if (fits({{NE, O}, {E2, O}, {N1E2, A}})) {
        if (dead(W)) return;
        const int t1 = lib(W);
        const int t3 = lib(N);
        auto q = [&] {
            // Refuses only when W has one liberty and N does not have exactly one.
            if (t3 == 1 || t1 != 1) link(W, N1E2);
        };
        if (dead(N)) {
            if (dead(N1E2)) return;
            if (alive(N1E2) && alive(W))
                merge(W, N1E2);
            else
                q();
            return;
        }
        link(W, N);
        if (dead(N1E2)) return;
        if (weak(N)) {
            q();
            return;
        }
        // Past this test W has at least two liberties, and exactly two suffice only if N has two
        // as well: 2 against 2 goes on, 2 against 3 stops. Each later call of q therefore does
        // link.
        if (lib(N1E2) <= 2 || t1 == 1 || (t3 != 2 && t1 == 2)) return;
        if (is(E3, A)) {
            if (lib(E3) >= 2)
                q();
            else if (n(E3) != 1)
                q();
        } else if (is(E3, B)) {
            if (lib(E3) == 2 || !zero(E3)) q();
        } else {
            q();
        }
        return;
    }
    if (fits({{NE, O}, {E2, A}})) {
        // One failing group drops both links, including the one between W and N, which the
        // neighbouring shapes record before they look at the far stone.
        if (dead(N) || dead(W) || lib(W) == 1 || dead(E2) || lib(E2) == 1) return;
        link(W, N);
        link(W, E2);
        return;
    }
    if (fits({{NE, O}, {E2, O}, {N2E1, Want::NoB}, {N1E2, O}, {E3, A}})) {
        if (dead(W)) return;
        const int t1 = lib(W);
        const int t3 = lib(N);
        if (dead(N)) {
            if (dead(E3)) return;
            if (alive(E3) && alive(W))
                merge(W, E3);
            else
                link(W, E3);
            return;
        }
        link(W, N);
        if (dead(E3)) return;
        // A weak N lets the link through at once. Otherwise E3 needs three liberties and W two,
        // and a W with exactly two passes only if N also has two.
        if (weak(N))
            link(W, E3);
        else if (lib(E3) <= 2 || t1 == 1)
            return;
        else if (t3 == 2)
            link(W, E3);
        else if (t1 == 2)
            return;
        else
            link(W, E3);
        return;
    }
    if (!dead(W) && !dead(N)) link(N, W);
}

bool ConnectionJudge::firstLineOpenNorth(bool east) {
    // W = A, E empty, N empty (in the current, possibly mirrored, view).
    if (is(NE, A)) {
        const int d = u(NE);
        const int a = u(W);
        if (a == d || dead(W)) return true;
        const int t1 = lib(W);
        if (dead(NE)) return true;
        if (weak(NE)) {
            // Each side has at least one liberty, so a sum of 2 means one each and no link is
            // made; 1 and 2 give 3 and do link.
            if (lib(NE) + t1 != 2) linkIds(a, d);
            return true;
        }
        if (weak(W)) {
            linkIds(a, d);
        } else if (is(E2, A)) {
            if (lib(E2) >= 2 || n(E2) != 1)
                mergeIds(a, d);
            else
                linkIds(a, d);
        } else if (is(E2, B)) {
            // A B stone on E2 keeps W and NE from merging only if it has three or more liberties
            // and zero(E2) holds.
            if (lib(E2) <= 2)
                mergeIds(a, d);
            else if (zero(E2))
                linkIds(a, d);
            else
                mergeIds(a, d);
        } else {
            mergeIds(a, d);
        }
        return true;
    }
    // Skipped when the A stone stands on the east, so this shape has no mirror image; the same
    // goes for the rule with E2 = B further down.
    if (!east && fits({{NE, O}, {E2, A}})) {
        const int d = u(E2);
        const int a = u(W);
        if (a == d || dead(W) || dead(E2)) return true;
        if (weak(E2)) {
            if (lib(E2) + lib(W) != 2) linkIds(a, d);
        } else if (weak(W)) {
            linkIds(a, d);
        } else {
            mergeIds(a, d);
        }
        return true;
    }
    if (is(NE, B)) {
        if (!dead(W) && !dead(NE)) link(W, NE);
        return true;
    }
    if (fits({{NW, B}, {NE, O}, {E2, B}})) {
        // A dead W drops out and the two B groups are judged directly, with a merge possible.
        // Otherwise W is linked to E2 as well, and the B groups get no more than a link.
        if (dead(W)) {
            if (dead(E2)) return true;
            if (weak(E2))
                link(NW, E2);
            else
                merge(NW, E2);
            return true;
        }
        if (dead(E2)) return true;
        link(W, E2);
        link(NW, E2);
        return true;
    }
    if (!east && fits({{NE, O}, {E2, B}})) {
        if (!dead(W) && !dead(E2)) link(W, E2);
        return true;
    }
    return false;
}

bool ConnectionJudge::group00() {
    // Left to the pass with the colours swapped, which sees this stone as N = B.
    if (is(N, A)) return false;
    if (is(N, B)) {
        return eitherSide([&] {
                   if (!fits({{W, O}, {E, O}, {NW, O}, {NE, A}, {W2, A}})) return false;
                   if (dead(W2) || lib(W2) == 1) return true;
                   // With N dead, W2 and NE may even merge, and NE is not tested for a single
                   // liberty as it is below.
                   if (dead(N)) {
                       if (dead(NE)) return true;
                       if (alive(NE) && alive(W2))
                           merge(W2, NE);
                       else
                           link(W2, NE);
                       return true;
                   }
                   if (dead(NE) || lib(NE) == 1) return true;
                   if (weak(N) || is(E2, O) || is(E2, Want::Off)) {
                       link(W2, NE);
                   } else if (is(E2, A)) {
                       if (lib(E2) >= 2 || n(E2) != 1) link(W2, NE);
                   } else if (lib(E2) <= 2) {
                       link(W2, NE);
                   }
                   return true;
               }) ||
               [&] {
                   // This shape is its own mirror image, so it is tested once, without eitherSide.
                   if (!fits({{W, O}, {E, O}, {NW, O}, {NE, O}, {W2, A}, {E2, A}})) return false;
                   if (!dead(W2) && lib(W2) != 1 && !dead(E2) && lib(E2) != 1) link(W2, E2);
                   return true;
               }();
    }
    if (is(N, O)) {
        return eitherSide([&] {
            if (!fits({{W, O}, {E, O}, {NW, O}, {NE, A}, {W2, A}})) return false;
            if (dead(W2)) return true;
            const int t1 = lib(W2);
            if (t1 == 1 || dead(NE)) return true;
            const int t2 = lib(NE);
            auto m = [&] {
                // Exactly two liberties on either group hold the result at a link; 3 and 4 merge.
                if (t1 == 2 || t2 == 2)
                    link(W2, NE);
                else
                    merge(W2, NE);
            };
            if (weak(NE)) {
                // Two weak groups get nothing, while one weak group beside a stronger one is
                // linked.
                if (!weak(W2)) link(W2, NE);
            } else if (weak(W2)) {
                link(W2, NE);
            } else if (is(E2, A)) {
                if (lib(E2) >= 2)
                    m();
                else if (n(E2) == 1)
                    link(W2, NE);
                else
                    m();
            } else if (is(E2, B)) {
                if (lib(E2) > 2 || zero(E2))
                    link(W2, NE);
                else
                    m();
            } else {
                m();
            }
            return true;
        });
    }
    return false;
}

}  // namespace nuvrad
