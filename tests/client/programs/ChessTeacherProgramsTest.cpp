// A chess lesson between two real programs through the test peer, in each
// chess game: the teacher opens a school room with voice and records the
// lesson, the student comes in. The teacher's board steps (a new board,
// moves, a study with a mark, a position set up piece by piece and played
// from) reach the student's board in their order; a raised hand and the
// microphone go both ways; the teacher's tone reaches the student over the
// connection and over UDP; the recorded lesson plays back in the student's
// playback room with the teacher's board at every moment and the teacher's
// voice. A student coming into a lesson in progress holds the teacher's
// board, and chat lines reach everyone in the room. A teacher whose program
// goes away is waited for, and comes back in a new program to his lesson.

#include "ProgramsFixture.h"

#include <QFileInfo>

#include <functional>
#include <vector>

namespace programs {
namespace {

constexpr int kStepMs = 2000;

QJsonObject onSquare(int x, int y) { return {{"at", QJsonArray{x, y}}}; }

// A set-up piece: its menu entry and square.
struct SetUpPiece {
    const char* entry;
    QJsonObject square;
};

// One game's lesson: what the teacher does and what the boards then hold.
struct Lesson {
    int game;
    QString name;
    QString fileSuffix;
    qint32 replayRoom;
    int squares;
    std::vector<QJsonObject> opening;  // two moves on a new board
    QJsonObject studyMove;
    QJsonObject studyMark;
    std::vector<SetUpPiece> setUp;  // both kings, then one more piece
    QJsonObject setUpMark;
    QJsonObject lastMove;  // from the set-up position
    // A choice the last move asks for (the promoted piece), if any.
    const char* lastChoice = nullptr;
    const char* picturePrefix;
};

// The teacher's board at one moment of the recording.
struct Moment {
    int tick = 0;
    QString board;
    int mode = 0;
    int marks = 0;
};

class ChessTeacherProgramsTest : public ProgramsTest {
protected:
    QJsonObject school(Program& p, QJsonObject args) { return p.call("school", args); }

    // The teacher's step: it shows on the student's board as on the
    // teacher's, and the moment (the recording's tick) is kept for the
    // playback.
    static bool sameBoard(const QJsonObject& a, const QJsonObject& b) {
        return a.value("board") == b.value("board") && a.value("mode") == b.value("mode") &&
               a.value("marks") == b.value("marks");
    }
    // Every step changes the teacher's board, its mode or its marks.
    bool step(const std::function<bool()>& act, const char* what) {
        const QJsonObject before = teacher->room(room);
        if (!act()) {
            ADD_FAILURE() << what << ": " << teacher->lastError().toStdString();
            return false;
        }
        if (!teacher->roomHas(room, [&](const QJsonObject& t) { return !sameBoard(t, before); })) {
            ADD_FAILURE() << what << ": the teacher's board stayed " << compact(before).toStdString();
            return false;
        }
        const QJsonObject t = teacher->room(room);
        const auto same = [&](const QJsonObject& s) { return sameBoard(s, t); };
        if (!student->roomHas(room, same)) {
            ADD_FAILURE() << what << ": the student's board " << compact(student->room(room)).toStdString()
                          << " is not the teacher's " << compact(t).toStdString();
            return false;
        }
        moments.push_back(
            {t.value("tick").toInt(), t.value("board").toString(), t.value("mode").toInt(), t.value("marks").toInt()});
        // The next step comes later in the lesson.
        return teacher->advance(kStepMs);
    }
    bool click(const char* name) {
        return teacher->call("click", {{"room", room}, {"name", name}}).value("ok").toBool();
    }
    bool action(const char* name) {
        return teacher->call("action", {{"room", room}, {"name", name}}).value("ok").toBool();
    }
    bool play(QJsonObject move) { return teacher->call("play", {{"room", room}, {"move", move}}).value("ok").toBool(); }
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
    QString picture(const Lesson& l, const char* what) const {
        return QStringLiteral(MBNQ_SCREENSHOT_DIR "/programs") + QLatin1String(l.picturePrefix) + QLatin1String(what) +
               QStringLiteral(".png");
    }

    // The teacher's school room with voice; false when none opened.
    bool openLesson() {
        if (!school(*teacher, {{"do", "lesson"}}).value("ok").toBool()) return false;
        const auto opened = [&] { return teacher->call("roomOfType", {{"type", 1}}).value("room").toInt(); };
        if (!QTest::qWaitFor([&] { return opened() > 0; }, kWaitMs)) return false;
        room = opened();
        return true;
    }
    void holdLesson(const Lesson& l);
    // u1002 opens a lesson, u1001 comes in, and the teacher plays first on a new board.
    void beginLesson(int game, const QJsonObject& first);
    void lateStudentAndChat(int game, const QJsonObject& first, const QJsonObject& second);
    void teacherComesBack(int game, const QJsonObject& first, const QJsonObject& second);
    void studentPostsDiagram(int game, const QJsonObject& first, const QString& window);
    // The student posts the position of his study window to the room with a
    // note (a study of it begun first when asked); false when the window
    // offers no way to the room.
    bool postDiagram(const QString& window, const QString& note, bool beginStudy) {
        if (beginStudy && !student->call("click", {{"window", window}, {"name", "Btn_Study"}}).value("ok").toBool())
            return false;
        return student->call("type", {{"window", window}, {"name", "Memo_ScmDgm"}, {"text", note}})
                   .value("ok")
                   .toBool() &&
               student->call("click", {{"window", window}, {"name", "Btn_SdScmDgm"}}).value("ok").toBool() &&
               student->call("action", {{"window", window}, {"name", "PMenu_ToRoom"}}).value("ok").toBool();
    }
    // The student's room waits for the teacher: its countdown shows, or not.
    bool waitsForTeacher(bool waiting) {
        return student->waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("STmS_OwDisNet").toObject().value("visible").toBool() ==
                   waiting;
        });
    }
    // Some pane of p's room shows the line.
    bool paneShows(Program& p, const QString& line) {
        return p.waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            const QJsonObject controls = w.value("controls").toObject();
            for (auto it = controls.begin(); it != controls.end(); ++it)
                if (it.key() != QLatin1String("Edit_Chat") && it->toObject().value("text").toString().contains(line))
                    return true;
            return false;
        });
    }

    Program* teacher = nullptr;
    Program* student = nullptr;
    qint32 room = -1;
    std::vector<Moment> moments;
};

void ChessTeacherProgramsTest::holdLesson(const Lesson& l) {
    teacher = open(QStringLiteral("u1002"), l.game);
    student = open(QStringLiteral("u1001"), l.game);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(student, nullptr);

    // The teacher's room with voice, recording from its start.
    ASSERT_TRUE(openLesson());
    ASSERT_TRUE(school(*teacher, {{"do", "record"}, {"room", room}, {"name", l.name}}).value("ok").toBool());
    ASSERT_TRUE(student->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 4; }));
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) { return r.value("others").toBool(); }));

    // A new board and two moves.
    ASSERT_TRUE(step([&] { return click("Btn_NewBoard"); }, "new board"));
    ASSERT_TRUE(step([&] { return play(l.opening[0]); }, "first move"));
    ASSERT_TRUE(step([&] { return play(l.opening[1]); }, "second move"));
    // A study: a move, a letter mark, the marks cleared, the study closed.
    ASSERT_TRUE(step([&] { return click("Btn_Study"); }, "study"));
    ASSERT_TRUE(step([&] { return play(l.studyMove); }, "study move"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add") && click("Btn_AddCht") && play(l.studyMark); }, "mark"));
    EXPECT_EQ(student->room(room).value("marks").toInt(), 1);
    ASSERT_TRUE(step([&] { return click("Btn_ClearMark"); }, "marks cleared"));
    ASSERT_TRUE(step([&] { return click("Btn_Restore"); }, "study closed"));
    EXPECT_EQ(teacher->room(room).value("mode").toInt(), 4);

    // A position set up piece by piece with a mark, then played from.
    ASSERT_TRUE(step([&] { return click("Btn_ClearSGF"); }, "cleared"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add"); }, "set-up"));
    for (const SetUpPiece& piece : l.setUp)
        ASSERT_TRUE(step([&] { return action(piece.entry) && play(piece.square); }, piece.entry));
    ASSERT_TRUE(step([&] { return click("Btn_AddCht") && play(l.setUpMark); }, "set-up mark"));
    ASSERT_TRUE(step([&] { return click("ChkBox_Add"); }, "set-up ended"));
    ASSERT_TRUE(step(
        [&] {
            if (!play(l.lastMove)) return false;
            if (!l.lastChoice) return true;
            return teacher->waitForModal("ichess::TDialogPawnChange") &&
                   teacher->call("click", {{"modal", true}, {"name", l.lastChoice}}).value("ok").toBool() &&
                   teacher->call("click", {{"modal", true}, {"name", "Btn_Ok"}}).value("ok").toBool();
        },
        "last move"));
    const QJsonObject taught = teacher->room(room);
    EXPECT_EQ(taught.value("mode").toInt(), 2);
    EXPECT_EQ(taught.value("board").toString().count(QLatin1Char('.')), l.squares - int(l.setUp.size()));
    teacher->call("grab", {{"room", room}, {"file", picture(l, "TeacherRoom")}});

    // A hand raised and the microphone given; the teacher takes it back.
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "SBtn_SdSet_PHand"}}).value("ok").toBool());
    ASSERT_TRUE(teacher->roomHas(
        room, [](const QJsonObject& r) { return r.value("hands").toArray().contains(QStringLiteral("u1001")); }));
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
    student->call("grab", {{"room", room}, {"file", picture(l, "StudentRoom")}});

    // Past the eight minutes a lesson needs, the recording stops and is written.
    ASSERT_TRUE(teacher->advance(8 * 60 * 1000 + kStepMs));
    ASSERT_TRUE(click("Btn_StopRec"));
    ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) { return !r.value("recording").toBool(); }));
    const QString file = teacher->room(room).value("lessonFile").toString();
    ASSERT_TRUE(file.endsWith(l.name + l.fileSuffix)) << file.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));

    // The student leaves (one voice room at a time) and plays the file
    // back: the teacher's board at every moment, and the teacher's voice.
    ASSERT_TRUE(student->call("click", {{"room", room}, {"name", "Btn_RExtRoom"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return student->call("roomOfType", {{"type", 4}}).value("room").toInt() == 0;
        },
        kWaitMs));
    const QJsonObject replay = school(*student, {{"do", "replay"}, {"file", file}});
    ASSERT_TRUE(replay.value("ok").toBool()) << compact(replay).toStdString();
    int ticked = 0;
    for (const Moment& m : moments) {
        ASSERT_TRUE(school(*student, {{"do", "ticks"}, {"n", m.tick + 1 - ticked}}).value("ok").toBool());
        ticked = m.tick + 1;
        const QJsonObject shown = student->room(l.replayRoom);
        EXPECT_EQ(shown.value("board").toString(), m.board) << "at tick " << m.tick;
        EXPECT_EQ(shown.value("mode").toInt(), m.mode) << "at tick " << m.tick;
        EXPECT_EQ(shown.value("marks").toInt(), m.marks) << "at tick " << m.tick;
    }
    EXPECT_TRUE(hearsTone(*student, 0));
    student->call("grab", {{"room", l.replayRoom}, {"file", picture(l, "LessonReplay")}});
}

void ChessTeacherProgramsTest::beginLesson(int game, const QJsonObject& first) {
    teacher = open(QStringLiteral("u1002"), game);
    student = open(QStringLiteral("u1001"), game);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(student, nullptr);
    ASSERT_TRUE(openLesson());
    ASSERT_TRUE(student->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("type").toInt() == 4; }));
    ASSERT_TRUE(step([&] { return click("Btn_NewBoard"); }, "new board"));
    ASSERT_TRUE(step([&] { return play(first); }, "first move"));
}

// A student who comes into a lesson in progress holds the teacher's board
// and follows the next step; a student's chat line reaches the teacher and
// the other student.
void ChessTeacherProgramsTest::lateStudentAndChat(int game, const QJsonObject& first, const QJsonObject& second) {
    beginLesson(game, first);
    if (HasFatalFailure()) return;

    Program* late = open(QStringLiteral("u1003"), game);
    ASSERT_NE(late, nullptr);
    ASSERT_TRUE(late->call("enter", {{"room", room}}).value("ok").toBool());
    const QJsonObject taught = teacher->room(room);
    EXPECT_TRUE(late->roomHas(room, [&](const QJsonObject& r) { return sameBoard(r, taught); }))
        << compact(late->room(room)).toStdString() << " against " << compact(taught).toStdString();
    ASSERT_TRUE(step([&] { return play(second); }, "second move"));
    const QJsonObject next = teacher->room(room);
    EXPECT_TRUE(late->roomHas(room, [&](const QJsonObject& r) { return sameBoard(r, next); }))
        << compact(late->room(room)).toStdString();

    const QString line = QStringLiteral("老师，这步为什么好？");
    ASSERT_TRUE(student->call("type", {{"room", room}, {"name", "Edit_Chat"}, {"text", line}}).value("ok").toBool());
    ASSERT_TRUE(student->call("enter-key", {{"room", room}, {"name", "Edit_Chat"}}).value("ok").toBool());
    for (Program* p : {teacher, student, late}) EXPECT_TRUE(paneShows(*p, line)) << p->user().toStdString();
    late->call("grab", {{"room", room},
                        {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsChsLateStudent%1.png").arg(game)}});
}

// The teacher's program goes away during a lesson: the student's room shows
// the teacher gone and waits for him; he logs in again in a new program,
// which holds his room with the lesson's board, the student's room takes
// him back, and the next step reaches the student.
void ChessTeacherProgramsTest::teacherComesBack(int game, const QJsonObject& first, const QJsonObject& second) {
    beginLesson(game, first);
    if (HasFatalFailure()) return;
    const QJsonObject taught = teacher->room(room);

    ASSERT_TRUE(teacher->quit());
    EXPECT_TRUE(waitsForTeacher(true));
    // The wait of a minute in minutes and seconds, running.
    const QString wait = student->text(room, "STmS_OwDisNet");
    EXPECT_TRUE(wait == QStringLiteral("01:00") || wait.startsWith(QStringLiteral("00:5"))) << wait.toStdString();
    EXPECT_TRUE(student->roomHas(room, [](const QJsonObject& r) { return r.value("users") == QJsonArray{"u1001"}; }))
        << compact(student->room(room)).toStdString();
    EXPECT_TRUE(paneShows(*student, QStringLiteral("断线了，请稍候。")));
    EXPECT_TRUE(student->roomHas(room, [&](const QJsonObject& r) { return sameBoard(r, taught); }));
    student->call("grab", {{"room", room},
                           {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsChsTeacherAway%1.png").arg(game)}});

    teacher = open(QStringLiteral("u1002"), game);
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(teacher->roomHas(
        room, [&](const QJsonObject& r) { return r.value("type").toInt() == 1 && sameBoard(r, taught); }))
        << compact(teacher->room(room)).toStdString() << " against " << compact(taught).toStdString();
    EXPECT_TRUE(waitsForTeacher(false));
    // The teacher's row comes back under the student's own (two rows are not sorted).
    EXPECT_TRUE(student->roomHas(room, [](const QJsonObject& r) {
        return r.value("users") == QJsonArray{"u1001", "u1002"};
    })) << compact(student->room(room)).toStdString();
    EXPECT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) { return r.value("others").toBool(); }));
    ASSERT_TRUE(step([&] { return play(second); }, "the lesson goes on"));
    teacher->call("grab", {{"room", room},
                           {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsChsTeacherBack%1.png").arg(game)}});
}

// A student posts the lesson's position from his study window: the teacher
// and the other student keep the diagram, its note shows in their chat
// panes, and its link opens their study windows on the student's position.
// Once the teacher forbids diagrams the student's window posts none.
void ChessTeacherProgramsTest::studentPostsDiagram(int game, const QJsonObject& first, const QString& window) {
    beginLesson(game, first);
    if (HasFatalFailure()) return;
    Program* other = open(QStringLiteral("u1003"), game);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->call("enter", {{"room", room}}).value("ok").toBool());
    const QJsonObject taught = teacher->room(room);
    ASSERT_TRUE(other->roomHas(room, [&](const QJsonObject& r) { return sameBoard(r, taught); }));

    ASSERT_TRUE(student->click(room, "Btn_RStudy"));
    ASSERT_TRUE(
        student->roomHas(room, [](const QJsonObject& r) { return !r.value("studyWindow").toString().isEmpty(); }));
    const QString posted = student->room(room).value("studyWindow").toString();
    EXPECT_EQ(posted, taught.value("board").toString());
    const QString note = QStringLiteral("这个局面怎么走？");
    ASSERT_TRUE(postDiagram(window, note, true)) << student->lastError().toStdString();
    const auto kept = [](const QJsonObject& r) { return r.value("diagrams").toArray().size() == 1; };
    // A student's diagram is a line of the chat pane, not of the teacher's.
    for (Program* p : {teacher, student, other}) {
        EXPECT_TRUE(p->roomHas(room, kept)) << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
        EXPECT_TRUE(p->waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("WB_ChatInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(note);
        })) << p->user().toStdString();
        EXPECT_FALSE(p->text(room, "WB_RmOwnerMsg").contains(note)) << p->user().toStdString();
    }
    for (Program* p : {teacher, other}) {
        const QString id = p->room(room).value("diagrams").toArray().first().toString();
        ASSERT_FALSE(id.isEmpty());
        ASSERT_TRUE(
            p->call("pageLink", {{"room", room}, {"name", "WB_ChatInfo"}, {"function", "set_scdg"}, {"argument", id}})
                .value("ok")
                .toBool())
            << p->user().toStdString();
        EXPECT_TRUE(p->roomHas(room, [&](const QJsonObject& r) { return r.value("studyWindow").toString() == posted; }))
            << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
    }
    other->call("grab", {{"window", window},
                         {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsChsSchoolDiagram%1.png").arg(game)}});

    // Forbidden: the notice reaches the student, whose window posts no more.
    ASSERT_TRUE(teacher->call("action", {{"room", room}, {"name", "Menu_Set_FDgm"}}).value("ok").toBool());
    ASSERT_TRUE(paneShows(*student, QStringLiteral("老师禁止了自由摆谱")));
    EXPECT_FALSE(postDiagram(window, note, false));
    ASSERT_TRUE(student->click(room, "Btn_RStudy"));
    EXPECT_FALSE(postDiagram(window, note, true));
    QTest::qWait(500);
    EXPECT_EQ(teacher->room(room).value("diagrams").toArray().size(), 1);
}

TEST_F(ChessTeacherProgramsTest, AChineseChessStudentsDiagramReachesTheTeacherAndTheOtherStudent) {
    studentPostsDiagram(1, fromTo(7, 7, 4, 7), QStringLiteral("cchess::TDlgCChsQPStudy"));
}

TEST_F(ChessTeacherProgramsTest, AChessStudentsDiagramReachesTheTeacherAndTheOtherStudent) {
    studentPostsDiagram(2, fromTo(4, 6, 4, 4), QStringLiteral("ichess::TDlgIChsQPStudy"));
}

TEST_F(ChessTeacherProgramsTest, AChineseChessTeacherWhoseProgramWentAwayComesBackToHisLesson) {
    teacherComesBack(1, fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2));
}

TEST_F(ChessTeacherProgramsTest, AChessTeacherWhoseProgramWentAwayComesBackToHisLesson) {
    teacherComesBack(2, fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3));
}

TEST_F(ChessTeacherProgramsTest, AChineseChessStudentComingLateHoldsTheLessonAndChatReachesAll) {
    lateStudentAndChat(1, fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2));
}

TEST_F(ChessTeacherProgramsTest, AChessStudentComingLateHoldsTheLessonAndChatReachesAll) {
    lateStudentAndChat(2, fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3));
}

// Chinese chess: the central cannon and the horse's answer; a study horse;
// generals and a chariot set up, the chariot then runs up its file.
TEST_F(ChessTeacherProgramsTest, AChineseChessLessonReachesTheStudentAndPlaysBackAsItWasTaught) {
    const Lesson l{1,
                   QStringLiteral("象棋第一课"),
                   QStringLiteral(".cgd"),
                   -200,
                   90,
                   {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2)},
                   fromTo(1, 9, 2, 7),
                   onSquare(4, 4),
                   {{"MN_Rd_King", onSquare(4, 9)}, {"MN_BK_King", onSquare(3, 0)}, {"MN_Rd_Che", onSquare(0, 9)}},
                   onSquare(5, 5),
                   fromTo(0, 9, 0, 1),
                   nullptr,
                   "CChs"};
    holdLesson(l);
}

// International chess: e4 e5 and a study knight; both kings and a white
// pawn on a7 set up, the pawn then becomes a knight chosen in the dialog.
TEST_F(ChessTeacherProgramsTest, AChessLessonWithAPromotionReachesTheStudentAndPlaysBackAsItWasTaught) {
    const Lesson l{2,
                   QStringLiteral("国际象棋第一课"),
                   QStringLiteral(".igd"),
                   -300,
                   64,
                   {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3)},
                   fromTo(6, 7, 5, 5),
                   onSquare(3, 3),
                   {{"MN_WT_King", onSquare(4, 7)}, {"MN_BK_King", onSquare(4, 0)}, {"MN_WT_Bing", onSquare(0, 1)}},
                   onSquare(5, 5),
                   fromTo(0, 1, 0, 0),
                   "Image_Knight",
                   "IChs"};
    holdLesson(l);
    if (HasFatalFailure()) return;
    // The pawn became the knight on every board.
    EXPECT_EQ(teacher->room(room).value("board").toString()[0], QLatin1Char('N'));
    EXPECT_EQ(student->room(-300).value("board").toString()[0], QLatin1Char('N'));
}

// The teacher's user list of a lesson: rows keep the order they came in
// while there are three; with four, a change of the microphone sorts the
// list, a raised hand right under the teacher (who holds the microphone
// again). Raised hands change only their rows' images.
TEST_F(ChessTeacherProgramsTest, TheTeachersListSortsOnlyFromFourRows) {
    teacher = open(QStringLiteral("u1002"), 1);
    student = open(QStringLiteral("u1001"), 1);
    Program* other = open(QStringLiteral("u1003"), 1);
    Program* fourth = open(QStringLiteral("demo"), 1);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(student, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(fourth, nullptr);
    ASSERT_TRUE(openLesson());
    const auto listed = [&](Program& p, const QStringList& users) {
        const QJsonArray want = QJsonArray::fromStringList(users);
        const bool shown = p.roomHas(room, [&](const QJsonObject& r) { return r.value("users") == want; });
        EXPECT_TRUE(shown) << compact(p.room(room)).toStdString();
        return shown;
    };
    const auto teacherHas = [&](const QString& mic, const QStringList& hands) {
        const QJsonArray want = QJsonArray::fromStringList(hands);
        const bool has = teacher->roomHas(
            room, [&](const QJsonObject& r) { return r.value("mic") == mic && r.value("hands") == want; });
        EXPECT_TRUE(has) << compact(teacher->room(room)).toStdString();
        return has;
    };
    ASSERT_TRUE(student->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(listed(*teacher, {"u1002", "u1001"}));
    ASSERT_TRUE(other->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(listed(*teacher, {"u1002", "u1001", "u1003"}));
    // Each student's own row came first, the others as the room listed them.
    ASSERT_TRUE(listed(*student, {"u1001", "u1002", "u1003"}));
    ASSERT_TRUE(listed(*other, {"u1003", "u1002", "u1001"}));
    // Three rows: the hand of the last student, then the microphone handed
    // to him (his hand goes down), leave the order as it was.
    ASSERT_TRUE(other->call("click", {{"room", room}, {"name", "SBtn_SdSet_PHand"}}).value("ok").toBool());
    ASSERT_TRUE(teacherHas(QStringLiteral("u1002"), {"u1003"}));
    EXPECT_TRUE(listed(*teacher, {"u1002", "u1001", "u1003"}));
    ASSERT_TRUE(school(*teacher, {{"do", "menu"}, {"room", room}, {"user", "u1003"}, {"entry", "Mnu_Scl_SelPw"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(teacherHas(QStringLiteral("u1003"), {}));
    EXPECT_TRUE(listed(*teacher, {"u1002", "u1001", "u1003"}));
    // A fourth row comes last; his raised hand keeps the order too.
    ASSERT_TRUE(fourth->call("enter", {{"room", room}}).value("ok").toBool());
    ASSERT_TRUE(listed(*teacher, {"u1002", "u1001", "u1003", "demo"}));
    ASSERT_TRUE(fourth->call("click", {{"room", room}, {"name", "SBtn_SdSet_PHand"}}).value("ok").toBool());
    ASSERT_TRUE(teacherHas(QStringLiteral("u1003"), {"demo"}));
    EXPECT_TRUE(listed(*teacher, {"u1002", "u1001", "u1003", "demo"}));
    teacher->call("grab",
                  {{"room", room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsCChsTeacherUsers.png")}});
    // The microphone back with the teacher sorts the four rows: the raised
    // hand right under the teacher.
    ASSERT_TRUE(click("SBtn_SdSet_RcPw"));
    const bool sorted = teacher->roomHas(room, [](const QJsonObject& r) {
        const QJsonArray users = r.value("users").toArray();
        return users.size() == 4 && users[0] == "u1002" && users[1] == "demo";
    });
    EXPECT_TRUE(sorted) << compact(teacher->room(room)).toStdString();
}

}  // namespace
}  // namespace programs
