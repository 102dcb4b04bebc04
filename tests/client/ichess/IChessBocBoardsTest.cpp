// The chess broadcast boards: the small live board (relayed moves with
// castling, en passant and promotion, refusals that leave the board
// unchanged, the set-up of a game under way, the live record) and the
// watchers' big board (promotions kept through browsing, the commentator's
// study, the study record's set-up) and the commentator's big board (study
// moves sent with their promotion code, marks, modes).

#include "TestSupport.h"
#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/TKXICSmallBDMng.h"
#include "client/ichess/TKXICVRGmBocLkOnMng.h"
#include "client/ichess/TKXICVRGmBocMng.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ichess_boc_boards_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

// Squares come in as algebraic names. The default code 0 marks a move that promotes nothing; a
// pawn reaching the last rank with 0 is refused, so a promotion has to pass its code.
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

// Gives each test a fresh small board on its own 300 x 300 environment, so no test sees another's
// moves.
struct SmallBoardFixture : ::testing::Test {
    SmallBoardFixture() : env(QSize(300, 300)), board(&env.panel, env.mix, env.services()) {}

    KXIC_Stone at(const char* square) const { return board.board().stoneAt(sq(square)); }
    // Shared by the test that relays the whole game and the one that sets up part of it, so both
    // routes must end in the same position. The capturing pawn went from e5 to d6 and never stood
    // on d5, so an empty d5 shows that the en passant rule removed the black pawn.
    void expectFinalPosition() const {
        EXPECT_EQ(at("g1").c_type, KXIC_KING);
        EXPECT_EQ(at("f1").c_type, KXIC_ROOK);
        EXPECT_EQ(at("d5").c_col, KXIC_COL_NONE);  // taken en passant
        EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);
        EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
        EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
        EXPECT_EQ(at("b8").c_col, KXIC_COL_WHITE);
    }

    // Must stay declared before the board: members are built in declaration order, and the board's
    // constructor takes the panel, mix and services from here. Destruction runs in reverse, so the
    // board goes first.
    ChessBoardEnv env;
    TKXICSmallBDMng board;
};

TEST_F(SmallBoardFixture, RelayedGamePlaysCastlingEnPassantAndPromotion) {
    board.game_Start();
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmPlaying);
    // Before the first move there is no record to hand out and the result is null; after the game
    // the same call must return one.
    EXPECT_EQ(board.get_NowStdyDlgQPString(), nullptr);
    // A result of zero or more means the move was taken, a negative one that it was refused. A
    // refusal would put the later moves out of turn, so the square is printed to show where the
    // chain broke.
    for (const KXIC_MOVPOS& m : kGame)
        EXPECT_GE(board.rec_GoStone(m.src_pos, m.dst_pos, m.pwn_chg), 0) << m.src_pos.x() << "," << m.src_pos.y();
    expectFinalPosition();
    EXPECT_TRUE(board.get_IsWhiteDown());

    const auto record = board.get_NowStdyDlgQPString();
    ASSERT_NE(record, nullptr);
    // Fatal on purpose: last() below may not be called on an empty list.
    ASSERT_EQ(record->stone_id.size(), kGame.size());
    // The record keeps the raw code 12, while the notation checked below turns the same code into
    // "=N".
    EXPECT_EQ(record->stone_id.last().pwn_chg, 12);
    QStringList pgn;
    for (const KXIC_PGNMOV& p : board.pgn_Moves()) pgn << p.pgn_dsc;
    EXPECT_TRUE(pgn.contains("O-O")) << pgn.join(' ').toStdString();
    EXPECT_TRUE(pgn.contains("cxb8=N")) << pgn.join(' ').toStdString();
    EXPECT_TRUE(pgn.contains("bxa1=Q")) << pgn.join(' ').toStdString();
    board.game_Over();
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmOver);
}

// The live record's PGN text after the relayed game.
QString livePgn(TKXICSmallBDMng& board, bool over) {
    // Starting anew clears the moves of an earlier call, which lets a test call this helper twice
    // on one board without the second game being refused as out of turn.
    board.game_Start();
    for (const KXIC_MOVPOS& m : kGame) board.rec_GoStone(m.src_pos, m.dst_pos, m.pwn_chg);
    TKXICQiPu record;
    // The names are filled in before the text is made, because they end up in its tags.
    record.game_white = QStringLiteral("White");
    record.game_black = QStringLiteral("Black");
    board.make_PgnText(record, over);
    return record.pgn_filecont;
}

TEST_F(SmallBoardFixture, LiveRecordIsPgnWithCastlingEnPassantAndPromotions) {
    const QString pgn = livePgn(board, false);
    // The closing quote is left out of the pattern, so only the beginning of the tag's value is
    // checked.
    EXPECT_TRUE(pgn.contains(QStringLiteral("[White \"White"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("1. e4 a6 2. e5 d5 3. exd6"))) << pgn.toStdString();
    // Two plies share a number, so the 15 moves end at number 8 with White's move alone. Castling
    // is the 11th ply and therefore opens number 6.
    EXPECT_TRUE(pgn.contains(QStringLiteral("6. O-O axb2 7. dxc7 bxa1=Q 8. cxb8=N"))) << pgn.toStdString();
    const QString over = livePgn(board, true);
    EXPECT_TRUE(over.contains(QStringLiteral("cxb8=N"))) << over.toStdString();
    TKXICQiPu empty;
    // After a restart there are no moves, and making the text must then leave the record's content
    // empty instead of writing bare tags.
    board.game_Start();
    board.make_PgnText(empty, false);
    EXPECT_TRUE(empty.pgn_filecont.isEmpty());
}

TEST_F(SmallBoardFixture, LiveRecordIsAcceptedByPgnExtract) {
    const QString tool = testsupport::findTool(QStringLiteral("pgn-extract"));
    if (tool.isEmpty()) GTEST_SKIP() << "pgn-extract is not installed";
    // Declared before the file so that it is destroyed after it: the directory is deleted with its
    // contents once the file is closed.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("live.pgn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(livePgn(board, false).toUtf8());
    // Closing flushes the buffered text; without it the other process could read a file that is
    // empty or cut short.
    file.close();
    QProcess check;
    check.start(tool, {QStringLiteral("-s"), file.fileName()});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0);
    // The exit code does not show that the game was read to its end. Finding the last ply in the
    // output does.
    EXPECT_TRUE(QString::fromUtf8(check.readAllStandardOutput()).contains(QStringLiteral("cxb8=N")));
}

TEST_F(SmallBoardFixture, MovesOutOfTurnOrAgainstTheRulesLeaveTheBoardUnchanged) {
    board.game_Start();
    // Each entry breaks a different rule: Black moving first, a pawn going three squares, an empty
    // source square, and castling while the bishop and knight still stand between king and rook.
    const struct {
        const char* from;
        const char* to;
    } refused[] = {{"a7", "a6"}, {"e2", "e5"}, {"e3", "e4"}, {"e1", "g1"}};
    for (const auto& r : refused) {
        EXPECT_LT(board.rec_GoStone(sq(r.from), sq(r.to), 0), 0) << r.from << r.to;
        EXPECT_EQ(board.board().playHistory().count(), 0);
        // A refused move must not leave its source square selected either; (-1, -1) means that
        // nothing is selected.
        EXPECT_EQ(board.sel_pos, QPoint(-1, -1));
    }
    EXPECT_EQ(at("e2").c_type, KXIC_PAWN);
    // A promotion code on a move that brings no pawn to the last rank is ignored.
    EXPECT_GE(board.rec_GoStone(sq("e2"), sq("e4"), 10), 0);
    EXPECT_EQ(at("e4").c_type, KXIC_PAWN);
    EXPECT_LT(board.rec_GoStone(sq("d2"), sq("d4"), 0), 0);  // white again: refused
}

// Codes a pawn reaching the last rank cannot become: none, below the queen,
// past the bishop, negative.
const qint32 kNoPiece[] = {0, 9, 14, -1};

TEST_F(SmallBoardFixture, APawnReachingTheLastRankWithoutAPieceIsRefused) {
    // The first 13 plies end with d6xc7. Black is to move with a pawn on b2 and a white rook on
    // a1, so b2-a1 is a legal capture and only the code can be the reason for a refusal.
    board.set_MngIniInfo(TKXICSmallBDMng::kGmPlaying, kGame.mid(0, 13));
    for (const qint32 code : kNoPiece) {
        EXPECT_LT(board.rec_GoStone(sq("b2"), sq("a1"), code), 0) << code;
        EXPECT_EQ(board.board().playHistory().count(), 13) << code;
        EXPECT_EQ(at("a1").c_type, KXIC_ROOK) << code;
        EXPECT_EQ(at("b2").c_type, KXIC_PAWN) << code;
    }
    // The same move goes through with a valid code, which also shows that the refusals did not use
    // up Black's turn.
    EXPECT_GE(board.rec_GoStone(sq("b2"), sq("a1"), 11), 0);
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    // A rook stood on a1 before the move as well, so the colour is what proves the capture and
    // promotion.
    EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
}

TEST_F(SmallBoardFixture, SetUpOfAGameUnderWayReplaysItsMoves) {
    // Moves handed over for a game that has not started are dropped, so the record stays empty
    // although all 15 are passed.
    board.set_MngIniInfo(TKXICSmallBDMng::kGmNotStarted, kGame);
    EXPECT_EQ(board.get_NowMod(), TKXICSmallBDMng::kGmNotStarted);
    EXPECT_TRUE(board.record().stone_id.isEmpty());

    // Fourteen plies stop just after Black's promotion on a1, which leaves only c7xb8 to be
    // relayed live.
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

// ---- the watchers' big board

struct LkOnBoardFixture : ::testing::Test {
    using Mng = TKXICVRGmBocLkOnMng;
    LkOnBoardFixture() : env(QSize(500, 490)), board(&env.panel, env.mix, env.services()) {}

    KXIC_Stone at(const char* square) const { return board.board().stoneAt(sq(square)); }
    // Relays moves the way the room does, by coordinates and with no result looked at. Tests
    // therefore have to judge acceptance by the record and the board.
    void relay(const QList<KXIC_MOVPOS>& moves) {
        for (const KXIC_MOVPOS& m : moves)
            board.net_RmGoStone(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
    }

    ChessBoardEnv env;
    Mng board;
};

TEST_F(LkOnBoardFixture, RelayedPromotionShowsFollowingAndSurvivesBrowsing) {
    board.net_RmGoStart();
    relay(kGame);
    ASSERT_EQ(board.record().stone_id.size(), kGame.size());
    // The step index counts the moves already shown: 0 is the initial position and 15 the end of
    // this game.
    EXPECT_EQ(board.get_IndexQPStep(), kGame.size());
    EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
    EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);

    // Browsing back past both promotions and forward again, one painted step
    // at a time, then to the end on the model alone.
    EXPECT_EQ(board.rmw_change_mode(Mng::kModBrowse, 15), 0);
    // The argument is the step to arrive at, not the distance: five back from 15 is 10. There
    // a4-a3 has been played but castling, the 11th ply, has not, hence the pawn on a3 and the king
    // on e1.
    EXPECT_EQ(board.rmw_go_Pres5(10), 10);
    EXPECT_EQ(at("a3").c_type, KXIC_PAWN);
    EXPECT_EQ(at("e1").c_type, KXIC_KING);
    // Step 14 is b2xa1, so the queen has to be made again from the code kept in the record.
    for (int i = 11; i <= 14; ++i) EXPECT_EQ(board.rmw_go_Next(i), i);
    EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);
    EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
    EXPECT_EQ(board.rmw_go_Start(), 0);
    EXPECT_EQ(at("e2").c_type, KXIC_PAWN);
    EXPECT_EQ(board.rmw_go_End(15), 15);
    EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
    EXPECT_EQ(at("d5").c_col, KXIC_COL_NONE);
}

TEST_F(LkOnBoardFixture, WhileTheCommentatorBrowsesRelayedMovesJoinTheRecordOnly) {
    board.net_RmGoStart();
    relay(kGame.mid(0, 14));
    board.rmw_change_mode(Mng::kModBrowse, 14);
    // The 15th move arrives while the board is held at step 14. It is appended to the record but
    // not played, and stepping forward then plays it from there.
    relay(kGame.mid(14));
    EXPECT_EQ(board.record().stone_id.size(), 15);
    EXPECT_EQ(at("c7").c_type, KXIC_PAWN);  // the board still shows move 14
    EXPECT_EQ(board.rmw_go_Next(15), 15);
    EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
}

TEST_F(LkOnBoardFixture, ARelayedPawnReachingTheLastRankWithoutAPieceIsRefused) {
    board.net_RmGoStart();
    relay(kGame.mid(0, 13));
    for (const qint32 code : kNoPiece) {
        relay({mv("b2", "a1", code)});
        EXPECT_EQ(board.record().stone_id.size(), 13) << code;
        EXPECT_EQ(at("a1").c_type, KXIC_ROOK) << code;
        EXPECT_EQ(at("a1").c_col, KXIC_COL_WHITE) << code;
    }
    // Code 13, the bishop, is the highest that names a piece; 14 in the list above lies just past
    // it.
    relay({mv("b2", "a1", 13)});
    ASSERT_EQ(board.record().stone_id.size(), 14);
    EXPECT_EQ(at("a1").c_type, KXIC_BISHOP);
}

TEST_F(LkOnBoardFixture, RefusedRelayedMovesNeverJoinTheRecord) {
    board.net_RmGoStart();
    relay({mv("e7", "e5"), mv("e2", "e5"), mv("e1", "g1")});
    EXPECT_TRUE(board.record().stone_id.isEmpty());
    relay({mv("e2", "e4"), mv("e2", "e4")});  // the second: the square is empty now
    EXPECT_EQ(board.record().stone_id.size(), 1);
    EXPECT_EQ(board.board().playHistory().count(), 1);
    // A set-up keeps the moves up to the first refused one.
    board.set_MngIniInfo(true, Mng::kModFollow, 0, {mv("e2", "e4"), mv("e7", "e5"), mv("e4", "e6"), mv("d2", "d4")}, {},
                         {});
    // e4-e6 is illegal, so the replay stops there. d2-d4 would be legal for White in that position
    // but is dropped too, because the moves after a refused one no longer belong to a known
    // position.
    EXPECT_EQ(board.record().stone_id.size(), 2);
    EXPECT_EQ(board.get_IndexQPStep(), 2);
}

TEST_F(LkOnBoardFixture, CommentatorsStudyPromotionIsReplayedAfterTheWatcherBrowsedAlone) {
    // The commentator studies at move 12: black promotes to a rook (code 11)
    // where the game promoted to a queen.
    board.set_MngIniInfo(true, Mng::kModStudy, 12, kGame, {mv("d6", "c7"), mv("b2", "a1", 11)}, {});
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
    // White is to move after the two study moves given at set-up. The result is 1 here, where the
    // board follows the study, and 0 further down, where the watcher is away and the move is only
    // remembered. The code -1 goes with a study move that promotes nothing.
    EXPECT_EQ(board.rmw_sty_AddStone(6, 7, 7, 7, -1), 1);  // g1-h1
    EXPECT_EQ(at("h1").c_type, KXIC_KING);
    board.rmw_sty_AddMark(2, 1, QChar('A'));
    ASSERT_EQ(board.get_Marks().size(), 1);

    // From here the watcher steps through the game by himself. The study must survive this, since
    // returning to the commentator rebuilds it.
    ASSERT_TRUE(board.to_LkOnGmQPMode());
    EXPECT_EQ(at("b1").c_type, KXIC_KNIGHT);  // the game's start
    EXPECT_EQ(board.cli_go_End(), 15);
    EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);
    // Remembered while the watcher browses alone: b7-b5.
    EXPECT_EQ(board.rmw_sty_AddStone(1, 1, 1, 3, -1), 0);
    ASSERT_TRUE(board.to_RefreshWithTeacher());
    // The way back first restores game step 12, where the study branched off, and then replays the
    // study moves on top of it.
    EXPECT_EQ(board.get_IndexQPStep(), 12);
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    EXPECT_EQ(at("h1").c_type, KXIC_KING);
    EXPECT_EQ(at("b5").c_type, KXIC_PAWN);
    // Two moves from the set-up, g1-h1, and the b7-b5 that came in while the watcher was away.
    EXPECT_EQ(board.get_StudyMoves().size(), 4);
}

TEST_F(LkOnBoardFixture, StudyRecordSetUpHasThePromotedPieceAndLeavesTheBoard) {
    board.set_MngIniInfo(true, Mng::kModFollow, 0, kGame, {}, {});
    board.rmw_change_mode(Mng::kModStudy, 15);
    board.rmw_sty_AddStone(7, 1, 7, 2, -1);  // h7-h6
    // In study mode the result is a separate record: the position where the study began becomes
    // its set-up pieces, and only the study's own moves are listed.
    const auto record = board.get_NowStdyDlgQPString();
    ASSERT_NE(record, nullptr);
    const auto knight = std::find_if(record->add_stones.begin(), record->add_stones.end(),
                                     [](const KXIC_Stone& s) { return s.c_pos == sq("b8"); });
    ASSERT_NE(knight, record->add_stones.end());
    EXPECT_EQ(knight->c_type, KXIC_KNIGHT);
    // The initial position has a black knight on b8, so the colour tells the promoted piece from
    // the original one.
    EXPECT_EQ(knight->c_col, KXIC_COL_WHITE);
    EXPECT_EQ(record->stone_id, (QList<KXIC_MOVPOS>{mv("h7", "h6", -1)}));
    // Building the study record must not touch the game's record or take the study move off the
    // board.
    EXPECT_EQ(board.record().stone_id.size(), 15);
    EXPECT_EQ(at("h6").c_type, KXIC_PAWN);

    // Following the game, the dialog gets the game's own record.
    board.rmw_change_mode(Mng::kModFollow, 15);
    const auto game = board.get_NowStdyDlgQPString();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->stone_id, kGame);
    EXPECT_TRUE(game->add_stones.isEmpty());
}

// ---- the commentator's big board

class RecordingSender final : public TKXICBocMngSender {
public:
    // Every message, of whatever kind, becomes one line in the same list, so a test can compare
    // the order across kinds as well as the values.
    void snd_ChgSts(qint32 sts, qint32 idx) override { sent << QStringLiteral("sts %1 %2").arg(sts).arg(idx); }
    void snd_GoStep(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pw) override {
        sent << QStringLiteral("go %1 %2 %3 %4 %5").arg(sx).arg(sy).arg(dx).arg(dy).arg(pw);
    }
    void snd_AddMark(qint32 x, qint32 y, const QString& mk) override {
        // The mark is appended after the numbers are filled in, so a percent sign in it is not
        // taken for a placeholder.
        sent << QStringLiteral("mark %1 %2 ").arg(x).arg(y) + mk;
    }
    void snd_ClrMark() override { sent << "clear"; }
    void snd_BkOne(qint32 idx) override { sent << QStringLiteral("back %1").arg(idx); }
    void snd_Bk5(qint32 idx) override { sent << QStringLiteral("back5 %1").arg(idx); }
    void snd_BkSt() override { sent << "start"; }
    void snd_GNOne(qint32 idx) override { sent << QStringLiteral("next %1").arg(idx); }
    void snd_GN5(qint32 idx) override { sent << QStringLiteral("next5 %1").arg(idx); }
    // Notices go into the same list, which makes an unexpected one break an exact comparison.
    void show_Notice(const char* key) override { sent << QLatin1String(key); }
    QStringList sent;
};

struct CommentatorBoardFixture : ::testing::Test {
    using Mng = TKXICVRGmBocMng;
    CommentatorBoardFixture() : env(QSize(500, 490)), board(&env.panel, env.mix, env.services(), sender) {}

    KXIC_Stone at(const char* square) const { return board.board().stoneAt(sq(square)); }
    void click(const char* square) { board.click_Square(sq(square)); }

    ChessBoardEnv env;
    // Declared before the board, which is given it at construction.
    RecordingSender sender;
    Mng board;
};

TEST_F(CommentatorBoardFixture, StudyMovesAreSentWithTheChosenPromotionAndTheGameComesBack) {
    board.set_MngIniInfo(2, kGame);
    EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
    EXPECT_EQ(board.doqp_goPres(), 14);
    EXPECT_EQ(board.doqp_goPres(), 13);
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    EXPECT_EQ(at("a1").c_col, KXIC_COL_WHITE);
    // The study begins at step 13 with Black to move, the same position in which the game promoted
    // to a queen.
    ASSERT_TRUE(board.set_ToStudy(true));

    // Black promotes to a rook in the study; the game promoted to a queen.
    env.promotion.answer = KXIC_ROOK;
    // The first click selects the pawn and the second plays it. The promotion answer has to be set
    // before the second click, which is when the piece is needed.
    click("b2");
    click("a1");
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    EXPECT_EQ(at("a1").c_col, KXIC_COL_BLACK);
    click("g1");
    click("h1");
    // A click on an empty square with nothing selected does nothing.
    click("e4");
    ASSERT_TRUE(board.set_MoadToAdd(true));
    click("c6");
    // Only moves count as study steps: the two played here, but neither the click on empty e4 nor
    // the mark on c6.
    EXPECT_EQ(board.Index_StdStep(), 2);
    ASSERT_EQ(board.get_StudyMoves().size(), 2);
    EXPECT_EQ(board.get_StudyMoves()[0].pwn_chg, 11);
    const TKXOrvanSmcDgm dgm = board.get_NowScmDgm("me");
    // The diagram stores the game step at which the study branched off, not the number of study
    // moves.
    EXPECT_EQ(dgm.sdgm_stdidx, 13);
    EXPECT_FALSE(dgm.sdgm_qpinfo.isEmpty());

    // Leaving the study takes its moves back, so a1 holds White's rook again and the king returns
    // from h1 to g1.
    ASSERT_TRUE(board.set_ToStudy(false));
    EXPECT_EQ(at("a1").c_type, KXIC_ROOK);
    EXPECT_EQ(at("a1").c_col, KXIC_COL_WHITE);
    EXPECT_EQ(at("g1").c_type, KXIC_KING);
    EXPECT_EQ(board.doqp_goEnd(), 15);
    EXPECT_EQ(at("a1").c_type, KXIC_QUEEN);
    // Status 16 is sent on entering the study, 15 on leaving it, and 14 on reaching the game's
    // end. The two steps back yield one status between them. The rook goes out as code 11 and the
    // king's move as -1.
    EXPECT_EQ(sender.sent, (QStringList{"back 14", "sts 15 14", "back 13", "sts 16 13", "go 1 6 0 7 11",
                                        "go 6 7 7 7 -1", "mark 2 2 A", "sts 15 13", "sts 14 15"}));
}

// A repaint of the whole board (a resize, a new skin) draws the study's
// letter marks again.
TEST_F(CommentatorBoardFixture, ARepaintDrawsTheStudysMarksAgain) {
    board.set_MngIniInfo(2, kGame);
    ASSERT_TRUE(board.set_ToStudy(true));
    ASSERT_TRUE(board.set_MoadToAdd(true));
    click("c6");
    ASSERT_EQ(board.get_Marks().size(), 1);
    // Counts the pixels that are not fully transparent in the cell of c6, column 2 and row 2. The
    // unit size is read on each call, so the count stays right if a repaint changes it.
    const auto inked = [&] {
        const QImage& letters = board.painter().ctl_chrmarks().picture();
        const int u = board.painter().ST_UnitSz;
        int n = 0;
        for (int y = 2 * u; y < 3 * u; ++y)
            for (int x = 2 * u; x < 3 * u; ++x) n += qAlpha(letters.pixel(x, y)) > 0;
        return n;
    };
    // Without ink to begin with, the checks after the repaints would say nothing about redrawing.
    ASSERT_GT(inked(), 0);
    board.to_ResizeBdSize();
    EXPECT_GT(inked(), 0);
    static_cast<TKXICShowManagerInterface&>(board).to_ResizeBdSize();
    EXPECT_GT(inked(), 0) << "the rooms repaint through the board view";
}

TEST_F(CommentatorBoardFixture, RelayedMovesFollowTheGameAndRefusedOnesAreDropped) {
    board.set_MngIniInfo(1, {});
    EXPECT_EQ(board.Mng_Mode, Mng::kModNone);
    board.net_RmGoStart();
    for (const KXIC_MOVPOS& m : kGame)
        board.net_RmGoStone(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
    // White made the 15th move, so another white move is out of turn and must change neither the
    // record nor the step.
    board.net_RmGoStone(6, 7, 7, 7, 0);  // g1-h1: white again, out of turn
    EXPECT_EQ(board.record().stone_id.size(), kGame.size());
    EXPECT_EQ(board.get_IndexQPStep(), 15);
    EXPECT_EQ(at("b8").c_type, KXIC_KNIGHT);
    // Taking back removes one ply: the knight on b8 becomes the pawn on c7 again and the step
    // falls from 15 to 14.
    board.net_RmRegret();
    EXPECT_EQ(at("c7").c_type, KXIC_PAWN);
    EXPECT_EQ(board.get_IndexQPStep(), 14);
    // Moves that arrive from the room must not be sent out again; only the commentator's own
    // actions are.
    EXPECT_TRUE(sender.sent.isEmpty());
}

}  // namespace

}  // namespace ichess_boc_boards_test
