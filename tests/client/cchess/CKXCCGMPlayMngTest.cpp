// The play room's board: whose clicks act, own and received moves, a
// return to a running game, the review steps and the letter marks.

#include "CCViewTestSupport.h"

#include "client/cchess/CKXCCGMPlayMng.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ckxccgmplay_mng_test {

using namespace cchess;

namespace {

QPoint pt(int x, int y) { return {x, y}; }

// Records what the board hands to the room as text, one list for each kind, so a test also sees
// that nothing was sent. A game move ends with its result, as in "7,7-4,7 1".
class RecordingPlayHost final : public TKXCCGMPlayHost {
public:
    void goStoneBySelf(QPoint src, QPoint dst, qint32 rst) override {
        moves << QStringLiteral("%1,%2-%3,%4 %5").arg(src.x()).arg(src.y()).arg(dst.x()).arg(dst.y()).arg(rst);
    }
    void studyMoveBySelf(QPoint src, QPoint dst) override {
        study << QStringLiteral("%1,%2-%3,%4").arg(src.x()).arg(src.y()).arg(dst.x()).arg(dst.y());
    }
    void markBySelf(QPoint square, const QString& text) override {
        marks << QStringLiteral("%1,%2 ").arg(square.x()).arg(square.y()) + text;
    }
    QStringList moves, study, marks;
};

// Seven legal opening plies, red first.
const QList<CXCCMovPs> kSeven{
    {pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)}, {pt(8, 0), pt(7, 0)},
    {pt(8, 9), pt(7, 9)}, {pt(7, 2), pt(7, 6)}, {pt(1, 7), pt(1, 3)},
};

class PlayMngTest : public ::testing::Test {
protected:
    PlayMngTest() {
        // The view comes with a manager of its own in the same panel; it is removed first so that
        // the play manager's layers are the only board there.
        view.manager.reset();
        view.panel.show();
        mng = std::make_unique<TKXCCGMPlayMng>(
            &view.panel, view.skin.mix, view.lang, view.sound, [](qint32 l) { return QString::number(l); }, host);
    }
    void loadRecord(const QList<CXCCMovPs>& moves) {
        mng->ini_QPAllInfo(TKXCChsGameRuleInfo(), QStringLiteral("2026-12-14"), QStringLiteral("here"),
                           QStringLiteral("red"), QStringLiteral("1"), QStringLiteral("black"), QStringLiteral("2"),
                           QStringLiteral("RL+"), moves);
    }

    ccview::CCBoardView view;
    RecordingPlayHost host;
    // Declared last, so it is destroyed first, while the panel, the mixer and the host it was
    // given still exist.
    std::unique_ptr<TKXCCGMPlayMng> mng;
};

TEST_F(PlayMngTest, RedMovesFirstAndHandsALegalMoveToTheRoom) {
    mng->game_Start(KXCC_COL_RD);
    EXPECT_TRUE(mng->Game_Turn);
    EXPECT_TRUE(mng->get_IsRedDown());
    EXPECT_EQ(mng->Mng_Mode, TKXCCGMPlayMng::kModPlay);

    // A black piece is not the own one; the cannon is, and moving it onto
    // a square it cannot reach is refused and clears the selection.
    mng->click_Square(pt(1, 0));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1));
    mng->click_Square(pt(1, 7));
    EXPECT_EQ(mng->sel_pos, pt(1, 7));
    mng->click_Square(pt(1, 7));
    EXPECT_EQ(mng->sel_pos, pt(1, 7)) << "a second click on the selection keeps it";
    mng->click_Square(pt(7, 7));
    EXPECT_EQ(mng->sel_pos, pt(7, 7)) << "another own piece takes the selection";
    mng->click_Square(pt(6, 5));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1));
    EXPECT_TRUE(host.moves.isEmpty());

    mng->click_Square(pt(7, 7));
    mng->click_Square(pt(4, 7));
    EXPECT_EQ(host.moves, QStringList{"7,7-4,7 1"});
    EXPECT_FALSE(mng->Game_Turn);
    // Out of turn nothing is picked.
    mng->click_Square(pt(4, 7));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1));
}

TEST_F(PlayMngTest, BlackWaitsWithBlackAtTheBottomAndTakesReceivedMoves) {
    mng->game_Start(KXCC_COL_BK);
    EXPECT_FALSE(mng->Game_Turn);
    EXPECT_FALSE(mng->get_IsRedDown());
    // Refused by the rules, so black's turn does not begin; the legal cannon move after it starts
    // it.
    EXPECT_EQ(mng->rec_GoStone(pt(0, 9), pt(5, 5)), KXCC_MV_ILLEGAL);
    EXPECT_FALSE(mng->Game_Turn) << "a refused move gives no turn";
    EXPECT_EQ(mng->rec_GoStone(pt(7, 7), pt(4, 7)), KXCC_MV_MOVE);
    EXPECT_TRUE(mng->Game_Turn);
    mng->click_Square(pt(4, 7));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "the red cannon is not black's";
    // It is black's turn and (7, 0) holds a black horse, so only the lock can explain why the
    // click picks nothing.
    mng->Is_InDiscont = true;
    mng->click_Square(pt(7, 0));
    EXPECT_EQ(mng->sel_pos, pt(-1, -1)) << "a locked board takes no clicks";
}

TEST_F(PlayMngTest, AReturnSetsTheTurnFromTheMovesPlayed) {
    // The same manager takes both returns, so the second has to replace the first: the history
    // stays at 7 and does not grow to 14.
    for (const qint32 colour : {KXCC_COL_RD, KXCC_COL_BK}) {
        mng->ini_QPAllInfoByCtnGm(TKXCChsGameRuleInfo(), QString(), QString(), QString(), QString(), QString(),
                                  QString(), QString(), kSeven, colour);
        // Red moves first, so after seven moves, an odd number, black is to play.
        EXPECT_EQ(mng->Game_Turn, colour == KXCC_COL_BK);
        EXPECT_EQ(mng->get_IsRedDown(), colour == KXCC_COL_RD);
        EXPECT_EQ(mng->the_board().history().count(), 7);
        EXPECT_EQ(mng->Mng_Mode, TKXCCGMPlayMng::kModPlay);
    }
}

TEST_F(PlayMngTest, ALoadedRecordStopsAtTheFirstMoveTheRulesRefuse) {
    QList<CXCCMovPs> moves = kSeven.mid(0, 3);
    // An illegal chariot move in fourth place, followed by a move that would be legal there.
    // Loading stops at the first, so the later one is dropped as well and both record and board
    // end with three.
    moves.append(CXCCMovPs(pt(0, 0), pt(5, 5)));
    moves.append(kSeven.at(3));
    loadRecord(moves);
    EXPECT_EQ(mng->Manul_Chs().stone_id.size(), 3);
    EXPECT_EQ(mng->the_board().history().count(), 3);
}

TEST_F(PlayMngTest, ReviewStepsThroughTheRecordAndItsVariation) {
    loadRecord(kSeven);
    mng->fupan_Begin();
    EXPECT_EQ(mng->Mng_Mode, TKXCCGMPlayMng::kModReview);
    EXPECT_EQ(mng->Index_QPStep, 7);
    EXPECT_FALSE(mng->doqp_goEnd()) << "at the end";
    // Steps of five stop at the ends: 7 goes back to 2, and from 5 the step forward reaches only 7
    // yet counts as done. A step that cannot move at all returns false.
    EXPECT_TRUE(mng->doqp_goPres5());
    EXPECT_EQ(mng->Index_QPStep, 2);
    EXPECT_TRUE(mng->doqp_goJump(5));
    EXPECT_EQ(mng->the_board().history().count(), 5);
    EXPECT_TRUE(mng->doqp_goNext5()) << "two moves were left";
    EXPECT_EQ(mng->Index_QPStep, 7);
    EXPECT_TRUE(mng->doqp_goStart());
    EXPECT_EQ(mng->the_board().history().count(), 0);
    EXPECT_FALSE(mng->doqp_goPres());

    // A variation from the third move, played by the review's leader.
    mng->doqp_goJump(3);
    ASSERT_TRUE(mng->do_BeginStudy());
    mng->Is_ChgDiscuss = true;
    // After three moves black is to play, so the black horse from (1, 0) is a legal start for the
    // variation.
    mng->click_Square(pt(1, 0));
    mng->click_Square(pt(2, 2));
    EXPECT_EQ(host.study, QStringList{"1,0-2,2"});
    EXPECT_EQ(mng->Index_StdStep, 1);
    EXPECT_FALSE(mng->doqp_goNext()) << "record steps wait until the variation ends";
    // Ending the study takes its moves off the board again: the three record moves before it
    // remain.
    ASSERT_TRUE(mng->do_EndStudy());
    EXPECT_EQ(mng->the_board().history().count(), 3);
    EXPECT_EQ(mng->Mng_Mode, TKXCCGMPlayMng::kModReview);
}

TEST_F(PlayMngTest, LettersAreMarkedOnBoardSquaresUpToZ) {
    loadRecord(kSeven);
    mng->fupan_Mid_Study(2, {}, {});
    mng->Is_ChgDiscuss = true;
    mng->dofp_setAddCharMode(true);
    mng->to_TrsBoard();
    ASSERT_FALSE(mng->get_IsRedDown());
    // The click lands on board square (0, 0) whatever the view.
    mng->click_Square(pt(0, 0));
    EXPECT_EQ(host.marks, QStringList{"0,0 A"});
    // Squares are taken row by row, i = 26 being (8, 2). With the first click that makes 27, and
    // the last is neither kept nor sent because the letters end at Z.
    for (int i = 1; i < 27; ++i) mng->click_Square(pt(i % 9, i / 9));
    ASSERT_EQ(mng->Add_Marks().size(), TKXCCGMPlayMng::kMostMarks);
    EXPECT_EQ(mng->Add_Marks().last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(host.marks.size(), 26);
    mng->clear_AddMark();
    EXPECT_TRUE(mng->Add_Marks().isEmpty());
    // A received study: its moves are played and its marks shown, nothing sent.
    host.marks.clear();
    // Counts from record step 2, so red is to play and the horse move is legal. The study's own
    // step count is then 1, and applying received data tells the host nothing.
    mng->fupan_Mid_Study(2, {CXCCMovPs(pt(7, 9), pt(6, 7))}, {KXCC_MARK{pt(4, 4), QStringLiteral("A")}});
    EXPECT_EQ(mng->Index_StdStep, 1);
    EXPECT_EQ(mng->Add_Marks().size(), 1);
    EXPECT_TRUE(host.marks.isEmpty());
}

}  // namespace

}  // namespace ckxccgmplay_mng_test
