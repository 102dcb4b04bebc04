#pragma once

// The chess small board beside a broadcast room's big board: white at the
// bottom; a relayed move carries its promotion code, applied when the move
// brings a pawn to the last rank.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/model/TKXChsSmallBoard.h"

namespace ichess {

class TKXICSmallBDMng final : public TKXChsSmallBoard<TKXICShowManagerInterface, KXIC_MOVPOS, TKXICQiPu> {
public:
    TKXICSmallBDMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                    TKXICQiPu::LevelTextFunction levelText = {});

    // A relayed move with its promotion code: the board's result (negative
    // when refused; the board is then unchanged).
    qint32 rec_GoStone(QPoint from, QPoint to, qint32 pwchg);
    // The PGN texts of the moves on the board, for the live game's record.
    const QList<KXIC_PGNMOV>& pgn_Moves() const { return board().playHistory().stone_movs_pgn; }
    // The live game's PGN text into the record (its head filled before):
    // the broadcast's form once the game is over, else the game's, white
    // first. Nothing without a move.
    void make_PgnText(TKXICQiPu& record, bool gameOver) const;

private:
    std::unique_ptr<TKXICQiPu> new_Record(const QList<KXIC_MOVPOS>& moves) const override;
    void put_FirstDown() override { set_IsWhiteDown(true); }
    void show_Position(const QList<KXIC_MOVPOS>& moves) override;
    void show_Start() override { ini_Board(); }
    qint32 mover_Of(const KXIC_MOVPOS& move) const override { return get_StoneCol(move.src_pos); }
    qint32 side_ToMove() const override;
    qint32 play_Move(const KXIC_MOVPOS& move) override {
        return promotionNamed(board(), move) ? dotrs_GoStoneOther(move, move.pwn_chg) : KXIC_MV_ILLEGAL;
    }
    void clear_Selection() override { sel_pos = QPoint(-1, -1); }
    QList<KXIC_MOVPOS> played_Moves() const override { return board().playHistory().stone_movs; }

    const platform::LanguageTexts& texts_;
    TKXICQiPu::LevelTextFunction levelText_;
};

}  // namespace ichess
