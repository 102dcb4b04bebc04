#pragma once

#include "ContestGameRows.h"
#include "TKXZKCntUsVsTableInfo.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class TKXZKContestLookup;

// One score-contest participation of the own user.
class TKXZKCntUserPtPInfo {
public:
    // The source's fields, its group-set letter and the kind and game derived again.
    void update_CntUsInfo(const TKXZKCntUserPtPInfo* ctusinfo);
    // Kind and game from the contest id, for a contest id only.
    void set_cttype();

    QString ctuspt_ctseqid_js;
    QString ctuspt_ctseqid_clrct;
    qint32 ctuspt_cnttype = -1;
    qint32 ctuspt_cntchess = 0;
    qint32 ctuspt_userstus = -1;
    qint32 ctuspt_dout_stage = 0;
    qint32 ctuspt_cntscore = 0;
    qint32 ctuspt_cntuserseq = 0;
    qint32 ctuspt_lstgm_gpset = 0;
    QString ctuspt_gpsetshow;
};

// What the own user is doing in contests: per game the state of his score,
// double-score and knockout contest (0 none, 1 applied, 2 playing; the
// knockout states also 3 and 4), his score-contest participations and his
// knockout and user-created contest participations.
class TKXZKCntSelfInfo : public TKXZKCntScoreStates {
public:
    void do_AppJnScrCnt(qint32 chstype) { setScore(chstype, 1); }
    void do_CancelJnScrCnt(qint32 chstype) { setScore(chstype, 0); }
    void do_AppDBScrCnt(qint32 chstype) { setDouble(chstype, 1); }
    void do_CancelDBScrCnt(qint32 chstype) { setDouble(chstype, 0); }
    void do_DBScrCntGming(qint32 chstype) { setDouble(chstype, 2); }
    qint32* scoreState(qint32 chstype);

    // Stores or refreshes a participation; a personal score contest's user
    // state 3 drops it, 1, 2 or 4 marks the game's score contest as played.
    void add_ScrCntInfo(const TKXZKCntUserPtPInfo* ctusinfo);
    TKXZKCntUserPtPInfo* get_ScrCntInfo(const QString& ctseq);
    bool del_ScrCntInfo(const QString& ctseq);

    bool add_JsCntInfo(const TKXZKCntUserJSClrPtInfo* ctusinfo);
    bool add_CsmCntInfo(const TKXZKCntUserJSClrPtInfo* ctusinfo);
    TKXZKCntUserJSClrPtInfo* get_JsCntInfo(const QString& ctseq);
    bool del_JsCntInfo(const QString& ctseq) { return jscnt_map.erase(ctseq) > 0; }
    bool del_CsmCntInfo(const QString& ctseq) { return cscnt_map.erase(ctseq) > 0; }
    void del_AllSelfJSCntInfo() { jscnt_map.clear(); }
    void del_AllSelfCsmCntInfo() { cscnt_map.clear(); }
    // Replaces the knockout participations; each takes its contest's stage.
    void ini_SelfJsCntInfo(std::vector<TKXZKCntUserJSClrPtInfo>& jsptlst, const TKXZKContestLookup& contests);
    // Replaces the user-created contest participations the same way.
    void ini_SelfCsmCntInfo(std::vector<TKXZKCntUserJSClrPtInfo>& jsptlst, const TKXZKContestLookup& contests);
    std::vector<TKXZKCntUserJSClrPtInfo*> get_AllSelfCntPtInfo() { return all(jscnt_map); }
    std::vector<TKXZKCntUserJSClrPtInfo*> get_AllSelfCsmCntPtInfo() { return all(cscnt_map); }
    // Ids of the user-created contest participations whose contest is of the game.
    QStringList get_CsmCntSeqIdLstByChsTp(qint32 chstp, const TKXZKContestLookup& contests) const;
    // Ids of the active personal knockout contests of the game.
    QStringList get_JsPsCntSeqId(qint32 chstp) const;
    // The own pairing of the knockout contest takes the result of the same game.
    void update_SelfVtbIf(const QString& ctseqid, const TKXZKCntUsVsTableInfo* usvtifobj);

    qint32 dbcnt_sts_go = 0, dbcnt_sts_cc = 0, dbcnt_sts_ic = 0;
    qint32 jscnt_sts_go = 0, jscnt_sts_cc = 0, jscnt_sts_ic = 0;
    QString self_jscntid_go, self_jscntid_cc, self_jscntid_ic;
    std::vector<TKXZKCntUserPtPInfo> scrcnt_list;
    std::map<QString, TKXZKCntUserJSClrPtInfo> jscnt_map;
    std::map<QString, TKXZKCntUserJSClrPtInfo> cscnt_map;

private:
    static std::vector<TKXZKCntUserJSClrPtInfo*> all(std::map<QString, TKXZKCntUserJSClrPtInfo>& map);
    void setScore(qint32 chstype, qint32 state);
    void setDouble(qint32 chstype, qint32 state);
};
