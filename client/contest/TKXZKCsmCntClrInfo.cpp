/*
 * Fills and searches the record of a user-created contest: its entrants, its prize rows and the
 * money put into it. Entrants and investors are stored as copies in maps keyed by user id, so a
 * returned pointer stays valid until that entry is erased. A repeated entrant is refused, while a
 * repeated investor or prize row changes the stored one.
 */
#include "TKXZKCsmCntClrInfo.h"

#include <limits>

TKXZKCsmCntUserInfo::TKXZKCsmCntUserInfo(const TKXZKCsmCntUserInfo* source) {
    if (!source) return;
    *this = *source;
    // add_OneRgsUsInfo builds its entries through this constructor, so they start at stage 1 or
    // later.
    if (csmctuser_pgnowst <= 0) csmctuser_pgnowst = 1;
}

void TKXZKCsmCntRwdMng::add_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj) {
    if (rwdobj) Rwd_ListMap.insert_or_assign(rwdobj->rwd_seq, *rwdobj);
}

void TKXZKCsmCntRwdMng::Set_AllRwdInfo(const TKXZKCsmCntRwdMng* rwdmng) {
    if (!rwdmng || rwdmng == this) return;
    Is_RwdToGrpAll = rwdmng->Is_RwdToGrpAll;
    Is_RwdRulVad = rwdmng->Is_RwdRulVad;
    Rwd_ListMap = rwdmng->Rwd_ListMap;
    // Three rows give 4. The test reads this object's own kind, which must be set before the call.
    if (CsmCt_Type == 16) Plg_Rnd = qint32(Rwd_ListMap.size()) + 1;
}

TKXZKCsmCntUserInfo* TKXZKCsmCntClrInfo::add_OneRgsUsInfo(const TKXZKCsmCntUserInfo* rgsus) {
    if (!rgsus) return nullptr;
    const auto [it, added] = zkcsmct_usermap.try_emplace(rgsus->csmctuser_id, rgsus);
    return added ? &it->second : nullptr;
}

const TKXZKCsmCntUserInfo* TKXZKCsmCntClrInfo::get_OneRgsUsInfo(const QString& usid) const {
    const auto found = zkcsmct_usermap.find(usid);
    return found == zkcsmct_usermap.end() ? nullptr : &found->second;
}

namespace {

// Money sums stay at the end of the range instead of wrapping.
template <typename T>
T addCapped(T sum, T amount) {
    // On overflow the sign of the amount picks the end: 2147483647 + 1 stays 2147483647 for
    // qint32.
    T result;
    if (!__builtin_add_overflow(sum, amount, &result)) return result;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace

TKXZKCsmCntJnVntInfo* TKXZKCsmCntClrInfo::add_OneIjtInfo(const TKXZKCsmCntJnVntInfo* ijtobj) {
    if (!ijtobj) return nullptr;
    // Without the empty test, a record with no user id would be booked to the creator while his id
    // is unset.
    if (!zkcsmct_owuserid.isEmpty() && ijtobj->csmctjvt_userid == zkcsmct_owuserid) {
        zkcsmct_owusfund = addCapped<qint64>(zkcsmct_owusfund, ijtobj->csmctjvt_count);
        zkcsmct_owasgwin = ijtobj->csmctjvt_asgnwin;
        return nullptr;
    }
    const auto [it, added] = zkcsmct_jnvtmap.try_emplace(ijtobj->csmctjvt_userid, *ijtobj);
    if (!added) {
        TKXZKCsmCntJnVntInfo& held = it->second;
        held.csmctjvt_usernick = ijtobj->csmctjvt_usernick;
        held.csmctjvt_asgnwin = ijtobj->csmctjvt_asgnwin;
        held.csmctjvt_count = addCapped<qint32>(held.csmctjvt_count, ijtobj->csmctjvt_count);
    }
    return &it->second;
}

const TKXZKCsmCntJnVntInfo* TKXZKCsmCntClrInfo::get_OneIjtInfo(const QString& usid) const {
    const auto found = zkcsmct_jnvtmap.find(usid);
    return found == zkcsmct_jnvtmap.end() ? nullptr : &found->second;
}
