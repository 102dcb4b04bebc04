/*
 * Tests the general client messages, the room requests of the game handlers and posted board
 * diagrams against fakes. Outgoing requests pass through a handler or directly through the root,
 * end in a fake sender and are compared as readable text. Incoming bodies are encoded, decoded
 * again and dispatched by the root, after which the fake form, hall, rooms and dialogs write their
 * calls into one shared log. The order of lines in that log is part of what is checked. The
 * receive table serves two tests, once with intact bodies and once with damaged ones.
 */
#include "CKXCChsTrsBean.h"
#include "CKXGoTrsBean.h"
#include "CKXIChsTrsBean.h"
#include "CKXPDTrsBean.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "GameApplyMessages.h"
#include "HallUserMessages.h"
#include "ProtocolFakes.h"

#include "client/net/BodyReader.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace gnrl_messages_test {

using namespace prototest;
using net::SequenceBuilder;

namespace {

// A value as "I:5", "S:text", "B:1", "N" or "[...]".
QString describeValue(const TKXGONETSERObject* v) {
    // A missing value becomes "?", which no expected frame contains, so it appears as a readable
    // mismatch and not as a crash.
    if (!v) return QStringLiteral("?");
    // The tag is examined before the value is read, so the results of the ser helpers can be
    // dereferenced in the matching branch without another check.
    switch (v->get_Type()) {
    case SER_TAG_INTEGER: return QStringLiteral("I:%1").arg(*serInteger(v));
    case SER_TAG_STRING: return QStringLiteral("S:") + *serString(v);
    case SER_TAG_BOOLEAN: return QStringLiteral("B:") + yes(*serBoolean(v));
    case SER_TAG_NULL: return QStringLiteral("N");
    // Recurses into nested lists. A list holding 12 and a list of "a" and "b" is written "[I:12
    // [S:a S:b]]".
    case SER_TAG_SEQUENCE: {
        QStringList items;
        const auto* seq = static_cast<const TKXGONETSERSequenceObject*>(v);
        for (int i = 0; i < seq->count(); ++i) items << describeValue(seq->at(i));
        return "[" + items.join(' ') + "]";
    }
    // A kind that has no notation here is shown as "?" too, which makes the comparison fail
    // visibly.
    default: return QStringLiteral("?");
    }
}

// A frame as "type op body".
QString describeFrame(const QByteArray& frame) {
    const TKXGONETSERMessage msg(frame);
    // Must come before the fields are used. Returning a word in place of the frame lets the
    // comparison print what went wrong.
    if (!msg.isDecoded()) return QStringLiteral("undecodable");
    // The frames expected in these tests carry a Null attachment. Anything else is reported, since
    // the text form has no place for it and would hide it.
    if (msg.MSG_Body_ATTTCH->get_Type() != SER_TAG_NULL) return QStringLiteral("attachment");
    return QStringLiteral("%1 %2 ").arg(msg.get_Msg_Type()).arg(msg.get_Head_Operation()) +
           describeValue(msg.MSG_Body.get());
}

// Wires one handler to a root and a set of fakes, with a fresh set for each test. Derived fixtures
// add the game handlers to the same root and sender.
class GnrlMessagesTest : public ::testing::Test {
protected:
    GnrlMessagesTest() {
        registerGnrlMessages(root, handler);
        // Room 12 is the one open room at the start, so messages for 12 find a target while those
        // for 13 do not.
        form.addRoom(12, 2);
    }

    // Describes the frames in sending order, so a single comparison covers their content, their
    // number and their sequence.
    QStringList sentFrames() const {
        QStringList out;
        for (const QByteArray& f : sender.frames) out << describeFrame(f);
        return out;
    }

    // Sends the body through the encoder and back, so the handlers see a decoded message and not
    // the objects the test built. The body is given up by the caller. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    void receive(qint32 type, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        root.do_ReceiveTrs(msg);
    }

    // Declared ahead of form, which is constructed from it; the other fakes likewise precede root
    // and handler, which are built from them.
    QStringList log;
    Host host;
    Sender sender;
    Form form{log};
    WebMsgs webmsgs;
    // Supplies the one text that the "hall pair none" row expects to see in the message box.
    platform::MapLanguageTexts texts{{QStringLiteral("MSG_HAPAIR_NORM"), QStringLiteral("nobody")}};
    TKXGONETTransActionRoot root{host};
    TKXGnrlTrsBean handler{root, sender, form, webmsgs, texts};
};

// Short constructors for bodies made of a single value, which travel without a surrounding list.
SerObjectPtr I(qint32 v) { return std::make_unique<TKXGONETSERIntegerObject>(v); }
SerObjectPtr S(const char* v) { return std::make_unique<TKXGONETSERStringObject>(QString::fromUtf8(v)); }
SerObjectPtr B(bool v) { return std::make_unique<TKXGONETSERBooleanObject>(v); }

// A user-information reply: 87 items, user "u9", operation mark as given.
std::unique_ptr<TKXGONETSERSequenceObject> userClrInfoBody(qint32 opemark, int dropLast = 0) {
    // The items add up as 5 + 5 + 3 for the user, 5 times 14 for the games, then points, position
    // id, position list and operation mark: 13 + 70 + 4 = 87.
    SequenceBuilder b;
    b.string("u9").string("Nine").integer(86).integer(401).boolean(true);
    // Gives 100 to 104, so each of the five scores can be told from its neighbours; the reading
    // test looks for 104 in the last one.
    for (int g = 0; g < 5; ++g) b.integer(100 + g);
    b.string("f1").string("2026-12-01 10:00").string("5000");
    // Every game block has 2 integers, 7 texts and 5 integers. The level 20 + g and texts such as
    // "g3s6" carry their own position, so a reader that slips by one item gets a recognisably
    // wrong value.
    for (int g = 0; g < 5; ++g) {
        b.integer(20 + g).integer(3);
        for (int s = 0; s < 7; ++s) b.string(QStringLiteral("g%1s%2").arg(g).arg(s));
        for (int c = 0; c < 5; ++c) b.integer(c);
    }
    b.integer(77).string("pos");
    // The position list is one item of the body and holds records, hence the double nesting around
    // the single record 12, 0, 2, 3.
    b.sequence(SequenceBuilder().sequence(SequenceBuilder().integer(12).integer(0).integer(2).integer(3)));
    b.integer(opemark);
    auto body = b.build();
    // Items are cut from the end of the finished body, so dropLast = 1 removes the operation mark
    // and leaves the other 86 as they were.
    for (int i = 0; i < dropLast; ++i) body->the_value.pop_back();
    return body;
}

}  // namespace

// Covers the typed handler methods and the numbered requests behind them. The short rows show that
// a parameter list of the wrong size sends nothing, which the typed methods alone could not
// demonstrate.
TEST_F(GnrlMessagesTest, SendersBuildTheirFrames) {
    using Send = std::function<void(TKXGONETTransActionRoot&, TKXGnrlTrsBean&)>;
    // The text in what is printed on failure and identifies the row, which matters for refused
    // rows because their expected frame is empty.
    struct Case {
        const char* what;
        Send send;
        const char* frame;  // "" when nothing may be sent
    };
    // Builds a call that bypasses the typed methods. The id and parameters are captured by value
    // because the function runs later, after the arguments of trs are gone.
    auto trs = [](qint32 id, QStringList params) -> Send {
        return [id, params](TKXGONETTransActionRoot& r, TKXGnrlTrsBean&) { r.do_SendTrs(id, params); };
    };
    // Flags arrive as text, and the rows fix how they are read: "0" becomes B:0, while "false"
    // becomes B:1. Size checks also differ: request 1411 refuses a fourth parameter, whereas 1004
    // ignores a third one.
    const Case cases[] = {
        // List form, and its guard.
        {"profile",
         [](auto&, auto& h) {
             // The values 7 and "x" do not occur in the expected frame, which starts with the
             // nickname and has eleven items. The short row below supplies ten.
             h.dSnd_Grl_SpUsRgsIf(7, "x", "Nick", 1, "f3", 86, {20, 3, 4, 5, 6});
         },
         "0 51 [S:Nick I:1 S:f3 I:86 I:20 I:3 I:4 I:5 I:6 B:1 S:]"},
        {"profile short", trs(101, {"Nick", "1", "f3", "86", "20", "3", "4", "5", "6", "1"}), ""},
        {"register", [](auto&, auto& h) { h.dSnd_Grl_SckUsDoRgs("u1", "n1", "p1"); }, "0 301 [S:u1 S:n1 S:p1]"},
        {"register short", trs(102, {"u1", "n1"}), ""},
        {"game kind", [](auto&, auto& h) { h.dSnd_GmTpSel(2, "u4"); }, "0 6 [I:2 S:u4]"},
        {"hall ready", [](auto&, auto& h) { h.dSnd_GrlGm_RdyOrCnl(3, true); }, "0 20 [I:3 I:1]"},
        {"hall cancel", [](auto&, auto& h) { h.dSnd_GrlGm_RdyOrCnl(3, false); }, "0 20 [I:3 I:2]"},
        {"room ready", [](auto&, auto& h) { h.dSnd_GmRmRl_GmRdyCnl(12, true); }, "0 82 [I:12 B:1]"},
        {"room ready false text", trs(121, {"12", "false"}), "0 82 [I:12 B:1]"},
        {"room ready zero", trs(121, {"12", "0"}), "0 82 [I:12 B:0]"},
        {"room kind", [](auto&, auto& h) { h.dSnd_GmRmRl_GmTp(12, 1, "c1"); }, "0 86 [I:12 I:1 S:c1]"},
        {"create room", trs(1411, {"desc", "0", "pw"}), "0 903 [S:desc B:0 S:pw]"},
        {"create room short", trs(1411, {"desc", "0"}), ""},
        {"create room extra", trs(1411, {"desc", "0", "pw", "x"}), ""},
        {"challenger", trs(1412, {"12", "u2"}), "0 910 [I:12 S:u2]"},
        {"user info", trs(1601, {"1001", "u5", "2"}), "0 120 [I:1001 S:u5 I:2]"},
        {"user info short", trs(1601, {"1001", "u5"}), ""},
        {"user info not a number", trs(1601, {"x", "u5", "2"}), ""},
        {"user position", trs(1602, {"1", "u5"}), "0 122 [I:1 S:u5]"},
        {"store settings", trs(1811, {"1", "0", "false", "1", "0", "1", "0"}), "0 201 [B:1 B:0 B:1 B:1 B:0 B:1 B:0]"},
        {"store settings short", trs(1811, {"1", "0", "1", "1", "0", "1"}), ""},
        {"user command", trs(1010, {"u2", "cmd"}), "0 110 [S:u2 S:cmd]"},
        {"short message", trs(1650, {"u2", "hello"}), "0 151 [S:u2 S:hello]"},
        {"owner kick", trs(1651, {"12", "u2"}), "0 161 [I:12 S:u2]"},
        {"owner forbid", trs(1652, {"12", "u2"}), "0 163 [I:12 S:u2]"},
        {"owner permit", trs(1653, {"12", "u2"}), "0 165 [I:12 S:u2]"},
        {"manager kick room", trs(2200, {"12", "u2"}), "0 2000 [I:12 S:u2]"},
        {"manager kick platform", [](auto&, auto& h) { h.dSnd_MngTickOffUsPtFm("u2", 600, true); },
         "0 2002 [S:u2 I:600 B:1]"},
        {"manager forbid chat", [](auto&, auto& h) { h.dSnd_MngFbtUsMsg("u2", 60, false); }, "0 2004 [S:u2 I:60 B:0]"},
        {"manager judge", trs(2203, {"12", "1"}), "0 2006 [I:12 I:1]"},
        {"call manager", trs(2204, {"12", "u1", "2", ""}), "0 2008 [I:12 S:u1 I:2 S:]"},
        {"call manager short", trs(2204, {"12", "u1", "2"}), ""},
        {"system notice", [](auto&, auto& h) { h.dSnd_MngSysMsg(true, false, 0, "<b>x</b>"); },
         "0 2011 [B:1 B:0 I:0 S:<b>x</b>]"},
        // Single-value form, and its guard.
        {"computer id", [](auto&, auto& h) { h.dSnd_Grl_UsCmptId("cid"); }, "0 30 S:cid"},
        {"server counts", trs(120, {"3"}), "0 70 I:3"},
        {"server counts none", trs(120, {}), ""},
        {"hall pair", [](auto&, auto& h) { h.dSnd_GmRmRl_SHallPair(0); }, "0 88 I:0"},
        {"add friend", trs(1801, {"u5"}), "0 140 S:u5"},
        {"add friend none", trs(1801, {}), ""},
        {"block", trs(1802, {"u5"}), "0 146 S:u5"},
        {"remove friend", trs(1803, {"u5"}), "0 142 S:u5"},
        {"unblock", trs(1804, {"u5"}), "0 148 S:u5"},
        {"own settings", trs(1810, {"u1"}), "0 202 S:u1"},
        {"may chat again", trs(2206, {"u1"}), "0 2013 S:u1"},
        {"may chat again none", trs(2206, {}), ""},
        // The application chooses its frame by the number of parameters.
        {"apply", trs(1003, {"u7"}), "0 3 S:u7"},
        {"answer", trs(1004, {"0", "u7"}), "1 4 [I:0 S:u7]"},
        {"answer extra", trs(1004, {"1", "u7", "ignored"}), "1 4 [I:1 S:u7]"},
        {"apply nothing", trs(1003, {}), ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send(root, handler);
        // Tests the first character, so "" stands for an empty list of frames and not for a list
        // with one empty text.
        const QStringList expected = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sentFrames(), expected) << c.what;
    }
}

// The text comparison decodes with the same library that encoded, so a matching error on both
// sides would cancel out. Fixed bytes rule that out for one list body and one single-value body.
TEST_F(GnrlMessagesTest, ListAndSingleFramesAreBuiltByteForByte) {
    handler.dSnd_GrlGm_RdyOrCnl(0, true);
    handler.dSnd_GmRmRl_SHallPair(4);
    // Stops the test here if a frame is missing, because the indexing below would otherwise go out
    // of range.
    ASSERT_EQ(sender.frames.size(), 2);
    // Length, outer Sequence, type 0, head [20], body [I 0, I 1], Null.
    const QByteArray ready = QByteArray::fromHex(
        "00000038 30 00000033 0200000004 00000000 30 00000009 0200000004 00000014"
        "30 00000012 0200000004 00000000 0200000004 00000001 0500000000");
    // The lengths can be checked by hand: 9 for the type, 14 for the head, 23 for the body and 5
    // for Null make 51, or 0x33. Tag and length of the outer list add 5, giving 56, or 0x38, in
    // front. That first length does not count its own four bytes.
    EXPECT_EQ(sender.frames[0].toHex(), ready.toHex());
    // Body a single Integer 4 under head [88].
    const QByteArray pair = QByteArray::fromHex(
        "0000002A 30 00000025 0200000004 00000000 30 00000009 0200000004 00000058 0200000004 00000004 0500000000");
    // A bare Integer body takes 9 bytes where the list took 23, so the inner length falls to 37,
    // or 0x25, and the leading one to 42, or 0x2A.
    EXPECT_EQ(sender.frames[1].toHex(), pair.toHex());
}

namespace {

// One incoming message with the log lines it must produce, in order. An empty list of calls means
// that the message is expected to be ignored.
struct ReceiveCase {
    const char* what;
    qint32 type;
    qint32 op;
    // A function and not a finished body, because receive consumes what it is given and the
    // malformed test needs two bodies from some rows.
    std::function<SerObjectPtr()> body;
    QStringList calls;
    // The last item is needed: without it nothing is called.
    bool lastItemNeeded = true;
};

// The two overloads accept a named builder as well as a temporary one, such as the bare
// SequenceBuilder() of "server counts empty". Both return the general pointer type that the table
// stores.
SerObjectPtr seq(SequenceBuilder& b) { return b.build(); }
SerObjectPtr seq(SequenceBuilder&& b) { return b.build(); }

// Shared by the intact and the malformed test. Rows end in false when the body stays usable
// without its last item: a list of any length, an optional trailing value or one the handler does
// not read. A new row with such a body needs the same flag, or the malformed test will fail on it.
std::vector<ReceiveCase> receiveCases() {
    return {
        // Login and profile.
        {"profile accepted", 1, 50, [] { return I(3); }, {"form.dts_Rec_SpUsRgsIf 3"}},
        {"profile refused", 1, 52, [] { return I(3008); }, {"form.dts_Rec_SpUsRgsIf_Err 3008"}},
        {"registration", 1, 302, [] { return I(0); }, {"login.do_NetRec_UsDoRgs 0"}},
        {"computer id", 1, 31, [] { return B(true); }, {"form.set_IsBeRecHdId 1"}},
        {"server counts",
         1,
         71,
         [] {
             // Each inner pair becomes "first:second", so the two records are expected as
             // "1:50,2:7". Dropping one still leaves a valid, shorter list.
             return seq(SequenceBuilder()
                            .sequence(SequenceBuilder().integer(1).integer(50))
                            .sequence(SequenceBuilder().integer(2).integer(7)));
         },
         {"form.doNt_Rec_SrvLstUsCt 1:50,2:7"},
         false},
        {"server counts empty", 1, 71, [] { return seq(SequenceBuilder()); }, {"form.doNt_Rec_SrvLstUsCt "}, false},
        // Applications, readiness, pairing and game rooms.
        {"application", 0, 4, [] { return S("u7"); }, {"form.dotrs_RecGMApply u7"}},
        {"answer",
         1,
         3,
         [] { return seq(SequenceBuilder().integer(0).string("u7").boolean(true)); },
         {"form.dotrs_RecGMResponse 0 u7 1"}},
        {"other tabs full", 1, 10, [] { return S("u7"); }, {"form.dts_RecUsCNotRspGmAppByRmOvFw u7"}},
        {"own tabs full",
         1,
         11,
         [] { return seq(SequenceBuilder().string("u7").integer(1)); },
         {"form.dts_RecRmOvFwByGmApp u7 1"}},
        {"ready count, any game type",
         1,
         21,
         [] { return seq(SequenceBuilder().integer(9).integer(4)); },
         {"hall.usnote_UpdUsCt 9 4 1"}},
        {"ready counts",
         1,
         22,
         [] { return seq(SequenceBuilder().integer(5).integer(6).integer(7).integer(8).integer(9)); },
         {"hall.usnote_UpdUsCt 0 5 1", "hall.usnote_UpdUsCt 1 6 1", "hall.usnote_UpdUsCt 2 7 1",
          "hall.usnote_UpdUsCt 3 8 1", "hall.usnote_UpdUsCt 4 9 1"}},
        {"reward",
         1,
         40,
         [] { return seq(SequenceBuilder().integer(12).integer(1).integer(100).integer(0)); },
         {"room12.add_ChatMsg reward(12,1,100,0)"}},
        {"owner change",
         1,
         81,
         [] { return seq(SequenceBuilder().integer(12).string("u2")); },
         {"room12.doRec_UsOwnerId u2"}},
        {"room ready",
         1,
         83,
         [] { return seq(SequenceBuilder().integer(12).string("u2").boolean(false)); },
         {"room12.dRec_GmRdyCnl u2 0"}},
        {"room ready refused",
         1,
         84,
         [] { return seq(SequenceBuilder().integer(12).integer(5)); },
         {"room12.dRec_GmRdyCnl_Err 5"}},
        {"paired",
         1,
         85,
         [] { return seq(SequenceBuilder().integer(12).string("a").string("b").boolean(true)); },
         {"room12.dRec_GmUsPair a b 1"}},
        {"ready users",
         1,
         87,
         [] { return seq(SequenceBuilder().integer(12).sequence(SequenceBuilder().string("a").string("b"))); },
         {"room12.dRec_UsRdyIf a,b"}},
        {"hall pair none", 1, 89, [] { return I(-1); }, {"form.Show_KXFMsgDlg nobody 20 1"}},
        {"hall pair", 1, 89, [] { return I(12); }, {"form.dotrs_AppComInRoom 12"}},
        {"room created", 1, 913, [] { return I(44); }, {"form.dotrs_CrtGameRoom 44"}},
        {"paired room",
         2,
         107,
         [] { return seq(SequenceBuilder().integer(45).integer(1).string("own").string("chg")); },
         {"form.dotrs_CrtGameRoom 45 1 own chg"},
         false},
        {"paired room without challenger",
         2,
         107,
         [] { return seq(SequenceBuilder().integer(45).integer(1).string("own")); },
         {"form.dotrs_CrtGameRoom 45 1 own "}},
        {"paired room too short", 2, 107, [] { return seq(SequenceBuilder().integer(45).integer(1)); }, {}},
        {"school room created",
         1,
         1024,
         [] { return seq(SequenceBuilder().integer(46).boolean(true)); },
         {"form.dotrs_CrtSchoolRoom 46 1"}},
        {"user enters a room",
         1,
         907,
         [] { return seq(SequenceBuilder().integer(12).string("u2")); },
         {"form.dotrs_UserEnterRoom 12 u2"}},
        {"enter notice too short", 1, 907, [] { return seq(SequenceBuilder().integer(12)); }, {}},
        {"user leaves a room",
         0,
         990,
         [] { return seq(SequenceBuilder().integer(12).string("u2")); },
         {"form.dotrs_UserExitRoom 12 u2"}},
        {"challenger seat",
         1,
         920,
         [] { return seq(SequenceBuilder().integer(44).integer(1)); },
         {"form.dotrs_SetGmRmChallanger 44 1"}},
        // User information, friends, blocked users and settings.
        {"user information",
         1,
         121,
         []() -> SerObjectPtr { return userClrInfoBody(2); },
         {"form.del_Dlg 101", "hall.doSetBtnEnb_SrchUser 1", "dlg.set_UsAllInfo u9", "form.showDlg_InCenter",
          "dlg.to_ShowUsPosDrt"}},
        {"friend added",
         1,
         141,
         [] { return seq(SequenceBuilder().string("u5").string("Five").integer(20)); },
         {"form.dotrs_RspAddUserToSAct 3 u5 Five"},
         false},
        {"blocked",
         1,
         147,
         [] { return seq(SequenceBuilder().string("u5").string("Five")); },
         {"form.dotrs_RspAddUserToSAct 2 u5 Five"},
         false},
        {"friend removed", 1, 143, [] { return S("u5"); }, {"form.dotrs_RspDelUserToSAct 3 u5"}},
        {"unblocked", 1, 149, [] { return S("u5"); }, {"form.dotrs_RspDelUserToSAct 2 u5"}},
        {"settings",
         1,
         203,
         [] {
             // Seven switches spread over thirteen places. The first five fill places 0 to 4, the
             // sixth goes to 10 and the seventh to 12, while the rest stay 0. So 1, 0, 1, 0, 1, 1,
             // 1 is expected as 1010100000101.
             return seq(SequenceBuilder()
                            .boolean(true)
                            .boolean(false)
                            .boolean(true)
                            .boolean(false)
                            .boolean(true)
                            .boolean(true)
                            .boolean(true));
         },
         {"form.dotrs_RspUserSetInfo 1010100000101"}},
        // Commands, short messages, owners and managers.
        {"user command",
         1,
         111,
         [] { return seq(SequenceBuilder().string("u2").string("c")); },
         {"form.do_ReceiveUsCmd u2 c"}},
        {"short message",
         1,
         152,
         [] { return seq(SequenceBuilder().string("u2").string("hi")); },
         {"form.dotrs_UserRecSendShortMsg u2 hi"}},
        {"kicked by owner", 1, 162, [] { return I(12); }, {"form.dotrs_UserRecTickOffRm 12 1"}},
        {"chat banned by owner", 1, 164, [] { return I(12); }, {"form.dotrs_UserRecForbidMsg 12 1"}},
        {"chat permitted", 1, 166, [] { return I(12); }, {"form.dotrs_UserRecPermitMsg 12"}},
        {"kicked by manager", 1, 2001, [] { return I(12); }, {"form.dotrs_UserRecTickOffRm 12 0"}},
        {"off the service",
         1,
         2003,
         [] { return seq(SequenceBuilder().string("u1").integer(600).boolean(true)); },
         {"form.dts_RecIsTickOffPtFm 600 1"}},
        {"chat ban everywhere",
         1,
         2005,
         [] { return seq(SequenceBuilder().string("u1").integer(60).boolean(true).boolean(false)); },
         {"form.dts_RecIsFbtMsgAll 60 1 0"}},
        {"judgement",
         1,
         2007,
         [] { return seq(SequenceBuilder().integer(12).integer(2)); },
         {"form.net_GMRMNtMngResult 12 2"}},
        {"manager called",
         1,
         2009,
         [] { return seq(SequenceBuilder().integer(12).string("u3").integer(1).string("unread")); },
         {"form.dotrs_NtMngBeCalled 12 u3 1"},
         false},
        {"notice with room link",
         1,
         2012,
         [] { return seq(SequenceBuilder().boolean(false).boolean(true).integer(12).string("<b>n</b>")); },
         {"hall.add_HallInfo cominroom(12,<b>n</b>) 0", "room12.add_ChatMsg cominroom(12,<b>n</b>)",
          "grp.add_WebShowMsg cominroom(12,<b>n</b>)"}},
        {"notice for the hall, link without room",
         1,
         2012,
         [] { return seq(SequenceBuilder().boolean(true).boolean(true).integer(0).string("n")); },
         {"hall.add_HallInfo sys(n,0) 0"}},
        {"empty notice",
         1,
         2012,
         [] { return seq(SequenceBuilder().boolean(false).boolean(false).integer(0).string("")); },
         {}},
        {"manager result",
         1,
         2014,
         [] { return seq(SequenceBuilder().integer(1).integer(2).string("u4").string("Four").integer(60)); },
         {"hall.dShowMngDlg_Rst 1 2 u4 Four 60"}},
    };
}

}  // namespace

// Sends every row intact and expects exactly its calls, including none for the rows that are too
// short or empty.
TEST_F(GnrlMessagesTest, ReceivedMessagesReachTheirTargets) {
    for (const ReceiveCase& c : receiveCases()) {
        log.clear();
        receive(c.type, c.op, c.body());
        EXPECT_EQ(log, c.calls) << c.what;
    }
    // Checked once after the loop, so an error or exception reported for any row fails the test.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(' ').toStdString();
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(' ').toStdString();
}

// Damages each usable row in two ways and expects silence: no partial call, no error and no
// exception.
TEST_F(GnrlMessagesTest, MalformedBodiesAreDroppedCleanly) {
    for (const ReceiveCase& c : receiveCases()) {
        // Rows that already expect no call would pass whatever is done to them, so they are left
        // out.
        if (c.calls.isEmpty()) continue;
        // A Null body, and a body one item short.
        log.clear();
        // Replaces the whole body by Null, which has to be refused by handlers that expect a list
        // and by those that expect a single value.
        receive(c.type, c.op, std::make_unique<TKXGONETSERNullObject>());
        EXPECT_TRUE(log.isEmpty()) << c.what << ": " << log.join(" | ").toStdString();
        SerObjectPtr body = c.body();
        // A single value has no last item to remove, and where that item is optional a call would
        // be correct.
        if (body->get_Type() != SER_TAG_SEQUENCE || !c.lastItemNeeded) continue;
        // The tag check above makes this cast valid. Cutting the finished body keeps its remaining
        // items intact, so the missing one is the sole difference.
        static_cast<TKXGONETSERSequenceObject&>(*body).the_value.pop_back();
        log.clear();
        receive(c.type, c.op, std::move(body));
        EXPECT_TRUE(log.isEmpty()) << c.what << " short: " << log.join(" | ").toStdString();
    }
    // A nested record of another kind.
    receive(1, 87, seq(SequenceBuilder().integer(12).string("a")));
    // The outer list is correct but its entry is an integer and not a pair. The entry is skipped
    // and the form still receives the list, now empty.
    receive(1, 71, seq(SequenceBuilder().integer(1)));
    // The single line belongs to message 71, which also proves that message 87, with a text in
    // place of its user list, called nothing.
    EXPECT_EQ(log, QStringList{"form.doNt_Rec_SrvLstUsCt "});
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_TRUE(host.exceptions.isEmpty());
}

// The bodies are well formed and name room 13, which was never added. Each room message must look
// up its room first and end quietly when there is none.
TEST_F(GnrlMessagesTest, MessagesForRoomsThatAreNotOpenAreDropped) {
    receive(1, 81, seq(SequenceBuilder().integer(13).string("u2")));
    receive(1, 83, seq(SequenceBuilder().integer(13).string("u2").boolean(true)));
    receive(1, 84, seq(SequenceBuilder().integer(13).integer(5)));
    receive(1, 85, seq(SequenceBuilder().integer(13).string("a").string("b").boolean(true)));
    receive(1, 87, seq(SequenceBuilder().integer(13).sequence(SequenceBuilder().string("a"))));
    receive(1, 40, seq(SequenceBuilder().integer(13).integer(1).integer(100).integer(0)));
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    EXPECT_TRUE(host.errors.isEmpty());
}

// Samples fields from the start, middle and end of the long body, so that an item read out of step
// cannot go unnoticed.
TEST_F(GnrlMessagesTest, UserInformationIsReadInFullAndRefusedWhenShort) {
    // With the dialog already visible and mark 1, the log ends in setSDlg_ToFront. The table row
    // with mark 2 ends in showDlg_InCenter and to_ShowUsPosDrt.
    form.dlg.visible = true;
    receive(1, 121, userClrInfoBody(1));
    EXPECT_EQ(log, (QStringList{"form.del_Dlg 101", "hall.doSetBtnEnb_SrchUser 1", "dlg.set_UsAllInfo u9",
                                "form.setSDlg_ToFront"}));
    // Refers to the copy held by the fake dialog, so the fields are checked before another message
    // is received.
    const TKXUsAllInfo& info = form.dlg.last;
    EXPECT_EQ(info.usnick, "Nine");
    EXPECT_EQ(info.grpid, 401);
    EXPECT_TRUE(info.scrini);
    EXPECT_EQ(info.zkscrwzq, 104);
    EXPECT_EQ(info.virmoney, "5000");
    EXPECT_EQ(info.games[0].level, 20);
    EXPECT_EQ(info.games[4].level, 24);
    EXPECT_EQ(info.games[3].csmctscr, "g3s6");
    EXPECT_EQ(info.games[4].zkctchp_csm, 4);
    EXPECT_EQ(info.zkgv_points, 77);
    EXPECT_EQ(info.usposid, "pos");
    // The element is accessed next, so an empty list has to end the test here.
    ASSERT_EQ(info.posinfo.size(), 1);
    EXPECT_EQ(info.posinfo[0].uspos_roomid, 12);
    EXPECT_EQ(info.posinfo[0].uspos_actn, 3);

    log.clear();
    // With 86 of 87 items nothing at all may happen; even the closing of the old dialog has to
    // wait until the body has been read completely.
    receive(1, 121, userClrInfoBody(1, 1));
    EXPECT_TRUE(log.isEmpty());
}

// Hall and login window may be missing while messages still arrive. Message 302 needs the login,
// 21 and 2014 the hall, and all three must then pass without a call.
TEST_F(GnrlMessagesTest, TargetsThatAreAbsentAreSkipped) {
    form.hasHall = false;
    form.hasLogin = false;
    receive(1, 302, I(0));
    receive(1, 21, seq(SequenceBuilder().integer(0).integer(4)));
    receive(1, 2014, seq(SequenceBuilder().integer(1).integer(2).string("u4").string("Four").integer(60)));
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
}

// The fourth item of a reward is added to the user's own diamonds: 5 + 3 = 8. A negative amount is
// not subtracted, so -4 leaves 8.
TEST_F(GnrlMessagesTest, RewardDiamondsAddToTheOwnMoney) {
    form.self.omny_dmd = 5;
    receive(1, 40, seq(SequenceBuilder().integer(12).integer(1).integer(0).integer(3)));
    EXPECT_EQ(form.self.omny_dmd, 8);
    receive(1, 40, seq(SequenceBuilder().integer(12).integer(1).integer(0).integer(-4)));
    EXPECT_EQ(form.self.omny_dmd, 8);
}

// Fixes where exceptions end. Failures in the hall are caught inside the handler, while a failure
// in a room reaches the host and is recorded there.
TEST_F(GnrlMessagesTest, GuardedCallsSwallowFailuresAndRoomRulesPassThemOn) {
    form.hall.throwing = true;
    // This message leads to five hall calls. The fake hall throws, yet nothing may arrive at the
    // host.
    receive(1, 22, seq(SequenceBuilder().integer(5).integer(6).integer(7).integer(8).integer(9)));
    EXPECT_TRUE(host.exceptions.isEmpty());

    // One failing pane does not stop the others.
    receive(1, 2012, seq(SequenceBuilder().boolean(false).boolean(false).integer(0).string("n")));
    // The hall comes first in the order of panes and fails, but the room and the group after it
    // still receive the notice.
    EXPECT_EQ(log, (QStringList{"room12.add_ChatMsg sys(n,0)", "grp.add_WebShowMsg sys(n,0)"}));

    form.rooms.first()->throwing = true;
    receive(1, 83, seq(SequenceBuilder().integer(12).string("u2").boolean(true)));
    // The recorded text joins the exception's message with operation 83, which shows that the host
    // learned of the failure and which message caused it.
    EXPECT_EQ(host.exceptions, QStringList{"room failed:83"});
}

// Follows one user and some rooms through arrival, update and removal, and checks which views are
// told and in what order.
TEST_F(GnrlMessagesTest, HallListsAndUserUpdatesReachEveryView) {
    // A second room is needed to see that a user update goes to every open room and not just to
    // the first.
    form.addRoom(14, 3);
    TKXGoUserInfo user;
    user.user_id = QStringLiteral("u8");
    handler.dRec_Grl_UserLgInOrUpd(&user);
    EXPECT_EQ(log, (QStringList{"hall.user_Add 1 u8 1", "room12.update_user u8", "room14.update_user u8",
                                "grp.sgrp_UsIfStsChg u8"}));
    // Getting past this line is the check: a null user must not be dereferenced.
    handler.dRec_Grl_UserLgInOrUpd(nullptr);

    log.clear();
    // Room 12 is listed twice on purpose. Destroying it takes out a single entry, leaving 7 and
    // 12, while the chat list with one entry becomes empty.
    form.fbdEnter = {7, 12, 12};
    form.fbdChat = {12};
    handler.dRec_Grl_RoomDestroy(12);
    EXPECT_EQ(log, QStringList{"hall.roomAll_Delete 12"});
    EXPECT_EQ(form.fbdEnter, (QList<qint32>{7, 12}));
    EXPECT_TRUE(form.fbdChat.isEmpty());

    log.clear();
    TKXGoRoomInfo room;
    room.room_num = 30;
    // Creating a room and logging a user out share one log, so the expected list also shows that
    // the hall hears of the logout before the group does.
    handler.dRec_Grl_RoomCrtOrUpd(&room);
    handler.dRec_Grl_UserLgOut(QStringLiteral("u8"));
    EXPECT_EQ(log, (QStringList{"hall.roomAll_Add 30 1", "hall.user_Delete 1 u8", "grp.sgrp_GpUsOutLeave u8"}));
}

// The sole room is of kind 1. Notice n goes out through the variant that leaves such rooms out and
// reaches the hall alone; m goes through the plain variant and reaches the room as well.
TEST_F(GnrlMessagesTest, NoticesSkipSchoolRoomsWhenAsked) {
    form.rooms.clear();
    form.addRoom(20, 1);
    handler.doSendWebMsgToAllRm_ExScl(QStringLiteral("n"), false);
    handler.doSendWebMsgToAllRm(QStringLiteral("m"), false);
    EXPECT_EQ(log, (QStringList{"hall.add_HallInfo n 0", "hall.add_HallInfo m 0", "room20.add_ChatMsg m"}));
}

// Thirteen switches are held but seven are sent. Switches 1, 4 and 12 appear at positions 1, 4 and
// 6 of the parameters, while 5 and 11 are set here to prove that they leave no trace.
TEST(UserSetting, SwitchesTravelAsSevenParameters) {
    USER_SETTING s;
    s.bytes[1] = s.bytes[4] = s.bytes[12] = true;
    s.bytes[5] = s.bytes[11] = true;  // not on the wire
    EXPECT_EQ(s.wireParams(), (QStringList{"0", "1", "0", "0", "1", "0", "1"}));
}

// ---- The hall's room requests and the game handlers' hall senders

namespace {

// The hall and main window as game applications reach them.
class ApplyTarget final : public TKXGameApplyTarget {
public:
    // Looks at the block list alone, whether or not the user is online, so the two conditions can
    // be set up independently.
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    // Returns a pointer that the map still owns, or null for a user who is not online.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto found = online.find(usid);
        return found == online.end() ? nullptr : found->second.get();
    }
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override {
        log << "cmd " + userid + " " + cmdmsg;
    }
    void Show_KXFMsgDlg(const QString& showstr) override { log << "box " + showstr; }
    // Wraps the id in tags so that a log line shows the notice text was made by this method and
    // then passed to the hall.
    QString get_GMApplyWebStr(const TKXGoUserInfo& user) const override { return "<i>" + user.user_id + "</i>"; }
    void add_HallInfo(const QString& html, bool isbr) override { log << "hall " + html + " " + yes(isbr); }

    // The second argument sets ustp_ptf, the field by which the application test tells managers,
    // here 8 and 9, from ordinary users.
    void addUser(const char* id, qint32 ptf) {
        auto user = std::make_unique<TKXGoUserInfo>();
        user->user_id = QString::fromUtf8(id);
        user->ustp_ptf = ptf;
        // The key is read before the pointer changes hands, since std::move is only a cast and the
        // transfer happens inside the assignment.
        online[user->user_id] = std::move(user);
    }
    QStringList blocked;
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> online;
    QStringList log;
};

}  // namespace

// Adds five game handlers to the general fixture. The base constructor has already registered the
// general messages on the same root, so requests such as 1003 and 1501 work here too.
class GameHallSendersTest : public GnrlMessagesTest {
protected:
    GameHallSendersTest() {
        registerGoHallMessages(root, go);
        registerCChsHallMessages(root, cchs);
        registerIChsHallMessages(root, ichs);
        registerPDHallMessages(root, pd);
        registerWZQHallMessages(root, wzq);
        // Four users for four outcomes. The blocked user b2 is online as well, so a refusal for b2
        // comes from the block and not from absence.
        target.addUser("u1", 0);
        target.addUser("m8", 8);
        target.addUser("m9", 9);
        target.addUser("b2", 0);
        target.blocked << QStringLiteral("b2");
    }
    // Kept apart from the texts of the base fixture and holding only the refusal for managers,
    // which the box lines below repeat.
    platform::MapLanguageTexts gameTexts{{QStringLiteral("ERR_ZKADM_NOTAPPGM"), QStringLiteral("no managers")}};
    ApplyTarget target;
    TKXGoTrsBean go{root, sender, target, gameTexts};
    TKXCChsTrsBean cchs{root, sender, target, gameTexts};
    TKXIChsTrsBean ichs{root, sender, target, gameTexts};
    TKXPDTrsBean pd{root, sender, target, gameTexts};
    TKXWZQTrsBean wzq{root, sender, target, gameTexts};
};

// Runs the room and application requests of the different games through one table, because they
// share their shapes and differ in operation numbers.
TEST_F(GameHallSendersTest, SendersBuildTheirFrames) {
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* frame;  // "" when nothing may be sent
    };
    // Captures the parameters by value, as the returned function outlives the call that made it;
    // root is reached through the fixture.
    auto trs = [this](qint32 id, QStringList params) { return [this, id, params] { root.do_SendTrs(id, params); }; };
    // Argument order and wire order are not the same for class rooms: the call with 200, 1, 401,
    // "pw" is expected as S:pw I:401 I:1 I:200. Game rooms take a password as third item, relay
    // rooms have two items, and an application is the bare user id.
    const Case cases[] = {
        {"enter room", trs(1410, {"12", "pw"}), "0 904 [I:12 S:pw]"},
        {"enter room short", trs(1410, {"12"}), ""},
        {"leave room", trs(1400, {"12", "u1"}), "0 990 [I:12 S:u1]"},
        {"leave room short", trs(1400, {"12"}), ""},
        {"school room", trs(1501, {"d", "1", "pw", "401", "1", "200"}), "0 1001 [S:d B:1 S:pw I:401 I:1 I:200]"},
        {"school room short", trs(1501, {"d", "1", "pw", "401", "1"}), ""},
        {"web broadcast room", [this] { handler.doSnd_CrtNetBocRm(2, "http://x/", "live"); },
         "0 1180 [I:2 S:http://x/ S:live]"},
        {"go relay room", [this] { go.dts_GOAppCrtVRGmRm("d", true); }, "0 1100 [S:d B:1]"},
        {"cchs game room", [this] { cchs.dotrs_CChsAppCrtGmRm("d", true, "pw"); }, "0 20200 [S:d B:1 S:pw]"},
        {"cchs class room", [this] { cchs.dotrs_CChsAppCrtSCLRM("d", false, 200, 1, 401, "pw"); },
         "0 20210 [S:d B:0 S:pw I:401 I:1 I:200]"},
        {"cchs class room extra", trs(20041, {"d", "0", "pw", "401", "1", "200", "x"}), ""},
        {"cchs relay room", [this] { cchs.dts_CCAppCrtVRGmRm("d", false); }, "0 21100 [S:d B:0]"},
        {"ichs game room", [this] { ichs.dotrs_IChsAppCrtGmRm("d", false, ""); }, "0 30200 [S:d B:0 S:]"},
        {"ichs class room", [this] { ichs.dotrs_IChsAppCrtSCLRM("d", true, 0, 3, 0, ""); },
         "0 30210 [S:d B:1 S: I:0 I:3 I:0]"},
        {"ichs relay room", [this] { ichs.dts_ICAppCrtVRGmRm("d", true); }, "0 31100 [S:d B:1]"},
        {"draughts game room", [this] { pd.dSnd_NGm_CrtNRm("d", true, "pw"); }, "0 40100 [S:d B:1 S:pw]"},
        {"draughts game room short", trs(40018, {"d", "1"}), ""},
        {"gomoku game room", [this] { wzq.dSnd_NGm_CrtNRm("d", false, "pw"); }, "0 50100 [S:d B:0 S:pw]"},
        {"cchs apply", [this] { cchs.dotrs_CChsGMApply("u1"); }, "0 20003 S:u1"},
        {"ichs apply", [this] { ichs.dotrs_IChsGMApply("u1"); }, "0 30003 S:u1"},
        {"draughts apply", [this] { pd.dSnd_NGm_ApplyGm("u1"); }, "0 40001 S:u1"},
        {"gomoku apply", [this] { wzq.dSnd_NGm_ApplyGm("u1"); }, "0 50001 S:u1"},
        {"apply nothing", trs(50001, {}), ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send();
        const QStringList expected = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sentFrames(), expected) << c.what;
    }
}

// The watching room of a game not started yet reaches the room opener.
TEST_F(GameHallSendersTest, AWatchingRoomNoticeReachesTheRoomOpener) {
    // Declared before use in this test alone; it records room, users and owner on one line so that
    // a notice can be compared whole.
    struct Opener final : TKXGoRoomOpener {
        void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) override {
            log << QStringLiteral("%1 ").arg(roomid) + uslist.join(',') + " " + ownid;
        }
        QStringList log;
    } opener;
    // The handler belongs to the fixture and outlives this local object. Setting the opener back
    // to null below also keeps the handler from holding a pointer to a destroyed object.
    go.setRoomOpener(&opener);
    // Gives a new builder on each call, so the four messages do not share a list.
    const auto users = [] {
        SequenceBuilder b;
        b.string("u1").string("u2");
        return b;
    };
    receive(1, 906, SequenceBuilder().integer(7).sequence(users()).string("u1").build());
    // Too short, and a user list that is not a list.
    receive(1, 906, SequenceBuilder().integer(7).sequence(users()).build());
    // Text stands where the user list belongs. The item count is right, so it is the kind of the
    // second item that has to be checked.
    receive(1, 906, SequenceBuilder().integer(7).string("u1").string("u1").build());
    // One line after three messages shows that the two faulty ones were not passed on.
    EXPECT_EQ(opener.log, QStringList{QStringLiteral("7 u1,u2 u1")});
    go.setRoomOpener(nullptr);
    // The same valid notice as at the start, now without an opener: it has to be dropped, and the
    // log keeps its single line.
    receive(1, 906, SequenceBuilder().integer(7).sequence(users()).string("u1").build());
    EXPECT_EQ(opener.log.size(), 1);
}

// The check runs in front of the send and decides between four results: send with a hall notice, a
// local command for a blocked user, silence for an unknown one and a box for managers.
TEST_F(GameHallSendersTest, ApplicationsCheckTheUserFirst) {
    struct Case {
        const char* usid;
        bool sent;
        QStringList log;
    };
    const Case cases[] = {
        {"u1", true, {"hall <i>u1</i> 1"}},
        {"b2", false, {"cmd b2 ps_03"}},  // blocked: a local notice only
        {"u404", false, {}},              // not in the hall: nothing
        {"m8", false, {"box no managers"}},
        {"m9", false, {"box no managers"}},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        target.log.clear();
        // The send is passed in as a function and so runs only if the check lets it. Its return
        // value becomes the result for an accepted user.
        const bool sent = do_ApplyForGame(target, gameTexts, QString::fromUtf8(c.usid),
                                          [this, &c] { return root.do_SendTrs(1003, {QString::fromUtf8(c.usid)}); });
        EXPECT_EQ(sent, c.sent) << c.usid;
        EXPECT_EQ(sender.frames.size(), c.sent ? 1 : 0) << c.usid;
        EXPECT_EQ(target.log, c.log) << c.usid;
    }
    // A send that fails shows no notice.
    target.log.clear();
    // The user passes the check but the send reports failure. The hall notice depends on that
    // result, so it must not claim an application that never left.
    EXPECT_FALSE(do_ApplyForGame(target, gameTexts, QStringLiteral("u1"), [] { return false; }));
    EXPECT_TRUE(target.log.isEmpty());
}

// ---- Board diagrams posted to the hall or a group

TEST_F(GnrlMessagesTest, DiagramsReachTheHallOrTheOwnGroupUnlessBlockedOrElsewhere) {
    // Fixes the class name registered for type 1, operation 2236, before its behaviour is tested.
    EXPECT_STREQ(root.receiveClassName(1, 2236), "TXAct_HAGPSmcDgm");
    // Makes the user a member of group 7. Both this id and ustp_grp matter: further down the id
    // stays and the other field is cleared, which is enough to stop delivery.
    form.self.user_orgid = 7;
    form.self.ustp_grp = 4;
    form.hall.blocked << QStringLiteral("bad");
    // The destination selects the receiver: -1 is the hall, and any other number has to equal the
    // user's own group. The remaining six items stay the same, so the rows differ in destination
    // and sender alone.
    const auto diagram = [](qint32 todest, const char* usid) {
        return SequenceBuilder()
            .integer(todest)
            .string("d1")
            .string(usid)
            .integer(2)
            .string("rec")
            .string("marks")
            .string("<b>note</b>")
            .build();
    };
    receive(1, 2236, diagram(-1, "u1"));
    EXPECT_EQ(log, QStringList{"hall.rec_UsScmDgm d1 u1 2 rec|marks|<b>note</b>"});

    log.clear();
    receive(1, 2236, diagram(7, "u1"));
    EXPECT_EQ(log, QStringList{"form.sgrp_UsScmDgm d1 u1"});

    // The messages from here on must leave no line, so the log is cleared once and checked at the
    // end. State is changed between them, which makes their order significant.
    log.clear();
    // A blocked sender is refused on both routes, in the hall and in the group.
    receive(1, 2236, diagram(-1, "bad"));
    receive(1, 2236, diagram(7, "bad"));
    // Neither 0 nor 99 is the hall or the user's group 7, so there is nobody to deliver to.
    receive(1, 2236, diagram(0, "u1"));
    receive(1, 2236, diagram(99, "u1"));
    // Six of the seven items, without the closing note; the destination and sender would otherwise
    // be accepted.
    receive(1, 2236, SequenceBuilder().integer(-1).string("d1").string("u1").integer(2).string("rec").build());
    form.self.ustp_grp = 0;  // no longer in the group
    receive(1, 2236, diagram(7, "u1"));
    // Comes last because it takes the hall away for the remainder of the test.
    form.hasHall = false;
    receive(1, 2236, diagram(-1, "u1"));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();

    // The class's send half: exactly six parameters.
    root.do_SendTrs(2630, {"-1", "me", "0", "rec", "marks", "note"});
    // Five parameters, one short, so this call adds no frame and the comparison below finds just
    // the first one.
    root.do_SendTrs(2630, {"-1", "me", "0", "rec", "marks"});
    // The sent body has six items where the received one has seven: the diagram id that follows
    // the destination in received messages is not part of the request.
    EXPECT_EQ(sentFrames(), QStringList{"0 2235 [I:-1 S:me I:0 S:rec S:marks S:note]"});
}

}  // namespace gnrl_messages_test
