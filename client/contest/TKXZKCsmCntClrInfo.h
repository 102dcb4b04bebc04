#pragma once

#include "TKXZKCntUsVsTableInfo.h"
#include "client/model/TDbListStrPkg.h"
#include "client/model/TKXGOGameRuleInfo.h"

#include <QStringList>

#include <map>
#include <vector>

// One entrant of a user-created contest.
class TKXZKCsmCntUserInfo {
public:
    TKXZKCsmCntUserInfo() = default;
    // A copy whose current stage is at least 1; the plain entrant for nullptr.
    explicit TKXZKCsmCntUserInfo(const TKXZKCsmCntUserInfo* source);

    QString csmctuser_id;
    QString csmctuser_nick;
    QString csmctuser_appwhich;
    qint32 csmctuser_ctyid = 0;
    qint32 csmctuser_grpid = 0;
    qint32 csmctuser_wincunt = 0;
    qint32 csmctuser_losscunt = 0;
    qint32 csmctuser_sdofcunt = 0;
    qint32 csmctuser_dsntcunt = 0;
    qint32 csmctuser_score = 0;
    qint32 csmctuser_seqnum = 0;
    qint32 csmctuser_pgnowst = 0;
    qint32 csmctuser_pghisst = 0;
    // 1 idle, 3 in a game, 4 not online, 8 waiting in a room.
    qint32 csmctuser_status = 1;
};

// Money another user put into a user-created contest.
class TKXZKCsmCntJnVntInfo {
public:
    QString csmctjvt_userid;
    QString csmctjvt_usernick;
    qint32 csmctjvt_count = 0;
    QString csmctjvt_asgnwin;
};

// Who may register on one side: 0 anyone, 1 level range, 2 groups, 3 user list.
class TKXZKCsmCntRgsRstnInfo {
public:
    qint32 csmctrgs_mark = 0;
    QStringList csmctrgs_dsc;
};

// One prize row of a reward table.
class TKXZKCsmCntRwdInfo {
public:
    qint32 rwd_seq = 0;
    qint32 rwd_cop = 0;
    qint32 rwd_dmd = 0;
};

// The prizes of a user-created contest, one row per number.
class TKXZKCsmCntRwdMng {
public:
    // Stores a copy of the row, replacing the row of the same number.
    void add_OneRwdInfo(const TKXZKCsmCntRwdInfo* rwdobj);
    // Both flags and copies of all rows of the source; the kind stays.
    void Set_AllRwdInfo(const TKXZKCsmCntRwdMng* rwdmng);

    std::map<qint32, TKXZKCsmCntRwdInfo> Rwd_ListMap;
    qint32 CsmCt_Type = -1;
    bool Is_RwdToGrpAll = true;
    bool Is_RwdRulVad = true;
    qint32 Plg_Rnd = 0;
};

// The full record of one user-created contest.
class TKXZKCsmCntClrInfo {
public:
    // Stores a copy of a new entrant and returns it; nullptr for none or an
    // entrant already held.
    TKXZKCsmCntUserInfo* add_OneRgsUsInfo(const TKXZKCsmCntUserInfo* rgsus);
    const TKXZKCsmCntUserInfo* get_OneRgsUsInfo(const QString& usid) const;
    // Books an investment: the creator's own into the fund (nullptr), a
    // known investor's added to his record, a new one copied in.
    TKXZKCsmCntJnVntInfo* add_OneIjtInfo(const TKXZKCsmCntJnVntInfo* ijtobj);
    const TKXZKCsmCntJnVntInfo* get_OneIjtInfo(const QString& usid) const;

    QString zkcsmct_seqid;
    QString zkcsmct_owuserid;
    QString zkcsmct_owusernick;
    qint32 zkcsmct_owusercty = 0;
    qint32 zkcsmct_owusergrp = 0;
    QString zkcsmct_name;
    qint32 zkcsmct_cttype = 11;
    qint32 zkcsmct_chstype = 0;
    qint32 zkcsmct_setcount = 0;
    QString zkcsmct_gporder;
    qint32 zkcsmct_rndcount = 0;
    qint32 zkcsmct_stdoffopk = 0;
    qint32 zkcsmct_reward = 0;
    qint32 zkcsmct_rstfee = 0;
    qint64 zkcsmct_owusfund = 0;
    QString zkcsmct_owasgwin;
    bool zkcsmct_pmtjnvnt = false;
    qint32 zkcsmct_injetmin = 0;
    QString zkcsmct_allnote;
    QString zkcsmct_stgnote;
    QString zkcsmct_winner;
    QString zkcsmct_winscr;
    QString zkcsmct_ResultShow;
    bool zkcsmct_ovbystg = false;
    qint32 zkcsmct_nowstage = 0;
    qint32 zkcsmct_nowround = 0;
    bool zkcsmct_stgisactive = false;
    qint32 zkcsmct_gdbrgsstus = 0;
    qint32 zkcsmct_mngvdst = 0;
    bool zkcsmct_NdRgsAttInfo = false;
    QString zkcsmct_NdIsRTmGm;
    qint32 zkcsmct_plgdwtns = 2;
    qint32 zkcsmct_plgstatus_self = 0;
    TKXZKCsmCntRwdMng zkcsmct_rwdmng;
    TKXOrvanGmTmMng zkcsmct_tmrule;
    QStringList zkcsmct_gpnmlist;
    std::vector<TKXZKCsmCntRgsRstnInfo> zkcsmct_rrgslist;
    std::map<QString, TKXZKCsmCntJnVntInfo> zkcsmct_jnvtmap;
    std::map<QString, TKXZKCsmCntUserInfo> zkcsmct_usermap;
    std::vector<TDbListStrPkg> zkcsmct_usgmvtlist;
    std::vector<TKXZKCntUsVsTableInfo> zkcsmct_nowvtlist;
    std::vector<TKXZKCntUsVsTableInfo> zkcsmct_hisvtlist;
};
