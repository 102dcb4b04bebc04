// A study diagram posted to the hall between real Go programs: a watcher of
// a game posts the position of his watching window with a note; a user in
// the hall sees the line with the poster's name and the note, and its link
// opens his own watching window on the same position.

#include "ProgramsFixture.h"

namespace programs {
namespace go_hall_diagram_programs_test {

const QString kStudy = QStringLiteral("TDialogGameLookOn");

QJsonObject inStudy(const char* cmd, QJsonObject args = {}) {
    args.insert("cmd", QLatin1String(cmd));
    args.insert("window", kStudy);
    return args;
}

class GoHallDiagramProgramsTest : public ProgramsTest {};

TEST_F(GoHallDiagramProgramsTest, AWatchersDiagramPostedToTheHallReachesAHallUserAndOpensOnItsPosition) {
    Program* black = open("demo", kGo);
    Program* white = open("u1002", kGo);
    Program* watcher = open("u1003", kGo);
    Program* reader = open("u1001", kGo);
    ASSERT_TRUE(black && white && watcher && reader);
    const qint32 room =
        pair(*black, *white, kGoConditions,
             {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}});
    ASSERT_GT(room, 0);
    watcher->call("enter", {{"room", room}});
    ASSERT_TRUE(watcher->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 3; }));
    const auto three = {black, white, watcher};
    ASSERT_TRUE(move(*black, room, at(2, 2), three));
    ASSERT_TRUE(move(*white, room, at(6, 6), three));
    ASSERT_TRUE(move(*black, room, at(2, 6), three));

    // The watcher studies the game in his watching window and posts it to the hall.
    ASSERT_TRUE(watcher->click(room, "Btn_RStudy"));
    QJsonObject posted;
    ASSERT_TRUE(watcher->waitFor(
        {{"cmd", "goStudy"}}, [](const QJsonObject& s) { return s.value("moves").toInt() == 3; }, kWaitMs, &posted))
        << compact(posted).toStdString();
    const QString note = QStringLiteral("黑棋这手好棋");
    ASSERT_TRUE(watcher->call(inStudy("click", {{"name", "Btn_Study"}})).value("ok").toBool());
    ASSERT_TRUE(watcher->call(inStudy("type", {{"name", "Memo_ScmDgm"}, {"text", note}})).value("ok").toBool());
    ASSERT_TRUE(watcher->call(inStudy("click", {{"name", "Btn_SdScmDgm"}})).value("ok").toBool());
    ASSERT_TRUE(watcher->call(inStudy("action", {{"name", "PMenu_ToHall"}})).value("ok").toBool())
        << watcher->lastError().toStdString();

    // The hall user sees the line with the poster's name and the note.
    QJsonObject hall;
    ASSERT_TRUE(reader->waitFor(
        {{"cmd", "hall"}},
        [&](const QJsonObject& h) {
            const QString chat = h.value("chat").toString();
            return h.value("diagrams").toArray().size() == 1 && chat.contains(note) &&
                   chat.contains(QStringLiteral("Beifeng"));
        },
        kWaitMs, &hall))
        << compact(hall).toStdString();
    // Its link opens the reader's watching window on the posted position, of no room.
    const QString id = hall.value("diagrams").toArray().first().toString();
    ASSERT_TRUE(reader->call("pageLink", {{"name", "WBsw_HallInfo"}, {"function", "set_scdg"}, {"argument", id}})
                    .value("ok")
                    .toBool())
        << reader->lastError().toStdString();
    QJsonObject opened;
    ASSERT_TRUE(reader->waitFor(
        {{"cmd", "goStudy"}}, [](const QJsonObject& s) { return s.value("ok").toBool(); }, kWaitMs, &opened));
    EXPECT_EQ(opened.value("board"), posted.value("board"));
    EXPECT_EQ(opened.value("room").toInt(), -1);
    // The poster's own hall lists it too.
    EXPECT_TRUE(watcher->waitFor(
        {{"cmd", "hall"}}, [](const QJsonObject& h) { return h.value("diagrams").toArray().size() == 1; }, kWaitMs));
}

}  // namespace go_hall_diagram_programs_test
}  // namespace programs
