// Two real programs play a contest game of Chinese chess and of draughts
// (and chess, below) through the test peer, a third follows it as an
// ordinary watcher: the
// server sets the game up, both players enter it in their full-screen
// windows, a move out of turn changes nothing, they play ten half-moves, one
// resigns and every program shows the result; the watcher sees the running
// game eight half-moves late, then the whole of it. Both rooms share one
// contest frame, so one scenario serves both games.

#include "GamesFixture.h"

#include "client/net/TKXGONETUtils.h"

#include <optional>

namespace programs {
namespace {

constexpr qint32 kBoardContestRoom = 700;
constexpr int kWatchDelay = 8;

// The players' saved records name the program and the game's server as
// their place, and the players' levels as texts.
void expectContestHeader(const QString& record, const QString& place) {
    EXPECT_TRUE(record.contains(QStringLiteral("<gmlocation>") + place + QStringLiteral("</gmlocation>")))
        << record.toStdString();
    for (const char* level : {"whitelevel", "blacklevel"}) {
        const QRegularExpression number(QStringLiteral("<%1>\\d+</%1>").arg(QLatin1String(level)));
        EXPECT_FALSE(number.match(record).hasMatch()) << level << ": " << record.toStdString();
    }
}


// What differs between the games.
struct ContestGame {
    const char* name;
    int kind;            // the program's game
    qint32 entry;        // the peer's set-up and entry operation
    const char* window;  // the full-screen window's class
    const char* firstClock;
    QList<QJsonObject> moves;     // ten half-moves from the start
    QJsonObject outOfTurn;        // a move of the second mover's before the first has moved
    const char* place = nullptr;  // the place a chess record names
};

class BoardContestProgramsTest : public GameProgramsTest {
protected:
    static ContestGame cchessGame() {
        return {"cchess",
                1,
                22000,
                "TDlgCtGmFullScrCC",
                "SpTm_Rd_AllTm",
                {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7), fromTo(1, 0, 2, 2), fromTo(1, 9, 2, 7),
                 fromTo(0, 0, 0, 1), fromTo(0, 9, 0, 8), fromTo(8, 0, 8, 1), fromTo(8, 9, 8, 8), fromTo(0, 3, 0, 4)},
                fromTo(7, 0, 6, 2),
                "弈林棋苑【Local】"};  // the program host names each server Local
    }

    static ContestGame draughtsGame() {
        QList<QJsonObject> moves;
        for (const QString& m : QStringLiteral("31-26 18-23 33-28 19-24 28x19x30 12-18 26-21 16x27 32x21x12x23 14-19")
                                    .split(QLatin1Char(' ')))
            moves << pdn(m);
        return {
            "draughts", 3, 42000, "draughts::TDlgCtGmFullScrPD", "SpTm_Wt_AllTm", moves, pdn(QStringLiteral("19-23"))};
    }

    static ContestGame ichessGame() {
        return {"ichess",
                2,
                32000,
                "TDlgCtGmFullScrIC",
                "SpTm_Wt_AllTm",
                {chess("a2", "a4"), chess("b7", "b5"), chess("a4", "b5"), chess("a7", "a6"), chess("b5", "a6"),
                 chess("c7", "c6"), chess("a6", "a7"), chess("c6", "c5"), chess("a7", "b8"), chess("c5", "c4")},
                chess("b7", "b5"),
                "弈林棋苑【Local】"};
    }

    // A chess move by square names (a8 is 0, 0 on the board model).
    static QJsonObject chess(const char* from, const char* to) {
        return fromTo(from[0] - 'a', '8' - from[1], to[0] - 'a', '8' - to[1]);
    }

    // The server sets up a running game of room kBoardContestRoom: user1 moves first,
    // base and added seconds, the watchers.
    bool setUpGame(const ContestGame& game, const QString& user1, const QString& user2, int base, int step,
                   const QStringList& watchers) {
        net::SequenceBuilder list;
        for (const QString& w : watchers) list.string(w);
        net::SequenceBuilder body;
        body.integer(kBoardContestRoom)
            .string("c1")
            .string("c1-7")
            .string(user1)
            .string(user2)
            .boolean(true)
            .integer(base)
            .integer(step)
            .sequence(net::SequenceBuilder())
            .sequence(list);
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, game.entry, body.build()));
    }

    // The two players and a watcher in the game the server sets up, each
    // room showing it running; none when a step fails.
    struct Seats {
        Program* first;
        Program* second;
        Program* watcher;
    };
    std::optional<Seats> startWatched(const ContestGame& game) {
        const Seats seats{open("demo", game.kind), open("u1002", game.kind), open("u1003", game.kind)};
        if (!seats.first || !seats.second || !seats.watcher) return std::nullopt;
        if (!setUpGame(game, "demo", "u1002", 600, 5, {"u1003"})) return std::nullopt;
        for (Program* p : {seats.first, seats.second, seats.watcher})
            if (!status(*p, 3)) {
                ADD_FAILURE() << p->user().toStdString() << " sees no running game";
                return std::nullopt;
            }
        return seats;
    }

    static bool status(Program& p, int status) {
        return p.roomHas(kBoardContestRoom, [&](const QJsonObject& r) { return r.value("status").toInt() == status; });
    }

    static void screenshot(Program& p, const QJsonObject& scope, const QString& file) {
        QJsonObject grab = scope;
        grab.insert("file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + file);
        EXPECT_TRUE(p.call("grab", grab).value("ok").toBool()) << file.toStdString();
    }

    void watcherPostsDiagram(const ContestGame& game, const QList<QJsonObject>& moves, const QString& study);

    void playToResignation(const ContestGame& game) {
        const QString name = QLatin1String(game.name);
        const std::optional<Seats> seats = startWatched(game);
        ASSERT_TRUE(seats);
        Program* first = seats->first;
        Program* second = seats->second;
        Program* watcher = seats->watcher;
        const auto players = {first, second};
        const auto all = {first, second, watcher};
        // The players play in their full-screen windows, the watcher on a tab.
        for (Program* p : players)
            EXPECT_TRUE(p->waitFor(
                {{"cmd", "widgets"}, {"window", game.window}},
                [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs))
                << p->user().toStdString();
        EXPECT_FALSE(watcher->call("widgets", {{"window", game.window}}).value("ok").toBool());
        EXPECT_TRUE(first->room(kBoardContestRoom).value("ownTurn").toBool());
        EXPECT_FALSE(second->room(kBoardContestRoom).value("ownTurn").toBool());
        EXPECT_TRUE(first->room(kBoardContestRoom).value("playing").toBool());
        EXPECT_FALSE(watcher->room(kBoardContestRoom).value("playing").toBool());
        EXPECT_EQ(first->text(kBoardContestRoom, game.firstClock), QStringLiteral("00:10:00"));
        // The second mover may not move first: the click changes nothing.
        second->call("play", {{"room", kBoardContestRoom}, {"move", game.outOfTurn}});
        EXPECT_EQ(second->room(kBoardContestRoom).value("recorded").toInt(), 0);

        int played = 0;
        for (const QJsonObject& m : game.moves) {
            ASSERT_TRUE(move(played % 2 == 0 ? *first : *second, kBoardContestRoom, m, players)) << played;
            ++played;
        }
        const int n = played;
        ASSERT_TRUE(watcher->roomHas(kBoardContestRoom,
                                     [&](const QJsonObject& r) { return r.value("recorded").toInt() == n; }));
        EXPECT_EQ(watcher->room(kBoardContestRoom).value("moves").toInt(), n - kWatchDelay);
        EXPECT_NE(watcher->room(kBoardContestRoom).value("board"), first->room(kBoardContestRoom).value("board"));
        EXPECT_EQ(second->room(kBoardContestRoom).value("board"), first->room(kBoardContestRoom).value("board"));
        screenshot(*first, {{"window", game.window}}, name + "_contest_fullscreen.png");
        screenshot(*watcher, {{"room", kBoardContestRoom}}, name + "_contest_watcher.png");

        // The second mover resigns: every program shows the first's win; the
        // watcher sees the whole game.
        ASSERT_TRUE(second->click(kBoardContestRoom, "Btn_ToLoss"));
        for (Program* p : all) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
        const QJsonObject end = first->room(kBoardContestRoom);
        EXPECT_FALSE(end.value("result").toString().isEmpty());
        for (Program* p : all) {
            const QJsonObject r = p->room(kBoardContestRoom);
            EXPECT_EQ(r.value("result"), end.value("result")) << p->user().toStdString();
            EXPECT_EQ(r.value("moves").toInt(), n) << p->user().toStdString();
            EXPECT_EQ(r.value("board"), end.value("board")) << p->user().toStdString();
        }
        const QString record = savedGame(end.value("record").toString());
        EXPECT_FALSE(record.isEmpty());
        if (game.place) expectContestHeader(record, QString::fromUtf8(game.place));
        EXPECT_EQ(savedGame(second->room(kBoardContestRoom).value("record").toString()).toStdString(),
                  record.toStdString());
        EXPECT_TRUE(watcher->room(kBoardContestRoom).value("record").toString().isEmpty()) << "a watcher saves nothing";
        EXPECT_TRUE(first->controls(kBoardContestRoom).value("SBtn_goStart").toObject().value("enabled").toBool());
        screenshot(*first, {{"window", game.window}}, name + "_contest_over.png");
        screenshot(*watcher, {{"room", kBoardContestRoom}}, name + "_contest_watcher_over.png");
    }
};

// The watcher posts the position he studies during the game: the players
// keep the diagram at once, as the watcher does; once the game is over a
// player opens it from the watchers' pane on the watcher's position.
void BoardContestProgramsTest::watcherPostsDiagram(const ContestGame& game, const QList<QJsonObject>& moves,
                                                   const QString& study) {
    const std::optional<Seats> seats = startWatched(game);
    ASSERT_TRUE(seats);
    Program* first = seats->first;
    Program* second = seats->second;
    Program* watcher = seats->watcher;
    const auto players = {first, second};
    const auto all = {first, second, watcher};
    int played = 0;
    for (const QJsonObject& m : moves)
        ASSERT_TRUE(move(played++ % 2 == 0 ? *first : *second, kBoardContestRoom, m, players));
    ASSERT_TRUE(watcher->roomHas(
        kBoardContestRoom, [&](const QJsonObject& r) { return r.value("moves").toInt() == played - kWatchDelay; }));

    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RStudy"));
    ASSERT_TRUE(watcher->roomHas(kBoardContestRoom,
                                 [](const QJsonObject& r) { return !r.value("studyWindow").toString().isEmpty(); }));
    const QString posted = watcher->room(kBoardContestRoom).value("studyWindow").toString();
    EXPECT_EQ(posted, watcher->room(kBoardContestRoom).value("board").toString());
    const QString note = QStringLiteral("红方这步好");
    ASSERT_TRUE(watcher->call("click", {{"window", study}, {"name", "Btn_Study"}}).value("ok").toBool());
    ASSERT_TRUE(
        watcher->call("type", {{"window", study}, {"name", "Memo_ScmDgm"}, {"text", note}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("click", {{"window", study}, {"name", "Btn_SdScmDgm"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("action", {{"window", study}, {"name", "PMenu_ToRoom"}}).value("ok").toBool());
    const auto kept = [](const QJsonObject& r) { return r.value("diagrams").toArray().size() == 1; };
    for (Program* p : all) EXPECT_TRUE(p->roomHas(kBoardContestRoom, kept)) << p->user().toStdString();
    EXPECT_TRUE(watcher->text(kBoardContestRoom, "WBsw_ChatInfo").contains(note));

    ASSERT_TRUE(second->click(kBoardContestRoom, "Btn_ToLoss"));
    for (Program* p : all) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    EXPECT_TRUE(first->text(kBoardContestRoom, "WBsw_ChatInfo").contains(note));
    const QString id = first->room(kBoardContestRoom).value("diagrams").toArray().first().toString();
    ASSERT_TRUE(
        first
            ->call("pageLink",
                   {{"room", kBoardContestRoom}, {"name", "WBsw_ChatInfo"}, {"function", "set_scdg"}, {"argument", id}})
            .value("ok")
            .toBool());
    EXPECT_TRUE(first->roomHas(kBoardContestRoom, [&](const QJsonObject& r) {
        return r.value("studyWindow").toString() == posted;
    })) << compact(first->room(kBoardContestRoom)).toStdString();
    screenshot(*first, {{"window", study}}, QLatin1String(game.name) + "_contest_diagram.png");
}

TEST_F(BoardContestProgramsTest, AChineseChessWatchersDiagramReachesThePlayersAndOpens) {
    const ContestGame game = cchessGame();
    watcherPostsDiagram(game, game.moves.mid(0, kWatchDelay + 1), QStringLiteral("cchess::TDlgCChsQPStudy"));
}

TEST_F(BoardContestProgramsTest, AChessWatchersDiagramReachesThePlayersAndOpens) {
    watcherPostsDiagram(ichessGame(),
                        {chess("e2", "e4"), chess("e7", "e5"), chess("g1", "f3"), chess("b8", "c6"), chess("f1", "c4"),
                         chess("f8", "c5"), chess("c2", "c3"), chess("g8", "f6"), chess("d2", "d4")},
                        QStringLiteral("ichess::TDlgIChsQPStudy"));
}

// The draughts rules of capturing reach the players' pane once, after the
// room tips; the room pane keeps the tips only.
TEST_F(BoardContestProgramsTest, TheDraughtsPlayersPaneShowsTheTipsAndTheCaptureRules) {
    const std::optional<Seats> seats = startWatched(draughtsGame());
    ASSERT_TRUE(seats);
    const QString mostPieces = QStringLiteral("吃子时必须吃最多的子");
    const QString everySquare = QStringLiteral("请依次点击每个落点");
    for (Program* p : {seats->first, seats->second}) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return p->text(kBoardContestRoom, "Wbw_GmChat").contains(everySquare); }, kWaitMs))
            << p->user().toStdString() << ": " << p->text(kBoardContestRoom, "Wbw_GmChat").toStdString();
        const QString pane = p->text(kBoardContestRoom, "Wbw_GmChat");
        EXPECT_EQ(pane.count(mostPieces), 1) << pane.toStdString();
        EXPECT_LT(pane.indexOf(mostPieces), pane.indexOf(everySquare));
        EXPECT_FALSE(p->text(kBoardContestRoom, "WBsw_ChatInfo").contains(mostPieces));
    }
}

// An ordinary draughts watcher studies only the moves the delay shows him:
// no study window while it shows none, then one whose move list stops where
// his board does.
TEST_F(BoardContestProgramsTest, ADraughtsWatcherStudiesOnlyTheMovesHeSees) {
    const ContestGame game = draughtsGame();
    const std::optional<Seats> seats = startWatched(game);
    ASSERT_TRUE(seats);
    Program* watcher = seats->watcher;
    const auto players = {seats->first, seats->second};
    const QString study = QStringLiteral("draughts::TDlgPDQPStudy");
    const auto studyShown = [&] {
        for (const QJsonValue w : watcher->call("windows").value("windows").toArray())
            if (w.toObject().value("class").toString() == study) return true;
        return false;
    };
    const auto play = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (!move(i % 2 == 0 ? *seats->first : *seats->second, kBoardContestRoom, game.moves.at(i), players))
                return false;
        return watcher->roomHas(kBoardContestRoom,
                                [&](const QJsonObject& r) { return r.value("recorded").toInt() == to; });
    };

    ASSERT_TRUE(play(0, kWatchDelay));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RStudy"));
    EXPECT_FALSE(studyShown());

    ASSERT_TRUE(play(kWatchDelay, kWatchDelay + 2));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RStudy"));
    ASSERT_TRUE(QTest::qWaitFor(studyShown, kWaitMs));
    // Two moves: one row of the move list (number, white, black).
    const QJsonArray rows = watcher->call("rows", {{"window", study}, {"name", "StGrid_Stmv"}}).value("rows").toArray();
    ASSERT_EQ(rows.size(), 1) << QJsonDocument(rows).toJson().toStdString();
}

TEST_F(BoardContestProgramsTest, AChineseChessGameIsPlayedToAResignationWhileAWatcherFollowsLate) {
    playToResignation(cchessGame());
}

TEST_F(BoardContestProgramsTest, ADraughtsGameIsPlayedToAResignationWhileAWatcherFollowsLate) {
    playToResignation(draughtsGame());
}

// Chinese chess: each seat sits by its player's pieces and follows a turned
// board; a refused draw offer lets the game go on, an agreed one ends it as
// a draw that every program reports; the full-screen button works on a tab
// and is off in the full-screen window, which closes when its player leaves.
TEST_F(BoardContestProgramsTest, AChineseChessDrawIsRefusedThenAgreedAndTheSeatsFollowTheBoard) {
    const ContestGame game = cchessGame();
    const std::optional<Seats> seats = startWatched(game);
    ASSERT_TRUE(seats);
    Program* first = seats->first;
    Program* second = seats->second;
    Program* watcher = seats->watcher;
    const auto players = {first, second};
    const auto all = {first, second, watcher};

    // Red's seat is at the foot where red stands at the foot of the board.
    const auto redAtFoot = [](Program& p, bool atFoot) {
        return p.roomHas(kBoardContestRoom,
                         [&](const QJsonObject& r) { return r.value("redAtFoot").toBool() == atFoot; });
    };
    EXPECT_TRUE(redAtFoot(*first, true));
    EXPECT_TRUE(redAtFoot(*second, false));
    EXPECT_TRUE(redAtFoot(*watcher, true));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_TrsBoard"));
    EXPECT_TRUE(redAtFoot(*watcher, false));

    // The main window's full screen from a tab; none in the full-screen window.
    EXPECT_FALSE(first->controls(kBoardContestRoom).value("Btn_FullScreenP").toObject().value("enabled").toBool());
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_FullScreenP"));
    EXPECT_TRUE(watcher->waitFor({{"cmd", "fullScreen"}}, [](const QJsonObject& r) { return r.value("on").toBool(); }));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_FullScreenP"));
    EXPECT_TRUE(
        watcher->waitFor({{"cmd", "fullScreen"}}, [](const QJsonObject& r) { return !r.value("on").toBool(); }));

    // Nine half-moves: the watcher, one behind the delay, studies what he sees.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(move(i % 2 == 0 ? *first : *second, kBoardContestRoom, game.moves[i], players)) << i;
    ASSERT_TRUE(
        watcher->roomHas(kBoardContestRoom, [](const QJsonObject& r) { return r.value("recorded").toInt() == 9; }));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RStudy"));
    const auto studied = [&](int moves) {
        return watcher->waitFor({{"cmd", "cchsStudy"}},
                                [&](const QJsonObject& r) { return r.value("moves").toInt() == moves; });
    };
    EXPECT_TRUE(studied(9 - kWatchDelay));

    // Black offers a draw, red refuses: black reads the refusal and plays on.
    first->call("answer", {{"text", "您同意吗"}, {"answer", kRefused}});
    ASSERT_TRUE(second->click(kBoardContestRoom, "Btn_ToStdOff"));
    const auto memoShows = [](Program& p, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", kBoardContestRoom}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("Memo_ResultInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(line);
        });
    };
    EXPECT_TRUE(memoShows(*second, QStringLiteral("对方不同意和棋"))) << first->boxes().join(u'|').toStdString();
    EXPECT_TRUE(memoShows(*second, QStringLiteral("您还可以提议2次")));
    EXPECT_TRUE(memoShows(*watcher, QStringLiteral("demo 】 拒绝和棋")));
    ASSERT_TRUE(move(*second, kBoardContestRoom, game.moves[9], players));
    EXPECT_TRUE(studied(10 - kWatchDelay));

    // Red offers, black agrees: every program reports the draw, and the
    // watcher's study takes the moves the delay held back.
    ASSERT_TRUE(first->click(kBoardContestRoom, "Btn_ToStdOff"));
    for (Program* p : all) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    EXPECT_TRUE(memoShows(*first, QStringLiteral("对方同意和棋")));
    EXPECT_TRUE(memoShows(*watcher, QStringLiteral("u1002 】 同意和棋")));
    for (Program* p : all) {
        const QJsonObject r = p->room(kBoardContestRoom);
        EXPECT_EQ(r.value("result").toString(), QStringLiteral("和棋")) << p->user().toStdString();
        EXPECT_TRUE(r.value("title").toString().endsWith(QStringLiteral("和棋"))) << p->user().toStdString();
        EXPECT_EQ(r.value("recorded").toInt(), 10) << p->user().toStdString();
        EXPECT_TRUE(p->controls(kBoardContestRoom).value("Img_RstF_EQ").toObject().value("visible").toBool())
            << p->user().toStdString();
    }
    EXPECT_TRUE(studied(10));
    screenshot(*first, {{"window", game.window}}, "cchess_contest_draw.png");

    // Red leaves: his full-screen window closes with the room.
    ASSERT_TRUE(first->click(kBoardContestRoom, "Btn_RExtRoom"));
    EXPECT_TRUE(first->waitFor(
        {{"cmd", "widgets"}, {"window", game.window}}, [](const QJsonObject& w) { return !w.value("ok").toBool(); },
        kWaitMs));
}

// Chinese chess: both players shuffle their horses. Red, on receiving the
// eighth move, is warned of the repetition rule in a box; red's ninth move
// repeats once more, red claims the draw by rule and every program reports
// it, red's memo naming the rule.
TEST_F(BoardContestProgramsTest, AChineseChessRepetitionIsWarnedThenDrawnByRule) {
    const ContestGame game = cchessGame();
    Program* first = open("demo", game.kind);
    Program* second = open("u1002", game.kind);
    ASSERT_TRUE(first && second);
    const auto players = {first, second};
    ASSERT_TRUE(setUpGame(game, "demo", "u1002", 600, 5, {}));
    for (Program* p : players) ASSERT_TRUE(status(*p, 3)) << p->user().toStdString();

    const QJsonObject red[] = {fromTo(1, 9, 2, 7), fromTo(2, 7, 1, 9)};
    const QJsonObject black[] = {fromTo(1, 0, 2, 2), fromTo(2, 2, 1, 0)};
    const auto warned = [&] {
        for (const QString& shown : first->boxes())
            if (shown.contains(QStringLiteral("( 提示 : 双方循环不变，判和 )"))) return true;
        return false;
    };
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(move(i % 2 == 0 ? *first : *second, kBoardContestRoom,
                         i % 2 == 0 ? red[(i / 2) % 2] : black[(i / 2) % 2], players))
            << i;
        if (i < 7) {
            EXPECT_FALSE(warned()) << "no warning before the eighth move: " << i;
        }
    }
    EXPECT_TRUE(first->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject&) { return warned(); }));

    ASSERT_TRUE(first->call("play", {{"room", kBoardContestRoom}, {"move", red[0]}}).value("ok").toBool());
    for (Program* p : players) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    const auto memo = [](Program& p) { return p.text(kBoardContestRoom, QStringLiteral("Memo_ResultInfo")); };
    EXPECT_TRUE(memo(*first).contains(QStringLiteral("循环判和"))) << memo(*first).toStdString();
    for (Program* p : players) {
        EXPECT_EQ(p->room(kBoardContestRoom).value("result").toString(), QStringLiteral("和棋"))
            << p->user().toStdString();
        EXPECT_EQ(p->room(kBoardContestRoom).value("recorded").toInt(), 9) << p->user().toStdString();
    }
}

// Chess: white's pawn runs to b8 and becomes a knight chosen in the promotion
// dialog of white's full-screen window; every program shows the knight (the
// watcher once the game is over), black resigns, and both players save the
// same record.
TEST_F(BoardContestProgramsTest, AChessPawnIsPromotedToAKnightThenBlackResigns) {
    const ContestGame game = ichessGame();
    const std::optional<Seats> seats = startWatched(game);
    ASSERT_TRUE(seats);
    Program* white = seats->first;
    Program* black = seats->second;
    Program* watcher = seats->watcher;
    const auto players = {white, black};
    const auto all = {white, black, watcher};
    EXPECT_TRUE(white->waitFor(
        {{"cmd", "widgets"}, {"window", game.window}}, [](const QJsonObject& w) { return w.value("ok").toBool(); },
        kWaitMs));
    EXPECT_EQ(white->text(kBoardContestRoom, game.firstClock), QStringLiteral("00:10:00"));
    // Here the full-screen button toggles the main window's full screen inside the full-screen window too.
    ASSERT_TRUE(white->controls(kBoardContestRoom).value("Btn_FullScreenP").toObject().value("enabled").toBool());
    ASSERT_TRUE(white->click(kBoardContestRoom, "Btn_FullScreenP"));
    EXPECT_TRUE(white->waitFor({{"cmd", "fullScreen"}}, [](const QJsonObject& r) { return r.value("on").toBool(); }));
    ASSERT_TRUE(white->click(kBoardContestRoom, "Btn_FullScreenP"));
    EXPECT_TRUE(white->waitFor({{"cmd", "fullScreen"}}, [](const QJsonObject& r) { return !r.value("on").toBool(); }));
    black->call("play", {{"room", kBoardContestRoom}, {"move", game.outOfTurn}});
    EXPECT_EQ(black->room(kBoardContestRoom).value("recorded").toInt(), 0);

    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(move(i % 2 == 0 ? *white : *black, kBoardContestRoom, game.moves[i], players)) << i;
    ASSERT_TRUE(white->call("play", {{"room", kBoardContestRoom}, {"move", game.moves[8]}}).value("ok").toBool());
    ASSERT_TRUE(white->waitForModal("ichess::TDialogPawnChange"));
    ASSERT_TRUE(white->call("click", {{"modal", true}, {"name", "Image_Knight"}}).value("ok").toBool());
    ASSERT_TRUE(white->call("click", {{"modal", true}, {"name", "Btn_Ok"}}).value("ok").toBool());
    ASSERT_TRUE(seeMoves(kBoardContestRoom, 9, players, "a7xb8=N"));
    for (Program* p : players)
        EXPECT_EQ(p->room(kBoardContestRoom).value("board").toString()[1], QChar('N')) << p->user().toStdString();
    ASSERT_TRUE(
        watcher->roomHas(kBoardContestRoom, [](const QJsonObject& r) { return r.value("recorded").toInt() == 9; }));
    EXPECT_EQ(watcher->room(kBoardContestRoom).value("moves").toInt(), 9 - kWatchDelay);
    screenshot(*white, {{"window", game.window}}, "ichess_contest_fullscreen.png");
    screenshot(*watcher, {{"room", kBoardContestRoom}}, "ichess_contest_watcher.png");

    ASSERT_TRUE(black->click(kBoardContestRoom, "Btn_ToLoss"));
    for (Program* p : all) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    const QJsonObject end = white->room(kBoardContestRoom);
    EXPECT_FALSE(end.value("result").toString().isEmpty());
    for (Program* p : all) {
        const QJsonObject r = p->room(kBoardContestRoom);
        EXPECT_EQ(r.value("result"), end.value("result")) << p->user().toStdString();
        EXPECT_EQ(r.value("moves").toInt(), 9) << p->user().toStdString();
        EXPECT_EQ(r.value("board"), end.value("board")) << p->user().toStdString();
    }
    const QString record = savedGame(end.value("record").toString());
    EXPECT_FALSE(record.isEmpty());
    EXPECT_EQ(savedGame(black->room(kBoardContestRoom).value("record").toString()).toStdString(), record.toStdString());
    expectContestHeader(record, QString::fromUtf8(game.place));
}

// Chess: the shortest known stalemate. White's tenth move leaves black
// without a legal move; white's program claims the stalemate and both
// programs report the drawn game, their records naming white's stalemate.
TEST_F(BoardContestProgramsTest, AChessStalemateIsClaimedAndEndsTheGameDrawn) {
    const ContestGame game = ichessGame();
    Program* white = open("demo", game.kind);
    Program* black = open("u1002", game.kind);
    ASSERT_TRUE(white && black);
    const auto players = {white, black};
    ASSERT_TRUE(setUpGame(game, "demo", "u1002", 600, 5, {}));
    for (Program* p : players) ASSERT_TRUE(status(*p, 3)) << p->user().toStdString();

    const std::pair<const char*, const char*> line[] = {
        {"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"}, {"h7", "h5"}, {"h2", "h4"},
        {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"}, {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"},
        {"b7", "b8"}, {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    for (size_t i = 0; i < std::size(line); ++i)
        ASSERT_TRUE(move(i % 2 ? *black : *white, kBoardContestRoom, chess(line[i].first, line[i].second), players))
            << i;
    for (Program* p : players) ASSERT_TRUE(status(*p, 4)) << p->user().toStdString();
    // Both show the draw; the saved records carry white's stalemate (a draw
    // by rule would carry another code).
    for (Program* p : players) {
        const QJsonObject r = p->room(kBoardContestRoom);
        EXPECT_EQ(r.value("result").toString(), QStringLiteral("和棋")) << compact(r).toStdString();
        EXPECT_EQ(r.value("recorded").toInt(), 19) << p->user().toStdString();
        const QString record = savedGame(r.value("record").toString());
        EXPECT_TRUE(record.contains("WH+")) << record.toStdString();
    }
    // The picture once the last move has slid into place.
    EXPECT_TRUE(white->roomHas(kBoardContestRoom, [](const QJsonObject& r) { return !r.value("sliding").toBool(); }));
    screenshot(*white, {{"window", game.window}}, "ichess_contest_stalemate.png");
}


// One contest game of each kind: its name and what differs.
class EachBoardContestProgramsTest : public BoardContestProgramsTest,
                                     public ::testing::WithParamInterface<const char*> {
protected:
    static ContestGame game() {
        const std::string name = GetParam();
        return name == "cchess" ? cchessGame() : name == "ichess" ? ichessGame() : draughtsGame();
    }
};

// The study window of a Chinese chess or chess watcher opens at the move his
// board shows, not at the end of the moves he may see.
class ChessBoardContestProgramsTest : public EachBoardContestProgramsTest {};

TEST_P(ChessBoardContestProgramsTest, TheWatchersStudyWindowOpensAtTheMoveHisBoardShows) {
    ContestGame game = this->game();
    // Chess: ten half-moves without a promotion.
    if (game.kind == kChess)
        game.moves = {chess("e2", "e4"), chess("e7", "e5"), chess("g1", "f3"), chess("b8", "c6"), chess("f1", "c4"),
                      chess("f8", "c5"), chess("c2", "c3"), chess("g8", "f6"), chess("d2", "d4"), chess("e5", "d4")};
    const std::optional<Seats> seats = startWatched(game);
    ASSERT_TRUE(seats);
    Program* watcher = seats->watcher;
    const auto players = {seats->first, seats->second};
    QJsonArray boards;  // the players' board after each move
    for (qsizetype i = 0; i < game.moves.size(); ++i) {
        ASSERT_TRUE(move(i % 2 == 0 ? *seats->first : *seats->second, kBoardContestRoom, game.moves.at(i), players));
        boards.append(seats->first->room(kBoardContestRoom).value("board"));
    }
    const int seen = int(game.moves.size()) - kWatchDelay;
    ASSERT_TRUE(
        watcher->roomHas(kBoardContestRoom, [&](const QJsonObject& r) { return r.value("moves").toInt() == seen; }));
    // One move back: the board shows the position one move earlier.
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "SBtn_goPres"));
    ASSERT_TRUE(watcher->roomHas(kBoardContestRoom,
                                 [&](const QJsonObject& r) { return r.value("board") == boards.at(seen - 2); }));
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RStudy"));
    EXPECT_TRUE(watcher->roomHas(kBoardContestRoom, [&](const QJsonObject& r) {
        return r.value("studyWindow") == boards.at(seen - 2);
    })) << compact(watcher->room(kBoardContestRoom)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessBoardContestProgramsTest, ::testing::Values("cchess", "ichess"),
                         [](const auto& info) { return std::string(info.param); });

// A player leaving his running game is asked the contest's question and
// stays when he says no; a watcher leaves without a question.
TEST_P(EachBoardContestProgramsTest, LeavingTheRunningGameAsksTheContestQuestion) {
    const QString question = QStringLiteral("比赛对局正在进行，离开房间可能被判负。确定离开吗？");
    const std::optional<Seats> seats = startWatched(game());
    ASSERT_TRUE(seats);
    Program* first = seats->first;
    first->call("answer", {{"text", question}, {"answer", kRefused}});
    ASSERT_TRUE(first->click(kBoardContestRoom, "Btn_RExtRoom"));
    ASSERT_TRUE(first->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject& b) {
        return b.value("shown").toArray().contains(question);
    })) << first->boxes().join('|').toStdString();
    EXPECT_TRUE(first->room(kBoardContestRoom).value("playing").toBool());
    Program* watcher = seats->watcher;
    const qsizetype asked = watcher->boxes().size();
    ASSERT_TRUE(watcher->click(kBoardContestRoom, "Btn_RExtRoom"));
    EXPECT_TRUE(watcher->waitFor({{"cmd", "room"}, {"room", kBoardContestRoom}}, [](const QJsonObject& r) {
        return !r.value("exists").toBool(true);
    })) << compact(watcher->room(kBoardContestRoom)).toStdString();
    EXPECT_EQ(watcher->boxes().size(), asked);
}

// A contest manager watching the game: his user menu puts a watcher out of
// the room, never one of the two players.
TEST_P(EachBoardContestProgramsTest, TheManagersMenuPutsOutWatchersNotPlayers) {
    Program* first = open("demo", game().kind);
    Program* second = open("u1002", game().kind);
    Program* watcher = open("u1003", game().kind);
    Program* manager = open("u1009", game().kind);
    ASSERT_TRUE(first && second && watcher && manager);
    ASSERT_TRUE(setUpGame(game(), "demo", "u1002", 600, 5, {"u1003", "u1009"}));
    for (Program* p : {first, second, watcher, manager}) ASSERT_TRUE(status(*p, 3)) << p->user().toStdString();
    const auto offered = [&](const char* user, const char* entry) {
        return manager->call("userMenu", {{"room", kBoardContestRoom}, {"user", user}, {"entry", entry}})
            .value("ok")
            .toBool();
    };
    EXPECT_FALSE(offered("demo", "MenuUsMNG_FBTRmEnter"));
    EXPECT_FALSE(offered("u1002", "MenuUsMNG_FBTPTCom"));
    EXPECT_TRUE(offered("u1003", "MenuUsMNG_FBTRmEnter"));
}

INSTANTIATE_TEST_SUITE_P(Games, EachBoardContestProgramsTest, ::testing::Values("cchess", "draughts", "ichess"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace programs
