// The real main window (demo) watches a 9x9 game that two net-level clients
// (u1002 black, u1003 white) play through the test peer in relay mode: it
// enters the running game, shows the position, players and clocks the peer
// sent, follows the next moves and shows the result of a resignation.

#include "GoGameWindow.h"

#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include "client/app/CZKMFormGoWatch.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CKXGoLookOnStudyMng.h"
#include "client/go/CKXGoSGFInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace main_window_go_watch_test {

namespace {

using gotest::RelayClient;

constexpr qint32 kRoom = 100;
constexpr int kBlack = 1;
constexpr int kWhite = 2;

class MainWindowGoWatchTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        QString script = apptest::hallPeerScript();
        script.replace(QStringLiteral("s:demo]"), QStringLiteral("s:$USERID]"));
        startPeer(QStringLiteral("relay\n") + script);
        ASSERT_TRUE(peer.isRelaying());
        peer.relay()->goGames().setPlayerName(QStringLiteral("u1002"), QStringLiteral("Ruoshui"), 15);
        peer.relay()->goGames().setPlayerName(QStringLiteral("u1003"), QStringLiteral("Beifeng"), 8);
    }

    // u1002 and u1003 are paired in room 100 and start a timed 9x9 game,
    // u1002 on black.
    void playersStart() {
        for (RelayClient* c : {&black, &white}) ASSERT_TRUE(c->logIn(peer.normalPort()));
        black.sendSingle(0, 3, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u1003")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return white.got(QStringLiteral("4/0 ")); }, 5000));
        white.send(1, 4, net::SequenceBuilder().integer(0).string("u1002"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return black.got(QStringLiteral("3/1 ")); }, 5000));
        black.send(0, 6, net::SequenceBuilder().integer(2).string("u1003"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return white.got(QStringLiteral("107/2 ")); }, 5000));
        ASSERT_TRUE(black.play.sendProposal(kRoom, rule9(10, 30, 3)));
        ASSERT_TRUE(white.callArrives("ShowGmReqDlg 100 " + gotest::ruleText(rule9(10, 30, 3))));
        white.play.sendProposalAnswer(kRoom, true);
        ASSERT_TRUE(black.callArrives("GMPlayOK 100"));
        black.play.sendGameStart(kRoom, "u1002");
        ASSERT_TRUE(white.callArrives("GMBegin 100 u1002 1"));
    }

    // The players start and play black 2,2 and white 6,6.
    bool twoMovesPlayed() {
        playersStart();
        black.play.sendStone(kRoom, kBlack, 2, 2, 590, 3);
        if (!white.callArrives("PlayGoStone u1002 100 2 2 1 590 3")) return false;
        white.play.sendStone(kRoom, kWhite, 6, 6, 588, 2);
        return black.callArrives("PlayGoStone u1003 100 6 6 2 588 2");
    }

    // demo asks to enter the room; its watching room.
    static TFramePlayGoRoom* entered(TZKMForm& form) {
        form.trsRoot().do_SendTrs(1410, {QString::number(kRoom), QString()});
        const bool opened = QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(kRoom) != nullptr; }, 5000);
        return opened ? form.goGame().get_GamePlayRoom(kRoom) : nullptr;
    }

    // Two moves played, then demo enters the room as a watcher.
    TFramePlayGoRoom* watchAfterTwoMoves(TZKMForm& form) {
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form) || !twoMovesPlayed()) return nullptr;
        return entered(form);
    }

    RelayClient black{QStringLiteral("u1002")};
    RelayClient white{QStringLiteral("u1003")};
};

TEST_F(MainWindowGoWatchTest, TheWindowWatchesARunningGameToTheResignation) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    ASSERT_TRUE(twoMovesPlayed());

    // demo enters the room: a watching room on the position as played.
    ASSERT_EQ(peer.relayRoomMembers(kRoom), (QStringList{"u1002", "u1003"}));
    ASSERT_TRUE(peer.relay()->goGames().isRunning(kRoom));
    ASSERT_EQ(peer.relay()->goGames().moveCount(kRoom), 2);
    TFramePlayGoRoom* room = entered(form);
    ASSERT_NE(room, nullptr) << peer.relayRoomMembers(kRoom).join(',').toStdString();
    EXPECT_EQ(room->get_RoomType(), 3);
    EXPECT_TRUE(room->is_LkOnInGming());
    const TKXGoBoard& board = room->Mng_GamePlay().Logic_Board();
    EXPECT_EQ(board.board_road(), 9);
    EXPECT_EQ(board.get_StoneColor(2, 2), kBlack);
    EXPECT_EQ(board.get_StoneColor(6, 6), kWhite);
    EXPECT_EQ(board.play_history().stone_id.size(), 2);
    EXPECT_TRUE(room->Label_BlackName->text().startsWith(QStringLiteral("Ruoshui")));
    EXPECT_TRUE(room->Label_WhiteName->text().startsWith(QStringLiteral("Beifeng")));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:09:50"));
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:09:48"));
    EXPECT_TRUE(room->Mng_GamePlay().Is_BlackTurn);
    EXPECT_FALSE(room->Btn_PassOne->isEnabled());

    // The clock of the side to move runs; the next moves show with the
    // clocks the players reported.
    clock.advance(3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Label_BlackTime->text() == QStringLiteral("00:09:47"); }, 5000));
    black.play.sendStone(kRoom, kBlack, 4, 4, 580, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_StoneColor(4, 4) == kBlack; }, 5000));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:09:40"));
    EXPECT_FALSE(room->Mng_GamePlay().Is_BlackTurn);
    white.play.sendStone(kRoom, kWhite, 5, 4, 570, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_StoneColor(5, 4) == kWhite; }, 5000));
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:09:30"));
    screenshot(form, "go_watch_room.png");

    // White resigns: black's win is logged, shown and kept in the record.
    white.play.sendSurrender(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_LkOnInGming(); }, 5000));
    EXPECT_TRUE(logHas(*room, QStringLiteral("Beifeng  ") + lang.text("MSG_SURRENDER") + QStringLiteral(" ! ") +
                                  lang.text("MSG_BLACKMIDWIN")));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEOVER")));
    EXPECT_EQ(room->Mng_GamePlay().SGF_Info().game_result, QStringLiteral("BM+"));
    EXPECT_TRUE(room->Img_RstF_BK->isVisibleTo(room));
    screenshot(form, "go_watch_result.png");
}

// The server declares the watched game not valid (830, a notice only the
// server sends): the watcher's game ends without a result, its clocks stand
// and the room waits for the next game.
TEST_F(MainWindowGoWatchTest, AWatchedGameDeclaredNotValidEndsWithoutAResult) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = watchAfterTwoMoves(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->is_LkOnInGming());
    const platform::LanguageTexts& lang = form.langTexts();
    form.trsRoot().do_ReceiveTrs(
        TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, 830, std::make_unique<TKXGONETSERIntegerObject>(kRoom))));
    EXPECT_FALSE(room->is_LkOnInGming());
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMINGNOTVLD")));
    EXPECT_EQ(room->Mng_GamePlay().SGF_Info().game_result, QStringLiteral("NOUSE"));
    EXPECT_TRUE(room->Img_RstF_EQ->isVisibleTo(room));
    EXPECT_FALSE(room->Img_RstF_BK->isVisibleTo(room));
    EXPECT_FALSE(room->Img_RstF_WT->isVisibleTo(room));
    EXPECT_TRUE(room->Pnl_GmRdy->isVisibleTo(room));
    EXPECT_TRUE(room->SBtn_GmDRdy->isEnabled());
    const QString blackTime = room->Label_BlackTime->text();
    clock.advance(3000);
    QTest::qWait(200);
    EXPECT_EQ(room->Label_BlackTime->text(), blackTime);
}

TEST_F(MainWindowGoWatchTest, TheStudyWindowStartsFromTheGameAsPlayedSoFar) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = watchAfterTwoMoves(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->Btn_RStudy->isEnabled());
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    const TKXGoBoard& board = study->board().Logic_Board();
    EXPECT_EQ(board.board_road(), 9);
    EXPECT_EQ(board.get_StoneColor(2, 2), kBlack);
    EXPECT_EQ(board.get_StoneColor(6, 6), kWhite);
    // Its record follows the next move of the game.
    black.play.sendStone(kRoom, kBlack, 4, 4, 580, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return study->board().SGF_Info().stone_id.size() == 3; }, 5000));
}

TEST_F(MainWindowGoWatchTest, AWatcherHandedTheLeadWhileStonesAreTriedChoosesTheSideToMove) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = watchAfterTwoMoves(form);
    ASSERT_NE(room, nullptr);
    white.play.sendSurrender(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_LkOnInGming(); }, 5000));

    // The room owner (u1002) opens the review and tries stones.
    black.sendSingle(0, 1250, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_Discussing(); }, 5000));
    EXPECT_FALSE(room->Btn_DiscussOver->isVisibleTo(room)) << "ending the review is the owner's";
    EXPECT_FALSE(room->Btn_RecPower->isVisibleTo(room));
    black.sendSingle(0, 1264, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return room->Mng_GamePlay().Now_Mod == TKXGoGamePlayManager::kModDiscuss; }, 5000));
    EXPECT_FALSE(room->Rbt_BKFirst->isEnabled());

    // He hands the lead to a user the hall does not know: the leader's label
    // stays as it was, and the chat pane tells the choice under that name.
    const QString leader = room->Label_ChgUsNick->text();
    black.send(0, 1274, net::SequenceBuilder().integer(kRoom).string("u9999"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return room->WBsw_ChatInfo->toPlainText().contains(leader + QStringLiteral("  被指定为复盘主持人。")); },
        5000))
        << room->WBsw_ChatInfo->toPlainText().toStdString();
    EXPECT_EQ(room->Label_ChgUsNick->text(), leader);
    EXPECT_FALSE(room->Mng_GamePlay().Is_DiscussOwner);

    // He hands the lead to demo: demo tries stones and chooses who moves.
    black.send(0, 1274, net::SequenceBuilder().integer(kRoom).string("demo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Is_DiscussOwner; }, 5000));
    EXPECT_TRUE(room->Btn_AddBlack->isEnabled());
    EXPECT_TRUE(room->Rbt_BKFirst->isEnabled());
    EXPECT_TRUE(room->Rbt_WTFirst->isEnabled());
    EXPECT_EQ(room->Rbt_BKFirst->isChecked(), room->Mng_GamePlay().Is_BlackTurn);
    EXPECT_FALSE(room->Btn_DiscussOver->isVisibleTo(room));
    screenshot(form, "go_watch_review_lead.png");
}

}  // namespace

}  // namespace main_window_go_watch_test
