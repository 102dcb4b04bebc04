// A Chinese chess lesson between two real programs through the test peer:
// the teacher opens a school room with voice and records the lesson, the
// student comes in. The teacher's board steps (a new board, moves, a study
// with a mark, a position set up piece by piece) reach the student's board
// in their order; a raised hand and the microphone go both ways; the
// teacher's tone reaches the student over the connection and over UDP; the
// recorded lesson plays back in the student's playback room with the
// teacher's board at every moment and the teacher's voice.

#include "ProgramsFixture.h"

#include <QFileInfo>

#include <vector>

namespace programs {
namespace {

constexpr int kCChess = 1;
constexpr int kStepMs = 2000;

// The teacher's board at one moment of the recording.
struct Moment {
    int tick = 0;
    QString board;
    int mode = 0;
    int marks = 0;
};

class CChessTeacherProgramsTest : public ProgramsTest {
protected:
    QJsonObject school(Program& p, QJsonObject args) { return p.call("school", args); }

    // The teacher's step: it shows on the student's board as on the
    // teacher's, and the moment (the recording's tick) is kept for the
    // playback.
    bool step(const std::function<bool()>& act, const char* what) {
        if (!act()) {
            ADD_FAILURE() << what << ": " << teacher->lastError().toStdString();
            return false;
        }
        const QJsonObject t = teacher->room(room);
        const auto same = [&](const QJsonObject& s) {
            return s.value("board") == t.value("board") && s.value("mode") == t.value("mode") &&
                   s.value("marks") == t.value("marks");
        };
        if (!student->roomHas(room, same)) {
            ADD_FAILURE() << what << ": the student's board " << compact(student->room(room)).toStdString()
                          << " is not the teacher's " << compact(t).toStdString();
            return false;
        }
        moments.push_back({t.value("tick").toInt(), t.value("board").toString(), t.value("mode").toInt(),
                           t.value("marks").toInt()});
        // The next step comes later in the lesson.
        return teacher->advance(kStepMs);
    }
    bool click(const char* name) { return teacher->call("click", {{"room", room}, {"name", name}}).value("ok").toBool(); }
    bool action(const char* name) {
        return teacher->call("action", {{"room", room}, {"name", name}}).value("ok").toBool();
    }
    bool play(QJsonObject move) { return teacher->call("play", {{"room", room}, {"move", move}}).value("ok").toBool(); }
    static QJsonObject move(int sx, int sy, int dx, int dy) {
        return {{"from", QJsonArray{sx, sy}}, {"to", QJsonArray{dx, dy}}};
    }
    static QJsonObject at(int x, int y) { return {{"at", QJsonArray{x, y}}}; }
    // The tone is heard by p from byte offset from on: some of it, and much
    // stronger than a frequency away from it.
    bool hearsTone(Program& p, double from) {
        QJsonObject heard;
        const bool some = QTest::qWaitFor(
            [&] {
                heard = school(p, {{"do", "heard"}, {"from", from}});
                return heard.value("bytes").toDouble() >= from + 20 * 320;
            },
            kWaitMs);
        EXPECT_TRUE(some) << compact(heard).toStdString();
        EXPECT_GT(heard.value("tone").toDouble(), 10 * heard.value("off").toDouble()) << compact(heard).toStdString();
        return some;
    }
    double heardBytes(Program& p) { return school(p, {{"do", "heard"}, {"from", 0}}).value("bytes").toDouble(); }

    Program* teacher = nullptr;
    Program* student = nullptr;
    qint32 room = -1;
    std::vector<Moment> moments;
};

TEST_F(CChessTeacherProgramsTest, ALessonReachesTheStudentAndPlaysBackAsItWasTaught) {
    teacher = open(QStringLiteral("u1002"), kCChess);
    student = open(QStringLiteral("u1001"), kCChess);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(student, nullptr);

    // The teacher's room with voice, recording from its start.
    ASSERT_TRUE(school(*teacher, {{"do", "lesson"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return teacher->call("roomOfType", {{"type", 1}}).value("room").toInt() > 0; },
                                kWaitMs));
    room = teacher->call("roomOfType", {{"type", 1}}).value("room").toInt();
    ASSERT_TRUE(school(*teacher, {{"do", "record"}, {"room", room}, {"name", QStringLiteral("象棋第一课")}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(student->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 4; }));
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) { return r.value("others").toBool(); }));

    // A new board, the central cannon and the horse's answer.
    ASSERT_TRUE(step([&] { return click("Btn_NewBoard"); }, "new board"));
    ASSERT_TRUE(step([&] { return play(move(7, 7, 4, 7)); }, "cannon"));
    ASSERT_TRUE(step([&] { return play(move(7, 0, 6, 2)); }, "horse"));
    // A study: a move, a letter mark, the marks cleared, the study closed.
    ASSERT_TRUE(step([&] { return click("Btn_Study"); }, "study"));
    ASSERT_TRUE(step([&] { return play(move(1, 9, 2, 7)); }, "study move"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add") && click("Btn_AddCht") && play(at(4, 4)); }, "mark"));
    EXPECT_EQ(student->room(room).value("marks").toInt(), 1);
    ASSERT_TRUE(step([&] { return click("Btn_ClearMark"); }, "marks cleared"));
    ASSERT_TRUE(step([&] { return click("Btn_Restore"); }, "study closed"));
    EXPECT_EQ(teacher->room(room).value("mode").toInt(), 4);

    // A position set up piece by piece with a mark, then played from.
    ASSERT_TRUE(step([&] { return click("Btn_ClearSGF"); }, "cleared"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add"); }, "set-up"));
    ASSERT_TRUE(step([&] { return action("MN_Rd_King") && play(at(4, 9)); }, "red general"));
    ASSERT_TRUE(step([&] { return action("MN_BK_King") && play(at(3, 0)); }, "black general"));
    ASSERT_TRUE(step([&] { return action("MN_Rd_Che") && play(at(0, 9)); }, "red chariot"));
    ASSERT_TRUE(step([&] { return click("Btn_AddCht") && play(at(5, 5)); }, "set-up mark"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add"); }, "set-up ended"));
    ASSERT_TRUE(step([&] { return play(move(0, 9, 0, 1)); }, "chariot"));
    const QJsonObject taught = teacher->room(room);
    EXPECT_EQ(taught.value("mode").toInt(), 2);
    EXPECT_EQ(taught.value("board").toString().count(QLatin1Char('.')), 90 - 3);
    teacher->call("grab", {{"room", room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsCChsTeacherRoom.png")}});

    // A hand raised and the microphone given; the teacher takes it back.
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "SBtn_SdSet_PHand"}}).value("ok").toBool());
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) {
        return r.value("hands").toArray().contains(QStringLiteral("u1001"));
    }));
    ASSERT_TRUE(school(*teacher, {{"do", "menu"}, {"room", room}, {"user", "u1001"}, {"entry", "Mnu_Scl_SelPw"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1001") && r.value("capturing").toBool();
    }));
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1001") && r.value("hands").toArray().isEmpty();
    }));
    ASSERT_TRUE(click("SBtn_SdSet_RcPw"));
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1002") && !r.value("capturing").toBool();
    }));

    // The teacher's tone over the connection, then over UDP.
    double before = heardBytes(*student);
    ASSERT_TRUE(school(*teacher, {{"do", "speak"}, {"ms", 1200}}).value("ok").toBool());
    ASSERT_TRUE(hearsTone(*student, before));
    ASSERT_TRUE(student->call("action", {{"room", room}, {"name", "Menu_SdRc_TCP"}}).value("ok").toBool());
    ASSERT_TRUE(student->call("action", {{"room", room}, {"name", "Menu_SdRc_UDP"}}).value("ok").toBool());
    QTest::qWait(300);
    before = heardBytes(*student);
    ASSERT_TRUE(school(*teacher, {{"do", "speak"}, {"ms", 1200}}).value("ok").toBool());
    ASSERT_TRUE(hearsTone(*student, before));

    // Past the eight minutes a lesson needs, the recording stops and is written.
    ASSERT_TRUE(teacher->advance(8 * 60 * 1000 + kStepMs));
    ASSERT_TRUE(click("Btn_StopRec"));
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) { return !r.value("recording").toBool(); }));
    const QString file = teacher->room(room).value("lessonFile").toString();
    ASSERT_TRUE(file.endsWith(QStringLiteral("象棋第一课.cgd"))) << file.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));

    // The student leaves (one voice room at a time) and plays the file
    // back: the teacher's board at every moment, and the teacher's voice.
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "Btn_RExtRoom"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return student->call("roomOfType", {{"type", 4}}).value("room").toInt() == 0; }, kWaitMs));
    const QJsonObject replay = school(*student, {{"do", "replay"}, {"file", file}});
    ASSERT_TRUE(replay.value("ok").toBool()) << compact(replay).toStdString();
    constexpr qint32 kReplayRoom = -200;
    int ticked = 0;
    for (const Moment& m : moments) {
        ASSERT_TRUE(school(*student, {{"do", "ticks"}, {"n", m.tick + 1 - ticked}}).value("ok").toBool());
        ticked = m.tick + 1;
        const QJsonObject shown = student->room(kReplayRoom);
        EXPECT_EQ(shown.value("board").toString(), m.board) << "at tick " << m.tick;
        EXPECT_EQ(shown.value("mode").toInt(), m.mode) << "at tick " << m.tick;
        EXPECT_EQ(shown.value("marks").toInt(), m.marks) << "at tick " << m.tick;
    }
    EXPECT_TRUE(hearsTone(*student, 0));
    student->call("grab",
                  {{"room", kReplayRoom}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsCChsLessonReplay.png")}});
}

}  // namespace
}  // namespace programs
