// Faults a client meets through the exports: each estimate judges its own
// position, the rules board always takes a stone, and a long sequence of
// moves grows the move list geometrically.

#include "NuvradLibrary.h"

#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using enginetest::NuvradLibrary;
using enginetest::xy;

namespace {

class EngineFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lib.loaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
    }
    std::int32_t play(int x, int y, int colour) { return lib.SetMove(xy(x, y), colour, &count, points.data()); }
    std::vector<std::int32_t> estimate(int size)
    {
        std::vector<std::int32_t> values(static_cast<std::size_t>(size * size), -1);
        EXPECT_EQ(lib.CalcTerritory(values.data()), 1);
        return values;
    }
    static std::int32_t at(const std::vector<std::int32_t>& v, int size, int x, int y)
    {
        return v[static_cast<std::size_t>((y - 1) * size + (x - 1))];
    }

    NuvradLibrary lib;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> points{};
};

TEST_F(EngineFaultsTest, EachEstimateStartsFromItsOwnPosition)
{
    // A white stone in the corner that black takes on the edge: judged dead.
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(1, 1, 2), 1);
    ASSERT_EQ(play(2, 1, 1), 1);
    ASSERT_EQ(play(2, 2, 1), 1);
    const std::vector<std::int32_t> first = estimate(9);
    EXPECT_EQ(at(first, 9, 1, 1), 1) << "the dead white stone counts for black";

    // A new empty board owns nothing, whatever the last estimate found.
    ASSERT_EQ(lib.NewEvent(9), 1);
    for (std::int32_t v : estimate(9))
        EXPECT_EQ(v, 0);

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
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    for (std::int32_t v : estimate(9))
        EXPECT_EQ(v, 0);
}

TEST_F(EngineFaultsTest, TheRulesBoardTakesEveryStoneWhenTheCoreRunsOutOfChainIds)
{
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
    for (const auto& [x, y] : stones)
        EXPECT_EQ(lib.CanGo(xy(x, y), 1), 0) << "occupied: " << x << "," << y;

    // No white stone is reported dead or missing, before or after a take-back.
    for (int round = 0; round < 2; ++round) {
        const std::vector<std::int32_t> values = estimate(19);
        for (const auto& [x, y] : stones)
            EXPECT_EQ(at(values, 19, x, y), 2) << x << "," << y << " round " << round;
        ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
        stones.pop_back();
    }

    // Every stone comes off again; the board is then empty.
    for (std::size_t i = 0; i < stones.size(); ++i)
        ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    EXPECT_EQ(lib.UnMove(&count, points.data()), 0);
    for (std::int32_t v : estimate(19))
        EXPECT_EQ(v, 0);
    ASSERT_EQ(play(10, 10, 1), 1);
    EXPECT_EQ(at(estimate(19), 19, 10, 10), 1);
}

TEST_F(EngineFaultsTest, TheEstimateAtLevelThreeJudgesStonesNearTheEdgeAsTheOtherLevels)
{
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

TEST(EngineMoveListTest, ALongSequenceGrowsTheMoveListGeometrically)
{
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
    for (int i = 0; i < Moves; ++i)
        ASSERT_EQ(engine.UnMove(&count, captured.data()), 1);
}

}  // namespace
