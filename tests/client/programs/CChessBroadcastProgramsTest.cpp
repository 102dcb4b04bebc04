// Three real Chinese chess programs meet in a broadcast through the test
// peer: an operator relays a game, a commentator comments it and a watcher
// follows. The relayed moves reach both broadcast rooms; the commentator's
// study move reaches the watcher's board and never joins the record. Chat
// lines and the watchers' coming and going reach both rooms; the small
// boards follow the relayed game, and a watcher saves its record, which
// the study window opens again.

#include "GamesFixture.h"

#include <QDir>

namespace programs {
namespace {

constexpr int kOwnMode = 18;

class CChessBroadcastProgramsTest : public GameProgramsTest {
protected:
    // The operator fills in the players and the clocks and starts the game.
    static bool startRelay(Program& op, qint32 relay) {
        const std::pair<const char*, const char*> fields[] = {
            {"Edit_RDName", "王天一"}, {"Edit_RDLevel", "特大"}, {"Edit_BkName", "郑惟桐"}, {"Edit_BKLevel", "特大"},
            {"Edit_LmtTime", "60"},    {"Edit_LmtStpTM", "20"},  {"Edit_LmtSec", "30"},     {"Edit_SecCt", "3"}};
        for (const auto& [name, text] : fields)
            if (!op.call("type", {{"room", relay}, {"name", name}, {"text", QString::fromUtf8(text)}})
                     .value("ok")
                     .toBool())
                return false;
        if (!op.click(relay, "Btn_SureGmInfo")) return false;
        if (!op.waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                        [](const QJsonObject& r) { return r.value("ok").toBool(); }))
            return false;
        return op.roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); });
    }
    static bool lists(Program& p, qint32 room, const QString& user, bool listed = true) {
        return p.roomHas(room,
                         [&](const QJsonObject& r) { return r.value("users").toArray().contains(user) == listed; });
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
    static bool say(Program& p, qint32 room, const QString& line) {
        return p.call("type", {{"room", room}, {"name", "Edit_Chat"}, {"text", line}}).value("ok").toBool() &&
               p.call("enter-key", {{"room", room}, {"name", "Edit_Chat"}}).value("ok").toBool();
    }

    // Three programs: the operator's relay started, the commentator's
    // broadcast on it and the watcher (of the id) in it; false at the first
    // step that fails.
    bool openBroadcast(const char* watcherId) {
        op_ = open("u1009", kCChess);  // a manager
        cm_ = open("u1002", kCChess);
        wt_ = open(watcherId, kCChess);
        return op_ && cm_ && wt_ && openBroadcast(*op_, *cm_, *wt_);
    }
    bool openBroadcast(Program& op, Program& commentator, Program& watcher) {
        if (!createRelay(op, QStringLiteral("决赛"))) return false;
        relay = newestRoom(op, kRelayRoom);
        if (relay <= 0 || !startRelay(op, relay)) return false;
        if (!commentator.call("cchsBroadcast", {{"room", relay}}).value("ok").toBool()) return false;
        bc = newestRoom(commentator, kCommentatorRoom);
        if (bc <= 0 || !watcher.call("bocRule", {{"on", true}}).value("ok").toBool()) return false;
        return watcher.call("enter", {{"room", bc}}).value("ok").toBool() &&
               watcher.roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); });
    }

    qint32 relay = 0;
    qint32 bc = 0;
    Program* op_ = nullptr;
    Program* cm_ = nullptr;
    Program* wt_ = nullptr;
};

TEST_F(CChessBroadcastProgramsTest, TheCommentatorsStudyMoveReachesTheWatcher) {
    Program* op = open("u1009", kCChess);  // a manager
    Program* commentator = open("u1002", kCChess);
    Program* watcher = open("u1003", kCChess);
    ASSERT_TRUE(op && commentator && watcher);

    ASSERT_TRUE(createRelay(*op, QStringLiteral("决赛")));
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

// Both broadcast rooms' titles name the relayed game's black player first.
TEST_F(CChessBroadcastProgramsTest, TheTitleNamesBlackBeforeRed) {
    ASSERT_TRUE(openBroadcast("u1003"));
    const QString players = QStringLiteral("郑惟桐【黑】 VS  王天一【红】   ");
    for (Program* p : {cm_, wt_})
        EXPECT_TRUE(p->roomHas(bc, [&](const QJsonObject& r) { return r.value("title").toString().contains(players); }))
            << p->user().toStdString() << ": " << p->room(bc).value("title").toString().toStdString();
}

TEST_F(CChessBroadcastProgramsTest, ChatAndTheWatchersComingAndGoingReachBothRooms) {
    ASSERT_TRUE(openBroadcast("u1003"));
    Program *commentator = cm_, *watcher = wt_;

    // The commentator lists the watcher who came; the watcher both.
    EXPECT_TRUE(lists(*commentator, bc, QStringLiteral("u1003")));
    EXPECT_TRUE(lists(*watcher, bc, QStringLiteral("u1002")));

    // A line typed in either room comes back into its own pane and reaches the other.
    const QString hello = QStringLiteral("红方先手不错");
    ASSERT_TRUE(say(*watcher, bc, hello));
    for (Program* p : {watcher, commentator}) EXPECT_TRUE(chatShows(*p, bc, hello)) << p->user().toStdString();
    const QString answer = QStringLiteral("请看第三步");
    ASSERT_TRUE(say(*commentator, bc, answer));
    for (Program* p : {commentator, watcher}) EXPECT_TRUE(chatShows(*p, bc, answer)) << p->user().toStdString();
    screenshot(*commentator, bc, "programsCChsBocCommentator.png");
    screenshot(*watcher, bc, "programsCChsBocWatcher.png");

    // Coordinates on the big board, then the room full screen.
    const bool coords = watcher->room(bc).value("coords").toBool();
    ASSERT_TRUE(watcher->click(bc, "Btn_ShowCodP"));
    EXPECT_TRUE(watcher->roomHas(bc, [&](const QJsonObject& r) { return r.value("coords").toBool() != coords; }));
    const auto fullScreen = [&](bool on) {
        return watcher->waitFor({{"cmd", "fullScreen"}},
                                [on](const QJsonObject& r) { return r.value("on").toBool() == on; });
    };
    ASSERT_TRUE(watcher->click(bc, "Btn_FullScreenP"));
    EXPECT_TRUE(fullScreen(true));

    // The watcher leaves, out of full screen: the commentator no longer lists him.
    ASSERT_TRUE(watcher->click(bc, "Btn_RExtRoom"));
    EXPECT_TRUE(lists(*commentator, bc, QStringLiteral("u1003"), false));
    EXPECT_TRUE(lists(*commentator, bc, QStringLiteral("u1002")));
    EXPECT_TRUE(fullScreen(false));
}

TEST_F(CChessBroadcastProgramsTest, TheSmallBoardsFollowTheGameAndAWatcherSavesItsRecord) {
    ASSERT_TRUE(openBroadcast("u1003"));
    Program *op = op_, *commentator = cm_, *watcher = wt_;

    // The commentator's small board shows, the watcher's waits hidden; both follow.
    const QJsonObject moves[] = {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7)};
    for (const QJsonObject& m : moves)
        ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", m}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 3));
    const QJsonValue relayed = op->room(relay).value("board");
    for (Program* p : {commentator, watcher}) {
        ASSERT_TRUE(p->roomHas(bc, [&](const QJsonObject& r) {
            return r.value("liveMoves").toInt() == 3 && r.value("live") == relayed;
        })) << p->user().toStdString();
    }
    EXPECT_TRUE(commentator->room(bc).value("liveShown").toBool());
    EXPECT_FALSE(watcher->room(bc).value("liveShown").toBool());

    // The commentator browses back to the start: his big board leaves the
    // game, the small board stays on it.
    ASSERT_TRUE(commentator->click(bc, "Btn_goStart"));
    ASSERT_TRUE(commentator->roomHas(bc, [](const QJsonObject& r) { return r.value("index").toInt() == 0; }));
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", fromTo(1, 0, 2, 2)}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 4));
    const QJsonValue after = op->room(relay).value("board");
    ASSERT_TRUE(commentator->roomHas(bc, [&](const QJsonObject& r) { return r.value("live") == after; }));
    EXPECT_NE(commentator->room(bc).value("board"), after);

    // Browsing alone at the second move, the watcher opens the relayed game
    // in the study window there.
    ASSERT_TRUE(watcher->call("action", {{"room", bc}, {"name", "Mnu_QPStudy"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("mode").toInt() == kOwnMode; }));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(watcher->click(bc, "Btn_goNext"));
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("index").toInt() == 2; }));
    const QJsonValue browsed = watcher->room(bc).value("board");
    ASSERT_TRUE(watcher->click(bc, "Btn_RStudy"));
    QJsonObject study;
    ASSERT_TRUE(watcher->waitFor(
        {{"cmd", "cchsStudy"}}, [](const QJsonObject& r) { return r.value("ok").toBool(); }, 10000, &study));
    EXPECT_EQ(study.value("moves").toInt(), 4);
    EXPECT_EQ(study.value("board"), browsed);
    EXPECT_NE(study.value("board"), after);

    // The watcher saves the relayed game under a name of his choice.
    ASSERT_TRUE(watcher->call("action", {{"room", bc}, {"name", "Menu_SaveSGF"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->waitForModal("QFileDialog"));
    const QString file = QDir(watcher->folder()).filePath(QStringLiteral("决赛.ccf"));
    ASSERT_TRUE(
        watcher->call("type", {{"modal", true}, {"name", "fileNameEdit"}, {"text", file}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("enter-key", {{"modal", true}, {"name", "fileNameEdit"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject& b) {
        for (const QJsonValue shown : b.value("shown").toArray())
            if (shown.toString().contains(QStringLiteral("决赛.ccf"))) return true;
        return false;
    })) << watcher->boxes().join(u'|').toStdString();

    // The study window opens the file on the relayed game's last position.
    const QJsonObject opened = watcher->call("cchsStudyFile", {{"file", file}});
    ASSERT_TRUE(opened.value("ok").toBool()) << opened.value("error").toString().toStdString();
    EXPECT_EQ(opened.value("moves").toInt(), 4);
    EXPECT_EQ(opened.value("board"), after);
    EXPECT_EQ(opened.value("red").toString(), QStringLiteral("王天一"));
    EXPECT_EQ(opened.value("black").toString(), QStringLiteral("郑惟桐"));
}

// A second watcher entering after three relayed moves holds the operator's
// record on both boards, and follows the next move with the first watcher.
// The watcher's information pane names the players and the time limits the
// operator set.
TEST_F(CChessBroadcastProgramsTest, TheWatchersInformationPaneShowsTheTimeLimits) {
    ASSERT_TRUE(openBroadcast("u1003"));
    const QStringList expected{QStringLiteral("基本用时：01:00:00"), QStringLiteral("步时：20 秒"),
                               QStringLiteral("读秒：30 秒"), QStringLiteral("读秒次数：3 次")};
    QString shown;
    EXPECT_TRUE(wt_->waitFor({{"cmd", "widgets"}, {"room", bc}}, [&](const QJsonObject& w) {
        shown = w.value("controls").toObject().value("Memo_GmInfo").toObject().value("text").toString();
        return shown.contains(QStringLiteral("王天一")) && shown.contains(expected.join(u'\n'));
    })) << shown.toStdString();
}

TEST_F(CChessBroadcastProgramsTest, ASecondWatcherEnteringLateHoldsTheOperatorsRecord) {
    ASSERT_TRUE(openBroadcast("u1003"));
    Program *op = op_, *watcher = wt_;
    const QJsonObject moves[] = {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2), fromTo(7, 9, 6, 7), fromTo(1, 0, 2, 2)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", moves[i]}}).value("ok").toBool()) << i;
    ASSERT_TRUE(recorded(*op, relay, 3));

    Program* late = open("u1001", kCChess);
    ASSERT_TRUE(late);
    ASSERT_TRUE(late->call("bocRule", {{"on", true}}).value("ok").toBool());
    ASSERT_TRUE(late->call("enter", {{"room", bc}}).value("ok").toBool());
    const QJsonValue relayed = op->room(relay).value("board");
    EXPECT_TRUE(late->roomHas(bc, [&](const QJsonObject& r) {
        return r.value("recorded").toInt() == 3 && r.value("liveMoves").toInt() == 3 && r.value("live") == relayed &&
               r.value("board") == relayed;
    })) << compact(late->room(bc)).toStdString();

    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", moves[3]}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 4));
    const QJsonValue after = op->room(relay).value("board");
    for (Program* p : {watcher, late})
        EXPECT_TRUE(p->roomHas(bc,
                               [&](const QJsonObject& r) {
                                   return r.value("recorded").toInt() == 4 && r.value("live") == after &&
                                          r.value("board") == after;
                               }))
            << p->user().toStdString() << ": " << compact(p->room(bc)).toStdString();
}

// A manager watching gets the room menu with the small board and the
// withdrawal of the recommendation; the small board shows on his choice.
// The operator, a manager, watches the commentator's broadcast too.
TEST_F(CChessBroadcastProgramsTest, AManagerShowsTheSmallBoardFromTheRoomMenu) {
    ASSERT_TRUE(openBroadcast("u1003"));
    Program *op = op_, *manager = op_;
    ASSERT_TRUE(manager->call("bocRule", {{"on", true}}).value("ok").toBool());
    ASSERT_TRUE(manager->call("enter", {{"room", bc}}).value("ok").toBool());
    ASSERT_TRUE(manager->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); }));
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", fromTo(7, 7, 4, 7)}}).value("ok").toBool());
    ASSERT_TRUE(manager->roomHas(bc, [](const QJsonObject& r) { return r.value("liveMoves").toInt() == 1; }));
    ASSERT_FALSE(manager->room(bc).value("liveShown").toBool());

    ASSERT_TRUE(manager->click(bc, "Btn_RMenu"));
    ASSERT_TRUE(manager->call("action", {{"room", bc}, {"name", "Mnu_ShowSmallBD"}}).value("ok").toBool());
    EXPECT_TRUE(manager->roomHas(bc, [](const QJsonObject& r) { return r.value("liveShown").toBool(); }));
    ASSERT_TRUE(manager->call("action", {{"room", bc}, {"name", "Mnu_RmNotRmd"}}).value("ok").toBool());
    // Withdrawn once (the item ran before the next command): it is no longer offered.
    ASSERT_TRUE(manager->room(bc).value("ok").toBool());
    EXPECT_FALSE(manager->call("action", {{"room", bc}, {"name", "Mnu_RmNotRmd"}}).value("ok").toBool());
    screenshot(*manager, bc, "programsCChsBocManagerSmallBoard.png");
    ASSERT_TRUE(manager->call("action", {{"room", bc}, {"name", "Mnu_HideSmallBD"}}).value("ok").toBool());
    EXPECT_TRUE(manager->roomHas(bc, [](const QJsonObject& r) { return !r.value("liveShown").toBool(); }));
}

}  // namespace
}  // namespace programs
