// A Go game in the real main window against the test peer, which stands in
// for the server and the opponent: the paired room, the start, moves with
// their sound, a pass, a take-back, a resignation, counting with a dead
// group marked by the opponent and the shared result, and a loss on time on
// the manual clock; each result in the game log and the record saved as SGF.

#include "ComeBackRecords.h"
#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/controls/WebPane.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QTabBar>

namespace main_window_go_game_test {

namespace {

constexpr qint32 kRoom = 50;

class MainWindowGoGameTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }

    // The shown window logged in, with the game started.
    TFramePlayGoRoom* openGame(TZKMForm& form, const TKXGOGameRuleInfo& rule) {
        form.resize(1100, 760);
        form.show();
        return loggedIn(form) ? pairedGame(form, rule) : nullptr;
    }

    static net::SequenceBuilder comeBackRecord(qint32 room) { return apptest::goComeBack(room); }

    bool opponentSends(qint32 type, qint32 op, net::SequenceBuilder& body) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(type, op, body.build()));
    }
    bool opponentSendsRoom(qint32 op) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(kRoom)));
    }

    // Black builds a wall on the third line; white drops one stone inside.
    void playWallAndStone(TFramePlayGoRoom& room) {
        const QPoint blackMoves[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
        const QPoint whiteMoves[] = {{0, 4}, {7, 7}, {6, 7}, {7, 6}, {6, 6}};
        for (int i = 0; i < 5; ++i) {
            room.Mng_GamePlay().on_BoardClick(blackMoves[i], Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(701).size() == i + 1; }, 5000));
            ASSERT_TRUE(opponentSends(
                0, 701,
                net::SequenceBuilder().integer(kRoom).string("u1002").integer(600).integer(3).sequence(
                    net::SequenceBuilder().integer(2).integer(whiteMoves[i].x()).integer(whiteMoves[i].y()))));
            ASSERT_TRUE(QTest::qWaitFor([&] { return room.Mng_GamePlay().Game_Turn; }, 5000));
        }
    }

    // demo (black) plays 2,2, the opponent 6,6, then resigns.
    void playTwoMovesAndWin(TFramePlayGoRoom& room) {
        room.Mng_GamePlay().on_BoardClick(QPoint(2, 2), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(701).size() == 1; }, 5000));
        ASSERT_TRUE(
            opponentSends(0, 701,
                          net::SequenceBuilder().integer(kRoom).string("u1002").integer(590).integer(3).sequence(
                              net::SequenceBuilder().integer(2).integer(6).integer(6))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.Mng_GamePlay().Game_Turn; }, 5000));
        ASSERT_TRUE(opponentSendsRoom(706));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !room.is_InGaming(); }, 5000));
    }

    bool sentRoom(qint32 op) {
        const QByteArray want = TKXGONETSERIntegerObject(kRoom).get_Encoded();
        return QTest::qWaitFor(
            [&] {
                return bodiesOf(op).contains(want) ||
                       bodiesOf(op).contains(net::SequenceBuilder().integer(kRoom).build()->get_Encoded());
            },
            5000);
    }
};

TEST_F(MainWindowGoGameTest, MovesPassTakeBackAndTheOpponentsResignation) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(room->get_RoomType(), TKXGoFrameInterface::kRmGamePlay);
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEPLAYOK")));
    EXPECT_TRUE(room->Label_BlackName->text().startsWith(QStringLiteral("Demo")));
    EXPECT_TRUE(room->Label_WhiteName->text().startsWith(QStringLiteral("Ruoshui")));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:10:00"));
    const qsizetype soundsAtStart = sound.played.size();
    EXPECT_GE(soundsAtStart, 1);  // the game-begin voice

    // The own move goes to the server with the own clock, and sounds.
    room->Mng_GamePlay().on_BoardClick(QPoint(2, 2), Qt::LeftButton);
    ASSERT_TRUE(sent(701, net::SequenceBuilder().integer(kRoom).string("demo").integer(600).integer(3).sequence(
                              net::SequenceBuilder().integer(1).integer(2).integer(2))));
    EXPECT_GT(sound.played.size(), soundsAtStart);
    EXPECT_FALSE(room->Mng_GamePlay().Game_Turn);

    // The opponent's move and its echo of the own move: the echo only sets the clock.
    ASSERT_TRUE(opponentSends(0, 701,
                              net::SequenceBuilder().integer(kRoom).string("demo").integer(598).integer(3).sequence(
                                  net::SequenceBuilder().integer(1).integer(2).integer(2))));
    ASSERT_TRUE(opponentSends(0, 701,
                              net::SequenceBuilder().integer(kRoom).string("u1002").integer(590).integer(3).sequence(
                                  net::SequenceBuilder().integer(2).integer(6).integer(6))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Game_Turn; }, 5000));
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().play_history().stone_id.size(), 2);
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:09:50"));
    // A hostile move (off the board, wrong colour) is refused.
    ASSERT_TRUE(opponentSends(0, 701,
                              net::SequenceBuilder().integer(kRoom).string("u1002").integer(590).integer(3).sequence(
                                  net::SequenceBuilder().integer(2).integer(12).integer(3))));
    QTest::qWait(100);
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().play_history().stone_id.size(), 2);

    room->Mng_GamePlay().on_BoardClick(QPoint(2, 6), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(701).size() == 2; }, 5000));
    // The opponent passes.
    ASSERT_TRUE(opponentSends(0, 704, net::SequenceBuilder().integer(kRoom).string("u1002").integer(580).integer(3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(*room, lang.text("MSG_GOPASSONE")); }, 5000));
    EXPECT_TRUE(room->Mng_GamePlay().Game_Turn);
    screenshot(form, "go_play_room_midgame.png");

    // The own take-back request, refused, then asked again and agreed.
    ASSERT_TRUE(room->Btn_Regret->isEnabled());
    QTest::mouseClick(room->Btn_Regret, Qt::LeftButton);
    ASSERT_TRUE(sentRoom(702));
    EXPECT_FALSE(room->Btn_Regret->isEnabled());
    ASSERT_TRUE(opponentSends(1, 703, net::SequenceBuilder().integer(kRoom).boolean(false)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(*room, lang.text("MSG_GOREGRETNO")); }, 5000));
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().play_history().stone_id.size(), 4);
    QTest::mouseClick(room->Btn_Regret, Qt::LeftButton);
    ASSERT_TRUE(opponentSends(1, 703, net::SequenceBuilder().integer(kRoom).boolean(true)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(*room, lang.text("MSG_GOREGRETYES")); }, 5000));
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().play_history().stone_id.size(), 2);
    // A second answer nobody asked for takes nothing back.
    ASSERT_TRUE(opponentSends(1, 703, net::SequenceBuilder().integer(kRoom).boolean(true)));
    QTest::qWait(100);
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().play_history().stone_id.size(), 2);

    // The opponent resigns: the own side (black) wins, the record is saved
    // (on a system in English).
    struct LocaleBack {
        QLocale system;
        ~LocaleBack() { QLocale::setDefault(system); }
    } localeBack;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(opponentSendsRoom(706));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEOVER")));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_OTHERSURREND") + u' ' + lang.text("MSG_BLACKMIDWIN")));
    EXPECT_TRUE(room->Img_RstF_BK->isVisible());
    EXPECT_TRUE(boxes.shown.contains(lang.text("MSG_REGM_NORM")));
    const QString path = room->lastSavedRecord();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(form.get_QiPuRtPath_Go()));
    const QString sgf = QString::fromUtf8(testsupport::readFile(path));
    EXPECT_TRUE(sgf.contains(QStringLiteral("SZ[9]")));
    EXPECT_TRUE(sgf.contains(QStringLiteral("RE[BM+]")));
    EXPECT_TRUE(sgf.contains(QStringLiteral(";B[cc]")));
    // Dated in digits, whatever the system's language.
    const QDateTime now = clock.now();
    EXPECT_TRUE(sgf.contains(QStringLiteral("DT[%1-%2-%3 %4:%5:%6]")
                                 .arg(now.date().year())
                                 .arg(now.date().month(), 2, 10, QChar(u'0'))
                                 .arg(now.date().day(), 2, 10, QChar(u'0'))
                                 .arg(now.time().hour(), 2, 10, QChar(u'0'))
                                 .arg(now.time().minute(), 2, 10, QChar(u'0'))
                                 .arg(now.time().second(), 2, 10, QChar(u'0'))))
        << sgf.toStdString();
    // Saving the same game again writes a new file beside it.
    EXPECT_NE(room->set_SaveSGFFile(QStringLiteral("BM+"), true), path);
    EXPECT_TRUE(QFile::exists(path));
}

// The board's corner buttons show the skin's pictures the room's tips name.
TEST_F(MainWindowGoGameTest, TheBoardCornerButtonsShowThePicturesOfTheRoomsTips) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(showsTipPicture(form, room->Btn_FullScreenP, "bt_max.png"));
    EXPECT_TRUE(showsTipPicture(form, room->Btn_ShowCodP, "bt_cod.png"));
    EXPECT_TRUE(room->Panel_Bottom->isVisible());
    toolsButtonFollowsItsPanel(form, room->Btn_ShowTools, *room->Panel_Bottom);
}

// A seat without a face picture of its player shows the default face.
TEST_F(MainWindowGoGameTest, BothSeatsShowAFace) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    for (const QLabel* face : {room->Image_BKFace, room->Image_WTFace})
        EXPECT_FALSE(face->pixmap().isNull()) << face->objectName().toStdString();
}

TEST_F(MainWindowGoGameTest, CountingWithADeadGroupAndTheSharedResult) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();

    playWallAndStone(*room);

    // The own count request, agreed: marking begins.
    QTest::mouseClick(room->Btn_AppCalc, Qt::LeftButton);
    ASSERT_TRUE(sentRoom(801));
    ASSERT_TRUE(opponentSends(0, 802, net::SequenceBuilder().integer(kRoom).boolean(true)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return room->Mng_GamePlay().Now_Mod == TKXGoGamePlayManager::kModCounting; }, 5000));
    EXPECT_TRUE(room->Btn_SureDead->isEnabled());
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BKSTINBD") + QStringLiteral(" : 5")));

    // The opponent marks white's stones dead.
    ASSERT_TRUE(opponentSends(
        0, 803,
        net::SequenceBuilder().integer(kRoom).sequence(net::SequenceBuilder().integer(2).integer(0).integer(4))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Logic_Board().dead_clwhite() > 0; }, 5000));
    const int dead = room->Mng_GamePlay().Logic_Board().dead_clwhite();
    EXPECT_TRUE(logHas(*room, lang.text("MSG_WTDEADINBD") + QStringLiteral(" : ") + QString::number(dead)));
    screenshot(form, "go_play_room_counting.png");

    // Both confirm; the room owner proposes the result, the opponent agrees.
    QTest::mouseClick(room->Btn_SureDead, Qt::LeftButton);
    ASSERT_TRUE(sentRoom(804));
    EXPECT_EQ(room->Mng_GamePlay().Now_Mod, TKXGoGamePlayManager::kModCountConfirmed);
    ASSERT_TRUE(opponentSendsRoom(804));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bodiesOf(805).isEmpty(); }, 5000));
    const QList<float> score = room->Mng_GamePlay().game_calcResult();
    ASSERT_FALSE(score.isEmpty());
    const bool blackWins = score[0] > 0;
    EXPECT_TRUE(blackWins);
    ASSERT_TRUE(opponentSendsRoom(806));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEOVER")));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BLACKWIN") + QStringLiteral(" : ")));
    const QString sgf = QString::fromUtf8(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(sgf.contains(QStringLiteral("RE[BC+"))) << sgf.toStdString();
}

TEST_F(MainWindowGoGameTest, ByoYomiThenTheOwnTimeRunsOut) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(1, 10, 2));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    // Base time: 60 seconds run out, then byo-yomi periods of 10 seconds.
    for (int s = 0; s < 60; ++s) clock.advance(1000);
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("0"));
    clock.advance(2000);
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("9"));
    EXPECT_EQ(room->Label_BlackSecCout->text(), QStringLiteral("2"));
    // The opponent's clock does not run on the own turn.
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:01:00"));
    // Both periods run out: the game is lost on time and the server is told.
    for (int s = 0; s < 30 && room->is_InGaming(); ++s) clock.advance(1000);
    ASSERT_FALSE(room->is_InGaming());
    EXPECT_TRUE(sentRoom(712));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BLACKTIMERLOSS")));
    EXPECT_TRUE(room->Img_RstF_WT->isVisible());
    const QString sgf = QString::fromUtf8(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(sgf.contains(QStringLiteral("RE[BT-]")));
}

// 1200 / 1204: a player of the room lost the connection / lost on time by it.
net::SequenceBuilder opponentNotice() {
    return std::move(net::SequenceBuilder().integer(kRoom).string("u1002").string("Ruoshui"));
}

TEST_F(MainWindowGoGameTest, TheOpponentsDisconnectionCountsDownAndEndsTheGameWhenHeStaysAway) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();

    // The opponent drops: the clocks stop and the wait for him counts down.
    auto notice = opponentNotice();
    ASSERT_TRUE(opponentSends(0, 1200, notice));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ShpLabel_DisCont->isVisible(); }, 5000));
    // Each second shows what is left and then counts it.
    clock.advance(1000);
    EXPECT_EQ(room->ShpLabel_DisCont->text(), TKXGoUtils::get_TimeMidSecStringShow(300));
    for (int s = 0; s < 10; ++s) clock.advance(1000);
    EXPECT_EQ(room->ShpLabel_DisCont->text(), TKXGoUtils::get_TimeMidSecStringShow(290));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:10:00"));

    // He comes back with the clocks the server kept; the game goes on.
    net::SequenceBuilder back;
    back.integer(kRoom)
        .string("demo")
        .string("u1002")
        .sequence(net::SequenceBuilder().integer(590).integer(3))
        .sequence(net::SequenceBuilder().integer(600).integer(3))
        .string("demo");
    ASSERT_TRUE(opponentSends(0, 1202, back));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->ShpLabel_DisCont->isVisible(); }, 5000));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:09:50"));
    room->Mng_GamePlay().on_BoardClick(QPoint(2, 2), Qt::LeftButton);
    EXPECT_EQ(room->Mng_GamePlay().Logic_Board().get_StoneColor(2, 2), 1);

    // He drops again and stays away: when the wait is over the own side
    // claims the game, and the server's verdict ends it as a win on time.
    auto again = opponentNotice();
    ASSERT_TRUE(opponentSends(0, 1200, again));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ShpLabel_DisCont->isVisible(); }, 5000));
    for (int s = 0; s < 300; ++s) clock.advance(1000);
    EXPECT_FALSE(room->ShpLabel_DisCont->isVisible());
    EXPECT_TRUE(sentRoom(1203));
    auto lost = opponentNotice();
    ASSERT_TRUE(opponentSends(0, 1204, lost));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BLACKTIMERWIN")));
}

TEST_F(MainWindowGoGameTest, AGameTheServerEndsWhileTheResignationBoxIsOpenSendsNoResignation) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    auto dropped = opponentNotice();
    ASSERT_TRUE(opponentSends(0, 1200, dropped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ShpLabel_DisCont->isVisible(); }, 5000));

    // While the user thinks over the resignation box, the server ends the
    // game; the box's yes then resigns nothing.
    bool endedUnderTheBox = false;
    boxes.whileOpen = [&] {
        auto lost = opponentNotice();
        opponentSends(0, 1204, lost);
        endedUnderTheBox = QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000);
    };
    room->Btn_ToLossClick();
    ASSERT_TRUE(endedUnderTheBox);
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BLACKTIMERWIN")));
    EXPECT_FALSE(logHas(*room, lang.text("MSG_BLACKMIDLOSS")));
    QTest::qWait(100);
    EXPECT_TRUE(bodiesOf(706).isEmpty());
}

TEST_F(MainWindowGoGameTest, TheOwnComeBackRestoresPositionClocksAndTurn) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);

    // After a new login the server hands back the interrupted game: demo
    // owns the room and plays black, three moves were played, white is to move.
    net::SequenceBuilder record = comeBackRecord(kRoom);
    ASSERT_TRUE(opponentSends(0, 1201, record));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(kRoom) != nullptr; }, 5000));
    TFramePlayGoRoom* room = form.goGame().get_GamePlayRoom(kRoom);
    const TKXGoBoard& board = room->Mng_GamePlay().Logic_Board();
    EXPECT_TRUE(room->is_InGaming());
    EXPECT_EQ(board.get_StoneColor(2, 2), 1);
    EXPECT_EQ(board.get_StoneColor(6, 6), 2);
    EXPECT_EQ(board.get_StoneColor(2, 3), 1);
    EXPECT_FALSE(room->Mng_GamePlay().Game_Turn);
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:09:40"));
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:09:50"));

    // White's next move gives the turn back to the own side.
    ASSERT_TRUE(opponentSends(0, 701,
                              net::SequenceBuilder().integer(kRoom).string("u1002").integer(585).integer(3).sequence(
                                  net::SequenceBuilder().integer(2).integer(6).integer(5))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Game_Turn; }, 5000));
    EXPECT_EQ(board.get_StoneColor(6, 5), 2);
}

// A server that hands back games over and over opens no more rooms than a
// user may: a room already open is reused, and new ones stop at the limit
// with one notice.
TEST_F(MainWindowGoGameTest, ComeBacksReuseTheirRoomAndKeepTheTabLimit) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const int fixedPages = form.PageControl_Main->count();
    for (int i = 0; i < 20; ++i) {
        net::SequenceBuilder record = comeBackRecord(kRoom);
        ASSERT_TRUE(opponentSends(0, 1201, record));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(kRoom) != nullptr; }, 5000));
    QTest::qWait(500);  // the other nineteen arrive behind the first
    EXPECT_EQ(form.PageControl_Main->count(), fixedPages + 1);
    EXPECT_EQ(form.PageControl_Main->currentIndex(), fixedPages);

    for (qint32 room = kRoom + 1; room <= kRoom + 7; ++room) {
        net::SequenceBuilder record = comeBackRecord(room);
        ASSERT_TRUE(opponentSends(0, 1201, record));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(kRoom + 4) != nullptr; }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(form.PageControl_Main->count(), fixedPages + TZKMForm::kRoomTabLimit);
    EXPECT_EQ(form.goGame().get_GamePlayRoom(kRoom + 5), nullptr);
    // Rooms 55 to 57 are refused with one notice: they arrive before it shows.
    EXPECT_EQ(
        boxes.shown.count(form.langTexts().text("MSG_CNTNRMOVFW").replace(QStringLiteral("%1%"), QStringLiteral("5"))),
        1);
}

// A box or dialog that waits for the user does not hold the messages behind
// the one that raised it: a malformed arrangement answer asks whether to log
// in again, the pairing opens the owner's conditions dialog, and in both a
// come-back that arrives meanwhile opens its room at once.
TEST_F(MainWindowGoGameTest, MessagesGoOnWhileABoxRaisedByAMessageWaits) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const auto comeBackOpens = [&](qint32 room) {
        net::SequenceBuilder record = comeBackRecord(room);
        opponentSends(0, 1201, record);
        return QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(room) != nullptr; }, 3000);
    };

    bool underTheBox = false;
    boxes.whileOpen = [&] { underTheBox = comeBackOpens(kRoom + 1); };
    ASSERT_TRUE(opponentSends(1, 601, net::SequenceBuilder().integer(7)));  // an answer without its room
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.requests.isEmpty(); }, 5000));
    EXPECT_EQ(boxes.requests.front().cancelCaption, form.langTexts().text("CAP_RELOGIN"));
    EXPECT_TRUE(underTheBox);

    bool underTheDialog = false;
    bool dialogSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<TDialogGameRequest*>(QApplication::activeModalWidget());
        if (!dlg) return;
        watch.stop();
        dialogSeen = true;
        underTheDialog = comeBackOpens(kRoom + 2);
        dlg->done(2);
    });
    watch.start(20);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        2, 107, net::SequenceBuilder().integer(kRoom).integer(2).string("demo").string("u1002").build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogSeen; }, 5000));
    EXPECT_TRUE(underTheDialog);
}

// The Chinese chess come-back goes through the same gate.
TEST_F(MainWindowGoGameTest, ChineseChessComeBacksReuseTheirRoom) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const int fixedPages = form.PageControl_Main->count();
    constexpr qint32 kChessRoom = 60;
    for (int i = 0; i < 10; ++i) {
        net::SequenceBuilder record = apptest::chineseChessComeBack(kChessRoom);
        ASSERT_TRUE(opponentSends(1, 20215, record));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsGame().get_CChsPlayRoom(kChessRoom) != nullptr; }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(form.PageControl_Main->count(), fixedPages + 1);
}

TEST_F(MainWindowGoGameTest, TheBoardsFullScreenButtonGivesTheRoomTheWholeWindowAndEnteringARoomEndsIt) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const int normalWidth = room->width();
    const auto tabsInSight = [&] {
        const QWidget* tabs = form.PageControl_Main->tabBar();
        return tabs->mapTo(&form, QPoint(0, 0)).y() < form.height();
    };
    ASSERT_TRUE(tabsInSight());

    QTest::mouseClick(room->Btn_FullScreenP, Qt::LeftButton);
    ASSERT_TRUE(form.isFullScreenMode());
    EXPECT_TRUE(form.Panel_SPF_TitlBase->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tabsInSight(); }, 3000));
    EXPECT_GT(room->width(), normalWidth);
    // The title bar is gone: the room starts at the window's top edge.
    EXPECT_LE(room->mapTo(&form, QPoint(0, 0)).y(), 4);
    screenshot(form, "go_play_room_full_screen.png");

    QTest::mouseClick(room->Btn_FullScreenP, Qt::LeftButton);
    EXPECT_FALSE(form.isFullScreenMode());
    EXPECT_FALSE(form.Panel_SPF_TitlBase->isHidden());
    ASSERT_TRUE(QTest::qWaitFor(tabsInSight, 3000));

    // Asking to enter a room leaves full screen first.
    QTest::mouseClick(room->Btn_FullScreenP, Qt::LeftButton);
    ASSERT_TRUE(form.isFullScreenMode());
    form.dotrs_AppComInRoom(kRoom);
    EXPECT_FALSE(form.isFullScreenMode());
    EXPECT_FALSE(form.Panel_SPF_TitlBase->isHidden());
    // So does closing the room: the hall has no button to come back with.
    QTest::mouseClick(room->Btn_FullScreenP, Qt::LeftButton);
    ASSERT_TRUE(form.isFullScreenMode());
    form.dotrs_CloseCurRoom(kRoom, false);
    EXPECT_FALSE(form.isFullScreenMode());
    EXPECT_TRUE(QTest::qWaitFor(tabsInSight, 3000));
}


TEST_F(MainWindowGoGameTest, AMarkAfterTheOwnConfirmationAndAProposalNamingNeitherPlayer) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    playWallAndStone(*room);
    QTest::mouseClick(room->Btn_AppCalc, Qt::LeftButton);
    ASSERT_TRUE(opponentSends(0, 802, net::SequenceBuilder().integer(kRoom).boolean(true)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return room->Mng_GamePlay().Now_Mod == TKXGoGamePlayManager::kModCounting; }, 5000));

    // demo confirms first; the opponent's mark still rewrites the breakdown.
    QTest::mouseClick(room->Btn_SureDead, Qt::LeftButton);
    ASSERT_EQ(room->Mng_GamePlay().Now_Mod, TKXGoGamePlayManager::kModCountConfirmed);
    ASSERT_TRUE(opponentSends(
        0, 803,
        net::SequenceBuilder().integer(kRoom).sequence(net::SequenceBuilder().integer(2).integer(0).integer(4))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Logic_Board().dead_clwhite() > 0; }, 5000));
    const int dead = room->Mng_GamePlay().Logic_Board().dead_clwhite();
    EXPECT_TRUE(logHas(*room, lang.text("MSG_WTDEADINBD") + QStringLiteral(" : ") + QString::number(dead)));

    // A proposal whose winner is neither player is put to the user, not
    // left hanging: black did not win it, and the agreement ends the game.
    ASSERT_TRUE(opponentSends(0, 805, net::SequenceBuilder().integer(kRoom).string("u9999").string("3.5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000));
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_TRUE(std::any_of(boxes.shown.begin(), boxes.shown.end(),
                            [&](const QString& box) { return box.startsWith(lang.text("MSG_BLACKLOSS") + " ( "); }));
    EXPECT_TRUE(sentRoom(806));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEOVER")));
}

TEST_F(MainWindowGoGameTest, TheOwnersReviewHandsTheLeadOnAndANewPairingEndsIt) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    playTwoMovesAndWin(*room);
    const TKXGoGamePlayManager& mng = room->Mng_GamePlay();

    // The owner opens the review, browses to the end and tries stones.
    ASSERT_TRUE(room->Btn_BgDiscuss->isEnabled());
    QTest::mouseClick(room->Btn_BgDiscuss, Qt::LeftButton);
    ASSERT_TRUE(room->is_Discussing());
    EXPECT_TRUE(sentRoom(1250));
    EXPECT_TRUE(room->Btn_DiscussOver->isVisibleTo(room));
    EXPECT_TRUE(room->Btn_RecPower->isVisibleTo(room));
    EXPECT_FALSE(room->Btn_RecPower->isEnabled()) << "the owner leads";
    QTest::mouseClick(room->Btn_goEnd, Qt::LeftButton);
    EXPECT_EQ(mng.Logic_Board().get_StoneColor(2, 2), 1);
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    ASSERT_EQ(mng.Now_Mod, TKXGoGamePlayManager::kModDiscuss);
    EXPECT_TRUE(room->Rbt_BKFirst->isEnabled());

    // The user menu on u1002 hands him the lead.
    QAction* give = userMenuEntry(*room, QStringLiteral("u1002"), "MenuUs_UsDisOwner");
    ASSERT_NE(give, nullptr);
    ASSERT_TRUE(give->isEnabled());
    give->trigger();
    EXPECT_TRUE(sent(1274, net::SequenceBuilder().integer(kRoom).string("u1002")));
    EXPECT_FALSE(mng.Is_DiscussOwner);
    EXPECT_EQ(room->Label_ChgUsNick->text(), QStringLiteral("Ruoshui"));
    EXPECT_FALSE(room->Rbt_BKFirst->isEnabled());
    ASSERT_TRUE(room->Btn_RecPower->isEnabled());

    // Taken back while stones are tried: the owner chooses the side to move again.
    QTest::mouseClick(room->Btn_RecPower, Qt::LeftButton);
    EXPECT_TRUE(mng.Is_DiscussOwner);
    EXPECT_TRUE(sentRoom(1276));
    EXPECT_TRUE(room->Rbt_BKFirst->isEnabled());
    EXPECT_TRUE(room->Rbt_WTFirst->isEnabled());
    screenshot(form, "go_play_room_review.png");

    // A new pairing ends the review and empties the board.
    apptest::ConditionsAnswer conditions(rule9(10, 30, 3));
    ASSERT_TRUE(
        opponentSends(1, 85, net::SequenceBuilder().integer(kRoom).string("demo").string("u1002").boolean(false)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mng.Now_Mod == TKXGoGamePlayManager::kModArrange; }, 5000));
    EXPECT_FALSE(room->is_Discussing());
    EXPECT_EQ(mng.Logic_Board().get_StoneColor(2, 2), gocolour::Empty);
    EXPECT_FALSE(room->Panel_Discuss->isVisibleTo(room));
    EXPECT_TRUE(room->Panel_LeftBtomTools->isVisibleTo(room));
}

// No message carries a rematch kind outside 1..5; the room refuses one
// without a question, and the room owner's challenger seat is emptied.
TEST_F(MainWindowGoGameTest, ARematchOfAnUnknownKindIsRefusedAndEmptiesTheOwnersChallengerSeat) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    playTwoMovesAndWin(*room);
    ASSERT_TRUE(room->is_SelfRMOwner());
    ASSERT_NE(room->USER_CHALLENGER(), nullptr);
    room->dotrs_RecQueryReGame(7);
    EXPECT_EQ(room->USER_CHALLENGER(), nullptr);
    EXPECT_EQ(room->reGameStatus(), -1);
}

TEST_F(MainWindowGoGameTest, ADiagramPostedDuringTheGameShowsAfterItAndOpensInTheStudyWindow) {
    TZKMForm form(env());
    TFramePlayGoRoom* room = openGame(form, rule9(10, 30, 3));
    ASSERT_NE(room, nullptr);
    const QString sgf = QStringLiteral("(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    ASSERT_TRUE(
        opponentSends(1, 931,
                      net::SequenceBuilder().integer(kRoom).string("D1").string("u1002").string(sgf).string("").string(
                          "Look at this")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->heldDiagrams() == 1; }, 5000));
    EXPECT_FALSE(room->WBsw_ChatInfo->toPlainText().contains(QStringLiteral("Look at this")));

    playTwoMovesAndWin(*room);
    EXPECT_EQ(room->heldDiagrams(), 0);
    EXPECT_NE(room->shownDiagrams().get_SmcDgm(QStringLiteral("D1")), nullptr);
    EXPECT_TRUE(room->WBsw_ChatInfo->toPlainText().contains(QStringLiteral("Look at this")));
    screenshot(form, "go_play_room_diagram.png");

    // The diagram link opens the study window on the diagram.
    ASSERT_TRUE(room->WBsw_ChatInfo->callFunction(QStringLiteral("set_scdg"), {QStringLiteral("D1")}));
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->board().SGF_Info().stone_id.size(), 2);
    study->close();

    // A room link asks to enter that room.
    ASSERT_TRUE(room->WBsw_ChatInfo->callFunction(QStringLiteral("set_cmrm"), {QStringLiteral("2")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bodiesOf(904).isEmpty(); }, 5000));
}

}  // namespace

}  // namespace main_window_go_game_test
