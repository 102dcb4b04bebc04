#pragma once

// The contest part of the relay, for Go contest games. A contest game is
// put on by a frame 5005 that a client sends as the contest's scheduler (a
// client never sends it otherwise): both players named in it receive it.
// When it asks for agreement, the second player's answer (5006) lets the game
// go on or ends it, both learning of the refusal (5007). A ready countdown in
// it reaches both (5001) and runs out before the first is asked to guess
// (5002). The guess starts the game (5004) with
// the mover the guess chose and fixed clocks; moves are echoed to both
// (5101 to 5102), requests reach the other player with the sender's id after
// the room, and the peer decides the game over (5121) from an accepted count,
// a surrender, a time-out or an accepted draw. A player whose connection goes
// away is announced to the other (1200); when he logs in again both learn of
// his return with the clocks (5122). A game of another kind is handed at its
// start to the relay of its kind when one takes it.

#include "CKXGOSEROBJ.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class RelayLink;

class PeerRelayContest {
public:
    // The clocks the peer gives every contest game.
    static constexpr qint32 kBaseSeconds = 600;
    static constexpr qint32 kPeriodSeconds = 30;
    static constexpr qint32 kPeriods = 3;

    // Handles a contest frame; true when it was one.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A connection went away: the other player of its running game learns it.
    void dropped(const RelayLink& link);
    // A user logged in: a player of a running game comes back into it.
    void loggedIn(RelayLink& link);

    // A player's level in a game (0 Go ... 4 gomoku) as the hall lists it.
    using PlayerLevel = std::function<qint32(const QString& userId, qint32 game)>;
    void setPlayerLevel(PlayerLevel level) { level_ = std::move(level); }

    // A started game: room, contest, game, user 1 and 2, whether user 1
    // moves first, base, step and byo-yomi seconds, byo-yomi count; true
    // when the taker plays it on from there.
    using Taker = std::function<bool(qint32 room, const QString& contest, const QString& game,
                                     const std::array<QString, 2>& ids, bool user1First, qint32 base, qint32 step,
                                     qint32 periodSeconds, qint32 periods)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }
    qint32 levelOf(const QString& userId, qint32 game) const { return level_ ? level_(userId, game) : 0; }

private:
    PlayerLevel level_;
    Taker taker_;
    struct Game {
        QString contest;
        QString gmid;
        qint32 countdown = 0;
        bool agreeing = false;
        bool added = false;  // an added game
        std::array<QString, 2> ids;
        std::array<QString, 2> nicks;
        std::array<RelayLink*, 2> links{};
        // Clocks by colour (black, white) after the last move.
        std::array<qint32, 2> times{kBaseSeconds, kBaseSeconds};
        std::array<qint32, 2> periods{kPeriods, kPeriods};
        std::array<qint32, 2> drops{};
        QString first;
        qint32 turn = 1;
        bool running = false;
    };
    void schedule(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The ready countdown, then the guess.
    void ready(qint32 room, Game& game);
    void askGuess(qint32 room);
    void agreement(qint32 room, const RelayLink& from, const TKXGONETSERMessage& message);
    // True when the game goes on elsewhere.
    bool start(qint32 room, Game& game, const RelayLink& guesser, bool guesserFirst);
    void move(qint32 room, Game& game, const TKXGONETSERMessage& message);
    void over(qint32 room, const QString& winner, const QString& score);
    void toBoth(const Game& game, qint32 op, const SerObjectPtr& body) const;
    void toOther(const Game& game, const RelayLink& from, qint32 op, const SerObjectPtr& body) const;
    void comeBack(qint32 room, Game& game, int seat);

    std::map<qint32, Game> games_;
    // Owns the countdowns' timers: they die with the relay.
    QObject timers_;
};
