/*
 * Checks the Go board's rules, history and counting on hand-made positions, most of them on nine
 * lines. Stones placed by setUp or add_Stone stay out of the move history, while play makes a real
 * move and returns the board's answer: (1,1) followed by the captured points, or (-1,-1) alone
 * when refused. Counting works on the stones present when it starts, and marks then toggle single
 * points or whole groups. The flat arrays are indexed x * 9 + y, column first. The last test
 * covers the variation list and the copying of game details.
 */
#include "CKXGoBoard.h"

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace go_board_test {

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

// Rows are y from the top, columns x from the left: 'X' black, 'O' white.
void setUp(TKXGoBoard& board, const std::vector<const char*>& rows) {
    // Rows may be shorter than the board and fewer than its lines: what they don't reach stays
    // empty, as does any character other than X and O.
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; rows[static_cast<size_t>(y)][x] != '\0'; ++x) {
            const char c = rows[static_cast<size_t>(y)][x];
            if (c == 'X') board.add_Stone(x, y, Black);
            if (c == 'O') board.add_Stone(x, y, White);
        }
}

// Returns the answer instead of checking it, so a test can expect a refusal as well as a capture
// list.
QList<QPoint> play(TKXGoBoard& board, int x, int y, int colour) {
    QList<QPoint> result;
    board.set_Stone(x, y, colour, result);
    return result;
}

const QList<QPoint> Refused{{-1, -1}};

TEST(GoBoard, RefusesOccupiedOffBoardBadColourAndSuicide) {
    TKXGoBoard board(9);
    setUp(board, {".X.", "X..", "..."});
    EXPECT_EQ(play(board, 1, 0, White), Refused) << "occupied";
    EXPECT_EQ(play(board, 9, 0, Black), Refused) << "off the board";
    // With the index x * 9 + y this is -9 + 10 = 1, the index of (0,1), so a check of the index
    // alone would let it through.
    EXPECT_EQ(play(board, -1, 10, Black), Refused) << "negative x with a y that aliases onto the board";
    EXPECT_EQ(play(board, 0, 9, Black), Refused);
    EXPECT_EQ(play(board, 4, 4, 3), Refused) << "not a colour";
    EXPECT_EQ(play(board, 0, 0, White), Refused) << "suicide";
    EXPECT_EQ(board.get_StoneColor(0, 0), Empty);
    // None of the refused moves may leave an entry, or a later take-back would undo a move that
    // was never made.
    EXPECT_TRUE(board.play_history().stone_id.isEmpty());
    EXPECT_EQ(play(board, 0, 0, Black), (QList<QPoint>{{1, 1}})) << "own eye with liberties through the group";
}

TEST(GoBoard, PointsOffTheBoardAreNotAliased) {
    TKXGoBoard board(9);
    board.add_Stone(0, 8, Black);
    EXPECT_EQ(board.get_StoneColor(1, -1), Empty) << "index 8 would alias (0, 8)";
    EXPECT_EQ(board.get_StoneColor(-1, 17), Empty);
    // Both calls would reach index 8 as well, and must neither recolour nor remove the stone at
    // (0,8).
    board.add_Stone(1, -1, White);
    board.clear_Stone(1, -1);
    EXPECT_EQ(board.get_StoneColor(0, 8), Black);
    EXPECT_EQ(board.get_StoneNum(9, 9), -1);
    board.clear_CalcDead(-1, 9);
    EXPECT_EQ(board.mark_DBAlive(9, 0), -1);
}

TEST(GoBoard, CaptureWithoutOwnLibertyIsLegalAndReportsGroupsInNeighbourOrder) {
    TKXGoBoard board(9);
    // Black at (2,1) captures the white stone at (1,1) (x-1) and the two at (2,2),(2,3) (y+1).
    setUp(board, {".X.....", "XO.X...", ".XOX...", ".XOX...", "..X...."});
    const QList<QPoint> result = play(board, 2, 1, Black);
    // The first (1,1) is the verdict and the second is the captured stone, which happens to stand
    // at the same coordinates.
    EXPECT_EQ(result, (QList<QPoint>{{1, 1}, {1, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(board.dead_white(), 3);
    EXPECT_EQ(board.get_StoneColor(2, 2), Empty);
    ASSERT_EQ(board.play_history().dead_groups.size(), 1);
    // A move has one entry holding all its captured stones, not one for each group.
    EXPECT_EQ(board.play_history().dead_groups[0].size(), 3);
    EXPECT_EQ(board.rob_point(), QPoint(-1, -1)) << "three stones taken: no ko";

    TKXGoBoard capture(9);
    setUp(capture, {".XO", "XO.", "O.."});
    // White fills the corner between two black stones that have no other liberty. The stone at x+1
    // is listed before the one at y+1.
    EXPECT_EQ(play(capture, 0, 0, White), (QList<QPoint>{{1, 1}, {1, 0}, {0, 1}}))
        << "captures two separate stones without a liberty of its own";
}

TEST(GoBoard, KoIsRefusedOnceAndClearedByAnyOtherMoveOrPass) {
    TKXGoBoard board(9);
    setUp(board, {".XO.", "XO.O", ".XO."});
    // The capturing stone is left with the emptied point as its only liberty, which is what makes
    // (1,1) a ko point.
    EXPECT_EQ(play(board, 2, 1, Black), (QList<QPoint>{{1, 1}, {1, 1}}));
    EXPECT_EQ(board.rob_point(), QPoint(1, 1));
    EXPECT_EQ(play(board, 1, 1, White), Refused);
    EXPECT_FALSE(board.is_LegalMove(1, 1, White));
    EXPECT_EQ(board.play_history().stone_id.size(), 1);

    board.pass_One(White);
    EXPECT_EQ(board.rob_point(), QPoint(-1, -1));
    board.pass_One(Black);
    EXPECT_EQ(play(board, 1, 1, White), (QList<QPoint>{{1, 1}, {2, 1}})) << "retake after the passes";
    // The retake is a ko capture too, so the closed point moves to where the black stone stood.
    EXPECT_EQ(board.rob_point(), QPoint(2, 1));
    play(board, 7, 7, Black);
    EXPECT_EQ(board.rob_point(), QPoint(-1, -1));

    // Taking one stone with a stone that keeps another liberty makes no ko.
    TKXGoBoard open(9);
    setUp(open, {".X..", "XO..", ".X.."});
    play(open, 2, 1, Black);
    EXPECT_EQ(open.rob_point(), QPoint(-1, -1));
}

TEST(GoBoard, TakeBackRestoresStonesCountersAndTheKoPointBeforeTheMove) {
    TKXGoBoard board(9);
    EXPECT_TRUE(board.play_Reback().isEmpty());
    setUp(board, {".XO.", "XO.O", ".XO."});
    play(board, 2, 1, Black);  // ko capture at (1,1)
    play(board, 6, 6, White);  // clears the ko
    EXPECT_EQ(board.rob_point(), QPoint(-1, -1));
    // A take-back returns the removed move first and then the points whose captured stones came
    // back.
    EXPECT_EQ(board.play_Reback(), (QList<QPoint>{{6, 6}}));
    EXPECT_EQ(board.rob_point(), QPoint(1, 1)) << "short history: the ko point comes back";
    EXPECT_EQ(board.play_Reback(), (QList<QPoint>{{2, 1}, {1, 1}}));
    EXPECT_EQ(board.get_StoneColor(1, 1), White);
    EXPECT_EQ(board.get_StoneColor(2, 1), Empty);
    EXPECT_EQ(board.dead_white(), 0);
    EXPECT_EQ(board.rob_point(), QPoint(-1, -1));

    // Longer history, ko made by the fifth move, undone after a pass.
    TKXGoBoard longer(9);
    setUp(longer, {".XO.", "XO.O", ".XO."});
    play(longer, 8, 8, Black);
    play(longer, 8, 0, White);
    play(longer, 0, 8, Black);
    play(longer, 7, 7, White);
    play(longer, 2, 1, Black);
    longer.pass_One(White);
    // A pass is undone as an entry of its own, shown by (-1,-1), and the ko point it had cleared
    // returns.
    EXPECT_EQ(longer.play_Reback(), (QList<QPoint>{{-1, -1}}));
    EXPECT_EQ(longer.rob_point(), QPoint(1, 1));
    EXPECT_EQ(longer.play_history().stone_id.size(), 5);
    // Moves without a capture have an entry too, so the two lists stay the same length and share
    // their index.
    EXPECT_EQ(longer.play_history().dead_groups.size(), 5);
}

TEST(GoBoard, HistoryNumbersMovesAndPasses) {
    TKXGoBoard board(9);
    play(board, 2, 2, Black);
    board.pass_One(White);
    play(board, 3, 3, Black);
    const auto& moves = board.play_history().stone_id;
    ASSERT_EQ(moves.size(), 3);
    // Passes take a number like any move. st_num counts from 0, while get_StoneNum counts from 1:
    // the third move has st_num 2 and shows as 3.
    EXPECT_EQ(moves[1], TKXGoStone(-1, -1, White, 1));
    EXPECT_EQ(moves[2].st_num, 2);
    EXPECT_EQ(board.get_StoneNum(3, 3), 3);
    EXPECT_EQ(board.get_NowBoardStones(), (QList<TKXGoStone>{{2, 2, Black}, {3, 3, Black}}));
}

TEST(GoBoard, CountingGivesEveryEmptyRegionToTheColourAroundIt) {
    TKXGoBoard empty(9);
    empty.calc_Start();
    // A region that touches no stone belongs to nobody, so all 81 points are shared.
    EXPECT_EQ(empty.alive_double(), 81);

    // Black owns the left three columns, white the right four; column 4 is shared.
    // The empty column meets both walls far apart, which a walk that stops at
    // the first stone of a second colour judges by half of the region.
    TKXGoBoard board(9);
    for (int y = 0; y < 9; ++y) {
        board.add_Stone(3, y, Black);
        board.add_Stone(5, y, White);
    }
    board.calc_Start();
    // Columns 0 to 2 touch only black and columns 6 to 8 only white, 3 * 9 = 27 points each. The 9
    // points between the walls touch both and are marked -1.
    EXPECT_EQ(board.area_black(), 27);
    EXPECT_EQ(board.area_white(), 27);
    EXPECT_EQ(board.alive_double(), 9);
    EXPECT_EQ(board.black_count(), 9);
    EXPECT_EQ(board.white_count(), 9);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(board.area_calc()[4 * 9 + y], -1);

    // A black stone inside white's area, marked dead: its region is white's.
    board.add_Stone(7, 4, Black);
    board.calc_Start();
    EXPECT_EQ(board.area_white(), 0) << "live stones of both colours around it";
    board.clear_CalcDead(7, 4);
    EXPECT_EQ(board.dead_clblack(), 1);
    // The region has 27 - 1 = 26 empty points. The dead stone is counted in dead_clblack instead,
    // and black_count stays at the 9 stones of the wall.
    EXPECT_EQ(board.area_white(), 26);
    EXPECT_EQ(board.area_calc()[7 * 9 + 4], 2);
    EXPECT_EQ(board.black_count(), 9);
}

TEST(GoBoard, MarkingDeadSpreadsThroughEmptyPointsAndWorksBeforeCountingStarts) {
    TKXGoBoard board(9);
    setUp(board, {"OOOOOOOOO", "O.X.X...O", "O.......O", "OX......O", "OOOOOOOOO"});
    board.clear_CalcDead(2, 1);  // counting not started yet
    // One call marks all three black stones, as they are joined through the empty points inside
    // the white wall.
    EXPECT_EQ(board.dead_clblack(), 3);
    EXPECT_EQ(board.board_calc()[4 * 9 + 1], Black);
    EXPECT_EQ(board.board_calc()[1 * 9 + 3], Black);
    EXPECT_EQ(board.white_count(), 24);
    // The wall encloses 7 * 3 = 21 points, of which 3 hold black stones, leaving 18. The four
    // empty rows below add 36.
    EXPECT_EQ(board.area_white(), 18 + 36);
    EXPECT_EQ(board.alive_double(), 0);
    // A second mark brings the whole group back, even through another of its stones. The 18 inner
    // points then touch living stones of both colours and become shared.
    board.clear_CalcDead(1, 3);
    EXPECT_EQ(board.dead_clblack(), 0);
    EXPECT_EQ(board.black_count(), 3);
    EXPECT_EQ(board.area_white(), 36);
    EXPECT_EQ(board.alive_double(), 18);

    TKXGoBoard fresh(9);
    fresh.add_Stone(4, 4, Black);
    EXPECT_EQ(fresh.mark_DBAlive(4, 4), 7) << "shared mark on a live stone before counting started";
}

TEST(GoBoard, SharedMarksToggleAsTheTableSays) {
    TKXGoBoard board(9);
    for (int y = 0; y < 9; ++y) board.add_Stone(4, y, Black);
    board.calc_Start();
    ASSERT_EQ(board.area_black(), 72);
    // The first mark on an empty point takes it from its owner and shares it, 72 to 71, and the
    // second gives it back. The return value tells the two apart, 7 and then 1.
    EXPECT_EQ(board.mark_DBAlive(0, 0), 7);
    EXPECT_EQ(board.area_black(), 71);
    EXPECT_EQ(board.alive_double(), 1);
    EXPECT_EQ(board.area_calc()[0], 5);
    EXPECT_EQ(board.mark_DBAlive(0, 0), 1);
    EXPECT_EQ(board.area_black(), 72);
    EXPECT_EQ(board.alive_double(), 0);
    EXPECT_EQ(board.mark_DBAlive(4, 4), 7);
    EXPECT_EQ(board.area_calc()[4 * 9 + 4], 8);
    // Sharing a living black stone gives white one point, and the second mark takes it away again.
    EXPECT_EQ(board.area_white(), 1);
    EXPECT_EQ(board.mark_DBAlive(4, 4), 10);
    EXPECT_EQ(board.area_white(), 0);
    board.clear_CalcDead(4, 0);
    EXPECT_EQ(board.mark_DBAlive(4, 0), -1) << "dead stones are not shared";
}

TEST(GoBoard, CountingFromATerritoryMap) {
    TKXGoBoard board(9);
    setUp(board, {"XO.", "OX.", "..."});
    QByteArray map(81, '\0');
    map[0 * 9 + 0] = 2;  // black stone at (0,0) in white's area: dead
    map[1 * 9 + 0] = 2;  // white stone (1,0): alive
    map[0 * 9 + 1] = 0;  // white stone (0,1) unsettled: alive
    map[2 * 9 + 0] = 1;  // empty point for black
    map[2 * 9 + 2] = 3;  // unsettled empty point: nobody's
    // With a map the owners come from its values, not from the stones around a region. A stone is
    // dead only where the map gives its point to the other colour.
    board.calc_Start(map);
    EXPECT_EQ(board.dead_clblack(), 1);
    EXPECT_EQ(board.black_count(), 1);
    EXPECT_EQ(board.dead_clwhite(), 0);
    EXPECT_EQ(board.white_count(), 2);
    EXPECT_EQ(board.area_black(), 1);
    EXPECT_EQ(board.area_white(), 0);
    // Four points hold stones and one is black's. The remaining 76 are shared, whether their value
    // is 0 or 3.
    EXPECT_EQ(board.alive_double(), 81 - 4 - 1);

    // calc_Start2 marks the named stones dead with every stone of their colour
    // reachable through empty points, then counts regions.
    TKXGoBoard region(9);
    for (int y = 0; y < 9; ++y) region.add_Stone(3, y, White);
    region.add_Stone(1, 1, Black);
    region.add_Stone(1, 5, Black);
    QByteArray owners(81, '\2');
    region.calc_Start2(owners);
    EXPECT_EQ(region.dead_clblack(), 2);
    // Every empty point is white's once both black stones are dead: 27 - 2 = 25 on the left of the
    // wall and 45 on the right, 70 in all.
    EXPECT_EQ(region.area_white(), 81 - 9 - 2);
}

TEST(GoVariations, ListsByMoveNumberAndCopies) {
    TKXGoVaryListMng list;
    EXPECT_EQ(list.get_varyobj(3), nullptr);
    list.add_varyobj(TKXGoVaryObj(3, "a", {{1, 1, Black}}, {{2, 2, u'A', 0}}));
    list.add_varyobj(TKXGoVaryObj(3, "b", {}, {}));
    ASSERT_NE(list.get_varyobj(3), nullptr);
    // Variations of the same move are kept side by side in the order they were added.
    EXPECT_EQ(list.get_varyobj(3)->size(), 2);
    EXPECT_EQ(list.get_varyobj(3)->at(1).vary_textinfo, "b");
    TKXGoVaryListMng copy;
    copy.set_List(&list);
    EXPECT_EQ(copy.get_varyobj(3)->at(0).vary_stlist.size(), 1);
    const TKXGoVaryListMng none;
    // Setting the list replaces what was there, so an empty source leaves nothing behind.
    copy.set_List(&none);
    EXPECT_TRUE(copy.VaryObj_ListMap().empty());

    KXGO_GAMEINFO source;
    source.bk_id = "1";
    source.bk_name = "black";
    source.gm_result = "BC+3";
    source.gm_road = 19;
    KXGO_GAMEINFO dest;
    dest.bk_id = "kept";
    dest.gm_result = "ST";
    // Only some fields are taken over: the player's id and the result of the destination survive,
    // while the name and the board size come from the source.
    copy_KXGOGameInfo(source, dest);
    EXPECT_EQ(dest.bk_id, "kept");
    EXPECT_EQ(dest.gm_result, "ST");
    EXPECT_EQ(dest.bk_name, "black");
    EXPECT_EQ(dest.gm_road, 19);
}

}  // namespace

}  // namespace go_board_test
