/*
 * Holds the small operations behind the shared records: copying a move, looking back through the
 * history, swapping colours, comparing rules, flipping squares and wording verdicts. The history
 * keeps moves and captured stones in two lists that share an index, so they must grow, shrink and
 * clear together. The text functions build on each other, with an empty verdict text meaning there
 * is nothing to announce.
 */
#include "CKXCCLogicDef.h"

#include "platform/LanguageTexts.h"

namespace cchess {

void CXCCMovPs::set_MvData(const CXCCMovPs* other) {
    atk_st.clear();
    if (!other) return;
    src_pos = other->src_pos;
    dst_pos = other->dst_pos;
    is_chk = other->is_chk;
    eat_st = other->eat_st;
    stp_note = other->stp_note;
    atk_st = other->atk_st;
}

TKXCCHistory::TKXCCHistory() {
    // Room for a long game up front, so playing and taking back do not allocate.
    stone_movs.reserve(512);
    dead_rec.reserve(512);
}

// Clearing a vector keeps its capacity, so the reserved room serves the next game too.
void TKXCCHistory::clear_allcont() {
    stone_movs.clear();
    dead_rec.clear();
}

bool TKXCCHistory::is_StMvInLastNRound(QPoint square, qint32 n) const {
    const qsizetype total = count();
    // Fewer than n moves gives false even if the square was used, and this check keeps total - i
    // from going below zero.
    if (n < 1 || total < n) return false;
    // Steps of two stay with the side that moved last. With six moves and n = 5, the indexes read
    // are 5, 3 and 1.
    for (qint32 i = 1; i <= n; i += 2) {
        const CXCCMovPs& mv = stone_movs[static_cast<size_t>(total - i)];
        if (mv.src_pos == square || mv.dst_pos == square) return true;
    }
    return false;
}

// Red (1) and black (2) swap; any other value becomes 0, so an unset colour stays unset.
void TKXCChsGameRuleInfo::doRevert_Color() {
    if (stone_col == KXCC_COL_BK)
        stone_col = KXCC_COL_RD;
    else if (stone_col == KXCC_COL_RD)
        stone_col = KXCC_COL_BK;
    else
        stone_col = 0;
}

// An absent rule equals nothing.
bool TKXCChsGameRuleInfo::is_EqualRuIf(const TKXCChsGameRuleInfo* other) const {
    return other && time_base == other->time_base && time_step == other->time_step && time_sec == other->time_sec &&
           stone_col == other->stone_col && game_type == other->game_type && regt_count == other->regt_count;
}

void TKXCChsGameRuleInfo::set_Rule(const TKXCChsGameRuleInfo* other) {
    if (!other) return;
    time_base = other->time_base;
    time_step = other->time_step;
    time_sec = other->time_sec;
    stone_col = other->stone_col;
    game_type = other->game_type;
    regt_count = other->regt_count;
}

// Sets only the game type and take-back count; times and colour keep their values.
void TKXCChsGameRuleInfo::set_Default_GMRule(TKXCChsGameRuleInfo* rule) {
    if (!rule) return;
    rule->game_type = 10;
    rule->regt_count = 0;
}

QPoint get_CCFlipPos(QPoint pos) { return get_CCFlipPos(pos.x(), pos.y()); }

QPoint get_CCFlipPos(qint32 x, qint32 y) {
    // An off-board square gives (0, 0), which is also the flip of (8, 9), so callers that must
    // tell them apart check the square first.
    if (!is_CCBoardPos(QPoint(x, y))) return QPoint(0, 0);
    return QPoint(KXCC_BOARD_W - 1 - x, KXCC_BOARD_H - 1 - y);
}

void trs_CCFlipPos(QPoint pos, QPoint& out) { out = get_CCFlipPos(pos); }

void trs_CCFlipPos(qint32 x, qint32 y, QPoint& out) { out = get_CCFlipPos(x, y); }

QString get_CCRuleText(qint32 code, const platform::LanguageTexts& texts) {
    switch (code) {
    case KXCC_JDG_LOSE_LOOPCHECK: return texts.text(QStringLiteral("CGR_LPGT_F"));
    case KXCC_JDG_LOSE_CHECK: return texts.text(QStringLiteral("CGR_LHGT_F"));
    case KXCC_JDG_LOSE_ATTACK: return texts.text(QStringLiteral("CGR_LAST_F"));
    case KXCC_JDG_DRAW_LOOP:
    case KXCC_JDG_DRAW_LOOP2: return texts.text(QStringLiteral("CGR_DPLP_E"));
    // The round limit is filled into the text from the constant, so the wording follows the rule.
    case KXCC_JDG_DRAW_ALLROUND:
        return platform::fillPlaceholders(texts.text(QStringLiteral("CGR_ALRD_E")),
                                          {QString::number(KXCC_NOEAT_ROUNDS)});
    case KXCC_JDG_DRAW_CHECK: return texts.text(QStringLiteral("CGR_DPGT_E"));
    case KXCC_JDG_DRAW_ATTACK: return texts.text(QStringLiteral("CGR_DPAK_E"));
    default: return QString();
    }
}

QString get_CCRuleNoteText(qint32 code, const platform::LanguageTexts& texts) {
    const QString verdict = get_CCRuleText(code, texts);
    if (verdict.isEmpty()) return QString();
    const QString head =
        texts.text(code < KXCC_JDG_LOSE_LOOPCHECK ? QStringLiteral("CGR_NOTE_E") : QStringLiteral("CGR_NOTE_F"));
    return head + QStringLiteral(" ( ") + texts.text(QStringLiteral("CGR_NOTE_CAP")) + QStringLiteral(" : ") + verdict +
           QStringLiteral(" )");
}

}  // namespace cchess
