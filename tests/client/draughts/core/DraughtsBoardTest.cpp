// Squares, the board's move generation and play, and perft.
#include "DraughtsOracle.h"
#include "DraughtsBoardSupport.h"

#include "client/draughts/core/CKXPDBoard.h"
#include "client/draughts/core/DraughtsPerft.h"

#include <gtest/gtest.h>

#include <random>

using namespace draughts;

TEST(DraughtsSquares, NumbersAndCells) {
    struct Case {
        int x, y;
        bool ok;
        int square;
    };
    for (const Case& c : {Case{1, 0, true, 1}, Case{9, 0, true, 5}, Case{0, 1, true, 6}, Case{0, 9, true, 46},
                          Case{8, 9, true, 50}, Case{-1, 4, false, 0}, Case{10, 0, false, 0}}) {
        qint32 square = -7;
        EXPECT_EQ(get_PdPtSps(c.x, c.y, square), c.ok) << c.x << "," << c.y;
        EXPECT_EQ(square, c.square) << c.x << "," << c.y;
    }
    int dark = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            if (!is_PdDarkPt(x, y)) continue;
            ++dark;
            qint32 square = 0;
            ASSERT_TRUE(get_PdPtSps(x, y, square));
            EXPECT_EQ(get_PdSpsPt(square), QPoint(x, y));
        }
    EXPECT_EQ(dark, 50);
    EXPECT_EQ(get_PdSpsPt(0), PD_NO_POINT);
    EXPECT_EQ(get_PdSpsPt(51), PD_NO_POINT);
    EXPECT_EQ(get_FlipPdPt(1, 0), QPoint(8, 9));
}

TEST(DraughtsSquares, PointSets) {
    const QPoint a(1, 0), b(3, 0);
    EXPECT_TRUE(is_SamePdPtSet({}, {}));
    EXPECT_TRUE(is_SamePdPtSet({a, a, b}, {a, b, b}));
    EXPECT_FALSE(is_SamePdPtSet({a, b}, {a}));
    EXPECT_FALSE(is_SamePdPtSet({a, a}, {a, b}));
}

TEST(DraughtsBoard, StartPositionAndFirstReply) {
    TKXPDBoard board;
    board.ini_StoneToBoard();
    EXPECT_EQ(board.nowCol(), PD_COL_WHITE);
    EXPECT_EQ(squaresOf(board.movableStones()), (QList<qint32>{31, 32, 33, 34, 35}));
    ASSERT_EQ(board.doMvStn_Dt(pt(32), pt(28), true), 1);
    EXPECT_EQ(board.nowCol(), PD_COL_BLACK);
    EXPECT_EQ(squaresOf(board.movableStones()), (QList<qint32>{16, 17, 18, 19, 20}));
}

TEST(DraughtsBoard, ManCapturesBackwardButStepsOnlyForward) {
    // White man on 28 with a black man behind it on 32 (and 37 free).
    TKXPDBoard board;
    setUp(board, "W:W28:B32");
    const QList<TPDMvPsMk> moves = board.legalMoves();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].dstpos, pt(37));
    EXPECT_EQ(moves[0].eatpslst, QList<QPoint>{pt(32)});

    setUp(board, "W:W28:B1");
    EXPECT_EQ(destinations(board.legalMoves()), (QList<qint32>{22, 23}));
}

TEST(DraughtsBoard, MaximalCaptureRulesOutShorterOnes) {
    // The man on 46 can take two (41, 32); the man on 45 can take three (40, 29, 19).
    TKXPDBoard board;
    setUp(board, "W:W46,45:B41,32,40,29,19");
    ASSERT_EQ(board.capturePaths().size(), 1);
    EXPECT_EQ(board.capturePaths().first().srcpos, pt(45));
    EXPECT_EQ(board.capturePaths().first().eatpslst.size(), 3);
    EXPECT_TRUE(board.can_SelStone(pt(45)));
    EXPECT_FALSE(board.can_SelStone(pt(46)));
    EXPECT_EQ(board.doMvStn_Dt(pt(46), pt(28), true), 0);
    EXPECT_EQ(board.doMvStn_Dt(pt(45), pt(14), true), 2);
}

TEST(DraughtsBoard, SameCaptureInAnotherOrderCountsOnce) {
    // Four black men around 28: the white man on 33 can go round either way
    // and ends on its own start square; a circular capture is accepted.
    TKXPDBoard board;
    setUp(board, "W:W33:B28,29,18,19");
    ASSERT_EQ(board.capturePaths().size(), 1);
    const TPDMvPsMk path = board.capturePaths().first();
    EXPECT_EQ(path.eatpslst.size(), 4);
    EXPECT_EQ(path.mvpslst.last(), pt(33));
    EXPECT_EQ(board.legalMoves().size(), 1);
    ASSERT_EQ(board.doMvStn_Dt(pt(33), pt(33), true), 2);
    EXPECT_EQ(board.get_NowBoardStones().size(), 1);
    EXPECT_EQ(board.stoneAt(pt(33)).st_col, PD_COL_WHITE);
}

TEST(DraughtsBoard, CaptureTextsNameLandingSquares) {
    // 32 takes 28 landing on 23, then 19 landing on 14 (27 and 18 are not on
    // this path: from 32 over 27 the man would land on 21).
    TKXPDBoard board;
    setUp(board, "W:W32:B28,19");
    ASSERT_EQ(board.capturePaths().size(), 1);
    TPDMvPsMk path = board.capturePaths().first();
    EXPECT_EQ(path.eatpslst, (QList<QPoint>{pt(28), pt(19)}));
    path.dstpos = pt(14);
    EXPECT_EQ(path.get_RoadPdnDsc(true), QStringLiteral("32x14"));
    EXPECT_EQ(path.get_RoadPdnDsc(false), QStringLiteral("32x23x14"));
}

TEST(DraughtsBoard, KingEndsOnAnyFreeCellBehindItsLastVictim) {
    // King on 46 takes 37 and may stop on any square from 32 to 5.
    TKXPDBoard board;
    setUp(board, "W:WK46:B37");
    ASSERT_EQ(board.capturePaths().size(), 1);
    EXPECT_EQ(board.capturePaths().first().kgmv_nm.size(), 7);
    EXPECT_EQ(board.getStone_OnlyDst(), PD_NO_POINT);
    EXPECT_EQ(destinations(board.legalMoves()), (QList<qint32>{5, 10, 14, 19, 23, 28, 32}));
    EXPECT_TRUE(board.can_StMovToDst(pt(46), pt(10)));
}

TEST(DraughtsBoard, KingMustStopWhereTheCaptureGoesOn) {
    // King on 46 takes 37; only from 19 can it take 24 (landing on 30), so it
    // must stop there, not on 28, 23, 14, 10 or 5.
    TKXPDBoard board;
    setUp(board, "W:WK46:B37,24");
    ASSERT_EQ(board.capturePaths().size(), 1);
    const TPDMvPsMk& path = board.capturePaths().first();
    EXPECT_EQ(path.eatpslst, (QList<QPoint>{pt(37), pt(24)}));
    EXPECT_EQ(path.mvpslst.first(), pt(19));
    const QList<TPDMvPsMk> moves = board.legalMoves();
    for (const TPDMvPsMk& m : moves) EXPECT_EQ(m.eatpslst.size(), 2);
    EXPECT_EQ(destinations(moves), (QList<qint32>{30, 35}));
    EXPECT_FALSE(board.can_StMovToDst(pt(46), pt(28)));
}

TEST(DraughtsBoard, CrownsOnlyOnTheFinalSquare) {
    // Black man on 37 takes 42 landing on 48, then 43 landing on 39: it
    // touched the last row but ends elsewhere.
    TKXPDBoard board;
    setUp(board, "B:W42,43:B37");
    const QList<TPDMvPsMk> moves = board.legalMoves();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].dstpos, pt(39));
    ASSERT_EQ(board.doMvStn_Dt(pt(37), pt(39), true), 2);
    EXPECT_EQ(board.stoneAt(pt(39)).st_tp, PD_KIND_MAN);
    EXPECT_FALSE(board.history().entries().last().mvmk_obj.is_pwg);
}

TEST(DraughtsBoard, TakingBackACrowningCaptureRestoresEverything) {
    TKXPDBoard board;
    setUp(board, "W:W12,40:B8,25");
    const PdStoneList before = board.get_NowBoardStones();
    ASSERT_EQ(board.doMvStn_Dt(pt(12), pt(3), true), 2);
    EXPECT_EQ(board.stoneAt(pt(3)).st_tp, PD_KIND_KING);
    EXPECT_TRUE(board.history().entries().last().mvmk_obj.is_pwg);
    const std::optional<TPdMvMkClrIf> entry = board.doMvStn_BackOne();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->etst_lst.size(), 1);
    EXPECT_EQ(board.get_NowBoardStones(), before);
    EXPECT_EQ(board.nowCol(), PD_COL_WHITE);
    EXPECT_FALSE(board.doMvStn_BackOne());
}

TEST(DraughtsBoard, SetUpOffTheBoardGivesAnEmptyBoard) {
    TKXPDBoard board;
    TPDStone off;
    off.set_StVal(PD_KIND_MAN, PD_COL_WHITE, 12, 3, 0);
    board.ini_StoneToBoard(PdStoneList{off}, false);
    EXPECT_TRUE(board.is_BdEmpty());
    EXPECT_EQ(board.nowCol(), PD_COL_BLACK);
}

TEST(DraughtsBoard, MovesAreCheckedWithTheFullRules) {
    TKXPDBoard board;
    // White must capture with 28 (over 23); 31-27 is refused, as is a black move.
    setUp(board, "W:W28,31:B23,16");
    EXPECT_EQ(board.doMvStn_Dt(pt(31), pt(27), true), 0);
    EXPECT_EQ(board.doMvStn_Dt(pt(16), pt(21), true), 0);
    TPDPdnDsc plain = *TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("31-27"));
    EXPECT_EQ(board.doMvStn_Dt(&plain, true), 0);
    // A board whose lists were never generated lets no single piece through.
    board.ini_StoneToBoard(fenStones("W:W28,31:B23,16"), true);
    EXPECT_EQ(board.doMvStn_Dt(pt(31), pt(27), true), 0);
    TPDPdnDsc capture = *TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("28x19"));
    EXPECT_EQ(board.doMvStn_Dt(&capture, true), 2);
    EXPECT_EQ(board.nowCol(), PD_COL_BLACK);
}

TEST(DraughtsBoard, BoardStatusGoesIntoTheHistory) {
    TKXPDBoard board;
    setUp(board, "W:WK46:BK5");
    EXPECT_EQ(board.boardStatus(), PD_BDSTS_KING_VS_TWO);
    ASSERT_EQ(board.doMvStn_Dt(pt(46), pt(41), true), 1);
    EXPECT_EQ(board.history().entries().last().mvmk_obj.bd_sts, PD_BDSTS_KING_VS_TWO);
    setUp(board, "W:WK46:BK5,10,15");
    EXPECT_EQ(board.boardStatus(), PD_BDSTS_KING_VS_THREE);
    setUp(board, "W:W46:B5,10");
    EXPECT_EQ(board.boardStatus(), PD_BDSTS_NORMAL);
}

TEST(DraughtsPerft, StartPosition) {
    const quint64 expected[] = {1, 9, 81, 658, 4265, 27117, 167140};
    for (int depth = 0; depth <= 6; ++depth) {
        QString error;
        EXPECT_EQ(perftFromFen(QStringLiteral("W:W31-50:B1-20"), depth, &error), expected[depth]) << depth;
    }
}

TEST(DraughtsPerft, HandCountedKingPositions) {
    QString error;
    // A lone king on the long diagonal has 9 moves; a black man on 5 at the
    // edge cannot be taken and leaves 8.
    EXPECT_EQ(perftFromFen(QStringLiteral("W:WK46:B"), 1, &error), 9u);
    EXPECT_EQ(perftFromFen(QStringLiteral("W:WK46:B5"), 1, &error), 8u);
    // Taking 37, the king may stop on any of seven squares.
    EXPECT_EQ(perftFromFen(QStringLiteral("W:WK46:B37"), 1, &error), 7u);
    // Two routes take three pieces and end on 26: two moves.
    EXPECT_EQ(perftFromFen(QStringLiteral("W:WK46:B9,18,21,41"), 1, &error), 2u);
    EXPECT_FALSE(perftFromFen(QStringLiteral("W:W1"), 1, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DraughtsPerft, AgreesWithAnIndependentGeneratorOnKingPositions) {
    const QStringList fixed = {
        QStringLiteral("W:WK3,K28,33,34,40:BK22,K45,12,13,19,24"),
        QStringLiteral("B:WK1,K50,31,36,42:BK10,K23,K41,17,18"),
        QStringLiteral("W:WK47,29,32,38:B7,K9,13,18,23,24,27,K44"),
    };
    for (const QString& fen : fixed) {
        QString error;
        const oracle::Position p = oraclePosition(fen);
        for (int depth = 1; depth <= 3; ++depth)
            EXPECT_EQ(perftFromFen(fen, depth, &error), oracle::perft(p, depth)) << fen.toStdString() << " " << depth;
    }
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        const QString fen = randomFen(random);
        QString error;
        EXPECT_EQ(perftFromFen(fen, 3, &error), oracle::perft(oraclePosition(fen), 3)) << fen.toStdString();
    }
}

TEST(DraughtsBoard, PdnDescriptionsRateCandidatePaths) {
    TKXPDBoard board;
    setUp(board, "W:WK46:B37");
    const TPDMvPsMk& path = board.capturePaths().first();
    const auto rate = [&](const char* text) {
        const TPDPdnDsc dsc = *TKXPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(text));
        return path.Is_EqualPdnDsc(&dsc);
    };
    EXPECT_EQ(rate("46x23"), 2);
    EXPECT_EQ(rate("46x28"), 2);
    EXPECT_EQ(rate("46x41x28"), 1);  // names a square the path never lands on
    EXPECT_EQ(rate("41x28"), 0);
    EXPECT_EQ(rate("46x41"), 0);
    EXPECT_EQ(path.Is_EqualPdnDsc(nullptr), 0);
}

TEST(DraughtsBoard, OnePieceAloneIgnoresTheRestOfItsSide) {
    // The man on 31 could step, though the man on 28 must capture; looking
    // at 31 alone shows its steps, and playing still follows the full rules.
    TKXPDBoard board;
    setUp(board, "W:W28,31:B23,16");
    board.parse_StMov(pt(31));
    EXPECT_EQ(squaresOf(board.movableStones()), QList<qint32>{31});
    EXPECT_EQ(board.plainMoveCells(), (QList<QPoint>{pt(26), pt(27)}));
    EXPECT_EQ(board.getStone_OnlyCMv(), &board.stoneAt(pt(31)));
    EXPECT_EQ(board.doMvStn_Dt(pt(31), pt(27), true), 0);
}

TEST(DraughtsBoard, StopsNamedByOtherPrograms) {
    // The king takes 37 and goes straight on to take 19: a stop anywhere
    // between the two is the same path.
    TKXPDBoard board;
    setUp(board, "W:WK46:B37,19");
    ASSERT_EQ(board.capturePaths().size(), 1);
    const TPDMvPsMk& path = board.capturePaths().first();
    for (qint32 stop : {32, 28, 23}) EXPECT_TRUE(path.namesStops({stop})) << stop;
    for (qint32 stop : {41, 14, 19}) EXPECT_FALSE(path.namesStops({stop})) << stop;
    EXPECT_FALSE(path.namesStops({}));
    const TPDPdnDsc dsc = *TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("46x23x10"));
    EXPECT_EQ(board.doMvStn_Dt(&dsc, true), 2);
    EXPECT_EQ(board.get_NowBoardStones().size(), 1);
}
