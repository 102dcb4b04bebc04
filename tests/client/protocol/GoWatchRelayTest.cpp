// Three clients meet in the test peer's relay mode: two play, the third
// enters the running game and watches it, the players review the finished
// game while the watcher follows, and the rematch starts a new game with the
// colours swapped.

#include "GoRelayClient.h"
#include "GoWatchFakes.h"
#include "GoWatchMessages.h"

#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QTest>

namespace go_watch_relay_test {

namespace {

using gotest::RelayClient;

const char* const kRelayScript = R"(
relay
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]
)";

// A relay client that also reads the watching, rematch and review messages.
class WatchClient {
public:
    explicit WatchClient(const QString& id) : net(id) { registerGoWatchMessages(net.root, net, watch, watch); }
    bool arrives(const QString& call) {
        return QTest::qWaitFor([&] { return watch.calls.contains(call); }, 5000);
    }
    RelayClient net;
    gotest::RecordingWatch watch;
    TKXGoWatchSender send{net.root};
};

class GoWatchRelayTest : public ::testing::Test {
protected:
    GoWatchRelayTest() {
        EXPECT_TRUE(peer.listen());
        QString error;
        EXPECT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
    }

    // ua and ub are paired in room 100 and start a 9x9 game, ua black.
    void startGame() {
        for (WatchClient* c : {&ua, &ub, &uc}) ASSERT_TRUE(c->net.logIn(peer.normalPort()));
        // The peer's time stands: the clocks it reports are the players'.
        peer.relay()->setClock([] { return qint64(0); });
        peer.relay()->goGames().setPlayerName("ua", "Ann", 15);
        peer.relay()->goGames().setPlayerName("ub", "Bo", 12);
        ua.net.sendSingle(0, 3, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("ub")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ub.net.got("4/0 "); }, 5000));
        ub.net.send(1, 4, net::SequenceBuilder().integer(0).string("ua"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ua.net.got("3/1 "); }, 5000));
        ua.net.send(0, 6, net::SequenceBuilder().integer(2).string("ub"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ub.net.got("107/2 "); }, 5000));
        TKXGOGameRuleInfo rule;
        rule.time_base = 10;
        rule.time_sec = 30;
        rule.time_count = 3;
        rule.game_type = 2;
        rule.game_rule = 1;
        rule.game_road = 9;
        rule.stone_col = 1;
        ASSERT_TRUE(ua.net.play.sendProposal(kRoom, rule));
        ASSERT_TRUE(ub.net.callArrives("ShowGmReqDlg 100 10/30/3 t2 r1 9x y0 g0 o0 w0 c1"));
        ub.net.play.sendProposalAnswer(kRoom, true);
        ASSERT_TRUE(ua.net.callArrives("GMPlayOK 100"));
        ua.net.play.sendGameStart(kRoom, "ua");
        ASSERT_TRUE(ub.net.callArrives("GMBegin 100 ua 1"));
    }

    static constexpr qint32 kRoom = 100;
    TestPeer peer;
    WatchClient ua{QStringLiteral("ua")};
    WatchClient ub{QStringLiteral("ub")};
    WatchClient uc{QStringLiteral("uc")};
};

TEST_F(GoWatchRelayTest, AWatcherEntersARunningGameAndFollowsItToTheResult) {
    startGame();
    ua.net.play.sendStone(kRoom, 1, 2, 2, 590, 3);
    ASSERT_TRUE(ub.net.callArrives("PlayGoStone ua 100 2 2 1 590 3"));
    ub.net.play.sendStone(kRoom, 2, 6, 6, 588, 3);
    ASSERT_TRUE(ua.net.callArrives("PlayGoStone ub 100 6 6 2 588 3"));

    // uc enters: the room's position, users, players and clocks as played.
    uc.net.send(0, 904, net::SequenceBuilder().integer(kRoom).string(""));
    ASSERT_TRUE(uc.arrives("SAT 100 9 1:2,2;2:6,6 ua,ub,uc ua ub Ann 15 Bo 12 1 590 588 3 3"))
        << uc.watch.calls.join('\n').toStdString();
    EXPECT_EQ(peer.relayRoomMembers(kRoom), (QStringList{"ua", "ub", "uc"}));

    // The players' moves, a pass, a take-back and the resignation reach the
    // watcher as his notices, never as the players' frames.
    ua.net.play.sendStone(kRoom, 1, 4, 4, 580, 3);
    ASSERT_TRUE(uc.arrives("LKONGoStone 100 580 3 4 4 1"));
    ub.net.play.sendPass(kRoom, 570, 2);
    ASSERT_TRUE(uc.arrives("LKONGoPass 100 ub 570 2"));
    ua.net.play.sendRegretRequest(kRoom);
    ASSERT_TRUE(uc.arrives("LKONAppRegRet 100 ua"));
    ub.net.play.sendRegretAnswer(kRoom, false);
    ASSERT_TRUE(uc.arrives("LKONRespRegRet 100 ub 0"));
    ub.net.play.sendSurrender(kRoom);
    ASSERT_TRUE(uc.arrives("LKONGMSurrend 100 ub"));
    ASSERT_TRUE(ua.net.callArrives("GMSurrend 100"));
    for (const char* head : {"701/", "704/", "702/", "703/", "706/", "601/", "602/", "606/"})
        EXPECT_FALSE(uc.net.got(QString::fromLatin1(head))) << head;
    EXPECT_TRUE(uc.net.target.calls.isEmpty()) << uc.net.target.calls.join('\n').toStdString();
    EXPECT_EQ(peer.unexpectedCount(), 0);
}

TEST_F(GoWatchRelayTest, ReviewThenRematchWithColoursSwapped) {
    startGame();
    ua.net.play.sendStone(kRoom, 1, 2, 2, 590, 3);
    ASSERT_TRUE(ub.net.callArrives("PlayGoStone ua 100 2 2 1 590 3"));
    uc.net.send(0, 904, net::SequenceBuilder().integer(kRoom).string(""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uc.net.got("905/1 "); }, 5000));
    ub.net.play.sendSurrender(kRoom);
    ASSERT_TRUE(uc.arrives("LKONGMSurrend 100 ub"));

    // The owner opens the discussion, steps, tries a stone, labels and hands
    // the lead on; the others follow each step.
    ASSERT_TRUE(ua.send.sendDiscuss(kRoom, true));
    ASSERT_TRUE(ua.net.root.do_SendTrs(2305, {"100"}));
    ASSERT_TRUE(ua.net.root.do_SendTrs(2309, {"100"}));
    ASSERT_TRUE(ua.net.root.do_SendTrs(2311, {"100", "2", "3", "3"}));
    ASSERT_TRUE(ua.net.root.do_SendTrs(2312, {"100", "A", "4", "4"}));
    ASSERT_TRUE(ua.send.sendHandPower(kRoom, "ub"));
    const QStringList steps{"ToDiscuss 100 1",    "GoStart 100",       "ToStudyPlay 100",
                            "AddStone 100 3 3 2", "AddMark 100 4 4 A", "ToOwnDiscuss 100 ub"};
    for (WatchClient* c : {&ub, &uc}) {
        ASSERT_TRUE(c->arrives("ToOwnDiscuss 100 ub")) << c->watch.calls.join('\n').toStdString();
        EXPECT_EQ(c->watch.calls.mid(c->watch.calls.indexOf("ToDiscuss 100 1")), steps);
    }
    EXPECT_FALSE(ua.watch.calls.contains("ToDiscuss 100 1"));
    ASSERT_TRUE(ua.send.sendDiscuss(kRoom, false));
    ASSERT_TRUE(uc.arrives("ToDiscuss 100 0"));

    // A rematch: asked by the challenger, both asked, the challenger agrees,
    // the owner confirms; the challenger's new game starts, the watcher
    // learns the new black player.
    ASSERT_TRUE(ub.send.sendReGame(kRoom));
    ASSERT_TRUE(ua.arrives("RecRMReGMQuery 100 1"));
    ASSERT_TRUE(ub.arrives("RecRMReGMQuery 100 1"));
    ASSERT_TRUE(ua.send.sendReGameAnswer(kRoom, 1, true, true));
    ASSERT_TRUE(ub.send.sendReGameAnswer(kRoom, 1, false, true));
    ASSERT_TRUE(ua.arrives("RecCHRspReGM 100 1"));
    ASSERT_TRUE(ua.send.sendReGame(kRoom));
    ASSERT_TRUE(ub.arrives("RspReGM 100"));
    ASSERT_TRUE(uc.arrives("RspReGM 100 ub"));
    EXPECT_FALSE(uc.watch.calls.contains("RecRMReGMQuery 100 1"));

    // In the new game ub plays black; a watcher's notice says so.
    ub.net.play.sendStone(kRoom, 1, 4, 4, 600, 3);
    ASSERT_TRUE(uc.arrives("LKONGoStone 100 600 3 4 4 1"));
    EXPECT_EQ(peer.unexpectedCount(), 0);
}

}  // namespace

}  // namespace go_watch_relay_test
