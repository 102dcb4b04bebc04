// Texts of a Go game in the play room: margins, komi, rule lines, result
// texts and record codes, the count breakdown and the result proposal.

#include "client/go/TKXGoPlayTexts.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace go_play_texts_test {

namespace {

// Every key reads as "<KEY>", so a text shows which keys built it.
class KeyTexts final : public platform::LanguageTexts {
public:
    // The flag changes nothing but the answer to APP_LV. The three Chinese word keys read the same
    // for both kinds of client.
    explicit KeyTexts(bool chineseApp) : chineseApp_(chineseApp) {}
    QString text(const QString& key) const override {
        if (key == u"APP_LV") return chineseApp_ ? QStringLiteral("1") : QStringLiteral("0");
        // These three keys give real characters instead of a bracketed key, so the margin phrases
        // can be checked as they read on screen, for example 3又3/4子.
        if (key == u"MSG_CHNRESPREOVER") return QStringLiteral("又");
        if (key == u"MSG_CHNRESHALF") return QStringLiteral("半");
        if (key == u"MSG_GAMEOVERCHN") return QStringLiteral("子");
        return u'<' + key + u'>';
    }

private:
    bool chineseApp_;
};

// Builds a rule from the three values the texts under test depend on most. gameRule 1 leads to the
// 子 unit and 2 to the Japanese one; yield is the handicap count. A komi of 0 stands for the rule's
// default, not for a game without komi.
TKXGOGameRuleInfo rule(qint32 gameRule, qint32 yield, qint32 komi) {
    TKXGOGameRuleInfo r;
    r.game_rule = gameRule;
    r.yield_count = yield;
    r.white_yield = komi;
    // The time values are fixed and come back in the time line of RuleLinesAndColourLines as 1, 30
    // and 3.
    r.time_base = 1;
    r.time_sec = 30;
    r.time_count = 3;
    r.game_type = 2;
    r.regt_count = 0;
    return r;
}

TEST(GoPlayTexts, ChineseMarginPhrases) {
    const KeyTexts lang(true);
    const TKXGoPlayTexts t(lang);
    // A quarter needs the joining word: whole part, 又, fraction, unit. A half does without it, and
    // its place depends on the whole part: 0.5 puts 半 before the unit, 2.5 puts it after. A margin
    // of 0 gives an empty text.
    EXPECT_EQ(t.get_ChnMarginStr(3.75), QStringLiteral("3又3/4子"));
    EXPECT_EQ(t.get_ChnMarginStr(0.5), QStringLiteral("半子"));
    EXPECT_EQ(t.get_ChnMarginStr(2.5), QStringLiteral("2子半"));
    EXPECT_EQ(t.get_ChnMarginStr(0), QString());
    EXPECT_TRUE(t.isChineseApp());
    // Both temporaries live until the end of the full expression, so the language texts still
    // exist while isChineseApp() runs, even if just a reference to them is held.
    EXPECT_FALSE(TKXGoPlayTexts(KeyTexts(false)).isChineseApp());
}

TEST(GoPlayTexts, KomiAndHandicapCaptions) {
    const KeyTexts lang(false);
    const TKXGoPlayTexts t(lang);
    // With neither handicap nor komi set, the default depends on the rule: 3.75 under rule 1, 6.5
    // under rule 2. A handicap of 3 with komi 0 turns the caption into the one for no komi.
    EXPECT_EQ(t.get_KomiInfoStr(rule(1, 0, 0)), QStringLiteral("<FMT_BKDB> 3.75子"));
    EXPECT_EQ(t.get_KomiInfoStr(rule(2, 0, 0)), QStringLiteral("<FMT_BKDB> 6.5<MSG_GAMEOVERJPN>"));
    EXPECT_EQ(t.get_KomiInfoStr(rule(1, 3, 0)), QStringLiteral("<FMT_NODBT>"));
    EXPECT_EQ(t.get_KomiInfoStr(rule(2, 3, 0)), QStringLiteral("<FMT_NODBTJPN>"));
    // Under rule 1 the stored komi is shown halved, so 5 reads as 2.5, and a komi that is set uses
    // another key than the default does.
    EXPECT_EQ(t.get_KomiInfoStr(rule(1, 0, 5)), QStringLiteral("<FMT_WTDB> 2.5子"));
    // The count becomes part of the key, so a count outside the range has no caption: 10 and -1
    // give an empty text.
    EXPECT_EQ(t.get_YieldInfoStr(9), QStringLiteral("<FMT_YD9>"));
    EXPECT_EQ(t.get_YieldInfoStr(10), QString());
    EXPECT_EQ(t.get_YieldInfoStr(-1), QString());
}

TEST(GoPlayTexts, RuleLinesAndColourLines) {
    const KeyTexts lang(false);
    const TKXGoPlayTexts t(lang);
    TKXGOGameRuleInfo r = rule(1, 2, 0);
    const QStringList lines = t.get_GameRuleInfoStrs(&r);
    // Whole lists are compared, so the order of the lines counts as well as their wording.
    // Handicap and komi come last.
    EXPECT_EQ(lines, (QStringList{"<GAME_TPFDSP>", "<CAP_RULE_CHN>",
                                  "<GAME_TIMEBASE> : 1<GAME_TIMEMINS>; 30<GAME_TIMESECS> 3<GAME_COUNTCAP>",
                                  "<GAME_NOTPMTREGRET>", "<GAME_NOTPMTORBIT>", "<FMT_YD2>", "<FMT_NODBT>"}));
    EXPECT_TRUE(t.get_GameRuleInfoStrs(nullptr).isEmpty());
    // With a handicap of 2 or more white moves first.
    EXPECT_EQ(t.colourLine(2, 2), QStringLiteral("<GAME_WHITE> , <GAME_READYGO>"));
    // The first argument is the player's own colour, 1 for black and 2 for white, the second the
    // handicap. A handicap of 1 still leaves the first move to black, so white waits there.
    EXPECT_EQ(t.colourLine(1, 2), QStringLiteral("<GAME_BLACK> , <GAME_READYOTHERGO>"));
    EXPECT_EQ(t.colourLine(1, 0), QStringLiteral("<GAME_BLACK> , <GAME_READYGO>"));
    EXPECT_EQ(t.colourLine(2, 1), QStringLiteral("<GAME_WHITE> , <GAME_READYOTHERGO>"));
}

TEST(GoPlayTexts, ResultTextsCodesPicturesAndAnimations) {
    const KeyTexts lang(false);
    const TKXGoPlayTexts t(lang);
    // The id is seen from the player's own side: 1 means that side won, 2 that it lost. Texts,
    // codes and pictures are told from black's side instead, so code 5 with id 1 for black and
    // with id 2 for white both give BT+ and picture 1.
    struct Case {
        qint32 code, id;
        bool ownWhite;
        const char* text;
        const char* sgf;
        qint32 picture, flash;
    };
    // The flash depends on own colour and outcome: 1 and 2 for a win as black or white, 4 and 5
    // for a loss, 7 for a draw, -1 for none. The last row has a code without any text, yet its
    // picture and flash still follow the id.
    const Case cases[] = {
        {3, -1, false, "<MSG_GAMESTANDOFF>", "ST", 3, 7},
        {9, -1, true, "<MSG_NTMNGSTANDOFF>", "SJT", 3, 7},
        {8, -1, false, "<MSG_GAMINGNOTVLD>", "NOUSE", 4, -1},
        {4, 1, true, "<MSG_OTHERSURREND> <MSG_BLACKMIDLOSS>", "BM-", 2, 2},
        {4, 2, false, "<MSG_BLACKMIDLOSS>", "BM-", 2, 4},
        {5, 1, false, "<MSG_BLACKTIMERWIN>", "BT+", 1, 1},
        {5, 2, true, "<MSG_BLACKTIMERWIN>", "BT+", 1, 5},
        {7, 2, true, "<MSG_NTMNGBLACKMIDWIN>", "BJ+", 1, 5},
        {6, 1, false, "<MSG_BLACKWIN> : 7.5子", "BC+7.5", 1, 1},
        {6, 2, false, "<MSG_BLACKLOSS> : 7.5子", "BC-7.5", 2, 4},
        {1, 1, false, "", "", 1, 1},
    };
    for (const Case& c : cases) {
        // get_GameOverString takes whether the player is white, the three static functions whether
        // the player is black, so the flag has to be turned round for them.
        const bool ownBlack = !c.ownWhite;
        EXPECT_EQ(t.get_GameOverString(c.code, c.id, QStringLiteral("7.5"), c.ownWhite, true),
                  QString::fromUtf8(c.text))
            << c.code << ' ' << c.id;
        EXPECT_EQ(TKXGoPlayTexts::get_GameOverStringForSGF(c.code, c.id, QStringLiteral("7.5"), ownBlack),
                  QString::fromLatin1(c.sgf))
            << c.code;
        EXPECT_EQ(TKXGoPlayTexts::get_GMOverItval(c.code, c.id, ownBlack), c.picture) << c.code;
        EXPECT_EQ(TKXGoPlayTexts::get_GameOverFlashId(c.code, c.id, ownBlack), c.flash) << c.code;
    }
    // A Chinese-language client writes the margin as a phrase; unreadable reads as 0.
    const KeyTexts chn(true);
    const TKXGoPlayTexts tc(chn);
    EXPECT_EQ(tc.get_GameOverString(6, 1, QStringLiteral("3.75"), false, true),
              QStringLiteral("<MSG_BLACKWIN> : 3又3/4子"));
    EXPECT_EQ(tc.get_GameOverString(6, 1, QStringLiteral("x"), false, true), QStringLiteral("<MSG_BLACKWIN> : "));
    // A false last argument selects the Japanese unit, and the score then stays as received, even
    // in a Chinese client.
    EXPECT_EQ(tc.get_GameOverString(6, 1, QStringLiteral("5"), false, false),
              QStringLiteral("<MSG_BLACKWIN> : 5<MSG_GAMEOVERJPN>"));
}

TEST(GoPlayTexts, ProposalNamesTheWinnerAndADrawAsksForAgreement) {
    const KeyTexts lang(true);
    const TKXGoPlayTexts t(lang);
    const TKXGOGameRuleInfo chinese = rule(1, 0, 0);
    // The margin in list[0] is black's lead, so -2.5 means that white wins by 2.5. The text keeps
    // the wording from black's side but puts the winner's name in brackets.
    TKXGoCountProposal p = t.proposal({-2.5f, 0, 0, 0, 0, 0}, chinese, QStringLiteral("黑"), QStringLiteral("白"));
    EXPECT_FALSE(p.blackWins);
    EXPECT_DOUBLE_EQ(p.margin, 2.5);
    EXPECT_EQ(p.text, QStringLiteral("<MSG_BLACKLOSS> ( 白 )  : 2子半"));
    EXPECT_EQ(p.caption, QStringLiteral("<GAME_RULECHN>"));
    p = t.proposal({0, 0, 0, 0, 0, 0}, chinese, QStringLiteral("黑"), QStringLiteral("白"));
    EXPECT_EQ(p.text, QStringLiteral("<MSG_GAMESTANDOFF>  <MSG_ACQSURE>"));
    // A short score list counts as 0; the Japanese margin is list[1].
    p = t.proposal({0, 6.5f}, rule(2, 0, 13), QStringLiteral("黑"), QStringLiteral("白"));
    EXPECT_TRUE(p.blackWins);
    EXPECT_EQ(p.text, QStringLiteral("<MSG_BLACKWIN> ( 黑 )  : 6.5 <MSG_GAMEOVERJPN>"));
    EXPECT_EQ(p.caption, QStringLiteral("<FMT_WTDB> 13<MSG_GAMEOVERJPN>"));
    EXPECT_EQ(t.proposal({}, chinese, {}, {}).text, QStringLiteral("<MSG_GAMESTANDOFF>  <MSG_ACQSURE>"));

    // A score of 0 outranks the winner flag: although black is named as the winner, the question
    // is the one for a draw.
    EXPECT_EQ(t.agreementText(true, QStringLiteral("黑"), QStringLiteral("0"), true),
              QStringLiteral("<MSG_GAMESTANDOFF>  <MSG_ACQSURE>"));
    EXPECT_EQ(t.agreementText(false, QStringLiteral("白"), QStringLiteral("0.5"), true),
              QStringLiteral("<MSG_BLACKLOSS> ( 白 )  : 半子"));
    // Outside a Chinese client the contest room's question keeps the score as
    // received, two blanks and the unit.
    const KeyTexts other(false);
    EXPECT_EQ(TKXGoPlayTexts(other).agreementText(true, QStringLiteral("黑"), QStringLiteral("3.25"), true,
                                                  QStringLiteral("  ")),
              QStringLiteral("<MSG_BLACKWIN> ( 黑 )  : 3.25  子"));
    // This caption shows the komi as stored, 7, where get_KomiInfoStr halves it under the same
    // rule.
    EXPECT_EQ(t.agreementCaption(rule(1, 2, 0)), QStringLiteral("<MSG_BLACKNOYIELD>"));
    EXPECT_EQ(t.agreementCaption(rule(1, 0, 7)), QStringLiteral("<MSG_WHITEYIELDSHOW> : 7"));
}

TEST(GoPlayTexts, CountBreakdownAndEstimate) {
    const KeyTexts lang(false);
    const TKXGoPlayTexts t(lang);
    TKXGoCountBreakdown c;
    c.blackStones = 40;
    c.whiteStones = 38;
    c.seki = 2;
    // The list holds the Chinese margin, the Japanese margin and then the two area totals. The
    // totals here differ by 4 while the expected margin is 1.25, which shows that the margin line
    // is taken from list[0] and not worked out from the totals.
    const QStringList block = t.calcDetail(c, {1.25f, 3, 42.5f, 38.5f, 10, 7}, rule(1, 0, 0));
    // An assertion, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(block.size(), 17);
    EXPECT_EQ(block[0], QStringLiteral("<MSG_BKSTINBD> : 40"));
    EXPECT_EQ(block[5], QStringLiteral("<MSG_WTSTINBD> : 38"));
    EXPECT_EQ(block[10], QStringLiteral("<MSG_DBALIVE> : 2"));
    EXPECT_EQ(block[12], QStringLiteral("<GAME_RULECHN>"));
    EXPECT_EQ(block[13], QStringLiteral("<CAP_BLACK> : 42.5子"));
    EXPECT_EQ(block[14], QStringLiteral("<CAP_WHITE> : 38.5子"));
    EXPECT_EQ(block[15], QStringLiteral("<MSG_BLACKWIN> 1.25 子"));
    EXPECT_EQ(block.last(), QString());
    // Under rule 2 the margin comes from list[1]; -4 becomes a loss for black by 4, without the
    // sign.
    const QStringList jpn = t.calcDetail(c, {0, -4, 0, 0, 10, 14}, rule(2, 0, 13));
    EXPECT_TRUE(jpn.contains(QStringLiteral("<MSG_BLACKLOSS> 4  <MSG_GAMEOVERJPN>")));
    EXPECT_TRUE(jpn.contains(QStringLiteral("<FMT_WTDB> 13 <MSG_GAMEOVERJPN>")));

    // The last line gives the lead as the difference of the two counts, 45 - 40 = 5. Equal counts
    // fall to white's line with a lead of 0.
    EXPECT_EQ(t.estimateLines(12, 40, 40).last(), QStringLiteral("<MSG_WHITEPRE> : 0  <MSG_GAMEOVERJPN>"));
    EXPECT_EQ(t.estimateLines(12, 45, 40).last(), QStringLiteral("<MSG_BLACKPRE> : 5  <MSG_GAMEOVERJPN>"));
}

}  // namespace

}  // namespace go_play_texts_test
