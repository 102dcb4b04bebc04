#include "CChessTestSupport.h"

#include "platform/LanguageTexts.h"

namespace cchess_perft_test {

using namespace cchess;

namespace {

struct PerftCase {
    const char* fen;
    int depth;
    quint64 leaves;
};

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, CountsLeafPositions) {
    const PerftCase& c = GetParam();
    QString error;
    const std::optional<quint64> leaves = perftFromFen(QString::fromLatin1(c.fen), c.depth, &error);
    ASSERT_TRUE(leaves.has_value()) << error.toStdString();
    EXPECT_EQ(*leaves, c.leaves) << c.fen << " depth " << c.depth;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PerftTest,
    ::testing::Values(PerftCase{test::kStartFen, 0, 1}, PerftCase{test::kStartFen, 1, 44},
                      PerftCase{test::kStartFen, 2, 1920}, PerftCase{test::kStartFen, 3, 79666},
                      // Middle games with pins, screens, blocked legs and eyes.
                      PerftCase{"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w - - 0 1", 3, 43929},
                      PerftCase{"1cbak4/9/n2a5/2p1p3p/5cp2/2n2N3/6PCP/3AB4/2C6/3A1K1N1 w - - 0 1", 3, 8620},
                      PerftCase{"1C2ka3/9/C1Nab1n2/p3p3p/6p2/9/P3P3P/3AB4/3p2c2/c1BAK4 w - - 0 1", 3, 22787},
                      // End games: facing generals, checks by every kind, soldiers across the river.
                      PerftCase{"5a3/3k5/3aR4/9/5r3/5n3/9/3A1A1N1/3K1R3/4cCB2 w - - 0 1", 3, 20228},
                      PerftCase{"CRN1k1b2/3ca4/4ba3/9/2nr5/9/9/4B4/4A4/4KA3 w - - 0 1", 3, 14808},
                      PerftCase{"C1nNk4/9/9/9/9/9/n1pp5/B3C4/9/3A1K3 w - - 0 1", 4, 64971},
                      PerftCase{"2b1ka3/9/b3N4/4n4/9/9/9/4C4/2p6/2BK5 w - - 0 1", 4, 48060},
                      PerftCase{"4ka3/4a4/9/9/4N4/p8/9/4C3c/7n1/2BK5 w - - 0 1", 3, 8124},
                      // Black to move; stalemate of black (no legal move) counts nothing below it.
                      PerftCase{"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b - - 0 1", 2, 1920},
                      PerftCase{"4k4/9/9/4P4/9/3R1R3/9/9/9/3K5 b - - 0 1", 1, 1},
                      PerftCase{"4k4/9/4P4/9/9/3R1R3/9/9/9/3K5 b - - 0 1", 3, 0}));

TEST(PerftFen, RefusesMalformedAndImpossiblePositions) {
    const char* const bad[] = {
        "",
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR",     // no side to move
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR x",   // unknown side
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/RNBAKABNR w",     // nine ranks
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNRR w",  // ten points in a rank
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABN w",    // eight points
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNX w",   // unknown letter
        "9/9/9/9/9/9/9/9/9/4K4 w",                                         // no black general
        "4k4/9/9/9/9/9/9/9/9/4K4 w",                                       // facing generals
        "4k4/9/9/9/9/9/9/9/9/3KK4 w",                                      // two red generals
        "k8/9/9/9/9/9/9/9/9/4K4 w",                                        // general outside the palace
        "3k5/9/9/9/9/9/9/9/9/1B2K4 w",                                     // elephant off its points
        "3k5/9/9/9/9/9/9/9/9/4K1A2 w",                                     // advisor off its points
        "3k5/9/9/9/9/9/9/P8/9/4K4 w",                                      // soldier behind its start
        "3k5/9/9/9/9/R8/R8/R8/9/4K4 w",                                    // three chariots
        "3k5/9/9/9/9/9/9/9/9/3K1r3 b",                                     // red, not to move, left in check
    };
    for (const char* fen : bad) {
        QString error;
        EXPECT_FALSE(perftFromFen(QString::fromLatin1(fen), 1, &error).has_value()) << fen;
        EXPECT_FALSE(error.isEmpty()) << fen;
    }
    QString error;
    EXPECT_FALSE(perftFromFen(QString::fromLatin1(test::kStartFen), -1, &error).has_value());
}

}  // namespace

}  // namespace cchess_perft_test
