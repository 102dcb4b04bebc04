#pragma once

// The draughts part of the relay: what the game server does between two
// draughts players beyond forwarding. It pairs an application into a room,
// remembers the conditions last proposed in each room and who moves first,
// starts the game, names the sender of requests and answers, and turns
// resignations, time-outs and the players' verdicts into the end of the
// game with its result code. It keeps the moves and clocks of a running
// game, shows a user who enters the room its game (40102), tells the room
// when a player's connection goes away (1200) and
// brings the player back into the game at the next login (40060 to him,
// 40061 to the others).

#include "PeerGameClock.h"
#include "PeerGameRelay.h"
#include "PeerPlayerCounts.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class PeerRelayDraughts : public PeerGameRelay {
public:
    PeerRelayDraughts();
    ~PeerRelayDraughts() override;
    PeerRelayDraughts(const PeerRelayDraughts&) = delete;
    PeerRelayDraughts& operator=(const PeerRelayDraughts&) = delete;

    // Handles a draughts frame; false when it is none of these.
    bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                const std::vector<RelayLink*>& links) override;
    // A connection went away (before it leaves its rooms).
    void dropped(PeerRelay& relay, const RelayLink& link) override;
    // A user logged in: a player a running game waits for comes back into it.
    void loggedIn(PeerRelay& relay, RelayLink& link) override;
    // A player claims the time-out of his opponent whose connection went
    // away: the game ends with the absent player's loss on time (40045);
    // the loser's id, empty when the claim holds for no game.
    QString absentLoses(PeerRelay& relay, qint32 room, const QString& claimant) override;
    // A user entered a room: true when it holds a draughts game with agreed
    // conditions and he got its state.
    bool sendEntry(const PeerRelay& relay, RelayLink& to, qint32 room) const override;
    // No paired(): a new pairing in a room leaves the book as it is, its
    // players stay those of the application or creation.

    // Whether the end of a game asks both players for another (40050).
    void setAskRematch(bool ask) { askRematch_ = ask; }

private:
    struct Game {
        QString owner;
        QString challenger;
        QString first;
        QString second;
        QByteArray conditions;  // the encoded record
        bool running = false;
        std::vector<QString> moves;
        qint32 times[2] = {0, 0};  // white, black: at the last move
        PeerGameClock clock;       // white, black: running
        std::vector<QString> missing;
        PeerPlayerCounts counts;
        QString result;  // the end code of the last game
    };
    void move(const PeerRelay& relay, const TKXGONETSERMessage& message);
    void start(PeerRelay& relay, const TKXGONETSERMessage& message);
    void over(PeerRelay& relay, qint32 room, const QString& code);
    // The end code of a game lost or won by a player: white's sign is "+".
    QString codeFor(qint32 room, const QString& player, const char* reason, bool playerWins) const;

    std::map<qint32, Game> games_;
    bool askRematch_ = false;
};
