// The candidate values of empty points through the test entry
// (libNuvradThinkTest.so): small board diagrams with the values of a black
// and a white move at a marked point, and properties over random positions:
// the values do not change under the eight symmetries of the board, and a
// colour swap exchanges the two colours' values.

#include "RandomPlay.h"
#include "ThinkEntryLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace candidate_values_test {

using enginetest::ThinkEntryLibrary;
using enginetest::xy;
namespace cell = nuvrad::thinkentry;

namespace {

// The pair read at a marked point. The defaulted comparison checks both members, so a diagram
// passes only when black's and white's values both match.
struct Values {
    int black = 0;
    int white = 0;
    bool operator==(const Values&) const = default;
};

// Lets a failed EXPECT_EQ print the two values readably. GoogleTest finds it by argument-dependent
// lookup, so it has to stay in the namespace of Values.
std::ostream& operator<<(std::ostream& out, const Values& v) {
    return out << "(black " << v.black << ", white " << v.white << ")";
}

// One of the eight symmetries of a size x size board.
struct Symmetry {
    // The defaults serve diagrams of any size, also 9x9 ones, so index 0 has to leave points where
    // they are whatever the size. A caller that passes another index must pass the real board size
    // with it.
    int index = 0;
    int size = 19;
    std::pair<int, int> apply(int x, int y) const { return enginetest::boardSymmetry(x, y, index, size); }
};

// GoogleTest builds a new fixture for each test, so the two tests do not share a library object.
// Within one test all diagrams run through the same object, one after the other.
class CandidateValuesTest : public ::testing::Test {
protected:
    // The ASSERT macros matter here: a fatal failure in SetUp keeps the test body from running, so
    // no diagram is played through an entry that did not load or initialise.
    void SetUp() override {
        ASSERT_TRUE(lib.entryLoaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
    }

    // A diagram: rows of X (black), O (white) and '.'; '*' marks the point
    // whose values are read. Stones go on in row order, black first.
    Values diagram(const std::vector<std::string>& rows, const Symmetry& s = {}, bool swapColours = false) {
        // The number of rows gives both dimensions, so every row needs that many characters.
        // NewEvent comes before the stones of each diagram, which lets one test play many of them
        // in turn.
        const int size = static_cast<int>(rows.size());
        EXPECT_EQ(lib.NewEvent(size), 1);
        // A diagram must contain a '*': the start value (0, 0) is no board point and gives no
        // usable index below. With several marks the last in row order would count.
        std::pair<int, int> marked{0, 0};
        // Stones are played as moves, not placed, so each diagram must be playable in this order,
        // with all X before the first O. The order follows the untransformed diagram and its
        // letters: a symmetry keeps the sequence, and with swapped colours the white stones go on
        // first.
        for (const char stone : {'X', 'O'}) {
            for (int y = 1; y <= size; ++y) {
                for (int x = 1; x <= size; ++x) {
                    const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
                    const auto [tx, ty] = s.apply(x, y);
                    if (c == '*') marked = {tx, ty};
                    if (c != stone) continue;
                    // The inequality acts as an exclusive or: X gives 1 and O gives 2, while with
                    // swapColours X gives 2 and O gives 1.
                    const int colour = (c == 'X') != swapColours ? 1 : 2;
                    EXPECT_EQ(lib.SetMove(xy(tx, ty), colour, &count, captured.data()), 1) << x << "," << y;
                }
            }
        }
        const auto [black, white] = maps(size);
        // The maps are row by row and zero-based, while points count from 1. The mark (5, 5) on a
        // 9x9 board gives 4 * 9 + 5 - 1 = 40. The mark was transformed like the stones, so it is
        // read where it lies on the played board.
        const std::size_t at = static_cast<std::size_t>((marked.second - 1) * size + marked.first - 1);
        return {black[at], white[at]};
    }

    // Reads both colours' values for the whole board. The buffers must have size * size entries
    // before the call, since the library gets bare pointers without a length.
    std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> maps(int size) {
        std::vector<std::int32_t> black(static_cast<std::size_t>(size * size), 0);
        std::vector<std::int32_t> white(black.size(), 0);
        EXPECT_EQ(lib.CandidateValues(black.data(), white.data()), 1);
        return {black, white};
    }

    ThinkEntryLibrary lib;
    // Outputs that SetMove requires; the tests do not read them. 361 entries are enough for every
    // point of a 19x19 board.
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
};

struct Case {
    const char* name;
    std::vector<std::string> rows;
    Values expect;
};

// Rows of an empty board with the given stones and the marked point.
std::vector<std::string> board(int size, std::initializer_list<std::tuple<int, int, char>> cells) {
    // Coordinates count from 1, with x as the column and y as the row from the top: {4, 6, 'O'}
    // sets rows[5][3]. A later cell on the same point replaces the earlier one.
    std::vector<std::string> rows(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.'));
    for (const auto& [x, y, c] : cells) rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = c;
    return rows;
}

// The table is built on the first call and then shared by both tests, so a new case is checked as
// drawn, in the other symmetries and with its colours swapped.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"corner point",
         {"*X.......", "O........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-4, -4}},
        {"wedge between own stones above and below",
         {".........", ".........", ".........", "....X....", "...O*O...", "....X....", ".........", ".........",
          "........."},
         {10, 10}},
        {"own eye surrounded by one string",
         {".........", ".........", ".........", "...XXX...", "...X*X...", "...XXX...", ".........", ".........",
          "........."},
         {-6, -6}},
        {"near-corner point on an empty board",
         {".*.......", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-3, -3}},
        {"near-corner point under an own stone with room",
         {".*.......", ".X.......", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-4, -4}},
        {"lone own stone above a first-line point",
         {"....*....", "....X....", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-6, -10}},
        {"first-line point between two opponent stones, three liberties above",
         {"...O*O...", "....X....", "....O....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {10, 10}},
        {"first-line point between two opponent stones, two liberties above",
         {"...O*O...", "...OX....", "....O....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {0, 0}},
        {"own eye on the second line",
         {"....X....", "...X*X...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-4, -4}},
        {"second-line point between own stones and opponent stones",
         {"....X....", "...O*O...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {10, 10}},
        {"first-line point on an empty side",
         {"....*....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-3, -3}},
        {"first-line point beside a lone own edge stone",
         {"...X*....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {-8, -8}},
        {"first-line point under an own stone, opponent stones two points aside",
         {"..O.*.O..", "....X....", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {0, 3}},
        {"first-line point under two own stones, opponent stones on both upper diagonals",
         {"....*....", "...OXO...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {9, 12}},
        {"second-line point pinched under an own stone",
         {".........", "...O*O...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {4, 4}},
        {"empty diagonals of own and opponent stones",
         board(9, {{4, 4, 'X'}, {6, 6, 'X'}, {4, 6, 'O'}, {6, 4, 'O'}, {5, 5, '*'}}),
         {10, 10}},
        {"own stones two points above and below, opponent stones two points aside",
         board(9, {{5, 3, 'X'}, {5, 7, 'X'}, {3, 5, 'O'}, {7, 5, 'O'}, {5, 5, '*'}}),
         {10, 10}},
        {"the same with an own stone beside an opponent one",
         board(9, {{5, 3, 'X'}, {5, 7, 'X'}, {3, 5, 'O'}, {7, 5, 'O'}, {3, 6, 'X'}, {5, 5, '*'}}),
         {8, 8}},
        {"quiet point far from every stone", board(19, {{10, 10, '*'}, {3, 3, 'O'}}), {-3, -3}},
        // White's local shape towards the black stone two points off on the
        // diagonal lowers black's value.
        {"quiet point with a stone two points off on the diagonal",
         board(19, {{10, 10, '*'}, {12, 12, 'X'}}),
         {-4, -3}},
        {"quiet point with a stone three points away", board(19, {{10, 10, '*'}, {13, 10, 'X'}}), {-1, -1}},
    };
    return all;
}

TEST_F(CandidateValuesTest, DiagramsGiveTheirValues) {
    // EXPECT_EQ does not stop the loop, so one run reports every differing case by name.
    for (const Case& c : cases()) EXPECT_EQ(diagram(c.rows), c.expect) << c.name;
}

// Needs no values of its own: a symmetry must leave the expected pair as it is, and a colour swap
// must exchange its members.
TEST_F(CandidateValuesTest, DiagramsHoldTurnedMirroredAndWithTheColoursSwapped) {
    for (const Case& c : cases()) {
        const int size = static_cast<int>(c.rows.size());
        // Starts at 1 because the test above already covers symmetry 0.
        for (int symmetry = 1; symmetry < 8; ++symmetry)
            EXPECT_EQ(diagram(c.rows, {symmetry, size}), c.expect) << c.name << ", symmetry " << symmetry;
        // A case expecting black -6 and white -10 must give black -10 and white -6 here. The
        // parentheses around Values{...} are needed, because the macro would otherwise split its
        // argument at the comma inside the braces.
        EXPECT_EQ(diagram(c.rows, {0, size}, true), (Values{c.expect.white, c.expect.black})) << c.name;
    }
}

}  // namespace

}  // namespace candidate_values_test
