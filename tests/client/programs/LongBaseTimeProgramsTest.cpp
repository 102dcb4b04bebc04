// Two real programs through the test peer start a game of three hours' base
// time in every game: both programs show three hours from the start, count
// the first mover's time down from there, and agree on every clock. The
// room's user list shows each player's level in that game.

#include "GamesFixture.h"

namespace programs {
namespace {

// Each case holds one game's rule, first move, clock control names and expected clock texts, so
// the two parameterised tests below need no branches per game. Both tests open a pair of programs
// in one room with openPaired and then ask each program what that room shows. The clock test
// advances the time itself before paired.first moves, which lets it compare exact texts instead of
// ranges. The level test makes no move and compares the two user lists.
struct LongGameCase {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
    QJsonObject firstMove;
    // The first side's clock control, then the second side's.
    const char* firstClock;
    const char* secondClock;
    // Three hours, and three hours less the first mover's five seconds.
    const char* full;
    const char* afterMove;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LongGameCase for failures to print the case's name.
void PrintTo(const LongGameCase& c, std::ostream* os) { *os << c.name; }

class LongBaseTimeProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<LongGameCase> {
protected:
    // A control missing from the reply gives an empty string through the QJson defaults, so a
    // wrong name shows up as a text mismatch.
    static std::string clockText(Program& p, qint32 room, const char* name) {
        return p.controls(room).value(QLatin1String(name)).toObject().value("text").toString().toStdString();
    }
};

TEST_P(LongBaseTimeProgramsTest, BothProgramsCountThreeHours) {
    const LongGameCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    // Stops here without a room, before the program pointers are dereferenced.
    ASSERT_GT(paired.room, 0);
    const auto players = {paired.first, paired.second};
    for (Program* p : players) {
        EXPECT_EQ(clockText(*p, paired.room, c.firstClock), c.full) << p->user().toStdString() << " at the start";
        EXPECT_EQ(clockText(*p, paired.room, c.secondClock), c.full) << p->user().toStdString() << " at the start";
    }
    // The time must pass before the move, while the first side's clock is running: 10800 s less 5
    // s is 10795 s, or 2:59:55. After the move it would count against the second side.
    ASSERT_TRUE(advanceAll(players, 5000));
    ASSERT_TRUE(move(*paired.first, paired.room, c.firstMove, players));
    for (Program* p : players) {
        EXPECT_EQ(clockText(*p, paired.room, c.firstClock), c.afterMove)
            << p->user().toStdString() << " after the move";
        EXPECT_EQ(clockText(*p, paired.room, c.secondClock), c.full) << p->user().toStdString() << " after the move";
    }
    // The reply is not checked, so a failed grab does not fail the test. The case name in the file
    // name keeps the games from overwriting each other's picture.
    paired.second->call(
        "grab",
        {{"room", paired.room},
         {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLongClocks_%1.png").arg(QString::fromLatin1(c.name))}});
}

TEST_P(LongBaseTimeProgramsTest, TheRoomListShowsBothPlayersLevels) {
    const LongGameCase& c = GetParam();
    const Pairing paired = openPaired(c.game, QString::fromLatin1(c.dialog), c.rule);
    ASSERT_GT(paired.room, 0);
    QStringList seen;
    for (Program* p : {paired.first, paired.second}) {
        const QJsonArray rows =
            p->call("rows", {{"room", paired.room}, {"name", "ListView_RoomUser"}}).value("rows").toArray();
        ASSERT_EQ(rows.size(), 2) << p->user().toStdString();
        QStringList shown;
        for (const QJsonValue& row : rows) {
            // The whole row becomes one string, so the comparison below covers every column.
            shown << QString::fromUtf8(QJsonDocument(row.toArray()).toJson(QJsonDocument::Compact));
            EXPECT_TRUE(row.toArray().at(1).toString().endsWith(QStringLiteral("级")))
                << p->user().toStdString() << ": " << shown.last().toStdString();
        }
        // Either order: a list may keep the order of arrival.
        shown.sort();
        // The first pass only fills seen; the second compares against it.
        if (!seen.isEmpty()) {
            EXPECT_EQ(shown.join('|').toStdString(), seen.join('|').toStdString())
                << "both programs list the same players and levels";
        }
        seen = shown;
    }
}

// Go gives its base in minutes (180 × 60 = 10800), the other games in seconds. Clock texts are
// compared verbatim, so spaces and leading zeros must match each game's own format.
const LongGameCase kLongGames[] = {
    {"go",
     0,
     "TDialogGameRequest",
     {{"base", 180}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 0}, {"colour", 1}},
     point(2, 2),
     "Label_BlackTime",
     "Label_WhiteTime",
     "03:00:00",
     "02:59:55"},
    {"cchess",
     1,
     "TDlgCCGmConsult",
     {{"base", 10800}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     fromTo(7, 7, 4, 7),
     "SpTm_Rd_AllTm",
     "SpTm_BK_AllTm",
     "03:00:00",
     "02:59:55"},
    {"ichess",
     2,
     "TDlgICGmConsult",
     {{"base", 10800}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     fromTo(4, 6, 4, 4),
     "SpTm_Wt_AllTm",
     "SpTm_BK_AllTm",
     "03 : 00 : 00",
     "02 : 59 : 55"},
    {"draughts",
     3,
     "TDlgPDGmConsult",
     {{"base", 10800}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     squares(31, 26),
     "SpTm_Wt_AllTm",
     "SpTm_BK_AllTm",
     "03:00:00",
     "02:59:55"},
    {"gomoku",
     4,
     "TDlgWZQGmConsult",
     {{"base", 10800}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     QJsonObject{{"x", 8}, {"y", 8}},
     "SpTm_BK_AllTm",
     "SpTm_Wt_AllTm",
     "3:00:00",
     "2:59:55"},
};

INSTANTIATE_TEST_SUITE_P(Games, LongBaseTimeProgramsTest, ::testing::ValuesIn(kLongGames),
                         [](const ::testing::TestParamInfo<LongGameCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace programs
