#pragma once

// What the Chinese chess message classes share: one message class driven by
// a constant table row (its send and receive functions), the send shapes of
// the rows, and the readers of the blocks several bodies share (conditions,
// move list, user-id list, mark list). Readers give nothing for a block that
// is missing, of another kind, or holds a square off the board.

#include "CKXCChsTrsBean.h"
#include "ChsBroadcastWire.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <optional>
#include <span>

namespace cchsmsg {

struct SendContext {
    NetSender& sender;
    TKXCChsTrsBean& handler;
};
using SendFn = bool (*)(const SendContext& ctx, const QStringList& parmeters);
using RecvFn = qint32 (*)(TKXCChsTrsBean& handler, const TKXGONETSERMessage& recmsg);

// One class of the catalogue: a direction without a function does nothing.
struct ClassRow {
    const char* className;
    SendFn send;
    RecvFn recv;
};

void registerRows(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler, std::span<const ClassRow> rows);

// The short-body result that the error box reports.
inline constexpr qint32 kShortBody = 1001;

// ---- send shapes

// The first fields by kind, when at least that many are given.
template <qint32 Op, qint32 MsgType, FieldKind... Kinds>
bool sendAtLeast(const SendContext& ctx, const QStringList& p) {
    return net::sendFields(ctx.sender, NetSocket::Normal, Op, p, {Kinds...}, MsgType);
}
// A typed list: exactly as many fields as kinds.
template <qint32 Op, FieldKind... Kinds>
bool sendExactly(const SendContext& ctx, const QStringList& p) {
    return p.size() == qsizetype(sizeof...(Kinds)) && net::sendFields(ctx.sender, NetSocket::Normal, Op, p, {Kinds...});
}
// The first field alone as the whole body.
template <qint32 Op, FieldKind Kind>
bool sendOne(const SendContext& ctx, const QStringList& p) {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(ctx.sender, NetSocket::Normal, 0, Op, p.first(), int(Kind));
}
// [I room, B answer] where only "1" is true.
template <qint32 Op>
bool sendRoomAnswer(const SendContext& ctx, const QStringList& p) {
    if (p.size() < 2) return false;
    const QString agreed = p.at(1) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    return net::sendFields(ctx.sender, NetSocket::Normal, Op, {p.at(0), agreed},
                           {FieldKind::Integer, FieldKind::Boolean});
}

// A decimal field; nothing for another text.
std::optional<qint32> intField(const QString& text);

// [I room, [Integers]] from decimal texts: the room, then the inner ones.
template <qint32 Op, int Inner>
bool sendRoomInts(const SendContext& ctx, const QStringList& p) {
    if (p.size() < Inner + 1) return false;
    const auto room = intField(p.at(0));
    if (!room) return false;
    net::SequenceBuilder inner;
    for (int i = 1; i <= Inner; ++i) {
        const auto v = intField(p.at(i));
        if (!v) return false;
        inner.integer(*v);
    }
    return net::sendBody(ctx.sender, NetSocket::Normal, Op,
                         net::SequenceBuilder().integer(*room).sequence(inner).build());
}

// [I room, [S mark, I x, I y]].
template <qint32 Op>
bool sendRoomMark(const SendContext& ctx, const QStringList& p) {
    if (p.size() < 4) return false;
    const auto room = intField(p.at(0));
    const auto x = intField(p.at(2));
    const auto y = intField(p.at(3));
    if (!room || !x || !y) return false;
    return net::sendBody(ctx.sender, NetSocket::Normal, Op,
                         net::SequenceBuilder()
                             .integer(*room)
                             .sequence(net::SequenceBuilder().string(p.at(1)).integer(*x).integer(*y))
                             .build());
}

// A move from the first six decimal texts [room, remaining time, source x,
// y, target x, y], with the own user id put in after the room.
bool sendMoveWithUser(const SendContext& ctx, const QStringList& p, qint32 op);

// The conditions block of seven fields: room, base, step, countdown, game
// type, take-backs, colour; null when a field is not a number.
SerObjectPtr conditionsBody(const QStringList& fields);

// ---- readers

struct Conditions {
    qint32 roomid = 0;
    cchess::TKXCChsGameRuleInfo rule;
};
std::optional<Conditions> readConditions(const TKXGONETSERObject* value);
std::optional<QList<cchess::CXCCMovPs>> readMoveList(const TKXGONETSERObject* value);
using chsboc::readUserList;
std::optional<cchess::KXCC_MARK> readMark(const TKXGONETSERObject* value);
std::optional<QList<cchess::KXCC_MARK>> readMarkList(const TKXGONETSERObject* value);
// Pieces [x, y, colour, kind], each on the board.
std::optional<QList<cchess::CXCCStone>> readPieceList(const TKXGONETSERObject* value);
// A lesson board: mode, record text and step from index first on, the five
// lists (pieces, marks, play moves, study moves, study marks) from index
// lists on.
std::optional<cchess::TKXCCLessonBoard> readLessonBoard(BodyReader& body, int first, int lists);
// Four Integers: source x, y, target x, y; both squares on the board.
std::optional<std::pair<QPoint, QPoint>> readMove(BodyReader& r, int first);
// True for a Sequence body of fewer than n values (a short body that is
// reported); a body of another kind is dropped by its readers.
inline bool isShortSequence(const TKXGONETSERMessage& m, int n) {
    const TKXGONETSERObject* body = m.MSG_Body.get();
    return body && body->get_Type() == SER_TAG_SEQUENCE && BodyReader(body).count() < n;
}
// The single Integer body (a room number).
inline std::optional<qint32> roomBody(const TKXGONETSERMessage& m) { return serInteger(m.MSG_Body.get()); }

// ---- receive shapes of the small bodies

// I room.
template <void (TKXCChsTrsBean::*Call)(qint32)>
qint32 recvRoom(TKXCChsTrsBean& h, const TKXGONETSERMessage& m) {
    if (const auto roomid = roomBody(m)) (h.*Call)(*roomid);
    return 0;
}
// [I room, I value].
template <void (TKXCChsTrsBean::*Call)(qint32, qint32)>
qint32 recvRoomInt(TKXCChsTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const qint32 value = r.integer(1);
    if (r.ok()) (h.*Call)(roomid, value);
    return 0;
}
// [I room, S user].
template <void (TKXCChsTrsBean::*Call)(qint32, const QString&)>
qint32 recvRoomUser(TKXCChsTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    if (r.ok()) (h.*Call)(roomid, userid);
    return 0;
}
// [I room, B answer].
template <void (TKXCChsTrsBean::*Call)(qint32, bool)>
qint32 recvRoomFlag(TKXCChsTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const bool flag = r.boolean(1);
    if (r.ok()) (h.*Call)(roomid, flag);
    return 0;
}
// [I room, S user, B answer].
template <void (TKXCChsTrsBean::*Call)(qint32, const QString&, bool)>
qint32 recvRoomUserFlag(TKXCChsTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    const bool flag = r.boolean(2);
    if (r.ok()) (h.*Call)(roomid, userid, flag);
    return 0;
}

// The rows of the play, review and list messages.
std::span<const ClassRow> playRows();
std::span<const ClassRow> reviewRows();
std::span<const ClassRow> listRows();
std::span<const ClassRow> schoolRows();
std::span<const ClassRow> contestRows();
std::span<const ClassRow> relayRows();
std::span<const ClassRow> broadcastRows();

}  // namespace cchsmsg
