#pragma once

// The contest messages that every contest kind uses: the contests and games
// at login, a game's status and result, the player and result lists of a
// league level, a fresh copy of a level, the champion of a personal league
// level and the group score registrations. Received records arrive
// converted into the contest model.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/contest/TZkGrpCtRgsInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <vector>

// The official and user-created contests with their games at login (3581).
struct TKXZKCntLoginState {
    std::vector<TKXZKCntData_PSScrCnt> psScore;
    std::vector<TKXZKCntData_GRPScrCnt> groupScore;
    std::vector<TKXZKCntData_PSJSCnt> psLeagues;
    std::vector<TKXZKCntData_GrpJSCnt> teamLeagues;
    std::vector<TKXZKGameInfo> psLeagueGames;
    std::vector<TKXZKGameInfo> teamLeagueGames;
    std::vector<TKXZKCntUserJSClrPtInfo> standings;
    std::vector<TKXZKContestInfo> csmContests;
    std::vector<TKXZKGameInfo> csmGames;
};

// What keeps a store of the contests current: the contests at login, a
// game's status and a replaced league level.
class TKXZKCntStoreTarget {
public:
    virtual ~TKXZKCntStoreTarget() = default;
    virtual void zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& state) = 0;
    virtual void dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                     const QString& winscr) = 0;
    // A personal or team league level replaced.
    virtual void zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) = 0;
};

class TKXZKCntListTarget : public TKXZKCntStoreTarget {
public:
    virtual void rec_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) = 0;
    virtual void rec_JSPS_RstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) = 0;
    virtual void rec_JSGRP_RstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& teams) = 0;
    virtual void zkcnt_Rec_JSPSLastGmOverChpIf(const QString& levelid, const TKXZKCsmCntUserInfo& champion,
                                               const TKXZKCsmCntUserInfo& second) = 0;
    virtual void dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records) = 0;
};

// Sends the requests of these messages; each returns false when nothing was sent.
class TKXZKCntListSender {
public:
    explicit TKXZKCntListSender(TKXGONETTransActionRoot& root) : root_(root) {}
    bool dSnd_CntUsListInfo(const QString& cntid) { return root_.do_SendTrs(3679, {cntid}); }
    bool dSnd_CntJSPSRstListInfo(const QString& cntid) { return root_.do_SendTrs(3680, {cntid}); }
    bool dSnd_GrpScrRgsList(qint32 value) { return root_.do_SendTrs(3685, {QString::number(value)}); }

private:
    TKXGONETTransActionRoot& root_;
};

void registerContestListMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCntListTarget& target);
// Only the messages that keep a contest store current (3581, 3557, 3588, 3590).
void registerContestStoreMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCntStoreTarget& target);
