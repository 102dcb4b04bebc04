// Two real programs in one group through the test peer: the creator
// registers a branch for the group score contest with five of its members,
// the fee leaves the fund, and a registered member's program holds the
// registration; the cancel pays the fee back on both sides.

#include "ProgramsFixture.h"

#include "PeerGroupScoreRounds.h"
#include "TestPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <tuple>

namespace programs {
namespace {

const QString kContestDialog = QStringLiteral("TDlgZKGrpJnCnt");

class GroupContestProgramsTest : public ProgramsTest {
protected:
    static QJsonObject inDialog(const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("window", kContestDialog);
        return args;
    }
    static bool control(Program& p, const QString& name, const std::function<bool(const QJsonObject&)>& done,
                        QJsonObject* last = nullptr) {
        return p.waitFor(
            inDialog("widgets"),
            [&](const QJsonObject& w) { return done(w.value("controls").toObject().value(name).toObject()); }, kWaitMs,
            last);
    }
    static bool click(Program& p, const QString& name) {
        return p.call(inDialog("click", {{"name", name}})).value("ok").toBool();
    }
    // Double-clicks the row of a member list that shows the name.
    static bool activate(Program& p, const QString& list, const QString& name) {
        int row = -1;
        const bool found = p.waitFor(inDialog("rows", {{"name", list}}), [&](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].toArray()[0].toString().trimmed() == name) row = i;
            return row >= 0;
        });
        return found && p.call(inDialog("activate", {{"name", list}, {"row", row}})).value("ok").toBool();
    }
    // Clicks the row of a list once it holds more rows than that.
    static bool activateRow(Program& p, const QString& list, int row) {
        const bool shown = p.waitFor(inDialog("rows", {{"name", list}}),
                                     [&](const QJsonObject& r) { return r.value("rows").toArray().size() > row; });
        return shown && p.call(inDialog("activate", {{"name", list}, {"row", row}})).value("ok").toBool();
    }
    static int rowCount(Program& p, const QString& list) {
        return p.call(inDialog("rows", {{"name", list}})).value("rows").toArray().size();
    }
    // The program's record of the branch: status and player ids.
    static bool entryIs(Program& p, qint32 status, const QStringList& ids, const QString& fund,
                        const QString& branch = QStringLiteral("10")) {
        QJsonObject last;
        const bool done = p.waitFor({{"cmd", "groupState"}}, [&](const QJsonObject& s) {
            last = s;
            const QJsonArray entry = s.value("scoreEntries").toObject().value(branch).toArray();
            return entry.size() == 2 && entry[0].toInt() == status && entry[1].toVariant().toStringList() == ids &&
                   s.value("fund").toString() == fund;
        });
        EXPECT_TRUE(done) << QJsonDocument(last).toJson().toStdString();
        return done;
    }

    const QStringList starIds{"demo", "m1", "m2", "m3", "m4"};
    const QStringList moonIds{"u1003", "n1", "n2", "n3", "n4"};

    // Two groups' branches wait for the Go score contest of level 1: the
    // second registers from its creator's dialog and the pair's round starts.
    void pairBranches(Program*& a, Program*& c) {
        PeerGroups& groups = peer.relay()->groups();
        const qint64 fee = PeerGroupScoreRounds::feeOf(1);
        PeerGroups::Group& star = groups.addGroup(500, QStringLiteral("星光棋社"), "u1002");
        star.branches[10] = {QStringLiteral("围棋一队"), QString(), 1, kGo};
        star.members["demo"] = {peer.relay()->nicknameOf("demo"), 10, 4};
        for (const QString& id : starIds.mid(1)) star.members[id] = {QStringLiteral("队员") + id, 10, 4};
        star.branches[10].scoreStatus = 0;
        star.branches[10].scorePlayers = starIds;
        star.fund = QStringLiteral("100000");
        PeerGroups::Group& moon = groups.addGroup(600, QStringLiteral("明月棋社"), "u1003");
        moon.fund = QString::number(fee + 100000);
        moon.branches[20] = {QStringLiteral("明月一队"), QString(), 1, kGo};
        moon.members["u1003"].branch = 20;
        for (const QString& id : moonIds.mid(1)) moon.members[id] = {QStringLiteral("队员") + id, 20, 4};
        a = open("demo", kGo);
        c = open("u1003", kGo);
        ASSERT_TRUE(a && c);

        // The second branch registers from its creator's dialog.
        ASSERT_TRUE(c->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }));
        ASSERT_TRUE(c->call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
        for (const QString& id : moonIds) {
            const QString name = moon.members.at(id).nick;
            ASSERT_TRUE(activate(*c, "LstVw_BhScrCtUsLst", name))
                << name.toStdString()
                << compact(c->call(inDialog("rows", {{"name", "LstVw_BhScrCtUsLst"}}))).toStdString();
        }
        ASSERT_TRUE(control(*c, "SBtn_JnUtScr", [](const QJsonObject& b) { return b.value("enabled").toBool(); }));
        ASSERT_TRUE(click(*c, "SBtn_JnUtScr"));
        // The registered creator's notice closes; the round's pairing follows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->call("done", {{"result", 0}}).value("ok").toBool(); }, kWaitMs));
        entryIs(*a, 4, starIds, "100000");
        entryIs(*c, 4, moonIds, "100000", QStringLiteral("20"));
        EXPECT_EQ(groups.group(500)->branches.at(10).scoreStatus, 4);
    }
};

TEST_F(GroupContestProgramsTest, CreatorRegistersABranchAndAMemberHoldsTheRegistration) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.fund = QStringLiteral("500000");
    g.branches[10] = {QStringLiteral("围棋一队"), QString(), 1, kGo};
    const QString demo = peer.relay()->nicknameOf("demo");
    g.members["demo"] = {demo, 10, 4};
    const QStringList others{"m1", "m2", "m3", "m4", "m5"};
    for (const QString& id : others) g.members[id] = {QStringLiteral("队员") + id, 10, 4};
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(b->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }));
    ASSERT_TRUE(b->call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
    QJsonObject last;
    ASSERT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BchLst"}}), [&](const QJsonObject& r) {
        last = r;
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[1] == QStringLiteral("围棋一队") &&
               rows[0].toArray()[4] == QStringLiteral("未参加");
    })) << QJsonDocument(last).toJson().toStdString();
    ASSERT_EQ(rowCount(*b, "LstVw_BhScrCtUsLst"), 6);  // the creator stands in branch 0

    // Five members by double click; the register button follows the count.
    const QStringList chosen{demo, QStringLiteral("队员m1"), QStringLiteral("队员m2"), QStringLiteral("队员m3")};
    for (const QString& name : chosen) ASSERT_TRUE(activate(*b, "LstVw_BhScrCtUsLst", name)) << name.toStdString();
    EXPECT_TRUE(control(*b, "SBtn_JnUtScr", [](const QJsonObject& c) { return !c.value("enabled").toBool(); }));
    ASSERT_TRUE(activate(*b, "LstVw_BhScrCtUsLst", QStringLiteral("队员m4")));
    ASSERT_TRUE(control(*b, "SBtn_JnUtScr", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    ASSERT_TRUE(click(*b, "SBtn_JnUtScr"));

    // The server took the fee of a level-1 branch; the creator's dialog shows
    // the waiting branch with its five members.
    EXPECT_TRUE(control(
        *b, "Lbl_ScrApp_UsNote",
        [](const QJsonObject& c) { return c.value("text") == QStringLiteral("积分赛报名成功。"); }, &last))
        << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BchLst"}}), [](const QJsonObject& r) {
        return r.value("rows").toArray()[0].toArray()[4] == QStringLiteral("已报名，等待开赛");
    }));
    EXPECT_EQ(rowCount(*b, "LstVw_BhScrCtUsApp"), 5);
    const QStringList ids{"demo", "m1", "m2", "m3", "m4"};
    const PeerGroups::Branch& held = peer.relay()->groups().group(500)->branches.at(10);
    EXPECT_EQ(held.scoreStatus, 0);
    EXPECT_EQ(held.scorePlayers, ids);
    EXPECT_EQ(peer.relay()->groups().group(500)->fund, "100000");
    // The member's program holds the registration and the fund after the fee.
    entryIs(*a, 0, ids, "100000");
    entryIs(*b, 0, ids, "100000");
    // The registered member is told in a notice; closing it lets the program
    // take further replies.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->call("done", {{"result", 0}}).value("ok").toBool(); }, kWaitMs));
    b->call("grab", {{"window", kContestDialog},
                     {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsGroupContest_registered.png")}});

    // The cancel pays the fee back; both programs see the branch free again.
    ASSERT_TRUE(control(*b, "SBtn_CancelScrCnt", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    ASSERT_TRUE(click(*b, "SBtn_CancelScrCnt"));
    entryIs(*a, -1, {}, "500000");
    entryIs(*b, -1, {}, "500000");
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BchLst"}}), [](const QJsonObject& r) {
        return r.value("rows").toArray()[0].toArray()[4] == QStringLiteral("未参加");
    }));
    EXPECT_EQ(rowCount(*b, "LstVw_BhScrCtUsLst"), 6);
}

TEST_F(GroupContestProgramsTest, TheServerRefusesARegistrationTheFundCannotPay) {
    // The client's fee table and the server's may differ: the server decides.
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.fund = QStringLiteral("500000");
    g.branches[10] = {QStringLiteral("围棋一队"), QString(), 1, kGo};
    for (const char* id : {"m1", "m2", "m3", "m4", "m5"})
        g.members[id] = {QStringLiteral("队员") + QLatin1String(id), 10, 4};
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }));
    // Another manager spent the fund meanwhile; this program still holds 500,000.
    g.fund = QStringLiteral("100");
    ASSERT_TRUE(b->call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
    for (const char* id : {"m1", "m2", "m3", "m4", "m5"})
        ASSERT_TRUE(activate(*b, "LstVw_BhScrCtUsLst", QStringLiteral("队员") + QLatin1String(id)));
    ASSERT_TRUE(click(*b, "SBtn_JnUtScr"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("棋友会基金不足")).isEmpty(); }, kWaitMs))
        << b->boxes().join('|').toStdString();
    // The page is loaded afresh and usable again: a double click moves a member.
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BhScrCtUsApp"}}),
                           [](const QJsonObject& r) { return r.value("rows").toArray().isEmpty(); }));
    EXPECT_EQ(rowCount(*b, "LstVw_BhScrCtUsLst"), 5);
    ASSERT_TRUE(activate(*b, "LstVw_BhScrCtUsLst", QStringLiteral("队员m1")));
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BhScrCtUsApp"}}),
                           [](const QJsonObject& r) { return r.value("rows").toArray().size() == 1; }));
    EXPECT_EQ(peer.relay()->groups().group(500)->branches.at(10).scoreStatus, -1);
}

TEST_F(GroupContestProgramsTest, CreatorRegistersABranchForALeagueAndAMemberSeesItsStanding) {
    PeerGroups& groups = peer.relay()->groups();
    PeerGroups::Group& g = groups.addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.branches[10] = {QStringLiteral("围棋一队"), QString(), 2, kGo};
    g.branches[11] = {QStringLiteral("围棋二队"), QString(), 2, kGo};
    g.members["demo"] = {peer.relay()->nicknameOf("demo"), 10, 4};
    PeerGroups::TeamLeague& league = groups.openTeamLeague(kGo);
    const QString level2 = groups.teamLeagueContest(42);
    PeerGroups::LeagueStanding standing{level2, 10, QStringLiteral("围棋一队"), 5, 1, {}};
    standing.rounds.push_back({1,
                               QStringLiteral("明月一队"),
                               600,
                               1,
                               {{"g1", "demo", QStringLiteral("队员"), "x1", QStringLiteral("明月甲"), 1, "R+"}}});
    league.standings[500] = {standing};
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(b->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }));
    ASSERT_TRUE(b->call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
    ASSERT_TRUE(click(*b, "SBtn_Lft_2"));
    // Four contests, one per level; the level-2 one offers both Go branches.
    ASSERT_TRUE(activateRow(*b, "LstVw_CntLst", 1));
    QJsonObject last;
    ASSERT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BchLst_JSAP"}}), [&](const QJsonObject& r) {
        last = r;
        return r.value("rows").toArray().size() == 2;
    })) << QJsonDocument(last).toJson().toStdString();
    EXPECT_EQ(rowCount(*b, "LstVw_CntLst"), 4);
    ASSERT_TRUE(activateRow(*b, "LstVw_BchLst_JSAP", 1));
    ASSERT_TRUE(control(*b, "SBtn_JnCntSel", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    ASSERT_TRUE(click(*b, "SBtn_JnCntSel"));

    // The server holds branch 11's entry; both programs keep it, and the
    // creator's page shows it with no further registration for the level.
    const auto entered = [&](Program& p) {
        QJsonObject state;
        const bool done = p.waitFor({{"cmd", "groupState"}}, [&](const QJsonObject& s) {
            state = s;
            return s.value("leagueEntries").toObject().value("11").toObject().contains(level2);
        });
        EXPECT_TRUE(done) << QJsonDocument(state).toJson().toStdString();
    };
    entered(*a);
    entered(*b);
    EXPECT_EQ(groups.teamLeague()->entries[level2], (std::map<qint32, qint32>{{500, 11}}));
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_BchLst_JSAP"}}), [](const QJsonObject& r) {
        return r.value("rows").toArray()[1].toArray()[4] == QStringLiteral("已报名");
    }));
    EXPECT_TRUE(control(*b, "SBtn_JnCntSel", [](const QJsonObject& c) { return !c.value("enabled").toBool(); }));
    b->call("grab", {{"window", kContestDialog},
                     {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsGroupContest_league.png")}});

    // The member's dialog opens on the standings and shows the peer's table.
    ASSERT_TRUE(a->call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
    ASSERT_TRUE(control(
        *a, "Memo_NowScrNote",
        [](const QJsonObject& c) {
            return c.value("text").toString().contains(QStringLiteral("选择联赛可查看本会分会的成绩。"));
        },
        &last))
        << QJsonDocument(last).toJson().toStdString();
    ASSERT_TRUE(activateRow(*a, "LstVw_CntLst_NwScr", 1));
    ASSERT_TRUE(a->waitFor(inDialog("rows", {{"name", "LstVw_BhScr_Now"}}), [&](const QJsonObject& r) {
        last = r;
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[1] == "1" && rows[0].toArray()[2] == QStringLiteral("明月一队") &&
               rows[0].toArray()[4] == QStringLiteral("围棋一队 胜");
    })) << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(control(*a, "Memo_NowScrNote", [](const QJsonObject& c) {
        return c.value("text").toString().contains(QStringLiteral("积分: 5"));
    }));
    ASSERT_TRUE(activateRow(*a, "LstVw_BhScr_Now", 0));
    EXPECT_TRUE(a->waitFor(inDialog("rows", {{"name", "LstVw_BhUsrScr_Now"}}), [](const QJsonObject& r) {
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[2] == QStringLiteral("明月甲");
    }));
    a->call("grab", {{"window", kContestDialog},
                     {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsGroupContest_standings.png")}});
}

// Two groups' branches wait for the Go score contest of level 1: the
// second registration pairs them. Each member's program holds its branch
// as playing with the listed members; the two members online play their
// game, and the winner's group gets both fees and the place, the other the
// second place; then the contest is over for both.
TEST_F(GroupContestProgramsTest, TwoWaitingBranchesArePairedPlayTheirGameAndTheWinnersGroupTakesThePrize) {
    Program* a = nullptr;
    Program* c = nullptr;
    pairBranches(a, c);
    ASSERT_FALSE(HasFatalFailure());
    PeerGroups& groups = peer.relay()->groups();
    const qint64 fee = PeerGroupScoreRounds::feeOf(1);

    // The two members online play table 1; demo guesses and u1003 resigns.
    const qint32 room = PeerGroupScoreRounds::kFirstRoom;
    const auto inRoom = [&](Program& p, const std::function<bool(const QJsonObject&)>& done) {
        return p.waitFor({{"cmd", "contest"}, {"room", room}}, done, kWaitMs);
    };
    for (Program* p : {a, c})
        ASSERT_TRUE(inRoom(*p, [](const QJsonObject& s) { return s.value("exists").toBool(); }))
            << p->user().toStdString();
    ASSERT_TRUE(a->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(a->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    for (Program* p : {a, c}) {
        ASSERT_TRUE(inRoom(*p, [](const QJsonObject& s) { return s.value("playing").toBool(); }))
            << p->user().toStdString();
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    ASSERT_TRUE(c->click(room, "Btn_ToLoss"));

    // Place 1 and both fees for the winner's branch, place 2 for the other;
    // both branches are free again and the contest is gone.
    entryIs(*a, -1, starIds, QString::number(100000 + 2 * fee));
    entryIs(*c, -1, moonIds, "100000", QStringLiteral("20"));
    EXPECT_EQ(groups.group(500)->fund, QString::number(100000 + 2 * fee));
    ASSERT_FALSE(groups.group(500)->rewards.empty());
    EXPECT_EQ(groups.group(500)->rewards.front().place, 1);
    EXPECT_TRUE(groups.group(600)->rewards.empty());
    for (Program* p : {a, c})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}}, [](const QJsonObject& s) { return s.value("contests").toInt() == 0; }, kWaitMs))
            << p->user().toStdString();
}

// Logins while a group score round goes on: a player who comes back holds
// the contest, its games and his part in it, and a member who is no player
// finds the round and his branch playing with the listed members.
TEST_F(GroupContestProgramsTest, ALoginDuringAGroupScoreRoundFindsTheRoundAndTheOwnPart) {
    Program* a = nullptr;
    Program* c = nullptr;
    pairBranches(a, c);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(a->quit());

    Program* back = open("demo", kGo);
    Program* member = open("u1002", kGo);
    ASSERT_TRUE(back && member);
    // One game for each of the five tables.
    const auto holdsRound = [](const QJsonObject& s) { return s.value("contests").toInt() == 5; };
    for (Program* p : {back, member}) {
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}}, holdsRound, kWaitMs)) << compact(p->call("contest")).toStdString();
        entryIs(*p, 4, starIds, "100000");
    }
    EXPECT_EQ(back->call("contest").value("scoreParts").toInt(), 1);
    EXPECT_EQ(member->call("contest").value("scoreParts").toInt(), 0);
    EXPECT_TRUE(member->call("contest").value("pane").toString().contains(QStringLiteral("明月一队")))
        << member->call("contest").value("pane").toString().toStdString();
}

// A contest manager's list of the groups waiting per game and level.
TEST_F(GroupContestProgramsTest, AManagerListsTheGroupsWaitingForAGroupScoreContest) {
    PeerGroups& groups = peer.relay()->groups();
    for (const auto& [gid, name, level] :
         {std::tuple{500, "星光棋社", 1}, std::tuple{600, "明月棋社", 1}, std::tuple{700, "清风棋社", 2}}) {
        PeerGroups::Group& g = groups.addGroup(gid, QString::fromUtf8(name), QStringLiteral("c%1").arg(gid));
        g.branches[gid + 1] = {QStringLiteral("一队"), QString(), level, kGo};
        g.branches[gid + 1].scoreStatus = gid == 600 ? -1 : 0;
    }
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    const auto inManager = [](QJsonObject command) {
        command.insert("window", "TDlgZKCntMng");
        return command;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return manager->call(inManager({{"cmd", "click"}, {"name", "SBtn_Lft_8"}})).value("ok").toBool();
        },
        kWaitMs));
    ASSERT_TRUE(
        manager->call(inManager({{"cmd", "choose"}, {"name", "PageControl1"}, {"index", 1}})).value("ok").toBool());
    ASSERT_TRUE(manager->call(inManager({{"cmd", "click"}, {"name", "SBtn_GetGrpScrRgs"}})).value("ok").toBool());
    QJsonObject last;
    EXPECT_TRUE(manager->waitFor(
        inManager({{"cmd", "rows"}, {"name", "LstVw_GrpScrRgs"}}),
        [&](const QJsonObject& r) {
            last = r;
            return r.value("rows").toArray().size() == 2;
        },
        kWaitMs))
        << QJsonDocument(last).toJson().toStdString();
    const QJsonArray rows = last.value("rows").toArray();
    // One row per level, the waiting group's alone in each.
    EXPECT_FALSE(rows[0].toArray()[1].toString().isEmpty());
    EXPECT_NE(rows[0].toArray()[1], rows[1].toArray()[1]);
    for (const QJsonValue& row : rows) EXPECT_FALSE(row.toArray()[2].toString().contains(';'));
    manager->call(inManager(
        {{"cmd", "grab"}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsGroupScoreRegistrations.png")}}));
}

}  // namespace
}  // namespace programs
