// Contest games of Chinese chess and chess between real programs through
// the test peer, one scenario for both games: the server pairs two players,
// who count down, guess the first mover and play; a start that needs the
// second player's agreement is refused, then agreed; a draw offer is
// refused, another agreed; a player's program goes away and the game waits for him
// while he comes back in a new program; a player's clock runs out and his
// program claims the time-out; a contest manager watching judges the game.

#include "GamesFixture.h"

#include "client/net/TKXGONETUtils.h"

#include <functional>

namespace programs {
namespace {

constexpr qint32 kChessContestRoom = 710;
constexpr int kNotStarted = -1;
// Long enough for the tests to see the countdown before the guess.
constexpr int kReadySeconds = 6;

// What differs between the games.
struct ChessContest {
    const char* name;
    int kind;            // the program's game, also the kind in a contest's ids
    qint32 entry;        // the peer's set-up and entry operation
    const char* window;  // the players' full-screen window
    const char* firstClock;
    QList<QJsonObject> moves;  // four half-moves from the start
    // A manager's judgement: the menu item and the result every program shows.
    const char* judgement;
    QString judged;
};

void PrintTo(const ChessContest& c, std::ostream* os) { *os << c.name; }

// A chess move by square names (a8 is 0, 0 on the board model).
QJsonObject chess(const char* from, const char* to) {
    return fromTo(from[0] - 'a', '8' - from[1], to[0] - 'a', '8' - to[1]);
}

ChessContest cchessContest() {
    return {"cchess",
            1,
            22000,
            "TDlgCtGmFullScrCC",
            "SpTm_Rd_AllTm",
            {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7), fromTo(1, 0, 2, 2)},
            "Menu_MngJdgFstWin",
            QStringLiteral("黑方犯规，红方胜")};
}

ChessContest ichessContest() {
    return {"ichess",        2,
            32000,           "TDlgCtGmFullScrIC",
            "SpTm_Wt_AllTm", {chess("e2", "e4"), chess("e7", "e5"), chess("g1", "f3"), chess("b8", "c6")},
            "Menu_MngJdgHe", QStringLiteral("和棋")};
}

class ChessContestProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ChessContest> {
protected:
    static bool status(Program& p, qint32 room, int status) {
        return p.roomHas(room, [&](const QJsonObject& r) { return r.value("status").toInt() == status; });
    }
    static bool statusAll(qint32 room, int want, std::initializer_list<Program*> all) {
        for (Program* p : all)
            if (!status(*p, room, want)) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
                return false;
            }
        return true;
    }
    static QJsonObject control(Program& p, qint32 room, const char* name) {
        return p.controls(room).value(QLatin1String(name)).toObject();
    }
    static bool controlIs(Program& p, qint32 room, const char* name,
                          const std::function<bool(const QJsonObject&)>& is) {
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return is(w.value("controls").toObject().value(name).toObject());
        });
    }
    static bool memoShows(Program& p, qint32 room, const QString& line) {
        return controlIs(p, room, "Memo_ResultInfo",
                         [&](const QJsonObject& c) { return c.value("text").toString().contains(line); });
    }
    // Some pane of the room shows the line.
    static bool paneShows(Program& p, qint32 room, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            const QJsonObject controls = w.value("controls").toObject();
            for (auto it = controls.begin(); it != controls.end(); ++it)
                if (it.key() != QLatin1String("Edit_Chat") && it->toObject().value("text").toString().contains(line))
                    return true;
            return false;
        });
    }
    static bool say(Program& p, qint32 room, const QString& line) {
        return p.call("type", {{"room", room}, {"name", "Edit_Chat"}, {"text", line}}).value("ok").toBool() &&
               p.call("enter-key", {{"room", room}, {"name", "Edit_Chat"}}).value("ok").toBool();
    }
    static void screenshot(Program& p, const QJsonObject& scope, const QString& file) {
        QJsonObject grab = scope;
        grab.insert("file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + file);
        EXPECT_TRUE(p.call("grab", grab).value("ok").toBool()) << file.toStdString();
    }

    // The server sets up a running game of kChessContestRoom: user1 moves first, base
    // and added seconds, the watchers.
    bool setUpGame(const QString& user1, const QString& user2, int base, const QStringList& watchers) {
        net::SequenceBuilder list;
        for (const QString& w : watchers) list.string(w);
        net::SequenceBuilder body;
        body.integer(kChessContestRoom)
            .string("c1")
            .string("c1-7")
            .string(user1)
            .string(user2)
            .boolean(true)
            .integer(base)
            .integer(5)
            .sequence(net::SequenceBuilder())
            .sequence(list);
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, GetParam().entry, body.build()));
    }
    // demo and u1002 play a running game of kChessContestRoom, demo first, and third
    // watches it; false at the first step that fails.
    bool openRunning(const char* third, Program*& first, Program*& second, Program*& watcher) {
        first = open("demo", GetParam().kind);
        second = open("u1002", GetParam().kind);
        watcher = open(QString::fromLatin1(third), GetParam().kind);
        return first && second && watcher && setUpGame("demo", "u1002", 600, {QString::fromLatin1(third)}) &&
               statusAll(kChessContestRoom, kRunning, {first, second, watcher});
    }
    // The contest's scheduler puts a game of this kind on in kChessContestRoom between
    // demo and u1002, asking u1002's agreement or not.
    bool putOn(bool asking) {
        const QString game = QStringLiteral("3~9~%1~1~9~2026-01-01~20:00~1~1").arg(GetParam().kind);
        net::SequenceBuilder body;
        body.integer(kChessContestRoom)
            .string(QStringLiteral("2~9~%1~1~9~2026-01-01~20:00").arg(GetParam().kind))
            .string(game);
        body.string("demo").string("Demo").integer(9).integer(1500);
        body.string("u1002").string("Ruoshui").integer(4).integer(1500);
        body.integer(kReadySeconds).boolean(false).boolean(asking).sequence(net::SequenceBuilder());
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, 5005, body.build()));
    }
    // The first asked guesses: the default choice, to move first.
    static bool guess(Program& p) {
        return p.waitFor(
                   {{"cmd", "modal"}},
                   [](const QJsonObject& m) { return m.value("controls").toObject().contains("RdBtn_Fst"); },
                   kWaitMs) &&
               p.call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool();
    }
    // Four half-moves by whichever player has the turn.
    bool playFour(qint32 room, Program& a, Program& b, std::initializer_list<Program*> all) {
        Program* first = a.room(room).value("ownTurn").toBool() ? &a : &b;
        Program* second = first == &a ? &b : &a;
        for (int i = 0; i < 4; ++i)
            if (!move(i % 2 == 0 ? *first : *second, room, GetParam().moves[i], all)) return false;
        return true;
    }
};

// The server pairs the two: the ready countdown holds both in their
// full-screen windows, the first guesses and moves first, both play from the
// start the server sends, talk, and one resigns.
TEST_P(ChessContestProgramsTest, APairedGameCountsDownIsGuessedPlayedTalkedOverAndResigned) {
    const ChessContest& game = GetParam();
    Program* a = open("demo", game.kind);
    Program* b = open("u1002", game.kind);
    ASSERT_TRUE(a && b);
    const auto players = {a, b};
    ASSERT_TRUE(putOn(false));
    const auto counting = [](const QJsonObject& c) {
        return c.value("visible").toBool() && !c.value("text").toString().isEmpty();
    };
    for (Program* p : players) {
        ASSERT_TRUE(controlIs(*p, kChessContestRoom, "STmShow_GmReady", counting)) << p->user().toStdString();
        EXPECT_EQ(p->room(kChessContestRoom).value("status").toInt(), kRunning) << p->user().toStdString();
        EXPECT_FALSE(control(*p, kChessContestRoom, "Btn_RExtRoom").value("enabled").toBool())
            << p->user().toStdString();
        EXPECT_TRUE(p->text(kChessContestRoom, "Lbl_RdyGm").contains(QStringLiteral("比赛对局即将开始")))
            << p->user().toStdString();
        EXPECT_TRUE(p->call("widgets", {{"window", game.window}}).value("ok").toBool()) << p->user().toStdString();
    }
    screenshot(*a, {{"window", game.window}}, QString::fromLatin1(game.name) + QStringLiteral("_contest_ready.png"));

    ASSERT_TRUE(guess(*a));
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(
            kChessContestRoom,
            [](const QJsonObject& r) { return r.value("playing").toBool() && r.value("mode").toInt() == 2; }))
            << p->user().toStdString() << compact(p->room(kChessContestRoom)).toStdString();
    EXPECT_TRUE(a->room(kChessContestRoom).value("ownTurn").toBool());
    EXPECT_FALSE(b->room(kChessContestRoom).value("ownTurn").toBool());
    EXPECT_FALSE(control(*a, kChessContestRoom, "STmShow_GmReady").value("visible").toBool());
    ASSERT_TRUE(playFour(kChessContestRoom, *a, *b, players));
    EXPECT_EQ(a->room(kChessContestRoom).value("board"), b->room(kChessContestRoom).value("board"));

    // A line from one player reaches the other.
    const QString line = QStringLiteral("这步棋不错");
    ASSERT_TRUE(say(*b, kChessContestRoom, line));
    EXPECT_TRUE(paneShows(*a, kChessContestRoom, line));

    ASSERT_TRUE(b->click(kChessContestRoom, "Btn_ToLoss"));
    ASSERT_TRUE(statusAll(kChessContestRoom, kRoomOver, players));
    const QString result = a->room(kChessContestRoom).value("result").toString();
    EXPECT_FALSE(result.isEmpty());
    EXPECT_EQ(b->room(kChessContestRoom).value("result").toString(), result);
}

// A start that needs the second player's agreement: refused, the first is
// told and his room stays unstarted; put on again and agreed, it counts
// down, the first guesses and both play.
TEST_P(ChessContestProgramsTest, AStartNeedingAgreementIsRefusedThenAgreed) {
    const ChessContest& game = GetParam();
    Program* a = open("demo", game.kind);
    Program* b = open("u1002", game.kind);
    ASSERT_TRUE(a && b);
    const QString asked = QStringLiteral("邀请您下一盘双倍积分对局");

    b->call("answer", {{"text", asked}, {"answer", kRefused}});
    ASSERT_TRUE(putOn(true));
    EXPECT_TRUE(memoShows(*a, kChessContestRoom, QStringLiteral("Ruoshui 不愿再下一局")));
    EXPECT_EQ(a->room(kChessContestRoom).value("status").toInt(), kNotStarted);
    EXPECT_TRUE(b->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject&) {
        for (const QString& shown : b->boxes())
            if (shown.contains(asked)) return true;
        return false;
    }));

    // Agreed: the game goes on to the countdown and the guess.
    b->call("answer", {{"text", asked}, {"answer", 1}});
    ASSERT_TRUE(putOn(true));
    ASSERT_TRUE(guess(*a));
    for (Program* p : {a, b})
        ASSERT_TRUE(p->roomHas(
            kChessContestRoom,
            [](const QJsonObject& r) { return r.value("playing").toBool() && r.value("mode").toInt() == 2; }))
            << p->user().toStdString() << compact(p->room(kChessContestRoom)).toStdString();
}

// The second player's program goes away: the others wait with the
// countdown and his game cannot be resigned meanwhile; he logs in again in
// a new program, which opens the game as it stands, and play goes on.
TEST_P(ChessContestProgramsTest, APlayerWhoseProgramWentAwayComesBackInANewOneAndPlayGoesOn) {
    const ChessContest& game = GetParam();
    Program *first = nullptr, *second = nullptr, *watcher = nullptr;
    ASSERT_TRUE(openRunning("u1003", first, second, watcher));
    // The watcher follows the moves recorded, the board late.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(move(i % 2 == 0 ? *first : *second, kChessContestRoom, game.moves[i], {first, second}));
    ASSERT_TRUE(recorded(*watcher, kChessContestRoom, 2));

    ASSERT_TRUE(second->quit());
    const QString away = QStringLiteral("已断线，正在等待其重新连接。");
    for (Program* p : {first, watcher}) {
        EXPECT_TRUE(memoShows(*p, kChessContestRoom, away)) << p->user().toStdString();
        EXPECT_TRUE(controlIs(*p, kChessContestRoom, "SpTm_DisCnt", [](const QJsonObject& c) {
            return c.value("visible").toBool();
        })) << p->user().toStdString();
    }
    EXPECT_FALSE(control(*first, kChessContestRoom, "Btn_ToLoss").value("enabled").toBool());
    screenshot(*first, {{"window", game.window}}, QString::fromLatin1(game.name) + QStringLiteral("_contest_away.png"));

    Program* back = open("u1002", game.kind);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->roomHas(kChessContestRoom, [](const QJsonObject& r) {
        return r.value("status").toInt() == kRunning && r.value("moves").toInt() == 2 && r.value("playing").toBool();
    })) << compact(back->room(kChessContestRoom)).toStdString();
    EXPECT_EQ(back->room(kChessContestRoom).value("board"), first->room(kChessContestRoom).value("board"));
    for (Program* p : {first, watcher}) {
        EXPECT_TRUE(memoShows(*p, kChessContestRoom, QStringLiteral("已重新连接，对局继续。")))
            << p->user().toStdString();
        EXPECT_TRUE(controlIs(*p, kChessContestRoom, "SpTm_DisCnt", [](const QJsonObject& c) {
            return !c.value("visible").toBool();
        })) << p->user().toStdString();
    }
    ASSERT_TRUE(move(*first, kChessContestRoom, game.moves[2], {first, back}));
    ASSERT_TRUE(move(*back, kChessContestRoom, game.moves[3], {first, back}));
    EXPECT_EQ(back->room(kChessContestRoom).value("board"), first->room(kChessContestRoom).value("board"));
    EXPECT_TRUE(recorded(*watcher, kChessContestRoom, 4));
}

// The first mover lets his clock run out: his program claims the time-out
// and every program shows his loss.
TEST_P(ChessContestProgramsTest, ThePlayerWhoseClockRunsOutClaimsTheTimeOut) {
    const ChessContest& game = GetParam();
    Program* first = open("demo", game.kind);
    Program* second = open("u1002", game.kind);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(setUpGame("demo", "u1002", 3, {}));
    ASSERT_TRUE(statusAll(kChessContestRoom, kRunning, {first, second}));
    EXPECT_EQ(first->text(kChessContestRoom, game.firstClock), QStringLiteral("00:00:03"));
    ASSERT_TRUE(advanceAll({second, first}, 8000));
    ASSERT_TRUE(statusAll(kChessContestRoom, kRoomOver, {first, second}));
    const QString result = first->room(kChessContestRoom).value("result").toString();
    EXPECT_TRUE(result.contains(QStringLiteral("超时"))) << result.toStdString();
    EXPECT_EQ(second->room(kChessContestRoom).value("result").toString(), result);
}

// The second mover offers a draw and the first refuses: play goes on and
// the watcher reads both; then the first offers and the second agrees, and
// every program shows the draw.
TEST_P(ChessContestProgramsTest, ADrawOfferIsRefusedThenAnotherAgreed) {
    const ChessContest& game = GetParam();
    Program *first = nullptr, *second = nullptr, *watcher = nullptr;
    ASSERT_TRUE(openRunning("u1003", first, second, watcher));
    const auto all = {first, second, watcher};
    ASSERT_TRUE(move(*first, kChessContestRoom, game.moves[0], {first, second}));

    first->call("answer", {{"text", QStringLiteral("您同意吗")}, {"answer", kRefused}});
    ASSERT_TRUE(second->click(kChessContestRoom, "Btn_ToStdOff"));
    EXPECT_TRUE(memoShows(*second, kChessContestRoom, QStringLiteral("对方不同意和棋")));
    EXPECT_TRUE(memoShows(*watcher, kChessContestRoom, QStringLiteral("demo 】 拒绝和棋")));
    ASSERT_TRUE(move(*second, kChessContestRoom, game.moves[1], {first, second}));

    ASSERT_TRUE(first->click(kChessContestRoom, "Btn_ToStdOff"));
    ASSERT_TRUE(statusAll(kChessContestRoom, kRoomOver, all));
    EXPECT_TRUE(memoShows(*first, kChessContestRoom, QStringLiteral("对方同意和棋")));
    EXPECT_TRUE(memoShows(*watcher, kChessContestRoom, QStringLiteral("u1002 】 同意和棋")));
    for (Program* p : all)
        EXPECT_EQ(p->room(kChessContestRoom).value("result").toString(), QStringLiteral("和棋"))
            << p->user().toStdString();
}

// A contest manager watching judges the running game from his room menu;
// every program shows the judgement.
TEST_P(ChessContestProgramsTest, AWatchingManagerJudgesTheGame) {
    const ChessContest& game = GetParam();
    Program *first = nullptr, *second = nullptr, *manager = nullptr;
    ASSERT_TRUE(openRunning("u1009", first, second, manager));
    const auto all = {first, second, manager};
    ASSERT_TRUE(move(*first, kChessContestRoom, game.moves[0], all));

    ASSERT_TRUE(manager->click(kChessContestRoom, "Btn_RMenu"));
    ASSERT_TRUE(manager->call("action", {{"room", kChessContestRoom}, {"name", game.judgement}}).value("ok").toBool());
    ASSERT_TRUE(statusAll(kChessContestRoom, kRoomOver, all));
    for (Program* p : all)
        EXPECT_EQ(p->room(kChessContestRoom).value("result").toString(), game.judged) << p->user().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessContestProgramsTest, ::testing::Values(cchessContest(), ichessContest()),
                         [](const ::testing::TestParamInfo<ChessContest>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace programs
