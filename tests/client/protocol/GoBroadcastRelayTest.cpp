// A Go broadcast through the test peer in relay mode over real sockets: an
// operator relays a game, a commentator follows it, comments it on the big
// board and posts a diagram, and watchers see all of it; a watcher who
// comes late gets the whole game so far. Each party reads what it receives
// with the broadcast message classes and the Go handler, whose rooms are
// recording stand-ins.
#include "GoBroadcastFakes.h"
#include "GoBroadcastParty.h"
#include "GoBroadcastMessages.h"
#include "GoRelayClient.h"

#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QTest>

namespace go_broadcast_relay_test {

namespace {

using gotest::RelayClient;

const char* const kRelayScript = R"(
relay
on normal 1: send 0 1 [i:0,i:0,i:0,s:$USERID]
)";

using boctest::Party;

class GoBroadcastRelayTest : public ::testing::Test {
protected:
    GoBroadcastRelayTest() {
        EXPECT_TRUE(peer.listen());
        QString error;
        EXPECT_TRUE(peer.loadScript(QString::fromLatin1(kRelayScript), &error)) << error.toStdString();
    }
    void login(Party& p) { ASSERT_TRUE(p.client.logIn(peer.normalPort())) << p.client.frames.join('\n').toStdString(); }
    // The room number the party's last opened room got.
    static qint32 lastRoom(const Party& p) { return p.rooms.frames.back()->get_RoomNum(); }
    void enter(Party& watcher, qint32 room) {
        watcher.client.send(0, 904, net::SequenceBuilder().integer(room).string(""));
    }

    TestPeer peer;
    Party op{QStringLiteral("op")};
    Party cm{QStringLiteral("cm")};
    Party w1{QStringLiteral("w1")};
    Party w2{QStringLiteral("w2")};
    Party late{QStringLiteral("w3")};
};

TEST_F(GoBroadcastRelayTest, OperatorsMovesReachTheCommentatorAndTheWatchersInOrder) {
    ASSERT_TRUE(peer.isRelaying());
    for (Party* p : {&op, &cm, &w1, &w2, &late}) login(*p);

    // The operator opens a relay room, describes the game and starts it.
    op.handler.dts_GOAppCrtVRGmRm(QStringLiteral("cup"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !op.rooms.frames.empty(); }, 5000));
    const qint32 relay = lastRoom(op);
    ASSERT_TRUE(op.logged(QStringLiteral("%1.ini_VRGmInfo cup").arg(relay)));
    op.handler.dts_GOAppUPVRGmInfo(relay, {"Ann", "U1", "5d", "Bo", "U2", "6d", "Final", 3600, 60, 3, "6.5", "", {}});
    op.handler.dts_GOAppVRGmStart(relay);
    ASSERT_TRUE(op.logged(QStringLiteral("%1.NRvGmStart 1").arg(relay)));

    // The commentator's broadcast follows it; two watchers enter.
    cm.handler.dts_GoAppCrtVRBocRoom(relay, QStringLiteral("live"), false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cm.rooms.frames.empty(); }, 5000));
    const qint32 bc = lastRoom(cm);
    ASSERT_TRUE(cm.logged(
        QStringLiteral("%1.ini_FstSetInfo %2 %1 Ann Bo Final 3600  2 [] 0/0 0/0 {}   14 0 [] ").arg(bc).arg(relay)));
    for (Party* w : {&w1, &w2}) {
        enter(*w, bc);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->rooms.frames.empty(); }, 5000));
    }

    // Moves, a pass and a take-back with both clocks.
    op.handler.dts_GOAppVRGmGoSt(relay, 1, 3, 15, 3590, 3, 3600, 3);
    op.handler.dts_GOAppVRGmGoSt(relay, 2, 15, 3, 3590, 3, 3580, 3);
    op.handler.dts_GOAppVRGmPst(relay);
    op.handler.dts_GOAppVRGmRegOne(relay);
    op.handler.dts_GOAppVRGmGoSt(relay, 1, 16, 16, 3570, 3, 3580, 3);
    const QStringList game{"ntRc_GmGoSt 3 15 1 3590 3 3600 3", "ntRc_GmGoSt 15 3 2 3590 3 3580 3", "ntRc_GmPassOne",
                           "ntRc_GmRegretOne", "ntRc_GmGoSt 16 16 1 3570 3 3580 3"};
    for (Party* p : {&cm, &w1, &w2}) {
        ASSERT_TRUE(p->logged(QStringLiteral("%1.%2").arg(bc).arg(game.last())));
        QStringList calls = p->of(bc);
        calls.removeFirst();  // the opening
        EXPECT_EQ(calls, game) << p->client.id.toStdString();
    }

    // The commentator browses back, studies with a stone and a mark, and
    // posts a diagram: the watchers see the board steps, everyone the diagram.
    cm.handler.dts_GOAppBOCMngChgSts(bc, 15, 2);
    cm.handler.dts_GOAppBOCMngBkOne(bc, 2);
    cm.handler.dts_GOAppBOCMngChgSts(bc, 16, 2);
    cm.handler.dts_GOAppBOCMngGoStep(bc, 9, 9, 1);
    cm.handler.dts_GOAppBOCMngAddMark(bc, 10, 10, QStringLiteral("A"));
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = 2;
    dgm.sdgm_usid = QStringLiteral("cm");
    dgm.sdgm_qpinfo = QStringLiteral("(;B[jj])");
    dgm.sdgm_note = QStringLiteral("a fine point");
    cm.handler.dts_GOAppBOCMngScmDgm(bc, &dgm);
    const QString posted = QStringLiteral("rec_ScmDgmByBoc 2 1 cm (;B[jj])  a fine point");
    ASSERT_TRUE(cm.logged(QStringLiteral("%1.%2").arg(bc).arg(posted)));
    for (Party* w : {&w1, &w2}) {
        ASSERT_TRUE(w->logged(QStringLiteral("%1.%2").arg(bc).arg(posted)));
        const QStringList calls = w->of(bc).mid(1 + game.size());
        EXPECT_EQ(calls, (QStringList{"ChgMngMode 15 2", "Pres 2", "ChgMngMode 16 2", "GoStone 9 9 1",
                                      "AddMark 10 10 A", posted}))
            << w->client.id.toStdString();
    }

    // A watcher who comes late gets the whole game, the diagram and the
    // commentator's study so far.
    enter(late, bc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !late.rooms.frames.empty(); }, 5000));
    EXPECT_EQ(late.of(bc), QStringList{QStringLiteral("ini_FstSetInfo %1 %2 Ann Bo Final 3600  2 "
                                                      "[1:3,15 2:15,3 1:16,16] 3570/3 3580/3 {2/1/a fine point} "
                                                      "cm,w1,w2,w3 cm 16 2 [1:9,9] A10,10")
                                           .arg(relay)
                                           .arg(bc)});

    // The result reaches every broadcast room; the commentator ends it.
    op.handler.dts_GOAppVRGmOver(relay, QStringLiteral("B+R"), QString(), 1);
    ASSERT_TRUE(late.logged(QStringLiteral("%1.ntRc_GmOver B+R ").arg(bc)));
    cm.handler.dts_GOAppBOCMngDelExtRm(relay, bc);
    for (Party* w : {&w1, &w2, &late}) ASSERT_TRUE(w->logged(QStringLiteral("%1.Over").arg(bc)));
    EXPECT_FALSE(cm.log.contains(QStringLiteral("%1.Over").arg(bc)));
}

}  // namespace

}  // namespace go_broadcast_relay_test
