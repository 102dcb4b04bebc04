// The score contest of the test peer with Chinese chess and chess games
// between four real programs, one scenario for both games: two pairs
// register and sit at the two tables of one contest's first round; one
// player of each table resigns. Each winner is told to get ready for the
// next round, each loser that he is out and free to register again; the
// two winners are paired for the second round, whose countdown and guess
// reach them alone.

#include "GamesFixture.h"

#include "PeerContestScheduler.h"

namespace programs {
namespace {

constexpr qint32 kFirstTable = PeerContestScheduler::kFirstRoom;
constexpr qint32 kSecondTable = kFirstTable + 1;
constexpr qint32 kSecondRound = kFirstTable + 2;
// Score states of the contest area: free, registered, playing.
constexpr int kFree = 0, kRegistered = 1;
const QString kOut = QStringLiteral("很遗憾，您未能晋级，本次积分赛结束。");

struct ScoreGame {
    const char* name;
    int kind;            // the program's game, also its index in the score states
    const char* button;  // the contest area's score button of the game
};

void PrintTo(const ScoreGame& g, std::ostream* os) { *os << g.name; }

class ChessScoreContestProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ScoreGame> {
protected:
    // The hall's users play both chess games well enough for their score
    // contests: their levels in them are raised.
    void SetUp() override {
        GameProgramsTest::SetUp();
        QString script =
            QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer"));
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        script.replace(QRegularExpression(QStringLiteral(
                           R"((\[s:[^,]+,s:[^,]+,i:\d+,i:\d+,i:\d+,b:\d, )i:\d+(,i:\d+,i:\d+,b:\d, )i:\d+)")),
                       QStringLiteral("\\1i:%1\\2i:%1").arg(kChessLevel));
        QString error;
        ASSERT_TRUE(peer.loadScript(QStringLiteral("relay\n") + script, &error)) << error.toStdString();
    }
    static constexpr int kChessLevel = 15;

    static int scoreState(Program& p) {
        return p.call("contest").value("scoreStates").toArray().at(GetParam().kind).toInt();
    }
    static bool scoreStateIs(Program& p, int state) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) { return c.value("scoreStates").toArray().at(GetParam().kind).toInt() == state; },
            kWaitMs);
    }
    // The contest tab opened and the game's score button pressed: the user
    // is registered, or already paired.
    static bool register_(Program& p) {
        const char* button = GetParam().button;
        const auto shown = [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(button).toObject().value("visible").toBool();
        };
        const auto registered = [](const QJsonObject& c) {
            return c.value("scoreStates").toArray().at(GetParam().kind).toInt() >= kRegistered;
        };
        if (!p.call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool() ||
            !p.waitFor({{"cmd", "widgets"}}, shown, kWaitMs)) {
            ADD_FAILURE()
                << p.user().toStdString() << ": no button " << button << " "
                << compact(p.call("widgets").value("controls").toObject().value(button).toObject()).toStdString();
            return false;
        }
        if (!p.call("click", {{"name", button}}).value("ok").toBool() ||
            !p.waitFor({{"cmd", "contest"}}, registered, kWaitMs)) {
            ADD_FAILURE() << p.user().toStdString() << " not registered: " << compact(p.call("contest")).toStdString()
                          << " " << p.boxes().join(u'|').toStdString();
            return false;
        }
        return true;
    }
    // The first player of a table is asked who moves first and takes the
    // default, to move first; both then play.
    static bool guessAndStart(Program& asked, Program& other, qint32 room) {
        if (!asked.waitFor(
                {{"cmd", "modal"}},
                [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); }, kWaitMs) ||
            !asked.call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool())
            return false;
        return allPlaying(room, {&asked, &other});
    }
    static bool shows(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }
    static bool status(Program& p, qint32 room, int want) {
        return p.roomHas(room, [&](const QJsonObject& r) { return r.value("status").toInt() == want; });
    }
    // The contest area holds the game of room with this status.
    static bool gameStatusIs(Program& p, const QString& game, int want) {
        return p.waitFor(
            {{"cmd", "contestGame"}, {"game", game}},
            [&](const QJsonObject& g) { return g.value("status").toInt() == want; }, kWaitMs);
    }
};

TEST_P(ChessScoreContestProgramsTest, TheWinnersOfTheFirstRoundArePairedForTheSecondAndTheLosersAreOut) {
    const ScoreGame& game = GetParam();
    Program* one = open("demo", game.kind);
    Program* two = open("u1001", game.kind);
    Program* three = open("u1002", game.kind);
    Program* four = open("u1003", game.kind);
    ASSERT_TRUE(one && two && three && four);
    const auto all = {one, two, three, four};

    // Two pairs, two tables of one contest.
    ASSERT_TRUE(register_(*one) && register_(*two));
    ASSERT_TRUE(guessAndStart(*one, *two, kFirstTable));
    ASSERT_TRUE(register_(*three) && register_(*four));
    ASSERT_TRUE(guessAndStart(*three, *four, kSecondTable));
    const QString firstGame = one->room(kFirstTable).value("game").toString();
    const QString secondGame = three->room(kSecondTable).value("game").toString();
    ASSERT_FALSE(firstGame.isEmpty() || secondGame.isEmpty());
    // Every contest area holds both tables' games in the one contest.
    const auto contestOf = [](Program& p, const QString& game) {
        return p.call("contestGame", {{"game", game}}).value("contest").toString();
    };
    const QString contest = contestOf(*one, firstGame);
    for (Program* p : all) {
        EXPECT_TRUE(scoreStateIs(*p, kPlaying)) << p->user().toStdString();
        EXPECT_EQ(contestOf(*p, firstGame), contest) << p->user().toStdString();
        EXPECT_EQ(contestOf(*p, secondGame), contest) << p->user().toStdString();
    }

    // The second player of each table resigns: the result reaches every
    // contest area, the winner is told to get ready, the loser is out.
    ASSERT_TRUE(two->click(kFirstTable, "Btn_ToLoss"));
    for (Program* p : {one, two}) ASSERT_TRUE(status(*p, kFirstTable, kRoomOver)) << p->user().toStdString();
    for (Program* p : all) EXPECT_TRUE(gameStatusIs(*p, firstGame, 5)) << p->user().toStdString();
    EXPECT_TRUE(shows(*one, kReadyNext));
    EXPECT_TRUE(shows(*two, kOut));
    EXPECT_TRUE(scoreStateIs(*two, kFree));
    EXPECT_FALSE(one->boxes().contains(kOut));
    EXPECT_FALSE(two->boxes().contains(kReadyNext));
    // The first winner waits: no second round yet.
    EXPECT_FALSE(one->call("room", {{"room", kSecondRound}}).value("exists").toBool());

    ASSERT_TRUE(four->click(kSecondTable, "Btn_ToLoss"));
    for (Program* p : all) EXPECT_TRUE(gameStatusIs(*p, secondGame, 5)) << p->user().toStdString();
    EXPECT_TRUE(shows(*three, kReadyNext));
    EXPECT_TRUE(shows(*four, kOut));
    EXPECT_TRUE(scoreStateIs(*four, kFree));

    // The second round: both winners count down in its room, the first
    // winner guesses, and both play; the losers have no part in it.
    for (Program* p : {one, three}) {
        ASSERT_TRUE(status(*p, kSecondRound, kRunning)) << p->user().toStdString();
        EXPECT_TRUE(scoreStateIs(*p, kPlaying)) << p->user().toStdString();
    }
    const QString final = one->room(kSecondRound).value("game").toString();
    EXPECT_TRUE(final.endsWith(QStringLiteral("~2~1"))) << final.toStdString();
    EXPECT_EQ(three->room(kSecondRound).value("game").toString(), final);
    ASSERT_TRUE(guessAndStart(*one, *three, kSecondRound));
    for (Program* p : all) EXPECT_EQ(contestOf(*p, final), contest) << p->user().toStdString();
    for (Program* p : {two, four}) {
        EXPECT_FALSE(p->call("room", {{"room", kSecondRound}}).value("exists").toBool()) << p->user().toStdString();
        EXPECT_EQ(scoreState(*p), kFree) << p->user().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessScoreContestProgramsTest,
                         ::testing::Values(ScoreGame{"cchess", 1, "SBtn_AppCt_PS_CC"},
                                           ScoreGame{"ichess", 2, "SBtn_AppCt_PS_IC"}),
                         [](const ::testing::TestParamInfo<ScoreGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
