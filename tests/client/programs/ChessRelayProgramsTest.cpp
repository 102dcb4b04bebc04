// The operator of a relayed chess game between real programs through the
// test peer, one scenario for both chess games: a commentator broadcasts
// the relayed game and a watcher follows it; the operator takes a move
// back, which both broadcast rooms follow, then ends the game with its
// result and note, and saves it.

#include "GamesFixture.h"

namespace programs {
namespace {

constexpr int kCommentatorRoom = 5;
constexpr int kRelayRoom = 7;

struct RelayGame {
    const char* name;
    int kind;
    const char* broadcast;  // the host's command that opens the commentator's broadcast
    const char* firstName;  // the first side's name and level fields
    const char* firstLevel;
    QList<QJsonObject> moves;  // three half-moves from the start
};

void PrintTo(const RelayGame& g, std::ostream* os) { *os << g.name; }

QJsonObject fromTo(int fx, int fy, int tx, int ty) { return {{"from", QJsonArray{fx, fy}}, {"to", QJsonArray{tx, ty}}}; }

class ChessRelayProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<RelayGame> {
protected:
    // The operator's relay started, the commentator's broadcast on it and
    // the watcher in it; false at the first step that fails.
    bool openBroadcast() {
        const RelayGame& g = GetParam();
        op = open("u1009", g.kind);  // a manager
        commentator = open("u1002", g.kind);
        watcher = open("u1003", g.kind);
        if (!op || !commentator || !watcher || !createRelay(*op, QStringLiteral("决赛"))) return false;
        relay = newestRoom(*op, kRelayRoom);
        if (relay <= 0) return false;
        const std::pair<const char*, const char*> fields[] = {
            {g.firstName, "甲"}, {g.firstLevel, "大师"}, {"Edit_BkName", "乙"},
            {"Edit_BKLevel", "大师"}, {"Edit_LmtTime", "60"}, {"Edit_SecCt", "3"}};
        for (const auto& [name, text] : fields)
            if (!type(name, QString::fromUtf8(text))) return false;
        if (!op->click(relay, "Btn_SureGmInfo") ||
            !op->waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                         [](const QJsonObject& r) { return r.value("ok").toBool(); }) ||
            !op->roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); }))
            return false;
        if (!commentator->call(g.broadcast, {{"room", relay}}).value("ok").toBool()) return false;
        bc = newestRoom(*commentator, kCommentatorRoom);
        if (bc <= 0 || !watcher->call("bocRule", {{"on", true}}).value("ok").toBool()) return false;
        return watcher->call("enter", {{"room", bc}}).value("ok").toBool() &&
               watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); });
    }
    bool type(const char* name, const QString& text) {
        return op->call("type", {{"room", relay}, {"name", name}, {"text", text}}).value("ok").toBool();
    }
    // Both broadcast rooms hold moves moves of the relayed game.
    bool followed(int moves) {
        for (Program* p : {commentator, watcher})
            if (!recorded(*p, bc, moves)) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(bc)).toStdString();
                return false;
            }
        return true;
    }

    Program* op = nullptr;
    Program* commentator = nullptr;
    Program* watcher = nullptr;
    qint32 relay = 0;
    qint32 bc = 0;
};

TEST_P(ChessRelayProgramsTest, TheOperatorTakesAMoveBackEndsAndSavesTheGame) {
    const RelayGame& g = GetParam();
    ASSERT_TRUE(openBroadcast());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", g.moves[i]}}).value("ok").toBool()) << i;
        ASSERT_TRUE(recorded(*op, relay, i + 1)) << i;
    }
    ASSERT_TRUE(followed(3));

    // The last move taken back: the broadcast rooms drop it too, and the
    // operator plays another.
    ASSERT_TRUE(op->click(relay, "Btn_Regret"));
    ASSERT_TRUE(recorded(*op, relay, 2));
    ASSERT_TRUE(followed(2));
    EXPECT_EQ(watcher->room(bc).value("board"), op->room(relay).value("board"));

    // The end with the first side's win and a note, then the record saved.
    const QString note = QStringLiteral("红方优势取胜");
    ASSERT_TRUE(type("Memo_OtherInfo", note));
    ASSERT_TRUE(op->click(relay, "ChxBox_GmResult"));
    ASSERT_TRUE(op->call("choose", {{"room", relay}, {"name", "CBox_GmResult"}, {"index", 0}}).value("ok").toBool());
    ASSERT_TRUE(op->click(relay, "Btn_GmOver"));
    ASSERT_TRUE(op->roomHas(relay, [](const QJsonObject& r) { return !r.value("playing").toBool(); }));
    ASSERT_TRUE(op->waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_UpQP"}},
                            [](const QJsonObject& r) { return r.value("ok").toBool(); }));
    EXPECT_TRUE(op->waitFor({{"cmd", "widgets"}, {"room", relay}}, [](const QJsonObject& w) {
        return !w.value("controls").toObject().value("Btn_UpQP").toObject().value("enabled").toBool();
    })) << "saved once";
    for (Program* p : {commentator, watcher})
        EXPECT_TRUE(p->waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
            const QJsonObject controls = w.value("controls").toObject();
            for (auto it = controls.begin(); it != controls.end(); ++it)
                if (it->toObject().value("text").toString().contains(note)) return true;
            return false;
        })) << p->user().toStdString() << " reads the note";
    EXPECT_TRUE(recorded(*op, relay, 2));
    screenshot(*watcher, bc, QString::fromLatin1(g.name) + QStringLiteral("_relay_over_watcher.png"));
    screenshot(*op, relay, QString::fromLatin1(g.name) + QStringLiteral("_relay_over.png"));
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessRelayProgramsTest,
                         ::testing::Values(RelayGame{"cchess", 1, "cchsBroadcast", "Edit_RDName", "Edit_RDLevel",
                                                     {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7)}},
                                           RelayGame{"ichess", 2, "ichsBroadcast", "Edit_WTName", "Edit_WTLevel",
                                                     {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3), fromTo(6, 7, 5, 5)}}),
                         [](const ::testing::TestParamInfo<RelayGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
