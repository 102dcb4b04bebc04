// Every message the test peer relays from one client to another: the body
// the client's own sender writes goes through the peer's relay (PeerRelay,
// its row for that operation) and is read by the client's own receiver with
// the same values. A relay row without a case here fails.

#include "RelayTableCases.h"
#include "RelayTableParty.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/TransActionCatalogue.h"
#include "tools/testpeer/PeerRelay.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace relaytable {
// A case by its name in test reports.
void PrintTo(const RelayCase& c, std::ostream* os) { *os << c.name; }
}  // namespace relaytable

namespace {

using namespace relaytable;

// A client connection as the relay sees it: what it was sent is kept.
class Link final : public RelayLink {
public:
    explicit Link(QString id) : id_(std::move(id)) {}
    QString userId() const override { return id_; }
    void setUserId(const QString& userId) override { id_ = userId; }
    void sendFrame(const QByteArray& frame) override { frames << frame; }
    QList<QByteArray> frames;

private:
    QString id_;
};

std::optional<qint32> trsOf(const char* className) {
    for (const IdFamily family : {IdFamily::General, IdFamily::ChineseChess, IdFamily::InternationalChess,
                                  IdFamily::Draughts, IdFamily::Gomoku})
        for (const SendRow& row : sendRows(family))
            if (qstrcmp(row.className, className) == 0) return row.trsId;
    return std::nullopt;
}

const RelayRow* rowOf(qint32 op, qint32 type) {
    for (const RelayRow& row : relayRows())
        if (row.op == op && row.msgType == type) return &row;
    return nullptr;
}

// The relay with "ann" and "bob" in one room: a plain room (100), or a
// broadcast of ann's relayed Go or Chinese chess game that bob watches (101).
class Relay {
public:
    explicit Relay(RoomKind kind) {
        if (kind == RoomKind::Plain) {
            feed(ann, 0, 903, std::make_unique<TKXGONETSERIntegerObject>(0));
            feed(bob, 0, 904, net::SequenceBuilder().integer(kPlainRoom).build());
        } else {
            // Chinese chess's relay and broadcast operations are Go's plus
            // 20000, chess's plus 30000.
            const qint32 base = kind == RoomKind::CChsBroadcast ? 20000 : kind == RoomKind::IChsBroadcast ? 30000 : 0;
            feed(ann, 0, base + 1100, net::SequenceBuilder().string("live").build());
            feed(ann, 0, base + 1120, net::SequenceBuilder().integer(kPlainRoom).build());
            feed(bob, 0, 904, net::SequenceBuilder().integer(kBroadcastRoom).build());
        }
        ann.frames.clear();
        bob.frames.clear();
    }
    bool feed(Link& from, const QByteArray& frame) {
        const TKXGONETSERMessage message(frame);
        return message.isDecoded() && relay.handle(from, message, links);
    }
    void feed(Link& from, qint32 type, qint32 op, SerObjectPtr body) {
        feed(from, TKXGONETUtils::crt_Msg(type, op, std::move(body)));
    }

    PeerRelay relay;
    Link ann{QStringLiteral("ann")};
    Link bob{QStringLiteral("bob")};
    std::vector<RelayLink*> links{&ann, &bob};
};

QString head(const QByteArray& frame) {
    const TKXGONETSERMessage m(frame);
    return QStringLiteral("%1/%2").arg(m.get_Head_Operation()).arg(m.get_Msg_Type());
}

class RelayTableTest : public ::testing::TestWithParam<RelayCase> {};

TEST_P(RelayTableTest, TheReceiverReadsWhatTheSenderWrote) {
    const RelayCase& c = GetParam();
    const RelayRow* row = rowOf(c.op, c.type);
    ASSERT_NE(row, nullptr) << "no relay row for " << c.op << "/" << c.type;
    const auto trs = trsOf(c.sendClass);
    ASSERT_TRUE(trs) << c.sendClass;

    Party sender(QStringLiteral("ann"));
    Party receiver(QStringLiteral("bob"));
    Relay relay(c.room);

    ASSERT_TRUE(sender.root.do_SendTrs(*trs, c.params)) << c.sendClass;
    ASSERT_EQ(sender.sender.frames.size(), 1);
    const QByteArray sent = sender.sender.frames.first();
    ASSERT_EQ(head(sent), QStringLiteral("%1/%2").arg(c.op).arg(c.type)) << "the case does not send its row's message";
    ASSERT_TRUE(relay.feed(relay.ann, sent)) << "the relay refused " << c.op;
    // A game start also opens the room's bets (3100) and lists the room in
    // every hall (108): the bet and hall tests' concern.
    for (Link* link : {&relay.ann, &relay.bob})
        link->frames.removeIf([](const QByteArray& f) {
            const qint32 op = TKXGONETSERMessage(f).get_Head_Operation();
            return op == 3100 || op == 108;
        });

    ASSERT_EQ(relay.bob.frames.size(), 1) << c.op;
    const QByteArray relayed = relay.bob.frames.first();
    EXPECT_EQ(head(relayed), QStringLiteral("%1/%2").arg(row->toOp).arg(row->toMsgType));
    EXPECT_EQ(relay.ann.frames.size(), row->echo ? 1 : 0);

    receiver.root.do_ReceiveTrs(TKXGONETSERMessage(relayed));
    EXPECT_EQ(receiver.calls().join(QStringLiteral(" | ")).toStdString(),
              c.expected.join(QStringLiteral(" | ")).toStdString());
    EXPECT_TRUE(receiver.host.errors.isEmpty() && receiver.host.exceptions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RelayTableTest, ::testing::ValuesIn(relayCases()),
                         [](const ::testing::TestParamInfo<RelayCase>& info) { return std::string(info.param.name); });

TEST(RelayTableCoverage, EveryRelayRowHasACase) {
    std::set<std::pair<qint32, qint32>> covered;
    for (const RelayCase& c : relayCases()) covered.insert({c.op, c.type});
    for (const RelayRow& row : relayRows())
        EXPECT_TRUE(covered.contains({row.op, row.msgType}))
            << "relay row " << row.op << "/" << row.msgType << " has no case in the relay table";
}

}  // namespace
