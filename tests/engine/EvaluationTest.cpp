// The influence pass, the units and the connection candidates, read through
// the core's own tables.

#include "DiagramBoard.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/FrameCells.h"
#include "engine/InfluencePass.h"
#include "engine/KeptPoints.h"
#include "engine/ShapePass.h"
#include "engine/NuvradEngine.h"
#include "engine/TrialShortcut.h"
#include "engine/UnitAssessment.h"
#include "engine/UnitBuilder.h"
#include "engine/UnitLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace evaluation_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

// An engine with a position set up stone by stone (exported colours: 1 black, 2 white).
class Board {
public:
    // The checks are EXPECT because a fatal ASSERT returns from its function in a way a
    // constructor does not allow. The engine already exists here: its default initialiser runs
    // before this body.
    explicit Board(int size) : size_(size) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(size), 1);
    }
    bool play(int x, int y, int colour) { return playAt(xyOf(x, y), colour); }
    // True only when SetMove accepts the move. The captured points land in a buffer that has no
    // accessor, so a test that needs them calls SetMove on the engine with its own buffer.
    bool playAt(std::int32_t xy, int colour) { return engine_->SetMove(xy, colour, &count_, captured_.data()) == 1; }
    // The engine hands out its core as const; the cast lets the tests write status bytes and
    // tables directly. The reference is live, so a test that needs an earlier state has to copy it
    // before the next move or pass.
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    CorePosition& pos() { return core().position(); }
    EvaluationTables& ev() { return core().evaluation(); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }
    int unitAt(int x, int y) { return pos().PointGroup[index(x, y)]; }
    // Signed: positive leans to core colour 1, which is white (exported colour 2), and negative to
    // core colour 2, which is black.
    int influence(int x, int y) { return pos().AreaValue[index(x, y)]; }
    int size() const { return size_; }
    NuvradEngine& engine() { return *engine_; }

private:
    int size_;
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    std::int32_t count_ = 0;
    std::array<std::int16_t, 361> captured_{};
};

// Plays `moves` random legal moves, black first, alike on two boards of one size.
void playSameRandomMoves(Board& a, Board& b, int moves, std::mt19937& rng) {
    // The point is drawn on the first board alone, and the second has to accept it, which relies
    // on both holding the same position. A failed ASSERT leaves just this helper, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    for (int m = 0; m < moves; ++m) {
        const int colour = 1 + m % 2;
        const std::int32_t xy = enginetest::randomLegalPoint(a.engine(), a.size(), colour, rng);
        ASSERT_TRUE(a.playAt(xy, colour));
        ASSERT_TRUE(b.playAt(xy, colour));
    }
}

TEST(InfluencePassTest, AnEmptyBoardRatesNothing) {
    for (int size : {9, 13, 19}) {
        Board b(size);
        b.core().EvaluateInfluence();
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                const int p = b.index(x, y);
                EXPECT_EQ(b.pos().AreaValue[p], 0);
                EXPECT_EQ(b.pos().TerritoryValue[p], 0);
                EXPECT_EQ(b.ev().PointState[p], StateRated);
            }
        }
        // The result is true when there was nothing to build, so a board without stones has to
        // give true at each size.
        EXPECT_TRUE(UnitBuilder(b.core()).BuildUnits()) << "no unit on an empty board";
    }
}

TEST(InfluencePassTest, AStoneOfADeadStringLeansSixToTheOtherColour) {
    for (int colour : {1, 2}) {
        Board b(19);
        ASSERT_TRUE(b.play(10, 10, colour));
        const int s = b.pos().CoreBoard[b.index(10, 10)];
        // Written after the move and before the pass, so that the pass reads this very byte. An
        // odd string then leans -6 and puts 6 into EvalTotal1; an even one leans +6 and puts 6
        // into EvalTotal2. The other total stays 0.
        b.pos().header.ChainFlags[s] = 0x1F;
        b.core().EvaluateInfluence();
        const bool odd = s & 1;
        EXPECT_EQ(b.influence(10, 10), odd ? -6 : 6);
        EXPECT_EQ(odd ? b.ev().EvalTotal1 : b.ev().EvalTotal2, 6);
        EXPECT_EQ(odd ? b.ev().EvalTotal2 : b.ev().EvalTotal1, 0);
        EXPECT_EQ(b.ev().PointState[b.index(10, 10)], StateDeadStone);
    }
}

TEST(InfluencePassTest, SafeStonesLeanNothingAndTheirNeighboursLeanToThem) {
    Board b(19);
    ASSERT_TRUE(b.play(10, 10, 2));  // white: core colour 1, odd strings
    ASSERT_TRUE(b.play(10, 11, 2));
    const int s = b.pos().CoreBoard[b.index(10, 10)];
    // Both stones belong to one string, so one byte marks them both. The stone itself then rates
    // 0, while the empty points to its west and north turn positive, towards white.
    b.pos().header.ChainFlags[s] = StatusSafeMark;
    b.core().EvaluateInfluence();
    EXPECT_EQ(b.influence(10, 10), 0);
    EXPECT_GT(b.influence(9, 10), 0) << "positive influence favours colour 1";
    EXPECT_GT(b.influence(10, 9), 0);
}

TEST(InfluencePassTest, StoneRatingsFollowTheStatusByte) {
    struct Case {
        const char* name;
        std::uint8_t status;
        bool inAtari;  // a white corner stone with one liberty, else a white two-stone string
        int rating;    // of the white (odd, colour 1) stone
        bool libertyUnrated;
    };
    // The rated stone is white and odd, so a loss is negative. In atari, status 0x21 costs 3 and
    // 0x01 costs 5. With more liberties, 0x41 costs 3, 0x11 costs 4 and 0x1F the full 6. Reading
    // again, the safe mark and 0x71 cost nothing.
    const Case cases[] = {
        {"atari, reading again", FlagsRejudge, true, 0, false},
        {"atari, grade 2", 0x21, true, -3, true},
        {"atari, plain", 0x01, true, -5, true},
        {"safe mark", StatusSafeMark, false, 0, false},
        {"highest grade, several stones", 0x71, false, 0, false},
        {"grade 4", 0x41, false, -3, false},
        {"low grade", 0x11, false, -4, false},
        {"killed", 0x1F, false, -6, false},
    };
    for (const Case& c : cases) {
        Board b(9);
        ASSERT_TRUE(b.play(1, 1, 2));
        // Black on (2,1) leaves the corner stone a single liberty at (1,2). In the other cases
        // white takes (1,2) itself, which makes a string of two stones with three liberties:
        // (2,1), (2,2) and (1,3).
        if (c.inAtari)
            ASSERT_TRUE(b.play(2, 1, 1));
        else
            ASSERT_TRUE(b.play(1, 2, 2));
        const int p = b.index(1, 1);
        const int s = b.pos().CoreBoard[p];
        b.pos().header.ChainFlags[s] = c.status;
        InfluencePass pass(b.core());
        pass.MarkEmptyPoints();
        const int liberty = b.index(1, 2);
        // Preset to rated, so an unrated state found afterwards comes from RateStone. It has to
        // follow MarkEmptyPoints, which writes point states too. In the cases without atari this
        // index holds a white stone, and its state has to stay as set.
        b.ev().PointState[liberty] = StateRated;
        pass.RateStone(p, s);
        EXPECT_EQ(b.influence(1, 1), c.rating) << c.name;
        EXPECT_EQ(b.ev().PointState[liberty] == StateUnrated, c.libertyUnrated) << c.name;
    }
}

TEST(InfluencePassTest, APointEnclosedByLivingStonesIsAnEye) {
    Board b(9);
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}, {4, 4}, {6, 4}, {4, 6}, {6, 6}})
        ASSERT_TRUE(b.play(x, y, 1));
    // The eight stones are connected in a ring and form one string by now, so the same status byte
    // is written eight times. The centre is skipped because its cell value 0 is not a string id.
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x)
            if (b.pos().CoreBoard[b.index(x, y)] != 0)
                b.pos().header.ChainFlags[b.pos().CoreBoard[b.index(x, y)]] = FlagsRejudge;
    InfluencePass pass(b.core());
    pass.MarkEmptyPoints();
    pass.Run();
    // The two bounds hold for the influence pass alone: -3 to -6 for a black eye. The -8 expected
    // further down is written by the later eye-shape grading, so the cap of six must not be
    // assumed once the units are built.
    EXPECT_LE(b.influence(5, 5), -3) << "black is colour 2: negative influence";
    EXPECT_GE(b.influence(5, 5), -6) << "an eye is capped at six";
    EXPECT_EQ(b.ev().EyeMarks[b.index(5, 5)] & 3, 0) << "not marked as a contact point";
    // The eye-shape pass, at the end of the unit building, grades the clean
    // one-point eye as a full eye.
    b.core().EvaluateInfluenceAndUnits();
    EXPECT_EQ(b.influence(5, 5), -8);
    EXPECT_EQ(b.ev().EyeWeight[static_cast<std::size_t>(b.index(5, 5))], 12);
}

TEST(InfluencePassTest, ShadowListsMarkTheCodesBehindAStone) {
    Board b(19);
    InfluencePass pass(b.core());
    b.core().EvaluateInfluence();
    pass.RateEmptyPoint(b.index(10, 10));
    // A fresh reach table, then the west stone's shadow.
    EdgeMask reach{};
    // With a stone directly to the west, the codes behind it as seen from the centre get 0x40: W2
    // on the same row and N2W3 further out. E2 lies on the opposite side and stays 0.
    shadowBehind(reach, W);
    EXPECT_EQ(reach[W2], 0x40);
    EXPECT_EQ(reach[N2W3], 0x40);
    EXPECT_EQ(reach[E2], 0);
    EXPECT_EQ(reach[SW], 0) << "the diagonals are covered, not shadowed";
}

TEST(InfluencePassTest, OffBoardCodesAreTheCodesLeavingTheSquare) {
    // One engine through the sizes, so that a changed board extent is seen.
    Board b(19);
    for (int size : {19, 9, 13, 19}) {
        ASSERT_EQ(b.engine().NewEvent(size), 1);
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                // One bit per neighbour code in a 64-bit word, so the shift below needs
                // NeighbourCount to be at most 64. The square meant is that of the current size:
                // on 9 lines, a step of dx = 1 from x = 9 gives tx = 10 and counts as outside,
                // although a 19-line board has that column.
                const std::uint64_t off = b.core().offBoardCodes(b.index(x, y));
                for (int code = 0; code < NeighbourCount; ++code) {
                    const int tx = x + NeighbourDeltas[static_cast<std::size_t>(code)].dx;
                    const int ty = y + NeighbourDeltas[static_cast<std::size_t>(code)].dy;
                    const bool outside = tx < 1 || tx > size || ty < 1 || ty > size;
                    ASSERT_EQ(((off >> code) & 1) != 0, outside) << size << ": " << x << "," << y << " code " << code;
                }
            }
        }
    }
}

TEST(InfluencePassTest, AnInvalidationReachesTheDiscOfRadiusRootSeventeenOnTheBoard) {
    // Every point within a squared distance of 17 is to be rated again; the
    // empty points beside those beyond a squared distance of 10 get the rated
    // mark. Nothing wraps round an edge of the board.
    struct Case {
        int size, x, y;
    };
    for (const Case c : {Case{9, 1, 1}, Case{9, 2, 5}, Case{9, 9, 8}, Case{19, 10, 10}, Case{19, 19, 3}}) {
        Board b(c.size);
        // Cleared so that 0 afterwards stands for a point the invalidation did not touch.
        b.ev().PointState.fill(0);
        b.ev().NestedFlag = 1;
        InfluencePass(b.core()).InvalidateAround(b.index(c.x, c.y));
        auto squared = [&](int x, int y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y); };
        auto onBoard = [&](int x, int y) { return x >= 1 && x <= c.size && y >= 1 && y <= c.size; };
        for (int y = 1; y <= c.size; ++y) {
            for (int x = 1; x <= c.size; ++x) {
                bool besideFar = false;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int d = squared(x + dx, y + dy);
                    besideFar = besideFar || (onBoard(x + dx, y + dy) && d > 10 && d <= 17);
                }
                // Unrated takes precedence over rated. From (1,1), the point (5,2) has 16 + 1 = 17
                // and becomes unrated. The point (4,4) has 9 + 9 = 18 and lies outside, but its
                // neighbour (3,4) has 4 + 9 = 13, so it is expected rated. The point (7,1) has 36,
                // its nearest neighbour (6,1) has 25, and it stays 0.
                const int expected = squared(x, y) <= 17 ? StateUnrated : besideFar ? StateRated : 0;
                EXPECT_EQ(b.ev().PointState[b.index(x, y)], expected)
                    << c.size << " lines, from " << c.x << "," << c.y << " at " << x << "," << y;
            }
        }
    }
}

TEST(InfluencePassTest, RatingsAfterManyPassesEqualThoseOfAFreshEngine) {
    // The engine that judged every earlier position rates the last one as
    // an engine that sees it first does.
    for (const auto& [size, seed] : {std::pair{9, 1u}, {19, 2u}}) {
        Board seasoned(size);
        std::mt19937 rng(seed);
        std::vector<std::int32_t> moves;
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (int m = 0; m < (size == 9 ? 60 : 200); ++m) {
            const int colour = 1 + m % 2;
            const std::int32_t xy = enginetest::randomLegalPoint(seasoned.engine(), size, colour, rng);
            ASSERT_EQ(seasoned.engine().SetMove(xy, colour, &count, captured.data()), 1);
            moves.push_back(xy);
            // Runs after each move, not just before a comparison, so whatever the engine keeps has
            // passed through all earlier positions. The comparison itself follows at every fifth
            // move.
            seasoned.core().EvaluatePosition();
            if (m % 5 != 4) continue;
            Board fresh(size);
            // The replay takes the colour from the index as the first loop did: even indices are
            // black (1), odd ones white (2). The new engine evaluates just once, at the last
            // position, and so has nothing to carry over.
            for (std::size_t i = 0; i < moves.size(); ++i)
                ASSERT_EQ(fresh.engine().SetMove(moves[i], 1 + static_cast<int>(i % 2), &count, captured.data()), 1);
            fresh.core().EvaluatePosition();
            for (int y = 1; y <= size; ++y) {
                for (int x = 1; x <= size; ++x) {
                    ASSERT_EQ(seasoned.influence(x, y), fresh.influence(x, y))
                        << "move " << m << " at " << x << "," << y;
                    ASSERT_EQ(seasoned.pos().TerritoryValue[seasoned.index(x, y)],
                              fresh.pos().TerritoryValue[fresh.index(x, y)]);
                }
            }
        }
    }
}

TEST(InfluencePassTest, TheBoardsOpenPointsAreThoseThePointByPointTestFinds) {
    // Random positions of every size, their corners and edges among them,
    // with stones of both colours round empty points.
    for (const auto& [size, seed] : {std::pair{9, 3u}, {13, 4u}, {19, 5u}}) {
        Board b(size);
        std::mt19937 rng(seed);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (int m = 0; m < size * size * 3 / 4; ++m) {
            const int colour = 1 + m % 2;
            const std::int32_t xy = enginetest::randomLegalPoint(b.engine(), size, colour, rng);
            ASSERT_EQ(b.engine().SetMove(xy, colour, &count, captured.data()), 1);
            if (m % 10 != 9) continue;
            // One computation answers for the whole board, where IsOpenPoint looks at one point at
            // a time; the two have to agree for either parity and for limits 1 and 2. On 9 lines
            // the game lasts 9 * 9 * 3 / 4 = 60 moves and gives six such comparisons.
            const OpenPoints open = openPointsOf(b.pos().CoreBoard);
            const InfluencePass pass(b.core());
            for (int y = 1; y <= size; ++y)
                for (int x = 1; x <= size; ++x)
                    for (int parity = 0; parity < 2; ++parity)
                        for (int limit = 1; limit <= 2; ++limit)
                            ASSERT_EQ(open.open(b.index(x, y), parity, limit),
                                      pass.IsOpenPoint(b.index(x, y), parity, limit).open)
                                << size << " lines, move " << m << " at " << x << "," << y << ", parity " << parity
                                << ", limit " << limit;
        }
    }
}

TEST(TrialShortcutTest, AMoveCalledSurelyLegalIsLegalAndEveryProbeLeavesTheSwitchesSaid) {
    // Random positions, some with recorded liberties changed as the kill
    // trials change them; every empty point tried for both colours.
    int surely = 0;
    int notLegal = 0;
    for (const auto& [size, seed] : {std::pair{9, 6u}, {13, 7u}, {19, 8u}}) {
        Board b(size);
        std::mt19937 rng(seed);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (int m = 0; m < size * size; ++m) {
            const int colour = 1 + m % 2;
            const std::int32_t xy = enginetest::randomLegalPoint(b.engine(), size, colour, rng);
            // Point 0 is not on the board, so there is no stone to place and the game of this size
            // ends here.
            if (xy == 0) break;
            ASSERT_EQ(b.engine().SetMove(xy, colour, &count, captured.data()), 1);
            if (m % 7 != 6) continue;
            // Saved to undo the altered liberties and whatever the probes leave behind, so the
            // random game goes on from the position as it was played. The probe fields need their
            // own copy, put back through setProbeFields.
            const CorePosition played = b.pos();
            const Core::ProbeFields fields = b.core().probeFields();
            // Samples fall on m = 6, 13, 20, 27 and so on, so every second one is altered. About a
            // third of the existing strings below LoneIdFirst then get 0 to 3 liberties, a number
            // that need not match the stones on the board.
            if (m % 2 == 1) {
                PositionHeader& h = b.pos().header;
                for (std::size_t id = 1; id < LoneIdFirst; ++id)
                    if (h.ChainStones[id] != 0 && rng() % 3 == 0)
                        h.ChainLibs[id] = static_cast<std::uint8_t>(rng() % 4);
            }
            // Copied after the alteration, because this is the state the probes start from and the
            // board they have to leave behind.
            const CorePosition before = b.pos();
            PlacementSwitches& sw = b.core().switches();
            for (int y = 1; y <= size; ++y) {
                for (int x = 1; x <= size; ++x) {
                    const int p = b.index(x, y);
                    for (int c = 1; c <= 2; ++c) {
                        // Occupied points and the ko point for the barred colour are left out, so
                        // notLegal counts refusals that have another reason.
                        if (before.CoreBoard[p] != 0 || (p == before.header.KoPoint && c == before.header.KoColour))
                            continue;
                        // Drawn anew for each probe: KeepChain is 0 in about half of them and
                        // otherwise 0 to 127, and the next two switches are 0 or 1. The expected
                        // switches are worked out from these values, so they have to be set first.
                        sw.KeepChain = static_cast<std::uint8_t>(rng() % 2 ? rng() % 0x80 : 0);
                        sw.ProbeMode = static_cast<std::uint8_t>(rng() % 2);
                        sw.UpdatePatterns = static_cast<std::uint8_t>(rng() % 2);
                        // A recorded capture is a write the shortcut cannot make.
                        sw.RecordCaptures = 1;
                        ASSERT_FALSE(trialSurelyLegal(b.pos(), sw, p, c));
                        sw.RecordCaptures = 0;
                        // Computed before TryMove, since sw refers to the live switches and the
                        // probe changes them. The promise checked below goes one way: a sure
                        // answer requires a legal move, while an unsure one allows either result.
                        const PlacementSwitches expected = switchesAfterProbe(sw);
                        const bool sure = trialSurelyLegal(b.pos(), sw, p, c);
                        const TrialResult r = b.core().TryMove(p, c);
                        const std::string at = std::to_string(size) + " lines, move " + std::to_string(m) + " at " +
                                               std::to_string(x) + "," + std::to_string(y) + ", colour " +
                                               std::to_string(c);
                        ASSERT_TRUE(sw == expected) << at;
                        ASSERT_TRUE(!sure || r.legal()) << at;
                        ASSERT_TRUE(b.pos().CoreBoard == before.CoreBoard) << at;
                        surely += sure ? 1 : 0;
                        notLegal += r.legal() ? 0 : 1;
                    }
                }
            }
            b.pos() = played;
            b.core().setProbeFields(fields);
        }
    }
    // Without these minimums the test could pass on a shortcut that is never sure, or on positions
    // where no move is refused.
    EXPECT_GT(surely, 1000);
    EXPECT_GT(notLegal, 10);
}

// What a restoring pass leaves: its tables, tallies and the placement
// fields of its tried moves.
void expectSameWrites(Board& a, Board& b, const std::string& label) {
    // EXPECT lets a single run report all the tables that differ, each under the same label.
    EXPECT_TRUE(a.pos().AreaValue == b.pos().AreaValue) << label;
    EXPECT_TRUE(a.pos().TerritoryValue == b.pos().TerritoryValue) << label;
    EXPECT_TRUE(a.ev().PointState == b.ev().PointState) << label;
    EXPECT_TRUE(a.ev().EyeMarks == b.ev().EyeMarks) << label;
    EXPECT_EQ(a.ev().EvalTotal1, b.ev().EvalTotal1) << label;
    EXPECT_EQ(a.ev().EvalTotal2, b.ev().EvalTotal2) << label;
    const Core::ProbeFields pa = a.core().probeFields();
    const Core::ProbeFields pb = b.core().probeFields();
    EXPECT_TRUE(pa.switches == pb.switches) << label;
    EXPECT_EQ(pa.loneCount, pb.loneCount) << label;
    EXPECT_EQ(pa.lists.friendCount, pb.lists.friendCount) << label;
    EXPECT_EQ(pa.lists.enemyCount, pb.lists.enemyCount) << label;
    EXPECT_EQ(pa.lists.directions, pb.lists.directions) << label;
    // All four slots are compared, not just those below the counts, so entries left over from an
    // earlier probe have to agree as well.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pa.lists.friends[i].id, pb.lists.friends[i].id) << label;
        EXPECT_EQ(pa.lists.friends[i].liberties, pb.lists.friends[i].liberties) << label;
        EXPECT_EQ(pa.lists.enemies[i].id, pb.lists.enemies[i].id) << label;
        EXPECT_EQ(pa.lists.enemies[i].liberties, pb.lists.enemies[i].liberties) << label;
    }
}

TEST(InfluencePassTest, ARememberedPassGivesWhatThePassGivesAndRunsAgainForOtherInputs) {
    // Two engines in the same trial state: one remembers its passes, the
    // other runs every one.
    Board a(9);
    Board b(9);
    std::mt19937 rng(7);
    ASSERT_NO_FATAL_FAILURE(playSameRandomMoves(a, b, 44, rng));
    for (Board* e : {&a, &b}) {
        e->core().EvaluatePosition();
        InfluencePass(e->core()).MarkEmptyPoints();
        e->pos().AreaValue.fill(0);
        e->ev().NestedFlag = 1;
        e->core().switches().ProbeMode = 0;
        e->core().switches().RecordCaptures = 0;  // as in a think
    }
    // Snapshots of the first engine serve both. That holds because the two played the same moves
    // and went through the same preparation, so restart gives them one common state.
    const CorePosition startPos = a.pos();
    const EvaluationTables startEv = a.ev();
    const Core::ProbeFields startProbe = a.core().probeFields();
    auto restart = [&](Board& e) {
        e.pos() = startPos;
        e.ev() = startEv;
        e.core().setProbeFields(startProbe);
    };
    InfluencePass remembering(a.core());
    remembering.InfluencePassRestoringRemembered();
    InfluencePass(b.core()).InfluencePassRestoring();
    expectSameWrites(a, b, "first pass");
    // The pass changes every table it writes and tries a move.
    EXPECT_FALSE(b.pos().AreaValue == startPos.AreaValue);
    EXPECT_FALSE(b.ev().PointState == startEv.PointState);
    EXPECT_FALSE(b.ev().EyeMarks == startEv.EyeMarks);
    // ProbeMode was set to 0 above, so 1 shows that the pass tried a move. If the pass changed
    // nothing, the comparisons in this test would also succeed for a memory that failed to write
    // its results back.
    EXPECT_EQ(b.core().switches().ProbeMode, 1);
    const SignedPointMap firstInfluence = b.pos().AreaValue;

    // Only the first engine goes back to the start. The second still holds the output of the first
    // pass, which the repeated call has to reproduce in the tables, the tallies and the probe
    // fields.
    restart(a);
    remembering.InfluencePassRestoringRemembered();
    expectSameWrites(a, b, "the same inputs again");

    int stoneAt = 0;
    int emptyAt = 0;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t c = startPos.CoreBoard[p];
        // Takes the first empty point with a PointLine of at least 2 and a nonzero influence, so
        // that a change below can preset 7 or -7 with the sign the pass gives. The stone comes
        // from a string not yet killed, since killing it again would change nothing. 0 means not
        // found.
        if (c == 0 && emptyAt == 0 && startPos.PointLine[p] >= 2 && firstInfluence[p] != 0) emptyAt = p;
        if (c != 0 && c != OffBoard && stoneAt == 0 && (startPos.header.ChainFlags[c] & StatusKilled) == 0) stoneAt = p;
    }
    ASSERT_NE(stoneAt, 0);
    ASSERT_NE(emptyAt, 0);
    struct Change {
        const char* name;
        bool changesInfluence;  // the change shows in the influence the pass gives
        std::function<void(Board&)> apply;
    };
    // Each entry alters one thing the pass starts from. Two of them have to show in the influence;
    // for the others it is enough that both engines agree. The lambdas hold references to locals
    // of this test, so the array must not outlive its body.
    const Change changes[] = {
        {"a string killed", true,
         [&](Board& e) { e.pos().header.ChainFlags[startPos.CoreBoard[stoneAt]] |= StatusKilled; }},
        // An odd-weighted influence the new rating does not oppose is kept.
        {"an influence to start from", true,
         [&](Board& e) {
             e.pos().AreaValue[emptyAt] = static_cast<std::int8_t>(firstInfluence[emptyAt] < 0 ? -7 : 7);
         }},
        {"a point left rated", false, [&](Board& e) { e.ev().PointState[emptyAt] = StateRated; }},
        {"an eye mark", false, [&](Board& e) { e.ev().EyeMarks[emptyAt] = 0x0F; }},
        {"the status a nested pass compares with", false,
         [&](Board& e) { e.ev().SavedStatus[startPos.CoreBoard[stoneAt]] ^= 0x88; }},
        {"the top level", false, [&](Board& e) { e.ev().NestedFlag = 0; }},
        {"a pattern byte", false, [&](Board& e) { e.pos().PatternBlocks[0] ^= 0x55; }},
        {"the chain a placement keeps", false,
         [&](Board& e) { e.core().switches().KeepChain = startPos.CoreBoard[stoneAt]; }},
    };
    for (const Change& c : changes) {
        // The remembered pass is that of the unchanged inputs.
        restart(a);
        // Puts the pass of the unchanged start into the memory right before the altered run. A
        // memory that overlooked the altered input would hand back this result, and the plain pass
        // on the second engine would expose it wherever the two differ.
        remembering.InfluencePassRestoringRemembered();
        for (Board* e : {&a, &b}) {
            restart(*e);
            c.apply(*e);
        }
        remembering.InfluencePassRestoringRemembered();
        InfluencePass(b.core()).InfluencePassRestoring();
        expectSameWrites(a, b, c.name);
        // Makes sure the change has an effect: if it had none, a result remembered from the
        // unchanged start would pass the comparison above unnoticed.
        if (c.changesInfluence) {
            EXPECT_FALSE(b.pos().AreaValue == firstInfluence) << c.name;
        }
    }
    // Every state above is remembered now; each, met again in another
    // order, gives its own pass's writes.
    for (auto c = std::rbegin(changes); c != std::rend(changes); ++c) {
        // The second engine has to be restarted too, although it remembers nothing, because its
        // last pass has overwritten the tables the next one starts from.
        for (Board* e : {&a, &b}) {
            restart(*e);
            c->apply(*e);
        }
        remembering.InfluencePassRestoringRemembered();
        InfluencePass(b.core()).InfluencePassRestoring();
        expectSameWrites(a, b, std::string("again: ") + c->name);
    }
}

// Kill trials on two engines that played the same random moves, each
// trial's pass a fresh object on both: `forget` drops the second engine's
// kept results before its pass, and every write must agree. A trial
// restores the start (or, every third, only what a trial's restore
// restores: the point states carry over), kills up to three strings and
// applies the changes `draw` returns for it.
using TrialChange = std::function<void(Board&)>;
using TrialDraw = std::function<TrialChange(int trial, std::mt19937& rng, const std::vector<std::uint8_t>& ids,
                                            const std::vector<int>& empties)>;
void expectKeepingGivesWhatForgettingGives(std::initializer_list<std::tuple<int, unsigned, int>> games,
                                           const TrialDraw& draw, const std::function<void(Core&)>& forget) {
    for (const auto& [size, seed, moves] : games) {
        Board a(size);
        Board b(size);
        std::mt19937 rng(seed);
        ASSERT_NO_FATAL_FAILURE(playSameRandomMoves(a, b, moves, rng));
        for (Board* e : {&a, &b}) {
            e->core().EvaluatePosition();
            InfluencePass(e->core()).MarkEmptyPoints();
            e->pos().AreaValue.fill(0);
            e->ev().NestedFlag = 1;
            e->core().switches().ProbeMode = 0;
            e->core().switches().RecordCaptures = 0;
        }
        const CorePosition startPos = a.pos();
        const EvaluationTables startEv = a.ev();
        const Core::ProbeFields startProbe = a.core().probeFields();
        std::vector<std::uint8_t> ids;
        std::vector<int> empties;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            const std::uint8_t c = startPos.CoreBoard[p];
            if (c == 0) empties.push_back(p);
            // Lists a string once however many stones it has, so a long string is no likelier to
            // be killed than a single stone.
            if (c != 0 && c != OffBoard && std::find(ids.begin(), ids.end(), c) == ids.end()) ids.push_back(c);
        }
        // The draws below take a remainder by the size of this list, which must not be zero.
        ASSERT_FALSE(ids.empty());
        for (int trial = 0; trial < 40; ++trial) {
            std::vector<std::uint8_t> killed;
            // k starts at 0, 1 or 2 and runs down to 0, which makes one to three picks. A string
            // may come up twice, and its second kill then changes nothing.
            for (int k = static_cast<int>(rng() % 3); k >= 0; --k) killed.push_back(ids[rng() % ids.size()]);
            // Drawn once and applied to both engines. Drawing inside the loop below would take new
            // random numbers for each engine and give the two different trials.
            const TrialChange change = draw(trial, rng, ids, empties);
            for (Board* e : {&a, &b}) {
                // Trials 2, 5, 8 and so on restore just the influence, the status bytes and the
                // eye marks. Point states, tallies and probe fields then carry over from the trial
                // before, so results kept by the engine meet a start that differs from the full
                // restore.
                if (trial % 3 != 2) {
                    e->pos() = startPos;
                    e->ev() = startEv;
                    e->core().setProbeFields(startProbe);
                } else {
                    e->pos().AreaValue = startPos.AreaValue;
                    e->pos().header.ChainFlags = startPos.header.ChainFlags;
                    e->ev().EyeMarks = startEv.EyeMarks;
                }
                for (std::uint8_t id : killed) e->pos().header.ChainFlags[id] |= StatusKilled;
                // Comes after the kills, so a status drawn for a string that was killed in the
                // same trial replaces the kill.
                change(*e);
            }
            // The pass object is new in each trial, so anything kept between trials has to live in
            // the Core. The second engine drops its kept part immediately before its own pass and
            // has to work it out afresh.
            InfluencePass(a.core()).InfluencePassRestoring();
            forget(b.core());
            InfluencePass(b.core()).InfluencePassRestoring();
            expectSameWrites(a, b, std::to_string(size) + " lines, trial " + std::to_string(trial));
        }
    }
}

TEST(InfluencePassTest, AnEngineKeepingItsEyeTestsGivesWhatFreshJudgementsGiveOverKillTrials) {
    // A rating raised, and a status the eye test reads on a diagonal: safe, weak or graded.
    expectKeepingGivesWhatForgettingGives(
        {{9, 3u, 44}, {13, 4u, 90}, {19, 5u, 200}},
        [](int trial, std::mt19937& rng, const std::vector<std::uint8_t>& ids, const std::vector<int>& empties) {
            const int raised = empties[rng() % empties.size()];
            constexpr std::array<std::uint8_t, 5> statuses{StatusSafeMark, 0xF0, 0x10, 0x20, 0x30};
            const std::uint8_t restated = ids[rng() % ids.size()];
            const std::uint8_t status = statuses[rng() % statuses.size()];
            // Captures by value, because the drawn values are locals that are gone by the time the
            // change is applied. Trials 1, 5, 9 and so on change both the rating and the status,
            // trials 3, 7, 11 the status alone, and even trials rely on the kills.
            return [=](Board& e) {
                if (trial % 4 == 1) e.pos().AreaValue[raised] = 7;
                if (trial % 2 == 1) e.pos().header.ChainFlags[restated] = status;
            };
        },
        [](Core& core) { core.eyeTestMemo().known = false; });
}

TEST(InfluencePassTest, AnEngineKeepingItsOwnershipEdgesGivesWhatFreshEdgesGiveOverKillTrials) {
    // Ratings changed near and far.
    expectKeepingGivesWhatForgettingGives(
        {{9, 13u, 40}, {13, 14u, 90}, {19, 15u, 200}},
        [](int trial, std::mt19937& rng, const std::vector<std::uint8_t>&, const std::vector<int>& empties) {
            std::vector<std::pair<int, std::int8_t>> raised;
            // Makes one to four entries with values from -10 to 10: a remainder of 0 gives -10 and
            // one of 20 gives 10. If a point is drawn twice, the later entry wins.
            for (int k = static_cast<int>(rng() % 4); k >= 0; --k)
                raised.emplace_back(empties[rng() % empties.size()], static_cast<std::int8_t>(int(rng() % 21) - 10));
            return [=](Board& e) {
                if (trial % 2 == 1)
                    for (const auto& [p, v] : raised) e.pos().AreaValue[p] = v;
            };
        },
        [](Core& core) { core.edgesMemo().known = false; });
}

TEST(KeptPointsTest, ClearingAShapeAroundAPointClearsWhatAPlainSetClears) {
    // Random shapes within four lines each way, as a table of their cells.
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        // Indexed by row and then column, both shifted by 4: the cell for dx = -4, dy = 0 is
        // cells[4][0], and the one for dx = 4, dy = 4 is cells[8][8]. Round 0 fills all 81 cells,
        // and later rounds about half of them.
        std::array<std::array<bool, 9>, 9> cells{};
        for (auto& row : cells)
            for (auto&& c : row) c = rng() % 2 != 0;
        if (round == 0)
            for (auto& row : cells) row.fill(true);
        const PointFootprint shape = PointFootprint::of(
            [&](int dx, int dy) { return cells[static_cast<std::size_t>(dy + 4)][static_cast<std::size_t>(dx + 4)]; });
        KeptPoints kept;
        // The reference: one flag per grid point, filled with the same points as the compact set.
        // Both go through the same four clearings before they are compared, so an error in an
        // early one still shows at the end.
        std::vector<bool> plain(LastPoint + 1, false);
        for (int p = FirstPoint; p <= LastPoint; ++p)
            if (rng() % 4 != 0) {
                kept.set(p);
                plain[static_cast<std::size_t>(p)] = true;
            }
        for (int k = 0; k < 4; ++k) {
            // Points next to the first and last grid points among them.
            const int p = k == 0 ? FirstPoint : k == 1 ? LastPoint : FirstPoint + static_cast<int>(rng() % LastPoint);
            kept.clearAround(p, shape);
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    // Plain index arithmetic without a look at the column: a cell past the end of
                    // a row lands in the neighbouring row and is cleared there. Only points before
                    // FirstPoint or after LastPoint are dropped, and clearAround has to behave
                    // alike.
                    const int q = p + dy * GridWidth + dx;
                    if (cells[static_cast<std::size_t>(dy + 4)][static_cast<std::size_t>(dx + 4)] && q >= FirstPoint &&
                        q <= LastPoint)
                        plain[static_cast<std::size_t>(q)] = false;
                }
        }
        for (int p = FirstPoint; p <= LastPoint; ++p)
            ASSERT_EQ(kept.test(p), plain[static_cast<std::size_t>(p)]) << "round " << round << " point " << p;
    }
}

// Two engines in the same position run the same kill trials: one keeps
// its rating memo, the other empties it before every pass. The trials
// change up to three of the first `pool` strings (all of them for 0).
void expectMemoTrialsLikeFreshOnes(int size, unsigned seed, int moves, std::size_t pool, int trials) {
    Board a(size);
    Board b(size);
    std::mt19937 rng(seed);
    ASSERT_NO_FATAL_FAILURE(playSameRandomMoves(a, b, moves, rng));
    for (Board* e : {&a, &b}) {
        e->core().EvaluatePosition();
        InfluencePass(e->core()).MarkEmptyPoints();
    }
    const CorePosition startPos = a.pos();
    const EvaluationTables startEv = a.ev();
    const Core::ProbeFields startProbe = a.core().probeFields();
    std::vector<int> chains;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const int c = startPos.CoreBoard[p];
        if (c != 0 && c != OffBoard && std::find(chains.begin(), chains.end(), c) == chains.end()) chains.push_back(c);
    }
    ASSERT_GT(chains.size(), 4u);
    // A small pool makes the trials return to the same states, while 0 opens the draw to all
    // strings. The std::min in the draw keeps a pool larger than the list from indexing past its
    // end.
    if (pool == 0) pool = chains.size();
    for (int trial = 0; trial < trials; ++trial) {
        // Up to three strings killed, or given another string's status
        // byte or other liberties; the trials come back to earlier ones.
        struct Change {
            int chain;
            // Kind 0 kills the string, 1 copies the status byte of another string and 2 sets the
            // liberties. The value is an index into chains for kind 1; for kind 2 it gives 1 +
            // value % 4, so 6 means 3 liberties.
            int kind;
            int value;
        };
        std::vector<Change> changes;
        // Gives 0 to 3 changes, so some trials run on the unchanged start.
        const int count = static_cast<int>(rng() % 4);
        for (int k = 0; k < count; ++k)
            changes.push_back({chains[rng() % std::min(chains.size(), pool)], static_cast<int>(rng() % 3),
                               static_cast<int>(rng() % chains.size())});
        for (Board* e : {&a, &b}) {
            e->pos() = startPos;
            e->ev() = startEv;
            e->core().setProbeFields(startProbe);
            PositionHeader& h = e->pos().header;
            // Applied in the order drawn: a string that takes over another's status byte gets it
            // with any change made earlier in the same trial.
            for (const Change& c : changes) {
                if (c.kind == 0)
                    h.ChainFlags[c.chain] |= StatusKilled;
                else if (c.kind == 1)
                    h.ChainFlags[c.chain] = h.ChainFlags[chains[static_cast<std::size_t>(c.value)]];
                else
                    h.ChainLibs[c.chain] = static_cast<std::uint8_t>(1 + c.value % 4);
            }
        }
        // Replaces the memo by an empty one before each pass, so the second engine has no ratings
        // to reuse. The first engine's memo is left alone and goes on with what it gathered in
        // earlier trials.
        b.core().ratingMemo() = Core::RatingMemo{};
        InfluencePass(a.core()).Run();
        InfluencePass(b.core()).Run();
        expectSameWrites(a, b, "trial " + std::to_string(trial) + " on " + std::to_string(size));
    }
}

TEST(InfluencePassTest, PassesThroughTheRatingMemoGiveWhatPassesWithAnEmptyOneGive) {
    // The arguments are size, seed, moves, pool and trials. Changes fall on the first six strings
    // met in the walk from FirstPoint, up to three at a time, over 80 trials.
    expectMemoTrialsLikeFreshOnes(9, 3u, 44, 6, 80);
    expectMemoTrialsLikeFreshOnes(19, 4u, 150, 6, 80);
}

TEST(InfluencePassTest, TrialsOverEveryStringThroughTheRatingMemoGiveWhatFreshPassesGive) {
    // Pool 0 draws from all strings on the board, which spreads the 150 trials over more states
    // than a pool of six does.
    for (unsigned seed : {5u, 6u, 7u}) expectMemoTrialsLikeFreshOnes(19, seed, 120, 0, 150);
}

TEST(InfluencePassTest, TrialsComingBackToTheSameFewStatesThroughTheRatingMemoGiveWhatFreshPassesGive) {
    // Two or three strings: the trials meet the same keys again, right after
    // and after more other states than the memo keeps.
    for (std::size_t pool : {2u, 3u}) expectMemoTrialsLikeFreshOnes(19, 9u, 150, pool, 120);
}

// --- the candidate list and the relation matrix

class UnitLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each unit gets one stone so that it counts as present. The odd numbers 3, 5, 7 and 9 are
        // of one side and 4 is of the other, and entry 0 of UnitStones below names 9 as the
        // highest number in use.
        for (int u : {3, 5, 7, 9, 4}) b.pos().GroupValueA[u] = 1;
        b.ev().UnitStones[0] = 9;
        b.ev().PointState.fill(StateUnrated);
    }
    int entries() { return b.ev().CandidateCount; }
    Board b{19};
    // Built from the core of b, so b has to stay declared first: members are initialised in the
    // order of their declaration. googletest makes a new fixture for each test, so no candidate or
    // relation carries over.
    UnitLinks links{b.core()};
};

TEST_F(UnitLinksTest, APairNotedTwiceAtOnePointStaysACandidate) {
    // The units come in either order, and the entry is stored as low 3 and high 5. The second note
    // is recognised as the same pair at the same point, so it is neither listed again nor taken
    // for a second connection.
    links.RecordCandidate(100, 5, 3);
    links.RecordCandidate(100, 3, 5);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(b.ev().Candidates[0].low, 3);
    EXPECT_EQ(b.ev().Candidates[0].high, 5);
    EXPECT_TRUE(links.related(3, 5));
    EXPECT_TRUE(links.related(5, 3));
}

TEST_F(UnitLinksTest, APairNotedAtASecondPointIsMerged) {
    // Set by hand to make the renaming visible. The note at point 140 is a second connection
    // besides the one at 100, so unit 5 goes into 3, point 120 changes its number with it, and the
    // pair leaves the list.
    b.pos().PointGroup[120] = 5;
    links.RecordCandidate(100, 3, 5);
    links.RecordCandidate(140, 3, 5);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(b.pos().PointGroup[120], 3);
    EXPECT_EQ(b.pos().GroupValueA[5], 0);
}

TEST_F(UnitLinksTest, TheThirtyThirdPairPushesOutTheOldest) {
    // Pair i is unit 1 with unit 3 + 2 * i, noted at point 10 + i. The numbers are all odd, so the
    // units are of one side, and no pair repeats, which would cause a merge. The entry at point 10
    // falls out, and points 11 to 42 fill the 32 places.
    for (int i = 0; i < 33; ++i) links.RecordCandidate(10 + i, 1, 3 + 2 * i);
    ASSERT_EQ(entries(), CandidateCapacity);
    EXPECT_EQ(b.ev().Candidates[0].point, 11);
    EXPECT_EQ(b.ev().Candidates[CandidateCapacity - 1].point, 42);
}

TEST_F(UnitLinksTest, UnitsOfDifferentSidesAreOnlyRelated) {
    // 3 and 4 differ in parity and so belong to different sides: they become related but do not
    // enter the list, whose pairs can be merged. Relating the neighbours of a point on the empty
    // board adds no pair either.
    links.RecordOrRelate(100, 3, 4);
    links.CoreRelateNeighbours(b.index(10, 10));
    EXPECT_EQ(entries(), 0);
    EXPECT_TRUE(links.related(3, 4));
    EXPECT_TRUE(links.related(4, 3));
}

TEST_F(UnitLinksTest, AMergeRenamesTheCandidates) {
    links.RecordCandidate(100, 3, 7);
    links.RecordCandidate(101, 5, 7);
    // Both listed pairs contain 7. Once it goes into 3, the pair 3-7 would name one unit twice and
    // disappears, while 5-7 becomes 3-5: sorted again, but still with its point 101.
    links.JoinUnits(3, 7);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(b.ev().Candidates[0].low, 3);
    EXPECT_EQ(b.ev().Candidates[0].high, 5);
    EXPECT_EQ(b.ev().Candidates[0].point, 101);
    EXPECT_FALSE(links.related(7, 5)) << "the absorbed unit keeps no relation";
    EXPECT_TRUE(links.related(3, 5));
}

TEST_F(UnitLinksTest, RelationsNeedTwoDifferentValidUnits) {
    // Four calls that have to leave the matrix empty: a unit with itself, unit 0, and the numbers
    // 128 and 200, which are not valid units.
    links.CoreRelateUnits(3, 3);
    links.CoreRelateUnits(0, 3);
    links.CoreRelateUnits(3, 128);
    links.CoreRelateUnits(3, 200);
    for (int a = 0; a < UnitCount; ++a)
        for (int c = 0; c < UnitCount; ++c) EXPECT_FALSE(b.ev().UnitRelations.test(a, c));
    // The merge checks the sides itself, so 3 and 4 stay apart. The next call passes the larger
    // number first: the order of the arguments does not decide which number survives.
    links.MergeSameColourUnits(3, 4);
    EXPECT_EQ(b.pos().GroupValueA[4], 1) << "units of two sides are never merged";
    links.MergeSameColourUnits(5, 3);
    EXPECT_EQ(b.pos().GroupValueA[5], 0) << "the larger number goes into the smaller";
}

// --- the assessment

TEST(UnitAssessmentTest, LifeToDangerFollowsTheDecayAndBlendTables) {
    struct Case {
        // Room, life and size go in; danger and loss come out. In the table, life 24 or room 32 is
        // enough for 0 and 0, while no room and no life give danger 254 and the loss of all ten.
        int room, life, size, danger, loss;
    };
    // Room 5 counts as 4 steps of decay, room 4 as 2; rooms 0 and 1 alike; from 27 on the loss is the decayed size.
    const Case cases[] = {
        {3, 24, 10, 0, 0},  {32, 0, 10, 0, 0},   {0, 0, 10, 254, 10}, {20, 0, 12, 72, 8}, {5, 20, 10, 57, 2},
        {4, 20, 10, 69, 3}, {1, 20, 30, 84, 10}, {0, 20, 30, 84, 10}, {27, 0, 40, 30, 4},
    };
    for (const Case& c : cases) {
        const DangerAndLoss d = CoreLifeToDanger(c.room, c.life, c.size);
        EXPECT_EQ(d.danger, c.danger) << c.room << "/" << c.life;
        EXPECT_EQ(d.loss, c.loss) << c.room << "/" << c.life;
    }
}

TEST(UnitAssessmentTest, WalksVisitTheHighIdsFirstAndOnlyThoseTheMaskLetsThrough) {
    RelationMatrix m;
    for (int v : {2, 9, 72, 75, 79}) m.set(5, v);
    std::array<std::uint8_t, UnitCount> out{};
    ASSERT_EQ(CoreWalkRelatedUnits(m, 5, 0xFF, out), 5);
    // The walk takes the row in bytes of eight columns from the highest byte down, and within a
    // byte from the lowest column up: 72, 75, 79 from byte 9, then 9 from byte 1 and 2 from byte
    // 0. For unit 5 the friend mask leaves the odd numbers 75, 79 and 9, the enemy mask 72 and 2.
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 5), (std::vector<int>{72, 75, 79, 9, 2}));
    ASSERT_EQ(CoreWalkRelatedUnits(m, 5, friendMask(5), out), 3);
    EXPECT_EQ(out[0], 75);
    ASSERT_EQ(CoreWalkRelatedUnits(m, 5, enemyMask(5), out), 2);
    EXPECT_EQ(out[0], 72);
    EXPECT_EQ(CoreWalkRelatedUnits(m, 6, 0xFF, out), 0);
}

TEST(UnitAssessmentTest, ARowByteHoldsEightColumnsOfItsRowOnly) {
    RelationMatrix m;
    for (int v : {0, 3, 7, 8, 15, 64, 79}) m.set(5, v);
    m.set(4, 1);
    m.set(6, 9);
    struct Case {
        int row, j, bits;
    };
    // Column c is bit c % 8 of byte c / 8. In row 5, columns 0, 3 and 7 give 0x01 + 0x08 + 0x80 =
    // 0x89 in byte 0, and column 79 gives 0x80 in byte 9. Rows 4 and 6 carry other bits, so a read
    // that slips into a neighbouring row shows up.
    for (const Case c : {Case{5, 0, 0x89}, Case{5, 1, 0x81}, Case{5, 2, 0x00}, Case{5, 8, 0x01}, Case{5, 9, 0x80},
                         Case{4, 0, 0x02}, Case{6, 1, 0x02}, Case{6, 0, 0x00}})
        EXPECT_EQ(m.rowByte(c.row, c.j), c.bits) << c.row << "/" << c.j;
}

TEST(UnitAssessmentTest, ALoneWeakUnitSharesNothingAndAStrongOneIsNotRead) {
    Board b(19);
    EvaluationTables& ev = b.ev();
    // Entry 0 is the highest unit number, while entries 1, 3 and 4 below are sizes. Units 1 and 3
    // are of the odd side and unit 4 of the even one; number 2 has no stones.
    ev.UnitStones[0] = 4;
    for (int u : {1, 3, 4}) {
        b.pos().GroupValueA[u] = 5;
        ev.UnitStones[u] = 30;
    }
    ev.UnitRoom[1] = 12;  // weak in room, the only such unit of its side
    ev.UnitLifeScore[1] = 10;
    ev.UnitRoom[3] = 4;
    ev.UnitLifeScore[3] = 20;  // above 16: not read, grows by half
    ev.UnitRoom[4] = 10;
    ev.UnitLifeScore[4] = 30;  // 24 or more: no sharing, no danger
    UnitAssessment a(b.core());
    a.AssessUnits();
    EXPECT_EQ(ev.UnitWeakness[1], 0xFF);
    EXPECT_EQ(ev.UnitRoom[1], 12) << "a side with one weak unit keeps its room";
    // Growth by half turns the life score of 20 into 20 + 10 = 30.
    EXPECT_EQ(ev.UnitLifeScore[3], 30);
    EXPECT_EQ(ev.UnitEyeEstimate[3], 0);
    EXPECT_EQ(ev.UnitWeakness[4], 0xFF);
    EXPECT_EQ(b.pos().GroupState[4], 0);
    EXPECT_EQ(a.readings(), 1) << "unit 1 needs an eye-space reading";
}

TEST(UnitAssessmentTest, TheStringCountsOfAUnitAddAsBytesThatWrap) {
    // Unit 2 with two strings of its own side of 150 liberties each, or a
    // string of the other side of ten stones and one liberty on top of a
    // count of 200.
    struct String {
        int x, y, id, libs, stones;
    };
    struct Case {
        const char* name;
        std::vector<String> strings;
        // The count is a byte, so the result is taken modulo 256. In the first case 150 + 147 =
        // 297 leaves 41 and 150 + 148 = 298 leaves 42, together 83. In the second, 200 + 17 + 28 +
        // 21 = 266 leaves 10. Widening the field would change both results.
        int before, after;
    };
    const Case cases[] = {
        {"own strings: 150, then 150 + 147 and the rescue 150 + 148, 41 + 42 in all",
         {{3, 3, 2, 150, 1}, {5, 5, 4, 150, 1}},
         0,
         83},
        {"another side's string: 200 + 17 + T(7) + T(6) = 266", {{3, 3, 3, 1, 10}}, 200, 10},
    };
    for (const Case& c : cases) {
        Board b(19);
        CorePosition& pos = b.pos();
        EvaluationTables& ev = b.ev();
        ev.UnitStones[0] = 2;
        pos.GroupValueA[2] = 1;
        ev.UnitLiberties[2] = static_cast<std::uint8_t>(c.before);
        for (const String& s : c.strings) {
            // The tables are filled directly, without playing: a single stone on a real board has
            // at most four liberties, so 150 could not come about by moves. The ids 2 and 4 are of
            // unit 2's own side, and id 3 is of the other.
            pos.CoreBoard[b.index(s.x, s.y)] = static_cast<std::uint8_t>(s.id);
            pos.PointGroup[b.index(s.x, s.y)] = 2;
            pos.header.ChainLibs[s.id] = static_cast<std::uint8_t>(s.libs);
            pos.header.ChainStones[s.id] = static_cast<std::uint8_t>(s.stones);
        }
        UnitAssessment(b.core()).CountUnitLiberties();
        EXPECT_EQ(ev.UnitLiberties[2], c.after) << c.name;
        EXPECT_EQ(ev.UnitRescue[2], 0) << c.name;
    }
}

TEST(ShapePassTest, TheSideActionTriesTheEnemysStoneWhateverViewTheCallerLeft) {
    // (5,8): white on N and W, black on W2; the empty NW point (4,7) is
    // white's eye, where black's stone would be captured at once. The side
    // action needs black's trial stone there to stand: it does not, so the
    // point keeps its ownership in either view.
    for (int flip : {0, 1}) {
        enginetest::DiagramBoard b(
            {".........", ".........", ".........", ".........", ".........", "...O.....", "..O.O....", "..XO....."});
        Core& core = b.core();
        CorePosition& pos = core.position();
        const int p = b.index(5, 8);
        // Clears all ownership and then gives just the tested point the value 2, so the final
        // check shows whether the shape pass left it alone.
        pos.TerritoryValue.fill(0);
        pos.TerritoryValue[p] = 2;
        pos.AreaValue[b.index(4, 7)] = 0;
        pos.GroupState[pos.PointGroup[b.index(3, 8)]] = 0;  // black's stone on W2 is not killed
        // The flip is set only around the ownership pass and taken back before the check. Both
        // views have to give the same answer, because the side whose stone is tried follows from
        // the stones and not from the caller's view.
        pos.ViewFlip = static_cast<std::uint8_t>(flip);
        ShapePass(core).CoreShapeOwnership();
        pos.ViewFlip = 0;
        EXPECT_EQ(pos.TerritoryValue[p], 2) << "view flip " << flip;
    }
}

}  // namespace

}  // namespace evaluation_test
