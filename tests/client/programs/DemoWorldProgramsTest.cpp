// The peer as scripts/run starts it ("relay" and "demo" before the bundled
// hall): the hall's users find their group with its branches and roles, the
// money every priced feature asks, and the server's Go records, which hold
// the games they finish too.

#include "ProgramsFixture.h"

#include "TestPeer.h"

namespace programs {
namespace demo_world_programs_test {
namespace {

const QString kInfo = QStringLiteral("TDialogUserInfo");
const QString kList = QStringLiteral("TDialogUserSGF");

QJsonObject in(const QString& window, const char* cmd, QJsonObject args = {}) {
    args.insert("cmd", QLatin1String(cmd));
    args.insert("window", window);
    return args;
}

class DemoWorldProgramsTest : public ProgramsTest {
protected:
    void SetUp() override {
        ProgramsTest::SetUp();
        // The script scripts/run writes.
        QString script =
            QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer"));
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        QString error;
        ASSERT_TRUE(peer.loadScript(QStringLiteral("relay\ndemo\n") + script, &error)) << error.toStdString();
    }

    // p's Go records of user as the information dialog's record list shows
    // them: each row's record id.
    static QStringList recordsOf(Program& p, const QString& user, int count) {
        p.call("userMenu", {{"user", user}, {"entry", "MenuUs_Usinfo"}});
        if (!p.waitFor({{"cmd", "windows"}}, [](const QJsonObject& w) { return compact(w).contains(kInfo); }))
            return {};
        if (!p.call(in(kInfo, "click", {{"name", "SBtn_Lft_6"}})).value("ok").toBool() ||
            !p.waitFor(in(kInfo, "click", {{"name", "SBtn_ReqSGF"}}),
                       [](const QJsonObject& r) { return r.value("ok").toBool(); }))
            return {};
        QStringList ids;
        p.waitFor(in(kList, "rows", {{"name", "LstVw_UserSGF"}}), [&](const QJsonObject& r) {
            ids.clear();
            for (const QJsonValue& row : r.value("rows").toArray()) ids << row.toArray().at(1).toString();
            return ids.size() == count;
        });
        return ids;
    }
};

TEST_F(DemoWorldProgramsTest, TheHallsUsersFindTheirGroupTheirMoneyAndTheirRecords) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    ASSERT_TRUE(black && white);

    // One group: demo created it, u1002 manages the Go branch, u1003 is a
    // deputy in the chess branch, u1001 a member of the Go branch.
    QJsonObject group;
    EXPECT_TRUE(black->waitFor(
        {{"cmd", "groupState"}},
        [](const QJsonObject& s) { return s.value("page").toBool() && s.value("members").toObject().size() == 4; },
        kWaitMs, &group))
        << compact(group).toStdString();
    EXPECT_EQ(group.value("group").toInt(), 500);
    EXPECT_EQ(group.value("branches").toObject(),
              (QJsonObject{{"10", QStringLiteral("围棋分会")}, {"20", QStringLiteral("象棋分会")}}));
    EXPECT_EQ(group.value("members").toObject(), (QJsonObject{{"demo", QJsonArray{0, 7}},
                                                              {"u1002", QJsonArray{10, 5}},
                                                              {"u1003", QJsonArray{20, 6}},
                                                              {"u1001", QJsonArray{10, 4}}}));
    // Copper for a contest of one's own (100,000 of its creator) and more.
    for (Program* p : {black, white}) {
        QJsonObject money;
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "contest"}}, [](const QJsonObject& c) { return c.value("copper").toString() == "2000000"; },
            kWaitMs, &money))
            << p->user().toStdString() << " " << compact(money).toStdString();
    }

    // u1002's stored games: the two he played with demo and u1003.
    EXPECT_EQ(recordsOf(*black, "u1002", 2), (QStringList{"d1001", "d1002"}));
    ASSERT_TRUE(black->call(in(kList, "click", {{"name", "Img_Close"}})).value("ok").toBool());
    ASSERT_TRUE(black->call(in(kInfo, "click", {{"name", "Img_Close"}})).value("ok").toBool());

    // A game the two finish joins them, first.
    const QJsonObject rule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                           {"kind", 2},  {"takebacks", 2}, {"colour", 1}};
    const qint32 room = pair(*black, *white, kGoConditions, rule);
    ASSERT_GT(room, 0);
    for (Program* p : {black, white}) p->call("answer", {{"text", kRematch}, {"answer", 2}});
    ASSERT_TRUE(black->click(room, "Btn_ToLoss"));
    for (Program* p : {black, white})
        ASSERT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("inGame").toBool(); }));
    EXPECT_EQ(recordsOf(*black, "u1002", 3), (QStringList{"g4", "d1001", "d1002"}));
}

// The scripted rooms seat nobody who is in a program of his own: while the
// two programs sit idle in the hall, no room lists their users, and the
// rooms' notes are Chinese.
// The tool column's lesson button opens the lesson replay room of each game
// that has one; its list of the server's lessons holds that game's demo
// lesson, which opens and plays.
TEST_F(DemoWorldProgramsTest, TheServersLessonsHoldEachGamesDemoLesson) {
    const struct {
        const char* user;
        int game;
        qint32 room;
        const char* list;  // the list window's class
        const char* name;
    } games[] = {
        {"demo", kGo, -100, "TDialogServVied", "星位开局讲解"},
        {"u1002", kCChess, -200, "TKXGoSrvListDialog", "中炮开局讲解"},
        {"u1003", kChess, -300, "TKXGoSrvListDialog", "意大利开局讲解"},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.list);
        // Programs of one user at a time; the three run side by side.
        Program* p = open(QLatin1String(g.user), g.game);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->call("click", {{"name", "Btn_BaseTools_4"}}).value("ok").toBool());
        ASSERT_TRUE(p->roomHas(g.room, [](const QJsonObject& r) { return r.value("exists").toBool(); }));
        ASSERT_TRUE(p->click(g.room, "Btn_LoadRec"));
        const QString lessons = QLatin1String(g.list);
        const QString name = QString::fromUtf8(g.name);
        QJsonObject last;
        EXPECT_TRUE(p->waitFor(
            in(lessons, "rows", {{"name", "LstView_ScrResult"}}),
            [&](const QJsonObject& r) {
                const QJsonArray rows = r.value("rows").toArray();
                return rows.size() == 1 && rows.first().toArray().contains(name);
            },
            kWaitMs, &last))
            << compact(last).toStdString();
        // Opened, it plays: the list closes, no box says it is broken, and the
        // room's load button is back.
        ASSERT_TRUE(p->call(in(lessons, "activate", {{"name", "LstView_ScrResult"}, {"row", 0}})).value("ok").toBool());
        EXPECT_TRUE(
            p->waitFor({{"cmd", "windows"}}, [&](const QJsonObject& w) { return !compact(w).contains(lessons); }));
        EXPECT_TRUE(p->roomHas(g.room, [](const QJsonObject&) { return true; }));
        EXPECT_TRUE(p->controls(g.room).value("Btn_LoadRec").toObject().value("enabled").toBool());
        EXPECT_TRUE(p->boxes().isEmpty()) << p->boxes().join(u'|').toStdString();
    }
}

TEST_F(DemoWorldProgramsTest, TheScriptedRoomsSeatNoneOfTheProgramsUsers) {
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    QJsonObject rows;
    ASSERT_TRUE(b->waitFor(
        {{"cmd", "hall"}, {"roomRows", QJsonArray{1, 2, 3}}},
        [&](const QJsonObject& h) {
            rows = h.value("roomRows").toObject();
            return rows.value("1").toArray().size() > 6 && rows.value("3").toArray().size() > 6;
        },
        kWaitMs));
    const QStringList notes{QStringLiteral("友谊对局"), QStringLiteral("谁来下一盘？让先让子都可以，输了请喝茶"),
                            QStringLiteral("布局讲座")};
    for (int room = 1; room <= 3; ++room) {
        const QJsonArray row = rows.value(QString::number(room)).toArray();
        SCOPED_TRACE(QJsonDocument(row).toJson(QJsonDocument::Compact).toStdString());
        for (const char* nick : {"Demo", "Ruoshui", "Beifeng"}) EXPECT_FALSE(row.contains(QString::fromLatin1(nick)));
        EXPECT_TRUE(row.contains(notes.at(room - 1)));
    }
}

}  // namespace
}  // namespace demo_world_programs_test
}  // namespace programs
