// A Go contest game between two real programs with others in its room: a
// watcher who comes in during the game gets it as it stands and follows it
// ten moves behind, the room's chat reaches its members by role, a player
// whose program restarts gets his room back, and a watching contest manager
// judges the game.

#include "GamesFixture.h"

#include "client/net/TKXGONETUtils.h"

namespace programs {
namespace go_contest_room_programs_test {

constexpr qint32 kRoom = 6900;
constexpr int kWatchDelay = 10;
constexpr int kUnderWay = 3;
constexpr int kOver = 4;
// The points of the game, black first.
const QList<QJsonObject> kMoves = [] {
    constexpr int points[][2] = {{3, 3},   {15, 15}, {3, 15}, {15, 3},  {9, 9}, {2, 2},
                                 {16, 16}, {2, 16},  {16, 2}, {10, 10}, {4, 4}, {14, 14}};
    QList<QJsonObject> moves;
    for (const auto& p : points) moves << QJsonObject{{"x", p[0]}, {"y", p[1]}};
    return moves;
}();

class GoContestRoomProgramsTest : public GameProgramsTest {
protected:
    // The contest puts on a Go game in kRoom between demo (user 1) and
    // u1002, without a countdown.
    bool putOn() {
        net::SequenceBuilder body;
        body.integer(kRoom).string(QStringLiteral("2~9~0~1~9~2026-01-01~20:00"));
        body.string(QStringLiteral("3~9~0~1~9~2026-01-01~20:00~1~1"));
        body.string("demo").string("Demo").integer(9).integer(1500);
        body.string("u1002").string("Ruoshui").integer(4).integer(1500);
        body.integer(0).boolean(false).boolean(false).sequence(net::SequenceBuilder().string("demo").string("u1002"));
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, 5005, body.build()));
    }

    // demo and u1002 in a running game, demo guessed to move first (black).
    bool startGame(Program& demo, Program& other) { return putOn() && guessAndStart(demo, other); }

    // The game put on starts: demo guesses to move first.
    bool guessAndStart(Program& demo, Program& other) {
        if (!demo.waitFor(
                {{"cmd", "modal"}},
                [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); }, kWaitMs) ||
            !demo.call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool())
            return false;
        for (Program* p : {&demo, &other})
            if (!p->roomHas(kRoom, [](const QJsonObject& r) { return r.value("playing").toBool(); })) return false;
        // A program whose window is not the active one reminds its player of the start.
        for (Program* p : {&demo, &other})
            if (p->modal() == "TDlgCntRemind") p->call("click", {{"modal", true}, {"name", "Btn_OK"}});
        return demo.room(kRoom).value("ownTurn").toBool();
    }

    // The player plays move number n (from 0) and every program in all
    // records it.
    static bool play(Program& player, int n, std::initializer_list<Program*> all) {
        player.call("play", {{"room", kRoom}, {"move", kMoves[n]}});
        for (Program* p : all)
            if (!recorded(*p, kRoom, n + 1)) {
                ADD_FAILURE() << p->user().toStdString() << " missed move " << n << ": "
                              << compact(p->room(kRoom)).toStdString();
                return false;
            }
        return true;
    }

    static bool say(Program& p, const QString& line) {
        return p.call("type", {{"room", kRoom}, {"name", "Edit_Chat"}, {"text", line}}).value("ok").toBool() &&
               p.call("enter-key", {{"room", kRoom}, {"name", "Edit_Chat"}}).value("ok").toBool();
    }

    // The watchers' pane and the players' pane of a room.
    static bool paneShows(Program& p, const char* pane, const QString& line) {
        return p.waitFor(
            {{"cmd", "widgets"}, {"room", kRoom}},
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(pane).toObject().value("text").toString().contains(line);
            },
            kWaitMs);
    }

    static bool statusIs(Program& p, int status) {
        return p.roomHas(kRoom, [&](const QJsonObject& r) { return r.value("status").toInt() == status; });
    }
};

TEST_F(GoContestRoomProgramsTest, AWatcherComingInFollowsTheGameTenMovesBehindAndTheChatReachesTheRoomByRole) {
    Program* demo = open("demo", kGo);
    Program* other = open("u1002", kGo);
    Program* watcher = open("u1003", kGo);
    ASSERT_TRUE(demo && other && watcher);
    ASSERT_TRUE(startGame(*demo, *other));
    ASSERT_TRUE(play(*demo, 0, {demo, other}));
    ASSERT_TRUE(play(*other, 1, {demo, other}));

    // The watcher comes in: the room opens on the game as it stands.
    watcher->call("enter", {{"room", kRoom}});
    ASSERT_TRUE(recorded(*watcher, kRoom, 2));
    EXPECT_EQ(watcher->room(kRoom).value("status").toInt(), kUnderWay);
    EXPECT_FALSE(watcher->room(kRoom).value("playing").toBool());
    // His clocks stand still until the record holds more moves than his delay.
    EXPECT_FALSE(watcher->room(kRoom).value("clockRunning").toBool());
    const auto all = {demo, other, watcher};
    for (int n = 2; n < int(kMoves.size()); ++n) ASSERT_TRUE(play(n % 2 == 0 ? *demo : *other, n, all)) << n;
    const int played = int(kMoves.size());
    EXPECT_EQ(watcher->room(kRoom).value("moves").toInt(), played - kWatchDelay);
    EXPECT_TRUE(watcher->room(kRoom).value("clockRunning").toBool());
    EXPECT_EQ(demo->room(kRoom).value("moves").toInt(), played);

    // A player's line reaches the other player's pane and the watchers' pane.
    const QString fromPlayer = QStringLiteral("请多指教");
    ASSERT_TRUE(say(*demo, fromPlayer));
    EXPECT_TRUE(paneShows(*other, "Wbw_GmChat", fromPlayer));
    EXPECT_TRUE(paneShows(*demo, "Wbw_GmChat", fromPlayer));
    EXPECT_TRUE(paneShows(*watcher, "WBsw_ChatInfo", fromPlayer));
    // A watcher's line goes only to the watchers' pane of the players.
    const QString fromWatcher = QStringLiteral("这盘棋很精彩");
    ASSERT_TRUE(say(*watcher, fromWatcher));
    EXPECT_TRUE(paneShows(*demo, "WBsw_ChatInfo", fromWatcher));
    EXPECT_TRUE(paneShows(*watcher, "WBsw_ChatInfo", fromWatcher));
    EXPECT_FALSE(other->text(kRoom, "Wbw_GmChat").contains(fromWatcher));

    // u1002 resigns: the game is over everywhere and the watcher sees all of it.
    ASSERT_TRUE(other->click(kRoom, "Btn_ToLoss"));
    for (Program* p : all) EXPECT_TRUE(statusIs(*p, kOver)) << p->user().toStdString();
    const QJsonObject end = demo->room(kRoom);
    EXPECT_FALSE(end.value("result").toString().isEmpty());
    for (Program* p : {other, watcher})
        for (const char* key : {"board", "moves", "result"})
            EXPECT_EQ(p->room(kRoom).value(key), end.value(key)) << p->user().toStdString() << ": " << key;
}

// Both players' clocks run from the start for the players and for a
// contest manager; an ordinary watcher's clocks stand still, since his board
// lags behind the game.
TEST_F(GoContestRoomProgramsTest, AtTheStartAWatcherKeepsTheClocksStillWhilePlayersAndAManagerRunThem) {
    Program* demo = open("demo", kGo);
    Program* other = open("u1002", kGo);
    Program* watcher = open("u1003", kGo);
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(demo && other && watcher && manager);
    ASSERT_TRUE(putOn());
    for (Program* p : {watcher, manager}) {
        p->call("enter", {{"room", kRoom}});
        ASSERT_TRUE(p->roomHas(kRoom, [](const QJsonObject& r) { return r.value("status").toInt() == -1; }))
            << p->user().toStdString();
    }
    ASSERT_TRUE(guessAndStart(*demo, *other));
    const auto all = {demo, other, watcher, manager};
    for (Program* p : all) ASSERT_TRUE(statusIs(*p, kUnderWay)) << p->user().toStdString();
    const QString full = demo->controls(kRoom).value("SpTm_BK").toObject().value("text").toString();
    ASSERT_TRUE(advanceAll(all, 3000));
    const struct {
        Program* program;
        bool running;
    } cases[] = {{demo, true}, {other, true}, {manager, true}, {watcher, false}};
    for (const auto& c : cases) {
        const QJsonObject room = c.program->room(kRoom);
        EXPECT_EQ(room.value("clockRunning").toBool(), c.running) << c.program->user().toStdString();
        const QString black = c.program->controls(kRoom).value("SpTm_BK").toObject().value("text").toString();
        EXPECT_EQ(black == full, !c.running) << c.program->user().toStdString() << ": " << black.toStdString();
    }
}

TEST_F(GoContestRoomProgramsTest, APlayerWhoseProgramRestartsGetsHisRoomBackAndAWatchingManagerJudgesTheGame) {
    Program* demo = open("demo", kGo);
    Program* other = open("u1002", kGo);
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(demo && other && manager);
    ASSERT_TRUE(startGame(*demo, *other));
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(play(n % 2 == 0 ? *demo : *other, n, {demo, other})) << n;
    // u1002 passes once, demo plays on.
    ASSERT_TRUE(other->click(kRoom, "Btn_PassOne"));
    ASSERT_TRUE(recorded(*demo, kRoom, 4));
    demo->call("play", {{"room", kRoom}, {"move", kMoves[4]}});
    ASSERT_TRUE(recorded(*other, kRoom, 5));

    // u1002's program goes and comes back: the room opens again on the
    // game, his pass counted and his turn to play.
    ASSERT_TRUE(other->quit());
    Program* back = open("u1002", kGo);
    ASSERT_TRUE(back);
    ASSERT_TRUE(recorded(*back, kRoom, 5));
    EXPECT_TRUE(back->roomHas(kRoom, [](const QJsonObject& r) { return r.value("playing").toBool(); }));
    EXPECT_EQ(back->room(kRoom).value("passes").toInt(), 1);
    EXPECT_EQ(back->room(kRoom).value("board"), demo->room(kRoom).value("board"));
    ASSERT_TRUE(back->roomHas(kRoom, [](const QJsonObject& r) { return r.value("ownTurn").toBool(); }));
    ASSERT_TRUE(play(*back, 5, {demo, back}));

    // The manager comes in, sees the whole game at once and judges it for
    // user 1 (demo, black).
    manager->call("enter", {{"room", kRoom}});
    ASSERT_TRUE(recorded(*manager, kRoom, 6));
    EXPECT_EQ(manager->room(kRoom).value("moves").toInt(), 6);
    ASSERT_TRUE(manager->click(kRoom, "Btn_RMenu"));
    ASSERT_TRUE(manager->call("action", {{"room", kRoom}, {"name", "Menu_MngJdgFstWin"}}).value("ok").toBool());
    for (Program* p : {demo, back, manager}) {
        EXPECT_TRUE(statusIs(*p, kOver)) << p->user().toStdString();
        EXPECT_EQ(p->room(kRoom).value("result").toString(), QStringLiteral("裁判判黑方胜")) << p->user().toStdString();
    }
}

}  // namespace go_contest_room_programs_test
}  // namespace programs
