// The edge and corner shapes of the candidate scan on 9 x 9 diagrams ('*'
// the scanned point): which points get fixed values and are settled, under
// the board's symmetries and with the colours exchanged.

#include "DiagramBoard.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/MoveTrial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edge_shapes_test {

using namespace nuvrad;
using enginetest::DiagramBoard;

namespace {

// The fifth point from the corner on the second line, own stones X: the
// point Q three to the east of P ('*') gets X's value 0x70, the point
// between ('q') the opponent's value 0x70; both are settled; P keeps no
// value of its own and stays a candidate.
const std::vector<std::string> FifthPoint = {".........", ".........", ".........", ".........", "......O..",
                                             ".OOOO....", ".OXX.X.O.", ".X..*Xq..", "........."};

TEST(EdgeShapesTest, TheFifthPointShapeGivesFixedValuesUnderEverySymmetry) {
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        for (const bool swapColours : {false, true}) {
            std::vector<std::string> rows = enginetest::transformedRows(FifthPoint, symmetry, swapColours);
            // The marks are not stones: find them before the board is set up.
            const auto p = enginetest::takeMark(rows, '*');
            const auto between = enginetest::takeMark(rows, 'q');
            const auto [qx, qy] = enginetest::boardSymmetry(8, 8, symmetry, 9);
            DiagramBoard b(rows);
            Core& core = b.core();
            CorePosition& pos = core.position();
            const int own = swapColours ? 1 : 2;  // X in core colours
            PointMap& ownValues = own == 1 ? pos.PointValue1 : pos.PointValue2;
            PointMap& otherValues = own == 1 ? pos.PointValue2 : pos.PointValue1;
            const int at = b.index(p.first, p.second);
            const int q = b.index(qx, qy);
            const int mid = b.index(between.first, between.second);
            ownValues[at] = 0x33;
            otherValues[at] = 0x44;
            pos.PointMarks[at] = 0;
            const BoardCells board = pos.CoreBoard;
            core.patternMatch(at);
            const std::string where = "symmetry " + std::to_string(symmetry) + (swapColours ? ", swapped" : "");
            EXPECT_EQ(ownValues[q], 0x70) << where;
            EXPECT_EQ(otherValues[q], 0) << where;
            EXPECT_EQ(otherValues[mid], 0x70) << where;
            EXPECT_EQ(pos.PointMarks[q], MarkSettled) << where;
            EXPECT_EQ(pos.PointMarks[mid], MarkSettled) << where;
            EXPECT_EQ(ownValues[at], 0) << where;
            EXPECT_EQ(otherValues[at], 0x44) << where;
            EXPECT_EQ(pos.PointMarks[at] & MarkSettled, 0) << where;
            EXPECT_TRUE(pos.CoreBoard == board) << where;
        }
    }
}

// The second point from the corner on the first line ('*'), own stones X
// around it and an opponent stone pushed along the edge: both moves at P
// are valued, O's with P, its west and its north neighbours marked as X's
// area during the analysis, and the shape's points are settled.
const std::vector<std::string> CornerPoint = {".........", ".........", ".........", "OOOOO....", "..XXXO...",
                                              ".XXX.O...", "..X.XO...", "X.XOOO...", ".*.O....."};

// The value of a lost stone of `colour` at `point` by the whole analysis,
// with no marks; the trial puts the position back.
int unmarkedValue(Core& core, int point, int colour) {
    const EvaluationWork kept = core.search().work;
    core.search().work = {point, colour};
    MoveTrial trial(core, point, colour);
    EXPECT_NE(core.CorePlayMove(point, colour), 0);
    core.position().header.ChainFlags[core.position().CoreBoard[point]] = StatusLost;
    const int v = core.CoreAnalysisValue();
    core.search().work = kept;
    return v;
}

TEST(EdgeShapesTest, TheCornerPointShapeValuesBothMovesTheSameUnderEverySymmetry) {
    int ownAtP = -1;
    int otherAtP = -1;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        for (const bool swapColours : {false, true}) {
            std::vector<std::string> rows = enginetest::transformedRows(CornerPoint, symmetry, swapColours);
            const auto p = enginetest::takeMark(rows, '*');
            DiagramBoard b(rows);
            Core& core = b.core();
            CorePosition& pos = core.position();
            const int own = swapColours ? 1 : 2;  // X in core colours
            const PointMap& ownValues = own == 1 ? pos.PointValue1 : pos.PointValue2;
            const PointMap& otherValues = own == 1 ? pos.PointValue2 : pos.PointValue1;
            auto at = [&](int x, int y) {
                const auto [tx, ty] = enginetest::boardSymmetry(x, y, symmetry, 9);
                return b.index(tx, ty);
            };
            const int point = b.index(p.first, p.second);
            const int west = at(1, 9);
            const int north = at(2, 8);
            const int east = at(3, 9);
            const int target = at(1, 6);
            pos.PointMarks[point] = 0;
            const int unmarked = symmetry == 0 && !swapColours ? unmarkedValue(core, point, 3 - own) : -1;
            const BoardCells board = pos.CoreBoard;
            core.patternMatch(point);
            const std::string where = "symmetry " + std::to_string(symmetry) + (swapColours ? ", swapped" : "");
            // The marks change what the analysis makes of O's move.
            if (unmarked >= 0) {
                EXPECT_NE(otherValues[point], unmarked);
            }
            if (ownAtP < 0) {
                ownAtP = ownValues[point];
                otherAtP = otherValues[point];
            }
            EXPECT_GT(ownValues[point], 0x20) << where;
            EXPECT_EQ(ownValues[point], ownAtP) << where;
            EXPECT_EQ(otherValues[point], otherAtP) << where;
            EXPECT_EQ(ownValues[north], ownAtP - 3) << where;
            EXPECT_GT(ownValues[east], 0) << where;
            EXPECT_EQ(otherValues[east], 0) << where;
            EXPECT_EQ(otherValues[target], 0) << where;
            for (const int q : {west, at(2, 7), at(1, 7)}) {
                EXPECT_EQ(ownValues[q], 0) << where;
                EXPECT_EQ(otherValues[q], 0) << where;
            }
            for (const int q : {point, west, north, east, at(2, 7), at(1, 7), target})
                EXPECT_EQ(pos.PointMarks[q], MarkSettled) << where;
            EXPECT_TRUE(pos.CoreBoard == board) << where;
        }
    }
}

struct NoShapeCase {
    const char* name;
    std::vector<std::string> rows;
};

const std::vector<NoShapeCase> NoShapeCases = {
    {"a corner point",
     {".........", ".........", ".........", ".........", ".........", ".........", ".X.......", "XO.......",
      "*........"}},
    {"a first-line point away from the corners",
     {".........", ".........", ".........", ".........", ".........", "...X.X...", "...XXX...", "....X....",
      "....*...."}},
};

class EdgeNoShapeTest : public ::testing::TestWithParam<NoShapeCase> {};

TEST_P(EdgeNoShapeTest, GetsNoValueFromTheEdgeShapes) {
    std::vector<std::string> rows = GetParam().rows;
    const auto p = enginetest::takeMark(rows, '*');
    DiagramBoard b(rows);
    Core& core = b.core();
    CorePosition& pos = core.position();
    const PointMap values1 = pos.PointValue1;
    const PointMap values2 = pos.PointValue2;
    const PointMap marks = pos.PointMarks;
    core.patternMatch(b.index(p.first, p.second));
    EXPECT_TRUE(pos.PointValue1 == values1);
    EXPECT_TRUE(pos.PointValue2 == values2);
    EXPECT_TRUE(pos.PointMarks == marks);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, EdgeNoShapeTest, ::testing::ValuesIn(NoShapeCases));

// The third point from the corner on the first line ('*') under an own wall,
// the point Q1 ('q') two to the west and one up empty, E ('e') beside P: the
// pair of E and Q1 is listed for the opponent, so E comes first only when
// the opponent is the engine's colour, whatever side the caller evaluates.
const std::vector<std::string> ThirdPoint = {".........", ".........", ".........", ".........", "....OO...",
                                             "XX..O....", ".X..O....", "qXXXO....", "..*eO...."};

TEST(EdgeShapesTest, TheThirdPointShapeListsItsPairForTheOpponent) {
    int listed = 0;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        for (const bool swapColours : {false, true}) {
            std::vector<std::string> rows = enginetest::transformedRows(ThirdPoint, symmetry, swapColours);
            const auto p = enginetest::takeMark(rows, '*');
            const auto q1 = enginetest::takeMark(rows, 'q');
            const auto e = enginetest::takeMark(rows, 'e');
            DiagramBoard b(rows);
            Core& core = b.core();
            CorePosition& pos = core.position();
            const int own = swapColours ? 1 : 2;  // X in core colours
            const int at = b.index(p.first, p.second);
            const int first = b.index(q1.first, q1.second);
            const int second = b.index(e.first, e.second);
            pos.PointMarks[at] = 0;
            core.search().SideToEvaluate = static_cast<std::uint8_t>(own);
            MovePairList& pairs = core.choice().pairs;
            pairs.count = 0;
            core.patternMatch(at);
            const bool eFirst = 3 - own == pos.header.EngineColour;
            const std::string where = "symmetry " + std::to_string(symmetry) + (swapColours ? ", swapped" : "");
            for (int i = 0; i < pairs.count; ++i) {
                const int a = pairs.pairs[static_cast<std::size_t>(i)].first;
                const int c = pairs.pairs[static_cast<std::size_t>(i)].second & 0x1FF;
                if ((a == first && c == second) || (a == second && c == first)) {
                    EXPECT_EQ(a, eFirst ? second : first) << where;
                    ++listed;
                }
            }
        }
    }
    EXPECT_GT(listed, 0);
}

}  // namespace

}  // namespace edge_shapes_test
