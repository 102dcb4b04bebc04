/*
 * Exercises the lottery and reward room messages in both directions through one transaction root,
 * with no network. Outgoing requests must write an exact frame or be refused with nothing written;
 * incoming frames must reach a recording target as one call with the right values, or be dropped.
 * The fixture's registration ties the root to the sender and the target, so it has to happen
 * before a test sends or receives. The target turns calls into text lines, which the tests compare
 * with tables.
 */
#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"
#include "RewardRoomMessages.h"

#include <gtest/gtest.h>

namespace reward_room_messages_test {

using cchstest::frame;

namespace {

QString n(qint64 v) { return QString::number(v); }
// Entries read type:count:id. The count is already text, so an amount beyond 32 bits such as
// 9000000000 shows up whole. An empty list gives an empty string, which is why some expected lines
// end in a space, as "drawn 7 12 0 -1 " does.
QString lots(const TKXLotteryList& l) {
    QStringList out;
    for (const TKXSelfLotteryInfo& e : l) out << n(e.lotstone_type) + ":" + e.lotstone_count + ":" + n(e.lot_wists_id);
    return out.join(',');
}
// Slashes part the fields because commas already part the winners in the reward room line.
QString winner(const TKXUserRewardInfo& w) {
    return n(w.usrwd_cuty) + "/" + n(w.usrwd_grp) + "/" + w.usrwd_nick + "/" + n(w.usrwd_count);
}

class RoomTarget final : public TKXRewardRoomTarget {
public:
    void dRec_CmInLotteryRm(const TKXLotteryRoomEntry& e) override {
        log << QStringList{"lotin",           n(e.rmid),     n(e.nowst),           n(e.cancbuy),
                           n(e.lststn),       n(e.opstdwtm), e.rmuslist.join(','), lots(e.allbuyst),
                           lots(e.selfbulist)}
                   .join(' ');
    }
    void dRec_BuyLottery(qint32 r, qint32 k, qint32 c, qint32 p) override {
        log << "bought " + n(r) + " " + n(k) + " " + n(c) + " " + n(p);
    }
    void dRec_BuyLottery_Error(qint32 r, qint32 c) override { log << "buyerr " + n(r) + " " + n(c); }
    void dRec_LotRmChged(qint32 r, bool b, const TKXLotteryList& l) override {
        log << "lotchg " + n(r) + " " + n(b) + " " + lots(l);
    }
    void dRec_LotSelfRwd(qint32 r, qint32 t, qint32 k, qint32 c) override {
        log << "prize " + n(r) + " " + n(t) + " " + n(k) + " " + n(c);
    }
    void dRec_LotStgOver(qint32 r, qint32 t, qint32 k, qint32 s, const TKXLotteryList& l) override {
        log << "drawn " + n(r) + " " + n(t) + " " + n(k) + " " + n(s) + " " + lots(l);
    }
    void dRec_LotRmDel(qint32 r) override { log << "lotdel " + n(r); }
    void dRec_CmInReWardRm(const TKXRewardRoomEntry& e) override {
        QStringList w;
        for (const TKXUserRewardInfo& i : e.rwduslist) w << winner(i);
        log << QStringList{"rwdin", n(e.rmid), n(e.nowst), n(e.allbox), n(e.rmdbox), e.rmuslist.join(','), w.join(',')}
                   .join(' ');
    }
    void dRec_OpenBox(qint32 r, qint32 t, qint32 c, const TKXMnyBalances& b) override {
        log << "opened " + n(r) + " " + n(t) + " " + n(c) + " " + b.goldmy + "/" + b.silvermy + "/" + b.coppermy;
    }
    void dRec_OpenBox_Error(qint32 r, qint32 c) override { log << "openerr " + n(r) + " " + n(c); }
    void dRec_RewardRmChged(qint32 r, qint32 t, qint32 left, const TKXUserRewardInfo& w) override {
        log << "rwdchg " + n(r) + " " + n(t) + " " + n(left) + " " + winner(w);
    }
    void dRec_RewardRmDel(qint32 r) override { log << "rwddel " + n(r); }
    void dRec_RewardRmNewOpen(qint32 r, qint32 t, qint32 boxes) override {
        log << "rwdnew " + n(r) + " " + n(t) + " " + n(boxes);
    }
    void dRec_RWOVTMCT(qint32 t, qint32 c) override { log << "online " + n(t) + " " + n(c); }
    QStringList log;
};

class RewardRoomMessagesTest : public ::testing::Test {
protected:
    RewardRoomMessagesTest() { registerRewardRoomMessages(root, sender, target); }

    // Members are built in this order: host before root and root before requests, as each is
    // passed to the later one's constructor. The registered messages go on using sender and
    // target, so a test can empty their lists and read new entries afterwards.
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RoomTarget target;
    TKXRewardRoomRequests requests{root};
};

TEST_F(RewardRoomMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        std::function<bool()> call;
        QString golden;  // empty: nothing may be sent
    };
    // 3000000000 is above 2147483647, the largest signed 32-bit value, and must be refused rather
    // than wrapped. The last two rows go straight to the root with three parameters and with none,
    // so the refusal is also checked without the request object in between.
    const Case cases[] = {
        {[&] { return requests.dSnd_BuyLottery(7, 2, 1000, 0); }, "0 211 [I:7 I:2 I:1000 I:0]"},
        {[&] { return requests.dSnd_BuyLottery(7, 1, 0, 4001); }, "0 211 [I:7 I:1 I:0 I:4001]"},
        {[&] { return requests.dSnd_OpenBox(9); }, "0 219 I:9"},
        {[&] { return requests.dSnd_RWOVTMCT(3); }, "0 240 I:3"},
        // Refused before anything is sent.
        {[&] { return requests.dSnd_BuyLottery(7, 1, -1, 0); }, ""},
        {[&] { return requests.dSnd_BuyLottery(7, 1, 3000000000LL, 0); }, ""},
        {[&] {
             return root.do_SendTrs(1820, {"7", "1", "100"});
         },
         ""},
        {[&] { return root.do_SendTrs(1821, {}); }, ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        // The return value has to agree with the wire: true with exactly one frame, false with
        // none.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty());
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << c.golden.toStdString();
    }
}

TEST_F(RewardRoomMessagesTest, MessagesReachTheTargetAndHostileOnesAreDropped) {
    struct Case {
        QString frame;
        QString call;  // empty: no call
    };
    // A wrong type or count among the outer fields drops the whole message, while a bad list entry
    // costs only itself. In the second row [I:1 [I:2] [I:3 S:7]] keeps just its last entry, logged
    // as 3:7:0 because the absent id reads as 0. Negative numbers are judged by field: 216 accepts
    // -1 just before its list, 215 refuses it as its last number.
    const Case cases[] = {
        {"1 210 [I:7 I:12 B:1 I:3 I:40 [S:demo S:u2] [[I:0 S:500 I:0] [I:1 S:100 I:4001] [I:2 S:9000000000]] "
         "[[I:1 S:100 I:4001]]]",
         "lotin 7 12 1 3 40 demo,u2 0:500:0,1:100:4001,2:9000000000:0 1:100:4001"},
        // An entry that is not a list, or too short, is left out; the rest is used.
        {"1 210 [I:7 I:1 B:0 I:0 I:0 [I:5 S:demo] [I:1 [I:2] [I:3 S:7]] []]", "lotin 7 1 0 0 0 demo 3:7:0 "},
        {"1 212 [I:7 I:2 I:300 I:0]", "bought 7 2 300 0"},
        {"1 213 [I:7 I:16002]", "buyerr 7 16002"},
        {"1 214 [I:7 B:0 [[I:1 S:400 I:0] [I:3 S:100 I:0]]]", "lotchg 7 0 1:400:0,3:100:0"},
        {"1 215 [I:7 I:12 I:2 I:250000]", "prize 7 12 2 250000"},
        {"1 216 [I:7 I:12 I:2 I:60 [[I:0 S:800 I:0]]]", "drawn 7 12 2 60 0:800:0"},
        {"1 216 [I:7 I:12 I:0 I:-1 []]", "drawn 7 12 0 -1 "},
        {"1 217 I:7", "lotdel 7"},
        {"1 218 [I:9 I:4 I:20 I:18 [S:demo] [[I:86 I:-1 S:甲 I:500] [I:-1 I:3 S:乙 I:0]]]",
         "rwdin 9 4 20 18 demo 86/-1/甲/500,-1/3/乙/0"},
        {"1 220 [I:9 I:4 I:1200 S:5 S:0 S:98200]", "opened 9 4 1200 5/0/98200"},
        {"1 221 [I:9 I:16005]", "openerr 9 16005"},
        {"1 222 [I:9 I:4 I:17 I:86 I:-1 S:丙 I:300]", "rwdchg 9 4 17 86/-1/丙/300"},
        {"1 224 I:9", "rwddel 9"},
        {"1 225 [I:9 I:5 I:20]", "rwdnew 9 5 20"},
        {"1 241 [I:2 I:100]", "online 2 100"},
        // Hostile frames.
        {"1 210 [I:7 I:12 B:1 I:3 I:40 [S:demo] []]", ""},
        {"1 210 [I:7 I:12 I:1 I:3 I:40 [] [] []]", ""},
        {"1 212 [I:7 I:2 I:-300 I:0]", ""},
        {"1 212 [I:7 I:2 I:300]", ""},
        {"1 213 [I:7]", ""},
        {"1 214 [I:7 B:1 I:5]", ""},
        {"1 215 [I:7 I:12 I:2 I:-1]", ""},
        {"1 216 [I:7 I:12 I:2 I:60]", ""},
        {"1 217 S:7", ""},
        {"1 218 [I:9 I:4 I:20 I:18 [S:demo] I:0]", ""},
        {"1 220 [I:9 I:4 I:1200 S:5 S:0]", ""},
        {"1 222 [I:9 I:4 I:17 I:86 I:-1 I:5 I:300]", ""},
        {"1 225 [I:9 I:5]", ""},
        {"1 241 [I:2 I:-100]", ""},
    };
    for (const Case& c : cases) {
        target.log.clear();
        const TKXGONETSERMessage msg(frame(c.frame));
        // An undecodable frame would leave the log empty too, so a row expecting no call could
        // pass for the wrong reason.
        ASSERT_TRUE(msg.isDecoded()) << c.frame.toStdString();
        root.do_ReceiveTrs(msg);
        EXPECT_EQ(target.log, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.frame.toStdString();
    }
    // Malformed bodies have to be turned away without an exception being reported to the host.
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(';').toStdString();
}

TEST_F(RewardRoomMessagesTest, ListsLongerThanTheCapAreDropped) {
    net::SequenceBuilder users;
    // The inclusive bound adds kMaxList + 1 names, one more than the cap allows.
    for (int i = 0; i <= rewardroom::kMaxList; ++i) users.string("u");
    net::SequenceBuilder body;
    body.integer(9).integer(1).integer(5).integer(5).sequence(std::move(users)).sequence(net::SequenceBuilder());
    ASSERT_TRUE(prototest::receiveFrame(root, 218, body.build()));
    EXPECT_TRUE(target.log.isEmpty());
}

}  // namespace

}  // namespace reward_room_messages_test
