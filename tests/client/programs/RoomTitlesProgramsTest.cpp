// The main window's caption names a game's players with their colours: in
// draughts and gomoku for both players, the room apart from the first name;
// in Chinese chess and chess for a watcher who enters while the game runs,
// as soon as he is in, not only once the game is over.

#include "GamesFixture.h"

#include <QRegularExpression>

#include <ostream>

namespace programs {
namespace room_titles_programs_test {

struct TitleCase {
    const char* label;
    int game;
    QString dialog;
    QJsonObject rule;  // the proposer moves first
    const char* firstColour;
    const char* secondColour;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.label; }

const TitleCase kPlayerCases[] = {
    {"Draughts",
     kDraughts,
     kDraughtsConditions,
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     "白",
     "黑"},
    {"Gomoku",
     kGomoku,
     kGomokuConditions,
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     "黑",
     "白"},
};

const TitleCase kWatcherCases[] = {
    {"ChineseChess",
     kCChess,
     kCChessConditions,
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     "红",
     "黑"},
    {"Chess", kChess, kChessConditions, {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}, "白", "黑"},
};

QString nickOf(const Program& p) { return p.user() == "demo" ? QStringLiteral("Demo") : QStringLiteral("Ruoshui"); }

class RoomTitlesTest : public GameProgramsTest, public ::testing::WithParamInterface<TitleCase> {
protected:
    static QString mainTitle(Program& p) {
        for (const QJsonValue w : p.call("windows").value("windows").toArray())
            if (w.toObject().value("class").toString() == "TZKMForm") return w.toObject().value("title").toString();
        return QString();
    }
    // p's caption comes to hold wanted; false, with the caption, otherwise.
    static bool titleHas(Program& p, const QRegularExpression& wanted) {
        if (QTest::qWaitFor([&] { return wanted.match(mainTitle(p)).hasMatch(); }, kWaitMs)) return true;
        ADD_FAILURE() << p.user().toStdString() << ": " << mainTitle(p).toStdString() << " has no "
                      << wanted.pattern().toStdString();
        return false;
    }
};

class PlayerTitlesProgramsTest : public RoomTitlesTest {};
class WatcherTitlesProgramsTest : public RoomTitlesTest {};

// "100 号对局室   Ruoshui【黑】 VS  Demo【白】   ": the second player first.
TEST_P(PlayerTitlesProgramsTest, BothPlayersSeeTheRoomThenThePlayersWithTheirColours) {
    const TitleCase& c = GetParam();
    const Pairing game = openPaired(c.game, c.dialog, c.rule);
    ASSERT_TRUE(game.first && game.second);
    const QString wanted = QStringLiteral("%1 号对局室   %2【%3】 VS  %4【%5】   ")
                               .arg(QString::number(game.room), nickOf(*game.second), QString::fromUtf8(c.secondColour),
                                    nickOf(*game.first), QString::fromUtf8(c.firstColour));
    for (Program* p : {game.first, game.second})
        EXPECT_TRUE(titleHas(*p, QRegularExpression(QRegularExpression::escape(wanted)))) << c.label;
}

TEST_P(WatcherTitlesProgramsTest, AWatcherSeesThePlayersWhileTheGameRuns) {
    const TitleCase& c = GetParam();
    const Pairing game = openPaired(c.game, c.dialog, c.rule);
    ASSERT_TRUE(game.first && game.second);
    Program* watcher = open("u1003", c.game);
    ASSERT_TRUE(watcher);
    ASSERT_TRUE(enter(*watcher, game.room));
    ASSERT_TRUE(watcher->room(game.room).value("inGame").toBool());
    // The names as the seats show them, with their levels.
    const QString wanted = QStringLiteral("%1[^【]*【%2】 VS  %3[^【]*【%4】")
                               .arg(QRegularExpression::escape(nickOf(*game.second)), QString::fromUtf8(c.secondColour),
                                    QRegularExpression::escape(nickOf(*game.first)), QString::fromUtf8(c.firstColour));
    EXPECT_TRUE(titleHas(*watcher, QRegularExpression(wanted)));
    EXPECT_TRUE(mainTitle(*watcher).contains(QString::number(game.room))) << mainTitle(*watcher).toStdString();
    EXPECT_TRUE(watcher->room(game.room).value("inGame").toBool()) << "the game ended meanwhile";
}

const auto kName = [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.label); };

INSTANTIATE_TEST_SUITE_P(Games, PlayerTitlesProgramsTest, ::testing::ValuesIn(kPlayerCases), kName);
INSTANTIATE_TEST_SUITE_P(Games, WatcherTitlesProgramsTest, ::testing::ValuesIn(kWatcherCases), kName);

}  // namespace room_titles_programs_test
}  // namespace programs
