// The stone ratings' board reads against the plain reading of the cells,
// on boards filled at random.

#include "engine/Core.h"
#include "engine/InfluencePass.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

namespace stone_ratings_test {

using namespace nuvrad;

namespace {

constexpr int ScanCodes = 32;

class RandomBoard {
public:
    explicit RandomBoard(int size) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(size), 1);
    }
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    CorePosition& pos() { return core().position(); }
    EvaluationTables& ev() { return core().evaluation(); }
    // Every point of the board a stone of a random chain or empty, and
    // random chain records, ratings and states.
    void fill(std::mt19937& rng, int emptyShare) {
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<int> id(1, 127);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> rating(-7, 7);
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            std::uint8_t& c = pos().CoreBoard[p];
            if (c == OffBoard) continue;
            c = percent(rng) < emptyShare ? 0 : static_cast<std::uint8_t>(id(rng));
            pos().AreaValue[p] = static_cast<std::int8_t>(rating(rng));
            ev().PointState[p] = static_cast<std::uint8_t>(percent(rng) < 60 ? percent(rng) % 4 : byte(rng));
        }
        for (int s = 1; s < ChainIdCount; ++s) {
            pos().header.ChainFlags[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(byte(rng));
            pos().header.ChainLibs[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(1 + percent(rng) % 5);
            pos().header.ChainStones[static_cast<std::size_t>(s)] =
                static_cast<std::uint8_t>(percent(rng) < 85 ? 1 : 2);
        }
    }
    bool stone(int p) { return pos().CoreBoard[p] != 0 && pos().CoreBoard[p] != OffBoard; }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
};

// The scan read code by code: the codes on the board in rising order, a
// live stone hiding the codes behind it.
int plainScan(RandomBoard& b, int p) {
    const CorePosition& pos = b.pos();
    const int s = pos.CoreBoard[p];
    if (pos.header.ChainStones[static_cast<std::size_t>(s)] > 1) return 0;
    const int parity = s & 1;
    const int l = pos.PointLine[p];
    int d = l >= 3 ? 2 : l == 2 ? 3 : 5;
    std::uint64_t hidden = b.core().offBoardCodes(p);
    int weak = 0;
    for (int code = 0; code < ScanCodes; ++code) {
        if ((hidden >> code) & 1) continue;
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        if (!b.stone(q)) continue;
        const int c = pos.CoreBoard[q];
        if (pos.header.ChainFlags[static_cast<std::size_t>(c)] & StatusKilled) continue;
        if (code < 20) hidden |= shadowBits(code);
        if (code < 4 || (c & 1) != parity) continue;
        int weight = code < 12 ? 0 : code < 20 ? 1 : 2;
        const int fl = pos.PointLine[q];
        if (fl <= 1 && weight != 0 && pos.header.ChainLibs[static_cast<std::size_t>(c)] < 3) continue;
        if (l <= 1)
            weight = fl <= 2 ? 1 : weight + 2;
        else if (weight != 0 && ((l == 2 && fl == 3) || (l == 3 && fl == 2) || (l == 3 && fl == 3)))
            weight = 1;
        const int own = parity ? -pos.AreaValue[q] : pos.AreaValue[q];
        const std::uint8_t st = b.ev().PointState[q];
        if ((st == 2 || st == 3) && own > weight)
            weight = own;
        else
            ++weak;
        if (weight == 0 || weak >= 2) return 0;
        d = std::min(d, weight);
    }
    return d;
}

}  // namespace

TEST(StoneRatingsTest, ALoneStoneRatesAsTheCodeByCodeScanGives) {
    for (const auto& [size, seed] : {std::pair{9, 21u}, {13, 22u}, {19, 23u}}) {
        RandomBoard b(size);
        std::mt19937 rng(seed);
        int nonZero = 0;
        for (int round = 0; round < 40; ++round) {
            b.fill(rng, 30 + round);
            b.ev().NestedFlag = 0;
            b.ev().UnitsKilled = 0;  // no invalidations
            InfluencePass pass(b.core());
            for (int p = FirstPoint; p <= LastPoint; ++p) {
                if (!b.stone(p) || b.pos().PointLine[p] == 2) continue;  // the second line adds its own shape rule
                const int s = b.pos().CoreBoard[p];
                const int d = plainScan(b, p);
                nonZero += d != 0;
                pass.RateLoneStone(p);
                ASSERT_EQ(b.pos().AreaValue[p], (s & 1) ? -d : d)
                    << size << " lines, point " << p << ", round " << round;
            }
        }
        EXPECT_GT(nonZero, 100) << "the positions reach the scan's weights";
    }
}

// A lone stone of the highest grade on the centre lines, rated 3 by its
// sound enemy neighbour below, whose diagonal friend shares two empty points
// with it: the support fails, and the stone keeps 2 unless its string has
// bit 7 (grade 7 has it clear).
TEST(StoneRatingsTest, AFailedSupportLeavesGradeSevenAtTwo) {
    struct Case {
        std::uint8_t flags;
        int rating;
    };
    for (const Case c : {Case{0x70, 2}, Case{0x73, 2}, Case{0x90, 0}, Case{0xF0, 0}}) {
        NuvradEngine engine;
        ASSERT_EQ(engine.FirstInitial(), 1);
        ASSERT_EQ(engine.NewEvent(19), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        auto play = [&](int x, int y, int colour) {
            ASSERT_EQ(engine.SetMove(x | (y << 8), colour, &count, captured.data()), 1);
        };
        play(10, 10, 1);  // the rated stone (core colour 2, an even string)
        play(10, 11, 2);  // enemy to the south
        play(11, 9, 1);   // friend on the north-east diagonal
        Core& core = engine.think().core();
        CorePosition& pos = core.position();
        const int p = pointIndex(10, 10);
        const int s = pos.CoreBoard[p];
        ASSERT_EQ(s % 2, 0);
        pos.header.ChainFlags[static_cast<std::size_t>(pos.CoreBoard[pointIndex(10, 11)])] = 0x80;
        pos.header.ChainFlags[static_cast<std::size_t>(pos.CoreBoard[pointIndex(11, 9)])] = 0x80;
        pos.header.ChainFlags[static_cast<std::size_t>(s)] = c.flags;
        core.evaluation().NestedFlag = 0;
        InfluencePass pass(core);
        pass.RateStone(p, s);
        EXPECT_EQ(pos.AreaValue[p], c.rating) << "flags " << int{c.flags};
        EXPECT_EQ(core.evaluation().PointState[p], 0) << "flags " << int{c.flags};
    }
}

}  // namespace stone_ratings_test
