/*
 * Gives the game parts their way into the relay's rooms and games, by static calls that look up a
 * room's members or pass the request on to the relay.
 */
#include "PeerGameRelay.h"

#include "PeerRelay.h"

const std::vector<RelayLink*>* PeerGameRelay::membersIn(const PeerRelay& relay, qint32 room) {
    const auto it = relay.rooms_.find(room);
    return it == relay.rooms_.end() ? nullptr : &it->second.members;
}

std::vector<RelayLink*> PeerGameRelay::membersOf(const PeerRelay& relay, qint32 room) {
    // Returns a copy, so a caller can go through it while the room's own list changes.
    const std::vector<RelayLink*>* members = membersIn(relay, room);
    return members ? *members : std::vector<RelayLink*>{};
}

std::vector<RelayLink*>& PeerGameRelay::membersToChange(PeerRelay& relay, qint32 room) {
    // The index operator creates a room that is not there, so mere lookups belong in membersIn,
    // which adds nothing.
    return relay.rooms_[room].members;
}

qint32 PeerGameRelay::newGameRoom(PeerRelay& relay, std::vector<RelayLink*> members, qint32 game) {
    return relay.newGameRoom(std::move(members), game);
}

qint32 PeerGameRelay::createOwnRoom(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message, qint32 game) {
    return relay.createOwnRoom(from, message, game);
}

void PeerGameRelay::gameStarted(PeerRelay& relay, qint32 room, const QString& first, const QString& second) {
    relay.gameStarted(room, first, second);
}

void PeerGameRelay::gameEnded(PeerRelay& relay, qint32 room, const QString& winner) { relay.gameEnded(room, winner); }
