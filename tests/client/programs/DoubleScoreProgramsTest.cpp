// Two real Go programs in the double-score contest of the test peer: both
// register and pay, are paired in a contest room of their own and play
// until one resigns; each is told his own result with the money and asked
// whether to register again. Refused registrations show their texts, a
// cancel gives the fee back, and free entries move no money.

#include "ProgramsFixture.h"

#include "PeerContestScheduler.h"
#include "PeerDoubleScore.h"

namespace programs {
namespace {

const char* const kGoButton = "SBtn_DbScr_GO";
const qint32 kRoom = PeerDoubleScore::kFirstRoom;
const QString kAgain = QStringLiteral("是否继续报名");
const QString kWon = QStringLiteral("获得200铜币，您赢得了本局积分赛，是否继续报名？");
const QString kLost = QStringLiteral("您输掉了本局积分赛，是否继续报名？");
constexpr int kCancel = 2;

class DoubleScoreProgramsTest : public ProgramsTest {
protected:
    PeerDoubleScore& contests() { return peer.relay()->contestScheduler().doubleScore(); }

    static QJsonObject contest(Program& p, qint32 room = -1) { return p.call("contest", {{"room", room}}); }

    static bool goStateIs(Program& p, int state) {
        return p.waitFor({{"cmd", "contest"}},
                         [&](const QJsonObject& c) { return c.value("doubleStates").toArray().at(0).toInt() == state; },
                         kWaitMs);
    }

    // The hall's Go double-score button: registers, or cancels a waiting
    // registration.
    static bool press(Program& p) {
        return p.call("click", {{"name", kGoButton}, {"hidden", true}}).value("ok").toBool();
    }

    static bool shows(Program& p, const QString& text) {
        return p.waitFor({{"cmd", "boxes"}},
                         [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); }, kWaitMs);
    }

    static QString copper(Program& p) { return contest(p).value("copper").toString(); }

    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

TEST_F(DoubleScoreProgramsTest, TwoRegisteredPlayersPlayToAResignationAndEachIsToldHisResultAndMoney) {
    Program* black = open("demo", 0);
    Program* white = open("u1002", 0);
    ASSERT_TRUE(black && white);
    const qint64 start = PeerContestScheduler::kStartCopper;
    const qint64 fee = PeerDoubleScore::kFee;

    ASSERT_TRUE(press(*black));
    ASSERT_TRUE(goStateIs(*black, 1));
    EXPECT_EQ(copper(*black), QString::number(start - fee));
    EXPECT_FALSE(contest(*black, kRoom).value("exists").toBool());

    // The second registration makes the pair: both go into the game's room.
    ASSERT_TRUE(press(*white));
    for (Program* p : {black, white}) {
        ASSERT_TRUE(goStateIs(*p, 2)) << p->user().toStdString();
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kRoom}},
                               [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
    }
    EXPECT_EQ(copper(*white), QString::number(start - fee));
    ASSERT_TRUE(black->waitFor({{"cmd", "modal"}},
                               [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
                               kWaitMs));
    ASSERT_TRUE(black->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    const auto playing = [](const QJsonObject& c) { return c.value("playing").toBool(); };
    for (Program* p : {black, white}) {
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kRoom}}, playing, kWaitMs)) << p->user().toStdString();
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    EXPECT_EQ(contest(*white, kRoom).value("game"), contest(*black, kRoom).value("game"));

    // White resigns and declines another game; black wins both fees and
    // registers again.
    ASSERT_TRUE(white->call("answer", {{"text", kAgain}, {"answer", kCancel}}).value("ok").toBool());
    ASSERT_TRUE(white->click(kRoom, "Btn_ToLoss"));
    EXPECT_TRUE(shows(*black, kWon));
    EXPECT_TRUE(shows(*white, kLost));
    EXPECT_FALSE(white->boxes().join('\n').contains(QStringLiteral("获得")));
    ASSERT_TRUE(goStateIs(*white, 0));
    EXPECT_EQ(copper(*white), QString::number(start - fee));
    ASSERT_TRUE(goStateIs(*black, 1));
    EXPECT_EQ(copper(*black), QString::number(start + fee - fee));
    EXPECT_EQ(sentCount(3650), 3);
    EXPECT_TRUE(black->waitFor({{"cmd", "contest"}},
                               [](const QJsonObject& c) { return c.value("contests").toInt() == 0; }, kWaitMs));
}

TEST_F(DoubleScoreProgramsTest, RefusalsShowTheirTextsACancelPaysBackAndFreeEntriesMoveNoMoney) {
    Program* user = open("demo", 0);
    ASSERT_TRUE(user);
    const QString start = QString::number(PeerContestScheduler::kStartCopper);

    struct Refusal {
        qint32 code;
        const char* text;
    };
    for (const Refusal& r : {Refusal{15007, "现在不是报名时间。"}, Refusal{PeerDoubleScore::kNotEnoughMoney, "建议购买游戏币"}}) {
        contests().refuseNext("demo", r.code);
        ASSERT_TRUE(press(*user));
        EXPECT_TRUE(shows(*user, QString::fromUtf8(r.text))) << r.code;
        EXPECT_EQ(contest(*user).value("doubleStates").toArray().at(0).toInt(), 0) << r.code;
    }
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper);

    // Registered and cancelled: the fee goes and comes back.
    ASSERT_TRUE(press(*user));
    ASSERT_TRUE(goStateIs(*user, 1));
    EXPECT_EQ(copper(*user), QString::number(PeerContestScheduler::kStartCopper - PeerDoubleScore::kFee));
    ASSERT_TRUE(press(*user));
    ASSERT_TRUE(goStateIs(*user, 0));
    EXPECT_EQ(copper(*user), start);

    // Free entries: the short answers, the same states, the same money.
    contests().setFreeEntries(true);
    ASSERT_TRUE(press(*user));
    ASSERT_TRUE(goStateIs(*user, 1));
    ASSERT_TRUE(press(*user));
    ASSERT_TRUE(goStateIs(*user, 0));
    EXPECT_EQ(copper(*user), start);
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper);
    EXPECT_EQ(sentCount(3650), 4);
    EXPECT_EQ(sentCount(3653), 2);
}

}  // namespace
}  // namespace programs
