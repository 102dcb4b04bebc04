// Two real gomoku programs play through the test peer, a third enters to
// watch: the opening (black lays three stones, white keeps its colour,
// black offers two fifth stones and white takes one away) and black's five,
// and a game in which white, having chosen black after the third stone,
// uses up its last byo-yomi period. Boards, clocks and records are
// compared at the end. While white thinks over its colour, no program's
// clock runs. A watcher browsing back keeps the moves and take-backs in
// his record.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr ClockNames kGomokuClocks = {"SpTm_BK_AllTm", "Lbl_BKSct", "SpTm_Wt_AllTm", "Lbl_WTSct"};
// The colour choice after the third stone.
enum class Colour { Black, White };

// Black proposes: its own colour first; base seconds, byo-yomi seconds and periods.
QJsonObject gomokuRule(int baseSeconds, int periodSeconds, int periods, int takeBacks = 0) {
    return {{"base", baseSeconds}, {"sec", periodSeconds}, {"count", periods}, {"takebacks", takeBacks}, {"colour", 1}};
}

class GomokuProgramsTest : public GameProgramsTest {
protected:
    // The first player lays the second and third stones of the opening; the
    // second player is asked for the colours: the guess-first dialog with
    // black, white and random, white selected.
    static bool opening(Program& first, Program& second, qint32 room) {
        if (!move(first, room, at(8, 8), {&first, &second}) || !move(first, room, at(6, 7), {&first, &second}))
            return false;
        QJsonObject last;
        const bool asked = second.waitFor(
            {{"cmd", "modal"}},
            [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Sct"); }, kWaitMs, &last);
        if (!asked) {
            ADD_FAILURE() << "no colour choice: " << compact(last).toStdString();
            return false;
        }
        const QJsonObject controls = last.value("controls").toObject();
        const auto text = [&](const char* name) { return controls.value(name).toObject().value("text").toString(); };
        EXPECT_EQ(last.value("modal").toObject().value("title").toString(), QStringLiteral("重新分配黑白"));
        EXPECT_EQ(text("Lbl_Msg"), QStringLiteral("    请为双方重新分配黑白"));
        EXPECT_EQ(text("RdBtn_Fst"), QStringLiteral("黑方"));
        EXPECT_EQ(text("RdBtn_Sct"), QStringLiteral("白方"));
        EXPECT_EQ(text("RdBtn_Rdm"), QStringLiteral("随机"));
        EXPECT_TRUE(controls.value("RdBtn_Sct").toObject().value("checked").toBool()) << "white selected";
        return true;
    }
    // The second player takes a colour and confirms.
    static bool choose(Program& second, Colour colour) {
        const auto click = [&](const char* name) {
            return second.call("click", {{"modal", true}, {"name", name}}).value("ok").toBool();
        };
        return (colour == Colour::White || click("RdBtn_Fst")) && click("Btn_OK");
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

    // White lets the colour choice run out: it closes by itself, keeping white.
    ASSERT_TRUE(opening(*black, *white, room));
    ASSERT_TRUE(QTest::qWaitFor([&] { return white->modal().isEmpty(); }, 20000));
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

// A watcher browses back to the empty board: white's and black's next
// stones and a take-back of two moves reach his record only, and his board
// stays where he browses. Back at the end he sees the players' board; one
// move back when white takes two moves back again, the move on his board
// comes off and he follows the game to black's five.
TEST_F(GomokuProgramsTest, AWatcherBrowsingBackKeepsMovesAndTakeBacksInTheRecord) {
    Program* a = open("demo", kGomoku);
    Program* b = open("u1002", kGomoku);
    Program* watcher = open("u1003", kGomoku);
    ASSERT_TRUE(a && b && watcher);
    Program* black = nullptr;
    const qint32 room = pairOnce(*a, *b, kGomokuConditions, gomokuRule(600, 30, 3, 3), &black);
    ASSERT_GT(room, 0);
    Program* white = black == a ? b : a;
    const auto players = {black, white};
    ASSERT_TRUE(opening(*black, *white, room));
    ASSERT_TRUE(choose(*white, Colour::White));
    ASSERT_TRUE(white->roomHas(room, [](const QJsonObject& r) { return r.value("ownTurn").toBool(); }));
    ASSERT_TRUE(move(*white, room, at(8, 6), players));
    ASSERT_TRUE(move(*black, room, at(5, 7), players));
    ASSERT_TRUE(move(*black, room, at(2, 12), players));
    ASSERT_TRUE(white->call("play", {{"room", room}, {"move", at(2, 12)}}).value("ok").toBool());
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 5; }));
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {black, white, watcher};

    // The record's moves ("x,y,colour"), the centre stone first.
    const QString opened = QStringLiteral("7,7,1\n8,8,2\n6,7,1\n8,6,2\n5,7,1");
    const QString played = opened + QStringLiteral("\n9,9,2\n4,7,1");
    const auto watcherShows = [&](int moves, const QString& record) {
        const bool shown = watcher->roomHas(room, [&](const QJsonObject& r) {
            const QString text = r.value("recordText").toString();
            return r.value("moves").toInt() == moves && text.endsWith(QLatin1Char('\n') + record);
        });
        if (!shown) ADD_FAILURE() << compact(watcher->room(room)).toStdString();
        return shown;
    };
    ASSERT_TRUE(watcher->click(room, "SBtn_goStart"));
    ASSERT_TRUE(watcherShows(0, opened));
    ASSERT_TRUE(move(*white, room, at(9, 9), players));
    ASSERT_TRUE(move(*black, room, at(4, 7), players));
    EXPECT_TRUE(watcherShows(0, played)) << "white's and black's stones in the record";

    ASSERT_TRUE(white->click(room, "Btn_Regret"));
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 5; }))
            << p->user().toStdString();
    EXPECT_TRUE(watcherShows(0, opened)) << "the take-back in the record";
    ASSERT_TRUE(move(*white, room, at(9, 9), players));
    ASSERT_TRUE(move(*black, room, at(4, 7), players));
    EXPECT_TRUE(watcherShows(0, played)) << "the board still empty";

    ASSERT_TRUE(watcher->click(room, "SBtn_goEnd"));
    ASSERT_TRUE(watcherShows(7, played));
    EXPECT_EQ(watcher->room(room).value("board"), black->room(room).value("board"));
    ASSERT_TRUE(watcher->click(room, "SBtn_goPres"));
    ASSERT_TRUE(watcherShows(6, played));
    ASSERT_TRUE(white->click(room, "Btn_Regret"));
    for (Program* p : all)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 5; }))
            << p->user().toStdString();
    EXPECT_TRUE(watcherShows(5, opened));
    EXPECT_EQ(watcher->room(room).value("board"), black->room(room).value("board"));

    ASSERT_TRUE(move(*white, room, at(9, 9), all));
    ASSERT_TRUE(move(*black, room, at(4, 7), all));
    ASSERT_TRUE(move(*white, room, at(10, 10), all));
    ASSERT_TRUE(move(*black, room, at(3, 7), all));
    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*black, room, all, kGomokuClocks);
    EXPECT_TRUE(watcherShows(9, played + QStringLiteral("\n10,10,2\n3,7,1")));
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
    ASSERT_TRUE(opening(*black, *white, room));
    ASSERT_TRUE(seeMoves(room, 3, all, "the third stone"));
    const std::string asking = clocksOf(*white);
    ASSERT_TRUE(advanceAll(all, 10000));
    for (Program* p : all) EXPECT_EQ(clocksOf(*p), asking) << p->user().toStdString() << " while white chooses";
    ASSERT_TRUE(choose(*white, Colour::White));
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
    ASSERT_TRUE(opening(*opener, *chooser, room));
    ASSERT_TRUE(choose(*chooser, Colour::Black));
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
