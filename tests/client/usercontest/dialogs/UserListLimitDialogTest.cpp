// The user-list limit of a user-created contest: the edit dialog keeps
// nicknames unique and trimmed and lets OK through only with the kind's
// least number of users; the read-only dialog shows them three to a row.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtUId.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"

namespace user_list_limit_dialog_test {

namespace {

// Members are destroyed in reverse order, so env, which is given the address of self, goes before
// self, rules, lang and ctx.
struct UserListLimitDialog : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    std::unique_ptr<TKXZKCsmCntEnv> env;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        // Four is the least number of users that the OK checks in the edit test count against.
        rules.csmus_pdb_min = 4;
        // The read-only test lists this same nickname, which is what brings up the note that the
        // user may enter.
        self.user_nickname = QStringLiteral("张三");
        env = std::make_unique<TKXZKCsmCntEnv>(TKXZKCsmCntEnv{lang, rules, &self, {}, {}, {}, {}});
    }
    // Reads one column from top to bottom, so a comparison checks the order of the names as well
    // as their presence.
    static QStringList listed(const QTreeWidget& list, int column = 1) {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(column);
        return out;
    }
    static void shoot(QWidget& w, const char* name) {
        // QImage::save creates no folders, so the path has to exist first.
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
};

}  // namespace

TEST_F(UserListLimitDialog, EditingKeepsNicknamesUniqueAndNeedsTheLeastNumber) {
    TDlgCmRtLmtUIdAsg dlg(*ctx, *env);
    // The repeated Ann must collapse to one row, leaving two names.
    const TKXZKCsmCntRgsRstnInfo given{3, {"Ann", "Ann", QStringLiteral("李四")}};
    dlg.to_ShowAndSetData(12, &given);
    EXPECT_EQ(listed(*dlg.LstVw_UsLst), QStringList({"Ann", QStringLiteral("李四")}));
    EXPECT_FALSE(dlg.SBtnOK->isEnabled());  // 2 of the 4 kind 12 needs

    // The spaces are cut before the name is stored, so the plain Bob added next counts as a
    // duplicate and only changes the note.
    dlg.LbEdt_UsNick->setText("  Bob  ");
    dlg.SBtnAddClick();
    dlg.LbEdt_UsNick->setText("Bob");
    dlg.SBtnAddClick();
    EXPECT_EQ(dlg.SLbl_Note->Caption(), QStringLiteral("Bob已在名单中。"));
    dlg.LbEdt_UsNick->setText("   ");
    dlg.SBtnAddClick();
    EXPECT_EQ(dlg.SLbl_Note->Caption(), QStringLiteral("请输入用户昵称。"));
    dlg.LbEdt_UsNick->setText("bob");  // another user: letter case counts
    dlg.SBtnAddClick();
    EXPECT_EQ(listed(*dlg.LstVw_UsLst), QStringList({"Ann", QStringLiteral("李四"), "Bob", "bob"}));
    // Ann, 李四, Bob and bob make four, exactly the minimum; the refused duplicate and the blank
    // entry added nothing.
    EXPECT_TRUE(dlg.SBtnOK->isEnabled());

    // Removing Ann leaves three names, one short, so OK is disabled until 王五 brings the list back
    // to four.
    dlg.LstVw_UsLst->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dlg.SBtnDel->isEnabled());
    dlg.SBtnDelClick();
    EXPECT_FALSE(dlg.SBtnOK->isEnabled());
    dlg.LbEdt_UsNick->setText(QStringLiteral("王五"));
    dlg.SBtnAddClick();
    dlg.show();
    shoot(dlg, "userListLimitEdit.png");
    dlg.SBtnOKClick();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_mark, 3);
    // The result follows the row order, with the later addition last, and the mark 3 passed in
    // comes back unchanged.
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_dsc, QStringList({QStringLiteral("李四"), "Bob", "bob", QStringLiteral("王五")}));
}

TEST_F(UserListLimitDialog, ShowingFillsThreeToARow) {
    TDlgCmRtLmtUIdInfo dlg(*ctx, *env);
    // Seven names need three rows. Names start in column 1, so index i lands in row i / 3, column
    // i % 3 + 1: 张三 at index 4 is row 1, column 2, and g at index 6 is row 2, column 1.
    const TKXZKCsmCntRgsRstnInfo given{3, {"a", "b", "c", "d", QStringLiteral("张三"), "f", "g"}};
    dlg.to_ShowData(nullptr, &given);
    ASSERT_EQ(dlg.LstVw_UsLst->topLevelItemCount(), 3);
    EXPECT_EQ(dlg.LstVw_UsLst->topLevelItem(1)->text(2), QStringLiteral("张三"));
    EXPECT_EQ(dlg.LstVw_UsLst->topLevelItem(2)->text(1), "g");
    EXPECT_TRUE(dlg.LstVw_UsLst->topLevelItem(2)->text(2).isEmpty());
    EXPECT_EQ(dlg.Lbl_Note->text(), QStringLiteral("您在名单中，可以报名。"));
    dlg.show();
    shoot(dlg, "userListLimitShow.png");
}

}  // namespace user_list_limit_dialog_test
