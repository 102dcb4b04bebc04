/*
 * Tests how contest and game records derive their fields from an id, a string of parts joined by
 * "~". The third part gives the game and the fourth a code for kind and level; what the later
 * parts mean depends on that kind. Tables of ids pin the parsed numbers, texts and colours, and
 * further tests cover construction, repeated parsing and refreshing one record from another. Each
 * test first creates FakeModelServices, from which the records take texts and rules without being
 * handed it, and a key with no text set comes back in square brackets.
 */
#include "CKXZKContestOBJ.h"
#include "TKXZKContestInfo.h"
#include "TKXZKGameInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include <gtest/gtest.h>

namespace {

struct ContestCase {
    const char* id;
    bool parsed;
    qint32 kind;
    qint32 level;
    qint32 period;
    const char* date;
    const char* info;
};

}  // namespace

TEST(ContestId, ContestIdsGiveKindLevelAndTexts) {
    FakeModelServices services;
    // The placeholders stand out of order to show that values go in by number: date D, period 7
    // and the game's caption give "[CAP_CPCCHS] 7 from D".
    services.setText("ZKCNT_PSCLRINFO", "%3% %2% from %1%");
    services.setText("ZKCNT_JSUNTCLRINFO", "team %1%/%2% %3%");
    services.setText("ZKCNT_JSPSCLRINFO", "solo %1%/%2% %3%");
    // In "2~x~1~5~7~D~T" the parts after the kind code 5 are period, date and time. An unreadable
    // period rejects such an id, whereas "1~x~2~1~Y~P~D" is accepted with period 0.
    const ContestCase cases[] = {
        {"2~x~1~5~7~D~T", true, 3, 5, 7, "D", "[CAP_CPCCHS] 7 from D"},
        {"2~x~0~33~4~D~T", true, 5, 33, 4, "D", "[ZKCNT_PSUNTCLRINFO]"},
        {"2~x~2~103~9~D~T", true, 7, 103, 9, "D", "[ZKCNT_DBUSSCR]"},
        {"2~x~0~23~D", true, 4, 23, 0, "D", "[ZKCNT_JSCAP]"},
        {"2~x~4~71~U~D~T", true, 13, 0, 0, "D", "【 [ZKCSMCT_TP_GRPDSDT_N] 】"},
        {"1~x~0~7~Y~12~D", true, 2, 0, 12, "D", "team Y/12 [CAP_CPGO]"},
        {"1~x~2~1~Y~P~D", true, 1, 0, 0, "D", "solo Y/P [CAP_CPICHS]"},
        {"2~x~1~5~P~D~T", false, 0, 0, 0, "", ""},   // period is no number
        {"2~x~1~5~7~D", false, 0, 0, 0, "", ""},     // begin time missing
        {"2~x~1~99~7~D~T", false, 0, 0, 0, "", ""},  // code of no kind
        {"3~x~1~5~7~D~x~2~14", false, 0, 0, 0, "", ""},
        {"2~x~0", false, 0, 0, 0, "", ""},
        {"", false, 0, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        TKXZKContestInfo contest;
        EXPECT_EQ(contest.set_ContestSeqID(c.id), c.parsed) << c.id;
        // The id is kept even when it is rejected, while the derived fields stay zero or empty.
        EXPECT_EQ(contest.zkcnt_seqid, QString(c.id));
        EXPECT_EQ(contest.zkcnt_type, c.kind) << c.id;
        EXPECT_EQ(contest.zkcnt_level, c.level) << c.id;
        EXPECT_EQ(contest.zkcnt_Period, c.period) << c.id;
        EXPECT_EQ(contest.zkcnt_bgdate, QString(c.date)) << c.id;
        EXPECT_EQ(contest.zkcnt_info, QString(c.info)) << c.id;
    }
}

TEST(ContestId, ContestFromItsIdAlone) {
    FakeModelServices services;
    const TKXZKContestInfo contest(QStringLiteral("2~x~1~5~7~D~T"));
    EXPECT_EQ(contest.zkcnt_bgtime, QStringLiteral("T"));
    EXPECT_EQ(contest.zkcnt_name, QStringLiteral("[ZKCNT_PSCAP]"));
    EXPECT_EQ(contest.zkcnt_lsvwtpshow, QStringLiteral("[ZKCNT_PSCAP]"));
    EXPECT_EQ(contest.zkcnt_levelshow, QStringLiteral("[ZKCNT_PSLEV_5]"));
    EXPECT_EQ(contest.zkcnt_go_road, 0);
    EXPECT_EQ(contest.zkcnt_csm_usvtbmrk, 2);
    TKXZKContestInfo game;
    EXPECT_EQ(game.zkcnt_go_road, 19);  // an empty record plays on 19 lines
    // A game id is refused as a contest id, but its game is taken over before the refusal, so
    // zkcnt_chstype is 1 while the type stays 0.
    EXPECT_FALSE(game.set_ContestSeqID("3~x~1~5~7~D~x~2~14"));
    EXPECT_EQ(game.zkcnt_chstype, 1);
    EXPECT_EQ(game.zkcnt_type, 0);
}

TEST(ContestId, AnEmptyRecordTakesItsMaximumCountFromTheRules) {
    FakeModelServices services;
    EXPECT_EQ(TKXZKContestInfo().zkcnt_csm_maxct, 5);  // the rule list's default
    // The rule is read when a record is constructed, so the change reaches the empty record made
    // below. A record made from an id ignores the rule and has 0.
    services.rules.csmus_gdb_min = 9;
    const TKXZKContestInfo empty;
    EXPECT_EQ(empty.zkcnt_csm_maxct, 9);
    EXPECT_EQ(empty.zkcnt_csm_usvtbmrk, 0);
    EXPECT_EQ(TKXZKContestInfo(empty).zkcnt_csm_maxct, 9);
    EXPECT_EQ(TKXZKContestInfo(QStringLiteral("2~x~0~71~own~D~T")).zkcnt_csm_maxct, 0);  // from an id alone
}

TEST(ContestId, KnockoutDescriptionCarriesTheStageOnce) {
    FakeModelServices services;
    TKXZKContestInfo contest;
    // Year and period come from this parent id, since the knockout id "2~x~0~22~D" has neither.
    contest.zkcnt_prntseqid = "1~x~0~1~2026~3~D";
    contest.zkcnt_Isactive = true;
    contest.zkcnt_nowstage = 4;
    ASSERT_TRUE(contest.set_ContestSeqID("2~x~0~22~D"));
    EXPECT_EQ(contest.zkcnt_info, QStringLiteral("[ZKCNT_JSPSCLRINFO]"));
    EXPECT_EQ(contest.zkcnt_year, QStringLiteral("2026"));
    EXPECT_EQ(contest.zkcnt_Period, 3);
    contest.zkcnt_nowstage = 5;
    // Parsing twice must not add the stage twice: the description is made anew each time. Stages 5
    // and 6 add a text here, while 4 and 99 add none.
    contest.set_ContestSeqID(contest.zkcnt_seqid);
    contest.set_ContestSeqID(contest.zkcnt_seqid);
    EXPECT_EQ(contest.zkcnt_info, QStringLiteral("[ZKCNT_JSPSCLRINFO] 【 [ZKCNT_JSSTAGE_5] 】"));
    contest.zkcnt_nowstage = 99;
    contest.set_ContestSeqID(contest.zkcnt_seqid);
    EXPECT_EQ(contest.zkcnt_info, QStringLiteral("[ZKCNT_JSPSCLRINFO]"));
    // Without a root the caption stands for the description.
    contest.zkcnt_prntseqid.clear();
    contest.zkcnt_nowstage = 6;
    contest.set_ContestSeqID(contest.zkcnt_seqid);
    contest.set_ContestSeqID(contest.zkcnt_seqid);
    EXPECT_EQ(contest.zkcnt_info, QStringLiteral("[ZKCNT_JSCAP] 【 [ZKCNT_JSSTAGE_6] 】"));
}

// A refresh is accepted only if the ids match. The ids of held and other differ in the level
// alone, 5 against 6, and that is enough to leave count and tables untouched. A matching refresh
// replaces the tables instead of merging them, so g1 disappears when g2 arrives.
TEST(ContestId, RefreshTakesOnlyTheSameContest) {
    FakeModelServices services;
    TKXZKContestInfo held(QStringLiteral("2~x~0~5~1~D~T"));
    TKXZKCntUsVsTableInfo row;
    row.usvt_gmid = "g1";
    held.upd_USVtInfo(row);
    TKXZKContestInfo other(QStringLiteral("2~x~0~6~1~D~T"));
    other.zkcnt_usercount = 40;
    held.update_ContestInfo(other);
    EXPECT_EQ(held.zkcnt_usercount, 0);
    EXPECT_TRUE(held.get_OneUsVtInfo("g1"));
    TKXZKContestInfo newer(QStringLiteral("2~x~0~5~1~D~T"));
    newer.zkcnt_usercount = 41;
    row.usvt_gmid = "g2";
    newer.upd_USVtInfo(row);
    held.update_ContestInfo(newer);
    EXPECT_EQ(held.zkcnt_usercount, 41);
    EXPECT_FALSE(held.get_OneUsVtInfo("g1"));
    EXPECT_TRUE(held.get_OneUsVtInfo("g2"));
}

namespace {

struct GameCase {
    const char* id;
    qint32 kind;
    qint32 level;
    qint32 round;
    qint32 set;
    qint32 table;
    const char* roundText;
    const char* tableText;
    const char* setText;
    quint32 roundColor;
};

}  // namespace

TEST(ContestId, GameIdsGiveKindLevelRoundAndTable) {
    FakeModelServices services;
    services.setText("ZKCNT_LSTSHOW_RND", "R%1%");
    services.setText("ZKCNT_LSTSHOW_TBS", "T%1%");
    const quint32 none = ZKCNT_COLOR_DEFAULT;
    // Where a kind has a round, a set and a table, they follow in that order: "1~3~9" is round 1,
    // set 3, shown as C, and table 9. Kind 4 shows the round as a stage. Kind 12 keeps the set
    // number at 0 and fills only its text: 2 gives B, 3 the text for the last set, and a letter
    // stays as it is.
    const GameCase cases[] = {
        {"3~x~1~5~P7~D~x~2~14", 0, 0, 0, 0, 0, "", "", "", none},  // period is no number
        {"3~x~1~5~7~D~x~2~14", 3, 5, 2, 0, 14, "R2", "T14", "", 0x484B0A},
        {"3~x~1~5~7~D~x~0~14", 3, 5, 0, 0, 14, "", "T14", "", none},
        {"3~x~0~32~7~D~x~1~3~9", 5, 32, 1, 3, 9, "R1", "T9", "C", 0x484B0A},
        {"3~x~0~22~x~99~3~7", 4, 22, 99, 3, 7, "[ZKCNT_JSSTAGE_99]", "T7", "C", 0x808080},
        {"3~x~0~22~x~7~1~7", 4, 22, 7, 1, 7, "[ZKCNT_JSSTAGE_7]", "T7", "A", 0x0000BB},
        {"3~x~0~22~x~2~1~7", 4, 22, 2, 1, 7, "[ZKCNT_JSSTAGE_2]", "T7", "A", 0xFF0000},
        {"3~x~0~42~x~5~3~7", 6, 42, 5, 3, 7, "R5", "T7", "C", 0x0550AB},
        {"3~x~2~104~x", 7, 104, 1, 0, 1, "", "", "", none},
        {"3~x~0~51~U~D~T~4", 11, 0, 4, 0, 0, "R4", "", "", none},
        {"3~x~0~61~U~D~T~4~3~8", 12, 0, 4, 0, 8, "R4", "T8", "[ZKCSMCT_PSDB_LSTCT]", none},
        {"3~x~0~61~U~D~T~4~C~8", 12, 0, 4, 0, 8, "R4", "T8", "C", none},
        {"3~x~0~61~U~D~T~z~2", 12, 0, 0, 0, 0, "", "", "B", none},
        {"3~x~0~71~U~D~T~6", 13, 0, 0, 0, 6, "", "T6", "", none},
        {"3~x~0~91~U~D~T~2~5", 15, 0, 2, 0, 5, "R2", "T5", "", none},
        {"2~x~1~5~7~D~x~2~14", 0, 0, 0, 0, 0, "", "", "", none},
    };
    for (const auto& c : cases) {
        // Only the id is set here, so each expected value must be worked out by the constructor
        // that takes a pointer. The lambda allows the source to be const.
        const TKXZKGameInfo source = [&] {
            TKXZKGameInfo g;
            g.zkgm_seqid = c.id;
            return g;
        }();
        const TKXZKGameInfo game(&source);
        EXPECT_EQ(game.zkgm_cnttype, c.kind) << c.id;
        EXPECT_EQ(game.zkgm_ctnlevel, c.level) << c.id;
        EXPECT_EQ(game.zkgm_gmround, c.round) << c.id;
        EXPECT_EQ(game.zkgm_gmgpset, c.set) << c.id;
        EXPECT_EQ(game.zkgm_gmtbid, c.table) << c.id;
        EXPECT_EQ(game.zkgm_rndinfo, QString(c.roundText)) << c.id;
        EXPECT_EQ(game.zkgm_tbsinfo, QString(c.tableText)) << c.id;
        EXPECT_EQ(game.zkgm_gmgpsetinfo, QString(c.setText)) << c.id;
        EXPECT_EQ(game.col_ctrndstg, c.roundColor) << c.id;
    }
}

TEST(ContestId, GameCaptionsKindsAndScreens) {
    FakeModelServices services;
    services.setText("ZKCNT_LSTSHOW_RND", "R%1%");
    services.setText("ZKCNT_LSTSHOW_TBS", "T%1%");
    // Captions are made from the id alone. Kind 12 puts the set's number straight before the
    // table, "3T8"; kind 15 has no set, which leaves two spaces between round and table. If the
    // table is missing, only the kind's caption remains, and an unknown code gives an empty text.
    const std::pair<const char*, const char*> captions[] = {
        {"3~x~1~5~7~D~x~2~14", "[ZKCNT_PSCAP]"},
        {"3~x~0~42~x~5~3~7", "[ZKCNT_JSUNTCAP]"},
        {"3~x~0~61~U~D~T~4~3~8", "[ZKCSMCT_TP_PSDBSDT] 【 R4 3T8 】"},
        {"3~x~0~91~U~D~T~2~5", "[ZKCSMCT_TP_PSITRDT] 【 R2  T5 】"},
        {"3~x~0~91~U~D~T~2", "[ZKCSMCT_TP_PSITRDT]"},
        {"3~x~0~121~U~D~T~2~5", ""},
        {"3~x~0~5x~7", ""},
        {"3~x~0~5", ""},
    };
    for (const auto& [id, caption] : captions) EXPECT_EQ(TKXZKGameInfo::get_GmShowStr(id), QString(caption)) << id;
    // An id that is too short or names an unknown game falls back to game 0, whereas the kind of a
    // short id is -1.
    EXPECT_EQ(TKXZKGameInfo::get_GmChsType("3~x~2~5"), 0);
    EXPECT_EQ(TKXZKGameInfo::get_GmChsType("3~x~7~5~1"), 0);
    EXPECT_EQ(TKXZKGameInfo::get_GmChsType("3~x~3~5~1"), 3);
    EXPECT_EQ(TKXZKGameInfo::get_GmCntType("3~x~3~44~1"), 6);
    EXPECT_EQ(TKXZKGameInfo::get_GmCntType("3~x~3~44"), -1);

    TKXZKGameInfo go;
    // The same code 101 is full screen for chess but not for go, so the answer depends on the game
    // as well as the kind.
    go.set_gmSeqId("3~x~0~101~x");
    EXPECT_TRUE(go.is_GmCtType_SysCt());
    EXPECT_FALSE(go.is_GmCtType_FullScreen());
    TKXZKGameInfo chess;
    chess.set_gmSeqId("3~x~1~101~x");
    EXPECT_TRUE(chess.is_GmCtType_FullScreen());
    TKXZKGameInfo custom;
    custom.set_gmSeqId("3~x~1~51~U~D~T~1");
    EXPECT_FALSE(custom.is_GmCtType_FullScreen());
}

TEST(ContestId, GameRefreshComesOnlyFromTheSameGame) {
    FakeModelServices services;
    TKXZKGameInfo source;
    source.zkgm_cntseqid = "2~x~1~5~7~D~T";
    source.zkgm_seqid = "3~x~1~5~7~D~x~2~14";
    source.zkgm_status = 4;
    TKXZKGameInfo held(&source);
    // Stands for a text worked out earlier. Any call of update_GmInfo must drop it, even one that
    // brings a different game.
    held.zkgm_stdoffopk_showstr = "cached";
    TKXZKGameInfo other = source;
    other.zkgm_seqid = "3~x~1~5~7~D~x~2~15";
    other.zkgm_status = 5;
    // The id differs in its table only, 15 against 14, so the status stays 4. The cached text and
    // the colours are reset all the same.
    held.update_GmInfo(&other);
    EXPECT_EQ(held.zkgm_status, 4);
    EXPECT_TRUE(held.zkgm_stdoffopk_showstr.isEmpty());
    EXPECT_EQ(held.col_ctrndstg, ZKCNT_COLOR_DEFAULT);
    EXPECT_EQ(held.col_ctlevel, ZKCNT_COLOR_DEFAULT);
    source.zkgm_status = 5;
    source.zkgm_winner = 2;
    source.zkgm_sctusnick = "Bo";
    // With the same id the new values are taken and the colours worked out again, round 2 giving
    // 0x484B0A. Winner 2 makes the result text the nickname in zkgm_sctusnick.
    held.update_GmInfo(&source);
    EXPECT_EQ(held.zkgm_status, 5);
    EXPECT_EQ(held.col_ctrndstg, 0x484B0Au);
    EXPECT_EQ(held.get_GmResult_WebStr(), QStringLiteral("Bo"));
    EXPECT_EQ(held.get_StatusShowString(), QStringLiteral("[ROOM_GMOVER]"));
}
