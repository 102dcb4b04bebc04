// The view, trial moves and the chain-neighbour services of the core.

#include "engine/Core.h"

#include <gtest/gtest.h>

namespace view_test {

using namespace nuvrad;

namespace {

// Each test starts on its own core, which is started up and then given a new game, so stones,
// flags and view settings do not carry over. A stone that put() cannot play fails the test, but
// the assertion leaves put() alone and the test body runs on.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        core.CoreStartUp();
        core.CoreNewGame();
    }
    // Plays core colour `colour` at (x, y) of the 19 x 19 grid.
    void put(int x, int y, int colour) { ASSERT_EQ(core.CorePlay(colour, pointIndex(x, y)), 1) << x << "," << y; }
    // The cell of any stone names its chain, and the same number indexes the chain tables such as
    // ChainFlags.
    int id(int x, int y) const { return core.position().CoreBoard[pointIndex(x, y)]; }

    Core core;
};

TEST_F(ViewTest, PointAtCodeTurnsWithTheView) {
    const int base = pointIndex(10, 10);
    EXPECT_EQ(core.PointAtCode(base, 0), base - 1);
    // Code 12 is the offset (-2,1): with 20 cells to a row, two left and one down is base + 20 -
    // 2.
    EXPECT_EQ(core.PointAtCode(base, 12), base + 20 - 2);
    core.position().ViewRotation = 3;
    // Rotation 3 takes an offset (dx,dy) to (-dy,dx), so (-1,0) becomes (0,-1), one row up.
    EXPECT_EQ(core.PointAtCode(base, 0), base - 20) << "left turns to above";
    EXPECT_EQ(core.PointAtCode(base, 12), base - 40 - 1) << "(-2,1) turns to (-1,-2)";
    // 255 stands for the base point itself, also while the view is turned.
    EXPECT_EQ(core.PointAt(base, 255), base);
}

TEST_F(ViewTest, RotatedPatternAgreesWithPointsUnderTheView) {
    // The stones lie at the offsets (-1,0), (0,-2) and (2,1) from the base. The last has a
    // different image in each of the eight views, so a wrong turn or mirror cannot pass by
    // symmetry.
    put(9, 10, 1);
    put(10, 8, 2);
    put(12, 11, 1);
    const int base = pointIndex(10, 10);
    for (int rotation = 4; rotation >= 1; --rotation) {
        core.position().ViewRotation = static_cast<std::uint8_t>(rotation);
        for (int flip : {0, 1}) {
            core.position().ViewFlip = static_cast<std::uint8_t>(flip);
            Pattern seen{};
            ASSERT_TRUE(core.LoadPatternInView(base, 255, seen));
            for (int c = 0; c < PatternFields; ++c) {
                // The pattern loaded in one go has to match the same fields looked up one by one
                // through the view.
                const ChainFacts facts = core.ChainColour(base, c);
                const int cell = core.position().CoreBoard[core.PointAtCode(base, c)];
                // Patterns hold 3 for a cell off the board, so the chain's colour counts just for
                // cells on it.
                const int expected = cell == OffBoard ? 3 : facts.colour;
                ASSERT_EQ(seen[static_cast<std::size_t>(c)], expected) << rotation << " " << flip << " " << c;
            }
        }
    }
}

TEST_F(ViewTest, ToggleFlipTwiceRestoresPatternAndFlag) {
    put(1, 2, 1);
    Pattern pattern{};
    ASSERT_TRUE(core.LoadPattern(pointIndex(1, 1), pattern));
    const Pattern original = pattern;
    core.ToggleFlip(pattern);
    EXPECT_EQ(core.position().ViewFlip, 1);
    // The only stone has colour 1, so a 2 here means that the flip exchanges the colours and does
    // not move the fields.
    EXPECT_EQ(pattern[3], 2);
    EXPECT_EQ(pattern[0], 3) << "off-board fields stay";
    core.ToggleFlip(pattern);
    EXPECT_EQ(core.position().ViewFlip, 0);
    EXPECT_EQ(pattern, original);
}

TEST_F(ViewTest, TryMoveClassifiesWhatAStoneMeets) {
    // The only liberty (2,1) of a colour-1 stone at (1,1) lies among colour 1's own stones.
    for (auto [x, y] : {std::pair{3, 1}, {2, 2}}) put(x, y, 1);
    // Colour 2 at (1,2) takes the corner's other liberty, which leaves a colour-1 stone there with
    // (2,1) alone.
    put(1, 2, 2);
    EXPECT_EQ(core.TryMove(pointIndex(3, 1), 1).outcome, TrialOutcome::Refused);
    EXPECT_EQ(core.TryMove(380, 1).outcome, TrialOutcome::Refused);
    EXPECT_EQ(core.TryMove(pointIndex(1, 1), 1).outcome, TrialOutcome::EnclosedSelfAtari);
    const TrialResult intoTheEye = core.TryMove(pointIndex(1, 1), 2);
    EXPECT_EQ(intoTheEye.outcome, TrialOutcome::Legal) << "joins the stone at (1,2)";
    // A lone stone of colour 2 inside colour 1's eye has no liberty.
    put(1, 3, 1);
    // This captures the stone at (1,2). The corner stone now has that point as a liberty, so a
    // colour-2 stone at (2,1) captures nothing and has no liberty of its own.
    put(1, 1, 1);
    EXPECT_EQ(core.TryMove(pointIndex(2, 1), 2).outcome, TrialOutcome::Suicide);
    const TrialResult open = core.TryMove(pointIndex(10, 10), 1);
    EXPECT_EQ(open.outcome, TrialOutcome::Legal);
    EXPECT_EQ(open.liberties, 4);
}

TEST_F(ViewTest, TryMoveReportsKoAndTheBarredRetake) {
    for (auto [x, y, c] : {std::tuple{4, 5, 1}, {5, 4, 1}, {5, 6, 1}, {6, 4, 2}, {6, 6, 2}, {7, 5, 2}, {5, 5, 2}})
        put(x, y, c);
    // The stone of colour 2 at (5,5) has (6,5) as its last liberty. Colour 1 takes it there and is
    // left with (5,5) as its own single liberty, which is the ko shape.
    EXPECT_EQ(core.TryMove(pointIndex(6, 5), 1).outcome, TrialOutcome::MakesKo);
    put(6, 5, 1);
    EXPECT_EQ(core.TryMove(pointIndex(5, 5), 2).outcome, TrialOutcome::KoForbidden);
    // The ban binds the side that lost the stone; colour 1 may fill the ko.
    EXPECT_EQ(core.TryMove(pointIndex(5, 5), 1).outcome, TrialOutcome::Legal);
}

TEST_F(ViewTest, TryMoveAfterBlockUsesAnOpposingStoneForTheTrialOnly) {
    const BoardCells before = core.position().CoreBoard;
    // Code 255 puts the move on the corner itself and code 2 the block on its right, in the colour
    // opposing the mover's 1. Of the corner's two liberties (1,2) remains.
    const TrialResult blocked = core.TryMoveAfterBlock(pointIndex(1, 1), 255, 2, 1);
    EXPECT_EQ(blocked.outcome, TrialOutcome::Legal);
    EXPECT_EQ(blocked.liberties, 1) << "the block on the right leaves one liberty";
    EXPECT_EQ(core.position().CoreBoard, before);
    put(2, 1, 2);
    // The corner is still empty, but the block's own point is now taken, which is enough to refuse
    // the trial.
    EXPECT_EQ(core.TryMoveAfterBlock(pointIndex(1, 1), 255, 2, 1).outcome, TrialOutcome::Refused);
}

TEST_F(ViewTest, AdjacentChainsListOpenOnesFirstAndNeverSafeOnes) {
    put(10, 10, 1);
    put(9, 10, 2);
    put(11, 10, 2);
    put(10, 9, 2);
    EXPECT_EQ(core.ListAdjacentChains(pointIndex(1, 1), 255, 4).total, 0) << "empty point";
    auto& flags = core.position().header.ChainFlags;
    // The flags are set by hand so that each neighbour has a different state. The dead chain was
    // played before the open one and must still be listed after it.
    flags[id(9, 10)] = FlagDead;
    flags[id(10, 9)] = FlagSafe;
    flags[id(11, 10)] = 0;
    const AdjacentCount found = core.ListAdjacentChains(pointIndex(10, 10), 255, 4);
    EXPECT_EQ(found.total, 2);
    EXPECT_EQ(found.open, 1);
    EXPECT_EQ(core.position().AdjacentChains[0], id(11, 10));
    EXPECT_EQ(core.position().AdjacentChains[1], id(9, 10));
    // A zero entry ends the list; the safe chain appears neither here nor in the total.
    EXPECT_EQ(core.position().AdjacentChains[2], 0);
}

TEST_F(ViewTest, WeakNeighboursCountContactsOfChainsInAtari) {
    // A colour-2 chain of two stones in atari touching the colour-1 chain twice.
    for (auto [x, y] : {std::pair{5, 5}, {5, 6}}) put(x, y, 1);
    for (auto [x, y] : {std::pair{6, 5}, {6, 6}}) put(x, y, 2);
    // These stones leave the pair of colour 2 with (6,7) as its only liberty.
    for (auto [x, y] : {std::pair{6, 4}, {7, 5}, {7, 6}}) put(x, y, 1);
    WeakNeighbours weak;
    ASSERT_TRUE(core.CoreListWeakNeighbours(id(5, 5), 1, weak));
    EXPECT_EQ(weak.atariCount, 1);
    EXPECT_EQ(weak.ids[0], id(6, 5));
    // Contacts count touching stones, not chains: (5,5) meets (6,5) and (5,6) meets (6,6).
    EXPECT_EQ(weak.contacts[0], 2);
    EXPECT_EQ(weak.ids[1], 0);
    ASSERT_TRUE(core.CoreListWeakNeighbours(id(6, 4), 1, weak));
    // The struct is filled afresh, so the earlier find does not add to this count.
    EXPECT_EQ(weak.count, 1);
    WeakNeighbours none;
    put(15, 15, 1);
    ASSERT_TRUE(core.CoreListWeakNeighbours(id(15, 15), 4, none));
    EXPECT_EQ(none.ids[0], 0);
    EXPECT_EQ(none.atariCount, 0);
}

TEST_F(ViewTest, EscapePointNeedsAnEmptyNeighbour) {
    for (auto [x, y] : {std::pair{2, 1}, {1, 2}}) put(x, y, 2);
    EXPECT_EQ(core.CoreFindEscapePoint(pointIndex(1, 1), 1, 0), 0) << "no empty neighbour";
    // All four neighbours are empty here and the left one is returned.
    EXPECT_EQ(core.CoreFindEscapePoint(pointIndex(10, 10), 1, 0), pointIndex(9, 10));
}

TEST(CoreValuesTest, CombineValuesIsARoundedHypotenuse) {
    struct Case {
        int a, b, value;
    };
    // A zero operand returns the other with its sign, as in (-3,0). Otherwise the root of the
    // squares is rounded: 10 and 10 give 14.14, so 14, and 5 and -1 give 5.10, so 5.
    for (const Case c : {Case{0, 5, 5}, {-3, 0, -3}, {3, 4, 5}, {10, 10, 14}, {5, -1, 5}})
        EXPECT_EQ(Core::CoreCombineValues(c.a, c.b), c.value) << c.a << "," << c.b;
    // 181 * 8 = 1448 is 4 times the root of 2 in 256ths, and 128 adds one half: 1576 / 256 cuts to
    // 6, the rounding of 5.66.
    EXPECT_EQ(Core::CoreHypot(4, 0 + 4), 181 * 8 + 128);
}

}  // namespace

}  // namespace view_test
