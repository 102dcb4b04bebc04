// The chess contest game messages: golden frames of the senders, decoding
// into the contest room through the handler, and frames that are dropped.

#include "CChsProtocolFakes.h"
#include "IChsFakes.h"
#include "IChsPlayMessages.h"
#include "ProtocolFakes.h"

#include <gtest/gtest.h>

namespace ichs_contest_messages_test {

namespace {

using cchstest::frame;

// The contest room and its opener, recording what reaches them.
class Room final : public ichess::TFmICZKCntGmRmTarget, public ichess::TKXIChsContestOpener {
public:
    // Set by openContestRoom; it is 0 until a room has been opened.
    qint32 get_RoomNum() const override { return num; }
    bool is_SelfPlayGming() const override { return false; }
    void do_SelfSurnd() override { log << "resign"; }
    // Writes the entry as one line: room number, us1id, game status, moves and users. A move from
    // 4,6 to 4,4 with pwn_chg 0 becomes "4,6-4,4=0", and a blank parts it from the next, so one
    // string comparison checks the decoded list and its order. The other values of the entry are
    // not part of the line.
    void dts_RecIniGmPlayRm(const ichess::TKXICCntGmRoomEntry& e) override {
        QStringList moves;
        for (const auto& m : e.strec)
            moves << QStringLiteral("%1,%2-%3,%4=%5")
                         .arg(m.src_pos.x())
                         .arg(m.src_pos.y())
                         .arg(m.dst_pos.x())
                         .arg(m.dst_pos.y())
                         .arg(m.pwn_chg);
        // The two joined lists go into one arg call, which fills %4 and %5 together, so text that
        // came in with the moves is not searched for a marker.
        log << QStringLiteral("entry %1 %2 %3 [%4] [%5]")
                   .arg(e.rmid)
                   .arg(e.us1id)
                   .arg(e.gmstus)
                   .arg(moves.join(' '), e.uslist.join(' '));
    }
    void dts_RecGoStone(const QString& usid, qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pw,
                        qint32 left) override {
        log << QStringLiteral("move %1 %2,%3-%4,%5=%6 %7").arg(usid).arg(sx).arg(sy).arg(dx).arg(dy).arg(pw).arg(left);
    }
    void dts_RecStdOff(const QString& usid) override { log << "offer " + usid; }
    void dts_RecRspStdOff(const QString& usid, bool agree) override {
        log << QStringLiteral("answer %1 %2").arg(usid).arg(agree);
    }
    void dts_GameOver(qint32 winner, const QString& winscr) override {
        log << QStringLiteral("over %1 %2").arg(winner).arg(winscr);
    }
    void dts_GmUsComBack(const QString& usid, bool d1, bool d2, qint32 t1, qint32 t2, qint32 c1, qint32 c2,
                         qint32 active) override {
        log << QStringLiteral("back %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(usid)
                   .arg(d1)
                   .arg(d2)
                   .arg(t1)
                   .arg(t2)
                   .arg(c1)
                   .arg(c2)
                   .arg(active);
    }
    // Finds the room once openContestRoom has run, and just for the number it was opened with;
    // otherwise the handler gets null. The cast is needed because the lookup is const while the
    // room it hands out is changed by the calls made on it.
    ichess::TFmICZKCntGmRmTarget* get_ICZKCntGmRm(qint32 roomid) const override {
        return open && roomid == num ? const_cast<Room*>(this) : nullptr;
    }
    // Takes on the number it is asked for, so that later lookups with the same number succeed.
    ichess::TFmICZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString&, bool fullscreen) override {
        log << QStringLiteral("open %1 %2").arg(roomid).arg(fullscreen);
        open = true;
        num = roomid;
        return this;
    }
    void showContestRoom(ichess::TFmICZKCntGmRmTarget&) override { log << "show"; }
    bool contestWantsFullScreen(const QString&, const QString&) const override { return true; }

    qint32 num = 0;
    bool open = false;
    QStringList log;
};

class IChsContestMessagesTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration below, not of this list: hostLog has to
    // exist before hostTarget, which keeps a reference to it, and root, sender, hostTarget and
    // texts before handler. The opener is set in the body because room is declared last.
    IChsContestMessagesTest() : hostTarget(hostLog), handler(root, sender, hostTarget, texts) {
        handler.setHost(&hostTarget);
        handler.setContestOpener(&room);
        registerIChsHallMessages(root, handler);
    }
    // Feeds the notation to root as an arrived frame. The decoding check matters for the dropped
    // cases: it shows that the frame itself is well formed, so it is the message code that refuses
    // it. A failed ASSERT leaves this helper, not the calling test.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    QStringList hostLog;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    platform::MapLanguageTexts texts;
    ichstest::Host hostTarget;
    TKXIChsTrsBean handler;
    Room room;
};

// The 31 values of a contest game's state with the game state, the move
// list and the user list given.
QString entry(qint32 gmstus, const QString& moves, const QString& users) {
    // The game status is the 22nd value, the move list the 30th and the user list the 31st. An
    // empty users text leaves 30 values, which gives the body that is one short. The number is
    // filled in first, as arg replaces the lowest marker left; the second call then fills %2 and
    // %3.
    return QStringLiteral(
               "1 32000 [I:301 S:c7 S:g9 S:me S:Me I:5 I:2 S:u2 S:Rival I:6 I:1 B:1 B:0 B:1 "
               "I:545 I:600 I:0 I:2 I:1 I:0 I:1 I:%1 I:0 S: B:0 I:900 I:10 I:30 I:3 %2 %3]")
        .arg(gmstus)
        .arg(moves, users);
}

TEST_F(IChsContestMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    // The sender puts the own user id, "me" from the host fake, after the room number: {5, 600, 4,
    // 6, 4, 4, 0} becomes [I:5 S:me I:600 I:4 I:6 I:4 I:4 I:0]. Six values instead of seven, or
    // "x" for a number, send nothing, and 30202 is refused with one value and with three.
    const Case cases[] = {
        {30200, {"5", "600", "4", "6", "4", "4", "0"}, "0 32001 [I:5 S:me I:600 I:4 I:6 I:4 I:4 I:0]"},
        {30200, {"5", "600", "0", "1", "1", "0", "12"}, "0 32001 [I:5 S:me I:600 I:0 I:1 I:1 I:0 I:12]"},
        {30200, {"5", "600", "4", "6", "4", "4"}, ""},
        {30200, {"5", "600", "x", "6", "4", "4", "0"}, ""},
        {30201, {"5"}, "0 32003 I:5"},
        {30202, {"5", "0"}, "0 32005 [I:5 B:0]"},
        {30202, {"5", "1"}, "0 32005 [I:5 B:1]"},
        {30202, {"5"}, ""},
        {30202, {"5", "1", "1"}, ""},
        {30203, {"5"}, "0 32007 I:5"},
        {30204, {"5"}, "0 32008 I:5"},
        {30205, {"5"}, "0 32009 I:5"},
        {30206, {"5"}, "0 32010 I:5"},
        {30207, {"5"}, "0 32011 I:5"},
        {30208, {"5"}, "0 32030 I:5"},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        const QString what = QString::number(c.trs) + ' ' + c.params.join(',');
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what.toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what.toStdString();
    }
    // The handler's senders reach the same frames.
    sender.frames.clear();
    // The last argument -1 is written into the frame unchanged, while an incoming -1 is handed to
    // the room as 0.
    handler.dts_ICZKCntGm_AppStepGo(5, 600, 0, 1, 1, 0, -1);
    handler.dts_ICZKGm_AppRspStdOff(5, true);
    handler.dts_ICZKGm_AppStalemate(5);
    handler.dts_ICZKGm_AppRuleEqGm(5);
    EXPECT_EQ(sender.frames,
              (QList<QByteArray>{frame("0 32001 [I:5 S:me I:600 I:0 I:1 I:1 I:0 I:-1]"), frame("0 32005 [I:5 B:1]"),
                                 frame("0 32011 I:5"), frame("0 32030 I:5")}));
}

TEST_F(IChsContestMessagesTest, ReceivedMessagesReachTheRoomAndBadOnesNothing) {
    // Entering opens the room (full screen for a running game of the own),
    // passes the entry and shows the room; a 30-value body opens nothing.
    receive(entry(3, "[[I:4 I:6 I:4 I:4 I:0]]", ""));
    // Checked at once, because the log is not cleared in this test and the comparison at the end
    // could not tell which entry had opened the room.
    EXPECT_TRUE(room.log.isEmpty());
    receive(entry(3, "[[I:4 I:6 I:4 I:4 I:0] [I:0 I:1 I:1 I:0 I:-1]]", "[S:me S:u2]"));
    // Both bodies have 31 values and fail on one number of a move: a target y of 9, off a board of
    // eight rows, and a pwn_chg of 7. Neither logs "open" or "show", so one bad move drops the
    // whole entry.
    receive(entry(3, "[[I:4 I:6 I:4 I:9 I:0]]", "[S:me]"));
    receive(entry(3, "[[I:4 I:6 I:4 I:4 I:7]]", "[S:me]"));
    // As the last value 13 is passed on, -1 is taken but reaches the room as 0, and 9 drops the
    // move.
    receive("1 32002 [I:301 S:u2 I:540 I:0 I:1 I:1 I:0 I:13]");
    receive("1 32002 [I:301 S:u2 I:540 I:0 I:1 I:1 I:0 I:-1]");
    receive("1 32002 [I:301 S:u2 I:540 I:0 I:1 I:1 I:0 I:9]");
    // Seven and six values, where a complete move has eight.
    receive("1 32002 [I:301 S:u2 I:540 I:0 I:1 I:1 I:8]");
    receive("1 32002 [I:301 S:u2 I:540 I:0 I:1 I:1]");
    // Complete, but room 302 was not opened, so the lookup returns null.
    receive("1 32002 [I:302 S:u2 I:540 I:0 I:1 I:1 I:0 I:0]");
    receive("1 32004 [I:301 S:u2]");
    receive("1 32006 [I:301 S:u2 B:1]");
    receive("1 32006 [I:301 S:u2]");
    // A user's return logs "back" and then "show", so it brings the room to the front as an entry
    // does.
    receive("1 32013 [I:301 S:u2 B:0 B:1 I:500 I:400 I:1 I:2 I:2]");
    receive("1 32012 [I:301 I:3 S:WH+]");
    receive("1 32012 [I:301 I:3]");
    // The whole log is compared in order, so it also proves that the refused frames left no line.
    EXPECT_EQ(room.log, (QStringList{"open 301 1", "entry 301 me 3 [4,6-4,4=0 0,1-1,0=0] [me u2]", "show",
                                     "move u2 0,1-1,0=13 540", "move u2 0,1-1,0=0 540", "offer u2", "answer u2 1",
                                     "back u2 0 1 500 400 1 2 2", "show", "over 3 WH+"}));
}

}  // namespace

}  // namespace ichs_contest_messages_test
