// International chess school-room messages: golden frames of the teacher's
// board actions, the relayed actions reaching the students' room of the
// number, a student's entry opening the room with its whole state, the
// teacher's own room opened new or with its state, and hostile frames
// dropped without calling anything.

#include "IChsFakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace ichs_school_messages_test {

using net::SequenceBuilder;

using namespace ichstest;

namespace {

// Frames are received with type 1 and the senders are expected to use type 0. An action sent by
// the teacher returns to the students under the next higher number, so 30300 goes out and 30301
// comes in. Student rooms log with the prefix "scl" and their number, the teacher's own rooms with
// "teacher".
class IChsSchoolMessagesTest : public ::testing::Test {
protected:
    // The handler must be registered at the root before the first frame, or the root would have
    // nobody to pass it to. No texts are set, as the tests here do not compare translated strings.
    IChsSchoolMessagesTest() : hostTarget(log), handler(root, sender, hostTarget, texts) {
        handler.setHost(&hostTarget);
        registerIChsHallMessages(root, handler);
    }
    // A frame that cannot be decoded ends this helper but not the calling test, and the root is
    // then not called.
    void receive(qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    void receive(qint32 op, SequenceBuilder& body) { receive(op, SerObjectPtr(body.build())); }
    void receive(qint32 op, SequenceBuilder&& body) { receive(op, body); }
    void receiveInt(qint32 op, qint32 v) { receive(op, std::make_unique<TKXGONETSERIntegerObject>(v)); }
    // Builds a flat Sequence of integers, used both as a whole body, {8, 3} for room and index,
    // and as a nested block for pieces and moves.
    static SequenceBuilder ints(std::initializer_list<qint32> values) {
        SequenceBuilder b;
        for (qint32 v : values) b.integer(v);
        return b;
    }
    static SequenceBuilder mark(const char* text, qint32 x, qint32 y) {
        // The chain yields an lvalue reference to the temporary, so std::move is needed to move
        // the contents into the return value instead of copying them.
        return std::move(SequenceBuilder().string(text).integer(x).integer(y));
    }
    // The nineteen values of an entry; lists as given.
    static SequenceBuilder entry(qint32 room, SequenceBuilder pieces, SequenceBuilder moves) {
        // Twelve single values come first, then seven lists: users, raised hands, pieces, marks,
        // moves and two more that stay empty here. Tests vary only the pieces and the moves, so a
        // dropped entry can be traced to one of them.
        SequenceBuilder s;
        s.integer(room)
            .boolean(true)
            .string("ann")
            .string("ann昵称")
            .integer(7)
            .string("ann")
            .integer(90)
            .boolean(true)
            .boolean(false)
            .integer(2)
            .string("")
            .integer(0)
            .sequence(SequenceBuilder().string("ann").string("me"))
            .sequence(SequenceBuilder().string("me"))
            .sequence(pieces)
            .sequence(SequenceBuilder().sequence(mark("A", 4, 4)))
            .sequence(moves)
            .sequence(SequenceBuilder())
            .sequence(SequenceBuilder());
        return s;
    }

    // Has to be declared before hostTarget, which is constructed with it.
    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    Host hostTarget;
    TKXIChsTrsBean handler;
};

TEST_F(IChsSchoolMessagesTest, TeacherBoardSendersBuildGoldenFrames) {
    // The forwarding reference accepts both forms used in the table: the lvalue reference that a
    // builder chain returns and the temporary returned by ints.
    const auto frame = [](qint32 op, auto&& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); };
    const auto single = [](qint32 op, qint32 v) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(v));
    };
    // Each row runs one typed method of the handler and names the full frame expected from it.
    // Step messages carry the room and the index, and an index of 0 is sent like any other.
    struct Case {
        std::function<void()> send;
        QByteArray golden;
    } cases[] = {
        {[&] { handler.dts_IChsSclAppCLBD(8); }, single(30300, 8)},
        {[&] { handler.dts_IChsSclAppCBADMD(8); }, single(30302, 8)},
        {[&] { handler.dts_IChsSclAppCBADST(8, 4, 0, 1, 1); },
         frame(30304, SequenceBuilder().integer(8).sequence(ints({4, 0, 1, 1})))},
        // The mark's text goes before its square.
        {[&] { handler.dts_IChsSclAppCBADMK(8, 3, 5, "C"); },
         frame(30306, SequenceBuilder().integer(8).sequence(mark("C", 3, 5)))},
        {[&] { handler.dts_IChsSclAppCBPYMD(8); }, single(30308, 8)},
        {[&] { handler.dts_IChsSclAppNBPYMD(8); }, single(30310, 8)},
        {[&] { handler.dts_IChsSclAppLDQP(8, "棋谱"); }, frame(30312, SequenceBuilder().integer(8).string("棋谱"))},
        {[&] { handler.dts_IChsSclAppGONEXT(8, 3); }, frame(30314, ints({8, 3}))},
        {[&] { handler.dts_IChsSclAppGONEXT5(8, 8); }, frame(30316, ints({8, 8}))},
        {[&] { handler.dts_IChsSclAppGOEND(8, 40); }, frame(30318, ints({8, 40}))},
        {[&] { handler.dts_IChsSclAppGOPRES(8, 2); }, frame(30320, ints({8, 2}))},
        {[&] { handler.dts_IChsSclAppGOPRES5(8, 0); }, frame(30322, ints({8, 0}))},
        {[&] { handler.dts_IChsSclAppGOSTART(8, 0); }, frame(30324, ints({8, 0}))},
        {[&] { handler.dts_IChsSclAppGOSTEP(8, 0, 6, 0, 7, 10); },
         frame(30326, SequenceBuilder().integer(8).sequence(ints({0, 6, 0, 7, 10})))},
        {[&] { handler.dts_IChsSclAppCLMK(8); }, single(30328, 8)},
        {[&] { handler.dts_IChsSclAppSTDBG(8); }, single(30330, 8)},
        {[&] { handler.dts_IChsSclAppSTDED(8); }, single(30332, 8)},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send();
        // Checks for exactly one frame before first() is used on the list.
        ASSERT_EQ(sender.frames.size(), 1);
        EXPECT_EQ(sender.frames.first(), c.golden);
    }
    // A move of five texts and a step without its index send nothing.
    sender.frames.clear();
    root.do_SendTrs(30083, {"8", "0", "6", "0", "7"});
    root.do_SendTrs(30077, {"8"});
    EXPECT_TRUE(sender.frames.isEmpty());
}

TEST_F(IChsSchoolMessagesTest, RelayedActionsReachTheStudentsRoomOfTheNumber) {
    // Relayed actions do not open a room themselves, so an entry has to come first. Its own log
    // entries are then cleared to leave only the actions.
    receive(30334, entry(8, SequenceBuilder(), SequenceBuilder()));
    log.clear();
    receiveInt(30301, 8);
    receiveInt(30303, 8);
    // The piece block is read as column, row and two codes, and is passed on in that order.
    receive(30305, SequenceBuilder().integer(8).sequence(ints({4, 7, 2, 1})));
    receive(30307, SequenceBuilder().integer(8).sequence(mark("B", 2, 3)));
    receiveInt(30309, 8);
    receiveInt(30311, 8);
    receive(30313, SequenceBuilder().integer(8).string("qp"));
    receive(30315, ints({8, 1}));
    receive(30317, ints({8, 6}));
    receive(30319, ints({8, 9}));
    receive(30321, ints({8, 8}));
    receive(30323, ints({8, 3}));
    receive(30325, ints({8, 0}));
    receive(30327, SequenceBuilder().integer(8).sequence(ints({0, 6, 0, 7, 11})));
    receiveInt(30329, 8);
    receiveInt(30331, 8);
    receiveInt(30333, 8);
    // Another room number is not reached.
    receiveInt(30301, 9);
    // One entry per action in the order received. Steps keep their index, so "GONEXT5 6" means
    // that the index 6 from the frame reached the room.
    EXPECT_EQ(log, (QStringList{"scl8.CLBD", "scl8.CBADMD", "scl8.CBADST 4,7 2 1", "scl8.AdMark 2,3 B", "scl8.CBPYMD",
                                "scl8.NBPYMD", "scl8.LDQP qp", "scl8.GONEXT 1", "scl8.GONEXT5 6", "scl8.GOEND 9",
                                "scl8.GOPRES 8", "scl8.GOPRES5 3", "scl8.GOSTART 0", "scl8.GOSTEP 0,6 0,7 11",
                                "scl8.CLMK", "scl8.STDBG", "scl8.STDED"}));
}

TEST_F(IChsSchoolMessagesTest, EntryOpensTheRoomOnceWithItsWholeState) {
    SequenceBuilder pieces;
    // The third and fourth values of each block join into one piece code: 2 and 1 on square 4,7
    // are logged as 21@4,7, and 1 and 6 on 0,6 as 16@0,6.
    pieces.sequence(ints({4, 0, 1, 1})).sequence(ints({4, 7, 2, 1})).sequence(ints({0, 6, 1, 6}));
    SequenceBuilder moves;
    moves.sequence(ints({0, 6, 0, 7, 10}));
    receive(30334, entry(8, std::move(pieces), std::move(moves)));
    // The same room again keeps its state.
    receive(30334, entry(8, SequenceBuilder(), SequenceBuilder()));
    // The second entry has empty lists, so applying it would log another ini without pieces. The
    // flags true and false after the 90 appear as "10".
    EXPECT_EQ(log, (QStringList{"host.crt_IChsSclLkOnRoomTab 8",
                                "scl8.ini 8 1 ann ann昵称 7 mic=ann wait=90 10 users=ann,me hands=me mode=2 step=0 qp= "
                                "pieces=11@4,0,21@4,7,16@0,6 moves=1/0 marks=A@4,4"}));
}

// 30211 opens a new room with just its number and the voice flag, and repeating it must not open a
// second tab. 30335 opens a room that already has a state.
TEST_F(IChsSchoolMessagesTest, TheTeachersRoomOpensOnceNewOrWithItsState) {
    receive(30211, SequenceBuilder().integer(12).boolean(true));
    receive(30211, SequenceBuilder().integer(12).boolean(true));
    SequenceBuilder state;
    // Three flags follow the room number and are logged in turn as voice=0, dgm=0 and hnd=1. Then
    // come mode 6, the text and step 2.
    state.integer(13).boolean(false).boolean(false).boolean(true).integer(6).string("qp").integer(2);
    state.sequence(std::move(SequenceBuilder().string("ann").string("me")))
        .sequence(std::move(SequenceBuilder().string("me")));
    state.sequence(SequenceBuilder()).sequence(SequenceBuilder());
    state.sequence(std::move(SequenceBuilder().sequence(ints({0, 6, 0, 7, 12}))));
    state.sequence(SequenceBuilder()).sequence(SequenceBuilder());
    receive(30335, state.build());
    EXPECT_EQ(log, (QStringList{"host.crt_IChsSclRoomTab 12", "teacher12.new voice=1", "host.crt_IChsSclRoomTab 13",
                                "teacher13.state voice=0 dgm=0 hnd=1 users=ann,me hands=me mode=6 step=2 qp=qp "
                                "moves=1/0@12"}));
}

TEST_F(IChsSchoolMessagesTest, HostileFramesAreDropped) {
    // Room 8 is opened first so that the bad actions below have a room they could reach; otherwise
    // the empty log would prove nothing about their content.
    receive(30334, entry(8, SequenceBuilder(), SequenceBuilder()));
    log.clear();
    // Set-up pieces of no kind or colour or off the board, a mark off the
    // board, a move with a bad promotion, wrong kinds.
    receive(30305, SequenceBuilder().integer(8).sequence(ints({4, 7, 2, 7})));
    // The third value may be 1 or 2, so 3 is refused, and the frame before fails on its fourth
    // value, 7, where 6 is still accepted.
    receive(30305, SequenceBuilder().integer(8).sequence(ints({4, 7, 3, 1})));
    receive(30305, SequenceBuilder().integer(8).sequence(ints({8, 7, 2, 1})));
    receive(30307, SequenceBuilder().integer(8).sequence(mark("B", 2, -1)));
    // Code 9 is refused, while 10, 11 and 12 pass in the other tests.
    receive(30327, SequenceBuilder().integer(8).sequence(ints({0, 6, 0, 7, 9})));
    receive(30315, SequenceBuilder().integer(8).string("1"));
    receive(30313, ints({8, 1}));
    // Entries: a piece off the board, a list that is no Sequence, a move
    // list too long, eighteen values.
    receive(30334, entry(9, std::move(SequenceBuilder().sequence(ints({9, 0, 1, 1}))), SequenceBuilder()));
    // Nineteen values, but an Integer stands where the list of users belongs. The bad entries use
    // number 9 because room 8 is already open, and a repeated entry for it would change nothing in
    // any case.
    SequenceBuilder notList;
    notList.integer(9)
        .boolean(true)
        .string("ann")
        .string("ann")
        .integer(7)
        .string("ann")
        .integer(90)
        .boolean(true)
        .boolean(false)
        .integer(2)
        .string("")
        .integer(0)
        .integer(5)
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder());
    receive(30334, std::move(notList));
    SequenceBuilder many;
    // Each of these moves is acceptable by itself, so the length of the list is the only ground
    // for refusing the entry.
    for (int i = 0; i < 5000; ++i) many.sequence(ints({0, 6, 0, 5, 0}));
    receive(30334, entry(9, SequenceBuilder(), std::move(many)));
    // The last list is left out, which leaves eighteen values; an absent list must not be treated
    // as an empty one.
    SequenceBuilder shortEntry;
    shortEntry.integer(9)
        .boolean(true)
        .string("ann")
        .string("ann")
        .integer(7)
        .string("ann")
        .integer(90)
        .boolean(true)
        .boolean(false)
        .integer(2)
        .string("")
        .integer(0)
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder());
    receive(30334, std::move(shortEntry));
    // An entry that was only partly checked would show up here as an opened tab for room 9.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

}  // namespace

}  // namespace ichs_school_messages_test
