// The group limit of a user-created contest: the edit dialog splits the
// client's group directory into the groups named by the limit and the
// others, moves groups between the two lists and returns the chosen ids
// (none for "any group"); the read-only dialog shows the known groups three
// to a row and tells the own user whether his group may register.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtGrp.h"
#include "client/controls/CKXImgGdiBitBtn.h"

namespace group_limit_dialog_test {

namespace {

// Holds a directory of four groups, one logo and the own user. The edit dialog needs the directory
// and the logos; the read-only dialog also takes env, from which the own user is reached.
struct GroupLimitDialog : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    TKXZKGroupListMng groups;
    QList<QImage> logos;
    std::unique_ptr<TKXZKCsmCntEnv> env;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        // The ids are out of order and of different lengths on purpose for the sorting checks: as
        // numbers they run 3, 7, 12, 20, as texts they would run 12, 20, 3, 7.
        const struct {
            qint32 id;
            const char* name;
        } directory[] = {{3, "黑白会"}, {12, "星空会"}, {20, "围棋社"}, {7, "清风会"}};
        for (const auto& g : directory) {
            KXUsGrp_GrpInfo info;
            info.zkgrp_id = g.id;
            info.zkgrp_name = QString::fromUtf8(g.name);
            info.zkgrp_imgidx = 1;
            groups.add_GroupInfo(&info);
        }
        QImage logo(16, 16, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logos = {logo};
        // The environment's lookups stay empty, since these dialogs are tested with the directory
        // and the own user alone. It is given the address of self, so a case may change the user
        // afterwards.
        env = std::make_unique<TKXZKCsmCntEnv>(TKXZKCsmCntEnv{lang, rules, &self, {}, {}, {}, {}});
    }
    // Reads one column from top to bottom, so a comparison checks the order of the rows as well as
    // their content.
    static QStringList column(const QTreeWidget& list, int column) {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(column);
        return out;
    }
    // Clearing first leaves exactly one row selected, and the selection is what switches the two
    // transfer buttons.
    static void select(QTreeWidget& list, int row) {
        list.clearSelection();
        list.topLevelItem(row)->setSelected(true);
    }
    static void shoot(QWidget& w, const char* name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
};

// Follows ids through both lists: 12 and 3 start on the chosen side, 20 moves over, 3 moves back,
// and OK returns 12 and 20. Column 1 holds the id and column 2 the name behind two blanks.
TEST_F(GroupLimitDialog, NamedGroupsAreChosenMovedAndReturnedByTheirIds) {
    TDlgCmRtLmtGrpAsg dlg(*ctx, groups, logos);
    // Group 99 is not in the directory: it is dropped.
    const TKXZKCsmCntRgsRstnInfo given{2, {"12", "3", "99"}};
    dlg.to_ShowAndSetData(&given);
    EXPECT_TRUE(dlg.RdBtn_Sel->isChecked());
    EXPECT_EQ(column(*dlg.LstVw_GpSel, 1), QStringList({"3", "12"}));  // by id as a number
    EXPECT_EQ(column(*dlg.LstVw_GpAll, 1), QStringList({"7", "20"}));
    EXPECT_EQ(dlg.LstVw_GpAll->topLevelItem(0)->text(2), QStringLiteral("  清风会"));
    EXPECT_FALSE(dlg.LstVw_GpAll->topLevelItem(0)->icon(2).isNull());
    EXPECT_TRUE(dlg.LstVw_GpAll->isEnabled());
    EXPECT_TRUE(dlg.SBtnOK->isEnabled());
    EXPECT_FALSE(dlg.SBtn_TrsRgt->isEnabled());

    // Row 1 of the remaining groups 7 and 20 is group 20.
    select(*dlg.LstVw_GpAll, 1);
    EXPECT_TRUE(dlg.SBtn_TrsRgt->isEnabled());
    EXPECT_FALSE(dlg.SBtn_TrsLft->isEnabled());
    dlg.SBtn_TrsRgtClick();
    EXPECT_EQ(column(*dlg.LstVw_GpSel, 1), QStringList({"3", "12", "20"}));
    EXPECT_EQ(column(*dlg.LstVw_GpAll, 1), QStringList({"7"}));
    select(*dlg.LstVw_GpSel, 0);
    EXPECT_TRUE(dlg.SBtn_TrsLft->isEnabled());
    EXPECT_FALSE(dlg.SBtn_TrsRgt->isEnabled());
    // A selection in one list clears the other, so at most one transfer button is usable at a
    // time.
    EXPECT_TRUE(dlg.LstVw_GpAll->selectedItems().isEmpty());
    dlg.SBtn_TrsLftClick();
    // A moved group is appended at the end and the list is not sorted again: 3 stands behind 7.
    EXPECT_EQ(column(*dlg.LstVw_GpAll, 1), QStringList({"7", "3"}));
    dlg.show();
    shoot(dlg, "groupLimitEdit.png");

    dlg.SBtnOKClick();
    EXPECT_EQ(dlg.result(), 1);
    // The mark 2 names a group limit and is returned together with the ids.
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_mark, 2);
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_dsc, QStringList({"12", "20"}));
}

TEST_F(GroupLimitDialog, AnyGroupReturnsNoIdsAndAnEmptyChoiceIsRefused) {
    TDlgCmRtLmtGrpAsg dlg(*ctx, groups, logos);
    const TKXZKCsmCntRgsRstnInfo given{2, {}};
    // An empty id list means any group. The whole directory is then on the left, sorted by number,
    // but both the choice and the lists wait until assigned groups are asked for.
    dlg.to_ShowAndSetData(&given);
    EXPECT_TRUE(dlg.RdBtn_All->isChecked());
    EXPECT_EQ(column(*dlg.LstVw_GpAll, 1), QStringList({"3", "7", "12", "20"}));
    EXPECT_FALSE(dlg.LstVw_GpAll->isEnabled());
    EXPECT_TRUE(dlg.SBtnOK->isEnabled());

    // Assigned groups, but none chosen: OK is off, and pressed anyway it
    // explains and keeps the dialog open.
    dlg.Lbl_AsgGrpClick();
    // A click on the caption switches the radio button as a click on the button itself would.
    EXPECT_TRUE(dlg.RdBtn_Sel->isChecked());
    EXPECT_TRUE(dlg.LstVw_GpAll->isEnabled());
    EXPECT_FALSE(dlg.SBtnOK->isEnabled());
    dlg.SBtnOKClick();
    EXPECT_EQ(dlg.Lbl_Note->text(), QStringLiteral("请至少指定一个棋友会。"));
    EXPECT_NE(dlg.result(), 1);

    // A group chosen, then "any group" again: no ids whatever the list holds.
    select(*dlg.LstVw_GpAll, 0);
    dlg.SBtn_TrsRgtClick();
    EXPECT_TRUE(dlg.SBtnOK->isEnabled());
    dlg.Lbl_AnyGrpClick();
    EXPECT_FALSE(dlg.LstVw_GpSel->isEnabled());
    dlg.SBtnOKClick();
    EXPECT_EQ(dlg.result(), 1);
    // The mark is still a group limit; the empty list beside it is what says any group.
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_mark, 2);
    EXPECT_TRUE(dlg.rgslmtobj.csmctrgs_dsc.isEmpty());
}

// Each case opens a new dialog for another own user. A user whose type is no group member is
// refused even when any group may register, while a member is judged by whether his group id is in
// the list.
TEST_F(GroupLimitDialog, ShowingTellsTheOwnUserWhetherHisGroupMayRegister) {
    const struct {
        const char* name;
        QStringList ids;
        qint32 ownGroup;
        qint32 groupType;  // 4..7 a group member
        const char* heading;
        bool listShown;
        QStringList firstRow;
        int rows;
        const char* note;
    } cases[] = {
        {"any group, a member", {}, 3, 4, "所有棋友会的会员都可以报名", false, {}, 0, "您所在的棋友会可以报名。"},
        {"any group, no member", {}, 0, 0, "所有棋友会的会员都可以报名", false, {}, 0, "您不是棋友会会员，不能报名。"},
        {"listed, his group in it",
         {"20", "99", "x", "3", "7", "12"},
         12,
         4,
         "指定的棋友会：",
         true,
         {QStringLiteral(" 围棋社"), QStringLiteral(" 黑白会"), QStringLiteral(" 清风会")},
         2,
         "您所在的棋友会可以报名。"},
        {"listed, his group not in it",
         {"3"},
         7,
         4,
         "指定的棋友会：",
         true,
         {QStringLiteral(" 黑白会"), {}, {}},
         1,
         "您所在的棋友会不在名单中，不能报名。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        self.user_orgid = c.ownGroup;
        self.ustp_grp = c.groupType;
        TDlgCmRtLmtGrpInfo dlg(*ctx, *env, groups, logos);
        const TKXZKCsmCntRgsRstnInfo given{2, c.ids};
        // For the second list, 99 and x name no known group and are dropped. The other four keep
        // the given order, 20, 3, 7, 12, so three fill the first row and 星空会 (12) begins the
        // second.
        dlg.to_ShowData(nullptr, &given);
        EXPECT_EQ(dlg.Lbl_GpLst->text(), QString::fromUtf8(c.heading));
        // The dialog has not been shown yet, so visibility is asked relative to it; isVisible()
        // would be false in each case.
        EXPECT_EQ(dlg.LstVw_GpLst->isVisibleTo(&dlg), c.listShown);
        ASSERT_EQ(dlg.LstVw_GpLst->topLevelItemCount(), c.rows);
        if (c.rows > 0) {
            const QTreeWidgetItem* first = dlg.LstVw_GpLst->topLevelItem(0);
            // The three groups of a row stand in columns 1 to 3; column 0 is not used for a name.
            EXPECT_EQ((QStringList{first->text(1), first->text(2), first->text(3)}), c.firstRow);
        }
        EXPECT_EQ(dlg.Lbl_Note->text(), QString::fromUtf8(c.note));
        if (c.rows == 2) {
            EXPECT_EQ(dlg.LstVw_GpLst->topLevelItem(1)->text(1), QStringLiteral(" 星空会"));
            dlg.show();
            shoot(dlg, "groupLimitShow.png");
        }
    }
    // Another kind of limit leaves the dialog as it was.
    TDlgCmRtLmtGrpInfo dlg(*ctx, *env, groups, logos);
    // Mark 3 limits by users, which this dialog does not handle, so its note stays empty.
    const TKXZKCsmCntRgsRstnInfo users{3, {"Ann"}};
    dlg.to_ShowData(nullptr, &users);
    EXPECT_TRUE(dlg.Lbl_Note->text().isEmpty());
}

}  // namespace

}  // namespace group_limit_dialog_test
