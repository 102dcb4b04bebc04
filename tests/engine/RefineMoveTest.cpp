// The refinement of the chosen move on 9 x 9 diagrams: '*' the chosen
// point, '@' the point that replaces it (none: the choice stays). Every
// row is also checked under the eight symmetries of the board and with the
// colours exchanged for an engine playing white.

#include "DiagramBoard.h"
#include "RandomPlay.h"

#include "engine/Core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace refine_move_test {

using namespace nuvrad;
using enginetest::DiagramBoard;

namespace {

struct RefineCase {
    const char* name;
    std::vector<std::string> rows;
};

const std::vector<RefineCase> RefineCases = {
    {"a corner point is never replaced",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", "OX.......",
      "*O......."}},
    // The own stone above P is in atari; the opponent stone on its upper
    // right is in atari too: capture it from under.
    {"the capture under the opponent stone in atari",
     {".........", ".........", ".........", ".........", ".........", ".....X...", "....OXX..", "...OXOX..",
      "....*@..."}},
    {"the same shape mirrored",
     {".........", ".........", ".........", ".........", ".........", "...X.....", "..XXO....", "..XOXO...",
      "...@*...."}},
    {"both opponent stones in atari: the choice stays",
     {".........", ".........", ".........", ".........", ".........", ".....X...", "...XOXX..", "..XOXOX..",
      "....*...."}},
    // Own stones W, S and the diagonals around P on the third line: the
    // opponent's (-1,-2) has two liberties and the strings W and S two
    // each: P moves up one point.
    {"the third-line shape steps up",
     {".....O...", "....OX@X.", "....OX*.X", ".....OXXO", "......OO.", ".........", ".........", ".........",
      "........."}},
    {"the third-line shape with the upper opponent stone in atari steps up two",
     {"....XO@..", ".....X.X.", ".....X*.X", ".....OXXO", ".........", ".........", ".........", ".........",
      "........."}},
};

class RefineMoveTest : public ::testing::TestWithParam<RefineCase> {};

TEST_P(RefineMoveTest, TheChosenPointOrItsReplacement) {
    const RefineCase& c = GetParam();
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        for (const bool swapColours : {false, true}) {
            std::vector<std::string> rows = enginetest::transformedRows(c.rows, symmetry, swapColours);
            const auto chosen = enginetest::takeMark(rows, '*');
            auto replacement = enginetest::takeMark(rows, '@');
            if (replacement.first == 0) replacement = chosen;
            DiagramBoard b(rows);
            Core& core = b.core();
            core.position().header.EngineColour = swapColours ? 1 : 2;  // the engine plays X
            const BoardCells board = core.position().CoreBoard;
            EXPECT_EQ(core.RefineChosenMove(b.index(chosen.first, chosen.second)),
                      b.index(replacement.first, replacement.second))
                << c.name << ", symmetry " << symmetry << (swapColours ? ", colours exchanged" : "");
            EXPECT_TRUE(core.position().CoreBoard == board);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Diagrams, RefineMoveTest, ::testing::ValuesIn(RefineCases));

}  // namespace

}  // namespace refine_move_test
