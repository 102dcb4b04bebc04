/*
 * Turns parameter lists into typed room requests and received bodies into calls on the form. A
 * sender hands its strings to sendList with one kind per element, so the order of the parameters
 * has to match the order of the kinds. A receiver reads its fields through one BodyReader and
 * calls the form only if ok() holds at the end; a body that does not fit is dropped, and 0 is
 * returned either way. registerRoomRequestMessages ties the classes to a root and one shared
 * handler.
 */
#include "RoomRequestMessages.h"

#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"
#include "client/net/HallOps.h"
#include "client/net/SchoolOps.h"

namespace {

using K = FieldKind;

constexpr qint32 kTrsCrtNetBocRoom = 2060;

}  // namespace

bool TKXGONTAct_RMEnterRM::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpEnterRoom, parmeters, {K::Integer, K::String});
}

// Fewer than two elements are ignored.
qint32 TKXGONTAct_RMEnterRM::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    if (r.ok()) form().dotrs_UserEnterRoom(roomid, usid);
    return 0;
}

bool TKXGONTAct_RMEXITRM::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpExitRoom, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_RMEXITRM::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    if (r.ok()) form().dotrs_UserExitRoom(roomid, usid);
    return 0;
}

// Three elements are enough: a missing challenger is none.
qint32 TKXGONTAct_CrtGameRoom::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const qint32 gametype = r.integer(1);
    const QString owner = r.string(2);
    if (!r.ok()) return 0;
    // Three good fields are certain here, so only the fourth is still open. If it is present but
    // makes the reader fail, the second check drops the whole call.
    const QString challenger = r.has(3) ? r.string(3) : QString();
    if (r.ok()) form().dotrs_CrtGameRoom(roomid, gametype, owner, challenger);
    return 0;
}

bool TKXGONTAct_SCLCRTRoom::do_SendTrs(const QStringList& parmeters) {
    return sendList(schoolops::kOpCreate, parmeters,
                    {K::String, K::Boolean, K::String, K::Integer, K::Integer, K::Integer});
}

qint32 TKXGONTAct_SCLCRTRoom::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const bool issound = r.boolean(1);
    if (r.ok()) form().dotrs_CrtSchoolRoom(roomid, issound);
    return 0;
}

bool TXAct_CrtNetBocRm::do_SendTrs(const QStringList& parmeters) {
    return sendList(broadcastops::kOpWebCreate, parmeters, {K::Integer, K::String, K::String});
}

void TKXGnrlTrsBean::doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg) {
    // The strings line up with Integer, String, String in TXAct_CrtNetBocRm, so the number has to
    // go out as decimal text.
    sendTrs(kTrsCrtNetBocRoom, {QString::number(chstype), neturl, rmmsg});
}

void registerRoomRequestMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_RMEnterRM>("TKXGONTAct_RMEnterRM", handler);
    root.registerClassOf<TKXGONTAct_RMEXITRM>("TKXGONTAct_RMEXITRM", handler);
    root.registerClassOf<TKXGONTAct_CrtGameRoom>("TKXGONTAct_CrtGameRoom", handler);
    root.registerClassOf<TKXGONTAct_SCLCRTRoom>("TKXGONTAct_SCLCRTRoom", handler);
    root.registerClassOf<TXAct_CrtNetBocRm>("TXAct_CrtNetBocRm", handler);
}
