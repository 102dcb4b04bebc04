#pragma once

// The draughts contest games of the relay. A contest game is set up by a
// control frame no client sends (operation 42000, type 0: room, contest id,
// game id, user 1, user 2, whether user 1 moves first, base seconds, added
// seconds, and optionally the moves played so far and the ids of watchers):
// the players and watchers then enter the running game (42000). Moves go to
// all of them (42002); draw offers and answers are passed on (42004, 42006);
// resignations, time-outs, the players' verdicts and an agreed draw end the
// game with its winner and result code (42012).

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class RelayLink;
namespace net {
class SequenceBuilder;
}
class TKXGONETSERMessage;

class PeerRelayDraughtsContest {
public:
    // Handles a draughts contest frame; false when it is none.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

private:
    struct Game {
        QString user1;
        QString user2;
        bool user1First = true;
        bool over = false;
        QStringList watchers;
    };
    void setUp(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The game's end: winner 1 user 1, 2 user 2, 3 drawn.
    void end(qint32 room, qint32 winner, const QString& code, const std::vector<RelayLink*>& links);
    // A frame made by body for each player and watcher of the room.
    void toPlayers(qint32 room, qint32 op, const std::vector<RelayLink*>& links,
                   const std::function<net::SequenceBuilder()>& body) const;

    std::map<qint32, Game> games_;
};
