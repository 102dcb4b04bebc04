// Chinese chess in relay mode: applications pair two users in a new room
// (20003, 20005, 20008 to 20004, 20006, 20007), the first mover is noted
// from 20056, and the results the server decides go to every member of the
// room as 20116: resignation, time-out, a mate or stalemate, a loss or draw
// by rule, and an agreed draw. The watchers learn of the start with the
// players' colours and the conditions (20058).

#include "PeerRelay.h"
#include "PeerRelayRows.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kChessType = 1;
constexpr qint32 kOpApply = 20003;
constexpr qint32 kOpApplied = 20004;
constexpr qint32 kOpAnswer = 20005;
constexpr qint32 kOpAnswered = 20006;
constexpr qint32 kOpPairedRoom = 20007;
constexpr qint32 kOpGameKind = 20008;
constexpr qint32 kOpConditions = 20051;
constexpr qint32 kOpConsultAnswer = 20053;
constexpr qint32 kOpConsultEdit = 20054;
constexpr qint32 kOpFirstMover = 20056;
constexpr qint32 kOpFirstMoverTold = 20057;
constexpr qint32 kOpWatchersStart = 20058;
constexpr qint32 kOpSurrender = 20106;
constexpr qint32 kOpRegApp = 20102;
constexpr qint32 kOpRegAnswer = 20103;
constexpr qint32 kOpDrawApp = 20108;
constexpr qint32 kOpDrawAnswer = 20109;
constexpr qint32 kOpRegAppWatch = 20122;
constexpr qint32 kOpRegAnswerWatch = 20123;
constexpr qint32 kOpDrawAppWatch = 20128;
constexpr qint32 kOpDrawAnswerWatch = 20129;
constexpr qint32 kOpTimeOver = 20112;
constexpr qint32 kOpKillKing = 20114;
constexpr qint32 kOpResult = 20116;
constexpr qint32 kOpRuleLoss = 20118;
constexpr qint32 kOpRuleDraw = 20130;

void sendFrame(RelayLink* link, qint32 type, qint32 op, net::SequenceBuilder& body) {
    if (link) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, body.build()));
}

// A copy of a received body to pass on.
SerObjectPtr bodyCopy(const TKXGONETSERMessage& message) {
    return message.MSG_Body ? TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()) : nullptr;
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
    chessBooks_.noteResult(room, code);
    if (const auto book = cchessRooms_.find(room); book != cchessRooms_.end()) {
        const CchessRoom& game = *book->second;
        const QString black = game.red == game.owner ? game.challenger : game.owner;
        gameEnded(room, winnerOfResult(code, game.red, black));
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
            const qint32 room = newGameRoom({&from, other}, kChessType);
            auto book = std::make_shared<CchessRoom>();
            book->owner = from.userId();
            book->challenger = other->userId();
            cchessRooms_[room] = std::move(book);
            for (RelayLink* link : {&from, other}) {
                net::SequenceBuilder body;
                body.integer(room).integer(kind).string(from.userId()).string(other->userId());
                sendFrame(link, 1, kOpPairedRoom, body);
            }
            return true;
        }
        case kOpConditions:
        case kOpConsultAnswer:
        case kOpConsultEdit: {
            // Between the two players only: a watcher takes no part.
            const qint32 room = op == kOpConsultAnswer ? r.integer(1) : r.integer(0);
            const auto book = cchessRooms_.find(room);
            if (!r.ok() || book == cchessRooms_.end()) return false;
            const CchessRoom& game = *book->second;
            if (op == kOpConditions && message.MSG_Body) book->second->conditions = message.MSG_Body->get_Encoded();
            const QString partner = from.userId() == game.owner ? game.challenger : game.owner;
            RelayLink* to = userLink(links, partner);
            for (const RelayRow& row : cchessRelayRows())
                if (row.op == op && to) to->sendFrame(TKXGONETUtils::crt_Msg(row.toMsgType, row.toOp, bodyCopy(message)));
            return true;
        }
        case kOpFirstMover: {
            const qint32 room = r.integer(0);
            const QString red = r.string(1);
            const auto book = cchessRooms_.find(room);
            const auto it = rooms_.find(room);
            if (!r.ok() || book == cchessRooms_.end() || it == rooms_.end()) return false;
            CchessRoom& game = *book->second;
            game.red = red;
            const QString black = red == game.owner ? game.challenger : game.owner;
            for (RelayLink* link : it->second.members) {
                if (link == &from) continue;
                if (link->userId() == game.owner || link->userId() == game.challenger) {
                    link->sendFrame(TKXGONETUtils::crt_Msg(0, kOpFirstMoverTold, bodyCopy(message)));
                    continue;
                }
                SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
                if (!conditions) continue;
                net::SequenceBuilder body;
                body.string(red).string(black).value(std::move(conditions));
                sendFrame(link, 2, kOpWatchersStart, body);
            }
            gameStarted(room, red, black);
            return true;
        }
        case kOpRegApp:
        case kOpRegAnswer:
        case kOpDrawApp:
        case kOpDrawAnswer: {
            // The other player gets the request or answer, the watchers its
            // form with the user's id.
            const bool answer = op == kOpRegAnswer || op == kOpDrawAnswer;
            const auto single = serInteger(message.MSG_Body.get());
            const qint32 room = answer ? r.integer(0) : single.value_or(-1);
            const bool agreed = answer && r.boolean(1);
            if ((answer && !r.ok()) || (!answer && !single)) return true;
            for (const RelayRow& row : cchessRelayRows())
                if (row.op == op) forward(row, from, message, links);
            const auto book = cchessRooms_.find(room);
            if (book != cchessRooms_.end()) {
                const qint32 watchersOp = op == kOpRegApp      ? kOpRegAppWatch
                                          : op == kOpRegAnswer ? kOpRegAnswerWatch
                                          : op == kOpDrawApp   ? kOpDrawAppWatch
                                                               : kOpDrawAnswerWatch;
                tellChessWatchers(room, {book->second->owner, book->second->challenger}, watchersOp, from.userId(),
                                  answer ? std::optional<bool>(agreed) : std::nullopt);
            }
            if (op == kOpDrawAnswer && agreed) cchessResult(room, from.userId(), QStringLiteral("ST"));
            return true;
        }
        case kOpSurrender:
        case kOpTimeOver:
        case kOpKillKing:
        case kOpRuleLoss:
        case kOpRuleDraw: {
            const auto room = serInteger(message.MSG_Body.get());
            if (!room) return true;
            const auto book = cchessRooms_.find(*room);
            const bool senderIsRed = book != cchessRooms_.end() && book->second->red == from.userId();
            cchessResult(*room, from.userId(), resultOf(op, senderIsRed));
            return true;
        }
        default: return false;
    }
}
