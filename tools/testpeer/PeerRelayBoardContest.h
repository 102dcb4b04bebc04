#pragma once

// The contest games of the relay for the board games whose contest messages
// share one shape (draughts and the two chess games); a profile gives each game
// its operations, its result codes and the form of its moves. A contest game
// is set up by a control frame no client sends (the entry operation, type 0:
// room, contest id, game id, user 1, user 2, whether user 1 moves first,
// base seconds, added seconds, and optionally the moves played so far and
// the ids of watchers): the players and watchers then enter the running
// game (the entry operation, type 1). Moves go to all of them; draw offers
// and answers are passed on; resignations, time-outs, the players' verdicts,
// an agreed draw and a contest manager's judgement (5010) end the game with
// its winner and result code. A game the contest relay paired and started
// is taken over from there (take). Chat lines and diagrams sent to the room
// reach its players and watchers. A player whose connection goes away is
// announced to the others (1200); when he logs in again he gets the running
// game and everybody learns of his return with the clocks (twelve above the
// entry plus one). Whoever schedules contest games learns each end
// (setEnded).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

#include <functional>
#include <map>
#include <vector>

class BodyReader;
class RelayLink;
namespace net {
class SequenceBuilder;
}

struct PeerBoardContestProfile {
    // The entry; the move, the draw offer and answer, time-out, resignation,
    // loss and win by the board follow it one by one, each answered one
    // above; the result is twelve above it.
    qint32 entry = 0;
    // The game's kind in a contest game's id.
    qint32 kind = 0;
    // The draw by rule.
    qint32 ruleDraw = 0;
    // A stalemate claimed by the mover who caused it (a draw); 0 for none.
    qint32 stalemate = 0;
    // Result codes: the letter of the side that moves first, then the
    // reason's letter of a time-out, a resignation, a loss by rule and a
    // win on the board.
    char firstSide = 'W';
    char timeOut = 'T', surrender = 'L', ownLoss = 'M', ownWin = 'M', stalemated = 'H';
    // Copies the move that begins at value 3 of a move body; false when it
    // is malformed.
    std::function<bool(BodyReader& body, net::SequenceBuilder& out)> copyMove;
    // Copies one entry of the set-up's move list; false when it is malformed.
    std::function<bool(BodyReader& list, int index, net::SequenceBuilder& out)> copyPlayed;
    // The set-up's entry of a checked move body.
    std::function<SerObjectPtr(BodyReader& body)> playedOf;
};

// The profiles of the games.
PeerBoardContestProfile draughtsContestProfile();
PeerBoardContestProfile cchessContestProfile();
PeerBoardContestProfile ichessContestProfile();

class PeerRelayBoardContest {
public:
    explicit PeerRelayBoardContest(PeerBoardContestProfile profile) : profile_(std::move(profile)) {}

    // Handles a contest frame of the game; false when it is none.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

    // Told each game's end: the winner's id, none for a draw, and the result code.
    using Ended = std::function<void(const peergames::Ended& ended, const std::vector<RelayLink*>& links)>;
    void setEnded(Ended ended) { ended_ = std::move(ended); }
    // Who judges games (a contest manager).
    void setJudge(std::function<bool(const QString& userId)> judge) { judge_ = std::move(judge); }
    // Takes over a game the contest relay started; false when the game is
    // of another kind.
    bool take(qint32 room, const QString& contest, const QString& game, const std::array<QString, 2>& ids,
              bool user1First, qint32 base, qint32 step, qint32 periodSeconds, qint32 periods);
    // The ids of a game's players and watchers; empty for a room of none.
    QStringList members(qint32 room) const;
    // A connection went away / a user's login ended.
    void dropped(const RelayLink& link, const std::vector<RelayLink*>& links);
    void loggedIn(RelayLink& link, const std::vector<RelayLink*>& links);

private:
    struct Game {
        QString user1;
        QString user2;
        bool user1First = true;
        bool over = false;
        QStringList watchers;
        QString contest;
        QString game;
        qint32 base = 0, step = 0, periodSeconds = 0, periods = 0;
        // By user 1 and 2: the seconds left after the last move, away, drops.
        std::array<qint32, 2> seconds{};
        std::array<bool, 2> away{};
        std::array<qint32, 2> drops{};
        // The moves played, each as the set-up lists it.
        std::vector<QByteArray> moves;
    };
    void setUp(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    bool judge(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The running game as the entry operation gives it.
    net::SequenceBuilder state(qint32 room, const Game& game) const;
    // The game's end: winner 1 user 1, 2 user 2, 3 drawn.
    void end(qint32 room, qint32 winner, const QString& code, const std::vector<RelayLink*>& links);
    // A frame made by body for each player and watcher of the room.
    void toPlayers(qint32 room, qint32 op, const std::vector<RelayLink*>& links,
                   const std::function<net::SequenceBuilder()>& body) const;

    PeerBoardContestProfile profile_;
    std::function<bool(const QString&)> judge_;
    Ended ended_;
    std::map<qint32, Game> games_;
};
