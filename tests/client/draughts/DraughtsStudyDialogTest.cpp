#include "DraughtsViewSupport.h"

#include "ControlsTestSupport.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/draughts/CDlgPDQPStudy.h"
#include "client/draughts/CKXPDMoveGrid.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace draughts;
using namespace pdview;

namespace {

// Writes each diagram sent and each return to the owner into one list as text, so that target,
// note and order can be compared in one go. Tests change group to act as another user group.
class StudyHost final : public TKXPDStudyDlgHost {
public:
    qint32 ownGroupId() const override { return group; }
    bool stoneSoundOn() const override { return true; }
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override {
        sent << QStringLiteral("room %1 %2").arg(rmid).arg(dgm.sdgm_note);
    }
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override {
        sent << QStringLiteral("group %1 %2").arg(dest).arg(dgm.sdgm_note);
    }
    void ownerReturns() override { sent << QStringLiteral("owner"); }
    qint32 group = 0;
    QStringList sent;
};

// Eight moves make four full turns, so the loaded grid has four rows and the last move sits in row
// 3, column 2.
const char kRecord[] =
    "[Event \"友谊赛\"]\r\n[White \"甲\"]\r\n[Black \"乙\"]\r\n[Result \"*\"]\r\n"
    "1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 4. 41-37 5-10 *";

// Member order matters: ctx is built from view.lang, so view comes first, and dlg comes last so
// that it is destroyed while view, ctx and host still exist. The texts are set before the dialog
// is built.
struct Dialog {
    Dialog() : ctx(controlstest::makeContext(view.lang)) {
        view.lang.set(QStringLiteral("CAP_STUDYGO"), QStringLiteral("棋谱研究"));
        view.lang.set(QStringLiteral("MSG_PD_ADDSTNT"), QStringLiteral("摆子方法"));
        view.lang.set(QStringLiteral("CAP_PD_ADDST"), QStringLiteral("摆棋子"));
        view.lang.set(QStringLiteral("CAP_STSOUND"), QStringLiteral("落子声音"));
        view.lang.set(QStringLiteral("CAP_STUDYPAUSE"), QStringLiteral("研究"));
        view.lang.set(QStringLiteral("CAP_STUDYRESTORE"), QStringLiteral("恢复"));
        view.lang.set(QStringLiteral("CAP_SGFSAVE"), QStringLiteral("保存棋谱"));
        view.lang.set(QStringLiteral("CAP_PD_OPENQP"), QStringLiteral("打开棋谱"));
        view.lang.set(QStringLiteral("CAP_NEWINIBOARD"), QStringLiteral("新棋盘"));
        view.lang.set(QStringLiteral("CAP_SCMDGMNOTE"), QStringLiteral("变化图说明"));
        view.lang.set(QStringLiteral("CAP_SDSCMDGM"), QStringLiteral("发送变化图"));
        view.lang.set(QStringLiteral("DTT_MSG_FRPSE"), QStringLiteral("文件已经存在，要覆盖吗？"));
        view.lang.set(QStringLiteral("GAME_WHITE"), QStringLiteral("白方"));
        view.lang.set(QStringLiteral("GAME_BLACK"), QStringLiteral("黑方"));
        dlg = std::make_unique<TDlgPDQPStudy>(ctx, view.boxes, host, view.services());
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) qWarning("the study dialog was not exposed");
        flush();
    }
    ViewServices view;
    TKXUiContext ctx;
    StudyHost host;
    std::unique_ptr<TDlgPDQPStudy> dlg;
};

}  // namespace

TEST(DraughtsStudyDialog, LoadedRecordJumpsWithoutMovingTheGridSelection) {
    Dialog d;
    d.dlg->load_QPPdnInfo(QString::fromUtf8(kRecord));
    TKXPDQPStudyMnger& mng = d.dlg->PdCtrl_Mnger();
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_RECORD);
    EXPECT_EQ(d.dlg->StGrid_Stmv->rowCount(), 4);
    EXPECT_EQ(gridText(d.dlg->StGrid_Stmv, 1, 1), QStringLiteral("28x19"));
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentRow(), 3);
    EXPECT_TRUE(d.dlg->REdt_QPInfo->toPlainText().contains(QStringLiteral("甲")));
    // Move 3 stands in row 1, yet the selection stays on row 3: a jump leaves it alone. goQP_Next
    // further down does move it, to move 4 in row 1, column 2.
    d.dlg->goQP_Jump(3);
    EXPECT_EQ(mng.qp_now_stidx, 3);
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentRow(), 3);
    // In record mode navigation is on, study-end and the diagram are off.
    EXPECT_TRUE(d.dlg->SBtn_goNext->isEnabled());
    EXPECT_FALSE(d.dlg->Btn_Restore->isEnabled());
    EXPECT_FALSE(d.dlg->Btn_SdScmDgm->isEnabled());
    d.dlg->goQP_Next();
    EXPECT_EQ(mng.qp_now_stidx, 4);
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentRow(), 1);
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentColumn(), 2);
    // A press on a grid cell jumps to its move.
    d.dlg->StGrid_StmvMouseDown(2, 0);
    // The handler takes the row, then the column. The number cell of row 2 stands for White's move
    // there: 2 * 2 + 1 = 5.
    EXPECT_EQ(mng.qp_now_stidx, 5);
    const QImage shot = controlstest::screenshot(*d.dlg, QStringLiteral("draughts_study_dialog"));
    EXPECT_FALSE(shot.isNull());
}

TEST(DraughtsStudyDialog, BlackFirstNumberCellGoesToTheStart) {
    Dialog d;
    d.dlg->load_QPPdnInfo(QStringLiteral("[FEN \"B:W31-50:B1-20\"]\r\n1... 18-22 2. 31-27 22x31 3. 36x27 *"));
    ASSERT_EQ(gridText(d.dlg->StGrid_Stmv, 0, 1), QStringLiteral("..."));
    // White has no move in row 0 when Black begins, so the number cell leads to position 0, the
    // start, instead of move 1.
    d.dlg->StGrid_StmvMouseDown(0, 0);
    EXPECT_EQ(d.dlg->PdCtrl_Mnger().qp_now_stidx, 0);
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentRow(), 0);
    EXPECT_EQ(d.dlg->StGrid_Stmv->currentColumn(), 0);
}

// Leaving the placing mode with no stone down returns to no mode; with stones down it goes on to
// play from the set-up. Entering the mode twice must still leave a single notice in the text box.
TEST(DraughtsStudyDialog, PlacingNoticeIsWrittenOnce) {
    Dialog d;
    d.dlg->Lbl_AddStnClick();
    EXPECT_EQ(d.dlg->PdCtrl_Mnger().Mng_Mode, PD_MNG_ADDSTONES);
    d.dlg->Lbl_AddStnClick();
    EXPECT_EQ(d.dlg->PdCtrl_Mnger().Mng_Mode, PD_MNG_NONE);
    d.dlg->Lbl_AddStnClick();
    EXPECT_EQ(d.dlg->REdt_QPInfo->toPlainText().count(QStringLiteral("摆子方法")), 1);
    press(d.dlg->PdCtrl_Mnger(), 3);
    press(d.dlg->PdCtrl_Mnger(), 22, Qt::RightButton);
    d.dlg->Lbl_AddStnClick();
    EXPECT_EQ(d.dlg->PdCtrl_Mnger().Mng_Mode, PD_MNG_SETUP_PLAY);
    EXPECT_TRUE(d.dlg->Btn_Study->isEnabled());
}

TEST(DraughtsStudyDialog, DiagramMenuFollowsRoomAndGroup) {
    Dialog d;
    d.dlg->do_CBST_NewDftGm();
    TKXPDQPStudyMnger& mng = d.dlg->PdCtrl_Mnger();
    press(mng, 32);
    press(mng, 28);
    ASSERT_EQ(mng.board().history().count(), 1);
    // 399 is refused and 400 accepted, which tests both sides of the limit for the group entry.
    // The room entry stays off until a room number is set.
    d.host.group = 399;
    d.dlg->Btn_SdScmDgmClick();
    EXPECT_FALSE(d.dlg->PMenu_ToRoom->isEnabled());
    EXPECT_FALSE(d.dlg->PMenu_ToGroup->isEnabled());
    d.dlg->PopMnu_SdDgm().close();
    d.host.group = 400;
    d.dlg->set_RoomNum(12);
    d.dlg->Btn_SdScmDgmClick();
    EXPECT_TRUE(d.dlg->PMenu_ToRoom->isEnabled());
    EXPECT_TRUE(d.dlg->PMenu_ToGroup->isEnabled());
    d.dlg->PopMnu_SdDgm().close();
    d.dlg->REdIf_Scl->setPlainText(QStringLiteral("白方先手"));
    d.dlg->toSndScmDgm_ToRoom();
    d.dlg->toSndScmDgm_ToHall();
    d.dlg->toSndScmDgm_ToGroup();
    // The hall shares the group call, with -1 in place of a group id.
    EXPECT_EQ(d.host.sent, (QStringList{"room 12 白方先手", "group -1 白方先手", "group 400 白方先手"}));
}

TEST(DraughtsStudyDialog, SavingOverAFileAsksFirst) {
    Dialog d;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("game.pdn"));
    d.dlg->setFileChooser([&](bool, const QString&, const QString&, const QString&, const QString&) { return name; });
    d.dlg->load_QPPdnInfo(QString::fromUtf8(kRecord));
    {
        // The inner scope closes the file, so "old" is on disk before the dialog looks at it.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Answer 2 declines and leaves the old bytes; answer 1 further down overwrites them.
    d.view.boxes.answer = 2;
    d.dlg->save_QPToFile();
    ASSERT_EQ(d.view.boxes.asked.size(), 1);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    d.view.boxes.answer = 1;
    d.dlg->save_QPToFile();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("32-28"));
}

// The move grids point with the program's own cursor; the hand without one.
TEST(DraughtsMoveGrid, PointsWithTheProgramsOwnCursor) {
    QImage pointer(16, 16, QImage::Format_ARGB32);
    pointer.fill(Qt::red);
    QWidget withPicture, without;
    EXPECT_EQ(crt_PDMoveGrid(&withPicture, pointer)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(crt_PDMoveGrid(&without, QImage())->cursor().shape(), Qt::PointingHandCursor);
}

TEST(DraughtsMoveGrid, MovesAreAddedAndRemovedByColumn) {
    QTableWidget grid(0, 3);
    TPDPdnDsc mv;
    mv.pdn_dsc_simp = QStringLiteral("18-22");
    doSGrid_DelAllPdn(&grid);
    doSGrid_AddOnePdn(&grid, mv, false);
    EXPECT_EQ(gridText(&grid, 0, 1), QStringLiteral("..."));
    EXPECT_EQ(gridText(&grid, 0, 2), QStringLiteral("18-22"));
    EXPECT_EQ(grid.currentColumn(), 2);
    doSGrid_DelLstPdn(&grid);
    // Taking away the only move leaves one blank row, not an empty grid, and the "..." goes with
    // the move.
    EXPECT_EQ(grid.rowCount(), 1);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(gridText(&grid, 0, c).isEmpty()) << c;

    // White first: three moves make two rows, the third in column 1 of row 1.
    for (const char* text : {"32-28", "19-23", "28x19"}) {
        mv.pdn_dsc_simp = QString::fromLatin1(text);
        doSGrid_AddOnePdn(&grid, mv, true);
    }
    // The blank row left above takes the first move; otherwise there would be three rows.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(gridText(&grid, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(gridText(&grid, 1, 1), QStringLiteral("28x19"));
    doSGrid_DelLstPdn(&grid);
    // The third move was alone in its row, so the row goes too and the selection returns to
    // Black's 19-23.
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);
}
