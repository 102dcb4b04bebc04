// The ends of Chinese chess and chess games in a knockout league and in a
// user-created contest of the test peer, between three real programs, one
// table for both games. In the league the two entrants draw a game by
// agreement: both stay in, count a draw and are paired again; the next game
// one resigns: the winner counts a win, the loser a loss, and the game
// leaves every program's contest area, an onlooker's too. In a one-round
// user-created contest the two players draw by agreement: every program
// holds the drawn pairing, both players' standings and the contest's end.
// And users who enter a finished game's room under review: the first comer
// finds the review at the leader's step, the second the leader's study with
// its move, both with the same leader and board as the players.

#include "GamesFixture.h"

#include "PeerLeagueScheduler.h"
#include "PeerRelay.h"
#include "PeerUserContests.h"

#include <QJsonDocument>
#include <QTest>

namespace programs {
namespace {

constexpr qint32 kLeagueRoom = PeerLeagueScheduler::kFirstRoom;
constexpr qint32 kContestRoom = PeerUserContests::kFirstRoom;
// Knockout states of the contest area: playing, may apply, may get ready.
// A knockout standing: [state, score, wins, losses, draws].
constexpr int kState = 0, kScore = 1, kWins = 2, kLosses = 3, kDraws = 4;
const QString kDrawAsked = QStringLiteral("您同意吗");
constexpr int kYes = 1, kNo = 2;

struct ChessGame {
    const char* name;
    int kind;              // the program's game, also the kind in the contests' ids
    const char* button;    // the contest area's knockout button of the game
    const char* dialog;    // the conditions dialog of a pairing in the hall
    QJsonObject moves[2];  // a half-move of each side from the start
    const char* window;    // the players' full-screen window
    bool fullScreen;       // the user-created contest's players play full screen
};

void PrintTo(const ChessGame& g, std::ostream* os) { *os << g.name; }

const ChessGame kChessGames[] = {
    {"cchess",
     1,
     "SBtn_AppCtIn_JS_CC",
     "TDlgCCGmConsult",
     {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2)},
     "TDlgCtGmFullScrCC",
     false},
    {"ichess",
     2,
     "SBtn_AppCtIn_JS_IC",
     "TDlgICGmConsult",
     {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3)},
     "TDlgCtGmFullScrIC",
     true},
};

std::string gameName(const ::testing::TestParamInfo<ChessGame>& info) { return info.param.name; }

class ChessContestEndsProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ChessGame> {
protected:
    static QJsonArray knockout(Program& p) {
        return p.call("contest").value("knockouts").toArray().at(GetParam().kind).toArray();
    }
    static std::string standing(Program& p) {
        return QJsonDocument(knockout(p)).toJson(QJsonDocument::Compact).toStdString();
    }
    static bool knockoutIs(Program& p, int index, int want) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) {
                return c.value("knockouts").toArray().at(GetParam().kind).toArray().at(index).toInt() == want;
            },
            kWaitMs);
    }
    // Waits until the knockout button can be used, then clicks it.
    static bool clickKnockout(Program& p) {
        const char* button = GetParam().button;
        return p.waitFor(
                   {{"cmd", "widgets"}},
                   [&](const QJsonObject& w) {
                       return w.value("controls").toObject().value(button).toObject().value("enabled").toBool();
                   },
                   kWaitMs) &&
               p.call("click", {{"name", button}}).value("ok").toBool();
    }
    // The game in room begins: whichever player is asked to guess the first
    // mover takes the default, to move first; both play. The first mover,
    // or none when the game did not begin.
    static Program* begin(qint32 room, Program& a, Program& b) {
        const auto asked = [](Program& p) {
            return p.call("modal").value("controls").toObject().contains("RdBtn_Fst");
        };
        Program* first = nullptr;
        const bool guessing = QTest::qWaitFor(
            [&] {
                first = asked(a) ? &a : asked(b) ? &b : nullptr;
                return first != nullptr;
            },
            kWaitMs);
        if (!guessing || !first->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool()) {
            ADD_FAILURE() << "nobody guesses in room " << room;
            return nullptr;
        }
        if (!allPlaying(room, {&a, &b})) return nullptr;
        // A program whose window is not the active one reminds its player of
        // a start on a tab; he goes into the room.
        for (Program* p : {&a, &b})
            if (p->modal() == "TDlgCntRemind" &&
                !p->call("click", {{"modal", true}, {"name", "Btn_OK"}}).value("ok").toBool())
                return nullptr;
        return first;
    }
    // A half-move each, then the first offers a draw on his turn and the second agrees.
    static bool drawByAgreement(qint32 room, Program& first, Program& second) {
        const auto players = {&first, &second};
        if (!move(first, room, GetParam().moves[0], players) || !move(second, room, GetParam().moves[1], players))
            return false;
        second.call("answer", {{"text", kDrawAsked}, {"answer", kYes}});
        return first.click(room, "Btn_ToStdOff") && over(room, players);
    }
    static bool over(qint32 room, std::initializer_list<Program*> players) {
        for (Program* p : players)
            if (!p->roomHas(room, [](const QJsonObject& r) { return r.value("status").toInt() == kRoomOver; })) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
                return false;
            }
        return true;
    }
    static bool heldIs(Program& p, const QString& game, bool held) {
        return p.waitFor(
            {{"cmd", "contestGame"}, {"game", game}},
            [&](const QJsonObject& g) { return g.value("held").toBool() == held; }, kWaitMs);
    }
};

TEST_P(ChessContestEndsProgramsTest, ALeagueGameDrawnKeepsBothInAndAResignedOnePutsTheLoserOut) {
    const ChessGame& game = GetParam();
    peer.relay()->leagueScheduler().openLeague(game.kind);
    Program* one = open("demo", game.kind);
    Program* two = open("u1002", game.kind);
    Program* onlooker = open("u1003", game.kind);
    ASSERT_TRUE(one && two && onlooker);
    const auto all = {one, two, onlooker};
    for (Program* p : all)
        ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_7"}}).value("ok").toBool()) << p->user().toStdString();
    for (int want : {kMayApply, kMayReady})
        for (Program* p : {one, two}) {
            ASSERT_TRUE(knockoutIs(*p, kState, want)) << p->user().toStdString() << ": " << standing(*p);
            ASSERT_TRUE(clickKnockout(*p)) << p->user().toStdString();
        }

    // The first game: drawn. Both stay in with a draw and say yes to the next.
    for (Program* p : {one, two}) p->call("answer", {{"text", kNextGame}, {"answer", kYes}});
    Program* first = begin(kLeagueRoom, *one, *two);
    ASSERT_TRUE(first);
    const QString drawn = one->room(kLeagueRoom).value("game").toString();
    ASSERT_FALSE(drawn.isEmpty());
    for (Program* p : all) ASSERT_TRUE(heldIs(*p, drawn, true)) << p->user().toStdString();
    ASSERT_TRUE(drawByAgreement(kLeagueRoom, *first, first == one ? *two : *one));
    for (Program* p : all) EXPECT_TRUE(heldIs(*p, drawn, false)) << p->user().toStdString();
    for (Program* p : {one, two}) {
        EXPECT_TRUE(knockoutIs(*p, kDraws, 1)) << p->user().toStdString() << ": " << standing(*p);
        EXPECT_EQ(knockout(*p).at(kLosses).toInt(), 0) << p->user().toStdString();
    }

    // Both ready again: the next game, which u1002 resigns.
    const qint32 next = kLeagueRoom + 1;
    for (Program* p : {one, two}) {
        ASSERT_TRUE(knockoutIs(*p, kState, kPlaying)) << p->user().toStdString() << ": " << standing(*p);
        p->call("answer", {{"text", kNextGame}, {"answer", kNo}});
    }
    ASSERT_TRUE(begin(next, *one, *two));
    const QString resigned = one->room(next).value("game").toString();
    ASSERT_FALSE(resigned.isEmpty());
    EXPECT_NE(resigned, drawn);
    for (Program* p : all) ASSERT_TRUE(heldIs(*p, resigned, true)) << p->user().toStdString();
    ASSERT_TRUE(two->click(next, "Btn_ToLoss"));
    ASSERT_TRUE(over(next, {one, two}));
    for (Program* p : all) EXPECT_TRUE(heldIs(*p, resigned, false)) << p->user().toStdString();
    EXPECT_TRUE(knockoutIs(*one, kWins, 1)) << standing(*one);
    EXPECT_EQ(knockout(*one).at(kScore).toInt(), 2);
    EXPECT_TRUE(knockoutIs(*two, kLosses, 1)) << standing(*two);
    EXPECT_EQ(knockout(*two).at(kScore).toInt(), 0);
    // The onlooker holds no standing in the league.
    EXPECT_EQ(knockout(*onlooker).at(kScore).toInt(), -1);
}

TEST_P(ChessContestEndsProgramsTest, AUserContestGameDrawnByAgreementEndsTheContestForEveryProgram) {
    const ChessGame& game = GetParam();
    PeerUserContests::Contest duel;
    duel.id = QStringLiteral("4~csm~%1~11~2026~1~D").arg(game.kind);
    duel.ownerId = "demo";
    duel.owner = peer.relay()->nicknameOf("demo");
    duel.name = QStringLiteral("和棋对抗赛");
    duel.kind = 11;
    duel.game = game.kind;
    duel.entrants = {{"demo", {duel.owner, 1}}, {"u1002", {peer.relay()->nicknameOf("u1002"), 2}}};
    duel.fullScreen = game.fullScreen;
    peer.relay()->userContests().add(duel);
    Program* one = open("demo", game.kind);
    Program* two = open("u1002", game.kind);
    Program* onlooker = open("u1003", game.kind);
    ASSERT_TRUE(one && two && onlooker);
    const auto all = {one, two, onlooker};
    const auto record = [&duel](Program& p) {
        return p.call("userContests").value("entrants").toObject().value(duel.id).toObject();
    };
    const auto holds = [&](Program& p, const std::function<bool(const QJsonObject&)>& check) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) { return check(s.value("entrants").toObject().value(duel.id).toObject()); },
            kWaitMs);
    };
    // Every program opens the contest's information and holds its record.
    for (Program* p : all) {
        ASSERT_TRUE(p->call("openUserContest", {{"contest", duel.id}}).value("ok").toBool()) << p->user().toStdString();
        ASSERT_TRUE(holds(*p, [](const QJsonObject& r) { return r.value("entrants").toInt() == 2; }))
            << p->user().toStdString() << ": " << compact(p->call("userContests")).toStdString();
    }

    // The owner's start opens round 1 with demo first.
    ASSERT_TRUE(one->call("operateUserContest", {{"contest", duel.id}, {"mark", 3}}).value("ok").toBool());
    for (Program* p : {one, two})
        ASSERT_TRUE(p->waitFor(
            {{"cmd", "room"}, {"room", kContestRoom}}, [](const QJsonObject& r) { return r.value("exists").toBool(); },
            kWaitMs))
            << p->user().toStdString();
    ASSERT_EQ(begin(kContestRoom, *one, *two), one);
    // The contest's own flag puts its players' game in a full-screen window or on a tab.
    for (Program* p : {one, two}) {
        EXPECT_EQ(p->call("widgets", {{"window", game.window}}).value("ok").toBool(), game.fullScreen)
            << p->user().toStdString();
        EXPECT_EQ(p->call("hall").value("openRooms").toArray().contains(kContestRoom), !game.fullScreen)
            << p->user().toStdString();
    }
    ASSERT_TRUE(drawByAgreement(kContestRoom, *one, *two));

    // Every program: the pairing drawn, one draw and a point each, the
    // contest over after its only round.
    const QJsonArray drawnStanding{0, 0, 1, 1, 1};
    QJsonObject standings;
    for (const auto& [id, entrant] : duel.entrants) standings.insert(entrant.nick, drawnStanding);
    for (Program* p : all)
        EXPECT_TRUE(holds(*p,
                          [&](const QJsonObject& r) {
                              const QJsonArray current = r.value("current").toArray();
                              const QJsonObject pairing = current.isEmpty() ? QJsonObject() : current.at(0).toObject();
                              const QJsonArray history = r.value("history").toArray();
                              const QJsonObject played = history.isEmpty() ? pairing : history.at(0).toObject();
                              return r.value("standings").toObject() == standings && r.value("stage").toInt() == 99 &&
                                     played.value("winner").toInt() == 0;
                          }))
            << p->user().toStdString() << ": " << compact(record(*p)).toStdString();
    const PeerUserContests::Contest* held = peer.relay()->userContests().find(duel.id);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->pairings.size(), 1u);
    EXPECT_EQ(held->pairings[0].winner, 0);
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessContestEndsProgramsTest, ::testing::ValuesIn(kChessGames), gameName);

class ChessReviewEntryProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ChessGame> {
protected:
    // Every program in all shows the review with leader, at the board and
    // mode of reference.
    static bool sameReview(std::initializer_list<Program*> all, Program& reference, qint32 room,
                           const QString& leader) {
        const QJsonObject shown = reference.room(room);
        for (Program* p : all)
            if (!p->roomHas(room, [&](const QJsonObject& r) {
                    return r.value("review").toBool() && r.value("leader").toString() == leader &&
                           r.value("board") == shown.value("board") && r.value("mode") == shown.value("mode");
                })) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(room)).toStdString() << " against "
                              << compact(shown).toStdString();
                return false;
            }
        return true;
    }
};

TEST_P(ChessReviewEntryProgramsTest, LateComersFindTheReviewAndTheStudyWhereTheyStand) {
    const ChessGame& game = GetParam();
    const Pairing paired = openPaired(game.kind, QString::fromLatin1(game.dialog),
                                      {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}});
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    const auto players = {paired.first, paired.second};
    ASSERT_TRUE(move(*paired.first, room, game.moves[0], players));
    ASSERT_TRUE(move(*paired.second, room, game.moves[1], players));
    ASSERT_TRUE(paired.second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));
    const QString ownerId = paired.first->room(room).value("owner").toString();
    Program* owner = ownerId == paired.first->user() ? paired.first : paired.second;
    ASSERT_EQ(owner->user(), ownerId);

    // The owner opens the review and steps to after the first move.
    ASSERT_TRUE(owner->click(room, "Btn_BgDiscuss"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("review").toBool(); }));
    ASSERT_TRUE(owner->click(room, "Btn_goStart"));
    ASSERT_TRUE(owner->click(room, "Btn_goNext"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("step").toInt() == 1; }));

    Program* late = open("u1003", game.kind);
    ASSERT_TRUE(late);
    late->call("enter", {{"room", room}});
    ASSERT_TRUE(sameReview({paired.first, paired.second, late}, *owner, room, ownerId));
    EXPECT_EQ(late->room(room).value("step").toInt(), 1);
    EXPECT_EQ(late->room(room).value("owner").toString(), ownerId);

    // The leader pauses for a study and plays the second move there.
    const QJsonObject atStep1 = owner->room(room);
    ASSERT_TRUE(owner->click(room, "Btn_Study"));
    ASSERT_TRUE(owner->call("play", {{"room", room}, {"move", game.moves[1]}}).value("ok").toBool());
    ASSERT_TRUE(owner->roomHas(room, [&](const QJsonObject& r) { return r.value("board") != atStep1.value("board"); }));

    Program* later = open("u1001", game.kind);
    ASSERT_TRUE(later);
    later->call("enter", {{"room", room}});
    ASSERT_TRUE(sameReview({paired.first, paired.second, late, later}, *owner, room, ownerId));
    EXPECT_NE(later->room(room).value("mode"), atStep1.value("mode"));
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessReviewEntryProgramsTest, ::testing::ValuesIn(kChessGames), gameName);

}  // namespace
}  // namespace programs
