// The real main window (demo) in a Chinese chess contest through the test
// peer: the scheduler's room message opens the contest room in its
// full-screen window with the ready countdown, demo guesses to move first and
// the start puts him on red with the player's tools; the game's end shows
// the result and the window returns to its work area.

#include "DraughtsWindowTest.h"

#include "client/app/CZKMFormBets.h"
#include "client/app/CZKMFormCChsContest.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGoContest.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/cchess/room/CDlgCtGmFullScrCC.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "client/net/ContestGameOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/ContestGameTargets.h"
#include "client/room/TDlgZKCntGuessFst.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace main_window_cchs_contest_test {

namespace {

constexpr qint32 kRoom = 710;
// A game of a personal score contest in Chinese chess (game kind 1).
const QString kGame = QStringLiteral("3~g~1~5~7~D~x~2~14");

class MainWindowCChsContestTest : public pdwindow::DraughtsWindowTest {
protected:
    // The scheduler (the net-level client) puts on demo (user 1) against u1002.
    void scheduleGame(qint32 countdown) {
        net::SequenceBuilder users;
        users.string("demo").string("u1002");
        other.send(1, 5005,
                   net::SequenceBuilder()
                       .integer(kRoom)
                       .string("C1")
                       .string(kGame)
                       .string("demo")
                       .string("demo")
                       .integer(6)
                       .integer(1500)
                       .string("u1002")
                       .string("u1002")
                       .integer(5)
                       .integer(1400)
                       .integer(countdown)
                       .boolean(false)
                       .boolean(false)
                       .sequence(users));
    }
};

TEST_F(MainWindowCChsContestTest, TheSchedulersStepsOpenAndStartTheRoomInItsFullScreenWindow) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    // demo chooses to move first in the guess dialog.
    int guesses = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<TDlgZKCntGuessFst*>(QApplication::activeModalWidget());
        if (!dialog) dialog = dynamic_cast<TDlgZKCntGuessFst*>(QApplication::activeWindow());
        if (!dialog || !dialog->isVisible()) return;
        ++guesses;
        dialog->do_SelOk();
    });
    answer.start(20);
    // The contest area knows the game and how a draw ends it.
    TKXZKGameInfo game;
    game.set_gmSeqId(kGame);
    game.zkgm_cntseqid = QStringLiteral("C1");
    form.goContest().contests().add_OneGmInfo(&game);
    TKXZKGameInfo* known = form.goContest().contests().get_GameInfo(kGame);
    ASSERT_NE(known, nullptr);
    known->zkgm_stdoffopk_showstr = QStringLiteral("和棋时先行方判负");

    // The peer counts the ready second down before it asks for the guess.
    scheduleGame(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsContest().get_CCZKCntGmRm(kRoom) != nullptr; }, 5000));
    auto* window = dynamic_cast<TDlgCtGmFullScrCC*>(form.dialogs().get_GmFullScrDlg(kRoom));
    ASSERT_NE(window, nullptr);
    TFmCCZKCntGmRm& room = window->room();
    EXPECT_EQ(room.get_ChessType(), 1);
    EXPECT_EQ(room.get_RoomType(), TKXGoFrameInterface::kRmContestGame);

    // The guess goes out; the start makes demo red with the player's tools.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return room.status() == TKXContestGameFrame::kStatusPlaying &&
                   room.manager().Mng_Mode == TFmCCZKCntGmRm::Mng::kModPlay;
        },
        5000));
    EXPECT_EQ(guesses, 1);
    EXPECT_FALSE(bodiesOf(contestgameops::kOpGuess).isEmpty());
    EXPECT_EQ(room.is_SelfIsFirst(), 1);
    EXPECT_TRUE(room.manager().Game_Turn);
    EXPECT_TRUE(room.manager().self_IsRed());
    EXPECT_EQ(room.SpTm_Rd_AllTm->text(), QStringLiteral("00:10:00"));
    EXPECT_TRUE(room.Btn_ToLoss->isEnabled());
    EXPECT_TRUE(room.Btn_ToStdOff->isEnabled());
    EXPECT_TRUE(room.Pnl_PlayTools->isVisibleTo(window));
    EXPECT_FALSE(room.Pnl_GmReady->isVisibleTo(window));
    EXPECT_TRUE(room.Label_RedName->text().startsWith(form.USER_INFO->user_nickname));
    EXPECT_TRUE(window->isVisible());
    screenshot(*window, "cchess_contest_started.png");

    // The first-move text is in the memo and heads the draw question; a
    // draw not offered leaves the button on.
    EXPECT_TRUE(room.Memo_ResultInfo->toPlainText().contains(known->zkgm_stdoffopk_showstr));
    // Its lines each follow a "=========", none a play room's "----------".
    const QStringList log = room.Memo_ResultInfo->lines();
    const qsizetype firstAt = log.indexOf(known->zkgm_stdoffopk_showstr);
    ASSERT_GT(firstAt, 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.at(firstAt - 1), QStringLiteral("========="));
    EXPECT_FALSE(log.contains(QStringLiteral("----------"))) << log.join('\n').toStdString();
    boxes.answerOf = [](const TKXQueryRequest&) { return 2; };
    room.Btn_ToStdOff->click();
    boxes.answerOf = nullptr;
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_TRUE(boxes.shown.last().startsWith(QStringLiteral(" 【 和棋时先行方判负 】 ")))
        << boxes.shown.last().toStdString();
    EXPECT_TRUE(room.Btn_ToStdOff->isEnabled());

    // While the game runs the player reads the players' pane: the other
    // player's line reaches it, a watcher's only the watchers' pane.
    EXPECT_TRUE(room.Wbw_GmChat->isVisibleTo(window));
    EXPECT_FALSE(room.WBsw_ChatInfo->isVisibleTo(window));
    room.dts_RecChatMsg(QStringLiteral("u1002"), QStringLiteral("请多指教"));
    room.dts_RecChatMsg(QStringLiteral("u1003"), QStringLiteral("红方要赢"));
    for (WebPane* pane : {room.WBsw_ChatInfo, room.Wbw_GmChat})
        EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral("请多指教")));
    EXPECT_TRUE(room.WBsw_ChatInfo->toPlainText().contains(QStringLiteral("红方要赢")));
    EXPECT_FALSE(room.Wbw_GmChat->toPlainText().contains(QStringLiteral("红方要赢")));
    // A posted diagram is announced to the watchers at once and opens.
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("D7");
    dgm.sdgm_usid = QStringLiteral("u1003");
    dgm.sdgm_note = QStringLiteral("炮二平五");
    room.rec_UsScmDgm(dgm);
    ASSERT_NE(room.shownDiagrams().get_SmcDgm(QStringLiteral("D7")), nullptr);
    EXPECT_TRUE(room.WBsw_ChatInfo->toPlainText().contains(QStringLiteral("炮二平五")));
    room.Show_UsScmDgmDlg(QStringLiteral("D7"));
    ASSERT_NE(form.cchsGame().studyWindow(), nullptr);
    EXPECT_TRUE(form.cchsGame().studyWindow()->isVisible());
    form.cchsGame().studyWindow()->close();
    // A study window of the room's game stays over the full-screen window.
    const cchess::TKXCCQiPu record(form.langTexts(), form.cchsGame().levelName());
    form.cchsGame().toShowStudyDlg_CC(record, kRoom, room.gameNumber(), true, -1);
    ASSERT_NE(form.cchsGame().studyWindow(), nullptr);
    EXPECT_TRUE(form.cchsGame().studyWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form.cchsGame().studyWindow()->close();

    // The server counts the own player away: he cannot leave the game, and
    // nothing is asked.
    room.dts_SOneDisConnect(QStringLiteral("demo"), QStringLiteral("demo"));
    const qsizetype asked = boxes.shown.size();
    room.Btn_RExtRoom->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), asked);
    EXPECT_EQ(form.cchsContest().get_CCZKCntGmRm(kRoom), &room);

    // The end the server reports: red won; the window keeps the result.
    room.dts_GameOver(TKXContestGameFrame::kUser1, QStringLiteral("RL+"));
    EXPECT_EQ(room.status(), TKXContestGameFrame::kStatusOver);
    EXPECT_FALSE(room.resultText().isEmpty());
    EXPECT_TRUE(room.Img_RstF_Fst->isVisibleTo(window));
    EXPECT_FALSE(room.Img_RstF_Sct->isVisibleTo(window));
    EXPECT_TRUE(room.Pnl_LkOnTools->isVisibleTo(window));
    EXPECT_FALSE(room.Btn_ToLoss->isEnabled());
    EXPECT_TRUE(room.get_FrameTitleInfo().contains(room.resultText()));
    screenshot(*window, "cchess_contest_result.png");
}

// A player's bet in a game held in its full-screen window: the bet dialog is
// the kept one above that window (centred on the work area, on top), the
// main window's own dialog gives way, the bet goes out with the player's own
// side, and the closed dialog is freed, also when betting opens anew.
TEST_F(MainWindowCChsContestTest, ABetInAFullScreenGameUsesTheKeptDialogAboveTheWindow) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<TDlgZKCntGuessFst*>(QApplication::activeModalWidget())) dialog->do_SelOk();
    });
    answer.start(20);
    scheduleGame(30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsContest().get_CCZKCntGmRm(kRoom) != nullptr; }, 5000));
    auto* window = dynamic_cast<TDlgCtGmFullScrCC*>(form.dialogs().get_GmFullScrDlg(kRoom));
    ASSERT_NE(window, nullptr);
    form.USER_INFO->omny_copp = 50000;

    // Another room's bets are in the main window's own dialog.
    auto record = [&](qint32 room) {
        auto r = std::make_unique<TKXZKRmBetClrInfo>();
        r->rbtcrf_rmid = room;
        r->rbtcrf_chstp = 1;
        r->rbtcrf_arct = 1;
        r->rbtcrf_nowa = 1;
        r->rbtcrf_status = 2;
        r->rbtcrf_fstnk = form.USER_INFO->user_nickname;
        r->rbtcrf_sctnk = QStringLiteral("u1002");
        auto area = std::make_unique<TKXZKRmBetAreaIf>();
        area->rbtar_id = 1;
        r->rbtcrf_arclif.emplace(1, std::move(area));
        return r;
    };
    form.bets().showDlg_RmBetIf(1, *record(kRoom + 9));
    TDlgRmBetIfAll* own = form.bets().getDlg_RmBetIf();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(form.dialogs().getDlg_ByDgTpid(DLGTP_RmBetIf), nullptr);

    // The window's room takes bets and the server's record arrives.
    TKXZKRmBetBsInfo state;
    state.rbtbs_rmid = kRoom;
    state.rbtbs_arct = 1;
    state.rbtbs_nowa = 1;
    state.rbtbs_status = 2;
    form.bets().dRec_NwBet_BsIf(state);
    const QWidget* strip = window->room().findChild<QWidget*>(QStringLiteral("Panel_Bet"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    form.bets().dRec_NwBet_BsClrIf(1, *record(kRoom));
    QPointer<TDlgRmBetIfAll> kept = form.dialogs().getDlg_As<TDlgRmBetIfAll>(DLGTP_RmBetIf);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept.data(), own);
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->parentWidget(), nullptr);
    EXPECT_TRUE(kept->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect area = window->screen()->availableGeometry();
    EXPECT_LE((kept->frameGeometry().center() - area.center()).manhattanLength(), 4);
    EXPECT_EQ(kept->bet_rmid, kRoom);
    const QString redWins = form.langTexts().text(QStringLiteral("VRGM_RESTRDWIN"));
    EXPECT_EQ(kept->SBtn_Bet_Fst->Caption(),
              platform::fillPlaceholders(form.langTexts().text(QStringLiteral("BET_SEL_BTCP")), {redWins}));
    // demo plays red: his side is set.
    EXPECT_FALSE(kept->Pnl_Bet_ToSel->isVisible());
    kept->fm_tobet->btn_list[0]->OnClick();
    screenshot(*kept, "cchess_contest_bet_dialog.png");
    kept->SBtn_ToBet->OnClick();
    net::SequenceBuilder bet;
    bet.integer(kRoom).integer(1).string("10000").integer(0);
    EXPECT_TRUE(sent(3104, bet));
    // Closed by the bet, the kept dialog is freed; the main window's stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept.isNull(); }, 5000));
    EXPECT_EQ(form.dialogs().getDlg_ByDgTpid(DLGTP_RmBetIf), nullptr);
    EXPECT_EQ(form.bets().getDlg_RmBetIf(), own);

    // Betting that opens anew closes the kept dialog of the room.
    form.bets().dRec_NwBet_BsClrIf(2, *record(kRoom));
    kept = form.dialogs().getDlg_As<TDlgRmBetIfAll>(DLGTP_RmBetIf);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->NtBook_BetBase->currentIndex(), 1);
    state.rbtbs_nowa = 2;
    form.bets().dRec_NwBet_BsIf(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept.isNull(); }, 5000));
}

// A watcher's room of a scheduled game opens on a tab; the general contest
// steps (ready, start, refusal) reach it without holding him.
TEST_F(MainWindowCChsContestTest, AWatchersRoomOpensOnATabWithoutTheFullScreenWindow) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    // demo is not named: the scheduler's game is u1002's against u1003.
    TKXZKCtGmRoomNotStarted info;
    info.roomid = kRoom + 1;
    info.cntid = QStringLiteral("C1");
    info.gmid = kGame;
    info.players = {QStringLiteral("u1002"), QStringLiteral("u1002"), 5, 1400,
                    QStringLiteral("u1003"), QStringLiteral("u1003"), 5, 1400};
    info.countdown = 30;
    info.users = {QStringLiteral("u1002"), QStringLiteral("u1003")};
    // Chat is forbidden in this room.
    form.FbdRm_ChatList.append(kRoom + 1);
    form.goContest().dRec_ZKGm_GmRmNotSt(info);
    TFmCCZKCntGmRm* room = form.cchsContest().get_CCZKCntGmRm(kRoom + 1);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Edit_Chat->isEnabled());
    EXPECT_FALSE(room->can_ChatMsg());
    EXPECT_EQ(form.dialogs().get_GmFullScrDlg(kRoom + 1), nullptr);
    EXPECT_EQ(room->status(), TKXContestGameFrame::kStatusNone);
    EXPECT_TRUE(room->Btn_RExtRoom->isEnabled());
    EXPECT_TRUE(room->Pnl_LkOnTools->isVisibleTo(room));
    EXPECT_EQ(room->Label_RedName->text(), QStringLiteral("u1002"));

    // The ready message of a game that is not an added one is the players'
    // only; that of an added game counts down for the watcher too.
    form.goContest().dRec_ZKGm_GmReady(kRoom + 1, 20, false);
    EXPECT_EQ(room->countdown(), 0);
    EXPECT_FALSE(room->Pnl_GmReady->isVisibleTo(room));
    form.goContest().dRec_ZKGm_GmReady(kRoom + 1, 20, true);
    EXPECT_EQ(room->countdown(), 20);
    EXPECT_TRUE(room->Pnl_GmReady->isVisibleTo(room));
    EXPECT_EQ(room->status(), TKXContestGameFrame::kStatusNone);
    EXPECT_TRUE(room->Btn_RExtRoom->isEnabled());
    // The start: u1003 moves first; the watcher stays in the watcher's look.
    // The game's rule takes the byo-yomi seconds; the clocks show the base.
    form.goContest().dRec_ZKGm_GmStart(kRoom + 1, kGame, QStringLiteral("u1003"), false, 300, 10, 30, 3);
    EXPECT_EQ(room->status(), TKXContestGameFrame::kStatusPlaying);
    EXPECT_EQ(room->manager().GM_RuleInfo.time_base, 300);
    EXPECT_EQ(room->manager().GM_RuleInfo.time_step, 10);
    EXPECT_EQ(room->manager().GM_RuleInfo.time_sec, 30);
    EXPECT_FALSE(room->user1IsFirst());
    EXPECT_FALSE(room->Pnl_GmReady->isVisibleTo(room));
    EXPECT_TRUE(room->Pnl_LkOnTools->isVisibleTo(room));
    EXPECT_FALSE(room->Btn_ToLoss->isEnabled());
    EXPECT_EQ(room->SpTm_Rd_AllTm->text(), QStringLiteral("00:05:00"));
    // The users by name, last first; levels in their colour.
    const QAbstractItemModel& users = room->userProxy();
    ASSERT_EQ(users.rowCount(), 3);
    QStringList nicks;
    for (int row = 0; row < users.rowCount(); ++row) {
        nicks << users.index(row, TKXRoomUserModel::NickColumn).data().toString();
        EXPECT_TRUE(users.index(row, TKXRoomUserModel::LevelColumn).data(Qt::ForegroundRole).isValid()) << row;
    }
    QStringList byName = nicks;
    std::sort(byName.begin(), byName.end(), std::greater<>());
    EXPECT_EQ(nicks, byName);
    // The board's button hides and shows the lower tool bar.
    ASSERT_TRUE(room->Pnl_Lft_BtmBase->isVisibleTo(room));
    room->Btn_ShowTools->click();
    EXPECT_FALSE(room->Pnl_Lft_BtmBase->isVisibleTo(room));
    EXPECT_EQ(room->Btn_ShowTools->toolTip(), form.langTexts().text(QStringLiteral("HINT_SHOWTOOLBAR")));
    screenshot(*room, "cchess_contest_tools_hidden.png");
    room->Btn_ShowTools->click();
    EXPECT_TRUE(room->Pnl_Lft_BtmBase->isVisibleTo(room));
    EXPECT_EQ(room->Btn_ShowTools->toolTip(), form.langTexts().text(QStringLiteral("HINT_HIDETOOLBAR")));
    // The refusal of an added game ends the wait.
    form.goContest().dRec_UsRjtGm(kRoom + 1, QStringLiteral("C1"));
    EXPECT_EQ(room->status(), TKXContestGameFrame::kStatusNone);
    screenshot(*room, "cchess_contest_watcher_tab.png");
}

// The state of a game the window enters (22000), as the server sends it.
struct EntryCase {
    const char* name;
    qint32 room;
    bool us2Away;
    qint32 status;  // 3 running, 4 over
    qint32 winner;
    const char* score;
};

// Entering a running game while user 2 is away starts the wait for him with
// the clocks stopped; entering a finished game shows its result, its
// winner's picture and the browsing tools, the clocks stopped.
TEST_F(MainWindowCChsContestTest, EnteringAGameShowsItsAwayPlayerOrItsResult) {
    TZKMForm form(env());
    // The peer sends on the window's own connection: only the window logs in.
    form.show();
    ASSERT_TRUE(loggedIn(form));
    const EntryCase cases[] = {
        {"user 2 away", kRoom + 2, true, 3, -1, ""},
        {"finished", kRoom + 3, false, 4, 1, "RL+"},
    };
    for (const EntryCase& c : cases) {
        // demo watches u1002 (user 1, red) against u1003 after one move.
        net::SequenceBuilder b;
        b.integer(c.room).string("c1").string("c1-7").string("u1002").string("U2").integer(5).integer(0);
        b.string("u1003").string("U3").integer(5).integer(0).boolean(true).boolean(false).boolean(c.us2Away);
        b.integer(500).integer(480).integer(0).integer(1).integer(0).integer(0).integer(0);
        b.integer(c.status).integer(c.winner).string(QLatin1String(c.score)).boolean(false);
        b.integer(600).integer(5).integer(0).integer(0);
        b.sequence(net::SequenceBuilder().sequence(net::SequenceBuilder().integer(7).integer(7).integer(4).integer(7)));
        b.sequence(net::SequenceBuilder().string("u1002").string("u1003").string("demo"));
        ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 22000, b.build()))) << c.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsContest().get_CCZKCntGmRm(c.room) != nullptr; }, 5000))
            << c.name;
        TFmCCZKCntGmRm& room = *form.cchsContest().get_CCZKCntGmRm(c.room);
        EXPECT_EQ(form.dialogs().get_GmFullScrDlg(c.room), nullptr) << c.name;
        EXPECT_EQ(room.status(), c.status) << c.name;
        EXPECT_EQ(room.manager().get_NowStCount(), 1) << c.name;
        EXPECT_FALSE(room.timers().clock_Running()) << c.name;
        EXPECT_EQ(room.SpTm_Rd_AllTm->text(), QStringLiteral("00:08:20")) << c.name;
        EXPECT_TRUE(room.Pnl_LkOnTools->isVisibleTo(&room)) << c.name;
        if (c.status == 3) {
            EXPECT_TRUE(room.steps().is_Away(false)) << c.name;
            EXPECT_TRUE(room.SpTm_DisCnt->isVisibleTo(&room)) << c.name;
            EXPECT_TRUE(room.resultText().isEmpty()) << c.name;
        } else {
            EXPECT_FALSE(room.resultText().isEmpty()) << c.name;
            EXPECT_TRUE(room.Memo_ResultInfo->toPlainText().contains(room.resultText())) << c.name;
            // The result follows a "=========" alone.
            const QStringList log = room.Memo_ResultInfo->lines();
            const qsizetype at = log.lastIndexOf(room.resultText());
            ASSERT_GT(at, 0) << log.join('\n').toStdString();
            EXPECT_EQ(log.at(at - 1), QStringLiteral("=========")) << c.name;
            EXPECT_FALSE(log.contains(QStringLiteral("----------"))) << log.join('\n').toStdString();
            EXPECT_TRUE(room.Img_RstF_Fst->isVisibleTo(&room)) << c.name;
            EXPECT_FALSE(room.Img_RstF_Sct->isVisibleTo(&room)) << c.name;
            EXPECT_TRUE(room.SBtn_goStart->isEnabled()) << c.name;
            screenshot(room, "cchess_contest_entered_over.png");
        }
    }
}

// Moves the server passes on are checked before they reach the board: a
// move from someone who does not play, from the player whose turn it is
// not, of the other side's piece, against the rules or off the board
// changes nothing; the next proper move is taken with its clock.
TEST_F(MainWindowCChsContestTest, HostileMovesAreRefusedAndTheNextProperMoveIsTaken) {
    TZKMForm form(env());
    form.show();
    ASSERT_TRUE(loggedIn(form));
    const qint32 roomid = kRoom + 4;
    // demo watches u1002 (user 1, red) against u1003 after red's first move.
    net::SequenceBuilder b;
    b.integer(roomid).string("c1").string("c1-7").string("u1002").string("U2").integer(5).integer(0);
    b.string("u1003").string("U3").integer(5).integer(0).boolean(true).boolean(false).boolean(false);
    b.integer(500).integer(480).integer(0).integer(0).integer(0).integer(0).integer(0);
    b.integer(3).integer(-1).string(QString()).boolean(false);
    b.integer(600).integer(5).integer(0).integer(0);
    b.sequence(net::SequenceBuilder().sequence(net::SequenceBuilder().integer(7).integer(7).integer(4).integer(7)));
    b.sequence(net::SequenceBuilder().string("u1002").string("u1003").string("demo"));
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 22000, b.build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsContest().get_CCZKCntGmRm(roomid) != nullptr; }, 5000));
    TFmCCZKCntGmRm& room = *form.cchsContest().get_CCZKCntGmRm(roomid);
    ASSERT_EQ(room.manager().get_NowStCount(), 1);

    struct Move {
        const char* what;
        const char* mover;
        qint32 sx, sy, dx, dy;
    } const hostile[] = {
        {"not a player", "u1009", 7, 0, 6, 2},      {"a watcher's own id", "demo", 7, 0, 6, 2},
        {"out of turn", "u1002", 7, 9, 6, 7},       {"the other side's piece", "u1003", 0, 9, 0, 8},
        {"against the rules", "u1003", 7, 0, 7, 5}, {"off the board", "u1003", 7, 0, 12, -3},
    };
    const auto send = [&](const Move& m, qint32 left) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 22002,
                                                        net::SequenceBuilder()
                                                            .integer(roomid)
                                                            .string(m.mover)
                                                            .integer(left)
                                                            .integer(m.sx)
                                                            .integer(m.sy)
                                                            .integer(m.dx)
                                                            .integer(m.dy)
                                                            .build()));
    };
    for (const Move& m : hostile) ASSERT_TRUE(send(m, 1)) << m.what;
    ASSERT_TRUE(send({"proper", "u1003", 7, 0, 6, 2}, 470));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.manager().get_NowStCount() >= 2; }, 5000));
    QTest::qWait(100);
    ASSERT_EQ(room.manager().get_NowStCount(), 2);
    const cchess::CXCCMovPs& taken = room.manager().Manul_Chs().stone_id.at(1);
    EXPECT_EQ(taken.src_pos, QPoint(7, 0));
    EXPECT_EQ(taken.dst_pos, QPoint(6, 2));
    EXPECT_EQ(room.SpTm_Bk_AllTm->text(), QStringLiteral("00:07:50"));
    EXPECT_EQ(room.status(), TKXContestGameFrame::kStatusPlaying);
}

// The game-over animation by winner, first mover and the local user's place.
TEST(CChsContestFlashTest, TheAnimationFollowsTheWinnerTheFirstMoverAndTheLoser) {
    struct Case {
        qint32 winner;
        bool user1First;
        qint32 self;
        qint32 flash;
    } const cases[] = {
        {3, true, 1, 7},  {1, true, 2, 4}, {1, false, 2, 6}, {1, true, 0, 3},  {1, false, 1, 1},  {2, true, 1, 6},
        {2, false, 1, 4}, {2, true, 0, 1}, {2, false, 2, 3}, {4, true, 1, -1}, {-1, true, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFmCCZKCntGmRm::get_GameOverFlashId(c.winner, c.user1First, c.self), c.flash)
            << c.winner << " " << c.user1First << " " << c.self;
}

}  // namespace

}  // namespace main_window_cchs_contest_test
