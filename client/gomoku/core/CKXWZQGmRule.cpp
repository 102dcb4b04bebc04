/*
 * Holds the agreed conditions of a gomoku game, copies them to and from the negotiation object
 * used by the network side, and fills in defaults. The board size travels in that object's
 * chs_go_bdsize, and is_regm is not carried across in either direction.
 */
#include "CKXWZQGmRule.h"

#include "client/model/TKXGOGameRuleInfo.h"
#include "platform/LanguageTexts.h"

#include <array>

namespace {

// In seconds, from one minute to three hours. The default indexes below pick entries by position,
// so inserting a value ahead of them changes the defaults.
constexpr std::array kBaseTimes{60, 180, 300, 600, 900, 1200, 1800, 2400, 3000, 3600, 7200, 10800};
constexpr std::array kByoYomiSeconds{5, 10, 20, 30, 60};
constexpr std::array kByoYomiPeriods{1, 3, 5};
// The default-time choice of gomoku games: indexes into the tables above.
constexpr size_t kDefaultBase = 4, kDefaultSeconds = 3, kDefaultPeriods = 1;

}  // namespace

// Copies every field, is_regm included. With revtcol the colour is swapped, which gives the same
// conditions as seen from the opponent's side. A null source changes nothing.
void TKXWZQGmRule::set_Rule(const TKXWZQGmRule* ruleinfo, bool revtcol) {
    if (!ruleinfo) return;
    *this = *ruleinfo;
    if (revtcol) doRevert_Color();
}

void TKXWZQGmRule::set_Rule(const TKXZKNGmConsule* zkctallobj) {
    if (!zkctallobj) return;
    tm_all = zkctallobj->tm_all;
    tm_sec = zkctallobj->tm_sec;
    tm_sct = zkctallobj->tm_sct;
    gmtype = zkctallobj->gmtype;
    stone_col = zkctallobj->stone_col;
    reg_count = zkctallobj->reg_count;
    p_road = zkctallobj->chs_go_bdsize;
}

// Black and white change places; anything else becomes 0, so an undecided colour stays undecided.
void TKXWZQGmRule::doRevert_Color() { stone_col = stone_col == 1 ? 2 : stone_col == 2 ? 1 : 0; }

std::unique_ptr<TKXZKNGmConsule> TKXWZQGmRule::get_ConstNetObj() const {
    auto net = std::make_unique<TKXZKNGmConsule>();
    net->tm_all = tm_all;
    net->tm_sec = tm_sec;
    net->tm_sct = tm_sct;
    net->gmtype = gmtype;
    net->stone_col = stone_col;
    net->reg_count = reg_count;
    net->chs_go_bdsize = p_road;
    return net;
}

QString TKXWZQGmRule::get_GmTpShowStr(const platform::LanguageTexts& lang) const {
    switch (gmtype) {
    case 1: return lang.text(QStringLiteral("GAME_TPCONT"));
    case 2: return lang.text(QStringLiteral("GAME_TPFDSP"));
    default: return lang.text(QStringLiteral("GAME_TPZKCNT"));
    }
}

// The indexes 4, 3 and 1 give 900 seconds of base time and 3 periods of 30 seconds. The field
// is_regm keeps its value.
void TKXWZQGmRule::ini_NGmInfo(int gmtp) {
    gmtype = gmtp;
    tm_all = kBaseTimes[kDefaultBase];
    tm_sec = kByoYomiSeconds[kDefaultSeconds];
    tm_sct = kByoYomiPeriods[kDefaultPeriods];
    stone_col = 0;
    reg_count = 0;
    p_road = 15;
}

// Compares the seven fields that are exchanged with the negotiation object; a difference in
// is_regm alone goes unnoticed.
bool TKXWZQGmRule::is_EqualRuIf(const TKXWZQGmRule* ruleinfo) const {
    if (!ruleinfo) return false;
    return tm_all == ruleinfo->tm_all && tm_sec == ruleinfo->tm_sec && tm_sct == ruleinfo->tm_sct &&
           stone_col == ruleinfo->stone_col && gmtype == ruleinfo->gmtype && reg_count == ruleinfo->reg_count &&
           p_road == ruleinfo->p_road;
}

// Sets only type, take-backs and board size. Times and colour keep what the object already held.
void TKXWZQGmRule::set_Default_GMRule(TKXWZQGmRule* ruleinfo) {
    if (!ruleinfo) return;
    ruleinfo->gmtype = 10;
    ruleinfo->reg_count = 0;
    ruleinfo->p_road = 15;
}
