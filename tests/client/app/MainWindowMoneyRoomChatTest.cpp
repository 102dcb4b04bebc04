// Chat in the lottery and reward rooms names the sender's level in the
// program's own game.

#include "GoGameWindow.h"

#include "client/app/CZKMFormRewardRooms.h"
#include "client/hall/TKXChatLines.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/protocol/RewardRoomMessages.h"
#include "client/room/TKXMoneyRoomFrame.h"

#include <QTextDocumentFragment>

namespace main_window_money_room_chat_test {

namespace {

// Opens a lottery room and a reward room by handing their entry records straight to the form, then
// sends the same chat text to both. The expected lines are built with an explicit game number, 1
// and 0, while the rooms get no such number and must follow PT_GM_TYPE. Each chat pane has to hold
// the first line and not the second.
class MainWindowMoneyRoomChatTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowMoneyRoomChatTest, LotteryAndRewardRoomsShowTheLevelOfTheProgramsGame) {
    TZKMForm form(env());
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    const TKXGoUserInfo* sender = hall->get_UserInfo_InAll(QStringLiteral("u1002"));
    ASSERT_NE(sender, nullptr);
    // The sender's Chinese chess level differs from his Go level.
    TKXGoUserInfo changed(sender);
    // A gap of 3 between the two levels makes the two expected lines differ; with equal levels the
    // final checks could not tell which one was used.
    changed.us_cchs_level = changed.user_level + 3;
    hall->user_Add(1, &changed, true);
    for (const qint32 room : {301, 302}) {
        TKXGoRoomInfo listed;
        listed.room_num = room;
        hall->roomAll_Add(&listed, true);
    }
    TKXLotteryRoomEntry lottery;
    lottery.rmid = 301;
    form.rewardRooms().dRec_CmInLotteryRm(lottery);
    TKXRewardRoomEntry reward;
    reward.rmid = 302;
    form.rewardRooms().dRec_CmInReWardRm(reward);
    form.PT_GM_TYPE = 1;  // the Chinese chess program
    const QString said = QStringLiteral("你好");
    const TKXChatLines lines = form.chatLines();
    // The panes are read as plain text, so the expected HTML is flattened the same way before
    // comparing.
    const auto plain = [](const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); };
    const QString chessLine = plain(lines.get_ShowChatMsg_New(QStringLiteral("u1002"), said, 1));
    const QString goLine = plain(lines.get_ShowChatMsg_New(QStringLiteral("u1002"), said, 0));
    // Stops here if the levels leave no trace in the text.
    ASSERT_NE(chessLine, goLine);
    for (const qint32 room : {301, 302}) {
        int tab = -1;
        auto* frame = dynamic_cast<TKXMoneyRoomFrame*>(form.get_RoomFrame(room, tab));
        ASSERT_NE(frame, nullptr) << room;
        form.dotrs_ShowChatMsg(room, QStringLiteral("u1002"), said);
        const QString shown = frame->Wbw_LkOnChat->toPlainText();
        EXPECT_TRUE(shown.contains(chessLine)) << room << " " << shown.toStdString();
        EXPECT_FALSE(shown.contains(goLine)) << room;
    }
}

}  // namespace

}  // namespace main_window_money_room_chat_test
