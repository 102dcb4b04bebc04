// The play board: clicks and drags become moves for the handler only on the
// player's turn; the review replays the record and the review study keeps
// its letter marks.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/CKXICGMPlayMng.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ichess_play_mng_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

// Game moves and study moves share this record. The defaulted equality lets a test compare a whole
// sent move in one expectation.
struct SentMove {
    qint32 room;
    QPoint src, dst;
    qint32 pwchg, rst;
    friend bool operator==(const SentMove&, const SentMove&) = default;
};

// Stands in for the handler and answers nothing back, so whatever changes on the board after a
// send is the board's own doing.
class RecordingTarget final : public TKXICPlayMngTarget {
public:
    void dotrs_IChsGMGoStoneBySelf(qint32 roomid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg,
                                   qint32 rst) override {
        moves.append(SentMove{roomid, srcpt, dstpt, pwchg, rst});
    }
    void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) override {
        // The study callback carries no rst, so 0 fills the field.
        studyMoves.append(SentMove{rmid, srcpt, dstpt, pwchg, 0});
    }
    void dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) override {
        marks.append(KXIC_MARK{srcpt, admk});
        // Each mark overwrites the room, so just the last one is kept.
        markRoom = rmid;
    }
    QList<SentMove> moves, studyMoves;
    QList<KXIC_MARK> marks;
    qint32 markRoom = 0;
};

struct PlayFixture : ::testing::Test {
    // The panel size influences nothing the tests spell out: they read the square size from the
    // painter instead of assuming one.
    PlayFixture() : env(QSize(500, 490)) {}
    void SetUp() override {
        env.show();
        manager = std::make_unique<TKXICGMPlayMng>(&env.panel, env.mix, env.services(), target);
        // Room 12 is what sent moves and marks must carry.
        manager->Room_ID = 12;
    }
    // The centre of a model square on the status layer.
    QPoint pixelOf(const char* square) const {
        // Clicks aim at the square as it is drawn, so the model position is flipped first when
        // black sits at the bottom. With white down and a unit of 60, e2 is (4, 6) and its centre
        // is (270, 390).
        const QPoint s = manager->is_WhiteDown ? sq(square) : trs_ICFlipPos(sq(square));
        const int u = manager->painter().ST_UnitSz;
        return QPoint(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    QWidget* layer() const { return &manager->painter().ctl_StMKLayer(); }
    void click(const char* square) { QTest::mouseClick(layer(), Qt::LeftButton, {}, pixelOf(square)); }
    // The target is a pixel, not a square, so that a release can also land outside the board. No
    // move event is sent between press and release.
    void drag(const char* from, QPoint to) {
        QTest::mousePress(layer(), Qt::LeftButton, {}, pixelOf(from));
        QTest::mouseRelease(layer(), Qt::LeftButton, {}, to);
    }

    // The manager is built on the panel and the target, so it is declared last and destroyed
    // first.
    ChessBoardEnv env;
    RecordingTarget target;
    std::unique_ptr<TKXICGMPlayMng> manager;
};

// The first click selects, the second sends. The turn ends with the send itself, without waiting
// for an answer from the target.
TEST_F(PlayFixture, TwoClicksSendTheMoveAndEndTheTurn) {
    manager->game_Start(KXIC_COL_WHITE);
    click("e2");
    EXPECT_EQ(manager->sel_pos, sq("e2"));
    click("e4");
    ASSERT_EQ(target.moves.size(), 1);
    EXPECT_EQ(target.moves[0], (SentMove{12, sq("e2"), sq("e4"), 0, KXIC_MV_MOVE}));
    EXPECT_FALSE(manager->Game_Turn);
    // Not the player's turn: clicks do nothing.
    click("d2");
    // (-1, -1) means no selection. It shows both that the sent move cleared e2 and that the click
    // on d2 was ignored.
    EXPECT_EQ(manager->sel_pos, QPoint(-1, -1));
}

TEST_F(PlayFixture, OpponentPiecesAreNotSelectedAndOwnPiecesReselect) {
    manager->game_Start(KXIC_COL_WHITE);
    click("e7");
    EXPECT_EQ(manager->sel_pos, QPoint(-1, -1));
    click("e2");
    // With e2 selected, a click on another piece of one's own moves the selection there; it is not
    // tried as a move from e2 to g1.
    click("g1");
    EXPECT_EQ(manager->sel_pos, sq("g1"));
    click("e5");  // no knight move
    EXPECT_TRUE(target.moves.isEmpty());
    // An illegal destination costs the selection as well, so the player has to pick the piece
    // again.
    EXPECT_EQ(manager->sel_pos, QPoint(-1, -1));
}

TEST_F(PlayFixture, DragMovesAndADragOffTheBoardDoesNothing) {
    manager->game_Start(KXIC_COL_BLACK);
    // The player is black here, so white's first move has to arrive before the board accepts a
    // drag.
    manager->rec_GoStone(sq("e2"), sq("e4"), 0);
    ASSERT_TRUE(manager->Game_Turn);
    // An x of -20 lies left of the layer.
    drag("g8", QPoint(-20, 30));
    EXPECT_TRUE(target.moves.isEmpty());
    EXPECT_EQ(manager->sel_pos, sq("g8")) << "the press selected, the release off the board did nothing";
    EXPECT_EQ(manager->board().stoneAt(sq("g8")).c_type, KXIC_KNIGHT);
    // The failed drag left g8 selected. Clearing it lets the second drag start from the same state
    // as the first.
    manager->drop_Selection(true);
    // The release goes through pixelOf too, so the drag hits f6 whichever side is at the bottom.
    drag("g8", pixelOf("f6"));
    ASSERT_EQ(target.moves.size(), 1);
    EXPECT_EQ(target.moves[0].dst, sq("f6"));
}

TEST_F(PlayFixture, DisconnectedOpponentBlocksTheBoard) {
    manager->game_Start(KXIC_COL_WHITE);
    // It is still white's turn at this point, so the flag alone must stop the click.
    manager->Is_InDiscont = true;
    click("e2");
    EXPECT_EQ(manager->sel_pos, QPoint(-1, -1));
}

TEST_F(PlayFixture, HostileReceivedMoveIsRefused) {
    manager->game_Start(KXIC_COL_WHITE);
    // Clearing the turn by hand makes the board wait for a received move while the position is
    // still the starting one.
    manager->Game_Turn = false;
    EXPECT_EQ(manager->rec_GoStone(sq("e2"), sq("e5"), 0), -1);
    // Squares run from 0 to 7, so (9, 9) lies off the board and must be turned down before it is
    // used to look up a piece.
    EXPECT_EQ(manager->rec_GoStone(QPoint(9, 9), sq("e5"), 0), -1);
    EXPECT_EQ(manager->get_HisStoneMVCount(), 0);
    // A refused move does not hand the turn over.
    EXPECT_FALSE(manager->Game_Turn);
}

TEST_F(PlayFixture, ResumedGameGivesBlackTheTurnAfterThreeMoves) {
    // White, black, white: after three half moves black is to move, which is the resuming player's
    // colour.
    const QList<KXIC_MOVPOS> moves{{sq("e2"), sq("e4")}, {sq("e7"), sq("e5")}, {sq("g1"), sq("f3")}};
    TKXIChsGameRuleInfo rule;
    manager->ini_QPAllInfoByCtnGm(&rule, QString(), KXIC_COL_BLACK, moves, QString(), QString(), QString(), QString(),
                                  QString(), QString());
    EXPECT_TRUE(manager->Game_Turn);
    EXPECT_FALSE(manager->is_WhiteDown);
    EXPECT_EQ(manager->Mng_Mode, TKXICGMPlayMng::ICMNG_PLAY);
    EXPECT_EQ(manager->board().stoneAt(sq("f3")).c_type, KXIC_KNIGHT);
}

TEST_F(PlayFixture, ReviewStepsThroughTheRecord) {
    const QList<KXIC_MOVPOS> moves{{sq("e2"), sq("e4")}, {sq("e7"), sq("e5")}, {sq("g1"), sq("f3")}};
    manager->ini_QPAllInfo(nullptr, QString(), moves, QString(), QString(), QString(), QString(), QString(), QString());
    EXPECT_FALSE(manager->doqp_goJump(1)) << "only in the review";
    manager->fupan_Begin();
    // The index counts the moves already shown, so the review opens on the final position, 3 of 3.
    EXPECT_EQ(manager->Index_QPStep, 3);
    EXPECT_TRUE(manager->doqp_goJump(1));
    EXPECT_EQ(manager->Index_QPStep, 1);
    // Step 1 keeps e2-e4 only; the pawn that went to e5 is back on e7.
    EXPECT_EQ(manager->board().stoneAt(sq("e7")).c_type, KXIC_PAWN);
    EXPECT_TRUE(manager->doqp_goStart());
    EXPECT_EQ(manager->Index_QPStep, 0);
    EXPECT_FALSE(manager->doqp_goPres()) << "nothing before the start";
    EXPECT_TRUE(manager->doqp_goNext());
    EXPECT_EQ(manager->Index_QPStep, 1);
    // A jump past the end is cut to the last step, so 1000 lands on 3.
    EXPECT_TRUE(manager->doqp_goJump(1000));
    EXPECT_EQ(manager->Index_QPStep, 3);
}

TEST_F(PlayFixture, ReviewStudyMarksStopAtZAndAreSentByTheController) {
    const QList<KXIC_MOVPOS> moves{{sq("e2"), sq("e4")}};
    manager->ini_QPAllInfo(nullptr, QString(), moves, QString(), QString(), QString(), QString(), QString(), QString());
    manager->fupan_Begin();
    ASSERT_TRUE(manager->do_BeginStudy());
    // With this flag set the board acts as the controller, and its marks go out to the target.
    manager->Is_ChgDiscuss = true;
    manager->dofp_setAddCharMode(true);
    ASSERT_EQ(manager->add_mode, TKXICGMPlayMng::ICADD_CHAR);
    // The 27 clicks fall on different squares, the last on (2, 3). Click 25, counted from 0, takes
    // Z, so the next one finds no letter left and adds nothing.
    for (int i = 0; i < 27; ++i) {
        const QPoint s(i % 8, i / 8);
        const int u = manager->painter().ST_UnitSz;
        // Three pixels in from the corner still belongs to the square, so marking does not depend
        // on hitting its centre.
        QTest::mouseClick(layer(), Qt::LeftButton, {}, QPoint(s.x() * u + 3, s.y() * u + 3));
    }
    ASSERT_EQ(manager->Add_Marks.size(), 26);
    EXPECT_EQ(manager->Add_Marks.first().mk_val, QStringLiteral("A"));
    EXPECT_EQ(manager->Add_Marks.last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(target.marks.size(), 26);
    EXPECT_EQ(target.markRoom, 12);
    env.screenshot(QStringLiteral("ichess_review_marks"));
    // A study move goes to the room and clears the marks.
    manager->dofp_setAddCharMode(false);
    click("d7");
    click("d5");
    ASSERT_EQ(target.studyMoves.size(), 1);
    EXPECT_EQ(manager->Index_StdStep, 1);
    EXPECT_TRUE(manager->Add_Marks.isEmpty());
    EXPECT_TRUE(manager->do_EndStudy());
    // Ending the study drops its moves: the pawn sent to d5 stands on d7 again, as in the record.
    EXPECT_EQ(manager->board().stoneAt(sq("d7")).c_type, KXIC_PAWN);
    EXPECT_EQ(manager->Mng_Mode, TKXICGMPlayMng::ICMNG_REVIEW);

    // Marks received from the controller have no limit; they are not sent on.
    ASSERT_TRUE(manager->do_BeginStudy());
    manager->Is_ChgDiscuss = false;
    for (int i = 0; i < 30; ++i) manager->AddMark_ToBoard(i % 8, i / 8, QStringLiteral("A"));
    EXPECT_EQ(manager->Add_Marks.size(), 30);
    // The count stays at the 26 sent in the first study, although 30 marks were added here.
    EXPECT_EQ(target.marks.size(), 26);
}

TEST_F(PlayFixture, MidGameScreenshot) {
    manager->game_Start(KXIC_COL_WHITE);
    // Moves of both colours go in through rec_GoStone. The line contains white's castling, entered
    // as the king's step e1-g1, and one capture, e5xd4.
    for (const auto& [a, b] : {std::pair{"e2", "e4"},
                               {"e7", "e5"},
                               {"g1", "f3"},
                               {"b8", "c6"},
                               {"f1", "c4"},
                               {"f8", "c5"},
                               {"e1", "g1"},
                               {"g8", "f6"},
                               {"d2", "d4"},
                               {"e5", "d4"}})
        manager->rec_GoStone(sq(a), sq(b), 0);
    manager->to_PaintBoardCod();
    // Selecting the knight puts a selection into the picture.
    click("f3");
    const QImage shot = env.screenshot(QStringLiteral("ichess_play_midgame"));
    // The white pawn taken on d4 is the one captured piece.
    EXPECT_EQ(manager->deadlst_wt.size(), 1);
    EXPECT_EQ(manager->board().stoneAt(sq("g1")).c_type, KXIC_KING);
    EXPECT_EQ(manager->board().stoneAt(sq("f1")).c_type, KXIC_ROOK);
    EXPECT_FALSE(shot.isNull());
}

}  // namespace

// The opponent's pawn reaching the last rank with a code that names no
// piece is refused, the board and the turn stay; a named piece is taken.
TEST_F(PlayFixture, AReceivedPromotionWithoutAPieceIsRefused) {
    // White's a-pawn captures its way to b7 by a4xb5, b5xa6 and a6xb7. After eight half moves
    // white is to move, and b7xa8 is a capture and a promotion in one.
    const QList<KXIC_MOVPOS> moves{{sq("a2"), sq("a4")}, {sq("b7"), sq("b5")}, {sq("a4"), sq("b5")},
                                   {sq("a7"), sq("a6")}, {sq("b5"), sq("a6")}, {sq("c8"), sq("b7")},
                                   {sq("a6"), sq("b7")}, {sq("b8"), sq("c6")}};
    TKXIChsGameRuleInfo rule;
    manager->ini_QPAllInfoByCtnGm(&rule, QString(), KXIC_COL_BLACK, moves, QString(), QString(), QString(), QString(),
                                  QString(), QString());
    ASSERT_FALSE(manager->Game_Turn);
    // Queen, knight and bishop travel as 10, 12 and 13 in the relay room test, so 9 and 14 lie
    // just outside that span.
    for (const qint32 code : {0, 9, 14, -1}) {
        EXPECT_LT(manager->rec_GoStone(sq("b7"), sq("a8"), code), 0) << code;
        EXPECT_EQ(manager->board().stoneAt(sq("b7")).c_type, KXIC_PAWN) << code;
        EXPECT_EQ(manager->board().stoneAt(sq("a8")).c_col, KXIC_COL_BLACK) << code;
        EXPECT_FALSE(manager->Game_Turn) << code;
    }
    // The same move succeeds after four refusals, which shows that they left no trace in the game.
    EXPECT_GE(manager->rec_GoStone(sq("b7"), sq("a8"), KXIC_PROMOTE_KNIGHT), 0);
    EXPECT_EQ(manager->board().stoneAt(sq("a8")).c_type, KXIC_KNIGHT);
    EXPECT_TRUE(manager->Game_Turn);
}

}  // namespace ichess_play_mng_test
