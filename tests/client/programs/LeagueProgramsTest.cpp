// Two real Go programs in a knockout league of the test peer: both apply
// from the contest tab, the level's first stage opens, both get ready, are
// paired in a contest room and play until one resigns; the result reaches
// both, each gets his standing, and both are asked to get ready for the
// next game: the winner says yes and is ready again, the loser says no.

#include "ProgramsFixture.h"

#include "PeerLeagueScheduler.h"

namespace programs {
namespace {

constexpr int kGo = 0;
const char* const kKnockoutButton = "SBtn_AppCtIn_JS_GO";
const qint32 kRoom = PeerLeagueScheduler::kFirstRoom;
const QString kNextGame = QStringLiteral("本局已结束，是否继续参加下一轮淘汰赛？");
// Knockout states of the area: ready sent, playing, may apply, may get ready.
constexpr int kReadySent = 1, kPlaying = 2, kMayApply = 3, kMayReady = 4;

class LeagueProgramsTest : public ProgramsTest {
protected:
    static QJsonObject contest(Program& p, qint32 room = -1) { return p.call("contest", {{"room", room}}); }

    static bool knockoutIs(Program& p, int state) {
        return p.waitFor({{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("knockoutGo").toInt() == state; },
                         kWaitMs);
    }

    static QJsonObject button(Program& p) {
        return p.call("widgets").value("controls").toObject().value(kKnockoutButton).toObject();
    }

    // Waits until the knockout button can be used, then clicks it.
    static bool clickButton(Program& p) {
        return p.waitFor({{"cmd", "widgets"}},
                         [](const QJsonObject& w) {
                             return w.value("controls").toObject().value(kKnockoutButton).toObject().value("enabled").toBool();
                         },
                         kWaitMs) &&
               p.call("click", {{"name", kKnockoutButton}}).value("ok").toBool();
    }

    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

TEST_F(LeagueProgramsTest, TwoEntrantsApplyGetReadyPlayAGameAndAreAskedForTheNext) {
    peer.relay()->leagueScheduler().openLeague(kGo);
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    ASSERT_TRUE(black && white);
    // The right column's contest button brings the contest tab.
    for (Program* p : {black, white})
        ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool()) << p->user().toStdString();

    // The league is open to both: each applies.
    for (Program* p : {black, white}) {
        ASSERT_TRUE(knockoutIs(*p, kMayApply)) << p->user().toStdString();
        ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    }
    // Two entrants open the first stage: the buttons ask for readiness.
    for (Program* p : {black, white}) {
        ASSERT_TRUE(knockoutIs(*p, kMayReady)) << p->user().toStdString();
        ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    }
    EXPECT_EQ(sentCount(3519), 2);

    // Both ready: the pair plays in a contest room of its own.
    for (Program* p : {black, white}) {
        ASSERT_TRUE(knockoutIs(*p, kPlaying)) << p->user().toStdString() << compact(contest(*p)).toStdString();
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kRoom}},
                               [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
        EXPECT_FALSE(button(*p).value("enabled").toBool());
    }
    ASSERT_TRUE(black->waitFor({{"cmd", "modal"}},
                               [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
                               kWaitMs));
    ASSERT_TRUE(black->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    const auto playing = [](const QJsonObject& c) { return c.value("playing").toBool(); };
    for (Program* p : {black, white})
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kRoom}}, playing, kWaitMs)) << p->user().toStdString();
    for (Program* p : {black, white}) {
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    EXPECT_EQ(contest(*white, kRoom).value("game"), contest(*black, kRoom).value("game"));
    EXPECT_EQ(contest(*black, kRoom).value("gameStatus").toInt(), 3);

    // White resigns: the result and the standings reach both; each is asked
    // about the next game, and the winner's yes readies him again.
    const int readies = sentCount(3521);
    white->call("answer", {{"text", kNextGame}, {"answer", 2}});
    ASSERT_TRUE(white->click(kRoom, "Btn_ToLoss"));
    // A finished game of a knockout stage leaves the contest store.
    const auto over = [](const QJsonObject& c) { return c.value("over").toBool() && c.value("gameStatus").toInt() == -1; };
    for (Program* p : {black, white})
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kRoom}}, over, kWaitMs))
            << p->user().toStdString() << ": " << compact(contest(*p, kRoom)).toStdString();
    ASSERT_TRUE(black->waitFor({{"cmd", "contest"}},
                               [](const QJsonObject& c) { return c.value("leagueWins").toInt() == 1; }, kWaitMs))
        << compact(contest(*black)).toStdString();
    EXPECT_EQ(contest(*black).value("leagueScore").toInt(), 2);
    ASSERT_TRUE(white->waitFor({{"cmd", "contest"}},
                               [](const QJsonObject& c) { return c.value("leagueLosses").toInt() == 1; }, kWaitMs));
    EXPECT_EQ(contest(*white).value("leagueScore").toInt(), 0);
    EXPECT_TRUE(black->boxes().contains(kNextGame) || black->waitFor({{"cmd", "boxes"}}, [](const QJsonObject& b) {
        return b.value("shown").toArray().contains(kNextGame);
    }, kWaitMs));
    EXPECT_TRUE(white->waitFor({{"cmd", "boxes"}},
                               [](const QJsonObject& b) { return b.value("shown").toArray().contains(kNextGame); },
                               kWaitMs));
    EXPECT_TRUE(knockoutIs(*black, kReadySent));
    EXPECT_EQ(sentCount(3521), readies + 1);
}

}  // namespace
}  // namespace programs
