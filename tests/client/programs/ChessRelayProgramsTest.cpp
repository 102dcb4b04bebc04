// The operator of a relayed chess game and a commentator's broadcast of it
// between real programs through the test peer, one scenario each for both
// chess games, a watcher following the broadcast:
// - the operator takes a move back, which both broadcast rooms follow, then
//   ends the game with its result and note, and saves it;
// - the operator names a user who is not online (refused) and then the
//   commentator; the watcher and he chat, his study move and a note on it
//   reach the watcher; the commentator leaves keeping the broadcast (the
//   watcher reads the pause and follows the game on), comes back to the
//   whole of it, and ends it.

#include "GamesFixture.h"

namespace programs {
namespace {

struct RelayGame {
    const char* name;
    int kind;
    const char* broadcast;  // the host's command that opens the commentator's broadcast
    const char* firstName;  // the first side's name and level fields
    const char* firstLevel;
    QList<QJsonObject> moves;  // four half-moves from the start
    QJsonObject studyMove;     // the commentator's study move after two
};

void PrintTo(const RelayGame& g, std::ostream* os) { *os << g.name; }

class ChessRelayProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<RelayGame> {
protected:
    // The operator (a manager), the commentator and the watcher.
    bool openPrograms() {
        op = open("u1009", GetParam().kind);
        commentator = open("u1002", GetParam().kind);
        watcher = open("u1003", GetParam().kind);
        return op && commentator && watcher;
    }
    static bool type(Program& p, qint32 room, const char* name, const QString& text) {
        return p.call("type", {{"room", room}, {"name", name}, {"text", text}}).value("ok").toBool();
    }
    // The operator's relay, its game information sent and the game started.
    bool startRelay() {
        const RelayGame& g = GetParam();
        if (!createRelay(*op, QStringLiteral("决赛"))) return false;
        relay = newestRoom(*op, kRelayRoom);
        if (relay <= 0) return false;
        const std::pair<const char*, const char*> fields[] = {{g.firstName, "甲"},    {g.firstLevel, "大师"},
                                                              {"Edit_BkName", "乙"},  {"Edit_BKLevel", "大师"},
                                                              {"Edit_LmtTime", "60"}, {"Edit_SecCt", "3"}};
        for (const auto& [name, text] : fields)
            if (!type(*op, relay, name, QString::fromUtf8(text))) return false;
        return op->click(relay, "Btn_SureGmInfo") &&
               op->waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                           [](const QJsonObject& r) { return r.value("ok").toBool(); }) &&
               op->roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); });
    }
    // The commentator's broadcast on the relay and the watcher in it.
    bool openBroadcast() {
        if (!commentator->call(GetParam().broadcast, {{"room", relay}}).value("ok").toBool()) return false;
        bc = newestRoom(*commentator, kCommentatorRoom);
        if (bc <= 0 || !watcher->call("bocRule", {{"on", true}}).value("ok").toBool()) return false;
        return watcher->call("enter", {{"room", bc}}).value("ok").toBool() &&
               watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); });
    }
    static bool say(Program& p, qint32 room, const QString& line) {
        return type(p, room, "Edit_Chat", line) &&
               p.call("enter-key", {{"room", room}, {"name", "Edit_Chat"}}).value("ok").toBool();
    }
    static bool chatShows(Program& p, qint32 room, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("WB_ChatInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(line);
        });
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
    // The operator names a commentator; true once the box with the answer shows.
    bool authorise(const QString& usid, const QString& answer) {
        return type(*op, relay, "Edit_BCUserID", usid) && op->click(relay, "Btn_AuZtn") &&
               op->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject&) { return op->boxes().contains(answer); });
    }
    bool play(int i) {
        return op->call("play", {{"room", relay}, {"move", GetParam().moves[i]}}).value("ok").toBool() &&
               recorded(*op, relay, i + 1);
    }
    // What the watcher's commentator line reads.
    bool commentatorLine(const QString& line) {
        return watcher->waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("Label_BocMngUserInfo").toObject().value("text").toString() ==
                   line;
        });
    }
    static bool lists(Program& p, qint32 room, const QString& user, bool listed) {
        return p.roomHas(room,
                         [&](const QJsonObject& r) { return r.value("users").toArray().contains(user) == listed; });
    }
    static bool paneShows(Program& p, qint32 room, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("WB_GMVaryMsg")
                .toObject()
                .value("text")
                .toString()
                .contains(line);
        });
    }

    Program* op = nullptr;
    Program* commentator = nullptr;
    Program* watcher = nullptr;
    qint32 relay = 0;
    qint32 bc = 0;
};

TEST_P(ChessRelayProgramsTest, TheOperatorTakesAMoveBackEndsAndSavesTheGame) {
    const RelayGame& g = GetParam();
    ASSERT_TRUE(openPrograms() && startRelay() && openBroadcast());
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
    ASSERT_TRUE(type(*op, relay, "Memo_OtherInfo", note));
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
        EXPECT_TRUE(p->waitFor({{"cmd", "widgets"}, {"room", bc}},
                               [&](const QJsonObject& w) {
                                   const QJsonObject controls = w.value("controls").toObject();
                                   for (auto it = controls.begin(); it != controls.end(); ++it)
                                       if (it->toObject().value("text").toString().contains(note)) return true;
                                   return false;
                               }))
            << p->user().toStdString() << " reads the note";
    EXPECT_TRUE(recorded(*op, relay, 2));
    screenshot(*watcher, bc, QString::fromLatin1(g.name) + QStringLiteral("_relay_over_watcher.png"));
    screenshot(*op, relay, QString::fromLatin1(g.name) + QStringLiteral("_relay_over.png"));
}

// The operator takes the second move back and plays another while the
// commentator studies: when the study ends, the commentator's board and the
// watcher's follow the game's end as the operator has it.
TEST_P(ChessRelayProgramsTest, ATakeBackAndANewMoveDuringTheStudyShowWhenTheStudyEnds) {
    const RelayGame& g = GetParam();
    ASSERT_TRUE(openPrograms() && startRelay() && openBroadcast());
    ASSERT_TRUE(play(0));
    ASSERT_TRUE(play(1));
    ASSERT_TRUE(followed(2));
    ASSERT_TRUE(commentator->call("play", {{"room", bc}, {"move", g.studyMove}}).value("ok").toBool());
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) {
        return r.value("mode").toInt() == kStudyMode && r.value("study").toInt() == 1;
    })) << compact(watcher->room(bc)).toStdString();

    ASSERT_TRUE(op->click(relay, "Btn_Regret"));
    ASSERT_TRUE(recorded(*op, relay, 1));
    ASSERT_TRUE(followed(1));
    // Neither board follows the game: the commentary pane says its diagrams
    // may no longer fit.
    for (Program* p : {commentator, watcher})
        EXPECT_TRUE(paneShows(*p, bc, QStringLiteral("变化图输入有误，请检查后重新发送。"))) << p->user().toStdString();
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", g.moves[3]}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 2));
    ASSERT_TRUE(followed(2));

    ASSERT_TRUE(commentator->click(bc, "Btn_Restore"));
    constexpr int kFollowMode = 14;
    const QJsonValue game = op->room(relay).value("board");
    for (Program* p : {commentator, watcher})
        EXPECT_TRUE(p->roomHas(bc,
                               [&](const QJsonObject& r) {
                                   return r.value("mode").toInt() == kFollowMode && r.value("index").toInt() == 2 &&
                                          r.value("study").toInt() == 0 && r.value("board") == game;
                               }))
            << p->user().toStdString() << ": " << compact(p->room(bc)).toStdString();
}

TEST_P(ChessRelayProgramsTest, TheNamedCommentatorCommentsPausesComesBackAndEnds) {
    const RelayGame& g = GetParam();
    ASSERT_TRUE(openPrograms() && startRelay());

    // A user who is not online is refused; the commentator is confirmed.
    ASSERT_TRUE(authorise("u7777", QStringLiteral("用户“u7777”不存在或不在线，授权没有成功。")))
        << op->boxes().join(u'|').toStdString();
    ASSERT_TRUE(authorise("u1002", QStringLiteral("服务器已确认。"))) << op->boxes().join(u'|').toStdString();
    EXPECT_TRUE(op->controls(relay).value("Btn_AuZtn").toObject().value("enabled").toBool());

    ASSERT_TRUE(openBroadcast());
    ASSERT_TRUE(lists(*watcher, bc, "u1002", true));
    // A chat line of either room's user reaches both.
    const QString question = QStringLiteral("这盘谁占优？");
    ASSERT_TRUE(say(*watcher, bc, question));
    const QString answer = QStringLiteral("先手稍好");
    ASSERT_TRUE(say(*commentator, bc, answer));
    for (Program* p : {commentator, watcher})
        for (const QString& line : {question, answer}) EXPECT_TRUE(chatShows(*p, bc, line)) << p->user().toStdString();
    ASSERT_TRUE(play(0));
    ASSERT_TRUE(play(1));
    for (Program* p : {commentator, watcher}) ASSERT_TRUE(recorded(*p, bc, 2)) << p->user().toStdString();

    // A study move and a note on it reach the watcher.
    ASSERT_TRUE(commentator->call("play", {{"room", bc}, {"move", g.studyMove}}).value("ok").toBool());
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) {
        return r.value("mode").toInt() == kStudyMode && r.value("study").toInt() == 1;
    })) << compact(watcher->room(bc)).toStdString();
    EXPECT_EQ(watcher->room(bc).value("board"), commentator->room(bc).value("board"));
    const QString note = QStringLiteral("这里可以跳马");
    ASSERT_TRUE(type(*commentator, bc, "Memo_GmVaryText", note));
    ASSERT_TRUE(commentator->click(bc, "Btn_UpChange"));
    for (Program* p : {commentator, watcher}) EXPECT_TRUE(paneShows(*p, bc, note)) << p->user().toStdString();
    screenshot(*watcher, bc, QString::fromLatin1(g.name) + QStringLiteral("_broadcast_commented.png"));

    // The commentator leaves keeping the broadcast: the watcher reads the
    // pause and no longer lists him; his board stays on the study while the
    // game's record goes on.
    ASSERT_TRUE(commentator->click(bc, "Btn_RExtRoom"));
    ASSERT_TRUE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtMtnRm"}}).value("ok").toBool());
    EXPECT_TRUE(commentatorLine(QStringLiteral("讲解暂停中")));
    EXPECT_TRUE(lists(*watcher, bc, "u1002", false));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return commentator->call("roomOfType", {{"type", kCommentatorRoom}}).value("room").toInt() == 0;
        },
        kWaitMs));
    ASSERT_TRUE(play(2));
    ASSERT_TRUE(recorded(*watcher, bc, 3));
    const QJsonValue atThree = op->room(relay).value("board");
    EXPECT_EQ(watcher->room(bc).value("mode").toInt(), kStudyMode);
    EXPECT_NE(watcher->room(bc).value("board"), atThree);

    // He comes back to the whole game and his note; the watcher lists him.
    ASSERT_TRUE(commentator->call("enter", {{"room", bc}}).value("ok").toBool());
    ASSERT_EQ(newestRoom(*commentator, kCommentatorRoom), bc);
    EXPECT_TRUE(recorded(*commentator, bc, 3));
    EXPECT_EQ(commentator->room(bc).value("board"), op->room(relay).value("board"));
    EXPECT_TRUE(lists(*watcher, bc, "u1002", true));
    EXPECT_FALSE(watcher->text(bc, "Label_BocMngUserInfo").contains(QStringLiteral("讲解暂停中")));
    // The line names him as the commentator.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return watcher->text(bc, "Label_BocMngUserInfo").startsWith(QStringLiteral("讲解员 :  ")); }, kWaitMs))
        << watcher->text(bc, "Label_BocMngUserInfo").toStdString();
    ASSERT_TRUE(commentator->click(bc, "Btn_goStart"));
    ASSERT_TRUE(commentator->click(bc, "Btn_goNext"));
    ASSERT_TRUE(commentator->click(bc, "Btn_goNext"));
    EXPECT_TRUE(paneShows(*commentator, bc, note));
    screenshot(*commentator, bc, QString::fromLatin1(g.name) + QStringLiteral("_broadcast_back.png"));

    // The operator leaves keeping his room and comes back to the running
    // game with its commentator; his next move reaches the broadcast.
    ASSERT_TRUE(op->click(relay, "Btn_ExitRoom"));
    ASSERT_TRUE(op->call("action", {{"room", relay}, {"name", "Mnu_ExtMtnRm"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return op->call("roomOfType", {{"type", kRelayRoom}}).value("room").toInt() == 0;
        },
        kWaitMs));
    ASSERT_TRUE(op->call("enter", {{"room", relay}}).value("ok").toBool());
    ASSERT_EQ(newestRoom(*op, kRelayRoom), relay);
    EXPECT_TRUE(op->roomHas(relay, [](const QJsonObject& r) {
        return r.value("playing").toBool() && r.value("recorded").toInt() == 3;
    })) << compact(op->room(relay)).toStdString();
    EXPECT_EQ(op->room(relay).value("board"), atThree);
    EXPECT_EQ(op->text(relay, "Edit_BCUserID"), QStringLiteral("u1002"));
    ASSERT_TRUE(play(3));
    for (Program* p : {commentator, watcher}) EXPECT_TRUE(recorded(*p, bc, 4)) << p->user().toStdString();

    // The operator ends the game; only then may the commentator end the
    // broadcast, and the watcher reads its end.
    const QString ending = QStringLiteral("白方认负");
    ASSERT_TRUE(type(*op, relay, "Memo_OtherInfo", ending));
    ASSERT_TRUE(op->click(relay, "ChxBox_GmResult"));
    ASSERT_TRUE(op->call("choose", {{"room", relay}, {"name", "CBox_GmResult"}, {"index", 0}}).value("ok").toBool());
    ASSERT_TRUE(op->click(relay, "Btn_GmOver"));
    ASSERT_TRUE(op->roomHas(relay, [](const QJsonObject& r) { return !r.value("playing").toBool(); }));
    ASSERT_TRUE(commentator->waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
        const QJsonObject controls = w.value("controls").toObject();
        for (auto it = controls.begin(); it != controls.end(); ++it)
            if (it->toObject().value("text").toString().contains(ending)) return true;
        return false;
    })) << "the commentator reads the end";
    ASSERT_TRUE(commentator->click(bc, "Btn_RExtRoom"));
    EXPECT_FALSE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtMtnRm"}}).value("ok").toBool());
    ASSERT_TRUE(commentator->call("action", {{"room", bc}, {"name", "Mnu_ExtDelRm"}}).value("ok").toBool());
    EXPECT_TRUE(commentatorLine(QStringLiteral("讲解已结束")));
    EXPECT_TRUE(lists(*watcher, bc, "u1002", false));
    screenshot(*watcher, bc, QString::fromLatin1(g.name) + QStringLiteral("_broadcast_ended.png"));
}

INSTANTIATE_TEST_SUITE_P(
    ChessGames, ChessRelayProgramsTest,
    ::testing::Values(RelayGame{"cchess",
                                1,
                                "cchsBroadcast",
                                "Edit_RDName",
                                "Edit_RDLevel",
                                {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7), fromTo(1, 0, 2, 2)},
                                fromTo(1, 9, 2, 7)},
                      RelayGame{"ichess",
                                2,
                                "ichsBroadcast",
                                "Edit_WTName",
                                "Edit_WTLevel",
                                {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3), fromTo(6, 7, 5, 5), fromTo(1, 0, 2, 2)},
                                fromTo(1, 7, 2, 5)}),
    [](const ::testing::TestParamInfo<RelayGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
