// The contest rooms' shared steps: the ready countdown on the manual clock,
// the guess of the first mover and the record of who is away.

#include "client/room/TKXContestRoomSteps.h"
#include "platform/Clock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace contest_room_steps_test {

namespace {

// Writes down what the steps ask of the room.
class RecordingRoom final : public TKXContestRoomStepsHost {
public:
    bool is_SelfGmUser() const override { return player; }
    void hold_OwnGame() override { calls << QStringLiteral("hold"); }
    // A bool passed to arg() is written as 0 or 1, which is why the expected strings read "begins
    // 0" or "panel 1".
    void ready_Begins(bool isaddgm) override { calls << QStringLiteral("begins %1").arg(isaddgm); }
    void show_ReadyPanel(bool isaddgm) override { calls << QStringLiteral("panel %1").arg(isaddgm); }
    void show_ReadyCount(qint32 secondsLeft) override { counts << secondsLeft; }
    void hide_ReadyPanel() override { calls << QStringLiteral("hide"); }
    // The answer is set beforehand by the test; 0 leads to firstchoice being sent as true, 1 as
    // false.
    qint32 ask_GuessFirst(bool isfst) override {
        calls << QStringLiteral("ask %1").arg(isfst);
        return answer;
    }
    void send_GuessFirst(bool firstchoice, bool isfst) override {
        calls << QStringLiteral("send %1 %2").arg(firstchoice).arg(isfst);
    }

    bool player = true;
    qint32 answer = 0;
    // One log for the requests, so tests can check their order across methods. The countdown's
    // ticks go to counts, where they do not get between them.
    QStringList calls;
    QList<qint32> counts;
};

// Member order matters: steps is built from clock and room, so both must be declared before it,
// and they also outlive it on destruction.
struct Steps {
    platform::ManualClock clock;
    RecordingRoom room;
    TKXContestRoomSteps steps{clock, room};
    void seconds(int n) { clock.advance(qint64(n) * 1000); }
};

TEST(ContestRoomSteps, APlayersCountdownRunsOutAndHidesThePanel) {
    Steps s;
    s.steps.dts_RecGmRdyDwCnt(3, false);
    EXPECT_EQ(s.room.calls, (QStringList{"hold", "begins 0", "panel 0"}));
    EXPECT_TRUE(s.steps.ready_Running());
    // A count of 3 shows four values, 0 included, hence four seconds.
    s.seconds(4);
    EXPECT_EQ(s.room.counts, (QList<qint32>{3, 2, 1, 0}));
    EXPECT_EQ(s.room.calls.last(), QStringLiteral("hide"));
    EXPECT_FALSE(s.steps.ready_Running());
    EXPECT_EQ(s.steps.countdown(), 0);
}

TEST(ContestRoomSteps, WatchersSeeOnlyTheCountdownOfAnAddedGame) {
    Steps s;
    s.room.player = false;
    s.steps.dts_RecGmRdyDwCnt(10, false);
    EXPECT_TRUE(s.room.calls.isEmpty());
    EXPECT_FALSE(s.steps.ready_Running());
    // The same watcher with an added game gets the countdown and the panel, but no "hold", as
    // there is no game of their own to hold.
    s.steps.dts_RecGmRdyDwCnt(10, true);
    EXPECT_EQ(s.room.calls, (QStringList{"begins 1", "panel 1"}));
}

TEST(ContestRoomSteps, CountdownsFromTheWireAreKeptWithinADay) {
    // Negative counts become 0, and 0 never starts the timer. Anything above 24 * 3600 = 86400
    // seconds is cut to that, so one second more is kept as 86400.
    const struct {
        qint32 sent;
        qint32 kept;
        bool runs;
    } cases[] = {{-5, 0, false},
                 {0, 0, false},
                 {1, 1, true},
                 {24 * 3600 + 1, 24 * 3600, true},
                 {std::numeric_limits<qint32>::max(), 24 * 3600, true}};
    for (const auto& c : cases) {
        Steps s;
        s.steps.dts_RecGmRdyDwCnt(c.sent, false);
        EXPECT_EQ(s.steps.countdown(), c.kept) << c.sent;
        EXPECT_EQ(s.steps.ready_Running(), c.runs) << c.sent;
        // A count that does not run must leave no panel behind, so its last request is "hide".
        EXPECT_EQ(s.room.calls.last(), c.runs ? QStringLiteral("panel 0") : QStringLiteral("hide")) << c.sent;
    }
}

TEST(ContestRoomSteps, TheGuessEndsTheCountdownAndSendsTheChoice) {
    for (const qint32 answer : {0, 1}) {
        Steps s;
        s.room.answer = answer;
        s.steps.dts_RecGmRdyDwCnt(30, false);
        // Drops what starting the countdown logged, leaving only what the guess causes.
        s.room.calls.clear();
        s.steps.showDlg_GuessStone(true);
        EXPECT_FALSE(s.steps.ready_Running());
        // The order is part of the check: the panel goes and the game is held before the player is
        // asked, and sending comes last.
        EXPECT_EQ(s.room.calls,
                  (QStringList{"hide", "hold", "ask 1", answer == 0 ? QStringLiteral("send 1 1") : "send 0 1"}));
    }
    // Only a player's game is held.
    Steps w;
    w.room.player = false;
    w.steps.showDlg_GuessStone(false);
    EXPECT_FALSE(w.room.calls.contains(QStringLiteral("hold")));
}

TEST(ContestRoomSteps, WhoIsAwayAndHowOftenEachDropped) {
    Steps s;
    EXPECT_FALSE(s.steps.any_Away());
    s.steps.one_Disconnected(false);
    s.steps.one_Disconnected(false);
    EXPECT_TRUE(s.steps.is_Away(false));
    EXPECT_FALSE(s.steps.is_Away(true));
    EXPECT_EQ(s.steps.drops(false), 2);
    // Sets the count instead of adding to it: the 2 drops counted above are replaced, and -3
    // becomes 0.
    s.steps.set_Away(false, false, -3);  // a hostile count reads as none
    s.steps.set_Away(true, true, 4);
    EXPECT_EQ(s.steps.drops(false), 0);
    // One side is enough: false is back, while true is now away.
    EXPECT_TRUE(s.steps.any_Away());
    EXPECT_EQ(s.steps.drops(true), 4);
    s.steps.clear_Away();
    EXPECT_FALSE(s.steps.any_Away());
    // Clearing also forgets the 4 drops, not just who is away.
    EXPECT_EQ(s.steps.drops(true), 0);
}

}  // namespace

}  // namespace contest_room_steps_test
