// Invariants of the evaluation over random and self-played positions on 9,
// 13 and 19 lines: the units partition the stones, each unit's stone count
// and area add up, the relation matrix is symmetric, and the candidate list
// holds only pairs of one side.

#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"
#include "engine/UnitAssessment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>

namespace evaluation_invariants_test {

using namespace nuvrad;

namespace {

// Collects the violations as text and goes on, so the caller's comparison with an empty string
// prints them together. One walk over the grid counts stones and points per unit, and a second
// loop compares those counts with the evaluation's tables. A highest unit number past the tables
// returns at once, because the second loop indexes the counters up to it.
std::string checkUnits(const Core& core) {
    const CorePosition& pos = core.position();
    const EvaluationTables& ev = core.evaluation();
    std::ostringstream out;
    const int highest = ev.UnitStones[0];
    if (highest >= UnitCount) return "highest unit out of range";
    std::array<int, UnitCount> stones{};
    std::array<int, UnitCount> points{};
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t cell = pos.CoreBoard[p];
        const int u = pos.PointGroup[p];
        if (cell == OffBoard) {
            if (u != OffBoard) out << "off-board point " << p << " has unit " << u << "; ";
            continue;
        }
        // Has to come before the counters are touched: a number of UnitCount or more would index
        // past both arrays. A number above the highest one in UnitStones[0] is reported even if it
        // still fits the tables.
        if (u >= UnitCount || u > highest) {
            out << "point " << p << " has unit " << u << " above " << highest << "; ";
            continue;
        }
        ++points[static_cast<std::size_t>(u)];
        if (cell == 0 || u == 0) continue;
        // String ids and unit numbers share their parity per side, so the exclusive or shows
        // whether they agree. String 3 in unit 5 gives 6, low bit 0: the same side. String 3 in
        // unit 4 gives 7, low bit 1, which is accepted only if the string is read dead. Such
        // stones are left out of the unit's stone count.
        const bool readDead = pos.header.ChainFlags[cell] & StatusReadDead;
        // A stone belongs to a unit of its own side, or of the other side when read dead.
        if (((cell ^ u) & 1) != (readDead ? 1 : 0))
            out << "stone " << p << " of string " << int(cell) << " in unit " << u << "; ";
        if (!readDead) ++stones[static_cast<std::size_t>(u)];
    }
    for (int u = 1; u <= highest; ++u) {
        const auto at = static_cast<std::size_t>(u);
        // A number below the highest may have no point on the board, since a merge empties the
        // larger number. Gaps like that are skipped, but a unit with points needs at least one
        // stone that is not read dead.
        if (points[at] == 0) continue;
        if (stones[at] == 0) out << "unit " << u << " holds no stone; ";
        if (pos.GroupValueA[u] != stones[at])
            out << "unit " << u << " counts " << int(pos.GroupValueA[u]) << " stones, holds " << stones[at] << "; ";
        // Before the assessment UnitLoss is checked as a count of sixths that stays below a whole.
        // After AssessUnits the same table is compared with the unit's size, so this check has to
        // run first.
        if (ev.UnitLoss[u] >= 6) out << "unit " << u << " keeps " << int(ev.UnitLoss[u]) << " sixths; ";
        if (ev.UnitStones[u] < stones[at]) out << "unit " << u << " is smaller than its stones; ";
    }
    for (int a = 0; a < UnitCount; ++a) {
        if (ev.UnitRelations.test(a, a)) out << "unit " << a << " related to itself; ";
        for (int b = 0; b < UnitCount; ++b) {
            if (ev.UnitRelations.test(a, b) != ev.UnitRelations.test(b, a))
                out << "relation " << a << "-" << b << " one way; ";
            if (ev.UnitRelations.test(a, b) && a == 0) out << "unit 0 related to " << b << "; ";
        }
    }
    for (int i = 0; i < ev.CandidateCount; ++i) {
        const CandidateEntry& e = ev.Candidates[static_cast<std::size_t>(i)];
        // Accepts 3-7, where the exclusive or is 4 with low bit 0, and reports 3-4, where it is 7
        // and the units belong to different sides. With low strictly below high, a pair has one
        // spelling and cannot name a unit twice.
        if (e.low >= e.high || e.low == 0 || ((e.low ^ e.high) & 1))
            out << "candidate " << int(e.low) << "-" << int(e.high) << "; ";
    }
    return out.str();
}

// After the assessment: danger grades and losses within their ranges, shares
// either none or a part of the side's room.
std::string checkAssessment(const Core& core) {
    const CorePosition& pos = core.position();
    const EvaluationTables& ev = core.evaluation();
    std::ostringstream out;
    // Entry 0 holds the highest unit number, not a size, hence the start at 1.
    for (int u = 1; u <= std::min<int>(ev.UnitStones[0], UnitHighest); ++u) {
        if (pos.GroupValueA[u] == 0) {
            if (pos.GroupState[u] != 0 || ev.UnitLoss[u] != 0)
                out << "unit " << u << " without stones has danger or loss; ";
            continue;
        }
        if (pos.GroupState[u] == 0xFF) out << "unit " << u << " killed by the assessment; ";
        if (ev.UnitLoss[u] > ev.UnitStones[u]) out << "unit " << u << " loses more than its size; ";
        if (ev.UnitRoom[u] > 127) out << "unit " << u << " room " << int(ev.UnitRoom[u]) << "; ";
    }
    return out.str();
}

// The position counter runs on across games: with judgeEvery 16, 12 games of 60 moves call
// JudgeChains at 45 of 720 positions, and the rest are evaluated with the status bytes as they
// stand.
void evaluateGames(int size, int games, int moves, unsigned seed, int judgeEvery) {
    std::mt19937 rng(seed);
    int positions = 0;
    for (int g = 0; g < games; ++g) {
        NuvradEngine engine;
        ASSERT_EQ(engine.FirstInitial(), 1);
        ASSERT_EQ(engine.NewEvent(size), 1);
        Core& core = const_cast<Core&>(engine.think().core());
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (int m = 0; m < moves; ++m) {
            const int colour = 1 + m % 2;
            const std::int32_t p = enginetest::randomLegalPoint(engine, size, colour, rng);
            engine.SetMove(p, colour, &count, captured.data());
            if (++positions % judgeEvery == 0) core.JudgeChains();
            core.EvaluateInfluenceAndUnits();
            ASSERT_EQ(checkUnits(core), "") << size << " lines, game " << g << ", move " << m;
            UnitAssessment(core).AssessUnits();
            ASSERT_EQ(checkAssessment(core), "") << size << " lines, game " << g << ", move " << m;
        }
    }
}

TEST(EvaluationInvariantsTest, RandomGamesOnNineLines) { evaluateGames(9, 12, 60, 11, 16); }

TEST(EvaluationInvariantsTest, RandomGamesOnThirteenLines) { evaluateGames(13, 4, 120, 13, 24); }

TEST(EvaluationInvariantsTest, RandomGamesOnNineteenLines) { evaluateGames(19, 2, 240, 19, 48); }

TEST(EvaluationInvariantsTest, TheEstimateReportsOwnersAndStoneVerdicts) {
    std::mt19937 rng(5);
    NuvradEngine engine;
    ASSERT_EQ(engine.FirstInitial(), 1);
    ASSERT_EQ(engine.NewEvent(13), 1);
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    std::array<std::int32_t, 169> values{};
    // Estimates follow moves 10, 20 and so on up to 120, all on one engine.
    for (int m = 0; m < 120; ++m) {
        const int colour = 1 + m % 2;
        engine.SetMove(enginetest::randomLegalPoint(engine, 13, colour, rng), colour, &count, captured.data());
        if (m % 10 != 9) continue;
        ASSERT_EQ(engine.CalcTerritory(values.data()), 1);
        for (int i = 0; i < 169; ++i) {
            // The estimate is stored row by row from index 0, while board points count from 1:
            // index 14 is x = 14 % 13 + 1 = 2 and y = 14 / 13 + 1 = 2.
            const int stone = engine.board().cell(static_cast<XY>(enginetest::xyOf(i % 13 + 1, i / 13 + 1)));
            const std::int32_t v = values[static_cast<std::size_t>(i)];
            if (stone == 0)
                EXPECT_TRUE(v >= 0 && v <= 2) << "an empty point is owned or neutral";
            else
                EXPECT_TRUE(v == stone || v == 3 - stone || v == 3);
        }
    }
}

}  // namespace

}  // namespace evaluation_invariants_test
