// The record's investments and whether the contest's money covers its
// rewards. Sums are 64-bit and stop at the end of the range.

#include "TKXZKCsmCntClrOpe.h"
#include "TKXZKCsmCntRwdOpe.h"

#include "client/model/CKXGoUtils.h"

#include <cmath>
#include <limits>

using namespace usercontest;

namespace {

// Keeps the record's investments and works out whether the contest's money covers its rewards.
// Investments by ordinary users sit in a map by user id, while the creator's own money and backed
// side sit in two separate record fields, so lookups and totals treat the creator apart. The final
// check adds investments, the creator's fund and registration fees, works out the rewards by
// contest kind, raises them by the service's share and reports any shortfall. Sums and products
// built through the two capped helpers stop at the 64-bit limit instead of wrapping, so a huge
// total cannot turn into a small one.
constexpr qint64 kMost = std::numeric_limits<qint64>::max();

// Addition overflows only when both operands have the same sign, so the sign of b is enough to
// pick the end of the range.
qint64 addCapped(qint64 a, qint64 b) {
    qint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? kMost : std::numeric_limits<qint64>::min()) : sum;
}

qint64 mulCapped(qint64 a, qint64 b) {
    qint64 product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kMost : product;
}

}  // namespace

// A missing row counts as 0, so optional rewards can be added without testing for them first.
qint64 TKXZKCsmCntClrOpe::rewardOf(qint32 seq) const {
    const auto& rows = rec_.zkcsmct_rwdmng.Rwd_ListMap;
    const auto found = rows.find(seq);
    return found == rows.end() ? 0 : found->second.rwd_cop;
}

// Replaces the investments of the map and leaves the creator's own fund alone. The argument must
// not be the record's own map, because it is cleared before being read.
void TKXZKCsmCntClrOpe::upd_AllIjtInfo(const std::map<QString, TKXZKCsmCntJnVntInfo>& investments) {
    rec_.zkcsmct_jnvtmap.clear();
    for (const auto& [id, ijt] : investments) rec_.add_OneIjtInfo(&ijt);
}

void TKXZKCsmCntClrOpe::upd_CsmOwnerIjtInfo(const QString& side, qint64 amount) {
    rec_.zkcsmct_owusfund = amount;
    rec_.zkcsmct_owasgwin = side;
}

const TKXZKCsmCntJnVntInfo* TKXZKCsmCntClrOpe::get_SelfIjtObj() const {
    return env_.self ? rec_.get_OneIjtInfo(env_.self->user_id) : nullptr;
}

// Tells what the current user has backed. Both outputs are reset first, so after a false they hold
// an empty name and -1. In kind 15 the name is the backed nickname and the side is 0; in the
// others a stored "2" gives side 2 and its name.
bool TKXZKCsmCntClrOpe::get_SelfIjtName(QString& name, qint32& side) const {
    name.clear();
    side = -1;
    QString backed;
    if (!Is_SelfIsCntCreater()) {
        const TKXZKCsmCntJnVntInfo* ijt = get_SelfIjtObj();
        if (!ijt) return false;
        backed = ijt->csmctjvt_asgnwin;
    } else {
        // The creator is judged by the owner fields, which count only while investing is permitted
        // and a side other than "0" is set.
        if (!rec_.zkcsmct_pmtjnvnt || rec_.zkcsmct_owasgwin == QLatin1String("0")) return false;
        backed = rec_.zkcsmct_owasgwin;
    }
    if (rec_.zkcsmct_cttype == 15) {
        name = backed;
        side = 0;
        return true;
    }
    // A stored value that resolves to no side is treated as no investment.
    const qint32 n = sideOf(backed, sideCount());
    if (n == 0) return false;
    name = sideName(n);
    side = n;
    return true;
}

QString TKXZKCsmCntClrOpe::get_OwnAssWin_ShowStr() const {
    if (!rec_.zkcsmct_pmtjnvnt) return {};
    if (rec_.zkcsmct_cttype == 15) return rec_.zkcsmct_owasgwin;
    return sideName(sideOf(rec_.zkcsmct_owasgwin, sideCount()));
}

// The stage is read from the base contest and not from this record, so an unknown base contest
// means no.
bool TKXZKCsmCntClrOpe::can_ThirdIjtCt() const {
    if (!rec_.zkcsmct_pmtjnvnt) return false;
    const TKXZKContestInfo* base = env_.base(rec_.zkcsmct_seqid);
    return base && base->zkcnt_nowstage == kStageRegister;
}

// Checks a planned investment by the current user. An entrant may back only the side he or she is
// registered on, or in kind 15 the own nickname. After that come the amount limits, which differ
// between a first investment and a later addition.
bool TKXZKCsmCntClrOpe::chk_SelfIjt_IsOk(const QString& side, qint64 amount, QString& msg) const {
    const TKXZKCsmCntUserInfo* entrant = env_.self ? rec_.get_OneRgsUsInfo(env_.self->user_id) : nullptr;
    if (entrant) {
        if (rec_.zkcsmct_cttype == 15) {
            if (side != entrant->csmctuser_nick) {
                msg = env_.text("ZKCSMCT_MSG_IJTRGSN2");
                return false;
            }
        } else if (side != entrant->csmctuser_appwhich) {
            msg = env_.fill("ZKCSMCT_MSG_IJTRGSN", {get_GpNameWithRgsAsg(*entrant)});
            return false;
        }
    }
    const auto& r = env_.rules;
    // Sets the message and returns false, so it can stand on the right of || in the return
    // statements below and run only when the limit is exceeded.
    const auto tooMuch = [&] {
        msg = platform::fillPlaceholders(env_.text("ZKCSMCT_FD_CHKFAS") + env_.text("ZKCSMCT_MSG_IJTNOTE"),
                                         {r.csmijt_min_str, r.csmijt_max_str, r.csmijt_unt_str});
        return false;
    };
    const TKXZKCsmCntJnVntInfo* own = get_SelfIjtObj();
    if (!own) {
        // The contest's minimum applies to the first investment; later additions are tested for
        // side and total only.
        if (amount < rec_.zkcsmct_injetmin) {
            msg = env_.fill("ZKCSMCT_MSG_LCTERREQ", {TKXGoUtils::to_splitMoneyStr(qint64(rec_.zkcsmct_injetmin))});
            return false;
        }
        // An investment is held in 32 bits: more than the largest total fails.
        return amount <= r.csmijt_max || tooMuch();
    }
    if (side != own->csmctjvt_asgnwin) {
        const QString backed =
            rec_.zkcsmct_cttype == 15 ? own->csmctjvt_asgnwin : sideName(sideOf(own->csmctjvt_asgnwin, sideCount()));
        msg = env_.fill("ZKCSMCT_MSG_IJTNTEQ", {backed});
        return false;
    }
    // The limit applies to the total held. With a maximum of 1000 and 700 already placed, 300 more
    // passes and 301 fails. The capped sum keeps an extreme amount above the limit.
    return addCapped(own->csmctjvt_count, amount) <= r.csmijt_max || tooMuch();
}

// Side 0 selects every investment; another number selects those stored with that text. The
// pointers refer into the record's map and end with its entries.
std::vector<const TKXZKCsmCntJnVntInfo*> TKXZKCsmCntClrOpe::get_JtMnyLst(qint32 side) const {
    std::vector<const TKXZKCsmCntJnVntInfo*> list;
    const QString t = QString::number(side);
    for (const auto& [id, ijt] : rec_.zkcsmct_jnvtmap)
        if (side == 0 || ijt.csmctjvt_asgnwin == t) list.push_back(&ijt);
    return list;
}

// The creator's fund is not included here; chk_MnyEnough adds it separately. With investing not
// permitted the result is 0, even if the map has rows.
qint64 TKXZKCsmCntClrOpe::get_AllOthIjtMny() const {
    if (!rec_.zkcsmct_pmtjnvnt) return 0;
    qint64 sum = 0;
    for (const auto& [id, ijt] : rec_.zkcsmct_jnvtmap) sum = addCapped(sum, ijt.csmctjvt_count);
    return sum;
}

qint64 TKXZKCsmCntClrOpe::get_AllUsRgsMny() const {
    return mulCapped(qint64(rec_.zkcsmct_usermap.size()), rec_.zkcsmct_rstfee);
}

// Walks a knockout from the first round, which pays the last reward in the list, towards the
// front. The rounds are worked out for one half of the field and then doubled, and the first two
// rewards are added once. With 15 entrants and five rewards A to E, m runs 8, 4, 2, 1, so the sum
// is 4E + 2D + C. Doubling it, adding B and A and taking off one E gives 7E + 4D + 2C + B + A,
// which is 15 rewards.
qint64 TKXZKCsmCntClrOpe::get_AllRwd_Pdb() const {
    if (rec_.zkcsmct_cttype != 12) return 0;
    std::vector<qint64> list;
    for (const TKXZKCsmCntRwdInfo* row : TKXZKCsmCntRwdOpe(rec_.zkcsmct_rwdmng, env_).get_AllRwdInfo_Pdb())
        list.push_back(row->rwd_cop);
    // An index outside the list pays 0, so a reward list shorter than the number of rounds is
    // harmless to read.
    const auto at = [&list](qint64 i) { return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : 0; };
    const qint64 n = qint64(rec_.zkcsmct_usermap.size());
    qint64 m = (n + 1) / 2;
    qint64 i = qint64(list.size()) - 1;
    qint64 sum = 0;
    while (m > 1) {
        const qint64 h = (m + 1) / 2;
        sum = addCapped(sum, mulCapped(at(i), m - h));
        m = h;
        --i;
    }
    qint64 total = addCapped(addCapped(mulCapped(2, sum), at(1)), at(0));
    if (n >= 1 && !list.empty()) total -= list.back();
    return total;
}

// Row 0 is left out because it is the reward for entrants without a row of their own. The row
// count lets chk_MnyEnough work out how many those are.
qint64 TKXZKCsmCntClrOpe::get_AllRwdEcOth_Prt(qint32& rows) const {
    rows = 0;
    if (rec_.zkcsmct_cttype != 15) return 0;
    qint64 sum = 0;
    for (const auto& [seq, row] : rec_.zkcsmct_rwdmng.Rwd_ListMap) {
        if (seq == 0) continue;
        sum = addCapped(sum, row.rwd_cop);
        ++rows;
    }
    return sum;
}

qint64 TKXZKCsmCntClrOpe::get_AllRwdEcOth_Pdb(qint32& rows) const {
    rows = 0;
    if (rec_.zkcsmct_cttype != 12) return 0;
    qint64 sum = 0;
    for (const auto& [seq, row] : rec_.zkcsmct_rwdmng.Rwd_ListMap) {
        if (seq == 0) continue;
        const qint64 times = seq > 2 ? seq - 1 : 1;
        rows += qint32(times);
        sum = addCapped(sum, mulCapped(times, row.rwd_cop));
    }
    return sum;
}

// Compares the money in hand with what the rewards require. A missing first reward in kinds 11, 13
// and 14, or an unknown kind, returns false with an empty msg; only a real shortfall produces
// text.
bool TKXZKCsmCntClrOpe::chk_MnyEnough(QString& msg) const {
    msg.clear();
    const qint64 have = addCapped(addCapped(get_AllOthIjtMny(), rec_.zkcsmct_owusfund), get_AllUsRgsMny());
    const auto& rows = rec_.zkcsmct_rwdmng.Rwd_ListMap;
    const bool hasFirst = rows.count(1) > 0;
    qint64 rewards = 0;
    switch (rec_.zkcsmct_cttype) {
    case 11:
        if (!hasFirst) return false;
        rewards = rewardOf(1) + rewardOf(2);
        break;
    case 12: rewards = get_AllRwd_Pdb(); break;
    case 13: {
        if (!hasFirst) return false;
        const TKXZKContestInfo* base = env_.base(rec_.zkcsmct_seqid);
        // Kind 13 must be able to pay for the greatest number of tables. The base contest gives
        // that number, and the general rule stands in when the contest is not found.
        const qint64 tables = base ? base->zkcnt_csm_maxct : env_.rules.csmus_gdb_max;
        rewards = mulCapped(rewardOf(1) + rewardOf(2), tables);
        break;
    }
    case 14: {
        if (!hasFirst) return false;
        qint64 each = rewardOf(1) + rewardOf(2);
        // Rewards 3 and 4 count only when the set count reaches them. The sum is then multiplied
        // by the number of entrants on side 1.
        if (rec_.zkcsmct_setcount > 2) each += rewardOf(3);
        if (rec_.zkcsmct_setcount == 4) each += rewardOf(4);
        rewards = mulCapped(each, get_RgsUsCount()[0]);
        break;
    }
    case 15: {
        qint32 counted = 0;
        rewards = get_AllRwdEcOth_Prt(counted);
        if (rows.count(0)) {
            // Entrants beyond the listed rows receive reward 0 each. With 20 entrants and 5 listed
            // rows, 15 times that reward is added.
            const qint64 others = mulCapped(qint64(rec_.zkcsmct_usermap.size()) - counted, rewardOf(0));
            if (others > 0) rewards = addCapped(rewards, others);
        }
        break;
    }
    case 16: return true;
    default: return false;
    }
    // The service keeps a share; what is left must cover the rewards.
    const double kept = 1.0 - env_.rules.csmapp_fee;
    // Dividing by the kept share finds the gross amount: with a fee of 0.1, rewards of 900 need
    // 1000. If nothing is kept, no amount would do, so the need becomes the maximum.
    const double needed = kept > 0 ? std::nearbyint(double(rewards) / kept) : double(kMost);
    // Converting a double beyond the 64-bit range to an integer is undefined, so values near the
    // limit are replaced by kMost before the cast.
    const qint64 need = needed >= 9.2e18 ? kMost : qint64(needed);
    if (have >= need) return true;
    qint64 shortfall = need - have;
    const qint64 unit = env_.rules.csmcrt_unt;
    // The shortfall shown is rounded up to a whole unit: 1050 with a unit of 100 becomes 1100.
    if (unit > 0 && shortfall % unit != 0) shortfall = addCapped(shortfall, unit - shortfall % unit);
    msg = env_.fill("ZKCSMCT_MSG_CRTMNYSHT", {TKXGoUtils::to_splitMoneyStr(shortfall)});
    return false;
}
