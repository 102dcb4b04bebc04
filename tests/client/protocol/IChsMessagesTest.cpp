// International chess play messages and the handler's play receivers:
// golden frames of the senders, decoding into the handler and the rooms, and
// hostile frames that are dropped without calling anything.

#include "IChsFakes.h"
#include "IChsPlayMessages.h"
#include "ProtocolFakes.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace ichs_messages_test {

using ichess::KXIC_MOVPOS;
using ichess::TKXIChsGameRuleInfo;
using net::SequenceBuilder;

using namespace ichstest;

namespace {

// Both directions of the protocol run through one root. An incoming body is encoded, decoded again
// and dispatched to the handler, which calls the fake host and its rooms, and these append one
// text per call to the shared log. Outgoing calls end as raw frames in the sender. Tests compare
// the log or the frames as whole lists, so a changed order, a doubled call and an unexpected call
// each fail.
class IChsMessagesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order written here, so log exists before
    // hostTarget takes it, and root and sender before handler does. Registration has to precede
    // the first receive or do_SendTrs, because the root is what routes numbers to the handler. The
    // four texts are short markers that later tests find again inside dialog strings.
    IChsMessagesTest() : hostTarget(log), handler(root, sender, hostTarget, texts) {
        handler.setHost(&hostTarget);
        registerIChsHallMessages(root, handler);
        texts.set(QStringLiteral("MSG_CHGERREFUSE"), QStringLiteral("拒绝了"));
        texts.set(QStringLiteral("MSG_REGM"), QStringLiteral("再来一局"));
        texts.set(QStringLiteral("MSG_REGM_BWTRS"), QStringLiteral("交换颜色"));
        texts.set(QStringLiteral("USPOS_GMRMNMICHS"), QStringLiteral("号房间"));
    }
    // The body makes a full round trip through crt_Msg and the decoding constructor, so the tests
    // cover real bytes and not only object trees. ASSERT_TRUE leaves this helper alone: after a
    // decoding failure the calling test goes on, with the failure recorded and the root not
    // called.
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    void receive(qint32 type, qint32 op, SequenceBuilder& body) { receive(type, op, SerObjectPtr(body.build())); }
    // Inside the function the named parameter is an lvalue, so the call picks the overload above
    // and does not recurse. This form takes builders returned by value, such as ruleBlock(12, 5),
    // while a chain of builder calls yields an lvalue reference and goes to the other one.
    void receive(qint32 type, qint32 op, SequenceBuilder&& body) { receive(type, op, body); }
    void receiveInt(qint32 type, qint32 op, qint32 v) {
        receive(type, op, std::make_unique<TKXGONETSERIntegerObject>(v));
    }
    // Old frames are cleared first, so the result belongs to this call. An empty array means that
    // nothing was sent, which is why an empty golden value in the tables works as "must be
    // refused". Only the first frame is returned.
    QByteArray sent(qint32 trsid, const QStringList& params) {
        sender.frames.clear();
        root.do_SendTrs(trsid, params);
        return sender.frames.isEmpty() ? QByteArray() : sender.frames.first();
    }

    // The rule block nests two triples behind the room number. With the defaults, room 30 gives
    // 30, (1200, 30, 60), (2, 3, 1), which the rooms log as 1200/30/60/2/3/1. The last value is
    // the colour that ends up in stone_col, where 1 is white and 2 is black.
    static SequenceBuilder ruleBlock(qint32 room, qint32 col = 1, qint32 base = 1200) {
        SequenceBuilder b;
        b.integer(room)
            .sequence(SequenceBuilder().integer(base).integer(30).integer(60))
            .sequence(SequenceBuilder().integer(2).integer(3).integer(col));
        return b;
    }
    // Source square, target square and promotion code form one nested block of five integers. The
    // play message 30101 carries the same five values flat in its own body instead, so this helper
    // does not fit there.
    static SequenceBuilder moveBlock(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pw = 0) {
        SequenceBuilder b;
        b.integer(sx).integer(sy).integer(dx).integer(dy).integer(pw);
        return b;
    }

    // Declared first because hostTarget is constructed from it and keeps writing to it during the
    // test.
    QStringList log;
    // Collects what the root reports about bodies, as texts of the form "30052:1001". It is a
    // different object from hostTarget, whose calls are the log entries that begin with "host.".
    prototest::Host host;
    prototest::Sender sender;
    platform::MapLanguageTexts texts;
    // Needs host above it, and must itself come before handler, which is constructed with it.
    TKXGONETTransActionRoot root{host};
    Host hostTarget;
    TKXIChsTrsBean handler;
};

// Each row gives the texts handed to do_SendTrs and the complete frame expected from them. The
// number in the first column is not the one on the wire: 30020 goes out as 30101 and 30011 as
// 30053. The move sender also inserts the user's own name, "me", after the room number, though it
// is not among the texts.
TEST_F(IChsMessagesTest, SendersBuildGoldenFrames) {
    // The parameter is an lvalue reference because the builder's chained calls return one. The
    // temporary behind it lives until the end of the full expression, and by then the frame is
    // already a separate byte array.
    const auto frame = [](qint32 type, qint32 op, SequenceBuilder& body) {
        return TKXGONETUtils::crt_Msg(type, op, body.build());
    };
    // These messages carry a bare Integer as the body, not a Sequence of one element, and the two
    // encode differently.
    const auto single = [](qint32 op, qint32 v) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(v));
    };
    // The rows pin rules that differ between senders. The text "yes" becomes false for 30022 but
    // true for 30031 and 30040, while "0" is false for 30031. A surplus text is accepted by 30025
    // and refused by 30003. A text that is no number, such as "soon", stops the whole message
    // instead of being sent as zero.
    struct Case {
        qint32 trsid;
        QStringList params;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        {30020,
         {"12", "29500", "4", "6", "4", "4", "0"},
         frame(0, 30101,
               SequenceBuilder()
                   .integer(12)
                   .string("me")
                   .integer(29500)
                   .integer(4)
                   .integer(6)
                   .integer(4)
                   .integer(4)
                   .integer(0))},
        {30020, {"12", "29500", "4", "6", "4", "4"}, {}},
        {30020, {"12", "soon", "4", "6", "4", "4", "0"}, {}},
        {30022, {"12", "1"}, frame(0, 30103, SequenceBuilder().integer(12).boolean(true))},
        {30022, {"12", "yes"}, frame(0, 30103, SequenceBuilder().integer(12).boolean(false))},
        {30025, {"12", "1", "extra"}, frame(0, 30109, SequenceBuilder().integer(12).boolean(true))},
        {30031, {"12", "yes"}, frame(1, 30221, SequenceBuilder().integer(12).boolean(true))},
        {30031, {"12", "0"}, frame(1, 30221, SequenceBuilder().integer(12).boolean(false))},
        {30035, {"12", "1"}, frame(1, 30233, SequenceBuilder().integer(12).boolean(true))},
        {30011, {"0", "12"}, frame(1, 30053, SequenceBuilder().integer(0).integer(12))},
        {30010,
         {"12", "1200", "30", "60", "2", "3", "0"},
         frame(0, 30051,
               SequenceBuilder()
                   .integer(12)
                   .sequence(SequenceBuilder().integer(1200).integer(30).integer(60))
                   .sequence(SequenceBuilder().integer(2).integer(3).integer(0)))},
        {30012,
         {"12", "1200", "30", "60", "2", "3", "1"},
         frame(1, 30054,
               SequenceBuilder()
                   .integer(12)
                   .sequence(SequenceBuilder().integer(1200).integer(30).integer(60))
                   .sequence(SequenceBuilder().integer(2).integer(3).integer(1)))},
        {30010, {"12", "1200", "30", "60", "2", "3"}, {}},
        {30021, {"12"}, single(30102, 12)},
        {30029, {"12"}, single(30130, 12)},
        {30029, {}, {}},
        {30033, {"12"}, single(30225, 12)},
        {30003, {"2", "bob"}, frame(0, 30008, SequenceBuilder().integer(2).string("bob"))},
        {30003, {"2", "bob", "x"}, {}},
        {30013, {"12", "bob"}, frame(0, 30056, SequenceBuilder().integer(12).string("bob"))},
        {30040, {"房间", "yes", "pw"}, frame(0, 30200, SequenceBuilder().string("房间").boolean(true).string("pw"))},
        {30001, {"bob"}, TKXGONETUtils::crt_Msg(0, 30003, std::make_unique<TKXGONETSERStringObject>("bob"))},
    };
    // EXPECT_EQ keeps the loop running after a mismatch, so one run shows each failing row. The
    // rows have no names, hence the number and the joined texts in the failure output.
    for (const Case& c : cases) {
        const QByteArray got = sent(c.trsid, c.params);
        EXPECT_EQ(got, c.golden) << c.trsid << " " << c.params.join(',').toStdString();
    }
}

// The frames differ in shape although they end in the same room methods, and the expected log
// shows how the handler reorders their values. In the first one 29500 follows the name on the
// wire, but the room receives both squares before it: "bob 4,6 4,4 29500 0".
TEST_F(IChsMessagesTest, ReceivedMovesAndAnswersReachTheRoom) {
    hostTarget.addRoom(12, 2);
    receive(
        0, 30101,
        SequenceBuilder().integer(12).string("bob").integer(29500).integer(4).integer(6).integer(4).integer(4).integer(
            0));
    // A move to the last row with code 12 has to arrive with its code unchanged, as the final
    // value of the log entry.
    receive(
        0, 30101,
        SequenceBuilder().integer(12).string("bob").integer(100).integer(1).integer(1).integer(1).integer(0).integer(
            12));
    // 30102 has only the room number, so the room is called with an empty name and the entry ends
    // in a space. 30122 leads to the same method with a name. The pair 30103 and 30129 works the
    // same way for the boolean answers.
    receiveInt(1, 30102, 12);
    receive(2, 30122, SequenceBuilder().integer(12).string("ann"));
    receive(1, 30103, SequenceBuilder().integer(12).boolean(true));
    receive(2, 30129, SequenceBuilder().integer(12).string("ann").boolean(false));
    receive(1, 30116, SequenceBuilder().integer(12).string("bob").string("WL+"));
    // No room 99 is open. The body is well formed, so the frame has to end at the room lookup,
    // without an entry and without opening a tab.
    receive(
        0, 30101,
        SequenceBuilder().integer(99).string("bob").integer(1).integer(4).integer(6).integer(4).integer(4).integer(0));
    EXPECT_EQ(log,
              (QStringList{"room12.doother_GoStone bob 4,6 4,4 29500 0", "room12.doother_GoStone bob 1,1 1,0 100 12",
                           "room12.do_RecRegApp ", "room12.do_RecRegApp ann", "room12.do_RecRegRsp 1 ",
                           "room12.do_RecStdOffRsp 0 ann", "room12.do_RecGmOverRst bob WL+"}));
}

TEST_F(IChsMessagesTest, HostileFramesAreDroppedAndNothingIsCalled) {
    // The room is open on purpose: each frame for room 12 below must then be dropped because of
    // its content, not because its room could not be found.
    hostTarget.addRoom(12, 2);
    // Squares off the board, a promotion code out of range, missing and wrong-kind elements.
    receive(
        0, 30101,
        SequenceBuilder().integer(12).string("bob").integer(1).integer(8).integer(6).integer(4).integer(4).integer(0));
    // Board coordinates run from 0 to 7. The frame before this one has 8 in the source square and
    // this one has -1 in the target square, so both ends of the range and both squares are
    // checked.
    receive(
        0, 30101,
        SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(-1).integer(4).integer(0));
    // Codes 0 and 12 pass in the tests with well-formed moves, whereas 7 lies between them and
    // must be refused. The range is therefore not simply everything from zero to a maximum.
    receive(
        0, 30101,
        SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(4).integer(4).integer(7));
    // Seven values instead of eight; the promotion code at the end is left out and must not be
    // taken as 0.
    receive(0, 30101,
            SequenceBuilder().integer(12).string("bob").integer(1).integer(4).integer(6).integer(4).integer(4));
    // The room number is a text here. "12" must not be converted, even though that would lead to
    // an open room.
    receive(
        0, 30101,
        SequenceBuilder().string("12").string("bob").integer(1).integer(4).integer(6).integer(4).integer(4).integer(0));
    // An Integer 1 in place of the Boolean is dropped as well, so the kind of an element counts
    // and not just whether its value could be read as true.
    receive(1, 30103, SequenceBuilder().integer(12).integer(1));
    // A rule block with a colour out of range; a too-short one is reported.
    receive(0, 30052, ruleBlock(12, 5));
    receive(0, 30052, SequenceBuilder().integer(12).integer(3));
    // Comparing the whole list also shows that none of the frames before this point was reported.
    // The seven-value move and the wrong kinds disappear silently, and only the two-value rule
    // block leaves an error.
    EXPECT_EQ(host.errors, QStringList{"30052:1001"});
    // A snapshot with seven values is ignored; nine values fail at the tenth;
    // one bad move block spoils the list.
    SequenceBuilder moves;
    // The first move is good and the second ends on row 9. A decoder that skipped bad moves would
    // still open a room with one move, and that would show in the log.
    moves.sequence(moveBlock(4, 6, 4, 4)).sequence(moveBlock(4, 1, 4, 9));
    receive(1, 30202,
            SequenceBuilder()
                .sequence(ruleBlock(30))
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder())
                .string("a")
                .string("b")
                .string("w")
                .integer(1));
    // With nine values every element up to the last one can be read, so the frame must fail before
    // the room is opened. Opening a tab first and reading the rest afterwards would leave a
    // "host.openPlayRoom 30" entry.
    receive(1, 30202,
            SequenceBuilder()
                .sequence(ruleBlock(30))
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder())
                .string("a")
                .string("b")
                .string("w")
                .integer(1)
                .string("k")
                .integer(2));
    receive(1, 30204,
            SequenceBuilder()
                .sequence(ruleBlock(30))
                .sequence(moves)
                .sequence(SequenceBuilder())
                .string("w")
                .integer(1)
                .string("k")
                .integer(2)
                .string("WL+")
                .string("a"));
    // The second element should be the list of users. A text in its place must stop the message
    // before room 31 is opened.
    receive(1, 30203, SequenceBuilder().integer(31).string("not a list").string("a"));
    // Host and rooms write to the same log, so its being empty covers opened tabs and dialogs as
    // well as room calls. The log is printed on failure because its entries name the frame that
    // got through.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

// A complete 30202 frame has twelve values. On the wire each player name is followed by its
// number, 白方 with 5 and 黑方 with 6, but the room method takes both names first and then both
// numbers, so the log reads "白方 黑方 5 6".
TEST_F(IChsMessagesTest, WatchingRoomsOpenFromTheirSnapshots) {
    SequenceBuilder moves;
    moves.sequence(moveBlock(4, 6, 4, 4)).sequence(moveBlock(4, 1, 4, 3));
    receive(1, 30202,
            SequenceBuilder()
                .sequence(ruleBlock(30))
                .sequence(moves)
                .sequence(SequenceBuilder().string("a").string("b"))
                .string("a")
                .string("b")
                .string("白方")
                .integer(5)
                .string("黑方")
                .integer(6)
                .boolean(true)
                .integer(600)
                .integer(590));
    // 30203 brings a room number, a user list and the owner, but no rules and no moves. The room
    // is therefore put into waiting mode instead of being filled from a game state.
    receive(1, 30203, SequenceBuilder().integer(31).sequence(SequenceBuilder().string("bob")).string("bob"));
    // The order matters: the tab is opened before anything is called on its room, and the user
    // list goes in before the state that is shown with it.
    EXPECT_EQ(log, (QStringList{"host.openPlayRoom 30", "room30.add_userList a,b",
                                "room30.ini_RmInfo_SAT 1200/30/60/2/3/1 moves=2 users=a,b a b 白方 黑方 5 6 1 600 590",
                                "host.openPlayRoom 31", "room31.add_userList bob", "room31.owner bob",
                                "room31.set_ModeWait"}));
}

// Three rooms share the number 12, so the finder cannot pass by comparing numbers alone. It has to
// skip the room of the other game and then take the first match in tab order, which here is a
// watching room.
TEST_F(IChsMessagesTest, FindersWalkTheTabsInOrder) {
    // With no tabs open the finder returns null and the playing check false.
    EXPECT_EQ(handler.get_IChsGamePlayRoom(12), nullptr);
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    Room& other = hostTarget.addRoom(12, 2, 1);  // a Chinese chess room
    // The references stay in use while further rooms are added, so the fake host has to keep its
    // rooms at fixed addresses.
    Room& first = hostTarget.addRoom(12, 3);
    Room& second = hostTarget.addRoom(12, 2);
    EXPECT_EQ(handler.get_IChsGamePlayRoom(12), &first);
    first.playing = true;
    // Asked about one particular room, the handler looks at its playing state only, and a watching
    // room answers true. The question over all rooms below is stricter and wants a room of the
    // user's own.
    EXPECT_TRUE(handler.is_RoomInGming(&first));
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying()) << "a watching room does not count";
    second.playing = true;
    EXPECT_TRUE(handler.is_HaveGmRoomPlaying());
    // Two rooms are marked as playing, yet a single resignation may be logged, because the game
    // that is merely watched is not the user's to resign.
    handler.doSurrend_All();
    EXPECT_EQ(log, QStringList{"room12.doself_Surrender"});
    EXPECT_FALSE(handler.is_RoomInGming(&other));
    // The last record is fetched by room number, through the same lookup as above.
    EXPECT_EQ(handler.get_IChsGmRmLastQPInfo(12), QStringLiteral("record of 12"));
}

// A contest game the own user plays counts as his game, and resigning every
// game resigns it too; a contest room he only watches counts for nothing.
TEST_F(IChsMessagesTest, TheOwnContestGameCountsAndIsResigned) {
    // An ordinary room that is open but not playing must not count either, so the first check is
    // false with three tabs present.
    hostTarget.addRoom(12, 2);
    ContestTab& watched = hostTarget.addContest(40);
    ContestTab& played = hostTarget.addContest(41);
    EXPECT_FALSE(handler.is_HaveGmRoomPlaying());
    handler.doSurrend_All();
    // Resigning with no running game is allowed and must do nothing.
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    // From here only the contest tab 41 is in a game. It is resigned through its own method,
    // do_SelfSurnd, not through the doself_Surrender of ordinary rooms.
    played.playing = true;
    EXPECT_TRUE(handler.is_HaveGmRoomPlaying());
    handler.doSurrend_All();
    EXPECT_EQ(log, QStringList{"contest41.do_SelfSurnd"});
    (void)watched;
}

// Verdict 1 becomes "WJ+", 2 becomes "WJ-" and 3 becomes "SJT". The user name is passed empty,
// which accounts for the two spaces in each entry.
TEST_F(IChsMessagesTest, ManagerVerdictsBecomeResultCodes) {
    hostTarget.addRoom(12, 2);
    handler.dts_IChsGMRMNtMngResult(12, 1);
    handler.dts_IChsGMRMNtMngResult(12, 2);
    handler.dts_IChsGMRMNtMngResult(12, 3);
    // A verdict outside 1 to 3 is not ignored. It takes the same result as 2, so the game still
    // ends in the room.
    handler.dts_IChsGMRMNtMngResult(12, 9);
    EXPECT_EQ(log, (QStringList{"room12.do_RecGmOverRst  WJ+", "room12.do_RecGmOverRst  WJ-",
                                "room12.do_RecGmOverRst  SJT", "room12.do_RecGmOverRst  WJ-"}));
}

TEST_F(IChsMessagesTest, ChatForNegativeRoomsIsDropped) {
    hostTarget.addRoom(12, 3);
    handler.dotrs_ShowChatMsg(-302, "bob", "hi");
    handler.dotrs_ShowChatMsg(12, "bob", "hi");
    // The room is a watching room, so chat is shown there too, and the single entry proves that
    // the negative number left no trace.
    EXPECT_EQ(log, QStringList{"room12.add_ChatMsg bob:hi"});
}

// The answer 30053 makes the owner's side start the game. The colour must be settled by then, as
// the room reads its rules when the game begins.
TEST_F(IChsMessagesTest, StartReplacesARandomColourBeforeSending) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    // The fake returns this fixed value in place of a real draw, which makes the outcome
    // predictable: 1 has to turn into stone_col 2.
    hostTarget.random = 1;  // black for the owner
    receive(1, 30053, SequenceBuilder().integer(0).integer(12));
    // The whole frame list is compared, so exactly one start message goes out, and it names the
    // challenger.
    EXPECT_EQ(sender.frames,
              QList<QByteArray>{TKXGONETUtils::crt_Msg(0, 30056, SequenceBuilder().integer(12).string("bob").build())});
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2);
    EXPECT_TRUE(log.contains("room12.set_GmStart"));
}

// The sender describes the conditions from his own side, so the colour has to be turned round
// before it is stored: white (1) for bob means black (2) for the own user.
TEST_F(IChsMessagesTest, ReceivedConditionsAcceptedAreStoredReversed) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "bob";
    receive(0, 30052, ruleBlock(12, 1));
    EXPECT_EQ(room.challenger, QStringLiteral("me"));
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2) << "the other player's white is our black";
    // In this reply the answer 0 stands before the room number, the reverse of the order in most
    // other bodies.
    EXPECT_EQ(sender.frames.first(),
              TKXGONETUtils::crt_Msg(1, 30053, SequenceBuilder().integer(0).integer(12).build()));
}

// The second value of 30213 decides what happens. After 1 the challenger stays in place, and after
// 3 the place is emptied so that somebody else can take it.
TEST_F(IChsMessagesTest, RivalRefusalIsShownAndClearsTheChallenger) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    receive(1, 30213, SequenceBuilder().integer(12).integer(1));
    EXPECT_EQ(room.challenger, QStringLiteral("bob"));
    receive(1, 30213, SequenceBuilder().integer(12).integer(3));
    EXPECT_TRUE(room.challenger.isEmpty());
    // The dialog text joins the shown name, bob昵称 and not plain bob, with the text stored under
    // MSG_CHGERREFUSE.
    EXPECT_TRUE(log.contains(QStringLiteral("host.Show_KXFMsgDlg bob昵称  拒绝了")));
}

// A further game in the same room is played with colours exchanged. The stored rules must change
// along with the question, since the next game starts from them.
TEST_F(IChsMessagesTest, ReGameQuestionSwapsTheColour) {
    Room& room = hostTarget.addRoom(12, 2);
    room.owner = "me";
    room.challenger = "bob";
    room.GM_RuleInfo().stone_col = 1;
    room.GM_RuleInfo().game_type = 2;
    receive(0, 30222, SequenceBuilder().integer(12).integer(2));
    EXPECT_EQ(room.GM_RuleInfo().stone_col, 2);
    // The question combines three of the fixture's texts around the room number: the request
    // itself, the room suffix and the notice about the colours. Exact spacing counts because the
    // whole entry is compared.
    EXPECT_TRUE(log.contains(QStringLiteral("host.askQuestion 再来一局( 12 号房间 ) 交换颜色")));
    // The fake host agrees to the question, so the reply carries true. It is taken as the last
    // frame, which leaves open whether others were sent before it.
    EXPECT_EQ(sender.frames.last(),
              TKXGONETUtils::crt_Msg(1, 30221, SequenceBuilder().integer(12).boolean(true).build()));
}

// With the window hidden nobody could answer an invitation, so the handler replies by itself with
// code 2 and the applicant's name.
TEST_F(IChsMessagesTest, HiddenMainWindowAnswersApplicationsAtOnce) {
    hostTarget.visible = false;
    receive(1, 30004, SerObjectPtr(std::make_unique<TKXGONETSERStringObject>("bob")));
    EXPECT_EQ(sender.frames,
              QList<QByteArray>{TKXGONETUtils::crt_Msg(0, 30005, SequenceBuilder().integer(2).string("bob").build())});
    // The flag must not remain set, as no invitation is open that could clear it later.
    EXPECT_FALSE(hostTarget.apping);
    // The log is joined first because contains on a string list matches whole entries, while an
    // invitation entry could carry arguments after its name.
    EXPECT_FALSE(log.join(' ').contains("showInvitation"));
}

// This path starts at the board and not at a frame. The handler finds the room by number and
// passes squares, code and last argument on in the same order.
TEST_F(IChsMessagesTest, OwnMoveGoesFromTheBoardToTheRoom) {
    hostTarget.addRoom(12, 2);
    handler.dotrs_IChsGMGoStoneBySelf(12, QPoint(4, 6), QPoint(4, 4), 0, 1);
    EXPECT_EQ(log, QStringList{"room12.doself_GoStone 4,6 4,4 0 1"});
}

}  // namespace

// ---- the after-game review

TEST_F(IChsMessagesTest, ReviewSendersBuildGoldenFrames) {
    const auto frame = [](qint32 op, SequenceBuilder& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); };
    const auto single = [](qint32 op, qint32 v) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(v));
    };
    // The rows call the handler's methods directly instead of naming a number and texts, so the
    // step from typed arguments to the frame is covered too. The lambdas capture by reference and
    // run inside this test, while the fixture is alive.
    struct Case {
        std::function<void()> send;
        QByteArray golden;
    } cases[] = {
        {[&] { handler.dts_IChsAppStartFP_FP(12); }, single(30241, 12)},
        {[&] { handler.dts_IChsAppBKOne_FP(12, -1); }, frame(30243, SequenceBuilder().integer(12).integer(-1))},
        {[&] { handler.dts_IChsAppBK5_FP(12, 3); }, frame(30245, SequenceBuilder().integer(12).integer(3))},
        {[&] { handler.dts_IChsAppBKST_FP(12); }, single(30247, 12)},
        {[&] { handler.dts_IChsAppFDOne_FP(12, 4); }, frame(30249, SequenceBuilder().integer(12).integer(4))},
        {[&] { handler.dts_IChsAppFD5_FP(12, 9); }, frame(30251, SequenceBuilder().integer(12).integer(9))},
        {[&] { handler.dts_IChsAppFDED_FP(12, 40); }, frame(30253, SequenceBuilder().integer(12).integer(40))},
        {[&] { handler.dts_IChsAppStdyBgn_FP(12); }, single(30255, 12)},
        {[&] { handler.dts_IChsAppStdyOvr_FP(12); }, single(30257, 12)},
        {[&] { handler.dts_IChsAppSelDsChgUs_FP(12, "bob"); },
         frame(30259, SequenceBuilder().integer(12).string("bob"))},
        {[&] { handler.dts_IChsAppWDChgPower_FP(12); }, single(30261, 12)},
        {[&] { handler.dts_IChsAppMoveStone_FP(12, QPoint(4, 1), QPoint(4, 0), 13); },
         frame(30263, SequenceBuilder().integer(12).sequence(moveBlock(4, 1, 4, 0, 13)))},
        // The mark's text goes before its square.
        {[&] { handler.dts_IChsAppAddMark_FP(12, QPoint(3, 4), "B"); },
         frame(30265, SequenceBuilder().integer(12).sequence(SequenceBuilder().string("B").integer(3).integer(4)))},
        {[&] { handler.dts_IChsAppClrMark_FP(12); }, single(30267, 12)},
        {[&] { handler.dts_IChsAppEndFP_FP(12); }, single(30269, 12)},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send();
        // The size is asserted before first() is used, since first() on an empty list is not
        // allowed.
        ASSERT_EQ(sender.frames.size(), 1);
        EXPECT_EQ(sender.frames.first(), c.golden);
    }
    // A study move of five texts and a step without its index send nothing.
    EXPECT_TRUE(sent(30056, {"12", "4", "1", "4", "0"}).isEmpty());
    EXPECT_TRUE(sent(30046, {"12"}).isEmpty());
}

// The requests above go out under odd numbers, and the corresponding actions come back under the
// next even one: 30241 is sent and 30242 is received. These tests cover the receiving half.
TEST_F(IChsMessagesTest, ReviewStepsReachThePlayRoomOnly) {
    hostTarget.addRoom(12, 3);
    receiveInt(0, 30240, 12);
    receiveInt(1, 30242, 12);
    // The frame carries the index 7, but the logged call shows none.
    receive(1, 30250, SequenceBuilder().integer(12).integer(7));
    receive(1, 30260, SequenceBuilder().integer(12).string("bob"));
    receive(1, 30264, SequenceBuilder().integer(12).sequence(moveBlock(4, 1, 4, 0, 12)));
    // On the wire the mark's text comes first, then its square. The room method takes the square
    // first, so A, 2, 5 is logged as "2,5 A".
    receive(1, 30266, SequenceBuilder().integer(12).sequence(SequenceBuilder().string("A").integer(2).integer(5)));
    receiveInt(1, 30270, 12);
    // Another room number and a room of another game are not reached.
    hostTarget.addRoom(13, 3, 1);
    // Room 13 exists but belongs to another game, and room 99 does not exist. Both lookups must
    // come back empty without falling back to room 12.
    receiveInt(1, 30242, 13);
    receiveInt(1, 30242, 99);
    EXPECT_EQ(log, (QStringList{"room12.fp_RecCanDs", "room12.fp_Begin", "room12.fp_goNext", "room12.fp_SelChgUser bob",
                                "room12.fp_RecMoveStone 4,1 4,0 12", "room12.fp_RecAddMark 2,5 A", "room12.fp_End 1"}));
}

TEST_F(IChsMessagesTest, HostileReviewFramesAreDropped) {
    hostTarget.addRoom(12, 3);
    // Short study move and mark bodies are reported; squares off the board,
    // a bad promotion and wrong kinds are dropped.
    receive(1, 30264, SequenceBuilder().integer(12));
    receive(1, 30266, SequenceBuilder().integer(12));
    // Checked at this point so that the list holds only the two short bodies.
    EXPECT_EQ(host.errors, (QStringList{"30264:1001", "30266:1001"}));
    receive(1, 30264, SequenceBuilder().integer(12).sequence(moveBlock(4, 1, 4, 8)));
    receive(1, 30264, SequenceBuilder().integer(12).sequence(moveBlock(4, 1, 4, 0, 9)));
    receive(1, 30266, SequenceBuilder().integer(12).sequence(SequenceBuilder().string("A").integer(-1).integer(5)));
    // The mark has the right length, but an Integer stands where its text belongs.
    receive(1, 30266, SequenceBuilder().integer(12).sequence(SequenceBuilder().integer(1).integer(2).integer(5)));
    receive(1, 30250, SequenceBuilder().integer(12).string("7"));
    receive(1, 30260, SequenceBuilder().integer(12).integer(5));
    // Entry states: ten values, a bad move in the list, a study state of
    // twelve values, a study mark off the board. state(y): ten values whose
    // move list holds one move to row y.
    const auto state = [&](qint32 y) {
        SequenceBuilder s;
        s.sequence(ruleBlock(30))
            .sequence(SequenceBuilder().sequence(moveBlock(4, 6, 4, y)))
            .sequence(SequenceBuilder().string("ann").string("bob"))
            .string("ann")
            .integer(1)
            .string("bob")
            .integer(2)
            .string("WL+")
            .string("ann")
            .string("bob");
        return s;
    };
    // 30205 needs eleven values, so this state of ten is one short although each of its values is
    // good.
    receive(1, 30205, state(4));
    // The eleventh value is now present, which leaves the move to row 9 as the only reason to drop
    // the frame.
    receive(1, 30205, state(9).integer(1));
    // 30206 extends the eleven values by a list of study moves and a list of marks, thirteen in
    // all. Here the marks are left out.
    receive(1, 30206, state(4).integer(1).sequence(SequenceBuilder()));
    // All thirteen values are present, but the mark lies in column 8, just off the board.
    receive(1, 30206,
            state(4)
                .integer(1)
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder().sequence(SequenceBuilder().string("A").integer(8).integer(0))));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

// One lambda serves both messages, because a room under study begins with the same eleven values
// as a room under review.
TEST_F(IChsMessagesTest, RoomsUnderReviewOpenWithTheirState) {
    const auto state = [&](qint32 room) {
        SequenceBuilder s;
        s.sequence(ruleBlock(room))
            .sequence(SequenceBuilder().sequence(moveBlock(4, 6, 4, 4)).sequence(moveBlock(4, 1, 4, 3)))
            .sequence(SequenceBuilder().string("ann").string("bob"))
            .string("白方")
            .integer(5)
            .string("黑方")
            .integer(6)
            .string("WL+")
            .string("ann")
            .string("bob")
            .integer(1);
        return s;
    };
    receive(1, 30205, state(30));
    SequenceBuilder study;
    study.sequence(moveBlock(6, 7, 5, 5));
    // The two lists after the common values are the study moves and the marks. One move and the
    // mark A on 2,5 appear in the log as "study=1 marks=A@2,5".
    receive(1, 30206,
            state(31).sequence(study).sequence(
                SequenceBuilder().sequence(SequenceBuilder().string("A").integer(2).integer(5))));
    EXPECT_EQ(log, (QStringList{"host.openPlayRoom 30", "room30.add_userList ann,bob",
                                "room30.ini_RmInfo_FPSingle 1200/30/60/2/3/1 moves=2 白方 黑方 5 6 WL+ ann bob 1",
                                "host.openPlayRoom 31", "room31.add_userList ann,bob",
                                "room31.ini_RmInfo_FUStudy 1200/30/60/2/3/1 moves=2 白方 黑方 5 6 WL+ ann bob 1 "
                                "study=1 marks=A@2,5"}));
}

}  // namespace ichs_messages_test
