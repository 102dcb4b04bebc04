/*
 * Checks the small helpers and records that work without a board: square flipping and range tests,
 * the look-back through a move history, copying of move and rule records, and the texts made from
 * verdict codes. Each test builds its own values, so none depends on another.
 */
#include "client/cchess/core/CKXCCLogicDef.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

using namespace cchess;

namespace {

TEST(LogicDef, FlipsSquaresAndGivesOriginOffTheBoard) {
    EXPECT_EQ(get_CCFlipPos(QPoint(0, 0)), QPoint(8, 9));
    EXPECT_EQ(get_CCFlipPos(3, 7), QPoint(5, 2));
    // On the board the flip is (8 - x, 9 - y), so (3,7) becomes (5,2). Off it the result is (0,0),
    // which is also the flip of (8,9); a caller that needs to tell them apart must test the square
    // first.
    EXPECT_EQ(get_CCFlipPos(9, 0), QPoint(0, 0));
    EXPECT_EQ(get_CCFlipPos(-1, 5), QPoint(0, 0));
    QPoint out;
    trs_CCFlipPos(QPoint(4, 9), out);
    EXPECT_EQ(out, QPoint(4, 0));
    EXPECT_TRUE(is_CCStoneId(101));
    EXPECT_TRUE(is_CCStoneId(216));
    EXPECT_FALSE(is_CCStoneId(100));
    EXPECT_FALSE(is_CCStoneId(217));
    EXPECT_FALSE(is_CCBoardPos(QPoint(8, 10)));
}

TEST(LogicDef, LooksBackOnlyAtTheOtherSidesMoves) {
    TKXCCHistory history;
    // Move i lands on (i,1), so the file of a queried square names the move. The look-back takes
    // every second move from the latest: with four moves and n = 3 it sees moves 3 and 1 but not
    // 2.
    for (int i = 0; i < 4; ++i) history.stone_movs.emplace_back(QPoint(i, 0), QPoint(i, 1));
    EXPECT_FALSE(history.is_StMvInLastNRound(QPoint(3, 1)));  // four moves, n = 5
    EXPECT_TRUE(history.is_StMvInLastNRound(QPoint(3, 1), 3));
    EXPECT_TRUE(history.is_StMvInLastNRound(QPoint(1, 0), 3));   // count - 3
    EXPECT_FALSE(history.is_StMvInLastNRound(QPoint(2, 0), 3));  // count - 2: the other side
    EXPECT_FALSE(history.is_StMvInLastNRound(QPoint(3, 1), 0));
    history.stone_movs.emplace_back(QPoint(4, 0), QPoint(4, 1));
    EXPECT_TRUE(history.is_StMvInLastNRound(QPoint(0, 1)));   // count - 5
    EXPECT_FALSE(history.is_StMvInLastNRound(QPoint(1, 1)));  // count - 4
}

TEST(LogicDef, MoveDataCopiesWithoutTheRuleFields) {
    CXCCMovPs source(QPoint(1, 2), QPoint(3, 4));
    source.is_chk = true;
    source.eat_st = 205;
    source.atk_st = {201, 202};
    source.stp_note = QStringLiteral("note");
    source.mv_rule_sysjdg = 2001;
    CXCCMovPs target;
    target.set_MvData(&source);
    EXPECT_EQ(target.src_pos, QPoint(1, 2));
    EXPECT_TRUE(target.is_chk);
    EXPECT_EQ(target.atk_st, source.atk_st);
    EXPECT_EQ(target.stp_note, QStringLiteral("note"));
    EXPECT_EQ(target.mv_rule_sysjdg, 0);
    // A null source clears the attack list but leaves the squares as they were.
    target.set_MvData(nullptr);
    EXPECT_TRUE(target.atk_st.isEmpty());
    EXPECT_EQ(target.src_pos, QPoint(1, 2));
    const qint32 ids[] = {210, 211, 212};
    target.set_AttkStIds(ids);
    EXPECT_EQ(target.atk_st.size(), 3);
}

TEST(LogicDef, RuleRecordColourEqualityAndDefaults) {
    TKXCChsGameRuleInfo rule;
    for (const auto& [from, to] : {std::pair{1, 2}, {2, 1}, {0, 0}, {3, 0}}) {
        rule.stone_col = from;
        rule.doRevert_Color();
        EXPECT_EQ(rule.stone_col, to);
    }
    TKXCChsGameRuleInfo other;
    other.is_regm = true;
    // is_regm takes no part in the comparison, and set_Rule below does not copy it either, so it
    // stays false in the target.
    EXPECT_TRUE(rule.is_EqualRuIf(&other));
    EXPECT_FALSE(rule.is_EqualRuIf(nullptr));
    other.time_step = 5;
    EXPECT_FALSE(rule.is_EqualRuIf(&other));
    rule.set_Rule(&other);
    EXPECT_TRUE(rule.is_EqualRuIf(&other));
    EXPECT_FALSE(rule.is_regm);
    TKXCChsGameRuleInfo::set_Default_GMRule(&rule);
    EXPECT_EQ(rule.game_type, 10);
    EXPECT_EQ(rule.regt_count, 0);
}

TEST(LogicDef, RuleVerdictAndPromptTexts) {
    const platform::MapLanguageTexts texts{
        {QStringLiteral("CGR_ALRD_E"), QStringLiteral("no capture in %1% rounds")},
        {QStringLiteral("CGR_LHGT_F"), QStringLiteral("perpetual check")},
        {QStringLiteral("CGR_DPLP_E"), QStringLiteral("repetition")},
        {QStringLiteral("CGR_NOTE_E"), QStringLiteral("E")},
        {QStringLiteral("CGR_NOTE_F"), QStringLiteral("F")},
        {QStringLiteral("CGR_NOTE_CAP"), QStringLiteral("rule")},
    };
    EXPECT_EQ(get_CCRuleText(1001, texts), QStringLiteral("no capture in 30 rounds"));
    EXPECT_EQ(get_CCRuleText(1003, texts), QStringLiteral("repetition"));
    // The note wraps the verdict text, and the code's thousands pick its letter: E for 1001, F for
    // 2001.
    EXPECT_EQ(get_CCRuleNoteText(2001, texts), QStringLiteral("F ( rule : perpetual check )"));
    EXPECT_EQ(get_CCRuleNoteText(1001, texts), QStringLiteral("E ( rule : no capture in 30 rounds )"));
    // 1005 and 2003 share their thousands with known codes but still give empty texts, so the
    // range alone does not make a code valid.
    for (const qint32 code : {0, 999, 1005, 2003}) {
        EXPECT_TRUE(get_CCRuleText(code, texts).isEmpty()) << code;
        EXPECT_TRUE(get_CCRuleNoteText(code, texts).isEmpty()) << code;
    }
}

}  // namespace
