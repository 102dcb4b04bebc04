// Faults a client meets through the exports: each estimate judges its own
// position, an estimate or a suggestion leaves the move record alone, the
// rules board always takes a stone, and a long sequence of moves grows the
// move list geometrically.

#include "NuvradLibrary.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine_faults_test {

using enginetest::NuvradLibrary;
using enginetest::xy;

namespace {

class EngineFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lib.loaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
    }
    std::int32_t play(int x, int y, int colour) { return lib.SetMove(xy(x, y), colour, &count, points.data()); }
    std::vector<std::int32_t> estimate(int size) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(size * size), -1);
        EXPECT_EQ(lib.CalcTerritory(values.data()), 1);
        return values;
    }
    static std::int32_t at(const std::vector<std::int32_t>& v, int size, int x, int y) {
        return v[static_cast<std::size_t>((y - 1) * size + (x - 1))];
    }

    NuvradLibrary lib;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> points{};
};

TEST_F(EngineFaultsTest, EachEstimateStartsFromItsOwnPosition) {
    // A white stone in the corner that black takes on the edge: judged dead.
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(1, 1, 2), 1);
    ASSERT_EQ(play(2, 1, 1), 1);
    ASSERT_EQ(play(2, 2, 1), 1);
    const std::vector<std::int32_t> first = estimate(9);
    EXPECT_EQ(at(first, 9, 1, 1), 1) << "the dead white stone counts for black";

    // A new empty board owns nothing, whatever the last estimate found.
    ASSERT_EQ(lib.NewEvent(9), 1);
    for (std::int32_t v : estimate(9)) EXPECT_EQ(v, 0);

    // Lone stones with room (they take the shared lone-stone ids): the 3-3
    // stones hold their corners, the centre stone is never counted for white.
    ASSERT_EQ(play(3, 3, 2), 1);
    ASSERT_EQ(play(5, 5, 1), 1);
    ASSERT_EQ(play(7, 7, 2), 1);
    const std::vector<std::int32_t> lone = estimate(9);
    EXPECT_EQ(at(lone, 9, 3, 3), 2);
    EXPECT_EQ(at(lone, 9, 1, 1), 2);
    EXPECT_TRUE(at(lone, 9, 5, 5) == 1 || at(lone, 9, 5, 5) == 3) << at(lone, 9, 5, 5);
    EXPECT_EQ(at(lone, 9, 7, 7), 2);
    EXPECT_EQ(at(lone, 9, 9, 9), 2);

    // Taking the stones back leaves an estimate of the empty board.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    for (std::int32_t v : estimate(9)) EXPECT_EQ(v, 0);
}

TEST_F(EngineFaultsTest, TheRulesBoardTakesEveryStoneWhenTheCoreRunsOutOfChainIds) {
    // Sixty white two-stone chains: more chains of one colour than the core has ids.
    ASSERT_EQ(lib.NewEvent(19), 1);
    std::vector<std::pair<int, int>> stones;
    for (int x = 1; x <= 19; x += 2)
        for (int y = 1; y <= 16; y += 3) {
            stones.emplace_back(x, y);
            stones.emplace_back(x, y + 1);
        }
    ASSERT_EQ(stones.size(), 120u);
    for (const auto& [x, y] : stones) {
        ASSERT_EQ(play(x, y, 2), 1) << x << "," << y;
        EXPECT_EQ(count, 0);
    }
    for (const auto& [x, y] : stones) EXPECT_EQ(lib.CanGo(xy(x, y), 1), 0) << "occupied: " << x << "," << y;

    // No white stone is reported dead or missing, before or after a take-back.
    for (int round = 0; round < 2; ++round) {
        const std::vector<std::int32_t> values = estimate(19);
        for (const auto& [x, y] : stones) EXPECT_EQ(at(values, 19, x, y), 2) << x << "," << y << " round " << round;
        ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
        stones.pop_back();
    }

    // Every stone comes off again; the board is then empty.
    for (std::size_t i = 0; i < stones.size(); ++i) ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    EXPECT_EQ(lib.UnMove(&count, points.data()), 0);
    for (std::int32_t v : estimate(19)) EXPECT_EQ(v, 0);
    ASSERT_EQ(play(10, 10, 1), 1);
    EXPECT_EQ(at(estimate(19), 19, 10, 10), 1);
}

TEST_F(EngineFaultsTest, TheEstimateAtLevelThreeJudgesStonesNearTheEdgeAsTheOtherLevels) {
    // Stones near the right edge: the kill trial at this level used to rate
    // the border cells as empty points and read past the board.
    auto judgeAt = [&](std::uint32_t level) {
        EXPECT_EQ(lib.SetLevel(level), 1);
        EXPECT_EQ(lib.NewEvent(19), 1);
        EXPECT_EQ(play(18, 7, 1), 1);
        EXPECT_EQ(play(18, 5, 2), 1);
        EXPECT_EQ(play(17, 4, 1), 1);
        return estimate(19);
    };
    const std::vector<std::int32_t> values = judgeAt(3);
    EXPECT_EQ(at(values, 19, 17, 4), 1);
    EXPECT_EQ(at(values, 19, 18, 5), 3) << "the white stone between black ones is unsettled";
    EXPECT_EQ(values, judgeAt(4));
    EXPECT_EQ(values, judgeAt(0));
}

// What a take-back relies on: the core's move record and move count, the
// stone colours of the core and of the rules board.
std::string recordAndBoards(const nuvrad::NuvradEngine& engine) {
    const nuvrad::CorePosition& pos = engine.think().core().position();
    const int size = engine.board().size();
    const int shift = (19 - size) / 2;
    std::ostringstream out;
    out << "moves " << pos.MoveCount << ", record";
    for (int w = 0; w < pos.MoveRecordLength / 2; ++w)
        out << ' ' << std::hex << pos.MoveRecord[static_cast<std::size_t>(w)] << std::dec;
    out << "\ncore / rules:\n";
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const int cell = pos.CoreBoard[static_cast<std::size_t>((y + shift - 1) * nuvrad::GridWidth + x + shift)];
            out << (cell == 0 ? 0 : 3 - nuvrad::chainColour(cell));
        }
        out << " / ";
        for (int x = 1; x <= size; ++x) out << engine.board().cell(static_cast<nuvrad::XY>(xy(x, y)));
        out << '\n';
    }
    return out.str();
}

TEST(EngineRecordTest, EstimatesBetweenMovesAndTakeBacksLeaveTheRecordAndBothBoards) {
    struct Call {
        int x, y, colour;  // colour 0: take back
        int estimates;     // estimates after the call on the judged engine
    };
    // A lone black stone in the corner next to a white one; estimates after
    // every call, three in a row before the first take-back.
    const std::vector<Call> calls{{7, 2, 1, 1},  {6, 3, 1, 1}, {10, 4, 1, 1}, {11, 3, 2, 1}, {12, 1, 2, 1},
                                  {13, 1, 1, 3}, {0, 0, 0, 1}, {0, 0, 0, 2},  {13, 2, 2, 1}, {13, 1, 1, 2},
                                  {0, 0, 0, 1},  {0, 0, 0, 1}, {0, 0, 0, 1},  {0, 0, 0, 0}};
    // Level -1: the loaded default.
    for (int level = -1; level <= 4; ++level) {
        nuvrad::NuvradEngine judged;
        nuvrad::NuvradEngine plain;
        for (nuvrad::NuvradEngine* engine : {&judged, &plain}) {
            ASSERT_EQ(engine->FirstInitial(), 1);
            if (level >= 0) {
                ASSERT_EQ(engine->SetLevel(static_cast<std::uint32_t>(level)), 1);
            }
            ASSERT_EQ(engine->NewEvent(13), 1);
        }
        std::int32_t count = 0;
        std::array<std::int16_t, 361> points{};
        std::vector<std::int32_t> values(13 * 13);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const Call& c = calls[i];
            for (nuvrad::NuvradEngine* engine : {&judged, &plain}) {
                if (c.colour == 0)
                    ASSERT_EQ(engine->UnMove(&count, points.data()), 1);
                else
                    ASSERT_EQ(engine->SetMove(xy(c.x, c.y), c.colour, &count, points.data()), 1);
            }
            for (int e = 0; e < c.estimates; ++e) ASSERT_EQ(judged.CalcTerritory(values.data()), 1);
            ASSERT_EQ(recordAndBoards(judged), recordAndBoards(plain)) << "level " << level << ", call " << i;
        }
    }
}

// The same for the move choice: a suggestion judges the position as an
// estimate does and plays nothing.
TEST(EngineRecordTest, SuggestionsBetweenMovesAndTakeBacksLeaveTheRecordAndBothBoards) {
    const std::vector<std::array<int, 3>> moves{{7, 2, 1}, {6, 3, 1}, {10, 4, 1}, {11, 3, 2}, {12, 1, 2}, {13, 1, 1}};
    for (int level = -1; level <= 4; ++level) {
        nuvrad::NuvradEngine suggested;
        nuvrad::NuvradEngine plain;
        std::int32_t count = 0;
        std::array<std::int16_t, 361> points{};
        for (nuvrad::NuvradEngine* engine : {&suggested, &plain}) {
            ASSERT_EQ(engine->FirstInitial(), 1);
            if (level >= 0) {
                ASSERT_EQ(engine->SetLevel(static_cast<std::uint32_t>(level)), 1);
            }
            ASSERT_EQ(engine->NewEvent(13), 1);
            for (const auto& [x, y, colour] : moves)
                ASSERT_EQ(engine->SetMove(xy(x, y), colour, &count, points.data()), 1);
        }
        for (int round = 0; round < 2; ++round) {
            suggested.think().Suggest(2 - round);
            ASSERT_EQ(recordAndBoards(suggested), recordAndBoards(plain)) << "level " << level << ", round " << round;
            for (nuvrad::NuvradEngine* engine : {&suggested, &plain})
                ASSERT_EQ(engine->UnMove(&count, points.data()), 1);
            ASSERT_EQ(recordAndBoards(suggested), recordAndBoards(plain)) << "level " << level << ", round " << round;
        }
    }
}

TEST(EngineMoveListTest, ALongSequenceGrowsTheMoveListGeometrically) {
    nuvrad::NuvradEngine engine;
    ASSERT_EQ(engine.FirstInitial(), 1);
    ASSERT_EQ(engine.NewEvent(19), 1);
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    std::set<std::size_t> capacities;
    constexpr int Moves = 3000;
    for (int i = 0; i < Moves; ++i) {
        ASSERT_EQ(engine.SetMove(0, 1 + i % 2, &count, captured.data()), 1);
        capacities.insert(engine.moves().capacity());
    }
    EXPECT_EQ(engine.moves().size(), static_cast<std::size_t>(Moves));
    EXPECT_LE(capacities.size(), 8u) << "reallocated on " << capacities.size() << " moves";
    for (int i = 0; i < Moves; ++i) ASSERT_EQ(engine.UnMove(&count, captured.data()), 1);
}

}  // namespace

}  // namespace engine_faults_test
