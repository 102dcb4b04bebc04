#pragma once

// The relay's books of the Chinese chess and international chess games in
// its rooms (international chess's operations are Chinese chess's plus
// 10000), for a user who enters a room whose game runs: the conditions
// last proposed, the players, the moves and the clocks (the time running
// since the last move, standing while a request waits). Such a user gets
// the game's state with the players' nicknames and levels (20202, 30202). The
// first two members of a room play. A user who enters after the game gets
// it with its result (20204, 30204). The books follow its review (the step,
// the study's moves and marks, who steers), and a user who enters a room
// under review gets it (20205 or 20206, 30205 or 30206).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerGameClock.h"
#include "client/net/TKXGONETUtils.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;
namespace net {
class SequenceBuilder;
}

class PeerChessBooks {
public:
    using MembersOf = std::function<std::vector<RelayLink*>(qint32)>;
    explicit PeerChessBooks(MembersOf membersOf) : membersOf_(std::move(membersOf)) {}
    // The relay's clock (ms) and a user's nickname and level in a game (1
    // Chinese chess, 2 international chess) as the hall lists know them.
    using Now = std::function<qint64()>;
    using PlayerOf = std::function<std::pair<QString, qint32>(const QString& userId, qint32 game)>;
    void setSources(Now now, PlayerOf playerOf) {
        now_ = std::move(now);
        playerOf_ = std::move(playerOf);
    }

    // Notes what a player's chess frame changes in its room's game; the
    // frame is still the relay's to pass on.
    void observe(const RelayLink& from, const TKXGONETSERMessage& message);
    // A user entered a room: true when its chess game runs, is over or under
    // review, and he got its state.
    bool sendEntry(RelayLink& to, qint32 room) const;
    // The result the relay announced for a room's game.
    void noteResult(qint32 room, const QString& code);

    // A player's connection went away, or he came back: the clocks stand meanwhile.
    bool plays(qint32 room, const QString& userId) const;
    void pause(qint32 room);
    void resume(qint32 room);
    // The absent player lost on time: the winner's id; empty for no game.
    QString lostByAbsence(qint32 room, const QString& loser);
    // Both players went away: the game ends without a result.
    void voided(qint32 room);
    // The operations of the room's game are counted from this (20000, 30000); 0 for none.
    qint32 gameBaseOf(qint32 room) const;
    // The game as its returning player gets it (20215, 30215): the first
    // mover's and the second's time, owner, rival, the owner moves second,
    // his take-backs left and draw offers made, conditions, moves, users.
    SerObjectPtr comeBack(qint32 room, const QString& userId) const;
    // What the others learn of his return (20216, 30216).
    SerObjectPtr cameBack(qint32 room, const QString& userId) const;

private:
    struct Review {
        bool open = false;
        QString changer;  // who steers
        qint32 step = 0;  // the review's position in the game
        bool study = false;
        std::vector<std::vector<qint32>> studyMoves;
        std::vector<std::pair<QString, std::pair<qint32, qint32>>> marks;  // text, square
    };
    struct Game {
        qint32 base = 0;        // 20000 Chinese chess, 30000 international chess
        QByteArray conditions;  // the last conditions block proposed, encoded
        QString owner, rival;   // the room's players
        QString first;          // red, or white
        bool running = false;
        std::vector<std::vector<qint32>> moves;  // the squares (and promotion) of each move
        PeerGameClock clock;                     // owner, rival
        QString result;
        Review review;
        qint32 takeBacks[2] = {0, 0};   // asked by owner, rival
        qint32 drawOffers[2] = {0, 0};  // made by owner, rival
    };
    net::SequenceBuilder moveList(const Game& game) const;
    void start(Game& game, qint32 room, const QString& first);
    // A review step of the room's game; true when op was one.
    static bool observeReview(Game& game, qint32 op, const RelayLink& from, const TKXGONETSERMessage& message);
    bool sendReview(RelayLink& to, qint32 room, const Game& game) const;
    // A finished game, not under review (20204, 30204).
    bool sendOver(RelayLink& to, qint32 room, const Game& game) const;
    bool overBody(qint32 room, const Game& game, net::SequenceBuilder& body) const;

    qint64 now() const { return now_ ? now_() : 0; }
    std::pair<QString, qint32> playerOf(const QString& userId, qint32 base) const;

    MembersOf membersOf_;
    Now now_;
    PlayerOf playerOf_;
    std::map<qint32, Game> games_;
};
