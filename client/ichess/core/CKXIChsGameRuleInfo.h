#pragma once

#include <QtGlobal>

namespace ichess {

// The conditions of one international chess game.
class TKXIChsGameRuleInfo {
public:
    qint32 time_base = 0;
    qint32 time_step = 0;
    qint32 time_sec = 0;
    qint32 stone_col = 0;
    qint32 game_type = 0;
    qint32 regt_count = 0;
    bool is_regm = false;

    // Copies the six numbers (not is_regm); a missing source changes nothing.
    void set_Rule(const TKXIChsGameRuleInfo* ruleinfo);
    bool is_EqualRuIf(const TKXIChsGameRuleInfo* ruleinfo) const;
    void doRevert_Color();
    static void set_Default_GMRule(TKXIChsGameRuleInfo* ruleinfo);
};

}  // namespace ichess
