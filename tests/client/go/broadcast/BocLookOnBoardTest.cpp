// The watchers' big board: following the relayed game, the commentator's
// browsing and study, relayed take-backs in each mode, and the watcher's
// own browsing with the way back to the commentator's board.

#include "CKXGoBocLkOnMng.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

namespace boc_look_on_board_test {

using namespace goview;
using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

namespace {

// n moves that capture nothing: rows 0, 2, 4, 6, alternating colours.
QList<TKXGoStone> quietMoves(int n) {
    QList<TKXGoStone> moves;
    // The first coordinate runs 0 to 18 and the second then moves on by two: move 20 lands on (1,
    // 2) in Black. The empty row between two filled ones leaves the stones liberties.
    for (int i = 0; i < n; ++i) moves.append(TKXGoStone(i % 19, (i / 19) * 2, i % 2 == 0 ? Black : White));
    return moves;
}

struct LookOnBoard {
    LookOnBoard() {
        // Any manager already held is destroyed before the new one is built on the same panel.
        view.manager.reset();
        auto m = std::make_unique<TKXGoBocLkOnMng>(&view.panel, view.mix, 19,
                                                   TKXGoShowServices{view.lang, view.boxes, view.sound});
        // The plain pointer is taken before the move, because m is null afterwards. The view owns
        // the manager, so board is valid until view.manager is replaced.
        board = m.get();
        view.manager = std::move(m);
        view.flush();
    }
    // Counts what stands on the board, which may differ from record_Length() while browsing or
    // studying.
    int stones() const { return int(board->Logic_Board().get_NowBoardStones().size()); }
    BoardView view{19};
    TKXGoBocLkOnMng* board = nullptr;
};

using M = TKXGoBocLkOnMng;

}  // namespace

TEST(BocLookOnBoard, RelayedMovesShowOnlyWhileFollowingTheGame) {
    LookOnBoard b;
    M& m = *b.board;
    // With no position given, the board opens at the end of the record and follows the game.
    m.ini_StonesInfo(19, 0, quietMoves(10));
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(b.stones(), 10);
    // Cleared so that a sound found below can come just from the relayed stone and not from the
    // setup.
    b.view.sound.played.clear();
    m.net_RmGoStone(5, 10, Black);
    EXPECT_EQ(b.stones(), 11);
    EXPECT_FALSE(b.view.sound.played.isEmpty()) << "the stone sound";
    EXPECT_EQ(m.StdIdx_Mng, 11);

    m.rmw_change_mode(M::kModBrowse, 11);
    // The argument is the index to reach, not a number of steps, and the reply repeats it on
    // success.
    EXPECT_EQ(m.rmw_go_Pres(10), 10);
    m.net_RmGoStone(6, 10, White);
    EXPECT_EQ(m.record_Length(), 12);
    EXPECT_EQ(m.St_Index, 10) << "browsing: the record grows, the board stays";
    m.rmw_change_mode(M::kModFollow, 12);
    EXPECT_EQ(m.St_Index, 12);
    EXPECT_EQ(b.stones(), 12);
}

TEST(BocLookOnBoard, TakeBacksDuringAStudyWaitUntilItEnds) {
    LookOnBoard b;
    M& m = *b.board;
    // Position 20 is the end of the record, so it is the variation stone that makes this a study.
    // Row 9 is free of quiet moves, so (9, 9) can be filled by the variation alone.
    m.ini_StonesInfo(19, 0, quietMoves(20), 20, {TKXGoStone(9, 9, White)}, {});
    EXPECT_EQ(m.Now_Mod, M::kModStudy);
    EXPECT_EQ(m.Logic_Board().get_StoneColor(9, 9), White);
    EXPECT_EQ(m.rmw_sty_AddStone(9, 10, Black), 0);
    m.rmw_sty_AddMark(10, 10, QLatin1Char('A'));
    // Both take-backs shorten the record at once, 20 to 18, but are just counted in VRGM_REGCT for
    // the board, which still holds 20 moves plus 2 variation stones.
    m.net_RmRegret();
    m.net_RmRegret();
    EXPECT_EQ(m.record_Length(), 18);
    EXPECT_EQ(m.VRGM_REGCT, 2);
    EXPECT_EQ(b.stones(), 22) << "the board keeps the moves during the study";
    // Leaving the study settles the debt: the variation and its mark go, the two counted moves
    // come off and the counter returns to 0.
    m.rmw_change_mode(M::kModFollow, 18);
    EXPECT_EQ(m.VRGM_REGCT, 0);
    EXPECT_EQ(m.St_Index, 18);
    EXPECT_EQ(b.stones(), 18);
    EXPECT_EQ(m.Logic_Board().get_StoneColor(9, 9), Empty) << "the variation is gone";
    EXPECT_TRUE(m.St_Marks().isEmpty());
    EXPECT_EQ(m.rmw_go_Pres(17), 17) << "a commentator step back while following";
    m.rmw_change_mode(M::kModStudy, 17);
    // In a study a step back removes variation stones, not game moves, and here none has been
    // laid.
    EXPECT_EQ(m.rmw_go_Pres(17), -1) << "no variation stone to take back";
}

TEST(BocLookOnBoard, RelayedTakeBacksWhileBrowsing) {
    LookOnBoard b;
    M& m = *b.board;
    // Position 59 of 60 with no variation stones opens as browsing.
    m.ini_StonesInfo(19, 0, quietMoves(60), 59);
    EXPECT_EQ(m.Now_Mod, M::kModBrowse);
    EXPECT_EQ(m.St_Index, 59);
    // The record shrinks to 59, which is where the board already stands, so the position stays and
    // the mode turns to following.
    m.net_RmRegret();  // the commentator stood one move before the end
    EXPECT_EQ(m.St_Index, 59);
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(b.stones(), 59);

    // Own browsing at 40 of 59, then at the end.
    ASSERT_TRUE(m.to_LkOnGmQPMode());
    EXPECT_FALSE(m.to_LkOnGmQPMode()) << "already browsing alone";
    // Own browsing starts from the empty board, whatever position was shown before.
    EXPECT_EQ(m.St_Index, 0);
    EXPECT_EQ(m.cli_go_ToNum(40), 40);
    // The record drops from 59 to 58 while the watcher stands at 40, so the shown position is not
    // touched.
    m.net_RmRegret();
    EXPECT_EQ(m.St_Index, 40);
    EXPECT_EQ(m.cli_go_End(), 58);
    // Here the watcher stands on the very move that is taken back, so the board has to step from
    // 58 to 57 with the record.
    m.net_RmRegret();
    EXPECT_EQ(m.St_Index, 57);
    EXPECT_EQ(b.stones(), 57);
    EXPECT_EQ(m.cli_go_Next(), -1) << "at the end";
    // Five back from 57.
    EXPECT_EQ(m.cli_go_Pres5(), 52);
}

TEST(BocLookOnBoard, OwnBrowsingNotesTheCommentatorAndComesBackToIt) {
    LookOnBoard b;
    M& m = *b.board;
    m.ini_StonesInfo(19, 0, quietMoves(30));
    ASSERT_TRUE(m.to_LkOnGmQPMode());
    EXPECT_EQ(b.stones(), 0);
    // The commentator studies at 20 with a stone and a mark meanwhile.
    m.rmw_change_mode(M::kModStudy, 20);
    m.rmw_sty_AddStone(9, 9, Black);
    m.rmw_sty_AddMark(10, 10, QLatin1Char('B'));
    // The -1 says that nothing moved on the watcher's board; the index 21 is still noted and
    // appears after the refresh below.
    EXPECT_EQ(m.rmw_go_Next(21), -1);
    EXPECT_EQ(b.stones(), 0) << "noted, not shown";
    EXPECT_EQ(m.cli_go_Next5(), 5);
    // Brings back the noted state in one go: the mode, index 21, the variation stone and the mark.
    // The five moves the watcher had browsed are left behind.
    ASSERT_TRUE(m.to_RefreshWithTeacher());
    EXPECT_EQ(m.Now_Mod, M::kModStudy);
    EXPECT_EQ(m.St_Index, 21);
    EXPECT_EQ(m.Logic_Board().get_StoneColor(9, 9), Black);
    EXPECT_EQ(m.St_Marks().size(), 1);
    EXPECT_EQ(m.Mark_Last, 1) << "the variation's numbers show";
    b.view.screenshot(QStringLiteral("boc_lookon_board_study"));
    // Refused the second time, since the board is already with the commentator.
    EXPECT_FALSE(m.to_RefreshWithTeacher());
    // A new game empties everything and follows it.
    m.net_RmGoStart(19, 0);
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(b.stones(), 0);
    EXPECT_TRUE(m.St_AddStones().isEmpty());
}

TEST(BocLookOnBoard, ABoardNotSetUpRefusesEverything) {
    LookOnBoard b;
    M& m = *b.board;
    // ini_StonesInfo has not been called here, and until it is, the relayed steps answer -1 and
    // lay no stones.
    EXPECT_EQ(m.rmw_go_Pres(3), -1);
    EXPECT_EQ(m.rmw_go_Start(), -1);
    EXPECT_EQ(m.rmw_go_ToNum(3), -1);
    EXPECT_FALSE(m.to_LkOnGmQPMode());
    m.rmw_sty_AddStone(3, 3, Black);
    EXPECT_EQ(b.stones(), 0);
    m.net_RmGoStone(3, 3, Black);
    EXPECT_EQ(m.record_Length(), 1) << "the record follows the relay";
    EXPECT_EQ(b.stones(), 0);
}

}  // namespace boc_look_on_board_test
