/*
 * Runs a contest game on two boards: live_ judges moves, while the inherited board is the one
 * painted and may stand at an earlier move during browsing. A move must pass playLive first and is
 * then added to record_, so live_ and the record advance together. A received move is shown
 * through the base class; a clicked one is played on the shown board here and then reported to the
 * host. Browsing replays moves from record_ and leaves live_ untouched.
 */
#include "CKXCCZKCntGmMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCZKCntGmMng::TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host)
    : TKXChsCntGmMng(TKXCCQiPu(texts, std::move(levelName)), parent, resmix, texts, sound), host_(host), live_(texts) {}

TKXCCZKCntGmMng::~TKXCCZKCntGmMng() = default;

// ---- the game's data ----

qint32 TKXCCZKCntGmMng::colourOf(qint32 role) const {
    // Any role other than the two players gives -1, which matches neither side's pieces.
    return role == kRoleFirst ? KXCC_COL_RD : role == kRoleSecond ? KXCC_COL_BK : -1;
}

void TKXCCZKCntGmMng::resetLive() { live_.ini_StoneToBoard(); }

void TKXCCZKCntGmMng::showStart(bool ownSideDown) {
    set_IsRedDown(ownSideDown);
    to_iniStones();
}

bool TKXCCZKCntGmMng::keepLive(const CXCCMovPs& move) {
    if (playLive(move.src_pos, move.dst_pos) == KXCC_MV_ILLEGAL) return false;
    // The entry is rebuilt from the two squares alone, so other fields of the move passed in, such
    // as is_chk, do not reach the record.
    record_.addLastStep(CXCCMovPs(move.src_pos, move.dst_pos));
    return true;
}

void TKXCCZKCntGmMng::dropSelection() {
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
}

// ---- the game ----

qint32 TKXCCZKCntGmMng::playLive(QPoint srcpt, QPoint dstpt) {
    // Both squares are range checked before stoneAt reads one. A legal move changes live_ at once,
    // so the caller must also record it or the two fall out of step.
    if (!is_CCBoardPos(srcpt) || !is_CCBoardPos(dstpt)) return KXCC_MV_ILLEGAL;
    if (live_.stoneAt(srcpt).c_col != colourToMove()) return KXCC_MV_ILLEGAL;
    return live_.go_Stone(srcpt, dstpt);
}

qint32 TKXCCZKCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt) {
    if (!mayReceive()) return KXCC_MV_ILLEGAL;
    // Taken before the record grows, because show_Received needs the count that was visible before
    // this move.
    const qint32 shownBefore = visibleCount();
    const qint32 result = playLive(srcpt, dstpt);
    if (result == KXCC_MV_ILLEGAL) return result;
    record_.addLastStep(CXCCMovPs(srcpt, dstpt));
    show_Received(shownBefore);
    return result;
}

void TKXCCZKCntGmMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || Mng_Mode != kModPlay || UsTp_Self == kRoleWatcher || !Game_Turn || Is_InDiscont)
        return;
    if (!pickOrTarget(model, self_color)) return;
    // Copied so that later changes to sel_pos cannot alter the move being played.
    const QPoint from = sel_pos;
    // The player may be looking at an earlier position, so the shown board is brought up to the
    // last recorded move before the new one is played on it.
    showUpTo(get_NowStCount());
    const qint32 result = playLive(from, model);
    // A refused move has changed neither live_ nor the record, so only the selection has to go.
    if (result == KXCC_MV_ILLEGAL) {
        dropSelection();
        return;
    }
    go_Stone(from, model);
    CXCCMovPs entry(from, model);
    entry.is_chk = result == KXCC_MV_CHECK;
    record_.addLastStep(entry);
    own_Moved();
    // Sent last, when both boards and the record already hold the move; result is the verdict of
    // live_.
    host_.dts_SndGoStone(from, model, result);
}

void TKXCCZKCntGmMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

void TKXCCZKCntGmMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode != kModPlay || Is_InDiscont || UsTp_Self == kRoleWatcher || !Game_Turn) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

// ---- browsing ----

bool TKXCCZKCntGmMng::stepForward(bool paint) {
    // St_Index counts the moves shown and is also the index of the next one. With 10 recorded
    // moves and St_Index 9, move 9 is played and St_Index becomes 10; the next call returns false.
    if (St_Index >= get_NowStCount()) return false;
    const CXCCMovPs& move = record_.stone_id.at(St_Index);
    const qint32 result = paint ? go_Stone(move.src_pos, move.dst_pos) : go_LogicStone(move.src_pos, move.dst_pos);
    if (result == KXCC_MV_ILLEGAL) return false;
    ++St_Index;
    if (paint) {
        if (result == KXCC_MV_CHECK)
            PlaySoundOfGent();
        else if (result == KXCC_MV_EAT || result == KXCC_MV_EATJIANG)
            PlaySoundOfEat();
        else
            PlaySoundOfGo();
    }
    return true;
}

void TKXCCZKCntGmMng::to_TrsBoard() {
    // The orientation changes first because the repaint mirrors squares by it.
    set_IsRedDown(!get_IsRedDown());
    to_ResizeBdSize();
}

}  // namespace cchess
