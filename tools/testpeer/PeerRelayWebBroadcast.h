#pragma once

// The web broadcast rooms of the relay: a manager creates one (the hall of
// every client lists it and the creator's client opens it), users enter it
// and get its page, and any manager (the creator too) changes its message
// (the halls list the new one) and deletes it (the halls drop it).

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <map>
#include <vector>

class PeerRelay;
class RelayLink;

class PeerRelayWebBroadcast {
public:
    // True when the frame was web broadcast traffic.
    bool handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                const std::vector<RelayLink*>& links);

private:
    struct Room {
        qint32 chstype = 0;
        QString url, msg;
        QString creator;
    };
    // Whether the user may change or delete the room.
    static bool mayManage(const PeerRelay& relay, const QString& userId, const Room& room);
    void listRoom(const PeerRelay& relay, qint32 rm, const Room& room, const std::vector<RelayLink*>& links) const;
    static void sendOpening(RelayLink& to, qint32 rm, const Room& room);

    std::map<qint32, Room> rooms_;
};
