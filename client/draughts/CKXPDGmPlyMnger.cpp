/*
 * Steps a normal game room's board through the record and keeps UsLkOn_Md matched to the position
 * shown: live at the last move, back once a step or jump leaves it. Without a game the steps
 * return false and change nothing.
 */
#include "CKXPDGmPlyMnger.h"

#include "client/protocol/CKXPDRoomTargets.h"

namespace draughts {

bool TKXPDGmPlyMnger::canEnterMove() const {
    return Mng_Mode == PD_MNG_GAME_SELF && !Is_InDiscont && board().nowCol() == self_color;
}

TKXPDRoomFrameTarget* TKXPDGmPlyMnger::findRoom() const {
    return playServices().finder ? playServices().finder->get_PDNmGmPlayRm(Room_ID) : nullptr;
}

bool TKXPDGmPlyMnger::goGmQP_Next() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    const bool moved = goQP_Next();
    // Tested even when nothing moved, so pressing next at the last move also returns the user to
    // live.
    if (qp_now_stidx >= get_NowStCount()) UsLkOn_Md = PD_LKON_LIVE;
    return moved;
}

bool TKXPDGmPlyMnger::goGmQP_Jump(qint32 idx) {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    const bool moved = goQP_Jump(idx);
    // Ending at move 30 of 30 sets live, ending at 12 sets back, and a failed jump short of the
    // end keeps the mode.
    if (qp_now_stidx >= get_NowStCount())
        UsLkOn_Md = PD_LKON_LIVE;
    else if (moved)
        UsLkOn_Md = PD_LKON_BACK;
    return moved;
}

bool TKXPDGmPlyMnger::goGmQP_End() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    const bool moved = goQP_End();
    UsLkOn_Md = PD_LKON_LIVE;
    return moved;
}

bool TKXPDGmPlyMnger::goGmQP_Pres() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    const bool moved = goQP_Pres();
    if (moved) UsLkOn_Md = PD_LKON_BACK;
    return moved;
}

bool TKXPDGmPlyMnger::goGmQP_Start() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    const bool moved = goQP_Start();
    if (moved) UsLkOn_Md = PD_LKON_BACK;
    return moved;
}

}  // namespace draughts
