#pragma once

// The lesson board of an attendee's school room and of the lesson replay:
// it repeats each board change of the teacher as it arrives, sends nothing
// and takes no board input.

#include "CKXGoLessonBoardMng.h"

class TKXGoStudyRMLookOnMng final : public TKXGoLessonBoardMng {
public:
    using TKXGoLessonBoardMng::TKXGoLessonBoardMng;
};
