// The international chess students' school room in the real main window,
// against a net-level teacher through the test peer in relay mode: the room
// opens from the entry state, the teacher's board actions so far and from
// then on (moves with castling and a promotion, a set-up, letter marks and
// a study) reach the student's board in their order, and the teacher's
// voice is heard.

#include "SchoolVoiceDoubles.h"

#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormSchool.h"
#include "client/ichess/room/CFrameICHSSclLkOnRm.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/cilbc.h"
#include "tests/client/protocol/SchoolRelayClient.h"

#include <QPlainTextEdit>

namespace main_window_ichs_school_test {

namespace {

using namespace ichess;
using schooltest::energyAt;
using schooltest::kTone;
using schooltest::tone;

constexpr qint32 kRoom = schooltest::kSchoolRoom;
constexpr qint32 kIChess = 2;

QPoint sq(const char* name) {
    QPoint p;
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk(QString::fromLatin1(name, 2), p)) << name;
    return p;
}

SerObjectPtr roomOnly() { return std::make_unique<TKXGONETSERIntegerObject>(kRoom); }

SerObjectPtr roomAnd(net::SequenceBuilder&& inner) {
    return net::SequenceBuilder().integer(kRoom).sequence(inner).build();
}

SerObjectPtr move(const char* from, const char* to, qint32 promotion = 0) {
    const QPoint s = sq(from), d = sq(to);
    return roomAnd(std::move(
        net::SequenceBuilder().integer(s.x()).integer(s.y()).integer(d.x()).integer(d.y()).integer(promotion)));
}

SerObjectPtr piece(const char* at, qint32 colour, qint32 kind) {
    const QPoint p = sq(at);
    return roomAnd(std::move(net::SequenceBuilder().integer(p.x()).integer(p.y()).integer(colour).integer(kind)));
}

SerObjectPtr mark(const char* text, const char* at) {
    const QPoint p = sq(at);
    return roomAnd(std::move(net::SequenceBuilder().string(text).integer(p.x()).integer(p.y())));
}

class MainWindowIChsSchoolTest : public schooltest::ChsSchoolWindowTest {
protected:
    bool studentAndTeacher(TZKMForm& form) { return ChsSchoolWindowTest::studentAndTeacher(form, kIChess, 30000); }
    TFrameICHSSclLkOnRm* lookOnRoom(TZKMForm& form) {
        return dynamic_cast<TFrameICHSSclLkOnRm*>(form.ichsGame().get_IChsSclLkOnRoom(kRoom));
    }
    TFrameICHSSclLkOnRm* enter(TZKMForm& form) {
        return ChsSchoolWindowTest::enter(form, [&] { return lookOnRoom(form); });
    }
    static KXIC_Stone at(const TFrameICHSSclLkOnRm& room, const char* square) {
        return room.board().board().stoneAt(sq(square));
    }
};

TEST_F(MainWindowIChsSchoolTest, TheStudentsBoardFollowsTheTeachersActionsInOrder) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    // Before the student comes: a new board and the king's pawn.
    teach(30310, roomOnly());
    teach(30326, move("e2", "e4"));

    TFrameICHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_RoomType(), 4);
    EXPECT_EQ(room->get_ChessType(), kIChess);
    EXPECT_EQ(room->UsId_Owner, QStringLiteral("u1002"));
    EXPECT_TRUE(room->Is_SclWorking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(*room, "e4").c_type == KXIC_PAWN; }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, lessonboard::kModeNBPlay);

    // Four moves each side and castling short.
    const std::pair<const char*, const char*> opening[] = {{"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"},
                                                           {"f1", "c4"}, {"g8", "f6"}, {"e1", "g1"}};
    for (const auto& [from, to] : opening) teach(30326, move(from, to));
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(*room, "g1").c_type == KXIC_KING; }, 5000));
    EXPECT_EQ(at(*room, "f1").c_type, KXIC_ROOK);
    EXPECT_EQ(at(*room, "h1").c_type, KXIC_EMPTY);
    EXPECT_EQ(room->board().Ply_AddMoves().size(), 7);

    // A set-up of two kings and a pawn, a mark, play on it: the pawn
    // becomes the rook the teacher chose.
    teach(30300, roomOnly());
    teach(30302, roomOnly());
    teach(30304, piece("e1", KXIC_COL_WHITE, KXIC_KING));
    teach(30304, piece("h8", KXIC_COL_BLACK, KXIC_KING));
    teach(30304, piece("b7", KXIC_COL_WHITE, KXIC_PAWN));
    teach(30306, mark("A", "b8"));
    teach(30308, roomOnly());
    teach(30326, move("b7", "b8", KXIC_PROMOTE_ROOK));
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(*room, "b8").c_type == KXIC_ROOK; }, 5000));
    EXPECT_EQ(at(*room, "b8").c_col, KXIC_COL_WHITE);
    EXPECT_EQ(room->board().Mng_Mode, lessonboard::kModeCBPlay);
    EXPECT_EQ(room->board().Manul_Chs().add_stones.size(), 3);

    // A study with a move and a mark, then back.
    teach(30330, roomOnly());
    teach(30326, move("h8", "h7"));
    teach(30306, mark("B", "h7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Add_Marks().size() == 1; }, 5000));
    EXPECT_EQ(room->board().Mng_Mode, lessonboard::kModeCBStudy);
    EXPECT_EQ(at(*room, "h7").c_type, KXIC_KING);
    screenshot(form, "ichess_school_student_room.png");
    teach(30332, roomOnly());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Mng_Mode == lessonboard::kModeCBPlay; }, 5000));
    EXPECT_EQ(at(*room, "h8").c_type, KXIC_KING);
    EXPECT_EQ(at(*room, "b8").c_type, KXIC_ROOK);
    EXPECT_TRUE(room->board().Add_Marks().isEmpty());
}

TEST_F(MainWindowIChsSchoolTest, TheStudentHearsTheTeacher) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    TFrameICHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(form.school().is_VoiceOutOpen());
    ASSERT_FALSE(speakers.empty());
    schooltest::RecordingSpeaker& speaker = *speakers.back();
    const TKXIlbcCodec codec = form.RES_MIX->ilbcCodec();
    qint32 count = 0;
    const QByteArray block = enc_IlbcFrames(codec, tone(kTone, 3200), 20, count);
    for (int i = 0; i < 3; ++i) teacher.doNt_Snd(kRoom, block);
    constexpr qsizetype kHeardBytes = 60 * 320;
    ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.played.size() >= kHeardBytes; }, 5000));
    EXPECT_GT(energyAt(speaker.played, kTone), 10 * energyAt(speaker.played, 1000.0));
}

// The teacher's wait counts down in minutes and seconds; at 0 the display is
// empty and stays shown.
TEST_F(MainWindowIChsSchoolTest, TheTeachersWaitEndsOnAnEmptyDisplay) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(studentAndTeacher(form));
    TFrameICHSSclLkOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    room->dNet_SclRc_OwDisnt(1);
    EXPECT_EQ(room->STmS_OwDisNet->text(), QStringLiteral("00:01"));
    EXPECT_FALSE(room->STmS_OwDisNet->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ownerWaitSeconds() == 0; }, 5000));
    EXPECT_EQ(room->STmS_OwDisNet->text(), QString());
    EXPECT_FALSE(room->STmS_OwDisNet->isHidden());
    EXPECT_TRUE(room->Is_SclWorking);
}

}  // namespace

}  // namespace main_window_ichs_school_test
