// A player leaving his running game in a play room, between real programs
// of each game: the question he is asked (in Go a game of ten moves or fewer
// is judged lost, in the other games leaving breaks the game off), and he
// stays when he says no.

#include "GamesFixture.h"

namespace programs {
namespace leave_question_programs_test {

struct Leaving {
    const char* name;
    int game;
    QString dialog;
    QJsonObject rule;
    QString question;
};

void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

const QJsonObject kGoRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                          {"kind", 2},  {"takebacks", 0}, {"colour", 1}};
const QJsonObject kGomokuRule{{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}};
const QString kBreaksOff = QStringLiteral("对局尚未结束，离开将中断对局。  确定吗？");

const Leaving kLeavings[] = {
    {"go", kGo, kGoConditions, kGoRule, QStringLiteral("对局尚未结束，现在离开将判您负。  确定吗？")},
    {"cchess", kCChess, kCChessConditions, rule(600, 0), kBreaksOff},
    {"ichess", kChess, kChessConditions, rule(600, 0), kBreaksOff},
    {"draughts", kDraughts, kDraughtsConditions, rule(600, 0), kBreaksOff},
    {"gomoku", kGomoku, kGomokuConditions, kGomokuRule, kBreaksOff},
};

class LeaveQuestionProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeaveQuestionProgramsTest, APlayerLeavingHisRunningGameIsAskedAndMayStay) {
    const Leaving& l = GetParam();
    const Pairing game = openPaired(l.game, l.dialog, l.rule);
    ASSERT_TRUE(game.first && game.second);
    Program& player = *game.second;
    player.call("answer", {{"text", l.question}, {"answer", kRefused}});
    ASSERT_TRUE(player.click(game.room, "Btn_RExtRoom"));
    EXPECT_TRUE(player.waitFor({{"cmd", "boxes"}}, [&](const QJsonObject& b) {
        return b.value("shown").toArray().contains(l.question);
    })) << player.boxes().join('|').toStdString();
    EXPECT_TRUE(player.roomHas(game.room, [](const QJsonObject& r) { return r.value("playing").toBool(); }))
        << compact(player.room(game.room)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, LeaveQuestionProgramsTest, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace leave_question_programs_test
}  // namespace programs
