#pragma once

#include "TKXZKGameInfo.h"

#include <vector>

// One pairing of two users in a round.
class TKXZKCntUsVsTableInfo {
public:
    TKXZKCntUsVsTableInfo() = default;
    // A copy whose order number is derived again.
    TKXZKCntUsVsTableInfo(const TKXZKCntUsVsTableInfo& other) {
        update_UsVtInfo(other);
        usvt_gmodrseq = 0;
    }
    TKXZKCntUsVsTableInfo& operator=(const TKXZKCntUsVsTableInfo& other) {
        update_UsVtInfo(other);
        usvt_gmodrseq = 0;
        return *this;
    }

    // Every field but the order number.
    void update_UsVtInfo(const TKXZKCntUsVsTableInfo& other);
    void upd_VtbStsWithGmRst(qint32 gmsts, qint32 winner, const QString& winscr);
    // A manager may still reset the pairing's game.
    bool can_ReSetVtbGm() const;
    // Order number within the round: the last field of the game id, -1 when
    // that is no number.
    qint32 get_GmInCtOdSeqNo();
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;
    // The winner's (iswinus) or the loser's id and nickname; empty while no side has won.
    QString get_VtRstUsId(bool iswinus) const;
    QString get_VtRstUsNick(bool iswinus) const;

    QString usvt_gmid;
    qint32 usvt_ctrnd = 0;
    QString usvt_usid_1;
    QString usvt_usnick_1;
    qint32 usvt_usctyid_1 = 0;
    qint32 usvt_usgrpid_1 = 0;
    qint32 usvt_usscr_1 = 0;
    QString usvt_usid_2;
    QString usvt_usnick_2;
    qint32 usvt_usctyid_2 = 0;
    qint32 usvt_usgrpid_2 = 0;
    qint32 usvt_usscr_2 = 0;
    bool usvt_usaIsFirst = false;
    qint32 usvt_gmstus = 0;
    qint32 usvt_winner = 0;
    QString usvt_resscr;
    QString usvt_otherinfo;
    // Order number within the round; 0 or less until derived.
    qint32 usvt_gmodrseq = -1;
};

// One pairing of two teams.
class TKXZKCntGrpVsTableInfo {
public:
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;

    QString gpvt_seqid;
    qint32 gpvt_ctrnd = 0;
    qint32 gpvt_grpid_1 = 0;
    QString gpvt_grpname_1;
    QString gpvt_bchname_1;
    qint32 gpvt_gpscr_1 = 0;
    qint32 gpvt_grpid_2 = 0;
    QString gpvt_grpname_2;
    QString gpvt_bchname_2;
    qint32 gpvt_gpscr_2 = 0;
    qint32 gpvt_gmstus = 0;
    qint32 gpvt_winner = 0;
    QString gpvt_resscr;
    QString gpvt_otherinfo;
};

// One team of a team knockout contest.
class TKXZKCntUntJSGrpInfo {
public:
    qint32 group_id = 0;
    QString group_name;
    qint32 branch_id = 0;
    QString branch_name;
    qint32 group_nowscore = 0;
    qint32 group_nowseq = 0;
};

// A user's standing in one knockout contest.
class TKXZKCntUserJSClrPtInfo {
public:
    // Every field and the pairing from the source, kind and game derived again.
    void upd_ClrInfo(const TKXZKCntUserJSClrPtInfo* usclrinfo);
    // Kind and game of the contest id; -1 for an id that names no contest.
    void set_cnttp();

    QString jsseq_id;
    QString cntseq_id;
    qint32 ctuspt_cnttype = -1;
    qint32 ctuspt_cntchess = -1;
    QString cuser_id;
    QString cuser_nick;
    qint32 cuser_score = 0;
    qint32 cuser_winct_all = 0;
    qint32 cuser_filct_all = 0;
    qint32 cuser_stfct_all = 0;
    qint32 cuser_winct_stg = 0;
    qint32 cuser_filct_stg = 0;
    qint32 cuser_stfct_stg = 0;
    qint32 cuser_ctscr = 0;
    qint32 cuser_ctrank = 0;
    bool cuser_isctactv = false;
    qint32 cuser_inlosstg = 0;
    qint32 cuser_cntstage_now = 0;
    TKXZKCntUsVsTableInfo cuser_vtbinfo;
};

// The pairing of two groups in a group score contest, with its games.
class TKXZKCntGroupPtInfo {
public:
    QString get_GmResult_WebStr() const;

    QString gpscrct_vtpid;
    QString gpscrct_seqid;
    qint32 gpscrct_stage = 0;
    bool gpscrct_stgover = false;
    qint32 gpscrct_gpid_1 = 0;
    QString gpscrct_gpnm_1;
    qint32 gpscrct_gpbchid_1 = 0;
    QString gpscrct_gpbchnm_1;
    qint32 gpscrct_gpsts_1 = 0;
    qint32 gpscrct_gpid_2 = 0;
    QString gpscrct_gpnm_2;
    qint32 gpscrct_gpbchid_2 = 0;
    QString gpscrct_gpbchnm_2;
    qint32 gpscrct_gpsts_2 = 0;
    qint32 gpscrct_winner = 0;
    std::vector<TKXZKGameInfo> gpscrct_cntlist;
};
