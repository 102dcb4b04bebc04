#include "FakeGroupHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/groups/CDlgZKGrpJnCnt.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/social/TKXZKUsGroupUtils.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace groupstest;

// The main window as the contest dialog sees it; requests are kept as text.
class ContestHost final : public TDlgZKGrpJnCntHost {
public:
    explicit ContestHost(FakeGroupHost& base) : base_(base), rules(base.lang, std::nullopt) {}
    const TKXGoUserInfo& selfUser() const override { return base_.self; }
    TKXUserGroup& selfGroup() override { return base_.group; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    qint32 gameType() const override { return 0; }
    QList<QImage> treeImages() const override { return base_.trees; }
    bool scoreContestOpen() const override { return open; }
    QString errorText(qint32 code) const override { return code == 13013 ? QStringLiteral("基金不足") : QString(); }
    bool dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) override {
        sent << QStringLiteral("3676 %1 %2 ").arg(grpid).arg(bchid) + userids.join(',');
        return true;
    }
    bool dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) override {
        sent << QStringLiteral("3677 %1 %2").arg(grpid).arg(bchid);
        return true;
    }
    bool dSnd_GrpCnt_HisInfo(qint32 grpid) override {
        history << grpid;
        return true;
    }
    bool open = true;
    QStringList sent;
    QList<qint32> history;

private:
    FakeGroupHost& base_;

public:
    TKXZKContestDftRuleObj rules;
};

KXUsGrp_GUser member(const QString& id, qint32 unit, qint32 role, qint32 score, bool accepts = true) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = QStringLiteral("棋手") + id;
    u.guser_gunit = unit;
    u.guser_type = role;
    u.guser_scoreGO = score;
    u.guser_acgrpct = accepts;
    u.guser_iscnt = id != "u7";
    return u;
}

// Level-2 Go branch 3 (scores 3000 to 6999) with the creator and seven
// members, one below the range, one who takes no part in group contests; a
// chess branch 4 the Go dialog never offers.
class GroupContestDialogTest : public ::testing::Test {
protected:
    GroupContestDialogTest() {
        testsupport::loadLanguageList(base.lang);
        base.self.user_orgid = 12;
        base.self.ustp_grp = 7;
        units = {branch(3, QStringLiteral("围棋一队"), 2, 0), branch(4, QStringLiteral("象棋队"), 2, 1)};
        users = {member("me", 3, 7, 5000), member("u1", 3, 4, 3000),        member("u2", 3, 4, 6999),
                 member("u3", 3, 5, 4000), member("u4", 3, 4, 4500),        member("u5", 3, 4, 2999),
                 member("u6", 3, 4, 5000, false), member("u7", 3, 4, 5100), member("u8", 4, 4, 5000)};
        load();
    }
    void load() {
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        for (const auto& x : users) m.push_back(&x);
        base.group.IniKXGroup(12, QStringLiteral("星光棋社"), 1, u, m);
        base.group.group_name = QStringLiteral("星光棋社");
        base.group.group_mnycount = QStringLiteral("2000000");
    }
    static QStandardItemModel& model(const QTreeView* v) { return *static_cast<QStandardItemModel*>(v->model()); }
    static QStringList names(const QTreeView* v) {
        QStringList out;
        for (int r = 0; r < model(v).rowCount(); ++r) out << model(v).item(r, 0)->text().trimmed();
        return out;
    }
    static void pick(QTreeView* v, const QString& name) {
        for (int r = 0; r < model(v).rowCount(); ++r)
            if (model(v).item(r, 0)->text().trimmed() == name)
                v->selectionModel()->select(v->model()->index(r, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Moves the named members to the registration list with the button.
    void moveRight(TDlgZKGrpJnCnt& dlg, const QStringList& ids) {
        for (const QString& id : ids) {
            pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手") + id);
            ASSERT_TRUE(dlg.SBtn_ScrCt_TsRgt->S_Enabled()) << id.toStdString();
            dlg.doMvUs_ScrGp_ToCt();
        }
    }
    QString text(const char* key, const QStringList& args = {}) const {
        return platform::fillPlaceholders(base.lang.text(QLatin1String(key)), args);
    }
    FakeGroupHost base;
    ContestHost host{base};
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(base.lang);
    std::vector<KXUsGrp_GUnit> units;
    std::vector<KXUsGrp_GUser> users;
};

}  // namespace

TEST(GroupContestEligibility, ScoreMustLieInTheBranchLevelsRange) {
    struct Case {
        qint32 level, game, score;
        bool fits;
    };
    const Case cases[] = {
        {2, 0, 3000, true}, {2, 0, 6999, true}, {2, 0, 2999, false}, {2, 0, 7000, false},
        {1, 0, -99999, true}, {4, 0, 99999, true}, {5, 0, 5000, false},  // level 5 has no range
        {2, 3, 5000, false},                                           // draughts branches play no group contests
    };
    for (const Case& c : cases) {
        const KXUsGrp_GUnit unit = branch(1, "b", c.level, c.game);
        KXUsGrp_GUser user = member("x", 1, 4, 0);
        user.guser_scoreGO = user.guser_scoreCC = user.guser_scoreIC = c.score;
        EXPECT_EQ(TKXZKUsGroupUtils::user_CanInBranchToCnt(&user, &unit), c.fits)
            << c.level << " " << c.game << " " << c.score;
    }
    const KXUsGrp_GUnit unit = branch(1, "b", 2, 0);
    EXPECT_FALSE(TKXZKUsGroupUtils::user_CanInBranchToCnt(nullptr, &unit));
}

TEST_F(GroupContestDialogTest, CreatorRegistersFiveEligibleMembersOfABranch) {
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    // Only the Go branch, selected, with its members on the left.
    ASSERT_EQ(model(dlg.LstVw_BchLst).rowCount(), 1);
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 1)->text(), QStringLiteral("围棋一队"));
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 4)->text(), text("ZKCNT_GRPST_NULL"));
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsLst).rowCount(), 8);
    EXPECT_TRUE(dlg.Lbl_BchScrRnge->text().contains(QStringLiteral("3000 ~ 6999"))) << dlg.Lbl_BchScrRnge->text().toStdString();
    EXPECT_FALSE(dlg.Lbl_SctStNote->isVisible());
    // Below the range: no move, a note; no part in group contests: its note.
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u5"));
    EXPECT_FALSE(dlg.SBtn_ScrCt_TsRgt->S_Enabled());
    EXPECT_EQ(dlg.Lbl_ScrApp_UsNote->text(), text("USGP_CNT_USCFTBHLV"));
    EXPECT_EQ(dlg.Lbl_ScrApp_UsScr->text(), text("USGP_CNT_USSCRNOW", {"2999"}));
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u6"));
    EXPECT_FALSE(dlg.SBtn_ScrCt_TsRgt->S_Enabled());
    EXPECT_TRUE(dlg.Lbl_ScrApp_UsNote->text().contains(QStringLiteral("棋手u6")));
    dlg.doMvUs_ScrGp_ToCt();
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsApp).rowCount(), 0);

    moveRight(dlg, {"u1", "u2", "u3", "u4"});
    EXPECT_FALSE(dlg.SBtn_JnUtScr->S_Enabled());
    // A double click moves without the range test.
    pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手u5"));
    dlg.doMvUs_ScrGp_ToCt();
    EXPECT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    moveRight(dlg, {"u7"});
    EXPECT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    // Six are one too many.
    dlg.doBtn_AppScrPtp();
    EXPECT_TRUE(host.sent.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0], text("USGP_CNT_SCRUSNCT", {"5"}));
    EXPECT_FALSE(dlg.SBtn_JnUtScr->S_Enabled());
    pick(dlg.LstVw_BhScrCtUsApp, QStringLiteral("棋手u5"));
    EXPECT_TRUE(dlg.SBtn_ScrCt_TsLft->S_Enabled());
    dlg.doMvUs_ScrGp_ToOri();
    EXPECT_EQ(names(dlg.LstVw_BhScrCtUsApp),
              QStringList({QStringLiteral("棋手u1"), QStringLiteral("棋手u2"), QStringLiteral("棋手u3"),
                           QStringLiteral("棋手u4"), QStringLiteral("棋手u7")}));
    ASSERT_TRUE(dlg.SBtn_JnUtScr->S_Enabled());
    dlg.doBtn_AppScrPtp();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("3676 12 3 u1,u2,u3,u4,u7")}));
    EXPECT_FALSE(dlg.LstVw_BchLst->isEnabled());
    EXPECT_FALSE(dlg.LstVw_BhScrCtUsLst->isEnabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-score-registration"));

    // The confirmation: the branch waits with its members on the right.
    ASSERT_TRUE(base.group.GrpScrCt_AppOk(3, {"u1", "u2", "u3", "u4", "u7"}));
    dlg.ntRec_AppScrPtp(3, {"u1", "u2", "u3", "u4", "u7"});
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 4)->text(), text("ZKCNT_GRPST_WAIT"));
    EXPECT_EQ(names(dlg.LstVw_BhScrCtUsApp).size(), 5);
    EXPECT_EQ(model(dlg.LstVw_BhScrCtUsLst).rowCount(), 3);
    EXPECT_EQ(dlg.Lbl_ScrApp_UsNote->text(), text("USGP_CNT_RGSCCTOK"));
    EXPECT_TRUE(dlg.SBtn_CancelScrCnt->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-contest-score-registered"));
    dlg.doBtn_CancelScrPtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("3677 12 3"));
    // A refusal shows its text and reloads.
    dlg.ntRec_CancelScrPtpError(13013);
    EXPECT_EQ(boxes.shown.last(), QStringLiteral("基金不足"));
    EXPECT_TRUE(dlg.SBtn_CancelScrCnt->S_Enabled());
}

TEST_F(GroupContestDialogTest, RegistrationIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        QString fund;
        bool open;
        qint32 status;
        const char* shown;  // null when sent
    };
    // The level-2 fee is 2,000,000 copper.
    const Case cases[] = {
        {"fund equals fee", "2000000", true, -1, nullptr},
        {"status 6 counts as free", "2000000", true, 6, nullptr},
        {"fund one short", "1999999", true, -1, "ZKCNT_GRPCNTMNY_NOTEGHMSG"},
        {"fund not a number", "lots", true, -1, "ZKCNT_GRPCNTMNY_NOTEGHMSG"},
        {"registration closed", "2000000", false, -1, "ZKCNT_MSG_SCRNTSTART"},
        {"already playing", "2000000", true, 4, "USGP_CNT_SCRBHICT"},
    };
    for (const Case& c : cases) {
        units[0].gunit_cnt_scr.ctgrp_cntstus = c.status;
        load();
        base.group.group_mnycount = c.fund;
        host.open = c.open;
        host.sent.clear();
        boxes.shown.clear();
        TDlgZKGrpJnCnt dlg(ctx, boxes, host);
        dlg.show();
        EXPECT_EQ(dlg.Lbl_SctStNote->isVisible(), !c.open) << c.name;
        EXPECT_EQ(dlg.LstVw_BchLst->isEnabled(), c.open) << c.name;
        for (const char* id : {"u1", "u2", "u3", "u4", "u7"}) {
            pick(dlg.LstVw_BhScrCtUsLst, QStringLiteral("棋手") + QLatin1String(id));
            dlg.doMvUs_ScrGp_ToCt();
        }
        dlg.doBtn_AppScrPtp();
        if (!c.shown) {
            EXPECT_EQ(host.sent, QStringList({QStringLiteral("3676 12 3 u1,u2,u3,u4,u7")})) << c.name;
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.name;
            continue;
        }
        EXPECT_TRUE(host.sent.isEmpty()) << c.name;
        ASSERT_EQ(boxes.shown.size(), 1) << c.name;
        const QString expected = std::string_view(c.shown) == "ZKCNT_GRPCNTMNY_NOTEGHMSG"
                                     ? text(c.shown, {"2000000", get_MnyKindCaption(3)})
                                     : text(c.shown);
        EXPECT_EQ(boxes.shown[0], expected) << c.name;
    }
}

TEST_F(GroupContestDialogTest, BranchManagerSeesOnlyTheOwnBranchOfThisGame) {
    base.self.ustp_grp = 5;
    base.self.user_id = "u3";
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    ASSERT_EQ(model(dlg.LstVw_BchLst).rowCount(), 1);
    EXPECT_EQ(model(dlg.LstVw_BchLst).item(0, 1)->text(), QStringLiteral("围棋一队"));
    dlg.close();
    base.self.user_id = "u8";  // a member of the chess branch
    users[8].guser_type = 5;
    load();
    TDlgZKGrpJnCnt other(ctx, boxes, host);
    other.show();
    EXPECT_EQ(model(other.LstVw_BchLst).rowCount(), 0);
    boxes.shown.clear();
    other.doBtn_AppScrPtp();
    EXPECT_EQ(boxes.shown, QStringList({text("USGP_CNT_SCRNOBCH")}));
    other.doBtn_CancelScrPtp();
    EXPECT_EQ(boxes.shown.last(), text("USGP_CNT_SCRCNCELERR"));
    EXPECT_TRUE(host.sent.isEmpty());
}

TEST_F(GroupContestDialogTest, PlainMemberSeesTheHistoryAskedForOncePerDialog) {
    base.self.ustp_grp = 4;
    base.self.user_id = "u1";
    TDlgZKGrpJnCnt dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.activePage(), 6);
    for (int i = 0; i < TDlgZKGrpJnCnt::kPages; ++i) EXPECT_EQ(dlg.tsbtn_list[size_t(i)]->isVisibleTo(&dlg), i == 5) << i;
    EXPECT_EQ(dlg.tsbtn_list[5]->y(), 4);  // the only button at the top
    EXPECT_EQ(host.history, QList<qint32>({12}));
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("CAP_WAITMSG_DATAREQ"));
    // A plain member's dialog ignores the score-contest replies.
    dlg.ntRec_AppScrPtpError(13013);
    EXPECT_TRUE(boxes.shown.isEmpty());

    TKXGrpCntHisInfo h;
    h.ChmpCount_ScrCnt_GO = 3;
    h.ChmpCount_OthCnt_IC = 1;
    TKXBnchCntScrHisInfo first;
    first.branchId = 3;
    first.branchName = QStringLiteral("围棋一队");
    first.branchLevel = 2;
    first.ChmpCount_JSCnt = 2;
    first.JSCntCout_Win = 7;
    first.JSCntCout_Fail = 1;
    first.JSCntCout_Stdoff = 4;
    TKXBnchCntScrHisInfo second = first;
    second.branchId = 4;
    second.branchName = QStringLiteral("象棋队");
    second.branchType = 1;
    h.addOneBchCntHisInfo(&first);
    h.addOneBchCntHisInfo(&second);
    dlg.ntRec_GrpHisInfo(h);
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("USGP_CNT_HSBCHSELNOTE"));
    ASSERT_EQ(model(dlg.LstVw_HisScr_GrpSts).rowCount(), 9);
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(0, 1)->text(), text("ZKCNT_GPPSCT_GO"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(0, 2)->text(), "3");
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(8, 1)->text(), text("ZKCNT_GPOTCT_IC"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_GrpSts).item(8, 2)->text(), "1");
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhLst).rowCount(), 2);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhLst).item(0, 3)->text(), text("USGP_LEVEL_2"));
    // The first branch is selected and shows its statistics.
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhStitcs).rowCount(), 3);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhStitcs).item(1, 2)->text(), "2");
    ASSERT_EQ(model(dlg.LstVw_HisScr_BhClrScr).rowCount(), 3);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 1)->text(), text("ZKCNT_GPJSCT_CAP"));
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 2)->text(), "7");
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhClrScr).item(1, 4)->text(), "4");
    controlstest::screenshot(dlg, QStringLiteral("group-contest-history"));
    // Shown again: the received history stays, nothing is asked.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(host.history.size(), 1);
    EXPECT_EQ(dlg.Lbl_HisScr_Note->text(), text("USGP_CNT_HSBCHSELNOTE"));
    // A history without branches leaves the branch lists empty.
    dlg.ntRec_GrpHisInfo(TKXGrpCntHisInfo());
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhLst).rowCount(), 0);
    EXPECT_EQ(model(dlg.LstVw_HisScr_BhStitcs).rowCount(), 0);
}
