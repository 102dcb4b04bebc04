#include "client/ichess/core/IChessPerft.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace ichess_perft_test {

using ichess::perftFromFen;

namespace {

const char kStart[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1";

}  // namespace

TEST(IChessPerft, KnownCounts) {
    const struct {
        const char* fen;
        int depth;
        quint64 nodes;
    } cases[] = {
        {kStart, 1, 20},
        {kStart, 2, 400},
        {kStart, 3, 8902},
        {kStart, 4, 197281},
        // Castling on both wings, en passant, promotions and pins.
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        // En passant that would expose the king along the rank.
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
        // Promotions with and without capture, checks from promoted pieces.
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
        // Black to move with an en-passant square from the FEN.
        {"rnbqkbnr/ppp1p1pp/8/8/3pPp2/8/PPPP1PPP/RNBQKBNR b - e3 0 3", 1, 31},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 2, 25},
    };
    for (const auto& c : cases) {
        QString error;
        const auto nodes = perftFromFen(QString::fromLatin1(c.fen), c.depth, &error);
        ASSERT_TRUE(nodes.has_value()) << c.fen << ": " << error.toStdString();
        EXPECT_EQ(*nodes, c.nodes) << c.fen << " depth " << c.depth;
    }
}

TEST(IChessPerft, RefusesBadPositions) {
    const char* const bad[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w - - 0 1",           // seven ranks
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w - - 0 1",  // no white king
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKKNR w - - 0 1",  // two white kings
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1",  // rank too long
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w - - 0 1",  // no such piece
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x - - 0 1",  // side to move
        "4k3/8/8/8/8/8/8/4K3 w K - 0 1",                          // castling without a rook
        "4k3/8/8/8/8/8/8/4K3 w - e9 0 1",                         // en-passant square
        "4k2R/8/8/8/8/8/8/4K3 w - - 0 1",                         // side not to move in check
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",                         // pawn on the last rank
    };
    for (const char* fen : bad) {
        QString error;
        EXPECT_FALSE(perftFromFen(QString::fromLatin1(fen), 1, &error).has_value()) << fen;
        EXPECT_FALSE(error.isEmpty()) << fen;
    }
}

TEST(IChessPerft, ProgramPrintsTheCountLast) {
    QProcess perft;
    perft.start(QCoreApplication::applicationDirPath() + QStringLiteral("/perft"),
                {QStringLiteral("ichess"), QString::fromLatin1(kStart), QStringLiteral("3")});
    ASSERT_TRUE(perft.waitForFinished(60000));
    EXPECT_EQ(perft.exitCode(), 0);
    const QList<QByteArray> lines = perft.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(lines.last().trimmed(), "8902");
}

}  // namespace ichess_perft_test
