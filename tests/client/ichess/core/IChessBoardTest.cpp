/*
 * Exercises the rules of TKXICBoard without a window, from set-up through captures, castling and
 * promotion to mate. Squares are QPoint(file, row) with a8 at (0, 0) and h1 at (7, 7), so e2 is
 * (4, 6). A test gets its board from startBoard or setUp, plays moves, then compares stones,
 * history and move text. go_Stone gives -1 for a refused move and a KXIC_MV_ kind for a played
 * one; go_OneBackSt undoes one move per call.
 */
#include "IChessTestHelpers.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace ichess_board_test {

using namespace ichess;
using ichess::test::legalMoves;
using ichess::test::play;
using ichess::test::sanTexts;
using ichess::test::sq;
using ichess::test::stonesFromPlacement;

namespace {

TKXICBoard startBoard() {
    TKXICBoard board;
    board.ini_StoneToBoard();
    return board;
}

// Castling rights are passed through setFenState, as rooks and kings at home do not grant them.
// The point (-1, -1) is off the board and names no en passant square. A failed expectation is
// recorded, but the board is still returned.
TKXICBoard setUp(const char* placement, const char* castling = "-") {
    TKXICBoard board;
    EXPECT_TRUE(board.ini_BoardByAddStones(stonesFromPlacement(QString::fromLatin1(placement))));
    EXPECT_TRUE(board.setFenState(QString::fromLatin1(castling), QPoint(-1, -1)));
    return board;
}

bool lists(TKXICBoard& board, const char* from, const char* to) {
    return board.CanMove_Stone(sq(from)).value_or(QList<QPoint>()).contains(sq(to));
}

}  // namespace

// Without kings CanMove_Stone has no value at all, unlike the empty list that a pinned piece gets
// further down. is_BiHe says only that the colour has no move to make; it is true for a mated side
// as well.
TEST(IChessBoard, NewBoardHasNoKingsAndTakesNoMove) {
    TKXICBoard board;
    KXIC_Stone eaten;
    EXPECT_EQ(board.go_Stone(sq("e2"), sq("e4"), eaten), -1);
    EXPECT_FALSE(board.CanMove_Stone(sq("e2")).has_value());
    EXPECT_TRUE(board.is_BiHe(KXIC_COL_WHITE));
}

TEST(IChessBoard, StartPositionMovesAndTargets) {
    TKXICBoard board = startBoard();
    // List order counts in this comparison: the single step to (4, 5) must come before the double
    // step to (4, 4).
    EXPECT_EQ(board.CanMove_Stone(QPoint(4, 6)), (QList<QPoint>{QPoint(4, 5), QPoint(4, 4)}));
    EXPECT_EQ(board.CanMove_Stone(QPoint(1, 7)), (QList<QPoint>{QPoint(0, 5), QPoint(2, 5)}));
    EXPECT_EQ(legalMoves(board, KXIC_COL_WHITE).size(), 20);
    KXIC_Stone eaten;
    EXPECT_EQ(board.go_Stone(QPoint(4, 6), QPoint(4, 4), eaten), KXIC_MV_MOVE);
    EXPECT_EQ(eaten, (KXIC_Stone{0, QPoint(4, 4), 0}));
    play(board, {"d7d5"});
    EXPECT_EQ(board.go_Stone(sq("e4"), sq("d5"), eaten), KXIC_MV_EAT);
    EXPECT_EQ(eaten, (KXIC_Stone{KXIC_PAWN, QPoint(3, 3), KXIC_COL_BLACK}));
    EXPECT_EQ(sanTexts(board), (QStringList{"e4", "d5", "exd5"}));
}

TEST(IChessBoard, EnPassantOnlyRightAfterTheDoubleStep) {
    TKXICBoard board = startBoard();
    play(board, {"e2e4", "a7a6", "e4e5", "d7d5"});
    KXIC_Stone eaten;
    // Copied while the capture is still open, so one board takes at once and the other first lets
    // a move by each side go by.
    TKXICBoard later = board;
    EXPECT_EQ(board.go_Stone(sq("e5"), sq("d6"), eaten), KXIC_MV_EAT);
    // The eaten pawn is reported on d5, which is (3, 3), where it stood, and not on d6, where the
    // capturing pawn lands.
    EXPECT_EQ(eaten, (KXIC_Stone{KXIC_PAWN, QPoint(3, 3), KXIC_COL_BLACK}));
    EXPECT_EQ(board.stoneAt(sq("d5")).c_type, 0);
    EXPECT_EQ(sanTexts(board).last(), "exd6");
    // Take-back restores the taken pawn on its own square.
    QPoint d, s;
    KXIC_Stone dst, src, rookA, rookB;
    KXIC_MOVPOS last;
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, rookA, rookB));
    EXPECT_EQ(board.stoneAt(sq("d5")), (KXIC_Stone{KXIC_PAWN, sq("d5"), KXIC_COL_BLACK}));
    EXPECT_EQ(board.stoneAt(sq("d6")).c_type, 0);

    play(later, {"g1f3", "a6a5"});
    EXPECT_EQ(later.go_Stone(sq("e5"), sq("d6"), eaten), -1);
}

TEST(IChessBoard, CastlingPlayedAndTakenBack) {
    TKXICBoard board = startBoard();
    play(board, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"});
    KXIC_Stone eaten;
    EXPECT_EQ(board.go_Stone(sq("e1"), sq("g1"), eaten), KXIC_MV_CASTLE);
    EXPECT_EQ(board.stoneAt(sq("f1")).c_type, KXIC_ROOK);
    EXPECT_EQ(board.castleRookMove().src_pos, QPoint(7, 7));
    EXPECT_EQ(board.castleRookMove().dst_pos, QPoint(5, 7));
    EXPECT_EQ(board.castleKingMove().dst_pos, QPoint(6, 7));
    EXPECT_TRUE(board.playHistory().stone_movs.last().is_kcmv);
    EXPECT_EQ(sanTexts(board).last(), "O-O");
    QPoint d, s;
    KXIC_Stone dst, src, rookAt, rookHome;
    KXIC_MOVPOS last;
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, rookAt, rookHome));
    EXPECT_EQ(rookAt.c_pos, sq("f1"));
    EXPECT_EQ(rookHome.c_pos, sq("h1"));
    EXPECT_EQ(board.stoneAt(sq("h1")).c_type, KXIC_ROOK);
    EXPECT_EQ(board.stoneAt(sq("e1")).c_type, KXIC_KING);
    // Taking back must bring both counts down to 0, because a king or rook that has moved may not
    // castle; g1 is then offered again.
    EXPECT_EQ(board.slotMoveCount(TKXICBoard::WhiteKing), 0);
    EXPECT_EQ(board.slotMoveCount(TKXICBoard::WhiteRookH), 0);
    EXPECT_TRUE(lists(board, "e1", "g1"));
}

TEST(IChessBoard, CastlingRefusedThroughAttackOrAfterRookMoved) {
    // f1 attacked by the bishop on c4.
    TKXICBoard attacked = setUp("4k3/8/8/8/2b5/8/8/4K2R", "K");
    KXIC_Stone eaten;
    EXPECT_FALSE(lists(attacked, "e1", "g1"));
    EXPECT_EQ(attacked.go_Stone(sq("e1"), sq("g1"), eaten), -1);

    TKXICBoard board = setUp("r3k3/8/8/8/8/8/8/4K2R", "K");
    play(board, {"h1h2", "a8a7", "h2h1", "a7a8"});
    // The rook stands on h1 again, so its count, not its square, bars castling. The four
    // take-backs undo both sides' moves and the same castling is accepted.
    EXPECT_EQ(board.slotMoveCount(TKXICBoard::WhiteRookH), 2);
    EXPECT_EQ(board.go_Stone(sq("e1"), sq("g1"), eaten), -1);
    QPoint d, s;
    KXIC_Stone dst, src, r1, r2;
    KXIC_MOVPOS last;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, r1, r2));
    EXPECT_EQ(board.go_Stone(sq("e1"), sq("g1"), eaten), KXIC_MV_CASTLE);
}

TEST(IChessBoard, RookTakenOnItsCornerLosesCastlingForGood) {
    // Black takes the h1 rook; another white rook takes back on h1.
    TKXICBoard board = setUp("4k3/8/8/7R/8/8/5n2/4K2R", "K");
    EXPECT_TRUE(lists(board, "e1", "g1"));
    // Black may move first on a set-up board. After h5h1 a white rook is on h1 again, but not the
    // one the right belonged to; two take-backs return the original rook and the right.
    play(board, {"f2h1", "h5h1"});
    EXPECT_EQ(board.stoneAt(sq("h1")).c_type, KXIC_ROOK);
    EXPECT_FALSE(lists(board, "e1", "g1"));
    KXIC_Stone eaten;
    EXPECT_EQ(board.go_Stone(sq("e1"), sq("g1"), eaten), -1);
    QPoint d, s;
    KXIC_Stone dst, src, r1, r2;
    KXIC_MOVPOS last;
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, r1, r2));
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, r1, r2));
    EXPECT_TRUE(lists(board, "e1", "g1"));
}

TEST(IChessBoard, PinnedPieceCannotLeaveTheLine) {
    TKXICBoard board = setUp("4k3/4r3/8/8/8/8/4N3/4K3");
    const TKXICHistory before = board.playHistory();
    KXIC_Stone eaten;
    // The jump itself is a proper knight move, but it opens the e-file from the rook on e7 to the
    // king on e1. A refused move must leave stones and history unchanged.
    EXPECT_EQ(board.go_Stone(sq("e2"), sq("c3"), eaten), -1);
    EXPECT_EQ(board.stoneAt(sq("e2")).c_type, KXIC_KNIGHT);
    EXPECT_EQ(board.stoneAt(sq("c3")).c_type, 0);
    EXPECT_EQ(board.playHistory().count(), 0);
    EXPECT_EQ(board.CanMove_Stone(sq("e2")), QList<QPoint>());
}

TEST(IChessBoard, PromotionNeedsAChoiceAndTakesBackToAPawn) {
    TKXICBoard board = setUp("8/4P1k1/8/8/8/8/8/4K3");
    KXIC_Stone eaten;
    // Promotion takes two calls: go_Stone moves the pawn and leaves the text open as "e8=", then
    // do_PawnChange fills in the piece. Refusing a king leaves the choice open for the next call.
    EXPECT_EQ(board.go_Stone(sq("e7"), sq("e8"), eaten), KXIC_MV_PROMOTE);
    EXPECT_EQ(sanTexts(board).last(), "e8=");
    EXPECT_FALSE(board.do_PawnChange(sq("e8"), KXIC_Stone{KXIC_KING, sq("e8"), KXIC_COL_WHITE}));
    ASSERT_TRUE(board.do_PawnChange(sq("e8"), KXIC_Stone{KXIC_QUEEN, sq("e8"), KXIC_COL_WHITE}));
    EXPECT_EQ(board.playHistory().stone_movs.last().pwn_chg, KXIC_PROMOTE_QUEEN);
    EXPECT_EQ(sanTexts(board).last(), "e8=Q");
    QPoint d, s;
    KXIC_Stone dst, src, r1, r2;
    KXIC_MOVPOS last;
    // The pawn's step and the chosen piece form one history entry, so a single take-back undoes
    // both and src is the pawn, not the queen.
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, r1, r2));
    EXPECT_EQ(src.c_type, KXIC_PAWN);
    EXPECT_EQ(board.stoneAt(sq("e7")).c_type, KXIC_PAWN);
    EXPECT_EQ(board.stoneAt(sq("e8")).c_type, 0);
}

TEST(IChessBoard, SetUpPositionNeverCastlesButSeesCheck) {
    TKXICBoard board;
    ASSERT_TRUE(board.ini_BoardByAddStones(stonesFromPlacement("4k3/8/8/8/8/8/8/R3K2R")));
    EXPECT_EQ(board.fenPlacement(), "4k3/8/8/8/8/8/8/R3K2R");
    // This text is read from kings and rooks on their home squares, while the move list offers no
    // castling, as setFenState was not called.
    EXPECT_EQ(board.fenCastling(), "KQ");
    EXPECT_FALSE(lists(board, "e1", "g1"));
    play(board, {"a1a8"});
    // Black's king can still step to d7, so true here means that it is in check, not that it is
    // mated.
    EXPECT_TRUE(board.is_WillLose(KXIC_COL_BLACK));
    EXPECT_EQ(sanTexts(board).last(), "Ra8+");

    TKXICBoard empty;
    // An empty list is accepted, although a list with just one king is refused in the next test.
    ASSERT_TRUE(empty.ini_BoardByAddStones({}));
    EXPECT_EQ(empty.fenPlacement(), "");
    EXPECT_EQ(empty.fenCastling(), "");
}

TEST(IChessBoard, SetUpRefusesImpossiblePositions) {
    // A valid pair of kings, so that a stone added to it below is the sole cause of refusal.
    // QPoint(4, 7) is e1, where the white king already stands.
    const QList<KXIC_Stone> kings = stonesFromPlacement("4k3/8/8/8/8/8/8/4K3");
    const struct {
        const char* what;
        QList<KXIC_Stone> stones;
    } cases[] = {
        {"missing black king", stonesFromPlacement("8/8/8/8/8/8/8/4K3")},
        {"second white king", stonesFromPlacement("4k3/8/8/8/8/8/8/3KK3")},
        {"kind out of range", kings + QList<KXIC_Stone>{{7, QPoint(0, 4), KXIC_COL_WHITE}}},
        {"kind zero", kings + QList<KXIC_Stone>{{0, QPoint(0, 4), KXIC_COL_WHITE}}},
        {"colour out of range", kings + QList<KXIC_Stone>{{KXIC_ROOK, QPoint(0, 4), 3}}},
        {"off the board", kings + QList<KXIC_Stone>{{KXIC_ROOK, QPoint(8, 4), KXIC_COL_WHITE}}},
        {"pawn on the last rank", stonesFromPlacement("P3k3/8/8/8/8/8/8/4K3")},
        {"two pieces on one square", kings + QList<KXIC_Stone>{{KXIC_ROOK, QPoint(4, 7), KXIC_COL_BLACK}}},
    };
    for (const auto& c : cases) {
        TKXICBoard board;
        EXPECT_FALSE(board.ini_BoardByAddStones(c.stones)) << c.what;
        EXPECT_FALSE(board.hasKing(KXIC_COL_WHITE) || board.hasKing(KXIC_COL_BLACK)) << c.what;
        KXIC_Stone eaten;
        EXPECT_EQ(board.go_Stone(sq("e1"), sq("e2"), eaten), -1) << c.what;
    }
}

TEST(IChessBoard, PlacingPiecesOneByOne) {
    TKXICBoard board;
    EXPECT_EQ(board.del_LastAddOneStone(), (KXIC_Stone{-1, QPoint(-1, -1), -1}));
    EXPECT_TRUE(board.add_OneStoneInBD(KXIC_Stone{KXIC_KING, {}, KXIC_COL_WHITE}, sq("e1")));
    // The three refusals are a second white king, a pawn on the top row and an occupied square.
    // None is recorded, so one stone is left at the end.
    EXPECT_FALSE(board.add_OneStoneInBD(KXIC_Stone{KXIC_KING, {}, KXIC_COL_WHITE}, sq("e3")));
    EXPECT_FALSE(board.add_OneStoneInBD(KXIC_Stone{KXIC_PAWN, {}, KXIC_COL_BLACK}, sq("a8")));
    EXPECT_FALSE(board.add_OneStoneInBD(KXIC_Stone{KXIC_ROOK, {}, KXIC_COL_BLACK}, sq("e1")));
    EXPECT_EQ(board.is_ValidAddStones(), -2);
    EXPECT_TRUE(board.add_OneStoneInBD(KXIC_Stone{KXIC_KING, {}, KXIC_COL_BLACK}, sq("e8")));
    EXPECT_EQ(board.is_ValidAddStones(), 1);
    EXPECT_EQ(board.del_LastAddOneStone().c_pos, sq("e8"));
    EXPECT_TRUE(board.can_AddKing(false));
    EXPECT_EQ(board.addStones().size(), 1);
}

TEST(IChessBoard, StalemateAndMate) {
    TKXICBoard stalemate = setUp("7k/5Q2/6K1/8/8/8/8/8");
    EXPECT_TRUE(stalemate.is_BiHe(KXIC_COL_BLACK));
    EXPECT_FALSE(stalemate.is_WillLose(KXIC_COL_BLACK));

    TKXICBoard board = startBoard();
    // A mating move still returns KXIC_MV_CHECK; mate shows as is_BiHe and is_WillLose both being
    // true, where stalemate has only the first. The result text needs the separate
    // do_PgnLastMove_Rst call, which names the winning colour.
    EXPECT_EQ(play(board, {"f2f3", "e7e5", "g2g4", "d8h4"}), KXIC_MV_CHECK);
    EXPECT_TRUE(board.is_BiHe(KXIC_COL_WHITE));
    EXPECT_TRUE(board.is_WillLose(KXIC_COL_WHITE));
    board.do_PgnLastMove_Rst(KXIC_COL_BLACK, false, false);
    EXPECT_EQ(sanTexts(board).last(), "Qh4#  0-1");
}

TEST(IChessBoard, KingCaptureEndsTheBoardUntilTakenBack) {
    // A set-up position in which black's king stands in check with white to move.
    KXIC_Stone eaten;
    TKXICBoard taken = setUp("4k3/8/8/8/8/8/8/4R1K1");
    // The rook takes the king along the open e-file. The text holds no move part, just the mate
    // sign and the result, and no move is accepted until the king is back.
    EXPECT_EQ(taken.go_Stone(sq("e1"), sq("e8"), eaten), KXIC_MV_KINGTAKEN);
    EXPECT_EQ(eaten.c_type, KXIC_KING);
    EXPECT_EQ(sanTexts(taken).last(), "#  1-0");
    EXPECT_EQ(taken.go_Stone(sq("g1"), sq("g2"), eaten), -1);
    QPoint d, s;
    KXIC_Stone dst, src, r1, r2;
    KXIC_MOVPOS last;
    ASSERT_TRUE(taken.go_OneBackSt(d, s, dst, src, last, r1, r2));
    EXPECT_TRUE(taken.hasKing(KXIC_COL_BLACK));
    EXPECT_GT(taken.go_Stone(sq("g1"), sq("g2"), eaten), 0);
}

TEST(IChessBoard, StandardSan) {
    struct Case {
        const char* placement;
        const char* castling;
        const char* move;
        const char* san;
        qint32 result;
    };
    // Rivals for a square are told apart by file, by rank if they share the file, or by both: the
    // queen on h4 shares its rank with e4 and its file with h1, giving Qh4e1. A capture with check
    // returns KXIC_MV_CHECK, but castling with check stays KXIC_MV_CASTLE.
    const Case cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3", "-", "b1d2", "Nbd2", KXIC_MV_MOVE},
        {"4k3/8/8/R7/8/8/8/R3K3", "-", "a1a3", "R1a3", KXIC_MV_MOVE},
        {"8/k7/8/8/4Q2Q/8/8/2K4Q", "-", "h4e1", "Qh4e1", KXIC_MV_MOVE},
        // The rival knight on f3 is pinned against the king: no disambiguation.
        {"4k3/8/8/7b/8/5N2/8/1N1K4", "-", "b1d2", "Nd2", KXIC_MV_MOVE},
        {"4k3/8/8/4p3/8/8/8/R3K3", "-", "a1a5", "Ra5", KXIC_MV_MOVE},
        {"4k3/8/8/4p3/8/8/8/4RK2", "-", "e1e5", "Rxe5+", KXIC_MV_CHECK},
        // Discovered check by the bishop behind the knight.
        {"7k/8/8/8/3N4/8/1B6/K7", "-", "d4e6", "Ne6+", KXIC_MV_CHECK},
        {"5k2/8/8/8/8/8/8/4K2R", "K", "e1g1", "O-O+", KXIC_MV_CASTLE},
        {"r3k3/8/8/8/8/8/8/4K3", "q", "e8c8", "O-O-O", KXIC_MV_CASTLE},
        {"4k3/8/8/8/8/8/8/4K2R", "-", "e1f2", "Kf2", KXIC_MV_MOVE},
    };
    for (const Case& c : cases) {
        TKXICBoard board = setUp(c.placement, c.castling);
        KXIC_Stone eaten;
        // The move text is two squares of two characters: for "b1d2", c.move starts at b1 and
        // c.move + 2 at d2.
        EXPECT_EQ(board.go_Stone(sq(c.move), sq(c.move + 2), eaten), c.result) << c.placement;
        if (c.result > 0) {
            EXPECT_EQ(sanTexts(board).last(), c.san) << c.placement;
        }
    }
}

TEST(IChessBoard, PromotionChecksAreMarkedOnce) {
    TKXICBoard quiet = setUp("8/4P3/8/8/8/8/8/K5k1");
    play(quiet, {"e7e8q"});
    EXPECT_EQ(sanTexts(quiet).last(), "e8=Q");

    TKXICBoard checking = setUp("8/4P3/8/8/8/8/4k3/K7");
    play(checking, {"e7e8q"});
    EXPECT_EQ(sanTexts(checking).last(), "e8=Q+");
    EXPECT_TRUE(checking.playHistory().stone_movs.last().is_chk);
    // The view manager's own check mark adds nothing to a marked check.
    checking.do_PawnChange_Chk(KXIC_MV_CHECK);
    EXPECT_EQ(sanTexts(checking).last(), "e8=Q+");

    // The pawn leaving d7 uncovers the rook's check.
    TKXICBoard discovered = setUp("8/R2P3k/8/8/8/8/8/K7");
    play(discovered, {"d7d8n"});
    // The knight on d8 does not attack h7, so testing the new piece alone would miss this check.
    EXPECT_EQ(sanTexts(discovered).last(), "d8=N+");
}

}  // namespace ichess_board_test
