/*
 * Runs the relay and broadcast messages of the Chinese chess handler from call to frame and from
 * frame to room. Requests, given as numbered transactions with text parameters or through the
 * handler's typed methods, must produce exact frames. Incoming frames are decoded and go through
 * the root and the handler to recording rooms. The handler reaches rooms in the host's tabs, which
 * the opener fills on a creating message or when a test adds a room beforehand. Rooms, opener and
 * host share one log, so tests clear it between steps.
 */
#include "CChsBroadcastFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace cchs_broadcast_messages_test {

using namespace cchstest;

namespace {

// The twelve game values as the relay and broadcast bodies carry them.
const QString kInfo = QStringLiteral("S:Red S:f1 S:3d S:Blk S:f2 S:5d S:Final I:3600 I:30 I:60 I:3 S:note");
// What info() writes for kInfo, without the result; the expected lines add ",rst=" and the result
// themselves. The two strings have to be changed together.
const QString kInfoSeen = QStringLiteral("Red,f1,3d,Blk,f2,5d,Final,3600,30,60,3,note");

class CChsBroadcastMessagesTest : public ::testing::Test {
protected:
    // Connects the handler to the root for the message numbers, to the host for the rooms already
    // held and to the opener for the rooms still to be created.
    CChsBroadcastMessagesTest() {
        registerCChsHallMessages(root, handler);
        handler.setHost(&form);
        handler.setBocOpener(&opener);
    }

    // A failed assertion ends only this helper and not the calling test, but it is still recorded.
    // A misspelt frame therefore cannot pass for one that was dropped, even where an empty log is
    // expected.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    // Members are built in the order written: the log comes before the form and the opener, which
    // refer to it, and the handler last, since it takes root, sender, form and texts.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecHost form{log};
    RecBocOpener opener{log, form};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{root, sender, form, texts};
};

TEST_F(CChsBroadcastMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    // The room number and the twelve game values. The row with mid(0, 12) loses the note, and a
    // list one value short sends nothing at all.
    const QStringList info13{"12", "Red", "f1", "3d", "Blk", "f2", "5d", "Final", "3600", "30", "60", "3", "note"};
    // A lone parameter goes out bare, as I:12, and several go out in a sequence. 20114 groups its
    // nine as the room, the move 1 9 2 7 and the pairs 280 1 and 300 0. A missing parameter, or x
    // where a number belongs, suppresses the frame, but an empty text is a value like any other,
    // as 20118 shows with its bare S:.
    const Case cases[] = {
        {20111, {"Final", "0"}, "0 21100 [S:Final B:0]"},
        {20111, {"Final", "1"}, "0 21100 [S:Final B:1]"},
        {20111, {"Final"}, ""},
        {20112, info13, "0 21102 [I:12 " + kInfo + "]"},
        {20112, info13.mid(0, 12), ""},
        {20113, {"12"}, "0 21104 I:12"},
        {20114,
         {"12", "1", "9", "2", "7", "280", "1", "300", "0"},
         "0 21106 [I:12 [I:1 I:9 I:2 I:7] [I:280 I:1] [I:300 I:0]]"},
        {20114, {"12", "1", "9", "2", "7", "280", "1", "300"}, ""},
        {20114, {"12", "1", "9", "x", "7", "280", "1", "300", "0"}, ""},
        {20115, {"12"}, "0 21108 I:12"},
        {20117, {"12", "40", "a_note"}, "0 21109 [I:12 I:40 S:a_note]"},
        {20118, {"12", "RW", "", "4"}, "0 21110 [I:12 S:RW S: I:4]"},
        {20119, {"12"}, "0 21112 I:12"},
        {20120, {"12"}, "0 21114 I:12"},
        {20121, {"12"}, "0 21115 I:12"},
        {20122, {"12", "u7"}, "0 21117 [I:12 S:u7]"},
        {20130, {"12", "talk", "0", "pw"}, "0 21120 [I:12 S:talk B:0 S:pw]"},
        {20131, {"55", "15", "8"}, "0 21127 [I:55 I:15 I:8]"},
        {20132, {"55", "1", "9", "2", "7"}, "0 21129 [I:55 [I:1 I:9 I:2 I:7]]"},
        {20132, {"55", "1", "9", "2"}, ""},
        {20133, {"55", "A", "4", "5"}, "0 21131 [I:55 [S:A I:4 I:5]]"},
        {20133, {"55", "A", "4"}, ""},
        {20134, {"55"}, "0 21133 I:55"},
        {20135, {"55", "8"}, "0 21135 [I:55 I:8]"},
        {20136, {"55", "8"}, "0 21137 [I:55 I:8]"},
        {20137, {"55"}, "0 21139 I:55"},
        {20138, {"55", "8"}, "0 21141 [I:55 I:8]"},
        {20139, {"55", "8"}, "0 21143 [I:55 I:8]"},
        {20140, {"55", "8"}, "0 21145 [I:55 I:8]"},
        {20141, {"55", "8"}, "0 21147 [I:55 I:8]"},
        {20141, {"55"}, ""},
        {20142, {"55", "8", "u1", "qp", "mk", "nt"}, "0 21149 [I:55 I:8 S:u1 S:qp S:mk S:nt]"},
        {20143, {"12", "55"}, "0 21153 [I:12 I:55]"},
        {20144, {"12", "55"}, "0 21155 [I:12 I:55]"},
        {20145, {"12", "55"}, "0 21160 [I:12 I:55]"},
        {20146, {"12", "55"}, "0 21326 [I:12 I:55]"},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        // Names the case in a failure, parameters included, because several rows share a
        // transaction number.
        const QString what = QString::number(c.trs) + ' ' + c.params.join(',');
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what.toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what.toStdString();
    }
}

TEST_F(CChsBroadcastMessagesTest, HandlerSendersPutTheirArgumentsInOrder) {
    // The game values all differ, so two of them swapped on the way would change the frame.
    KXCC_GAMEINFO g;
    g.rd_name = "Red", g.rd_faceid = "f1", g.rd_level = "3d", g.bk_name = "Blk", g.bk_faceid = "f2";
    g.bk_level = "5d", g.gm_name = "Final", g.gm_lmttm = 3600, g.gm_stplmtm = 30, g.gm_lmtsec = 60;
    g.gm_lmtsecct = 3, g.gm_otherinfo = "note";
    TKXOrvanSmcDgm dgm;
    // sdgm_id is left unset, as 21149 has no place for it: after the room come the index, the user
    // and three texts.
    dgm.sdgm_stdidx = 8, dgm.sdgm_usid = "u1", dgm.sdgm_qpinfo = "qp", dgm.sdgm_admkinfo = "mk", dgm.sdgm_note = "nt";
    handler.dts_CCAppUPVRGmInfo(12, g);
    handler.dts_CCAppVRGmGoSt(12, 1, 9, 2, 7, 280, 1, 300, 0);
    handler.dts_CCAppVRGmOver(12, "RW", "", 4);
    // The flag is a bool here and goes out as B:1; the table above gets B:0 from the text 0.
    handler.dts_CCAppCrtVRBocRoom(12, "talk", true, "pw");
    handler.dts_CCAppBOCMngGoStep(55, 1, 9, 2, 7);
    // The call names the square first and the mark last, while the frame has them the other way
    // round: [S:A I:4 I:5].
    handler.dts_CCAppBOCMngAddMark(55, 4, 5, "A");
    handler.dts_CCAppBOCMngScmDgm(55, nullptr);
    handler.dts_CCAppBOCMngScmDgm(55, &dgm);
    handler.dts_CCBocNmUserAppExtRm(12, 55);
    // Nine calls give eight frames. Comparing the whole list in order also shows that the null
    // diagram left nothing between 21131 and 21149.
    EXPECT_EQ(sender.frames,
              (QList<QByteArray>{frame("0 21102 [I:12 " + kInfo + "]"),
                                 frame("0 21106 [I:12 [I:1 I:9 I:2 I:7] [I:280 I:1] [I:300 I:0]]"),
                                 frame("0 21110 [I:12 S:RW S: I:4]"), frame("0 21120 [I:12 S:talk B:1 S:pw]"),
                                 frame("0 21129 [I:55 [I:1 I:9 I:2 I:7]]"), frame("0 21131 [I:55 [S:A I:4 I:5]]"),
                                 frame("0 21149 [I:55 I:8 S:u1 S:qp S:mk S:nt]"), frame("0 21160 [I:12 I:55]")}));
}

TEST_F(CChsBroadcastMessagesTest, RelayAnswersReachTheRelayRoom) {
    // A refused creation shows the code and opens nothing.
    receive("1 21101 [I:12 S:Final I:5]");
    EXPECT_EQ(log, QStringList{"opener.show_ErrorResult 5"});
    log.clear();
    // A last value of 0 opens the room. It has to be created and given its description before its
    // tab is activated. The cases below need the room 12 that this step leaves in the tabs.
    receive("1 21101 [I:12 S:Final I:0]");
    EXPECT_EQ(log,
              (QStringList{"opener.crt_CCRelayRoomTab 12", "room12.ini_VRGmInfo Final", "host.activate_LastRoomTab"}));
    struct Case {
        QString frame;
        QString call;
    };
    const Case cases[] = {
        {"1 21103 [I:12 B:1]", "room12.dotrs_NRvGmInfo 1"},
        {"1 21105 [I:12 B:0]", "room12.dts_NRvGmStart 0"},
        {"1 21111 [I:12 B:1]", "room12.dts_NRvGmOver 1"},
        {"1 21113 [I:12 B:1]", "room12.dts_NRvSvSaveQP 1"},
        {"1 21118 [I:12 S:u7 I:3]", "room12.dts_NRvAuthBocUser u7 3"},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.frame);
        EXPECT_EQ(log, QStringList{c.call}) << c.frame.toStdString();
        // The same answer for a room this client does not hold reaches nobody.
        log.clear();
        // Only the room number changes, so the frame is still well formed and the empty log comes
        // from there being no room 13.
        receive(QString(c.frame).replace("I:12", "I:13"));
        EXPECT_TRUE(log.isEmpty()) << c.frame.toStdString();
    }
}

TEST_F(CChsBroadcastMessagesTest, OperatorsReturnPassesTheWholeRoom) {
    // After the game values come the state 2, a flag, the result RW, the user u7, two clocks and
    // the moves. The result is logged inside the game values as rst=RW. A clock time of -1 is
    // accepted here, whereas the refused frames further down include a time of -2.
    receive("1 21116 [I:12 " + kInfo +
            " I:2 B:1 S:RW S:u7 [I:280 I:1] [I:-1 I:2] [[I:1 I:9 I:2 I:7] [I:7 I:0 I:6 I:2]]]");
    EXPECT_EQ(log,
              (QStringList{"opener.crt_CCRelayRoomTab 12",
                           "room12.ini_VRGmInfo " + kInfoSeen + ",rst=RW 2 1 u7 280/1 -1/2 moves[(1,9)(2,7)(7,0)(6,2)]",
                           "host.activate_LastRoomTab"}));
    log.clear();
    // Empty texts, zero clocks and an empty move list are valid in a restored room, so this frame
    // must open one too.
    receive("1 21116 [I:12 " + kInfo + " I:1 B:0 S: S: [I:0 I:0] [I:0 I:0] []]");
    // Guards the access to log[1]. The three lines are the creation, the restored values and the
    // activation of the tab.
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[1].endsWith("moves[]")) << log[1].toStdString();
}

// Three messages open a broadcast room, and each lays out its body differently, while the room
// logs them in one order. A value read from the wrong place therefore turns up in the wrong field
// of the line.
TEST_F(CChsBroadcastMessagesTest, OpeningsPassEveryValueInOrder) {
    // The first number is the relay room, 12, and the second the broadcast room, 55, which numbers
    // the new tab. State, moves, both clocks and the diagrams follow the game values. The body
    // carries no users, so the line ends in users[].
    receive("1 21121 [I:12 I:55 " + kInfo +
            " I:2 [[I:1 I:9 I:2 I:7]] [I:280 I:1] [I:300 I:0] [[I:1 S:d1 S:qp S:mk S:nt]]]");
    EXPECT_EQ(log, (QStringList{"opener.crt_CCBocRoomTab 55",
                                "room55.ini_FstSetInfo 12 55 " + kInfoSeen +
                                    ",rst= st2 moves[(1,9)(2,7)] 280/1 300/0 dgms[1:d1::qp:mk:nt] users[]",
                                "host.activate_LastRoomTab"}));

    // The commentator's return: users, moves, diagrams, then the clocks and the result.
    log.clear();
    receive("1 21157 [I:12 I:56 " + kInfo + " I:3 [S:me S:u2] [[I:1 I:9 I:2 I:7]] [] [I:10 I:0] [I:20 I:1] S:RW]");
    // The users arrive twice, in the opening itself and again through add_userList. The other two
    // openings do not make that second call.
    EXPECT_EQ(log, (QStringList{"opener.crt_CCBocRoomTab 56",
                                "room56.ini_FstSetInfo 12 56 " + kInfoSeen +
                                    ",rst=RW st3 moves[(1,9)(2,7)] 10/0 20/1 dgms[] users[me,u2]",
                                "room56.add_userList me,u2", "host.activate_LastRoomTab"}));

    // A watcher's entry with the commentator's board.
    log.clear();
    // The commentator's values come ahead of the game's: c1, Teacher, 9, mode 16, index 1, study
    // moves and marks, then the users, the game's moves, the diagrams, the clocks and the result.
    // Study moves (7,0)(6,2) and game moves (1,9)(2,7)(1,0)(2,2) differ, so mixing up the two
    // lists would show.
    receive("1 21158 [I:12 I:57 " + kInfo +
            " I:2 S:c1 S:Teacher I:9 I:16 I:1 [[I:7 I:0 I:6 I:2]] [[S:A I:4 I:5]] [S:c1 S:me] "
            "[[I:1 I:9 I:2 I:7] [I:1 I:0 I:2 I:2]] [[I:2 S:d2 S:qp S:mk S:nt]] [I:280 I:1] [I:300 I:0] S:]");
    EXPECT_EQ(log, (QStringList{"opener.crt_CCBocLkOnRoomTab 57",
                                "room57.ini_FstSetInfo 12 57 " + kInfoSeen +
                                    ",rst= st2 moves[(1,9)(2,7)(1,0)(2,2)] 280/1 300/0 dgms[2:d2::qp:mk:nt] "
                                    "users[c1,me] c1 Teacher 9 mode16 idx1 study[(7,0)(6,2)] marks[A(4,5)]",
                                "host.activate_LastRoomTab"}));

    // Empty commentator moves, marks and diagrams are passed empty.
    log.clear();
    // Five empty sequences stand in a row: study moves, marks, users, game moves and diagrams. An
    // empty one must not get the message refused.
    receive("1 21158 [I:12 I:58 " + kInfo + " I:1 S:c1 S:T I:9 I:14 I:0 [] [] [] [] [] [I:0 I:0] [I:0 I:0] S:]");
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_TRUE(log[1].contains("dgms[] users[] c1 T 9 mode14 idx0 study[] marks[]")) << log[1].toStdString();
}

TEST_F(CChsBroadcastMessagesTest, GameEventsReachTheCommentatorElseTheWatchersAndBoardEventsOnlyTheWatchers) {
    // Room 55 is held twice (a watchers' room listed first); room 56 only as a watchers' room.
    opener.add<RecBocRoom>(55, kRmTpBocWatch);
    // Both rooms numbered 55 log under the same prefix, so a log of exactly one line shows that
    // one of them took the event and not both.
    opener.add<RecBocRoom>(55, kRmTpBocCommentator);
    opener.add<RecBocRoom>(56, kRmTpBocWatch);
    struct Case {
        QString frame;
        QString call;  // the call reaching the one room that takes it
    };
    // %1 takes the room number, so one row serves both rooms. 21124 arrives as nested sequences
    // and is passed on as eight plain arguments, the move followed by the two pairs. Index 0 is
    // valid for a diagram.
    const Case gameEvents[] = {
        {"1 21122 [I:%1 " + kInfo + "]", "ntRc_GmInfoChg " + kInfoSeen + ",rst="},
        {"1 21123 I:%1", "ntRc_GmStart"},
        {"1 21124 [I:%1 [I:1 I:9 I:2 I:7] [I:280 I:1] [I:-1 I:2]]", "ntRc_GmGoSt 1 9 2 7 280 1 -1 2"},
        {"1 21125 I:%1", "ntRc_GmRegretOne"},
        {"1 21152 [I:%1 S:RW S:other]", "ntRc_GmOver RW other"},
        {"1 21150 [I:%1 I:0 S:d9 S:u1 S:qp S:mk S:nt]", "rec_ScmDgmByBoc 0:d9:u1:qp:mk:nt"},
    };
    for (const Case& c : gameEvents) {
        for (const qint32 rmid : {55, 56}) {
            log.clear();
            receive(c.frame.arg(rmid));
            EXPECT_EQ(log, QStringList{QStringLiteral("room%1.").arg(rmid) + c.call}) << c.frame.toStdString();
        }
    }
    // The commentator's room 55 gets none of its own board's events back.
    const Case boardEvents[] = {
        {"1 21128 [I:%1 I:15 I:8]", "ntRc_BC_ChgMngMode 15 8"},
        {"1 21130 [I:%1 [I:1 I:9 I:2 I:7]]", "ntRc_BC_GoStone 1 9 2 7"},
        {"1 21132 [I:%1 [S:A I:4 I:5]]", "ntRc_BC_AddMark 4 5 A"},
        {"1 21132 [I:%1 [S:BC I:0 I:9]]", "ntRc_BC_AddMark 0 9 B"},
        {"1 21134 I:%1", "ntRc_BC_ClrMark"},
        {"1 21136 [I:%1 I:7]", "ntRc_BC_Pres 7"},
        {"1 21138 [I:%1 I:7]", "ntRc_BC_Pres5 7"},
        {"1 21140 I:%1", "ntRc_BC_Start"},
        {"1 21142 [I:%1 I:7]", "ntRc_BC_Next 7"},
        {"1 21144 [I:%1 I:7]", "ntRc_BC_Next5 7"},
        {"1 21146 [I:%1 I:7]", "ntRc_BC_End 7"},
        {"1 21148 [I:%1 I:7]", "ntRc_BC_ToNum 7"},
        {"1 21154 I:%1", "ntRc_BC_extRmBocPause"},
        {"1 21156 I:%1", "ntRc_BC_extRmBocOver"},
        {"1 21159 [I:%1 S:c1]", "ntRc_BC_UsCminCtnMng c1"},
    };
    // A mark is passed as one character, so the text BC gives B. Its square follows the text in
    // the frame but leads in the call, and (0,9), a corner of the board, is accepted.
    for (const Case& c : boardEvents) {
        log.clear();
        receive(c.frame.arg(56));
        EXPECT_EQ(log, QStringList{"room56." + c.call}) << c.frame.toStdString();
        log.clear();
        receive(c.frame.arg(55));
        EXPECT_EQ(log, QStringList{"room55." + c.call}) << c.frame.toStdString();  // the watchers' 55
    }
}

// The frames decode but break a rule of their message. Each is dropped whole: a room call, a new
// room or a shown error would all leave a line in the log.
TEST_F(CChsBroadcastMessagesTest, HostileFramesReachNoRoom) {
    // Rooms 12 and 56 are held so that an event taken by mistake has a room to reach and leaves a
    // line. Openings need no such room, because they would create their own.
    opener.add<RecRelayRoom>(12);
    opener.add<RecBocRoom>(56, kRmTpBocWatch);
    const QString opening = "1 21121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0] []]";
    // The rows step just past the limits where they can: x runs from 0 to 8 and y from 0 to 9, so
    // the squares 9 9 and 1 10 both fail. Modes 13, 18 and 19 are refused, as are state 0 in 21116
    // and state 4 in 21121. A fault deep in a list counts against the whole message: a move of
    // three numbers, a diagram without its last text, or an integer among the users.
    const QString hostile[] = {
        // short bodies and bodies of another kind
        "1 21101 [I:12 S:Final]",
        "1 21103 [I:12]",
        "1 21103 I:12",
        "1 21118 [I:12 S:u7]",
        "1 21123 S:56",
        "1 21124 [I:56 [I:1 I:9 I:2 I:7] [I:280 I:1]]",
        "1 21128 [I:56 I:15]",
        "1 21150 [I:56 I:0 S:d9 S:u1 S:qp S:mk]",
        "1 21152 [I:56 S:RW]",
        "1 21159 [I:56]",
        "1 21122 [I:56 S:Red S:f1 S:3d S:Blk S:f2 S:5d S:Final I:3600 I:30 I:60 I:3]",
        // squares off the 9 x 10 board
        "1 21124 [I:56 [I:9 I:9 I:2 I:7] [I:280 I:1] [I:300 I:0]]",
        "1 21124 [I:56 [I:1 I:10 I:2 I:7] [I:280 I:1] [I:300 I:0]]",
        "1 21130 [I:56 [I:1 I:9 I:-1 I:7]]",
        "1 21132 [I:56 [S:A I:9 I:5]]",
        // an empty mark text marks nothing
        "1 21132 [I:56 [S: I:4 I:5]]",
        // clocks, times, modes, move indexes and states out of range
        "1 21124 [I:56 [I:1 I:9 I:2 I:7] [I:-2 I:1] [I:300 I:0]]",
        "1 21124 [I:56 [I:1 I:9 I:2 I:7] [I:280 I:-1] [I:300 I:0]]",
        "1 21122 [I:56 S:Red S:f1 S:3d S:Blk S:f2 S:5d S:Final I:-1 I:30 I:60 I:3 S:note]",
        "1 21128 [I:56 I:13 I:8]",
        "1 21128 [I:56 I:18 I:8]",
        "1 21128 [I:56 I:15 I:-1]",
        "1 21136 [I:56 I:-3]",
        "1 21150 [I:56 I:-1 S:d9 S:u1 S:qp S:mk S:nt]",
        "1 21121 [I:12 I:55 " + kInfo + " I:4 [] [I:280 I:1] [I:300 I:0] []]",
        "1 21121 [I:12 I:55 " + kInfo + " I:2 [[I:1 I:9 I:2 I:17]] [I:280 I:1] [I:300 I:0] []]",
        "1 21121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0] [[I:1 S:d1 S:qp S:mk]]]",
        "1 21121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0] N]",
        "1 21121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0]]",
        "1 21116 [I:12 " + kInfo + " I:2 B:1 S:RW S:u7 [I:280 I:1] [I:300 I:0] [[I:1 I:9 I:2]]]",
        "1 21116 [I:12 " + kInfo + " I:0 B:1 S:RW S:u7 [I:280 I:1] [I:300 I:0] []]",
        "1 21157 [I:12 I:56 " + kInfo + " I:3 [S:me I:5] [] [] [I:10 I:0] [I:20 I:1] S:RW]",
        "1 21157 [I:12 I:56 " + kInfo + " I:3 [S:me] [] [] [I:10 I:0] [I:20 I:1]]",
        "1 21158 [I:12 I:57 " + kInfo + " I:2 S:c1 S:T I:9 I:19 I:1 [] [] [] [] [] [I:0 I:0] [I:0 I:0] S:]",
        "1 21158 [I:12 I:57 " + kInfo +
            " I:2 S:c1 S:T I:9 I:16 I:1 [] [[S:A I:4 I:10]] [] [] [] [I:0 I:0] [I:0 I:0] S:]",
        "1 21158 [I:12 I:57 " + kInfo + " I:2 S:c1 S:T I:9 I:16 I:1 [] [] [] [] [] [I:0 I:0] [I:0 I:0]]",
    };
    for (const QString& f : hostile) {
        log.clear();
        receive(f);
        EXPECT_TRUE(log.isEmpty()) << f.toStdString() << "\n" << log.join('\n').toStdString();
    }
    // The well-formed opening the hostile ones were made from is taken.
    log.clear();
    receive(opening);
    // Room 55 is created, opened with empty moves and diagrams, and its tab activated: three
    // lines, as for the filled 21121 opening above.
    EXPECT_EQ(log.size(), 3);
}

}  // namespace

}  // namespace cchs_broadcast_messages_test
