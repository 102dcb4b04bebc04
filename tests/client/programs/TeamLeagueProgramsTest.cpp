// A team league between real programs through the test peer: a contest
// manager creates it in the league management dialog, the creators of two
// groups enter a branch each, the manager closes the registration and opens
// the games stage, both groups name their line-ups, the manager reads the
// team pairing table and the user pairings behind the team pairing and
// starts its games. The two creators, first of their line-ups, play their
// game in a contest room; the other players are away and their pairings
// have no result, so the one game decides the team pairing in every
// program. The manager ends the league.

#include "PeerTestLink.h"
#include "ProgramsFixture.h"

#include "PeerLeagueScheduler.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <QDir>

#include <functional>

namespace programs {
namespace {

// inGroup stamps this window class on a command, so each groupClick, activateRow and rowsAre call
// in that scope is aimed at the group dialog and not at the manager's.
const QString kGroupJoinDialog = QStringLiteral("TDlgZKGrpJnCnt");
// Room of the first team pairing's deciding game. The three-round test adds round - 1 to it, so
// the game of round 3 is looked for two rooms further on.
constexpr qint32 kTeamLeagueRoom = PeerTeamLeague::kFirstRoom;
// An index into the league's levels. teamLeagueContest(kLevel) turns it into the string id that
// keys entries and lineUps on the server and leagueEntries in the programs.
constexpr qint32 kLevel = PeerTeamLeague::kFirstLevel;

using peertest::Link;

// The static helpers drive one program through its command interface and wait for what it shows;
// the others also read or fill the relay's groups. Helpers that return bool are meant to sit
// inside ASSERT_TRUE. enterBranch and nameLineUp are void and assert inside, and a fatal failure
// there only leaves the helper, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test
// as well.
class TeamLeagueProgramsTest : public ProgramsTest {
protected:
    // Works on its own copy of the command, so a caller's object is not changed. inManager({})
    // gives a bare scope, to which rowsAre and activateRow add the command and the list name.
    static QJsonObject inManager(QJsonObject command) {
        command.insert("window", kManagerDialog);
        return command;
    }
    static QJsonObject inGroup(QJsonObject command) {
        command.insert("window", kGroupJoinDialog);
        return command;
    }
    // The scope must already carry the "widgets" command. A control that does not exist yet reads
    // as an undefined value, and so as false; the wait therefore covers both a page still being
    // built and a button still greyed out.
    static bool enabled(Program& p, const QJsonObject& scope, const char* name) {
        return p.waitFor(
            scope,
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(name).toObject().value("enabled").toBool();
            },
            kWaitMs);
    }
    // No click is sent if the button stays disabled for the whole wait. True means only that the
    // program accepted the click; what the click brings about, such as a server answer, has to be
    // waited for separately.
    static bool managerClick(Program& p, const char* name) {
        return enabled(p, inManager({{"cmd", "widgets"}}), name) &&
               p.call("click", inManager({{"name", name}})).value("ok").toBool();
    }
    static bool groupClick(Program& p, const char* name) {
        return enabled(p, inGroup({{"cmd", "widgets"}}), name) &&
               p.call("click", inGroup({{"name", name}})).value("ok").toBool();
    }
    // Waits until a list of a window holds a row more than row, then double-clicks it.
    static bool activateRow(Program& p, QJsonObject scope, const char* list, int row) {
        scope.insert("name", list);
        // The query gets its own copy because the same scope, with a row in place of the command,
        // is sent as the activation below.
        QJsonObject rows = scope;
        rows.insert("cmd", "rows");
        // Rows arrive some time after a page opens. For row 0 one row is enough, for row 3 there
        // must be four; if they never come, nothing is activated and the helper returns false.
        const bool shown = p.waitFor(
            rows, [&](const QJsonObject& r) { return r.value("rows").toArray().size() > row; }, kWaitMs);
        scope.insert("row", row);
        return shown && p.call("activate", scope).value("ok").toBool();
    }
    // Polls the list until done accepts its rows. done can run many times, so a predicate that
    // also stores a result, as the row searches below do, must cope with being called again with
    // newer rows.
    static bool rowsAre(Program& p, QJsonObject scope, const char* list,
                        const std::function<bool(const QJsonArray&)>& done) {
        scope.insert("cmd", "rows");
        scope.insert("name", list);
        // Lives outside the predicate so that a timeout can print the rows last seen. The failure
        // is recorded here with that text, and the returned bool lets the caller stop as well.
        QJsonObject last;
        const bool ok = p.waitFor(
            scope,
            [&](const QJsonObject& r) {
                last = r;
                return done(r.value("rows").toArray());
            },
            kWaitMs);
        EXPECT_TRUE(ok) << compact(last).toStdString();
        return ok;
    }
    static void grab(Program& p, QJsonObject scope, const char* file) {
        // mkpath also succeeds when the directory is already there. A failure leaves only grab:
        // the test is marked as failed but goes on, since a missing picture does not affect its
        // later steps.
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
        // The macro has to expand to a string literal, because it is joined with the slash at
        // compile time.
        scope.insert("file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(file));
        EXPECT_TRUE(p.call("grab", scope).value("ok").toBool()) << file;
    }

    // A group of creator with a Go branch of level 1 that holds the
    // creator and five more members.
    void addGroup(qint32 gid, const QString& name, const QString& creator, qint32 bid, const QString& branch,
                  const QString& prefix) {
        // The reference is to the group stored in the relay, so the lines below fill in the
        // server's own record.
        PeerGroups::Group& g = peer.relay()->groups().addGroup(gid, name, creator);
        g.branches[bid] = {branch, QString(), 1, kGo};
        // Only the branch is set here; the rest of the creator's record, such as the nick that
        // nameLineUp reads, stays as it is.
        g.members[creator].branch = bid;
        // The prefix keeps the ids of different groups apart: "a" gives a1 to a5, "b" gives b1 to
        // b5. nameLineUp rebuilds the same nicks from the same prefix, so the two formats must
        // change together. No program is opened for these members.
        for (int i = 1; i <= 5; ++i)
            g.members[prefix + QString::number(i)] = {QStringLiteral("队员") + prefix + QString::number(i), bid, 4};
    }

    // The creator enters the group's branch into the first level.
    void enterBranch(Program& p) {
        // The menu entry is used only once the program reports its group page, since the menu call
        // itself does not wait for it.
        ASSERT_TRUE(p.waitFor(
            {{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }, kWaitMs));
        ASSERT_TRUE(p.call("group", {{"op", "menu"}, {"entry", "GpMenu_Cnt"}}).value("ok").toBool());
        ASSERT_TRUE(groupClick(p, "SBtn_Lft_2"));
        // The contest is chosen first and the branch second. Row 0 is right in both lists as long
        // as there is one team league, whose first level leads the list, and the group has a
        // single branch.
        ASSERT_TRUE(activateRow(p, inGroup({}), "LstVw_CntLst", 0));
        ASSERT_TRUE(activateRow(p, inGroup({}), "LstVw_BchLst_JSAP", 0));
        ASSERT_TRUE(groupClick(p, "SBtn_JnCntSel"));
        const QString level = peer.relay()->groups().teamLeagueContest(kLevel);
        // Waits for the entry to come back to the program and not just for the click to be
        // accepted. The test compares the server's entries directly afterwards without a wait of
        // its own, and relies on this.
        ASSERT_TRUE(p.waitFor(
            {{"cmd", "groupState"}},
            [&](const QJsonObject& s) {
                // The emptiness check must come first, as begin() of an empty object cannot be
                // dereferenced. Only the first league is looked into, which is enough while a
                // single one runs.
                const QJsonObject entries = s.value("leagueEntries").toObject();
                return !entries.isEmpty() && entries.begin()->toObject().contains(level);
            },
            kWaitMs))
            << p.user().toStdString();
    }

    // The creator names the line-up: himself first, then the five others.
    void nameLineUp(Program& p, const QString& prefix) {
        ASSERT_TRUE(groupClick(p, "SBtn_Lft_3"));
        ASSERT_TRUE(activateRow(p, inGroup({}), "LstVw_CntLst_Vtb", 0));
        // Six rows are the creator and the five members that addGroup made; fewer mean the list is
        // still filling.
        ASSERT_TRUE(rowsAre(p, inGroup({}), "LstVw_BhUsApp_UsLst", [](const QJsonArray& r) { return r.size() == 6; }));
        PeerGroups& groups = peer.relay()->groups();
        // The list shows nicks, not user ids, so the order is built from nicks: the creator's as
        // the relay holds it, the others in addGroup's format.
        QStringList order{groups.group(groups.groupOf(p.user()))->members.at(p.user()).nick};
        for (int i = 1; i <= 5; ++i) order << QStringLiteral("队员") + prefix + QString::number(i);
        for (const QString& name : order) {
            // Each name is searched anew, so the helper depends neither on the order of the list
            // nor on whether a chosen member stays in it. The predicate succeeds only after
            // storing a row, so the activation below never gets -1.
            int row = -1;
            ASSERT_TRUE(rowsAre(p, inGroup({}), "LstVw_BhUsApp_UsLst", [&](const QJsonArray& rows) {
                for (int i = 0; i < rows.size(); ++i)
                    if (rows[i].toArray()[0].toString().trimmed() == name) row = i;
                return row >= 0;
            })) << name.toStdString();
            ASSERT_TRUE(activateRow(p, inGroup({}), "LstVw_BhUsApp_UsLst", row)) << name.toStdString();
            // Waits for the member to arrive in the line-up before picking the next, which keeps
            // the order: after the third name, indexOf gives 2 and three rows are expected. This
            // needs the names in order to be distinct.
            ASSERT_TRUE(rowsAre(p, inGroup({}), "LstVw_BhUsApp_UsCnt", [&](const QJsonArray& rows) {
                return rows.size() == order.indexOf(name) + 1;
            })) << name.toStdString();
        }
        ASSERT_TRUE(groupClick(p, "SBtn_BhUstApp"));
    }
};

// One long scenario in which each stage builds on the one before. ASSERT guards the steps that
// later ones need, so that a failure does not lead to a chain of timeouts; EXPECT is used for
// results that can be wrong without stopping the rest. Most stages are checked twice, in the
// relay's own state and in what the programs show.
TEST_F(TeamLeagueProgramsTest, AManagerRunsATeamLeagueAndTheGroupsPlayATeamPairingToItsDecision) {
    PeerGroups& groups = peer.relay()->groups();
    // The groups are in the relay before any program is opened, so both creators already have a
    // group when they log in.
    addGroup(500, QStringLiteral("星光棋社"), "demo", 10, QStringLiteral("星光一队"), "a");
    addGroup(600, QStringLiteral("明月棋社"), "u1002", 20, QStringLiteral("明月一队"), "b");
    Program* one = open("demo", kGo);
    Program* two = open("u1002", kGo);
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(one && two && manager);

    // The manager creates a Go team league as a user does on the first page.
    ASSERT_TRUE(manager->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_1"));
    for (const char* choice : {"RdBtn_Crt_GO", "RdBtn_Crt_GRP"})
        ASSERT_TRUE(manager->call("click", inManager({{"name", choice}})).value("ok").toBool()) << choice;
    ASSERT_TRUE(
        manager->call("type", inManager({{"name", "Memo_Crt_AllInfo"}, {"text", QStringLiteral("春季团体联赛")}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_CrtNewJS"));
    // The four level rows show that the server's answer has reached the dialog, so the league can
    // be read from the relay without a further wait.
    ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_CntLvList", [](const QJsonArray& r) { return r.size() == 4; }));
    // Has to be an ASSERT, because the lines that follow dereference the pointer.
    ASSERT_NE(groups.teamLeague(), nullptr);
    EXPECT_EQ(groups.teamLeague()->info, QStringLiteral("春季团体联赛"));
    EXPECT_EQ(groups.teamLeague()->game, kGo);

    // Both groups enter their branch into the first level.
    ASSERT_NO_FATAL_FAILURE(enterBranch(*one));
    ASSERT_NO_FATAL_FAILURE(enterBranch(*two));
    const QString level = groups.teamLeagueContest(kLevel);
    // The map goes from group id to branch id: group 500 plays with branch 10, group 600 with
    // branch 20.
    EXPECT_EQ(groups.teamLeague()->entries[level], (std::map<qint32, qint32>{{500, 10}, {600, 20}}));
    // The second column of the first level's row holds the number of entered branches as text, so
    // the manager's dialog has followed both entries.
    ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_CntLvList",
                        [](const QJsonArray& r) { return !r.isEmpty() && r[0].toArray()[1] == "2"; }));

    // The registration closes and the games stage opens: the branches are paired.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_3"));
    // The same button serves both steps. The first click closes the registration; the second, sent
    // with entry 1 of the box chosen, opens the games stage.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_StgOpe"));
    // managerClick waits for its button by itself, but "choose" does not, so the box is waited for
    // explicitly.
    ASSERT_TRUE(enabled(*manager, inManager({{"cmd", "widgets"}}), "Cmbox_EndOpe"));
    ASSERT_TRUE(manager->call("choose", inManager({{"name", "Cmbox_EndOpe"}, {"index", 1}})).value("ok").toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_StgOpe"));
    // Two branches make exactly one team pairing. Its id is kept because the programs list their
    // team pairings under it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return groups.teamLeague()->levels[kLevel].pairings.size() == 1; }, kWaitMs));
    const QString pairing = groups.teamLeague()->levels[kLevel].pairings[0].id;

    // Each group names its line-up for the team pairing.
    ASSERT_NO_FATAL_FAILURE(nameLineUp(*one, "a"));
    ASSERT_NO_FATAL_FAILURE(nameLineUp(*two, "b"));
    // Six players a side give six games, matched by their position in the line-up. The creators
    // were named first, so game 0 is theirs.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return groups.teamLeague()->levels[kLevel].pairings[0].games.size() == 6; }, kWaitMs));
    grab(*one, inGroup({}), "programsTeamLeague_lineUp.png");

    // The manager's team pairing table and the user pairings behind it.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_5"));
    ASSERT_TRUE(managerClick(*manager, "SBtn_GRPCntVtb_Refh"));
    // Columns 1 and 4 are the two sides. The first group's branch stands on the first side, which
    // is why winner 1 below means that group.
    ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_VsTb_Grp", [](const QJsonArray& r) {
        return r.size() == 1 && r[0].toArray()[1] == QStringLiteral("星光一队") &&
               r[0].toArray()[4] == QStringLiteral("明月一队");
    }));
    // Double-clicking the row does two things: it opens the user pairings and leaves the row
    // selected for the start operation further down.
    ASSERT_TRUE(activateRow(*manager, inManager({}), "LstVw_VsTb_Grp", 0));
    ASSERT_TRUE(manager->waitForModal("TDlgCntUsVtbClrInfo"));
    ASSERT_TRUE(rowsAre(*manager, {{"modal", true}}, "LstVw_UsVtb", [&](const QJsonArray& r) {
        // An empty list gives an empty string list, so the checks below turn false and the wait
        // goes on without reading a row that is not there.
        const QStringList first = r.isEmpty() ? QStringList() : r[0].toVariant().toStringList();
        return r.size() == 6 && first.mid(1, 2) == QStringList{"A", "1"} &&
               first.contains(peer.relay()->nicknameOf("demo")) && first.contains(peer.relay()->nicknameOf("u1002"));
    }));
    grab(*manager, {{"modal", true}}, "programsTeamLeague_userPairings.png");
    // The modal window has to be gone before the manager's dialog is used again.
    ASSERT_TRUE(manager->call("click", {{"modal", true}, {"name", "Btn_Close"}}).value("ok").toBool());

    // Starting the team pairing's games, still selected, puts the creators' game on.
    ASSERT_TRUE(managerClick(*manager, "SBtn_VsTbGrp_TsDw"));
    // Entry 4 of the operation box starts the games. The button below applies it to the row
    // selected in the table.
    ASSERT_TRUE(manager->call("choose", inManager({{"name", "CmBox_VtbOpe_GRP"}, {"index", 4}})).value("ok").toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_VtbOpe_Grp"));
    for (Program* p : {one, two})
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kTeamLeagueRoom}},
            [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
    // Only the first player is asked about the game's settings. The radio button identifies that
    // window among possible modal ones, and OK accepts the settings as offered; the game starts
    // for both after that.
    ASSERT_TRUE(one->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(one->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    for (Program* p : {one, two})
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kTeamLeagueRoom}},
            [](const QJsonObject& c) { return c.value("playing").toBool(); }, kWaitMs))
            << p->user().toStdString();
    // The room's game carries the id of the league level, which ties its result to the team
    // pairing.
    EXPECT_EQ(one->call("contest", {{"room", kTeamLeagueRoom}}).value("contest").toString(), level);
    // The players close the start reminder as users do.
    for (Program* p : {one, two}) {
        // The reminder is optional: if none appears the check passes, and if one does, it has to
        // close, since a modal window left open would stand in the way of the next clicks.
        const bool reminded = p->waitForModal("TDlgCntRemind");
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }

    // The second resigns: every program holds the team pairing decided for the first.
    ASSERT_TRUE(two->click(kTeamLeagueRoom, "Btn_ToLoss"));
    // The manager is included although he is not a player in the room: the decision has to reach
    // him as well.
    for (Program* p : {one, two, manager}) {
        QJsonObject last;
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) {
                last = c;
                // The whole entry is compared. The last two items are the winning side and the
                // score: the five games without a result count for neither side, so a single won
                // game gives "1:0".
                return c.value("teamPairings").toObject().value(pairing).toArray() == QJsonArray{5, 1, "1:0"};
            },
            kWaitMs))
            << p->user().toStdString() << compact(last).toStdString();
    }
    const PeerTeamLeague::TeamPairing& decided = groups.teamLeague()->levels[kLevel].pairings[0];
    EXPECT_EQ(decided.winner, 1);
    EXPECT_EQ(decided.games[0].winner, 1);
    // Starts at 1 because game 0 was played. The value 4 is neither side's number and marks a game
    // that ended without a result.
    for (size_t i = 1; i < decided.games.size(); ++i) EXPECT_EQ(decided.games[i].winner, 4) << i;
    // The table is asked for again before reading, so that its result column shows the decision.
    ASSERT_TRUE(managerClick(*manager, "SBtn_GRPCntVtb_Refh"));
    ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_VsTb_Grp", [](const QJsonArray& r) {
        return r.size() == 1 && r[0].toArray()[7].toString().contains(QStringLiteral("星光一队"));
    }));
    grab(*manager, inManager({}), "programsTeamLeague_decided.png");

    // A player reads the decided team pairing and its games in the league
    // information dialog.
    const QJsonObject info{{"window", "TDlgZKCntOpe"}};
    ASSERT_TRUE(one->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    QJsonObject infoWidgets = info;
    infoWidgets.insert("cmd", "widgets");
    ASSERT_TRUE(enabled(*one, infoWidgets, "SBtn_Lft_4"));
    ASSERT_TRUE(one->call("click", {{"window", "TDlgZKCntOpe"}, {"name", "SBtn_Lft_4"}}).value("ok").toBool());
    // The first list chooses the contest and fills the second; double-clicking a team pairing
    // there opens the same kind of user pairing window the manager had.
    ASSERT_TRUE(activateRow(*one, info, "LstVw_GrpVtb_Cnt", 0));
    ASSERT_TRUE(activateRow(*one, info, "LstVw_GrpVtb_TbLst", 0));
    ASSERT_TRUE(one->waitForModal("TDlgCntUsVtbClrInfo"));
    // Column 7 is the result: row 0 names the winner, and row 1 is one of the games nobody played,
    // shown as void.
    ASSERT_TRUE(rowsAre(*one, {{"modal", true}}, "LstVw_UsVtb", [&](const QJsonArray& r) {
        return r.size() == 6 && r[0].toArray()[7].toString().contains(peer.relay()->nicknameOf("demo")) &&
               r[1].toArray()[7] == QStringLiteral("无效");
    }));
    grab(*one, {{"modal", true}}, "programsTeamLeague_infoUserPairings.png");
    ASSERT_TRUE(one->call("click", {{"modal", true}, {"name", "Btn_Close"}}).value("ok").toBool());

    // The group's standing and contest history count the won team pairing.
    const auto ask = [&](qint32 op) {
        Link from{"demo"};
        const TKXGONETSERMessage request(
            TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(500)));
        EXPECT_TRUE(groups.handle(from, request, {&from}));
        EXPECT_EQ(from.frames.size(), 1);
        return from.frames.value(0);
    };
    {
        const TKXGONETSERMessage answer(ask(3537));
        EXPECT_EQ(answer.get_Head_Operation(), 3538);
        BodyReader r(answer);
        BodyReader standings = r.sequence(1);
        ASSERT_EQ(standings.count(), 1);
        BodyReader standing = standings.sequence(0);
        EXPECT_EQ(standing.string(0), level);
        EXPECT_EQ(standing.integer(1), 10);
        EXPECT_EQ(standing.integer(3), 2);  // points of a won round
        // Item 5 of the standing lists its rounds. The first round names the opposing branch, the
        // winning side and the six games.
        BodyReader round = standing.sequence(5).sequence(0);
        EXPECT_EQ(round.string(1), QStringLiteral("明月一队"));
        EXPECT_EQ(round.integer(3), 1);
        EXPECT_EQ(round.sequence(4).count(), 6);
        // Checked after the last read, so that it covers the reads made before it on these
        // readers.
        EXPECT_TRUE(r.ok() && standing.ok() && round.ok());
    }
    {
        const TKXGONETSERMessage answer(ask(3539));
        EXPECT_EQ(answer.get_Head_Operation(), 3540);
        BodyReader r(answer);
        EXPECT_EQ(r.integer(0), 500);
        BodyReader branches = r.sequence(10);
        ASSERT_EQ(branches.count(), 1);
        BodyReader branch = branches.sequence(0);
        EXPECT_EQ(branch.integer(0), 10);
        EXPECT_EQ(branch.integer(12), 1);  // team pairings won
        EXPECT_EQ(branch.integer(13), 0);
        EXPECT_TRUE(r.ok() && branch.ok());
    }

    // The manager ends the league: it leaves every program.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_3"));
    // Once the league is gone, the reference decided points into something that no longer exists,
    // so nothing below this may read it.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_EndAll"));
    EXPECT_TRUE(rowsAre(*manager, inManager({}), "LstVw_JSList", [](const QJsonArray& r) { return r.isEmpty(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return groups.teamLeague() == nullptr; }, kWaitMs));
    for (Program* p : {one, two})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}}, [](const QJsonObject& c) { return c.value("teamPairings").toObject().isEmpty(); },
            kWaitMs))
            << p->user().toStdString();
}

// Three groups' branches play every round of a team league: each round
// the manager opens the next stage and starts the round's team pairing,
// whose creators play its deciding game; the branch left over has a bye.
// After the third round every program reads the same points and places in
// the league information dialog, the manager in his own.
TEST_F(TeamLeagueProgramsTest, ThreeBranchesPlayEveryRoundToTheLeaguesEndAndEveryProgramReadsThePlaces) {
    PeerGroups& groups = peer.relay()->groups();
    // Ordered by group id, so the loops over it take the groups as 500, 600, 700.
    const std::map<qint32, QString> creators{{500, "demo"}, {600, "u1002"}, {700, "u1003"}};
    addGroup(500, QStringLiteral("星光棋社"), "demo", 10, QStringLiteral("星光一队"), "a");
    addGroup(600, QStringLiteral("明月棋社"), "u1002", 20, QStringLiteral("明月一队"), "b");
    addGroup(700, QStringLiteral("清风棋社"), "u1003", 30, QStringLiteral("清风一队"), "c");
    std::map<QString, Program*> players;
    for (const auto& [gid, id] : creators) players[id] = open(id, kGo);
    Program* manager = open("u1009", kGo);
    for (const auto& [id, p] : players) ASSERT_TRUE(p) << id.toStdString();
    ASSERT_TRUE(manager);

    // The manager creates the league; the branches are in with their line-ups.
    ASSERT_TRUE(manager->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_1"));
    for (const char* choice : {"RdBtn_Crt_GO", "RdBtn_Crt_GRP"})
        ASSERT_TRUE(manager->call("click", inManager({{"name", choice}})).value("ok").toBool()) << choice;
    ASSERT_TRUE(managerClick(*manager, "SBtn_CrtNewJS"));
    ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_CntLvList", [](const QJsonArray& r) { return r.size() == 4; }));
    const QString level = groups.teamLeagueContest(kLevel);
    // Refers to the server's league itself: the entries and line-ups below are written straight
    // into it, and the later checks see its current state. It is valid only until the league ends,
    // which is why the last check asks groups again.
    PeerTeamLeague::League& league = *groups.teamLeague();
    // Replaces the dialog work of enterBranch and nameLineUp, which the first test covers. It has
    // to happen before the games stage opens, because the branches are paired from these entries.
    for (const auto& [gid, id] : creators) {
        // Gives the branch ids used in addGroup above: group 500 becomes 10, 600 becomes 20 and
        // 700 becomes 30.
        const qint32 bid = (gid - 400) / 10;
        league.entries[level][gid] = bid;
        QStringList lineUp{id};
        // These are user ids, not the nicks used in the dialogs: 500 gives the letter a, 600 b and
        // 700 c, so the line-up of group 600 is u1002, b1 to b5. The creator leads each line-up
        // and so plays the first game.
        for (int i = 1; i <= 5; ++i) lineUp << QString(QChar(u'a' + (gid - 500) / 100)) + QString::number(i);
        league.lineUps[{level, gid}] = lineUp;
    }

    // The registration closes and the games stage opens: round 1 is paired;
    // the decision of a round's last team pairing pairs the next.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_3"));
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_StgOpe"));
    ASSERT_TRUE(enabled(*manager, inManager({{"cmd", "widgets"}}), "Cmbox_EndOpe"));
    ASSERT_TRUE(manager->call("choose", inManager({{"name", "Cmbox_EndOpe"}, {"index", 1}})).value("ok").toBool());
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_StgOpe"));
    for (qint32 round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        auto& pairings = league.levels[kLevel].pairings;
        // Three branches give one team pairing and one bye in each round, so the list grows to 2,
        // 4 and then 6. Waiting for the exact size also makes sure the last two entries belong to
        // this round.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pairings.size() == size_t(2 * round); }, kWaitMs));
        const auto played = std::find_if(pairings.end() - 2, pairings.end(), [](const PeerTeamLeague::TeamPairing& p) {
            return p.status != PeerTeamLeague::kBye;
        });
        ASSERT_NE(played, pairings.end());
        EXPECT_EQ(played->round, round);
        ASSERT_EQ(played->games.size(), 6u);
        // Copied, because deciding this team pairing adds the next round's to the list, after
        // which the iterator played may no longer be valid.
        const QString id = played->id;
        // From the side's group to its creator to that creator's program. Which branches meet, and
        // on which side, is thus read from the server and not assumed.
        Program* first = players.at(creators.at(played->groups[0]));
        Program* second = players.at(creators.at(played->groups[1]));

        // The manager starts the round's team pairing from his table.
        ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_5"));
        ASSERT_TRUE(managerClick(*manager, "SBtn_GRPCntVtb_Refh"));
        int row = -1;
        // Earlier rounds stay in the table, so in round 2 there are four rows. The right one has
        // "2" in its first column and a second team in column 4, which is empty for a bye.
        ASSERT_TRUE(rowsAre(*manager, inManager({}), "LstVw_VsTb_Grp", [&](const QJsonArray& r) {
            for (int i = 0; i < r.size(); ++i)
                if (r[i].toArray()[0].toString() == QString::number(round) && !r[i].toArray()[4].toString().isEmpty())
                    row = i;
            return r.size() == 2 * round && row >= 0;
        }));
        // Activating the row selects it for the start operation below; the user pairings that open
        // with it are of no interest here and are closed at once.
        ASSERT_TRUE(activateRow(*manager, inManager({}), "LstVw_VsTb_Grp", row));
        ASSERT_TRUE(manager->waitForModal("TDlgCntUsVtbClrInfo"));
        ASSERT_TRUE(manager->call("click", {{"modal", true}, {"name", "Btn_Close"}}).value("ok").toBool());
        ASSERT_TRUE(managerClick(*manager, "SBtn_VsTbGrp_TsDw"));
        ASSERT_TRUE(
            manager->call("choose", inManager({{"name", "CmBox_VtbOpe_GRP"}, {"index", 4}})).value("ok").toBool());
        ASSERT_TRUE(managerClick(*manager, "SBtn_VtbOpe_Grp"));

        // Its creators play; the second resigns and the pairing is the first's.
        const qint32 room = kTeamLeagueRoom + round - 1;
        for (Program* p : {first, second})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("exists").toBool(); },
                kWaitMs))
                << p->user().toStdString();
        ASSERT_TRUE(first->waitFor(
            {{"cmd", "modal"}},
            [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); }, kWaitMs));
        ASSERT_TRUE(first->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
        for (Program* p : {first, second}) {
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}, {"room", room}}, [](const QJsonObject& c) { return c.value("playing").toBool(); },
                kWaitMs))
                << p->user().toStdString();
            const bool reminded = p->waitForModal("TDlgCntRemind");
            EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
        }
        ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
        // All four programs are checked, including that of the creator whose branch has the bye,
        // since places are later read in each of them.
        for (Program* p : {players.at("demo"), players.at("u1002"), players.at("u1003"), manager})
            ASSERT_TRUE(p->waitFor(
                {{"cmd", "contest"}},
                [&](const QJsonObject& c) {
                    return c.value("teamPairings").toObject().value(id).toArray() == QJsonArray{5, 1, "1:0"};
                },
                kWaitMs))
                << p->user().toStdString();
    }
    // No fourth round: every branch has met every other.
    EXPECT_EQ(league.levels[kLevel].pairings.size(), 6u);
    // The counter stays at the last round played, and the size above confirms that its decision
    // paired nothing more.
    EXPECT_EQ(league.levels[kLevel].round, 3);

    // Two won rounds and a bye, a win and a bye, a bye: places 1 to 3.
    const QJsonArray places{QJsonArray{QStringLiteral("星光棋社"), QStringLiteral("星光一队"), "1", "6"},
                            QJsonArray{QStringLiteral("明月棋社"), QStringLiteral("明月一队"), "2", "4"},
                            QJsonArray{QStringLiteral("清风棋社"), QStringLiteral("清风一队"), "3", "2"}};
    // The information dialog lists the best placed first, the manager's dialog the last.
    const auto readsPlaces = [&](const QJsonArray& rows) {
        QJsonArray seen;
        for (const QJsonValue& r : rows) seen.append(QJsonArray{r[1], r[2], r[3], r[4]});
        return seen == places;
    };
    const auto readsPlacesLastFirst = [&](const QJsonArray& rows) {
        QJsonArray seen;
        // Prepending turns the list round: rows for places 3, 2, 1 become 1, 2, 3 and can be
        // compared with the same table.
        for (const QJsonValue& r : rows) seen.prepend(QJsonArray{r[1], r[2], r[3], r[4]});
        return seen == places;
    };
    for (const auto& [id, p] : players) {
        SCOPED_TRACE(id.toStdString());
        const QJsonObject info{{"window", "TDlgZKCntOpe"}};
        ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
        QJsonObject infoWidgets = info;
        infoWidgets.insert("cmd", "widgets");
        ASSERT_TRUE(enabled(*p, infoWidgets, "SBtn_Lft_2"));
        ASSERT_TRUE(p->call("click", {{"window", "TDlgZKCntOpe"}, {"name", "SBtn_Lft_2"}}).value("ok").toBool());
        // The places list is filled for the contest chosen here.
        ASSERT_TRUE(activateRow(*p, info, "LstVw_GrpIf_CntLst", 0));
        EXPECT_TRUE(rowsAre(*p, info, "LstVw_GrpIf_GrpLst", readsPlaces));
        if (id == "demo") grab(*p, info, "programsTeamLeague_places.png");
    }
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_7"));
    EXPECT_TRUE(rowsAre(*manager, inManager({}), "LstVw_GrpIf_GrpLst", readsPlacesLastFirst));
    grab(*manager, inManager({}), "programsTeamLeague_managerPlaces.png");

    // The manager ends the league.
    ASSERT_TRUE(managerClick(*manager, "SBtn_Lft_3"));
    ASSERT_TRUE(managerClick(*manager, "SBtn_Stg_EndAll"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return groups.teamLeague() == nullptr; }, kWaitMs));
}

// Frames no management dialog of a non-manager sends: the server decides
// who manages contests, and refuses unknown levels and codes.
TEST_F(TeamLeagueProgramsTest, AManagersOperationFromANonManagerOrForNoLevelIsRefused) {
    PeerGroups& groups = peer.relay()->groups();
    // A login brings the hall's user records, the manager's among them, to the relay.
    ASSERT_TRUE(open("demo", kGo));
    using Body = std::function<SerObjectPtr()>;
    // Written out by hand because the first cases need an id while no league exists. After the
    // creation the test asserts that the real root equals it, so the later refusals are not simply
    // due to a wrong id.
    const QString root = QStringLiteral("1~8~0~2~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~8~0~41~2026-01-01");
    // Differs from level only in its fourth field, so it is a well-formed id that names no level.
    const QString unknown = QStringLiteral("2~8~0~99~2026-01-01");
    // The builders return a function instead of a finished body, so the case tables can be written
    // first and each body is made when its case runs. The arguments are captured by value, since
    // the builder has returned by then.
    const auto create = [](qint32 game) -> Body {
        return [=] { return net::SequenceBuilder().integer(game).string(QStringLiteral("联赛")).build(); };
    };
    // Serves several operations whose body is two ids and a number. For 3543 the number is the
    // group id, and for 3535 the same shape is a body that lacks its list.
    const auto levelCode = [](QString r, QString l, qint32 code) -> Body {
        return [=] { return net::SequenceBuilder().string(r).string(l).integer(code).build(); };
    };
    // The two flags choose the extent: all true ends every level, whole true ends the league
    // itself, and both false end just the level named.
    const auto ending = [](QString r, QString l, bool all, bool whole) -> Body {
        return [=] { return net::SequenceBuilder().string(r).string(l).boolean(all).boolean(whole).build(); };
    };
    const auto pairings = [](QString r, QString l, qint32 code, QStringList ids) -> Body {
        return [=] {
            net::SequenceBuilder list;
            for (const QString& id : ids) list.string(id);
            return net::SequenceBuilder().string(r).string(l).integer(code).string("").sequence(list).build();
        };
    };
    struct Case {
        const char* what;
        const char* user;
        qint32 op;
        Body body;
        qint32 refusalOp;
        qint32 refusal;
    };
    const qint32 notManager = PeerLeagueScheduler::kNotManagerCode;
    const qint32 noLevel = PeerLeagueScheduler::kNoLevelCode;
    // Run while no league exists. The two stage cases send the same body and differ only in the
    // user: the plain user gets the manager refusal, so that check comes before the search for the
    // league. In each case of both tables the refusal's operation is the request's plus 1000, as
    // 3525 and 4525.
    const Case beforeAny[] = {
        {"creation by a user", "demo", 3525, create(kGo), 4525, notManager},
        {"creation of an unknown game", "u1009", 3525, create(7), 4525, noLevel},
        {"stage of no league", "u1009", 3529, levelCode(root, level, 0), 4529, noLevel},
        {"stage of no league by a user", "demo", 3529, levelCode(root, level, 0), 4529, notManager},
        {"ending all levels of no league", "u1009", 3527, ending(root, QString(), true, false), 4527, noLevel},
        {"a branch into no league", "demo", 3543, levelCode(root, level, 500), 4543, 15005},
    };
    // Run one after another on a single league, so each case relies on the ones before it having
    // changed nothing. Apart from the one thing its text names, a case is kept valid, so that the
    // expected code can be put down to that.
    const Case afterCreation[] = {
        {"a second league", "u1009", 3525, create(kGo), 4525, 15006},
        {"ending by a user", "demo", 3527, ending(root, QString(), false, true), 4527, notManager},
        {"ending an unknown level", "u1009", 3527, ending(root, unknown, false, false), 4527, noLevel},
        {"stage by a user", "demo", 3529, levelCode(root, level, 0), 4529, notManager},
        {"stage with a bad code", "u1009", 3529, levelCode(root, level, 3), 4529, noLevel},
        {"next stage while registering", "u1009", 3529, levelCode(root, level, 2), 4529, 15010},
        {"table by a user", "demo", 3531, levelCode(root, level, 0), 4531, notManager},
        {"table of another league", "u1009", 3531, levelCode(QStringLiteral("1~8~1~2"), level, 0), 4531, noLevel},
        {"pairings by a user", "demo", 3535, pairings(root, level, 4, {}), 4535, notManager},
        {"pairings with a bad operation", "u1009", 3535, pairings(root, level, 9, {}), 4535, noLevel},
        {"an unknown team pairing", "u1009", 3535, pairings(root, level, 1, {"41-99"}), 4535, noLevel},
        {"pairings without their list", "u1009", 3535, levelCode(root, level, 4), 4535, noLevel},
    };
    // An ASSERT inside the lambda ends only the current case; the remaining ones still run, and
    // the text in each message tells which case failed.
    const auto run = [&](const Case& c) {
        // A fresh link for each case, so its frames hold the answer to this request alone.
        Link from{QString::fromLatin1(c.user)};
        const TKXGONETSERMessage request(TKXGONETUtils::crt_Msg(0, c.op, c.body()));
        // Confirms that the request itself is well formed, so a refusal comes from the server's
        // rules and not from a frame it could not read.
        ASSERT_TRUE(request.isDecoded()) << c.what;
        EXPECT_TRUE(groups.handle(from, request, {&from})) << c.what;
        ASSERT_EQ(from.frames.size(), 1) << c.what;
        const TKXGONETSERMessage answer(from.frames.first());
        EXPECT_EQ(answer.get_Head_Operation(), c.refusalOp) << c.what;
        // The code as the body's one item.
        BodyReader refused(answer);
        EXPECT_EQ(refused.count(), 1) << c.what;
        EXPECT_EQ(refused.integer(0), c.refusal) << c.what;
    };
    for (const Case& c : beforeAny) run(c);
    // The refused creations, by a plain user and for an unknown game, have left no league behind.
    EXPECT_EQ(groups.teamLeague(), nullptr);
    // Created directly on the server, as the dialog's way of doing it is covered by the tests
    // above.
    groups.openTeamLeague(kGo);
    ASSERT_EQ(groups.teamLeagueRoot(), root);
    for (const Case& c : afterCreation) run(c);
    // The stage requests among the cases were all refused, so the level is still in the stage it
    // was created with, and still active.
    EXPECT_EQ(groups.teamLeague()->levels[kLevel].stage, 2);
    EXPECT_TRUE(groups.teamLeague()->levels[kLevel].stageActive);
}

}  // namespace
}  // namespace programs
