#pragma once

// Two real programs of Chinese chess, chess, draughts or gomoku paired
// through the hall, a third entering the room to watch, each game played to
// its end: the result every program shows, and the records the players
// saved.

#include "ProgramsFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace programs {

// The object names of a room's clock controls, in the order compared.
using ClockNames = std::initializer_list<const char*>;

class GameProgramsTest : public ProgramsTest {
protected:
    static constexpr int kRefused = 2;  // a question's cancel

    // The owner's create-room dialog: a play room with description; the
    // room he then waits in, 0 when none opened.
    static qint32 createRoom(Program& owner, const QString& description) {
        const auto modal = [](const char* name) { return QJsonObject{{"modal", true}, {"name", name}}; };
        const auto ok = [](const QJsonObject& r) { return r.value("ok").toBool(); };
        QJsonObject text = modal("REdt_RmMsg_1");
        text.insert("text", description);
        if (!ok(owner.call("click", {{"name", "Btn_CreateRoom"}})) || !owner.waitForModal("TDlgCrtNewRm") ||
            !ok(owner.call("click", modal("RdBtn_RmGm"))) || !ok(owner.call("type", text)) ||
            !ok(owner.call("click", modal("Btn_Ok"))))
            return 0;
        qint32 room = 0;
        owner.waitFor(
            {{"cmd", "hall"}},
            [&](const QJsonObject& h) {
                const QJsonArray open = h.value("openRooms").toArray();
                room = open.isEmpty() ? 0 : open.last().toInt();
                return room > 0;
            },
            kWaitMs);
        return room;
    }
    // guest finds room in his hall with its description and enters it with a double click.
    static bool enterFromHall(Program& guest, qint32 room, const QString& description) {
        if (!guest.waitFor({{"cmd", "hall"}, {"roomRows", QJsonArray{room}}}, [&](const QJsonObject& h) {
                return h.value("roomRows").toObject().value(QString::number(room)).toArray().contains(description);
            }))
            return false;
        const QJsonArray rows = guest.call("rows", {{"name", "ListView_RmInfo_All"}}).value("rows").toArray();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).toArray().at(0).toString() == QString::number(room))
                return guest.call("activate", {{"name", "ListView_RmInfo_All"}, {"row", i}}).value("ok").toBool();
        return false;
    }
    // As ProgramsTest::pair; the proposer moves first, and neither player
    // asks for another game once this one is over.
    static qint32 pairOnce(Program& applicant, Program& asked, const QString& dialog, const QJsonObject& rule,
                           Program** proposer) {
        for (Program* p : {&applicant, &asked}) p->call("answer", {{"text", "再下一局"}, {"answer", kRefused}});
        return pair(applicant, asked, dialog, rule, proposer);
    }

    // Two programs of game, demo and u1002, paired once; first is the one
    // who proposed and moves first. An empty pairing when either failed.
    struct Pairing {
        Program* first = nullptr;
        Program* second = nullptr;
        qint32 room = 0;
    };
    Pairing openPaired(int game, const QString& dialog, const QJsonObject& rule) {
        Program* a = open("demo", game);
        Program* b = open("u1002", game);
        if (!a || !b) return {};
        Program* first = nullptr;
        const qint32 room = pairOnce(*a, *b, dialog, rule, &first);
        if (room <= 0 || !first) return {};
        return {first, first == a ? b : a, room};
    }

    // watcher enters room and sees its game running (a Go room says it is
    // watching one).
    static bool enter(Program& watcher, qint32 room) {
        watcher.call("enter", {{"room", room}});
        return watcher.roomHas(room, [](const QJsonObject& r) {
            return (r.value("inGame").toBool() && !r.value("playing").toBool()) || r.value("watching").toBool();
        });
    }

    // Every program in players: the game clock of room runs (or, with
    // running false, stands).
    static bool clocksAre(std::initializer_list<Program*> players, qint32 room, bool running) {
        for (Program* p : players)
            if (!p->roomHas(room, [&](const QJsonObject& r) {
                    return r.contains("clockRunning") && r.value("clockRunning").toBool() == running;
                })) {
                ADD_FAILURE() << p->user().toStdString() << "'s clock " << (running ? "stands" : "runs");
                return false;
            }
        return true;
    }

    // Every program in players: the game of room is running.
    static bool allPlaying(qint32 room, std::initializer_list<Program*> players) {
        for (Program* p : players)
            if (!p->roomHas(room, [](const QJsonObject& r) { return r.value("playing").toBool(); })) {
                ADD_FAILURE() << p->user().toStdString() << " plays no game: " << compact(p->room(room)).toStdString();
                return false;
            }
        return true;
    }

    // Every program in all: the game is over with the result it shows.
    static bool allOver(qint32 room, std::initializer_list<Program*> all) {
        bool over = true;
        for (Program* p : all)
            if (!p->roomHas(room, [](const QJsonObject& r) {
                    // A Go room tells no result, only that nobody plays or watches a game.
                    const bool shown = !r.contains("result") || !r.value("result").toString().isEmpty();
                    return !r.value("inGame").toBool() && !r.value("watching").toBool() && shown;
                })) {
                ADD_FAILURE() << p->user().toStdString()
                              << "'s game is not over: " << compact(p->room(room)).toStdString();
                over = false;
            }
        return over;
    }

    // Every program in all shows the board, move count, result and clocks
    // that reference shows.
    static void expectSameEnd(Program& reference, qint32 room, std::initializer_list<Program*> all, ClockNames names) {
        const QJsonObject end = reference.room(room);
        const QStringList endClocks = clocks(reference, room, names);
        for (Program* p : all) {
            const QJsonObject r = p->room(room);
            for (const char* key : {"board", "moves", "result"})
                EXPECT_EQ(r.value(key), end.value(key)) << p->user().toStdString() << ": " << key;
            EXPECT_EQ(clocks(*p, room, names).join('|').toStdString(), endClocks.join('|').toStdString())
                << p->user().toStdString() << " against " << reference.user().toStdString();
        }
    }

    // A saved record without the dates and times that say when it was saved.
    static QString savedGame(const QString& path) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromUtf8(file.readAll());
        text.remove(QRegularExpression(QStringLiteral(R"(\d{4}[-/.]\d{1,2}[-/.]\d{1,2})")));
        text.remove(QRegularExpression(QStringLiteral(R"(\d{1,2}:\d{2}(:\d{2})?)")));
        return text;
    }

    // A draughts move in PDN ("32-28", "28x19x10"): its squares, the start
    // and every landing.
    static QJsonObject pdn(const QString& text) {
        QJsonArray squares;
        for (const QString& s : text.split(QRegularExpression(QStringLiteral("[-x]")))) squares.append(s.toInt());
        return {{"squares", squares}};
    }

    // A move from one square to another: [x, y] of the board model.
    static QJsonObject fromTo(int fx, int fy, int tx, int ty) {
        return {{"from", QJsonArray{fx, fy}}, {"to", QJsonArray{tx, ty}}};
    }

    // A manager creates a relay room as a user does: the hall's create-room
    // button, the relay kind and the room's description.
    static bool createRelay(Program& manager, const QString& description) {
        const auto modal = [](const char* name) { return QJsonObject{{"modal", true}, {"name", name}}; };
        const auto ok = [](const QJsonObject& r) { return r.value("ok").toBool(); };
        QJsonObject text = modal("REdt_RmMsg_2");
        text.insert("text", description);
        return ok(manager.call("click", {{"name", "Btn_CreateRoom"}})) && manager.waitForModal("TDlgCrtNewRm") &&
               ok(manager.call("click", modal("RdBtn_CRm_VrGm"))) && ok(manager.call("type", text)) &&
               ok(manager.call("click", modal("Btn_Ok")));
    }

    // The newest room of a type in a program, once there is one (0: none came).
    static qint32 newestRoom(Program& p, int type) {
        QJsonObject last;
        p.waitFor(
            {{"cmd", "roomOfType"}, {"type", type}}, [](const QJsonObject& r) { return r.value("room").toInt() > 0; },
            10000, &last);
        return last.value("room").toInt();
    }
    // Whether a room comes to hold a number of recorded moves.
    static bool recorded(Program& p, qint32 room, int moves) {
        return p.roomHas(room, [moves](const QJsonObject& r) { return r.value("recorded").toInt() == moves; });
    }
    // A room as the program shows it, into the screenshots folder.
    static void screenshot(Program& p, qint32 room, const QString& file) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(p.call("grab", {{"room", room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + file}})
                        .value("ok")
                        .toBool())
            << file.toStdString();
    }
};

}  // namespace programs
