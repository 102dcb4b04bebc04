#pragma once

#include "TKXZKCntUsVsTableInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace platform {
class LanguageTexts;
}

// One contest as the client knows it: an official contest, a knockout league
// root or the summary of a user-created contest, with its pairings and teams.
class TKXZKContestInfo {
public:
    using UsVtMap = std::map<QString, TKXZKCntUsVsTableInfo>;
    using GrpVtMap = std::map<QString, TKXZKCntGrpVsTableInfo>;

    // An empty record; its maximum count is the rule parameters' least kind-13 count.
    TKXZKContestInfo();
    // A record known by its sequence id alone, parsed from it.
    explicit TKXZKContestInfo(const QString& seqid);

    // Stores the id and derives kind, level, dates and texts from it; false
    // when the id names no contest or lacks a field its kind reads.
    bool set_ContestSeqID(const QString& seqid);
    // Year, period and description of a knockout contest from its root's id.
    void set_CntJS_Info(const QString& rootid);
    // Refreshes every field and pairing from a record of the same id.
    void update_ContestInfo(const TKXZKContestInfo& other);

    // Applies a pairing operation mark (1 .. 6) and its note to the listed pairings.
    void upd_USVtInfo(qint32 opemark, const QString& note, const QStringList& gmids);
    void upd_GRPVtInfo(qint32 opemark, const QString& note, const QStringList& vtids);
    // Result of one team pairing, when it is held.
    void upd_GRPVtInfo(const QString& vtid, qint32 status, const QString& resscr, qint32 winner);
    std::vector<const TKXZKCntUsVsTableInfo*> get_USVtInfoLst() const;
    std::vector<const TKXZKCntGrpVsTableInfo*> get_GRPVtInfoLst() const;
    // The first team pairing in which the side plays.
    const TKXZKCntGrpVsTableInfo* get_OneGRPVtInfo_ByBch(qint32 sideid) const;

    bool can_AppJSCntPtp() const;
    bool can_CsmCtAppPtp() const;
    bool get_CsmCtSStr_IsInRgs() const { return zkcnt_nowstage == 2; }
    bool get_CsmCtSStr_IsInCting() const { return zkcnt_nowstage == 3; }
    bool get_CsmCtSStr_IsOver() const { return zkcnt_nowstage == 99; }
    // Ends the contest here: over and no longer active.
    void doStgOpe_PreDel();
    void doStgOpe_PreDel(const QString& note);

    // Texts and colours of lists and dialogs.
    qint32 get_ChsTypeIconIdx() const;
    QString get_ChsTypeShowStr() const;
    static QString get_CntGmLevelShowString(qint32 code);
    // The same from the given texts.
    static QString get_CntGmLevelShowString(const platform::LanguageTexts& lang, qint32 code);
    QString get_CntTypeStr() const;
    // Information lines of the selected contest.
    QStringList get_CntInfoLst();
    // Stage or round text of a list line; managers see stage 1 by its own name.
    QString get_CntStgOrRnd_ShowString(bool ismanager);
    QString get_CsmCtSStr_Stage() const;
    QString get_JSStageShowString();
    QString get_JSStageShowString_US() const;
    // Team form; a playing stage at round 0 is taken as round 1 from now on.
    QString get_JSStageShowString_GRP();
    // Stage operations a manager may start now; codes receives their codes.
    QStringList get_JSStageOpeString(QList<qint32>& codes) const;
    // The game operation offered on a league root: code -1 and no text for none.
    void get_JSGmActiveOpeString(qint32& code, QString& text) const;
    // Description of a league root from its id alone.
    static QString get_JSALL_ShowInfo(const QString& rootid);
    quint32 get_CtStage_Color() const;
    quint32 get_CtType_Color() const;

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
    QString zkcnt_levelshow;
    QString zkcnt_typeshow;
    QString zkcnt_lsvwtpshow;
    QString zkcnt_chstypeshow;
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
    qint32 zkcnt_csm_maxct = 0;  // an empty record takes the rule value; one made from an id alone has 0
    QString zkcnt_winner;
    qint32 zkcnt_stdoffopk = 0;
    bool zkcnt_isfullscreen = false;
    bool zkcnt_selfinct = false;
    bool zkcnt_canrgsmore = false;
    qint32 zkcnt_go_road = 19;  // an empty record's board; a record made from an id alone has 0
    bool zkcnt_gocanjudge = true;

private:
    bool set_CntSeqID_PS(const QStringList& fields, qint32 kind, const char* caption, const char* info);
    bool set_CntSeqID_JS(const QStringList& fields, qint32 kind, const char* caption);
    bool set_CsmCtSqID(const QStringList& fields, qint32 kind);
    QStringList get_JSStageOpeString_US(QList<qint32>& codes) const;
    QStringList get_JSStageOpeString_GRP(QList<qint32>& codes) const;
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
