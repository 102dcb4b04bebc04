// A third real program watches two players through the test peer: entering
// a running game it names the players with their levels beside their own
// colours and shows the clocks as the players' programs do, and when one
// resigns it shows the result the players' programs show, neither clock
// still looking as if it ran.

#include "GamesFixture.h"

#include <QColor>

namespace programs {
namespace {

// Each WatchCase drives one run of the single test below. Two programs are paired through the
// game's own conditions dialog, spend time and, where the case has moves, play one each before a
// third program enters the room. Labels are then compared as joined strings, with the first
// mover's program as the reference for the other two. Time has to pass before the watcher enters,
// since a watcher that started from full clocks would otherwise look right. The resignation comes
// last because it ends the clocks that the earlier checks need running.
struct WatchCase {
    const char* name;
    int game;
    const char* dialog;
    // The proposer's conditions: its own colour moves first.
    QJsonObject rule;
    QStringList nameLabels;
    // Empty means that no moves are played at all: secondMove is read only when firstMove is set.
    QJsonObject firstMove;
    QJsonObject secondMove;
    // All of these are compared between the programs, but only names containing "Tm" or "Time" are
    // later checked for the idle colour.
    QStringList clockLabels;
};

QJsonObject at(int x, int y) { return {{"x", x}, {"y", y}}; }

class WatcherProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<WatchCase> {
protected:
    // Joins the texts in the order of names, so two names give "text1|text2". An absent control
    // adds an empty text instead of failing; the searches for the players' names and the check
    // that the clocks changed keep a string of nothing but separators from passing.
    static std::string labels(Program& p, qint32 room, const QStringList& names) {
        const QJsonObject c = p.controls(room);
        QStringList texts;
        for (const QString& name : names) texts << c.value(name).toObject().value("text").toString();
        return texts.join(QLatin1Char('|')).toStdString();
    }
};

TEST_P(WatcherProgramsTest, TheWatcherNamesThePlayersAndTheWinnerOfAResignation) {
    const WatchCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    Program* watcher = open("u1003", c.game);
    // Stops here if a program did not open, before any of the three pointers is used.
    ASSERT_TRUE(a && b && watcher);
    Program* first = nullptr;
    const qint32 room = pairOnce(*a, *b, QString::fromLatin1(c.dialog), c.rule, &first);
    ASSERT_GT(room, 0);
    // pairOnce reports through first which program moves first; the other one is second, whichever
    // of them proposed.
    Program* second = first == a ? b : a;
    const auto players = {first, second};
    // Both players think a while; the first one's clock runs when the
    // watcher comes in.
    ASSERT_TRUE(advanceAll(players, 5000));
    // With moves the first side is charged 5000 and 7000 and the second 3000 between them, so both
    // clocks have left their starting value. Without moves the first side is charged the whole
    // 12000.
    if (!c.firstMove.isEmpty()) {
        ASSERT_TRUE(move(*first, room, c.firstMove, players));
        ASSERT_TRUE(advanceAll(players, 3000));
        ASSERT_TRUE(move(*second, room, c.secondMove, players));
    }
    ASSERT_TRUE(advanceAll(players, 7000));
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {first, second, watcher};

    // The name is searched for as a part of the text, because the level stands in the same label.
    const std::string names = labels(*first, room, c.nameLabels);
    EXPECT_NE(names.find("Demo"), std::string::npos) << names;
    EXPECT_NE(names.find("Ruoshui"), std::string::npos) << names;
    EXPECT_EQ(labels(*second, room, c.nameLabels), names);
    EXPECT_EQ(labels(*watcher, room, c.nameLabels), names);
    const std::string clocks = labels(*first, room, c.clockLabels);
    EXPECT_EQ(labels(*second, room, c.clockLabels), clocks);
    EXPECT_EQ(labels(*watcher, room, c.clockLabels), clocks);
    // And they run on alike.
    ASSERT_TRUE(advanceAll(all, 4000));
    // The clocks must differ from the earlier reading, or frozen clocks would pass as equal ones.
    // This time the watcher's time was advanced too.
    const std::string later = labels(*first, room, c.clockLabels);
    EXPECT_NE(later, clocks);
    EXPECT_EQ(labels(*watcher, room, c.clockLabels), later);

    // The second player resigns.
    ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, all));
    const QString result = first->room(room).value("result").toString();
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("result").toString().toStdString(), result.toStdString())
            << p->user().toStdString();
    // No clock shows as running any more: each is grey.
    const QString idle = QColor(128, 128, 128).name();
    for (Program* p : all)
        for (const QString& name : c.clockLabels) {
            const QJsonObject clock = p->controls(room).value(name).toObject();
            // SpTm_BK_AllTm and Label_BlackTime count as clocks; Lbl_BKSct and Label_BlackSecCout
            // do not and may keep their colour.
            const bool time = name.contains(QLatin1String("Tm")) || name.contains(QLatin1String("Time"));
            if (!time || !clock.value("visible").toBool()) continue;
            EXPECT_EQ(p->call("colour", {{"room", room}, {"name", name}}).value("colour").toString().toStdString(),
                      idle.toStdString())
                << p->user().toStdString() << ": " << name.toStdString();
        }
    // EXPECT failures do not end the test, so the picture is also taken when a result or colour
    // check has failed.
    watcher->call("grab", {{"room", room},
                           {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsWatcher_") + QLatin1String(c.name) +
                                        QStringLiteral(".png")}});
}

// In every row colour 1 gives the proposer the first side, and the name and clock labels list that
// side first. Except for Go, whose rule is set directly, the time values must occur in the
// dialog's tables or the proposal fails.
const WatchCase kWatchCases[] = {
    {"go",
     0,
     "TDialogGameRequest",
     {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 0}, {"colour", 1}},
     {"Label_BlackName", "Label_WhiteName"},
     at(2, 2),
     at(6, 6),
     {"Label_BlackTime", "Label_BlackSecCout", "Label_WhiteTime", "Label_WhiteSecCout"}},
    {"cchess",
     1,
     "TDlgCCGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {"Label_RedName", "Label_BlackName"},
     fromTo(7, 7, 4, 7),
     fromTo(7, 0, 6, 2),
     {"SpTm_Rd_AllTm", "SpTm_BK_AllTm"}},
    {"ichess",
     2,
     "TDlgICGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {"Label_WTName", "Label_BlackName"},
     fromTo(0, 6, 0, 4),
     fromTo(1, 1, 1, 3),
     {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
    {"draughts",
     3,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {"Label_WTName", "Label_BKName"},
     squares(31, 26),
     squares(18, 23),
     {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
    {"gomoku",
     4,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {"Label_BKName", "Label_WTName"},
     {},
     {},
     {"SpTm_BK_AllTm", "Lbl_BKSct", "SpTm_Wt_AllTm", "Lbl_WTSct"}},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, WatcherProgramsTest, ::testing::ValuesIn(kWatchCases),
                         [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
