// The level-range limit of a user-created contest: the edit dialog opens on
// the given range (the whole range when none is given), refuses a maximum
// below the minimum, and returns the range as 1-based levels; the read-only
// dialog names the levels and tells the own user whether he may register.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtScr.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/model/TKXGoUserLevDicMnger.h"

namespace level_limit_dialog_test {

namespace {

// Five levels from lowest to highest and an own user on level 2. Levels count from 1 in limits and
// in the user, from 0 in the name list and the boxes, so level 2 is 八级 at index 1.
struct LevelLimitDialog : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    TKXGoUserLevDicMnger levels;
    std::unique_ptr<TKXZKCsmCntEnv> env;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        levels.dicobj_cc.lev_nms = {QStringLiteral("九级"), QStringLiteral("八级"), QStringLiteral("七级"),
                                    QStringLiteral("六级"), QStringLiteral("五级")};
        // The count is kept beside the names and has to match them.
        levels.dicobj_cc.lev_ct_all = 5;
        self.us_cchs_level = 2;
        env = std::make_unique<TKXZKCsmCntEnv>(TKXZKCsmCntEnv{lang, rules, &self, {}, {}, {}, {}});
    }
    static void shoot(QWidget& w, const char* name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
};

}  // namespace

// Opens the same dialog twice to show that a new range replaces the old choice. The limit 2 to 4
// selects indexes 1 and 3, and the final indexes 1 and 2 go back as levels 2 and 3.
TEST_F(LevelLimitDialog, EditingKeepsTheRangeInOrder) {
    TDlgCmRtLmtScrAsg dlg(*ctx, levels);
    const TKXZKCsmCntRgsRstnInfo none{1, {}};
    // Game 1 is the one whose levels the fixture has filled in. No range given opens on the lowest
    // and the highest level.
    dlg.to_ShowAndSetData(1, &none);
    ASSERT_EQ(dlg.Cbx_MinLev->count(), 5);
    EXPECT_EQ(dlg.Cbx_MinLev->currentIndex(), 0);
    EXPECT_EQ(dlg.Cbx_MaxLev->currentIndex(), 4);
    EXPECT_EQ(dlg.Cbx_MinLev->currentText(), QStringLiteral("   九级"));

    const TKXZKCsmCntRgsRstnInfo given{1, {"2", "4"}};
    dlg.to_ShowAndSetData(1, &given);
    EXPECT_EQ(dlg.Cbx_MinLev->currentIndex(), 1);
    EXPECT_EQ(dlg.Cbx_MaxLev->currentIndex(), 3);
    // Index 0 is below the minimum's index 1, which turns OK off and shows the note at once,
    // before any press of OK.
    dlg.Cbx_MaxLev->setCurrentIndex(0);  // below the minimum
    EXPECT_FALSE(dlg.SBtnOK->isEnabled());
    EXPECT_EQ(dlg.SLbl_Note->Caption(), QStringLiteral("最高等级不能低于最低等级。"));
    dlg.show();
    shoot(dlg, "levelLimitEdit.png");
    dlg.Cbx_MaxLev->setCurrentIndex(2);
    EXPECT_TRUE(dlg.SBtnOK->isEnabled());
    dlg.SBtnOKClick();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.rgslmtobj.csmctrgs_dsc, QStringList({"2", "3"}));
}

// The own level 2 lies within 1 to 3 but below 3 to 5, so the same user is admitted first and then
// refused.
TEST_F(LevelLimitDialog, ShowingNamesTheLevelsAndTheOwnChance) {
    TDlgCmRtLmtScrInfo dlg(*ctx, *env, levels);
    TKXZKCsmCntClrInfo contest;
    // The contest's game decides which level names and which of the user's levels are used.
    contest.zkcsmct_chstype = 1;
    const TKXZKCsmCntRgsRstnInfo range{1, {"1", "3"}};
    dlg.to_ShowData(&contest, &range);
    EXPECT_EQ(dlg.LbEdt_MinLev->text(), QStringLiteral("九级"));
    EXPECT_EQ(dlg.LbEdt_MaxLev->text(), QStringLiteral("七级"));
    EXPECT_EQ(dlg.LbEdt_Self->text(), QStringLiteral("八级"));
    EXPECT_EQ(dlg.SLbl_Note->Caption(), QStringLiteral("您的等级符合要求，可以报名。"));
    dlg.show();
    shoot(dlg, "levelLimitShow.png");
    const TKXZKCsmCntRgsRstnInfo higher{1, {"3", "5"}};
    dlg.to_ShowData(&contest, &higher);
    EXPECT_EQ(dlg.SLbl_Note->Caption(), lang.text("ZKCSMCT_RLM_RGSOUT"));
}

}  // namespace level_limit_dialog_test
