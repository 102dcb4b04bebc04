// Real programs and the rounds of user-created contests at the test peer:
// the owner has a kind-12 table drawn from his management dialog, the
// entrants' programs see its game and its bye, play the game and see the
// scores; a kind-16 contest goes from its creation through the entrants'
// readiness and a manager's start to its game and its end on request.

#include "UserContestFixture.h"

#include "PeerContestScheduler.h"
#include "PeerUserContestPairs.h"
#include "PeerUserContests.h"

#include "tests/support/WorkbookCells.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace programs {
namespace {

// A contest held from the start: a user who opens it makes the peer tell
// the contests held since his login.
const QString kLobby = QStringLiteral("1~csm~0~11~2026~1~A");

class UserContestRoundsProgramsTest : public UserContestFixture {
protected:
    void SetUp() override {
        ProgramsTest::SetUp();
        PeerUserContests::Contest lobby;
        lobby.id = kLobby;
        lobby.name = QStringLiteral("大厅赛");
        lobby.kind = 11;
        userContests().add(lobby);
    }

    // Holds the contest, told to the logged-in users once p opens the lobby contest.
    void hold(const PeerUserContests::Contest& contest, Program& p) {
        userContests().add(contest);
        ASSERT_TRUE(p.waitFor(
            {{"cmd", "userContests"}}, [](const QJsonObject& s) { return !s.value("rows").toArray().isEmpty(); },
            kWaitMs));
        ASSERT_NO_FATAL_FAILURE(openDialog(p, kLobby, 11));
    }
    static bool click(Program& p, const char* window, const char* name) {
        const QJsonObject c{{"window", window}, {"name", name}};
        return QTest::qWaitFor([&] { return p.call("click", c).value("ok").toBool(); }, kWaitMs);
    }
    static bool managing(Program& owner, const std::function<bool(const QJsonObject&)>& check) {
        return owner.waitFor(
            {{"cmd", "userContests"}}, [&](const QJsonObject& s) { return check(s.value("manage").toObject()); },
            kWaitMs);
    }
};

// Kind 12 pairs each side among itself: u1001 meets u1002 on side 1, and
// u1003, alone on side 2, has the round's bye. The contest is in round 1,
// which waits for the owner's table.
TEST_F(UserContestRoundsProgramsTest, TheOwnersDrawnTableIsSeenByTheEntrantsWhoPlayItsGame) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* cy = open("u1002", kGo);
    ASSERT_TRUE(ann && bob && cy);
    const PeerUserContests::Contest sides{
        .id = QStringLiteral("6~csm~0~12~2026~1~F"),
        .ownerId = "demo",
        .owner = nick("demo"),
        .name = QStringLiteral("双方循环赛"),
        .kind = 12,
        .stage = 3,
        .active = true,
        .entrants = {{"u1001", {nick("u1001"), 1}}, {"u1002", {nick("u1002"), 1}}, {"u1003", {nick("u1003"), 2}}},
        .round = 1,
        .ownerPairs = true};
    ASSERT_NO_FATAL_FAILURE(hold(sides, *bob));
    for (Program* p : {bob, cy}) ASSERT_NO_FATAL_FAILURE(openDialog(*p, sides.id, 12));
    ASSERT_TRUE(ann->call("action", {{"name", "Mn_CsmCt_Mng"}}).value("ok").toBool());
    ASSERT_TRUE(managing(*ann, [&](const QJsonObject& m) {
        return m.value("shown").toString() == sides.id && !m.value("waiting").toBool();
    })) << compact(ann->call("userContests")).toStdString();

    // The pairing page draws the table at the peer.
    ASSERT_TRUE(click(*ann, "TDlgCsmCntManage", "SBtn_Lft_4"));
    ASSERT_TRUE(click(*ann, "TDlgCsmCntManage", "SBtn_SelfOpeUsGmOdr"));
    const QString game = nick("u1001") + QStringLiteral(" - ") + nick("u1002");
    const QString bye = nick("u1003") + QStringLiteral(" - ");
    for (Program* p : {ann, bob, cy})
        EXPECT_TRUE(holds(*p, sides.id,
                          [&](const QJsonObject& r) {
                              const QJsonArray rows = r.value("current").toArray();
                              return rows.size() == 2 && rows.at(0).toObject().value("users").toString() == game &&
                                     rows.at(0).toObject().value("status").toInt() == 3 &&
                                     rows.at(1).toObject().value("users").toString() == bye &&
                                     rows.at(1).toObject().value("winner").toInt() == 1;
                          }))
            << p->user().toStdString() << ": " << held(*p, sides.id).toStdString();
    EXPECT_TRUE(managing(*ann, [](const QJsonObject& m) { return !m.value("waiting").toBool(); }))
        << compact(ann->call("boxes")).toStdString();
    EXPECT_EQ(sentCount(3830), 1);

    // u1001 moves first; u1002 resigns. The scores: two points a win, the
    // bye a win too; the round was the only one, so the contest is over.
    ASSERT_NO_FATAL_FAILURE(play(PeerUserContests::kFirstRoom, *bob, *cy, *cy));
    const QJsonObject standings{{nick("u1001"), QJsonArray{1, 0, 0, 2, 1}},
                                {nick("u1002"), QJsonArray{0, 1, 0, 0, 3}},
                                {nick("u1003"), QJsonArray{1, 0, 0, 2, 1}}};
    for (Program* p : {ann, bob, cy})
        EXPECT_TRUE(holds(*p, sides.id,
                          [&](const QJsonObject& r) {
                              return r.value("standings").toObject() == standings && r.value("stage").toInt() == 99;
                          }))
            << p->user().toStdString() << ": " << held(*p, sides.id).toStdString();
    const PeerUserContests::Contest* c = userContests().find(sides.id);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->met.count(usercontestpairs::meeting("u1001", "u1002")));
    EXPECT_EQ(c->byes, std::set<QString>{"u1003"});

    // The owner exports the scores page as a workbook: read back, each
    // entrant's row holds his score.
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("scores.xlsx"));
    ASSERT_TRUE(click(*ann, "TDlgCsmCntManage", "SBtn_Lft_6"));
    ASSERT_TRUE(ann->call("exportTo", {{"window", "TDlgCsmCntManage"}, {"file", book}}).value("ok").toBool());
    ASSERT_TRUE(click(*ann, "TDlgCsmCntManage", "SBtn_DtOut_UsScr"));
    ASSERT_TRUE(ann->call("action", {{"window", "TDlgCsmCntManage"}, {"name", "MnuDt_ToXls"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book); }, kWaitMs))
        << compact(ann->call("boxes")).toStdString();
    const QStringList cells = testsupport::workbookCells(book);
    if (cells.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    // The cells of the row whose cell holds the text.
    const auto rowOf = [&cells](const QString& text) {
        QStringList row;
        const QRegularExpression ref(QStringLiteral("^[A-Z]+([0-9]+)="));
        QString number;
        for (const QString& cell : cells)
            if (cell.endsWith(QLatin1Char('=') + text)) number = ref.match(cell).captured(1);
        for (const QString& cell : cells)
            if (!number.isEmpty() && ref.match(cell).captured(1) == number) row << cell.mid(cell.indexOf(u'=') + 1);
        return row;
    };
    for (const auto& [who, score] : {std::pair{"u1001", "2"}, std::pair{"u1002", "0"}, std::pair{"u1003", "2"}})
        EXPECT_TRUE(rowOf(nick(who)).contains(QString::fromLatin1(score)))
            << who << ": " << cells.join(u'\n').toStdString();
}

// The owner creates a kind-16 contest, he and another user enter, a
// contest manager registers two more by nickname, the owner starts it; the
// manager puts its games on; both report ready from
// their dialogs and are paired; the game's result reaches every record;
// the manager ends the contest and its winner is known to all.
TEST_F(UserContestRoundsProgramsTest, AKind16ContestRunsFromCreationToItsEnd) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    Program* mia = open("u1009", kGo);
    ASSERT_TRUE(ann && bob && mia);
    const QString name = QStringLiteral("天天快棋赛");
    ASSERT_TRUE(ann->call("setCopper", {{"copper", "10000000"}}).value("ok").toBool());
    ASSERT_TRUE(ann->call("createUserContest", {{"kind", 16}, {"name", name}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return userContests().findByName(name) != nullptr; }, kWaitMs))
        << compact(ann->call("boxes")).toStdString();
    const QString id = userContests().findByName(name)->id;
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) {
                for (const QJsonValue& row : s.value("rows").toArray())
                    if (row.toArray().at(0).toString() == id) return true;
                return false;
            },
            kWaitMs))
            << p->user().toStdString();
        ASSERT_TRUE(p->call("setCopper", {{"copper", "10000000"}}).value("ok").toBool());
        ASSERT_TRUE(p->call("registerUserContest", {{"contest", id}, {"side", 0}}).value("ok").toBool());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return userContests().find(id)->entrants.size() == 2; }, kWaitMs))
        << compact(bob->call("boxes")).toStdString();

    // Four entrants at least: the manager registers two more by nickname,
    // every program holds them.
    const QJsonObject dialog{{"window", "TDlgCsmCtIFPlg"}};
    for (Program* p : {ann, bob, mia}) ASSERT_NO_FATAL_FAILURE(openDialog(*p, id, 16));
    ASSERT_TRUE(click(*mia, "TDlgCsmCtIFPlg", "SBtn_Lft_ToMng"));
    QJsonObject page = dialog, nicks = dialog;
    page.insert("name", "PgCtrl_Mng");
    page.insert("index", 1);
    ASSERT_TRUE(mia->call("choose", page).value("ok").toBool());
    nicks.insert("name", "Memo_MUsNkLst");
    nicks.insert("text", nick("u1002") + QLatin1Char('\n') + nick("u1003"));
    ASSERT_TRUE(mia->call("type", nicks).value("ok").toBool());
    ASSERT_TRUE(click(*mia, "TDlgCsmCtIFPlg", "SBtn_MngUsRgs"));
    for (Program* p : {ann, bob, mia})
        ASSERT_TRUE(holds(*p, id, [](const QJsonObject& r) { return r.value("entrants").toInt() == 4; }))
            << p->user().toStdString() << ": " << held(*p, id).toStdString()
            << compact(mia->call("boxes")).toStdString();
    EXPECT_EQ(sentCount(3857), 1);

    // The start: playing, its games not on yet.
    ASSERT_TRUE(ann->call("operateUserContest", {{"contest", id}, {"mark", 3}}).value("ok").toBool());
    for (Program* p : {ann, bob, mia})
        ASSERT_TRUE(holds(
            *p, id, [](const QJsonObject& r) { return r.value("stage").toInt() == 3 && !r.value("active").toBool(); }))
            << p->user().toStdString() << ": " << held(*p, id).toStdString();

    // The manager's first page, the contest shown again, puts the games on.
    ASSERT_NO_FATAL_FAILURE(openDialog(*mia, id, 16));
    page.insert("index", 0);
    ASSERT_TRUE(mia->call("choose", page).value("ok").toBool());
    ASSERT_TRUE(click(*mia, "TDlgCsmCtIFPlg", "SBtn_GmStart")) << held(*mia, id).toStdString();
    for (Program* p : {ann, bob, mia})
        ASSERT_TRUE(holds(*p, id, [](const QJsonObject& r) { return r.value("active").toBool(); }))
            << p->user().toStdString() << ": " << held(*p, id).toStdString();

    // Both report ready from the dialog shown again; the first ready moves first.
    for (Program* p : {ann, bob}) {
        ASSERT_NO_FATAL_FAILURE(openDialog(*p, id, 16));
        // A playing entrant sees the entrants page, with its own ready button.
        ASSERT_TRUE(click(*p, "TDlgCsmCtIFPlg", "SBtn_BsIf_RdyGm2")) << p->user().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentCount(3863) == (p == ann ? 1 : 2); }, kWaitMs));
    }
    ASSERT_NO_FATAL_FAILURE(play(PeerUserContests::kFirstRoom, *ann, *bob, *bob));
    const QJsonObject standings{{nick("demo"), QJsonArray{1, 0, 0, 2, 1}},
                                {nick("u1001"), QJsonArray{0, 1, 0, 0, 2}},
                                {nick("u1002"), QJsonArray{0, 0, 0, 0, 2}},
                                {nick("u1003"), QJsonArray{0, 0, 0, 0, 2}}};
    for (Program* p : {ann, bob, mia})
        EXPECT_TRUE(holds(*p, id, [&](const QJsonObject& r) { return r.value("standings").toObject() == standings; }))
            << p->user().toStdString() << ": " << held(*p, id).toStdString();

    // Each player's program reports ready again once his game is over: the
    // peer pairs them anew, and the first mover answers the guess.
    ASSERT_TRUE(QTest::qWaitFor([&] { return userContests().find(id)->pairings.size() == 2; }, kWaitMs))
        << sentCount(3863);
    EXPECT_EQ(sentCount(3863), 4);
    const bool demoFirst = userContests().find(id)->pairings.back().game.ids[0] == "demo";
    ASSERT_NO_FATAL_FAILURE(begin(PeerUserContests::kFirstRoom + 1, demoFirst ? *ann : *bob, demoFirst ? *bob : *ann));

    // The manager ends it: demo has won.
    ASSERT_TRUE(click(*mia, "TDlgCsmCtIFPlg", "SBtn_GdbNmOver"));
    for (Program* p : {ann, bob, mia})
        EXPECT_TRUE(holds(*p, id,
                          [&](const QJsonObject& r) {
                              return r.value("stage").toInt() == 99 && r.value("winner").toString() == nick("demo");
                          }))
            << p->user().toStdString() << ": " << held(*p, id).toStdString();
    EXPECT_EQ(userContests().find(id)->stage, 99);
    EXPECT_EQ(sentCount(3844), 1);
}

}  // namespace
}  // namespace programs
