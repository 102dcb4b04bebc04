/*
 * Checks how raw system mails become display text and how the mail list stores them. The rendering
 * tests build a mail with mail(), a six-character command such as %0002% plus its parameters, run
 * it through SMail_MCont and compare the finished sentence. The wording comes from mailLang(),
 * whose short templates show by their placeholders which value landed where, and from FakeProps.
 * The fixture joins both in one TKXSysMailTexts. The last test uses TKXSysMailListMng purely as a
 * container and needs no texts.
 */
#include "client/model/TKXSysMailListMng.h"
#include "platform/LanguageTexts.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Props lists "id=count;..." become "P<id>x<count>" pieces joined by " ; ".
class FakeProps final : public TKXPropsTexts {
public:
    // A piece needs exactly two fields around '=', both readable as integers, or it is dropped
    // silently. So "3=2;bad" gives "P3x2", while "bad" alone leaves result empty, which lets tests
    // reach the branch without props.
    void parse_PropsCtListStr(const QString& propslist, QString& result) const override {
        QStringList pieces;
        for (const QString& item : propslist.split(';', Qt::SkipEmptyParts)) {
            const QStringList f = item.split('=');
            bool a = false, b = false;
            if (f.size() == 2 && (f[0].toInt(&a), a) && (f[1].toInt(&b), b)) pieces << "P" + f[0] + "x" + f[1];
        }
        result = pieces.join(" ; ");
    }
};

// Built on first use and kept as a static, so the reference held by a fixture stays valid. The
// money templates put %4% before %3%, so the amount precedes the money name.
const platform::MapLanguageTexts& mailLang() {
    static const platform::MapLanguageTexts texts{
        {"MNY_GOLD", "gold"},
        {"MNY_SILVER", "silver"},
        {"MNY_COPPER", "copper"},
        {"MNY_COMMSIN", "fee %1%"},
        {"MNY_MNYSENDMILINFO", "sent to %1%%2% %4% %3%"},
        {"MNY_MNYRECMILINFO", "got from %1%%2% %4% %3%"},
        {"MNY_MNYBETINFOOK", "bet %1%/%2%/%3% won %5% %4%"},
        {"MNY_BTLOTVTRET", "lottery %1% back %2%%3%"},
        {"MNY_MNYSYSDWRTUS", "returned to %1%: %2%%3%"},
        {"MNY_SYSRET_CAP", "items"},
        {"USGP_MSG_SEFGETBM_OLD", "old %1% %2% %3%"},
        {"USGP_MSG_SEFGETBM", "new %1% %2% %3% %4%"},
        {"SMAIL_SYSRTNMNY_LOT", "lot %1% %2% %3%"},
        {"USGP_SDMNY_MAIL", "grp %1% %2% %3% %4%"},
        {"USGP_JNVT_VTGPID", "gid"},
        {"LTRD_LTMSG_SYSMIL", "draw %1% %2% %3% %4% %5%"},
        {"STS_MSG_GETCTCP", " and%1%"},
        {"CAP_CPCCHS_AB", "CC"},
        {"SMAIL_RWD_COP", "%1% cop"},
        {"SMAIL_RWD_DMD", "%1% dmd"},
        {"SMAIL_RWD_GOLD", "%1% gold"},
        {"SMAIL_0021", "r21 %1% %2% [%3%]"},
        {"SMAIL_0026", "r26 %1% %2% %3%"},
        {"SMAIL_0027", "r27 %1% %2% %3% %4% %5%"},
        {"KXREC_FILESGN", "SGN"},
        {"KXREC_FILESGD", "SGD"},
        {"SMAIL_0029", "r29 %1% %2% %3% %4% [%5%]"},
        {"SMAIL_RWDCAP_WIN", "WIN"},
        {"SMAIL_RWDCAP_LOSS", "LOSS"},
        {"SMAIL_0030", "r30 %1% %2% %3% %4%"},
        {"APP_LV", "1"},
        {"MNY_UNT_TT", "TT"},
        {"MNY_UNT_HM", "HM"},
        {"SMIL_CMD_0007", "T7"},
        {"SMIL_CMD_0003", "T3"},
        {"SMIL_CMD_0026", "T26"},
        {"SMIL_CMD_0024", "T24"},
    };
    return texts;
}

// A raw mail: the command, then every parameter after the separator character 1.
QString mail(const QString& command, const QStringList& params) {
    // The separator goes before each parameter, so splitting the text after the command yields a
    // leading empty part, and parameter n sits at index n counting from zero.
    QString text = command;
    for (const QString& p : params) text += QChar(1) + p;
    return text;
}

class SysMail : public ::testing::Test {
protected:
    FakeProps props;
    // Members are initialised in declaration order, so props has to stay above tx, which receives
    // it here.
    TKXSysMailTexts tx{mailLang(), props};
    QString content(const QString& command, const QStringList& params) {
        return TKXSysMailListMng::SMail_MCont(tx, mail(command, params));
    }
};

TEST_F(SysMail, Command) {
    // The bare six characters are not enough: a command counts when something follows it. The four
    // places between the percent signs must be digits, and an empty text gives "-1" like a
    // malformed one.
    EXPECT_EQ(TKXSysMailListMng::SMail_MCommand("%0001%"), "-1");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCommand("%0001%x"), "%0001%");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCommand("%00a1%x"), "-1");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCommand("#0001%x"), "-1");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCommand(""), "-1");
}

TEST_F(SysMail, NotACommandOrUnknownShowsRawContent) {
    EXPECT_EQ(TKXSysMailListMng::SMail_MCont(tx, "plain mail text"), "plain mail text");
    const QString unknown = mail("%0012%", {"a", "b"});
    EXPECT_EQ(TKXSysMailListMng::SMail_MCont(tx, unknown), unknown);
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0012%"), "%0012%");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCont(tx, "%0001%x"), "%0001%x");  // 7 characters
}

TEST_F(SysMail, Titles) {
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0007%"), "T7");
    // Commands can share a title, so the text key does not follow from the command number: %0029%
    // uses SMIL_CMD_0003, and %0027% and %0028% both use SMIL_CMD_0026.
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0029%"), "T3");
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0027%"), "T26");
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0028%"), "T26");
    EXPECT_EQ(TKXSysMailListMng::SMail_MTitle(mailLang(), "%0030%"), "T24");
}

TEST_F(SysMail, TransfersAndMoneyKinds) {
    // The empty text before the first separator counts: four parameters make five parts, one too few.
    EXPECT_EQ(content("%0002%", {"bob", "x", "Bob", "2"}), "");
    EXPECT_EQ(content("%0002%", {"bob", "x", "Bob", "2", "1234567", "z"}),
              QString::fromUtf8("got from bob 【 Bob 】 1,234,567 silver"));
    EXPECT_EQ(content("%0002%", {"bob", "x", "Bob", "4", "5", "z"}),
              QString::fromUtf8("got from bob 【 Bob 】 5 copper"));
    EXPECT_EQ(content("%0002%", {"bob", "x", "Bob", "q", "5", "z"}),
              QString::fromUtf8("got from bob 【 Bob 】 5 copper"));
    EXPECT_EQ(content("%0001%", {"ann", "x", "Ann", "1", "1000", "25"}),
              QString::fromUtf8("sent to ann 【 Ann 】 1,000 gold  fee 25"));
}

TEST_F(SysMail, BetResultByOutcome) {
    EXPECT_EQ(content("%0003%", {"a", "b", "c", "1", "3", "x", "20000"}), "bet a/b/c won 20,000 copper");
    EXPECT_EQ(content("%0003%", {"a", "b", "c", "7", "3", "x", "20000"}), "");
}

TEST_F(SysMail, ReturnsWithProps) {
    // The second parameter picks the sentence: 0 gives the plain return, 12 names lottery 12. The
    // amount 150000000 is shortened to 1.5HM, one HM being 100,000,000. A props list without a
    // readable piece drops the whole bracketed block.
    EXPECT_EQ(content("%0004%", {"ann", "0", "150000000"}), "returned to ann: 1.5HM");
    EXPECT_EQ(content("%0004%", {"ann", "12", "5", "3=2;bad"}),
              QString::fromUtf8("lottery 12 back 5 『items P3x2 』 ！"));
    EXPECT_EQ(content("%0004%", {"ann", "12", "5", "bad"}), "lottery 12 back 5");
    EXPECT_EQ(content("%0011%", {"ann", "3", "1000", "3=2"}),
              QString::fromUtf8("lot ann 1,000 copper 『 items P3x2 』 ！"));
}

TEST_F(SysMail, GroupFundFormsByThirdPart) {
    // A third part that reads as a number is the amount and selects the old form. A name there
    // selects the new form and moves the amount to the fourth part, so three parameters ending in
    // a name lack an amount and give an empty text.
    EXPECT_EQ(content("%0010%", {"a", "b", "1000", "n", "e"}), "old a b 1,000");
    EXPECT_EQ(content("%0010%", {"a", "b", "1000", "n"}), "old a b 1,000 ( n )");
    EXPECT_EQ(content("%0010%", {"a", "b", "grp", "1000", "why"}), "new a b grp 1,000 ( why )");
    EXPECT_EQ(content("%0010%", {"a", "b", "grp", "1000"}), "new a b grp 1,000");
    EXPECT_EQ(content("%0010%", {"a", "b", "grp"}), "");
}

TEST_F(SysMail, GroupMoneyWithCommissionAndNote) {
    EXPECT_EQ(content("%0015%", {"a", "401", "G", "5000", "20", "thanks"}),
              QString::fromUtf8("grp a G ( gid : 401 ) 5,000 copperfee 20 . 『 thanks 』"));
    EXPECT_EQ(content("%0015%", {"a", "401", "G", "5000", "-", ""}), "grp a G ( gid : 401 ) 5,000 copper");
}

TEST_F(SysMail, LotteryDraw) {
    EXPECT_EQ(content("%0020%", {"a", "b", "2", "1000", "2000", "1=1"}),
              QString::fromUtf8("draw a b CC 1,000 2,000 and 『 P1x1 』 ！"));
    EXPECT_EQ(content("%0020%", {"a", "b", "x", "1000", "2000"}), "draw a b  1,000 2,000");
}

TEST_F(SysMail, RewardParts) {
    // An amount of 0 is left out together with its unit, so of the fifth and sixth parameters just
    // the non-zero one appears.
    EXPECT_EQ(content("%0021%", {"a", "x", "c", "x", "0", "10"}), "r21 a c [10 dmd]");
    EXPECT_EQ(content("%0021%", {"a", "x", "c", "x", "1000", "0"}), "r21 a c [1,000 cop]");
    EXPECT_EQ(content("%0026%", {"a", "b", "1", "5000", "30"}), QString::fromUtf8("r26 a b 『5,000』 goldfee 『30』"));
    EXPECT_EQ(content("%0026%", {"a", "b", "x", "5000", "30"}), "");
    EXPECT_EQ(content("%0027%", {"a", "b", "c", "3", "700", "0"}), QString::fromUtf8("r27 a b SGN c 『700』 cop"));
    EXPECT_EQ(content("%0028%", {"a", "b", "c", "2", "700", "5"}), QString::fromUtf8("r27 a b SGD c fee 『5』"));
}

TEST_F(SysMail, WinOrLossOfExchange) {
    // The fourth parameter is weighed against the third: 7 against 5 gives WIN, 5 against 7 gives
    // LOSS. Equal amounts give neither word, and the bracket then holds just the props.
    EXPECT_EQ(content("%0029%", {"a", "b", "5", "7"}), "r29 a b 5 cop 7 cop [WIN]");
    EXPECT_EQ(content("%0029%", {"a", "b", "7", "5"}), "r29 a b 7 cop 5 cop [LOSS]");
    EXPECT_EQ(content("%0029%", {"a", "b", "7", "7", "1=3"}),
              QString::fromUtf8("r29 a b 7 cop 7 cop [ 『 P1x3 』 ！]"));
}

TEST_F(SysMail, ExactAmount) {
    // The amount is split without rounding: 123456789 is 1 times 100,000,000 plus 2345 times
    // 10,000 plus 6789. Unreadable digits count as 0.
    EXPECT_EQ(content("%0030%", {"a", "b", "1", "x", "123456789"}), "r30 a b  1HM 2345TT 6789");
    EXPECT_EQ(content("%0030%", {"a", "b", "1", "x", "junk"}), "r30 a b  0");
}

TEST_F(SysMail, HostileParametersDoNotBreakTemplates) {
    // Parameters holding placeholders or separators are texts, never a crash.
    EXPECT_NO_FATAL_FAILURE(content("%0029%", {"%5%", "%1%", "", ""}));
    EXPECT_EQ(content("%0022%", {"a"}), "");
    EXPECT_EQ(TKXSysMailListMng::SMail_MCont_022(tx, 99, {"", "a"}), "");  // a wrong count is bounded
}

TEST(SysMailList, KeyedByMailId) {
    TKXSysMailListMng list;
    // Adding and deleting return the number of mails affected. A second mail with id 1 returns 0
    // and leaves content c in place, and looking up a missing id gives a mail with an empty id.
    EXPECT_EQ(list.add_OneSMail({"1", "2026-03-05", "c"}), 1);
    EXPECT_EQ(list.add_OneSMail({"1", "other", "d"}), 0);
    EXPECT_EQ(list.get_size(), 1);
    EXPECT_EQ(list.get_SmcDgm("1").smail_cont, "c");
    EXPECT_EQ(list.get_SmcDgm("9").smail_id, "");
    EXPECT_EQ(list.del_OneSMail("9"), 0);
    EXPECT_EQ(list.del_OneSMail("1"), 1);
    list.add_OneSMail({"2", "", ""});
    list.del_AllSMail();
    EXPECT_EQ(list.get_size(), 0);
}

}  // namespace
