#pragma once

// Plain records of the group model: groups, branches, members, applications,
// group contest registrations, standings and histories, fund history.
// Records are values; a container keeps its own copies.

#include "client/model/PoolLetter.h"

#include <QString>
#include <QStringList>

namespace platform {
class LanguageTexts;
}

#include <map>
#include <vector>

// A branch's registration in one group contest.
class TKXZKCntGroupPtPInfo {
public:
    QString ctgrp_ctid_js;
    QString ctgrp_ctid_clrct;
    qint32 ctgrp_cnttype = 0;
    qint32 ctgrp_cntchess = 0;
    qint32 ctgrp_cntstus = -1;
    qint32 ctgrp_dout_stage = 0;
    qint32 ctgrp_cntowseq = 0;
    qint32 ctgrp_gpcntset = 0;
    QString ctgrp_gpsetshow;
    QStringList ctgrp_uslst;

    TKXZKCntGroupPtPInfo() = default;
    // Copies as update_CntUsInfo does.
    TKXZKCntGroupPtPInfo(const TKXZKCntGroupPtPInfo& source);
    TKXZKCntGroupPtPInfo& operator=(const TKXZKCntGroupPtPInfo& source);

    // Copies ids, numbers and the user list; the pool letter only follows a
    // pool number above 0; the derived fields are derived anew.
    void update_CntUsInfo(const TKXZKCntGroupPtPInfo* source);
    void update_UsIDList(const QStringList* ids);
    bool Is_UsInPtpList(const QString& userId) const;
    // The game of a contest id "2~game~code~...".
    void set_cttype();
};


// One member game in one round of a knockout contest.
class TKXBchUsGmInfo {
public:
    QString cntgm_id;
    QString bchus_id;
    QString bchus_nick;
    QString chgus_id;
    QString chgus_nick;
    qint32 gmwinner = -1;
    QString gmscr;

    void upd_bhusgminfo(const TKXBchUsGmInfo* source);
    // The winner, a draw or a void game as text; empty without a result.
    QString get_RstString(const platform::LanguageTexts& lang) const;
};

// One round of one own branch in a knockout contest, games by game id.
class TKXBchCntGmInfo {
public:
    qint32 cnt_rnd = 0;
    qint32 bch_id = 0;
    QString bch_name;
    QString chg_bchnm;
    qint32 chg_grpid = 0;
    qint32 gmwinner = 0;
    std::map<QString, TKXBchUsGmInfo> usscr_map;

    // A stored game of the same id is updated, else a copy is stored.
    void addOneUsGmInfo(const TKXBchUsGmInfo* game);
    void addUsGmLst(const std::vector<const TKXBchUsGmInfo*>* games);
    void clr_AllUsGmInfo() { usscr_map.clear(); }
    std::vector<const TKXBchUsGmInfo*> get_AllUsGmInfo() const;
    void upd_BchRndGmInfo(const TKXBchCntGmInfo* source);
    // The round's result; the opponent is named by its group's name.
    QString get_RstString(const platform::LanguageTexts& lang, const QString& chgGroupName) const;
};

// A branch's standing in one knockout contest, rounds by number.
class TKXGrpBchCntClrInfo {
public:
    QString zkcnt_id;
    qint32 group_id = 0;
    qint32 bch_id = 0;
    QString bch_name;
    qint32 bch_score = 0;
    qint32 bch_nowseq = 0;
    std::map<qint32, TKXBchCntGmInfo> bchrdgm_map;

    void addOneBchRndInfo(const TKXBchCntGmInfo* round);
    void addBchRndInfoLst(const std::vector<const TKXBchCntGmInfo*>* rounds);
    void clr_AllBchRndInfo() { bchrdgm_map.clear(); }
    std::vector<const TKXBchCntGmInfo*> get_AllBchRndInfo() const;
    void upd_BchClrInfo(const TKXGrpBchCntClrInfo* source);
};

// The own group's standings in the current knockout contests.
class TKXGrpJSCntClrInfo {
public:
    qint32 group_id = 0;
    std::map<QString, TKXGrpBchCntClrInfo> grpjsct_map;

    void addOneBchCntInfo(const TKXGrpBchCntClrInfo* standing);
    void clr_AllBchCntInfo() { grpjsct_map.clear(); }
    std::vector<const TKXGrpBchCntClrInfo*> get_AllBchCntInfo() const;
    const TKXGrpBchCntClrInfo* get_OneBchCntInfo(const QString& contestId) const;
};

// One branch's contest history.
class TKXBnchCntScrHisInfo {
public:
    qint32 branchId = 0;
    QString branchName;
    QString branchMngID;
    QString branchMngName;
    qint32 branchLevel = 0;
    qint32 branchType = 0;
    qint32 ChmpCount_ScrCnt = 0;
    qint32 ChmpCount_JSCnt = 0;
    qint32 ChmpCount_OthCnt = 0;
    qint32 ScrCntCout_Win = 0;
    qint32 ScrCntCout_Fail = 0;
    qint32 ScrCntCout_Stdoff = 0;
    qint32 JSCntCout_Win = 0;
    qint32 JSCntCout_Fail = 0;
    qint32 JSCntCout_Stdoff = 0;
    qint32 OthCntCout_Win = 0;
    qint32 OthCntCout_Fail = 0;
    qint32 OthCntCout_Stdoff = 0;

    void upd_BchCtDscInfo(const TKXBnchCntScrHisInfo* source);
};

// A group's contest history, branch histories by branch id.
class TKXGrpCntHisInfo {
public:
    qint32 Group_ID = 0;
    qint32 ChmpCount_ScrCnt_GO = 0;
    qint32 ChmpCount_ScrCnt_CC = 0;
    qint32 ChmpCount_ScrCnt_IC = 0;
    qint32 ChmpCount_JSCnt_GO = 0;
    qint32 ChmpCount_JSCnt_CC = 0;
    qint32 ChmpCount_JSCnt_IC = 0;
    qint32 ChmpCount_OthCnt_GO = 0;
    qint32 ChmpCount_OthCnt_CC = 0;
    qint32 ChmpCount_OthCnt_IC = 0;
    std::map<qint32, TKXBnchCntScrHisInfo> bchscrhis_map;

    void addOneBchCntHisInfo(const TKXBnchCntScrHisInfo* history);
    void clr_AllBchCntHisInfo() { bchscrhis_map.clear(); }
    std::vector<const TKXBnchCntScrHisInfo*> get_AllBchCntHisInfo() const;
    const TKXBnchCntScrHisInfo* get_OneBchCntHisInfo(qint32 branchId) const;
    void upd_GrpHisInfo(const TKXGrpCntHisInfo* source);
};

// How often a group won one kind of contest.
class KXUsGrp_ChmpObj {
public:
    qint32 chstype = 0;
    qint32 cntlev = 0;
    qint32 chmpcts = 0;
};

// The public record of a group. The championship counts and honours are
// derived from the championship list.
class KXUsGrp_GrpInfo {
public:
    qint32 zkgrp_id = 0;
    QString zkgrp_name;
    qint32 zkgrp_imgidx = -1;
    QString zkgrp_crtusid;
    QString zkgrp_crtusname;
    QString zkgrp_crtdate;
    qint32 zkgrp_usercount = 0;
    qint32 zkgrp_govtcount = 0;
    qint32 zkgrp_ccvtcount = 0;
    qint32 zkgrp_icvtcount = 0;
    QString zkgrp_note;
    qint32 zkgrp_govct_scr_1 = 0, zkgrp_govct_scr_2 = 0, zkgrp_govct_scr_3 = 0, zkgrp_govct_scr_4 = 0;
    qint32 zkgrp_govct_ls_1 = 0, zkgrp_govct_ls_2 = 0, zkgrp_govct_ls_3 = 0, zkgrp_govct_ls_4 = 0;
    qint32 zkgrp_ccvct_scr_1 = 0, zkgrp_ccvct_scr_2 = 0, zkgrp_ccvct_scr_3 = 0, zkgrp_ccvct_scr_4 = 0;
    qint32 zkgrp_ccvct_ls_1 = 0, zkgrp_ccvct_ls_2 = 0, zkgrp_ccvct_ls_3 = 0, zkgrp_ccvct_ls_4 = 0;
    qint32 zkgrp_icvct_scr_1 = 0, zkgrp_icvct_scr_2 = 0, zkgrp_icvct_scr_3 = 0, zkgrp_icvct_scr_4 = 0;
    qint32 zkgrp_icvct_ls_1 = 0, zkgrp_icvct_ls_2 = 0, zkgrp_icvct_ls_3 = 0, zkgrp_icvct_ls_4 = 0;
    QString zkgrp_Honor_Ct_GO;
    QString zkgrp_Honor_Ct_CC;
    QString zkgrp_Honor_Ct_IC;
    QString zkgrp_Honor_Ct;
    std::vector<KXUsGrp_ChmpObj> zkgrp_chmplist;

    KXUsGrp_GrpInfo() = default;
    // Copies the received fields and the championships and derives counts
    // and honours from them.
    KXUsGrp_GrpInfo(const KXUsGrp_GrpInfo& source);
    KXUsGrp_GrpInfo& operator=(const KXUsGrp_GrpInfo& source);

    void del_AllChmpObj() { zkgrp_chmplist.clear(); }
    // Nothing for no source or another group id.
    void update_GrpInfo(const KXUsGrp_GrpInfo* source);
    // Adds the championship list into the counts.
    void set_ChmpCts();
    void set_Honor();
    // Index in the user-list images (group logos from 400 on), -1 for none.
    qint32 get_LogoImgIdx(qint32 logoCount) const;

private:
    void copyReceived(const KXUsGrp_GrpInfo& source);
    qint32* chmpCount(qint32 chstype, qint32 cntlev);
};

// One branch of a group.
class KXUsGrp_GUnit {
public:
    qint32 gunit_id = 0;
    QString gunit_name;
    qint32 gunit_chstype = 0;
    qint32 gunit_level = 0;
    QString gunit_mngusid;
    TKXZKCntGroupPtPInfo gunit_cnt_scr;
    std::map<QString, TKXZKCntGroupPtPInfo> gunit_cnt_jsmap;

    // A stored registration of the same contest is updated, else a copy is
    // stored.
    void Add_OneJsCntPtInfo(const TKXZKCntGroupPtPInfo* registration);
    void clr_CntJsLst() { gunit_cnt_jsmap.clear(); }
    std::vector<const TKXZKCntGroupPtPInfo*> get_AllPntJSCntLst() const;
    const TKXZKCntGroupPtPInfo* get_JSCntPtpInfo(const QString& contestId) const;
    bool Is_InZkGrpJS() const { return !gunit_cnt_jsmap.empty(); }
    void upd_OneJsUsVtpInfo(const QString& contestId, const QStringList* ids);
    void GrpScrCt_AppOk(const QStringList* ids);
    void GrpScrCt_Cancel();
    // The score-contest registration's status as text.
    QString get_ScrCntStsShowStr(const platform::LanguageTexts& lang) const;
    // Whether the branch is registered for the knockout contest, as text.
    QString get_JSCntStsShowStr(const platform::LanguageTexts& lang, const QString& contestId) const;
    QString get_BchLevelString(const platform::LanguageTexts& lang) const {
        return get_ZKGPBchLevelString(lang, gunit_level);
    }
    static QString get_ZKGPBchLevelString(const platform::LanguageTexts& lang, qint32 level);
    // Image of the branch's game in the member tree: 2 to 4, -1 for others.
    qint32 get_BchCheImgIdx() const;
};

// One member of a group. Roles: 4 plain member, 5 branch manager, 6 deputy
// manager, 7 creator.
class KXUsGrp_GUser {
public:
    QString guser_id;
    QString guser_name;
    qint32 guser_gunit = 0;
    bool guser_iscnt = false;
    qint32 guser_sex = 0;
    qint32 guser_type = 0;
    bool guser_scoreIni = false;
    qint32 guser_scoreGO = 0;
    qint32 guser_scoreCC = 0;
    qint32 guser_scoreIC = 0;
    bool guser_acgrpct = true;

    void upd_GpUsInfo(const KXUsGrp_GUser* source);
    void usSet_BhMng(bool flag) { guser_type = flag ? 5 : 4; }
    void usSet_DpMng(bool flag) { guser_type = flag ? 6 : 4; }
    bool usType_IsNmUser() const { return guser_type == 4; }
    bool usType_IsBhMng() const { return guser_type == 5; }
    bool usType_IsDpMng() const { return guser_type == 6; }
    bool usType_IsCrt() const { return guser_type == 7; }
    // Image in the member tree by online state, sex and role; -1 for no role.
    qint32 get_UsImgIdx() const;
};

// An application to the own group (1) or an invitation into another (2).
class KXUsGrp_AppOrVteInfo {
public:
    qint32 zkapvt_gp_id = 0;
    QString zkapvt_user_id;
    QString zkapvt_user_nick;
    qint32 zkapvt_opetype = 0;
    QString zkapvt_opedate;
    QString zkapvt_ope_desc;

    void update_AppOrVteInfo(const KXUsGrp_AppOrVteInfo* source);
    // "group-user-type", e.g. "12-u7-1".
    QString get_InfoKey() const;
};

// Money dispatched from the group fund.
class TKXZKGroupDspMnyObj {
public:
    qint32 dpmny_mytp = 0;
    QString dpmny_count;
    QString dpmny_dttm;
    QString dpmny_opuser;
    QString dpmny_comm;
    QStringList dpmny_uslst;
    QString dpmny_note;

    bool operator==(const TKXZKGroupDspMnyObj&) const = default;
};

// Money received by the group fund (a donation); the date is empty in a live
// notice.
class TKXZKGroupRcMnyObj {
public:
    QString sdmy_userid;
    QString sdmy_usernick;
    qint32 sdmy_mytp = 0;
    QString sdmy_count;
    QString sdmy_dttm;
    QString sdmy_note;

    bool operator==(const TKXZKGroupRcMnyObj&) const = default;
};

// A contest reward paid into the fund.
class TKXZKGroupWinCntObj {
public:
    qint32 wct_bchid = 0;
    QString wct_bchname;
    QString wct_cttp;
    qint32 wct_mytp = 0;
    QString wct_count;
    qint32 wct_position = 0;
    QString wct_date;
    QStringList wct_uslst;

    bool operator==(const TKXZKGroupWinCntObj&) const = default;
};

// A bet entry of the fund.
class TKXZKGroupBetObj {
public:
    QString gpbet_userid;
    QString gpbet_usernick;
    qint32 gpbet_mytp = 0;
    QString gpbet_count;
    QString gpbet_dttm;

    bool operator==(const TKXZKGroupBetObj&) const = default;
};

// Money spent from the fund.
class TKXZKGroupCstmObj {
public:
    qint32 gpctm_mytp = 0;
    QString gpctm_count;
    QString gpctm_dttm;
    qint32 gpctm_type = 0;
    QString gpctm_note;

    bool operator==(const TKXZKGroupCstmObj&) const = default;
    // Kind 1 a contest entry, 2 a bet (the note named in the text), else the
    // note itself.
    QString get_CtmReasonShowStr(const platform::LanguageTexts& lang) const;
};
