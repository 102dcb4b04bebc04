/*
 * Follows the lottery room through the server's messages and keeps two sets of counts, the
 * purchases of all users and the own ones. The messages replace or add counts, and
 * reDraw_SelfBuyCount then derives the own totals, the selected kind and the attached prop from
 * them. The amount and prop chosen for the next purchase live beside these sums and are cleared
 * with each recount.
 */
#include "TKXLotteryRoomState.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Both helpers expect non-negative operands and compare before calculating, since signed overflow
// is undefined; a result too large stays at kMax.
qint64 addSat(qint64 a, qint64 b) { return a > kMax - b ? kMax : a + b; }
qint64 mulSat(qint64 a, qint64 b) { return a != 0 && b > kMax / a ? kMax : a * b; }

// part / total in per cent, halves to the even neighbour. The total is a
// double: a sum of 64-bit counts may not fit 64 bits.
qint32 percentOf(qint64 part, double total) {
    // The test for a total below 1 avoids dividing by zero. 1 of 8 is 12.5 and gives 12, 3 of 8 is
    // 37.5 and gives 38, so the shares need not add up to 100.
    return total < 1 ? 0 : qint32(std::nearbyint(double(part) / total * 100.0));
}

}  // namespace

void TKXLotteryRoomState::fill(TKXSelfLotteryStatsInfo& stats, const TKXLotteryList& list) {
    for (const TKXSelfLotteryInfo& e : list) stats.add_OneLotInfo(&e);
}

void TKXLotteryRoomState::ini_LotteryRmInfo(qint32 turn, bool canbuy, qint32 lststn, qint32 optm,
                                            const TKXLotteryList& all, const TKXLotteryList& own) {
    loty_turn = turn;
    loty_canbuy = canbuy;
    loty_lstst = lststn;
    loty_optm = optm;
    loty_allbuyst.ini_AllLotteryCtInfo();
    loty_sefobj.ini_AllLotteryCtInfo();
    fill(loty_allbuyst, all);
    fill(loty_sefobj, own);
    reDraw_SelfBuyCount();
}

void TKXLotteryRoomState::reDraw_SelfBuyCount() {
    loty_selfbuy_all = 0;
    loty_selfbuy_kind = 0;
    loty_selfbuy_now = 0;
    bet_stsid = 0;
    loty_selfbuy_stsid = 0;
    ownKind = 0;
    // With 200 stones of kind 1 and 100 of kind 3 the sum is 300 over 2 kinds, and kind 3 ends up
    // selected because the highest kind held overwrites the lower ones.
    for (qint32 k = 1; k <= lottery::kStoneKinds; ++k) {
        const qint64 c = lottery::countOf(loty_sefobj, k);
        if (c <= 0) continue;
        ++loty_selfbuy_kind;
        loty_selfbuy_all = addSat(loty_selfbuy_all, c);
        loty_selfbuy_stsid = loty_sefobj.get_OneLotInfo(k)->lot_wists_id;
        sel_st_idx = k;
        ownKind = k;
    }
    // Without own stones the selection falls back to kind 1, whatever was selected before.
    if (loty_selfbuy_all < 1) sel_st_idx = 1;
}

qint64 TKXLotteryRoomState::total() const {
    qint64 t = 0;
    for (qint32 k = 0; k <= lottery::kStoneKinds; ++k) t = addSat(t, lottery::countOf(loty_allbuyst, k));
    return t;
}

std::array<TKXLotteryShare, lottery::kStoneKinds + 1> TKXLotteryRoomState::shares() const {
    double t = 0;
    for (qint32 k = 0; k <= lottery::kStoneKinds; ++k) t += double(lottery::countOf(loty_allbuyst, k));
    std::array<TKXLotteryShare, lottery::kStoneKinds + 1> out{};
    for (qint32 k = 0; k <= lottery::kStoneKinds; ++k) {
        const qint64 c = lottery::countOf(loty_allbuyst, k);
        out[size_t(k)] = {t < 1 ? 0 : c, percentOf(c, t)};
    }
    return out;
}

bool TKXLotteryRoomState::doSel_BuyStone(qint32 kind) {
    if (!lottery::isStoneKind(kind) || kindLocked()) return false;
    sel_st_idx = kind;
    return true;
}

void TKXLotteryRoomState::addAmount(qint64 step) {
    const qint64 r = remaining();
    // The last step is cut to what is left: with 50 stones remaining, the 100 button adds 50.
    if (r > 0) loty_selfbuy_now += std::min(step, r);
}

int TKXLotteryRoomState::enabledButtons(qint64 copper) const {
    const qint64 r = remaining();
    int n = 0;
    // The steps rise, so the first one that fails ends the count. At 100 copper a stone, 250,000
    // copper pays for 100 stones (10,000) and 1,000 stones (100,000) but not for 10,000 stones,
    // which gives 2.
    for (const qint64 s : kSteps) {
        if (r < s || copper < mulSat(s, rules_.pmt_lotprc)) break;
        ++n;
    }
    return n;
}

TKXLotteryRoomState::Buy TKXLotteryRoomState::amountBlock(qint64 copper) const {
    if (remaining() < kSteps[0]) return Buy::OverMax;
    if (copper < firstStepCost()) return Buy::NoCopper;
    return Buy::Send;
}

qint64 TKXLotteryRoomState::firstStepCost() const { return mulSat(kSteps[0], rules_.pmt_lotprc); }

TKXLotteryRoomState::Buy TKXLotteryRoomState::checkBuy(qint64 copper, bool manager) const {
    if (manager) return Buy::Manager;
    if (!loty_canbuy) return Buy::NotOpen;
    if (remaining() <= 0 && !(bet_stsid != 0 && loty_selfbuy_stsid == 0)) return Buy::OverMax;
    // A prop needs stones to go with, either in this purchase or already held in the turn.
    if (bet_stsid != 0 && loty_selfbuy_now == 0 && loty_selfbuy_all == 0) return Buy::PropWithoutStones;
    if (bet_stsid == 0 && loty_selfbuy_now == 0) return Buy::NoAmount;
    // Adding to a kind already held is still allowed at the kind limit; only a further kind is
    // refused.
    if (loty_selfbuy_kind >= rules_.pmt_lotct && lottery::countOf(loty_sefobj, sel_st_idx) <= 0)
        return Buy::TooManyKinds;
    if (copper < mulSat(loty_selfbuy_now, rules_.pmt_lotprc)) return Buy::NoCopper;
    return Buy::Send;
}

void TKXLotteryRoomState::dRec_BuyLottery_OK(qint32 kind, qint64 count, qint32 stsid) {
    if (TKXSelfLotteryInfo* e = loty_sefobj.get_OneLotInfo(kind)) {
        // A negative count adds nothing, so an answer can never lower the own stones.
        e->lotstone_count = QString::number(addSat(lottery::countOf(e->lotstone_count), std::max<qint64>(count, 0)));
        if (stsid != 0) e->lot_wists_id = stsid;
    }
    reDraw_SelfBuyCount();
}

void TKXLotteryRoomState::dRec_LotRmChged(bool canbuy, const TKXLotteryList& all) {
    loty_canbuy = canbuy;
    loty_allbuyst.ini_AllLotteryCtInfo();
    fill(loty_allbuyst, all);
}

bool TKXLotteryRoomState::dRec_LotStgOver(qint32 turn, qint32 kind, qint32 seconds, const TKXLotteryList& all) {
    loty_lstst = kind;
    const bool drawn = lottery::isStoneKind(kind);
    // Must come before the recount, or the old stones would keep the kind locked. After a draw
    // without a stone kind the own counts carry over into the next turn.
    if (drawn) loty_sefobj.ini_AllLotteryCtInfo();
    reDraw_SelfBuyCount();
    loty_allbuyst.ini_AllLotteryCtInfo();
    fill(loty_allbuyst, all);
    // Negative seconds mean that no further turn opens for now: buying closes and the turn number
    // stays.
    if (seconds < 0) {
        loty_canbuy = false;
        loty_optm = -1;
    } else {
        loty_turn = turn < std::numeric_limits<qint32>::max() ? turn + 1 : turn;
        loty_canbuy = true;
        loty_optm = seconds;
    }
    return drawn;
}

bool TKXLotteryRoomState::tick() {
    if (loty_optm <= 0) return false;
    // The step from 1 to 0 still returns true; the call after it returns false.
    --loty_optm;
    return true;
}
