// Room tabs in the main window against the test peer: entering a room from
// the hall opens its tab, a second entry finds it, leaving closes it and
// tells the server; new rooms, the tab limit, and a room closed while one of
// its boxes is open.

#include "client/app/CZKMForm.h"
#include "HallRunEnv.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/controls/WebPane.h"
#include "client/go/CFramePlayGoRoom.h"
#include "platform/WindowMessage.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace main_window_rooms_test {

namespace {

// Boxes that answer at once; the first box after a hook is set runs it
// while it is "open".
class HookBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        if (during) std::exchange(during, {})();
        return 1;
    }
    QStringList shown;
    std::function<void()> during;
};

class MainWindowRoomsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(peer.listen());
        const QString rooms = QString::fromUtf8(
            testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/tools/testpeer/rooms.peer")));
        QString error;
        ASSERT_TRUE(peer.loadScript(apptest::hallPeerScript() + u'\n' + rooms, &error)) << error.toStdString();
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

    // Logs in and waits for the unlocked hall; its frame, else null.
    TFrameHall* loggedIn(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        const bool listed = QTest::qWaitFor(
            [&] { return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll(QStringLiteral("u1002")); }, 20000);
        if (!listed) return nullptr;
        clock.advance(ServerConnection::kUdpPreConnectMs);
        const bool unlocked =
            QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000);
        return unlocked ? form.hallFrame() : nullptr;
    }

    // The frames of an operation the peer received, as their encoded bodies.
    QList<QByteArray> bodiesOf(qint32 op) const {
        QList<QByteArray> bodies;
        for (const TestPeer::Received& r : peer.received())
            if (r.port == PeerPort::Normal && r.op == op) bodies << r.body;
        return bodies;
    }

    static QByteArray leaveBody(qint32 room) {
        return net::SequenceBuilder().integer(room).string("demo").build()->get_Encoded();
    }

    static QStringList listedUsers(TKXGoFrameInterface& room) {
        QStringList ids;
        for (int row = 0; row < room.userProxy().rowCount(); ++row)
            ids << room.userProxy().index(row, TKXRoomUserModel::IdColumn).data().toString();
        return ids;
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    HookBoxes boxes;
    apptest::NoEntryBoxes plain;
};

}  // namespace

TEST_F(MainWindowRoomsTest, EnteringOpensTheTabASecondEntryFindsItAndLeavingClosesIt) {
    TZKMForm form(env());
    form.resize(1024, 700);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);

    form.dotrs_AppComInRoom(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == 3; }, 5000));
    int tbindex = -1;
    TKXGoFrameInterface* room = form.get_RoomFrame(2, tbindex);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(tbindex, 2);
    EXPECT_EQ(form.PageControl_Main->currentIndex(), 2);
    EXPECT_EQ(form.PageControl_Main->tabText(2), QStringLiteral("2号对弈室"));
    EXPECT_EQ(room->get_RoomType(), TKXGoFrameInterface::kRmGameLookOn);
    EXPECT_EQ(room->get_ChessType(), 0);
    EXPECT_EQ(form.get_NowPageRmNum(), 2);
    EXPECT_EQ(form.get_GamePlayRoom(2), room);
    // The owner first, then the users the server lists, then whoever comes in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->userProxy().rowCount() == 3; }, 5000));
    room->doUs_LstVw_ReDrawAll();
    EXPECT_EQ(listedUsers(*room), (QStringList{"u1003", "demo", "u1002"}));

    // A Go room entered from the hall is the play room, watching.
    auto* goRoom = qobject_cast<TFramePlayGoRoom*>(room);
    ASSERT_NE(goRoom, nullptr);
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    ASSERT_TRUE(form.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/room_tab_watching.png")));
    EXPECT_TRUE(goRoom->Btn_RExtRoom->isVisible());
    EXPECT_GT(goRoom->ListView_RoomUser->visualRect(room->userProxy().index(2, 0)).height(), 0);

    // A second entry from the hall finds the open tab and sends nothing.
    form.PageControl_Main->setCurrentIndex(0);
    form.dotrs_AppComInRoom(2);
    EXPECT_EQ(form.PageControl_Main->currentIndex(), 2);
    EXPECT_EQ(form.PageControl_Main->count(), 3);
    QTest::qWait(100);
    EXPECT_EQ(bodiesOf(904).size(), 1);

    // A user leaves; then the own user leaves and the server is told.
    ASSERT_TRUE(
        peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, 990, net::SequenceBuilder().integer(2).string("u1002").build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->userProxy().rowCount() == 2; }, 5000));
    QPointer<TKXGoFrameInterface> alive(room);
    QTest::mouseClick(goRoom->Btn_RExtRoom, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
    EXPECT_EQ(form.PageControl_Main->count(), 2);
    EXPECT_EQ(form.PageControl_Main->currentIndex(), 0);
    EXPECT_EQ(form.get_RoomFrame(2, tbindex), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(990).size() == 1; }, 5000));
    EXPECT_EQ(bodiesOf(990).front(), leaveBody(2));
    EXPECT_EQ(bodiesOf(904).size(), 1);
}

TEST_F(MainWindowRoomsTest, NewRoomsOpenTheirTabsUpToTheLimit) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);

    // The own new game room: the own user owns it.
    form.dotrs_AppCrtGameRoom(QStringLiteral("game"), false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == 3; }, 5000));
    TKXGoFrameInterface* own = form.get_NowOpenRoomFrame();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->get_RoomNum(), 20);
    EXPECT_EQ(own->get_RoomType(), TKXGoFrameInterface::kRmGamePlay);
    EXPECT_EQ(listedUsers(*own), QStringList{"demo"});

    // Rooms the server pairs the user in, up to five tabs.
    const auto paired = [&](qint32 rmid) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(
            2, 107, net::SequenceBuilder().integer(rmid).integer(0).string("u1002").string("demo").build()));
    };
    for (qint32 rmid = 31; rmid <= 34; ++rmid) ASSERT_TRUE(paired(rmid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == 7; }, 5000));
    EXPECT_TRUE(form.USIs_GmRsting);
    int tbindex = -1;
    ASSERT_NE(form.get_RoomFrame(34, tbindex), nullptr);
    EXPECT_EQ(listedUsers(*form.get_RoomFrame(34, tbindex)), (QStringList{"demo", "u1002"}));
    EXPECT_FALSE(form.can_OpenNewRoom_BeAcceptIvt());

    // A sixth is left at once: the server is told and no tab opens.
    ASSERT_TRUE(paired(35));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(990).size() == 1; }, 5000));
    EXPECT_EQ(bodiesOf(990).front(), leaveBody(35));
    EXPECT_EQ(form.PageControl_Main->count(), 7);
    EXPECT_EQ(form.get_RoomFrame(35, tbindex), nullptr);
    EXPECT_TRUE(boxes.shown.last().contains(QStringLiteral("5")));

    // Closing without telling the server (2030) sends nothing more.
    platform::postMessage(&form, TKXGoFrameInterface::kWmCloseRoom, 31, 31);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == 6; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(bodiesOf(990).size(), 1);
}

TEST_F(MainWindowRoomsTest, ARoomClosedWhileItsNoticeIsOpenGoesAtOnce) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    form.dotrs_AppComInRoom(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == 3; }, 5000));
    int tbindex = -1;
    QPointer<TKXGoFrameInterface> room = form.get_RoomFrame(2, tbindex);
    ASSERT_FALSE(room.isNull());

    // The server refuses the room's ready request; the notice waits until the
    // message has been handled, and while it is open the room is closed: the
    // notice does not hold the room.
    bool tabGoneInBox = false, roomAliveInBox = false;
    boxes.during = [&] {
        platform::postMessage(&form, TKXGoFrameInterface::kWmCloseRoom, 2, 2);
        QTest::qWait(200);
        tabGoneInBox = form.PageControl_Main->count() == 2;
        roomAliveInBox = !room.isNull();
    };
    ASSERT_TRUE(
        peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 84, net::SequenceBuilder().integer(2).integer(9004).build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.isNull(); }, 5000));
    EXPECT_TRUE(tabGoneInBox);
    EXPECT_FALSE(roomAliveInBox);
    EXPECT_EQ(form.PageControl_Main->count(), 2);
}

TEST_F(MainWindowRoomsTest, RoomsOfTheClientAloneOpenOnceAndOneVoiceRoomAtATime) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    form.dotrs_CrtQPPcRm_GO();
    form.PageControl_Main->setCurrentIndex(0);
    form.dotrs_CrtQPPcRm_GO();  // finds the open tab
    EXPECT_EQ(form.PageControl_Main->count(), 3);
    EXPECT_EQ(form.get_NowPageRmNum(), -102);
    EXPECT_EQ(form.PageControl_Main->tabText(2), QStringLiteral("棋谱欣赏"));

    // The recorded-lesson replay carries voice: no second voice room, no school room.
    form.dotrs_CrtRecoreViewRoom();
    ASSERT_NE(form.get_RoomVdLkOn(), nullptr);
    EXPECT_TRUE(form.Is_HaveVoiceRm());
    boxes.shown.clear();
    form.dotrs_CrtCChsRecoreViewRoom();
    form.dotrs_AppCrtSCLRM(QStringLiteral("class"), true, QString(), 0, 0, 0);
    EXPECT_EQ(boxes.shown, QStringList(2, form.langTexts().text(QStringLiteral("MSG_VOICERM"))));
    EXPECT_EQ(form.PageControl_Main->count(), 4);

    // With five room tabs open the draughts record room, already open, is
    // still brought to the front; the Go record room is refused by the limit.
    form.dotrs_CrtQPPcRm_PD();
    form.dotrs_CrtSGFMakerRoom();
    form.dotrs_CrtQPPcRm_CC();
    ASSERT_EQ(form.PageControl_Main->count(), 7);
    form.PageControl_Main->setCurrentIndex(0);
    boxes.shown.clear();
    form.dotrs_CrtQPPcRm_PD();
    EXPECT_EQ(form.get_NowPageRmNum(), -402);
    EXPECT_TRUE(boxes.shown.isEmpty());
    form.dotrs_CrtQPPcRm_GO();
    EXPECT_EQ(form.get_NowPageRmNum(), -402);
    EXPECT_EQ(boxes.shown.size(), 1);

    // Client-local rooms never tell the server when they close.
    form.dotrs_CloseCurRoom(-102, true);
    EXPECT_EQ(form.PageControl_Main->count(), 6);
    EXPECT_EQ(form.get_NowPageRmNum(), -1);
    QTest::qWait(100);
    EXPECT_TRUE(bodiesOf(990).isEmpty());
    EXPECT_TRUE(bodiesOf(1001).isEmpty());
}

}  // namespace main_window_rooms_test
