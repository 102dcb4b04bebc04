// The conditions of a draughts game.
#include "client/draughts/core/CKXPDGmRuleIf.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

using namespace draughts;

namespace {

// The negotiation record's fields as the shared model names them.
struct Consule {
    // rmid has no counterpart in the rule; its default of 77 shows whether the conversion leaves
    // unrelated fields alone.
    qint32 tm_all = 0, tm_step = 0, gmtype = 0, stone_col = 0, reg_count = 0, rmid = 77;
};

}  // namespace

TEST(DraughtsGameRule, DefaultsEqualityAndColours) {
    TKXPDGmRuleIf a;
    TKXPDGmRuleIf b;
    a.ini_NGmInfo(1);
    b.ini_NGmInfo(1);
    // Set on one side only, to show that is_regm takes no part in the comparison.
    b.is_regm = true;
    EXPECT_TRUE(a.is_EqualRuIf(&b));
    b.ini_NGmInfo(2);
    EXPECT_FALSE(a.is_EqualRuIf(&b));
    EXPECT_FALSE(a.is_EqualRuIf(nullptr));
    EXPECT_EQ(a.time_base, 900);
    EXPECT_EQ(a.time_adsec, 3);

    b.stone_col = 2;
    // With true as second argument the colour is taken from the other player's side: 2 becomes 1,
    // while 0, no colour chosen, stays 0.
    a.set_Rule(&b, true);
    EXPECT_EQ(a.stone_col, 1);
    EXPECT_EQ(a.game_type, 2);
    b.stone_col = 0;
    a.set_Rule(&b, true);
    EXPECT_EQ(a.stone_col, 0);
    // A colour outside 1 and 2 falls back to 0 when reverted.
    a.stone_col = 5;
    a.doRevert_Color();
    EXPECT_EQ(a.stone_col, 0);
    a.stone_col = 1;
    a.doRevert_Color();
    EXPECT_EQ(a.stone_col, 2);

    TKXPDGmRuleIf::set_Default_GMRule(&a);
    EXPECT_EQ(a.game_type, 10);
    EXPECT_EQ(a.regt_count, 0);
}

TEST(DraughtsGameRule, NegotiationRecordBothWays) {
    const Consule c{600, 5, 2, 1, 3};
    const TKXPDGmRuleIf rule(&c);
    EXPECT_EQ(rule.time_base, 600);
    EXPECT_EQ(rule.time_adsec, 5);
    EXPECT_EQ(rule.game_type, 2);
    EXPECT_EQ(rule.stone_col, 1);
    EXPECT_EQ(rule.regt_count, 3);
    // Builds a new record instead of changing c, so rmid below is the default of Consule.
    const std::unique_ptr<Consule> back = rule.get_ConstNetObj<Consule>();
    EXPECT_EQ(back->tm_all, 600);
    EXPECT_EQ(back->reg_count, 3);
    EXPECT_EQ(back->rmid, 77);

    const platform::MapLanguageTexts texts{
        {"GAME_TPCONT", "Rated"}, {"GAME_TPFDSP", "Friendly"}, {"GAME_TPZKCNT", "Contest"}};
    // Type 2 reads as friendly and type 10 as a contest.
    EXPECT_EQ(rule.get_GmTpShowStr(texts), QStringLiteral("Friendly"));
    TKXPDGmRuleIf contest;
    contest.game_type = 10;
    EXPECT_EQ(contest.get_GmTpShowStr(texts), QStringLiteral("Contest"));
}
