// A watcher's board fills its room as a player's does: two players' windows
// are 960×1080 side by side before they pair, the watcher's window is made
// so only once it watches, and all three are resized later again, as a
// window manager does it. After each resize the watcher's board is as big
// as the players'.

#include "GamesFixture.h"

namespace programs {
namespace watcher_board_programs_test {

struct BoardCase {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
};

class WatcherBoardProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<BoardCase> {
protected:
    static bool resize(Program& p, int width, int height) {
        const QJsonObject r = p.call("resize", {{"width", width}, {"height", height}});
        return r.value("ok").toBool() && r.value("width").toInt() == width && r.value("height").toInt() == height;
    }

    static QJsonObject board(Program& p, qint32 room) { return p.call("board", {{"room", room}}); }

    static QString rect(const QJsonObject& b) {
        return QStringLiteral("%1,%2 %3x%4 in %5x%6")
            .arg(b.value("x").toInt())
            .arg(b.value("y").toInt())
            .arg(b.value("width").toInt())
            .arg(b.value("height").toInt())
            .arg(b.value("roomWidth").toInt())
            .arg(b.value("roomHeight").toInt());
    }

    // The board of every program of all is at least as big as the one
    // player shows, in rooms of one size (a watcher has no tool bar under
    // the board, so its board may sit lower or grow a little).
    static void expectBoardAsBig(Program& player, qint32 room, std::initializer_list<Program*> all, const char* when) {
        for (Program* p : all) {
            QJsonObject mine, theirs;
            const bool asBig = p->waitFor(
                {{"cmd", "board"}, {"room", room}},
                [&](const QJsonObject& b) {
                    mine = b;
                    theirs = board(player, room);
                    const auto at = [](const QJsonObject& o, const char* key) { return o.value(key).toInt(); };
                    return b.value("ok").toBool() && theirs.value("ok").toBool() &&
                           at(b, "width") >= at(theirs, "width") && at(b, "height") >= at(theirs, "height") &&
                           at(b, "roomWidth") == at(theirs, "roomWidth") &&
                           at(b, "roomHeight") == at(theirs, "roomHeight");
                },
                kWaitMs);
            EXPECT_TRUE(asBig) << when << ": " << p->user().toStdString() << " shows " << rect(mine).toStdString()
                               << ", " << player.user().toStdString() << " " << rect(theirs).toStdString();
        }
    }
};

TEST_P(WatcherBoardProgramsTest, TheWatchersBoardIsAsBigAsThePlayersAfterEveryResize) {
    const BoardCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    Program* watcher = open("u1003", c.game);
    ASSERT_TRUE(a && b && watcher);
    for (Program* p : {a, b}) ASSERT_TRUE(resize(*p, 960, 1080));
    Program* first = nullptr;
    const qint32 room = pairOnce(*a, *b, QString::fromLatin1(c.dialog), c.rule, &first);
    ASSERT_GT(room, 0);
    ASSERT_TRUE(enter(*watcher, room));
    ASSERT_TRUE(resize(*watcher, 960, 1080));
    expectBoardAsBig(*first, room, {a, b, watcher}, "960x1080");
    screenshot(*watcher, room, QStringLiteral("programsWatcherBoard_%1_960.png").arg(QLatin1String(c.name)));

    for (Program* p : {a, b, watcher}) ASSERT_TRUE(resize(*p, 1240, 820));
    expectBoardAsBig(*first, room, {a, b, watcher}, "1240x820");
    screenshot(*watcher, room, QStringLiteral("programsWatcherBoard_%1_1240.png").arg(QLatin1String(c.name)));
    screenshot(*first, room, QStringLiteral("programsWatcherBoard_%1_player.png").arg(QLatin1String(c.name)));
}

const BoardCase kBoardCases[] = {
    {"go",
     kGo,
     "TDialogGameRequest",
     {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 0}, {"colour", 1}}},
    {"cchess", kCChess, "TDlgCCGmConsult", rule(600, 0)},
    {"ichess", kChess, "TDlgICGmConsult", rule(600, 0)},
    {"draughts", kDraughts, "TDlgPDGmConsult", rule(600, 0)},
    {"gomoku",
     kGomoku,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}}},
};

INSTANTIATE_TEST_SUITE_P(Games, WatcherBoardProgramsTest, ::testing::ValuesIn(kBoardCases),
                         [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

}  // namespace watcher_board_programs_test
}  // namespace programs
