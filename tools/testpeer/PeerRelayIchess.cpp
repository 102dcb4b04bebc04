// International chess in relay mode: the game's table for the chess
// dispatcher (PeerRelayChess.cpp). The players are a room's first two
// members; the peer keeps who plays white and the conditions, and the
// results the server decides from a player's claim go to every member.

#include "PeerRelayChess.h"
#include "PeerRelayRows.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"
#include "client/net/IChessOps.h"

#include <algorithm>

namespace {

// What is sent and what the others receive (ichessops::):
//   kOpConditions rule block, room first -> kOpConditionsTold to the other player
//   kOpConsultAnswer [answer, room]      -> the same / 1 to the other player
//   kOpConsultEdit rule block, room first -> the same / 1 to the other player
//   kOpFirstMover [room, white's id]     -> kOpFirstMoverTold to the other player,
//     kOpWatchersStart [white, black, rule block] to the watchers
//   kOpDrawAnswer [room, accepted]       -> the same / 1 to the other player; the watchers' form
// ichessops::kOpResult [room, user, result code] goes to every member.

// Claims that end a game: the result code when the claimant plays white and
// when it plays black.
constexpr PeerChessClaim kIchessClaims[] = {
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

}  // namespace

const PeerRelay::ChessRelayGame PeerRelay::kIchessRelay{
    kChessTypeIChess,
    ichessops::kOpBase,
    kIchessClaims,
    &ichessRelayRows,
    // The room's first two members are its players.
    nullptr,
    &PeerRelay::ichessConditions,
    &PeerRelay::ichessFirstMover,
    &PeerRelay::ichessDrawAnswer,
    &PeerRelay::ichessPlayers,
    &PeerRelay::ichessMovesFirst,
    &PeerRelay::ichessResult,
};

std::vector<RelayLink*> PeerRelay::ichessMembers(qint32 room) const {
    const auto it = rooms_.find(room);
    return it == rooms_.end() ? std::vector<RelayLink*>{} : it->second.members;
}

QString PeerRelay::ichessBlack(qint32 room, const QString& white) const {
    const std::vector<RelayLink*> all = ichessMembers(room);
    for (size_t i = 0; i < all.size() && i < 2; ++i)
        if (all[i]->userId() != white) return all[i]->userId();
    return QString();
}

void PeerRelay::ichessResult(qint32 room, const QString& userId, const QString& code) {
    chessBooks_.noteResult(room, code);
    for (RelayLink* link : ichessMembers(room))
        post(link, 1, ichessops::kOpResult, net::SequenceBuilder().integer(room).string(userId).string(code).build());
    const auto white = ichessWhite_.find(room);
    if (white != ichessWhite_.end())
        gameEnded(room, winnerOfResult(code, white->second, ichessBlack(room, white->second)));
}

// The watchers learn of requests once the colours are known.
std::optional<std::array<QString, 2>> PeerRelay::ichessPlayers(qint32 room) const {
    const auto white = ichessWhite_.find(room);
    if (white == ichessWhite_.end()) return std::nullopt;
    return std::array<QString, 2>{white->second, ichessBlack(room, white->second)};
}

bool PeerRelay::ichessMovesFirst(qint32 room, const QString& user) const {
    const auto white = ichessWhite_.find(room);
    return white != ichessWhite_.end() && white->second == user;
}

// Between the two players only: a watcher takes no part. The conditions are
// kept for the watchers of the game.
bool PeerRelay::ichessConditions(const ChessCall& c) {
    BodyReader body(c.message);
    const qint32 room = c.op == ichessops::kOpConsultAnswer ? body.integer(1) : body.integer(0);
    if (!body.ok() || !c.message.MSG_Body) return true;
    if (c.op == ichessops::kOpConditions) ichessConditions_[room] = c.message.MSG_Body->get_Encoded();
    const std::vector<RelayLink*> all = ichessMembers(room);
    const size_t players = std::min<size_t>(all.size(), 2);
    if (std::find(all.begin(), all.begin() + players, &c.from) == all.begin() + players) return true;
    for (size_t i = 0; i < players; ++i) {
        if (all[i] == &c.from) continue;
        for (const RelayRow& row : ichessRelayRows())
            if (row.op == c.op)
                post(all[i], row.toMsgType, row.toOp,
                     TKXGONETSERCodeUtils::decodeSEROBJ(c.message.MSG_Body->get_Encoded()));
    }
    return true;
}

bool PeerRelay::ichessFirstMover(const ChessCall& c) {
    BodyReader body(c.message);
    const qint32 room = body.integer(0);
    const QString white = body.string(1);
    if (!body.ok()) return true;
    ichessWhite_[room] = white;
    const QString black = ichessBlack(room, white);
    const auto conditions = ichessConditions_.find(room);
    for (RelayLink* link : ichessMembers(room)) {
        if (link == &c.from) continue;
        if (link->userId() == white || link->userId() == black) {
            post(link, 0, ichessops::kOpFirstMoverTold, net::SequenceBuilder().integer(room).string(white).build());
            continue;
        }
        // A watcher learns of each new game with its players and conditions.
        SerObjectPtr rule =
            conditions == ichessConditions_.end() ? nullptr : TKXGONETSERCodeUtils::decodeSEROBJ(conditions->second);
        if (rule)
            post(link, 2, ichessops::kOpWatchersStart,
                 net::SequenceBuilder().string(white).string(black).value(std::move(rule)).build());
    }
    gameStarted(room, white, black);
    return true;
}

// [room, accepted] to the other player and the watchers' form to the
// watchers, before the colours are known too; an accepted draw is the result.
bool PeerRelay::ichessDrawAnswer(const ChessCall& c) {
    BodyReader body(c.message);
    const qint32 room = body.integer(0);
    const bool accepted = body.boolean(1);
    if (!body.ok()) return true;
    const auto white = ichessWhite_.find(room);
    const std::array<QString, 2> players{white == ichessWhite_.end() ? QString() : white->second,
                                         white == ichessWhite_.end() ? QString() : ichessBlack(room, white->second)};
    for (RelayLink* link : ichessMembers(room))
        if (link != &c.from && std::find(players.begin(), players.end(), link->userId()) != players.end())
            post(link, 1, ichessops::kOpDrawAnswer, net::SequenceBuilder().integer(room).boolean(accepted).build());
    tellChessWatchers(room, players, ichessops::kOpDrawAnswer + kChessWatchersFormOffset, c.from.userId(), accepted);
    if (accepted) ichessResult(room, c.from.userId(), QStringLiteral("ST"));
    return true;
}
