// Two international chess players, each with the real handler and the real
// play room, play through the test peer in relay mode over real sockets:
// the application, the paired room, the conditions and colours, then games
// to mate, stalemate, an agreed draw, a draw by repetition and a loss on
// time; a player who loses the connection and comes back into the game;
// promotion through the choice dialog, castling on both wings, en passant,
// and hostile moves that the rooms refuse. The record of a mated game is read
// back by pgn-extract when it is installed.

#include "TestSupport.h"
#include "IChessRoomClient.h"
#include "IChessTestHelpers.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/controls/WebPane.h"
#include "tools/testpeer/TestPeer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace ichess_room_relay_test {

using namespace ichess;
using ichess::roomtest::RoomClient;

namespace {

const char* const kRelayScript = R"(
relay
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]
)";

constexpr qint32 kRoom = 100;

class IChessRoomRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(records.isValid());
        ASSERT_TRUE(peer.listen());
        QString error;
        ASSERT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
        for (RoomClient* c : {&white, &black}) {
            c->addUser(QStringLiteral("wa"), QStringLiteral("白棋手"), 3);
            c->addUser(QStringLiteral("wb"), QStringLiteral("黑棋手"), 2);
        }
        ASSERT_TRUE(white.logIn(peer.normalPort()));
        ASSERT_TRUE(black.logIn(peer.normalPort()));
    }

    // wa applies to wb, wb accepts, the peer pairs them in a room wa owns;
    // wa's conditions (wa plays white) reach wb, who agrees: both start.
    void startGame(qint32 base = 600, qint32 step = 5, qint32 takeBacks = 2) {
        white.conditions.time_base = base;
        white.conditions.time_step = step;
        white.conditions.regt_count = takeBacks;
        white.conditions.game_type = 2;
        white.conditions.stone_col = KXIC_COL_WHITE;
        white.bean.dotrs_IChsGMApply(QStringLiteral("wb"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bothRooms() && wRoom()->Is_InGaming() && bRoom()->Is_InGaming(); }, 8000))
            << white.log.join('\n').toStdString();
        ASSERT_EQ(wRoom()->Mng_GamePlay().self_color, KXIC_COL_WHITE);
        ASSERT_EQ(bRoom()->Mng_GamePlay().self_color, KXIC_COL_BLACK);
        EXPECT_EQ(peer.relayRoomMembers(kRoom), (QStringList{"wa", "wb"}));
    }

    bool bothRooms() const { return white.room(kRoom) && black.room(kRoom); }
    TFrameICHSPlayRoom* wRoom() const { return white.room(kRoom); }
    TFrameICHSPlayRoom* bRoom() const { return black.room(kRoom); }
    static TFrameICHSPlayRoom::Mng& board(TFrameICHSPlayRoom* r) { return r->Mng_GamePlay(); }

    static QPoint pixelOf(TFrameICHSPlayRoom* r, const char* square) {
        const TFrameICHSPlayRoom::Mng& m = r->Mng_GamePlay();
        const QPoint s = m.is_WhiteDown ? test::sq(square) : trs_ICFlipPos(test::sq(square));
        const int u = m.painter().ST_UnitSz;
        return QPoint(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    static void click(TFrameICHSPlayRoom* r, const char* square) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r->Mng_GamePlay().is_InputBlocked(); }, 5000));
        QTest::mouseClick(&r->Mng_GamePlay().painter().ctl_StMKLayer(), Qt::LeftButton, {}, pixelOf(r, square));
    }

    // The side to move plays "e2e4" by two clicks; both boards then hold it.
    void play(const QString& move) {
        TFrameICHSPlayRoom* mover = board(wRoom()).Game_Turn ? wRoom() : bRoom();
        const int before = board(wRoom()).get_HisStoneMVCount();
        const QByteArray m = move.toLatin1();
        click(mover, m.left(2).constData());
        click(mover, m.mid(2, 2).constData());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return board(wRoom()).get_HisStoneMVCount() == before + 1 &&
                       board(bRoom()).get_HisStoneMVCount() == before + 1;
            },
            5000))
            << "move " << move.toStdString();
    }
    void playAll(const QStringList& moves) {
        for (const QString& m : moves) {
            play(m);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    // The piece on a square of a room's board: kind * 10 + colour; 0 empty.
    static qint32 pieceAt(TFrameICHSPlayRoom* r, const char* square) {
        const QPoint at = test::sq(square);
        for (const KXIC_Stone& s : r->Mng_GamePlay().board().get_NowBoardStones())
            if (s.c_pos == at) return s.c_type * 10 + s.c_col;
        return 0;
    }
    bool bothOver(const QString& code) {
        return QTest::qWaitFor([&] { return wRoom()->gm_ovrst() == code && bRoom()->gm_ovrst() == code; }, 5000);
    }
    static bool logHas(TFrameICHSPlayRoom* r, const QString& text) {
        return !text.isEmpty() && r->Memo_ResultInfo->toPlainText().contains(text);
    }

    QTemporaryDir records;
    TestPeer peer;
    platform::ManualClock clock;
    RoomClient white{QStringLiteral("wa"), clock, records.filePath(QStringLiteral("wa"))};
    RoomClient black{QStringLiteral("wb"), clock, records.filePath(QStringLiteral("wb"))};
};

TEST_F(IChessRoomRelayTest, FoolsMateEndsTheGameForBothAndTheRecordReadsBack) {
    startGame();
    EXPECT_TRUE(logHas(wRoom(), white.env.lang.text(QStringLiteral("GAME_READYGO"))));
    EXPECT_TRUE(wRoom()->Label_WTName->text().startsWith(QStringLiteral("白棋手")));
    EXPECT_TRUE(bRoom()->Label_BlackName->text().startsWith(QStringLiteral("黑棋手")));
    // A player cannot open the study window while the game runs.
    EXPECT_FALSE(wRoom()->Btn_RStudy->isEnabled());
    playAll({"f2f3", "e7e5", "g2g4", "d8h4"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(bothOver(QStringLiteral("WM-")));
    ASSERT_TRUE(wRoom()->Btn_RStudy->isEnabled());
    QTest::mouseClick(wRoom()->Btn_RStudy, Qt::LeftButton);
    EXPECT_TRUE(white.log.contains(QStringLiteral("study 100 1 4"))) << white.log.join('\n').toStdString();
    for (TFrameICHSPlayRoom* r : {wRoom(), bRoom()}) {
        EXPECT_FALSE(r->Is_InGaming());
        EXPECT_TRUE(r->Img_RstF_BK->isVisibleTo(r));
        EXPECT_FALSE(r->Img_RstF_WT->isVisibleTo(r));
        EXPECT_TRUE(logHas(r, white.env.lang.text(QStringLiteral("MSG_GMOVWTF_M"))));
    }
    // Black saw its win, white its loss; both asked for a rematch and said yes.
    EXPECT_EQ(black.flashes, QList<qint32>{1});
    EXPECT_EQ(white.flashes, QList<qint32>{5});
    EXPECT_TRUE(white.log.contains(QStringLiteral("ready 100 1")));
    // The owner's room stays a playing room, the challenger's turns to watching.
    EXPECT_EQ(wRoom()->get_RoomType(), TKXGoFrameInterface::kRmGamePlay);
    EXPECT_EQ(bRoom()->get_RoomType(), TKXGoFrameInterface::kRmGameLookOn);

    // Each player's record was saved; its PGN reads back to the final position.
    ASSERT_FALSE(wRoom()->lastSavedRecord().isEmpty());
    TKXICQiPu saved(&white.env.lang);
    ASSERT_EQ(saved.loadFromFile(wRoom()->lastSavedRecord()), 1);
    EXPECT_EQ(saved.stone_id.size(), 4);
    EXPECT_EQ(saved.game_result, QStringLiteral("WM-"));
    // The PGN export as the study window makes it, from the moves played.
    QList<KXIC_PGNMOV> pgnMoves = board(wRoom()).board().playHistory().stone_movs_pgn;
    saved.PgnFile_DoCreate(pgnMoves, true);
    const QString pgnPath = records.filePath(QStringLiteral("fools.pgn"));
    QString error;
    ASSERT_TRUE(saved.saveToFile_AllFmt(pgnPath, &error)) << error.toStdString();
    const QString finalPlacement = board(wRoom()).board().currentFenPlacement();
    EXPECT_EQ(finalPlacement, QStringLiteral("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR"));
    const QString extract = testsupport::findTool(QStringLiteral("pgn-extract"));
    if (extract.isEmpty()) GTEST_SKIP() << "pgn-extract is not installed";
    QProcess run;
    run.start(extract, {QStringLiteral("-F"), QStringLiteral("-s"), pgnPath});
    ASSERT_TRUE(run.waitForFinished(10000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(finalPlacement)) << out.toStdString() << run.readAllStandardError().toStdString();
}

TEST_F(IChessRoomRelayTest, StalemateIsADrawForBoth) {
    startGame();
    // The shortest known stalemate: white's tenth move leaves black no move.
    playAll({"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6", "c7d7", "e8f7", "d7b7",
             "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(bothOver(QStringLiteral("WH+")));
    for (TFrameICHSPlayRoom* r : {wRoom(), bRoom()}) {
        EXPECT_TRUE(r->Img_RstF_EQ->isVisibleTo(r));
        EXPECT_TRUE(r->SpTm_BK_AllTm->isVisibleTo(r));
    }
    EXPECT_EQ(white.flashes, QList<qint32>{7});
}

TEST_F(IChessRoomRelayTest, DrawByAgreementAndTheOfferCount) {
    startGame();
    playAll({"e2e4", "e7e5"});
    ASSERT_FALSE(HasFatalFailure());
    // Black refuses the first offer: white plays on, two offers left.
    const QString offer = black.env.lang.text(QStringLiteral("MSG_APPSTDOFF"));
    black.boxes.answers[offer] = 2;
    ASSERT_TRUE(wRoom()->Btn_StandOff->isEnabled());
    QTest::mouseClick(wRoom()->Btn_StandOff, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return logHas(wRoom(), white.env.lang.text(QStringLiteral("MSG_STDOFFNO"))); }, 5000));
    EXPECT_EQ(wRoom()->AppStdOff_Count(), 1);
    EXPECT_EQ(board(wRoom()).Mng_Mode, TFrameICHSPlayRoom::Mng::ICMNG_PLAY);
    EXPECT_TRUE(wRoom()->Btn_StandOff->isEnabled());
    // Then accepts the second: the game is drawn by agreement for both.
    black.boxes.answers.remove(offer);
    QTest::mouseClick(wRoom()->Btn_StandOff, Qt::LeftButton);
    ASSERT_TRUE(bothOver(QStringLiteral("ST")));
    EXPECT_TRUE(logHas(wRoom(), white.env.lang.text(QStringLiteral("MSG_STDOFFOK"))));
    EXPECT_TRUE(logHas(bRoom(), black.env.lang.text(QStringLiteral("MSG_GAMESTANDOFF"))));
    EXPECT_EQ(wRoom()->AppStdOff_Count(), 2);
}

TEST_F(IChessRoomRelayTest, DiagramsWaitForTheResultAndOpenInTheStudyWindow) {
    startGame();
    // the chat permission is told once per entry
    const QString may = QStringLiteral("您可以在本房间发言");
    EXPECT_EQ(wRoom()->WBsw_ChatInfo->toPlainText().count(may), 1);
    wRoom()->set_CanChat(true);
    EXPECT_EQ(wRoom()->WBsw_ChatInfo->toPlainText().count(may), 1);
    play(QStringLiteral("e2e4"));
    ASSERT_FALSE(HasFatalFailure());
    // Two diagrams arrive during the game: they wait.
    for (const char* id : {"7", "8"}) {
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_id = QLatin1String(id);
        dgm.sdgm_usid = QStringLiteral("wb");
        dgm.sdgm_note = QStringLiteral("变化%1").arg(QLatin1String(id));
        wRoom()->rec_UsScmDgm(dgm);
    }
    EXPECT_FALSE(wRoom()->WBsw_ChatInfo->toPlainText().contains(QStringLiteral("变化7")));
    // White resigns: black wins, and the diagrams show in their order.
    QTest::mouseClick(wRoom()->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(bothOver(QStringLiteral("WL-")));
    // the resignation is confirmed, not agreed to
    const qsizetype resign = white.boxes.asked.indexOf(QStringLiteral("您确定要认输吗？"));
    ASSERT_GE(resign, 0);
    EXPECT_EQ(white.boxes.buttons.value(resign), QStringLiteral("确定/取消"));
    const QString chat = wRoom()->WBsw_ChatInfo->toPlainText();
    ASSERT_TRUE(chat.contains(QStringLiteral("变化7"))) << chat.toStdString();
    EXPECT_LT(chat.indexOf(QStringLiteral("变化7")), chat.indexOf(QStringLiteral("变化8")));
    // A click on a diagram's link opens it in the study window.
    ASSERT_TRUE(wRoom()->WBsw_ChatInfo->callFunction(QStringLiteral("set_scdg"), {QStringLiteral("8")}));
    EXPECT_TRUE(white.log.contains(QStringLiteral("diagram 100 8"))) << white.log.join('\n').toStdString();
}

TEST_F(IChessRoomRelayTest, PromotionChosenInTheDialogReachesTheOtherBoard) {
    startGame();
    playAll({"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6"});
    ASSERT_FALSE(HasFatalFailure());
    // White's pawn takes the rook and becomes a knight, chosen in the dialog.
    bool answered = false;
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<TDialogPawnChange*>(QApplication::activeModalWidget());
        if (!dlg) return;
        picker.stop();
        QTest::mouseClick(dlg->Image_Knight, Qt::LeftButton, {}, QPoint(30, 30));
        dlg->Btn_OkClick();
        answered = true;
    });
    picker.start(20);
    play(QStringLiteral("b7a8"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(answered);
    EXPECT_EQ(pieceAt(wRoom(), "a8"), KXIC_KNIGHT * 10 + KXIC_COL_WHITE);
    EXPECT_EQ(pieceAt(bRoom(), "a8"), KXIC_KNIGHT * 10 + KXIC_COL_WHITE);
    EXPECT_EQ(pieceAt(bRoom(), "b7"), 0);
}

TEST_F(IChessRoomRelayTest, CastlingOnBothWings) {
    startGame();
    playAll({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d7d6", "e1g1", "c8e6", "d2d3", "d8d7", "b1c3", "e8c8"});
    ASSERT_FALSE(HasFatalFailure());
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    QTest::qWait(50);
    black.window.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_room_midgame.png"));
    for (TFrameICHSPlayRoom* r : {wRoom(), bRoom()}) {
        EXPECT_EQ(pieceAt(r, "g1"), KXIC_KING * 10 + KXIC_COL_WHITE);
        EXPECT_EQ(pieceAt(r, "f1"), KXIC_ROOK * 10 + KXIC_COL_WHITE);
        EXPECT_EQ(pieceAt(r, "c8"), KXIC_KING * 10 + KXIC_COL_BLACK);
        EXPECT_EQ(pieceAt(r, "d8"), KXIC_ROOK * 10 + KXIC_COL_BLACK);
        EXPECT_EQ(pieceAt(r, "a8"), 0);
    }
}

TEST_F(IChessRoomRelayTest, EnPassantTakesThePawnThatPassed) {
    startGame();
    playAll({"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"});
    ASSERT_FALSE(HasFatalFailure());
    for (TFrameICHSPlayRoom* r : {wRoom(), bRoom()}) {
        EXPECT_EQ(pieceAt(r, "d6"), KXIC_PAWN * 10 + KXIC_COL_WHITE);
        EXPECT_EQ(pieceAt(r, "d5"), 0);
        EXPECT_EQ(pieceAt(r, "e5"), 0);
    }
}

TEST_F(IChessRoomRelayTest, TimeRunsOutOnTheManualClock) {
    startGame(60, 0, 0);
    play(QStringLiteral("e2e4"));
    ASSERT_FALSE(HasFatalFailure());
    // Black thinks for 61 seconds: its own room claims the loss on time.
    for (int i = 0; i < 62 && bRoom()->Is_InGaming(); ++i) {
        clock.advance(1000);
        QTest::qWait(1);
    }
    ASSERT_TRUE(bothOver(QStringLiteral("WT+")));
    EXPECT_EQ(bRoom()->SpTm_BK_AllTm->text(), QStringLiteral("00 : 00"));
    EXPECT_TRUE(white.log.contains(QStringLiteral("heartbeat 100 60")));
}

// The rule's seconds value chooses the voice of each second of either
// running clock; the setting that silences the second cues keeps it quiet.
TEST_F(IChessRoomRelayTest, TheRulesSecondsValueSpeaksEachSecond) {
    for (auto* side : {&white, &black}) side->env.mix.WAVEHANDLE_S30M = "s30";
    white.conditions.time_sec = 30;
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    for (auto* side : {&white, &black}) side->env.sound.played.clear();
    clock.advance(1000);
    QTest::qWait(1);
    EXPECT_EQ(white.env.sound.played, QList<QByteArray>{"s30"}) << "the own clock";
    EXPECT_EQ(black.env.sound.played, QList<QByteArray>{"s30"}) << "the other player's clock";
    black.env.settings.INFO_CLOSESNDSD = true;
    clock.advance(1000);
    QTest::qWait(1);
    EXPECT_EQ(white.env.sound.played.size(), 2);
    EXPECT_EQ(black.env.sound.played.size(), 1);
}

TEST_F(IChessRoomRelayTest, HostileMovesAreRefused) {
    startGame();
    play(QStringLiteral("e2e4"));
    ASSERT_FALSE(HasFatalFailure());
    const QString room = QString::number(kRoom);
    // Black moves a white pawn, an illegal pawn jump, and a piece off a
    // square outside the board: nobody's board changes.
    black.root.do_SendTrs(30020, {room, "600", "3", "6", "3", "4", "-1"});
    black.root.do_SendTrs(30020, {room, "600", "4", "1", "4", "5", "-1"});
    black.root.do_SendTrs(30020, {room, "600", "9", "1", "4", "3", "-1"});
    // A fair move after them still arrives and is played.
    black.root.do_SendTrs(30020, {room, "600", "4", "1", "4", "3", "-1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return board(wRoom()).get_HisStoneMVCount() == 2; }, 5000))
        << board(wRoom()).get_HisStoneMVCount() << ' ' << board(wRoom()).board().currentFenPlacement().toStdString()
        << ' ' << white.received.size() << ' ' << white.errors.join(',').toStdString();
    QTest::qWait(100);
    EXPECT_EQ(board(wRoom()).get_HisStoneMVCount(), 2);
    EXPECT_EQ(pieceAt(wRoom(), "d2"), KXIC_PAWN * 10 + KXIC_COL_WHITE);
    EXPECT_EQ(pieceAt(wRoom(), "e5"), KXIC_PAWN * 10 + KXIC_COL_BLACK);
    EXPECT_TRUE(board(wRoom()).Game_Turn);
    EXPECT_TRUE(wRoom()->Is_InGaming());
}

TEST_F(IChessRoomRelayTest, TheThirdRepetitionIsADrawTheMoverClaims) {
    startGame();
    playAll({"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(wRoom()->Is_InGaming());
    // Black's knight brings back the start position a third time.
    play(QStringLiteral("f6g8"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(bothOver(QStringLiteral("SEQ")));
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(30130), 1) << "one claim, by the mover";
    for (TFrameICHSPlayRoom* r : {wRoom(), bRoom()}) {
        const QString reason = r->Mng_GamePlay().get_SysRuleJd_Str();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(r->WBsw_ChatInfo->toPlainText().contains(reason)) << r->WBsw_ChatInfo->toPlainText().toStdString();
        EXPECT_TRUE(r->Img_RstF_EQ->isVisibleTo(r));
    }
}

// The warning before a repetition draw is a rule prompt, once per move for
// each player: in a box while the setting asks for boxes (ticking "do not
// remind me" turns the setting off), else a line in the chat pane.
struct RulePromptCase {
    const char* name;
    bool inBox;
    bool tick;
    bool settingAfter;
};

class IChessRulePromptTest : public IChessRoomRelayTest, public ::testing::WithParamInterface<RulePromptCase> {};

TEST_P(IChessRulePromptTest, FollowsItsOwnSetting) {
    const RulePromptCase& c = GetParam();
    for (RoomClient* client : {&white, &black}) {
        client->env.settings.INFO_SYS_CGRuNtDlg_IC = c.inBox;
        client->boxes.tickNotRemind = c.tick;
    }
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    // The knights go out and back: the start position stands a second time.
    playAll({"g1f3", "g8f6", "f3g1", "f6g8"});
    ASSERT_FALSE(HasFatalFailure());
    const QString caption = white.env.lang.text(QStringLiteral("CGR_NOTE_CAP"));
    for (RoomClient* client : {&white, &black}) {
        TFrameICHSPlayRoom* room = client == &white ? wRoom() : bRoom();
        ASSERT_TRUE(board(room).is_SysRuleJd_Note());
        const QString note = board(room).get_SysRuleJd_Str();
        EXPECT_EQ(client->boxes.titles.count(caption), c.inBox ? 1 : 0) << client->id.toStdString();
        EXPECT_EQ(client->env.settings.INFO_SYS_CGRuNtDlg_IC, c.settingAfter) << client->id.toStdString();
        EXPECT_EQ(room->WBsw_ChatInfo->toPlainText().contains(note), !c.inBox) << client->id.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, IChessRulePromptTest,
                         ::testing::Values(RulePromptCase{"box", true, false, true},
                                           RulePromptCase{"boxNotAgain", true, true, false},
                                           RulePromptCase{"chatLine", false, false, false}),
                         [](const ::testing::TestParamInfo<RulePromptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(IChessRoomRelayTest, APlayerWhoseConnectionDropsComesBackAndPlaysOn) {
    startGame(600, 5, 2);
    playAll({"e2e4", "e7e5"});
    ASSERT_FALSE(HasFatalFailure());
    const QList<KXIC_MOVPOS> moves = board(wRoom()).board().playHistory().stone_movs;
    const TKXIChsGameRuleInfo rule = wRoom()->GM_RuleInfo();

    // Black's connection drops; the server tells white, whose board locks
    // while the five-minute wait runs and the clocks stand.
    black.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.relayRoomMembers(kRoom) == QStringList{"wa"}; }, 5000));
    white.bean.dotrs_IChsSNDisConnect(kRoom, QStringLiteral("wb"), QStringLiteral("黑棋手"));
    EXPECT_TRUE(board(wRoom()).Is_InDiscont);
    EXPECT_EQ(wRoom()->USER_CHALLENGER(), nullptr);
    EXPECT_TRUE(wRoom()->ShpLabel_DisCont->isVisibleTo(wRoom()));
    EXPECT_FALSE(wRoom()->can_CallManager());
    ASSERT_FALSE(white.shown.isEmpty());
    EXPECT_TRUE(white.shown.last().contains(white.env.lang.text(QStringLiteral("MSG_DISCONNECTSONE"))));
    const qint32 whiteLeft = wRoom()->timers().clocks().side(TFrameICHSPlayRoom::kSideWhite).Base;
    for (int s = 0; s < 30; ++s) clock.advance(1000);
    EXPECT_EQ(wRoom()->timers().clocks().side(TFrameICHSPlayRoom::kSideWhite).Base, whiteLeft);
    EXPECT_TRUE(wRoom()->timers().countdown_Running());

    // Black logs in again and enters the room; the server gives it its game
    // and tells white it is back.
    RoomClient back{QStringLiteral("wb"), clock, records.filePath(QStringLiteral("wb2"))};
    back.addUser(QStringLiteral("wa"), QStringLiteral("白棋手"), 3);
    back.addUser(QStringLiteral("wb"), QStringLiteral("黑棋手"), 2);
    ASSERT_TRUE(back.logIn(peer.normalPort()));
    net::sendBody(back, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("").build(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.relayRoomMembers(kRoom) == (QStringList{"wa", "wb"}); }, 5000));
    // The peer's entry (a watching room on the running game) comes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return back.room(kRoom) != nullptr; }, 5000));
    back.bean.dotrs_IChsUsCmBackToGmSelf(kRoom, 590, 597, QStringLiteral("wa"), QStringLiteral("wb"), false, 1, 0, rule,
                                         moves, {QStringLiteral("wa"), QStringLiteral("wb")});
    white.bean.dotrs_IChsUsCmBackToGmOther(kRoom, QStringLiteral("wb"), false, true, 590, 597);
    TFrameICHSPlayRoom* again = back.room(kRoom);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Mng_GamePlay().self_color, KXIC_COL_BLACK);
    EXPECT_EQ(again->Mng_GamePlay().get_HisStoneMVCount(), 2);
    EXPECT_FALSE(again->Mng_GamePlay().Game_Turn);
    EXPECT_EQ(again->Reg_Count(), 1);
    EXPECT_EQ(again->timers().clocks().side(TFrameICHSPlayRoom::kSideBlack).Base, 597);
    EXPECT_FALSE(board(wRoom()).Is_InDiscont);
    EXPECT_FALSE(wRoom()->ShpLabel_DisCont->isVisibleTo(wRoom()));
    EXPECT_FALSE(wRoom()->timers().countdown_Running());
    ASSERT_NE(wRoom()->USER_CHALLENGER(), nullptr);
    EXPECT_EQ(wRoom()->timers().clocks().side(TFrameICHSPlayRoom::kSideWhite).Base, 590);

    // The game goes on both ways.
    click(wRoom(), "g1");
    click(wRoom(), "f3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->Mng_GamePlay().get_HisStoneMVCount() == 3; }, 5000));
    EXPECT_TRUE(again->Mng_GamePlay().Game_Turn);
    click(again, "b8");
    click(again, "c6");
    ASSERT_TRUE(QTest::qWaitFor([&] { return board(wRoom()).get_HisStoneMVCount() == 4; }, 5000));
    EXPECT_EQ(pieceAt(wRoom(), "c6"), KXIC_KNIGHT * 10 + KXIC_COL_BLACK);
    QTest::mouseClick(wRoom()->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wRoom()->gm_ovrst() == QLatin1String("WL-") && again->gm_ovrst() == QLatin1String("WL-"); },
        5000));
}

}  // namespace

}  // namespace ichess_room_relay_test
