#pragma once

// The big board of a chess broadcast watching room: five-number moves (the
// promotion code last), white first.

#include "TKXICBocRecordMng.h"

#include "client/model/TKXChsBocLkOn.h"

namespace ichess {

class TKXICVRGmBocLkOnMng final : public TKXChsBocLkOn<TKXICBocRecordMng> {
public:
    using TKXChsBocLkOn::TKXChsBocLkOn;

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
        net_RmMove(move(srcx, srcy, dstx, dsty, pwchg));
    }
    // 1 when shown on the board, 0 when only remembered.
    qint32 rmw_sty_AddStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
        return rmw_sty_AddMove(move(srcx, srcy, dstx, dsty, pwchg));
    }

private:
    static KXIC_MOVPOS move(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
        KXIC_MOVPOS mv{QPoint(srcx, srcy), QPoint(dstx, dsty)};
        mv.pwn_chg = pwchg;
        return mv;
    }
};

}  // namespace ichess
