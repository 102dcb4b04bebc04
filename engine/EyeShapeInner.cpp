// Eye shapes of second-line points (in the view where the point two below
// is off the board) and of inner points (in every view).

#include "EyeShapePass.h"

namespace nuvrad {

// Compares the surroundings of the examined empty point, as turned and mirrored by the current
// view, with fixed patterns, and answers a match by rewriting area values, eye weights, visited
// marks and vital points. A point that also has a border two steps to the left or right goes to
// the corner rules alone; others try the 35-cell pattern first and the smaller shapes after it.
// examine() repeats this for each rotation while found_ is false, so a rule that leaves found_
// false lets further rotations, and then inner(), look at the point too. inner() handles points
// fenced below, left and right, and hands a closed two-cell space to innerTwoPointEye().
void EyeShapePass::secondLine() {
    if (is(2, 0, K::Off) || is(-2, 0, K::Off)) {
        twoTwoPoint();
        return;
    }
    if (lineAt(2, -2) > 2 && lineAt(-2, -2) > 2 && (lineAt(-3, -2) == 2 || lineAt(3, -2) == 2)) bigSecondLineShape();
    if (!found_) otherSecondLine();
}

// Fits the corner patterns in order: an O stone at (3, 1) first, then the s3 shape, then the plain
// ending. True means that a pattern fitted, which can also happen with no value changed.
bool EyeShapePass::twoTwoPoint() {
    // From here on the side border lies at negative dx, so each pattern is written once for both
    // hands. The test reads the view with mirror_ still at 1, as examine() set it.
    mirror_ = is(-2, 0, K::Off) ? 1 : -1;
    if (!is(0, -1, K::X)) return false;
    const int g = group(0, 0);
    const bool common = is(-1, 0, K::Empty) && is(1, 0, K::Empty) && is(0, 1, K::Empty) && is(-1, 1, K::Empty) &&
                        is(-1, -1, K::Empty) && is(1, -1, K::X) && is(1, 1, K::Empty) && is(-2, 0, K::Off) &&
                        is(2, 0, K::X);
    if (!common) return false;
    // Full value for the two cells together. Marking (0, 1) as seen keeps the scan from judging it
    // again on its own turn and replacing the 8.
    auto s5Ending = [&] {
        setArea(0, 0, 8);
        setArea(0, 1, 8);
        seen(0, 1);
        weight(0, 0, 12);
    };
    auto sides = [&] {
        setArea(-1, 1, 7);
        seen(-1, 1);
        setArea(1, 0, 7);
        seen(1, 0);
    };
    auto s3 = [&] {
        if (!(xOrEmpty(2, -1) && is(2, 1, K::Empty) && is(-1, -2, K::O))) return false;
        found_ = true;
        const int a = area(2, 1);
        // The shape fits, yet the values stay as they are. For example, area 0 at (2, 1) with an
        // empty (2, -1) of area 3 stops here, while an X stone on (2, -1) lets the chain test
        // below decide.
        if (a > 2 || (a <= 0 && !is(2, -1, K::X) && area(2, -1) <= 3)) return true;
        // A safe O chain can be treated as settled and gets the plain ending. An unsafe one of one
        // or two stones leaves the eye open to both sides, and one of three or more changes
        // nothing.
        if (cls(-1, -2) == ChainClass::Safe) {
            s5Ending();
        } else if (stones(-1, -2) < 3) {
            sides();
            // vital() drops an entry when the table is full, so space for both is checked first:
            // either both points are recorded with their weights, or neither is.
            if (room(2)) {
                vital(0, 0, g, vitalUrgency(0, 2));
                weight(0, 0, 12);
                vital(0, 1, g, vitalUrgency(2, 0));
                seen(0, 1);
                weight(0, 1, 12);
            }
        }
        return true;
    };
    if (xOrEmpty(2, -1) && is(2, 1, K::Empty) && is(3, 1, K::O)) {  // S1, S2
        found_ = true;
        if (area(-1, -1) > 2) return true;
        // An unsafe stone ends the search here whatever its size. found_ is already true at this
        // point, so falling through with a safe stone still rules out the remaining rotations.
        if (cls(3, 1) != ChainClass::Safe) {
            if (stones(3, 1) >= 3) return true;
            sides();
            if (room(1)) {
                vital(0, 0, g, vitalUrgency(2, 2));
                weight(0, 0, 12);
            }
            return true;
        }
        // A safe stone there: S3, and S5 when S3's shape does not match.
    }
    if (s3()) return true;
    if (is(2, 1, K::Empty)) {  // S5, S6
        found_ = true;
        if (area(2, 1) > 2 || area(-1, -1) > 2) return true;
        s5Ending();
        return true;
    }
    return false;
}

// One fixed 35-cell picture, tried as written and mirrored. A callback result of false passes on
// to the mirror image; true ends the attempt, whether or not anything was changed.
void EyeShapePass::bigSecondLineShape() {
    withMirror([&] {
        struct C {
            int dx, dy;
            K k;
        };
        static constexpr std::array<C, 35> cells{{
            {-1, 0, K::Empty}, {0, -1, K::Empty}, {1, 0, K::X},      {0, 1, K::Empty},  {-1, 1, K::Empty},
            {-1, -1, K::X},    {1, -1, K::X},     {1, 1, K::Empty},  {-2, 0, K::Empty}, {0, -2, K::O},
            {2, 0, K::Empty},  {-2, -2, K::O},    {2, -2, K::Empty}, {-2, 1, K::Empty}, {-2, -1, K::X},
            {-1, -2, K::O},    {1, -2, K::Empty}, {2, -1, K::Empty}, {2, 1, K::Empty},  {-3, 1, K::Empty},
            {-3, -1, K::O},    {1, -3, K::Empty}, {3, -1, K::O},     {3, 1, K::Empty},  {-3, 0, K::X},
            {3, 0, K::Empty},  {-4, 0, K::Empty}, {4, 0, K::Empty},  {-4, 1, K::Empty}, {-4, -1, K::Empty},
            {4, -1, K::Empty}, {4, 1, K::Empty},  {3, -2, K::Empty}, {-3, -2, K::O},    {2, -3, K::O},
        }};
        for (const C& c : cells)
            if (!is(c.dx, c.dy, c.k)) return false;
        // Set before the remaining conditions, so a full match that fails them still keeps
        // otherSecondLine() and the other rotations away from this point.
        found_ = true;
        if (lineAt(-4, 0) != 1) return true;
        bool outcome = false;
        // The order of these cells matters, because the first stone met decides. An X on (5, -1)
        // ends the scan before an O on (6, 0) is looked at, whereas an O on (5, 0) leaves the
        // areas alone. An X on (4, -2) does not decide and the scan goes on.
        for (const auto& [dx, dy] : {std::pair{5, 0}, std::pair{5, -1}, std::pair{4, -2}, std::pair{6, 0},
                                     std::pair{6, -1}, std::pair{5, -2}}) {
            const K k = at(dx, dy);
            if (k == K::O) return true;
            if (k == K::X && !(dx == 4 && dy == -2)) {
                outcome = true;
                break;
            }
            // Coming to the last cell without meeting an O counts the same as finding an X.
            if (dx == 5 && dy == -2) outcome = true;
        }
        if (outcome) {
            setArea(0, 1, 8);
            setArea(-2, 1, 8);
        }
        return true;
    });
}

// Sorts the remaining shapes by what stands left and right of the point: no X, two X, or one X.
// Only the two-X case sets found_; after the others inner() still gets its turn.
void EyeShapePass::otherSecondLine() {
    if (!is(0, -1, K::X) || cls(0, -1) == ChainClass::Dead) return;
    const int g = group(0, 0);
    const K l = at(-1, 0);
    const K r = at(1, 0);
    if (l != K::X && r != K::X) {  // S20, S21
        withMirror([&] {
            if (!(is(-1, 0, K::Empty) && is(1, 0, K::Empty) && is(0, 1, K::Empty) && is(-1, 1, K::Empty) &&
                  is(-1, -1, K::Empty) && xOrEmpty(1, -1) && is(1, 1, K::Empty) && is(-2, 0, K::Empty) &&
                  is(-2, 1, K::Empty) && is(-2, -1, K::Empty)))
                return false;
            // Only an area of exactly 6 is lowered. Once (0, 0) holds 5, this test also stops a
            // second lowering of the same point.
            if (area(0, 0) != 6 || area(0, 1) < 5) return true;
            if (area(-1, 0) > 3) return false;  // go on with the mirror image
            if (area(-2, 0) > 0 || area(1, 0) < 6) return true;
            setArea(0, 0, 5);
            setArea(0, 1, 5);
            return true;
        });
        return;
    }
    if (l == K::X && r == K::X) {  // S10
        if (cls(-1, 0) == ChainClass::Dead || cls(1, 0) == ChainClass::Dead) return;
        if (!(is(0, 1, K::Empty) && is(-1, 1, K::Empty) && is(1, 1, K::Empty))) return;
        found_ = true;
        // An own area above 3 on the border cell needs no correction, but found_ stays set and
        // ends the search.
        if (area(0, 1) > 3) return;
        const K ul = at(-1, -1);
        const K ur = at(1, -1);
        bool ending = false;
        if (ul == K::X || ur == K::X || (ul == K::Empty && ur == K::Empty)) {
            ending = true;
        } else if (ul == K::O && ur == K::O) {
            const ChainClass a = cls(-1, -1);
            const ChainClass b = cls(1, -1);
            // With O on both upper corners, the ending is refused exactly when one chain is safe
            // and the other is not dead. So safe with open fails in either order, while safe with
            // dead passes.
            ending = a == ChainClass::Dead || (a == ChainClass::Open && b != ChainClass::Safe) ||
                     (a == ChainClass::Safe && b == ChainClass::Dead);
        } else if (ul == K::O || ur == K::O) {
            const int ox = ul == K::O ? -1 : 1;
            const ChainClass c = cls(ox, -1);
            const int other = area(-ox, -1);
            // Against a safe O on one corner, the other corner decides by its area: 1 or at least
            // 3 passes, while 0, 2 or a negative value does not.
            ending = c != ChainClass::Safe || other == 1 || other >= 3;
        }
        if (ending) {
            setArea(0, 0, 4);
            weight(0, 0, 6);
            // (0, 1) is marked as seen only together with its vital entry; with a full table it
            // stays open for its own examination.
            if (room(1)) {
                vital(0, 1, g, vitalUrgency(2, 2));
                seen(0, 1);
            }
        }
        return;
    }
    if (l == K::O || r == K::O) return;
    // Exactly one neighbour is X now and the other is empty, since two X, no X and any O have
    // returned above. Mirroring puts the X at (-1, 0) for all patterns below.
    mirror_ = l == K::X ? 1 : -1;
    // S11, S12
    if (is(1, 0, K::Empty) && is(0, 1, K::Empty) && is(-1, 1, K::Empty) && is(-1, -1, K::O) && xOrEmpty(1, -1) &&
        is(1, 1, K::Empty) && is(-2, 0, K::O) && !is(-2, 1, K::X)) {
        if (cls(-2, 0) == ChainClass::Safe) {
            // The two lists differ at (0, 0): setArea() stores 3 there, while the WriteTerritory()
            // call passes 0. Both give 3 to (1, 1) and 0 to the two border cells on the X side.
            setArea(0, 0, 3);
            setArea(1, 1, 3);
            core_.WriteTerritory(pt(1, 1), 255, 3);
            setArea(0, 1, 0);
            setArea(-1, 1, 0);
            core_.WriteTerritory(pt(0, 0), 255, 0);
            core_.WriteTerritory(pt(0, 1), 255, 0);
            core_.WriteTerritory(pt(-1, 1), 255, 0);
        }
        return;
    }
    // S13, S14
    if (is(1, 0, K::Empty) && is(0, 1, K::Empty) && xOrEmpty(-1, 1) && xOrEmpty(-1, -1) && is(1, -1, K::Empty) &&
        is(1, 1, K::Empty) && is(2, 0, K::Empty) && is(2, 1, K::Empty)) {
        const int a = area(0, 0);
        if (a >= 6) return;
        // The size of the area behind the X stone picks the result. From 5 up, the point becomes a
        // half eye with a vital point beside it, more urgent when O stands on (2, -1); below 5,
        // the area is only set to 5.
        if (area(-1, 1) >= 5) {
            vital(1, 0, group(0, -1), is(2, -1, K::O) ? vitalUrgency(3, 3) : vitalUrgency(2, 2));
            setArea(0, 0, 4);
            weight(0, 0, area(-1, 1) == 6 ? 4 : 6);
        } else if (a != 5) {
            setArea(0, 0, 5);
        }
        return;
    }
    // S15, S16
    if (is(1, 0, K::Empty) && is(0, 1, K::Empty) && is(-1, 1, K::Empty) && is(-1, -1, K::O) && xOrEmpty(1, -1) &&
        is(1, 1, K::Empty) && xOrEmpty(-2, 0) && is(-2, 1, K::Empty)) {
        // A sum of 11 needs high values on both cells, such as 6 and 5. Exactly three liberties
        // matter because two are known, (0, 0) and (-1, 1), which leaves a single one to find
        // below. It also means that the board value passed to CoreLibertyList() is a real chain
        // id.
        if (area(0, 1) + area(0, 0) < 11 || libs(-1, 0) != 3 || core_.ListAdjacentChains(pt(-1, 0), 255, 2).total != 0)
            return;
        std::array<int, 4> found{};
        const int n = core_.CoreLibertyList(pos_.CoreBoard[pt(-1, 0)], found);
        int t = 0;
        for (int i = std::min(n, 3) - 1; i >= 0 && t == 0; --i) {
            const int q = found[static_cast<std::size_t>(i)];
            if (q != p_ && q != pt(-1, 1)) t = q;
        }
        // t is a board index rather than a cell offset, so area() cannot be used and the sign is
        // turned by hand. An own area of 3 or more on that third liberty leaves the values alone.
        if (t == 0 || (pos_.ViewFlip ? -pos_.AreaValue[t] : pos_.AreaValue[t]) >= 3) return;
        // The values drop only if the other side can really play here: the move must be legal and
        // must not leave its stones with a single liberty.
        const TrialResult e = trial(0, 0, false);
        if (!e.legal() || e.outcome == TrialOutcome::EnclosedSelfAtari || e.liberties == 1) return;
        setArea(0, 0, 5);
        setArea(0, 1, 5);
        if (area(-1, 1) > 2) setArea(-1, 1, 1);
    }
}

// Needs a living X chain below the point and X to the left and right; what lies above then selects
// the shape. Because found_ is set as soon as these sides match, the first fitting rotation is the
// only one used.
void EyeShapePass::inner() {
    if (!is(0, 1, K::X) || cls(0, 1) == ChainClass::Dead) return;
    const K l = at(-1, 0);
    const K u = at(0, -1);
    const K r = at(1, 0);
    if (l == K::X && u == K::X && r == K::X) {
        found_ = true;
        grade(0, 0);
        return;
    }
    if (l != K::X || r != K::X) return;
    found_ = true;
    if (cls(-1, 0) == ChainClass::Dead || cls(1, 0) == ChainClass::Dead) return;
    if (u == K::O) {  // I0
        // Passes only for a dead single stone with a second liberty besides this point. Dead
        // chains down to one liberty are graded inside the call, and anything else is left alone.
        if (!followDeadChain(0, -1)) return;
        // Used when the space ends at the border, where no chain stands behind the far cell to
        // have its liberties compared. The eye is stored on the dead stone, not on the examined
        // point.
        auto i1b = [&] {
            if (pair(0, 0, 0)) {
                setArea(0, -1, 4);
                weight(0, -1, 6);
                vital(0, 0, group(0, -1), vitalUrgency(2, 2));
            } else {
                setArea(0, -1, 8);
                weight(0, -1, 12);
            }
        };
        // Here the second liberty lies straight behind the stone; the mirrored block below handles
        // the same three cells bent round a corner.
        if (is(0, -2, K::Empty)) {
            if (!(is(-1, -1, K::X) && is(1, -1, K::X) && is(-1, -2, K::X) && is(1, -2, K::X))) return;
            if (is(0, -3, K::X)) {
                deadStoneEye(0, -1, 0, -2, 0, 1, 0, -3, group(-1, 0));
            } else if (is(0, -3, K::Off)) {
                seen(0, -2);
                i1b();
            }
            return;
        }
        withMirror([&] {
            if (!(is(-1, -1, K::X) && is(1, -1, K::Empty) && is(0, -2, K::X) && is(1, -2, K::X))) return false;
            if (is(2, -1, K::X)) {
                deadStoneEye(0, -1, 1, -1, 0, 1, 2, -1, group(-1, 0));
                return true;
            }
            if (is(2, -1, K::Off)) {
                seen(1, -1);
                i1b();
                return true;
            }
            return false;
        });
        return;
    }
    // With an empty cell above, a point whose level 0 mark is set gets no eye of its own.
    if (u != K::Empty || pair(0, 0, 0)) return;
    const K ul = at(-1, -1);
    const K ur = at(1, -1);
    const bool p1 = pair(0, 0, 1);
    // The shared half-eye ending for a space that is open at the top. An own area above 3 on the
    // upper cell, or a level 1 mark on this point, blocks it.
    auto i22 = [&] {
        if (area(0, -1) > 3 || pair(0, 0, 0) || p1) return;
        halfGrade(0, 0);
        vital(0, -1, group(0, 1), vitalUrgency(2, 2));
    };
    if (ul == K::X && ur == K::X) {
        if (is(0, -2, K::X)) {  // I10
            innerTwoPointEye(libs(-1, 0), libs(1, 0));
            return;
        }
        if (is(0, -2, K::Empty) && is(-1, -2, K::X) && is(1, -2, K::X) && is(0, -3, K::X)) {  // I11
            // In this closed row of three, the marks of the far cell choose the carrier: no area
            // or a level 0 mark there grades the near point, a level 1 mark gives full value to
            // the middle cell. With neither, the far cell is only marked as seen, provided p1 is
            // false.
            if (raw(0, -2) == 0 || pair(0, -2, 0)) {
                seen(0, -2);
                grade(0, 0);
            } else if (pair(0, -2, 1)) {
                seen(0, -2);
                setArea(0, -1, 8);
                seen(0, -1);
                weight(0, -1, 12);
            } else if (!p1) {
                seen(0, -2);
            }
            return;
        }
        if (is(0, -2, K::O)) {  // I12
            seen(0, -1);
            const bool safe = cls(0, -2) == ChainClass::Safe;
            // byStones() returns 2 for a full grading, 1 for a half eye and 0 for no change; a
            // safe chain is treated as 1 without counting its stones.
            const int v = safe ? 1 : byStones(0, -2);
            if (v == 2) grade(0, 0);
            if (v != 1 || p1) return;
            halfGrade(0, 0);
            if (safe || pair(0, -2, 0)) vital(0, -1, group(-1, 0), vitalUrgency(2, 2));
            return;
        }
        // I13
        if (area(0, -2) == 6) return;
        const K a = at(-1, -2);
        const K b = at(1, -2);
        if ((a == K::X && (b == K::X || b == K::Empty)) || (b == K::X && a == K::Empty)) {
            grade(0, 0);
            return;
        }
        auto z2 = [&] {
            if (p1) {
                setArea(0, 0, 3);
                return;
            }
            halfGrade(0, 0);
            vital(0, -1, group(-1, 0), vitalUrgency(2, 2));
        };
        // Looks at the X chain on the side where O stands. With exactly two liberties there and an
        // enemy try on (0, -2) giving more than 2, the eye is cut to a half or less; otherwise the
        // marks grade it.
        auto stepZ = [&] {
            const bool left = is(-1, -2, K::O);
            const int n = left ? libs(-1, 0) : libs(1, 0);
            if (n == 2 && enemyTry(0, -2) > 2)
                z2();
            else
                grade(0, 0);
        };
        auto z6 = [&] {
            if (p1) return;
            halfGrade(0, 0);
            vital(0, -1, group(-1, 0), vitalUrgency(2, 2));
        };
        auto z9 = [&] {
            if (p1) return;
            setArea(0, 0, 7);
            weight(0, 0, 9);
        };
        if ((a == K::X && b == K::O) || (a == K::O && b == K::X)) {  // I13a, I13b
            seen(0, -1);
            stepZ();
            return;
        }
        if (a == K::Empty && b == K::Empty) {  // I13e
            if (area(0, -2) >= 6 || area(-1, -2) >= 6 || area(1, -2) >= 6) return;
            z9();
            return;
        }
        // Mirroring puts the O stone on the left, which is also the side stepZ() then picks. Trial
        // moves separate the cases: a ko-like result gives area 7, and a refused or one-liberty
        // move leads to a weaker or a mark-based ending.
        withMirror([&] {  // I13c, I13d
            if (!(is(-1, -2, K::O) && is(1, -2, K::Empty))) return false;
            seen(0, -1);
            if (libs(-1, -2) < 2) {
                stepZ();
                return true;
            }
            auto koLike = [](const TrialResult& t) {
                return t.outcome == TrialOutcome::KoForbidden || t.outcome == TrialOutcome::EnclosedSelfAtari ||
                       t.outcome == TrialOutcome::MakesKo;
            };
            // Own side tries (0, -2) while (0, -1) is held by a temporary stone, so the empty cell
            // between cannot lend a liberty.
            const TrialResult own = tryAfterBlock(0, -2, 0, -1, true);
            if (koLike(own)) {
                z9();
            } else if (!own.legal() || own.liberties == 1) {
                z6();
            } else if (libs(-1, -2) == 2) {
                stepZ();
            } else {
                // The reverse question: can the other side go on to (1, -2) once (0, -2) is taken
                // from it?
                const TrialResult enemy = tryAfterBlock(1, -2, 0, -2, false);
                if (koLike(enemy))
                    z9();
                else if (!enemy.legal() || enemy.liberties == 1)
                    stepZ();
                else
                    z6();
            }
            return true;
        });
        return;
    }
    if (ul != K::X && ur != K::X) {  // I30
        i22();
        return;
    }
    // Exactly one upper corner is X here, and mirroring moves it to the left. Only (1, -1) remains
    // to be told apart as O or empty.
    mirror_ = ul == K::X ? 1 : -1;
    if (is(1, -1, K::O)) {
        if (is(0, -2, K::X)) {  // I20, I21
            seen(0, -1);
            const bool safe = cls(1, -1) == ChainClass::Safe;
            const int v = safe ? 1 : byStones(1, -1);
            if (v == 2) grade(0, 0);
            if (v != 1 || p1) return;
            halfGrade(0, 0);
            if (safe || pair(1, -1, 0)) vital(0, -1, group(-1, 0), vitalUrgency(2, 2));
            return;
        }
        i22();  // I22, I23
        return;
    }
    if (!is(1, -1, K::Empty) || !is(0, -2, K::X)) return;
    if (is(1, -2, K::X) && is(2, -1, K::X)) {  // I24, I25
        // The same choice as for the straight row of three, with the far cell at (1, -1) round the
        // corner.
        if (raw(1, -1) == 0 || pair(1, -1, 0)) {
            seen(1, -1);
            grade(0, 0);
        } else if (pair(1, -1, 1)) {
            seen(1, -1);
            setArea(0, -1, 8);
            seen(0, -1);
            weight(0, -1, 12);
        } else if (!p1) {
            seen(1, -1);
        }
        return;
    }
    if (area(1, -1) < 6)  // I26, I27
        grade(0, 0);
}

// Both cells, (0, 0) and (0, -1), are walled in by X. l and r are the liberty counts of the chains
// at (-1, 0) and (1, 0). The level 0 and 1 marks of the two cells decide which cell carries the
// eye, and the liberties decide between a full eye, a half eye and area 3.
void EyeShapePass::innerTwoPointEye(int l, int r) {
    const int g = group(0, 0);
    const bool p1 = pair(0, 0, 1);
    if (!p1) {
        if (pair(0, -1, 0)) {
            seen(0, -1);
            // If only the upper cell has the level 1 mark, neither branch runs and it stays
            // unseen, so it can still be judged on its own turn with the roles exchanged.
            halfGrade(0, 0);
        } else if (!pair(0, -1, 1)) {
            seen(0, -1);
            fullGrade(0, 0);
        }
        return;
    }
    seen(0, -1);
    if (pair(0, -1, 0)) {
        setArea(0, 0, 3);
        return;
    }
    auto both3 = [&] {
        setArea(0, -1, 3);
        setArea(0, 0, 3);
    };
    auto weakTry = [&](int dx, int dy) { return is(dx, dy, K::Empty) && ownTry(dx, dy) <= 2; };
    if (pair(0, -1, 1)) {
        // An area of 3 is already what both3() would store here.
        if (area(0, 0) == 3) return;
        auto stepRb = [&] {
            if (weakTry(1, 1) || (!is(1, 1, K::Empty) && weakTry(1, -2)))
                both3();
            else
                halfGrade(0, 0);
        };
        // With marks on both cells, a side with fewer than three liberties is enough for area 3.
        // At l = 3 the left corners are tried first and the right ones after them, even if r is 5;
        // at l = 4 and r = 3 only the right corners are tried.
        if (r < 3 || l < 3)
            both3();
        else if (l == 3)
            (weakTry(-1, 1) || (!is(-1, 1, K::Empty) && weakTry(-1, -2))) ? both3() : stepRb();
        else if (r > 3)
            halfGrade(0, 0);
        else
            stepRb();
        return;
    }
    // A corner stone that is itself down to one liberty and not safe; it cancels the shortage of
    // liberties on its side in the tests at the end.
    auto oneLiberty = [&](int dx, int dy) {
        const bool stone = is(dx, dy, K::X) || is(dx, dy, K::O);
        return stone && cls(dx, dy) != ChainClass::Safe && libs(dx, dy) == 1;
    };
    auto vitalPair = [&](int dx, int dy) {
        if (room(2)) {
            vital(dx, dy, g, vitalUrgency(2, 0));
            vital(0, 0, g, vitalUrgency(0, 2));
        }
        halfGrade(0, -1);
    };
    // One free slot is enough to start. Later entries are dropped one by one if the table fills
    // up, and the half eye is stored in every case.
    auto entryBlock = [&](int ax, int ay, int q1x, int q2x) {
        if (!room(1)) {
            halfGrade(0, -1);
            return;
        }
        if (is(ax, ay, K::Empty))
            vital(ax, ay, g, vitalUrgency(2, 0));
        else
            atariVital(ax, ay, g);
        atariVital(is(q1x, -2, K::X) ? q2x : q1x, -2, g);
        vital(0, 0, g, vitalUrgency(0, 2));
        halfGrade(0, -1);
    };
    auto z5 = [&] {
        if (l > 4 || (l == 4 && !is(-1, 1, K::Empty))) {
            fullGrade(0, -1);
        } else {
            vital(-1, -2, g, vitalUrgency(2, 0));
            halfGrade(0, -1);
        }
    };
    // Full value if an upper corner is X or has area 1 or at least 3. Otherwise each side must
    // either have liberties to spare or get a vital point on its upper corner. Four liberties
    // suffice only when the lower corner is filled: r = 4 with an empty (1, 1) records (1, -2).
    auto z4 = [&] {
        const K a = at(-1, -2);
        const K b = at(1, -2);
        const int aa = area(-1, -2);
        const int ba = area(1, -2);
        if (a == K::X || b == K::X || aa == 1 || aa >= 3 || ba == 1 || ba >= 3) {
            fullGrade(0, -1);
        } else if (a == K::O) {
            if (cls(-1, -2) == ChainClass::Dead || b == K::O || r > 4 || (r == 4 && !is(1, 1, K::Empty))) {
                fullGrade(0, -1);
            } else {
                vital(1, -2, g, vitalUrgency(2, 0));
                halfGrade(0, -1);
            }
        } else if (b == K::O) {
            if (cls(1, -2) == ChainClass::Dead)
                fullGrade(0, -1);
            else
                z5();
        } else if (r > 4 || (r == 4 && !is(1, 1, K::Empty))) {
            z5();
        } else {
            vital(1, -2, g, vitalUrgency(2, 0));
            if (l > 4 || (l == 4 && !is(-1, 1, K::Empty))) {
                halfGrade(0, -1);
            } else {
                vital(-1, -2, g, vitalUrgency(2, 0));
                halfGrade(0, -1);
            }
        }
    };
    auto z3 = [&] {
        if (r == 3 && weakTry(1, 1))
            vitalPair(1, 1);
        else
            z4();
    };
    auto leftSide = [&] {
        if (l > 3)
            z3();
        else if (l == 3)
            weakTry(-1, 1) ? vitalPair(-1, 1) : z3();
        else if (oneLiberty(-1, 1))
            z3();
        else
            entryBlock(1, 1, -1, 1);
    };
    // The right side is tested first, then the left. For example, r = 2 with an empty (1, 1) goes
    // straight to entryBlock(), whatever l is; only a corner stone with one liberty there lets the
    // left side decide.
    if (r < 3 && !oneLiberty(1, 1))
        entryBlock(-1, 1, 1, -1);
    else
        leftSide();
}

}  // namespace nuvrad
