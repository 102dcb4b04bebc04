// Life and death through the exports, as the client asks for an estimate:
// small diagrams whose judgment a Go player agrees on, each in its eight
// symmetries and with the colours exchanged.
//
// Diagram letters: X black stone, O white stone, . empty. Expected letters:
// b / w a point (or a dead stone) counted for black / white, B / W a live
// stone of that colour, u an unsettled stone, s a stone in seki (its own
// colour or unsettled, never dead), ? anything, - neutral.

#include "NuvradLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace life_and_death_test {

using enginetest::NuvradLibrary;
using enginetest::xy;

namespace {

// Plays small Go diagrams into the loaded library and compares its territory estimate, point by
// point, with a drawn expectation. A diagram is one test parameter, and its test runs through
// sixteen variants: eight symmetries, each with the colours as drawn and exchanged. The same
// transform places the stones and finds the values to read back, so the expected rows are written
// once, in the drawn orientation. The variants share one library object, and a new 9-line game
// clears the board before each of them.
struct Diagram {
    const char* name;
    // Rows left out at the bottom stay empty on the board.
    std::vector<std::string> stones;    // the top rows of a 9 x 9 board
    // Must not have more rows or longer rows than the stones, because the comparison reads the
    // stone at the same row and column for every expected letter.
    std::vector<std::string> expected;  // the same rows
};

const std::vector<Diagram>& diagrams() {
    // Built on the first call, so the test registration can ask for the size whatever the order of
    // static initialisation. The position in this list is the test's parameter, so inserting a
    // diagram in the middle renumbers the later tests.
    static const std::vector<Diagram> all{
        {"two eyes of two points", {"..O..OX..", "OOOOOOX..", "XXXXXXX.."}, {"wwWwwWB??", "WWWWWWB??", "BBBBBBB??"}},
        {"two single eyes", {".O.O.X...", "OOOOOX...", "XXXXXX..."}, {"w?w?-B???", "?????B???", "BBBBBB???"}},
        {"a dead group inside territory",
         {".........", ".XXXXXX..", ".X....X..", ".X.OO.X..", ".X....X..", ".XXXXXX.."},
         {"?????????", "?BBBBBB??", "?BbbbbB??", "?BbbbbB??", "?BbbbbB??", "?BBBBBB??"}},
        {"one eye in the corner", {".XO.OX...", "XXO.OX...", "OOOOOX..."}, {"wwW?W????", "wwW?W????", "WWWWW????"}},
        {"a straight three that either side settles",
         {"...OX....", "OOOOX....", "XXXXX...."},
         {"wwwuB????", "uuuuB????", "BBBBB????"}},
        {"a bent three in the corner",
         {"..OX.....", ".OOX.....", "OOXX.....", "XXX......"},
         {"wwuB?????", "wuuB?????", "uuBB?????", "BBB??????"}},
        {"three stones around a one-point corner eye are dead",
         {".XO......", "XXO......", "OOO......"},
         {"wwW??????", "wwW??????", "WWW??????"}},
        {"a one-point eye on the edge is dead",
         {"X.XO.....", "XXXO.....", "OOOO....."},
         {"wwwW?????", "wwwW?????", "WWWW?????"}},
        {"a two-point eye in the corner is dead",
         {"..X.O....", "XXX.O....", "OOOOO...."},
         {"wwwwW????", "wwwwW????", "WWWWW????"}},
        {"stones inside a three-point edge eye are dead",
         {"XO.OX....", "XOOOX....", "XXXXX...."},
         {"BbbbB????", "BbbbB????", "BBBBB????"}},
        {"bent four in the corner is dead",
         {"X.OX.....", "XOOX.....", "XOXX.....", ".OX......", "OOX......", "XXX......"},
         {"BbbB?????", "BbbB?????", "BbBB?????", "bbB??????", "bbB??????", "BBB??????"}},
        {"seki in the corner",
         {"X.OX.....", "X.OX.....", "XXOX.....", "OOXXXXXXX", ".OOOOOOOO"},
         {"s-sB?????", "s-sB?????", "sssB?????", "WWBBBBBBB", "?WWWWWWWW"}},
        {"seki: two eyeless strings share two liberties near the corner",
         {".OX.OX...", ".OX.OX...", ".OXXOX...", ".OOOXX..."},
         {"?Ws-sB???", "?Ws-sB???", "?WsssB???", "?WWWBB???"}},
        {"seki on the side",
         {"...OX.OX.", "...OX.OX.", "...OXXOX.", "...OOOXX."},
         {"???Ws-sB?", "???Ws-sB?", "???WsssB?", "???WWWBB?"}},
        {"a capturing race won by the string with more liberties",
         {".O.XO.X..", ".O.XO.X..", ".O.XOXX..", ".OOOXX..."},
         {"?W?BbbB??", "?W?BbbB??", "?W?BbBB??", "?WWWBB???"}},
        {"the same race with the liberties turned",
         {".OOXO.X..", ".O.XO.X..", ".O.XO.X..", ".OOOXXX.."},
         {"?WWwW?B??", "?W?wW?B??", "?W?wW?B??", "?WWWBBB??"}},
    };
    return all;
}

class LifeAndDeathTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Comes before any export is called; a fatal failure here also keeps the test body from
        // running.
        ASSERT_TRUE(lib.loaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
    }
    NuvradLibrary lib;
};

// The point a symmetry takes (x, y) to, on 9 lines.
std::pair<int, int> transform(int s, int x, int y) {
    // The three bits give the eight symmetries: an optional exchange of the axes, then a mirror
    // for each axis. The exchange comes first, so with s = 5 the point (2, 1) becomes (1, 2) and
    // then (9, 2). The mirrors use 10 - x, which fits 9 lines only.
    if (s & 4) std::swap(x, y);
    if (s & 1) x = 10 - x;
    if (s & 2) y = 10 - y;
    return {x, y};
}

bool matches(char want, char stone, std::int32_t value, bool swapped) {
    // Expected letters speak of the colours as drawn; with the colours exchanged, what was drawn
    // black is looked for as 2.
    const int black = swapped ? 2 : 1;
    const int white = 3 - black;
    switch (want) {
    // The only case that needs the stone: 3 or the stone's own colour passes, the opponent's
    // colour and 0 fail.
    case 's': return value == 3 || value == ((stone == 'X') ? black : white);
    // Capital and small letters are checked alike. The difference is for the reader, so a dead O
    // inside black's area is written b and must be reported as black.
    case 'b':
    case 'B': return value == black;
    case 'w':
    case 'W': return value == white;
    case 'u': return value == 3;
    case '-': return value == 0;
    // Any other letter passes like the question mark, so a new letter has no effect until it gets
    // a case of its own.
    default: return true;
    }
}

TEST_P(LifeAndDeathTest, JudgedAsAGoPlayerWould) {
    const Diagram& d = diagrams()[static_cast<std::size_t>(GetParam())];
    for (int s = 0; s < 8; ++s) {
        for (bool swapped : {false, true}) {
            // Starts from an empty board, as stones of the previous variant would otherwise
            // remain.
            ASSERT_EQ(lib.NewEvent(9), 1);
            std::int32_t count = 0;
            std::array<std::int16_t, 361> captured{};
            for (std::size_t row = 0; row < d.stones.size(); ++row) {
                for (std::size_t col = 0; col < d.stones[row].size(); ++col) {
                    const char c = d.stones[row][col];
                    if (c == '.') continue;
                    // X is black unless the colours are exchanged, and O is the reverse: an O in
                    // an exchanged diagram gives false != true, hence 1.
                    const int colour = (c == 'X') != swapped ? 1 : 2;
                    const auto [x, y] = transform(s, static_cast<int>(col) + 1, static_cast<int>(row) + 1);
                    // Stones go down in reading order, not in alternating turns. Nothing is
                    // captured on the way as long as every string in the finished diagram has a
                    // liberty, since points not yet filled only add liberties.
                    ASSERT_EQ(lib.SetMove(xy(x, y), colour, &count, captured.data()), 1);
                }
            }
            std::array<std::int32_t, 81> values{};
            ASSERT_EQ(lib.CalcTerritory(values.data()), 1);
            for (std::size_t row = 0; row < d.expected.size(); ++row) {
                for (std::size_t col = 0; col < d.expected[row].size(); ++col) {
                    const auto [x, y] = transform(s, static_cast<int>(col) + 1, static_cast<int>(row) + 1);
                    // Values are stored row by row from (1, 1), so the transformed point (9, 2) is
                    // read at index 17.
                    const std::int32_t v = values[static_cast<std::size_t>((y - 1) * 9 + (x - 1))];
                    // A mismatch does not stop the loop, so one run reports every wrong point; the
                    // message gives the point as drawn, before the symmetry.
                    EXPECT_TRUE(matches(d.expected[row][col], d.stones[row][col], v, swapped))
                        << d.name << ": symmetry " << s << (swapped ? ", colours exchanged" : "") << ", point ("
                        << col + 1 << ", " << row + 1 << ") is " << v << ", wanted " << d.expected[row][col];
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Diagrams, LifeAndDeathTest, ::testing::Range(0, static_cast<int>(diagrams().size())));

}  // namespace

}  // namespace life_and_death_test
