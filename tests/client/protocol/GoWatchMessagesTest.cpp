// The Go watching, rematch and review messages: the frames the senders
// build, what the received notices pass on, and frames that are refused.

#include "GoWatchFakes.h"
#include "GoWatchMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace go_watch_messages_test {

using net::SequenceBuilder;

namespace {

using gotest::RecordingWatch;

// Wire order is colour, x, y, while the recorded calls print x, y, colour: triple(1, 3, 4) comes
// back as "3 4 1". Keep the three numbers different where a test should notice a swap.
SequenceBuilder triple(qint32 col, qint32 x, qint32 y) {
    SequenceBuilder t;
    t.integer(col).integer(x).integer(y);
    return t;
}

// The label goes first and the point after it, but the recorded call prints the point first and
// only the label's first character: mark("AB", 4, 5) is seen as "4 5 A".
SequenceBuilder mark(const QString& label, qint32 x, qint32 y) {
    SequenceBuilder t;
    t.string(label).integer(x).integer(y);
    return t;
}

// Only the room and the board size vary. The size is the third item of the second inner Sequence,
// and the reader takes the bounds for the stones of a 905 from it, so changing road changes which
// moves are accepted.
SequenceBuilder conditions(qint32 room, qint32 road) {
    SequenceBuilder c;
    c.integer(room)
        .sequence(SequenceBuilder().integer(10).integer(30).integer(3))
        .sequence(SequenceBuilder()
                      .integer(2)
                      .integer(1)
                      .integer(road)
                      .integer(0)
                      .integer(2)
                      .boolean(true)
                      .integer(7)
                      .integer(0));
    return c;
}

// A running 9x9 game's notice (905); the times and stones may be replaced.
SequenceBuilder runningGame(qint32 room, std::initializer_list<std::array<qint32, 3>> moves, qint32 bkbase = 580) {
    // The body has fourteen top-level items, and the case that cuts it to thirteen relies on that
    // number. Adding or removing an item here means changing that resize too.
    SequenceBuilder stones;
    // Each move becomes a Sequence of its own inside the list. With no moves the list is still
    // sent, as an empty Sequence, so the items after it keep their places.
    for (const auto& m : moves) stones.sequence(triple(m[0], m[1], m[2]));
    SequenceBuilder b;
    // The order is the wire order and is read by position: conditions, stones, users, the two
    // players' ids, then name and number for each player, a Boolean and four clock values. Only
    // bkbase can be set from outside, so that one clock value can be made invalid alone.
    b.sequence(conditions(room, 9))
        .sequence(stones)
        .sequence(SequenceBuilder().string("u1").string("u2").string("u3"))
        .string("u1")
        .string("u2")
        .string("Ann")
        .integer(15)
        .string("Bo")
        .integer(12)
        .boolean(true)
        .integer(bkbase)
        .integer(590)
        .integer(3)
        .integer(2);
    return b;
}

// A finished 9x9 game under review (1280 / 1281 without the trial part).
SequenceBuilder reviewedGame(qint32 room, qint32 index) {
    // Builds twelve top-level items, the stones eighth, the users ninth and the index last. The
    // 908 cases shorten this body with resize and the 1281 cases append two Sequences, so both
    // depend on this order and length.
    SequenceBuilder b;
    b.sequence(conditions(room, 9))
        .string("Ann")
        .integer(15)
        .string("Bo")
        .integer(12)
        .string("B")
        .string("3.5")
        .sequence(SequenceBuilder().sequence(triple(1, 2, 2)).sequence(triple(2, -1, -1)))
        .sequence(SequenceBuilder().string("u1").string("u2"))
        .string("u1")
        .string("u2")
        .integer(index);
    return b;
}

// Each test gets fresh objects, with the real handlers registered on a root whose output goes to
// the recording sender and whose received notices go to the recording target. No connection is
// involved.
class GoWatchMessagesTest : public ::testing::Test {
protected:
    // The one target is passed for both receivers, so a test sees the calls of both in a single
    // list and in the order they came. The constructor body runs after every member is built,
    // which is why root can be used here although it is declared last.
    GoWatchMessagesTest() { registerGoWatchMessages(root, sender, target, target); }

    // Takes the body through encoding and decoding before dispatch, so the handlers see what a
    // real frame would give them and not the object the test built. The body is consumed, hence a
    // new one for each call.
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        // Makes sure the frame itself is well formed; a refusal seen later then comes from the
        // handler and not from the decoder. A failed ASSERT leaves only this helper, so the
        // calling loop goes on with its next line.
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    // The body is a bare Integer, not a Sequence with one Integer in it. The two are different on
    // the wire, and notices such as 611 or 1249 carry the bare form.
    static SerObjectPtr room(qint32 v) { return std::make_unique<TKXGONETSERIntegerObject>(v); }

    // root is built from host and must stay declared after it. Members are destroyed in reverse
    // order, so root also goes before the sender and target that were registered with it.
    prototest::Host host;
    prototest::Sender sender;
    RecordingWatch target;
    TKXGONETTransActionRoot root{host};
};

// The reference can take a chain such as SequenceBuilder().integer(5) because the chained calls
// return a reference to the builder; the temporary lives until the full expression ends, after
// build() has run.
QByteArray frame(qint32 type, qint32 op, SequenceBuilder& body) {
    return TKXGONETUtils::crt_Msg(type, op, body.build());
}
// Covers the requests that name a room and nothing else: type 0 and the room as a bare Integer
// body.
QByteArray roomFrame(qint32 op, qint32 r) {
    return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(r));
}

// For a rematch answer the query number and the third argument together choose the op, and only
// the room and the fourth argument are sent. Query 2 gives 622 with true and 624 with false; query
// 3 with true, false gives 632 with the body [5, false]. Queries 0 and 6 have no op, so nothing
// goes out.
TEST_F(GoWatchMessagesTest, SendersBuildTheRematchAndReviewFrames) {
    TKXGoWatchSender send(root);
    // The calls are stored as functions so that each runs inside the loop, after the frames of the
    // case before it were cleared.
    const struct {
        std::function<bool()> call;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        {[&] { return send.sendReGame(5); }, roomFrame(616, 5)},
        {[&] { return send.sendReGameAnswer(5, 1, true, true); },
         frame(1, 612, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendReGameAnswer(5, 5, false, false); },
         frame(1, 614, SequenceBuilder().integer(5).boolean(false))},
        {[&] { return send.sendReGameAnswer(5, 2, true, true); },
         frame(1, 622, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendReGameAnswer(5, 2, false, true); },
         frame(1, 624, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendReGameAnswer(5, 3, true, false); },
         frame(1, 632, SequenceBuilder().integer(5).boolean(false))},
        {[&] { return send.sendReGameAnswer(5, 4, false, true); },
         frame(1, 634, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendReGameAnswer(5, 6, true, true); }, {}},
        {[&] { return send.sendReGameAnswer(5, 0, false, true); }, {}},
        {[&] { return send.sendDiscuss(5, true); }, roomFrame(1250, 5)},
        {[&] { return send.sendDiscuss(5, false); }, roomFrame(1278, 5)},
        {[&] { return send.sendHandPower(5, "u2"); }, frame(0, 1274, SequenceBuilder().integer(5).string("u2"))},
        {[&] { return send.sendTakePower(5); }, roomFrame(1276, 5)},
        // The board manager's review steps, by transaction id.
        {[&] { return root.do_SendTrs(2303, {"5"}); }, roomFrame(1252, 5)},
        {[&] { return root.do_SendTrs(2307, {"5"}); }, roomFrame(1260, 5)},
        {[&] {
             // Parameters arrive as text and leave as Integers: "5" and "12" become the body [5,
             // 12]. The same id with the room alone is refused.
             return root.do_SendTrs(2308, {"5", "12"});
         },
         frame(0, 1262, SequenceBuilder().integer(5).integer(12))},
        {[&] { return root.do_SendTrs(2308, {"5"}); }, {}},
        {[&] {
             // The room stays outside and the other three parameters are packed into an inner
             // Sequence, giving [5, [2, 3, 4]].
             return root.do_SendTrs(2311, {"5", "2", "3", "4"});
         },
         frame(0, 1268, SequenceBuilder().integer(5).sequence(triple(2, 3, 4)))},
        {[&] {
             // One coordinate short: the call returns false and no partly filled frame is sent.
             return root.do_SendTrs(2311, {"5", "2", "3"});
         },
         {}},
        {[&] {
             return root.do_SendTrs(2312, {"5", "A", "3", "4"});
         },
         frame(0, 1270, SequenceBuilder().integer(5).sequence(mark("A", 3, 4)))},
        {[&] {
             // The count of parameters is right here, but "x" is not a number. It is refused, not
             // sent as 0, which would be a real point on the board.
             return root.do_SendTrs(2312, {"5", "A", "x", "4"});
         },
         {}},
        {[&] { return root.do_SendTrs(2313, {"5"}); }, roomFrame(1272, 5)},
        {[&] { return root.do_SendTrs(2305, {}); }, {}},
        {[&] { return root.do_SendTrs(1941, {"5"}); }, roomFrame(616, 5)},
    };
    for (const auto& c : cases) {
        // All cases share one sender, so without clearing it the comparison below would also see
        // the frames of earlier cases.
        sender.frames.clear();
        // The return value has to agree with what was sent: true exactly where a frame is
        // expected, false where golden is empty.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toHex().toStdString();
        // Compares the whole list, so a second frame or a stray one after a refused call fails as
        // well as a wrong one.
        EXPECT_EQ(sender.frames, c.golden.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{c.golden})
            << c.golden.toHex().toStdString();
    }
}

// Different ops may end in the same call: 611 and 613 both give RecRMReGMQuery with query 1, 623
// gives query 2, while 631 and 633 carry a side and give 4 and 3 here.
TEST_F(GoWatchMessagesTest, ReceivedNoticesReachTheirReceivers) {
    // body is a function because crt_Msg takes the object over by move, which an entry of a const
    // table could not give away.
    const struct {
        qint32 type;
        qint32 op;
        std::function<SerObjectPtr()> body;
        QString call;
    } cases[] = {
        {2, 721,
         [] {
             // The user id must be on the wire in second place, yet it does not appear in the
             // recorded call, which goes from room 7 straight to 580 and 3.
             return SerObjectPtr(
                 SequenceBuilder().integer(7).string("u1").integer(580).integer(3).sequence(triple(1, 3, 4)).build());
         },
         "LKONGoStone 7 580 3 3 4 1"},
        {2, 724, [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(570).integer(2).string("u2").build()); },
         "LKONGoPass 7 u2 570 2"},
        {2, 722, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").build()); }, "LKONAppRegRet 7 u1"},
        {2, 723, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").boolean(true).build()); },
         "LKONRespRegRet 7 u2 1"},
        {2, 726, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").build()); }, "LKONGMSurrend 7 u1"},
        {2, 729, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").boolean(false).build()); },
         "LKONRespStdOff 7 u2 0"},
        {2, 732, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").build()); }, "LKONGMTimeFlow 7 u2"},
        {2, 822, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").boolean(true).build()); },
         "LKONRespCalc 7 u2 1"},
        {2, 823, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(triple(2, 0, 18)).build()); },
         "LKONStoneMarkDead 7 0 18 2"},
        {2, 828, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(triple(1, 5, 5)).build()); },
         "LKONStoneMarkDBAlive 7 5 5 1"},
        {2, 826, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").string("3.5").build()); },
         "LKONCalcResult 7 u1 3.5"},
        {2, 827, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").build()); }, "LKONCancelCalc 7 u1"},
        {0, 611, [] { return room(7); }, "RecRMReGMQuery 7 1"},
        {0, 613, [] { return room(7); }, "RecRMReGMQuery 7 1"},
        {0, 623, [] { return room(7); }, "RecRMReGMQuery 7 2"},
        {0, 631, [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(2).build()); }, "RecRMReGMQuery 7 4"},
        {0, 633, [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(1).build()); }, "RecRMReGMQuery 7 3"},
        {1, 615, [] { return SerObjectPtr(SequenceBuilder().integer(7).boolean(true).build()); }, "RecCHRspReGM 7 1"},
        {0, 617, [] { return room(7); }, "RspReGM 7"},
        {0, 618, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").build()); }, "RspReGM 7 u2"},
        {0, 1249, [] { return room(7); }, "CanDiscuss 7"},
        {1, 1251, [] { return room(7); }, "ToDiscuss 7 1"},
        {1, 1279, [] { return room(7); }, "ToDiscuss 7 0"},
        {1, 1255, [] { return room(7); }, "GoPres5 7"},
        {1, 1263, [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(-1).build()); }, "GoJump 7 -1"},
        {1, 1265, [] { return room(7); }, "ToStudyPlay 7"},
        {1, 1269, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(triple(2, 3, 3)).build()); },
         "AddStone 7 3 3 2"},
        {1, 1271, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(mark("AB", 4, 5)).build()); },
         "AddMark 7 4 5 A"},
        {1, 1275, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u3").build()); }, "ToOwnDiscuss 7 u3"},
        {1, 1277, [] { return room(7); }, "OwnerRecPower 7"},
        {1, 905,
         [] {
             // The second move has both coordinates at -1 and is accepted in a move list, although
             // a lone -1 in a marking notice (823) is refused below.
             return SerObjectPtr(runningGame(7, {{1, 2, 2}, {2, -1, -1}}).build());
         },
         "SAT 7 9 1:2,2;2:-1,-1 u1,u2,u3 u1 u2 Ann 15 Bo 12 1 580 590 3 2"},
        {1, 908,
         [] {
             SequenceBuilder b = reviewedGame(7, 0);
             auto seq = b.build();
             // Of the twelve items ten are kept, which drops the second player's id and the index.
             // The recorded call therefore ends with the users and "u1".
             seq->the_value.resize(10);
             return SerObjectPtr(std::move(seq));
         },
         "OVR 7 Ann 15 Bo 12 B 3.5 1:2,2;2:-1,-1 u1,u2 u1"},
        {1, 1280, [] { return SerObjectPtr(reviewedGame(7, 12).build()); }, "RStd 7 u1 u2 12 0  "},
        {1, 1281,
         [] {
             // A 1281 is the 1280 body followed by the trial stones and the trial marks. The
             // number after the index tells the two apart, 0 for 1280 and 1 here, and an index of
             // -1 is passed on unchanged.
             return SerObjectPtr(reviewedGame(7, -1)
                                     .sequence(SequenceBuilder().sequence(triple(1, 4, 4)))
                                     .sequence(SequenceBuilder().sequence(mark("AB", 5, 5)))
                                     .build());
         },
         "RStd 7 u1 u2 -1 1 1:4,4 A@5,5"},
    };
    for (const auto& c : cases) {
        target.calls.clear();
        receive(c.type, c.op, c.body());
        // The expected list has one entry, so a notice that reaches its receiver twice, or reaches
        // a second one too, fails.
        EXPECT_EQ(target.calls, QStringList{c.call}) << c.op;
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(',').toStdString();
}

// Each body here encodes and decodes without trouble; it is the content that breaks a rule. A
// refused notice must not lead to a call, not even one with the fields that were readable.
TEST_F(GoWatchMessagesTest, HostileWatcherFramesAreRefused) {
    const struct {
        qint32 type;
        qint32 op;
        std::function<SerObjectPtr()> body;
        const char* why;
    } cases[] = {
        {2, 721,
         [] {
             // Coordinates count from 0, so 18 is the last one on a 19x19 board, accepted in the
             // 823 case above, and 19 is the first one off it.
             return SerObjectPtr(
                 SequenceBuilder().integer(7).string("u1").integer(580).integer(3).sequence(triple(1, 19, 4)).build());
         },
         "move off the largest board"},
        {2, 721,
         [] {
             // Colours 1 and 2 are accepted elsewhere in these tables; 3 with a valid point leaves
             // the colour as the only reason to refuse.
             return SerObjectPtr(
                 SequenceBuilder().integer(7).string("u1").integer(580).integer(3).sequence(triple(3, 1, 1)).build());
         },
         "no colour"},
        {2, 721,
         [] {
             return SerObjectPtr(
                 SequenceBuilder().integer(7).string("u1").integer(-2).integer(3).sequence(triple(1, 1, 1)).build());
         },
         "base below byo-yomi"},
        {2, 721, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").integer(580).integer(3).build()); },
         "no point"},
        {2, 724, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u2").integer(570).integer(2).build()); },
         "pass in the players' order"},
        {2, 724,
         [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(570).integer(99999).string("u2").build()); },
         "periods beyond the cap"},
        {2, 823, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(triple(1, -1, 3)).build()); },
         "mark off the board"},
        {2, 826, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").build()); },
         "result without score"},
        {2, 723, [] { return SerObjectPtr(SequenceBuilder().integer(7).string("u1").integer(1).build()); },
         "answer not Boolean"},
        {0, 631, [] { return room(7); }, "handicap question without side"},
        {1, 1263, [] { return SerObjectPtr(SequenceBuilder().integer(7).integer(-2000000).build()); },
         "jump far below"},
        {1, 1271, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(mark("", 4, 5)).build()); },
         "empty label"},
        {1, 1269, [] { return SerObjectPtr(SequenceBuilder().integer(7).sequence(triple(1, 4, 40)).build()); },
         "trial stone off the board"},
        {1, 905,
         [] {
             // 9 would be a valid coordinate on the largest board but not on this one, where 0 to
             // 8 are allowed. The check uses the size sent in the same notice.
             return SerObjectPtr(runningGame(7, {{1, 9, 2}}).build());
         },
         "stone off the 9x9 board of the rule"},
        {1, 905, [] { return SerObjectPtr(runningGame(7, {}, -2).build()); }, "base below byo-yomi"},
        {1, 905, [] { return SerObjectPtr(SequenceBuilder().sequence(conditions(7, 9)).build()); }, "too short"},
        {1, 905,
         [] {
             SequenceBuilder b;
             b.sequence(conditions(7, 12)).sequence(SequenceBuilder()).sequence(SequenceBuilder());
             return SerObjectPtr(b.build());
         },
         "board size 12"},
        {1, 905,
         [] {
             auto seq = runningGame(7, {}).build();
             // Thirteen of fourteen items: a missing clock value at the end refuses the whole
             // notice and is not filled with a default.
             seq->the_value.resize(13);
             return SerObjectPtr(std::move(seq));
         },
         "last element missing"},
        {1, 1281,
         [] {
             // One unreadable mark refuses the whole review notice; the list is not passed on
             // without it.
             return SerObjectPtr(reviewedGame(7, 0)
                                     .sequence(SequenceBuilder())
                                     .sequence(SequenceBuilder().sequence(mark("", 5, 5)))
                                     .build());
         },
         "empty label in the list"},
        {1, 1281, [] { return SerObjectPtr(reviewedGame(7, 0).build()); }, "trial part missing"},
        {1, 908,
         [] {
             auto seq = reviewedGame(7, 0).build();
             // Eight items end just after the stones, so the users and the player id that the
             // accepted ten-item form still has are gone.
             seq->the_value.resize(8);
             return SerObjectPtr(std::move(seq));
         },
         "finished game too short"},
    };
    for (const auto& c : cases) {
        target.calls.clear();
        receive(c.type, c.op, c.body());
        // Only the target is checked, as that is where a refused notice would show; what the host
        // was told is not compared here.
        EXPECT_TRUE(target.calls.isEmpty()) << c.why << ": " << target.calls.join('|').toStdString();
    }
}

}  // namespace

}  // namespace go_watch_messages_test
