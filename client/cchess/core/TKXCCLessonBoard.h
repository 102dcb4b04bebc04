#pragma once

// The snapshot of a whole Chinese chess lesson board.

#include "CKXCCLogicDef.h"

#include "client/model/LessonBoardState.h"

namespace cchess {

using TKXCCLessonBoard = lessonboard::TKXLessonBoardState<CXCCStone, KXCC_MARK, CXCCMovPs>;

}  // namespace cchess
