/*
 * Checks the money and item messages of the client in both directions, without a network. Outgoing
 * calls go through the typed requests or straight to the root, and what lands in the fake sender
 * is compared with a frame written as text. Incoming frames are decoded, handed to the root and
 * turned into calls on a recording target, which writes each call as one line of text. The tables
 * therefore pair a frame with a line, and an empty string on the expected side means that nothing
 * may happen. A last test covers lists that exceed the permitted length.
 */
#include "CChsProtocolFakes.h"
#include "EconomyMessages.h"
#include "ProtocolFakes.h"

#include <gtest/gtest.h>

namespace economy_messages_test {

using cchstest::frame;

namespace {

// Takes 64 bits so that the qint32 ids, counts and codes logged below all convert without loss.
QString n(qint64 v) { return QString::number(v); }
// Writes {1002, 3}, {3001, 1} as "1002x3,3001x1". An empty list gives an empty string, so the
// expected lines keep a trailing space or an empty field in its place.
QString items(const TZKPropsCtList& l) {
    QStringList out;
    for (const TZKPropsCtInfo& c : l) out << n(c.prp_id) + "x" + n(c.prp_count);
    return out.join(',');
}
QString ids(const QList<qint32>& l) {
    QStringList out;
    for (const qint32 id : l) out << n(id);
    return out.join(',');
}
// The amounts are text and are joined unchanged, in the order gold, silver, copper. A value beyond
// 32 bits such as 9876543210 can therefore be compared digit by digit.
QString bal(const TKXMnyBalances& b) { return b.goldmy + "/" + b.silvermy + "/" + b.coppermy; }
// The last field may be empty, which leaves a space at the end of the line, as in "got demo 3 5000
// 0/0/105000 ".
QString given(const TKXMnyGiven& g) {
    return g.usid + " " + n(g.whatmy) + " " + g.howmuch + " " + bal(g.balances) + " " + g.cmsnct;
}

// Stands in for the receiver of decoded answers. Every override adds exactly one line that starts
// with its own word, so a call routed to the wrong method shows up as a wrong word and a repeated
// call as an extra line.
class EconomyTarget final : public TKXEconomyTarget {
public:
    void dts_ZKMny_RspUserHold(const QString& u, const TKXMnyBalances& b) override {
        log << "hold " + u + " " + bal(b);
    }
    void dts_ZKMny_RspTrsMny(const QString& u, const TKXMnyBalances& b) override { log << "trs " + u + " " + bal(b); }
    void dts_ZKMny_RspSendMny(const TKXMnyGiven& g) override { log << "sent " + given(g); }
    void dts_ZKMny_RspRecMny(const TKXMnyGiven& g) override { log << "got " + given(g); }
    // Price records are separated by ';' and their six fields by ':'. The record 2001 with prices
    // 10, 3, 5, one gold entry {3, 500} and no diamond entry becomes "2001:10:3:5:3x500:", where
    // the final colon marks the empty last list.
    void dRec_Sts_SysAllLst(qint32 o, const TZKPropsCtList& own, const QList<TZKPropsNetPtIf>& prices) override {
        QStringList p;
        for (const TZKPropsNetPtIf& r : prices)
            p << QStringList{n(r.prp_id),       n(r.prp_pct_gold),     n(r.prp_pct_dmd),
                             n(r.prp_pct_copp), items(r.prp_adlst_gd), items(r.prp_adlst_dmd)}
                     .join(':');
        log << "all " + n(o) + " " + items(own) + " " + p.join(';');
    }
    void dRec_Sts_BuyStsWGold(qint32 o, const QString& a, const TZKPropsCtList& g, const TZKPropsCtList& s) override {
        log << "buy " + n(o) + " " + a + " " + items(g) + " " + items(s);
    }
    void dRec_Sts_BuyStsWGold_Err(qint32 o, qint32 c) override { log << "buyerr " + n(o) + " " + n(c); }
    void dRec_Sts_ChgStsWDmd(qint32 o, const QString& a, const TZKPropsCtList& g, const TZKPropsCtList& s) override {
        log << "exg " + n(o) + " " + a + " " + items(g) + " " + items(s);
    }
    void dRec_Sts_ChgStsWDmd_Err(qint32 o, qint32 c) override { log << "exgerr " + n(o) + " " + n(c); }
    void dRec_Sts_RcyStsWCop(qint32 o, const QString& a, const TZKPropsCtList& g) override {
        log << "rcy " + n(o) + " " + a + " " + items(g);
    }
    void dRec_Sts_RcyStsWCop_Err(qint32 o, qint32 c) override { log << "rcyerr " + n(o) + " " + n(c); }
    void dRec_Sts_SysRwdIf(qint32 id, qint32 c) override { log << "reward " + n(id) + " " + n(c); }
    void dRec_Sts_Lck(qint32 o, const QList<qint32>& used, const TZKPropsCtList& g) override {
        log << "lck " + n(o) + " " + ids(used) + " " + items(g);
    }
    void dRec_Sts_LckErr(qint32 o, qint32 id, qint32 e) override { log << "useerr " + n(o) + " " + n(id) + " " + n(e); }
    void dRec_Sts_UsInf(qint32 o, qint32 id, const QString& s) override {
        log << "inf " + n(o) + " " + n(id) + " " + s;
    }
    void dRec_Sts_SfOwnUpd(const TZKPropsCtList& l) override { log << "own " + items(l); }
    QStringList log;
};

class EconomyMessagesTest : public ::testing::Test {
protected:
    // The body runs after all members below have been constructed, so root, sender and target are
    // ready when the handlers are registered.
    EconomyMessagesTest() { registerEconomyMessages(root, sender, target); }

    prototest::Host host;
    prototest::Sender sender;
    // Members are constructed in declaration order: root needs host, and requests needs root and
    // sender, so keep them in this sequence.
    TKXGONETTransActionRoot root{host};
    EconomyTarget target;
    TKXEconomyRequests requests{root, sender};
};

TEST_F(EconomyMessagesTest, SendersBuildGoldenFrames) {
    // Holds the call as a function so that the loop can empty the sender first and run one case at
    // a time.
    struct Case {
        std::function<bool()> call;
        QString golden;  // empty: nothing may be sent
    };
    // Two different items, so the expected frame shows both the nesting of the pairs and their
    // order.
    const TZKPropsCtList cart{{1002, 3}, {3001, 1}};
    // The expected text gives message type, operation and body. A single value stands bare, as in
    // "I:1", while several values form a list, and an item list is a list of pairs inside that
    // list even when it has one entry.
    const Case cases[] = {
        {[&] { return requests.dts_ZKMny_AppUserHold("u1"); }, "0 3000 S:u1"},
        {[&] { return requests.dts_ZKMny_AppTrsMny("u1", 1, 3, "500"); }, "0 3002 [S:u1 I:1 I:3 S:500]"},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u1001", 3, "9000000000", true); },
         "0 3004 [S:demo S:u1001 B:1 I:3 S:9000000000]"},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u7", 2, "100", false); },
         "0 3004 [S:demo S:u7 B:0 I:2 S:100]"},
        {[&] { return requests.dSnd_Sts_SysAllLst(1); }, "0 3200 I:1"},
        {[&] { return requests.dSnd_Sts_BuyStsWGold(1, cart); }, "0 3202 [I:1 [[I:1002 I:3] [I:3001 I:1]]]"},
        {[&] {
             return requests.dSnd_Sts_ChgStsWDmd(1, {{2001, 2}});
         },
         "0 3205 [I:1 [[I:2001 I:2]]]"},
        {[&] {
             return requests.dSnd_Sts_RcyStsWCop(1, {{1001, 5}});
         },
         "0 3208 [I:1 [[I:1001 I:5]]]"},
        {[&] { return requests.dSnd_Sts_Lck(1, 2005); }, "0 3212 [I:1 I:2005]"},
        {[&] { return requests.dSnd_Sts_UsInf(1, 3003, ""); }, "0 3215 [I:1 I:3003 S:]"},
        // Refused before anything is sent.
        {[&] { return requests.dSnd_Sts_BuyStsWGold(1, {}); }, ""},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u7", 5, "100", true); }, ""},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u7", 3, "1,000", true); }, ""},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u7", 3, "-5", true); }, ""},
        {[&] { return requests.dts_ZKMny_AppSendMny("demo", "u7", 3, "9223372036854775808", true); }, ""},
        {[&] {
             // Calls the root by id with raw text parameters, because the typed request methods
             // cannot produce a parameter list that is too short.
             return root.do_SendTrs(2402, {"demo", "u7", "1", "3"});
         },
         ""},
        {[&] { return root.do_SendTrs(2452, {"1"}); }, ""},
        {[&] { return root.do_SendTrs(2455, {"1"}); }, ""},
    };
    for (const Case& c : cases) {
        // The fixture lives for the whole table, so frames of the previous case must go first.
        sender.frames.clear();
        // The returned flag has to agree with the outcome: true when a frame is expected, false
        // when the request is refused.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty());
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << c.golden.toStdString();
    }
}

// Separates two degrees of strictness. A bad entry inside a list is skipped and the message still
// arrives, while a wrong outer shape, a bad amount or an unknown money kind drops the message as a
// whole.
TEST_F(EconomyMessagesTest, AnswersReachTheTargetAndHostileOnesAreDropped) {
    struct Case {
        QString frame;
        QString call;  // empty: no call
    };
    // In the second 3201 frame the owned entries are a lone 1001, id 0, count -1 and {1003, 4};
    // the last one survives, giving "1003x4". A count of zero is valid, as "1001x0" in the 3217
    // row shows. Amounts with a comma, a minus sign or more digits than 64 bits can hold cause a
    // drop.
    const Case cases[] = {
        {"1 3001 [S:demo S:12 S:0 S:9876543210]", "hold demo 12/0/9876543210"},
        {"1 3003 [S:demo S:1 S:2 S:3]", "trs demo 1/2/3"},
        {"1 3006 [S:u1001 I:3 S:5000 S:0 S:0 S:94750 S:250]", "sent u1001 3 5000 0/0/94750 250"},
        {"1 3005 [S:demo I:3 S:5000 S:0 S:0 S:105000 S:]", "got demo 3 5000 0/0/105000 "},
        {"1 3201 [I:1 [[I:1001 I:2] [I:2001 I:1]] [[I:1001 I:100 I:0 I:50 [] []] [I:2001 I:10 I:3 I:5 [[I:3 I:500]] []]]]",
         "all 1 1001x2,2001x1 1001:100:0:50::;2001:10:3:5:3x500:"},
        // Undecodable or out-of-range entries are left out, the rest is used.
        {"1 3201 [I:1 [[I:1001] [I:0 I:1] [I:1002 I:-1] [I:1003 I:4]] [[I:9 S:x] [I:1001 I:-5 I:0 I:0 [] []]]]",
         "all 1 1003x4 "},
        {"1 3203 [I:1 S:300 [[I:1001 I:3]] [[I:3 I:1000]]]", "buy 1 300 1001x3 3x1000"},
        {"1 3204 [I:1 I:19001]", "buyerr 1 19001"},
        {"1 3206 [I:1 S:6 [[I:2001 I:2]] []]", "exg 1 6 2001x2 "},
        {"1 3207 [I:1 I:19002]", "exgerr 1 19002"},
        {"1 3209 [I:1 S:250 [[I:1001 I:5]]]", "rcy 1 250 1001x5"},
        {"1 3210 [I:1 I:19003]", "rcyerr 1 19003"},
        {"1 3211 [I:1001 I:2]", "reward 1001 2"},
        {"1 3213 [I:1 [I:2001 I:2005] [[I:1002 I:1]]]", "lck 1 2001,2005 1002x1"},
        {"1 3214 [I:1 I:2001 I:19004]", "useerr 1 2001 19004"},
        {"1 3216 [I:1 I:3002 S:新名字]", "inf 1 3002 新名字"},
        {"1 3217 [[I:1001 I:0] [I:2001 I:3]]", "own 1001x0,2001x3"},
        {"1 3217 []", "own "},
        // Hostile frames.
        {"1 3001 [S:demo S:12 S:0]", ""},
        {"1 3001 S:demo", ""},
        {"1 3006 [S:u1001 I:9 S:5000 S:0 S:0 S:1 S:0]", ""},
        {"1 3006 [S:u1001 I:3 S:-5000 S:0 S:0 S:1 S:0]", ""},
        {"1 3006 [S:u1001 I:3 S:99999999999999999999 S:0 S:0 S:1 S:0]", ""},
        {"1 3005 [S:demo I:3 S:5,000 S:0 S:0 S:1 S:]", ""},
        {"1 3005 [S:demo I:3 S:5000 S:0 S:0 S:1 S:x]", ""},
        {"1 3005 [S:demo S:3 S:5000 S:0 S:0 S:1 S:]", ""},
        {"1 3201 [I:1 I:5 []]", ""},
        {"1 3201 [I:1 []]", ""},
        {"1 3203 [I:1 S:abc [] []]", ""},
        {"1 3203 [I:1 S:300 []]", ""},
        {"1 3209 [I:1 S:250 S:x]", ""},
        {"1 3211 [I:1001 I:-2]", ""},
        {"1 3211 [I:0 I:2]", ""},
        {"1 3211 [I:1001]", ""},
        {"1 3213 [I:1 I:2001 []]", ""},
        {"1 3214 [I:1 I:2001]", ""},
        {"1 3216 [I:1 I:3002]", ""},
        {"1 3217 I:5", ""},
        {"1 3204 [S:1 I:19001]", ""},
    };
    for (const Case& c : cases) {
        target.log.clear();
        const TKXGONETSERMessage msg(frame(c.frame));
        // Without this check a typing error in a table frame would look the same as a message that
        // was correctly dropped.
        ASSERT_TRUE(msg.isDecoded()) << c.frame.toStdString();
        root.do_ReceiveTrs(msg);
        // Compares the complete log, so a second call fails the case just as a missing one does.
        EXPECT_EQ(target.log, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.frame.toStdString();
    }
    // Bad frames must be turned away by the readers' own checks, not by an exception that ends up
    // at the host.
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(';').toStdString();
}

TEST_F(EconomyMessagesTest, ListsLongerThanTheCapAreDropped) {
    net::SequenceBuilder pairs;
    // The loop runs to kMaxItems inclusive and so builds one pair too many. Each pair is valid in
    // itself, which leaves the length as the reason for the drop.
    for (int i = 0; i <= economy::kMaxItems; ++i) pairs.sequence(net::SequenceBuilder().integer(1001).integer(1));
    ASSERT_TRUE(prototest::receiveFrame(root, 3217, pairs.build()));
    EXPECT_TRUE(target.log.isEmpty());
    // Parentheses select the count-and-value constructor, giving kMaxItems + 1 equal entries. The
    // same limit has to hold before sending.
    TZKPropsCtList cart(economy::kMaxItems + 1, TZKPropsCtInfo(1001, 1));
    EXPECT_FALSE(requests.dSnd_Sts_BuyStsWGold(1, cart));
    EXPECT_TRUE(sender.frames.isEmpty());
}

}  // namespace

}  // namespace economy_messages_test
