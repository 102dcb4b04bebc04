/*
 * Lets the user build a position by hand or play freely on a board, with Mng_Mode deciding what a
 * mouse press does. While pieces are being added a press edits the position; in the modes
 * is_SclStudyMod_CanMvSt accepts, the base class works out the move and hands it to playStudy.
 * Leaving set-up or starting a new default board parses the position for white, which fills the
 * move lists that selection depends on.
 */
#include "CKXPDQPStudyMnger.h"

namespace draughts {

void TKXPDQPStudyMnger::doAddStn_Start() {
    board().clear_Board();
    clr_AllAddStnList();
    painter().Draw_BakImage();
    Mng_Mode = PD_MNG_ADDSTONES;
    set_Selected(nullptr);
    ini_BdParseData();
}

void TKXPDQPStudyMnger::doAddStn_Stop() {
    // An empty board has nothing to play, so the mode falls back to PD_MNG_NONE, in which presses
    // are ignored.
    if (board().is_BdEmpty()) {
        Mng_Mode = PD_MNG_NONE;
        return;
    }
    Mng_Mode = PD_MNG_SETUP_PLAY;
    gm_pdn_rst = PD_RST_NONE;
    board().clear_BDPsData();
    doParse_BdStn(PD_COL_WHITE);
    doReSet_GmResultIf();
}

void TKXPDQPStudyMnger::doCBd_NewDftGm() {
    ini_NewDftGmBoard();
    Mng_Mode = PD_MNG_FREE_PLAY;
    gm_pdn_rst = PD_RST_NONE;
    board().clear_BDPsData();
    doParse_BdStn(PD_COL_WHITE);
    doReSet_GmResultIf();
}

void TKXPDQPStudyMnger::doParse_BdStn(qint32 stcol) {
    doParse_NowBd(stcol);
    doDraw_NowBd();
}

// Repeated presses on one cell cycle it: empty, man, king, empty. The colour comes from the
// current press, so a white man pressed with the right button becomes a black king.
void TKXPDQPStudyMnger::doAddStn_At(const QPoint& c, qint32 colour) {
    qint32 square = 0;
    if (!get_PdPtSps(c, square)) return;
    painter().mouseLayer().hide();
    const TPDStone now = board().stoneAt(c);
    PdStoneList stones = board().get_NowBoardStones();
    stones.erase(std::remove_if(stones.begin(), stones.end(), [&](const TPDStone& s) { return s.st_pt == c; }),
                 stones.end());
    TPDStone placed;
    if (now.st_tp == PD_KIND_MAN) {
        placed.set_StVal(PD_KIND_KING, colour, c.x(), c.y(), square);
    } else if (now.st_tp == PD_KIND_KING) {
        addedStones().remove(square);
    } else {
        // Row 0 crowns white and row 9 crowns black, so a man cannot be put there; the piece
        // starts as a king and the next press removes it.
        const bool crowningRow = (colour == PD_COL_WHITE && c.y() == 0) || (colour == PD_COL_BLACK && c.y() == 9);
        placed.set_StVal(crowningRow ? PD_KIND_KING : PD_KIND_MAN, colour, c.x(), c.y(), square);
    }
    if (placed.is_RealStone()) {
        stones.append(placed);
        addedStones().insert(square, placed);
    }
    board().ini_StoneToBoard(stones, true);
    if (stones.isEmpty()) board().clear_Board();
    painter().ClrDw_OneStone(c);
    if (placed.is_RealStone()) painter().Draw_OneStone(placed, true);
    painter().mouseLayer().show();
}

void TKXPDQPStudyMnger::playStudy(const TPDMvPsMk* path, const QPoint& dst) {
    if (path) {
        // go_OneStep writes the played move back into its argument, so it gets a copy and the
        // caller's path stays as it was.
        TPDMvPsMk p = *path;
        go_OneStep(p, dst, true);
    } else if (selected()) {
        go_OneStep(selected()->st_pt, dst, true);
    }
}

void TKXPDQPStudyMnger::doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y) {
    if (Mng_Mode == PD_MNG_ADDSTONES) {
        const QPoint c = get_DwCod_BD(x, y, true);
        if (is_PdPtValid(c) && is_PdDarkPt(c.x(), c.y()))
            doAddStn_At(c, button == Qt::RightButton ? PD_COL_BLACK : PD_COL_WHITE);
        return;
    }
    TKXPDSMngItfc::doMouse_Down(button, x, y);
    QPoint c;
    if (!is_SclStudyMod_CanMvSt(Mng_Mode) || !canEnterAt(button, x, y, c)) return;
    doEnter_Move(c, [this](const TPDMvPsMk* path, const QPoint& dst) { playStudy(path, dst); });
}

void TKXPDQPStudyMnger::doSel_Stone(const QPoint& pt) {
    doSel_StoneAndPlay(pt, [this](const TPDMvPsMk* path, const QPoint& dst) { playStudy(path, dst); });
}

void TKXPDQPStudyMnger::doMouse_DblClick() {
    if (!is_SclStudyMod_CanMvSt(Mng_Mode) || !selected()) return;
    doDblClick_Complete([this](const TPDMvPsMk* path, const QPoint& dst) { playStudy(path, dst); });
}

void TKXPDQPStudyMnger::isStMv_DrawOver() {
    TKXPDSMngItfc::isStMv_DrawOver();
    if (!is_SclStudyMod_CanMvSt(Mng_Mode)) return;
    doDraw_NowBd();
    doReSet_GmResultIf();
}

void TKXPDQPStudyMnger::to_RePaintAll() {
    TKXPDSMngItfc::to_RePaintAll();
    if (is_SclStudyMod_CanMvSt(Mng_Mode)) doDraw_NowBd();
}

}  // namespace draughts
