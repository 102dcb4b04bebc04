// Three real Chinese chess programs meet in a broadcast through the test
// peer: an operator relays a game, a commentator comments it and a watcher
// follows. The relayed moves reach both broadcast rooms; the commentator's
// study move reaches the watcher's board and never joins the record.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr int kCChess = 1;
constexpr int kCommentatorRoom = 5;
constexpr int kRelayRoom = 7;
constexpr int kStudyMode = 16;

class CChessBroadcastProgramsTest : public GameProgramsTest {
protected:
    // The newest room of a type in a program, once there is one.
    static qint32 newestRoom(Program& p, int type) {
        QJsonObject last;
        p.waitFor({{"cmd", "roomOfType"}, {"type", type}}, [](const QJsonObject& r) { return r.value("room").toInt() > 0; },
                  10000, &last);
        return last.value("room").toInt();
    }
    // The operator fills in the players and the clocks and starts the game.
    static bool startRelay(Program& op, qint32 relay) {
        const std::pair<const char*, const char*> fields[] = {
            {"Edit_RDName", "王天一"}, {"Edit_RDLevel", "特大"}, {"Edit_BkName", "郑惟桐"},
            {"Edit_BKLevel", "特大"},  {"Edit_LmtTime", "60"},  {"Edit_SecCt", "3"}};
        for (const auto& [name, text] : fields)
            if (!op.call("type", {{"room", relay}, {"name", name}, {"text", QString::fromUtf8(text)}}).value("ok").toBool())
                return false;
        if (!op.click(relay, "Btn_SureGmInfo")) return false;
        if (!op.waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                        [](const QJsonObject& r) { return r.value("ok").toBool(); }))
            return false;
        return op.roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); });
    }
    static bool recorded(Program& p, qint32 room, int moves) {
        return p.roomHas(room, [moves](const QJsonObject& r) { return r.value("recorded").toInt() == moves; });
    }
};

TEST_F(CChessBroadcastProgramsTest, TheCommentatorsStudyMoveReachesTheWatcher) {
    Program* op = open("demo", kCChess);
    Program* commentator = open("u1002", kCChess);
    Program* watcher = open("u1003", kCChess);
    ASSERT_TRUE(op && commentator && watcher);

    ASSERT_TRUE(op->call("cchsRelay", {{"name", QStringLiteral("决赛")}}).value("ok").toBool());
    const qint32 relay = newestRoom(*op, kRelayRoom);
    ASSERT_GT(relay, 0);
    ASSERT_TRUE(startRelay(*op, relay));
    ASSERT_TRUE(commentator->call("cchsBroadcast", {{"room", relay}}).value("ok").toBool());
    const qint32 bc = newestRoom(*commentator, kCommentatorRoom);
    ASSERT_GT(bc, 0);
    ASSERT_TRUE(watcher->call("bocRule", {{"on", true}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("enter", {{"room", bc}}).value("ok").toBool());
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); }));

    // Two relayed moves reach both broadcast rooms.
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", fromTo(7, 7, 4, 7)}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 1));
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", fromTo(7, 0, 6, 2)}}).value("ok").toBool());
    for (Program* p : {commentator, watcher}) ASSERT_TRUE(recorded(*p, bc, 2)) << p->user().toStdString();
    EXPECT_EQ(watcher->room(bc).value("board"), op->room(relay).value("board"));

    // The commentator studies a red horse move; the watcher's board shows it.
    ASSERT_TRUE(commentator->call("play", {{"room", bc}, {"move", fromTo(1, 9, 2, 7)}}).value("ok").toBool());
    ASSERT_TRUE(commentator->roomHas(bc, [](const QJsonObject& r) { return r.value("study").toInt() == 1; }));
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) {
        return r.value("mode").toInt() == kStudyMode && r.value("study").toInt() == 1;
    }));
    const QJsonObject seen = watcher->room(bc);
    EXPECT_EQ(seen.value("board"), commentator->room(bc).value("board"));
    EXPECT_NE(seen.value("board"), op->room(relay).value("board"));
    EXPECT_EQ(seen.value("recorded").toInt(), 2) << "a study move never joins the record";
}

}  // namespace
}  // namespace programs
