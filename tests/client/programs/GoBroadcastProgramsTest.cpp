// Three real Go programs meet in a broadcast through the test peer: an
// operator relays a game, a commentator comments it and a watcher follows.
// The relayed moves reach the small and the big board of both broadcast
// rooms; the commentator's study stone and his diagram's note reach the
// watcher and never join the record; when the commentator leaves pausing
// the broadcast, the watcher reads the pause and his board follows the game
// again at its last move; the commentator comes back to the whole of it, and
// may end the broadcast only once the operator has ended the game.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr int kFollow = 14;
constexpr int kStudy = 16;

class GoBroadcastProgramsTest : public GameProgramsTest {
protected:
    static bool type(Program& p, qint32 room, const char* name, const QString& text) {
        return p.call("type", {{"room", room}, {"name", name}, {"text", text}}).value("ok").toBool();
    }
    // The operator's relay of the game 名人战, its information sent and the game started.
    bool startRelay() {
        if (!createRelay(*op, QStringLiteral("名人战直播"))) return false;
        relay = newestRoom(*op, kRelayRoom);
        if (relay <= 0) return false;
        const std::pair<const char*, const char*> fields[] = {
            {"Edit_GMName", "名人战"}, {"Edit_BKName", "甲"},  {"Edit_BKLevel", "九段"}, {"Edit_WTName", "乙"},
            {"Edit_WTLevel", "八段"},  {"Edit_LmtTime", "60"}, {"Edit_LmtSec", "30"},    {"Edit_SecCt", "3"}};
        for (const auto& [name, text] : fields)
            if (!type(*op, relay, name, QString::fromUtf8(text))) return false;
        return op->click(relay, "Btn_SureGmInfo") &&
               op->waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                           [](const QJsonObject& r) { return r.value("ok").toBool(); }) &&
               op->roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); });
    }
    // The commentator's broadcast of the relay, the watcher in it with the
    // rule that shows him the commentator's board.
    bool openBroadcast() {
        if (!commentator->call("goBroadcast", {{"room", relay}}).value("ok").toBool()) return false;
        bc = newestRoom(*commentator, kCommentatorRoom);
        if (bc <= 0 || !watcher->call("bocRule", {{"on", true}}).value("ok").toBool()) return false;
        return watcher->call("enter", {{"room", bc}}).value("ok").toBool() &&
               watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); });
    }
    // The operator plays a point; the relay records it.
    bool play(int x, int y) {
        ++moves;
        return op->call("play", {{"room", relay}, {"move", QJsonObject{{"x", x}, {"y", y}}}}).value("ok").toBool() &&
               recorded(*op, relay, moves);
    }
    bool paneShows(Program& p, const char* pane, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(pane).toObject().value("text").toString().contains(line);
        });
    }
    bool commentatorLine(const QString& line) {
        return watcher->waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("Label_BocMngUserInfo").toObject().value("text").toString() ==
                   line;
        });
    }

    Program* op = nullptr;
    Program* commentator = nullptr;
    Program* watcher = nullptr;
    qint32 relay = 0;
    qint32 bc = 0;
    int moves = 0;
};

TEST_F(GoBroadcastProgramsTest, TheRelayedGameAndTheCommentatorsStudyPauseReturnAndEndReachTheWatcher) {
    op = open("u1009", kGo);
    commentator = open("u1002", kGo);
    watcher = open("u1003", kGo);
    ASSERT_TRUE(op && commentator && watcher);
    ASSERT_TRUE(startRelay());
    ASSERT_TRUE(openBroadcast());

    // Three relayed moves: both rooms' small and big boards hold them.
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{15, 15}, std::pair{15, 3}}) ASSERT_TRUE(play(x, y));
    const QString game = op->room(relay).value("board").toString();
    for (Program* p : {commentator, watcher}) {
        ASSERT_TRUE(recorded(*p, bc, 3)) << p->user().toStdString();
        const QJsonObject room = p->room(bc);
        EXPECT_EQ(room.value("board").toString(), game) << p->user().toStdString();
        EXPECT_EQ(room.value("live").toString(), game) << p->user().toStdString();
        EXPECT_EQ(room.value("liveMoves").toInt(), 3) << p->user().toStdString();
        EXPECT_EQ(room.value("mode").toInt(), kFollow) << p->user().toStdString();
    }
    // The title: the room, the game's name, white before black.
    EXPECT_EQ(watcher->room(bc).value("title").toString(),
              QStringLiteral("讲解室 %1  名人战  乙【白】 VS  甲【黑】   ").arg(bc));

    // The commentator studies a white stone at D16 and posts it with a note:
    // the watcher's big board shows the study, the record keeps three moves.
    ASSERT_TRUE(
        commentator->call("play", {{"room", bc}, {"move", QJsonObject{{"x", 3}, {"y", 15}}}}).value("ok").toBool());
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("mode").toInt() == kStudy; }));
    ASSERT_TRUE(watcher->roomHas(
        bc, [&](const QJsonObject& r) { return r.value("board") == commentator->room(bc).value("board"); }));
    const QString studied = watcher->room(bc).value("board").toString();
    EXPECT_NE(studied, game);
    EXPECT_EQ(studied.count(QLatin1Char('O')), game.count(QLatin1Char('O')) + 1);
    EXPECT_EQ(watcher->room(bc).value("recorded").toInt(), 3);
    const QString note = QStringLiteral("白棋点三三");
    ASSERT_TRUE(type(*commentator, bc, "Memo_GmVaryText", note));
    ASSERT_TRUE(commentator->click(bc, "Btn_UpChange"));
    for (Program* p : {commentator, watcher})
        EXPECT_TRUE(paneShows(*p, "WB_GMVaryMsg", note)) << p->user().toStdString();

    // A relayed move during the study is recorded on the watcher's board
    // but not shown there; the small board plays it.
    ASSERT_TRUE(play(3, 15));
    ASSERT_TRUE(recorded(*watcher, bc, 4));
    EXPECT_EQ(watcher->room(bc).value("board").toString(), studied);
    const QString four = op->room(relay).value("board").toString();
    EXPECT_EQ(watcher->room(bc).value("live").toString(), four);

    // The commentator leaves pausing the broadcast: the watcher reads the
    // pause and his board follows the game at its last move, the commentary
    // pane with it (no diagram at move 4).
    ASSERT_TRUE(commentator->click(bc, "Btn_RExtRoom"));
    EXPECT_FALSE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtDelRm"}}).value("ok").toBool());
    ASSERT_TRUE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtMtnRm"}}).value("ok").toBool());
    EXPECT_TRUE(commentatorLine(QStringLiteral("讲解暂停中")));
    EXPECT_TRUE(watcher->roomHas(bc, [&](const QJsonObject& r) {
        return r.value("mode").toInt() == kFollow && r.value("index").toInt() == 4 &&
               r.value("board").toString() == four;
    })) << compact(watcher->room(bc)).toStdString();
    EXPECT_FALSE(watcher->text(bc, "WB_GMVaryMsg").contains(note));
    EXPECT_FALSE(watcher->room(bc).value("users").toArray().contains("u1002"));
    screenshot(*watcher, bc, QStringLiteral("goBroadcastPaused.png"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return commentator->call("roomOfType", {{"type", kCommentatorRoom}}).value("room").toInt() == 0;
        },
        kWaitMs));

    // He comes back to the whole game and his diagram at move 3; the
    // watcher's line names him as the teacher again.
    ASSERT_TRUE(commentator->call("enter", {{"room", bc}}).value("ok").toBool());
    ASSERT_EQ(newestRoom(*commentator, kCommentatorRoom), bc);
    EXPECT_TRUE(recorded(*commentator, bc, 4));
    EXPECT_EQ(commentator->room(bc).value("board").toString(), four);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return watcher->text(bc, "Label_BocMngUserInfo").startsWith(QStringLiteral("老师 :  Ruoshui ( ")); },
        kWaitMs))
        << watcher->text(bc, "Label_BocMngUserInfo").toStdString();
    ASSERT_TRUE(commentator->click(bc, "Btn_goPres"));
    EXPECT_TRUE(paneShows(*commentator, "WB_GMVaryMsg", note));

    // While the game goes on the commentator may only pause; once the
    // operator has ended it, only end the broadcast, which the watcher reads.
    ASSERT_TRUE(commentator->click(bc, "Btn_RExtRoom"));
    EXPECT_FALSE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtDelRm"}}).value("ok").toBool());
    const QString ending = QStringLiteral("黑中盘胜");
    ASSERT_TRUE(type(*op, relay, "Memo_OtherInfo", ending));
    ASSERT_TRUE(op->click(relay, "ChxBox_GmResult"));
    ASSERT_TRUE(op->click(relay, "Btn_GmOver"));
    ASSERT_TRUE(op->roomHas(relay, [](const QJsonObject& r) { return !r.value("playing").toBool(); }));
    EXPECT_TRUE(paneShows(*watcher, "WB_GMVaryMsg", ending));
    ASSERT_TRUE(commentator->click(bc, "Btn_RExtRoom"));
    EXPECT_FALSE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtMtnRm"}}).value("ok").toBool());
    ASSERT_TRUE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtDelRm"}}).value("ok").toBool());
    EXPECT_TRUE(commentatorLine(QStringLiteral("讲解已结束")));
}

}  // namespace
}  // namespace programs
