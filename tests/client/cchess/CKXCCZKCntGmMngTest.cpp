// The contest room's board: the watchers' delay and its browsing, the rules
// and turn check of received moves, the own moves of a player and the
// record the study window gets.

#include "CCViewTestSupport.h"

#include "client/cchess/CKXCCZKCntGmMng.h"

#include <gtest/gtest.h>

namespace ckxcczkcnt_gm_mng_test {

using namespace cchess;

namespace {

using Mng = TKXCCZKCntGmMng;

QPoint pt(int x, int y) { return {x, y}; }

class RecordingCntHost final : public TKXCCZKCntGmHost {
public:
    // Each move becomes one line of "sx,sy-dx,dy rst", so the horse move in the player test is
    // compared as "7,0-6,2 1". A click that sends nothing leaves the list empty.
    void dts_SndGoStone(QPoint src, QPoint dst, qint32 rst) override {
        moves << QStringLiteral("%1,%2-%3,%4 %5").arg(src.x()).arg(src.y()).arg(dst.x()).arg(dst.y()).arg(rst);
    }
    QStringList moves;
};

// Fourteen legal opening plies, red first.
const QList<CXCCMovPs> kGame{
    {pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)}, {pt(8, 0), pt(7, 0)}, {pt(8, 9), pt(7, 9)},
    {pt(7, 2), pt(7, 6)}, {pt(1, 7), pt(1, 3)}, {pt(1, 0), pt(2, 2)}, {pt(0, 6), pt(0, 5)}, {pt(0, 3), pt(0, 4)},
    {pt(2, 6), pt(2, 5)}, {pt(2, 3), pt(2, 4)}, {pt(6, 6), pt(6, 5)}, {pt(8, 3), pt(8, 4)},
};

class CntGmMngTest : public ::testing::Test {
protected:
    CntGmMngTest() {
        view.manager.reset();
        view.panel.show();
        mng = std::make_unique<Mng>(
            &view.panel, view.skin.mix, view.lang, view.sound, [](qint32 l) { return QString::number(l); }, host);
    }
    // Returns how many of the given moves the set-up accepted. mid() stops at the end of kGame, so
    // a count above 14 would enter only fourteen.
    qint32 enter(qint32 role, qint32 moves, bool over = false) {
        return mng->ini_QPAllInfo(TKXCChsGameRuleInfo(), role, over, QStringLiteral("RJ+"), kGame.mid(0, moves));
    }
    // The piece on a model square of the shown board: colour * 10 + kind.
    int shown(QPoint square) const {
        // An empty square gives 0. The caller takes the kind back out with % 10.
        const CXCCStone& s = mng->the_board().stoneAt(square);
        return s.hasPiece() ? s.c_col * 10 + s.c_type : 0;
    }

    ccview::CCBoardView view;
    RecordingCntHost host;
    // Declared last, so it is destroyed first, while the host and the panel it was built with
    // still exist.
    std::unique_ptr<Mng> mng;
};

TEST_F(CntGmMngTest, ADelayedWatcherSeesTheGameEightPliesLate) {
    struct Case {
        qint32 moves;
        bool manager;
        qint32 shown;
    };
    // Without the manager flag the shown index is the number of moves less eight, but not below 0:
    // 5 and 8 give 0, 12 gives 4. With the flag all 12 are shown.
    const Case cases[] = {{5, false, 0}, {8, false, 0}, {12, false, 4}, {12, true, 12}, {0, false, 0}};
    for (const Case& c : cases) {
        // Set before enter, because the set-up already decides how many plies are shown. The same
        // board serves all cases, so every enter must also replace the game before it.
        mng->set_IsManager(c.manager);
        EXPECT_EQ(enter(Mng::kRoleWatcher, c.moves), c.moves);
        EXPECT_EQ(mng->St_Index, c.shown) << c.moves << " manager " << c.manager;
        EXPECT_EQ(mng->the_board().history().count(), c.shown);
        EXPECT_EQ(mng->UsLkOn_Md, Mng::kLkOnFollow);
    }

    // Each new move shows the one eight plies behind it.
    mng->set_IsManager(false);
    // Twelve moves show four. The thirteenth raises the shown index to 5 and the fourteenth to 6.
    enter(Mng::kRoleWatcher, 12);
    // Only kGame[8], the ninth ply, puts a piece on this square, so finding one here would mean
    // the delay was not kept.
    EXPECT_EQ(shown(pt(0, 5)), 0) << "the ninth ply is not shown yet";
    EXPECT_NE(mng->game_GoStone(kGame[12].src_pos, kGame[12].dst_pos), KXCC_MV_ILLEGAL);
    EXPECT_EQ(mng->St_Index, 5);
    EXPECT_NE(mng->game_GoStone(kGame[13].src_pos, kGame[13].dst_pos), KXCC_MV_ILLEGAL);
    EXPECT_EQ(mng->St_Index, 6);
    // The count covers the whole record, also the eight plies the watcher does not see yet.
    EXPECT_EQ(mng->get_NowStCount(), 14);
}

TEST_F(CntGmMngTest, BrowsingBackHoldsNewMovesUntilTheWatcherReturns) {
    enter(Mng::kRoleWatcher, 12);
    // Steps from the delayed position, 4, to 3. Going back is what turns following into browsing.
    EXPECT_TRUE(mng->go_Pres());
    EXPECT_EQ(mng->St_Index, 3);
    EXPECT_EQ(mng->UsLkOn_Md, Mng::kLkOnBrowse);
    // The record grows to 13 and the delay limit to 5, but the board stays at 3.
    mng->game_GoStone(kGame[12].src_pos, kGame[12].dst_pos);
    EXPECT_EQ(mng->St_Index, 3) << "a browsing watcher is not moved on";
    // Five steps from 3 would give 8, so the step is cut to the limit of 13 - 8 = 5. Reaching the
    // limit also switches back to following, after which next and end have nothing to do and
    // return false.
    EXPECT_TRUE(mng->go_Next5());
    EXPECT_EQ(mng->St_Index, 5) << "never beyond the delay";
    EXPECT_EQ(mng->UsLkOn_Md, Mng::kLkOnFollow);
    EXPECT_FALSE(mng->go_Next());
    EXPECT_FALSE(mng->go_End());
    EXPECT_TRUE(mng->go_Start());
    EXPECT_EQ(mng->St_Index, 0);
    EXPECT_EQ(mng->the_board().history().count(), 0);
    // The end is the delay limit here as well, 5 and not 13.
    EXPECT_TRUE(mng->go_End());
    EXPECT_EQ(mng->St_Index, 5);

    // With eight plies or fewer the back buttons only follow again.
    enter(Mng::kRoleWatcher, 8);
    // Forced by hand, because enter leaves the board following and the check below could then not
    // show that the mode was changed back. With eight moves the limit is 0, so there is no earlier
    // position to go to.
    mng->UsLkOn_Md = Mng::kLkOnBrowse;
    EXPECT_FALSE(mng->go_Pres());
    EXPECT_FALSE(mng->go_Start());
    EXPECT_FALSE(mng->go_Pres5());
    EXPECT_EQ(mng->UsLkOn_Md, Mng::kLkOnFollow);
    EXPECT_EQ(mng->St_Index, 0);
}

TEST_F(CntGmMngTest, AtTheEndEveryoneSeesAndBrowsesTheWholeRecord) {
    enter(Mng::kRoleWatcher, 12);
    // The end of the game lifts the delay: the board goes from 4 to all 12 plies, and the steps
    // below are bounded by the record alone.
    mng->game_Over();
    EXPECT_EQ(mng->St_Index, 12);
    EXPECT_EQ(mng->Mng_Mode, Mng::kModOver);
    EXPECT_EQ(mng->UsLkOn_Md, Mng::kLkOnBrowse);
    // 12 - 5 = 7. After the start, five steps forward give 5 again, this time well short of the
    // end.
    EXPECT_TRUE(mng->go_Pres5());
    EXPECT_EQ(mng->St_Index, 7);
    EXPECT_TRUE(mng->go_Start());
    EXPECT_TRUE(mng->go_Next5());
    EXPECT_EQ(mng->St_Index, 5);
    EXPECT_TRUE(mng->go_End());
    EXPECT_EQ(mng->St_Index, 12);
    EXPECT_FALSE(mng->go_Next());

    // A finished game entered is shown whole, its result in the record.
    enter(Mng::kRoleFirst, 9, true);
    // A watcher's delay would leave 1 of 9 here. The player who enters a finished game is turned
    // into a watcher, yet one without delay.
    EXPECT_EQ(mng->St_Index, 9);
    EXPECT_EQ(mng->UsTp_Self, Mng::kRoleWatcher);
    EXPECT_EQ(mng->Manul_Chs().game_result, "RJ+");
}

TEST_F(CntGmMngTest, ReceivedMovesAreCheckedByTheRulesAndTheTurn) {
    struct Case {
        const char* name;
        qint32 role;
        QPoint src, dst;
    };
    // Two plies played: red is to move.
    const Case refused[] = {
        {"a black piece out of turn", Mng::kRoleWatcher, pt(7, 0), pt(7, 1)},
        {"a red horse across the board", Mng::kRoleWatcher, pt(6, 7), pt(2, 2)},
        {"an empty square", Mng::kRoleWatcher, pt(4, 4), pt(4, 5)},
        {"off the board", Mng::kRoleWatcher, pt(9, 9), pt(8, 9)},
        {"the own side's move from the server", Mng::kRoleFirst, pt(8, 9), pt(7, 9)},
    };
    for (const Case& c : refused) {
        // As a manager the watcher sees both plies. With the delay the shown index would be 0 and
        // the check for 2 could not hold.
        mng->set_IsManager(true);
        enter(c.role, 2);
        EXPECT_EQ(mng->game_GoStone(c.src, c.dst), KXCC_MV_ILLEGAL) << c.name;
        // A refused move must change neither the record nor the shown position.
        EXPECT_EQ(mng->get_NowStCount(), 2) << c.name;
        EXPECT_EQ(mng->St_Index, 2) << c.name;
    }

    // The state from the server keeps the moves up to the first refused one.
    QList<CXCCMovPs> broken = kGame.mid(0, 4);
    // The list now has five entries with the bad one third. The result is 2, so the moves behind
    // it are dropped too and not played on from the wrong position.
    broken.insert(2, CXCCMovPs(pt(7, 0), pt(7, 1)));
    EXPECT_EQ(mng->ini_QPAllInfo(TKXCChsGameRuleInfo(), Mng::kRoleSecond, false, QString(), broken), 2);
    // Two accepted plies are an even number, so it is red's turn, and the second role has to wait.
    EXPECT_TRUE(mng->Is_GmFstTurn);
    EXPECT_FALSE(mng->Game_Turn) << "black waits for red";
    EXPECT_FALSE(mng->get_IsRedDown());
}

TEST_F(CntGmMngTest, APlayerMovesOnHisTurnOnly) {
    mng->game_Start(TKXCChsGameRuleInfo(), Mng::kRoleSecond);
    EXPECT_FALSE(mng->Game_Turn);
    mng->click_Square(pt(7, 0));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "out of turn nothing is picked";
    // The opponent's move comes in through game_GoStone, and accepting it is what hands the turn
    // to this player.
    EXPECT_EQ(mng->game_GoStone(pt(7, 7), pt(4, 7)), KXCC_MV_MOVE);
    EXPECT_TRUE(mng->Game_Turn);
    // The kind is read from red's other cannon, still on its first square, so the test needs no
    // number for it.
    EXPECT_EQ(shown(pt(4, 7)), KXCC_COL_RD * 10 + shown(pt(1, 7)) % 10) << "the cannon stands where it went";

    mng->click_Square(pt(4, 7));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "red's cannon is not black's";
    mng->click_Square(pt(7, 0));
    // Clicking a second own piece is a new choice and not a failed move, so the selection moves on
    // to it.
    mng->click_Square(pt(1, 0));
    EXPECT_EQ(mng->sel_pos, pt(1, 0)) << "another own piece takes the selection";
    mng->click_Square(pt(1, 5));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "a target the horse cannot reach clears it";
    EXPECT_TRUE(host.moves.isEmpty());

    mng->Is_InDiscont = true;
    mng->click_Square(pt(7, 0));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "nobody moves while a player is away";
    // Lifted again, or the real move below would be refused too.
    mng->Is_InDiscont = false;

    // The first click picks the horse, the second plays it. The move is sent once and stands on
    // the own board at once: turn, count and shown index change without any answer from the
    // server.
    mng->click_Square(pt(7, 0));
    mng->click_Square(pt(6, 2));
    EXPECT_EQ(host.moves, QStringList{"7,0-6,2 1"});
    EXPECT_FALSE(mng->Game_Turn);
    EXPECT_EQ(mng->get_NowStCount(), 2);
    EXPECT_EQ(mng->St_Index, 2);
    EXPECT_EQ(mng->game_GoStone(pt(7, 0), pt(7, 1)), KXCC_MV_ILLEGAL) << "the server cannot play black's move";
}

TEST_F(CntGmMngTest, TheStudyWindowGetsOnlyWhatTheUserMaySee) {
    // Before a game is entered there is no record to copy.
    EXPECT_EQ(mng->get_NowStdyManulChs(), nullptr);
    enter(Mng::kRoleWatcher, 12);
    auto copy = mng->get_NowStdyManulChs();
    ASSERT_NE(copy, nullptr);
    // The copy ends at the delay, so it cannot give away the other eight plies.
    EXPECT_EQ(copy->stone_id.size(), 4);
    enter(Mng::kRoleWatcher, 6);
    // Six moves are all within the delay. Nothing is visible, and the result is null, not an empty
    // record.
    EXPECT_EQ(mng->get_NowStdyManulChs(), nullptr);
    enter(Mng::kRoleFirst, 6);
    copy = mng->get_NowStdyManulChs();
    ASSERT_NE(copy, nullptr);
    // A player has no delay and gets all six.
    EXPECT_EQ(copy->stone_id.size(), 6);
}

}  // namespace

}  // namespace ckxcczkcnt_gm_mng_test
