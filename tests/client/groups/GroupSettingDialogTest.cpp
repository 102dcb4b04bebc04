/*
 * Drives the real settings dialog against a fake main window and checks what it shows, asks and
 * sends. Each test builds a group with fill(), opens the dialog on it with open(), works the lists
 * and buttons, then reads the requests from host.sent and the message boxes from boxes.shown. No
 * server is involved: a test plays the answer itself by changing base.group and calling the
 * dialog's matching update method. For appointments, moves and renames the group is changed first,
 * while for removed members the dialog goes first. fill() has to run before open(), because the
 * dialog is created on the group as it stands then.
 */
#include "FakeGroupHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/groups/CDlgZKGrpSetting2.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include "ControlsTestSupport.h"
#include "LanguageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace group_setting_dialog_test {

namespace {

using namespace groupstest;

// The main window as the settings dialog sees it; requests are kept as text.
class SettingHost final : public TDlgZKGrpSettingHost {
public:
    explicit SettingHost(FakeGroupHost& base) : base_(base), rules(base.lang, std::nullopt) {
        // Go branch levels: 1 takes levels 1..9, 2 takes 10..19, 3 takes 20..29, 4 from 30.
        levels.dicobj_go.lev_scrct_min = {1, 10, 20, 30};
        // Each level name carries its own number, so expected texts such as "L12" or "L10~L19" can
        // be read directly as level bounds.
        for (int i = 1; i <= 40; ++i) levels.dicobj_go.lev_nms << QStringLiteral("L%1").arg(i);
    }
    const TKXGoUserInfo& selfUser() const override { return base_.self; }
    TKXUserGroup& selfGroup() override { return base_.group; }
    QList<QImage> treeImages() const override { return base_.trees; }
    const TKXZKContestDftRuleObj& contestRules() const override { return rules; }
    const TKXGoUserLevDicMnger& userLevels() const override { return levels; }
    // A leading number marks the kind of request. Appointing and revoking deputies record the same
    // id list and differ only in that number, so comparisons must include it.
    bool dSnd_GnGrp_AsDpMng(const QStringList& ids) override { return note("2608 " + ids.join(',')); }
    bool dSnd_GnGrp_RvkDpMng(const QStringList& ids) override { return note("2609 " + ids.join(',')); }
    bool dSnd_GnGrp_TickOffUser(const QStringList& ids) override { return note("2612 " + ids.join(',')); }
    bool dSnd_GnGrp_CrtNewBranch(const QString& name, qint32 game, qint32 level) override {
        return note(QStringLiteral("2601 %1 %2 %3").arg(name).arg(game).arg(level));
    }
    bool dSnd_GnGrp_DelBranch(qint32 id) override { return note(QStringLiteral("2602 %1").arg(id)); }
    // The ids are appended after the arg() calls, so a percent sign inside an id cannot be taken
    // for a placeholder.
    bool dSnd_GnGrp_MvUserToBranch(qint32 src, qint32 dst, const QStringList& ids) override {
        return note(QStringLiteral("2607 %1 %2 ").arg(src).arg(dst) + ids.join(','));
    }
    // The brackets make an empty user id visible: revoking the manager of branch 3 is recorded as
    // "2610 3 []".
    bool dSnd_GnGrp_AsOrRvkBchMng(qint32 id, const QString& user) override {
        return note(QStringLiteral("2610 %1 [").arg(id) + user + "]");
    }
    bool dSnd_GnGrp_RenBchName(qint32 id, const QString& name) override {
        return note(QStringLiteral("2611 %1 ").arg(id) + name);
    }
    bool dSnd_GrpMultMail(const QString& title, const QString& text, const QStringList& ids,
                          const QStringList& nicks) override {
        return note("1528 " + title + "|" + text + "|" + ids.join(',') + "|" + nicks.join(','));
    }
    QString mailErrorText(qint32 code) const override { return QStringLiteral("mail error %1").arg(code); }
    QObject* messageTarget() override { return nullptr; }
    // Reports success for every request, so the dialog goes on as if the sending had worked. A
    // refusal by the server is played later through the dialog's setEnabled_ methods.
    bool note(const QString& line) {
        sent << line;
        return true;
    }
    QStringList sent;
    TKXGoUserLevDicMnger levels;

private:
    // Held by reference, so the FakeGroupHost must outlive this object; changes a test makes to
    // its group or self are seen at once.
    FakeGroupHost& base_;

public:
    TKXZKContestDftRuleObj rules;
};

// Roles used here are 7 creator, 6 deputy, 5 branch manager and 4 plain member; unit 0 is the
// default branch. The default go score of 12 falls into branch level 2, which takes 10..19.
KXUsGrp_GUser member(const QString& id, const QString& nick, qint32 unit, qint32 role, bool online = true,
                     qint32 go = 12) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = nick;
    u.guser_gunit = unit;
    u.guser_type = role;
    u.guser_iscnt = online;
    u.guser_scoreGO = go;
    return u;
}

// Reads the rows from top to bottom, so comparisons check the order as well as the content. Column
// 1 holds the name; in the branch list column 0 holds the id.
QStringList texts(const QTreeWidget* list, int column = 1) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(column);
    return out;
}

// Picks the row by its exact text. Without a match the current row stays as it was, and with
// duplicates the last one wins because the loop does not stop.
void select(QTreeWidget* list, const QString& text, int column = 1) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column) == text) list->setCurrentItem(list->topLevelItem(i));
}

class GroupSettingDialogTest : public ::testing::Test {
protected:
    // The id 12 matches the group id that fill() sets, and role 7 is the starting point that the
    // role test overrides. host and ctx are already built from base.lang when the texts are loaded
    // into it here.
    GroupSettingDialogTest() {
        testsupport::loadLanguageList(base.lang);
        base.self.user_orgid = 12;
        base.self.ustp_grp = 7;
    }
    // The creator "me", two deputies, a branch manager of branch 3, and
    // plain members in branch 0 and branch 3.
    void fill(std::vector<KXUsGrp_GUnit> units = {}, std::vector<KXUsGrp_GUser> users = {}) {
        // An empty vector means the default set, so this parameter cannot ask for a group without
        // branches; a test that needs one deletes branches 3 and 4 afterwards.
        if (units.empty())
            units = {branch(3, QStringLiteral("围棋一队"), 2, 0, "b1"), branch(4, QStringLiteral("象棋队"), 1, 1)};
        if (users.empty())
            users = {member("me", QStringLiteral("我自己"), 0, 7), member("d1", QStringLiteral("副一"), 0, 6),
                     member("d2", QStringLiteral("副二"), 0, 6),   member("b1", QStringLiteral("经理"), 3, 5),
                     member("p1", QStringLiteral("阿强"), 0, 4),   member("p2", QStringLiteral("老周"), 0, 4, false),
                     member("p3", QStringLiteral("小林"), 0, 4),   member("p4", QStringLiteral("静水"), 3, 4)};
        // These pointers lead into the by-value parameters, so they hold only until fill()
        // returns. Neither vector may grow while they are in use.
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        // Several tests call fill() in a loop; without clearing, ids from the previous round would
        // still count as online.
        base.online.clear();
        for (const auto& x : users) {
            m.push_back(&x);
            if (x.guser_iscnt) base.online.insert(x.guser_id);
        }
        base.group.IniKXGroup(12, QStringLiteral("星光棋社"), 1, u, m);
        // Resets the fund on each call, so a test that needs money must set it after fill().
        base.group.group_mnycount = QStringLiteral("0");
    }
    // Replaces the dialog of the previous round, which is destroyed only once the new one has been
    // built. A reference returned earlier is dangling from then on.
    TDlgZKGrpSetting2& open() {
        dlg = std::make_unique<TDlgZKGrpSetting2>(ctx, boxes, host);
        dlg->show();
        return *dlg;
    }
    // Emits the signal directly, so the button need not be on the visible page, but it must be
    // enabled. A failed ASSERT leaves only this helper; the calling test continues.
    static void click(TKXImgGdiBitBtn* b) {
        ASSERT_TRUE(b->S_Enabled()) << b->objectName().toStdString();
        emit b->OnClick();
    }
    // Returns the latest box since boxes.shown was last cleared, so an old message can still be
    // here when an action showed none.
    QString lastBox() const { return boxes.shown.isEmpty() ? QString() : boxes.shown.last(); }

    // The order of these members matters: host and ctx are built from base, and dlg comes last so
    // that it is destroyed before everything it uses.
    FakeGroupHost base;
    SettingHost host{base};
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(base.lang);
    std::unique_ptr<TDlgZKGrpSetting2> dlg;
};

// Page numbers in the table count from 1, as activePage() does, and the dialog opens on the first
// page offered. SBtn_Lft_Click() in the other tests counts from 0, so its 3 is page 4 here.
TEST_F(GroupSettingDialogTest, TheRoleDecidesThePagesOffered) {
    struct Case {
        qint32 role;
        QList<int> buttons;
        int page;
    };
    for (const Case& c : {Case{7, {1, 2, 3, 4, 5, 6, 7}, 1}, Case{6, {3, 4, 5, 7}, 3}, Case{5, {4}, 4}}) {
        // The role is set in base.self and also in the group's record for "me". A branch manager
        // is placed in branch 3 to have an own branch, the others in the default branch.
        base.self.ustp_grp = c.role;
        fill({}, {member("me", QStringLiteral("我自己"), c.role == 5 ? 3 : 0, c.role), member("p1", "p1", 0, 4),
                  member("p4", "p4", 3, 4)});
        TDlgZKGrpSetting2& d = open();
        QList<int> shown;
        for (int i = 0; i < TDlgZKGrpSetting2::kPages; ++i)
            if (d.tsbtn_list[size_t(i)]->isVisible()) shown << i + 1;
        EXPECT_EQ(shown, c.buttons) << c.role;
        EXPECT_EQ(d.activePage(), c.page) << c.role;
        EXPECT_FALSE(d.isClosing());
        if (c.role == 6) {
            EXPECT_EQ(d.Label_BHNo_BAdmSet->text(), ctx.text("USGP_MSG_BHNONETOADM"));
        }
        if (c.role == 5) {
            // Only the own branch, with the selector fixed on it.
            EXPECT_FALSE(d.CBox_BHUS_Sel->isEnabled());
            EXPECT_EQ(d.sel_bch_adduser, 3);
            EXPECT_EQ(texts(d.LstVw_BHUS_Ndm), (QStringList{QStringLiteral("我自己"), "p4"}));
            select(d.LstVw_BHUS_All, "p1");
            EXPECT_EQ(d.Label_BHUS_ScoreNote->text(), ctx.text("ZKCNT_USSCOR_GO") + " : L12");
            // Another manager adds a branch: still the own branch, still fixed.
            base.group.AddOneUnit(branch(2, QStringLiteral("甲"), 1));
            d.bch_AddOne(branch(2, QStringLiteral("甲"), 1));
            EXPECT_FALSE(d.CBox_BHUS_Sel->isEnabled());
            EXPECT_EQ(d.sel_bch_adduser, 3);
            // Branch 2 comes before branch 3, so the own branch now stands at index 1. The
            // selection has to follow the branch id, not the old index.
            EXPECT_EQ(d.CBox_BHUS_Sel->currentIndex(), 1);
        }
    }
    // fill() still records "me" as role 7 in the group, so it is the role 4 in base.self that
    // makes the dialog close itself.
    base.self.ustp_grp = 4;
    fill();
    EXPECT_TRUE(open().isClosing());
}

// Three deputies exist already. Moving p1 and p2 across makes five, so the button must be off for
// p3 although nothing has been sent yet.
TEST_F(GroupSettingDialogTest, DeputiesAreAppointedUpToFiveAndOnlyFromPlainMembers) {
    fill({}, {member("me", "me", 0, 7), member("d1", "d1", 0, 6), member("d2", "d2", 0, 6), member("d3", "d3", 0, 6),
              member("p1", "p1", 0, 4), member("p2", "p2", 0, 4), member("p3", "p3", 0, 4)});
    TDlgZKGrpSetting2& d = open();
    ASSERT_EQ(texts(d.LstVw_DM_Ndm), (QStringList{"d1", "d2", "d3"}));
    for (const char* who : {"p1", "p2"}) {
        select(d.LstVw_DM_AllUs, who);
        click(d.SBtn_DpMng_TrsRight);
    }
    EXPECT_EQ(texts(d.LstVw_DM_Add), (QStringList{"p1", "p2"}));
    select(d.LstVw_DM_AllUs, "p3");
    EXPECT_FALSE(d.SBtn_DpMng_TrsRight->S_Enabled());

    // p2 became a branch manager meanwhile: nothing is sent.
    base.group.getUserRcd("p2")->guser_type = 5;
    click(d.SBtn_DpMng_Add);
    EXPECT_EQ(lastBox(), ctx.text("USGP_ERR_DPMNGNOTBHMNG"));
    EXPECT_TRUE(host.sent.isEmpty());

    base.group.getUserRcd("p2")->guser_type = 4;
    click(d.SBtn_DpMng_Add);
    EXPECT_EQ(host.sent, QStringList{"2608 p1,p2"});
    EXPECT_FALSE(d.LstVw_DM_AllUs->isEnabled());
    // The answer moves them and opens the page again.
    base.group.usTypeSet_DpMng({"p1", "p2"}, true);
    d.usTypeSet_DpMng({"p1", "p2"}, true);
    EXPECT_TRUE(d.LstVw_DM_AllUs->isEnabled());
    EXPECT_EQ(texts(d.LstVw_DM_Ndm), (QStringList{"d1", "d2", "d3", "p1", "p2"}));
    EXPECT_EQ(d.LstVw_DM_Add->topLevelItemCount(), 0);
    EXPECT_EQ(texts(d.LstVw_US_AllUs), QStringList{"p3"});
}

TEST_F(GroupSettingDialogTest, RemovingMembersAndAServerRefusalKeepTheMovedRows) {
    fill();
    TDlgZKGrpSetting2& d = open();
    // Online members first in the candidate list.
    EXPECT_EQ(texts(d.LstVw_US_AllUs).last(), QStringLiteral("老周"));
    select(d.LstVw_US_AllUs, QStringLiteral("阿强"));
    click(d.SBtn_UsSet_TrsRight);
    click(d.SBtn_TickOffUser);
    EXPECT_EQ(host.sent, QStringList{"2612 p1"});
    EXPECT_FALSE(d.SBtn_TickOffUser->S_Enabled());
    // Stands in for the refusal: the page opens again without any change to the group, and the
    // waiting row stays so that the request can be repeated.
    d.setEnabled_UserSet(true);
    EXPECT_EQ(texts(d.LstVw_US_Del), QStringList{QStringLiteral("阿强")});
    EXPECT_TRUE(d.SBtn_TickOffUser->S_Enabled());
    // Removed by the server: the lists follow before the group frees the record.
    d.usUser_Delete({"p1"});
    const QStringList gone{"p1"};
    base.group.DelUsList(&gone);
    EXPECT_FALSE(d.SMap_NormUser.count("p1"));
    EXPECT_FALSE(texts(d.LstVw_US_Del).contains(QStringLiteral("阿强")));
    EXPECT_FALSE(texts(d.LstVw_US_AllUs).contains(QStringLiteral("阿强")));
}

// In the first case the matches xab and ab1 end up as ab1, xab: each match goes to the top in
// turn, so the later one stands first. In the second case the expected order is unchanged, with
// ab1 staying in the last row. "AB" finds nothing because case counts. The box values "nul" and
// "empty" are markers for the checks below, not message texts.
TEST_F(GroupSettingDialogTest, SearchGathersMatchesAtTheTop) {
    struct Case {
        QStringList nicks;
        QString text;
        QStringList expect;
        QString box;
    };
    const std::vector<Case> cases{
        {{"xab", "c", "ab1", "d"}, "ab", {"ab1", "xab", "c", "d"}, {}},
        {{"xab", "c", "ab1"}, "ab", {"xab", "c", "ab1"}, {}},
        {{"xab", "c", "ab1", "d"}, "AB", {"xab", "c", "ab1", "d"}, "nul"},
        {{"xab", "c", "ab1", "d"}, "  ", {"xab", "c", "ab1", "d"}, "empty"},
    };
    for (const Case& c : cases) {
        std::vector<KXUsGrp_GUser> users{member("me", "me", 0, 7)};
        for (int i = 0; i < c.nicks.size(); ++i)
            users.push_back(member(QStringLiteral("u%1").arg(i), c.nicks[i], 0, 4));
        fill({branch(3, "t", 1)}, users);
        TDlgZKGrpSetting2& d = open();
        // The dictionary order is by id: u0, u1, ... as the nicks are listed.
        ASSERT_EQ(texts(d.LstVw_US_AllUs), c.nicks);
        boxes.shown.clear();
        d.LbEdt_SUser_Nrm->setText(c.text);
        d.searchIn(d.LstVw_US_AllUs, d.LbEdt_SUser_Nrm);
        EXPECT_EQ(texts(d.LstVw_US_AllUs), c.expect) << c.text.toStdString();
        if (c.box == "nul") {
            EXPECT_TRUE(lastBox().contains("AB"));
        }
        if (c.box == "empty") {
            EXPECT_EQ(lastBox(), ctx.text("USGP_MSG_SRUSEMP"));
        }
        // Applies to the first case only: ab1 was the third nick, hence id u2, and the top match
        // must also be the selected row.
        if (c.expect.first() == "ab1") {
            EXPECT_EQ(d.LstVw_US_AllUs->selectedId(), "u2");
        }
    }
}

// Three recipients go out with a fund of 0, while four need 4000 and are refused at 3999. Neither
// the sender nor the offline member "off" is among the recipients.
TEST_F(GroupSettingDialogTest, GroupMailCostsEveryRecipientBeyondTheFreeNumber) {
    struct Case {
        int recipients;
        const char* fund;
        bool sent;
    };
    for (const Case& c : {Case{4, "3999", false}, Case{4, "4000", true}, Case{3, "0", true}}) {
        std::vector<KXUsGrp_GUser> users{member("me", "me", 0, 7)};
        for (int i = 0; i < c.recipients; ++i)
            users.push_back(member(QStringLiteral("u%1").arg(i), QStringLiteral("n%1").arg(i), 0, 4));
        users.push_back(member("off", "off", 0, 4, false));
        fill({}, users);
        base.group.group_mnycount = QLatin1String(c.fund);
        TDlgZKGrpSetting2& d = open();
        host.sent.clear();
        d.SBtn_Lft_Click(6);
        d.Edt_Sd_Title->setText(QStringLiteral("  周六活动 "));
        d.RhEdt_MsgGpSd->setPlainText(QStringLiteral("晚上八点"));
        d.dNtSnd_MultMail();
        EXPECT_EQ(host.sent.size(), c.sent ? 1 : 0) << c.recipients << " " << c.fund;
        if (!c.sent) {
            EXPECT_TRUE(lastBox().contains("4,000")) << lastBox().toStdString();
        }
        if (c.sent) {
            // The blanks around the title are gone in the request, and the ids start with u0, so
            // "me" is not included.
            EXPECT_TRUE(host.sent[0].startsWith(QStringLiteral("1528 周六活动|晚上八点|u0,")));
            EXPECT_FALSE(host.sent[0].contains("off"));
            EXPECT_TRUE(d.Pnl_WtInfoBase->isVisible());
            // Code 0 means success, and the amount shown is the one in the answer: 4,000 appears
            // even in the case with three recipients. Any other code shows the host's error text
            // instead.
            d.dNtRec_GpMailRst(0, 4000);
            EXPECT_FALSE(d.Pnl_WtInfoBase->isVisible());
            EXPECT_TRUE(d.Lbl_MsgGpSd_Nt->text().contains("4,000"));
            d.dNtRec_GpMailRst(5, 0);
            EXPECT_EQ(d.Lbl_MsgGpSd_Nt->text(), "mail error 5");
        }
    }
    // A title of blanks counts as empty.
    host.sent.clear();
    // dlg is still the dialog of the last case, with its message text in place, so the blank title
    // is what stops the sending.
    dlg->Edt_Sd_Title->setText("   ");
    dlg->dNtSnd_MultMail();
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_TRUE(lastBox().contains(ctx.text("UMIL_TITE")));
}

// Five branches are the limit, so with four a fifth is accepted. The name 未分组 is refused as a
// duplicate although no branch made here bears it. A name of blanks counts as empty, and blanks
// around a name are cut before sending.
TEST_F(GroupSettingDialogTest, AddingAndDeletingBranchesIsCheckedBeforeSending) {
    struct Case {
        int branches;
        QString name;
        QString box;  // empty: sent
    };
    const std::vector<Case> cases{
        {5, QStringLiteral("新队"), platform::fillPlaceholders(ctx.text("USGP_MSG_BCHNMCTLMT"), {"5"})},
        {4, QStringLiteral(" 新队 "), {}},
        {1, QStringLiteral("未分组"),
         platform::fillPlaceholders(ctx.text("USGP_ERR_GPBCHDUPNM"), {QStringLiteral("未分组")})},
        {1, QStringLiteral("   "), ctx.text("USGP_ERR_GPBCHNAMEEMP")},
    };
    for (const Case& c : cases) {
        std::vector<KXUsGrp_GUnit> units;
        for (int i = 0; i < c.branches; ++i) units.push_back(branch(10 + i, QStringLiteral("队%1").arg(i), 1));
        fill(units);
        TDlgZKGrpSetting2& d = open();
        host.sent.clear();
        boxes.shown.clear();
        d.Edit_BAD_Name->setText(c.name);
        d.CBox_BAD_ChsTp->setCurrentIndex(1);
        // The request carries the level as index plus one, so index 2 goes out as level 3, while
        // game index 1 goes out as 1.
        d.CBox_BAD_Level->setCurrentIndex(2);
        d.SBtn_Bch_AddClick();
        if (!c.box.isEmpty()) {
            EXPECT_TRUE(host.sent.isEmpty());
            EXPECT_EQ(lastBox(), c.box);
        } else {
            EXPECT_EQ(host.sent, QStringList{QStringLiteral("2601 新队 1 3")});
            // A sent request locks the button, and the note says that the answer is awaited.
            EXPECT_FALSE(d.SBtn_Bch_Add->S_Enabled());
            EXPECT_EQ(d.Label_BchAddOrDel_Note->text(), ctx.text("USGP_MSG_DATAUPDWTRSP"));
        }
    }

    // A branch waiting in a score contest, or playing, is not deleted.
    fill();
    TDlgZKGrpSetting2& d = open();
    struct Status {
        qint32 status;
        const char* box;
    };
    for (const Status& s : {Status{0, "USGP_MSG_BCHRGSSCR"}, Status{7, "USGP_MSG_BCHINSCR"}, Status{-1, nullptr}}) {
        // getUnitRcd() hands out a const record, so the cast is needed to put a contest status
        // into the group's own data. 0 and 7 block the deletion, each with its own message; -1
        // lets it through.
        const_cast<KXUsGrp_GUnit*>(base.group.getUnitRcd(3))->gunit_cnt_scr.ctgrp_cntstus = s.status;
        host.sent.clear();
        // click() insists on an enabled button, so each round opens the page again and selects the
        // branch by its id in column 0.
        d.setEnabled_BchAddOrDel(true);
        select(d.LstVw_BAD_All, "3", 0);
        click(d.SBtn_Bch_Del);
        if (s.box) {
            EXPECT_EQ(lastBox(), ctx.text(s.box));
        }
        EXPECT_EQ(host.sent, s.box ? QStringList{} : QStringList{"2602 3"});
    }
}

// The first click on the name column sorts downwards and the second upwards. The third click, on
// the id column, sorts downwards again: 7, 6, 5.
TEST_F(GroupSettingDialogTest, BranchListHeadersFlipTheOrderOnEveryClick) {
    fill({branch(5, "beta", 2), branch(6, "Alpha", 1, 1), branch(7, "gamma", 3, 2)});
    TDlgZKGrpSetting2& d = open();
    d.LstVw_BAD_AllColumnClick(1);
    EXPECT_EQ(texts(d.LstVw_BAD_All), (QStringList{"gamma", "beta", "Alpha"}));
    d.LstVw_BAD_AllColumnClick(1);
    EXPECT_EQ(texts(d.LstVw_BAD_All), (QStringList{"Alpha", "beta", "gamma"}));
    d.LstVw_BAD_AllColumnClick(0);
    EXPECT_EQ(texts(d.LstVw_BAD_All, 0), (QStringList{"7", "6", "5"}));
    EXPECT_EQ(d.Comp_Sort, 0);
}

// Branch 3 has level 2 and takes scores 10..19, so "low" with 5 is refused, while "fit" with 12
// and "fit2" with 15 are within range. It starts with the manager and seven members, eight in all;
// with "fit" waiting that makes nine, and a tenth is not accepted.
TEST_F(GroupSettingDialogTest, MovingMembersIntoABranchKeepsItsLevelAndSize) {
    std::vector<KXUsGrp_GUser> users{member("me", "me", 0, 7), member("low", "low", 0, 4, true, 5),
                                     member("fit", "fit", 0, 4, true, 12), member("fit2", "fit2", 0, 4, true, 15),
                                     member("bm", "bm", 3, 5)};
    for (int i = 0; i < 7; ++i)
        users.push_back(member(QStringLiteral("m%1").arg(i), QStringLiteral("m%1").arg(i), 3, 4));
    fill({branch(3, QStringLiteral("二级队"), 2, 0, "bm")}, users);
    TDlgZKGrpSetting2& d = open();
    d.SBtn_Lft_Click(3);
    ASSERT_EQ(d.LstVw_BHUS_Ndm->topLevelItemCount(), 8);
    EXPECT_TRUE(d.CBox_BHUS_Sel->itemText(0).contains("L10~L19")) << d.CBox_BHUS_Sel->itemText(0).toStdString();

    select(d.LstVw_BHUS_All, "low");
    EXPECT_FALSE(d.SBtn_BHUS_TrsRight->S_Enabled());
    select(d.LstVw_BHUS_All, "fit");
    EXPECT_TRUE(d.Label_BHUS_ScoreNote->text().endsWith("L12"));
    click(d.SBtn_BHUS_TrsRight);
    // Eight members and one waiting: the branch is full.
    select(d.LstVw_BHUS_All, "fit2");
    EXPECT_FALSE(d.SBtn_BHUS_TrsRight->S_Enabled());
    click(d.SBtn_BhUser_Add);
    // Source 0 is the default branch and 3 the target; only the waiting row is sent.
    EXPECT_EQ(host.sent, QStringList{"2607 0 3 fit"});

    // The manager is not moved out.
    host.sent.clear();
    d.setEnabled_BchUserSet(true);
    select(d.LstVw_BHUS_Ndm, "bm");
    // The manager's row can be moved between the lists; the refusal comes only when the change is
    // to be sent.
    click(d.SBtn_BHUS_TrsBtm);
    click(d.SBtn_BhUser_Del);
    EXPECT_EQ(lastBox(), ctx.text("USGP_ERR_BHADMINNOTMV"));
    EXPECT_TRUE(host.sent.isEmpty());

    // The answer of the earlier move: fit leaves the default branch's list.
    base.group.MoveUserToUnit("fit", 3);
    d.bch_BchUsMoveToOther({"fit"}, 0, 3);
    EXPECT_FALSE(texts(d.LstVw_BHUS_All).contains("fit"));
    EXPECT_TRUE(texts(d.LstVw_BHUS_Ndm).contains("fit"));
}

TEST_F(GroupSettingDialogTest, TheBranchManagerIsSetRevokedAndRenamedWithChecks) {
    fill();
    TDlgZKGrpSetting2& d = open();
    d.SBtn_Lft_Click(4);
    ASSERT_EQ(texts(d.LstVw_BMG_NAdm), QStringList{QStringLiteral("经理")});
    // Left in place: he is a manager already.
    d.LstVw_BMG_NUsList->clearChoice();
    // Emitted directly instead of through click(), which would insist on an enabled button; the
    // check under test is the one inside the handler.
    emit d.SBtn_BhAdmin_Set->OnClick();
    EXPECT_EQ(lastBox(), platform::fillPlaceholders(ctx.text("USGP_MSG_BCHADMINSETPMTDP"), {"b1"}));
    EXPECT_TRUE(host.sent.isEmpty());
    // Emptied: a revocation with an empty user id.
    select(d.LstVw_BMG_NAdm, QStringLiteral("经理"));
    click(d.SBtn_BMG_TrsUp);
    click(d.SBtn_BhAdmin_Set);
    EXPECT_EQ(host.sent, QStringList{"2610 3 []"});
    // The answer: p4 becomes manager, b1 a plain member on pages 1 and 2.
    base.group.bhAdmin_set(3, "p4");
    // The dialog needs both the old and the new manager id, because both change lists: b1 becomes
    // removable as a plain member, and p4, now a manager, no longer is.
    d.bch_BchAdminSet(3, "b1", "p4");
    EXPECT_EQ(texts(d.LstVw_BMG_NAdm), QStringList{QStringLiteral("静水")});
    EXPECT_EQ(d.Label_BchAdminSet_Note->text(), ctx.text("USGP_MSG_BCHADMINSETOK"));
    EXPECT_TRUE(texts(d.LstVw_US_AllUs).contains(QStringLiteral("经理")));
    EXPECT_FALSE(texts(d.LstVw_US_AllUs).contains(QStringLiteral("静水")));

    // Renaming to the current name is a duplicate; a new name goes out.
    host.sent.clear();
    d.SBtn_Lft_Click(5);
    // The field is filled with the current name of the selected branch, so confirming without an
    // edit runs into the duplicate check.
    EXPECT_EQ(d.Edit_BHNM_NewM->text(), QStringLiteral("围棋一队"));
    d.SBtn_BhRenM_SetClick();
    EXPECT_TRUE(host.sent.isEmpty());
    d.Edit_BHNM_NewM->setText(QStringLiteral("围棋精英队"));
    d.SBtn_BhRenM_SetClick();
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("2611 3 围棋精英队")});
    base.group.RenameUnitNm(3, QStringLiteral("围棋精英队"));
    // The new name must reach the selectors of the other pages too. Index 0 is branch 3, which
    // stands before branch 4.
    d.bch_BchReName(3, QStringLiteral("围棋精英队"));
    EXPECT_TRUE(d.CBox_BHNM_Sel->itemText(0).contains(QStringLiteral("围棋精英队")));
    EXPECT_TRUE(d.CBox_BMG_Sel->itemText(0).contains(QStringLiteral("围棋精英队")));
    EXPECT_TRUE(d.SBtn_BhRenM_Set->S_Enabled());
    controlstest::screenshot(d, QStringLiteral("group-settings-branch-rename"));
}

TEST_F(GroupSettingDialogTest, WithoutBranchesThePagesShowTheirNote) {
    fill({}, {member("me", "me", 0, 7), member("p1", "p1", 0, 4)});
    // Both default branches are removed before open(), so the dialog meets a group that has only
    // the default branch.
    base.group.DelOneUnit(3);
    base.group.DelOneUnit(4);
    TDlgZKGrpSetting2& d = open();
    for (int page : {3, 4, 5}) {
        // The page must be opened before the check, because a widget on a page that is not shown
        // reports itself as not visible anyway.
        d.SBtn_Lft_Click(page);
        const QWidget* panel = page == 3 ? d.Panel_BhUsSet : page == 4 ? d.Panel_BhAdmSet : d.Panel_BhRenNm;
        EXPECT_FALSE(panel->isVisible());
    }
    // The loop ended on page 5, so page 3 has to be opened again before its note can be visible.
    d.SBtn_Lft_Click(3);
    EXPECT_TRUE(d.Label_BHNo_BUsSet->isVisible());
    EXPECT_EQ(d.Label_BHNo_BUsSet->text(), ctx.text("USGP_MSG_BHNONE"));
}

TEST_F(GroupSettingDialogTest, PagesWithAFilledGroup) {
    fill();
    TDlgZKGrpSetting2& d = open();
    select(d.LstVw_DM_AllUs, QStringLiteral("阿强"));
    click(d.SBtn_DpMng_TrsRight);
    controlstest::screenshot(d, QStringLiteral("group-settings-deputies"));
    d.SBtn_Lft_Click(2);
    controlstest::screenshot(d, QStringLiteral("group-settings-branches"));
    d.SBtn_Lft_Click(3);
    select(d.LstVw_BHUS_All, QStringLiteral("小林"));
    controlstest::screenshot(d, QStringLiteral("group-settings-branch-members"));
    d.SBtn_Lft_Click(6);
    controlstest::screenshot(d, QStringLiteral("group-settings-mail"));
    // No mail has been sent yet, so the label must still show the dialog's standing note and not
    // the result of an answer.
    EXPECT_EQ(d.Lbl_MsgGpSd_Nt->text(), d.gpmail_sdnt_val);
    EXPECT_FALSE(d.gpmail_sdnt_val.isEmpty());
}

}  // namespace

}  // namespace group_setting_dialog_test
