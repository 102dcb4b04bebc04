/*
 * Keeps the played moves as a stack and judges draws by looking back from the newest entry. Each
 * rule returns 0, an end code, or the same code plus PD_WARN_OFFSET when the draw is near;
 * doParse_Rst merges the four answers. Entries are single moves of one side, so a limit of 25
 * moves each is a run of 50 entries.
 */
#include "CKXPDHistory.h"

namespace draughts {

namespace {

// An empty etst_lst marks a move that took nothing.
bool isQuietKingMove(const TPdMvMkClrIf& entry) {
    return entry.mvmk_obj.srcst_tp == PD_KIND_KING && entry.etst_lst.isEmpty();
}

}  // namespace

std::optional<TPdMvMkClrIf> TKXPDHistory::takeLast() {
    if (mvhis_lst.isEmpty()) return std::nullopt;
    return mvhis_lst.takeLast();
}

qint32 TKXPDHistory::get_LstBoard_Sts() const {
    return mvhis_lst.isEmpty() ? PD_BDSTS_NORMAL : mvhis_lst.last().mvmk_obj.bd_sts;
}

std::optional<TPDPdnDsc> TKXPDHistory::crt_LstMvQPPdnDsc() const {
    if (mvhis_lst.isEmpty()) return std::nullopt;
    TPDPdnDsc dsc;
    dsc.dset_Value(&mvhis_lst.last().mvmk_obj, !mvhis_lst.last().etst_lst.isEmpty());
    return dsc;
}

bool TKXPDHistory::lastRunHolds(qsizetype run, const std::function<bool(const TPdMvMkClrIf&)>& test) const {
    // Guards m(n), which would index before the start of a shorter list.
    if (mvhis_lst.size() < run) return false;
    for (qsizetype n = 1; n <= run; ++n)
        if (!test(m(n))) return false;
    return true;
}

// Odd entries belong to the side that moved last, even ones to the other. One king leaves a,
// returns, leaves and returns (m(7), m(5), m(3), m(1)), while the other does the same around b.
qint32 TKXPDHistory::doParse_Rst_E3() const {
    if (mvhis_lst.size() < 8) return 0;
    const QPoint a = m(7).mvmk_obj.srcpos;
    const QPoint b = m(4).mvmk_obj.srcpos;
    const bool holds = isQuietKingMove(m(7)) && isQuietKingMove(m(1)) && m(1).mvmk_obj.dstpos == a &&
                       isQuietKingMove(m(5)) && m(5).mvmk_obj.dstpos == a && isQuietKingMove(m(3)) &&
                       m(3).mvmk_obj.srcpos == a && isQuietKingMove(m(4)) && isQuietKingMove(m(2)) &&
                       m(2).mvmk_obj.dstpos == b && isQuietKingMove(m(6)) && m(6).mvmk_obj.dstpos == b;
    if (!holds) return 0;
    // If m(8) also left b, then a and b were both held before m(8), after m(5) and after m(1):
    // three times, so the result is 5. Otherwise it is the warning 105.
    const bool third = isQuietKingMove(m(8)) && m(8).mvmk_obj.srcpos == b;
    return third ? PD_END_REPETITION : PD_WARN_OFFSET + PD_END_REPETITION;
}

// Ten entries in a row are five moves by each side; eight give the warning 108, one move each
// before the end.
qint32 TKXPDHistory::doParse_Rst_SKm_5() const {
    const auto lone = [](const TPdMvMkClrIf& e) { return e.mvmk_obj.bd_sts == PD_BDSTS_KING_VS_TWO; };
    if (lastRunHolds(10, lone)) return PD_END_5_MOVES;
    if (lastRunHolds(8, lone)) return PD_WARN_OFFSET + PD_END_5_MOVES;
    return 0;
}

// Both lone-king statuses count, so a run goes on when a capture reduces three pieces to two.
qint32 TKXPDHistory::doParse_Rst_SKm() const {
    const auto lone = [](const TPdMvMkClrIf& e) {
        return e.mvmk_obj.bd_sts == PD_BDSTS_KING_VS_TWO || e.mvmk_obj.bd_sts == PD_BDSTS_KING_VS_THREE;
    };
    if (lastRunHolds(32, lone)) return PD_END_16_MOVES;
    if (lastRunHolds(30, lone)) return PD_WARN_OFFSET + PD_END_16_MOVES;
    return 0;
}

qint32 TKXPDHistory::doParse_Rst_E25() const {
    if (lastRunHolds(50, isQuietKingMove)) return PD_END_25_KING_MOVES;
    if (lastRunHolds(48, isQuietKingMove)) return PD_WARN_OFFSET + PD_END_25_KING_MOVES;
    return 0;
}

qint32 TKXPDHistory::doParse_Rst() const {
    // An end code beats every warning: with 105 from the first rule and 8 from the second, the
    // result is 8. Among equals the earlier rule wins.
    const qint32 verdicts[] = {doParse_Rst_E3(), doParse_Rst_SKm_5(), doParse_Rst_SKm(), doParse_Rst_E25()};
    for (qint32 v : verdicts)
        if (v > 0 && v < PD_WARN_OFFSET) return v;
    for (qint32 v : verdicts)
        if (v > PD_WARN_OFFSET) return v;
    return 0;
}

}  // namespace draughts
