#pragma once

#include <QString>

#include <memory>

class TKXZKNGmConsule;

namespace platform {
class LanguageTexts;
}

// The conditions of one gomoku game.
class TKXWZQGmRule {
public:
    TKXWZQGmRule() = default;
    explicit TKXWZQGmRule(const TKXWZQGmRule* zkctallobj) { set_Rule(zkctallobj, false); }
    explicit TKXWZQGmRule(const TKXZKNGmConsule* zkctallobj) { set_Rule(zkctallobj); }

    void set_Rule(const TKXWZQGmRule* ruleinfo, bool revtcol);
    void set_Rule(const TKXZKNGmConsule* zkctallobj);
    void doRevert_Color();
    std::unique_ptr<TKXZKNGmConsule> get_ConstNetObj() const;
    QString get_GmTpShowStr(const platform::LanguageTexts& lang) const;
    void ini_NGmInfo(int gmtp);
    bool is_EqualRuIf(const TKXWZQGmRule* ruleinfo) const;
    static void set_Default_GMRule(TKXWZQGmRule* ruleinfo);

    int tm_all = 0;     // base time of each player, seconds
    int tm_sec = 0;     // seconds of one byo-yomi period
    int tm_sct = 0;     // byo-yomi periods
    int stone_col = 0;  // 0 decided later, 1 black, 2 white
    int gmtype = 0;
    int reg_count = 0;  // take-backs allowed
    int p_road = 15;
    bool is_regm = false;
};
