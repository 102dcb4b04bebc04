/*
 * Turns clicks in play into moves and passes accepted ones on. The first click on a piece sets
 * sel_pos, the next one is taken as its target; an accepted move is sent as a lesson step and then
 * recorded.
 */
#include "TKXCCSCLMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCSCLMng::TKXCCSCLMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                         TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                         std::function<void(const QString&)> message)
    : TKXSclTeacherBoard(kTrsBase, parent, resmix, texts, sound, std::move(levelName), std::move(message)) {}

// -2 and -1 are the board's codes for a missing general and for generals facing each other; other
// results let set-up end.
bool TKXCCSCLMng::sb_SetUpValid() {
    const qint32 valid = the_board().is_ValidAddStones();
    if (valid == -2 || valid == -1) {
        show_Message(valid == -2 ? "MSG_CCKINGMUSTBE" : "MSG_CCKINGCNOTFCIN");
        return false;
    }
    return true;
}

// ---- the mouse

void TKXCCSCLMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const std::optional<QPoint> square = clickedSquare(event)) click_Square(*square);
}

void TKXCCSCLMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode == MNGMODE_CBPLAY || Mng_Mode == MNGMODE_NBPLAY || isStudy()) {
        const QPoint at = event.position().toPoint();
        to_Paint_MouseMove(at.x(), at.y());
    }
}

void TKXCCSCLMng::sb_PlayClick(QPoint model) {
    if (is_CCBoardPos(sel_pos)) {
        play_Move(model);
        return;
    }
    if (!the_board().stoneAt(model).hasPiece()) return;
    sel_pos = model;
    repaint_Mark();
    if (get_IsPlaySound()) PlaySoundOfSel();
}

void TKXCCSCLMng::play_Move(QPoint to) {
    // Source and target are copied before go_Stone runs, because the step sent and recorded
    // afterwards needs them whatever happens to sel_pos.
    const CXCCMovPs move(sel_pos, to);
    const qint32 result = go_Stone(move.src_pos, move.dst_pos);
    // A refused move leaves here, so nothing is sent or recorded.
    if (result == KXCC_MV_ILLEGAL) return;
    send(lessonboard::kStepMove, {QString::number(move.src_pos.x()), QString::number(move.src_pos.y()),
                                  QString::number(move.dst_pos.x()), QString::number(move.dst_pos.y())});
    record_Move(move);
    if (result == KXCC_MV_NOMOVE) show_Message("MSG_CHSKINGBEDD");
    if (result == KXCC_MV_EATJIANG) show_Message("MSG_CHSKILLKING");
}

}  // namespace cchess
