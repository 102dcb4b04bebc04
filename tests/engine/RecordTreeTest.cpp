// The record tree: building a line, inserting and deleting moves, stepping,
// variations and deep copies.

#include "engine/RecordTree.h"

#include <gtest/gtest.h>

namespace record_tree_test {

using namespace nuvrad;

namespace {

// A main line of `moves` alternating moves from black, one point per move.
void play(CEventMove& line, int moves) {
    // The column follows the count, so on a new line move 3 is at (3,1) and a test can name a move
    // by its number.
    for (int i = 0; i < moves; ++i) {
        LINEMSG e;
        line.MakeMoveEntry(e, makeXY(i + 1, 1), 0);
        line.AppendEntry(e);
    }
}

TEST(RecordTreeTest, ANewLineHoldsItsRootEntryOnly) {
    CEventMove line;
    ASSERT_EQ(line.count(), 1);
    EXPECT_EQ(line.entry(0).point, 0);
    EXPECT_EQ(line.entry(0).colour, 0);
    EXPECT_EQ(line.entry(0).number, -9);
    EXPECT_EQ(line.toMove(), 1);
    // The index is the place of the next move, one past the current entry: the root is entry 0, so
    // a new line stands at 1.
    EXPECT_EQ(line.index(), 1);
    EXPECT_EQ(line.HighestMoveNumber(), 0);
}

TEST(RecordTreeTest, InsertingAMoveRenumbersAndRecoloursTheLaterMoves) {
    CEventMove line;
    play(line, 4);      // numbers 1..4: black, white, black, white
    line.StepLine(-2);  // the current index on move 3
    ASSERT_EQ(line.index(), 3);
    EXPECT_EQ(line.InsertMove(makeXY(9, 9)), 1);  // after white's move 2
    ASSERT_EQ(line.count(), 6);
    EXPECT_EQ(line.entry(3).point, makeXY(9, 9));
    EXPECT_EQ(line.entry(3).number, 3);
    // Old move 3, black, becomes move 4 and turns white; old move 4 becomes 5 and turns black. The
    // colours keep alternating after the insertion.
    EXPECT_EQ(line.entry(4).number, 4);
    EXPECT_EQ(line.entry(4).colour, 2);
    EXPECT_EQ(line.entry(5).number, 5);
    EXPECT_EQ(line.entry(5).colour, 1);
    EXPECT_EQ(line.HighestMoveNumber(), 5);
    EXPECT_EQ(line.MoveNumberAt(makeXY(2, 1)), 2);
    EXPECT_EQ(line.EntriesBack(makeXY(1, 1)), 2);
    // (4,1) is now entry 5, ahead of the current place, and the search only goes back.
    EXPECT_EQ(line.EntriesBack(makeXY(4, 1)), -1);
}

TEST(RecordTreeTest, SteppingBackToTheStartGivesBlackAndMoveOne) {
    EVENT record;
    play(record, 3);
    // Stepping too far stops behind the root: from index 4, ten steps back end at 1, not at -6.
    record.StepLine(-10);
    EXPECT_EQ(record.index(), 1);
    EXPECT_EQ(record.toMove(), 1);
    EXPECT_EQ(record.nextNumber(), 1);
    record.StepLine(2);
    EXPECT_EQ(record.toMove(), 1);
    EXPECT_EQ(record.nextNumber(), 3);
    // Index 3 is the current place, so the move at (3,1) is still to come, while (1,1) is already
    // behind it.
    EXPECT_TRUE(record.IsPlayedFrom(makeXY(3, 1)));
    EXPECT_FALSE(record.IsPlayedFrom(makeXY(1, 1)));
    // Drops entry 3 and leaves the root with two moves.
    record.DeleteFromCurrent();
    EXPECT_EQ(record.count(), 3);
    // Only one entry goes, not the whole line before the index: the count falls from 3 to 2.
    record.DeleteBeforeCurrent();
    EXPECT_EQ(record.count(), 2);
    EXPECT_EQ(record.index(), 2);
    EXPECT_EQ(record.StartColour(), 1);
}

TEST(RecordTreeTest, CopiedVariationsAreIndependentLinesOfTheCopy) {
    EVENT record;
    play(record, 2);
    record.StepLine(0);
    // Without variations a line is its own deepest line.
    EXPECT_EQ(&record.DeepestLine(), &record);
    // The variation hangs on the current entry, the one before the index, and not on the line as a
    // whole. That is why the copy's variations are looked up through CurrentEntry() below.
    CEventMove& branch = record.AddVariation(true);
    EXPECT_EQ(branch.parent(), &record);
    EXPECT_EQ(branch.toMove(), 2);  // the colour of the current entry, white's move 2
    play(branch, 2);
    EXPECT_EQ(&record.DeepestLine(), &branch);
    EXPECT_EQ(record.VariationDepth(), 1);
    CGroup firsts;
    record.FirstMovesOfVariations(firsts);
    ASSERT_EQ(firsts.points.size(), 1u);

    CEventMove copy;
    copy.CopyLine(record);
    // The copy is a top line itself, and the copied variation must name it as parent; a link to
    // record would tie the two trees together.
    EXPECT_EQ(copy.parent(), nullptr);
    const LINEMSG* at = copy.CurrentEntry();
    ASSERT_NE(at, nullptr);
    ASSERT_EQ(at->variations.size(), 1);
    CEventMove& copied = at->variations.at(0);
    EXPECT_NE(&copied, &branch);
    EXPECT_EQ(copied.parent(), &copy);
    EXPECT_EQ(copied.count(), branch.count());
    // Deleting in the copied variation leaves the three entries of branch alone, which shows that
    // the entries themselves were copied.
    copied.DeleteBeforeCurrent();
    EXPECT_EQ(branch.count(), 3);
    EXPECT_EQ(copied.count(), 2);
}

TEST(RecordTreeTest, ANewGameEmptiesTheMainLineAndPutsTheComputerOnBlack) {
    EVENT record;
    play(record, 3);
    // Set to something other than 11, so that the check below can tell a reset from an untouched
    // value.
    record.info.komi = 13;
    record.NewGame();
    EXPECT_EQ(record.count(), 1);
    EXPECT_EQ(record.info.komi, 11);
    EXPECT_EQ(record.info.blackType, 1);
    EXPECT_EQ(record.info.whiteName, "挑战者");
    EXPECT_GT(record.info.year, 2000);
    EXPECT_EQ(record.ToMoveImageCode(), 21);
    EXPECT_EQ(record.JustMovedImageCode(), 20);
}

}  // namespace

}  // namespace record_tree_test
