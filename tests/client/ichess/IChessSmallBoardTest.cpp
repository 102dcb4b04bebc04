// The chess small live board: relayed moves with castling, en passant and
// promotion, refusals that leave the board unchanged, the set-up of a game
// under way and the live record.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/TKXICSmallBDMng.h"

#include <gtest/gtest.h>

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

KXIC_MOVPOS mv(const char* from, const char* to, qint32 pwchg = 0) {
    KXIC_MOVPOS move{sq(from), sq(to)};
    move.pwn_chg = pwchg;
    return move;
}

// White castles short and takes en passant; each side promotes a pawn with
// a capture: black to a queen (code 10), white to a knight (code 12).
const QList<KXIC_MOVPOS> kGame = {
    mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"),     mv("e5", "d6"),
    mv("a6", "a5"), mv("g1", "f3"), mv("a5", "a4"), mv("f1", "e2"),     mv("a4", "a3"),
    mv("e1", "g1"), mv("a3", "b2"), mv("d6", "c7"), mv("b2", "a1", 10), mv("c7", "b8", 12),
};

struct SmallBoardFixture : ::testing::Test {
    SmallBoardFixture() : env(QSize(300, 300)), board(&env.panel, env.mix, env.services()) {}

    KXIC_Stone at(const char* square) const { return board.board().stoneAt(sq(square)); }
    void expectFinalPosition() const {
        EXPECT_EQ(at("g1").c_type, KXIC_KING);
        EXPECT_EQ(at("f1").c_type, KXIC_ROOK);
        EXPECT_EQ(at("d5").c_col, KXIC_COL_NONE);  // taken en passant
        EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);
        EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
        EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
        EXPECT_EQ(at("b8").c_col, KXIC_COL_WHITE);
    }

    ChessBoardEnv env;
    TKXICSmallBDMng board;
};

TEST_F(SmallBoardFixture, RelayedGamePlaysCastlingEnPassantAndPromotion) {
    board.game_Start();
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmPlaying);
    EXPECT_EQ(board.get_NowStdyDlgQPString(), nullptr);
    for (const KXIC_MOVPOS& m : kGame)
        EXPECT_GE(board.rec_GoStone(m.src_pos, m.dst_pos, m.pwn_chg), 0) << m.src_pos.x() << "," << m.src_pos.y();
    expectFinalPosition();
    EXPECT_TRUE(board.get_IsWhiteDown());

    const auto record = board.get_NowStdyDlgQPString();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->stone_id.size(), kGame.size());
    EXPECT_EQ(record->stone_id.last().pwn_chg, 12);
    QStringList pgn;
    for (const KXIC_PGNMOV& p : board.pgn_Moves()) pgn << p.pgn_dsc;
    EXPECT_TRUE(pgn.contains("O-O")) << pgn.join(' ').toStdString();
    EXPECT_TRUE(pgn.contains("cxb8=N")) << pgn.join(' ').toStdString();
    EXPECT_TRUE(pgn.contains("bxa1=Q")) << pgn.join(' ').toStdString();
    board.game_Over();
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmOver);
}

TEST_F(SmallBoardFixture, MovesOutOfTurnOrAgainstTheRulesLeaveTheBoardUnchanged) {
    board.game_Start();
    const struct {
        const char* from;
        const char* to;
    } refused[] = {{"a7", "a6"}, {"e2", "e5"}, {"e3", "e4"}, {"e1", "g1"}};
    for (const auto& r : refused) {
        EXPECT_LT(board.rec_GoStone(sq(r.from), sq(r.to), 0), 0) << r.from << r.to;
        EXPECT_EQ(board.board().playHistory().count(), 0);
        EXPECT_EQ(board.sel_pos, QPoint(-1, -1));
    }
    EXPECT_EQ(at("e2").c_type, KXIC_PAWN);
    // A promotion code on a move that brings no pawn to the last rank is ignored.
    EXPECT_GE(board.rec_GoStone(sq("e2"), sq("e4"), 10), 0);
    EXPECT_EQ(at("e4").c_type, KXIC_PAWN);
    EXPECT_LT(board.rec_GoStone(sq("d2"), sq("d4"), 0), 0);  // white again: refused
}

TEST_F(SmallBoardFixture, SetUpOfAGameUnderWayReplaysItsMoves) {
    board.set_MngIniInfo(TKXICSmallBDMng::kGmNotStarted, kGame);
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmNotStarted);
    EXPECT_TRUE(board.record().stone_id.isEmpty());

    board.set_MngIniInfo(TKXICSmallBDMng::kGmPlaying, kGame.mid(0, 14));
    EXPECT_EQ(board.record().stone_id.size(), 14);
    EXPECT_EQ(board.board().playHistory().count(), 14);
    // White to move: the last relayed move joins the board.
    EXPECT_GE(board.rec_GoStone(sq("c7"), sq("b8"), 12), 0);
    expectFinalPosition();

    // A game over with no moves shows the initial position.
    board.set_MngIniInfo(TKXICSmallBDMng::kGmOver, {});
    EXPECT_EQ(board.board().playHistory().count(), 0);
    EXPECT_EQ(at("e1").c_type, KXIC_KING);
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmOver);
}

}  // namespace
