// International chess record and lesson list messages: golden frames of the
// handler's senders, answers decoded into the list windows, and hostile
// bodies that reach nothing.

#include "CChsProtocolFakes.h"
#include "IChsFakes.h"
#include "IChsPlayMessages.h"
#include "ProtocolFakes.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <gtest/gtest.h>

namespace ichs_list_messages_test {

using ichess::KXIChsQPList_Info;
using ichess::KXICVRGmQPList_Info;

namespace {

QString n(qint32 v) { return QString::number(v); }

// Writes each answer as one line: values of an entry are parted by "/", entries by "," and the
// parts of the line by blanks. An expected line therefore checks the order of the decoded values
// as well as their content.
class IChsLists final : public TKXIChsListTarget {
public:
    explicit IChsLists(QStringList& log) : log_(log) {}
    // An entry's ten values come out in a fixed order, with the two flags as 1 or 0, as in
    // "v/u/n/30205/d/zh/90/1/0/401".
    void dts_ICRspVIDLIST(qint32 k, qint32 g, qint32 m, const QList<TKXICVidInfo>& list) override {
        QStringList items;
        for (const auto& v : list)
            items << QStringList{v.vid_id,     v.vid_usid,        v.vid_name,      v.vid_tpid,      v.vid_updatime,
                                 v.vid_langug, n(v.vid_tmlength), n(v.vid_islock), n(v.vid_iscsmf), n(v.vid_grpid)}
                         .join('/');
        log_ << QStringList{"VIDLIST", n(k), n(g), n(m), items.join(',')}.join(' ');
    }
    // Written as hex because the data is raw bytes: "AB" is logged as 4142, and empty data leaves
    // just the word and its blank.
    void dts_ICRspVIDINFO(const QByteArray& data) override { log_ << "VIDINFO " + QString::fromLatin1(data.toHex()); }
    void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KXIChsQPList_Info>& list) override {
        log_ << "SclQPLIST " + usid + " " + n(rmid) + " " + records(list);
    }
    void dts_IChsRspUserQPList(const QList<KXIChsQPList_Info>& list) override { log_ << "UserQPList " + records(list); }
    void dts_IChsRspUserQPInfo(const QString& sgfinfo) override { log_ << "UserQPInfo " + sgfinfo; }
    void dts_ICRspVRGmQPList(qint32 rmid, const QList<KXICVRGmQPList_Info>& list) override {
        log_ << "VRGmQPList " + n(rmid) + " " + games(list);
    }
    void dts_ICRspBocQPList(qint32 rmid, const QList<KXICVRGmQPList_Info>& list) override {
        log_ << "BocQPList " + n(rmid) + " " + games(list);
    }
    void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override {
        log_ << "SclQPINFO " + n(rmid) + " " + qpinfo;
    }
    void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& d) override {
        log_ << "VRGmQPInfo " + n(rmid) + " " + qpinfo + " " + diagrams(d);
    }
    void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& d) override {
        log_ << "BocQPInfo " + n(rmid) + " " + qpinfo + " " + diagrams(d);
    }

private:
    // Ten values for each record, levels and game type as numbers. An empty list gives an empty
    // text, so the line ends with a blank, as in "UserQPList ".
    static QString records(const QList<KXIChsQPList_Info>& list) {
        QStringList out;
        for (const auto& e : list)
            out << QStringList{e.ichsqp_id,         e.ichsqp_dt,       e.ichsqp_wtuserid, e.ichsqp_wtnick,
                               n(e.ichsqp_wtlevel), e.ichsqp_bkuserid, e.ichsqp_bknick,   n(e.ichsqp_bklevel),
                               n(e.ichsqp_gmtype),  e.ichsqp_result}
                       .join('/');
        return out.join(',');
    }
    // Marks the two names with "W=" and "B=", since the frame brings Black first and a swap would
    // otherwise be hard to see. The levels are texts here, unlike in records above.
    static QString games(const QList<KXICVRGmQPList_Info>& list) {
        QStringList out;
        for (const auto& e : list)
            out << QStringList{e.ichsqp_id,      e.ichsqp_dt,
                               e.ichsqp_gmname,  "W=" + e.ichsqp_wtname,
                               e.ichsqp_wtlevel, "B=" + e.ichsqp_bkname,
                               e.ichsqp_bklevel, e.ichsqp_result}
                       .join('/');
        return out.join(',');
    }
    static QString diagrams(const QList<TKXOrvanSmcDgm>& list) {
        QStringList out;
        for (const auto& d : list)
            out << QStringList{n(d.sdgm_stdidx), d.sdgm_id, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note}.join('/');
        return out.join(',');
    }
    QStringList& log_;
};

// Runs the real handler between a recording sender and recording windows, so both directions can
// be tested without a connection.
class IChsListMessagesTest : public ::testing::Test {
protected:
    IChsListMessagesTest() {
        handler.setHost(&host);
        handler.setListTarget(&lists);
        registerIChsHallMessages(root, handler);
    }
    // Fails when the notation does not decode, so a body that reaches no window has been refused
    // by the message code and not by the frame decoder.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(cchstest::frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    // Declared first because host and lists keep references to it. Members are built from the top
    // down, so handler, which takes root, sender, host and texts, has to stay below them.
    QStringList log;
    prototest::Host rootHost;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{rootHost};
    ichstest::Host host{log};
    IChsLists lists{log};
    platform::MapLanguageTexts texts;
    TKXIChsTrsBean handler{root, sender, host, texts};
};

TEST_F(IChsListMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        std::function<void(TKXIChsTrsBean&)> send;
        const char* golden;  // null: nothing may be sent
    };
    // The room number picks the message for single records: -302 sends 31406 where 7 sends 30338,
    // and 31408 where 0 sends 31404. For dts_ICAppBocQPInfo -302 sends 31410 and 5 sends nothing.
    const Case cases[] = {
        {[](auto& h) { h.dts_IChsAppUserQPList("u7", 2); }, "0 30280 [S:u7 I:2]"},
        {[](auto& h) { h.dts_IChsAppUserQPInfo("q9"); }, "0 30282 S:q9"},
        {[](auto& h) { h.dts_IChsSclAppQPLIST(1004, "bob", -302, 3); }, "0 30336 [I:1004 S:bob I:-302 I:3]"},
        {[](auto& h) { h.dts_IChsSclAppQPINFO(-302, "q"); }, "0 31406 [I:-302 S:q]"},
        {[](auto& h) { h.dts_IChsSclAppQPINFO(7, "q"); }, "0 30338 [I:7 S:q]"},
        {[](auto& h) { h.dts_ICReqVIDLIST(1003, "", 0, 0, 1); }, "0 30354 [I:1003 S: I:0 I:0 I:1]"},
        {[](auto& h) { h.dts_ICReqVIDINFO("v1", "pw"); }, "0 30356 [S:v1 S:pw]"},
        {[](auto& h) { h.dts_ICAppVRGmQPList(1001, "x", -302, 1); }, "0 31400 [I:1001 S:x I:-302 I:1]"},
        {[](auto& h) { h.dts_ICAppBocQPList(1002, "y", -302, 0); }, "0 31402 [I:1002 S:y I:-302 I:0]"},
        {[](auto& h) { h.dts_ICAppVRGmQPInfo(0, "q"); }, "0 31404 [I:0 S:q]"},
        {[](auto& h) { h.dts_ICAppVRGmQPInfo(-302, "q"); }, "0 31408 [I:-302 S:q]"},
        {[](auto& h) { h.dts_ICAppBocQPInfo(-302, "q"); }, "0 31410 [I:-302 S:q]"},
        {[](auto& h) { h.dts_ICAppBocQPInfo(5, "q"); }, nullptr},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        c.send(handler);
        // A null golden text becomes an empty list, so both kinds of case use one comparison, and
        // a second frame fails as well as a missing one.
        const QList<QByteArray> expected =
            c.golden ? QList<QByteArray>{cchstest::frame(QLatin1String(c.golden))} : QList<QByteArray>{};
        EXPECT_EQ(sender.frames, expected) << (c.golden ? c.golden : "nothing");
    }
}

// A typed list with a text too many or too few, or a number that is none,
// sends nothing.
TEST_F(IChsListMessagesTest, MalformedParametersSendNothing) {
    // 30060 is tried with one value too few, one too many and a word in place of the number. The
    // others are cut short, down to an empty list, so reading a parameter before the count is
    // checked would go past the end.
    const std::pair<qint32, QStringList> cases[] = {
        {30060, {"u7"}},
        {30060, {"u7", "1", "x"}},
        {30060, {"u7", "one"}},
        {30102, {"1003", "", "0", "0"}},
        {30087, {"1004", "bob", "-302"}},
        {30153, {"-302"}},
        {30061, {}},
    };
    // The frames are cleared for each case, so that a failure names the case that sent something.
    for (const auto& [trs, params] : cases) {
        sender.frames.clear();
        root.do_SendTrs(trs, params);
        EXPECT_TRUE(sender.frames.isEmpty()) << trs << " " << params.join(',').toStdString();
    }
}

TEST_F(IChsListMessagesTest, AnswersReachTheListWindows) {
    struct Case {
        const char* frame;
        const char* call;
    };
    // Three messages, 30339, 31407 and 31031, end in the same SclQPINFO call with the room number
    // in front. In the 31401 entry "Blk" and 3 stand before "Wht" and 4, yet the line reads
    // W=Wht/4/B=Blk/3. Empty lists and an empty text still reach the window.
    const Case cases[] = {
        {"1 30281 [[S:q1 S:2024-05-01 S:u7 S:White I:12 S:u8 S:Black I:9 I:2 S:WM-]"
         " [S:q2 S:dt S:u8 S:W2 I:0 S:u7 S:B2 I:30 I:0 S:ST]]",
         "UserQPList q1/2024-05-01/u7/White/12/u8/Black/9/2/WM-,q2/dt/u8/W2/0/u7/B2/30/0/ST"},
        {"1 30281 []", "UserQPList "},
        {"1 30283 S:rec", "UserQPInfo rec"},
        {"1 30337 [S:u7 I:-302 [[S:q1 S:dt S:u7 S:W I:1 S:u8 S:B I:2 I:0 S:WR-]]]",
         "SclQPLIST u7 -302 q1/dt/u7/W/1/u8/B/2/0/WR-"},
        {"1 30339 [I:9 S:rec]", "SclQPINFO 9 rec"},
        {"1 31407 [I:-302 S:rec]", "SclQPINFO -302 rec"},
        {"1 31031 [I:5 S:rec]", "SclQPINFO 5 rec"},
        // Black's name and level come first in a relayed game's entry.
        {"1 31401 [I:-302 [[S:id S:dt S:gm S:Blk S:3 S:Wht S:4 S:WJ-]]]",
         "VRGmQPList -302 id/dt/gm/W=Wht/4/B=Blk/3/WJ-"},
        {"1 31403 [I:-302 []]", "BocQPList -302 "},
        {"1 31409 [I:-302 S:rec [[I:3 S:d1 S:q S:a S:n]]]", "VRGmQPInfo -302 rec 3/d1/q/a/n"},
        {"1 31411 [I:-302 S:rec []]", "BocQPInfo -302 rec "},
        {"1 30355 [I:1000 I:400 I:1 [[S:v S:u S:n S:30205 S:d S:zh I:90 B:1 B:0 I:401]]]",
         "VIDLIST 1000 400 1 v/u/n/30205/d/zh/90/1/0/401"},
        {"1 30357 S:AB", "VIDINFO 4142"},
        {"1 30357 S:", "VIDINFO "},
    };
    // The log is compared as a whole, so a call made twice or sent to a second window fails the
    // case too.
    for (const Case& c : cases) {
        log.clear();
        receive(QLatin1String(c.frame));
        EXPECT_EQ(log, QStringList{QLatin1String(c.call)}) << c.frame;
    }
}

// A body of another kind, a short element, or an element of the wrong kind
// reaches no window.
TEST_F(IChsListMessagesTest, HostileAnswersReachNothing) {
    // Most frames differ from a good one in one point: a level sent as the text "12", a record of
    // nine values instead of ten, a list left out or replaced by a text, a number where a text
    // belongs. A fault in an inner element drops the whole answer, not just that element.
    const char* const frames[] = {
        "1 30281 S:q",
        "1 30281 [[S:q1 S:dt S:u7 S:White S:12 S:u8 S:Black I:9 I:2 S:WM-]]",
        "1 30281 [[S:q1 S:dt S:u7 S:White I:12 S:u8 S:Black I:9 I:2]]",
        "1 30283 I:4",
        "1 30337 [S:u7 I:-302]",
        "1 30337 [S:u7 I:-302 S:x]",
        "1 30339 [I:9]",
        "1 31407 [S:x S:rec]",
        "1 31401 [I:-302 [[S:id S:dt S:gm]]]",
        "1 31409 [I:-302 S:rec [[S:3 S:d1 S:q S:a S:n]]]",
        "1 31411 [I:-302 S:rec]",
        "1 30355 [I:1000 I:400 I:1 [[S:v S:u S:n S:t S:d S:zh S:90 B:1 B:0 I:401]]]",
        "1 30355 [I:1000 I:400 I:1]",
        "1 30357 I:5",
        "1 30357 [S:AB]",
    };
    // The host writes into the same log as the list windows, so an empty log also shows that no
    // host call was recorded.
    for (const char* f : frames) {
        log.clear();
        receive(QLatin1String(f));
        EXPECT_TRUE(log.isEmpty()) << f << " " << log.join('|').toStdString();
    }
}

// Without a list window the answers are dropped.
TEST_F(IChsListMessagesTest, AnswersWithoutListWindowAreDropped) {
    // Takes back what the fixture has set. The two frames below are ones that reach the window in
    // the test of good answers, so the missing window is the sole reason for the empty log. The
    // handler has to check the pointer before each delivery.
    handler.setListTarget(nullptr);
    receive(QStringLiteral("1 30283 S:rec"));
    receive(QStringLiteral("1 30357 S:AB"));
    EXPECT_TRUE(log.isEmpty());
}

}  // namespace

}  // namespace ichs_list_messages_test
