#pragma once

#include "TKXZKContestInfo.h"
#include "TKXZKCsmCntClrInfo.h"
#include "TKXZKGameInfo.h"

#include <QString>

#include <map>
#include <vector>

// The one store of what the client was told about contests: official
// contests and league roots, user-created contests (base and detailed
// records), group score participations and the games of all contests. An add
// with a known id refreshes the stored object in place, so pointers to it
// stay valid until its entry is deleted.
class TKXZKCntListMng final : public TKXZKContestLookup {
public:
    TKXZKContestInfo* add_OneContestInfo(const TKXZKContestInfo* cntinfo);
    TKXZKContestInfo* add_CsmContestInfo(const TKXZKContestInfo* csmctobj);
    void add_CsmContestInfoList(const std::vector<TKXZKContestInfo>& csmctlist);
    TKXZKCsmCntClrInfo* add_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* csmctif);
    TKXZKGameInfo* add_OneGmInfo(const TKXZKGameInfo* gminfo);
    void add_ListGminfo(const std::vector<TKXZKGameInfo>& gmlist);
    // Games of a knockout or other non-score contest take its description.
    void add_ListGminfo(const TKXZKContestInfo* cntinfo, const std::vector<TKXZKGameInfo>& gmlist);
    // A known participation takes the base fields and loses its game list.
    TKXZKCntGroupPtInfo* add_OneGrpPtpInfo(const TKXZKCntGroupPtInfo* gpobj);
    // The stored games of a stored participation, in the order added.
    void add_GrpPtpGame(const QString& gpvtid, TKXZKGameInfo* game);
    std::vector<TKXZKGameInfo*> get_GrpPtpGames(const QString& gpvtid);

    // A contest goes with its games and participations.
    bool del_OneContestInfo(const QString& cntid);
    bool del_OneCsmContBaseInfo(const QString& cntid);
    bool del_OneCsmContClrInfo(const QString& cntid);
    bool del_OneGmInfo(const QString& gmid);
    // Every entry goes.
    void clear();

    const TKXZKContestInfo* get_ContestInfo(const QString& cntid) const override;
    TKXZKContestInfo* get_ContestInfo(const QString& cntid);
    TKXZKContestInfo* get_CsmContestInfo(const QString& cntid);
    const TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid) const override;
    const TKXZKContestInfo* get_CsmCntBaseInfo(const QString& cntid) const override;
    TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid);
    TKXZKGameInfo* get_GameInfo(const QString& gmid);
    TKXZKCntGroupPtInfo* get_GrpPtpInfo(const QString& gpvtid);
    TKXZKContestInfo* get_CsmCtBsInfo_ByName(const QString& cntname);

    std::vector<TKXZKContestInfo*> get_AllCntInfo();
    std::vector<TKXZKContestInfo*> get_AllJSInfo();
    std::vector<TKXZKContestInfo*> get_AllJSInfo_ByTp(qint32 ctp);
    // Contests of a league root; only the active ones unless isall.
    std::vector<TKXZKContestInfo*> get_AllJSSubInfo(const QString& jsseqid, bool isall);
    std::vector<TKXZKContestInfo*> get_AllCsmCntBSCInfo();
    std::vector<TKXZKContestInfo*> get_AllCsmCntBSCInfo_SelfOwn();
    std::vector<TKXZKContestInfo*> get_AllSelfActvCnt_Plg();
    std::vector<TKXZKContestInfo*> get_AllSelfActvCnt_Plg_Rgs();
    std::vector<TKXZKCsmCntClrInfo*> get_AllCsmClrInfo_BTp(qint32 cttype);
    std::vector<TKXZKGameInfo*> get_CntGameList(const QString& cntid);
    qint32 get_AllSelfOwnCsmCnt_Cnt(bool isnotov) const;
    void get_ScrCntGameList(const QString& cntid, std::vector<TKXZKGameInfo*>& gmlst_1,
                            std::vector<TKXZKGameInfo*>& gmlst_2, std::vector<TKXZKGameInfo*>& gmlst_3);
    void get_GrpScrCntGpList(const QString& cntid, std::vector<TKXZKCntGroupPtInfo*>& gmlst_1,
                             std::vector<TKXZKCntGroupPtInfo*>& gmlst_2);
    // The own user plays a game of the contest that has no result yet.
    bool get_SelfInCtGaming(const QString& cntid) const;
    bool Is_CntExistInGmingRm(const QString& cntid) const;
    // Also the rooms of those games, joined by a full-width comma.
    bool Is_CntExistInGmingRm(const QString& cntid, QString& rmidstr) const;
    bool Is_CntExistInRdyOrGmingRm(const QString& cntid) const;
    bool Is_CntExistInRdyOrGmingRm(const QString& cntid, QString& rmidstr) const;

    // The own user owns the user-created contest.
    static bool is_SelfOwn(const TKXZKContestInfo& contest);

private:
    bool roomsOfGames(const QString& cntid, bool waitingToo, QString* rmidstr) const;
    template <typename T>
    static void eraseWhere(std::map<QString, T>& map, const QString& cntid, QString T::*link);

    std::map<QString, TKXZKContestInfo> Cont_ListMap;
    std::map<QString, TKXZKCntGroupPtInfo> GrpPt_ListMap;
    std::map<QString, TKXZKContestInfo> CsmCont_ListMap;
    std::map<QString, TKXZKCsmCntClrInfo> CsmClr_ListMap;
    std::map<QString, TKXZKGameInfo> Game_ListMap;
    // Game ids of each stored participation; the games live in Game_ListMap.
    std::map<QString, std::vector<QString>> GrpPt_Games;
};
