/*
 * Steps the shown position through the record of a contest game. The goGmQP_ methods do nothing
 * without a game, take the GmLkOn steps while it is being played and the plain StdyAll steps
 * otherwise. The GmLkOn steps also keep UsLkOn_Md, which tells whether the watcher follows the
 * newest visible move or is looking back.
 */
#include "CKXPDCntGmPlyMnger.h"

#include "client/protocol/CKXPDRoomTargets.h"

namespace draughts {

bool TKXPDCntGmPlyMnger::canEnterMove() const { return Mng_Mode == PD_MNG_GAME_SELF && !Is_InDiscont && Game_Turn; }

TKXPDRoomFrameTarget* TKXPDCntGmPlyMnger::findRoom() const {
    return playServices().finder ? playServices().finder->get_PDZKCntGmRm(Room_ID) : nullptr;
}

bool TKXPDCntGmPlyMnger::can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || playServices().selfManagesContests; }

bool TKXPDCntGmPlyMnger::can_ShowStone_ByLkOn() const {
    if (Gm_Stauts != PD_GMSTS_PLAYING) return false;
    // The comparison is strict: with 8 moves played an ordinary watcher still sees nothing, and
    // the ninth move brings the first one into view.
    return can_LkOnWithGmUsAct() || get_NowStCount() > kWatchDelayStart;
}

bool TKXPDCntGmPlyMnger::is_LkonAndWithGm() const { return UsLkOn_Md == PD_LKON_LIVE && !can_LkOnWithGmUsAct(); }

bool TKXPDCntGmPlyMnger::go_Next_GmLkOn() {
    const qint32 n = get_NowStCount();
    if (n == 0) return false;
    // p counts the hidden moves as if they were already shown. With 20 moves and 8 hidden, a
    // watcher at 11 has p = 19 and steps to 12; p is then 20, so the mode turns live. At 12
    // nothing moves.
    qint32 p = qp_now_stidx + hiddenMoves();
    bool moved = false;
    if (p < n) {
        moved = goQP_Next();
        if (moved) ++p;
        if (p < n) return moved;
    }
    UsLkOn_Md = PD_LKON_LIVE;
    return moved;
}

bool TKXPDCntGmPlyMnger::go_Jump_GmLkOn(qint32 idx) {
    const bool moved = goQP_Jump(idx);
    if (qp_now_stidx >= get_NowStCount() - hiddenMoves()) UsLkOn_Md = PD_LKON_LIVE;
    return moved;
}

bool TKXPDCntGmPlyMnger::go_End_GmLkOn() {
    // Set before the empty check, so asking for the end of a game without moves still follows the
    // moves to come.
    UsLkOn_Md = PD_LKON_LIVE;
    const qint32 n = get_NowStCount();
    if (n == 0) return false;
    return go_Jump_GmLkOn(n - hiddenMoves());
}

bool TKXPDCntGmPlyMnger::go_Pres_GmLkOn() {
    const bool moved = goQP_Pres();
    if (moved) UsLkOn_Md = PD_LKON_BACK;
    return moved;
}

bool TKXPDCntGmPlyMnger::go_Start_GmLkOn() {
    const bool moved = goQP_Start();
    if (moved) UsLkOn_Md = PD_LKON_BACK;
    return moved;
}

bool TKXPDCntGmPlyMnger::goGmQP_Next() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    return Gm_Stauts == PD_GMSTS_PLAYING ? go_Next_GmLkOn() : go_Next_StdyAll();
}

bool TKXPDCntGmPlyMnger::goGmQP_Pres() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    return Gm_Stauts == PD_GMSTS_PLAYING ? go_Pres_GmLkOn() : go_Pres_StdyAll();
}

bool TKXPDCntGmPlyMnger::goGmQP_End() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    return Gm_Stauts == PD_GMSTS_PLAYING ? go_End_GmLkOn() : go_End_StdyAll();
}

bool TKXPDCntGmPlyMnger::goGmQP_Start() {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    return Gm_Stauts == PD_GMSTS_PLAYING ? go_Start_GmLkOn() : go_Start_StdyAll();
}

bool TKXPDCntGmPlyMnger::goGmQP_Jump(qint32 idx) {
    if (Gm_Stauts == PD_GMSTS_NONE) return false;
    return Gm_Stauts == PD_GMSTS_PLAYING ? go_Jump_GmLkOn(idx) : go_Jump_StdyAll(idx);
}

void TKXPDCntGmPlyMnger::game_Over() {
    // Read before the base class ends the game, so the answer rests on the state during play. A
    // following watcher is then taken to the end, past the moves held back until now.
    const bool followed = is_LkonAndWithGm();
    TKXPDPlyMngerBase::game_Over();
    if (followed) go_End_StdyAll();
}

}  // namespace draughts
