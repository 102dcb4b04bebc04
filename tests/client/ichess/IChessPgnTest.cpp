/*
 * Checks how a played game becomes PGN text, from single move texts up to whole files.
 * Hand-written move lists go through TKXICQiPu and are compared with the exact expected text,
 * while boards play short lines to show how the last move gets its mate sign, comment and result.
 * The last test plays seeded random games on the board, writes them through the same record class
 * and has pgn-extract replay them. The final positions it reports must equal those of the board,
 * which checks move texts, tags and set-up positions together.
 */
#include "TestSupport.h"
#include "IChessTestHelpers.h"
#include "client/ichess/CKXICQiPu.h"
#include "platform/LanguageTexts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace ichess_pgn_test {

using namespace ichess;
using ichess::test::legalMoves;
using ichess::test::sanTexts;
using ichess::test::stonesFromPlacement;

namespace {

QList<KXIC_PGNMOV> pgnMoves(const QStringList& texts) {
    QList<KXIC_PGNMOV> out;
    for (const QString& t : texts) out.append(KXIC_PGNMOV(t));
    return out;
}

const platform::MapLanguageTexts& texts() {
    // Records and boards are given a pointer to this table, so it is static and outlives them.
    static const platform::MapLanguageTexts t{{"MSG_GMOVWTW_R", "white wins, black resigned"},
                                              {"GAME_TPFDSP", "Friendly game"},
                                              {"MSG_CHSBIHE", "stalemate"},
                                              {"MSG_GMOVWTW_M", "white mates"},
                                              {"MSG_GMOVWTF_M", "black mates"},
                                              {"MSG_GAMESTANDOFF", "draw"}};
    return t;
}

TKXICQiPu headedRecord() {
    // The level function makes "5" into "L5". This lets the tests tell a translated level from the
    // raw one that the broadcast variant writes.
    TKXICQiPu qp(&texts(), [](qint32 level) { return QStringLiteral("L%1").arg(level); });
    // The name and date are stored in raw form: "2" comes out as the event text "Friendly game",
    // and the date loses its time and gets dots in place of hyphens.
    qp.game_name = "2";
    qp.game_datetime = "2014-09-28 10:46:35";
    qp.game_location = "Hall 3";
    qp.game_white = "p1";
    qp.game_whitelevel = "5";
    qp.game_black = "p2";
    qp.game_blacklevel = "7";
    return qp;
}

// Placement and side to move of the board, as FEN.
QString boardFen(const TKXICBoard& board, qint32 sideToMove) {
    // Castling rights and counters are left out, so the text has just the two fields that the
    // replay test picks out of pgn-extract's comment.
    return board.currentFenPlacement() + (sideToMove == KXIC_COL_WHITE ? " w" : " b");
}

}  // namespace

TEST(IChessPgn, MoveTextAndTags) {
    TKXICQiPu qp = headedRecord();
    qp.game_result = "WR+";
    // The list is a named variable because PgnFile_DoCreate changes it: the last move's own text
    // receives the comment and the result too.
    QList<KXIC_PGNMOV> moves = pgnMoves({"e4", "e5", "Nf3", "Nc6"});
    qp.PgnFile_DoCreate(moves, true);
    EXPECT_EQ(qp.pgn_filecont,
              "[Event \"Friendly game\"]\r\n[Date \"2014.09.28\"]\r\n[Site \"Hall 3\"]\r\n[White \"p1 (L5)\"]\r\n"
              "[Black \"p2 (L7)\"]\r\n[PlyCount \"4\"]\r\n[Result \"1-0\"]\r\n\r\n"
              "1. e4 e5 2. Nf3  Nc6{white wins, black resigned}  1-0");
    EXPECT_EQ(moves.last().pgn_dsc, "Nc6{white wins, black resigned}  1-0");

    // These records have no result code and so end in "*". When black begins, the first move is
    // written "1..." and white's reply already has number 2. The last move is set off by two
    // spaces only where it is black's reply, an old result on it is replaced, and an empty list
    // gives no move text at all, not even the star.
    const struct {
        QStringList moves;
        bool whiteFirst;
        const char* text;
    } cases[] = {
        {{"e4", "e5", "Nf3"}, true, "1. e4 e5 2. Nf3  *"},
        {{"e5", "Nf3"}, false, "1... e5 2. Nf3  *"},
        {{"e5"}, false, "1... e5  *"},
        {{"e5", "Nf3", "Nc6"}, false, "1... e5 2. Nf3  Nc6  *"},
        {{"Qh5#  1-0"}, true, "1. Qh5#  *"},
        {{}, true, ""},
    };
    for (const auto& c : cases) {
        TKXICQiPu plain = headedRecord();
        QList<KXIC_PGNMOV> list = pgnMoves(c.moves);
        plain.PgnFile_DoCreate(list, c.whiteFirst);
        EXPECT_TRUE(plain.pgn_filecont.endsWith(
            QStringLiteral("[PlyCount \"%1\"]\r\n[Result \"*\"]\r\n\r\n%2").arg(c.moves.size()).arg(c.text)))
            << plain.pgn_filecont.toStdString();
    }
}

TEST(IChessPgn, BroadcastVariantKeepsRawFields) {
    TKXICQiPu qp = headedRecord();
    qp.game_result = "WR+";
    // An empty move list returns without touching the text, so the marker survives.
    qp.pgn_filecont = "kept";
    qp.PgnFile_DoCreate_Boc({});
    EXPECT_EQ(qp.pgn_filecont, "kept");
    // This variant copies the level and the result code as they are, the code both into the tag
    // and into the comment, and adds no result token after the last move.
    qp.PgnFile_DoCreate_Boc(pgnMoves({"e4", "e5", "Nf3"}));
    EXPECT_TRUE(
        qp.pgn_filecont.endsWith("[White \"p1 (5)\"]\r\n[Black \"p2 (7)\"]\r\n[PlyCount \"3\"]\r\n"
                                 "[Result \"WR+\"]\r\n\r\n1. e4 e5 2. Nf3{WR+}"))
        << qp.pgn_filecont.toStdString();
}

TEST(IChessPgn, ResultCommentsAndTokens) {
    // An old result is cut off, the comment is joined to the move, and the new result follows
    // after two spaces. Here 1 stands for a white win and 3 for a draw.
    EXPECT_EQ(TKXICQiPu::get_PgnLstMvRstStr("Qh5#  1-0", "{mate}", 1), "Qh5#{mate}  1-0");
    EXPECT_EQ(TKXICQiPu::get_PgnLstMvRstStr("Kf2", "", 3), "Kf2  1/2-1/2");
    // A move that already has a comment keeps it, and the new one is dropped.
    EXPECT_EQ(TKXICQiPu::get_PgnLstMvRstStr("Kf2{stalemate}  1/2-1/2", "{ignored}", 3), "Kf2{stalemate}  1/2-1/2");

    TKXICQiPu qp = headedRecord();
    qp.game_result = "REVOKE";
    QString comment;
    EXPECT_EQ(qp.get_PgnRstItVal(comment), -1);
    // An unknown code gives no result but is kept as a comment. Its closing brace is removed,
    // since it would end the PGN comment early.
    qp.game_result = "odd}code";
    EXPECT_EQ(qp.get_PgnRstItVal(comment), -1);
    EXPECT_EQ(comment, "{oddcode}");

    qp.pgn_filecont = "1. e4  e5{old}  1-0";
    qp.PgnFile_ChgRstClrDsc("{draw agreed}");
    EXPECT_EQ(qp.pgn_filecont, "1. e4  e5{draw agreed}  1-0");
    // Braces around the new comment are optional and are added when absent.
    qp.PgnFile_ChgRstClrDsc("draw agreed");
    EXPECT_EQ(qp.pgn_filecont, "1. e4  e5{draw agreed}  1-0");
    qp.PgnFile_ChgRstClrDsc("");
    EXPECT_EQ(qp.pgn_filecont, "1. e4  e5  1-0");
    // Only an existing comment can be replaced. Once the empty text has removed it, a later call
    // adds nothing.
    qp.PgnFile_ChgRstClrDsc("x");
    EXPECT_EQ(qp.pgn_filecont, "1. e4  e5  1-0");
}

TEST(IChessPgn, BoardTextsCompleteTheLastMove) {
    TKXICBoard board(&texts());
    board.ini_StoneToBoard();
    // The line ends in mate on f7, but while playing, the board only notes the check as "+". The
    // mate sign and the result come from the separate call below.
    ichess::test::play(board, {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"});
    EXPECT_EQ(sanTexts(board).last(), "Qxf7+");
    board.do_PgnLastMove_Rst(KXIC_COL_WHITE, false, false);
    EXPECT_EQ(sanTexts(board).last(), "Qxf7#  1-0");
    // Only the result token changes here: 3 gives a draw, 2 a black win and 1 a white win, while
    // the "#" stays.
    board.do_PgnLast_MkResultStr(3);
    EXPECT_EQ(sanTexts(board).last(), "Qxf7#  1/2-1/2");
    board.do_PgnLast_MkResultStr(2);
    EXPECT_EQ(sanTexts(board).last(), "Qxf7#  0-1");
    board.do_PgnLast_MkResultStr(1);
    EXPECT_EQ(sanTexts(board).last(), "Qxf7#  1-0");

    TKXICBoard stale(&texts());
    // After the queen goes to f7, the black king on h8 is not in check, but g8, g7 and h7 are all
    // covered, so black has no move.
    ASSERT_TRUE(stale.ini_BoardByAddStones(stonesFromPlacement("7k/8/5QK1/8/8/8/8/8")));
    ichess::test::play(stale, {"f6f7"});
    stale.do_PgnLastMove_Rst(KXIC_COL_WHITE, true, true);
    EXPECT_EQ(sanTexts(stale).last(), "Qf7{stalemate}  1/2-1/2");
    // A later change of result leaves the stalemate comment in place, even beside a win.
    stale.do_PgnLast_MkResultStr(1);
    EXPECT_EQ(sanTexts(stale).last(), "Qf7{stalemate}  1-0");
}

TEST(IChessPgn, FenTagForSetUpPositions) {
    TKXICQiPu qp = headedRecord();
    QList<KXIC_PGNMOV> none;
    // The side to move is passed with a space on each side, because it is placed between placement
    // and castling as it is. Empty castling rights become "-", as the next case shows.
    qp.PgnFile_DoCreate("4k3/8/8/8/8/8/8/R3K2R", " w ", "KQ", none, true);
    EXPECT_TRUE(qp.pgn_filecont.endsWith("[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\"]\r\n\r\n"));
    qp.PgnFile_DoCreate("4k3/8/8/8/8/8/8/4K3", " b ", "", none, false);
    EXPECT_TRUE(qp.pgn_filecont.endsWith(" b - - 0 1\"]\r\n\r\n"));
    // The FEN is the position before the first move: move number 1 for both colours.
    QList<KXIC_PGNMOV> four = pgnMoves({"Kd7", "Kd2", "Kc7", "Kc2"});
    qp.PgnFile_DoCreate("4k3/8/8/8/8/8/8/4K3", " b ", "", four, false);
    EXPECT_TRUE(
        qp.pgn_filecont.contains("[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 1\"]\r\n\r\n1... Kd7 2. Kd2 Kc7 3. Kc2  *"))
        << qp.pgn_filecont.toStdString();
    // Without a placement the ordinary tags are written and the FEN tag is left out.
    qp.PgnFile_DoCreate("", " b ", "", four, false);
    EXPECT_FALSE(qp.pgn_filecont.contains("FEN"));
    // Tag values are escaped.
    qp.game_white = "a \"b\" \\c\r\nd";
    qp.PgnFile_DoCreate(four, false);
    EXPECT_TRUE(qp.pgn_filecont.contains("[White \"a \\\"b\\\" \\\\c  d (L5)\"]\r\n"));
}

namespace {

// One object is passed by reference through the whole series, so the counters add up over the
// games and show that the rare kinds of move really turned up.
struct Features {
    int captures = 0, castles = 0, enPassants = 0, promotions = 0, checks = 0, mates = 0, stalemates = 0, ruleDraws = 0,
        blackFirst = 0;
};

// One seeded random game, biased toward captures, checks and mates so that
// every kind of move turns up. Returns the PGN and the expected final FEN.
std::pair<QString, QString> randomGame(std::mt19937& rng, Features& seen, int gameIndex) {
    // The set-ups put pawns one step from promotion and leave pawns that can pass each other from
    // their starting rank, which brings promotions and en passant captures within a few moves.
    static const char* const setUps[] = {"r3k3/1P4p1/8/3pP3/8/8/p5P1/4K2R", "4k3/2p5/8/1P6/8/5n2/3P3p/R3K3"};
    TKXICBoard board(&texts());
    qint32 side = KXIC_COL_WHITE;
    // Every fourth game starts from a set-up: 3, 11, 19 and so on use the first with white to
    // move, and 7, 15, 23 the second with black to move.
    const bool fromSetUp = gameIndex % 4 == 3;
    if (fromSetUp) {
        EXPECT_TRUE(board.ini_BoardByAddStones(stonesFromPlacement(setUps[gameIndex % 8 == 3 ? 0 : 1])));
        if (gameIndex % 8 == 7) side = KXIC_COL_BLACK;
    } else {
        board.ini_StoneToBoard();
    }
    const qint32 first = side;
    QString resultCode;
    // The bounds are inclusive, so the result runs from 0 to n - 1 and n must be at least 1. The
    // callers check for an empty list before they pick.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // The limit keeps a game from running on without end. A game that reaches it has an empty
    // result code.
    for (int ply = 0; ply < 400; ++ply) {
        const auto moves = legalMoves(board, side);
        if (moves.isEmpty()) break;
        const qint32 other = get_ICOtherCol(side);
        // Look for a mate in one and for captures.
        QList<int> mating, captures, checks;
        for (int i = 0; i < moves.size(); ++i) {
            // This looks at the target square, which is empty for an en passant capture, so such
            // moves are not among the favoured captures.
            if (board.stoneAt(moves[i].second).c_type > 0) captures << i;
            KXIC_Stone eaten;
            // Each candidate is played on the real board, judged and taken back, so the position
            // is unchanged when the loop ends. A promotion is completed with a queen first, so
            // that the check and mate tests see a real piece.
            const qint32 r = board.go_Stone(moves[i].first, moves[i].second, eaten);
            if (r == KXIC_MV_PROMOTE) board.do_PawnChange(moves[i].second, KXIC_Stone{KXIC_QUEEN, {}, side});
            if (board.is_WillLose(other)) checks << i;
            if (board.is_WillLose(other) && board.is_BiHe(other)) mating << i;
            QPoint d, s;
            KXIC_Stone a, b, c, e;
            KXIC_MOVPOS m;
            board.go_OneBackSt(d, s, a, b, m, c, e);
        }
        int choice = pick(int(moves.size()));
        // A mate is taken nine times in ten, otherwise a capture six times in ten and a check
        // three times in ten. The random draws depend on which lists are filled, so adding or
        // moving a pick call changes the rest of the series.
        if (!mating.isEmpty() && pick(10) < 9)
            choice = mating[pick(int(mating.size()))];
        else if (!captures.isEmpty() && pick(10) < 6)
            choice = captures[pick(int(captures.size()))];
        else if (!checks.isEmpty() && pick(10) < 3)
            choice = checks[pick(int(checks.size()))];
        const QPoint from = moves[choice].first;
        const QPoint to = moves[choice].second;
        KXIC_Stone eaten;
        const qint32 r = board.go_Stone(from, to, eaten);
        EXPECT_GT(r, 0);
        if (is_ICStoneValid(eaten)) ++seen.captures;
        // In an en passant capture the taken pawn's own square differs from the square moved to.
        if (is_ICStoneValid(eaten) && eaten.c_pos != to) ++seen.enPassants;
        if (r == KXIC_MV_CASTLE) ++seen.castles;
        if (r == KXIC_MV_PROMOTE) {
            static const qint32 kinds[4] = {KXIC_QUEEN, KXIC_ROOK, KXIC_BISHOP, KXIC_KNIGHT};
            // The new piece must be in place before the tests for check and for the end of the
            // game below.
            EXPECT_TRUE(board.do_PawnChange(to, KXIC_Stone{kinds[pick(4)], to, side}));
            ++seen.promotions;
        }
        if (board.is_WillLose(other)) ++seen.checks;
        // The side changes before the end is tested, but the result is written from the view of
        // the player who just moved.
        const qint32 mover = side;
        side = other;
        // is_BiHe tells only that the side has no legal move. Whether it is also in check decides
        // between mate and stalemate.
        if (board.is_BiHe(side)) {
            if (board.is_WillLose(side)) {
                ++seen.mates;
                board.do_PgnLastMove_Rst(mover, false, false);
                resultCode = mover == KXIC_COL_WHITE ? "WM+" : "WM-";
            } else {
                ++seen.stalemates;
                board.do_PgnLastMove_Rst(mover, true, true);
                resultCode = "ST";
            }
            break;
        }
        if (board.ruleMark() > 1000) {
            ++seen.ruleDraws;
            board.do_PgnLast_MkResultStr(3);
            resultCode = "ST";
            break;
        }
    }
    TKXICQiPu qp = headedRecord();
    // The quotes in the name carry the escaping of tag values into the replay as well.
    qp.game_white = QStringLiteral("Game %1 \"white\"").arg(gameIndex);
    qp.game_result = resultCode;
    // A copy is used because PgnFile_DoCreate rewrites the last move's text.
    QList<KXIC_PGNMOV> moves = board.playHistory().stone_movs_pgn;
    if (first == KXIC_COL_BLACK) ++seen.blackFirst;
    if (fromSetUp) {
        // fenPlacement and fenCastling describe the position before the first move, although the
        // game is over by now. boardFen below reads the current one.
        qp.PgnFile_DoCreate(board.fenPlacement(), first == KXIC_COL_WHITE ? " w " : " b ", board.fenCastling(), moves,
                            first == KXIC_COL_WHITE);
    } else {
        qp.PgnFile_DoCreate(moves, true);
    }
    return {qp.pgn_filecont, boardFen(board, side)};
}

}  // namespace

TEST(IChessPgn, RandomGamesReadAndReplayElsewhere) {
    const QString pgnExtract = testsupport::findTool(QStringLiteral("pgn-extract"));
    ASSERT_FALSE(pgnExtract.isEmpty()) << "pgn-extract is not installed";
    // The fixed seed repeats the same games on every run. The distribution's algorithm is left to
    // the standard library, so another library may produce a different series.
    std::mt19937 rng(20261213);
    Features seen;
    QStringList games;
    QStringList finals;
    constexpr int kGames = 40;
    for (int i = 0; i < kGames; ++i) {
        const auto [pgn, fen] = randomGame(rng, seen, i);
        games << pgn;
        finals << fen;
    }
    // A replay without errors proves little if a kind of move never occurred, so the series must
    // contain each of these at least once.
    EXPECT_GT(seen.captures, 0);
    EXPECT_GT(seen.castles, 0);
    EXPECT_GT(seen.enPassants, 0);
    EXPECT_GT(seen.promotions, 0);
    EXPECT_GT(seen.checks, 0);
    EXPECT_GT(seen.mates, 0);
    EXPECT_GT(seen.blackFirst, 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile in(dir.filePath("games.pgn"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(games.join("\r\n\r\n").toLatin1());
    // Closing flushes the text to disk before the other program opens the file.
    in.close();
    QProcess run;
    // -C drops the games' own comments and -F adds one with the final position, so the FEN
    // comments can be found without mistaking a result comment for one. Messages go to the log
    // file.
    run.start(pgnExtract, {"-s", "-C", "-F", "-l" + dir.filePath("log.txt"), "-o" + dir.filePath("out.pgn"),
                           dir.filePath("games.pgn")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0);
    QFile log(dir.filePath("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logText = QString::fromUtf8(log.readAll());
    // An illegal move or a malformed tag shows up in the log, so an empty log is checked as well
    // as the exit code.
    EXPECT_EQ(logText.trimmed().toStdString(), "") << "pgn-extract complained";
    EXPECT_EQ(run.readAllStandardError().trimmed().toStdString(), "");

    QFile out(dir.filePath("out.pgn"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QString outText = QString::fromUtf8(out.readAll());
    // Each game ends in a comment with the FEN of its final position.
    QStringList replayed;
    // The group takes only placement and side to move, the same form as boardFen. The remaining
    // fields are matched up to the brace and ignored.
    static const QRegularExpression fenComment(QStringLiteral("\\{ *\"?([1-8pnbrqkPNBRQK/]+ [wb])[^}]*\\}"));
    for (auto it = fenComment.globalMatch(outText); it.hasNext();) replayed << it.next().captured(1);
    // The counts must agree before the lists are compared by index, or one lost game would shift
    // the ones after it.
    ASSERT_EQ(replayed.size(), kGames) << outText.toStdString();
    for (int i = 0; i < kGames; ++i)
        EXPECT_EQ(replayed[i], finals[i]) << "game " << i << "\n" << games[i].toStdString();
}

}  // namespace ichess_pgn_test
