/*
 * Plays short games on a TKXICBoard and checks which draw mark ruleMark() reports after them: the
 * fifty-move count, repetition or too little material. A game starts either from the initial array
 * or from a placement field that the helpers turn into stones, and moves go in through play() or
 * the knightWalk() search. Each test builds its own board, so the history that the counts depend
 * on starts afresh. The last test leaves the board aside and checks copying, comparing and colour
 * swapping of the game rule record.
 */
#include "IChessTestHelpers.h"
#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

#include <QSet>

namespace ichess_rule_test {

using namespace ichess;
using ichess::test::play;
using ichess::test::stonesFromPlacement;

TEST(IChessRules, EveryPawnMoveAndCaptureRestartsTheFiftyMoveCount) {
    TKXICBoard board;
    board.ini_StoneToBoard();
    // lastResetCount() is the number of plies played when the count last restarted. A quiet knight
    // move leaves it at 0, the pawn move on ply 2 sets it to 2, and the capture on ply 5 sets it
    // to 5.
    play(board, {"g1f3"});
    EXPECT_EQ(board.lastResetCount(), 0);
    play(board, {"d7d5"});
    EXPECT_EQ(board.lastResetCount(), 2);
    play(board, {"f3e5", "b8c6"});
    EXPECT_EQ(board.lastResetCount(), 2);
    play(board, {"e5c6"});
    EXPECT_EQ(board.lastResetCount(), 5);
    QPoint d, s;
    KXIC_Stone dst, src, r1, r2;
    KXIC_MOVPOS last;
    // Taking back the capture has to bring back the earlier restart point, 2, and not just step
    // down to 4.
    ASSERT_TRUE(board.go_OneBackSt(d, s, dst, src, last, r1, r2));
    EXPECT_EQ(board.lastResetCount(), 2);
}

namespace {

// Plays plies quiet knight moves inside the files b..e of ranks 5..8, never
// reaching a position seen before (depth-first, taking back dead ends).
bool knightWalk(TKXICBoard& board, qint32 col, int plies, QSet<QString>& seen) {
    if (plies == 0) return true;
    for (const KXIC_Stone& st : board.get_NowBoardStones()) {
        if (st.c_col != col || st.c_type != KXIC_KNIGHT) continue;
        for (const QPoint& to : board.CanMove_Stone(st.c_pos).value_or(QList<QPoint>())) {
            // Besides keeping to the area, this skips occupied squares, because a capture would
            // restart the fifty-move count that the walk is meant to build up.
            if (to.x() < 1 || to.x() > 4 || to.y() > 3 || board.stoneAt(to).c_type != 0) continue;
            KXIC_Stone eaten;
            if (board.go_Stone(st.c_pos, to, eaten) != KXIC_MV_MOVE) continue;
            // The key starts with the colour that has just moved, so the same placement with the
            // other side to move counts as a different position.
            QString key = QString::number(col);
            for (const KXIC_Stone& s : board.get_NowBoardStones())
                key += QStringLiteral("%1%2%3%4").arg(s.c_type).arg(s.c_col).arg(s.c_pos.x()).arg(s.c_pos.y());
            if (!seen.contains(key)) {
                // Keys stay in the set even when the branch fails, and the set is shared between
                // calls, so a later walk also avoids positions from an earlier one.
                seen.insert(key);
                if (knightWalk(board, get_ICOtherCol(col), plies - 1, seen)) return true;
            }
            // Reached when the position was already seen or the branch ran dry. A successful walk
            // returns above this point, so its moves remain on the board for the caller.
            QPoint d, s;
            KXIC_Stone dst, src, r1, r2;
            KXIC_MOVPOS last;
            board.go_OneBackSt(d, s, dst, src, last, r1, r2);
        }
    }
    return false;
}

}  // namespace

// From b..e on ranks 5..8 no knight attacks g3 or h1, so the walk gives no check, and the a-file
// stays empty for the rook.
TEST(IChessRules, FiftyMoveDrawUnlessTheHundredthPlyMates) {
    TKXICBoard board;
    ASSERT_TRUE(board.ini_BoardByAddStones(stonesFromPlacement("r1nn4/1NN5/8/8/8/6k1/8/7K")));
    QSet<QString> seen;
    // 98 plies are 49 moves for each side. White starts, so Black makes the last one and White is
    // to move again for ply 99.
    ASSERT_TRUE(knightWalk(board, KXIC_COL_WHITE, 98, seen));
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_FIFTY_WARN);
    ASSERT_TRUE(knightWalk(board, KXIC_COL_WHITE, 1, seen));
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_FIFTY_WARN);

    // Both endings need the same 99 plies behind them, so the quiet hundredth ply is played on a
    // copy and the mating one on the original.
    TKXICBoard quiet = board;
    ASSERT_TRUE(knightWalk(quiet, KXIC_COL_BLACK, 1, seen));
    EXPECT_EQ(quiet.ruleMark(), KXIC_SRULE_FIFTY);

    // The rook checks along the first rank while the king on g3 covers g2 and h2, and no knight
    // can get back to block. Mate on the hundredth ply takes precedence, so no draw mark is left.
    EXPECT_EQ(play(board, {"a8a1"}), KXIC_MV_CHECK);
    EXPECT_TRUE(board.is_BiHe(KXIC_COL_WHITE));
    EXPECT_EQ(board.ruleMark(), 0);
}

TEST(IChessRules, ThreefoldRepetition) {
    TKXICBoard board;
    board.ini_StoneToBoard();
    // The start position itself counts as the first occurrence, so these three plies repeat
    // nothing and the fourth makes the second occurrence.
    play(board, {"g1f3", "g8f6", "f3g1"});
    EXPECT_EQ(board.ruleMark(), 0);
    play(board, {"f6g8"});  // the start position, second time
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_REPEAT_WARN);
    play(board, {"g1f3", "g8f6", "f3g1"});
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_REPEAT_WARN);
    play(board, {"f6g8"});  // third time
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_REPEAT);
}

TEST(IChessRules, RepetitionNeedsTheSameCastlingRightsAndSideToMove) {
    TKXICBoard board;
    board.ini_StoneToBoard();
    play(board, {"e2e4", "e7e5"});
    // The king walks away and back: the position looks the same but castling is gone.
    play(board, {"e1e2", "e8e7", "e2e1", "e7e8"});
    EXPECT_EQ(board.ruleMark(), 0);
    // If the position after e7e5, which still had castling rights, were counted too, this would be
    // its third occurrence and the mark would already be KXIC_SRULE_REPEAT.
    play(board, {"e1e2", "e8e7", "e2e1", "e7e8"});
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_REPEAT_WARN);
    play(board, {"e1e2", "e8e7", "e2e1", "e7e8"});
    EXPECT_EQ(board.ruleMark(), KXIC_SRULE_REPEAT);
}

TEST(IChessRules, InsufficientMaterialRightAfterACapture) {
    // The mark belongs to the position after the move: in the first row the bishop takes the pawn
    // on a2, which leaves bishop against knight. The last row ends with the same material but
    // without a capture, and expects no mark.
    const struct {
        const char* placement;
        const char* move;
        qint32 mark;
    } cases[] = {
        {"4k3/8/8/8/8/2n5/p7/1B2K3", "b1a2", KXIC_SRULE_MINORS},     // bishop against knight
        {"4k3/8/8/8/8/5p2/8/4K1NN", "g1f3", KXIC_SRULE_TWOKNIGHTS},  // two knights against a bare king
        {"4k3/8/8/8/8/8/8/3rK3", "e1d1", KXIC_SRULE_MINORS},         // two bare kings
        {"4k3/8/8/8/8/8/6p1/4KB1B", "f1g2", 0},                      // two bishops
        {"4k3/8/8/8/8/8/r7/R3K3", "a1a2", 0},                        // rook
        {"4k3/8/8/3r4/8/2n5/8/1B1QK3", "d1d5", 0},                   // queen and bishop
        {"4k3/8/8/8/8/2n5/8/1B2K3", "b1a2", 0},                      // no capture
    };
    for (const auto& c : cases) {
        TKXICBoard board;
        ASSERT_TRUE(board.ini_BoardByAddStones(stonesFromPlacement(QString::fromLatin1(c.placement)))) << c.placement;
        play(board, {c.move});
        EXPECT_EQ(board.ruleMark(), c.mark) << c.placement;
    }
}

TEST(IChessRules, GameRuleRecord) {
    TKXIChsGameRuleInfo a;
    a.time_base = 600;
    a.stone_col = 1;
    TKXIChsGameRuleInfo b;
    b.set_Rule(&a);
    b.is_regm = true;
    EXPECT_TRUE(a.is_EqualRuIf(&b));
    EXPECT_FALSE(a.is_EqualRuIf(nullptr));
    // The swap turns 1 into 2. A value outside the pair, such as 5, falls back to 0, and 0 stays
    // 0.
    b.doRevert_Color();
    EXPECT_EQ(b.stone_col, 2);
    EXPECT_FALSE(a.is_EqualRuIf(&b));
    b.stone_col = 5;
    b.doRevert_Color();
    EXPECT_EQ(b.stone_col, 0);
    b.doRevert_Color();
    EXPECT_EQ(b.stone_col, 0);
    TKXIChsGameRuleInfo::set_Default_GMRule(&b);
    EXPECT_EQ(b.game_type, 10);
    EXPECT_EQ(b.regt_count, 0);
    EXPECT_EQ(b.time_base, 600);
    // Null has to be accepted; the test passes if the call simply returns.
    TKXIChsGameRuleInfo::set_Default_GMRule(nullptr);
}

}  // namespace ichess_rule_test
