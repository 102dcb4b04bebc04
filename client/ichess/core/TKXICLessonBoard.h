#pragma once

// The snapshot of a whole international chess lesson board.

#include "CKXICLogicDef.h"

#include "client/model/LessonBoardState.h"

namespace ichess {

using TKXICLessonBoard = lessonboard::TKXLessonBoardState<KXIC_Stone, KXIC_MARK, KXIC_MOVPOS>;

// A set-up piece of the teacher: kind 1 to 6, colour white or black.
inline bool isLessonSetUpPiece(const KXIC_Stone& piece) {
    return piece.c_type >= KXIC_KING && piece.c_type <= KXIC_PAWN &&
           (piece.c_col == KXIC_COL_WHITE || piece.c_col == KXIC_COL_BLACK);
}

}  // namespace ichess
