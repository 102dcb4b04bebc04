#pragma once

// The draughts message handler: its hall senders.

#include "GameTrsBeans.h"

class TKXPDTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    void dSnd_NGm_ApplyGm(const QString& userid) { applyGame(kTrsApply, userid); }
    void dSnd_NGm_CrtNRm(const QString& rmdsc, bool islock, const QString& passwd) {
        crtGameRoom(kTrsCrtGameRoom, rmdsc, islock, passwd);
    }

    static constexpr qint32 kTrsApply = 40001;
    static constexpr qint32 kTrsCrtGameRoom = 40018;
};

void registerPDHallMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler);
