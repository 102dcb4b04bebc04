// Score-contest fee check, group score-contest fee and the own user-created
// contest participations.

#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKCntListMng.h"
#include "client/contest/TKXZKCntSelfInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestFee, TheBalanceOfTheMoneyKindMustCoverTheFeeOfTheLevel) {
    TKXGoUserLevDicMnger levels;
    // Fees are listed by level starting at 1, so level 2 costs 200. Gold of 150 does not cover
    // that, while copper of 5000000 covers level 3 exactly, as an equal balance is enough.
    levels.dicobj_cc.psscr_fee = {100, 200, 5000000};
    TKXGoUserInfo user;
    user.omny_gold = 150;
    user.omny_silv = 10;
    user.omny_copp = 5000000;
    struct Case {
        qint32 level, kind;
        qint64 fee;
        bool covered;
    };
    // Kind 1 gold, 2 silver, any other value (-1 included) copper.
    for (const Case& c : {Case{1, 1, 100, true}, Case{2, 1, 200, false}, Case{1, 2, 100, false},
                          Case{3, -1, 5000000, true}, Case{3, 3, 5000000, true}, Case{2, 7, 200, true}}) {
        // Starts at a value that is no fee, which shows that the fee is written even when the
        // balance falls short.
        qint64 fee = -1;
        EXPECT_EQ(chk_ScrCntFeeMny(levels, user, c.level, 1, c.kind, fee), c.covered) << c.level << " " << c.kind;
        EXPECT_EQ(fee, c.fee);
    }
    // Balances beyond 32 bits compare as 64-bit values.
    user.omny_copp = 4999999;
    qint64 fee = 0;
    EXPECT_FALSE(chk_ScrCntFeeMny(levels, user, 3, 1, 3, fee));
    // 2 to the power of 40 has only zeros in its lower 32 bits. Cut to 32 bits it would be 0 and
    // fail against 2147483647.
    user.omny_gold = qint64(1) << 40;
    levels.dicobj_cc.psscr_fee = {2147483647};
    EXPECT_TRUE(chk_ScrCntFeeMny(levels, user, 1, 1, 1, fee));
}

TEST(ContestFee, GroupScoreFeesByGameAndLevel) {
    const TKXZKGrpScrFees go{1, 2, 3, 4}, cc{10, 20, 30, 40}, ic{100, 200, 300, 400};
    struct Case {
        qint32 level, game;
        qint64 fee;
    };
    // Game 4 takes its fee from the go table. A level outside 1 to 4 costs 100 whatever the game,
    // and the money kind is 3 in each case.
    for (const Case& c : {Case{1, 0, 1}, Case{4, 0, 4}, Case{2, 1, 20}, Case{3, 2, 300}, Case{2, 4, 2}, Case{0, 0, 100},
                          Case{5, 1, 100}, Case{-7, 2, 100}}) {
        qint32 kind = 0;
        EXPECT_EQ(get_GrpScrCntFee(c.level, c.game, go, cc, ic, kind), c.fee) << c.level << " " << c.game;
        EXPECT_EQ(kind, 3);
    }
}

TEST(ContestFee, ScoreLevelIsTheContestLevelOfTheScore) {
    for (const qint32 score : {0, 1000, 1500, 2400})
        for (qint32 game = 0; game <= 4; ++game)
            EXPECT_EQ(get_PSCntLevelByScore(score, game), get_CntLevOfScore(score, game));
}

// Makes a participation that has an id and nothing else, so a stage found later must come from the
// stored contest.
TKXZKCntUserJSClrPtInfo part(const char* id) {
    TKXZKCntUserJSClrPtInfo p;
    p.cntseq_id = QString::fromLatin1(id);
    return p;
}

TEST(ContestSelfCsm, ParticipationsTakeTheStageOfTheirContestAndFilterByGame) {
    TKXZKCntListMng store;
    TKXZKContestInfo go;
    go.set_ContestSeqID(QStringLiteral("2~x~0~51~U~D~T"));
    go.zkcnt_nowstage = 3;
    store.add_CsmContestInfo(&go);
    TKXZKContestInfo chess;
    chess.set_ContestSeqID(QStringLiteral("2~x~1~61~U~D~T"));
    chess.zkcnt_nowstage = 2;
    store.add_CsmContestInfo(&chess);

    TKXZKCntSelfInfo self;
    const TKXZKCntUserJSClrPtInfo old = part("old");
    // This entry must be gone after ini_SelfCsmCntInfo, which replaces the list instead of adding
    // to it: three remain, not four.
    self.add_CsmCntInfo(&old);
    // The third id has no contest in the store. It still counts among the participations, but
    // neither the go nor the chess list contains it.
    std::vector<TKXZKCntUserJSClrPtInfo> parts{part("2~x~0~51~U~D~T"), part("2~x~1~61~U~D~T"), part("unknown")};
    self.ini_SelfCsmCntInfo(parts, store);
    ASSERT_EQ(self.get_AllSelfCsmCntPtInfo().size(), 3u);
    EXPECT_EQ(self.cscnt_map.at("2~x~0~51~U~D~T").cuser_cntstage_now, 3);
    EXPECT_EQ(self.cscnt_map.at("2~x~1~61~U~D~T").cuser_cntstage_now, 2);
    EXPECT_EQ(self.get_CsmCntSeqIdLstByChsTp(0, store), QStringList{"2~x~0~51~U~D~T"});
    EXPECT_EQ(self.get_CsmCntSeqIdLstByChsTp(1, store), QStringList{"2~x~1~61~U~D~T"});
    EXPECT_TRUE(self.get_CsmCntSeqIdLstByChsTp(4, store).isEmpty());
    // Participations in user-created contests are kept apart from the others, whose list stays
    // empty.
    EXPECT_TRUE(self.get_AllSelfCntPtInfo().empty());
}

}  // namespace
