// Plays seeded random games through the board and through GNU Go and
// compares legal moves, stones and captures after every move and take-back.
#include "CKXGoBoard.h"
#include "GtpEngine.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace {

using gocolour::Black;
using gocolour::White;
using testsupport::GtpEngine;

QString gnugoPath() {
    QString path = QStandardPaths::findExecutable(QStringLiteral("gnugo"));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QStringLiteral("gnugo"), {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")});
    return path;
}

QString colourName(int colour) { return colour == Black ? QStringLiteral("black") : QStringLiteral("white"); }

QSet<QString> vertexSet(const QString& answer) {
    QSet<QString> set;
    for (const QString& v : answer.split(u' ', Qt::SkipEmptyParts)) set.insert(v.toUpper());
    return set;
}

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

class GnuGoDifferential : public ::testing::TestWithParam<std::tuple<int, int, quint32>> {};

TEST_P(GnuGoDifferential, RandomGamesAgree) {
    const auto [size, moves, seed] = GetParam();
    const QString program = gnugoPath();
    if (program.isEmpty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    GtpEngine gnugo(program);
    ASSERT_TRUE(gnugo.isRunning());
    ASSERT_TRUE(gnugo.command(QStringLiteral("boardsize %1").arg(size)));
    ASSERT_TRUE(gnugo.command(QStringLiteral("clear_board")));

    TKXGoBoard board(size);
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

        if (legal.isEmpty() || random.bounded(40) == 0) {
            board.pass_One(colour);
            ASSERT_TRUE(gnugo.command("play " + colourName(colour) + " pass"));
        } else {
            // Half the moves capture when they can, which brings recaptures and kos.
            QStringList choices;
            if (random.bounded(2) == 0) {
                for (const QString& v : legal) {
                    int cx = -1, cy = -1;
                    GtpEngine::parseVertex(v, size, &cx, &cy);
                    QList<QPoint> trial;
                    board.set_Stone(cx, cy, colour, trial);
                    if (trial.size() > 1) choices.append(v);
                    board.play_Reback();
                }
            }
            if (choices.isEmpty()) choices = QStringList(legal.begin(), legal.end());
            choices.sort();
            const QString vertex = choices[static_cast<int>(random.bounded(static_cast<quint32>(choices.size())))];
            int x = -1, y = -1;
            ASSERT_TRUE(GtpEngine::parseVertex(vertex, size, &x, &y));
            QList<QPoint> result;
            board.set_Stone(x, y, colour, result);
            ASSERT_EQ(result.value(0), QPoint(1, 1));
            ASSERT_TRUE(gnugo.command("play " + colourName(colour) + " " + vertex)) << gnugo.errorText().toStdString();
        }
        colour = gocolour::opposite(colour);
        if (board.rob_point() != QPoint(-1, -1)) ++kos;

        if (random.bounded(8) == 0) {
            board.play_Reback();
            ASSERT_TRUE(gnugo.command(QStringLiteral("undo")));
            colour = gocolour::opposite(colour);
            ++takeBacks;
        }

        ASSERT_EQ(ourStones(board, Black), vertexSet(gnugo.command("list_stones black").value_or("?")));
        ASSERT_EQ(ourStones(board, White), vertexSet(gnugo.command("list_stones white").value_or("?")));
        ASSERT_EQ(QString::number(board.dead_white()), gnugo.command("captures black").value_or("?"));
        ASSERT_EQ(QString::number(board.dead_black()), gnugo.command("captures white").value_or("?"));
    }
    EXPECT_GT(board.dead_black() + board.dead_white(), 0) << "the game should have had captures";
    EXPECT_GT(takeBacks, 0);
    EXPECT_GT(kos, 0) << "the game should have had a ko";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GnuGoDifferential,
                         ::testing::Values(std::make_tuple(9, 220, 11u), std::make_tuple(9, 220, 12u),
                                           std::make_tuple(13, 260, 21u), std::make_tuple(19, 260, 33u)));

}  // namespace
