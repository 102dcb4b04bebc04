#pragma once

// The big board of a Chinese chess broadcast watching room: four-number
// moves, red first.

#include "TKXCCBocRecordMng.h"

#include "client/model/TKXChsBocLkOn.h"

namespace cchess {

class TKXCCVRGmBocLkOnMng final : public TKXChsBocLkOn<TKXCCBocRecordMng> {
public:
    using TKXChsBocLkOn::TKXChsBocLkOn;

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
        net_RmMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }
    // 1 when shown on the board, 0 when only remembered.
    qint32 rmw_sty_AddStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
        return rmw_sty_AddMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }
};

}  // namespace cchess
