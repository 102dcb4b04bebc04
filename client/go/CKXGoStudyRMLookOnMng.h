#pragma once

// The lesson board of an attendee's school room and of the lesson replay:
// it repeats each board change of the teacher as it arrives, sends nothing
// and takes no board input; the right button names a point until it is
// released.

#include "CKXGoLessonBoardMng.h"

class TKXGoStudyRMLookOnMng final : public TKXGoLessonBoardMng {
public:
    using TKXGoLessonBoardMng::TKXGoLessonBoardMng;

    void on_BoardClick(QPoint point, Qt::MouseButton button) override {
        if (button == Qt::RightButton) show_PointHint(point);
    }
    // No board input, so no hover stone follows the mouse.
    void on_BoardMouseMove(QPoint) override {}

protected:
    bool regret_MarksLast(bool restored) const override { return restored; }
    // The attendee's board marks a move only from the second on.
    bool marks_LoneMove() const override { return false; }
};
