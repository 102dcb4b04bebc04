// The test peer's owner and manager operations on user-created contests
// against frames written by hand: new investment terms, withdrawal,
// destruction and validation, each told to every client or refused.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "tools/testpeer/PeerRelay.h"
#include "tools/testpeer/PeerRelayContest.h"
#include "tools/testpeer/PeerUserContests.h"

#include <gtest/gtest.h>

namespace peer_user_contests_test {

using cchstest::frame;

namespace {

using peertest::Link;

// The members depend on their order: contests is built on games, and links points at the three
// Link members, so both come after what they use. Each test gets a fresh fixture and so starts
// from the same contest.
struct PeerUserContestsTest : ::testing::Test {
    PeerRelayContest games;
    // The last callback gives kContestManager to u1009 and 0 to everybody else, so demo has rights
    // through owning the contest alone, and u1001 has neither kind.
    PeerUserContests contests{games, [](const QString& id) { return id; }, [](const QString&) { return qint64(0); },
                              [](const QString&, qint64) {},
                              [](const QString& id) { return id == "u1009" ? PeerUserContests::kContestManager : 0; }};
    Link owner{"demo"}, entrant{"u1001"}, manager{"u1009"};
    std::vector<RelayLink*> links{&owner, &entrant, &manager};

    // Fields not set here keep their defaults, the stage and the validation among them, so the
    // tests rely on a new contest still accepting terms, withdrawal and validation.
    void SetUp() override {
        PeerUserContests::Contest c;
        c.id = "9~c";
        c.ownerId = "demo";
        c.name = "c";
        contests.add(c);
    }
    // handle has to return true for refused operations too, since a refusal is also an answer. A
    // failed ASSERT_TRUE leaves this helper but not the test that called it.
    void send(Link& from, const char* notation) {
        const TKXGONETSERMessage msg(frame(QString::fromUtf8(notation)));
        ASSERT_TRUE(msg.isDecoded());
        EXPECT_TRUE(contests.handle(from, msg, links)) << notation;
    }
    // Frames pile up in every link and the tests compare whole lists, so without this the answers
    // to earlier steps would be counted in the next comparison.
    void clear() {
        for (Link* l : {&owner, &entrant, &manager}) l->frames.clear();
    }
    static QList<QByteArray> frames(std::initializer_list<const char*> notations) {
        QList<QByteArray> out;
        for (const char* n : notations) out << frame(QString::fromUtf8(n));
        return out;
    }
};

TEST_F(PeerUserContestsTest, TheOwnersInvestmentTermsReachEveryClientOrAreRefused) {
    send(owner, "0 3822 [S:9~c S:2 I:20000]");
    for (Link* l : {&owner, &entrant, &manager}) EXPECT_EQ(l->frames, frames({"1 3823 [S:9~c S:2 I:20000]"}));
    // The pointer is used again after the refusals, so the contest must stay stored under it until
    // the end of the test.
    const PeerUserContests::Contest* c = contests.find("9~c");
    EXPECT_TRUE(c->investable);
    EXPECT_EQ(c->assignment, "2");
    EXPECT_EQ(c->leastInvestment, 20000);
    clear();
    // Not the owner, no such contest, a side beyond the two, a negative least, after the start.
    send(entrant, "0 3822 [S:9~c S:1 I:100]");
    send(owner, "0 3822 [S:8~x S:1 I:100]");
    send(owner, "0 3822 [S:9~c S:3 I:100]");
    send(owner, "0 3822 [S:9~c S:1 I:-1]");
    // An id without side and amount gets 17001, the same code as the unknown contest 8~x, while a
    // bad side or amount gets 17010.
    send(owner, "0 3822 [S:9~c]");
    EXPECT_EQ(entrant.frames, frames({"1 3824 [I:17008]"}));
    EXPECT_EQ(owner.frames, frames({"1 3824 [I:17001]", "1 3824 [I:17010]", "1 3824 [I:17010]", "1 3824 [I:17001]"}));
    // Refused terms must leave the accepted ones in place: still 20000, not 100 or -1.
    EXPECT_EQ(c->leastInvestment, 20000);
}

TEST_F(PeerUserContestsTest, AManagerWithdrawsThenDestroysAContest) {
    // Owning the contest is not enough for operation 3850: demo is refused with 17008, the code
    // that an entrant gets for 3853 further down.
    send(owner, "0 3850 [S:9~c S:note]");
    send(manager, "0 3850 [S:8~x S:note]");
    EXPECT_EQ(owner.frames, frames({"1 3852 [S:9~c I:17008]"}));
    EXPECT_EQ(manager.frames, frames({"1 3852 [S:8~x I:17001]"}));
    clear();
    send(manager, "0 3850 [S:9~c S:cancelled]");
    for (Link* l : {&owner, &entrant, &manager}) EXPECT_EQ(l->frames, frames({"1 3851 [S:9~c S:cancelled]"}));
    // Withdrawal keeps the contest, now at stage 99 with the manager's text as its note. It takes
    // 3853 to remove it, after which find returns nullptr and a second 3853 gets 17001.
    EXPECT_EQ(contests.find("9~c")->stage, 99);
    EXPECT_EQ(contests.find("9~c")->stageNote, "cancelled");
    clear();
    send(manager, "0 3850 [S:9~c S:again]");
    send(entrant, "0 3853 S:9~c");
    EXPECT_EQ(manager.frames, frames({"1 3852 [S:9~c I:17009]"}));
    EXPECT_EQ(entrant.frames, frames({"1 3855 [S:9~c I:17008]"}));
    clear();
    // The id is the whole body: a Sequence of one is no contest.
    send(manager, "0 3853 [S:9~c]");
    EXPECT_EQ(manager.frames, frames({"1 3855 [S: I:17001]"}));
    clear();
    // The answer's body is the id alone.
    send(manager, "0 3853 S:9~c");
    for (Link* l : {&owner, &entrant, &manager}) EXPECT_EQ(l->frames, frames({"1 3854 S:9~c"}));
    EXPECT_EQ(contests.find("9~c"), nullptr);
    clear();
    send(manager, "0 3853 S:9~c");
    EXPECT_EQ(manager.frames, frames({"1 3855 [S:9~c I:17001]"}));
}

// Mark 4 takes the contest to stage 99, the stage a manager's 3850 also leads to. A client who is
// not the owner and an owner who repeats the request get the same code, 17018.
TEST_F(PeerUserContestsTest, TheOwnerWithdrawsHisContestWithAStageOperation) {
    send(entrant, "0 3810 [S:9~c I:4]");
    EXPECT_EQ(entrant.frames, frames({"1 3812 [S:9~c I:4 I:17018]"}));
    clear();
    send(owner, "0 3810 [S:9~c I:4]");
    for (Link* l : {&owner, &entrant, &manager}) EXPECT_EQ(l->frames, frames({"1 3811 [S:9~c I:4 I:99 I:0 B:0 S:]"}));
    clear();
    send(owner, "0 3810 [S:9~c I:4]");
    EXPECT_EQ(owner.frames, frames({"1 3812 [S:9~c I:4 I:17018]"}));
}

TEST_F(PeerUserContestsTest, AManagerValidatesThenConfirms) {
    // Confirming before validating, a mark beyond 2, not a manager: refused.
    send(manager, "0 3825 [S:9~c I:2 []]");
    send(manager, "0 3825 [S:9~c I:3 []]");
    send(owner, "0 3825 [S:9~c I:1 []]");
    EXPECT_EQ(manager.frames, frames({"1 3827 [S:9~c I:17008]", "1 3827 [S:9~c I:17008]"}));
    EXPECT_EQ(owner.frames, frames({"1 3827 [S:9~c I:17008]"}));
    clear();
    // The list [I:7 I:8] comes back unchanged to all three clients. This step also has to come
    // before mark 2, which was refused above while the contest was not yet validated.
    send(manager, "0 3825 [S:9~c I:1 [I:7 I:8]]");
    for (Link* l : {&owner, &entrant, &manager}) EXPECT_EQ(l->frames, frames({"1 3826 [S:9~c I:1 [I:7 I:8]]"}));
    clear();
    send(manager, "0 3825 [S:9~c I:2 []]");
    EXPECT_EQ(entrant.frames, frames({"1 3826 [S:9~c I:2 []]"}));
    EXPECT_EQ(contests.find("9~c")->validation, 2);
}

}  // namespace

}  // namespace peer_user_contests_test
