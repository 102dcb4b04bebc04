#include "CChsProtocolFakes.h"
#include "GoRecordMessages.h"
#include "ProtocolFakes.h"

#include <gtest/gtest.h>

namespace go_record_messages_test {

using cchstest::frame;

namespace {

QString n(qint32 v) { return QString::number(v); }

// The fields keep the order they have on the wire, white before black, so an expected line can be
// read directly against the entry that was sent.
QString sgf(const KXGoSGF_Info& e) {
    return QStringList{e.sgf_id,       e.sgf_dt,       e.sgf_wtuserid,   e.sgf_wtnick,    n(e.sgf_wtlevel),
                       e.sgf_bkuserid, e.sgf_bknick,   n(e.sgf_bklevel), n(e.sgf_gmtype), n(e.sgf_gmmode),
                       e.sgf_result,   n(e.sgf_count), n(e.sgf_gmrule)}
        .join('/');
}
// White is printed before black although these entries are sent the other way round, so an
// expected line also proves that the sides were assigned properly. The last number is the diagram
// count.
QString game(const KXGoVRGmQPList_Info& e) {
    return QStringList{e.sgf_id,     e.sgf_dt,      e.sgf_gmname, e.sgf_wtname,   e.sgf_wtlevel,
                       e.sgf_bkname, e.sgf_bklevel, e.sgf_result, n(e.sgf_count), n(e.sgf_dgmcount)}
        .join('/');
}
QString dgm(const TKXOrvanSmcDgm& d) {
    return QStringList{n(d.sdgm_stdidx), d.sdgm_id, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note}.join('/');
}
// Joins the formatted entries with a bar. An empty list gives an empty string, which is why
// expected lines for empty answers end in a space.
template <typename E, typename F>
QString all(const QList<E>& list, F f) {
    QStringList out;
    for (const E& e : list) out << f(e);
    return out.join('|');
}

// Records calls as a name followed by the arguments. Virtual room and broadcast answers get
// different prefixes, so an answer routed to the wrong one of two similar methods is detected.
class RecTarget final : public TKXGoRecordTarget {
public:
    void dotrs_GetRspUserSGFListSingle(const GoSgfList& l) override { log << "userList " + all(l, sgf); }
    void dotrs_GetRspUserSGFInfoSingle(const QString& s) override { log << "userInfo " + s; }
    void dts_GOSclRspQPLIST(const QString& u, qint32 rm, const GoSgfList& l) override {
        log << "roomList " + u + " " + n(rm) + " " + all(l, sgf);
    }
    void dts_GOSclRspQPINFO(qint32 rm, const QString& s) override { log << "roomInfo " + n(rm) + " " + s; }
    void dts_GORspVRGmQPList(qint32 rm, const GoVRGmQPList& l) override {
        log << "vrList " + n(rm) + " " + all(l, game);
    }
    void dts_GORspBocQPList(qint32 rm, const GoVRGmQPList& l) override {
        log << "bocList " + n(rm) + " " + all(l, game);
    }
    void dts_GORspVRGmQPInfo(qint32 rm, const QString& s, const GoDiagramList& d) override {
        log << "vrInfo " + n(rm) + " " + s + " " + all(d, dgm);
    }
    void dts_GORspBocQPInfo(qint32 rm, const QString& s, const GoDiagramList& d) override {
        log << "bocInfo " + n(rm) + " " + s + " " + all(d, dgm);
    }
    void dotrs_RspSRVSGFUNLIST(qint32 k, qint32 g, qint32 m, const QList<TKXGoSgfUnInfo>& l) override {
        // Logs part of the entry; the last two values are written without a separator. The second
        // boolean of the wire entry is the first digit, so B:0 B:1 I:0 ends in "10".
        log << "unitList " + n(k) + " " + n(g) + " " + n(m) + " " + all(l, [](const TKXGoSgfUnInfo& e) {
                   return e.qpun_id + "/" + e.qpun_name + "/" + n(e.qpun_iscsmf) + n(e.qpun_grpid);
               });
    }
    void dotrs_RspSRVSGFUNINFO(const QString& s) override { log << "unitInfo " + s; }
    void dotrs_RspSRVVIDLIST(qint32 k, qint32 g, qint32 m, const QList<TKXGoVidInfo>& l) override {
        // Three of the ten values of an entry are logged, enough to show that the numbers behind
        // the strings and booleans were read from their proper places.
        log << "vidList " + n(k) + " " + n(g) + " " + n(m) + " " + all(l, [](const TKXGoVidInfo& e) {
                   return e.vid_id + "/" + n(e.vid_tmlength) + "/" + n(e.vid_grpid);
               });
    }
    // Hex output keeps arbitrary bytes printable: the payload AB is logged as 4142.
    void dotrs_RspSRVVIDINFO(const QByteArray& b) override { log << "vidInfo " + QString::fromLatin1(b.toHex()); }
    QStringList log;
};

class GoRecordMessagesTest : public ::testing::Test {
protected:
    // Runs after all members are constructed, so root, sender and target can be handed over by
    // reference.
    GoRecordMessagesTest() { registerGoRecordMessages(root, sender, target); }

    // The assertion separates a typing error in the notation from a message the reader refuses,
    // since both would otherwise end in an empty log.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    // root is built from host and requests from root, so these declarations must keep their
    // relative order.
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecTarget target;
    TKXGoRecordRequests requests{root};
};

TEST_F(GoRecordMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    // Parameter counts are not treated alike: 1701 ignores a third item, while 2500 sends nothing
    // when a fifth is present. An empty text is a valid value and is sent as an empty string, and
    // a negative number such as -102 passes unchanged.
    const Case cases[] = {
        {1701, {"u1", "3"}, "0 125 [S:u1 I:3]"},
        {1701, {"u1", "3", "extra"}, "0 125 [S:u1 I:3]"},
        {1701, {"u1"}, ""},
        {1701, {"u1", "x"}, ""},
        {1703, {"q9"}, "0 128 S:q9"},
        {1703, {}, ""},
        {1702, {"1001", "me", "5", "0"}, "0 130 [I:1001 S:me I:5 I:0]"},
        {1702, {"1001", "me", "5"}, ""},
        {1704, {"5", "q9"}, "0 1030 [I:5 S:q9]"},
        {2100, {"1003", "", "400", "2", "1"}, "0 170 [I:1003 S: I:400 I:2 I:1]"},
        {2100, {"1003", "", "400", "2"}, ""},
        {2101, {"s1", "pw"}, "0 172 [S:s1 S:pw]"},
        {2110, {"1003", "t", "400", "2", "1"}, "0 180 [I:1003 S:t I:400 I:2 I:1]"},
        {2111, {"v1", ""}, "0 182 [S:v1 S:]"},
        {2500, {"1003", "", "-102", "0"}, "0 1400 [I:1003 S: I:-102 I:0]"},
        {2500, {"1003", "", "-102", "0", "9"}, ""},
        {2501, {"1004", "Li", "-102", "2"}, "0 1402 [I:1004 S:Li I:-102 I:2]"},
        {2502, {"5", "q"}, "0 1404 [I:5 S:q]"},
        {2503, {"-102", "q"}, "0 1406 [I:-102 S:q]"},
        {2504, {"-102", "q"}, "0 1408 [I:-102 S:q]"},
        {2505, {"-102", "q"}, "0 1410 [I:-102 S:q]"},
        {2505, {"-102"}, ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        const std::string what = (n(c.trs) + ' ' + c.params.join(',')).toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what;
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what;
    }
}

TEST_F(GoRecordMessagesTest, RecordRequestsPickTheirMessageByRoomNumber) {
    struct Case {
        std::function<bool()> call;
        QString golden;
    };
    // The same typed call can lead to different messages: room 5 makes dts_GOSclAppQPINFO send
    // 1030, while -102 makes it send 1406. For dts_GOAppBocQPInfo a room of 0 has no message, so
    // the call sends nothing.
    const Case cases[] = {
        {[&] { return requests.dts_GOSclAppQPINFO(5, "q"); }, "0 1030 [I:5 S:q]"},
        {[&] { return requests.dts_GOSclAppQPINFO(-102, "q"); }, "0 1406 [I:-102 S:q]"},
        {[&] { return requests.dts_GOAppVRGmQPInfo(0, "q"); }, "0 1404 [I:0 S:q]"},
        {[&] { return requests.dts_GOAppVRGmQPInfo(-102, "q"); }, "0 1408 [I:-102 S:q]"},
        {[&] { return requests.dts_GOAppBocQPInfo(-102, "q"); }, "0 1410 [I:-102 S:q]"},
        {[&] { return requests.dts_GOAppBocQPInfo(0, "q"); }, ""},
        {[&] { return requests.dotrs_ReqUserSGFListSingle("u1", 0); }, "0 125 [S:u1 I:0]"},
        {[&] { return requests.dts_GOSclAppQPLIST(1001, "me", -102, 2); }, "0 130 [I:1001 S:me I:-102 I:2]"},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        // The return value must agree with what happened: true with a frame sent, false with none.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty());
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << c.golden.toStdString();
    }
}

const QString kSgfEntry =
    QStringLiteral("[S:q1 S:2026-01-02 S:w1 S:White I:5 S:b1 S:Black I:3 I:1 I:2 S:B+R I:120 I:1]");
// The logged form of kSgfEntry, item for item; the two constants have to be edited together.
const QString kSgfText = QStringLiteral("q1/2026-01-02/w1/White/5/b1/Black/3/1/2/B+R/120/1");

TEST_F(GoRecordMessagesTest, AnswersReachTheirReceivers) {
    // Here frame is notation text, which receive() converts to bytes, and call is the single log
    // line expected from it.
    struct Case {
        QString frame;
        QString call;
    };
    const Case cases[] = {
        {"1 126 [" + kSgfEntry + " " + kSgfEntry + "]", "userList " + kSgfText + "|" + kSgfText},
        {"1 126 []", "userList "},
        {"1 129 S:(;GM1)", "userInfo (;GM1)"},
        // The entries are one Sequence after the user and the room.
        {"1 131 [S:me I:5 [" + kSgfEntry + " " + kSgfEntry + "]]", "roomList me 5 " + kSgfText + "|" + kSgfText},
        {"1 131 [S:me I:-102 []]", "roomList me -102 "},
        {"1 1031 [I:5 S:qp]", "roomInfo 5 qp"},
        {"1 1407 [I:-102 S:qp]", "roomInfo -102 qp"},
        // Black before white on the wire; no diagram count there.
        {"1 1401 [I:-102 [[S:id S:dt S:gm S:B S:3 S:W S:5 S:res I:12]]]", "vrList -102 id/dt/gm/W/5/B/3/res/12/0"},
        {"1 1403 [I:-102 []]", "bocList -102 "},
        {"1 1405 [I:5 S:qp [[I:3 S:d1 S:q S:a S:n]]]", "vrInfo 5 qp 3/d1/q/a/n"},
        {"1 1409 [I:-102 S:qp []]", "vrInfo -102 qp "},
        {"1 1411 [I:-102 S:qp [[I:0 S:d S:q S:a S:n] [I:9 S:e S:r S:b S:m]]]", "bocInfo -102 qp 0/d/q/a/n|9/e/r/b/m"},
        {"1 171 [I:1003 I:400 I:2 [[S:u1 S:us S:Lesson S:t S:dt S:zh B:0 B:0 I:0] [S:u2 S:us S:Paid S:t S:dt S:zh B:0 B:1 I:0]]]",
         "unitList 1003 400 2 u1/Lesson/00|u2/Paid/10"},
        {"1 173 S:(;SZ19)", "unitInfo (;SZ19)"},
        {"1 181 [I:1003 I:0 I:1 [[S:v S:u S:n S:t S:d S:zh I:90 B:0 B:0 I:401]]]", "vidList 1003 0 1 v/90/401"},
        {"1 181 [I:1003 I:0 I:1 []]", "vidList 1003 0 1 "},
        {"1 183 S:AB", "vidInfo 4142"},
    };
    for (const Case& c : cases) {
        target.log.clear();
        receive(c.frame);
        // Comparing with a one-element list also rules out a second call for the same answer.
        EXPECT_EQ(target.log, QStringList{c.call}) << c.frame.toStdString();
    }
}

TEST_F(GoRecordMessagesTest, HostileFramesAreDroppedWithoutACall) {
    // Each body departs from a layout accepted above by a missing item, a wrong item type or a
    // wrong nesting level. The second case shows that lists are taken whole or not at all: a good
    // entry followed by a stray string yields no call, not a shortened list.
    const QString hostile[] = {
        "1 126 [[S:q1 S:dt]]",
        "1 126 [" + kSgfEntry + " S:x]",
        "1 126 S:x",
        "1 129 I:4",
        "1 131 [I:5 S:me]",
        "1 131 [S:me I:5 [S:q1]]",
        "1 131 [S:me I:5]",
        // The entries as items of the body itself are not the layout.
        "1 131 [S:me I:5 " + kSgfEntry + "]",
        "1 171 [I:1003 I:400 I:2 [S:u1 S:us S:Lesson S:t S:dt S:zh B:0 B:0 I:0]]",
        "1 1031 [I:5]",
        "1 1031 [S:5 S:qp]",
        "1 1401 [I:-102 [[S:id S:dt]]]",
        "1 1401 [I:-102 S:x]",
        "1 1401 [I:-102]",
        "1 1405 [I:5 S:qp]",
        "1 1409 [I:-102 S:qp [[S:3 S:d1 S:q S:a S:n]]]",
        "1 1411 [I:-102 I:7 []]",
        "1 171 [I:1003 I:400]",
        "1 171 [I:1003 I:400 I:2 [S:u1]]",
        "1 181 [I:1003 I:0 I:1 [[S:v S:u S:n S:t S:d S:zh S:90 B:0 B:0 I:401]]]",
        "1 183 I:1",
    };
    for (const QString& f : hostile) {
        target.log.clear();
        receive(f);
        EXPECT_TRUE(target.log.isEmpty()) << f.toStdString() << " " << target.log.join(';').toStdString();
    }
    // Refusal has to be an ordinary outcome of reading; a reader that threw on a bad body would
    // leave an entry here even though no receiver was called.
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(';').toStdString();
}

}  // namespace

}  // namespace go_record_messages_test
