// The board view manager: selection, moves on model and screen with their
// sounds, castling, en passant, promotion, take-backs and the check notice.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/CKXICShowManagerInterface.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace ichess_show_manager_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;
using ichess::test::stonesFromPlacement;

namespace {

// Plays moves through the board view manager and checks the board model, the captured list, the
// sounds and the check notice. A test starts from the initial position laid out by SetUp, or
// replaces it through setUp. Moves then go in by dotrs_GoStoneSelf, which hands back a promotion
// code, or dotrs_GoStoneOther, which is given one. The environment records sounds and promotion
// questions, so an expected list covers the test up to that point. Squares are model points: x is
// the file from a = 0 and y counts down from rank 8 = 0, so e2 is (4, 6).
KXIC_MOVPOS mv(const char* from, const char* to) { return KXIC_MOVPOS{sq(from), sq(to)}; }

// env is declared before manager, so the manager is destroyed first, while the panel it was given
// still exists. The animate flag must reach env at construction, which is why it is a constructor
// argument and not a setting made in SetUp.
struct ManagerFixture : ::testing::Test {
    explicit ManagerFixture(bool animate = false) : env(QSize(500, 490), false, animate) {}
    void SetUp() override {
        manager = std::make_unique<TKXICShowManagerInterface>(&env.panel, env.mix, env.services());
        manager->ini_Board();
    }
    // A set-up position; castling follows from kings and rooks on their squares.
    void setUp(const char* placement) {
        // The stones go in first because fenCastling is asked of the board they stand on. An empty
        // answer becomes "-", the FEN sign for no castling rights, and (-1, -1) is the same
        // no-square value the tests expect for an empty selection. ini_StonesAndData comes last,
        // once the position is complete.
        ASSERT_TRUE(manager->board().ini_BoardByAddStones(stonesFromPlacement(QLatin1String(placement))));
        const QString castling = manager->board().fenCastling();
        manager->board().setFenState(castling.isEmpty() ? QStringLiteral("-") : castling, QPoint(-1, -1));
        manager->ini_StonesAndData();
    }
    // Runs the check notice to its end.
    void runNotice() {
        // Ticks the notice by hand, without an event loop; the limit of 20 keeps a notice that
        // fails to stop from looping for ever.
        for (int i = 0; i < 20 && manager->checkNoticeTimer().isActive(); ++i) manager->ctltm_gentTimer();
    }

    ChessBoardEnv env;
    std::unique_ptr<TKXICShowManagerInterface> manager;
};

TEST_F(ManagerFixture, SelectionListsThePieceThenItsTargets) {
    manager->do_selStone(4, 6);  // e2, white at the bottom
    EXPECT_EQ(manager->sel_pos, sq("e2"));
    EXPECT_EQ(manager->MovMarkList, (QList<QPoint>{sq("e2"), sq("e3"), sq("e4")}));
    EXPECT_EQ(env.sound.played, QList<QByteArray>{"sel"});
}

TEST_F(ManagerFixture, PieceWithoutMovesSelectsNothingSilently) {
    manager->do_selStone(4, 7);  // e1, boxed in
    EXPECT_EQ(manager->sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(manager->MovMarkList.isEmpty());
    EXPECT_TRUE(env.sound.played.isEmpty());
}

TEST_F(ManagerFixture, ScreenSquaresMirrorWithBlackAtTheBottom) {
    EXPECT_EQ(manager->transClickPosToLogicPos(-1, 5), QPoint(-1, -1));
    EXPECT_EQ(manager->transClickPosToLogicPos(0, 0), QPoint(0, 0));
    // A square of 60 pixels gives 120 / 60 = 2 and 60 / 60 = 1.
    EXPECT_EQ(manager->transClickPosToLogicPos(120, 60), QPoint(2, 1));
    manager->set_IsWhiteDown(false);
    // With black at the bottom both axes are mirrored: (0, 0) becomes (7 - 0, 7 - 0).
    EXPECT_EQ(manager->modelOf(QPoint(0, 0)), QPoint(7, 7));
}

TEST_F(ManagerFixture, MovesPlaySoundsByResultAndListCaptures) {
    qint32 code = -1;
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("e2", "e4"), code), KXIC_MV_MOVE);
    EXPECT_EQ(manager->dotrs_GoStoneOther(mv("d7", "d5"), 0), KXIC_MV_MOVE);
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("e4", "d5"), code), KXIC_MV_EAT);
    EXPECT_EQ(env.sound.played, (QList<QByteArray>{"go", "go", "eat"}));
    ASSERT_EQ(manager->deadlst_bk.size(), 1);
    EXPECT_EQ(manager->deadlst_bk[0].c_type, KXIC_PAWN);
    EXPECT_EQ(manager->last_MovPos.dst_pos, sq("d5"));
    // An illegal move changes nothing but the selection.
    EXPECT_EQ(manager->dotrs_GoStoneOther(mv("e8", "e6"), 0), -1);
    // It is black's turn after three moves, so e8 to e6 fails by the king's range and not by the
    // side to move; the history still holds three.
    EXPECT_EQ(manager->get_HisStoneMVCount(), 3);
}

TEST_F(ManagerFixture, EnPassantTakesThePawnBesideTheTarget) {
    // a7 to a6 is a waiting move: it lets the white pawn reach e5 before d7 to d5 passes beside
    // it, and en passant is allowed only on the very next move.
    for (const auto& m : {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5")})
        ASSERT_GT(manager->dotrs_GoStoneOther(m, 0), 0);
    EXPECT_EQ(manager->dotrs_GoStoneOther(mv("e5", "d6"), 0), KXIC_MV_EAT);
    EXPECT_EQ(manager->board().stoneAt(sq("d5")).c_type, KXIC_EMPTY);
    ASSERT_EQ(manager->deadlst_bk.size(), 1);
    // The captured pawn is listed with its own square d5, not with d6 where the capturing pawn
    // lands.
    EXPECT_EQ(manager->deadlst_bk[0].c_pos, sq("d5"));
    // Taking it back puts the pawn back and empties the captured list.
    EXPECT_TRUE(manager->goBack_OneStepBase());
    EXPECT_EQ(manager->board().stoneAt(sq("d5")).c_type, KXIC_PAWN);
    EXPECT_TRUE(manager->deadlst_bk.isEmpty());
    // The last move falls back to the one before the capture, d7 to d5.
    EXPECT_EQ(manager->last_MovPos.dst_pos, sq("d5"));
}

TEST_F(ManagerFixture, CastlingThatChecksReportsCheckAndTheNoticeSounds) {
    setUp("5k2/8/8/8/8/8/8/4K2R");
    qint32 code = -1;
    // The rook lands on f1 and attacks f8 along the open file; check then takes the place of the
    // castling code in the result.
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("e1", "g1"), code), KXIC_MV_CHECK);
    EXPECT_EQ(manager->board().stoneAt(sq("f1")).c_type, KXIC_ROOK);
    EXPECT_EQ(env.sound.played, QList<QByteArray>{"go"}) << "the rook's move sound";
    ASSERT_TRUE(manager->checkNoticeTimer().isActive());
    manager->ctltm_gentTimer();
    EXPECT_EQ(env.sound.played.last(), QByteArray("check"));
    EXPECT_EQ(manager->MovMarkList, QList<QPoint>{sq("f8")}) << "the king under attack is marked";
    runNotice();
    EXPECT_TRUE(manager->MovMarkList.isEmpty());
}

TEST_F(ManagerFixture, QueenSideCastlingWithoutCheck) {
    setUp("4k3/8/8/8/8/8/8/R3K3");
    qint32 code = -1;
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("e1", "c1"), code), KXIC_MV_CASTLE);
    EXPECT_EQ(manager->board().stoneAt(sq("d1")).c_type, KXIC_ROOK);
    EXPECT_EQ(manager->board().stoneAt(sq("c1")).c_type, KXIC_KING);
    EXPECT_FALSE(manager->checkNoticeTimer().isActive());
    EXPECT_TRUE(manager->goBack_OneStepBase());
    EXPECT_EQ(manager->board().stoneAt(sq("a1")).c_type, KXIC_ROOK);
    EXPECT_EQ(manager->board().stoneAt(sq("e1")).c_type, KXIC_KING);
}

TEST_F(ManagerFixture, PromotionThatMatesAsksThePieceAndReportsMate) {
    setUp("7k/P7/6K1/8/8/8/8/8");
    env.promotion.answer = KXIC_QUEEN;
    qint32 code = -1;
    // The queen on a8 holds the whole last rank and the king on g6 covers g7 and h7, so it is
    // mate. The result reports the mate, and the chosen piece comes back through code alone.
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("a7", "a8"), code), KXIC_MV_MATE);
    EXPECT_EQ(code, KXIC_PROMOTE_QUEEN);
    EXPECT_EQ(env.promotion.asked, QList<qint32>{KXIC_COL_WHITE});
    EXPECT_EQ(manager->board().stoneAt(sq("a8")).c_type, KXIC_QUEEN);
    EXPECT_TRUE(manager->board().playHistory().stone_movs_pgn.last().pgn_dsc.startsWith(QStringLiteral("a8=Q#")));
}

TEST_F(ManagerFixture, ReceivedPromotionTakesTheGivenPiece) {
    setUp("4k3/1P6/8/8/8/8/8/4K3");
    // The piece comes from the code passed in, so the player is not asked; a knight on b8 does not
    // attack e8, and the result is the promotion code itself.
    EXPECT_EQ(manager->dotrs_GoStoneOther(mv("b7", "b8"), KXIC_PROMOTE_KNIGHT), KXIC_PROMOTE_KNIGHT);
    EXPECT_EQ(manager->board().stoneAt(sq("b8")).c_type, KXIC_KNIGHT);
    EXPECT_TRUE(env.promotion.asked.isEmpty());
}

TEST_F(ManagerFixture, StalemateIsReported) {
    setUp("k7/8/2Q5/8/8/8/8/4K3");
    qint32 code = -1;
    // From b6 the queen covers a7, b7 and b8 but not a8: the king is not in check and has no move.
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("c6", "b6"), code), KXIC_MV_STALEMATE);
}

TEST_F(ManagerFixture, ModelOnlyReplayThenRedrawShowsEmptyCaptures) {
    for (const auto& m : {mv("e2", "e4"), mv("d7", "d5"), mv("e4", "d5")}) manager->go_LogicStone(m);
    EXPECT_EQ(manager->deadlst_bk.size(), 1);
    EXPECT_TRUE(env.sound.played.isEmpty());
    // The redraw empties the captured list but keeps position and history, so the step back below
    // can still return the black pawn to d5.
    manager->ini_StonesAndData();
    EXPECT_TRUE(manager->deadlst_bk.isEmpty());
    EXPECT_EQ(manager->board().stoneAt(sq("d5")).c_col, KXIC_COL_WHITE);
    EXPECT_TRUE(manager->go_LogicBackOneStep());
    EXPECT_EQ(manager->board().stoneAt(sq("d5")).c_col, KXIC_COL_BLACK);
}

class AnimatedManager : public ManagerFixture {
public:
    AnimatedManager() : ManagerFixture(true) {}
};

TEST_F(AnimatedManager, CastlingSlidesOnlyTheRookAndInputWaits) {
    setUp("4k3/8/8/8/8/8/8/4K2R");
    qint32 code = -1;
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("e1", "g1"), code), KXIC_MV_CASTLE);
    EXPECT_TRUE(manager->painter().is_Animating());
    EXPECT_TRUE(manager->is_InputBlocked());
    EXPECT_EQ(manager->painter().animationTicksLeft(), 10) << "h1 to f1 is two squares";
    // Ending the slide early must still leave one move sound in all and let input through again.
    manager->painter().to_StopMoveStone();
    EXPECT_EQ(env.sound.played, QList<QByteArray>{"go"});
    EXPECT_FALSE(manager->is_InputBlocked());
}

TEST_F(AnimatedManager, PromotionIsNeverAnimated) {
    setUp("4k3/1P6/8/8/8/8/8/4K3");
    qint32 code = -1;
    env.promotion.answer = KXIC_ROOK;
    // The new rook attacks e8 along the empty last rank, and the expected result is still the
    // promotion code.
    EXPECT_EQ(manager->dotrs_GoStoneSelf(mv("b7", "b8"), code), KXIC_PROMOTE_ROOK);
    EXPECT_FALSE(manager->painter().is_Animating());
}

}  // namespace

}  // namespace ichess_show_manager_test
