// The gomoku room's clocks: a time of n seconds lasts n + 1 ticks, periods
// follow the base time, a move refills a period in use, the server's values
// are clamped, and which seconds have a countdown cue.

#include "client/gomoku/WZQRoomClocks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TKXZKNGmConsule times(qint32 base, qint32 seconds, qint32 periods) {
    TKXZKNGmConsule c;
    c.tm_all = base;
    c.tm_sec = seconds;
    c.tm_sct = periods;
    return c;
}

// Ticks the first clock until it reports the time over; the seconds shown
// after each tick.
QList<qint32> runOut(TKXWZQRoomClocks& clocks, int limit = 100) {
    QList<qint32> shown;
    for (int i = 0; i < limit; ++i) {
        if (clocks.tick(true).timeOver) return shown;
        shown << clocks.shownSeconds(true);
    }
    return shown;
}

TEST(WZQRoomClocks, BaseTimeThenEachPeriodRunOneTickLongerThanTheirSeconds) {
    TKXWZQRoomClocks clocks;
    clocks.ini_TmValByCst(times(5, 0, 0));
    EXPECT_EQ(clocks.shownSeconds(true), 5);
    EXPECT_EQ(runOut(clocks), (QList<qint32>{4, 3, 2, 1, 0, 0}));

    clocks.ini_TmValByCst(times(2, 3, 2));
    EXPECT_EQ(runOut(clocks), (QList<qint32>{1, 0, 0, 3, 2, 1, 0, 0, 3, 2, 1, 0, 0}));
    EXPECT_EQ(clocks.periodsText(true), QStringLiteral("0"));
    // The other clock did not move.
    EXPECT_EQ(clocks.shownSeconds(false), 2);
    EXPECT_EQ(clocks.periodsText(false), QStringLiteral("2"));
}

TEST(WZQRoomClocks, AMoveRefillsAPeriodInUseButNotTheBaseTime) {
    TKXWZQRoomClocks clocks;
    clocks.ini_TmValByCst(times(10, 30, 3));
    clocks.tick(true);
    clocks.close_Move(true);
    EXPECT_EQ(clocks.remaining(true), 9);

    clocks.set_Remaining(true, 3, 2);  // in byo-yomi with 3 seconds left
    clocks.close_Move(true);
    EXPECT_EQ(clocks.remaining(true), 30);
    EXPECT_EQ(clocks.periodsLeft(true), 2);
}

TEST(WZQRoomClocks, ServerValuesAreClampedAndASwapExchangesTheClocks) {
    TKXWZQRoomClocks clocks;
    clocks.ini_TmValByCst(times(600, 30, 3));
    clocks.set_Remaining(true, -50, -7);
    EXPECT_EQ(clocks.remaining(true), -1);
    EXPECT_EQ(clocks.periodsLeft(true), 0);
    EXPECT_TRUE(clocks.tick(true).timeOver);
    clocks.set_Remaining(false, 2000000000, 1000);
    EXPECT_EQ(clocks.remaining(false), TKXWZQRoomClocks::kMaxSeconds);
    EXPECT_EQ(clocks.periodsLeft(false), TKXWZQRoomClocks::kMaxPeriods);
    clocks.swap_Sides();
    EXPECT_EQ(clocks.remaining(true), TKXWZQRoomClocks::kMaxSeconds);
    EXPECT_EQ(clocks.remaining(false), -1);
}

TEST(WZQRoomClocks, LabelShowsMinutesAndSeconds) {
    TKXWZQRoomClocks clocks;
    clocks.ini_TmValByCst(times(600, 30, 3));
    // base time while all periods are left, then a period's seconds
    for (const auto& [seconds, periods, text] : {std::tuple{898, 3, "14:58"},
                                                 {59, 3, "00:59"},
                                                 {0, 3, "00:00"},
                                                 {-1, 3, "00:00"},
                                                 {3600, 3, "1:00:00"},
                                                 {TKXWZQRoomClocks::kMaxSeconds, 3, "100:00:00"},
                                                 {25, 2, "25"},
                                                 {0, 0, "0"}}) {
        clocks.set_Remaining(true, seconds, periods);
        EXPECT_EQ(clocks.shownText(true), QLatin1String(text)) << seconds << ' ' << periods;
    }
}

TEST(WZQRoomClocks, CountdownStyleAndCues) {
    TKXWZQRoomClocks clocks;
    clocks.ini_TmValByCst(times(10, 20, 1));
    EXPECT_FALSE(clocks.countdownStyle(true));
    clocks.tick(true);
    EXPECT_TRUE(clocks.countdownStyle(true));
    for (const auto& [seconds, cue] :
         {std::pair{1, 1}, {9, 9}, {10, 10}, {20, 20}, {40, 40}, {0, 0}, {11, 0}, {50, 0}, {-1, 0}})
        EXPECT_EQ(TKXWZQRoomClocks::cueSeconds(seconds), cue) << seconds;
}

}  // namespace
