#include "TKXICSCLMng.h"

namespace ichess {

TKXICSCLMng::TKXICSCLMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services)
    : TKXSclTeacherBoard(kTrsBase, parent, resmix, services) {
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); }, [](int, int) {},
                    [this] { ShowCtrl_MouseMove(-1, -1); });
}

bool TKXICSCLMng::sb_SetUpValid() {
    if (board().is_ValidAddStones() != -2) return true;
    show_Message("MSG_ICKINGMUSTBE");
    return false;
}

void TKXICSCLMng::ShowCtrl_MouseDown(int px, int py) {
    if (is_InputBlocked()) return;
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (isOnBoard(screen)) click_Square(modelOf(screen));
}

// The hover mark follows the mouse in the modes that take moves.
void TKXICSCLMng::ShowCtrl_MouseMove(int px, int py) {
    if (isPlay() || isStudy()) to_Paint_MouseMove(px, py);
}

// A legal move is sent with its promotion code (-1 for none) and
// remembered with it (0 for none, as the pupils' boards keep it).
void TKXICSCLMng::sb_PlayClick(QPoint model) {
    const std::optional<SelfMove> played = click_SelectOrMove(model);
    if (!played) return;
    KXIC_MOVPOS move = played->move;
    const qint32 result = played->result;
    send(lessonboard::kStepMove,
         {QString::number(move.src_pos.x()), QString::number(move.src_pos.y()), QString::number(move.dst_pos.x()),
          QString::number(move.dst_pos.y()), QString::number(move.pwn_chg)});
    if (move.pwn_chg < 0) move.pwn_chg = 0;
    record_Move(move);
    if (result == KXIC_MV_KINGTAKEN) show_Message("MSG_CHSKILLKING");
    if (result == KXIC_MV_MATE) show_Message("MSG_CHSKINGBEDD");
    if (result == KXIC_MV_STALEMATE) show_Message("MSG_CHSBIHE");
}

}  // namespace ichess
