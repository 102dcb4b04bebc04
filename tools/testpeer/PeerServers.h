#pragma once

// The servers the relay plays, all at once. A client tells which server it
// logged in to when it asks for the user counts (70 [server id]); it gets
// the count of every server served (71 [[server id, users]...]), a server
// counting the logged-in connections that last named it. A request for a
// key to another server (25 [server id]) is answered with the key (26 [0,
// server id, key]) for a server served, else refused (26 [code, server id,
// ""]).

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

class RelayLink;

class PeerServers {
public:
    // Serves the servers of the shipped list: one per game, 1001 ... 5001.
    PeerServers();
    // Serves one more server.
    void serve(qint32 serverId) { served_.insert(serverId); }
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void dropped(const RelayLink& link) { serverOf_.erase(&link); }

    // The key that moves a user to a server.
    static QString keyFor(const QString& userId, qint32 serverId);
    // The refusal of a key for a server not served: the login key is not valid there.
    static constexpr qint32 kKeyRefused = 3013;

private:
    std::set<qint32> served_;
    std::map<const RelayLink*, qint32> serverOf_;
};
