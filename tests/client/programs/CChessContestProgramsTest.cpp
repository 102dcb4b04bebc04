// Two real Chinese chess programs play a contest game through the test peer,
// a third follows it as an ordinary watcher: the server sets the game up,
// both players enter it in their full-screen windows, play ten half-moves,
// one resigns and every program shows the result; the watcher sees the game
// eight half-moves late until it ends, then the whole of it.

#include "GamesFixture.h"

#include "client/net/TKXGONETUtils.h"

namespace programs {
namespace {

constexpr int kCChess = 1;
constexpr qint32 kRoom = 700;
constexpr qint32 kEntry = 22000;
constexpr int kWatchDelay = 8;
const char* const kWindow = "TDlgCtGmFullScrCC";

class CChessContestProgramsTest : public GameProgramsTest {
protected:
    // The server sets up a running game: user1 moves first, base and added
    // seconds, the watchers.
    bool setUpGame(const QString& user1, const QString& user2, int base, int step, const QStringList& watchers) {
        net::SequenceBuilder list;
        for (const QString& w : watchers) list.string(w);
        net::SequenceBuilder body;
        body.integer(kRoom)
            .string("c1")
            .string("c1-7")
            .string(user1)
            .string(user2)
            .boolean(true)
            .integer(base)
            .integer(step)
            .sequence(net::SequenceBuilder())
            .sequence(list);
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, kEntry, body.build()));
    }

    static bool status(Program& p, int status) {
        return p.roomHas(kRoom, [&](const QJsonObject& r) { return r.value("status").toInt() == status; });
    }

    static void screenshot(Program& p, const QJsonObject& scope, const char* file) {
        QJsonObject grab = scope;
        grab.insert("file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(file));
        EXPECT_TRUE(p.call("grab", grab).value("ok").toBool()) << file;
    }
};

TEST_F(CChessContestProgramsTest, TwoPlayersPlayToAResignationWhileAWatcherFollowsLate) {
    Program* red = open("demo", kCChess);
    Program* black = open("u1002", kCChess);
    Program* watcher = open("u1003", kCChess);
    ASSERT_TRUE(red && black && watcher);
    const auto players = {red, black};
    const auto all = {red, black, watcher};

    ASSERT_TRUE(setUpGame("demo", "u1002", 600, 5, {"u1003"}));
    for (Program* p : all) ASSERT_TRUE(status(*p, 3)) << p->user().toStdString();
    // The players play in their full-screen windows, the watcher on a tab.
    for (Program* p : players)
        EXPECT_TRUE(p->waitFor({{"cmd", "widgets"}, {"window", kWindow}},
                               [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs))
            << p->user().toStdString();
    EXPECT_TRUE(red->room(kRoom).value("ownTurn").toBool());
    EXPECT_FALSE(black->room(kRoom).value("ownTurn").toBool());
    EXPECT_TRUE(red->room(kRoom).value("playing").toBool());
    EXPECT_FALSE(watcher->room(kRoom).value("playing").toBool());
    EXPECT_EQ(red->text(kRoom, "SpTm_Rd_AllTm"), QStringLiteral("00:10:00"));
    // Black may not move out of turn: the click changes nothing.
    ASSERT_TRUE(black->call("play", {{"room", kRoom}, {"move", fromTo(7, 0, 6, 2)}}).value("ok").toBool());
    EXPECT_EQ(black->room(kRoom).value("recorded").toInt(), 0);

    const QJsonObject moves[] = {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7), fromTo(1, 0, 2, 2),
                                 fromTo(1, 9, 2, 7), fromTo(0, 0, 0, 1), fromTo(0, 9, 0, 8), fromTo(8, 0, 8, 1),
                                 fromTo(8, 9, 8, 8), fromTo(0, 3, 0, 4)};
    int played = 0;
    for (const QJsonObject& m : moves) {
        Program& mover = played % 2 == 0 ? *red : *black;
        ASSERT_TRUE(move(mover, kRoom, m, players)) << played;
        ++played;
    }
    const int n = played;
    ASSERT_TRUE(watcher->roomHas(kRoom, [&](const QJsonObject& r) { return r.value("recorded").toInt() == n; }));
    EXPECT_EQ(watcher->room(kRoom).value("moves").toInt(), n - kWatchDelay);
    EXPECT_NE(watcher->room(kRoom).value("board"), red->room(kRoom).value("board"));
    EXPECT_EQ(black->room(kRoom).value("board"), red->room(kRoom).value("board"));
    screenshot(*red, {{"window", kWindow}}, "cchess_contest_fullscreen.png");
    screenshot(*watcher, {{"room", kRoom}}, "cchess_contest_watcher.png");

    // Black resigns: every program shows red's win; the watcher sees all.
    ASSERT_TRUE(black->click(kRoom, "Btn_ToLoss"));
    for (Program* p : all) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    const QJsonObject end = red->room(kRoom);
    EXPECT_FALSE(end.value("result").toString().isEmpty());
    for (Program* p : all) {
        const QJsonObject r = p->room(kRoom);
        EXPECT_EQ(r.value("result"), end.value("result")) << p->user().toStdString();
        EXPECT_EQ(r.value("moves").toInt(), n) << p->user().toStdString();
        EXPECT_EQ(r.value("board"), end.value("board")) << p->user().toStdString();
    }
    const QString record = savedGame(end.value("record").toString());
    EXPECT_EQ(record.count("<step "), n) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(kRoom).value("record").toString()).toStdString(), record.toStdString());
    EXPECT_TRUE(watcher->room(kRoom).value("record").toString().isEmpty()) << "a watcher saves nothing";
    EXPECT_TRUE(red->controls(kRoom).value("SBtn_goStart").toObject().value("enabled").toBool());
    screenshot(*red, {{"window", kWindow}}, "cchess_contest_over.png");
    screenshot(*watcher, {{"room", kRoom}}, "cchess_contest_watcher_over.png");
}

}  // namespace
}  // namespace programs
