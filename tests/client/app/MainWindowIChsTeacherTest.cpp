// The international chess teacher's school room in the real main window
// through the test peer: the server record list of the room, paged, and a
// record chosen from it loaded on the lesson board without being sent as a
// load (and recorded as one), a relayed game the same way; the room rebuilt from the state the server
// sends when the teacher comes back, a promoting study move included;
// frames that do not hold a room refused.

#include "SchoolVoiceDoubles.h"

#include "PeerRecords.h"
#include "TestSupport.h"

#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/app/CZKMFormSchool.h"
#include "client/dlgfrms/CDlgStrInput.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/ichess/CKXICQiPu.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

namespace main_window_ichs_teacher_test {

namespace {

using namespace ichess;
using Dlg = TDlgIChsSvQPList;
using R = TKXGoRecdUtils;

constexpr qint32 kRoom = 100;
constexpr qint32 kIChess = 2;
constexpr int kRecords = 30;

// An open game of up to six plies.
QString recordText(int plies) {
    const KXIC_MOVPOS moves[] = {{{4, 6}, {4, 4}}, {{4, 1}, {4, 3}}, {{6, 7}, {5, 5}},
                                 {{1, 0}, {2, 2}}, {{5, 7}, {2, 4}}, {{5, 0}, {2, 3}}};
    TKXICQiPu record;
    record.game_white = QStringLiteral("白方甲");
    record.game_black = QStringLiteral("黑方乙");
    record.game_result = QStringLiteral("WR-");
    for (int i = 0; i < plies; ++i) record.addLastStep(moves[i]);
    return record.get_SaveQiPuString();
}

class MainWindowIChsTeacherTest : public schooltest::ChsTeacherWindowTest {
protected:
    bool inHall(TZKMForm& form) { return ChsTeacherWindowTest::inHall(form, kIChess); }
    static TFrameICHSSCLRm* roomOf(TZKMForm& form) {
        return dynamic_cast<TFrameICHSSCLRm*>(form.ichsGame().get_IChsSclRoom(kRoom));
    }
    // The teacher's new room with voice.
    TFrameICHSSCLRm* teacherRoom(TZKMForm& form) {
        form.ichsTrsBean()->dotrs_IChsAppCrtSCLRM(QStringLiteral("lesson"), true, 0, 0, 0, QString());
        return QTest::qWaitFor([&] { return roomOf(form) != nullptr; }, 5000) ? roomOf(form) : nullptr;
    }
    // The teacher's own room as the server gives it back: 14 values, a set-up
    // (both kings, a white pawn on b7) played on, studied with the pawn
    // promoting on b8 with the code given and one mark.
    static net::SequenceBuilder comeBack(qint32 studyCode, qint32 pawnX = 1) {
        const auto piece = [](qint32 x, qint32 y, qint32 colour, qint32 kind) {
            net::SequenceBuilder p;
            p.integer(x).integer(y).integer(colour).integer(kind);
            return p;
        };
        net::SequenceBuilder pieces;
        pieces.sequence(piece(4, 7, KXIC_COL_WHITE, KXIC_KING));
        pieces.sequence(piece(4, 0, KXIC_COL_BLACK, KXIC_KING));
        pieces.sequence(piece(pawnX, 1, KXIC_COL_WHITE, KXIC_PAWN));
        net::SequenceBuilder s;
        s.integer(kRoom)
            .boolean(true)
            .boolean(false)
            .boolean(true)
            .integer(lessonboard::kModeCBStudy)
            .string("")
            .integer(0);
        s.sequence(std::move(net::SequenceBuilder().string("u1001"))).sequence(net::SequenceBuilder());
        s.sequence(pieces).sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder());
        s.sequence(std::move(net::SequenceBuilder().sequence(
            std::move(net::SequenceBuilder().integer(1).integer(1).integer(1).integer(0).integer(studyCode)))));
        s.sequence(std::move(
            net::SequenceBuilder().sequence(std::move(net::SequenceBuilder().string("A").integer(4).integer(4)))));
        return s;
    }
};

TEST_F(MainWindowIChsTeacherTest, AServerRecordIsPagedChosenAndLoadedOnTheLessonBoard) {
    PeerRecords library{peer};
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    for (int i = 0; i < kRecords; ++i) {
        PeerRecords::Game g;
        g.id = QStringLiteral("i%1").arg(i);
        g.date = QStringLiteral("2026-12-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        g.wtid = g.wtnick = QStringLiteral("demo");
        g.bkid = QStringLiteral("u1002");
        g.bknick = QStringLiteral("对手");
        g.type = 2;
        g.result = QStringLiteral("WR-");
        g.sgf = recordText(i % 6 + 1);
        library.ichsGames.push_back(g);
    }
    TFrameICHSSCLRm* room = teacherRoom(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_RoomType(), 1);
    EXPECT_EQ(room->get_ChessType(), kIChess);
    EXPECT_EQ(room->Mng_Scl().Mng_Mode, lessonboard::kModeNone);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("记录")));
    for (int i = 0; i < 7; ++i) room->Timer_RecTimer();

    // The list asks for the own records of the room page by page.
    Dlg& dlg = form.ichsRecords().SVQPDLG_ICHS();
    pageOwnRecords(*room->Mnu_ServerSGF, dlg, 30336, kRoom, kRecords, PeerRecords::kPageSize);
    if (HasFatalFailure()) return;

    // The sixth record (six plies) comes back for the room: on the board at
    // its end, its lines on the record tab; the end is sent, the load is not.
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.LstVw_SelfSGF->model()->index(5, 1));
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    net::SequenceBuilder ask;
    EXPECT_TRUE(sent(30338, ask.integer(kRoom).string("i5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_Scl().Mng_Mode == lessonboard::kModeQP; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(room->Mng_Scl().Index_QPStep, 6);
    EXPECT_EQ(room->Mng_Scl().board().stoneAt(QPoint(2, 3)).c_type, KXIC_BISHOP);
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().contains(QStringLiteral("白方甲")));
    net::SequenceBuilder end;
    EXPECT_TRUE(sent(30318, end.integer(kRoom).integer(6)));
    EXPECT_TRUE(bodiesOf(30312).isEmpty());
    screenshot(form, "ichess_teacher_room.png");

    // A relayed game of the list goes on the board the same way.
    PeerRecords::Broadcast relay;
    relay.id = QStringLiteral("r1");
    relay.date = QStringLiteral("2026-11-30");
    relay.name = QStringLiteral("国际象棋公开赛");
    relay.wtname = QStringLiteral("白方丙");
    relay.bkname = QStringLiteral("黑方丁");
    relay.result = QStringLiteral("白胜");
    relay.sgf = recordText(4);
    library.ichsRelays.push_back(relay);
    room->Mnu_ServerSGF->trigger();
    ASSERT_TRUE(dlg.isVisible());
    dlg.CmBox_QPType->setCurrentIndex(Dlg::kKindVRGm);
    dlg.SBtn_SrhUserId->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabVRGm).rowCount() == 1; }, 5000));
    dlg.LstVw_VrGMQP->setCurrentIndex(dlg.model(Dlg::kTabVRGm).index(0, 1));
    dlg.LstVw_DblClick(Dlg::kTabVRGm);
    net::SequenceBuilder relayAsk;
    EXPECT_TRUE(sent(31404, relayAsk.integer(kRoom).string("r1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_Scl().Index_QPStep == 4; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(room->Mng_Scl().board().stoneAt(QPoint(2, 2)).c_type, KXIC_KNIGHT);

    // The recording holds the load and the jump to the end at the time they came.
    QByteArray unit;
    ASSERT_TRUE(
        R::crt_DeCompsMsgData2(R::crt_OrvanRecData(R::GameChess, {}, room->recorder().rec_acbts(), 0, 0), unit));
    const auto actions = R::get_MSGData(unit);
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0]->get_Head_Operation(), 2000);
    EXPECT_EQ(actions[1]->get_Head_Operation(), 2007);
    EXPECT_EQ(actions[2]->get_Head_Operation(), 2010);
    EXPECT_EQ(actions[2]->get_Msg_Type(), 8);
    EXPECT_EQ(actions[3]->get_Head_Operation(), 2007);
    EXPECT_EQ(actions[4]->get_Head_Operation(), 2010);
}

// A recording's lesson name is asked in its own box: no more than 20 characters
// can be typed, a blank name keeps the box open, the name is trimmed. A
// lesson that cannot be written offers the save-as box for chess lessons.
TEST_F(MainWindowIChsTeacherTest, TheLessonNameIsAskedAndAFailedWriteOffersChessLessons) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    TFrameICHSSCLRm* room = teacherRoom(form);
    ASSERT_NE(room, nullptr);
    // The lessons' folder is taken by a file.
    const QString self = form.RootPath_EXE + QStringLiteral("/self");
    QDir(self).removeRecursively();
    ASSERT_TRUE(testsupport::writeFile(self, "not a folder"));

    bool blankKeptOpen = false;
    QString typed, note;
    QStringList filters;
    QTimer drive;
    QObject::connect(&drive, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<TDlgStrInput*>(modal)) {
            QTest::keyClicks(input->Edt_Str, QStringLiteral("   "));
            input->Btn_OKClick();
            blankKeptOpen = input->isVisible() && input->result() != 1;
            input->Edt_Str->clear();
            QTest::keyClicks(input->Edt_Str, QStringLiteral("  Lesson one abcdefghijklmnop"));
            typed = input->Edt_Str->text();
            note = input->Lbl_Note->text();
            screenshot(*input, "lesson_name_input.png");
            input->Btn_OKClick();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            filters = files->nameFilters();
            files->reject();
        }
    });
    drive.start(20);
    const QString name = form.school().ask_LessonName();
    EXPECT_EQ(name, QStringLiteral("Lesson one abcdefg"));
    EXPECT_TRUE(blankKeptOpen);
    EXPECT_EQ(typed, QStringLiteral("  Lesson one abcdefg"));
    EXPECT_TRUE(note.contains(
        platform::fillPlaceholders(form.langTexts().text(QStringLiteral("QP_VDSVMSG")), {QStringLiteral("20")})));
    ASSERT_TRUE(room->do_StartRec(name));
    EXPECT_TRUE(room->str_sv_fname.endsWith(QStringLiteral("/Lesson one abcdefg.igd")))
        << room->str_sv_fname.toStdString();

    for (int i = 0; i < TKXSclLessonRecorder::kShortTenths; ++i) room->Timer_RecTimer();
    room->do_StopRec();
    EXPECT_EQ(filters, QStringList{QStringLiteral("(*.igd)")});
}

TEST_F(MainWindowIChsTeacherTest, TheRoomComesBackWithItsStateAndBrokenStatesOpenNothing) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));

    // Broken frames: a creation answer without its flag, a state one value
    // short, a study move with a code that is no piece, a pawn off the board.
    serverSends(30211, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    serverSends(30335, firstValues(comeBack(KXIC_PROMOTE_KNIGHT).build(), 13));
    serverSends(30335, comeBack(9).build());
    serverSends(30335, comeBack(KXIC_PROMOTE_KNIGHT, 8).build());
    QTest::qWait(300);
    EXPECT_EQ(roomOf(form), nullptr);

    serverSends(30335, comeBack(KXIC_PROMOTE_KNIGHT).build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomOf(form) != nullptr; }, 5000));
    TFrameICHSSCLRm* room = roomOf(form);
    const TKXICSCLMng& board = room->Mng_Scl();
    EXPECT_EQ(board.Mng_Mode, lessonboard::kModeCBStudy);
    EXPECT_EQ(board.Index_StdStep, 1);
    EXPECT_EQ(board.Add_Marks().size(), 1);
    EXPECT_EQ(board.board().stoneAt(QPoint(1, 0)).c_type, KXIC_KNIGHT);
    EXPECT_FALSE(room->Is_SclPmDgm);
    EXPECT_TRUE(room->Is_SclPmHnd);
    EXPECT_TRUE(room->Rm_IsSound);
    EXPECT_EQ(room->Usid_Mic, QStringLiteral("demo"));
    EXPECT_TRUE(room->Btn_Restore->isEnabled());
    EXPECT_FALSE(room->Btn_Study->isEnabled());
    screenshot(form, "ichess_teacher_room_back.png");

    // Closing the study takes its move back and tells the students.
    room->Btn_Restore->click();
    EXPECT_EQ(board.Mng_Mode, lessonboard::kModeCBPlay);
    EXPECT_EQ(board.board().stoneAt(QPoint(1, 1)).c_type, KXIC_PAWN);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bodiesOf(30332).isEmpty(); }, 5000));
}

}  // namespace

}  // namespace main_window_ichs_teacher_test
