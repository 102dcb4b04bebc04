// Two real Go programs through the test peer play without base time, the
// proposer white: both programs show the same clocks, the byo-yomi period
// from the start.

#include "ProgramsFixture.h"

namespace programs {
namespace {

class NoBaseTimeProgramsTest : public ProgramsTest {};

TEST_F(NoBaseTimeProgramsTest, GoClocksAgreeWithoutBaseTime) {
    Program* a = open("demo", 0);
    Program* b = open("u1002", 0);
    ASSERT_TRUE(a && b);
    const QJsonObject rule{{"base", 0}, {"sec", 30},      {"count", 3}, {"road", 9},
                           {"kind", 2}, {"takebacks", 2}, {"colour", 2}};
    Program* white = nullptr;
    const qint32 room = pair(*a, *b, QStringLiteral("TDialogGameRequest"), rule, &white);
    ASSERT_GT(room, 0);
    Program* black = white == a ? b : a;
    const auto players = {black, white};
    const auto same = [&](const char* when) {
        EXPECT_EQ(clocks(*white, room, kGoClocks).join('|').toStdString(),
                  clocks(*black, room, kGoClocks).join('|').toStdString())
            << when;
    };
    same("at the start");
    ASSERT_TRUE(advanceAll(players, 5000));
    same("black thinking");
    ASSERT_TRUE(move(*black, room, at(2, 2), players));
    same("after black's move");
    ASSERT_TRUE(advanceAll(players, 4000));
    same("white thinking");
    ASSERT_TRUE(move(*white, room, at(6, 6), players));
    same("after white's move");
    const QStringList shown = clocks(*black, room, kGoClocks);
    EXPECT_EQ(shown[2].toStdString(), "30") << shown.join('|').toStdString();
}

}  // namespace
}  // namespace programs
