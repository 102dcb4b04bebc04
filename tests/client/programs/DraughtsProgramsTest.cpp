// Two real draughts programs play through the test peer, a third enters to
// watch: a game white wins by taking every black piece, with captures of
// several pieces entered landing square by landing square, and a game in
// which white's only period, the base time with seconds added a move, runs
// out. Boards, clocks and saved PDN records are compared at the end.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr ClockNames kDraughtsClocks = {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"};

// White proposes: its own colour first; base seconds and seconds a move.

class DraughtsProgramsTest : public GameProgramsTest {};

TEST_F(DraughtsProgramsTest, WhiteTakesEveryBlackPieceWhileAWatcherLooksOn) {
    Program* a = open("demo", kDraughts);
    Program* b = open("u1002", kDraughts);
    Program* watcher = open("u1003", kDraughts);
    ASSERT_TRUE(a && b && watcher);
    Program* white = nullptr;
    const qint32 room = pairOnce(*a, *b, kDraughtsConditions, rule(600, 0), &white);
    ASSERT_GT(room, 0);
    Program* black = white == a ? b : a;

    // Black gives its pieces away; white's last capture crowns a king.
    const QStringList game =
        QStringLiteral(
            "31-26 18-23 33-28 19-24 28x19x30 12-18 26-21 16x27 32x21x12x23 14-19 23x14x25 13-19 34-29 19-23 29x18 "
            "7-12 18x7x16 8-12 39-34 6-11 16x7x18 3-8 44-39 15-20 25x14x3x12 2-8 12x3 1-7 18-13 4-9 13x4x15 7-12 "
            "3x17 5-10 15x4")
            .split(QLatin1Char(' '));
    constexpr int kWatcherFrom = 6;
    for (int i = 0; i < kWatcherFrom; ++i)
        ASSERT_TRUE(move(i % 2 ? *black : *white, room, pdn(game[i]), {white, black})) << game[i].toStdString();
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("board"), white->room(room).value("board")) << p->user().toStdString();
    for (int i = kWatcherFrom; i < game.size(); ++i)
        ASSERT_TRUE(move(i % 2 ? *black : *white, room, pdn(game[i]), all)) << game[i].toStdString();

    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*white, room, all, kDraughtsClocks);
    const QJsonObject end = white->room(room);
    EXPECT_EQ(end.value("moves").toInt(), game.size());
    EXPECT_EQ(end.value("board").toString().count('b'), 0) << end.value("board").toString().toStdString();
    EXPECT_EQ(end.value("board").toString()[7], QChar('W')) << "the king on 4";
    const QString record = savedGame(end.value("record").toString());
    EXPECT_TRUE(record.contains("[Result \"1-0\"]")) << record.toStdString();
    // A capture of several pieces is written by its start and end, 25x14x3x12 as 25x12.
    EXPECT_TRUE(record.contains("25x12")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
}

TEST_F(DraughtsProgramsTest, WhitesClockRunsOutWithTheSecondsAddedEachMove) {
    Program* a = open("demo", kDraughts);
    Program* b = open("u1002", kDraughts);
    Program* watcher = open("u1003", kDraughts);
    ASSERT_TRUE(a && b && watcher);
    Program* white = nullptr;
    const qint32 room = pairOnce(*a, *b, kDraughtsConditions, rule(60, 5), &white);
    ASSERT_GT(room, 0);
    Program* black = white == a ? b : a;
    const auto players = {white, black};

    // White thinks 30 seconds and gains 5; black 10 and gains 5.
    ASSERT_TRUE(advanceAll(players, 30000));
    ASSERT_TRUE(move(*white, room, pdn("32-28"), players));
    ASSERT_TRUE(advanceAll(players, 10000));
    ASSERT_TRUE(move(*black, room, pdn("19-23"), players));
    EXPECT_EQ(clocks(*white, room, kDraughtsClocks), clocks(*black, room, kDraughtsClocks));

    // The watcher comes in on white's turn.
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    for (Program* p : all)
        EXPECT_EQ(clocks(*p, room, kDraughtsClocks), clocks(*white, room, kDraughtsClocks)) << p->user().toStdString();
    ASSERT_TRUE(advanceAll(all, 30000));
    ASSERT_TRUE(move(*white, room, pdn("28x19"), all));
    ASSERT_TRUE(move(*black, room, pdn("14x23"), all));
    const QStringList before = clocks(*white, room, kDraughtsClocks);

    // White's last 10 seconds run out.
    ASSERT_TRUE(advanceAll({black, watcher, white}, 12000));
    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*white, room, all, kDraughtsClocks);
    const QJsonObject end = white->room(room);
    EXPECT_EQ(end.value("moves").toInt(), 4);
    // The loser's clock keeps its face, every digit 0.
    const QStringList left = clocks(*white, room, kDraughtsClocks);
    EXPECT_EQ(left[0].toStdString(),
              QString(before[0]).replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("0")).toStdString());
    EXPECT_EQ(left[1], before[1]);
    const QString record = savedGame(end.value("record").toString());
    EXPECT_TRUE(record.contains("[Result \"0-1\"]")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
}

}  // namespace
}  // namespace programs
