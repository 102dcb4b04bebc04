/*
 * Parses a typed amount, tests it against the limits and, for the two dispatches, compares the
 * cost with the fund. The result structs start as NotNumber, so a failed parse returns at once
 * without setting a result.
 */
#include "TKXGrpMnyCheck.h"

#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMembersUnit = 100;

// The fund total when it is a whole number.
bool fundOf(const QString& total, qint64& fund) { return TKXGoUtils::to_GetIntValBySplitMny(total, fund); }

}  // namespace

qint64 grpDspCommission(qint64 amount, double fee) {
    const double raw = double(amount) * fee;
    if (!std::isfinite(raw) || raw <= 0) return 0;
    // The largest qint64 becomes 2^63 as a double, so a product below this bound fits the cast at
    // the end.
    if (raw >= double(std::numeric_limits<qint64>::max())) return std::numeric_limits<qint64>::max();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // restored. 5 at a fee of 0.5 gives 2.5 and rounds to 2; 7 gives 3.5 and rounds to 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(raw);
    std::fesetround(mode);
    return qint64(rounded);
}

qint64 grpDonationCommission(qint64 amount, double fee) {
    const double raw = double(amount) * fee;
    if (!std::isfinite(raw) || raw <= 0) return 0;
    if (raw >= double(std::numeric_limits<qint64>::max())) return std::numeric_limits<qint64>::max();
    // 7 at a fee of 0.5 gives 3 here, where grpDspCommission gives 4.
    return qint64(std::trunc(raw));
}

TKXGrpDonation check_SdMnyToGrp(const QString& typed, const TKXZKContestDftRuleObj& rules) {
    TKXGrpDonation out;
    if (!TKXGoUtils::to_GetIntValBySplitMny(typed, out.amount)) return out;
    const qint64 unit = rules.pmt_vtgpmnyunt;
    // The unit is tested before the modulus, which would otherwise divide by zero.
    const bool fits = out.amount >= rules.pmt_vtgpmnymin && unit > 0 && out.amount % unit == 0;
    out.result = fits ? TKXGrpDspCheck::Ok : TKXGrpDspCheck::BadAmount;
    return out;
}

TKXGrpDspToMembers check_DspToMembers(const QString& typed, qint64 recipients, const QString& fundTotal) {
    TKXGrpDspToMembers out;
    if (!TKXGoUtils::to_GetIntValBySplitMny(typed, out.amount)) return out;
    if (out.amount <= 0 || out.amount % kMembersUnit != 0) {
        out.result = TKXGrpDspCheck::BadAmount;
        return out;
    }
    qint64 fund = 0;
    qint64 needed = 0;
    // A product beyond 64 bits is more than any fund holds.
    const bool overflow = __builtin_mul_overflow(out.amount, recipients, &needed);
    // 300 for each of 4 recipients needs 1200, so a fund of 1000 is OverFund; with 3 recipients it
    // needs 900 and passes.
    out.result = fundOf(fundTotal, fund) && (overflow || fund < needed) ? TKXGrpDspCheck::OverFund : TKXGrpDspCheck::Ok;
    return out;
}

TKXGrpDspToOther check_DspToOther(const QString& typed, const TKXZKContestDftRuleObj& rules, const QString& fundTotal) {
    TKXGrpDspToOther out;
    if (!TKXGoUtils::to_GetIntValBySplitMny(typed, out.amount)) return out;
    const qint32 unit = rules.pmt_gpdpmnyothus_unit;
    if (unit <= 0 || out.amount < unit || out.amount % unit != 0 || out.amount > rules.pmt_gpdpmnyothus_max) {
        out.result = TKXGrpDspCheck::BadAmount;
        return out;
    }
    // The commission comes on top of the amount: 1000 at a fee of 0.05 costs 1050, which a fund of
    // 1049 does not cover.
    out.commission = grpDspCommission(out.amount, rules.mnyfe_gptous);
    const bool overflow = __builtin_add_overflow(qint64(out.amount), out.commission, &out.total);
    qint64 fund = 0;
    out.result =
        fundOf(fundTotal, fund) && (overflow || fund < out.total) ? TKXGrpDspCheck::OverFund : TKXGrpDspCheck::Ok;
    return out;
}
