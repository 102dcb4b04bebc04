/*
 * Drives the contest messages, numbered from 22000, through the transaction root in both
 * directions and compares the results as text or bytes. On the way out, a call by number on root
 * or by name on handler builds a frame that sender collects. On the way in, receive() builds a
 * frame from notation, decodes it and gives it to root; handler then calls form, and form and its
 * rooms write what they are told into the shared log. The cases of a test share one fixture, so
 * log or sender.frames is cleared before a case is compared on its own.
 */
#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace cchs_contest_messages_test {

using namespace cchstest;

namespace {

// Members are built in the order they are declared, and later ones take earlier ones as arguments:
// form takes log, root takes host, and handler takes root, sender, form and texts. Keep that order
// when adding or moving a member.
class CChsContestMessagesTest : public ::testing::Test {
protected:
    CChsContestMessagesTest() {
        registerCChsHallMessages(root, handler);
        handler.setHost(&form);
    }

    // The frame must decode, so a bad case passed here has to be well formed as a value and wrong
    // only in its contents. A failed ASSERT leaves this helper, not the calling test, which
    // carries on with the failure recorded.
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    QStringList log;
    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    RecHost form{log};
    platform::MapLanguageTexts texts;
    TKXCChsTrsBean handler{root, sender, form, texts};
};

// The 31 values of a contest game's state, with the game state, the move
// list and the user list given.
QString entry(qint32 gmstus, const QString& moves, const QString& users) {
    // The state number is filled in first, which leaves %2 and %3 for the two-argument call; that
    // call replaces both in one pass, so the text of the moves is not searched for markers again.
    // With 3, "[]" and "[]" the frame ends in "I:3 I:0 S: B:0 I:900 I:10 I:30 I:3 [] []]".
    return QStringLiteral(
               "1 22000 [I:301 S:c7 S:g9 S:me S:Me I:5 I:2 S:u2 S:Rival I:6 I:1 B:1 B:0 B:1 "
               "I:545 I:600 I:0 I:2 I:1 I:0 I:1 I:%1 I:0 S: B:0 I:900 I:10 I:30 I:3 %2 %3]")
        .arg(gmstus)
        .arg(moves, users);
}

TEST_F(CChsContestMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        qint32 trs;
        QStringList params;
        QString golden;  // empty: nothing may be sent
    };
    // The number of parameters must match exactly: 20200 takes six, and five or seven send
    // nothing, as does a number that does not parse. The user id is not a parameter; the six
    // values become seven on the wire, with S:me in second place. For 20202, "yes" counts as true
    // just as "1" does.
    const Case cases[] = {
        {20200, {"301", "545", "1", "9", "2", "7"}, "0 22001 [I:301 S:me I:545 I:1 I:9 I:2 I:7]"},
        {20200, {"301", "545", "1", "9", "2"}, ""},
        {20200, {"301", "545", "1", "9", "2", "7", "0"}, ""},
        {20200, {"301", "545", "x", "9", "2", "7"}, ""},
        {20201, {"301"}, "0 22003 I:301"},
        {20202, {"301", "0"}, "0 22005 [I:301 B:0]"},
        {20202, {"301", "1"}, "0 22005 [I:301 B:1]"},
        {20202, {"301", "yes"}, "0 22005 [I:301 B:1]"},
        {20202, {"301"}, ""},
        {20202, {"301", "1", "1"}, ""},
        {20203, {"301"}, "0 22007 I:301"},
        {20204, {"301"}, "0 22008 I:301"},
        {20205, {"301"}, "0 22009 I:301"},
        {20206, {"301"}, "0 22010 I:301"},
        {20207, {"301"}, "0 22030 I:301"},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        root.do_SendTrs(c.trs, c.params);
        const QString what = QString::number(c.trs) + ' ' + c.params.join(',');
        // The expected list has exactly one frame, so sending the right frame twice fails as well.
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty()) << what.toStdString();
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << what.toStdString();
    }
}

// The named methods must produce the same bytes as the numbered calls above. The frames are
// compared as one list, so their order and number are checked along with their contents.
TEST_F(CChsContestMessagesTest, HandlerSendersReachTheirMessages) {
    handler.dts_CCZKCntGm_AppStepGo(301, 545, 1, 9, 2, 7);
    handler.dts_CCZKGm_AppStdOff(301);
    handler.dts_CCZKGm_AppRspStdOff(301, false);
    handler.dts_CCZKGm_AppRspStdOff(301, true);
    handler.dts_CCZKGm_AppTmFlow(301);
    handler.dts_CCZKGm_AppSurnd(301);
    handler.dts_CCZKGm_AppOvRule(301);
    handler.dts_CCZKGm_AppWinOther(301);
    handler.dts_CCZKGm_AppRuleEqGm(301);
    EXPECT_EQ(sender.frames,
              (QList<QByteArray>{frame("0 22001 [I:301 S:me I:545 I:1 I:9 I:2 I:7]"), frame("0 22003 I:301"),
                                 frame("0 22005 [I:301 B:0]"), frame("0 22005 [I:301 B:1]"), frame("0 22007 I:301"),
                                 frame("0 22008 I:301"), frame("0 22009 I:301"), frame("0 22010 I:301"),
                                 frame("0 22030 I:301")}));
}

TEST_F(CChsContestMessagesTest, EnteringOpensTheRoomFullScreenOnlyForAPlayerOfARunningGame) {
    struct Case {
        const char* name;
        QString self;
        qint32 gmstus;
        bool contestWants;
        QString open;  // the host's openContestRoom call
    };
    // The first digit after g9 is 1 only when three things hold together: the local user is one of
    // the two players (me or u2, in either seat), the state is 3, and the contest agrees. Each of
    // the last three rows breaks one of them.
    const Case cases[] = {
        {"player, running", "me", 3, true, "host.openContestRoom 301 g9 10"},
        {"second player, running", "u2", 3, true, "host.openContestRoom 301 g9 10"},
        {"watcher", "u3", 3, true, "host.openContestRoom 301 g9 00"},
        {"player, game over", "me", 4, true, "host.openContestRoom 301 g9 00"},
        {"player, contest says no", "me", 3, false, "host.openContestRoom 301 g9 00"},
    };
    for (const Case& c : cases) {
        log.clear();
        // Room 301 from the case before must be gone, otherwise this entry would find it open and
        // end in the "kept" form of showContestRoom.
        form.closeRooms();
        form.self.user_id = c.self;
        form.contestFullScreen = c.contestWants;
        receive(entry(c.gmstus, "[]", "[]"));
        // Dropping the question to the host leaves three lines, whether or not the case led to it:
        // open, fill, show.
        log.removeIf([](const QString& l) { return l.startsWith("host.contestWantsFullScreen"); });
        ASSERT_EQ(log.size(), 3) << c.name << ": " << log.join('\n').toStdString();
        EXPECT_EQ(log[0], c.open) << c.name;
        EXPECT_EQ(log[2], "host.showContestRoom 301") << c.name;
    }
}

TEST_F(CChsContestMessagesTest, EnteringAnOpenRoomLeavesItsTabWhereItIs) {
    receive(entry(3, "[]", "[]"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "host.showContestRoom 301");
    log.clear();
    receive(entry(3, "[]", "[]"));
    // last() must not be called on an empty list, so this check has to stop the test first.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "host.showContestRoom 301 kept");
}

TEST_F(CChsContestMessagesTest, EnteringPassesEveryValueInOrder) {
    receive(entry(3, "[[I:1 I:9 I:2 I:7] [I:7 I:0 I:6 I:2]]", "[S:me S:u2 S:u3]"));
    ASSERT_EQ(log.size(), 4) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], "host.contestWantsFullScreen c7 g9");
    // The log pairs the values of the two players, while the frame gives one player after the
    // other: "S:me S:Me I:5 I:2" and "S:u2 S:Rival I:6 I:1" become lev5/6 and score2/1. Each move
    // of four numbers is passed as two points, so 1 9 2 7 reads (1,9)(2,7). The double space after
    // win0 is the empty text.
    EXPECT_EQ(log[2],
              "room301.dts_RecIniGmPlayRm 301 c7 g9 me/Me u2/Rival lev5/6 score2/1 fst1 dis01 time545/600 "
              "dsct0/2 draws1/0 act1 st3 win0  add0 clock900/10/30/3 moves[(1,9)(2,7)(7,0)(6,2)] "
              "users[me,u2,u3]");

    // Entering again reaches the same room; empty lists are passed empty.
    log.clear();
    receive(entry(4, "[]", "[]"));
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_TRUE(log[1].endsWith("moves[] users[]")) << log[1].toStdString();
    EXPECT_EQ(form.tabs.size(), 1);
}

TEST_F(CChsContestMessagesTest, ReceivedMessagesReachTheContestRoomOnly) {
    // Number 301 is a contest room, 302 a play room and 303 does not exist, so the last rows
    // separate the wrong kind of room from a missing one.
    form.addContestRoom(301);
    form.addPlayRoom(302);
    struct Case {
        QString frame;
        QStringList calls;
    };
    // The argument order differs from the wire order for a move: the frame has 540 before the
    // squares, the room gets it after them. 22013 also brings the room to the front.
    const Case cases[] = {
        {"1 22002 [I:301 S:u2 I:540 I:1 I:0 I:2 I:2]", {"room301.dts_RecGoStone u2 (1,0)(2,2) 540"}},
        {"1 22004 [I:301 S:u2]", {"room301.dts_RecStdOff u2"}},
        {"1 22006 [I:301 S:u2 B:0]", {"room301.dts_RecRspStdOff u2 0"}},
        {"1 22006 [I:301 S:u2 B:1]", {"room301.dts_RecRspStdOff u2 1"}},
        {"1 22012 [I:301 I:2 S:RJ+]", {"room301.dts_GameOver 2 RJ+"}},
        {"1 22013 [I:301 S:u2 B:0 B:0 I:500 I:400 I:1 I:2 I:2]",
         {"room301.dts_GmUsComBack u2 00 500/400 1/2 2", "host.showContestRoom 301"}},
        // A play room of that number, or no room, takes nothing.
        {"1 22002 [I:302 S:u2 I:540 I:1 I:0 I:2 I:2]", {}},
        {"1 22004 [I:303 S:u2]", {}},
        {"1 22012 [I:302 I:2 S:RJ+]", {}},
        {"1 22013 [I:303 S:u2 B:0 B:0 I:500 I:400 I:1 I:2 I:2]", {}},
    };
    for (const Case& c : cases) {
        log.clear();
        receive(c.frame);
        EXPECT_EQ(log, c.calls) << c.frame.toStdString();
    }
}

TEST_F(CChsContestMessagesTest, HostileFramesAreDroppedWithoutACall) {
    form.addContestRoom(301);
    // Points run from 0 to 8 and 0 to 9, so a first number of 9 and a second of 10 are each one
    // past the edge. With an empty user text the state ends in "[] ]"; the replace closes it up to
    // "[]]", leaving 30 values instead of 31.
    const QString hostile[] = {
        // Squares off the board, short and mistyped bodies.
        "1 22002 [I:301 S:u2 I:540 I:9 I:0 I:2 I:2]",
        "1 22002 [I:301 S:u2 I:540 I:1 I:0 I:2 I:10]",
        "1 22002 [I:301 S:u2 I:540 I:-1 I:0 I:2 I:2]",
        "1 22002 [I:301 S:u2 I:540 I:1 I:0 I:2]",
        "1 22002 [I:301 I:7 I:540 I:1 I:0 I:2 I:2]",
        "1 22002 I:301",
        "1 22004 [I:301]",
        "1 22006 [I:301 S:u2 I:1]",
        "1 22012 [I:301 I:2]",
        "1 22012 [I:301 S:2 S:RJ+]",
        "1 22013 [I:301 S:u2 B:0 B:0 I:500 I:400 I:1 I:2]",
        // The state: a move off the board, a short move, a user that is
        // not a text, a list that is not a list, a missing user list.
        entry(3, "[[I:1 I:9 I:2 I:17]]", "[]"),
        entry(3, "[[I:1 I:9 I:2]]", "[]"),
        entry(3, "[]", "[I:5]"),
        entry(3, "S:x", "[]"),
        entry(3, "[]", "").replace(" ]", "]"),
        "1 22000 [I:301 S:c7]",
        // Messages that are only sent are never received.
        "1 22007 I:301",
        "1 22008 I:301",
        "1 22030 I:301",
    };
    for (const QString& f : hostile) {
        log.clear();
        receive(f);
        EXPECT_TRUE(log.isEmpty()) << f.toStdString() << ": " << log.join('\n').toStdString();
    }
    // Nothing clears sender.frames in the loop, so one check at the end shows that no bad frame
    // was answered.
    EXPECT_TRUE(sender.frames.isEmpty());
}

}  // namespace

}  // namespace cchs_contest_messages_test
