#pragma once

// Who may register on one side of a user-created contest, and whether a
// restriction built for a new contest may be sent.

#include "TKXZKCsmCntEnv.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

class TKXZKCsmCntRgsRstnOpe {
public:
    // True when the mark is not 3; else when a description is the nickname.
    static bool chk_UsInLmt_AsgUs(const TKXZKCsmCntRgsRstnInfo& rstn, const QString& susnick);
    static bool Is_LmtOnlyOneGrp(const TKXZKCsmCntRgsRstnInfo& rstn);
    // errmsg holds the reason; it is set also for some answers of true.
    static bool Is_UsCanRgs(const TKXZKCsmCntRgsRstnInfo& rstn, qint32 chstype, const TKXGoUserInfo* usinfo,
                            const TKXZKCsmCntEnv& env, QString& errmsg);
    static bool chk_RgsIfIsOk(qint32 cttype, const TKXZKCsmCntRgsRstnInfo* rstn, const TKXZKCsmCntEnv& env,
                              QString& showmsg);
    // A user list names at least the kind's least number of entrants.
    static bool doCheck_UsRgsAsgLmt_CtMin(qint32 cttype, qint32 count, const TKXZKCsmCntEnv& env, QString& msg);
    static QString getSStr_UsCountNote_Min(qint32 cttype, const TKXZKCsmCntEnv& env);
};
