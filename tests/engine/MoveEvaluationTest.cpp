// The move evaluation on small 9 x 9 diagrams: the values a point gets for
// each colour, the flags that decide which colours are evaluated again, the
// ko point, the share added by the value adjustment, the edge and cutting
// shape rules, the local search's depth and the forcing-move test; and the
// restore property: every evaluation leaves the whole core state as it found
// it, over random positions.

#include "DiagramBoard.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/CoreStateGuard.h"
#include "engine/LocalSearch.h"
#include "engine/MoveTrial.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace move_evaluation_test {

using namespace nuvrad;
using enginetest::DiagramBoard;

namespace {

constexpr int White = 1;  // core colours: white 1, black 2
constexpr int Black = 2;

// The diagram judged as the move choice starts from it, `side` to move.
Core& judged(DiagramBoard& b, int side) {
    Core& core = b.core();
    CorePosition& pos = core.position();
    pos.header.EngineColour = static_cast<std::uint8_t>(side);
    pos.SideToMove = static_cast<std::uint8_t>(side);
    core.fullJudgment();
    core.CoreNoteMoveValueExcesses();
    return core;
}

int evaluateFully(Core& core, int point, int colour) {
    core.position().PointMarks[point] |= MarkEvaluate;
    core.search().work.mode = ModeNormal;
    return core.CoreEvaluateMove(point, colour, 0);
}

template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The whole state a trial may touch, and where it differs.
struct CoreState {
    explicit CoreState(Core& core)
        : pos(std::make_unique<CorePosition>(core.position())),
          eval(std::make_unique<EvaluationTables>(core.evaluation())),
          tactics(std::make_unique<TacticalTables>(core.tactics())) {}
    std::string differences(Core& core) const {
        std::string out;
        const CorePosition& now = core.position();
        if (!(now.CoreBoard == pos->CoreBoard)) out += "board; ";
        if (now.header.ChainFlags != pos->header.ChainFlags) out += "chain flags; ";
        if (now.header.ChainLibs != pos->header.ChainLibs || now.header.ChainStones != pos->header.ChainStones)
            out += "chain tables; ";
        if (now.header.KoPoint != pos->header.KoPoint || now.header.KoColour != pos->header.KoColour) out += "ko; ";
        if (now.PatternBlocks != pos->PatternBlocks) out += "patterns; ";
        if (!(now.AreaValue == pos->AreaValue) || !(now.PointGroup == pos->PointGroup)) out += "judgment maps; ";
        if (!sameBytes(now, *pos)) out += "position; ";
        if (!sameBytes(core.evaluation(), *eval)) out += "evaluation tables; ";
        if (!sameBytes(core.tactics(), *tactics)) out += "tactical tables; ";
        return out;
    }
    std::unique_ptr<CorePosition> pos;
    std::unique_ptr<EvaluationTables> eval;
    std::unique_ptr<TacticalTables> tactics;
};

// ---------------------------------------------------------------- values of a point

struct PointCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y;
    int colour;
    int least;  // the value lies in [least, most]; -1 = no value
    int most;
};

const std::vector<PointCase> PointCases = {
    {"an occupied point has no value",
     {".........", ".........", ".........", ".........", "....X....", ".........", ".........", ".........",
      "........."},
     5,
     5,
     White,
     -1,
     -1},
    {"white may not play into black's eye",
     {".........", ".........", ".........", ".........", ".........", ".........", "XX.......", ".XX......",
      "X.X......"},
     2,
     9,
     White,
     -1,
     -1},
    {"black captures the white stone in atari: a gain",
     {".........", ".........", ".........", "....X....", "...XO....", "....X....", ".........", ".........",
      "........."},
     6,
     5,
     Black,
     0x21,
     0xFF},
    {"white's escape from atari is worth a move",
     {".........", ".........", ".........", "....X....", "...XO....", "....X....", ".........", ".........",
      "........."},
     6,
     5,
     White,
     0x20,
     0xFF},
    {"white's self-atari inside black's wall is worthless",
     {".........", ".........", ".........", "...XXX...", "...X.X...", "...X.X...", "...XXX...", ".........",
      "........."},
     5,
     5,
     White,
     0,
     0},
};

class PointValueTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointValueTest, TheEvaluatedMoveGetsItsValue) {
    const PointCase& c = GetParam();
    DiagramBoard b(c.rows);
    Core& core = judged(b, c.colour);
    const int v = evaluateFully(core, b.index(c.x, c.y), c.colour);
    EXPECT_GE(v, c.least) << c.name;
    EXPECT_LE(v, c.most) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Diagrams, PointValueTest, ::testing::ValuesIn(PointCases));

TEST(MoveEvaluationTest, ACaptureIsWorthTheSameInEveryOrientation) {
    const std::vector<std::string> rows = {".........", ".........", ".........", "....X....", "...XO....",
                                           "....X....", ".........", ".........", "........."};
    int first = -2;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        DiagramBoard b(enginetest::transformedRows(rows, symmetry));
        Core& core = judged(b, Black);
        const auto [px, py] = enginetest::boardSymmetry(6, 5, symmetry, 9);
        const int v = evaluateFully(core, b.index(px, py), Black);
        if (first == -2) first = v;
        EXPECT_EQ(v, first) << "symmetry " << symmetry;
    }
}

TEST(MoveEvaluationTest, WithoutTheFullMarkOnlyFlaggedColoursAreEvaluatedAndValuesOnlyFall) {
    DiagramBoard b({".........", ".........", ".........", "....X....", "...XO....", "....X....", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    CorePosition& pos = core.position();
    const int p = b.index(6, 5);
    pos.PointValue1[p] = 0x05;
    pos.PointValue2[p] = 0xF0;
    // Only black's bit: white keeps its old value, black's can only fall.
    pos.PointMarks[p] = 0x02;
    core.search().values.FullValue2[p] = 0x28;
    core.CoreEvaluatePoint(p);
    EXPECT_EQ(pos.PointValue1[p], 0x05);
    EXPECT_LE(pos.PointValue2[p], 0xF0);
    EXPECT_GE(pos.PointValue2[p], 1) << "the local search gives at least 1";
    EXPECT_EQ(pos.PointMarks[p] & 0x02, 0) << "the flag bit is cleared";
    // No flag at all: nothing changes.
    pos.PointValue2[p] = 0x44;
    pos.PointMarks[p] = 0;
    core.CoreEvaluatePoint(p);
    EXPECT_EQ(pos.PointValue1[p], 0x05);
    EXPECT_EQ(pos.PointValue2[p], 0x44);
    // The full mark takes the new values of both colours.
    pos.PointMarks[p] = MarkEvaluate;
    core.CoreEvaluatePoint(p);
    EXPECT_GT(pos.PointValue2[p], 0x20) << "the capture";
}

TEST(MoveEvaluationTest, ALibraryLinePointIsTriedForTheEngineColourAloneAndKeepsItsValuesWhenNoShapeFixesOne) {
    DiagramBoard b({".........", ".........", ".........", "....X....", "...XO....", "....X....", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    CorePosition& pos = core.position();
    // A capture and a quiet point: no shape rule fixes either value.
    for (const auto& [x, y] : {std::pair{6, 5}, std::pair{3, 7}}) {
        const int p = b.index(x, y);
        auto evaluate = [&](std::uint8_t marks) {
            pos.PointValue1[p] = 0x05;
            pos.PointValue2[p] = 0xF0;
            pos.PointMarks[p] = marks;
            core.CoreEvaluatePoint(p);
            return std::pair{int{pos.PointValue1[p]}, int{pos.PointValue2[p]}};
        };
        const std::string where = std::to_string(x) + "," + std::to_string(y);
        const auto full = evaluate(MarkEvaluate);
        EXPECT_NE(full.first, 0x05) << where;
        EXPECT_NE(full.second, 0xF0) << where;
        EXPECT_EQ(evaluate(MarkEvaluate | MarkLibraryLine), std::pair(0x05, 0xF0)) << where;
    }
}

TEST(MoveEvaluationTest, TheKoPointIsEvaluatedForTheBarredColourAndItsBonusesEndNotNegative) {
    // Black takes a ko at (5,5); white may not retake at (5,4) at once.
    DiagramBoard b({".........", ".........", "....X....", "...XOX...", "...O.O...", "....O....", ".........",
                    ".........", "........."});
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    // Black takes at (5,5), capturing the white stone on (5,4): a ko.
    ASSERT_EQ(b.engine().SetMove(enginetest::xyOf(5, 5), 1, &count, captured.data()), 1);
    ASSERT_EQ(count, 1);
    Core& c = judged(b, White);
    const int ko = b.index(5, 4);
    ASSERT_EQ(c.position().header.KoPoint, ko);
    ASSERT_EQ(c.position().header.KoColour, White);
    c.search().values.Bonus1[ko] = -7;
    c.search().values.Bonus2[ko] = -3;
    c.position().PointMarks[ko] = MarkEvaluate;
    c.CoreEvaluatePoint(ko);
    EXPECT_GT(c.position().PointValue1[ko], 0) << "white's retake is valued as if the ko were lifted";
    EXPECT_GE(c.search().values.Bonus1[ko], 0);
    EXPECT_GE(c.search().values.Bonus2[ko], 0);
    EXPECT_EQ(c.position().header.KoPoint, ko) << "the ko stays";

    // Searched again for white: the search reads the retake as a ko retake.
    c.position().PointMarks[ko] = White;
    const int again = c.CoreEvaluateMove(ko, White, c.position().PointValue1[ko]);
    EXPECT_GE(again, 1);
    EXPECT_EQ(c.search().work.mode, White) << "the search's mode is the barred colour";
    EXPECT_EQ(c.position().header.KoPoint, ko) << "the ko stays";
    EXPECT_EQ(c.position().header.KoColour, White);
}

TEST(MoveEvaluationTest, MarkGroupLostUnsettlesTheOpposingGroupsAroundIt) {
    DiagramBoard b({".........", ".........", ".........", "...OX....", "...XO....", ".........", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    CorePosition& pos = core.position();
    const int white = pos.CoreBoard[b.index(5, 5)];
    const int black = pos.CoreBoard[b.index(4, 5)];
    ASSERT_LT(white, LoneIdFirst);
    pos.header.ChainFlags[black] = StatusSettledSafe;
    core.CoreMarkGroupLost(white);
    EXPECT_EQ(pos.header.ChainFlags[white], StatusLost);
    EXPECT_EQ(pos.header.ChainFlags[black], StatusReadAgain);
}

// ---------------------------------------------------------------- the analysis marks of the point

// A move at a point the analysis marked: an eye of one colour (the other
// colour's string there is lost and searched again, the owner's safe), or a
// danger mark under a self-atari (the value the settlement gives is kept
// instead of the capture test's).
struct MarkedPointCase {
    const char* name;
    std::vector<std::string> rows;  // '*' the point
    int colour;
    std::uint8_t marks;  // the marks the point must carry
    std::uint8_t working;
    int decision;
    int least;
    int most;
};

const std::vector<MarkedPointCase> MarkedPointCases = {
    {"black in white's eye on the edge: lost, searched again",
     {".O..O..O.", "*OOOOOOO.", ".........", "..X...X..", ".........", "..X...X..", ".........", ".........",
      "........."},
     Black,
     EyeColourMarks,
     StatusLost,
     2,
     0,
     0},
    {"white in its own eye: safe",
     {".O..O..O.", "*OOOOOOO.", ".........", "..X...X..", ".........", "..X...X..", ".........", ".........",
      "........."},
     White,
     EyeColourMarks,
     StatusSettledSafe,
     0,
     0x20,
     0xFF},
    {"white's self-atari on black's danger mark keeps its value",
     {".X..X....", "......X..", "O...X..O.", "O..XO....", ".X.......", ".X......O", "OXO...O..", ".X.....O.",
      ".*XXO...."},
     White,
     colourMarks(Black),
     StatusLost,
     0,
     1,
     0x1F},
};

TEST(MoveEvaluationTest, TheAnalysisMarksOfThePointDecideTheStringMade) {
    for (const MarkedPointCase& c : MarkedPointCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = c.rows;
        const auto [x, y] = enginetest::takeMark(rows, '*');
        DiagramBoard b(rows);
        Core& core = judged(b, Black);
        const int p = b.index(x, y);
        core.CoreTakeSearchSnapshot();
        ASSERT_NE(core.CoreKeptMarks(p) & c.marks, 0) << "the analysis marks the point";
        const int v = evaluateFully(core, p, c.colour);
        EXPECT_EQ(core.search().work.working, c.working);
        EXPECT_EQ(core.search().work.decision, c.decision);
        EXPECT_GE(v, c.least);
        EXPECT_LE(v, c.most);
    }
}

// ---------------------------------------------------------------- the value adjustment

struct AdjustCase {
    int value;
    int excess;  // the side's largest excess over 0x20
    int bonus;
    bool engineSide;
    int expected;
};

// m = (excess + 1) / 2, halved again (rounded up) off the engine's side; the
// bonus weighs it by 64 / (64 + table[bonus]); above 0x20 the whole share,
// at 0x20 the share less a quarter, from 0x14 half of it.
const std::vector<AdjustCase> AdjustCases = {
    {0x13, 0x40, 0, true, 0x13},             // below 0x14: unchanged
    {0x30, 0x00, 0, true, 0x30},             // no excess: no share
    {0x30, 0x40, 0, true, 0x50},             // share 0x20
    {0x30, 0x40, 0, false, 0x40},            // share 0x10
    {0x20, 0x40, 0, true, 0x20 + 0x20 - 8},  // share less (16 + 1) / 2
    {0x18, 0x40, 0, true, 0x18 + 0x10},      // half the share
    {0x30, 0x40, 16, true, 0x30 + 11},       // (32 + 2) / 3
    {0x30, 0x40, 3, true, 0x30 + 24},        // 32 * 64 / 85, rounded
    {0xF0, 0xDF, 0, true, 0xFF},             // saturates
};

class AdjustValueTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustValueTest, AddsAShareOfTheLargestExcess) {
    const AdjustCase& c = GetParam();
    DiagramBoard b({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", "........."});
    Core& core = b.core();
    core.position().header.EngineColour = c.engineSide ? Black : White;
    SearchTables& s = core.search();
    s.work.side = Black;
    s.work.point = b.index(5, 5);
    s.excess2.fill(0);
    s.excess2[0] = static_cast<std::uint8_t>(c.excess);
    s.values.Bonus2[s.work.point] = static_cast<std::int8_t>(c.bonus);
    EXPECT_EQ(core.CoreAdjustValue(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AdjustValueTest, ::testing::ValuesIn(AdjustCases));

// ---------------------------------------------------------------- shape rules

// A status neither safe nor dead.
constexpr std::uint8_t Unsettled = 0x33;

// How the value after the rules compares with expectedValue.
enum class Compare { Exact, AtMost, Below };

struct ShapeCase {
    const char* name;
    // '*' the evaluated black move; 'u' white stones whose group the
    // judgment left unsettled.
    std::vector<std::string> rows;
    int value;
    int expectedValue;
    int expectedDecision;
    Compare compare = Compare::Exact;
    int bonusAtLeast = -128;  // black's bonus at the point afterwards
};

// Three rows, a white group with four eyes across the middle of the board
// (safe stones for the rows that ask for them), three more rows.
std::vector<std::string> aroundTheWall(std::vector<std::string> upper, const std::vector<std::string>& lower) {
    upper.insert(upper.end(), {"OOOOOOOOO", "O.O.O.O.O", "OOOOOOOOO"});
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}
const std::vector<std::string> Empty3 = {".........", ".........", "........."};

const std::vector<ShapeCase> ShapeCases = {
    {"a corner point is never changed",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", "OO.......",
      "*X......."},
     0x30,
     0x30,
     0},
    // The black stone on the first line had one liberty, P; black connects
    // it to the stone above: V + 3, decided.
    {"the connection of a first-line stone in atari",
     {".........", ".........", ".........", ".........", ".........", ".........", "..OO.....", "..OOX....",
      "..OX*...."},
     0x30,
     0x33,
     2},
    {"the same connection from the other side",
     {".........", ".........", ".........", ".........", ".........", ".........", ".....OO..", "....XOO..",
      "....*XO.."},
     0x30,
     0x33,
     2},
    // The white stone below P is in atari: the open rows stop at once.
    {"an atari below the point ends the open rows",
     {".........", ".........", ".........", ".........", "....*....", "...XOX...", ".........", ".........",
      "........."},
     0x30,
     0x30,
     0},
    // First line, the stone above in atari: the opponent's escape at NE is
    // read and decides; with a second liberty above it is read as well while
    // map D is set at the stone (the judgment leans there).
    {"the atari on the stone above, read through its escape",
     {".........", ".........", ".........", ".........", ".........", ".........", "..OX.....", ".OXO.....",
      "..X*....."},
     0x30,
     0xFF,
     2,
     Compare::AtMost},
    {"the stone above with two liberties under map D",
     {".........", ".........", ".........", ".........", ".........", ".........", "..O......", ".OXO.....",
      "..X*....."},
     0x30,
     0x30,
     2,
     Compare::AtMost},
    // First line, white's pair above and beside P down to two liberties:
    // white extends at E2 (mirrored: W2); the value falls no lower than
    // the pair's size allows above the old value, and is decided. With a
    // third liberty above the pair the row stays quiet.
    {"the extension on the edge after the pair is pressed",
     {".........", ".........", ".........", ".........", ".........", ".........", "...XXO...", "..XOO....",
      "...*....."},
     0x30,
     0x30,
     2,
     Compare::AtMost},
    {"the same extension from the other side",
     {".........", ".........", ".........", ".........", ".........", ".........", "...OXX...", "....OOX..",
      ".....*..."},
     0x30,
     0x30,
     2,
     Compare::AtMost},
    {"the pair with three liberties is not pressed",
     {".........", ".........", ".........", ".........", ".........", ".........", "....XO...", "..XOO....",
      "...*....."},
     0x30,
     0x30,
     0},
    // First line with W, N and E empty: a safe white stone on an upper
    // diagonal blocks beside P (or wedges against a black stone two away);
    // on both diagonals both blocks are read.
    {"the block at E beside a safe stone", aroundTheWall(Empty3, {"....O....", "....O....", "...*....."}), 0x30, 0x30,
     2, Compare::AtMost},
    {"the block at W beside a safe stone", aroundTheWall(Empty3, {"..O......", "..O......", "...*....."}), 0x30, 0x30,
     2, Compare::AtMost},
    {"the wedge at E against a black stone two away", aroundTheWall(Empty3, {"....O....", "....O....", "...*.X..."}),
     0x30, 0x30, 2, Compare::AtMost},
    {"the blocks on both sides", aroundTheWall(Empty3, {"..O.O....", "..O.O....", "...*....."}), 0x30, 0xFF, 2,
     Compare::AtMost},
    {"a block needs a safe stone",
     {".........", ".........", ".........", ".........", ".........", ".........", "....X....", "....OX...",
      "...*....."},
     0x30,
     0x30,
     0},
    // White's wedge at E puts the black stone between it and white's stone
    // beyond in atari: the answer at E is read.
    {"the wedge at E against a black stone with white beyond it",
     aroundTheWall(Empty3, {"....O....", "....O....", "...*.XO.."}), 0x30, 0x30, 2, Compare::AtMost},
    // A white first-line stone two west of P joins at W while the safe stone
    // blocks at E: both answers are read. Black's stone on E2 at the edge
    // leaves no row of the east side; without the stone two west nothing is read.
    {"a first-line stone two west: the answers on both sides",
     aroundTheWall(Empty3, {".......O.", ".......O.", "....O.*.X"}), 0x30, 0xFF, 2, Compare::AtMost},
    {"no stone two west: no answer", aroundTheWall(Empty3, {".......O.", ".......O.", "......*.X"}), 0x30, 0x30, 0},
    // Black descends under its stone between two safe white first-line
    // stones and captures nothing: the value falls by 6, decided.
    {"a descent between two safe first-line stones", aroundTheWall(Empty3, {"...O.O...", "...OXO...", "...O*O..."}),
     0x30, 0x2A, 2},
    {"a descent beside a weak first-line stone", aroundTheWall(Empty3, {"...O.....", "...OX....", "...O*uu.."}), 0x30,
     0x30, 0},
    // Open rows: the move wedges between two white stones; white extends
    // beside it. A safe stone below lets the exchange decide; a weak one
    // raises black's bonus and leaves the value open.
    {"the extension with the stone below safe", aroundTheWall({".........", "....O....", "....*X..."}, Empty3), 0x30,
     0x30, 2, Compare::AtMost},
    {"the extension with the stone below weak raises the bonus",
     {".........", ".........", "....u....", "....u....", "....*X...", "....u....", "....u....", ".........",
      "........."},
     0x30,
     0x30,
     0,
     Compare::Exact,
     4},
    // Open rows with S empty and no white stone beside P: the white stones
    // on the diagonals name the answer.
    {"a safe stone on the lower diagonal: the answer at S",
     aroundTheWall({".........", "...*.....", "..O......"}, Empty3), 0x30, 0x30, 2, Compare::AtMost},
    {"a safe stone two west: the block at W",
     {".........", ".........", ".........", ".........", "..O.*....", "...O.....", ".........", ".........",
      "........."},
     0x30,
     0x30,
     2,
     Compare::AtMost},
    {"stones on both lower diagonals: both answers read, half the loss kept",
     aroundTheWall({".........", "...*.....", "..O.O...."}, Empty3), 0x30, 0x30, 2, Compare::AtMost},
    {"a weak stone on the diagonal names no answer",
     {".........", ".........", ".........", ".........", "....*....", "..XO.....", "...X.....", ".........",
      "........."},
     0x30,
     0x30,
     0},
    {"a safe diagonal stone alone: the hane at S",
     {".........", ".........", ".........", ".........", "....*....", "...O.....", ".........", ".........",
      "........."},
     0x30,
     0x30,
     2,
     Compare::AtMost},
    {"a diagonal stone alone with an own stone two below names no answer",
     {".........", ".........", ".........", ".........", "....*....", "...O.....", "....X....", ".........",
      "........."},
     0x30,
     0x30,
     0},
    {"stones on all four diagonals: no answer",
     {".........", ".........", ".........", "...O.O...", "....*....", "...O.O...", ".........", ".........",
      "........."},
     0x30,
     0x30,
     0},
};

class ShapeRulesTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRulesTest, RowsOfTheRuleBase) {
    const ShapeCase& c = GetParam();
    std::vector<std::string> rows = c.rows;
    const auto [px, py] = enginetest::takeMark(rows, '*');
    std::vector<std::pair<int, int>> unsettled;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == 'u') {
                rows[y][x] = 'O';
                unsettled.emplace_back(static_cast<int>(x) + 1, static_cast<int>(y) + 1);
            }
    DiagramBoard b(rows);
    Core& core = judged(b, Black);
    const int p = b.index(px, py);
    for (const auto& [x, y] : unsettled) {
        const int id = core.position().CoreBoard[b.index(x, y)];
        ASSERT_LT(id, LoneIdFirst) << c.name << ": unsettled stones belong to strings";
        core.position().header.ChainFlags[id] = Unsettled;
    }
    // Above level 5 the opponent's counters do not run after the rows, so an
    // undecided row leaves the value as it was.
    core.position().header.Level = 6;
    core.position().PointMarks[p] |= MarkEvaluate;
    const CoreState before(core);
    {
        MoveTrial trial(core, p, Black);
        EvaluationWork& w = core.search().work;
        w = {};
        w.point = p;
        w.side = Black;
        w.value = c.value;
        w.statusBefore = core.position().header.ChainFlags;
        ASSERT_GT(trial.replay(), 0);
        w.chain = core.search().LastMoveGroup;
        core.CoreShapeRules(trial);
        switch (c.compare) {
        case Compare::Exact: EXPECT_EQ(w.value, c.expectedValue) << c.name; break;
        case Compare::AtMost:
            EXPECT_LE(w.value, c.expectedValue) << c.name;
            EXPECT_GE(w.value, 1) << c.name;
            break;
        case Compare::Below: EXPECT_LT(w.value, c.expectedValue) << c.name; break;
        }
        EXPECT_EQ(w.decision, c.expectedDecision) << c.name;
        EXPECT_GE(core.search().values.Bonus2[p], c.bonusAtLeast) << c.name;
    }
    EXPECT_EQ(before.differences(core), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Diagrams, ShapeRulesTest, ::testing::ValuesIn(ShapeCases));

// The move cuts between the opponent's stones beside and below it. The
// judgment of this small position puts both in one region, so the case
// splits them (same colour, another region number) to reach the cutting
// row: the opponent connects on the diagonal, the value can only fall and
// is decided; in one region no cutting row acts.
TEST(CuttingRowTest, ACutBetweenTwoRegionsOfOneColourIsAnsweredOnTheDiagonal) {
    const std::vector<std::string> rows{".........", ".........", ".........", ".........", "...O.....",
                                        "....O....", ".........", ".........", "........."};
    for (const bool split : {true, false}) {
        SCOPED_TRACE(testing::Message() << "split " << split);
        DiagramBoard b(rows);
        Core& core = judged(b, Black);
        const int p = b.index(5, 5);
        const int west = core.CoreRegionAt(b.index(4, 5));
        ASSERT_NE(west, 0);
        ASSERT_EQ(core.CoreRegionAt(b.index(5, 6)), west);
        if (split) core.position().PointGroup[b.index(5, 6)] = static_cast<std::uint8_t>(west + 2);
        core.position().header.Level = 6;
        core.position().PointMarks[p] |= MarkEvaluate;
        const CoreState before(core);
        {
            MoveTrial trial(core, p, Black);
            EvaluationWork& w = core.search().work;
            w = {};
            w.point = p;
            w.side = Black;
            w.value = 0x40;
            w.statusBefore = core.position().header.ChainFlags;
            ASSERT_GT(trial.replay(), 0);
            w.chain = core.search().LastMoveGroup;
            core.CoreShapeRules(trial);
            EXPECT_EQ(w.decision, split ? 2 : 0);
            EXPECT_LE(w.value, 0x40);
            if (!split) {
                EXPECT_EQ(w.value, 0x40);
            }
        }
        EXPECT_EQ(before.differences(core), "");
    }
}

// ---------------------------------------------------------------- the value after an answer

// What the value after the opponent's answer must be.
enum class Answered { Nothing, Something, EvenOrMore, BelowEven };

struct AnswerCase {
    const char* name;
    // X the evaluated side, '*' its move, 'a' the opponent's answer.
    std::vector<std::string> rows;
    Answered expected;
};

const std::vector<AnswerCase> AnswerCases = {
    // X's first-line move joins the stone beside it; O's answer on top of
    // that stone takes a liberty of the pair, whose region is given up: the
    // move is worth nothing.
    {"the answer presses a joined string in a region given up",
     {".........", ".........", ".........", "...X.....", "....X..O.", "...X...X.", ".........", "..aO.....",
      "..X*....."},
     Answered::Nothing},
    // The same answer against a move that joins nothing: a lone stone is
    // never written off this way.
    {"the same answer against a lone stone",
     {".........", ".........", ".........", "...X.....", "....X..O.", "...X...X.", ".........", "..aO.....",
      "...*....."},
     Answered::Something},
    // The pair pressed the same way, but the region it stands in is of the
    // special kind, not one given up.
    {"the same press in a region of the special kind",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", "..aO.O...",
      "..X*....."},
     Answered::Something},
    // O's answer beside the move, under O's stone on the edge: read by the
    // status routine the answering stone is weak, so the answer costs the
    // move nothing.
    {"an answering stone read as weak leaves the move its value",
     {"......O..", "......*a.", ".X....X.X", ".........", "OX.......", ".........", "....O....", "O........",
      "......OX."},
     Answered::EvenOrMore},
    // On the edge the answering stone is read as it stands, and the answer
    // costs the move its gain.
    {"an answering stone read as it stands on the edge takes the gain",
     {"......O..", ".........", ".X....X.X", "........a", "OX......*", ".........", "....O....", "O........",
      "......OX."},
     Answered::BelowEven},
};

class AnswerValueTest : public ::testing::TestWithParam<AnswerCase> {};

// Each diagram in the eight symmetries and with the colours exchanged; the
// move is valued as the evaluation settles it before the answer is read.
TEST_P(AnswerValueTest, TheValueAfterTheOpponentsAnswer) {
    const AnswerCase& c = GetParam();
    for (int swap = 0; swap < 2; ++swap) {
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            SCOPED_TRACE(testing::Message() << c.name << ", symmetry " << symmetry << ", swapped " << swap);
            std::vector<std::string> rows = enginetest::transformedRows(c.rows, symmetry, swap != 0);
            const auto [px, py] = enginetest::takeMark(rows, '*');
            const auto [ax, ay] = enginetest::takeMark(rows, 'a');
            const int side = swap != 0 ? White : Black;
            DiagramBoard b(rows);
            Core& core = judged(b, side);
            const int p = b.index(px, py);
            const int a = b.index(ax, ay);
            const CoreState before(core);
            {
                MoveTrial trial(core, p, side);
                EvaluationWork& w = core.search().work;
                w = {};
                w.point = p;
                w.side = side;
                w.liberties = trial.replay();
                ASSERT_GT(w.liberties, 0);
                w.chain = core.search().LastMoveGroup;
                w.found = w.working = core.CoreFullStatus(w.chain);
                w.value = core.CoreSettleAfterMove(trial);
                const int v = core.CoreAnswerValue(trial, a);
                switch (c.expected) {
                case Answered::Nothing: EXPECT_EQ(v, 0); break;
                case Answered::Something: EXPECT_GT(v, 0); break;
                case Answered::EvenOrMore: EXPECT_GE(v, 0x20); break;
                case Answered::BelowEven:
                    EXPECT_LT(v, 0x20);
                    EXPECT_GT(v, 0);
                    break;
                }
                EXPECT_LE(v, w.value);
            }
            EXPECT_EQ(before.differences(core), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Diagrams, AnswerValueTest, ::testing::ValuesIn(AnswerCases));

// Under the rule that allows suicide, white's stone in black's eye is
// placed and removes itself: no value, and the bonus stays as it was (an
// illegal move raises it to the base bonus).
TEST(MoveEvaluationTest, AnAllowedSuicideHasNoValueAndLeavesTheBonus) {
    for (const int rule : {0, 1}) {
        DiagramBoard b({".........", ".........", ".........", ".........", ".........", ".........", "XX.......",
                        ".XX......", "X.X......"});
        Core& core = judged(b, White);
        core.position().header.RuleByte = static_cast<std::uint8_t>(rule);
        const int p = b.index(2, 9);
        core.search().values.BaseBonus1[p] = -2;
        core.search().values.Bonus1[p] = -10;
        EXPECT_EQ(evaluateFully(core, p, White), -1) << "rule " << rule;
        EXPECT_EQ(core.search().values.Bonus1[p], rule == 1 ? -10 : -2) << "rule " << rule;
    }
}

// The answer test after black's move has been settled and white has
// answered: white's balance as the analysis views it decides. At 0 or below
// the move keeps its value; above what it was before the answer, and so
// above 0, the move has none.
TEST(AnswerTestTest, TheAnsweringSidesBalanceDecides) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int expected;  // 1: the move's value; -1: no value
    };
    const Case cases[] = {
        {"an answer that leaves the answering side behind keeps the move's value",
         {"......O..", ".........", ".X....X.X", "........a", "OX......*", ".........", "....O....", "O........",
          "......OX."},
         1},
        {"an answer that wins back most of the move's gain, but not all, keeps its value",
         {".......O.", ".....a*X.", "..X...O..", ".X.......", "O........", "X...X....", "...X.....", ".........",
          "........O"},
         1},
        {"an answer that captures the move puts the answering side ahead: no value",
         {".........", "...OOO...", "...O*a...", "....O....", ".........", ".........", ".........", ".........",
          "........."},
         -1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = c.rows;
        const auto [px, py] = enginetest::takeMark(rows, '*');
        const auto [ax, ay] = enginetest::takeMark(rows, 'a');
        DiagramBoard b(rows);
        Core& core = judged(b, Black);
        const int p = b.index(px, py);
        const int a = b.index(ax, ay);
        MoveTrial trial(core, p, Black);
        EvaluationWork& w = core.search().work;
        w = {};
        w.point = p;
        w.side = Black;
        w.liberties = trial.replay();
        ASSERT_GT(w.liberties, 0) << c.name;
        w.chain = core.search().LastMoveGroup;
        w.found = w.working = core.CoreFullStatus(w.chain);
        w.value = core.CoreSettleAfterMove(trial);
        const int before = core.CoreBalanceFor(White);
        ASSERT_GT(core.CorePlayMove(a, White), 0) << c.name;
        const int v = core.CoreAnswerTest(trial, a);
        const int after = core.CoreBalanceFor(White);
        if (c.expected > 0)
            ASSERT_LE(after, 0) << c.name;
        else
            ASSERT_GT(after, std::max(before, 0)) << c.name;
        EXPECT_EQ(v, c.expected > 0 ? w.value : -1) << c.name;
    }
}

// The bonus a settled move leaves on its point. Black's quiet move captures
// and saves nothing; the point's base bonus for black is -6.
TEST(SettlementBonusTest, DangerMarksWithoutCapturesLiftANegativeBaseBonusToZero) {
    for (const bool marked : {false, true}) {
        DiagramBoard b({".........", ".........", ".........", ".........", "....X....", ".........", "......O.."});
        Core& core = judged(b, Black);
        const int p = b.index(3, 3);
        core.position().PointMarks[p] |= MarkEvaluate;
        core.evaluation().EyeMarks[p] = marked ? 0x20 : 0;  // a danger mark of black's
        SearchTables& search = core.search();
        search.values.BaseBonus2[p] = -6;
        search.values.Bonus2[p] = -6;
        MoveTrial trial(core, p, Black);
        EvaluationWork& w = search.work;
        w = {};
        w.point = p;
        w.side = Black;
        w.mode = ModeNormal;
        w.statusBefore = core.position().header.ChainFlags;
        w.liberties = trial.replay();
        ASSERT_EQ(w.liberties, 4);
        w.chain = search.LastMoveGroup;
        w.found = w.working = core.CoreFullStatus(w.chain);
        core.CoreSettleAfterMove(trial);
        EXPECT_EQ(search.values.Bonus2[p], marked ? 0 : -6)
            << (marked ? "the extra 0 goes on: the base less the running maximum, at least 0"
                       : "nothing to settle: the base bonus alone");
    }
}

// ---------------------------------------------------------------- exchanges

// The atari exchange and the opponent's counters on a move of black's at
// (6,5) next to the white stone (5,5): with the stone merely touched there
// is no atari and no decision; with black on two sides the move is an atari,
// and whatever the exchange decides, the position comes back unchanged.
// The trial's move played and the evaluation's work cells set as the
// evaluation leaves them for an exchange with value v; false when illegal.
bool startExchange(Core& core, MoveTrial& trial, int v) {
    EvaluationWork& w = core.search().work;
    w = {};
    w.point = trial.point();
    w.side = trial.side();
    w.value = v;
    w.statusBefore = core.position().header.ChainFlags;
    if (trial.replay() <= 0) return false;
    core.CoreSaveTrialRecord();
    w.chain = core.search().LastMoveGroup;
    return true;
}

TEST(ExchangeTest, TheAtariExchangeNeedsAnAtariAndLeavesThePositionAsItFoundIt) {
    const std::vector<std::vector<std::string>> positions = {
        {".........", ".........", ".........", ".........", "....O....", ".........", ".........", ".........",
         "........."},
        {".........", ".........", ".........", "....X....", "....O....", "....X....", ".........", ".........",
         "........."},
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        DiagramBoard b(positions[i]);
        Core& core = judged(b, Black);
        core.position().header.Level = 5;
        const int p = b.index(6, 5);
        const CoreState before(core);
        int exchanged = -2;
        int countered = -2;
        {
            MoveTrial trial(core, p, Black);
            EvaluationWork& w = core.search().work;
            ASSERT_TRUE(startExchange(core, trial, 0x18));
            exchanged = core.CoreAtariExchange(trial);
            w.value = 0x30;
            countered = core.CoreOpponentCounter(trial);
        }
        if (i == 0) {
            EXPECT_EQ(exchanged, -1) << "no atari, no decision";
        } else {
            EXPECT_GE(exchanged, -1);
            EXPECT_LE(exchanged, 0xFF);
        }
        EXPECT_GE(countered, -1);
        EXPECT_EQ(before.differences(core), "") << "position " << i;
    }
}

TEST(ExchangeTest, TheOpponentsAnswerIsTheOneItsReadingFinds) {
    // Black at P ataris the white stone at e5; white's extension at e6 has
    // one liberty, but white saves the stone by taking the black stone e4 at
    // e3. With V at 0x20 the exchange is decided once an answer is found.
    DiagramBoard b({".........", ".........", ".........", "...OXO...", "...XO....", "...X.X...", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    const int p = b.index(6, 5);
    int exchanged = -2;
    {
        MoveTrial trial(core, p, Black);
        EvaluationWork& w = core.search().work;
        ASSERT_TRUE(startExchange(core, trial, 0x20));
        const int target = core.position().CoreBoard[b.index(5, 5)];
        ASSERT_EQ(core.position().header.ChainLibs[target], 1);
        ASSERT_EQ(core.position().header.ChainFlags[target] & FlagDead, 0);
        exchanged = core.CoreAtariExchange(trial);
        EXPECT_EQ(w.decision, 2);
    }
    EXPECT_GE(exchanged, 0);
}

TEST(MoveEvaluationTest, TheLoneStoneSupportCountsTheStonesOfItsColourWithinTwoPoints) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int expected;
    };
    // '*' marks the point counted from.
    const std::vector<Case> cases = {
        {"five black stones around a black stone on the edge",
         {".........", ".........", ".........", ".........", ".........", ".........", "...XXX...", "..X...X..",
          "....*...."},
         5},
        {"white stones do not count",
         {".........", ".........", ".........", ".........", ".........", ".........", "...OXO...", "..X...O..",
          "....*...."},
         2},
        {"a stone three points away does not count",
         {".........", ".........", ".........", ".........", ".........", "....X....", ".........", ".........",
          "....*...."},
         0},
        {"a string of two stones has no support",
         {".........", ".........", ".........", ".........", ".........", ".........", "...XXX...", "..X.X.X..",
          "....*...."},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = c.rows;
        const auto [x, y] = enginetest::takeMark(rows, '*');
        rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = 'X';
        DiagramBoard b(rows);
        EXPECT_EQ(b.core().CoreLoneStoneSupport(b.index(x, y)), c.expected);
    }
    DiagramBoard empty({".........", ".........", ".........", ".........", ".........", ".........", "...XXX...",
                        "..X...X..", "........."});
    EXPECT_EQ(empty.core().CoreLoneStoneSupport(empty.index(5, 9)), 0) << "an empty point";
}

// ---------------------------------------------------------------- local search and forcing moves

TEST(LocalSearchTest, AtLevelFiveOnlyTheRootLeafIsValued) {
    DiagramBoard b({".........", ".........", ".........", "....X....", "...XO....", ".........", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 5;
    const int p = b.index(6, 5);
    core.search().values.FullValue2[p] = 0x34;
    EXPECT_EQ(core.CoreSearchPoint(p, Black), 0x34);
    core.search().values.FullValue2[p] = 0;
    EXPECT_EQ(core.CoreSearchPoint(p, Black), 1) << "at least 1";
}

TEST(LocalSearchTest, TheCandidateReadingSearchesAPointMarkedForTheColourAsItsReEvaluationDoes) {
    const std::vector<std::string> rows{".........", ".........", ".........", "....X....", "...XO....",
                                        "....X....", ".........", ".........", "........."};
    DiagramBoard read(rows);
    DiagramBoard reEvaluated(rows);
    const int p = read.index(6, 5);
    for (DiagramBoard* b : {&read, &reEvaluated}) {
        Core& core = judged(*b, Black);
        core.position().PointValue1[p] = 0x05;
        core.position().PointValue2[p] = 0xF0;
        core.position().PointMarks[p] = 0x02;
        core.search().values.FullValue2[p] = 0x28;
    }
    Core& core = read.core();
    CorePosition& pos = core.position();
    int value = -5;
    // Not marked for white: no reading, nothing changes.
    EXPECT_FALSE(core.searchLocalReading(p, White, value));
    EXPECT_EQ(value, -5);
    EXPECT_EQ(pos.PointMarks[p], 0x02);
    EXPECT_EQ(pos.PointValue2[p], 0xF0);

    // Marked for black: the local search corrects black's value as the
    // re-evaluation of the point does, and the candidate value follows it.
    ASSERT_TRUE(core.searchLocalReading(p, Black, value));
    reEvaluated.core().CoreEvaluatePoint(p);
    EXPECT_LE(pos.PointValue2[p], 0x28) << "at most the root value";
    EXPECT_GE(pos.PointValue2[p], 1);
    EXPECT_EQ(pos.PointValue2[p], reEvaluated.core().position().PointValue2[p]);
    EXPECT_EQ(pos.PointValue1[p], 0x05);
    EXPECT_EQ(pos.PointMarks[p] & 0x02, 0) << "read once";
    EXPECT_EQ(value, core.valueByFormula(p).value);
    EXPECT_FALSE(core.searchLocalReading(p, Black, value));
}

TEST(LocalSearchTest, TheSearchEndsWithinItsStoreAndLeavesTheStateAsItFoundIt) {
    DiagramBoard b({".........", "..X..O...", ".........", "....X....", "...XO....", ".....O...", "..X......",
                    ".........", "........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const int p = b.index(6, 5);
    core.search().values.FullValue2[p] = 0x40;
    const CoreState before(core);
    const int v = core.CoreSearchPoint(p, Black);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 0x40) << "a leaf is at most the root value";
    EXPECT_EQ(before.differences(core), "");
}

TEST(LocalSearchTest, UnsettlingAroundAPointClearsItsShortChainsAndTheirWeakNeighbours) {
    // Black's pair of three liberties at the point, white's pair of three
    // beside it, black's block of four liberties in the far corner.
    DiagramBoard b({".........", ".........", ".........", "..OXOX...", "...XO....", ".........", ".........",
                    ".......XX", ".......XX"});
    Core& core = judged(b, Black);
    CorePosition& pos = core.position();
    const int black = pos.CoreBoard[b.index(4, 5)];
    const int white = pos.CoreBoard[b.index(5, 5)];
    const int far = pos.CoreBoard[b.index(8, 8)];
    for (int id : {black, white, far}) {
        ASSERT_LT(id, LoneIdFirst);
        pos.header.ChainFlags[id] = 0x73;
    }
    ASSERT_EQ(pos.header.ChainLibs[black], 3);
    ASSERT_EQ(pos.header.ChainLibs[white], 3);
    core.CoreUnsettleAround(b.index(4, 5));
    EXPECT_EQ(pos.header.ChainFlags[black], 0x40);
    EXPECT_EQ(pos.header.ChainFlags[white], 0x40) << "a weak neighbour";
    EXPECT_EQ(pos.header.ChainFlags[far], 0x73);
}

TEST(LocalSearchTest, TheLinesReplayedMovesLeaveTheChainsAroundThemUnsettled) {
    // Black's move under white's pair leaves black's pair and white's pair
    // short of liberties; both sides then play far away.
    DiagramBoard b({".........", ".........", ".........", "..OXOX...", "...XO....", ".........", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const int black = core.position().CoreBoard[b.index(4, 5)];
    const int white = core.position().CoreBoard[b.index(5, 5)];
    for (int id : {black, white}) {
        ASSERT_LT(id, LoneIdFirst);
        ASSERT_NE(core.position().header.ChainFlags[id] & 0x33, 0) << "the judgment settled chain " << id;
    }
    bool seen = false;
    core.CoreSearchReplies(Black, {b.index(5, 6), b.index(9, 9), b.index(1, 1)}, [&] {
        const PositionHeader& h = core.position().header;
        EXPECT_EQ(h.ChainLibs[black], 3);
        EXPECT_EQ(h.ChainLibs[white], 2);
        EXPECT_EQ(h.ChainFlags[black] & 0x33, 0);
        EXPECT_EQ(h.ChainFlags[white] & 0x33, 0);
        seen = true;
    });
    EXPECT_TRUE(seen);
}

TEST(LocalSearchTest, TheFirstAnswerInTheOtherColoursEyeIsLostWhenReplayed) {
    // White's eye at (9,2); after white's move at (9,3) black's answer in
    // the eye has one liberty.
    std::vector<std::string> rows = MarkedPointCases[0].rows;
    enginetest::takeMark(rows, '*');
    DiagramBoard b(rows);
    Core& core = judged(b, White);
    core.position().header.Level = 8;
    core.CoreTakeSearchSnapshot();
    const int eye = b.index(9, 2);
    ASSERT_EQ(core.CoreKeptEyeColour(eye), White);
    bool seen = false;
    core.CoreSearchReplies(White, {b.index(9, 3), eye, b.index(5, 6)}, [&] {
        const CorePosition& pos = core.position();
        const std::uint8_t id = pos.CoreBoard[eye];
        ASSERT_LT(id, LoneIdFirst);
        EXPECT_EQ(pos.header.ChainLibs[id], 1);
        EXPECT_EQ(pos.header.ChainFlags[id], StatusLost);
        seen = true;
    });
    EXPECT_TRUE(seen);
}

TEST(LocalSearchTest, ThePointsOfStonesTheLineCapturedAreReplies) {
    // Black captures white's pair at (5,5); white's replies include the
    // points of the captured stones, which the answer to the capture is about.
    DiagramBoard b({".........", ".........", "...XX....", "..XOOX...", "...X.....", ".........", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const int captured = b.index(5, 4);
    const std::vector<std::pair<int, int>> replies = core.CoreSearchReplies(Black, {b.index(5, 5)});
    const auto at = std::find_if(replies.begin(), replies.end(), [&](const auto& r) { return r.first == captured; });
    ASSERT_NE(at, replies.end());
    EXPECT_GE(at->second, 2);
}

TEST(LocalSearchTest, TheRepliesTwoPliesOnAlsoLookAroundTheSidesOwnMove) {
    // Black's move at (3,2) leaves white's (3,3) two liberties; white
    // answers far off at (8,8). Black's replies at depth 2 look around
    // white's answer and around black's own move two plies before, where
    // the atari at (2,3) or (3,4) is found.
    DiagramBoard b({".........", ".........", "..OX.....", "........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const std::vector<std::pair<int, int>> replies = core.CoreSearchReplies(Black, {b.index(3, 2), b.index(8, 8)});
    bool atari = false;
    for (const auto& [point, score] : replies) atari = atari || point == b.index(2, 3) || point == b.index(3, 4);
    EXPECT_TRUE(atari);
}

TEST(LocalSearchTest, AReplysScoreCountsTheBaseBonusesOfBothColours) {
    // White's replies after black's move at (5,5): raising black's base
    // bonus at a reply point by 40 raises that reply's score for white by
    // 40 before the compression, which keeps a quarter of a large score's
    // rise: 9 or more after it.
    DiagramBoard b({"........."});
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const auto scoreAt = [&](int point) {
        for (const auto& [q, score] : core.CoreSearchReplies(Black, {b.index(5, 5)}))
            if (q == point) return score;
        return -1;
    };
    const int x = b.index(5, 4);
    const int before = scoreAt(x);
    ASSERT_GT(before, 0);
    core.search().values.BaseBonus2[x] = 40;  // black's
    EXPECT_GE(scoreAt(x), before + 9);
}

TEST(LocalSearchTest, ThePointOfTheRepliersDangerMarkLeadsItsReplies) {
    // After white's move at (5,8), black's danger mark at (2,9), where
    // black's stones join, makes that point black's best reply.
    std::vector<std::string> rows = MarkedPointCases[2].rows;
    const auto [x, y] = enginetest::takeMark(rows, '*');
    DiagramBoard b(rows);
    Core& core = judged(b, Black);
    core.position().header.Level = 8;
    const int p = b.index(x, y);
    ASSERT_NE(core.evaluation().EyeMarks[p] & colourMarks(Black) & 0xC0, 0);
    const std::vector<std::pair<int, int>> replies = core.CoreSearchReplies(White, {b.index(5, 8)});
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.front().first, p);
}

// Rows: the analysis marks of the reply's point, the colour replying, the term.
TEST(LocalSearchTest, TheDangerMarksOfTheReplysColourScoreIt) {
    struct Row {
        std::uint8_t marks;
        int colour;
        int term;
    };
    const Row rows[] = {
        {0x00, 1, 0}, {0xA2, 1, 0}, {0x01, 1, 4}, {0x10, 1, 6}, {0x40, 1, 8}, {0x51, 1, 8},
        {0x11, 1, 6}, {0x51, 2, 0}, {0x02, 2, 4}, {0x20, 2, 6}, {0x80, 2, 8}, {0x0C, 2, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(replyDangerTerm(r.marks, r.colour), r.term) << std::hex << int{r.marks} << " colour " << r.colour;
}

// Rows: leaf value, root value, the line's capture balance, level, the value
// pulled toward the root.
TEST(LocalSearchTest, AQuietLeafIsPulledTowardTheRootByTheLinesCaptureBalance) {
    struct Row {
        int r, root, balance, level, expected;
    };
    const Row rows[] = {
        {0x20, 0x40, 0, 7, 0x20 + (0x20 * 4 + 8) / 16},
        {0x20, 0x40, 2, 7, 0x20 + (0x20 * 6 + 8) / 16},     // the side captured two more
        {0x20, 0x40, -2, 7, 0x20 + (0x20 * 2 + 8) / 16},    // two fewer
        {0x20, 0x40, -9, 7, 0x20},                          // no pull below nothing
        {0x20, 0x40, 1, 6, 0x20 + (0x20 * 7 + 8) / 16},     // below level 7
        {0x10, 2, 0, 7, 0x10 + ((2 - 0x10) * 8 + 8) / 16},  // a small root pulls harder
    };
    for (const Row& r : rows)
        EXPECT_EQ(quietLeafValue(r.r, r.root, r.balance, r.level), r.expected)
            << r.r << " " << r.root << " " << r.balance << " " << r.level;
}

// Rows: the replies' points in score order, the killers, the order tried.
TEST(LocalSearchTest, KillersAmongTheRepliesAreTriedFirstAndTheOthersKeepTheirOrder) {
    struct Row {
        std::vector<int> points;
        std::array<int, 2> killers;
        std::vector<int> tried;
    };
    const Row rows[] = {
        {{11, 12, 13, 14}, {0, 0}, {11, 12, 13, 14}},    // none yet
        {{11, 12, 13, 14}, {13, 0}, {13, 11, 12, 14}},   // one
        {{11, 12, 13, 14}, {14, 12}, {14, 12, 11, 13}},  // two, the newer first
        {{11, 12, 13, 14}, {12, 11}, {12, 11, 13, 14}},  // already near the front
        {{11, 12, 13, 14}, {20, 14}, {14, 11, 12, 13}},  // one not among the replies
        {{11}, {11, 30}, {11}},
        {{}, {11, 12}, {}},
    };
    for (const Row& r : rows) {
        std::vector<SearchReply> replies;
        for (std::size_t i = 0; i < r.points.size(); ++i)
            replies.push_back({r.points[i], static_cast<int>(r.points.size() - i)});
        killersFirst(replies, r.killers);
        std::vector<int> tried;
        for (const SearchReply& reply : replies) {
            tried.push_back(reply.point);
            // Each reply keeps its own score.
            const auto at = std::find(r.points.begin(), r.points.end(), reply.point);
            ASSERT_NE(at, r.points.end());
            EXPECT_EQ(reply.score, static_cast<int>(r.points.end() - at));
        }
        EXPECT_EQ(tried, r.tried) << "killers " << r.killers[0] << ", " << r.killers[1];
    }
}

// Rows: the region of the point (or of its west neighbour when the point
// has none), its strength, depth and kind, the point's line, the danger
// base and the extra before; the extra after.
//   d = 2 * (|strength - 0x12| + 2 * depth), the depth left out on line 2
//   where map D is 0; k = x + x/2 with x = |kind/2 - 0x3F|/8; below 12 both:
//   c = round((12 - max(d, k)) * base / 12) - 5, and e = max(e, c).
TEST(SettlementBonusTest, TheRegionsAtOrAroundThePointRaiseTheDangerExtra) {
    struct Row {
        const char* name;
        bool onNeighbour;
        int strength, depth, kind, x, y, base, e, expected;
    };
    const Row rows[] = {
        {"a region in the balance", false, 0x12, 0, 0x7E, 5, 5, 0x18, -5, 19},
        {"strength and depth off the balance", false, 0x14, 1, 0x7E, 5, 5, 0x18, -5, 3},
        {"a kind off the middle", false, 0x12, 0, 0xBE, 5, 5, 0x18, -5, 7},
        {"too strong a region", false, 0x18, 0, 0x7E, 5, 5, 0x18, -5, -5},
        {"the special kind", false, 0x12, 0, 0xFF, 5, 5, 0x18, -5, -5},
        {"no kind", false, 0x12, 0, 0, 5, 5, 0x18, -5, -5},
        {"the region of the west neighbour", true, 0x12, 0, 0x7E, 5, 5, 0x18, -5, 19},
        {"a deep region in the centre", false, 0x12, 3, 0x7E, 5, 5, 0x18, -5, -5},
        {"a deep region on the second line", false, 0x12, 3, 0x7E, 2, 5, 0x18, -5, 19},
        {"the reply's base of 12", false, 0x12, 0, 0x7E, 5, 5, 12, 4, 7},
        {"an extra already larger", false, 0x12, 0, 0x7E, 5, 5, 12, 8, 8},
    };
    for (const Row& r : rows) {
        DiagramBoard b({"........."});
        Core& core = judged(b, Black);
        RegionSnapshot& regions = core.search().regions;
        regions = {};
        regions.taken = true;
        const int p = b.index(r.x, r.y);
        core.position().snapshot.SavedAreaValue[p] = 0;
        const int unit = 3;
        regions.region[r.onNeighbour ? p - 1 : p] = unit;
        regions.strength[unit] = static_cast<std::uint8_t>(r.strength);
        regions.depth[unit] = static_cast<std::uint8_t>(r.depth);
        regions.kind[unit] = static_cast<std::uint8_t>(r.kind);
        EXPECT_EQ(core.CoreRegionExtra(p, r.base, r.e), r.expected) << r.name;
    }
}

TEST(ForcingMoveTest, MovesWithoutContactOrWithManyLibertiesAreNotForcing) {
    DiagramBoard b({".........", ".........", ".........", "....X....", "...XO....", ".........", ".........",
                    ".........", "........."});
    Core& core = judged(b, Black);
    int answer = -1;
    EXPECT_EQ(core.CoreTestForcingMove(b.index(2, 8), Black, answer), 0) << "no contact";
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(core.CoreTestForcingMove(b.index(5, 3), Black, answer), 0) << "a string of five liberties";
    EXPECT_EQ(core.CoreTestForcingMove(b.index(5, 4), Black, answer), 0) << "occupied";
}

// White's move inside black's wall stands in atari: the test judges it as
// the move evaluation judges a self-atari, which records the lost stone's
// value (below even) as white's full value there, and answers not forcing.
TEST(ForcingMoveTest, ASelfAtariTakesTheSelfAtariPathAndIsNotForcing) {
    DiagramBoard b({".........", ".........", ".........", "...XXX...", "...X.X...", "...X.X...", "...XXX...",
                    ".........", "........."});
    Core& core = judged(b, White);
    const int p = b.index(5, 5);
    core.search().values.fullValue(White, p) = 0xAB;
    const CoreState before(core);
    int answer = -1;
    EXPECT_EQ(core.CoreTestForcingMove(p, White, answer), 0);
    EXPECT_EQ(answer, 0);
    EXPECT_LT(core.search().values.fullValue(White, p), 0x20);
    EXPECT_EQ(before.differences(core), "");
}

// Black's move at * makes a string of two liberties, (2,9) and (5,9).
// White at (2,9) fails: black connects at (5,9). White at (5,9) takes it:
// black's stone at (2,9) would have no liberty. The reading of the string
// made names (5,9). Without a black stone beside (5,9) the capture threatens
// no connection and the reading's own branch never marks a move forcing,
// so that move is not forcing.
TEST(ForcingMoveTest, TheReadingOfTheStringMadeNamesTheOpponentsAnswer) {
    struct Case {
        const char* name;
        std::vector<std::string> lower;  // the last three rows
        bool decided;
    };
    const std::vector<Case> cases = {
        {"the connection threat", {"..O......", ".OXOOX...", "O.X*.X..."}, false},
        {"no group to connect to", {"..O......", ".OXOO....", "O.X*....."}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows(6, ".........");
        rows.insert(rows.end(), c.lower.begin(), c.lower.end());
        const auto [px, py] = enginetest::takeMark(rows, '*');
        DiagramBoard b(rows);
        Core& core = judged(b, Black);
        // The string the move joins counts as settled, as the judgment of a
        // whole board would leave it.
        const int joined = core.position().CoreBoard[b.index(3, 9)];
        ASSERT_LT(joined, LoneIdFirst) << c.name;
        core.position().header.ChainFlags[joined] = StatusSettledSafe;
        const CoreState before(core);
        {
            MoveTrial trial(core, b.index(px, py), Black);
            ASSERT_EQ(trial.replay(), 2) << c.name;
            const Core::CoreReading read = core.CoreReadNewString(core.search().LastMoveGroup);
            EXPECT_EQ(read.result, 1) << c.name;
            EXPECT_EQ(read.answer, b.index(5, 9)) << c.name;
            EXPECT_EQ(read.flag, 1) << c.name;
        }
        int answer = -1;
        const int forcing = core.CoreTestForcingMove(b.index(px, py), Black, answer);
        if (c.decided) {
            EXPECT_EQ(forcing, 0) << c.name;
            EXPECT_EQ(answer, 0) << c.name;
        }
        EXPECT_EQ(before.differences(core), "") << c.name;
    }
}

// Black's move at * captures the white stone beside it, leaving a string of
// two liberties, (3,8) and the captured point. White takes it at (3,8): the
// reading names that point, and the test has white answer there before
// black fills the captured point. The filled string then has one liberty,
// (6,9), so the move is not forcing, whatever stands at (7,9) or (3,7).
TEST(ForcingMoveTest, ACaptureIsNotForcingWhenTheFilledStringHasOneLiberty) {
    const std::vector<std::vector<std::string>> cases = {
        {"..XO.....", ".O.XOO...", ".O*OX.O.."},
        {"..XO.....", ".O.XOO...", ".O*OX.X.."},
        {"...O.....", ".O.XOO...", ".O*OX.O.."},
    };
    for (const auto& lower : cases) {
        std::vector<std::string> rows(6, ".........");
        rows.insert(rows.end(), lower.begin(), lower.end());
        const auto [px, py] = enginetest::takeMark(rows, '*');
        DiagramBoard b(rows);
        Core& core = judged(b, Black);
        const CoreState before(core);
        {
            MoveTrial trial(core, b.index(px, py), Black);
            ASSERT_EQ(trial.replay(), 2) << lower[0];
            const Core::CoreReading read = core.CoreReadNewString(core.search().LastMoveGroup);
            EXPECT_EQ(read.result, 1) << lower[0];
            EXPECT_EQ(read.answer, b.index(3, 8)) << lower[0];
        }
        int answer = -1;
        EXPECT_EQ(core.CoreTestForcingMove(b.index(px, py), Black, answer), 0) << lower[0];
        EXPECT_EQ(answer, 0) << lower[0];
        EXPECT_EQ(before.differences(core), "") << lower[0];
    }
}

namespace {

// A fresh 9x9 game after `moves` random legal moves, judged with black, the
// engine's colour, to move.
Core& judgedRandomPosition(NuvradEngine& engine, int moves, std::mt19937& rng) {
    EXPECT_EQ(engine.FirstInitial(), 1);
    EXPECT_EQ(engine.NewEvent(9), 1);
    Core& core = const_cast<Core&>(engine.think().core());
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    for (int m = 0; m < moves; ++m) {
        const int colour = 1 + m % 2;
        engine.SetMove(enginetest::randomLegalPoint(engine, 9, colour, rng), colour, &count, captured.data());
    }
    core.position().header.EngineColour = Black;
    core.position().SideToMove = Black;
    core.fullJudgment();
    return core;
}

}  // namespace

// ---------------------------------------------------------------- the judgment in two halves

TEST(MoveEvaluationTest, TheJudgmentInTwoHalvesEqualsTheWholeJudgment) {
    std::mt19937 rng(95);
    for (int game = 0; game < 3; ++game) {
        NuvradEngine engine;
        Core& core = judgedRandomPosition(engine, 20 + 10 * game, rng);
        for (int probe = 0; probe < 6; ++probe) {
            const int colour = probe % 2 == 0 ? Black : White;
            const std::int32_t xy = enginetest::randomLegalPoint(engine, 9, colour == Black ? 1 : 2, rng);
            if (xy == 0) break;
            const int p = engine.think().PointToIndex(static_cast<XY>(xy));
            MoveTrial trial(core, p, colour);
            core.CorePlayMove(p, colour);
            core.search().SideToEvaluate = static_cast<std::uint8_t>(colour);
            core.search().ViewedColour = static_cast<std::uint8_t>(3 - colour);
            // The analysis counts from the last one: both start from the same state.
            CoreStateGuard start(core);
            const int whole = core.CoreMoveGain(core.CoreAnalysis());
            const CoreState judged(core);
            start.restore();
            const int halves = core.CoreAnalysisOpen() ? core.CoreAnalysisClose() : core.CoreMoveGain(0);
            EXPECT_EQ(halves, whole) << "game " << game << ", point " << p;
            EXPECT_EQ(judged.differences(core), "") << "game " << game << ", point " << p;
        }
    }
}

// ---------------------------------------------------------------- the formula's bound

// The trial skips the reading of a follow-up point whose bound cannot beat
// its best: the bound is the largest formula value over every lower mover's
// value, each with its own probe, and leaves the tables as they were.
TEST(FormulaBoundTest, TheBoundIsTheLargestValueOverEveryLowerMoverValue) {
    std::mt19937 rng(161);
    for (int game = 0; game < 4; ++game) {
        NuvradEngine engine;
        Core& core = judgedRandomPosition(engine, 12 + 8 * game, rng);
        const CorePosition& pos = core.position();
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            if (pos.CoreBoard[p] != 0) continue;
            const CoreState before(core);
            const int bound = core.formulaBound(p);
            EXPECT_EQ(before.differences(core), "") << "point " << p;
            std::uint8_t& e = core.primaryValue(p);
            const std::uint8_t was = e;
            int most = -1;
            for (int v = was; v >= 0; --v) {
                e = static_cast<std::uint8_t>(v);
                most = std::max(most, core.valueByFormula(p).value);
            }
            e = was;
            EXPECT_EQ(bound, most) << "game " << game << ", point " << p;
        }
    }
}

// ---------------------------------------------------------------- the search's bound

// The local search drops a child by what its siblings gave, so a caller's
// bounds must not cut its lines: with bounds or without, the value is the
// same.
TEST(LocalSearchBoundTest, TheCallersBoundsLeaveTheValueAsItWas) {
    std::mt19937 rng(93);
    int probes = 0;
    for (int game = 0; game < 4; ++game) {
        NuvradEngine engine;
        Core& core = judgedRandomPosition(engine, 14 + 8 * game, rng);
        core.CoreNoteMoveValueExcesses();
        core.position().header.Level = static_cast<std::uint8_t>(game == 3 ? 8 : 7);
        for (int probe = 0; probe < 4; ++probe) {
            const int colour = probe % 2 == 0 ? Black : White;
            const std::int32_t xy = enginetest::randomLegalPoint(engine, 9, colour == Black ? 1 : 2, rng);
            if (xy == 0) break;
            const int p = engine.think().PointToIndex(static_cast<XY>(xy));
            core.search().values.fullValue(colour, p) = 0x40;
            const int whole = core.CoreSearchPoint(p, colour);
            ASSERT_EQ(core.CoreSearchPoint(p, colour), whole) << "the search is repeatable";
            for (const auto& [alpha, beta] :
                 std::array<std::pair<int, int>, 3>{{{whole - 1, 256}, {0, whole}, {whole - 1, whole + 1}}})
                EXPECT_EQ(core.CoreSearchPoint(p, colour, alpha, beta), whole)
                    << "game " << game << ", point " << p << ", bounds " << alpha << " " << beta;
            ++probes;
        }
    }
    EXPECT_GT(probes, 0);
}

// ---------------------------------------------------------------- the follow-up probe

// Quiet moves on random positions: the probe never lowers the value, raises
// it for some, and the trial leaves the core as it found it.
TEST(FollowUpProbeTest, TheProbeOnlyRaisesTheValueAndRestoresThePosition) {
    std::mt19937 rng(124);
    int raised = 0;
    for (int game = 0; game < 4; ++game) {
        NuvradEngine engine;
        Core& core = judgedRandomPosition(engine, 8 + 4 * game, rng);
        core.CoreNoteMoveValueExcesses();
        core.position().header.Level = 6;
        for (int probe = 0; probe < 12; ++probe) {
            const int colour = probe % 2 == 0 ? Black : White;
            const std::int32_t xy = enginetest::randomLegalPoint(engine, 9, colour == Black ? 1 : 2, rng);
            if (xy == 0) break;
            const int p = engine.think().PointToIndex(static_cast<XY>(xy));
            core.position().PointMarks[p] |= MarkEvaluate;
            const CoreState before(core);
            {
                MoveTrial trial(core, p, colour);
                EvaluationWork& w = core.search().work;
                w = {};
                w.point = p;
                w.side = colour;
                const int libs = trial.replay();
                ASSERT_GT(libs, 0);
                w.liberties = libs;
                w.chain = core.search().LastMoveGroup;
                w.value = core.CoreSettleAfterMove(trial);
                const int settled = w.value;
                const int v = core.CoreFollowUpProbe(trial);
                EXPECT_EQ(v, w.value);
                EXPECT_GE(v, settled);
                EXPECT_LE(v, 255);
                raised += v > settled ? 1 : 0;
            }
            ASSERT_EQ(before.differences(core), "") << "game " << game << ", point " << p;
        }
    }
    EXPECT_GT(raised, 0);
}

// ---------------------------------------------------------------- the restore property

TEST(MoveEvaluationTest, EveryEvaluationLeavesTheCoreStateAsItFoundIt) {
    std::mt19937 rng(64);
    for (int game = 0; game < 3; ++game) {
        NuvradEngine engine;
        Core& core = judgedRandomPosition(engine, 24 + 8 * game, rng);
        core.CoreNoteMoveValueExcesses();
        for (int probe = 0; probe < 10; ++probe) {
            const std::int32_t xy = enginetest::randomLegalPoint(engine, 9, 1 + probe % 2, rng);
            if (xy == 0) break;
            const int p = engine.think().PointToIndex(static_cast<XY>(xy));
            const int colour = probe % 2 == 0 ? Black : White;
            core.position().PointMarks[p] = MarkEvaluate;
            const CoreState before(core);
            core.search().work.mode = ModeNormal;
            core.CoreEvaluateMove(p, colour, 0);
            // The evaluation may mark the point for the local search.
            core.position().PointMarks[p] = MarkEvaluate;
            ASSERT_EQ(before.differences(core), "") << "game " << game << ", point " << p;
            int answer = 0;
            core.CoreTestForcingMove(p, colour, answer);
            ASSERT_EQ(before.differences(core), "") << "forcing test, game " << game << ", point " << p;
            EXPECT_GE(core.CoreSearchPoint(p, colour), 1);
            ASSERT_EQ(before.differences(core), "") << "local search, game " << game << ", point " << p;
        }
    }
}

}  // namespace

}  // namespace move_evaluation_test
