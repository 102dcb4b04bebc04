// The draughts board settings of the options (shadow level, move animation)
// as the main window hands them to the boards.

#include "GoGameWindow.h"

#include "client/app/CZKMFormPDGame.h"
#include "client/res/CKXGOSettingInfoDic.h"

namespace main_window_draughts_settings_test {

namespace {

class MainWindowDraughtsSettingsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowDraughtsSettingsTest, TheBoardsTakeTheShadowAndTheMoveAnimationOfTheOptions) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_NE(form.SETTING_DIC, nullptr);
    struct Case {
        qint32 shadow;
        bool animate;
    };
    for (const Case c : {Case{0, false}, Case{4, true}, Case{2, false}}) {
        form.SETTING_DIC->INFO_PD_SHADOW = c.shadow;
        form.SETTING_DIC->INFO_PD_STMVAVI = c.animate;
        const draughts::TKXPDPaintSettings paint = form.pdGame().paintSettings();
        EXPECT_EQ(paint.shadow, c.shadow);
        EXPECT_EQ(paint.animate, c.animate) << c.shadow;
        EXPECT_EQ(form.pdGame().showServices().paint.animate, c.animate) << c.shadow;
    }
}

}  // namespace

}  // namespace main_window_draughts_settings_test
