// Many games in a row between two real programs, watched by a third, through
// the test peer: each game is played, resigned and followed by a rematch in
// the same room. After every game the players' records and every program's
// clocks must agree; after every ten games each program's resident memory
// is sampled. The report gives the growth per game from the first sample to
// the last, which should be flat.
//
// A benchmark, run by hand from the test build folder:
//   ./bin/soak_programs [--gtest_filter=Soak.Go]
// SOAK_GO_GAMES (200) and SOAK_GAMES (50, each other game) set the counts.
// Freed memory held back by the address sanitizer is kept small so that the
// samples show what the programs keep.

#include "GamesFixture.h"

#include <QFile>

#include <cstdio>
#include <map>
#include <vector>

namespace programs {
namespace {

constexpr int kAgreed = 1;
constexpr int kGoMoves = 60;
constexpr int kSampleEvery = 10;

struct SoakGame {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;                 // proposed by the side that moves first
    QJsonObject move;                 // one move of the side that moves first (all but Go)
    std::vector<const char*> clocks;  // the clock controls compared
};

const SoakGame kGo = {
    "Go",
    0,
    "TDialogGameRequest",
    {{"base", 30}, {"sec", 30}, {"count", 3}, {"road", 19}, {"kind", 2}, {"takebacks", 0}, {"colour", 1}},
    {},
    {"Label_BlackTime", "Label_BlackSecCout", "Label_WhiteTime", "Label_WhiteSecCout"}};

// Resident memory of a process in KiB, 0 when unknown.
qint64 residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

int countFrom(const char* name, int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : fallback;
}

class Soak : public GameProgramsTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("ASAN_OPTIONS"))
            qputenv("ASAN_OPTIONS", "detect_leaks=0:quarantine_size_mb=1:intercept_tls_get_addr=0");
        GameProgramsTest::SetUp();
    }

    static QStringList clockTexts(Program& p, qint32 room, const std::vector<const char*>& names) {
        const QJsonObject c = p.controls(room);
        QStringList texts;
        for (const char* name : names) texts << c.value(QLatin1String(name)).toObject().value("text").toString();
        return texts;
    }

    // The player whose turn it is, null when neither or both.
    static Program* onTurn(qint32 room, Program& a, Program& b) {
        const bool first = a.room(room).value("ownTurn").toBool();
        const bool second = b.room(room).value("ownTurn").toBool();
        return first == second ? nullptr : first ? &a : &b;
    }

    // Go: sixty moves on separate lines of the board, so that nothing is
    // captured; the first mover's stones on the top rows, the other's below.
    static QJsonObject goMove(int index, bool firstMover) {
        const int row = 2 * (index / 9) + (firstMover ? 0 : 11);
        return at(2 * (index % 9) + (firstMover ? 0 : 1), row);
    }

    // Plays games of g in a row and prints the memory figures.
    void soak(const SoakGame& g, int games) {
        Program* a = open("demo", g.game);
        Program* b = open("u1002", g.game);
        Program* watcher = open("u1003", g.game);
        ASSERT_TRUE(a && b && watcher);
        const QString dialog = QLatin1String(g.dialog);
        Program* first = nullptr;
        const qint32 room = pair(*a, *b, dialog, g.rule, &first);
        ASSERT_GT(room, 0);
        ASSERT_TRUE(enter(*watcher, room));
        // A gomoku game starts with its opening stone on the board.
        const int opening = first->room(room).value("moves").toInt();
        const auto players = {a, b};
        const auto all = {a, b, watcher};
        std::map<QString, std::vector<qint64>> samples;  // resident memory, KiB
        std::map<QString, std::vector<qint64>> heaps;    // allocated, KiB
        QJsonObject firstClasses;                        // widgets by class at the first sample
        QJsonObject lastClasses;
        int recordsAgreed = 0;
        int clocksAgreed = 0;

        for (int played = 0; played < games; ++played) {
            Program* mover = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (mover = onTurn(room, *a, *b)) != nullptr; }, kWaitMs))
                << "game " << played << ": nobody is on turn";
            Program* other = mover == a ? b : a;
            const int before = mover->room(room).value("moves").toInt();
            if (g.game == kGo.game) {
                for (int i = 0; i < kGoMoves / 2; ++i) {
                    ASSERT_TRUE(move(*mover, room, goMove(i, true), all)) << "game " << played;
                    ASSERT_TRUE(move(*other, room, goMove(i, false), all)) << "game " << played;
                }
            } else {
                ASSERT_TRUE(move(*mover, room, g.move, all)) << "game " << played;
            }
            ASSERT_GT(mover->room(room).value("moves").toInt(), before);

            // The side that did not move last resigns; another game follows
            // but after the last.
            const bool again = played + 1 < games;
            for (Program* p : players) p->call("answer", {{"text", kRematch}, {"answer", again ? kAgreed : 2}});
            const QString loser = g.game == kGo.game ? mover->user() : other->user();
            Program* resigning = loser == a->user() ? a : b;
            ASSERT_TRUE(resigning->click(room, "Btn_ToLoss")) << "game " << played;
            ASSERT_TRUE(allOver(room, players)) << "game " << played;
            // Gomoku keeps its record as text; the others save a file.
            const auto recordOf = [&](Program& p) {
                const QJsonObject r = p.room(room);
                return g.game == kGomoku ? r.value("recordText").toString() : savedGame(r.value("record").toString());
            };
            if (QTest::qWaitFor([&] { return !recordOf(*a).isEmpty() && recordOf(*a) == recordOf(*b); }, kWaitMs))
                ++recordsAgreed;
            else
                ADD_FAILURE() << "game " << played << ": the records differ";
            const QStringList reference = clockTexts(*a, room, g.clocks);
            bool same = true;
            for (Program* p : all) same = same && clockTexts(*p, room, g.clocks) == reference;
            if (same) ++clocksAgreed;

            if ((played + 1) % kSampleEvery == 0 || played + 1 == games) {
                std::printf("%s: %d games:", g.name, played + 1);
                for (Program* p : all) {
                    const qint64 kib = residentKiB(p->processId());
                    const QJsonObject held = p->call("heap");
                    const qint64 heap = qint64(held.value("bytes").toDouble()) / 1024;
                    samples[p->user()].push_back(kib);
                    const QJsonObject classes = held.value("classes").toObject();
                    if (!firstClasses.contains(p->user())) firstClasses.insert(p->user(), classes);
                    lastClasses.insert(p->user(), classes);
                    heaps[p->user()].push_back(heap);
                    std::printf(" %s %lld KiB (heap %lld KiB, %d widgets)", qPrintable(p->user()),
                                static_cast<long long>(kib), static_cast<long long>(heap),
                                held.value("widgets").toInt());
                }
                std::printf("\n");
                std::fflush(stdout);
            }
            if (!again) break;

            // The rematch: whoever is asked for the conditions keeps them,
            // the other agrees.
            Program* proposer = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (Program* p : players)
                        if (p->modal() == dialog) proposer = p;
                    return proposer != nullptr;
                },
                kWaitMs))
                << "game " << played << ": no rematch";
            ASSERT_TRUE(proposer->call("agree").value("ok").toBool());
            Program* answerer = proposer == a ? b : a;
            ASSERT_TRUE(answerer->waitForModal(dialog));
            ASSERT_TRUE(answerer->call("agree").value("ok").toBool());
            for (Program* p : players)
                ASSERT_TRUE(p->roomHas(room,
                                       [opening](const QJsonObject& r) {
                                           return r.value("inGame").toBool() && r.value("moves").toInt() == opening;
                                       }))
                    << "game " << played + 1 << " did not start for " << p->user().toStdString() << ": "
                    << compact(p->room(room)).toStdString();
        }

        std::printf("%s: %d games; records agreed in %d, clocks in %d\n", g.name, games, recordsAgreed, clocksAgreed);
        for (const auto& [user, kib] : samples) {
            if (kib.size() < 2) continue;
            const int span = kSampleEvery * int(kib.size() - 1);
            const std::vector<qint64>& heap = heaps[user];
            std::printf(
                "%s: %s grew %.1f KiB a game resident, %.1f KiB allocated (%lld KiB after %d games, %lld KiB "
                "at the end)\n",
                g.name, qPrintable(user), double(kib.back() - kib.front()) / span,
                double(heap.back() - heap.front()) / span, static_cast<long long>(kib.front()), kSampleEvery,
                static_cast<long long>(kib.back()));
        }
        // Widgets that came to be more: what a program keeps per game.
        for (const QString& user : lastClasses.keys()) {
            const QJsonObject before = firstClasses.value(user).toObject();
            const QJsonObject after = lastClasses.value(user).toObject();
            for (const QString& cls : after.keys()) {
                const int grew = after.value(cls).toInt() - before.value(cls).toInt();
                if (grew > 0) std::printf("%s: %s has %d more %s\n", g.name, qPrintable(user), grew, qPrintable(cls));
            }
        }
        EXPECT_EQ(recordsAgreed, games);
        EXPECT_EQ(clocksAgreed, games);
    }
};

TEST_F(Soak, Go) { soak(kGo, countFrom("SOAK_GO_GAMES", 200)); }

TEST_F(Soak, ChineseChess) {
    soak({"ChineseChess",
          1,
          "TDlgCCGmConsult",
          {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
          fromTo(7, 7, 4, 7),
          {"SpTm_Rd_AllTm", "SpTm_BK_AllTm"}},
         countFrom("SOAK_GAMES", 50));
}

TEST_F(Soak, Chess) {
    soak({"Chess",
          2,
          "TDlgICGmConsult",
          {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
          fromTo(0, 6, 0, 4),
          {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
         countFrom("SOAK_GAMES", 50));
}

TEST_F(Soak, Draughts) {
    soak({"Draughts",
          3,
          "TDlgPDGmConsult",
          {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
          pdn(QStringLiteral("32-28")),
          {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
         countFrom("SOAK_GAMES", 50));
}

TEST_F(Soak, Gomoku) {
    soak({"Gomoku",
          kGomoku,
          "TDlgWZQGmConsult",
          {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
          at(8, 8),
          {"SpTm_BK_AllTm", "Lbl_BKSct", "SpTm_Wt_AllTm", "Lbl_WTSct"}},
         countFrom("SOAK_GAMES", 50));
}

}  // namespace
}  // namespace programs
