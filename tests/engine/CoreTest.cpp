// The core position: reset, placement, capture, lone-stone ids, deletion,
// take-back and rebuild, checked against what the stones imply.

#include "PositionCheck.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"
#include "engine/ShapeFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace core_test {

using namespace nuvrad;
using enginetest::checkAgainstRebuild;
using enginetest::checkConsistent;
using enginetest::xyOf;

namespace {

// An engine with a game of the given size begun, plus the buffers that SetMove and UnMove fill.
// FirstInitial has to come before NewEvent.
struct Started {
    Started(int size) {
        EXPECT_EQ(engine->FirstInitial(), 1);
        EXPECT_EQ(engine->NewEvent(size), 1);
    }
    // Returns 1 when the move is accepted and leaves the number of captured stones in count,
    // overwriting the value of the previous move. Colours are those of the engine, 1 black and 2
    // white; the core stores them the other way round.
    std::int32_t play(int x, int y, int colour) { return engine->SetMove(xyOf(x, y), colour, &count, captured.data()); }
    // Gives write access to the engine's own core, not to a copy, so what a test changes here
    // stays in the game.
    Core& core() { return const_cast<Core&>(engine->think().core()); }
    int index(int x, int y) const { return engine->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }

    // The initialiser runs before the constructor body, which already uses the engine.
    std::unique_ptr<NuvradEngine> engine = std::make_unique<NuvradEngine>();
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
};

TEST(CoreBoardTest, ResetOf19LinesSetsLinesAndValues) {
    Core core;
    // The half size is (lines - 1) / 2, here (19 - 1) / 2 = 9, and must be set before CoreNewGame,
    // which lays out the board from it.
    core.position().header.HalfSize = 9;
    core.CoreNewGame();
    const CorePosition& pos = core.position();
    struct LineCase {
        int x, y, line;
    };
    // The line value is not simply the distance to the nearest edge: 2, 1 lies on the edge and
    // still has 1, 10, 2 has 2, and both 3, 3 and 4, 4 have 3.
    for (const LineCase c : {LineCase{1, 1, 0}, {2, 1, 1}, {3, 3, 3}, {4, 4, 3}, {5, 5, 4}, {19, 19, 0}, {10, 2, 2}})
        EXPECT_EQ(pos.PointLine[pointIndex(c.x, c.y)], c.line) << c.x << "," << c.y;
    EXPECT_EQ(pos.PointValue1[pointIndex(3, 3)], 0x4A);
    EXPECT_EQ(pos.PointValue1[pointIndex(4, 5)], 0x4A);
    EXPECT_EQ(pos.PointValue1[pointIndex(10, 3)], 0x38);
    EXPECT_EQ(pos.PointValue2[pointIndex(10, 10)], 0x2D);
    EXPECT_EQ(pos.PointMarks[pointIndex(10, 10)], 0x40);
    EXPECT_EQ(pos.header.ChainStones[0], 1);
    EXPECT_EQ(pos.header.ChainFlags[0x7C], 0xD3);
    // Index -20 is the cell diagonally up and left of point 1 (1 - 20 - 1). The board table
    // reaches below zero, so looking at the neighbours of an edge point needs no bounds check.
    EXPECT_EQ(pos.CoreBoard[-20], OffBoard);
    // A new game also takes a snapshot, so a restore has a valid board to go back to before the
    // first move.
    EXPECT_EQ(pos.snapshot.board, pos.CoreBoard);
    EXPECT_EQ(checkConsistent(core), "");
}

TEST(CoreBoardTest, NineLinesSitInTheMiddleWithTheirEdges) {
    Core core;
    core.position().header.HalfSize = 4;
    core.CoreNewGame();
    const CorePosition& pos = core.position();
    // Nine lines leave five free lines on each side of the 19-line grid, so the corner is column 6
    // of row 6: 5 x 20 + 6 = 106. Index 105 is the cell to its left and 86 the one above, both off
    // the board.
    EXPECT_EQ(pos.CoreBoard[106], 0);
    EXPECT_EQ(pos.CoreBoard[105], OffBoard);
    EXPECT_EQ(pos.CoreBoard[86], OffBoard);
    const EdgeMask mask = core.edgeMask(106);
    for (int i = 0; i < NeighbourCount; ++i) {
        // Seen from the upper left corner, a neighbour is off the board exactly when it lies to
        // the left or above, and the mask must hold 0xFF for those alone.
        const bool leftOrUp =
            NeighbourDeltas[static_cast<std::size_t>(i)].dx < 0 || NeighbourDeltas[static_cast<std::size_t>(i)].dy < 0;
        EXPECT_EQ(mask[static_cast<std::size_t>(i)] == 0xFF, leftOrUp) << i;
    }
    Pattern fields{};
    ASSERT_TRUE(core.LoadPattern(106, fields));
    // A pattern field of 3 means off the board and 0 means empty. Loading fails outright when the
    // centre itself is off the board, as at 105.
    EXPECT_EQ(fields[0], 3);
    EXPECT_EQ(fields[1], 3);
    EXPECT_EQ(fields[2], 0);
    EXPECT_FALSE(core.LoadPattern(105, fields));
    EXPECT_EQ(pos.PointLine[106], 0);
    EXPECT_EQ(pos.PointMarks[106], 0) << "no corner library marks on small boards";
}

TEST(CoreBoardTest, CentredCoordinatesAreTheInverseOfIndexes) {
    for (int p = FirstPoint; p <= LastPoint; ++p) ASSERT_EQ(Core::indexOfCentred(Core::centredOf(p)), p) << p;
    // Each byte is a signed distance from the centre: 0xF7 is -9, so 0xF7F7 is the first corner,
    // and 0x0909 is the opposite one, +9 both ways.
    EXPECT_EQ(Core::indexOfCentred(0xF7F7), 1);
    EXPECT_EQ(Core::indexOfCentred(0x0909), 379);
    // Indexes outside the grid give 0, which is also the word of the centre point, so a caller has
    // to check the range before converting.
    EXPECT_EQ(Core::centredOf(0), 0);
    EXPECT_EQ(Core::centredOf(380), 0);
}

// The extra word differs from the 0x1000 that fills the record, so overwriting the last entry
// would be noticed as well as a growing length.
TEST(CoreBoardTest, FullMoveRecordDropsFurtherWords) {
    Core core;
    for (int i = 0; i < MoveRecordCapacity; ++i) core.appendWord(0x1000);
    const CorePosition before = core.position();
    core.appendWord(0x2001);
    EXPECT_EQ(core.position().MoveRecordLength, before.MoveRecordLength);
    EXPECT_EQ(core.position().MoveRecord, before.MoveRecord);
}

TEST(CoreBoardTest, PointsMapOntoTheCoreGridForEachSize) {
    struct Case {
        int size, x, y, index;
    };
    // A smaller board is shifted by (19 - size) / 2 lines each way. For 13 lines that is 3, so 1,
    // 1 becomes 3 x 20 + 4 = 64 and 13, 13 becomes 15 x 20 + 16 = 316.
    for (const Case c :
         {Case{19, 1, 1, 1}, {19, 19, 19, 379}, {13, 1, 1, 64}, {13, 13, 13, 316}, {9, 1, 1, 106}, {9, 9, 9, 274}}) {
        Started s(c.size);
        const XY point = static_cast<XY>(xyOf(c.x, c.y));
        EXPECT_EQ(s.engine->think().PointToIndex(point), c.index);
        EXPECT_EQ(s.engine->think().IndexToPoint(c.index), point);
        // The value 0 stands for a pass, not for a point, and must map to index 0, which lies off
        // the grid.
        EXPECT_EQ(s.engine->think().PointToIndex(0), 0);
    }
}

TEST(PointBitsTest, ByteComparisonsAndNeighboursGiveTheGridPointsAStepByStepScanGives) {
    // Dense and sparse tables of a few values, so that every block meets
    // hits and misses, including the cells just off the grid (0 and 380..383).
    std::mt19937 rng(5);
    for (int density : {2, 50, 98}) {
        BoardCells cells;
        BoardCells other;
        for (int p = BoardCells::low; p <= BoardCells::high; ++p) {
            const bool hit = std::uniform_int_distribution<int>(0, 99)(rng) < density;
            const std::array<std::uint8_t, 4> values{0x00, 0x80, 0x7F, OffBoard};
            cells[p] = hit ? 0x00 : values[std::uniform_int_distribution<std::size_t>(0, 3)(rng)];
            // A cell that differs does so in its top bit alone, so a comparison that ignored that
            // bit would miss it.
            other[p] = std::uniform_int_distribution<int>(0, 99)(rng) < density
                           ? cells[p]
                           : static_cast<std::uint8_t>(cells[p] ^ 0x80);
        }
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x80}, std::uint8_t{0x7F}, OffBoard}) {
            const PointBits found = PointBits::matching(cells, value);
            // The pointers are to index 0, not to the start of the table, which begins at a
            // negative index.
            const PointBits changed = PointBits::differing(&cells[0], &other[0]);
            std::vector<int> expected;
            std::vector<int> expectedChanged;
            std::vector<int> expectedBeside;
            std::vector<int> expectedLowBit;
            // The tables also hold matching values outside this range; the plain scan leaves them
            // out, so the fast one has to mask them off.
            for (int p = FirstPoint; p <= LastPoint; ++p) {
                if (cells[p] == value) expected.push_back(p);
                // Only the lowest bit is compared here: for the value 0x80 every even cell
                // matches, 0x00 included.
                if ((cells[p] & 1) == (value & 1)) expectedLowBit.push_back(p);
                if (cells[p] != other[p]) expectedChanged.push_back(p);
                bool next = false;
                for (int d : {-1, -GridWidth, 1, GridWidth}) {
                    const int q = p + d;
                    // A neighbour outside the grid does not count even if its cell holds the
                    // value, because the matching set never contained it.
                    next = next || (q >= FirstPoint && q <= LastPoint && cells[q] == value);
                }
                if (next) expectedBeside.push_back(p);
            }
            std::vector<int> up;
            std::vector<int> down;
            std::vector<int> changedUp;
            found.forEach([&](int p) { up.push_back(p); });
            // Inserting at the front turns the downward order round again, so the same expected
            // list serves both directions and also proves the order of the visits.
            found.forEachDown([&](int p) { down.insert(down.begin(), p); });
            changed.forEach([&](int p) { changedUp.push_back(p); });
            std::vector<int> besideUp;
            found.beside().forEach([&](int p) { besideUp.push_back(p); });
            EXPECT_EQ(up, expected) << density << " " << int{value};
            EXPECT_EQ(down, expected) << density << " " << int{value};
            EXPECT_EQ(found.count(), static_cast<int>(expected.size()));
            EXPECT_EQ(changedUp, expectedChanged) << density;
            EXPECT_EQ(besideUp, expectedBeside) << density << " " << int{value};
            std::vector<int> lowBitUp;
            PointBits::matchingBits(cells, 1, value & 1).forEach([&](int p) { lowBitUp.push_back(p); });
            EXPECT_EQ(lowBitUp, expectedLowBit) << density << " " << int{value};
            // Stopped after the third point from the top.
            std::vector<int> topThree;
            // The callback returns false on its third point, which ends the scan. The result is
            // true only if the scan was never stopped.
            const bool whole = found.forEachDownWhile([&](int p) {
                topThree.push_back(p);
                return topThree.size() < 3;
            });
            const std::vector<int> expectedTop(expected.rbegin(),
                                               expected.rbegin() + std::min<std::ptrdiff_t>(3, std::ssize(expected)));
            EXPECT_EQ(topThree, expectedTop) << density << " " << int{value};
            // With exactly three points the third call still returns false, so even then the scan
            // counts as stopped; hence less than 3 and not at most 3.
            EXPECT_EQ(whole, expected.size() < 3);
            for (int p = FirstPoint; p <= LastPoint; ++p) {
                // Bit c of the result stands for neighbour c. For points near the edge the
                // neighbour index falls off the grid, even below zero, and test() must answer
                // there too.
                std::uint64_t codes = 0;
                for (int c = 0; c < NeighbourCount; ++c)
                    if (found.test(p + NeighbourOffsets[static_cast<std::size_t>(c)])) codes |= std::uint64_t{1} << c;
                ASSERT_EQ(found.codesAround(p), codes) << density << " " << int{value} << " at " << p;
            }
        }
    }
}

TEST(PointBitsTest, SignedComparisonsAndStepsGiveTheGridPointsAStepByStepScanGives) {
    // Ratings across the whole signed range, the cells off the grid included.
    std::mt19937 rng(7);
    SignedPointMap cells;
    // Dividing by 16 squeezes the ratings into -8 to 7, so the bounds -3, 0 and 2 each split the
    // table and are also met exactly.
    for (int p = SignedPointMap::low; p <= SignedPointMap::high; ++p)
        cells[p] = static_cast<std::int8_t>(std::uniform_int_distribution<int>(-128, 127)(rng) / 16);
    // The two extremes sit on the first and last points. Above -128 must then give all points but
    // the first, and below -128 none; 127 works the same way at the other end.
    cells[FirstPoint] = -128;
    cells[LastPoint] = 127;
    for (const std::int8_t bound :
         {std::int8_t{-128}, std::int8_t{-3}, std::int8_t{0}, std::int8_t{2}, std::int8_t{127}}) {
        std::vector<int> above;
        std::vector<int> below;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            if (cells[p] > bound) above.push_back(p);
            if (cells[p] < bound) below.push_back(p);
        }
        std::vector<int> foundAbove;
        std::vector<int> foundBelow;
        PointBits::above(cells, bound).forEach([&](int p) { foundAbove.push_back(p); });
        PointBits::below(cells, bound).forEach([&](int p) { foundBelow.push_back(p); });
        EXPECT_EQ(foundAbove, above) << int{bound};
        EXPECT_EQ(foundBelow, below) << int{bound};
    }
    // A step looks ahead: p is in the result when p + step is in the set. With step 1 a set point
    // 45 yields 44, so the set itself moves the opposite way.
    const PointBits set = PointBits::above(cells, 0);
    for (const int step : {-1, 1, -GridWidth, GridWidth, GridWidth + 1}) {
        std::vector<int> expected;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            const int q = p + step;
            if (q >= FirstPoint && q <= LastPoint && cells[q] > 0) expected.push_back(p);
        }
        std::vector<int> found;
        set.stepped(step).forEach([&](int p) { found.push_back(p); });
        EXPECT_EQ(found, expected) << "step " << step;
    }
}

TEST(PointBitsTest, RangesAndByteWritesGiveWhatAPointByPointLoopGives) {
    // Random signed tables and random sets of every density, the indexes
    // just off the grid and past 383 included in the sets.
    std::mt19937 rng(11);
    // 0 and 100 per cent give the empty and the full set, where mistakes at the ends of a block
    // show most easily.
    for (int density : {0, 3, 40, 97, 100}) {
        SignedPointMap cells;
        for (int p = SignedPointMap::low; p <= SignedPointMap::high; ++p)
            cells[p] = static_cast<std::int8_t>(std::uniform_int_distribution<int>(-128, 127)(rng) / 8);
        cells[FirstPoint] = -128;
        cells[LastPoint] = 127;
        // The range 2 to 1 is empty and must find nothing, not wrap round. The others are closed
        // at both ends, so -3 to -1 includes both -3 and -1.
        for (const auto [low, high] :
             {std::array<int, 2>{-128, 127}, {-3, -1}, {-1, 1}, {3, 127}, {-128, -3}, {2, 1}}) {
            std::vector<int> expected;
            for (int p = FirstPoint; p <= LastPoint; ++p)
                if (cells[p] >= low && cells[p] <= high) expected.push_back(p);
            std::vector<int> found;
            PointBits::within(cells, static_cast<std::int8_t>(low), static_cast<std::int8_t>(high)).forEach([&](int p) {
                found.push_back(p);
            });
            EXPECT_EQ(found, expected) << density << " " << low << ".." << high;
        }
        PointBits set;
        // Bits are set from index 0 up to the end of the table, so the set holds indexes that are
        // not grid points.
        for (int p = 0; p <= SignedPointMap::high; ++p)
            if (std::uniform_int_distribution<int>(0, 99)(rng) < density) set.set(p);
        std::vector<int> twice;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            int n = 0;
            // Unlike the earlier test of beside(), there is no range check here: a set bit just
            // off the grid, such as 380 next to 379, counts as a neighbour.
            for (int d : {-1, -GridWidth, 1, GridWidth}) n += set.test(p + d);
            if (n >= 2) twice.push_back(p);
        }
        std::vector<int> foundTwice;
        set.besideTwice().forEach([&](int p) { foundTwice.push_back(p); });
        EXPECT_EQ(foundTwice, twice) << density;
        for (const bool keep : {false, true}) {
            BoardCells written;
            for (int p = BoardCells::low; p <= BoardCells::high; ++p)
                written[p] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
            BoardCells expected = written;
            // Or-ing keeps the bits already there: 0x41 with 0x12 gives 0x53, whereas assigning
            // replaces the whole byte.
            const std::uint8_t value = keep ? 0x12 : 0xFE;
            // Writes follow the set as it is, cells off the grid included; only the reading scans
            // are limited to grid points.
            for (int p = 0; p <= BoardCells::high; ++p)
                if (set.test(p)) expected[p] = keep ? static_cast<std::uint8_t>(expected[p] | value) : value;
            if (keep)
                set.orIn(written, value);
            else
                set.assignIn(written, value);
            // The comparison starts below index 0, where no bit was set, so a write that spills
            // over the front of the table is caught.
            for (int p = BoardCells::low; p <= BoardCells::high; ++p)
                ASSERT_EQ(written[p], expected[p]) << density << " " << keep << " at " << p;
        }
    }
}

TEST(PointBitsTest, OneScanForSeveralRangesGivesWhatAPointByPointLoopGives) {
    // Ranges of every form: one value (at the ends too), open at either
    // end, bounded at both, the whole signed range.
    using R = PointBits::ByteRange;
    // The ranges are constexpr because they are passed as template arguments, and result k of
    // withinEach belongs to the k-th argument.
    constexpr std::array<R, 8> ranges{R{4, 4},    R{-128, -128}, R{127, 127},  R{3, 127},
                                      R{-128, 0}, R{-3, 3},      R{-128, 127}, R{-2, -1}};
    auto pointByPoint = [](const SignedPointMap& cells, R r) {
        PointBits out;
        for (int p = FirstPoint; p <= LastPoint; ++p)
            if (cells[p] >= r.low && cells[p] <= r.high) out.set(p);
        return out;
    };
    // The difference is taken both ways, since one empty difference would only show that one set
    // lies inside the other.
    auto same = [](const PointBits& a, const PointBits& b) {
        PointBits d = a;
        d -= b;
        PointBits e = b;
        e -= a;
        return d.empty() && e.empty();
    };
    std::mt19937 rng(13);
    // Scale 1 uses the full byte range, 8 gives -16 to 15 and 40 only -3 to 3, so at 40 the single
    // value 4 occurs nowhere and its range must come out empty.
    for (int scale : {1, 8, 40}) {
        SignedPointMap cells;
        for (int p = SignedPointMap::low; p <= SignedPointMap::high; ++p)
            cells[p] = static_cast<std::int8_t>(std::uniform_int_distribution<int>(-128, 127)(rng) / scale);
        cells[FirstPoint] = -128;
        cells[LastPoint] = 127;
        const auto each = PointBits::withinEach<ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5],
                                                ranges[6], ranges[7]>(cells);
        for (std::size_t k = 0; k < ranges.size(); ++k)
            EXPECT_TRUE(same(each[k], pointByPoint(cells, ranges[k])))
                << scale << " " << int{ranges[k].low} << ".." << int{ranges[k].high};
        // The chosen ranges overlap: -2 to -1 lies inside -128 to 0, so points matching two ranges
        // are part of the test.
        PointBits union3 = pointByPoint(cells, ranges[0]);
        union3 |= pointByPoint(cells, ranges[4]);
        union3 |= pointByPoint(cells, ranges[7]);
        EXPECT_TRUE(same(PointBits::withinAny<ranges[0], ranges[4], ranges[7]>(cells), union3)) << scale;
        EXPECT_TRUE(same(PointBits::withinAny<ranges[2]>(cells), pointByPoint(cells, ranges[2]))) << scale;
    }
}

TEST(PointBitsTest, AWriteUnlessKeyedWritesWhatAssignInOfTheUnmatchedGridPointsWrites) {
    // Keys from few values, so that many match, the cells off the grid included.
    std::mt19937 rng(17);
    // With one value every key is 0: key 0 then blocks all writes and key 2 blocks none, the two
    // extremes. With 200 values matches are rare.
    for (int values : {1, 3, 200}) {
        BoardCells keys;
        BoardCells cells;
        for (int p = BoardCells::low; p <= BoardCells::high; ++p) {
            keys[p] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, values - 1)(rng));
            cells[p] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
        }
        for (const std::uint8_t key : {std::uint8_t{0}, std::uint8_t{2}}) {
            BoardCells expected = cells;
            // The grid minus the matching points is what may be written. Cells off the grid keep
            // their bytes even where their keys differ, because they are not in the grid set.
            PointBits unmatched = PointBits::grid();
            unmatched -= PointBits::matching(keys, key);
            unmatched.assignIn(expected, 0x5A);
            BoardCells written = cells;
            PointBits::assignUnless(written, keys, key, 0x5A);
            for (int p = BoardCells::low; p <= BoardCells::high; ++p)
                ASSERT_EQ(written[p], expected[p]) << values << " " << int{key} << " at " << p;
        }
    }
}

TEST(ShapeFrameTest, ATurnedReadGivesWhatTheFrameReadsAfterThatManyTurns) {
    // Derives from ShapeFrame just to set its centre point directly.
    struct FrameAt : ShapeFrame {
        FrameAt(Core& core, int point) : ShapeFrame(core) { p_ = point; }
    };
    Started s(9);
    // Stones of both colours around the centre, one on the edge.
    for (const auto [x, y, colour] : {std::array{5, 4, 1}, {6, 5, 2}, {4, 6, 1}, {3, 3, 2}, {7, 7, 1}, {5, 1, 2}})
        s.play(x, y, colour);
    // The centre, a point on the second line and the corner: the last two have frames that reach
    // over the edge, so turned reads of cells off the board are compared too.
    for (const auto [x, y] : {std::array{5, 5}, {4, 2}, {1, 1}}) {
        for (const bool mirror : {false, true}) {
            FrameAt turned(s.core(), s.index(x, y));
            FrameAt plain(s.core(), s.index(x, y));
            ASSERT_TRUE(turned.load());
            ASSERT_TRUE(plain.load());
            turned.setMirror(mirror);
            plain.setMirror(mirror);
            // The plain frame is rotated at the end of each pass and so has made k turns, while
            // the other stays as loaded and is told k with every read.
            for (int k = 0; k < 4; ++k) {
                for (int c = 0; c < NeighbourCount; ++c) {
                    const Cell cell = static_cast<Cell>(c);
                    // Both frames work on one core, so ViewRotation is shared between them. It
                    // runs 4, 3, 2, 1 and is set afresh before each of the two reads, so that both
                    // start from the same value.
                    s.core().position().ViewRotation = static_cast<std::uint8_t>(4 - k);
                    const int read = turned.atTurned(cell, k);
                    s.core().position().ViewRotation = static_cast<std::uint8_t>(4 - k);
                    EXPECT_EQ(read, plain.at(cell))
                        << x << "," << y << " mirror " << mirror << " turns " << k << " cell " << c;
                    for (int w = 0; w <= static_cast<int>(Want::EmptyOrA); ++w)
                        EXPECT_EQ(turned.isTurned(cell, static_cast<Want>(w), k), plain.is(cell, static_cast<Want>(w)))
                            << x << "," << y << " mirror " << mirror << " turns " << k << " cell " << c << " want "
                            << w;
                }
                plain.rotate();
            }
        }
    }
}

TEST(StatePoolTest, AGivenCopyIsTakenAgainAndACopiedPoolKeepsNone) {
    nuvrad::StatePool<std::array<int, 4>> pool;
    std::unique_ptr<std::array<int, 4>> first = pool.take();
    std::unique_ptr<std::array<int, 4>> second = pool.take();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first.get(), second.get());
    // The address is noted before the move, after which first is null.
    const std::array<int, 4>* kept = first.get();
    pool.give(std::move(first));
    // The pool is copied from a const object and then once more, while the given array is still
    // inside the first pool.
    const nuvrad::StatePool<std::array<int, 4>> copied(pool);
    nuvrad::StatePool<std::array<int, 4>> copy = copied;
    const std::unique_ptr<std::array<int, 4>> fromCopy = copy.take();
    // Comparing addresses proves something because the first pool still owns the kept array, so a
    // new allocation cannot happen to land on it.
    EXPECT_NE(fromCopy.get(), kept) << "a copy shares no kept object";
    const std::unique_ptr<std::array<int, 4>> again = pool.take();
    EXPECT_EQ(again.get(), kept);
    // Here again is still holding the array, so its address is in use and a second take has to
    // deliver another one.
    EXPECT_NE(pool.take().get(), kept) << "taken once only";
}

TEST(CorePlacementTest, ProbeLeavesTheCoreUnchanged) {
    std::mt19937 rng(17);
    for (int size : {9, 19}) {
        Started s(size);
        for (int move = 0; move < 60; ++move) {
            const int colour = 1 + move % 2;
            const std::int32_t p = enginetest::randomLegalPoint(*s.engine, size, colour, rng);
            s.engine->SetMove(p, colour, &s.count, s.captured.data());
        }
        Core& core = s.core();
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            for (int colour : {1, 2}) {
                // Board, header and pattern blocks are copied before the probe and compared field
                // by field after it, for occupied points and cells off the board as well as for
                // empty ones.
                const BoardCells board = core.position().CoreBoard;
                const PositionHeader header = core.position().header;
                const PatternArea patterns = core.position().PatternBlocks;
                const TrialResult trial = core.TryMove(p, colour);
                ASSERT_EQ(core.position().CoreBoard, board) << p;
                ASSERT_EQ(core.position().PatternBlocks, patterns) << p;
                ASSERT_EQ(core.position().header.ChainLibs, header.ChainLibs) << p;
                ASSERT_EQ(core.position().header.ChainStones, header.ChainStones) << p;
                ASSERT_EQ(core.position().header.ChainFlags, header.ChainFlags) << p;
                ASSERT_EQ(core.position().header.KoPoint, header.KoPoint) << p;
                ASSERT_EQ(core.position().header.LastCaptureCount, header.LastCaptureCount) << p;
                // An occupied point or one off the board is only tested for leaving no trace;
                // legality and liberties are compared for empty points.
                if (!core.isEmpty(p)) continue;
                const XY point = s.engine->think().IndexToPoint(p);
                // TryMove takes the core's colour and CanGo the engine's. The two are exchanged,
                // so core colour 1 is asked as 3 - 1 = 2.
                ASSERT_EQ(trial.legal(), s.engine->CanGo(point, 3 - colour) == 1) << p << " colour " << colour;
                if (!trial.legal()) continue;
                // The probe's liberties are those of a real placement.
                auto placed = std::make_unique<Core>(core);
                // The real placement runs on a copy, so that the next point is again probed on the
                // untouched position.
                const PlacementResult real = placed->placeChecked(p, colour, true);
                ASSERT_TRUE(real.placed);
                ASSERT_EQ(trial.liberties, real.liberties) << p << " colour " << colour;
                const int id = placed->position().CoreBoard[p];
                // Several stones can share a lone-stone id, so counting liberties by that id would
                // mix unrelated stones.
                if (!isLoneStoneId(id)) {
                    ASSERT_EQ(real.liberties, placed->countChainLiberties(id)) << p;
                    // The liberty list: the first four liberties in point order.
                    const auto& b = placed->position().CoreBoard;
                    std::vector<int> first;
                    for (int q = FirstPoint; q <= LastPoint && first.size() < 4; ++q)
                        if (b[q] == 0 &&
                            (b[q - 1] == id || b[q + 1] == id || b[q - GridWidth] == id || b[q + GridWidth] == id))
                            first.push_back(q);
                    std::array<int, 4> listed{};
                    // The list holds at most four entries and n says how many are filled; the rest
                    // of the array is not compared.
                    const int n = placed->CoreLibertyList(id, listed);
                    ASSERT_EQ(std::vector<int>(listed.begin(), listed.begin() + n), first) << p;
                }
            }
        }
    }
}

TEST(CorePlacementTest, RandomPlayDeletionsAndTakeBacksMatchARebuild) {
    std::mt19937 rng(2024);
    for (int size : {9, 13, 19}) {
        Started s(size);
        std::vector<std::int32_t> played;
        for (int step = 0; step < 220; ++step) {
            // Out of 100 rolls 8 take back, 6 delete, 3 pass and 83 play. With nothing played, a
            // roll for deletion lands in the pass branch instead.
            const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
            const int colour = 1 + step % 2;
            if (roll < 8) {
                // Taking back with an empty record must return 0 and not 1.
                ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), played.empty() ? 0 : 1);
                if (!played.empty()) played.pop_back();
            } else if (roll < 14 && !played.empty()) {
                // The target may be a pass or a point whose stone has gone since, because a
                // deletion removes nothing from this list. The call is expected to return 1 all
                // the same.
                const std::int32_t target =
                    played[std::uniform_int_distribution<std::size_t>(0, played.size() - 1)(rng)];
                ASSERT_EQ(s.engine->DeleteStone(target), 1);
            } else if (roll < 17) {
                ASSERT_EQ(s.engine->SetMove(0, colour, &s.count, s.captured.data()), 1);
                played.push_back(0);
            } else {
                const std::int32_t p = enginetest::randomLegalPoint(*s.engine, size, colour, rng);
                ASSERT_EQ(s.engine->SetMove(p, colour, &s.count, s.captured.data()), 1);
                played.push_back(p);
            }
            ASSERT_EQ(checkConsistent(s.core()), "") << "size " << size << " step " << step;
            // The consistency check looks at the core as it stands after every step; on every
            // tenth step the core is also compared with one rebuilt from scratch.
            if (step % 10 == 0) {
                ASSERT_EQ(checkAgainstRebuild(s.core()), "") << "size " << size << " step " << step;
            }
        }
    }
}

TEST(CorePlacementTest, WithoutDeletionsTheCoreHoldsTheRulesBoardStones) {
    std::mt19937 rng(99);
    Started s(19);
    for (int step = 0; step < 300; ++step) {
        const int colour = 1 + step % 2;
        // Steps 36, 73, 110 and so on take one move back, so the boards are also compared after
        // undone captures.
        if (step % 37 == 36) {
            ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
        } else {
            const std::int32_t p = enginetest::randomLegalPoint(*s.engine, 19, colour, rng);
            ASSERT_EQ(s.engine->SetMove(p, colour, &s.count, s.captured.data()), 1);
        }
        const std::vector<int> colours = enginetest::coreColours(s.core());
        for (int y = 1; y <= 19; ++y)
            for (int x = 1; x <= 19; ++x) {
                const int rules = s.engine->board().cell(static_cast<XY>(xyOf(x, y)));
                // Empty stays 0 and the colours swap: black is 1 on the rules board and 3 - 1 = 2
                // in the core.
                ASSERT_EQ(colours[static_cast<std::size_t>(s.index(x, y))], rules == 0 ? 0 : 3 - rules) << step;
            }
    }
}

TEST(CorePlacementTest, RunningOutOfChainIdsLeavesOnlyThatStoneOutOfTheCore) {
    Started s(19);
    // Sixty two-stone chains of black: none of them can give its id to a lone-stone id.
    for (int y = 1; y <= 16; y += 3) {
        // Rows 1, 4, 7, 10, 13 and 16 with ten columns each make the sixty pairs. One empty line
        // lies between neighbouring pairs in both directions, so none of them merge.
        for (int x = 1; x <= 19; x += 2) {
            ASSERT_EQ(s.play(x, y, 1), 1);
            ASSERT_EQ(s.play(x, y + 1, 1), 1) << "the rules board always takes the stone";
        }
    }
    EXPECT_EQ(checkConsistent(s.core()), "");
    // Counts the stones that the rules board has and the core lacks, and checks on the way that
    // the core never holds a stone the rules board does not have, nor one of the wrong colour.
    auto missing = [&] {
        const std::vector<int> colours = enginetest::coreColours(s.core());
        int out = 0;
        for (int y = 1; y <= 19; ++y)
            for (int x = 1; x <= 19; ++x) {
                const int rules = s.engine->board().cell(static_cast<XY>(xyOf(x, y)));
                const int core = colours[static_cast<std::size_t>(s.index(x, y))];
                EXPECT_TRUE(core == 0 || core == 3 - rules) << x << "," << y;
                out += rules != 0 && core == 0;
            }
        return out;
    };
    // Black's ids up to 0x76 hold 59 chains; the last chain lacks its second stone in the core.
    EXPECT_EQ(missing(), 1);
    // The last move is the stone the core could not take, so taking it back brings the two boards
    // into agreement again.
    ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
    EXPECT_EQ(missing(), 0);
    EXPECT_EQ(checkConsistent(s.core()), "");
}

TEST(CorePlacementTest, LoneStonesShareIdsByLibertiesOnceIdsRunOut) {
    Started s(19);
    // Pairs are added until id 0x6E has stones. The outer loop runs on, but its inner loop then
    // stops at once.
    for (int y = 1; y <= 16; y += 3)
        for (int x = 1; x <= 19 && s.core().position().header.ChainStones[0x6E] == 0; x += 2) {
            s.play(x, y, 1);
            s.play(x, y + 1, 1);
        }
    const auto& board = s.core().position().CoreBoard;
    // Black is core colour 2: even lone-stone ids.
    ASSERT_EQ(s.play(10, 18, 1), 1);
    // With the own ids gone the id tells the liberties: four give 0x7E, three 0x7C and two 0x7A.
    // Each white stone played beside it takes one liberty and lowers the id by two.
    EXPECT_EQ(board[s.index(10, 18)], 0x7E);
    ASSERT_EQ(s.play(9, 18, 2), 1);
    EXPECT_EQ(board[s.index(10, 18)], 0x7C);
    ASSERT_EQ(s.play(11, 18, 2), 1);
    EXPECT_EQ(board[s.index(10, 18)], 0x7A);
    EXPECT_EQ(s.core().position().header.ChainLibs[0x7A], 2);
    EXPECT_EQ(checkConsistent(s.core()), "");
}

TEST(CorePlacementTest, AStoneFallingToOneLibertyTakesTheIdOfARelabelledLoneChain) {
    Started s(19);
    const auto& pos = s.core().position();
    std::uint8_t single = 0;
    for (int y = 1; y <= 16; y += 3)
        for (int x = 1; x <= 19 && pos.header.ChainStones[0x6E] == 0; x += 2) {
            s.play(x, y, 1);
            s.play(x, y + 1, 1);
            // The stone goes down right after the first pair, while ids are still plentiful, and
            // so gets one of its own.
            if (single == 0) {
                // A one-stone chain of its own (ids are searched from the colour + 2 on).
                ASSERT_EQ(s.play(4, 19, 1), 1);
                single = pos.CoreBoard[s.index(4, 19)];
            }
        }
    // An id below GameIdLimit belongs to one chain, unlike the shared lone-stone ids.
    ASSERT_LT(single, GameIdLimit);
    ASSERT_EQ(s.play(10, 18, 1), 1);
    ASSERT_EQ(pos.CoreBoard[s.index(10, 18)], 0x7E);
    // White takes three of the four neighbours and leaves only 10, 17 free. The shared ids seen
    // here stand for two to four liberties, so the stone now needs an id of its own.
    for (auto [x, y] : {std::pair{9, 18}, {11, 18}, {10, 19}}) ASSERT_EQ(s.play(x, y, 2), 1);
    EXPECT_EQ(pos.CoreBoard[s.index(4, 19)], 0x7C) << "the one-stone chain with three liberties gave up its id";
    // The freed id has passed to the stone in the middle. The stone at 4, 19 can do without it,
    // because its three liberties are expressed by the shared 0x7C.
    EXPECT_EQ(pos.CoreBoard[s.index(10, 18)], single);
    EXPECT_EQ(pos.header.ChainLibs[single], 1);
    EXPECT_EQ(checkConsistent(s.core()), "");
    EXPECT_EQ(checkAgainstRebuild(s.core()), "");
}

TEST(CorePlayTest, DeletingTheMiddleOfALineSplitsTheChain) {
    Started s(19);
    for (int x : {5, 6, 7}) ASSERT_EQ(s.play(x, 5, 1), 1);
    ASSERT_EQ(s.play(6, 6, 2), 1);
    Core& core = s.core();
    const auto& pos = core.position();
    // Both ids are noted before the deletion, so that the checks below can tell which half keeps
    // the old id.
    const std::uint8_t id = pos.CoreBoard[s.index(5, 5)];
    const std::uint8_t white = pos.CoreBoard[s.index(6, 6)];
    // The white stone touches the middle of the black line, which costs it one of four liberties.
    // Deleting that middle stone gives it back.
    EXPECT_EQ(pos.header.ChainLibs[white], 3);
    ASSERT_EQ(s.engine->DeleteStone(xyOf(6, 5)), 1);
    EXPECT_EQ(pos.CoreBoard[s.index(6, 5)], 0);
    EXPECT_EQ(pos.CoreBoard[s.index(5, 5)], id) << "the stone found last from 379 down keeps the id";
    EXPECT_NE(pos.CoreBoard[s.index(7, 5)], id);
    EXPECT_EQ(pos.header.ChainLibs[white], 4) << "the freed point is a liberty of the white stone";
    EXPECT_EQ(checkConsistent(core), "");

    // The deletion goes back together with the move before it.
    ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
    EXPECT_NE(pos.CoreBoard[s.index(6, 5)], 0);
    EXPECT_EQ(pos.CoreBoard[s.index(6, 6)], 0);
    EXPECT_EQ(checkConsistent(core), "");
    EXPECT_EQ(checkAgainstRebuild(core), "");
}

// A deletion belongs to the move played before it. The first take-back removes only 5, 5; the
// second removes 3, 3 together with its deletion and leaves an empty record, so a third has
// nothing to undo and returns 0.
TEST(CorePlayTest, DeletionFollowedByAMoveStaysAfterTakingTheMoveBack) {
    Started s(9);
    ASSERT_EQ(s.play(3, 3, 1), 1);
    ASSERT_EQ(s.engine->DeleteStone(xyOf(3, 3)), 1);
    ASSERT_EQ(s.play(5, 5, 2), 1);
    ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
    EXPECT_EQ(s.core().position().CoreBoard[s.index(3, 3)], 0);
    EXPECT_EQ(s.core().position().CoreBoard[s.index(5, 5)], 0);
    ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
    EXPECT_EQ(s.core().position().MoveRecordLength, 0);
    EXPECT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 0);
}

TEST(CorePlayTest, TakeBackRestoresCapturesAndTheirCounts) {
    Started s(9);
    for (auto [x, y, c] : {std::tuple{5, 5, 2}, {4, 5, 1}, {6, 5, 1}, {5, 4, 1}}) ASSERT_EQ(s.play(x, y, c), 1);
    // A copy, not a reference, since the position itself changes with the capture and the
    // take-back.
    const CorePosition before = s.core().position();
    // White at 5, 5 already has black on three sides; this stone fills the last liberty and
    // captures it.
    ASSERT_EQ(s.play(5, 6, 1), 1);
    ASSERT_EQ(s.count, 1);
    // The captured white stone (core colour 1) is booked in CapturedCount1.
    EXPECT_EQ(s.core().position().CapturedCount1, 1);
    EXPECT_NE(s.core().position().PointMarks[s.index(5, 7)] & 0x10, 0) << "an empty neighbour is marked";
    ASSERT_EQ(s.engine->UnMove(&s.count, s.captured.data()), 1);
    const CorePosition& after = s.core().position();
    EXPECT_EQ(after.CapturedCount1, 0);
    EXPECT_EQ(after.MoveRecordLength, before.MoveRecordLength);
    // Just the colour of the returned stone is compared, not its chain id, while the pattern
    // blocks must match the earlier ones exactly.
    EXPECT_EQ(enginetest::coreColours(s.core())[static_cast<std::size_t>(s.index(5, 5))], 1);
    EXPECT_EQ(after.PatternBlocks, before.PatternBlocks);
    EXPECT_EQ(checkConsistent(s.core()), "");
}

TEST(CorePlayTest, APointOffTheBoardNeverReachesThePlacement) {
    Core core;
    core.CoreStartUp();
    // Set between CoreStartUp and CoreNewGame, so that the new game is laid out for nine lines.
    core.position().header.HalfSize = 4;
    core.CoreNewGame();
    // 380, 400 and -1 lie outside the grid. 1 and 105 are grid cells that a nine-line board does
    // not use, so a mere check of the grid range would let them through.
    for (int point : {0x7F7F, 380, -1, 1, 105, 400}) EXPECT_EQ(core.CorePlay(2, point), 0) << point;
    EXPECT_FALSE(core.CoreDeleteStone(380));
    EXPECT_EQ(core.position().MoveRecordLength, 0);
    // An index such as 380 has the centred form 0, the same as the centre, point 190, so a missing
    // range check could put a stone there.
    EXPECT_EQ(core.position().CoreBoard[190], 0) << "the centre point stays empty";
}

TEST(CoreControlTest, ASnapshotRestorePutsBackTheSettingsTotalsAndKo) {
    Started s(9);
    Core& core = s.core();
    PositionHeader& h = core.position().header;
    // Four different words, set before the snapshot, so that a restore that skipped or mixed them
    // up would show.
    h.HeaderWords = {0x0102, 3, 4, 5};
    core.takeSnapshot();
    h.RuleByte = 1;
    h.HalfSize = 6;
    h.Level = 2;
    h.HeaderWords = {9, 9, 9, 9};
    h.KoPoint = 45;
    // The restore writes into the same header, so the reference h stays valid and shows the
    // restored values.
    core.CoreRestoreSnapshot();
    EXPECT_EQ(h.RuleByte, 0);
    EXPECT_EQ(h.HalfSize, 4);
    EXPECT_EQ(h.Level, 7);
    EXPECT_EQ(h.HeaderWords, (std::array<std::uint16_t, 4>{0x0102, 3, 4, 5}));
    EXPECT_EQ(h.KoPoint, 0);
}

TEST(CoreControlTest, PassAppendsItsWordAndClearsKo) {
    Started s(9);
    for (auto [x, y, c] :
         {std::tuple{4, 5, 1}, {5, 4, 1}, {5, 6, 1}, {6, 4, 2}, {6, 6, 2}, {7, 5, 2}, {5, 5, 2}, {6, 5, 1}})
        ASSERT_EQ(s.play(x, y, c), 1);
    Core& core = s.core();
    // Black at 6, 5 has just captured the white stone at 5, 5 and is itself surrounded by white on
    // the other three sides, so the emptied point is the ko point.
    EXPECT_EQ(core.position().header.KoPoint, s.index(5, 5));
    // Point 0 is a pass. The return value is 0 although the pass is recorded, so 0 from CorePlay
    // does not by itself mean that nothing changed.
    EXPECT_EQ(core.CorePlay(1, 0), 0);
    EXPECT_EQ(core.position().header.KoPoint, 0);
    // MoveRecordLength counts bytes and an entry is a 16-bit word, so half the length is the
    // number of entries and the last one sits at words - 1.
    const int words = core.position().MoveRecordLength / 2;
    EXPECT_EQ(core.position().MoveRecord[static_cast<std::size_t>(words - 1)] & 0xF000,
              core.position().SideToMove == 1 ? 0x1000 : 0x2000);
}

TEST(CoreControlTest, AbortRequestGivesTheOperationUpFromTheSnapshot) {
    Core core;
    core.CoreStartUp();
    core.CoreNewGame();
    // With no request pending the check must return normally.
    EXPECT_NO_THROW(core.interruptCheck());
    ASSERT_EQ(core.CorePlay(1, pointIndex(4, 4)), 1);
    core.control().AbortRequest = 3;
    EXPECT_THROW(core.interruptCheck(), CoreAbandon);
    // Request 3 throws but leaves the position as it is, so the stone just played is still there.
    EXPECT_NE(core.position().CoreBoard[pointIndex(4, 4)], 0) << "3 abandons without restoring";
    core.control().AbortRequest = 1;
    EXPECT_THROW(core.interruptCheck(), CoreAbandon);
    // Request 1 restores the snapshot before it throws, and that snapshot is older than the stone.
    EXPECT_EQ(core.position().CoreBoard[pointIndex(4, 4)], 0) << "the snapshot before the move";
}

TEST(CoreControlTest, StatusPassTurnsJudgedValuesIntoStatuses) {
    Core core;
    core.CoreStartUp();
    core.CoreNewGame();
    CorePosition& pos = core.position();
    struct Case {
        // The sign alone does not decide: 4 and 1 become status 1 with the value 6, and -1 becomes
        // status 2 with -6, but 2 and -3 end neutral with 0 for both.
        int value, status, after;
    };
    const std::array<Case, 5> cases{{{2, 0, 0}, {4, 1, 6}, {-1, 2, -6}, {-3, 0, 0}, {1, 1, 6}}};
    // Case i goes to point i + 1, because index 0 is not a grid point.
    for (std::size_t i = 0; i < cases.size(); ++i)
        pos.JudgedTerritoryValue[static_cast<int>(i) + 1] = static_cast<std::int8_t>(cases[i].value);
    // A colour-1 stone inside a colour-2 group is dead and counts for colour 2.
    pos.CoreBoard[101] = 5;
    // The id 5 is odd and so belongs to colour 1, while the group number placed here is that of
    // the enclosing side.
    pos.PointGroup[101] = 2;
    pos.GroupState[2] = 1;
    core.statusPass();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(pos.PointStatus[static_cast<int>(i) + 1], cases[i].status) << i;
        EXPECT_EQ(pos.JudgedTerritoryValue[static_cast<int>(i) + 1], cases[i].after) << i;
    }
    EXPECT_EQ(pos.PointStatus[101], 2);
}

TEST(CoreControlTest, TheSecondScanJudgesTheEmptyPointsBesideADeadLoneStoneAgain) {
    Started s(19);
    // 57 white stones apart use up white's chain ids.
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 19; ++x)
            if ((x + y) % 2 == 0) s.play(x, y, 2);
    // A black wall on row 9 stands between the white stones above and the fight below.
    for (int x = 1; x <= 19; ++x) s.play(x, 9, 1);
    // A white stone with two liberties shut in by black: dead.
    for (auto [x, y] : {std::pair{9, 15}, {11, 15}, {10, 13}, {10, 17}, {9, 14}, {11, 14}, {9, 16}, {11, 16}})
        s.play(x, y, 1);
    // The stone at 10, 15 has black to the left and right; its two liberties 10, 14 and 10, 16 are
    // each closed in by black on their other three sides.
    ASSERT_EQ(s.play(10, 15, 2), 1);
    ASSERT_EQ(s.core().position().CoreBoard[s.index(10, 15)], 0x7B) << "white's lone-stone id for two liberties";
    // One value for each point of the 19 x 19 board.
    std::vector<std::int32_t> values(361);
    ASSERT_EQ(s.engine->CalcTerritory(values.data()), 1);
    // The values lie row by row from the top, counted from 0: the point 10, 15 is entry 14 x 19 +
    // 9 = 275.
    auto at = [&](int x, int y) { return values[static_cast<std::size_t>((y - 1) * 19 + (x - 1))]; };
    EXPECT_EQ(at(10, 15), 1) << "the dead stone counts for black";
    EXPECT_EQ(at(10, 14), 1) << "its liberties are black's";
    EXPECT_EQ(at(10, 16), 1);
}

}  // namespace

}  // namespace core_test
