#pragma once

#include "CKXPDPlyMngerBase.h"

namespace draughts {

// The board of a contest game room. Ordinary watchers (neither a player nor
// a contest manager) see the moves of a running game 8 moves late.
class TKXPDCntGmPlyMnger final : public TKXPDPlyMngerBase {
    Q_OBJECT
public:
    static constexpr qint32 kWatchDelayStart = 8;   // moves played before ordinary watchers see any
    static constexpr qint32 kWatchDelayHidden = 8;  // latest moves hidden from them

    TKXPDCntGmPlyMnger(QWidget* owner, const TKXPDShowServices& services, const TKXPDPlayServices& play)
        : TKXPDPlyMngerBase(owner, services, play) {}

    bool can_LkOnWithGmUsAct() const;
    bool can_ShowStone_ByLkOn() const;
    bool is_LkonAndWithGm() const;

    bool go_Next_GmLkOn();
    bool go_Pres_GmLkOn();
    bool go_End_GmLkOn();
    bool go_Start_GmLkOn();
    bool go_Jump_GmLkOn(qint32 idx);
    bool go_Next_StdyAll() { return goQP_Next(); }
    bool go_Pres_StdyAll() { return goQP_Pres(); }
    bool go_End_StdyAll() { return goQP_End(); }
    bool go_Start_StdyAll() { return goQP_Start(); }
    bool go_Jump_StdyAll(qint32 idx) { return goQP_Jump(idx); }

    bool goGmQP_Next() override;
    bool goGmQP_Pres() override;
    bool goGmQP_End() override;
    bool goGmQP_Start() override;
    bool goGmQP_Jump(qint32 idx) override;
    void game_Over() override;

protected:
    bool canEnterMove() const override;
    TKXPDRoomFrameTarget* findRoom() const override;
    void showLiveMove() override { go_Next_GmLkOn(); }

private:
    // How many of the latest moves the user may not see yet.
    qint32 hiddenMoves() const { return can_LkOnWithGmUsAct() ? 0 : kWatchDelayHidden; }
};

}  // namespace draughts
