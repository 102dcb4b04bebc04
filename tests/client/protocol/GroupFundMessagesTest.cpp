/*
 * Checks the group fund messages in both directions. Requests go through the sender and the root
 * into a list of frames, which is compared byte by byte with the expected ones; answers go the
 * other way, through the registered handlers into a target that writes one text line for each
 * call. Amounts travel mostly as text and have to be whole numbers within 64 bits. A single notice
 * with a bad field is dropped as a whole, while a page loses only the records that do not read and
 * is still delivered.
 */
#include "GroupFundMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace group_fund_messages_test {

using net::SequenceBuilder;

namespace {

// Joins the fields with colons and the recipients with plus signs. An empty field stays visible as
// two colons in a row, as in "Ann::thanks". The time has a colon of its own, so compare the whole
// text and do not split it.
QString dsp(const TKXZKGroupDspMnyObj& d) {
    return QStringList{
        QString::number(d.dpmny_mytp), d.dpmny_count, d.dpmny_dttm, d.dpmny_opuser, d.dpmny_comm, d.dpmny_note,
        d.dpmny_uslst.join('+')}
        .join(':');
}

// All callbacks write into one log, so a single comparison covers the values, the order of the
// calls and the absence of others. Each line starts with its own word, which shows which callback
// ran.
class RecordingFundTarget final : public TKXGroupFundRecvTarget {
public:
    void dRec_GnGrp_GpFndChg(const QString& total) override { log << "fund " + total; }
    void dRec_GnGrp_UsSdMnyToGrp(const TKXZKGroupRcMnyObj& g, const QString& total, const QString& commission,
                                 qint32 grpid, qint32 mark) override {
        // The brackets make an empty time visible; without them it would be just one more blank
        // between two fields.
        log << QStringList{"gift",       g.sdmy_userid,           g.sdmy_usernick,      QString::number(g.sdmy_mytp),
                           g.sdmy_count, "[" + g.sdmy_dttm + "]", g.sdmy_note,          total,
                           commission,   QString::number(grpid),  QString::number(mark)}
                   .join(' ');
    }
    void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 code) override { log << QStringLiteral("gift error %1").arg(code); }
    // Prints only user, amount and time for each record. A page without records gives "received "
    // with the blank at its end, which differs from no call at all.
    void dRec_GnGrp_HisRcMnyRcd(const TKXGrpRcMnyList& list) override {
        QStringList out;
        for (const auto& r : list) out << r->sdmy_userid + ":" + r->sdmy_count + ":" + r->sdmy_dttm;
        log << "received " + out.join(',');
    }
    void dRec_GnGrp_HisWnCntRcd(const TKXGrpWinCntList& list) override {
        QStringList out;
        // Not every wire item is printed: the fourth, an Integer, and the date are left out. The
        // record [3, "Go A", "7", 3, "800", 2, "d", [Ann, Bo]] becomes "3:Go A:7:2:800:Ann+Bo", so
        // the 2 comes from the sixth item.
        for (const auto& r : list)
            out << QStringLiteral("%1:%2:%3:%4:")
                           .arg(r->wct_bchid)
                           .arg(r->wct_bchname, r->wct_cttp)
                           .arg(r->wct_position) +
                       r->wct_count + ":" + r->wct_uslst.join('+');
        log << "rewards " + out.join(',');
    }
    void dRec_GnGrp_HisBetRsRcd(const TKXGrpBetList& list) override {
        QStringList out;
        for (const auto& r : list) out << r->gpbet_usernick + ":" + r->gpbet_count;
        log << "bets " + out.join(',');
    }
    void dRec_GnGrp_HisCumstRcd(const TKXGrpCstmList& list) override {
        QStringList out;
        for (const auto& r : list)
            out << QStringLiteral("%1:").arg(r->gpctm_type) + r->gpctm_count + ":" + r->gpctm_note;
        log << "spent " + out.join(',');
    }
    void dRec_GnGrp_HisDpMnyRcd(const TKXGrpDspMnyList& list) override {
        QStringList out;
        for (const auto& r : list) out << dsp(*r);
        log << "dispatched " + out.join(',');
    }
    void dRec_GnGrp_DspMnyOpeOk(const TKXZKGroupDspMnyObj& d) override { log << "dispatch ok " + dsp(d); }
    void dRec_GnGrp_ErrDspMnyOpe(qint32 code) override { log << QStringLiteral("dispatch error %1").arg(code); }
    void dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKXZKGroupDspMnyObj& d) override {
        log << QStringLiteral("other ok %1 ").arg(grpid) + dsp(d);
    }
    void dRec_GnGrp_DspMnyOthUsErr(qint32 code) override { log << QStringLiteral("other error %1").arg(code); }
    void dRec_GnGrp_VdMnyOpeUser(const QString& usid) override { log << "operator " + usid; }
    void dRec_GnGrp_ErrVdMnyOpeUser(qint32 code) override { log << QStringLiteral("operator error %1").arg(code); }
    QStringList log;
};

// One full record of seven items with the recipients last. Only the amount and the comment can be
// chosen; the rest is fixed so that the expected log lines share their text.
SequenceBuilder dspRecord(const char* count, const char* comm) {
    SequenceBuilder d;
    d.integer(3)
        .string(count)
        .string("2026-01-02 10:00")
        .string("Ann")
        .string(comm)
        .string("thanks")
        .sequence(SequenceBuilder().string("u7").string("u8"));
    return d;
}

// The same objects serve both directions: send works through root into sender, and received frames
// go through root to target.
class GroupFundMessagesTest : public ::testing::Test {
protected:
    GroupFundMessagesTest() { registerGroupFundMessages(root, sender, target); }
    // Takes both a chained builder, which is a reference, and a fresh one returned by a function
    // such as dspRecord, which is a temporary.
    template <typename Builder>
    void receive(qint32 op, Builder&& body) {
        ASSERT_TRUE(prototest::receiveFrame(root, op, body.build()));
    }
    // For answers whose body is one bare value, such as the fund total (2238) or the operator's id
    // (2256), and not a Sequence.
    void receiveValue(qint32 op, SerObjectPtr body) { ASSERT_TRUE(prototest::receiveFrame(root, op, std::move(body))); }
    prototest::Host host;
    prototest::Sender sender;
    RecordingFundTarget target;
    // Built from host and used by send, so it has to stay between them in this order.
    TKXGONETTransActionRoot root{host};
    TKXGroupFundSender send{root};
};

}  // namespace

TEST_F(GroupFundMessagesTest, RequestsAreTheFramesOfTheTable) {
    // The amount may be typed with grouping commas; they are removed before sending, and
    // "10,000,000" goes out as the eight digits 10000000.
    EXPECT_TRUE(send.dReq_GnGrp_SdMnyToGroup(3, "10,000,000", "hi", 12, kSdMnyMarkFundDlg));
    EXPECT_TRUE(send.dReq_GnGrp_DspMnyToUser("500", "x", {"u7", "u8"}));
    // This request takes its amount as a number and sends it as an Integer, unlike the dispatch
    // above, which sends "500" as a String.
    EXPECT_TRUE(send.dSnd_GnGrp_DspMnyOthUs(true, "u9", 1000000, "n"));
    EXPECT_TRUE(send.dReq_GnGrp_MoreRcMnyRcd(12, 2));
    EXPECT_TRUE(send.dReq_GnGrp_VdMnyOpeUser("u7"));
    // Stops here if a request was not sent, because the checks below index the list up to 4.
    // Comparing whole frames also fixes the nested lengths: one more character in a note changes
    // the String's length, the body's, the outer Sequence's and the leading one.
    ASSERT_EQ(sender.frames.size(), 5);
    // Head [2240], body [I 3 copper, S "10000000", S "hi", I 12, I 1 from the fund dialog].
    EXPECT_EQ(sender.frames[0].toHex(),
              QByteArray::fromHex("00000055 30 00000050 0200000004 00000000 30 00000009 0200000004 000008C0"
                                  "30 0000002F 0200000004 00000003 0400000008 3130303030303030 0400000002 6869"
                                  "0200000004 0000000C 0200000004 00000001 0500000000")
                  .toHex());
    // Head [2253], body [S "500", S "x", [S "u7", S "u8"]].
    EXPECT_EQ(sender.frames[1].toHex(),
              QByteArray::fromHex("00000047 30 00000042 0200000004 00000000 30 00000009 0200000004 000008CD"
                                  "30 00000021 0400000003 353030 0400000001 78 30 0000000E 0400000002 7537"
                                  "0400000002 7538 0500000000")
                  .toHex());
    // Head [2260], body [B true, S "u9", I 1000000, S "n"]: the amount is an Integer here.
    EXPECT_EQ(sender.frames[2].toHex(),
              QByteArray::fromHex("00000042 30 0000003D 0200000004 00000000 30 00000009 0200000004 000008D4"
                                  "30 0000001C 0100000001 01 0400000002 7539 0200000004 000F4240 0400000001 6E"
                                  "0500000000")
                  .toHex());
    // Head [2243], body [I 12, I 2].
    EXPECT_EQ(sender.frames[3].toHex(),
              QByteArray::fromHex("00000038 30 00000033 0200000004 00000000 30 00000009 0200000004 000008C3"
                                  "30 00000012 0200000004 0000000C 0200000004 00000002 0500000000")
                  .toHex());
    // Head [2255], body the user id as a single String.
    EXPECT_EQ(sender.frames[4].toHex(),
              QByteArray::fromHex("00000028 30 00000023 0200000004 00000000 30 00000009 0200000004 000008CF"
                                  "0400000002 7537 0500000000")
                  .toHex());
}

// Each call has one thing wrong and must return false. The checks go through the typed methods and
// also through do_SendTrs with text parameters, since the second way could bring in values the
// typed methods cannot express.
TEST_F(GroupFundMessagesTest, SendersRefuseWhatTheTableDoesNotAllow) {
    // Commas are dropped from an amount but a decimal point is not, so "10.5" is refused and does
    // not turn into 105.
    EXPECT_FALSE(send.dReq_GnGrp_SdMnyToGroup(3, "10.5", "", 12, 1));
    EXPECT_FALSE(send.dReq_GnGrp_SdMnyToGroup(3, "0", "", 12, 1));
    EXPECT_FALSE(send.dReq_GnGrp_SdMnyToGroup(3, "99999999999999999999", "", 12, 1));  // beyond 64 bits
    EXPECT_FALSE(send.dReq_GnGrp_SdMnyToGroup(3, "100", "", 12, 3));                   // no such mark
    EXPECT_FALSE(send.dReq_GnGrp_DspMnyToUser("-100", "", {"u7"}));
    // A user id is required even when the answer is a refusal.
    EXPECT_FALSE(send.dSnd_GnGrp_DspMnyOthUs(false, "", 100, ""));
    EXPECT_FALSE(send.dReq_GnGrp_MoreBetRsRcd(12, -1));
    EXPECT_FALSE(send.dReq_GnGrp_VdMnyOpeUser(""));
    EXPECT_FALSE(root.do_SendTrs(2615, {"3", "100", "", "12"}));   // exactly five parameters
    EXPECT_FALSE(root.do_SendTrs(2617, {"12"}));                   // exactly two
    EXPECT_FALSE(root.do_SendTrs(2618, {"12", "x"}));              // the page is a number
    EXPECT_FALSE(root.do_SendTrs(2263, {"1", "u9", "1e3", "n"}));  // the amount is an Integer
    EXPECT_FALSE(root.do_SendTrs(2621, {"100"}));
    // One check after all refused calls is enough, because the list is never cleared in between:
    // any frame sent by one of them would still be there.
    EXPECT_TRUE(sender.frames.isEmpty());
    // The dispatch with the amount and the note only sends an empty recipient Sequence.
    EXPECT_TRUE(send.dReq_GnGrp_DspMnyToUser("100", "n", {}));
    // Needed before the next line takes the first frame.
    ASSERT_EQ(sender.frames.size(), 1);
    EXPECT_TRUE(sender.frames[0].endsWith(QByteArray::fromHex("30 00000000 0500000000")));
}

TEST_F(GroupFundMessagesTest, ADonationNoticeOffTheWire) {
    // Type 1, head [2241], body [S "u7", S "Ann", I 3, S "10000000", S "hi", S "10005000", S "0", I 12, I 1].
    const TKXGONETSERMessage msg(QByteArray::fromHex(
        "00000077 30 00000072 0200000004 00000001 30 00000009 0200000004 000008C1"
        "30 00000051 0400000002 7537 0400000003 416E6E 0200000004 00000003 0400000008 3130303030303030"
        "0400000002 6869 0400000008 3130303035303030 0400000001 30 0200000004 0000000C 0200000004 00000001"
        "0500000000"));
    // The bytes are written out by hand, so this test does not depend on the encoder that the
    // other receiving tests use. An error made alike in encoding and decoding would show here.
    ASSERT_TRUE(msg.isDecoded());
    root.do_ReceiveTrs(msg);
    // The empty brackets are right: this notice has no time among its nine items, so the field
    // keeps its empty default.
    EXPECT_EQ(target.log, QStringList({"gift u7 Ann 3 10000000 [] hi 10005000 0 12 1"}))
        << target.log.join('|').toStdString();
}

// Sends the answers one after another without clearing the log, so the final comparison also
// proves that they arrive in the order sent, each exactly once.
TEST_F(GroupFundMessagesTest, AnswersReachTheMainWindow) {
    // 9000000000 does not fit into 32 bits. The total stays text from the wire to the target, so
    // nothing is cut off.
    receiveValue(2238, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("9000000000")));
    // Error codes come as a Sequence with one Integer, not as the bare value the two String
    // answers use.
    receive(2242, SequenceBuilder().integer(13011));
    receive(
        2244,
        SequenceBuilder()
            .sequence(
                SequenceBuilder().string("u7").string("Ann").integer(3).string("5000000000").string("d1").string("n"))
            .sequence(SequenceBuilder().string("u8").string("Bo").integer(3).string("100").string("d2").string("")));
    receive(2246, SequenceBuilder().sequence(SequenceBuilder()
                                                 .integer(3)
                                                 .string("Go A")
                                                 .string("7")
                                                 .integer(3)
                                                 .string("800")
                                                 .integer(2)
                                                 .string("d")
                                                 .sequence(SequenceBuilder().string("Ann").string("Bo"))));
    receive(2248, SequenceBuilder().sequence(
                      SequenceBuilder().string("u7").string("Ann").integer(3).string("40").string("d")));
    receive(2250,
            SequenceBuilder().sequence(SequenceBuilder().integer(3).string("60").string("d").integer(1).string("Cup")));
    // The comment is empty here and "0" in the next answer, which shows as "Ann::thanks" against
    // "Ann:0:thanks": no comment and a zero are kept apart.
    receive(2252, SequenceBuilder().sequence(dspRecord("600", "")));
    receive(2254, dspRecord("400", "0"));
    receive(2258, SequenceBuilder().integer(13001));
    // The notice about another user puts the group id in front of the same record, so the record
    // is one level deeper than in the 2254 answer.
    receive(2261, SequenceBuilder().integer(12).sequence(dspRecord("1000000", "50000")));
    receive(2262, SequenceBuilder().integer(13013));
    receiveValue(2256, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u8")));
    receive(2257, SequenceBuilder().integer(13002));
    // An empty page is an answer too and must reach the target; it gives the last line, "received
    // " with nothing after it.
    receive(2244, SequenceBuilder());
    EXPECT_EQ(target.log, QStringList({"fund 9000000000", "gift error 13011", "received u7:5000000000:d1,u8:100:d2",
                                       "rewards 3:Go A:7:2:800:Ann+Bo", "bets Ann:40", "spent 1:60:Cup",
                                       "dispatched 3:600:2026-01-02 10:00:Ann::thanks:u7+u8",
                                       "dispatch ok 3:400:2026-01-02 10:00:Ann:0:thanks:u7+u8", "dispatch error 13001",
                                       "other ok 12 3:1000000:2026-01-02 10:00:Ann:50000:thanks:u7+u8",
                                       "other error 13013", "operator u8", "operator error 13002", "received "}))
        << target.log.join('|').toStdString();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
}

namespace {

// what goes into the failure messages only. body is a function because each object is handed over
// when its frame is built.
struct HostileCase {
    const char* what;
    qint32 op;
    std::function<SerObjectPtr()> body;
};

SerObjectPtr seq(SequenceBuilder& b) { return b.build(); }
// Needed beside the overload above: gift() or a bare SequenceBuilder() is a temporary and binds
// here, while a chain such as SequenceBuilder().integer(12) is a reference and binds to the other.
SerObjectPtr seq(SequenceBuilder&& b) { return b.build(); }

// A complete donation of nine items in which only the amount, the group and the mark vary. A case
// that changes one of them to a bad value is refused for that value and not for its shape.
SequenceBuilder gift(const char* count, qint32 grpid, qint32 mark) {
    SequenceBuilder g;
    g.string("u7").string("Ann").integer(3).string(count).string("").string("1").string("0").integer(grpid).integer(
        mark);
    return g;
}

}  // namespace

TEST_F(GroupFundMessagesTest, HostileBodiesReachNobody) {
    // Each entry breaks one rule of its message. The amount 9223372036854775808 is 2 to the power
    // of 63, one more than the largest signed 64-bit number.
    const std::vector<HostileCase> cases = {
        {"donation to group 0", 2241, [] { return seq(gift("100", 0, 1)); }},
        {"donation of mark 3", 2241, [] { return seq(gift("100", 12, 3)); }},
        {"donation of a negative amount", 2241, [] { return seq(gift("-100", 12, 1)); }},
        {"donation beyond 64 bits", 2241, [] { return seq(gift("9223372036854775808", 12, 1)); }},
        {"donation cut short", 2241,
         [] { return seq(SequenceBuilder().string("u7").string("Ann").integer(3).string("1")); }},
        {"fund total as a number", 2238, [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(5)); }},
        {"page that is one String", 2244,
         [] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(QStringLiteral("x"))); }},
        {"dispatch of six items", 2254,
         [] { return seq(SequenceBuilder().integer(3).string("1").string("d").string("A").string("").string("n")); }},
        {"dispatch whose amount is text", 2254,
         [] {
             // All seven items are there, so the text "ten" in the amount's place is what gets the
             // record refused; the entry before it tests the missing seventh item instead.
             return seq(
                 SequenceBuilder().integer(3).string("ten").string("d").string("A").string("").string("n").sequence(
                     SequenceBuilder()));
         }},
        {"dispatch to another user of group -1", 2261,
         [] { return seq(SequenceBuilder().integer(-1).sequence(dspRecord("1", ""))); }},
        {"dispatch to another user without record", 2261, [] { return seq(SequenceBuilder().integer(12)); }},
        {"operator as a number", 2256, [] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(7)); }},
        {"error with a text code", 2262, [] { return seq(SequenceBuilder().string("13001")); }},
        {"error without a code", 2242, [] { return seq(SequenceBuilder()); }},
    };
    for (const HostileCase& c : cases) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, c.op, c.body()));
        // The frame must decode, otherwise an empty log would say nothing about the handlers.
        ASSERT_TRUE(msg.isDecoded()) << c.what;
        root.do_ReceiveTrs(msg);
        EXPECT_TRUE(target.log.isEmpty()) << c.what << ": " << target.log.join('|').toStdString();
        // The check above does not end the test, so a line logged by one failing case has to be
        // removed or the following cases would fail with it.
        target.log.clear();
    }
}

TEST_F(GroupFundMessagesTest, PageRecordsThatDoNotReadAreSkipped) {
    // Four entries, of which one reads: a String in place of a record, an amount with letters and
    // a record cut to four items are passed over. The good one stands last to show that reading
    // goes on after the bad ones.
    receive(2244,
            SequenceBuilder()
                .string("x")
                .sequence(SequenceBuilder().string("u7").string("Ann").integer(3).string("12ab").string("d").string(""))
                .sequence(SequenceBuilder().string("u7").string("Ann").integer(3).string("5"))
                .sequence(SequenceBuilder().string("u8").string("Bo").integer(3).string("9").string("d").string("")));
    // The page's only record has -1 where wct_position is read and is left out. The page is still
    // delivered, now empty, which gives "rewards " in the log.
    receive(
        2246,
        SequenceBuilder().sequence(
            SequenceBuilder().integer(3).string("B").string("").integer(3).string("8").integer(-1).string("d").sequence(
                SequenceBuilder())));
    EXPECT_EQ(target.log, QStringList({"received u8:9:d", "rewards "})) << target.log.join('|').toStdString();
}

}  // namespace group_fund_messages_test
