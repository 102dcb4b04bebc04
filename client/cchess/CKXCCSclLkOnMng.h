#pragma once

// The lesson board seen from the pupil's side: it repeats on a local board
// what the teacher does on the lesson board. The student school room drives
// it from the relayed actions, the lesson playback room from a recording.
// Its only input is the coordinate hint of the right button.

#include "TKXCCLessonBoardMng.h"

namespace cchess {

class TKXCCSclLkOnMng final : public TKXCCLessonBoardMng {
    Q_OBJECT
public:
    using TKXCCLessonBoardMng::TKXCCLessonBoardMng;

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
};

}  // namespace cchess
