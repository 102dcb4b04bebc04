#pragma once

// The relay's books of the Chinese chess and international chess games in
// its rooms (international chess's operations are Chinese chess's plus
// 10000), for a user who enters a room whose game runs: the conditions
// last proposed, the players, the moves and the time each player had left
// at his last move. Such a user gets the game's state (20202, 30202). The
// first two members of a room play.

#include "CKXGOSEROBJ.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;

class PeerChessBooks {
public:
    using MembersOf = std::function<std::vector<RelayLink*>(qint32)>;
    explicit PeerChessBooks(MembersOf membersOf) : membersOf_(std::move(membersOf)) {}

    // Notes what a player's chess frame changes in its room's game; the
    // frame is still the relay's to pass on.
    void observe(const RelayLink& from, const TKXGONETSERMessage& message);
    // A user entered a room: true when its chess game runs and he got its state.
    bool sendEntry(RelayLink& to, qint32 room) const;

private:
    struct Game {
        qint32 base = 0;          // 20000 Chinese chess, 30000 international chess
        QByteArray conditions;    // the last conditions block proposed, encoded
        QString owner, rival;     // the room's players
        QString first;            // red, or white
        bool running = false;
        std::vector<std::vector<qint32>> moves;  // the squares (and promotion) of each move
        qint32 times[2] = {0, 0};                // owner, rival
    };
    void start(Game& game, qint32 room, const QString& first);

    MembersOf membersOf_;
    std::map<qint32, Game> games_;
};
