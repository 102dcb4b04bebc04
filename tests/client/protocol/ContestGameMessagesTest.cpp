#include "ContestGameMessages.h"
#include "ProtocolFakes.h"

#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace contest_game_messages_test {

using net::SequenceBuilder;

namespace {

QString n(qint32 v) { return QString::number(v); }

// Records every call as one line.
class RecordingContestTarget final : public TKXZKCtGmTarget {
public:
    QString selfUserId() const override { return QStringLiteral("me"); }
    void dRec_ZKGm_GmReady(qint32 roomid, qint32 countdown, bool isaddgm) override {
        log << QStringList{"ready", n(roomid), n(countdown), prototest::yes(isaddgm)}.join(' ');
    }
    void dRec_ZKGm_GmGusFst(qint32 roomid, bool isquestion) override {
        log << QStringList{"guess", n(roomid), prototest::yes(isquestion)}.join(' ');
    }
    void dRec_ZKGm_GmStart(qint32 roomid, const QString& gmid, const QString& fstusid, bool isaddgm, qint32 tmbase,
                           qint32 tmstep, qint32 tmscnd, qint32 tmscount) override {
        log << QStringList{"start",   n(roomid), gmid,      fstusid,    prototest::yes(isaddgm),
                           n(tmbase), n(tmstep), n(tmscnd), n(tmscount)}
                   .join(' ');
    }
    void dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted& r) override {
        log << QStringList{"notstarted",
                           n(r.roomid),
                           r.gmid,
                           r.players.usnick1,
                           r.players.usnick2,
                           n(r.countdown),
                           prototest::yes(r.needagree),
                           r.users.join(',')}
                   .join(' ');
    }
    void dRec_UsRjtGm(qint32 roomid, const QString& cntid) override { log << "refused " + n(roomid) + " " + cntid; }
    void dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState& s) override {
        QStringList moves;
        for (const auto& m : s.moves) moves << QStringLiteral("%1:%2,%3").arg(m.st_color).arg(m.pos_x).arg(m.pos_y);
        log << QStringList{"room",           n(s.roomid), s.gmid,        prototest::yes(s.us1IsBlack),
                           n(s.bstime1),     n(s.turn),   n(s.gmstatus), moves.join(';'),
                           s.users.join(',')}
                   .join(' ');
    }
    void dts_GoZKGm_RecGoStone(qint32 roomid, const QString& usid, qint32 bstime, qint32 periods, qint32 stcol,
                               qint32 posx, qint32 posy) override {
        log << QStringList{"stone", n(roomid), usid, n(bstime), n(periods), n(stcol), n(posx), n(posy)}.join(' ');
    }
    void dts_GoZKGm_RecCalcReq(qint32 roomid, const QString& usid) override { log << "calc " + n(roomid) + " " + usid; }
    void dts_GoZKGm_RecCalcRsp(qint32 roomid, const QString& usid, bool agree) override {
        log << "calcrsp " + n(roomid) + " " + usid + " " + prototest::yes(agree);
    }
    void dts_GoZKGm_RecCalcDdStn(qint32 roomid, qint32 x, qint32 y) override {
        log << QStringList{"dead", n(roomid), n(x), n(y)}.join(' ');
    }
    void dts_GoZKGm_RecCalcDBAlive(qint32 roomid, qint32 x, qint32 y) override {
        log << QStringList{"seki", n(roomid), n(x), n(y)}.join(' ');
    }
    void dts_GoZKGm_RecCalOver(qint32 roomid, const QString& usid) override {
        log << "calcover " + n(roomid) + " " + usid;
    }
    void dts_GoZKGm_RecResult(qint32 roomid, const QString& winner, const QString& score) override {
        log << "result " + n(roomid) + " " + winner + " " + score;
    }
    void dts_GoZKGm_RecGmCtn(qint32 roomid) override { log << "continue " + n(roomid); }
    void dts_GoZKGm_RecGameOver(qint32 roomid, const QString& winner, const QString& result) override {
        log << "over " + n(roomid) + " " + winner + " " + result;
    }
    void dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack& s) override {
        log << QStringList{"back", n(s.roomid), s.usid, n(s.bstime1), n(s.bstime2), n(s.turn)}.join(' ');
    }
    void dts_GoZKGm_RecStdOff(qint32 roomid, const QString& usid) override { log << "draw " + n(roomid) + " " + usid; }
    void dts_GoZKGm_RecRspStdOff(qint32 roomid, const QString& usid, bool agree) override {
        log << "drawrsp " + n(roomid) + " " + usid + " " + prototest::yes(agree);
    }
    QStringList log;
};

SequenceBuilder triple(qint32 col, qint32 x, qint32 y) {
    SequenceBuilder t;
    t.integer(col).integer(x).integer(y);
    return t;
}

template <typename Builder>
QByteArray frame(qint32 op, Builder&& body) {
    return TKXGONETUtils::crt_Msg(0, op, body.build());
}

// The 33 items of a Go room set-up, with the moves and users given.
SequenceBuilder roomState(qint32 turn, SequenceBuilder&& moves, qint32 bstime1 = 600) {
    SequenceBuilder s;
    s.integer(9)
        .string("2~x~0~5~1~D~T")
        .string("3~x~0~5~1~D~x~1~4")
        .string("a")
        .string("Ann")
        .integer(3)
        .integer(1500)
        .string("b")
        .string("Bob")
        .integer(4)
        .integer(1600)
        .boolean(true)
        .boolean(false)
        .boolean(false)
        .integer(bstime1)
        .integer(590)
        .integer(3)
        .integer(3)
        .integer(0)
        .integer(1)
        .integer(2)
        .integer(2)
        .integer(turn)
        .integer(3)
        .integer(0)
        .string("")
        .boolean(false)
        .integer(600)
        .integer(0)
        .integer(30)
        .integer(3)
        .sequence(moves)
        .sequence(SequenceBuilder().string("a").string("b"));
    return s;
}

class ContestGameMessagesTest : public ::testing::Test {
protected:
    ContestGameMessagesTest() { registerContestGameMessages(root, sender, target); }

    template <typename Builder>
    void receive(qint32 op, Builder&& body) {
        ASSERT_TRUE(prototest::receiveFrame(root, op, body.build()));
    }

    prototest::Host host;
    prototest::Sender sender;
    RecordingContestTarget target;
    TKXGONETTransActionRoot root{host};
};

}  // namespace

TEST_F(ContestGameMessagesTest, TypedSendersBuildTheFrames) {
    TKXZKCtGmSender send(root);
    const auto room = [](qint32 op) {
        return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(8));
    };
    const std::pair<std::function<bool()>, QByteArray> cases[] = {
        {[&] { return send.dts_ZKCTGM_JdgResult(8, 3); }, frame(5010, SequenceBuilder().integer(8).integer(3))},
        {[&] { return send.dSnd_ZKGm_GmGusFst(8, true, false); },
         frame(5003, SequenceBuilder().integer(8).boolean(true).boolean(false))},
        {[&] { return send.dSnd_IsAgree_DbScrGm(8, "c", false); },
         frame(5006, SequenceBuilder().integer(8).string("c").boolean(false))},
        {[&] { return send.dts_GoZKGm_AppGoStone(8, 570, 3, 1, 3, 15); },
         frame(5101, SequenceBuilder().integer(8).string("me").integer(570).integer(3).sequence(triple(1, 3, 15)))},
        {[&] { return send.dts_GoZKGm_AppGoStone(8, 570, 3, 2, -1, -1); },
         frame(5101, SequenceBuilder().integer(8).string("me").integer(570).integer(3).sequence(triple(2, -1, -1)))},
        {[&] { return send.dts_GoZKGm_AppCalcReq(8); }, room(5103)},
        {[&] { return send.dts_GoZKGm_AppCalcRsp(8, true); }, frame(5105, SequenceBuilder().integer(8).boolean(true))},
        {[&] { return send.dts_GoZKGm_AppCalcDdStn(8, 1, 2, 3); },
         frame(5107, SequenceBuilder().integer(8).sequence(triple(1, 2, 3)))},
        {[&] { return send.dts_GoZKGm_AppCalcDBAlive(8, 2, 0, 18); },
         frame(5109, SequenceBuilder().integer(8).sequence(triple(2, 0, 18)))},
        {[&] { return send.dts_GoZKGm_AppCalOver(8); }, room(5111)},
        {[&] { return send.dts_GoZKGm_AppResult(8, "a", "B+3.5"); },
         frame(5113, SequenceBuilder().integer(8).string("a").string("B+3.5"))},
        {[&] { return send.dts_GoZKGm_AppAgreeRst(8, "a", "B+3.5"); },
         frame(5115, SequenceBuilder().integer(8).string("a").string("B+3.5"))},
        {[&] { return send.dts_GoZKGm_AppGmCtn(8); }, room(5116)},
        {[&] { return send.dts_GoZKGm_AppSurnd(8); }, room(5118)},
        {[&] { return send.dts_GoZKGm_AppTmFlow(8); }, room(5119)},
        {[&] { return send.dts_GoZKGm_AppStdOff(8); }, room(5123)},
        {[&] { return send.dts_GoZKGm_AppRspStdOff(8, false); },
         frame(5125, SequenceBuilder().integer(8).boolean(false))},
    };
    for (const auto& [call, golden] : cases) {
        sender.frames.clear();
        EXPECT_TRUE(call());
        EXPECT_EQ(sender.frames, QList<QByteArray>{golden}) << golden.toHex().toStdString();
    }
    sender.frames.clear();
    EXPECT_FALSE(root.do_SendTrs(3720, {"8", "570", "3", "1", "3"}));
    EXPECT_FALSE(root.do_SendTrs(3723, {"8", "1", "x", "3"}));
    EXPECT_TRUE(sender.frames.isEmpty());
}

TEST_F(ContestGameMessagesTest, ReceivedMessagesReachTheirReceivers) {
    receive(5001, SequenceBuilder().integer(8).integer(60).boolean(true));
    receive(5002, SequenceBuilder().integer(8).boolean(true));
    receive(
        5004,
        SequenceBuilder().integer(8).string("g").string("a").boolean(false).integer(600).integer(0).integer(30).integer(
            3));
    receive(5005, SequenceBuilder()
                      .integer(8)
                      .string("c")
                      .string("g")
                      .string("a")
                      .string("Ann")
                      .integer(1)
                      .integer(2)
                      .string("b")
                      .string("Bob")
                      .integer(3)
                      .integer(4)
                      .integer(60)
                      .boolean(false)
                      .boolean(true)
                      .sequence(SequenceBuilder().string("a").string("b")));
    receive(5007, SequenceBuilder().integer(8).string("c"));
    receive(5100, roomState(2, std::move(SequenceBuilder().sequence(triple(1, 3, 3)).sequence(triple(2, -1, -1)))));
    receive(5102, SequenceBuilder().integer(8).string("b").integer(500).integer(2).sequence(triple(2, -1, -1)));
    // In byo-yomi the base time left is -1.
    receive(5102, SequenceBuilder().integer(8).string("b").integer(-1).integer(1).sequence(triple(2, 4, 4)));
    receive(5104, SequenceBuilder().integer(8).string("b"));
    receive(5106, SequenceBuilder().integer(8).string("b").boolean(true));
    receive(5108, SequenceBuilder().integer(8).sequence(triple(1, 4, 5)));
    receive(5110, SequenceBuilder().integer(8).sequence(triple(2, 6, 7)));
    receive(5112, SequenceBuilder().integer(8).string("b"));
    receive(5114, SequenceBuilder().integer(8).string("a").string("B+1"));
    receive(5117, SequenceBuilder().integer(8).string("b"));
    receive(5121, SequenceBuilder().integer(8).string("a").string("W+R"));
    receive(5122, SequenceBuilder()
                      .integer(8)
                      .string("b")
                      .boolean(false)
                      .boolean(false)
                      .integer(-1)
                      .integer(300)
                      .integer(3)
                      .integer(2)
                      .integer(1)
                      .integer(1)
                      .integer(2));
    receive(5124, SequenceBuilder().integer(8).string("b"));
    receive(5126, SequenceBuilder().integer(8).string("b").boolean(false));
    EXPECT_EQ(target.log,
              QStringList({"ready 8 60 1", "guess 8 1", "start 8 g a 0 600 0 30 3", "notstarted 8 g Ann Bob 60 1 a,b",
                           "refused 8 c", "room 9 3~x~0~5~1~D~x~1~4 1 600 2 3 1:3,3;2:-1,-1 a,b",
                           "stone 8 b 500 2 2 -1 -1", "stone 8 b -1 1 2 4 4", "calc 8 b", "calcrsp 8 b 1", "dead 8 4 5",
                           "seki 8 6 7", "calcover 8 b", "result 8 a B+1", "continue 8", "over 8 a W+R",
                           "back 8 b -1 300 2", "draw 8 b", "drawrsp 8 b 0"}));
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(ContestGameMessagesTest, HostileBodiesReachNobody) {
    receive(5001, SequenceBuilder().integer(8).integer(-1).boolean(true));
    receive(5001, SequenceBuilder().integer(8).integer(60));
    receive(
        5004,
        SequenceBuilder().integer(8).string("g").string("a").boolean(false).integer(-5).integer(0).integer(30).integer(
            3));
    receive(
        5004,
        SequenceBuilder().integer(8).string("g").string("a").boolean(false).integer(600).integer(0).integer(30).integer(
            1000000));
    receive(5005, SequenceBuilder().integer(8).string("c"));
    receive(5100, roomState(1, std::move(SequenceBuilder().sequence(triple(1, 19, 3)))));
    receive(5100, roomState(1, std::move(SequenceBuilder().sequence(triple(3, 1, 1)))));
    receive(5100, roomState(0, SequenceBuilder()));
    receive(5100, roomState(1, SequenceBuilder(), -2));
    receive(5100, SequenceBuilder().integer(9).string("c"));
    receive(5102, SequenceBuilder().integer(8).string("b").integer(500).integer(2).sequence(triple(2, 19, 0)));
    receive(5102, SequenceBuilder().integer(8).string("b").integer(500).integer(-2).sequence(triple(2, 1, 0)));
    receive(5102, SequenceBuilder().integer(8).integer(7).integer(500).integer(2).sequence(triple(2, 1, 0)));
    receive(5108, SequenceBuilder().integer(8).sequence(triple(1, -1, -1)));
    receive(5122, SequenceBuilder()
                      .integer(8)
                      .string("b")
                      .boolean(false)
                      .boolean(false)
                      .integer(400)
                      .integer(300)
                      .integer(3)
                      .integer(2)
                      .integer(1)
                      .integer(1)
                      .integer(5));
    receive(5126, SequenceBuilder().integer(8).string("b"));
    EXPECT_TRUE(target.log.isEmpty()) << target.log.join('|').toStdString();
    // Dropped: nothing shown to the user either.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

}  // namespace contest_game_messages_test
