/*
 * Checks the HTML built for contests: stage tables, group pairings, prize texts and the contest
 * card. A fixture supplies short marker texts in place of real wording, so a test can tell from
 * the markers which text was chosen and where values went. The tests then look for fragments,
 * count separators or compare the end of the result. Null contests, null list entries and empty
 * lists are passed in as well, because the builders must skip them or return nothing.
 */
#include <gtest/gtest.h>

#include "CKXWebMsgUtil.h"
#include "HtmlColours.h"
#include "platform/LanguageTexts.h"

namespace {

// GoogleTest builds a fresh fixture for each test, so changes to info in one test do not reach
// another.
struct ContestFixture : ::testing::Test {
    platform::MapLanguageTexts lang{{QStringLiteral("ZKGM_CNTSTAGE_1"), QStringLiteral("STAGE1")},
                                    {QStringLiteral("ZKGM_CNTSTAGE_2"), QStringLiteral("STAGE2")},
                                    {QStringLiteral("ZKGM_CNTSTAGE_3"), QStringLiteral("STAGE3")},
                                    {QStringLiteral("CAP_USNICK"), QStringLiteral("NICKCOL")},
                                    {QStringLiteral("CNTWSG_GRPCTST"), QStringLiteral("%1%#%2%#%3%#%4%")},
                                    {QStringLiteral("ZKGM_GRPSRCTWIN_DMDCP"), QStringLiteral("both %4% %5% %6% %7%")},
                                    {QStringLiteral("ZKGM_GRPSRCTWIN_DMDCP_2"), QStringLiteral("neither")}};
    TKXWebMsgUtil util{{lang, QStringLiteral("/p/"), {}, {}}};
    TKXWebContestInfo info;
    // The less-than sign in the first name shows whether names are escaped. The 7 is the first
    // player's group, which the pairing test compares with its side.
    TKXWebGameInfo game{QStringLiteral("First<"), 10, 7, QStringLiteral("Second"), 20, QStringLiteral("<b>1:0</b>")};
};

}  // namespace

TEST_F(ContestFixture, PersonalStagesStopAtTheFirstEmptyOne) {
    // The second stage is empty, so the third is left out even though it has a game.
    const QString html = util.getPsScrCntHtmlStr(info, {&game}, {}, {&game});
    EXPECT_TRUE(html.contains(QStringLiteral("STAGE1")));
    EXPECT_FALSE(html.contains(QStringLiteral("STAGE3")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>First&lt;</td><td>10</td><td>Second</td><td>20</td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral(R"(<hr width="86%"></td></tr></table></span></div>)")));
}

TEST_F(ContestFixture, GroupPairingsKeepSideOneLeftAndSeparateOnlyBetween) {
    TKXWebGroupPairing a;
    // The first player's group is 7 and side 1 is 9, so the game is turned round and Second with
    // 20 comes first.
    a.gpscrct_gpid_1 = 9;  // the game's first player belongs to side 2
    a.gpscrct_cntlist = {&game};
    TKXWebGroupPairing empty;
    // The null entry is skipped, and the pairing without games adds neither a column row nor a
    // second rule.
    const QString rows = util.getGrpScrCntClrGmInfoHtml(QStringLiteral("[CR]"), {&a, nullptr, &empty});
    EXPECT_TRUE(rows.contains(QStringLiteral("<td>Second</td><td>20</td><td>First&lt;</td><td>10</td>")));
    EXPECT_EQ(rows.count(QStringLiteral("[CR]")), 1);  // the pairing without games has no column row
    EXPECT_EQ(rows.count(QStringLiteral(R"(<hr width="86%">)")), 1);
    EXPECT_FALSE(rows.endsWith(QStringLiteral("</td></tr></td></tr>")));
}

TEST_F(ContestFixture, GroupWinPrizesAndHeader) {
    EXPECT_TRUE(util.getGrpScrCntWinHtml(nullptr, {}, {}, {}, {}, 0).isEmpty());
    // A prize that is not a number, with a count of 0, falls back to the text without prizes.
    EXPECT_TRUE(util.getGrpScrCntWinHtml(&info, QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("x"), {}, 0)
                    .contains(QStringLiteral("neither")));
    const QString both = util.getGrpScrCntWinHtml(&info, QStringLiteral("b"), QStringLiteral("1"),
                                                  QStringLiteral("1200"), QStringLiteral("gold"), 5);
    EXPECT_TRUE(both.contains(QStringLiteral("1,200")));
    EXPECT_TRUE(both.contains(QStringLiteral(R"(<b><font color="#ff0000">5</font></b>)")));
    EXPECT_TRUE(util.getGrpScrCntLoseHtml(nullptr, {}).isEmpty());
}

TEST_F(ContestFixture, UserContestCardAndKnockoutText) {
    // Until the contest is flagged as a user contest, the card is empty.
    EXPECT_TRUE(util.get_CsmCntHtmlStr(&info).isEmpty());
    info.zkcnt_IsCsmCnt = true;
    info.zkcnt_name = QStringLiteral("<Cup>");
    info.zkcnt_stginfo = QStringLiteral("x");
    const QString card = util.get_CsmCntHtmlStr(&info);
    EXPECT_TRUE(card.contains(QStringLiteral("&lt;Cup&gt;")));
    EXPECT_EQ(card.count(QStringLiteral("noshade=\"noshade\"")), 1);  // one-character stage text: one grey rule less
    info.zkcnt_info = QStringLiteral("a b\nc");
    // The null level in the list must be passed over, while the contest's own text still has its
    // spaces and line feed converted.
    EXPECT_TRUE(util.getJSCntHtmlStr(info, {nullptr}).contains(QStringLiteral("a&nbsp;b<br>c")));
    TKXWebContestInfo level;
    level.zkcnt_allinfo = QStringLiteral("level");
    info.zkcnt_allinfo = QStringLiteral("all");
    EXPECT_EQ(unreadableColours(util.getJSCntHtmlStr(info, {&level})), QStringList());
}
