// Two real gomoku programs play through the test peer, a third enters to
// watch: the opening (black lays three stones, white keeps its colour,
// black offers two fifth stones and white takes one away) and black's five,
// and a game in which white, having chosen black after the third stone,
// uses up its last byo-yomi period. Boards, clocks and records are
// compared at the end. While white thinks over its colour, no program's
// clock runs.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr ClockNames kGomokuClocks = {"SpTm_BK_AllTm", "Lbl_BKSct", "SpTm_Wt_AllTm", "Lbl_WTSct"};
// The question after the third stone: black (OK) or white.
const QString kColourChoice = QStringLiteral("请选择执黑还是执白");
constexpr int kKeepWhite = 2;

// Black proposes: its own colour first; base seconds, byo-yomi seconds and periods.
QJsonObject gomokuRule(int baseSeconds, int periodSeconds, int periods) {
    return {{"base", baseSeconds}, {"sec", periodSeconds}, {"count", periods}, {"takebacks", 0}, {"colour", 1}};
}

class GomokuProgramsTest : public GameProgramsTest {
protected:
    // The first player lays the second and third stones of the opening; the
    // second player is asked for its colour (answer: 1 black, 2 white).
    bool opening(Program& first, Program& second, qint32 room, int answer) {
        second.call("answer", {{"text", kColourChoice}, {"answer", answer}});
        const qsizetype asked = second.boxes().size();
        if (!move(first, room, at(8, 8), {&first, &second}) || !move(first, room, at(6, 7), {&first, &second}))
            return false;
        return QTest::qWaitFor([&] { return second.boxes().size() > asked; }, 10000);
    }
};

TEST_F(GomokuProgramsTest, BlacksFiveAfterTheOpeningWhileAWatcherLooksOn) {
    Program* a = open("demo", kGomoku);
    Program* b = open("u1002", kGomoku);
    Program* watcher = open("u1003", kGomoku);
    ASSERT_TRUE(a && b && watcher);
    Program* black = nullptr;
    const qint32 room = pairOnce(*a, *b, kGomokuConditions, gomokuRule(600, 30, 3), &black);
    ASSERT_GT(room, 0);
    Program* white = black == a ? b : a;
    const auto players = {black, white};
    EXPECT_EQ(black->room(room).value("moves").toInt(), 1) << "the first stone in the centre";

    ASSERT_TRUE(opening(*black, *white, room, kKeepWhite));
    ASSERT_TRUE(white->roomHas(room, [](const QJsonObject& r) { return r.value("ownTurn").toBool(); }));
    ASSERT_TRUE(move(*white, room, at(8, 6), players));
    // Black offers two fifth stones; white takes the far one away.
    ASSERT_TRUE(move(*black, room, at(5, 7), players));
    ASSERT_TRUE(move(*black, room, at(2, 12), players));
    ASSERT_TRUE(white->call("play", {{"room", room}, {"move", at(2, 12)}}).value("ok").toBool());
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 5; }))
            << p->user().toStdString();

    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {black, white, watcher};
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("board"), black->room(room).value("board")) << p->user().toStdString();
    ASSERT_TRUE(move(*white, room, at(9, 9), all));
    ASSERT_TRUE(move(*black, room, at(4, 7), all));
    ASSERT_TRUE(move(*white, room, at(10, 10), all));
    ASSERT_TRUE(move(*black, room, at(3, 7), all));

    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*black, room, all, kGomokuClocks);
    const QJsonObject end = black->room(room);
    EXPECT_EQ(end.value("moves").toInt(), 9);
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("recordText").toString().toStdString(),
                  end.value("recordText").toString().toStdString())
            << p->user().toStdString();
    EXPECT_TRUE(end.value("recordText").toString().endsWith("3,7,1"))
        << end.value("recordText").toString().toStdString();

    // The study button has no action in this room: it shows nothing either.
    const qsizetype shown = watcher->boxes().size();
    ASSERT_TRUE(watcher->click(room, "Btn_RStudy"));
    EXPECT_EQ(watcher->boxes().size(), shown) << watcher->boxes().join('|').toStdString();
}

TEST_F(GomokuProgramsTest, NoClockRunsWhileWhiteChoosesItsColour) {
    Program* a = open("demo", kGomoku);
    Program* b = open("u1002", kGomoku);
    Program* watcher = open("u1003", kGomoku);
    ASSERT_TRUE(a && b && watcher);
    Program* black = nullptr;
    const qint32 room = pairOnce(*a, *b, kGomokuConditions, gomokuRule(600, 30, 3), &black);
    ASSERT_GT(room, 0);
    Program* white = black == a ? b : a;
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {black, white, watcher};
    const auto clocksOf = [&](Program& p) { return clocks(p, room, kGomokuClocks).join('|').toStdString(); };

    // White's question stays open while ten seconds pass everywhere.
    white->call("hold", {{"text", kColourChoice}});
    const qsizetype asked = white->boxes().size();
    ASSERT_TRUE(move(*black, room, at(8, 8), all));
    ASSERT_TRUE(move(*black, room, at(6, 7), all));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white->boxes().size() > asked; }, kWaitMs));
    const std::string asking = clocksOf(*white);
    ASSERT_TRUE(advanceAll(all, 10000));
    for (Program* p : all) EXPECT_EQ(clocksOf(*p), asking) << p->user().toStdString() << " while white chooses";
    ASSERT_TRUE(white->call("release", {{"text", kColourChoice}, {"answer", kKeepWhite}}).value("ok").toBool());
    ASSERT_TRUE(white->roomHas(room, [](const QJsonObject& r) { return r.value("ownTurn").toBool(); }));
    // The others start white's clock when the answer reaches them.
    ASSERT_TRUE(clocksAre(all, room, true));
    ASSERT_TRUE(advanceAll(all, 3000));
    for (Program* p : all) EXPECT_EQ(clocksOf(*p), clocksOf(*white)) << p->user().toStdString() << " once white chose";
}

TEST_F(GomokuProgramsTest, TheLastByoYomiPeriodRunsOutAfterTheSecondPlayerTookBlack) {
    Program* a = open("demo", kGomoku);
    Program* b = open("u1002", kGomoku);
    Program* watcher = open("u1003", kGomoku);
    ASSERT_TRUE(a && b && watcher);
    Program* opener = nullptr;
    const qint32 room = pairOnce(*a, *b, kGomokuConditions, gomokuRule(60, 10, 3), &opener);
    ASSERT_GT(room, 0);
    Program* chooser = opener == a ? b : a;
    const auto players = {opener, chooser};

    // The opener lays the opening stones after 30 seconds; the other takes
    // black and the seats change: the opener now plays white.
    ASSERT_TRUE(advanceAll(players, 30000));
    ASSERT_TRUE(opening(*opener, *chooser, room, 1));
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [&](const QJsonObject& r) {
            return r.value("first").toString() == chooser->user();
        })) << p->user().toStdString();
    Program* black = chooser;
    Program* white = opener;
    EXPECT_EQ(clocks(*black, room, kGomokuClocks), clocks(*white, room, kGomokuClocks));

    // White plays the fourth stone in its first period.
    ASSERT_TRUE(white->roomHas(room, [](const QJsonObject& r) { return r.value("ownTurn").toBool(); }));
    ASSERT_TRUE(advanceAll(players, 35000));
    ASSERT_TRUE(move(*white, room, at(8, 6), players));
    // Black offers two fifth stones in its first period, white takes one away.
    ASSERT_TRUE(advanceAll(players, 65000));
    ASSERT_TRUE(move(*black, room, at(5, 7), players));
    ASSERT_TRUE(move(*black, room, at(2, 12), players));
    ASSERT_TRUE(white->call("play", {{"room", room}, {"move", at(2, 12)}}).value("ok").toBool());
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 5; }));
    ASSERT_TRUE(move(*white, room, at(9, 9), players));
    for (Program* p : players)
        EXPECT_EQ(clocks(*p, room, kGomokuClocks), clocks(*black, room, kGomokuClocks)) << p->user().toStdString();

    // The watcher comes in on black's turn; black lets its periods run out.
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {black, white, watcher};
    for (Program* p : all)
        EXPECT_EQ(clocks(*p, room, kGomokuClocks), clocks(*black, room, kGomokuClocks)) << p->user().toStdString();
    ASSERT_TRUE(advanceAll({white, watcher, black}, 40000));

    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*white, room, all, kGomokuClocks);
    const QJsonObject end = white->room(room);
    EXPECT_EQ(end.value("moves").toInt(), 6);
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("recordText").toString().toStdString(),
                  end.value("recordText").toString().toStdString())
            << p->user().toStdString();
    EXPECT_EQ(clocks(*white, room, kGomokuClocks).mid(0, 2), (QStringList{"0", "0"}));
}

}  // namespace
}  // namespace programs
