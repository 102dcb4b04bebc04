// The chess games' requests in relay mode, one dispatcher for both over
// each game's table (PeerRelayChess.h): applications pair two users in a
// new room (apply, answer, game kind to applied, answered, paired room),
// the conditions pass between the two players, the first mover is noted
// and the watchers learn of the start, take-back and draw requests and
// answers reach the other player and the watchers' forms the watchers, and
// the results the server decides from a player's claim go to every member
// of the room.

#include "PeerRelayChess.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

RelayLink* chessUserLink(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// Operations from the game's base, at Chinese chess's distances.
constexpr qint32 chessRelative(qint32 cchessOp) { return cchessOp - cchessops::kOpBase; }

}  // namespace

bool PeerRelay::chessGame(const ChessRelayGame& game, RelayLink& from, const TKXGONETSERMessage& message,
                          const std::vector<RelayLink*>& links) {
    static constexpr struct {
        qint32 op;
        bool (PeerRelay::*handler)(const ChessCall&);
    } kHandlers[] = {
        {chessRelative(cchessops::kOpApply), &PeerRelay::chessApply},
        {chessRelative(cchessops::kOpAnswer), &PeerRelay::chessAnswer},
        {chessRelative(cchessops::kOpGameKind), &PeerRelay::chessGameKind},
        {chessRelative(cchessops::kOpConditions), &PeerRelay::chessConditions},
        {chessRelative(cchessops::kOpConsultAnswer), &PeerRelay::chessConditions},
        {chessRelative(cchessops::kOpConsultEdit), &PeerRelay::chessConditions},
        {chessRelative(cchessops::kOpFirstMover), &PeerRelay::chessFirstMover},
        {chessRelative(cchessops::kOpRegApp), &PeerRelay::chessRequest},
        {chessRelative(cchessops::kOpRegAnswer), &PeerRelay::chessRequest},
        {chessRelative(cchessops::kOpDrawApp), &PeerRelay::chessRequest},
        {chessRelative(cchessops::kOpDrawAnswer), &PeerRelay::chessDrawAnswer},
    };
    const qint32 op = message.get_Head_Operation();
    const ChessCall c{from, message, links, game, op};
    for (const auto& [handled, handler] : kHandlers)
        if (game.base + handled == op) return (this->*handler)(c);
    for (const ChessClaim& claim : game.claims)
        if (claim.op == op) return chessClaim(c, claim);
    return false;
}

// [asked user] to the asked user as [applicant].
bool PeerRelay::chessApply(const ChessCall& c) {
    const auto asked = serString(c.message.MSG_Body.get());
    if (!asked) return true;
    if (RelayLink* link = chessUserLink(c.links, *asked))
        link->sendFrame(TKXGONETUtils::crt_Msg(1, c.opOf(cchessops::kOpApplied),
                                               std::make_unique<TKXGONETSERStringObject>(c.from.userId())));
    return true;
}

// [code, applicant] to the applicant as [code, answerer, false].
bool PeerRelay::chessAnswer(const ChessCall& c) {
    BodyReader r(c.message);
    const qint32 code = r.integer(0);
    const QString applicant = r.string(1);
    if (!r.ok()) return true;
    if (RelayLink* link = chessUserLink(c.links, applicant))
        link->sendFrame(TKXGONETUtils::crt_Msg(
            1, c.opOf(cchessops::kOpAnswered),
            net::SequenceBuilder().integer(code).string(c.from.userId()).boolean(false).build()));
    return true;
}

// [kind, other user]: a new room of the two, [room, kind, owner, challenger] to both.
bool PeerRelay::chessGameKind(const ChessCall& c) {
    BodyReader r(c.message);
    const qint32 kind = r.integer(0);
    RelayLink* other = r.ok() ? chessUserLink(c.links, r.string(1)) : nullptr;
    if (!r.ok() || !other || other == &c.from) return true;
    const qint32 room = newGameRoom({&c.from, other}, c.game.chessType);
    if (c.game.paired) (this->*c.game.paired)(room, c.from.userId(), other->userId());
    for (RelayLink* link : {&c.from, other})
        link->sendFrame(TKXGONETUtils::crt_Msg(1, c.opOf(cchessops::kOpPairedRoom),
                                               net::SequenceBuilder()
                                                   .integer(room)
                                                   .integer(kind)
                                                   .string(c.from.userId())
                                                   .string(other->userId())
                                                   .build()));
    return true;
}

bool PeerRelay::chessConditions(const ChessCall& c) { return (this->*c.game.conditions)(c); }

bool PeerRelay::chessFirstMover(const ChessCall& c) { return (this->*c.game.firstMover)(c); }

bool PeerRelay::chessDrawAnswer(const ChessCall& c) { return (this->*c.game.drawAnswer)(c); }

// A take-back request (room) or answer [room, granted], a draw offer (room)
// or its answer [room, accepted]: the other player gets it by the game's
// rows, the watchers its form with the user's id; an accepted draw is the
// game's result.
bool PeerRelay::chessRequest(const ChessCall& c) {
    BodyReader r(c.message);
    const bool answer = c.op == c.opOf(cchessops::kOpRegAnswer) || c.op == c.opOf(cchessops::kOpDrawAnswer);
    const auto single = serInteger(c.message.MSG_Body.get());
    const qint32 room = answer ? r.integer(0) : single.value_or(-1);
    const bool agreed = answer && r.boolean(1);
    if ((answer && !r.ok()) || (!answer && !single)) return true;
    for (const RelayRow& row : c.game.rows())
        if (row.op == c.op) forward(row, c.from, c.message, c.links);
    if (const auto players = (this->*c.game.players)(room))
        tellChessWatchers(room, *players, c.op + kChessWatchersFormOffset, c.from.userId(),
                          answer ? std::optional<bool>(agreed) : std::nullopt);
    if (c.op == c.opOf(cchessops::kOpDrawAnswer) && agreed)
        (this->*c.game.result)(room, c.from.userId(), QStringLiteral("ST"));
    return true;
}

// The room's number alone: the result of the claim by the claimant's colour.
bool PeerRelay::chessClaim(const ChessCall& c, const ChessClaim& claim) {
    const auto room = serInteger(c.message.MSG_Body.get());
    if (!room) return true;
    const bool first = (this->*c.game.movesFirst)(*room, c.from.userId());
    (this->*c.game.result)(*room, c.from.userId(), QLatin1String(first ? claim.firstClaims : claim.secondClaims));
    return true;
}
