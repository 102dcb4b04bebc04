// Result codes whose box comes with a step of their own: a full room stops
// the hall's automatic application, an unknown user gives the searches back;
// exhausted memory closes the connection before its last box.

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

// The last box of exhausted memory: the connection is closed before it
// shows, so no message is handled while it is open.
class LastBox final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString&) override { return false; }
    void warnOk(const QString&, const QString&) override {
        if (onWarn) onWarn();
    }
    bool openUrl(const QUrl&) override { return false; }
    std::function<void()> onWarn;
};

TEST_F(MainWindowResultCodesTest, ExhaustedMemoryClosesTheConnectionBeforeItsBox) {
    LastBox last;
    TZKMFormEnv e{clock, last, folder.path()};
    e.boxes = &boxes;
    e.sound = &sound;
    e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
    e.quitApplication = [] {};
    TZKMForm form(e);
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(form.connection().isConnected());
    bool connectedAtTheBox = true;
    last.onWarn = [&] { connectedAtTheBox = form.connection().isConnected(); };
    form.KXGlobExceptionHandler(std::bad_alloc(), 701);
    EXPECT_FALSE(connectedAtTheBox);
    EXPECT_TRUE(form.Is_TerminaForm);
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.openConnections() == 0; }, 5000));
}

}  // namespace

}  // namespace main_window_result_codes_test
