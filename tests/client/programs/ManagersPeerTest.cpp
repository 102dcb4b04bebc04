// The test peer's answers to managers and room owners against frames built
// by hand: who may do what, whom the answer reaches, and the time a user is
// kept off the service.

#include "PeerManagers.h"
#include "PeerTestLink.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace managers_peer_test {

using net::SequenceBuilder;
using peertest::Link;

// The fixture's room lookup gives members for this number and an empty list for any other.
constexpr qint32 kRoom = 120;

// Expected frames are built with the same encoder and compared byte for byte, so field order and
// types count as much as values. The leading 1 sets these answers apart from the requests, which
// send() builds with 0.
QByteArray answer(qint32 op, SerObjectPtr body) { return TKXGONETUtils::crt_Msg(1, op, std::move(body)); }
QByteArray roomAnswer(qint32 op) { return answer(op, std::make_unique<TKXGONETSERIntegerObject>(kRoom)); }
// In the cases below rst is 0 when the operation was done, 1 for an unknown user and 2 for a
// refusal. The mark tells the operation: 1 ban, 2 ban lifted, 3 kept off, 4 let back. A refused
// operation reports 0 seconds, whatever time was asked for.
QByteArray result(qint32 rst, qint32 mark, const QString& id, const QString& nick, qint32 seconds) {
    return answer(2014, SequenceBuilder().integer(rst).integer(mark).string(id).string(nick).integer(seconds).build());
}

class ManagersPeerTest : public ::testing::Test {
protected:
    // u1009 manages; the room's owner is ann, who came first.
    Link ann{"demo"}, bob{"u1001"}, manager{"u1009"};
    // The order matters: the first link counts as the room's owner, so moving ann would turn the
    // owner cases round. The same list serves as the room's members and, in send(), as everyone
    // online.
    std::vector<RelayLink*> links{&ann, &bob, &manager};
    // Milliseconds, while the frames carry seconds. Tests move the time by assigning to it, so
    // nothing has to wait.
    qint64 now = 0;
    std::vector<qint32> judged;
    // The callbacks read the fixture's fields at the time of the call, so a later change to now
    // takes effect at once. An id other than demo comes back as its own nickname, which is why the
    // result for u9 carries "u9" twice.
    PeerManagers managers{{[](const QString& id) { return id == "demo" ? QStringLiteral("Demo") : id; },
                           [](const QString& id) { return id == "u1009"; },
                           [this](qint32 room) { return room == kRoom ? links : std::vector<RelayLink*>(); },
                           [this] { return now; }, [this](qint32 room) { judged.push_back(room); }}};

    // Returns whether the managers took the message, not whether they allowed it: a refused
    // request is taken too.
    bool send(Link& from, qint32 op, SerObjectPtr body) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(0, op, std::move(body)));
        EXPECT_TRUE(msg.isDecoded());
        return managers.handle(from, msg, links);
    }
    // Links gather frames across sends, so leftovers would spoil the next exact comparison.
    void clear() {
        for (Link* l : {&ann, &bob, &manager}) l->frames.clear();
    }
    static SerObjectPtr login(const QString& id) {
        return SequenceBuilder().string(id).string(id + "-key").string("1").build();
    }
};

TEST_F(ManagersPeerTest, EachOperationReachesWhomTheTableSaysAndOnlyFromWhomMayUseIt) {
    struct Case {
        const char* what;
        Link* from;
        qint32 op;
        // A function rather than a body, because sending moves the body away; each call builds a
        // new one.
        std::function<SerObjectPtr()> body;
        // An empty list is a check too: that link must receive nothing.
        QList<QByteArray> toAnn, toBob, toManager;
    };
    const auto roomUser = [](const char* id) {
        return [id] { return SequenceBuilder().integer(kRoom).string(id).build(); };
    };
    const auto timed = [](const char* id, qint32 s, bool apply) {
        return [id, s, apply] { return SequenceBuilder().string(id).integer(s).boolean(apply).build(); };
    };
    const auto judge = [] { return SequenceBuilder().integer(kRoom).integer(3).build(); };
    const auto note = [] {
        return SequenceBuilder().boolean(false).boolean(true).integer(kRoom).string("讲座").build();
    };
    const QByteArray verdict = answer(2007, SequenceBuilder().integer(kRoom).integer(3).build());
    const QByteArray noticed =
        answer(2012, SequenceBuilder().boolean(false).boolean(true).integer(kRoom).string("讲座").build());
    // Refusals take two forms: room operations, verdicts and notices are dropped silently, while
    // bans and keeping off answer the sender with a result of 2. Zero seconds is refused for a ban
    // but accepted for a lift. In the call, bob's frame names demo, yet the manager is told u1001,
    // the sender's own id.
    const Case cases[] = {
        {"owner kicks", &ann, 161, roomUser("u1001"), {}, {roomAnswer(162)}, {}},
        {"owner bans chat", &ann, 163, roomUser("u1001"), {}, {roomAnswer(164)}, {}},
        {"owner permits chat", &ann, 165, roomUser("u1001"), {}, {roomAnswer(166)}, {}},
        {"a member who is no owner", &bob, 161, roomUser("demo"), {}, {}, {}},
        {"owner names no member", &ann, 161, roomUser("u1003"), {}, {}, {}},
        {"manager kicks from the room", &manager, 2000, roomUser("u1001"), {}, {roomAnswer(2001)}, {}},
        {"a user kicks as a manager", &bob, 2000, roomUser("demo"), {}, {}, {}},
        {"manager judges", &manager, 2006, judge, {verdict}, {verdict}, {verdict}},
        {"a user judges", &bob, 2006, judge, {}, {}, {}},
        {"manager's notice", &manager, 2011, note, {noticed}, {noticed}, {noticed}},
        {"a user's notice", &bob, 2011, note, {}, {}, {}},
        {"a user bans chat", &bob, 2004, timed("demo", 60, true), {}, {result(2, 1, "demo", "Demo", 0)}, {}},
        {"a user keeps off", &bob, 2002, timed("demo", 60, true), {}, {result(2, 3, "demo", "Demo", 0)}, {}},
        {"ban for an unknown user", &manager, 2004, timed("u9", 60, true), {}, {}, {result(1, 1, "u9", "u9", 0)}},
        {"ban of no time", &manager, 2004, timed("demo", 0, true), {}, {}, {result(2, 1, "demo", "Demo", 0)}},
        {"ban",
         &manager,
         2004,
         timed("demo", 60, true),
         {answer(2005, SequenceBuilder().string("demo").integer(60).boolean(true).boolean(true).build())},
         {},
         {result(0, 1, "demo", "Demo", 60)}},
        {"ban lifted",
         &manager,
         2004,
         timed("demo", 0, false),
         {answer(2005, SequenceBuilder().string("demo").integer(0).boolean(false).boolean(true).build())},
         {},
         {result(0, 2, "demo", "Demo", 0)}},
        {"a call",
         &bob,
         2008,
         [] { return SequenceBuilder().integer(kRoom).string("demo").integer(2).string("").build(); },
         {},
         {},
         {answer(2009, SequenceBuilder().integer(kRoom).string("u1001").integer(2).string("").build())}},
    };
    for (const Case& c : cases) {
        clear();
        EXPECT_TRUE(send(*c.from, c.op, c.body())) << c.what;
        EXPECT_EQ(ann.frames, c.toAnn) << c.what;
        EXPECT_EQ(bob.frames, c.toBob) << c.what;
        EXPECT_EQ(manager.frames, c.toManager) << c.what;
    }
    // One entry for the whole table: bob's refused verdict must not reach the callback.
    EXPECT_EQ(judged, std::vector<qint32>{kRoom});
}

TEST_F(ManagersPeerTest, AUserKeptOffIsRefusedAtLoginUntilHisTimeIsOverOrHeIsLetBack) {
    const TKXGONETSERMessage loginOfAnn(TKXGONETUtils::crt_Msg(0, 1, login("demo")));
    ASSERT_TRUE(send(manager, 2002, SequenceBuilder().string("demo").integer(3600).boolean(true).build()));
    EXPECT_EQ(ann.frames,
              QList<QByteArray>{answer(2003, SequenceBuilder().string("demo").integer(3600).boolean(true).build())});
    EXPECT_EQ(manager.frames, QList<QByteArray>{result(0, 3, "demo", "Demo", 3600)});

    // 1000 of the 3600 seconds have passed, so the refusal below must carry the remaining 2600.
    now = 1000 * 1000;
    Link again{""};
    EXPECT_TRUE(managers.refusesLogin(loginOfAnn));
    EXPECT_TRUE(managers.handle(again, loginOfAnn, links));
    EXPECT_EQ(again.frames,
              QList<QByteArray>{TKXGONETUtils::crt_Msg(
                  0, 1, SequenceBuilder().integer(3007).integer(2600).integer(0).string("demo").build())});
    // Exactly at the end the time already counts as over, and handle() leaves the login to others
    // by returning false.
    now = 3600 * 1000;
    EXPECT_FALSE(managers.refusesLogin(loginOfAnn));
    EXPECT_FALSE(managers.handle(again, loginOfAnn, links)) << "the script answers it";

    // Kept off again, then let back although offline.
    ASSERT_TRUE(send(manager, 2002, SequenceBuilder().string("demo").integer(60).boolean(true).build()));
    EXPECT_TRUE(managers.refusesLogin(loginOfAnn));
    // ann is left out, so the manager's result must not depend on her being connected. send()
    // would pass all the links, hence the direct call to handle().
    const std::vector<RelayLink*> online{&bob, &manager};
    manager.frames.clear();
    const TKXGONETSERMessage letBack(
        TKXGONETUtils::crt_Msg(0, 2002, SequenceBuilder().string("demo").integer(0).boolean(false).build()));
    EXPECT_TRUE(managers.handle(manager, letBack, online));
    EXPECT_EQ(manager.frames, QList<QByteArray>{result(0, 4, "demo", "Demo", 0)});
    EXPECT_FALSE(managers.refusesLogin(loginOfAnn));
}

TEST_F(ManagersPeerTest, TheEndOfABansCountdownGetsTheBanAsTheServerHoldsIt) {
    ASSERT_TRUE(send(manager, 2004, SequenceBuilder().string("demo").integer(60).boolean(true).build()));
    // Clearing first drops the frame ann got from the ban itself, or from the previous question.
    const auto ask = [&] {
        ann.frames.clear();
        EXPECT_TRUE(send(ann, 2013, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("demo"))));
    };
    // Half of the 60 seconds is left, so the answer holds 30 and still applies. Its last boolean
    // is false, where a manager's own ban or lift carries true.
    now = 30 * 1000;
    ask();
    EXPECT_EQ(ann.frames,
              QList<QByteArray>{
                  answer(2005, SequenceBuilder().string("demo").integer(30).boolean(true).boolean(false).build())});
    // At 60 seconds exactly nothing is left: the answer turns into a lift with 0 seconds.
    now = 60 * 1000;
    ask();
    EXPECT_EQ(ann.frames,
              QList<QByteArray>{
                  answer(2005, SequenceBuilder().string("demo").integer(0).boolean(false).boolean(false).build())});
}

}  // namespace managers_peer_test
