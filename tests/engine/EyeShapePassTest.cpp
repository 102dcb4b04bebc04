// The eye-shape pass on small diagrams: the area value and eye weight it
// gives one examined empty point, whose area value and marks the test sets.

#include "DiagramBoard.h"

#include "engine/EyeShapePass.h"
#include "engine/UnitBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eye_shape_pass_test {

using namespace nuvrad;

namespace {

struct EyeCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y;      // the examined point
    int area;      // its area value before the pass (positive toward white)
    int marks;     // its eye marks
    int wantArea;  // after the pass
    int wantWeight;
};

TEST(EyeShapePassTest, GradesEyesByShapeAndMarks) {
    const std::vector<std::string> ring{"........", "........", "...XXX..", "...X.X..", "...XXX.."};
    const std::vector<std::string> whiteRing{"........", "........", "...OOO..", "...O.O..", "...OOO.."};
    const std::vector<EyeCase> cases{
        {"a clean eye in the middle is a full eye", ring, 5, 4, -5, 0, -8, 12},
        {"an eye with a contact mark is half an eye", ring, 5, 4, -5, 0x08, -4, 6},
        {"an eye marked as spoilt is left alone", ring, 5, 4, -5, 0x02, -5, 0},
        {"a point of area value two is not examined", ring, 5, 4, -2, 0, -2, 0},
        {"white's eye is written toward white", whiteRing, 5, 4, 5, 0, 8, 12},
        {"an inner point between two stones only is left alone",
         {"........", "........", "...X.X.."},
         5,
         3,
         -5,
         0,
         -5,
         0},
        {"a corner point where the opponent's stone would be suicide",
         {".XX.....", "XXX.....", "X......."},
         1,
         1,
         -5,
         0,
         -8,
         12},
        {"a corner point where the opponent captures", {".XO.....", "XO......", "O......."}, 1, 1, -5, 0, -5, 0},
        {"a first-line point closed on three sides", {"XXX.X...", "XXXXX...", "........"}, 4, 1, -5, 0, -8, 12},
        {"a first-line point near the corner whose space is closed along the edge",
         {".........", ".........", ".........", ".........", ".........", "XX.......", ".X.......", ".XXX....."},
         3,
         9,
         -5,
         0,
         -5,
         12},
        {"the same space open along the edge column",
         {".........", ".........", ".........", ".........", ".........", ".X.......", ".X.......", ".XXX....."},
         3,
         9,
         -5,
         0,
         -5,
         0},
    };
    for (const EyeCase& c : cases) {
        enginetest::DiagramBoard b(c.rows);
        Core& core = b.core();
        const int p = b.index(c.x, c.y);
        core.position().AreaValue.fill(0);
        core.evaluation().EyeMarks.fill(0);
        core.evaluation().EyeWeight.fill(0);
        core.position().AreaValue[p] = static_cast<std::int8_t>(c.area);
        core.evaluation().EyeMarks[p] = static_cast<std::uint8_t>(c.marks);
        EyeShapePass(core).JudgeEyeShapes();
        EXPECT_EQ(core.position().AreaValue[p], c.wantArea) << c.name;
        EXPECT_EQ(core.evaluation().EyeWeight[static_cast<std::size_t>(p)], c.wantWeight) << c.name;
        EXPECT_EQ(core.position().ViewFlip, 0) << c.name;
    }
}

TEST(EyeShapePassTest, AnEyeThatOneStoneSpoilsNamesItsVitalPoint) {
    // The point (5,4) is closed on three sides; white's stone at (6,3) leans on
    // the open side, so (5,3) is where the eye is made or spoilt. Judged by the
    // pass alone and at the end of the unit building, where the vital point
    // belongs to the unit just given to black's wall below the eye.
    for (const bool building : {false, true}) {
        enginetest::DiagramBoard b({"........", "...X....", "...X.O..", "...X.X..", "...XXX..", "........"});
        Core& core = b.core();
        const int p = b.index(5, 4);
        core.position().AreaValue.fill(0);
        core.evaluation().EyeMarks.fill(0);
        core.evaluation().EyeWeight.fill(0);
        core.evaluation().VitalPointCount = 0;
        core.position().PointGroup.fill(0);
        core.position().AreaValue[p] = -5;
        if (building)
            UnitBuilder(core).BuildUnits();
        else
            EyeShapePass(core).JudgeEyeShapes();
        EXPECT_EQ(core.position().AreaValue[p], -4) << building;
        EXPECT_EQ(core.evaluation().EyeWeight[static_cast<std::size_t>(p)], 6) << building;
        ASSERT_EQ(core.evaluation().VitalPointCount, 1) << building;
        EXPECT_EQ(core.evaluation().VitalPoints[0].point, b.index(5, 3)) << building;
        EXPECT_EQ(core.evaluation().VitalPoints[0].urgency, 0x22) << building;
        if (!building) continue;
        const int wall = core.position().PointGroup[b.index(5, 5)];
        EXPECT_NE(wall, 0);
        EXPECT_EQ(core.position().PointGroup[b.index(4, 2)], wall);
        EXPECT_EQ(core.evaluation().VitalPoints[0].group, wall);
    }
}

TEST(EyeShapePassTest, ADeadStoneInTheEyeTakesTheEyesGrade) {
    // White's stone at (5,4) has its last liberty at the examined point (5,5):
    // a captured stone in black's eye, graded as a full eye.
    enginetest::DiagramBoard b({".........", ".........", "....X....", "...XOX...", "...X.X...", "....X...."});
    Core& core = b.core();
    const int p = b.index(5, 5);
    const int stone = b.index(5, 4);
    core.position().header.ChainFlags[core.position().CoreBoard[stone]] = 0x1F;
    core.position().AreaValue.fill(0);
    core.evaluation().EyeMarks.fill(0);
    core.evaluation().EyeWeight.fill(0);
    core.position().AreaValue[p] = -5;
    EyeShapePass(core).JudgeEyeShapes();
    EXPECT_EQ(core.position().AreaValue[stone], -8);
    EXPECT_EQ(core.evaluation().EyeWeight[static_cast<std::size_t>(stone)], 12);
}

TEST(EyeShapePassTest, TheBigSecondLineShapeNeedsItsWholeOutline) {
    // The examined point (5,8) on the second line with black's stones around
    // the space below it and white's outside; the point three to its right
    // must be empty.
    struct Case {
        const char* name;
        const char* row8;
        int want;  // area of (5,9) and (3,9) after the pass
    };
    const Case cases[] = {
        {"the whole outline grades the points below", ".X...X...", -8},
        {"a stone three to the right is no longer the shape", ".X...X.X.", 0},
    };
    for (const Case& c : cases) {
        enginetest::DiagramBoard b(
            {".........", ".........", ".........", ".........", "......O..", ".OOOO....", ".OXX.X.O.", c.row8});
        Core& core = b.core();
        core.position().AreaValue.fill(0);
        core.evaluation().EyeMarks.fill(0);
        core.evaluation().EyeWeight.fill(0);
        core.position().AreaValue[b.index(5, 8)] = -5;
        EyeShapePass(core).JudgeEyeShapes();
        EXPECT_EQ(core.position().AreaValue[b.index(5, 9)], c.want) << c.name;
        EXPECT_EQ(core.position().AreaValue[b.index(3, 9)], c.want) << c.name;
    }
}

TEST(EyeShapePassTest, TheTwoTwoPointBesideASafeStoneGoesOnToTheLaterShapes) {
    // The 2-2 point (2,8) of the lower left corner; white's stone at (5,9) is
    // safe and no white stone stands at (1,6): the open two-two shape grades
    // the point and the one below it as a full eye.
    enginetest::DiagramBoard b({".........", ".........", ".........", ".........", ".........", ".........",
                                ".XX......", "...X.....", "....O...."});
    Core& core = b.core();
    const int p = b.index(2, 8);
    core.position().header.ChainFlags[core.position().CoreBoard[b.index(5, 9)]] = FlagSafe;
    core.position().AreaValue.fill(0);
    core.evaluation().EyeMarks.fill(0);
    core.evaluation().EyeWeight.fill(0);
    core.position().AreaValue[p] = -5;
    EyeShapePass(core).JudgeEyeShapes();
    EXPECT_EQ(core.position().AreaValue[p], -8);
    EXPECT_EQ(core.position().AreaValue[b.index(2, 9)], -8);
    EXPECT_EQ(core.evaluation().EyeWeight[static_cast<std::size_t>(p)], 12);
}

}  // namespace

}  // namespace eye_shape_pass_test
