#pragma once

#include "TKXZKCntListMng.h"
#include "TKXZKCntListModels.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The contest manager of the contest area: owns the contest store, keeps the
// hall's contest-game list and the user-created contest lists in step with
// it, caches the entrant and result lists the server sends, builds the
// information texts of a contest and finds the knockout contests open to the
// own user.
class TKXZKCntGmMng {
public:
    // csmListCount user-created contest lists are kept.
    explicit TKXZKCntGmMng(int csmListCount = 1);

    TKXZKHallGameModel& hallModel() { return hallModel_; }
    TKXZKCsmCntModel& csmModel(int index) { return *csmModels_.at(size_t(index)); }
    int csmModelCount() const { return int(csmModels_.size()); }
    TKXZKCntListMng& store() { return cntlistmng; }
    // Everything the client was told goes: the lists, the store and the cached lists.
    void clear();

    // Games and the hall list.
    bool add_OneGmInfo(const TKXZKGameInfo* gminfo);
    void add_LstGmInfo(const std::vector<TKXZKGameInfo>& gmlist);
    void add_ListGminfo(const QString& cntid, const std::vector<TKXZKGameInfo>& gmlist);
    void add_NewContestGame(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKGameInfo>& newgmlst);
    void add_ListGrpGminfo(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKCntGroupPtInfo>& gmlst_1,
                           const std::vector<TKXZKCntGroupPtInfo>& gmlst_2);
    void add_NewDBScrCnt(const TKXZKContestInfo* dbcntif, const TKXZKGameInfo* dbgminfo);
    // A finished or decided game of a knockout level in stage 3 or 4 leaves
    // the lists; any other game takes the status and result.
    void upd_OneGmInfo(const QString& gmseqid, qint32 gmsts, qint32 winner, const QString& winscr);
    // A game's status change as the contest area receives it: the record and its
    // hall row take the change, or a knockout game that is over goes; then the
    // detailed user-created record's pairing of the game takes the result.
    void rec_GmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                         const QString& winscr, bool knockoutOver);
    bool del_OneGmInfo(const QString& gmid);
    bool del_LstGmInfo(const QString& cntid, const QStringList& gmlst);
    void lstvw_addGmInfo(TKXZKGameInfo* gminfo);

    // Contests.
    void add_NewJSContest(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKContestInfo>& ctslist);
    TKXZKContestInfo* add_NewJSContest(TKXZKContestInfo* subcntinfo);
    bool del_OneContestInfo(const QString& cntid);
    TKXZKContestInfo* add_NewCsmCtBaseInfo(const TKXZKContestInfo* csmctbsif, bool isbeupd);
    void add_NewCsmCtBaseInfo_List(const std::vector<TKXZKContestInfo>& csmctbslist);
    TKXZKCsmCntClrInfo* add_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* csmctif);
    bool del_OneCsmContBaseInfo(const QString& cntid);
    bool is_EqNameCsmCt(const QString& cntname);

    TKXZKContestInfo* get_ContestInfo(const QString& cntid) { return cntlistmng.get_ContestInfo(cntid); }
    TKXZKContestInfo* get_CsmCntBaseInfo(const QString& cntid) { return cntlistmng.get_CsmContestInfo(cntid); }
    TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid) { return cntlistmng.get_CsmCntClrInfo(cntid); }
    TKXZKGameInfo* get_GameInfo(const QString& gmid) { return cntlistmng.get_GameInfo(gmid); }

    // Games of a personal score contest by round; nullptr for another contest.
    TKXZKContestInfo* get_CntInfoAndGmLst_PsScrCnt(const QString& cntid, std::vector<TKXZKGameInfo*>& gmlst_1,
                                                   std::vector<TKXZKGameInfo*>& gmlst_2,
                                                   std::vector<TKXZKGameInfo*>& gmlst_3);

    // Cached entrant and result lists; an empty list keeps the cached one.
    void add_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst);
    void add_CntJSPSRstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst);
    void add_CntJSGRPRstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& grplst);
    const std::vector<TKXZKCsmCntUserInfo>* get_CntUsListInfo(const QString& cntid) const;
    const std::vector<TKXZKCsmCntUserInfo>* get_CntJSPSRstListInfo(const QString& cntid) const;
    const std::vector<TKXZKCntUntJSGrpInfo>* get_CntJSGRPRstListInfo(const QString& cntid) const;
    void del_OneCntUsList(const QString& cntid) { CntUsList_Map.erase(cntid); }
    void del_OneCntJSGRPRstList(const QString& cntid) { CntJsGRPRstList_Map.erase(cntid); }
    void del_AllCntUsList() { CntUsList_Map.clear(); }
    void del_AllCntJSPSRstList() { CntJsPSRstList_Map.clear(); }
    void del_AllCntJSGRPRstList() { CntJsGRPRstList_Map.clear(); }

    // Information lines of an official contest.
    QStringList get_CntInfoStrLst(const QString& cntid);
    QStringList get_CntInfoStrLst_PSSCR(TKXZKContestInfo* cntobj);
    QStringList get_CntInfoStrLst_PSJS(TKXZKContestInfo* cntobj);
    QStringList get_CntInfoStrLst_GRPSCR(TKXZKContestInfo* cntobj);
    QStringList get_CntInfoStrLst_GRPJS(TKXZKContestInfo* cntobj);
    static QString get_CntGmShowInfo_ToMemo(const TKXZKGameInfo* gmobj);

    // What a contest room asks the user when his game ends: 0 nothing, 1 ready
    // for the next round, 2 the last round won, 3 the next knockout game, 4 .. 6
    // going on in a ladder contest after a win, a loss or a draw.
    qint32 get_GmOverStatus(const QString& cntid, const QString& gmseqid, bool iswin, bool isstdoff);

    // The knockout level the own user may apply to in the game, or nullptr.
    TKXZKContestInfo* get_SelfCanAppJsInfo_GO() { return selfCanApply(0); }
    TKXZKContestInfo* get_SelfCanAppJsInfo_CC() { return selfCanApply(1); }
    TKXZKContestInfo* get_SelfCanAppJsInfo_IC() { return selfCanApply(2); }

private:
    void upd_CsmPairing(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                        const QString& winscr);
    TKXZKContestInfo* selfCanApply(qint32 chstype);
    void removeHallRowsOf(const QString& cntid);

    TKXZKCntListMng cntlistmng;
    TKXZKHallGameModel hallModel_;
    std::vector<std::unique_ptr<TKXZKCsmCntModel>> csmModels_;
    std::map<QString, std::vector<TKXZKCsmCntUserInfo>> CntUsList_Map;
    std::map<QString, std::vector<TKXZKCsmCntUserInfo>> CntJsPSRstList_Map;
    std::map<QString, std::vector<TKXZKCntUntJSGrpInfo>> CntJsGRPRstList_Map;
};
