// Two real Go programs play through the test peer, watched by two more: a
// game into byo-yomi and to a loss on time in the last period, and a game
// with a take-back, a refused draw offer, counting with a dead group marked
// and agreed, then a rematch ended by resignation and the review
// discussion. Every board, clock and saved record is compared at the end.

#include "ProgramsFixture.h"

#include <QFile>
#include <QPoint>
#include <QRegularExpression>

namespace programs {
namespace {

// The question after a game whether to play another.

QJsonObject rule9(int baseMinutes, int periodSeconds, int periods) {
    return {{"base", baseMinutes}, {"sec", periodSeconds}, {"count", periods}, {"road", 9},
            {"kind", 2},           {"takebacks", 2},       {"colour", 1}};
}

// A saved SGF without the lines that name when and where it was saved.
QString gameOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString sgf = QString::fromUtf8(file.readAll());
    sgf.remove(QRegularExpression(QStringLiteral(R"(DT\[[^\]]*\])")));
    return sgf;
}

class GoProgramsTest : public ProgramsTest {
protected:
    // The clock labels of a room.
    static QStringList clocks(Program& p, qint32 room) { return ProgramsTest::clocks(p, room, kGoClocks); }
};

TEST_F(GoProgramsTest, ByoYomiMovesReachTheOpponentAndTheLastPeriodEndsOnTime) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    Program* early = open("u1003", kGo);
    Program* late = open("u1001", kGo);
    ASSERT_TRUE(black && white && early && late);
    const qint32 room = pair(*black, *white, kGoConditions, rule9(1, 10, 3));
    ASSERT_GT(room, 0);
    const auto players = {black, white};

    // A watcher from the start.
    early->call("enter", {{"room", room}});
    ASSERT_TRUE(early->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 3; }));
    const auto three = {black, white, early};
    ASSERT_TRUE(move(*black, room, at(2, 2), three));
    ASSERT_TRUE(move(*white, room, at(6, 6), three));

    // Black's base minute runs out: black is in byo-yomi.
    ASSERT_TRUE(advanceAll(three, 61000));
    EXPECT_EQ(clocks(*black, room)[0], "10");
    EXPECT_EQ(clocks(*black, room), clocks(*white, room));
    // Moves in byo-yomi reach the opponent and the watcher.
    ASSERT_TRUE(move(*black, room, at(2, 6), three));
    ASSERT_TRUE(move(*white, room, at(6, 2), three));

    // A second watcher enters mid-game and sees the same position.
    late->call("enter", {{"room", room}});
    ASSERT_TRUE(late->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 4; }));
    const auto all = {black, white, early, late};
    ASSERT_TRUE(move(*black, room, at(4, 4), all));
    ASSERT_TRUE(advanceAll(all, 65000));  // white too goes into byo-yomi
    ASSERT_TRUE(move(*white, room, at(4, 5), all));
    for (Program* p : all) EXPECT_EQ(clocks(*p, room), clocks(*black, room)) << p->user().toStdString();

    // Black uses up all three periods and loses on time; neither asks for
    // another game, so the owner's board is not emptied for a new pairing.
    for (Program* p : players) p->call("answer", {{"text", kRematch}, {"answer", 2}});
    // Black's program runs last: its time-out must find the others' clocks
    // already run down.
    ASSERT_TRUE(advanceAll({white, early, late, black}, 3 * 11000 + 1000));
    for (Program* p : players)
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("inGame").toBool(); }))
            << p->user().toStdString();
    for (Program* p : {early, late})
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("watching").toBool(); }))
            << p->user().toStdString();

    const QJsonObject end = black->room(room);
    for (Program* p : all) {
        const QJsonObject r = p->room(room);
        EXPECT_EQ(r.value("board").toString(), end.value("board").toString()) << p->user().toStdString();
        EXPECT_EQ(r.value("moves").toInt(), 6) << p->user().toStdString();
        EXPECT_EQ(clocks(*p, room), clocks(*black, room)) << p->user().toStdString();
    }
    const QString record = gameOf(end.value("record").toString());
    EXPECT_TRUE(record.contains("RE[BT-]")) << record.toStdString();
    EXPECT_EQ(gameOf(white->room(room).value("record").toString()), record);
}

TEST_F(GoProgramsTest, TakeBackDrawOfferCountingRematchResignationAndReview) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    Program* watcher = open("u1003", kGo);
    ASSERT_TRUE(black && white && watcher);
    const qint32 room = pair(*black, *white, kGoConditions, rule9(10, 30, 3));
    ASSERT_GT(room, 0);
    watcher->call("enter", {{"room", room}});
    ASSERT_TRUE(watcher->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 3; }));
    const auto all = {black, white, watcher};

    // A take-back of the last two moves asked by black on its turn and
    // granted by white (boxes answer yes).
    ASSERT_TRUE(move(*black, room, at(2, 2), all));
    ASSERT_TRUE(move(*white, room, at(4, 4), all));
    ASSERT_TRUE(black->click(room, "Btn_Regret"));
    for (Program* p : all)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 0; }))
            << p->user().toStdString();
    ASSERT_TRUE(move(*black, room, at(2, 2), all));

    // Black's wall on the third line; white's stone inside is dead.
    const QPoint blackMoves[] = {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 1}, {2, 0}};
    const QPoint whiteMoves[] = {{0, 4}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(move(*white, room, at(whiteMoves[i].x(), whiteMoves[i].y()), all)) << i;
        ASSERT_TRUE(move(*black, room, at(blackMoves[i].x(), blackMoves[i].y()), all)) << i;
    }
    // A draw offer by white, refused by black.
    black->call("answer", {{"answer", 2}});
    const qsizetype asked = black->boxes().size();
    ASSERT_TRUE(white->click(room, "Btn_StandOff"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return black->boxes().size() > asked; }, 10000));
    ASSERT_TRUE(white->roomHas(room, [](const QJsonObject& r) { return r.value("mode").toInt() == 2; }));
    EXPECT_TRUE(white->room(room).value("inGame").toBool());

    // Counting: white asks, black agrees; white marks its own dead stone.
    ASSERT_TRUE(white->click(room, "Btn_AppCalc"));
    for (Program* p : {black, white})
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("mode").toInt() == 3; }))
            << p->user().toStdString();
    white->call("play", {{"room", room}, {"move", QJsonObject{{"x", 0}, {"y", 4}}}});
    for (Program* p : all)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("deadWhite").toInt() == 1; }))
            << p->user().toStdString();
    // The rematch questions stay open until the boards are compared: a new
    // pairing empties the owner's board.
    for (Program* p : {black, white}) p->call("hold", {{"text", kRematch}});
    ASSERT_TRUE(black->click(room, "Btn_SureDead"));
    ASSERT_TRUE(white->click(room, "Btn_SureDead"));
    for (Program* p : {black, white})
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("inGame").toBool(); }))
            << p->user().toStdString();
    const QString counted = gameOf(black->room(room).value("record").toString());
    EXPECT_TRUE(counted.contains("RE[BC+")) << counted.toStdString();
    EXPECT_EQ(gameOf(white->room(room).value("record").toString()), counted);
    const QJsonObject end = black->room(room);
    for (Program* p : all)
        EXPECT_EQ(p->room(room).value("board").toString(), end.value("board").toString()) << p->user().toStdString();
    for (Program* p : {black, white}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->boxes().join('|').contains(kRematch); }, 10000))
            << p->user().toStdString();
        ASSERT_TRUE(p->call("release", {{"text", kRematch}, {"answer", 1}}).value("ok").toBool());
    }

    // Both asked for a rematch at the end (boxes answer yes): the owner
    // keeps the conditions, the other agrees, a new game starts.
    ASSERT_TRUE(black->waitForModal("TDialogGameRequest")) << black->boxes().join('|').toStdString();
    ASSERT_TRUE(black->call("done", {{"result", 1}}).value("ok").toBool());
    ASSERT_TRUE(white->waitForModal("TDialogGameRequest"));
    ASSERT_TRUE(white->call("done", {{"result", 1}}).value("ok").toBool());
    for (Program* p : {black, white})
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) {
            return r.value("inGame").toBool() && r.value("moves").toInt() == 0;
        })) << p->user().toStdString();
    ASSERT_TRUE(watcher->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 0; }));
    // The colours were swapped: the former white moves first.
    Program* first = white->room(room).value("ownTurn").toBool() ? white : black;
    Program* second = first == white ? black : white;
    ASSERT_TRUE(move(*first, room, at(4, 4), all));
    ASSERT_TRUE(move(*second, room, at(3, 3), all));
    // The second game ends by resignation; nobody wants a third.
    for (Program* p : {black, white}) p->call("answer", {{"text", kRematch}, {"answer", 2}});
    ASSERT_TRUE(second->click(room, "Btn_ToLoss"));
    for (Program* p : {black, white})
        ASSERT_TRUE(p->roomHas(room, [&](const QJsonObject& r) {
            return !r.value("inGame").toBool() && r.value("record").toString() != end.value("record").toString();
        })) << p->user().toStdString();
    const QString resigned = gameOf(black->room(room).value("record").toString());
    EXPECT_TRUE(resigned.contains("RE[BM+]")) << resigned.toStdString();
    EXPECT_TRUE(resigned.contains(";B[ee];W[dd]")) << resigned.toStdString();
    EXPECT_EQ(gameOf(white->room(room).value("record").toString()), resigned);

    // The review: the room owner leads, the others follow.
    ASSERT_TRUE(black->click(room, "Btn_BgDiscuss"));
    for (Program* p : all)
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("discussing").toBool(); }))
            << p->user().toStdString();
    ASSERT_TRUE(black->click(room, "Btn_goStart"));
    ASSERT_TRUE(black->click(room, "Btn_goNext"));
    const auto oneStone = [](const QJsonObject& r) {
        return r.value("board").toString().count('X') == 1 && r.value("board").toString().count('O') == 0;
    };
    for (Program* p : all) EXPECT_TRUE(p->roomHas(room, oneStone)) << p->user().toStdString();
}

}  // namespace
}  // namespace programs
