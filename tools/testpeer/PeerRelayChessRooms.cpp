// The chess games' own play rooms in relay mode. A user creates a Chinese
// chess (20200) or chess (30200) play room with [description, locked,
// password]; the hall lists it and he waits in it as its owner (20201,
// 30201 [room]). A user who enters a play room of either game whose game is
// not running, over or under review waits in it too (20203, 30203 [room,
// users, owner]); two ready members are paired by the relay's ready state,
// and a Chinese chess room's book then holds them as its players.

#include "PeerRelay.h"

#include "client/net/CChessOps.h"
#include "client/net/IChessOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

#include <algorithm>

namespace {

struct ChessRoomOps {
    qint32 game;     // as the room's path tells it
    qint32 create;   // the owner's request
    qint32 created;  // its answer
    qint32 waiting;  // a user entered the room before or between its games
};
constexpr ChessRoomOps kChessRoomOps[] = {
    {kChessTypeCChess, cchessops::kOpCreateRoom, cchessops::kOpRoomCreated, cchessops::kOpRoomWaiting},
    {kChessTypeIChess, ichessops::kOpCreateRoom, ichessops::kOpRoomCreated, ichessops::kOpRoomWaiting}};
constexpr qint32 kChessRoomAnswerType = 1;

const ChessRoomOps* chessRoomOpsOf(qint32 game) {
    const auto it = std::find_if(std::begin(kChessRoomOps), std::end(kChessRoomOps),
                                 [game](const ChessRoomOps& o) { return o.game == game; });
    return it == std::end(kChessRoomOps) ? nullptr : it;
}

}  // namespace

bool PeerRelay::chessRoomRequest(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    const auto ops = std::find_if(std::begin(kChessRoomOps), std::end(kChessRoomOps),
                                  [op](const ChessRoomOps& o) { return o.create == op; });
    if (ops == std::end(kChessRoomOps)) return false;
    const qint32 room = createOwnRoom(from, message, ops->game);
    if (ops->game == kChessTypeCChess) {
        auto book = std::make_shared<CchessRoom>();
        book->owner = from.userId();
        cchessRooms_[room] = std::move(book);
    }
    from.sendFrame(
        TKXGONETUtils::crt_Msg(kChessRoomAnswerType, ops->created, std::make_unique<TKXGONETSERIntegerObject>(room)));
    return true;
}

bool PeerRelay::chessWaitingEntry(RelayLink& from, qint32 room) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end() || !it->second.listed || it->second.members.empty()) return false;
    const ChessRoomOps* ops = chessRoomOpsOf(it->second.game);
    if (!ops) return false;
    QString owner = it->second.members.front()->userId();
    if (const auto book = cchessRooms_.find(room); book != cchessRooms_.end() && !book->second->owner.isEmpty())
        owner = book->second->owner;
    net::SequenceBuilder users;
    for (const RelayLink* link : it->second.members) users.string(link->userId());
    net::SequenceBuilder body;
    body.integer(room).sequence(users).string(owner);
    from.sendFrame(TKXGONETUtils::crt_Msg(kChessRoomAnswerType, ops->waiting, body.build()));
    return true;
}

void PeerRelay::chessPaired(qint32 room, const QString& owner, const QString& challenger) {
    const auto book = cchessRooms_.find(room);
    if (book == cchessRooms_.end()) return;
    book->second->owner = owner;
    book->second->challenger = challenger;
    book->second->red.clear();
}
