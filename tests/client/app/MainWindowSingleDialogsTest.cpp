// The main window's single dialogs (the own money box, the send-money
// dialog): the hot key hides and brings back exactly those on screen, and
// the stay-on-top switch around modal boxes reaches them; back at the login
// they close and the record lists go.

#include "GoGameWindow.h"

#include "client/app/CZKMFormEconomy.h"
#include "client/app/CZKMFormGoRecords.h"
#include "client/app/CZKMFormGoUserRecords.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/records/CDialogUserSGF.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/ServerConnection.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"

namespace main_window_single_dialogs_test {

namespace {

// Each test builds its own TZKMForm from env() against the peer script started in SetUp, so no
// window state passes from one test to the next. The dialogs belong to the form and are used only
// while it is alive.
class MainWindowSingleDialogsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }

    // The shown window in the hall with the own money box and the
    // send-money dialog open; the two dialogs, null when one did not open.
    std::pair<QWidget*, QWidget*> withTwoDialogs(TZKMForm& form) {
        form.resize(1100, 760);
        form.show();
        // Without a login the pair stays null on both sides, so callers assert box && send before
        // they touch either one.
        if (!loggedIn(form)) return {};
        form.economy().showDlg_UsSelfBox();
        form.economy().dts_AppSndVRMny(QStringLiteral("u1002"));
        QWidget* box = form.economy().getDlg_Sts_SelfBox();
        QWidget* send = form.economy().sendMoneyDialog();
        // The null checks come first because the waiting lambda dereferences both pointers; a
        // dialog that is not on screen within five seconds also yields the null pair.
        if (!box || !send || !QTest::qWaitFor([&] { return box->isVisible() && send->isVisible(); }, 5000)) return {};
        return {box, send};
    }
};

TEST_F(MainWindowSingleDialogsTest, TheHotKeyHidesAndBringsBackTheSingleDialogs) {
    TZKMForm form(env());
    const auto [box, send] = withTwoDialogs(form);
    ASSERT_TRUE(box && send);
    send->hide();  // only what is on screen comes back
    // Set by hand so that the first toggle takes the window for shown and minimises it; the second
    // one then brings it back.
    form.Is_SelfShowWnd = true;
    form.to_ToggleSelfShow();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(box->isVisible());
    form.to_ToggleSelfShow();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(send->isVisible());
}

TEST_F(MainWindowSingleDialogsTest, TheStayOnTopSwitchReachesTheSingleDialogs) {
    TZKMForm form(env());
    const auto [box, send] = withTwoDialogs(form);
    ASSERT_TRUE(box && send);
    // The third pass switches on again after an off, which a switch that works only once would
    // fail.
    for (const bool onTop : {true, false, true}) {
        form.dialogs().set_SmDlgsOnTop(onTop);
        for (QWidget* dlg : {box, send}) {
            EXPECT_EQ(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop) << onTop;
            // Qt hides a widget when its window flags are changed, so a visible dialog here proves
            // that the switch showed it again.
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

TEST_F(MainWindowSingleDialogsTest, BackToTheLoginClosesTheMoneyDialogsAndFreesTheRecordLists) {
    TZKMForm form(env());
    const auto [box, send] = withTwoDialogs(form);
    ASSERT_TRUE(box && send);
    form.goRecords().userRecords().USSGF_DLG();
    // The list has to exist beforehand, or the null check after the return to the login would
    // prove nothing.
    ASSERT_NE(form.goRecords().userRecords().keptList(), nullptr);
    form.connection().do_TransUsid_ToLogin_AbNormal();
    // The getter still hands out the same box: it is hidden, not replaced. Both raw pointers are
    // read after the jump, so neither dialog may be deleted by it.
    EXPECT_EQ(form.economy().getDlg_Sts_SelfBox(), box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(send->isVisible());
    EXPECT_EQ(form.goRecords().userRecords().keptList(), nullptr);
}

TEST_F(MainWindowSingleDialogsTest, AnAllChatBanSwitchesDiagramsOfTheStudyWindowOffAndOn) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    form.goWatch().toShowStudyDlg_Go(QStringLiteral("(;GM[1]FF[4]SZ[9];B[cc];W[gg])"), 50, 1, true);
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_TRUE(study && study->isVisible());
    // The starting state matters: the button must be on screen first for its disappearance to
    // count.
    ASSERT_TRUE(study->Btn_SdScmDgm->isVisible());
    form.dts_RecIsFbtMsgAll(10, true, false);
    EXPECT_FALSE(study->Btn_SdScmDgm->isVisible());
    EXPECT_FALSE(study->is_CanDgmMsg);
    // Zero seconds with the ban flag off lifts the ban; the button and the flag behind it must
    // both come back.
    form.dts_RecIsFbtMsgAll(0, false, false);
    EXPECT_TRUE(study->Btn_SdScmDgm->isVisible());
    EXPECT_TRUE(study->is_CanDgmMsg);
}

TEST_F(MainWindowSingleDialogsTest, ANewStudyWindowTakesOverTheOwnerOfTheOldOne) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    TDialogUserSGF& list = form.goRecords().userRecords().USSGF_DLG();
    // Shown first, so that finding it hidden at the end means the study windows made it step
    // aside.
    list.show();
    form.goWatch().toShowStudyDlgOwned_Go(QStringLiteral("(;GM[1]FF[4]SZ[9];B[cc];W[gg])"), list);
    ASSERT_NE(form.goWatch().lookOnDialog(), nullptr);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("d1");
    dgm.sdgm_usid = QStringLiteral("u1002");
    form.goWatch().toShowStudyDlg_Dgm(dgm, 50, true);
    // Fetched again after the diagram is opened, since the new window takes the place of the one
    // opened from the list.
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_TRUE(study && study->isVisible());
    EXPECT_EQ(study->ownerdlg.data(), &list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(study->Btn_SaveSGF->isHidden());
    // A diagram opens with numbers on every stone, even after the numbers
    // button moved on in the window before.
    EXPECT_EQ(study->board().Mark_Last, 1);
    study->Btn_ShowNumClick();
    // The click moves the mark from 1 to 2; the next diagram must start at 1 again instead of
    // inheriting the 2. The old study pointer is not used past this point.
    ASSERT_EQ(study->board().Mark_Last, 2);
    form.goWatch().toShowStudyDlg_Dgm(dgm, 50, true);
    ASSERT_NE(form.goWatch().lookOnDialog(), nullptr);
    EXPECT_EQ(form.goWatch().lookOnDialog()->board().Mark_Last, 1);
}

TEST_F(MainWindowSingleDialogsTest, ANewBackgroundReachesTheOwnMoneyBox) {
    TZKMForm form(env());
    const auto [box, send] = withTwoDialogs(form);
    ASSERT_TRUE(box && send);
    QImage skin(400, 300, QImage::Format_RGB32);
    skin.fill(QColor(12, 200, 34));
    form.reDraw_BkImg(skin);
    // QImage compares by content, so a box that keeps its own copy of the skin passes as well.
    EXPECT_EQ(form.economy().getDlg_Sts_SelfBox()->S_SkinBakGdiBmp(), skin);
}

}  // namespace

}  // namespace main_window_single_dialogs_test
