// The main window's group league replies: a confirmed registration or
// line-up of the own group is kept by its branch and reloads the open group
// contest dialog; one of another group only reaches the dialog; a refusal
// reaches the dialog's page.

#include "GoGameWindow.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGroups.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/social/CKXUserGroup.h"
#include "TestPeer.h"

#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace main_window_group_league_test {

namespace {

using net::SequenceBuilder;

constexpr const char* kRoot = "1~8~0~2~2026~1~2026-01-01";
constexpr const char* kLevel2 = "2~8~0~42~2026-01-01";

class MainWindowGroupLeagueTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
    static void receive(TZKMForm& form, qint32 op, SerObjectPtr body) {
        form.trsRoot().do_ReceiveTrs(TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, std::move(body))));
    }
    static void receive(TZKMForm& form, qint32 op, SequenceBuilder&& body) {
        receive(form, op, SerObjectPtr(body.build()));
    }
    static QString statusOf(const TDlgZKGrpJnCnt& dlg, int row) {
        return static_cast<QStandardItemModel*>(dlg.LstVw_BchLst_JSAP->model())->item(row, 4)->text();
    }
};

}  // namespace

TEST_F(MainWindowGroupLeagueTest, RepliesOfTheOwnGroupAreKeptAndEveryReplyReachesTheDialog) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TZKMFormGroups& groups = *form.groups();
    form.USER_INFO->user_orgid = 12;
    form.USER_INFO->ustp_grp = 7;
    KXUsGrp_GUnit unit;
    unit.gunit_id = 3;
    unit.gunit_name = QStringLiteral("围棋一队");
    unit.gunit_level = 2;
    KXUsGrp_GUser member;
    member.guser_id = QStringLiteral("u2");
    member.guser_name = QStringLiteral("小林");
    member.guser_gunit = 3;
    member.guser_type = 4;
    TKXUserGroup& own = groups.SelfGrp_Obj();
    own.IniKXGroup(12, QStringLiteral("星光棋社"), 1, {&unit}, {&member});
    // A team league of Go with its level-2 contest taking registrations.
    receive(form, 3566,
            std::move(SequenceBuilder().string(kRoot).string("").string("").boolean(false).sequence(
                SequenceBuilder().sequence(SequenceBuilder()
                                               .string(kLevel2)
                                               .boolean(true)
                                               .string("")
                                               .integer(0)
                                               .integer(2)
                                               .integer(0)
                                               .boolean(true)
                                               .boolean(true)
                                               .boolean(false)))));
    groups.openGroupDialog(TFrameUsGrp::kDlgContests);
    TDlgZKGrpJnCnt* dlg = groups.getDlg_GrpCnt();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->LstVw_BchLst_JSAP->model()->rowCount(), 1);
    EXPECT_EQ(statusOf(*dlg, 0), QStringLiteral("未参加"));
    ASSERT_TRUE(dlg->SBtn_JnCntSel->S_Enabled());
    dlg->doBtn_AppJSPtp();
    EXPECT_FALSE(dlg->LstVw_CntLst->isEnabled());

    // Another group's confirmation gives the page back but keeps nothing here.
    receive(form, 3544, std::move(SequenceBuilder().string(kRoot).string(kLevel2).integer(99).integer(3)));
    EXPECT_TRUE(dlg->LstVw_CntLst->isEnabled());
    EXPECT_EQ(own.getUnitRcd(3)->get_JSCntPtpInfo(kLevel2), nullptr);
    EXPECT_EQ(statusOf(*dlg, 0), QStringLiteral("未参加"));
    // A refusal shows its text and gives the page back.
    dlg->doBtn_AppJSPtp();
    boxes.shown.clear();
    receive(form, 4543, std::make_unique<TKXGONETSERIntegerObject>(15006));
    EXPECT_EQ(boxes.shown, QStringList({QStringLiteral("您已报名该比赛。")}));
    EXPECT_TRUE(dlg->LstVw_CntLst->isEnabled());
    // The own group's confirmation is kept by the branch with status 0.
    receive(form, 3544, std::move(SequenceBuilder().string(kRoot).string(kLevel2).integer(12).integer(3)));
    const TKXZKCntGroupPtPInfo* entry = own.getUnitRcd(3)->get_JSCntPtpInfo(kLevel2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ctgrp_ctid_js, kRoot);
    EXPECT_EQ(entry->ctgrp_cntstus, 0);
    EXPECT_EQ(statusOf(*dlg, 0), QStringLiteral("已报名"));
    EXPECT_FALSE(dlg->SBtn_JnCntSel->S_Enabled());
    // A line-up is kept only for the own group.
    receive(form, 3548,
            std::move(SequenceBuilder().string(kRoot).string(kLevel2).integer(99).integer(3).sequence(
                SequenceBuilder().string("x1"))));
    EXPECT_TRUE(own.getUnitRcd(3)->get_JSCntPtpInfo(kLevel2)->ctgrp_uslst.isEmpty());
    receive(form, 3548,
            std::move(SequenceBuilder().string(kRoot).string(kLevel2).integer(12).integer(3).sequence(
                SequenceBuilder().string("u2"))));
    EXPECT_EQ(own.getUnitRcd(3)->get_JSCntPtpInfo(kLevel2)->ctgrp_uslst, QStringList({QStringLiteral("u2")}));
}

}  // namespace main_window_group_league_test
