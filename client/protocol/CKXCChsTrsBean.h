#pragma once

// The Chinese chess message handler: the receivers the Chinese chess message
// classes call after decoding, which find the room by number, room type and
// chess type and call it; the senders the rooms, boards, hall and menus
// call; the creation of play and watching rooms; and the queries of the main
// window. It keeps no state of its own.

#include "CChsBroadcastTargets.h"
#include "CChsTargets.h"
#include "GameTrsBeans.h"

#include "client/model/CKXRecordListItems.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

class TKXOrvanSmcDgm;

// The record-list windows and the record-viewing room (the lists of lessons
// and of server records) as the list answers reach them.
class TKXCChsListTarget {
public:
    virtual ~TKXCChsListTarget() = default;
    virtual void dts_CCRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXCCVidInfo>& list) = 0;
    virtual void dts_CCRspVIDINFO(const QByteArray& vddata) = 0;
    virtual void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid,
                                      const QList<cchess::KXCChsQPList_Info>& list) = 0;
    virtual void dts_CChsRspUserQPList(const QList<cchess::KXCChsQPList_Info>& list) = 0;
    virtual void dts_CChsRspUserQPInfo(const QString& sgfinfo) = 0;
    virtual void dts_CCRspVRGmQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) = 0;
    virtual void dts_CCRspBocQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) = 0;
    virtual void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) = 0;
    virtual void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) = 0;
    virtual void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) = 0;
};

class TKXCChsTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    // Where the receivers reach the main window and the list windows; null:
    // nowhere (the messages are dropped).
    void setHost(cchess::TKXCChsHost* host) { host_ = host; }
    void setListTarget(TKXCChsListTarget* target) { lists_ = target; }
    // The own user's id, put into the move message; empty without a host.
    QString localUserId() const;

    // ---- lookups and queries
    cchess::TFrameCCHSPlayRoomTarget* get_CChsGamePlayRoom(qint32 roomid) const;
    QString get_CChsGmRmLastQPInfo(qint32 roomid) const;
    bool is_HaveGmRoomPlaying() const;
    bool is_RoomInGming(cchess::TKXCChsFrameTarget* rm) const;
    bool is_RoomInGming(qint32 roomid) const;
    void doSurrend_All();

    // ---- senders
    void dotrs_CChsGMApply(const QString& userid) { applyGame(kTrsApply, userid); }
    void dotrs_CChsSdRspGMApply(qint32 resint, const QString& userid);
    void dSnd_GmTpSel_CC(qint32 gmtp, const QString& usid);
    void dotrs_CChsGMGoStoneBySelf(qint32 roomid, QPoint srcpt, QPoint dstpt, qint32 rst);
    void dotrs_CChsRmOwnerRspReGm(qint32 rmid, bool isok);
    void dotrs_CChsRmRivalRspReGm(qint32 rmid, bool isok);
    void dotrs_CChsReqReGmStart(qint32 rmid);
    void dotrs_CChsRmOwnerRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_CChsRmRivalRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_CChsReqReGmStart_CT(qint32 rmid);
    void dotrs_CChsGm_AppRuleEqGm(qint32 rmid);
    void dotrs_CChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd) {
        crtGameRoom(kTrsCrtGameRoom, dsc, islock, rmpwd);
    }
    void dotrs_CChsAppCrtSCLRM(const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                               const QString& rmpwd) {
        crtClassRoom(kTrsCrtClassRoom, dsc, issd, mnyct, mnytp, grpid, rmpwd);
    }
    void dts_CCAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
        crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
    }
    void dotrs_CChsAppSetGmRmRival(qint32 roomid, const QString& usid);
    void dotrs_CChsAppUsDisconTmFlow(qint32 roomid);

    // Contest game senders: the own move with the own remaining time, a
    // draw offer and its answer, and the game's end by the own clock,
    // resignation, a rule verdict (loss or draw) or the board.
    void dts_CCZKCntGm_AppStepGo(qint32 roomid, qint32 lftime, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CCZKGm_AppStdOff(qint32 rmid);
    void dts_CCZKGm_AppRspStdOff(qint32 rmid, bool isagree);
    void dts_CCZKGm_AppTmFlow(qint32 rmid);
    void dts_CCZKGm_AppSurnd(qint32 rmid);
    void dts_CCZKGm_AppOvRule(qint32 rmid);
    void dts_CCZKGm_AppWinOther(qint32 rmid);
    void dts_CCZKGm_AppRuleEqGm(qint32 rmid);

    // Review senders.
    void dts_CChsAppStartFP_FP(qint32 rmid);
    void dts_CChsAppBKOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppBK5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppBKST_FP(qint32 rmid);
    void dts_CChsAppFDOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppFD5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppFDED_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppStdyBgn_FP(qint32 rmid);
    void dts_CChsAppStdyOvr_FP(qint32 rmid);
    void dts_CChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_CChsAppWDChgPower_FP(qint32 rmid);
    void dts_CChsAppMoveStone_FP(qint32 rmid, QPoint srcpt, QPoint dstpt);
    void dts_CChsAppAddMark_FP(qint32 rmid, QPoint srcpt, const QString& admk);
    void dts_CChsAppClrMark_FP(qint32 rmid);
    void dts_CChsAppEndFP_FP(qint32 rmid);

    // List and record requests.
    void dts_CCReqVIDLIST(qint32 srchkey, const QString& srchdata, qint32 pageindex, qint32 schgrpid, qint32 schopmark);
    void dts_CCReqVIDINFO(const QString& seqid, const QString& pwd);
    void dts_CCAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    void dts_CCAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    void dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpnum);
    void dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpnum);
    void dts_CChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);

    // The teacher's board actions in a school room.
    void dts_CChsSclAppCLBD(qint32 rmid);
    void dts_CChsSclAppCBADMD(qint32 rmid);
    void dts_CChsSclAppCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void dts_CChsSclAppCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_CChsSclAppCBPYMD(qint32 rmid);
    void dts_CChsSclAppNBPYMD(qint32 rmid);
    void dts_CChsSclAppLDQP(qint32 rmid, const QString& qpstr);
    void dts_CChsSclAppGONEXT(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGONEXT5(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGOEND(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGOPRES(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGOPRES5(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGOSTART(qint32 rmid, qint32 stpidx);
    void dts_CChsSclAppGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CChsSclAppCLMK(qint32 rmid);
    void dts_CChsSclAppSTDBG(qint32 rmid);
    void dts_CChsSclAppSTDED(qint32 rmid);
    void dts_CChsAppUserQPList(const QString& usid, qint32 pgidx);
    void dts_CChsAppUserQPInfo(const QString& sgfnum);
    void dts_CCAppBocQPInfo(qint32 rmid, const QString& qpnum);

    // ---- receivers: applications and the room of a game
    void dotrs_CChsRecGMApply(const QString& userid);
    void dotrs_CChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr);
    void dotrs_CrtCChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                               const QString& user_challenger);
    void dotrs_CChsCrtGmRm(qint32 roomid);
    void dotrs_CChsSetGmRmRival(qint32 roomid, qint32 isok);

    // Negotiation and start.
    void dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother);
    void dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, const cchess::TKXCChsGameRuleInfo& ruleinfo,
                                         const QString& userother);
    void dotrs_CChsRecGmConsult(qint32 roomid, const cchess::TKXCChsGameRuleInfo& ruleinfo);
    void dotrs_CChsRecGmConsultResult(qint32 roomid, bool rst);
    void dotrs_CChsRecEditGmConsult(qint32 roomid, const cchess::TKXCChsGameRuleInfo& ruleinfo);
    void dotrs_CChsRecStCol(qint32 roomid, const QString& firstuser) { dotrs_CChsGMBegin(roomid, firstuser); }
    void dotrs_CChsRecGmConsultLKON(qint32 roomid, const QString& rduserid, const QString& bkuserid,
                                    const cchess::TKXCChsGameRuleInfo& ruleinfo);
    void dotrs_GMPlayStart(qint32 roomid);
    void dotrs_CChsGMBegin(qint32 roomid, const QString& firstuser);

    // The game.
    void dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, QPoint srcpt, QPoint dstpt);
    void dotrs_CChsRecRegApp(qint32 roomid);
    void dotrs_CChsRecRegApp(qint32 roomid, const QString& userid);
    void dotrs_CChsRecRegRst(qint32 roomid, bool isgree);
    void dotrs_CChsRecRegRst(qint32 roomid, const QString& userid, bool isgree);
    void dotrs_CChsRecStdOffApp(qint32 roomid);
    void dotrs_CChsRecStdOffApp(qint32 roomid, const QString& userid);
    void dotrs_CChsRecStdOffRst(qint32 roomid, bool isgree);
    void dotrs_CChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree);
    void dotrs_CChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst);
    void dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid);

    // Watching rooms.
    void dotrs_CChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid);
    void dotrs_CChsCrtLkOnGmRmSAT(qint32 roomid, const cchess::TKXCChsGameRuleInfo& gmrule,
                                  const QList<cchess::CXCCMovPs>& strec, const QStringList& uslist,
                                  const QString& rmowner, const QString& rmrival, const QString& rdnick,
                                  const QString& bknick, qint32 rdlev, qint32 bklev, bool owisRed, qint32 owlftm,
                                  qint32 rvlftm);
    void dotrs_CChsCrtLkOnGmRmOVR(qint32 roomid, const cchess::TKXCChsGameRuleInfo& gmrule,
                                  const QList<cchess::CXCCMovPs>& strec, const QStringList& uslist,
                                  const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                  const QString& ovrst, const QString& usownerid);
    void dotrs_CChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const cchess::TKXCChsGameRuleInfo& gmrule,
                                     const QList<cchess::CXCCMovPs>& strec, const QStringList& uslist,
                                     const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx);
    void dotrs_CChsCrtLkOnGmRmFP_Sty(qint32 roomid, const cchess::TKXCChsGameRuleInfo& gmrule,
                                     const QList<cchess::CXCCMovPs>& strec, const QStringList& uslist,
                                     const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx, const QList<cchess::CXCCMovPs>& stdyrec,
                                     const QList<cchess::KXCC_MARK>& mkrec);

    // Disconnection and return.
    void dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_CChsUsCmBackToGmSelf(qint32 roomid, qint32 rdlftm, qint32 bklftm, const QString& ownerid,
                                    const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                    const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                                    const QStringList& uslist);
    void dotrs_CChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisred, qint32 rdlftm,
                                     qint32 bklftm);
    void dotrs_CChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_CChsRecGmInvalidByDiscont(qint32 roomid);

    // Contest games: the state on entering (the room is opened when
    // missing) and what happens in it.
    void dts_GoZKGm_CmStRm(const cchess::TKXCCCntGmRoomEntry& entry);
    void dts_CCZKCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, QPoint srcpt, QPoint dstpt);
    void dts_CCZKGm_RecStdOff(qint32 rmid, const QString& usid);
    void dts_CCZKGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree);
    void dts_CCZKGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr);
    void dts_CCZKGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                   qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus);
    // The contest room of a number wherever it is shown; null for none.
    cchess::TFmCCZKCntGmRmTarget* get_CCZKCntGmRm(qint32 roomid) const;

    // Rematches.
    void dotrs_CChsRecQyReGm(qint32 rmid, qint32 gmtp);
    void dotrs_CChsRecRspReGm(qint32 rmid, bool isok);
    void dotrs_CChsRecReGmStart(qint32 rmid);
    void dotrs_CChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& rdusid, const QString& bkusid);
    void dotrs_CChsRecQyReGm_CT(qint32 rmid, const QString& redusid);
    void dotrs_CChsRecRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_CChsRecReGmStart_CT(qint32 rmid);
    void dotrs_CChsRecReGmStartLKOn_CT(qint32 rmid, const QString& rdusid, const QString& bkusid);

    // Chat lines and diagrams.
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid);
    void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);

    // Review receivers.
    void dts_CChsRecSvCFP_FP(qint32 rmid);
    void dts_CChsRecStartFP_FP(qint32 rmid);
    void dts_CChsRecBKOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsRecBK5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsRecBKST_FP(qint32 rmid);
    void dts_CChsRecFDOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsRecFD5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsRecFDED_FP(qint32 rmid, qint32 stdx);
    void dts_CChsRecStdyBgn_FP(qint32 rmid);
    void dts_CChsRecStdyOvr_FP(qint32 rmid);
    void dts_CChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_CChsRecWDChgPower_FP(qint32 rmid);
    // The teacher's board actions for the students' room of a number;
    // dropped when it is not open.
    void dts_CChsSclRspCLBD(qint32 rmid);
    void dts_CChsSclRspCBADMD(qint32 rmid);
    void dts_CChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void dts_CChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_CChsSclRspCBPYMD(qint32 rmid);
    void dts_CChsSclRspNBPYMD(qint32 rmid);
    void dts_CChsSclRspLDQP(qint32 rmid, const QString& qpstr);
    void dts_CChsSclRspGONEXT(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGONEXT5(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGOEND(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGOPRES(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGOPRES5(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGOSTART(qint32 rmid, qint32 stpidx);
    void dts_CChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CChsSclRspCLMK(qint32 rmid);
    void dts_CChsSclRspSTDBG(qint32 rmid);
    void dts_CChsSclRspSTDED(qint32 rmid);
    // A student enters a school room: its tab with the room's whole state.
    void dts_CChsSclRspCMIN(const cchess::TKXCChsSclRoomState& state);
    // The teacher's school room of a number; null when it is not open.
    cchess::TKXCChsSclRoomTarget* get_CChsSclRoom(qint32 roomid) const;
    // The teacher's own room: new (20211) or with its whole state (20335).
    void dotrs_CChsCrtSCLRm(qint32 roomid, bool issound);
    void dotrs_CChsCrtSCLRm(const cchess::TKXCChsSclTeacherState& state);
    void dts_CChsRecMoveStone_FP(qint32 rmid, QPoint srcpt, QPoint dstpt);
    void dts_CChsRecAddMark_FP(qint32 rmid, QPoint srcpt, const QString& admk);
    void dts_CChsRecClrMark_FP(qint32 rmid);
    void dts_CChsRecEndFP_FP(qint32 rmid);

    // List answers.
    void dts_CCRspSGFUNLIST(qint32, qint32, qint32, const QList<TKXCCSgfUnInfo>&) {}
    void dts_CCRspSGFUNINFO(const QString&) {}
    void dts_CCRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXCCVidInfo>& list);
    void dts_CCRspVIDINFO(const QByteArray& vddata);
    void dts_CCRspVRGmQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list);
    void dts_CCRspBocQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list);
    void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<cchess::KXCChsQPList_Info>& list);
    void dts_CChsRspUserQPList(const QList<cchess::KXCChsQPList_Info>& list);
    void dts_CChsRspUserQPInfo(const QString& sgfinfo);
    void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo);
    void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);

    // ---- Relay and broadcast rooms (CKXCChsTrsBeanBoc.cpp)

    // Where the creators open these rooms; null: they open none.
    void setBocOpener(cchess::TKXCChsBocRoomOpener* opener) { bocOpener_ = opener; }
    // The rooms of a number, each of its own type and of Chinese chess; null for none.
    cchess::TFrameCCHSVRGMRmTarget* get_CCVRGmRoom(qint32 rmid) const;
    cchess::TFmCCVRBocRmTarget* get_CCVRBocRm(qint32 rmid) const;
    cchess::TFmCCVRBocLKOnRmTarget* get_CCVRBocLkOnRm(qint32 rmid) const;

    // Relay room senders.
    void dts_CCAppUPVRGmInfo(qint32 rmid, const cchess::KXCC_GAMEINFO& info);
    void dts_CCAppVRGmStart(qint32 rmid);
    void dts_CCAppVRGmGoSt(qint32 rmid, qint32 srx, qint32 sry, qint32 dsx, qint32 dsy, qint32 rdtm, qint32 rdsct,
                           qint32 bktm, qint32 bksct);
    void dts_CCAppVRGmPst(qint32 rmid);
    void dts_CCAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo);
    void dts_CCAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark);
    void dts_CCAppVRGmSvQP(qint32 rmid);
    void dts_CCAppVRGmExtRmMtRm(qint32 rmid);
    void dts_CCAppVRGmExtRmDelRm(qint32 rmid);
    void dts_CCAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid);

    // Relay room receivers.
    void dts_CCRspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd);
    void dts_CCRspVRGmCmAgn(qint32 rmid, const cchess::TKXCCRelayRestore& room);
    void dts_CCRspUPVRGmInfo(qint32 rmid, bool isok);
    void dts_CCRspVRGmStart(qint32 rmid, bool isok);
    void dts_CCRspVRGmOver(qint32 rmid, bool isok);
    void dts_CCRspVRGmSvQP(qint32 rmid, bool isok);
    void dts_CCRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid, qint32 retid);

    // Broadcast senders: creation, the commentator's board, diagrams, leaving.
    void dts_CCAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd);
    void dts_CCAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    void dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CCAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_CCAppBOCMngClrMark(qint32 rmid);
    void dts_CCAppBOCMngBkOne(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngBk5(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngBkSt(qint32 rmid);
    void dts_CCAppBOCMngGNOne(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngGN5(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngGNLst(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngJump(qint32 rmid, qint32 stidx);
    void dts_CCAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo);
    void dts_CCAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid);
    void dts_CCAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid);
    void dts_CCBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid);
    void dts_CCTsBocNmUserAppExtRm(qint32 bocrmid, qint32 rmid);

    // Broadcast receivers: the rooms opened, the relayed game, the
    // commentator's board.
    void dts_CCCrtVRBocRoom(const cchess::TKXCCBocOpening& opening);
    void dts_CCRspBocMngCnBoc(const cchess::TKXCCBocOpening& opening);
    void dts_CCCrtVRBocLkOnRoom(const cchess::TKXCCBocOpening& opening);
    void dts_CCRspBOCGmInfoChange(qint32 rmid, const cchess::KXCC_GAMEINFO& gminfo);
    void dts_CCRspBOCGmStart(qint32 rmid);
    void dts_CCRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm,
                            qint32 rdsct, qint32 bklftm, qint32 bksct);
    void dts_CCRspBOCRegtOne(qint32 rmid);
    void dts_CCRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo);
    void dts_CCRspBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);
    void dts_CCRspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    void dts_CCRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CCRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_CCRspBOCMngClrMark(qint32 rmid);
    void dts_CCRspBOCMngBkOne(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngBk5(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngBkSt(qint32 rmid);
    void dts_CCRspBOCMngGNOne(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngGN5(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngGNLst(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngJump(qint32 rmid, qint32 stidx);
    void dts_CCRspBOCMngMtExtRm(qint32 rmid);
    void dts_CCRspBOCMngDelExtRm(qint32 rmid);
    void dts_CCRspBOCMngCnBocLkOn(qint32 rmid, const QString& usid);

    static constexpr qint32 kTrsApply = 20001;
    static constexpr qint32 kTrsCrtGameRoom = 20040;
    static constexpr qint32 kTrsCrtClassRoom = 20041;
    static constexpr qint32 kTrsCrtVirtualRoom = 20111;

    // Draws 0 or 1 for a random colour; tests set their own.
    using RandomBit = std::function<qint32()>;
    void setRandomBit(RandomBit bit) { randomBit_ = std::move(bit); }

private:
    static RandomBit defaultRandomBit();
    const platform::LanguageTexts& lang() const { return texts(); }
    // The play room of a number on the tabs when the host knows it.
    cchess::TFrameCCHSPlayRoomTarget* playRoom(qint32 roomid) const;
    // A Chinese chess frame of a number wherever it is shown.
    cchess::TKXCChsFrameTarget* chsFrame(qint32 roomid) const;
    // The students' school room of a number on the tabs, or null.
    cchess::TKXCChsSclLkOnTarget* sclLkOnRoom(qint32 roomid) const;
    void send(qint32 trsid, const QStringList& fields) { sendTrs(trsid, fields); }
    void sendConditions(qint32 trsid, qint32 roomid, const cchess::TKXCChsGameRuleInfo& rule);
    // The owner's first conditions dialog.
    void firstConsult(qint32 roomid, cchess::TKXCChsConsultRequest request, const QString& userother);
    // Proposed (or, changed, counter-proposed) conditions received.
    void receivedConditions(qint32 roomid, const cchess::TKXCChsGameRuleInfo& ruleinfo, bool changed);
    void endNegotiation(cchess::TFrameCCHSPlayRoomTarget& room, qint32 roomid, bool isself);
    // Fills the challenger and names the other player of a negotiation.
    const TKXGoUserInfo* negotiationPartner(cchess::TFrameCCHSPlayRoomTarget& room);
    // The play room with owner, challenger and rules, else null.
    cchess::TFrameCCHSPlayRoomTarget* pairedRoom(qint32 rmid) const;
    QString reGmCaption(qint32 rmid) const;
    // Asks the rematch question and sends the answer; on agreement the own
    // colour (and the game kind when given) change.
    void askReGm(qint32 rmid, const QString& question, qint32 agreedColour, const std::optional<qint32>& gmtp,
                 qint32 ownerTrs, qint32 rivalTrs);
    void receiveReGmAnswer(qint32 rmid, bool isok, qint32 startTrs);
    void watchersReGmStart(qint32 rmid, const std::optional<qint32>& gmtp, const QString& rdusid,
                           const QString& bkusid);
    template <typename Line>
    void showChat(qint32 roomid, const QString& userid, const Line& line);
    // A new play room tab with its number; null when none can be made.
    cchess::TFrameCCHSPlayRoomTarget* newPlayRoom(qint32 roomid);
    cchess::TFrameCCHSPlayRoomTarget* newWatchRoom(qint32 roomid, const QStringList& uslist);

    cchess::TKXCChsHost* host_ = nullptr;
    TKXCChsListTarget* lists_ = nullptr;
    cchess::TKXCChsBocRoomOpener* bocOpener_ = nullptr;
    // The commentator's room of a number, else the watchers' room.
    cchess::TKXCCBocGameTarget* bocGameRoom(qint32 rmid) const;
    // Sets a new broadcast room up from an opening; false without a room.
    bool iniBocRoom(cchess::TKXCCBocGameTarget* room, const cchess::TKXCCBocOpening& opening);
    RandomBit randomBit_ = defaultRandomBit();
};

// Registers every Chinese chess message class of the hall, play, review and
// list messages with the handler.
void registerCChsHallMessages(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler);
