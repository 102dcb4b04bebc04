/*
 * Checks the group page (TFrameUsGrp) and the group dialog (TDlgZKUsGrpInfoOpe2) against a fake
 * host instead of a server. The fixture fills the host's directory with four groups and makes the
 * own user the creator of group 12. A test then sets host fields such as self, online or sure,
 * drives the widgets through their click methods, and reads the outcome from the widgets or from
 * host.sent, which collects questions and requests as strings. The dialog picks its starting tab
 * from the host's state, so a test sets the role and the applications before it builds the dialog.
 */
#include "FakeGroupHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace group_ui_test {

namespace {

using namespace groupstest;

// The unit ties a member to a branch by its id; 0 is the id of neither branch in openPage. The
// role uses the same numbers as host.self.ustp_grp, so the own user has 7 in both places.
KXUsGrp_GUser member(const QString& id, const QString& nick, qint32 unit, qint32 role, qint32 sex = 0) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = nick;
    u.guser_gunit = unit;
    u.guser_type = role;
    u.guser_sex = sex;
    return u;
}

KXUsGrp_GrpInfo group(qint32 id, const QString& name, qint32 members, qint32 logo,
                      std::vector<KXUsGrp_ChmpObj> chmps = {}) {
    KXUsGrp_GrpInfo g;
    g.zkgrp_id = id;
    g.zkgrp_name = name;
    g.zkgrp_usercount = members;
    g.zkgrp_imgidx = logo;
    // The creator's name ends in the group's id, so a test can work out the expected name for
    // whichever group a search lists first.
    g.zkgrp_crtusname = QStringLiteral("会长") + QString::number(id);
    // id % 9 + 1 stays within 1 to 9, so one digit after the fixed 0 makes a valid day: 12 gives 3
    // + 1 = 4, 15 gives 7.
    g.zkgrp_crtdate = QStringLiteral("2025-03-0%1").arg(id % 9 + 1);
    g.zkgrp_note = QStringLiteral("一起下棋\n每周六晚上有活动");
    g.zkgrp_chmplist = std::move(chmps);
    // A plain return of g may be elided, and the copy constructor would then not run over the
    // filled fields.
    return KXUsGrp_GrpInfo(g);  // the copy derives counts and honours
}

// Members are destroyed in reverse order, so page goes before the ctx and host it was built with.
// Keep it last when adding members.
class GroupUiTest : public ::testing::Test {
protected:
    GroupUiTest() {
        // ctx is already built from host.lang at this point, because member initialisers run
        // before the constructor's body; the texts arrive afterwards.
        testsupport::loadLanguageList(host.lang);
        host.self.user_orgid = 12;
        host.self.ustp_grp = 7;
        // Three of the six members that openPage adds; the caption shows them as 3/6.
        host.online = {"me", "u2", "u5"};
        // Several tests lean on these numbers. Groups 12 and 13 both have 9 members, so their
        // honours must decide the order between them. Three of the four names contain 棋, which the
        // name search counts. The tag in the name of 12 shows whether a label treats text from the
        // wire as markup. The pointers handed on are valid during this loop.
        for (const auto& g :
             {group(12, QStringLiteral("星光棋社<b>"), 9, 2, {{0, 32, 1}, {0, 41, 2}}),
              group(13, QStringLiteral("象棋之家"), 9, 1, {{1, 31, 3}}),
              group(14, QStringLiteral("国际象棋俱乐部"), 40, 3), group(15, QStringLiteral("新手营"), 2, 0)})
            host.dir.add_GroupInfo(&g);
    }
    void openPage() {
        // May be called again within a test: the new page is complete before the assignment
        // destroys the old one, so pointers taken from the earlier page are dead afterwards.
        page = std::make_unique<TFrameUsGrp>(ctx, host);
        page->resize(260, 520);
        // The ids 3 and 4 are what the members below give as their unit, which puts three members
        // into the first branch and two into the second.
        const std::vector<KXUsGrp_GUnit> units{branch(3, QStringLiteral("围棋一队"), 2, 0, "u2"),
                                               branch(4, QStringLiteral("象棋队"), 1, 1)};
        const std::vector<KXUsGrp_GUser> users{
            member("me", QStringLiteral("我自己"), 3, 7),      member("u2", QStringLiteral("小林"), 3, 5, 1),
            member("u3", QStringLiteral("阿强"), 3, 4),        member("u4", QStringLiteral("老周"), 0, 6),
            member("u5", QStringLiteral("<i>棋迷</i>"), 4, 4), member("u6", QStringLiteral("静水"), 4, 4, 1)};
        // The page takes vectors of pointers. They are filled once both record vectors are
        // complete, and point into locals that end with this method.
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        for (const auto& x : users) m.push_back(&x);
        page->zkgrp_RecGpSfInfo(12, QStringLiteral("星光棋社<b>"), "5000", "me", u, m);
        page->show();
    }
    // Finds an action by object name among the menu's children. An unknown name gives null, and
    // the callers dereference the result at once, so a renamed action crashes the test instead of
    // failing an expectation.
    QAction* entry(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }
    // Lists the visible entries in menu order. A disabled entry that is visible counts as offered,
    // which is why the enabled state of MenuUs_PlayApply is checked separately.
    QStringList offered(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) out << a->objectName();
        return out;
    }
    FakeGroupHost host;
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
    std::unique_ptr<TFrameUsGrp> page;
};

}  // namespace

TEST_F(GroupUiTest, PageShowsTheGroupItsLogoAndTheTreeWithTheOwnUserFirst) {
    openPage();
    // The name from the wire is plain text in the caption.
    EXPECT_EQ(page->caption()->textFormat(), Qt::PlainText);
    // Three of the six members are in host.online: me, u2 and u5.
    EXPECT_EQ(page->caption()->text(), QStringLiteral("星光棋社<b> (3/6)"));
    ASSERT_FALSE(page->logo()->pixmap().isNull());
    // The logo number counts from 1: group 12 has logo 2, which is picture 1 of the host's list.
    // One pixel is enough to tell the pictures apart.
    EXPECT_EQ(page->logo()->pixmap().toImage().pixelColor(2, 2), host.logos[1].pixelColor(2, 2));
    const QAbstractItemModel& m = *page->tree()->model();
    // The two branches passed in, plus the default branch that the page puts first.
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("未分组"));
    EXPECT_EQ(m.index(1, 0).data().toString(), QStringLiteral("围棋一队 【 二级 】"));
    const QModelIndex go = m.index(1, 0);
    // me, u2 and u3 have unit 3. The own user leads, and the online u2 follows.
    ASSERT_EQ(m.rowCount(go), 3);
    EXPECT_EQ(m.index(0, 0, go).data().toString(), QStringLiteral("我自己"));
    EXPECT_EQ(m.index(1, 0, go).data().toString(), QStringLiteral("小林"));
    controlstest::screenshot(*page, QStringLiteral("group-page"));
}

// A branch row shows the open folder while expanded with members, the closed
// one when collapsed, and its game-kind image after the name.
TEST_F(GroupUiTest, BranchRowsShowTheFolderStateAndTheGameImage) {
    openPage();
    QTreeView* tree = page->tree();
    const QModelIndex go = tree->model()->index(1, 0);
    // Tells whether a picture is drawn in the branch's row by searching the row for one pixel in
    // that picture's colour. This works while the pictures of host.trees differ in colour at (1,
    // 1). Picture 0 is the closed folder, 1 the open one and 2 the game image. The bound on x is
    // needed because a row's rectangle can reach past the right edge of the grabbed viewport.
    const auto shows = [&](int picture) {
        const QImage shot = tree->viewport()->grab().toImage();
        const QRect row = tree->visualRect(go);
        const QColor colour = host.trees[picture].pixelColor(1, 1);
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right() && x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == colour) return true;
        return false;
    };
    // The page opens with this branch expanded; without that, the checks for the open folder would
    // mean nothing.
    ASSERT_TRUE(tree->isExpanded(go));
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(shows(0));
    EXPECT_TRUE(shows(2));  // Go
    tree->collapse(go);
    EXPECT_TRUE(shows(0));
    EXPECT_FALSE(shows(1));
    EXPECT_TRUE(shows(2));
    // The default branch has no game image.
    EXPECT_FALSE(tree->model()->index(0, 0).data(Qt::UserRole + 1).isValid());
}

TEST_F(GroupUiTest, LogoOnlyWhenTheDirectoryKnowsTheGroupAndThePictureExists) {
    for (qint32 logo : {0, 4}) {
        const KXUsGrp_GrpInfo g = group(12, QStringLiteral("星光棋社<b>"), 9, logo);
        // The old record goes first, so the directory holds group 12 with the logo of this round.
        host.dir.del_OneGroupInfo(12);
        host.dir.add_GroupInfo(&g);
        // A fresh page for each logo number, so that no pixmap from an earlier round can remain in
        // the label.
        openPage();
        EXPECT_TRUE(page->logo()->pixmap().isNull()) << logo;
    }
    // The own user still belongs to group 12 here, but the directory no longer knows it, so there
    // is no logo number to look up.
    host.dir.clr_GroupList();
    openPage();
    EXPECT_TRUE(page->logo()->pixmap().isNull());
}

// Role 4 lacks the settings entry and role 7, the creator, lacks the leave entry; 5 and 6 have all
// four.
TEST_F(GroupUiTest, GroupMenuFollowsTheOwnRole) {
    openPage();
    struct Case {
        qint32 role;
        QStringList entries;
    };
    const Case cases[] = {
        {4, {"GpMenu_Mny", "GpMenu_Cnt", "GpMenu_Ext"}},
        {5, {"GpMenu_Set", "GpMenu_Mny", "GpMenu_Cnt", "GpMenu_Ext"}},
        {6, {"GpMenu_Set", "GpMenu_Mny", "GpMenu_Cnt", "GpMenu_Ext"}},
        {7, {"GpMenu_Set", "GpMenu_Mny", "GpMenu_Cnt"}},
    };
    for (const Case& c : cases) {
        host.self.ustp_grp = c.role;
        // The role is read again at each call, so one page serves all cases.
        page->set_PopMenu_Gp();
        EXPECT_EQ(offered(page->groupMenu()), c.entries) << c.role;
    }
}

TEST_F(GroupUiTest, LeavingAsksFirstAndTheCreatorCannotLeave) {
    openPage();
    page->GpMenu_ExtClick();  // the creator
    // The creator is turned away before the question, since the question itself would show up in
    // host.sent.
    EXPECT_TRUE(host.sent.isEmpty());
    host.self.ustp_grp = 4;
    host.sure = false;
    page->GpMenu_ExtClick();
    // The single entry is the question, recognised by the group's name. The answer was no, so no
    // request follows it.
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_TRUE(host.sent[0].contains(QStringLiteral("星光棋社<b>")));
    host.sure = true;
    page->GpMenu_ExtClick();
    // Only the last entry is compared, because the second question was recorded ahead of the
    // request.
    EXPECT_EQ(host.sent.last(), "2613");
}

TEST_F(GroupUiTest, MemberMenuOffersWhatTheUserAllows) {
    openPage();
    host.self.ustp_grp = 4;
    struct Case {
        const char* what;
        // Empty when the click hit no member.
        QString user;
        // True for the tree, which adds the expand, collapse and leave entries; false for a pane.
        bool fromtree;
        QStringList entries;
        bool playEnabled;
    };
    const Case cases[] = {
        {"a branch or empty space",
         {},
         true,
         {"MenuUs_PlayApply", "MenuUs_AllExPandTree", "MenuUs_AllCollpseTree", "Menu_LeaveSelf"},
         false},
        {"the own node",
         "me",
         true,
         {"MenuUs_PlayApply", "MenuUs_Usinfo", "MenuUs_AllExPandTree", "MenuUs_AllCollpseTree", "Menu_LeaveSelf"},
         false},
        {"an offline member",
         "u3",
         true,
         {"MenuUs_PlayApply", "MenuUs_Usinfo", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg", "MenuUs_TrsMoney",
          "MenuUs_AllExPandTree", "MenuUs_AllCollpseTree", "Menu_LeaveSelf"},
         false},
        {"an online member from a pane",
         "u2",
         false,
         {"MenuUs_PlayApply", "MenuUs_Usinfo", "MenuUs_ShUsPos", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg",
          "MenuUs_TrsMoney"},
         true},
    };
    for (const Case& c : cases) {
        // The same menu serves every case, so each call must show again what the case before it
        // had hidden.
        page->set_PopMenu_GpUsOpe(c.user, {}, c.fromtree);
        EXPECT_EQ(offered(page->memberMenu()), c.entries) << c.what;
        // The invitation stays visible in all cases, but is enabled just for the online member who
        // is not the own user.
        EXPECT_EQ(entry(page->memberMenu(), "MenuUs_PlayApply")->isEnabled(), c.playEnabled) << c.what;
    }
    // u5 is online, so the position entry stays, while being blocked removes the friend, block,
    // message and money entries.
    host.blocked = {"u5"};
    page->set_PopMenu_GpUsOpe("u5", {}, false);
    EXPECT_EQ(offered(page->memberMenu()), QStringList({"MenuUs_PlayApply", "MenuUs_Usinfo", "MenuUs_ShUsPos"}));
    // The entry acts on the user given to the last set_PopMenu_GpUsOpe call.
    entry(page->memberMenu(), "MenuUs_ShUsPos")->trigger();
    EXPECT_EQ(host.sent.last(), "info 2 u5");
}

TEST_F(GroupUiTest, NoticesGoToTheHallPaneAndOnlyKnownDiagramsOpen) {
    openPage();
    page->zkgrp_Web_RecChatInfo("u2", QStringLiteral("<script>x</script>"));
    // The sender's text is escaped before it reaches the pane, so a tag arrives as visible
    // characters.
    EXPECT_EQ(host.pane.last(), QStringLiteral("u2: &lt;script&gt;x&lt;/script&gt;"));
    TKXOrvanSmcDgm go, gomoku;
    go.sdgm_id = "d1";
    go.sdgm_qpinfo = "(;SZ[19])";
    gomoku.sdgm_id = "d2";
    gomoku.sdgm_chstype = 4;
    gomoku.sdgm_qpinfo = "x";
    host.group.List_ShowDgm.add_SmcDgm(&go);
    host.group.List_ShowDgm.add_SmcDgm(&gomoku);
    // d2 is in the list but has type 4, and the next id is not in the list at all; neither may
    // open a study.
    page->Show_UsScmDgmDlg("d2");
    page->Show_UsScmDgmDlg("nope");
    EXPECT_TRUE(host.sent.isEmpty());
    page->Show_UsScmDgmDlg("d1");
    EXPECT_EQ(host.sent.last(), "study 0 d1");
}

TEST_F(GroupUiTest, DialogForAUserInNoGroupShowsTheDirectoryAndApplies) {
    // Role and group are cleared before the dialog is built, because the constructor decides from
    // them which tabs show and which one is active.
    host.self.ustp_grp = 0;
    host.self.user_orgid = 0;
    TDlgZKUsGrpInfoOpe2 dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.activePage(), 2);
    EXPECT_FALSE(dlg.tsbtn_list[0]->isVisible());
    EXPECT_TRUE(dlg.tsbtn_list[2]->isVisible());
    EXPECT_TRUE(dlg.Memo_ZKGrpClrInfo->toPlainText().contains(QStringLiteral("请在左边选择")));
    EXPECT_FALSE(dlg.Btn_Gplist_AppJn->S_Enabled());
    // After creation the directory is by honour, highest first.
    ASSERT_EQ(dlg.dirProxy->rowCount(), 4);
    // Group 12 has the highest honour sum, 50.
    EXPECT_EQ(dlg.dirProxy->index(0, 1).data().toString(), "12");
    dlg.LstVw_GrpList->selectionModel()->select(dlg.dirProxy->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(dlg.Lbl_GpIf_GpNm->text(), QStringLiteral("星光棋社<b>"));
    EXPECT_EQ(dlg.Lbl_GpIf_GpNm->textFormat(), Qt::PlainText);
    // Wire names stay text in the description too.
    EXPECT_TRUE(dlg.Memo_ZKGrpClrInfo->toPlainText().contains(QStringLiteral("名称 : 星光棋社<b>")));
    EXPECT_TRUE(dlg.Btn_Gplist_AppJn->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-dialog-directory"));
    // The note starts with its caption's line, which goes with it unless removed.
    EXPECT_EQ(dlg.Memo_AppInfo->toPlainText(), QStringLiteral("申请说明"));
    dlg.Btn_Gplist_AppJnClick();
    // The untouched caption line counts as text, so the application goes out with it as its note.
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("2603 12 申请说明")}));
    EXPECT_FALSE(dlg.Btn_Gplist_AppJn->S_Enabled());
    // Qt reports no selection change when the selected row is selected again. Clearing first makes
    // the second select a real change, which the dialog needs to see after the button went off.
    const auto selectAgain = [&dlg] {
        dlg.LstVw_GrpList->selectionModel()->clearSelection();
        dlg.LstVw_GrpList->selectionModel()->select(dlg.dirProxy->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    selectAgain();
    host.sent.clear();
    // Blanks and line breaks count as no note, and nothing is sent.
    dlg.Memo_AppInfo->setPlainText(QStringLiteral("  \n "));
    dlg.Btn_Gplist_AppJnClick();
    EXPECT_TRUE(host.sent.isEmpty());
    dlg.Memo_AppInfo->setPlainText(QStringLiteral("想加入"));
    dlg.Btn_Gplist_AppJnClick();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("2603 12 想加入")}));
    EXPECT_FALSE(dlg.Btn_Gplist_AppJn->S_Enabled());
}

TEST_F(GroupUiTest, DirectoryOrderFollowsTheColumnChosen) {
    host.self.ustp_grp = 0;
    TDlgZKUsGrpInfoOpe2 dlg(ctx, boxes, host);
    dlg.show();
    // Reads the ids through the proxy, so they come in the order the view shows.
    const auto ids = [&dlg] {
        QStringList out;
        for (int r = 0; r < dlg.dirProxy->rowCount(); ++r) out << dlg.dirProxy->index(r, 1).data().toString();
        return out;
    };
    struct Case {
        int column;
        QStringList order;
    };
    // Honours: 12 has 10 + 40 = 50, 13 has 1, 14 and 15 none.
    const Case cases[] = {{1, {"12", "13", "14", "15"}},
                          {5, {"12", "13", "14", "15"}},
                          {4, {"14", "12", "13", "15"}},
                          {2, {"14", "12", "13", "15"}}};
    for (const Case& c : cases) {
        // Traced for column 4, the member counts: 40, 9, 9 and 2 give 14, then 12 before 13 by
        // honour (50 against 1), then 15. Column 2 is expected to give the same order.
        dlg.dirProxy->sortBy(c.column);
        EXPECT_EQ(ids(), c.order) << c.column;
    }
}

// A group that changes after the sort takes its place by its new numbers,
// and a later sort reads them too.
TEST_F(GroupUiTest, DirectoryOrderFollowsAChangedGroup) {
    host.self.ustp_grp = 0;
    TDlgZKUsGrpInfoOpe2 dlg(ctx, boxes, host);
    dlg.show();
    const auto ids = [&dlg] {
        QStringList out;
        for (int r = 0; r < dlg.dirProxy->rowCount(); ++r) out << dlg.dirProxy->index(r, 1).data().toString();
        return out;
    };
    dlg.dirProxy->sortBy(TKXGrpDirModel::kMembers);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    ASSERT_EQ(ids(), (QStringList{"14", "12", "13", "15"}));
    // 15 grows to 41 members, 14 loses 31: as many as 12 and 13, with no honour.
    for (const auto& g :
         {group(15, QStringLiteral("新手营"), 41, 0), group(14, QStringLiteral("国际象棋俱乐部"), 9, 3)}) {
        // The directory gets the record first, because updateGroup receives nothing but the id.
        host.dir.add_GroupInfo(&g);
        dlg.dirModel->updateGroup(g.zkgrp_id);
    }
    // The counts are now 41 for group 15 and 9 for the others, which fall into place by honour:
    // 50, 1 and 0. No new sortBy call was needed.
    EXPECT_EQ(ids(), (QStringList{"15", "12", "13", "14"}));
    dlg.dirProxy->sortBy(TKXGrpDirModel::kId);
    EXPECT_EQ(ids(), (QStringList{"12", "13", "14", "15"}));
    dlg.dirProxy->sortBy(TKXGrpDirModel::kName);
    EXPECT_EQ(ids(), (QStringList{"15", "12", "13", "14"}));
    // By honour, 14 and 15 (none) keep the directory's order.
    dlg.dirProxy->sortBy(TKXGrpDirModel::kHonour);
    EXPECT_EQ(ids(), (QStringList{"12", "13", "14", "15"}));
}

TEST_F(GroupUiTest, CreatorAnswersApplicationsOneByOne) {
    for (const auto& [id, nick, note] : {std::tuple{"u7", "小明", "我是新手"}, std::tuple{"u8", "大卫", "想学象棋"},
                                         std::tuple{"u9", "阿花", "朋友介绍"}}) {
        KXUsGrp_AppOrVteInfo a;
        a.zkapvt_gp_id = 12;
        a.zkapvt_user_id = id;
        a.zkapvt_user_nick = QString::fromUtf8(nick);
        a.zkapvt_opetype = 1;
        // The count before each add is 0, 1 and 2, so the three applications carry different
        // minutes.
        a.zkapvt_opedate = QStringLiteral("2026-12-15 02:0%1").arg(host.apps.get_GpOpeIf_Count());
        a.zkapvt_ope_desc = QString::fromUtf8(note);
        host.apps.add_GroupOpeInfo(&a);
    }
    TDlgZKUsGrpInfoOpe2 dlg(ctx, boxes, host);
    dlg.show();
    EXPECT_EQ(dlg.activePage(), 1);
    ASSERT_EQ(dlg.appModel->rowCount(), 3);
    // The nick is read from the first row instead of being assumed, so the test does not depend on
    // how the applications are sorted. The dialog has already described that row.
    const QString first = dlg.appModel->item(0, 1)->text();
    EXPECT_TRUE(dlg.Memo_VtOrAppClrInfo->toPlainText().contains(first));
    EXPECT_TRUE(dlg.Btn_RjctVtOrApp->S_Enabled());
    controlstest::screenshot(dlg, QStringLiteral("group-dialog-applications"));
    // A second application of the same user refills its row.
    KXUsGrp_AppOrVteInfo again = *host.apps.get_GroupOpeInfo("12-u8-1");
    again.zkapvt_ope_desc = QStringLiteral("再次申请");
    dlg.add_OneNewAppInfo(again);
    EXPECT_EQ(dlg.appModel->rowCount(), 3);
    // Answers the selected application; false refuses it and ends the request in 0. Its row and
    // its stored record both go, and with nothing selected the two answer buttons turn off.
    dlg.answerApplication(false);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_TRUE(host.sent[0].startsWith("2606 ") && host.sent[0].endsWith(" 0")) << host.sent[0].toStdString();
    EXPECT_EQ(dlg.appModel->rowCount(), 2);
    EXPECT_EQ(host.apps.get_GpOpeIf_Count(), 2);
    EXPECT_FALSE(dlg.Btn_AgreeVtOrApp->S_Enabled());
    EXPECT_FALSE(dlg.Btn_RjctVtOrApp->S_Enabled());
}

TEST_F(GroupUiTest, SearchAndApplyByIdOrNameCheckTheirInput) {
    host.self.ustp_grp = 0;
    TDlgZKUsGrpInfoOpe2 dlg(ctx, boxes, host);
    dlg.show();
    dlg.selectTab(2);
    // Both parts start on names, each choosing on its own.
    EXPECT_TRUE(dlg.RBtn_SrGp_Name->isChecked());
    EXPECT_TRUE(dlg.RdBtn_ApGpName->isChecked());
    dlg.RBtn_SrGp_ID->setChecked(true);
    EXPECT_TRUE(dlg.RdBtn_ApGpName->isChecked());
    // An id search refuses anything that is not a number and leaves the result list empty.
    dlg.Edit_GrpIdOrName->setText("12a");
    dlg.Btn_SchGpInfoClick();
    EXPECT_EQ(dlg.SLbl_AppSrNote->text(), QStringLiteral("棋友会编号须为数字。"));
    EXPECT_EQ(dlg.srchModel->rowCount(), 0);
    dlg.RBtn_SrGp_Name->setChecked(true);
    dlg.Edit_GrpIdOrName->setText(QStringLiteral("棋"));
    dlg.Btn_SchGpInfoClick();
    // The search matches part of a name: groups 12, 13 and 14 contain the character, 15 does not.
    EXPECT_EQ(dlg.srchModel->rowCount(), 3);
    // The first result is selected at once and fills the field for applying.
    EXPECT_FALSE(dlg.Edt_ApByNm->text().isEmpty());
    // The selected result's panel: its name, id and creator.
    const QString id = dlg.srchModel->item(0, 1)->text();
    EXPECT_TRUE(dlg.Pnl_SrGpIfBase->isVisible());
    EXPECT_EQ(dlg.Lbl_GpSrch_GpNmShow->text(), dlg.srchModel->item(0, 3)->text());
    EXPECT_EQ(dlg.Lbl_GpSrch_GpID->text(), id);
    EXPECT_EQ(dlg.Lbl_GpSrch_GpCrt->text(), QStringLiteral("会长") + id);
    controlstest::screenshot(dlg, QStringLiteral("group-dialog-search"));
    // A search that finds nothing hides the panel and keeps the results.
    dlg.Edit_GrpIdOrName->setText(QStringLiteral("围棋协会"));
    dlg.Btn_SchGpInfoClick();
    EXPECT_EQ(dlg.SLbl_AppSrNote->text(), QStringLiteral("没有名为 围棋协会 的棋友会。"));
    EXPECT_FALSE(dlg.Pnl_SrGpIfBase->isVisible());
    EXPECT_EQ(dlg.srchModel->rowCount(), 3);
    dlg.RdBtn_ApGpID->setChecked(true);
    // The directory has no group 99, so the application is refused although the note is filled in.
    dlg.Edt_ApByNm->setText("99");
    dlg.Memo_AppJnItd->setPlainText(QStringLiteral("你好"));
    dlg.Btn_ToAppJnClick();
    EXPECT_TRUE(host.sent.isEmpty());
    // Blanks around the id are cut before the lookup and do not reach the request.
    dlg.Edt_ApByNm->setText(" 13 ");
    dlg.Btn_ToAppJnClick();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("2603 13 你好")}));
}

}  // namespace group_ui_test
