/*
 * Keeps the tool buttons of a study window in step with the mode that its board reports. named()
 * collects the controls, and set_StudyTools has to store them and the board before a click is
 * handled, because the handlers use both without a null check. Study, restore and clear change the
 * board first and then call upd_ToolBtnsByMode, which reads the mode back. The chosen tool is held
 * twice, as admod here and as add_mode on the board. A take-back is noted in Is_HsRgt and
 * Cut_RgtIdx until the board is in record mode.
 */
#include "QPStudyTools.h"

#include "CKXImgGdiBitBtn.h"
#include "ImageControl.h"
#include "QPStudyBoard.h"

#include <QCheckBox>
#include <QMenu>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace qpstudy {

namespace {

// The number is the position in StudyControls::navigation, so both must keep the same order; 5 and
// anything above it go to the end.
bool step(TKXQPStudyBoard& board, std::size_t button) {
    switch (button) {
    case 0: return board.doqp_goStart();
    case 1: return board.doqp_goPres5();
    case 2: return board.doqp_goPres();
    case 3: return board.doqp_goNext();
    case 4: return board.doqp_goNext5();
    default: return board.doqp_goEnd();
    }
}

void enable(std::initializer_list<TKXImgGdiBitBtn*> buttons, bool on = true) {
    for (TKXImgGdiBitBtn* b : buttons) b->setS_Enabled(on);
}

// The search covers nested children and matches type and name together, so a control of the right
// name but another class counts as missing. With required false the result may be null.
template <class T>
T* child(const QObject& window, const char* name, bool required = true) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found && required) throw std::logic_error(std::string("study window control missing: ") + name);
    return found;
}

}  // namespace

StudyControls StudyControls::named(const QObject& window, const std::array<const char*, 2>& pieceButtons,
                                   const std::array<const char*, 2>& pieceMenus) {
    StudyControls c;
    // This order is the one step() switches on; swapping two names would wire a button to the
    // wrong move.
    const char* const navigation[] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres",
                                      "Btn_goNext",  "Btn_goNext5", "Btn_goEnd"};
    for (std::size_t i = 0; i < c.navigation.size(); ++i)
        c.navigation[i] = child<TKXImgGdiBitBtn>(window, navigation[i]);
    c.study = child<TKXImgGdiBitBtn>(window, "Btn_Study");
    c.restore = child<TKXImgGdiBitBtn>(window, "Btn_Restore");
    c.saveRecord = child<TKXImgGdiBitBtn>(window, "Btn_SaveSGF");
    c.clearBoard = child<TKXImgGdiBitBtn>(window, "Btn_ClearSGF");
    c.clearMarks = child<TKXImgGdiBitBtn>(window, "Btn_ClearMark");
    for (std::size_t i = 0; i < 2; ++i) {
        c.addPiece[i] = child<TKXImgGdiBitBtn>(window, pieceButtons[i]);
        c.pieceMenu[i] = child<QMenu>(window, pieceMenus[i]);
    }
    c.addMark = child<TKXImgGdiBitBtn>(window, "Btn_AddCht");
    c.sendDiagram = child<TKXImgGdiBitBtn>(window, "Btn_SdScmDgm");
    c.addBox = child<QCheckBox>(window, "ChkBox_Add");
    c.addImage = child<ImageControl>(window, "Image_AddSt");
    // The one control that may stay null, which is why upd_ToolBtnsByMode tests it before hiding
    // it.
    c.refresh = child<TKXImgGdiBitBtn>(window, "Btn_ReFresh", false);
    // menuOffset, noTool and markTool still have their defaults here. They must be set before
    // set_StudyTools, which keeps a copy of the struct.
    return c;
}

void TKXQPStudyTools::set_StudyTools(const StudyControls& controls, TKXQPStudyBoard& board, QObject& window) {
    tools_ = controls;
    board_ = &board;
    for (std::size_t i = 0; i < controls.navigation.size(); ++i) {
        // The lambda refers to the board itself and has its own copy of i. The board must
        // therefore live as long as window, whose destruction ends the connections.
        const auto go = [&board, i] { step(board, i); };
        QObject::connect(controls.navigation[i], &TKXImgGdiBitBtn::OnClick, &window, go);
        QObject::connect(controls.navigation[i], &TKXImgGdiBitBtn::OnDblClick, &window, go);
    }
}

void TKXQPStudyTools::setAddPicture(const QImage& picture) { tools_.addImage->setPicture(picture); }

void TKXQPStudyTools::upd_ToolBtnsByMode() {
    const StudyControls& t = tools_;
    const auto& nav = t.navigation;
    if (t.refresh) t.refresh->hide();
    // Everything is switched off first, so each case below names just what its mode allows, and an
    // unlisted mode leaves it all off.
    for (TKXImgGdiBitBtn* b : nav) b->setS_Enabled(false);
    enable({t.study, t.restore, t.saveRecord, t.clearBoard, t.clearMarks, t.addPiece[0], t.addPiece[1], t.addMark,
            t.sendDiagram},
           false);
    t.addBox->setEnabled(false);
    t.addImage->hide();
    switch (board_->qp_Mode()) {
    case kModeRecord:
        for (TKXImgGdiBitBtn* b : nav) b->setS_Enabled(true);
        enable({t.study, t.saveRecord, t.clearBoard});
        break;
    case kModeStudy:
        // nav[0] to nav[2] are the three backward steps; the forward ones stay off in this mode
        // and in set-up.
        enable({nav[0], nav[1], nav[2], t.restore, t.saveRecord, t.clearBoard, t.clearMarks});
        t.addBox->setEnabled(true);
        t.sendDiagram->setS_Enabled(is_CanDgmMsg);
        if (board_->add_mode == kAddNone) {
            t.addBox->setChecked(false);
            t.addMark->setDown(false);
            setAddPicture(t.noTool);
        } else if (board_->add_mode == kAddMark) {
            admod = kMarkTool;
            setAddPicture(t.markTool);
            // This runs ChkBox_AddClick, which enables the letter tool and shows the adding
            // picture hidden above. It keeps the mark picture because add_mode is not kAddNone.
            setAddChecked(true);
            t.addMark->setDown(true);
        }
        break;
    case kModeSetUp:
        enable({nav[0], nav[1], nav[2], t.study, t.clearBoard, t.clearMarks});
        t.addBox->setEnabled(true);
        // The box keeps its state across an update, so what belongs to a checked box has to be
        // brought back after the general switch-off.
        if (t.addBox->isChecked()) {
            enable({t.addPiece[0], t.addPiece[1]});
            t.addImage->show();
        }
        break;
    default: break;
    }
}

void TKXQPStudyTools::setAddChecked(bool checked) {
    tools_.addBox->setChecked(checked);
    // QCheckBox emits no clicked signal when setChecked is called, so the handler is run directly.
    ChkBox_AddClick();
}

// Applies the box's new state according to the mode; in record mode it changes nothing.
void TKXQPStudyTools::ChkBox_AddClick() {
    const StudyControls& t = tools_;
    const bool checked = t.addBox->isChecked();
    if (board_->qp_Mode() == kModeSetUp) {
        if (checked) {
            t.addImage->show();
            enable({t.addPiece[0], t.addPiece[1]});
            if (board_->add_mode == kAddNone) setAddPicture(t.noTool);
        } else if (!setUpIsComplete()) {
            // An incomplete set-up refuses the uncheck: the box is checked again, and add_mode and
            // the piece buttons stay as they were.
            t.addBox->setChecked(true);
            t.addImage->show();
        } else {
            t.addImage->hide();
            enable({t.addPiece[0], t.addPiece[1], t.addMark}, false);
            board_->add_mode = kAddNone;
        }
    } else if (board_->qp_Mode() == kModeStudy) {
        t.addMark->setS_Enabled(checked);
        if (checked) {
            t.addImage->show();
            if (board_->add_mode == kAddNone) setAddPicture(t.noTool);
        } else {
            board_->add_mode = kAddNone;
            t.addImage->hide();
        }
    }
}

void TKXQPStudyTools::Btn_StudyClick() {
    // The mode is tested first, so setUpIsComplete, which may show the user a message, is asked
    // only when leaving a set-up.
    if (board_->qp_Mode() == kModeSetUp && !setUpIsComplete()) return;
    board_->do_BeginStudy();
    upd_ToolBtnsByMode();
}

void TKXQPStudyTools::Btn_RestoreClick() {
    board_->do_EndStudy();
    upd_ToolBtnsByMode();
    // A take-back that arrived during the study is applied now; this has to follow do_EndStudy
    // because it acts only in record mode.
    doRfsh_BdWithRet();
}

void TKXQPStudyTools::Btn_ClearSGFClick() {
    board_->clear_Board();
    upd_ToolBtnsByMode();
}

void TKXQPStudyTools::Btn_ClearMarkClick() { board_->clear_AddMark(); }

void TKXQPStudyTools::Btn_AddChtClick() {
    const StudyControls& t = tools_;
    t.addMark->setDown(true);
    setAddPicture(t.markTool);
    board_->add_mode = kAddMark;
    admod = kMarkTool;
    // The first piece button stands for both, since this class enables and disables them together.
    if (t.addPiece[0]->S_Enabled()) {
        t.addPiece[0]->setDown(false);
        t.addPiece[1]->setDown(false);
    }
}

void TKXQPStudyTools::Btn_AddPieceClick(qint32 colour) {
    if (colour != kFirstColour && colour != kSecondColour) return;
    TKXImgGdiBitBtn* button = tools_.addPiece[std::size_t(colour - 1)];
    // Opening the menu chooses nothing yet, so the button shows as down only if its colour is
    // already the active tool.
    button->setDown(admod == colour);
    tools_.pieceMenu[std::size_t(colour - 1)]->popup(button->mapToGlobal(tools_.menuOffset));
}

void TKXQPStudyTools::piece_Chosen(qint32 colour, const QImage& picture) {
    if (colour != kFirstColour && colour != kSecondColour) return;
    // Colour 2 gives own = 1 and 1 - own = 0, the other colour's button; the check above keeps
    // both subscripts in range.
    const std::size_t own = std::size_t(colour - 1);
    tools_.addPiece[own]->setDown(true);
    tools_.addPiece[1 - own]->setDown(false);
    tools_.addMark->setDown(false);
    admod = colour;
    board_->add_mode = kAddPiece;
    setAddPicture(picture);
}

// ---- the owning room's game

void TKXQPStudyTools::doRfsh_RegRet() {
    try {
        board_->qp_RemoveLastRecordMove();
        board_->qp_RemoveLastRecordMove();
        const qint32 left = board_->qp_RecordMoves();
        // The lowest cut wins. If 10 moves shrink to 8, the cut is 8; a second take-back before
        // the board has fallen back leaves 6, and the cut becomes 6.
        if (Cut_RgtIdx < 0 || Cut_RgtIdx > left) Cut_RgtIdx = left;
        Is_HsRgt = true;
        doRfsh_BdWithRet();
    } catch (const std::exception&) {}
}

void TKXQPStudyTools::doRfsh_BdWithRet() {
    if (!Is_HsRgt || board_->qp_Mode() != kModeRecord) return;
    // The flag is cleared before the board moves, so a nested call during fall_BackTo returns at
    // the check above.
    Is_HsRgt = false;
    board_->fall_BackTo(std::max(Cut_RgtIdx, 0));
    Cut_RgtIdx = -1;
}

void TKXQPStudyTools::set_CanSdDgm(bool value) {
    is_CanDgmMsg = value;
    // Visibility changes at once, but whether the button is enabled is decided by the next
    // upd_ToolBtnsByMode in study mode.
    tools_.sendDiagram->setVisible(value);
}

}  // namespace qpstudy
