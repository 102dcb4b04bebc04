// Two real Chinese chess programs play through the test peer, a third
// enters to watch: a game to a mate with two cannons, and a game in which
// red's only period, the base time with seconds added a move, runs out.
// Boards, clocks and saved records are compared at the end.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr ClockNames kCChessClocks = {"SpTm_Rd_AllTm", "SpTm_BK_AllTm"};

// Red proposes: its own colour first; base seconds and seconds a move.

class CChessProgramsTest : public GameProgramsTest {};

TEST_F(CChessProgramsTest, TwoCannonsMateWhileAWatcherLooksOn) {
    Program* a = open("demo", kCChess);
    Program* b = open("u1002", kCChess);
    Program* watcher = open("u1003", kCChess);
    ASSERT_TRUE(a && b && watcher);
    Program* red = nullptr;
    const qint32 room = pairOnce(*a, *b, kCChessConditions, rule(600, 0), &red);
    ASSERT_GT(room, 0);
    Program* black = red == a ? b : a;
    const auto players = {red, black};

    // The centre cannon takes the centre soldier, the other cannon comes behind it.
    ASSERT_TRUE(move(*red, room, fromTo(7, 7, 4, 7), players));
    ASSERT_TRUE(move(*black, room, fromTo(0, 3, 0, 4), players));
    ASSERT_TRUE(move(*red, room, fromTo(4, 7, 4, 3), players));
    ASSERT_TRUE(move(*black, room, fromTo(8, 3, 8, 4), players));
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {red, black, watcher};
    for (Program* p : all) EXPECT_EQ(p->room(room).value("moves").toInt(), 4) << p->user().toStdString();
    ASSERT_TRUE(move(*red, room, fromTo(1, 7, 1, 4), all));
    ASSERT_TRUE(move(*black, room, fromTo(0, 0, 0, 2), all));
    ASSERT_TRUE(move(*red, room, fromTo(1, 4, 4, 4), all));

    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*red, room, all, kCChessClocks);
    const QJsonObject end = red->room(room);
    EXPECT_EQ(end.value("result").toString(), "RM+");
    const QString record = savedGame(end.value("record").toString());
    EXPECT_EQ(record.count("<step "), 7) << record.toStdString();
    EXPECT_TRUE(record.contains("RM+")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
    EXPECT_TRUE(watcher->room(room).value("record").toString().isEmpty()) << "a watcher saves nothing";
}

TEST_F(CChessProgramsTest, RedsClockRunsOutWithTheSecondsAddedEachMove) {
    Program* a = open("demo", kCChess);
    Program* b = open("u1002", kCChess);
    Program* watcher = open("u1003", kCChess);
    ASSERT_TRUE(a && b && watcher);
    Program* red = nullptr;
    const qint32 room = pairOnce(*a, *b, kCChessConditions, rule(60, 10), &red);
    ASSERT_GT(room, 0);
    Program* black = red == a ? b : a;
    const auto players = {red, black};
    EXPECT_EQ(clocks(*red, room, kCChessClocks), (QStringList{"01:00", "01:00"}));

    // Red thinks 25 seconds and gains 10; black 5 and gains 10.
    ASSERT_TRUE(advanceAll(players, 25000));
    ASSERT_TRUE(move(*red, room, fromTo(7, 7, 4, 7), players));
    ASSERT_TRUE(advanceAll(players, 5000));
    ASSERT_TRUE(move(*black, room, fromTo(7, 0, 6, 2), players));
    EXPECT_EQ(clocks(*red, room, kCChessClocks), (QStringList{"00:45", "01:05"}));
    EXPECT_EQ(clocks(*black, room, kCChessClocks), clocks(*red, room, kCChessClocks));

    // The watcher comes in on red's turn and sees the same clocks.
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {red, black, watcher};
    for (Program* p : all)
        EXPECT_EQ(clocks(*p, room, kCChessClocks), (QStringList{"00:45", "01:05"})) << p->user().toStdString();
    ASSERT_TRUE(advanceAll(all, 40000));
    ASSERT_TRUE(move(*red, room, fromTo(1, 9, 2, 7), all));
    ASSERT_TRUE(move(*black, room, fromTo(1, 0, 2, 2), all));

    // Red's last 15 seconds run out.
    ASSERT_TRUE(advanceAll({black, watcher, red}, 17000));
    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*red, room, all, kCChessClocks);
    const QJsonObject end = red->room(room);
    EXPECT_EQ(end.value("result").toString(), "RT-");
    EXPECT_EQ(end.value("moves").toInt(), 4);
    EXPECT_EQ(clocks(*red, room, kCChessClocks), (QStringList{"00:00", "01:15"}));
    const QString record = savedGame(end.value("record").toString());
    EXPECT_TRUE(record.contains("RT-")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
}

}  // namespace
}  // namespace programs
