// Chinese chess in relay mode: applications pair two users in a new room
// (20003, 20005, 20008 to 20004, 20006, 20007), the first mover is noted
// from 20056, and the results the server decides go to every member of the
// room as 20116: resignation, time-out, a mate or stalemate, a loss or draw
// by rule, and an agreed draw.

#include "PeerRelay.h"
#include "PeerRelayRows.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kOpApply = 20003;
constexpr qint32 kOpApplied = 20004;
constexpr qint32 kOpAnswer = 20005;
constexpr qint32 kOpAnswered = 20006;
constexpr qint32 kOpPairedRoom = 20007;
constexpr qint32 kOpGameKind = 20008;
constexpr qint32 kOpFirstMover = 20056;
constexpr qint32 kOpSurrender = 20106;
constexpr qint32 kOpDrawAnswer = 20109;
constexpr qint32 kOpTimeOver = 20112;
constexpr qint32 kOpKillKing = 20114;
constexpr qint32 kOpResult = 20116;
constexpr qint32 kOpRuleLoss = 20118;
constexpr qint32 kOpRuleDraw = 20130;

void sendFrame(RelayLink* link, qint32 type, qint32 op, net::SequenceBuilder& body) {
    if (link) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, body.build()));
}

RelayLink* userLink(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// The result code of a game's end reported by the side that sent it.
QString resultOf(qint32 op, bool senderIsRed) {
    switch (op) {
        case kOpSurrender: return senderIsRed ? QStringLiteral("RL-") : QStringLiteral("RL+");
        case kOpTimeOver: return senderIsRed ? QStringLiteral("RT-") : QStringLiteral("RT+");
        case kOpKillKing: return senderIsRed ? QStringLiteral("RM+") : QStringLiteral("RM-");
        case kOpRuleLoss: return senderIsRed ? QStringLiteral("RR-") : QStringLiteral("RR+");
        case kOpRuleDraw: return QStringLiteral("SEQ");
        default: return {};
    }
}

}  // namespace

void PeerRelay::cchessResult(qint32 room, const QString& userId, const QString& code) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    for (RelayLink* link : it->second.members) {
        net::SequenceBuilder body;
        body.integer(room).string(userId).string(code);
        sendFrame(link, 1, kOpResult, body);
    }
}

bool PeerRelay::cchess(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    BodyReader r(message);
    switch (op) {
        case kOpApply: {
            const auto asked = serString(message.MSG_Body.get());
            if (!asked) return true;
            // The applicant's id alone is the body.
            if (RelayLink* link = userLink(links, *asked))
                link->sendFrame(TKXGONETUtils::crt_Msg(
                    1, kOpApplied, std::make_unique<TKXGONETSERStringObject>(from.userId())));
            return true;
        }
        case kOpAnswer: {
            const qint32 code = r.integer(0);
            const QString applicant = r.string(1);
            if (!r.ok()) return true;
            net::SequenceBuilder body;
            body.integer(code).string(from.userId()).boolean(false);
            sendFrame(userLink(links, applicant), 1, kOpAnswered, body);
            return true;
        }
        case kOpGameKind: {
            const qint32 kind = r.integer(0);
            RelayLink* other = r.ok() ? userLink(links, r.string(1)) : nullptr;
            if (!r.ok() || !other || other == &from) return true;
            const qint32 room = newRoom({&from, other});
            for (RelayLink* link : {&from, other}) {
                net::SequenceBuilder body;
                body.integer(room).integer(kind).string(from.userId()).string(other->userId());
                sendFrame(link, 1, kOpPairedRoom, body);
            }
            return true;
        }
        case kOpFirstMover: {
            const qint32 room = r.integer(0);
            const QString red = r.string(1);
            if (r.ok()) cchessRed_[room] = red;
            return false;  // the rows forward it
        }
        case kOpDrawAnswer: {
            const qint32 room = r.integer(0);
            const bool agreed = r.boolean(1);
            if (!r.ok()) return true;
            for (const RelayRow& row : cchessRelayRows())
                if (row.op == op) forward(row, from, message, links);
            if (agreed) cchessResult(room, from.userId(), QStringLiteral("ST"));
            return true;
        }
        case kOpSurrender:
        case kOpTimeOver:
        case kOpKillKing:
        case kOpRuleLoss:
        case kOpRuleDraw: {
            const auto room = serInteger(message.MSG_Body.get());
            if (!room) return true;
            const auto red = cchessRed_.find(*room);
            const bool senderIsRed = red != cchessRed_.end() && red->second == from.userId();
            cchessResult(*room, from.userId(), resultOf(op, senderIsRed));
            return true;
        }
        default: return false;
    }
}
