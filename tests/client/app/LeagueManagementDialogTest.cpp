// The league management dialog of contest managers on its own: the league
// and level lists, creating, ending, stages and games, entrants and team
// standings, and the score-contest switch.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/app/CDlgZKCntMng.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/HallDlgWidgets.h"

namespace {

// Answers each query at once with 1, so no question box can hold up a test and the dialog goes on
// as after that choice.
class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

// Stands in for the window around the dialog. It only records requests and messages; no reply ever
// comes from it, so the tests play the server's part by calling the dialog's ntRec_ and dRec_
// methods. The contests live in mng, and a test changes them there before it plays a reply.
class Host final : public TDlgZKCntMngHost {
public:
    TKXZKCntGmMng mng;
    bool scoreOpen = true;
    std::vector<std::pair<qint32, QStringList>> sent;
    QStringList messages;
    TKXZKCntGmMng& contests() override { return mng; }
    bool scoreContestsOpen() const override { return scoreOpen; }
    // Returning true tells the dialog the request went out, so the controls it locks while waiting
    // stay locked until a reply is played.
    bool sendRequest(qint32 trs, const QStringList& fields) override {
        sent.emplace_back(trs, fields);
        return true;
    }
    // The code is part of the text, so a test can tell that the reply's own code reached the
    // message: 15009 gives "错误 15009".
    QString errorText(qint32 code) const override { return QStringLiteral("错误 %1").arg(code); }
    void message(const QString& text) override { messages << text; }
    void dialogClosed() override {}
};

// The one active flag sets both the contest's and its stage's state. The games' flag,
// zkcnt_game_Isactive, is left alone, so a test that needs running games sets it itself.
TKXZKContestInfo contestOf(const QString& id, const QString& parent, qint32 level, qint32 stage, bool active) {
    TKXZKContestInfo c;
    c.set_ContestSeqID(id);
    c.zkcnt_prntseqid = parent;
    c.zkcnt_level = level;
    c.zkcnt_nowstage = stage;
    c.zkcnt_Isactive = active;
    c.zkcnt_stg_Isactive = active;
    c.zkcnt_allinfo = QStringLiteral("第 %1 级说明").arg(level);
    return c;
}

// The fourth field of the two level ids repeats the level passed to contestOf, 22 for kLevelA and
// 21 for kLevelB. A therefore sorts after B.
const QString kRoot = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
const QString kLevelA = QStringLiteral("2~9~0~22~2026-01-01");
const QString kLevelB = QStringLiteral("2~9~0~21~2026-01-01");

// The texts are loaded before the context is built from them, and lang is declared ahead of ctx so
// that it is destroyed after it. Each test creates its dialog as a local, which goes away before
// the host and boxes it was given.
struct LeagueManagement : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    Host host;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
    }
    // Adds one league with level 22 first and level 21 second, so a list that merely kept the
    // order of adding would fail the sorting test. Only level 22 is active. The root's text has
    // two lines to show how line breaks are sent.
    void addLeague() {
        TKXZKContestInfo root = contestOf(kRoot, QString(), 0, 0, true);
        root.zkcnt_allinfo = QStringLiteral("秋季联赛\n第二行");
        std::vector<TKXZKContestInfo> levels{contestOf(kLevelA, kRoot, 22, 3, true),
                                             contestOf(kLevelB, kRoot, 21, 3, false)};
        host.mng.add_NewJSContest(&root, levels);
    }
    // Searches from the newest request back, so earlier ones with the same number need no
    // clearing. With no match the list is empty, hence the size checks before fields are indexed.
    QStringList lastSent(qint32 trs) const {
        for (auto it = host.sent.rbegin(); it != host.sent.rend(); ++it)
            if (it->first == trs) return it->second;
        return {};
    }
};

TEST_F(LeagueManagement, WithoutLeaguesTheInformationPageSaysSoAndEndingIsOff) {
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    EXPECT_EQ(dlg.Memo_IfUp_All->toPlainText(), lang.text("ZKCNT_OPE_NOANYCTTOSEE"));
    EXPECT_FALSE(dlg.RdBtn_Stg_LvAll->isEnabled());
    EXPECT_FALSE(dlg.SBtn_Stg_EndAll->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_UpdCntInfo->S_Enabled());
    EXPECT_EQ(dlg.LstVw_CntLvList->topLevelItemCount(), 0);
}

// One continuous run: the selection of level 22 made halfway decides which level id the later
// update and game requests carry.
TEST_F(LeagueManagement, TheFirstLeagueAndItsLevelsAreShownSortedByLevel) {
    addLeague();
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    ASSERT_EQ(dlg.LstVw_JSList->topLevelItemCount(), 1);
    ASSERT_EQ(dlg.LstVw_CntLvList->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.LstVw_CntLvList->topLevelItem(0)->data(0, Qt::UserRole).toString(), kLevelB);
    EXPECT_EQ(dlg.Memo_IfUp_All->toPlainText(), QStringLiteral("秋季联赛\n第二行"));
    // The first level (21) is not active: no stage operation, no games.
    EXPECT_FALSE(dlg.SBtn_Stg_StgOpe->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Stg_GmStart->S_Enabled());
    // Row 1 is level 22, active and with no games running, so games can be started but not ended.
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    EXPECT_TRUE(dlg.SBtn_Stg_GmStart->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Stg_GmOver->S_Enabled());
    EXPECT_EQ(dlg.Memo_IfUp_SubCt->toPlainText(), QStringLiteral("第 22 级说明"));

    // The information update sends the texts of the three memos.
    dlg.BtnDo_UpdPSJSCntInfo();
    const QStringList info = lastSent(TDlgZKCntMng::kTrsUpdateInfo);
    // The fields are the league's id, the selected level's id and the three texts.
    ASSERT_EQ(info.size(), 5);
    EXPECT_EQ(info[0], kRoot);
    EXPECT_EQ(info[1], kLevelA);
    // The memo's single line feed goes out as carriage return plus line feed.
    EXPECT_EQ(info[2], QStringLiteral("秋季联赛\r\n第二行"));
    EXPECT_FALSE(dlg.LstVw_JSList->isEnabled());
    // An error reply must both report the error and release the lists and the button, or the
    // dialog would stay locked after a refused update.
    dlg.ntRec_UpdJsCntInfo_Error(15009);
    EXPECT_EQ(host.messages.last(), QStringLiteral("错误 15009"));
    EXPECT_TRUE(dlg.LstVw_JSList->isEnabled());
    EXPECT_TRUE(dlg.SBtn_UpdCntInfo->S_Enabled());

    // Starting the games locks the stage page until the reply.
    dlg.BtnDo_CntGmActvMng(true);
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsGames), (QStringList{kRoot, kLevelA, QStringLiteral("1")}));
    EXPECT_FALSE(dlg.SBtn_Stg_EndAll->S_Enabled());
    EXPECT_FALSE(dlg.LstVw_CntLvList->isEnabled());
    // The reply method takes no arguments, so the new state has to be in the host's contest before
    // it is called.
    host.mng.get_ContestInfo(kLevelA)->zkcnt_game_Isactive = true;
    dlg.ntRec_JSPSCnt_GMActive();
    EXPECT_TRUE(dlg.SBtn_Stg_GmOver->S_Enabled());
    EXPECT_TRUE(dlg.LstVw_CntLvList->isEnabled());
}

// After the league's id come the level's id and two flags. Ending the whole league sends an empty
// id, 0 and 1; all levels, an empty id, 1 and 0; one level, its id, 0 and 0.
TEST_F(LeagueManagement, EndingSendsTheFieldsOfEachChoice) {
    addLeague();
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    dlg.SBtn_Stg_EndAllClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, QString(), QStringLiteral("0"), QStringLiteral("1")}));
    dlg.reLoad_ZkJSCntInfo();
    dlg.RdBtn_Stg_LvAll->setChecked(true);
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, QString(), QStringLiteral("1"), QStringLiteral("0")}));
    dlg.reLoad_ZkJSCntInfo();
    dlg.RdBtn_Stg_LvSel->setChecked(true);
    // The selected level (21) is not active: refused with the text, nothing sent.
    const size_t before = host.sent.size();
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(host.sent.size(), before);
    EXPECT_EQ(host.messages.last(), lang.text("ZKCNT_OPE_ENDONELELBEDEL"));
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, kLevelA, QStringLiteral("0"), QStringLiteral("0")}));
}

// The group choice selects the team request and the game choice shows in its first field, "2". The
// create button stays off until a reply, here an error, turns it on again.
TEST_F(LeagueManagement, CreatingTakesTheGameAndKind) {
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.RdBtn_Crt_IC->setChecked(true);
    dlg.RdBtn_Crt_GRP->setChecked(true);
    dlg.BtnDo_CrtNewJs();
    const QStringList fields = lastSent(TDlgZKCntMng::kTrsCreateTeam);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], QStringLiteral("2"));
    EXPECT_FALSE(dlg.SBtn_CrtNewJS->S_Enabled());
    dlg.ntRec_CrtNewJsCnt_Error(15001);
    EXPECT_TRUE(dlg.SBtn_CrtNewJS->S_Enabled());
}

TEST_F(LeagueManagement, EntrantsTeamStandingsAndTheScoreSwitch) {
    addLeague();
    TKXZKContestInfo team = contestOf(QStringLiteral("2~9~0~41~2026-01-01"), kRoot, 41, 3, true);
    TKXZKCntUntJSGrpInfo a;
    a.group_name = QStringLiteral("东城棋社");
    a.group_nowseq = 1;
    TKXZKCntUntJSGrpInfo b;
    b.group_name = QStringLiteral("西城棋社");
    b.group_nowseq = 2;
    // The places are given in ascending order, 1 then 2, so the list has to reverse them to put
    // the highest first.
    team.reset_GrpPtpLst({a, b});
    // Added without levels of its own; its parent id ties it to the league already there, where it
    // joins levels 21 and 22.
    host.mng.add_NewJSContest(&team);
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    // Level 21 is at stage 3 without stored lists: only the entrant button.
    EXPECT_TRUE(dlg.SBtn_Sh_PJSUSList->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Sh_PJSRst->S_Enabled());
    dlg.SBtn_Sh_PJSUSListClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEntrants), QStringList{kLevelB});
    TKXZKCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u1");
    u.csmctuser_nick = QStringLiteral("甲");
    dlg.ntRec_UsLstIf_PsJS(kLevelB, {u});
    EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), 1);
    // An empty answer keeps the rows.
    dlg.ntRec_UsLstIf_PsJS(kLevelB, {});
    EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.Lbl_PSJSUsList_Note->text(), lang.text("ZKCNT_OPE_IFPLSSELSUBSEE"));

    // Team places are listed from the highest.
    for (int i = 0; i < dlg.LstVw_CntLvList->topLevelItemCount(); ++i)
        if (dlg.LstVw_CntLvList->topLevelItem(i)->data(0, Qt::UserRole).toString().contains(QStringLiteral("~41~")))
            dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(i));
    ASSERT_EQ(dlg.LstVw_GrpIf_GrpLst->topLevelItemCount(), 2);
    // 西城棋社 has place 2 and so stands above 东城棋社 with place 1.
    EXPECT_EQ(dlg.LstVw_GrpIf_GrpLst->topLevelItem(0)->text(1), QStringLiteral("西城棋社"));

    // The score switch follows the area's flag.
    EXPECT_TRUE(dlg.SBtn_ZKScrCtStop->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_ZKScrCtStart->S_Enabled());
    // Stopping sends "2". The buttons are checked again only after the host's flag has changed and
    // the dialog has been told of it.
    dlg.SBtn_ZKScrCtClick(false);
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsScoreContests), QStringList{QStringLiteral("2")});
    host.scoreOpen = false;
    dlg.dRec_ZKScrCntAtvNow();
    EXPECT_TRUE(dlg.SBtn_ZKScrCtStart->S_Enabled());

    // Row 1 is level 22 again, between 21 and 41. The short wait lets the shown dialog paint
    // before it is grabbed, and the folder is made first because saving an image does not create
    // it.
    dlg.sel_Page(dlg.tsbtn_list[2]);
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    dlg.show();
    QTest::qWait(30);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueManagementDialog.png")));
}

}  // namespace
