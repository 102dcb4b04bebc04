#pragma once

// The international chess lesson board: the shared lesson board logic on
// the chess board, pieces and record. Moves carry their promotion code;
// castling and en passant come from the rules core.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/controls/LessonBoardModes.h"
#include "client/ichess/core/TKXICLessonBoard.h"

namespace ichess {

class TKXICLessonBoardMng : public TKXICShowManagerInterface,
                            public lessonboard::TKXLessonBoardModes<KXIC_Stone, KXIC_MARK, KXIC_MOVPOS> {
public:
    using Modes = lessonboard::TKXLessonBoardModes<KXIC_Stone, KXIC_MARK, KXIC_MOVPOS>;

    TKXICLessonBoardMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services);

    static bool is_SetUpPiece(const KXIC_Stone& piece) { return isLessonSetUpPiece(piece); }
    bool NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    bool doqp_LoadFromString(const QString& qpstr);
    // A move with its promotion code; false when it is off the board or
    // not legal on the board shown.
    bool NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg);

    // The board shown, as record text for the study window.
    QString get_NowStdyDlgQPString() const;
    void to_PaintBoardCod();
    void to_ResizeBdSize() override;

    const TKXICQiPu& Manul_Chs() const { return record_; }

protected:
    void show_Message(const char* key) const;

    void lb_EmptyBoard() override;
    void lb_NewBoard() override { show_RecordStart({}); }
    void lb_ClearMarksDrawn() override { painter().clrDraw_ChrNumMarks(); }
    void lb_DrawMarks(const QList<KXIC_MARK>& marks) override { draw_CharMarks(marks); }
    bool lb_OnBoard(QPoint square) const override { return isOnBoard(square); }
    void lb_DropSelection() override { drop_Selection(true); }
    void lb_RepaintMark() override { repaint_Mark(); }
    void lb_Repaint() override { to_ResizeBdSize(); }
    QList<KXIC_Stone> lb_NowStones() const override { return board().get_NowBoardStones(); }
    const QList<KXIC_Stone>& lb_SetUpPieces() const override { return board().addStones(); }
    bool lb_DelLastSetUpPiece() override { return remove_LastSetUpPiece(); }
    qint32 lb_HistoryCount() const override { return get_HisStoneMVCount(); }
    bool lb_UndoMove(bool drawn) override { return drawn ? goBack_OneStepBase() : go_LogicBackOneStep(); }
    void lb_ResetRecord() override { record_.initial_sgf(); }
    void lb_RecordFromSetUp(const QList<KXIC_MARK>& marks) override;
    qint32 lb_RecordMoves() const override { return qint32(record_.stone_id.size()); }
    const QList<KXIC_MARK>& lb_RecordMarks() const override { return record_.add_marks; }
    void lb_PlayRecordMove(qint32 index, bool drawn) override;
    void lb_ShowRecordStart() override { show_RecordStart(record_.add_stones); }
    void lb_ApplySetUp(const KXIC_Stone& s) override { NtRec_CBADST(s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type); }
    void lb_ApplyMove(const KXIC_MOVPOS& m) override {
        NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
    }
    bool lb_ApplyRecord(const QString& qpstr) override { return doqp_LoadFromString(qpstr); }
    // A chess study's end clears its marks and target squares, moves or none.
    bool lb_StudyEndClearsMarks() const override { return true; }

private:
    TKXICQiPu record_;
};

// The lesson board seen from the pupil's side: it repeats on a local board
// what the teacher does. The student school room drives it from the
// relayed actions, the lesson playback room from a recording; it takes no
// input of its own.
class TKXICSclLkOnMng final : public TKXICLessonBoardMng {
public:
    using TKXICLessonBoardMng::TKXICLessonBoardMng;
};

}  // namespace ichess
