/*
 * Checks the hall, play room, review, list and teaching messages by sending numbered requests and
 * by feeding in received frames. Outgoing frames are gathered by sender and compared byte for byte
 * with frames built from notation. Incoming ones pass through root to handler, which calls either
 * the host form with its rooms or the list target; both write to one log, so a test sees the calls
 * in the order they happened. Refusals show up as an unchanged log, and for some short bodies also
 * as an entry in host.errors. Log, errors and sent frames pile up until a test clears them.
 */
#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace cchs_messages_test {

using namespace cchstest;

namespace {

// Later members take earlier ones as arguments, so the declaration order is also the order of
// construction: log before form and lists, host before root, and handler after everything it is
// given.
class CChsMessagesTest : public ::testing::Test {
protected:
    // Answers to list requests go to a target of their own, set apart from the host that owns the
    // rooms. Both are set here, before any test body runs.
    CChsMessagesTest() {
        registerCChsHallMessages(root, handler);
        handler.setHost(&form);
        handler.setListTarget(&lists);
        form.addUser(QStringLiteral("u2"), QStringLiteral("Rival"));
    }

    // Decoding must succeed, so bad cases given to this helper are bad in their contents, not in
    // their encoding. The test with false lengths therefore builds its message itself.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    // Shared by form and lists through references, so clearing it here empties the record for
    // both.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecHost form{log};
    RecLists lists{log};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{root, sender, form, texts};
    // The initializer does the work: it adds play room 12 to form before the constructor body
    // runs, so every test starts with that room open. The reference does not own the room.
    RecPlayRoom& room = form.addPlayRoom(12);
};

// The room number followed by two lists of three numbers. Callers pass the same seven values flat,
// as "12", "600", "30", "60", "2", "3", "1", and the rooms log the last six as {600,30,60,2,3,1}.
const QString kConditions = QStringLiteral("[I:12 [I:600 I:30 I:60] [I:2 I:3 I:1]]");

TEST_F(CChsMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    // A missing or extra parameter, or a number that does not parse, sends nothing. An empty text
    // is still a value: 20103 with "v1" and "" sends [S:v1 S:]. Flags are read per message: "yes"
    // is false for 20025, while "word" is true for 20040. Moves, marks and conditions arrive flat
    // and are nested on the wire, so 20056 with 31 1 9 2 7 gives [I:31 [I:1 I:9 I:2 I:7]]. The
    // leading digit belongs to the message too: 20010 and 20012 take the same values but start
    // with 0 and 1.
    const Case cases[] = {
        {20020, {"12", "280", "1", "9", "2", "7"}, "0 20101 [I:12 S:me I:280 I:1 I:9 I:2 I:7]"},
        {20020, {"12", "280", "1", "9", "2"}, ""},
        {20020, {"12", "280", "x", "9", "2", "7"}, ""},
        {20022, {"12", "1"}, "0 20103 [I:12 B:1]"},
        {20022, {"12", "0"}, "0 20103 [I:12 B:0]"},
        {20022, {"12", ""}, "0 20103 [I:12 B:0]"},
        {20025, {"12", "yes"}, "0 20109 [I:12 B:0]"},
        {20040, {"d", "0", "pw"}, "0 20200 [S:d B:0 S:pw]"},
        {20040, {"d", "1", "pw"}, "0 20200 [S:d B:1 S:pw]"},
        {20040, {"d", "word", "pw"}, "0 20200 [S:d B:1 S:pw]"},
        {20010, {"12", "600", "30", "60", "2", "3"}, ""},
        {20010, {"12", "600", "30", "60", "2", "3", "1"}, "0 20051 " + kConditions},
        {20012, {"12", "600", "30", "60", "2", "3", "1"}, "1 20054 " + kConditions},
        {20011, {"0", "12"}, "1 20053 [I:0 I:12]"},
        {20013, {"12", "me"}, "0 20056 [I:12 S:me]"},
        {20001, {"u2"}, "0 20003 S:u2"},
        {20002, {"0", "u2"}, "0 20005 [I:0 S:u2]"},
        {20003, {"1"}, ""},
        {20003, {"1", "u2", "x"}, ""},
        {20003, {"1", "u2"}, "0 20008 [I:1 S:u2]"},
        {20021, {"12"}, "0 20102 I:12"},
        {20023, {"12"}, "0 20106 I:12"},
        {20026, {"12"}, "0 20112 I:12"},
        {20027, {"12"}, "0 20114 I:12"},
        {20030, {"12"}, "0 20118 I:12"},
        {20037, {"12"}, "0 20130 I:12"},
        {20042, {"12", "u2"}, "0 20212 [I:12 S:u2]"},
        {20031, {"12", "1"}, "1 20221 [I:12 B:1]"},
        {20032, {"12", "0"}, "1 20223 [I:12 B:0]"},
        {20033, {"12"}, "0 20225 I:12"},
        {20034, {"12", "1"}, "1 20231 [I:12 B:1]"},
        {20035, {"12", "1"}, "1 20233 [I:12 B:1]"},
        {20036, {"12"}, "0 20235 I:12"},
        // Review.
        {20045, {"31"}, "0 20241 I:31"},
        {20046, {"31", "3"}, "0 20243 [I:31 I:3]"},
        {20051, {"31", "9"}, "0 20253 [I:31 I:9]"},
        {20054, {"31", "u2"}, "0 20259 [I:31 S:u2]"},
        {20056, {"31", "1", "9", "2", "7"}, "0 20263 [I:31 [I:1 I:9 I:2 I:7]]"},
        {20056, {"31", "1", "9", "2"}, ""},
        {20057, {"31", "A", "4", "5"}, "0 20265 [I:31 [S:A I:4 I:5]]"},
        {20059, {"31"}, "0 20269 I:31"},
        // Lists.
        {20102, {"1", "x", "0", "400"}, ""},
        {20102, {"1", "x", "0", "400", "2"}, "0 20354 [I:1 S:x I:0 I:400 I:2]"},
        {20103, {"v1", ""}, "0 20356 [S:v1 S:]"},
        {20150, {"1", "x", "-202", "0"}, "0 21400 [I:1 S:x I:-202 I:0]"},
        {20151, {"1", "x", "-202", "0", "9"}, ""},
        {20153, {"-202", "q"}, "0 21406 [I:-202 S:q]"},
        // Record lists of users and rooms.
        {20060, {"u7", "2"}, "0 20280 [S:u7 I:2]"},
        {20060, {"u7"}, ""},
        {20060, {"u7", "two"}, ""},
        {20061, {"q9"}, "0 20282 S:q9"},
        {20061, {}, ""},
        {20087, {"1001", "u7", "-202", "0"}, "0 20336 [I:1001 S:u7 I:-202 I:0]"},
        {20087, {"1003", "", "-202", "3"}, "0 20336 [I:1003 S: I:-202 I:3]"},
        {20087, {"1001", "u7", "-202"}, ""},
        {20087, {"1001", "u7", "-202", "0", "1"}, ""},
        {20088, {"7", "q"}, "0 20338 [I:7 S:q]"},
        {20088, {"7"}, ""},
        // The teacher's board actions.
        {20070, {"7"}, "0 20300 I:7"},
        {20070, {}, ""},
        {20071, {"7"}, "0 20302 I:7"},
        {20072, {"7", "1", "2", "1", "5"}, "0 20304 [I:7 [I:1 I:2 I:1 I:5]]"},
        {20072, {"7", "1", "2", "1"}, ""},
        {20073, {"7", "A", "4", "5"}, "0 20306 [I:7 [S:A I:4 I:5]]"},
        {20073, {"7", "A", "x", "5"}, ""},
        {20074, {"7"}, "0 20308 I:7"},
        {20075, {"7"}, "0 20310 I:7"},
        {20076, {"7", "rec"}, "0 20312 [I:7 S:rec]"},
        {20076, {"7"}, ""},
        {20077, {"7", "3"}, "0 20314 [I:7 I:3]"},
        {20078, {"7", "3"}, "0 20316 [I:7 I:3]"},
        {20079, {"7", "3"}, "0 20318 [I:7 I:3]"},
        {20080, {"7", "3"}, "0 20320 [I:7 I:3]"},
        {20081, {"7", "3"}, "0 20322 [I:7 I:3]"},
        {20082, {"7", "0"}, "0 20324 [I:7 I:0]"},
        {20082, {"7", "0", "1"}, ""},
        {20083, {"7", "7", "7", "4", "7"}, "0 20326 [I:7 [I:7 I:7 I:4 I:7]]"},
        {20084, {"7"}, "0 20328 I:7"},
        {20085, {"7"}, "0 20330 I:7"},
        {20086, {"7"}, "0 20332 I:7"},
    };
    for (const Case& c : cases) {
        // Without this the frames of earlier cases would still be in the list, and a case that
        // expects silence would fail.
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        const QString what = QString::number(c.trs) + ' ' + c.params.join(',');
        // An empty expected text means that no frame at all may appear; otherwise exactly one
        // must, with the same bytes.
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what.toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what.toStdString();
    }
}

// The room number is more than a value in these requests, since it also decides which message is
// sent. For the first method -202 selects 21406 and 7 selects 20338.
TEST_F(CChsMessagesTest, RecordRequestsPickTheirMessageByRoomNumber) {
    handler.dts_CChsSclAppQPINFO(-202, QStringLiteral("q"));
    handler.dts_CChsSclAppQPINFO(7, QStringLiteral("q"));
    EXPECT_EQ(sender.frames, (QList<QByteArray>{frame("0 21406 [I:-202 S:q]"), frame("0 20338 [I:7 S:q]")}));
    // The second half is compared as a list of its own. Four calls give three frames: 0 selects
    // 21404 and -202 selects 21408 for the first method, while the second sends 21410 for -202 and
    // nothing for 5.
    sender.frames.clear();
    handler.dts_CCAppVRGmQPInfo(0, QStringLiteral("q"));
    handler.dts_CCAppVRGmQPInfo(-202, QStringLiteral("q"));
    handler.dts_CCAppBocQPInfo(5, QStringLiteral("q"));
    handler.dts_CCAppBocQPInfo(-202, QStringLiteral("q"));
    EXPECT_EQ(sender.frames, (QList<QByteArray>{frame("0 21404 [I:0 S:q]"), frame("0 21408 [I:-202 S:q]"),
                                                frame("0 21410 [I:-202 S:q]")}));
}

TEST_F(CChsMessagesTest, ReceivedMessagesReachThePlayRoom) {
    struct Case {
        QString frame;
        QStringList calls;
    };
    // A move by the local user (S:me) is dropped, as is one for room 13, which is not open.
    // Several events come under two numbers that end in the same room method: 20102 carries only
    // the room, 20122 adds the user, and the room is told the name only in the second case. 20058
    // has no room number of its own at the front; it is taken from the conditions, here 12. 20216
    // also makes the host refresh its caption.
    const Case cases[] = {
        {"0 20101 [I:12 S:u2 I:280 I:1 I:9 I:2 I:7]", {"room12.doother_GoStone u2 (1,9)(2,7) 280"}},
        {"0 20101 [I:12 S:me I:280 I:1 I:9 I:2 I:7]", {}},
        {"0 20101 [I:13 S:u2 I:280 I:1 I:9 I:2 I:7]", {}},
        {"1 20102 I:12", {"room12.do_RecRegApp"}},
        {"2 20122 [I:12 S:u2]", {"room12.do_RecRegApp u2"}},
        {"1 20103 [I:12 B:1]", {"room12.do_RecRegRsp 1"}},
        {"2 20123 [I:12 S:u2 B:0]", {"room12.do_RecRegRsp 0 u2"}},
        {"1 20108 I:12", {"room12.do_RecStdOffApp"}},
        {"2 20128 [I:12 S:u2]", {"room12.do_RecStdOffApp u2"}},
        {"1 20109 [I:12 B:0]", {"room12.do_RecStdOffRsp 0"}},
        {"2 20129 [I:12 S:u2 B:1]", {"room12.do_RecStdOffRsp 1 u2"}},
        {"1 20116 [I:12 S:u2 S:RJ+]", {"room12.do_RecGmOverRst u2 RJ+"}},
        {"2 20058 [S:r S:b " + kConditions + "]", {"room12.ini_RmInfo_BegLkOn r b {600,30,60,2,3,1}"}},
        {"1 20216 [I:12 S:u2 B:1 B:0 I:100 I:200]",
         {"room12.dotm_ReCCmBackToGmOther u2 1 0 100 200", "host.update_FormCaption"}},
        // Review.
        {"0 20240 I:12", {"room12.fp_RecCanDs"}},
        {"1 20242 I:12", {"room12.fp_Begin"}},
        {"1 20244 [I:12 I:5]", {"room12.fp_goPres"}},
        {"1 20252 [I:12 I:5]", {"room12.fp_goNext5"}},
        {"1 20260 [I:12 S:u2]", {"room12.fp_SelChgUser u2"}},
        {"1 20264 [I:12 [I:1 I:9 I:2 I:7]]", {"room12.fp_RecMoveStone (1,9)(2,7)"}},
        {"1 20266 [I:12 [S:A I:4 I:5]]", {"room12.fp_RecAddMark (4,5) A"}},
        {"1 20270 I:12", {"room12.fp_End 1"}},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.frame);
        // The whole log is compared, so an extra call to the room or the host fails the case too.
        EXPECT_EQ(log, c.calls) << c.frame.toStdString();
    }
    // The ignored rows, for the own move and the unknown room, are not errors either.
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(CChsMessagesTest, WatchersStatesOpenWatchingRooms) {
    struct Case {
        QString frame;
        QString call;
    };
    const QString users = QStringLiteral("[S:u2 S:u3]");
    // Two moves of four numbers each; the rooms log them as (7,7)(4,7)(7,0)(6,2).
    const QString moves = QStringLiteral("[[I:7 I:7 I:4 I:7] [I:7 I:0 I:6 I:2]]");
    // 20203 names room 40 directly, the other states take 12 from their conditions. The order of
    // values differs between the states: 20202 has the owner o before the players, 20204 after the
    // result. In the last row the two extra lists are filled, and [I:0 I:0 I:0 I:1] is logged as
    // (0,0)(0,1) and [S:A I:4 I:5] as A(4,5).
    const Case cases[] = {
        {"1 20203 [I:40 " + users + " S:u2]", "set_RMUserOwner u2"},
        {"1 20202 [" + kConditions + " " + moves + " " + users + " S:o S:r S:rn I:3 S:bn I:4 B:1 I:100 I:200]",
         "ini_RmInfo_SAT {600,30,60,2,3,1} (7,7)(4,7)(7,0)(6,2) o r rn bn 3 4 1 100 200"},
        {"1 20204 [" + kConditions + " [] " + users + " S:rn I:3 S:bn I:4 S:RJ+ S:o]",
         "ini_RmInfo_OVR {600,30,60,2,3,1}  rn bn 3 4 RJ+ o"},
        {"1 20205 [" + kConditions + " " + moves + " " + users + " S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2 I:1]",
         "ini_RmInfo_FPSingle {600,30,60,2,3,1} (7,7)(4,7)(7,0)(6,2) rn bn 3 4 RJ+ o u2 1"},
        {"1 20206 [" + kConditions + " " + moves + " " + users + " S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2 I:1 [] []]",
         "ini_RmInfo_FUStudy {600,30,60,2,3,1} (7,7)(4,7)(7,0)(6,2) rn bn 3 4 RJ+ o u2 1 study: marks:"},
        {"1 20206 [" + kConditions + " " + moves + " " + users +
             " S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2 I:1 [[I:0 I:0 I:0 I:1]] [[S:A I:4 I:5]]]",
         "ini_RmInfo_FUStudy {600,30,60,2,3,1} (7,7)(4,7)(7,0)(6,2) rn bn 3 4 RJ+ o u2 1 study:(0,0)(0,1) "
         "marks:A(4,5)"},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.frame);
        // Creating the tab, the users, the state and the activation make at least four lines. The
        // check also keeps first() and last() below away from an empty list.
        ASSERT_GE(log.size(), 4) << c.frame.toStdString();
        // A tab is made first in each case, even for number 12, which the fixture has already
        // opened as a play room.
        EXPECT_EQ(log.first(), "host.crt_CChsPlayRoomTab");
        EXPECT_TRUE(log.contains(QStringLiteral("room40.add_userList u2,u3")) ||
                    log.contains(QStringLiteral("room12.add_userList u2,u3")))
            << log.join('\n').toStdString();
        // Only the end of the line is compared, because the log puts the room's name in front of
        // the call. Where the call stands between creation and activation is left open.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.endsWith(c.call); }))
            << log.join('\n').toStdString();
        // The tab comes to the front last, after the room has been filled.
        EXPECT_EQ(log.last(), "host.activate_LastRoomTab");
    }
}

// The state carries two room numbers, 55 as its first value and 12 inside the conditions. The room
// is made under the first one. It has to be numbered before it is given its state, and shown after
// that, so the order of the four lines is part of the test.
TEST_F(CChsMessagesTest, ReturnOfTheLocalPlayerRebuildsItsRoom) {
    receive("1 20215 [I:55 I:100 I:200 S:me S:u2 B:1 I:2 I:1 " + kConditions + " [[I:7 I:7 I:4 I:7]] [S:me S:u2]]");
    EXPECT_EQ(log, (QStringList{"host.crt_CChsPlayRoomTab", "room55.set_RoomNum",
                                "room55.dotm_ReCCmBackToGmSelf 100 200 me u2 1 2 1 {600,30,60,2,3,1} (7,7)(4,7) me,u2",
                                "host.activate_LastRoomTab"}));
}

TEST_F(CChsMessagesTest, ListAnswersReachTheListWindows) {
    struct Case {
        QString frame;
        QString call;
    };
    // Some answers are rearranged on the way. In 21401 the frame has B and 3 before R and 4, while
    // the list gets R/4 before B/3, and the closing 0 is not in the frame. Levels are texts in
    // that message but numbers in 20337. Three numbers, 20339, 21031 and 21407, end in the same
    // record call. The content of 20357 is passed as bytes, so AB is logged as 4142, and an empty
    // content is still delivered. An empty list is delivered as well, which lets a window show
    // that nothing was found.
    const Case cases[] = {
        {"1 21401 [I:-202 [[S:id S:dt S:gm S:B S:3 S:R S:4 S:RJ+]]]",
         "lists.dts_CCRspVRGmQPList -202 id/dt/gm/R/4/B/3/RJ+/0"},
        {"1 21403 [I:-202 []]", "lists.dts_CCRspBocQPList -202 "},
        {"1 20337 [S:u7 I:-202 [[S:q1 S:2024-05-01 S:u7 S:Red I:12 S:u8 S:Black I:9 I:2 S:RM-]"
         " [S:q2 S:dt S:u8 S:R2 I:0 S:u7 S:B2 I:30 I:0 S:ST]]]",
         "lists.dts_CChsSclRspQPLIST u7 -202 q1/2024-05-01/u7/Red/12/u8/Black/9/2/RM-,q2/dt/u8/R2/0/u7/B2/30/0/ST"},
        {"1 20337 [S:u7 I:5 []]", "lists.dts_CChsSclRspQPLIST u7 5 "},
        {"1 20339 [I:-202 S:qp]", "lists.dts_CChsSclRspQPINFO -202 qp"},
        {"1 20281 [[S:q1 S:dt S:u7 S:Red I:12 S:u8 S:Black I:9 I:2 S:RM-]]",
         "lists.dts_CChsRspUserQPList q1/dt/u7/Red/12/u8/Black/9/2/RM-"},
        {"1 20281 []", "lists.dts_CChsRspUserQPList "},
        {"1 20283 S:qp", "lists.dts_CChsRspUserQPInfo qp"},
        {"1 21031 [I:5 S:qp]", "lists.dts_CChsSclRspQPINFO 5 qp"},
        {"1 21407 [I:-202 S:qp]", "lists.dts_CChsSclRspQPINFO -202 qp"},
        {"1 21409 [I:-202 S:qp [[I:3 S:d1 S:q S:a S:n]]]", "lists.dts_CCRspVRGmQPInfo -202 qp 3/d1/q/a/n"},
        {"1 21411 [I:-202 S:qp []]", "lists.dts_CCRspBocQPInfo -202 qp "},
        {"1 20355 [I:1 I:400 I:2 [[S:v S:u S:n S:t S:d S:zh I:90 B:1 B:0 I:401]]]",
         "lists.dts_CCRspVIDLIST 1 400 2 v/u/n/90/10/401"},
        {"1 20357 S:", "lists.dts_CCRspVIDINFO "},
        {"1 20357 S:AB", "lists.dts_CCRspVIDINFO 4142"},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.frame);
        // One answer makes one call, and no room or host call may come with it.
        EXPECT_EQ(log, QStringList{c.call}) << c.frame.toStdString();
    }
}

TEST_F(CChsMessagesTest, ShortBodiesAreReportedOrDropped) {
    struct Case {
        QString frame;
        QStringList errors;
    };
    // The first five rows have too few values at the outer level and are reported as the message
    // number and a code. The other five are just as short but leave no error, so whether a short
    // body is reported depends on the message. The report is about the count only: 20264 with
    // [I:12] is reported, whereas the same message with a move of three numbers is dropped
    // silently in the test of hostile frames.
    const Case cases[] = {
        {"0 20052 [I:12 I:1]", {"20052:1001"}},
        {"1 20054 [I:12]", {"20054:1001"}},
        {"2 20058 [S:a S:b]", {"20058:1001"}},
        {"1 20264 [I:12]", {"20264:1001"}},
        {"1 20266 [I:12]", {"20266:1001"}},
        {"1 20007 [I:40 I:2 S:u2]", {}},
        {"1 20202 [" + kConditions + " [] [] S:o S:r S:rn I:3 S:bn I:4 B:1 I:100]", {}},
        {"1 20205 [" + kConditions + " [] [] S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2]", {}},
        {"1 20206 [" + kConditions + " [] [] S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2 I:1 []]", {}},
        {"1 20216 [I:12 S:u2 B:1 B:0 I:100]", {}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Errors pile up like the log does, and each case is compared with the full list, so both
        // have to be emptied.
        host.errors.clear();
        receive(c.frame);
        EXPECT_TRUE(log.isEmpty()) << c.frame.toStdString() << log.join('\n').toStdString();
        EXPECT_EQ(host.errors, c.errors) << c.frame.toStdString();
    }
}

// The teacher's board actions reach the students' room of their number;
// another room number, or a frame that is no students' room, gets nothing.
TEST_F(CChsMessagesTest, TeacherActionsReachTheStudentsRoom) {
    form.addSclLkOnRoom(7);
    // Room 7 is a students' room, 8 a frame of another type and 9 does not exist. The rows for 8
    // and 9 show that the type is checked as well as the number.
    form.addFrame(8, kRmTpSclTeacher);
    // A null call stands for a frame that must be ignored. Those rows cover the wrong room, a
    // point off the board, a move of three numbers, a text in place of a number, a number in place
    // of a text, and a body without its second value. In the mark the letter comes first on the
    // wire but last in the call: [S:A I:4 I:5] becomes "AdMark 4 5 A".
    const struct {
        const char* frame;
        const char* call;
    } cases[] = {
        {"1 20301 I:7", "CLBD"},
        {"1 20303 I:7", "CBADMD"},
        {"1 20305 [I:7 [I:1 I:2 I:1 I:5]]", "CBADST 1 2 1 5"},
        {"1 20307 [I:7 [S:A I:4 I:5]]", "AdMark 4 5 A"},
        {"1 20309 I:7", "CBPYMD"},
        {"1 20311 I:7", "NBPYMD"},
        {"1 20313 [I:7 S:rec]", "LDQP rec"},
        {"1 20315 [I:7 I:3]", "GONEXT 3"},
        {"1 20317 [I:7 I:3]", "GONEXT5 3"},
        {"1 20319 [I:7 I:3]", "GOEND 3"},
        {"1 20321 [I:7 I:3]", "GOPRES 3"},
        {"1 20323 [I:7 I:3]", "GOPRES5 3"},
        {"1 20325 [I:7 I:3]", "GOSTART 3"},
        {"1 20327 [I:7 [I:7 I:7 I:4 I:7]]", "GOSTEP 7 7 4 7"},
        {"1 20329 I:7", "CLMK"},
        {"1 20331 I:7", "STDBG"},
        {"1 20333 I:7", "STDED"},
        {"1 20301 I:8", nullptr},
        {"1 20301 I:9", nullptr},
        {"1 20327 [I:7 [I:7 I:7 I:4 I:10]]", nullptr},
        {"1 20327 [I:7 [I:7 I:7 I:4]]", nullptr},
        {"1 20305 [I:7 [I:1 I:2 S:1 I:5]]", nullptr},
        {"1 20307 [I:7 [S:A I:-1 I:5]]", nullptr},
        {"1 20313 [I:7 I:5]", nullptr},
        {"1 20315 I:7", nullptr},
    };
    for (const auto& c : cases) {
        log.clear();
        receive(QLatin1String(c.frame));
        // The conditional turns a null call into an empty list, so one comparison serves both
        // kinds of row.
        EXPECT_EQ(log, c.call ? QStringList{QLatin1String(c.call)} : QStringList()) << c.frame;
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(',').toStdString();
}

// A student's entry state opens a students' room tab, fills it and shows
// it; a state one value short, or with a piece off the board, opens none;
// a second state for a room already open is dropped.
TEST_F(CChsMessagesTest, TheEntryStateOpensTheStudentsRoom) {
    // Left open on purpose: it holds the first 14 values, and the text added to it brings the five
    // remaining lists and the closing bracket, for 19 in all.
    const QString head =
        QStringLiteral("1 20334 [I:7 B:1 S:t1 S:Teacher I:5 S:t1 I:180 B:1 B:0 I:6 S:rec I:3 [S:t1 S:me] [S:me]");
    const QString empty = QStringLiteral(" [] [] [] [] []]");
    // This opens room 7 and leaves it open, which the last state in the loop below relies on. The
    // five zeros at the end of the log line are the sizes of the five empty lists.
    receive(head + empty);
    EXPECT_EQ(log, (QStringList{"host.crt_CChsSclLkOnRoomTab 7",
                                "IniRmInfo 7 1 t1 Teacher 5 t1 180 1 0 t1,me me 6 rec 3 0 0 0 0 0",
                                "host.activate_LastRoomTab"}));

    log.clear();
    // Here the user lists are empty and the first three of the five lists hold one entry each, so
    // the line ends in 1 1 1 0 0. The piece at 4 9 is on the last row of the board and must be
    // accepted. The teacher's empty text and the -1 are passed on as they are.
    receive(
        QStringLiteral("1 20334 [I:9 B:0 S:t1 S:Teacher I:5 S: I:0 B:1 B:1 I:-1 S: I:0 [] [] [[I:4 I:9 I:1 I:1]]"
                       " [[S:A I:4 I:5]] [[I:7 I:7 I:4 I:7]] [] []]"));
    EXPECT_EQ(log, (QStringList{"host.crt_CChsSclLkOnRoomTab 9", "IniRmInfo 9 0 t1 Teacher 5  0 1 1   -1  0 1 1 1 0 0",
                                "piece 4 9 1 1 0", "host.activate_LastRoomTab"}));

    // The state for room 11 has a text where the first user list belongs, and no room 11 exists
    // that could hide it. The last state is the very one that succeeded at the start; it is
    // refused now only because room 7 is open.
    for (const QString& bad :
         {head + QStringLiteral(" [] [] [] []]"), head + QStringLiteral(" [[I:4 I:10 I:1 I:1]] [] [] [] []]"),
          QStringLiteral("1 20334 [I:11 B:1 S:t1 S:Teacher I:5 S:t1 I:180 B:1 B:0 I:6 S:rec I:3 S:x [S:me]") + empty,
          head + empty}) {
        log.clear();
        receive(bad);
        EXPECT_TRUE(log.isEmpty()) << bad.toStdString() << ": " << log.join(" | ").toStdString();
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(',').toStdString();
}

TEST_F(CChsMessagesTest, HostileFramesAreDroppedWithoutACall) {
    const QString users = QStringLiteral("[S:u2]");
    // The same ending as in the good 20202 state of the test for watching rooms, so in the rows
    // that use it only the moves or the users are wrong.
    const QString tail = QStringLiteral(" S:o S:r S:rn I:3 S:bn I:4 B:1 I:100 I:200]");
    // Types are strict: S:280 is not taken for a number, nor I:1 for a flag, and values in the
    // wrong order are refused rather than sorted out. Points must lie within 0 to 8 and 0 to 9.
    // Conditions refuse a time of -1 and a closing value of 3, where 1 is accepted. A list is
    // taken whole or not at all: in 20337 one good record followed by S:x gives no call. 20283
    // wants a bare text, so the same text inside brackets is dropped.
    const QString hostile[] = {
        "0 20101 [I:12 S:u2 I:280 I:9 I:9 I:2 I:7]",
        "0 20101 [I:12 S:u2 I:280 I:1 I:10 I:2 I:7]",
        "0 20101 [I:12 S:u2 I:280 I:1 I:9 I:-1 I:7]",
        "0 20101 [I:12 S:u2 S:280 I:1 I:9 I:2 I:7]",
        "0 20101 [I:12 S:u2 I:280 I:1 I:9 I:2]",
        "0 20101 I:12",
        "1 20102 S:12",
        "1 20103 [I:12 I:1]",
        "2 20123 [I:12 B:1 B:0]",
        "1 20116 [I:12 S:u2]",
        "1 20264 [I:12 [I:1 I:9 I:2]]",
        "1 20264 [I:12 [I:-1 I:9 I:2 I:7]]",
        "1 20264 [I:12 I:1]",
        "1 20266 [I:12 [S:A I:9 I:5]]",
        "1 20266 [I:12 [I:4 I:5 S:A]]",
        "0 20052 [I:12 [I:-1 I:30 I:60] [I:2 I:3 I:1]]",
        "0 20052 [I:12 [I:600 I:30 I:60] [I:2 I:3 I:3]]",
        "0 20052 [I:12 [I:600 I:30] [I:2 I:3 I:1]]",
        "0 20052 [I:12 S:x S:y]",
        "1 20202 [" + kConditions + " [[I:1 I:9 I:2 I:17]] " + users + tail,
        "1 20202 [" + kConditions + " [[I:1 I:9 I:2]] " + users + tail,
        "1 20202 [" + kConditions + " [] [I:5]" + tail,
        "1 20202 [" + kConditions + " S:x " + users + tail,
        "1 20203 [I:40 [S:u2 I:3] S:u2]",
        "1 20206 [" + kConditions + " [] " + users + " S:rn I:3 S:bn I:4 S:RJ+ S:o S:u2 I:1 [] [[S:A I:4 I:10]]]",
        "1 21401 [I:-202 [[S:id S:dt]]]",
        "1 20337 [S:u7 I:-202]",
        "1 20337 [S:u7 I:-202 [[S:q1 S:dt S:u7 S:Red I:12 S:u8 S:Black I:9 I:2]]]",
        "1 20337 [S:u7 I:-202 [[S:q1 S:dt S:u7 S:Red S:12 S:u8 S:Black I:9 I:2 S:RM-]]]",
        "1 20337 [S:u7 I:-202 [[S:q1 S:dt S:u7 S:Red I:12 S:u8 S:Black I:9 I:2 S:RM-] S:x]]",
        "1 20337 [I:-202 S:u7 []]",
        "1 20337 [S:u7 I:-202 S:x]",
        "1 20339 [I:-202]",
        "1 20339 [S:qp I:-202]",
        "1 20281 [[S:q1]]",
        "1 20281 S:x",
        "1 20283 I:5",
        "1 20283 [S:qp]",
        "1 21409 [I:-202 S:qp [[S:3 S:d1 S:q S:a S:n]]]",
        "1 20355 [I:1 I:400 I:2 S:x]",
        "1 20357 I:5",
    };
    for (const QString& f : hostile) {
        log.clear();
        receive(f);
        // Room 12 is open and the list target is set, so an empty log is due to the contents of
        // the frame in the rows that address them.
        EXPECT_TRUE(log.isEmpty()) << f.toStdString() << ": " << log.join('\n').toStdString();
    }
    // These bodies are dropped without a report, unlike the short ones that host.errors records in
    // the test before.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(',').toStdString();
}

// A record entry whose length claims more bytes than the frame holds ends
// the page before it; a negative length refuses the whole page.
TEST_F(CChsMessagesTest, RecordPagesWithLyingLengthsKeepOnlyWholeEntries) {
    const QString entry = QStringLiteral("[S:q1 S:dt S:u7 S:Red I:12 S:u8 S:Black I:9 I:2 S:RM-]");
    // Two identical records make one page. The second is damaged below and the first must survive,
    // so the expected result is the first record alone.
    const QByteArray whole = frame("1 20337 [S:u7 I:-202 [" + entry + " " + entry + "]]");
    // parseValue takes the view by reference, so it needs a named variable and not a temporary.
    QStringView rest(entry);
    const QByteArray entryBytes = parseValue(rest)->get_Encoded();
    // Both copies have the same bytes, and searching from the end finds the second one. Its
    // position is the start of the encoded record.
    const qsizetype at = whole.lastIndexOf(entryBytes);
    // A result of -1 would make the replacement below hit the wrong bytes, so the test stops here
    // if the record is not found.
    ASSERT_GT(at, 0);
    const QString onePage = QStringLiteral("lists.dts_CChsSclRspQPLIST u7 -202 q1/dt/u7/Red/12/u8/Black/9/2/RM-");
    struct Case {
        qint32 length;
        QStringList calls;
    };
    // The largest positive 32-bit number tests for overflow when a length is added to a position.
    // Four times the record's size is a believable length that still runs past the end, since the
    // damaged record is the last thing in the frame. With -1 not even the first record is
    // delivered.
    const Case cases[] = {{0x7fffffff, {onePage}}, {qint32(entryBytes.size() * 4), {onePage}}, {-1, {}}};
    for (const Case& c : cases) {
        QByteArray bytes = whole;
        // One byte precedes the four bytes of the length, hence at + 1. The number is written by
        // the same code that encodes lengths elsewhere, so its byte order fits. Four bytes replace
        // four, and the size of the frame and the lengths around the record stay as they were.
        bytes.replace(at + 1, 4, TKXGONETSERObject::writeByteLength(c.length));
        log.clear();
        // receive() is not used because it demands a frame that decodes. Here a refusal while
        // decoding is as good as one in the handler: both leave the log empty, and the comparison
        // decides whether that was right.
        const TKXGONETSERMessage msg(bytes);
        if (msg.isDecoded()) root.do_ReceiveTrs(msg);
        EXPECT_EQ(log, c.calls) << c.length;
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(',').toStdString();
}

}  // namespace

}  // namespace cchs_messages_test
