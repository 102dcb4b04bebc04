// Result codes whose box comes with a step of their own: a full room stops
// the hall's automatic application, an unknown user gives the searches back.

#include "GoGameWindow.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CDlgToSrchUser.h"
#include "platform/LanguageTexts.h"

namespace main_window_result_codes_test {

namespace {

class MainWindowResultCodesTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowResultCodesTest, AFullRoomStopsTheAutomaticApplication) {
    TZKMForm form(env());
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    hall->Btn_AutoReq->setCaption(QStringLiteral("running"));
    form.opt_Error(-1, 9001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.contains(lang.text("ERR_RMFLOW")); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hall->Btn_AutoReq->Caption() == lang.text("CAP_AUTOAPPLYGO"); }, 5000));
}

TEST_F(MainWindowResultCodesTest, AnUnknownUserGivesBothSearchesBack) {
    TZKMForm form(env());
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    form.toShow_SUserDlg();
    auto* search = form.dialogs().getDlg_As<TDlgToSrchUser>(TDlgToSrchUser::kDialogKind);
    ASSERT_NE(search, nullptr);
    search->Btn_ToSrCh->setS_Enabled(false);
    hall->doSetBtnEnb_SrchUser(false);
    form.opt_Error(-1, 2001);
    EXPECT_TRUE(search->Btn_ToSrCh->S_Enabled());
    EXPECT_TRUE(hall->SBtn_ToSrUser->S_Enabled());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return boxes.shown.contains(form.langTexts().text("ERR_USERNOTEXISTMSG")); }, 5000));
}

}  // namespace

}  // namespace main_window_result_codes_test
