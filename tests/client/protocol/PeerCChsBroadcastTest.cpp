// The test peer's Chinese chess and chess relay and broadcast: an
// operator's relay room relays its moves to a commentator's broadcast, and
// a watcher who enters late gets the game, the commentator's study and
// marks in an opening the client reads with the values sent.

#include "CChsBroadcastFakes.h"
#include "IChsBroadcastFakes.h"

#include "client/net/TKXGONETUtils.h"
#include "platform/LanguageTexts.h"
#include "tools/testpeer/PeerRelay.h"

#include <gtest/gtest.h>

namespace peer_cchs_broadcast_test {

using namespace cchstest;
using net::SequenceBuilder;

namespace {

// One connected user as the relay sees it. Frames sent to the user are kept rather than
// transmitted, so a test can compare them or pass them on to a client.
class Link final : public RelayLink {
public:
    explicit Link(QString id) : id_(std::move(id)) {}
    QString userId() const override { return id_; }
    void setUserId(const QString& userId) override { id_ = userId; }
    void sendFrame(const QByteArray& frame) override { frames << frame; }
    // The last frame of an operation.
    QByteArray last(qint32 op) const {
        // Searches from the newest frame back, decoding each one for its operation, so earlier
        // frames of the same operation don't get in the way. With no match the result is empty,
        // which callers check with isEmpty.
        for (qsizetype i = frames.size() - 1; i >= 0; --i)
            if (TKXGONETSERMessage(frames[i]).get_Head_Operation() == op) return frames[i];
        return {};
    }
    QList<QByteArray> frames;

private:
    QString id_;
};

// Joins the relay to a real client handler. feed passes a request to the relay, which leaves its
// answers in the links' frames; read gives one of those frames to root, and what the handler then
// does to form and opener ends up in log. Nothing goes from relay to client unless a test calls
// read.
class PeerCChsBroadcastTest : public ::testing::Test {
protected:
    PeerCChsBroadcastTest() {
        registerCChsHallMessages(root, handler);
        handler.setHost(&form);
        handler.setBocOpener(&opener);
    }
    void feed(Link& from, qint32 op, SerObjectPtr body) {
        // The request is built as a message and handled at once, so the answers are in the links
        // when feed returns. The body is moved in and can't be used again. All links are passed
        // along because a request from one user may be answered to others.
        relay.handle(from, TKXGONETSERMessage(TKXGONETUtils::crt_Msg(0, op, std::move(body))), links);
    }
    // The watcher's client reads a frame the peer sent it.
    void read(const QByteArray& frame) {
        // A fatal assertion in a helper leaves only the helper: on an empty frame the client gets
        // nothing, the test is marked failed, and the test body runs on.
        ASSERT_FALSE(frame.isEmpty());
        root.do_ReceiveTrs(TKXGONETSERMessage(frame));
    }

    PeerRelay relay;
    Link oper{QStringLiteral("op")}, commentator{QStringLiteral("c1")}, watcher{QStringLiteral("w1")};
    // Holds plain pointers to the three links above, so it has to be declared after them.
    std::vector<RelayLink*> links{&oper, &commentator, &watcher};

    // Declared before form and opener, which take it at construction. In the same way root,
    // sender, form and texts come before the handler built from them.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecHost form{log};
    RecBocOpener opener{log, form};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{root, sender, form, texts};
};

TEST_F(PeerCChsBroadcastTest, ALateWatcherGetsTheGameAndTheCommentatorsStudy) {
    feed(oper, 21100, SequenceBuilder().string("决赛").boolean(false).build());
    // The relay chooses the room number, so the test reads it from the answer and uses it in all
    // later requests instead of a constant.
    const qint32 rm = BodyReader(TKXGONETSERMessage(oper.last(21101))).integer(0);
    SequenceBuilder info;
    // After the room number come twelve values, which reappear in this same order in the
    // ini_FstSetInfo line expected below.
    info.integer(rm).string("王").string("f1").string("特大").string("郑").string("f2").string("特大").string("决赛");
    info.integer(3600).integer(30).integer(60).integer(3).string("第一轮");
    feed(oper, 21102, info.build());
    // The body here is a bare integer, not a sequence holding one.
    feed(oper, 21104, std::make_unique<TKXGONETSERIntegerObject>(rm));
    ASSERT_FALSE(oper.last(21105).isEmpty());

    feed(commentator, 21120, SequenceBuilder().integer(rm).string("talk").boolean(false).string("").build());
    // The broadcast's own number is the second value of the answer. From here on the operator's
    // requests name rm and the commentator's name bc.
    const qint32 bc = BodyReader(TKXGONETSERMessage(commentator.last(21121))).integer(1);
    // A move from (7,7) to (4,7), followed by two clock pairs. They come back in the opening as
    // moves[(7,7)(4,7)] 3590/3 3600/3.
    feed(oper, 21106,
         SequenceBuilder()
             .integer(rm)
             .sequence(SequenceBuilder().integer(7).integer(7).integer(4).integer(7))
             .sequence(SequenceBuilder().integer(3590).integer(3))
             .sequence(SequenceBuilder().integer(3600).integer(3))
             .build());
    ASSERT_FALSE(commentator.last(21124).isEmpty()) << "the move reaches the broadcast";

    // The mode, study and mark are sent before the watcher enters, so the opening can show them
    // only if the relay has kept them.
    feed(commentator, 21127, SequenceBuilder().integer(bc).integer(16).integer(1).build());
    feed(commentator, 21129,
         SequenceBuilder().integer(bc).sequence(SequenceBuilder().integer(0).integer(3).integer(0).integer(4)).build());
    feed(commentator, 21131,
         SequenceBuilder().integer(bc).sequence(SequenceBuilder().string("A").integer(4).integer(4)).build());

    feed(watcher, 904, SequenceBuilder().integer(bc).string("").build());
    read(watcher.last(21158));
    // Stops the test before log[1] is read if the opening frame gave fewer lines than expected.
    // Only the second line is compared in full.
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    // The broadcast's number appears twice, as the room prefix and after the relay room's number.
    // The users are c1 and w1: the late watcher is already counted, and the operator is not among
    // them.
    EXPECT_EQ(log[1],
              QStringLiteral("room%1.ini_FstSetInfo %2 %1 王,f1,特大,郑,f2,特大,决赛,3600,30,60,3,第一轮,rst= st2 "
                             "moves[(7,7)(4,7)] 3590/3 3600/3 dgms[] users[c1,w1] c1  0 mode16 idx1 "
                             "study[(0,3)(0,4)] marks[A(4,4)]")
                  .arg(bc)
                  .arg(rm));

    // A take-back relayed from the operator reaches the watcher's room.
    log.clear();
    feed(oper, 21108, std::make_unique<TKXGONETSERIntegerObject>(rm));
    read(watcher.last(21125));
    // The operator named the relay room, yet the watcher's line carries the broadcast's number.
    EXPECT_EQ(log, QStringList{QStringLiteral("room%1.ntRc_GmRegretOne").arg(bc)});
}

// A broadcast's creation: refused with the code of its fault, or the room
// opens for its creator and every hall lists it; the relay room is listed
// from its creation on.
TEST_F(PeerCChsBroadcastTest, ABroadcastsCreationIsListedOrRefusedWithItsCode) {
    // The creator's frames are cleared first, so comparing the whole list with refused also proves
    // that nothing else was sent. The password 77 goes along even when locked is false.
    const auto create = [&](Link& who, qint32 relayRoom, bool locked) {
        who.frames.clear();
        feed(who, 21120, SequenceBuilder().integer(relayRoom).string("talk").boolean(locked).string("77").build());
    };
    // A refusal is a single frame of operation -1 whose only value is the code.
    const auto refused = [](qint32 code) { return QList<QByteArray>{frame(QStringLiteral("1 -1 [I:%1]").arg(code))}; };
    create(commentator, 999, false);
    EXPECT_EQ(commentator.frames, refused(9004)) << "no such relay room";

    feed(oper, 21100, SequenceBuilder().string("决赛").boolean(false).build());
    const qint32 rm = BodyReader(TKXGONETSERMessage(oper.last(21101))).integer(0);
    // The listing reaches every link, its creator included. Compared with the broadcast's listing
    // below, it differs in the number, the second value (9 against 5), the name and the flag that
    // shows the lock.
    const QByteArray relayListed = frame(
        QStringLiteral("2 108 [I:%1 I:9 I:1 I:1 S: S: I:0 S: S: I:0 I:1 S:决赛 B:0 I:0 S: B:0 B:0 B:0 I:0]").arg(rm));
    for (const Link* l : {&oper, &commentator, &watcher})
        EXPECT_EQ(l->last(108), relayListed) << l->userId().toStdString();

    // The operator names w1: c1 may not comment.
    feed(oper, 21117, SequenceBuilder().integer(rm).string("w1").build());
    create(commentator, rm, false);
    EXPECT_EQ(commentator.frames, refused(9010));

    create(watcher, rm, true);
    const qint32 bc = BodyReader(TKXGONETSERMessage(watcher.last(21121))).integer(1);
    // The broadcast must get a number of its own, above that of its relay room.
    ASSERT_GT(bc, rm);
    const QByteArray broadcastListed = frame(
        QStringLiteral("2 108 [I:%1 I:5 I:1 I:1 S: S: I:0 S: S: I:0 I:1 S:talk B:0 I:0 S: B:0 B:1 B:0 I:0]").arg(bc));
    for (const Link* l : {&oper, &commentator, &watcher})
        EXPECT_EQ(l->last(108), broadcastListed) << l->userId().toStdString();
    // The watcher is the named commentator, so this refusal comes from the existing broadcast and
    // not from the check that gave 9010.
    create(watcher, rm, false);
    EXPECT_EQ(watcher.frames, refused(9012)) << "one broadcast a relay room";

    // The locked room takes its password.
    commentator.frames.clear();
    feed(commentator, 904, SequenceBuilder().integer(bc).string("00").build());
    EXPECT_EQ(commentator.frames, refused(9003));
    feed(commentator, 904, SequenceBuilder().integer(bc).string("77").build());
    EXPECT_FALSE(commentator.last(21158).isEmpty());

    // The game is over and the broadcast ends: the halls lose it, and no new one may start.
    feed(oper, 21110, SequenceBuilder().integer(rm).string("红胜").string("").integer(1).build());
    // The body names the relay room first and then the broadcast; the halls are told only the
    // broadcast's number.
    feed(watcher, 21155, SequenceBuilder().integer(rm).integer(bc).build());
    for (const Link* l : {&oper, &commentator}) EXPECT_EQ(l->last(991), frame(QStringLiteral("0 991 I:%1").arg(bc)));
    // The code is now 9013 and no longer 9012: the old broadcast is gone, and the finished game is
    // what stands in the way.
    create(watcher, rm, false);
    EXPECT_EQ(watcher.frames, refused(9013));
}

// ---- chess: five-number moves, promotions relayed as sent

class PeerIChsBroadcastTest : public ::testing::Test {
protected:
    // Wired like the Chinese chess fixture but with the chess handler and fakes. The operations
    // have the same last digits, 31106 for 21106, while entering a room is 904 in both.
    PeerIChsBroadcastTest() {
        registerIChsHallMessages(root, handler);
        handler.setHost(&form);
        handler.setBocOpener(&opener);
    }
    void feed(Link& from, qint32 op, SerObjectPtr body) {
        relay.handle(from, TKXGONETSERMessage(TKXGONETUtils::crt_Msg(0, op, std::move(body))), links);
    }
    void read(const QByteArray& frame) {
        ASSERT_FALSE(frame.isEmpty());
        root.do_ReceiveTrs(TKXGONETSERMessage(frame));
    }
    // Sends one move for the operator with fixed clocks, so the opening shows 3590/3 3600/3
    // however many moves were made. Chess needs five numbers: from, to and a promotion code.
    void move(qint32 rm, std::initializer_list<qint32> numbers) {
        SequenceBuilder mv;
        for (const qint32 n : numbers) mv.integer(n);
        feed(oper, 31106,
             SequenceBuilder()
                 .integer(rm)
                 .sequence(mv)
                 .sequence(SequenceBuilder().integer(3590).integer(3))
                 .sequence(SequenceBuilder().integer(3600).integer(3))
                 .build());
    }

    PeerRelay relay;
    Link oper{QStringLiteral("op")}, commentator{QStringLiteral("c1")}, watcher{QStringLiteral("w1")};
    std::vector<RelayLink*> links{&oper, &commentator, &watcher};

    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    ichstest::Host form{log};
    ichstest::RecIcBocOpener opener{log};
    platform::MapLanguageTexts texts;
    TKXIChsTrsBean handler{root, sender, form, texts};
};

TEST_F(PeerIChsBroadcastTest, ALateWatcherGetsTheGameWithItsPromotionAndTheCommentatorsStudy) {
    feed(oper, 31100, SequenceBuilder().string("决赛").boolean(false).build());
    const qint32 rm = BodyReader(TKXGONETSERMessage(oper.last(31101))).integer(0);
    ASSERT_GT(rm, 0);
    SequenceBuilder info;
    info.integer(rm).string("卡尔森").string("f1").string("特大").string("丁").string("f2").string("特大").string(
        "决赛");
    info.integer(3600).integer(30).integer(60).integer(3).string("第一轮");
    feed(oper, 31102, info.build());
    feed(oper, 31104, std::make_unique<TKXGONETSERIntegerObject>(rm));
    ASSERT_FALSE(oper.last(31105).isEmpty());

    feed(commentator, 31120, SequenceBuilder().integer(rm).string("talk").boolean(false).string("").build());
    const qint32 bc = BodyReader(TKXGONETSERMessage(commentator.last(31121))).integer(1);
    // A move without promotion is sent with -1 and shown by the client as =0: this one becomes
    // (4,6>4,4=0), while the next keeps its code as (1,1>1,0=12).
    move(rm, {4, 6, 4, 4, -1});
    move(rm, {1, 1, 1, 0, 12});  // the peer passes on what it is sent
    ASSERT_FALSE(commentator.last(31124).isEmpty()) << "the move reaches the broadcast";

    feed(commentator, 31127, SequenceBuilder().integer(bc).integer(16).integer(1).build());
    // The study move follows the same rule, so its -1 shows as (3,1>3,3=0).
    feed(commentator, 31129,
         SequenceBuilder()
             .integer(bc)
             .sequence(SequenceBuilder().integer(3).integer(1).integer(3).integer(3).integer(-1))
             .build());
    feed(commentator, 31131,
         SequenceBuilder().integer(bc).sequence(SequenceBuilder().string("A").integer(4).integer(4)).build());

    log.clear();
    feed(watcher, 904, SequenceBuilder().integer(bc).string("").build());
    read(watcher.last(31158));
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_EQ(log[1],
              QStringLiteral("room%1.ini_FstSetInfo %2 %1 卡尔森,f1,特大,丁,f2,特大,决赛,3600,30,60,3,第一轮,rst= "
                             "st2 moves[(4,6>4,4=0)(1,1>1,0=12)] 3590/3 3600/3 dgms0 users[c1,w1] c1  0 "
                             "mode16 idx1 study[(3,1>3,3=0)] marks[A4,4]")
                  .arg(bc)
                  .arg(rm));
    // The commentator's next study move reaches the watcher with its promotion code.
    log.clear();
    // Sent when the watcher is already inside, so it arrives as a frame of its own, 31130, and not
    // as part of an opening. Code 13 differs from the 12 used before, so an old value can't pass
    // for it.
    feed(commentator, 31129,
         SequenceBuilder()
             .integer(bc)
             .sequence(SequenceBuilder().integer(1).integer(1).integer(1).integer(0).integer(13))
             .build());
    read(watcher.last(31130));
    EXPECT_EQ(log, QStringList{QStringLiteral("room%1.ntRc_BC_GoStone (1,1>1,0=13)").arg(bc)});
    log.clear();
    feed(oper, 31108, std::make_unique<TKXGONETSERIntegerObject>(rm));
    read(watcher.last(31125));
    EXPECT_EQ(log, QStringList{QStringLiteral("room%1.ntRc_GmRegretOne").arg(bc)});
}

}  // namespace

}  // namespace peer_cchs_broadcast_test
