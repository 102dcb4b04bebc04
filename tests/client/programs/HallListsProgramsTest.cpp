// The hall lists of real programs follow the rooms and users of the others:
// a paired game appears in the other halls with its game, players and users, a
// third program finds it there and watches it, and programs that quit leave
// the user list, their room's count and, the last one out, the room list. The
// halls seat a game's players by colour in every game, never a watcher, and
// list a room whose game ended as waiting.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr int kHallWaiting = 1;
constexpr int kHallPlaying = 3;

class HallListsProgramsTest : public GameProgramsTest {
protected:
    // What observer's hall lists show of room, false when not listed.
    static QJsonValue listed(Program& observer, qint32 room) {
        return observer.call("hall", {{"rooms", QJsonArray{room}}})
            .value("rooms")
            .toObject()
            .value(QString::number(room));
    }

    // observer's hall lists show room as holding (false: not at all).
    static bool shows(Program& observer, qint32 room, const QJsonValue& holding) {
        QJsonValue last;
        const bool seen = QTest::qWaitFor(
            [&] {
                last = listed(observer, room);
                return last == holding;
            },
            kWaitMs);
        if (!seen)
            ADD_FAILURE() << observer.user().toStdString() << " lists room " << room << " as "
                          << QJsonDocument(QJsonArray{last}).toJson(QJsonDocument::Compact).toStdString();
        return seen;
    }

    // observer's user list holds user or not.
    static bool listsUser(Program& observer, const QString& user, bool holds) {
        return observer.waitFor(
            {{"cmd", "hall"}, {"users", QJsonArray{user}}},
            [&](const QJsonObject& h) { return h.value("users").toObject().value(user).toBool() == holds; }, kWaitMs);
    }

    // observer's online-user list shows user's activity as text.
    static bool showsActivity(Program& observer, const QString& user, const QString& text) {
        QJsonObject last;
        const bool seen = observer.waitFor(
            {{"cmd", "hall"}, {"userRows", QJsonArray{user}}},
            [&](const QJsonObject& h) {
                last = h;
                return h.value("userRows").toObject().value(user).toArray().at(5).toString() == text;
            },
            kWaitMs);
        if (!seen)
            ADD_FAILURE()
                << observer.user().toStdString() << " lists " << user.toStdString() << " as "
                << QJsonDocument(last.value("userRows").toObject()).toJson(QJsonDocument::Compact).toStdString();
        return seen;
    }

    static QJsonObject room(int users) {
        return {
            {"game", kDraughts}, {"status", kHallPlaying}, {"users", users}, {"first", "Demo"}, {"second", "Ruoshui"}};
    }
};

TEST_F(HallListsProgramsTest, APairedGameIsListedFoundAndWatchedAndQuittingProgramsLeaveTheLists) {
    Program* a = open("demo", kDraughts);
    Program* b = open("u1002", kDraughts);
    Program* watcher = open("u1003", kDraughts);
    Program* observer = open("u1001", kDraughts);
    ASSERT_TRUE(a && b && watcher && observer);
    Program* white = nullptr;
    const qint32 game = pairOnce(*a, *b, QStringLiteral("TDlgPDGmConsult"),
                                 {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}, &white);
    ASSERT_GT(game, 0);

    // Every hall lists the game with its players, the players' own too.
    for (Program* p : {a, b, watcher, observer}) ASSERT_TRUE(shows(*p, game, room(2)));
    ASSERT_TRUE(enter(*watcher, game));
    for (Program* p : {a, watcher, observer}) ASSERT_TRUE(shows(*p, game, room(3)));

    // The players quit: they leave the user lists and the room's count.
    ASSERT_TRUE(b->quit());
    ASSERT_TRUE(listsUser(*observer, "u1002", false));
    ASSERT_TRUE(listsUser(*watcher, "u1002", false));
    ASSERT_TRUE(a->quit());
    ASSERT_TRUE(listsUser(*observer, "demo", false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(*observer, game).toObject().value("users") == 1; }, kWaitMs))
        << "the watcher is not left alone in the room";
    // The last one out closes the room.
    ASSERT_TRUE(watcher->quit());
    ASSERT_TRUE(listsUser(*observer, "u1003", false));
    ASSERT_TRUE(shows(*observer, game, false));
}

TEST_F(HallListsProgramsTest, PlayersAreSeatedByColourAndAnEndedGameIsNoLongerPlaying) {
    Program* a = open("demo", kChess);
    Program* b = open("u1002", kChess);
    Program* watcher = open("u1003", kChess);
    Program* observer = open("u1001", kChess);
    ASSERT_TRUE(a && b && watcher && observer);
    // The proposer takes black.
    Program* proposer = nullptr;
    const qint32 game = pairOnce(*a, *b, QStringLiteral("TDlgICGmConsult"),
                                 {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 2}}, &proposer);
    ASSERT_GT(game, 0);
    Program* black = proposer;
    Program* white = proposer == a ? b : a;
    const auto nick = [&](Program& p) { return QString::fromLatin1(&p == a ? "Demo" : "Ruoshui"); };
    const auto row = [&](int status, int users) {
        return QJsonObject{
            {"game", kChess}, {"status", status}, {"users", users}, {"first", nick(*white)}, {"second", nick(*black)}};
    };
    ASSERT_TRUE(shows(*observer, game, row(kHallPlaying, 2)));
    ASSERT_TRUE(enter(*watcher, game));
    ASSERT_TRUE(shows(*observer, game, row(kHallPlaying, 3))) << "the watcher takes no seat";

    ASSERT_TRUE(black->click(game, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(game, {a, b, watcher}));
    EXPECT_TRUE(shows(*observer, game, row(kHallWaiting, 3))) << "the game is over";
}

// The halls list the players of a running game as playing, a watcher as
// watching, and everybody as waiting once the game is over.
TEST_F(HallListsProgramsTest, HallsListPlayersAsPlayingAndWatchersAsWatchingUntilTheGameEnds) {
    const QString waiting = QStringLiteral("等待中"), playing = QStringLiteral("对局中"),
                  watching = QStringLiteral("观战中");
    Program* a = open("demo", kChess);
    Program* b = open("u1002", kChess);
    Program* watcher = open("u1003", kChess);
    Program* observer = open("u1001", kChess);
    ASSERT_TRUE(a && b && watcher && observer);
    for (const char* user : {"demo", "u1002", "u1003"}) ASSERT_TRUE(showsActivity(*observer, user, waiting));
    // The one logged in last is listed as he is too, not as the script had him.
    ASSERT_TRUE(showsActivity(*a, "u1001", waiting));

    Program* proposer = nullptr;
    const qint32 game = pairOnce(*a, *b, QStringLiteral("TDlgICGmConsult"),
                                 {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 2}}, &proposer);
    ASSERT_GT(game, 0);
    for (Program* p : {watcher, observer})
        for (const char* user : {"demo", "u1002"}) EXPECT_TRUE(showsActivity(*p, user, playing));
    // A player's own list says so too.
    EXPECT_TRUE(showsActivity(*a, "demo", playing));
    ASSERT_TRUE(enter(*watcher, game));
    EXPECT_TRUE(showsActivity(*observer, "u1003", watching));
    EXPECT_TRUE(showsActivity(*a, "u1003", watching));

    ASSERT_TRUE(proposer->click(game, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(game, {a, b, watcher}));
    for (const char* user : {"demo", "u1002", "u1003"}) EXPECT_TRUE(showsActivity(*observer, user, waiting));
}

// Each game's pairing as a third program's hall shows it: the first mover
// (the proposer, who takes the first colour) stands under his colour's
// column: black in Go and gomoku, white (red) in the others.
struct SeatCase {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
    bool firstIsBlack;
};

class HallSeatsProgramsTest : public HallListsProgramsTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(HallSeatsProgramsTest, TheHallRowShowsEachPlayerUnderHisColour) {
    const SeatCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    Program* observer = open("u1003", c.game);
    ASSERT_TRUE(a && b && observer);
    Program* first = nullptr;
    const qint32 game = pairOnce(*a, *b, QString::fromLatin1(c.dialog), c.rule, &first);
    ASSERT_GT(game, 0);
    const QString firstNick = QString::fromLatin1(first == a ? "Demo" : "Ruoshui");
    const QString secondNick = QString::fromLatin1(first == a ? "Ruoshui" : "Demo");
    // Columns 4 and 6: the white (red) player and the black player.
    const QString white = c.firstIsBlack ? secondNick : firstNick;
    const QString black = c.firstIsBlack ? firstNick : secondNick;
    QJsonArray row;
    EXPECT_TRUE(observer->waitFor(
        {{"cmd", "hall"}, {"roomRows", QJsonArray{game}}},
        [&](const QJsonObject& h) {
            row = h.value("roomRows").toObject().value(QString::number(game)).toArray();
            return row.size() > 6 && row.at(4).toString() == white && row.at(6).toString() == black;
        },
        kWaitMs))
        << "white (red) " << white.toStdString() << ", black " << black.toStdString() << ": "
        << QJsonDocument(row).toJson(QJsonDocument::Compact).toStdString();
}

const SeatCase kSeatCases[] = {
    {"go",
     kGo,
     "TDialogGameRequest",
     {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}},
     true},
    {"cchess", kCChess, "TDlgCCGmConsult", rule(600, 0), false},
    {"ichess", kChess, "TDlgICGmConsult", rule(600, 0), false},
    {"draughts", kDraughts, "TDlgPDGmConsult", rule(600, 0), false},
    {"gomoku",
     kGomoku,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     true},
};

INSTANTIATE_TEST_SUITE_P(Games, HallSeatsProgramsTest, ::testing::ValuesIn(kSeatCases),
                         [](const ::testing::TestParamInfo<SeatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
