#include "TKXICLessonActions.h"

#include "client/protocol/IChsPlayMessages.h"

namespace ichess {

namespace {

// The international chess side of the recorded actions.
struct IChsLessonGame {
    using Board = TKXICSclLkOnMng;
    static constexpr TKXGoRecdUtils::ChessGame kGame = TKXGoRecdUtils::ChessGame::International;
    // [mode, record, step, pieces, marks, play moves, study moves, study marks].
    static std::optional<TKXICLessonBoard> readSnapshot(BodyReader& b) {
        TKXICLessonBoard board;
        if (!ichsblocks::readLessonSnapshot(b, 0, 3, board)) return std::nullopt;
        return board;
    }
    // [source x, y, target x, y, promotion code]: squares on the board, a
    // code of 10 to 13 or none.
    static std::optional<KXIC_MOVPOS> readMove(BodyReader& b) {
        KXIC_MOVPOS move;
        if (!ichsblocks::readMove(b, move)) return std::nullopt;
        return move;
    }
    static void playMove(Board& board, const KXIC_MOVPOS& m) {
        board.NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
    }
    static bool onBoard(QPoint square) { return isOnBoard(square); }
};

}  // namespace

void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXICLessonTarget& t) { DoChsAction_ByMsg<IChsLessonGame>(msg, t); }

}  // namespace ichess
