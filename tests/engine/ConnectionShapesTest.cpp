// Connection shapes as small board diagrams, judged in all eight symmetries
// of the board and with the colours exchanged: the view turns, mirrors and
// recolours the frame, so every variant must give the same verdicts.

#include "RandomPlay.h"

#include "engine/ConnectionJudge.h"
#include "engine/Core.h"
#include "engine/NuvradEngine.h"
#include "engine/UnitLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace connection_shapes_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

// Joined needs one non-zero unit number shared by both stones; otherwise the relation between
// their two units decides between Related and Apart.
enum class Verdict { Joined, Related, Apart };

const char* name(Verdict v) { return v == Verdict::Joined ? "joined" : v == Verdict::Related ? "related" : "apart"; }

// Both letters must stand in the same diagram: a letter without a stone would be looked up as the
// point 0, 0, because named_ starts zeroed.
struct Expect {
    char first;
    char second;
    Verdict verdict;
};

// Rows of a 9 x 9 board: X black, O white, '.' empty; letters a-d are black
// stones and w-z white stones named in the expectations.
struct Diagram {
    const char* family;
    // The string index is the column, so column 0 of row 0 is the point 1, 1, and the last row is
    // y = 9, the edge on which the first-line shapes stand. The constructor reads nine characters
    // of each string without looking for its end, so no row may be shorter.
    std::array<const char*, 9> rows;
    std::vector<Expect> expect;
};

struct Point {
    int x, y;
};

Point transform(Point p, int symmetry, int n) {
    const auto [x, y] = enginetest::boardSymmetry(p.x, p.y, symmetry, n);
    return {x, y};
}

// One diagram in one of its variants, on an engine of its own. The constructor plays the stones
// and judges the position once; verdict() then just reads unit numbers and relations, so it can be
// asked about several pairs.
class Judged {
public:
    Judged(const Diagram& d, int symmetry, bool swapColours) {
        EXPECT_EQ(engine_.FirstInitial(), 1);
        EXPECT_EQ(engine_.NewEvent(9), 1);
        // The stones go down in diagram order, whatever their colours, so the moves need not
        // alternate and each variant plays the same sequence of stones.
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                const char c = d.rows[static_cast<std::size_t>(row)][col];
                if (c == '.') continue;
                // Capital X and the letters a to d are black; whatever else is not a dot falls
                // through to white, which covers O and w to z.
                const bool black = c == 'X' || (c >= 'a' && c <= 'd');
                // Without the exchange black plays as 1 and white as 2. With it the comparison
                // flips: a black stone gives true != true, which is false, so it plays as 2.
                const int colour = (black != swapColours) ? 1 : 2;
                const Point p = transform({col + 1, row + 1}, symmetry, 9);
                EXPECT_EQ(engine_.SetMove(xyOf(p.x, p.y), colour, &count_, captured_.data()), 1);
                // The turned point is stored, so later lookups need not know the symmetry. X and O
                // must stay out, because a capital letter minus 'a' is negative and would index
                // far outside the array.
                if (c != 'X' && c != 'O') named_[static_cast<std::size_t>(c - 'a')] = p;
            }
        }
        // The engine hands out its core as const, while judging writes to it. Both passes run
        // after the last stone is down, since nothing judges the position again before the
        // verdicts are read.
        Core& core = const_cast<Core&>(engine_.think().core());
        core.JudgeChains();
        core.EvaluateForJudgment();
    }

    Verdict verdict(char a, char b) {
        const int ua = unitOf(a);
        const int ub = unitOf(b);
        // The test against 0 keeps two stones without a unit from counting as joined merely
        // because their numbers are equal.
        if (ua != 0 && ua == ub) return Verdict::Joined;
        Core& core = const_cast<Core&>(engine_.think().core());
        return UnitLinks(core).related(ua, ub) ? Verdict::Related : Verdict::Apart;
    }

private:
    // Finds the stone through its stored, already turned point and reads the unit number that the
    // judgment left there in PointGroup.
    int unitOf(char c) {
        const Point p = named_[static_cast<std::size_t>(c - 'a')];
        const int index = engine_.think().PointToIndex(static_cast<XY>(xyOf(p.x, p.y)));
        return engine_.think().core().position().PointGroup[index];
    }

    NuvradEngine engine_;
    std::int32_t count_ = 0;
    // Room for a whole 19 x 19 board (361 points), the output buffer that SetMove is given for
    // captured stones.
    std::array<std::int16_t, 361> captured_{};
    std::array<Point, 26> named_{};
};

// Two colourings times eight symmetries give sixteen fresh engines for each diagram, so no variant
// can inherit state from the one before. The message names the variant, which is enough to replay
// a single failure.
void judgeEverywhere(const Diagram& d) {
    for (int swap = 0; swap < 2; ++swap) {
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            Judged j(d, symmetry, swap != 0);
            for (const Expect& e : d.expect) {
                const Verdict got = j.verdict(e.first, e.second);
                EXPECT_EQ(got, e.verdict)
                    << d.family << ": " << e.first << "-" << e.second << " is " << name(got) << ", expected "
                    << name(e.verdict) << " (symmetry " << symmetry << (swap ? ", colours exchanged)" : ")");
            }
        }
    }
}

class ConnectionShapesTest : public ::testing::TestWithParam<Diagram> {};

TEST_P(ConnectionShapesTest, SameVerdictInEverySymmetry) { judgeEverywhere(GetParam()); }

// Several entries form pairs that differ in little but the verdict. With w above the gap and four
// liberties, a and b are only related; once c and d touch w and leave it two liberties, west and
// south, they are joined. Likewise the one-point jump is joined, but only related when w stands
// beside the gap.
const Diagram Shapes[] = {
    // First line: two stones of one colour with the point between them.
    {"first line, a live enemy stone above the gap",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", "...w.....",
      "..a.b...."},
     {{'a', 'b', Verdict::Related}, {'a', 'w', Verdict::Related}}},
    {"first line, an enemy stone above the gap with two liberties",
     {".........", ".........", ".........", ".........", ".........", ".........", "...d.....", "...wc....",
      "..a.b...."},
     {{'a', 'b', Verdict::Joined}, {'a', 'w', Verdict::Related}}},
    {"first line, one stone of each colour",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "..a.w...."},
     {{'a', 'w', Verdict::Related}}},
    // Inner points.
    {"inner point, two stones across an empty cross",
     {".........", ".........", ".........", ".........", "...a.b...", ".........", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Joined}}},
    {"inner point, two stones meeting diagonally",
     {".........", ".........", ".........", "...a.....", "....b....", ".........", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Joined}}},
    {"inner point, a crosscut joins nothing across it",
     {".........", ".........", ".........", "...aw....", "...xb....", ".........", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Apart}, {'w', 'x', Verdict::Apart}, {'a', 'w', Verdict::Related}}},
    {"second line, three points between two stones",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", "..a...b..",
      "........."},
     {{'a', 'b', Verdict::Joined}}},
    {"second line, a jump under an enemy stone",
     {".........", ".........", ".........", ".........", ".........", ".........", "....w....", "...a.b...",
      "........."},
     {{'a', 'b', Verdict::Joined}, {'a', 'w', Verdict::Related}}},
    {"inner point, a stone south with enemy stones west and east",
     {".........", ".........", ".........", ".........", "...w.x...", "....a....", ".........", ".........",
      "........."},
     {{'a', 'w', Verdict::Related}, {'a', 'x', Verdict::Related}, {'w', 'x', Verdict::Related}}},
    {"inner point, the corner shape with a stone north-east",
     {".........", ".........", ".........", ".....c...", "...a.....", "....b....", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Joined}, {'b', 'c', Verdict::Joined}}},
    {"inner point, a one-point jump",
     {".........", ".........", ".........", "....a....", ".........", "....b....", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Joined}}},
    {"inner point, a knight's move",
     {".........", ".........", ".........", "....a....", ".........", ".....b...", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Joined}}},
    {"inner point, a one-point jump with an enemy stone beside it",
     {".........", ".........", ".........", "....a....", "...w.....", "....b....", ".........", ".........",
      "........."},
     {{'a', 'b', Verdict::Related}, {'a', 'w', Verdict::Related}}},
};

// Each diagram becomes a test of its own, so one failing shape does not hide the results of the
// others.
INSTANTIATE_TEST_SUITE_P(Families, ConnectionShapesTest, ::testing::ValuesIn(Shapes));

// The four neighbours of an inner point: 0 empty, 1 A, 2 B, 3 off board.
struct Cross {
    int w, n, e, s;
};

// The table pins where the cases end. An opposite pair counts only when the other two points are
// empty: {1, 0, 1, 0} is WestEastA, but {1, 0, 1, 3} and {1, 1, 1, 0} are Other. West and east
// have a case for each colour, while north and south share one.
TEST(CrossCaseTest, TheFirstCaseThatHoldsNamesTheCross) {
    const struct {
        Cross cross;
        CrossCase expected;
    } cases[] = {
        {{1, 1, 1, 1}, CrossCase::AllA},           {{2, 2, 2, 2}, CrossCase::AllB},
        {{2, 1, 2, 1}, CrossCase::Alternating},    {{1, 2, 1, 2}, CrossCase::Alternating},
        {{1, 2, 1, 3}, CrossCase::Other},          {{2, 0, 2, 0}, CrossCase::WestEastB},
        {{1, 0, 1, 0}, CrossCase::WestEastA},      {{1, 0, 2, 0}, CrossCase::Other},
        {{1, 0, 1, 3}, CrossCase::Other},          {{0, 1, 0, 1}, CrossCase::NorthSouthPair},
        {{0, 2, 0, 2}, CrossCase::NorthSouthPair}, {{0, 1, 0, 2}, CrossCase::Other},
        {{3, 0, 3, 0}, CrossCase::Other},          {{0, 3, 0, 3}, CrossCase::Other},
        {{0, 0, 0, 0}, CrossCase::AllEmpty},       {{3, 3, 3, 3}, CrossCase::Other},
        {{1, 1, 1, 0}, CrossCase::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crossCase(c.cross.w, c.cross.n, c.cross.e, c.cross.s), c.expected)
            << c.cross.w << c.cross.n << c.cross.e << c.cross.s;
}

// Two neighbouring sides must hold stones of one colour. West and south with A meet, as in {1, 0,
// 0, 1}; opposite sides as in {1, 0, 1, 0} do not, and two sides off the board, {3, 3, 0, 0}, do
// not count as stones.
TEST(CrossCaseTest, StonesMeetAtACornerOfOneOfTheTurnedFrames) {
    const struct {
        Cross cross;
        bool expected;
    } cases[] = {
        {{1, 0, 0, 1}, true},  {{0, 2, 2, 0}, true},  {{2, 2, 0, 0}, true},  {{0, 0, 1, 1}, true},
        {{1, 0, 1, 0}, false}, {{1, 2, 1, 2}, false}, {{3, 3, 0, 0}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stonesMeetAtCorner(c.cross.w, c.cross.n, c.cross.e, c.cross.s), c.expected)
            << c.cross.w << c.cross.n << c.cross.e << c.cross.s;
    // In every cross, the same as a same-coloured west and south in one of the four turned frames.
    for (int code = 0; code < 256; ++code) {
        Pattern frame{};
        // Two bits for each neighbour make 4 x 4 x 4 x 4 = 256 crosses. Code 65, for example, is
        // 64 + 1, which puts A at south and at west and leaves the other two empty.
        frame[W] = static_cast<std::uint8_t>(code & 3);
        frame[N] = static_cast<std::uint8_t>((code >> 2) & 3);
        frame[E] = static_cast<std::uint8_t>((code >> 4) & 3);
        frame[S] = static_cast<std::uint8_t>((code >> 6) & 3);
        bool turned = false;
        for (const Pattern& turn : PatternFieldTurns) {
            // The turn is a table of cells: turn[W] names the cell of the unturned frame that is
            // seen at west after the turn.
            const int west = frame[turn[W]];
            // Only 1 and 2 are stones. Without this test two empty points or two points off the
            // board would pass as equal colours.
            turned = turned || ((west == 1 || west == 2) && west == frame[turn[S]]);
        }
        EXPECT_EQ(stonesMeetAtCorner(frame[W], frame[N], frame[E], frame[S]), turned) << code;
    }
}

// The connection judge tests the cross and the diagonals of a point once
// for all four turns of its frame: each turn takes the four neighbours
// onto each other and the four diagonals onto each other.
TEST(CrossCaseTest, EachTurnKeepsTheNeighboursAndTheDiagonalsApart) {
    for (const Pattern& turn : PatternFieldTurns) {
        for (const std::array<Cell, 4>& ring : {std::array<Cell, 4>{W, N, E, S}, std::array<Cell, 4>{SW, NW, NE, SE}}) {
            std::array<bool, 4> met{};
            for (Cell c : ring) {
                // A neighbour sent onto a diagonal, or the reverse, is not found in its own ring.
                // The assertion has to stop there, before the position is used as an index into
                // met.
                const auto at = std::find(ring.begin(), ring.end(), static_cast<Cell>(turn[c]));
                ASSERT_NE(at, ring.end()) << static_cast<int>(c);
                met[static_cast<std::size_t>(at - ring.begin())] = true;
            }
            // Four cells that hit four different places make a permutation; if two cells landed on
            // the same place, one flag would remain false.
            EXPECT_EQ(std::count(met.begin(), met.end(), true), 4);
        }
    }
}

// A merge moves the absorbed unit's relations to the kept one: on random
// relation matrices, the same as the walk over every row up to the highest
// unit (the matrix is symmetric, so the merge need read only the absorbed
// unit's row).
TEST(UnitMergeTest, RelationsMoveAsAWalkOverEveryRow) {
    NuvradEngine engine;
    ASSERT_EQ(engine.FirstInitial(), 1);
    ASSERT_EQ(engine.NewEvent(9), 1);
    Core& core = const_cast<Core&>(engine.think().core());
    EvaluationTables& ev = core.evaluation();
    std::mt19937 rng(20261220);
    for (int trial = 0; trial < 400; ++trial) {
        // Gives 2 up to UnitHighest. At least two units are needed, as a unit cannot be merged
        // into itself.
        const int highest = 2 + static_cast<int>(rng() % (UnitHighest - 1));
        // Between one and six eighths of the pairs become related, so sparse and crowded matrices
        // both occur.
        const int density = 1 + static_cast<int>(rng() % 6);
        ev.UnitRelations.clearAll();
        for (int a = 1; a <= highest; ++a)
            for (int b = a + 1; b <= highest; ++b)
                if (static_cast<int>(rng() % 8) < density) {
                    // Both directions are set, which gives the symmetry that the merge relies on;
                    // b starts above a, so no unit is related to itself.
                    ev.UnitRelations.set(a, b);
                    ev.UnitRelations.set(b, a);
                }
        ev.UnitStones.fill(0);
        // Slot 0 of the stone counts carries the highest unit number in use, the upper end of the
        // walk over the rows.
        ev.UnitStones[0] = static_cast<std::uint8_t>(highest);
        const int kept = 1 + static_cast<int>(rng() % static_cast<unsigned>(highest));
        int absorbed = 1 + static_cast<int>(rng() % static_cast<unsigned>(highest));
        // Moves to the next unit, or wraps to 1 at the top: with highest 5, a clash at 3 gives 4
        // and a clash at 5 gives 1.
        if (absorbed == kept) absorbed = kept == highest ? 1 : kept + 1;
        // The copy must be taken before the merge, which changes the original in place.
        RelationMatrix plain = ev.UnitRelations;
        plain.orRowInto(absorbed, kept);
        plain.clearRow(absorbed);
        // This is the column side of the move: each row that named the absorbed unit now names the
        // kept one.
        for (int row = 0; row <= std::max(highest, std::max(kept, absorbed)); ++row) {
            if (!plain.test(row, absorbed)) continue;
            plain.clear(row, absorbed);
            plain.set(row, kept);
        }
        // If the two units were related, the steps above leave the kept unit related to itself, so
        // that bit has to go.
        plain.clear(kept, kept);
        UnitLinks(core).CoreMergeUnits(kept, absorbed);
        // The whole matrix is compared, beyond the highest unit too, so a stray write in a row
        // that takes no part also shows.
        for (int row = 0; row < UnitCount; ++row)
            for (int column = 0; column < UnitCount; ++column)
                ASSERT_EQ(ev.UnitRelations.test(row, column), plain.test(row, column))
                    << "trial " << trial << ": " << absorbed << " into " << kept << " at " << row << ", " << column;
    }
}

}  // namespace

}  // namespace connection_shapes_test
