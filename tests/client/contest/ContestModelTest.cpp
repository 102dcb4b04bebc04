/*
 * Checks the contest value types on their own, with no model services behind them. Pairings are
 * copied, refreshed and looked up by game id; entrants and investments go into a user-created
 * contest; a reward table is copied into another. Each test builds its own objects, so no order
 * between tests matters.
 */
#include "TKXZKContestInfo.h"
#include "TKXZKCsmCntClrInfo.h"

#include <gtest/gtest.h>

namespace {

// The order number 5 differs from the default -1 and from 0, so a copy that carried it over would
// show.
TKXZKCntUsVsTableInfo pairing(const QString& gmid, qint32 status) {
    TKXZKCntUsVsTableInfo p;
    p.usvt_gmid = gmid;
    p.usvt_gmstus = status;
    p.usvt_gmodrseq = 5;
    return p;
}

}  // namespace

TEST(ContestModel, PairingCopiesLeaveTheOrderNumberUnderived) {
    EXPECT_EQ(TKXZKCntUsVsTableInfo().usvt_gmodrseq, -1);
    const TKXZKCntUsVsTableInfo source = pairing("g~1", 3);
    const TKXZKCntUsVsTableInfo copy(source);
    EXPECT_EQ(copy.usvt_gmid, QStringLiteral("g~1"));
    // The copy constructor sets the order number to 0: neither the source's 5 nor the default -1
    // comes through.
    EXPECT_EQ(copy.usvt_gmodrseq, 0);
    TKXZKCntUsVsTableInfo held = pairing("g~2", 1);
    held.usvt_gmodrseq = 2;
    // A refresh takes the status (1 becomes 3) but keeps the target's own order number 2.
    held.update_UsVtInfo(source);
    EXPECT_EQ(held.usvt_gmstus, 3);
    EXPECT_EQ(held.usvt_gmodrseq, 2);
}

// The winner's or the loser's id and nickname of a pairing, by its winner.
TEST(ContestModel, APairingNamesItsWinnerAndItsLoser) {
    TKXZKCntUsVsTableInfo p = pairing("g~1", 5);
    p.usvt_usid_1 = "u1";
    p.usvt_usnick_1 = QStringLiteral("甲");
    p.usvt_usid_2 = "u2";
    p.usvt_usnick_2 = QStringLiteral("乙");
    const struct {
        qint32 winner;
        const char* winId;
        const char* loseId;
        const char* loseNick;
    } cases[] = {{1, "u1", "u2", "乙"}, {2, "u2", "u1", "甲"}, {0, "", "", ""}, {3, "", "", ""}};
    // Winners 0 and 3 name neither side, so the winner's and the loser's texts are both empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        p.usvt_winner = c.winner;
        EXPECT_EQ(p.get_VtRstUsId(true), QLatin1String(c.winId));
        EXPECT_EQ(p.get_VtRstUsId(false), QLatin1String(c.loseId));
        EXPECT_EQ(p.get_VtRstUsNick(false), QString::fromUtf8(c.loseNick));
    }
}

TEST(ContestModel, PairingsAreKeyedByGameAndRefreshed) {
    TKXZKContestInfo contest;
    EXPECT_TRUE(contest.zkcnt_gocanjudge);
    // Game "a" comes twice: the later status 5 replaces 1, and two pairings remain.
    contest.upd_USVtInfo(std::vector{pairing("a", 1), pairing("b", 1), pairing("a", 5)});
    ASSERT_EQ(contest.USVTInfo_LstMap.size(), 2u);
    EXPECT_EQ(contest.get_OneUsVtInfo("a")->usvt_gmstus, 5);
    EXPECT_FALSE(contest.get_OneUsVtInfo("c"));
    // Unlike an update, a reset drops the pairings held before.
    contest.reset_USVtInfo({pairing("c", 2)});
    EXPECT_FALSE(contest.get_OneUsVtInfo("a"));
    EXPECT_TRUE(contest.get_OneUsVtInfo("c"));
}

TEST(ContestModel, EntrantsAreAddedOncePerUser) {
    TKXZKCsmCntClrInfo contest;
    EXPECT_EQ(contest.zkcsmct_cttype, 11);
    EXPECT_EQ(contest.zkcsmct_plgdwtns, 2);
    TKXZKCsmCntUserInfo user;
    user.csmctuser_id = "u1";
    user.csmctuser_nick = "first";
    const TKXZKCsmCntUserInfo* added = contest.add_OneRgsUsInfo(&user);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->csmctuser_pgnowst, 1);
    user.csmctuser_nick = "second";
    // A user id already held is refused with null and the first nickname stays; a null entrant is
    // refused too.
    EXPECT_FALSE(contest.add_OneRgsUsInfo(&user));
    EXPECT_FALSE(contest.add_OneRgsUsInfo(nullptr));
    EXPECT_EQ(contest.get_OneRgsUsInfo("u1")->csmctuser_nick, QStringLiteral("first"));
}

TEST(ContestModel, InvestmentsAddUpAndTheCreatorsGoToTheFund) {
    TKXZKCsmCntClrInfo contest;
    contest.zkcsmct_owuserid = "owner";
    contest.zkcsmct_owusfund = 100;
    TKXZKCsmCntJnVntInfo own{"owner", "o", 50, "2"};
    // The creator's own investment gives null instead of an entry: 100 + 50 makes the fund 150,
    // and its assigned win moves to the contest.
    EXPECT_FALSE(contest.add_OneIjtInfo(&own));
    EXPECT_EQ(contest.zkcsmct_owusfund, 150);
    EXPECT_EQ(contest.zkcsmct_owasgwin, QStringLiteral("2"));

    TKXZKCsmCntJnVntInfo other{"u2", "n", 10, "1"};
    ASSERT_TRUE(contest.add_OneIjtInfo(&other));
    other.csmctjvt_count = 2147483647;
    other.csmctjvt_asgnwin = "2";
    // 10 + 2147483647 does not fit in qint32, so the sum stops at the maximum instead of wrapping.
    // The newer assigned win replaces "1".
    const TKXZKCsmCntJnVntInfo* held = contest.add_OneIjtInfo(&other);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->csmctjvt_count, 2147483647);
    EXPECT_EQ(held->csmctjvt_asgnwin, QStringLiteral("2"));
    EXPECT_EQ(contest.zkcsmct_jnvtmap.size(), 1u);
}

TEST(ContestModel, RewardTableCopyCountsStagesOfKindSixteen) {
    TKXZKCsmCntRwdMng source;
    source.Is_RwdRulVad = false;
    for (qint32 i = 1; i <= 5; ++i) {
        const TKXZKCsmCntRwdInfo row{i, i * 10, 0};
        source.add_OneRwdInfo(&row);
    }
    const TKXZKCsmCntRwdInfo again{3, 7, 1};
    // Row 3 is replaced, its 30 becoming 7, so the table still has five rows.
    source.add_OneRwdInfo(&again);
    EXPECT_EQ(source.Rwd_ListMap.at(3).rwd_cop, 7);

    TKXZKCsmCntRwdMng table;
    table.CsmCt_Type = 16;
    table.Set_AllRwdInfo(&source);
    // For kind 16, the five rows 1 to 5 give 6.
    EXPECT_EQ(table.Plg_Rnd, 6);
    EXPECT_FALSE(table.Is_RwdRulVad);
    EXPECT_EQ(table.Rwd_ListMap.size(), 5u);
    EXPECT_EQ(table.CsmCt_Type, 16);
}
