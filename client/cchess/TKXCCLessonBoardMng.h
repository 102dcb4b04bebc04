/*
 * Joins the Chinese chess board to mode logic that knows nothing of its pieces, painter or record.
 * That logic decides what a lesson step means in the current mode and acts through the lb_
 * overrides, most of which forward to the board or to record_. Steps given as data come back
 * through the lb_Apply hooks into the same public methods that callers use directly, so both
 * routes meet the same checks.
 */
#pragma once

// The Chinese chess lesson board: the shared lesson board logic on the
// Chinese chess board, pieces and record. The pupil's board repeats the
// teacher's steps with it; the teacher's board takes its steps from the
// mouse and the room's buttons and sends each one.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/cchess/core/TKXCCLessonBoard.h"
#include "client/controls/LessonBoardModes.h"

#include <QList>

#include <functional>

namespace cchess {

// The show manager must stay the first base: it holds Mng_Mode, which the constructor passes to
// Modes, and bases are built in the order listed here.
class TKXCCLessonBoardMng : public TKXCCShowManagerInterface,
                            public lessonboard::TKXLessonBoardModes<CXCCStone, KXCC_MARK, CXCCMovPs> {
    Q_OBJECT
public:
    using Modes = lessonboard::TKXLessonBoardModes<CXCCStone, KXCC_MARK, CXCCMovPs>;
    // These repeat the shared mode values under this class, so they must stay equal to the
    // lessonboard constants that the mode logic compares with.
    static constexpr qint32 MNGMODE_NONE = lessonboard::kModeNone;
    static constexpr qint32 MNGMODE_CBADD = lessonboard::kModeCBAdd;
    static constexpr qint32 MNGMODE_CBPLAY = lessonboard::kModeCBPlay;
    static constexpr qint32 MNGMODE_CBSTUDY = lessonboard::kModeCBStudy;
    static constexpr qint32 MNGMODE_NBPLAY = lessonboard::kModeNBPlay;
    static constexpr qint32 MNGMODE_NBSTUDY = lessonboard::kModeNBStudy;
    static constexpr qint32 MNGMODE_QP = lessonboard::kModeQP;
    static constexpr qint32 MNGMODE_QPSTUDY = lessonboard::kModeQPStudy;

    // message: the main window's message box.
    TKXCCLessonBoardMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                        TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                        std::function<void(const QString&)> message);

    // False means that nothing was placed, either because the colour and kind make no set-up piece
    // or because the board refused the square.
    bool NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    // On failure it shows a message, returns false and keeps the current record.
    bool doqp_LoadFromString(const QString& qpstr);
    // Squares off the board and refused moves are dropped without a message.
    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);

    // The board shown, as record text for the study window.
    QString get_NowStdyDlgQPString() const;
    void to_PaintBoardCod() override;
    void to_ResizeBdSize() override;

    // A reference to the live record: its contents change when a record is loaded or reset, so
    // copy it to keep a state.
    const TKXCCQiPu& Manul_Chs() const { return record_; }
    static bool isStudyMode(qint32 mode) { return lessonboard::isStudyMode(mode); }

protected:
    // The key names an entry in the language texts and is not itself shown.
    void show_Message(const char* key) const;

    void lb_EmptyBoard() override;
    void lb_NewBoard() override;
    void lb_ClearMarksDrawn() override { paint_ctrl().clrDraw_ChrNumMarks(); }
    void lb_DrawMarks(const QList<KXCC_MARK>& marks) override { draw_CharMarks(marks); }
    bool lb_OnBoard(QPoint square) const override { return is_CCBoardPos(square); }
    // Changes only the stored square; the selection mark on screen stays until lb_RepaintMark
    // runs.
    void lb_DropSelection() override { sel_pos = QPoint(-1, -1); }
    void lb_RepaintMark() override { repaint_Mark(); }
    void lb_Repaint() override { to_ResizeBdSize(); }
    // The pieces as they stand now, after any moves, whereas lb_SetUpPieces gives the list of
    // pieces placed as set-up.
    QList<CXCCStone> lb_NowStones() const override { return the_board().get_NowBoardStones(); }
    const QList<CXCCStone>& lb_SetUpPieces() const override { return the_board().addStones(); }
    bool lb_DelLastSetUpPiece() override { return remove_LastSetUpPiece(); }
    qint32 lb_HistoryCount() const override { return get_HisStoneMVCount(); }
    // With drawn false the move is taken back on the model alone, so the screen needs a repaint
    // afterwards.
    bool lb_UndoMove(bool drawn) override { return drawn ? goBack_OneStepBase() : go_LogicBackOneStep(); }
    void lb_ResetRecord() override { record_.initial_sgf(); }
    void lb_RecordFromSetUp(const QList<KXCC_MARK>& marks) override;
    qint32 lb_RecordMoves() const override { return qint32(record_.stone_id.size()); }
    const QList<KXCC_MARK>& lb_RecordMarks() const override { return record_.add_marks; }
    // The index must be below lb_RecordMoves(): with 5 moves, 0 to 4 are valid.
    void lb_PlayRecordMove(qint32 index, bool drawn) override;
    void lb_ShowRecordStart() override { show_RecordStart(record_.add_stones); }
    // The result is dropped here, but a refused square still brings up the message from
    // NtRec_CBADST.
    void lb_ApplySetUp(const CXCCStone& s) override { NtRec_CBADST(s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type); }
    void lb_ApplyMove(const CXCCMovPs& m) override {
        NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y());
    }
    bool lb_ApplyRecord(const QString& qpstr) override { return doqp_LoadFromString(qpstr); }

private:
    // May be empty, in which case show_Message does nothing.
    std::function<void(const QString&)> message_;
    // Declared after message_ and built in that order. It holds the lesson's record, apart from
    // the pieces and move history kept by the board.
    TKXCCQiPu record_;
};

}  // namespace cchess
