/*
 * Holds the conditions of one game as plain public values and converts them to and from any record
 * type that has the five expected members. An object is filled from such a record, from another
 * rule set or from presets; it can then be compared, colour-swapped or written to a new record.
 * The templates bind to the record by member name at compile time, so no record header is needed
 * here.
 */
#pragma once

#include <QString>

#include <memory>

namespace platform {
class LanguageTexts;
}

namespace draughts {

// The conditions of one draughts game. The negotiation record of the shared
// model (fields tm_all, tm_step, gmtype, stone_col, reg_count) converts both
// ways through the member templates.
class TKXPDGmRuleIf {
public:
    qint32 time_base = 0;
    qint32 time_adsec = 0;
    qint32 stone_col = 0;
    qint32 game_type = 0;
    qint32 regt_count = 0;
    // Stays outside copying, record conversion and comparison: two rule sets that differ only here
    // count as equal.
    bool is_regm = false;

    TKXPDGmRuleIf() = default;
    template <class Consule>
    explicit TKXPDGmRuleIf(const Consule* yjctallobj) {
        set_Rule(yjctallobj);
    }

    template <class Consule>
    void set_Rule(const Consule* yjctallobj) {
        // On null the fields keep their values, so the constructor leaves the zero defaults.
        if (!yjctallobj) return;
        time_base = yjctallobj->tm_all;
        time_adsec = yjctallobj->tm_step;
        game_type = yjctallobj->gmtype;
        stone_col = yjctallobj->stone_col;
        regt_count = yjctallobj->reg_count;
    }
    void set_Rule(const TKXPDGmRuleIf* ruleinfo, bool revtcol);

    template <class Consule>
    std::unique_ptr<Consule> get_ConstNetObj() const {
        auto obj = std::make_unique<Consule>();
        obj->tm_all = time_base;
        obj->tm_step = time_adsec;
        obj->gmtype = game_type;
        obj->stone_col = stone_col;
        obj->reg_count = regt_count;
        return obj;
    }

    void ini_NGmInfo(qint32 gmtype);
    static void set_Default_GMRule(TKXPDGmRuleIf* ruleinfo);
    void doRevert_Color();
    bool is_EqualRuIf(const TKXPDGmRuleIf* ruleinfo) const;
    QString get_GmTpShowStr(const platform::LanguageTexts& texts) const;
};

}  // namespace draughts
