#pragma once

// The real main window in a Go game against the test peer: the fixture the
// main window's Go tests share.

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGoGame.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameHall.h"
#include "client/net/TKXGONETUtils.h"
#include "client/controls/WebPane.h"
#include "client/room/TKXPlayRoomFrame.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/LanguageTexts.h"
#include "ConditionsAnswer.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace gowindow {

class RecordingSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray& wave) override { played << wave; }
    QList<QByteArray> played;
};

// The real main window against the test peer: its environment, the login
// into the small hall, and what the peer received.
class GoWindowTest : public ::testing::Test {
protected:
    void startPeer(const QString& script) {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(peer.listen());
        QString error;
        ASSERT_TRUE(peer.loadScript(script, &error)) << error.toStdString();
        // The peer's time stands while the windows' clocks move by hand.
        if (peer.relay()) peer.relay()->setClock([] { return qint64(0); });
    }

    // The small hall in relay mode; each login is answered with its own id.
    void startRelayPeer() {
        QString script = apptest::hallPeerScript();
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        startPeer(QStringLiteral("relay\n") + script);
    }

    TZKMFormEnv env() {
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.sound = &sound;
        e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        e.quitApplication = [] {};
        return e;
    }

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

    // The user information dialog of a user listed in the hall, once shown.
    static TDialogUserInfo* openUserInfo(TZKMForm& form, TFrameHall& hall, const QString& usid) {
        hall.USID_SHOW = usid;
        hall.MenuUs_UsinfoClick();
        TDialogUserInfo* info = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                info = form.dialogs().getDlg_As<TDialogUserInfo>(TDialogUserInfo::kDialogKind);
                return info && info->isVisible();
            },
            10000);
        return shown ? info : nullptr;
    }

    static TKXGOGameRuleInfo rule9(qint32 base, qint32 sec, qint32 count) {
        TKXGOGameRuleInfo r;
        r.game_rule = 1;
        r.game_road = 9;
        r.game_type = 2;
        r.time_base = base;
        r.time_sec = sec;
        r.time_count = count;
        r.regt_count = 2;
        r.orbit_judge = true;
        r.stone_col = 1;
        return r;
    }

    // The server pairs demo (owner) with Ruoshui in a room, the conditions
    // are set and the server starts the game with demo on black.
    TFramePlayGoRoom* pairedGame(TZKMForm& form, const TKXGOGameRuleInfo& rule, qint32 roomId = 50) {
        apptest::ConditionsAnswer conditions(rule);
        if (!peer.sendOnNormal(TKXGONETUtils::crt_Msg(
                2, 107, net::SequenceBuilder().integer(roomId).integer(2).string("demo").string("u1002").build())))
            return nullptr;
        if (!QTest::qWaitFor([&] { return conditions.answered; }, 5000)) return nullptr;
        TFramePlayGoRoom* room = form.goGame().get_GamePlayRoom(roomId);
        if (!room) return nullptr;
        peer.sendOnNormal(
            TKXGONETUtils::crt_Msg(0, 606, net::SequenceBuilder().integer(roomId).string("demo").build()));
        return QTest::qWaitFor([&] { return room->is_InGaming(); }, 5000) ? room : nullptr;
    }

    QList<QByteArray> bodiesOf(qint32 op) const {
        QList<QByteArray> bodies;
        for (const TestPeer::Received& r : peer.received())
            if (r.port == PeerPort::Normal && r.op == op) bodies << r.body;
        return bodies;
    }
    bool sent(qint32 op, net::SequenceBuilder& body) {
        const QByteArray want = body.build()->get_Encoded();
        return QTest::qWaitFor([&] { return bodiesOf(op).contains(want); }, 5000);
    }
    static bool logHas(const TFramePlayGoRoom& room, const QString& text) {
        return !text.isEmpty() && room.Memo_ResultInfo->toPlainText().contains(text);
    }
    // The entry of a room's user menu as it is prepared for usid (a click on
    // the user's name in the chat pane), the menu itself closed again.
    static QAction* userMenuEntry(TKXPlayRoomFrame& room, const QString& usid, const char* entry) {
        room.WBsw_ChatInfo->callFunction(QStringLiteral("set_pm"), {usid});
        room.PopMenu_User->hide();
        return room.PopMenu_User->findChild<QAction*>(QLatin1String(entry));
    }
    static void screenshot(QWidget& w, const char* name) {
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name));
    }

    static QStringList visibleItems(const QMenu& menu) {
        QStringList items;
        for (const QAction* a : menu.actions())
            if (a->isVisible() && !a->isSeparator()) items << a->text();
        return items;
    }

    // The button shows the skin's picture the window's tip file names, as the
    // tips show it beside their texts.
    static ::testing::AssertionResult showsTipPicture(const TZKMForm& form, const QPushButton* button,
                                                      const char* file) {
        QImage tip(form.RootPath_EXE + QStringLiteral("other/faces/") + QLatin1String(file));
        if (tip.isNull()) return ::testing::AssertionFailure() << "no tip picture " << file;
        tip = tip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown =
            button->icon().pixmap(tip.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (shown != tip)
            return ::testing::AssertionFailure() << button->objectName().toStdString() << " shows no " << file;
        if (!button->text().isEmpty())
            return ::testing::AssertionFailure() << button->objectName().toStdString() << " keeps its text";
        return ::testing::AssertionSuccess();
    }

    // The tools button shows the picture and the hint of its next click, and
    // a click hides or shows its panel: twice, back to where it began.
    static void toolsButtonFollowsItsPanel(const TZKMForm& form, QPushButton* button, const QWidget& panel) {
        const platform::LanguageTexts& lang = form.langTexts();
        for (int click = 0; click < 2; ++click) {
            const bool shown = panel.isVisible();
            EXPECT_TRUE(showsTipPicture(form, button, shown ? "bt_htp.png" : "bt_stp.png")) << click;
            EXPECT_EQ(button->toolTip(), lang.text(shown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR")) << click;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_NE(panel.isVisible(), shown) << click;
        }
    }

    // A player who is no manager opens the room menu with its button: the
    // call for a manager with its two reasons opens under the button. Writes
    // the window with the menu and its submenu open.
    static void roomMenuOpensUnderItsButton(TZKMForm& form, TKXPlayRoomFrame& room, const char* name) {
        const platform::LanguageTexts& lang = form.langTexts();
        QTest::mouseClick(room.Btn_RMenu, Qt::LeftButton);
        QMenu& menu = *room.R_UsOptMenu;
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000));
        EXPECT_EQ(visibleItems(menu), QStringList{lang.text("MENU_CALLPTMNG")});
        EXPECT_TRUE(room.Menu_CallMng->menuAction()->isEnabled());
        EXPECT_EQ(visibleItems(*room.Menu_CallMng),
                  (QStringList{lang.text("MENU_CMNG_GMROGUE"), lang.text("MENU_CMNG_RMIMPOLITE")}));
        const QRect button(room.Btn_RMenu->mapToGlobal(QPoint(0, 0)), room.Btn_RMenu->size());
        EXPECT_GT(menu.geometry().top(), button.bottom()) << "the menu opens under its button";
        EXPECT_LE(menu.geometry().left(), button.right());

        menu.setActiveAction(room.Menu_CallMng->menuAction());
        QTest::keyClick(&menu, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.Menu_CallMng->isVisible(); }, 2000));
        QTest::qWait(50);
        QImage shot = form.grab().toImage();
        {
            QPainter p(&shot);
            const QPoint origin = form.mapToGlobal(QPoint(0, 0));
            for (QMenu* m : {&menu, room.Menu_CallMng}) p.drawPixmap(m->geometry().topLeft() - origin, m->grab());
        }
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name));
        room.Menu_CallMng->hide();
        menu.hide();
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    apptest::RecordingQueryBoxes boxes;
    apptest::NoEntryBoxes plain;
    RecordingSound sound;
};

}  // namespace gowindow
