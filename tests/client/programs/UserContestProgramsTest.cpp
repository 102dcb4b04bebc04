// Two real programs and the user-created contests of the test peer: both
// list the contests; one user tries a contest whose fee is more than his
// copper (refused before anything is sent), then registers for another;
// the peer takes the fee, and both lists show the new entrant count. The
// owner's start opens the rounds, whose games both play in contest rooms;
// a user who logs in while a game is under way holds it too.

#include "ProgramsFixture.h"

#include "PeerContestScheduler.h"
#include "PeerUserContests.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

namespace programs {
namespace {

constexpr int kUsersColumn = 5;  // the id, then the list's columns
constexpr int kStageColumn = 7;
const QString kCheap = QStringLiteral("1~csm~0~12~2026~1~A");
const QString kDear = QStringLiteral("2~csm~0~12~2026~1~B");
constexpr qint32 kFee = 300;

class UserContestProgramsTest : public ProgramsTest {
protected:
    void SetUp() override {
        ProgramsTest::SetUp();
        PeerUserContests::Contest cheap;
        cheap.id = kCheap;
        cheap.owner = QStringLiteral("棋友甲");
        cheap.name = QStringLiteral("秋季个人对抗赛");
        cheap.fee = kFee;
        userContests().add(cheap);
        PeerUserContests::Contest dear = cheap;
        dear.id = kDear;
        dear.name = QStringLiteral("高额对抗赛");
        dear.fee = 2000000000;
        userContests().add(dear);
    }

    PeerUserContests& userContests() { return peer.relay()->userContests(); }

    // The entrant count that p's hall list shows for the contest; -1 when not listed.
    static int listedUsers(Program& p, const QString& id) {
        const QJsonArray rows = p.call("userContests").value("rows").toArray();
        for (const QJsonValue& row : rows)
            if (row.toArray().at(0).toString() == id) return row.toArray().at(kUsersColumn).toString().toInt();
        return -1;
    }

    // p's hall list shows the contest's stage or round as text.
    static bool listsStage(Program& p, const QString& id, const QString& stage) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                for (const QJsonValue& row : s.value("rows").toArray())
                    if (row.toArray().at(0).toString() == id) return row.toArray().at(kStageColumn).toString() == stage;
                return false;
            },
            kWaitMs);
    }

    static bool listsUsers(Program& p, const QString& id, int users) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                for (const QJsonValue& row : s.value("rows").toArray())
                    if (row.toArray().at(0).toString() == id)
                        return row.toArray().at(kUsersColumn).toString().toInt() == users;
                return false;
            },
            kWaitMs);
    }

    static bool registerFor(Program& p, const QString& id, qint32 side) {
        return p.call("registerUserContest", {{"contest", id}, {"side", side}}).value("ok").toBool();
    }

    static bool shows(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }

    // A kind-11 match that demo owns.
    static PeerUserContests::Contest match(const QString& id, const QString& name) {
        PeerUserContests::Contest c;
        c.id = id;
        c.ownerId = "demo";
        c.owner = QStringLiteral("棋友乙");
        c.name = name;
        c.kind = 11;
        return c;
    }

    // a registers on side 1, then b on side 2; both lists count the two.
    static void registerBoth(Program& a, Program& b, const QString& id) {
        for (Program* p : {&a, &b}) ASSERT_TRUE(listsUsers(*p, id, 0)) << p->user().toStdString();
        ASSERT_TRUE(registerFor(a, id, 1));
        ASSERT_TRUE(listsUsers(b, id, 1));
        ASSERT_TRUE(registerFor(b, id, 2));
        for (Program* p : {&a, &b}) ASSERT_TRUE(listsUsers(*p, id, 2)) << p->user().toStdString();
    }

    // A click on a control of the management dialog.
    static bool manageClick(Program& owner, const char* name) {
        return owner.call("click", {{"window", "TDlgCsmCntManage"}, {"name", name}}).value("ok").toBool();
    }

    // Waits until the management dialog's state passes check.
    static bool managing(Program& owner, const std::function<bool(const QJsonObject&)>& check) {
        return owner.waitFor(
            {{"cmd", "userContests"}}, [&](const QJsonObject& s) { return check(s.value("manage").toObject()); },
            kWaitMs);
    }

    // The hall's menu opens the management dialog, which shows the contest.
    static void openManagement(Program& owner, const QString& id) {
        ASSERT_TRUE(owner.call("action", {{"name", "Mn_CsmCt_Mng"}}).value("ok").toBool());
        ASSERT_TRUE(managing(owner, [&](const QJsonObject& m) {
            return m.value("shown").toString() == id && !m.value("waiting").toBool();
        })) << compact(owner.call("userContests")).toStdString();
    }

    // The owner pauses registration from the management dialog.
    static void pauseRegistration(Program& owner) {
        ASSERT_TRUE(manageClick(owner, "SBtn_BsMng_RgsStop"));
        ASSERT_TRUE(managing(owner, [](const QJsonObject& m) {
            return !m.value("waiting").toBool() && m.value("status").toString() == QStringLiteral("操作成功。");
        })) << compact(owner.call("userContests")).toStdString();
    }

    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

TEST_F(UserContestProgramsTest, ARegistrationPaysTheFeeAndBothListsCountTheNewEntrant) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(listsUsers(*p, kCheap, 0))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
        EXPECT_EQ(listedUsers(*p, kDear), 0);
    }
    // The copper the server's money messages tell the program.
    ASSERT_TRUE(
        ann->call("setCopper", {{"copper", QString::number(PeerContestScheduler::kStartCopper)}}).value("ok").toBool());

    // More than the own copper: the program offers money and sends nothing.
    ASSERT_TRUE(registerFor(*ann, kDear, 1));
    EXPECT_TRUE(shows(*ann, QStringLiteral("您的游戏币不足2,000,000,000铜币，建议购买游戏币。")));
    EXPECT_EQ(sentCount(3816), 0);

    // An affordable fee: registered on side 1, the peer takes the fee and
    // both programs count the entrant.
    ASSERT_TRUE(registerFor(*ann, kCheap, 1));
    for (Program* p : {ann, bob})
        EXPECT_TRUE(listsUsers(*p, kCheap, 1))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
    // Registered from no information dialog, the program tells it nowhere else.
    EXPECT_FALSE(ann->boxes().contains(QStringLiteral("操作成功。")));
    EXPECT_EQ(sentCount(3816), 1);
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper - kFee);
    const PeerUserContests::Contest* held = userContests().find(kCheap);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->entrants.count("demo"), 1u);
    EXPECT_EQ(ann->call("userContests").value("entrants").toObject().value(kCheap).toObject().value("entrants").toInt(),
              1);
    EXPECT_EQ(listedUsers(*bob, kDear), 0);

    // A second registration of the same user is refused by the program's own check.
    ASSERT_TRUE(registerFor(*ann, kCheap, 2));
    EXPECT_TRUE(shows(*ann, QStringLiteral("您已报名。")));
    EXPECT_EQ(sentCount(3816), 1);
}

// A one-game contest: each user registers on his side, an onlooker backs
// side 1 with his copper, the owner starts it, and both players' programs
// see the investment, the playing stage, round 1 and the pairing.
TEST_F(UserContestProgramsTest, TheOwnerStartsTheContestAndBothSeeTheFirstRound) {
    PeerUserContests::Contest duel = match(QStringLiteral("3~csm~0~11~2026~1~C"), QStringLiteral("友谊对抗赛"));
    duel.investable = true;
    duel.leastInvestment = 10000;
    userContests().add(duel);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* cy = open("u1002", kGo);
    ASSERT_TRUE(ann && bob && cy);
    ASSERT_NO_FATAL_FAILURE(registerBoth(*ann, *bob, duel.id));

    // The onlooker invests: more than his copper is refused at home, an
    // affordable amount reaches the peer and both players' records.
    ASSERT_TRUE(cy->call("setCopper", {{"copper", "15000"}}).value("ok").toBool());
    ASSERT_TRUE(cy->call("investInUserContest", {{"contest", duel.id}, {"side", "1"}, {"amount", "20000"}})
                    .value("ok")
                    .toBool());
    EXPECT_TRUE(shows(*cy, QStringLiteral("您的游戏币不足20,000铜币，建议购买游戏币。")));
    EXPECT_EQ(sentCount(3819), 0);
    ASSERT_TRUE(cy->call("investInUserContest", {{"contest", duel.id}, {"side", "1"}, {"amount", "10000"}})
                    .value("ok")
                    .toBool());
    const auto invested = [&duel](const QJsonObject& s) {
        return s.value("entrants").toObject().value(duel.id).toObject().value("investments").toInt() == 1;
    };
    for (Program* p : {ann, bob, cy})
        EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, invested, kWaitMs)) << p->user().toStdString();
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1002"), PeerContestScheduler::kStartCopper - 10000);

    // Only the owner's start is sent; the server opens round 1.
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", duel.id}, {"mark", 3}}).value("ok").toBool());
    const auto started = [&duel](const QJsonObject& s) {
        const QJsonObject held = s.value("entrants").toObject().value(duel.id).toObject();
        return held.value("stage").toInt() == 3 && held.value("round").toInt() == 1 &&
               held.value("pairings").toArray().size() == 1;
    };
    for (Program* p : {ann, bob})
        EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, started, kWaitMs))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString() << " "
            << compact(p->call("boxes")).toStdString();
    EXPECT_EQ(sentCount(3810), 1);
    EXPECT_EQ(userContests().find(duel.id)->stage, 3);
}

// A user who only lists a contest, holding none of its details, sees its
// first round open in the hall's list.
TEST_F(UserContestProgramsTest, AnOnlookersListShowsTheRoundThatOpens) {
    PeerUserContests::Contest duel = match(QStringLiteral("2~csm~0~51~demo~2026~J"), QStringLiteral("围观对抗赛"));
    userContests().add(duel);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* cai = open("u1003", kGo);
    ASSERT_TRUE(ann && bob && cai);
    ASSERT_NO_FATAL_FAILURE(registerBoth(*ann, *bob, duel.id));
    ASSERT_TRUE(listsUsers(*cai, duel.id, 2));
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", duel.id}, {"mark", 3}}).value("ok").toBool());
    for (Program* p : {ann, cai})
        EXPECT_TRUE(listsStage(*p, duel.id, QStringLiteral("第1轮")))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
    EXPECT_FALSE(cai->call("userContests").value("entrants").toObject().contains(duel.id));
}

// A user who logs in while round 1's game is under way holds that game of
// the contest in his program, as the players' programs learnt it.
TEST_F(UserContestProgramsTest, AUserWhoLogsInWhileARoundRunsHoldsItsGame) {
    PeerUserContests::Contest duel = match(QStringLiteral("5~csm~0~11~2026~1~E"), QStringLiteral("午间对抗赛"));
    userContests().add(duel);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_NO_FATAL_FAILURE(registerBoth(*ann, *bob, duel.id));
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", duel.id}, {"mark", 3}}).value("ok").toBool());
    const PeerUserContests::Contest* held = userContests().find(duel.id);
    ASSERT_TRUE(held);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held->pairings.size() == 1 && held->pairings[0].room != 0; }, kWaitMs));
    const QString game = held->pairings[0].game.game;
    const auto holds = [&](const QJsonObject& g) {
        return g.value("held").toBool() && g.value("contest").toString() == duel.id &&
               g.value("room").toInt() == held->pairings[0].room &&
               g.value("status").toInt() == held->pairings[0].status &&
               g.value("players") == QJsonArray{"demo", "u1001"};
    };
    ASSERT_TRUE(ann->waitFor({{"cmd", "contestGame"}, {"game", game}}, holds, kWaitMs))
        << compact(ann->call("contestGame", {{"game", game}})).toStdString();

    Program* cy = open("u1002", kGo);
    ASSERT_TRUE(cy);
    EXPECT_TRUE(cy->waitFor({{"cmd", "contestGame"}, {"game", game}}, holds, kWaitMs))
        << compact(cy->call("contestGame", {{"game", game}})).toStdString();
}

// A match of two rounds: both register, open its information dialog, the
// owner starts it, and each round's game is played in its contest room
// until a player resigns. Both players see the game's result in the pairing
// table and the standings in their records and dialogs; the first result
// moves round 1 into the history and brings round 2 with the colours
// changed; the last one ends the contest with its winner.
TEST_F(UserContestProgramsTest, BothPlayersSeeEachRoundsResultTheStandingsAndTheEnd) {
    PeerUserContests::Contest two = match(QStringLiteral("4~csm~0~11~2026~1~D"), QStringLiteral("两局番棋赛"));
    two.rounds = 2;
    userContests().add(two);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_NO_FATAL_FAILURE(registerBoth(*ann, *bob, two.id));
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(p->call("openUserContest", {{"contest", two.id}}).value("ok").toBool());
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 11}},
            [&](const QJsonObject& d) { return d.value("contest").toString() == two.id; }, kWaitMs))
            << p->user().toStdString();
    }
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", two.id}, {"mark", 3}}).value("ok").toBool());

    const auto held = [&two](Program& p) {
        return p.call("userContests").value("entrants").toObject().value(two.id).toObject();
    };
    const QString annNick = peer.relay()->nicknameOf("demo");
    const QString bobNick = peer.relay()->nicknameOf("u1001");
    // Round 1 puts the first id (demo) first; round 2 changes the colours.
    const struct {
        Program* first;
        Program* resigns;
        qint32 winner;  // 1 the row's first user, 2 the second
        QString users;
    } rounds[] = {
        {ann, bob, 1, annNick + QStringLiteral(" - ") + bobNick},
        {bob, bob, 2, bobNick + QStringLiteral(" - ") + annNick},
    };
    qint32 round = 0;
    for (const auto& r : rounds) {
        ++round;
        SCOPED_TRACE(round);
        const qint32 room = PeerUserContests::kFirstRoom + round - 1;
        // The round's one pairing, its game on in a room of its own.
        const auto paired = [&](const QJsonObject& s) {
            const QJsonObject c = s.value("entrants").toObject().value(two.id).toObject();
            const QJsonArray current = c.value("current").toArray();
            return c.value("round").toInt() == round && current.size() == 1 &&
                   current.at(0).toObject().value("users").toString() == r.users &&
                   current.at(0).toObject().value("status").toInt() == 3 &&
                   c.value("history").toArray().size() == round - 1;
        };
        for (Program* p : {ann, bob}) {
            EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, paired, kWaitMs))
                << p->user().toStdString() << ": " << compact(held(*p)).toStdString();
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("exists").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        }
        ASSERT_TRUE(r.first->waitFor(
            {{"cmd", "modal"}},
            [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); }, kWaitMs));
        ASSERT_TRUE(r.first->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
        for (Program* p : {ann, bob})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("playing").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        for (Program* p : {ann, bob}) {
            const bool reminded = p->modal() == "TDlgCntRemind";
            EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
        }
        ASSERT_TRUE(r.resigns->click(room, "Btn_ToLoss"));

        // Both see the result: the game's row decided, in the history once
        // the next round has come or the contest is over.
        const auto decided = [&](const QJsonObject& s) {
            const QJsonObject c = s.value("entrants").toObject().value(two.id).toObject();
            const QJsonArray rows = c.value("history").toArray();
            if (rows.size() != round) return false;
            const QJsonObject row = rows.at(round - 1).toObject();
            return row.value("round").toInt() == round && row.value("status").toInt() == 5 &&
                   row.value("winner").toInt() == r.winner && row.value("result").toString() == "-1";
        };
        for (Program* p : {ann, bob}) {
            EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, decided, kWaitMs))
                << p->user().toStdString() << ": " << compact(held(*p)).toStdString();
            EXPECT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("over").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        }
        // The standings after the game: demo has won every round so far,
        // two points a win; the record and the dialog's lists show them.
        const QJsonArray annStanding{round, 0, 0, 2 * round, 1};
        const QJsonArray bobStanding{0, round, 0, 0, 2};
        const QJsonArray shownScores{QJsonArray{annNick, QString::number(2 * round), "1"},
                                     QJsonArray{bobNick, "0", "2"}};
        for (Program* p : {ann, bob}) {
            EXPECT_TRUE(p->waitFor(
                {{"cmd", "userContests"}},
                [&](const QJsonObject& s) {
                    const QJsonObject st =
                        s.value("entrants").toObject().value(two.id).toObject().value("standings").toObject();
                    return st.value(annNick).toArray() == annStanding && st.value(bobNick).toArray() == bobStanding;
                },
                kWaitMs))
                << p->user().toStdString() << ": " << compact(held(*p)).toStdString();
            EXPECT_TRUE(p->waitFor(
                {{"cmd", "userContestDialog"}, {"kind", 11}},
                [&](const QJsonObject& d) { return d.value("scores").toArray() == shownScores; }, kWaitMs))
                << p->user().toStdString() << ": "
                << compact(p->call("userContestDialog", {{"kind", 11}})).toStdString();
        }
    }
    // Two rounds played: nothing further is paired and the contest is over,
    // won by demo; both records and dialogs say so.
    EXPECT_EQ(userContests().find(two.id)->round, 2);
    EXPECT_EQ(userContests().find(two.id)->stage, 99);
    const QString result = QStringLiteral("冠军【 ") + annNick + QStringLiteral(" 】");
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                const QJsonObject c = s.value("entrants").toObject().value(two.id).toObject();
                return c.value("stage").toInt() == 99 && c.value("current").toArray().isEmpty() &&
                       c.value("history").toArray().size() == 2 && c.value("result").toString() == result;
            },
            kWaitMs))
            << p->user().toStdString() << ": " << compact(held(*p)).toStdString();
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 11}},
            [&](const QJsonObject& d) {
                return d.value("stage").toString() == QStringLiteral("已结束") &&
                       d.value("result").toString() == result;
            },
            kWaitMs))
            << p->user().toStdString() << ": " << compact(p->call("userContestDialog", {{"kind", 11}})).toStdString();
    }
    EXPECT_EQ(held(*ann).value("round").toInt(), 2);
    const QString shots = QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserContestOver_");
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    // The entrants' page with the standings.
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(p->call("click", {{"window", "TDlgCsmCtIFPsFanQi"}, {"name", "SBtn_Lft_3"}}).value("ok").toBool());
        EXPECT_TRUE(p->call("grab", {{"window", "TDlgCsmCtIFPsFanQi"}, {"file", shots + p->user() + ".png"}})
                        .value("ok")
                        .toBool());
    }
}

// The owner creates a contest of each kind through its wizard: the peer
// holds it, both programs list it, and the owner's information dialog of
// that kind opens on it.
TEST_F(UserContestProgramsTest, AContestOfEachKindIsCreatedListedAndOpened) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(listsUsers(*p, kCheap, 0));
        ASSERT_TRUE(setCopper(*p, 10000000));
    }
    // Each user may hold three contests of his own.
    const struct {
        Program* owner;
        qint32 kind;
        const char* name;
        QStringList sides;
        QStringList heldSides;
    } cases[] = {
        {ann, 11, "番棋友谊赛", {}, {QStringLiteral("红方"), QStringLiteral("蓝方")}},
        {ann, 12, "个人对抗周赛", {}, {QStringLiteral("红方"), QStringLiteral("蓝方")}},
        {ann,
         13,
         "城市团体赛",
         {QStringLiteral("东城"), QStringLiteral("西城")},
         {QStringLiteral("东城"), QStringLiteral("西城")}},
        {bob,
         14,
         "三方车轮赛",
         {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")},
         {QStringLiteral("甲队"), QStringLiteral("乙队"), QStringLiteral("丙队")}},
        {bob, 15, "擂台挑战赛", {}, {}},
        {bob, 16, "阶段联赛", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString name = QString::fromUtf8(c.name);
        ASSERT_TRUE(c.owner
                        ->call("createUserContest",
                               {{"kind", c.kind}, {"name", name}, {"sides", QJsonArray::fromStringList(c.sides)}})
                        .value("ok")
                        .toBool());
        const auto held = [&] { return userContests().findByName(name); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return held() != nullptr; }, kWaitMs))
            << compact(c.owner->call("boxes")).toStdString();
        const PeerUserContests::Contest* contest = held();
        EXPECT_EQ(contest->kind, c.kind);
        EXPECT_EQ(contest->ownerId, c.owner->user());
        EXPECT_EQ(contest->sides, c.heldSides);
        for (Program* p : {ann, bob}) EXPECT_TRUE(listsUsers(*p, contest->id, 0)) << p->user().toStdString();
        const QString id = contest->id;
        EXPECT_TRUE(c.owner->waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                return s.value("infoDialogs").toObject().value(QString::number(c.kind)).toString() == id;
            },
            kWaitMs))
            << compact(c.owner->call("userContests")).toStdString() << compact(c.owner->call("boxes")).toStdString();
    }
    EXPECT_EQ(sentCount(3800), 6);
    // The other user opens a contest from the hall's list: its detail is
    // asked for and the information dialog of its kind shows it.
    const QString duel = userContests().findByName(QStringLiteral("番棋友谊赛"))->id;
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", duel}}).value("ok").toBool());
    EXPECT_TRUE(bob->waitFor(
        {{"cmd", "userContests"}},
        [&](const QJsonObject& s) { return s.value("infoDialogs").toObject().value("11").toString() == duel; },
        kWaitMs))
        << compact(bob->call("userContests")).toStdString();
    // A fourth contest of the same owner is refused at home.
    ASSERT_TRUE(
        ann->call("createUserContest", {{"kind", 15}, {"name", QStringLiteral("第四个比赛")}}).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, QStringLiteral("您最多可同时创建3个比赛。")));
    EXPECT_EQ(sentCount(3800), 6);
}

// Both users have the information dialog of a kind-12 contest open: one
// registers on side B from it, the other invests for side A from it, and
// each dialog lists the new entrant and the new investment.
TEST_F(UserContestProgramsTest, RegistrationAndInvestmentFromTheDialogReachEveryOpenDialog) {
    PeerUserContests::Contest duel;
    duel.id = QStringLiteral("4~csm~0~12~2026~1~D");
    duel.ownerId = "u1009";
    duel.owner = QStringLiteral("棋友庚");
    duel.name = QStringLiteral("周末对抗赛");
    duel.kind = 12;
    duel.fee = kFee;
    duel.investable = true;
    duel.leastInvestment = 10000;
    userContests().add(duel);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const QJsonObject window{{"window", "TDlgCsmCtIFPsDbSetDt"}};
    const auto dialogOf = [](Program& p) { return p.call("userContestDialog", {{"kind", 12}}); };
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(listsUsers(*p, duel.id, 0)) << p->user().toStdString();
        ASSERT_TRUE(p->call("setCopper", {{"copper", "100000"}}).value("ok").toBool());
        ASSERT_TRUE(p->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool());
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 12}},
            [&](const QJsonObject& d) { return d.value("contest").toString() == duel.id; }, kWaitMs))
            << p->user().toStdString() << compact(p->call("boxes")).toStdString();
    }

    // Side B, chosen and registered in the dialog.
    QJsonObject pick = window;
    pick.insert("name", "RBtn_Rgs_2");
    ASSERT_TRUE(ann->call("click", pick).value("ok").toBool()) << compact(ann->call("click", pick)).toStdString();
    QJsonObject rgs = window;
    rgs.insert("name", "SBtn_BsIf_Rgs");
    ASSERT_TRUE(ann->call("click", rgs).value("ok").toBool()) << compact(ann->call("click", rgs)).toStdString();
    for (Program* p : {ann, bob})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 12}},
            [&](const QJsonObject& d) {
                const QJsonArray lists = d.value("entrants").toArray();
                return lists.size() == 2 && lists.at(0).toArray().isEmpty() && lists.at(1).toArray().size() == 1;
            },
            kWaitMs))
            << p->user().toStdString() << ": " << compact(dialogOf(*p)).toStdString()
            << compact(p->call("boxes")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->entrants.at("demo").side, 2);
    EXPECT_EQ(dialogOf(*ann).value("status").toString(), QStringLiteral("操作成功。"));
    EXPECT_TRUE(shows(*ann, QStringLiteral("报名成功，请等待比赛开始。")));

    // Side A, backed from the other dialog's funds page with 10,000 copper.
    QJsonObject funds = window;
    funds.insert("name", "SBtn_Lft_2");
    ASSERT_TRUE(bob->call("click", funds).value("ok").toBool());
    QJsonObject amount = window;
    amount.insert("name", "Edt_FdIf_IJtCut");
    amount.insert("text", "10,000");
    ASSERT_TRUE(bob->call("type", amount).value("ok").toBool());
    QJsonObject invest = window;
    invest.insert("name", "SBtn_FdIf_IJtMny");
    // The page turns when the program gets to it; a refused click does nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob->call("click", invest).value("ok").toBool(); }, kWaitMs))
        << compact(bob->call("click", invest)).toStdString();
    for (Program* p : {ann, bob})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 12}},
            [&](const QJsonObject& d) {
                const QJsonArray lists = d.value("investments").toArray();
                return lists.size() == 2 && lists.at(0).toArray().size() == 1 &&
                       d.value("sums").toArray().at(0).toString().endsWith(QStringLiteral("10,000"));
            },
            kWaitMs))
            << p->user().toStdString() << ": " << compact(dialogOf(*p)).toStdString()
            << compact(p->call("boxes")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->investments.at("u1001").side, QStringLiteral("1"));
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1001"), PeerContestScheduler::kStartCopper - 10000);
    const QString shots = QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserContestDialog_");
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    for (Program* p : {ann, bob}) {
        QJsonObject shot = window;
        shot.insert("file", shots + p->user() + QStringLiteral(".png"));
        EXPECT_TRUE(p->call("grab", shot).value("ok").toBool());
    }
}

// The owner runs his contest from the management dialog: he pauses
// registration, starts the contest and changes the game time; the entrant's
// program sees each change through the peer.
TEST_F(UserContestProgramsTest, TheOwnerRunsTheContestFromTheManagementDialog) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    PeerUserContests::Contest duel;
    duel.id = QStringLiteral("5~csm~0~12~2026~1~E");
    duel.ownerId = "demo";
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.name = QStringLiteral("周末对抗赛");
    duel.kind = 11;
    duel.clock = {600, 0, 60, 5};
    duel.entrants["u1002"] = {peer.relay()->nicknameOf("u1002"), 2};
    userContests().add(duel);
    // The peer tells held contests with its next answer: the other user looks at a listed one.
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
    for (Program* p : {ann, bob}) ASSERT_TRUE(listsUsers(*p, duel.id, 1)) << p->user().toStdString();
    ASSERT_TRUE(registerFor(*bob, duel.id, 1));
    ASSERT_TRUE(listsUsers(*bob, duel.id, 2));

    const auto managing = [&](const std::function<bool(const QJsonObject&)>& check) {
        return UserContestProgramsTest::managing(*ann, check);
    };
    const auto click = [&](const char* name) { return manageClick(*ann, name); };
    const auto held = [&](const std::function<bool(const QJsonObject&)>& check) {
        return bob->waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) { return check(s.value("entrants").toObject().value(duel.id).toObject()); },
            kWaitMs);
    };
    // The hall's menu opens the dialog, which asks for the detail and shows it.
    ASSERT_NO_FATAL_FAILURE(openManagement(*ann, duel.id));

    // Pause registration: the entrant's record is paused too.
    ASSERT_NO_FATAL_FAILURE(pauseRegistration(*ann));
    EXPECT_TRUE(held([](const QJsonObject& r) { return r.value("stage").toInt() == 2 && !r.value("active").toBool(); }))
        << compact(bob->call("userContests")).toStdString();
    EXPECT_FALSE(userContests().find(duel.id)->active);

    // Start: round 1 with its pairing; the dialog stays on the page the owner is on.
    ASSERT_TRUE(click("SBtn_BsMng_CtStart"));
    EXPECT_TRUE(held([](const QJsonObject& r) {
        return r.value("stage").toInt() == 3 && r.value("pairings").toArray().size() == 1;
    })) << compact(ann->call("boxes")).toStdString();
    ASSERT_TRUE(managing([](const QJsonObject& m) {
        return !m.value("waiting").toBool() && m.value("page").toInt() == 1;
    })) << compact(ann->call("userContests")).toStdString();

    // The entrant, first in the round's pairing, answers the guess of the
    // first mover in his contest room; while it is open his program holds
    // the server's messages. He is looking at that room, so no reminder
    // that his game has begun is raised over it.
    ASSERT_TRUE(bob->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs))
        << compact(bob->call("modal")).toStdString();
    ASSERT_TRUE(bob->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());

    // The game time: the dialog offers the default rule, which differs.
    ASSERT_TRUE(click("SBtn_Lft_5"));
    ASSERT_TRUE(managing([](const QJsonObject& m) { return m.value("page").toInt() == 5; }));
    ASSERT_TRUE(click("SBtn_GmTmUpd"));
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "modal"}},
        [](const QJsonObject& m) {
            return m.value("modal").toObject().value("class").toString() == "TDlgCsmCtGmTmOpe";
        },
        kWaitMs))
        << compact(ann->call("modal")).toStdString();
    ASSERT_TRUE(ann->call("click", {{"modal", true}, {"name", "Btn_Ok"}}).value("ok").toBool());
    EXPECT_TRUE(held([](const QJsonObject& r) {
        return r.value("clock").toArray() == QJsonArray{900, 0, 30, 3};
    })) << compact(bob->call("userContests")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->clock, (std::array<qint32, 4>{900, 0, 30, 3}));
    EXPECT_TRUE(managing([](const QJsonObject& m) { return !m.value("waiting").toBool(); }));
    EXPECT_NE(bob->modal(), "TDlgCntRemind");

    // The round's game, ticked on the games page, made ready: the entrant's
    // record holds it as being played.
    ASSERT_TRUE(click("ChkBx_GmVtSelAll"));
    ASSERT_TRUE(click("SBtn_GmMng_GmReady"));
    EXPECT_TRUE(held([](const QJsonObject& r) {
        const QJsonArray rows = r.value("current").toArray();
        return rows.size() == 1 && rows.at(0).toObject().value("status").toInt() == 4;
    })) << compact(bob->call("userContests")).toStdString()
        << compact(ann->call("boxes")).toStdString();
    EXPECT_EQ(sentCount(3833), 1);
    EXPECT_TRUE(managing([](const QJsonObject& m) { return !m.value("waiting").toBool(); }));
}

// While registration is paused the owner moves an entrant to the other
// side with the list-adjustment dialog of the registration page: the
// moved entrant's program holds him on his new side.
TEST_F(UserContestProgramsTest, TheOwnerMovesAnEntrantAndTheEntrantsProgramSeesIt) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    PeerUserContests::Contest duel = match(QStringLiteral("7~csm~0~11~2026~1~G"), QStringLiteral("换边番棋赛"));
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.entrants["u1002"] = {peer.relay()->nicknameOf("u1002"), 2};
    userContests().add(duel);
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
    ASSERT_TRUE(listsUsers(*bob, duel.id, 1));
    ASSERT_TRUE(registerFor(*bob, duel.id, 1));
    ASSERT_TRUE(listsUsers(*ann, duel.id, 2));
    const QString bobNick = peer.relay()->nicknameOf("u1001");

    ASSERT_NO_FATAL_FAILURE(openManagement(*ann, duel.id));
    ASSERT_NO_FATAL_FAILURE(pauseRegistration(*ann));
    ASSERT_TRUE(manageClick(*ann, "SBtn_Lft_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manageClick(*ann, "SBtn_RgsUs_ReSet"); }, kWaitMs));
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "modal"}},
        [](const QJsonObject& m) {
            return m.value("modal").toObject().value("class").toString() == "TDlgCmRgsUsOpeDb";
        },
        kWaitMs))
        << compact(ann->call("modal")).toStdString();
    // Side 1's one entrant to the other side.
    ASSERT_TRUE(
        ann->call("activate", {{"modal", true}, {"name", "LstVw_RgsMng_OriUsLst"}, {"row", 0}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return ann->call("click", {{"modal", true}, {"name", "SBtn_Move"}}).value("ok").toBool();
        },
        kWaitMs));

    const auto moved = [&](const QJsonObject& s) {
        return s.value("entrants").toObject().value(duel.id).toObject().value("sides").toObject().value(bobNick) ==
               QJsonValue("2");
    };
    for (Program* p : {ann, bob})
        EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, moved, kWaitMs))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->entrants.at("u1001").side, 2);
    EXPECT_EQ(sentCount(3860), 1);
}

// While registration is paused the owner removes an entrant on the
// registration page of the management dialog: the peer pays the fee back,
// and the removed entrant's program no longer holds him in the contest.
TEST_F(UserContestProgramsTest, TheOwnerRemovesAnEntrantAndTheEntrantsProgramSeesIt) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    PeerUserContests::Contest duel = match(QStringLiteral("6~csm~0~11~2026~1~F"), QStringLiteral("周末番棋赛"));
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.fee = kFee;
    const QString cyNick = peer.relay()->nicknameOf("u1002");
    duel.entrants["u1002"] = {cyNick, 2};
    userContests().add(duel);
    // The peer tells held contests with its next answer.
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
    ASSERT_TRUE(listsUsers(*bob, duel.id, 1));
    ASSERT_TRUE(bob->call("setCopper", {{"copper", "100000"}}).value("ok").toBool());
    ASSERT_TRUE(registerFor(*bob, duel.id, 1));
    for (Program* p : {ann, bob}) ASSERT_TRUE(listsUsers(*p, duel.id, 2)) << p->user().toStdString();
    const qint64 paid = peer.relay()->contestScheduler().copperOf("u1001");

    ASSERT_NO_FATAL_FAILURE(openManagement(*ann, duel.id));
    ASSERT_NO_FATAL_FAILURE(pauseRegistration(*ann));
    // Side 1's list holds the one entrant: marked for removal, then removed.
    ASSERT_TRUE(manageClick(*ann, "SBtn_Lft_3"));
    ASSERT_TRUE(managing(*ann, [](const QJsonObject& m) { return m.value("page").toInt() == 3; }));
    ASSERT_TRUE(ann->call("activate", {{"window", "TDlgCsmCntManage"}, {"name", "LstVw_RgsMng_OriUsLst"}, {"row", 0}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manageClick(*ann, "SBtn_RgsMng_RmUs"); }, kWaitMs));

    // Both programs count one entrant; the removed user's record lists only
    // the other, and his fee is back.
    const auto onlyCy = [&](const QJsonObject& s) {
        const QJsonObject c = s.value("entrants").toObject().value(duel.id).toObject();
        return c.value("entrants").toInt() == 1 && c.value("standings").toObject().keys() == QStringList{cyNick};
    };
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(listsUsers(*p, duel.id, 1)) << p->user().toStdString();
        EXPECT_TRUE(p->waitFor({{"cmd", "userContests"}}, onlyCy, kWaitMs))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
    }
    EXPECT_TRUE(managing(*ann, [](const QJsonObject& m) {
        return !m.value("waiting").toBool() && m.value("status").toString() == QStringLiteral("操作成功。");
    })) << compact(ann->call("userContests")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->entrants.count("u1001"), 0u);
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1001"), paid + kFee);
    EXPECT_EQ(sentCount(3813), 1);
}

// The owner allows investing from the management dialog, his money backing
// side A, at least 20,000 copper from others: the entrant's open
// information dialog shows the new terms.
TEST_F(UserContestProgramsTest, TheOwnersNewInvestmentTermsReachTheEntrantsOpenDialog) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    PeerUserContests::Contest duel = match(QStringLiteral("7~csm~0~12~2026~1~G"), QStringLiteral("投资对抗赛"));
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.kind = 12;
    duel.entrants["u1001"] = {peer.relay()->nicknameOf("u1001"), 2};
    userContests().add(duel);
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
    ASSERT_TRUE(listsUsers(*bob, duel.id, 1));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool());
    const auto dialog = [&](const std::function<bool(const QJsonObject&)>& check) {
        return bob->waitFor({{"cmd", "userContestDialog"}, {"kind", 12}}, check, kWaitMs);
    };
    ASSERT_TRUE(dialog([&](const QJsonObject& d) { return d.value("contest").toString() == duel.id; }));
    EXPECT_EQ(bob->call("userContestDialog", {{"kind", 12}}).value("least").toString(), QString());

    ASSERT_TRUE(listsUsers(*ann, duel.id, 1));
    ASSERT_NO_FATAL_FAILURE(openManagement(*ann, duel.id));
    ASSERT_TRUE(manageClick(*ann, "SBtn_Lft_2"));
    ASSERT_TRUE(managing(*ann, [](const QJsonObject& m) { return m.value("page").toInt() == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manageClick(*ann, "CkBx_BsMng_PmtIjtMny"); }, kWaitMs));
    ASSERT_TRUE(ann->call("type", {{"window", "TDlgCsmCntManage"}, {"name", "Edt_BsMng_IJtMnyMin"}, {"text", "20,000"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(manageClick(*ann, "SBtn_BsMng_IjtDoUpd"));
    ASSERT_TRUE(managing(*ann,
                         [](const QJsonObject& m) {
                             return !m.value("waiting").toBool() &&
                                    m.value("status").toString() == QStringLiteral("操作成功。");
                         }))
        << compact(ann->call("userContests")).toStdString() << compact(ann->call("boxes")).toStdString();
    const PeerUserContests::Contest* held = userContests().find(duel.id);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->investable);
    EXPECT_EQ(held->leastInvestment, 20000);
    EXPECT_EQ(held->assignment, QStringLiteral("1"));

    EXPECT_TRUE(dialog([](const QJsonObject& d) {
        return d.value("least").toString() == QStringLiteral("20,000") &&
               d.value("backed").toString().contains(QStringLiteral("红方"));
    })) << compact(bob->call("userContestDialog", {{"kind", 12}})).toStdString();
    ASSERT_TRUE(bob->call("click", {{"window", "TDlgCsmCtIFPsDbSetDt"}, {"name", "SBtn_Lft_2"}}).value("ok").toBool());
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(bob->call("grab", {{"window", "TDlgCsmCtIFPsDbSetDt"},
                                   {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserContestNewTerms.png")}})
                    .value("ok")
                    .toBool());
}

// A contest manager withdraws a contest and then destroys it while an
// entrant has its information dialog open: the entrant's dialog shows the
// contest over, then closes with a notice, and the contest leaves his list.
TEST_F(UserContestProgramsTest, AManagerWithdrawsAndDestroysAContestWhileAnEntrantWatches) {
    Program* bob = open("u1001", kGo);
    Program* mia = open("u1009", kGo);
    // Cai only lists the contest.
    Program* cai = open("u1003", kGo);
    ASSERT_TRUE(bob && mia && cai);
    PeerUserContests::Contest duel = match(QStringLiteral("2~csm~0~51~demo~2026~H"), QStringLiteral("撤销对抗赛"));
    duel.entrants["u1001"] = {peer.relay()->nicknameOf("u1001"), 1};
    userContests().add(duel);
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    for (Program* p : {bob, mia}) {
        ASSERT_TRUE(p->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
        ASSERT_TRUE(listsUsers(*p, duel.id, 1)) << p->user().toStdString();
        ASSERT_TRUE(p->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool());
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "userContestDialog"}, {"kind", 11}},
            [&](const QJsonObject& d) { return d.value("contest").toString() == duel.id; }, kWaitMs))
            << p->user().toStdString() << compact(p->call("boxes")).toStdString();
    }
    const QJsonObject window{{"window", "TDlgCsmCtIFPsFanQi"}};
    const auto mngClick = [&](const char* name) {
        QJsonObject c = window;
        c.insert("name", name);
        return QTest::qWaitFor([&] { return mia->call("click", c).value("ok").toBool(); }, kWaitMs);
    };
    ASSERT_TRUE(mngClick("SBtn_Lft_ToMng"));
    QJsonObject memo = window;
    memo.insert("name", "Memo_CntPreDel");
    memo.insert("text", QStringLiteral("赛程取消"));
    ASSERT_TRUE(mia->call("type", memo).value("ok").toBool()) << compact(mia->call("type", memo)).toStdString();
    ASSERT_TRUE(mngClick("SBtn_CntPreDel"));

    const auto bobSees = [&](const std::function<bool(const QJsonObject&)>& check) {
        return bob->waitFor({{"cmd", "userContestDialog"}, {"kind", 11}}, check, kWaitMs);
    };
    EXPECT_TRUE(bobSees([](const QJsonObject& d) { return d.value("stage").toString() == QStringLiteral("已结束"); }))
        << compact(bob->call("userContestDialog", {{"kind", 11}})).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->stage, 99);
    EXPECT_EQ(userContests().find(duel.id)->stageNote, QStringLiteral("赛程取消"));
    EXPECT_TRUE(listsStage(*cai, duel.id, QStringLiteral("已结束")))
        << compact(cai->call("userContests")).toStdString();
    EXPECT_TRUE(shows(*mia, QStringLiteral("服务器已确认。"))) << compact(mia->call("boxes")).toStdString();

    ASSERT_TRUE(mngClick("SBtn_CntDestroy"));
    EXPECT_TRUE(bob->waitFor(
        {{"cmd", "userContests"}},
        [&](const QJsonObject& s) { return !s.value("infoDialogs").toObject().contains("11"); }, kWaitMs))
        << compact(bob->call("userContests")).toStdString();
    EXPECT_TRUE(shows(*bob, QStringLiteral("该比赛已被删除。"))) << compact(bob->call("boxes")).toStdString();
    for (Program* p : {bob, mia})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                for (const QJsonValue& row : s.value("rows").toArray())
                    if (row.toArray().at(0).toString() == duel.id) return false;
                return true;
            },
            kWaitMs))
            << p->user().toStdString();
    EXPECT_EQ(userContests().find(duel.id), nullptr);
    EXPECT_EQ(sentCount(3853), 1);
}

// The owner withdraws his contest from the management dialog while an
// entrant has its information dialog open: the entrant's dialog shows it over.
TEST_F(UserContestProgramsTest, TheOwnerWithdrawsHisContestWhileAnEntrantWatches) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    PeerUserContests::Contest duel = match(QStringLiteral("9~csm~0~11~2026~1~I"), QStringLiteral("撤回对抗赛"));
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.entrants["u1001"] = {peer.relay()->nicknameOf("u1001"), 1};
    userContests().add(duel);
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
    ASSERT_TRUE(listsUsers(*bob, duel.id, 1));
    ASSERT_TRUE(bob->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool());
    const auto bobSees = [&](const std::function<bool(const QJsonObject&)>& check) {
        return bob->waitFor({{"cmd", "userContestDialog"}, {"kind", 11}}, check, kWaitMs);
    };
    ASSERT_TRUE(bobSees([&](const QJsonObject& d) { return d.value("contest").toString() == duel.id; }));
    ASSERT_NE(bob->call("userContestDialog", {{"kind", 11}}).value("stage").toString(), QStringLiteral("已结束"));

    ASSERT_TRUE(listsUsers(*ann, duel.id, 1));
    ASSERT_NO_FATAL_FAILURE(openManagement(*ann, duel.id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manageClick(*ann, "SBtn_BsMng_RvcCnt"); }, kWaitMs));
    ASSERT_TRUE(managing(*ann,
                         [](const QJsonObject& m) {
                             return !m.value("waiting").toBool() &&
                                    m.value("status").toString() == QStringLiteral("操作成功。");
                         }))
        << compact(ann->call("userContests")).toStdString() << compact(ann->call("boxes")).toStdString();
    EXPECT_EQ(userContests().find(duel.id)->stage, 99);
    EXPECT_TRUE(bobSees([](const QJsonObject& d) { return d.value("stage").toString() == QStringLiteral("已结束"); }))
        << compact(bob->call("userContestDialog", {{"kind", 11}})).toStdString();
}

// A contest manager includes a kind-13 contest limited to two groups from
// the manager page of its information dialog: every program holds it
// included, and confirming before the contest is over is not offered.
TEST_F(UserContestProgramsTest, AManagerIncludesAGroupContestAndEveryProgramHoldsIt) {
    Program* bob = open("u1001", kGo);
    Program* mia = open("u1009", kGo);
    ASSERT_TRUE(bob && mia);
    PeerUserContests::Contest duel = match(QStringLiteral("10~csm~0~13~2026~1~J"), QStringLiteral("棋友会对抗赛"));
    duel.kind = 13;
    duel.groups = {7, 8};
    userContests().add(duel);
    ASSERT_TRUE(listsUsers(*bob, kCheap, 0));
    const auto held = [&](Program& p, int state) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                const QJsonObject r = s.value("entrants").toObject().value(duel.id).toObject();
                return !r.isEmpty() && r.value("validation").toInt() == state;
            },
            kWaitMs);
    };
    for (Program* p : {bob, mia}) {
        ASSERT_TRUE(p->call("openUserContest", {{"contest", kCheap}}).value("ok").toBool());
        ASSERT_TRUE(listsUsers(*p, duel.id, 0)) << p->user().toStdString();
        ASSERT_TRUE(p->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool());
        ASSERT_TRUE(held(*p, 0)) << p->user().toStdString() << compact(p->call("userContests")).toStdString();
    }
    const QJsonObject window{{"window", "TDlgCsmCtIFGrpDbSetDt"}};
    const auto mngClick = [&](const char* name) {
        QJsonObject c = window;
        c.insert("name", name);
        return QTest::qWaitFor([&] { return mia->call("click", c).value("ok").toBool(); }, kWaitMs);
    };
    ASSERT_TRUE(mngClick("SBtn_Lft_ToMng")) << compact(mia->call("userContests")).toStdString();
    ASSERT_TRUE(mngClick("SBtn_Mng_ToVd"));
    for (Program* p : {bob, mia}) EXPECT_TRUE(held(*p, 1)) << p->user().toStdString();
    EXPECT_EQ(userContests().find(duel.id)->validation, 1);
    EXPECT_TRUE(shows(*mia, QStringLiteral("服务器已确认。"))) << compact(mia->call("boxes")).toStdString();
    QJsonObject confirm = window;
    confirm.insert("name", "SBtn_Mng_VdOk");
    EXPECT_FALSE(mia->call("click", confirm).value("ok").toBool());
    EXPECT_EQ(sentCount(3825), 1);
}

}  // namespace
}  // namespace programs
