// The gomoku messages and handler: frames sent by every sender, received
// frames decoded and dispatched to the room, and hostile frames dropped.
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "tests/client/protocol/ProtocolFakes.h"
#include "WZQFakes.h"
#include "client/gomoku/protocol/WZQMessages.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace wzqmessages_test {

using net::SequenceBuilder;

using namespace wzqtest;

namespace {

// The negotiation record as 14 values told apart by position alone: the room first, the game type
// second, the board size sixth, and tm_all, tm_step, tm_sec and tm_sct last as 900, 0, 30 and 3.
// Changing the order here breaks each test that nests the record.
SequenceBuilder consult(qint32 rmid, qint32 road) {
    SequenceBuilder c;
    c.integer(rmid)
        .integer(2)
        .integer(1)
        .integer(0)
        .integer(1)
        .integer(road)
        .integer(0)
        .integer(0)
        .boolean(true)
        .boolean(false)
        .integer(900)
        .integer(0)
        .integer(30)
        .integer(3);
    return c;
}

// Does no range check, so the same helper builds good stones, passes with both coordinates -1, and
// the bad stones of the hostile cases.
SequenceBuilder stone(qint32 x, qint32 y, qint32 colour) {
    SequenceBuilder s;
    s.integer(x).integer(y).integer(colour);
    return s;
}

// Joins the real transaction root and gomoku handler to fake ends. Incoming frames enter through
// receive and show up in log; outgoing frames are collected in sender.frames. gtest builds a new
// fixture for each test, so rooms and log start afresh.
class WZQMessagesTest : public ::testing::Test {
protected:
    WZQMessagesTest() {
        registerWZQHallMessages(root, wzq);
        // Done in the constructor body because host is declared after wzq and does not exist yet
        // when wzq is built.
        wzq.setHost(&host);
        // Room 12 keeps the default chess type 4 and is the gomoku room the tests aim at.
        host.rooms.push_back(std::make_unique<LoggingRoom>(log, 12, 2));
        host.rooms.push_back(std::make_unique<LoggingRoom>(log, 13, 3, 1));  // a Chinese chess room
    }

    void receive(qint32 op, SequenceBuilder& body) { receive(op, SerObjectPtr(body.build())); }
    // The named parameter is an lvalue, so this call goes to the overload above and does not
    // recurse. It is needed for bodies returned by value, such as consult(12, 19); chained builder
    // calls already yield an lvalue.
    void receive(qint32 op, SequenceBuilder&& body) { receive(op, body); }
    // Encodes the body to bytes and decodes it again before dispatch, so received data passes
    // through the wire format as well. The decode check matters for the hostile frames: they must
    // be well formed as messages, so that what drops them is the gomoku code's own checking. A
    // failed ASSERT leaves only this helper, but the test is still marked as failed.
    void receive(qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    // Builds the expected bytes of an outgoing frame. Its first argument to crt_Msg is 0, where
    // receive uses 1, so the two helpers are not interchangeable.
    static QByteArray frame(qint32 op, SequenceBuilder& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
    static QByteArray frame(qint32 op, SerObjectPtr body) { return TKXGONETUtils::crt_Msg(0, op, std::move(body)); }

    // Members are built in the order written, and the order matters: log comes before host, which
    // keeps a reference to it, and root and wzq come after the objects they are given.
    QStringList log;
    prototest::Host rootHost;
    prototest::Sender sender;
    prototest::NullApply applyTarget;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{rootHost};
    TKXWZQTrsBean wzq{root, sender, applyTarget, texts};
    Host host{log};
};

// Runs a table of senders and compares the exact bytes each one hands to the sender. An empty
// golden frame means that nothing may be sent.
TEST_F(WZQMessagesTest, SendersBuildTheirFrames) {
    struct Case {
        const char* what;
        std::function<void()> send;
        QByteArray golden;
    };
    // Five fields are set. The other nine values in the expected negotiation frame are the
    // record's defaults, such as the 2 in second place and the true in ninth, so a changed default
    // fails this test too.
    TKXZKNGmConsule c;
    c.rmid = 12;
    c.chs_go_bdsize = 15;
    c.tm_all = 900;
    c.tm_sec = 30;
    c.tm_sct = 3;
    // Frames that carry just a room number use a bare integer as body, not a sequence of one. The
    // forbidden claim is called with the room only, and the local user id "me" is added on the
    // way. The last four cases skip the typed senders and give texts straight to the root. The
    // number there selects a send action and is not the frame's number: 50005 takes the texts of a
    // move, while a move frame is 50020 and frame 50005 answers the game type.
    const Case cases[] = {
        {"answer", [&] { wzq.dSnd_NGm_ApplyGmRst(0, "u2"); }, frame(50003, SequenceBuilder().integer(0).string("u2"))},
        {"game type", [&] { wzq.dSnd_NGm_GmTypeRst(2, "u2"); },
         frame(50005, SequenceBuilder().integer(2).string("u2"))},
        {"first user", [&] { wzq.dSnd_NGm_FstUser(12, "u1"); },
         frame(50015, SequenceBuilder().integer(12).string("u1"))},
        {"move",
         [&] {
             wzq.dSnd_NGm_GmMvStn(12, "me", 880, 3, {8, 8, 2});
         },
         frame(50020, SequenceBuilder().integer(12).string("me").integer(880).integer(3).sequence(stone(8, 8, 2)))},
        {"pass",
         [&] {
             // A pass travels as a stone with both coordinates -1 and still carries its colour,
             // using the same frame number as a move.
             wzq.dSnd_NGm_GmMvStn(12, "me", 880, 3, {-1, -1, 1});
         },
         frame(50020, SequenceBuilder().integer(12).string("me").integer(880).integer(3).sequence(stone(-1, -1, 1)))},
        {"removal", [&] { wzq.dSnd_NGm_GmDelStn(12, "me", 870, 2, 5); },
         frame(50022, SequenceBuilder().integer(12).string("me").integer(870).integer(2).integer(5))},
        {"colours", [&] { wzq.dSnd_NGm_AsgBlackUser(12, "me", "u2", "me"); },
         frame(50026, SequenceBuilder().integer(12).string("me").string("u2").string("me"))},
        {"forbidden claim", [&] { wzq.dSnd_NGm_AsgFbStsErr(12); },
         frame(50028, SequenceBuilder().integer(12).string("me"))},
        {"take-back", [&] { wzq.dSnd_NGm_RBackApplay(12); },
         frame(50030, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"take-back answer", [&] { wzq.dSnd_NGm_RBackRst(12, true); },
         frame(50032, SequenceBuilder().integer(12).boolean(true))},
        {"draw", [&] { wzq.dSnd_NGm_EquApplay(12); }, frame(50034, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"draw answer", [&] { wzq.dSnd_NGm_EquRst(12, false); },
         frame(50036, SequenceBuilder().integer(12).boolean(false))},
        {"surrender", [&] { wzq.dSnd_NGm_Surnd(12); }, frame(50040, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"time over", [&] { wzq.dSnd_NGm_TmOVF(12); }, frame(50041, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"five", [&] { wzq.dSnd_NGm_SfWin(12); }, frame(50042, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"overline", [&] { wzq.dSnd_NGm_RuleOVF(12); }, frame(50043, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"claim right", [&] { wzq.dSnd_NGm_RuleOVF_ChgUser(12); },
         frame(50044, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"drawn by rule", [&] { wzq.dSnd_NGm_SysRuEql(12); },
         frame(50045, SerObjectPtr(new TKXGONETSERIntegerObject(12)))},
        {"create room", [&] { wzq.dSnd_NGm_CrtNRm("d", true, "pw"); },
         frame(50100, SequenceBuilder().string("d").boolean(true).string("pw"))},
        {"negotiation", [&] { wzq.dSnd_NGm_Consult(c); },
         frame(50010, SequenceBuilder()
                          .integer(12)
                          .integer(2)
                          .integer(0)
                          .integer(0)
                          .integer(1)
                          .integer(15)
                          .integer(0)
                          .integer(0)
                          .boolean(true)
                          .boolean(false)
                          .integer(900)
                          .integer(0)
                          .integer(30)
                          .integer(3))},
        {"negotiation answer", [&] { wzq.dSnd_NGm_ConsultRst(1, 12); },
         frame(50012, SequenceBuilder().integer(1).integer(12))},
        {"no move from six texts", [&] { root.do_SendTrs(50005, {"12", "me", "880", "3", "8", "8"}); }, {}},
        {"no move with a letter", [&] { root.do_SendTrs(50005, {"12", "me", "880", "3", "x", "8", "1"}); }, {}},
        {"no removal from four texts", [&] { root.do_SendTrs(50006, {"12", "me", "880", "3"}); }, {}},
        {"nothing sent for the take-back of one", [&] { root.do_SendTrs(50007, {"12", "me", "880"}); }, {}},
    };
    // The list is cleared before each case, and comparing against a one-element list also catches
    // a sender that sends its frame twice.
    for (const Case& k : cases) {
        sender.frames.clear();
        k.send();
        if (k.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << k.what;
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{k.golden}) << k.what;
    }
}

// Sends one frame after another to room 12 and compares the whole log at the end, so a missing,
// extra or reordered call fails as well as a wrong value.
TEST_F(WZQMessagesTest, GameMessagesReachTheirRoom) {
    // The local user "me" is one of the two players, so the start also produces the host line "4
    // 01" right after the room's own line.
    receive(50016, SequenceBuilder().integer(12).string("u1").string("me").sequence(consult(12, 15)));
    receive(50021, SequenceBuilder().integer(12).string("u1").integer(870).integer(3).sequence(stone(8, 8, 2)));
    receive(50021, SequenceBuilder().integer(12).string("u1").integer(860).integer(3).sequence(stone(-1, -1, 1)));
    // Same leading values as a move, but the last one is a plain number. It has to arrive at the
    // removal overload, logged as "removal 6".
    receive(50023, SequenceBuilder().integer(12).string("u1").integer(850).integer(2).integer(6));
    receive(50025, SequenceBuilder().integer(12).string("u1").integer(840).integer(2));
    receive(50027, SequenceBuilder().integer(12).string("u1").string("u1").string("me"));
    receive(50031, SequenceBuilder().integer(12).string("u1"));
    receive(50033, SequenceBuilder().integer(12).string("u1").boolean(true));
    receive(50035, SequenceBuilder().integer(12).string("u1"));
    // Carries the local user's own id and still reaches the room. The take-back answer 50033
    // behaves differently: with "me" it is ignored, as the next test shows.
    receive(50037, SequenceBuilder().integer(12).string("me").boolean(false));
    receive(50046, SequenceBuilder().integer(12).string("u1").string("WL+"));
    // Thirteen values in fixed order. The pairs 800/700, 3/2 and 1/0 use different numbers on each
    // side, so swapped users would show in the log.
    receive(50061, SequenceBuilder()
                       .integer(12)
                       .string("u1")
                       .boolean(false)
                       .boolean(true)
                       .integer(800)
                       .integer(700)
                       .integer(3)
                       .integer(2)
                       .integer(1)
                       .integer(0)
                       .integer(2)
                       .integer(1)
                       .boolean(true));
    // Here the negotiation record is the body itself; in the start frame 50016 it is nested as the
    // fourth value.
    receive(50011, consult(12, 19));
    // The answer comes first and the room second, unlike the other sequences in this test, which
    // start with the room. The differing values 1 and 12 make a swap visible.
    receive(50013, SequenceBuilder().integer(1).integer(12));
    EXPECT_EQ(log, (QStringList{
                       "room12.doGm_Start u1 me road15 time900",
                       "host.dts_NmGmRdyOrCnl 4 01",
                       "room12.doGm_GoStn_Other u1 870 3 stone 8,8,2",
                       "room12.doGm_GoStn_Other u1 860 3 stone -1,-1,1",
                       "room12.doGm_GoStn_Other u1 850 2 removal 6",
                       "room12.dNt_Rec_GmBackOne u1 840 2",
                       "room12.dNt_Rec_AsgBlackUser u1 u1 me",
                       "room12.doGm_RegSt_RecAp u1",
                       "room12.doGm_RegSt_RecRst u1 1",
                       "room12.doGm_GmToEq_RecAp u1",
                       "room12.doGm_GmToEq_RecRst me 0",
                       "room12.doGm_Over u1 WL+",
                       "room12.dts_GmUsComBack u1 01 800/700 3/2 1/0 2 1 1",
                       "room12.dNtRec_NGm_Consult 12 type2 road19 time900/0/30/3",
                       "room12.dNtRec_NGm_ConsultRst 1",
                   }));
}

TEST_F(WZQMessagesTest, OwnRequestsComingBackAndOtherRoomsAreIgnored) {
    // These four frames name "me" as the acting user. Each of them reaches the room when it names
    // u1, so the id is what makes the difference.
    receive(50027, SequenceBuilder().integer(12).string("me").string("u1").string("me"));
    receive(50031, SequenceBuilder().integer(12).string("me"));
    receive(50033, SequenceBuilder().integer(12).string("me").boolean(true));
    receive(50035, SequenceBuilder().integer(12).string("me"));
    receive(50046, SequenceBuilder().integer(13).string("u1").string("WL+"));  // not a gomoku room
    receive(50046, SequenceBuilder().integer(99).string("u1").string("WL+"));  // not open
    // Neither player is "me". The room still starts its game, but the host line "4 01" that
    // follows a start with the local user must be absent.
    receive(50016, SequenceBuilder().integer(12).string("u1").string("u2").sequence(consult(12, 15)));
    EXPECT_EQ(log, QStringList{"room12.doGm_Start u1 u2 road15 time900"}) << "a watcher keeps the hall's state";
}

// Each case should leave the log empty and open no room. Most bodies copy a valid frame and spoil
// one thing, so keep the rest valid when editing them; otherwise a case may pass for the wrong
// reason.
TEST_F(WZQMessagesTest, HostileFramesAreDroppedAndNothingIsCalled) {
    SequenceBuilder tooMany;
    // The loop includes kMaxMoves itself, so it adds kMaxMoves + 1 stones, one over the limit.
    // Each stone is acceptable alone, which leaves the count as the reason to drop the frame.
    for (int i = 0; i <= wzqwire::kMaxMoves; ++i) tooMany.sequence(stone(1, 1, 1));
    struct Case {
        const char* what;
        qint32 op;
        SerObjectPtr body;
    };
    std::vector<Case> cases;
    // Builds the body at once, so temporary builders need to live only until the call ends. The
    // forwarding reference accepts both chained builders and ones returned by value.
    const auto add = [&](const char* what, qint32 op, auto&& body) {
        cases.push_back({what, op, SerObjectPtr(body.build())});
    };
    add("move without its stone", 50021, SequenceBuilder().integer(12).string("u1").integer(1).integer(1));
    // The text "12" must not be converted to room 12, although that room is open.
    add("move with a text room", 50021,
        SequenceBuilder().string("12").string("u1").integer(1).integer(1).sequence(stone(1, 1, 1)));
    add("stone off the board", 50021,
        SequenceBuilder().integer(12).string("u1").integer(1).integer(1).sequence(stone(25, 3, 1)));
    // A pass needs -1 in both coordinates. With -1 and 3 the stone is neither a pass nor a point
    // on the board, while (-1,-1) is accepted in the game test.
    add("negative stone", 50021,
        SequenceBuilder().integer(12).string("u1").integer(1).integer(1).sequence(stone(-1, 3, 1)));
    add("stone without a colour", 50021,
        SequenceBuilder().integer(12).string("u1").integer(1).integer(1).sequence(stone(3, 3, 0)));
    add("stone of two values", 50021,
        SequenceBuilder().integer(12).string("u1").integer(1).integer(1).sequence(
            SequenceBuilder().integer(3).integer(3)));
    add("stone as a number", 50021, SequenceBuilder().integer(12).string("u1").integer(1).integer(1).integer(3));
    // Removal positions count from 1, so 0 is already out of range; the next case takes the first
    // value above the upper limit.
    add("removal at position 0", 50023, SequenceBuilder().integer(12).string("u1").integer(1).integer(1).integer(0));
    add("removal beyond any game", 50023,
        SequenceBuilder().integer(12).string("u1").integer(1).integer(1).integer(wzqwire::kMaxMoves + 1));
    add("start without negotiation", 50016, SequenceBuilder().integer(12).string("u1").string("me"));
    add("start with a short negotiation", 50016,
        SequenceBuilder().integer(12).string("u1").string("me").sequence(SequenceBuilder().integer(12).integer(2)));
    add("negotiation of 13 values", 50011, SequenceBuilder().integer(12).integer(2).integer(1));
    add("over without a result", 50046, SequenceBuilder().integer(12).string("u1"));
    add("come-back short", 50061, SequenceBuilder().integer(12).string("u1").boolean(false));
    // The first stone is good and the second has x 40. One bad stone must drop the whole frame: a
    // partly accepted one would open a tab for room 30 and show up in the log.
    add("resume with a stone off the board", 50060,
        SequenceBuilder()
            .integer(30)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(1)
            .string("u1")
            .string("me")
            .boolean(true)
            .integer(0)
            .integer(0)
            .integer(0)
            .boolean(true)
            .sequence(consult(30, 15))
            .sequence(SequenceBuilder().sequence(stone(7, 7, 1)).sequence(stone(40, 7, 2)))
            .sequence(SequenceBuilder().string("u1")));
    // The text "rule" stands where the nested record belongs. All other values have the right type
    // and place.
    add("resume with an undecodable negotiation", 50060,
        SequenceBuilder()
            .integer(30)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(1)
            .string("u1")
            .string("me")
            .boolean(true)
            .integer(0)
            .integer(0)
            .integer(0)
            .boolean(true)
            .string("rule")
            .sequence(SequenceBuilder())
            .sequence(SequenceBuilder()));
    add("entry with too many stones", 50102,
        SequenceBuilder()
            .integer(31)
            .integer(3)
            .string("u1")
            .string("u2")
            .string("")
            .string("a")
            .integer(1)
            .string("b")
            .integer(2)
            .boolean(true)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(0)
            .integer(0)
            .boolean(true)
            .string("")
            .sequence(consult(31, 15))
            .sequence(SequenceBuilder())
            .sequence(tooMany)
            .sequence(SequenceBuilder()));
    // A full entry frame has 22 values and ends with four sequences: negotiation, users, game
    // stones and study stones. This one stops after 21.
    add("entry without the study record", 50102,
        SequenceBuilder()
            .integer(31)
            .integer(3)
            .string("u1")
            .string("u2")
            .string("")
            .string("a")
            .integer(1)
            .string("b")
            .integer(2)
            .boolean(true)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(1)
            .integer(0)
            .integer(0)
            .boolean(true)
            .string("")
            .sequence(consult(31, 15))
            .sequence(SequenceBuilder())
            .sequence(SequenceBuilder()));
    add("game type with a missing owner", 50006, SequenceBuilder().integer(40).integer(2));
    add("application answer without the flag", 50004, SequenceBuilder().integer(0).string("u2"));
    // These two bodies are single values, not sequences, so they are added without the helper.
    // Their types are swapped on purpose: 50101 takes a number and 50002 takes a text.
    cases.push_back({"room number as text", 50101, SerObjectPtr(new TKXGONETSERStringObject(QStringLiteral("41")))});
    cases.push_back({"applicant as a number", 50002, SerObjectPtr(new TKXGONETSERIntegerObject(7))});
    // The reference is not const because the body is moved out into receive, so each case can be
    // used once.
    for (Case& c : cases) {
        receive(c.op, std::move(c.body));
        EXPECT_TRUE(log.isEmpty()) << c.what << ": " << log.join('|').toStdString();
        // Cleared so that one case that gets through does not make the following ones fail too.
        log.clear();
    }
    // Still the two rooms from the fixture's constructor, which confirms that no dropped frame
    // added a tab.
    EXPECT_EQ(host.rooms.size(), 2u);
}

// Follows the four frames that can open a room, then one for a room already open, and last one
// with no tab free. The log fixes the order of adding, filling and activating a tab.
TEST_F(WZQMessagesTest, RoomsAreOpenedOnNewTabsOrActivated) {
    // On this path the new tab is activated before the room is filled, and the host line "4 01"
    // follows. The other three paths fill the room first and activate it afterwards.
    receive(50006, SequenceBuilder().integer(40).integer(2).string("u1").string("me"));
    // Only the room number arrives, as a bare integer. The room gets that number and all three
    // button flags set.
    receive(50101, SerObjectPtr(new TKXGONETSERIntegerObject(41)));
    // The second stone is a pass, (-1,-1,2), and has to survive in the record: leaving it out
    // would shift the positions of the moves after it.
    receive(50060, SequenceBuilder()
                       .integer(42)
                       .integer(800)
                       .integer(700)
                       .integer(3)
                       .integer(2)
                       .string("u1")
                       .string("me")
                       .boolean(true)
                       .integer(1)
                       .integer(0)
                       .integer(2)
                       .boolean(true)
                       .sequence(consult(42, 15))
                       .sequence(SequenceBuilder().sequence(stone(7, 7, 1)).sequence(stone(-1, -1, 2)))
                       .sequence(SequenceBuilder().string("u1").string("me")));
    // Carries all 22 values. The third user id and the result are empty, which is valid and
    // appears in the log as "u1/u2/" and as the double space before "road19".
    receive(50102, SequenceBuilder()
                       .integer(43)
                       .integer(3)
                       .string("u1")
                       .string("u2")
                       .string("")
                       .string("甲")
                       .integer(5)
                       .string("乙")
                       .integer(6)
                       .boolean(true)
                       .integer(800)
                       .integer(700)
                       .integer(3)
                       .integer(2)
                       .integer(1)
                       .integer(0)
                       .boolean(false)
                       .string("")
                       .sequence(consult(43, 19))
                       .sequence(SequenceBuilder().string("u1").string("u2").string("me"))
                       .sequence(SequenceBuilder().sequence(stone(7, 7, 1)).sequence(stone(8, 8, 2)))
                       .sequence(SequenceBuilder()));
    // Room 12 is already open, so the log shows its activation alone. The entry data in this frame
    // is not passed to the room.
    receive(50102, SequenceBuilder()
                       .integer(12)
                       .integer(0)
                       .string("u1")
                       .string("")
                       .string("")
                       .string("")
                       .integer(0)
                       .string("")
                       .integer(0)
                       .boolean(true)
                       .integer(0)
                       .integer(0)
                       .integer(0)
                       .integer(0)
                       .integer(0)
                       .integer(0)
                       .boolean(false)
                       .string("")
                       .sequence(consult(12, 15))
                       .sequence(SequenceBuilder())
                       .sequence(SequenceBuilder())
                       .sequence(SequenceBuilder()));
    // Switched off only now, as the rooms above need free tabs. The frame for room 44 must then
    // leave no line at all, neither a new tab nor an activation.
    host.tabsFree = false;
    receive(50101, SerObjectPtr(new TKXGONETSERIntegerObject(44)));
    EXPECT_EQ(log, (QStringList{
                       "host.add_WZQRoomTab 40",
                       "host.activate_LastTab",
                       "room40.ini_RmInfo 40 2 u1 me",
                       "host.dts_NmGmRdyOrCnl 4 01",
                       "host.add_WZQRoomTab 41",
                       "room41.set_RoomNum 41",
                       "room41.set_RdyBtns 111",
                       "host.activate_LastTab",
                       "host.add_WZQRoomTab 42",
                       "room42.ini_RmInfo_DsNtBack 42 800/700 3/2 u1 me 1 1 0 2 1 road15 {7,7,1 -1,-1,2} [u1,me]",
                       "host.activate_LastTab",
                       "host.add_WZQRoomTab 43",
                       "room43.ini_RmInfo_InGmOrNt 43 3 u1/u2/ 甲:5 乙:6 1 800/700 3/2 1 0 0  road19 [u1,u2,me] "
                       "{7,7,1 8,8,2} {}",
                       "host.activate_LastTab",
                       "host.activate_RoomTab 12",
                   }));
}

// Calls the handler's public methods directly where the main window would, and adds the two
// application frames that go to the host and not to a room.
TEST_F(WZQMessagesTest, MainWindowCallsReachTheGomokuRoomOnly) {
    wzq.dotrs_ShowChatMsg(12, "u1", QStringLiteral("你好"));
    // An integer argument selects the overload for a message number, visible as #20105 in the log.
    wzq.dotrs_ShowChatMsg(12, "u1", 20105);
    // Neither this call nor the next may leave a line: no room has number -1, and room 13 is open
    // but has another chess type.
    wzq.dotrs_ShowChatMsg(-1, "u1", QStringLiteral("hall"));
    wzq.dotrs_ShowChatMsg(13, "u1", QStringLiteral("chess room"));
    wzq.dRec_WZQGm_NDisConnect(12, "u1", QStringLiteral("甲"));
    // The loop order matches the four result lines: 2 gives WJ+, 1 gives WJ-, 3 gives SJT, and 7,
    // which has no text of its own, gives WJ+ like 2. The user id passed on is empty, hence two
    // spaces after doGm_Over.
    for (const qint32 resid : {2, 1, 3, 7}) wzq.dts_GMRMNtMngResult(12, resid);
    // The frame holds just the applicant's id; the game type 4 in the log is added by the handler.
    receive(50002, SerObjectPtr(new TKXGONETSERStringObject(QStringLiteral("u5"))));
    receive(50004, SequenceBuilder().integer(0).string("u5").boolean(true));
    EXPECT_EQ(log, (QStringList{
                       "room12.add_ChatMsg <u1:你好:4>",
                       "room12.add_ChatMsg <u1:#20105:4>",
                       "room12.dts_SOneDisConnect u1 甲",
                       "room12.doGm_Over  WJ+",
                       "room12.doGm_Over  WJ-",
                       "room12.doGm_Over  SJT",
                       "room12.doGm_Over  WJ+",
                       "host.dRec_GameApply 4 u5",
                       "host.dRec_GameApplyRst 4 0 u5 1",
                   }));
}

TEST_F(WZQMessagesTest, PlayingRoomQuery) {
    // Both rooms start with playing set to false, so the answer can change only through the
    // assignment below.
    EXPECT_FALSE(wzq.is_HaveGmRoomPlaying());
    host.rooms.front()->playing = true;
    EXPECT_TRUE(wzq.is_HaveGmRoomPlaying());
    // Compares addresses, so the lookup must return the very room the host owns.
    EXPECT_EQ(wzq.get_WZQNmGmPlayRm(12), host.rooms.front().get());
    // Room 13 is an open tab, so null here shows that the lookup does not go by the number alone.
    EXPECT_EQ(wzq.get_WZQNmGmPlayRm(13), nullptr);
}

}  // namespace

}  // namespace wzqmessages_test
