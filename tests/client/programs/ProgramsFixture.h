#pragma once

// Real programs meeting through the test peer in relay mode: the peer runs
// in the test, each program in a process of its own. Users of the small
// hall: demo, u1001, u1002, u1003. What every game's room does alike is
// here: two players paired through the hall, moves entered and seen by
// all, the clocks moved and read.

#include "ProgramDriver.h"

#include "TestPeer.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <list>

namespace programs {

// The game a program serves (its launch parameter).
inline constexpr int kGo = 0;
inline constexpr int kCChess = 1;
inline constexpr int kChess = 2;
inline constexpr int kDraughts = 3;
inline constexpr int kGomoku = 4;

// The dialog each game asks the conditions of a game in.
inline const QString kGoConditions = QStringLiteral("TDialogGameRequest");
inline const QString kCChessConditions = QStringLiteral("TDlgCCGmConsult");
inline const QString kChessConditions = QStringLiteral("TDlgICGmConsult");
inline const QString kDraughtsConditions = QStringLiteral("TDlgPDGmConsult");
inline const QString kGomokuConditions = QStringLiteral("TDlgWZQGmConsult");

// A contest room's state once its game is over.
inline constexpr int kRoomOver = 4;
// A contest's state while it runs, and an entrant's or a knockout pairing's
// states: playing, may apply for the next game, may get ready.
inline constexpr int kRunning = 3;
inline constexpr int kPlaying = 2, kMayApply = 3, kMayReady = 4;
// The room types of a relay: the commentator's room, the operator's room,
// and the study mode of the commentator's big board.
inline constexpr int kCommentatorRoom = 5;
inline constexpr int kRelayRoom = 7;
inline constexpr int kStudyMode = 16;

// Windows and texts more than one flow meets.
inline const char* const kManagerDialog = "TDlgZKCntMng";
inline const QString kGroupSettings = QStringLiteral("TDlgZKGrpSetting2");
inline const QString kRematch = QStringLiteral("再下一局");
inline const QString kNextGame = QStringLiteral("本局已结束，是否继续参加下一轮淘汰赛？");
// The clocks of a Go room, in the order compared.
inline constexpr std::initializer_list<const char*> kGoClocks = {"Label_BlackTime", "Label_BlackSecCout",
                                                                 "Label_WhiteTime", "Label_WhiteSecCout"};

// The conditions of a chess game of any of the three chess games: base and
// step seconds, no take-backs, the proposer's colour first.
inline QJsonObject rule(int baseSeconds, int stepSeconds) {
    return {{"base", baseSeconds}, {"step", stepSeconds}, {"takebacks", 0}, {"colour", 1}};
}
// A mouse click on a board point.
inline QJsonObject point(int x, int y) { return {{"x", x}, {"y", y}, {"mouse", true}}; }
// What a contest room says between two rounds.
inline const QString kReadyNext = QStringLiteral("本局已结束，请准备下一轮比赛。");

// A move of the chess games' relay commands: from one square to another,
// by column and row, or by a chess square's name ("e2").
inline QJsonObject fromTo(int fx, int fy, int tx, int ty) {
    return {{"from", QJsonArray{fx, fy}}, {"to", QJsonArray{tx, ty}}};
}
inline QJsonArray square(const char* name) { return {name[0] - 'a', '8' - name[1]}; }
inline QJsonObject squares(const char* from, const char* to) { return {{"from", square(from)}, {"to", square(to)}}; }
// A draughts move by the numbers of its squares.
inline QJsonObject squares(int from, int to) { return {{"squares", QJsonArray{from, to}}}; }

class ProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        QString script =
            QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer"));
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        QString error;
        ASSERT_TRUE(peer.loadScript(QStringLiteral("relay\n") + script, &error)) << error.toStdString();
        // The peer's time goes on with the programs' clocks.
        peer.relay()->setClock([this] { return peerMs_; });
    }

    void TearDown() override {
        for (Program& p : programs_) EXPECT_TRUE(p.quit()) << p.user().toStdString() << " did not end cleanly";
        // Every frame between the programs and the peer, both ways, has the
        // body the message tables give.
        EXPECT_TRUE(peer.wireFaults().isEmpty()) << peer.wireFaults().join(u'\n').toStdString();
    }

    // A program of game logged in as user; null when it did not reach the hall.
    Program* open(const QString& user, int game, const QStringList& hostArgs = {}) {
        Program* p = started(user, game, hostArgs);
        if (!p) return nullptr;
        if (!p->logIn()) {
            ADD_FAILURE() << user.toStdString() << " did not log in: " << p->lastError().toStdString();
            return nullptr;
        }
        return p;
    }

    // A program of game for user that has not logged in yet; null when it did not start.
    Program* started(const QString& user, int game, const QStringList& hostArgs = {}) {
        Program& p = programs_.emplace_back(user, game);
        if (!p.start(peer.queryPort(), peer.udpPort(), hostArgs)) {
            ADD_FAILURE() << user.toStdString() << " did not start";
            return nullptr;
        }
        return &p;
    }

    // applicant applies to asked in the hall and asked accepts; the side whose
    // conditions dialog (class dialog) opens first proposes rule, the other
    // agrees as it stands. The room both play in, -1 when it failed;
    // *proposer is the side that proposed.
    static qint32 pair(Program& applicant, Program& asked, const QString& dialog, const QJsonObject& rule,
                       Program** proposer = nullptr) {
        if (!applicant.call("apply", {{"user", asked.user()}}).value("ok").toBool()) return -1;
        if (!asked.waitForModal("TDialogInvate")) return -1;
        if (!asked.call("click", {{"modal", true}, {"name", "But_OK"}}).value("ok").toBool()) return -1;
        Program* first = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    for (Program* p : {&applicant, &asked})
                        if (p->modal() == dialog) first = p;
                    return first != nullptr;
                },
                kWaitMs))
            return -1;
        Program* second = first == &applicant ? &asked : &applicant;
        if (!first->call("conditions", {{"rule", rule}}).value("ok").toBool()) return -1;
        if (!second->waitForModal(dialog)) return -1;
        if (!second->call("agree").value("ok").toBool()) return -1;
        QJsonObject hall;
        if (!first->waitFor(
                {{"cmd", "hall"}}, [](const QJsonObject& h) { return !h.value("openRooms").toArray().isEmpty(); },
                kWaitMs, &hall))
            return -1;
        const qint32 room = hall.value("openRooms").toArray().last().toInt();
        const auto playing = [](const QJsonObject& r) { return r.value("playing").toBool(); };
        if (!first->roomHas(room, playing) || !second->roomHas(room, playing)) return -1;
        if (proposer) *proposer = first;
        return room;
    }

    // mover plays move; true once every program in all shows one move more.
    static bool move(Program& mover, qint32 room, const QJsonObject& move, std::initializer_list<Program*> all) {
        const int before = mover.room(room).value("moves").toInt();
        if (!mover.call("play", {{"room", room}, {"move", move}}).value("ok").toBool()) return false;
        return seeMoves(room, before + 1, all, mover.user() + " played " + compact(move));
    }

    // Every program in all shows at least moves moves of the game.
    static bool seeMoves(qint32 room, int moves, std::initializer_list<Program*> all, const QString& what) {
        for (Program* p : all)
            if (!p->roomHas(room, [&](const QJsonObject& r) { return r.value("moves").toInt() >= moves; })) {
                ADD_FAILURE() << p->user().toStdString() << " did not see it: " << what.toStdString() << ": "
                              << compact(p->room(room)).toStdString();
                return false;
            }
        return true;
    }

    // Moves the clocks of all, in that order, and the peer's: a side's clock
    // runs in every program at once, so a test moves the loser's program
    // last and its time-out reaches clocks that ran as well.
    bool advanceAll(std::initializer_list<Program*> all, qint64 ms) {
        peerMs_ += ms;
        for (Program* p : all)
            if (!p->advance(ms)) return false;
        return true;
    }

    // The texts of the room's clock controls named names, in that order.
    static QStringList clocks(Program& p, qint32 room, std::initializer_list<const char*> names) {
        const QJsonObject c = p.controls(room);
        QStringList texts;
        for (const char* name : names) texts << c.value(QLatin1String(name)).toObject().value("text").toString();
        return texts;
    }

    // The user owns copper on the server and in his program. The program is
    // set once the item catalogue, whose answer brings the purse the server
    // keeps, is in (the hall's money button is enabled then); the server's
    // later answers carry the same.
    bool setCopper(Program& p, qint64 copper) {
        const auto catalogued = [](const QJsonObject& w) {
            return w.value("controls").toObject().value("SBtn_SelfMny").toObject().value("enabled").toBool();
        };
        if (!p.waitFor({{"cmd", "widgets"}}, catalogued, kWaitMs)) return false;
        peer.relay()->contestScheduler().setCopper(p.user(), copper);
        return p.call("setCopper", {{"copper", QString::number(copper)}}).value("ok").toBool();
    }

    static QString compact(const QJsonObject& o) {
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }

    static QJsonObject at(int x, int y) { return {{"x", x}, {"y", y}}; }

    static constexpr int kWaitMs = 10000;
    TestPeer peer;

private:
    std::list<Program> programs_;
    qint64 peerMs_ = 0;
};

}  // namespace programs
