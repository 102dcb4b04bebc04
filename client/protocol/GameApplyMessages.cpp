/*
 * Handles applications for a game, readiness, pairing and game rooms in both directions. Receiving
 * methods decode the body and call form() or handler() with the values; a body that does not
 * decode is ignored, and the result is 0 either way. Sending methods pair their text parameters
 * with field types and pass them to sendList or sendSingle, so the order of the parameters is the
 * order on the wire. registerGameApplyMessages enters the classes with the one TKXGnrlTrsBean they
 * report to.
 */
#include "GameApplyMessages.h"

#include "client/model/GameTypes.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/HallOps.h"

namespace {

using K = FieldKind;

// Message type sent along with an answer; do_SendApply passes none.
constexpr qint32 kMsgTypeAnswer = 1;

}  // namespace

qint32 TKXGONTAct_GameApply::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    // The operation numbers cross over: what one user sends as an answer and what arrives here
    // under kOpApplyAnswer are different things. Received, it is another user's application, with
    // a bare user id as body. Any other operation is read as the three-field reply to this user's
    // own application.
    if (recmsg.get_Head_Operation() == hallops::kOpApplyAnswer) {
        if (const auto userid = serString(recmsg.MSG_Body.get())) form().dotrs_RecGMApply(*userid);
        return 0;
    }
    BodyReader r(recmsg);
    const qint32 resint = r.integer(0);
    const QString useid = r.string(1);
    const bool candbscr = r.boolean(2);
    if (r.ok()) form().dotrs_RecGMResponse(resint, useid, candbscr);
    return 0;
}

bool TKXGONTAct_GameApply::do_SendTrs(const QStringList& parmeters) {
    if (parmeters.isEmpty()) return false;
    // The number of parameters picks the message: {"u1"} applies to u1, while {"1", "u1"} answers
    // u1 with code 1. An answer without its code would therefore go out as an application.
    return parmeters.size() == 1 ? do_SendApply(parmeters) : do_SendResponse(parmeters);
}

bool TKXGONTAct_GameApply::do_SendApply(const QStringList& parmeters) {
    return sendSingle(hallops::kOpApply, parmeters, K::String);
}

bool TKXGONTAct_GameApply::do_SendResponse(const QStringList& parmeters) {
    // Code and applicant; anything after them is not sent.
    if (parmeters.size() < 2) return false;
    // first(2) needs two elements, which the check above ensures, and keeps the parameters in step
    // with the two types.
    return sendList(hallops::kOpApplyAnswer, parmeters.first(2), {K::Integer, K::String}, kMsgTypeAnswer);
}

bool TXAct_GmTpSel::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpGameKind, parmeters, {K::Integer, K::String});
}

qint32 TXAct_GmRmOvFwOther::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    // The body is a bare user id here, while TXAct_GmRmOvFwSelf reads a list that also holds the
    // game type.
    if (const auto useid = serString(recmsg.MSG_Body.get())) form().dts_RecUsCNotRspGmAppByRmOvFw(*useid);
    return 0;
}

qint32 TXAct_GmRmOvFwSelf::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const QString useid = r.string(0);
    const qint32 chesstype = r.integer(1);
    if (r.ok()) form().dts_RecRmOvFwByGmApp(useid, chesstype);
    return 0;
}

qint32 TXAct_GmRdyOrCnl::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 chstype = r.integer(0);
    const qint32 uscount = r.integer(1);
    // chstype is passed on without a range check. The same handler name also has an overload that
    // takes all counts at once.
    if (r.ok()) handler().dRec_GmRdy_UsCount(chstype, uscount);
    return 0;
}

bool TXAct_GmRdyOrCnl::do_SendTrs(const QStringList& parmeters) {
    // The ready state is an integer here, 1 or 2, whereas TXAct_GRmRdyCnl sends a boolean.
    return sendList(hallops::kOpHallReady, parmeters, {K::Integer, K::Integer});
}

qint32 TXAct_GmRdyAllCt::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    std::array<qint32, kChessTypeCount> counts{};
    // The counts come in game order, the order of the game types.
    for (size_t chstype = 0; chstype < counts.size(); ++chstype) counts[chstype] = r.integer(int(chstype));
    // All or nothing: one unreadable count keeps the handler from being called, so a default 0 is
    // never shown as a real count.
    if (r.ok()) handler().dRec_GmRdy_UsCount(counts);
    return 0;
}

qint32 TxAct_NmGmRwdIf::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const qint32 gmrst = r.integer(1);
    const qint32 copct = r.integer(2);
    const qint32 dmdct = r.integer(3);
    if (r.ok()) handler().dRec_NmGmRwdInfo(rmid, gmrst, copct, dmdct);
    return 0;
}

qint32 TXAct_GRmOwnChg::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const QString usid = r.string(1);
    if (r.ok()) handler().dRec_GmRmRl_RmOwnChg(rmid, usid);
    return 0;
}

qint32 TXAct_GRmRdyCnl::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const QString usid = r.string(1);
    const bool isrdy = r.boolean(2);
    if (r.ok()) handler().dRec_GmRmRl_GmRdyCnl(rmid, usid, isrdy);
    return 0;
}

bool TXAct_GRmRdyCnl::do_SendTrs(const QStringList& parmeters) {
    // Sends room and state only; the notice that arrives has a user id between the two.
    return sendList(hallops::kOpRoomReady, parmeters, {K::Integer, K::Boolean});
}

qint32 TXAct_GRmRdyCn_Err::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const qint32 errcode = r.integer(1);
    if (r.ok()) handler().dRec_GmRmRl_GmRdyCnl_Err(rmid, errcode);
    return 0;
}

qint32 TXAct_GRmUsPair::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const QString ownid = r.string(1);
    const QString chgid = r.string(2);
    const bool canctgm = r.boolean(3);
    if (r.ok()) handler().dRec_GmRmRl_GmUsPair(rmid, ownid, chgid, canctgm);
    return 0;
}

bool TXAct_GRmGmTp::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpRoomGameKind, parmeters, {K::Integer, K::Integer, K::String});
}

qint32 TXAct_GRmUsRdyIf::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 rmid = r.integer(0);
    const TKXGONETSERObject* users = r.value(1);
    // r.ok() has to come first, because users may be used only once the read is known to have
    // worked. An element that is not a list drops the message.
    if (!r.ok() || users->get_Type() != SER_TAG_SEQUENCE) return 0;
    QStringList usrdlst;
    trs_SERToStrList(users, usrdlst);
    handler().dRec_GmRmRl_UsRdyIf(rmid, usrdlst);
    return 0;
}

qint32 TXAct_GHallPair::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    // The number is not filtered, since a negative one is a valid reply too: no partner was found.
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) handler().dRec_GmRmRl_SHallPair(*rmid);
    return 0;
}

bool TXAct_GHallPair::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpHallPair, parmeters, K::Integer);
}

qint32 TKXGONTAct_CRTGMRoom::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto roomid = serInteger(recmsg.MSG_Body.get())) form().dotrs_CrtGameRoom(*roomid);
    return 0;
}

bool TKXGONTAct_CRTGMRoom::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpCreateRoom, parmeters, {K::String, K::Boolean, K::String});
}

qint32 TKXGONTAct_CRTGMRmChallanger::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const qint32 isok = r.integer(1);
    // isok is handed over as the integer received, so its meaning is left to the form.
    if (r.ok()) form().dotrs_SetGmRmChallanger(roomid, isok);
    return 0;
}

bool TKXGONTAct_CRTGMRmChallanger::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpChallenger, parmeters, {K::Integer, K::String});
}

// Each class is registered under its own name, and a new message class needs a line here as well.
// The messages report to handler, so it must outlive them.
void registerGameApplyMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_GameApply>("TKXGONTAct_GameApply", handler);
    root.registerClassOf<TXAct_GmTpSel>("TXAct_GmTpSel", handler);
    root.registerClassOf<TXAct_GmRmOvFwOther>("TXAct_GmRmOvFwOther", handler);
    root.registerClassOf<TXAct_GmRmOvFwSelf>("TXAct_GmRmOvFwSelf", handler);
    root.registerClassOf<TXAct_GmRdyOrCnl>("TXAct_GmRdyOrCnl", handler);
    root.registerClassOf<TXAct_GmRdyAllCt>("TXAct_GmRdyAllCt", handler);
    root.registerClassOf<TxAct_NmGmRwdIf>("TxAct_NmGmRwdIf", handler);
    root.registerClassOf<TXAct_GRmOwnChg>("TXAct_GRmOwnChg", handler);
    root.registerClassOf<TXAct_GRmRdyCnl>("TXAct_GRmRdyCnl", handler);
    root.registerClassOf<TXAct_GRmRdyCn_Err>("TXAct_GRmRdyCn_Err", handler);
    root.registerClassOf<TXAct_GRmUsPair>("TXAct_GRmUsPair", handler);
    root.registerClassOf<TXAct_GRmGmTp>("TXAct_GRmGmTp", handler);
    root.registerClassOf<TXAct_GRmUsRdyIf>("TXAct_GRmUsRdyIf", handler);
    root.registerClassOf<TXAct_GHallPair>("TXAct_GHallPair", handler);
    root.registerClassOf<TKXGONTAct_CRTGMRoom>("TKXGONTAct_CRTGMRoom", handler);
    root.registerClassOf<TKXGONTAct_CRTGMRmChallanger>("TKXGONTAct_CRTGMRmChallanger", handler);
}
