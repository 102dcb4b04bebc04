#pragma once

// The money checks of user-created contests: the creator's own funding, the
// registration fee, the least investment of other users, an added
// investment, and whether the own copper covers an amount. Amounts are
// copper; a refusal writes its text into showmsg, a pass leaves it alone.

#include "TKXZKCsmCntEnv.h"

class TKXZKCsmCntFndMng {
public:
    static bool chk_SelfPay_IsOk(qint64 copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_SelfPay_IsOk(const QString& copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_RgsReq_IsOk(qint64 copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_RgsReq_IsOk(const QString& copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_IjtReq_IsOk(qint64 copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_IjtReq_IsOk(const QString& copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_IjtAdd_IsOk(qint64 copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_IjtAdd_IsOk(const QString& copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_SelfMny_IsEnough(qint64 copval, const TKXZKCsmCntEnv& env, QString& showmsg);
    static bool chk_SelfMny_IsEnough(const QString& copval, const TKXZKCsmCntEnv& env, QString& showmsg);

    // (canzero and v = 0) or (least <= v <= most and v a whole multiple of
    // unit); a unit of 0 or less admits no amount but 0.
    static bool Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, qint64 maxnum, bool canzero);
};
