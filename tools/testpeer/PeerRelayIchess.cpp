// International chess in relay mode: the game application and its answer,
// the paired room, the conditions between its two players, the colours (the
// peer keeps who plays white) and the results the server decides from a
// player's claim.

#include "PeerRelay.h"
#include "PeerRelayRows.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"
#include "client/net/IChessOps.h"

#include <algorithm>

namespace {

// What is sent and what the others receive (ichessops::):
//   kOpApply [asked user]                -> kOpApplied [applicant]
//   kOpAnswer [code, applicant]          -> kOpAnswered [code, answerer, false]
//   kOpGameKind [kind, other user]       -> kOpPairedRoom [room, kind, owner, challenger]
//   kOpConditions rule block, room first -> kOpConditionsTold to the other player
//   kOpConsultAnswer [answer, room]      -> the same / 1 to the other player
//   kOpConsultEdit rule block, room first -> the same / 1 to the other player
//   kOpFirstMover [room, white's id]     -> kOpFirstMoverTold to the other player,
//     kOpWatchersStart [white, black, rule block] to the watchers
//   kOpRegApp room, kOpRegAnswer [room, granted], kOpDrawApp room,
//   kOpDrawAnswer [room, accepted]       -> the same / 1; the watchers' forms
// A request's or answer's form for the watchers: its operation + 20.
constexpr qint32 kWatchersFormOffset = 20;
// ichessops::kOpResult [room, user, result code] goes to every member.

// Claims that end a game: the result code when the claimant plays white and
// when it plays black (empty: the same for both).
struct Claim {
    qint32 op;
    const char* whiteClaims;
    const char* blackClaims;
};
constexpr Claim kClaims[] = {
    {ichessops::kOpSurrender, "WL-", "WL+"},  // resignation
    {ichessops::kOpTimeOver, "WT-", "WT+"},   // own time over
    {ichessops::kOpKillKing, "WM+", "WM-"},   // king taken or mate given
    {ichessops::kOpStalemate, "WH+", "WH-"},  // stalemate given
    {ichessops::kOpRuleLoss, "WR-", "WR+"},   // a move against the rules
    {ichessops::kOpRuleDraw, "SEQ", "SEQ"},   // draw by the automatic rule
};

void post(RelayLink* to, qint32 type, qint32 op, SerObjectPtr body) {
    if (to && body) to->sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

RelayLink* userLink(const std::vector<RelayLink*>& links, const QString& id) {
    for (RelayLink* l : links)
        if (l->userId() == id) return l;
    return nullptr;
}

}  // namespace

bool PeerRelay::handleIchess(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    BodyReader body(message);
    const auto members = [&](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? std::vector<RelayLink*>{} : it->second.members;
    };
    // The player of the room's first two members who is not white.
    const auto blackOf = [&](qint32 room, const QString& white) {
        const std::vector<RelayLink*> all = members(room);
        for (size_t i = 0; i < all.size() && i < 2; ++i)
            if (all[i]->userId() != white) return all[i]->userId();
        return QString();
    };
    const auto announce = [&](qint32 room, const QString& code) {
        chessBooks_.noteResult(room, code);
        for (RelayLink* link : members(room))
            post(link, 1, ichessops::kOpResult,
                 net::SequenceBuilder().integer(room).string(from.userId()).string(code).build());
        const auto white = ichessWhite_.find(room);
        if (white != ichessWhite_.end())
            gameEnded(room, winnerOfResult(code, white->second, blackOf(room, white->second)));
    };
    if (op == ichessops::kOpApply) {
        if (const auto asked = serString(message.MSG_Body.get()))
            post(userLink(links, *asked), 1, ichessops::kOpApplied,
                 std::make_unique<TKXGONETSERStringObject>(from.userId()));
        return true;
    }
    if (op == ichessops::kOpAnswer) {
        const qint32 code = body.integer(0);
        const QString applicant = body.string(1);
        if (body.ok())
            post(userLink(links, applicant), 1, ichessops::kOpAnswered,
                 net::SequenceBuilder().integer(code).string(from.userId()).boolean(false).build());
        return true;
    }
    if (op == ichessops::kOpGameKind) {
        const qint32 kind = body.integer(0);
        RelayLink* other = body.ok() ? userLink(links, body.string(1)) : nullptr;
        if (!other || other == &from) return true;
        const qint32 room = newGameRoom({&from, other}, kChessTypeIChess);
        for (RelayLink* link : {&from, other})
            post(link, 1, ichessops::kOpPairedRoom,
                 net::SequenceBuilder()
                     .integer(room)
                     .integer(kind)
                     .string(from.userId())
                     .string(other->userId())
                     .build());
        return true;
    }
    if (op == ichessops::kOpConditions || op == ichessops::kOpConsultAnswer || op == ichessops::kOpConsultEdit) {
        // Between the two players only: a watcher takes no part. The
        // conditions are kept for the watchers of the game.
        const qint32 room = op == ichessops::kOpConsultAnswer ? body.integer(1) : body.integer(0);
        if (!body.ok() || !message.MSG_Body) return true;
        if (op == ichessops::kOpConditions) ichessConditions_[room] = message.MSG_Body->get_Encoded();
        const std::vector<RelayLink*> all = members(room);
        const size_t players = std::min<size_t>(all.size(), 2);
        if (std::find(all.begin(), all.begin() + players, &from) == all.begin() + players) return true;
        for (size_t i = 0; i < players; ++i) {
            if (all[i] == &from) continue;
            for (const RelayRow& row : ichessRelayRows())
                if (row.op == op)
                    post(all[i], row.toMsgType, row.toOp,
                         TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()));
        }
        return true;
    }
    if (op == ichessops::kOpFirstMover) {
        const qint32 room = body.integer(0);
        const QString white = body.string(1);
        if (!body.ok()) return true;
        ichessWhite_[room] = white;
        const QString black = blackOf(room, white);
        const auto conditions = ichessConditions_.find(room);
        for (RelayLink* link : members(room)) {
            if (link == &from) continue;
            if (link->userId() == white || link->userId() == black) {
                post(link, 0, ichessops::kOpFirstMoverTold, net::SequenceBuilder().integer(room).string(white).build());
                continue;
            }
            // A watcher learns of each new game with its players and conditions.
            SerObjectPtr rule = conditions == ichessConditions_.end()
                                    ? nullptr
                                    : TKXGONETSERCodeUtils::decodeSEROBJ(conditions->second);
            if (rule)
                post(link, 2, ichessops::kOpWatchersStart,
                     net::SequenceBuilder().string(white).string(black).value(std::move(rule)).build());
        }
        gameStarted(room, white, black);
        return true;
    }
    if (op == ichessops::kOpRegApp || op == ichessops::kOpRegAnswer || op == ichessops::kOpDrawApp) {
        const bool answer = op == ichessops::kOpRegAnswer;
        const auto single = serInteger(message.MSG_Body.get());
        const qint32 room = answer ? body.integer(0) : single.value_or(-1);
        const bool granted = answer && body.boolean(1);
        if ((answer && !body.ok()) || (!answer && !single)) return true;
        for (const RelayRow& row : ichessRelayRows())
            if (row.op == op) forward(row, from, message, links);
        const auto white = ichessWhite_.find(room);
        if (white != ichessWhite_.end())
            tellChessWatchers(room, {white->second, blackOf(room, white->second)}, op + kWatchersFormOffset,
                              from.userId(), answer ? std::optional<bool>(granted) : std::nullopt);
        return true;
    }
    if (op == ichessops::kOpDrawAnswer) {
        const qint32 room = body.integer(0);
        const bool accepted = body.boolean(1);
        if (!body.ok()) return true;
        const auto white = ichessWhite_.find(room);
        const std::array<QString, 2> players{white == ichessWhite_.end() ? QString() : white->second,
                                             white == ichessWhite_.end() ? QString() : blackOf(room, white->second)};
        for (RelayLink* link : members(room))
            if (link != &from && std::find(players.begin(), players.end(), link->userId()) != players.end())
                post(link, 1, ichessops::kOpDrawAnswer, net::SequenceBuilder().integer(room).boolean(accepted).build());
        tellChessWatchers(room, players, ichessops::kOpDrawAnswer + kWatchersFormOffset, from.userId(), accepted);
        if (accepted) announce(room, QStringLiteral("ST"));
        return true;
    }
    const auto claim = std::find_if(std::begin(kClaims), std::end(kClaims), [&](const Claim& c) { return c.op == op; });
    if (claim == std::end(kClaims)) return false;
    const auto room = serInteger(message.MSG_Body.get());
    if (!room) return true;
    const auto white = ichessWhite_.find(*room);
    const bool claimantWhite = white != ichessWhite_.end() && white->second == from.userId();
    announce(*room, QLatin1String(claimantWhite ? claim->whiteClaims : claim->blackClaims));
    return true;
}
