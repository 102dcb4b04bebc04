/*
 * Plugs Chinese chess into the shared lesson action decoder. DoAction_ByMsg hands the message to
 * the template, which uses CChsLessonGame to read snapshots and moves and to play them on the
 * pupil's board.
 */
#include "TKXCCLessonActions.h"

#include "client/protocol/CChsMessageBlocks.h"

namespace cchess {

namespace {

// The Chinese chess side of the recorded actions.
struct CChsLessonGame {
    using Board = TKXCCSclLkOnMng;
    static constexpr TKXGoRecdUtils::ChessGame kGame = TKXGoRecdUtils::ChessGame::Chinese;
    static std::optional<TKXCCLessonBoard> readSnapshot(BodyReader& b) { return read_LessonBoard(b); }
    // [source x, y, target x, y], both squares on the board.
    static std::optional<CXCCMovPs> readMove(BodyReader& item) {
        // All four numbers are read before ok() is asked, so one test covers them; a bad field or
        // an off-board square gives nothing.
        const CXCCMovPs move(QPoint(item.integer(0), item.integer(1)), QPoint(item.integer(2), item.integer(3)));
        if (!item.ok() || !is_CCBoardPos(move.src_pos) || !is_CCBoardPos(move.dst_pos)) return std::nullopt;
        return move;
    }
    static void playMove(Board& board, const CXCCMovPs& m) {
        board.NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y());
    }
    static bool onBoard(QPoint square) { return is_CCBoardPos(square); }
};

}  // namespace

std::optional<TKXCCLessonBoard> read_LessonBoard(BodyReader& b, int first) {
    // Mode, text and step fill the first three places, so the lists begin at first + 3: index 3
    // when first is 0.
    return cchsmsg::readLessonBoard(b, first, first + 3);
}

void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXCCLessonTarget& t) { DoChsAction_ByMsg<CChsLessonGame>(msg, t); }

}  // namespace cchess
