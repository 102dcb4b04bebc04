// The capture follow-up of the unit assessment: a unit that can capture a
// weak enemy string gets the eye potential of the capture, measured by the
// unit analysis on a trial unit made of the captured stones; first-line
// liberties that support a neighbour's eye are tested by two edge shapes.

#include "PointBits.h"
#include "UnitAnalysis.h"
#include "UnitAssessment.h"

#include <algorithm>
#include <vector>

namespace nuvrad {

namespace {

struct Cell {
    int dx;
    int dy;
};

// Own and Enemy are relative to the string being tested, not to a fixed colour.
enum class Kind { Empty, Own, Enemy, Off };

constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};

std::uint8_t saturated(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Cells are offsets from the tested liberty with the board edge to the south. The four lists must
// match completely; support is where the deciding neighbourhood is read, supported names the unit
// that gets the value, and marked gets vital bits.
struct EdgeShape {
    std::vector<Cell> empty;
    std::vector<Cell> own;
    std::vector<Cell> enemy;
    std::vector<Cell> off;
    Cell support;
    Cell supported;
    std::array<Cell, 2> marked;
};

// Shape A and its mirror image B; north is dy < 0.
const std::array<EdgeShape, 2>& edgeShapes() {
    static const std::array<EdgeShape, 2> shapes{{
        {{{-1, 0},
          {1, 0},
          {-1, -1},
          {2, 0},
          {-1, -2},
          {1, -2},
          {2, -1},
          {-1, -3},
          {1, -3},
          {3, -1},
          {3, 0},
          {0, -4},
          {-1, -4},
          {2, -3}},
         {{0, -1}, {2, -2}, {0, -3}},
         {{1, -1}, {0, -2}, {1, -4}},
         {{0, 1}, {-2, -1}},
         {3, -1},
         {1, -1},
         {{{1, -2}, {2, -1}}}},
        {{{-1, 0},
          {1, 0},
          {1, -1},
          {-2, 0},
          {-1, -2},
          {1, -2},
          {-2, -1},
          {-3, -1},
          {-1, -3},
          {1, -3},
          {-3, 0},
          {0, -4},
          {1, -4},
          {-2, -3}},
         {{0, -1}, {-2, -2}, {0, -3}},
         {{-1, -1}, {0, -2}, {-1, -4}},
         {{0, 1}, {2, -1}},
         {-3, -1},
         {-1, -1},
         {{{-1, -2}, {-2, -1}}}},
    }};
    return shapes;
}

// The board offset of a frame cell turned `turns` quarter turns.
int turned(Cell c, int turns) {
    // One turn takes (dx, dy) to (-dy, dx), so south (0, 1) becomes west (-1, 0), then north, then
    // east.
    int dx = c.dx, dy = c.dy;
    for (int i = 0; i < turns; ++i) {
        const int t = dx;
        dx = -dy;
        dy = t;
    }
    return dy * GridWidth + dx;
}

}  // namespace

// Returns the number of different enemy units listed and sets weak to how many of them have a life
// score below 24. Units come from the relation table when the string is its whole unit, otherwise
// from the points around the string.
int UnitAssessment::collectEnemyUnits(int s, std::array<int, WorkListSize>& list, int& weak) const {
    const int u = ev_.StringUnit[static_cast<std::size_t>(s)];
    int count = 0;
    weak = 0;
    const int colour = chainColour(s);
    // Ids outside the unit range, repeats and entries beyond the list's size are dropped before
    // weak is counted, so a unit touching the string at several points counts once.
    auto add = [&](int v) {
        if (v <= 0 || v > UnitHighest || count >= WorkListSize) return;
        for (int i = 0; i < count; ++i)
            if (list[static_cast<std::size_t>(i)] == v) return;
        list[static_cast<std::size_t>(count++)] = v;
        if (ev_.UnitLifeScore[v] < 24) ++weak;
    };
    // Odd ids belong to colour 1 and even ids to colour 2, for units as for strings.
    auto otherColour = [&](int v) { return v != 0 && v != OffBoard && ((v & 1) ? 1 : 2) != colour; };
    if (pos_.header.ChainStones[s] == pos_.GroupValueA[u]) {
        std::array<std::uint8_t, UnitCount> related{};
        const int n = CoreWalkRelatedUnits(ev_.UnitRelations, u, enemyMask(u), related);
        for (int i = 0; i < n; ++i) add(related[static_cast<std::size_t>(i)]);
        return count;
    }
    // The points next to the string, in falling order.
    PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(s)).beside().forEachDown([&](int p) {
        const int g = pos_.PointGroup[p] & 0x7F;
        if (otherColour(g)) {
            add(g);
        } else if (pos_.CoreBoard[p] == 0) {
            // An empty neighbour is looked through by one step, so an enemy unit that shares a
            // liberty with the string is listed even without touching it.
            for (int d : Sides) {
                const int h = pos_.PointGroup[p + d] & 0x7F;
                if (otherColour(h)) add(h);
            }
        }
    });
    return count;
}

// Returns true when one of the edge shapes fits around q. A fit can also write a rescue value and
// vital marks, so callers stop at the first success.
bool UnitAssessment::libertyEdgeTest(int s, int q) {
    if (pos_.PointLine[q] > 1) return false;
    const int own = chainColour(s);
    auto kind = [&](int p) {
        // Shape offsets reach up to four cells away and can leave the grid, so the range is
        // checked before the board is read.
        if (p < BoardLow || p > BoardHigh) return Kind::Off;
        const std::uint8_t v = pos_.CoreBoard[p];
        if (v == OffBoard) return Kind::Off;
        if (v == 0) return Kind::Empty;
        return chainColour(v) == own ? Kind::Own : Kind::Enemy;
    };
    auto sound = [&](int p) {
        const std::uint8_t v = pos_.CoreBoard[p];
        if (v == 0 || v == OffBoard) return false;
        const std::uint8_t f = pos_.header.ChainFlags[v];
        return !(f & 0x08) && (f & 0x80);
    };
    for (int turns = 0; turns < 4; ++turns) {
        // The shapes are drawn with the edge below q, so turns that do not put it there are passed
        // over. In a corner two turns can qualify.
        if (kind(q + turned({0, 1}, turns)) != Kind::Off) continue;
        for (std::size_t shapeIndex = 0; shapeIndex < edgeShapes().size(); ++shapeIndex) {
            const EdgeShape& shape = edgeShapes()[shapeIndex];
            auto all = [&](const std::vector<Cell>& cells, Kind k) {
                return std::all_of(cells.begin(), cells.end(), [&](Cell c) { return kind(q + turned(c, turns)) == k; });
            };
            if (!all(shape.empty, Kind::Empty) || !all(shape.own, Kind::Own) || !all(shape.enemy, Kind::Enemy) ||
                !all(shape.off, Kind::Off))
                continue;
            // The own stone three lines above q belongs to both shapes. If its string is already
            // sound, the fit is reported without a rescue value or marks.
            if (sound(q + turned({0, -3}, turns))) return true;
            // The sign mirrors the east offsets for the second shape, so one chain of tests serves
            // both: (1, 1) from the support is (4, 0) from q in the first and (-4, 0) in the
            // second.
            const int mirror = shapeIndex == 0 ? 1 : -1;
            const int r = q + turned(shape.support, turns);
            auto at = [&](int dx, int dy) { return r + turned({dx * mirror, dy}, turns); };
            auto ownOrOff = [&](int p) { return kind(p) == Kind::Own || kind(p) == Kind::Off; };
            auto ownSound = [&](int p) { return kind(p) == Kind::Own && sound(p); };
            const int se = at(1, 1), e = at(1, 0), e2 = at(2, 0), s1e2 = at(2, 1), s1e3 = at(3, 1);
            // The chain looks outward from the support for the first cell that decides. It gives
            // 15 when that cell is open or held by a sound string, as its branch asks, and 18
            // otherwise. The last branch is reached with e own and se, e2 and s1e2 empty.
            int value = 18;
            if (ownOrOff(se)) {
                value = ownSound(se) ? 15 : 18;
            } else if (kind(e) == Kind::Empty || kind(e) == Kind::Enemy) {
                value = (kind(e) == Kind::Empty || sound(e)) ? 15 : 18;
            } else if (kind(e) == Kind::Off || kind(se) == Kind::Enemy) {
                value = 18;
            } else if (ownOrOff(e2)) {
                value = ownSound(e2) ? 15 : 18;
            } else if (ownOrOff(s1e2)) {
                value = ownSound(s1e2) ? 15 : 18;
            } else if (kind(e2) == Kind::Enemy || kind(s1e2) == Kind::Enemy) {
                value = 18;
            } else {
                value = ownSound(s1e3) ? 15 : 18;
            }
            const int supported = pos_.PointGroup[q + turned(shape.supported, turns)] & 0x7F;
            // This replaces the rescue value gathered so far, whereas captureTrial adds to it, so
            // the order in which strings are visited affects the sum.
            if (supported > 0 && supported <= UnitHighest) ev_.UnitRescue[supported] = static_cast<std::uint8_t>(value);
            // The marks are merged in, leaving bits from earlier fits in place; the higher value
            // uses 0x12 and 0x20, the lower 0x11 and 0x10.
            vital(q) |= value == 18 ? 0x12 : 0x11;
            for (Cell c : shape.marked) vital(q + turned(c, turns)) |= value == 18 ? 0x20 : 0x10;
            return true;
        }
    }
    return false;
}

// Rescue values are gathered over the strings, from the highest id down, and go into the life
// scores at the end. Adding them earlier would change the below-24 test for strings still to come.
void UnitAssessment::CoreCaptureFollowUp() {
    for (int u = 0; u < UnitCount; ++u) ev_.UnitRescue[u] = 0;
    for (int s = MarkedIdFirst - 1; s >= 1; --s) {
        if (pos_.header.ChainFlags[static_cast<std::size_t>(s)] & 0xC8) continue;
        if (pos_.header.ChainStones[static_cast<std::size_t>(s)] == 0) continue;
        std::array<int, WorkListSize> enemies{};
        int weak = 0;
        const int u = ev_.StringUnit[static_cast<std::size_t>(s)];
        if (u <= 0 || u > UnitHighest) continue;
        const int listed = collectEnemyUnits(s, enemies, weak);
        // Without a weak enemy unit nearby there is nobody for the capture to help.
        if (weak == 0) continue;
        const int libs = pos_.header.ChainLibs[static_cast<std::size_t>(s)];
        if (pos_.header.ChainStones[static_cast<std::size_t>(s)] == pos_.GroupValueA[u] && libs < 3)
            ev_.UnitLiberties[u] = 0;
        // The first two liberties in point order and the last one, the
        // liberty count's own; fewer on the board than the count says: skip.
        std::array<int, 3> liberties{};
        int n = 0;
        int have = 0;
        PointBits free = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(s)).beside();
        free &= PointBits::matching(pos_.CoreBoard, 0);
        free.forEach([&](int q) {
            ++have;
            // With five liberties this stores the first, second and fifth, with two both, with one
            // just that one. The strict test against libs keeps the last from being stored twice.
            if (have <= 2 && have < libs) liberties[static_cast<std::size_t>(n++)] = q;
            if (have == libs) liberties[static_cast<std::size_t>(n++)] = q;
        });
        // Past this line at least one liberty is stored, which the index n - 1 below depends on.
        if (libs == 0 || have < libs) continue;
        bool edge = false;
        // The second liberty is tried first, then the first, then the last. Each test waits for
        // the one before to fail, because a fit writes its results.
        if (n >= 3) edge = libertyEdgeTest(s, liberties[1]);
        if (!edge && n >= 2) edge = libertyEdgeTest(s, liberties[0]);
        if (!edge) edge = libertyEdgeTest(s, liberties[static_cast<std::size_t>(n - 1)]);
        // A fitted edge shape has already dealt with the string. With one unit listed and weak
        // above zero, that unit must be the weak one, so it can be taken without another check.
        if (edge || listed != 1) continue;
        const int w = enemies[0];
        captureTrial(s, u, w, liberties, n);
    }
    for (int u = 1; u < UnitCount; ++u) {
        ev_.UnitLifeScore[u] = saturated(ev_.UnitLifeScore[u] + ev_.UnitRescue[u]);
        ev_.UnitRescue[u] = 0;
    }
}

// Plays the capture of s by w on borrowed state: liberties filled, stones relabelled as a spare
// unit, influence rewritten. What the unit analysis finds is credited to w, and the borrowed state
// is put back before that.
void UnitAssessment::captureTrial(int s, int u, int w, const std::array<int, 3>& liberties, int count) {
    // The trial unit takes the capturer's colour, not the captured string's:
    // a unit of s's colour finds no eye on the capturer's influence, so no
    // capture would ever be credited to w.
    const std::uint8_t marker = (s & 1) ? 0x7E : 0x7F;
    for (int i = 0; i < count; ++i) pos_.CoreBoard[liberties[static_cast<std::size_t>(i)]] = marker;
    auto takeMarkersOff = [&] {
        for (int i = 0; i < count; ++i) pos_.CoreBoard[liberties[static_cast<std::size_t>(i)]] = 0;
    };
    int n = 0;
    // The spare id has the parity of w and is either above the highest in use or without stones,
    // so no live unit's data is used for the trial.
    for (int id = (w & 1) ? 1 : 2; id <= UnitHighest; id += 2) {
        if (id > highest() || (!hasStones(id) && ev_.UnitStones[id] == 0)) {
            n = id;
            break;
        }
    }
    // The markers are already on the board here, so this exit has to remove them as well.
    if (n == 0) {
        takeMarkersOff();
        return;
    }
    const std::uint8_t status = pos_.header.ChainFlags[static_cast<std::size_t>(s)];
    // The whole influence map is copied, because the walk below rewrites it for the captured
    // stones and the analysis must see the changed values.
    const SignedPointMap influence = pos_.AreaValue;
    const std::uint8_t room = ev_.UnitRoom[n];
    const std::uint8_t stones = ev_.UnitStones[n];
    const std::uint8_t highestBefore = ev_.UnitStones[0];
    pos_.header.ChainFlags[static_cast<std::size_t>(s)] = FlagsDeadChain;
    const bool even = !(s & 1);
    const int d = even ? 6 : -6, e = even ? 9 : -9, a = even ? 1 : -1, b = even ? 5 : -5;
    int k = 0;
    // The string's stones in falling order; the board stays as it is here.
    const auto id = static_cast<std::uint8_t>(s);
    // Falling order means that the neighbours at p + GridWidth and p + 1 have been visited when p
    // is reached, so their influence already shows how they were counted.
    PointBits::matching(pos_.CoreBoard, id).forEachDown([&](int p) {
        pos_.PointGroup[p] = static_cast<std::uint8_t>(n);
        const std::uint8_t marks = ev_.EyeMarks[p];
        auto inf = [&](int q) { return static_cast<int>(pos_.AreaValue[q]); };
        auto set = [&](int q, int v) { pos_.AreaValue[q] = static_cast<std::int8_t>(v); };
        for (int side : {GridWidth, 1}) {
            const int q = p + side;
            const bool neighbour = pos_.CoreBoard[q] == s;
            // The stone's own value and count are entered in the first pass of the side loop,
            // which is why GridWidth comes first. Doing it in both passes would count the stone
            // twice.
            if (side == GridWidth) {
                if (marks & EyeMarkNot)
                    set(p, a);
                else if (marks & EyeMarkFive) {
                    ++k;
                    set(p, b);
                } else {
                    ++k;
                    set(p, d);
                }
            }
            if (!neighbour) continue;
            // A neighbouring pair can take back what one of its stones added to k; the value e
            // records that. An EyeMarkNot stone beside an unmarked one leaves 0, while two
            // unmarked stones side by side keep 2.
            if (marks & EyeMarkNot) {
                // A neighbour at a added nothing and one at e has been taken back already, so
                // neither is subtracted again.
                if (inf(q) != a && inf(q) != e) {
                    set(q, e);
                    --k;
                }
            } else if (marks & EyeMarkFive) {
                if (inf(q) == d) {
                    set(q, e);
                    --k;
                } else if (inf(q) == a && (side == GridWidth || inf(p) != e)) {
                    set(p, e);
                    --k;
                }
            } else if (inf(q) != d && inf(q) != e) {
                set(p, e);
                --k;
            }
        }
    });
    const auto kb = static_cast<std::uint8_t>(k);
    ev_.UnitRoom[n] = 0;
    // No eye point scores 0 and three or more score 12 without further work. With one or two the
    // unit analysis runs and may change the 12 it starts from.
    if (kb == 0) {
        ev_.UnitLifeScore[n] = 0;
    } else if (kb >= 3) {
        ev_.UnitLifeScore[n] = 12;
    } else {
        ev_.UnitLifeScore[n] = 12;
        UnitAnalysis(core_).CoreUnitAnalysis(n, true);
    }
    // Undoing starts here and needs the string still on the board to find its points. The score is
    // read before the spare unit's fields are reset.
    PointBits::matching(pos_.CoreBoard, id).forEach([&](int p) { pos_.PointGroup[p] = static_cast<std::uint8_t>(u); });
    pos_.AreaValue = influence;
    pos_.header.ChainFlags[static_cast<std::size_t>(s)] = status;
    int c = ev_.UnitLifeScore[n];
    ev_.UnitLifeScore[n] = 0;
    ev_.UnitRoom[n] = room;
    ev_.UnitStones[n] = stones;
    ev_.UnitStones[0] = highestBefore;
    takeMarkersOff();
    if (c <= 0) return;
    c = std::min(c, 12);
    // Strings with bits 0x40 or 0x80 were skipped by the caller, so this asks whether 0x20 is
    // clear. A full 12 becomes 6 if so and 4 if not; a score of 1 becomes 0 either way.
    c = status < 0x20 ? c / 2 : c / 3;
    // Captures of several strings by the same unit add up, held at 255 so that the byte cannot
    // wrap.
    ev_.UnitRescue[w] = static_cast<std::uint8_t>(std::min(255, ev_.UnitRescue[w] + c));
}

}  // namespace nuvrad
