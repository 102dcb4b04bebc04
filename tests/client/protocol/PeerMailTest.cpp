// The test peer's mail against frames written by hand: short messages reach
// their online target only, a reported mail is copied once to the reported
// box the managers read, and requests naming no box or no list are refused
// with a code instead of going unanswered.

#include "CChsProtocolFakes.h"
#include "PeerTestLink.h"

#include "tools/testpeer/PeerMail.h"

#include <gtest/gtest.h>

namespace peer_mail_test {

using cchstest::frame;

namespace {

using peertest::Link;

struct PeerMailTest : ::testing::Test {
    PeerMail mail{[](const QString& id) { return id == "demo" ? QStringLiteral("Ann") : id; },
                  [](const QString& nick) { return nick == "Ann" ? QStringLiteral("demo") : QString(); }};
    Link ann{"demo"}, bob{"u1001"}, manager{"u1009"};
    std::vector<RelayLink*> links{&ann, &bob, &manager};

    void send(Link& from, const char* notation) {
        const TKXGONETSERMessage msg(frame(QString::fromUtf8(notation)));
        ASSERT_TRUE(msg.isDecoded()) << notation;
        EXPECT_TRUE(mail.handle(from, msg, links)) << notation;
    }
    static QList<QByteArray> frames(std::initializer_list<const char*> notations) {
        QList<QByteArray> out;
        for (const char* n : notations) out << frame(QString::fromUtf8(n));
        return out;
    }
    void clear() {
        for (Link* l : {&ann, &bob, &manager}) l->frames.clear();
    }
    // A mail from ann in bob's received box.
    void mailToBob(const char* id) {
        PeerMail::Mail m;
        m.id = QString::fromLatin1(id);
        m.from = "demo";
        m.fromNick = "Ann";
        m.to = "u1001";
        m.toNick = "u1001";
        m.date = "2026-12-16T10:00";
        m.title = "CheapGold";
        m.content = "BuyNow";
        mail.box("u1001", 1).push_front(m);
    }
};

TEST_F(PeerMailTest, AShortMessageReachesItsOnlineTargetOnly) {
    send(ann, "0 151 [S:u1001 S:今晚下一盘？]");
    EXPECT_EQ(bob.frames, frames({"1 152 [S:demo S:今晚下一盘？]"}));
    EXPECT_TRUE(ann.frames.isEmpty());
    clear();
    for (const char* lost : {"0 151 [S:u2000 S:hi]", "0 151 [S:demo S:hi]", "0 151 [S:u1001]"}) send(ann, lost);
    for (const Link* l : {&ann, &bob, &manager}) EXPECT_TRUE(l->frames.isEmpty()) << l->userId().toStdString();
}

TEST_F(PeerMailTest, AReportedMailIsCopiedOnceToTheBoxTheManagersRead) {
    mailToBob("m7");
    send(bob, "0 1522 [I:1 S:m7]");
    send(bob, "0 1522 [I:1 S:m7]");
    EXPECT_EQ(bob.frames, frames({"1 1523 [I:0 I:1 S:m7]", "1 1523 [I:0 I:1 S:m7]"}));
    send(manager, "0 1512 [I:6 I:0]");
    EXPECT_EQ(manager.frames, frames({"1 1513 [I:6 [[S:m7 S:demo S:Ann S:u1001 S:u1001 S:2026-12-16T10:00 "
                                      "S:CheapGold I:6 I:1 B:0 B:1]]]"}));
    // The reporter's own copy stays where it was, marked.
    ASSERT_EQ(mail.box("u1001", 1).size(), 1u);
    EXPECT_TRUE(mail.box("u1001", 1).front().reported);
}

TEST_F(PeerMailTest, RequestsNamingNoBoxOrNoListAreRefused) {
    mailToBob("m7");
    struct Case {
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {"0 1524 [I:9 [S:m7]]", "1 1525 [I:1 I:9]"},
        {"0 1524 [I:1 S:m7]", "1 1525 [I:1 I:1]"},
        {"0 1526 I:0", "1 1527 [I:1 I:0]"},
        {"0 1526 I:7", "1 1527 [I:1 I:7]"},
        {"0 1514 [I:8 S:m7 B:0]", "1 1515 [I:1 I:8 S:m7 S:]"},
        {"0 1520 [I:0 S:m7]", "1 1521 [I:1 I:0 S:m7]"},
        {"0 1524 [I:1 [S:m7]]", "1 1525 [I:0 I:1 [S:m7]]"},
    };
    for (const Case& c : cases) {
        clear();
        send(bob, c.request);
        EXPECT_EQ(bob.frames, frames({c.answer})) << c.request;
    }
    EXPECT_TRUE(mail.box("u1001", 1).empty());
}

}  // namespace

}  // namespace peer_mail_test
