#pragma once

// The snapshot of a whole Chinese chess lesson board.

#include "CKXCCLogicDef.h"

#include "client/controls/LessonBoardModes.h"

namespace cchess {

using TKXCCLessonBoard = lessonboard::TKXLessonBoardState<CXCCStone, KXCC_MARK, CXCCMovPs>;

}  // namespace cchess
