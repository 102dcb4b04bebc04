// The main window between real programs: an accepted game application
// gives up the applicant's own double-score registration in Go, Chinese
// chess and chess, while a refused one keeps it; and a player's window
// names the room shown and lets him call a manager while his game runs.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

namespace programs {
namespace {

const QString kRefused = QStringLiteral("拒绝了您的对局请求。");
const QString kAccepted = QStringLiteral("同意了您的对局请求。");
constexpr qint32 kDoubleApply = 3650;
constexpr qint32 kDoubleCancel = 3653;

struct Game {
    int kind;
    const char* doubleButton;
};

class MainWindowProgramsTest : public ProgramsTest {
protected:
    int sentCount(qint32 op) const {
        int n = 0;
        for (const TestPeer::Received& r : peer.received())
            if (r.op == op) ++n;
        return n;
    }

    static bool doubleStateIs(Program& p, int game, int state) {
        return p.waitFor(
            {{"cmd", "contest"}, {"room", -1}},
            [&](const QJsonObject& c) { return c.value("doubleStates").toArray().at(game).toInt() == state; }, kWaitMs);
    }

    // The text of a control of the main window.

    // applicant applies to asked, who answers with his dialog's button.
    static bool answered(Program& applicant, Program& asked, const char* button) {
        return applicant.call("apply", {{"user", asked.user()}}).value("ok").toBool() &&
               asked.waitForModal("TDialogInvate") &&
               asked.call("click", {{"modal", true}, {"name", button}}).value("ok").toBool();
    }
};

class DoubleScoreApplyTest : public MainWindowProgramsTest, public ::testing::WithParamInterface<Game> {};

TEST_P(DoubleScoreApplyTest, ARefusalKeepsTheRegistrationAnAcceptanceCancelsIt) {
    const Game game = GetParam();
    Program* applicant = open("demo", game.kind);
    Program* asked = open("u1002", game.kind);
    ASSERT_TRUE(applicant && asked);
    ASSERT_TRUE(applicant->call("click", {{"name", game.doubleButton}, {"hidden", true}}).value("ok").toBool());
    ASSERT_TRUE(doubleStateIs(*applicant, game.kind, 1));
    ASSERT_EQ(sentCount(kDoubleApply), 1);

    ASSERT_TRUE(answered(*applicant, *asked, "But_CANCEL"));
    ASSERT_TRUE(hallShows(*applicant, kRefused));
    EXPECT_EQ(applicant->call("contest", {{"room", -1}}).value("doubleStates").toArray().at(game.kind).toInt(), 1);
    EXPECT_EQ(sentCount(kDoubleCancel), 0);

    ASSERT_TRUE(answered(*applicant, *asked, "But_OK"));
    ASSERT_TRUE(hallShows(*applicant, kAccepted));
    EXPECT_TRUE(doubleStateIs(*applicant, game.kind, 0));
    EXPECT_EQ(sentCount(kDoubleCancel), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, DoubleScoreApplyTest,
                         ::testing::Values(Game{0, "SBtn_DbScr_GO"}, Game{1, "SBtn_DbScr_CC"},
                                           Game{2, "SBtn_DbScr_IC"}),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return std::string(info.param.doubleButton).substr(11);
                         });

TEST_F(MainWindowProgramsTest, APlayersWindowNamesItsRoomAndMayCallAManagerWhileHePlays) {
    Program* a = open("demo", kChess);
    Program* b = open("u1002", kChess);
    ASSERT_TRUE(a && b);
    // Before any room: the hall's title, and nobody to call.
    const auto mainTitle = [](Program& p) {
        for (const QJsonValue w : p.call("windows").value("windows").toArray())
            if (w.toObject().value("class").toString() == "TZKMForm") return w.toObject().value("title").toString();
        return QString();
    };
    const auto mayCall = [](Program& p) {
        return p.call("widgets")
            .value("controls")
            .toObject()
            .value("SBtn_CallManager")
            .toObject()
            .value("enabled")
            .toBool();
    };
    EXPECT_FALSE(mayCall(*a));

    const QJsonObject rule{{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}};
    const qint32 room = pair(*a, *b, QStringLiteral("TDlgICGmConsult"), rule);
    ASSERT_GT(room, 0);
    // The room's own title: its number, its game and kind, and the players.
    const QString roomTitle = QString::number(room) + QStringLiteral("号国对弈室");
    for (Program* p : {a, b}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainTitle(*p).contains(roomTitle + "   "); }, kWaitMs))
            << mainTitle(*p).toStdString();
        EXPECT_TRUE(mainTitle(*p).contains(QStringLiteral(" VS "))) << mainTitle(*p).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mayCall(*p); }, kWaitMs)) << p->user().toStdString();
    }
}

}  // namespace
}  // namespace programs
