// School rooms in the relay: the teacher creates the room, attendees come
// in and get a snapshot of the running lesson followed by the teacher's
// board actions so far; the teacher's board actions go to the attendees,
// the microphone holder's voice to everyone else (over UDP to those who
// listen that way, else on the connection), and the microphone, the
// permissions and raised hands are announced to the whole room. Go and
// the chess games' rooms differ in their codes, their snapshot and the
// board actions they relay.

#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr qint32 kOpCreate = 1001;
constexpr qint32 kOpCreated = 1024;
constexpr qint32 kOpEnter = 904;
constexpr qint32 kOpUserEntered = 907;
constexpr qint32 kOpUserCame = 1016;
constexpr qint32 kOpSnapshot = 1025;
constexpr qint32 kOpVoice = 60;
constexpr qint32 kOpVoiceChannel = 61;
constexpr qint32 kOpVoiceRelayed = 62;
constexpr qint32 kOpMicGive = 500;
constexpr qint32 kOpMicReturn = 501;
constexpr qint32 kOpMicNow = 502;
constexpr qint32 kOpFreeDgm = 503;
constexpr qint32 kOpFreeHnd = 505;
constexpr qint32 kOpHand = 507;
constexpr qint32 kOpLoadSgf = 1012;
constexpr qint32 kOpClearSgf = 1015;
constexpr qint32 kBoardFirst = 1002;
constexpr qint32 kBoardLast = 1015;
constexpr qint32 kMarkGiven = 1;
constexpr qint32 kMarkReturned = 3;
constexpr qint32 kFreeBoard = 12;
constexpr qint32 kBoardSize = 19;
constexpr qint32 kWaitSeconds = 60;
constexpr qint32 kAnswer = 1;
// The chess games (operations from their base, 20000 Chinese chess, 30000
// international chess): creation, the entry state, and the teacher's board
// actions (even operations), relayed one operation up.
constexpr qint32 kCChessBase = 20000;
constexpr qint32 kIChessBase = 30000;
constexpr qint32 kOpChsCreate = 210;
constexpr qint32 kOpChsCreated = 211;
constexpr qint32 kOpChsState = 334;
constexpr qint32 kChsBoardFirst = 300;
constexpr qint32 kChsBoardLast = 332;
constexpr qint32 kChsNoBoard = -1;

SerObjectPtr copyBody(const TKXGONETSERObject* value) {
    return value ? TKXGONETSERCodeUtils::decodeSEROBJ(value->get_Encoded()) : nullptr;
}

void send(RelayLink* link, qint32 type, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

}  // namespace

struct PeerRelay::SchoolRoom {
    RelayLink* teacher = nullptr;
    // The chess game's operation base; 0 for Go.
    qint32 chess = 0;
    bool voice = false;
    bool freeDgm = true;
    bool freeHnd = true;
    QString mic;
    QSet<QString> hands;
    QSet<const RelayLink*> overUdp;
    // The teacher's board actions as the attendees receive them, in order.
    std::vector<QByteArray> board;
};

bool PeerRelay::school(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    BodyReader r(message);
    if (op == kOpCreate || op == kCChessBase + kOpChsCreate || op == kIChessBase + kOpChsCreate) {
        const bool voice = r.boolean(1);
        if (!r.ok()) return false;
        const qint32 room = newRoom({&from});
        auto state = std::make_shared<SchoolRoom>();
        state->teacher = &from;
        state->chess = op == kOpCreate ? 0 : op - kOpChsCreate;
        state->voice = voice;
        state->mic = from.userId();
        schools_[room] = state;
        send(&from, kAnswer, state->chess ? state->chess + kOpChsCreated : kOpCreated,
             net::SequenceBuilder().integer(room).boolean(voice).build());
        return true;
    }
    // Everything else names a school room first (or is its number alone).
    const auto roomOfBody = [&]() -> std::optional<qint32> {
        if (const auto bare = serInteger(message.MSG_Body.get())) return bare;
        BodyReader b(message);
        const qint32 room = b.integer(0);
        return b.ok() ? std::optional<qint32>(room) : std::nullopt;
    };
    const auto room = roomOfBody();
    if (!room) return false;
    const auto found = schools_.find(*room);
    const auto members = rooms_.find(*room);
    if (found == schools_.end() || members == rooms_.end()) return false;
    SchoolRoom& s = *found->second;
    std::vector<RelayLink*>& all = members->second.members;
    const auto toAll = [&](qint32 toOp, SerObjectPtr body) {
        for (RelayLink* link : all) send(link, kAnswer, toOp, copyBody(body.get()));
    };
    const bool fromTeacher = &from == s.teacher;

    if (op == kOpEnter) {
        if (std::find(all.begin(), all.end(), &from) != all.end()) return true;
        for (RelayLink* link : all) {
            if (link == s.teacher && !s.chess)
                send(link, kAnswer, kOpUserCame, net::SequenceBuilder().integer(*room).string(from.userId()).integer(0).build());
            else
                send(link, kAnswer, kOpUserEntered, net::SequenceBuilder().integer(*room).string(from.userId()).build());
        }
        all.push_back(&from);
        net::SequenceBuilder users, hands;
        for (RelayLink* link : all) users.string(link->userId());
        for (const QString& id : s.hands) hands.string(id);
        if (s.chess) {
            const auto none = [] { return net::SequenceBuilder(); };
            net::SequenceBuilder state;
            state.integer(*room).boolean(s.voice).string(s.teacher->userId()).string(s.teacher->userId()).integer(0)
                .string(s.mic).integer(kWaitSeconds).boolean(s.freeDgm).boolean(s.freeHnd).integer(kChsNoBoard)
                .string(QString()).integer(0).sequence(users).sequence(hands).sequence(none()).sequence(none())
                .sequence(none()).sequence(none()).sequence(none());
            send(&from, kAnswer, s.chess + kOpChsState, state.build());
            for (const QByteArray& frame : s.board) from.sendFrame(frame);
            return true;
        }
        net::SequenceBuilder snapshot;
        snapshot.integer(*room).boolean(s.voice).string(s.teacher->userId()).string(s.teacher->userId())
            .integer(kBoardSize).string(s.mic).integer(kWaitSeconds).boolean(s.freeDgm).boolean(s.freeHnd)
            .integer(kFreeBoard).string(QString()).integer(0).sequence(users).sequence(hands)
            .sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder())
            .sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder());
        send(&from, kAnswer, kOpSnapshot, snapshot.build());
        for (const QByteArray& frame : s.board) from.sendFrame(frame);
        return true;
    }
    // Chess board actions reach the students one operation up.
    if (s.chess && fromTeacher && op >= s.chess + kChsBoardFirst && op <= s.chess + kChsBoardLast && op % 2 == 0 &&
        message.get_Msg_Type() == 0) {
        const QByteArray frame = TKXGONETUtils::crt_Msg(kAnswer, op + 1, copyBody(message.MSG_Body.get()));
        s.board.push_back(frame);
        for (RelayLink* link : all)
            if (link != &from) link->sendFrame(frame);
        return true;
    }
    // The teacher's board actions (operations 1002 to 1015) reach the attendees.
    const qint32 boardOp = op;
    if (fromTeacher && boardOp >= kBoardFirst && boardOp <= kBoardLast && message.get_Msg_Type() == 0) {
        SerObjectPtr body = copyBody(message.MSG_Body.get());
        if (boardOp == kOpLoadSgf) {
            BodyReader b(message);
            const QString sgf = b.string(3);
            if (!b.ok()) return true;
            body = net::SequenceBuilder().integer(*room).string(sgf).build();
        } else if (boardOp == kOpClearSgf) {
            body = std::make_unique<TKXGONETSERIntegerObject>(*room);
        }
        const QByteArray frame = TKXGONETUtils::crt_Msg(0, boardOp, std::move(body));
        s.board.push_back(frame);
        for (RelayLink* link : all)
            if (link != &from) link->sendFrame(frame);
        return true;
    }
    switch (op) {
    case kOpVoice: {
        const TKXGONETSERObject* data = r.value(1);
        if (!r.ok() || from.userId() != s.mic || data->get_Type() != SER_TAG_STRING) return true;
        const QByteArray bytes = static_cast<const TKXGONETSERStringObject*>(data)->receivedBytes();
        for (RelayLink* link : all) {
            if (link == &from) continue;
            if (s.overUdp.contains(link))
                link->sendDatagram(bytes);
            else
                send(link, kAnswer, kOpVoiceRelayed, net::SequenceBuilder().integer(*room)
                         .value(TKXGONETSERStringObject::fromBytes(bytes)).build());
        }
        return true;
    }
    case kOpVoiceChannel:
        if (r.boolean(1))
            s.overUdp.insert(&from);
        else
            s.overUdp.remove(&from);
        return true;
    case kOpMicGive: {
        const QString user = r.string(1);
        if (!r.ok() || !fromTeacher) return true;
        s.mic = user;
        s.hands.remove(user);
        toAll(kOpMicNow, net::SequenceBuilder().integer(*room).string(user).integer(kMarkGiven).build());
        return true;
    }
    case kOpMicReturn:
        if (from.userId() != s.mic) return true;
        s.mic = s.teacher->userId();
        toAll(kOpMicNow, net::SequenceBuilder().integer(*room).string(s.mic).integer(kMarkReturned).build());
        return true;
    case kOpFreeDgm:
    case kOpFreeHnd: {
        const bool allowed = r.boolean(1);
        if (!r.ok() || !fromTeacher) return true;
        (op == kOpFreeDgm ? s.freeDgm : s.freeHnd) = allowed;
        if (op == kOpFreeHnd) s.hands.clear();
        toAll(op + 1, net::SequenceBuilder().integer(*room).boolean(allowed).build());
        return true;
    }
    case kOpHand: {
        const bool raised = r.boolean(1);
        if (!r.ok() || fromTeacher || !s.freeHnd) return true;
        if (raised)
            s.hands.insert(from.userId());
        else
            s.hands.remove(from.userId());
        toAll(kOpHand + 1, net::SequenceBuilder().integer(*room).string(from.userId()).boolean(raised).build());
        return true;
    }
    default:
        return false;
    }
}
