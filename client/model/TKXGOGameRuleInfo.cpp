/*
 * Copies, compares and defaults the rules of a Go game, words its handicap and komi for display,
 * and fills the time fields of a game. The texts come from the shared language texts, and stone
 * counts under the Chinese rule take the quarter-stone wording in the Chinese build and a plain
 * decimal elsewhere. Both ini_ methods end in start, which sets what remains equal to what was
 * agreed, whereas set_GmVal copies what remains as it stands.
 */
#include "TKXGOGameRuleInfo.h"

#include "CKXGoUtils.h"
#include "ModelValues.h"
#include "SharedModelServices.h"

#include <cmath>

using platform::model::langText;

namespace {

// The quarter-stone wording is used by the Chinese build.
bool usesQuarterStoneWording() { return isChineseBuild(platform::model::sharedModelServices().languageTexts()); }

// Stones under the Chinese rule in the wording of the build.
QString chineseStonesText(double stones) {
    if (usesQuarterStoneWording()) return TKXGOGameRuleInfo::get_ChineseResultCaption(float(stones));
    return platform::model::shortestDecimal(stones) + langText(QStringLiteral("MSG_GAMEOVERCHN"));
}

}  // namespace

void TKXGOGameRuleInfo::set_Rule(const TKXGOGameRuleInfo* ruleinfo) {
    if (!ruleinfo || ruleinfo == this) return;
    // The assignment below overwrites the whole object, so the flag is held here and put back
    // after it. A field added to the class is copied without a change here.
    const bool keepRematch = is_regm;
    *this = *ruleinfo;
    is_regm = keepRematch;
}

// perm_regt, req_mod and is_regm are not compared, so rules that differ just there count as equal.
// Null equals nothing.
bool TKXGOGameRuleInfo::is_EqualRuIf(const TKXGOGameRuleInfo* r) const {
    return r && time_base == r->time_base && time_sec == r->time_sec && time_count == r->time_count &&
           stone_col == r->stone_col && game_rule == r->game_rule && game_road == r->game_road &&
           game_type == r->game_type && regt_count == r->regt_count && yield_count == r->yield_count &&
           orbit_judge == r->orbit_judge && white_yield == r->white_yield;
}

// A value other than 1 or 2 ends as 0, not fixed.
void TKXGOGameRuleInfo::doRevert_Color() { stone_col = stone_col == 1 ? 2 : stone_col == 2 ? 1 : 0; }

// Leaves the three time fields, stone_col, req_mod and is_regm as the caller had them.
void TKXGOGameRuleInfo::set_Default_GMRule(TKXGOGameRuleInfo* ruleinfo) {
    if (!ruleinfo) return;
    ruleinfo->game_rule = 1;
    ruleinfo->game_type = 10;
    ruleinfo->perm_regt = 0;
    ruleinfo->regt_count = 0;
    ruleinfo->yield_count = 0;
    ruleinfo->orbit_judge = true;
    ruleinfo->white_yield = 0;
    ruleinfo->game_road = 19;
}

void TKXGOGameRuleInfo::set_Default_GMLkOnRule(TKXGOGameRuleInfo* ruleinfo) {
    if (!ruleinfo) return;
    set_Default_GMRule(ruleinfo);
    ruleinfo->stone_col = 0;
}

bool TKXGOGameRuleInfo::get_IsCrtGoRoad(qint32 grod) { return grod == 9 || grod == 13 || grod == 19; }

QString TKXGOGameRuleInfo::get_GmRuleYieldShowStr(const TKXGOGameRuleInfo* gmrule) {
    if (!gmrule) return {};
    const bool chinese = gmrule->game_rule == 1;
    // With neither handicap nor komi set, the text names a fixed komi: 3.75 stones under rule 1,
    // 6.5 points under the others.
    if (gmrule->yield_count <= 0 && gmrule->white_yield <= 0) {
        const QString komi = chinese
                                 ? chineseStonesText(3.75)
                                 : platform::model::shortestDecimal(6.5) + langText(QStringLiteral("MSG_GAMEOVERJPN"));
        return langText(QStringLiteral("FMT_BKDB")) + u' ' + komi;
    }
    QString text;
    if (gmrule->yield_count > 0)
        text = langText(chinese ? QStringLiteral("FMT_NODBT") : QStringLiteral("FMT_NODBTJPN"));
    if (gmrule->white_yield > 0) {
        // Two points make one stone, so a white_yield of 7 shows as 3.5 stones. Dividing by 2.0
        // keeps the half.
        const QString komi = chinese
                                 ? chineseStonesText(gmrule->white_yield / 2.0)
                                 : QString::number(gmrule->white_yield) + langText(QStringLiteral("MSG_GAMEOVERJPN"));
        text += langText(QStringLiteral("FMT_WTDB")) + u' ' + komi;
    }
    return text;
}

QString TKXGOGameRuleInfo::get_ChineseResultCaption(float res) {
    return TKXGoUtils::get_ChineseResultCaption(platform::model::sharedModelServices().languageTexts(), res);
}

void TKXOrvanGmTmMng::start(qint32 all, qint32 step, qint32 seconds, qint32 periods) {
    tm_all = tm_remall = all;
    tm_stp = tm_remstep = step;
    tm_scnd = tm_remscnd = seconds;
    tm_scount = tm_remscount = periods;
    tm_IsinRdSct = false;
}

void TKXOrvanGmTmMng::ini_GmVal(const TKXOrvanGmTmMng* tmobj) {
    // Takes the agreed times and ignores what remains in tmobj, so a partly used clock comes over
    // full. Passing the object itself resets it.
    if (tmobj) start(tmobj->tm_all, tmobj->tm_stp, tmobj->tm_scnd, tmobj->tm_scount);
}

void TKXOrvanGmTmMng::ini_TmValByCst(const TKXZKNGmConsule* cstobj) {
    if (cstobj) start(cstobj->tm_all, cstobj->tm_step, cstobj->tm_sec, cstobj->tm_sct);
}

void TKXOrvanGmTmMng::set_GmVal(const TKXOrvanGmTmMng* tmobj) {
    if (tmobj && tmobj != this) *this = *tmobj;
}
