// The rules board: legality, captures, ko and its smaller queries.

#include "engine/RulesBoard.h"

#include <gtest/gtest.h>

namespace rules_board_test {

using namespace nuvrad;

namespace {

// The record goes back to the caller because Place writes into it: the two-stone capture further
// down is read from its captured list, and Undo is handed the record of the move it takes back.
ROAD play(CBoard& board, int x, int y, int colour) {
    ROAD road{makeXY(x, y), colour, {}, 0};
    board.Place(road);
    return road;
}

TEST(RulesBoardTest, ResetMarksTheBorderOfTheSize) {
    // Playable coordinates run from 1 to 9, so 0 and 10 are border on either axis.
    CBoard board(9);
    EXPECT_EQ(board.cell(makeXY(1, 1)), 0);
    EXPECT_EQ(board.cell(makeXY(9, 9)), 0);
    EXPECT_EQ(board.cell(makeXY(10, 1)), CBoard::Off);
    EXPECT_EQ(board.cell(makeXY(0, 1)), CBoard::Off);
    EXPECT_EQ(board.cell(makeXY(1, 10)), CBoard::Off);
}

TEST(RulesBoardTest, CornerSuicideIsIllegalUnlessItCaptures) {
    CBoard board(9);
    // These stones fill both neighbours of the corner, so colour 1 would have no liberty there,
    // while colour 2 would join them.
    play(board, 2, 1, 2);
    play(board, 1, 2, 2);
    EXPECT_EQ(board.IsLegal(makeXY(1, 1), 1), 0);
    EXPECT_EQ(board.IsLegal(makeXY(1, 1), 2), 1);
    // Take the last liberty of the stone at (2,1) but one.
    play(board, 3, 1, 1);
    play(board, 2, 2, 1);
    EXPECT_EQ(board.IsLegal(makeXY(1, 1), 1), 1) << "captures (2,1)";
    EXPECT_EQ(board.cell(makeXY(1, 1)), 0) << "the test leaves the board as it was";
}

TEST(RulesBoardTest, KoIsSetOnlyForASingleStoneTakenByALoneStone) {
    CBoard board(9);
    for (auto [x, y, c] : {std::tuple{4, 5, 1}, {5, 4, 1}, {5, 6, 1}, {6, 4, 2}, {6, 6, 2}, {7, 5, 2}, {5, 5, 2}})
        play(board, x, y, c);
    // The stone at (5,5) has (6,5) as its last liberty. The taker is surrounded by three stones of
    // colour 2, so its one liberty is the point it has just emptied: that makes the ko.
    const ROAD take = play(board, 6, 5, 1);
    EXPECT_EQ(board.koPoint(), makeXY(5, 5));
    EXPECT_EQ(board.IsLegal(makeXY(5, 5), 2), 0);
    EXPECT_EQ(board.TryMove(makeXY(5, 5), 2), 0);
    EXPECT_EQ(board.trialFlag(), 1);
    // Point 0 is a pass. The records must be undone newest first, the pass before the capture.
    ROAD pass{0, 2, {}, 0};
    board.Place(pass);
    EXPECT_EQ(board.koPoint(), 0);
    board.Undo(pass);
    EXPECT_EQ(board.koPoint(), makeXY(5, 5)) << "taking a pass back restores only the ko point";
    board.Undo(take);
    EXPECT_EQ(board.cell(makeXY(5, 5)), 2);
    EXPECT_EQ(board.cell(makeXY(6, 5)), 0);

    // Two separate lone stones taken at once make no ko.
    CBoard two(9);
    for (auto [x, y, c] : {std::tuple{1, 1, 2}, {3, 1, 2}, {1, 2, 1}, {3, 2, 1}, {4, 1, 1}}) play(two, x, y, c);
    // (2,1) is the last liberty of both (1,1) and (3,1), so two points come free and neither can
    // be a ko.
    const ROAD both = play(two, 2, 1, 1);
    EXPECT_EQ(both.captured.points.size(), 2u);
    EXPECT_EQ(two.koPoint(), 0);
}

TEST(RulesBoardTest, SmallerQueriesFoldAndCountAroundAPoint) {
    CBoard board(19);
    EXPECT_EQ(board.pointClass(makeXY(3, 4)), 34);
    // Folding on 19 lines takes 20 minus the coordinate: 17 becomes 3 and 16 becomes 4, the same
    // class as (3,4).
    EXPECT_EQ(board.pointClass(makeXY(17, 16)), 34);
    EXPECT_EQ(board.pointClass(makeXY(10, 10)), 109);
    EXPECT_EQ(board.edgeDistance(makeXY(1, 10)), 1);
    EXPECT_EQ(board.foldedPoint(makeXY(4, 18)), makeXY(4, 2));
    EXPECT_EQ(XYNeighbour(makeXY(5, 5), 9), makeXY(5, 5));
    EXPECT_EQ(XYNeighbour(makeXY(5, 5), 8), makeXY(4, 6));
    EXPECT_EQ(XYNeighbour(makeXY(5, 5), -1), makeXY(5, 6));
    EXPECT_EQ(XYNeighbour(makeXY(5, 5), 6), makeXY(6, 4));

    play(board, 2, 1, 2);
    play(board, 1, 2, 2);
    play(board, 2, 2, 1);
    EXPECT_EQ(board.orthogonalCount(makeXY(1, 1), 2), 2);
    EXPECT_EQ(board.diagonalCount(makeXY(1, 1), 1), 1);
    // Two stones plus the five off-board neighbours of a corner make 7; the eighth neighbour,
    // (2,2), is held by colour 1.
    EXPECT_EQ(board.surroundingCountWithBorder(makeXY(1, 1), 2), 7);
    EXPECT_EQ(board.closedSides(makeXY(1, 1), 2), 4);
    EXPECT_EQ(board.largestCell(), 2);
    EXPECT_EQ(board.smallestCell(), 0);

    CGroup libs;
    EXPECT_EQ(board.libertyPoints(makeXY(2, 2), libs), 2);
    EXPECT_EQ(libs.points, (std::vector<XY>{makeXY(3, 2), makeXY(2, 3)}));

    // The second field is the colour the listed points receive. The two points outside the board
    // are dropped before the list is used to set stones.
    CGroup list{{makeXY(5, 5), makeXY(20, 1), makeXY(0, 3)}, 1};
    board.dropOffBoardPoints(list);
    EXPECT_EQ(list.points, std::vector<XY>{makeXY(5, 5)});
    board.setListedEmptyPoints(list);
    EXPECT_EQ(board.cell(makeXY(5, 5)), 1);
    CBoard other(19);
    other.Copy(board);
    other.exchangeColours();
    EXPECT_EQ(other.cell(makeXY(5, 5)), 2);
    // The four are (2,1), (1,2), (2,2) and (5,5); empty points stay equal under the exchange.
    EXPECT_EQ(board.differenceCount(other), 4) << "every stone changed colour";

    // The walk starts from 0, before the first point, and visits occupied points too: 19 x 19 =
    // 361.
    XY p = 0;
    int points = 0;
    while (board.nextPoint(p)) ++points;
    EXPECT_EQ(points, 361);
}

TEST(RulesBoardTest, LoneStoneInAtariOnAnEye) {
    CBoard board(9);
    // White (2) at (1,1), black below it; its only liberty (2,1) is an eye of white.
    play(board, 1, 1, 2);
    play(board, 1, 2, 1);
    play(board, 3, 1, 2);
    play(board, 2, 2, 2);
    EXPECT_TRUE(board.loneStoneInAtariOnEye(makeXY(1, 1)));
    EXPECT_FALSE(board.loneStoneInAtariOnEye(makeXY(2, 1))) << "no stone";
    play(board, 2, 2, 1);
    EXPECT_FALSE(board.loneStoneInAtariOnEye(makeXY(1, 1))) << "an opposing stone next to the liberty";
}

}  // namespace

}  // namespace rules_board_test
