/*
 * Checks the mail part of the client protocol in both directions: calls on a sender object must
 * yield exact frame bytes, and incoming answers must reach a receiving target with the right
 * arguments or not at all. The fixture registers the mail handlers on one transaction root, so a
 * test drives either send, which ends in the recorded frames of sender, or receive, which ends in
 * lines of text in target.log. Log and frames pile up within one test, so the expected values
 * depend on the order of the calls. Bodies come from small builders whose items are told apart by
 * position.
 */
#include "MailMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

namespace mail_messages_test {

using net::SequenceBuilder;

namespace {

// Turns each callback into one line of text, so a test can compare a whole run of answers, their
// order included, with a single list. Booleans are written through prototest::yes and appear as 1
// or 0.
class RecordingMailTarget final : public TKXUsMailRecvTarget {
public:
    void dRec_MailFstReq(const TKXUsMailList& rec, const TKXUsMailList& sys, const TKXUsMailList& grp,
                         const TKXUsMailList& fav, const TKXUsMailList& snd) override {
        log << "first " + ids(rec) + "|" + ids(sys) + "|" + ids(grp) + "|" + ids(fav) + "|" + ids(snd);
    }
    void dRec_MailReqMore(qint32 box, const TKXUsMailList& list) override {
        log << QStringLiteral("more %1 ").arg(box) + ids(list);
    }
    void dRec_MailClrCont(qint32 code, qint32 box, const QString& id, const QString& cont) override {
        // The two-text form of arg fills both places in one pass, so a mail text that itself holds
        // something like %1 is not substituted again.
        log << QStringLiteral("content %1 %2 %3 %4").arg(code).arg(box).arg(id, cont);
    }
    void dRec_MailSend(qint32 code, const QString& id, bool bynick, const QString& usid, const QString& nick,
                       const QString& title, const QString& cont) override {
        // Empty parts keep their place in the join, so an answer with an empty id and an empty
        // usid shows double spaces in the expected line.
        log << QStringList{"sent", QString::number(code), id, prototest::yes(bynick), usid, nick, title, cont}.join(
            ' ');
    }
    void dRec_MailNew(const TKXUsMailInfo& m) override {
        log << QStringList{"new",
                           m.mail_id,
                           m.sdus_nk,
                           QString::number(m.mail_drt),
                           QString::number(m.mail_kind),
                           m.mail_cont,
                           prototest::yes(m.is_readed)}
                   .join(' ');
    }
    void dRec_MailToFav(qint32 code, qint32 box, const QString& id) override {
        log << QStringLiteral("fav %1 %2 %3").arg(code).arg(box).arg(id);
    }
    void dRec_MailToRpt(qint32 code, qint32 box, const QString& id) override {
        log << QStringLiteral("rpt %1 %2 %3").arg(code).arg(box).arg(id);
    }
    void dRec_MailBoxSelDel(qint32 code, qint32 box, const QStringList* list) override {
        // A null list is written as a dash, while an empty one would leave nothing after the box,
        // so the log tells the two apart.
        log << QStringLiteral("del %1 %2 ").arg(code).arg(box) + (list ? list->join(',') : QStringLiteral("-"));
    }
    void dRec_MailBoxAllDel(qint32 code, qint32 box) override {
        log << QStringLiteral("delall %1 %2").arg(code).arg(box);
    }
    void dRec_GrpMultMail(qint32 code, qint32 count) override {
        log << QStringLiteral("group %1 %2").arg(code).arg(count);
    }
    QStringList log;

private:
    // Shortens a list to id:sdus_nk:mail_drt:read, joined by commas; the unread record a of box 1
    // becomes a:Ann:1:0. An empty list gives an empty text, which is why empty lists show as bare
    // bars in the line of the first request.
    static QString ids(const TKXUsMailList& list) {
        QStringList out;
        for (const auto& m : list)
            out << m->mail_id + ":" + m->sdus_nk + ":" + QString::number(m->mail_drt) + ":" +
                       prototest::yes(m->is_readed);
        return out.join(',');
    }
};

// A mail record of a list: the eleven items.
SequenceBuilder mailRecord(const char* id, qint32 box, bool read) {
    // Only the id, the box and the read flag vary. The box is the eighth item and comes back as
    // mail_drt, the read flag is the tenth; moving a line here shifts the values that the tests
    // expect.
    SequenceBuilder m;
    m.string(id)
        .string("u1")
        .string("Ann")
        .string("u2")
        .string("Bob")
        .string("2024-05-01 10:00")
        .string("Hi")
        .integer(box)
        .integer(1)
        .boolean(read)
        .boolean(false);
    return m;
}

class MailMessagesTest : public ::testing::Test {
protected:
    // Runs when the members below are already built. root is handed host, and send is handed root
    // and sender, so they have to be declared in that order.
    MailMessagesTest() { registerMailMessages(root, sender, target); }
    template <typename Builder>
    void receive(qint32 op, Builder&& body) {
        // ASSERT_TRUE leaves only this helper and not the calling test, so after a failure the
        // test goes on and its later comparisons may fail too.
        ASSERT_TRUE(prototest::receiveFrame(root, op, body.build()));
    }
    prototest::Host host;
    prototest::Sender sender;
    RecordingMailTarget target;
    TKXGONETTransActionRoot root{host};
    // The own id is supplied by a callable. It returns u2, the bytes 75 32 that form the body of
    // the fourth frame in the first test.
    TKXMailSender send{root, sender, [] { return QStringLiteral("u2"); }};
};

}  // namespace

TEST_F(MailMessagesTest, RequestsAreTheFramesOfTheTable) {
    EXPECT_TRUE(send.dSnd_MailClrCont(1, "m7", false));
    send.dSnd_MailBoxSelDel(1, {"m7"});
    EXPECT_TRUE(send.dSnd_MailSend(true, "Bob", "Hi", "x"));
    send.dSnd_MailFstReq();
    // Stops the test before a missing frame is indexed. A frame starts with the count of bytes
    // that follow, and inside it each value has a tag byte and a four-byte length. In the first
    // frame the body holds 9 bytes of integer, 7 of string and 6 of boolean, together 22 or hex
    // 16. The leading integer (9), the head (14), the body with its own tag and length (27) and
    // the closing item (5) make 55, hex 37; the outer tag and length bring it to 60, hex 3C.
    ASSERT_EQ(sender.frames.size(), 4);
    // Head [1514], body [I 1, S "m7", B false]: an unread mail's content.
    EXPECT_EQ(sender.frames[0].toHex(),
              QByteArray::fromHex("0000003C 30 00000037 0200000004 00000000 30 00000009 0200000004 000005EA"
                                  "30 00000016 0200000004 00000001 0400000002 6D37 0100000001 00 0500000000")
                  .toHex());
    // Head [1524], body [I 1, [S "m7"]]: one mail deleted.
    EXPECT_EQ(sender.frames[1].toHex(),
              QByteArray::fromHex("0000003B 30 00000036 0200000004 00000000 30 00000009 0200000004 000005F4"
                                  "30 00000015 0200000004 00000001 30 00000007 0400000002 6D37 0500000000")
                  .toHex());
    // Head [1516], body [B true, S "Bob", S "Hi", S "x"]: a mail to a nickname.
    EXPECT_EQ(sender.frames[2].toHex(),
              QByteArray::fromHex("00000041 30 0000003C 0200000004 00000000 30 00000009 0200000004 000005EC"
                                  "30 0000001B 0100000001 01 0400000003 426F62 0400000002 4869 0400000001 78"
                                  "0500000000")
                  .toHex());
    // Head [1510], body the own id as a single String.
    EXPECT_EQ(sender.frames[3].toHex(),
              QByteArray::fromHex("00000028 30 00000023 0200000004 00000000 30 00000009 0200000004 000005E6"
                                  "0400000002 7532 0500000000")
                  .toHex());
}

TEST_F(MailMessagesTest, SendersRefuseWrongParameterCounts) {
    // do_SendTrs takes an action number and its parameters as texts. The action numbers are not
    // those of the frames: a deletion is 2056 here and 1524 on the wire.
    EXPECT_FALSE(root.do_SendTrs(2056, {"1"}));        // a deletion needs an id
    EXPECT_FALSE(root.do_SendTrs(2056, {"x", "m1"}));  // the box is a number
    EXPECT_FALSE(root.do_SendTrs(2051, {"1"}));
    EXPECT_FALSE(root.do_SendTrs(2053, {"1", "Bob", "Hi"}));
    // Two empty lists of ids and nicknames are refused as well, and the check after it shows that
    // none of the refusals sent a frame.
    EXPECT_FALSE(send.dSnd_GrpMultMail("t", "c", {}, {}));
    EXPECT_TRUE(sender.frames.isEmpty());
    // The counterpart with complete parameters: without it, senders that refuse everything would
    // pass this test.
    EXPECT_TRUE(send.dSnd_GrpMultMail("t", "c", {"u1"}, {"Ann"}));
    EXPECT_TRUE(send.dSnd_UMailBeRd(3, "m9"));
    EXPECT_EQ(sender.frames.size(), 2);
}

TEST_F(MailMessagesTest, AnswersReachTheStore) {
    // The lists are told apart by position: rec, sys, grp, fav, snd. The record f is in the
    // fourth, so it must turn up in the fourth part of the log line. An empty list still has to be
    // sent as an empty sequence.
    receive(1511,
            SequenceBuilder()
                .sequence(SequenceBuilder().sequence(mailRecord("a", 1, false)).sequence(mailRecord("b", 1, true)))
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder().sequence(mailRecord("f", 4, true)))
                .sequence(SequenceBuilder()));
    // Box 6 is accepted here, while HostileBodiesReachNobody expects 7 to be refused; together
    // they pin the upper end of the range.
    receive(1513, SequenceBuilder().integer(6).sequence(SequenceBuilder().sequence(mailRecord("r", 6, true))));
    receive(1515, SequenceBuilder().integer(0).integer(1).string("a").string("<b>text</b>"));
    // A code other than 0 does not suppress the callback; it is passed on with the rest of the
    // answer.
    receive(
        1517,
        SequenceBuilder().integer(17100).string("").boolean(true).string("").string("Nobody").string("T").string("C"));
    // A new mail has ten items and not the eleven of a list record: it ends with the text, carries
    // no read flag and is reported as unread.
    receive(1519, SequenceBuilder()
                      .string("n")
                      .string("u1")
                      .string("Ann")
                      .string("u2")
                      .string("Bob")
                      .string("d")
                      .string("T")
                      .integer(1)
                      .integer(1)
                      .string("body"));
    receive(1521, SequenceBuilder().integer(0).integer(1).string("a"));
    receive(1523, SequenceBuilder().integer(17101).integer(3).string("g"));
    receive(1525, SequenceBuilder().integer(0).integer(1).sequence(SequenceBuilder().string("a").string("b")));
    receive(1527, SequenceBuilder().integer(0).integer(5));
    receive(1529, SequenceBuilder().integer(0).integer(12));
    // A refused deletion comes without the list of ids.
    receive(1525, SequenceBuilder().integer(17102).integer(1));
    // Compares the whole log at once, so a lost, doubled or reordered callback fails just as a
    // wrong argument does.
    EXPECT_EQ(target.log,
              QStringList({"first a:Ann:1:0,b:Ann:1:1|||f:Ann:4:1|", "more 6 r:Ann:6:1", "content 0 1 a <b>text</b>",
                           "sent 17100  1  Nobody T C", "new n Ann 1 1 body 0", "fav 0 1 a", "rpt 17101 3 g",
                           "del 0 1 a,b", "delall 0 5", "group 0 12", "del 17102 1 -"}));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
}

namespace {

struct HostileCase {
    const char* what;
    qint32 op;
    // A function and not a finished body, because the braced list that fills the vector copies its
    // elements and a unique_ptr cannot be copied.
    std::function<std::unique_ptr<TKXGONETSERSequenceObject>()> body;
};

}  // namespace

TEST_F(MailMessagesTest, HostileBodiesReachNobody) {
    // The bodies are readable values of the wrong shape: an item too few, an item of the wrong
    // kind, or a box or id that is not accepted. Kinds are not converted, so the text "0" does not
    // pass for the code 0.
    const std::vector<HostileCase> cases = {
        {"four first lists", 1511,
         [] {
             return SequenceBuilder()
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder())
                 .build();
         }},
        {"a first list that is no list", 1511,
         [] {
             return SequenceBuilder()
                 .sequence(SequenceBuilder())
                 .integer(4)
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder())
                 .sequence(SequenceBuilder())
                 .build();
         }},
        {"a page of a box out of range", 1513,
         [] { return SequenceBuilder().integer(7).sequence(SequenceBuilder()).build(); }},
        {"a negative box", 1513, [] { return SequenceBuilder().integer(-1).sequence(SequenceBuilder()).build(); }},
        {"a page that is no list", 1513, [] { return SequenceBuilder().integer(1).string("x").build(); }},
        {"a content without its text", 1515,
         [] { return SequenceBuilder().integer(0).integer(1).string("a").build(); }},
        {"a content whose id is a number", 1515,
         [] { return SequenceBuilder().integer(0).integer(1).integer(5).string("c").build(); }},
        {"a send answer cut short", 1517,
         [] { return SequenceBuilder().integer(0).string("m").boolean(true).build(); }},
        {"a new mail without content", 1519,
         [] {
             return SequenceBuilder()
                 .string("n")
                 .string("u")
                 .string("A")
                 .string("v")
                 .string("B")
                 .string("d")
                 .string("T")
                 .integer(1)
                 .integer(1)
                 .build();
         }},
        {"a new mail without id", 1519,
         [] {
             return SequenceBuilder()
                 .string("")
                 .string("u")
                 .string("A")
                 .string("v")
                 .string("B")
                 .string("d")
                 .string("T")
                 .integer(1)
                 .integer(1)
                 .string("c")
                 .build();
         }},
        {"a new mail for box 0", 1519,
         [] {
             return SequenceBuilder()
                 .string("n")
                 .string("u")
                 .string("A")
                 .string("v")
                 .string("B")
                 .string("d")
                 .string("T")
                 .integer(0)
                 .integer(1)
                 .string("c")
                 .build();
         }},
        {"a favour answer with a text code", 1521,
         [] { return SequenceBuilder().string("0").integer(1).string("a").build(); }},
        {"deleted ids that are numbers", 1525,
         [] { return SequenceBuilder().integer(0).integer(1).sequence(SequenceBuilder().integer(3)).build(); }},
        {"deleted ids that are no list", 1525,
         [] { return SequenceBuilder().integer(0).integer(1).string("a").build(); }},
        {"a deletion answer of one item", 1525, [] { return SequenceBuilder().integer(17102).build(); }},
        {"an emptied box without its number", 1527, [] { return SequenceBuilder().integer(0).build(); }},
    };
    for (const HostileCase& c : cases) {
        const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, c.op, c.body()));
        // The message must decode first; otherwise an empty log would only show that the frame was
        // unreadable, and not that its body was refused.
        ASSERT_TRUE(msg.isDecoded()) << c.what;
        root.do_ReceiveTrs(msg);
        EXPECT_TRUE(target.log.isEmpty()) << c.what << ": " << target.log.join('|').toStdString();
        // Keeps one wrongly accepted body from making the following cases fail too.
        target.log.clear();
    }
}

TEST_F(MailMessagesTest, ListRecordsWithoutIdOrOfAnotherKindAreSkipped) {
    // Box 2 is valid and the second item is a real list, so the message itself is accepted. Inside
    // it the integer, the text and the record with an empty id are passed over and s remains: a
    // bad entry does not cost the good ones.
    receive(1513, SequenceBuilder().integer(2).sequence(SequenceBuilder()
                                                            .integer(9)
                                                            .string("x")
                                                            .sequence(mailRecord("", 2, true))
                                                            .sequence(mailRecord("s", 2, false))));
    EXPECT_EQ(target.log, QStringList({"more 2 s:Ann:2:0"}));
}

}  // namespace mail_messages_test
