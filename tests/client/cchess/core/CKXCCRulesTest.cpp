/*
 * Tests the Chinese chess rules on repetition, checking, chasing and long play without a capture,
 * first on hand-made move lists and then on a real board. The list tests build a history with
 * moves, let checks, chases or loops mark it, and pass it through judge to TKXCCBoard::judgeMoves,
 * which yields a code, a prompt and a verdict. The board tests play with go_Stone and read what
 * the history recorded. Both share ruleTexts, where a rule's text is its own code, except for
 * 1001, whose text has a place for the number of rounds.
 */
#include "CChessTestSupport.h"

#include "platform/LanguageTexts.h"

#include <vector>

namespace ckxccrules_test {

using namespace cchess;

namespace {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for each board and judgement that uses it.
const platform::MapLanguageTexts& ruleTexts() {
    static const platform::MapLanguageTexts texts{
        {QStringLiteral("CGR_LPGT_F"), QStringLiteral("2000")},
        {QStringLiteral("CGR_LHGT_F"), QStringLiteral("2001")},
        {QStringLiteral("CGR_LAST_F"), QStringLiteral("2002")},
        {QStringLiteral("CGR_DPLP_E"), QStringLiteral("1000")},
        {QStringLiteral("CGR_ALRD_E"), QStringLiteral("%1% rounds")},
        {QStringLiteral("CGR_DPGT_E"), QStringLiteral("1002")},
        {QStringLiteral("CGR_DPAK_E"), QStringLiteral("1004")},
        {QStringLiteral("CGR_NOTE_E"), QStringLiteral("E")},
        {QStringLiteral("CGR_NOTE_F"), QStringLiteral("F")},
        {QStringLiteral("CGR_NOTE_CAP"), QStringLiteral("c")},
    };
    return texts;
}

QString note(qint32 code) { return get_CCRuleNoteText(code, ruleTexts()); }

// A history of n different moves; the helpers below mark some of them.
std::vector<CXCCMovPs> moves(int n) {
    std::vector<CXCCMovPs> list;
    // Starting squares stay different up to 90 moves, and the longest list here has 70. Move 13,
    // for example, goes from (4, 1) to (4, 6). The moves need not be legal, since judgeMoves gets
    // the list without a board.
    for (int i = 0; i < n; ++i) list.emplace_back(QPoint(i % 9, i / 9), QPoint(i % 9, (i / 9 + 5) % 10));
    return list;
}

// Marks the moves at count - 1 - 2k (mover) or count - 2 - 2k (opponent), k < times.
template <typename Mark>
void markSide(std::vector<CXCCMovPs>& list, bool mover, int times, Mark mark) {
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < times; ++k) {
        // Counting starts at the newest move, so the mover is whoever played last. With 9 moves,
        // five marks for the mover fall on 8, 6, 4, 2 and 0, and four for the opponent on 7, 5, 3
        // and 1.
        const int index = n - (mover ? 1 : 2) - 2 * k;
        // Marks that would fall before the oldest move are dropped; the cast to size_t would turn
        // a negative index into a huge one.
        if (index >= 0) mark(list[static_cast<size_t>(index)]);
    }
}

void checks(std::vector<CXCCMovPs>& list, bool mover, int times) {
    markSide(list, mover, times, [](CXCCMovPs& m) { m.is_chk = true; });
}

void chases(std::vector<CXCCMovPs>& list, bool mover, int times, qint32 id) {
    markSide(list, mover, times, [id](CXCCMovPs& m) { m.atk_st.append(id); });
}

// Both sides alternate two moves: A, B, A, B ... for the mover and C, D ... for the other.
void loops(std::vector<CXCCMovPs>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int back = n - i;  // 1 for the newest
        const bool mover = back % 2 == 1;
        // For back 1 to 4 this gives the mover's a to b, the opponent's a to b, then both moves
        // back; back 5 equals back 1. Only the squares are rewritten, so checks can be marked on
        // the same list.
        const bool first = ((back - 1) / 2) % 2 == 0;
        const QPoint a = mover ? QPoint(1, 9) : QPoint(1, 0);
        const QPoint b = mover ? QPoint(2, 7) : QPoint(2, 2);
        list[static_cast<size_t>(i)].src_pos = first ? a : b;
        list[static_cast<size_t>(i)].dst_pos = first ? b : a;
    }
}

struct Judged {
    qint32 code;
    QString prompt, verdict;
};

Judged judge(const std::vector<CXCCMovPs>& list, qint32 lastChkOrEt = 0) {
    Judged j;
    j.code = TKXCCBoard::judgeMoves(list, lastChkOrEt, ruleTexts(), &j.prompt, &j.verdict);
    return j;
}

// All seven moves are checks, four of them by the side that moved last, and still not even a
// warning comes out.
TEST(RuleJudgement, NeedsEightMoves) {
    auto list = moves(7);
    for (CXCCMovPs& m : list) m.is_chk = true;
    const Judged j = judge(list);
    EXPECT_EQ(j.code, 0);
    EXPECT_TRUE(j.prompt.isEmpty());
    EXPECT_TRUE(j.verdict.isEmpty());
}

TEST(RuleJudgement, VerdictsAndPrompts) {
    // The code judges the newest move, while promptCode is the warning issued with it. After eight
    // plies with four checks by the opponent the code is 0 and the prompt 2001, because the
    // opponent moves next and a fifth check would lose.
    const struct {
        const char* name;
        int count;
        std::function<void(std::vector<CXCCMovPs>&)> build;
        qint32 code;
        qint32 promptCode;  // 0: no prompt
    } cases[] = {
        {"perpetual check", 9, [](auto& l) { checks(l, true, 5); }, 2001, 0},
        {"four checks warn the other side", 8, [](auto& l) { checks(l, false, 4); }, 0, 2001},
        {"mutual check warned", 8,
         [](auto& l) {
             checks(l, true, 4);
             checks(l, false, 4);
         },
         0, 1002},
        {"mutual check", 9,
         [](auto& l) {
             checks(l, true, 5);
             checks(l, false, 4);
         },
         1002, 1002},
        {"perpetual chase", 9, [](auto& l) { chases(l, true, 5, 205); }, 2002, 0},
        {"chase of a non-piece id", 9, [](auto& l) { chases(l, true, 5, 300); }, 0, 0},
        {"mutual chase", 10,
         [](auto& l) {
             chases(l, true, 5, 205);
             chases(l, false, 4, 105);
         },
         1004, 1004},
        {"repetition warned", 8, [](auto& l) { loops(l); }, 0, 1000},
        {"repetition", 9, [](auto& l) { loops(l); }, 1000, 1000},
        {"repetition with the other side checking three times", 8,
         [](auto& l) {
             loops(l);
             checks(l, false, 3);
         },
         0, 2000},
        {"the check warning replaces the 2000 one", 8,
         [](auto& l) {
             loops(l);
             checks(l, false, 4);
         },
         0, 2001},
        {"no capture for 59 plies", 59, [](auto&) {}, 0, 1001},
        {"no capture for 60 plies", 60, [](auto&) {}, 1001, 0},
    };
    for (const auto& c : cases) {
        auto list = moves(c.count);
        c.build(list);
        const Judged j = judge(list);
        EXPECT_EQ(j.code, c.code) << c.name;
        // A case without a prompt compares with a null QString, which Qt treats as equal to an
        // empty one.
        EXPECT_EQ(j.prompt, c.promptCode ? note(c.promptCode) : QString()) << c.name;
        EXPECT_EQ(j.verdict, get_CCRuleText(c.code, ruleTexts())) << c.name;
    }
    // Two plies make a round, so 60 plies put 30 into the text's placeholder.
    EXPECT_EQ(judge(moves(60)).verdict, QStringLiteral("30 rounds"));
}

// With 10 as the starting point, 60 moves count as 50 and pass, 69 count as 59 and bring the
// warning, and 70 count as 60 and bring verdict 1001.
TEST(RuleJudgement, NoCaptureCountRunsFromTheLastCheckOrCapture) {
    EXPECT_EQ(judge(moves(60), 10).code, 0);
    EXPECT_EQ(judge(moves(69), 10).prompt, note(1001));
    EXPECT_EQ(judge(moves(70), 10).code, 1001);
}

class RulesOnBoard : public ::testing::Test {
protected:
    TKXCCBoard board{ruleTexts()};
};

// The chariot follows the king between rows 0 and 1, so red checks on plies 0, 2, 4, 6 and 8. The
// same moves also repeat, yet the check rule decides and the result is a loss instead of a draw.
TEST_F(RulesOnBoard, PerpetualCheckLosesOnTheFifthCheck) {
    test::setFen(board, "4k4/R8/9/9/9/9/9/9/9/3K5 w");
    const struct {
        QPoint from, to;
        qint32 result;
    } plies[] = {{{0, 1}, {0, 0}, KXCC_MV_CHECK}, {{4, 0}, {4, 1}, KXCC_MV_MOVE},  {{0, 0}, {0, 1}, KXCC_MV_CHECK},
                 {{4, 1}, {4, 0}, KXCC_MV_MOVE},  {{0, 1}, {0, 0}, KXCC_MV_CHECK}, {{4, 0}, {4, 1}, KXCC_MV_MOVE},
                 {{0, 0}, {0, 1}, KXCC_MV_CHECK}, {{4, 1}, {4, 0}, KXCC_MV_MOVE},  {{0, 1}, {0, 0}, KXCC_MV_RULELOSE}};
    // Each ply builds on the board left by the one before, so the first wrong result ends the
    // test.
    for (const auto& ply : plies) ASSERT_EQ(board.go_Stone(ply.from, ply.to), ply.result);
    const auto& history = board.history().stone_movs;
    // Entry 7 is black's fourth reply: eight plies are now enough for the warning, and red can
    // still choose another move.
    EXPECT_EQ(history[7].mv_rule_pmt, note(2001));
    EXPECT_EQ(history.back().mv_rule_sysjdg, 2001);
    EXPECT_EQ(history.back().mv_rule_rst, QStringLiteral("2001"));
}

TEST_F(RulesOnBoard, RepeatedHorseMovesDrawOnTheNinthPly) {
    board.ini_StoneToBoard();
    const QPoint a(1, 9), b(2, 7), c(1, 0), d(2, 2);
    // Four plies bring both horses home again. Eight plies run the cycle twice and earn the
    // warning, and the ninth, a to b once more, is the draw.
    const std::pair<QPoint, QPoint> cycle[] = {{a, b}, {c, d}, {b, a}, {d, c}};
    for (int ply = 0; ply < 8; ++ply)
        ASSERT_EQ(board.go_Stone(cycle[ply % 4].first, cycle[ply % 4].second), KXCC_MV_MOVE) << ply;
    EXPECT_EQ(board.history().stone_movs.back().mv_rule_pmt, note(1000));
    EXPECT_EQ(board.go_Stone(a, b), KXCC_MV_RULEDRAW);
    EXPECT_EQ(board.history().stone_movs.back().mv_rule_sysjdg, 1000);
}

TEST_F(RulesOnBoard, ChasingTheSamePieceRecordsItsId) {
    // Black's chariot keeps running between (0,0) and (0,1); red's chariot follows it.
    test::setFen(board, "r3k4/9/9/9/9/9/9/9/9/R2K5 w");
    ASSERT_EQ(board.go_Stone({0, 9}, {1, 9}), KXCC_MV_MOVE);
    ASSERT_EQ(board.go_Stone({0, 0}, {0, 1}), KXCC_MV_MOVE);
    ASSERT_EQ(board.go_Stone({1, 9}, {2, 9}), KXCC_MV_MOVE);
    ASSERT_EQ(board.go_Stone({0, 1}, {0, 2}), KXCC_MV_MOVE);
    ASSERT_EQ(board.go_Stone({2, 9}, {1, 9}), KXCC_MV_MOVE);
    ASSERT_EQ(board.go_Stone({0, 2}, {0, 3}), KXCC_MV_MOVE);
    // Red's chariot goes onto black's file: it attacks the chariot that moved last.
    ASSERT_EQ(board.go_Stone({1, 9}, {0, 9}), KXCC_MV_MOVE);
    const CXCCMovPs& chase = board.history().stone_movs.back();
    ASSERT_EQ(chase.atk_st.size(), 1);
    EXPECT_EQ(chase.atk_st.front(), 208);  // the first black chariot of the position
}

}  // namespace

}  // namespace ckxccrules_test
