#pragma once

// How the personal league scheduler answers: one frame to a client, one to
// every client, and its refusals.

#include "PeerRelay.h"

#include "client/net/LeagueOps.h"
#include "client/net/TKXGONETUtils.h"

#include <functional>
#include <vector>

namespace peerleague {

inline constexpr qint32 kServerType = 1;
// The last stage a knockout plays games in; from it on a game may decide the level.
inline constexpr qint32 kLastPlayedStage = 4;

inline void send(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

inline void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SerObjectPtr()>& body) {
    for (RelayLink* link : links) send(link, op, body());
}

// A request refused with the code alone.
inline void refuse(RelayLink& from, qint32 op, qint32 code) {
    send(&from, op, net::SequenceBuilder().integer(code).build());
}

// A request about a league or level refused with its id and the code.
inline void refuse(RelayLink& from, qint32 op, const QString& id, qint32 code) {
    send(&from, op, net::SequenceBuilder().string(id).integer(code).build());
}

}  // namespace peerleague
