/*
 * Turns mouse clicks on the commentator's board into study actions. A pixel becomes a screen
 * square, then a model square, and click_Square makes of it a mark, a selection or a move; a move
 * the board accepted is sent, remembered and, where the game ends with it, announced. diagram_Text
 * builds a record from the stones kept by keep_StudyStart, the study moves and the marks.
 */
#include "TKXICVRGmBocMng.h"

namespace ichess {

TKXICVRGmBocMng::TKXICVRGmBocMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                                 TKXICBocMngSender& sender, TKXICQiPu::LevelTextFunction levelText)
    : TKXChsBocComment(sender, parent, resmix, services, std::move(levelText)) {
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); }, [](int, int) {},
                    [this] { ShowCtrl_MouseMove(-1, -1); }, ClickButtons::Any);
}

void TKXICVRGmBocMng::net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
    KXIC_MOVPOS move{QPoint(srcx, srcy), QPoint(dstx, dsty)};
    move.pwn_chg = pwchg;
    net_RmMove(move);
}

void TKXICVRGmBocMng::click_Square(QPoint model) {
    if (!isOnBoard(model) || !study() || is_InputBlocked()) return;
    if (Is_AddMark) {
        add_ChrMark(model);
        return;
    }
    // Without a value here nothing is sent, remembered or announced, so a click that only selects
    // stays local.
    const std::optional<SelfMove> played = click_SelectOrMove(model);
    if (!played) return;
    const KXIC_MOVPOS& move = played->move;
    const qint32 result = played->result;
    sender().snd_GoStep(move.src_pos.x(), move.src_pos.y(), move.dst_pos.x(), move.dst_pos.y(), move.pwn_chg);
    remember_StudyMove(move, true);
    if (result == KXIC_MV_KINGTAKEN) sender().show_Notice("MSG_CHSKILLKING");
    if (result == KXIC_MV_MATE) sender().show_Notice("MSG_CHSKINGBEDD");
    if (result == KXIC_MV_STALEMATE) sender().show_Notice("MSG_CHSBIHE");
}

void TKXICVRGmBocMng::ShowCtrl_MouseDown(int px, int py) {
    // Screen squares depend on how the board is turned; click_Square expects model squares, hence
    // modelOf.
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (isOnBoard(screen)) click_Square(modelOf(screen));
}

void TKXICVRGmBocMng::ShowCtrl_MouseMove(int px, int py) {
    if (study()) to_Paint_MouseMove(px, py);
}

void TKXICVRGmBocMng::drop_Pointer() { drop_Selection(true); }

QString TKXICVRGmBocMng::diagram_Text() const {
    auto study = new_Record();
    study->set_QiPuAttrInfo(&record());
    study->set_AddStList(&St_BoardStones);
    study->set_StepList(&St_AddMoves);
    study->set_AddMarkList(&Add_Marks);
    return study->get_SaveQiPuString();
}

}  // namespace ichess
