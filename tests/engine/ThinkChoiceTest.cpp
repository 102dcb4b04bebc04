// The move the think chooses, its value and the value maps behind it on
// positions of GNU Go self-play games on each size, as the engine chose them
// before its evaluation was made faster: a faster evaluation changes none.

#include "AccuracyMeasure.h"
#include "ThinkRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace think_choice_test {

namespace {

struct Case {
    int size;
    int game;  // 0-based among the fixture's games of that size
    std::size_t cut;
    std::int32_t move;
    int value;
    std::uint64_t maps;
};

TEST(ThinkChoiceTest, TheChosenMovesAndValuesStayAsTheyWere) {
    std::ifstream in(ENGINE_FIXTURE_DIR "/gnugo_games.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<enginetest::FinishedGame> games = enginetest::readGames(text.str());
    auto gameOf = [&](int size, int index) -> const enginetest::FinishedGame* {
        for (const enginetest::FinishedGame& g : games)
            if (g.size == size && index-- == 0) return &g;
        return nullptr;
    };
    const Case cases[] = {
        {9, 0, 20, 263, 111, 0xf274c17bb495dbe3ull},   {9, 1, 31, 773, 196, 0x0734a4104fc141cdull},
        {9, 3, 40, 2309, 20, 0xe5e2214604be1d6eull},   {13, 0, 50, 1543, 160, 0xa22bbc3b6615f923ull},
        {13, 1, 81, 518, 27, 0xb84b90679f427d6eull},   {19, 4, 200, 1798, 61, 0x3985ff903a593ce4ull},
        {19, 9, 150, 3330, 99, 0x54b874d3cb2c802aull},
    };
    for (const Case& c : cases) {
        const enginetest::FinishedGame* g = gameOf(c.size, c.game);
        ASSERT_NE(g, nullptr) << c.size << " lines, game " << c.game;
        ASSERT_GT(g->moves.size(), c.cut);
        const std::vector<std::int32_t> moves(g->moves.begin(), g->moves.begin() + static_cast<long>(c.cut));
        const enginetest::ThinkOutcome o = enginetest::thinkAfter(c.size, moves);
        EXPECT_EQ(o.move, c.move) << c.size << " lines, game " << c.game << " at " << c.cut;
        EXPECT_EQ(o.value, c.value) << c.size << " lines, game " << c.game << " at " << c.cut;
        EXPECT_EQ(o.maps, c.maps) << std::hex << o.maps << std::dec << ": " << c.size << " lines, game " << c.game
                                  << " at " << c.cut;
    }
}

// Seeded random 9-line positions whose choice meets a candidate, or a
// follow-up point of the slow re-check, that can just equal the best: it
// must be valued in full for the tie rule.
TEST(ThinkChoiceTest, ACandidateThatCanEqualTheBestIsValuedInFull) {
    struct Literal {
        std::vector<std::int32_t> moves;
        std::int32_t move;
        int value;
        std::uint64_t maps;
    };
    const Literal cases[] = {
        {{517, 263, 264, 1285, 2310, 521, 2308, 1542, 1543, 2051, 1032}, 520, 322, 0xc0a73b05f7a7e8f3ull},
        {{1801, 774, 258, 1285, 1543, 1033, 1800, 2054, 1284, 1538, 520, 259, 519, 1797, 2049, 772, 516, 773},
         1796,
         240,
         0x50de760c284bfc08ull},
    };
    for (const Literal& c : cases) {
        const enginetest::ThinkOutcome o = enginetest::thinkAfter(9, c.moves);
        EXPECT_EQ(o.move, c.move) << c.moves.size() << " moves";
        EXPECT_EQ(o.value, c.value) << c.moves.size() << " moves";
        EXPECT_EQ(o.maps, c.maps) << std::hex << o.maps << std::dec << ": " << c.moves.size() << " moves";
    }
}

}  // namespace

}  // namespace think_choice_test
