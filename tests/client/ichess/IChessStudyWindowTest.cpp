// The record study window: buttons follow the board's mode, take-backs from
// the room wait for the end of a free study, diagrams go where the menu says.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "ControlsTestSupport.h"
#include "client/controls/TKXUiContext.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ichess_study_window_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

// Exercises the study window through its click handlers and the calls that bring in moves and
// take-backs from a room. The host here keeps each diagram it is given as a line of text with its
// destination and note, and tests set its folder and orgid directly. Most checks load a record
// with ini_QUInfo and then read the window's buttons and board. The mode of that board decides
// what happens next: a take-back acts at once in record mode, but waits while a free study is
// open.
class RecordingHost final : public TDlgIChsQPStudyHost {
public:
    void dts_SdSmcDgm(qint32 roomid, const TKXOrvanSmcDgm& dgm) override {
        posted << QStringLiteral("room %1 [%2]").arg(roomid).arg(dgm.sdgm_note);
    }
    void dSnd_HGpSmcDgm(qint32 todest, const TKXOrvanSmcDgm& dgm) override {
        posted << QStringLiteral("dest %1 [%2]").arg(todest).arg(dgm.sdgm_note);
    }
    qint32 user_orgid() const override { return orgid; }
    QString localUserId() const override { return QStringLiteral("me"); }
    QString recordFolder() const override { return folder; }
    QStringList posted;
    QString folder;
    qint32 orgid = 0;
};

// plies must lie between 0 and 6, as the table holds six moves. An even number leaves white to
// move.
QString openingText(int plies) {
    const char* moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"}, {"f8", "c5"}};
    TKXICQiPu record;
    record.game_white = QStringLiteral("白棋手");
    record.game_black = QStringLiteral("黑棋手");
    for (int i = 0; i < plies; ++i) record.stone_id.append(KXIC_MOVPOS{sq(moves[i][0]), sq(moves[i][1])});
    return record.get_SaveQiPuString();
}

// The order of the members matters: ctx is made from env.lang, and the window is given ctx, env
// and host, so it is declared last and destroyed first.
struct WindowFixture : ::testing::Test {
    WindowFixture() : ctx(controlstest::makeContext(env.lang)) {
        // The captions are set before the window is made, so they are in place for whatever it
        // reads while being built.
        env.lang.set(QStringLiteral("CAP_STUDYGO"), QStringLiteral("棋谱研究"));
        env.lang.set(QStringLiteral("CAP_SGFINFO"), QStringLiteral("棋谱信息"));
        env.lang.set(QStringLiteral("CAP_SCMDGMNOTE"), QStringLiteral("棋图说明"));
        env.lang.set(QStringLiteral("CAP_STUDYPAUSE"), QStringLiteral("研究"));
        env.lang.set(QStringLiteral("CAP_STUDYRESTORE"), QStringLiteral("恢复"));
        env.lang.set(QStringLiteral("CAP_SGFSAVE"), QStringLiteral("保存棋谱"));
        env.lang.set(QStringLiteral("CAP_CLEARBOARD"), QStringLiteral("清空棋盘"));
        env.lang.set(QStringLiteral("CAP_CLEARMARK"), QStringLiteral("清除标记"));
        env.lang.set(QStringLiteral("CAP_ADDSTMK"), QStringLiteral("摆子或标记"));
        env.lang.set(QStringLiteral("CAP_STSOUND"), QStringLiteral("落子声音"));
        env.lang.set(QStringLiteral("CAP_CLRMEMOINFO"), QStringLiteral("清空"));
        env.lang.set(QStringLiteral("CAP_SDSCMDGM"), QStringLiteral("发送棋图"));
        dlg = std::make_unique<TDlgIChsQPStudy>(ctx, env.mix, env.services(), host);
        dlg->show();
        // A window that is not exposed in time only gives a warning; the test goes on.
        if (!QTest::qWaitForWindowExposed(dlg.get())) qWarning("the study window was not exposed");
    }
    ChessBoardEnv env;
    TKXUiContext ctx;
    RecordingHost host;
    std::unique_ptr<TDlgIChsQPStudy> dlg;
};

// Saving starts in the records folder, offers PGN first and the own format,
// and replaces a file of the chosen name only when the user agrees.
TEST_F(WindowFixture, SavingAsksBeforeReplacingAFile) {
    // Set when the window already exists: the filter names and the question must be looked up at
    // the moment of saving.
    env.lang.set(QStringLiteral("CAP_QPFMT_PGN"), QStringLiteral("PGN棋谱文件"));
    env.lang.set(QStringLiteral("CAP_QPFMT_SYS"), QStringLiteral("国际象棋棋谱文件"));
    env.lang.set(QStringLiteral("DTT_MSG_FRPSE"), QStringLiteral("同名文件已存在，要替换吗？"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    host.folder = dir.path();
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(2), true));
    const QString file = dir.filePath(QStringLiteral("game.pgn"));
    QStringList seen;
    // Takes the place of the file dialog: it notes what the window asked for and answers with the
    // test's own path, so no dialog waits for a user.
    dlg->setFileChooser(
        [&](bool save, const QString& folder, const QString& filter, const QString& ext, const QString&) {
            seen = {save ? QStringLiteral("save") : QStringLiteral("open"), folder, filter, ext};
            return file;
        });
    // Reads the file afresh at each call; a file that cannot be opened counts as empty.
    const auto content = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        // The inner block closes the file, and so writes it out, before the window looks for it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    // Answer 2 refuses the replacement and answer 1, further down, agrees to it.
    env.boxes.answer = 2;
    dlg->Btn_SaveSGFClick();
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("save"), dir.path(),
                           QStringLiteral("PGN棋谱文件(*.pgn);;国际象棋棋谱文件(*.icf)"), QStringLiteral("pgn")}));
    ASSERT_FALSE(env.boxes.asked.isEmpty());
    EXPECT_EQ(env.boxes.asked.last().text, QStringLiteral("同名文件已存在，要替换吗？"));
    EXPECT_EQ(env.boxes.asked.last().showTime, 20);
    EXPECT_EQ(content(), QByteArray("old")) << "refused: the old file stays";

    env.boxes.answer = 1;
    dlg->Btn_SaveSGFClick();
    // The name ends in .pgn, and the file begins with a PGN tag, not with the board's own record
    // format.
    EXPECT_TRUE(content().startsWith("[Event")) << content().left(40).toStdString();
}

TEST_F(WindowFixture, ButtonsFollowTheBoardMode) {
    EXPECT_FALSE(dlg->Btn_goNext->S_Enabled());
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(6), true));
    EXPECT_TRUE(dlg->Btn_goNext->S_Enabled());
    EXPECT_TRUE(dlg->Btn_Study->S_Enabled());
    EXPECT_FALSE(dlg->Btn_Restore->S_Enabled());
    EXPECT_TRUE(dlg->Memo_QPInfo->toPlainText().startsWith(QStringLiteral("----------")));
    // A free study locks the steps through the record and opens the way back; before it the two
    // buttons were the other way round.
    dlg->Btn_StudyClick();
    EXPECT_EQ(dlg->board().Mng_Mode, TKXICQPStudyMng::ICQP_STUDY);
    EXPECT_FALSE(dlg->Btn_goNext->S_Enabled());
    EXPECT_TRUE(dlg->Btn_Restore->S_Enabled());
    // Lets pending events, such as repaints, run before the picture is taken. The picture is only
    // saved, never compared.
    QTest::qWait(50);
    const QImage shot = dlg->grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_study_window.png"));
    dlg->Btn_ClearSGFClick();
    EXPECT_EQ(dlg->board().Mng_Mode, TKXICQPStudyMng::ICQP_SETUP);
    EXPECT_TRUE(dlg->Btn_Study->S_Enabled());
    // An emptied board is in set-up mode: a study may start from it, but saving is off.
    EXPECT_FALSE(dlg->Btn_SaveSGF->S_Enabled());
}

TEST_F(WindowFixture, TakeBackWaitsForTheEndOfTheStudy) {
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(6), true));
    dlg->Btn_StudyClick();
    // Each take-back removes two moves from the record, so 6 becomes 4 here and 2 after the second
    // call. During the study only the record shrinks; Is_HsRgt notes that the board still has to
    // follow.
    dlg->doRfsh_RegRet();
    EXPECT_TRUE(dlg->Is_HsRgt);
    EXPECT_EQ(dlg->board().Manul_Chs.stone_id.size(), 4);
    EXPECT_EQ(dlg->board().Index_QPStep, 6) << "the study board keeps its position";
    dlg->doRfsh_RegRet();
    // Cut_RgtIdx holds the step to return to, and a later take-back lowers it. Ending the study
    // jumps there and sets it back to -1, meaning nothing is waiting.
    EXPECT_EQ(dlg->Cut_RgtIdx, 2);
    dlg->Btn_RestoreClick();
    EXPECT_FALSE(dlg->Is_HsRgt);
    EXPECT_EQ(dlg->board().Index_QPStep, 2);
    EXPECT_EQ(dlg->Cut_RgtIdx, -1);
}

TEST_F(WindowFixture, ATakeBackOfEveryMoveBringsTheBoardToTheStart) {
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(2), true));
    ASSERT_EQ(dlg->board().Index_QPStep, 2);
    // No study is open, so the board follows at once: 2 - 2 = 0, and the waiting flag stays off.
    dlg->doRfsh_RegRet();
    EXPECT_TRUE(dlg->board().Manul_Chs.stone_id.isEmpty());
    EXPECT_FALSE(dlg->Is_HsRgt);
    EXPECT_EQ(dlg->board().Index_QPStep, 0);
    EXPECT_EQ(dlg->board().board().stoneAt(sq("e2")).c_type, KXIC_PAWN);
    EXPECT_EQ(dlg->board().board().stoneAt(sq("e4")).c_type, KXIC_EMPTY);
    EXPECT_EQ(dlg->board().board().stoneAt(sq("e7")).c_type, KXIC_PAWN);
}

TEST_F(WindowFixture, ADoubleClickOnANavigationButtonStepsAsAClickDoes) {
    // With false the board starts at step 0, where true puts it at the end of the record.
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(6), false));
    const struct {
        // The rows form one walk, each starting where the last one ended: 0 + 1 = 1, 1 + 5 = 6, 6
        // - 1 = 5, 5 - 5 = 0, then the end and the start. Changing their order changes the
        // expected steps.
        TKXImgGdiBitBtn* button;
        qint32 index;
    } steps[] = {{dlg->Btn_goNext, 1},  {dlg->Btn_goNext5, 6}, {dlg->Btn_goPres, 5},
                 {dlg->Btn_goPres5, 0}, {dlg->Btn_goEnd, 6},   {dlg->Btn_goStart, 0}};
    for (const auto& step : steps) {
        emit step.button->OnDblClick();
        EXPECT_EQ(dlg->board().Index_QPStep, step.index) << step.button->objectName().toStdString();
    }
}

TEST_F(WindowFixture, MovesFromTheRoomAreAppendedWithoutMovingTheBoard) {
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(2), true));
    // The record grows to three moves while the board stays at step 2, so a user looking back is
    // not pulled forward; the next step then plays the new move.
    dlg->doRfsh_GoStep(sq("g1"), sq("f3"), 0);
    EXPECT_EQ(dlg->board().Manul_Chs.stone_id.size(), 3);
    EXPECT_EQ(dlg->board().Index_QPStep, 2);
    EXPECT_TRUE(dlg->board().doqp_goNext());
    EXPECT_EQ(dlg->board().board().stoneAt(sq("f3")).c_type, KXIC_KNIGHT);
}

TEST_F(WindowFixture, WhiteKnightKeepsTheWhiteButtonPressed) {
    dlg->Btn_ClearSGFClick();
    dlg->ChkBox_Add->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called by hand.
    dlg->ChkBox_AddClick();
    ASSERT_TRUE(dlg->Btn_AddWhiteStone->S_Enabled());
    dlg->MN_PieceClick(KXIC_COL_WHITE, KXIC_KNIGHT);
    EXPECT_EQ(dlg->admod, KXIC_COL_WHITE);
    EXPECT_EQ(dlg->board().add_stone.c_type, KXIC_KNIGHT);
    // The button must stay pressed for any white piece, not only for the one it shows first; admod
    // holds the colour and add_stone the piece.
    dlg->Btn_AddWhiteStoneClick();
    EXPECT_TRUE(dlg->Btn_AddWhiteStone->Down());
    // Closes the piece menu so that it is not left open when the window is destroyed.
    dlg->PPMenu_AddWtSt->close();
}

TEST_F(WindowFixture, DiagramsGoToTheChosenPlace) {
    ASSERT_TRUE(dlg->ini_QUInfo(openingText(2), true));
    dlg->Btn_StudyClick();
    // The menu entries are worked out in this call, so it must run again after the room number or
    // group id changes. A group id has to reach 400: 0 leaves the entry off and 512 turns it on.
    dlg->prepare_DgmMenu();
    EXPECT_FALSE(dlg->PMenu_ToGroup->isEnabled()) << "group id below 400";
    EXPECT_FALSE(dlg->PMenu_ToRoom->isEnabled()) << "no room";
    dlg->PMenu_ToHallClick();
    dlg->set_RoomNum(12);
    host.orgid = 512;
    dlg->prepare_DgmMenu();
    EXPECT_TRUE(dlg->PMenu_ToRoom->isEnabled());
    EXPECT_TRUE(dlg->PMenu_ToGroup->isEnabled());
    dlg->Memo_ScmDgm->setPlainText(QStringLiteral("第一行\n第二行"));
    dlg->PMenu_ToRoomClick();
    dlg->PMenu_ToGroupClick();
    // The hall is destination -1 and was sent before any note was written, hence the empty
    // brackets. Line breaks in the note become \r\n, and sending to the room leaves the note in
    // place for the group.
    EXPECT_EQ(host.posted, (QStringList{QStringLiteral("dest -1 []"), QStringLiteral("room 12 [第一行\r\n第二行]"),
                                        QStringLiteral("dest 512 [第一行\r\n第二行]")}));
}

}  // namespace

}  // namespace ichess_study_window_test
