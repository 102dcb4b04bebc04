/*
 * Checks the Go rule record, the captions built from it, and the clock that starts from negotiated
 * times. The caption tests fill a FakeModelServices with texts and then call static methods
 * without passing it, so the object has to exist before those calls and outlive them. The clock
 * test follows the times from a TKXZKNGmConsule into a TKXOrvanGmTmMng and on into further clocks,
 * separating a restart from a copy of the running state.
 */
#include "FakeModelServices.h"
#include "client/model/TKXGOGameRuleInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(GameRule, CopyCompareAndColour) {
    TKXGOGameRuleInfo rule;
    rule.time_base = 600;
    rule.white_yield = 7;
    rule.req_mod = 3;
    rule.is_regm = true;
    TKXGOGameRuleInfo other;
    // The copy takes the playing rules but not is_regm, and the comparison ignores both that flag
    // and perm_regt. A null source leaves the target as it was, and a null comparison is unequal.
    other.set_Rule(&rule);
    EXPECT_EQ(other.req_mod, 3);
    EXPECT_FALSE(other.is_regm);
    EXPECT_TRUE(other.is_EqualRuIf(&rule));
    other.perm_regt = 1;
    EXPECT_TRUE(other.is_EqualRuIf(&rule));
    other.white_yield = 6;
    EXPECT_FALSE(other.is_EqualRuIf(&rule));
    EXPECT_FALSE(other.is_EqualRuIf(nullptr));
    other.set_Rule(nullptr);
    EXPECT_EQ(other.white_yield, 6);

    // Colours 1 and 2 swap; other values, such as 7, end as 0.
    for (const auto& [from, to] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 1}, std::pair{7, 0}}) {
        rule.stone_col = from;
        rule.doRevert_Color();
        EXPECT_EQ(rule.stone_col, to) << from;
    }
}

TEST(GameRule, Defaults) {
    TKXGOGameRuleInfo rule;
    rule.time_base = 300;
    rule.stone_col = 2;
    rule.yield_count = 4;
    // Resets the rules but keeps the time and the stone colour, which the caller may have chosen
    // already. set_Default_GMLkOnRule clears the colour too.
    TKXGOGameRuleInfo::set_Default_GMRule(&rule);
    EXPECT_EQ(rule.game_rule, 1);
    EXPECT_EQ(rule.game_type, 10);
    EXPECT_EQ(rule.game_road, 19);
    EXPECT_EQ(rule.yield_count, 0);
    EXPECT_TRUE(rule.orbit_judge);
    EXPECT_EQ(rule.time_base, 300);
    EXPECT_EQ(rule.stone_col, 2);
    TKXGOGameRuleInfo::set_Default_GMLkOnRule(&rule);
    EXPECT_EQ(rule.stone_col, 0);
    TKXGOGameRuleInfo::set_Default_GMRule(nullptr);
    EXPECT_TRUE(TKXGOGameRuleInfo::get_IsCrtGoRoad(13));
    EXPECT_FALSE(TKXGOGameRuleInfo::get_IsCrtGoRoad(15));
}

TEST(GameRule, ChineseResultCaption) {
    FakeModelServices services;
    services.setText(QStringLiteral("MSG_GAMEOVERCHN"), QStringLiteral("S"));
    services.setText(QStringLiteral("MSG_CHNRESPREOVER"), QStringLiteral("+"));
    services.setText(QStringLiteral("MSG_CHNRESHALF"), QStringLiteral("H"));
    // Quarters are written as fractions and a half as its own word: 2.25 gives "2+1/4S", 2.5 gives
    // "2SH", and 0.5, having no whole part, "HS". Other remainders are dropped, so 7.1 gives "7S".
    // A negative value shows its whole part alone.
    const std::pair<float, const char*> cases[] = {
        {0.0f, ""},        {0.5f, "HS"}, {2.25f, "2+1/4S"}, {2.5f, "2SH"},  {0.25f, "1/4S"},
        {3.75f, "3+3/4S"}, {7.0f, "7S"}, {7.1f, "7S"},      {-2.5f, "-2S"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TKXGOGameRuleInfo::get_ChineseResultCaption(value), QString::fromLatin1(text)) << value;
}

TEST(GameRule, HandicapAndKomiText) {
    FakeModelServices services;
    // Each text is its own key in angle brackets, so an expected caption shows which texts were
    // used and in what order.
    for (const char* key : {"FMT_BKDB", "FMT_NODBT", "FMT_NODBTJPN", "FMT_WTDB", "MSG_GAMEOVERCHN", "MSG_GAMEOVERJPN",
                            "MSG_CHNRESPREOVER", "MSG_CHNRESHALF"})
        services.setText(QString::fromLatin1(key), QStringLiteral("<") + QString::fromLatin1(key) + u'>');
    TKXGOGameRuleInfo rule;
    rule.game_rule = 1;
    services.setText(QStringLiteral("APP_LV"), QStringLiteral("1"));
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule),
              QStringLiteral("<FMT_BKDB> 3<MSG_CHNRESPREOVER>3/4<MSG_GAMEOVERCHN>"));
    rule.yield_count = 2;
    // Under rule 1 white_yield is halved for display, so 7 shows as 3 and a half. Under rule 2 it
    // is shown unchanged: 6 stays 6.
    rule.white_yield = 7;
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule),
              QStringLiteral("<FMT_NODBT><FMT_WTDB> 3<MSG_GAMEOVERCHN><MSG_CHNRESHALF>"));

    services.setText(QStringLiteral("APP_LV"), QStringLiteral("3"));
    rule.yield_count = 0;
    rule.white_yield = 0;
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule), QStringLiteral("<FMT_BKDB> 3.75<MSG_GAMEOVERCHN>"));
    rule.game_rule = 2;
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule), QStringLiteral("<FMT_BKDB> 6.5<MSG_GAMEOVERJPN>"));
    rule.white_yield = 6;
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule), QStringLiteral("<FMT_WTDB> 6<MSG_GAMEOVERJPN>"));
    rule.yield_count = 3;
    rule.white_yield = 0;
    EXPECT_EQ(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(&rule), QStringLiteral("<FMT_NODBTJPN>"));
    EXPECT_TRUE(TKXGOGameRuleInfo::get_GmRuleYieldShowStr(nullptr).isEmpty());
}

TEST(GameClock, StartsFromAgreedValues) {
    TKXZKNGmConsule negotiation;
    EXPECT_EQ(negotiation.gmtype, 2);
    EXPECT_TRUE(negotiation.is_sysjudge);
    EXPECT_EQ(negotiation.chs_go_bdsize, 19);
    negotiation.tm_all = 600;
    negotiation.tm_sec = 30;
    negotiation.tm_sct = 3;
    const TKXZKNGmConsule copy(&negotiation);
    EXPECT_EQ(copy.tm_all, 600);
    EXPECT_EQ(TKXZKNGmConsule(nullptr).tm_all, 0);

    TKXOrvanGmTmMng clock;
    clock.tm_IsinRdSct = true;
    clock.ini_TmValByCst(&negotiation);
    EXPECT_EQ(clock.tm_remall, 600);
    EXPECT_EQ(clock.tm_remscnd, 30);
    EXPECT_EQ(clock.tm_remscount, 3);
    EXPECT_FALSE(clock.tm_IsinRdSct);

    clock.tm_remall = 12;
    clock.tm_IsinRdSct = true;
    const TKXOrvanGmTmMng copied(&clock);
    EXPECT_EQ(copied.tm_remall, 12);
    EXPECT_TRUE(copied.tm_IsinRdSct);
    TKXOrvanGmTmMng restarted;
    // ini_GmVal restarts from the agreed 600 although the source clock is down to 12; set_GmVal
    // takes over the 12.
    restarted.ini_GmVal(&clock);
    EXPECT_EQ(restarted.tm_remall, 600);
    EXPECT_FALSE(restarted.tm_IsinRdSct);
    restarted.set_GmVal(&clock);
    EXPECT_EQ(restarted.tm_remall, 12);
    restarted.set_GmVal(nullptr);
    EXPECT_EQ(restarted.tm_remall, 12);
    EXPECT_EQ(TKXOrvanGmTmMng(nullptr).tm_all, 0);
}

}  // namespace
