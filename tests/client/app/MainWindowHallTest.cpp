// The main window against the test peer's small hall: the lists fill the
// hall frame, and single updates from the server touch one row.

#include "ModalAnswer.h"

#include <QListWidget>
#include "HallRunEnv.h"
#include "client/app/CZKMForm.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/app/CZKMFormEconomy.h"
#include "client/app/CZKMFormGroups.h"
#include "client/app/CZKMFormHall.h"
#include "client/app/CZKMFormHallActions.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/app/CZKMFormPDRecords.h"
#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/go/CDialogGameLookOn.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/CDialogFaceImgs.h"
#include "client/controls/WebPane.h"
#include "client/hall/CDialogInvate.h"
#include "client/hall/CDialogIptPwdToRm.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CDlgCrtNewRm.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QCoreApplication>
#include <QPointer>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace main_window_hall_test {

namespace {

class AnswerAllBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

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
        const QString error = apptest::startHallRun(folder, peer);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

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
    apptest::NoEntryBoxes plain;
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
    EXPECT_EQ(rows(*hall, hall->ListView_UsInfo_All), 5);  // the contest manager is listed too
    EXPECT_EQ(rows(*hall, hall->ListView_Us_PsList), 0);
    ASSERT_NE(hall->get_RoomInfo_InAll(3), nullptr);
    EXPECT_EQ(hall->get_RoomInfo_InAll(3)->room_msg, QStringLiteral("布局讲座"));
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
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(2, 105, userRecord("u1002", "Ruoshui", 3))));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return hall->get_UserInfo_InAll(QStringLiteral("u1002"))->user_act == 3; }, 5000));
    EXPECT_EQ(users.changed, QList<int>{userRow});
    EXPECT_EQ(users.shifted, 0);
    EXPECT_EQ(rows(*hall, hall->ListView_UsInfo_All), 5);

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

// In a window 960 pixels wide the room list's columns end with its page and
// the note column takes the rest, so short notes are whole.
TEST_F(MainWindowHallTest, At960PixelsTheRoomColumnsFitAndNotesAreWhole) {
    TZKMForm form(env());
    TFrameHall* hall = filledHall(form);
    ASSERT_NE(hall, nullptr);
    clock.advance(ServerConnection::kUdpPreConnectMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000));
    form.resize(960, 1080);
    QTest::qWait(50);
    QTreeView* view = hall->ListView_RmInfo_All;
    QHeaderView* header = view->header();
    const QAbstractItemModel* rooms = view->model();
    ASSERT_EQ(rooms->rowCount(), 3);
    constexpr int kNote = 9;
    EXPECT_LE(header->sectionViewportPosition(kNote) + header->sectionSize(kNote), view->viewport()->width());
    const QFontMetrics metrics(view->font());
    // Notes of a short phrase are whole; a longer one is cut at the list's end.
    int whole = 0;
    for (int row = 0; row < rooms->rowCount(); ++row) {
        const QString note = rooms->index(row, kNote).data().toString();
        if (note.size() > 14) continue;
        EXPECT_GE(header->sectionSize(kNote), metrics.horizontalAdvance(note) + 8) << note.toStdString();
        ++whole;
    }
    EXPECT_EQ(whole, 2);
    const QImage shot = form.grab().toImage();
    ASSERT_TRUE(shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/hall_960.png")));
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
    ASSERT_TRUE(peer.sendOnNormal(
        TKXGONETUtils::crt_Msg(1, 118,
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
// A diagram posted in the hall opens from its link in its game's study
// dialog, which belongs to no room and may send diagrams on; a group chat's
// diagram opens there for the group's room.
TEST_F(MainWindowHallTest, ADiagramLinkInTheHallChatOpensItsStudyDialog) {
    TZKMForm form(env());
    TFrameHall* hall = filledHall(form);
    ASSERT_NE(hall, nullptr);
    const auto post = [&](const char* id, qint32 chstype, const char* record) {
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_id = QLatin1String(id);
        dgm.sdgm_usid = QStringLiteral("demo");
        dgm.sdgm_chstype = chstype;
        dgm.sdgm_qpinfo = QLatin1String(record);
        dgm.sdgm_note = QStringLiteral("look");
        form.hallChat()->toShowStudyDlg(chstype, dgm);
        return true;
    };
    ASSERT_TRUE(post("go", 0, "(;GM[1]FF[4]SZ[19];B[pd])"));
    TDialogGameLookOn* go = form.goWatch().lookOnDialog();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->isVisible());
    EXPECT_EQ(go->room_num, -1);
    EXPECT_TRUE(go->Is_CanDgmToRm);
    go->close();

    // The group chat's link opens the same dialog for the group's room.
    TKXOrvanSmcDgm shared;
    shared.sdgm_id = QStringLiteral("grp");
    shared.sdgm_chstype = 0;
    shared.sdgm_qpinfo = QStringLiteral("(;GM[1]FF[4]SZ[19];B[dd])");
    form.groups()->toShowStudyDlg(0, shared);
    go = form.goWatch().lookOnDialog();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->isVisible());
    EXPECT_EQ(go->room_num, -2);
    EXPECT_TRUE(go->Is_CanDgmToRm);
    go->close();

    ASSERT_TRUE(post("pd", 3, "1. 32-28"));
    draughts::TDlgPDQPStudy* pd = form.pdRecords().user_pdqpdlg();
    ASSERT_NE(pd, nullptr);
    EXPECT_TRUE(pd->isVisible());
    EXPECT_TRUE(pd->REdIf_Scl->toPlainText().contains(QStringLiteral("look")));
    pd->close();
}

TEST_F(MainWindowHallTest, HallChatGoesToTheServerAndComesBack) {
    TZKMForm form(env());
    form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
    const auto filled = [&] {
        TFrameHall* frame = form.hallFrame();
        return frame && rows(*frame, frame->ListView_UsInfo_All) == 5;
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

    // The picker is kept: opened again, it shows the group chosen last.
    auto* picker = form.findChild<TDialogFaceImgs*>();
    ASSERT_NE(picker, nullptr);
    picker->LstBox_ImgTypes->setCurrentRow(1);
    picker->LstBox_ImgTypesClick();
    QTimer again;
    int groupShown = -1;
    QObject::connect(&again, &QTimer::timeout, [&] {
        if (!picker->isVisible()) return;
        groupShown = picker->LstBox_ImgTypes->currentRow();
        picker->WB_Faces->callFunction(QStringLiteral("set_pm"), {QStringLiteral("1201")});
    });
    again.start(20);
    hall.Edit_Chat->clear();
    hall.Btn_ChatImgsClick();
    again.stop();
    EXPECT_EQ(form.findChildren<TDialogFaceImgs*>().size(), 1);
    EXPECT_EQ(groupShown, 1);
    EXPECT_EQ(hall.Edit_Chat->text(), QStringLiteral("///1201"));

    // A hostile line from another user shows as text under his nick.
    const QString hostile = QStringLiteral("<img src=x onerror=alert(1)>");
    ASSERT_TRUE(peer.sendOnNormal(
        TKXGONETUtils::crt_Msg(2, 902, net::SequenceBuilder().integer(-1).string("u1002").string(hostile).build())));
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

// ---- The hall's actions in the running main window

namespace {

using RecordingBoxes = apptest::RecordingQueryBoxes;

QByteArray encoded(net::SequenceBuilder& body) { return body.build()->get_Encoded(); }
QByteArray encodedString(const char* text) { return TKXGONETSERStringObject(QString::fromUtf8(text)).get_Encoded(); }

}  // namespace

class MainWindowHallActionsTest : public MainWindowHallTest {
protected:
    // Logs in and waits for the filled, unlocked hall.
    TFrameHall* openHall(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        TFrameHall* hall = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                hall = form.hallFrame();
                return hall && rows(*hall, hall->ListView_Us_FdList) == 1;
            },
            20000));
        clock.advance(ServerConnection::kUdpPreConnectMs);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000));
        // The hall chat side loads the notice pane's page.
        if (hall && !hall->WBsw_HallInfo->hasDocument()) hall->ini_WebBrowserCtrl();
        return hall;
    }
    TZKMFormEnv actionEnv() {
        TZKMFormEnv e = env();
        e.boxes = &recorded;
        return e;
    }
    // The operations the peer received on the normal port from frame index from on.
    // The hall requests among them: heart beats and server counts are left out.
    QList<qint32> opsSince(size_t from) const {
        static const QList<qint32> kHallRequests{3,     904,   903,   1001,  1100,  1180,  20003, 20200, 20210,
                                                 21100, 30003, 30200, 30210, 31100, 40001, 40100, 50001, 50100};
        QList<qint32> ops;
        for (size_t i = from; i < peer.received().size(); ++i) {
            const TestPeer::Received& r = peer.received()[i];
            if (r.port == PeerPort::Normal && kHallRequests.contains(r.op)) ops << r.op;
        }
        return ops;
    }
    QList<QByteArray> bodiesOf(qint32 op) const {
        QList<QByteArray> bodies;
        for (const TestPeer::Received& r : peer.received())
            if (r.port == PeerPort::Normal && r.op == op) bodies << r.body;
        return bodies;
    }
    bool waitForFrames(qint32 op, int count) {
        return QTest::qWaitFor([&] { return bodiesOf(op).size() >= count; }, 5000);
    }
    // Plays the user's part in the next modal dialog of type D once it shows.
    template <class D>
    void answerNextModal(std::function<void(D&)> answer) {
        apptest::answerNextModal<D>(modalTimers, std::move(answer));
    }
    static void selectRoom(TFrameHall& hall, qint32 rmid, QModelIndex* proxyIndex) {
        QTreeView* view = hall.ListView_RmInfo_All;
        *proxyIndex = hall.sortProxy(view)->mapFromSource(hall.get_RmLstItem(view, rmid));
        view->selectionModel()->select(*proxyIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    RecordingBoxes recorded;
    QObject modalTimers;
};

TEST_F(MainWindowHallActionsTest, RoomsAreEnteredThroughTheirChecks) {
    TZKMForm form(actionEnv());
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);

    // A double click on an open room asks to enter it without a password.
    QModelIndex row;
    selectRoom(*hall, 2, &row);
    emit hall->ListView_RmInfo_All->doubleClicked(row);
    ASSERT_TRUE(waitForFrames(904, 1));
    EXPECT_EQ(bodiesOf(904).last(), encoded(net::SequenceBuilder().integer(2).string(QString())));

    // A room the user was put out of: the box, nothing sent.
    form.FbdRm_EnterList << 2;
    recorded.shown.clear();
    hall->AppComIn_RmID = 2;
    hall->MenuRm_CominClick();
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(recorded.shown, QStringList{lang.text(QStringLiteral("USER_HALLRMCD")) + QStringLiteral(":2>") +
                                          lang.text(QStringLiteral("MSG_TICKOFFRM_SHOW"))});
    form.FbdRm_EnterList.clear();

    // The locked class room asks for its password; a closed dialog sends nothing.
    const int datagrams = int(peer.datagrams().size());
    hall->AppComIn_RmID = 3;
    answerNextModal<TDialogIptPwdToRm>([](TDialogIptPwdToRm& dlg) {
        EXPECT_FALSE(dlg.SBtn_BeCsmFee->isVisibleTo(&dlg));
        dlg.Btn_OkClick();  // no password typed: stays open
        EXPECT_TRUE(dlg.isVisible());
        dlg.Btn_CancelClick();
    });
    hall->MenuRm_CominClick();
    // With the password the class room sends the user id by UDP, then 1410.
    answerNextModal<TDialogIptPwdToRm>([](TDialogIptPwdToRm& dlg) {
        dlg.Edit_Pwd->setText(QStringLiteral("pw"));
        dlg.Btn_OkClick();
    });
    hall->MenuRm_CominClick();
    ASSERT_TRUE(waitForFrames(904, 2));
    EXPECT_EQ(bodiesOf(904).size(), 2);
    EXPECT_EQ(bodiesOf(904).last(), encoded(net::SequenceBuilder().integer(3).string("pw")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.datagrams().size() > datagrams; }, 5000));
    EXPECT_EQ(peer.datagrams().last(), QByteArray("demo"));

    // A relay room: its players among broadcast users, and managers.
    hall->get_RoomInfo_InAll(2)->room_type = 9;  // its first player is 松风
    hall->AppComIn_RmID = 2;
    struct Relay {
        qint32 ptf;
        const char* nick;
        bool sent;
        bool box;
    };
    for (const Relay& r : {Relay{0, "Demo", false, false}, Relay{1, "Demo", false, true}, Relay{1, "松风", true, false},
                           Relay{8, "Demo", true, false}}) {
        form.USER_INFO->ustp_ptf = r.ptf;
        form.USER_INFO->user_nickname = QString::fromUtf8(r.nick);
        const int sent = int(bodiesOf(904).size());
        recorded.shown.clear();
        hall->MenuRm_CominClick();
        if (r.sent) {
            EXPECT_TRUE(waitForFrames(904, sent + 1)) << r.ptf << r.nick;
        }
        QTest::qWait(20);
        EXPECT_EQ(bodiesOf(904).size(), sent + (r.sent ? 1 : 0)) << r.ptf << r.nick;
        EXPECT_EQ(recorded.shown.size(), r.box ? 1 : 0) << r.ptf << r.nick;
    }
    form.USER_INFO->ustp_ptf = 0;
    form.USER_INFO->user_nickname = QStringLiteral("Demo");

    // With five room tabs open no further room may open; a manager still may.
    for (int tab = 0; tab < TZKMForm::kRoomTabLimit; ++tab) form.PageControl_Main->addTab(new QWidget, QString());
    recorded.shown.clear();
    EXPECT_FALSE(form.can_OpenNewRoom());
    EXPECT_EQ(recorded.shown.size(), 1);
    EXPECT_TRUE(recorded.shown.value(0).contains(u'5'));
    const int entered = int(bodiesOf(904).size());
    hall->MenuRm_CominClick();
    QTest::qWait(20);
    EXPECT_EQ(bodiesOf(904).size(), entered);
    form.USER_INFO->ustp_ptf = 8;
    EXPECT_TRUE(form.can_OpenNewRoom());
    form.USER_INFO->ustp_ptf = 0;
}

TEST_F(MainWindowHallActionsTest, AdmissionCodesDecideOnThePasswordDialog) {
    TZKMForm form(actionEnv());
    ASSERT_TRUE(openHall(form));
    form.USER_INFO->user_orgid = 500;
    enum Answer { None, Ok, Fee, Close };
    struct Case {
        bool lock, fee;
        qint32 group;
        Answer answer;
        bool admitted;
        const char* password;
    };
    const Case cases[] = {
        {false, false, 0, None, true, ""},                                   // open room
        {false, true, 0, None, true, ""},                                    // fee without lock: the server charges
        {true, false, 0, Ok, true, "pw"},                                    // password room
        {true, false, 0, Close, false, ""}, {true, true, 0, Fee, true, ""},  // the fee button needs no password
        {true, true, 0, Close, true, ""},                                    // the server decides
        {true, false, 500, None, true, ""},                                  // the own group's room
        {true, true, 401, Close, true, ""}, {false, false, 401, None, false, ""},  // another group's room: its note
    };
    for (const Case& c : cases) {
        TKXGoRoomInfo room;
        room.room_num = 40;
        room.is_lock = c.lock;
        room.is_csmmny = c.fee;
        room.rm_lmtgrp = c.group;
        bool asked = false;
        if (c.answer != None) {
            answerNextModal<TDialogIptPwdToRm>([&c, &asked](TDialogIptPwdToRm& dlg) {
                asked = true;
                EXPECT_EQ(dlg.SBtn_BeCsmFee->isVisibleTo(&dlg), c.fee);
                if (c.answer == Ok) dlg.Edit_Pwd->setText(QStringLiteral("pw"));
                if (c.answer == Ok) dlg.Btn_OkClick();
                if (c.answer == Fee) dlg.SBtn_BeCsmFeeClick();
                if (c.answer == Close) dlg.Btn_CancelClick();
            });
        }
        recorded.shown.clear();
        QString password;
        EXPECT_EQ(form.get_IsCmInRoomCd(room, password), c.admitted) << c.lock << c.fee << c.group;
        EXPECT_EQ(asked, c.answer != None) << c.lock << c.fee << c.group;
        EXPECT_EQ(password, QString::fromUtf8(c.password));
        EXPECT_EQ(recorded.shown.size(), !c.admitted && c.answer == None ? 1 : 0);
    }
}

TEST_F(MainWindowHallActionsTest, CreatePairAndReadyButtonsSendTheirRequests) {
    TZKMForm form(actionEnv());
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);

    answerNextModal<TDlgCrtNewRm>([](TDlgCrtNewRm& dlg) {
        dlg.CkBox_Pwd->setChecked(true);
        dlg.Edit_Pwd->setText(QStringLiteral("42"));
        dlg.Btn_OkClick();
    });
    emit hall->Btn_CreateRoom->OnClick();
    ASSERT_TRUE(waitForFrames(903, 1));
    EXPECT_EQ(bodiesOf(903).first(), encoded(net::SequenceBuilder().string(QString()).boolean(true).string("42")));

    // Pairing: one request, the button disabled until its timer.
    emit hall->Btn_AutoReq->OnClick();
    EXPECT_FALSE(hall->Btn_AutoReq->isEnabled());
    ASSERT_TRUE(waitForFrames(88, 1));
    EXPECT_EQ(bodiesOf(88).first(), TKXGONETSERIntegerObject(0).get_Encoded());
    clock.advance(5000);
    EXPECT_TRUE(hall->Btn_AutoReq->isEnabled());
    // The server's pairing answer enters the room it names.
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 89, std::make_unique<TKXGONETSERIntegerObject>(2))));
    ASSERT_TRUE(waitForFrames(904, 1));
    EXPECT_EQ(bodiesOf(904).first(), encoded(net::SequenceBuilder().integer(2).string(QString())));

    // Ready: 1020's frame and the notice in the hall pane.
    const QString before = hall->WBsw_HallInfo->toPlainText();
    emit hall->SBtn_GmRdy_All->OnClick();
    ASSERT_TRUE(waitForFrames(20, 1));
    EXPECT_EQ(bodiesOf(20).first(), encoded(net::SequenceBuilder().integer(0).integer(1)));
    const QString notice = hall->WBsw_HallInfo->toPlainText();
    EXPECT_GT(notice.size(), before.size());
    EXPECT_TRUE(notice.contains(form.langTexts().text(QStringLiteral("CAP_CPGO"))));
}

TEST_F(MainWindowHallActionsTest, PlayApplicationsReachTheServerButNotManagers) {
    TZKMForm form(actionEnv());
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);

    hall->USID_SHOW = QStringLiteral("u1003");
    hall->MenuUs_PlayApplyClick();
    ASSERT_TRUE(waitForFrames(3, 1));
    EXPECT_EQ(bodiesOf(3).first(), encodedString("u1003"));
    EXPECT_TRUE(hall->WBsw_HallInfo->toPlainText().contains(QStringLiteral("Beifeng")));

    hall->get_UserInfo_InAll(QStringLiteral("u1002"))->ustp_ptf = 8;
    hall->USID_SHOW = QStringLiteral("u1002");
    recorded.shown.clear();
    hall->MenuUs_PlayApplyClick();
    EXPECT_EQ(recorded.shown, QStringList{form.langTexts().text(QStringLiteral("ERR_ZKADM_NOTAPPGM"))});
    QTest::qWait(50);
    EXPECT_EQ(bodiesOf(3).size(), 1);
}

// Another user's application is answered in the invitation dialog, or at
// once when the user is busy or takes no applications; an accepted own
// application asks for the kind of game.
TEST_F(MainWindowHallActionsTest, ApplicationsAreAnsweredAndTheKindOfGameIsChosen) {
    struct : TKXGoSoundOutput {
        void play_Wave(const QByteArray& wave) override { played << wave; }
        QList<QByteArray> played;
    } sound;
    TZKMFormEnv e = actionEnv();
    e.sound = &sound;
    TZKMForm form(e);
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);
    const auto apply = [&](const char* usid) {
        return peer.sendOnNormal(
            TKXGONETUtils::crt_Msg(0, 4, std::make_unique<TKXGONETSERStringObject>(QString::fromUtf8(usid))));
    };
    const auto answer = [](qint32 code, const char* usid) {
        return encoded(net::SequenceBuilder().integer(code).string(usid));
    };

    QString shownLine;
    answerNextModal<TDialogInvate>([&shownLine](TDialogInvate& dlg) {
        shownLine = dlg.Label_Userinfo->text();
        dlg.But_OKClick();
    });
    ASSERT_TRUE(apply("u1002"));
    ASSERT_TRUE(waitForFrames(4, 1));
    EXPECT_EQ(bodiesOf(4).last(), answer(0, "u1002"));
    EXPECT_TRUE(shownLine.startsWith(QStringLiteral("Ruoshui（"))) << shownLine.toStdString();
    EXPECT_FALSE(form.USIs_GmApping);
    // The invitation played the Go request sound as it showed.
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_EQ(sound.played.first(), form.RES_MIX->WAVEHANDLE_REQ);

    answerNextModal<TDialogInvate>([](TDialogInvate& dlg) { dlg.But_CANCELClick(); });
    ASSERT_TRUE(apply("u1003"));
    ASSERT_TRUE(waitForFrames(4, 2));
    EXPECT_EQ(bodiesOf(4).last(), answer(1, "u1003"));

    // A busy user and one who takes no applications answer without a dialog; an unknown applicant gets nothing.
    form.USIs_GmRsting = true;
    ASSERT_TRUE(apply("u1003"));
    ASSERT_TRUE(waitForFrames(4, 3));
    EXPECT_EQ(bodiesOf(4).last(), answer(5, "u1003"));
    form.USIs_GmRsting = false;
    form.SETTING_DIC->INFO_USER_IsGmInvate = false;
    ASSERT_TRUE(apply("u1003"));
    ASSERT_TRUE(waitForFrames(4, 4));
    EXPECT_EQ(bodiesOf(4).last(), answer(1, "u1003"));
    form.SETTING_DIC->INFO_USER_IsGmInvate = true;
    ASSERT_TRUE(apply("nobody"));
    QTest::qWait(200);
    EXPECT_EQ(bodiesOf(4).size(), 4);

    // The own application: accepted with a double-score offer, the user picks a friendly game.
    const auto response = [&](qint32 code, const char* usid, bool candbscr) {
        return peer.sendOnNormal(
            TKXGONETUtils::crt_Msg(1, 3, net::SequenceBuilder().integer(code).string(usid).boolean(candbscr).build()));
    };
    answerNextModal<TDlgGmTpSel>([](TDlgGmTpSel& dlg) {
        dlg.RdBtn_GmFdClick();
        dlg.Btn_OKClick();
    });
    ASSERT_TRUE(response(0, "u1002", true));
    ASSERT_TRUE(waitForFrames(6, 1));
    EXPECT_EQ(bodiesOf(6).last(), answer(2, "u1002"));
    // A refusal sends nothing; an acceptance without the offer is a friendly game at once.
    ASSERT_TRUE(response(1, "u1003", false));
    ASSERT_TRUE(response(0, "u1003", false));
    ASSERT_TRUE(waitForFrames(6, 2));
    EXPECT_EQ(bodiesOf(6).size(), 2);
    EXPECT_EQ(bodiesOf(6).last(), answer(2, "u1003"));
    EXPECT_TRUE(
        hall->WBsw_HallInfo->toPlainText().contains(form.langTexts().text(QStringLiteral("MSG_GAMEAPPLYREFUSE"))));
}

// A gomoku application is answered by the gomoku setting with the
// applicant's gomoku record; with all room tabs open the user is still
// asked, and an acceptance answers "too many rooms".
TEST_F(MainWindowHallActionsTest, GomokuApplicationsAreAnsweredWithTheGomokuSettingAndRecord) {
    TZKMForm form(actionEnv());
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);
    const auto apply = [&](const char* usid) {
        return peer.sendOnNormal(
            TKXGONETUtils::crt_Msg(1, 50002, std::make_unique<TKXGONETSERStringObject>(QString::fromUtf8(usid))));
    };
    const auto answer = [](qint32 code, const char* usid) {
        return encoded(net::SequenceBuilder().integer(code).string(usid));
    };
    TKXGoUserInfo* u1002 = hall->get_UserInfo_InAll(QStringLiteral("u1002"));
    ASSERT_TRUE(u1002);
    u1002->us_wzq_level = 2;
    u1002->us_wzq_wins = 17;
    u1002->us_wzq_fails = 4;

    int asked = 0;
    QString shownLine;
    const auto acceptNext = [&] {
        answerNextModal<TDialogInvate>([&](TDialogInvate& dlg) {
            ++asked;
            shownLine = dlg.Label_Userinfo->text();
            dlg.But_OKClick();
        });
    };
    acceptNext();
    ASSERT_TRUE(apply("u1002"));
    ASSERT_TRUE(waitForFrames(50003, 1));
    EXPECT_EQ(bodiesOf(50003).last(), answer(0, "u1002"));
    EXPECT_EQ(shownLine, QStringLiteral("Ruoshui（") + TKXGoUserInfo::getUserWZQLevelString(2) +
                             QStringLiteral(" 17胜 4负），请求与您对局。"));
    EXPECT_TRUE(hall->WBsw_HallInfo->toPlainText().contains(QStringLiteral("Ruoshui 邀请您下一盘五子棋")))
        << hall->WBsw_HallInfo->toPlainText().toStdString();

    // The Go setting does not decide a gomoku application; the gomoku one does, without a dialog.
    form.SETTING_DIC->INFO_USER_IsGmInvate = false;
    form.SETTING_DIC->INFO_USER_WZQInvate = false;
    ASSERT_TRUE(apply("u1003"));
    ASSERT_TRUE(waitForFrames(50003, 2));
    EXPECT_EQ(bodiesOf(50003).last(), answer(1, "u1003"));
    EXPECT_EQ(asked, 1);
    form.SETTING_DIC->INFO_USER_WZQInvate = true;

    // Every room tab taken: the question still comes, the acceptance answers 3.
    while (form.can_OpenNewRoom_BeAcceptIvt()) form.PageControl_Main->addTab(new QWidget, QStringLiteral("x"));
    recorded.shown.clear();
    acceptNext();
    ASSERT_TRUE(apply("u1003"));
    ASSERT_TRUE(waitForFrames(50003, 3));
    EXPECT_EQ(bodiesOf(50003).last(), answer(3, "u1003"));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(recorded.shown.isEmpty()) << recorded.shown.join('|').toStdString();
    EXPECT_FALSE(form.USIs_GmApping);
}

// What each hall request sends in a client of each game type.
TEST_F(MainWindowHallActionsTest, RequestsGoToTheHandlerOfTheGameType) {
    TZKMForm form(actionEnv());
    ASSERT_TRUE(openHall(form));
    THallActionHost& actions = form.hallActions();
    struct Case {
        const char* what;
        std::function<void(qint32)> send;
        QList<qint32> ops;  // by game type 0 to 4, then 7
    };
    const QString user = QStringLiteral("u1003");
    const Case cases[] = {
        {"apply", [&](qint32 t) { actions.dotrs_GMApply(t, user); }, {3, 20003, 30003, 40001, 50001}},
        {"game room",
         [&](qint32 t) { actions.dotrs_AppCrtGameRoom(t, "d", false, ""); },
         {903, 20200, 30200, 40100, 50100}},
        {"class room",
         [&](qint32 t) { actions.dotrs_AppCrtSCLRM(t, "d", true, 0, 0, 0, ""); },
         {1001, 20210, 30210, 30210, 30210}},
        {"virtual room",
         [&](qint32 t) { actions.dts_AppCrtVRGmRm(t, "d", false); },
         {1100, 21100, 31100, 31100, 31100}},
        {"web broadcast room",
         [&](qint32 t) { actions.doSnd_CrtNetBocRm(t, "http://x/", "d"); },
         {1180, 1180, 1180, 1180, 1180, 1180}},
    };
    for (const Case& c : cases) {
        const size_t mark = peer.received().size();
        for (qint32 type = 0; type < 5; ++type) c.send(type);
        c.send(7);  // no such game: only the web broadcast room, which has none
        ASSERT_TRUE(QTest::qWaitFor([&] { return opsSince(mark).size() >= c.ops.size(); }, 5000)) << c.what;
        QTest::qWait(20);
        EXPECT_EQ(opsSince(mark), c.ops) << c.what;
    }
}

// The user menu's entries and the search button of the running hall send
// their requests with the chosen user.
TEST_F(MainWindowHallActionsTest, UserMenuAndSearchSendTheirRequests) {
    TZKMForm form(actionEnv());
    TFrameHall* hall = openHall(form);
    ASSERT_TRUE(hall);

    struct Case {
        const char* what;
        std::function<void()> click;
        qint32 op;
        QByteArray user;
    };
    const std::vector<Case> cases{
        {"information", [&] { hall->MenuUs_UsinfoClick(); }, 120, "u1003"},
        {"add friend", [&] { hall->MenuUs_UsAddFdClick(); }, 140, "u1003"},
        {"block", [&] { hall->MenuUs_UsSetPrisClick(); }, 146, "u1003"},
        {"search",
         [&] {
             hall->Edt_SrchUser->setText(QStringLiteral(" Beifeng "));
             hall->SBtn_ToSrUserClick();
         },
         120, "Beifeng"},
    };
    for (const Case& c : cases) {
        const int before = int(bodiesOf(c.op).size());
        hall->USID_SHOW = QStringLiteral("u1003");
        c.click();
        ASSERT_TRUE(waitForFrames(c.op, before + 1)) << c.what;
        EXPECT_TRUE(bodiesOf(c.op).last().contains(c.user)) << c.what;
    }
    // The search waits for its answer with the button disabled.
    EXPECT_FALSE(hall->SBtn_ToSrUser->S_Enabled());
}

// ---- Board diagrams posted in the hall

TEST_F(MainWindowHallTest, HallDiagramsFromTheServerShowInTheHallChat) {
    TZKMForm form(env());
    TFrameHall* hall = filledHall(form);
    ASSERT_NE(hall, nullptr);
    clock.advance(ServerConnection::kUdpPreConnectMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->WBsw_HallInfo->hasDocument(); }, 5000));
    QCoreApplication::processEvents();  // the page's links are hooked

    const QString note = QStringLiteral("<img src=x onerror=alert(1)> see");
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 2236,
                                                         net::SequenceBuilder()
                                                             .integer(-1)
                                                             .string("dg1")
                                                             .string("u1002")
                                                             .integer(0)
                                                             .string("(;B[aa])")
                                                             .string("")
                                                             .string(note)
                                                             .build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->List_ShowDgm.get_size() == 1; }, 5000));
    EXPECT_EQ(hall->List_ShowDgm.get_SmcDgm(QStringLiteral("dg1"))->sdgm_usnick, QStringLiteral("Ruoshui"));
    const QString text = hall->WBsw_HallInfo->toPlainText();
    EXPECT_TRUE(text.contains(note)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ruoshui")));
    EXPECT_FALSE(hall->WBsw_HallInfo->toHtml().contains(QStringLiteral("<img src=\"x\"")));
    // The study dialogs are not in the program yet: the link only marks the pane.
    hall->WBsw_HallInfo->callFunction(QStringLiteral("set_scdg"), {QStringLiteral("dg1")});
    EXPECT_TRUE(hall->Is_InWeb);
}

// The login after a server transfer starts with no pending applications or
// invitations, as the first login does.
TEST_F(MainWindowHallTest, AServerTransferEmptiesThePendingGroupSets) {
    TZKMForm form(env());
    ASSERT_NE(filledHall(form), nullptr);
    TZKMFormGroups* groups = form.groups();
    ASSERT_TRUE(groups && groups->GrpOpeLstMng_BeApp() && groups->GrpOpeLstMng_BeVte());
    for (qint32 type : {1, 2}) {
        TKXGrpAppOrVteList list;
        auto entry = std::make_unique<KXUsGrp_AppOrVteInfo>();
        entry->zkapvt_gp_id = 12;
        entry->zkapvt_user_id = QStringLiteral("u%1").arg(type);
        list.push_back(std::move(entry));
        groups->dRec_GnGrp_AppOrVteInfoList(type, list);
    }
    ASSERT_EQ(groups->GrpOpeLstMng_BeApp()->get_GpOpeIf_Count(), 1);
    ASSERT_EQ(groups->GrpOpeLstMng_BeVte()->get_GpOpeIf_Count(), 1);
    form.doFree_MainRes();
    form.doIni_MainRes_Sct();
    EXPECT_EQ(groups->GrpOpeLstMng_BeApp()->get_GpOpeIf_Count(), 0);
    EXPECT_EQ(groups->GrpOpeLstMng_BeVte()->get_GpOpeIf_Count(), 0);
}

// The group page's send-money entry opens the transfer dialog for the member.
TEST_F(MainWindowHallTest, TheGroupPagesMoneyEntryOpensTheTransferDialog) {
    TZKMForm form(env());
    ASSERT_NE(filledHall(form), nullptr);
    ASSERT_EQ(form.economy().sendMoneyDialog(), nullptr);
    static_cast<TFrameUsGrpHost&>(*form.groups()).dts_AppSndVRMny(QStringLiteral("u1002"));
    ASSERT_NE(form.economy().sendMoneyDialog(), nullptr);
    EXPECT_TRUE(form.economy().sendMoneyDialog()->isVisible());
}

// The user-contest management dialog shows the old server's contests: a
// server transfer frees it, and the next opening makes a new one.
TEST_F(MainWindowHallTest, AServerTransferFreesTheContestManagementDialog) {
    TZKMForm form(env());
    ASSERT_NE(filledHall(form), nullptr);
    TFmZKAreaCsm& csm = form.zkArea().csmEvents();
    csm.toShowDlg_CsmCntManage();
    QPointer<QWidget> before = csm.mngDialog();
    ASSERT_FALSE(before.isNull());
    form.doFree_MainRes();
    EXPECT_EQ(csm.mngDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    form.doIni_MainRes_Sct();
}

}  // namespace main_window_hall_test
