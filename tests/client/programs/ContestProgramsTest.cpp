// Two real Go programs in the score contest of the test peer: both register
// and pay from the contest tab, are paired in a contest room, guess the
// first mover and play until one resigns; the result reaches both and the
// winner is told to get ready for the next round. A refused registration
// and a refused fee show their texts and give the button back. The
// double-score contest pairs two registered players for one game and tells
// each his own result and money.

#include "ProgramsFixture.h"

#include "PeerContestScheduler.h"
#include "PeerDoubleScore.h"

namespace programs {
namespace {

const char* const kGoButton = "SBtn_AppCt_PS_GO";
const qint32 kScoreContestRoom = PeerContestScheduler::kFirstRoom;
// Texts the programs show.
const QString kNotRegistrationTime = QStringLiteral("现在不是报名时间。");
const QString kBuyMoney = QStringLiteral("建议购买游戏币");
const QString kNotStartedText = QStringLiteral("积分赛尚未开始。");
const char* const kDoubleGoButton = "SBtn_DbScr_GO";
const qint32 kDoubleRoom = PeerDoubleScore::kFirstRoom;
const QString kAgain = QStringLiteral("是否继续报名");
const QString kWon = QStringLiteral("获得200铜币，您赢得了本局积分赛，是否继续报名？");
const QString kLost = QStringLiteral("您输掉了本局积分赛，是否继续报名？");
constexpr int kCancel = 2;
constexpr qint32 kCodeNotRegistrationTime = 15007;

class ContestProgramsTest : public ProgramsTest {
protected:
    PeerContestScheduler& scheduler() { return peer.relay()->contestScheduler(); }
    PeerDoubleScore& doubles() { return scheduler().doubleScore(); }

    static QJsonObject contest(Program& p, qint32 room = -1) { return p.call("contest", {{"room", room}}); }

    static bool scoreStateIs(Program& p, int state) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) { return c.value("scoreStates").toArray().at(0).toInt() == state; }, kWaitMs);
    }

    static bool doubleStateIs(Program& p, int state) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) { return c.value("doubleStates").toArray().at(0).toInt() == state; }, kWaitMs);
    }

    // The hall's Go double-score button: registers, or cancels a waiting
    // registration.
    static bool pressDouble(Program& p) {
        return p.call("click", {{"name", kDoubleGoButton}, {"hidden", true}}).value("ok").toBool();
    }

    static QString copper(Program& p) { return contest(p).value("copper").toString(); }

    // The Go score button of p as the user sees it.
    static QJsonObject goButton(Program& p) {
        return p.call("widgets").value("controls").toObject().value(kGoButton).toObject();
    }

    static bool buttonIs(Program& p, bool enabled) {
        return p.waitFor(
            {{"cmd", "widgets"}},
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(kGoButton).toObject().value("enabled").toBool() == enabled;
            },
            kWaitMs);
    }

    // The right column's contest button opens the contest tab.
    static bool openArea(Program& p) {
        return p.call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool() &&
               p.waitFor(
                   {{"cmd", "widgets"}},
                   [](const QJsonObject& w) {
                       return w.value("controls").toObject().value(kGoButton).toObject().value("visible").toBool();
                   },
                   kWaitMs);
    }

    static bool register_(Program& p) { return p.call("click", {{"name", kGoButton}}).value("ok").toBool(); }

    static bool shows(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }

    // p's hall lists n registrations waiting in a contest level.
    static bool waiting(Program& p, const QString& n) {
        return p.waitFor(
            {{"cmd", "rows"}, {"name", "LstVw_RgsIf_All"}},
            [&](const QJsonObject& r) {
                const QJsonArray rows = r.value("rows").toArray();
                return rows.size() == 1 && rows.first().toArray().at(4).toString() == n;
            },
            kWaitMs);
    }

    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

TEST_F(ContestProgramsTest, TwoRegisteredPlayersArePairedPlayToAResignationAndTheWinnerIsAskedToGetReady) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    ASSERT_TRUE(black && white);
    ASSERT_TRUE(openArea(*black) && openArea(*white));
    const QString apply = goButton(*black).value("text").toString();

    // The first registration pays the fee and waits for an opponent.
    ASSERT_TRUE(register_(*black));
    ASSERT_TRUE(scoreStateIs(*black, 1));
    // The count the tab shows is the one the server pairs by: a table of two.
    EXPECT_TRUE(contest(*black).value("pane").toString().contains(QStringLiteral("已报名【 1 】人，还差【 1 】人开赛")))
        << contest(*black).value("pane").toString().toStdString();
    const qint64 paid = PeerContestScheduler::kStartCopper - PeerContestScheduler::kFee;
    EXPECT_EQ(contest(*black).value("copper").toString(), QString::number(paid));
    EXPECT_NE(goButton(*black).value("text").toString(), apply);
    EXPECT_EQ(contest(*black, kScoreContestRoom).value("exists").toBool(), false);
    EXPECT_TRUE(waiting(*white, QStringLiteral("1")));

    // The second one makes the pair: both play round 1 in the contest room.
    ASSERT_TRUE(register_(*white));
    for (Program* p : {black, white}) {
        ASSERT_TRUE(scoreStateIs(*p, 2)) << p->user().toStdString();
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kScoreContestRoom}},
            [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
        EXPECT_EQ(contest(*p).value("contests").toInt(), 1);
        EXPECT_FALSE(goButton(*p).value("enabled").toBool());
    }
    EXPECT_EQ(contest(*white).value("copper").toString(), QString::number(paid));
    // The pair's registrations are taken: no one waits any more.
    EXPECT_TRUE(waiting(*black, QStringLiteral("0")));
    // The first player guesses who moves first.
    ASSERT_TRUE(black->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(black->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    const auto playing = [](const QJsonObject& c) { return c.value("playing").toBool(); };
    for (Program* p : {black, white})
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kScoreContestRoom}}, playing, kWaitMs))
            << p->user().toStdString();
    // A program whose window is not the active one reminds its player of
    // the start; he goes into the room.
    for (Program* p : {black, white}) {
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    const QJsonObject started = contest(*black, kScoreContestRoom);
    EXPECT_EQ(contest(*white, kScoreContestRoom).value("game"), started.value("game"));
    // Both rooms name the players with their levels as the hall lists them.
    for (Program* p : {black, white}) {
        const QJsonObject c = p->controls(kScoreContestRoom);
        QStringList names;
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key().endsWith(QLatin1String("Name"))) names << it->toObject().value("text").toString();
        EXPECT_TRUE(names.contains(QStringLiteral("Demo ( 9级 )")) && names.contains(QStringLiteral("Ruoshui ( 4级 )")))
            << p->user().toStdString() << ": " << names.join(QLatin1Char('|')).toStdString();
    }

    // White resigns: both rooms end, the scheduler's result reaches both
    // areas, and only the winner is told to get ready for the next round.
    // The game lasts longer than the buttons' pause after a registration.
    ASSERT_TRUE(advanceAll({black, white}, 6000));
    ASSERT_TRUE(white->click(kScoreContestRoom, "Btn_ToLoss"));
    const auto over = [](const QJsonObject& c) {
        return c.value("over").toBool() && c.value("gameStatus").toInt() == 5;
    };
    for (Program* p : {black, white})
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kScoreContestRoom}}, over, kWaitMs))
            << p->user().toStdString() << ": " << compact(contest(*p, kScoreContestRoom)).toStdString();
    EXPECT_TRUE(shows(*black, kReadyNext));
    EXPECT_FALSE(white->boxes().contains(kReadyNext));
    // The loser is out: his score button, in the contest tab and in the
    // hall alike, offers a new registration again.
    const auto offersRegistration = [](const QJsonObject& w) {
        const QJsonObject c = w.value("controls").toObject();
        const QJsonObject area = c.value(kGoButton).toObject(), hall = c.value("SBtn_AppPSCt").toObject();
        return area.value("text").toString() == QStringLiteral("报名围棋积分赛") && area.value("enabled").toBool() &&
               hall.value("text").toString() == QStringLiteral("积分赛") && hall.value("enabled").toBool();
    };
    EXPECT_TRUE(white->waitFor({{"cmd", "widgets"}}, offersRegistration, kWaitMs));
}

// Logins while a score contest's game goes on: a player who comes back is
// shown playing it, his button closed; a user who comes late finds the
// contest and its game, and is free to register.
TEST_F(ContestProgramsTest, ALoginDuringARunningScoreGameShowsThePlayerPlayingAndTheContestToAll) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    ASSERT_TRUE(black && white && openArea(*black) && openArea(*white));
    const QString apply = goButton(*black).value("text").toString();
    for (Program* p : {black, white}) ASSERT_TRUE(register_(*p)) << p->user().toStdString();
    for (Program* p : {black, white}) ASSERT_TRUE(scoreStateIs(*p, 2)) << p->user().toStdString();
    ASSERT_TRUE(white->quit());

    Program* back = open("u1002", kGo);
    Program* late = open("u1003", kGo);
    ASSERT_TRUE(back && late && openArea(*back) && openArea(*late));
    const auto holdsGame = [](const QJsonObject& c) { return c.value("contests").toInt() == 1; };
    for (Program* p : {back, late})
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}}, holdsGame, kWaitMs)) << compact(contest(*p)).toStdString();
    ASSERT_TRUE(scoreStateIs(*back, 2)) << compact(contest(*back)).toStdString();
    EXPECT_EQ(contest(*back).value("scoreParts").toInt(), 1);
    EXPECT_TRUE(buttonIs(*back, false));
    EXPECT_NE(goButton(*back).value("text").toString(), apply);
    // The hall's score button says the same as the contest tab's.
    const auto hallButton = [](Program& p) {
        return p.call("widgets").value("controls").toObject().value("SBtn_AppPSCt").toObject();
    };
    EXPECT_EQ(hallButton(*back).value("text").toString(), QStringLiteral("取消积分赛"));
    EXPECT_FALSE(hallButton(*back).value("enabled").toBool());
    // The pane shows the contest's game with both players.
    EXPECT_TRUE(contest(*late).value("pane").toString().contains(QStringLiteral("Ruoshui")))
        << contest(*late).value("pane").toString().toStdString();
    EXPECT_EQ(contest(*late).value("scoreStates").toArray().at(0).toInt(), 0);
    EXPECT_EQ(contest(*late).value("scoreParts").toInt(), 0);
    EXPECT_TRUE(buttonIs(*late, true));
    EXPECT_EQ(goButton(*late).value("text").toString(), apply);
    EXPECT_EQ(hallButton(*late).value("text").toString(), QStringLiteral("积分赛"));
    EXPECT_TRUE(hallButton(*late).value("enabled").toBool());
}

TEST_F(ContestProgramsTest, ARefusedRegistrationAndARefusedFeeShowTheirTextsAndGiveTheButtonBack) {
    Program* user = open("demo", kGo);
    ASSERT_TRUE(user && openArea(*user));

    scheduler().refuseNext("demo", kCodeNotRegistrationTime);
    ASSERT_TRUE(register_(*user));
    EXPECT_TRUE(shows(*user, kNotRegistrationTime));
    EXPECT_TRUE(buttonIs(*user, true));
    EXPECT_EQ(contest(*user).value("scoreStates").toArray().at(0).toInt(), 0);

    // Too little copper on the server: the offer to buy money.
    scheduler().setCopper("demo", PeerContestScheduler::kFee - 1);
    ASSERT_TRUE(register_(*user));
    EXPECT_TRUE(shows(*user, kBuyMoney));
    EXPECT_TRUE(buttonIs(*user, true));
    EXPECT_EQ(contest(*user).value("scoreStates").toArray().at(0).toInt(), 0);
    EXPECT_EQ(scheduler().copperOf("demo"), PeerContestScheduler::kFee - 1);
    EXPECT_EQ(sentCount(3551), 2);
}

// A contest manager switches the score contests off and on from his
// management dialog; every program learns it, and a user's registration
// waits for them to be on again.
TEST_F(ContestProgramsTest, AManagerSwitchesTheScoreContestsOffAndOnAndAUsersRegistrationFollows) {
    Program* user = open("demo", kGo);
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(user && manager);
    ASSERT_TRUE(openArea(*user));
    ASSERT_TRUE(manager->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    const auto inDialog = [](QJsonObject command) {
        command.insert("window", kManagerDialog);
        return command;
    };
    const auto enabled = [&](const char* name, bool is) {
        return manager->waitFor(
            inDialog({{"cmd", "widgets"}}),
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(name).toObject().value("enabled").toBool() == is;
            },
            kWaitMs);
    };
    const auto openIs = [](Program& p, bool open) {
        return p.waitFor(
            {{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("scoreOpen").toBool() == open; }, kWaitMs);
    };
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_8"}})).value("ok").toBool());
    ASSERT_TRUE(enabled("SBtn_ZKScrCtStop", true));
    EXPECT_TRUE(enabled("SBtn_ZKScrCtStart", false));

    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_ZKScrCtStop"}})).value("ok").toBool());
    for (Program* p : {user, manager}) EXPECT_TRUE(openIs(*p, false)) << p->user().toStdString();
    EXPECT_TRUE(enabled("SBtn_ZKScrCtStart", true));
    EXPECT_TRUE(enabled("SBtn_ZKScrCtStop", false));
    EXPECT_TRUE(
        manager->call("grab", inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsScoreContestsOff.png")}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(register_(*user));
    EXPECT_TRUE(shows(*user, kNotStartedText));
    EXPECT_TRUE(buttonIs(*user, true));
    EXPECT_EQ(contest(*user).value("scoreStates").toArray().at(0).toInt(), 0);

    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_ZKScrCtStart"}})).value("ok").toBool());
    for (Program* p : {user, manager}) EXPECT_TRUE(openIs(*p, true)) << p->user().toStdString();
    EXPECT_TRUE(enabled("SBtn_ZKScrCtStop", true));
    ASSERT_TRUE(register_(*user));
    EXPECT_TRUE(scoreStateIs(*user, 1));
    EXPECT_TRUE(scheduler().active());
}

TEST_F(ContestProgramsTest,
       ADoubleScoreGameBetweenTwoRegisteredPlayersEndsInAResignationAndEachIsToldHisResultAndMoney) {
    Program* black = open("demo", 0);
    Program* white = open("u1002", 0);
    ASSERT_TRUE(black && white);
    const qint64 start = PeerContestScheduler::kStartCopper;
    const qint64 fee = PeerDoubleScore::kFee;

    ASSERT_TRUE(pressDouble(*black));
    ASSERT_TRUE(doubleStateIs(*black, 1));
    EXPECT_EQ(copper(*black), QString::number(start - fee));
    EXPECT_FALSE(contest(*black, kDoubleRoom).value("exists").toBool());

    // The second registration makes the pair: both go into the game's room.
    ASSERT_TRUE(pressDouble(*white));
    for (Program* p : {black, white}) {
        ASSERT_TRUE(doubleStateIs(*p, 2)) << p->user().toStdString();
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kDoubleRoom}},
            [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
    }
    EXPECT_EQ(copper(*white), QString::number(start - fee));
    ASSERT_TRUE(black->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(black->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    const auto playing = [](const QJsonObject& c) { return c.value("playing").toBool(); };
    for (Program* p : {black, white}) {
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kDoubleRoom}}, playing, kWaitMs))
            << p->user().toStdString();
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    EXPECT_EQ(contest(*white, kDoubleRoom).value("game"), contest(*black, kDoubleRoom).value("game"));

    // White resigns and declines another game; black wins both fees and
    // registers again.
    ASSERT_TRUE(white->call("answer", {{"text", kAgain}, {"answer", kCancel}}).value("ok").toBool());
    ASSERT_TRUE(white->click(kDoubleRoom, "Btn_ToLoss"));
    EXPECT_TRUE(shows(*black, kWon));
    EXPECT_TRUE(shows(*white, kLost));
    EXPECT_FALSE(white->boxes().join('\n').contains(QStringLiteral("获得")));
    ASSERT_TRUE(doubleStateIs(*white, 0));
    EXPECT_EQ(copper(*white), QString::number(start - fee));
    ASSERT_TRUE(doubleStateIs(*black, 1));
    EXPECT_EQ(copper(*black), QString::number(start + fee - fee));
    EXPECT_EQ(sentCount(3650), 3);
    EXPECT_TRUE(black->waitFor(
        {{"cmd", "contest"}}, [](const QJsonObject& c) { return c.value("contests").toInt() == 0; }, kWaitMs));
}

TEST_F(ContestProgramsTest, ADoubleScoreRefusalShowsItsTextACancelPaysBackAndFreeEntriesMoveNoMoney) {
    Program* user = open("demo", 0);
    ASSERT_TRUE(user);
    const QString start = QString::number(PeerContestScheduler::kStartCopper);

    struct Refusal {
        qint32 code;
        const char* text;
    };
    for (const Refusal& r :
         {Refusal{15007, "现在不是报名时间。"}, Refusal{PeerDoubleScore::kNotEnoughMoney, "建议购买游戏币"}}) {
        doubles().refuseNext("demo", r.code);
        ASSERT_TRUE(pressDouble(*user));
        EXPECT_TRUE(shows(*user, QString::fromUtf8(r.text))) << r.code;
        EXPECT_EQ(contest(*user).value("doubleStates").toArray().at(0).toInt(), 0) << r.code;
    }
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper);

    // Registered and cancelled: the fee goes and comes back.
    ASSERT_TRUE(pressDouble(*user));
    ASSERT_TRUE(doubleStateIs(*user, 1));
    EXPECT_EQ(copper(*user), QString::number(PeerContestScheduler::kStartCopper - PeerDoubleScore::kFee));
    ASSERT_TRUE(pressDouble(*user));
    ASSERT_TRUE(doubleStateIs(*user, 0));
    EXPECT_EQ(copper(*user), start);

    // Free entries: the short answers, the same states, the same money.
    doubles().setFreeEntries(true);
    ASSERT_TRUE(pressDouble(*user));
    ASSERT_TRUE(doubleStateIs(*user, 1));
    ASSERT_TRUE(pressDouble(*user));
    ASSERT_TRUE(doubleStateIs(*user, 0));
    EXPECT_EQ(copper(*user), start);
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper);
    EXPECT_EQ(sentCount(3650), 4);
    EXPECT_EQ(sentCount(3653), 2);
}

}  // namespace
}  // namespace programs
