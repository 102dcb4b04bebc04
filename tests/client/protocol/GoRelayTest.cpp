// Two clients play through the test peer in relay mode over real sockets on
// 127.0.0.1: the application and its answer, the paired room, the
// conditions, the start, moves, a pass, counting and its result, a chat line
// and leaving the room. Each client reads what it receives with the Go play
// message classes.
#include "GoRelayClient.h"

#include "client/net/BodyReader.h"
#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

namespace go_relay_test {

namespace {

using gotest::RelayClient;

const char* const kRelayScript = R"(
relay
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]
on normal 2102: send 0 2103 n
)";

class GoRelayTest : public ::testing::Test {
protected:
    GoRelayTest() {
        EXPECT_TRUE(peer.listen());
        QString error;
        EXPECT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
    }

    void login(RelayClient& client) {
        ASSERT_TRUE(client.logIn(peer.normalPort())) << client.frames.join('\n').toStdString();
    }
    static bool callArrives(RelayClient& client, const QString& call) { return client.callArrives(call); }

    TestPeer peer;
    RelayClient black{QStringLiteral("ua")};
    RelayClient white{QStringLiteral("ub")};
};

TEST_F(GoRelayTest, TwoClientsPlayAGameToTheCountedResult) {
    ASSERT_TRUE(peer.isRelaying());
    login(black);
    login(white);

    // ua applies to ub, ub accepts, ua names a friendly game: both get the room.
    black.sendSingle(0, 3, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("ub")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white.frames.size() >= 2; }, 5000));
    EXPECT_TRUE(white.frames.last().startsWith("4/0 ")) << white.frames.last().toStdString();
    white.send(1, 4, net::SequenceBuilder().integer(0).string("ua"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return black.hasFrame(3, 1, net::SequenceBuilder().integer(0).string("ub").boolean(false)); }, 5000));
    black.send(0, 6, net::SequenceBuilder().integer(2).string("ub"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white.got("107/2 "); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return black.got("107/2 "); }, 5000));
    const auto opened = std::find_if(black.frames.crbegin(), black.frames.crend(),
                                     [](const QString& f) { return f.startsWith("107/2 "); });
    const TKXGONETSERMessage paired(TKXGONETUtils::crt_Msg(
        0, 0, TKXGONETSERCodeUtils::decodeSEROBJ(QByteArray::fromHex(opened->mid(6).toLatin1()))));
    BodyReader room107(paired);
    const qint32 room = room107.integer(0);
    EXPECT_EQ(room107.string(2), "ua");
    EXPECT_EQ(room107.string(3), "ub");
    ASSERT_TRUE(room107.ok());
    EXPECT_EQ(peer.relayRoomMembers(room), (QStringList{"ua", "ub"}));
    const QString r = QString::number(room);

    // Conditions proposed and agreed; the owner starts with black.
    TKXGOGameRuleInfo rule;
    rule.time_base = 10;
    rule.time_sec = 30;
    rule.time_count = 3;
    rule.game_type = 2;
    rule.game_rule = 1;
    rule.game_road = 9;
    rule.white_yield = 7;
    rule.stone_col = 1;
    ASSERT_TRUE(black.play.sendProposal(room, rule));
    ASSERT_TRUE(callArrives(white, "ShowGmReqDlg " + r + " 10/30/3 t2 r1 9x y0 g0 o0 w7 c1"));
    ASSERT_TRUE(white.play.sendProposalAnswer(room, true));
    ASSERT_TRUE(callArrives(black, "GMPlayOK " + r));
    ASSERT_TRUE(black.play.sendGameStart(room, "ua"));
    ASSERT_TRUE(callArrives(white, "GMBegin " + r + " ua 1"));

    // Moves and a pass come back to both players, the mover included.
    // Each player moves once the other's move has arrived.
    black.play.sendStone(room, 1, 2, 2, 590, 3);
    ASSERT_TRUE(callArrives(white, "PlayGoStone ua " + r + " 2 2 1 590 3"));
    white.play.sendStone(room, 2, 6, 6, 588, 3);
    ASSERT_TRUE(callArrives(black, "PlayGoStone ub " + r + " 6 6 2 588 3"));
    black.play.sendPass(room, 585, 3);
    for (RelayClient* client : {&black, &white}) {
        ASSERT_TRUE(callArrives(*client, "PlayPassOne ua " + r + " 585 3"));
        QStringList moves;
        for (const QString& call : client->target.calls)
            if (call.startsWith("Play")) moves << call;
        EXPECT_EQ(moves, (QStringList{"PlayGoStone ua " + r + " 2 2 1 590 3", "PlayGoStone ub " + r + " 6 6 2 588 3",
                                      "PlayPassOne ua " + r + " 585 3"}))
            << client->id.toStdString();
    }

    // Counting: asked, agreed, a dead group marked, marking over, the result agreed.
    black.play.sendCountRequest(room);
    ASSERT_TRUE(callArrives(white, "GMAPPCalcReq " + r));
    white.play.sendCountAnswer(room, true);
    ASSERT_TRUE(callArrives(black, "GMAPPCalcRsp " + r + " 1"));
    black.play.sendMarkDead(room, 2, 6, 6);
    ASSERT_TRUE(callArrives(white, "GMCalcDeadStone " + r + " 6 6 2"));
    black.play.sendMarkOver(room);
    ASSERT_TRUE(callArrives(white, "GMCalOVERReq " + r));
    black.play.sendCountResult(room, "ua", "45.5");
    ASSERT_TRUE(callArrives(white, "GMCalResultReq " + r + " ua 45.5"));
    white.play.sendResultAgreed(room);
    ASSERT_TRUE(callArrives(black, "GMCalAgreeRst " + r));

    // A chat line reaches both; leaving tells the one who stays.
    black.send(2, 902, net::SequenceBuilder().integer(room).string("ua").string("gg"));
    for (RelayClient* client : {&black, &white})
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return client->hasFrame(902, 2, net::SequenceBuilder().integer(room).string("ua").string("gg")); },
            5000));
    white.send(0, 990, net::SequenceBuilder().integer(room).string("ub"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return black.hasFrame(990, 0, net::SequenceBuilder().integer(room).string("ub")); }, 5000));
    EXPECT_EQ(peer.relayRoomMembers(room), QStringList{"ua"});

    // Nothing was echoed that should not be, and the peer logged every frame in order.
    EXPECT_EQ(black.target.calls.filter("ShowGmReqDlg").size(), 0);
    EXPECT_EQ(white.target.calls.filter("GMPlayOK").size(), 0);
    EXPECT_EQ(peer.unexpectedCount(), 0);
    const QList<qint32> expectedOps{1,   1,   3,   4,   6,   601, 602, 605, 701, 701,
                                    704, 801, 802, 803, 804, 805, 806, 902, 990};
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal), expectedOps);
    EXPECT_TRUE(black.host.errors.isEmpty() && white.host.errors.isEmpty());
}

TEST_F(GoRelayTest, AHostileMoveIsRelayedButRefusedByTheOtherClient) {
    login(black);
    login(white);
    black.sendSingle(0, 3, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("ub")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white.frames.last().startsWith("4/0 "); }, 5000));
    white.send(1, 4, net::SequenceBuilder().integer(0).string("ua"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return black.frames.last().startsWith("3/1 "); }, 5000));
    black.send(0, 6, net::SequenceBuilder().integer(2).string("ub"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white.got("107/2 "); }, 5000));
    const qint32 room = 100;
    ASSERT_EQ(peer.relayRoomMembers(room), (QStringList{"ua", "ub"}));
    // A move off the board, then a sound one: only the sound one is played.
    black.send(0, 701,
               net::SequenceBuilder().integer(room).string("ua").integer(100).integer(1).sequence(
                   net::SequenceBuilder().integer(1).integer(25).integer(3)));
    black.play.sendStone(room, 1, 3, 3, 99, 1);
    ASSERT_TRUE(callArrives(white, "PlayGoStone ua 100 3 3 1 99 1"));
    EXPECT_EQ(white.target.calls.filter("PlayGoStone").size(), 1);
}

}  // namespace

}  // namespace go_relay_test
