#include "TKXCCVRGmMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCVRGmMng::TKXCCVRGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                           TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, MovePlayed played)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound),
      Manul_Chs(std::make_unique<TKXCCQiPu>(texts, std::move(levelName))),
      played_(std::move(played)) {
    Mng_Mode = kModNone;
    set_IsRedDown(true);
}

TKXCCVRGmMng::~TKXCCVRGmMng() = default;

void TKXCCVRGmMng::set_GmStart() {
    the_board().clear_Board();
    set_IsRedDown(true);
    to_iniStones();
    Mng_Mode = kModPlaying;
    STCol_Turn = KXCC_COL_RD;
}

void TKXCCVRGmMng::clear_Board() {
    Mng_Mode = kModNone;
    the_board().clear_Board();
    set_IsRedDown(true);
    ini_StonesAndData();
}

void TKXCCVRGmMng::set_MngIniInfo(bool started, const QList<CXCCMovPs>& moves) {
    if (!started) {
        clear_Board();
        return;
    }
    the_board().clear_Board();
    set_IsRedDown(true);
    Mng_Mode = kModPlaying;
    Manul_Chs->set_StepList(moves);
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const CXCCMovPs& move : moves) go_LogicStone(move.src_pos, move.dst_pos);
    to_ResizeBdSize();
    STCol_Turn = moves.size() % 2 == 1 ? KXCC_COL_BK : KXCC_COL_RD;
}

bool TKXCCVRGmMng::goBack_OneStep() {
    if (!goBack_OneStepBase()) return false;
    flip_Turn();
    return true;
}

void TKXCCVRGmMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || Mng_Mode != kModPlaying) return;
    if (!pickOrTarget(model, STCol_Turn)) return;
    const QPoint from = sel_pos;
    if (go_Stone(from, model) == KXCC_MV_ILLEGAL) return;
    flip_Turn();
    if (played_) played_(from, model);
}

void TKXCCVRGmMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

void TKXCCVRGmMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode != kModPlaying) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

}  // namespace cchess
