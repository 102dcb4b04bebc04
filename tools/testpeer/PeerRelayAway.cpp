// Disconnections during the players' games in relay mode. A Go or chess
// player whose connection goes away leaves his room's members; the others
// learn it (1200) and the game's clocks stand. Logged in again, he takes
// his seat back: he gets the game as it stands (1201 in Go, 20215 and 30215
// in the chess games), the others his return (1202, 20216, 30216). When
// the second player goes away too, the game ends without a result (1205).
// The remaining player's claim once the wait is over (1203) ends the game
// with the absent player's loss on time (1204); the games with a part of
// their own (PeerGameRelay) keep their own books of the absent, and end
// their game with their own result after the same answer.

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/CChessOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

// The chess games' returns, counted from the game's operations.
constexpr qint32 kOpChessBackSelf = cchessops::kOpBackSelf - cchessops::kOpBase;
constexpr qint32 kOpChessBackOther = cchessops::kOpBackOther - cchessops::kOpBase;
constexpr size_t kAwayPlayers = 2;

void sendAway(RelayLink* to, qint32 type, qint32 op, SerObjectPtr body) {
    if (to && body) to->sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

}  // namespace

void PeerRelay::awayDropped(const RelayLink& link) {
    const QString id = link.userId();
    if (id.isEmpty()) return;
    for (auto& entry : rooms_) {
        const qint32 number = entry.first;
        Room& room = entry.second;
        auto& members = room.members;
        const auto seat = std::find(members.begin(), members.end(), &link);
        if (seat == members.end()) continue;
        const bool go = room.game == kChessTypeGo && goGames_.plays(number, id);
        if (!go && !chessBooks_.plays(number, id)) continue;
        std::vector<Away>& away = away_[number];
        away.push_back({id, size_t(seat - members.begin())});
        const auto others = [&](qint32 op, const std::function<SerObjectPtr()>& body) {
            for (RelayLink* other : members)
                if (other != &link) sendAway(other, 0, op, body());
        };
        if (away.size() >= kAwayPlayers) {
            // Both players gone: the watchers see the game end without a result.
            away_.erase(number);
            if (go) {
                goGames_.voided(number);
            } else {
                chessBooks_.voided(number);
                gameEnded(number, QString());
            }
            others(hallops::kOpAwayVoid, [number] { return std::make_unique<TKXGONETSERIntegerObject>(number); });
            continue;
        }
        if (go)
            goGames_.pause(number);
        else
            chessBooks_.pause(number);
        others(hallops::kOpAwayNotice,
               [&] { return net::SequenceBuilder().integer(number).string(id).string(nicknameOf(id)).build(); });
    }
}

void PeerRelay::awayLoggedIn(RelayLink& link) {
    const QString id = link.userId();
    for (auto it = away_.begin(); it != away_.end();) {
        const qint32 number = it->first;
        std::vector<Away>& away = it->second;
        const auto gone = std::find_if(away.begin(), away.end(), [&](const Away& a) { return a.userId == id; });
        if (gone == away.end()) {
            ++it;
            continue;
        }
        const size_t seat = gone->seat;
        away.erase(gone);
        it = away.empty() ? away_.erase(it) : std::next(it);
        const auto room = rooms_.find(number);
        if (room == rooms_.end()) continue;
        std::vector<RelayLink*>& members = room->second.members;
        const std::vector<RelayLink*> others = members;
        members.insert(members.begin() + std::ptrdiff_t(std::min(seat, members.size())), &link);
        if (room->second.game == kChessTypeGo && goGames_.plays(number, id)) {
            goGames_.resume(number);
            const QString owner = members.front()->userId();
            sendAway(&link, 0, hallops::kOpAwayBackSelf, goGames_.comeBack(number, id, owner == id, members));
            for (RelayLink* other : others)
                sendAway(other, 0, hallops::kOpAwayBackOther, goGames_.cameBack(number, owner, id));
        } else if (chessBooks_.plays(number, id)) {
            chessBooks_.resume(number);
            const qint32 base = chessBooks_.gameBaseOf(number);
            sendAway(&link, 1, base + kOpChessBackSelf, chessBooks_.comeBack(number, id));
            for (RelayLink* other : others)
                sendAway(other, 1, base + kOpChessBackOther, chessBooks_.cameBack(number, id));
        }
    }
}

// 1203 [room] from a player of the room whose opponent is away.
bool PeerRelay::claimAbsent(RelayLink& from, const TKXGONETSERMessage& message) {
    if (message.get_Head_Operation() != hallops::kOpAwayClaim) return false;
    const auto number = serInteger(message.MSG_Body.get());
    const auto room = number ? rooms_.find(*number) : rooms_.end();
    if (room == rooms_.end()) return true;
    const QString claimant = from.userId();
    QString loser;
    if (const auto away = away_.find(*number); away != away_.end()) {
        const bool go = room->second.game == kChessTypeGo;
        const bool plays = go ? goGames_.plays(*number, claimant) : chessBooks_.plays(*number, claimant);
        const bool present =
            std::find(room->second.members.begin(), room->second.members.end(), &from) != room->second.members.end();
        if (!plays || !present || away->second.empty()) return true;
        loser = away->second.front().userId;
        away_.erase(away);
        if (go)
            goGames_.lostByAbsence(*number, loser);
        else
            gameEnded(*number, chessBooks_.lostByAbsence(*number, loser));
    } else if (PeerGameRelay* part = gamePart(room->second.game)) {
        loser = part->absentLoses(*this, *number, claimant);
    }
    if (loser.isEmpty()) return true;
    for (RelayLink* link : room->second.members)
        sendAway(link, 0, hallops::kOpAwayLost,
                 net::SequenceBuilder().integer(*number).string(loser).string(nicknameOf(loser)).build());
    return true;
}
