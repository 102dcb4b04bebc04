// Invariants of the full judgment over seeded random positions and GNU Go
// self-play positions on 9, 13 and 19 lines (some 2,600 unit evaluations, one in ten to sixty with its chain
// judgment), read through the estimate as the client reads it and from the
// core behind it: every point is counted once, a dead stone counts for the
// other colour and its whole string with it, killed units' stones are all
// dead, and the evaluation leaves its unit map and tables in range; the
// same over random call sequences at every core level.

#include "AccuracyMeasure.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace judgment_invariants_test {

using namespace nuvrad;

namespace {

int shiftOf(int size) { return size == 19 ? 0 : size == 13 ? 3 : 5; }
int indexOf(int size, int x, int y) { return (y + shiftOf(size) - 1) * GridWidth + x + shiftOf(size); }

std::string checkJudgment(const NuvradEngine& engine, const std::vector<std::int32_t>& values) {
    const int size = engine.board().size();
    const Core& core = engine.think().core();
    const CorePosition& pos = core.position();
    const EvaluationTables& ev = core.evaluation();
    std::ostringstream out;
    std::map<int, std::int32_t> verdictOfChain;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const int stone = engine.board().cell(static_cast<XY>(enginetest::xyOf(x, y)));
            const std::int32_t v = values[static_cast<std::size_t>((y - 1) * size + x - 1)];
            const bool ok = stone == 0 ? (v >= 0 && v <= 2) : (v == 1 || v == 2 || v == 3);
            if (!ok) out << "(" << x << "," << y << ") stone " << stone << " value " << v << "; ";
            const int p = indexOf(size, x, y);
            const int unit = pos.PointGroup[p];
            if (unit >= UnitCount && unit != OffBoard)
                out << "(" << x << "," << y << ") keeps a marked unit " << unit << "; ";
            // The chain and unit checks read the core's stone: after a move
            // onto a stone the rules board holds the new colour, the core the old.
            const int chain = pos.CoreBoard[p];
            if (chain == 0 || chain == OffBoard) continue;
            const int coreStone = 3 - chainColour(chain);
            if (chain < 0x7A && stone == coreStone) {
                const auto [at, fresh] = verdictOfChain.emplace(chain, v);
                if (!fresh && at->second != v)
                    out << "string " << chain << " judged both " << at->second << " and " << v << "; ";
            }
            if (unit >= 1 && unit < UnitCount && pos.GroupState[unit] == 0xFF &&
                chainColour(chain) == ((unit & 1) ? 1 : 2) && v != 3 - coreStone)
                out << "(" << x << "," << y << ") in killed unit " << unit << " reported " << v << "; ";
        }
    }
    for (int u = 1; u <= std::min<int>(ev.UnitStones[0], UnitHighest); ++u) {
        if (ev.UnitLoss[u] > ev.UnitStones[u] || pos.GroupValueA[u] > ev.UnitStones[u])
            out << "unit " << u << " loses " << int(ev.UnitLoss[u]) << " / credits " << int(pos.GroupValueA[u])
                << " of " << int(ev.UnitStones[u]) << "; ";
    }
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const int t = pos.JudgedTerritoryValue[p];
        if (pos.CoreBoard[p] == 0 && t != 0 && t != 6 && t != -6)
            out << "empty point " << p << " keeps ownership " << t << "; ";
        // A pass rates every unrated index as an empty point.
        if (pos.CoreBoard[p] == OffBoard && ev.PointState[p] == StateUnrated)
            out << "index " << p << " off the board is unrated; ";
    }
    return out.str();
}

// After a unit evaluation: the kept statuses mark every stone of a killed
// unit dead, and the unit map holds no scan marks.
std::string checkEvaluation(const Core& core) {
    const CorePosition& pos = core.position();
    std::ostringstream out;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const int unit = pos.PointGroup[p];
        const int chain = pos.CoreBoard[p];
        if (unit >= UnitCount && unit != OffBoard) out << "point " << p << " keeps a marked unit " << unit << "; ";
        if (unit < 1 || unit >= UnitCount || chain == 0 || chain >= 0x7A) continue;
        const bool own = ((chain ^ unit) & 1) == 0;
        if (own && pos.GroupState[unit] == 0xFF && !(pos.JudgedChainFlags[chain] & StatusKilled))
            out << "string " << chain << " of killed unit " << unit << " kept alive; ";
    }
    return out.str();
}

void judgeGames(int size, int games, int moves, int judgeEvery, unsigned seed) {
    std::mt19937 rng(seed);
    const int cells = size * size;
    for (int g = 0; g < games; ++g) {
        NuvradEngine engine;
        ASSERT_EQ(engine.FirstInitial(), 1);
        ASSERT_EQ(engine.NewEvent(size), 1);
        Core& core = const_cast<Core&>(engine.think().core());
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        std::vector<std::int32_t> values(static_cast<std::size_t>(cells));
        for (int m = 0; m < moves; ++m) {
            const int colour = 1 + m % 2;
            const std::int32_t p = enginetest::randomLegalPoint(engine, size, colour, rng);
            if (p == 0) break;
            engine.SetMove(p, colour, &count, captured.data());
            if (m % judgeEvery != judgeEvery - 1) {
                // The evaluation alone, on the chain verdicts of an earlier estimate.
                core.EvaluatePosition();
                ASSERT_EQ(checkEvaluation(core), "") << size << " lines, game " << g << ", move " << m;
                continue;
            }
            ASSERT_EQ(engine.CalcTerritory(values.data()), 1);
            ASSERT_EQ(checkJudgment(engine, values), "") << size << " lines, game " << g << ", move " << m;
        }
    }
}

TEST(JudgmentInvariantsTest, RandomGamesOnNineLines) { judgeGames(9, 24, 60, 10, 21); }

TEST(JudgmentInvariantsTest, RandomGamesOnThirteenLines) { judgeGames(13, 6, 120, 24, 22); }

TEST(JudgmentInvariantsTest, RandomGamesOnNineteenLines) { judgeGames(19, 2, 220, 55, 23); }

// Seeded random call sequences at one core level: moves (onto stones too),
// take-backs, deletions, legality questions and estimates in any order, on boards of
// each size. Levels 1..5 are the exported ones, 7 the loaded one; the
// others are set on the core as the test entry sets them.
class RandomCallsTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomCallsTest, EveryEstimateKeepsItsInvariants) {
    const int level = GetParam();
    std::mt19937 rng(static_cast<unsigned>(100 + level));
    constexpr int Rounds = 12;
    constexpr int Calls = 90;
    constexpr std::array<int, 3> Sizes{9, 13, 19};
    int replacements = 0;
    for (int round = 0; round < Rounds; ++round) {
        NuvradEngine engine;
        ASSERT_EQ(engine.FirstInitial(), 1);
        if (level <= 5)
            ASSERT_EQ(engine.SetLevel(static_cast<std::uint32_t>(level - 1)), 1);
        else
            const_cast<Core&>(engine.think().core()).position().header.Level = static_cast<std::uint8_t>(level);
        const int size = Sizes[static_cast<std::size_t>(round) % Sizes.size()];
        ASSERT_EQ(engine.NewEvent(size), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> points{};
        std::vector<std::int32_t> values(static_cast<std::size_t>(size * size));
        auto anyPoint = [&] {
            std::uniform_int_distribution<int> coordinate(1, size);
            return enginetest::xyOf(coordinate(rng), coordinate(rng));
        };
        for (int call = 0; call < Calls; ++call) {
            const int colour = 1 + call % 2;
            const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
            std::int32_t result = 1;
            if (kind < 59) {
                result = engine.SetMove(enginetest::randomLegalPoint(engine, size, colour, rng), colour, &count,
                                        points.data());
            } else if (kind < 67) {
                // Any point, or half the time a stone: the rules board takes the
                // move even where the core refuses it, a stone the new colour.
                std::int32_t p = anyPoint();
                if (kind < 63) {
                    for (int tries = 0; tries < 40 && engine.board().cell(static_cast<XY>(p)) == 0; ++tries)
                        p = anyPoint();
                }
                if (engine.board().cell(static_cast<XY>(p)) != 0) ++replacements;
                result = engine.SetMove(p, colour, &count, points.data());
            } else if (kind < 75) {
                result = engine.UnMove(&count, points.data());
            } else if (kind < 80) {
                result = engine.DeleteStone(anyPoint());
            } else if (kind < 85) {
                result = engine.CanGo(anyPoint(), colour);
            } else {
                ASSERT_EQ(engine.CalcTerritory(values.data()), 1);
                ASSERT_EQ(checkJudgment(engine, values), "")
                    << "level " << level << ", round " << round << ", call " << call;
            }
            ASSERT_TRUE(result == 0 || result == 1) << result;
        }
    }
    EXPECT_GE(replacements, 25) << "moves onto stones";
}

INSTANTIATE_TEST_SUITE_P(CoreLevels, RandomCallsTest, ::testing::Range(1, 10));

// Positions of GNU Go self-play games (the stored games of the accuracy
// guard): the evaluation every fifth move, the whole estimate at mid-game.
TEST(JudgmentInvariantsTest, SelfPlayedGames) {
    std::ifstream in(ENGINE_FIXTURE_DIR "/gnugo_games.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<enginetest::FinishedGame> games = enginetest::readGames(text.str());
    ASSERT_FALSE(games.empty());
    for (std::size_t g = 0; g < games.size(); ++g) {
        const enginetest::FinishedGame& game = games[g];
        NuvradEngine engine;
        ASSERT_EQ(engine.FirstInitial(), 1);
        ASSERT_EQ(engine.NewEvent(game.size), 1);
        Core& core = const_cast<Core&>(engine.think().core());
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        std::vector<std::int32_t> values(static_cast<std::size_t>(game.size * game.size));
        const std::size_t middle = game.moves.size() / 2;
        for (std::size_t m = 0; m < game.moves.size(); ++m) {
            if (game.moves[m] != 0) engine.SetMove(game.moves[m], m % 2 == 0 ? 1 : 2, &count, captured.data());
            if (m == middle) {
                ASSERT_EQ(engine.CalcTerritory(values.data()), 1);
                ASSERT_EQ(checkJudgment(engine, values), "") << "game " << g << ", move " << m;
            } else if (m % 5 == 4) {
                core.EvaluatePosition();
                ASSERT_EQ(checkEvaluation(core), "") << "game " << g << ", move " << m;
            }
        }
    }
}

}  // namespace

}  // namespace judgment_invariants_test
