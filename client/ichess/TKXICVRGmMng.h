#pragma once

// The relay room's chess board: the operator clicks (any mouse button) the
// moves of the side to move, white first; a pawn reaching the last rank
// asks for its piece. White is always at the bottom.

#include "CKXICShowManagerInterface.h"

#include "client/model/TKXChsRelayBoard.h"

namespace ichess {

class TKXICVRGmMng final
    : public TKXChsRelayBoard<TKXICShowManagerInterface, KXIC_MOVPOS, KXIC_COL_WHITE, KXIC_COL_BLACK> {
public:
    TKXICVRGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                 MovePlayed played);

    bool is_WhiteStTurn() const { return is_FirstStTurn(); }
    // A click on a model square in a game.
    void click_Square(QPoint model);

private:
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
    void show_Start() override;
    void show_Empty() override;
    void show_Moves(const QList<KXIC_MOVPOS>& moves) override;
};

}  // namespace ichess
