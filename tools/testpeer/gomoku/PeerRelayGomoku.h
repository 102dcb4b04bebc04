#pragma once

// The gomoku part of the relay: an application that ends in a paired room
// (50001, 50003, 50005), the conditions and the start (50010, 50015),
// moves, deletions and the colour choice (echoed), requests and answers
// (the sender's id goes in after the room), the game over the server would
// decide from a surrender, a time-out, a five, a forbidden point or a draw,
// the snapshot of a running game for a user who enters the room, and a
// user's own room (50100), waiting for a guest.

#include "tools/testpeer/PeerGameClock.h"
#include "tools/testpeer/PeerGameRelay.h"
#include "tools/testpeer/PeerPlayerCounts.h"
#include "client/net/CKXGOSEROBJ.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class PeerRelayGomoku : public PeerGameRelay {
public:
    // Handles a gomoku frame; true when it was one.
    bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                const std::vector<RelayLink*>& links) override;
    // The two members of a room got ready: the first is its owner, the
    // second its challenger for the next game.
    void paired(qint32 room, const QString& owner, const QString& challenger) override;
    // A user entered a gomoku room: it receives the room's snapshot (true);
    // false for a room that is not a gomoku room.
    bool sendEntry(const PeerRelay& relay, RelayLink& to, qint32 room) const override;
    // A player's connection went away: the others of the room learn it (1200).
    void dropped(PeerRelay& relay, const RelayLink& link) override;
    // A user logged in: a player whose game waits for him comes back into it
    // (50060 to him, 50061 to the others).
    void loggedIn(PeerRelay& relay, RelayLink& link) override;
    // A player claims the time-out of his opponent whose connection went
    // away: the game ends with the absent player's loss on time (50045);
    // the loser's id, empty when the claim holds for no game.
    QString absentLoses(PeerRelay& relay, qint32 room, const QString& claimant) override;

private:
    struct Stone {
        qint32 x, y, colour;
    };
    struct Game {
        QString owner, challenger;
        QString first, second;
        SerObjectPtr consult;  // the last conditions proposed
        std::vector<Stone> stones;
        qint32 times[2] = {0, 0};  // at the last move
        qint32 periods[2] = {0, 0};
        PeerGameClock clock;  // running
        bool running = false;
        bool over = false;
        bool chosen = false;  // the offered fifth stone was removed
        QStringList missing;  // players whose connection went away
        PeerPlayerCounts counts;
        QString result;
    };
    void pair(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
              const std::vector<RelayLink*>& links);
    void start(PeerRelay& relay, const TKXGONETSERMessage& message);
    void move(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message, bool deletion);
    void end(PeerRelay& relay, qint32 room, const QString& byUser, const QString& code);
    // The result code of an end a user caused, by whether the causer wins.
    QString endCode(const Game& game, const QString& byUser, const char* kind, bool causerWins) const;

    std::map<qint32, Game> games_;
};
