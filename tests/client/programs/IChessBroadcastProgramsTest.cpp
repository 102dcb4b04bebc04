// Real chess programs meet in a broadcast through the test peer: an
// operator relays a game in which a pawn becomes a knight, a commentator
// comments it and watchers follow, one entering late. Both broadcast rooms
// hold the operator's record with the promoted piece; the commentator's
// study move reaches a watcher's board and never joins the record; a
// watcher saves the relayed game as PGN that pgn-extract reads back.

#include "GamesFixture.h"
#include "TestSupport.h"

#include "platform/LegacyText.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace programs {
namespace {

// A square by its name, as the board model counts it (a8 is 0, 0).

class IChessBroadcastProgramsTest : public GameProgramsTest {
protected:
    // The operator's relay started, the commentator's broadcast on it and the
    // watcher in it, seeing the commentator's board.
    bool openBroadcast() {
        op = open("u1009", kChess);  // a manager
        commentator = open("u1002", kChess);
        watcher = open("u1003", kChess);
        if (!op || !commentator || !watcher) return false;
        if (!createRelay(*op, QStringLiteral("决赛"))) return false;
        relay = newestRoom(*op, kRelayRoom);
        if (relay <= 0) return false;
        const std::pair<const char*, const char*> fields[] = {{"Edit_WTName", "丁立人"}, {"Edit_WTLevel", "特级大师"},
                                                              {"Edit_BkName", "韦奕"},   {"Edit_BKLevel", "特级大师"},
                                                              {"Edit_LmtTime", "90"},    {"Edit_SecCt", "1"}};
        for (const auto& [name, text] : fields)
            if (!op->call("type", {{"room", relay}, {"name", name}, {"text", QString::fromUtf8(text)}})
                     .value("ok")
                     .toBool())
                return false;
        if (!op->click(relay, "Btn_SureGmInfo")) return false;
        if (!op->waitFor({{"cmd", "click"}, {"room", relay}, {"name", "Btn_GmStart"}},
                         [](const QJsonObject& r) { return r.value("ok").toBool(); }))
            return false;
        if (!op->roomHas(relay, [](const QJsonObject& r) { return r.value("playing").toBool(); })) return false;
        if (!commentator->call("ichsBroadcast", {{"room", relay}}).value("ok").toBool()) return false;
        bc = newestRoom(*commentator, kCommentatorRoom);
        if (bc <= 0 || !watcher->call("bocRule", {{"on", true}}).value("ok").toBool()) return false;
        return watcher->call("enter", {{"room", bc}}).value("ok").toBool() &&
               watcher->roomHas(bc, [](const QJsonObject& r) { return r.value("exists").toBool(); });
    }

    // The operator relays a line in which white's a-pawn takes its way to b8
    // and becomes a knight.
    bool relayPromotion() {
        const std::pair<const char*, const char*> line[] = {{"a2", "a4"}, {"b7", "b5"}, {"a4", "b5"}, {"a7", "a6"},
                                                            {"b5", "a6"}, {"c7", "c6"}, {"a6", "a7"}, {"c6", "c5"}};
        for (size_t i = 0; i < std::size(line); ++i) {
            if (!op->call("play", {{"room", relay}, {"move", squares(line[i].first, line[i].second)}})
                     .value("ok")
                     .toBool())
                return false;
            if (!recorded(*op, relay, int(i) + 1)) return false;
        }
        return op->call("play", {{"room", relay}, {"move", squares("a7", "b8")}}).value("ok").toBool() &&
               op->waitForModal("ichess::TDialogPawnChange") &&
               op->call("click", {{"modal", true}, {"name", "Image_Knight"}}).value("ok").toBool() &&
               op->call("click", {{"modal", true}, {"name", "Btn_Ok"}}).value("ok").toBool() && recorded(*op, relay, 9);
    }

    Program* op = nullptr;
    Program* commentator = nullptr;
    Program* watcher = nullptr;
    qint32 relay = 0;
    qint32 bc = 0;
};

TEST_F(IChessBroadcastProgramsTest, TheRelayedPromotionReachesEveryBoardAndTheStudyMoveOnlyTheWatchers) {
    ASSERT_TRUE(openBroadcast());
    ASSERT_TRUE(relayPromotion());
    const QJsonValue relayed = op->room(relay).value("board");
    ASSERT_EQ(relayed.toString()[1], QChar('N')) << relayed.toString().toStdString();

    // Both rooms hold the nine moves, on the big board and the small one.
    for (Program* p : {commentator, watcher})
        EXPECT_TRUE(p->roomHas(bc,
                               [&](const QJsonObject& r) {
                                   return r.value("recorded").toInt() == 9 && r.value("board") == relayed &&
                                          r.value("liveMoves").toInt() == 9 && r.value("live") == relayed;
                               }))
            << p->user().toStdString() << ": " << compact(p->room(bc)).toStdString();
    EXPECT_TRUE(
        commentator->room(bc).value("title").toString().contains(QStringLiteral("韦奕【黑】 VS  丁立人【白】")));

    // A watcher entering now gets the game in the room's opening, the knight included.
    Program* late = open("u1001", kChess);
    ASSERT_TRUE(late);
    ASSERT_TRUE(late->call("enter", {{"room", bc}}).value("ok").toBool());
    EXPECT_TRUE(late->roomHas(bc, [&](const QJsonObject& r) {
        return r.value("recorded").toInt() == 9 && r.value("board") == relayed && r.value("live") == relayed;
    })) << compact(late->room(bc)).toStdString();
    screenshot(*commentator, bc, "programsIChsBocCommentator.png");
    screenshot(*watcher, bc, "programsIChsBocWatcher.png");

    // The commentator studies black's e-pawn: the watcher who sees the
    // commentator's board follows, the record stays the game's.
    ASSERT_TRUE(commentator->call("play", {{"room", bc}, {"move", squares("e7", "e5")}}).value("ok").toBool());
    ASSERT_TRUE(commentator->roomHas(bc, [](const QJsonObject& r) { return r.value("study").toInt() == 1; }));
    ASSERT_TRUE(watcher->roomHas(bc, [](const QJsonObject& r) {
        return r.value("mode").toInt() == kStudyMode && r.value("study").toInt() == 1;
    }));
    const QJsonObject seen = watcher->room(bc);
    EXPECT_EQ(seen.value("board"), commentator->room(bc).value("board"));
    EXPECT_NE(seen.value("board"), relayed);
    EXPECT_EQ(seen.value("recorded").toInt(), 9) << "a study move never joins the record";
    EXPECT_EQ(late->room(bc).value("board"), relayed) << "without the rule the board follows the game";

    // The operator's next move reaches the small boards while the commentator studies.
    ASSERT_TRUE(op->call("play", {{"room", relay}, {"move", squares("e7", "e6")}}).value("ok").toBool());
    ASSERT_TRUE(recorded(*op, relay, 10));
    const QJsonValue after = op->room(relay).value("board");
    for (Program* p : {commentator, watcher, late})
        EXPECT_TRUE(p->roomHas(bc, [&](const QJsonObject& r) {
            return r.value("recorded").toInt() == 10 && r.value("live") == after;
        })) << p->user().toStdString();
}

TEST_F(IChessBroadcastProgramsTest, AWatcherSavesTheRelayedGameAsPgn) {
    ASSERT_TRUE(openBroadcast());
    ASSERT_TRUE(relayPromotion());
    ASSERT_TRUE(recorded(*watcher, bc, 9));

    ASSERT_TRUE(watcher->call("action", {{"room", bc}, {"name", "Menu_SaveSGF"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->waitForModal("QFileDialog"));
    const QString file = QDir(watcher->folder()).filePath(QStringLiteral("final.pgn"));
    ASSERT_TRUE(
        watcher->call("type", {{"modal", true}, {"name", "fileNameEdit"}, {"text", file}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("enter-key", {{"modal", true}, {"name", "fileNameEdit"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 10000));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saved in the records' own text encoding, the players with their levels.
    const QString pgn = platform::decodeLegacyText(saved.readAll());
    EXPECT_TRUE(pgn.contains(QStringLiteral("[White \"丁立人 (特级大师)\"]"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("axb8=N"))) << pgn.toStdString();

    // Saving under the name of a file that exists asks before it is
    // replaced; the refusal keeps it, and a name typed without extension
    // becomes PGN.
    const QString replace = QStringLiteral("同名文件已存在，要替换吗？");
    ASSERT_TRUE(watcher->call("answer", {{"text", replace}, {"answer", 2}}).value("ok").toBool());
    const QString other = QDir(watcher->folder()).filePath(QStringLiteral("other.pgn"));
    {
        QFile old(other);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const auto saveAs = [&](const QString& name) {
        return watcher->call("action", {{"room", bc}, {"name", "Menu_SaveSGF"}}).value("ok").toBool() &&
               watcher->waitForModal("QFileDialog") &&
               watcher->call("type", {{"modal", true}, {"name", "fileNameEdit"}, {"text", name}})
                   .value("ok")
                   .toBool() &&
               watcher->call("enter-key", {{"modal", true}, {"name", "fileNameEdit"}}).value("ok").toBool();
    };
    ASSERT_TRUE(saveAs(other));
    ASSERT_TRUE(
        watcher->waitFor({{"cmd", "boxes"}}, [&](const QJsonObject&) { return watcher->boxes().contains(replace); }));
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    ASSERT_TRUE(saveAs(QDir(watcher->folder()).filePath(QStringLiteral("final2"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QDir(watcher->folder()).filePath("final2.pgn")); }, 10000));

    const QString tool = testsupport::findTool(QStringLiteral("pgn-extract"));
    if (tool.isEmpty()) GTEST_SKIP() << "pgn-extract is not installed";
    QProcess check;
    check.start(tool, {QStringLiteral("-s"), file});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(check.readAllStandardOutput()).contains(QStringLiteral("axb8=N")));
}

}  // namespace
}  // namespace programs
