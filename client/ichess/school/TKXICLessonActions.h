#pragma once

// The recorded board actions of an international chess lesson (codes 2000
// to 2019), decoded and handed to the pupil's lesson board and the room's
// pane. Moves carry their promotion code.

#include "client/go/records/TKXChsLessonActions.h"
#include "client/ichess/TKXICLessonBoardMng.h"

namespace ichess {

using TKXICLessonTarget = TKXChsLessonTarget<TKXICSclLkOnMng>;

// Applies one recorded action by its head code.
void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXICLessonTarget& target);

}  // namespace ichess
