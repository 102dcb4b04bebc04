// The Go relay messages: the operator's requests (2001-2012) and the
// server's answers and the operator's return (1101-1118).

#include "GoBroadcastRows.h"

#include "client/net/BroadcastOps.h"

namespace gobocmsg {

namespace {

using K = FieldKind;

// 2004: [room, [colour, x, y], [black time, periods], [white time, periods]]
// from eight decimal texts.
bool sendRelayMove(NetSender& sender, const QStringList& p) {
    // The sizes 3, 2 and 2 cut the texts after the room into nested lists, so the order of p
    // matters. Texts 5, 1, 3, 4, 600, 3, 580, 3 go out as [5, [1, 3, 4], [600, 3], [580, 3]].
    return sendRoomAndGroups(sender, broadcastops::kOpRelayMove, p, {3, 2, 2});
}

// 1101: [room, description, result].
void recvCreated(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString rmdsc = r.string(1);
    const qint32 errcd = r.integer(2);
    // The result code is handed on whatever its value, so the handler has to tell success from
    // refusal itself. A body that cannot be read reaches no handler at all.
    if (r.ok()) h.dts_GORspCrtVRGmRm(roomid, rmdsc, errcd);
}

// 1118: [room, user id, result].
void recvAuthorised(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    const qint32 retid = r.integer(2);
    // The result belongs to the named user, so the user id is passed along with the room for the
    // handler to match.
    if (r.ok()) h.dts_GORspVRGmAuzhBocUsid(roomid, usid, retid);
}

// 1116: the whole room of an operator who comes back.
void recvComeBack(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    // The header's fields start at element 1 and the next read is element 13, so a change in the
    // header's length shifts every index below.
    const auto header = readHeader(r, 1);
    GoRelayRestore room;
    room.gmstmod = r.integer(13);
    room.qpsvd = r.boolean(14);
    room.gmresult = r.string(15);
    room.aubocusid = r.string(16);
    const auto bk = readClock(r, 17);
    const auto wt = readClock(r, 18);
    const auto stones = readGameStones(r, 19);
    // The optionals are tested here, before they are dereferenced below. One unreadable part drops
    // the whole answer, so the operator's room is not restored by halves.
    if (!r.ok() || !header || !bk || !wt || !stones ||
        !inRange(room.gmstmod, gobroadcast::kGameNotStarted, gobroadcast::kGameOver))
        return;
    room.bkname = header->bknick;
    room.bkfcid = header->bkfaceid;
    room.bklevel = header->bklevel;
    room.wtname = header->wtnick;
    room.wtfcid = header->wtfaceid;
    room.wtlevel = header->wtlevel;
    room.gmname = header->gmname;
    room.lmtm = header->gmlmtm;
    room.lmsec = header->gmlmsec;
    room.secct = header->gmsecct;
    room.bkyet = header->bkyet;
    room.gmotherinfo = header->gmotherinfo;
    room.bk = *bk;
    room.wt = *wt;
    room.strec = *stones;
    h.dts_GORspVRGmCmAgn(roomid, room);
}

// Each row holds a class name, its sender and its receiver. A nullptr marks a direction the class
// does not have: a move is sent without a receiver here, and the come-back answer is received
// without a sender. The kinds listed for a sender follow the order of the texts it is given.
constexpr ClassRow kRows[] = {
    {"TKXGONTAct_CrtVirGmRm", sendExactly<broadcastops::kOpRelayCreate, K::String, K::Boolean>, recvCreated},
    {"TKXGONTAct_UpVirGmInfo",
     sendExactly<broadcastops::kOpRelayInfo, K::Integer, K::String, K::String, K::String, K::String, K::String,
                 K::String, K::String, K::Integer, K::Integer, K::Integer, K::String, K::String>,
     recvRoomFlag<&TKXGoTrsBean::dts_GORspUPVRGmInfo>},
    {"TKXGONTAct_VirRmGmStart", sendOne<broadcastops::kOpRelayStart, K::Integer>,
     recvRoomFlag<&TKXGoTrsBean::dts_GORspVRGmStart>},
    {"TKXGONTAct_VirGmGoStone", sendRelayMove, nullptr},
    {"TKXGONTAct_VirGmRegret", sendOne<broadcastops::kOpRelayRegret, K::Integer>, nullptr},
    {"TKXGONTAct_VirGmPassOne", sendOne<broadcastops::kOpRelayPass, K::Integer>, nullptr},
    {"TKXGONTAct_VirGmMidInfo", sendExactly<broadcastops::kOpRelayMidInfo, K::Integer, K::Integer, K::String>, nullptr},
    {"TKXGONTAct_VirRmGmOver", sendExactly<broadcastops::kOpRelayOver, K::Integer, K::String, K::String, K::Integer>,
     recvRoomFlag<&TKXGoTrsBean::dts_GORspVRGmOver>},
    {"TKXAct_VRSVQP", sendOne<broadcastops::kOpRelaySave, K::Integer>, recvRoomFlag<&TKXGoTrsBean::dts_GORspVRGmSvQP>},
    {"TKXAct_EXTVRMTRM", sendOne<broadcastops::kOpRelayKeepLeave, K::Integer>, nullptr},
    {"TKXAct_EXTVRDELRM", sendOne<broadcastops::kOpRelayDeleteLeave, K::Integer>, nullptr},
    {"TKXAct_VRAUTHBOC", sendExactly<broadcastops::kOpRelayAuthorise, K::Integer, K::String>, recvAuthorised},
    {"TKXGONTAct_ComInVirGmRm", nullptr, recvComeBack},
};

}  // namespace

// The span points into kRows, which has static storage, so the caller may keep it.
std::span<const ClassRow> relayRows() { return kRows; }

}  // namespace gobocmsg
