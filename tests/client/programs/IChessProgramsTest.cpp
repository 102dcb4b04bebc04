// Two real chess programs play through the test peer, a third enters to
// watch: a game in which white's pawn takes its way to the last rank and
// becomes a knight before the queen mates on f7, and a game in which
// white's only period, the base time with seconds added a move, runs out.
// Boards, clocks and saved records are compared at the end.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr ClockNames kChessClocks = {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"};

// White proposes: its own colour first; base seconds and seconds a move.

// A square by its name, as the board model counts it (a8 is 0, 0).

class IChessProgramsTest : public GameProgramsTest {};

TEST_F(IChessProgramsTest, APawnBecomesAKnightAndTheQueenMatesWhileAWatcherLooksOn) {
    Program* a = open("demo", kChess);
    Program* b = open("u1002", kChess);
    Program* watcher = open("u1003", kChess);
    ASSERT_TRUE(a && b && watcher);
    Program* white = nullptr;
    const qint32 room = pairOnce(*a, *b, kChessConditions, rule(600, 0), &white);
    ASSERT_GT(room, 0);
    Program* black = white == a ? b : a;
    const auto players = {white, black};

    const std::pair<const char*, const char*> opening[] = {{"a2", "a4"}, {"b7", "b5"}, {"a4", "b5"}, {"a7", "a6"},
                                                           {"b5", "a6"}, {"c7", "c6"}, {"a6", "a7"}, {"c6", "c5"}};
    for (size_t i = 0; i < std::size(opening); ++i)
        ASSERT_TRUE(move(i % 2 ? *black : *white, room, squares(opening[i].first, opening[i].second), players)) << i;
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("board"), white->room(room).value("board")) << p->user().toStdString();

    // a7 takes b8 and asks which piece the pawn becomes.
    ASSERT_TRUE(white->call("play", {{"room", room}, {"move", squares("a7", "b8")}}).value("ok").toBool());
    ASSERT_TRUE(white->waitForModal("ichess::TDialogPawnChange"));
    ASSERT_TRUE(white->call("click", {{"modal", true}, {"name", "Image_Knight"}}).value("ok").toBool());
    ASSERT_TRUE(white->call("click", {{"modal", true}, {"name", "Btn_Ok"}}).value("ok").toBool());
    ASSERT_TRUE(seeMoves(room, 9, all, "a7xb8=N"));
    for (Program* p : all) EXPECT_EQ(p->room(room).value("board").toString()[1], QChar('N')) << p->user().toStdString();

    const std::pair<const char*, const char*> mate[] = {{"e7", "e5"}, {"e2", "e4"}, {"h7", "h6"}, {"f1", "c4"},
                                                        {"a8", "a7"}, {"d1", "h5"}, {"a7", "a8"}, {"h5", "f7"}};
    for (size_t i = 0; i < std::size(mate); ++i)
        ASSERT_TRUE(move(i % 2 ? *white : *black, room, squares(mate[i].first, mate[i].second), all)) << i;

    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*white, room, all, kChessClocks);
    const QJsonObject end = white->room(room);
    EXPECT_EQ(end.value("result").toString(), "WM+");
    EXPECT_EQ(end.value("moves").toInt(), 17);
    const QString record = savedGame(end.value("record").toString());
    EXPECT_TRUE(record.contains("WM+")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
}

TEST_F(IChessProgramsTest, WhitesClockRunsOutWithTheSecondsAddedEachMove) {
    Program* a = open("demo", kChess);
    Program* b = open("u1002", kChess);
    Program* watcher = open("u1003", kChess);
    ASSERT_TRUE(a && b && watcher);
    Program* white = nullptr;
    const qint32 room = pairOnce(*a, *b, kChessConditions, rule(60, 5), &white);
    ASSERT_GT(room, 0);
    Program* black = white == a ? b : a;
    const auto players = {white, black};

    // White thinks 30 seconds and gains 5; black 10 and gains 5.
    ASSERT_TRUE(advanceAll(players, 30000));
    ASSERT_TRUE(move(*white, room, squares("e2", "e4"), players));
    ASSERT_TRUE(advanceAll(players, 10000));
    ASSERT_TRUE(move(*black, room, squares("e7", "e5"), players));
    EXPECT_EQ(clocks(*white, room, kChessClocks), clocks(*black, room, kChessClocks));

    // The watcher comes in on white's turn.
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    for (Program* p : all)
        EXPECT_EQ(clocks(*p, room, kChessClocks), clocks(*white, room, kChessClocks)) << p->user().toStdString();
    ASSERT_TRUE(advanceAll(all, 30000));
    ASSERT_TRUE(move(*white, room, squares("g1", "f3"), all));
    ASSERT_TRUE(move(*black, room, squares("b8", "c6"), all));
    const QStringList before = clocks(*white, room, kChessClocks);

    // White's last 10 seconds run out.
    ASSERT_TRUE(advanceAll({black, watcher, white}, 12000));
    ASSERT_TRUE(allOver(room, all));
    expectSameEnd(*white, room, all, kChessClocks);
    const QJsonObject end = white->room(room);
    EXPECT_EQ(end.value("result").toString(), "WT-");
    EXPECT_EQ(end.value("moves").toInt(), 4);
    // The loser's clock keeps its face, every digit 0.
    const QStringList left = clocks(*white, room, kChessClocks);
    EXPECT_EQ(left[0].toStdString(),
              QString(before[0]).replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("0")).toStdString());
    EXPECT_EQ(left[1], before[1]);
    const QString record = savedGame(end.value("record").toString());
    EXPECT_TRUE(record.contains("WT-")) << record.toStdString();
    EXPECT_EQ(savedGame(black->room(room).value("record").toString()).toStdString(), record.toStdString());
}

// The watcher's board follows the players' moves but never takes one of its
// own: clicks on either side's pieces move nothing and send nothing.
TEST_F(IChessProgramsTest, AWatcherNeverGetsTheTurn) {
    const Pairing paired = openPaired(kChess, kChessConditions, rule(600, 0));
    ASSERT_GT(paired.room, 0);
    Program* watcher = open("u1003", kChess);
    ASSERT_TRUE(watcher);
    Program* white = paired.first;
    Program* black = paired.second;
    const qint32 room = paired.room;
    ASSERT_TRUE(move(*white, room, squares("e2", "e4"), {white, black}));
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    ASSERT_TRUE(move(*black, room, squares("e7", "e5"), all));
    ASSERT_TRUE(move(*white, room, squares("g1", "f3"), all));

    EXPECT_FALSE(watcher->room(room).value("ownTurn").toBool());
    for (const auto& [from, to] : {std::pair{"b1", "c3"}, std::pair{"b8", "c6"}}) {
        ASSERT_TRUE(watcher->call("play", {{"room", room}, {"move", squares(from, to)}}).value("ok").toBool());
        EXPECT_EQ(watcher->room(room).value("moves").toInt(), 3) << from << to;
    }
    ASSERT_TRUE(move(*black, room, squares("b8", "c6"), all));
    ASSERT_TRUE(move(*white, room, squares("f1", "c4"), all));
    for (Program* p : all) {
        EXPECT_EQ(p->room(room).value("board"), white->room(room).value("board")) << p->user().toStdString();
        EXPECT_EQ(p->room(room).value("moves").toInt(), 5) << p->user().toStdString();
    }
    EXPECT_FALSE(watcher->room(room).value("ownTurn").toBool());
}

}  // namespace
}  // namespace programs
