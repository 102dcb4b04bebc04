/*
 * Builds, edits and checks the reward table of a contest, which lives in the TKXZKCsmCntRwdMng
 * passed by reference, so edits are seen by its owner. The contest kind stored there selects the
 * rules, and ini_Default or ini_PlgAllRwdInfo sets it together with the starting rows. Single rows
 * pass check_OneRwdInfo before they are stored, while check_IsVad judges the whole table,
 * including the order between rows. Amounts follow two patterns: the leading rows need a
 * positive-step multiple from a minimum up, the others may also be zero.
 */
#include "TKXZKCsmCntRwdOpe.h"

#include <algorithm>

namespace {

constexpr qint32 kPdb = 12;
constexpr qint32 kPlg = 16;

}  // namespace

qint64 TKXZKCsmCntRwdOpe::copperOf(qint32 seq) const {
    // A missing row reads as amount 0, so check_IsVad needs no separate test for absent leading
    // rows: they fail wherever the minimum is above 0.
    const auto found = mng_.Rwd_ListMap.find(seq);
    return found == mng_.Rwd_ListMap.end() ? 0 : found->second.rwd_cop;
}

bool TKXZKCsmCntRwdOpe::stepValid(qint64 copper) const {
    const qint64 unit = env_.rules.csmrwd_min_unt;
    // Zero means no prize and passes whatever the unit is. Testing unit > 0 first keeps the modulo
    // from dividing by zero. With a unit of 100, the amounts 0 and 300 pass while 250 and -100 do
    // not.
    return copper == 0 || (copper > 0 && unit > 0 && copper % unit == 0);
}

bool TKXZKCsmCntRwdOpe::multipleAtLeast(qint64 copper, qint64 least, qint64 unit) const {
    // Zero gets no exception here: with least 500 and unit 100, 600 passes while 0, 400 and 550
    // fail.
    return copper >= least && unit > 0 && copper % unit == 0;
}

QString TKXZKCsmCntRwdOpe::maxMsg() const { return fill("ZKCSMCT_FD_MAXSIG", {env_.rules.csmrwd_max_sig_str}); }

QString TKXZKCsmCntRwdOpe::unitMsg() const { return fill("ZKCSMCT_FD_RWDUNT", {env_.rules.csmrwd_min_unt_str}); }

void TKXZKCsmCntRwdOpe::ini_Default(qint32 cnttype) {
    const auto& r = env_.rules;
    // Starts from an empty table so that rows of a previously chosen kind cannot remain under the
    // new kind's rules.
    mng_.Rwd_ListMap.clear();
    mng_.CsmCt_Type = cnttype;
    mng_.Is_RwdToGrpAll = true;
    mng_.Is_RwdRulVad = true;
    mng_.Plg_Rnd = r.cmt_plgstg_min;
    const auto row = [this](qint32 seq, qint32 cop) { mng_.Rwd_ListMap[seq] = {seq, cop, 0}; };
    switch (cnttype) {
    case 11:
        row(1, r.csmrwd_min_fq);
        row(2, 0);
        break;
    case 12:
        row(1, r.csmrwd_min_pdb_1);
        row(2, r.csmrwd_min_pdb_2);
        // The rows below the first two have negative numbers. With a maximum of 3 rounds the table
        // gets 1, 2, -3, -2 and -1, the same set get_AllRwdInfo_Pdb later walks.
        for (qint32 n = r.csmus_pdb_maxrnd; n >= 1; --n) row(-n, 0);
        break;
    case 13:
        row(1, r.csmrwd_min_gdb);
        row(2, 0);
        break;
    case 14:
        row(1, r.csmrwd_min_pcg);
        row(2, 0);
        row(3, 0);
        row(4, 0);
        break;
    case 15:
        row(0, 0);
        row(1, r.csmrwd_min_prt);
        break;
    // Kind 16 gets no rows here, just the smallest round count above; ini_PlgAllRwdInfo creates
    // its rows.
    default: break;
    }
}

void TKXZKCsmCntRwdOpe::ini_PlgAllRwdInfo(qint32 maxpgrnd) {
    mng_.CsmCt_Type = kPlg;
    mng_.Plg_Rnd = maxpgrnd;
    mng_.Rwd_ListMap.clear();
    // One row per round from 1, with amount 0. A count of 0 or less leaves the table empty.
    for (qint32 n = 1; n <= maxpgrnd; ++n) mng_.Rwd_ListMap[n] = {n, 0, 0};
}

std::vector<TKXZKCsmCntRwdInfo*> TKXZKCsmCntRwdOpe::get_AllRwdInfo_Pdb() const {
    std::vector<TKXZKCsmCntRwdInfo*> list;
    if (mng_.CsmCt_Type != kPdb) return list;
    auto& rows = mng_.Rwd_ListMap;
    const auto take = [&](qint32 seq) {
        // The pointers lead to the table's own rows, so writing through them changes the table
        // even though the method is const. add_OneRwdInfo_Pdb depends on that.
        if (const auto found = rows.find(seq); found != rows.end()) list.push_back(&found->second);
    };
    take(1);
    take(2);
    const qint64 n = qint64(rows.size());
    // The lowest number is derived from the table size: five rows give -3, -2, -1 after rows 1 and
    // 2. With two rows or fewer the loop does not run.
    for (qint64 s = -(n - 2); s <= -1; ++s) take(qint32(s));
    return list;
}

bool TKXZKCsmCntRwdOpe::check_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj, QString& showmsg) const {
    showmsg.clear();
    if (!rwdobj) return false;
    const auto& r = env_.rules;
    const qint64 cop = rwdobj->rwd_cop;
    const qint32 seq = rwdobj->rwd_seq;
    // The upper limit is tested first for every kind, so an amount that breaks several rules is
    // reported as too high.
    if (cop > r.csmrwd_max_sig) {
        showmsg = maxMsg();
        return false;
    }
    const auto refuse = [&showmsg](const QString& msg) {
        showmsg = msg;
        return false;
    };
    const auto step = [&] { return stepValid(cop) || refuse(unitMsg()); };
    switch (mng_.CsmCt_Type) {
    case 11:
        // Here the minimum is also the step: with a minimum of 500, row 1 may be 500 or 1000 but
        // not 700.
        if (seq == 1)
            return multipleAtLeast(cop, r.csmrwd_min_fq, r.csmrwd_min_fq) ||
                   refuse(fill("ZKCSMCT_FD_RWDFQS", {r.csmrwd_min_fq_str, r.csmrwd_min_fq_str}));
        return seq == 2 && step();
    case 12:
        if (seq == 1 || seq == 2)
            return multipleAtLeast(cop, seq == 1 ? r.csmrwd_min_pdb_1 : r.csmrwd_min_pdb_2, r.csmrwd_min_unt) ||
                   refuse(fill("ZKCSMCT_FD_RWDPSD",
                               {r.csmrwd_min_pdb_1_str, r.csmrwd_min_pdb_2_str, r.csmrwd_min_unt_str}));
        return step();
    case 13:
        if (seq == 1)
            return multipleAtLeast(cop, r.csmrwd_min_gdb, r.csmrwd_min_unt) ||
                   refuse(fill("ZKCSMCT_FD_RWDGPD", {r.csmrwd_min_gdb_str, r.csmrwd_min_unt_str}));
        return seq == 2 && step();
    case 14:
        if (seq == 1)
            return multipleAtLeast(cop, r.csmrwd_min_pcg, r.csmrwd_min_unt) ||
                   refuse(fill("ZKCSMCT_FD_RWDGPD", {r.csmrwd_min_pcg_str, r.csmrwd_min_unt_str}));
        return step();
    case 15:
        if (seq == 1)
            return multipleAtLeast(cop, r.csmrwd_min_prt, r.csmrwd_min_unt) ||
                   refuse(fill("ZKCSMCT_FD_RWDPRT", {r.csmrwd_min_prt_str, r.csmrwd_min_unt_str}));
        return step();
    case kPlg:
        // The message names the bounds as exclusive ones: with 5 rounds it shows 0 and 6. The sum
        // is made in 64 bits so that the largest round count cannot overflow.
        if (seq < 1 || seq > mng_.Plg_Rnd)
            return refuse(
                fill("ZKCSMCT_MSG_PLGRDER", {QStringLiteral("0"), QString::number(qint64(mng_.Plg_Rnd) + 1)}));
        return step();
    default: return false;
    }
}

TKXZKCsmCntRwdInfo* TKXZKCsmCntRwdOpe::add_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj, QString& showmsg, bool& isok) {
    isok = check_OneRwdInfo(rwdobj, showmsg);
    if (!isok) return nullptr;
    const qint32 seq = rwdobj->rwd_seq;
    // The check has already refused negative amounts for these rows, so this is the zero case.
    // Dropping the row keeps a place without prize out of the table, and isok stays true although
    // nothing is returned.
    if (rwdobj->rwd_cop <= 0 && ((mng_.CsmCt_Type == kPdb && seq > 2) || (mng_.CsmCt_Type == 15 && seq > 1))) {
        mng_.Rwd_ListMap.erase(seq);
        return nullptr;
    }
    mng_.add_OneRwdInfo(rwdobj);
    return &mng_.Rwd_ListMap.at(seq);
}

void TKXZKCsmCntRwdOpe::add_OneRwdInfo_Pdb(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg) {
    isok = false;
    showmsg.clear();
    if (mng_.CsmCt_Type != kPdb) return;
    if (!check_OneRwdInfo(rwdobj, showmsg)) return;
    // Set before the neighbours are adjusted: from here on showmsg can carry a notice about
    // changed rows while the add itself has succeeded.
    isok = true;
    mng_.add_OneRwdInfo(rwdobj);
    const std::vector<TKXZKCsmCntRwdInfo*> order = get_AllRwdInfo_Pdb();
    const auto at = std::find_if(order.begin(), order.end(),
                                 [&](const TKXZKCsmCntRwdInfo* row) { return row->rwd_seq == rwdobj->rwd_seq; });
    if (at == order.end()) return;
    const size_t index = size_t(at - order.begin());
    bool changed = false;
    // Later rows may not be higher than the row before them.
    for (size_t i = index + 1; i < order.size(); ++i)
        if (order[i]->rwd_cop > order[i - 1]->rwd_cop) {
            order[i]->rwd_cop = order[i - 1]->rwd_cop;
            changed = true;
        }
    // Earlier rows may not be lower than the row after them.
    for (size_t i = index; i-- > 0;)
        if (order[i]->rwd_cop < order[i + 1]->rwd_cop) {
            order[i]->rwd_cop = order[i + 1]->rwd_cop;
            changed = true;
        }
    if (changed) showmsg = env_.text("ZKCSMCT_FD_PBAST");
}

void TKXZKCsmCntRwdOpe::add_OneRwdInfo_Plg(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg) {
    isok = false;
    showmsg.clear();
    if (mng_.CsmCt_Type != kPlg || !check_OneRwdInfo(rwdobj, showmsg)) return;
    isok = true;
    mng_.add_OneRwdInfo(rwdobj);
}

void TKXZKCsmCntRwdOpe::add_OneRwdInfo_PlgAll(const TKXZKCsmCntRwdInfo* rwdobj, bool& isok, QString& showmsg) {
    add_OneRwdInfo_Plg(rwdobj, isok, showmsg);
    if (!isok) return;
    // The amounts spread to later rounds that already have a row: after setting round 3 of 5,
    // rounds 4 and 5 match it and rounds 1 and 2 keep theirs. No rows are created.
    for (auto& [seq, row] : mng_.Rwd_ListMap)
        if (seq > rwdobj->rwd_seq && seq <= mng_.Plg_Rnd) {
            row.rwd_cop = rwdobj->rwd_cop;
            row.rwd_dmd = rwdobj->rwd_dmd;
        }
}

bool TKXZKCsmCntRwdOpe::check_IsVad(QString& showmsg) const {
    showmsg.clear();
    const auto& r = env_.rules;
    const qint64 most = r.csmrwd_max_sig;
    const auto refuse = [&showmsg](const QString& msg) {
        showmsg = msg;
        return false;
    };
    const QString order = env_.text("ZKCSMCT_FD_STBORD");
    // Shared test for rows that may be zero: the upper limit first, then the step. On failure it
    // has already written showmsg, so callers just return false.
    const auto fits = [&](qint64 cop) { return cop > most ? refuse(maxMsg()) : stepValid(cop) || refuse(unitMsg()); };
    const qint64 r1 = copperOf(1), r2 = copperOf(2);
    switch (mng_.CsmCt_Type) {
    case 11:
        if (r1 > most) return refuse(maxMsg());
        if (!multipleAtLeast(r1, r.csmrwd_min_fq, r.csmrwd_min_fq))
            return refuse(fill("ZKCSMCT_FD_RWDFQS", {r.csmrwd_min_fq_str, r.csmrwd_min_fq_str}));
        if (!fits(r2)) return false;
        return r1 >= r2 || refuse(order);
    case 13:
        if (r1 > most || r2 > most) return refuse(maxMsg());
        if (!multipleAtLeast(r1, r.csmrwd_min_gdb, r.csmrwd_min_unt))
            return refuse(fill("ZKCSMCT_FD_RWDGPD", {r.csmrwd_min_gdb_str, r.csmrwd_min_unt_str}));
        if (!fits(r2)) return false;
        return r1 >= r2 || refuse(order);
    case 14: {
        if (r1 > most) return refuse(maxMsg());
        if (!multipleAtLeast(r1, r.csmrwd_min_pcg, r.csmrwd_min_unt))
            return refuse(fill("ZKCSMCT_FD_RWDGPD", {r.csmrwd_min_pcg_str, r.csmrwd_min_unt_str}));
        const qint64 rest[] = {r2, copperOf(3), copperOf(4)};
        // Two separate loops, so that an amount above the limit in a later row is reported before
        // a wrong step in an earlier one.
        for (const qint64 cop : rest)
            if (cop > most) return refuse(maxMsg());
        for (const qint64 cop : rest)
            if (!stepValid(cop)) return refuse(unitMsg());
        return (r1 >= r2 && r2 >= rest[1] && rest[1] >= rest[2]) || refuse(order);
    }
    case kPdb: {
        if (r1 > most || r2 > most) return refuse(maxMsg());
        if (!multipleAtLeast(r1, r.csmrwd_min_pdb_1, r.csmrwd_min_unt) ||
            !multipleAtLeast(r2, r.csmrwd_min_pdb_2, r.csmrwd_min_unt))
            return refuse(
                fill("ZKCSMCT_FD_RWDPSD", {r.csmrwd_min_pdb_1_str, r.csmrwd_min_pdb_2_str, r.csmrwd_min_unt_str}));
        if (r1 < r2) return refuse(order);
        const std::vector<TKXZKCsmCntRwdInfo*> rows = get_AllRwdInfo_Pdb();
        // Row 1 against row 2 is settled above, so the walk starts at row 2 and compares each row
        // with its follower. Equal neighbours pass.
        for (size_t i = 1; i < rows.size(); ++i) {
            if (rows[i]->rwd_seq < 0 && !fits(rows[i]->rwd_cop)) return false;
            if (i + 1 < rows.size() && rows[i]->rwd_cop < rows[i + 1]->rwd_cop) return refuse(order);
        }
        return true;
    }
    case 15: {
        if (r1 > most) return refuse(maxMsg());
        if (!multipleAtLeast(r1, r.csmrwd_min_prt, r.csmrwd_min_unt))
            return refuse(fill("ZKCSMCT_FD_RWDPRT", {r.csmrwd_min_prt_str, r.csmrwd_min_unt_str}));
        const qint64 r0 = copperOf(0);
        if (!fits(r0)) return false;
        if (r1 < r0) return refuse(order);
        // Counts the rows other than 0 and 1, which must then be numbered 2 to k + 1 without a
        // gap. Rows 0, 1, 2, 3 give k = 2 and pass on numbering; rows 0, 1, 3 give k = 1, and the
        // missing row 2 is refused.
        const qint64 k = qint64(mng_.Rwd_ListMap.size()) - mng_.Rwd_ListMap.count(0) - mng_.Rwd_ListMap.count(1);
        qint64 before = r1;
        for (qint64 seq = 2; seq <= k + 1; ++seq) {
            if (!mng_.Rwd_ListMap.count(qint32(seq))) return refuse(order);
            const qint64 cop = copperOf(qint32(seq));
            if (!fits(cop)) return false;
            // Row 0 is the floor: every numbered place lies between it and the place before. With
            // row 0 at 100 and row 1 at 500, row 2 may be 300 but not 50 or 600.
            if (cop > before || cop < r0) return refuse(order);
            before = cop;
        }
        return true;
    }
    // Rounds are not compared with each other, so later ones may pay more or less than earlier
    // ones.
    case kPlg: return true;
    default: return false;
    }
}
