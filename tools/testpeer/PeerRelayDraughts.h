#pragma once

// The draughts part of the relay: what the game server does between two
// draughts players beyond forwarding. It pairs an application into a room,
// remembers the conditions last proposed in each room and who moves first,
// starts the game, names the sender of requests and answers, and turns
// resignations, time-outs and the players' verdicts into the end of the
// game with its result code.

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class PeerRelay;
class RelayLink;
class TKXGONETSERMessage;
class TKXGONETSERObject;

class PeerRelayDraughts {
public:
    PeerRelayDraughts();
    ~PeerRelayDraughts();
    PeerRelayDraughts(const PeerRelayDraughts&) = delete;
    PeerRelayDraughts& operator=(const PeerRelayDraughts&) = delete;

    // Handles a draughts frame; false when it is none of these.
    bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                const std::vector<RelayLink*>& links);

private:
    struct Game {
        QString first;
        QString second;
        QByteArray conditions;  // the encoded record
    };
    void start(PeerRelay& relay, const TKXGONETSERMessage& message);
    void over(PeerRelay& relay, qint32 room, const QString& code);
    // The end code of a game lost or won by a player: white's sign is "+".
    QString codeFor(qint32 room, const QString& player, const char* reason, bool playerWins) const;

    std::map<qint32, Game> games_;
};
