#pragma once

// The base of rooms that take no part in a school lesson: the teacher's
// microphone, diagram and hand-raising notices do nothing in them.

#include "TKXGoFrameInterface.h"

class TKXNoSchoolRoomFrame : public TKXGoFrameInterface {
public:
    using TKXGoFrameInterface::TKXGoFrameInterface;

    void dNet_SclRc_OwnDoSelMicPw(const QString&) override {}
    void dNet_SclRc_WhoMicPw(const QString&, qint32) override {}
    void dNet_SclRc_PmFtDgm(bool) override {}
    void dNet_SclRc_PmFtHnd(bool) override {}
    void dNet_SclRc_UsACHnd(const QString&, bool) override {}
    void dNet_SclRc_OwDisnt(qint32) override {}
    void dNet_SclRc_OwDsOff() override {}
};
