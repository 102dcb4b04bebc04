// The test peer's record lists against frames written by hand from the
// message tables: after the leading values, the entries of a page are one
// Sequence of records, for the Go lists and the draughts lists alike.

#include "CChsProtocolFakes.h"

#include "tools/testpeer/PeerRecords.h"
#include "tools/testpeer/PeerRecordsDraughts.h"
#include "tools/testpeer/PeerRelay.h"
#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTest>

namespace peer_record_lists_test {

using cchstest::frame;

namespace {

// Both texts are in the notation that frame() turns into bytes: the head number, the operation,
// then the body, with brackets around a Sequence. In "0 130 [I:1003 S: I:5 I:0]" the head is 0,
// the operation 130 and the body a Sequence of four values, the second an empty string.
struct Exchange {
    const char* request;
    const char* answer;
};

TEST(PeerRecordListsTest, GoListsCarryTheirEntriesAsOneSequence) {
    TestPeer peer;
    ASSERT_TRUE(peer.listen());
    // Declared after peer, so it is destroyed first; the records pushed into it below are what the
    // peer's answers are expected to carry.
    PeerRecords library(peer);
    PeerRecords::Game game;
    game.id = "g1", game.date = "2026-01-02", game.wtid = "w1", game.wtnick = "White", game.wtlevel = 5;
    game.bkid = "b1", game.bknick = "Black", game.bklevel = 3, game.type = 1, game.mode = 0;
    game.result = "B+R", game.count = 120, game.rule = 1;
    library.games.push_back(game);
    PeerRecords::Broadcast relay;
    relay.id = "v0", relay.date = "dt", relay.name = "gm", relay.bkname = "B", relay.bklevel = "bl";
    relay.wtname = "W", relay.wtlevel = "wl", relay.result = "res", relay.count = 12;
    library.relays.push_back(relay);
    // Filled by position, so the order of the values matters. The 0 after "zh" has no place in the
    // expected 171 entry, which goes from S:zh straight to B:0 B:1 I:0. In the lesson below, the
    // 90 in that position is sent, as I:90.
    PeerRecords::Shared unit{"u1", "ta", "Unit", "t1", "2026-03-01", "zh", 0, false, true, 0, {}};
    library.units.push_back(unit);
    PeerRecords::Shared lesson{"v1", "ta", "Lesson", "t1", "2026-03-01", "zh", 90, true, false, 401, {}};
    library.lessons.push_back(lesson);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, peer.normalPort());
    ASSERT_TRUE(client.waitForConnected(5000));
    // Each list holds one record, so page 0 has a single entry inside the outer Sequence, and page
    // 1 of the games has the empty Sequence [] after its leading value.
    const Exchange exchanges[] = {
        {"0 130 [I:1003 S: I:5 I:0]",
         "1 131 [S: I:5 [[S:g1 S:2026-01-02 S:w1 S:White I:5 S:b1 S:Black I:3 I:1 I:0 S:B+R I:120 I:1]]]"},
        {"0 130 [I:1003 S: I:5 I:1]", "1 131 [S: I:5 []]"},
        {"0 170 [I:1003 S: I:0 I:2 I:0]",
         "1 171 [I:1003 I:0 I:2 [[S:u1 S:ta S:Unit S:t1 S:2026-03-01 S:zh B:0 B:1 I:0]]]"},
        {"0 180 [I:1003 S: I:0 I:2 I:0]",
         "1 181 [I:1003 I:0 I:2 [[S:v1 S:ta S:Lesson S:t1 S:2026-03-01 S:zh I:90 B:1 B:0 I:401]]]"},
        // Black before white in relayed-game entries.
        {"0 1400 [I:1003 S: I:-102 I:0]", "1 1401 [I:-102 [[S:v0 S:dt S:gm S:B S:bl S:W S:wl S:res I:12]]]"},
    };
    // All exchanges share one connection, so each answer has to be read off completely before the
    // next request is written.
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.request);
        const QByteArray golden = frame(QString::fromUtf8(e.answer));
        client.write(frame(QString::fromUtf8(e.request)));
        // qWaitFor keeps processing events, which lets sockets on this thread work while the test
        // waits. Waiting for the full golden length avoids comparing a half-arrived frame, and
        // bytes beyond it would stay in the socket and upset the next comparison.
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.bytesAvailable() >= golden.size(); }, 5000));
        EXPECT_EQ(client.read(golden.size()).toHex(), golden.toHex());
    }
}

// Takes the place of a connection: frames sent to it are collected in order, and its user stays
// u1002 because setUserId does nothing.
class LinkFake final : public RelayLink {
public:
    QString userId() const override { return QStringLiteral("u1002"); }
    void setUserId(const QString&) override {}
    void sendFrame(const QByteArray& f) override { frames << f; }
    QList<QByteArray> frames;
};

TEST(PeerRecordListsTest, DraughtsListsCarryTheirEntriesAsOneSequence) {
    // The 411 requests name u1003 and u1001 while the link's user is u1002, so the list follows
    // the id in the request. Page 0 of u1003 holds ten games, PD1031 to PD1040, and page 1 is
    // empty.
    const Exchange exchanges[] = {
        {"0 415 [I:3 I:1002 S:PD1001 I:-1 I:0]",
         "1 416 [I:3 I:1002 S:PD1001 I:-1 [[S:PD1001 S:2026-12-01 S:demo S:demo S:5 S:u1002 S:u1002 S:6 I:1 S: "
         "S:WL-]]]"},
        {"0 415 [I:3 I:1002 S:none I:-1 I:0]", "1 416 [I:3 I:1002 S:none I:-1 []]"},
        // A user's own list: his games as white or black, page by page.
        {"0 411 [S:u1003 I:3 I:0]",
         "1 412 [S:u1003 I:3 [[S:PD1031 S:2026-12-03 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL-] "
         "[S:PD1032 S:2026-12-04 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL+] "
         "[S:PD1033 S:2026-12-05 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL-] "
         "[S:PD1034 S:2026-12-06 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL+] "
         "[S:PD1035 S:2026-12-07 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL-] "
         "[S:PD1036 S:2026-12-08 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL+] "
         "[S:PD1037 S:2026-12-09 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL-] "
         "[S:PD1038 S:2026-12-10 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL+] "
         "[S:PD1039 S:2026-12-11 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL-] "
         "[S:PD1040 S:2026-12-12 S:u1003 S:u1003 S:5 S:u1002 S:u1002 S:6 I:1 S: S:WL+]]]"},
        {"0 411 [S:u1003 I:3 I:1]", "1 412 [S:u1003 I:3 []]"},
        {"0 411 [S:u1001 I:3 I:0]", "1 412 [S:u1001 I:3 []]"},
    };
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.request);
        // A new link for each exchange, so the check for exactly one frame counts this answer
        // alone.
        LinkFake link;
        const TKXGONETSERMessage request(frame(QString::fromUtf8(e.request)));
        ASSERT_TRUE(request.isDecoded());
        ASSERT_TRUE(servePDRecords(link, request));
        ASSERT_EQ(link.frames.size(), 1);
        EXPECT_EQ(link.frames.front().toHex(), frame(QString::fromUtf8(e.answer)).toHex());
    }
}

TEST(PeerRecordListsTest, AUsersDraughtsRecordComesAsItsText) {
    LinkFake link;
    const TKXGONETSERMessage request(frame(QStringLiteral("0 413 [I:3 S:PD1002]")));
    ASSERT_TRUE(servePDRecords(link, request));
    ASSERT_EQ(link.frames.size(), 1);
    const QString pdn = QStringLiteral(
        "[Event \"PD1002\"]\n[White \"demo\"]\n[Black \"u1002\"]\n[Result \"*\"]\n\n"
        "1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 4. 41-37 5-10 *\n");
    // Built from parts instead of notation: the body is the integer 3 followed by the whole record
    // as one string, its line breaks included.
    EXPECT_EQ(link.frames.front().toHex(),
              TKXGONETUtils::crt_Msg(1, 414, net::SequenceBuilder().integer(3).string(pdn).build()).toHex());
    // Another game's record and an unknown one are not kept.
    for (const char* other : {"0 413 [I:1 S:PD1002]", "0 413 [I:3 S:PD0999]"}) {
        // The request counts as handled although nothing is sent: the call returns true, and the
        // count stays at the 1 frame left from the first request.
        ASSERT_TRUE(servePDRecords(link, TKXGONETSERMessage(frame(QString::fromUtf8(other)))));
        EXPECT_EQ(link.frames.size(), 1) << other;
    }
}

}  // namespace

}  // namespace peer_record_lists_test
