// The Go relay, broadcast and web broadcast messages: the frames the
// senders build, which room each received message reaches with which
// values, and frames that are refused.

#include "GoBroadcastFakes.h"
#include "GoBroadcastMessages.h"
#include "ProtocolFakes.h"
#include "WebBroadcastMessages.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace go_broadcast_messages_test {

using net::SequenceBuilder;

namespace {

using namespace boctest;

// Keeps its calls in a list of its own, apart from the room log, so a web message that strays into
// the rooms, or the other way round, shows up in the wrong list.
class RecordingWebBoc final : public TKXWebBocTarget {
public:
    void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& url, const QString& msg) override {
        calls << QStringList{n(rmid), n(chstype), url, msg}.join(' ');
    }
    QStringList calls;
};

// Used for stones and moves, with the colour first and then x and y. The move carries the chained
// builder out of the temporary into the returned value, so no reference to the temporary escapes.
SequenceBuilder triple(qint32 a, qint32 x, qint32 y) {
    return std::move(SequenceBuilder().integer(a).integer(x).integer(y));
}
// One clock as a nested pair: the time left, then the count that goes with it. The accepted frames
// below use -1 as a time, and -2 is refused.
SequenceBuilder clock(qint32 t, qint32 s) { return std::move(SequenceBuilder().integer(t).integer(s)); }
// Five items, of which opening() prints the index, the id and the note. The game text and the
// empty fourth item are there to give the diagram its full shape.
SequenceBuilder diagram(qint32 idx, const QString& id, const QString& note) {
    return std::move(SequenceBuilder().integer(idx).string(id).string("(;B[dd])").string("").string(note));
}

// Items 0 to 14 of the openings: relay room 301, broadcast room `room`.
SequenceBuilder openingStart(qint32 room, qint32 status = 2) {
    // The caller appends the rest, which differs between 1121, 1157 and 1158. A status other than
    // the default 2 is passed to show that 3 is accepted and 4 is refused.
    SequenceBuilder b;
    b.integer(301).integer(room).string("Ann").string("U1").string("5d").string("Bo").string("U2").string("6d");
    b.string("Final").integer(3600).integer(60).integer(3).string("6.5").string("live").integer(status);
    return b;
}

// Two ordinary stones and a third at -1,-1, which has no point on the board. The openings must
// accept that pair and pass it on unchanged, while a stone at 30,1 is refused.
SequenceBuilder gameStones() {
    return std::move(
        SequenceBuilder().sequence(triple(1, 3, 15)).sequence(triple(2, 15, 3)).sequence(triple(1, -1, -1)));
}

// Wires the real message root and handler to the recording fakes. GoogleTest builds a new fixture
// for each test, so the logs, rooms and registrations start afresh each time.
class GoBroadcastMessagesTest : public ::testing::Test {
protected:
    GoBroadcastMessagesTest() {
        // The same Rooms object serves as host and as opener, so a room opened by one message is
        // found by the lookup for the next.
        handler.setHost(&rooms);
        handler.setBocOpener(&rooms);
        // Both registrations go to one root, so the Go and the web messages are dispatched side by
        // side, as the tests need when they send either kind through receive().
        registerGoBroadcastMessages(root, handler);
        registerWebBroadcastMessages(root, sender, webboc);
    }

    // Takes the full path of an incoming message: the body is encoded to a frame, decoded again
    // and dispatched by the root. The tests therefore cover the wire form as well as the handler.
    void receive(qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
        // Shows that the frame itself is readable, so a message that has no effect was turned down
        // for its content. ASSERT_TRUE needs a void function and leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    // Two overloads, because some tests pass a chained or named builder and others one that was
    // moved or returned by value. Both end in the same build() call.
    void receive(qint32 op, SequenceBuilder& body) { receive(op, body.build()); }
    void receive(qint32 op, SequenceBuilder&& body) { receive(op, body.build()); }
    // The body is a bare Integer and not a sequence with one item. The two are not
    // interchangeable: 1123 with a one-item sequence is among the refused frames below.
    void receiveRoom(qint32 op, qint32 room) { receive(op, std::make_unique<TKXGONETSERIntegerObject>(room)); }

    // Declared before rooms, which keeps a reference to it. Members are destroyed in reverse
    // order, so the list is still there when the rooms go.
    QStringList log;
    Rooms rooms{log};
    prototest::Host rootHost;
    prototest::Sender sender;
    prototest::NullApply apply;
    platform::MapLanguageTexts texts;
    RecordingWebBoc webboc;
    // Stands after rootHost and before handler, because members are built in the order of
    // declaration and each is handed to the next one's constructor.
    TKXGONETTransActionRoot root{rootHost};
    TKXGoTrsBean handler{root, sender, apply, texts};
};

// Expected outgoing frames pass 0 as the first argument of crt_Msg, where receive() passes 1 for
// incoming ones.
QByteArray frame(qint32 op, SequenceBuilder&& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
QByteArray roomFrame(qint32 op, qint32 r) {
    return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(r));
}

// Runs each sender and compares the exact bytes that reach the transport. Two cases spell the
// bytes out in hex, so they also hold the encoding in place without relying on crt_Msg, which
// builds the other expected frames.
TEST_F(GoBroadcastMessagesTest, SendersBuildTheRelayAndBroadcastFrames) {
    // Sends through the same root as the handler, so its frames arrive in the same sender and can
    // share the table.
    TKXWebBocSender web(root);
    // The id is left unset, because frame 1149 has no place for it: it holds the room, index, user
    // id, game text, marks and note.
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = 12;
    dgm.sdgm_usid = "u9";
    dgm.sdgm_qpinfo = "(;B[dd])";
    dgm.sdgm_admkinfo = "LB[dd:A]";
    dgm.sdgm_note = "good";
    // Frame 1102 carries the room and the first twelve values of this header. The last member,
    // left empty here, is not sent.
    GoBocGameHeader info{"Ann", "U1", "5d", "Bo", "U2", "6d", "Final", 5400, 60, 3, "6.5", "note", {}};
    // A table of calls with the frame each must produce. Note the argument order:
    // dts_GOAppBOCMngGoStep takes x, y and colour, yet its frame has the colour first, so 3, 15, 1
    // goes out as [1, 3, 15].
    const struct {
        // The lambdas capture by reference and run later in the loop, so dgm, info and web must
        // live until the end of the test.
        std::function<void()> call;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        // 2003 with room 57: a bare Integer body.
        {[&] { handler.dts_GOAppVRGmStart(57); },
         QByteArray::fromHex("0000002a30000000250200000004000000003000000009020000000400000450"
                             "0200000004000000390500000000")},
        // 2022 with "305", "1", "3", "15": [305, [1, 3, 15]].
        {[&] {
             // Goes to the root directly with text parameters, where the three after the room must
             // come out as integers in a nested sequence.
             root.do_SendTrs(2022, {"305", "1", "3", "15"});
         },
         QByteArray::fromHex("0000004f300000004a020000000400000000300000000902000000040000046930000000290200000004"
                             "00000131300000001b020000000400000001020000000400000003020000000400000"
                             "00f0500000000")},
        {[&] { handler.dts_GOAppBOCMngGoStep(305, 3, 15, 1); },
         frame(1129, std::move(SequenceBuilder().integer(305).sequence(triple(1, 3, 15))))},
        {[&] {
             // One value short, as y is absent. The message must be dropped whole and not sent
             // with a gap.
             root.do_SendTrs(2022, {"305", "1", "3"});
         },
         {}},
        {[&] { handler.dts_GOAppBOCMngAddMark(305, 3, 15, "A"); },
         frame(1131, std::move(SequenceBuilder().integer(305).sequence(
                         SequenceBuilder().string("A").integer(3).integer(15))))},
        {[&] { handler.dts_GoAppCrtVRBocRoom(301, "live", false, ""); },
         frame(1120, std::move(SequenceBuilder().integer(301).string("live").boolean(false).string("")))},
        {[&] { handler.dts_GoAppCrtVRBocRoom(301, "live", true, "pw"); },
         frame(1120, std::move(SequenceBuilder().integer(301).string("live").boolean(true).string("pw")))},
        {[&] { handler.dts_GOAppBOCMngChgSts(305, 15, 49); },
         frame(1127, std::move(SequenceBuilder().integer(305).integer(15).integer(49)))},
        {[&] { handler.dts_GOAppBOCMngClrMark(305); }, roomFrame(1133, 305)},
        {[&] { handler.dts_GOAppBOCMngBkOne(305, 49); },
         frame(1135, std::move(SequenceBuilder().integer(305).integer(49)))},
        {[&] { handler.dts_GOAppBOCMngBk5(305, 44); },
         frame(1137, std::move(SequenceBuilder().integer(305).integer(44)))},
        {[&] { handler.dts_GOAppBOCMngBkSt(305); }, roomFrame(1139, 305)},
        {[&] { handler.dts_GOAppBOCMngGNOne(305, 50); },
         frame(1141, std::move(SequenceBuilder().integer(305).integer(50)))},
        {[&] { handler.dts_GOAppBOCMngGN5(305, 55); },
         frame(1143, std::move(SequenceBuilder().integer(305).integer(55)))},
        {[&] { handler.dts_GOAppBOCMngGNLst(305, 60); },
         frame(1145, std::move(SequenceBuilder().integer(305).integer(60)))},
        {[&] { handler.dts_GOAppBOCMngJump(305, 20); },
         frame(1147, std::move(SequenceBuilder().integer(305).integer(20)))},
        {[&] { handler.dts_GOAppBOCMngScmDgm(305, &dgm); }, frame(1149, std::move(SequenceBuilder()
                                                                                      .integer(305)
                                                                                      .integer(12)
                                                                                      .string("u9")
                                                                                      .string("(;B[dd])")
                                                                                      .string("LB[dd:A]")
                                                                                      .string("good")))},
        {[&] { handler.dts_GOAppBOCMngScmDgm(305, nullptr); }, {}},
        {[&] { handler.dts_GOAppBOCMngMtExtRm(301, 305); },
         frame(1153, std::move(SequenceBuilder().integer(301).integer(305)))},
        {[&] { handler.dts_GOAppBOCMngDelExtRm(301, 305); },
         frame(1155, std::move(SequenceBuilder().integer(301).integer(305)))},
        {[&] { handler.dts_GOBocNmUserAppExtRm(301, 305); },
         frame(1160, std::move(SequenceBuilder().integer(301).integer(305)))},
        {[&] { handler.dts_GOTsBocNmUserAppExtRm(306, 305); },
         frame(1326, std::move(SequenceBuilder().integer(306).integer(305)))},
        // The relay room.
        {[&] { handler.dts_GOAppCrtVRGmRm("cup", false); },
         frame(1100, std::move(SequenceBuilder().string("cup").boolean(false)))},
        {[&] { handler.dts_GOAppUPVRGmInfo(301, info); },
         frame(1102, std::move(SequenceBuilder()
                                   .integer(301)
                                   .string("Ann")
                                   .string("U1")
                                   .string("5d")
                                   .string("Bo")
                                   .string("U2")
                                   .string("6d")
                                   .string("Final")
                                   .integer(5400)
                                   .integer(60)
                                   .integer(3)
                                   .string("6.5")
                                   .string("note")))},
        {[&] { handler.dts_GOAppVRGmGoSt(301, 1, 3, 15, 3590, 3, -1, 2); },
         frame(1106, std::move(SequenceBuilder()
                                   .integer(301)
                                   .sequence(triple(1, 3, 15))
                                   .sequence(clock(3590, 3))
                                   .sequence(clock(-1, 2))))},
        {[&] {
             // Seven values where a move with two clocks needs eight: the second clock has its
             // time, -1, but not its count.
             root.do_SendTrs(2004, {"301", "1", "3", "15", "3590", "3", "-1"});
         },
         {}},
        {[&] {
             // The number of values is right this time, but the last one is not a number, so the
             // conversion has to fail and stop the frame.
             root.do_SendTrs(2004, {"301", "1", "3", "15", "3590", "3", "-1", "x"});
         },
         {}},
        {[&] { handler.dts_GOAppVRGmRegOne(301); }, roomFrame(1108, 301)},
        {[&] { handler.dts_GOAppVRGmPst(301); }, roomFrame(1107, 301)},
        {[&] { handler.dts_GOAppVRGmMidInfo(301, 42, "ko fight"); },
         frame(1109, std::move(SequenceBuilder().integer(301).integer(42).string("ko fight")))},
        {[&] { handler.dts_GOAppVRGmOver(301, "B+R", "", 1); },
         frame(1110, std::move(SequenceBuilder().integer(301).string("B+R").string("").integer(1)))},
        {[&] { handler.dts_GOAppVRGmSvQP(301); }, roomFrame(1112, 301)},
        {[&] { handler.dts_GOAppVRGmExtRmMtRm(301); }, roomFrame(1114, 301)},
        {[&] { handler.dts_GOAppVRGmExtRmDelRm(301); }, roomFrame(1115, 301)},
        {[&] { handler.dts_GOAppVRGmAuzhBocUsid(301, "u9"); },
         frame(1117, std::move(SequenceBuilder().integer(301).string("u9")))},
        // Web broadcast rooms.
        {[&] { web.doSnd_DelNetBocRm(88); }, roomFrame(1183, 88)},
        {[&] { web.doSnd_EdtRmDsc(88, "new"); }, frame(1184, std::move(SequenceBuilder().integer(88).string("new")))},
        {[&] { web.dts_NtMngRevkBCRM(301, 305); }, frame(2010, std::move(SequenceBuilder().integer(301).integer(305)))},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a frame left from the case before cannot satisfy this one.
        sender.frames.clear();
        c.call();
        // Compares the whole list, so a second frame fails the case just as a wrong one does. An
        // empty expected frame stands for an empty list.
        EXPECT_EQ(sender.frames, c.golden.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{c.golden})
            << c.golden.toHex().toStdString();
    }
}

// Follows a relayed game through both kinds of broadcast room, mixing the room numbers so that a
// message sent to the wrong room changes a prefix in the log.
TEST_F(GoBroadcastMessagesTest, RelayedGameReachesTheCommentatorFirstAndTheWatcher) {
    rooms.add<Commentator>(305);
    rooms.add<Watcher>(306);
    // The lookup stops at the commentator, which was added first. If a message went to both rooms,
    // its 305 line would appear twice.
    rooms.add<Watcher>(305);  // the same number as the commentator's room
    // On the wire the colour leads, [1, 3, 15], while the room receives x, y and colour, 3 15 1.
    // The time of -1 is the lowest accepted and must arrive unchanged.
    receive(1124,
            SequenceBuilder().integer(305).sequence(triple(1, 3, 15)).sequence(clock(3590, 3)).sequence(clock(-1, 2)));
    receive(1124,
            SequenceBuilder().integer(306).sequence(triple(2, 15, 3)).sequence(clock(3590, 3)).sequence(clock(-1, 2)));
    receiveRoom(1123, 306);
    receiveRoom(1125, 305);
    receiveRoom(1126, 306);
    receive(1152, SequenceBuilder().integer(306).string("B+R").string("resigned"));
    // The room and twelve header values. The third number, 3, arrives as gmsecct, and the closing
    // "x" must not end up in the result text, which stays [].
    receive(1122, SequenceBuilder()
                      .integer(305)
                      .string("Ann")
                      .string("U1")
                      .string("5d")
                      .string("Bo")
                      .string("U2")
                      .string("6d")
                      .string("Final")
                      .integer(3600)
                      .integer(60)
                      .integer(3)
                      .string("6.5")
                      .string("x"));
    // The empty marks text keeps its place in the log line, hence the two spaces before "good" in
    // the expected list.
    receive(1150, SequenceBuilder()
                      .integer(305)
                      .integer(12)
                      .string("d1")
                      .string("u9")
                      .string("(;B[dd])")
                      .string("")
                      .string("good"));
    receiveRoom(1123, 999);  // no such room
    // Eight lines for nine messages: the one for room 999 finds no frame and leaves no trace.
    // Although numbered next to each other, 1125 takes a move back and 1126 is a pass.
    EXPECT_EQ(log, (QStringList{"305.ntRc_GmGoSt 3 15 1 3590 3 -1 2", "306.ntRc_GmGoSt 15 3 2 3590 3 -1 2",
                                "306.ntRc_GmStart", "305.ntRc_GmRegretOne", "306.ntRc_GmPassOne",
                                "306.ntRc_GmOver B+R resigned", "305.ntRc_GmInfoChg Ann Bo 3 []",
                                "305.rec_ScmDgmByBoc 12 d1 u9 (;B[dd])  good"}));
}

// Sends the commentator's board actions to both kinds of room. They are meant for those who watch,
// so the commentator's own room must ignore them.
TEST_F(GoBroadcastMessagesTest, CommentatorActionsReachOnlyWatchingRooms) {
    rooms.add<Commentator>(305);
    rooms.add<Watcher>(306);
    // The same fifteen messages go to the commentator in 305 and then to the watcher in 306, so
    // the room is the only difference between the two passes.
    for (qint32 room : {305, 306}) {
        receive(1128, SequenceBuilder().integer(room).integer(15).integer(49));
        receive(1130, SequenceBuilder().integer(room).sequence(triple(2, 4, 4)));
        // A mark is one character, so of the label "Bc" only B is kept. The label comes first on
        // the wire but last in the call: 2 3 B.
        receive(1132, SequenceBuilder().integer(room).sequence(SequenceBuilder().string("Bc").integer(2).integer(3)));
        // Without a first character there is no mark to draw, so this message is dropped and adds
        // no line.
        receive(1132, SequenceBuilder().integer(room).sequence(SequenceBuilder().string("").integer(2).integer(3)));
        receiveRoom(1134, room);
        receive(1136, SequenceBuilder().integer(room).integer(48));
        receive(1138, SequenceBuilder().integer(room).integer(43));
        receiveRoom(1140, room);
        receive(1142, SequenceBuilder().integer(room).integer(1));
        receive(1144, SequenceBuilder().integer(room).integer(6));
        receive(1146, SequenceBuilder().integer(room).integer(60));
        receive(1148, SequenceBuilder().integer(room).integer(20));
        receiveRoom(1154, room);
        receiveRoom(1156, room);
        receive(1159, SequenceBuilder().integer(room).string("u9"));
    }
    // Fourteen lines, each from room 306: its fifteen messages less the mark with the empty label.
    // A line starting with 305 would mean that the commentator had reacted.
    EXPECT_EQ(log, (QStringList{"306.ChgMngMode 15 49", "306.GoStone 4 4 2", "306.AddMark 2 3 B", "306.ClrMark",
                                "306.Pres 48", "306.Pres5 43", "306.Start", "306.Next 1", "306.Next5 6", "306.End 60",
                                "306.ToNum 20", "306.Pause", "306.Over", "306.CommentatorBack u9"}));
}

// Each of the three openings creates its room, fills it and then brings its tab to the front. The
// items after the common start come in a different order in each message, so distinct values are
// used to expose a mix-up.
TEST_F(GoBroadcastMessagesTest, OpeningsFillTheNewRooms) {
    // 1121 with a Null diagram list.
    receive(1121, openingStart(305).sequence(gameStones()).sequence(clock(3000, 3)).sequence(clock(2900, 2)).null());
    // 1157: users, stones, diagrams, clocks, result.
    receive(1157, openingStart(307, 3)
                      .sequence(SequenceBuilder().string("u1").string("u2"))
                      .sequence(gameStones())
                      .sequence(SequenceBuilder().sequence(diagram(2, "d1", "n1")).sequence(diagram(0, "d2", "n2")))
                      .sequence(clock(10, 0))
                      .sequence(clock(-1, 1))
                      .string("B+R"));
    // 1158: commentator, board mode, variation, marks (first character kept), users, ...
    receive(1158, openingStart(306)
                      .string("u9")
                      .string("Cat")
                      .integer(12)
                      .integer(16)
                      .integer(2)
                      .sequence(SequenceBuilder().sequence(triple(1, 9, 9)))
                      .sequence(SequenceBuilder().sequence(SequenceBuilder().string("Ab").integer(1).integer(2)))
                      .sequence(SequenceBuilder().string("u9").string("u3"))
                      .sequence(gameStones())
                      .sequence(SequenceBuilder().sequence(diagram(1, "d3", "n3")))
                      .sequence(clock(3000, 3))
                      .sequence(clock(2900, 2))
                      .string(""));
    // In the first line the empty users and commentator id leave three spaces between {} and 14.
    // The 14 and 0 are the mode and index of a room whose message sets neither. In the last line
    // "Ab" has become A1,2, while "Cat" and 12 are read but not printed by opening(). For 307 the
    // users are added after the room is filled and before its tab is shown.
    EXPECT_EQ(log,
              (QStringList{
                  "305.ini_FstSetInfo 301 305 Ann Bo Final 3600  2 [1:3,15 2:15,3 1:-1,-1] 3000/3 2900/2 {}   14 0 [] ",
                  "show_LastRoomTab",
                  "307.ini_FstSetInfo 301 307 Ann Bo Final 3600 B+R 3 [1:3,15 2:15,3 1:-1,-1] 10/0 -1/1 "
                  "{2/d1/n1 0/d2/n2} u1,u2  14 0 [] ",
                  "307.add_userList u1,u2", "show_LastRoomTab",
                  "306.ini_FstSetInfo 301 306 Ann Bo Final 3600  2 [1:3,15 2:15,3 1:-1,-1] 3000/3 2900/2 "
                  "{1/d3/n3} u9,u3 u9 16 2 [1:9,9] A1,2",
                  "show_LastRoomTab"}));
}

// Covers the answers to the relay operator: a failed and a successful creation, the confirmations,
// and the return to a game in progress.
TEST_F(GoBroadcastMessagesTest, RelayAnswersAndTheOperatorsReturn) {
    // Room 0 with code 17 is a failure, so the code is shown and no room is opened.
    receive(1101, SequenceBuilder().integer(0).string("cup").integer(17));
    // Code 0 is success: room 301 is created, gets its description and is shown. The answers that
    // follow depend on it being there.
    receive(1101, SequenceBuilder().integer(301).string("cup").integer(0));
    receive(1103, SequenceBuilder().integer(301).boolean(true));
    receive(1105, SequenceBuilder().integer(301).boolean(false));
    receive(1111, SequenceBuilder().integer(301).boolean(true));
    receive(1113, SequenceBuilder().integer(301).boolean(true));
    receive(1118, SequenceBuilder().integer(301).string("u9").integer(3));
    receive(1103, SequenceBuilder().integer(302).boolean(true));  // no such room
    SequenceBuilder back;
    // Mirrors a game under way: the names and settings first, then state 2, the saved flag, an
    // empty result, the appointed commentator, both clocks and the stones.
    back.integer(302).string("Ann").string("U1").string("5d").string("Bo").string("U2").string("6d").string("Final");
    back.integer(3600)
        .integer(60)
        .integer(3)
        .string("6.5")
        .string("x")
        .integer(2)
        .boolean(true)
        .string("")
        .string("u9")
        .sequence(clock(-1, 2))
        .sequence(clock(100, 3))
        .sequence(SequenceBuilder().sequence(triple(1, 3, 15)));
    // Room 302 does not exist yet, and this message must create it before filling it, whereas the
    // 1103 for 302 just above was ignored.
    receive(1116, back);
    // The flags show as 1 and 0; sending one false among the true ones proves that the value is
    // passed on. In the 302 line, -1 is the first clock's time and 3 the second clock's count.
    EXPECT_EQ(log, (QStringList{"show_ErrorResult 17", "301.ini_VRGmInfo cup", "show_LastRoomTab", "301.NRvGmInfo 1",
                                "301.NRvGmStart 0", "301.NRvGmOver 1", "301.NRvSvSaveQP 1", "301.NRvAuthBocUser u9 3",
                                "302.ini_VRGmInfo Ann Bo Final 3600 2 1  u9 -1 3 [1:3,15]", "show_LastRoomTab"}));
    // Sent after the room log has been checked, since a web message goes to webboc, with its four
    // values in wire order.
    receive(1181, SequenceBuilder().integer(88).integer(2).string("https://example.org/live").string("hi"));
    EXPECT_EQ(webboc.calls, QStringList{"88 2 https://example.org/live hi"});
}

// Each frame is well formed as a message but has one wrong item or lacks some, and it must have no
// effect at all: no call on a room, no error shown and no room opened.
TEST_F(GoBroadcastMessagesTest, HostileBroadcastFramesAreRefused) {
    // The rooms exist before the frames arrive, so a message to 305, 306 or 301 cannot be ignored
    // merely because its room is unknown.
    rooms.add<Commentator>(305);
    rooms.add<Watcher>(306);
    rooms.add<Relay>(301);
    // Builds a 1124 body in which the point and the first clock vary. The second clock stays
    // valid, so a refusal comes from the part that the case changes.
    const auto moveFrame = [](SequenceBuilder point, SequenceBuilder bk) {
        return std::move(SequenceBuilder().integer(305).sequence(point).sequence(bk).sequence(clock(10, 1)));
    };
    // The text names the case in a failure message. The body is a function because each message
    // takes ownership of the object it is given.
    const struct {
        const char* what;
        qint32 op;
        std::function<SerObjectPtr()> body;
    } cases[] = {
        {"move off the board", 1124, [&] { return moveFrame(triple(1, 19, 3), clock(10, 1)).build(); }},
        {"move of colour 3", 1124, [&] { return moveFrame(triple(3, 1, 3), clock(10, 1)).build(); }},
        {"move with a string x", 1124,
         [&] {
             // The text "3" would be a valid x as a number. It must be refused for its type and
             // not converted.
             return moveFrame(std::move(SequenceBuilder().integer(1).string("3").integer(3)), clock(10, 1)).build();
         }},
        {"clock below -1", 1124, [&] { return moveFrame(triple(1, 1, 3), clock(-2, 1)).build(); }},
        {"negative periods", 1124, [&] { return moveFrame(triple(1, 1, 3), clock(10, -1)).build(); }},
        {"move without clocks", 1124, [] { return SequenceBuilder().integer(305).sequence(triple(1, 1, 3)).build(); }},
        {"start as a sequence", 1123, [] { return SequenceBuilder().integer(305).build(); }},
        {"mode 3", 1128, [] { return SequenceBuilder().integer(306).integer(3).integer(1).build(); }},
        {"negative index", 1136, [] { return SequenceBuilder().integer(306).integer(-4).build(); }},
        {"huge jump", 1148, [] { return SequenceBuilder().integer(306).integer(1 << 30).build(); }},
        {"mark off the board", 1132,
         [] {
             // Only x is off the board. A lone -1 is no more acceptable than a large value.
             return SequenceBuilder()
                 .integer(306)
                 .sequence(SequenceBuilder().string("A").integer(-1).integer(2))
                 .build();
         }},
        {"study stone off the board", 1130,
         [] { return SequenceBuilder().integer(306).sequence(triple(1, 0, 25)).build(); }},
        {"diagram of a negative index", 1150,
         [] {
             // Has the same seven items as the accepted diagram in the relayed game test, so the
             // index of -1 is the only reason to refuse it.
             return SequenceBuilder()
                 .integer(305)
                 .integer(-1)
                 .string("d")
                 .string("u")
                 .string("")
                 .string("")
                 .string("")
                 .build();
         }},
        {"short diagram", 1150, [] { return SequenceBuilder().integer(305).integer(1).string("d").build(); }},
        {"info with negative base time", 1122,
         [] {
             // The full thirteen items of 1122 with a base time of -5. Empty texts are used
             // elsewhere to show no more than the shape.
             return SequenceBuilder()
                 .integer(305)
                 .string("A")
                 .string("")
                 .string("")
                 .string("B")
                 .string("")
                 .string("")
                 .string("G")
                 .integer(-5)
                 .integer(60)
                 .integer(3)
                 .string("")
                 .string("")
                 .build();
         }},
        {"opening of status 4", 1121,
         [] {
             // The rest of the opening matches the accepted 1121, down to the Null diagram list.
             // Room 307 does not exist, so accepting the frame would open it.
             return openingStart(307, 4)
                 .sequence(gameStones())
                 .sequence(clock(1, 1))
                 .sequence(clock(1, 1))
                 .null()
                 .build();
         }},
        {"opening with stones off the board", 1121,
         [] {
             // One bad stone in the list is enough to refuse the whole opening; the room must not
             // open with the remaining data.
             return openingStart(307)
                 .sequence(SequenceBuilder().sequence(triple(1, 30, 1)))
                 .sequence(clock(1, 1))
                 .sequence(clock(1, 1))
                 .null()
                 .build();
         }},
        {"opening with a diagram of another kind", 1121,
         [] {
             // The list holds an Integer where each diagram must be a sequence. A Null in place of
             // the whole list is accepted, as the test of the openings shows.
             return openingStart(307)
                 .sequence(gameStones())
                 .sequence(clock(1, 1))
                 .sequence(clock(1, 1))
                 .sequence(SequenceBuilder().integer(4))
                 .build();
         }},
        {"watcher's opening without its users", 1158,
         [] { return openingStart(307).string("u9").string("Cat").integer(1).integer(14).integer(0).build(); }},
        {"watcher's opening with an empty mark label", 1158,
         [] {
             // An empty label drops a single mark in 1132, but within an opening it makes the
             // whole frame invalid. The empty lists around it are there to complete the shape.
             return openingStart(307)
                 .string("u9")
                 .string("Cat")
                 .integer(1)
                 .integer(16)
                 .integer(0)
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder().sequence(SequenceBuilder().string("").integer(1).integer(2)))
                 .sequence(SequenceBuilder())
                 .sequence(gameStones())
                 .sequence(SequenceBuilder())
                 .sequence(clock(1, 1))
                 .sequence(clock(1, 1))
                 .string("")
                 .build();
         }},
        {"operator's return of state 0", 1116,
         [] {
             // Same layout as the accepted return, with 0 where that one has state 2.
             SequenceBuilder b;
             b.integer(302).string("A").string("").string("").string("B").string("").string("").string("G");
             b.integer(60)
                 .integer(60)
                 .integer(3)
                 .string("")
                 .string("")
                 .integer(0)
                 .boolean(false)
                 .string("")
                 .string("")
                 .sequence(clock(1, 1))
                 .sequence(clock(1, 1))
                 .sequence(SequenceBuilder());
             return b.build();
         }},
        {"answer without its flag", 1103, [] { return SequenceBuilder().integer(301).build(); }},
        {"web room without its message", 1181,
         [] { return SequenceBuilder().integer(88).integer(0).string("u").build(); }},
    };
    for (const auto& c : cases) {
        // Emptied before each case, so a line can only come from the frame now being sent and the
        // failure names the right case.
        log.clear();
        webboc.calls.clear();
        receive(c.op, c.body());
        EXPECT_TRUE(log.isEmpty()) << c.what << ": " << log.join(" | ").toStdString();
        EXPECT_TRUE(webboc.calls.isEmpty()) << c.what;
    }
    // Three rooms were added at the start. This catches an opening that created its room, 307 or
    // 302, before it noticed the bad item and gave up without logging.
    EXPECT_EQ(rooms.frames.size(), 3u) << "no room was opened";
}

}  // namespace

}  // namespace go_broadcast_messages_test
