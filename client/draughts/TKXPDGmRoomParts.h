#pragma once

#include "client/room/TKXPlayRoomTimers.h"

class QTableWidget;

namespace draughts {

class TKXPDPlyMngerBase;

// What the draughts game rooms (normal and contest) share over their board
// manager, move grid and clocks: stepping through the game record with the
// grid following the shown move, pausing and continuing the own game, and
// which clock runs.
class TKXPDGmRoomParts {
public:
    // The room's buttons follow the game's state.
    virtual void set_ButtonOpe() = 0;
    // The own game stops its clocks and waits, or goes on again; nothing
    // when it is not in that state.
    void doGm_Pause();
    void doGm_Continue();
    void goQP_Start();
    void goQP_Pres();
    void goQP_Next();
    void goQP_End();
    void goQP_Jump(qint32 jmpto);

protected:
    TKXPDGmRoomParts() = default;
    virtual ~TKXPDGmRoomParts() = default;

    // The parts worked on; set once, before any other call.
    void bind_GmRoomParts(TKXPDPlyMngerBase& mnger, QTableWidget* grid, TKXPlayRoomTimers& timers);
    // The grid selects the move the board shows.
    void select_GridCurrent();
    // The clock of the side to move while gameRunning and no player is
    // away; it speaks on the own turn, or always with alwaysSound.
    TKXRunningClock turn_Clock(bool gameRunning, bool alwaysSound) const;
    // The clock side of the own heart beat: selfIsFirst 1 white, 2 black.
    static int heartBeat_Side(qint32 selfIsFirst);

private:
    TKXPDPlyMngerBase* mnger_ = nullptr;
    QTableWidget* grid_ = nullptr;
    TKXPlayRoomTimers* timers_ = nullptr;
};

}  // namespace draughts
