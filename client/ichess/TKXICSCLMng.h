#pragma once

// The teacher's international chess lesson board: the teacher's board every
// chess game shares, on the chess board. A move is a piece clicked and then
// its target; a pawn reaching the last rank asks for its piece. Set-up ends
// only with both kings on the board.

#include "TKXICLessonBoardMng.h"

#include "client/controls/LessonTeacherBoard.h"

namespace ichess {

class TKXICSCLMng final : public lessonboard::TKXSclTeacherBoard<TKXICLessonBoardMng, KXIC_Stone> {
public:
    // The board steps' operation base.
    static constexpr qint32 kTrsBase = 30000;

    TKXICSCLMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services);

protected:
    bool sb_SetUpValid() override;
    void sb_PlaceQuietly(const KXIC_Stone& piece) override { place_SetUpPiece(piece, piece.c_pos, true); }
    void sb_PlayClick(QPoint model) override;
    qsizetype sb_MaxRecordSize() const override { return TKXICQiPu::kMaxRecordBytes; }

private:
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
};

}  // namespace ichess
