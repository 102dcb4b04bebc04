// Chinese chess in relay mode: the game's table for the chess dispatcher
// (PeerRelayChess.cpp). A room's book holds its players, the first mover
// (red, noted from 20056) and the last conditions proposed; the results
// the server decides go to every member of the room as 20116. The watchers
// learn of the start with the players' colours and the conditions (20058).

#include "PeerRelayChess.h"
#include "PeerRelayRows.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

#include <algorithm>

namespace {

// A copy of a received body to pass on.
SerObjectPtr bodyCopy(const TKXGONETSERMessage& message) {
    return message.MSG_Body ? TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()) : nullptr;
}

RelayLink* userLink(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// Claims that end a game: the result code when red claims and when black does.
constexpr PeerChessClaim kCchessClaims[] = {
    {cchessops::kOpSurrender, "RL-", "RL+"},  // resignation
    {cchessops::kOpTimeOver, "RT-", "RT+"},   // own time over
    {cchessops::kOpKillKing, "RM+", "RM-"},   // mate given
    {cchessops::kOpRuleLoss, "RR-", "RR+"},   // a move against the rules
    {cchessops::kOpRuleDraw, "SEQ", "SEQ"},   // draw by the automatic rule
};

}  // namespace

const PeerRelay::ChessRelayGame PeerRelay::kCchessRelay{
    kChessTypeCChess,
    cchessops::kOpBase,
    kCchessClaims,
    &cchessRelayRows,
    &PeerRelay::cchessPaired,
    &PeerRelay::cchessConditions,
    &PeerRelay::cchessFirstMover,
    // The draw's answer reaches the other player by the rows, as the requests do.
    &PeerRelay::chessRequest,
    &PeerRelay::cchessPlayers,
    &PeerRelay::cchessMovesFirst,
    &PeerRelay::cchessResult,
};

void PeerRelay::cchessResult(qint32 room, const QString& userId, const QString& code) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    for (RelayLink* link : it->second.members)
        link->sendFrame(TKXGONETUtils::crt_Msg(
            1, cchessops::kOpResult, net::SequenceBuilder().integer(room).string(userId).string(code).build()));
    chessBooks_.noteResult(room, code);
    if (const auto book = cchessRooms_.find(room); book != cchessRooms_.end()) {
        const CchessRoom& game = *book->second;
        const QString black = game.red == game.owner ? game.challenger : game.owner;
        gameEnded(room, winnerOfResult(code, game.red, black));
    }
}

void PeerRelay::cchessPaired(qint32 room, const QString& owner, const QString& challenger) {
    auto book = std::make_shared<CchessRoom>();
    book->owner = owner;
    book->challenger = challenger;
    cchessRooms_[room] = std::move(book);
}

std::optional<std::array<QString, 2>> PeerRelay::cchessPlayers(qint32 room) const {
    const auto book = cchessRooms_.find(room);
    if (book == cchessRooms_.end()) return std::nullopt;
    return std::array<QString, 2>{book->second->owner, book->second->challenger};
}

bool PeerRelay::cchessMovesFirst(qint32 room, const QString& user) const {
    const auto book = cchessRooms_.find(room);
    return book != cchessRooms_.end() && book->second->red == user;
}

// Between the two players of the room's book only: a watcher takes no part,
// and a room without a book is left to the relay's rows.
bool PeerRelay::cchessConditions(const ChessCall& c) {
    BodyReader r(c.message);
    const qint32 room = c.op == cchessops::kOpConsultAnswer ? r.integer(1) : r.integer(0);
    const auto book = cchessRooms_.find(room);
    if (!r.ok() || book == cchessRooms_.end()) return false;
    const CchessRoom& game = *book->second;
    if (c.op == cchessops::kOpConditions && c.message.MSG_Body)
        book->second->conditions = c.message.MSG_Body->get_Encoded();
    const QString partner = c.from.userId() == game.owner ? game.challenger : game.owner;
    RelayLink* to = userLink(c.links, partner);
    for (const RelayRow& row : cchessRelayRows())
        if (row.op == c.op && to) to->sendFrame(TKXGONETUtils::crt_Msg(row.toMsgType, row.toOp, bodyCopy(c.message)));
    return true;
}

// [room, red's id]: the other player gets it as sent, the watchers [red,
// black, the conditions].
bool PeerRelay::cchessFirstMover(const ChessCall& c) {
    BodyReader r(c.message);
    const qint32 room = r.integer(0);
    const QString red = r.string(1);
    const auto book = cchessRooms_.find(room);
    const auto it = rooms_.find(room);
    if (!r.ok() || book == cchessRooms_.end() || it == rooms_.end()) return false;
    CchessRoom& game = *book->second;
    game.red = red;
    const QString black = red == game.owner ? game.challenger : game.owner;
    for (RelayLink* link : it->second.members) {
        if (link == &c.from) continue;
        if (link->userId() == game.owner || link->userId() == game.challenger) {
            link->sendFrame(TKXGONETUtils::crt_Msg(0, cchessops::kOpFirstMoverTold, bodyCopy(c.message)));
            continue;
        }
        SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
        if (!conditions) continue;
        link->sendFrame(TKXGONETUtils::crt_Msg(
            2, cchessops::kOpWatchersStart,
            net::SequenceBuilder().string(red).string(black).value(std::move(conditions)).build()));
    }
    gameStarted(room, red, black);
    return true;
}
