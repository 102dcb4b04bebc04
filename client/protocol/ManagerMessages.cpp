#include "ManagerMessages.h"

#include "client/net/BodyReader.h"
#include "client/net/HallOps.h"
#include "client/net/MailOps.h"
#include "client/net/ManagerOps.h"

namespace {

using K = FieldKind;

// [user id, user id or text]: both Strings.
bool readTwoStrings(const TKXGONETSERMessage& recmsg, QString& first, QString& second) {
    BodyReader r(recmsg);
    first = r.string(0);
    second = r.string(1);
    return r.ok();
}

}  // namespace

qint32 TXAct_USCMD::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    QString userid, cmdmsg;
    if (readTwoStrings(recmsg, userid, cmdmsg)) form().do_ReceiveUsCmd(userid, cmdmsg);
    return 0;
}

bool TXAct_USCMD::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpUserCommand, parmeters, {K::String, K::String});
}

qint32 TKXGONTAct_SDSHORTMSG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    QString usid, shdmsg;
    if (readTwoStrings(recmsg, usid, shdmsg)) form().dotrs_UserRecSendShortMsg(usid, shdmsg);
    return 0;
}

bool TKXGONTAct_SDSHORTMSG::do_SendTrs(const QStringList& parmeters) {
    return sendList(mailops::kOpShortMessage, parmeters, {K::String, K::String});
}

qint32 TKXGONTAct_RMOWNERTICKOFF::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) form().dotrs_UserRecTickOffRm(*rmid, true);
    return 0;
}

bool TKXGONTAct_RMOWNERTICKOFF::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpOwnerKick, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_RMOWNERFORBITMSG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) form().dotrs_UserRecForbidMsg(*rmid, true);
    return 0;
}

bool TKXGONTAct_RMOWNERFORBITMSG::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpOwnerForbid, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_RMOWNERPERMITMSG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) form().dotrs_UserRecPermitMsg(*rmid);
    return 0;
}

bool TKXGONTAct_RMOWNERPERMITMSG::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpOwnerPermit, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_NTMNGTKUSRM::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) form().dotrs_UserRecTickOffRm(*rmid, false);
    return 0;
}

bool TKXGONTAct_NTMNGTKUSRM::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpMngKickRoom, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_NTMNGTKUSPTFM::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 pmttm = r.integer(1);
    const bool istick = r.boolean(2);
    if (r.ok()) form().dts_RecIsTickOffPtFm(pmttm, istick);
    return 0;
}

bool TKXGONTAct_NTMNGTKUSPTFM::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpMngKickPlatform, parmeters, {K::String, K::Integer, K::Boolean});
}

qint32 TKXGONTAct_NTMNGFBTMSGUSPTFM::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 pmttm = r.integer(1);
    const bool isfbt = r.boolean(2);
    const bool ismngope = r.boolean(3);
    if (r.ok()) form().dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
    return 0;
}

bool TKXGONTAct_NTMNGFBTMSGUSPTFM::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpMngForbidChat, parmeters, {K::String, K::Integer, K::Boolean});
}

qint32 TKXGONTAct_NTMNGJDGGMLOSS::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const qint32 resid = r.integer(1);
    if (r.ok()) form().net_GMRMNtMngResult(rmid, resid);
    return 0;
}

bool TKXGONTAct_NTMNGJDGGMLOSS::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpMngJudge, parmeters, {K::Integer, K::Integer});
}

qint32 TKXGONTAct_USCALLNTMNG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 callrst = r.integer(2);
    if (r.ok()) form().dotrs_NtMngBeCalled(rmid, usid, callrst);
    return 0;
}

bool TKXGONTAct_USCALLNTMNG::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpCallManager, parmeters, {K::Integer, K::String, K::Integer, K::String});
}

qint32 TXAct_MngSysMsg::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const bool isonlyhall = r.boolean(0);
    const bool isrmidcm = r.boolean(1);
    const qint32 rmid = r.integer(2);
    const QString webmsg = r.string(3);
    if (r.ok()) handler().dRec_MngSysMsg(isonlyhall, isrmidcm, rmid, webmsg);
    return 0;
}

bool TXAct_MngSysMsg::do_SendTrs(const QStringList& parmeters) {
    return sendList(managerops::kOpMngSysMsg, parmeters, {K::Boolean, K::Boolean, K::Integer, K::String});
}

bool TXAct_SELFISCANMSG::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(managerops::kOpSelfCanChat, parmeters, K::String);
}

qint32 TXAct_MngOpeRst::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rstmk = r.integer(0);
    const qint32 opemk = r.integer(1);
    const QString usid = r.string(2);
    const QString usnick = r.string(3);
    const qint32 optm = r.integer(4);
    if (r.ok()) handler().dRec_MngOpeRst(rstmk, opemk, usid, usnick, optm);
    return 0;
}

void registerManagerMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TXAct_USCMD>("TXAct_USCMD", handler);
    root.registerClassOf<TKXGONTAct_SDSHORTMSG>("TKXGONTAct_SDSHORTMSG", handler);
    root.registerClassOf<TKXGONTAct_RMOWNERTICKOFF>("TKXGONTAct_RMOWNERTICKOFF", handler);
    root.registerClassOf<TKXGONTAct_RMOWNERFORBITMSG>("TKXGONTAct_RMOWNERFORBITMSG", handler);
    root.registerClassOf<TKXGONTAct_RMOWNERPERMITMSG>("TKXGONTAct_RMOWNERPERMITMSG", handler);
    root.registerClassOf<TKXGONTAct_NTMNGTKUSRM>("TKXGONTAct_NTMNGTKUSRM", handler);
    root.registerClassOf<TKXGONTAct_NTMNGTKUSPTFM>("TKXGONTAct_NTMNGTKUSPTFM", handler);
    root.registerClassOf<TKXGONTAct_NTMNGFBTMSGUSPTFM>("TKXGONTAct_NTMNGFBTMSGUSPTFM", handler);
    root.registerClassOf<TKXGONTAct_NTMNGJDGGMLOSS>("TKXGONTAct_NTMNGJDGGMLOSS", handler);
    root.registerClassOf<TKXGONTAct_USCALLNTMNG>("TKXGONTAct_USCALLNTMNG", handler);
    root.registerClassOf<TXAct_MngSysMsg>("TXAct_MngSysMsg", handler);
    root.registerClassOf<TXAct_SELFISCANMSG>("TXAct_SELFISCANMSG", handler);
    root.registerClassOf<TXAct_MngOpeRst>("TXAct_MngOpeRst", handler);
}
