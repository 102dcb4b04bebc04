// The main window against the test peer's small hall: the lists fill the
// hall frame, and single updates from the server touch one row.

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormHall.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/CDialogFaceImgs.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class AnswerAllBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class NoEntryBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString&) override { return false; }
    void warnOk(const QString&, const QString&) override {}
    void openUrl(const QUrl&) override {}
};

// One server on the peer's ports.
QByteArray serverList(quint16 queryPort, quint16 udpPort) {
    return "SERVERCOUNT=1\nSERVERID1=1001\nSEVNAME1=Local\nSEVRTCT1=1\nSEVRTNAME1_1=here\n"
           "SEVADDRESS1_1=127-0-0-1\nSEVPORT1_1=" +
           QByteArray::number(queryPort) + "\nSEVUDPPORT1_1=" + QByteArray::number(udpPort) + "\n";
}

// The rows a model reported as changed, and whether rows came or went.
struct RowWatch {
    explicit RowWatch(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
                         [this](const QModelIndex& top, const QModelIndex& bottom) {
                             for (int row = top.row(); row <= bottom.row(); ++row) changed << row;
                         });
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            QObject::connect(model, signal, &context, [this] { ++shifted; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { ++shifted; });
    }
    QObject context;
    QList<int> changed;
    int shifted = 0;
};

class MainWindowHallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QDir bin(QCoreApplication::applicationDirPath());
        QStringList files = bin.entryList({QStringLiteral("*.rcc")}, QDir::Files);
        files << QStringLiteral("KXGONBM.dat") << QStringLiteral("ZKUsGrp.dat") << QStringLiteral("libNuvrad.so");
        for (const QString& file : files) QFile::link(bin.filePath(file), QDir(folder.path()).filePath(file));
        ASSERT_TRUE(peer.listen());
        QString error;
        const QByteArray script = testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer");
        ASSERT_TRUE(peer.loadScript(QString::fromUtf8(script), &error)) << error.toStdString();
    }

    TZKMFormEnv env() {
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.serverList = serverList(peer.queryPort(), peer.udpPort());
        e.quitApplication = [] {};
        return e;
    }

    static int rows(TFrameHall& hall, QTreeView* view) { return hall.sortProxy(view)->rowCount(); }
    // Starts the main window; its hall once the lists have come, else null.
    static TFrameHall* filledHall(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        TFrameHall* hall = nullptr;
        const auto filled = [&] {
            hall = form.hallFrame();
            return hall && rows(*hall, hall->ListView_Us_FdList) == 1;
        };
        return QTest::qWaitFor(filled, 20000) ? hall : nullptr;
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    AnswerAllBoxes boxes;
    NoEntryBoxes plain;
};

// A user record as the peer's script writes them: Go level, wins and losses,
// then activity and score.
std::unique_ptr<TKXGONETSERSequenceObject> userRecord(const char* id, const char* nick, qint32 act) {
    net::SequenceBuilder b;
    b.string(id).string(nick).integer(15).integer(301).integer(260).boolean(false);
    for (int game = 1; game < 5; ++game) b.integer(0).integer(0).integer(0).boolean(true);
    b.integer(act).integer(0).integer(0).integer(86).integer(0).string("12");
    b.integer(1902).integer(0).integer(0).integer(0).integer(0);
    return b.build();
}

std::unique_ptr<TKXGONETSERSequenceObject> roomRecord(qint32 num, qint32 users, qint32 status, const char* note) {
    net::SequenceBuilder b;
    b.integer(num).integer(4).integer(users).integer(0).string("Beifeng").string("8").integer(0);
    b.string("Ruoshui").string("15").integer(0).integer(status).string(note).boolean(true).integer(0).string("");
    b.boolean(false).boolean(false).boolean(false).integer(0);
    return b.build();
}

}  // namespace

TEST_F(MainWindowHallTest, TheHallFillsFromTheServerAndUpdatesTouchOneRow) {
    TZKMForm form(env());
    TFrameHall* hall = filledHall(form);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(form.frame_hall.data(), hall);
    EXPECT_EQ(hall->parentWidget(), form.TabSheet_Hall);
    EXPECT_EQ(rows(*hall, hall->ListView_RmInfo_All), 3);
    EXPECT_EQ(rows(*hall, hall->ListView_UsInfo_All), 4);
    EXPECT_EQ(rows(*hall, hall->ListView_Us_PsList), 0);
    ASSERT_NE(hall->get_RoomInfo_InAll(3), nullptr);
    EXPECT_EQ(hall->get_RoomInfo_InAll(3)->room_msg, QStringLiteral("Opening lesson"));
    EXPECT_NE(hall->get_UserInfo_InFD(QStringLiteral("u1003")), nullptr);
    // The own record is the main window's user, refreshed from the list.
    EXPECT_EQ(hall->get_UserInfo_InAll(QStringLiteral("demo")), form.USER_INFO.get());
    EXPECT_EQ(form.USER_INFO->user_nickname, QStringLiteral("Demo"));
    EXPECT_EQ(form.USER_INFO->user_level, 10);

    // The end of the login unlocks the hall.
    clock.advance(ServerConnection::kUdpPreConnectMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000));
    EXPECT_EQ(form.PageControl_Main->currentIndex(), 0);
    EXPECT_TRUE(hall->isVisible());

    // One user changes: only his row.
    RowWatch users(hall->sortProxy(hall->ListView_UsInfo_All)->sourceModel());
    const int userRow = hall->get_UsLstItem(hall->ListView_UsInfo_All, QStringLiteral("u1002")).row();
    ASSERT_GE(userRow, 0);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(2, 105, userRecord("u1002", "Ruoshui", 1))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->get_UserInfo_InAll(QStringLiteral("u1002"))->user_act == 1; }, 5000));
    EXPECT_EQ(users.changed, QList<int>{userRow});
    EXPECT_EQ(users.shifted, 0);
    EXPECT_EQ(rows(*hall, hall->ListView_UsInfo_All), 4);

    // One room changes: only its row.
    RowWatch rooms(hall->sortProxy(hall->ListView_RmInfo_All)->sourceModel());
    const int roomRow = hall->get_RmLstItem(hall->ListView_RmInfo_All, 2).row();
    ASSERT_GE(roomRow, 0);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(2, 108, roomRecord(2, 2, 3, "Game on"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->get_RoomInfo_InAll(2)->room_users == 2; }, 5000));
    EXPECT_EQ(rooms.changed, QList<int>{roomRow});
    EXPECT_EQ(rooms.shifted, 0);
    EXPECT_EQ(hall->sortProxy(hall->ListView_RmInfo_All)->sourceModel()->index(roomRow, 9).data().toString(),
              QStringLiteral("Game on"));

    // The filled hall in the main window, for a person to look at.
    QTest::qWait(50);
    const QImage shot = form.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/hall_filled.png")));
    // The room list shows its three rows inside the window.
    QTreeView* roomView = hall->ListView_RmInfo_All;
    const QRect lastRoom = roomView->visualRect(hall->sortProxy(roomView)->index(2, 1));
    EXPECT_FALSE(lastRoom.isEmpty());
    EXPECT_TRUE(roomView->viewport()->rect().contains(lastRoom.topLeft()));
}

TEST_F(MainWindowHallTest, PropertyUpdatesReachTheirRowsAndTheEndOfLoginSetsTheTopButtons) {
    TZKMForm form(env());
    TFrameHall* hall = filledHall(form);
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(hall->SBtn_AppPSCt->S_Enabled());
    clock.advance(ServerConnection::kUdpPreConnectMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000));
    // An ordinary Go user: ready and score contest on, the money box off until the item catalogue.
    EXPECT_TRUE(hall->Pnl_GmBtnsBs->isHidden());
    EXPECT_TRUE(hall->SBtn_GmRdy_All->S_Enabled());
    EXPECT_TRUE(hall->SBtn_AppPSCt->S_Enabled());
    EXPECT_FALSE(hall->SBtn_SelfMny->S_Enabled());

    // Room 2 gets players and starts; a record without properties and an unlisted room change nothing.
    RowWatch rooms(hall->sortProxy(hall->ListView_RmInfo_All)->sourceModel());
    const int roomRow = hall->get_RmLstItem(hall->ListView_RmInfo_All, 2).row();
    const QString waiting = hall->get_RoomInfo_InAll(2)->room_status_showstr;
    // One property: [key, text]; properties: [[key, text], ...].
    const auto prop = [](qint32 key, const char* value) {
        net::SequenceBuilder pair;
        pair.integer(key).string(value);
        return pair;
    };
    const auto props = [](net::SequenceBuilder first) {
        net::SequenceBuilder list;
        list.sequence(first);
        return list;
    };
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        1, 119,
        net::SequenceBuilder()
            .sequence(net::SequenceBuilder().integer(2).sequence(props(prop(1, "2")).sequence(prop(4, "3"))))
            .sequence(net::SequenceBuilder().integer(1))
            .sequence(net::SequenceBuilder().integer(99).sequence(props(prop(1, "7"))))
            .build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->get_RoomInfo_InAll(2)->room_users == 2; }, 5000));
    EXPECT_EQ(hall->get_RoomInfo_InAll(2)->room_status, 3);
    EXPECT_NE(hall->get_RoomInfo_InAll(2)->room_status_showstr, waiting);
    EXPECT_EQ(hall->get_RoomInfo_InAll(1)->room_users, 3);
    EXPECT_EQ(rooms.changed, QList<int>{roomRow});
    EXPECT_EQ(rooms.shifted, 0);

    // A user starts watching and the own user's level changes.
    RowWatch users(hall->sortProxy(hall->ListView_UsInfo_All)->sourceModel());
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        1, 118,
        net::SequenceBuilder()
            .sequence(net::SequenceBuilder().string("u1002").sequence(props(prop(18, "2"))))
            .sequence(net::SequenceBuilder().string("demo").sequence(props(prop(14, "11"))))
            .build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.USER_INFO->user_level == 11; }, 5000));
    EXPECT_EQ(hall->get_UserInfo_InAll(QStringLiteral("u1002"))->user_act, 2);
    EXPECT_EQ(users.shifted, 0);
    EXPECT_EQ(users.changed.size(), 2);
}

// The hall chat of the real main window against the peer: typed text and a
// phrase from the phrase menu go out as chat messages of the hall, a filtered
// word only shows the civility tip, the face picker fills the input, and a
// line from the server shows as text with its sender's name as a menu link.
TEST_F(MainWindowHallTest, HallChatGoesToTheServerAndComesBack) {
    TZKMForm form(env());
    form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
    const auto filled = [&] {
        TFrameHall* frame = form.hallFrame();
        return frame && rows(*frame, frame->ListView_UsInfo_All) == 4;
    };
    ASSERT_TRUE(QTest::qWaitFor(filled, 20000));
    TFrameHall& hall = *form.hallFrame();
    clock.advance(ServerConnection::kUdpPreConnectMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall.WBsw_HallInfo->hasDocument(); }, 5000));
    QCoreApplication::processEvents();  // the page's links are hooked

    const auto chatFrames = [&] {
        std::vector<TestPeer::Received> frames;
        for (const TestPeer::Received& frame : peer.received())
            if (frame.op == 901 || frame.op == 902) frames.push_back(frame);
        return frames;
    };
    const auto typeIn = [&](const QString& text) {
        hall.Edit_Chat->setText(text);
        QTest::keyClick(hall.Edit_Chat, Qt::Key_Return);
    };
    const QString said = QStringLiteral("hello <b>all</b> ///0003");
    typeIn(said);
    typeIn(QStringLiteral("加 微-信 好吗"));
    EXPECT_TRUE(hall.Edit_Chat->text().isEmpty());
    const QString tip = form.langTexts().text(QStringLiteral("CAP_SYSWORDCIVILITYPLS"));
    EXPECT_TRUE(hall.WBsw_HallInfo->toPlainText().contains(tip));

    hall.Btn_PreChatMsgClick();
    QMenu* phrases = form.hallChat()->PMnu_PreChatMsg;
    ASSERT_TRUE(phrases->isVisible());
    QAction* phrase = phrases->findChild<QAction*>(QStringLiteral("pcmsg_20105"));
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->text(), form.langTexts().text(QStringLiteral("CHAT_1_5")));
    phrase->trigger();
    phrases->close();

    // The text, nothing for the filtered one, then the phrase: all to the hall
    // (room -1) from the own id, as chat messages (type 2).
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatFrames().size() >= 2; }, 5000));
    const std::vector<TestPeer::Received> sent = chatFrames();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].op, 902);
    EXPECT_EQ(sent[0].msgType, 2);
    EXPECT_EQ(sent[0].body, net::SequenceBuilder().integer(-1).string("demo").string(said).build()->get_Encoded());
    EXPECT_EQ(sent[1].op, 901);
    EXPECT_EQ(sent[1].msgType, 2);
    EXPECT_EQ(sent[1].body, net::SequenceBuilder().integer(-1).string("demo").integer(20105).build()->get_Encoded());

    // A face picked in the face picker goes into the input as its marker.
    QTimer pick;
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* picker = form.findChild<TDialogFaceImgs*>();
        if (picker && picker->isVisible())
            picker->WB_Faces->callFunction(QStringLiteral("set_pm"), {QStringLiteral("1103")});
    });
    pick.start(20);
    hall.Btn_ChatImgsClick();
    pick.stop();
    EXPECT_EQ(hall.Edit_Chat->text(), QStringLiteral("///1103"));

    // A hostile line from another user shows as text under his nick.
    const QString hostile = QStringLiteral("<img src=x onerror=alert(1)>");
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        2, 902, net::SequenceBuilder().integer(-1).string("u1002").string(hostile).build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall.WBsw_HallInfo->toPlainText().contains(hostile); }, 5000));
    EXPECT_TRUE(hall.WBsw_HallInfo->toPlainText().contains(QStringLiteral("Ruoshui")));
    EXPECT_FALSE(hall.WBsw_HallInfo->toHtml().contains(QStringLiteral("<img src=\"x\"")));

    // The sender's name opens the hall's user menu for him (the menu exists
    // once the main window's action host is set on the frame).
    hall.WBsw_HallInfo->callFunction(QStringLiteral("set_pm"), {QStringLiteral("u1002")});
    EXPECT_EQ(hall.USID_SHOW, QStringLiteral("u1002"));
    EXPECT_TRUE(hall.Is_InWeb);
    if (hall.PopMenu_User) {
        EXPECT_TRUE(hall.PopMenu_User->isVisible());
        EXPECT_TRUE(hall.MenuUs_Usinfo->isEnabled());
        hall.PopMenu_User->close();
    }
}
