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
// his return with the clocks (5122), the returning player first getting the
// game's whole state (5100). A game of another kind is handed at its start to
// the relay of its kind when one takes it.
//
// Other users enter a game's room (904) as watchers and get its state: the
// room not started (5005) or the game under way or over (5100); the room's
// members learn who came (907) and who left (990). Moves, the start, the
// requests and answers and the end reach every member; chat lines and
// diagrams sent to the room too (members). A contest manager who does not
// play the game may judge it (5010): user 1 wins, loses or a draw.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"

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
    // 904 for a contest game's room: the user watches it (a player comes
    // back into it); false when no contest game has the room.
    bool enter(RelayLink& from, qint32 room);
    // 990 for a contest game's room: a watcher leaves it; false when no
    // contest game has the room.
    bool leave(RelayLink& from, qint32 room, const TKXGONETSERMessage& message);
    // The connections of a game's players and watchers; empty for a room of none.
    std::vector<RelayLink*> members(qint32 room) const;

    // Who may judge a game (a contest manager).
    void setJudge(std::function<bool(const QString& userId)> judge) { judge_ = std::move(judge); }
    // Told a judged game's end: the schedulers learn the others from the
    // players' own frames.
    using Ended = std::function<void(const peergames::Ended& ended, const std::vector<RelayLink*>& links)>;
    void setJudged(Ended judged) { judged_ = std::move(judged); }

    // A player's level in a game (0 Go ... 4 gomoku) as the hall lists it.
    using PlayerLevel = std::function<qint32(const QString& userId, qint32 game)>;
    void setPlayerLevel(PlayerLevel level) { level_ = std::move(level); }

    // A started game: room, contest, game, user 1 and 2, whether user 1
    // moves first, base, step and byo-yomi seconds, byo-yomi count; true
    // when the taker plays it on from there.
    using Taker =
        std::function<bool(qint32 room, const QString& contest, const QString& game, const std::array<QString, 2>& ids,
                           bool user1First, qint32 base, qint32 step, qint32 periodSeconds, qint32 periods)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }
    qint32 levelOf(const QString& userId, qint32 game) const { return level_ ? level_(userId, game) : 0; }

private:
    PlayerLevel level_;
    Taker taker_;
    std::function<bool(const QString&)> judge_;
    Ended judged_;
    struct Game {
        QString contest;
        QString gmid;
        qint32 countdown = 0;
        bool agreeing = false;
        bool added = false;  // an added game
        std::array<QString, 2> ids;
        std::array<QString, 2> nicks;
        std::array<qint32, 2> levels{};
        std::array<qint32, 2> scores{};
        std::array<RelayLink*, 2> links{};
        // Users who entered the room and are not its players.
        std::vector<RelayLink*> watchers;
        // The moves and passes played: colour, x, y.
        std::vector<std::array<qint32, 3>> moves;
        // Draw offers each player made.
        std::array<qint32, 2> offers{};
        // Clocks by colour (black, white) after the last move.
        std::array<qint32, 2> times{kBaseSeconds, kBaseSeconds};
        std::array<qint32, 2> periods{kPeriods, kPeriods};
        std::array<qint32, 2> drops{};
        QString first;
        qint32 turn = 1;
        bool running = false;
        bool over = false;
        QString winner;  // empty for a draw
        QString score;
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
    void judge(const RelayLink& from, qint32 room, Game& game, const TKXGONETSERMessage& message,
               const std::vector<RelayLink*>& links);
    // The players only / every member / every member but one.
    void toBoth(const Game& game, qint32 op, const SerObjectPtr& body) const;
    void toAll(const Game& game, qint32 op, const SerObjectPtr& body) const;
    void toOther(const Game& game, const RelayLink& from, qint32 op, const SerObjectPtr& body) const;
    void comeBack(qint32 room, Game& game, int seat);
    // The room's state for one who comes into it: before the start (5005),
    // under way or over (5100).
    SerObjectPtr notStartedState(qint32 room, const Game& game) const;
    SerObjectPtr runningState(qint32 room, const Game& game) const;
    std::vector<RelayLink*> linksOf(const Game& game) const;

    std::map<qint32, Game> games_;
    // Owns the countdowns' timers: they die with the relay.
    QObject timers_;
};
