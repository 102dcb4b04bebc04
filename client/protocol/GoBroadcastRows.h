#pragma once

// What the Go relay and broadcast message classes share: one message class
// driven by a constant row (its send and receive functions), the send
// shapes, and the readers of the blocks several bodies share. A reader
// fails the BodyReader (and gives nothing) for a block that is missing, of
// another kind or out of range.

#include "CKXGoTrsBean.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace gobocmsg {

using SendFn = bool (*)(NetSender& sender, const QStringList& parmeters);
using RecvFn = void (*)(TKXGoTrsBean& handler, const TKXGONETSERMessage& recmsg);

// One class of the catalogue: a direction without a function does nothing.
struct ClassRow {
    const char* className;
    SendFn send;
    RecvFn recv;
};

void registerRows(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler, std::span<const ClassRow> rows);

std::span<const ClassRow> relayRows();
std::span<const ClassRow> broadcastRows();

// ---- send shapes (message type 0)

// The first field alone as the whole body.
template <qint32 Op, FieldKind Kind>
bool sendOne(NetSender& sender, const QStringList& p) {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender, NetSocket::Normal, 0, Op, p.first(), int(Kind));
}
// A typed list: exactly as many fields as kinds.
template <qint32 Op, FieldKind... Kinds>
bool sendExactly(NetSender& sender, const QStringList& p) {
    return p.size() == qsizetype(sizeof...(Kinds)) && net::sendFields(sender, NetSocket::Normal, Op, p, {Kinds...});
}
// [I room, [first, I x, I y]] from room, first, x, y; nothing with fewer.
bool sendRoomTriple(NetSender& sender, qint32 op, const QStringList& p, FieldKind first);
// [I room, [I ..] ..] from decimal texts: the room, then one Sequence of
// Integers per group of the given sizes; nothing with fewer texts or a
// text that is no number (further texts are ignored).
bool sendRoomAndGroups(NetSender& sender, qint32 op, const QStringList& p, std::initializer_list<int> groups);

// ---- readers

bool inRange(qint32 v, qint32 lo, qint32 hi);
// A move index of a relayed game.
bool isMoveIndex(qint32 v);
// A relayed clock: base time -1 (byo-yomi) up to the cap, periods.
std::optional<GoBocClock> readClock(BodyReader& r, int index);
// The twelve header texts and numbers from bknick to gmotherinfo, from first on.
std::optional<GoBocGameHeader> readHeader(BodyReader& r, int first);
// A stone list of the 19-line board, passes (-1, -1) allowed.
std::optional<GoStoneList> readGameStones(BodyReader& r, int index);
// A diagram list of [I stdidx, S id, S qpinfo, S admkinfo, S note]; with
// nullIsEmpty a Null element is an empty list.
std::optional<GoDiagramList> readDiagrams(BodyReader& r, int index, bool nullIsEmpty);
// A mark list of [S label, I x, I y]: a label of at least one character
// (its first is kept), a point on the board.
std::optional<GoMarkList> readMarks(BodyReader& r, int index);

// The single Integer body (a room number).
inline std::optional<qint32> roomBody(const TKXGONETSERMessage& m) { return serInteger(m.MSG_Body.get()); }

// ---- receive shapes of the small bodies

// I room.
template <void (TKXGoTrsBean::*Call)(qint32)>
void recvRoom(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    if (const auto roomid = roomBody(m)) (h.*Call)(*roomid);
}
// [I room, I move index].
template <void (TKXGoTrsBean::*Call)(qint32, qint32)>
void recvRoomIndex(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const qint32 index = r.integer(1);
    if (r.ok() && isMoveIndex(index)) (h.*Call)(roomid, index);
}
// [I room, B answer].
template <void (TKXGoTrsBean::*Call)(qint32, bool)>
void recvRoomFlag(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const bool flag = r.boolean(1);
    if (r.ok()) (h.*Call)(roomid, flag);
}

}  // namespace gobocmsg
