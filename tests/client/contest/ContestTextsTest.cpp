/*
 * Checks the text, colour and state getters of contest records, and the game records that draw on
 * them, against literal expected strings. FakeModelServices supplies the texts: a key registered
 * with setText gives its template with %1% filled in, and the other keys come back in square
 * brackets, so an expectation like "[ZKCNT_JSSTAGE_9]" shows which key was chosen. Game records
 * also reach their contest through the Contests lookup, by contest id. The services object is
 * created first in each test, before the records that need texts from it.
 */
#include "CKXZKContestOBJ.h"
#include "TKXZKContestInfo.h"
#include "TKXZKCsmCntClrInfo.h"
#include "TKXZKGameInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a record from just the fields the getters branch on. Kinds from 11 upward also get
// zkcnt_IsCsmCnt, so contestOf(10, ...) would leave it false and contestOf(13, ...) sets it.
TKXZKContestInfo contestOf(qint32 kind, qint32 stage, bool active, bool stageActive, qint32 round = 0) {
    TKXZKContestInfo c;
    c.zkcnt_type = kind;
    c.zkcnt_IsCsmCnt = kind >= 11;
    c.zkcnt_nowstage = stage;
    c.zkcnt_Isactive = active;
    c.zkcnt_stg_Isactive = stageActive;
    c.zkcnt_CtRound = round;
    return c;
}

// Serves contests from maps that a test fills directly. The returned pointers point into map
// nodes, so they stay valid while other entries are added, and an unknown id gives nullptr.
class Contests final : public TKXZKContestLookup {
public:
    std::map<QString, TKXZKContestInfo> contests;
    std::map<QString, TKXZKCsmCntClrInfo> details;
    const TKXZKContestInfo* get_ContestInfo(const QString& id) const override {
        const auto it = contests.find(id);
        return it == contests.end() ? nullptr : &it->second;
    }
    const TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& id) const override {
        const auto it = details.find(id);
        return it == details.end() ? nullptr : &it->second;
    }
};

}  // namespace

TEST(ContestTexts, ListLineStageOrRound) {
    FakeModelServices services;
    services.setText("ZKCNT_LSTSHOW_RND", "R%1%");
    struct Case {
        TKXZKContestInfo contest;
        bool manager;
        const char* text;
    };
    // Rows differ in one input at a time where a rule changes: the manager flag drops the "_NM"
    // ending, an inactive contest shows the end text whatever its stage, and kind 3 has a text for
    // round 2 but none for round 4. Kinds 13 and 14 differ with equal stage and round: 13 shows
    // the general playing text, 14 shows "R4".
    const Case cases[] = {
        {contestOf(4, 1, true, true), false, "[ZKCNT_JSSTAGE_1_NM]"},
        {contestOf(4, 1, true, true), true, "[ZKCNT_JSSTAGE_1]"},
        {contestOf(4, 6, false, true), true, "[ZKCNT_OPE_CNTENDSTR]"},
        {contestOf(3, 0, true, true, 2), false, "[ZKCNT_PSSTAGE_2]"},
        {contestOf(3, 0, true, true, 4), false, ""},
        {contestOf(5, 0, true, true, 3), false, "R3"},
        {contestOf(6, 3, true, true, 2), false, "R2"},
        {contestOf(6, 99, true, true), false, "[ZKCNT_JSSTAGE_99]"},
        {contestOf(7, 0, true, true), false, "[ZKCNT_STAGE_GMING]"},
        {contestOf(13, 3, true, true, 4), false, "[ZKCNT_STAGE_GMING]"},
        {contestOf(14, 3, true, true, 4), false, "R4"},
        {contestOf(14, 2, true, false), false, "[ZKCNT_JSUNTSTG_2_2]"},
    };
    for (const auto& c : cases) {
        TKXZKContestInfo contest = c.contest;
        EXPECT_EQ(contest.get_CntStgOrRnd_ShowString(c.manager), QString(c.text)) << contest.zkcnt_type;
    }
}

TEST(ContestTexts, KnockoutStagesAndOperations) {
    FakeModelServices services;
    services.setText("ZKCNT_JSUNTSTG_3_3", "round %1%");
    services.setText("ZKCNT_OPE_STAGESTART", "start %1%");
    services.setText("ZKCNT_OPE_STAGECONTINUE", "go on %1%");
    // The getter also writes to the record: round 0 in a running stage 3 becomes 1, both in the
    // text and in zkcnt_CtRound.
    TKXZKContestInfo team = contestOf(6, 3, true, true, 0);
    EXPECT_EQ(team.get_JSStageShowString(), QStringLiteral("round 1"));
    EXPECT_EQ(team.zkcnt_CtRound, 1);
    const std::pair<TKXZKContestInfo, const char*> stages[] = {
        {contestOf(4, 3, true, false), "[ZKCNT_JSSTAGE_3_2]"},
        {contestOf(4, 3, true, true), "[ZKCNT_JSSTAGE_3_1]"},
        {contestOf(1, 12, true, true), ""},
        {contestOf(1, 120, true, true), "[ZKCNT_JSSTAGE_99]"},
        {contestOf(3, 2, true, true), ""},
    };
    // Each pair is copied, because the getter can change the round in the record it is called on.
    for (auto [contest, text] : stages) EXPECT_EQ(contest.get_JSStageShowString(), QString(text));

    // The 7 is a marker that tells a replaced list from an untouched one. Texts and codes match by
    // index: a paused stage 3 offers code 1 to continue it and code 2 to start stage 4. An ended
    // contest clears the list, while kind 3 returns no texts and leaves the 7 in place.
    QList<qint32> codes{7};
    EXPECT_EQ(contestOf(4, 3, true, false).get_JSStageOpeString(codes),
              QStringList({"go on [ZKCNT_JSSTAGE_3]", "start [ZKCNT_JSSTAGE_4]"}));
    EXPECT_EQ(codes, QList<qint32>({1, 2}));
    EXPECT_TRUE(contestOf(4, 3, false, false).get_JSStageOpeString(codes).isEmpty());
    EXPECT_TRUE(codes.isEmpty());
    codes = {7};
    EXPECT_TRUE(contestOf(3, 1, true, true).get_JSStageOpeString(codes).isEmpty());
    EXPECT_EQ(codes, QList<qint32>({7}));
    // Stage 1 is running, so there is nothing to continue and only the start of stage 2 is
    // offered, here under the key that kind 6 uses.
    EXPECT_EQ(contestOf(6, 1, true, true).get_JSStageOpeString(codes), QStringList({"start [ZKCNT_JSUNTSTG_2]"}));

    // Both outputs are overwritten even when there is no operation: kind 2 sets the code to -1 and
    // empties the text left by the call before.
    qint32 code = 5;
    QString text;
    TKXZKContestInfo root = contestOf(1, 4, true, true);
    root.zkcnt_game_Isactive = true;
    root.get_JSGmActiveOpeString(code, text);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, QStringLiteral("[ZKCNT_OPE_GMPYOVER]"));
    contestOf(2, 4, true, true).get_JSGmActiveOpeString(code, text);
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(TKXZKContestInfo::get_JSALL_ShowInfo("2~x~0~23~D").isEmpty());
    EXPECT_EQ(TKXZKContestInfo::get_CntGmLevelShowString(35), QStringLiteral("[ZKCNT_PSUNTLEV_5]"));
    EXPECT_TRUE(TKXZKContestInfo::get_CntGmLevelShowString(115).isEmpty());
}

TEST(ContestTexts, PairingOperationsAndStates) {
    FakeModelServices services;
    TKXZKContestInfo contest;
    TKXZKCntUsVsTableInfo user;
    user.usvt_gmid = "g";
    user.usvt_gmstus = 1;
    contest.upd_USVtInfo(user);
    TKXZKCntGrpVsTableInfo team;
    team.gpvt_seqid = "t";
    team.gpvt_grpid_2 = 77;
    contest.upd_GRPVtInfo(team);
    // A status update by id list skips ids without a row, here "missing". Status 2 stores the note
    // but keeps usvt_gmstus at 1.
    contest.upd_USVtInfo(2, "note", {"g", "missing"});
    EXPECT_EQ(contest.get_OneUsVtInfo("g")->usvt_gmstus, 1);
    EXPECT_EQ(contest.get_OneUsVtInfo("g")->usvt_otherinfo, QStringLiteral("note"));
    // The same status 5 ends differently in the two tables: a user pairing goes to 0, a team
    // pairing to 2.
    contest.upd_USVtInfo(5, "n5", {"g"});
    EXPECT_EQ(contest.get_OneUsVtInfo("g")->usvt_gmstus, 0);
    contest.upd_GRPVtInfo(5, "n5", {"t"});
    EXPECT_EQ(contest.get_OneGRPVtInfo("t")->gpvt_gmstus, 2);
    contest.upd_GRPVtInfo("t", 5, "3:1", 1);
    // The branch lookup also matches the second side, since 77 was set only in gpvt_grpid_2.
    EXPECT_EQ(contest.get_OneGRPVtInfo_ByBch(77)->gpvt_resscr, QStringLiteral("3:1"));
    EXPECT_FALSE(contest.get_OneGRPVtInfo_ByBch(78));

    EXPECT_FALSE(contestOf(4, 2, true, false).can_AppJSCntPtp());
    EXPECT_TRUE(contestOf(6, 2, true, true).can_AppJSCntPtp());
    EXPECT_TRUE(contestOf(12, 2, true, true).can_CsmCtAppPtp());
    // doStgOpe_PreDel ends the contest and keeps its argument as the stage information. From then
    // on the info list holds only the end text, although the stage is still 3.
    TKXZKContestInfo ended = contestOf(13, 3, true, true);
    ended.doStgOpe_PreDel("gone");
    EXPECT_TRUE(ended.get_CsmCtSStr_IsOver());
    EXPECT_FALSE(ended.zkcnt_Isactive);
    EXPECT_EQ(ended.zkcnt_stginfo, QStringLiteral("gone"));
    EXPECT_EQ(ended.get_CntInfoLst(), QStringList({"[ZKCNT_OPE_CNTENDSTR]"}));
    EXPECT_EQ(ended.get_CtStage_Color(), 0x808080u);
    EXPECT_EQ(ended.get_CtType_Color(), 0x800000u);
}

TEST(ContestTexts, GameDescriptionsAndStandOffs) {
    FakeModelServices services;
    services.setText("ZKCNT_LSTSHOW_RND", "R%1%");
    Contests store;
    TKXZKContestInfo knockout = contestOf(4, 9, true, true);
    knockout.zkcnt_info = "League 9";
    knockout.zkcnt_chstype = 1;
    TKXZKCntUsVsTableInfo row;
    // The row's id equals the game id set below. That match is how "late start" gets from the
    // pairing table into the game's description.
    row.usvt_gmid = "3~x~1~22~x~9~1~4";
    row.usvt_otherinfo = "late start";
    knockout.upd_USVtInfo(row);
    store.contests.emplace("K", knockout);

    TKXZKGameInfo game;
    game.zkgm_cntseqid = "K";
    game.set_gmSeqId("3~x~1~22~x~9~1~4");
    EXPECT_EQ(game.get_GmCntInfo(&store),
              QStringLiteral("League 9 【 late start 】 『 [ZKCNT_JSSTAGE_9] 』 『 [ZKCNT_LSTSHOW_TBS] 』"));
    EXPECT_EQ(game.get_GmStdOff_OpeShowStr(false, &store), QStringLiteral("[ZKGMMSG_FSTSTDFAIL]"));
    EXPECT_EQ(game.get_GmStdOff_OpeShowStr(true, &store), QStringLiteral("[ZKGMMSG_FSTSTDFAIL]"));

    // The store has no contest "none", so the lookup gives nullptr. The call with false returns an
    // empty text and leaves "-1" in zkgm_stdoffopk_showstr, and that mark does not stop the later
    // call with true from giving a text. The description is then built from the game id alone.
    TKXZKGameInfo unknown;
    unknown.zkgm_cntseqid = "none";
    unknown.set_gmSeqId("3~x~0~71~U~D~T~6");
    EXPECT_TRUE(unknown.get_GmStdOff_OpeShowStr(false, &store).isEmpty());
    EXPECT_EQ(unknown.zkgm_stdoffopk_showstr, QStringLiteral("-1"));
    EXPECT_EQ(unknown.get_GmStdOff_OpeShowStr(true, &store), QStringLiteral("[ZKGMMSG_FSTSTDADGM]"));
    EXPECT_EQ(unknown.get_GmCntInfo(&store), QStringLiteral("[ZKCSMCT_TP_GRPDSDT] 『 [ZKCNT_LSTSHOW_TBS] 』"));

    // No contest id is set, so the whole line, including "R2", has to come from the parts of the
    // game id.
    TKXZKGameInfo score;
    score.set_gmSeqId("3~x~0~5~7~D~x~2~14");
    EXPECT_EQ(score.get_GmCntInfo_FRmList(&store), QStringLiteral("[ZKCNT_PSCAP]【[ZKCNT_LSTSHOW_PED]】『R2』"));
}
