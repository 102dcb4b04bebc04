/*
 * Lets the commentator play variations and letter marks on the big board and sends accepted moves
 * to the watchers. Clicks count only during a study: in mark mode one places a mark, otherwise the
 * first picks a piece and the next gives its target.
 */
#include "TKXCCVRGmBocMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCVRGmBocMng::TKXCCVRGmBocMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCBocMngSender& sender)
    : TKXChsBocComment(sender, parent, resmix, texts, sound, std::move(levelName)) {}

void TKXCCVRGmBocMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || !study()) return;
    if (Is_AddMark) {
        add_ChrMark(model);
        return;
    }
    if (!pickOrTarget(model, 0)) return;
    // Copied, because sel_pos may change while the move is played and the source square is still
    // to be sent.
    const QPoint from = sel_pos;
    const qint32 result = add_OwnStudyMove(CXCCMovPs(from, model));
    if (result == KXCC_MV_ILLEGAL) return;
    sender().snd_GoStep(from.x(), from.y(), model.x(), model.y());
    if (result == KXCC_MV_NOMOVE) sender().show_Notice("MSG_CHSKINGBEDD");
    if (result == KXCC_MV_EATJIANG) sender().show_Notice("MSG_CHSKILLKING");
}

void TKXCCVRGmBocMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

void TKXCCVRGmBocMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (!study()) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

QString TKXCCVRGmBocMng::diagram_Text() const {
    auto study = new_Record();
    study->set_QiPuAttrInfo(record());
    // The stones kept at the study's start, not those on the board now, since the variation's
    // moves are replayed from there.
    study->set_AddStList(St_BoardStones);
    study->set_StepList(St_AddMoves);
    study->set_AddMarkList(Add_Marks);
    return study->get_SaveQiPuString();
}

}  // namespace cchess
