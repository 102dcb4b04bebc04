// Plays seeded random games through the board and through GNU Go and
// compares legal moves, stones and captures after every move and take-back.
#include "TestSupport.h"
#include "CKXGoBoard.h"
#include "CKXGoSGFInfo.h"
#include "GtpEngine.h"
#include "platform/LanguageTexts.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSet>

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace go_board_gnu_go_test {

namespace {

using gocolour::Black;
using gocolour::White;
using testsupport::GtpEngine;

// An empty path means the program was not found, and the tests then skip instead of failing.
QString gnugoPath() { return testsupport::findTool(QStringLiteral("gnugo")); }

QString colourName(int colour) { return colour == Black ? QStringLiteral("black") : QStringLiteral("white"); }

// Turns a GTP answer such as "D4 e5" into the set {D4, E5}, so neither order nor letter case
// matters in a comparison. An empty answer gives an empty set.
QSet<QString> vertexSet(const QString& answer) {
    QSet<QString> set;
    for (const QString& v : answer.split(u' ', Qt::SkipEmptyParts)) set.insert(v.toUpper());
    return set;
}

// Asks the board about each point in turn, so a point closed by ko is left out for that colour. A
// pass is never in the set.
QSet<QString> ourLegalMoves(const TKXGoBoard& board, int colour) {
    QSet<QString> set;
    for (int x = 0; x < board.board_road(); ++x)
        for (int y = 0; y < board.board_road(); ++y)
            if (board.is_LegalMove(x, y, colour)) set.insert(GtpEngine::vertex(x, y, board.board_road()));
    return set;
}

QSet<QString> ourStones(const TKXGoBoard& board, int colour) {
    QSet<QString> set;
    for (const TKXGoStone& s : board.get_NowBoardStones())
        if (s.st_color == colour) set.insert(GtpEngine::vertex(s.pos_x, s.pos_y, board.board_road()));
    return set;
}

// A random legal move ("pass" now and then, or when nothing is legal); half
// the moves capture when they can, which brings recaptures and kos.
QString chooseMove(TKXGoBoard& board, int colour, const QSet<QString>& legal, QRandomGenerator& random) {
    // A draw of 0 out of 40 passes as well. With no legal move the condition ends before the draw,
    // so nothing is taken from the generator.
    if (legal.isEmpty() || random.bounded(40) == 0) return QStringLiteral("pass");
    const int size = board.board_road();
    QStringList choices;
    if (random.bounded(2) == 0) {
        for (const QString& v : legal) {
            int x = -1, y = -1;
            GtpEngine::parseVertex(v, size, &x, &y);
            QList<QPoint> trial;
            board.set_Stone(x, y, colour, trial);
            // The list holds the verdict first and the captured points after it, so more than one
            // entry means a capture.
            if (trial.size() > 1) choices.append(v);
            // This undoes the newest history entry. The legal set must therefore hold moves the
            // board accepts: a refused trial adds no entry, and this call would take back a real
            // move of the game.
            board.play_Reback();
        }
    }
    if (choices.isEmpty()) choices = QStringList(legal.begin(), legal.end());
    // A QSet has no fixed order from run to run. Sorting makes the pick depend on the seed and the
    // position alone, so a failing game can be repeated.
    choices.sort();
    return choices[static_cast<qsizetype>(random.bounded(static_cast<quint32>(choices.size())))];
}

// The parameters are the board size, the number of moves and the random seed.
class GnuGoDifferential : public ::testing::TestWithParam<std::tuple<int, int, quint32>> {};

// Each turn compares the legal moves, makes one move on both sides, sometimes takes it back on
// both, and then compares stones and captures. ASSERT stops at the first difference, since later
// positions would differ only as a result of it.
TEST_P(GnuGoDifferential, RandomGamesAgree) {
    const auto [size, moves, seed] = GetParam();
    const QString program = gnugoPath();
    if (program.isEmpty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    GtpEngine gnugo(program);
    ASSERT_TRUE(gnugo.isRunning());
    ASSERT_TRUE(gnugo.command(QStringLiteral("boardsize %1").arg(size)));
    // GTP leaves the position undefined after boardsize, so the board has to be cleared before the
    // first move.
    ASSERT_TRUE(gnugo.command(QStringLiteral("clear_board")));

    TKXGoBoard board(size);
    // One generator serves both the choice of moves and the take-backs, so an added or removed
    // draw changes the rest of the game.
    QRandomGenerator random(seed);
    int colour = Black;
    int takeBacks = 0;
    int kos = 0;
    for (int n = 0; n < moves; ++n) {
        SCOPED_TRACE(QStringLiteral("move %1 on %2 lines").arg(n).arg(size).toStdString());
        const QSet<QString> legal = ourLegalMoves(board, colour);
        const auto gnuLegal = gnugo.command("all_legal " + colourName(colour));
        ASSERT_TRUE(gnuLegal) << gnugo.errorText().toStdString();
        ASSERT_EQ(legal, vertexSet(*gnuLegal));

        const QString vertex = chooseMove(board, colour, legal, random);
        if (vertex == u"pass") {
            board.pass_One(colour);
        } else {
            int x = -1, y = -1;
            ASSERT_TRUE(GtpEngine::parseVertex(vertex, size, &x, &y));
            QList<QPoint> result;
            board.set_Stone(x, y, colour, result);
            // value(0) gives (0,0) for an empty list, so a missing verdict fails the check instead
            // of reading past the end.
            ASSERT_EQ(result.value(0), QPoint(1, 1));
        }
        ASSERT_TRUE(gnugo.command("play " + colourName(colour) + " " + vertex)) << gnugo.errorText().toStdString();
        colour = gocolour::opposite(colour);
        // Counted before a possible take-back, so a ko that is undone at once still counts.
        if (board.rob_point() != QPoint(-1, -1)) ++kos;

        // About one move in eight is taken back. The colour flips a second time, so the same side
        // moves again, and a pass is undone in the same way as a stone.
        if (random.bounded(8) == 0) {
            board.play_Reback();
            ASSERT_TRUE(gnugo.command(QStringLiteral("undo")));
            colour = gocolour::opposite(colour);
            ++takeBacks;
        }

        // A failed command becomes "?", which no set of vertices equals, so it cannot pass for an
        // empty board.
        ASSERT_EQ(ourStones(board, Black), vertexSet(gnugo.command("list_stones black").value_or("?")));
        ASSERT_EQ(ourStones(board, White), vertexSet(gnugo.command("list_stones white").value_or("?")));
        // GTP counts captures by the side that took them: what black captured are the dead white
        // stones.
        ASSERT_EQ(QString::number(board.dead_white()), gnugo.command("captures black").value_or("?"));
        ASSERT_EQ(QString::number(board.dead_black()), gnugo.command("captures white").value_or("?"));
    }
    // These checks keep the comparison from passing on a game that never reached the hard cases. A
    // change to chooseMove or to the seeds can make them fail although the rules still agree.
    EXPECT_GT(board.dead_black() + board.dead_white(), 0) << "the game should have had captures";
    EXPECT_GT(takeBacks, 0);
    EXPECT_GT(kos, 0) << "the game should have had a ko";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GnuGoDifferential,
                         ::testing::Values(std::make_tuple(9, 220, 11u), std::make_tuple(9, 220, 12u),
                                           std::make_tuple(13, 200, 21u), std::make_tuple(19, 260, 33u)));

// Plays a random game on our board and returns its record.
TKXGoSGFInfo randomRecord(TKXGoBoard& board, int moves, quint32 seed) {
    QRandomGenerator random(seed);
    int colour = Black;
    for (int n = 0; n < moves; ++n) {
        const QString vertex = chooseMove(board, colour, ourLegalMoves(board, colour), random);
        int x = -1, y = -1;
        // "pass" is not a vertex, so a false result here stands for a pass.
        if (GtpEngine::parseVertex(vertex, board.board_road(), &x, &y)) {
            QList<QPoint> result;
            board.set_Stone(x, y, colour, result);
        } else {
            board.pass_One(colour);
        }
        colour = gocolour::opposite(colour);
    }
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_road = board.board_road();
    // The history holds moves and passes but not stones placed with add_Stone, so the caller has
    // to add setup stones to the record itself.
    record.setStones(board.play_history().stone_id);
    return record;
}

// Sends one position both ways: our record is replayed by GNU Go, then GNU Go writes the position
// it reached and our reader loads it. Both results are compared with the same board.
TEST(GnuGoSgf, OurRecordsLoadInGnuGoAndItsRecordsLoadInOurs) {
    const QString program = gnugoPath();
    if (program.isEmpty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    GtpEngine gnugo(program);
    ASSERT_TRUE(gnugo.isRunning());
    const platform::MapLanguageTexts texts;
    QTemporaryDir temp;

    // Setup stones, then a random game with captures and passes.
    TKXGoBoard board(13);
    const QList<QPoint> handicap{{3, 3}, {9, 9}};
    for (const QPoint& p : handicap) board.add_Stone(p.x(), p.y(), Black);
    TKXGoSGFInfo record = randomRecord(board, 160, 5);
    record.setYieldStones(handicap);
    record.game_hate = 2;
    record.game_black = "a]b\\c";
    // Without captures, a reader that only placed the stones and never removed any would pass too.
    ASSERT_GT(board.dead_black() + board.dead_white(), 0);
    const QString ours = temp.filePath("ours.sgf");
    ASSERT_TRUE(record.writeSgfFile(ours));

    ASSERT_TRUE(gnugo.command("loadsgf " + ours)) << gnugo.errorText().toStdString();
    EXPECT_EQ(ourStones(board, Black), vertexSet(gnugo.command("list_stones black").value_or("?")));
    EXPECT_EQ(ourStones(board, White), vertexSet(gnugo.command("list_stones white").value_or("?")));
    EXPECT_EQ(QString::number(board.dead_white()), gnugo.command("captures black").value_or("?"));

    // GNU Go writes the position as setup stones.
    const QString theirs = temp.filePath("theirs.sgf");
    ASSERT_TRUE(gnugo.command("printsgf " + theirs));
    TKXGoSGFInfo position;
    ASSERT_EQ(position.loadFromFile(theirs, texts), 1) << position.load_Error().toStdString();
    EXPECT_EQ(position.game_road, 13);
    // The position comes from the setup stones alone, so they are sorted by colour here and no
    // move is replayed.
    QSet<QString> black, white;
    for (const TKXGoStone& s : position.add_stones)
        (s.st_color == Black ? black : white).insert(GtpEngine::vertex(s.pos_x, s.pos_y, 13));
    EXPECT_EQ(black, ourStones(board, Black));
    EXPECT_EQ(white, ourStones(board, White));
}

// The record comes from GNU Go's own play with a fixed seed. Our board must accept each move in
// order and end with the stones GNU Go shows after loading the same file.
TEST(GnuGoSgf, GamesGnuGoPlaysReplayOnOurBoard) {
    const QString program = gnugoPath();
    if (program.isEmpty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    QTemporaryDir temp;
    const QString file = temp.filePath("played.sgf");
    QProcess play;
    play.start(program, {"--boardsize", "9", "--level", "0", "--benchmark", "30", "--seed", "3", "-o", file});
    // Waits up to a minute, and the file is read only after the program has ended. A program that
    // fails to start gives false here too.
    ASSERT_TRUE(play.waitForFinished(60000));

    const platform::MapLanguageTexts texts;
    TKXGoSGFInfo record;
    ASSERT_EQ(record.loadFromFile(file, texts), 1) << record.load_Error().toStdString();
    ASSERT_GE(record.stone_id.size(), 30);
    TKXGoBoard board(record.game_road);
    for (const TKXGoStone& move : record.stone_id) {
        // A pass has no point on the board, so it must not go to set_Stone, which would refuse it.
        if (move.isPass()) {
            board.pass_One(move.st_color);
            continue;
        }
        QList<QPoint> result;
        board.set_Stone(move.pos_x, move.pos_y, move.st_color, result);
        ASSERT_EQ(result.value(0), QPoint(1, 1));
    }
    GtpEngine gnugo(program);
    ASSERT_TRUE(gnugo.command("loadsgf " + file));
    EXPECT_EQ(ourStones(board, Black), vertexSet(gnugo.command("list_stones black").value_or("?")));
    EXPECT_EQ(ourStones(board, White), vertexSet(gnugo.command("list_stones white").value_or("?")));
}

}  // namespace

}  // namespace go_board_gnu_go_test
