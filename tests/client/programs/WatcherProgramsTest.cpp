// A third real program watches two players through the test peer: it names
// the players beside their own colours as the players' programs do, and when
// one resigns it shows the result the players' programs show.

#include "GamesFixture.h"

namespace programs {
namespace {

struct WatchCase {
    const char* name;
    int game;
    const char* dialog;
    // The proposer's conditions: its own colour moves first.
    QJsonObject rule;
    QStringList nameLabels;
    QJsonObject firstMove;
    QJsonObject secondMove;
};

QJsonObject squares(int from, int to) { return {{"squares", QJsonArray{from, to}}}; }

class WatcherProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<WatchCase> {
protected:
    static std::string labels(Program& p, qint32 room) {
        const QJsonObject c = p.controls(room);
        QStringList texts;
        for (const QString& name : GetParam().nameLabels) texts << c.value(name).toObject().value("text").toString();
        return texts.join(QLatin1Char('|')).toStdString();
    }
};

TEST_P(WatcherProgramsTest, TheWatcherNamesThePlayersAndTheWinnerOfAResignation) {
    const WatchCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    Program* watcher = open("u1003", c.game);
    ASSERT_TRUE(a && b && watcher);
    Program* first = nullptr;
    const qint32 room = pairOnce(*a, *b, QString::fromLatin1(c.dialog), c.rule, &first);
    ASSERT_GT(room, 0);
    Program* second = first == a ? b : a;
    if (!c.firstMove.isEmpty()) {
        ASSERT_TRUE(move(*first, room, c.firstMove, {first, second}));
        ASSERT_TRUE(move(*second, room, c.secondMove, {first, second}));
    }
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {first, second, watcher};

    const std::string names = labels(*first, room);
    EXPECT_NE(names.find("Demo"), std::string::npos) << names;
    EXPECT_NE(names.find("Ruoshui"), std::string::npos) << names;
    EXPECT_EQ(labels(*second, room), names);
    EXPECT_EQ(labels(*watcher, room), names);

    // The second player resigns.
    ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, all));
    const QString result = first->room(room).value("result").toString();
    for (Program* p : all) EXPECT_EQ(p->room(room).value("result").toString().toStdString(), result.toStdString()) << p->user().toStdString();
    watcher->call("grab", {{"room", room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsWatcher_") + QLatin1String(c.name) + QStringLiteral(".png")}});
}

const WatchCase kCases[] = {
    {"draughts", 3, "TDlgPDGmConsult", {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {"Label_WTName", "Label_BKName"}, squares(31, 26), squares(18, 23)},
    {"gomoku", 4, "TDlgWZQGmConsult", {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {"Label_BKName", "Label_WTName"}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Games, WatcherProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
