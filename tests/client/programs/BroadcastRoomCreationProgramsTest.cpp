// A broadcast user creates a commentator's broadcast room from the hall's
// create-room dialog, on a relay room the hall lists, in Go, Chinese chess
// and chess: a second program sees the room in its hall and enters it from
// there, and a second broadcast on the same relay room is refused; a user
// who logs in afterwards finds both rooms listed.

#include "GamesFixture.h"

namespace programs {
namespace broadcast_room_creation_programs_test {

struct BroadcastGame {
    const char* name;
    int game;
    qint32 createOp;  // the wire operation of the creation request
};

void PrintTo(const BroadcastGame& g, std::ostream* os) { *os << g.name; }

class BroadcastRoomCreationProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<BroadcastGame> {
protected:
    // Ruoshui (u1002) is a broadcast user.
    void SetUp() override {
        GameProgramsTest::SetUp();
        QString script =
            QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer"));
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        const QString plain = QStringLiteral("i:1,i:0,i:0,i:86,i:0,s:U10012");
        ASSERT_EQ(script.count(plain), 1);
        script.replace(plain, QStringLiteral("i:1,i:1,i:0,i:86,i:0,s:U10012"));
        QString error;
        ASSERT_TRUE(peer.loadScript(QStringLiteral("relay\n") + script, &error)) << error.toStdString();
    }

    static QJsonObject modal(const char* name) { return {{"modal", true}, {"name", name}}; }
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }

    // The create-room dialog, its commentator's option on the first relay
    // room it offers, the description typed; false at the first step that fails.
    static bool createBroadcast(Program& p, const QString& description, QString* offered = nullptr) {
        QJsonObject text = modal("REdt_RmMsg_1");
        text.insert("text", description);
        QJsonObject relay = modal("Cbx_BocVRRm");
        relay.insert("index", 0);
        if (!ok(p.call("click", {{"name", "Btn_CreateRoom"}})) || !p.waitForModal("TDlgCrtNewRm")) return false;
        if (!ok(p.call("click", modal("RdBtn_Boc_Cmt"))) || !ok(p.call("choose", relay))) return false;
        if (offered) {
            const QJsonObject controls = p.call("modal").value("controls").toObject();
            *offered = controls.value("Cbx_BocVRRm").toObject().value("text").toString();
        }
        if (!ok(p.call("type", text))) return false;
        p.call("grab",
               {{"modal", true},
                {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsCreateBroadcastRoom_") + p.user() + ".png"}});
        return ok(p.call("click", modal("Btn_Ok")));
    }
    // The row of the hall's room list that shows room, -1 for none.
    static int rowOf(Program& p, qint32 room) {
        const QJsonArray rows = p.call("rows", {{"name", "ListView_RmInfo_All"}}).value("rows").toArray();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).toArray().at(0).toString() == QString::number(room)) return i;
        return -1;
    }
};

TEST_P(BroadcastRoomCreationProgramsTest, ABroadcastUserCreatesItAndAnotherEntersItFromTheHall) {
    const BroadcastGame& g = GetParam();
    Program* op = open("u1009", g.game);  // a manager
    Program* commentator = open("u1002", g.game);
    Program* watcher = open("u1003", g.game);
    ASSERT_TRUE(op && commentator && watcher);
    ASSERT_TRUE(createRelay(*op, QStringLiteral("决赛")));
    const qint32 relay = newestRoom(*op, kRelayRoom);
    ASSERT_GT(relay, 0);
    ASSERT_TRUE(commentator->waitFor({{"cmd", "hall"}, {"rooms", QJsonArray{relay}}}, [&](const QJsonObject& h) {
        return h.value("rooms").toObject().value(QString::number(relay)).toObject().value("game").toInt() == g.game;
    })) << "the commentator's hall lists the relay room";

    // The commentator's dialog offers the relay room; OK opens his room.
    QString offered;
    const QString description = QStringLiteral("名局讲解");
    ASSERT_TRUE(createBroadcast(*commentator, description, &offered));
    EXPECT_TRUE(offered.startsWith(QString::number(relay))) << offered.toStdString();
    const qint32 bc = newestRoom(*commentator, kCommentatorRoom);
    ASSERT_GT(bc, 0) << commentator->boxes().join(u'|').toStdString();
    const auto sent = [&](qint32 op) {
        return std::count_if(peer.received().begin(), peer.received().end(),
                             [op](const auto& r) { return r.op == op; });
    };
    EXPECT_EQ(sent(g.createOp), 1);

    // The watcher's hall lists it with its description; a double click on its row enters it.
    ASSERT_TRUE(watcher->waitFor({{"cmd", "hall"}, {"roomRows", QJsonArray{bc}}}, [&](const QJsonObject& h) {
        return h.value("roomRows").toObject().value(QString::number(bc)).toArray().contains(description);
    })) << compact(watcher->call("hall", {{"roomRows", QJsonArray{bc}}})).toStdString();
    const int row = rowOf(*watcher, bc);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(ok(watcher->call("activate", {{"name", "ListView_RmInfo_All"}, {"row", row}})));
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); }))
        << watcher->boxes().join(u'|').toStdString();
    EXPECT_TRUE(commentator->roomHas(bc, [](const QJsonObject& r) {
        return r.value("users").toArray().contains("u1003");
    })) << compact(commentator->call("room", {{"room", bc}})).toStdString();

    // Back in his hall, a second broadcast on the same relay room is refused with its reason.
    ASSERT_TRUE(ok(commentator->call("choose", {{"name", "PageControl_Main"}, {"index", 0}})));
    ASSERT_TRUE(createBroadcast(*commentator, QStringLiteral("再讲一次")));
    EXPECT_TRUE(commentator->waitFor({{"cmd", "boxes"}}, [](const QJsonObject& b) {
        return b.value("shown").toArray().contains(QStringLiteral("讲解室已经创建。"));
    })) << commentator->boxes().join(u'|').toStdString();
    EXPECT_EQ(newestRoom(*commentator, kCommentatorRoom), bc);
    EXPECT_EQ(sent(g.createOp), 2);

    // A user who logs in now finds both rooms in the hall.
    Program* later = open("u1004", g.game);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->waitFor({{"cmd", "hall"}, {"rooms", QJsonArray{relay}}}, [&](const QJsonObject& h) {
        return h.value("rooms").toObject().value(QString::number(relay)).toObject().value("game").toInt() == g.game;
    })) << compact(later->call("hall", {{"rooms", QJsonArray{relay}}})).toStdString();
    EXPECT_TRUE(later->waitFor({{"cmd", "hall"}, {"roomRows", QJsonArray{bc}}}, [&](const QJsonObject& h) {
        return h.value("roomRows").toObject().value(QString::number(bc)).toArray().contains(description);
    })) << compact(later->call("hall", {{"roomRows", QJsonArray{bc}}})).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, BroadcastRoomCreationProgramsTest,
                         ::testing::Values(BroadcastGame{"go", kGo, 1120}, BroadcastGame{"cchess", kCChess, 21120},
                                           BroadcastGame{"ichess", kChess, 31120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace broadcast_room_creation_programs_test
}  // namespace programs
