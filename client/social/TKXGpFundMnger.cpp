/*
 * Lets callers reach the five differently typed fund histories by list number, to ask for a next
 * page or read the paging state, and resets all five together. It also decides when a live
 * donation equals a paged one, and adds and multiplies amounts with an overflow check.
 */
#include "TKXGpFundMnger.h"

void TKXGpFundMnger::ini_allInfo() {
    rcmnylst.reset();
    winctlst.reset();
    betrslst.reset();
    cumstlst.reset();
    dpmnylst.reset();
}

void TKXGpFundMnger::dReq_More(TKXGrpFundList list) {
    switch (list) {
    case TKXGrpFundList::RcMny: return dReq_MoreRcMnyRcd();
    case TKXGrpFundList::WnCnt: return dReq_MoreWnCntRcd();
    case TKXGrpFundList::BetRs: return dReq_MoreBetRsRcd();
    case TKXGrpFundList::Cumst: return dReq_MoreCumstRcd();
    case TKXGrpFundList::DpMny: return dReq_MoreDpMnyRcd();
    }
}

namespace {
// The histories are separate template types, so f must be generic and return the same type for
// each of them.
template <typename F>
auto onList(const TKXGpFundMnger& m, TKXGrpFundList list, F f) {
    switch (list) {
    case TKXGrpFundList::RcMny: return f(m.rcmnylst);
    case TKXGrpFundList::WnCnt: return f(m.winctlst);
    case TKXGrpFundList::BetRs: return f(m.betrslst);
    case TKXGrpFundList::Cumst: return f(m.cumstlst);
    case TKXGrpFundList::DpMny: break;
    }
    return f(m.dpmnylst);
}
}  // namespace

bool TKXGpFundMnger::isReqing(TKXGrpFundList list) const {
    return onList(*this, list, [](const auto& l) { return l.reqing; });
}

bool TKXGpFundMnger::isComplete(TKXGrpFundList list) const {
    return onList(*this, list, [](const auto& l) { return l.rqengh; });
}

bool isSameFundRecord(const TKXZKGroupRcMnyObj& live, const TKXZKGroupRcMnyObj& paged) {
    if (!live.sdmy_dttm.isEmpty()) return live == paged;
    // The copy borrows the paged date, so the missing date alone cannot make the two differ.
    TKXZKGroupRcMnyObj dated = live;
    dated.sdmy_dttm = paged.sdmy_dttm;
    return dated == paged;
}

std::optional<qint64> grpFundSum(qint64 a, qint64 b) {
    qint64 out = 0;
    // The builtin reports true when the exact sum does not fit: the largest qint64 plus 1 gives
    // nullopt, not a wrapped amount.
    if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
    return out;
}

std::optional<qint64> grpFundProduct(qint64 a, qint64 b) {
    qint64 out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
    return out;
}
