/*
 * Runs the school room messages through a transaction root, with a sender that keeps its frames
 * and receivers that record their calls. Sends are made by transaction number or by handler method
 * and compared with frames built here; receives are fed encoded bodies and judged by the text of
 * the calls that follow. Board actions and room states end up in school.calls, while microphone
 * and permission notices pass through the handler to an open room and end up in log. The fixture
 * opens room 12, so notices have to name that room to be delivered.
 */
#include "SchoolRelayClient.h"

#include "client/net/TKXGONETUtils.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace school_messages_test {

using net::SequenceBuilder;
using prototest::yes;

namespace {

using scltest::n;

// The colour comes first, so triple(2, 3, 15) reads 2:3,15. Semicolons part the stones because
// each one already holds a comma.
QString stonesText(const GoStoneList& list) {
    QStringList out;
    for (const GoPointTriple& s : list) out << QStringLiteral("%1:%2,%3").arg(s.st_color).arg(s.pos_x).arg(s.pos_y);
    return out.join(';');
}
QString marksText(const SclMarkList& list) {
    QStringList out;
    for (const SclMark& m : list) out << QStringLiteral("%1:%2,%3").arg(m.adchr).arg(m.x).arg(m.y);
    return out.join(';');
}

// The whole state of a room, field by field.
QString state(const TKXSclRoomState& s) {
    // Twenty fields are joined with empty ones kept, so position alone identifies a value. In
    // t1,u2||||1:2,3 the hand users, stones and marks are empty and the stone belongs to
    // studyStones.
    return QStringList{n(s.roomid),
                       yes(s.voice),
                       s.ownerId,
                       s.ownerNick,
                       n(s.ownerUdpPort),
                       s.micUserId,
                       n(s.waitSeconds),
                       yes(s.snapshot),
                       n(s.boardSize),
                       yes(s.freeDgm),
                       yes(s.freeHnd),
                       n(s.boardMode),
                       s.sgf,
                       n(s.moveIndex),
                       s.users.join(','),
                       s.handUsers.join(','),
                       stonesText(s.stones),
                       marksText(s.marks),
                       stonesText(s.studyStones),
                       marksText(s.studyMarks)}
        .join('|');
}

class SchoolMessagesTest : public ::testing::Test {
protected:
    SchoolMessagesTest() {
        school.describe = state;
        registerGnrlMessages(root, handler);
        registerSchoolMessages(root, sender, school, handler);
        form.addRoom(12, 4);
    }
    // The body is encoded and decoded again before dispatch, so the byte form is covered too. A
    // failed ASSERT leaves only this helper; the calling test runs on to its own comparison.
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    // Every call the receivers made, school receivers first.
    QStringList calls() const { return school.calls + log; }

    // Declaration order is construction order: log comes before form, whose rooms write to it,
    // host before root, and handler after the five objects its constructor takes.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    prototest::Form form{log};
    prototest::WebMsgs webmsgs;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    TKXGnrlTrsBean handler{root, sender, form, webmsgs, texts};
    scltest::SchoolCalls school;
};

// Expected frames use the project's own crt_Msg, so comparisons pin type, operation and field
// layout, but not an encoding change that affects both sides alike.
QByteArray frame(qint32 op, SequenceBuilder&& body, qint32 type = 0) {
    return TKXGONETUtils::crt_Msg(type, op, body.build());
}
// A bare integer body is not the same as a list holding one integer; operation 1004 refuses the
// latter in the malformed cases below.
QByteArray roomFrame(qint32 op, qint32 room) {
    return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(room));
}
SequenceBuilder seq() { return SequenceBuilder(); }
// The chained calls return a reference to the temporary builder, so std::move lets the result take
// over its contents before the temporary is destroyed.
SequenceBuilder triple(qint32 a, qint32 b, qint32 c) { return std::move(seq().integer(a).integer(b).integer(c)); }
SequenceBuilder markRec(const char* t, qint32 x, qint32 y) { return std::move(seq().string(t).integer(x).integer(y)); }

TEST_F(SchoolMessagesTest, SentFramesFollowTheCatalogue) {
    // The transaction number is not the operation on the wire: 1502 sends 1002 and 111 sends 61.
    // Texts are converted field by field, so "1" and "true" both become boolean true, and "x" in
    // place of a number refuses the send. Too few parameters also refuse it, but surplus ones
    // depend on the message: 1501 rejects a seventh, while 1503 ignores a fifth.
    const struct {
        qint32 trs;
        QStringList params;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        {1501,
         {"lesson", "1", "", "3", "1", "50"},
         frame(1001, std::move(seq().string("lesson").boolean(true).string("").integer(3).integer(1).integer(50)))},
        {1501, {"lesson", "1", "", "3", "1"}, {}},
        {1501, {"lesson", "1", "", "3", "1", "50", "extra"}, {}},
        {1502, {"12", "2", "3", "15"}, frame(1002, std::move(seq().integer(12).sequence(triple(2, 3, 15))))},
        {1502, {"12", "2", "3"}, {}},
        {1502, {"12", "2", "x", "15"}, {}},
        {1503,
         {"12", "A", "0", "18", "ignored"},
         frame(1003, std::move(seq().integer(12).sequence(markRec("A", 0, 18))))},
        {1504, {"12"}, roomFrame(1004, 12)},
        {1504, {}, {}},
        {1505, {"12"}, roomFrame(1005, 12)},
        {1506, {"12"}, roomFrame(1006, 12)},
        {1507, {"12"}, roomFrame(1007, 12)},
        {1508, {"12"}, roomFrame(1008, 12)},
        {1509, {"12"}, roomFrame(1009, 12)},
        {1510, {"12", "120"}, frame(1010, std::move(seq().integer(12).integer(120)))},
        {1510, {"12"}, {}},
        {1511, {"12", "13"}, frame(1011, std::move(seq().integer(12).integer(13)))},
        {1512,
         {"12", "0", "3", "(;SZ[19])"},
         frame(1012, std::move(seq().integer(12).boolean(false).integer(3).string("(;SZ[19])")))},
        {1512,
         {"12", "true", "3", "(;)"},
         frame(1012, std::move(seq().integer(12).boolean(true).integer(3).string("(;)")))},
        {1512, {"12", "1", "3"}, {}},
        {1513, {"12"}, roomFrame(1013, 12)},
        {1514, {"12"}, roomFrame(1014, 12)},
        {1515, {"12", "19"}, frame(1015, std::move(seq().integer(12).integer(19)))},
        {1515, {"12"}, {}},
        {111, {"12", "1"}, frame(61, std::move(seq().integer(12).boolean(true)))},
        {200, {"12", "u2"}, frame(500, std::move(seq().integer(12).string("u2")))},
        {201, {"12"}, roomFrame(501, 12)},
        {202, {"12", "0"}, frame(503, std::move(seq().integer(12).boolean(false)))},
        {203, {"12", "1"}, frame(505, std::move(seq().integer(12).boolean(true)))},
        {204, {"12", "0"}, frame(507, std::move(seq().integer(12).boolean(false)))},
        {204, {"12"}, {}},
    };
    for (const auto& c : cases) {
        sender.frames.clear();
        const bool sent = root.do_SendTrs(c.trs, c.params);
        const QList<QByteArray> want = c.golden.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{c.golden};
        EXPECT_EQ(sent, !c.golden.isEmpty()) << c.trs;
        EXPECT_EQ(sender.frames, want) << c.trs << " " << c.params.join(',').toStdString();
    }
}

// One comparison covers all five calls, so it also pins their order and that each writes a single
// frame. The bodies have the layouts of transactions 200 to 204 above.
TEST_F(SchoolMessagesTest, TheHandlersSendersReachTheWire) {
    handler.doSnd_Scl_SelMicUser(12, "u2");
    handler.doSnd_Scl_UsrRtMic(12);
    handler.doSnd_Scl_OnOffDgm(12, true);
    handler.doSnd_Scl_OnOffHnd(12, false);
    handler.doSnd_Scl_UsDoHnd(12, true);
    EXPECT_EQ(sender.frames,
              (QList<QByteArray>{frame(500, std::move(seq().integer(12).string("u2"))), roomFrame(501, 12),
                                 frame(503, std::move(seq().integer(12).boolean(true))),
                                 frame(505, std::move(seq().integer(12).boolean(false))),
                                 frame(507, std::move(seq().integer(12).boolean(true)))}));
}

// A stone travels as colour, x, y but is reported as x, y, colour, so triple(2, 3, 15) becomes
// "Stone 12 3 15 2". Of the mark text "Bc" only the first character arrives.
TEST_F(SchoolMessagesTest, RelayedBoardActionsReachTheMainWindow) {
    receive(0, 1002, seq().integer(12).sequence(triple(2, 3, 15)).build());
    receive(0, 1003, seq().integer(12).sequence(markRec("Bc", 4, 5)).build());
    for (qint32 op : {1004, 1005, 1006, 1007, 1008, 1009, 1013, 1014, 1015})
        receive(0, op, TKXGONETUtils::crt_MsgType(12));
    receive(0, 1010, seq().integer(12).integer(7).build());
    receive(0, 1011, seq().integer(12).integer(13).build());
    // The received 1012 holds just the room and the record, whereas the sent one has a boolean and
    // an integer between them.
    receive(0, 1012, seq().integer(12).string("(;SZ[9])").build());
    receive(1, 1016, seq().integer(12).string("u3").integer(4001).build());
    // The explicit length is needed because the first byte is zero, which would end a C string at
    // once. The bytes 0xfe and 0xff never occur in UTF-8, so passing them through text would
    // damage them.
    const QByteArray voice("\x00\x01\xfe\xff", 4);
    receive(1, 62, seq().integer(12).value(TKXGONETSERStringObject::fromBytes(voice)).build());
    EXPECT_EQ(school.calls,
              (QStringList{"Stone 12 3 15 2", "Mark 12 4 5 B", "ClrMark 12", "Pres 12", "Pres5 12", "Start 12",
                           "Next 12", "Next5 12", "BgPlay 12", "EndPlay 12", "ClrSGF 12", "Jump 12 7", "Size 12 13",
                           "Load 12 (;SZ[9])", "CmUser 12 u3 4001", "Sound 12 4"}));
    // The call text shows only the length, 4, so the content needs its own check.
    EXPECT_EQ(school.voice, QList<QByteArray>{voice}) << "the voice bytes as they came";
}

TEST_F(SchoolMessagesTest, CreationsReadEachModesOwnOrder) {
    // Appends the fields that the four creation messages share and returns the caller's builder
    // for the differing tail. As it works on a reference, the builder must be a named variable
    // that lives until build, hence a to d.
    const auto head = [](SequenceBuilder& b, bool record) -> SequenceBuilder& {
        b.integer(12).boolean(true);
        // The same position holds the record text in two of the modes and the board size in the
        // other two.
        if (record)
            b.string("(;SZ[19])");
        else
            b.integer(13);
        return b.string("t1").integer(4000).sequence(seq().string("t1").string("u2"));
    };
    SequenceBuilder a, b, c, d;
    receive(1, 1021, head(a, true).integer(-1).build());
    receive(1, 1022,
            head(b, true)
                .integer(5)
                .sequence(seq().sequence(triple(1, 2, 3)))
                .sequence(seq().sequence(markRec("A", 1, 1)))
                .build());
    // These two lists fill the main stones and marks; the same kind of lists in 1022 fill the
    // study fields instead.
    receive(
        1, 1020,
        head(c, false).sequence(seq().sequence(triple(1, 2, 3))).sequence(seq().sequence(markRec("1", 0, 0))).build());
    // Mode D: stones, study stones, marks, study marks.
    receive(1, 1023,
            head(d, false)
                .sequence(seq().sequence(triple(1, 2, 3)))
                .sequence(seq().sequence(triple(2, 3, 15)))
                .sequence(seq().sequence(markRec("A", 1, 1)))
                .sequence(seq().sequence(markRec("B", 2, 2)))
                .build());
    // The operation decides the board mode: 1021 gives 10, 1022 gives 11, 1020 gives 12 and 1023
    // gives 13.
    EXPECT_EQ(school.calls, (QStringList{
                                "LookOn 12|1|t1||4000||0|0|19|1|0|10|(;SZ[19])|-1|t1,u2|||||",
                                "LookOn 12|1|t1||4000||0|0|19|1|0|11|(;SZ[19])|5|t1,u2||||1:2,3|A:1,1",
                                "LookOn 12|1|t1||4000||0|0|13|1|0|12||0|t1,u2||1:2,3|1:0,0||",
                                "LookOn 12|1|t1||4000||0|0|13|1|0|13||0|t1,u2||1:2,3|A:1,1|2:3,15|B:2,2",
                            }));
}

TEST_F(SchoolMessagesTest, SnapshotsOrderStonesMarksStonesMarks) {
    // Both snapshots end with this tail. Its two middle lists are marks and then study stones, the
    // reverse of creation message 1023, so the two readers cannot share one order.
    const auto board = [](SequenceBuilder& b) -> SequenceBuilder& {
        return b.integer(13)
            .string("")
            .integer(0)
            .sequence(seq().string("t1").string("u2").string("u3"))
            .sequence(seq().string("u3"))
            .sequence(seq().sequence(triple(1, 3, 3)))
            .sequence(seq().sequence(markRec("A", 1, 1)).sequence(markRec("", 2, 2)))
            .sequence(seq().sequence(triple(2, 4, 4)))
            .sequence(seq().sequence(markRec("1", 5, 5)));
    };
    // The attendee's head names the owner, the microphone user and the wait; the teacher's has
    // only room, voice, board size and two flags, and the fields it lacks come out empty or 0. The
    // port is in neither body and reads -1.
    SequenceBuilder attendee, teacher;
    attendee.integer(12)
        .boolean(true)
        .string("t1")
        .string("Teacher")
        .integer(19)
        .string("u2")
        .integer(30)
        .boolean(false)
        .boolean(true);
    receive(1, 1025, board(attendee).build());
    teacher.integer(12).boolean(false).integer(19).boolean(true).boolean(false);
    receive(1, 1026, board(teacher).build());
    // The label without text is left out.
    EXPECT_EQ(school.calls,
              (QStringList{"LookOn 12|1|t1|Teacher|-1|u2|30|1|19|0|1|13||0|t1,u2,u3|u3|1:3,3|A:1,1|2:4,4|1:5,5",
                           "Teacher 12|0|||-1||0|1|19|1|0|13||0|t1,u2,u3|u3|1:3,3|A:1,1|2:4,4|1:5,5"}));
}

TEST_F(SchoolMessagesTest, MicrophoneAndPermissionNoticesReachTheOpenRoomOnly) {
    receive(1, 502, seq().integer(12).string("u2").integer(1).build());
    receive(1, 504, seq().integer(12).boolean(false).build());
    receive(1, 506, seq().integer(12).boolean(true).build());
    receive(1, 508, seq().integer(12).string("u3").boolean(true).build());
    receive(1, 509, seq().integer(12).integer(60).build());
    receive(1, 510, TKXGONETUtils::crt_MsgType(12));
    receive(1, 510, TKXGONETUtils::crt_MsgType(99));  // no such room
    // From here on the room throws when called; the exception must stop short of the host.
    form.rooms.first()->throwing = true;
    receive(1, 510, TKXGONETUtils::crt_MsgType(12));  // swallowed
    // Three 510 messages leave one OwDsOff line, since only the first finds an open room that does
    // not throw.
    EXPECT_EQ(log, (QStringList{"room12.WhoMicPw u2 1", "room12.PmFtDgm 0", "room12.PmFtHnd 1", "room12.UsACHnd u3 1",
                                "room12.OwDisnt 60", "room12.OwDsOff"}));
    EXPECT_TRUE(host.exceptions.isEmpty());
}

// The bodies decode well but break a rule of their message through a wrong type, a missing field
// or a number out of range. Coordinate 18 is sent in an earlier test while 19 is refused here, and
// board sizes 5 and 25 are refused where 13 passes. Room 12 is open, so a missing room cannot be
// what stops the notices.
TEST_F(SchoolMessagesTest, HostileBodiesReachNobody) {
    const struct {
        qint32 type;
        qint32 op;
        QByteArray frame;
    } cases[] = {
        {0, 1002, frame(1002, std::move(seq().integer(12).sequence(triple(3, 1, 1))))},   // no such colour
        {0, 1002, frame(1002, std::move(seq().integer(12).sequence(triple(1, 19, 1))))},  // off the board
        {0, 1002, frame(1002, std::move(seq().integer(12).sequence(seq().integer(1).integer(1))))},
        {0, 1003, frame(1003, std::move(seq().integer(12).sequence(markRec("", 1, 1))))},  // no character
        {0, 1003, frame(1003, std::move(seq().integer(12).sequence(markRec("A", -1, 1))))},
        {0, 1004, frame(1004, std::move(seq().integer(12)))},  // not a bare Integer
        {0, 1010, frame(1010, std::move(seq().integer(12).integer(-2)))},
        {0, 1011, frame(1011, std::move(seq().integer(12).integer(25)))},
        {0, 1011, frame(1011, std::move(seq().integer(12).integer(5)))},
        {0, 1012, frame(1012, std::move(seq().integer(12).integer(5)))},
        {1, 1016, frame(1016, std::move(seq().integer(12).string("u").integer(70000)), 1)},
        {1, 1020, frame(1020, std::move(seq().integer(12).boolean(true).integer(19).string("t").integer(1)), 1)},
        {1, 1021,
         frame(1021,
               std::move(
                   seq().integer(12).boolean(true).string("").string("t").integer(1).sequence(seq()).integer(100000)),
               1)},
        {1, 1025,
         frame(1025,
               std::move(seq()
                             .integer(12)
                             .boolean(true)
                             .string("t")
                             .string("n")
                             .integer(19)
                             .string("")
                             .integer(0)
                             .boolean(true)
                             .boolean(true)
                             .integer(14)),
               1)},
        {1, 62, frame(62, std::move(seq().integer(12).integer(5)), 1)},
        {1, 502, frame(502, std::move(seq().integer(12).string("u2")), 1)},
        {1, 509, frame(509, std::move(seq().integer(12).integer(-1)), 1)},
        {1, 508, frame(508, std::move(seq().integer(12).boolean(true).boolean(true)), 1)},
    };
    for (const auto& c : cases) {
        const TKXGONETSERMessage msg(c.frame);
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
        // Both recorders are checked and neither is cleared between rows, so one call that slips
        // through also fails the rows after it.
        EXPECT_EQ(calls(), QStringList{}) << c.op;
    }
}

}  // namespace

}  // namespace school_messages_test
