/*
 * Follows the user's own part in contests. Score contest participations drive one state per game,
 * and knockout participations are kept by contest id, then updated from pairing results and from
 * the contest store. The last test asks the manager what a finished game means, which depends on
 * the contest, the round in the game id, the result and whether the stage is active.
 */
#include "CKXZKContestOBJ.h"
#include "TKXZKCntGmMng.h"
#include "TKXZKCntSelfInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include <gtest/gtest.h>

namespace {

TKXZKCntUserPtPInfo scoreEntry(const QString& id, qint32 status) {
    TKXZKCntUserPtPInfo p;
    p.ctuspt_ctseqid_clrct = id;
    p.ctuspt_userstus = status;
    p.ctuspt_lstgm_gpset = 3;
    return p;
}

TKXZKCntUserJSClrPtInfo knockoutEntry(const QString& id, bool active) {
    TKXZKCntUserJSClrPtInfo p;
    p.cntseq_id = id;
    p.cuser_isctactv = active;
    p.cuser_vtbinfo.usvt_gmid = "g";
    return p;
}

}  // namespace

TEST(ContestSelf, ScoreContestStatesFollowTheParticipations) {
    TKXZKCntSelfInfo self;
    self.do_AppJnScrCnt(0);
    const auto applied = scoreEntry("2~x~0~5~1~D~T", 2);
    // The third part of the id picks the state: 0 is Go here, 1 goes to the cc field and 2 to the
    // ic field. Group number 3 is turned into the letter "C" for display.
    self.add_ScrCntInfo(&applied);
    EXPECT_EQ(self.scrcnt_sts_go, 2);
    ASSERT_TRUE(self.get_ScrCntInfo(applied.ctuspt_ctseqid_clrct));
    EXPECT_EQ(self.get_ScrCntInfo(applied.ctuspt_ctseqid_clrct)->ctuspt_gpsetshow, QStringLiteral("C"));
    EXPECT_TRUE(self.del_ScrCntInfo(applied.ctuspt_ctseqid_clrct));
    // Removing the participation puts the state back to 0, so the user no longer counts as taking
    // part.
    EXPECT_EQ(self.scrcnt_sts_go, 0);

    self.do_AppJnScrCnt(1);
    const auto leaving = scoreEntry("2~x~1~5~1~D~T", 3);
    // A participation with status 3 is not kept, and the state ends at 1, not at 3.
    self.add_ScrCntInfo(&leaving);
    EXPECT_FALSE(self.get_ScrCntInfo(leaving.ctuspt_ctseqid_clrct));
    EXPECT_EQ(self.scrcnt_sts_cc, 1);
    const auto team = scoreEntry("2~x~2~33~1~D~T", 2);
    self.add_ScrCntInfo(&team);
    // Level 33 gives type 5; the entry is kept, but the personal score state of its game stays 0.
    EXPECT_EQ(self.get_ScrCntInfo(team.ctuspt_ctseqid_clrct)->ctuspt_cnttype, 5);
    EXPECT_EQ(self.scrcnt_sts_ic, 0);
    // Game 3 has no state of its own here, so none of the three changes.
    self.do_AppDBScrCnt(3);
    EXPECT_EQ(self.dbcnt_sts_go + self.dbcnt_sts_cc + self.dbcnt_sts_ic, 0);
}

TEST(ContestSelf, KnockoutParticipationsAreKeptOncePerContest) {
    FakeModelServices services;
    TKXZKCntSelfInfo self;
    const auto first = knockoutEntry("2~x~1~22~D", true);
    EXPECT_TRUE(self.add_JsCntInfo(&first));
    auto again = first;
    again.cuser_score = 7;
    // Adding the same contest again also returns true, but refreshes the held entry instead of
    // making a second.
    EXPECT_TRUE(self.add_JsCntInfo(&again));
    ASSERT_EQ(self.jscnt_map.size(), 1u);
    EXPECT_EQ(self.get_JsCntInfo(first.cntseq_id)->cuser_score, 7);
    const auto other = knockoutEntry("2~x~0~22~D", true);
    const auto out = knockoutEntry("2~x~1~23~D", false);
    self.add_JsCntInfo(&other);
    self.add_JsCntInfo(&out);
    // "other" belongs to game 0 and "out" is not active, so one id is left for game 1.
    EXPECT_EQ(self.get_JsPsCntSeqId(1), QStringList{first.cntseq_id});

    TKXZKCntUsVsTableInfo result;
    result.usvt_gmid = "g";
    result.usvt_gmstus = 5;
    result.usvt_winner = 2;
    // The result carries game id "g", the one the held pairing was built with.
    self.update_SelfVtbIf(first.cntseq_id, &result);
    EXPECT_EQ(self.get_JsCntInfo(first.cntseq_id)->cuser_vtbinfo.usvt_winner, 2);

    TKXZKCntGmMng manager;
    TKXZKContestInfo level(first.cntseq_id);
    level.zkcnt_nowstage = 6;
    manager.add_NewJSContest(&level);
    std::vector<TKXZKCntUserJSClrPtInfo> loaded{first};
    // The current stage 6 comes from the store, so the contest has to be added to the manager
    // before this call.
    self.ini_SelfJsCntInfo(loaded, manager.store());
    EXPECT_EQ(self.jscnt_map.size(), 1u);
    EXPECT_EQ(self.get_JsCntInfo(first.cntseq_id)->cuser_cntstage_now, 6);
}

TEST(ContestSelf, GameOverCases) {
    FakeModelServices services;
    TKXZKCntGmMng manager;
    const TKXZKContestInfo score(QStringLiteral("2~x~0~5~1~D~T"));
    TKXZKContestInfo knockout(QStringLiteral("2~x~0~22~D"));
    knockout.zkcnt_nowstage = 3;
    TKXZKGameInfo g1, g3, k;
    g1.zkgm_cntseqid = g3.zkgm_cntseqid = score.zkcnt_seqid;
    g1.zkgm_seqid = "3~x~0~5~1~D~x~1~1";
    g3.zkgm_seqid = "3~x~0~5~1~D~x~3~1";
    k.zkgm_cntseqid = knockout.zkcnt_seqid;
    k.zkgm_seqid = "3~x~0~22~x~3~1~1";
    manager.add_NewContestGame(&score, {g1, g3});
    manager.add_NewContestGame(&knockout, {k});
    // In round 1 a win gives 1 and a loss 0, and a draw outweighs the win flag. Round 3 gives 2
    // even when lost. The knockout game gives 0 while its stage is not active.
    const struct {
        const TKXZKGameInfo& game;
        bool win, draw;
        qint32 status;
    } cases[] = {
        {g1, true, false, 1}, {g1, false, false, 0}, {g1, true, true, 0}, {g3, false, false, 2}, {k, false, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.get_GmOverStatus(c.game.zkgm_cntseqid, c.game.zkgm_seqid, c.win, c.draw), c.status)
            << c.game.zkgm_seqid.toStdString();
    manager.get_ContestInfo(knockout.zkcnt_seqid)->zkcnt_stg_Isactive = true;
    // The same knockout game gives 3 once the stage is active and the game is won.
    EXPECT_EQ(manager.get_GmOverStatus(knockout.zkcnt_seqid, k.zkgm_seqid, true, false), 3);
    EXPECT_EQ(manager.get_GmOverStatus("none", k.zkgm_seqid, true, false), 0);
}
