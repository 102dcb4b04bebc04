/*
 * Checks the GTP helper against a running GNU Go, including a refused move, and its conversion of
 * board points.
 */
#include "GtpEngine.h"

#include <gtest/gtest.h>

TEST(GtpEngine, TalksToGnuGo) {
    testsupport::GtpEngine gnugo;
    if (!gnugo.isRunning()) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
    ASSERT_TRUE(gnugo.command("boardsize 9"));
    ASSERT_TRUE(gnugo.command("clear_board"));
    ASSERT_TRUE(gnugo.command("play black " + testsupport::GtpEngine::vertex(2, 6, 9)));  // C3
    EXPECT_EQ(gnugo.command("list_stones black").value_or(""), "C3");
    EXPECT_FALSE(gnugo.command("play white C3")) << "occupied point";
    EXPECT_FALSE(gnugo.errorText().isEmpty());
    int x = -1, y = -1;
    // GTP columns skip the letter I, so J is the ninth; row 9 is the top, y = 0.
    ASSERT_TRUE(testsupport::GtpEngine::parseVertex("J9", 9, &x, &y));
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(testsupport::GtpEngine::parseVertex("I5", 9, &x, &y));
}
