/*
 * Runs the Go play messages through a real TKXGONETTransActionRoot placed between recording fakes.
 * Outgoing calls leave through the root into a fake sender, and the captured frames are compared
 * byte for byte with frames assembled from SequenceBuilder bodies. Incoming bodies are encoded,
 * decoded again and dispatched by the root, ending in a recording target or, for the come-back
 * messages 1201 and 1202, in a room that ComeBackHost opens. The receiving fakes turn calls into
 * text lines, so the tests compare lists of strings and thereby check values and order together.
 * Rejection tests use the same path and expect those lists to stay empty.
 */
#include "CKXGoTrsBean.h"
#include "DisconnectMessages.h"
#include "GoPlayMessages.h"
#include "GoPlayFakes.h"
#include "ProtocolFakes.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace go_play_messages_test {

using net::SequenceBuilder;

namespace {

using gotest::n;
using gotest::RecordingTarget;
using gotest::ruleText;

// The room the come-back messages open, recording what the handler passes on.
class ComeBackRoom final : public gotest::NullFrame, public gotest::NullPlayRoom {
public:
    // Keeps a reference, not a copy, so the list must outlive the room; the fixture guarantees
    // this by declaring roomLog ahead of comeBack.
    explicit ComeBackRoom(QStringList& log) : log_(log) {}
    // Reports whatever number ComeBackHost stored in num when it opened the room.
    qint32 get_RoomNum() const override { return num; }
    qint32 get_RoomType() const override { return 2; }
    qint32 get_ChessType() const override { return 0; }
    bool is_InGaming() const override { return true; }
    void set_RMType_GMPlay() override { log_ << "set_RMType_GMPlay"; }
    // Flattens the whole call into one line whose fields stand in parameter order, so two swapped
    // clocks or names show up as a text difference.
    void dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& turnuser,
                                 bool isowner, const QString& tgtuser, qint32 stfcut, const TKXGOGameRuleInfo& rule,
                                 const GoStoneList& strec, const QStringList& uslist) override {
        QStringList stones;
        // A stone is written colour first, then the point: colour 1 at 2,2 becomes "1:2,2", and
        // stones are later joined with semicolons.
        for (const GoPointTriple& s : strec)
            stones << QStringLiteral("%1:%2,%3").arg(s.st_color).arg(s.pos_x).arg(s.pos_y);
        // Empty fields are not skipped by the join. With no stones, two spaces stand between the
        // rule and the user list, and the empty-board test looks for exactly that.
        log_ << QStringList{"ReContinueGameSelf",
                            n(bkltm),
                            n(bklsct),
                            n(wtltm),
                            n(wtlsct),
                            turnuser,
                            prototest::yes(isowner),
                            tgtuser,
                            n(stfcut),
                            ruleText(rule),
                            stones.join(';'),
                            uslist.join(',')}
                    .join(' ');
    }
    void dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& rmowner,
                                  const QString& uslogin, const QString& turnuser) override {
        // Clock values come before the three names, again in parameter order, for example
        // "ReContinueGameOther 500 3 400 1 me u2 me".
        log_ << QStringList{"ReContinueGameOther", n(bkltm), n(bklsct), n(wtltm), n(wtlsct), rmowner, uslogin, turnuser}
                    .join(' ');
    }
    // Zero means that no room has been opened yet. ComeBackHost writes the number here directly,
    // which is why the field is public.
    qint32 num = 0;

private:
    QStringList& log_;
};

// Stands in for the window that holds the rooms. It owns a single ComeBackRoom by value and
// reveals it in the tab list once the room has a number, so a test can tell whether a record
// opened a room or was turned away.
class ComeBackHost final : public TKXGoTrsHost {
public:
    // Room and host write to the same list. This makes the order between creating the room,
    // restoring the game and updating the window visible in one sequence.
    explicit ComeBackHost(QStringList& log) : room(log), log_(log) {}
    // Finds the room by the number given at creation, so that a later message for room 8 can be
    // matched to the room that an earlier one opened.
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override { return roomid == room.num ? &room : nullptr; }
    // The list stays empty while num is 0, matching a client without any open room.
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override {
        return room.num ? QList<TKXGoFrameTarget*>{&room} : QList<TKXGoFrameTarget*>{};
    }
    TKXGoPlayRoomTarget* crt_GoPlayRoomTab(qint32 roomid) override {
        log_ << "crt_GoPlayRoomTab " + n(roomid);
        // The number has to be set before the pointer is handed out, because the room reports it
        // through get_RoomNum and the lookups above depend on it.
        room.num = roomid;
        // The pointer refers to a member, so the host keeps ownership and the caller must not
        // delete it.
        return &room;
    }
    void show_LastRoomTab() override { log_ << "show_LastRoomTab"; }
    void update_FormCaption() override { log_ << "update_FormCaption"; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    QString get_ShowChatMsg_New(const QString&, const QString&) const override { return {}; }
    QString get_ShowChatMsg_New(const QString&, qint32) const override { return {}; }
    ComeBackRoom room;

private:
    QStringList& log_;
};

// Builders of the shared parts of the bodies.
SequenceBuilder conditions(qint32 room, qint32 road = 19, qint32 col = 1) {
    // The body is the room followed by two nested sequences: three time values, then eight rule
    // values. Board size and stone colour are parameters because the rejection tests push just
    // these out of range, with 21 lines and colour 4.
    SequenceBuilder c;
    c.integer(room)
        .sequence(SequenceBuilder().integer(20).integer(30).integer(3))
        .sequence(SequenceBuilder()
                      .integer(2)
                      .integer(1)
                      .integer(road)
                      .integer(0)
                      .integer(3)
                      .boolean(true)
                      .integer(7)
                      .integer(col));
    return c;
}
// The text ruleText gives for conditions() with its default arguments. Both must change together:
// 20, 30, 3 become "20/30/3", the board size becomes "19x" and the boolean true becomes "o1".
const QString kRule19 = QStringLiteral("20/30/3 t2 r1 19x y0 g3 o1 w7 c1");

// On the wire the colour comes before the coordinates, whereas the recorded receiver calls put it
// after them.
SequenceBuilder triple(qint32 col, qint32 x, qint32 y) {
    SequenceBuilder t;
    t.integer(col).integer(x).integer(y);
    return t;
}

// Wires one root to the play, disconnect and hall registrations, so that every test starts with
// fresh fakes and empty logs. Tests send through root or through TKXGoPlaySender, and feed input
// through receive().
class GoPlayMessagesTest : public ::testing::Test {
protected:
    // The initializers follow the declaration order of the members. Here handler gets its
    // collaborators by reference, and comeBack gets the log it shares with its room.
    GoPlayMessagesTest() : handler(root, sender, apply, texts), comeBack(roomLog) {
        // Without these registrations the root would have no knowledge of the message numbers used
        // below. Ordinary messages are bound to target, while handler serves the ones that need a
        // room.
        registerGoPlayMessages(root, sender, target);
        registerDisconnectMessages(root, sender, target, handler);
        registerGoHallMessages(root, handler);
        // The handler is constructed before comeBack, so the host is supplied afterwards through a
        // setter instead of a constructor argument.
        handler.setHost(&comeBack);
    }

    // Makes the full trip from object to bytes and back before dispatching. The assertion requires
    // a frame that decodes, so when a test expects a message to be dropped, the cause is its
    // content and not broken encoding. A failed assertion leaves this helper but does not end the
    // calling test.
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }
    // Accepts a builder as a temporary or a named object. The explicit SerObjectPtr in the body
    // selects the overload above rather than this template.
    template <typename Builder>
    void receive(qint32 type, qint32 op, Builder&& body) {
        receive(type, op, SerObjectPtr(body.build()));
    }
    // The return type has to be SerObjectPtr itself. A unique_ptr to the concrete integer class
    // would match the template overload better, and that one needs a build() method.
    static SerObjectPtr integer(qint32 v) { return std::make_unique<TKXGONETSERIntegerObject>(v); }

    // Declaration order matters from here on: root refers to host, handler to root, sender, apply
    // and texts, and comeBack to roomLog. Moving a member above something it is built from would
    // hand out a reference to an object that does not exist yet.
    prototest::Host host;
    prototest::Sender sender;
    RecordingTarget target;
    prototest::NullApply apply;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{host};
    TKXGoTrsBean handler;
    // Filled by both ComeBackHost and its room; stays empty as long as no come-back message takes
    // effect.
    QStringList roomLog;
    ComeBackHost comeBack;
};

// Produces the expected bytes from a hand-built body. Since whole frames are compared, a wrong
// type, operation, item type or item order makes a case fail.
template <typename Builder>
QByteArray frame(qint32 type, qint32 op, Builder&& body) {
    return TKXGONETUtils::crt_Msg(type, op, body.build());
}
// For messages that carry nothing but the room. The integer is the body itself, not a sequence
// with one item, and the receiving side treats those two forms differently.
QByteArray roomFrame(qint32 op, qint32 room) {
    return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(room));
}

TEST_F(GoPlayMessagesTest, TypedSendersBuildTheFramesOfTheCatalogue) {
    TKXGoPlaySender send(root);
    // One of the eight rule values on the wire is not assigned below. The golden frame has 0 in
    // that place, so the test also relies on the default of that field.
    TKXGOGameRuleInfo rule;
    rule.time_base = 20;
    rule.time_sec = 30;
    rule.time_count = 3;
    rule.game_type = 2;
    rule.game_rule = 1;
    rule.game_road = 19;
    rule.regt_count = 3;
    rule.orbit_judge = true;
    rule.white_yield = 7;
    rule.stone_col = 1;
    // Calls are wrapped in functions so that they run one at a time in the loop, after the
    // captured frames are cleared. Two encodings are easy to get wrong: a proposal answer sends 0
    // for true and 1 for false, with 2 introducing changed conditions, and sendStone moves time
    // and periods ahead of the stone. So (5, 2, 3, 4, 580, 3) becomes 5, "me", 580, 3, [2, 3, 4],
    // where "me" is added on the way and is not an argument.
    const std::pair<std::function<bool()>, QByteArray> cases[] = {
        {[&] { return send.sendProposal(5, rule); }, frame(0, 601, conditions(5))},
        {[&] { return send.sendChangedProposal(5, rule); },
         frame(1, 602, SequenceBuilder().integer(2).sequence(conditions(5)))},
        {[&] { return send.sendProposalAnswer(5, true); }, frame(1, 602, SequenceBuilder().integer(0).integer(5))},
        {[&] { return send.sendProposalAnswer(5, false); }, frame(1, 602, SequenceBuilder().integer(1).integer(5))},
        {[&] { return send.sendGameStart(5, "u1"); }, frame(0, 605, SequenceBuilder().integer(5).string("u1"))},
        {[&] { return send.sendStone(5, 2, 3, 4, 580, 3); },
         frame(0, 701, SequenceBuilder().integer(5).string("me").integer(580).integer(3).sequence(triple(2, 3, 4)))},
        {[&] { return send.sendPass(5, 570, 2); },
         frame(0, 704, SequenceBuilder().integer(5).string("me").integer(570).integer(2))},
        {[&] { return send.sendRegretRequest(5); }, roomFrame(702, 5)},
        {[&] { return send.sendRegretAnswer(5, false); }, frame(1, 703, SequenceBuilder().integer(5).boolean(false))},
        {[&] { return send.sendSurrender(5); }, roomFrame(706, 5)},
        {[&] { return send.sendTimeFlow(5); }, roomFrame(712, 5)},
        {[&] { return send.sendDrawOffer(5); }, roomFrame(708, 5)},
        {[&] { return send.sendDrawAnswer(5, true); }, frame(1, 709, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendCountRequest(5); }, roomFrame(801, 5)},
        {[&] { return send.sendCountAnswer(5, true); }, frame(0, 802, SequenceBuilder().integer(5).boolean(true))},
        {[&] { return send.sendCountContinue(5); }, roomFrame(807, 5)},
        {[&] { return send.sendMarkDead(5, 1, 2, 3); },
         frame(0, 803, SequenceBuilder().integer(5).sequence(triple(1, 2, 3)))},
        {[&] { return send.sendMarkSeki(5, 2, 0, 18); },
         frame(0, 808, SequenceBuilder().integer(5).sequence(triple(2, 0, 18)))},
        {[&] { return send.sendMarkOver(5); }, roomFrame(804, 5)},
        {[&] { return send.sendCountResult(5, "u1", "7.5"); },
         frame(0, 805, SequenceBuilder().integer(5).string("u1").string("7.5"))},
        {[&] { return send.sendResultAgreed(5); }, roomFrame(806, 5)},
        {[&] { return send.sendDiagram(5, "me", "qp", "mk", "note"); },
         frame(0, 930, SequenceBuilder().integer(5).string("me").string("qp").string("mk").string("note"))},
    };
    for (const auto& [call, golden] : cases) {
        // Clearing first lets the comparison with a one-element list prove that the call sent
        // exactly one frame.
        sender.frames.clear();
        EXPECT_TRUE(call());
        EXPECT_EQ(sender.frames, QList<QByteArray>{golden}) << golden.toHex().toStdString();
    }
}

TEST_F(GoPlayMessagesTest, VariantsChooseByParameterCountAndOddCountsSendNothing) {
    // These parameters arrive as text, so count and number format both decide the outcome. For
    // 1006, lists of 2, 11 and 14 items send nothing here, nor do 12 items with an "x" among them.
    // For the agree flag, "0" gives false while even the word "false" gives true. A surplus item
    // stops 1102 but is ignored by 1301.
    const struct {
        qint32 trs;
        QStringList params;
        QByteArray golden;  // empty: nothing may be sent
    } cases[] = {
        {1006, {"2", "5"}, {}},
        {1006, {"0", "x"}, {}},
        {1006, QStringList(11, "1"), {}},
        {1006, QStringList(14, "1"), {}},
        {1006, {"5", "20", "30", "3", "2", "1", "19", "0", "3", "1", "x", "1"}, {}},
        {1102, {"5", "false"}, frame(1, 703, SequenceBuilder().integer(5).boolean(true))},
        {1102, {"5", "0", "1"}, {}},
        {1203, {"5", "0"}, frame(1, 709, SequenceBuilder().integer(5).boolean(false))},
        {1203, {}, {}},
        {1301, {}, {}},
        {1301, {"5", "1", "extra"}, frame(0, 802, SequenceBuilder().integer(5).boolean(true))},
        {1100, {"5", "1", "2", "3", "100"}, {}},
        {1100, {"5", "1", "two", "3", "100", "1"}, {}},
        {1303, {"5", "1", "2"}, {}},
        {1305, {"5", "u1"}, {}},
        {2150, {"5"}, roomFrame(1203, 5)},
        {2150, {}, {}},
    };
    for (const auto& c : cases) {
        sender.frames.clear();
        // The result is judged by the captured frames alone; a rejected parameter list must leave
        // them empty.
        root.do_SendTrs(c.trs, c.params);
        const std::string what = std::to_string(c.trs) + " " + c.params.join(',').toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what;
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{c.golden}) << what;
    }
}

// Sends well-formed messages in a row and compares the complete call list once at the end, so a
// missing, doubled or reordered call is noticed as well as a wrong value.
TEST_F(GoPlayMessagesTest, ReceivedFramesReachTheirReceivers) {
    receive(0, 602, conditions(5));
    receive(1, 601, SequenceBuilder().integer(0).integer(5));
    receive(1, 601, SequenceBuilder().integer(1).integer(5));
    // Code 2 carries full conditions instead of a room number and leads to the same ShowGmReqDlg
    // call as message 602, here for room 6 with 9 lines and colour 2.
    receive(1, 601, SequenceBuilder().integer(2).sequence(conditions(6, 9, 2)));
    // Code 3 is accepted without effect: it has no line in the expected list, and it must not add
    // an entry to host.errors either.
    receive(1, 601, SequenceBuilder().integer(3).integer(5));
    receive(0, 606, SequenceBuilder().integer(5).string("u1"));
    // The point 18,0 lies on the last line of a 19-line board. The wire order 5, "u2", 580, 3, [2,
    // 18, 0] arrives as user, room, x, y, colour, time, periods: "u2 5 18 0 2 580 3".
    receive(0, 701, SequenceBuilder().integer(5).string("u2").integer(580).integer(3).sequence(triple(2, 18, 0)));
    receive(0, 704, SequenceBuilder().integer(5).string("u2").integer(570).integer(0));
    receive(0, 702, integer(5));
    receive(1, 703, SequenceBuilder().integer(5).boolean(true));
    receive(0, 706, integer(5));
    receive(0, 708, integer(5));
    receive(1, 709, SequenceBuilder().integer(5).boolean(false));
    receive(0, 712, integer(5));
    receive(0, 801, integer(5));
    receive(0, 802, SequenceBuilder().integer(5).boolean(true));
    receive(0, 807, integer(5));
    // Marks are reordered like moves: the triple 1, 2, 3 is reported as x 2, y 3 and then colour
    // 1.
    receive(0, 803, SequenceBuilder().integer(5).sequence(triple(1, 2, 3)));
    receive(0, 808, SequenceBuilder().integer(5).sequence(triple(2, 4, 5)));
    receive(0, 804, integer(5));
    receive(0, 805, SequenceBuilder().integer(5).string("u1").string("3.5"));
    receive(0, 806, integer(5));
    receive(1, 931, SequenceBuilder().integer(5).string("d9").string("u2").string("qp").string("mk").string("hi"));
    receive(0, 1200, SequenceBuilder().integer(5).string("u2").string("Nick"));
    receive(0, 1204, SequenceBuilder().integer(5).string("u2").string("Nick"));
    receive(0, 1205, integer(5));
    receive(1, 830, integer(5));
    // One line per effective frame, in the order received. The final 1 of GMBegin has no
    // counterpart in the body of message 606.
    const QStringList expected{
        "ShowGmReqDlg 5 " + kRule19,
        "GMPlayOK 5",
        "GMPlayCancel 5",
        "ShowGmReqDlg 6 20/30/3 t2 r1 9x y0 g3 o1 w7 c2",
        "GMBegin 5 u1 1",
        "PlayGoStone u2 5 18 0 2 580 3",
        "PlayPassOne u2 5 570 0",
        "GMRegRequest 5",
        "GMRegResponse 5 1",
        "GMSurrend 5",
        "GMStdOffRequest 5",
        "GMStdOffResponse 5 0",
        "GMTimeFlow 5",
        "GMAPPCalcReq 5",
        "GMAPPCalcRsp 5 1",
        "GMContinue 5",
        "GMCalcDeadStone 5 2 3 1",
        "GMCalcDBAlive 5 4 5 2",
        "GMCalOVERReq 5",
        "GMCalResultReq 5 u1 3.5",
        "GMCalAgreeRst 5",
        "RecSmcDgm 5 d9 u2 qp mk hi",
        "DisConnectSomeOne 5 u2 Nick",
        "DisConnectUserGmLose 5 u2 Nick",
        "GmFailByDisconnect 5",
        "GMNotValid 5",
    };
    EXPECT_EQ(target.calls, expected);
    // Valid traffic, including the proposal answer without a receiver call, must not be reported
    // as an error.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(' ').toStdString();
}

TEST_F(GoPlayMessagesTest, HostileFramesAreDroppedBeforeAnyReceiver) {
    // The body is a factory because a SerObjectPtr can be used once and not copied; it is called
    // just before the frame is sent. The text in what names the failing case.
    struct Case {
        const char* what;
        qint32 type;
        qint32 op;
        std::function<SerObjectPtr()> body;
    };
    // The fill function is captured by value because the returned factory runs long after this
    // call has ended. The declared return type converts the built sequence to the common pointer
    // type.
    const auto seq = [](std::function<void(SequenceBuilder&)> fill) {
        return [fill]() -> SerObjectPtr {
            SequenceBuilder b;
            fill(b);
            return b.build();
        };
    };
    // Builds a complete move message, so that a case can spoil a single value and leave the rest
    // acceptable. The inner lambda copies the numbers since they are parameters of a call that is
    // over when it runs.
    const auto move = [&](qint32 col, qint32 x, qint32 y, qint32 bstime, qint32 secct) {
        return seq([=](SequenceBuilder& b) {
            b.integer(5).string("u2").integer(bstime).integer(secct).sequence(triple(col, x, y));
        });
    };
    // Many cases sit right beside an accepted value: x 19 against the valid 18, or a base time of
    // -2 against the valid -1. Others keep the values but change the shape, such as room 5 wrapped
    // in a sequence for 1205, or swap the message type, as with 601 of type 0 and 602 of type 1.
    const Case cases[] = {
        {"move off the board", 0, 701, move(1, 19, 0, 100, 1)},
        {"move at a negative point", 0, 701, move(1, -1, -1, 100, 1)},
        {"colour 3", 0, 701, move(3, 1, 1, 100, 1)},
        {"colour 0", 0, 701, move(0, 1, 1, 100, 1)},
        {"negative time", 0, 701, move(1, 1, 1, -5, 1)},
        {"absurd periods", 0, 701, move(1, 1, 1, 100, 1000000)},
        {"point of two numbers", 0, 701, seq([](SequenceBuilder& b) {
             b.integer(5).string("u2").integer(1).integer(1).sequence(SequenceBuilder().integer(1).integer(2));
         })},
        {"id as a number", 0, 701,
         seq([](SequenceBuilder& b) { b.integer(5).integer(7).integer(1).integer(1).sequence(triple(1, 1, 1)); })},
        {"pass without periods", 0, 704, seq([](SequenceBuilder& b) { b.integer(5).string("u2").integer(1); })},
        {"pass with a base below byo-yomi", 0, 704,
         seq([](SequenceBuilder& b) { b.integer(5).string("u2").integer(-2).integer(0); })},
        {"dead mark off the board", 0, 803, seq([](SequenceBuilder& b) { b.integer(5).sequence(triple(1, 0, 40)); })},
        {"seki mark of colour 7", 0, 808, seq([](SequenceBuilder& b) { b.integer(5).sequence(triple(7, 0, 0)); })},
        {"request on 21 lines", 0, 602, [&] { return SerObjectPtr(conditions(5, 21).build()); }},
        {"request with colour 4", 0, 602, [&] { return SerObjectPtr(conditions(5, 19, 4).build()); }},
        {"request of strings", 0, 602, seq([](SequenceBuilder& b) { b.string("5").string("a").string("b"); })},
        {"answer without room", 1, 601, seq([](SequenceBuilder& b) { b.integer(0); })},
        {"changed conditions not a sequence", 1, 601, seq([](SequenceBuilder& b) { b.integer(2).integer(5); })},
        {"601 of type 0", 0, 601, [&] { return SerObjectPtr(conditions(5).build()); }},
        {"602 of type 1", 1, 602, [&] { return SerObjectPtr(conditions(5).build()); }},
        {"start without black", 0, 606, [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(5)); }},
        {"resignation as text", 0, 706, [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>("5")); }},
        {"take-back answer without agree", 1, 703, seq([](SequenceBuilder& b) { b.integer(5); })},
        {"draw answer without agree", 1, 709, seq([](SequenceBuilder& b) { b.integer(5); })},
        {"count answer without agree", 0, 802, seq([](SequenceBuilder& b) { b.integer(5); })},
        {"count answer agree as number", 0, 802, seq([](SequenceBuilder& b) { b.integer(5).integer(1); })},
        {"result of two", 0, 805, seq([](SequenceBuilder& b) { b.integer(5).string("u1"); })},
        {"diagram short", 1, 931, seq([](SequenceBuilder& b) { b.integer(5).string("d").string("u"); })},
        {"disconnect without nick", 0, 1200, seq([](SequenceBuilder& b) { b.integer(5).string("u2"); })},
        {"game fail as sequence", 0, 1205, seq([](SequenceBuilder& b) { b.integer(5); })},
    };
    for (const Case& c : cases) {
        // The calls are cleared per case, but host.errors is left to accumulate because it is
        // examined after the loop.
        target.calls.clear();
        receive(c.type, c.op, c.body());
        EXPECT_TRUE(target.calls.isEmpty()) << c.what << ": " << target.calls.join('|').toStdString();
    }
    // The game-request frames, a short count answer and a short count
    // result report their malformed bodies; a short take-back or draw answer
    // has no effect.
    EXPECT_TRUE(host.errors.contains("602:1001"));
    EXPECT_TRUE(host.errors.contains("601:1001"));
    EXPECT_TRUE(host.errors.contains("805:1001"));
    EXPECT_TRUE(host.errors.contains("802:1001"));
    // These two checks pin down the silent treatment of short answers, so adding an error report
    // for them would be a visible change in behaviour.
    EXPECT_FALSE(host.errors.contains("703:1001"));
    EXPECT_FALSE(host.errors.contains("709:1001"));
}

// Builds a complete 1201 record for room 8 on a 9-line board. Moves, the count after the second
// "u2", and the first clock are adjustable, so a test can alter one of them while everything else
// stays acceptable.
template <typename Builder>
SequenceBuilder comeBackRecord(Builder&& moves, qint32 stfcut = 2, qint32 bktime = 600) {
    SequenceBuilder r;
    // Two clock pairs come first, then names and count, then the rule, moves and users. Unlike in
    // conditions(), the rule is nested one level deeper behind a string, whose text "ignored" does
    // not appear in the restored call.
    r.integer(8)
        .sequence(SequenceBuilder().integer(bktime).integer(3))
        .sequence(SequenceBuilder().integer(550).integer(2))
        .string("u2")
        .boolean(true)
        .string("u2")
        .integer(stfcut)
        .sequence(SequenceBuilder()
                      .string("ignored")
                      .sequence(SequenceBuilder().integer(10).integer(30).integer(3))
                      .sequence(SequenceBuilder()
                                    .integer(2)
                                    .integer(1)
                                    .integer(9)
                                    .integer(0)
                                    .integer(0)
                                    .boolean(false)
                                    .integer(7)
                                    .integer(1)))
        .sequence(moves)
        .sequence(SequenceBuilder().string("me").string("u2"));
    return r;
}

TEST_F(GoPlayMessagesTest, ComeBackRestoresTheGameInANewPlayRoom) {
    // The moves include both corner cases the reader must accept: the coordinates -1,-1, and 8,8
    // as the last point on 9 lines.
    receive(0, 1201,
            comeBackRecord(
                SequenceBuilder().sequence(triple(1, 2, 2)).sequence(triple(2, -1, -1)).sequence(triple(1, 8, 8))));
    // Follows 1201 because it addresses room 8, which that message has just opened. Both clocks
    // are nested pairs here too.
    receive(0, 1202,
            SequenceBuilder()
                .integer(8)
                .string("me")
                .string("u2")
                .sequence(SequenceBuilder().integer(500).integer(3))
                .sequence(SequenceBuilder().integer(400).integer(1))
                .string("me"));
    // The room must exist and have its play type before the game is restored, and its tab is shown
    // after that. The second message creates no further room; it updates the existing one and then
    // the caption.
    const QStringList expected{
        "crt_GoPlayRoomTab 8",
        "set_RMType_GMPlay",
        "ReContinueGameSelf 600 3 550 2 u2 1 u2 2 10/30/3 t2 r1 9x y0 g0 o0 w7 c1 1:2,2;2:-1,-1;1:8,8 me,u2",
        "show_LastRoomTab",
        "ReContinueGameOther 500 3 400 1 me u2 me",
        "update_FormCaption",
    };
    EXPECT_EQ(roomLog, expected);
}

// A side in byo-yomi reports a base time of -1; its moves, passes and
// come-backs are read like any other.
TEST_F(GoPlayMessagesTest, ByoYomiClockValuesAreRead) {
    receive(0, 701, SequenceBuilder().integer(5).string("u2").integer(-1).integer(2).sequence(triple(2, 3, 4)));
    receive(0, 704, SequenceBuilder().integer(5).string("u2").integer(-1).integer(1));
    // Zero periods together with a base of -1 is still within the accepted range.
    receive(0, 701, SequenceBuilder().integer(5).string("u2").integer(-1).integer(0).sequence(triple(1, 0, 0)));
    const QStringList expected{"PlayGoStone u2 5 3 4 2 -1 2", "PlayPassOne u2 5 -1 1", "PlayGoStone u2 5 0 0 1 -1 0"};
    EXPECT_EQ(target.calls, expected);
    receive(0, 1201, comeBackRecord(SequenceBuilder(), 0, -1));
    receive(0, 1202,
            SequenceBuilder()
                .integer(8)
                .string("me")
                .string("u2")
                .sequence(SequenceBuilder().integer(-1).integer(3))
                .sequence(SequenceBuilder().integer(-1).integer(1))
                .string("me"));
    // Stops the test before the indexed reads below if lines are missing. Four lines come from the
    // first message and two from the second, so the restore calls sit at positions 2 and 4.
    ASSERT_EQ(roomLog.size(), 6) << roomLog.join('|').toStdString();
    EXPECT_TRUE(roomLog[2].startsWith("ReContinueGameSelf -1 3 550 2")) << roomLog[2].toStdString();
    EXPECT_EQ(roomLog[4], "ReContinueGameOther -1 3 -1 1 me u2 me");
}

TEST_F(GoPlayMessagesTest, ComeBackWithAnEmptyMoveListRestoresAnEmptyBoard) {
    receive(0, 1201, comeBackRecord(SequenceBuilder(), 0));
    // Without a 1202 message there are just the four lines of opening and restoring.
    ASSERT_EQ(roomLog.size(), 4);
    // The double space is intended: the empty stone list is an empty field between the end of the
    // rule, "c1", and the users.
    EXPECT_TRUE(roomLog[2].contains("c1  me,u2")) << roomLog[2].toStdString();
}

TEST_F(GoPlayMessagesTest, HostileComeBackRecordsOpenNoRoom) {
    // A move off the 9-line board of the record's rule, a colour 3, a
    // negative clock, a negative move count, a move list longer than a game.
    SequenceBuilder tooMany;
    // The inclusive bound adds one move more than kMaxGameMoves. The moves themselves are valid,
    // which leaves the length as the reason for rejection.
    for (int i = 0; i <= goplay::kMaxGameMoves; ++i) tooMany.sequence(triple(1, 0, 0));
    receive(0, 1201, comeBackRecord(SequenceBuilder().sequence(triple(1, 9, 0))));
    receive(0, 1201, comeBackRecord(SequenceBuilder().sequence(triple(3, 1, 1))));
    // The limit is just below -1, the base time that the byo-yomi test requires to be accepted.
    receive(0, 1201, comeBackRecord(SequenceBuilder(), 0, -2));
    receive(0, 1201, comeBackRecord(SequenceBuilder(), -1));
    receive(0, 1201, comeBackRecord(std::move(tooMany)));
    // Gives a single clock as loose integers where the accepted form has two nested pairs.
    receive(0, 1202, SequenceBuilder().integer(8).string("me").string("u2").integer(500).integer(3).string("me"));
    // An empty log means that not even crt_GoPlayRoomTab ran, so a record has to be validated
    // completely before a room is opened for it.
    EXPECT_TRUE(roomLog.isEmpty()) << roomLog.join('|').toStdString();
}

}  // namespace

}  // namespace go_play_messages_test
