/*
 * Lets the operator enter moves by clicking on the relay board: the first click selects a piece of
 * the side to move, the next tries the move, and an accepted move goes to operator_Played with its
 * promotion code. The show methods set up the start position, an empty board or a replayed list,
 * each with White at the bottom.
 */
#include "TKXICVRGmMng.h"

namespace ichess {

TKXICVRGmMng::TKXICVRGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                           MovePlayed played)
    : TKXChsRelayBoard(std::move(played), parent, resmix, services) {
    set_IsWhiteDown(true);
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); }, [](int, int) {},
                    [this] { ShowCtrl_MouseMove(-1, -1); }, ClickButtons::Any);
}

void TKXICVRGmMng::show_Start() {
    set_IsWhiteDown(true);
    ini_Board();
}

void TKXICVRGmMng::show_Empty() {
    set_IsWhiteDown(true);
    board().clear_Board();
    ini_StonesAndData();
}

void TKXICVRGmMng::show_Moves(const QList<KXIC_MOVPOS>& moves) {
    set_IsWhiteDown(true);
    board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const KXIC_MOVPOS& move : moves) go_LogicStone(move);
    to_ResizeBdSize();
}

void TKXICVRGmMng::click_Square(QPoint model) {
    if (!isOnBoard(model) || !is_InGaming() || is_InputBlocked()) return;
    if (!isOnBoard(sel_pos)) {
        // do_selStone takes screen squares while the click is a model square, so it is flipped
        // when Black is at the bottom.
        const QPoint screen = is_WhiteDown ? model : trs_ICFlipPos(model);
        if (get_StoneCol(model) == STCol_Turn) do_selStone(screen.x(), screen.y());
        return;
    }
    KXIC_MOVPOS move{sel_pos, model};
    qint32 pwchg = KXIC_PROMOTE_NONE_SENT;
    if (dotrs_GoStoneSelf(move, pwchg) < 0) {
        drop_Selection(true);
        return;
    }
    // Values below the queen's code travel as no promotion.
    move.pwn_chg = pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE_SENT;
    operator_Played(move);
}

void TKXICVRGmMng::ShowCtrl_MouseDown(int px, int py) {
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (isOnBoard(screen)) click_Square(modelOf(screen));
}

void TKXICVRGmMng::ShowCtrl_MouseMove(int px, int py) {
    if (is_InGaming()) to_Paint_MouseMove(px, py);
}

}  // namespace ichess
