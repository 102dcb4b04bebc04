// Two real Go programs in a knockout league of the test peer: both apply
// from the contest tab, the level's first stage opens, both get ready, are
// paired in a contest room and play until one resigns; the result reaches
// both, each gets his standing, and both are asked to get ready for the
// next game: the winner says yes and is ready again, the loser says no.
// A contest manager's program stops and starts a level's games, operates
// its stages and pairing table and ends it from the league management
// dialog, and the entrants' programs follow. A manager creates a league and
// rewrites its texts, and its level runs to its champion; other users read
// the players, results and searched standings in the information dialog.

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

// The widgets and click commands find the button by this name. Sent without a "window" entry they
// go to the program's own window, while the dialogs' controls need inDialog or inInfo.
const char* const kKnockoutButton = "SBtn_AppCtIn_JS_GO";
// The scheduler's first room. The tests look for their game here because each of them plays the
// first pairing of its league.
const qint32 kKnockoutRoom = PeerLeagueScheduler::kFirstRoom;
// Knockout states of the area: ready sent, playing, may apply, may get ready.
constexpr int kReadySent = 1;

// Helpers for the league tests. The programs answer asynchronously, so helpers that call waitFor
// poll until a state is reached or kWaitMs runs out, while those built on call read one snapshot
// and belong after such a wait. The polling ones return a bool, so that the test's own ASSERT or
// EXPECT reports the line that failed. What the programs sent is read from the frames the peer
// recorded.
class LeagueProgramsTest : public ProgramsTest {
protected:
    // One snapshot, with no waiting. Without a room the tests read the league fields from it
    // (knockoutGo, leagueScore, pane); with a room they read that room's game (exists, playing,
    // over, gameStatus).
    static QJsonObject contest(Program& p, qint32 room = -1) { return p.call("contest", {{"room", room}}); }

    // Polls until knockoutGo has the given value. A missing field reads as 0 through toInt, so
    // waiting for 0 would not tell "no state" from "not reported"; the tests wait for the named
    // states only.
    static bool knockoutIs(Program& p, int state) {
        return p.waitFor(
            {{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("knockoutGo").toInt() == state; },
            kWaitMs);
    }

    // The right column's contest button brings the contest tab.
    static bool contestTab(Program& p) { return p.call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool(); }

    // A control that is not reported comes back as an empty object, whose "enabled" reads false
    // and whose "text" reads empty.
    static QJsonObject button(Program& p) {
        return p.call("widgets").value("controls").toObject().value(kKnockoutButton).toObject();
    }

    // Waits until the knockout button can be used, then clicks it.
    static bool clickButton(Program& p) {
        // The && keeps the order: when the button is not enabled in time the result is false and
        // no click is sent at all.
        return p.waitFor(
                   {{"cmd", "widgets"}},
                   [](const QJsonObject& w) {
                       // Each toObject or toBool on something missing gives an empty or false
                       // value, so a control that is not there yet just keeps the poll going.
                       return w.value("controls")
                           .toObject()
                           .value(kKnockoutButton)
                           .toObject()
                           .value("enabled")
                           .toBool();
                   },
                   kWaitMs) &&
               p.call("click", {{"name", kKnockoutButton}}).value("ok").toBool();
    }

    // The command is taken by value, so the caller's object stays as it was. The result serves
    // both ways: with a "cmd" entry as the question of waitFor, without one as the arguments of
    // call.
    static QJsonObject inDialog(QJsonObject command) {
        command.insert("window", kManagerDialog);
        return command;
    }

    // Also used as a barrier between two operations: the tests wait here for a control to become
    // usable before they click or choose it, since a dialog's controls follow the server's
    // answers.
    static bool dialogControlEnabled(Program& p, const char* name) {
        return p.waitFor(
            inDialog({{"cmd", "widgets"}}),
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(name).toObject().value("enabled").toBool();
            },
            kWaitMs);
    }

    // Waits for either value. This differs from knockoutIs on purpose: when a manager stops the
    // games the state stays kMayReady and only the button goes off, so the state alone would not
    // show it.
    static bool buttonEnabledIs(Program& p, bool enabled) {
        return p.waitFor(
            {{"cmd", "widgets"}},
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value(kKnockoutButton).toObject().value("enabled").toBool() ==
                       enabled;
            },
            kWaitMs);
    }

    // Both apply from the contest tab and wait until they may get ready.
    void applyBoth(Program& one, Program& two) {
        // A failed ASSERT leaves only this function, not the test that called it; a caller that
        // must not go on has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        for (Program* p : {&one, &two}) {
            ASSERT_TRUE(knockoutIs(*p, kMayApply)) << p->user().toStdString();
            ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
        }
        // A second loop is needed because the stage opens only when both have applied. Waiting for
        // kMayReady right after the first click would wait for a stage that one entrant alone does
        // not open.
        for (Program* p : {&one, &two}) {
            ASSERT_TRUE(knockoutIs(*p, kMayReady)) << p->user().toStdString();
            ASSERT_TRUE(buttonEnabledIs(*p, true)) << p->user().toStdString();
        }
    }

    // A snapshot of the list, as an array of rows that are themselves arrays of cells. Call it
    // once dialogCellIs or another wait has shown that the list is filled.
    static QJsonArray dialogRows(Program& p, const char* list) {
        return p.call("rows", inDialog({{"name", list}})).value("rows").toArray();
    }

    // Waits until a cell of a list of the management dialog reads text.
    static bool dialogCellIs(Program& p, const char* list, int row, int column, const QString& text) {
        // QJsonArray::at gives an undefined value for an index out of range, so a list that is
        // still empty, or a shorter row, reads as an empty text and the poll goes on. For the same
        // reason an empty text is no use as the expected one.
        return p.waitFor(
            inDialog({{"cmd", "rows"}, {"name", list}}),
            [&](const QJsonObject& r) {
                return r.value("rows").toArray().at(row).toArray().at(column).toString() == text;
            },
            kWaitMs);
    }

    // Reads once. After a choice in a combo box it gives the chosen entry's text, which the tests
    // compare before they press the button that acts on it.
    static QString dialogText(Program& p, const char* name) {
        return p.call("widgets", inDialog({}))
            .value("controls")
            .toObject()
            .value(name)
            .toObject()
            .value("text")
            .toString();
    }

    // The body of the last frame of an operation the peer was sent.
    SerObjectPtr lastBody(qint32 op) const {
        // Searches from the newest frame back, over the frames of all programs, so it must be
        // called before another program sends the same operation.
        const auto sent = std::find_if(peer.received().rbegin(), peer.received().rend(),
                                       [op](const TestPeer::Received& r) { return r.op == op; });
        // Null when the operation was never sent. The caller owns the decoded object and has to
        // keep it in a variable as long as a BodyReader works on it, because the reader is given
        // only the bare pointer.
        return sent == peer.received().rend() ? nullptr : TKXGONETSERCodeUtils::decodeSEROBJ(sent->body);
    }

    // Two entrants apply to the open league; a manager's contest button gives
    // him the management dialog, the others' the contest tab.
    void openManagedLeague(Program*& one, Program*& two, Program*& manager) {
        // The programs are handed back through reference parameters because gtest's ASSERT macros
        // can be used only in functions that return void.
        peer.relay()->leagueScheduler().openLeague(kGo);
        one = open("demo", kGo);
        two = open("u1002", kGo);
        manager = open("u1009", kGo);
        ASSERT_TRUE(one && two && manager);
        for (Program* p : {one, two, manager})
            ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool())
                << p->user().toStdString();
        // The manager is left out of the applications, so the level has exactly two entrants. The
        // test of the stages relies on this when it expects "2" in the level list.
        applyBoth(*one, *two);
    }

    // Counts from the start of the test and over all programs. A test therefore compares with a
    // full total, or notes the count first and expects a difference.
    int sentCount(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }
};

// Follows one whole round from the programs' side: apply, get ready, be paired, play, resign,
// learn the standing, answer the question about the next game. Each step waits for the state the
// step before it brings about, so the order of the blocks cannot be changed.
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
        // The wait before each click also shows that the first user's application does not take
        // the level away from the second.
        ASSERT_TRUE(knockoutIs(*p, kMayApply)) << p->user().toStdString();
        ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    }
    // Each is told in a box that names the level he entered.
    for (Program* p : {black, white})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "boxes"}},
            [](const QJsonObject& b) {
                // Only the beginning of the text varies, with the level's name, so the fixed
                // ending and the word for a knockout are matched instead of the whole sentence.
                for (const QJsonValue& shown : b.value("shown").toArray())
                    if (shown.toString().endsWith(QStringLiteral("  报名成功，请等待比赛开始。")) &&
                        shown.toString().contains(QStringLiteral("淘汰赛")))
                        return true;
                // Not shown yet: waitFor asks again, and only the end of kWaitMs turns this into a
                // failure.
                return false;
            },
            kWaitMs))
            << p->user().toStdString() << p->boxes().join(u'|').toStdString();
    // Two entrants open the first stage: the buttons ask for readiness.
    for (Program* p : {black, white}) {
        // Waiting and clicking can share a loop here: one entrant's readiness pairs nobody, so the
        // second still finds himself in kMayReady when his turn comes.
        ASSERT_TRUE(knockoutIs(*p, kMayReady)) << p->user().toStdString();
        ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    }
    // Operation 3519 is the application. Two in all means that each click sent one, and that
    // getting ready did not apply again.
    EXPECT_EQ(sentCount(3519), 2);

    // Both ready: the pair plays in a contest room of its own.
    for (Program* p : {black, white}) {
        // The state is waited for first and the room after it, because they are two separate
        // facts: knockoutGo belongs to the area, "exists" to the one contest room.
        ASSERT_TRUE(knockoutIs(*p, kPlaying)) << p->user().toStdString() << compact(contest(*p)).toStdString();
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kKnockoutRoom}},
            [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
        // While the pair plays there is nothing to apply to and no readiness to declare, so the
        // button has to be off.
        EXPECT_FALSE(button(*p).value("enabled").toBool());
    }
    // The dialog with RdBtn_Fst comes up at black. It has to be seen before Btn_OK is clicked, as
    // the click goes to whatever modal dialog is open at that moment.
    ASSERT_TRUE(black->waitFor(
        {{"cmd", "modal"}}, [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
        kWaitMs));
    ASSERT_TRUE(black->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    // Shared by both waits below: the game counts as started only when each program reports it,
    // not just the one that confirmed the dialog.
    const auto playing = [](const QJsonObject& c) { return c.value("playing").toBool(); };
    for (Program* p : {black, white})
        ASSERT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kKnockoutRoom}}, playing, kWaitMs))
            << p->user().toStdString();
    for (Program* p : {black, white}) {
        // The reminder may or may not be up at this moment, so its absence is no failure. When it
        // is there it is confirmed, since a modal dialog would stand between the test and the
        // contest room.
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    // Both programs must be looking at the same game, not merely each at some game in a room of
    // the same number.
    EXPECT_EQ(contest(*white, kKnockoutRoom).value("game"), contest(*black, kKnockoutRoom).value("game"));
    // 3 is the status of the game under way; the check after the resignation expects -1 in the
    // same field.
    EXPECT_EQ(contest(*black, kKnockoutRoom).value("gameStatus").toInt(), 3);

    // White resigns: the result and the standings reach both; each is asked
    // about the next game, and the winner's yes readies him again.
    const int readies = sentCount(3521);
    // The answer has to be laid down before the resignation, because the question follows the
    // result and would otherwise be answered without it. Black gets no such answer, and his
    // question ends in a yes.
    white->call("answer", {{"text", kNextGame}, {"answer", 2}});
    // Resigning is the quickest way to a decided game: no move has to be played to give black the
    // win.
    ASSERT_TRUE(white->click(kKnockoutRoom, "Btn_ToLoss"));
    // A finished game of a knockout stage leaves the contest store.
    const auto over = [](const QJsonObject& c) {
        // Both conditions are asked in one snapshot. "over" alone would also hold for a finished
        // game whose status is still kept.
        return c.value("over").toBool() && c.value("gameStatus").toInt() == -1;
    };
    for (Program* p : {black, white})
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}, {"room", kKnockoutRoom}}, over, kWaitMs))
            << p->user().toStdString() << ": " << compact(contest(*p, kKnockoutRoom)).toStdString();
    // The wins are waited for, and the score is read only afterwards from the standing that
    // brought them.
    ASSERT_TRUE(black->waitFor(
        {{"cmd", "contest"}}, [](const QJsonObject& c) { return c.value("leagueWins").toInt() == 1; }, kWaitMs))
        << compact(contest(*black)).toStdString();
    // A win is worth two points and a defeat none: one game gives 2 to black here and 0 to white
    // below.
    EXPECT_EQ(contest(*black).value("leagueScore").toInt(), 2);
    ASSERT_TRUE(white->waitFor(
        {{"cmd", "contest"}}, [](const QJsonObject& c) { return c.value("leagueLosses").toInt() == 1; }, kWaitMs));
    EXPECT_EQ(contest(*white).value("leagueScore").toInt(), 0);
    // The boxes already shown are looked at first; only when the question is not among them is it
    // waited for.
    EXPECT_TRUE(black->boxes().contains(kNextGame) ||
                black->waitFor(
                    {{"cmd", "boxes"}},
                    [](const QJsonObject& b) { return b.value("shown").toArray().contains(kNextGame); }, kWaitMs));
    // White must have been asked as well before the frames are counted below, or his answer could
    // still be on its way.
    EXPECT_TRUE(white->waitFor(
        {{"cmd", "boxes"}}, [](const QJsonObject& b) { return b.value("shown").toArray().contains(kNextGame); },
        kWaitMs));
    // Black stays at "ready sent" and does not go on to kPlaying, because the only other entrant
    // declined.
    EXPECT_TRUE(knockoutIs(*black, kReadySent));
    // Operation 3521 declares readiness. The two clicks before the game made two, black's yes
    // makes the third; a yes from white as well would have made four.
    EXPECT_EQ(sentCount(3521), readies + 1);
}

// Logins while a league runs: an entrant who comes back is known as one and
// may get ready at once, and is paired from his new connection; a user who
// comes late finds the league in the contest pane and no level to apply to.
TEST_F(LeagueProgramsTest, ALoginDuringAnOpenLeagueFindsTheLeagueAndTheOwnStanding) {
    // The league is open before anyone logs in, so the later logins below are told of a league
    // that is already there, not of one being opened.
    peer.relay()->leagueScheduler().openLeague(kGo);
    Program* one = open("demo", kGo);
    Program* two = open("u1002", kGo);
    ASSERT_TRUE(one && two && contestTab(*one) && contestTab(*two));
    // Both applications are finished before the quit, so what the returning user finds can only
    // come from the server's side.
    applyBoth(*one, *two);
    // From here on the first program is gone and "back" takes its place; the loops below leave
    // "one" out.
    ASSERT_TRUE(one->quit());

    const auto paneShowsLeague = [](const QJsonObject& c) {
        return c.value("pane").toString().contains(QStringLiteral("测试联赛"));
    };
    // The same user in a new program and on a new connection. Nothing from the first program's
    // memory can help it.
    Program* back = open("demo", kGo);
    Program* late = open("u1003", kGo);
    ASSERT_TRUE(back && late);
    for (Program* p : {back, late}) {
        ASSERT_TRUE(contestTab(*p)) << p->user().toStdString();
        EXPECT_TRUE(p->waitFor({{"cmd", "contest"}}, paneShowsLeague, kWaitMs)) << compact(contest(*p)).toStdString();
    }
    // Reached without a new click on the apply button: being known as an entrant is what makes him
    // ready to play at once.
    ASSERT_TRUE(knockoutIs(*back, kMayReady)) << compact(contest(*back)).toStdString();
    EXPECT_EQ(contest(*back).value("leagueScore").toInt(), 0);
    // State 0: neither applying nor getting ready is offered. It is read once, which is enough
    // after the wait for the pane has shown that the league arrived.
    EXPECT_EQ(contest(*late).value("knockoutGo").toInt(), 0);
    EXPECT_FALSE(button(*late).value("enabled").toBool());

    // Both click before either is waited for, because kPlaying needs the two readinesses together.
    for (Program* p : {back, two}) ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    // The pairing must reach the returned user over his new connection; one still tied to the old
    // link would leave him waiting here.
    for (Program* p : {back, two}) EXPECT_TRUE(knockoutIs(*p, kPlaying)) << compact(contest(*p)).toStdString();
}

// The stop and the start are each checked on three sides: the manager's buttons, the frame that
// was sent, and the entrants' ready buttons.
TEST_F(LeagueProgramsTest, AManagerStopsAndStartsALevelsGamesAndTheEntrantsReadyButtonsFollow) {
    PeerLeagueScheduler& league = peer.relay()->leagueScheduler();
    Program *one = nullptr, *two = nullptr, *manager = nullptr;
    // Without this wrapper a failed ASSERT in the helper would leave only the helper, and the test
    // would go on with pointers that may still be null.
    ASSERT_NO_FATAL_FAILURE(openManagedLeague(one, two, manager));
    // The contest button's click returns before the dialog need be there, so its window is waited
    // for. The name is searched in the whole answer, written out as text.
    ASSERT_TRUE(manager->waitFor(
        {{"cmd", "windows"}}, [](const QJsonObject& w) { return compact(w).contains(kManagerDialog); }, kWaitMs));

    // The stage page of the first league's first level: its games run, so they may be stopped.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_3"}})).value("ok").toBool());
    // SBtn_Stg_GmOver and SBtn_Stg_GmStart take turns: the first can be used while the games run,
    // the second once they are stopped.
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_GmOver"));
    // mkpath also succeeds when the directory is already there, so the order in which the tests
    // run does not matter.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
    EXPECT_TRUE(
        manager
            ->call("grab", inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueManager_stage.png")}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_GmOver"}})).value("ok").toBool());

    // Every entrant's ready button goes off; the manager may start the games again.
    for (Program* p : {one, two}) {
        // The button is waited for before the state is read. The state must still be kMayReady
        // then: stopping the games takes away the button, not the entrant's place in the stage.
        EXPECT_TRUE(buttonEnabledIs(*p, false)) << p->user().toStdString();
        EXPECT_EQ(contest(*p).value("knockoutGo").toInt(), kMayReady);
    }
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_GmStart"));
    // The newest 3509 frame is the stop just clicked. The search runs before the start is sent
    // below, which uses the same operation.
    const auto sent = std::find_if(peer.received().rbegin(), peer.received().rend(),
                                   [](const TestPeer::Received& r) { return r.op == 3509; });
    // Has to stop the test here, because the next line reads through the iterator.
    ASSERT_NE(sent, peer.received().rend());
    const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(sent->body);
    BodyReader r(body.get());
    EXPECT_EQ(r.string(0), league.rootId());
    EXPECT_EQ(r.string(1), league.levelId(PeerLeagueScheduler::kFirstLevel));
    // The body is [league id, level id, code], and 0 is the code that stops the games.
    EXPECT_EQ(r.integer(2), 0);
    EXPECT_TRUE(
        one->call("grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueEntrant_gamesStopped.png")}})
            .value("ok")
            .toBool());
    EXPECT_TRUE(
        manager
            ->call("grab",
                   inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueManager_stopped.png")}}))
            .value("ok")
            .toBool());

    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_GmStart"}})).value("ok").toBool());
    // Waiting for the entrants' buttons also makes sure that the start has arrived before the
    // frames are counted.
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, true)) << p->user().toStdString();
    EXPECT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_GmOver"));
    // One stop and one start; neither click was sent twice.
    EXPECT_EQ(sentCount(3509), 2);
}

// One manager session in order: close a stage, open the next, start a pairing, end the level, end
// the league. Each part needs the state the one before it left, and each is checked in the dialog
// and in the frame it sent, mostly at the entrants' buttons too.
TEST_F(LeagueProgramsTest, AManagerRunsTheStagesAndThePairingTableAndEndsTheLevel) {
    PeerLeagueScheduler& league = peer.relay()->leagueScheduler();
    Program *one = nullptr, *two = nullptr, *manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(openManagedLeague(one, two, manager));
    // Noted while the level runs, so that the frames sent later, up to the one that ends it, are
    // compared with the id it had at the start.
    const QString level = league.levelId(PeerLeagueScheduler::kFirstLevel);
    // The level list counts the entrants of the first level.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 1, QStringLiteral("2")))
        << compact(manager->call("rows", inDialog({{"name", "LstVw_CntLvList"}}))).toStdString();

    // An entrant's information dialog draws the game of each level.
    const QJsonObject infoRows = one->call("rows", {{"window", "TDlgZKCntOpe"}, {"name", "LstVw_PsIf_CntLevLst"}});
    // Must hold before the first row is read; an empty list would make the next check pass for the
    // wrong reason.
    ASSERT_FALSE(infoRows.value("rows").toArray().isEmpty()) << compact(infoRows).toStdString();
    // The first cell has no text because the game is drawn there as a picture, which the grab
    // below records.
    EXPECT_TRUE(infoRows.value("rows").toArray().at(0).toArray().at(0).toString().isEmpty());
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
    EXPECT_TRUE(one->call("grab", {{"window", "TDlgZKCntOpe"},
                                   {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueInfo_levels.png")}})
                    .value("ok")
                    .toBool());

    // Closing the running stage turns the entrants' ready buttons off.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_3"}})).value("ok").toBool());
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_StgOpe"));
    // The entry already selected ends the running stage, so the click below needs no choice first.
    EXPECT_EQ(dialogText(*manager, "Cmbox_EndOpe"), QStringLiteral("结束预选赛"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_StgOpe"}})).value("ok").toBool());
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, false)) << p->user().toStdString();
    // Column 2 of the level list is the level's state. Closing the preliminary stage leaves it
    // paused; the group stage does not open by itself.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("预选赛暂停")));
    // Opening the next stage gives them back.
    ASSERT_TRUE(dialogControlEnabled(*manager, "Cmbox_EndOpe"));
    // Entry 1 opens the next stage. Its text is compared before the click, so a change in the
    // entries' order fails there instead of sending another operation.
    ASSERT_TRUE(manager->call("choose", inDialog({{"name", "Cmbox_EndOpe"}, {"index", 1}})).value("ok").toBool());
    EXPECT_EQ(dialogText(*manager, "Cmbox_EndOpe"), QStringLiteral("开始小组赛"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_StgOpe"}})).value("ok").toBool());
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, true)) << p->user().toStdString();
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("小组赛进行中")));
    {
        // Two 3507 frames were sent, the closing and then the opening; lastBody gives the opening.
        const SerObjectPtr body = lastBody(3507);
        BodyReader r(body.get());
        EXPECT_EQ(r.string(0), league.rootId());
        EXPECT_EQ(r.string(1), level);
        // The frame carries the operation's own code: entry 1 of the combo box, opening the group
        // stage, goes out as 2.
        EXPECT_EQ(r.integer(2), 2);
        EXPECT_EQ(sentCount(3507), 2);
    }

    // The pairing table: the two entrants' pairing is started with a note.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_4"}})).value("ok").toBool());
    // The table is not there by itself: the refresh button asks for it, which is the one 3513
    // frame counted below.
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_PSCntVtb_Refh"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_PSCntVtb_Refh"}})).value("ok").toBool());
    // Column 6 is the pairing's state. Seeing it not yet started first makes the later change to
    // "under way" the work of the operation in between.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_VsTb_Ps", 0, 6, QStringLiteral("未开始")));
    const QJsonArray pairing = dialogRows(*manager, "LstVw_VsTb_Ps").at(0).toArray();
    // Both sides are named.
    EXPECT_FALSE(pairing.at(2).toString().isEmpty());
    EXPECT_FALSE(pairing.at(4).toString().isEmpty());
    // The cells of the two sides must differ, or one entrant would be paired with himself.
    EXPECT_NE(pairing.at(2), pairing.at(4));
    EXPECT_EQ(sentCount(3513), 1);
    // The order matters: the row is activated, then handed down with SBtn_VsTbPs_TsDw, and only
    // then does SBtn_VtbOpe become usable. Each button is waited for before its click.
    ASSERT_TRUE(manager->call("activate", inDialog({{"name", "LstVw_VsTb_Ps"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_VsTbPs_TsDw"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_VsTbPs_TsDw"}})).value("ok").toBool());
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_VtbOpe"));
    const QString note = QStringLiteral("请两位棋手十分钟内入场");
    ASSERT_TRUE(manager->call("type", inDialog({{"name", "Memo_VtNote_US"}, {"text", note}})).value("ok").toBool());
    // Chosen after the note is typed, and its text is checked before anything is sent. Entry 1,
    // starting the game, goes out as code 4.
    ASSERT_TRUE(manager->call("choose", inDialog({{"name", "CmBox_VtbOpe_US"}, {"index", 1}})).value("ok").toBool());
    EXPECT_EQ(dialogText(*manager, "CmBox_VtbOpe_US"), QStringLiteral("开始对局"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_VtbOpe"}})).value("ok").toBool());
    // The started pairing is shown as under way, with its note.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_VsTb_Ps", 0, 6, QStringLiteral("对局中")))
        << compact(manager->call("rows", inDialog({{"name", "LstVw_VsTb_Ps"}}))).toStdString();
    // Column 7 holds the note, which must come back exactly as the manager typed it.
    EXPECT_EQ(dialogRows(*manager, "LstVw_VsTb_Ps").at(0).toArray().at(7).toString(), note);
    // Once the operation is done nothing is left in its list, so a second click would not repeat
    // it for the same pairing.
    EXPECT_TRUE(dialogRows(*manager, "LstVw_VsTb_Ps_Ope").isEmpty());
    {
        // The body is [league id, level id, code, note, list of pairing ids]; a single frame can
        // thus act on several pairings.
        const SerObjectPtr body = lastBody(3515);
        BodyReader r(body.get());
        EXPECT_EQ(r.string(1), level);
        EXPECT_EQ(r.integer(2), 4);
        EXPECT_EQ(r.string(3), note);
        // The ids are a sequence inside the body and get a reader of their own. One activated row
        // must give exactly one id.
        BodyReader ids = r.sequence(4);
        EXPECT_EQ(ids.count(), 1);
        // The parts of an id are separated by '~', and section with 0, 0 gives the first of them.
        EXPECT_EQ(ids.string(0).section(QLatin1Char('~'), 0, 0), QStringLiteral("3"));
        // Asked after the reads, so that it covers each of them.
        EXPECT_TRUE(r.ok());
    }
    EXPECT_TRUE(
        manager
            ->call("grab",
                   inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueManager_pairings.png")}}))
            .value("ok")
            .toBool());

    // Ending the selected level: it reads as ended and nobody may get ready.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_3"}})).value("ok").toBool());
    // The button acts on the level selected in the list; no other level is touched, as the two
    // flags in the frame below show.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_EndLv"}})).value("ok").toBool());
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, false)) << p->user().toStdString();
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("比赛已结束")));
    // One snapshot for both buttons, taken after the list shows the end. On an ended level neither
    // the stage nor the games may be operated.
    const QJsonObject controls = manager->call("widgets", inDialog({})).value("controls").toObject();
    EXPECT_FALSE(controls.value("SBtn_Stg_StgOpe").toObject().value("enabled").toBool());
    EXPECT_FALSE(controls.value("SBtn_Stg_GmOver").toObject().value("enabled").toBool());
    {
        const SerObjectPtr body = lastBody(3505);
        BodyReader r(body.get());
        EXPECT_EQ(r.string(0), league.rootId());
        EXPECT_EQ(r.string(1), level);
        // Both flags are false when a single level ends; the level id in front of them says which.
        EXPECT_FALSE(r.boolean(2));
        EXPECT_FALSE(r.boolean(3));
        EXPECT_TRUE(r.ok());
    }
    EXPECT_TRUE(
        manager
            ->call("grab",
                   inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueManager_levelEnded.png")}}))
            .value("ok")
            .toBool());

    // Ending the whole league takes it out of the manager's list.
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_EndAll"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_EndAll"}})).value("ok").toBool());
    // An empty list is the sign of success here, and an entry still present keeps the wait going.
    ASSERT_TRUE(manager->waitFor(
        inDialog({{"cmd", "rows"}, {"name", "LstVw_JSList"}}),
        [](const QJsonObject& r) { return r.value("rows").toArray().isEmpty(); }, kWaitMs));
    // The levels belong to the league and leave their list together with it.
    EXPECT_EQ(dialogRows(*manager, "LstVw_CntLvList").size(), 0);
    {
        const SerObjectPtr body = lastBody(3505);
        BodyReader r(body.get());
        EXPECT_EQ(r.string(0), league.rootId());
        // Ending the whole league names no level: the id is empty and the last flag is true, where
        // the frame for one level had the id and false.
        EXPECT_TRUE(r.string(1).isEmpty());
        EXPECT_FALSE(r.boolean(2));
        EXPECT_TRUE(r.boolean(3));
        EXPECT_TRUE(r.ok());
    }
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, false)) << p->user().toStdString();
}

// A manager creates a Go league in the management dialog and rewrites its
// texts; the entrants apply to it, the manager opens its group stage, and
// the game there decides the level: both players learn their places, and an
// entrant's information dialog lists the level's players, then its results.
TEST_F(LeagueProgramsTest, AManagerCreatesALeagueRewritesItsTextsAndItsLevelRunsToItsChampion) {
    // No league is opened on the scheduler here, unlike in the other tests. The manager's program
    // has to create it, so the ids are read only after that.
    PeerLeagueScheduler& league = peer.relay()->leagueScheduler();
    Program* one = open("demo", kGo);
    Program* two = open("u1002", kGo);
    Program* manager = open("u1009", kGo);
    ASSERT_TRUE(one && two && manager);
    for (Program* p : {one, two, manager}) ASSERT_TRUE(contestTab(*p)) << p->user().toStdString();
    // Before there is a league the entrant's button is off. This is what makes applyBoth further
    // down depend on the manager's creation.
    EXPECT_FALSE(button(*one).value("enabled").toBool());

    const QString about = QStringLiteral("春季围棋个人淘汰赛");
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_1"}})).value("ok").toBool());
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "RdBtn_Crt_GO"}})).value("ok").toBool());
    ASSERT_TRUE(manager->call("type", inDialog({{"name", "Memo_Crt_AllInfo"}, {"text", about}})).value("ok").toBool());
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
    EXPECT_TRUE(
        manager
            ->call("grab",
                   inDialog({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueManager_create.png")}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_CrtNewJS"}})).value("ok").toBool());
    // The peer runs in this test's own process, so the wait must keep the event loop going for the
    // frame to be received; qWaitFor does that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentCount(3503) == 1; }, kWaitMs));
    {
        const SerObjectPtr body = lastBody(3503);
        BodyReader r(body.get());
        // The body is [game, text]; the game comes from the radio button chosen on the page.
        EXPECT_EQ(r.integer(0), kGo);
        EXPECT_EQ(r.string(1), about);
        EXPECT_TRUE(r.ok());
    }
    // The list shows a title made of the year, the season and the game, not the text typed above.
    // That text turns up in the entrants' contest pane instead.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_JSList", 0, 1, QStringLiteral("2026年第1季 围棋个人淘汰赛")))
        << compact(manager->call("rows", inDialog({{"name", "LstVw_JSList"}}))).toStdString();
    // Every client learns it; it is the league the entrants apply to.
    for (Program* p : {one, two})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("pane").toString().contains(about); },
            kWaitMs))
            << p->user().toStdString() << compact(contest(*p)).toStdString();
    applyBoth(*one, *two);
    // The application is a plain string with the league's id, not the level's. Both entrants sent
    // the same, so the last one may be either's.
    EXPECT_EQ(serString(lastBody(3519).get()), std::optional<QString>(league.rootId()));
    // The manager's page of the level's entrants asks for them.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_6"}})).value("ok").toBool());
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Sh_PJSUSList"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Sh_PJSUSList"}})).value("ok").toBool());
    // The rows arrive with the server's answer after the click, so their number is waited for: one
    // for each entrant.
    ASSERT_TRUE(manager->waitFor(
        inDialog({{"cmd", "rows"}, {"name", "LstVw_PJSUsLst"}}),
        [](const QJsonObject& r) { return r.value("rows").toArray().size() == 2; }, kWaitMs))
        << compact(manager->call("rows", inDialog({{"name", "LstVw_PJSUsLst"}}))).toStdString();
    // The list is asked for by the level's id, where the application above named the league.
    EXPECT_EQ(serString(lastBody(3585).get()),
              std::optional<QString>(league.levelId(PeerLeagueScheduler::kFirstLevel)));

    // The texts of the league, its stage and its first level.
    const QString rewritten = QStringLiteral("春季围棋个人淘汰赛，每周六开赛");
    const QString stageNote = QStringLiteral("小组赛一局定胜负");
    const QString levelNote = QStringLiteral("第一级：业余高段");
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_2"}})).value("ok").toBool());
    // A level has to be activated before its texts can be rewritten; the update button is waited
    // for as the sign that the dialog has taken it up.
    ASSERT_TRUE(manager->call("activate", inDialog({{"name", "LstVw_CntLvList"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_UpdCntInfo"));
    // Each memo is filled from its own pair, and the memo's name goes into the failure message, as
    // all three share one line.
    for (auto [memo, value] : {std::pair{"Memo_IfUp_All", rewritten}, std::pair{"Memo_IfUp_Stg", stageNote},
                               std::pair{"Memo_IfUp_SubCt", levelNote}})
        ASSERT_TRUE(manager->call("type", inDialog({{"name", memo}, {"text", value}})).value("ok").toBool()) << memo;
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_UpdCntInfo"}})).value("ok").toBool());
    for (Program* p : {one, two})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("pane").toString().contains(rewritten); },
            kWaitMs))
            << p->user().toStdString() << compact(contest(*p)).toStdString();
    {
        const SerObjectPtr body = lastBody(3511);
        BodyReader r(body.get());
        // The order in the body is league id, level id, and then the texts of the league, the
        // stage and the level. Three different texts show that none of them changed places.
        EXPECT_EQ(r.string(0), league.rootId());
        EXPECT_EQ(r.string(1), league.levelId(PeerLeagueScheduler::kFirstLevel));
        EXPECT_EQ(r.string(2), rewritten);
        EXPECT_EQ(r.string(3), stageNote);
        EXPECT_EQ(r.string(4), levelNote);
        EXPECT_TRUE(r.ok());
    }
    // The button becoming usable again shows that the dialog has finished with the update; the
    // memo is read only after that.
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_UpdCntInfo"));
    EXPECT_EQ(dialogText(*manager, "Memo_IfUp_SubCt"), levelNote);

    // The first stage closes and the group stage opens.
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Lft_3"}})).value("ok").toBool());
    // The first click uses the entry already selected, which closes the preliminary stage. The
    // second needs entry 1, and only after the list reads as paused.
    ASSERT_TRUE(dialogControlEnabled(*manager, "SBtn_Stg_StgOpe"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_StgOpe"}})).value("ok").toBool());
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("预选赛暂停")));
    ASSERT_TRUE(dialogControlEnabled(*manager, "Cmbox_EndOpe"));
    ASSERT_TRUE(manager->call("choose", inDialog({{"name", "Cmbox_EndOpe"}, {"index", 1}})).value("ok").toBool());
    ASSERT_EQ(dialogText(*manager, "Cmbox_EndOpe"), QStringLiteral("开始小组赛"));
    ASSERT_TRUE(manager->call("click", inDialog({{"name", "SBtn_Stg_StgOpe"}})).value("ok").toBool());
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("小组赛进行中")));

    // The entrant opens his information dialog again: his own standing is
    // asked again in the new stage, and the level's players are listed.
    const QJsonObject info{{"window", "TDlgZKCntOpe"}};
    const auto inInfo = [&](QJsonObject command) {
        command.insert("window", "TDlgZKCntOpe");
        return command;
    };
    // Taken as the starting point: the contest tab was already opened in the earlier stage without
    // this question, so the one counted below comes from opening it again in the new stage.
    EXPECT_EQ(sentCount(3595), 0);
    ASSERT_TRUE(one->call("click", inInfo({{"name", "Img_Close"}})).value("ok").toBool());
    // The old window must be gone before the button is clicked again, or the click would meet the
    // dialog that is still closing.
    ASSERT_TRUE(one->waitFor(
        {{"cmd", "windows"}}, [](const QJsonObject& w) { return !compact(w).contains("TDlgZKCntOpe"); }, kWaitMs));
    ASSERT_TRUE(contestTab(*one));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentCount(3595) == 1; }, kWaitMs));
    {
        const SerObjectPtr body = lastBody(3595);
        BodyReader r(body.get());
        EXPECT_TRUE(r.boolean(0));
        // He asks for himself, by his user id and for the one level.
        EXPECT_EQ(r.string(1), QStringLiteral("demo"));
        EXPECT_EQ(r.string(2), league.levelId(PeerLeagueScheduler::kFirstLevel));
        EXPECT_TRUE(r.ok());
    }
    // The answer keeps the stage it was asked in: opening again asks nothing.
    QTest::qWait(500);
    // The short pause before this lets the answer come in. 4 is the stage kept with the standing
    // while the group stage runs; it is not the code 2 with which the manager's program opens that
    // stage.
    EXPECT_EQ(contest(*one).value("leagueStage").toInt(), 4);
    ASSERT_TRUE(one->call("click", inInfo({{"name", "Img_Close"}})).value("ok").toBool());
    ASSERT_TRUE(one->waitFor(
        {{"cmd", "windows"}}, [](const QJsonObject& w) { return !compact(w).contains("TDlgZKCntOpe"); }, kWaitMs));
    ASSERT_TRUE(contestTab(*one));
    ASSERT_TRUE(one->waitFor(
        {{"cmd", "windows"}}, [](const QJsonObject& w) { return compact(w).contains("TDlgZKCntOpe"); }, kWaitMs));
    QTest::qWait(300);
    // That something is not sent cannot be polled for, so a fixed pause gives an unwanted second
    // question time to arrive before the count is read.
    EXPECT_EQ(sentCount(3595), 1);
    ASSERT_TRUE(one->call("click", inInfo({{"name", "SBtn_Lft_7"}})).value("ok").toBool());
    ASSERT_TRUE(one->call("activate", inInfo({{"name", "LstVw_PsIf_UsLstCnt"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(one->waitFor(
        inInfo({{"cmd", "widgets"}}),
        [](const QJsonObject& w) {
            return w.value("controls").toObject().value("SBtn_Sh_PJSUSList").toObject().value("enabled").toBool();
        },
        kWaitMs));
    ASSERT_TRUE(one->call("click", inInfo({{"name", "SBtn_Sh_PJSUSList"}})).value("ok").toBool());
    // Waits for an exact number of rows, not for at least that many, so surplus rows fail too.
    const auto rowsAre = [&](Program& p, const char* list, int rows) {
        return p.waitFor(
            inInfo({{"cmd", "rows"}, {"name", list}}),
            [&](const QJsonObject& r) { return r.value("rows").toArray().size() == rows; }, kWaitMs);
    };
    ASSERT_TRUE(rowsAre(*one, "LstVw_PJSUsLst", 2))
        << compact(one->call("rows", inInfo({{"name", "LstVw_PJSUsLst"}}))).toStdString();
    {
        const QJsonArray rows = one->call("rows", inInfo({{"name", "LstVw_PJSUsLst"}})).value("rows").toArray();
        QStringList nicks;
        for (const auto& row : rows) nicks << row.toArray().at(1).toString();
        // Sorted because only the names matter here, not the order in which the list gives the
        // players.
        nicks.sort();
        EXPECT_EQ(nicks, (QStringList{QStringLiteral("Demo"), QStringLiteral("Ruoshui")}));
    }
    EXPECT_EQ(serString(lastBody(3585).get()),
              std::optional<QString>(league.levelId(PeerLeagueScheduler::kFirstLevel)));
    EXPECT_TRUE(
        one->call("grab", inInfo({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueInfo_players.png")}}))
            .value("ok")
            .toBool());

    // Both get ready and play; the one who resigns is the runner-up.
    for (Program* p : {one, two}) p->call("answer", {{"text", kNextGame}, {"answer", 2}});
    for (Program* p : {one, two}) ASSERT_TRUE(clickButton(*p)) << p->user().toStdString();
    for (Program* p : {one, two})
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kKnockoutRoom}},
            [](const QJsonObject& c) { return c.value("exists").toBool(); }, kWaitMs))
            << p->user().toStdString();
    // Either of the two may get the dialog, unlike in the first test where it is black's. Both are
    // asked in turn until one shows it.
    Program* first = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The answer of the modal command is searched as text for the control's name, so no
            // modal dialog at all simply does not match.
            for (Program* p : {one, two})
                if (compact(p->call("modal")).contains("RdBtn_Fst")) first = p;
            return first != nullptr;
        },
        kWaitMs));
    ASSERT_TRUE(first->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    for (Program* p : {one, two})
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "contest"}, {"room", kKnockoutRoom}},
            [](const QJsonObject& c) { return c.value("playing").toBool(); }, kWaitMs))
            << p->user().toStdString();
    for (Program* p : {one, two}) {
        const bool reminded = p->modal() == "TDlgCntRemind";
        EXPECT_TRUE(!reminded || p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool());
    }
    // The second entrant resigns, which fixes the places for everything below: "one" is champion
    // and "two" runner-up.
    ASSERT_TRUE(two->click(kKnockoutRoom, "Btn_ToLoss"));

    const auto shown = [](Program& p, const QString& place) {
        return p.waitFor(
            {{"cmd", "boxes"}},
            [&](const QJsonObject& b) {
                // The level's name stands between the greeting and the place, so the beginning and
                // the place are matched separately.
                for (const auto& box : b.value("shown").toArray())
                    if (box.toString().startsWith(QStringLiteral("恭喜您获得")) && box.toString().contains(place))
                        return true;
                return false;
            },
            kWaitMs);
    };
    EXPECT_TRUE(shown(*one, QStringLiteral("的冠军")));
    EXPECT_TRUE(shown(*two, QStringLiteral("的亚军")));
    for (Program* p : {one, two})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}},
            [](const QJsonObject& c) {
                // Both places must stand in each entrant's pane, so each learns the other's place
                // as well as his own.
                const QString pane = c.value("pane").toString();
                return pane.contains(QStringLiteral("冠军")) && pane.contains(QStringLiteral("亚军"));
            },
            kWaitMs));
    // A level that has run to its champion reads differently from one the manager ended, which the
    // other test expects with a longer text; cells are compared whole, so the two are not mixed
    // up.
    ASSERT_TRUE(dialogCellIs(*manager, "LstVw_CntLvList", 0, 2, QStringLiteral("已结束")))
        << compact(manager->call("rows", inDialog({{"name", "LstVw_CntLvList"}}))).toStdString();
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, false)) << p->user().toStdString();

    // The level over, its results: the champion first.
    ASSERT_TRUE(one->call("click", inInfo({{"name", "SBtn_Lft_7"}})).value("ok").toBool());
    ASSERT_TRUE(one->call("activate", inInfo({{"name", "LstVw_PsIf_UsLstCnt"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(one->waitFor(
        inInfo({{"cmd", "widgets"}}),
        [](const QJsonObject& w) {
            // The results have a button of their own beside the players' one, and it has to be
            // usable now that the level is over.
            return w.value("controls").toObject().value("SBtn_Sh_PJSRst").toObject().value("enabled").toBool();
        },
        kWaitMs))
        << compact(one->call("widgets", info)).toStdString();
    ASSERT_TRUE(one->call("click", inInfo({{"name", "SBtn_Sh_PJSRst"}})).value("ok").toBool());
    ASSERT_TRUE(one->waitFor(
        inInfo({{"cmd", "rows"}, {"name", "LstVw_PJSUsLst"}}),
        [](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            // The number of rows is not enough: the same list still holds the two players shown
            // before, so two rows could be the old ones. Place "1" in column 4 of the first row
            // tells the results apart.
            return rows.size() == 2 && rows.at(0).toArray().at(4).toString() == QStringLiteral("1");
        },
        kWaitMs))
        << compact(one->call("rows", inInfo({{"name", "LstVw_PJSUsLst"}}))).toStdString();
    const QJsonArray results = one->call("rows", inInfo({{"name", "LstVw_PJSUsLst"}})).value("rows").toArray();
    EXPECT_EQ(results.at(0).toArray().at(1).toString(), QStringLiteral("Demo"));
    // Column 1 is the nickname and column 4 the place; the one who resigned comes second with
    // place "2".
    EXPECT_EQ(results.at(1).toArray().at(1).toString(), QStringLiteral("Ruoshui"));
    EXPECT_EQ(results.at(1).toArray().at(4).toString(), QStringLiteral("2"));
    EXPECT_EQ(sentCount(3591), 1);
    EXPECT_TRUE(
        one->call("grab", inInfo({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueInfo_results.png")}}))
            .value("ok")
            .toBool());
}

// Another user searches an entrant in his information dialog by nickname
// and by id and reads his standing; a user nobody knows is refused. An
// entrant who got ready withdraws, and is paired only when ready again.
TEST_F(LeagueProgramsTest, AUserSearchesEntrantsStandingsAndAnEntrantWithdrawsHisReadiness) {
    // The searching user has not applied himself, so all he reads about the entrants has to come
    // from the server's answers.
    PeerLeagueScheduler& league = peer.relay()->leagueScheduler();
    league.openLeague(kGo);
    Program* one = open("demo", kGo);
    Program* two = open("u1002", kGo);
    Program* other = open("u1003", kGo);
    ASSERT_TRUE(one && two && other);
    for (Program* p : {one, two, other}) ASSERT_TRUE(contestTab(*p)) << p->user().toStdString();
    applyBoth(*one, *two);

    const auto inInfo = [](QJsonObject command) {
        command.insert("window", "TDlgZKCntOpe");
        return command;
    };
    const auto infoText = [&](const char* name) {
        return other->call("widgets", inInfo({}))
            .value("controls")
            .toObject()
            .value(name)
            .toObject()
            .value("text")
            .toString();
    };
    ASSERT_TRUE(other->call("click", inInfo({{"name", "SBtn_Lft_6"}})).value("ok").toBool());
    struct Search {
        int by;  // 0 id, 1 nickname
        const char* text;
        // The whole text of the label, spaces included, because it is compared for equality.
        const char* found;
    };
    // The nickname search comes first and the id search last. The refused search further down
    // relies on this: it still searches by id, and the label must keep the result of the id
    // search.
    for (const Search& s : {Search{1, "Ruoshui", " Ruoshui ( u1002 ) "}, Search{0, "demo", " Demo ( demo ) "}}) {
        ASSERT_TRUE(other->call("choose", inInfo({{"name", "CBox_LgIdx"}, {"index", s.by}})).value("ok").toBool());
        ASSERT_TRUE(other->call("type", inInfo({{"name", "Edit_UserID"}, {"text", s.text}})).value("ok").toBool());
        ASSERT_TRUE(other->call("click", inInfo({{"name", "Btn_SearchUser"}})).value("ok").toBool()) << s.text;
        // The two expected texts differ, so the result of the search before cannot satisfy this
        // wait.
        ASSERT_TRUE(other->waitFor(
            inInfo({{"cmd", "widgets"}}),
            [&](const QJsonObject& w) {
                return w.value("controls").toObject().value("Lbl_SchUser").toObject().value("text") ==
                       QString::fromUtf8(s.found);
            },
            kWaitMs))
            << s.text << ": " << infoText("Lbl_SchUser").toStdString();
        const QJsonArray contests = other->call("rows", inInfo({{"name", "LstVw_UsIf_CtLst"}})).value("rows").toArray();
        ASSERT_EQ(contests.size(), 1) << s.text;
        EXPECT_EQ(other->call("rows", inInfo({{"name", "LstVw_UsIf_CtScr"}})).value("rows").toArray().size(), 2)
            << s.text;
        EXPECT_TRUE(infoText("Memo_UsIf_Info").contains(QStringLiteral("测试联赛")))
            << infoText("Memo_UsIf_Info").toStdString();
        const SerObjectPtr body = lastBody(3517);
        BodyReader r(body.get());
        // The flag is true for a search by id, the reverse of what the index suggests: index 0
        // sends true with "demo", index 1 sends false with the nickname.
        EXPECT_EQ(r.boolean(0), s.by == 0);
        EXPECT_EQ(r.string(1), QString::fromUtf8(s.text));
    }
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
    EXPECT_TRUE(
        other->call("grab", inInfo({{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsLeagueInfo_search.png")}}))
            .value("ok")
            .toBool());
    // Nobody is called so: the refusal is told and another search may go.
    ASSERT_TRUE(other->call("type", inInfo({{"name", "Edit_UserID"}, {"text", "nobody"}})).value("ok").toBool());
    ASSERT_TRUE(other->call("click", inInfo({{"name", "Btn_SearchUser"}})).value("ok").toBool());
    EXPECT_TRUE(other->waitFor(
        {{"cmd", "boxes"}},
        [](const QJsonObject& b) { return b.value("shown").toArray().contains(QStringLiteral("该用户不存在。")); },
        kWaitMs));
    // The refusal must give the button back; otherwise one wrong name would end the searching
    // until the dialog is opened anew.
    EXPECT_TRUE(other->waitFor(
        inInfo({{"cmd", "widgets"}}),
        [](const QJsonObject& w) {
            return w.value("controls").toObject().value("Btn_SearchUser").toObject().value("enabled").toBool();
        },
        kWaitMs));
    // A refused search leaves the last user found on show.
    EXPECT_EQ(infoText("Lbl_SchUser"), QStringLiteral(" Demo ( demo ) "));

    // The entrant gets ready, the button offers to withdraw, and he does.
    ASSERT_TRUE(clickButton(*one));
    ASSERT_TRUE(knockoutIs(*one, kReadySent));
    ASSERT_TRUE(one->advance(3000));
    // The same button as for getting ready. In state kReadySent its click withdraws, and goes out
    // as operation 3523 instead of 3521.
    ASSERT_TRUE(clickButton(*one));
    ASSERT_TRUE(knockoutIs(*one, kMayReady));
    EXPECT_TRUE(buttonEnabledIs(*one, true));
    // The caption is back to the one for getting ready, so the button's next click declares
    // readiness again.
    EXPECT_EQ(button(*one).value("text").toString(), QStringLiteral("围棋淘汰赛准备"));
    // The withdrawal is a plain string with the level's id; the user is not named in it.
    EXPECT_EQ(serString(lastBody(3523).get()),
              std::optional<QString>(league.levelId(PeerLeagueScheduler::kFirstLevel)));
    EXPECT_TRUE(one->waitFor(
        {{"cmd", "contest"}},
        [](const QJsonObject& c) { return c.value("pane").toString().contains(QStringLiteral("已取消准备")); },
        kWaitMs));
    // The other's readiness finds nobody ready to play; once the first is
    // ready again the two are paired.
    ASSERT_TRUE(clickButton(*two));
    // Had the withdrawn readiness still counted on the server, the two would be paired now and
    // this state would give way to kPlaying.
    ASSERT_TRUE(knockoutIs(*two, kReadySent));
    EXPECT_EQ(contest(*one).value("knockoutGo").toInt(), kMayReady);
    ASSERT_TRUE(clickButton(*one));
    for (Program* p : {one, two}) EXPECT_TRUE(knockoutIs(*p, kPlaying)) << p->user().toStdString();
    // The first entrant's two declarations and the other's one. The withdrawal is a different
    // operation and is not counted.
    EXPECT_EQ(sentCount(3521), 3);
}

using peertest::Link;

// Frames no management dialog sends: the server decides who is a manager.
TEST_F(LeagueProgramsTest, AManagersOperationFromANonManagerOrForNoLevelIsRefused) {
    // Here the requests go straight to the scheduler, without a program. Each gets one answer, a
    // refusal, and the entrants' programs serve at the end as witnesses that the level still runs.
    PeerLeagueScheduler& league = peer.relay()->leagueScheduler();
    league.openLeague(kGo);
    Program* one = open("demo", kGo);
    Program* two = open("u1002", kGo);
    ASSERT_TRUE(one && two);
    for (Program* p : {one, two}) ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool());
    // Several cases need these applications: the second application is one only because u1002 has
    // entered already.
    applyBoth(*one, *two);
    // The hall's user records, manager included, have reached the relay with the logins.
    const QString root = league.rootId();
    const QString level = league.levelId(PeerLeagueScheduler::kFirstLevel);
    // Shaped like an id, with its parts between '~', but no level of the league has it, so the
    // refusal comes from the search for the level.
    const QString unknown = QStringLiteral("2~9~0~99~2026-01-01");
    using Body = std::function<SerObjectPtr()>;
    const auto levelCode = [](QString r, QString l, qint32 code) -> Body {
        // Captured by value, because the maker is called long after these parameters are gone.
        return [=] { return net::SequenceBuilder().string(r).string(l).integer(code).build(); };
    };
    // The flags in the order of the frame: the last one, "whole", ends the league and goes with an
    // empty level id.
    const auto ending = [](QString r, QString l, bool all, bool whole) -> Body {
        return [=] { return net::SequenceBuilder().string(r).string(l).boolean(all).boolean(whole).build(); };
    };
    // A complete body with an empty note and an empty list, so a refusal is due to the user or the
    // code. The case without the list uses levelCode instead, which stops after the third part.
    const auto pairings = [](QString r, QString l, qint32 code) -> Body {
        return [=] {
            return net::SequenceBuilder()
                .string(r)
                .string(l)
                .integer(code)
                .string("")
                .sequence(net::SequenceBuilder())
                .build();
        };
    };
    const auto created = [](qint32 game) -> Body {
        return [=] { return net::SequenceBuilder().integer(game).string(QStringLiteral("新联赛")).build(); };
    };
    const auto texts = [](QString r, QString l) -> Body {
        return [=] { return net::SequenceBuilder().string(r).string(l).string("a").string("b").string("c").build(); };
    };
    const auto search = [](bool byId, QString what) -> Body {
        return [=] { return net::SequenceBuilder().boolean(byId).string(what).build(); };
    };
    const auto text = [](QString t) -> Body { return [=] { return std::make_unique<TKXGONETSERStringObject>(t); }; };
    struct Case {
        const char* what;
        const char* user;
        qint32 op;
        Body body;
        // The answer's operation is the request's plus 1000 in all the cases: 3509 is refused as
        // 4509, 3523 as 4523.
        qint32 refusalOp;
        qint32 refusal;
    };
    const qint32 notManager = PeerLeagueScheduler::kNotManagerCode;
    const qint32 noLevel = PeerLeagueScheduler::kNoLevelCode;
    const qint32 noUser = PeerLeagueScheduler::kNoUserCode;
    // Most rows spoil one thing and leave the rest valid: code 7 comes from a manager with the
    // right league and level. The entrant who creates a league while one runs is told that he is
    // no manager, so the user is checked before the running league.
    const Case cases[] = {
        {"games by an entrant", "u1002", 3509, levelCode(root, level, 0), 4509, notManager},
        {"games by an unknown user", "nobody", 3509, levelCode(root, level, 0), 4509, notManager},
        {"games of an unknown level", "u1009", 3509, levelCode(root, unknown, 0), 4509, noLevel},
        {"games with a bad code", "u1009", 3509, levelCode(root, level, 7), 4509, noLevel},
        {"stage by an entrant", "u1002", 3507, levelCode(root, level, 0), 4507, notManager},
        {"stage with a bad code", "u1009", 3507, levelCode(root, level, -1), 4507, noLevel},
        {"stage of another league", "u1009", 3507, levelCode(QStringLiteral("1~8~0~1"), level, 0), 4507, noLevel},
        {"ending by an entrant", "u1002", 3505, ending(root, QString(), false, true), 4505, notManager},
        {"ending an unknown level", "u1009", 3505, ending(root, unknown, false, false), 4505, noLevel},
        {"ending a level of no league", "u1009", 3505, ending(QString(), level, false, false), 4505, noLevel},
        {"table by an entrant", "u1002", 3513, levelCode(root, level, 0), 4513, notManager},
        {"table of an unknown level", "u1009", 3513, levelCode(root, unknown, 0), 4513, noLevel},
        {"pairings by an entrant", "u1002", 3515, pairings(root, level, 4), 4515, notManager},
        {"pairings with a bad operation", "u1009", 3515, pairings(root, level, 99), 4515, noLevel},
        {"pairings without their list", "u1009", 3515, levelCode(root, level, 4), 4515, noLevel},
        {"a league by an entrant", "u1002", 3503, created(0), 4503, notManager},
        {"a league while one runs", "u1009", 3503, created(1), 4503, PeerLeagueScheduler::kLeagueRunsCode},
        {"texts by an entrant", "u1002", 3511, texts(root, level), 4511, notManager},
        {"texts of an unknown level", "u1009", 3511, texts(root, unknown), 4511, noLevel},
        {"texts of another league", "u1009", 3511, texts(QStringLiteral("1~8~0~1"), QString()), 4511, noLevel},
        {"a search for nobody", "u1002", 3517, search(true, QStringLiteral("nobody")), 4517, noUser},
        {"a search for no nickname", "u1002", 3517, search(false, QString()), 4517, noUser},
        {"withdrawing readiness never declared", "u1002", 3523, text(level), 4523, noUser},
        {"withdrawing in an unknown level", "u1002", 3523, text(unknown), 4523, noUser},
        {"readiness in an unknown level", "u1002", 3521, text(unknown), 4521, noLevel},
        {"a second application", "u1002", 3519, text(root), 4519, PeerLeagueScheduler::kAppliedCode},
        {"an application to another league", "u1003", 3519, text(QStringLiteral("1~8~0~1")), 4519, noLevel},
    };
    for (const Case& c : cases) {
        // A link of its own for each case, carrying only the user's name, so the frames of one
        // case cannot be counted in the next.
        Link from{QString::fromLatin1(c.user)};
        // The sender's link is the only one the scheduler is given, so whatever it sends to these
        // links ends up in from.frames.
        const std::vector<RelayLink*> links{&from};
        // The request is built as a frame and decoded again, so the scheduler gets it in the form
        // it has after the wire.
        const TKXGONETSERMessage request(TKXGONETUtils::crt_Msg(0, c.op, c.body()));
        ASSERT_TRUE(request.isDecoded()) << c.what;
        // True says that the scheduler took the request as its own, not that it granted it; a
        // refused one is handled too.
        EXPECT_TRUE(league.handle(from, request, links)) << c.what;
        // Exactly one frame: no request stays unanswered and none is answered twice. The ASSERT
        // also protects the reading of the first frame below.
        ASSERT_EQ(from.frames.size(), 1) << c.what;
        const TKXGONETSERMessage answer(from.frames.first());
        ASSERT_TRUE(answer.isDecoded()) << c.what;
        EXPECT_EQ(answer.get_Head_Operation(), c.refusalOp) << c.what;
        EXPECT_EQ(answer.get_Msg_Type(), 1) << c.what;
        // [code], or [id, code] with the id the request named.
        BodyReader refused(answer);
        // With one part the code is at 0, with [id, code] at 1. The id itself is not compared.
        const auto code = std::optional<qint32>(refused.integer(refused.count() == 1 ? 0 : 1));
        EXPECT_EQ(code, std::optional<qint32>(c.refusal)) << c.what;
        EXPECT_TRUE(refused.ok()) << c.what;
    }
    // Nothing changed for the entrants.
    for (Program* p : {one, two}) EXPECT_TRUE(buttonEnabledIs(*p, true)) << p->user().toStdString();
}

}  // namespace
}  // namespace programs
