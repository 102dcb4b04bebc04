#pragma once

// How the personal league scheduler answers: one frame to a client, one to
// every client, and its refusals.

#include "PeerRelay.h"

#include "client/net/TKXGONETUtils.h"

#include <functional>
#include <vector>

namespace peerleague {

inline constexpr qint32 kServerType = 1;
// The messages of the personal league, as the peer receives and sends them.
inline constexpr qint32 kOpCreate = 3503;
inline constexpr qint32 kOpEnd = 3505;
inline constexpr qint32 kOpEnded = 3506;
inline constexpr qint32 kOpStageOpe = 3507;
inline constexpr qint32 kOpStage = 3508;
inline constexpr qint32 kOpActivate = 3509;
inline constexpr qint32 kOpGamesActive = 3510;
inline constexpr qint32 kOpUpdateInfo = 3511;
inline constexpr qint32 kOpInfoUpdated = 3512;
inline constexpr qint32 kOpTable = 3513;
inline constexpr qint32 kOpTableAnswer = 3514;
inline constexpr qint32 kOpPairings = 3515;
inline constexpr qint32 kOpPairingsDone = 3516;
inline constexpr qint32 kOpSearch = 3517;
inline constexpr qint32 kOpSearchAnswer = 3518;
inline constexpr qint32 kOpApply = 3519;
inline constexpr qint32 kOpApplied = 3520;
inline constexpr qint32 kOpReady = 3521;
inline constexpr qint32 kOpReadyOk = 3522;
inline constexpr qint32 kOpCancelReady = 3523;
inline constexpr qint32 kOpReadyCancelled = 3524;
inline constexpr qint32 kOpGameStatus = 3557;
inline constexpr qint32 kOpLeague = 3561;
inline constexpr qint32 kOpNewGames = 3562;
inline constexpr qint32 kOpStanding = 3583;
inline constexpr qint32 kOpPlayers = 3585;
inline constexpr qint32 kOpPlayersAnswer = 3586;
inline constexpr qint32 kOpLevelUpdate = 3588;
inline constexpr qint32 kOpResults = 3591;
inline constexpr qint32 kOpResultsAnswer = 3592;
inline constexpr qint32 kOpRefresh = 3595;
inline constexpr qint32 kOpStandingAnswer = 3596;
inline constexpr qint32 kOpChampion = 3598;
inline constexpr qint32 kOpCreateRefused = 4503;
inline constexpr qint32 kOpEndRefused = 4505;
inline constexpr qint32 kOpStageRefused = 4507;
inline constexpr qint32 kOpActivateRefused = 4509;
inline constexpr qint32 kOpInfoRefused = 4511;
inline constexpr qint32 kOpTableRefused = 4513;
inline constexpr qint32 kOpPairingsRefused = 4515;
inline constexpr qint32 kOpSearchRefused = 4517;
inline constexpr qint32 kOpApplyRefused = 4519;
inline constexpr qint32 kOpReadyRefused = 4521;
inline constexpr qint32 kOpCancelRefused = 4523;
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
    send(&from, op, std::make_unique<TKXGONETSERIntegerObject>(code));
}

// A request about a league or level refused with its id and the code.
inline void refuse(RelayLink& from, qint32 op, const QString& id, qint32 code) {
    send(&from, op, net::SequenceBuilder().string(id).integer(code).build());
}

}  // namespace peerleague
