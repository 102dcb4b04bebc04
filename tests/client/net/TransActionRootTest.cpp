/*
 * The tests drive TKXGONETTransActionRoot in both directions, with recorders in place of the host
 * and the connection. Sending picks a class by transaction id and ends as a frame in the recording
 * connection; receiving picks a class by operation and message type and ends as a call on the
 * connection or an error on the host. The catalogue tests look at the lookup tables alone, without
 * a root. The fixture registers the connection message classes first, since a class that is not
 * registered neither sends nor receives.
 */
#include "ConnectionMessages.h"
#include "NetTestSupport.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// Each event becomes one text, such as "3:7" for operation 3 and code 7, so a single list
// comparison checks content, number and order. Returned codes and thrown exceptions go to separate
// lists.
class RecordingHost final : public TransActionHost {
public:
    void opt_Error(qint32 msghead, qint32 errorcode) override {
        errors << QStringLiteral("%1:%2").arg(msghead).arg(errorcode);
    }
    void KXGlobExceptionHandler(const std::exception& error, qint32 msghd) override {
        exceptions << QStringLiteral("%1:%2").arg(QString::fromLatin1(error.what())).arg(msghd);
    }
    QStringList errors;
    QStringList exceptions;
};

// A stand-in for the connection: records frames and calls.
class RecordingConnection final : public ConnectionReceiver {
public:
    // Accepts each frame, so a false from do_SendTrs in these tests does not come from the
    // connection.
    bool net_SendMsg(NetSocket socket, const QByteArray& bytes) override {
        sent.push_back({socket, bytes});
        return true;
    }
    void optLogin_RecNmPort(qint32 nmport) override { calls << QStringLiteral("port %1").arg(nmport); }
    void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm, qint32 exsckpt, const QString& sfusid) override {
        calls << QStringLiteral("login %1 %2 %3 %4").arg(lgrst).arg(pmtm).arg(exsckpt).arg(sfusid);
    }
    void dts_RecLoginSussOver() override { calls << "over"; }
    void dts_DRec_TrsSvKey(qint32 retcd, const QString& servid, const QString& vkey) override {
        calls << QStringLiteral("svkey %1 %2 %3").arg(retcd).arg(servid, vkey);
    }
    void dts_RecServerHeartBeatInfo() override { calls << "heartbeat answer"; }
    void dts_AbnormalDisConnect() override { calls << "lost"; }
    void dotrs_UDPOK() override { calls << "udp ok"; }
    // Transaction 1952 is given no parameters, yet its body is this id: 75 31 are the bytes of
    // "u1".
    QString ownUserId() const override { return QStringLiteral("u1"); }

    std::vector<std::pair<NetSocket, QByteArray>> sent;
    QStringList calls;
};

// A class that answers with a fixed code or throws.
class ScriptedBean final : public TKXGONETTransActionBean {
public:
    // The function runs anew for each received message, so a test can change the answer between
    // messages without registering the class again.
    explicit ScriptedBean(std::function<qint32()> onReceive) : onReceive_(std::move(onReceive)) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return onReceive_(); }
    bool do_SendTrs(const QStringList&) override { return true; }

private:
    std::function<qint32()> onReceive_;
};

// Builds a message as if it had been received, without going through bytes. When no body is given,
// the message carries a Null object and not a null pointer.
TKXGONETSERMessage message(qint32 type, qint32 op, std::unique_ptr<TKXGONETSERObject> body = nullptr) {
    if (!body) body = std::make_unique<TKXGONETSERNullObject>();
    return TKXGONETSERMessage(TKXGONETUtils::crt_MsgType(type), TKXGONETUtils::crt_MsgHead(op), std::move(body),
                              std::make_unique<TKXGONETSERNullObject>());
}

// The host is declared before the root that is built with it, so it is constructed earlier and
// destroyed later. GoogleTest makes a new fixture for each test, which keeps registrations and
// recordings apart.
class TransActionRootTest : public ::testing::Test {
protected:
    TransActionRootTest() { registerConnectionMessages(root, connection, host); }
    RecordingHost host;
    RecordingConnection connection;
    TKXGONETTransActionRoot root{host};
};

// None is left out, being the answer for ids outside these families, such as 60000.
constexpr IdFamily kFamilies[] = {IdFamily::General, IdFamily::ChineseChess, IdFamily::InternationalChess,
                                  IdFamily::Draughts, IdFamily::Gomoku};

}  // namespace

TEST(TransActionCatalogue, TablesHoldTheirRowsAndEverySendIdReachesOnlyItsClass) {
    const auto& cat = TransActionCatalogue::instance();
    EXPECT_EQ(cat.classCount(), 832);
    int sendRowCount = 0;
    for (const IdFamily f : kFamilies) {
        for (const SendRow& row : sendRows(f)) {
            ++sendRowCount;
            EXPECT_EQ(familyOf(row.trsId), f) << row.trsId;
            EXPECT_STREQ(cat.className(cat.sendClass(row.trsId)), row.className) << row.trsId;
        }
    }
    // The terms add up to 550. Adding or removing a send row means changing them.
    EXPECT_EQ(sendRowCount, 284 + 108 + 110 + 26 + 22);
    int reached = 0;
    // Scans a wider range than the families cover and counts the ids that have a class. Equality
    // with the row count excludes two errors: an id outside the tables that reaches a class would
    // raise the count, and an id listed twice would count as two rows but be reached once.
    for (qint32 id = -10; id < 70000; ++id) reached += cat.sendClass(id) >= 0 ? 1 : 0;
    EXPECT_EQ(reached, sendRowCount);
}

TEST(TransActionCatalogue, EachFamilyHoldsItsTenThousandIds) {
    // The cases sit on both sides of each border, for instance 29999 and 30000. General also takes
    // negative ids and runs up to 19999, while the four game families hold ten thousand ids each.
    const std::pair<qint32, IdFamily> cases[] = {{-5, IdFamily::General},
                                                 {0, IdFamily::General},
                                                 {19999, IdFamily::General},
                                                 {20000, IdFamily::ChineseChess},
                                                 {29999, IdFamily::ChineseChess},
                                                 {30000, IdFamily::InternationalChess},
                                                 {39999, IdFamily::InternationalChess},
                                                 {40000, IdFamily::Draughts},
                                                 {49999, IdFamily::Draughts},
                                                 {50000, IdFamily::Gomoku},
                                                 {59999, IdFamily::Gomoku},
                                                 {60000, IdFamily::None},
                                                 {2147483647, IdFamily::None}};
    for (const auto& [id, family] : cases) EXPECT_EQ(familyOf(id), family) << id;
}

TEST(TransActionCatalogue, ReceiveRowsAreReachedOnlyWithTheirType) {
    const auto& cat = TransActionCatalogue::instance();
    int rows = 0;
    for (const IdFamily f : kFamilies) {
        for (const ReceiveRow& row : receiveRows(f)) {
            ++rows;
            for (const qint32 type : {0, 1, 2, 7}) {
                const int cls = cat.receiveClass(row.op, type);
                // A row for any type must answer all four probes, a row with a fixed type just the
                // probe equal to it. For the other probes a class may still be found, because
                // several rows can share an operation.
                if (row.msgType == kAnyMessageType || row.msgType == type) {
                    ASSERT_GE(cls, 0) << row.op << " type " << type;
                    EXPECT_STREQ(cat.className(cls), row.className) << row.op;
                } else if (cls >= 0) {
                    // another row of the same operation with this type
                    EXPECT_STRNE(cat.className(cls), "") << row.op;
                }
            }
        }
    }
    EXPECT_EQ(rows, 463 + 123 + 123 + 24 + 19);
    // -1 means that no class is found. Operation 3 has a class with type 1 but none with type 0,
    // whereas operation 601 even answers to type 9.
    EXPECT_EQ(cat.receiveClass(3, 0), -1);
    EXPECT_STREQ(cat.className(cat.receiveClass(3, 1)), "TKXGONTAct_GameApply");
    EXPECT_STREQ(cat.className(cat.receiveClass(4, 0)), "TKXGONTAct_GameApply");
    EXPECT_STREQ(cat.className(cat.receiveClass(601, 9)), "TKXGONTAct_GameArranger");
    EXPECT_STREQ(cat.className(cat.receiveClass(602, 0)), "TKXGONTAct_GameArranger");
    EXPECT_STREQ(cat.className(cat.receiveClass(1, 2)), "TKXGONTAct_Login");
    EXPECT_STREQ(cat.className(cat.receiveClass(-1, 1)), "TKXGONTAct_ErrorOpt");
    EXPECT_STREQ(cat.className(cat.sendClass(1003)), "TKXGONTAct_GameApply");
    EXPECT_STREQ(cat.className(cat.sendClass(1004)), "TKXGONTAct_GameApply");
    // Logging out has no send class, which is why the root sends it by another path, through the
    // form of do_SendTrs without parameters.
    EXPECT_EQ(cat.sendClass(1002), -1);
    EXPECT_EQ(cat.sendClass(65000), -1);
    EXPECT_EQ(cat.receiveClass(65000, 1), -1);
}

TEST_F(TransActionRootTest, LogOutIsSentOnlyByTheOneArgumentForm) {
    EXPECT_FALSE(root.do_SendTrs(1002, QStringList{"x"}));
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_TRUE(root.do_SendTrs(1002));
    ASSERT_EQ(connection.sent.size(), 1u);
    const TKXGONETSERMessage sent(connection.sent[0].second);
    EXPECT_EQ(sent.get_Head_Operation(), 2);
    EXPECT_EQ(sent.MSG_Body->get_Type(), SER_TAG_NULL);
    // 1003 does have a send class, but the form without parameters refuses it all the same.
    EXPECT_FALSE(root.do_SendTrs(1003));
    EXPECT_FALSE(root.do_SendTrs(65000, QStringList{"1"}));
}

TEST_F(TransActionRootTest, SendsGoToTheirSocketsWithTheirOperations) {
    // Each body is written as a tag byte, a four-byte length and the content. For 1001 the strings
    // take 5 + 2 and 5 + 3 bytes and the Boolean 5 + 1, together 21, which is the 15 in hex after
    // the tag 30. Transactions 1950 and 1953 share operation 2100 and differ in the number of
    // items. A single parameter travels bare for 105 but inside a Sequence for 132.
    const struct {
        qint32 trs;
        QStringList params;
        NetSocket socket;
        qint32 op;
        const char* bodyHex;
    } cases[] = {
        {130, {}, NetSocket::Query, 41, "02 00000004 00000001"},
        {131, {}, NetSocket::Query, 43, "02 00000004 00000001"},
        {1001,
         {"u1", "key", "1"},
         NetSocket::Normal,
         1,
         "30 00000015 04 00000002 7531 04 00000003 6B6579 01 00000001 01"},
        {105, {"7"}, NetSocket::Normal, 25, "04 00000001 37"},
        {1951, {}, NetSocket::Normal, 2102, "02 00000004 00000001"},
        {1952, {}, NetSocket::Normal, 2104, "04 00000002 7531"},
        {1953,
         {"12", "u1", "300", "1"},
         NetSocket::Normal,
         2100,
         "30 00000022 02 00000004 0000000C 04 00000002 7531 02 00000004 0000012C 02 00000004 00000001"},
        {1950, {"12", "u1"}, NetSocket::Normal, 2100, "30 00000010 02 00000004 0000000C 04 00000002 7531"},
        {132, {"u1"}, NetSocket::Extension, 46, "30 00000007 04 00000002 7531"},
    };
    for (const auto& c : cases) {
        // The connection is shared by all cases, so without this the checks on sent[0] would keep
        // looking at the first frame.
        connection.sent.clear();
        ASSERT_TRUE(root.do_SendTrs(c.trs, c.params)) << c.trs;
        ASSERT_EQ(connection.sent.size(), 1u);
        EXPECT_EQ(connection.sent[0].first, c.socket) << c.trs;
        const TKXGONETSERMessage sent(connection.sent[0].second);
        EXPECT_EQ(sent.get_Msg_Type(), 0);
        EXPECT_EQ(sent.get_Head_Operation(), c.op) << c.trs;
        EXPECT_EQ(sent.MSG_Body->get_Encoded().toHex().toStdString(), nettest::hex(c.bodyHex).toHex().toStdString())
            << c.trs;
    }
}

TEST_F(TransActionRootTest, TooFewOrBadParametersSendNothing) {
    EXPECT_FALSE(root.do_SendTrs(1001, {"u1", "key"}));
    EXPECT_FALSE(root.do_SendTrs(1953, {"12", "u1", "300"}));
    // The first parameter has to become an Integer. Text that is no number stops the whole send,
    // so no frame with a missing item goes out.
    EXPECT_FALSE(root.do_SendTrs(1953, {"twelve", "u1", "300", "1"}));
    EXPECT_FALSE(root.do_SendTrs(105, {}));
    EXPECT_TRUE(connection.sent.empty());
}

TEST_F(TransActionRootTest, ReceivedMessagesReachTheConnection) {
    root.do_ReceiveTrs(message(1, 42, std::make_unique<TKXGONETSERIntegerObject>(9000)));
    root.do_ReceiveTrs(message(0, 1, net::SequenceBuilder().integer(0).integer(0).integer(0).string("u1").build()));
    root.do_ReceiveTrs(message(1, 115));
    root.do_ReceiveTrs(message(1, 26, net::SequenceBuilder().integer(0).string("2").string("k2").build()));
    root.do_ReceiveTrs(message(0, 2103));
    // The expected list holds "heartbeat answer" once, from the message of type 0 above, so a
    // second entry would show that the type was ignored.
    root.do_ReceiveTrs(message(1, 2103));  // wrong type: dropped
    root.do_ReceiveTrs(message(2, 109));
    root.do_ReceiveTrs(message(0, 2101));
    EXPECT_EQ(connection.calls, (QStringList{"port 9000", "login 0 0 0 u1", "over", "svkey 0 2 k2", "heartbeat answer",
                                             "udp ok", "lost"}));
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(TransActionRootTest, ShortOrMalformedLoginReplyIsResult1001) {
    // Three broken replies: too few items, a String in place of the result, and a body that is no
    // Sequence. Each is reported to the host as 1001 under operation 1, and the connection hears
    // nothing of a login.
    root.do_ReceiveTrs(message(0, 1, net::SequenceBuilder().integer(0).integer(0).build()));
    root.do_ReceiveTrs(message(0, 1, net::SequenceBuilder().string("0").integer(0).integer(0).build()));
    root.do_ReceiveTrs(message(0, 1, std::make_unique<TKXGONETSERIntegerObject>(0)));
    EXPECT_EQ(host.errors, (QStringList{"1:1001", "1:1001", "1:1001"}));
    EXPECT_TRUE(connection.calls.isEmpty());
    // Three items are enough, since the user id at the end may be missing. It is then passed on as
    // empty text, hence the trailing space in the expected call. The nonzero result 3011 goes to
    // the connection like any other.
    root.do_ReceiveTrs(message(0, 1, net::SequenceBuilder().integer(3011).integer(2).integer(0).build()));
    EXPECT_EQ(connection.calls, (QStringList{"login 3011 2 0 "}));
}

TEST_F(TransActionRootTest, EmptyHeadReachesTheErrorClass) {
    const TKXGONETSERMessage msg(TKXGONETUtils::crt_MsgType(1), std::make_unique<TKXGONETSERSequenceObject>(),
                                 net::SequenceBuilder().integer(3002).build(),
                                 std::make_unique<TKXGONETSERNullObject>());
    // Encoding and decoding again makes the empty head arrive as it would from the network. It
    // reads as operation -1, which leads to the error class, and that class takes the code 3002
    // from the body.
    root.do_ReceiveTrs(TKXGONETSERMessage(msg.create_NETMessage()));
    EXPECT_EQ(host.errors, (QStringList{"-1:3002"}));
}

TEST_F(TransActionRootTest, ResultsInRangeAreShownAndExceptionsGoToTheHandler) {
    qint32 result = 0;
    // The lambdas hold result by reference, so the loop below steers the answer of the registered
    // class. The variable must outlive the last message received.
    root.registerClass("TKXGONTAct_GameApply", [&result] {
        return std::make_unique<ScriptedBean>([&result]() -> qint32 {
            if (result == 1) throw std::bad_alloc();
            if (result == 2) throw std::invalid_argument("not a number");
            return result;
        });
    });
    // The values probe the limits for showing a code: 7 and 99998 are shown, while 99999, 0 and -5
    // are not. 1 and 2 make the class throw, and the loop going on shows that the exception does
    // not leave do_ReceiveTrs.
    for (const qint32 r : {99998, 99999, -5, 0, 1, 2, 7}) {
        result = r;
        root.do_ReceiveTrs(message(1, 3));
    }
    EXPECT_EQ(host.errors, (QStringList{"3:99998", "3:7"}));
    ASSERT_EQ(host.exceptions.size(), 2);
    // The text of bad_alloc depends on the standard library, so just the operation at its end is
    // compared.
    EXPECT_TRUE(host.exceptions[0].endsWith(":3"));
    EXPECT_EQ(host.exceptions[1], QStringLiteral("not a number:3"));
}

TEST_F(TransActionRootTest, UnknownNamesCannotRegisterAndUnregisteredClassesDoNothing) {
    EXPECT_FALSE(root.registerClass("TNoSuchClass", [] { return std::unique_ptr<TKXGONETTransActionBean>(); }));
    EXPECT_FALSE(root.isRegistered("TKXGONTAct_PlayGoStone"));
    // Nothing is registered for this message, so it is dropped quietly; the send below reports the
    // same situation by returning false.
    root.do_ReceiveTrs(message(0, 701));
    EXPECT_FALSE(root.do_SendTrs(1100, {"1"}));
    EXPECT_TRUE(connection.calls.isEmpty());
}
