/*
 * Copies, compares and resets the six numbers that hold a game's conditions; is_regm takes no part
 * in any of it.
 */
#include "CKXIChsGameRuleInfo.h"

namespace ichess {

void TKXIChsGameRuleInfo::set_Rule(const TKXIChsGameRuleInfo* ruleinfo) {
    if (!ruleinfo) return;
    time_base = ruleinfo->time_base;
    time_step = ruleinfo->time_step;
    time_sec = ruleinfo->time_sec;
    stone_col = ruleinfo->stone_col;
    game_type = ruleinfo->game_type;
    regt_count = ruleinfo->regt_count;
}

bool TKXIChsGameRuleInfo::is_EqualRuIf(const TKXIChsGameRuleInfo* ruleinfo) const {
    return ruleinfo && time_base == ruleinfo->time_base && time_step == ruleinfo->time_step &&
           time_sec == ruleinfo->time_sec && stone_col == ruleinfo->stone_col && game_type == ruleinfo->game_type &&
           regt_count == ruleinfo->regt_count;
}

// Colour 1 becomes 2 and 2 becomes 1; any other value ends as 0.
void TKXIChsGameRuleInfo::doRevert_Color() { stone_col = stone_col == 1 ? 2 : stone_col == 2 ? 1 : 0; }

// Writes just two fields, so times and colour keep whatever the caller had set.
void TKXIChsGameRuleInfo::set_Default_GMRule(TKXIChsGameRuleInfo* ruleinfo) {
    if (!ruleinfo) return;
    ruleinfo->game_type = 10;
    ruleinfo->regt_count = 0;
}

}  // namespace ichess
