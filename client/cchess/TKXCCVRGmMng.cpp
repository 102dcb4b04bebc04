/*
 * Runs the operator's board of a relayed game: clicks become moves of the side to move, and a move
 * the board accepts is handed on through operator_Played. A position given as a move list is shown
 * by clearing the board and replaying the whole list.
 */
#include "TKXCCVRGmMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCVRGmMng::TKXCCVRGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                           TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, MovePlayed played)
    : TKXChsRelayBoard(std::move(played), parent, resmix, texts, sound),
      Manul_Chs(std::make_unique<TKXCCQiPu>(texts, std::move(levelName))) {
    set_IsRedDown(true);
}

TKXCCVRGmMng::~TKXCCVRGmMng() = default;

void TKXCCVRGmMng::show_Start() {
    the_board().clear_Board();
    set_IsRedDown(true);
    to_iniStones();
}

// Leaves no pieces at all, unlike show_Start, since the start position is not laid out.
void TKXCCVRGmMng::show_Empty() {
    the_board().clear_Board();
    set_IsRedDown(true);
    ini_StonesAndData();
}

void TKXCCVRGmMng::show_Moves(const QList<CXCCMovPs>& moves) {
    the_board().clear_Board();
    set_IsRedDown(true);
    Manul_Chs->set_StepList(moves);
    // The start position must stand before the replay, as each go_LogicStone call begins where the
    // last one ended.
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const CXCCMovPs& move : moves) go_LogicStone(move.src_pos, move.dst_pos);
    to_ResizeBdSize();
}

void TKXCCVRGmMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || !is_InGaming()) return;
    if (!pickOrTarget(model, STCol_Turn)) return;
    const QPoint from = sel_pos;
    // A refused move ends here and is not handed on.
    if (go_Stone(from, model) == KXCC_MV_ILLEGAL) return;
    operator_Played(CXCCMovPs(from, model));
}

void TKXCCVRGmMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

void TKXCCVRGmMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (!is_InGaming()) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

}  // namespace cchess
