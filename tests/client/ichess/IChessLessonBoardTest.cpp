// The lesson board as the students' room and the lesson playback drive it:
// a snapshot rebuilt step by step (set-up, moves with a promotion, a study
// branch with marks), castling and en passant from the rules core, a record
// stepped through, and a study that ends where it began.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/TKXICLessonBoardMng.h"

#include <gtest/gtest.h>

namespace ichess_lesson_board_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

KXIC_MOVPOS mv(const char* from, const char* to, qint32 promotion = 0) {
    KXIC_MOVPOS m{sq(from), sq(to)};
    m.pwn_chg = promotion;
    return m;
}

void playAll(TKXICLessonBoardMng& board, const QList<KXIC_MOVPOS>& moves) {
    for (const KXIC_MOVPOS& m : moves)
        ASSERT_TRUE(board.NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg))
            << m.src_pos.x() << "," << m.src_pos.y();
}

struct LessonBoardFixture : ::testing::Test {
    void SetUp() override {
        env.show();
        board = std::make_unique<TKXICSclLkOnMng>(&env.panel, env.mix, env.services());
    }
    qint32 kindAt(const char* square) const { return board->board().stoneAt(sq(square)).c_type; }
    qint32 colAt(const char* square) const { return board->board().stoneAt(sq(square)).c_col; }

    ChessBoardEnv env;
    std::unique_ptr<TKXICSclLkOnMng> board;
};

TEST_F(LessonBoardFixture, SnapshotRebuildsSetUpPromotionAndStudy) {
    TKXICLessonBoard snap;
    snap.rmmode = lessonboard::kModeCBStudy;
    snap.addstlist = {KXIC_Stone{KXIC_KING, sq("e1"), KXIC_COL_WHITE}, KXIC_Stone{KXIC_KING, sq("h8"), KXIC_COL_BLACK},
                      KXIC_Stone{KXIC_PAWN, sq("b7"), KXIC_COL_WHITE}};
    snap.admklist = {KXIC_MARK{sq("b8"), QStringLiteral("A")}};
    snap.stplaymvlist = {mv("b7", "b8", KXIC_PROMOTE_KNIGHT), mv("h8", "g7")};
    snap.ststdymvlist = {mv("b8", "c6")};
    snap.stdymklist = {KXIC_MARK{sq("d4"), QStringLiteral("B")}};
    board->NtIniMng_ALL(snap);

    EXPECT_EQ(board->Mng_Mode, lessonboard::kModeCBStudy);
    // The pawn became the knight the code names, and the study moved it on.
    EXPECT_EQ(kindAt("c6"), KXIC_KNIGHT);
    EXPECT_EQ(colAt("c6"), KXIC_COL_WHITE);
    EXPECT_EQ(kindAt("b8"), KXIC_EMPTY);
    ASSERT_EQ(board->Ply_AddMoves().size(), 2);
    EXPECT_EQ(board->Ply_AddMoves().first().pwn_chg, KXIC_PROMOTE_KNIGHT);
    EXPECT_EQ(board->St_AddMoves().size(), 1);
    EXPECT_EQ(board->Add_Marks(), snap.stdymklist);

    // Ending the study goes back to the position it began from.
    ASSERT_TRUE(board->set_ToStudy(false));
    EXPECT_EQ(board->Mng_Mode, lessonboard::kModeCBPlay);
    EXPECT_EQ(kindAt("b8"), KXIC_KNIGHT);
    EXPECT_EQ(kindAt("g7"), KXIC_KING);
    EXPECT_TRUE(board->Add_Marks().isEmpty());
}

TEST_F(LessonBoardFixture, NewBoardPlaysCastlingAndEnPassant) {
    board->set_NewBoardAll();
    playAll(*board, {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"), mv("e5", "d6"), mv("b8", "c6"),
                     mv("g1", "f3"), mv("a6", "a5"), mv("f1", "e2"), mv("a5", "a4"), mv("e1", "g1")});
    // En passant took the pawn beside; castling brought the rook over.
    EXPECT_EQ(kindAt("d5"), KXIC_EMPTY);
    EXPECT_EQ(kindAt("d6"), KXIC_PAWN);
    EXPECT_EQ(kindAt("g1"), KXIC_KING);
    EXPECT_EQ(kindAt("f1"), KXIC_ROOK);
    EXPECT_EQ(kindAt("h1"), KXIC_EMPTY);
    EXPECT_TRUE(board->Ply_AddMoves().last().is_kcmv);
    // An illegal move is refused and not recorded.
    EXPECT_FALSE(board->NtRec_GOSTEP(sq("a4").x(), sq("a4").y(), sq("a1").x(), sq("a1").y(), 0));
    EXPECT_EQ(board->Ply_AddMoves().size(), 11);
    // Back to the start undoes castling and en passant.
    ASSERT_TRUE(board->doqp_goStart());
    EXPECT_EQ(kindAt("e1"), KXIC_KING);
    EXPECT_EQ(kindAt("h1"), KXIC_ROOK);
    EXPECT_EQ(kindAt("d7"), KXIC_PAWN);
    EXPECT_TRUE(board->Ply_AddMoves().isEmpty());
}

TEST_F(LessonBoardFixture, RecordStepsAndJumps) {
    TKXICQiPu record;
    record.stone_id = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6"),
                       mv("f1", "b5"), mv("a7", "a6"), mv("b5", "c6")};
    ASSERT_TRUE(board->doqp_LoadFromString(record.get_SaveQiPuString()));
    EXPECT_EQ(board->Mng_Mode, lessonboard::kModeQP);
    EXPECT_EQ(board->Index_QPStep, 0);
    EXPECT_TRUE(board->doqp_goNext());
    EXPECT_EQ(kindAt("e4"), KXIC_PAWN);
    EXPECT_TRUE(board->doqp_goNext5());
    EXPECT_EQ(board->Index_QPStep, 6);
    EXPECT_TRUE(board->doqp_goEnd());
    EXPECT_EQ(board->Index_QPStep, 7);
    EXPECT_EQ(colAt("c6"), KXIC_COL_WHITE);
    EXPECT_FALSE(board->doqp_goNext());
    EXPECT_TRUE(board->doqp_goPres());
    EXPECT_EQ(colAt("c6"), KXIC_COL_BLACK);
    EXPECT_TRUE(board->doqp_goJump(2));
    EXPECT_EQ(kindAt("b5"), KXIC_EMPTY);
    EXPECT_EQ(kindAt("e5"), KXIC_PAWN);
    EXPECT_TRUE(board->doqp_goStart());
    EXPECT_EQ(kindAt("e2"), KXIC_PAWN);
    // Text that is no record leaves the board as it was and says so.
    EXPECT_FALSE(board->doqp_LoadFromString(QStringLiteral("no record")));
    EXPECT_EQ(board->Mng_Mode, lessonboard::kModeQP);
    EXPECT_EQ(env.boxes.asked.size(), 1);
}

}  // namespace

// A pawn reaching the last rank with a code that names no piece is refused
// and the board stays; a named piece is taken.
TEST_F(LessonBoardFixture, APromotionWithoutAPieceIsRefused) {
    board->set_NewBoardAll();
    playAll(*board, {mv("a2", "a4"), mv("b7", "b5"), mv("a4", "b5"), mv("a7", "a6"), mv("b5", "a6"), mv("c8", "b7"),
                     mv("a6", "b7"), mv("b8", "c6")});
    for (const qint32 code : {0, 9, 14, -1}) {
        EXPECT_FALSE(board->NtRec_GOSTEP(sq("b7").x(), sq("b7").y(), sq("a8").x(), sq("a8").y(), code)) << code;
        EXPECT_EQ(kindAt("b7"), KXIC_PAWN) << code;
        EXPECT_EQ(colAt("a8"), KXIC_COL_BLACK) << code;
        EXPECT_EQ(board->Ply_AddMoves().size(), 8) << code;
    }
    ASSERT_TRUE(board->NtRec_GOSTEP(sq("b7").x(), sq("b7").y(), sq("a8").x(), sq("a8").y(), KXIC_PROMOTE_ROOK));
    EXPECT_EQ(kindAt("a8"), KXIC_ROOK);
    EXPECT_EQ(colAt("a8"), KXIC_COL_WHITE);
    EXPECT_EQ(board->Ply_AddMoves().last().pwn_chg, KXIC_PROMOTE_ROOK);
}

}  // namespace ichess_lesson_board_test
