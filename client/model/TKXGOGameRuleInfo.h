#pragma once

#include "GameTypes.h"

#include <QString>

class TKXZKNGmConsule;

// The rules of one Go game.
class TKXGOGameRuleInfo {
public:
    qint32 time_base = 0;
    qint32 time_sec = 0;
    qint32 time_count = 0;
    qint32 stone_col = 0;  // 1 black, 2 white, 0 not fixed
    qint32 perm_regt = 0;
    qint32 game_rule = 0;  // 1 Chinese, 2 Japanese
    qint32 game_road = 0;  // board size
    qint32 game_type = 0;  // 1 rated, 2 friendly, higher contest games
    qint32 req_mod = 0;
    qint32 regt_count = 0;
    qint32 yield_count = 0;  // handicap stones
    qint32 white_yield = 0;  // komi in points
    bool orbit_judge = false;
    bool is_regm = false;

    // Copies every field but is_regm; nothing for null.
    void set_Rule(const TKXGOGameRuleInfo* ruleinfo);
    bool is_EqualRuIf(const TKXGOGameRuleInfo* ruleinfo) const;
    void doRevert_Color();

    static void set_Default_GMRule(TKXGOGameRuleInfo* ruleinfo);
    static void set_Default_GMLkOnRule(TKXGOGameRuleInfo* ruleinfo);
    static bool get_IsCrtGoRoad(qint32 grod);
    static QString get_GmRuleYieldShowStr(const TKXGOGameRuleInfo* gmrule);
    // A stone count in the quarter-stone wording of the Chinese rule.
    static QString get_ChineseResultCaption(float res);
};

// The agreed times of a game (a user-created contest's time rule), with
// fields for what remains of them; the rooms count their clocks with
// TKXPlayClock (client/room).
class TKXOrvanGmTmMng {
public:
    qint32 tm_all = 0;
    qint32 tm_stp = 0;
    qint32 tm_scnd = 0;
    qint32 tm_scount = 0;
    qint32 tm_remall = 0;
    qint32 tm_remstep = 0;
    qint32 tm_remscnd = 0;
    qint32 tm_remscount = 0;
    bool tm_IsinRdSct = false;

    TKXOrvanGmTmMng() = default;
    explicit TKXOrvanGmTmMng(const TKXOrvanGmTmMng* tmobj) { set_GmVal(tmobj); }
    TKXOrvanGmTmMng(const TKXOrvanGmTmMng&) = default;
    TKXOrvanGmTmMng& operator=(const TKXOrvanGmTmMng&) = default;

    void ini_GmVal(const TKXOrvanGmTmMng* tmobj);
    void ini_TmValByCst(const TKXZKNGmConsule* cstobj);
    void set_GmVal(const TKXOrvanGmTmMng* tmobj);

private:
    void start(qint32 all, qint32 step, qint32 seconds, qint32 periods);
};

// The conditions negotiated for an ordinary game.
class TKXZKNGmConsule {
public:
    qint32 rmid = 0;
    qint32 tm_all = 0;
    qint32 tm_step = 0;
    qint32 tm_sec = 0;
    qint32 tm_sct = 0;
    qint32 gmtype = kGameKindFriendly;
    qint32 reg_count = 0;
    qint32 stone_col = 0;
    qint32 chpst_count = 0;
    bool is_sysjudge = true;
    bool is_fullscreen = false;
    qint32 chs_go_rutype = 1;
    qint32 chs_go_bdsize = 19;
    qint32 chs_go_komi = 0;

    TKXZKNGmConsule() = default;
    explicit TKXZKNGmConsule(const TKXZKNGmConsule* ngmcsobj) {
        if (ngmcsobj) *this = *ngmcsobj;
    }
    TKXZKNGmConsule(const TKXZKNGmConsule&) = default;
    TKXZKNGmConsule& operator=(const TKXZKNGmConsule&) = default;
};
