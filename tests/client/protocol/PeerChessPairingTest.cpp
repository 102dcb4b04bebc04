// The test peer's pairing of the two chess games in relay mode against
// frames built by hand: a game kind names the other user, and both get the
// new room; a request whose user field is no text pairs nobody, not even a
// connection that has not logged in.

#include "PeerTestLink.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "tools/testpeer/PeerRelay.h"

#include <gtest/gtest.h>

namespace peer_chess_pairing_test {

using net::SequenceBuilder;
using peertest::Link;

struct Game {
    const char* name;
    qint32 gameKind;    // the request: [kind, other user]
    qint32 pairedRoom;  // to both: [room, kind, owner, challenger]
};
constexpr Game kGames[] = {{"cchess", 20008, 20007}, {"ichess", 30008, 30007}};

class PeerChessPairingTest : public ::testing::TestWithParam<Game> {
protected:
    void feed(Link& from, qint32 op, SerObjectPtr body) {
        relay.handle(from, TKXGONETSERMessage(TKXGONETUtils::crt_Msg(0, op, std::move(body))), links);
    }
    static QList<QByteArray> framesOf(const Link& link, qint32 op) {
        QList<QByteArray> found;
        for (const QByteArray& f : link.frames)
            if (TKXGONETSERMessage(f).get_Head_Operation() == op) found << f;
        return found;
    }
    PeerRelay relay;
    Link owner{QStringLiteral("demo")}, other{QStringLiteral("u1002")}, unnamed{QString()};
    std::vector<RelayLink*> links{&owner, &other, &unnamed};
};

TEST_P(PeerChessPairingTest, AGameKindPairsTheNamedUserInANewRoom) {
    const Game g = GetParam();
    feed(owner, g.gameKind, SequenceBuilder().integer(2).string("u1002").build());
    const QList<QByteArray> toOwner = framesOf(owner, g.pairedRoom);
    ASSERT_EQ(toOwner.size(), 1);
    const TKXGONETSERMessage sent(toOwner[0]);
    BodyReader r(sent);
    const qint32 room = r.integer(0);
    ASSERT_TRUE(r.ok());
    const QByteArray paired = TKXGONETUtils::crt_Msg(
        1, g.pairedRoom, SequenceBuilder().integer(room).integer(2).string("demo").string("u1002").build());
    EXPECT_EQ(toOwner[0], paired);
    EXPECT_EQ(framesOf(other, g.pairedRoom), QList<QByteArray>{paired});
    EXPECT_TRUE(framesOf(unnamed, g.pairedRoom).isEmpty());
    EXPECT_EQ(relay.members(room), (QStringList{"demo", "u1002"}));
}

TEST_P(PeerChessPairingTest, AGameKindWhoseUserIsNoTextPairsNobody) {
    const Game g = GetParam();
    feed(owner, g.gameKind, SequenceBuilder().integer(2).integer(1002).build());
    feed(owner, g.gameKind, SequenceBuilder().integer(2).build());
    for (const Link* l : {&owner, &other, &unnamed}) EXPECT_TRUE(l->frames.isEmpty()) << l->userId().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChessGames, PeerChessPairingTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace peer_chess_pairing_test
