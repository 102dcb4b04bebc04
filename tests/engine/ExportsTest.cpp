// The exported functions as the client binds them, through dlopen.

#include "NuvradLibrary.h"

#include "engine/ExportGuard.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace exports_test {

using enginetest::NuvradLibrary;
using enginetest::xy;

namespace {

// Loads the engine library and calls its exported functions through the NuvradLibrary wrapper,
// checking return codes and what is written to the caller's buffers. The fixture starts the engine
// before its tests, which then open a board with NewEvent, play stones and compare captures,
// legality and territory. The load tests use a library of their own, because they look at the
// state before the start and after the unload. Points travel as one packed value from xy(), with 0
// for a pass, while territory comes back row by row.
class ExportsTest : public ::testing::Test {
protected:
    // A fatal assertion here skips the test body. FirstInitial gives 1 once per load, so a library
    // still resident from an earlier test in the same process would fail this check.
    void SetUp() override {
        ASSERT_TRUE(lib.loaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
    }

    // Resets count first, so a number left by the previous move can't pass for this one's
    // captures. Colours need not alternate; several tests play the same side repeatedly.
    std::int32_t play(int x, int y, int colour) {
        count = -1;
        return lib.SetMove(xy(x, y), colour, &count, points.data());
    }

    NuvradLibrary lib;
    std::int32_t count = -1;
    // 361 is 19 x 19, enough for a capture list on the largest board used here.
    std::array<std::int16_t, 361> points{};
};

std::int32_t throwsRuntimeError() { throw std::runtime_error("table overrun"); }
std::int32_t throwsBadAlloc() { throw std::bad_alloc(); }
std::int32_t throwsInt() { throw 7; }

TEST(ExportGuardTest, ResultsPassAndTheLibraryRefusesOnAnException) {
    using nuvrad::ExceptionPolicy;
    EXPECT_EQ(nuvrad::guarded<ExceptionPolicy::Refuse>([] { return 1; }), 1);
    EXPECT_EQ(nuvrad::guarded<ExceptionPolicy::Abort>([] { return 1; }), 1);
    // The functions share one signature, so the list deduces a single pointer type. Between them
    // they throw two standard exceptions and an int, which no handler for std::exception would
    // catch.
    for (auto call : {throwsRuntimeError, throwsBadAlloc, throwsInt})
        EXPECT_EQ(nuvrad::guarded<ExceptionPolicy::Refuse>(call), 0);
}

TEST(ExportGuardDeathTest, TheTestBuildAbortsWithTheExceptionsText) {
    using nuvrad::ExceptionPolicy;
    // The death test runs the call in a child process and matches the text against its stderr, so
    // the abort doesn't end the test run.
    EXPECT_DEATH(nuvrad::guarded<ExceptionPolicy::Abort>(throwsRuntimeError), "engine export: table overrun");
    EXPECT_DEATH(nuvrad::guarded<ExceptionPolicy::Abort>(throwsInt), "engine export: not a standard exception");
#ifdef NUVRAD_ABORT_ON_EXCEPTION
    // Without a template argument the policy follows the build: abort where the macro is defined,
    // refusal with 0 otherwise.
    EXPECT_DEATH(nuvrad::guarded(throwsBadAlloc), "engine export: std::bad_alloc");
#else
    EXPECT_EQ(nuvrad::guarded(throwsBadAlloc), 0);
#endif
}

TEST(ExportsLoadTest, OnlyTheNineExportsAreVisible) {
    NuvradLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // RTLD_NOLOAD finds the library only if it is already resident, so this looks at the copy lib
    // holds. It also takes a reference, which the dlclose below gives back.
    void* handle = dlopen(NUVRAD_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    // These are the mangled names of the internal methods Core::CorePlay(int, int) and
    // NuvradEngine::SetMove(int, int, int*, short*). Keep them in step with the signatures, since
    // an outdated name gives null too.
    EXPECT_EQ(dlsym(handle, "_ZN6nuvrad4Core9CorePlayEii"), nullptr);
    EXPECT_EQ(dlsym(handle, "_ZN6nuvrad12NuvradEngine8SetMoveEiiPiPs"), nullptr);
    dlclose(handle);
}

TEST(ExportsLoadTest, EveryLoadStartsFreshAndUnloadingReallyUnloads) {
    // The second round repeats the refusals before the start, which fail if any state outlives the
    // first unload.
    for (int round = 0; round < 2; ++round) {
        NuvradLibrary lib;
        ASSERT_TRUE(lib.loaded()) << lib.error();
        std::array<std::int32_t, 81> values{};
        // Values the engine wouldn't write by chance, like the -3 in count below, show that a
        // refused call leaves the caller's memory alone.
        values.fill(-7);
        EXPECT_EQ(lib.CalcTerritory(values.data()), 0) << "before the start";
        EXPECT_EQ(values[0], -7);
        EXPECT_EQ(lib.NewEvent(9), 0) << "before the start";
        std::int32_t count = -3;
        std::array<std::int16_t, 81> captured{};
        EXPECT_EQ(lib.SetMove(xy(1, 1), 1, &count, captured.data()), 0) << "before the start";
        EXPECT_EQ(lib.UnMove(&count, captured.data()), 0) << "before the start";
        EXPECT_EQ(lib.DeleteStone(xy(1, 1)), 0) << "before the start";
        EXPECT_EQ(count, -3);
        EXPECT_EQ(lib.CanGo(xy(1, 1), 1), 1) << "answered at any time";
        EXPECT_EQ(lib.SetLevel(2), 1) << "stored at any time";
        EXPECT_EQ(lib.FirstInitial(), 1);
        EXPECT_EQ(lib.FirstInitial(), 0);
        EXPECT_EQ(lib.NewEvent(9), 1);
        EXPECT_EQ(lib.SetMove(xy(5, 5), 1, &count, captured.data()), 1);
        lib.unload();
        // A null handle means that unload dropped the last reference. Any reference left open
        // elsewhere in the process would keep the library resident and fail this.
        EXPECT_EQ(dlopen(NUVRAD_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded after dlclose";
    }
}

TEST_F(ExportsTest, RefusesBadArgumentsWithoutChangingAnything) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(3, 3, 1), 1);
    EXPECT_EQ(lib.NewEvent(10), 0);
    EXPECT_EQ(lib.NewEvent(-19), 0);

    struct Case {
        std::int32_t point;
        std::int32_t colour;
    };
    // The first three cases have a good point and a bad colour, the others a bad point. 0x10000 |
    // xy(2, 2) holds a good point in its low sixteen bits, so cutting the argument to sixteen bits
    // would wrongly accept it.
    for (const Case c : {Case{xy(1, 1), 0}, Case{xy(1, 1), -1}, Case{xy(1, 1), 3}, Case{xy(10, 1), 1},
                         Case{xy(1, 10), 2}, Case{xy(0, 4), 1}, Case{xy(4, 0), 1}, Case{0x7F7F, 1}, Case{-1, 1},
                         Case{0x10000 | xy(2, 2), 1}, Case{xy(-1, 2) & 0xFFFF, 1}}) {
        count = -5;
        EXPECT_EQ(lib.SetMove(c.point, c.colour, &count, points.data()), 0) << c.point << " " << c.colour;
        EXPECT_EQ(count, -5);
        // Another colour is allowed on the empty corner; a bad point never.
        const bool otherColour = c.colour != 1 && c.colour != 2;
        EXPECT_EQ(lib.CanGo(c.point, c.colour), otherColour ? 1 : 0) << c.point << " " << c.colour;
    }
    EXPECT_EQ(lib.SetMove(xy(2, 2), 1, nullptr, points.data()), 0);
    EXPECT_EQ(lib.SetMove(xy(2, 2), 1, &count, nullptr), 0);
    EXPECT_EQ(lib.UnMove(nullptr, points.data()), 0);
    EXPECT_EQ(lib.DeleteStone(xy(10, 10)), 0);
    EXPECT_EQ(lib.CalcTerritory(nullptr), 0);
    EXPECT_EQ(lib.SetLevel(5), 0);
    EXPECT_EQ(lib.SetLevel(4), 1);

    // Nothing of the above reached the position: one black stone, one move.
    std::array<std::int32_t, 81> values{};
    ASSERT_EQ(lib.CalcTerritory(values.data()), 1);
    for (std::int32_t v : values) EXPECT_TRUE(v == 0 || v == 1) << v;
    // Entries are at (y - 1) * size + (x - 1), so the stone on (3,3) is at 2 * 9 + 2 = 20.
    EXPECT_EQ(values[2 * 9 + 2], 1);
    // The single accepted move can be taken back once; a second success would mean that a refused
    // call had been recorded.
    EXPECT_EQ(lib.UnMove(&count, points.data()), 1);
    EXPECT_EQ(lib.UnMove(&count, points.data()), 0);
}

TEST_F(ExportsTest, CaptureIsReportedAndTakenBack) {
    ASSERT_EQ(lib.NewEvent(19), 1);
    ASSERT_EQ(play(10, 10, 2), 1);
    ASSERT_EQ(play(9, 10, 1), 1);
    ASSERT_EQ(play(11, 10, 1), 1);
    ASSERT_EQ(play(10, 9, 1), 1);
    EXPECT_EQ(count, 0);
    // Black's fourth stone takes the last liberty of (10,10); the three before it captured
    // nothing.
    ASSERT_EQ(play(10, 11, 1), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0], xy(10, 10));
    EXPECT_EQ(lib.CanGo(xy(10, 10), 2), 0) << "suicide";

    count = -1;
    // UnMove fills the same count and list, here with the stones put back on the board.
    ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0], xy(10, 10));
    EXPECT_EQ(lib.CanGo(xy(10, 10), 1), 0) << "the stone is back";
    EXPECT_EQ(lib.CanGo(xy(10, 11), 1), 1);
}

TEST_F(ExportsTest, CapturedGroupIsListedRowByRow) {
    // Only the first pair spells out its type; the braced ones after it are converted to that
    // type.
    ASSERT_EQ(lib.NewEvent(9), 1);
    // White (2) three stones in an L at the corner, black surrounds them.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}}) ASSERT_EQ(play(x, y, 2), 1);
    for (auto [x, y] : {std::pair{3, 1}, {2, 2}}) ASSERT_EQ(play(x, y, 1), 1);
    // The group's liberties are (3,1), (2,2) and (1,3), so this move takes the last one and all
    // three stones come off.
    ASSERT_EQ(play(1, 3, 1), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(points[0], xy(1, 1));
    EXPECT_EQ(points[1], xy(2, 1));
    EXPECT_EQ(points[2], xy(1, 2));
}

TEST_F(ExportsTest, KoRetakeWaitsOneMove) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    // Black: (4,5) (5,4) (5,6); white: (6,5) (5,4)... a plain ko shape.
    for (auto [x, y, c] : {std::tuple{4, 5, 1}, {5, 4, 1}, {5, 6, 1}, {6, 4, 2}, {6, 6, 2}, {7, 5, 2}, {5, 5, 2}})
        ASSERT_EQ(play(x, y, c), 1);
    // White's (5,5) has its last liberty here. Black's new stone is then left with (5,5) as its
    // own single liberty, which makes the shape a ko.
    ASSERT_EQ(play(6, 5, 1), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0], xy(5, 5));
    EXPECT_EQ(lib.CanGo(xy(5, 5), 2), 0) << "immediate retake";
    // Point 0 is a pass. It succeeds, reports no captures and lifts the ko ban.
    ASSERT_EQ(lib.SetMove(0, 2, &count, points.data()), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(lib.CanGo(xy(5, 5), 2), 1) << "after a pass";
    ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(lib.CanGo(xy(5, 5), 2), 0) << "the ko is back with the pass taken back";
}

TEST_F(ExportsTest, CanGoWithAnotherColourAllowsEveryEmptyPoint) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    // The ko shape above after black's capture, and two corners closed by
    // two stones: for colours 1 and 2 the ko point and one corner each are
    // barred; any other colour may go on every empty point.
    const std::vector<std::tuple<int, int, int>> stones{{2, 1, 2}, {1, 2, 2}, {9, 8, 1}, {8, 9, 1},
                                                        {4, 5, 1}, {5, 4, 1}, {5, 6, 1}, {6, 4, 2},
                                                        {6, 6, 2}, {7, 5, 2}, {5, 5, 2}, {6, 5, 1}};
    // The order matters: (6,5) must come last, so that it captures (5,5) and the ko is still live
    // for the checks below.
    for (auto [x, y, c] : stones) ASSERT_EQ(play(x, y, c), 1);
    ASSERT_EQ(lib.CanGo(xy(5, 5), 2), 0) << "the ko";
    ASSERT_EQ(lib.CanGo(xy(1, 1), 1), 0) << "suicide";
    ASSERT_EQ(lib.CanGo(xy(9, 9), 2), 0) << "suicide";
    std::set<std::int32_t> occupied;
    for (auto [x, y, c] : stones) occupied.insert(xy(x, y));
    occupied.erase(xy(5, 5));  // taken by (6,5)
    for (const std::int32_t colour : {0, -1, 3, 12, 0x7FFFFFFF}) {
        EXPECT_EQ(lib.CanGo(0, colour), 1) << "a pass, colour " << colour;
        // Eleven of the 81 points are occupied: twelve stones were played and one was captured.
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x)
                EXPECT_EQ(lib.CanGo(xy(x, y), colour), occupied.contains(xy(x, y)) ? 0 : 1)
                    << x << "," << y << " colour " << colour;
    }
    // The ko ban must survive all the queries above, so CanGo may not leave a trace of the moves
    // it tries.
    EXPECT_EQ(lib.CanGo(xy(5, 5), 2), 0) << "the board is left as it was";
}

TEST_F(ExportsTest, StoneOnOccupiedPointReplacesItAndLeavesItEmptyWhenTakenBack) {
    ASSERT_EQ(lib.NewEvent(13), 1);
    ASSERT_EQ(play(4, 4, 1), 1);
    ASSERT_EQ(play(4, 4, 2), 1);
    std::array<std::int32_t, 169> values{};
    ASSERT_EQ(lib.CalcTerritory(values.data()), 1);
    EXPECT_EQ(values[3 * 13 + 3], 2);
    // Takes back white's stone only; black's earlier stone on the point doesn't return.
    ASSERT_EQ(lib.UnMove(&count, points.data()), 1);
    EXPECT_EQ(lib.CanGo(xy(4, 4), 1), 1) << "empty on the rules board";
}

TEST_F(ExportsTest, TerritoryFollowsTheStonesOnEachSize) {
    for (int size : {9, 13, 19}) {
        ASSERT_EQ(lib.NewEvent(size), 1);
        // Stones on the 3-3 points, each with its corner; a stone deleted
        // from the core on an open side point.
        ASSERT_EQ(play(3, 3, 1), 1);
        ASSERT_EQ(play(size - 2, size - 2, 2), 1);
        // The middle of the first line: column 5, 7 or 10 for sizes 9, 13 and 19.
        ASSERT_EQ(play(size / 2 + 1, 1, 2), 1);
        ASSERT_EQ(lib.DeleteStone(xy(size / 2 + 1, 1)), 1);
        // One entry more than the board has points, holding -9 to catch a write past the end.
        std::vector<std::int32_t> values(static_cast<std::size_t>(size * size) + 1, -9);
        ASSERT_EQ(lib.CalcTerritory(values.data()), 1);
        EXPECT_EQ(values[0], 1) << "the corner behind the black stone";
        EXPECT_EQ(values[static_cast<std::size_t>(2 * size + 2)], 1);
        EXPECT_EQ(values[static_cast<std::size_t>(size / 2)], 2) << "a deleted stone falls back to the rules board";
        // The white stone on (size - 2, size - 2); on a 9 x 9 board that is (7,7), index 6 * 9 + 6
        // = 60.
        EXPECT_EQ(values[static_cast<std::size_t>((size - 3) * size + size - 3)], 2);
        EXPECT_EQ(values[static_cast<std::size_t>(size * size - 1)], 2);
        EXPECT_EQ(values[static_cast<std::size_t>(size * size)], -9) << "writes exactly size x size entries";
        EXPECT_EQ(lib.EndEvent(), 1);
    }
}

}  // namespace

}  // namespace exports_test
