#pragma once

#include <QPoint>
#include <QString>

namespace ichess {

// Where the play board sends what the local user does: the handler's move,
// review-study move and review mark.
class TKXICPlayMngTarget {
public:
    virtual ~TKXICPlayMngTarget() = default;
    virtual void dotrs_IChsGMGoStoneBySelf(qint32 roomid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg,
                                           qint32 rst) = 0;
    virtual void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) = 0;
    virtual void dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) = 0;
};

}  // namespace ichess
