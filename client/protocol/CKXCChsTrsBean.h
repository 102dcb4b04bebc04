#pragma once

// The Chinese chess message handler: its hall senders.

#include "GameTrsBeans.h"

class TKXCChsTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    void dotrs_CChsGMApply(const QString& userid) { applyGame(kTrsApply, userid); }
    void dotrs_CChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd) {
        crtGameRoom(kTrsCrtGameRoom, dsc, islock, rmpwd);
    }
    void dotrs_CChsAppCrtSCLRM(const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                               const QString& rmpwd) {
        crtClassRoom(kTrsCrtClassRoom, dsc, issd, mnyct, mnytp, grpid, rmpwd);
    }
    void dts_CCAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
        crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
    }

    static constexpr qint32 kTrsApply = 20001;
    static constexpr qint32 kTrsCrtGameRoom = 20040;
    static constexpr qint32 kTrsCrtClassRoom = 20041;
    static constexpr qint32 kTrsCrtVirtualRoom = 20111;
};

void registerCChsHallMessages(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler);
