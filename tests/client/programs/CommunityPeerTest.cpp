// The test peer's answers for groups, mail and money against frames built by
// hand: a donation is paid from the giver's copper and dispatches are paid to
// their receivers; a group mail goes from a
// manager to the members' group box and a user without a group is refused;
// the reported box is the managers'; an item listed twice is recycled once
// with both counts; lucky eggs, the diamond exchange, a fee confirmation
// and the online-time report are answered; bet items and a first bet over
// the area's maximum are refused with their own codes; the directory of
// groups comes at login.

#include "PeerTestLink.h"
#include "PeerContestScheduler.h"
#include "PeerEconomy.h"
#include "PeerGroups.h"
#include "PeerMail.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace {

using net::SequenceBuilder;

using peertest::Link;

// The checks below compare whole frames byte for byte, so the leading 1 matters: requests built by
// send carry 0 there and the group directory carries 2. The body is taken by value, which is why
// callers move their builders in.
QByteArray toClient(qint32 op, SequenceBuilder body) { return TKXGONETUtils::crt_Msg(1, op, body.build()); }

// GoogleTest builds a new fixture for each test, so groups, mail, items and balances start over
// every time. Inside one test they carry on from step to step, and later expectations count on
// what earlier steps left behind.
class CommunityPeerTest : public ::testing::Test {
protected:
    PeerRelay relay;
    // The string is the user id the peer knows the link by: Ann is demo, Bob is u1001 and Cat is
    // u1002. The frames the peer sends to a user pile up in that link's frames until clear is
    // called.
    Link ann{"demo"}, bob{"u1001"}, cat{"u1002"};
    std::vector<RelayLink*> links{&ann, &bob, &cat};

    // The request is encoded and decoded again before the relay gets it, so a malformed body stops
    // here. An ASSERT in a helper leaves only the helper: the test itself runs on and fails later
    // on the absent answer.
    void send(Link& from, qint32 op, SequenceBuilder body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(0, op, body.build()));
        ASSERT_TRUE(msg.isDecoded());
        relay.handle(from, msg, links);
    }
    // For bodies that are not a sequence, such as the bare integer of operation 240.
    void send(Link& from, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(0, op, std::move(body)));
        ASSERT_TRUE(msg.isDecoded());
        relay.handle(from, msg, links);
    }
    // Drops the captured frames only. Balances, items, groups and mail in the peer stay as they
    // are.
    void clear() {
        for (Link* l : {&ann, &bob, &cat}) l->frames.clear();
    }
    static QList<qint32> ops(const Link& l) {
        QList<qint32> out;
        for (const QByteArray& f : l.frames) out << TKXGONETSERMessage(f).get_Head_Operation();
        return out;
    }
    // Gives the earliest matching frame since the last clear, not the latest. Without a match the
    // result is an empty array, which differs from any built frame, so a comparison then fails
    // instead of crashing.
    static QByteArray firstOf(const Link& l, qint32 op) {
        for (const QByteArray& f : l.frames)
            if (TKXGONETSERMessage(f).get_Head_Operation() == op) return f;
        return {};
    }
    // Reads the balance the peer itself keeps, so a test can check it apart from the amounts told
    // to the client in a 3001 frame.
    qint64 copper(const QString& id) { return relay.contestScheduler().copperOf(id); }
    PeerEconomy& economy() { return relay.economy(); }
    static SequenceBuilder pair(qint32 id, qint32 count) {
        return std::move(SequenceBuilder().integer(id).integer(count));
    }
    // The amounts travel as decimal strings, not integers, in the order gold, a fixed "0", copper.
    // Swapping the two arguments still compiles and shows up only as a differing frame.
    static QByteArray balances(const QString& id, qint64 gold, qint64 copper) {
        return toClient(3001, std::move(SequenceBuilder()
                                            .string(id)
                                            .string(QString::number(gold))
                                            .string("0")
                                            .string(QString::number(copper))));
    }
};

TEST_F(CommunityPeerTest, DonationsArePaidFromTheGiversCopperAndRefusedBeyondIt) {
    PeerGroups::Group& g = relay.groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("Ann"), 0, 4};
    // Enough for two donations of 10,000,000 but not for a third: 25,000,000 less 20,000,000
    // leaves 5,000,000.
    relay.contestScheduler().setCopper("demo", 25000000);
    // The mark picks the source of the money: 1 takes the amount from the own copper, 2 goes
    // through the money box and costs a commission on top. The 500 is the id of the group that
    // receives it.
    const auto donate = [&](Link& from, const char* amount, qint32 mark) {
        send(from, 2240, std::move(SequenceBuilder().integer(3).string(amount).string("").integer(500).integer(mark)));
    };
    donate(ann, "10000000", 1);
    donate(ann, "10000000", 1);
    EXPECT_EQ(copper("demo"), 5000000);
    EXPECT_EQ(relay.groups().group(500)->fund, "20000000");
    // This is the answer to the first of the two donations, hence 25,000,000 - 10,000,000 =
    // 15,000,000 and not the final 5,000,000.
    EXPECT_EQ(firstOf(ann, 3001), balances("demo", PeerEconomy::kStartGold, 15000000));
    // More than the own copper: refused, nothing moves.
    clear();
    donate(ann, "10000000", 1);
    // The whole list is compared, so the refusal must be the one frame sent: a 3001 balance beside
    // it would fail the test.
    EXPECT_EQ(ann.frames, QList<QByteArray>{toClient(2242, std::move(SequenceBuilder().integer(8006)))});
    EXPECT_EQ(copper("demo"), 5000000);
    EXPECT_EQ(relay.groups().group(500)->fund, "20000000");
    // From the money box the giver pays the commission too: 10,000,000 and 500,000.
    relay.contestScheduler().setCopper("u1001", 10499999);
    // One copper short of the 10,500,000 needed. The amount alone would be covered, so this
    // refusal shows that the commission is part of the check.
    donate(bob, "10000000", 2);
    EXPECT_EQ(firstOf(bob, 2242), toClient(2242, std::move(SequenceBuilder().integer(8006))));
    relay.contestScheduler().setCopper("u1001", 10500000);
    donate(bob, "10000000", 2);
    EXPECT_EQ(copper("u1001"), 0);
    // The fund grows by the 10,000,000 given, from 20,000,000 to 30,000,000. The commission of
    // 500,000 leaves Bob's copper but does not reach the group.
    EXPECT_EQ(relay.groups().group(500)->fund, "30000000");
}

TEST_F(CommunityPeerTest, DispatchedMoneyReachesTheReceiversCopper) {
    PeerGroups::Group& g = relay.groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("Ann"), 0, 4};
    g.fund = QStringLiteral("5000000");
    const qint64 start = PeerContestScheduler::kStartCopper;
    // Cat may dispatch because she created the group. The receivers are a sequence of ids, and the
    // amount is again a decimal string.
    send(cat, 2253, std::move(SequenceBuilder().string("300").string("").sequence(SequenceBuilder().string("demo"))));
    EXPECT_EQ(copper("demo"), start + 300);
    // The new balance is pushed to the receiver's link, although the request came in on Cat's.
    EXPECT_EQ(firstOf(ann, 3001), balances("demo", PeerEconomy::kStartGold, start + 300));
    // A member named twice is outside the rule: nobody is paid twice.
    clear();
    // The whole request is refused, not just the second mention: demo is not paid even once, and
    // the fund stays at 5,000,000 - 300 = 4,999,700 from the first dispatch.
    send(cat, 2253,
         std::move(
             SequenceBuilder().string("300").string("").sequence(SequenceBuilder().string("demo").string("demo"))));
    EXPECT_EQ(cat.frames, QList<QByteArray>{toClient(2258, std::move(SequenceBuilder().integer(13021)))});
    EXPECT_EQ(copper("demo"), start + 300);
    EXPECT_EQ(relay.groups().group(500)->fund, QString::number(5000000 - 300));
}

TEST_F(CommunityPeerTest, AGroupMailGoesFromAManagerToTheMembersGroupBox) {
    PeerGroups::Group& g = relay.groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("Ann"), 0, 4};
    // A known amount, so that the last check of this test can show that sending a mail costs the
    // fund nothing.
    g.fund = QStringLiteral("10000");
    const auto mail = [&](Link& from, const QStringList& to) {
        // The ids stand in for the nicknames too. The pushed mail is expected to carry the names
        // from nicknameOf, so what the sender writes in the second list must not show up there.
        SequenceBuilder ids, nicks;
        for (const QString& id : to) {
            ids.string(id);
            nicks.string(id);
        }
        send(from, 1528,
             std::move(SequenceBuilder()
                           .string(QStringLiteral("集训"))
                           .string(QStringLiteral("周六集合"))
                           .sequence(std::move(ids))
                           .sequence(std::move(nicks))));
    };
    // All three causes of refusal share this one answer, so the client cannot tell them apart by
    // the code.
    const QByteArray refused = toClient(1529, std::move(SequenceBuilder().integer(17102).integer(0)));
    // A user without a group, a plain member, and a receiver outside the group.
    struct Case {
        Link* from;
        QStringList to;
    };
    // The frames are cleared at the start of each pass, because the whole list is compared and Ann
    // or Cat could otherwise hold frames of an earlier step.
    for (const Case& c : {Case{&bob, {"demo"}}, Case{&ann, {"u1002"}}, Case{&cat, {"u1001"}}}) {
        clear();
        mail(*c.from, c.to);
        EXPECT_EQ(c.from->frames, QList<QByteArray>{refused}) << c.from->userId().toStdString();
    }
    EXPECT_TRUE(relay.mail().box("demo", 1).empty());
    EXPECT_TRUE(relay.mail().box("demo", 3).empty());
    // The creator's mail lands in the member's group box, pushed as box 3.
    clear();
    mail(cat, {"demo"});
    EXPECT_EQ(cat.frames, QList<QByteArray>{toClient(1529, std::move(SequenceBuilder().integer(0).integer(0)))});
    // An ASSERT, since front() on an empty box below would be undefined behaviour.
    ASSERT_EQ(relay.mail().box("demo", 3).size(), 1u);
    EXPECT_TRUE(relay.mail().box("demo", 1).empty());
    // The id and the date are made by the peer, so the expected frame takes them from the stored
    // mail. This is a reference into the box: nothing may remove the mail before the comparison is
    // done.
    const PeerMail::Mail& m = relay.mail().box("demo", 3).front();
    EXPECT_EQ(ann.frames, QList<QByteArray>{toClient(1519, std::move(SequenceBuilder()
                                                                         .string(m.id)
                                                                         .string("u1002")
                                                                         .string(relay.nicknameOf("u1002"))
                                                                         .string("demo")
                                                                         .string(relay.nicknameOf("demo"))
                                                                         .string(m.date)
                                                                         .string(QStringLiteral("集训"))
                                                                         .integer(3)
                                                                         .integer(1)
                                                                         .string(QStringLiteral("周六集合"))))});
    EXPECT_EQ(relay.groups().group(500)->fund, "10000");
}

TEST_F(CommunityPeerTest, OnlyManagersReadAndEmptyTheReportedBox) {
    // A PeerMail of its own, not the relay's, so the test decides who is a manager. The callbacks
    // given here replace what the relay would supply.
    PeerMail mail{[](const QString& id) { return id; }, [](const QString&) { return QString(); }};
    mail.setIsManager([](const QString& id) { return id == "u1009"; });
    PeerMail::Mail reported;
    reported.id = QStringLiteral("m1");
    reported.box = 6;
    reported.title = QStringLiteral("广告");
    // The mail is put straight into the box, because this test is about reading and emptying, not
    // about how a report gets there.
    mail.box("u1009", 6).push_front(reported);
    Link manager{"u1009"};
    links.push_back(&manager);
    // Hides the fixture's send, which would go to the relay and its other mail store. handle must
    // return true even for a request that is then refused: the result says that the operation was
    // taken, not that it succeeded.
    const auto send = [&](Link& from, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(0, op, std::move(body)));
        EXPECT_TRUE(mail.handle(from, msg, links));
    };
    // A plain user reads an empty box, opens and empties nothing.
    send(ann, 1512, SequenceBuilder().integer(6).integer(0).build());
    send(ann, 1514, SequenceBuilder().integer(6).string("m1").boolean(false).build());
    send(ann, 1526, SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(6)));
    // Reading is answered with an empty list, so a plain user is not told that the box holds
    // anything. The other two answers start with 1 for a refusal, where the manager's 1527 below
    // starts with 0.
    EXPECT_EQ(
        ann.frames,
        (QList<QByteArray>{toClient(1513, std::move(SequenceBuilder().integer(6).sequence(SequenceBuilder()))),
                           toClient(1515, std::move(SequenceBuilder().integer(1).integer(6).string("m1").string(""))),
                           toClient(1527, std::move(SequenceBuilder().integer(1).integer(6)))}));
    // Must hold before the manager acts, or the empty box at the end would prove nothing about his
    // request.
    ASSERT_EQ(mail.box("u1009", 6).size(), 1u);
    // The manager empties it.
    send(manager, 1526, SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(6)));
    EXPECT_EQ(manager.frames, QList<QByteArray>{toClient(1527, std::move(SequenceBuilder().integer(0).integer(6)))});
    EXPECT_TRUE(mail.box("u1009", 6).empty());
}

TEST_F(CommunityPeerTest, AnItemListedTwiceIsRecycledOnceWithBothCounts) {
    // One item held against 1 + 1 listed. Checked entry by entry, each 1 would be covered, so only
    // a check of the sum refuses with 19005.
    economy().give("demo", 1001, 1);
    send(ann, 3208,
         std::move(
             SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(pair(1001, 1)).sequence(pair(1001, 1)))));
    EXPECT_EQ(ann.frames, QList<QByteArray>{toClient(3210, std::move(SequenceBuilder().integer(1).integer(19005)))});
    EXPECT_EQ(economy().itemsOf("demo", 1001), 1);
    EXPECT_EQ(copper("demo"), PeerContestScheduler::kStartCopper);
    // Sets the count to 2 and does not add to the one still held: with 3 items the recycling below
    // would leave 1, not the expected 0.
    economy().give("demo", 1001, 2);
    clear();
    send(ann, 3208,
         std::move(
             SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(pair(1001, 1)).sequence(pair(1001, 1)))));
    // The two entries come back merged into a single pair with count 2, and 800 is the price for
    // both together.
    EXPECT_EQ(firstOf(ann, 3209), toClient(3209, std::move(SequenceBuilder().integer(1).string("800").sequence(
                                                     SequenceBuilder().sequence(pair(1001, 2))))));
    EXPECT_EQ(economy().itemsOf("demo", 1001), 0);
    EXPECT_EQ(copper("demo"), PeerContestScheduler::kStartCopper + 800);
}

TEST_F(CommunityPeerTest, LuckyEggsDiamondsFeesAndOnlineTimeAreAnswered) {
    // An egg opens only with its partner; both are used up and a whistle comes.
    economy().give("demo", 2001, 1);
    send(ann, 3212, std::move(SequenceBuilder().integer(1).integer(2001)));
    // Here 3001 is an item id, unrelated to the balance operation of the same number. It is no egg
    // and gets 19003, while the egg without its partner gets 19005.
    send(ann, 3212, std::move(SequenceBuilder().integer(1).integer(3001)));
    EXPECT_EQ(ann.frames, (QList<QByteArray>{
                              toClient(3214, std::move(SequenceBuilder().integer(1).integer(2001).integer(19005))),
                              toClient(3214, std::move(SequenceBuilder().integer(1).integer(3001).integer(19003)))}));
    // Item 2001 is not given again: the refused attempt above must have left it in place.
    economy().give("demo", 2005, 1);
    clear();
    send(ann, 3212, std::move(SequenceBuilder().integer(1).integer(2001)));
    // The first sequence lists the items used up, the second the pairs of item and count won.
    EXPECT_EQ(ann.frames,
              QList<QByteArray>{toClient(3213, std::move(SequenceBuilder()
                                                             .integer(1)
                                                             .sequence(SequenceBuilder().integer(2001).integer(2005))
                                                             .sequence(SequenceBuilder().sequence(pair(1001, 1)))))});
    EXPECT_EQ(economy().itemsOf("demo", 2001) + economy().itemsOf("demo", 2005), 0);
    EXPECT_EQ(economy().itemsOf("demo", 1001), 1);

    // Diamonds: 2 whistles of item 1002 cost 4; item 2005 has no diamond price.
    economy().setDiamonds("demo", 5);
    clear();
    // Three would cost 6 with 5 diamonds at hand, so the answer is 19002. The order of 2 after it
    // costs 4 and must still go through, which shows that a refused order takes nothing.
    send(ann, 3205, std::move(SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(pair(1002, 3)))));
    send(ann, 3205, std::move(SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(pair(2005, 1)))));
    send(ann, 3205, std::move(SequenceBuilder().integer(1).sequence(SequenceBuilder().sequence(pair(1002, 2)))));
    EXPECT_EQ(ann.frames,
              (QList<QByteArray>{toClient(3207, std::move(SequenceBuilder().integer(1).integer(19002))),
                                 toClient(3207, std::move(SequenceBuilder().integer(1).integer(19003))),
                                 toClient(3206, std::move(SequenceBuilder()
                                                              .integer(1)
                                                              .string("4")
                                                              .sequence(SequenceBuilder().sequence(pair(1002, 2)))
                                                              .sequence(SequenceBuilder())))}));
    EXPECT_EQ(economy().diamondsOf("demo"), 1);

    // A fee asked and confirmed is paid to its owner; one never asked is refused.
    clear();
    economy().askFee(ann, {1, 0, 3, 2000, QStringLiteral("k1"), QStringLiteral("u1001")});
    // The question and its confirmation share one body, differing only in the operation: the
    // client sends back what it was asked. The key ties the two together.
    const auto fee = [](qint32 amount, const char* key) {
        return std::move(
            SequenceBuilder().integer(1).integer(0).integer(3).integer(amount).string(key).string("u1001"));
    };
    EXPECT_EQ(ann.frames, QList<QByteArray>{toClient(3020, fee(2000, "k1"))});
    send(ann, 3021, fee(2000, "k2"));
    send(ann, 3021, fee(2000, "k1"));
    // The same confirmation again. The payment has used up the question, so this one is refused
    // with 18001 just like the key that was never asked.
    send(ann, 3021, fee(2000, "k1"));
    const qint64 start = PeerContestScheduler::kStartCopper;
    // mid(1) skips the 3020 question checked above. The balance stands between the two refusals,
    // so the order of the answers is checked as well.
    EXPECT_EQ(
        ann.frames.mid(1),
        (QList<QByteArray>{
            toClient(3022, std::move(SequenceBuilder().integer(1).integer(0).integer(3).integer(2000).integer(18001))),
            balances("demo", PeerEconomy::kStartGold, start - 2000),
            toClient(3022,
                     std::move(SequenceBuilder().integer(1).integer(0).integer(3).integer(2000).integer(18001)))}));
    EXPECT_EQ(copper("u1001"), start + 2000);
    // Too little copper for a fee asked: refused with the shortage.
    economy().askFee(ann, {1, 0, 3, 9000, QStringLiteral("k3"), QStringLiteral("u1001")});
    // Cleared after the fee is asked, not before, so that the 3020 question is gone and the
    // refusal is the whole list.
    clear();
    // Ann holds the starting copper less 2000 here, so 9000 is too much only while kStartCopper
    // stays below 11,000. Raising that constant means raising this fee too.
    send(ann, 3021, fee(9000, "k3"));
    EXPECT_EQ(ann.frames,
              QList<QByteArray>{toClient(
                  3022, std::move(SequenceBuilder().integer(1).integer(0).integer(3).integer(9000).integer(18003)))});

    // Each full online period is rewarded once.
    clear();
    send(bob, 240, SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(1)));
    // Period 1 reported a second time gets no answer at all, not even a refusal: three reports
    // give two pairs of 241 and 3001.
    send(bob, 240, SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(1)));
    send(bob, 240, SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(2)));
    EXPECT_EQ(ops(bob), (QList<qint32>{241, 3001, 241, 3001}));
    EXPECT_EQ(firstOf(bob, 241),
              toClient(241, std::move(SequenceBuilder().integer(1).integer(PeerEconomy::kOnlineReward))));
    // The 2000 is the fee Ann paid to Bob above, so this sum depends on that step staying in the
    // test.
    EXPECT_EQ(copper("u1001"), start + 2000 + 2 * PeerEconomy::kOnlineReward);

    // A system reward and an own count.
    clear();
    // Cat has no items before this, so the count of 2 in both frames is the reward and her whole
    // stock at once.
    economy().reward(cat, 1001, 2);
    economy().sendOwnCount(cat, 1001);
    EXPECT_EQ(cat.frames, (QList<QByteArray>{toClient(3211, std::move(SequenceBuilder().integer(1001).integer(2))),
                                             toClient(3217, std::move(SequenceBuilder().sequence(pair(1001, 2))))}));
}

TEST_F(CommunityPeerTest, TheGroupDirectoryComesAtLogin) {
    relay.groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    // Called directly, without a login through the relay, so the directory is the one frame to
    // expect. Bob belongs to no group and gets it all the same.
    relay.groups().loggedIn(bob);
    // Built without toClient, because the first argument is 2 here. The outer sequence holds one
    // inner sequence for each group, even when there is just one.
    EXPECT_EQ(bob.frames, QList<QByteArray>{TKXGONETUtils::crt_Msg(2, 112,
                                                                   SequenceBuilder()
                                                                       .sequence(SequenceBuilder()
                                                                                     .integer(500)
                                                                                     .string(QStringLiteral("星光棋社"))
                                                                                     .string("")
                                                                                     .string("u1002")
                                                                                     .string(relay.nicknameOf("u1002"))
                                                                                     .integer(1)
                                                                                     .integer(0)
                                                                                     .integer(0)
                                                                                     .integer(0)
                                                                                     .string("2026-01-01")
                                                                                     .integer(1))
                                                                       .build())});
}

}  // namespace
