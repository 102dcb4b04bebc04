// The test peer's score contests against frames written by hand: a contest
// manager's switch reaches every client, anybody else's request is told the
// state as it stands and changes nothing; a client whose login ends is told
// each contest whose game goes on.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "tools/testpeer/PeerContestScheduler.h"
#include "tools/testpeer/PeerLoginContests.h"
#include "tools/testpeer/PeerRelayContest.h"

#include <gtest/gtest.h>

namespace peer_contest_scheduler_test {

using cchstest::frame;

namespace {

using peertest::Link;

struct PeerContestSchedulerTest : ::testing::Test {
    PeerRelayContest games;
    PeerContestScheduler scheduler{
        games, [](const QString& id) { return id; },
        [](const QString& id) { return id == "u1009" ? PeerContestScheduler::kContestManager : 0; }};
    Link user{"demo"}, other{"u1001"}, manager{"u1009"};
    std::vector<RelayLink*> links{&user, &other, &manager};

    void send(Link& from, const char* notation) {
        const TKXGONETSERMessage msg(frame(QString::fromUtf8(notation)));
        ASSERT_TRUE(msg.isDecoded()) << notation;
        EXPECT_TRUE(scheduler.handle(from, msg, links)) << notation;
    }
    void clear() {
        for (Link* l : {&user, &other, &manager}) l->frames.clear();
    }
};

TEST_F(PeerContestSchedulerTest, OnlyAContestManagerSwitchesTheScoreContests) {
    ASSERT_TRUE(scheduler.active());
    // Off and on from a manager: every client learns it.
    send(manager, "0 3599 I:2");
    EXPECT_FALSE(scheduler.active());
    for (const Link* l : {&user, &other, &manager})
        EXPECT_EQ(l->frames, QList<QByteArray>{frame("1 3600 B:0")}) << l->userId().toStdString();
    clear();

    // A user's request, or a manager's unknown operation, is told the
    // state as it stands, alone.
    for (const char* request : {"0 3599 I:1", "0 3599 I:2"}) send(user, request);
    send(manager, "0 3599 I:7");
    EXPECT_FALSE(scheduler.active());
    EXPECT_EQ(user.frames, (QList<QByteArray>{frame("1 3600 B:0"), frame("1 3600 B:0")}));
    EXPECT_EQ(manager.frames, QList<QByteArray>{frame("1 3600 B:0")});
    EXPECT_TRUE(other.frames.isEmpty());
    clear();

    send(manager, "0 3599 I:1");
    EXPECT_TRUE(scheduler.active());
    for (const Link* l : {&user, &other, &manager})
        EXPECT_EQ(l->frames, QList<QByteArray>{frame("1 3600 B:1")}) << l->userId().toStdString();
}

// Every registration and cancellation gets an answer: the refusals carry
// the game kind and the reason.
TEST_F(PeerContestSchedulerTest, RegistrationsAndCancellationsTheContestCannotTakeAreRefused) {
    const struct {
        const char* request;
        const char* answer;
    } cases[] = {
        {"0 3551 [S:demo I:0 I:15]", "1 4551 [I:0 I:15005]"},  // no contest of that level
        {"0 3551 [S:demo I:0 I:-1]", "1 4551 [I:0 I:15005]"},
        {"0 3551 [S:demo I:2 I:3]", nullptr},                 // registered
        {"0 3551 [S:demo I:2 I:4]", "1 4551 [I:2 I:15006]"},  // registered already
        {"0 3553 [S:demo I:1]", "1 4553 [I:1 I:15013]"},      // not registered in that game
        {"0 3553 [S:demo I:2]", nullptr},                     // cancelled
        {"0 3553 [S:demo I:2]", "1 4553 [I:2 I:15013]"},      // cancelled already
    };
    for (const auto& c : cases) {
        clear();
        send(user, c.request);
        ASSERT_FALSE(user.frames.isEmpty()) << c.request << " got no answer";
        if (c.answer) {
            EXPECT_EQ(user.frames, QList<QByteArray>{frame(c.answer)}) << c.request;
        }
    }
    EXPECT_EQ(scheduler.copperOf("demo"), PeerContestScheduler::kStartCopper);
}

TEST_F(PeerContestSchedulerTest, ALoginIsToldEachContestWhoseGameGoesOn) {
    const auto loginFrames = [this] {
        peerlogin::LoginContests contests;
        scheduler.loggedIn(contests);
        Link fresh{"u1003"};
        peerlogin::sendLoginContests(fresh, std::move(contests));
        return fresh.frames;
    };
    const char* const nothing = "1 3581 [[] [] [] [] [] [] [] [] []]";
    send(user, "0 3551 [S:demo I:0 I:3]");
    EXPECT_EQ(loginFrames(), QList<QByteArray>{frame(nothing)});

    // Paired: the contest's round 1 with its game, being played.
    send(other, "0 3551 [S:u1001 I:0 I:3]");
    EXPECT_EQ(loginFrames(),
              QList<QByteArray>{frame("1 3581 [[[S:2~1~0~3~1~2026-01-01~20:00 I:1 "
                                      "[[S:3~1~0~3~1~2026-01-01~20:00~1~1 I:7000 S:demo S:demo I:1500 I:0 I:0 "
                                      "S:u1001 S:u1001 I:1500 I:0 I:0 B:1 I:4 I:-1 S:]] [] []]] "
                                      "[] [] [] [] [] [] [] []]")});

    // The game over, nothing goes on.
    scheduler.gameFrame(other, TKXGONETSERMessage(frame("0 5118 I:7000")), links);
    EXPECT_EQ(loginFrames(), QList<QByteArray>{frame(nothing)});
}

}  // namespace

}  // namespace peer_contest_scheduler_test
