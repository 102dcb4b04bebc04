#pragma once

// The relay and broadcast part of the relay, for Go, (its operations 20000
// higher, moves of four squares) Chinese chess and (30000 higher, moves of
// four squares and a promotion code) chess: an operator's relay room
// (create, game information, start, moves with clocks, passes, take-backs,
// the end, saving, a commentator named (refused when he is not online), the
// chess operator's return to the room he left keeping it), the broadcast
// rooms that follow a relay room (the commentator's creates one; watchers
// enter it and get the whole game and the commentator's board so far), the
// relayed game passed on
// to every broadcast room, the commentator's diagrams (to all, with the id
// the server gives) and the commentator's and watchers' leaving; a watcher's
// coming and going is told to the others in the room (907, 990). The
// commentator's board steps are only noted here; the rows of
// PeerRelayRowsBroadcast.cpp forward them to the watchers.
// The halls of the logged-in users list the relay rooms (hall type 9, the
// relayed players and the game's state) and the broadcast rooms (type 5)
// from their creation on (108), a later login from its online-user list on,
// and lose them when they close (991). A
// broadcast's creation is refused with an error frame (operation -1): 9004
// for no such relay room, 9010 when its operator named another commentator,
// 9012 when it has a broadcast already, 9013 when its game is over; a wrong
// password to a locked broadcast room gets 9003.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class BodyReader;
class PeerRelay;
class RelayLink;
namespace net {
class SequenceBuilder;
}

class PeerRelayBroadcast {
public:
    // Handles a relay or broadcast frame (true); the commentator's board
    // steps are noted and left to the rows (false). links are the open
    // connections (a commentator named must be one of their users).
    bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                const std::vector<RelayLink*>& links);
    // A connection went away: it no longer operates, comments or watches.
    void dropped(const RelayLink& link);
    // A user who has just logged in learns the relay and broadcast rooms open now.
    void loggedIn(const PeerRelay& relay, RelayLink& to) const;

private:
    // A move's numbers: Go's colour, x, y; Chinese chess's two squares;
    // chess's two squares and promotion code.
    using Move = std::vector<qint32>;
    // One value of the game's information, in the kind it came.
    struct Value {
        bool integer = false;
        qint32 n = 0;
        QString s;
    };
    struct Game {
        qint32 base = 0;  // added to the Go operation
        RelayLink* operatorLink = nullptr;
        QString operatorId;     // kept while the operator is away
        QString commentatorId;  // the commentator he named
        bool saved = false;
        std::vector<Value> info;  // the twelve values after the room number
        qint32 status = 1;
        std::vector<Move> moves;
        qint32 clocks[4] = {0, 0, 0, 0};
        QString result;
        QString note;  // the room's description
    };
    struct Diagram {
        qint32 stdidx;
        QString id, usid, qpinfo, admkinfo, note;
    };
    struct Mark {
        QString label;
        qint32 x, y;
    };
    struct Broadcast {
        qint32 relayRoom = 0;
        RelayLink* commentator = nullptr;
        QString commentatorId;  // kept while the commentator is away
        qint32 mode = 14;
        qint32 index = 0;
        std::vector<Move> variation;
        std::vector<Mark> marks;
        std::vector<Diagram> diagrams;
        QString note;
        QString password;  // empty: not locked
    };

    bool relayFrame(PeerRelay& relay, RelayLink& from, qint32 op, qint32 base, const TKXGONETSERMessage& message,
                    const std::vector<RelayLink*>& links);
    bool broadcastFrame(PeerRelay& relay, RelayLink& from, qint32 op, qint32 base, const TKXGONETSERMessage& message,
                        const std::vector<RelayLink*>& links);
    // A broadcast's creation (false: refused with the code sent).
    bool createBroadcast(PeerRelay& relay, RelayLink& from, qint32 base, BodyReader& r,
                         const std::vector<RelayLink*>& links);
    // The halls learn a relay room, with its broadcasts, or a broadcast room as it is now.
    void listRelay(const PeerRelay& relay, qint32 room, const std::vector<RelayLink*>& links) const;
    void listBroadcast(const PeerRelay& relay, qint32 room, const std::vector<RelayLink*>& links) const;
    // The halls lose a room.
    static void unlist(qint32 room, const std::vector<RelayLink*>& links);
    void noteBoardStep(qint32 op, const TKXGONETSERMessage& message);
    // The operator who left keeping his chess relay room enters it again:
    // its whole state (false for any other entry).
    bool operatorBack(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message);
    // The game's information as received, or empty values of the game's kinds.
    static std::vector<Value> infoOf(const Game& game);
    static void putInfo(net::SequenceBuilder& body, const Game& game);
    void toBroadcasts(PeerRelay& relay, qint32 relayRoom, qint32 op, const std::function<SerObjectPtr(qint32)>& body);
    void sendOpening(const PeerRelay& relay, RelayLink& to, qint32 room, const Broadcast& bc, bool commentator) const;
    // The commentator who paused enters again: the whole room, and the
    // watchers are told.
    void commentatorBack(const PeerRelay& relay, RelayLink& to, qint32 room, Broadcast& bc);
    static std::vector<RelayLink*> membersOf(const PeerRelay& relay, qint32 room);
    static net::SequenceBuilder diagramList(const Broadcast& b);
    static net::SequenceBuilder userList(const PeerRelay& relay, qint32 room);

    std::map<qint32, Game> games_;
    std::map<qint32, Broadcast> broadcasts_;
    qint32 nextDiagram_ = 1;
};
