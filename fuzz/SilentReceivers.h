/*
 * Gives message decoders something to call when nobody needs the result: each class derives from
 * one receiver interface and overrides its calls with bodies that are empty or return a constant.
 * Control comes in through the base class and goes straight back, so an input exercises the
 * decoding and the building of the arguments, not a reaction to them. The classes add no fields,
 * keep no argument and call nothing back. They therefore share no state, need no order of calls
 * and carry nothing from one input to the next. Three calls return a value, and only through these
 * can a receiver here steer its caller.
 */
#pragma once

// Receivers that take every call and do nothing, for the message classes
// whose receivers the protocol tests keep to themselves.

#include "client/net/ConnectionMessages.h"
#include "client/protocol/ContestGameTargets.h"
#include "client/protocol/ContestListMessages.h"
#include "client/protocol/ContestScoreMessages.h"
#include "client/protocol/BetMessages.h"
#include "client/protocol/EconomyMessages.h"
#include "client/protocol/RewardRoomMessages.h"
#include "client/protocol/GoRecordTargets.h"
#include "client/protocol/GroupContestMessages.h"
#include "client/protocol/GroupFundMessages.h"
#include "client/protocol/GroupMessages.h"
#include "client/protocol/LeagueMessages.h"
#include "client/protocol/MailMessages.h"
#include "client/protocol/RecordAccessMessages.h"
#include "client/protocol/UserContestMessages.h"
#include "client/protocol/WebBroadcastMessages.h"

namespace fuzz {

// Each method is marked override, here and in the classes below, so a signature changed in the
// base stops the build instead of leaving a function that is never called. A call added to the
// base as pure virtual needs an empty body here too, or the class becomes abstract and no object
// of it can be made.
class Mail final : public TKXUsMailRecvTarget {
public:
    // The five lists have one type, so only their position tells them apart. They come by
    // reference and are not kept, so the caller may free them as soon as the call returns.
    void dRec_MailFstReq(const TKXUsMailList&, const TKXUsMailList&, const TKXUsMailList&, const TKXUsMailList&,
                         const TKXUsMailList&) override {}
    void dRec_MailReqMore(qint32, const TKXUsMailList&) override {}
    void dRec_MailClrCont(qint32, qint32, const QString&, const QString&) override {}
    void dRec_MailSend(qint32, const QString&, bool, const QString&, const QString&, const QString&,
                       const QString&) override {}
    void dRec_MailNew(const TKXUsMailInfo&) override {}
    void dRec_MailToFav(qint32, qint32, const QString&) override {}
    void dRec_MailToRpt(qint32, qint32, const QString&) override {}
    // The list comes as a pointer, unlike the references elsewhere in this class. It is never
    // dereferenced, so null is accepted here; a body that reads it would first have to settle what
    // null means.
    void dRec_MailBoxSelDel(qint32, qint32, const QStringList*) override {}
    void dRec_MailBoxAllDel(qint32, qint32) override {}
    void dRec_GrpMultMail(qint32, qint32) override {}
};

// Each interface has its own class, even for a single call, so a target makes just the receivers
// its messages need. The bodies stand inside the class and are thus implicitly inline, which lets
// several sources of one program include this header.
class WebBroadcast final : public TKXWebBocTarget {
public:
    void doRec_CrtNetBocRm(qint32, qint32, const QString&, const QString&) override {}
};

// The bool from net_SendMsg and the id from ownUserId are what the connection messages can act on.
// The other calls return void, so the caller goes on the same way after them whatever the input
// held.
class Connection final : public ConnectionReceiver {
public:
    // Reports success without touching the socket or the bytes, so the caller goes on as after a
    // send that worked. Returning false instead would lead the same inputs down the caller's path
    // for a failed send, and so change what they cover.
    bool net_SendMsg(NetSocket, const QByteArray&) override { return true; }
    void optLogin_RecNmPort(qint32) override {}
    void dotrs_Login_SRtn(qint32, qint32, qint32, const QString&) override {}
    void dts_RecLoginSussOver() override {}
    void dts_DRec_TrsSvKey(qint32, const QString&, const QString&) override {}
    void dts_RecServerHeartBeatInfo() override {}
    // Closes and resets nothing: whatever state the caller had at this point is still there
    // afterwards, and further messages may be handed to the same object.
    void dts_AbnormalDisConnect() override {}
    void dotrs_UDPOK() override {}
    // The braces make a null QString. Compared with an id such as u1002 it is unequal, while an
    // empty id decoded from an input is equal to it, so an input can still reach both sides of
    // such a comparison. The const is part of the signature that override checks.
    QString ownUserId() const override { return {}; }
};

// Answers and errors end alike in an empty body, so a target using this class sees from it neither
// which call came nor how often. One that has to check the calls needs a receiver that records
// them, as Recorder does in ReceiveQueueFuzz.cpp; since this class is final, it must derive from
// the interface and not from here.
class ContestScores final : public TKXZKScrCntTarget {
public:
    void dRec_IniScoreUs(const QString&, qint32, qint32, qint32) override {}
    void dRec_IniScoreUs_Error(qint32) override {}
    // A vector picks this overload, a single record with a bool the next one. Keep both:
    // overriding just one would hide the base's other overload from calls made through this class.
    void rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>&) override {}
    void rec_RgsStcInfo(const TZkCtRgsStsInfo&, bool) override {}
    void rec_AppScrCnt_Ok(const TKXZKScrCntAppOk&) override {}
    void rec_AppScrCntError(qint32, qint32) override {}
    void rec_CancelScrCnt_Ok(qint32, const TKXZKCntMoney&) override {}
    void rec_CancelScrCntError(qint32, qint32) override {}
    void zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt&) override {}
    void rec_ScrCntStgOver(const TKXZKScrCntStgOver&) override {}
    void rec_ScrCntDel(const QString&) override {}
    void zkcnt_Rec_SelfCtScrChg(qint32, qint32) override {}
    void dRec_ZKScrCntAtvNow(bool) override {}
    // The number of arguments picks the overload: (7, money, true, 1, 2) lands here and (7) alone
    // in the next method. Default arguments added here could make the short call ambiguous.
    void rec_AppDBScrCnt_Ok(qint32, const TKXZKCntMoney&, bool, qint32, qint32) override {}
    void rec_AppDBScrCnt_Ok(qint32) override {}
    void rec_AppDBScrCntError(qint32, qint32) override {}
    // Chosen in the same way: a number with a TKXZKCntMoney comes here, a number alone goes to the
    // next method. rec_CancelScrCnt_Ok, without DB in its name, has just the longer form.
    void rec_CancelDBScrCnt_Ok(qint32, const TKXZKCntMoney&) override {}
    void rec_CancelDBScrCnt_Ok(qint32) override {}
    void rec_CancelDBScrCntError(qint32, qint32) override {}
    void rec_NewScrCnt(const TKXZKContestInfo&, const TKXZKGameInfo&) override {}
    void rec_SelfDBScrCntOver(const TKXZKDBScrGmOver&) override {}
    void rec_DBScrCntOver(const QString&) override {}
    void zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt&) override {}
    void zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin&) override {}
    void zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk&) override {}
    void zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel&) override {}
    void ntRec_AppScrPtpError(qint32) override {}
    void ntRec_CancelScrPtpError(qint32) override {}
};

// One interface declares both the JSPS and the JSGRP calls, so one object takes both. Nothing is
// remembered between them: a change or a deletion for an id that no list has named is taken like
// any other.
class Leagues final : public TKXZKJSCntTarget {
public:
    void dRec_JSPSCnt_InfoLst(const TKXZKContestInfo&, const std::vector<TKXZKContestInfo>&) override {}
    void dRec_JSPSCnt_Del(const TKXZKJSDelete&) override {}
    void dRec_JSPSCnt_StgMng(const QString&, const QString&, qint32) override {}
    void dRec_JSPSCnt_GMActive(const QString&, const QString&, qint32) override {}
    void dRec_JSCnt_UpdInfo(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void dRec_JSPSCnt_VtIfLst(const QString&, const QString&, const std::vector<TKXZKCntUsVsTableInfo>&) override {}
    void dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe&) override {}
    void dRec_JSCnt_UsPtpInfo(const QString&, const QString&, const std::vector<TKXZKCntUserJSClrPtInfo>&) override {}
    void dRec_JSCnt_UpdUsPtpInfo(const QString&, const QString&, const TKXZKCntUserJSClrPtInfo&) override {}
    void dRec_JSPSCnt_AppPt(const QString&, const QString&) override {}
    void dRec_JSPSCnt_AppPtError(const QString&, qint32) override {}
    void dRec_JSPSCnt_RdyGm(const QString&) override {}
    void dRec_JSPSCnt_RdyGmError(const QString&, qint32) override {}
    void dRec_JSPSCnt_CnclRdyGm(const QString&) override {}
    void dRec_JSPSCnt_CnclRdyGmError(const QString&, qint32) override {}
    void dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>&) override {}
    void dRec_JSPSCnt_CntGmDel(const QString&, const QString&, bool, const QStringList&) override {}
    void dRec_JSPSCnt_PtpSelfChange(const QString&, const QString&, qint32, qint32) override {}
    void dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo&, const std::vector<TKXZKContestInfo>&) override {}
    void dRec_JSGRPCnt_Del(const TKXZKJSDelete&) override {}
    void dRec_JSGRPCnt_StgMng(const QString&, const QString&, qint32) override {}
    // Has the shape of dRec_JSPSCnt_VtIfLst but another element type. The two vectors do not
    // convert into each other, so a list passed to the wrong one of the two does not compile.
    void dRec_JSGRPCnt_VtIfLst(const QString&, const QString&, const std::vector<TKXZKCntGrpVsTableInfo>&) override {}
    void dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe&) override {}
    // Here the elements are TKXZKCntUsVsTableInfo, as in dRec_JSPSCnt_VtIfLst, although the name
    // says Grp. The two parameter lists are identical, so only the method name keeps these calls
    // apart.
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString&, const QString&,
                                    const std::vector<TKXZKCntUsVsTableInfo>&) override {}
    void dRec_JSGRPCnt_GRPVtRstIf(const QString&, const QString&, qint32, qint32, const QString&) override {}
    void dRec_JSGRPCnt_VtIfChg(const QString&, const QString&, const QString&, qint32, const QString&) override {}
    void dRec_GrpCnt_AppJSPtp(const QString&, const QString&, qint32, qint32) override {}
    void dRec_GrpCnt_AppUsVtp(const QString&, const QString&, qint32, qint32, const QStringList&) override {}
    void dRec_JSCnt_MngError(qint32, qint32) override {}
};

// Holds no game, so calls may come in whatever order an input gives: a stone before
// dts_GoZKGm_CmStRm or after dts_GoZKGm_RecGameOver is taken without complaint.
class ContestGames final : public TKXZKCtGmTarget {
public:
    // Returned by value and made anew at each call, so the caller holds nothing that depends on
    // this object's lifetime. It gives the same answer as Connection::ownUserId, which keeps the
    // two receivers consistent when a target uses both.
    QString selfUserId() const override { return {}; }
    void dRec_ZKGm_GmReady(qint32, qint32, bool) override {}
    void dRec_ZKGm_GmGusFst(qint32, bool) override {}
    void dRec_ZKGm_GmStart(qint32, const QString&, const QString&, bool, qint32, qint32, qint32, qint32) override {}
    void dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted&) override {}
    void dRec_UsRjtGm(qint32, const QString&) override {}
    void dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState&) override {}
    // The numbers are neither checked nor used as an index. Zero, -1 or the largest qint32 pass
    // alike, so a value out of range shows up only if the code before this call trips over it.
    void dts_GoZKGm_RecGoStone(qint32, const QString&, qint32, qint32, qint32, qint32, qint32) override {}
    void dts_GoZKGm_RecCalcReq(qint32, const QString&) override {}
    void dts_GoZKGm_RecCalcRsp(qint32, const QString&, bool) override {}
    void dts_GoZKGm_RecCalcDdStn(qint32, qint32, qint32) override {}
    void dts_GoZKGm_RecCalcDBAlive(qint32, qint32, qint32) override {}
    void dts_GoZKGm_RecCalOver(qint32, const QString&) override {}
    void dts_GoZKGm_RecResult(qint32, const QString&, const QString&) override {}
    void dts_GoZKGm_RecGmCtn(qint32) override {}
    void dts_GoZKGm_RecGameOver(qint32, const QString&, const QString&) override {}
    void dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack&) override {}
    void dts_GoZKGm_RecStdOff(qint32, const QString&) override {}
    void dts_GoZKGm_RecRspStdOff(qint32, const QString&, bool) override {}
};

// These calls carry whole lists and objects. The arguments must exist before the call is made, so
// they are built in full although nothing here looks at them.
class ContestLists final : public TKXZKCntListTarget {
public:
    void rec_CntUsListInfo(const QString&, const std::vector<TKXZKCsmCntUserInfo>&) override {}
    void rec_JSPS_RstListInfo(const QString&, const std::vector<TKXZKCsmCntUserInfo>&) override {}
    void rec_JSGRP_RstListInfo(const QString&, const std::vector<TKXZKCntUntJSGrpInfo>&) override {}
    void zkcnt_Rec_JSPSLastGmOverChpIf(const QString&, const TKXZKCsmCntUserInfo&,
                                       const TKXZKCsmCntUserInfo&) override {}
    void dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>&) override {}
    void zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState&) override {}
    void dRec_CngGmStsChange(const QString&, const QString&, qint32, qint32, const QString&) override {}
    void zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo&) override {}
};

// Lists, strings and bytes are dropped unread, so a list that is empty or has repeated entries
// makes no difference at this end.
class GoRecords final : public TKXGoRecordTarget {
public:
    void dotrs_GetRspUserSGFListSingle(const GoSgfList&) override {}
    // The string is not parsed here, whatever it holds. The record reader has targets of its own
    // in SgfFuzz.cpp and SgfUnitFuzz.cpp.
    void dotrs_GetRspUserSGFInfoSingle(const QString&) override {}
    void dts_GOSclRspQPLIST(const QString&, qint32, const GoSgfList&) override {}
    void dts_GOSclRspQPINFO(qint32, const QString&) override {}
    void dts_GORspVRGmQPList(qint32, const GoVRGmQPList&) override {}
    void dts_GORspBocQPList(qint32, const GoVRGmQPList&) override {}
    void dts_GORspVRGmQPInfo(qint32, const QString&, const GoDiagramList&) override {}
    void dts_GORspBocQPInfo(qint32, const QString&, const GoDiagramList&) override {}
    void dotrs_RspSRVSGFUNLIST(qint32, qint32, qint32, const QList<TKXGoSgfUnInfo>&) override {}
    void dotrs_RspSRVSGFUNINFO(const QString&) override {}
    void dotrs_RspSRVVIDLIST(qint32, qint32, qint32, const QList<TKXGoVidInfo>&) override {}
    // Neither the size nor the content of the bytes is looked at, and no copy is made, so a large
    // array costs nothing more at this point.
    void dotrs_RspSRVVIDINFO(const QByteArray&) override {}
};

class RecordAccess final : public TKXRecordAccessTarget {
public:
    void doRec_GpOw_RdUnLst(qint32, qint32, const QList<TKXGrpOwnRdUnCut>&) override {}
    void doRec_UsCms_Qry(const TKXUsCsmFee&) override {}
    // Takes the same TKXUsCsmFee as doRec_UsCms_Qry with a number added, so the caller has to
    // build that object for the error call as well.
    void doRec_UsCms_QryErr(const TKXUsCsmFee&, qint32) override {}
};

// Many calls here have a partner whose name ends in Err or Error. Both do nothing, so this class
// does not show whether a message was accepted or refused.
class UserContests final : public TKXZKCmCTarget {
public:
    void dRec_CmC_AppCrt(const TKXZKContestInfo&) override {}
    void dRec_CmC_AppCrt_Err(qint32, qint32) override {}
    void dRec_CmC_ApClrIf(qint32, const TKXZKCsmCntClrInfo&) override {}
    void dRec_CmC_ApClrIf_Err(qint32, qint32) override {}
    void dRec_CmC_AppRgs(const QString&, const QString&, const QString&, qint32) override {}
    void dRec_CmC_AppRgsErr(const QString&, qint32) override {}
    void dRec_CmC_AddIvt(const QString&, qint32, const QString&, const QString&, qint32, const QString&) override {}
    void dRec_CmC_AddIvtErr(const QString&, qint32, qint32) override {}
    void dRec_CmC_UpdIvt(const QString&, const QString&, qint32) override {}
    void dRec_CmC_UpdIvtErr(qint32) override {}
    void dRec_Cmc_MngRmDel(const QString&, qint32) override {}
    void dRec_Cmc_MngSpcGtmLst(const QString&, const QString&) override {}
    void dRec_Cmc_MngSpcGtmLst_Err(const QString&, qint32) override {}
    void dRec_Cmc_MngSpcPlgDws(const QString&, qint32) override {}
    void dRec_Cmc_MngSpcPlgDws_Err(const QString&, qint32) override {}
    void dRec_CmC_Ope(const TKXZKCmCStgOpe&) override {}
    void dRec_CmC_OpeError(const QString&, qint32, qint32) override {}
    void dRec_CmC_RgsUsUpd(const QString&, qint32, const QStringList&) override {}
    void dRec_CmC_RgsUsUpdErr(qint32) override {}
    // This method and the next begin with dRed where the others have dRec, and the names mix CmC
    // with Cmc. Keep the spelling: override ties each method to the base by its exact name, so
    // changing it here alone breaks the build.
    void dRed_Cmc_MngVdCnt(const QString&, qint32, const QList<qint32>&) override {}
    void dRed_Cmc_MngVdCntErr(const QString&, qint32) override {}
    // The lengths of the two vectors are not compared: three entries in one and none in the other
    // pass like a matching pair.
    void dRec_CmC_CsVtbLstOk(const QString&, qint32, const std::vector<TKXZKCntUsVsTableInfo>&,
                             const std::vector<TDbListStrPkg>&) override {}
    void dRec_CmC_CsVtbLstErr(const QString&, qint32) override {}
    void dRec_CmC_VtbOpe(const TKXZKCmCVtbOpe&) override {}
    void dRec_CmC_VtbOpeErr(qint32) override {}
    void dRec_CmC_StgIfUpd(const QString&, const QString&) override {}
    void dRec_CmC_StgIfUpd_Err(qint32) override {}
    void dRec_CmC_GmTmUpd(const QString&, const TKXOrvanGmTmMng&) override {}
    void dRec_CmC_GmTmUpd_Err(qint32) override {}
    void dRec_CmC_GdbNmOverOk(const QString&, const QString&, const QString&, qint32) override {}
    void dRec_CmC_GdbNmOverErr(const QString&, qint32) override {}
    void dRec_Cmc_MngPreDelOk(const QString&, const QString&) override {}
    void dRec_Cmc_MngPreDelErr(const QString&, qint32) override {}
    void dRec_Cmc_MngDestroyOk(const QString&) override {}
    void dRec_Cmc_MngDestroyErr(const QString&, qint32) override {}
    void dRec_CmC_CsToNextRnd(const QString&, const std::vector<TKXZKCntUsVsTableInfo>&) override {}
    // Differs from dRec_Cmc_MngURgs by one more number before the two string lists. The lists
    // share a type, so their order is all that tells them apart.
    void dRec_Cmc_MngURgsOpe(const QString&, qint32, qint32, const QStringList&, const QStringList&) override {}
    void dRec_Cmc_MngURgs(const QString&, qint32, const QStringList&, const QStringList&) override {}
    void dRec_CmC_RgsUsMove(const QString&, qint32, qint32, const QStringList&) override {}
    void dRec_CmC_RgsUsMoveErr(qint32) override {}
    void dRec_Cmc_PlgRdyOrNotGm(const QString&, bool, qint32) override {}
    void dRec_Cmc_PlgActvGm(const QString&, bool, qint32) override {}
    void dRec_Cmc_PlgUsStChg(const TKXZKCmCPlgUsSt&) override {}
};

// No member or branch is stored, so dRec_GnGrp_DelBranch or dRec_GnGrp_MvUserToBranch with an
// unknown number fails no lookup here.
class Groups final : public TKXGroupRecvTarget {
public:
    void dRec_GnGrp_InfoList(const TKXGrpInfoList&) override {}
    void dRec_GnGrp_AppOrVteInfoList(qint32, const TKXGrpAppOrVteList&) override {}
    void dRec_GnGrp_ApVtGpClrList(qint32, const TKXGrpAppOrVteList&, const TKXGrpInfoList&) override {}
    // Both lists are passed whatever the leading bool says, and the same empty body runs for true
    // and false.
    void dRec_GnGrp_SfInfo(bool, qint32, const QString&, const QString&, const QString&, const TKXGrpUnitList&,
                           const TKXGrpUserList&) override {}
    void dRec_GnGrp_NewAppInfo(const QString&, const QString&, const QString&) override {}
    void dRec_GnGrp_NewVteInfo(qint32, const QString&) override {}
    void dRec_GnGrp_NewPeopleCmIn(const KXUsGrp_GUser&) override {}
    void dRec_GnGrp_CrtNewBranch(const KXUsGrp_GUnit&) override {}
    void dRec_GnGrp_DelBranch(qint32) override {}
    void dRec_GnGrp_RenBchName(qint32, const QString&) override {}
    void dRec_GnGrp_AsOrRvkBchMng(qint32, const QString&) override {}
    void dRec_GnGrp_MvUserToBranch(qint32, qint32, const QStringList&) override {}
    void dRec_GnGrp_AsDpMng(const QStringList&) override {}
    void dRec_GnGrp_RvkDpMng(const QStringList&) override {}
    void dRec_GnGrp_TickOffUser(const QStringList&) override {}
    void dRec_GnGrp_UserLeave(const QString&) override {}
    // Takes a TKXGrpOpe beside the number, so one method serves errors of different operations.
    // GroupFund below has a separate error method for each case instead, with the number alone.
    void dRec_GnGrp_Err(TKXGrpOpe, qint32) override {}
};

// Keeps no balance and no list of items, so the figures in one call are never checked against
// those of an earlier one.
class Economy final : public TKXEconomyTarget {
public:
    void dts_ZKMny_RspUserHold(const QString&, const TKXMnyBalances&) override {}
    void dts_ZKMny_RspTrsMny(const QString&, const TKXMnyBalances&) override {}
    void dts_ZKMny_RspSendMny(const TKXMnyGiven&) override {}
    void dts_ZKMny_RspRecMny(const TKXMnyGiven&) override {}
    void dRec_Sts_SysAllLst(qint32, const TZKPropsCtList&, const QList<TZKPropsNetPtIf>&) override {}
    void dRec_Sts_BuyStsWGold(qint32, const QString&, const TZKPropsCtList&, const TZKPropsCtList&) override {}
    void dRec_Sts_BuyStsWGold_Err(qint32, qint32) override {}
    void dRec_Sts_ChgStsWDmd(qint32, const QString&, const TZKPropsCtList&, const TZKPropsCtList&) override {}
    void dRec_Sts_ChgStsWDmd_Err(qint32, qint32) override {}
    void dRec_Sts_RcyStsWCop(qint32, const QString&, const TZKPropsCtList&) override {}
    void dRec_Sts_RcyStsWCop_Err(qint32, qint32) override {}
    void dRec_Sts_SysRwdIf(qint32, qint32) override {}
    void dRec_Sts_Lck(qint32, const QList<qint32>&, const TZKPropsCtList&) override {}
    void dRec_Sts_LckErr(qint32, qint32, qint32) override {}
    void dRec_Sts_UsInf(qint32, qint32, const QString&) override {}
    void dRec_Sts_SfOwnUpd(const TZKPropsCtList&) override {}
};

class Bets final : public TKXBetTarget {
public:
    void dts_ZKMny_RspRmidToBet(const TKXBetAnswer&) override {}
    void dts_ZKMny_RecBetPftLos(const TKXBetSettled&) override {}
    void dRec_NwBet_BsIf(const TKXZKRmBetBsInfo&) override {}
    // The first three numbers share one type, so only position tells them apart: (1, 2, 3) and (3,
    // 2, 1) compile equally well and are dropped equally here.
    void dRec_NwBet_BsIfChg(qint32, qint32, qint32, const QString&, const QString&, qint32, const QString&,
                            qint32) override {}
    void dRec_NwBet_BsClrIf(qint32, const TKXZKRmBetClrInfo&) override {}
    void dRec_NwBet_ToBetErr(qint32, qint32) override {}
};

// No room is opened by the entry calls, so the calls that change or delete one need no entry
// before them.
class RewardRooms final : public TKXRewardRoomTarget {
public:
    void dRec_CmInLotteryRm(const TKXLotteryRoomEntry&) override {}
    void dRec_BuyLottery(qint32, qint32, qint32, qint32) override {}
    void dRec_BuyLottery_Error(qint32, qint32) override {}
    void dRec_LotRmChged(qint32, bool, const TKXLotteryList&) override {}
    void dRec_LotSelfRwd(qint32, qint32, qint32, qint32) override {}
    void dRec_LotStgOver(qint32, qint32, qint32, qint32, const TKXLotteryList&) override {}
    // The number is not looked up, so deleting a room twice, or one that was never entered, has no
    // effect here.
    void dRec_LotRmDel(qint32) override {}
    void dRec_CmInReWardRm(const TKXRewardRoomEntry&) override {}
    void dRec_OpenBox(qint32, qint32, qint32, const TKXMnyBalances&) override {}
    void dRec_OpenBox_Error(qint32, qint32) override {}
    void dRec_RewardRmChged(qint32, qint32, qint32, const TKXUserRewardInfo&) override {}
    void dRec_RewardRmDel(qint32) override {}
    void dRec_RewardRmNewOpen(qint32, qint32, qint32) override {}
    void dRec_RWOVTMCT(qint32, qint32) override {}
};

// Error calls carry a bare number, and the method name alone tells which request it belongs to; a
// new kind of error in the interface therefore means a new method here.
class GroupFund final : public TKXGroupFundRecvTarget {
public:
    void dRec_GnGrp_GpFndChg(const QString&) override {}
    void dRec_GnGrp_UsSdMnyToGrp(const TKXZKGroupRcMnyObj&, const QString&, const QString&, qint32, qint32) override {}
    void dRec_GnGrp_ErrUsSdMnyToGrp(qint32) override {}
    void dRec_GnGrp_HisRcMnyRcd(const TKXGrpRcMnyList&) override {}
    void dRec_GnGrp_HisWnCntRcd(const TKXGrpWinCntList&) override {}
    void dRec_GnGrp_HisBetRsRcd(const TKXGrpBetList&) override {}
    void dRec_GnGrp_HisCumstRcd(const TKXGrpCstmList&) override {}
    void dRec_GnGrp_HisDpMnyRcd(const TKXGrpDspMnyList&) override {}
    void dRec_GnGrp_DspMnyOpeOk(const TKXZKGroupDspMnyObj&) override {}
    void dRec_GnGrp_ErrDspMnyOpe(qint32) override {}
    // Takes the same object as dRec_GnGrp_DspMnyOpeOk with a number before it. The names differ,
    // so these are two separate calls and not overloads.
    void dRec_GnGrp_DspMnyOthUsOk(qint32, const TKXZKGroupDspMnyObj&) override {}
    void dRec_GnGrp_DspMnyOthUsErr(qint32) override {}
    void dRec_GnGrp_VdMnyOpeUser(const QString&) override {}
    void dRec_GnGrp_ErrVdMnyOpeUser(qint32) override {}
};

class GroupContests final : public TKXGroupContestRecvTarget {
public:
    void dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo&) override {}
    // The vector may be empty, and its length is not compared with the number before it: 5 with no
    // elements passes.
    void dRec_GrpCnt_JSCtInfo(qint32, const std::vector<TKXGrpBchCntClrInfo>&) override {}
};

}  // namespace fuzz
