/*
 * Checks the gomoku rule object through its defaults, new-game settings, colour swap, comparison,
 * conversion to and from the negotiation record, and display text. Each test builds its own rule
 * objects, so no state passes between them and they can run in any order.
 */
#include "client/gomoku/core/CKXWZQGmRule.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

TEST(WZQGmRule, DefaultsAndNewGame) {
    TKXWZQGmRule rule;
    EXPECT_EQ(rule.p_road, 15);
    EXPECT_EQ(rule.tm_all, 0);
    // Set before ini_NGmInfo so that the later check can show the call leaves this flag alone
    // while it fills the time fields.
    rule.is_regm = true;
    rule.ini_NGmInfo(1);
    EXPECT_EQ(rule.tm_all, 900);
    EXPECT_EQ(rule.tm_sec, 30);
    EXPECT_EQ(rule.tm_sct, 3);
    EXPECT_EQ(rule.gmtype, 1);
    EXPECT_TRUE(rule.is_regm) << "kept";
    TKXWZQGmRule::set_Default_GMRule(&rule);
    EXPECT_EQ(rule.gmtype, 10);
    // There is no expectation here: the test passes if the null call returns without crashing.
    TKXWZQGmRule::set_Default_GMRule(nullptr);
}

TEST(WZQGmRule, ColourReversalAndEquality) {
    // Colours 1 and 2 swap. The 7 covers a value outside the known colours, which comes out as 0
    // and not as 7.
    for (auto [colour, reversed] : {std::pair{1, 2}, {2, 1}, {0, 0}, {7, 0}}) {
        TKXWZQGmRule r;
        r.stone_col = colour;
        TKXWZQGmRule copy;
        copy.set_Rule(&r, true);
        EXPECT_EQ(copy.stone_col, reversed) << colour;
    }
    TKXWZQGmRule a, b;
    a.ini_NGmInfo(2);
    b.ini_NGmInfo(2);
    b.is_regm = true;
    EXPECT_TRUE(a.is_EqualRuIf(&b)) << "the rematch flag is not compared";
    b.p_road = 19;
    EXPECT_FALSE(a.is_EqualRuIf(&b));
    EXPECT_FALSE(a.is_EqualRuIf(nullptr));
}

TEST(WZQGmRule, NegotiationRecordRoundTrip) {
    TKXZKNGmConsule net;
    net.chs_go_bdsize = 19;
    net.tm_all = 600;
    net.stone_col = 2;
    net.gmtype = 1;
    const TKXWZQGmRule rule(&net);
    EXPECT_EQ(rule.p_road, 19);
    EXPECT_EQ(rule.stone_col, 2);
    const auto back = rule.get_ConstNetObj();
    EXPECT_EQ(back->chs_go_bdsize, 19);
    EXPECT_EQ(back->tm_all, 600);
    EXPECT_EQ(back->rmid, 0) << "other fields keep the record's defaults";
    EXPECT_TRUE(back->is_sysjudge);
}

TEST(WZQGmRule, GameTypeText) {
    const platform::MapLanguageTexts lang{{"GAME_TPCONT", "a"}, {"GAME_TPFDSP", "b"}, {"GAME_TPZKCNT", "c"}};
    TKXWZQGmRule rule;
    // Type 0 shares the text of type 10.
    for (auto [type, text] : {std::pair{1, "a"}, {2, "b"}, {10, "c"}, {0, "c"}}) {
        rule.gmtype = type;
        EXPECT_EQ(rule.get_GmTpShowStr(lang), text);
    }
}
