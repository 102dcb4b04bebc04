// The think path's routines read through the core's own tables: value
// curves, komi and mood, the search services (undo log, trial
// record, follow-up gains, pair list, move gain), the ply tables of slot
// 223, the nested-evaluation hooks, the interface's maps and the bridges
// without a caller.

#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"
#include "engine/UnitKilling.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace think_core_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

// Checks the core's routines one by one by setting the fields they read, calling them directly and
// comparing the fields or values they leave. Most tests start from a Board, which owns an engine
// with a fresh game, and put stones down through the engine before reaching into the core by
// reference, so the Board must outlive those references. Two colour codes meet here: the engine's
// colour 1 is black and 2 is white, while the core counts white as 1 and black as 2. Several
// routines need earlier state, such as a full judgment, a snapshot or the saved undo log, so the
// order of calls within a test matters.
class Board {
public:
    // The checks are EXPECT because the fatal ASSERT macros return from the function, which a
    // constructor does not allow. A failed start is therefore reported, but the test body still
    // runs.
    explicit Board(int size) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(size), 1);
    }
    // The colour is the engine's, and one colour may play several times running, which the tests
    // use to build shapes quickly. The capture count and list go to members that no test reads.
    bool play(int x, int y, int colour) { return engine_->SetMove(xyOf(x, y), colour, &count_, captured_.data()) == 1; }
    Core& core() { return engine_->think().core(); }
    CorePosition& pos() { return core().position(); }
    // Gives the core's own point number, which is what its board, value maps and move routines are
    // indexed by; the packed coordinate from xyOf is a different number.
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }
    NuvradEngine& engine() { return *engine_; }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    std::int32_t count_ = 0;
    // 361 is 19 times 19, an entry for every point of the largest board used here.
    std::array<std::int16_t, 361> captured_{};
};

TEST(ValueCurveTest, NegativeStrengthsHalveEveryFourStepsAndPositiveOnesGrow) {
    EXPECT_EQ(Core::valueCurve(100, 0), 100);
    // 100 * 181 / 256 is 70.7 and comes out as 71, so the falling side rounds to the nearest; 100
    // * 181 / 512 is 35.35 and gives 35.
    EXPECT_EQ(Core::valueCurve(100, -1), 71);  // k = 2: 181 / 256
    EXPECT_EQ(Core::valueCurve(100, -4), 35);  // k = 6: 181 / 512
    EXPECT_EQ(Core::valueCurve(100, -30), 0);
    // The growing side truncates: 1000 / 178 is 5.6 and adds 5. With 147 in place of 5 the term is
    // 29400 / 178, which adds 165.
    EXPECT_EQ(Core::valueCurve(100, 1), 105);   // + 2 * 100 * 5 / (128 + 50)
    EXPECT_EQ(Core::valueCurve(100, 25), 265);  // strengths above 20 take 147
    EXPECT_EQ(Core::valueCurve(0, -3), 0);
}

TEST(MoveValuesTest, KomiHandicapAndTheMood) {
    Board b(19);
    Core& core = b.core();
    core.position().ScoreDifference = 10;
    // Komi is held in half points. 10 less 6.5 is 3.5, which comes back as 3; the two handicap
    // stones under rule byte 1 then bring it to 1.5, returned as 1.
    core.choice().Komi = -13;  // -6.5 points
    EXPECT_EQ(core.scoreWithKomi(), 3);
    core.position().header.RuleByte = 1;
    core.position().header.HandicapCount = 2;
    EXPECT_EQ(core.scoreWithKomi(), 1);
    // The handicap count stays at 2, but with rule byte 0 it no longer shifts the result, so the
    // cases below depend on the score alone.
    core.position().header.RuleByte = 0;
    core.choice().Komi = 0;
    // t = (9 + 1) / 2 + threshold 0 = 5.
    struct Case {
        int score;
        int mood;
    };
    // The steps lie at t, 2t and 4t, here 5, 10 and 20, and mirror for negative scores: -12 is
    // past -10 but not -20, so it gives -2.
    for (const Case c : {Case{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {-5, -1}, {-12, -2}}) {
        core.position().ScoreDifference = static_cast<std::int16_t>(c.score);
        core.position().SideToMove = 2;
        core.computeMood();
        EXPECT_EQ(core.choice().Mood, c.mood) << c.score;
        // With colour 2 to move the mood changes sign, since Mood itself is seen from colour 1.
        EXPECT_EQ(core.choice().MoverMood, -c.mood) << c.score;
    }
}

TEST(MoveValuesTest, ThePairListExchangesForTheOtherSideAndRefusesBadPoints) {
    Board b(19);
    Core& core = b.core();
    core.position().MoveColour = 1;
    core.position().SideToMove = 1;
    core.appendMovePair(21, 42, 0xFE);
    // The mover now differs from the side to move, so the same two points are stored the other way
    // round: 42 first and 21 second. The value goes in the high byte of the second word in both
    // orders.
    core.position().MoveColour = 2;
    core.appendMovePair(21, 42, 0x7E);
    // Point 0 and point 380 lie outside the accepted range, one in each position of the pair; both
    // calls must leave the count at 2.
    core.appendMovePair(0, 42, 0xFE);
    core.appendMovePair(21, 380, 0xFE);
    const MovePairList& list = core.choice().pairs;
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.pairs[0].first, 21);
    EXPECT_EQ(list.pairs[0].second, 42 | 0xFE00);
    EXPECT_EQ(list.pairs[1].first, 42);
    EXPECT_EQ(list.pairs[1].second, 21 | 0x7E00);
}

// With every point neutral (the move choice's evaluation would value the
// points, so the neutral rule is asked directly), the move goes next to the
// most distinct chains; a point where the stone would stand in atari is
// never a neutral move.
TEST(MoveValuesTest, TheScoreEstimateCountsHalfTheCreditOfUnitsInDanger) {
    // Units 3 (colour 1) and 4 (colour 2) in danger with credits 9 and 6;
    // unit 5 is settled (danger 0), unit 2 killed (255): only the first two
    // count, half their credit each, for their own colour.
    Board b(9);
    Core& core = b.core();
    CorePosition& pos = core.position();
    // Entry 0 is not a unit's stone count here: it is set to 5, the highest unit number the test
    // fills in.
    core.evaluation().UnitStones[0] = 5;
    const std::array<std::pair<int, int>, 5> units{{{1, 0}, {2, 255}, {3, 100}, {4, 50}, {5, 0}}};
    for (auto [u, danger] : units) {
        pos.GroupState[u] = static_cast<std::uint8_t>(danger);
        pos.GroupValueA[u] = 8;
    }
    // The other units keep credit 8, so wrongly counting one of them would move the score by 4.
    // The halves are whole numbers, 9 / 2 being 4, and the expected difference is -1.
    pos.GroupValueA[3] = 9;
    pos.GroupValueA[4] = 6;
    core.estimateScore();
    EXPECT_EQ(pos.ScoreDifference, 3 - 4) << "colour 1 less colour 2: 6 / 2 - 9 / 2";
}

// Starts from a pair that is accepted and then changes one thing at a time, so that each refusal
// has a single cause: the first choice, the replacement, or the ko point.
TEST(MoveValuesTest, TheConfirmationsReplacementNeedsALegalFirstChoiceOffTheKoPoint) {
    Board b(9);
    for (auto [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) ASSERT_TRUE(b.play(x, y, 1));
    Core& core = b.core();
    const int side = 1;             // white, the core's colour 1
    // Black holds all four neighbours, so a white stone here would have no liberty and would
    // capture nothing.
    const int eye = b.index(5, 5);  // white would be captured there at once
    const int open = b.index(2, 2);
    const int other = b.index(8, 8);
    EXPECT_TRUE(core.replacementTaken(open, other, side));
    EXPECT_FALSE(core.replacementTaken(eye, other, side)) << "the first choice is suicide";
    EXPECT_FALSE(core.replacementTaken(open, eye, side)) << "a replacement white cannot play";
    // The same pair was accepted above; naming its first point as the ko point is enough to have
    // it refused.
    core.position().header.KoPoint = static_cast<std::uint16_t>(open);
    EXPECT_FALSE(core.replacementTaken(open, other, side)) << "the first choice is the ko point";
    core.position().header.KoPoint = 0;
}

TEST(MoveValuesTest, TheNeutralMoveTouchesTheMostChainsAndIsNoSelfAtari) {
    Board b(9);
    for (auto [x, y] : {std::pair{3, 3}, {7, 3}, {3, 7}, {7, 7}, {4, 5}, {6, 5}}) ASSERT_TRUE(b.play(x, y, 1));
    Core& core = b.core();
    CorePosition& pos = core.position();
    pos.SideToMove = 1;  // white
    // Gives every point on the board the same value for both colours and clears its marks,
    // skipping border cells. 0x20 is 32, the value the score converter gives for a score of 0.
    auto neutral = [&] {
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            if (pos.CoreBoard[p] == OffBoard) continue;
            pos.PointValue1[p] = 0x20;
            pos.PointValue2[p] = 0x20;
            pos.PointMarks[p] = 0;
        }
    };
    neutral();
    ASSERT_TRUE(core.neutralMove());
    // (5,5) touches the stones at (4,5) and (6,5), two separate chains, while no other empty point
    // touches more than one. White would still have liberties at (5,4) and (5,6) there.
    EXPECT_EQ(pos.BestMove, b.index(5, 5));
    // Black all around (5,5): white's stone there would stand in atari.
    for (auto [x, y] : {std::pair{5, 4}, {5, 6}}) ASSERT_TRUE(b.play(x, y, 1));
    // The values are laid again after the new stones. (5,5) now touches four chains and would win
    // on that count alone, so it must be the liberty rule that keeps it out.
    neutral();
    core.neutralMove();
    EXPECT_NE(pos.BestMove, b.index(5, 5));
}

TEST(ControlTest, TakingBackByCommandSetsTheLastMoveToTheOneBefore) {
    Board b(9);
    ASSERT_TRUE(b.play(3, 3, 1));
    ASSERT_TRUE(b.play(7, 7, 2));
    ASSERT_TRUE(b.play(5, 5, 1));
    Core& core = b.core();
    // Taking back (5,5) makes (7,7) the last move. LastMove is kept in the centred form, so the
    // point number has to pass through centredOf before the two can be compared.
    ASSERT_EQ(core.CoreCommand('U', 0), 1);
    EXPECT_EQ(core.control().LastMove, Core::centredOf(b.index(7, 7)));
}

// No move is played: the values are those left by the new game that the Board constructor starts.
// The budget works out as 3600 / 8 = 450, 450 / 3 = 150, times 16 = 2400.
TEST(ControlTest, ANewGameResetsTheTimeBudget) {
    Board b(9);
    const TimeBudget& t = b.core().control().time;
    EXPECT_EQ(t.TimeBudgetLeft, ((3600 / 8) / 3) * 16);
    EXPECT_EQ(t.TimeMovesLeft, 0xA0);
    EXPECT_EQ(t.TimeStarted, 0);
    EXPECT_EQ(t.TimePerMove, 0);
}

TEST(ControlTest, TheScoreRoutineFollowsTheRuleByte) {
    Board b(19);
    Core& core = b.core();
    core.position().ScoreDifference = 5;
    core.CoreScoreDifference();
    // The result is twice the score plus an offset of 16, here 26, so half points can be held in a
    // whole number.
    EXPECT_EQ(core.control().ScoreResult, 2 * 5 + 16);
    core.position().header.RuleByte = 2;
    core.position().header.HandicapCount = 3;
    // Under rule byte 2 the area counts replace ScoreDifference, which is still 5. 10 - 4 gives 6,
    // and the three handicap stones add 2 each: 12 + 16 + 6 = 34.
    core.position().AreaCount1 = 10;
    core.position().AreaCount2 = 4;
    core.CoreScoreDifference();
    EXPECT_EQ(core.control().ScoreResult, 2 * 6 + 16 + 6);
}

TEST(ControlTest, ASetUpPositionHasAnUnusableRecordThatNothingReads) {
    Board b(9);
    ASSERT_TRUE(b.play(3, 3, 1));
    ASSERT_TRUE(b.play(7, 7, 2));
    Core& core = b.core();
    // Setting up a position keeps the stones but marks the move record with the length 0xFFFF.
    // Take-back must recognise that mark and refuse, since reading it as a real length would run
    // far past the moves. A restart clears both the mark and the board.
    core.CoreSetUpPosition();
    EXPECT_EQ(core.position().MoveRecordLength, 0xFFFF);
    EXPECT_FALSE(core.takeBackMove());
    EXPECT_EQ(core.position().CoreBoard[b.index(3, 3)] != 0, true) << "the position stays";
    core.CoreRestart();
    EXPECT_EQ(core.position().MoveRecordLength, 0);
    EXPECT_EQ(core.position().CoreBoard[b.index(3, 3)], 0);
}

TEST(SearchServicesTest, PlayMoveFillsTheTrialRecordAndTheUndoLog) {
    Board b(9);
    ASSERT_TRUE(b.play(5, 5, 1));  // black (core colour 2)
    ASSERT_TRUE(b.play(4, 4, 2));  // white
    ASSERT_TRUE(b.play(6, 5, 1));
    Core& core = b.core();
    // Both reloads below return to the board as it stands here, with three stones and before any
    // search move.
    core.takeSnapshot();
    // Board cells hold chain numbers, so this is the identity of the black chain, not its colour.
    const int black = core.position().CoreBoard[b.index(5, 5)];
    // White at (5,4) touches the black chain (two stones) and joins the
    // white stone at (4,4), which had four liberties.
    const int libs = core.CorePlayMove(b.index(5, 4), 1);
    // White's new chain (4,4)-(5,4) has the liberties (3,4), (4,3), (4,5), (5,3) and (6,4). The
    // black chain (5,5)-(6,5) had six and loses (5,4), so its record shows the count after the
    // move, while the joined stone's 4 is the count before it.
    EXPECT_EQ(libs, 5);
    const TrialMoveRecord& t = core.search().trial;
    ASSERT_EQ(t.opposingCount, 1);
    EXPECT_EQ(t.opposing[0].id, black);
    EXPECT_EQ(t.opposing[0].liberties, core.position().header.ChainLibs[black]);
    EXPECT_EQ(t.opposing[0].liberties, 5);
    ASSERT_EQ(t.joinedCount, 1);
    EXPECT_EQ(t.joined[0].liberties, 4);
    EXPECT_EQ(t.liberties, 5);
    EXPECT_EQ(core.search().LastMoveGroup, core.position().CoreBoard[b.index(5, 4)]);
    EXPECT_GE(core.search().undo.top, 1);
    // An occupied point changes nothing and leaves no group.
    EXPECT_EQ(core.CorePlayMove(b.index(5, 5), 1), 0);
    // 0xFF means that no chain was formed, so a caller can tell a refused move from the group left
    // by the move before.
    EXPECT_EQ(core.search().LastMoveGroup, 0xFF);
    // The reload with an empty saved copy still puts the snapshot back.
    const int top = core.search().undo.top;
    // Nothing has been saved yet, so the log keeps its length, but the board still goes back and
    // the white stone disappears.
    core.CoreReloadUndoLog();
    EXPECT_EQ(core.search().undo.top, top);
    EXPECT_EQ(core.position().CoreBoard[b.index(5, 4)], 0);
    // With a saved copy, the log is the saved one.
    core.CoreSaveUndoLog();
    core.CorePlayMove(b.index(3, 3), 2);
    EXPECT_GT(core.search().undo.top, top);
    core.CoreReloadUndoLog();
    EXPECT_EQ(core.search().undo.top, top);
    EXPECT_EQ(core.position().CoreBoard[b.index(3, 3)], 0);
}

TEST(SearchServicesTest, TheTrialMoveChangesNoBoardAndTheRecordComesBack) {
    Board b(9);
    ASSERT_TRUE(b.play(5, 5, 1));
    Core& core = b.core();
    // A full copy, compared cell by cell afterwards, so a changed chain number would be noticed as
    // well as a stone left behind.
    const BoardCells board = core.position().CoreBoard;
    EXPECT_EQ(core.CoreTrialMove(b.index(5, 6), 2), 6);  // black joins (5,5)
    EXPECT_EQ(core.search().trial.joinedCount, 1);
    EXPECT_EQ(core.position().CoreBoard, board);
    core.CoreSaveTrialRecord();
    // A refused trial still overwrites the record with zero liberties. That is why a caller that
    // needs the earlier result saves it first.
    EXPECT_EQ(core.CoreTrialMove(b.index(5, 5), 2), 0) << "occupied";
    EXPECT_EQ(core.search().trial.liberties, 0);
    // Besides putting the record back, the call returns a pair of counts, of which the second is
    // the number of joined chains.
    const auto counts = core.CoreRestoreTrialRecord();
    EXPECT_EQ(counts.second, 1);
    EXPECT_EQ(core.search().trial.liberties, 6);
}

TEST(SearchServicesTest, FollowUpGainsCountAboveTheBestMoveValues) {
    Board b(19);
    Core& core = b.core();
    core.position().PointValue1.fill(0);
    core.position().PointValue2.fill(0);
    core.position().PointValue1[b.index(10, 10)] = 0x30;
    core.CoreNoteMoveValueExcesses();
    // The best value, 0x30, stands 0x10 above the neutral 0x20. Follow-up values are reduced by
    // this excess before they count as a gain.
    EXPECT_EQ(core.search().excess1[0], 0x10);
    const int p = b.index(3, 3);
    // 0x50 - 0x10 leaves 0x40, which is above 0x20 and is recorded. followUpWork holds what the
    // point had before the call, 0 here and 0x40 after the next one.
    core.CoreRecordFollowUpGain(p, 0x50, 1);
    EXPECT_EQ(core.search().FollowUpGain1[p], 0x40);
    EXPECT_EQ(core.search().followUpWork, 0);
    core.CoreRecordFollowUpGain(p, 0x25, 1);  // 0x15 above: no gain
    EXPECT_EQ(core.search().FollowUpGain1[p], 0x40);
    EXPECT_EQ(core.search().followUpWork, 0x40);
    // Colour 2 has a map of its own, and its value is reduced by the same 0x10, giving 0x60,
    // although all its point values are zero.
    core.CoreRecordFollowUpGain(p, 0x70, 2);
    EXPECT_EQ(core.search().FollowUpGain2[p], 0x60);
}

TEST(SearchServicesTest, MoveGainReturnsSmallValuesAndCountsCapturesAndTheBalance) {
    Board b(9);
    for (auto [x, y, c] : {std::tuple{3, 3, 1}, {7, 7, 2}, {3, 7, 1}, {7, 3, 2}, {5, 5, 1}})
        ASSERT_TRUE(b.play(x, y, c));
    Core& core = b.core();
    EXPECT_EQ(core.CoreMoveGain(0x20), 0x20) << "0x20 or less unchanged";
    EXPECT_EQ(core.CoreMoveGain(0x60), 0x60) << "no regions in the snapshot";
    // From here the gain is really computed: the judgment makes the regions and the snapshot
    // copies them for the search. Without both, 0x60 would again come back unchanged, as in the
    // check above.
    core.fullJudgment();
    core.CoreTakeSearchSnapshot();
    ASSERT_GT(core.search().regions.size[0], 0);
    core.search().SideToEvaluate = 1;
    core.search().ViewedColour = 2;
    core.search().trial = {};
    core.evaluation().LastScore = 0;
    EXPECT_EQ(core.CoreMoveGain(0x60), core.CoreScoreToValue(0)) << "nothing changed";
    // The score converter writes LastScore, so it is set back before the next case to keep one
    // call's score out of the following one.
    core.evaluation().LastScore = 0;
    core.position().header.LastCaptureCount = 2;
    // Two stones add 24 to the score, which the converter turns into 44, 12 above the neutral 32.
    EXPECT_EQ(core.CoreMoveGain(0x60), 44) << "12 a captured stone";
    // After the opponent's answer the trial record holds the answer's own
    // captures; the net count the callers write is what counts, so stones the
    // evaluated side lost weigh against it.
    core.evaluation().LastScore = -1000;
    core.search().trial.captured = 2;
    core.position().header.LastCaptureCount = 0;
    core.CoreMoveGain(0x60);
    // The baseline is taken with the trial record already showing two captures, so the drop of 24
    // in the next call can come from the net count alone.
    const int none = core.search().Total;
    core.evaluation().LastScore = -1000;
    core.position().header.LastCaptureCount = -2;
    core.CoreMoveGain(0x60);
    EXPECT_EQ(core.search().Total, none - 24) << "two own stones lost";
    core.evaluation().LastScore = 0;
    core.search().trial.captured = 0;
    core.position().header.LastCaptureCount = 0;
    // The extra balance enters as plain score, not multiplied like the captures, so 30 gives the
    // value of a score of 30.
    core.search().ExtraBalance = 30;
    EXPECT_EQ(core.CoreMoveGain(0x60), core.CoreScoreToValue(30));
}

TEST(SearchServicesTest, TheScoreConverterScalesWithAKoPending) {
    Board b(9);
    Core& core = b.core();
    EXPECT_EQ(core.CoreScoreToValue(0), 32);
    EXPECT_EQ(core.CoreScoreToValue(100000), 255);
    EXPECT_EQ(core.CoreScoreToValue(-100000), 0);
    // 2400 gives 32 + 222 = 254; 2538 would give 256, capped.
    EXPECT_EQ(core.CoreScoreToValue(2400), 254);
    // The flag tells a value cut to 255 from one that fitted, and it follows the latest
    // conversion: clear after 2400, set after 2538.
    EXPECT_FALSE(core.CoreLastValueCapped());
    EXPECT_EQ(core.CoreScoreToValue(2538), 255);
    EXPECT_TRUE(core.CoreLastValueCapped());
    // With the flag set, the score is cut to two thirds before it is converted, and LastScore
    // keeps the cut figure: 30 becomes 20, and -30 becomes -20.
    core.evaluation().ScalingFlag = 1;
    core.CoreScoreToValue(30);
    EXPECT_EQ(core.evaluation().LastScore, 20);
    core.CoreScoreToValue(-30);
    EXPECT_EQ(core.evaluation().LastScore, -20);
}

TEST(SearchServicesTest, RegionMergeJoinsOnlyRegionsOfOneColour) {
    Board b(9);
    ASSERT_TRUE(b.play(3, 3, 2));
    ASSERT_TRUE(b.play(7, 7, 2));
    ASSERT_TRUE(b.play(5, 5, 1));
    Core& core = b.core();
    core.fullJudgment();
    // Region numbers exist once the full judgment has run; 0 would mean that the point belongs to
    // none.
    const int a = core.CoreRegionAt(b.index(3, 3));
    const int c = core.CoreRegionAt(b.index(7, 7));
    const int other = core.CoreRegionAt(b.index(5, 5));
    ASSERT_NE(a, 0);
    ASSERT_NE(c, 0);
    ASSERT_NE(a, c);
    // Read before the merge, which rewrites the first region's size. The sum is limited to 255.
    const int sizeA = core.evaluation().UnitStones[a];
    const int sizeC = core.evaluation().UnitStones[c];
    core.CoreRegionMerge(a, other);
    EXPECT_NE(core.CoreRegionAt(b.index(5, 5)), a) << "another colour";
    // The first region keeps its number and takes over the points of the second, so a caller must
    // not go on using the second number.
    core.CoreRegionMerge(a, c);
    EXPECT_EQ(core.CoreRegionAt(b.index(7, 7)), a);
    EXPECT_EQ(core.evaluation().UnitStones[a], std::min(255, sizeA + sizeC));
}

TEST(PlyTablesTest, APassWithoutKoRecordsNothingAndAMoveRecordsTheChangedChains) {
    Board b(9);
    ASSERT_TRUE(b.play(5, 5, 1));
    ASSERT_TRUE(b.play(5, 4, 2));
    ASSERT_TRUE(b.play(4, 5, 2));
    Core& core = b.core();
    // Chains need a verdict before the move, because the ply tables record those whose verdict
    // differs afterwards.
    core.JudgeChains();
    TacticalTables& t = core.tactics();
    t.SearchPly = 0;
    // The chains changed at ply n lie from PlyChangedEnd[n] up to, but not including,
    // PlyChangedEnd[n + 1], so the first bound has to be set by hand. A pass leaves the range
    // empty.
    t.PlyChangedEnd[0] = 0;
    core.SearchPlayAndRejudge(0);
    EXPECT_EQ(t.PlyMove[0], 0);
    EXPECT_EQ(t.PlyChangedEnd[1], t.PlyChangedEnd[0]);
    // White (core colour 1) puts the black stone in atari.
    core.position().ReadSide = 1;
    const int black = core.position().CoreBoard[b.index(5, 5)];
    const int p = b.index(6, 5);
    // The pass did not move the search on, so this move is also stored at ply 0. White now holds
    // three of the black stone's neighbours, leaving (5,6) as its last liberty.
    core.SearchPlayAndRejudge(p);
    EXPECT_EQ(t.PlyMove[0], p);
    EXPECT_NE(core.position().CoreBoard[p], 0);
    EXPECT_EQ(t.JudgedMover, 1);
    bool recorded = false;
    for (int i = t.PlyChangedEnd[0]; i < t.PlyChangedEnd[1]; ++i)
        recorded = recorded || t.ChangedChains[static_cast<std::size_t>(i)].id == black;
    EXPECT_TRUE(recorded) << "the black stone's verdict changed";
}

TEST(NestedEvaluationTest, TheUnitOfInterestIsTheRecordedPointsUnit) {
    Board b(9);
    for (auto [x, y, c] : {std::tuple{3, 3, 2}, {3, 4, 2}, {7, 7, 1}, {6, 7, 1}, {5, 5, 2}})
        ASSERT_TRUE(b.play(x, y, c));
    Core& core = b.core();
    core.fullJudgment();
    const int p = b.index(3, 3);
    // The evaluation finds its unit of interest through this point, so it must be set before the
    // call.
    core.search().SearchRecordedPoint = static_cast<std::uint16_t>(p);
    core.EvaluateCounting(1);  // white's side: the nested flag's parity is odd
    const int u = core.evaluation().UnitOfInterest;
    ASSERT_NE(u, 0);
    // Units of colour 1 have odd numbers, and the stone at (3,3) is white, the core's colour 1.
    EXPECT_EQ(u & 1, 1);
    EXPECT_EQ(core.position().PointGroup[p], u);
    const int s = core.position().CoreBoard[p];
    // The same unit must be found by two routes: from the point itself, and from the number of the
    // chain standing on it.
    EXPECT_EQ(core.search().GroupUnitTable[static_cast<std::size_t>(s)], u);
    EXPECT_EQ(core.evaluation().NestedFlag, 0) << "left at the top level";
}

TEST(NestedEvaluationTest, ANestedEvaluationKeepsTheTopLevelJudgment) {
    Board b(9);
    for (auto [x, y, c] : {std::tuple{3, 3, 2}, {7, 7, 1}, {5, 5, 2}, {5, 6, 1}}) ASSERT_TRUE(b.play(x, y, c));
    Core& core = b.core();
    core.fullJudgment();
    // Copies, not references, since they have to survive the evaluation they are compared with.
    const SignedPointMap judged = core.position().JudgedTerritoryValue;
    const ChainTable flags = core.position().JudgedChainFlags;
    ASSERT_TRUE(core.placeChecked(b.index(4, 4), 1, true).placed);
    const int value = core.EvaluateCounting(1);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 255);
    EXPECT_EQ(core.position().JudgedTerritoryValue, judged);
    EXPECT_EQ(core.position().JudgedChainFlags, flags);
    // The flag is raised by hand to make the assessment run as a nested one, and lowered again so
    // that the core is back at the top level.
    core.evaluation().NestedFlag = 1;
    core.AssessOnly();
    core.evaluation().NestedFlag = 0;
    EXPECT_EQ(core.evaluation().LastScoreByte, 0) << "the search's score is not built";
}

TEST(UnitKillingTest, FreeUnitClearsAListedUnitThatGaveThePointsAway) {
    Board b(9);
    Core& core = b.core();
    CorePosition& pos = core.position();
    EvaluationTables& ev = core.evaluation();
    const int p = b.index(5, 5);
    // The saved map says the point was unit 5's, while the current map gives it to unit 7. This
    // difference is how the routine sees that 5 gave its point away, whereas 9 appears in neither
    // map.
    BoardCells saved = pos.PointGroup;
    saved[p] = 5;
    pos.PointGroup[p] = 7;
    ev.UnitStones[0] = 9;
    ev.UnitStones[5] = 4;
    ev.UnitStones[9] = 3;
    pos.GroupState[5] = 100;
    ev.UnitRelations.set(5, 9);
    ev.UnitRelations.set(9, 5);
    UnitKilling killing(core);
    killing.CoreFreeUnit(7, 9, saved);
    EXPECT_EQ(ev.UnitStones[9], 3) << "9 never held a point of 7";
    killing.CoreFreeUnit(7, 5, saved);
    // Clearing the unit removes its stones and state and its relations in both directions, so that
    // no other unit still refers to it.
    EXPECT_EQ(ev.UnitStones[5], 0);
    EXPECT_EQ(pos.GroupState[5], 0);
    EXPECT_FALSE(ev.UnitRelations.test(5, 9));
    EXPECT_FALSE(ev.UnitRelations.test(9, 5));
}

TEST(ThinkInterfaceTest, JudgeLeavesTheFurtherMapsZeroAndCheckBoardReportsBorderBytes) {
    Board b(9);
    ASSERT_TRUE(b.play(3, 3, 1));
    ASSERT_TRUE(b.play(7, 7, 2));
    CThinkInterface& think = b.engine().think();
    CBoard map1(9);
    CBoard map2(9);
    CBoard map3(9);
    // A leftover value, so the zero check below proves that the map is cleared and not merely left
    // untouched.
    map2.cell(makeXY(1, 1)) = 5;
    think.Judge(map1, map2, map3);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            EXPECT_EQ(map2.cell(makeXY(x, y)), 0);
            EXPECT_EQ(map3.cell(makeXY(x, y)), 0);
        }
    }
    EXPECT_EQ(think.CheckBoard(2, 0), 0);
    // With first argument 1 the call returns 1 and the shared maps can be read: map 0 shows stones
    // in the engine's colours, black as 1 and white as 2.
    EXPECT_EQ(think.CheckBoard(1, 0), 1);
    EXPECT_EQ(think.sharedMap(0).cell(makeXY(3, 3)), 1);
    EXPECT_EQ(think.sharedMap(0).cell(makeXY(7, 7)), 2);
    EXPECT_EQ(think.sharedMap(1).cell(makeXY(5, 5)), 0);
    std::vector<std::string> messages;
    think.core().setMessageSink([&](const std::string& text) { messages.push_back(text); });
    // A border byte on a playable point is reported through the message sink, with column and row
    // in front of the text, but the call still returns 1.
    think.core().position().CoreBoard[b.index(2, 4)] = OffBoard;
    EXPECT_EQ(think.CheckBoard(1, 0), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "2,4wrong in border");
    // The cell is emptied again before the stone map is rebuilt, so the later checks see the real
    // position.
    think.core().position().CoreBoard[b.index(2, 4)] = 0;
    think.BoardMap();
    EXPECT_EQ(think.sharedMap(0).cell(makeXY(3, 3)), 1);
    EXPECT_EQ(think.sharedMap(0).cell(makeXY(7, 7)), 2);
    EXPECT_EQ(think.sharedMap(0).cell(makeXY(4, 4)), 0);
}

TEST(OpeningTreeTest, ALoneStoneOnASideExtendsTowardsBothOpenEnds) {
    // Every corner has left the library (a stone on each 1-1 point); black's
    // stone on the fourth line of the top side, at column 10, leaves the
    // stretches to both ends of the side open: white extends on the third
    // line halfway along one of them.
    Board b(19);
    for (auto [x, y] : {std::pair{1, 1}, {19, 1}, {1, 19}, {19, 19}}) ASSERT_TRUE(b.play(x, y, 1));
    ASSERT_TRUE(b.play(10, 4, 1));
    Core& core = b.core();
    core.position().SideToMove = 1;
    const Core::LibraryProposal p = core.chooseOpeningMove();
    ASSERT_TRUE(p.found);
    // Both points are five columns from the stone at column 10, one on each side. The position is
    // symmetric, so either is accepted.
    EXPECT_TRUE(p.point == b.index(5, 3) || p.point == b.index(15, 3)) << p.point;
}

TEST(OpeningTreeTest, TheRootListHasTheEightFirstMovesForEachColour) {
    Board b(19);
    Core& core = b.core();
    for (int colour : {1, 2}) {
        core.CoreLibraryMoves(colour);
        const ControlCells& c = core.control();
        // The length is 64 for both colours, two for each of the 32 moves. The second pass also
        // shows that the list starts afresh instead of growing to 128.
        EXPECT_EQ(c.ReportLength, 2 * 4 * 8) << "eight moves in each of four corners";
    }
}

}  // namespace

namespace {

// Uses a bare Core without the engine, so the test does the preparation itself: start up, fill in
// the header, set a clock, then begin the new game, which places the stones from those header
// fields.
TEST(HandicapTest, UnderRuleOneTheEngineChoosesEveryStoneAndWhitePassesAfterEach) {
    Core core;
    core.CoreStartUp();
    PositionHeader& h = core.position().header;
    h.HalfSize = 9;
    h.RuleByte = 1;
    h.EngineColour = 2;
    h.HandicapCount = 3;
    // A constant clock keeps the run from depending on real time.
    core.setClockSource([] { return 1u; });
    core.CoreNewGame();
    const CorePosition& pos = core.position();
    int stones = 0;
    for (int p = FirstPoint; p <= LastPoint; ++p)
        stones += (pos.CoreBoard[p] != 0 && pos.CoreBoard[p] != OffBoard) ? 1 : 0;
    EXPECT_EQ(stones, 3);
    ASSERT_EQ(pos.MoveRecordLength, 12) << "three stones, each followed by a pass of colour 1";
    for (int i = 0; i < 3; ++i) {
        // The top four bits of a record entry hold the colour and the rest the point, so 0x1000 is
        // colour 1 with point 0, a pass. Six entries give a length of 12, two per entry.
        EXPECT_EQ(pos.MoveRecord[static_cast<std::size_t>(2 * i)] >> 12, 2);
        EXPECT_EQ(pos.MoveRecord[static_cast<std::size_t>(2 * i + 1)], 0x1000);
    }
    // Passes count as moves, so three stones make six, and white is to move when the game begins.
    EXPECT_EQ(pos.MoveCount, 6);
    EXPECT_EQ(pos.SideToMove, 1);
    EXPECT_EQ(core.control().HandicapStonesPending, 0);
}

}  // namespace

}  // namespace think_core_test
