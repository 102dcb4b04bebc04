/*
 * Walks the board along the record while qp_stidx_nm counts the record moves laid. The single
 * steps change the count only after the board has accepted the change, and the longer moves are
 * built from them, apart from the return to the start.
 */
#include "WZQRecordStepper.h"

std::optional<TKXWZQStone> WZQRecordStepper::goQP_Next() {
    if (qp_stidx_nm >= recordSize()) return std::nullopt;
    const TKXWZQStone& move = record_.stone_id[static_cast<size_t>(qp_stidx_nm)];
    if (board_.QP_SetStone(move.p_x, move.p_y, move.p_col) != WZQ_RS_PLACED) return std::nullopt;
    ++qp_stidx_nm;
    return board_.history().p_stn_id.back();
}

std::optional<TKXWZQStone> WZQRecordStepper::goQP_Pres() {
    if (qp_stidx_nm <= 0 || recordSize() == 0) return std::nullopt;
    TKXWZQStone removed;
    bool blackTurn = true;
    if (board_.Do_BackOne(removed, blackTurn) != WZQ_RS_PLACED) return std::nullopt;
    --qp_stidx_nm;
    return removed;
}

bool WZQRecordStepper::goQP_Start() {
    if (qp_stidx_nm <= 0 || recordSize() == 0) return false;
    // Carried over by hand so that setting up the board anew cannot lose the choice.
    const bool chosen = board_.is52Changed();
    board_.Ini_BdRoad();
    board_.set52Changed(chosen);
    qp_stidx_nm = 0;
    return true;
}

bool WZQRecordStepper::goLogic_End() {
    if (qp_stidx_nm >= recordSize()) return false;
    while (goQP_Next()) {}
    return true;
}

int WZQRecordStepper::goQP_Jump(int jmpto) {
    if (jmpto <= 0) {
        goQP_Start();
        return qp_stidx_nm;
    }
    if (jmpto >= recordSize()) {
        goLogic_End();
        return qp_stidx_nm;
    }
    if (jmpto == qp_stidx_nm) return -1;
    // At most one loop does work: from 5 to 8 the first lays three moves, from 8 to 5 the second
    // takes three off.
    while (qp_stidx_nm < jmpto && goQP_Next()) {}
    while (qp_stidx_nm > jmpto && goQP_Pres()) {}
    return qp_stidx_nm;
}
