/*
 * Exercises the rules of a user contest: who may register, who may put money in, how pairings are
 * filed and ordered, and when a stage may change. The tests build a Contest for a kind and a
 * stage, fill its record through helpers such as enter, invest, reward and row, then call the
 * operations on t.ope or the static checks and compare the answer, the message and the changed
 * record. Messages come back as a key followed by its arguments, joined by bars, with unfilled
 * places left as %2% and so on, so a test can tell which rule refused and what it named.
 */
#include "UserContestFixture.h"

#include "client/usercontest/TKXZKCsmCntFndMng.h"
#include "client/usercontest/TKXZKCsmCntRgsRstnOpe.h"

#include <gtest/gtest.h>

using namespace uctest;

// ---- registration

TEST(UserContestRegistration, WhoMayRegisterByKindStageAndState) {
    // One set-up of contest and own user with the expected answer. The loop puts each row through
    // three calls, which have to agree.
    struct Case {
        qint32 kind, stage;
        bool active;
        qint32 rgsstate;
        bool manager, entrant;
        bool may;
        const char* reason;  // of chk_ToRgsCsmct on side 1
    };
    // The first row is admitted, and the next four each change one thing in it: manager, inactive,
    // stage 3, already entered. Kind 13 registers at stage 3 and depends on rgsstate, where 1
    // passes and 2 is refused. Kind 16 passes even when inactive, but not at stage 99.
    const Case cases[] = {
        {12, 2, true, 0, false, false, true, ""},
        {12, 2, true, 0, true, false, false, "ZKCSMCT_RLM_MGUSOT"},
        {12, 2, false, 0, false, false, false, "ZKCSMCT_RLM_NOACTV"},
        {12, 3, true, 0, false, false, false, "ZKCSMCT_RLM_NOINSG"},
        {12, 2, true, 0, false, true, false, "ZKCSMCT_RLM_BEINCT"},
        {13, 3, true, 1, false, false, true, ""},
        {13, 3, true, 2, false, false, false, "ZKCSMCT_RLM_NOACTV"},
        {16, 3, false, 1, false, false, true, ""},
        {16, 99, false, 1, false, false, false, "ZKCSMCT_RLM_NOACTV"},
    };
    for (const Case& c : cases) {
        Contest t(c.kind, c.stage, c.active);
        t.rec.zkcsmct_gdbrgsstus = c.rgsstate;
        if (c.manager) t.self.ustp_ptf = 8;
        if (c.entrant) t.enter("me", "Me", "1");
        // Kinds from 15 up are asked with side 0, the lower ones with side 1. In this file the
        // entrants of kind 15 are likewise entered under "0".
        const qint32 side = c.kind >= 15 ? 0 : 1;
        EXPECT_EQ(t.ope.can_RgsCsmCt(), c.may) << c.kind << " " << c.stage;
        // The form without a side and the form with one must give the same answer, and
        // chk_ToRgsCsmct below must agree with both while also giving the reason.
        EXPECT_EQ(t.ope.can_RgsCsmCt(side), c.may) << c.kind << " " << c.stage;
        QString msg;
        EXPECT_EQ(t.ope.chk_ToRgsCsmct(side, msg), c.may) << c.kind << " " << c.stage;
        if (!c.may) {
            EXPECT_EQ(keyOf(msg), c.reason) << c.kind << " " << c.stage;
        }
    }
}

TEST(UserContestRegistration, MoneyOnAnotherSideBlocksRegistration) {
    Contest t(12, 2);
    t.invest("me", "Me", 10000, "2");
    QString msg;
    EXPECT_FALSE(t.ope.chk_ToRgsCsmct(1, msg));
    // The message names the side that already holds the money, here side 2, "Blue", and not the
    // side asked for. Side 1 is "Red" in the other tests.
    EXPECT_EQ(msg, "ZKCSMCT_MSG_RGSIJTN Blue|%2%|%3%|%4%");

    // The creator's backed side is read from zkcsmct_owasgwin in the record, so no investment
    // entry is made here. The user id has to be "own" for the rule to apply.
    Contest owner(12, 2);
    owner.self.user_id = "own";
    owner.rec.zkcsmct_pmtjnvnt = true;
    owner.rec.zkcsmct_owasgwin = "2";
    EXPECT_FALSE(owner.ope.chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MSG_RGSIJTN2");
    // Registering for the same side as the backed one is allowed; only the opposite side is
    // refused.
    EXPECT_TRUE(owner.ope.chk_ToRgsCsmct(2, msg));
}

TEST(UserContestRegistration, ManagerMovesAgainstInvestments) {
    Contest t(12, 2);
    t.invest("u1", "Bob", 10000, "1");
    t.invest("u9", "Odd", 10000, "7");
    QString msg;
    // Bob has backed side 1, so side 2 is refused for him while side 1 passes. This form looks
    // users up by nickname; chk_MUsBeIjtd_UsId takes ids and writes "usid=u9" into the message in
    // place of a nickname.
    EXPECT_FALSE(t.ope.chk_MUsBeIjtd({"Bob"}, 2, msg));
    EXPECT_EQ(msg, "ZKCSMCT_MNG_MUSJT Bob|Red|%3%|%4%");
    EXPECT_TRUE(t.ope.chk_MUsBeIjtd({"Bob"}, 1, msg));
    // A backed side that names no side gives an empty name.
    EXPECT_FALSE(t.ope.chk_MUsBeIjtd_UsId({"u9"}, 1, msg));
    EXPECT_EQ(msg, "ZKCSMCT_MNG_MUSJT usid=u9||%3%|%4%");
    // The creator without a backed side passes anywhere.
    EXPECT_TRUE(t.ope.chk_MUsBeIjtd({"Owner"}, 2, msg));
    // An empty list of names is refused; it does not pass for want of anyone to object to.
    EXPECT_FALSE(t.ope.chk_MUsBeIjtd({}, 1, msg));
}

TEST(UserContestRegistration, BookkeepingOfEntrants) {
    Contest t(13, 3);
    t.enter("a", "A", "1");
    t.enter("b", "B", "2");
    t.enter("c", "C", "1");
    t.rec.zkcsmct_nowvtlist = {row("g~1", 1, "a", "b"), row("g~2", 1, "c", "b")};
    // Moves from side 1 to side 2. "c" is moved and "nobody", who never entered, is passed over
    // without an entry being made.
    t.ope.dorgsus_move(1, 2, {"c", "nobody"});
    EXPECT_EQ(t.rec.get_OneRgsUsInfo("c")->csmctuser_appwhich, "2");
    // Counts start with side 1 at index 0: "a" is left on side 1, "b" and "c" are on side 2, and
    // the last two places stay 0.
    EXPECT_EQ(t.ope.get_RgsUsCount(), (std::array<qint32, 4>{1, 2, 0, 0}));
    // "b" sits in both rows, yet only the first of them, g~1, goes along with the user. The row
    // g~2 still names "b" afterwards.
    t.ope.del_SomeRgsUsInfo({"b"});
    EXPECT_EQ(t.rec.zkcsmct_usermap.size(), 2u);
    ASSERT_EQ(t.rec.zkcsmct_nowvtlist.size(), 1u);  // one row per removed user
    EXPECT_EQ(t.rec.zkcsmct_nowvtlist[0].usvt_gmid, "g~2");
}

TEST(UserContestRegistration, EntrantCountsBeforeStart) {
    Contest t(14, 2);
    // Three sides with 5, 5 and 30 entrants. The largest difference is 30 - 5 = 25, below the 30
    // set as the gap, which leaves side 3, with 30 against a most of 20, as the ground for the
    // refusal.
    t.rec.zkcsmct_setcount = 3;
    t.rules.csmus_gpg_min = 3;
    t.rules.csmus_gpg_max = 20;
    t.rules.csmus_gap_gpg = 30;
    for (int i = 0; i < 5; ++i) t.enter(qPrintable(QString("a%1").arg(i)), "x", "1");
    for (int i = 0; i < 5; ++i) t.enter(qPrintable(QString("b%1").arg(i)), "x", "2");
    for (int i = 0; i < 30; ++i) t.enter(qPrintable(QString("c%1").arg(i)), "x", "3");
    QString msg;
    EXPECT_FALSE(t.ope.chk_RgsUsList(msg));  // side 3 above the most
    EXPECT_EQ(keyOf(msg), "ZKGM_VT_DBMSGEGP");

    // Kind 11 needs an entrant on both sides: with only "a" on side 1 it is refused, and "b" on
    // side 2 completes it.
    Contest fq(11, 2);
    fq.enter("a", "A", "1");
    EXPECT_FALSE(fq.ope.chk_RgsUsList(msg));
    EXPECT_EQ(keyOf(msg), "ZKGM_VT_FQMSG");
    fq.enter("b", "B", "2");
    EXPECT_TRUE(fq.ope.chk_RgsUsList(msg));
}

// ---- restrictions

TEST(UserContestRestriction, WhoARestrictionAdmits) {
    // A restriction, the user who meets it and whether that user gets in. The fields level, group
    // and grptype are copied to the user, and a row sets just those its mark looks at.
    struct Case {
        TKXZKCsmCntRgsRstnInfo rstn;
        qint32 level, group, grptype;
        const char* nick;
        bool admitted;
    };
    // Mark 1 is a level range with both ends included, so 10 to 10 admits level 10 alone; a
    // missing or non-numeric bound admits nobody. Mark 2 with no values admits a member of a
    // group, but not group 0, and listed ids are matched as written, so "07" does not match 7.
    // Mark 3 compares nicknames with regard to case. The unknown mark 9 refuses.
    const Case cases[] = {
        {{1, {"10", "10"}}, 10, 0, 0, "x", true},
        {{1, {"10", "10"}}, 9, 0, 0, "x", false},
        {{1, {"10", "10"}}, 11, 0, 0, "x", false},
        {{1, {"10"}}, 10, 0, 0, "x", false},
        {{1, {"a", "12"}}, 10, 0, 0, "x", false},
        {{2, {}}, 0, 7, 4, "x", true},
        {{2, {}}, 0, 0, 0, "x", false},
        {{2, {"07"}}, 0, 7, 4, "x", false},
        {{2, {"3", "7"}}, 0, 7, 4, "x", true},
        {{3, {"Ann"}}, 0, 0, 0, "ann", false},
        {{3, {"Ann"}}, 0, 0, 0, "Ann", true},
        {{9, {}}, 0, 0, 0, "Ann", false},
    };
    Contest t(12, 2);
    for (const Case& c : cases) {
        TKXGoUserInfo user;
        user.user_level = c.level;
        user.user_orgid = c.group;
        user.ustp_grp = c.grptype;
        user.user_nickname = c.nick;
        QString msg;
        EXPECT_EQ(TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(c.rstn, 0, &user, t.env, msg), c.admitted)
            << c.rstn.csmctrgs_mark << " " << c.nick;
    }
    TKXGoUserInfo manager;
    manager.ustp_ptf = 9;
    QString msg;
    // A manager is turned away even by mark 0 with no values, and with the same key that
    // chk_ToRgsCsmct gives.
    EXPECT_FALSE(TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs({0, {}}, 0, &manager, t.env, msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_RLM_MGUSOT");
}

TEST(UserContestRestriction, RestrictionsFitToSend) {
    Contest t(12, 2);
    QString msg;
    // Both values are readable numbers, but the lower bound 12 lies above the upper bound 10,
    // which gets a different key from the missing bound below.
    const TKXZKCsmCntRgsRstnInfo reversed{1, {"12", "10"}};
    EXPECT_FALSE(TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(12, &reversed, t.env, msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MSG_RGMERSCR");
    const TKXZKCsmCntRgsRstnInfo half{1, {"12"}};
    EXPECT_FALSE(TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(12, &half, t.env, msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MSG_RGMEREMP");
    const TKXZKCsmCntRgsRstnInfo few{3, {"a", "b"}};
    EXPECT_FALSE(TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(12, &few, t.env, msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MSG_RGMERUID");
    // The message for too few nicknames carries a second key inside it, so the text is searched
    // instead of being compared by its first key alone.
    EXPECT_TRUE(msg.contains("ZKCSMCT_RLM_USLESMIN")) << msg.toStdString();
    // A group restriction without ids may be sent, but it does not count as limited to one group,
    // since it names none.
    const TKXZKCsmCntRgsRstnInfo groups{2, {}};
    EXPECT_TRUE(TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(12, &groups, t.env, msg));
    EXPECT_FALSE(TKXZKCsmCntRgsRstnOpe::Is_LmtOnlyOneGrp(groups));
}

// ---- money

TEST(UserContestMoney, FundChecksAtTheirBoundaries) {
    Contest t(12, 2);
    struct Case {
        const char* what;
        // The pointer type picks the qint64 overload where a check also has one taking text, and
        // lets different checks share one loop.
        bool (*check)(qint64, const TKXZKCsmCntEnv&, QString&);
        qint64 amount;
        bool ok;
    };
    // Rows sit on either side of each limit. The fund starts at 100,000, ends at 2,000,000,000 and
    // must fit the unit, so 105,000 fails although it lies in between. The fee may be 0 and may
    // exceed two billion, but 150 and negative amounts fail. 2147483648 is one more than a qint32
    // can hold. Own money of exactly 50,000 is still enough.
    const Case cases[] = {
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, 100000, true},
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, 99999, false},
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, 105000, false},
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, 2000000000, true},
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, 2000010000, false},
        {"fund", TKXZKCsmCntFndMng::chk_SelfPay_IsOk, std::numeric_limits<qint64>::max(), false},
        {"fee", TKXZKCsmCntFndMng::chk_RgsReq_IsOk, 0, true},
        {"fee", TKXZKCsmCntFndMng::chk_RgsReq_IsOk, 150, false},
        {"fee", TKXZKCsmCntFndMng::chk_RgsReq_IsOk, 3000000000LL, true},
        {"fee", TKXZKCsmCntFndMng::chk_RgsReq_IsOk, -100, false},
        {"least", TKXZKCsmCntFndMng::chk_IjtReq_IsOk, 10000, true},
        {"least", TKXZKCsmCntFndMng::chk_IjtReq_IsOk, 15000, false},
        {"add", TKXZKCsmCntFndMng::chk_IjtAdd_IsOk, 10000, true},
        {"add", TKXZKCsmCntFndMng::chk_IjtAdd_IsOk, 2147483648LL, false},
        {"own", TKXZKCsmCntFndMng::chk_SelfMny_IsEnough, 50000, true},
        {"own", TKXZKCsmCntFndMng::chk_SelfMny_IsEnough, 50001, false},
    };
    for (const Case& c : cases) {
        // The preset text shows that a passing check leaves the caller's message untouched.
        QString msg = "kept";
        EXPECT_EQ(c.check(c.amount, t.env, msg), c.ok) << c.what << " " << c.amount;
        if (c.ok) {
            EXPECT_EQ(msg, "kept");
        }
    }
    QString msg;
    EXPECT_FALSE(TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(15000, t.env, msg));
    // Amounts are printed with thousands separators, and the note's key follows directly after the
    // last argument with no separator.
    EXPECT_TRUE(msg.startsWith("ZKCSMCT_FD_CHKFAS 10,000|2,000,000,000|10,000|%4%ZKCSMCT_MSG_IJTNOTE"))
        << msg.toStdString();
    // The text form takes blanks as it takes "0" and accepts commas between thousands.
    for (const char* text : {"0", "  ", "1,000"})
        EXPECT_TRUE(TKXZKCsmCntFndMng::chk_RgsReq_IsOk(QString(text), t.env, msg)) << text;
    // "150" fails as the number does, and unreadable text is refused instead of being read as 0,
    // which would pass.
    for (const char* text : {"150", "abc"})
        EXPECT_FALSE(TKXZKCsmCntFndMng::chk_RgsReq_IsOk(QString(text), t.env, msg)) << text;
    EXPECT_FALSE(TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(QString("lots"), t.env, msg));
    // Text that is no amount goes into the message just as it was typed.
    EXPECT_EQ(msg, "MSG_SUGS_MNYNTEGH lots|%2%|%3%|%4%");
}

TEST(UserContestMoney, OwnInvestmentChecks) {
    Contest t(12, 2);
    t.rec.zkcsmct_injetmin = 20000;
    QString msg;
    // The contest's own minimum of 20,000 applies to a first investment: 19,999 is one short and
    // 20,000 passes.
    EXPECT_FALSE(t.ope.chk_SelfIjt_IsOk("1", 19999, msg));
    EXPECT_EQ(msg, "ZKCSMCT_MSG_LCTERREQ 20,000|%2%|%3%|%4%");
    EXPECT_TRUE(t.ope.chk_SelfIjt_IsOk("1", 20000, msg));
    EXPECT_FALSE(t.ope.chk_SelfIjt_IsOk("1", 3000000000LL, msg));  // more than an investment holds
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_FD_CHKFAS");

    t.invest("me", "Me", 2000000000, "1");
    // With money already on side 1, any investment in side 2 is refused, and the message names the
    // backed side.
    EXPECT_FALSE(t.ope.chk_SelfIjt_IsOk("2", 10000, msg));
    EXPECT_EQ(msg, "ZKCSMCT_MSG_IJTNTEQ Red|%2%|%3%|%4%");
    // The entry already holds the full 2,000,000,000, so adding 0 passes, despite the minimum of
    // 20,000, and adding 1 goes over.
    EXPECT_TRUE(t.ope.chk_SelfIjt_IsOk("1", 0, msg));
    EXPECT_FALSE(t.ope.chk_SelfIjt_IsOk("1", 1, msg));
    // Adding this to the 2,000,000,000 already held would overflow a qint64, and a negative total
    // could slip under the limit.
    EXPECT_FALSE(t.ope.chk_SelfIjt_IsOk("1", std::numeric_limits<qint64>::max(), msg));  // no wrap

    Contest entrant(12, 2);
    entrant.enter("me", "Me", "2");
    // An entrant may not back the opposing side; the message names the side entered, here side 2.
    EXPECT_FALSE(entrant.ope.chk_SelfIjt_IsOk("1", 10000, msg));
    EXPECT_EQ(msg, "ZKCSMCT_MSG_IJTRGSN Blue|%2%|%3%|%4%");
}

TEST(UserContestMoney, InvestmentsAreBookedIntoFundOrEntries) {
    Contest t(12, 2);
    // Money from the creator goes into the fund field and makes no entry in the investment map.
    t.invest("own", "Owner", 30000, "1");
    EXPECT_EQ(t.rec.zkcsmct_owusfund, 30000);
    EXPECT_TRUE(t.rec.zkcsmct_jnvtmap.empty());
    t.invest("u1", "Bob", 10000, "1");
    t.invest("u1", "Bob", 20000, "2");
    // A second investment by the same user adds to the first, 10,000 + 20,000 = 30,000, and the
    // later side replaces the earlier one.
    EXPECT_EQ(t.rec.get_OneIjtInfo("u1")->csmctjvt_count, 30000);
    EXPECT_EQ(t.rec.get_OneIjtInfo("u1")->csmctjvt_asgnwin, "2");
}

TEST(UserContestMoney, MoneyCheckAtStartByKind) {
    QString msg;
    Contest fq(11, 2);
    fq.rules.csmapp_fee = 0.1;
    fq.rules.csmcrt_unt = 10000;
    fq.rec.zkcsmct_owusfund = 10000;
    // Without a reward for place 1 the check refuses silently, so a caller cannot count on a
    // message with each refusal.
    EXPECT_FALSE(fq.ope.chk_MnyEnough(msg));  // no row 1
    EXPECT_TRUE(msg.isEmpty());
    fq.reward(1, 10000);
    fq.reward(2, 5000);
    // The rewards are 15,000 and the fee is a tenth of the fund, so the need is 15,000 / 0.9,
    // rounded up to 16,667.
    EXPECT_FALSE(fq.ope.chk_MnyEnough(msg));  // needs 16,667: short by 6,667, raised to the unit
    EXPECT_EQ(msg, "ZKCSMCT_MSG_CRTMNYSHT 10,000|%2%|%3%|%4%");
    fq.rec.zkcsmct_owusfund = 16667;
    EXPECT_TRUE(fq.ope.chk_MnyEnough(msg));
    // The fund is already the largest qint64. Adding Bob's money has to stop there, since a
    // wrapped sum would turn negative and be refused.
    fq.rec.zkcsmct_owusfund = std::numeric_limits<qint64>::max();
    fq.rec.zkcsmct_pmtjnvnt = true;
    fq.invest("u1", "Bob", 2000000000, "1");
    EXPECT_TRUE(fq.ope.chk_MnyEnough(msg));  // sums stop at the end of the range

    Contest pdb(12, 2);
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h"}) pdb.enter(id, id, "1");
    pdb.reward(1, 100);
    pdb.reward(2, 50);
    pdb.reward(-2, 20);
    pdb.reward(-1, 10);
    // The four reward rows add up to 180, so the 220 expected with eight entrants shows that the
    // total is not the plain sum of the rows.
    EXPECT_EQ(pdb.ope.get_AllRwd_Pdb(), 220);

    Contest prt(15, 2);
    for (int i = 0; i < 10; ++i) prt.enter(qPrintable(QString("p%1").arg(i)), "x", "0");
    prt.reward(1, 300);
    prt.reward(2, 200);
    prt.reward(3, 100);
    // Row 0 is paid to each entrant without a place of their own: 300 + 200 + 100 for three places
    // and 7 x 10 for the rest make 670. With no fee, 669 is one short.
    prt.reward(0, 10);
    prt.rules.csmapp_fee = 0;
    prt.rec.zkcsmct_owusfund = 669;
    EXPECT_FALSE(prt.ope.chk_MnyEnough(msg));
    prt.rec.zkcsmct_owusfund = 670;
    EXPECT_TRUE(prt.ope.chk_MnyEnough(msg));
}

// ---- the whole record

TEST(UserContestRecord, ReceivedPairingsAreFiledByRound) {
    for (const qint32 kind : {12, 16}) {
        Contest t(kind, 3);
        TKXZKCsmCntClrInfo received;
        received.zkcsmct_seqid = "C1";
        received.zkcsmct_cttype = kind;
        received.zkcsmct_nowstage = 3;
        received.zkcsmct_nowround = 2;
        // The current round is 2, so g~2 and g~3 belong to it and g~1 to history.
        received.zkcsmct_hisvtlist = {row("g~1", 1, "a", "b"), row("g~2", 2, "a", "c"), row("g~3", 2, "b", "d")};
        const TKXZKCsmCntJnVntInfo ijt{"own", "Owner", 5000, "1"};
        received.add_OneIjtInfo(&ijt);  // no creator id yet: an entry
        t.ope.copy_CsmCtInfo(received);
        // Copying splits the rows for kind 12, but leaves all three in history for kind 16. The
        // update further down gives two current rows for both kinds.
        EXPECT_EQ(t.rec.zkcsmct_nowvtlist.size(), kind == 12 ? 2u : 0u) << kind;
        EXPECT_EQ(t.rec.zkcsmct_hisvtlist.size(), kind == 12 ? 1u : 3u) << kind;
        EXPECT_TRUE(t.rec.zkcsmct_owuserid.isEmpty());
        EXPECT_EQ(t.rec.zkcsmct_jnvtmap.size(), 1u);

        // These two fields are set locally and must survive an update from a received record that
        // does not carry them, while the creator's id is filled in from the base data.
        t.rec.zkcsmct_plgstatus_self = 2;
        t.rec.zkcsmct_ResultShow = "kept";
        t.hasBase = true;
        t.base.zkcnt_csm_ownusid = "own";
        t.ope.update_CsmCtInfo(&received);
        EXPECT_EQ(t.rec.zkcsmct_nowvtlist.size(), 2u) << kind;
        EXPECT_EQ(t.rec.zkcsmct_plgstatus_self, 2);
        EXPECT_EQ(t.rec.zkcsmct_ResultShow, "kept");
        EXPECT_EQ(t.rec.zkcsmct_owuserid, "own");
    }
    // At stage 99 there is no current round, so even a row of round 2 does not become a current
    // one.
    Contest over(12, 99);
    TKXZKCsmCntClrInfo received;
    received.zkcsmct_nowstage = 99;
    received.zkcsmct_nowround = 2;
    received.zkcsmct_hisvtlist = {row("g~2", 2, "a", "c")};
    over.ope.copy_CsmCtInfo(received);
    EXPECT_TRUE(over.rec.zkcsmct_nowvtlist.empty());
}

TEST(UserContestRecord, EntrantOrderOfTheExports) {
    TKXGoUserInfo self;
    self.user_id = "me";
    const auto own = entrant("me", "Me", "1", 0);
    const auto a = entrant("a", "A", "1", 5, 3);
    const auto b = entrant("b", "B", "1", 9, 2);
    const auto c = entrant("c", "C", "1", 9, 1);
    std::vector<const TKXZKCsmCntUserInfo*> list{&a, &b, &own, &c};
    // The comparison returns a signed number and std::sort needs a strict "comes before", hence
    // the test for below zero. The own entry comes first despite its 0, then the higher fourth
    // value, and among equals the lower fifth value: "c" (9, 1) before "b" (9, 2) before "a" (5,
    // 3).
    std::sort(list.begin(), list.end(), [&self](auto l, auto r) { return TKXZKCsmUsSort_Compare(l, r, &self) < 0; });
    EXPECT_EQ(list, (std::vector<const TKXZKCsmCntUserInfo*>{&own, &c, &b, &a}));
}

// ---- rounds

TEST(UserContestRounds, PairingOperationsAndRounds) {
    Contest t(15, 3);
    t.rec.zkcsmct_nowvtlist = {row("g~1", 1, "a", "b"), row("g~2", 1, "c", "d")};
    // The first argument picks the operation: 4 sets the named rows to status 3, while 5 and 7
    // leave them at 0. Rows that are not named keep their status.
    t.ope.upd_LstVtInfo(5, {"g~1", "g~2"});
    EXPECT_EQ(t.rec.zkcsmct_nowvtlist[0].usvt_gmstus, 0);
    t.ope.upd_LstVtInfo(4, {"g~2"});
    EXPECT_EQ(t.rec.zkcsmct_nowvtlist[1].usvt_gmstus, 3);
    t.ope.upd_LstVtInfo(7, {"g~1"});
    EXPECT_EQ(t.rec.zkcsmct_nowvtlist[0].usvt_gmstus, 0);
    // g~2 is still at status 3, and one such row is enough to block changes to the whole table.
    // Entering its result below ends it with status 5.
    EXPECT_FALSE(t.ope.can_OpeVtbInfo());  // a game under way
    t.ope.upd_OneVtbInfo("g~2", 1, "1:0");
    EXPECT_EQ(t.rec.zkcsmct_nowvtlist[1].usvt_gmstus, 5);

    // Two empty lists are put in so that the move to the next round has something to clear.
    t.rec.zkcsmct_usgmvtlist.assign(2, TDbListStrPkg());
    t.ope.upd_NowVtbList_NextRnd({});
    EXPECT_TRUE(t.rec.zkcsmct_nowvtlist.empty());
    // Both rows go to history, g~1 with status 0 included, unlike doStgOpe_PreDel, which drops a
    // row of that status.
    EXPECT_EQ(t.rec.zkcsmct_hisvtlist.size(), 2u);
    EXPECT_TRUE(t.rec.zkcsmct_usgmvtlist.empty());  // kind 15 only
}

TEST(UserContestRounds, UserOrderListsFollowTheTableNumbers) {
    Contest t(13, 3);
    t.enter("a", "A", "1");
    t.enter("b", "B", "2");
    t.enter("c", "C", "1");
    t.enter("d", "D", "2");
    t.enter("e", "E", "1");
    t.enter("f", "F", "2");
    // The rows arrive as tables 3, 1, 2 and are read in the order 1, 2, 3. The entrant's side
    // decides the list, not the seat: in g~1 "d" sits first but belongs to side 2, so "c" opens
    // the first list.
    t.ope.upd_NowVtbList({row("g~3", 1, "a", "b"), row("g~1", 1, "d", "c"), row("g~2", 1, "e", "f")});
    ASSERT_EQ(t.rec.zkcsmct_usgmvtlist.size(), 2u);
    EXPECT_EQ(t.rec.zkcsmct_usgmvtlist[0].str_list, QStringList({"c", "e", "a"}));
    EXPECT_EQ(t.rec.zkcsmct_usgmvtlist[1].str_list, QStringList({"d", "f", "b"}));
    t.ope.upd_NowVtbList({row("g~1", 1, "a", "b"), row("g~1", 1, "c", "d")});  // a number twice
    EXPECT_TRUE(t.rec.zkcsmct_usgmvtlist[0].str_list.isEmpty());

    Contest single(15, 3);
    single.enter("a", "A", "0");
    // A row with the same user in both seats is an entrant without an opponent. The second list
    // gets an empty string, which keeps both lists equally long.
    single.ope.upd_NowVtbList({row("g~1", 1, "a", "a")});
    EXPECT_EQ(single.rec.zkcsmct_usgmvtlist[0].str_list, QStringList({"a"}));
    EXPECT_EQ(single.rec.zkcsmct_usgmvtlist[1].str_list, QStringList({""}));
}

// Kind 12: pairings split by the first entrant's side (else the second's),
// ordered by round and table; a proposal equals them only table by table.
TEST(UserContestRounds, TwoGroupTablesSplitBySideAndCompareByTable) {
    Contest t(12, 3);
    for (const auto& [id, side] : {std::pair{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "2"}, {"e", "2"}})
        t.enter(id, QString::fromLatin1(id).toUpper().toLatin1().constData(), side);
    // Table numbers repeat between the sides, so g~1 occurs twice. The last row has no first
    // entrant and is filed by "d", the second.
    t.rec.zkcsmct_nowvtlist = {row("g~2", 1, "c", ""), row("g~1", 1, "a", "b"), row("g~1", 1, "d", "e"),
                               row("g~3", 1, "x", "y"), row("g~4", 1, "", "d")};
    // The null put in beforehand shows that the call replaces the content of the lists instead of
    // adding to it.
    std::vector<const TKXZKCntUsVsTableInfo*> one{nullptr}, two;
    t.ope.get_NowVtbSetList_Pdb(one, two);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0]->usvt_usid_1, "a");
    EXPECT_EQ(one[1]->usvt_usid_1, "c");
    ASSERT_EQ(two.size(), 2u);  // the row of no entrant is left out
    EXPECT_EQ(two[0]->usvt_usid_1, "d");
    EXPECT_EQ(two[1]->usvt_usid_2, "d");

    t.rec.zkcsmct_nowvtlist = {row("g~1", 1, "a", "b"), row("g~2", 1, "c", ""), row("g~1", 1, "d", "e")};
    // A proposal is four lists: first seats and partners of side 1, then first seats and partners
    // of side 2. The same index in a pair of lists means the same table.
    const auto pkgs = [](QStringList a1, QStringList a2, QStringList b1, QStringList b2) {
        std::vector<TDbListStrPkg> p(4);
        p[0].str_list = a1;
        p[1].str_list = a2;
        p[2].str_list = b1;
        p[3].str_list = b2;
        return p;
    };
    // "c" has no partner, so the matching list needs an empty string at that place; leaving it out
    // makes the proposal unequal, as does passing three lists instead of four.
    struct Case {
        std::vector<TDbListStrPkg> proposal;
        bool equal;
    } cases[] = {
        {pkgs({"a", "c"}, {"b", ""}, {"d"}, {"e"}), true},
        {pkgs({"c", "a"}, {"", "b"}, {"d"}, {"e"}), false},  // tables swapped
        {pkgs({"a", "c"}, {"b", ""}, {"e"}, {"d"}), false},  // seats swapped
        {pkgs({"a", "c"}, {"b"}, {"d"}, {"e"}), false},      // a shorter partner list
        {std::vector<TDbListStrPkg>(3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(t.ope.is_EqualOriUsOrder_Pdb(c.proposal), c.equal);
    t.rec.zkcsmct_nowvtlist.clear();
    // With no current rows even an empty proposal is not equal.
    EXPECT_FALSE(t.ope.is_EqualOriUsOrder_Pdb(pkgs({}, {}, {}, {})));
}

// ---- stages

TEST(UserContestStages, StageOperationChecks) {
    struct Case {
        qint32 kind, stage;
        bool active;
        qint32 rgsstate, mark;
        bool manager;
        const char* rooms;
        const char* refusal;  // nullptr: allowed
    };
    // Mark 1 needs rgsstate 2 for kind 13, and mark 2 needs an active contest. Mark 3 is refused
    // for missing entrants, after the end, or once stage 3 is reached. Mark 4 is open at stage 2,
    // but at stage 3 it takes a manager and no rooms in play.
    const Case cases[] = {
        {13, 2, true, 2, 1, false, "", nullptr},
        {13, 2, true, 1, 1, false, "", "ZKCSMCT_MSG_RGSCNERR"},
        {12, 2, true, 0, 2, false, "", nullptr},
        {12, 2, false, 0, 2, false, "", "ZKCSMCT_MSG_RGSSPERR"},
        {11, 2, false, 0, 3, false, "", "ZKGM_VT_FQMSG"},
        {11, 99, false, 0, 3, false, "", "ZKCSMCT_MSG_SLCTOV"},
        {11, 3, true, 0, 3, false, "", "ZKCSMCT_MSG_CSTSTED"},
        {12, 2, true, 0, 4, false, "", nullptr},
        {12, 3, true, 0, 4, false, "", "ZKCSMCT_MSG_CSTNOTDEL"},
        {12, 3, true, 0, 4, true, "701", "ZKCSMCT_MSG_CTEGMINGCLR"},
        {12, 3, true, 0, 4, true, "", nullptr},
    };
    for (const Case& c : cases) {
        Contest t(c.kind, c.stage, c.active);
        t.rec.zkcsmct_gdbrgsstus = c.rgsstate;
        if (c.manager) t.self.ustp_ptf = 9;
        t.roomsInPlay = c.rooms;
        QString msg;
        EXPECT_EQ(t.ope.can_StgOpe(c.mark, msg), c.refusal == nullptr) << c.kind << " mark " << c.mark;
        // An allowed operation must also leave the message empty, not just return true.
        EXPECT_EQ(keyOf(msg), c.refusal ? c.refusal : "") << c.kind << " mark " << c.mark;
    }
}

TEST(UserContestStages, EndMovesTheCurrentRowsToHistory) {
    Contest t(13, 3);
    // The three statuses take different ways out: 0 is dropped, 3 is closed as 5 and goes to
    // history, and 8 goes there unchanged.
    t.rec.zkcsmct_nowvtlist = {row("g~1", 1, "a", "b", 0), row("g~2", 1, "c", "d", 3), row("g~3", 1, "e", "f", 8)};
    t.ope.doStgOpe_PreDel(QStringLiteral("撤销"));
    EXPECT_EQ(t.rec.zkcsmct_nowstage, 99);
    EXPECT_EQ(t.rec.zkcsmct_stgnote, QStringLiteral("撤销"));
    EXPECT_TRUE(t.rec.zkcsmct_nowvtlist.empty());
    ASSERT_EQ(t.rec.zkcsmct_hisvtlist.size(), 2u);
    EXPECT_EQ(t.rec.zkcsmct_hisvtlist[0].usvt_gmstus, 5);
    EXPECT_EQ(t.rec.zkcsmct_hisvtlist[1].usvt_gmstus, 8);

    Contest ready(13, 3);
    // The user is made the creator so that the refusal comes from the room still in play, which
    // the message lists, and not from lacking the right.
    ready.self.user_id = "own";
    ready.roomsInPlay = "702";
    QString msg;
    EXPECT_FALSE(ready.ope.can_GdbNmOver(msg));
    EXPECT_EQ(msg, "ZKCSMCT_MSG_CTERDGMNGCR 702|%2%|%3%|%4%");
    Contest other(13, 3);
    EXPECT_FALSE(other.ope.can_GdbNmOver());  // neither creator nor manager
}

TEST(UserContestStages, ResultsAndErrorTexts) {
    Contest t(12, 99);
    // Two winners arrive in one string, parted by the character with code 1, and each gets its own
    // label in the text shown.
    t.ope.upd_CsmCtResult("1", QStringLiteral("Ann") + QChar(1) + "Bob");
    EXPECT_EQ(t.rec.zkcsmct_ResultShow, QStringLiteral("ZKGM_WINNAME_1 %1%|%2%|%3%|%4%【 Ann 】 ; ZKGM_WINNAME_2 "
                                                       "%1%|%2%|%3%|%4%【 Bob 】"));
    // Result "0" clears the earlier text even though a name is passed along.
    t.ope.upd_CsmCtResult("0", "x");
    EXPECT_TRUE(t.rec.zkcsmct_ResultShow.isEmpty());

    // Codes differ in form: 17017 gets the general failure text in front, 17025 gives no text,
    // 17023 joins two other texts, and 17005 ends in a key built from the code itself.
    EXPECT_EQ(t.ope.getCsmOpe_ErrMsg(17017), "MSG_OPE_FAIL %1%|%2%|%3%|%4% : ZKGM_VT_USALLBEVTD %1%|%2%|%3%|%4%");
    EXPECT_TRUE(t.ope.getCsmOpe_ErrMsg(17025).isEmpty());
    EXPECT_EQ(t.ope.getCsmOpe_ErrMsg(17023), "ZKCSMCT_CAP_APRGSER %1%|%2%|%3%|%4%KXR_SGAPER %1%|%2%|%3%|%4%");
    EXPECT_TRUE(t.ope.getCsmOpe_ErrMsg(17005).endsWith("ERR_CSCT_17005 %1%|%2%|%3%|%4%"));
}

TEST(UserContestStages, ManagerValidation) {
    Contest t(13, 2);
    QString msg;
    EXPECT_FALSE(t.ope.mngvd_CanVd(msg));
    EXPECT_EQ(keyOf(msg), "ERR_CSCT_17024");
    // Validation is refused until these limits are stored; state 0 with two group ids opens it,
    // and the ids can be read back unchanged.
    t.ope.mngvd_DoUpdRgsLmt(0, 401, 402);
    EXPECT_TRUE(t.ope.mngvd_CanVd(msg));
    qint32 g1 = 0, g2 = 0;
    EXPECT_TRUE(t.ope.mngvd_GetRgsLmt(g1, g2));
    EXPECT_EQ(g1, 401);
    EXPECT_EQ(g2, 402);
    // State 1 closes validation again, now with a different key from the one before any limits
    // were stored. Sending rewards is refused in this state as well.
    t.ope.mngvd_DoUpdRgsLmt(1, 0, 0);
    EXPECT_FALSE(t.ope.mngvd_CanVd(msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MNG_VDBED");
    EXPECT_FALSE(t.ope.mngvd_CanSdRwd(msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_MNG_CTNOV");
}
