// The test peer's money and shop against frames written by hand: gifts of
// gold, silver and copper between users, purchases with gold and recycling for
// copper, each answered with the new balances or refused; face and nickname
// items used.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "tools/testpeer/PeerEconomy.h"
#include "tools/testpeer/PeerRelay.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace peer_economy_test {

using cchstest::frame;

namespace {

using peertest::Link;

// Fixture for a PeerEconomy with two logged-in users. Gold, silver and items are kept inside the
// economy, but copper lives in the map here and is read and written through callbacks, so a test
// can check copper without asking the economy. The map stands before the economy, and the list of
// changes after it, which works because the callbacks run only once a test sends a frame.
struct PeerEconomyTest : ::testing::Test {
    std::map<QString, qint64> copper{{"demo", 10000}, {"u1001", 10000}};
    PeerEconomy economy{[](const QString& id) { return id == "demo" ? QStringLiteral("Ann") : id; },
                        [this](const QString& id) { return copper[id]; },
                        [this](const QString& id, qint64 c) { copper[id] = c; },
                        [this](const QString& id, qint32 item, const QString& value, const std::vector<RelayLink*>&) {
                            if (value == "Taken") return false;
                            changed.push_back({id, QString::number(item) + ':' + value});
                            return true;
                        }};
    std::vector<std::pair<QString, QString>> changed;
    Link ann{"demo"}, bob{"u1001"};
    std::vector<RelayLink*> links{&ann, &bob};

    // The ASSERT leaves only this helper, not the calling test. A refused request still counts as
    // handled, so handle must return true for it too.
    void send(Link& from, const char* notation) {
        const TKXGONETSERMessage msg(frame(QString::fromUtf8(notation)));
        ASSERT_TRUE(msg.isDecoded());
        EXPECT_TRUE(economy.handle(from, msg, links)) << notation;
    }
    static QList<QByteArray> frames(std::initializer_list<const char*> notations) {
        QList<QByteArray> out;
        for (const char* n : notations) out << frame(QString::fromUtf8(n));
        return out;
    }
};

TEST_F(PeerEconomyTest, CopperGoesFromTheGiverToTheReceiver) {
    // The giver is the user of the link, not the first field: bob's frame names demo although the
    // request says someone. After the amount come the gold, silver and copper left, here 10000 -
    // 1000 = 9000 for ann and 11000 for bob.
    send(ann, "0 3004 [S:someone S:u1001 B:1 I:3 S:1000]");
    EXPECT_EQ(ann.frames, frames({"1 3006 [S:u1001 I:3 S:1000 S:1000 S:0 S:9000 S:0]"}));
    EXPECT_EQ(bob.frames, frames({"1 3005 [S:demo I:3 S:1000 S:1000 S:0 S:11000 S:0]"}));
    // By nickname from the money box.
    send(bob, "0 3004 [S:u1001 S:Ann B:0 I:3 S:500]");
    // 9000 + 500: with B:0 the name Ann is looked up as a nickname and leads to demo.
    EXPECT_EQ(copper["demo"], 9500);
    // Refusals: each kind's own shortage, nobody to give to, no money kind
    // (diamonds are none), no amount.
    ann.frames.clear();
    struct Refused {
        const char* request;
        const char* answer;
    };
    // A gift may take at most half of the balance, so 5000 copper is refused although 9500 are
    // there (half is 4750), and 501 gold fails against 1000.
    const Refused refused[] = {
        {"0 3004 [S:demo S:u1001 B:1 I:3 S:5000]", "1 -1 [I:8006]"},
        {"0 3004 [S:demo S:u1001 B:1 I:2 S:100]", "1 -1 [I:8005]"},
        {"0 3004 [S:demo S:u1001 B:1 I:1 S:501]", "1 -1 [I:8004]"},
        {"0 3004 [S:demo S:nobody B:1 I:3 S:100]", "1 -1 [I:8007]"},
        {"0 3004 [S:demo S:u1001 B:1 I:4 S:100]", "1 -1 [I:8009]"},
        {"0 3004 [S:demo S:u1001 B:1 I:3 S:-100]", "1 -1 [I:8009]"},
        {"0 3004 [S:demo S:u1001 B:1 I:3]", "1 -1 [I:8009]"},
    };
    for (const Refused& r : refused) {
        ann.frames.clear();
        send(ann, r.request);
        EXPECT_EQ(ann.frames, frames({r.answer})) << r.request;
    }
    EXPECT_EQ(copper["demo"], 9500);
    EXPECT_EQ(economy.goldOf("demo"), PeerEconomy::kStartGold);
}

TEST_F(PeerEconomyTest, GoldGoesFromTheGiversGoldAndAFullBalanceTakesNoMore) {
    // Exactly half of the 1000 starting gold, the largest gift that is accepted.
    send(ann, "0 3004 [S:demo S:u1001 B:1 I:1 S:500]");
    EXPECT_EQ(ann.frames, frames({"1 3006 [S:u1001 I:1 S:500 S:500 S:0 S:10000 S:0]"}));
    EXPECT_EQ(bob.frames, frames({"1 3005 [S:demo I:1 S:500 S:1500 S:0 S:10000 S:0]"}));
    // A receiver whose balance would pass the largest number keeps it.
    economy.setSilver("demo", 1000);
    economy.setSilver("u1001", std::numeric_limits<qint64>::max() - 100);
    ann.frames.clear();
    // 101 is well within half of demo's 1000, so only the receiver's limit can refuse it: the sum
    // would be one above the largest qint64.
    send(ann, "0 3004 [S:demo S:u1001 B:1 I:2 S:101]");
    EXPECT_EQ(ann.frames, frames({"1 -1 [I:8009]"}));
    EXPECT_EQ(economy.silverOf("demo"), 1000);
}

TEST_F(PeerEconomyTest, SilverGoesFromTheGiversSilverAndTheBalancesNameEachKind) {
    // Silver starts at 0, so it has to be set before any can be given.
    economy.setSilver("demo", 300);
    send(ann, "0 3004 [S:demo S:u1001 B:1 I:2 S:150]");
    EXPECT_EQ(ann.frames, frames({"1 3006 [S:u1001 I:2 S:150 S:1000 S:150 S:10000 S:0]"}));
    EXPECT_EQ(bob.frames, frames({"1 3005 [S:demo I:2 S:150 S:1000 S:150 S:10000 S:0]"}));
    EXPECT_EQ(economy.silverOf("demo"), 150);
    EXPECT_EQ(economy.silverOf("u1001"), 150);
    EXPECT_EQ(copper["demo"], 10000);
    // Half of what is left is the most.
    ann.frames.clear();
    // 150 is left, so 75 would pass and 76 is one too many.
    send(ann, "0 3004 [S:demo S:u1001 B:1 I:2 S:76]");
    EXPECT_EQ(ann.frames, frames({"1 -1 [I:8005]"}));
    ann.frames.clear();
    economy.sendBalances(ann);
    EXPECT_EQ(ann.frames, frames({"1 3001 [S:demo S:1000 S:150 S:10000]"}));
}

TEST_F(PeerEconomyTest, PurchasesAndRecyclingChangeGoldCopperAndItems) {
    // 3 x 10 + 1 x 30 = 60 gold, which leaves 940. The purchase is answered first, then the new
    // balances.
    send(ann, "0 3202 [I:1 [[I:1001 I:3] [I:2001 I:1]]]");
    EXPECT_EQ(ann.frames,
              frames({"1 3203 [I:1 S:60 [[I:1001 I:3] [I:2001 I:1]] []]", "1 3001 [S:demo S:940 S:0 S:10000]"}));
    EXPECT_EQ(economy.itemsOf("demo", 1001), 3);
    ann.frames.clear();
    // Ten at 100 each cost more than the 940 left, while item 9999 is not in the shop's list. The
    // two refusals carry different codes.
    send(ann, "0 3202 [I:1 [[I:3003 I:10]]]");  // 1,000 gold
    send(ann, "0 3202 [I:1 [[I:9999 I:1]]]");
    EXPECT_EQ(ann.frames, frames({"1 3204 [I:1 I:19001]", "1 3204 [I:1 I:19003]"}));
    ann.frames.clear();
    // Recycling pays copper and leaves gold alone: 2 x 400 = 800, so 10000 becomes 10800.
    send(ann, "0 3208 [I:1 [[I:1001 I:2]]]");
    EXPECT_EQ(ann.frames, frames({"1 3209 [I:1 S:800 [[I:1001 I:2]]]", "1 3001 [S:demo S:940 S:0 S:10800]"}));
    ann.frames.clear();
    // The request is refused as a whole; the one item left is still listed as owned below.
    send(ann, "0 3208 [I:1 [[I:1001 I:2]]]");  // one left
    EXPECT_EQ(ann.frames, frames({"1 3210 [I:1 I:19005]"}));
    ann.frames.clear();
    // Opening the shop sends the balances, then the owned items and the goods on sale. In each of
    // the goods the second number is the gold price and the fourth the copper paid for recycling
    // one.
    send(ann, "0 3200 I:1");
    EXPECT_EQ(ann.frames, frames({"1 3001 [S:demo S:940 S:0 S:10800]",
                                  "1 3201 [I:1 [[I:1001 I:1] [I:2001 I:1]] [[I:1001 I:10 I:0 I:400 [] []] "
                                  "[I:1002 I:50 I:2 I:2000 [] []] [I:2001 I:30 I:1 I:1000 [] []] "
                                  "[I:2005 I:30 I:0 I:1000 [] []] [I:3001 I:60 I:3 I:0 [] []] "
                                  "[I:3002 I:80 I:4 I:0 [] []] [I:3003 I:100 I:5 I:0 [] []]]]"}));
}

TEST_F(PeerEconomyTest, AFaceOrNickItemIsConsumedOnlyWhenTheChangeIsTaken) {
    economy.give("demo", 3001, 1);
    economy.give("demo", 3002, 1);
    struct Case {
        const char* request;
        const char* answer;
    };
    // The cases share one economy, so their order matters: the first four must leave item 3002
    // unspent for Xiao to use, and only then does Again find none.
    const Case cases[] = {
        {"0 3215 [I:1 I:3002 S:Taken]", "1 3214 [I:1 I:3002 I:3008]"},  // another user's nick
        {"0 3215 [I:1 I:3002 S:]", "1 3214 [I:1 I:3002 I:19003]"},      // nothing to change to
        {"0 3215 [I:1 I:3003 S:5]", "1 3214 [I:1 I:3003 I:19003]"},     // not a face or nick item
        {"0 3215 [I:1 I:3002]", "1 3214 [I:1 I:3002 I:19003]"},         // short frame
        {"0 3215 [I:7 I:3002 S:Xiao]", "1 3216 [I:7 I:3002 S:Xiao]"},
        {"0 3215 [I:1 I:3002 S:Again]", "1 3214 [I:1 I:3002 I:19005]"},  // the one item is used
        {"0 3215 [I:1 I:3001 S:U10002]", "1 3216 [I:1 I:3001 S:U10002]"},
    };
    for (const Case& c : cases) {
        ann.frames.clear();
        send(ann, c.request);
        EXPECT_EQ(ann.frames, frames({c.answer})) << c.request;
    }
    EXPECT_EQ(economy.itemsOf("demo", 3001), 0);
    EXPECT_EQ(economy.itemsOf("demo", 3002), 0);
    // The callback would also have recorded the empty value and Again, so their absence shows that
    // both were refused before it was asked.
    EXPECT_EQ(changed, (std::vector<std::pair<QString, QString>>{{"demo", "3002:Xiao"}, {"demo", "3001:U10002"}}));
    EXPECT_TRUE(bob.frames.isEmpty());
}

}  // namespace

}  // namespace peer_economy_test
