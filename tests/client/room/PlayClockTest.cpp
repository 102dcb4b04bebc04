// The play clocks: base time into byo-yomi periods, time loss, moves
// restarting the periods, values from the wire clamped, the voices, the
// heart beat and the wait for a disconnected opponent, on the manual clock.

#include "client/room/TKXPlayRoomTimers.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace play_clock_test {

namespace {

using C = TKXClockCue;

// Records what the timers ask of the room.
class RecordingRoom final : public TKXPlayRoomTimersHost {
public:
    TKXRunningClock runningClock() const override { return running; }
    void clockShown(int side) override { shown.append(side); }
    void playCue(TKXClockCue cue) override { cues.append(cue); }
    bool secondCuesSilenced() const override { return silenced; }
    void ownTimeOver() override { ++timeOver; }
    int heartBeatSide() const override { return ownSide; }
    void sendHeartBeat(qint32 base, qint32 periods) override { beats.append({base, periods}); }
    void countdownShown(qint32 secondsLeft) override { countdown.append(secondsLeft); }
    void countdownOver() override { ++countdownEnds; }

    TKXRunningClock running{0, true, true};
    bool silenced = false;
    int ownSide = 0;
    QList<int> shown;
    QList<TKXClockCue> cues;
    int timeOver = 0;
    QList<std::pair<qint32, qint32>> beats;
    QList<qint32> countdown;
    int countdownEnds = 0;
};

// The manual clock, plus time that passed while no timer could fire (the
// event loop was busy).
class BusyClock final : public platform::Clock {
public:
    QDateTime now() const override { return manual.now(); }
    qint64 elapsedMs() const override { return manual.elapsedMs() + busyMs; }
    std::unique_ptr<platform::Timer> createTimer() override { return manual.createTimer(); }
    platform::ManualClock manual;
    qint64 busyMs = 0;
};

struct Room {
    BusyClock clock;
    RecordingRoom room;
    TKXPlayRoomTimers timers{clock, room};
    void seconds(int n) { clock.manual.advance(qint64(n) * 1000); }
    const TKXPlayClockSide& black() const { return timers.clocks().side(0); }
};

}  // namespace

TEST(PlayClock, BaseTimeRunsIntoPeriodsAndThePeriodsOut) {
    // Base 1 minute, 3 periods of 30 s; what the labels show after n steps.
    struct Row {
        int steps;
        const char* clock;
        const char* periods;
        bool over;
    };
    const Row rows[] = {
        {0, "00:01:00", "3", false}, {1, "00:00:59", "3", false}, {59, "00:00:01", "3", false}, {60, "0", "3", false},
        {61, "30", "3", false},      {62, "29", "3", false},      {91, "0", "3", false},        {92, "30", "2", false},
        {122, "0", "2", false},      {123, "30", "1", false},     {153, "0", "1", false},       {154, "0", "0", true},
        {400, "0", "0", true},
    };
    for (const Row& row : rows) {
        TKXPlayClock clock;
        clock.start(TKXPlayClockRule::fromGo(1, 30, 3));
        TKXPlayClockStep last;
        for (int k = 0; k < row.steps; ++k) last = clock.step(0);
        EXPECT_EQ(clock.clockText(0), QString::fromLatin1(row.clock)) << row.steps << " steps";
        EXPECT_EQ(clock.periodsText(0), QString::fromLatin1(row.periods)) << row.steps << " steps";
        EXPECT_EQ(clock.side(0).isOver(), row.over) << row.steps << " steps";
        EXPECT_EQ(last.timeOver, row.over) << row.steps << " steps";
        EXPECT_EQ(clock.side(1), (TKXPlayClockSide{60, 30, 3})) << "the other side stands still";
    }
}

TEST(PlayClock, EdgeValuesOfTheRule) {
    struct Row {
        qint32 minutes, sec, count;
        int stepsToOver;  // -1: not over after 10000 steps
    };
    const Row rows[] = {
        {0, 30, 1, 32},   // no base: "0" for one step, then one period of 31 steps
        {1, 0, 0, 62},    // no periods: over as soon as the base is
        {0, 0, 0, 2},     // nothing at all
        {0, 0, 3, 4},     // periods of 0 seconds last one step each
        {-5, -1, -2, 2},  // negative values count as 0
    };
    for (const Row& row : rows) {
        TKXPlayClock clock;
        clock.start(TKXPlayClockRule::fromGo(row.minutes, row.sec, row.count));
        int steps = 0;
        while (!clock.step(1).timeOver && steps < 10000) ++steps;
        EXPECT_EQ(steps + 1, row.stepsToOver) << row.minutes << "/" << row.sec << "/" << row.count;
    }
    TKXPlayClock fresh;
    EXPECT_EQ(fresh.clockText(0), QString());
    EXPECT_EQ(fresh.periodsText(0), QString()) << "-1 shows nothing";
}

TEST(PlayClock, HostileValuesAreClamped) {
    constexpr qint32 big = std::numeric_limits<qint32>::max();
    constexpr qint32 small = std::numeric_limits<qint32>::min();
    const TKXPlayClockRule rule = TKXPlayClockRule::fromGo(big, big, big);
    EXPECT_EQ(rule.baseSeconds, playclock::kMaxSeconds);
    EXPECT_EQ(rule.periodSeconds, playclock::kMaxPeriodSeconds);
    EXPECT_EQ(rule.periods, playclock::kMaxPeriods);

    TKXPlayClock clock;
    clock.start(TKXPlayClockRule::fromGo(10, 30, 3));
    const struct {
        qint32 base, periods;
        TKXPlayClockSide expected;
    } rows[] = {
        {big, big, {playclock::kMaxSeconds, 30, playclock::kMaxPeriods}},
        {small, small, {-1, 30, -1}},
        {-1, 2, {-1, 30, 2}},
        {125, 0, {125, 30, 0}},
    };
    for (const auto& row : rows) {
        clock.set_Time(1, row.base, row.periods);
        EXPECT_EQ(clock.side(1), row.expected) << row.base << " / " << row.periods;
    }
    EXPECT_EQ(clock.clockText(1), QStringLiteral("00:02:05"));
    clock.set_Time(1, playclock::kMaxSeconds, 1);
    EXPECT_EQ(clock.clockText(1), QStringLiteral("99:59:59"));

    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.timers.game_setTime(7, 5, 5);
    r.timers.game_setTime(-1, 5, 5);
    EXPECT_EQ(r.black(), (TKXPlayClockSide{60, 30, 3})) << "a side outside 0..1 changes nothing";
    EXPECT_EQ(r.timers.clocks().side(1), (TKXPlayClockSide{60, 30, 3}));
}

TEST(PlayClock, TheChessRoomsClockLabels) {
    const struct {
        qint32 seconds;
        const char* colon;
        const char* spaced;
    } rows[] = {
        {-5, "00:00", "00 : 00"},
        {0, "00:00", "00 : 00"},
        {59, "00:59", "00 : 59"},
        {3599, "59:59", "59 : 59"},
        {3600, "01:00:00", "01 : 00 : 00"},
        {3725, "01:02:05", "01 : 02 : 05"},
        {kMaxClockSeconds, "100:00:00", "100 : 00 : 00"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(playclock::chessClockText(row.seconds, QLatin1String(":")), QLatin1String(row.colon)) << row.seconds;
        EXPECT_EQ(playclock::chessClockText(row.seconds, QLatin1String(" : ")), QLatin1String(row.spaced))
            << row.seconds;
    }
}

TEST(PlayClock, ThePeriodsCountHoldsAUsedUpTimeOneSecond) {
    TKXPlayClockRule rule;
    rule.baseSeconds = 1;
    rule.periodSeconds = 2;
    rule.periods = 1;
    rule.count = TKXPlayClockCount::Periods;
    TKXPlayClock clock;
    clock.start(rule);
    // Base and periods left after each step: the base 1, 0, held at -1, then
    // the one period 2, 1, 0, held at -1, then the time is over.
    const TKXPlayClockSide expected[] = {{0, 2, 1}, {-1, 2, 1}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}, {-1, 2, 0}};
    for (const TKXPlayClockSide& after : expected) {
        EXPECT_FALSE(clock.step(0).timeOver);
        EXPECT_EQ(clock.side(0), after);
    }
    EXPECT_TRUE(clock.step(0).timeOver);
    EXPECT_EQ(clock.side(0), (TKXPlayClockSide{-1, 2, 0})) << "an over clock stands still";

    clock.set_Time(1, 0, 0);
    clock.refill_Period(1);
    EXPECT_EQ(clock.side(1).Base, 2) << "in its periods a move refills the period";
    clock.set_Time(1, 0, 1);
    clock.refill_Period(1);
    EXPECT_EQ(clock.side(1).Base, 0) << "but not the base time";
}

TEST(PlayClock, AMoveRestartsBothPeriods) {
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(0, 30, 3));
    r.seconds(11);
    r.room.running = {1, false, false};
    r.seconds(6);
    EXPECT_EQ(r.black(), (TKXPlayClockSide{-1, 20, 3}));
    EXPECT_EQ(r.timers.clocks().side(1), (TKXPlayClockSide{-1, 25, 3}));
    r.timers.reset_Periods();
    EXPECT_EQ(r.black().Sec, 30);
    EXPECT_EQ(r.timers.clocks().side(1).Sec, 30) << "also the opponent's";
    // A reported move sets the mover's clock and also restarts both periods.
    r.seconds(3);
    r.timers.game_setTime(0, -1, 2);
    EXPECT_EQ(r.black(), (TKXPlayClockSide{-1, 30, 2}));
    EXPECT_EQ(r.timers.clocks().side(1).Sec, 30);
    EXPECT_EQ(r.timers.get_BsTimeAndSctCt(0), std::make_pair(-1, 2));
    EXPECT_TRUE(r.timers.clock_Running());
}

TEST(PlayClock, OwnTimeOverEndsOnceTheOpponentsNever) {
    for (const bool own : {true, false}) {
        Room r;
        r.room.running = {0, own, own};
        r.timers.start_Game(TKXPlayClockRule::fromGo(0, 5, 1));
        r.seconds(6);
        EXPECT_EQ(r.room.timeOver, 0) << "the last second still runs";
        r.seconds(1);
        EXPECT_EQ(r.room.timeOver, own ? 1 : 0);
        EXPECT_EQ(r.timers.clock_Running(), !own) << "the own clock stops; the server decides for the opponent";
        r.seconds(60);
        EXPECT_EQ(r.room.timeOver, own ? 1 : 0);
        EXPECT_EQ(r.black(), (TKXPlayClockSide{-1, -1, 0})) << "an exhausted clock does not run on";
    }
}

TEST(PlayClock, VoicesOfTheOwnClock) {
    // Base 1 minute, 3 periods of 30 s, as the own clock speaks them.
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.seconds(61);
    EXPECT_TRUE(r.room.cues.isEmpty()) << "base time is silent";
    r.seconds(1);
    EXPECT_EQ(r.room.cues, QList<C>({C::ByoYomiBegins}));
    r.room.cues.clear();
    r.seconds(30);  // to the end of the first period
    EXPECT_EQ(r.room.cues, QList<C>({C::Used10, C::Used20, C::Used25, C::Used28, C::Periods2}));
    r.room.cues.clear();
    r.seconds(31);
    EXPECT_EQ(r.room.cues.last(), C::Periods1);
    r.room.cues.clear();
    r.seconds(30);  // the last period to 0 s
    EXPECT_EQ(r.room.cues,
              QList<C>({C::Used10, C::TenLeft, C::S9, C::S8, C::S7, C::S6, C::S5, C::S4, C::S3, C::S2, C::S1}));
    EXPECT_EQ(r.room.timeOver, 0);
    r.seconds(1);
    EXPECT_EQ(r.room.timeOver, 1);

    // The byo-yomi announcement comes once per room.
    r.timers.start_Game(TKXPlayClockRule::fromGo(0, 10, 5));
    r.seconds(30);
    EXPECT_EQ(r.room.cues.count(C::ByoYomiBegins), 0);
    EXPECT_EQ(r.room.cues.count(C::Periods3), 1) << "the period announcements still come";
}

TEST(PlayClock, TheByoYomiAnnouncementPerSide) {
    // Both sides speak (a contest room): each side's entry into byo-yomi is
    // announced once.
    Room r;
    r.timers.set_ByoYomiCuePerSide(true);
    r.timers.start_Game(TKXPlayClockRule::fromGo(0, 30, 3));
    r.seconds(2);
    EXPECT_EQ(r.room.cues.count(C::ByoYomiBegins), 1);
    r.room.running = {1, true, false};
    r.timers.reset_Periods();
    r.seconds(2);
    EXPECT_EQ(r.room.cues.count(C::ByoYomiBegins), 2) << "the second side is announced too";
    r.room.running = {0, true, true};
    r.timers.reset_Periods();
    r.seconds(2);
    EXPECT_EQ(r.room.cues.count(C::ByoYomiBegins), 2) << "each side once";
}

TEST(PlayClock, SilencedSecondsAndTheSilentOpponent) {
    const struct {
        bool silenced, withSound;
        QList<C> expected;
    } rows[] = {
        {false, true, {C::ByoYomiBegins, C::Used5, C::Used8, C::Periods2}},
        {true, true, {C::ByoYomiBegins, C::Periods2}},
        {false, false, {}},
    };
    for (const auto& row : rows) {
        Room r;
        r.room.silenced = row.silenced;
        r.room.running = {1, row.withSound, false};
        r.timers.start_Game(TKXPlayClockRule::fromGo(0, 10, 3));
        r.seconds(12);
        EXPECT_EQ(r.room.cues, row.expected) << row.silenced << row.withSound;
    }
    // Periods of other lengths have no cues before the last period.
    EXPECT_EQ(goSecondCue(20, 10, 3), C::None);
    EXPECT_EQ(goSecondCue(60, 20, 1), C::Used40);
    EXPECT_EQ(goSecondCue(60, 10, 1), C::TenLeft);
}

// The Go contest room: the silencing setting keeps only the last ten
// seconds' countdown quiet; the play room's keeps every second cue quiet.
TEST(PlayClock, TheContestRoomSilencesOnlyTheCountdown) {
    const struct {
        bool countdownOnly, silenced;
        QList<C> expected;
    } rows[] = {
        {true, true, {C::ByoYomiBegins, C::Used10}},
        {false, true, {C::ByoYomiBegins}},
        {true,
         false,
         {C::ByoYomiBegins, C::Used10, C::TenLeft, C::S9, C::S8, C::S7, C::S6, C::S5, C::S4, C::S3, C::S2, C::S1}},
    };
    for (const auto& row : rows) {
        Room r;
        if (row.countdownOnly) r.timers.set_SilenceCountdownOnly();
        r.room.silenced = row.silenced;
        // One period of 30 seconds: its 20 and 10 seconds left, then 9 .. 1.
        r.timers.start_Game(TKXPlayClockRule::fromGo(0, 30, 1));
        r.seconds(32);
        EXPECT_EQ(r.room.cues, row.expected) << row.countdownOnly << row.silenced;
    }
}

TEST(PlayClock, WhichClockRuns) {
    const struct {
        TKXRunningClock got;
        int side;
        bool withSound, isOwn;
    } rows[] = {
        {TKXRunningClock::inPlayRoom(true, 1, true), 1, true, true},
        {TKXRunningClock::inPlayRoom(true, 1, false), 0, false, false},  // the opponent's never speaks
        {TKXRunningClock::inPlayRoom(false, 0, true), -1, false, false},
        {TKXRunningClock::inPlayRoom(true, -1, true), -1, false, false},
        {TKXRunningClock::inWatchingRoom(true, 1), 1, true, false},
        {TKXRunningClock::inWatchingRoom(false, 1), -1, false, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.got.side, row.side);
        EXPECT_EQ(row.got.withSound, row.withSound);
        EXPECT_EQ(row.got.isOwn, row.isOwn);
    }
    // No clock to run stops the timer.
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.room.running = {};
    r.seconds(1);
    EXPECT_FALSE(r.timers.clock_Running());
    EXPECT_EQ(r.black().Base, 60);
}

TEST(PlayClock, ABusyEventLoopDoesNotMakeTheClockLag) {
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.seconds(5);
    EXPECT_EQ(r.black().Base, 55);
    r.clock.busyMs = 3400;  // a modal box held the loop; the timer fires once
    r.seconds(1);
    EXPECT_EQ(r.black().Base, 51);
    r.seconds(1);
    EXPECT_EQ(r.black().Base, 50);
    // The same for the countdown.
    r.timers.dotm_disconnect();
    r.room.countdown.clear();
    r.seconds(1);
    r.clock.busyMs += 10000;
    r.seconds(1);
    EXPECT_EQ(r.timers.time_discont(), 300 - 12);
}

TEST(PlayClock, AGameWithItsOwnClockValuesGetsEverySecondDue) {
    Room r;
    int steps = 0;
    r.timers.setClockStep([&] {
        if (++steps == 6) r.timers.clock_Stop();  // the own clock ran out
    });
    r.timers.clock_Start();
    r.seconds(2);
    EXPECT_EQ(steps, 2);
    r.clock.busyMs = 2000;  // two seconds missed: both stepped at the next tick
    r.seconds(1);
    EXPECT_EQ(steps, 5);
    r.clock.busyMs = 5000;  // the step that stops the clock ends the catch-up
    r.seconds(1);
    EXPECT_EQ(steps, 6);
    EXPECT_FALSE(r.timers.clock_Running());
    EXPECT_TRUE(r.room.shown.isEmpty());
}

TEST(PlayClock, HeartBeatSendsTheOwnTime) {
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.clock.manual.advance(500);  // apart from the clock's ticks
    r.timers.doGm_HeartBeat(true);
    r.seconds(30);
    EXPECT_EQ(r.room.beats, (QList<std::pair<qint32, qint32>>{{30, 3}}));
    r.room.ownSide = -1;  // not a player
    r.seconds(30);
    r.room.ownSide = 1;
    r.timers.is_HeatBeat = false;
    r.seconds(30);
    EXPECT_EQ(r.room.beats.size(), 1);
    r.timers.is_HeatBeat = true;
    r.seconds(30);
    EXPECT_EQ(r.room.beats.last(), std::make_pair(60, 3)) << "white's clock has not run";
    r.timers.game_Over();
    r.seconds(300);
    EXPECT_EQ(r.room.beats.size(), 2);
}

TEST(PlayClock, DisconnectionCountdown) {
    Room r;
    r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
    r.timers.doGm_HeartBeat(true);
    r.timers.dotm_disconnect();
    EXPECT_FALSE(r.timers.clock_Running());
    EXPECT_FALSE(r.timers.heartBeat_Running());
    EXPECT_EQ(r.room.countdown, QList<qint32>({300}));
    r.seconds(299);
    EXPECT_EQ(r.room.countdown.last(), 2);
    EXPECT_EQ(r.room.countdownEnds, 0);
    r.seconds(1);
    EXPECT_EQ(r.room.countdown.mid(r.room.countdown.size() - 2), QList<qint32>({1, -1}));
    EXPECT_EQ(r.room.countdownEnds, 1);
    r.seconds(600);
    EXPECT_EQ(r.room.countdownEnds, 1) << "once";
    EXPECT_EQ(r.black().Base, 60) << "the clocks stood still";

    // A return stops it; the next disconnection starts again from 300.
    r.timers.dotm_disconnect();
    r.seconds(100);
    r.timers.dotm_stopdisconnect();
    EXPECT_EQ(r.room.countdown.last(), -1);
    r.seconds(600);
    EXPECT_EQ(r.room.countdownEnds, 1);
    r.timers.dotm_disconnect();
    EXPECT_EQ(r.room.countdown.last(), 300);
    EXPECT_EQ(r.timers.time_discont(), 300);
}

// The wait's countdown of the draughts room counts, then shows while above
// 0; the contest rooms' shows down to 0 and keeps it there.
TEST(PlayClock, TheCountdownStylesOfTheRooms) {
    const struct {
        TKXCountdownStyle style;
        int endsAfter;  // seconds until the wait is over
        qint32 lastShown;
        bool hidden;
    } rows[] = {
        {TKXCountdownStyle::ShowThenCount, 300, 1, true},
        {TKXCountdownStyle::CountAboveZero, 300, 1, true},
        {TKXCountdownStyle::CountToZero, 301, 0, false},
    };
    for (const auto& row : rows) {
        Room r;
        r.timers.set_CountdownStyle(row.style);
        r.timers.start_Game(TKXPlayClockRule::fromGo(1, 30, 3));
        r.timers.dotm_disconnect();
        r.seconds(1);
        // The first second: 300 again, or the first second counted.
        EXPECT_EQ(r.room.countdown, (QList<qint32>{300, row.style == TKXCountdownStyle::ShowThenCount ? 300 : 299}))
            << int(row.style);
        r.seconds(row.endsAfter - 2);
        EXPECT_EQ(r.room.countdownEnds, 0) << int(row.style);
        r.seconds(1);
        EXPECT_EQ(r.room.countdownEnds, 1) << int(row.style);
        QList<qint32> shown = r.room.countdown;
        if (row.hidden) {
            ASSERT_EQ(shown.takeLast(), -1) << int(row.style);
        }
        EXPECT_EQ(shown.last(), row.lastShown) << int(row.style);
    }
}

}  // namespace play_clock_test
