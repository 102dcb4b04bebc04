#pragma once

#include "CKXWZQQIPU.h"
#include "client/gomoku/core/CKXWZQBoard.h"

#include <optional>

// Steps a board through a game record: how many record moves lie on the
// board, forward, back, to either end and to a position. It changes only the
// board model; the board view redraws from what it answers.
class WZQRecordStepper {
public:
    WZQRecordStepper(TKXWZQBoard& board, const TKXWZQQIPU& record) : board_(board), record_(record) {}

    int position() const { return qp_stidx_nm; }
    void reset() { qp_stidx_nm = 0; }
    // Says that the first n record moves lie on the board (moves laid by play).
    void set_Position(int n) { qp_stidx_nm = n < 0 ? 0 : (n > recordSize() ? recordSize() : n); }

    // Lays the next record move. nullopt at the end of the record, and also
    // when the board refuses the move: the position then stays where it is,
    // so the board and the position never disagree.
    std::optional<TKXWZQStone> goQP_Next();
    // Takes the last laid move off; the removed point, or nullopt when none lay.
    std::optional<TKXWZQStone> goQP_Pres();
    // Back to the empty board (the fifth-move choice flag is kept).
    bool goQP_Start();
    // Lays every remaining move, stopping at a move the board refuses.
    bool goLogic_End();
    // -1 nothing done (already there), else the new position.
    int goQP_Jump(int jmpto);

private:
    int recordSize() const { return static_cast<int>(record_.stone_id.size()); }

    TKXWZQBoard& board_;
    const TKXWZQQIPU& record_;
    int qp_stidx_nm = 0;
};
