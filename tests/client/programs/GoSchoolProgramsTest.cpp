// A Go lesson between two real programs: the teacher's program goes away
// during the lesson; the attendee's room waits for him. Back in time, he
// gets his room with the lesson's board; not back in time, the attendee's
// room shows the lesson over. The teacher hands the microphone to a raised
// hand and gets it back.

#include "ProgramsFixture.h"

#include <algorithm>

namespace programs {
namespace go_school_programs_test {

constexpr int kTeacherRoom = 1;
constexpr int kAttendeeRoom = 4;
const QString kTeacherAway = QStringLiteral("断线了，请稍候。");
const QString kTeacherLeft = QStringLiteral("老师已离开教室。");

class GoSchoolProgramsTest : public ProgramsTest {
protected:
    // u1002 opens a lesson with voice, u1001 comes in, and the teacher puts
    // three stones on the free board, which the attendee follows.
    void beginLesson() {
        teacher = open(QStringLiteral("u1002"), kGo);
        attendee = open(QStringLiteral("u1001"), kGo);
        ASSERT_TRUE(teacher && attendee);
        ASSERT_TRUE(teacher->call("school", {{"do", "lesson"}}).value("ok").toBool());
        const auto opened = [&] { return teacher->call("roomOfType", {{"type", kTeacherRoom}}).value("room").toInt(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened() > 0; }, kWaitMs));
        room = opened();
        // The attendee's hall lists the lesson with its description.
        ASSERT_TRUE(attendee->waitFor({{"cmd", "hall"}, {"rooms", QJsonArray{room}}}, [&](const QJsonObject& h) {
            return h.value("rooms").toObject().value(QString::number(room)).isObject();
        }));
        attendee->call("enter", {{"room", room}});
        ASSERT_TRUE(attendee->roomHas(room, [](const QJsonObject& r) {
            return r.value("type").toInt() == kAttendeeRoom;
        })) << compact(attendee->room(room)).toStdString();
        for (const auto& [x, y] : {std::pair{3, 3}, std::pair{15, 15}, std::pair{9, 9}})
            teacher->call("play", {{"room", room}, {"move", QJsonObject{{"x", x}, {"y", y}}}});
        ASSERT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) {
            return r.value("board").toString().count('X') == 2;
        })) << compact(teacher->room(room)).toStdString();
        taught = teacher->room(room);
        ASSERT_TRUE(attendee->roomHas(room, [&](const QJsonObject& r) {
            return r.value("board") == taught.value("board");
        })) << compact(attendee->room(room)).toStdString();
    }

    // The attendee's room waits for the teacher: its countdown shows, or not.
    bool waitsForTeacher(bool waiting) {
        return attendee->waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("STmS_OwDisNet").toObject().value("visible").toBool() ==
                   waiting;
        });
    }
    // The attendee's line about the teacher shows text.
    bool ownerLabelShows(const QString& text) {
        return attendee->waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("Label_UsRmOwner")
                .toObject()
                .value("text")
                .toString()
                .contains(text);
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
    bool takeBackEnabled(bool enabled) {
        return teacher->waitFor({{"cmd", "widgets"}, {"room", room}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("SBtn_SdSet_RcPw").toObject().value("enabled").toBool() ==
                   enabled;
        });
    }
    static bool micWith(Program& p, qint32 room, const QString& usid, bool capturing) {
        return p.roomHas(room, [&](const QJsonObject& r) {
            return r.value("mic").toString() == usid && r.value("capturing").toBool() == capturing;
        });
    }

    Program* teacher = nullptr;
    Program* attendee = nullptr;
    qint32 room = -1;
    QJsonObject taught;
};

// Entering the lesson, the attendee is told in his chat pane that he may speak.
TEST_F(GoSchoolProgramsTest, TheAttendeeIsToldHeMaySpeakInTheRoom) {
    beginLesson();
    EXPECT_TRUE(attendee->waitFor({{"cmd", "widgets"}, {"room", room}}, [](const QJsonObject& w) {
        return w.value("controls")
            .toObject()
            .value("WB_ChatInfo")
            .toObject()
            .value("text")
            .toString()
            .contains(QStringLiteral("您可以在本房间发言。"));
    })) << attendee->text(room, "WB_ChatInfo").toStdString();
    EXPECT_TRUE(attendee->controls(room).value("Edit_Chat").toObject().value("enabled").toBool());
}

TEST_F(GoSchoolProgramsTest, ATeacherWhoseProgramWentAwayComesBackToHisLessonsBoard) {
    beginLesson();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(teacher->quit());
    EXPECT_TRUE(waitsForTeacher(true));
    EXPECT_TRUE(ownerLabelShows(kTeacherAway));
    EXPECT_EQ(attendee->room(room).value("board"), taught.value("board"));

    teacher = open(QStringLiteral("u1002"), kGo);
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(teacher->roomHas(room,
                                 [&](const QJsonObject& r) {
                                     return r.value("type").toInt() == kTeacherRoom &&
                                            r.value("board") == taught.value("board") &&
                                            r.value("mode") == taught.value("mode");
                                 }))
        << compact(teacher->room(room)).toStdString() << " against " << compact(taught).toStdString();
    EXPECT_TRUE(waitsForTeacher(false));

    // The lesson goes on from there.
    teacher->call("play", {{"room", room}, {"move", QJsonObject{{"x", 4}, {"y", 4}}}});
    ASSERT_TRUE(
        teacher->roomHas(room, [](const QJsonObject& r) { return r.value("board").toString().count('O') == 2; }));
    const QJsonObject next = teacher->room(room);
    EXPECT_TRUE(attendee->roomHas(room, [&](const QJsonObject& r) { return r.value("board") == next.value("board"); }))
        << compact(attendee->room(room)).toStdString();
}

// The attendee's teacher pane opens with the room's notice (its
// description in the hall); a room link in the chat pane enters that room.
TEST_F(GoSchoolProgramsTest, TheTeacherPaneShowsTheNoticeAndARoomLinkEntersItsRoom) {
    beginLesson();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(attendee->waitFor({{"cmd", "widgets"}, {"room", room}}, [](const QJsonObject& w) {
        return w.value("controls")
            .toObject()
            .value("WB_RmOwnerMsg")
            .toObject()
            .value("text")
            .toString()
            .contains(QStringLiteral("lesson"));
    })) << attendee->text(room, "WB_RmOwnerMsg").toStdString();
    // The link asks the server to enter room 2 (904).
    const auto entries = [&] {
        return std::count_if(peer.received().begin(), peer.received().end(),
                             [](const TestPeer::Received& r) { return r.op == 904 && r.msgType == 0; });
    };
    const auto before = entries();
    ASSERT_TRUE(
        attendee
            ->call("pageLink", {{"room", room}, {"name", "WB_ChatInfo"}, {"function", "set_cmrm"}, {"argument", "2"}})
            .value("ok")
            .toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return entries() > before; }, kWaitMs));
}

TEST_F(GoSchoolProgramsTest, ATeacherNotBackWhenTheWaitRunsOutHasEndedTheLesson) {
    peer.relay()->setTeacherWait(2);
    beginLesson();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(teacher->quit());
    EXPECT_TRUE(ownerLabelShows(kTeacherLeft));
    const QJsonObject controls = attendee->controls(room);
    for (const char* button : {"SBtn_SdSet_PHand", "SBtn_SdSet_Renp"})
        EXPECT_FALSE(controls.value(button).toObject().value("enabled").toBool()) << button;
}

// The teacher hands the microphone to the attendee who raised his hand:
// both rooms hold him as its holder, the teacher reads the notice and may
// take it back; taking it back returns it to the teacher in both rooms, and
// so does the holder's leaving.
TEST_F(GoSchoolProgramsTest, TheTeacherHandsTheMicrophoneToARaisedHandAndGetsItBack) {
    beginLesson();
    ASSERT_TRUE(attendee->click(room, "SBtn_SdSet_PHand"));
    ASSERT_TRUE(teacher->roomHas(
        room, [](const QJsonObject& r) { return r.value("hands").toArray().contains(QStringLiteral("u1001")); }));
    EXPECT_TRUE(takeBackEnabled(false));
    ASSERT_TRUE(teacher->call("school", {{"do", "menu"}, {"room", room}, {"user", "u1001"}, {"entry", "Mnu_Scl_SelPw"}})
                    .value("ok")
                    .toBool());
    EXPECT_TRUE(micWith(*attendee, room, QStringLiteral("u1001"), true));
    EXPECT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1001") && r.value("hands").toArray().isEmpty();
    })) << compact(teacher->room(room)).toStdString();
    EXPECT_TRUE(paneShows(*teacher, QStringLiteral("老师把话筒交给了 青山。")));
    EXPECT_TRUE(takeBackEnabled(true));

    ASSERT_TRUE(teacher->click(room, "SBtn_SdSet_RcPw"));
    EXPECT_TRUE(micWith(*attendee, room, QStringLiteral("u1002"), false));
    EXPECT_TRUE(teacher->roomHas(
        room, [](const QJsonObject& r) { return r.value("mic").toString() == QStringLiteral("u1002"); }));
    EXPECT_TRUE(paneShows(*teacher, QStringLiteral("老师收回了话筒。")));
    EXPECT_TRUE(takeBackEnabled(false));

    // Given again, the microphone comes back to the teacher when its holder
    // leaves the room, with the same notice.
    ASSERT_TRUE(attendee->click(room, "SBtn_SdSet_PHand"));
    ASSERT_TRUE(teacher->roomHas(
        room, [](const QJsonObject& r) { return r.value("hands").toArray().contains(QStringLiteral("u1001")); }));
    ASSERT_TRUE(teacher->call("school", {{"do", "menu"}, {"room", room}, {"user", "u1001"}, {"entry", "Mnu_Scl_SelPw"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(takeBackEnabled(true));
    ASSERT_TRUE(attendee->click(room, "Btn_RExtRoom"));
    EXPECT_TRUE(teacher->roomHas(room, [](const QJsonObject& r) {
        return r.value("mic").toString() == QStringLiteral("u1002") &&
               !r.value("users").toArray().contains(QStringLiteral("u1001"));
    })) << compact(teacher->room(room)).toStdString();
    EXPECT_TRUE(takeBackEnabled(false));
    EXPECT_EQ(teacher->text(room, "WB_ChatInfo").count(QStringLiteral("老师收回了话筒。")), 2);
}

}  // namespace go_school_programs_test
}  // namespace programs
