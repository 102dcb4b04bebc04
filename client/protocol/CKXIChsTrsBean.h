#pragma once

// The international chess message handler: its hall senders.

#include "GameTrsBeans.h"

class TKXIChsTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    void dotrs_IChsGMApply(const QString& userid) { applyGame(kTrsApply, userid); }
    void dotrs_IChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd) {
        crtGameRoom(kTrsCrtGameRoom, dsc, islock, rmpwd);
    }
    void dotrs_IChsAppCrtSCLRM(const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                               const QString& rmpwd) {
        crtClassRoom(kTrsCrtClassRoom, dsc, issd, mnyct, mnytp, grpid, rmpwd);
    }
    void dts_ICAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
        crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
    }

    static constexpr qint32 kTrsApply = 30001;
    static constexpr qint32 kTrsCrtGameRoom = 30040;
    static constexpr qint32 kTrsCrtClassRoom = 30041;
    static constexpr qint32 kTrsCrtVirtualRoom = 30111;
};

void registerIChsHallMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
