// The Chinese chess teacher's school room in the real main window through
// the test peer: the server record list of the room, paged, and a record
// chosen from it loaded on the lesson board without being sent as a load
// (and recorded as one); the room rebuilt from the state the server sends
// when the teacher comes back; frames that do not hold a room refused.

#include "SchoolVoiceDoubles.h"

#include "PeerRecords.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormSchool.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/cchess/school/CChsSclGame.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

namespace main_window_cchs_teacher_test {

namespace {

using namespace cchess;
using Dlg = TDlgCChsSvQPList;
using M = TKXCCSCLMng;
using R = TKXGoRecdUtils;

constexpr qint32 kRoom = 100;
constexpr qint32 kCChess = 1;
constexpr int kRecords = 30;

const std::pair<QPoint, QPoint> kOpening[] = {
    {{7, 7}, {4, 7}}, {{7, 0}, {6, 2}}, {{7, 9}, {6, 7}}, {{8, 0}, {7, 0}}, {{8, 9}, {7, 9}}, {{7, 2}, {7, 6}},
};

QString recordText(const platform::LanguageTexts& lang, int moves) {
    TKXCCQiPu record(lang, [](qint32) { return QStringLiteral("1级"); });
    record.game_red = QStringLiteral("红方甲");
    record.game_black = QStringLiteral("黑方乙");
    record.game_result = QStringLiteral("RM-");
    for (int i = 0; i < moves; ++i) record.addLastStep(CXCCMovPs(kOpening[i].first, kOpening[i].second));
    return record.get_SaveQiPuString();
}

class MainWindowCChsTeacherTest : public schooltest::ChsTeacherWindowTest {
protected:
    bool inHall(TZKMForm& form) { return ChsTeacherWindowTest::inHall(form, kCChess); }
    // The teacher's new room with voice.
    TFrameCCHSSCLRm* teacherRoom(TZKMForm& form) {
        form.cchsTrsBean()->dotrs_CChsAppCrtSCLRM(QStringLiteral("lesson"), true, 0, 0, 0, QString());
        const bool made = QTest::qWaitFor([&] { return form.school().ccTeacherRoom(kRoom) != nullptr; }, 5000);
        return made ? form.school().ccTeacherRoom(kRoom) : nullptr;
    }
    // The teacher's own room as the server gives it back: 14 values, a
    // record studied at its third move with one move and one mark.
    static net::SequenceBuilder comeBack(const QString& record, qint32 studyX) {
        net::SequenceBuilder s;
        s.integer(kRoom)
            .boolean(true)
            .boolean(false)
            .boolean(true)
            .integer(M::MNGMODE_QPSTUDY)
            .string(record)
            .integer(3);
        s.sequence(std::move(net::SequenceBuilder().string("u1001"))).sequence(net::SequenceBuilder());
        s.sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder());
        s.sequence(std::move(net::SequenceBuilder().sequence(
            std::move(net::SequenceBuilder().integer(studyX).integer(0).integer(2).integer(2)))));
        s.sequence(std::move(
            net::SequenceBuilder().sequence(std::move(net::SequenceBuilder().string("A").integer(4).integer(4)))));
        return s;
    }
};

TEST_F(MainWindowCChsTeacherTest, AServerRecordIsPagedChosenAndLoadedOnTheLessonBoard) {
    PeerRecords library{peer};
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    const platform::LanguageTexts& lang = form.langTexts();
    for (int i = 0; i < kRecords; ++i) {
        PeerRecords::Game g;
        g.id = QStringLiteral("c%1").arg(i);
        g.date = QStringLiteral("2026-12-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        g.wtid = g.wtnick = QStringLiteral("demo");
        g.bkid = QStringLiteral("u1002");
        g.bknick = QStringLiteral("对手");
        g.type = 2;
        g.result = QStringLiteral("RM-");
        g.sgf = recordText(lang, i % 6 + 1);
        library.cchsGames.push_back(g);
    }
    TFrameCCHSSCLRm* room = teacherRoom(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_RoomType(), 1);
    EXPECT_EQ(room->Mng_Scl().Mng_Mode, M::MNGMODE_NONE);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("记录")));
    for (int i = 0; i < 7; ++i) room->Timer_RecTimer();

    // The list asks for the own records of the room page by page.
    Dlg& dlg = form.cchsGame().records().SVQPDLG_CCHS();
    pageOwnRecords(*room->Mnu_ServerSGF, dlg, 20336, kRoom, kRecords, PeerRecords::kPageSize);
    if (HasFatalFailure()) return;

    // The sixth record (six moves) comes back for the room: on the board at
    // its end, its lines on the record tab; the end is sent, the load is not.
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.LstVw_SelfSGF->model()->index(5, 1));
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    net::SequenceBuilder ask;
    EXPECT_TRUE(sent(20338, ask.integer(kRoom).string("c5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_Scl().Mng_Mode == M::MNGMODE_QP; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(room->Mng_Scl().Index_QPStep, 6);
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().contains(QStringLiteral("红方甲")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("黑方乙")));
    net::SequenceBuilder end;
    EXPECT_TRUE(sent(20318, end.integer(kRoom).integer(6)));
    EXPECT_TRUE(bodiesOf(20312).isEmpty());

    // The recording holds the load and the jump to the end at the time they came.
    QByteArray unit;
    ASSERT_TRUE(
        R::crt_DeCompsMsgData2(R::crt_OrvanRecData(R::GameChineseChess, {}, room->recorder().rec_acbts(), 0, 0), unit));
    const auto actions = R::get_MSGData(unit);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->get_Head_Operation(), R::chessCode(R::ChessGame::Chinese, R::ChsIni));
    EXPECT_EQ(actions[1]->get_Head_Operation(), R::chessCode(R::ChessGame::Chinese, R::ChsLoadQp));
    EXPECT_EQ(actions[2]->get_Head_Operation(), R::chessCode(R::ChessGame::Chinese, R::ChsGoEnd));
    EXPECT_EQ(actions[2]->get_Msg_Type(), 8);
}

// Pausing a recording shows a box that closes itself after 20 seconds; the
// recording goes on after it.
TEST_F(MainWindowCChsTeacherTest, APausedRecordingGoesOnWhenItsBoxClosesAfterTwentySeconds) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    TFrameCCHSSCLRm* room = teacherRoom(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("暂停")));
    boxes.requests.clear();
    room->do_PauseRec();
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].text, form.langTexts().text(QStringLiteral("MSG_RECPAUSENOTE")));
    EXPECT_EQ(boxes.requests[0].showTime, 20);
    EXPECT_TRUE(room->Timer_Rec->isActive());
    room->do_StopRec(true);
}

TEST_F(MainWindowCChsTeacherTest, TheRoomComesBackWithItsStateAndBrokenStatesOpenNothing) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    const QString record = recordText(form.langTexts(), 4);

    // Broken frames: a creation answer without its flag, a state one value
    // short, a state whose study move leaves the board.
    serverSends(20211, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    serverSends(20335, firstValues(comeBack(record, 1).build(), 13));
    serverSends(20335, comeBack(record, 11).build());
    QTest::qWait(300);
    EXPECT_EQ(form.school().ccTeacherRoom(kRoom), nullptr);

    serverSends(20335, comeBack(record, 1).build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().ccTeacherRoom(kRoom) != nullptr; }, 5000));
    TFrameCCHSSCLRm* room = form.school().ccTeacherRoom(kRoom);
    const M& board = room->Mng_Scl();
    EXPECT_EQ(board.Mng_Mode, M::MNGMODE_QPSTUDY);
    EXPECT_EQ(board.Index_QPStep, 3);
    EXPECT_EQ(board.Index_StdStep, 1);
    EXPECT_EQ(board.Add_Marks().size(), 1);
    EXPECT_EQ(board.the_board().stoneAt(QPoint(2, 2)).c_type, KXCC_MA);
    EXPECT_FALSE(room->Is_SclPmDgm);
    EXPECT_TRUE(room->Is_SclPmHnd);
    EXPECT_TRUE(room->Rm_IsSound);
    EXPECT_EQ(room->Usid_Mic, QStringLiteral("demo"));
    EXPECT_TRUE(room->Btn_Restore->isEnabled());
    EXPECT_FALSE(room->Btn_Study->isEnabled());
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().contains(QStringLiteral("红方甲")));
    screenshot(form, "cchess_teacher_room_back.png");

    // Closing the study takes its move back and tells the students.
    room->Btn_Restore->click();
    EXPECT_EQ(board.Mng_Mode, M::MNGMODE_QP);
    EXPECT_EQ(board.the_board().stoneAt(QPoint(1, 0)).c_type, KXCC_MA);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bodiesOf(20332).isEmpty(); }, 5000));
}

TEST_F(MainWindowCChsTeacherTest, ThePieceMenusShowThePiecesPictures) {
    TZKMForm form(schoolEnv());
    ASSERT_TRUE(inHall(form));
    // The pieces' pictures, as the Chinese chess program loads them at start.
    form.school().ccResMix().load_ccres();
    TFrameCCHSSCLRm* room = teacherRoom(form);
    ASSERT_NE(room, nullptr);
    const QList<QImage>& pictures = form.school().ccResMix().CC_MenuStoneList;
    ASSERT_EQ(pictures.size(), 14);
    const auto same = [](const QImage& a, const QImage& b) {
        return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Red general to soldier, then black: each item the picture of its own
    // piece and the piece's caption, no character in front.
    const std::pair<QMenu*, int> menus[] = {{room->PPMenu_AddFirstSt, 0}, {room->PPMenu_AddBkSt, 7}};
    for (const auto& [menu, first] : menus) {
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 7);
        for (int i = 0; i < 7; ++i) {
            const QImage& picture = pictures[first + i];
            const QImage shown = items[i]->icon().pixmap(picture.size()).toImage();
            EXPECT_TRUE(same(shown, picture)) << first + i;
            EXPECT_FALSE(same(shown, pictures[(first + i + 1) % 14])) << first + i;
            const auto& piece = CChsSclGame::kPieces[i];
            EXPECT_EQ(items[i]->text(),
                      form.langTexts().text(QLatin1String(first ? piece.blackCaption : piece.firstCaption)));
        }
    }
    EXPECT_TRUE(room->Btn_AddFirstStone->text().isEmpty());
    EXPECT_FALSE(room->Btn_AddBlackStone->icon().isNull());

    // A chosen piece shows its picture beside the buttons.
    room->ChkBox_Add->click();
    room->PPMenu_AddBkSt->findChild<QAction*>(QStringLiteral("MN_BK_Ma"))->trigger();
    EXPECT_EQ(room->Mng_Scl().add_stone().c_type, KXCC_MA);
    EXPECT_TRUE(same(room->Image_AddSt->pixmap().toImage(), pictures[7 + KXCC_MA - 1]));

    room->PPMenu_AddFirstSt->popup(room->Btn_AddFirstStone->mapToGlobal(QPoint(0, 0)));
    screenshot(*room->PPMenu_AddFirstSt, "cchess_teacher_piece_menu.png");
    room->PPMenu_AddFirstSt->hide();
}

}  // namespace

}  // namespace main_window_cchs_teacher_test
