/*
 * Checks the room betting messages in both directions by comparing text. Outgoing calls pass
 * through the transaction root to a recording sender, whose frames must equal a golden frame or be
 * absent. Incoming frames are written in the same notation, decoded and handed to the root, which
 * calls a target that logs one line per call. The fixture registers the messages once its parts
 * exist, and the table loops empty the recorder before a case runs, so a case sees only its own
 * output.
 */
#include "BetMessages.h"
#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"

#include <gtest/gtest.h>

namespace bet_messages_test {

using cchstest::frame;

namespace {

QString n(qint64 v) { return QString::number(v); }

// Joins a bettor's fields with colons and the bettors with commas. A side without bettors gives an
// empty string, so an area in the record line still shows its three places, as in
// 2{||u3:Fa:2:10000:1:0:0}.
QString bettors(const TKXZKRmBetAreaIf::BettorMap& side) {
    QStringList out;
    for (const auto& [id, b] : side)
        out << QStringList{id,
                           b->rbtus_usnk,
                           n(b->rbtus_chlv),
                           n(b->rbtus_btct),
                           n(b->rbtus_bet_tms),
                           n(b->rbtus_btlv),
                           n(b->rbtus_tool)}
                   .join(':');
    return out.join(',');
}

// Logs a call as a leading word and space-joined fields. An empty text keeps its place, which is
// why some expected lines hold two spaces in a row.
class BetTarget final : public TKXBetTarget {
public:
    // The frame carries three amounts but no total. The line shows the first, the last and the
    // total: 300000, 0 and 100000 are logged as 300000 100000 400000, so taking the middle amount
    // for the second side's would be noticed.
    void dRec_NwBet_BsIf(const TKXZKRmBetBsInfo& b) override {
        log << QStringList{"state",           n(b.rbtbs_rmid), n(b.rbtbs_arct), n(b.rbtbs_nowa),
                           n(b.rbtbs_status), b.rbtbs_fstc,    b.rbtbs_stfc,    b.rbtbs_allc}
                   .join(' ');
    }
    void dRec_NwBet_BsIfChg(qint32 rmid, qint32 area, qint32 status, const QString& usid, const QString& nick,
                            qint32 side, const QString& amount, qint32 tool) override {
        log << QStringList{"bet", n(rmid), n(area), n(status), usid, nick, n(side), amount, n(tool)}.join(' ');
    }
    // An area is written as its id and three sides in braces, and areas are joined by semicolons,
    // so the opening braces count the areas; the cap test relies on this. The field just before
    // the areas, rbtcrf_chstp, has no value in the frames and is expected as 0.
    void dRec_NwBet_BsClrIf(qint32 opmark, const TKXZKRmBetClrInfo& r) override {
        QStringList areas;
        for (const auto& [id, a] : r.rbtcrf_arclif)
            areas << n(id) + "{" + bettors(a->rbtar_fst) + "|" + bettors(a->rbtar_sct) + "|" + bettors(a->rbtar_eqf) +
                         "}";
        log << QStringList{"record",           n(opmark),        n(r.rbtcrf_rmid), n(r.rbtcrf_arct),  n(r.rbtcrf_nowa),
                           n(r.rbtcrf_status), n(r.rbtcrf_gmct), r.rbtcrf_fstnk,   r.rbtcrf_fstlv,    r.rbtcrf_fstsc,
                           r.rbtcrf_sctnk,     r.rbtcrf_sctlv,   r.rbtcrf_sctsc,   n(r.rbtcrf_chstp), areas.join(';')}
                   .join(' ');
    }
    void dts_ZKMny_RspRmidToBet(const TKXBetAnswer& a) override {
        log << QStringList{"answer",     n(a.rmid), n(a.whichstn),
                           n(a.whatmny), a.howmuch, a.goldmy + "/" + a.silvermy + "/" + a.coppermy,
                           n(a.errcode)}
                   .join(' ');
    }
    void dts_ZKMny_RecBetPftLos(const TKXBetSettled& b) override {
        log << QStringList{"settled", n(b.rmid), n(b.iswin), n(b.whatmny),
                           b.howbet,  b.howern,  b.gmearn,   b.goldmy + "/" + b.silvermy + "/" + b.coppermy}
                   .join(' ');
    }
    void dRec_NwBet_ToBetErr(qint32 rmid, qint32 code) override { log << "refused " + n(rmid) + " " + n(code); }
    QStringList log;
};

class BetMessagesTest : public ::testing::Test {
protected:
    // The body runs after the members are constructed, so root, sender and target exist when they
    // are registered together.
    BetMessagesTest() { registerBetMessages(root, sender, target); }

    // The root is built from the host and the requests from the root, so this declaration order
    // has to stay.
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    BetTarget target;
    TKXBetRequests requests{root};
};

TEST_F(BetMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        std::function<bool()> call;
        QString golden;  // empty: nothing may be sent
    };
    // Sides 1 and 2 go out; 0 and 3 are refused, although an incoming bet may name side 3. The
    // amount travels as text, so 9000000000 passes unchanged, but zero, a negative number and a
    // thousands comma are refused. 9223372036854775808 is one more than a signed 64-bit integer
    // can hold.
    const Case cases[] = {
        {[&] { return requests.dSnd_NwBet_BsClrIf(12, 1); }, "0 3102 [I:12 I:1]"},
        {[&] { return requests.dSnd_NwBet_BsClrIf(12, 2); }, "0 3102 [I:12 I:2]"},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 1, "20000", 0); }, "0 3104 [I:12 I:1 S:20000 I:0]"},
        // An amount past 32 bits goes out as it is typed.
        {[&] { return requests.dSnd_NwBet_ToBet(12, 2, "9000000000", 1003); }, "0 3104 [I:12 I:2 S:9000000000 I:1003]"},
        // Refused before anything is sent.
        {[&] { return requests.dSnd_NwBet_ToBet(12, 3, "20000", 0); }, ""},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 0, "20000", 0); }, ""},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 1, "0", 0); }, ""},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 1, "-5", 0); }, ""},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 1, "20,000", 0); }, ""},
        {[&] { return requests.dSnd_NwBet_ToBet(12, 1, "9223372036854775808", 0); }, ""},
        {[&] { return root.do_SendTrs(2420, {"12"}); }, ""},
        {[&] {
             // Like 2420 before it, 2421 is given to the root directly. No frame may come out, and
             // the result must be false.
             return root.do_SendTrs(2421, {"12", "1", "500"});
         },
         ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        // The result has to agree with the frames: true exactly when a golden frame is expected,
        // false when the request is refused.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty());
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << c.golden.toStdString();
    }
}

TEST_F(BetMessagesTest, AnswersReachTheTargetAndHostileOnesAreDropped) {
    struct Case {
        QString frame;
        QString call;  // empty: no call
    };
    // In the first 3103 frame u1 stands twice on one side and area 1 comes twice. The expected
    // line keeps the first of each, so neither Cy2 nor the area holding Ed appears. An empty call
    // means the frame is dropped whole, even when only one of its values is wrong.
    const Case cases[] = {
        {"1 3100 [I:12 I:3 I:1 I:2 S:300000 S:0 S:100000]", "state 12 3 1 2 300000 100000 400000"},
        // A total that is not a number counts as 0 in the sum.
        {"1 3100 [I:12 I:3 I:1 I:2 S:100 S:abc S:50]", "state 12 3 1 2 100 50 150"},
        {"1 3100 [I:12 I:3 I:1 I:2 S:9000000000 S:0 S:1]", "state 12 3 1 2 9000000000 1 9000000001"},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:1 S:20000 I:0]", "bet 12 1 2 u1001 Ann 1 20000 0"},
        {"1 3101 [I:12 I:1 I:4 S:u1001 S:Ann I:3 S:0 I:1003]", "bet 12 1 4 u1001 Ann 3 0 1003"},
        {"1 3103 [I:2 I:12 I:3 I:1 I:2 I:20 S:Ann S:5 S:2210 S:Bob S:3d S:1102 "
         "[[I:1 [[S:u1 S:Cy I:4 S:50000 I:1 I:2 I:0] [S:u1 S:Cy2 I:4 S:1 I:1 I:2 I:0]] "
         "[[S:u2 S:Di I:7 S:9000000000 I:2 I:1 I:1003]] []] "
         "[I:1 [[S:u9 S:Ed I:1 S:5 I:1 I:0 I:0]] [] []] "
         "[I:2 [] [] [[S:u3 S:Fa I:2 S:10000 I:1 I:0 I:0]]]]]",
         "record 2 12 3 1 2 20 Ann 5 2210 Bob 3d 1102 0 "
         "1{u1:Cy:4:50000:1:2:0|u2:Di:7:9000000000:2:1:1003|};2{||u3:Fa:2:10000:1:0:0}"},
        // Bettors staking less than nothing and areas below 1 are left out.
        {"1 3103 [I:1 I:12 I:1 I:1 I:2 I:0 S:A S: S: S:B S: S: "
         "[[I:0 [] [] []] [I:1 [[S:u1 S:Cy I:4 S:-50 I:1 I:2 I:0]] [[S:u2 S:Di I:1 S:70 I:1 I:0 I:0]] []]]]",
         "record 1 12 1 1 2 0 A   B   0 1{|u2:Di:1:70:1:0:0|}"},
        {"1 3105 [I:12 I:12004]", "refused 12 12004"},
        {"1 3012 [I:12 I:1 I:3 S:20000 S:50000 S: S:0 S:0 S:130000]", "settled 12 1 3 20000 50000  0/0/130000"},
        {"1 3012 [I:12 I:2 I:3 S:9000000000 S:0 S:12 S:0 S:0 S:1]", "settled 12 2 3 9000000000 0 12 0/0/1"},
        {"1 3011 [I:12 I:1 I:3 S:20000 S:0 S:0 S:80000 I:0]", "answer 12 1 3 20000 0/0/80000 0"},
        // The older scheme's totals are taken and change nothing.
        {"1 3007 [I:12 I:2 I:3 S:100 S:50]", ""},
        {"1 3009 [I:12 I:2 I:3 S:100 S:50 S:0 S:0]", ""},
        // Hostile frames.
        {"1 3100 [I:12 I:3 I:1 I:2 S:300000 S:0]", ""},
        {"1 3100 [I:12 I:-3 I:1 I:2 S:1 S:0 S:1]", ""},
        {"1 3100 I:12", ""},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:4 S:20000 I:0]", ""},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:0 S:20000 I:0]", ""},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:1 S:-20000 I:0]", ""},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:1 S:2x I:0]", ""},
        {"1 3101 [I:12 I:-1 I:2 S:u1001 S:Ann I:1 S:1 I:0]", ""},
        {"1 3101 [I:12 I:1 I:2 S:u1001 S:Ann I:1 S:1]", ""},
        {"1 3103 [I:2 I:12 I:3 I:1 I:2 I:20 S:Ann S:5 S:2210 S:Bob S:3d S:1102]", ""},
        {"1 3103 [I:2 I:12 I:-3 I:1 I:2 I:20 S:Ann S:5 S:2210 S:Bob S:3d S:1102 []]", ""},
        {"1 3103 [I:2 I:12 I:3 I:1 I:2 I:20 S:Ann S:5 S:2210 S:Bob S:3d S:1102 I:0]", ""},
        {"1 3105 [I:12]", ""},
        {"1 3012 [I:12 I:1 I:3 S:-20000 S:0 S: S:0 S:0 S:1]", ""},
        {"1 3012 [I:12 I:1 I:3 S:20000 S:5x S: S:0 S:0 S:1]", ""},
        {"1 3012 [I:12 I:1 I:3 S:20000 S:0 S:]", ""},
        {"1 3011 [I:12 I:1 I:3 S:abc S:0 S:0 S:1 I:0]", ""},
    };
    for (const Case& c : cases) {
        target.log.clear();
        const TKXGONETSERMessage msg(frame(c.frame));
        // A frame that does not decode ends the test here, so an empty log further down means that
        // a decoded message was turned away.
        ASSERT_TRUE(msg.isDecoded()) << c.frame.toStdString();
        root.do_ReceiveTrs(msg);
        // Comparing the whole list also catches a second call made for the same frame.
        EXPECT_EQ(target.log, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.frame.toStdString();
    }
    // Dropping a bad body has to be quiet: no frame of the table may leave an exception with the
    // host.
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(';').toStdString();
}

TEST_F(BetMessagesTest, AreasPastTheCapAreLeftOut) {
    net::SequenceBuilder areas;
    // The ids start at 1 and differ, because an area below 1 or a repeated id is left out for that
    // reason alone and would spoil the count.
    for (int i = 1; i <= roombet::kMaxAreas + 5; ++i)
        areas.sequence(net::SequenceBuilder()
                           .integer(i)
                           .sequence(net::SequenceBuilder())
                           .sequence(net::SequenceBuilder())
                           .sequence(net::SequenceBuilder()));
    net::SequenceBuilder body;
    // Follows the layout of the 3103 frames above: six integers, six texts, then the areas. A body
    // cut short is refused as a whole and would never reach the cap.
    body.integer(1).integer(12).integer(1).integer(1).integer(2).integer(0);
    for (int i = 0; i < 6; ++i) body.string(QString());
    body.sequence(areas);
    ASSERT_TRUE(prototest::receiveFrame(root, 3103, body.build()));
    ASSERT_EQ(target.log.size(), 1);
    EXPECT_TRUE(target.log.first().endsWith("}"));
    // Five areas too many do not cost the message: it is still delivered, with exactly kMaxAreas
    // of them.
    EXPECT_EQ(target.log.first().count('{'), roombet::kMaxAreas);
}

}  // namespace

}  // namespace bet_messages_test
