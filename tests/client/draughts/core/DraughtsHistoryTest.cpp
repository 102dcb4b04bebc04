// Draw rules read from the move history.
#include "DraughtsBoardSupport.h"

#include "client/draughts/core/CKXPDHistory.h"

#include <gtest/gtest.h>

using namespace draughts;

namespace {

// A quiet move leaves etst_lst empty; with captures set, one taken black man is appended, and that
// list is the only trace of a capture in the entry.
TPdMvMkClrIf entry(qint32 kind, qint32 from, qint32 to, qint32 status = PD_BDSTS_NORMAL, bool captures = false) {
    TPdMvMkClrIf e;
    e.mvmk_obj.srcst_tp = kind;
    e.mvmk_obj.srcpos = pt(from);
    e.mvmk_obj.dstpos = pt(to);
    e.mvmk_obj.bd_sts = status;
    if (captures) {
        TPDStone taken;
        taken.set_StVal(PD_KIND_MAN, PD_COL_BLACK, 0, 1, 6);
        e.etst_lst.append(taken);
    }
    return e;
}

// White's king goes 46-41-46-41-46, black's 5-10-5-10-5; the first white
// move may start elsewhere.
TKXPDHistory shuffle(qint32 firstFrom) {
    // The result holds eight half-moves. From 46, the kings stand on 46 and 5 before the first
    // move and after half-moves 4 and 8, which is three times; from 37 that position occurs only
    // twice.
    TKXPDHistory h;
    h.append(entry(PD_KIND_KING, firstFrom, 41));
    h.append(entry(PD_KIND_KING, 5, 10));
    for (int i = 0; i < 3; ++i) {
        h.append(entry(PD_KIND_KING, i % 2 == 0 ? 41 : 46, i % 2 == 0 ? 46 : 41));
        h.append(entry(PD_KIND_KING, i % 2 == 0 ? 10 : 5, i % 2 == 0 ? 5 : 10));
    }
    return h;
}

TKXPDHistory withStatus(int count, qint32 status, qint32 kind = PD_KIND_MAN) {
    TKXPDHistory h;
    // Three man moves with normal status come first, so a run counted back from the end has
    // something to stop at. count is the length of the run, not of the history.
    for (int i = 0; i < 3; ++i) h.append(entry(PD_KIND_MAN, 31, 27));
    for (int i = 0; i < count; ++i) h.append(entry(kind, 46, 41, status));
    return h;
}

}  // namespace

TEST(DraughtsHistory, ThirdRepetitionAndItsWarning) {
    EXPECT_EQ(shuffle(46).doParse_Rst_E3(), PD_END_REPETITION);
    EXPECT_EQ(shuffle(46).doParse_Rst(), PD_END_REPETITION);
    EXPECT_EQ(shuffle(37).doParse_Rst_E3(), PD_WARN_OFFSET + PD_END_REPETITION);

    TKXPDHistory seven;
    const TKXPDHistory eight = shuffle(46);
    // Without its first move the history no longer covers the full cycle, and the verdict 0 means
    // neither a draw nor a warning.
    for (const TPdMvMkClrIf& e : eight.entries().mid(1)) seven.append(e);
    EXPECT_EQ(seven.doParse_Rst_E3(), 0);

    TKXPDHistory withCapture;
    const QList<TPdMvMkClrIf> moves = shuffle(46).entries();
    for (qsizetype i = 0; i < moves.size(); ++i) {
        TPdMvMkClrIf e = moves[i];
        // A capture cannot be undone, so no earlier position can return after it. One default
        // stone in the middle of the cycle is enough to break the repetition.
        if (i == 5) e.etst_lst.append(TPDStone());
        withCapture.append(e);
    }
    EXPECT_EQ(withCapture.doParse_Rst_E3(), 0);
}

TEST(DraughtsHistory, RunsOfStatusAndKingMoves) {
    struct Case {
        TKXPDHistory history;
        qint32 verdict;
    };
    // Runs are counted in half-moves: 10 entries are five moves by each side, 32 are sixteen and
    // 50 are twenty-five. The warning starts two half-moves before the draw, at 8, 30 and 48.
    const Case cases[] = {
        {withStatus(7, PD_BDSTS_KING_VS_TWO), 0},
        {withStatus(8, PD_BDSTS_KING_VS_TWO), PD_WARN_OFFSET + PD_END_5_MOVES},
        {withStatus(10, PD_BDSTS_KING_VS_TWO), PD_END_5_MOVES},
        {withStatus(29, PD_BDSTS_KING_VS_THREE), 0},
        {withStatus(30, PD_BDSTS_KING_VS_THREE), PD_WARN_OFFSET + PD_END_16_MOVES},
        {withStatus(32, PD_BDSTS_KING_VS_THREE), PD_END_16_MOVES},
        {withStatus(47, PD_BDSTS_NORMAL, PD_KIND_KING), 0},
        {withStatus(48, PD_BDSTS_NORMAL, PD_KIND_KING), PD_WARN_OFFSET + PD_END_25_KING_MOVES},
        {withStatus(50, PD_BDSTS_NORMAL, PD_KIND_KING), PD_END_25_KING_MOVES},
        // A long game before the run changes nothing.
        {withStatus(120, PD_BDSTS_NORMAL, PD_KIND_KING), PD_END_25_KING_MOVES},
    };
    for (const Case& c : cases) EXPECT_EQ(c.history.doParse_Rst(), c.verdict) << c.history.count();
}

TEST(DraughtsHistory, DrawsGoBeforeWarnings) {
    // The repetition warning holds and so does the five-move draw.
    TKXPDHistory h = withStatus(2, PD_BDSTS_KING_VS_TWO);
    const TKXPDHistory repeated = shuffle(37);
    for (const TPdMvMkClrIf& e : repeated.entries()) {
        TPdMvMkClrIf s = e;
        // The two entries already in h and these eight make a run of ten half-moves, just enough
        // for the five-move draw.
        s.mvmk_obj.bd_sts = PD_BDSTS_KING_VS_TWO;
        h.append(s);
    }
    EXPECT_EQ(h.doParse_Rst_E3(), PD_WARN_OFFSET + PD_END_REPETITION);
    EXPECT_EQ(h.doParse_Rst_SKm_5(), PD_END_5_MOVES);
    EXPECT_EQ(h.doParse_Rst(), PD_END_5_MOVES);
}

TEST(DraughtsHistory, BoardPlayFeedsTheRules) {
    // Two lone kings shuffle on the board: the status and the repetition are
    // read from what the board recorded.
    TKXPDBoard board;
    setUp(board, "W:WK46:BK1");
    // Four half-moves bring both kings home, so the starting position stands after 0, 4 and 8
    // half-moves. Its first occurrence precedes every recorded entry and still has to count.
    const qint32 route[][2] = {{46, 41}, {1, 7}, {41, 46}, {7, 1}, {46, 41}, {1, 7}, {41, 46}, {7, 1}};
    for (const auto& m : route) ASSERT_GT(board.doMvStn_Dt(pt(m[0]), pt(m[1]), true), 0);
    EXPECT_EQ(board.history().doParse_Rst_E3(), PD_END_REPETITION);
    // Eight half-moves are two short of the five-move draw, so this rule only warns and the
    // repetition decides the combined verdict below.
    EXPECT_EQ(board.history().doParse_Rst_SKm_5(), PD_WARN_OFFSET + PD_END_5_MOVES);
    EXPECT_EQ(board.history().doParse_Rst(), PD_END_REPETITION);
    const std::optional<TPDPdnDsc> last = board.history().crt_LstMvQPPdnDsc();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->pdn_dsc_all, QStringLiteral("7-1"));
}
