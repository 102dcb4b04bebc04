// A user who enters a Go room after its game ended by resignation, between
// real programs: his room shows the game's moves and final position as the
// players see them, watches no game, and its ready button is free.

#include "GamesFixture.h"

namespace programs {
namespace go_game_over_entry_programs_test {

class GoGameOverEntryProgramsTest : public GameProgramsTest {};

TEST_F(GoGameOverEntryProgramsTest, ALateComerSeesTheFinishedGame) {
    const QJsonObject goRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                             {"kind", 2},  {"takebacks", 0}, {"colour", 1}};
    const Pairing paired = openPaired(kGo, kGoConditions, goRule);
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    const auto players = {paired.first, paired.second};
    ASSERT_TRUE(move(*paired.first, room, at(2, 2), players));
    ASSERT_TRUE(move(*paired.second, room, at(6, 6), players));
    ASSERT_TRUE(paired.second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));

    const QJsonObject end = paired.first->room(room);
    Program* late = open("u1003", kGo);
    ASSERT_TRUE(late);
    late->call("enter", {{"room", room}});
    ASSERT_TRUE(late->roomHas(room,
                              [&](const QJsonObject& r) {
                                  return r.value("chess").toInt() == kGo && !r.value("watching").toBool() &&
                                         !r.value("inGame").toBool() && r.value("moves").toInt() == 2 &&
                                         r.value("board") == end.value("board");
                              }))
        << compact(late->room(room)).toStdString() << " against " << compact(end).toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonObject b = late->controls(room).value("SBtn_GmDRdy").toObject();
            return b.value("visible").toBool() && b.value("enabled").toBool();
        },
        kWaitMs))
        << compact(late->controls(room).value("SBtn_GmDRdy").toObject()).toStdString();
}

}  // namespace go_game_over_entry_programs_test
}  // namespace programs
