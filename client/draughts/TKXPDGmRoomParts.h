#pragma once

#include "client/room/TKXPlayRoomTimers.h"

#include <QString>

#include <functional>

class QTableWidget;
class TKXPlayRoomHost;

namespace draughts {

class TKXPDPlyMngerBase;
class TKXPDRoomServices;

// What the draughts game rooms (normal and contest) share over their board
// manager, move grid and clocks: stepping through the game record with the
// grid following the shown move, pausing and continuing the own game, and
// which clock runs, the heart beat, the room's sounds and saving the own
// game's record at its end.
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
    // A click in the move grid: the board jumps to the move of the cell
    // (a move number or an empty cell: the row's first move; "...": the start).
    void grid_Clicked(int row, int column);
    // The own game's record as last saved at a game's end; empty before.
    const QString& lastSavedRecord() const { return lastSaved_; }

protected:
    TKXPDGmRoomParts() = default;
    virtual ~TKXPDGmRoomParts() = default;

    // The parts worked on; set once, before any other call. A click in the
    // grid goes to grid_Clicked.
    void bind_GmRoomParts(TKXPDPlyMngerBase& mnger, QTableWidget* grid, TKXPlayRoomTimers& timers,
                          TKXPDRoomServices& services, TKXPlayRoomHost& playHost);
    // A notice line in the room.
    virtual void room_Notice(const QString& text) = 0;
    // Plays a sound through the room's output; nothing for an empty one.
    void play_RoomWave(const QByteArray& wave) const;
    // The own heart beat with the base time left (never below 0).
    void send_GmHeartBeat(qint32 rmid, qint32 base) const;
    // Nobody is away any more: the disconnection wait ends, the clocks run
    // again and, for a player, the heart beat and the own game go on.
    void resume_AfterDisconnect(bool selfPlays);
    // Saves the own game's record in the record folder; a failure is told
    // in the room.
    void save_OwnRecord();
    // A verdict on the own game that the room claims.
    enum class Verdict { OwnWin, OwnLoss, Draw };
    virtual void send_Verdict(Verdict verdict) = 0;
    // The own game's position after a move, by the board's rules: its text
    // goes to show (ended: the game is over); a game over waits for the
    // server and is claimed, else the buttons follow and the clocks run on.
    // selfIsFirst: 1 the own user plays white, 2 black.
    void judge_Position(qint32 selfIsFirst, const std::function<void(const QString& text, bool ended)>& show);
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
    TKXPDRoomServices* roomServices_ = nullptr;
    TKXPlayRoomHost* roomPlayHost_ = nullptr;
    QString lastSaved_;
};

}  // namespace draughts
