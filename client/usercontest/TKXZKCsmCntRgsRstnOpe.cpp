/*
 * Decides whether a user may enter one side of a contest, and whether a restriction built for a
 * new contest is complete enough to send. Both questions switch on csmctrgs_mark, which settles
 * how csmctrgs_dsc is read: as two level bounds, as group ids or as nicknames. No state is kept
 * here; the limits and texts come from the TKXZKCsmCntEnv passed in. Some refusals carry no text
 * and some acceptances do, so callers must go by the returned bool.
 */
#include "TKXZKCsmCntRgsRstnOpe.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint32 kMarkNone = 0;
constexpr qint32 kMarkLevels = 1;
constexpr qint32 kMarkGroups = 2;
constexpr qint32 kMarkUsers = 3;

// The two level bounds, when both are decimal numbers.
bool levelBounds(const TKXZKCsmCntRgsRstnInfo& rstn, qint32& low, qint32& high) {
    // Entries past the second are ignored. toInt writes 0 when parsing fails, so low and high mean
    // something only when the result is true.
    if (rstn.csmctrgs_dsc.size() < 2) return false;
    bool okLow = false, okHigh = false;
    low = rstn.csmctrgs_dsc.at(0).toInt(&okLow);
    high = rstn.csmctrgs_dsc.at(1).toInt(&okHigh);
    return okLow && okHigh;
}

qint32 leastUsers(qint32 cttype, const TKXZKContestDftRuleValues& r) {
    switch (cttype) {
    case 11: return r.csmus_fq_min;
    case 12: return r.csmus_pdb_min;
    case 13: return r.csmus_gdb_min;
    case 14: return r.csmus_gpg_min;
    case 15: return r.csmus_prt_min;
    case 16: return r.cmt_plg_minusr;
    // -1 marks a kind without a minimum. Callers must test for it before comparing, because any
    // count from 0 up would pass against -1.
    default: return -1;
    }
}

QString label(const TKXZKCsmCntEnv& env, const char* key) {
    return QStringLiteral("【 ") + env.text(key) + QStringLiteral(" 】");
}

}  // namespace

bool TKXZKCsmCntRgsRstnOpe::chk_UsInLmt_AsgUs(const TKXZKCsmCntRgsRstnInfo& rstn, const QString& susnick) {
    return rstn.csmctrgs_mark != kMarkUsers || rstn.csmctrgs_dsc.contains(susnick, Qt::CaseSensitive);
}

bool TKXZKCsmCntRgsRstnOpe::Is_LmtOnlyOneGrp(const TKXZKCsmCntRgsRstnInfo& rstn) {
    // An empty group list does not count as one group: Is_UsCanRgs reads it as any group.
    return rstn.csmctrgs_mark == kMarkGroups && rstn.csmctrgs_dsc.size() == 1;
}

bool TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(const TKXZKCsmCntRgsRstnInfo& rstn, qint32 chstype, const TKXGoUserInfo* usinfo,
                                        const TKXZKCsmCntEnv& env, QString& errmsg) {
    errmsg.clear();
    if (!usinfo) return false;
    // Tested before the mark, so such an account is refused even on a side without restriction.
    if (usinfo->ustype_CanMnyZKCntRm()) {
        errmsg = env.text("ZKCSMCT_RLM_MGUSOT");
        return false;
    }
    if (rstn.csmctrgs_mark == kMarkNone) return true;
    // Filled in ahead of the checks and not cleared by them, so it is still set when a restricted
    // side accepts the user.
    errmsg =
        env.text("ZKCSMCT_RLM_RGSOUT") + QStringLiteral(" ( ") + env.text("ZKCSMCT_RLM_RGSOTC") + QStringLiteral(" ) ");
    switch (rstn.csmctrgs_mark) {
    case kMarkLevels: {
        qint32 low = 0, high = 0;
        if (!levelBounds(rstn, low, high)) return false;
        const qint32 level = usercontest::levelOf(*usinfo, chstype);
        // Both bounds belong to the range: 3 and 7 admit levels 3 and 7 but not 8.
        return low <= level && level <= high;
    }
    case kMarkGroups:
        if (!usinfo->ustype_IsInZKGroup()) return false;
        return rstn.csmctrgs_dsc.isEmpty() || rstn.csmctrgs_dsc.contains(QString::number(usinfo->user_orgid));
    case kMarkUsers: return chk_UsInLmt_AsgUs(rstn, usinfo->user_nickname);
    default: return false;
    }
}

bool TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(qint32 cttype, const TKXZKCsmCntRgsRstnInfo* rstn, const TKXZKCsmCntEnv& env,
                                          QString& showmsg) {
    if (!rstn) return false;
    switch (rstn->csmctrgs_mark) {
    case kMarkNone:
    case kMarkGroups: return true;
    case kMarkLevels: {
        const QString lbl = label(env, "ZKCSMCT_APUSLMT_1");
        if (rstn->csmctrgs_dsc.size() < 2) {
            showmsg = env.fill("ZKCSMCT_MSG_RGMEREMP", {lbl});
            return false;
        }
        qint32 low = 0, high = 0;
        if (!levelBounds(*rstn, low, high)) return false;
        // Equal bounds pass and admit a single level. Reversed ones, such as 7 and 3, would match
        // no level at all in Is_UsCanRgs.
        if (low > high) {
            showmsg = env.fill("ZKCSMCT_MSG_RGMERSCR", {lbl});
            return false;
        }
        return true;
    }
    case kMarkUsers: {
        const QString lbl = label(env, "ZKCSMCT_APUSLMT_3");
        if (rstn->csmctrgs_dsc.isEmpty()) {
            showmsg = env.fill("ZKCSMCT_MSG_RGMEREMP", {lbl});
            return false;
        }
        QString note;
        // The list size is wider than qint32; it is capped rather than cut, so a huge list cannot
        // turn into a small or negative count.
        const qint32 count = qint32(std::min<qsizetype>(rstn->csmctrgs_dsc.size(), std::numeric_limits<qint32>::max()));
        if (doCheck_UsRgsAsgLmt_CtMin(cttype, count, env, note)) return true;
        // The minimum check's own text becomes the second argument of this message.
        showmsg = env.fill("ZKCSMCT_MSG_RGMERUID", {lbl, note});
        return false;
    }
    default: return false;
    }
}

bool TKXZKCsmCntRgsRstnOpe::doCheck_UsRgsAsgLmt_CtMin(qint32 cttype, qint32 count, const TKXZKCsmCntEnv& env,
                                                      QString& msg) {
    const qint32 least = leastUsers(cttype, env.rules);
    // An unknown kind is refused without a text, so msg keeps what the caller had in it.
    if (least < 0) return false;
    if (count >= least) return true;
    msg = env.fill(cttype <= 14 ? "ZKCSMCT_RLM_USLESMIN" : "ZKCSMCT_RLM_USLESMINIDT",
                   {env.text(usercontest::kindKey(cttype)), QString::number(least)});
    return false;
}

QString TKXZKCsmCntRgsRstnOpe::getSStr_UsCountNote_Min(qint32 cttype, const TKXZKCsmCntEnv& env) {
    const qint32 least = leastUsers(cttype, env.rules);
    if (least < 0) return {};
    return env.fill(cttype <= 14 ? "ZKCSMCT_RLM_USMINNOTE" : "ZKCSMCT_RLM_USMINIDTNOTE",
                    {env.text(usercontest::kindKey(cttype)), QString::number(least)});
}
