/*
 * Turns messages of the connection into calls on the ConnectionReceiver, and parameter texts into
 * frames on the query, normal or extension socket. On receipt a class reads the body by position
 * and passes plain values on, or just signals the arrival where the content does not matter. On
 * sending, the class fixes the socket and the operation, and the body is either one ready value or
 * a list of fields whose kinds are given beside the texts. The classes keep no state of their own
 * beyond a reference to the connection or, for the error class, the host.
 */
#include "ConnectionMessages.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"
#include "HallOps.h"

namespace {

using K = FieldKind;

constexpr qint32 kOpPortQuery = 41;
constexpr qint32 kOpPortQueryOk = 43;
constexpr qint32 kOpExtPortConnect = 46;
constexpr qint32 kOpLogOut = 2;
constexpr qint32 kOpHeartBeat = 2102;
constexpr qint32 kOpHeartBeatLost = 2104;
constexpr qint32 kOpGameHeartBeat = 2100;

// Makes a new value on each call, because the unique_ptr gives its object away with the message
// being sent.
std::unique_ptr<TKXGONETSERObject> integerOne() { return std::make_unique<TKXGONETSERIntegerObject>(1); }

}  // namespace

qint32 TXAct_SckPortQry::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    // A body that yields no Integer leads to no call, and the result is still 0, so no error is
    // shown for it.
    const auto port = serInteger(recmsg.MSG_Body.get());
    if (port) connection_.optLogin_RecNmPort(*port);
    return 0;
}

bool TXAct_SckPortQry::do_SendTrs(const QStringList&) {
    return net::sendBody(connection_, NetSocket::Query, kOpPortQuery, integerOne());
}

bool TXAct_SckPortQryOK::do_SendTrs(const QStringList&) {
    return net::sendBody(connection_, NetSocket::Query, kOpPortQueryOk, integerOne());
}

bool TXAct_SckExtPortCnt::do_SendTrs(const QStringList& parmeters) {
    return net::sendFields(connection_, NetSocket::Extension, kOpExtPortConnect, parmeters, {K::String});
}

qint32 TKXGONTAct_Login::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 lgrst = r.integer(0);
    const qint32 pmtm = r.integer(1);
    const qint32 exsckpt = r.integer(2);
    // One test covers the three reads above. A reply that lacks one of them does not reach the
    // connection; the caller gets 1001 as the code to show.
    if (!r.ok()) return kShortReply;
    // The own user id is not used; a reply without it is still whole.
    const QString sfusid = r.has(3) ? r.string(3) : QString();
    connection_.dotrs_Login_SRtn(lgrst, pmtm, exsckpt, sfusid);
    return 0;
}

bool TKXGONTAct_Login::do_SendTrs(const QStringList& parmeters) {
    return net::sendFields(connection_, NetSocket::Normal, hallops::kOpLogin, parmeters,
                           {K::String, K::String, K::Boolean});
}

// Not part of the bean interface: a caller needs the concrete class, since do_SendTrs of this
// class sends the login.
bool TKXGONTAct_Login::do_LogOut() {
    return net::sendBody(connection_, NetSocket::Normal, kOpLogOut, std::make_unique<TKXGONETSERNullObject>());
}

qint32 TXAct_LoginSussIfOver::do_ReceiveTrs(const TKXGONETSERMessage&) {
    connection_.dts_RecLoginSussOver();
    return 0;
}

qint32 TXAct_TrSvKey::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 retcd = r.integer(0);
    const QString servid = r.string(1);
    const QString vkey = r.string(2);
    // Unlike the login reply, an incomplete one is dropped and answered with 0, so the connection
    // keeps its state and no error is shown.
    if (r.ok()) connection_.dts_DRec_TrsSvKey(retcd, servid, vkey);
    return 0;
}

bool TXAct_TrSvKey::do_SendTrs(const QStringList& parmeters) {
    // first() needs a non-empty list, so this test has to stay ahead of it. The body is the bare
    // String, not a Sequence of one.
    if (parmeters.isEmpty()) return false;
    return net::sendBody(connection_, NetSocket::Normal, hallops::kOpServerKey,
                         std::make_unique<TKXGONETSERStringObject>(parmeters.first()));
}

qint32 TKXNMACT_NMHeartBeat::do_ReceiveTrs(const TKXGONETSERMessage&) {
    connection_.dts_RecServerHeartBeatInfo();
    return 0;
}

bool TKXNMACT_NMHeartBeat::do_SendTrs(const QStringList&) {
    return net::sendBody(connection_, NetSocket::Normal, kOpHeartBeat, integerOne());
}

bool TKXNMACT_NMHeartBeatLost::do_SendTrs(const QStringList&) {
    // The id is asked of the connection at the moment of sending; the parameter texts are ignored.
    return net::sendBody(connection_, NetSocket::Normal, kOpHeartBeatLost,
                         std::make_unique<TKXGONETSERStringObject>(connection_.ownUserId()));
}

qint32 TKXNMACT_GMHearBeat_2::do_ReceiveTrs(const TKXGONETSERMessage&) {
    connection_.dts_AbnormalDisConnect();
    return 0;
}

bool TKXNMACT_GMHearBeat_2::do_SendTrs(const QStringList& parmeters) {
    return net::sendFields(connection_, NetSocket::Normal, kOpGameHeartBeat, parmeters,
                           {K::Integer, K::String, K::Integer, K::Integer});
}

bool TKXNMACT_GMHearBeat::do_SendTrs(const QStringList& parmeters) {
    // Shares its operation with TKXNMACT_GMHearBeat_2, whose record has two more Integers after
    // these two fields.
    return net::sendFields(connection_, NetSocket::Normal, kOpGameHeartBeat, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_UDPOK::do_ReceiveTrs(const TKXGONETSERMessage&) {
    connection_.dotrs_UDPOK();
    return 0;
}

qint32 TKXGONTAct_ErrorOpt::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 code = r.integer(0);
    // The code goes to the host instead of back as the return value. For a frame with an empty
    // head the operation passed along is -1.
    if (r.ok()) host_.opt_Error(recmsg.get_Head_Operation(), code);
    return 0;
}

// The message objects hold references to the connection or the host, so both must outlive any
// object made from these entries. A new message class needs its own line here.
void registerConnectionMessages(TKXGONETTransActionRoot& root, ConnectionReceiver& connection, TransActionHost& host) {
    root.registerClassOf<TXAct_SckPortQry>("TXAct_SckPortQry", connection);
    root.registerClassOf<TXAct_SckPortQryOK>("TXAct_SckPortQryOK", connection);
    root.registerClassOf<TXAct_SckExtPortCnt>("TXAct_SckExtPortCnt", connection);
    root.registerClassOf<TXAct_SckExtPortReCnt>("TXAct_SckExtPortReCnt", connection);
    root.registerClassOf<TKXGONTAct_Login>("TKXGONTAct_Login", connection);
    root.registerClassOf<TXAct_LoginSussIfOver>("TXAct_LoginSussIfOver", connection);
    root.registerClassOf<TXAct_TrSvKey>("TXAct_TrSvKey", connection);
    root.registerClassOf<TKXNMACT_NMHeartBeat>("TKXNMACT_NMHeartBeat", connection);
    root.registerClassOf<TKXNMACT_NMHeartBeatLost>("TKXNMACT_NMHeartBeatLost", connection);
    root.registerClassOf<TKXNMACT_GMHearBeat_2>("TKXNMACT_GMHearBeat_2", connection);
    root.registerClassOf<TKXNMACT_GMHearBeat>("TKXNMACT_GMHearBeat", connection);
    root.registerClassOf<TKXGONTAct_UDPOK>("TKXGONTAct_UDPOK", connection);
    root.registerClassOf<TKXGONTAct_ErrorOpt>("TKXGONTAct_ErrorOpt", host);
}
