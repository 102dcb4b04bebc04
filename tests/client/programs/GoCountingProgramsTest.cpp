// Two real Go programs count a game through the test peer: black asks,
// white agrees, and each player marks its own dead stones with the mouse;
// every program shows the same marks and the same result.

#include "ProgramsFixture.h"

#include <QPoint>

namespace programs {
namespace {

// The proposer's own colour: 1 black, 2 white.
QJsonObject rule9(int colour) {
    return {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", colour}};
}

class GoCountingProgramsTest : public ProgramsTest, public ::testing::WithParamInterface<int> {
protected:
    static QJsonObject click(int x, int y) { return {{"x", x}, {"y", y}, {"mouse", true}}; }
};

TEST_P(GoCountingProgramsTest, BothPlayersMarkTheirOwnDeadStones) {
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    for (Program* p : {a, b}) p->call("answer", {{"text", "再下一局"}, {"answer", 2}});
    Program* proposer = nullptr;
    const qint32 room = pair(*a, *b, kGoConditions, rule9(GetParam()), &proposer);
    ASSERT_GT(room, 0);
    Program* other = proposer == a ? b : a;
    Program* black = GetParam() == 1 ? proposer : other;
    Program* white = black == a ? b : a;
    const auto players = {black, white};

    // Black's wall on the third line, white's on the seventh; a white stone
    // lies in black's side, a black stone in white's.
    const QPoint blackMoves[] = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {7, 4}};
    const QPoint whiteMoves[] = {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {0, 4}};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(move(*black, room, click(blackMoves[i].x(), blackMoves[i].y()), players)) << i;
        ASSERT_TRUE(move(*white, room, click(whiteMoves[i].x(), whiteMoves[i].y()), players)) << i;
    }

    // Black asks to count, white agrees (boxes answer yes).
    ASSERT_TRUE(black->click(room, "Btn_AppCalc"));
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("mode").toInt() == 3; }))
            << p->user().toStdString();
    // White marks its stone in black's side, black its stone in white's.
    ASSERT_TRUE(white->call("play", {{"room", room}, {"move", click(0, 4)}}).value("ok").toBool());
    for (Program* p : players)
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("deadWhite").toInt() == 1; }))
            << p->user().toStdString() << " after white's mark";
    ASSERT_TRUE(black->call("play", {{"room", room}, {"move", click(7, 4)}}).value("ok").toBool());
    for (Program* p : players)
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("deadBlack").toInt() == 1; }))
            << p->user().toStdString() << " after black's mark";

    ASSERT_TRUE(white->click(room, "Btn_SureDead"));
    ASSERT_TRUE(black->click(room, "Btn_SureDead"));
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("inGame").toBool(); }))
            << p->user().toStdString();
    EXPECT_EQ(black->room(room).value("record").toString().isEmpty(), false);
    for (Program* p : players) EXPECT_EQ(p->room(room).value("board"), black->room(room).value("board"));
}

// The proposer plays black, then white.
INSTANTIATE_TEST_SUITE_P(Colours, GoCountingProgramsTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace programs
