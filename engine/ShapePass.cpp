// The shape pass: eye weights, the matcher with its edge, second-line and
// general rules, and the weighted eye-space fill.

#include "ShapePass.h"

#include "InfluencePass.h"
#include "PointBits.h"
#include "UnitKilling.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

// Rates eye points and stores the result as signed ownership. CoreShapeOwnership first gives
// points their eye weights, then walks the board and hands candidates to CoreMatchShapes, which
// sets up a turned, colour-relative frame for the rules. A matching rule lays walls, floods
// outward from the surrounding stones and turns the weight found into a figure from 0 to 6. The
// frame and the fill marks are shared members, so a nested match must restore the frame, and walls
// must be laid after clearFill and before the fill.
ShapePass::ShapePass(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

void ShapePass::setPoint(int p) {
    p_ = p;
    column_ = pointColumn(p);
    row_ = pointRow(p);
}

// Takes an offset in the turned frame and answers 0 for everything outside the board, which the
// readers below treat as the edge. The range test comes before the index is formed, as a step past
// the last column could otherwise land in another row.
int ShapePass::at(int dx, int dy) const {
    const Offset d = turnedOffset(dx, dy, turns_);
    const int x = d.dx;
    const int y = d.dy;
    // Columns and rows 1..19, as unsigned differences below 19.
    if (static_cast<unsigned>(column_ + x - 1) >= 19u || static_cast<unsigned>(row_ + y - 1) >= 19u) return 0;
    const int q = p_ + x + GridWidth * y;
    return pos_.CoreBoard[q] == OffBoard ? 0 : q;
}

ShapePass::Kind ShapePass::kind(int dx, int dy) const {
    const int q = at(dx, dy);
    if (q == 0) return Kind::Edge;
    const int c = pos_.CoreBoard[q];
    if (c == 0) return Kind::Empty;
    // Odd ids are colour 1, the friend unless the frame is swapped.
    return ((c & 1) != 0) != swapped_ ? Kind::Friend : Kind::Enemy;
}

std::uint8_t ShapePass::status(int dx, int dy) const {
    const int q = at(dx, dy);
    if (q == 0 || pos_.CoreBoard[q] == 0) return 0;  // the edge reads as a string neither captured nor safe
    return pos_.header.ChainFlags[pos_.CoreBoard[q]];
}

// An empty point or the edge counts 0 liberties, so an upper bound such as "at most 2" is also met
// where no stone stands; callers that need a stone must test the kind as well.
int ShapePass::libs(int dx, int dy) const {
    const int q = at(dx, dy);
    return (q == 0 || pos_.CoreBoard[q] == 0) ? 0 : pos_.header.ChainLibs[pos_.CoreBoard[q]];
}

// Positive values favour the friend in either frame. The edge reads as 0, so it passes tests such
// as "below 6".
int ShapePass::influence(int dx, int dy) const {
    const int q = at(dx, dy);
    if (q == 0) return 0;
    return swapped_ ? -pos_.AreaValue[q] : pos_.AreaValue[q];
}

int ShapePass::ownership(int q) const { return swapped_ ? -pos_.TerritoryValue[q] : pos_.TerritoryValue[q]; }

// Point 0 is ignored, so the result of at() can be passed straight in. The sign is turned back for
// the board: with the frame swapped, 4 is stored as -4.
void ShapePass::setOwnership(int q, int m) {
    if (q != 0) pos_.TerritoryValue[q] = static_cast<std::int8_t>(swapped_ ? -m : m);
}

bool ShapePass::killedUnit(int q) const {
    const int u = pos_.PointGroup[q];
    return u >= 1 && u < UnitCount && pos_.GroupState[u] == KilledDanger;
}

// Holds for the unit of the point being matched and for killed units. Unit 0 does not match
// itself, so two points without a unit are not one space.
bool ShapePass::inSpace(int q) const {
    if (q == 0) return false;
    const int u = pos_.PointGroup[q];
    return (u != 0 && u == pos_.PointGroup[p_]) || killedUnit(q);
}

int ShapePass::line(int dx, int dy) const {
    const int q = at(dx, dy);
    return q == 0 ? OffBoard : pos_.PointLine[q];
}

// A point that passes marks0123() but not marks01() carries EyeMarkFive alone; several rules hand
// this difference to adjusted().
bool ShapePass::marks01() const { return ev_.EyeMarks[p_] & EyeMarkNot; }
bool ShapePass::marks0123() const { return ev_.EyeMarks[p_] & (EyeMarkNot | EyeMarkFive); }

// Runs in two steps, since a fill may read the weight of points far from the one being matched:
// the weights must be complete before the first rule runs.
void ShapePass::CoreShapeOwnership() {
    // Only classes 5 and 6 get a weight; elsewhere the loop wrote 0 over 0.
    // A weight reads the board, the statuses and the classes, never a weight.
    PointBits weighed = PointBits::within(pos_.AreaValue, 5, 6);
    weighed |= PointBits::within(pos_.AreaValue, -6, -5);
    weighed.forEachDown([&](int p) {
        if (pos_.CoreBoard[p] == OffBoard || ev_.EyeWeight[static_cast<std::size_t>(p)] != 0) return;
        const int c = pos_.AreaValue[p];
        int weight = 0;
        if (c == 6 || c == -6) {
            const int s = c > 0 ? 1 : -1;
            int a = 0;
            int b = 0;
            bool decided = false;
            for (int d : Sides) {
                const int q = p + d;
                if (pos_.CoreBoard[q] == OffBoard) continue;
                // The sign makes the neighbours' classes relative to the point's own side. The
                // first side of class 6 or 4 settles the weight, as 6 or 0, so the order of Sides
                // decides when both are present.
                const int v = s * pos_.AreaValue[q];
                if (v >= 6) {
                    weight = 6;
                    decided = true;
                    break;
                }
                if (v == 4) {
                    decided = true;
                    break;
                }
                a += v == 3 ? 1 : 0;
                b += v == 5 ? 1 : 0;
            }
            // With no deciding side, neighbours of class 3 are set against those of class 5. None
            // of either gives 12, two 3s and one 5 give 9, and two 3s without a 5 give 6.
            if (!decided) weight = a <= b ? 12 : a - b == 1 ? 9 : 6;
        } else if (pos_.CoreBoard[p] != 0 && (pos_.header.ChainFlags[pos_.CoreBoard[p]] & StatusKilled) &&
                   (c == 5 || c == -5)) {
            weight = 6;
        }
        ev_.EyeWeight[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(weight);
    });
    // Each point is matched at most once per pass. The scan is not alone in setting these flags:
    // openDiagonalRule may match a point ahead of its turn.
    visited_.fill(false);
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (visited_[static_cast<std::size_t>(p)] || pos_.CoreBoard[p] == OffBoard) continue;
        visited_[static_cast<std::size_t>(p)] = true;
        const int cell = pos_.CoreBoard[p];
        const bool qualifies =
            cell == 0 || ((pos_.header.ChainFlags[cell] & StatusKilled) && (ev_.EyeMarks[p] & EyeMarkNot));
        // The sign of the ownership names the friend, so a point with 0 has no side from which to
        // view it.
        if (qualifies && pos_.TerritoryValue[p] != 0) CoreMatchShapes(p);
    }
}

// Overwrites the point, turn, colours and match flag of the frame, so a rule that calls this from
// inside a match must save and restore them.
void ShapePass::CoreMatchShapes(int p) {
    if (pos_.TerritoryValue[p] == 0) return;
    setPoint(p);
    turns_ = 0;
    // The side that owns the point is the friend, so the rules are written for one colour only.
    swapped_ = pos_.TerritoryValue[p] < 0;
    match_ = false;
    const int l = pos_.PointLine[p];
    if (l <= 1) {
        for (turns_ = 0; turns_ < 4; ++turns_) {
            if (!is(0, 1, Kind::Edge)) continue;
            edgeRules();
            // A first-line point stops at the first turn that puts the edge to the south. A corner
            // may fit two such turns and tries the next one when cornerRules did not match.
            // Neither goes on to the general rules.
            if (l == 1 || match_) return;
        }
        return;
    }
    if (l == 2) {
        for (turns_ = 0; turns_ < 4; ++turns_) {
            if (!is(0, 2, Kind::Edge)) continue;
            secondLineRules();
            // A second-line point without a match falls through to the general rules, which may
            // overwrite what a side rule has just stored.
            if (match_) return;
        }
    }
    for (turns_ = 0; turns_ < 4 && !match_; ++turns_) generalRules();
}

// The fill.

void ShapePass::clearFill() {
    // Only this call forgets the marks; beginFill keeps them. Fills run one after another without
    // it treat the points of the earlier ones as walls, so no space is counted twice.
    marked_.fill(false);
    top_ = 0;
    size_ = 0;
}

// Walls and flooded points share one array, so reached() is also true for a wall.
void ShapePass::wall(int dx, int dy) {
    const int q = at(dx, dy);
    if (q != 0) marked_[static_cast<std::size_t>(q)] = true;
}

// Marks every stone of the string by scanning the grid for its id. If the named stone is already
// marked the call ends at once, leaving the rest of the string as it is.
void ShapePass::wallString(int dx, int dy) {
    const int q = at(dx, dy);
    if (q == 0 || pos_.CoreBoard[q] == 0 || marked_[static_cast<std::size_t>(q)]) return;
    const int chain = pos_.CoreBoard[q];
    for (int r = FirstPoint; r <= LastPoint; ++r)
        if (pos_.CoreBoard[r] == chain) marked_[static_cast<std::size_t>(r)] = true;
}

bool ShapePass::reached(int dx, int dy) const {
    const int q = at(dx, dy);
    // The edge counts as reached, so callers start no separate fill there.
    return q == 0 || marked_[static_cast<std::size_t>(q)];
}

// Adds another seed to a fill that beginFill has opened; the fill's unit stays that of the first
// seed. A seed's own weight is not added, only what is found from it.
void ShapePass::start(int dx, int dy) {
    const int q = at(dx, dy);
    if (q == 0 || marked_[static_cast<std::size_t>(q)]) return;
    marked_[static_cast<std::size_t>(q)] = true;
    stack_[static_cast<std::size_t>(top_++)] = q;
}

// Resets the count but not the marks. The matched point is marked so that the flood cannot run
// through the eye being measured. The first seed is stacked even if it was marked before, unlike
// those of start(). With q 0 there is no seed and the count stays 0.
void ShapePass::beginFill(int q) {
    top_ = 0;
    size_ = 0;
    marked_[static_cast<std::size_t>(p_)] = true;
    fillUnit_ = q == 0 ? 0 : pos_.PointGroup[q];
    if (q != 0) {
        marked_[static_cast<std::size_t>(q)] = true;
        stack_[static_cast<std::size_t>(top_++)] = q;
    }
}

// Answers false once 12 is reached, which tells expand to stop, since more weight cannot change
// the result.
bool ShapePass::take(int q) {
    size_ += ev_.EyeWeight[static_cast<std::size_t>(q)];
    return size_ < 12;
}

// Looks at the four sides of one stacked point. Points that belong to the fill are weighed and
// stacked; an empty point that does not belong is looked across but not stacked, so the flood can
// jump a small gap without spreading through open ground.
void ShapePass::expand(int q0) {
    auto onBoard = [&](int q) { return isGridPoint(q) && pos_.CoreBoard[q] != OffBoard; };
    auto ours = [&](int q) {
        const int u = pos_.PointGroup[q];
        // Besides its own unit the fill takes killed units whose number has the other parity.
        return u == fillUnit_ || (u >= 1 && u < UnitCount && ((u ^ fillUnit_) & 1) != 0 && killedUnit(q));
    };
    // A false answer means the fill is full, not that the point was refused. A refused point is
    // marked too, so it is not looked at again.
    auto reach = [&](int q) {
        // A point beyond an open neighbour: taken when it is eye space of the fill's unit.
        if (!onBoard(q) || marked_[static_cast<std::size_t>(q)]) return true;
        marked_[static_cast<std::size_t>(q)] = true;
        if (!ours(q)) return true;
        stack_[static_cast<std::size_t>(top_++)] = q;
        return take(q);
    };
    auto openNotOurs = [&](int q) { return onBoard(q) && pos_.CoreBoard[q] == 0 && pos_.PointGroup[q] != fillUnit_; };
    for (int d : Sides) {
        const int q = q0 + d;
        if (!onBoard(q) || marked_[static_cast<std::size_t>(q)]) continue;
        marked_[static_cast<std::size_t>(q)] = true;
        if (ours(q)) {
            stack_[static_cast<std::size_t>(top_++)] = q;
            if (!take(q)) return;
            continue;
        }
        // A stone outside the fill's space blocks it; only empty points are looked across.
        if (pos_.CoreBoard[q] != 0) continue;
        // An empty point without a unit adds its own weight, though it is not stacked.
        if (pos_.PointGroup[q] == 0 && !take(q)) return;
        for (int e : Sides)
            if (!reach(q + e)) return;
        const std::array<std::array<int, 3>, 4> diagonals{{{GridWidth, -1, GridWidth - 1},
                                                           {GridWidth, 1, GridWidth + 1},
                                                           {-GridWidth, -1, -GridWidth - 1},
                                                           {-GridWidth, 1, -GridWidth + 1}}};
        // A diagonal is tried only when both points between it and q are empty and outside the
        // fill's unit, so the flood does not cut a corner past a stone.
        for (const auto& g : diagonals)
            if (openNotOurs(q + g[0]) && openNotOurs(q + g[1]) && !reach(q + g[2])) return;
        for (int e : Sides)
            if (openNotOurs(q + e) && !reach(q + 2 * e)) return;
    }
}

int ShapePass::runFill() {
    while (top_ > 0 && size_ < 12) expand(stack_[static_cast<std::size_t>(--top_)]);
    // Halves the capped weight into the range 0 to 6. Points of 6 and 9 make 15, which is capped
    // at 12 and gives 6; a single 9 gives 4.
    return std::min(size_, 12) / 2;
}

int ShapePass::fill(int dx, int dy) {
    beginFill(at(dx, dy));
    return runFill();
}

// Edge rules: S is off the board.

void ShapePass::edgeRules() {
    if (!marks0123()) return;
    if (pos_.PointLine[p_] == 0)
        cornerRules();
    else
        firstLine();
}

// Needs a friend to the north, otherwise the ownership stays as it was. A captured stone among the
// friends around the point sets it to 0.
void ShapePass::firstLine() {
    if (!is(0, -1, Kind::Friend)) return;
    if (captured(0, -1)) {
        setOwnership(p_, 0);
        return;
    }
    const bool west = is(-1, 0, Kind::Friend);
    const bool east = is(1, 0, Kind::Friend);
    if (west && east) {
        if (captured(-1, 0) || captured(1, 0)) {
            setOwnership(p_, 0);
            return;
        }
        clearFill();
        std::array<bool, 2> extra{};
        for (int sx : {-1, 1}) {
            const int diagonal = at(sx, -1);
            // A diagonal inside the eye space links the side stone to the northern one, so both
            // seed one fill. Any other diagonal is walled to keep the flood from passing there.
            if (inSpace(diagonal))
                extra[sx < 0 ? 0 : 1] = true;
            else
                wall(sx, -1);
        }
        beginFill(at(0, -1));
        if (extra[0]) start(-1, 0);
        if (extra[1]) start(1, 0);
        int m = runFill();
        for (int sx : {-1, 1})
            if (m != 0 && !reached(sx, 0)) m = std::min(m, fill(sx, 0));
        setOwnership(p_, adjusted(m, !marks01()));
        return;
    }
    if (west || east) {
        firstLineOneSide(west ? 1 : -1);
        return;
    }
    for (int sx : {1, -1}) {
        // With no friend on either side, the point drops to 0 when one side is empty under a safe,
        // uncaptured enemy on its diagonal and the other diagonal is neither enemy nor edge.
        if (is(-sx, 0, Kind::Empty) && is(-sx, -1, Kind::Enemy) && !enemyOrEdge(sx, -1) && safe(-sx, -1) &&
            !captured(-sx, -1)) {
            setOwnership(p_, 0);
            return;
        }
    }
}

void ShapePass::firstLineOneSide(int sx) {
    // The friend stands at (-sx, 0).
    if (captured(-sx, 0) || (is(sx, 0, Kind::Enemy) && !captured(sx, 0))) {
        setOwnership(p_, 0);
        return;
    }
    const int e = influence(sx, 0);
    // Influence 1 or from 3 up lets the open side be measured; 2, 0 and negative values need a
    // friend or the edge on the diagonal, else the point gets 0.
    if (e == 1 || e >= 3 || friendOrEdge(sx, -1)) {
        clearFill();
        wall(sx, 0);
        int m = fill(0, -1);
        if (m != 0) m = std::min(m, fill(-sx, 0));
        setOwnership(p_, adjusted(m, !marks01()));
        return;
    }
    setOwnership(p_, 0);
}

void ShapePass::cornerRules() {
    if (!is(0, -1, Kind::Friend)) return;
    const bool west = friendOrEdge(-1, 0);
    const bool east = friendOrEdge(1, 0);
    // Set before the outcome is known, so the corner's second turn is not tried after this one.
    match_ = true;
    if (west != east) {
        setOwnership(p_, 0);
        return;
    }
    const int sx = line(1, -1) == 2 ? 1 : -1;
    clearFill();
    wall(sx, -1);
    int m = fill(0, -1);
    // The marks are cleared between the two fills, so each stone is measured on its own and may
    // count the same space as the other.
    clearFill();
    wall(sx, -1);
    const int other = fill(sx, 0);
    m = (m == 0 || other == 0) ? 0 : std::min(m, other);
    setOwnership(p_, adjusted(m, marks01()));
}

// Second-line rules: S2 is off the board, S on the first line.

void ShapePass::secondLineRules() {
    if (!is(0, -1, Kind::Friend) || captured(0, -1)) return;
    const bool west = is(-1, 0, Kind::Friend);
    const bool east = is(1, 0, Kind::Friend);
    if (west && east) {
        if (captured(-1, 0) || captured(1, 0) || marks01()) return;
        match_ = true;
        if (is(0, 1, Kind::Friend) && !captured(0, 1))
            eyeRules();
        else if (is(0, 1, Kind::Empty))
            openRules();
        return;
    }
    if (west && !captured(-1, 0) && is(1, 0, Kind::Empty))
        sideRules(1);
    else if (east && !captured(1, 0) && is(-1, 0, Kind::Empty))
        sideRules(-1);
}

void ShapePass::eyeRules() {
    for (int sx : {1, -1})
        if (eyeRule(sx)) return;
}

// Answers true once a rule has decided the point, which ends the search for the mirror image. The
// friend's west stone is measured with the south stone and the enemy corner string as walls.
bool ShapePass::eyeRule(int sx) {
    // Written for the west side (sx = 1); sx = -1 is the mirror image.
    auto k = [&](int dx, int dy) { return kind(dx * sx, dy); };
    auto measure = [&](int nwx) {
        clearFill();
        wall(0, 1);
        wallString(nwx * sx, -1);
        setOwnership(p_, fill(-sx, 0));
    };
    const bool seOrSwEnemy = k(1, 1) == Kind::Enemy && k(-1, 1) != Kind::Enemy;
    // Q1 / Q3: NW and SE enemies; Q5 / Q7: NW friend, NE and SE enemies.
    for (const bool q5 : {false, true}) {
        const bool corners = q5 ? (k(-1, -1) == Kind::Friend && k(1, -1) == Kind::Enemy && k(1, 1) == Kind::Enemy)
                                : (k(-1, -1) == Kind::Enemy && k(1, 1) == Kind::Enemy);
        if (!corners) continue;
        // Names the enemy corner whose string is walled: the north-west one in the first pass, the
        // north-east one when the north-west is a friend.
        const int wallCorner = q5 ? 1 : -1;
        if (seOrSwEnemy && k(-2, 0) == Kind::Enemy && !dead(-2 * sx, 0)) {
            measure(wallCorner);
            return true;
        }
        if (k(-1, 1) == Kind::Empty && k(-2, 1) == Kind::Enemy && !dead(-2 * sx, 1)) {
            // An enemy with at most two liberties leaves the eye to be measured; with three or
            // more the point gets 0.
            if (libs(-2 * sx, 1) <= 2)
                measure(wallCorner);
            else
                setOwnership(p_, 0);
            return true;
        }
    }
    return false;
}

// Looks outward at (-2, 0), (-2, 1) and (-3, 0) in that order, and the first enemy met decides. An
// edge at one of the first two ends the search with true. The answer is false only if the deciding
// enemy lies in a killed unit and its string has no status flag.
bool ShapePass::outerStoneCheck(int sx) const {
    // Beyond the west side for sx = 1.
    auto deadEnemy = [&](int dx, int dy) {
        const int q = at(dx * sx, dy);
        return killedUnit(q) && status(dx * sx, dy) == 0;
    };
    const Kind w2 = kind(-2 * sx, 0);
    if (w2 == Kind::Edge) return true;
    if (w2 == Kind::Enemy) return !deadEnemy(-2, 0);
    const Kind next = kind(-2 * sx, 1);
    if (next == Kind::Edge) return true;
    if (next == Kind::Enemy) return !deadEnemy(-2, 1);
    return !(kind(-3 * sx, 0) == Kind::Enemy && deadEnemy(-3, 0));
}

void ShapePass::openRules() {
    for (int sx : {1, -1})
        if (openFarRule(sx) || openDiagonalRule(sx) || openWideRule(sx)) return;
}

// Stores its result on the point two steps to the open side, not on the matched point. Three
// diagram variants set shape, and each has a further condition in extra.
bool ShapePass::openFarRule(int sx) {
    // O1..O6 for sx = 1 (the eye opens toward the east); O2, O4, O6 mirrored.
    auto k = [&](int dx, int dy) { return kind(dx * sx, dy); };
    if (k(-1, 1) == Kind::Enemy || k(1, 1) != Kind::Empty || k(2, 0) != Kind::Empty || k(2, -2) != Kind::Friend ||
        k(2, 1) != Kind::Empty || k(3, 1) != Kind::Empty || k(3, 0) != Kind::Empty)
        return false;
    bool shape = false;
    bool extra = true;
    if (k(-1, -1) == Kind::Enemy && k(1, -1) == Kind::Friend && k(2, -1) == Kind::Enemy && k(3, -1) == Kind::Friend) {
        const Kind far = k(3, -2);
        const Kind near = k(1, -2);
        shape = true;
        // Of the two points on the far row one must be an enemy and the other a friend; an edge at
        // the nearer one fits either way.
        extra = (far == Kind::Enemy && (near == Kind::Friend || near == Kind::Edge)) ||
                (far == Kind::Friend && (near == Kind::Enemy || near == Kind::Edge));
    } else if (k(-1, -1) == Kind::Enemy && k(1, -1) == Kind::Friend && k(2, -1) == Kind::Empty &&
               k(3, -1) == Kind::Empty) {
        shape = true;
        const int far = at(3 * sx, 0);
        extra = k(3, -2) == Kind::Friend && far != 0 && ownership(far) >= 6 && libs(2 * sx, -2) == 2;
    } else if (k(-1, -1) == Kind::Enemy && k(1, -1) == Kind::Empty && k(1, -2) == Kind::Friend &&
               k(2, -1) == Kind::Empty && k(3, -1) == Kind::Friend) {
        shape = true;
        extra = libs(sx, -2) == 2;
    }
    if (!shape || !extra) return false;
    const bool sw = k(-1, 1) == Kind::Friend || k(-1, 1) == Kind::Edge || influence(-sx, 1) < 6;
    if (!sw || !outerStoneCheck(sx)) return false;
    // The walls close the open side, so the fill from the north stone counts only the space behind
    // it.
    clearFill();
    for (auto [dx, dy] : {std::pair{0, 1}, {1, 1}, {2, 0}, {2, -1}, {2, 1}}) wall(dx * sx, dy);
    const int m = fill(0, -1);
    setOwnership(at(2 * sx, 0), m);
    return true;
}

bool ShapePass::openDiagonalRule(int sx) {
    // O7 for sx = 1 (SE empty, E2 enemy), O8 mirrored.
    auto k = [&](int dx, int dy) { return kind(dx * sx, dy); };
    if (k(1, 1) != Kind::Empty || k(-1, 1) == Kind::Enemy || k(2, 0) != Kind::Enemy || k(2, 1) != Kind::Friend)
        return false;
    const bool nwFriend = k(-1, -1) == Kind::Friend || k(-1, -1) == Kind::Edge;
    const bool neFriend = k(1, -1) == Kind::Friend || k(1, -1) == Kind::Edge;
    const bool nwEnemy = k(-1, -1) == Kind::Enemy || k(-1, -1) == Kind::Edge;
    const bool neEnemy = k(1, -1) == Kind::Enemy || k(1, -1) == Kind::Edge;
    // Needs one friendly and one enemy corner, with the edge counting as both. An edge beside an
    // empty corner gives 1 and 1 and passes; an edge beside an enemy gives two enemies and fails.
    if ((nwFriend + neFriend) != 1 || (nwEnemy + neEnemy) != 1) return false;
    const bool sw = k(-1, 1) == Kind::Friend || k(-1, 1) == Kind::Edge || (influence(-sx, 1) < 6 && !marks0123());
    if (!sw) return false;
    const int se = at(sx, 1);
    // The rule lowers the diagonal point's figure, so that figure must be final first; matched
    // later, the point would overwrite the result. The flag is set before the call so that nested
    // matches do not come back to it.
    if (!visited_[static_cast<std::size_t>(se)]) {
        // The diagonal point is matched first, in a frame of its own.
        const int p = p_, turns = turns_;
        const bool swapped = swapped_, match = match_;
        visited_[static_cast<std::size_t>(se)] = true;
        CoreMatchShapes(se);
        setPoint(p);
        turns_ = turns, swapped_ = swapped, match_ = match;
    }
    if (ownership(se) == 0 || !outerStoneCheck(sx)) return false;
    clearFill();
    wall(0, 1);
    wall(sx, 1);
    const int m = fill(0, -1);
    // Only ever lowers the diagonal point, whose own match may have found a tighter limit.
    if (m < ownership(se)) setOwnership(se, m);
    return true;
}

bool ShapePass::openWideRule(int sx) {
    // O9 for sx = 1 (the eye opens toward the west, measured from E), O10 mirrored.
    auto k = [&](int dx, int dy) { return kind(dx * sx, dy); };
    auto neither = [&](int dx, int dy) { return k(dx, dy) != Kind::Enemy && k(dx, dy) != Kind::Edge; };
    if (k(-1, 1) != Kind::Empty || k(-1, -1) != Kind::Enemy || !neither(1, -1) || !neither(1, 1) ||
        k(-2, 0) != Kind::Empty || k(-2, -1) != Kind::Friend || k(-2, 1) != Kind::Empty || k(-3, 1) != Kind::Empty ||
        k(-3, 0) != Kind::Empty)
        return false;
    const bool se = k(1, 1) == Kind::Friend || k(1, 1) == Kind::Edge || influence(sx, 1) < 6 ||
                    k(2, 1) == Kind::Enemy || k(2, 1) == Kind::Edge;
    if (!se || captured(-sx, -1)) return false;
    clearFill();
    wall(0, 0);
    wall(0, 1);
    wall(sx, 1);
    int m = fill(sx, 0);
    const bool farOpen = k(2, 1) != Kind::Enemy && k(2, 1) != Kind::Edge;
    // Moves the figure halfway to 6, rounded down: 0 becomes 3, 2 becomes 4 and 5 stays 5.
    if (influence(sx, 1) >= 3 && farOpen && (friendOrEdge(2 * sx, 0) || friendOrEdge(2 * sx, 1))) m = (m + 6) / 2;
    setOwnership(at(-2 * sx, 0), m);
    return true;
}

void ShapePass::sideRules(int sx) {
    // The friend stands on W for sx = 1, on E for sx = -1.
    auto k = [&](int dx, int dy) { return kind(dx * sx, dy); };
    if (k(0, 1) != Kind::Empty || k(1, 1) != Kind::Empty || k(-1, -1) == Kind::Friend || k(-1, -1) == Kind::Edge)
        return;
    auto notKilledEnemy = [&](int dx, int dy) { return !killedUnit(at(dx * sx, dy)); };
    if (k(-1, 1) == Kind::Empty && k(-2, 0) == Kind::Enemy && k(-2, 1) == Kind::Empty && notKilledEnemy(-2, 0)) {
        sideAction(sx, false, false);
        return;
    }
    // The diagram above applies whatever the point's figure; those below only revise a point that
    // still has the full 6.
    if (ownership(p_) < 6) return;
    if (k(-1, 1) == Kind::Friend) {
        sideAction(sx, false, false);
        return;
    }
    if (k(-1, 1) != Kind::Empty) return;
    if (k(-2, 0) == Kind::Friend && k(-2, 1) == Kind::Friend) {
        sideAction(sx, true, false);
        return;
    }
    if (k(-2, 0) == Kind::Friend && k(-2, 1) == Kind::Empty) {
        if (k(-3, 0) == Kind::Enemy && notKilledEnemy(-3, 0)) {
            sideAction(sx, true, true);
            const bool weakCorner = (k(-3, 1) != Kind::Friend && k(-3, 1) != Kind::Edge) || libs(-3 * sx, 1) < 2;
            const int swPoint = at(-sx, 1);
            // Takes a further 3 off the south-west point, but not below 0. This acts on whatever
            // figure stands there, also when sideAction returned without storing one.
            if (weakCorner && libs(-sx, 0) == 3 && swPoint != 0)
                setOwnership(swPoint, std::max(ownership(swPoint) - 3, 0));
            return;
        }
        if (k(-3, 1) == Kind::Enemy && k(-3, 0) == Kind::Friend && k(-4, 0) == Kind::Enemy &&
            !(killedUnit(at(-4 * sx, 0)) && status(-4 * sx, 0) == 0))
            sideAction(sx, true, true);
        return;
    }
    if (k(-2, 0) == Kind::Empty && k(-2, -1) != Kind::Friend && k(-2, -1) != Kind::Edge) sideAction(sx, true, true);
}

// Does nothing when the north-west corner is a friend or captured, so the earlier ownership then
// stands.
void ShapePass::sideAction(int sx, bool swWall, bool alsoAtSw) {
    const Kind nw = kind(-sx, -1);
    if (nw == Kind::Enemy || nw == Kind::Edge) {
        if (captured(-sx, -1)) return;
    } else if (nw == Kind::Empty) {
        const int q = at(-sx, -1);
        const int enemyColour = swapped_ ? 1 : 2;
        const int v = influence(-sx, -1);
        // An empty corner matters only if the enemy can legally play there and the influence on it
        // is 2, 0 or negative.
        if (!core_.TryMove(q, enemyColour).legal() || v >= 3 || v == 1) return;
    } else {
        return;
    }
    clearFill();
    wall(0, 1);
    wallString(-sx, -1);
    wall(0, -1);
    if (swWall) wall(-sx, 1);
    int m = fill(-sx, 0);
    // Unless a safe enemy holds the corner, the figure is drawn halfway towards 6: 0 gives 3, 2
    // gives 4 and 6 stays 6.
    if (!(nw == Kind::Enemy && safe(-sx, -1))) m = m / 2 + 3;
    setOwnership(p_, m);
    if (alsoAtSw) setOwnership(at(-sx, 1), m);
}

// General rules.

void ShapePass::generalRules() {
    if (!friendOrEdge(0, 1)) return;
    if (captured(0, 1)) {
        setOwnership(p_, 0);
        match_ = true;
        return;
    }
    if (friendOrEdge(0, -1)) {
        g2();
        return;
    }
    const bool sides = friendOrEdge(-1, 0) && friendOrEdge(1, 0);
    if (sides && is(0, -1, Kind::Enemy) && captured(0, -1)) {
        g3();
        return;
    }
    if (sides && is(0, -1, Kind::Empty)) {
        // Set before the marks are tested: an unmarked point enclosed on three sides keeps its
        // ownership, and no other turn is tried.
        match_ = true;
        if (!marks0123()) return;
        if (influence(0, -1) <= 0)
            setOwnership(p_, 0);
        else
            g3();
        return;
    }
    if (is(0, -1, Kind::Empty) && is(0, 1, Kind::Friend)) {
        if (is(-1, 0, Kind::Friend) && is(1, 0, Kind::Enemy) && is(-1, 1, Kind::Enemy))
            g5(1);
        else if (is(1, 0, Kind::Friend) && is(-1, 0, Kind::Enemy) && is(1, 1, Kind::Enemy))
            g5(-1);
    }
}

// The point is enclosed on all four sides by friends or the edge. With an open side it returns
// unmatched, leaving another turn to try.
void ShapePass::g2() {
    if (captured(0, -1)) {
        setOwnership(p_, 0);
        match_ = true;
        return;
    }
    if (!friendOrEdge(-1, 0) || !friendOrEdge(1, 0)) return;
    match_ = true;
    if (captured(-1, 0) || captured(1, 0)) {
        setOwnership(p_, 0);
        return;
    }
    if (!marks0123()) return;
    clearFill();
    std::array<bool, 2> sideStart{};
    bool southStart = false;
    for (int sx : {-1, 1}) {
        const std::size_t i = sx < 0 ? 0 : 1;
        if (at(sx, -1) != 0 && inSpace(at(sx, -1))) {
            sideStart[i] = true;
            // The south stone joins the northern fill only if both diagonals of one side lie in
            // the eye space, as the chain of stones then runs all the way round.
            if (inSpace(at(sx, 1)))
                southStart = true;
            else if (at(sx, 1) != 0)
                wall(sx, 1);
        } else {
            wall(sx, -1);
            if (!inSpace(at(sx, 1))) wall(sx, 1);
        }
    }
    beginFill(at(0, -1));
    for (int sx : {-1, 1})
        if (sideStart[sx < 0 ? 0 : 1]) start(sx, 0);
    if (southStart) start(0, 1);
    int m = runFill();
    // A south stone not yet reached gets its own fill, joined by side stones linked to it over a
    // southern diagonal. Side stones still left after that are measured singly, and the smallest
    // figure stands.
    if (m != 0 && !reached(0, 1)) {
        beginFill(at(0, 1));
        for (int sx : {-1, 1})
            if (!reached(sx, 0) && inSpace(at(sx, 1))) start(sx, 0);
        m = std::min(m, runFill());
    }
    for (int sx : {-1, 1})
        if (m != 0 && !reached(sx, 0)) m = std::min(m, fill(sx, 0));
    setOwnership(p_, adjusted(m, !marks01()));
}

// The open or captured side is north, so the measuring starts from the south stone. Class 3 on the
// point itself gives 0 at once.
void ShapePass::g3() {
    match_ = true;
    if (influence(0, 0) == 3) {
        setOwnership(p_, 0);
        return;
    }
    clearFill();
    // With the north empty, enemy strings on the northern diagonals bound the flood; otherwise the
    // captured string to the north does.
    if (is(0, -1, Kind::Empty)) {
        for (int sx : {-1, 1})
            if (is(sx, -1, Kind::Enemy)) wallString(sx, -1);
    } else {
        wallString(0, -1);
    }
    const int southUnit = at(0, 1) == 0 ? 0 : pos_.PointGroup[at(0, 1)];
    std::array<bool, 2> sideStart{};
    for (int sx : {-1, 1}) {
        const int d = at(sx, 1);
        if (d == 0) continue;
        const int u = pos_.PointGroup[d];
        // Compares with the unit of the south stone, not that of the matched point as inSpace
        // does, because the fill starts from that stone.
        const bool open = (u != 0 && u == southUnit) || killedUnit(d);
        if (open)
            sideStart[sx < 0 ? 0 : 1] = true;
        else
            wall(sx, 1);
    }
    beginFill(at(0, 1));
    for (int sx : {-1, 1})
        if (sideStart[sx < 0 ? 0 : 1]) start(sx, 0);
    int m = runFill();
    for (int sx : {-1, 1})
        if (m != 0 && !reached(sx, 0)) m = std::min(m, fill(sx, 0));
    setOwnership(p_, adjusted(m, !marks01()));
}

// Match_ is set even when the test below fails, so the point then keeps its ownership. It is
// measured only if the enemy beside it is captured and the one on the far diagonal is safe and
// outside the killed units.
void ShapePass::g5(int sx) {
    // Friend on W (sx = 1) or E (sx = -1), enemy on the other side and on SW / SE.
    match_ = true;
    if (!captured(sx, 0) || !safe(-sx, 1) || captured(-sx, 1) || killedUnit(at(-sx, 1))) return;
    clearFill();
    wallString(sx, 0);
    int m = fill(0, 1);
    if (m != 0) m = std::min(m, fill(-sx, 0));
    setOwnership(p_, m);
}

}  // namespace nuvrad
