/*
 * Checks the board game part of the protocol: sender calls must produce the right frames, and
 * incoming frames must reach the right room, open one, ask the user or be dropped. Received bodies
 * go through the transaction root to pd, which calls the fake host and its rooms; these write
 * their calls into the shared log, while frames that pd sends are decoded back to text by
 * FrameSender. Tests therefore compare readable lines on both ends. Log and frames keep growing
 * until cleared, and rooms opened earlier in a test remain, so later steps depend on former ones.
 */
#include "CKXNetTRANSOBJPD.h"
#include "PDRoomFakes.h"
#include "ProtocolFakes.h"
#include "QStringPrinter.h"

#include "client/net/BodyReader.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace pdmessages_test {

using net::SequenceBuilder;

using pdfake::yn;

namespace {

// A value as "I:5", "S:text", "B:1" or "[...]".
QString valueText(const TKXGONETSERObject* v) {
    // Tries the plain kinds first and treats the value as a sequence only after checking its tag,
    // since the static_cast below checks nothing itself. A null or another kind gives a question
    // mark. Nested sequences recurse: the items 12 and u1 give [I:12 S:u1], and an empty sequence
    // gives [].
    if (!v) return QStringLiteral("?");
    if (const auto i = serInteger(v)) return QStringLiteral("I:%1").arg(*i);
    if (const auto s = serString(v)) return QStringLiteral("S:") + *s;
    if (const auto b = serBoolean(v)) return QStringLiteral("B:") + yn(*b);
    if (v->get_Type() != SER_TAG_SEQUENCE) return QStringLiteral("?");
    const auto* seq = static_cast<const TKXGONETSERSequenceObject*>(v);
    QStringList items;
    for (int i = 0; i < seq->count(); ++i) items << valueText(seq->at(i));
    return "[" + items.join(' ') + "]";
}

// Ignores opt_Error and keeps the texts of reported exceptions. The test with valid messages
// demands that failures stays empty; the one with hostile frames judges by the room log alone.
class NoTransHost final : public TransActionHost {
public:
    void opt_Error(qint32, qint32) override {}
    void KXGlobExceptionHandler(const std::exception& error, qint32) override {
        failures << QString::fromLatin1(error.what());
    }
    QStringList failures;
};

class FrameSender final : public NetSender {
public:
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        // Decodes the bytes again, so a test sees type, operation and body: a request with the
        // bare integer 12 reads "0 40025 I:12". This also shows that a sent frame can be read
        // back.
        const TKXGONETSERMessage msg(bytes);
        frames << QStringLiteral("%1 %2 ").arg(msg.get_Msg_Type()).arg(msg.get_Head_Operation()) +
                      valueText(msg.MSG_Body.get());
        // Success is reported whatever was decoded, so a wrong frame shows only in the recorded
        // text.
        return true;
    }
    QStringList frames;
};

// The 14 values of a negotiation record: room 12, base time 900.
SequenceBuilder consult(qint32 rmid = 12) {
    SequenceBuilder b;
    // Meaning goes by position: eight integers, two booleans, four integers. The eleventh and
    // twelfth are the 900 and 3 that a room logs as rule:900/3, and the second is the 2 logged as
    // rule:2.
    b.integer(rmid).integer(2).integer(1).integer(0).integer(1).integer(19).integer(0).integer(0);
    b.boolean(true).boolean(false).integer(900).integer(3).integer(0).integer(0);
    return b;
}

SequenceBuilder strings(std::initializer_list<const char*> items) {
    SequenceBuilder b;
    // The literals are read as UTF-8. Without items the result is an empty sequence, which is not
    // the same as leaving the list out of a body.
    for (const char* s : items) b.string(QString::fromUtf8(s));
    return b;
}

class PDMessagesTest : public ::testing::Test {
protected:
    PDMessagesTest() {
        registerPDMessages(root, pd);
        // The host is attached here because pd is constructed before it. The user me becomes the
        // first player of room 12, which the rematch test relies on. The log is emptied last, so
        // nothing written while rooms and user are added shows up in a test.
        pd.setRoomHost(&host);
        host.addNormal(12).first = QStringLiteral("me");
        host.addContest(30);
        host.addNormal(44, 2, 2);  // an international chess room
        host.addUser("u1", "阿明");
        log.clear();
    }

    // The body is moved into the message, so a new one has to be built for each call. A failed
    // ASSERT_TRUE ends only this helper: the message is then not delivered, and the calling test
    // goes on.
    void receive(qint32 op, SerObjectPtr body, qint32 type = 1) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }

    // Members are constructed in the order of declaration. host is handed log, root is handed
    // trsHost, and pd is handed root, sender, apply and texts, so each of these has to stand
    // before its user.
    QStringList log;
    NoTransHost trsHost;
    FrameSender sender;
    prototest::NullApply apply;
    // The rematch test expects questions put together from the first four texts, so changing one
    // of them changes the lines expected there.
    platform::MapLanguageTexts texts{{QStringLiteral("MSG_REGM"), QStringLiteral("再来一局")},
                                     {QStringLiteral("USPOS_GMRMNMICHS"), QStringLiteral("号房间")},
                                     {QStringLiteral("MSG_REGM_BWSAME"), QStringLiteral("黑白不变")},
                                     {QStringLiteral("MSG_REGM_BWTRS"), QStringLiteral("黑白交换")},
                                     {QStringLiteral("MSG_GAMEAPPLYOK"), QStringLiteral("接受了邀请")}};
    TKXGONETTransActionRoot root{trsHost};
    TKXPDTrsBean pd{root, sender, apply, texts};
    pdfake::Host host{log};
};

}  // namespace

TEST_F(PDMessagesTest, SendersBuildTheirFrames) {
    TKXZKNGmConsule c;
    // Only the room and the two times are set; the other eleven values of the 40010 frame pin down
    // what an otherwise untouched record sends.
    c.rmid = 12;
    c.tm_all = 900;
    c.tm_step = 3;
    struct Case {
        std::function<void()> send;
        const char* frame;
    };
    // The expected text is type, operation and body; sent frames have type 0, while receive uses 1
    // by default. A request with a single value sends it bare, as I:12, and one with several wraps
    // them in a sequence, as [I:12 B:1].
    const Case cases[] = {
        {[&] { pd.dSnd_NGm_ApplyGmRst(2, "u1"); }, "0 40003 [I:2 S:u1]"},
        {[&] { pd.dSnd_NGm_GmTypeRst(2, "u1"); }, "0 40005 [I:2 S:u1]"},
        {[&] { pd.dSnd_NGm_Consult(c); }, "0 40010 [I:12 I:2 I:0 I:0 I:1 I:19 I:0 I:0 B:1 B:0 I:900 I:3 I:0 I:0]"},
        {[&] { pd.dSnd_NGm_ConsultRst(1, 12); }, "0 40012 [I:1 I:12]"},
        {[&] { pd.dSnd_NGm_FstUser(12, "u1"); }, "0 40015 [I:12 S:u1]"},
        {[&] { pd.dSnd_NGm_GmMvStn(12, "me", 300, "32x23x14"); }, "0 40020 [I:12 S:me I:300 S:32x23x14]"},
        {[&] { pd.dSnd_NGm_RBackApplay(12); }, "0 40025 I:12"},
        {[&] { pd.dSnd_NGm_RBackRst(12, true); }, "0 40027 [I:12 B:1]"},
        {[&] { pd.dSnd_NGm_EquApplay(12); }, "0 40030 I:12"},
        {[&] { pd.dSnd_NGm_EquRst(12, false); }, "0 40032 [I:12 B:0]"},
        {[&] { pd.dSnd_NGm_Surnd(12); }, "0 40040 I:12"},
        {[&] { pd.dSnd_NGm_TmOVF(12); }, "0 40041 I:12"},
        {[&] { pd.dSnd_NGm_SfWin(12); }, "0 40042 I:12"},
        {[&] { pd.dSnd_NGm_RuleOVF(12); }, "0 40043 I:12"},
        {[&] { pd.dSnd_NGm_SysRuEql(12); }, "0 40044 I:12"},
        {[&] { pd.dSnd_NGm_ReGmQry(12, true); }, "0 40051 [I:12 B:1]"},
        {[&] { pd.dSnd_NGm_CrtNRm("房间", true, "pw"); }, "0 40100 [S:房间 B:1 S:pw]"},
        {[&] { pd.dSnd_ZKPDGm_GmMvStn(30, "me", 60, "46-41"); }, "0 42001 [I:30 S:me I:60 S:46-41]"},
        {[&] { pd.dSnd_ZKPDGm_EquApplay(30); }, "0 42003 I:30"},
        {[&] { pd.dSnd_ZKPDGm_EquRst(30, true); }, "0 42005 [I:30 B:1]"},
        {[&] { pd.dSnd_ZKPDGm_TmOVF(30); }, "0 42007 I:30"},
        {[&] { pd.dSnd_ZKPDGm_Surnd(30); }, "0 42008 I:30"},
        {[&] { pd.dSnd_ZKPDGm_RuleOVF(30); }, "0 42009 I:30"},
        {[&] { pd.dSnd_ZKPDGm_SfWin(30); }, "0 42010 I:30"},
        {[&] { pd.dSnd_ZKPDGm_SysRuEql(30); }, "0 42011 I:30"},
        // Too few strings send nothing.
        {[&] {
             root.do_SendTrs(40007, {"12", "me", "300"});
         },
         ""},
        {[&] {
             root.do_SendTrs(40004, {"12", "2", "0"});
         },
         ""},
        {[&] { root.do_SendTrs(40012, {}); }, ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send();
        // An empty expected text stands for no frame and is compared with an empty list. In the
        // other cases exactly one frame must have been sent.
        EXPECT_EQ(sender.frames, c.frame[0] ? QStringList{QString::fromUtf8(c.frame)} : QStringList()) << c.frame;
    }
}

TEST_F(PDMessagesTest, ReceivedMessagesReachTheirRooms) {
    struct Case {
        qint32 op;
        std::function<SerObjectPtr()> body;
        const char* line;
    };
    // The room number decides who is called: 12 is an ordinary room and 30 a contest room. It is
    // the first item, except in 40013, where the result comes before it. The room may get its
    // arguments in another order than the frame has them: 40021 carries 280 and then 19x28, and
    // the room logs "19x28 280".
    const Case cases[] = {
        {40011, [] { return consult(12).build(); }, "room12.dNtRec_NGm_Consult 12 900 0"},
        {40013, [] { return SequenceBuilder().integer(1).integer(30).build(); }, "room30.dNtRec_NGm_ConsultRst 1"},
        {40016, [] { return SequenceBuilder().integer(12).string("a").string("b").sequence(consult()).build(); },
         "room12.doGm_Start a b 900"},
        {40021, [] { return SequenceBuilder().integer(12).string("u1").integer(280).string("19x28").build(); },
         "room12.doGm_GoStn_Other 19x28 280"},
        {40026, [] { return SequenceBuilder().integer(12).string("u1").build(); }, "room12.doGm_RegSt_RecAp u1"},
        {40028, [] { return SequenceBuilder().integer(12).string("u1").boolean(true).build(); },
         "room12.doGm_RegSt_RecRst u1 1"},
        {40031, [] { return SequenceBuilder().integer(12).string("u1").build(); }, "room12.doGm_GmToEq_RecAp u1"},
        {40033, [] { return SequenceBuilder().integer(12).string("me").boolean(false).build(); },
         "room12.doGm_GmToEq_RecRst me 0"},
        {40045, [] { return SequenceBuilder().integer(12).string("u1").string("WL+").build(); },
         "room12.doGm_Over u1 WL+"},
        {40052, [] { return SequenceBuilder().integer(12).string("u1").boolean(false).build(); },
         "room12.doNt_Rec_ReGmNo u1"},
        {40061,
         [] {
             // Two flags and five integers follow the user and reach the room in the same order.
             // The integers 100, 90, 0, 1 and 2 all differ, so a swap of two would show.
             return SequenceBuilder()
                 .integer(12)
                 .string("u1")
                 .boolean(false)
                 .boolean(true)
                 .integer(100)
                 .integer(90)
                 .integer(0)
                 .integer(1)
                 .integer(2)
                 .build();
         },
         "room12.dts_GmUsComBack u1 0 1 100 90 0 1 2"},
        {42002, [] { return SequenceBuilder().integer(30).string("u1").integer(50).string("46-41").build(); },
         "room30.doGm_GoStn_Other 46-41 50"},
        {42004, [] { return SequenceBuilder().integer(30).string("u1").build(); }, "room30.doGm_GmToEq_RecAp u1"},
        {42006, [] { return SequenceBuilder().integer(30).string("u1").boolean(true).build(); },
         "room30.doGm_GmToEq_RecRst u1 1"},
        {42012, [] { return SequenceBuilder().integer(30).integer(2).string("WT-").build(); },
         "room30.doGm_Over 2 WT-"},
        {42013,
         [] {
             return SequenceBuilder()
                 .integer(30)
                 .string("u1")
                 .boolean(true)
                 .boolean(false)
                 .integer(10)
                 .integer(20)
                 .integer(1)
                 .integer(0)
                 .integer(1)
                 .build();
         },
         "room30.dts_GmUsComBack u1 1 0 10 20 1 0 1"},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.op, c.body());
        // Comparing the whole log with a list of one line also fails when a second call or a
        // second room is reached.
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.line)}) << c.op;
    }
    // An exception reported after the room was called would leave the log right, so the failures
    // are checked as well.
    EXPECT_TRUE(trsHost.failures.isEmpty());
}

TEST_F(PDMessagesTest, HostileFramesAreDroppedAndCallNothing) {
    struct Case {
        const char* what;
        qint32 op;
        std::function<SerObjectPtr()> body;
    };
    // Rooms 12 and 30 exist, and opening a new room would be logged too. An empty log therefore
    // means that the body was refused, and not that its room was not found.
    const Case cases[] = {
        {"move without text", 40021, [] { return SequenceBuilder().integer(12).string("u1").integer(280).build(); }},
        {"move with a number for text", 40021,
         [] { return SequenceBuilder().integer(12).string("u1").integer(280).integer(5).build(); }},
        {"room as text", 40026, [] { return SequenceBuilder().string("12").string("u1").build(); }},
        {"agree missing", 40028, [] { return SequenceBuilder().integer(12).string("u1").build(); }},
        {"short record", 40011, [] { return SequenceBuilder().integer(12).integer(2).build(); }},
        {"start without record", 40016, [] { return SequenceBuilder().integer(12).string("a").string("b").build(); }},
        {"start with a short record", 40016,
         [] {
             return SequenceBuilder()
                 .integer(12)
                 .string("a")
                 .string("b")
                 .sequence(SequenceBuilder().integer(1))
                 .build();
         }},
        {"come-back short", 40061, [] { return SequenceBuilder().integer(12).string("u1").boolean(false).build(); }},
        {"contest over with text winner", 42012,
         [] { return SequenceBuilder().integer(30).string("2").string("WT-").build(); }},
        {"created room as text", 40101, [] { return std::make_unique<TKXGONETSERStringObject>(QStringLiteral("77")); }},
        {"reconnection with a number in the move list", 40060,
         [] {
             // Has the same kinds of items in the same order as the reconnection accepted in
             // RoomsOpenedForTheUser, apart from the integer 3 among the moves. One wrong item
             // drops the entire message; it is not skipped.
             return SequenceBuilder()
                 .integer(12)
                 .integer(100)
                 .integer(100)
                 .string("me")
                 .string("u1")
                 .boolean(true)
                 .integer(0)
                 .integer(0)
                 .sequence(consult())
                 .sequence(SequenceBuilder().string("32-28").integer(3))
                 .sequence(strings({"me"}))
                 .build();
         }},
        {"room entry without the study list", 40102,
         [] {
             // Two lists follow the record where the accepted entry has three. A list without
             // items still has to be present, as the last one of the accepted entry shows.
             return SequenceBuilder()
                 .integer(70)
                 .integer(3)
                 .string("o")
                 .string("c")
                 .string("")
                 .string("A")
                 .integer(1)
                 .string("B")
                 .integer(2)
                 .boolean(true)
                 .integer(100)
                 .integer(90)
                 .integer(0)
                 .string("")
                 .sequence(consult(70))
                 .sequence(strings({"o"}))
                 .sequence(strings({}))
                 .build();
         }},
        {"contest entry with a list missing", 42000,
         [] {
             // The first 29 values match the accepted contest entry in kind and order, but one
             // list follows them where that entry has two.
             SequenceBuilder b;
             b.integer(31).string("c").string("g").string("me").string("我").integer(1).integer(2).string("u2");
             b.string("他").integer(1).integer(2).boolean(true).boolean(false).boolean(false).integer(60).integer(60);
             b.integer(0).integer(0).integer(0).integer(0).integer(1).integer(3).integer(0).string("").boolean(false);
             b.integer(900).integer(3).integer(0).integer(0).sequence(strings({}));
             return b.build();
         }},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.op, c.body());
        EXPECT_TRUE(log.isEmpty()) << c.what << ": " << log.join(" | ").toStdString();
    }
}

TEST_F(PDMessagesTest, EchoesAndOtherRoomsDoNotReachARoom) {
    // The same move by u1 reaches room 12 in ReceivedMessagesReachTheirRooms. Here only the user
    // differs: a move by me is the own one coming back and must not be passed to the room again.
    // The next line checks this for the contest room.
    receive(40021, SequenceBuilder().integer(12).string("me").integer(280).string("19x28").build());
    receive(42002, SequenceBuilder().integer(30).string("me").integer(280).string("19x28").build());
    // Room 44 is open but belongs to another game, and room 99 was never added; a move for either
    // is dropped without a call.
    receive(40021, SequenceBuilder().integer(44).string("u1").integer(280).string("19x28").build());
    receive(40021, SequenceBuilder().integer(99).string("u1").integer(280).string("19x28").build());
    // With true the room is not told anything; the same answer with false calls doNt_Rec_ReGmNo.
    receive(40052, SequenceBuilder().integer(12).string("u1").boolean(true).build());
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    // Unlike the five messages above, these calls must reach the room. Results 2 and 3 give
    // different end texts, and the argument before them is empty, hence the two spaces in the
    // expected lines.
    pd.dts_PDGMRMNtMngResult(12, 2);
    pd.dts_PDGMRMNtMngResult(12, 3);
    EXPECT_EQ(log, (QStringList{"room12.doGm_Over  WJ-", "room12.doGm_Over  SJT"}));
}

TEST_F(PDMessagesTest, RoomsOpenedForTheUser) {
    // A paired game opens a room and clears the hall's readiness.
    receive(40006, SequenceBuilder().integer(55).integer(2).string("me").string("u1").build());
    // The tab is opened and activated before the room gets its data. A room created through 40101
    // is set up first and activated last, so the order of the lines is part of what is checked.
    EXPECT_EQ(log, (QStringList{"host.openNormalRoomTab 55", "host.activate 55", "room55.ini_RmInfo 55 2 me u1",
                                "hall.ready 3 0 1"}));
    // The room exists already: only activated.
    log.clear();
    receive(40101, std::make_unique<TKXGONETSERIntegerObject>(55));
    EXPECT_EQ(log, QStringList{"host.activate 55"});
    log.clear();
    // While the host allows no new room, the message leaves no line in the log. The next try with
    // the same number opens the room in full, so the refused one must not leave 56 marked as open.
    host.mayOpen = false;
    receive(40101, std::make_unique<TKXGONETSERIntegerObject>(56));
    EXPECT_TRUE(log.isEmpty());
    host.mayOpen = true;
    receive(40101, std::make_unique<TKXGONETSERIntegerObject>(56));
    EXPECT_EQ(log, (QStringList{"host.openNormalRoomTab 56", "room56.set_RoomNum 56", "room56.set_RdyBtns 111",
                                "host.activate 56"}));

    log.clear();
    // After the record come the users, the moves and a third list that is empty but required. The
    // empty texts among the first items show as double spaces in the expected line.
    receive(40102, SequenceBuilder()
                       .integer(70)
                       .integer(3)
                       .string("o")
                       .string("c")
                       .string("")
                       .string("A")
                       .integer(1)
                       .string("B")
                       .integer(2)
                       .boolean(true)
                       .integer(100)
                       .integer(90)
                       .integer(0)
                       .string("")
                       .sequence(consult(70))
                       .sequence(strings({"o", "c"}))
                       .sequence(strings({"32-28", "19-23"}))
                       .sequence(strings({}))
                       .build());
    // The size check guards the index below. Of the three lines only the middle one, with the data
    // of the room, is spelled out.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1], "room70.ini_RmInfo_InGmOrNt 70 3 o c  A 1 B 2 1 100 90 0  rule:900/3 [o,c] [32-28,19-23] []");

    log.clear();
    // Here the moves come before the users, the other way round than in 40102; swapping the two
    // lists would still decode, since both hold texts.
    receive(40060, SequenceBuilder()
                       .integer(71)
                       .integer(100)
                       .integer(80)
                       .string("me")
                       .string("u1")
                       .boolean(true)
                       .integer(1)
                       .integer(2)
                       .sequence(consult(71))
                       .sequence(strings({"32-28"}))
                       .sequence(strings({"me", "u1"}))
                       .build());
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1], "room71.ini_RmInfo_DsNtBack 71 100 80 me u1 1 1 2 rule:2 [32-28] [me,u1]");
}

TEST_F(PDMessagesTest, ContestRoomsOpenFullScreenOnlyForPlayersOfARunningGame) {
    // Only the room, the first player and the status vary, and the second player stays u2. The
    // status is the sixth of the seven integers after the two 60s and is logged as st.
    const auto entry = [](qint32 rmid, const char* us1, qint32 status) {
        SequenceBuilder b;
        b.integer(rmid).string("c").string("g").string(us1).string("甲").integer(1).integer(2).string("u2");
        b.string("乙").integer(1).integer(2).boolean(true).boolean(false).boolean(false).integer(60).integer(60);
        b.integer(0).integer(0).integer(0).integer(0).integer(1).integer(status).integer(0).string("").boolean(false);
        b.integer(900).integer(3).integer(0).integer(0).sequence(strings({"32-28"})).sequence(strings({"u2"}));
        return b.build();
    };
    // The user me plays and the status is 3, so the third value of openContestRoom is 1. The two
    // later entries break one condition each, first with u7 in place of me and then with status 4,
    // and both give 0.
    receive(42000, entry(80, "me", 3));
    EXPECT_EQ(log, (QStringList{"host.openContestRoom 80 g 1 0",
                                "room80.dts_RecIniGmPlayRm 80 c g me/甲 u2/乙 st:3 win:0 tm:900/0 [32-28] [u2]",
                                "host.showContestRoom 80"}));
    log.clear();
    receive(42000, entry(81, "u7", 3));
    // first() needs a list that is not empty, so the test has to stop here when nothing was
    // logged.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "host.openContestRoom 81 g 0 0");
    log.clear();
    receive(42000, entry(82, "me", 4));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "host.openContestRoom 82 g 0 0");
}

TEST_F(PDMessagesTest, ApplicationsAreAnswered) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* answer;
    };
    // The code in the answer is 0 for acceptance, 5 for a busy user and 3 when no room can be
    // created. Code 1 covers both invitations switched off and a refusal, and 2 both a blocked
    // applicant and a hidden window, so the code alone does not tell these apart.
    const Case cases[] = {
        {"invitations off", [&] { host.invitations = false; }, "0 40003 [I:1 S:u1]"},
        {"blocked applicant", [&] { host.blocked << QStringLiteral("u1"); }, "0 40003 [I:2 S:u1]"},
        {"busy", [&] { host.busy = true; }, "0 40003 [I:5 S:u1]"},
        {"window hidden", [&] { host.visible = false; }, "0 40003 [I:2 S:u1]"},
        {"no room left", [&] { host.mayCreate = false; }, "0 40003 [I:3 S:u1]"},
        {"refused", [&] { host.inviteAnswer = 2; }, "0 40003 [I:1 S:u1]"},
        {"accepted", [] {}, "0 40003 [I:0 S:u1]"},
    };
    for (const Case& c : cases) {
        // The host is shared by the cases, so its switches first go back to the values that lead
        // to acceptance. What setUp then changes is the sole reason for a different answer.
        host.invitations = true;
        host.blocked.clear();
        host.busy = false;
        host.visible = true;
        host.mayCreate = true;
        host.inviteAnswer = 1;
        c.setUp();
        sender.frames.clear();
        log.clear();
        receive(40002, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u1")));
        EXPECT_EQ(sender.frames, QStringList{QString::fromUtf8(c.answer)}) << c.what;
    }
    // The blocked applicant is told; a busy user is not asked.
    host.blocked << QStringLiteral("u1");
    log.clear();
    receive(40002, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u1")));
    EXPECT_TRUE(log.contains("usercmd u1 ps_04"));
    host.blocked.clear();
    host.busy = true;
    log.clear();
    receive(40002, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u1")));
    EXPECT_FALSE(log.filter("invite").size());
    // An applicant the hall does not list gets no answer.
    host.busy = false;
    // With blocked and busy reset, the host is in the state in which u1 was accepted, so the
    // missing frame is due to the unlisted name.
    sender.frames.clear();
    receive(40002, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("ghost")));
    EXPECT_TRUE(sender.frames.isEmpty());

    // The answer to the own application: accepted with a choice of game type.
    sender.frames.clear();
    log.clear();
    // Code 0 together with true leads to the choice of a game type, and its outcome goes back as
    // 40005 within the same call. The question shows 阿明, the name that the fixture gave to u1.
    receive(40004, SequenceBuilder().integer(0).string("u1").boolean(true).build());
    EXPECT_TRUE(log.contains("chooseGameType 阿明"));
    EXPECT_EQ(sender.frames, QStringList{"0 40005 [I:1 S:u1]"});
}

TEST_F(PDMessagesTest, RematchQuestionNamesTheColours) {
    // The message names me, the first player of room 12 since the fixture, and the question ends
    // with the text for unchanged colours. The second message names u1 and gets the text for
    // exchanged colours.
    receive(40050, SequenceBuilder().integer(12).string("me").integer(2).build());
    EXPECT_EQ(log, QStringList{"ask 再来一局( 12 号房间 ) 黑白不变"});
    EXPECT_EQ(sender.frames, QStringList{"0 40051 [I:12 B:1]"});
    log.clear();
    // The answer set by default in the host led to B:1; with 2 the frame carries B:0.
    host.questionAnswer = 2;
    receive(40050, SequenceBuilder().integer(12).string("u1").integer(2).build());
    EXPECT_EQ(log, QStringList{"ask 再来一局( 12 号房间 ) 黑白交换"});
    // The frames were not cleared in between, so last() picks the answer to the second question.
    EXPECT_EQ(sender.frames.last(), "0 40051 [I:12 B:0]");
}

TEST_F(PDMessagesTest, MainWindowForwardsReachDraughtsRoomsOnly) {
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_qpinfo = QStringLiteral("1. 32-28");
    pd.dotrs_ShowChatMsg(12, "u1", "你好");
    pd.dotrs_ShowChatMsg(30, "u1", "你好");
    // No room has the number -1, so this message is dropped without a line in the log.
    pd.dotrs_ShowChatMsg(-1, "u1", "你好");
    pd.dts_RecSmcDgm(12, dgm);
    // Room 44 is open, but as a chess room it is passed over; the same object reaches room 12 one
    // line earlier.
    pd.dts_RecSmcDgm(44, dgm);
    pd.dRec_PDGm_NDisConnect(30, "u1", "阿明");
    EXPECT_EQ(log, (QStringList{"room12.add_ChatMsg <u1:你好:3>", "room30.dts_RecChatMsg u1 你好",
                                "room12.rec_UsScmDgm 1. 32-28", "room30.dts_SOneDisConnect u1 阿明"}));
    EXPECT_FALSE(pd.is_HaveGmRoomPlaying());
    // tabs[1] is the contest room because the fixture adds rooms 12, 30 and 44 in this order. The
    // static_cast does not check that, so a room added before it would make the cast wrong. One
    // playing room is enough for the result to become true.
    static_cast<pdfake::ContestRoom*>(host.tabs[1].get())->playing = true;
    EXPECT_TRUE(pd.is_HaveGmRoomPlaying());
}

}  // namespace pdmessages_test
