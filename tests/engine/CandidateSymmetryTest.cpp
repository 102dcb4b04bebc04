// Properties of the candidate rule sets over random positions: a point's
// two values are the same in all eight symmetries of the board, and a
// colour swap exchanges them. The centre rule set turns its frame but never
// mirrors it, and a few of its rules are written for one hand (the open
// point's first penalties for the stones beside an own diagonal stone, the
// bent pair's link default, which runs with the side stone on the left only,
// and the side-group estimate, which reads the west side first): a point
// where one of them gave its amounts is compared in the four turns only. The rule sets read the position's judgment
// (chain verdicts, regions and maps), which is made anew for every board
// by other modules; each transformed board therefore receives the first
// board's judgment carried over point by point, so that the property
// checks the rule sets alone.

#include "RandomPlay.h"

#include "engine/CandidateRules.h"
#include "engine/Core.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

namespace candidate_symmetry_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

struct Move {
    int x;
    int y;
    int colour;
};

struct PointValues {
    std::pair<int, int> values;
    bool oneHanded;
};

class Board {
public:
    Board(int size, const std::vector<Move>& moves, int symmetry, bool swapColours) : size_(size), symmetry_(symmetry) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(size), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (const Move& m : moves) {
            const auto [x, y] = enginetest::boardSymmetry(m.x, m.y, symmetry, size);
            EXPECT_EQ(engine_->SetMove(xyOf(x, y), swapColours ? 3 - m.colour : m.colour, &count, captured.data()), 1);
        }
        core().fullJudgment();
    }

    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    // The core point of the board point (x, y) of the untransformed board.
    int index(int x, int y) const {
        const auto [tx, ty] = enginetest::boardSymmetry(x, y, symmetry_, size_);
        return engine_->think().PointToIndex(static_cast<XY>(xyOf(tx, ty)));
    }

    // Takes over `from`'s judgment, point by point; a colour swap negates
    // the signed maps.
    void takeJudgment(Board& from, bool swapColours) {
        CorePosition& to = core().position();
        const CorePosition& was = from.core().position();
        const int sign = swapColours ? -1 : 1;
        for (int y = 1; y <= size_; ++y) {
            for (int x = 1; x <= size_; ++x) {
                const int p = from.index(x, y);
                const int q = index(x, y);
                to.AreaValue[q] = static_cast<std::int8_t>(sign * was.AreaValue[p]);
                to.TerritoryValue[q] = static_cast<std::int8_t>(sign * was.TerritoryValue[p]);
                to.JudgedAreaValue[q] = static_cast<std::int8_t>(sign * was.JudgedAreaValue[p]);
                to.PointGroup[q] = was.PointGroup[p];
                if (to.CoreBoard[q] != 0)
                    to.header.ChainFlags[to.CoreBoard[q]] = was.header.ChainFlags[was.CoreBoard[p]];
            }
        }
        to.header.ChainFlags[0] = was.header.ChainFlags[0];
        to.GroupState = was.GroupState;
        to.GroupValueA = was.GroupValueA;
        to.GroupValueB = was.GroupValueB;
        core().evaluation().UnitLifeScore = from.core().evaluation().UnitLifeScore;
    }

    // The values of a colour-1 and a colour-2 move at (x, y) of the
    // untransformed board, and whether a one-handed rule gave its amounts.
    PointValues values(int x, int y) {
        const ViewKeeper keep(core().position());
        CandidateRules rules(core());
        const std::pair<int, int> v = rules.CoreCandidateValues(index(x, y), 1);
        return {v, rules.oneHanded};
    }

    bool empty(int x, int y) { return core().isEmpty(index(x, y)); }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    int size_;
    int symmetry_;
};

std::vector<Move> randomGame(int size, int moves, unsigned seed) {
    NuvradEngine engine;
    EXPECT_EQ(engine.FirstInitial(), 1);
    EXPECT_EQ(engine.NewEvent(size), 1);
    std::mt19937 rng(seed);
    std::vector<Move> out;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    for (int i = 0; i < moves; ++i) {
        const int colour = 1 + i % 2;
        const std::int32_t p = enginetest::randomLegalPoint(engine, size, colour, rng);
        if (p == 0) break;
        EXPECT_EQ(engine.SetMove(p, colour, &count, captured.data()), 1);
        out.push_back({p & 0xFF, p >> 8, colour});
    }
    return out;
}

// The values of every point of the board, in row order; stones give nothing.
using ValueMap = std::vector<std::optional<PointValues>>;

ValueMap valueMap(Board& board, int size) {
    ValueMap out;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            out.push_back(board.empty(x, y) ? std::optional(board.values(x, y)) : std::nullopt);
    return out;
}

bool mirrors(int symmetry) { return ((symmetry & 1) ^ ((symmetry >> 1) & 1) ^ ((symmetry >> 2) & 1)) != 0; }

// Compares the values of the transformed board, judged like `first`, with
// `expected`; the differing points, described. A mirror image leaves out
// the points where a one-handed rule gave its amounts on either board.
std::string compare(Board& first, const ValueMap& expected, int size, const std::vector<Move>& game, int symmetry,
                    bool swapColours) {
    Board other(size, game, symmetry, swapColours);
    other.takeJudgment(first, swapColours);
    ValueMap seen = valueMap(other, size);
    std::ostringstream out;
    int differing = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] && swapColours) std::swap(seen[i]->values.first, seen[i]->values.second);
        const bool bothEmpty = seen[i].has_value() && expected[i].has_value();
        if (bothEmpty && mirrors(symmetry) && (seen[i]->oneHanded || expected[i]->oneHanded)) continue;
        const bool same =
            bothEmpty ? seen[i]->values == expected[i]->values : seen[i].has_value() == expected[i].has_value();
        if (same || ++differing > 4) continue;
        const auto n = static_cast<std::size_t>(size);
        out << " (" << i % n + 1 << "," << i / n + 1 << ") ";
        if (bothEmpty)
            out << expected[i]->values.first << "/" << expected[i]->values.second << " vs " << seen[i]->values.first
                << "/" << seen[i]->values.second;
    }
    if (differing > 0) out << " -- " << differing << " points differ";
    return out.str();
}

struct Sample {
    int size;
    int moves;
    unsigned seed;
};

// Random games whose positions reach every family of the rule sets.
constexpr Sample Samples[] = {
    {9, 26, 9},   {9, 50, 12},   {9, 58, 20}, {13, 43, 9},  {13, 77, 4},
    {13, 77, 11}, {13, 111, 34}, {19, 60, 7}, {19, 150, 8}, {19, 240, 9},
};

TEST(CandidateSymmetryTest, TheEightSymmetriesGiveTheSameValues) {
    for (const Sample& s : Samples) {
        const std::vector<Move> game = randomGame(s.size, s.moves, s.seed);
        Board first(s.size, game, 0, false);
        const ValueMap expected = valueMap(first, s.size);
        for (int symmetry = 1; symmetry < 8; ++symmetry)
            EXPECT_EQ(compare(first, expected, s.size, game, symmetry, false), "")
                << "size " << s.size << ", seed " << s.seed << ", symmetry " << symmetry;
    }
}

TEST(CandidateSymmetryTest, AColourSwapExchangesTheValues) {
    for (const Sample& s : Samples) {
        const std::vector<Move> game = randomGame(s.size, s.moves, s.seed);
        Board first(s.size, game, 0, false);
        const ValueMap expected = valueMap(first, s.size);
        EXPECT_EQ(compare(first, expected, s.size, game, 0, true), "") << "size " << s.size << ", seed " << s.seed;
        EXPECT_EQ(compare(first, expected, s.size, game, 5, true), "")
            << "size " << s.size << ", seed " << s.seed << ", turned";
    }
}

}  // namespace

}  // namespace candidate_symmetry_test
