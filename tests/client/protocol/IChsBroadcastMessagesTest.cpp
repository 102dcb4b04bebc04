// The chess relay and broadcast messages: golden frames written from the
// message table, receivers reaching the rooms they are for, hostile frames.

#include "CChsProtocolFakes.h"
#include "IChsBroadcastFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace ichs_broadcast_messages_test {

using namespace ichstest;
using cchstest::frame;

namespace {

// The twelve game values, white first, as the bodies carry them.
const QString kInfo = QStringLiteral("S:Wht S:f1 S:2d S:Blk S:f2 S:5d S:Final I:3600 I:30 I:60 I:3 S:note");
// The values of kInfo as gameInfo() prints them, without the result. Expected strings therefore
// append ",rst=" themselves, and a change to either constant needs the same change in the other.
const QString kInfoSeen = QStringLiteral("Wht,f1,2d,Blk,f2,5d,Final,3600,30,60,3,note");

// Connects a real root and handler to recording fakes: outgoing frames end up in sender.frames,
// and incoming ones become entries in log.
class IChsBroadcastMessagesTest : public ::testing::Test {
protected:
    // The handler gets its host and room opener before the messages are registered, so both are in
    // place before a test can send or receive anything.
    IChsBroadcastMessagesTest() : form(log), handler(root, sender, form, texts) {
        handler.setHost(&form);
        handler.setBocOpener(&opener);
        registerIChsHallMessages(root, handler);
    }
    // The decode check matters most for frames that should be refused: it shows that the frame
    // itself was readable, so an empty log comes from the handling of its contents. ASSERT_TRUE
    // leaves only this helper; the calling test runs on, already marked as failed.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    // Declared first because form and opener take a reference to it, and members are built in
    // declaration order.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    Host form;
    RecIcBocOpener opener{log};
    // Declared last because its constructor takes root, sender, form and texts, which must exist
    // by then; it is also destroyed before them.
    TKXIChsTrsBean handler;
};

// Drives the senders by transaction number and string parameters, the way in that has to check the
// parameter count and parse the numbers itself.
TEST_F(IChsBroadcastMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    const QStringList info13{"12", "Wht", "f1", "2d", "Blk", "f2", "5d", "Final", "3600", "30", "60", "3", "note"};
    // Wrong counts are tried on both sides: 30112 takes 13 parameters, so 12 and 14 send nothing.
    // 30114 takes ten and regroups them as the room, a move of five and two clocks of two; nine
    // parameters, or a "q" in place of a number, send nothing. An empty string is a real value and
    // keeps its place, as the "S:" of 30118 shows.
    const Case cases[] = {
        {30111, {"Final", "1"}, "0 31100 [S:Final B:1]"},
        {30111, {"Final"}, ""},
        {30112, info13, "0 31102 [I:12 " + kInfo + "]"},
        {30112, info13.mid(0, 12), ""},
        {30112, info13 + QStringList{"x"}, ""},
        {30113, {"12"}, "0 31104 I:12"},
        {30114,
         {"12", "4", "6", "4", "7", "10", "280", "1", "300", "0"},
         "0 31106 [I:12 [I:4 I:6 I:4 I:7 I:10] [I:280 I:1] [I:300 I:0]]"},
        {30114,
         {"12", "4", "1", "4", "3", "-1", "280", "1", "-1", "2"},
         "0 31106 [I:12 [I:4 I:1 I:4 I:3 I:-1] [I:280 I:1] [I:-1 I:2]]"},
        {30114, {"12", "4", "6", "4", "7", "10", "280", "1", "300"}, ""},
        {30114, {"12", "4", "6", "4", "7", "q", "280", "1", "300", "0"}, ""},
        {30115, {"12"}, "0 31108 I:12"},
        {30117, {"12", "40", "a_note"}, "0 31109 [I:12 I:40 S:a_note]"},
        {30118, {"12", "WW", "", "1"}, "0 31110 [I:12 S:WW S: I:1]"},
        {30119, {"12"}, "0 31112 I:12"},
        {30120, {"12"}, "0 31114 I:12"},
        {30121, {"12"}, "0 31115 I:12"},
        {30122, {"12", "u7"}, "0 31117 [I:12 S:u7]"},
        {30130, {"12", "talk", "0", "pw"}, "0 31120 [I:12 S:talk B:0 S:pw]"},
        {30131, {"55", "15", "8"}, "0 31127 [I:55 I:15 I:8]"},
        {30132, {"55", "6", "6", "6", "7", "12"}, "0 31129 [I:55 [I:6 I:6 I:6 I:7 I:12]]"},
        {30132, {"55", "6", "6", "6", "7"}, ""},
        {30133, {"55", "A", "4", "5"}, "0 31131 [I:55 [S:A I:4 I:5]]"},
        {30134, {"55"}, "0 31133 I:55"},
        {30135, {"55", "8"}, "0 31135 [I:55 I:8]"},
        {30136, {"55", "8"}, "0 31137 [I:55 I:8]"},
        {30137, {"55"}, "0 31139 I:55"},
        {30138, {"55", "8"}, "0 31141 [I:55 I:8]"},
        {30139, {"55", "8"}, "0 31143 [I:55 I:8]"},
        {30140, {"55", "8"}, "0 31145 [I:55 I:8]"},
        {30141, {"55", "8"}, "0 31147 [I:55 I:8]"},
        {30142, {"55", "8", "u1", "qp", "mk", "nt"}, "0 31149 [I:55 I:8 S:u1 S:qp S:mk S:nt]"},
        {30143, {"12", "55"}, "0 31153 [I:12 I:55]"},
        {30144, {"12", "55"}, "0 31155 [I:12 I:55]"},
        {30145, {"12", "55"}, "0 31160 [I:12 I:55]"},
        {30146, {"12", "55"}, "0 31326 [I:12 I:55]"},
    };
    // Frames are cleared for each case, and the comparison is with a list of one, so a sender that
    // sent its frame twice would fail as well.
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        const QString what = QString::number(c.trs) + ' ' + c.params.join(',');
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what.toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what.toStdString();
    }
}

// Calls the typed methods directly. Neighbouring arguments mostly differ in value, so that a
// swapped pair changes the frame.
TEST_F(IChsBroadcastMessagesTest, HandlerSendersPutTheirArgumentsInOrder) {
    KXIC_GAMEINFO g;
    g.wt_name = "Wht", g.wt_faceid = "f1", g.wt_level = "2d", g.bk_name = "Blk", g.bk_faceid = "f2";
    g.bk_level = "5d", g.gm_name = "Final", g.gm_lmttm = 3600, g.gm_stplmtm = 30, g.gm_lmtsec = 60;
    g.gm_lmtsecct = 3, g.gm_otherinfo = "note";
    TKXOrvanSmcDgm dgm;
    // sdgm_id stays unset because the submitted frame has no place for it: it carries room, index,
    // user, position, marks and note.
    dgm.sdgm_stdidx = 8, dgm.sdgm_usid = "u1", dgm.sdgm_qpinfo = "qp", dgm.sdgm_admkinfo = "mk", dgm.sdgm_note = "nt";
    handler.dts_ICAppUPVRGmInfo(12, g);
    handler.dts_ICAppVRGmGoSt(12, 4, 6, 4, 7, 13, 280, 1, 300, 0);
    handler.dts_ICAppVRGmPst(12);
    handler.dts_ICAppVRGmOver(12, "BW", "", 2);
    handler.dts_ICAppVRGmAuzhBocUsid(12, "u7");
    handler.dts_ICAppCrtVRBocRoom(12, "talk", true, "pw");
    handler.dts_ICAppBOCMngChgSts(55, 15, 3);
    handler.dts_ICAppBOCMngGoStep(55, 4, 1, 4, 3, -1);
    // The method takes the square first and the mark last, while the frame puts the mark first:
    // [S:A I:4 I:5].
    handler.dts_ICAppBOCMngAddMark(55, 4, 5, "A");
    handler.dts_ICAppBOCMngJump(55, 9);
    // A null diagram sends nothing. The expected list proves it by holding a single 31149 frame,
    // the one from the next call.
    handler.dts_ICAppBOCMngScmDgm(55, nullptr);
    handler.dts_ICAppBOCMngScmDgm(55, &dgm);
    handler.dts_ICAppBOCMngDelExtRm(12, 55);
    handler.dts_ICBocNmUserAppExtRm(12, 55);
    // Compares all frames at once, so their order and number count too: fourteen calls give
    // thirteen frames.
    EXPECT_EQ(
        sender.frames,
        (QList<QByteArray>{frame("0 31102 [I:12 " + kInfo + "]"),
                           frame("0 31106 [I:12 [I:4 I:6 I:4 I:7 I:13] [I:280 I:1] [I:300 I:0]]"),
                           frame("0 31108 I:12"), frame("0 31110 [I:12 S:BW S: I:2]"), frame("0 31117 [I:12 S:u7]"),
                           frame("0 31120 [I:12 S:talk B:1 S:pw]"), frame("0 31127 [I:55 I:15 I:3]"),
                           frame("0 31129 [I:55 [I:4 I:1 I:4 I:3 I:-1]]"), frame("0 31131 [I:55 [S:A I:4 I:5]]"),
                           frame("0 31147 [I:55 I:9]"), frame("0 31149 [I:55 I:8 S:u1 S:qp S:mk S:nt]"),
                           frame("0 31155 [I:12 I:55]"), frame("0 31160 [I:12 I:55]")}));
}

// A non-zero code in the 31101 answer only shows the error, and code 0 opens the room. Room 12
// opened that way stays in the opener and receives the answers that follow.
TEST_F(IChsBroadcastMessagesTest, RelayAnswersReachTheRelayRoom) {
    receive("1 31101 [I:12 S:Final I:5]");
    EXPECT_EQ(log, QStringList{"opener.show_ErrorResult 5"});
    log.clear();
    receive("1 31101 [I:12 S:Final I:0]");
    // The order is part of the expectation: the room is created, then filled, and only then is its
    // tab brought to the front.
    EXPECT_EQ(
        log, (QStringList{"opener.crt_ICRelayRoomTab 12", "room12.ini_VRGmInfo Final", "opener.activate_LastRoomTab"}));
    const std::pair<QString, QString> cases[] = {
        {"1 31103 [I:12 B:1]", "room12.dotrs_NRvGmInfo 1"},
        {"1 31105 [I:12 B:0]", "room12.dts_NRvGmStart 0"},
        {"1 31111 [I:12 B:1]", "room12.dts_NRvGmOver 1"},
        {"1 31113 [I:12 B:1]", "room12.dts_NRvSvSaveQP 1"},
        {"1 31118 [I:12 S:u7 I:3]", "room12.dts_NRvAuthBocUser u7 3"},
    };
    for (const auto& [f, call] : cases) {
        log.clear();
        receive(f);
        EXPECT_EQ(log, QStringList{call}) << f.toStdString();
        log.clear();
        // The same answer for room 13, which is not open, must not fall back to room 12. The
        // replacement works on a copy, and I:12 occurs in these frames only as the room number.
        receive(QString(f).replace("I:12", "I:13"));
        EXPECT_TRUE(log.isEmpty()) << f.toStdString();
    }
    // A Chinese chess answer of the same room number does not reach the chess room.
    log.clear();
    // Room number and body equal those of the 31103 case above; only the message number differs.
    receive("1 21103 [I:12 B:1]");
    EXPECT_TRUE(log.isEmpty());
}

// Each opening uses a new room number, since rooms opened earlier in the test stay in the opener.
TEST_F(IChsBroadcastMessagesTest, OpeningsAndTheOperatorsReturnPassEveryValueInOrder) {
    // The operator's return: castling and a promotion to a knight in the record.
    receive("1 31116 [I:12 " + kInfo +
            " I:2 B:1 S:BW S:u7 [I:280 I:1] [I:-1 I:2] [[I:4 I:7 I:6 I:7 I:-1] [I:0 I:1 I:0 I:0 I:12]]]");
    // The result BW travels apart from the twelve game values but ends up inside the game info as
    // "rst=BW". In the moves the code -1 becomes 0 while 12 is kept, and a clock time of -1 passes
    // unchanged as "-1/2".
    EXPECT_EQ(log, (QStringList{
                       "opener.crt_ICRelayRoomTab 12",
                       "room12.ini_VRGmInfo " + kInfoSeen + ",rst=BW 2 1 u7 280/1 -1/2 moves[(4,7>6,7=0)(0,1>0,0=12)]",
                       "opener.activate_LastRoomTab"}));
    log.clear();
    receive("1 31121 [I:12 I:55 " + kInfo +
            " I:2 [[I:4 I:6 I:4 I:4 I:0]] [I:280 I:1] [I:300 I:0] [[I:1 S:d1 S:qp S:mk S:nt]]]");
    // This opening carries neither a result nor a user list, hence the bare "rst=" and the empty
    // "users[]"; its one diagram shows as "dgms1".
    EXPECT_EQ(log, (QStringList{"opener.crt_ICBocRoomTab 55",
                                "room55.ini_FstSetInfo 12 55 " + kInfoSeen +
                                    ",rst= st2 moves[(4,6>4,4=0)] 280/1 300/0 dgms1 users[]",
                                "opener.activate_LastRoomTab"}));
    log.clear();
    receive("1 31157 [I:12 I:56 " + kInfo + " I:3 [S:me S:u2] [[I:4 I:6 I:4 I:4 I:0]] [] [I:10 I:0] [I:20 I:1] S:WW]");
    // The users arrive twice, once inside the opening and once through add_userList, which comes
    // after the room is filled and before its tab is activated.
    EXPECT_EQ(log, (QStringList{"opener.crt_ICBocRoomTab 56",
                                "room56.ini_FstSetInfo 12 56 " + kInfoSeen +
                                    ",rst=WW st3 moves[(4,6>4,4=0)] 10/0 20/1 dgms0 users[me,u2]",
                                "room56.add_userList me,u2", "opener.activate_LastRoomTab"}));
    log.clear();
    receive("1 31158 [I:12 I:57 " + kInfo +
            " I:2 S:c1 S:Teacher I:9 I:16 I:1 [[I:1 I:1 I:1 I:0 I:11]] [[S:A I:4 I:5]] [S:c1 S:me] "
            "[[I:4 I:6 I:4 I:4 I:0] [I:4 I:1 I:4 I:3 I:0]] [] [I:280 I:1] [I:300 I:0] S:]");
    // The body holds two move lists, the commentator's study moves ahead of the game record. They
    // have different lengths here, one move against two, so mixing them up would show in
    // "study[...]" and "moves[...]".
    EXPECT_EQ(log, (QStringList{"opener.crt_ICBocLkOnRoomTab 57",
                                "room57.ini_FstSetInfo 12 57 " + kInfoSeen +
                                    ",rst= st2 moves[(4,6>4,4=0)(4,1>4,3=0)] 280/1 300/0 dgms0 users[c1,me] c1 "
                                    "Teacher 9 mode16 idx1 study[(1,1>1,0=11)] marks[A4,5]",
                                "opener.activate_LastRoomTab"}));
}

// Number 55 is held by a watcher's room and a commentator's room, with the watcher's added first,
// while 56 has only a watcher's room.
TEST_F(IChsBroadcastMessagesTest, GameEventsReachTheCommentatorElseTheWatchersAndBoardEventsOnlyTheWatchers) {
    opener.add<RecIcBocRoom>(55, 6);
    opener.add<RecIcBocRoom>(55, 5);
    opener.add<RecIcBocRoom>(56, 6);
    // "%1" stands for the room number, filled in per run. The three 31124 cases cover the last
    // number of a move: 12 is kept, while -1 and 14 both arrive as 0 and the move itself is still
    // delivered.
    const std::pair<QString, QString> gameEvents[] = {
        {"1 31122 [I:%1 " + kInfo + "]", "ntRc_GmInfoChg " + kInfoSeen + ",rst="},
        {"1 31123 I:%1", "ntRc_GmStart"},
        {"1 31124 [I:%1 [I:6 I:1 I:6 I:0 I:12] [I:280 I:1] [I:-1 I:2]]", "ntRc_GmGoSt (6,1>6,0=12) 280 1 -1 2"},
        {"1 31124 [I:%1 [I:4 I:6 I:4 I:4 I:-1] [I:280 I:1] [I:300 I:0]]", "ntRc_GmGoSt (4,6>4,4=0) 280 1 300 0"},
        // A code other than a promotion's is no promotion.
        {"1 31124 [I:%1 [I:4 I:6 I:4 I:4 I:14] [I:280 I:1] [I:300 I:0]]", "ntRc_GmGoSt (4,6>4,4=0) 280 1 300 0"},
        {"1 31125 I:%1", "ntRc_GmRegretOne"},
        {"1 31152 [I:%1 S:WW S:other]", "ntRc_GmOver WW other"},
        {"1 31150 [I:%1 I:0 S:d9 S:u1 S:qp S:mk S:nt]", "rec_ScmDgmByBoc 0:d9:u1:nt"},
    };
    // Exactly one entry is expected per frame, so for 55 one of the two rooms sharing the number
    // is called and not both. The "room55." prefix is the same for either type.
    for (const auto& [f, call] : gameEvents) {
        for (const qint32 rmid : {55, 56}) {
            log.clear();
            receive(f.arg(rmid));
            EXPECT_EQ(log, QStringList{QStringLiteral("room%1.").arg(rmid) + call}) << f.toStdString();
        }
    }
    // Codes 9 and -7 become 0 here too, while 13 is kept. A mark text longer than one character is
    // cut to its first, so "AB" gives A, and square 7,7 is the last corner still on the board.
    // Events that concern only the room carry its number as a bare integer instead of a list.
    const std::pair<QString, QString> boardEvents[] = {
        {"1 31128 [I:%1 I:15 I:8]", "ntRc_BC_ChgMngMode 15 8"},
        {"1 31130 [I:%1 [I:0 I:1 I:0 I:0 I:13]]", "ntRc_BC_GoStone (0,1>0,0=13)"},
        {"1 31130 [I:%1 [I:6 I:1 I:6 I:0 I:9]]", "ntRc_BC_GoStone (6,1>6,0=0)"},
        {"1 31130 [I:%1 [I:6 I:1 I:6 I:0 I:-7]]", "ntRc_BC_GoStone (6,1>6,0=0)"},
        {"1 31132 [I:%1 [S:AB I:7 I:7]]", "ntRc_BC_AddMark 7 7 A"},
        {"1 31134 I:%1", "ntRc_BC_ClrMark"},
        {"1 31136 [I:%1 I:7]", "ntRc_BC_Pres 7"},
        {"1 31138 [I:%1 I:7]", "ntRc_BC_Pres5 7"},
        {"1 31140 I:%1", "ntRc_BC_Start"},
        {"1 31142 [I:%1 I:7]", "ntRc_BC_Next 7"},
        {"1 31144 [I:%1 I:7]", "ntRc_BC_Next5 7"},
        {"1 31146 [I:%1 I:7]", "ntRc_BC_End 7"},
        {"1 31148 [I:%1 I:7]", "ntRc_BC_ToNum 7"},
        {"1 31154 I:%1", "ntRc_BC_extRmBocPause"},
        {"1 31156 I:%1", "ntRc_BC_extRmBocOver"},
        {"1 31159 [I:%1 S:c1]", "ntRc_BC_UsCminCtnMng c1"},
    };
    for (const auto& [f, call] : boardEvents) {
        for (const qint32 rmid : {55, 56}) {
            log.clear();
            receive(f.arg(rmid));
            EXPECT_EQ(log, QStringList{QStringLiteral("room%1.").arg(rmid) + call}) << f.toStdString();
        }
    }
}

// The rooms the frames name are opened first where an event needs one; without them an empty log
// would show only that nobody was there to receive it.
TEST_F(IChsBroadcastMessagesTest, HostileFramesReachNoRoom) {
    opener.add<RecIcRelayRoom>(12);
    opener.add<RecIcBocRoom>(56, 6);
    // A complete opening with empty move and diagram lists. Two of the refused frames differ from
    // it in one point each, state 4 instead of 2 and a missing last list, so accepting this one at
    // the end shows that those points caused the refusal.
    const QString opening = "1 31121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0] []]";
    // Several values lie just past ones accepted elsewhere in these tests: a clock of -2 where -1
    // passes, coordinate 8 where 7 passes, and state 4 where 3 passes. A bad square or a
    // four-number move inside a list rejects the whole opening, not just that entry.
    const QString hostile[] = {
        // short bodies and bodies of another kind
        "1 31101 [I:12 S:Final]",
        "1 31103 I:12",
        "1 31118 [I:12 S:u7]",
        "1 31123 S:56",
        "1 31124 [I:56 [I:6 I:1 I:6 I:0 I:12] [I:280 I:1]]",
        "1 31128 [I:56 I:15]",
        "1 31152 [I:56 S:WW]",
        // a four-number move of the other chess game
        "1 31124 [I:56 [I:6 I:1 I:6 I:0] [I:280 I:1] [I:300 I:0]]",
        "1 31130 [I:56 [I:6 I:1 I:6 I:0]]",
        // squares off the 8 x 8 board
        "1 31124 [I:56 [I:8 I:1 I:6 I:0 I:0] [I:280 I:1] [I:300 I:0]]",
        "1 31130 [I:56 [I:0 I:1 I:0 I:-1 I:0]]",
        "1 31132 [I:56 [S:A I:4 I:8]]",
        // clocks, modes, indexes and states out of range
        "1 31124 [I:56 [I:6 I:1 I:6 I:0 I:0] [I:-2 I:1] [I:300 I:0]]",
        "1 31128 [I:56 I:18 I:8]",
        "1 31136 [I:56 I:-3]",
        "1 31132 [I:56 [S: I:4 I:5]]",
        "1 31121 [I:12 I:55 " + kInfo + " I:4 [] [I:280 I:1] [I:300 I:0] []]",
        "1 31121 [I:12 I:55 " + kInfo + " I:2 [] [I:280 I:1] [I:300 I:0]]",
        "1 31116 [I:12 " + kInfo + " I:2 B:1 S:BW S:u7 [I:280 I:1] [I:300 I:0] [[I:4 I:6 I:4 I:4]]]",
        "1 31158 [I:12 I:57 " + kInfo +
            " I:2 S:c1 S:T I:9 I:16 I:1 [] [[S:A I:8 I:0]] [] [] [] [I:0 I:0] [I:0 I:0] S:]",
    };
    for (const QString& f : hostile) {
        log.clear();
        receive(f);
        // The opener writes to the same log, so an empty one also means that no tab was created
        // and no error was shown.
        EXPECT_TRUE(log.isEmpty()) << f.toStdString() << "\n" << log.join('\n').toStdString();
    }
    log.clear();
    receive(opening);
    // Creation, filling and activation make the three entries.
    EXPECT_EQ(log.size(), 3);
    // An opening whose move carries a code other than a promotion's keeps it.
    log.clear();
    // Unlike a square off the board, an unknown code does not cost the opening: 20 is replaced by
    // 0 and the move stays in the record.
    receive("1 31121 [I:12 I:57 " + kInfo + " I:2 [[I:4 I:6 I:4 I:4 I:20]] [I:280 I:1] [I:300 I:0] []]");
    EXPECT_TRUE(log.join('\n').contains("moves[(4,6>4,4=0)]")) << log.join('\n').toStdString();
}

}  // namespace

}  // namespace ichs_broadcast_messages_test
