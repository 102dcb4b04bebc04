// The chat panes of every game's play and contest rooms in the real main
// window: a right-button press opens the pane's font menu (the Go and chess
// play rooms also offer to clear the chat), its items change that pane's
// font, and the pane shows no menu of its own.

#include "GoGameWindow.h"

#include "client/app/CZKMFormRooms.h"
#include "client/room/TKXContestRoomFrame.h"
#include "client/room/TKXWebPaneMenu.h"

namespace main_window_room_panes_test {

namespace {

// Builds each room frame directly for a game and room type, with no server entry, and drives its
// chat panes by simulated right presses. One table row gives one frame, and each of its panes goes
// through the same round: press, check which pane the menu belongs to, enlarge the font, close the
// menu. Rooms that offer clearing then get a second press to empty the chat.
class MainWindowRoomPanesTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }

    // Mouse events of a scroll area arrive at its viewport, so the press is sent there. No release
    // follows: the press alone must open the menu.
    static void rightPress(WebPane* pane) { QTest::mousePress(pane->viewport(), Qt::RightButton, {}, QPoint(10, 10)); }
};

}  // namespace

TEST_F(MainWindowRoomPanesTest, ARightPressOpensThePanesFontMenu) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);

    struct Case {
        const char* what;
        qint32 game;
        qint32 type;
        bool clearable;
    } const cases[] = {
        {"Go play room", 0, TKXGoFrameInterface::kRmGamePlay, true},
        {"Chinese chess play room", 1, TKXGoFrameInterface::kRmGamePlay, true},
        {"chess play room", 2, TKXGoFrameInterface::kRmGamePlay, true},
        {"draughts play room", 3, TKXGoFrameInterface::kRmGamePlay, false},
        {"gomoku play room", 4, TKXGoFrameInterface::kRmGamePlay, false},
        {"Go contest room", 0, TKXGoFrameInterface::kRmContestGame, false},
        {"Chinese chess contest room", 1, TKXGoFrameInterface::kRmContestGame, false},
        {"chess contest room", 2, TKXGoFrameInterface::kRmContestGame, false},
        {"draughts contest room", 3, TKXGoFrameInterface::kRmContestGame, false},
    };
    qint32 roomid = 600;
    for (const Case& c : cases) {
        // The frame belongs to this pointer and is destroyed at the end of the round, before the
        // next row's frame is made.
        const std::unique_ptr<TKXGoFrameInterface> made = crt_RoomFrameOfType(form, c.game, c.type);
        auto* room = dynamic_cast<TKXPlayRoomFrame*>(made.get());
        ASSERT_NE(room, nullptr) << c.what;
        // Counts up before use, so the nine rows get the numbers 601 to 609.
        room->set_RoomNum(++roomid);
        room->resize(1000, 700);
        room->show();
        QList<WebPane*> panes{room->WBsw_ChatInfo};
        // Contest rooms have a second pane, which shares the room's menu and must become its
        // target when pressed.
        if (auto* contest = dynamic_cast<TKXContestRoomFrame*>(room)) panes << contest->Wbw_GmChat;
        for (WebPane* pane : panes) {
            ASSERT_NE(pane, nullptr) << c.what;
            pane->show();
            QCoreApplication::processEvents();
            // Read before the press, since the check below is relative: the size must grow by
            // exactly 1.
            const int font = pane->bodyFontPixelSize();
            rightPress(pane);
            EXPECT_TRUE(room->PopMenu_WBOpe->isVisible()) << c.what;
            EXPECT_EQ(room->paneMenu().menuPane(), pane) << c.what;
            // Clearing is offered on WBsw_ChatInfo alone; for Wbw_GmChat the item must stay
            // hidden.
            EXPECT_EQ(room->paneMenu().MnWBOpe_ClrInfo->isVisible(), c.clearable && pane == room->WBsw_ChatInfo)
                << c.what;
            room->paneMenu().MnWBOpe_IncFtSz->trigger();
            // Closed before the next press, so that the open popup does not stand in its way.
            room->PopMenu_WBOpe->close();
            EXPECT_EQ(pane->bodyFontPixelSize(), font + 1) << c.what;
            // The pane's own menu never opens.
            EXPECT_EQ(pane->contextMenuPolicy(), Qt::PreventContextMenu) << c.what;
        }
        if (c.clearable) {
            room->add_ChatMsg(QStringLiteral("<p>chat line</p>"));
            rightPress(room->WBsw_ChatInfo);
            room->paneMenu().MnWBOpe_ClrInfo->trigger();
            room->PopMenu_WBOpe->close();
            EXPECT_FALSE(room->WBsw_ChatInfo->toHtml().contains(QStringLiteral("chat line"))) << c.what;
        }
    }
}

}  // namespace main_window_room_panes_test
