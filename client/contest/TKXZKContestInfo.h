#pragma once

#include "TKXZKCntUsVsTableInfo.h"

#include <QString>

#include <map>
#include <vector>

// One contest as the client knows it: an official contest, a knockout league
// root or the summary of a user-created contest, with its pairings and teams.
class TKXZKContestInfo {
public:
    using UsVtMap = std::map<QString, TKXZKCntUsVsTableInfo>;
    using GrpVtMap = std::map<QString, TKXZKCntGrpVsTableInfo>;

    // Adds the pairing under its game id, or refreshes the one held there.
    void upd_USVtInfo(const TKXZKCntUsVsTableInfo& vtinfo);
    void upd_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist);
    void upd_GRPVtInfo(const TKXZKCntGrpVsTableInfo& vtinfo);
    void upd_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist);
    void reset_USVtInfo(const std::vector<TKXZKCntUsVsTableInfo>& vtlist);
    void reset_GRPVtInfo(const std::vector<TKXZKCntGrpVsTableInfo>& vtlist);
    // The teams, replaced by copies of the given ones in their order.
    void reset_GrpPtpLst(const std::vector<TKXZKCntUntJSGrpInfo>& grplist) { UntJsGrp_Lst = grplist; }
    void clr_USVtLst() { USVTInfo_LstMap.clear(); }
    void clr_GRPVtLst() { GRPVTInfo_LstMap.clear(); }
    void clr_UntJsGrpLst() { UntJsGrp_Lst.clear(); }

    const TKXZKCntUsVsTableInfo* get_OneUsVtInfo(const QString& gmid) const;
    const TKXZKCntGrpVsTableInfo* get_OneGRPVtInfo(const QString& seqid) const;

    QString zkcnt_seqid;
    QString zkcnt_prntseqid;
    qint32 zkcnt_type = 0;
    qint32 zkcnt_level = 0;
    QString zkcnt_name;
    qint32 zkcnt_chstype = 0;
    qint32 zkcnt_tplevel = 0;
    qint32 zkcnt_usercount = 0;
    QString zkcnt_allinfo;
    QString zkcnt_stginfo;
    qint32 zkcnt_nowstage = 0;
    bool zkcnt_Isactive = false;
    bool zkcnt_stg_Isactive = false;
    bool zkcnt_ctn_Isactive = false;
    bool zkcnt_game_Isactive = false;
    QString zkcnt_bgdate;
    QString zkcnt_bgtime;
    QString zkcnt_year;
    qint32 zkcnt_Period = 0;
    qint32 zkcnt_CtRound = 0;
    bool zkcnt_allover = false;
    QString zkcnt_info;
    UsVtMap USVTInfo_LstMap;
    GrpVtMap GRPVTInfo_LstMap;
    std::vector<TKXZKCntUntJSGrpInfo> UntJsGrp_Lst;
    bool zkcnt_IsCsmCnt = false;
    qint32 zkcnt_csm_usvtbmrk = 0;
    bool zkcnt_csm_gpodrmd = false;
    QString zkcnt_csm_ownusid;
    QString zkcnt_csm_ownusnick;
    qint32 zkcnt_csm_rstfee = 0;
    bool zkcnt_csm_pmtjnvnt = false;
    bool zkcnt_csm_ovbystg = false;
    qint32 zkcnt_csm_maxct = 0;
    QString zkcnt_winner;
    qint32 zkcnt_stdoffopk = 0;
    bool zkcnt_isfullscreen = false;
    bool zkcnt_selfinct = false;
    bool zkcnt_canrgsmore = false;
    qint32 zkcnt_go_road = 0;
    bool zkcnt_gocanjudge = true;
};

// Registration state of one official contest kind.
class TZkCtRgsStsInfo {
public:
    qint32 rgs_id = 0;
    qint32 rgs_nowct = 0;
    qint32 rgs_rstct = 0;
};

// Received data of a personal knockout contest: the contest and its sub-contests.
class TKXZKCntData_PSJSCnt {
public:
    TKXZKContestInfo cntinfo;
    std::vector<TKXZKContestInfo> ctslist;
};

// Received data of a team knockout contest.
class TKXZKCntData_GrpJSCnt {
public:
    TKXZKContestInfo cntinfo;
    std::vector<TKXZKContestInfo> ctslist;
};

// Received data of a personal score contest: the games of its three rounds.
class TKXZKCntData_PSScrCnt {
public:
    TKXZKContestInfo cntinfo;
    std::vector<TKXZKGameInfo> gmlst_1;
    std::vector<TKXZKGameInfo> gmlst_2;
    std::vector<TKXZKGameInfo> gmlst_3;
};

// Received data of a double-score contest: its one game.
class TKXZKCntData_DBScrCnt {
public:
    TKXZKContestInfo cntinfo;
    TKXZKGameInfo gminfo;
};

// Received data of a group score contest: the group pairings of its two stages.
class TKXZKCntData_GRPScrCnt {
public:
    TKXZKContestInfo cntinfo;
    std::vector<TKXZKCntGroupPtInfo> gmlst_1;
    std::vector<TKXZKCntGroupPtInfo> gmlst_2;
};
