#pragma once

// A game's own part of the relay: what the game server does in that game's
// rooms beyond forwarding rows. The relay asks every part the same
// questions (PeerGameRelays.cpp lists the parts); a part answers for its
// own rooms and leaves the others alone. What a part may do to the relay's
// rooms and games is the protected part below.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <memory>
#include <vector>

class PeerRelay;
class RelayLink;

class PeerGameRelay {
public:
    virtual ~PeerGameRelay() = default;

    // Handles a frame from a client; true when it was one of the game's.
    virtual bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                        const std::vector<RelayLink*>& links) = 0;
    // The two members of a room got ready for the next game: the first owns
    // the room, the second challenges. Nothing for a game whose book keeps
    // the players it paired or created the room with.
    virtual void paired(qint32 room, const QString& owner, const QString& challenger) {
        (void)room, (void)owner, (void)challenger;
    }
    // A user entered a room: true when it is one of the game's and he got
    // its state; false leaves him to the relay's own entry.
    virtual bool sendEntry(const PeerRelay& relay, RelayLink& to, qint32 room) const {
        (void)relay, (void)to, (void)room;
        return false;
    }
    // A connection went away, before it leaves its rooms. Nothing for a game
    // that waits for no absent player.
    virtual void dropped(PeerRelay& relay, const RelayLink& link) { (void)relay, (void)link; }
    // A user logged in: a player whose game waits for him comes back into
    // it. Nothing for a game that waits for no absent player.
    virtual void loggedIn(PeerRelay& relay, RelayLink& link) { (void)relay, (void)link; }
    // A player of one of the game's rooms claims the time-out of his absent
    // opponent: the loser's id once the game ended so, empty when the claim
    // holds for no game (always, for a game that waits for no absent player).
    virtual QString absentLoses(PeerRelay& relay, qint32 room, const QString& claimant) {
        (void)relay, (void)room, (void)claimant;
        return {};
    }

protected:
    // The members of a room, in the order they came; none when the relay
    // holds no such room.
    static const std::vector<RelayLink*>* membersIn(const PeerRelay& relay, qint32 room);
    // The same as a list, empty for no room.
    static std::vector<RelayLink*> membersOf(const PeerRelay& relay, qint32 room);
    // The members of a room to change; a room all others left is made again.
    static std::vector<RelayLink*>& membersToChange(PeerRelay& relay, qint32 room);
    // A room of the hall lists of the game, with its members.
    static qint32 newGameRoom(PeerRelay& relay, std::vector<RelayLink*> members, qint32 game);
    // A listed room of the game that a user created with [description,
    // locked, password]; he is its only member.
    static qint32 createOwnRoom(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message, qint32 game);
    // A game of the room started (its first and second player) or ended
    // (the winner, empty for none): the room's bets and rewards follow.
    static void gameStarted(PeerRelay& relay, qint32 room, const QString& first, const QString& second);
    static void gameEnded(PeerRelay& relay, qint32 room, const QString& winner);
};

// A game's part and the game type of its rooms.
struct PeerGameRelayRow {
    qint32 game;
    std::unique_ptr<PeerGameRelay> part;
};

// One row for each game with a part of its own, in the order the relay asks
// them.
std::vector<PeerGameRelayRow> peerGameRelays();
