/*
 * Drives the record study board and the window around it through clicks, buttons and direct calls,
 * and checks moves, marks, pictures and messages. One helper puts a study manager on a shown panel
 * and another opens the complete study window; both use a host object that writes down what it is
 * told, so that tests can compare it as lists. Records are filled from one fixed opening, and a
 * separate board replays the same moves to give the expected position. The manager's tests come
 * first, then those that check how the window's buttons, take-backs, saving and sending build on
 * it.
 */
#include "CCViewTestSupport.h"
#include "ControlsTestSupport.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ckxccstudy_test {

using namespace cchess;

namespace {

QPoint pt(int x, int y) { return {x, y}; }
QString levelName(qint32 level) { return QStringLiteral("%1级").arg(level); }

// Six legal opening moves.
const std::pair<QPoint, QPoint> kOpening[] = {
    {pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)},
    {pt(8, 0), pt(7, 0)}, {pt(8, 9), pt(7, 9)}, {pt(7, 2), pt(7, 6)},
};

// The move count must lie between 0 and 6, the length of kOpening. Moves are appended, so the
// record should have none when it is passed in.
void fillRecord(TKXCCQiPu& record, int moves) {
    record.game_red = QStringLiteral("红方");
    record.game_black = QStringLiteral("黑方");
    record.game_redlevel = QStringLiteral("3");
    record.game_blacklevel = QStringLiteral("4");
    record.game_datetime = QStringLiteral("2026-12-14 10:00:00");
    for (int i = 0; i < moves; ++i) record.addLastStep(CXCCMovPs(kOpening[i].first, kOpening[i].second));
}

// Implements both host interfaces, so one object can serve the manager alone or the whole window.
// Calls are stored as text with the room or destination in front, which lets a test check the
// receiver and the content in one comparison.
class RecordingStudyHost final : public TKXCCStudyHost, public TKXCCStudyDlgHost {
public:
    void Show_KXFMsgDlg(const QString& text) override { messages << text; }
    QString ownUserId() const override { return QStringLiteral("me"); }
    void toShow_QPStdStpNote(qint32 roomId, const QString& text) override {
        notes << QStringLiteral("%1:").arg(roomId) + text;
    }
    qint32 ownGroupId() const override { return group; }
    // Room, hall and group messages share one list, so their order is checked along with their
    // text.
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override {
        sent << QStringLiteral("room %1 ").arg(rmid) + dgm.sdgm_note;
    }
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override {
        sent << QStringLiteral("hallgroup %1 %2 ").arg(dest).arg(dgm.sdgm_chstype) + dgm.sdgm_note;
    }
    void toShow_RecordViewNote(const QString& text) override { notes << "view:" + text; }
    // Takes the place of the file dialog: it keeps the path it was offered and answers with the
    // one the test has set. An empty answer counts as cancelling.
    QString chooseSaveFile(const QString& proposedPath, const QString&) override {
        proposed = proposedPath;
        return chosen;
    }
    QString recordsFolder() const override { return folder; }
    void giveBack_OwnerDlg(QWidget& owner) override { sent << "giveBack " + owner.objectName(); }

    QStringList messages, notes, sent;
    // With 0 here, sending to the group does nothing; the diagram test sets 401 to make it work.
    qint32 group = 0;
    QString chosen, proposed, folder;
};

// A study manager on a shown panel with the generated skin.
struct StudyBoard {
    explicit StudyBoard(QSize size = {480, 520}) {
        lang.set(QStringLiteral("ERR_CCHSADSTPOS"), QStringLiteral("不能摆放"));
        panel.resize(size);
        mng = std::make_unique<TKXCCQPStudyMng>(&panel, skin.mix, lang, sound, levelName, host);
        panel.show();
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed wait is only reported as a warning.
        if (!QTest::qWaitForWindowExposed(&panel)) qWarning("the board panel was not exposed");
    }
    // Takes a model square and converts it to the displayed one first, so a test names the same
    // square whether red or black is at the bottom.
    void click(QPoint model, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint screen = mng->modelToScreen(model);
        QTest::mouseClick(&mng->paint_ctrl().ctl_marks(), button, {},
                          mng->paint_ctrl().cell_Rect(screen.x(), screen.y()).center());
    }
    // Expects a displayed square, unlike click, which takes a model square. The two differ as soon
    // as the board is turned.
    int chrMarkPixels(QPoint screen) const {
        return ccview::countPixels(mng->paint_ctrl().chrmarks_Picture(),
                                   mng->paint_ctrl().cell_Rect(screen.x(), screen.y()), ccview::isBlue);
    }

    // Members are destroyed in reverse order, so the manager, declared last, goes before the
    // panel, skin, texts, sound and host it was constructed with. Moving it up would break that.
    ccview::SkinnedMix skin;
    platform::MapLanguageTexts lang;
    ccview::RecordingSound sound;
    RecordingStudyHost host;
    QWidget panel;
    std::unique_ptr<TKXCCQPStudyMng> mng;
};

// Replays the opening on a board of its own, so the expected position does not depend on the
// manager under test. The same limit of six moves applies.
QList<CXCCStone> positionAfter(int moves) {
    platform::MapLanguageTexts texts;
    TKXCCBoard board(texts);
    board.ini_StoneToBoard();
    for (int i = 0; i < moves; ++i) board.go_Stone(kOpening[i].first, kOpening[i].second);
    return board.get_NowBoardStones();
}

}  // namespace

// ---- the study manager ----

TEST(CKXCCQPStudyMngTest, ARecordWithoutMovesShowsItsMarksAtOnce) {
    StudyBoard b;
    TKXCCQiPu record(b.lang, levelName);
    record.add_marks.append(KXCC_MARK{pt(4, 4), QStringLiteral("A")});
    // With no moves to step through, the marks have to be drawn by the load itself; the resize
    // further down checks that they survive a redraw.
    ASSERT_TRUE(b.mng->Load_QPObject(&record, true));
    EXPECT_GT(b.chrMarkPixels(pt(4, 4)), 4);
    EXPECT_FALSE(b.mng->doqp_goNext());
    b.mng->to_ResizeBdSize();
    EXPECT_GT(b.chrMarkPixels(pt(4, 4)), 4);
}

TEST(CKXCCQPStudyMngTest, JumpsStopAtTheEndAndIgnoreTheShownNumber) {
    StudyBoard b;
    TKXCCQiPu record(b.lang, levelName);
    fillRecord(record, 6);
    ASSERT_TRUE(b.mng->Load_QPObject(&record, false));
    // The record has six moves, so a jump to 100 succeeds and stops at 6. The next jump, to 6,
    // returns false because the board is already there.
    EXPECT_TRUE(b.mng->doqp_QP_goJump(100));
    EXPECT_EQ(b.mng->Index_QPStep, 6);
    EXPECT_FALSE(b.mng->doqp_QP_goJump(6));
    EXPECT_TRUE(b.mng->doqp_QP_goJump(2));
    EXPECT_EQ(b.mng->the_board().get_NowBoardStones(), positionAfter(2));
    // A text that cannot be read must leave the loaded record alone, so the index stays at 2.
    EXPECT_FALSE(b.mng->Load_QPString(QStringLiteral("<not a record"), true));
    EXPECT_EQ(b.mng->Index_QPStep, 2);
}

TEST(CKXCCQPStudyMngTest, StudyFromTheMiddleAndBackToTheRecord) {
    StudyBoard b;
    TKXCCQiPu record(b.lang, levelName);
    fillRecord(record, 6);
    ASSERT_TRUE(b.mng->Load_QPObject(&record, false));
    b.mng->doqp_QP_goJump(3);
    // Three record moves have been played, red, black and red, so black moves first in the study.
    // The clicks below work in pairs, the piece and then its target.
    ASSERT_TRUE(b.mng->do_BeginStudy());
    // Three study moves by clicks: black chariot, red soldier, black soldier.
    b.click(pt(8, 0));
    b.click(pt(8, 1));
    b.click(pt(0, 6));
    b.click(pt(0, 5));
    b.click(pt(0, 3));
    b.click(pt(0, 4));
    EXPECT_EQ(b.mng->Index_StdStep, 3);
    EXPECT_EQ(b.mng->St_AddMoves().size(), 3);
    // A mark, then the summary diagram of the study.
    b.mng->add_mode = TKXCCQPStudyMng::kAddMark;
    b.click(pt(4, 4));
    EXPECT_EQ(b.mng->Add_Marks().size(), 1);
    // The diagram carries a complete record of its own: the position as placed pieces, still 32
    // because none of the three opening moves captures, followed by the three study moves and the
    // mark.
    const auto dgm = b.mng->get_NowScmDgm();
    EXPECT_EQ(dgm->sdgm_usid, QStringLiteral("me"));
    TKXCCQiPu sent(b.lang, levelName);
    ASSERT_EQ(sent.loadFromString(dgm->sdgm_qpinfo, false), TKXCCQiPu::kLoaded);
    EXPECT_EQ(sent.add_stones.size(), 32);
    EXPECT_EQ(sent.stone_id.size(), 3);
    ASSERT_EQ(sent.add_marks.size(), 1);
    EXPECT_EQ(sent.add_marks.first().mk_pos, pt(4, 4));

    // Five steps back undo the three study moves; a further step is refused.
    EXPECT_TRUE(b.mng->doqp_goPres5());
    // Only three study moves exist, so the five steps stop at 0 and do not run on into the
    // record's own moves.
    EXPECT_EQ(b.mng->Index_StdStep, 0);
    EXPECT_TRUE(b.mng->St_AddMoves().isEmpty());
    EXPECT_FALSE(b.mng->doqp_goPres());
    EXPECT_TRUE(b.mng->do_EndStudy());
    EXPECT_EQ(b.mng->Mng_Mode, TKXCCQPStudyMng::kModeRecord);
    // Ending the study returns to the move at which it began, not to the start of the record.
    EXPECT_EQ(b.mng->Index_QPStep, 3);
    EXPECT_EQ(b.mng->the_board().get_NowBoardStones(), positionAfter(3));
}

TEST(CKXCCQPStudyMngTest, MarksWithBlackAtTheBottomAreStoredInModelSquares) {
    StudyBoard b;
    TKXCCQiPu record(b.lang, levelName);
    fillRecord(record, 1);
    b.mng->Load_QPObject(&record, true);
    b.mng->do_BeginStudy();
    b.mng->set_IsRedDown(false);
    b.mng->to_ResizeBdSize();
    b.mng->add_mode = TKXCCQPStudyMng::kAddMark;
    // The displayed lower-left corner.
    QTest::mouseClick(&b.mng->paint_ctrl().ctl_marks(), Qt::LeftButton, {},
                      b.mng->paint_ctrl().cell_Rect(0, 9).center());
    ASSERT_EQ(b.mng->Add_Marks().size(), 1);
    // With black at the bottom both axes are reversed: column 0 becomes 8 - 0 = 8 and row 9
    // becomes 9 - 9 = 0.
    EXPECT_EQ(b.mng->Add_Marks().first().mk_pos, pt(8, 0));
    // The stored square is (8, 0), but the picture is checked at (0, 9), because the mark has to
    // appear where the click was made.
    EXPECT_GT(b.chrMarkPixels(pt(0, 9)), 4);
    // At most 26 marks.
    for (int i = 0; i < 30; ++i) b.mng->add_ChrMarkAt(pt(i % 9, 5));
    // The loop tries 30 times on only nine squares, so repeated squares count as further marks.
    // Together with the clicked one they stop at 26, which is the letter Z.
    EXPECT_EQ(b.mng->Add_Marks().size(), TKXCCQPStudyMng::kMostMarks);
    EXPECT_EQ(b.mng->Add_Marks().last().mk_val, QStringLiteral("Z"));
}

TEST(CKXCCQPStudyMngTest, SetUpPlacesChecksAndTakesBackPiecesWhereTheyAreShown) {
    StudyBoard b;
    b.mng->clear_Board();
    // In set-up there is no next move to go to, so stepping forward is refused.
    EXPECT_FALSE(b.mng->doqp_goNext());
    b.mng->set_IsRedDown(false);
    b.mng->to_ResizeBdSize();
    const CXCCStone king(KXCC_JIANG, KXCC_COL_RD, 0);
    ASSERT_TRUE(b.mng->set_AddToBoardStone(&king));
    b.mng->add_mode = TKXCCQPStudyMng::kAddPiece;
    // Taken before the first piece is placed, this picture serves twice: it must differ after the
    // placement and match again after the take-back.
    const QImage empty = b.mng->paint_ctrl().board_Picture();
    b.click(pt(4, 9));
    EXPECT_TRUE(b.mng->the_board().stoneAt(pt(4, 9)).hasPiece());
    EXPECT_NE(b.mng->paint_ctrl().board_Picture(), empty);
    // A red general outside its palace is refused with a message.
    b.click(pt(0, 0));
    EXPECT_EQ(b.host.messages, QStringList{QStringLiteral("不能摆放")});
    // Stepping back in set-up removes the last placed piece. The refused general was not counted
    // as a step, so one call empties the board and the next one returns false.
    EXPECT_TRUE(b.mng->doqp_goPres());
    EXPECT_EQ(b.mng->paint_ctrl().board_Picture(), empty);
    EXPECT_FALSE(b.mng->doqp_goPres());
    // A stone of type 0 is no piece, so it is refused as a choice for placing, just as a null
    // pointer is.
    const CXCCStone none(0, KXCC_COL_RD, 0);
    EXPECT_FALSE(b.mng->set_AddToBoardStone(&none));
    EXPECT_FALSE(b.mng->set_AddToBoardStone(nullptr));
}

TEST(CKXCCQPStudyMngTest, TakingTheGeneralInStudyTellsTheStudyWindow) {
    StudyBoard b;
    b.lang.set(QStringLiteral("MSG_CHSKINGBEDD"), QStringLiteral("将帅被擒"));
    TKXCCQiPu record(b.lang, levelName);
    // A small position where red can take the general at once: the chariot on (4, 5) has a clear
    // column up to (4, 0), and the two generals stand on different columns.
    record.add_stones = {CXCCStone(KXCC_JIANG, KXCC_COL_RD, 0, pt(3, 9)),
                         CXCCStone(KXCC_JIANG, KXCC_COL_BK, 0, pt(4, 0)),
                         CXCCStone(KXCC_CHE, KXCC_COL_RD, 0, pt(4, 5))};
    ASSERT_TRUE(b.mng->Load_QPObject(&record, true));
    b.mng->do_BeginStudy();
    b.click(pt(4, 5));
    b.click(pt(4, 0));
    EXPECT_EQ(b.mng->Index_StdStep, 1);
    // The note is prefixed with 0 because no room number has been given to this manager.
    EXPECT_EQ(b.host.notes, QStringList{QStringLiteral("0:将帅被擒")});
}

// ---- the study window ----

namespace {

// Opens the real window with a temporary records folder. The texts and the folder are set before
// the window is constructed, so they are there when it first asks for them.
struct StudyWindow {
    StudyWindow() {
        // These keys stand for themselves, so a test can recognise a message by its key.
        for (const char* key : {"MSG_CCKINGMUSTBE", "ERR_NOSGFINFOTOSAVE", "MSG_SGFFILE"})
            lang.set(QLatin1String(key), QLatin1String(key));
        lang.set(QStringLiteral("GAME_RED"), QStringLiteral("红方"));
        lang.set(QStringLiteral("GAME_BLACK"), QStringLiteral("黑方"));
        lang.set(QStringLiteral("CAP_SGFDATE"), QStringLiteral("日期"));
        lang.set(QStringLiteral("CAP_SGFRESULT"), QStringLiteral("结果"));
        lang.set(QStringLiteral("CAP_STUDYGO"), QStringLiteral("象棋打谱研究"));
        lang.set(QStringLiteral("CAP_STUDYPAUSE"), QStringLiteral("开始研究"));
        lang.set(QStringLiteral("CAP_STUDYRESTORE"), QStringLiteral("恢复棋谱"));
        lang.set(QStringLiteral("CAP_SGFSAVE"), QStringLiteral("保存棋谱"));
        lang.set(QStringLiteral("CAP_CLEARMARK"), QStringLiteral("清除标记"));
        lang.set(QStringLiteral("CAP_CLEARBOARD"), QStringLiteral("清空棋盘"));
        lang.set(QStringLiteral("CAP_ADDSTMK"), QStringLiteral("摆子标记"));
        lang.set(QStringLiteral("CAP_STSOUND"), QStringLiteral("落子声音"));
        lang.set(QStringLiteral("CAP_SGFINFO"), QStringLiteral("棋谱信息"));
        lang.set(QStringLiteral("CAP_CLRMEMOINFO"), QStringLiteral("清除"));
        lang.set(QStringLiteral("CAP_SCMDGMNOTE"), QStringLiteral("图解说明"));
        lang.set(QStringLiteral("CAP_SDSCMDGM"), QStringLiteral("发送图解"));
        lang.set(QStringLiteral("CCQP_SAVED"), QStringLiteral("saved %1%"));
        host.folder = dir.path();
        dlg = std::make_unique<TDlgCChsQPStudy>(ctx, skin.mix, sound, host, levelName);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) qWarning("the study window was not exposed");
    }
    // The image buttons are asked through S_Enabled, while the check boxes in these tests use
    // QWidget's own isEnabled.
    bool enabled(TKXImgGdiBitBtn* b) const { return b->S_Enabled(); }

    ccview::SkinnedMix skin;
    platform::MapLanguageTexts lang;
    // Initialised from lang, so it has to be declared after it. The window comes last in the
    // struct and is therefore destroyed first.
    TKXUiContext ctx = controlstest::makeContext(lang);
    ccview::RecordingSound sound;
    RecordingStudyHost host;
    QTemporaryDir dir;
    std::unique_ptr<TDlgCChsQPStudy> dlg;
};

}  // namespace

// Walks through the modes in order: nothing loaded, record, study and set-up. Each step depends on
// the state left by the one before, so the blocks cannot be reordered.
TEST(TDlgCChsQPStudyTest, ToolButtonsFollowTheMode) {
    StudyWindow w;
    TDlgCChsQPStudy& d = *w.dlg;
    EXPECT_FALSE(w.enabled(d.Btn_goNext));
    EXPECT_FALSE(w.enabled(d.Btn_Study));
    TKXCCQiPu record(w.lang, levelName);
    fillRecord(record, 6);
    d.ini_QUInfo(&record, false);
    EXPECT_TRUE(w.enabled(d.Btn_goNext));
    EXPECT_TRUE(w.enabled(d.Btn_Study));
    EXPECT_FALSE(w.enabled(d.Btn_Restore));
    EXPECT_FALSE(d.ChkBox_Add->isEnabled());
    EXPECT_TRUE(d.Memo_QPInfo->toPlainText().startsWith(QStringLiteral("----------")));
    d.Btn_StudyClick();
    // A study that has just begun has no move ahead of it, so the forward button goes off although
    // the record still has six moves.
    EXPECT_FALSE(w.enabled(d.Btn_goNext));
    EXPECT_TRUE(w.enabled(d.Btn_Restore));
    EXPECT_TRUE(d.ChkBox_Add->isEnabled());
    EXPECT_TRUE(w.enabled(d.Btn_SdScmDgm));
    d.Btn_ClearSGFClick();
    EXPECT_EQ(d.Mng_QPStudy->Mng_Mode, TKXCCQPStudyMng::kModeSetUp);
    EXPECT_TRUE(w.enabled(d.Btn_Study));
    EXPECT_FALSE(w.enabled(d.Btn_SaveSGF));
    // Being in set-up is not enough to choose a piece; the piece buttons wait until the add box is
    // ticked.
    EXPECT_FALSE(w.enabled(d.Btn_AddRedStone));
    d.ChkBox_Add->click();
    EXPECT_TRUE(w.enabled(d.Btn_AddRedStone));
    // The black piece menu chooses what set-up clicks place.
    QAction* chariot = d.PPMenu_AddBkSt->findChild<QAction*>(QStringLiteral("MN_BK_Che"));
    ASSERT_NE(chariot, nullptr);
    chariot->trigger();
    EXPECT_EQ(d.admod, 2);
    EXPECT_EQ(d.Mng_QPStudy->add_mode, TKXCCQPStudyMng::kAddPiece);
    EXPECT_EQ(d.Mng_QPStudy->add_stone().c_type, KXCC_CHE);
    EXPECT_EQ(d.Mng_QPStudy->add_stone().c_col, KXCC_COL_BK);
    // One general only: the box cannot be left and study cannot begin.
    d.choosePiece(KXCC_JIANG, KXCC_COL_RD);
    // Only the red general is placed, so the black one is missing and the position is incomplete.
    EXPECT_TRUE(d.Mng_QPStudy->add_SetUpStoneAt(pt(4, 9)));
    d.ChkBox_Add->click();
    EXPECT_TRUE(d.ChkBox_Add->isChecked());
    EXPECT_EQ(w.host.messages, QStringList{QStringLiteral("MSG_CCKINGMUSTBE")});
    d.Btn_StudyClick();
    EXPECT_EQ(d.Mng_QPStudy->Mng_Mode, TKXCCQPStudyMng::kModeSetUp);
}

// A take-back in the room removes two moves at a time. While a study is open it is only
// remembered, and the record is cut when the study is closed.
TEST(TDlgCChsQPStudyTest, ATakeBackInTheRoomCutsTheRecordAfterStudy) {
    StudyWindow w;
    TDlgCChsQPStudy& d = *w.dlg;
    TKXCCQiPu record(w.lang, levelName);
    fillRecord(record, 4);
    d.ini_QUInfo(&record, true);
    // The record starts with four moves and these two, the fifth and sixth of the opening, arrive
    // from the room, making six.
    d.doRfsh_GoStep(kOpening[4].first, kOpening[4].second);
    d.doRfsh_GoStep(kOpening[5].first, kOpening[5].second);
    d.Btn_goEndClick();
    EXPECT_EQ(d.Mng_QPStudy->Index_QPStep, 6);
    d.Btn_StudyClick();
    d.doRfsh_RegRet();
    d.doRfsh_RegRet();
    EXPECT_TRUE(d.Is_HsRgt);
    // Two take-backs of two moves each: 6 - 2 - 2 leaves 2. The study board is not touched yet.
    EXPECT_EQ(d.Cut_RgtIdx, 2);
    d.Btn_RestoreClick();
    EXPECT_FALSE(d.Is_HsRgt);
    EXPECT_EQ(d.Mng_QPStudy->Index_QPStep, 2);
    EXPECT_EQ(d.Mng_QPStudy->the_board().get_NowBoardStones(), positionAfter(2));
    // A take-back that removes every move still ends.
    d.doRfsh_RegRet();
    // Outside a study the take-back is applied at once, and 2 - 2 brings the index to 0 and the
    // board to its starting position.
    EXPECT_EQ(d.Mng_QPStudy->Index_QPStep, 0);
    EXPECT_EQ(d.Mng_QPStudy->the_board().get_NowBoardStones(), positionAfter(0));
}

TEST(TDlgCChsQPStudyTest, SavingNeverOverwritesAndMakesNamesSafe) {
    StudyWindow w;
    TDlgCChsQPStudy& d = *w.dlg;
    d.Btn_SaveSGFClick();
    EXPECT_EQ(w.host.messages, QStringList{QStringLiteral("ERR_NOSGFINFOTOSAVE")});
    TKXCCQiPu record(w.lang, levelName);
    fillRecord(record, 6);
    d.ini_QUInfo(&record, true);
    // Drops the message about having nothing to save, so that the count at the end covers only the
    // two real saves.
    w.host.messages.clear();
    // The colon and question mark are not allowed in Windows file names, and the ending is not the
    // record's own. The saved files must have neither character and must end in .ccf.
    w.host.chosen = QDir(w.dir.path()).filePath(QStringLiteral("对局:1?.txt"));
    d.Btn_SaveSGFClick();
    d.Btn_SaveSGFClick();
    EXPECT_TRUE(w.host.proposed.startsWith(w.dir.path()));
    EXPECT_TRUE(w.host.proposed.endsWith(QStringLiteral(".ccf")));
    const QStringList files = QDir(w.dir.path()).entryList(QDir::Files, QDir::Name);
    // The dialog gave the same path both times, so two files mean that the second save chose
    // another name instead of replacing the first.
    ASSERT_EQ(files.size(), 2) << files.join(',').toStdString();
    for (const QString& f : files) {
        EXPECT_TRUE(f.endsWith(QStringLiteral(".ccf")));
        EXPECT_FALSE(f.contains(u':') || f.contains(u'?'));
        TKXCCQiPu loaded(w.lang, levelName);
        EXPECT_EQ(loaded.loadFromFile(QDir(w.dir.path()).filePath(f)), TKXCCQiPu::kLoaded);
        EXPECT_EQ(loaded.stone_id.size(), 6);
    }
    ASSERT_EQ(w.host.messages.size(), 2);
    // The message contains the name of the saved file, so two different messages show that the
    // user is told the name really used.
    EXPECT_NE(w.host.messages[0], w.host.messages[1]);
    // A cancelled dialog saves nothing.
    w.host.chosen.clear();
    d.Btn_SaveSGFClick();
    EXPECT_EQ(QDir(w.dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(TDlgCChsQPStudyTest, DiagramsGoToTheRoomHallOrGroupWithTheirNote) {
    StudyWindow w;
    TDlgCChsQPStudy& d = *w.dlg;
    TKXCCQiPu record(w.lang, levelName);
    fillRecord(record, 2);
    d.ini_QUInfo(&record, true);
    d.Btn_StudyClick();
    // The note is typed with single line feeds but has to be sent with a carriage return before
    // each one.
    d.Memo_ScmDgm->setPlainText(QStringLiteral("一\n二\n三"));
    // No room number is set and the group is 0, so the first two calls send nothing. Only the
    // hall, with destination -1, receives this round, which is why it comes first in the list.
    d.toSndScmDgm_ToRoom();
    d.toSndScmDgm_ToGroup();
    d.toSndScmDgm_ToHall();
    d.set_RoomNum(12);
    w.host.group = 401;
    d.toSndScmDgm_ToRoom();
    d.toSndScmDgm_ToGroup();
    EXPECT_EQ(w.host.sent,
              (QStringList{QStringLiteral("hallgroup -1 1 一\r\n二\r\n三"), QStringLiteral("room 12 一\r\n二\r\n三"),
                           QStringLiteral("hallgroup 401 1 一\r\n二\r\n三")}));
    d.set_CanSdDgm(false);
    EXPECT_FALSE(d.Btn_SdScmDgm->isVisible());
}

TEST(TDlgCChsQPStudyTest, TheWindowShowsAStudiedVariation) {
    StudyWindow w;
    TDlgCChsQPStudy& d = *w.dlg;
    TKXCCQiPu record(w.lang, levelName);
    fillRecord(record, 6);
    d.ini_QUInfo(&record, true);
    d.Btn_StudyClick();
    TKXCCQPStudyMng& mng = *d.Mng_QPStudy;
    // The record is still at its start, so red moves first and this horse move is legal.
    mng.go_Stone(pt(1, 9), pt(2, 7));
    mng.add_ChrMarkAt(pt(4, 4));
    mng.add_ChrMarkAt(pt(6, 3));
    d.toShow_QPStdStpNote(QStringLiteral("红方跳马"));
    d.Memo_ScmDgm->setPlainText(QStringLiteral("红方跳马后，黑方如何应对？"));
    const QImage shot = controlstest::screenshot(*w.dlg, QStringLiteral("cchess_study_window"));
    // The board's rectangle is relative to its panel, while the screenshot covers the whole
    // window, so it is shifted by the panel's position before pixels are counted.
    const QRect board = mng.paint_ctrl().board_Bounds().translated(d.Panel_TopBase->mapTo(w.dlg.get(), QPoint()));
    // The counts are low limits and not exact numbers, because drawn text differs a little between
    // fonts and platforms. Blue comes from the two marks, red from the pieces.
    EXPECT_GT(ccview::countPixels(shot, board, ccview::isRedInk), 200);
    EXPECT_GT(ccview::countPixels(shot, board, ccview::isBlue), 40);
    // The note belongs in the information box. The diagram text starts with the same words but
    // sits in another box, so it cannot satisfy this check.
    EXPECT_TRUE(d.Memo_QPInfo->toPlainText().contains(QStringLiteral("红方跳马")));
}

}  // namespace ckxccstudy_test
