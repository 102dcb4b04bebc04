// The test peer's relay answers what a user asks of the hall, against frames
// written by hand from the message tables: friends and blocked users, the
// hall's readiness and pairing, and the servers' user counts and keys,
// refusals included.

#include "CChsProtocolFakes.h"

#include "tools/testpeer/PeerRelay.h"

#include <gtest/gtest.h>

namespace peer_hall_answers_test {

using cchstest::frame;

namespace {

class HallLink final : public RelayLink {
public:
    explicit HallLink(QString id) : id_(std::move(id)) {}
    QString userId() const override { return id_; }
    void setUserId(const QString& id) override { id_ = id; }
    void sendFrame(const QByteArray& f) override { frames << f.toHex(); }
    QList<QByteArray> frames;

private:
    QString id_;
};

struct Exchange {
    const char* request;
    std::vector<const char*> answers;  // what the asking link gets, in order
};

class PeerHallAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The online-user list gives the users' records.
        relay.sentToClient(
            ann, TKXGONETSERMessage(frame(QStringLiteral("2 101 [[S:demo S:Demo I:1] [S:u1002 S:Ruoshui I:2]]"))),
            links);
        ann.frames.clear();
        bob.frames.clear();
    }
    void exchange(const Exchange& e) {
        SCOPED_TRACE(e.request);
        ann.frames.clear();
        ASSERT_TRUE(relay.handle(ann, TKXGONETSERMessage(frame(QString::fromUtf8(e.request))), links));
        QList<QByteArray> golden;
        for (const char* a : e.answers) golden << frame(QString::fromUtf8(a)).toHex();
        EXPECT_EQ(ann.frames, golden);
    }

    HallLink ann{QStringLiteral("demo")};
    HallLink bob{QStringLiteral("u1002")};
    std::vector<RelayLink*> links{&ann, &bob};
    PeerRelay relay;
};

TEST_F(PeerHallAnswersTest, FriendsAndBlockedUsersAreAnsweredWithTheRecordOrTheId) {
    const Exchange exchanges[] = {
        {"0 140 S:u1002", {"1 141 [S:u1002 S:Ruoshui I:2]"}},
        {"0 146 S:u1002", {"1 147 [S:u1002 S:Ruoshui I:2]"}},
        {"0 142 S:u1002", {"1 143 S:u1002"}},
        {"0 148 S:u1002", {"1 149 S:u1002"}},
        // A user the hall does not list is not there.
        {"0 140 S:u7777", {"1 -1 [I:2001]"}},
        {"0 146 S:u7777", {"1 -1 [I:2001]"}},
    };
    for (const Exchange& e : exchanges) exchange(e);
}

TEST_F(PeerHallAnswersTest, AUserCommandReachesItsTargetWithTheSender) {
    exchange({"0 110 [S:u1002 S:ps_04]", {}});
    EXPECT_EQ(bob.frames, QList<QByteArray>{frame(QStringLiteral("1 111 [S:demo S:ps_04]")).toHex()});
}

TEST_F(PeerHallAnswersTest, ReadinessIsCountedForEveryHallAndPairingFindsNoRoomInAnEmptyHall) {
    exchange({"0 20 [I:3 I:1]", {"1 21 [I:3 I:1]"}});
    EXPECT_EQ(bob.frames, QList<QByteArray>{frame(QStringLiteral("1 21 [I:3 I:1]")).toHex()});
    // Ready twice counts once; a cancel takes it back; neither a sixth game
    // nor another state is counted.
    exchange({"0 20 [I:3 I:1]", {"1 21 [I:3 I:1]"}});
    exchange({"0 20 [I:5 I:1]", {}});
    exchange({"0 20 [I:0 I:3]", {}});
    exchange({"0 20 [I:3 I:2]", {"1 21 [I:3 I:0]"}});
    exchange({"0 88 I:0", {"1 89 I:-1"}});
}

TEST_F(PeerHallAnswersTest, ServersTellTheirCountsAndGiveOrRefuseAKey) {
    relay.servers().serve(1002);
    const Exchange exchanges[] = {
        {"0 70 I:1001", {"1 71 [[I:1001 I:1] [I:1002 I:0] [I:2001 I:0] [I:3001 I:0] [I:4001 I:0] [I:5001 I:0]]"}},
        {"0 25 S:1002", {"1 26 [I:0 S:1002 S:demo@1002]"}},
        {"0 25 S:1003", {"1 26 [I:3013 S:1003 S:]"}},
        {"0 25 S:x", {"1 26 [I:3013 S:x S:]"}},
    };
    for (const Exchange& e : exchanges) exchange(e);
}

}  // namespace

}  // namespace peer_hall_answers_test
