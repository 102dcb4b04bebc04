/*
 * Keeps a room's bets at two levels of detail: compact totals held as decimal texts, and a full
 * record of numbered areas with a map of bettors for each side. A bet on the full record passes
 * from the room to the area with that number and on to the side's map, where the bettor's stake
 * grows or a new entry is made. Area totals are summed from the maps on request. Each area also
 * caches a pointer to the own user's entry, which has to be dropped before the maps are cleared
 * and searched again after a bet. Overflowing amounts are held at the limit or refused, never
 * wrapped.
 */
#include "TKXZKRmBetClrInfo.h"

#include "CKXGoUtils.h"

#include "CKXOrvanLogicDef.h"
#include "ModelValues.h"
#include "SharedModelServices.h"
#include "TKXGoUserInfo.h"

#include <limits>
#include <optional>

using platform::model::parseDecimalInt64;

namespace {

// The builtin works without undefined signed overflow and returns true when the exact sum does not
// fit, so an empty result means overflow.
std::optional<qint64> checkedAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

// Totals of many bets stay at the largest amount instead of wrapping.
qint64 saturatingAdd(qint64 a, qint64 b) {
    // Two numbers can overflow only when they have the same sign, so the sign of b alone picks the
    // limit: max + 1 stays at max, min + (-1) stays at min.
    if (const std::optional<qint64> sum = checkedAdd(a, b)) return *sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 sumOf(const TKXZKRmBetAreaIf::BettorMap& side) {
    qint64 total = 0;
    for (const auto& entry : side) total = saturatingAdd(total, entry.second->rbtus_btct);
    return total;
}

}  // namespace

// A null source leaves the object as it is, so construction from null keeps the "0" totals.
void TKXZKRmBetBsInfo::doSet_BsIf(const TKXZKRmBetBsInfo* btbsif) {
    if (btbsif && btbsif != this) *this = *btbsif;
}

// The area number is stored even when it is 0, but then the totals stay untouched.
void TKXZKRmBetBsInfo::btbs_chg(qint32 btnarea, qint32 btwhich, const QString& btct) {
    rbtbs_nowa = btnarea;
    if (btnarea != 0) addBet(btwhich, btct);
}

// Area and status are stored in every case; under the closed states 3 and 4 the amount is not
// added.
void TKXZKRmBetBsInfo::btbs_chg(qint32 btnarea, qint32 btstus, qint32 btwhich, const QString& btct) {
    rbtbs_nowa = btnarea;
    rbtbs_status = btstus;
    if (btstus != 3 && btstus != 4) addBet(btwhich, btct);
}

// Changes both totals or neither: the texts are parsed and the sums checked before the first
// write, so a text that is not a number or a sum that overflows leaves the old values. With a
// total of "100" and "40" on the first side, a bet of 25 on the first side gives "125" and "65",
// while on the second side it gives "125" and "40".
void TKXZKRmBetBsInfo::addBet(qint32 btwhich, const QString& btct) {
    if (btwhich < kSideFirst || btwhich > kSideDraw) return;
    const std::optional<qint64> all = parseDecimalInt64(rbtbs_allc);
    const std::optional<qint64> first = parseDecimalInt64(rbtbs_fstc);
    const std::optional<qint64> amount = parseDecimalInt64(btct);
    if (!all || !first || !amount) return;
    const std::optional<qint64> newAll = checkedAdd(*all, *amount);
    if (!newAll) return;
    if (btwhich == kSideFirst) {
        const std::optional<qint64> newFirst = checkedAdd(*first, *amount);
        if (!newFirst) return;
        rbtbs_fstc = QString::number(*newFirst);
    }
    rbtbs_allc = QString::number(*newAll);
}

qint64 TKXZKRmBetBsInfo::get_AllCount_Fst() const { return platform::model::decimalInt64OrZero(rbtbs_fstc); }

qint64 TKXZKRmBetBsInfo::get_AllCount_Sct() const {
    // Uses 128 bits because the total less a negative first side may not fit in 64. The result is
    // held between 0 and the largest qint64: 100 less 40 gives 60, 30 less 40 gives 0.
    const __int128 second = __int128(platform::model::decimalInt64OrZero(rbtbs_allc)) - get_AllCount_Fst();
    return second <= 0 ? 0 : qint64(std::min<__int128>(second, std::numeric_limits<qint64>::max()));
}

QString TKXZKRmBetUsInfo::get_UsToolStr() const {
    return platform::model::sharedModelServices().get_PropsNameOrNone(rbtus_tool);
}

QString TKXZKRmBetUsInfo::get_UsBetLevelStr() const { return get_CntLevelText(1, kChessTypeGo); }

// The source's self_btif is not taken over, since it points into the source's maps. With
// is_iniself still false, the first get_SelfBet_ call searches the copied maps instead.
TKXZKRmBetAreaIf::TKXZKRmBetAreaIf(const TKXZKRmBetAreaIf* arif) {
    if (!arif) return;
    rbtar_id = arif->rbtar_id;
    self_betdrt = arif->self_betdrt;
    cpy_onelist(arif->rbtar_fst, rbtar_fst);
    cpy_onelist(arif->rbtar_sct, rbtar_sct);
    cpy_onelist(arif->rbtar_eqf, rbtar_eqf);
}

void TKXZKRmBetAreaIf::clr_alllist() {
    // The cached own record goes with the records.
    self_btif = nullptr;
    // Without this reset the next get_SelfBet_ call would skip its search, even if new bettors had
    // been copied in since.
    is_iniself = false;
    rbtar_fst.clear();
    rbtar_sct.clear();
    rbtar_eqf.clear();
}

void TKXZKRmBetAreaIf::cpy_onelist(const BettorMap& srclist, BettorMap& dstlist) {
    if (&srclist == &dstlist) return;
    for (const auto& [usid, bettor] : srclist) {
        // An unknown id gets an empty pointer here, and that tells a new bettor from one to be
        // overwritten. Bettors found only in dstlist stay.
        std::unique_ptr<TKXZKRmBetUsInfo>& slot = dstlist[usid];
        if (slot)
            *slot = *bettor;  // in place, so a cached own record stays valid
        else
            slot = std::make_unique<TKXZKRmBetUsInfo>(bettor.get());
    }
}

qint64 TKXZKRmBetAreaIf::get_AllCount_Fst() const { return sumOf(rbtar_fst); }
qint64 TKXZKRmBetAreaIf::get_AllCount_Sct() const { return sumOf(rbtar_sct); }
qint64 TKXZKRmBetAreaIf::get_AllCount_Eqf() const { return sumOf(rbtar_eqf); }

// The area keeps ownership; the pointers are valid until clr_alllist() or the end of the area.
// False means the second side, so draw bettors are not listed by either value.
QList<TKXZKRmBetUsInfo*> TKXZKRmBetAreaIf::get_AllBetUsIf(bool isfst) const {
    const BettorMap& side = isfst ? rbtar_fst : rbtar_sct;
    QList<TKXZKRmBetUsInfo*> bettors;
    bettors.reserve(qsizetype(side.size()));
    for (const auto& entry : side) bettors.append(entry.second.get());
    return bettors;
}

// Draw stakes do not enter the rate; only the totals of the first and second side are passed on.
void TKXZKRmBetAreaIf::doGet_BetCtRate(qint32& btfst, qint32& btsct) const {
    TKXGoUtils::doGet_BetCtRate_OutP(get_AllCount_Fst(), get_AllCount_Sct(), btfst, btsct);
}

void TKXZKRmBetAreaIf::doGet_BetWinRate(QString& fstrts, QString& sctrts) const {
    TKXGoUtils::doCalc_RateL(get_AllCount_Fst(), get_AllCount_Sct(), fstrts, sctrts);
}

// Null for an unknown side lets a bet with a bad side number be dropped before it creates an
// entry.
TKXZKRmBetAreaIf::BettorMap* TKXZKRmBetAreaIf::sideMap(qint32 side) {
    switch (side) {
    case kSideFirst: return &rbtar_fst;
    case kSideSecond: return &rbtar_sct;
    case kSideDraw: return &rbtar_eqf;
    default: return nullptr;
    }
}

// Entries are kept per side, so a user who bets on two sides has two of them. Name and level come
// from the first bet on that side. Bets of "30" and then "20" on one side leave a stake of 50 and
// a count of 2.
void TKXZKRmBetAreaIf::do_RmBet_BsIfChg(const QString& betusid, const QString& betusnk, qint32 betdrt,
                                        const QString& betcount, qint32 bettoolid, qint32 uscplev) {
    BettorMap* side = sideMap(betdrt);
    if (!side) return;
    std::unique_ptr<TKXZKRmBetUsInfo>& slot = (*side)[betusid];
    if (!slot) {
        slot = std::make_unique<TKXZKRmBetUsInfo>();
        slot->rbtus_usid = betusid;
        slot->rbtus_usnk = betusnk;
        slot->rbtus_chlv = uscplev;
    }
    // A text that is not a number adds 0 to the stake, yet still counts as one bet below.
    slot->rbtus_btct = saturatingAdd(slot->rbtus_btct, platform::model::decimalInt64OrZero(betcount));
    slot->rbtus_bet_tms += 1;
    // The first tool other than 0 is kept: bets with tools 0, 5 and 7 leave 5.
    if (slot->rbtus_tool == 0) slot->rbtus_tool = bettoolid;
    // Must be cleared first, because do_IniSelfBetInfo() returns at once while it is set, even
    // when forced. This bet may have put the own user on a side that comes earlier in the search.
    self_btif = nullptr;
    do_IniSelfBetInfo(true);
}

// Remembers that a search was made even if it found nothing, so the getters do not repeat it on
// each call. A bet forces a new search, and clr_alllist() allows one.
void TKXZKRmBetAreaIf::do_IniSelfBetInfo(bool isforce) {
    if (self_btif || (is_iniself && !isforce)) return;
    is_iniself = true;
    self_betdrt = 0;
    const TKXGoUserInfo* self = platform::model::sharedModelServices().selfUser();
    if (!self) return;
    // The order decides when the own user has bet on several sides: the first match wins, and the
    // other entries are not seen by the get_SelfBet_ methods.
    for (const qint32 side : {kSideFirst, kSideSecond, kSideDraw}) {
        const BettorMap& bettors = *sideMap(side);
        const auto it = bettors.find(self->user_id);
        if (it != bettors.end()) {
            self_btif = it->second.get();
            self_betdrt = side;
            return;
        }
    }
}

qint32 TKXZKRmBetAreaIf::get_SelfBet_Drt() {
    if (!self_btif) do_IniSelfBetInfo(false);
    return self_btif ? self_betdrt : 0;
}

// Gives the stake on the side reported by get_SelfBet_Drt(), not a sum over all sides; 0 without
// an own bet.
qint64 TKXZKRmBetAreaIf::get_SelfBet_Count() {
    if (!self_btif) do_IniSelfBetInfo(false);
    return self_btif ? self_btif->rbtus_btct : 0;
}

qint32 TKXZKRmBetAreaIf::get_SelfBet_BtTms() {
    if (!self_btif) do_IniSelfBetInfo(false);
    return self_btif ? self_btif->rbtus_bet_tms : 0;
}

qint32 TKXZKRmBetAreaIf::get_SelfBet_ToolId() {
    if (!self_btif) do_IniSelfBetInfo(false);
    return self_btif ? self_btif->rbtus_tool : 0;
}

// Deep copy that owns its own areas. The game type is looked up from the room number instead of
// being copied, and a source without areas, or with an area count of 0 or less, gives no areas and
// zero totals.
TKXZKRmBetClrInfo::TKXZKRmBetClrInfo(const TKXZKRmBetClrInfo* allif) {
    if (!allif) return;
    rbtcrf_rmid = allif->rbtcrf_rmid;
    rbtcrf_arct = allif->rbtcrf_arct;
    rbtcrf_nowa = allif->rbtcrf_nowa;
    rbtcrf_gmct = allif->rbtcrf_gmct;
    rbtcrf_fstnk = allif->rbtcrf_fstnk;
    rbtcrf_fstlv = allif->rbtcrf_fstlv;
    rbtcrf_fstsc = allif->rbtcrf_fstsc;
    rbtcrf_sctnk = allif->rbtcrf_sctnk;
    rbtcrf_sctlv = allif->rbtcrf_sctlv;
    rbtcrf_sctsc = allif->rbtcrf_sctsc;
    rbtcrf_status = allif->rbtcrf_status;
    rbtcrf_chstp = platform::model::sharedModelServices().get_RoomChessType(rbtcrf_rmid);
    if (allif->rbtcrf_arclif.empty() || rbtcrf_arct <= 0) return;
    for (const auto& entry : allif->rbtcrf_arclif) {
        auto copy = std::make_unique<TKXZKRmBetAreaIf>(entry.second.get());
        // The key is the area's own number, not the source map's key; if two areas share a number,
        // the later one replaces the earlier.
        const qint32 id = copy->rbtar_id;
        rbtcrf_arclif.insert_or_assign(id, std::move(copy));
    }
    // With a count of 5 and areas 2 and 4 copied, empty areas 1, 3 and 5 are added. A count of 250
    // fills gaps only up to 100, and copied areas above that stay.
    const qint32 lastArea = std::min(rbtcrf_arct, kMaxFilledAreas);
    for (qint32 id = 1; id <= lastArea; ++id) {
        auto [it, inserted] = rbtcrf_arclif.try_emplace(id);
        // A fresh slot holds a null pointer, which the summing loop below would dereference if it
        // were not filled here.
        if (inserted) {
            it->second = std::make_unique<TKXZKRmBetAreaIf>();
            it->second->rbtar_id = id;
        }
    }
    // These totals are taken once, at the time of the copy; later bets do not alter them, unlike
    // get_AllCount_Fst() and its siblings.
    for (const auto& entry : rbtcrf_arclif) {
        rvtcrf_pv_btctall_fst = saturatingAdd(rvtcrf_pv_btctall_fst, entry.second->get_AllCount_Fst());
        rvtcrf_pv_btctall_sct = saturatingAdd(rvtcrf_pv_btctall_sct, entry.second->get_AllCount_Sct());
        rvtcrf_pv_btctall_eqf = saturatingAdd(rvtcrf_pv_btctall_eqf, entry.second->get_AllCount_Eqf());
    }
}

TKXZKRmBetAreaIf* TKXZKRmBetClrInfo::area(qint32 areaid) const {
    const auto it = rbtcrf_arclif.find(areaid);
    return it == rbtcrf_arclif.end() ? nullptr : it->second.get();
}

qint64 TKXZKRmBetClrInfo::get_AllCount_Fst(qint32 areaid) const {
    const TKXZKRmBetAreaIf* a = area(areaid);
    return a ? a->get_AllCount_Fst() : 0;
}

qint64 TKXZKRmBetClrInfo::get_AllCount_Sct(qint32 areaid) const {
    const TKXZKRmBetAreaIf* a = area(areaid);
    return a ? a->get_AllCount_Sct() : 0;
}

qint64 TKXZKRmBetClrInfo::get_AllCount_Eqf(qint32 areaid) const {
    const TKXZKRmBetAreaIf* a = area(areaid);
    return a ? a->get_AllCount_Eqf() : 0;
}

void TKXZKRmBetClrInfo::doGet_BetCtRate(qint32 areaid, qint32& btfst, qint32& btsct) const {
    // Zeroed first, since an unknown area leaves both outputs unwritten.
    btfst = 0;
    btsct = 0;
    if (const TKXZKRmBetAreaIf* a = area(areaid)) a->doGet_BetCtRate(btfst, btsct);
}

void TKXZKRmBetClrInfo::do_RmBet_BsIfChg(qint32 nowareaid, qint32 btstus, const QString& betusid,
                                         const QString& betusnk, qint32 betdrt, const QString& betcount,
                                         qint32 bettoolid, qint32 uscplev) {
    rbtcrf_status = btstus;
    do_RmBet_BsIfChg(nowareaid, betusid, betusnk, betdrt, betcount, bettoolid, uscplev);
}

void TKXZKRmBetClrInfo::do_RmBet_BsIfChg(qint32 nowareaid, const QString& betusid, const QString& betusnk,
                                         qint32 betdrt, const QString& betcount, qint32 bettoolid, qint32 uscplev) {
    // The current area number is stored even if no such area exists; the bet itself is then
    // dropped, as a bet does not create areas.
    rbtcrf_nowa = nowareaid;
    if (TKXZKRmBetAreaIf* a = area(nowareaid))
        a->do_RmBet_BsIfChg(betusid, betusnk, betdrt, betcount, bettoolid, uscplev);
}
