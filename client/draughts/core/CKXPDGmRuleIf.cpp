/*
 * Fills, copies, compares and colour-swaps the conditions of a game, and picks the text for its
 * type. Values come from presets or from another rule set, and a copy can take the opposite colour
 * on the way. Null sources are ignored, and a null partner compares as unequal.
 */
#include "CKXPDGmRuleIf.h"

#include "CKXPDLogicDef.h"
#include "platform/LanguageTexts.h"

namespace draughts {

namespace {

// Values other than 1 and 2 pass through unchanged, whereas get_PdOtherCol, used by
// doRevert_Color, turns them into 0.
qint32 reversedColour(qint32 colour) {
    if (colour == 1) return 2;
    if (colour == 2) return 1;
    return colour;
}

}  // namespace

void TKXPDGmRuleIf::set_Rule(const TKXPDGmRuleIf* ruleinfo, bool revtcol) {
    if (!ruleinfo) return;
    time_base = ruleinfo->time_base;
    time_adsec = ruleinfo->time_adsec;
    stone_col = revtcol ? reversedColour(ruleinfo->stone_col) : ruleinfo->stone_col;
    game_type = ruleinfo->game_type;
    regt_count = ruleinfo->regt_count;
}

void TKXPDGmRuleIf::ini_NGmInfo(qint32 gmtype) {
    game_type = gmtype;
    time_base = 900;
    time_adsec = 3;
    stone_col = 0;
    regt_count = 0;
}

// Times and colour keep the values the caller had, unlike ini_NGmInfo, which resets them too.
void TKXPDGmRuleIf::set_Default_GMRule(TKXPDGmRuleIf* ruleinfo) {
    if (!ruleinfo) return;
    ruleinfo->game_type = 10;
    ruleinfo->regt_count = 0;
}

void TKXPDGmRuleIf::doRevert_Color() { stone_col = get_PdOtherCol(stone_col); }

bool TKXPDGmRuleIf::is_EqualRuIf(const TKXPDGmRuleIf* ruleinfo) const {
    return ruleinfo && time_base == ruleinfo->time_base && time_adsec == ruleinfo->time_adsec &&
           stone_col == ruleinfo->stone_col && game_type == ruleinfo->game_type && regt_count == ruleinfo->regt_count;
}

// Types other than 1 and 2, including the default 10, share the last text.
QString TKXPDGmRuleIf::get_GmTpShowStr(const platform::LanguageTexts& texts) const {
    if (game_type == 1) return texts.text(QStringLiteral("GAME_TPCONT"));
    if (game_type == 2) return texts.text(QStringLiteral("GAME_TPFDSP"));
    return texts.text(QStringLiteral("GAME_TPZKCNT"));
}

}  // namespace draughts
