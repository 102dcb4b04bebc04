#pragma once

// The after-game review as the chess handlers reach it in a play room: the
// steps, the study, the hand-over of the right to steer and the end, each
// run for a step the server relays. The room's own board moves and marks
// differ by game and stay with each game's room interface.

#include <QString>

class TKXRoomReviewTarget {
public:
    virtual ~TKXRoomReviewTarget() = default;
    virtual void fp_RecCanDs() = 0;
    virtual void fp_Begin() = 0;
    virtual void fp_goPres() = 0;
    virtual void fp_goPres5() = 0;
    virtual void fp_goStart() = 0;
    virtual void fp_goNext() = 0;
    virtual void fp_goNext5() = 0;
    virtual void fp_goEnd() = 0;
    virtual void fp_BgStudy() = 0;
    virtual void fp_EdStudy() = 0;
    virtual void fp_SelChgUser(const QString& usid) = 0;
    virtual void fp_OwnRecDsPower() = 0;
    virtual void fp_RecClrMark() = 0;
    virtual void fp_End(bool isntsd) = 0;
};
