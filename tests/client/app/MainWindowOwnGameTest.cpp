// The main window while the own user plays: leaving asks first and other
// users' applications are answered busy; the contest rooms the user plays in
// are entered after the login; the return to the login frame; diagrams of
// blocked senders stay out of the rooms.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormPDGame.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/app/TZKMFormHosts.h"
#include "client/hall/CFrameLogin.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/ServerConnection.h"
#include "platform/LanguageTexts.h"

namespace main_window_own_game_test {

namespace {

constexpr qint32 kRoom = 50;

class MainWindowOwnGameTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowOwnGameTest, APlayedGameIsAskedAboutAndMakesTheUserBusy) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    // Before the game nothing is asked.
    EXPECT_FALSE(form.is_SelfGmPlaying());
    TFramePlayGoRoom* room = pairedGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);

    // Every game's busy test sees the Go game.
    EXPECT_TRUE(form.is_SelfGmPlaying());
    EXPECT_TRUE(form.cchsGame().UsIs_GmPlying());
    EXPECT_TRUE(form.ichsGame().UsIs_GmPlying());
    EXPECT_TRUE(form.pdGame().isBusyWithGame());
    form.dotrs_RecGMApply(QStringLiteral("u1002"), 0);
    EXPECT_TRUE(sent(4, net::SequenceBuilder().integer(5).string("u1002")));

    // Leaving asks; the user who stays keeps the room.
    const platform::LanguageTexts& lang = form.langTexts();
    boxes.answerOf = [](const TKXQueryRequest&) { return 2; };
    const qsizetype asked = boxes.shown.size();
    EXPECT_FALSE(form.to_QuitGmAndSclRooms(false));
    ASSERT_EQ(boxes.shown.size(), asked + 1);
    EXPECT_EQ(boxes.shown.last(), lang.text("MSG_QTRMINGMING") + QStringLiteral("  ") + lang.text("MSG_ACQSURE"));
    EXPECT_EQ(form.goGame().get_GamePlayRoom(kRoom), room);
}

TEST_F(MainWindowOwnGameTest, DiagramsOfBlockedSendersDoNotReachTheRoom) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    TFramePlayGoRoom* room = pairedGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    TKXGoUserInfo blocked;
    blocked.user_id = QStringLiteral("u1003");
    blocked.user_nickname = QStringLiteral("Blocked");
    hall->user_Add(2, &blocked, true);
    ASSERT_TRUE(hall->user_IsInPS(blocked.user_id));
    const auto reached = [&](const char* id) {
        return room->heldDiagrams() > 0 || room->shownDiagrams().get_SmcDgm(QLatin1String(id)) != nullptr;
    };
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("d1");
    dgm.sdgm_usid = blocked.user_id;
    form.goGame().dts_RecSmcDgm(kRoom, dgm);
    EXPECT_FALSE(reached("d1"));
    dgm.sdgm_id = QStringLiteral("d2");
    dgm.sdgm_usid = QStringLiteral("u1002");
    form.goGame().dts_RecSmcDgm(kRoom, dgm);
    EXPECT_TRUE(reached("d2"));
}

TEST_F(MainWindowOwnGameTest, TheContestRoomCheckEntersTheRoomsTheUserPlaysIn) {
    TZKMForm form(env());
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(form.USER_INFO, nullptr);
    struct Listed {
        qint32 room, type, status;
        bool plays;
    };
    // Only 77 is a contest game of the user's that runs.
    const Listed rooms[] = {{77, 11, 3, true}, {78, 11, 3, false}, {79, 11, 1, true}, {80, 3, 3, true}};
    for (const Listed& l : rooms) {
        TKXGoRoomInfo info;
        info.room_num = l.room;
        info.room_type = l.type;
        info.room_status = l.status;
        info.rm_fuser_nknm = l.plays ? form.USER_INFO->user_nickname : QStringLiteral("someone");
        info.rm_suser_nknm = QStringLiteral("other");
        hall->roomAll_Add(&info, true);
    }
    form.Timer_CntRmCheckTimer();
    EXPECT_TRUE(sent(904, net::SequenceBuilder().integer(77).string(QString())));
    QTest::qWait(100);
    EXPECT_EQ(bodiesOf(904).size(), 1);
}

TEST_F(MainWindowOwnGameTest, TheLoginFrameHidesTheServerChoiceAndFillsTheScreen) {
    TZKMForm form(env());
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    form.SBtn_Mn_ChgServer->show();  // as with two servers in the list
    form.to_normWindow();
    ASSERT_FALSE(form.is_max);
    form.connection().do_TransUsid_ToLogin_AbNormal();
    EXPECT_FALSE(form.Panel_FrameLogin->isHidden());
    EXPECT_TRUE(form.SBtn_Mn_ChgServer->isHidden());
    EXPECT_TRUE(form.is_max);
}

// Back at the login frame after a forced log-out the user picks the server
// again and logs in: the hall comes back with its users.
TEST_F(MainWindowOwnGameTest, AfterAForcedLogOutTheUserLogsInAgainFromTheLoginFrame) {
    TZKMFormEnv e = env();
    e.loginFrameFactory = createLoginFrame;
    TZKMForm form(std::move(e));
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    form.connection().do_TransUsid_ToLogin_AbNormal();
    TFrameLogin* login = form.loginFrameWidget();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->PnlSvLstBk->isVisibleTo(login));
    ASSERT_TRUE(login->PnlSvLstBk->isEnabled());
    ASSERT_GT(login->LstVw_SrvIf_All->topLevelItemCount(), 0);
    login->LstVw_SrvIf_All->topLevelItem(0)->setSelected(true);
    login->SBtn_SvSel->OnClick();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll(QStringLiteral("u1002")); }, 20000));
    clock.advance(ServerConnection::kUdpPreConnectMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000));
    EXPECT_FALSE(form.PageControl_Main->isHidden());
    EXPECT_TRUE(form.Panel_FrameLogin->isHidden());
}

}  // namespace

}  // namespace main_window_own_game_test
