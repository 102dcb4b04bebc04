/*
 * Exercises the board model through its public calls. A position comes from the start layout, a
 * FEN text or a list of stones, go_Stone plays a move on it, and the returned code, the move
 * record and the pieces are checked. Snapshots taken before and after show that a refused or
 * taken-back move leaves nothing behind. Random games then compare the model's answers with one
 * another, and set-up placing is tested apart. Points are (file, rank), with rank 0 at black's
 * edge and rank 9 at red's.
 */
#include "CChessTestSupport.h"

#include "platform/LanguageTexts.h"

#include <random>

namespace ckxccboard_test {

using namespace cchess;

namespace {

// googletest builds a new fixture for each test, so no position or move carries over from one test
// to the next. The texts are declared before the board because members are constructed in that
// order and the board's constructor takes them.
class BoardTest : public ::testing::Test {
protected:
    platform::MapLanguageTexts texts;
    TKXCCBoard board{texts};
};

// The whole observable state of a board, for before/after comparisons.
struct Snapshot {
    QList<CXCCStone> stones;
    QPoint red, black;
    bool haveRed, haveBlack;
    qint32 lastChkOrEt;
    // Only the length of the history is compared, so two states that agree in the other fields
    // count as equal even if their move records differ.
    qsizetype moves;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const TKXCCBoard& b) {
    return {b.get_NowBoardStones(),  b.jiangPos(KXCC_COL_RD), b.jiangPos(KXCC_COL_BK), b.haveKing(KXCC_COL_RD),
            b.haveKing(KXCC_COL_BK), b.lastChkOrEt(),         b.history().count()};
}

struct MoveCase {
    QPoint from, to;
    qint32 result;
};

TEST_F(BoardTest, MovementRulesFromTheStartPosition) {
    // A case is from, to and the code expected. In the first one the cannon leaves (1,7), jumps
    // the black cannon on (1,2) as its single screen and lands on the horse on (1,0).
    const MoveCase cases[] = {
        {{1, 7}, {1, 0}, KXCC_MV_EAT},      // cannon over one screen takes the horse, no check
        {{1, 7}, {1, 2}, KXCC_MV_ILLEGAL},  // onto a piece without a screen
        {{1, 7}, {1, 3}, KXCC_MV_MOVE},
        {{1, 7}, {1, 7}, KXCC_MV_ILLEGAL},
        {{1, 9}, {2, 7}, KXCC_MV_MOVE},
        {{1, 9}, {0, 7}, KXCC_MV_MOVE},
        {{1, 9}, {3, 8}, KXCC_MV_ILLEGAL},  // the elephant on (2,9) blocks the leg
        {{2, 9}, {4, 7}, KXCC_MV_MOVE},
        {{0, 6}, {0, 5}, KXCC_MV_MOVE},
        {{0, 6}, {1, 6}, KXCC_MV_ILLEGAL},  // sideways before the river
        {{4, 9}, {4, 8}, KXCC_MV_MOVE},
        {{4, 9}, {4, 7}, KXCC_MV_ILLEGAL},
        {{3, 9}, {4, 8}, KXCC_MV_MOVE},
        {{0, 9}, {0, 7}, KXCC_MV_MOVE},
        {{0, 9}, {0, 5}, KXCC_MV_ILLEGAL},  // the soldier stands between
        {{0, 9}, {1, 9}, KXCC_MV_ILLEGAL},  // onto an own piece
        {{4, 4}, {4, 5}, KXCC_MV_ILLEGAL},  // no piece
        {{-1, 0}, {0, 0}, KXCC_MV_ILLEGAL},
        {{7, 2}, {7, 9}, KXCC_MV_EAT},  // black moves too: the model does not keep turns
    };
    for (const MoveCase& c : cases) {
        // Each case starts from the full layout again, because go_Stone leaves an accepted move on
        // the board.
        board.ini_StoneToBoard();
        const Snapshot before = snapshot(board);
        EXPECT_EQ(board.go_Stone(c.from, c.to), c.result) << c.from.x() << c.from.y() << "-" << c.to.x() << c.to.y();
        if (c.result == KXCC_MV_ILLEGAL) {
            EXPECT_EQ(snapshot(board), before);
        }
    }
}

TEST_F(BoardTest, MovementRulesOfTheLegTheEyeAndTheRiver) {
    // The first FEN row is rank 0 and its first point file 0, so 1N1K5 as the last row puts a
    // horse on (1,9) and a general on (3,9). In the pinned-chariot rows red's chariot on (4,7)
    // shields its general on (4,9) from the black chariot on (4,2): stepping to (0,7) opens the
    // file and is refused, while taking on (4,2) removes the threat and is played.
    const struct {
        const char* fen;
        MoveCase move;
    } cases[] = {
        {"4k4/9/9/9/9/9/9/9/1R7/1N1K5 w", {{1, 9}, {2, 7}, KXCC_MV_ILLEGAL}},  // leg (1,8) taken
        {"4k4/9/9/9/9/9/9/9/1R7/1N1K5 w", {{1, 9}, {0, 7}, KXCC_MV_ILLEGAL}},
        {"4k4/9/9/9/9/9/9/9/1R7/1N1K5 w", {{1, 9}, {3, 8}, KXCC_MV_MOVE}},     // leg (2,9) free
        {"4k4/9/9/9/9/2B6/3N5/9/9/3K5 w", {{2, 5}, {4, 7}, KXCC_MV_ILLEGAL}},  // eye (3,6) taken
        {"4k4/9/9/9/9/2B6/3N5/9/9/3K5 w", {{2, 5}, {0, 7}, KXCC_MV_MOVE}},
        {"4k4/9/9/9/9/2B6/3N5/9/9/3K5 w", {{2, 5}, {4, 3}, KXCC_MV_ILLEGAL}},  // across the river
        {"3k5/9/9/9/4P4/9/9/9/9/4K4 w", {{4, 4}, {3, 4}, KXCC_MV_MOVE}},       // sideways once across
        {"3k5/9/9/9/4P4/9/9/9/9/4K4 w", {{4, 4}, {4, 3}, KXCC_MV_MOVE}},
        {"3k5/9/9/9/4P4/9/9/9/9/4K4 w", {{4, 4}, {4, 5}, KXCC_MV_ILLEGAL}},  // never backward
        {"4k4/9/9/9/4P4/9/9/9/9/4K4 w", {{4, 4}, {3, 4}, KXCC_MV_ILLEGAL}},  // uncovers facing generals
        {"4k4/9/9/9/4P4/9/9/9/9/4K4 w", {{4, 4}, {4, 3}, KXCC_MV_MOVE}},
        {"3k5/9/4r4/9/9/9/9/4R4/9/4K4 w", {{4, 7}, {0, 7}, KXCC_MV_ILLEGAL}},  // pinned chariot
        {"3k5/9/4r4/9/9/9/9/4R4/9/4K4 w", {{4, 7}, {4, 2}, KXCC_MV_EAT}},
        {"4k4/9/9/9/9/9/9/9/4r4/4K4 w", {{4, 9}, {3, 9}, KXCC_MV_MOVE}},     // general steps out of check
        {"4k4/9/9/9/9/9/9/9/4r4/4K4 w", {{4, 9}, {4, 8}, KXCC_MV_ILLEGAL}},  // taking it opens the file
        {"3k5/9/9/9/9/9/9/9/9/4K4 w", {{4, 9}, {3, 9}, KXCC_MV_ILLEGAL}},    // onto the open file of the other general
        {"3k5/9/9/9/9/9/9/9/3r5/4K4 w", {{4, 9}, {3, 9}, KXCC_MV_ILLEGAL}},  // into the chariot's file
        {"3k5/9/9/9/9/9/9/9/9/3CK4 w", {{3, 9}, {3, 0}, KXCC_MV_ILLEGAL}},   // the cannon needs a screen
        {"3k5/9/9/9/9/2R6/9/9/9/2C1K4 w", {{2, 9}, {2, 2}, KXCC_MV_ILLEGAL}},  // over a screen onto nothing
        {"3k5/3n5/9/9/9/9/9/9/9/2C1K4 w", {{2, 9}, {3, 9}, KXCC_MV_CHECK}},    // the horse screens the check
    };
    for (const auto& c : cases) {
        test::setFen(board, c.fen);
        const Snapshot before = snapshot(board);
        EXPECT_EQ(board.go_Stone(c.move.from, c.move.to), c.move.result) << c.fen;
        if (c.move.result == KXCC_MV_ILLEGAL) {
            EXPECT_EQ(snapshot(board), before) << c.fen;
        }
    }
}

TEST_F(BoardTest, ChariotDestinationsInCandidateOrder) {
    test::setFen(board, "3k5/9/9/9/9/9/1p7/9/1R7/4K4 w");
    // The order is part of the check: right, left, towards rank 9, then towards rank 0, each
    // outward from the piece. The last run ends on (1,6) because the black soldier there can be
    // taken but not passed.
    const QList<QPoint> expected{{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8},
                                 {8, 8}, {0, 8}, {1, 9}, {1, 7}, {1, 6}};
    EXPECT_EQ(board.get_StoneMoves(QPoint(1, 8)), expected);
    EXPECT_TRUE(board.get_StoneMoves(QPoint(4, 4)).isEmpty());
    EXPECT_TRUE(board.get_StoneMoves(QPoint(9, 4)).isEmpty());
}

TEST_F(BoardTest, TakingTheGeneralEndsPlayUntilTakenBack) {
    // Both generals stand attacked; red takes black's although red is in check.
    const CXCCStone stones[] = {{KXCC_JIANG, KXCC_COL_RD, 101, {4, 9}},
                                {KXCC_JIANG, KXCC_COL_BK, 201, {3, 0}},
                                {KXCC_CHE, KXCC_COL_RD, 108, {3, 5}},
                                {KXCC_CHE, KXCC_COL_BK, 208, {4, 5}}};
    board.ini_BoardByAddStones(stones);
    const Snapshot before = snapshot(board);
    EXPECT_EQ(board.go_Stone({3, 5}, {3, 0}), KXCC_MV_EATJIANG);
    EXPECT_FALSE(board.haveKing(KXCC_COL_BK));
    EXPECT_EQ(board.history().stone_movs.back().eat_st, 201);
    // The step to (4,6) is onto a free point, so the refusal comes from the missing general.
    EXPECT_EQ(board.go_Stone({4, 5}, {4, 6}), KXCC_MV_ILLEGAL);
    ASSERT_TRUE(board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(snapshot(board), before);
    EXPECT_EQ(board.go_Stone({4, 5}, {4, 9}), KXCC_MV_EATJIANG);
}

TEST_F(BoardTest, NoLegalMoveForTheOpponentIsResultSix) {
    // Stalemate: black is not in check but cannot move.
    test::setFen(board, "4k4/9/9/4P4/9/3R1R3/9/9/9/3K5 w");
    // The soldier on (4,2) covers (4,1), and the chariots on files 3 and 5 cover (3,0) and (5,0),
    // so the general on (4,0) has nowhere to go although nothing attacks it.
    EXPECT_EQ(board.go_Stone({4, 3}, {4, 2}), KXCC_MV_NOMOVE);
    const CXCCMovPs& stalemate = board.history().stone_movs.back();
    EXPECT_FALSE(stalemate.is_chk);
    EXPECT_EQ(stalemate.eat_st, 0);
    // is_WillLose asks whether the general is attacked, not whether a move is left, so it stays
    // false in a stalemate.
    EXPECT_FALSE(board.is_WillLose(KXCC_COL_BK));
}

TEST_F(BoardTest, CaptureWithCheckAndMateByCapture) {
    // A chariot takes the horse on (4,3) and checks along the file.
    const CXCCStone stones[] = {{KXCC_JIANG, KXCC_COL_RD, 101, {3, 9}},
                                {KXCC_JIANG, KXCC_COL_BK, 201, {4, 0}},
                                {KXCC_CHE, KXCC_COL_RD, 108, {3, 5}},
                                {KXCC_CHE, KXCC_COL_RD, 109, {4, 7}},
                                {KXCC_MA, KXCC_COL_BK, 206, {4, 3}}};
    board.ini_BoardByAddStones(stones);
    // Check outranks capture in the returned code, so the taken horse has to be read from eat_st.
    // The chariot on file 3 already denies (3,0).
    EXPECT_EQ(board.go_Stone({4, 7}, {4, 3}), KXCC_MV_CHECK);  // black escapes to (5,0)
    EXPECT_TRUE(board.history().stone_movs.back().is_chk);
    EXPECT_EQ(board.history().stone_movs.back().eat_st, 206);
    EXPECT_EQ(board.lastChkOrEt(), 1);

    // With (5,0) covered as well, the same capture mates.
    const CXCCStone mate[] = {{KXCC_JIANG, KXCC_COL_RD, 101, {3, 9}}, {KXCC_JIANG, KXCC_COL_BK, 201, {4, 0}},
                              {KXCC_CHE, KXCC_COL_RD, 108, {3, 5}},   {KXCC_CHE, KXCC_COL_RD, 109, {4, 7}},
                              {KXCC_PAO, KXCC_COL_RD, 110, {5, 5}},   {KXCC_BING, KXCC_COL_RD, 112, {5, 4}},
                              {KXCC_MA, KXCC_COL_BK, 206, {4, 3}}};
    board.ini_BoardByAddStones(mate);
    // The cannon on (5,5) uses the soldier on (5,4) as its screen and so covers (5,0). Mate and
    // stalemate share this code; is_chk in the record tells them apart.
    EXPECT_EQ(board.go_Stone({4, 7}, {4, 3}), KXCC_MV_NOMOVE);
    const CXCCMovPs& record = board.history().stone_movs.back();
    EXPECT_TRUE(record.is_chk);
    EXPECT_EQ(record.eat_st, 206);
}

TEST_F(BoardTest, CapturingAPieceWithoutIdKeepsTheNoCaptureCount) {
    // Every stone here has id 0, so eat_st stays 0 after the capture and cannot show that one took
    // place. The return code still says so, but lastChkOrEt does not advance.
    const CXCCStone stones[] = {{KXCC_JIANG, KXCC_COL_RD, 0, {3, 9}},
                                {KXCC_JIANG, KXCC_COL_BK, 0, {4, 0}},
                                {KXCC_CHE, KXCC_COL_RD, 0, {0, 5}},
                                {KXCC_MA, KXCC_COL_BK, 0, {0, 3}},
                                {KXCC_BING, KXCC_COL_BK, 0, {8, 5}}};
    board.ini_BoardByAddStones(stones);
    EXPECT_TRUE(board.isSysJdgAllRd());
    EXPECT_EQ(board.go_Stone({0, 5}, {0, 3}), KXCC_MV_EAT);
    EXPECT_EQ(board.history().stone_movs.back().eat_st, 0);
    EXPECT_EQ(board.lastChkOrEt(), 0);
}

TEST_F(BoardTest, TakeBackRestoresThePositionAndTheNoCaptureCount) {
    EXPECT_FALSE(board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr));
    board.ini_StoneToBoard();
    const Snapshot start = snapshot(board);
    ASSERT_EQ(board.go_Stone({1, 7}, {1, 0}), KXCC_MV_EAT);
    EXPECT_EQ(board.lastChkOrEt(), 1);

    QPoint to, from;
    CXCCStone captured, moved;
    // Seeded with a pair of squares no accepted move could have, so that the check below can tell
    // untouched from overwritten. The call fills it from the move that is last after the
    // take-back, and here none is left.
    CXCCMovPs last(QPoint(7, 7), QPoint(7, 7));
    ASSERT_TRUE(board.go_OneBackSt(&to, &from, &captured, &moved, &last));
    EXPECT_EQ(to, QPoint(1, 0));
    EXPECT_EQ(from, QPoint(1, 7));
    EXPECT_EQ(captured.c_id, 207);
    EXPECT_EQ(moved.c_id, 110);
    EXPECT_EQ(last.src_pos, QPoint(7, 7));  // no move left: untouched
    EXPECT_EQ(snapshot(board), start);      // the count is back at 0 too
}

// The attack test as a scan of every attacker's own movement test.
bool attackedByScan(const TKXCCBoard& b, qint32 colour) {
    const QPoint jiang = b.jiangPos(colour);
    // jiangPos gives (-1,-1) for a missing general, which this test of the palace files turns
    // away, so a side without a general counts as not attacked.
    if (jiang.x() < 3 || jiang.x() > 5) return false;
    for (int x = 0; x < KXCC_BOARD_W; ++x)
        for (int y = 0; y < KXCC_BOARD_H; ++y) {
            const CXCCStone& s = b.stoneAt(QPoint(x, y));
            // The colour test drops own pieces and points without a colour. Kinds numbered below
            // KXCC_MA are not asked, so such a piece never counts as an attacker in this scan.
            if (s.c_col > 0 && s.c_col != colour && s.c_type >= KXCC_MA &&
                b.get_StepResult(QPoint(x, y), jiang) == KXCC_MV_EATJIANG)
                return true;
        }
    return false;
}

// Random games: every move the board lists is one go_Stone plays and every
// other move it refuses; the attack test agrees with the scan; take-backs
// restore the exact state.
TEST_F(BoardTest, RandomGamesKeepGenerationPlayingAndTakeBackConsistent) {
    std::mt19937 random(20261213);
    for (int game = 0; game < 3; ++game) {
        board.ini_StoneToBoard();
        const Snapshot start = snapshot(board);
        qint32 side = KXCC_COL_RD;
        for (int ply = 0; ply < 70; ++ply) {
            ASSERT_EQ(board.is_WillLose(KXCC_COL_RD), attackedByScan(board, KXCC_COL_RD));
            ASSERT_EQ(board.is_WillLose(KXCC_COL_BK), attackedByScan(board, KXCC_COL_BK));
            QList<QPoint> pieces;
            board.get_OneColAllStone(side, &pieces);
            QList<std::pair<QPoint, QPoint>> legal;
            const Snapshot before = snapshot(board);
            // The list of pieces stays valid through the trials because each accepted one is taken
            // back at once. A piece is tried on all 90 points, so the 16 pieces of the start
            // position make 1440 tries.
            for (const QPoint from : pieces) {
                const QList<QPoint> moves = board.get_StoneMoves(from);
                for (int x = 0; x < KXCC_BOARD_W; ++x)
                    for (int y = 0; y < KXCC_BOARD_H; ++y) {
                        const QPoint to(x, y);
                        const qint32 result = board.go_Stone(from, to);
                        ASSERT_EQ(result != KXCC_MV_ILLEGAL, moves.contains(to));
                        // Nothing was played, so a take-back here would remove the last real move
                        // of the game instead.
                        if (result == KXCC_MV_ILLEGAL) continue;
                        legal.append({from, to});
                        ASSERT_TRUE(board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr));
                        ASSERT_EQ(snapshot(board), before);
                    }
            }
            ASSERT_EQ(snapshot(board), before);
            if (legal.isEmpty()) break;
            const auto& [from, to] = legal[static_cast<qsizetype>(random() % legal.size())];
            // This time the move stays on the board. When it leaves the opponent without a legal
            // move, the game ends before the sides change.
            if (board.go_Stone(from, to) == KXCC_MV_NOMOVE) break;
            side = side == KXCC_COL_RD ? KXCC_COL_BK : KXCC_COL_RD;
        }
        // Runs after either break too, and unwinds the whole game of up to 70 moves until the
        // history is empty and the call returns false.
        while (board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr)) {}
        EXPECT_EQ(snapshot(board), start);
    }
}

TEST_F(BoardTest, SetUpPlacingFollowsThePointsOfEachKind) {
    // The steps share one board that starts empty, so their order matters: the second general is
    // refused because of the first, the soldier on (2,4) because of the one on (2,3), and the
    // horse because the elephant already holds (2,5). A black soldier may stand on file 1 only
    // after crossing the river, which is why (1,3) fails and (1,5) works.
    const struct {
        CXCCStone piece;
        QPoint square;
        bool placed;
    } steps[] = {
        {{KXCC_JIANG, KXCC_COL_RD, 101}, {4, 9}, true},
        {{KXCC_JIANG, KXCC_COL_RD, 101}, {3, 9}, false},  // a second red general
        {{KXCC_JIANG, KXCC_COL_BK, 201}, {4, 3}, false},  // outside the palace
        {{KXCC_BING, KXCC_COL_BK, 212}, {1, 3}, false},   // odd file before the river
        {{KXCC_BING, KXCC_COL_BK, 212}, {1, 5}, true},
        {{KXCC_BING, KXCC_COL_BK, 213}, {2, 3}, true},
        {{KXCC_BING, KXCC_COL_BK, 214}, {2, 4}, false},  // in front of its own soldier on (2,3)
        {{KXCC_BING, KXCC_COL_BK, 214}, {2, 1}, false},
        {{KXCC_SHI, KXCC_COL_BK, 202}, {3, 2}, true},
        {{KXCC_SHI, KXCC_COL_BK, 203}, {4, 2}, false},
        {{KXCC_XIANG, KXCC_COL_RD, 104}, {2, 5}, true},
        {{KXCC_XIANG, KXCC_COL_RD, 105}, {2, 4}, false},
        {{KXCC_MA, KXCC_COL_RD, 106}, {2, 5}, false},  // the square is taken
        {{KXCC_MA, 3, 106}, {0, 0}, false},            // no such colour
        {{KXCC_MA, KXCC_COL_RD, 106}, {0, 0}, true},
    };
    for (const auto& step : steps)
        EXPECT_EQ(board.add_OneStoneInBD(step.piece, step.square), step.placed)
            << step.piece.c_type << " at " << step.square.x() << step.square.y();
    EXPECT_EQ(board.is_ValidAddStones(), -2);
    ASSERT_TRUE(board.add_OneStoneInBD({KXCC_JIANG, KXCC_COL_BK, 201}, {4, 0}));
    EXPECT_EQ(board.is_ValidAddStones(), -1);  // facing on file 4
    ASSERT_TRUE(board.add_OneStoneInBD({KXCC_PAO, KXCC_COL_BK, 210}, {4, 2}));
    // The cannon on (4,2) now stands between the generals on file 4, which makes the set-up valid.
    EXPECT_EQ(board.is_ValidAddStones(), 1);

    EXPECT_EQ(board.del_LastAddOneStone().c_type, KXCC_PAO);
    EXPECT_EQ(board.stoneAt({4, 2}).c_type, -1);  // a removed piece leaves kind -1, counted as empty
    EXPECT_EQ(board.del_LastAddOneStone().c_type, KXCC_JIANG);
    EXPECT_FALSE(board.haveKing(KXCC_COL_BK));
    EXPECT_EQ(board.jiangPos(KXCC_COL_BK), QPoint(-1, -1));
    EXPECT_TRUE(board.add_OneStoneInBD({KXCC_JIANG, KXCC_COL_BK, 201}, {3, 0}));
    EXPECT_TRUE(board.add_OneStoneInBD({KXCC_CHE, KXCC_COL_BK, 208}, {4, 2}));  // on the removed square
}

TEST_F(BoardTest, BoardStonesAndColourListsInScanOrder) {
    board.ini_StoneToBoard();
    const QList<CXCCStone> stones = board.get_NowBoardStones();
    ASSERT_EQ(stones.size(), 32);
    EXPECT_EQ(stones.first().c_id, 209);  // (0,0): black chariot 9
    EXPECT_EQ(stones.first().c_pos, QPoint(0, 0));
    EXPECT_EQ(stones.last().c_id, 109);  // (8,9): red chariot 9
    QList<QPoint> red;
    board.get_OneColAllStone(KXCC_COL_RD, &red);
    EXPECT_EQ(red.size(), 16);
    EXPECT_EQ(red.first(), QPoint(0, 6));
    // The list still holds the 16 red squares from the call above, so an empty result shows that
    // old entries are dropped even for a colour that has no stones.
    board.get_OneColAllStone(0, &red);
    EXPECT_TRUE(red.isEmpty());
}

}  // namespace

}  // namespace ckxccboard_test
