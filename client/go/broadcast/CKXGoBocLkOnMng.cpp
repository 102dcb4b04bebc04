#include "CKXGoBocLkOnMng.h"

#include "TKXGoBocSteps.h"

#include "client/go/CKXGoSGFInfo.h"

#include <algorithm>

namespace {

constexpr int kLeastHandicap = 2;
constexpr int kFiveSteps = 5;
constexpr int kMarkStyles = 3;

}  // namespace

TKXGoBocLkOnMng::TKXGoBocLkOnMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                 const TKXGoShowServices& services)
    : TKXGoBocFollowMng(owner, resmix, goroad, services) {
    Now_Mod = kModNone;
}

// ---- set-up

void TKXGoBocLkOnMng::clear_RMBoard(bool isretroad) {
    Now_Mod = RMW_MODE = kModNone;
    StdIdx_Mng = -1;
    reset_Record(Go_Road(), 0, {});
    marks_.clear();
    addStones_.clear();
    Is_BlackTurn = true;
    Yd_index = 0;
    St_Index = 0;
    if (isretroad) game_resetRoad(Go_Road());
}

void TKXGoBocLkOnMng::set_Up(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    clear_RMBoard(false);
    game_resetRoad(gmroad);
    reset_Record(gmroad, ydsize, stids);
    if (ydsize >= kLeastHandicap) game_setYieldStone(ydsize);
    Yd_index = 1;
    St_Index = 0;
    VRGM_REGCT = 0;
}

void TKXGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    set_Up(gmroad, ydsize, stids);
    StdIdx_Mng = stids.isEmpty() ? 0 : int(stids.size()) - 1;
    Now_Mod = RMW_MODE = kModFollow;
    go_End();
    to_Repaint();
}

void TKXGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids, int stidx) {
    set_Up(gmroad, ydsize, stids);
    if (stidx >= 0) go_ToNum(stidx);
    StdIdx_Mng = stidx;
    Now_Mod = RMW_MODE = kModBrowse;
    to_Repaint();
}

void TKXGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids, int stidx,
                                     const QList<TKXGoStone>& addsts, const QList<Stone_Mark>& addmks) {
    set_Up(gmroad, ydsize, stids);
    StdIdx_Mng = stidx;
    Now_Mod = RMW_MODE = kModStudy;
    go_ToNum(stidx);
    for (const TKXGoStone& s : addsts) rmw_sty_AddStone(s.pos_x, s.pos_y, s.st_color);
    for (const Stone_Mark& m : addmks) rmw_sty_AddMark(m.x, m.y, m.adchr);
    to_Repaint();
}

// ---- the relayed game

void TKXGoBocLkOnMng::net_RmGoStart(int road, int handicap) { ini_StonesInfo(road, handicap, {}); }

void TKXGoBocLkOnMng::net_RmGoStone(int posx, int posy, int stcol) {
    SGF_Info().setStone(TKXGoStone(posx, posy, stcol));
    if (shows(kModFollow)) go_Next();
    if (RMW_MODE == kModFollow) StdIdx_Mng = record_Length();
}

void TKXGoBocLkOnMng::net_RmRegret() {
    if (record_Length() == 0) return;
    SGF_Info().removeLastStone();
    const int length = record_Length();
    switch (Now_Mod) {
    case kModFollow:
        VRGM_REGCT = 0;
        cut_To(length);
        StdIdx_Mng = length;
        break;
    case kModBrowse:
        VRGM_REGCT = 0;
        if (St_Index >= length) {
            cut_To(length);
            StdIdx_Mng = length;
            Now_Mod = kModFollow;
        }
        break;
    case kModStudy: ++VRGM_REGCT; break;
    case kModOwn:
        VRGM_REGCT = 0;
        if (St_Index >= length) cut_To(length);
        break;
    default: break;
    }
}

// ---- the commentator's actions

int TKXGoBocLkOnMng::rmw_change_mode(int resmode, int mngstidx) {
    if (Now_Mod == kModNone) return 0;
    RMW_MODE = resmode;
    StdIdx_Mng = mngstidx;
    const qsizetype studied = addStones_.size();
    addStones_.clear();
    marks_.clear();
    if (Now_Mod == kModOwn) return 0;
    if (Now_Mod == kModStudy) {
        for (qsizetype k = 0; k < studied; ++k) go_Regret();
        for (; VRGM_REGCT > 0; --VRGM_REGCT) go_Pres();
        while (St_Index < mngstidx && go_Next() >= 0) {}
    }
    Now_Mod = resmode;
    if (resmode == kModFollow || resmode == kModEnded) {
        const int length = record_Length();
        if (length >= St_Index)
            go_End();
        else
            cut_To(length);
        St_Index = length;
    }
    to_Repaint();
    return 0;
}

int TKXGoBocLkOnMng::rmw_go_Next(int mngstidx) {
    if (!followsCommentator()) {
        if (Now_Mod == kModOwn) StdIdx_Mng = mngstidx;
        return -1;
    }
    StdIdx_Mng = mngstidx;
    go_Next();
    return St_Index;
}

int TKXGoBocLkOnMng::rmw_go_Next5(int mngstidx) {
    if (!followsCommentator()) {
        if (Now_Mod == kModOwn) StdIdx_Mng = mngstidx;
        return -1;
    }
    StdIdx_Mng = mngstidx;
    go_Next5();
    return St_Index;
}

int TKXGoBocLkOnMng::rmw_go_End(int mngstidx) {
    if (!followsCommentator()) {
        if (Now_Mod == kModOwn) StdIdx_Mng = mngstidx;
        return -1;
    }
    StdIdx_Mng = mngstidx;
    go_End();
    return St_Index;
}

int TKXGoBocLkOnMng::rmw_go_Pres(int mngstidx) {
    if (Now_Mod == kModNone) return -1;
    StdIdx_Mng = mngstidx;
    if (Now_Mod == kModOwn) {
        if (RMW_MODE == kModStudy && !addStones_.isEmpty()) addStones_.removeLast();
        return -1;
    }
    if (Now_Mod == kModStudy) {
        if (addStones_.isEmpty()) return -1;
        addStones_.removeLast();
        go_Regret();
        return 1;
    }
    return go_Pres();
}

int TKXGoBocLkOnMng::rmw_go_Pres5(int mngstidx) {
    int reached = -1;
    for (int k = 0; k < kFiveSteps; ++k) {
        if (rmw_go_Pres(mngstidx) < 0) break;
        reached = St_Index;
    }
    return reached;
}

int TKXGoBocLkOnMng::rmw_go_Start() {
    switch (Now_Mod) {
    case kModNone: return -1;
    case kModOwn:
        if (RMW_MODE == kModStudy)
            addStones_.clear();
        else
            StdIdx_Mng = 0;
        return -1;
    case kModStudy:
        for (qsizetype k = addStones_.size(); k > 0; --k) go_Regret();
        addStones_.clear();
        return -1;
    default: StdIdx_Mng = 0; return go_Start();
    }
}

int TKXGoBocLkOnMng::rmw_go_ToNum(int num) {
    if (Now_Mod == kModNone || record_Length() == 0 || num <= 0) return -1;
    StdIdx_Mng = std::min(num, record_Length());
    if (Now_Mod == kModOwn) return -1;
    return go_ToNum(num);
}

int TKXGoBocLkOnMng::rmw_sty_AddStone(int px, int py, int col) {
    if (Now_Mod == kModNone) return 0;
    addStones_.append(TKXGoStone(px, py, col));
    if (Now_Mod == kModOwn) return 0;
    game_StepOne(px, py, col);
    to_RepaintNum();
    draw_StudyMarks();
    return 0;
}

int TKXGoBocLkOnMng::rmw_sty_AddMark(int px, int py, QChar addchr) {
    if (Now_Mod == kModNone) return 0;
    Stone_Mark mark;
    mark.x = px;
    mark.y = py;
    mark.adchr = addchr;
    marks_.append(mark);
    if (Now_Mod != kModOwn) Ctrl_Show().Draw_AddChrt(px, py, addchr);
    return 0;
}

int TKXGoBocLkOnMng::rmw_sty_ClearMark() {
    marks_.clear();
    if (followsCommentator()) to_Repaint();
    return 0;
}

// ---- own browsing

int TKXGoBocLkOnMng::cli_go_Next() { return shows(kModOwn) && go_Next() >= 0 ? St_Index : -1; }

int TKXGoBocLkOnMng::cli_go_Next5() { return shows(kModOwn) ? go_Next5() : -1; }

int TKXGoBocLkOnMng::cli_go_End() { return shows(kModOwn) ? go_End() : -1; }

int TKXGoBocLkOnMng::cli_go_Pres() { return shows(kModOwn) ? go_Pres() : -1; }

int TKXGoBocLkOnMng::cli_go_Pres5() {
    if (!shows(kModOwn) || St_Index == 0) return -1;
    for (int k = 0; k < kFiveSteps && go_Pres() >= 0; ++k) {}
    return St_Index;
}

int TKXGoBocLkOnMng::cli_go_Start() { return shows(kModOwn) ? go_Start() : -1; }

int TKXGoBocLkOnMng::cli_go_ToNum(int num) { return shows(kModOwn) ? go_ToNum(num) : -1; }

bool TKXGoBocLkOnMng::to_LkOnGmQPMode() {
    if (Now_Mod == kModNone || Now_Mod == kModOwn) return false;
    Now_Mod = kModOwn;
    go_Start();
    to_Repaint();
    return true;
}

bool TKXGoBocLkOnMng::to_RefreshWithTeacher() {
    if (Now_Mod != kModOwn) return false;
    Now_Mod = RMW_MODE;
    if (RMW_MODE == kModFollow || RMW_MODE == kModEnded || RMW_MODE == kModNone) {
        if (RMW_MODE == kModNone) Now_Mod = kModFollow;
        go_End();
        to_Repaint();
        return true;
    }
    go_ToNum(StdIdx_Mng);
    if (RMW_MODE == kModStudy) {
        for (const TKXGoStone& s : addStones_) game_StepOne(s.pos_x, s.pos_y, s.st_color);
        to_paintNum();
    }
    to_Repaint();
    return true;
}

// ---- drawing

void TKXGoBocLkOnMng::draw_StudyMarks() {
    if (shows(kModStudy)) gobroadcast::drawLetters(*this, marks_);
}

void TKXGoBocLkOnMng::to_Repaint() {
    TKXGoShowManager::to_Repaint();
    if (!shows(kModStudy)) return;
    to_RepaintNum();
    draw_StudyMarks();
}

void TKXGoBocLkOnMng::to_paintNum() {
    if (Now_Mod == kModNone) return;
    if (!shows(kModStudy)) {
        TKXGoShowManager::to_paintNum();
        return;
    }
    Mark_Last = (Mark_Last + 1) % kMarkStyles;
    to_RepaintNum();
    draw_StudyMarks();
}

void TKXGoBocLkOnMng::to_RepaintNum() { gobroadcast::paintStudyNumbers(*this, addStones_.size()); }

void TKXGoBocLkOnMng::reset_GoImg(TKXGoResourceMIX& resmix) {
    TKXGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKXGoBocLkOnMng::set_Resize() {
    TKXGoShowManager::set_Resize();
    to_Repaint();
}
