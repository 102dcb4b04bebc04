/*
 * Sends gomoku applications and room creations through the shared base class, to which it adds the
 * transaction number of each.
 */
#pragma once

// The gomoku message handler: its hall senders.

#include "GameTrsBeans.h"

class TKXWZQTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    void dSnd_NGm_ApplyGm(const QString& userid) { applyGame(kTrsApply, userid); }
    void dSnd_NGm_CrtNRm(const QString& rmdsc, bool islock, const QString& passwd) {
        crtGameRoom(kTrsCrtGameRoom, rmdsc, islock, passwd);
    }

    // Matches the operation number of the application message.
    static constexpr qint32 kTrsApply = 50001;
    static constexpr qint32 kTrsCrtGameRoom = 50020;
};

void registerWZQHallMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler);
