#include "CKXCCZKCntGmMng.h"

#include <QMouseEvent>

namespace cchess {

namespace {

constexpr qint32 kFiveSteps = 5;

}  // namespace

TKXCCZKCntGmMng::TKXCCZKCntGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCZKCntGmHost& host)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound),
      host_(host),
      record_(texts, std::move(levelName)),
      live_(texts) {
    Mng_Mode = kModNone;
    Room_ID = -1;
}

TKXCCZKCntGmMng::~TKXCCZKCntGmMng() = default;

// ---- who looks ----

void TKXCCZKCntGmMng::game_setSelfActor(qint32 role) {
    UsTp_Self = role == kRoleFirst || role == kRoleSecond ? role : kRoleWatcher;
    self_color = UsTp_Self == kRoleFirst ? KXCC_COL_RD : UsTp_Self == kRoleSecond ? KXCC_COL_BK : -1;
}

bool TKXCCZKCntGmMng::can_ShowStone_ByLkOn() const {
    if (Mng_Mode == kModNone) return false;
    return can_LkOnWithGmUsAct() || get_NowStCount() > kWatchDelay;
}

qint32 TKXCCZKCntGmMng::visibleCount() const {
    const qint32 n = get_NowStCount();
    if (Mng_Mode == kModOver || can_LkOnWithGmUsAct()) return n;
    return qMax(0, n - kWatchDelay);
}

// ---- the game ----

void TKXCCZKCntGmMng::restart(const TKXCChsGameRuleInfo& rule) {
    GM_RuleInfo = rule;
    record_.initial_sgf();
    record_.set_QiPuRuleInfo(&GM_RuleInfo);
    live_.ini_StoneToBoard();
    Is_InDiscont = false;
    Is_GmFstTurn = true;
    St_Index = 0;
    UsLkOn_Md = kLkOnFollow;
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
    const qint32 n = get_NowStCount();
    Is_GmFstTurn = n % 2 == 0;
    if (isover) {
        Mng_Mode = kModOver;
        UsLkOn_Md = kLkOnBrowse;
        record_.game_result = ovrst;
        Game_Turn = false;
    } else {
        Mng_Mode = kModPlay;
        Game_Turn = (UsTp_Self == kRoleFirst && Is_GmFstTurn) || (UsTp_Self == kRoleSecond && !Is_GmFstTurn);
    }
    showUpTo(visibleCount());
    return n;
}

qint32 TKXCCZKCntGmMng::playLive(QPoint srcpt, QPoint dstpt) {
    if (!is_CCBoardPos(srcpt) || !is_CCBoardPos(dstpt)) return KXCC_MV_ILLEGAL;
    const qint32 toMove = get_NowStCount() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
    if (live_.stoneAt(srcpt).c_col != toMove) return KXCC_MV_ILLEGAL;
    return live_.go_Stone(srcpt, dstpt);
}

qint32 TKXCCZKCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt) {
    if (Mng_Mode != kModPlay && Mng_Mode != kModPause) return KXCC_MV_ILLEGAL;
    // A player never takes his own side's move from the server.
    const qint32 toMove = get_NowStCount() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
    if (UsTp_Self != kRoleWatcher && toMove == self_color) return KXCC_MV_ILLEGAL;
    const qint32 shownBefore = visibleCount();
    const qint32 result = playLive(srcpt, dstpt);
    if (result == KXCC_MV_ILLEGAL) return result;
    record_.addLastStep(CXCCMovPs(srcpt, dstpt));
    Is_GmFstTurn = !Is_GmFstTurn;
    if (UsTp_Self != kRoleWatcher) {
        showUpTo(shownBefore);
        stepForward(true);
        Game_Turn = true;
    } else if (UsLkOn_Md == kLkOnFollow && St_Index < visibleCount()) {
        stepForward(true);
    }
    return result;
}

void TKXCCZKCntGmMng::game_Pause() {
    if (UsTp_Self == kRoleWatcher) return;
    temp_mod = Mng_Mode;
    Mng_Mode = kModPause;
}

void TKXCCZKCntGmMng::game_Continue() {
    if (UsTp_Self == kRoleWatcher) return;
    Mng_Mode = kModPlay;
}

void TKXCCZKCntGmMng::game_Over() {
    Mng_Mode = kModOver;
    Is_InDiscont = false;
    UsLkOn_Md = kLkOnBrowse;
    Game_Turn = false;
    if (!can_LkOnWithGmUsAct()) showUpTo(get_NowStCount());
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
    ++St_Index;
    Game_Turn = false;
    Is_GmFstTurn = !Is_GmFstTurn;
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

bool TKXCCZKCntGmMng::stepBack(bool paint) {
    if (St_Index <= 0) return false;
    if (!(paint ? goBack_OneStepBase() : go_LogicBackOneStep())) return false;
    --St_Index;
    return true;
}

void TKXCCZKCntGmMng::showUpTo(qint32 index) {
    index = qBound(0, index, get_NowStCount());
    if (index == St_Index) return;
    while (St_Index > index && stepBack(false)) {
    }
    while (St_Index < index && stepForward(false)) {
    }
    to_ResizeBdSize();
}

bool TKXCCZKCntGmMng::go_Start() {
    if (Mng_Mode == kModNone || get_NowStCount() == 0) return false;
    if (browsing() && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = kLkOnFollow;
        return false;
    }
    if (St_Index == 0) return false;
    if (browsing()) UsLkOn_Md = kLkOnBrowse;
    showUpTo(0);
    return true;
}

bool TKXCCZKCntGmMng::go_Pres() {
    if (Mng_Mode == kModNone || get_NowStCount() == 0) return false;
    if (browsing() && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = kLkOnFollow;
        return false;
    }
    if (!stepBack(true)) return false;
    if (browsing()) UsLkOn_Md = kLkOnBrowse;
    return true;
}

bool TKXCCZKCntGmMng::go_Pres5() {
    if (Mng_Mode == kModNone || get_NowStCount() == 0) return false;
    if (browsing() && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = kLkOnFollow;
        return false;
    }
    if (St_Index == 0) return false;
    if (browsing()) UsLkOn_Md = kLkOnBrowse;
    showUpTo(St_Index - kFiveSteps);
    return true;
}

bool TKXCCZKCntGmMng::go_Next() {
    if (Mng_Mode == kModNone || St_Index >= visibleCount()) return false;
    const bool moved = stepForward(true);
    if (browsing() && St_Index >= visibleCount()) UsLkOn_Md = kLkOnFollow;
    return moved;
}

bool TKXCCZKCntGmMng::go_Next5() {
    if (Mng_Mode == kModNone || St_Index >= visibleCount()) return false;
    showUpTo(qMin(St_Index + kFiveSteps, visibleCount()));
    if (browsing() && St_Index >= visibleCount()) UsLkOn_Md = kLkOnFollow;
    return true;
}

bool TKXCCZKCntGmMng::go_End() {
    if (Mng_Mode == kModNone || get_NowStCount() == 0) return false;
    const bool moved = St_Index < visibleCount();
    showUpTo(visibleCount());
    if (browsing()) UsLkOn_Md = kLkOnFollow;
    return moved;
}

void TKXCCZKCntGmMng::to_TrsBoard() {
    set_IsRedDown(!get_IsRedDown());
    to_ResizeBdSize();
}

// ---- the record ----

std::unique_ptr<TKXCCQiPu> TKXCCZKCntGmMng::get_NowStdyManulChs() const {
    if (get_NowStCount() == 0 || (Mng_Mode != kModPlay && Mng_Mode != kModPause && Mng_Mode != kModOver))
        return nullptr;
    auto copy = std::make_unique<TKXCCQiPu>(record_);
    if (Mng_Mode == kModOver) return copy;
    const qint32 shown = visibleCount();
    if (shown == 0) return nullptr;
    copy->stone_id = record_.stone_id.mid(0, shown);
    return copy;
}

}  // namespace cchess
