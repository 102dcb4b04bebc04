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
#include "client/model/GameTypes.h"
#include "client/net/CChessOps.h"

#include <algorithm>

namespace {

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
    case cchessops::kOpSurrender: return senderIsRed ? QStringLiteral("RL-") : QStringLiteral("RL+");
    case cchessops::kOpTimeOver: return senderIsRed ? QStringLiteral("RT-") : QStringLiteral("RT+");
    case cchessops::kOpKillKing: return senderIsRed ? QStringLiteral("RM+") : QStringLiteral("RM-");
    case cchessops::kOpRuleLoss: return senderIsRed ? QStringLiteral("RR-") : QStringLiteral("RR+");
    case cchessops::kOpRuleDraw: return QStringLiteral("SEQ");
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
        sendFrame(link, 1, cchessops::kOpResult, body);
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
    case cchessops::kOpApply: {
        const auto asked = serString(message.MSG_Body.get());
        if (!asked) return true;
        // The applicant's id alone is the body.
        if (RelayLink* link = userLink(links, *asked))
            link->sendFrame(TKXGONETUtils::crt_Msg(1, cchessops::kOpApplied,
                                                   std::make_unique<TKXGONETSERStringObject>(from.userId())));
        return true;
    }
    case cchessops::kOpAnswer: {
        const qint32 code = r.integer(0);
        const QString applicant = r.string(1);
        if (!r.ok()) return true;
        net::SequenceBuilder body;
        body.integer(code).string(from.userId()).boolean(false);
        sendFrame(userLink(links, applicant), 1, cchessops::kOpAnswered, body);
        return true;
    }
    case cchessops::kOpGameKind: {
        const qint32 kind = r.integer(0);
        RelayLink* other = r.ok() ? userLink(links, r.string(1)) : nullptr;
        if (!r.ok() || !other || other == &from) return true;
        const qint32 room = newGameRoom({&from, other}, kChessTypeCChess);
        auto book = std::make_shared<CchessRoom>();
        book->owner = from.userId();
        book->challenger = other->userId();
        cchessRooms_[room] = std::move(book);
        for (RelayLink* link : {&from, other}) {
            net::SequenceBuilder body;
            body.integer(room).integer(kind).string(from.userId()).string(other->userId());
            sendFrame(link, 1, cchessops::kOpPairedRoom, body);
        }
        return true;
    }
    case cchessops::kOpConditions:
    case cchessops::kOpConsultAnswer:
    case cchessops::kOpConsultEdit: {
        // Between the two players only: a watcher takes no part.
        const qint32 room = op == cchessops::kOpConsultAnswer ? r.integer(1) : r.integer(0);
        const auto book = cchessRooms_.find(room);
        if (!r.ok() || book == cchessRooms_.end()) return false;
        const CchessRoom& game = *book->second;
        if (op == cchessops::kOpConditions && message.MSG_Body)
            book->second->conditions = message.MSG_Body->get_Encoded();
        const QString partner = from.userId() == game.owner ? game.challenger : game.owner;
        RelayLink* to = userLink(links, partner);
        for (const RelayRow& row : cchessRelayRows())
            if (row.op == op && to) to->sendFrame(TKXGONETUtils::crt_Msg(row.toMsgType, row.toOp, bodyCopy(message)));
        return true;
    }
    case cchessops::kOpFirstMover: {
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
                link->sendFrame(TKXGONETUtils::crt_Msg(0, cchessops::kOpFirstMoverTold, bodyCopy(message)));
                continue;
            }
            SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
            if (!conditions) continue;
            net::SequenceBuilder body;
            body.string(red).string(black).value(std::move(conditions));
            sendFrame(link, 2, cchessops::kOpWatchersStart, body);
        }
        gameStarted(room, red, black);
        return true;
    }
    case cchessops::kOpRegApp:
    case cchessops::kOpRegAnswer:
    case cchessops::kOpDrawApp:
    case cchessops::kOpDrawAnswer: {
        // The other player gets the request or answer, the watchers its
        // form with the user's id.
        const bool answer = op == cchessops::kOpRegAnswer || op == cchessops::kOpDrawAnswer;
        const auto single = serInteger(message.MSG_Body.get());
        const qint32 room = answer ? r.integer(0) : single.value_or(-1);
        const bool agreed = answer && r.boolean(1);
        if ((answer && !r.ok()) || (!answer && !single)) return true;
        for (const RelayRow& row : cchessRelayRows())
            if (row.op == op) forward(row, from, message, links);
        const auto book = cchessRooms_.find(room);
        if (book != cchessRooms_.end()) {
            const qint32 watchersOp = op == cchessops::kOpRegApp      ? cchessops::kOpRegAppWatch
                                      : op == cchessops::kOpRegAnswer ? cchessops::kOpRegAnswerWatch
                                      : op == cchessops::kOpDrawApp   ? cchessops::kOpDrawAppWatch
                                                                      : cchessops::kOpDrawAnswerWatch;
            tellChessWatchers(room, {book->second->owner, book->second->challenger}, watchersOp, from.userId(),
                              answer ? std::optional<bool>(agreed) : std::nullopt);
        }
        if (op == cchessops::kOpDrawAnswer && agreed) cchessResult(room, from.userId(), QStringLiteral("ST"));
        return true;
    }
    case cchessops::kOpSurrender:
    case cchessops::kOpTimeOver:
    case cchessops::kOpKillKing:
    case cchessops::kOpRuleLoss:
    case cchessops::kOpRuleDraw: {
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
