// The broadcast rooms' boards: the small board that follows the relayed
// game, and the watchers' big board that repeats the commentator's board or
// lets the watcher browse alone.

#include "CCViewTestSupport.h"

#include "client/cchess/TKXCCSmallBDMng.h"
#include "client/cchess/TKXCCVRGmBocLkOnMng.h"

#include <gtest/gtest.h>

namespace tkxccboc_boards_test {

using namespace cchess;

namespace {

QPoint pt(int x, int y) { return {x, y}; }
QString level(qint32 l) { return QString::number(l); }

// Ten legal opening plies, red first.
const QList<CXCCMovPs> kGame{
    {pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)}, {pt(8, 0), pt(7, 0)}, {pt(8, 9), pt(7, 9)},
    {pt(7, 2), pt(7, 6)}, {pt(1, 7), pt(1, 3)}, {pt(1, 0), pt(2, 2)}, {pt(0, 6), pt(0, 5)}, {pt(0, 3), pt(0, 4)},
};

int pieces(const TKXCCShowManagerInterface& mng) { return int(mng.the_board().get_NowBoardStones().size()); }

// The position after the first n plies of kGame, as piece lists compare.
QList<CXCCStone> positionAfter(int n, const platform::LanguageTexts& texts) {
    TKXCCBoard board(texts);
    board.ini_StoneToBoard();
    for (int i = 0; i < n; ++i) board.go_Stone(kGame[i].src_pos, kGame[i].dst_pos);
    return board.get_NowBoardStones();
}

bool samePosition(const TKXCCShowManagerInterface& mng, const QList<CXCCStone>& expected) {
    const QList<CXCCStone> now = mng.the_board().get_NowBoardStones();
    if (now.size() != expected.size()) return false;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i].c_pos != expected[i].c_pos || now[i].c_type != expected[i].c_type ||
            now[i].c_col != expected[i].c_col)
            return false;
    return true;
}

// ---- the small board

class SmallBoardTest : public ::testing::Test {
protected:
    SmallBoardTest() : view({220, 240}, true) {
        view.manager.reset();
        mng = std::make_unique<TKXCCSmallBDMng>(&view.panel, view.skin.mix, view.lang, view.sound, level);
    }
    ccview::CCBoardView view;
    std::unique_ptr<TKXCCSmallBDMng> mng;
};

TEST_F(SmallBoardTest, SetUpShowsTheGameAsItStands) {
    struct Case {
        qint32 state;
        int moves;
        int pieces;   // on the board after the set-up
        bool record;  // the study window gets a record
    };
    const Case cases[] = {{1, 4, 0, false}, {2, 0, 32, false}, {3, 0, 32, false}, {2, 6, 32, true}, {3, 10, 32, true}};
    for (const Case& c : cases) {
        TKXCCSmallBDMng board(&view.panel, view.skin.mix, view.lang, view.sound, level);
        board.set_MngIniInfo(c.state, kGame.mid(0, c.moves));
        EXPECT_EQ(board.get_NowMod(), c.state);
        EXPECT_EQ(pieces(board), c.pieces) << c.state << "/" << c.moves;
        const auto record = board.get_NowStdyDlgQPString();
        ASSERT_EQ(record != nullptr, c.record) << c.state << "/" << c.moves;
        if (!record) continue;
        EXPECT_EQ(record->stone_id.size(), c.moves);
        EXPECT_EQ(record->stone_id.last().dst_pos, kGame[c.moves - 1].dst_pos);
        EXPECT_TRUE(samePosition(board, positionAfter(c.moves, view.lang)));
    }
}

TEST_F(SmallBoardTest, FollowsMovesAndTakeBacksAndRefusesIllegalMoves) {
    mng->set_MngIniInfo(TKXCCSmallBDMng::kGmPlaying, kGame.mid(0, 3));
    mng->game_Start();
    EXPECT_EQ(mng->get_NowStdyDlgQPString(), nullptr) << "a new game holds no move";
    EXPECT_EQ(pieces(*mng), 32);
    for (int i = 0; i < 4; ++i) EXPECT_NE(mng->rec_GoStone(kGame[i].src_pos, kGame[i].dst_pos), KXCC_MV_ILLEGAL);
    // Red to move: a black move and an illegal red one are refused.
    EXPECT_EQ(mng->rec_GoStone(pt(0, 3), pt(0, 4)), KXCC_MV_ILLEGAL);
    mng->sel_pos = pt(0, 9);
    EXPECT_EQ(mng->rec_GoStone(pt(0, 9), pt(0, 5)), KXCC_MV_ILLEGAL);
    EXPECT_EQ(mng->sel_pos, pt(-1, -1));
    EXPECT_EQ(mng->get_NowStoneIndex(), 4);
    EXPECT_TRUE(mng->goBack_OneStepBase());
    EXPECT_TRUE(samePosition(*mng, positionAfter(3, view.lang)));
    mng->game_Over();
    EXPECT_EQ(mng->get_NowMod(), TKXCCSmallBDMng::kGmOver);
    EXPECT_EQ(mng->get_NowStdyDlgQPString()->stone_id.size(), 3);

    const QImage shot = view.screenshot(QStringLiteral("cchess_boc_small_board"));
    const QRect bounds = mng->paint_ctrl().board_Bounds();
    const auto cell = [&](QPoint m) { return mng->paint_ctrl().cell_Rect(m.x(), m.y()).translated(bounds.topLeft()); };
    EXPECT_GT(ccview::countPixels(shot, cell(pt(4, 7)), ccview::isRedInk), 3) << "the cannon moved to the centre";
    EXPECT_EQ(ccview::countPixels(shot, cell(pt(7, 7)), ccview::isRedInk), 0);
}

// ---- the watchers' big board

using Lk = TKXCCVRGmBocLkOnMng;

class LookOnBoardTest : public ::testing::Test {
protected:
    LookOnBoardTest() {
        view.manager.reset();
        mng = std::make_unique<Lk>(&view.panel, view.skin.mix, view.lang, view.sound, level);
    }
    // The relayed game so far: n plies with the board in a mode at an index.
    void setUp(qint32 mode, qint32 stidx, int n, const QList<CXCCMovPs>& study = {},
               const QList<KXCC_MARK>& marks = {}) {
        mng->set_MngIniInfo(true, mode, stidx, kGame.mid(0, n), study, marks);
    }
    bool shows(int n) const { return samePosition(*mng, positionAfter(n, view.lang)); }

    ccview::CCBoardView view;
    std::unique_ptr<Lk> mng;
};

// Two study moves on the position after six plies (red to move): the edge
// pawns step forward.
const QList<CXCCMovPs> kStudy{{pt(0, 6), pt(0, 5)}, {pt(0, 3), pt(0, 4)}};

KXCC_MARK mark(int x, int y, const char* letter) {
    KXCC_MARK m;
    m.mk_pos = pt(x, y);
    m.mk_val = QString::fromLatin1(letter);
    return m;
}

TEST_F(LookOnBoardTest, SetUpFollowsBrowsesOrStudiesAsTheCommentator) {
    struct Case {
        qint32 mode;
        qint32 stidx;
        int shown;    // game plies on the board
        int studied;  // study moves on the board
        int marks;
    };
    const Case cases[] = {{14, 3, 8, 0, 0}, {17, 3, 8, 0, 0}, {15, 5, 5, 0, 0}, {15, 20, 8, 0, 0}, {16, 6, 6, 2, 1}};
    for (const Case& c : cases) {
        Lk board(&view.panel, view.skin.mix, view.lang, view.sound, level);
        board.set_MngIniInfo(true, c.mode, c.stidx, kGame.mid(0, 8), kStudy, {mark(4, 4, "A")});
        EXPECT_EQ(board.get_IndexQPStep(), c.shown) << c.mode;
        EXPECT_EQ(board.the_board().history().count(), c.shown + c.studied) << c.mode;
        EXPECT_EQ(board.get_Marks().size(), c.marks) << c.mode;
        EXPECT_EQ(board.StdIdx_Mng, c.mode == 14 || c.mode == 17 ? 8 : c.stidx);
    }
    // A game that has not started leaves the board without a mode.
    Lk waiting(&view.panel, view.skin.mix, view.lang, view.sound, level);
    waiting.set_MngIniInfo(false, 14, 0, kGame, {}, {});
    EXPECT_EQ(waiting.Mng_Mode, Lk::kModNone);
    EXPECT_EQ(waiting.rmw_go_Next(1), -1);
    EXPECT_FALSE(waiting.to_LkOnGmQPMode());
    EXPECT_EQ(waiting.get_NowStdyDlgQPString(), nullptr);
}

TEST_F(LookOnBoardTest, RelayedMovesShowOnlyWhileFollowing) {
    mng->net_RmGoStart();
    for (int i = 0; i < 4; ++i)
        mng->net_RmGoStone(kGame[i].src_pos.x(), kGame[i].src_pos.y(), kGame[i].dst_pos.x(), kGame[i].dst_pos.y());
    EXPECT_TRUE(shows(4));
    EXPECT_EQ(mng->StdIdx_Mng, 4);
    // Browsing back to 2: a new move only lengthens the record.
    mng->rmw_change_mode(15, 4);
    EXPECT_TRUE(shows(4));
    EXPECT_EQ(mng->rmw_go_Pres(3), 3);
    EXPECT_EQ(mng->rmw_go_Pres(2), 2);
    EXPECT_TRUE(shows(2));
    mng->net_RmGoStone(kGame[4].src_pos.x(), kGame[4].src_pos.y(), kGame[4].dst_pos.x(), kGame[4].dst_pos.y());
    EXPECT_TRUE(shows(2));
    EXPECT_EQ(mng->record().stone_id.size(), 5);
    EXPECT_EQ(mng->rmw_go_Next(3), 3);
    EXPECT_EQ(mng->rmw_go_End(5), 5);
    EXPECT_EQ(mng->rmw_go_End(5), -1) << "already at the end";
    // A relayed take-back that reaches the shown position returns to following.
    mng->net_RmRegret();
    EXPECT_EQ(mng->Mng_Mode, Lk::kModFollow);
    EXPECT_TRUE(shows(4));
}

TEST_F(LookOnBoardTest, OnlyMovesOfTheSideToMoveThatTheRulesAllowJoinTheRecord) {
    // A set-up keeps the moves up to the first refused one (a second red move).
    QList<CXCCMovPs> moves = kGame.mid(0, 3);
    moves.insert(1, {pt(0, 6), pt(0, 5)});
    mng->set_MngIniInfo(true, 14, 0, moves, {}, {});
    EXPECT_EQ(mng->record().stone_id.size(), 1);
    EXPECT_TRUE(shows(1));

    mng->net_RmGoStart();
    const auto relay = [&](const CXCCMovPs& m) {
        mng->net_RmGoStone(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y());
    };
    relay({pt(7, 0), pt(6, 2)});  // black first
    relay({pt(0, 9), pt(0, 5)});  // the chariot over its own pawn
    relay({pt(4, 4), pt(4, 5)});  // an empty square
    EXPECT_TRUE(mng->record().stone_id.isEmpty());
    relay(kGame[0]);
    relay(kGame[1]);
    EXPECT_EQ(mng->record().stone_id.size(), 2);
    EXPECT_TRUE(shows(2));
    // After a take-back the same side moves again.
    mng->net_RmRegret();
    relay(kGame[1]);
    EXPECT_TRUE(shows(2));
}

TEST_F(LookOnBoardTest, TakeBacksDuringAStudyApplyWhenTheCommentatorLeavesIt) {
    setUp(16, 6, 8, kStudy, {mark(4, 4, "A")});
    ASSERT_EQ(mng->the_board().history().count(), 8);
    mng->net_RmRegret();
    mng->net_RmRegret();
    EXPECT_EQ(mng->VRGM_REGCT, 2);
    EXPECT_EQ(mng->the_board().history().count(), 8) << "the study stays on the board";
    mng->rmw_change_mode(15, 3);
    EXPECT_EQ(mng->VRGM_REGCT, 0);
    EXPECT_TRUE(shows(3));
    EXPECT_TRUE(mng->get_StudyMoves().isEmpty());
    EXPECT_TRUE(mng->get_Marks().isEmpty());
    // Back to following: exactly the record's six moves.
    mng->rmw_change_mode(14, 6);
    EXPECT_TRUE(shows(6));
    EXPECT_EQ(mng->get_IndexQPStep(), 6);
}

TEST_F(LookOnBoardTest, TakeBacksOfMovesNotOnTheBoardLeaveTheStudiedPositionAlone) {
    setUp(16, 0, 3, {{pt(0, 6), pt(0, 5)}});
    mng->net_RmRegret();
    mng->net_RmRegret();
    mng->rmw_change_mode(15, 0);
    EXPECT_EQ(mng->get_IndexQPStep(), 0);
    EXPECT_TRUE(shows(0));
}

TEST_F(LookOnBoardTest, ARefusedStudyMoveIsRememberedButNeverTakesAGameMoveBack) {
    setUp(16, 6, 8);
    EXPECT_EQ(mng->rmw_sty_AddStone(0, 9, 0, 0), 1);  // a chariot cannot jump its own pawn
    EXPECT_EQ(mng->get_StudyMoves().size(), 1);
    EXPECT_TRUE(shows(6));
    mng->rmw_go_Pres(6);
    EXPECT_TRUE(mng->get_StudyMoves().isEmpty());
    EXPECT_TRUE(shows(6)) << "the game's sixth move stays";
}

TEST_F(LookOnBoardTest, TheWatcherBrowsesAloneAndComesBackToTheCommentatorsStudy) {
    setUp(15, 6, 8);
    ASSERT_TRUE(mng->to_LkOnGmQPMode());
    EXPECT_EQ(mng->Mng_Mode, Lk::kModOwn);
    EXPECT_TRUE(shows(0));
    EXPECT_FALSE(mng->to_LkOnGmQPMode());
    EXPECT_EQ(mng->cli_go_Next(), 1);
    EXPECT_EQ(mng->cli_go_Next5(), 6);
    EXPECT_EQ(mng->cli_go_End(), 8);
    EXPECT_EQ(mng->cli_go_Pres(), 7);
    EXPECT_EQ(mng->cli_go_Pres5(), 2);
    EXPECT_EQ(mng->cli_go_Start(), 0);
    EXPECT_EQ(mng->cli_go_Start(), -1);
    // Meanwhile the commentator studies at 6: remembered only.
    mng->rmw_change_mode(16, 6);
    EXPECT_EQ(mng->rmw_sty_AddStone(0, 6, 0, 5), 0);
    EXPECT_EQ(mng->rmw_sty_AddStone(0, 3, 0, 4), 0);
    EXPECT_EQ(mng->rmw_sty_AddMark(4, 4, QChar('B')), 0);
    EXPECT_EQ(mng->rmw_go_End(6), -1);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(mng->StdIdx_Mng, 6);
    ASSERT_TRUE(mng->to_RefreshWithTeacher());
    EXPECT_EQ(mng->Mng_Mode, Lk::kModStudy);
    EXPECT_EQ(mng->get_IndexQPStep(), 6);
    EXPECT_EQ(mng->the_board().history().count(), 8);
    EXPECT_EQ(mng->the_board().stoneAt(pt(0, 4)).c_col, KXCC_COL_BK);
    EXPECT_EQ(mng->the_board().stoneAt(pt(0, 5)).c_col, KXCC_COL_RD);

    // The study dialog gets the position at 6 with the study as its moves.
    const auto record = mng->get_NowStdyDlgQPString();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->stone_id.size(), 2);
    EXPECT_EQ(record->add_marks.size(), 1);
    EXPECT_EQ(record->add_stones.size(), positionAfter(6, view.lang).size());

    const QImage shot = view.screenshot(QStringLiteral("cchess_boc_lookon_board"));
    const QRect bounds = mng->paint_ctrl().board_Bounds();
    const auto cell = [&](QPoint m) { return mng->paint_ctrl().cell_Rect(m.x(), m.y()).translated(bounds.topLeft()); };
    EXPECT_GT(ccview::countPixels(shot, cell(pt(4, 4)), ccview::isBlue), 4) << "the letter mark";
    EXPECT_GT(ccview::countPixels(shot, cell(pt(4, 7)), ccview::isRedInk), 3) << "the central cannon";
}

}  // namespace

}  // namespace tkxccboc_boards_test
