// Gomoku rooms of two (or three) clients against the test peer in relay mode:
// the application, the conditions and the start, the opening with the colour
// choice and the two offered fifth stones, a five, a forbidden point refused
// or claimed, passes, a take-back, time loss, a hostile stone and a watcher
// who enters the running game.

#include "WZQRoomClient.h"
#include "client/controls/WebPane.h"

#include "TestPeer.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using wzqroom::Client;

const char* const kRelayScript = R"(
relay
# The empty online-user list ends each login, as the server ends it.
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]; send 2 101 []
)";

constexpr int kBlack = WZQ_BLACK;
constexpr int kWhite = WZQ_WHITE;

struct Move {
    int x, y;
};

class WZQRoomRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        QString error;
        ASSERT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
        for (const char* id : {"ub", "ua", "uw"}) online.add(QLatin1String(id));
        owner.proposal.ini_NGmInfo(2);
        owner.proposal.stone_col = kBlack;  // the owner plays black
        owner.proposal.reg_count = 2;
        owner.proposal.tm_all = 600;
        owner.proposal.tm_sec = 30;
        owner.proposal.tm_sct = 3;
        ASSERT_TRUE(owner.logIn(peer.normalPort()));
        ASSERT_TRUE(challenger.logIn(peer.normalPort()));
    }

    // The challenger applies, the owner accepts and proposes, the challenger
    // agrees: both rooms run the game, the owner black.
    void startGame() {
        challenger.bean.dSnd_NGm_ApplyGm(owner.id);
        ASSERT_TRUE(owner.waitRoom());
        ASSERT_TRUE(challenger.waitRoom());
        ASSERT_TRUE(QTest::qWaitFor([&] { return running(owner) && running(challenger); }, 5000));
        EXPECT_EQ(owner.consults, QList<bool>{true});
        EXPECT_EQ(challenger.consults, QList<bool>{false});
        EXPECT_EQ(owner.gm().firstUserId(), owner.id);
        EXPECT_EQ(challenger.gm().secondUserId(), challenger.id);
    }
    static bool running(Client& c) { return c.room && c.gm().status() == TFmWZQNmGmRm::kPlaying; }

    static int colourAt(Client& c, int x, int y) {
        const TKXWZQStone* stone = c.gm().playManager().board().Get_StnInBd(x, y);
        return stone ? stone->p_col : -1;
    }
    static void click(Client& c, int x, int y) {
        TKXWZQPaintCtrl& show = c.gm().playManager().Ctrl_Show();
        QTest::mouseClick(&show.ctl_codlayer(), Qt::LeftButton, {}, show.cell_Rect(x, y).center());
    }
    // A click by the mover; true when every given client then shows the
    // stone (or, for a removal, no longer shows it).
    bool play(Client& mover, Move m, int colour, std::initializer_list<Client*> seeing) {
        click(mover, m.x, m.y);
        return QTest::qWaitFor(
            [&] {
                for (Client* c : seeing)
                    if (colourAt(*c, m.x, m.y) != colour) return false;
                return true;
            },
            5000);
    }
    bool movesAre(Client& c, int n) {
        return QTest::qWaitFor([&] { return c.gm().get_GameStones() == n; }, 5000);
    }

    // The opening up to the eighth stone: black lays three stones, white
    // keeps its colour, black offers two fifth stones, white removes one.
    // Black then holds (7,7), (6,7), (5,7) in a row.
    void playOpening() {
        Client& b = owner;
        Client& w = challenger;
        ASSERT_TRUE(play(b, {8, 8}, kWhite, {&b, &w}));
        ASSERT_TRUE(play(b, {6, 7}, kBlack, {&b, &w}));
        // The second player chose to keep white.
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.logHas(b.t("WZQ_CHGUS2").mid(3)); }, 5000));
        ASSERT_TRUE(play(w, {8, 6}, kWhite, {&b, &w}));
        ASSERT_TRUE(play(b, {5, 7}, kBlack, {&b, &w}));
        ASSERT_TRUE(play(b, {2, 12}, kBlack, {&b, &w}));
        ASSERT_TRUE(w.logHas(w.t("WZQ_52NTDEL")));
        ASSERT_TRUE(play(w, {2, 12}, WZQ_EMPTY, {&b, &w}));
        ASSERT_TRUE(play(w, {9, 9}, kWhite, {&b, &w}));
    }

    static void screenshot(Client& c, const char* name) {
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        c.window.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name));
    }

    TestPeer peer;
    platform::ManualClock clock;
    wzqroom::OnlineList online;
    Client owner{QStringLiteral("ub"), online, clock};
    Client challenger{QStringLiteral("ua"), online, clock};
};

TEST_F(WZQRoomRelayTest, TwoClientsPlayThroughTheOpeningToAFiveWhileAWatcherJoins) {
    startGame();
    Client& b = owner;
    Client& w = challenger;
    // Black begins at the centre and lays the first three stones.
    EXPECT_EQ(colourAt(b, 7, 7), kBlack);
    EXPECT_EQ(colourAt(w, 7, 7), kBlack);
    EXPECT_TRUE(b.logHas(b.t("WZQ_FNOTE")));
    EXPECT_TRUE(w.logHas(w.t("GAME_READYOTHERGO")));
    // A white stone out of the zone is refused by the board and not sent.
    click(b, 12, 12);
    QTest::qWait(100);
    EXPECT_EQ(colourAt(w, 12, 12), WZQ_EMPTY);
    EXPECT_EQ(b.gm().get_GameStones(), 1);

    ASSERT_TRUE(play(b, {8, 8}, kWhite, {&b, &w}));
    // The third stone's zone is named, not the second's again.
    EXPECT_TRUE(b.logHas(b.t("WZQ_FNOTE3")));
    ASSERT_TRUE(play(b, {6, 7}, kBlack, {&b, &w}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.logHas(b.t("WZQ_CHGUS2").mid(3)); }, 5000));
    ASSERT_TRUE(play(w, {8, 6}, kWhite, {&b, &w}));
    ASSERT_TRUE(play(b, {5, 7}, kBlack, {&b, &w}));
    ASSERT_TRUE(play(b, {2, 12}, kBlack, {&b, &w}));
    screenshot(w, "wzq_room_opening.png");
    // White removes one offered stone, then plays the sixth.
    ASSERT_TRUE(play(w, {2, 12}, WZQ_EMPTY, {&b, &w}));
    EXPECT_TRUE(b.gm().playManager().board().is52Changed());
    ASSERT_TRUE(play(w, {9, 9}, kWhite, {&b, &w}));

    // A watcher enters the running game: every stone, the seats and the turn.
    Client watcher{QStringLiteral("uw"), online, clock};
    ASSERT_TRUE(watcher.logIn(peer.normalPort()));
    watcher.sendRaw(904, net::SequenceBuilder().integer(b.gm().get_RoomNum()).string(QString()).build());
    ASSERT_TRUE(watcher.waitRoom());
    EXPECT_EQ(watcher.gm().status(), TFmWZQNmGmRm::kPlaying);
    EXPECT_EQ(watcher.gm().get_GameStones(), 6);
    EXPECT_EQ(watcher.gm().firstUserId(), b.id);
    EXPECT_EQ(watcher.gm().secondUserId(), w.id);
    for (const auto& [x, y, colour] : {std::tuple{7, 7, kBlack},
                                       {8, 8, kWhite},
                                       {6, 7, kBlack},
                                       {8, 6, kWhite},
                                       {5, 7, kBlack},
                                       {9, 9, kWhite},
                                       {2, 12, WZQ_EMPTY}})
        EXPECT_EQ(colourAt(watcher, x, y), colour) << x << "," << y;
    EXPECT_EQ(watcher.gm().get_RoomType(), TKXGoFrameInterface::kRmGameLookOn);
    EXPECT_FALSE(watcher.gm().Btn_ToLoss->isEnabled());
    EXPECT_TRUE(watcher.gm().SBtn_goStart->isEnabled());

    ASSERT_TRUE(play(b, {4, 7}, kBlack, {&b, &w, &watcher}));
    ASSERT_TRUE(play(w, {10, 10}, kWhite, {&b, &w, &watcher}));
    ASSERT_TRUE(play(b, {3, 7}, kBlack, {&b, &w, &watcher}));
    // The five: black reports it, the server ends the game, all three see it.
    for (Client* c : {&b, &w, &watcher})
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->gm().status() == TFmWZQNmGmRm::kOver; }, 5000))
            << c->id.toStdString();
    const QString won = b.t("MSG_BLACKWIN");
    ASSERT_FALSE(won.isEmpty());
    for (Client* c : {&b, &w, &watcher}) {
        EXPECT_EQ(c->gm().resultText(), won);
        EXPECT_TRUE(c->logHas(won));
        EXPECT_FALSE(c->gm().Img_RstF_BK->isHidden());
        EXPECT_TRUE(c->gm().Img_RstF_WT->isHidden());
        EXPECT_FALSE(c->gm().clockRunning());
    }
    // The players are asked for a rematch and answer through the ready message.
    EXPECT_TRUE(b.boxes.asked.contains(b.t("MSG_REGM_NORM")));
    EXPECT_TRUE(b.general.contains(QStringLiteral("121 %1 1").arg(b.gm().get_RoomNum())));
    EXPECT_FALSE(watcher.boxes.asked.contains(b.t("MSG_REGM_NORM")));
    EXPECT_TRUE(watcher.gm().Pnl_GmRdy->isVisibleTo(&watcher.gm()));
    screenshot(b, "wzq_room_five.png");

    // A user who enters the finished room sees the result and browses the record.
    online.add(QStringLiteral("uw2"));
    Client late{QStringLiteral("uw2"), online, clock};
    ASSERT_TRUE(late.logIn(peer.normalPort()));
    late.sendRaw(904, net::SequenceBuilder().integer(b.gm().get_RoomNum()).string(QString()).build());
    ASSERT_TRUE(late.waitRoom());
    EXPECT_EQ(late.gm().status(), TFmWZQNmGmRm::kOver);
    EXPECT_EQ(late.gm().resultText(), won);
    EXPECT_FALSE(late.gm().Img_RstF_BK->isHidden());
    EXPECT_EQ(colourAt(late, 3, 7), kBlack);
    ASSERT_TRUE(late.gm().SBtn_goPres->isEnabled());
    late.gm().SBtn_goPres->click();
    EXPECT_EQ(colourAt(late, 3, 7), WZQ_EMPTY);
    EXPECT_TRUE(late.gm().Pnl_GmRdy->isVisibleTo(&late.gm()));
}

TEST_F(WZQRoomRelayTest, TheSecondPlayerWhoTakesBlackSwapsSeatsAndClocksOnBothClients) {
    challenger.colourChoice = 0;
    startGame();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(play(b, {8, 8}, kWhite, {&b, &w}));
    ASSERT_TRUE(play(b, {6, 7}, kBlack, {&b, &w}));
    for (Client* c : {&b, &w}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->gm().firstUserId() == w.id; }, 5000));
        EXPECT_EQ(c->gm().secondUserId(), b.id);
    }
    EXPECT_EQ(w.gm().GM_RuleInfo().stone_col, kBlack);
    EXPECT_EQ(b.gm().GM_RuleInfo().stone_col, kWhite);
    // The chooser's opponent is told of the swap.
    EXPECT_TRUE(b.logHas(b.t("WZQ_CHGUS1").mid(3)));
    // The old first player now plays the fourth stone, white.
    ASSERT_TRUE(play(b, {8, 6}, kWhite, {&b, &w}));
    ASSERT_TRUE(play(w, {5, 7}, kBlack, {&b, &w}));
}

TEST_F(WZQRoomRelayTest, AHostileStoneIsRefusedAndChangesNothing) {
    startGame();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(play(b, {8, 8}, kWhite, {&b, &w}));
    ASSERT_TRUE(play(b, {6, 7}, kBlack, {&b, &w}));
    ASSERT_TRUE(play(w, {8, 6}, kWhite, {&b, &w}));
    // Black's turn; white's client sends stones the room must refuse: on an
    // occupied point, of black's colour off every board, a black stone in
    // black's turn (not white's to lay) and a white stone on an empty point.
    const qint32 room = w.gm().get_RoomNum();
    for (const auto& [x, y, colour] :
         {std::tuple{8, 8, kWhite}, {7, 7, kBlack}, {24, 24, kBlack}, {4, 4, kBlack}, {4, 5, kWhite}}) {
        w.sendRaw(50020, net::SequenceBuilder()
                             .integer(room)
                             .string(w.id)
                             .integer(100)
                             .integer(3)
                             .sequence(net::SequenceBuilder().integer(x).integer(y).integer(colour))
                             .build());
    }
    QTest::qWait(200);
    EXPECT_EQ(b.gm().get_GameStones(), 4);
    EXPECT_EQ(colourAt(b, 8, 8), kWhite);
    EXPECT_EQ(colourAt(b, 7, 7), kBlack);
    EXPECT_EQ(colourAt(b, 4, 4), WZQ_EMPTY);
    EXPECT_EQ(colourAt(b, 4, 5), WZQ_EMPTY);
    // Black still has the turn and plays on.
    EXPECT_TRUE(b.gm().playManager().gm_Turn());
    ASSERT_TRUE(play(b, {5, 7}, kBlack, {&b, &w}));
}

// After the opening black holds (7,7) (6,7) (5,7); with (7,6) and (5,9)
// the point (5,8) makes two open threes: (5,7)-(5,9) and (7,6)-(5,8).
class WZQForbiddenTest : public WZQRoomRelayTest {
protected:
    void toDoubleThree() {
        startGame();
        playOpening();
        Client& b = owner;
        Client& w = challenger;
        ASSERT_TRUE(play(b, {7, 6}, kBlack, {&b, &w}));
        ASSERT_TRUE(play(w, {12, 2}, kWhite, {&b, &w}));
        ASSERT_TRUE(play(b, {5, 9}, kBlack, {&b, &w}));
    }
};

TEST_F(WZQForbiddenTest, BlacksDoubleThreeIsRefusedWhenTheRuleRefusesIt) {
    owner.forbiddenPlaced = challenger.forbiddenPlaced = false;
    toDoubleThree();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(play(w, {13, 2}, kWhite, {&b, &w}));
    click(b, 5, 8);
    QTest::qWait(100);
    EXPECT_EQ(colourAt(b, 5, 8), WZQ_EMPTY);
    EXPECT_EQ(b.gm().get_GameStones(), 10);
    EXPECT_TRUE(b.gm().playManager().gm_Turn());
    // Sent anyway by a broken client, the other board refuses it as well.
    b.sendRaw(50020, net::SequenceBuilder()
                         .integer(b.gm().get_RoomNum())
                         .string(b.id)
                         .integer(500)
                         .integer(3)
                         .sequence(net::SequenceBuilder().integer(5).integer(8).integer(kBlack))
                         .build());
    QTest::qWait(200);
    EXPECT_EQ(colourAt(w, 5, 8), WZQ_EMPTY);
    EXPECT_EQ(w.gm().get_GameStones(), 10);
    ASSERT_TRUE(play(b, {10, 3}, kBlack, {&b, &w}));
}

TEST_F(WZQForbiddenTest, WhiteClaimsAForbiddenPointAndAWrongClaimIsCounted) {
    owner.forbiddenPlaced = challenger.forbiddenPlaced = true;
    toDoubleThree();
    Client& b = owner;
    Client& w = challenger;
    // (5,9) was no forbidden point: the claim is wrong, counted and reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.gm().Btn_BkFbRule->isEnabled(); }, 5000));
    w.gm().Btn_BkFbRule->click();
    EXPECT_EQ(w.gm().wrongClaims(), 1);
    EXPECT_TRUE(w.logHas(w.t("WZQ_FBNT1")));
    EXPECT_TRUE(w.logHas(platform::fillPlaceholders(w.t("WZQ_FBNT2"), {QStringLiteral("2")})));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(50028); }, 5000));
    EXPECT_EQ(b.gm().status(), TFmWZQNmGmRm::kPlaying);
    ASSERT_TRUE(play(w, {13, 2}, kWhite, {&b, &w}));
    // The double three is placed and reported; white claims it and wins.
    ASSERT_TRUE(play(b, {5, 8}, kBlack, {&b, &w}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.gm().Btn_BkFbRule->isEnabled(); }, 5000));
    w.gm().Btn_BkFbRule->click();
    for (Client* c : {&b, &w})
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->gm().status() == TFmWZQNmGmRm::kOver; }, 5000));
    EXPECT_EQ(b.gm().resultText(), b.t("MSG_GMOVWTW_R"));
    EXPECT_FALSE(b.gm().Img_RstF_WT->isHidden());
    EXPECT_EQ(w.gm().wrongClaims(), 1);
}

TEST_F(WZQRoomRelayTest, APassAndASecondPassEndTheGameAsADraw) {
    startGame();
    playOpening();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(b.gm().Btn_Pass->isEnabled());
    EXPECT_EQ(b.gm().Btn_Pass->text(), QStringLiteral("停一手"));
    b.gm().Btn_Pass->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.logHas(w.t("MSG_GOPASSONE")); }, 5000));
    EXPECT_TRUE(w.gm().playManager().gm_Turn());
    EXPECT_FALSE(b.gm().playManager().gm_Turn());
    ASSERT_TRUE(w.gm().Btn_Pass->isEnabled());
    w.gm().Btn_Pass->click();
    for (Client* c : {&b, &w})
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->gm().status() == TFmWZQNmGmRm::kOver; }, 5000));
    EXPECT_TRUE(peer.receivedOps(PeerPort::Normal).contains(50045));
    EXPECT_EQ(b.gm().resultText(), b.t("MSG_CGMRULESEQ"));
    EXPECT_FALSE(b.gm().Img_RstF_EQ->isHidden());
}

// A nickname's marks show in the room's notices as the player wrote them.
TEST_F(WZQRoomRelayTest, ANoticeShowsANicknameAsWritten) {
    online.users.at(challenger.id)->user_nickname = QStringLiteral("A&B");
    startGame();
    playOpening();
    const QString pane = owner.gm().WBsw_ChatInfo->toPlainText();
    EXPECT_TRUE(pane.contains(QStringLiteral("A&B"))) << pane.toStdString();
    EXPECT_FALSE(pane.contains(QStringLiteral("&amp;"))) << pane.toStdString();
}

TEST_F(WZQRoomRelayTest, AnAgreedTakeBackRemovesTwoStonesOnBothBoards) {
    startGame();
    playOpening();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(play(b, {7, 6}, kBlack, {&b, &w}));
    ASSERT_TRUE(play(w, {12, 2}, kWhite, {&b, &w}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.gm().Btn_Regret->isEnabled(); }, 5000));
    b.gm().Btn_Regret->click();
    EXPECT_EQ(b.gm().takeBacksLeft(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.boxes.asked.contains(w.t("MSG_GOREGRET")); }, 5000));
    ASSERT_TRUE(movesAre(w, 6));
    ASSERT_TRUE(movesAre(b, 6));
    for (Client* c : {&b, &w}) {
        EXPECT_EQ(colourAt(*c, 7, 6), WZQ_EMPTY);
        EXPECT_EQ(colourAt(*c, 12, 2), WZQ_EMPTY);
    }
    EXPECT_TRUE(b.logHas(b.t("MSG_AGREEREGRET")));
    // Black moves again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.gm().clockRunning(); }, 5000));
    ASSERT_TRUE(play(b, {7, 6}, kBlack, {&b, &w}));
}

TEST_F(WZQRoomRelayTest, TheOwnClockRunsOutAndTheGameIsLostOnTime) {
    owner.proposal.tm_all = 5;
    owner.proposal.tm_sct = 0;
    for (Client* c : {&owner, &challenger}) {
        c->mix.WAVEHANDLE_S4 = QByteArrayLiteral("s4");
        c->mix.WAVEHANDLE_S1 = QByteArrayLiteral("s1");
        c->mix.WAVEHANDLE_CSPF = QByteArrayLiteral("over");
    }
    startGame();
    Client& b = owner;
    Client& w = challenger;
    EXPECT_EQ(b.gm().SpTm_BK_AllTm->text(), QStringLiteral("00:05"));
    QStringList shown;
    for (int second = 0; second < 6; ++second) {
        clock.advance(1000);
        shown << b.gm().SpTm_BK_AllTm->text();
    }
    EXPECT_EQ(shown, (QStringList{"00:04", "00:03", "00:02", "00:01", "00:00", "00:00"}));
    EXPECT_EQ(b.gm().status(), TFmWZQNmGmRm::kPlaying);
    clock.advance(1000);
    for (Client* c : {&b, &w})
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->gm().status() == TFmWZQNmGmRm::kOver; }, 5000));
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(50041), 1);
    EXPECT_EQ(w.gm().resultText(), w.t("MSG_GMOVWTW_T"));
    // The countdown and the time-over sound play on black's client only.
    for (const char* wave : {"s4", "s1", "over"}) {
        EXPECT_TRUE(b.sound.played.contains(QByteArray(wave))) << wave;
        EXPECT_FALSE(w.sound.played.contains(QByteArray(wave))) << wave;
    }
}

TEST_F(WZQRoomRelayTest, APlayerWhoDropsIsAwaitedAndComesBackIntoTheRunningGame) {
    startGame();
    playOpening();
    Client& b = owner;
    Client& w = challenger;
    ASSERT_TRUE(play(b, {7, 6}, kBlack, {&b, &w}));
    const qint32 room = b.gm().get_RoomNum();

    // White's program goes away: black's room stops the clock and counts down.
    w.drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.logHas(b.t("MSG_DISCONNECTSONE")); }, 5000));
    EXPECT_FALSE(b.gm().SpTm_DisCnt->isHidden());
    EXPECT_EQ(b.gm().SpTm_DisCnt->text(), QStringLiteral("300"));
    EXPECT_FALSE(b.gm().clockRunning());
    EXPECT_FALSE(b.gm().Btn_ToLoss->isEnabled());
    EXPECT_FALSE(b.gm().can_CallManager());
    // The shared countdown shows the seconds left before each of its steps.
    for (int i = 0; i < 5; ++i) clock.advance(1000);
    EXPECT_EQ(b.gm().SpTm_DisCnt->text(), QStringLiteral("296"));

    // White logs in again: his new room replays every stone from the server's
    // snapshot and black's room goes on.
    online.add(w.id);
    ASSERT_TRUE(w.logIn(peer.normalPort()));
    ASSERT_TRUE(w.waitRoom());
    EXPECT_EQ(w.gm().get_RoomNum(), room);
    EXPECT_EQ(w.gm().status(), TFmWZQNmGmRm::kPlaying);
    EXPECT_EQ(w.gm().get_GameStones(), 7);
    EXPECT_EQ(colourAt(w, 7, 6), kBlack);
    EXPECT_EQ(colourAt(w, 2, 12), WZQ_EMPTY);
    EXPECT_EQ(w.gm().secondUserId(), w.id);
    EXPECT_TRUE(w.gm().playManager().gm_Turn());
    EXPECT_EQ(w.gm().takeBacksLeft(), 2);
    EXPECT_TRUE(w.gm().is_SelfPlayGming());
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.logHas(b.t("MSG_DISCTCOMBACK")); }, 5000));
    EXPECT_TRUE(b.gm().SpTm_DisCnt->isHidden());
    EXPECT_TRUE(b.gm().clockRunning());
    ASSERT_TRUE(play(w, {12, 2}, kWhite, {&b, &w}));
    ASSERT_TRUE(play(b, {5, 9}, kBlack, {&b, &w}));
}

}  // namespace
