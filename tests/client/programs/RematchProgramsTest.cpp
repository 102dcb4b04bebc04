// Two real programs of each game but Go play a game to a resignation
// and both ask for another: the pair is paired again in its room, the owner
// proposes a shorter game (with the colours exchanged but in Chinese chess),
// the other agrees, and the second game starts. A third program
// watches throughout, is asked nothing and shows the second game's
// conditions, moves and result as the players do.

#include "GamesFixture.h"

namespace programs {
namespace {

struct RematchGame {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;  // proposed by the side that moves first
    QJsonObject move;  // a first move of the side that moves first
    bool exchanged;    // the other player moves first in the second game
};

// The question after a game whether to play another.
constexpr int kAgreed = 1;

const RematchGame kRematchGames[] = {
    {"ChineseChess",
     1,
     "TDlgCCGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {{"from", QJsonArray{7, 7}}, {"to", QJsonArray{4, 7}}},
     false},
    {"Chess",
     2,
     "TDlgICGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {{"from", QJsonArray{0, 6}}, {"to", QJsonArray{0, 4}}},
     true},
    {"Draughts",
     3,
     "TDlgPDGmConsult",
     {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
     {{"squares", QJsonArray{32, 28}}},
     true},
    {"Gomoku",
     4,
     "TDlgWZQGmConsult",
     {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
     {{"x", 8}, {"y", 8}},
     true},
};

class RematchProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<RematchGame> {};

// The player whose turn it is in room, null when neither or both.
Program* onTurn(qint32 room, Program& a, Program& b) {
    const bool first = a.room(room).value("ownTurn").toBool();
    const bool second = b.room(room).value("ownTurn").toBool();
    return first == second ? nullptr : first ? &a : &b;
}

TEST_P(RematchProgramsTest, BothAskForAnotherGameAndASecondGameStarts) {
    const RematchGame& g = GetParam();
    Program* a = open("demo", g.game);
    Program* b = open("u1002", g.game);
    Program* watcher = open("u1003", g.game);
    ASSERT_TRUE(a && b && watcher);
    const QString dialog = QLatin1String(g.dialog);
    Program* first = nullptr;
    const qint32 room = pair(*a, *b, dialog, g.rule, &first);
    ASSERT_GT(room, 0);
    Program* second = first == a ? b : a;
    const auto players = {first, second};
    ASSERT_TRUE(enter(*watcher, room));
    ASSERT_TRUE(QTest::qWaitFor([&] { return onTurn(room, *a, *b) == first; }, kWaitMs));

    // The side that moves second resigns; both want another game.
    for (Program* p : players) p->call("answer", {{"text", kRematch}, {"answer", kAgreed}});
    ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));

    // Paired again: the owner's conditions dialog holds the last conditions
    // with the colours exchanged, the other agrees as they stand.
    Program* proposer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (Program* p : players)
                if (p->modal() == dialog) proposer = p;
            return proposer != nullptr;
        },
        kWaitMs))
        << "nobody was asked for the conditions of another game";
    // The next game is a one-minute game.
    QJsonObject shorter = g.rule;
    shorter.remove("colour");
    shorter.insert("base", 60);
    ASSERT_TRUE(proposer->call("conditions", {{"rule", shorter}}).value("ok").toBool());
    Program* answerer = proposer == a ? b : a;
    ASSERT_TRUE(answerer->waitForModal(dialog));
    ASSERT_TRUE(answerer->call("agree").value("ok").toBool());

    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("inGame").toBool(); }))
            << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
    Program* next = g.exchanged ? second : first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return onTurn(room, *a, *b) == next; }, kWaitMs))
        << next->user().toStdString() << " does not move first";
    const int moves = next->room(room).value("moves").toInt();
    for (Program* p : players) EXPECT_EQ(p->room(room).value("moves").toInt(), moves) << p->user().toStdString();
    ASSERT_TRUE(move(*next, room, g.move, players));
    // The conditions were the players' business: the watcher was asked
    // nothing, and shows the new ones.
    EXPECT_EQ(watcher->modal(), QString());
    const auto limits = [room](Program& p) {
        return p.controls(room).value("Label_LmtmInfo").toObject().value("text").toString().toStdString();
    };
    EXPECT_NE(limits(*first).find("1 "), std::string::npos) << limits(*first);
    EXPECT_EQ(limits(*watcher), limits(*first));

    // The watcher follows the second game with its new colours: the move,
    // and the winner when the first mover resigns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->room(room).value("moves").toInt() == moves + 1; }, kWaitMs))
        << compact(watcher->room(room)).toStdString();
    ASSERT_TRUE(next->click(room, "Btn_ToLoss"));
    const auto all = {a, b, watcher};
    ASSERT_TRUE(allOver(room, all));
    const QString result = first->room(room).value("result").toString();
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("result").toString().toStdString(), result.toStdString())
            << p->user().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, RematchProgramsTest, ::testing::ValuesIn(kRematchGames),
                         [](const ::testing::TestParamInfo<RematchGame>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace programs
