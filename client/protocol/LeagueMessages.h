#pragma once

// The messages of personal and team leagues: creating, deleting and ending
// leagues and levels, stages, game activation, information texts, pairing
// tables and their operations, applying, ready states, standings, and a
// group branch's entry and members. Received records arrive converted into
// the contest model; every code, count and game kind is checked first.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/contest/TKXZKCntUsVsTableInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <vector>

// Game kinds of a league: Go, Chinese chess, international chess.
constexpr qint32 kLeagueLastGameKind = 2;
// Stage operations: close, open, next stage and open.
constexpr qint32 kLeagueLastStageOpe = 2;
// Results of a game in a standing change: win, loss, draw.
constexpr qint32 kLeagueResultWin = 1;
constexpr qint32 kLeagueResultLoss = 2;
constexpr qint32 kLeagueResultDraw = 3;

// Who ends what: the whole league deleted, all levels ended, or one level.
struct TKXZKJSDelete {
    QString rootid;
    QString levelid;
    bool endall = false;
    bool delleague = false;
};

// An operation on pairings: code, note and the pairing ids.
struct TKXZKJSVtOpe {
    QString rootid;
    QString levelid;
    qint32 opecode = 0;
    QString note;
    QStringList ids;
};

// The receivers of the league messages.
class TKXZKJSCntTarget {
public:
    virtual ~TKXZKJSCntTarget() = default;
    // ---- personal leagues
    virtual void dRec_JSPSCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) = 0;
    virtual void dRec_JSPSCnt_Del(const TKXZKJSDelete& del) = 0;
    virtual void dRec_JSPSCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) = 0;
    virtual void dRec_JSPSCnt_GMActive(const QString& rootid, const QString& levelid, qint32 opecode) = 0;
    virtual void dRec_JSCnt_UpdInfo(const QString& rootid, const QString& levelid, const QString& allinfo,
                                    const QString& stginfo, const QString& levelinfo) = 0;
    virtual void dRec_JSPSCnt_VtIfLst(const QString& rootid, const QString& levelid,
                                      const std::vector<TKXZKCntUsVsTableInfo>& rows) = 0;
    virtual void dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& ope) = 0;
    virtual void dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& nick,
                                      const std::vector<TKXZKCntUserJSClrPtInfo>& standings) = 0;
    virtual void dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& nick,
                                         const TKXZKCntUserJSClrPtInfo& standing) = 0;
    virtual void dRec_JSPSCnt_AppPt(const QString& rootid, const QString& levelid) = 0;
    virtual void dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_RdyGm(const QString& levelid) = 0;
    virtual void dRec_JSPSCnt_RdyGmError(const QString& levelid, qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGm(const QString& levelid) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGmError(const QString& levelid, qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>& games) = 0;
    virtual void dRec_JSPSCnt_CntGmDel(const QString& rootid, const QString& levelid, bool beforeplay,
                                       const QStringList& gmids) = 0;
    virtual void dRec_JSPSCnt_PtpSelfChange(const QString& levelid, const QString& gmid, qint32 result,
                                            qint32 score) = 0;
    // ---- team leagues and groups
    virtual void dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) = 0;
    virtual void dRec_JSGRPCnt_Del(const TKXZKJSDelete& del) = 0;
    virtual void dRec_JSGRPCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) = 0;
    virtual void dRec_JSGRPCnt_VtIfLst(const QString& rootid, const QString& levelid,
                                       const std::vector<TKXZKCntGrpVsTableInfo>& rows) = 0;
    virtual void dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& ope) = 0;
    virtual void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid,
                                            const std::vector<TKXZKCntUsVsTableInfo>& rows) = 0;
    virtual void dRec_JSGRPCnt_GRPVtRstIf(const QString& levelid, const QString& vtid, qint32 status, qint32 winner,
                                          const QString& result) = 0;
    virtual void dRec_JSGRPCnt_VtIfChg(const QString& rootid, const QString& levelid, const QString& vtid,
                                       qint32 winner, const QString& result) = 0;
    virtual void dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid) = 0;
    virtual void dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid,
                                      const QStringList& usids) = 0;
    // A refusal of a management request (create, delete, stage, activation,
    // information, pairing table or operation) or a group request, by the
    // transaction id of the refusal.
    virtual void dRec_JSCnt_MngError(qint32 refusal, qint32 errcode) = 0;
};

// Sends the league requests; each returns false when nothing was sent.
class TKXZKJSCntSender {
public:
    explicit TKXZKJSCntSender(TKXGONETTransActionRoot& root) : root_(root) {}
    bool dSnd_JSPSCnt_Create(qint32 chstype, const QString& allinfo);
    bool dSnd_JSPSCnt_Del(const TKXZKJSDelete& del);
    bool dSnd_JSPSCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode);
    bool dSnd_JSPSCnt_GMActive(const QString& rootid, const QString& levelid, qint32 opecode);
    bool dSnd_JSCnt_UpdInfo(const QString& rootid, const QString& levelid, const QString& allinfo,
                            const QString& stginfo, const QString& levelinfo);
    bool dSnd_JSPSCnt_VtIfLst(const QString& rootid, const QString& levelid);
    bool dSnd_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& ope);
    bool dSnd_JSCnt_UsPtpInfo(bool byid, const QString& text);
    bool dSnd_JSCnt_UpdUsPtpInfo(bool byid, const QString& text, const QString& levelid);
    bool dSnd_JSPSCnt_AppPt(const QString& rootid);
    bool dSnd_JSPSCnt_RdyGm(const QString& levelid);
    bool dSnd_JSPSCnt_CnclRdyGm(const QString& levelid);
    bool dSnd_JSGrpCnt_Create(qint32 chstype, const QString& allinfo);
    bool dSnd_JSGRPCnt_Del(const TKXZKJSDelete& del);
    bool dSnd_JSGRPCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode);
    bool dSnd_JSGRPCnt_VtIfLst(const QString& rootid, const QString& levelid);
    bool dSnd_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& ope);
    bool dSnd_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid);
    bool dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid);
    bool dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid,
                              const QStringList& usids);

private:
    TKXGONETTransActionRoot& root_;
};

void registerLeagueMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKJSCntTarget& target);
