// The Chinese chess students' school room in the real main window, against
// a net-level teacher through the test peer in relay mode: the room opens
// from the entry state, the teacher's board actions so far and from then on
// reach the student's board in their order, the teacher's voice is heard
// over the connection and over UDP, the raised hand and the microphone go
// through the peer, the teacher's permissions reach the room, and leaving
// ends the voice and full screen.

#include "SchoolVoiceDoubles.h"

#include "client/app/CZKMFormSchool.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/cchess/school/CFrameCCHSSclLkOnRm.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/cilbc.h"
#include "tests/client/protocol/SchoolRelayClient.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

namespace main_window_cchs_school_test {

namespace {

using namespace cchess;
using schooltest::energyAt;
using schooltest::kTone;
using schooltest::tone;
using M = TKXCCSclLkOnMng;

constexpr qint32 kRoom = schooltest::kSchoolRoom;
constexpr qint32 kCChess = 1;

// A record of two moves between two named players.
QString lessonRecord(const platform::LanguageTexts& lang) {
    TKXCCQiPu record(lang, [](qint32) { return QString(); });
    record.game_red = QStringLiteral("讲师红");
    record.game_black = QStringLiteral("讲师黑");
    record.addLastStep(CXCCMovPs(QPoint(1, 7), QPoint(4, 7)));
    record.addLastStep(CXCCMovPs(QPoint(1, 0), QPoint(2, 2)));
    return record.get_SaveQiPuString();
}

SerObjectPtr roomOnly() { return std::make_unique<TKXGONETSERIntegerObject>(kRoom); }

SerObjectPtr roomAnd(net::SequenceBuilder inner) {
    return net::SequenceBuilder().integer(kRoom).sequence(inner).build();
}

net::SequenceBuilder move(int sx, int sy, int dx, int dy) {
    return std::move(net::SequenceBuilder().integer(sx).integer(sy).integer(dx).integer(dy));
}

class MainWindowCChsSchoolTest : public schooltest::ChsSchoolWindowTest {
protected:
    bool studentAndTeacher(TZKMForm& form) { return ChsSchoolWindowTest::studentAndTeacher(form, kCChess, 20000); }
    TFrameCCHSSclLkOnRm* enter(TZKMForm& form) {
        return ChsSchoolWindowTest::enter(form, [&] { return form.school().ccLookOnRoom(kRoom); });
    }
    static qint32 kindAt(const TFrameCCHSSclLkOnRm& room, int x, int y) {
        return room.board().the_board().stoneAt(QPoint(x, y)).c_type;
    }
};

TEST_F(MainWindowCChsSchoolTest, TheStudentsBoardFollowsTheTeachersActionsInOrder) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    // Before the student comes: a new board and the central cannon.
    teach(20310, roomOnly());
    teach(20326, roomAnd(move(7, 7, 4, 7)));

    TFrameCCHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_RoomType(), 4);
    EXPECT_EQ(room->get_ChessType(), kCChess);
    EXPECT_EQ(room->UsId_Owner, QStringLiteral("u1002"));
    EXPECT_TRUE(room->Is_SclWorking);
    EXPECT_TRUE(form.school().is_VoiceOutOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kindAt(*room, 4, 7) == KXCC_PAO; }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_NBPLAY);

    // The horse answers; a record is loaded and stepped, a study with a
    // mark begins, the mark is cleared and the study ends: the board ends
    // at the record's end with its lines on the record tab.
    teach(20326, roomAnd(move(7, 0, 6, 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kindAt(*room, 6, 2) == KXCC_MA; }, 5000));
    EXPECT_EQ(room->board().Ply_AddMoves().size(), 2);
    teach(20312, net::SequenceBuilder().integer(kRoom).string(lessonRecord(form.langTexts())).build());
    teach(20314, net::SequenceBuilder().integer(kRoom).integer(0).build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Index_QPStep == 1; }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_QP);
    EXPECT_EQ(kindAt(*room, 4, 7), KXCC_PAO);
    EXPECT_EQ(kindAt(*room, 6, 2), KXCC_NONE);
    teach(20318, net::SequenceBuilder().integer(kRoom).integer(1).build());
    teach(20330, roomOnly());
    teach(20306, roomAnd(std::move(net::SequenceBuilder().string("A").integer(4).integer(5))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Add_Marks().size() == 1; }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_QPSTUDY);
    EXPECT_EQ(room->board().Index_QPStep, 2);
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().contains(QStringLiteral("讲师红")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(form.langTexts().text(QStringLiteral("FMT_SCLQPSTD"))));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("讲师黑")));
    screenshot(form, "cchess_school_student_room.png");
    teach(20328, roomOnly());
    teach(20332, roomOnly());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Mng_Mode == M::MNGMODE_QP; }, 5000));
    EXPECT_TRUE(room->board().Add_Marks().isEmpty());

    // The board cleared: the record tab empties with it.
    teach(20300, roomOnly());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Memo_SGFInfo->toPlainText().isEmpty(); }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_NONE);
}

// A room the teacher holds no lesson in: the teacher's label says so, and
// the teacher's lines still go to his pane.
TEST_F(MainWindowCChsSchoolTest, WithoutALessonTheTeachersLinesStillGoToHisPane) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    TFrameCCHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    TKXCChsSclRoomState state;
    state.roomid = kRoom;
    state.ownerId = QStringLiteral("u1002");
    state.ownerNick = QStringLiteral("Ruoshui");
    state.users = {QStringLiteral("u1002"), QStringLiteral("demo")};
    // The room's state as the server sends it to a student entering.
    room->NtRec_IniRmInfo(state);
    EXPECT_FALSE(room->Is_SclWorking);
    EXPECT_EQ(room->Label_UsRmOwner->text(), form.langTexts().text(QStringLiteral("MSG_USRMOWNEREXIT")));
    EXPECT_EQ(room->UsId_Owner, QStringLiteral("u1002"));
    room->add_ChatMsgByUsid(QStringLiteral("u1002"), QStringLiteral("稍等片刻"));
    EXPECT_TRUE(room->WB_RmOwnerMsg->toPlainText().contains(QStringLiteral("稍等片刻")));
    EXPECT_FALSE(room->WB_ChatInfo->toPlainText().contains(QStringLiteral("稍等片刻")));
}

TEST_F(MainWindowCChsSchoolTest, TheStudentHearsTheTeacherRaisesAHandAndSpeaks) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    TFrameCCHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(speakers.empty());
    schooltest::RecordingSpeaker& speaker = *speakers.back();

    // The teacher's voice on the connection decodes to the tone: three
    // capture buffers of 20 frames (760 bytes each).
    const TKXIlbcCodec codec = form.RES_MIX->ilbcCodec();
    qint32 count = 0;
    const QByteArray block = enc_IlbcFrames(codec, tone(kTone, 3200), 20, count);
    const auto speak = [&] {
        for (int i = 0; i < 3; ++i) teacher.doNt_Snd(kRoom, block);
    };
    constexpr qsizetype kHeardBytes = 60 * 320;
    speak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.played.size() >= kHeardBytes; }, 5000));
    EXPECT_GT(energyAt(speaker.played, kTone), 10 * energyAt(speaker.played, 1000.0));

    // Over UDP: the way chosen is told, the window registers its endpoint,
    // and the next block comes as a datagram.
    const qsizetype registrations = peer.datagrams().count(QByteArray("demo"));
    room->findChild<QAction*>(QStringLiteral("Menu_SdRc_TCP"))->trigger();
    room->findChild<QAction*>(QStringLiteral("Menu_SdRc_UDP"))->trigger();
    net::SequenceBuilder udp;
    ASSERT_TRUE(sent(61, udp.integer(kRoom).boolean(true)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.datagrams().count(QByteArray("demo")) > registrations; }, 5000));
    schooltest::RecordingSpeaker& reopened = *speakers.back();
    const qsizetype before = reopened.played.size();
    speak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened.played.size() >= before + kHeardBytes; }, 5000));
    const QByteArray heard = reopened.played.mid(before);
    EXPECT_GT(energyAt(heard, kTone), 10 * energyAt(heard, 1000.0));

    // The hand goes up through the peer; the microphone comes and the
    // student's voice reaches the teacher; giving it back ends the capture.
    ASSERT_TRUE(room->SBtn_SdSet_PHand->isEnabled());
    QTest::mouseClick(room->SBtn_SdSet_PHand, Qt::LeftButton);
    ASSERT_TRUE(teacher.noticeArrives("room100.UsACHnd demo 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_HandRaised(QStringLiteral("demo")); }, 5000));
    EXPECT_FALSE(room->is_Capturing());
    teacher.handler.doSnd_Scl_SelMicUser(kRoom, QStringLiteral("demo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_Capturing(); }, 5000));
    EXPECT_FALSE(room->is_HandRaised(QStringLiteral("demo")));
    EXPECT_TRUE(room->SBtn_SdSet_Renp->isEnabled());
    microphones.back()->speak(400);
    ASSERT_TRUE(teacher.callArrives("Sound 100 760"));
    QTest::mouseClick(room->SBtn_SdSet_Renp, Qt::LeftButton);
    ASSERT_TRUE(teacher.noticeArrives("room100.WhoMicPw u1002 3"));
    EXPECT_FALSE(room->is_Capturing());

    // Hands forbidden: the button goes off and a press sends nothing.
    teacher.handler.doSnd_Scl_OnOffHnd(kRoom, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->SBtn_SdSet_PHand->isEnabled(); }, 5000));
    EXPECT_FALSE(room->Is_SclPmHnd);
    EXPECT_TRUE(room->raisedHands().isEmpty());

    // Leaving in full screen: the voice closes, full screen ends, the tab goes.
    form.opt_FullScreen();
    ASSERT_TRUE(form.isFullScreenMode());
    room->exit_Room();
    EXPECT_FALSE(form.isFullScreenMode());
    EXPECT_FALSE(form.school().is_VoiceOutOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().ccLookOnRoom(kRoom) == nullptr; }, 5000));
}

// A room closed while the student holds the microphone, without leaving,
// gives the microphone back first.
TEST_F(MainWindowCChsSchoolTest, ARoomClosedWhileHoldingTheMicrophoneGivesItBack) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    TFrameCCHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    teacher.handler.doSnd_Scl_SelMicUser(kRoom, QStringLiteral("demo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_Capturing(); }, 5000));
    delete room;
    EXPECT_TRUE(teacher.noticeArrives("room100.WhoMicPw u1002 3"));
    EXPECT_EQ(form.school().ccLookOnRoom(kRoom), nullptr);
}

}  // namespace

}  // namespace main_window_cchs_school_test
