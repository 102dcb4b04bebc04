// Web broadcast rooms through the test peer in relay mode, with the real
// main window: a manager creates one from the hall, another user enters it
// and sees its message, the manager changes the message (both halls list
// the new one) and deletes the room (its tab closes). A room whose address
// is not a web page never offers or opens it.

#include "GoGameWindow.h"
#include "ModalAnswer.h"

#include "client/controls/WebPane.h"
#include "client/go/broadcast/CDlgMsgInput.h"
#include "client/go/broadcast/CFmNetBoc.h"
#include "client/hall/CDlgCrtNewRm.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QIcon>
#include <QLineEdit>
#include <QTabWidget>

namespace main_window_web_broadcast_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

// Entry boxes that keep the pages they were asked to open.
class UrlBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString&) override { return false; }
    void warnOk(const QString&, const QString&) override {}
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

// The body of the last frame of a kind a client got, decoded.
SerObjectPtr lastBody(const RelayClient& c, const QString& head) {
    for (auto it = c.frames.crbegin(); it != c.frames.crend(); ++it)
        if (it->startsWith(head))
            return TKXGONETSERCodeUtils::decodeSEROBJ(QByteArray::fromHex(it->mid(head.size()).toLatin1()));
    return nullptr;
}

class MainWindowWebBroadcastTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        QString script = apptest::hallPeerScript();
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        startPeer(QStringLiteral("relay\n") + script);
    }
    TZKMFormEnv webEnv() {
        TZKMFormEnv e{clock, urls, folder.path()};
        e.boxes = &boxes;
        e.sound = &sound;
        e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        e.quitApplication = [] {};
        return e;
    }
    template <class D>
    void answerNextModal(std::function<void(D&)> answer) {
        apptest::answerNextModal<D>(modalTimers, std::move(answer));
    }
    // Shows the window, logs it and the other user in; the hall, or null.
    TFrameHall* logInWith(TZKMForm& form, RelayClient& other) {
        form.resize(1100, 760);
        form.show();
        TFrameHall* hall = loggedIn(form);
        return hall && other.logIn(peer.normalPort()) ? hall : nullptr;
    }
    static TFmNetBoc* openRoom(TZKMForm& form) {
        TFmNetBoc* room = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (room = form.findChild<TFmNetBoc*>()) != nullptr && room->isVisible(); }, 5000);
        return shown ? room : nullptr;
    }
    static QString tabText(const TZKMForm& form) {
        return form.PageControl_Main->tabText(form.PageControl_Main->currentIndex());
    }
    // Whether the shown tab bears that room tab picture.
    static bool tabShowsPicture(const TZKMForm& form, int picture) {
        const QImage& expected = form.RES_MIX->HallRmTabList.at(picture);
        const QImage shown =
            form.PageControl_Main->tabIcon(form.PageControl_Main->currentIndex()).pixmap(expected.size()).toImage();
        return shown.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
    }
    QString text(const TZKMForm& form, const char* key) const { return form.langTexts().text(QLatin1String(key)); }

    UrlBoxes urls;
    QObject modalTimers;
};

TEST_F(MainWindowWebBroadcastTest, ManagerCreatesEditsAndDeletesAndTheOtherUserFollows) {
    TZKMForm form(webEnv());
    RelayClient other{QStringLiteral("u1003")};
    TFrameHall* hall = logInWith(form, other);
    ASSERT_NE(hall, nullptr);
    form.USER_INFO->ustp_ptf = 8;

    // The manager picks the web broadcast kind in the hall's dialog.
    const QString url = QStringLiteral("https://live.example.org/go?id=7&x=%3Cb%3E");
    const QString msg = QStringLiteral("名人战 <i>&</i>");
    answerNextModal<TDlgCrtNewRm>([&](TDlgCrtNewRm& dlg) {
        dlg.Lbl_CRm_NtBocClick();
        dlg.Edt_NtBcUrl->setText(url);
        dlg.REdt_RmMsg_2->setPlainText(msg);
        dlg.Btn_OkClick();
    });
    hall->Btn_CreateRoomClick();
    TFmNetBoc* room = openRoom(form);
    ASSERT_NE(room, nullptr);
    const qint32 rm = room->get_RoomNum();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->get_NetBocUrl(), url);
    EXPECT_EQ(room->get_ChessType(), 0);
    EXPECT_TRUE(room->Pnl_BtnMng->isVisible());
    const QString title = platform::fillPlaceholders(text(form, "ROOM_NBCPGO"), {QString::number(rm)});
    EXPECT_EQ(room->get_FrameTitleInfo(), title + QStringLiteral(" 【 ") + msg + QStringLiteral(" 】"));
    // A new tab bears the bare title and the Go picture; the message comes
    // with the hall's report.
    EXPECT_EQ(tabText(form), title);
    EXPECT_TRUE(tabShowsPicture(form, 0));
    // The server's texts stand in the page as text, not as markup.
    const QString page = room->Wbw_NetBoc->toPlainText();
    EXPECT_TRUE(page.contains(msg)) << page.toStdString();
    EXPECT_TRUE(page.contains(url)) << page.toStdString();
    EXPECT_TRUE(page.contains(text(form, "NBC_PAGEOPEN")));

    // The other user's hall lists the room; entering it brings its page and message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("108/2 ")); }, 5000));
    other.send(0, 904, SequenceBuilder().integer(rm).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("1181/1 ")); }, 5000));
    ASSERT_TRUE(other.hasFrame(1181, 1, SequenceBuilder().integer(rm).integer(0).string(url).string(msg)));

    // The page's link opens the address in the system's browser.
    emit room->Wbw_NetBoc->anchorClicked(QUrl(WebPane::callHref(QStringLiteral("open_NetBoc"), {})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !urls.opened.isEmpty(); }, 5000));
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(url)});

    // A new message: the title follows the hall's report, in both halls.
    const QString next = QStringLiteral("半决赛 14:00");
    answerNextModal<TDlgMsgInput>([&](TDlgMsgInput& dlg) {
        EXPECT_EQ(dlg.REdt_RmMsg->toPlainText(), msg);
        dlg.REdt_RmMsg->setPlainText(next);
        dlg.SBtn_OKClick();
    });
    room->Mnu_UpdMsgClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->get_RoomMsg() == next; }, 5000));
    EXPECT_EQ(tabText(form), title + QStringLiteral(" 【 ") + next + QStringLiteral(" 】"));
    EXPECT_TRUE(room->Wbw_NetBoc->toPlainText().contains(next));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const SerObjectPtr record = lastBody(other, QStringLiteral("108/2 "));
            const auto listed = record ? trs_SERToRoomInfo(record.get()) : nullptr;
            return listed && listed->room_num == rm && listed->room_msg == next;
        },
        5000));
    screenshot(form, "go_web_broadcast_room.png");

    // Deleting: the room goes when the hall drops it, in both clients.
    room->Mnu_DelRmClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFmNetBoc*>() == nullptr; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.contains(text(form, "ROOM_NTBCLS")); }, 5000));
    EXPECT_EQ(hall->get_RoomInfo_InAll(rm), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("991/0 ")); }, 5000));
    EXPECT_TRUE(other.frames.contains(QStringLiteral("991/0 ") +
                                      QString::fromLatin1(TKXGONETSERIntegerObject(rm).get_Encoded().toHex())));
}

// Another user's room, entered from the hall: no managers' button, an
// address that is not a web page is neither offered nor opened, and the
// hall's changes reach the room only while it is the page shown.
TEST_F(MainWindowWebBroadcastTest, EnteredRoomFollowsTheManagerAndNeverOpensAHostileAddress) {
    TZKMForm form(webEnv());
    RelayClient manager{QStringLiteral("u1002")};
    TFrameHall* hall = logInWith(form, manager);
    ASSERT_NE(hall, nullptr);

    struct Case {
        QString url;
        qint32 game;
        const char* titleKey;  // by game: Go, Chinese chess, anything else international chess
        int tabImage;          // likewise 0, 1, 2
        bool closeUnseen;      // the hall is shown when the room goes
    };
    const Case cases[] = {
        {QStringLiteral("javascript:alert(document.cookie)"), 1, "ROOM_NBCPCC", 1, false},
        {QStringLiteral("file:///etc/passwd"), 2, "ROOM_NBCPIC", 2, true},
        {QStringLiteral("https://live.example.org/") + QString(TFmNetBoc::kMaxUrlLength, u'a'), 7, "ROOM_NBCPIC", 2,
         false},
    };
    for (const Case& c : cases) {
        const QString& hostile = c.url;
        const int rooms = int(manager.frames.filter(QStringLiteral("1181/1 ")).size());
        manager.send(0, 1180, SequenceBuilder().integer(c.game).string(hostile).string(QStringLiteral("象棋")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return manager.frames.filter(QStringLiteral("1181/1 ")).size() > rooms; }, 5000));
        const SerObjectPtr opened = lastBody(manager, QStringLiteral("1181/1 "));
        const qint32 rm = BodyReader(opened.get()).integer(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hall->get_RoomInfo_InAll(rm) != nullptr; }, 5000));

        form.dotrs_AppComInRoom(rm);
        TFmNetBoc* room = openRoom(form);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->get_RoomNum(), rm);
        EXPECT_EQ(room->get_ChessType(), c.game);
        EXPECT_FALSE(room->Pnl_BtnMng->isVisible());
        const QString title = platform::fillPlaceholders(text(form, c.titleKey), {QString::number(rm)});
        EXPECT_EQ(tabText(form), title);
        EXPECT_TRUE(tabShowsPicture(form, c.game == 1 ? 1 : 2)) << c.game;
        EXPECT_TRUE(room->Wbw_NetBoc->toPlainText().contains(text(form, "NBC_URLBAD")));
        EXPECT_FALSE(room->Wbw_NetBoc->toHtml().contains(QStringLiteral("open_NetBoc")));
        room->open_NetBocPage();
        room->Btn_RefreshClick();
        QTest::qWait(50);
        EXPECT_TRUE(urls.opened.isEmpty()) << hostile.left(40).toStdString();

        // A new message while the hall is shown leaves the room as it was.
        const int roomPage = form.PageControl_Main->currentIndex();
        form.PageControl_Main->setCurrentIndex(0);
        manager.send(0, 1184, SequenceBuilder().integer(rm).string(QStringLiteral("unseen")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return hall->get_RoomInfo_InAll(rm) && hall->get_RoomInfo_InAll(rm)->room_msg == "unseen"; }, 5000));
        EXPECT_EQ(room->get_RoomMsg(), QStringLiteral("象棋"));
        form.PageControl_Main->setCurrentIndex(roomPage);

        // The manager's new message reaches the open room; an empty one leaves the bare title.
        manager.send(0, 1184, SequenceBuilder().integer(rm).string(QString()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room->get_RoomMsg().isEmpty(); }, 5000));
        EXPECT_EQ(room->get_FrameTitleInfo(), title);
        EXPECT_EQ(tabText(form), title);

        // The manager deletes it: the room closes, with a notice when it is the page shown.
        boxes.shown.clear();
        if (c.closeUnseen) form.PageControl_Main->setCurrentIndex(0);
        manager.sendSingle(0, 1183, std::make_unique<TKXGONETSERIntegerObject>(rm));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFmNetBoc*>() == nullptr; }, 5000));
        // The notice comes once the message has been handled.
        if (c.closeUnseen)
            QCoreApplication::processEvents();
        else
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, 5000));
        EXPECT_EQ(boxes.shown, c.closeUnseen ? QStringList() : QStringList{text(form, "ROOM_NTBCLS")});
    }
}

// Another manager changes the message of a room the window's user created
// and deletes it: the creator's room follows both.
TEST_F(MainWindowWebBroadcastTest, AnotherManagerEditsAndDeletesTheCreatorsRoom) {
    TZKMForm form(webEnv());
    RelayClient manager{QStringLiteral("u1009")};
    TFrameHall* hall = logInWith(form, manager);
    ASSERT_NE(hall, nullptr);
    form.USER_INFO->ustp_ptf = 8;
    answerNextModal<TDlgCrtNewRm>([&](TDlgCrtNewRm& dlg) {
        dlg.Lbl_CRm_NtBocClick();
        dlg.Edt_NtBcUrl->setText(QStringLiteral("https://live.example.org/go"));
        dlg.REdt_RmMsg_2->setPlainText(QStringLiteral("名人战"));
        dlg.Btn_OkClick();
    });
    hall->Btn_CreateRoomClick();
    TFmNetBoc* room = openRoom(form);
    ASSERT_NE(room, nullptr);
    const qint32 rm = room->get_RoomNum();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.got(QStringLiteral("108/2 ")); }, 5000));

    const QString next = QStringLiteral("决赛 19:00");
    manager.send(0, 1184, SequenceBuilder().integer(rm).string(next));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->get_RoomMsg() == next; }, 5000));
    EXPECT_TRUE(tabText(form).contains(next));

    manager.sendSingle(0, 1183, std::make_unique<TKXGONETSERIntegerObject>(rm));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFmNetBoc*>() == nullptr; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.contains(text(form, "ROOM_NTBCLS")); }, 5000));
    EXPECT_EQ(hall->get_RoomInfo_InAll(rm), nullptr);
}

}  // namespace

}  // namespace main_window_web_broadcast_test
