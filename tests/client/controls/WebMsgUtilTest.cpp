/*
 * Checks the HTML of chat and system messages: registration tails, rewards, score changes,
 * champions, money transfers and links. Each builder takes a text template from the fixture's
 * language map, fills its numbered places and wraps the values in markup, so the tests compare the
 * filled template with exact fragments. Several tests feed in markup or placeholders as user text,
 * which must come out as plain text.
 */
#include <gtest/gtest.h>

#include "CKXWebMsgUtil.h"
#include "HtmlColours.h"
#include "platform/LanguageTexts.h"

namespace {

// The templates are cut down to a few marks around their numbered places, so a fragment shows
// directly which value went where. Some leave out places on purpose, such as the group text with
// only 1 and 5.
struct MsgFixture : ::testing::Test {
    platform::MapLanguageTexts lang{
        {QStringLiteral("CNTWSG_APPSCRCNTOK"), QStringLiteral("[%1%|%2%|%3%]")},
        {QStringLiteral("ZKCNT_MSG_PSSCRREGCUNT"), QStringLiteral("(%1% of %2%)")},
        {QStringLiteral("ZKCNT_MSG_SCRREGUSFULL"), QStringLiteral("FULL")},
        {QStringLiteral("CNTWSG_APPGRPSCRCNTOK"), QStringLiteral("%1%/%5%")},
        {QStringLiteral("ZKCNT_MSG_GPSCRREGCUNT"), QStringLiteral("%1%-%2%")},
        {QStringLiteral("GAME_CLDSYSTP"), QStringLiteral("cancel %1%")},
        {QStringLiteral("ZKGMMSG_GMWINRWD"), QStringLiteral("won %1%")},
        {QStringLiteral("SMAIL_RWD_COP"), QStringLiteral("%1% copper")},
        {QStringLiteral("SMAIL_RWD_DMD"), QStringLiteral("%1% diamonds")},
        {QStringLiteral("ZKCNT_USSCOR_CHGNOW"), QStringLiteral("%1%=%2%")},
        {QStringLiteral("ZKCNT_MSG_PSJSCHPWEB1"), QStringLiteral("one %1% %2% %3% %4%")},
        {QStringLiteral("ZKCNT_MSG_PSJSCHPWEB2"), QStringLiteral("two %1% %2% %3% %4% %5%")},
        {QStringLiteral("ZKGM_WINNAME_1"), QStringLiteral("first")},
        {QStringLiteral("USGP_MNY_SDMNYWEBSTR"), QStringLiteral("%1%|%2%|%3%|%4%|%5%")},
        {QStringLiteral("MNY_COMMSIN"), QStringLiteral(" fee %1%")},
    };
    // The utility gets its surroundings as arguments: a path prefix for pictures, a text function
    // that returns its input here, and a lookup that names only game type 0.
    TKXWebMsgUtil util{{lang, QStringLiteral("/prog/"), [](const QString& s) { return s; },
                        [](int t) { return t == 0 ? QStringLiteral("Go") : QStringLiteral("?"); }}};
};

}  // namespace

TEST_F(MsgFixture, PersonalCountTail) {
    // With nobody registered the message ends right after the template, without a count.
    const QString none =
        util.getPtpScrCntHtmlStr(QStringLiteral("Go"), QStringLiteral("1200"), QStringLiteral("gold"), 0, 10);
    EXPECT_TRUE(none.endsWith(QStringLiteral("gold]</span></div>")));
    EXPECT_TRUE(none.contains(QStringLiteral("1,200")));
    // The tail gives the registered number and the places left: 3 of 10 yields 3 and 7.
    const QString part =
        util.getPtpScrCntHtmlStr(QStringLiteral("Go"), QStringLiteral("1"), QStringLiteral("g"), 3, 10);
    EXPECT_TRUE(part.contains(QStringLiteral(
        R"((【&nbsp;<b><font color="#7a1010">3</font></b>&nbsp;】 of 【&nbsp;<b><font color="#7a1010">7</font></b>&nbsp;】))")));
    // When registrations reach the limit, the full text takes the place of the two numbers.
    const QString full =
        util.getPtpScrCntHtmlStr(QStringLiteral("Go"), QStringLiteral("1"), QStringLiteral("g"), 10, 10);
    EXPECT_TRUE(full.contains(QStringLiteral("FULL")));
}

TEST_F(MsgFixture, GroupMembersAreEscapedAndEmptyListFillsNothing) {
    // The count reads differently from the personal message: here 0 of 4 yields the full text,
    // whereas 0 of 10 there yields no tail.
    const QString html =
        util.getGrpScrCntAppOkHtml(QStringLiteral("<b>branch"), QStringLiteral("Go"), QStringLiteral("5"),
                                   QStringLiteral("g"), {QStringLiteral("<script>")}, 0, 4);
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;branch")));
    EXPECT_TRUE(html.contains(QStringLiteral("FULL")));
    // Without members the fifth place is filled with nothing, so the line break follows the slash
    // directly.
    const QString empty = util.getGrpScrCntAppOkHtml(QStringLiteral("b"), QStringLiteral("Go"), QStringLiteral("5"),
                                                     QStringLiteral("g"), {}, 2, 4);
    EXPECT_TRUE(empty.contains(QStringLiteral("</b></font>&nbsp;/<br>")));
}

TEST_F(MsgFixture, RewardNoticeParts) {
    // With both amounts at zero there is no reward to report, so no message is made.
    EXPECT_TRUE(util.get_NmGmRwdWebMsg(1, 1, 0, 0).isEmpty());
    // Both parts appear, joined by a comma, and 1500 gets its thousands separator.
    const QString both = util.get_NmGmRwdWebMsg(1, 1, 1500, 2);
    EXPECT_TRUE(both.contains(
        QStringLiteral("won <span style=\"font-isze:1.1em;\"><b>&nbsp;1,500 copper , 2 diamonds&nbsp;</b></span>")));
}

TEST_F(MsgFixture, ReadinessAndScoreAndChampions) {
    // Called without a name, the message still fills its place, with an empty bold element.
    EXPECT_TRUE(
        util.get_GmCnlRdySysInfo().contains(QStringLiteral(R"(cancel <span style="font-size:1.1em;"><b></b></span>)")));
    EXPECT_TRUE(util.get_UsNowScrChg(0, 1234).contains(QStringLiteral("<b> Go</b>")));
    // The score is written as it is, without the thousands separator that rewards get.
    EXPECT_TRUE(util.get_UsNowScrChg(0, 1234).contains(QStringLiteral(">1234</font>")));
    // The second champion has an id but no nickname, and the missing nickname selects the
    // one-winner text.
    const QString one = util.get_PSJSLastGmOverChpIf(QStringLiteral("Cup"), {QStringLiteral("u1"), QStringLiteral("A")},
                                                     {QStringLiteral("u2"), QString()});
    EXPECT_TRUE(one.contains(QStringLiteral("one &nbsp;&nbsp;<b>Cup</b>")));
    EXPECT_TRUE(one.contains(QStringLiteral("%4%")));  // unfilled in the one-winner text
    const QString two = util.get_PSJSLastGmOverChpIf(QStringLiteral("Cup"), {QStringLiteral("u1"), QStringLiteral("A")},
                                                     {QStringLiteral("u2"), QStringLiteral("B")});
    EXPECT_TRUE(two.contains(QStringLiteral("【 B ( ID=u2) 】")));
    EXPECT_EQ(unreadableColours(two), QStringList());
}

// A value is put in once: placeholders inside nicknames and remarks stay as typed.
TEST_F(MsgFixture, ValuesHoldingPlaceholdersAreNotFilledAgain) {
    // The nickname holds places 1 and 3. If filled text were scanned again, the cup's name and the
    // word first would each appear twice, so the counts of 1 below rule that out.
    const QString champion = util.get_PSJSLastGmOverChpIf(
        QStringLiteral("Cup"), {QStringLiteral("u1"), QStringLiteral("%1%%3%")}, {QString(), QString()});
    EXPECT_TRUE(champion.contains(QStringLiteral("【%1%%3% ( ID=u1) 】")));
    EXPECT_EQ(champion.count(QStringLiteral("Cup")), 1);
    EXPECT_EQ(champion.count(QStringLiteral(">first<")), 1);

    // The second and fifth arguments look like places themselves and must survive unchanged. The
    // amount 1000 gets its separator, and the last argument appears in the fee text added at the
    // end.
    const QString money = util.getGrpHtmlStr_SdMnyToGrp(
        QStringLiteral("u1"), QStringLiteral("%5%"), QStringLiteral("%4%"), QStringLiteral("1000"),
        QStringLiteral("%1%"), QStringLiteral("7"), QStringLiteral("25"));
    EXPECT_TRUE(money.contains(
        QStringLiteral(R"(<font color="#800000"><b>%5%</b></font>|%2%|<font color="#000080"><b>1,000</b></font>|%4%|)"
                       R"(<font color="#008000"><b>%1%</b></font> fee 25)")));
}

TEST_F(MsgFixture, LinksCarryRoomAndContestIdsSafely) {
    const QString room = util.get_CmInRmWebMsg(42, QStringLiteral("come <in>"));
    // The room number goes into the click handler as a quoted string, while the message text is
    // escaped as HTML.
    EXPECT_TRUE(room.contains(QStringLiteral(R"(<a  class="cirmcol" onclick=set_cmrm("42")>)")));
    EXPECT_FALSE(room.contains(QStringLiteral("<in>")));
    const QString plg = util.get_CsmCntPlgInfo(QStringLiteral("7\")><script>"), QStringLiteral("name"));
    EXPECT_FALSE(plg.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(plg.contains(QStringLiteral("set_ct_plg(\"7\\u0022")));
    // The picture's address starts with the prefix given to the fixture.
    EXPECT_TRUE(
        util.get_RmNtWebMsg(QStringLiteral("n")).contains(QStringLiteral("src=\"/prog/other/faces/gmnt_2.gif\"")));
}

TEST(WebMsgMemoTest, LineFeedsAndSpaces) {
    // Text made only of blanks and tabs counts as empty and does not turn into a row of fixed
    // spaces.
    EXPECT_TRUE(TKXWebMsgUtil::getMemoStrToHtmlStr(QStringLiteral("  \t ")).isEmpty());
    // Spaces become non-breaking ones because HTML would otherwise collapse runs of them, and a
    // line feed becomes a break.
    EXPECT_EQ(TKXWebMsgUtil::getMemoStrToHtmlStr(QStringLiteral("a b\nc")), QStringLiteral("a&nbsp;b<br>c"));
}
