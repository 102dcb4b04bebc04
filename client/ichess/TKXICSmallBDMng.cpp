/*
 * Feeds a small chess board from relayed moves: one move goes to the base class with its promotion
 * code, a whole position is rebuilt by replaying its list, and the board's own history supplies
 * the PGN texts and the side to move.
 */
#include "TKXICSmallBDMng.h"

namespace ichess {

TKXICSmallBDMng::TKXICSmallBDMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                                 TKXICQiPu::LevelTextFunction levelText)
    : TKXChsSmallBoard(parent, true, resmix, services), texts_(services.lang), levelText_(std::move(levelText)) {
    Manul_Chs = new_Record({});
    set_IsWhiteDown(true);
}

qint32 TKXICSmallBDMng::rec_GoStone(QPoint from, QPoint to, qint32 pwchg) {
    KXIC_MOVPOS move{from, to};
    move.pwn_chg = pwchg;
    return rec_Move(move);
}

std::unique_ptr<TKXICQiPu> TKXICSmallBDMng::new_Record(const QList<KXIC_MOVPOS>& moves) const {
    auto record = std::make_unique<TKXICQiPu>(&texts_, levelText_);
    record->set_StepList(&moves);
    return record;
}

void TKXICSmallBDMng::show_Position(const QList<KXIC_MOVPOS>& moves) {
    board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const KXIC_MOVPOS& move : moves) go_LogicStone(move);
    if (!moves.isEmpty()) to_ResizeBdSize();
}

// The parity of the played plies decides: after 0 or 2 moves White is to move, after 3 Black,
// which presumes that White began the game.
qint32 TKXICSmallBDMng::side_ToMove() const {
    return board().playHistory().count() % 2 == 0 ? KXIC_COL_WHITE : KXIC_COL_BLACK;
}

void TKXICSmallBDMng::make_PgnText(TKXICQiPu& record, bool gameOver) const {
    QList<KXIC_PGNMOV> moves = pgn_Moves();
    if (moves.isEmpty()) return;
    if (gameOver)
        record.PgnFile_DoCreate_Boc(moves);
    else
        record.PgnFile_DoCreate(moves, true);
}

}  // namespace ichess
