#include "CKXCCZKCntGmMng.h"

#include <QMouseEvent>

namespace cchess {

TKXCCZKCntGmMng::TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host)
    : TKXCntGmBoardMng(TKXCCQiPu(texts, std::move(levelName)), parent, resmix, texts, sound),
      host_(host),
      live_(texts) {}

TKXCCZKCntGmMng::~TKXCCZKCntGmMng() = default;

// ---- who looks ----

void TKXCCZKCntGmMng::game_setSelfActor(qint32 role) {
    UsTp_Self = role == kRoleFirst || role == kRoleSecond ? role : kRoleWatcher;
    self_color = UsTp_Self == kRoleFirst ? KXCC_COL_RD : UsTp_Self == kRoleSecond ? KXCC_COL_BK : -1;
}

// ---- the game ----

void TKXCCZKCntGmMng::restart(const TKXCChsGameRuleInfo& rule) {
    GM_RuleInfo = rule;
    record_.initial_sgf();
    record_.set_QiPuRuleInfo(&GM_RuleInfo);
    live_.ini_StoneToBoard();
    restart_Browse();
    set_IsRedDown(UsTp_Self != kRoleSecond);
    to_iniStones();
}

void TKXCCZKCntGmMng::game_Start(const TKXCChsGameRuleInfo& rule, qint32 role) {
    game_setSelfActor(role);
    restart(rule);
    Game_Turn = UsTp_Self == kRoleFirst;
    Mng_Mode = kModPlay;
}

qint32 TKXCCZKCntGmMng::ini_QPAllInfo(const TKXCChsGameRuleInfo& rule, qint32 role, bool isover,
                                      const QString& ovrst, const QList<CXCCMovPs>& strec) {
    game_setSelfActor(isover ? kRoleWatcher : role);
    restart(rule);
    for (const CXCCMovPs& move : strec) {
        if (playLive(move.src_pos, move.dst_pos) == KXCC_MV_ILLEGAL) break;
        record_.addLastStep(CXCCMovPs(move.src_pos, move.dst_pos));
    }
    if (isover) record_.game_result = ovrst;
    enter_Mode(isover);
    return get_NowStCount();
}

qint32 TKXCCZKCntGmMng::playLive(QPoint srcpt, QPoint dstpt) {
    if (!is_CCBoardPos(srcpt) || !is_CCBoardPos(dstpt)) return KXCC_MV_ILLEGAL;
    const qint32 toMove = firstToMove() ? KXCC_COL_RD : KXCC_COL_BK;
    if (live_.stoneAt(srcpt).c_col != toMove) return KXCC_MV_ILLEGAL;
    return live_.go_Stone(srcpt, dstpt);
}

qint32 TKXCCZKCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt) {
    if (!browsing()) return KXCC_MV_ILLEGAL;
    // A player never takes his own side's move from the server.
    const qint32 toMove = firstToMove() ? KXCC_COL_RD : KXCC_COL_BK;
    if (UsTp_Self != kRoleWatcher && toMove == self_color) return KXCC_MV_ILLEGAL;
    const qint32 shownBefore = visibleCount();
    const qint32 result = playLive(srcpt, dstpt);
    if (result == KXCC_MV_ILLEGAL) return result;
    record_.addLastStep(CXCCMovPs(srcpt, dstpt));
    show_Received(shownBefore);
    return result;
}

void TKXCCZKCntGmMng::game_Over() {
    over_Browse();
    game_setSelfActor(kRoleWatcher);
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
}

void TKXCCZKCntGmMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || Mng_Mode != kModPlay || UsTp_Self == kRoleWatcher || !Game_Turn || Is_InDiscont)
        return;
    if (!pickOrTarget(model, self_color)) return;
    const QPoint from = sel_pos;
    showUpTo(get_NowStCount());
    const qint32 result = playLive(from, model);
    if (result == KXCC_MV_ILLEGAL) {
        sel_pos = QPoint(-1, -1);
        repaint_Mark();
        return;
    }
    go_Stone(from, model);
    CXCCMovPs entry(from, model);
    entry.is_chk = result == KXCC_MV_CHECK;
    record_.addLastStep(entry);
    own_Moved();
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
    set_IsRedDown(!get_IsRedDown());
    to_ResizeBdSize();
}

}  // namespace cchess
