// The real main window plays a draughts contest game against a net-level
// client (u1002) through the test peer: both enter the running game, the
// window's player moves on the board of its full-screen window, the other's
// move arrives, and the window's resignation ends the game with the result
// the server reports.

#include "DraughtsWindowTest.h"

#include "client/app/CZKMFormPDContest.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/draughts/CDlgPDQPStudy.h"
#include "client/app/CZKMFormPDRecords.h"
#include "client/dlgfrms/CDialogFlashCtrl.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/draughts/core/CKXPDBoard.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/draughts/room/CDlgCtGmFullScrPD.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>

namespace main_window_draughts_contest_test {

namespace {

using draughts::TFmPDZKCntGmRm;

constexpr qint32 kRoom = 700;
constexpr qint32 kBase = 600;

// The first plies of a game in which each side plays its first legal move.
QStringList openingPlies(int count) {
    draughts::TKXPDBoard board;
    board.ini_StoneToBoard();
    QStringList plies;
    while (plies.size() < count) {
        QList<draughts::TPDMvPsMk> moves = board.legalMoves();
        if (moves.isEmpty() || board.doMvStn_Dt(&moves[0], moves[0].dstpos, true) <= 0) break;
        plies << board.history().crt_LstMvQPPdnDsc()->pdn_dsc_all;
    }
    return plies;
}

class MainWindowDraughtsContestTest : public pdwindow::DraughtsWindowTest {
protected:
    // The server sets up the game: the window's user is user 1 and moves first.
    void startGame() {
        other.send(0, 42000,
                   net::SequenceBuilder()
                       .integer(kRoom)
                       .string("3-PD-1")
                       .string("3-PD-1-7")
                       .string("demo")
                       .string("u1002")
                       .boolean(true)
                       .integer(kBase)
                       .integer(5));
    }
    // The window's user presses a square of the board.
    static void press(TFmPDZKCntGmRm& room, qint32 square) {
        draughts::TKXPDCntGmPlyMnger& mng = room.manager();
        const qint32 u = mng.painter().unitSize();
        QTest::mouseClick(&mng.painter().mouseLayer(), Qt::LeftButton, Qt::NoModifier,
                          mng.painter().cellPixel(draughts::get_PdSpsPt(square)) + QPoint(u / 2, u / 2));
    }
};

TEST_F(MainWindowDraughtsContestTest, AContestGameIsPlayedToItsReportedResult) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));

    startGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.dialogs().get_GmFullScrDlg(kRoom) != nullptr; }, 5000));
    auto* window = dynamic_cast<draughts::TDlgCtGmFullScrPD*>(form.dialogs().get_GmFullScrDlg(kRoom));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    TFmPDZKCntGmRm& room = window->room();
    EXPECT_EQ(room.get_RoomType(), TKXGoFrameInterface::kRmContestGame);
    EXPECT_EQ(room.status(), draughts::PD_GMSTS_PLAYING);
    EXPECT_EQ(room.is_SelfIsFirst(), 1);
    EXPECT_TRUE(room.manager().Game_Turn);
    EXPECT_EQ(room.SpTm_Wt_AllTm->text(), QStringLiteral("00:10:00"));
    EXPECT_TRUE(room.Btn_ToLoss->isEnabled());
    EXPECT_TRUE(other.got(QStringLiteral("42000/1 ")));

    // The own move on the board goes to the server and on to u1002.
    press(room, 32);
    press(room, 28);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("42002/1 ")); }, 5000));
    EXPECT_EQ(room.manager().record().stone_id.size(), 1);
    EXPECT_FALSE(room.manager().Game_Turn);
    // u1002's reply is played on the window's board.
    other.send(0, 42001, net::SequenceBuilder().integer(kRoom).string("u1002").integer(kBase - 3).string("19-23"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.manager().record().stone_id.size() == 2; }, 5000));
    EXPECT_TRUE(room.manager().Game_Turn);
    EXPECT_EQ(room.StGrid_Stmv->rowCount(), 1);
    screenshot(*window, "draughts_contest_room.png");

    // The window's player resigns: the server reports u1002 (black) the winner,
    // and the first mover sees the white loss's animation.
    form.SETTING_DIC->INFO_USER_IsOverFlash = true;
    room.Btn_ToLoss->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.status() == draughts::PD_GMSTS_OVER; }, 5000));
    EXPECT_TRUE(other.got(QStringLiteral("42012/1 ")));
    EXPECT_EQ(room.resultText(), draughts::TKXPDQiPu::get_GameOverString(QStringLiteral("WL-"), form.langTexts()));
    EXPECT_FALSE(room.resultText().isEmpty());
    EXPECT_TRUE(room.Img_RstF_BK->isVisibleTo(window));
    EXPECT_FALSE(room.Btn_ToLoss->isEnabled());
    EXPECT_TRUE(room.SBtn_goStart->isEnabled());
    EXPECT_FALSE(room.lastSavedRecord().isEmpty());
    const TDialogFlashCtrl* flash = form.findChild<TDialogFlashCtrl*>();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(const_cast<TDialogFlashCtrl*>(flash)->movie().fileName().endsWith(QStringLiteral("/wtfail.swf")));
    screenshot(*window, "draughts_contest_room_over.png");

    // A click in the move grid: the board jumps to that move and the grid
    // selects it; a click on the move number selects the row's first move.
    QTableWidget* grid = room.StGrid_Stmv;
    const auto clickCell = [&](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(row, column)).center());
    };
    ASSERT_EQ(room.manager().qp_now_stidx, 2);
    clickCell(0, 1);
    EXPECT_EQ(room.manager().qp_now_stidx, 1);
    clickCell(0, 2);
    EXPECT_EQ(room.manager().qp_now_stidx, 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    clickCell(0, 0);
    EXPECT_EQ(room.manager().qp_now_stidx, 1);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
}

// A diagram posted into the room opens, from its link in the room's pane,
// in the draughts study window with its position and note.
TEST_F(MainWindowDraughtsContestTest, APostedDiagramOpensInTheStudyWindow) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    startGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.dialogs().get_GmFullScrDlg(kRoom) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = dynamic_cast<draughts::TDlgCtGmFullScrPD*>(form.dialogs().get_GmFullScrDlg(kRoom))->room();
    QTest::qWait(100);  // the panes' pages complete
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("D7");
    dgm.sdgm_usid = QStringLiteral("u1002");
    dgm.sdgm_note = QStringLiteral("黑方妙手");
    dgm.sdgm_qpinfo = QStringLiteral("[FEN \"B:W31-50:B1-20\"]\r\n1... 18-22 2. 31-27 22x31 3. 36x27 *");
    room.rec_UsScmDgm(dgm);
    ASSERT_NE(room.shownDiagrams().get_SmcDgm(dgm.sdgm_id), nullptr);
    ASSERT_TRUE(room.WBsw_ChatInfo->callFunction(QStringLiteral("set_scdg"), {dgm.sdgm_id}));
    draughts::TDlgPDQPStudy* study = form.pdRecords().user_pdqpdlg();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->REdIf_Scl->toPlainText(), dgm.sdgm_note);
    // Its four half-moves: 18-22, 31-27, 22x31, 36x27.
    EXPECT_EQ(study->PdCtrl_Mnger().record().stone_id.size(), 4);
}

// The contest room's clock speaks the last seconds of the base time (1 to 9
// seconds left and the tens up to 40), unless the setting silences them.
TEST_F(MainWindowDraughtsContestTest, TheRunningClockSpeaksItsLastSecondsUnlessSilenced) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    other.send(0, 42000,
               net::SequenceBuilder()
                   .integer(kRoom)
                   .string("3-PD-1")
                   .string("3-PD-1-7")
                   .string("demo")
                   .string("u1002")
                   .boolean(true)
                   .integer(42)
                   .integer(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.dialogs().get_GmFullScrDlg(kRoom) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = dynamic_cast<draughts::TDlgCtGmFullScrPD*>(form.dialogs().get_GmFullScrDlg(kRoom))->room();
    ASSERT_EQ(room.timers().clocks().side(0).Base, 42);
    const TKXGoResourceMIX& mix = *form.RES_MIX;
    // Silenced: 41 to 35 seconds left go by without a word (40 among them).
    form.SETTING_DIC->INFO_CLOSESNDSD = true;
    sound.played.clear();
    for (int s = 0; s < 7; ++s) clock.advance(1000);
    EXPECT_EQ(room.timers().clocks().side(0).Base, 35);
    EXPECT_TRUE(sound.played.isEmpty());
    // Not silenced: 30, 20, 10 and 9 to 1 seconds left are spoken.
    form.SETTING_DIC->INFO_CLOSESNDSD = false;
    for (int s = 0; s < 34; ++s) clock.advance(1000);
    EXPECT_EQ(room.timers().clocks().side(0).Base, 1);
    // Under ten seconds the running clock shows the warning colour.
    EXPECT_TRUE(room.SpTm_Wt_AllTm->styleSheet().contains(QStringLiteral("#c60000")))
        << room.SpTm_Wt_AllTm->styleSheet().toStdString();
    EXPECT_EQ(sound.played,
              (QList<QByteArray>{mix.WAVEHANDLE_S30M, mix.WAVEHANDLE_S20M, mix.WAVEHANDLE_S10M, mix.WAVEHANDLE_S9,
                                 mix.WAVEHANDLE_S8, mix.WAVEHANDLE_S7, mix.WAVEHANDLE_S6, mix.WAVEHANDLE_S5,
                                 mix.WAVEHANDLE_S4, mix.WAVEHANDLE_S3, mix.WAVEHANDLE_S2, mix.WAVEHANDLE_S1}));
}

// A refusal of a draw goes on with a game paused for the own offer only: a
// refusal nobody asked for leaves a game paused for another reason paused.
// The seats follow the board: a black player's board shows black at the
// foot and so do the seats; turning the board turns them too.
TEST_F(MainWindowDraughtsContestTest, TheSeatsFollowTheBoardsOrientation) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    // u1002 (user 1) moves first with white; the window's user plays black.
    other.send(0, 42000,
               net::SequenceBuilder()
                   .integer(kRoom + 2)
                   .string("3-PD-1")
                   .string("3-PD-1-9")
                   .string("u1002")
                   .string("demo")
                   .boolean(true)
                   .integer(kBase)
                   .integer(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pdContest().get_PDZKCntGmRm(kRoom + 2) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = *form.pdContest().get_PDZKCntGmRm(kRoom + 2);
    ASSERT_EQ(room.is_SelfIsFirst(), 2);
    auto* first = room.findChild<QWidget*>(QStringLiteral("Panel_FstUser"));
    auto* second = room.findChild<QWidget*>(QStringLiteral("Panel_SctUser"));
    ASSERT_TRUE(first && second && first->parentWidget() == second->parentWidget());
    const auto* column = qobject_cast<QBoxLayout*>(first->parentWidget()->layout());
    ASSERT_NE(column, nullptr);
    const auto firstAtFoot = [&] { return column->indexOf(first) > column->indexOf(second); };
    EXPECT_FALSE(room.manager().is_WhiteDown());
    EXPECT_FALSE(firstAtFoot());
    room.Btn_TrsBoard->click();
    EXPECT_TRUE(room.manager().is_WhiteDown());
    EXPECT_TRUE(firstAtFoot());
}

TEST_F(MainWindowDraughtsContestTest, OnlyTheRefusalOfTheOwnDrawOfferGoesOn) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    startGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pdContest().get_PDZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = *form.pdContest().get_PDZKCntGmRm(kRoom);
    ASSERT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_SELF);
    int refusals = 0;
    const auto refuse = [&] {
        other.send(0, 42005, net::SequenceBuilder().integer(kRoom).boolean(false));
        ++refusals;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::count_if(other.frames.begin(), other.frames.end(), [](const QString& f) {
                           return f.startsWith(QStringLiteral("42006/"));
                       }) >= refusals;
            },
            5000));
        QTest::qWait(200);
    };

    // Paused while the window waits for the server (as after its own claim).
    room.doGm_Pause();
    ASSERT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_PAUSED);
    refuse();
    EXPECT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_PAUSED) << "a refusal nobody asked for";

    // The own offer pauses, its refusal goes on.
    room.doGm_Continue();
    room.Btn_ToStdOff->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("42004/")); }, 5000));
    EXPECT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_PAUSED);
    refuse();
    EXPECT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_SELF);
}

// A user who does not play and loses the connection only leaves the list:
// the own game, paused for the own draw offer, stays paused. A player who
// drops makes the game wait for him.
TEST_F(MainWindowDraughtsContestTest, AWatchersDropLeavesThePausedGamePausedAPlayersDropWaits) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    startGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pdContest().get_PDZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = *form.pdContest().get_PDZKCntGmRm(kRoom);
    ASSERT_NE(form.pdTrsBean(), nullptr);
    room.Btn_ToStdOff->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("42004/")); }, 5000));
    ASSERT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_PAUSED);

    form.pdTrsBean()->dRec_PDGm_NDisConnect(kRoom, QStringLiteral("u1003"), QStringLiteral("u1003"));
    EXPECT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_PAUSED) << "the offer still waits for its answer";
    EXPECT_FALSE(room.steps().any_Away());
    EXPECT_FALSE(room.timers().countdown_Running());

    form.pdTrsBean()->dRec_PDGm_NDisConnect(kRoom, QStringLiteral("u1002"), QStringLiteral("u1002"));
    EXPECT_TRUE(room.steps().is_Away(false));
    EXPECT_EQ(room.steps().drops(false), 1);
    EXPECT_TRUE(room.timers().countdown_Running());
    EXPECT_TRUE(room.SpTm_DisCnt->isVisibleTo(&room));
}

// While the other player's away countdown runs, the own player may still
// resign but not offer a draw.
TEST_F(MainWindowDraughtsContestTest, ThePlayerMayResignWhileTheOtherIsAway) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    startGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pdContest().get_PDZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = *form.pdContest().get_PDZKCntGmRm(kRoom);
    ASSERT_NE(form.pdTrsBean(), nullptr);
    form.pdTrsBean()->dRec_PDGm_NDisConnect(kRoom, QStringLiteral("u1002"), QStringLiteral("u1002"));
    ASSERT_TRUE(room.timers().countdown_Running());
    EXPECT_EQ(room.manager().Mng_Mode, draughts::PD_MNG_GAME_SELF);
    EXPECT_TRUE(room.Btn_ToLoss->isEnabled());
    EXPECT_FALSE(room.Btn_ToStdOff->isEnabled());
}

TEST_F(MainWindowDraughtsContestTest, AnOrdinaryWatcherFollowsEightMovesBehind) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    const QStringList plies = openingPlies(11);
    ASSERT_EQ(plies.size(), 11);

    // The window's user watches a game of u1002 and u1003 after ten moves.
    net::SequenceBuilder played;
    for (int i = 0; i < 10; ++i) played.string(plies[i]);
    other.send(0, 42000,
               net::SequenceBuilder()
                   .integer(kRoom + 1)
                   .string("3-PD-1")
                   .string("3-PD-1-8")
                   .string("u1002")
                   .string("u1003")
                   .boolean(true)
                   .integer(kBase)
                   .integer(5)
                   .sequence(played)
                   .sequence(net::SequenceBuilder().string("demo")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pdContest().get_PDZKCntGmRm(kRoom + 1) != nullptr; }, 5000));
    TFmPDZKCntGmRm& room = *form.pdContest().get_PDZKCntGmRm(kRoom + 1);
    EXPECT_EQ(form.dialogs().get_GmFullScrDlg(kRoom + 1), nullptr);
    EXPECT_EQ(room.is_SelfIsFirst(), -1);
    EXPECT_EQ(room.manager().record().stone_id.size(), 10);
    EXPECT_EQ(room.manager().qp_now_stidx, 2);
    EXPECT_EQ(room.StGrid_Stmv->rowCount(), 1);
    EXPECT_FALSE(room.Btn_ToLoss->isVisibleTo(&room));

    // The eleventh move shows the third.
    other.send(0, 42001, net::SequenceBuilder().integer(kRoom + 1).string("u1002").integer(kBase).string(plies[10]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.manager().record().stone_id.size() == 11; }, 5000));
    EXPECT_EQ(room.manager().qp_now_stidx, 3);
    EXPECT_EQ(room.StGrid_Stmv->rowCount(), 2);
    screenshot(form, "draughts_contest_watcher.png");
}

}  // namespace

}  // namespace main_window_draughts_contest_test
