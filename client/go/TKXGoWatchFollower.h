#pragma once

// A study window that follows a watched game: the play room passes it each
// move or pass (a pass is the point -1, -1) and each agreed take-back.

#include <QtGlobal>

class TKXGoWatchFollower {
public:
    virtual ~TKXGoWatchFollower() = default;
    virtual void doRfsh_GoStep(qint32 x, qint32 y, qint32 colour) = 0;
    virtual void doRfsh_RegRet() = 0;
};
