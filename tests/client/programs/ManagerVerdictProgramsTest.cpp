// A manager watching a normal game judges it "black wins" from the room
// menu, between real programs of each game: the verdict code on the wire
// (Go and gomoku number black's win 1, the chess games and draughts black's
// loss 1) and the result both players' rooms show.

#include "GamesFixture.h"

#include "client/net/CKXGOSEROBJ.h"
#include "client/net/ManagerOps.h"

namespace programs {
namespace manager_verdict_programs_test {

struct Verdict {
    const char* name;
    int game;
    QString dialog;
    QJsonObject rule;
    qint32 code;     // what "black wins" sends
    QString result;  // what the players' rooms show (a code or its text); empty: the room shows none
};

void PrintTo(const Verdict& v, std::ostream* os) { *os << v.name; }

const QJsonObject kGoRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                          {"kind", 2},  {"takebacks", 0}, {"colour", 1}};
const QJsonObject kGomokuRule{{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}};

const Verdict kVerdicts[] = {
    {"go", kGo, kGoConditions, kGoRule, 1, {}},
    {"cchess", kCChess, kCChessConditions, rule(600, 0), 2, QStringLiteral("RJ-")},
    {"ichess", kChess, kChessConditions, rule(600, 0), 2, QStringLiteral("WJ-")},
    // Draughts and gomoku show the result's text: "WJ-", black wins.
    {"draughts", kDraughts, kDraughtsConditions, rule(600, 0), 2, QStringLiteral("裁判判黑方胜")},
    {"gomoku", kGomoku, kGomokuConditions, kGomokuRule, 1, QStringLiteral("裁判判黑方胜")},
};

class ManagerVerdictProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(ManagerVerdictProgramsTest, BlackWinsSendsTheGamesCodeAndEndsTheGame) {
    const Verdict& v = GetParam();
    const Pairing game = openPaired(v.game, v.dialog, v.rule);
    ASSERT_TRUE(game.first && game.second);
    Program* manager = open("u1009", v.game);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(enter(*manager, game.room));

    ASSERT_TRUE(manager->call("action", {{"room", game.room}, {"name", "Menu_MngJdgBKWin"}}).value("ok").toBool());
    const QByteArray body = net::SequenceBuilder().integer(game.room).integer(v.code).build()->get_Encoded();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const TestPeer::Received& r : peer.received())
                if (r.op == managerops::kOpMngJudge && r.msgType == 0) return true;
            return false;
        },
        kWaitMs));
    QList<QByteArray> sent;
    for (const TestPeer::Received& r : peer.received())
        if (r.op == managerops::kOpMngJudge && r.msgType == 0) sent << r.body;
    EXPECT_EQ(sent, QList<QByteArray>{body});

    for (Program* p : {game.first, game.second}) {
        ASSERT_TRUE(p->roomHas(game.room, [](const QJsonObject& r) { return !r.value("inGame").toBool(); }))
            << p->user().toStdString() << ": " << compact(p->room(game.room)).toStdString();
        if (!v.result.isEmpty()) {
            EXPECT_EQ(p->room(game.room).value("result").toString(), v.result) << p->user().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ManagerVerdictProgramsTest, ::testing::ValuesIn(kVerdicts),
                         [](const ::testing::TestParamInfo<Verdict>& info) { return std::string(info.param.name); });

}  // namespace manager_verdict_programs_test
}  // namespace programs
