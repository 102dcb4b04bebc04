#pragma once

// The recorded board actions of a Chinese chess lesson (codes 1000 to 1019),
// decoded and handed to the pupil's lesson board and the room's pane.

#include "client/cchess/CKXCCSclLkOnMng.h"
#include "client/go/records/TKXChsLessonActions.h"

#include <optional>

namespace cchess {

using TKXCCLessonTarget = TKXChsLessonTarget<TKXCCSclLkOnMng>;

// A whole lesson board from index first on: mode, record text, record step,
// pieces [x, y, colour, kind], marks [text, x, y], play moves and study
// moves [source x, y, target x, y], study marks. Nothing when a field is
// missing or a square lies off the board.
std::optional<TKXCCLessonBoard> read_LessonBoard(BodyReader& body, int first = 0);

// Applies one recorded action by its head code.
void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXCCLessonTarget& target);

}  // namespace cchess
