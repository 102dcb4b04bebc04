/*
 * Packs the contests gathered for a client into one message body, each group of records becoming a
 * nested sequence, and sends it as a single frame.
 */
#include "PeerLoginContests.h"

#include "PeerRelay.h"

#include "client/net/TKXGONETUtils.h"

namespace peerlogin {

SerObjectPtr loginContestsBody(LoginContests parts) {
    const auto list = [](std::vector<SerObjectPtr>& records) {
        net::SequenceBuilder l;
        for (SerObjectPtr& record : records) l.value(std::move(record));
        return l;
    };
    std::vector<SerObjectPtr> none;
    net::SequenceBuilder body;
    // The body names none of its lists, so position tells them apart: all nine go out in this
    // order, even when empty.
    body.sequence(list(parts.scoreContests)).sequence(list(parts.groupScoreContests));
    body.sequence(list(parts.personalLeagues)).sequence(list(none));
    body.sequence(list(parts.personalLeagueGames)).sequence(list(none));
    body.sequence(list(parts.standings));
    body.sequence(list(parts.userContests)).sequence(list(parts.userContestGames));
    return body.build();
}

void sendLoginContests(RelayLink& to, LoginContests parts) {
    constexpr qint32 kServerType = 1;
    to.sendFrame(
        TKXGONETUtils::crt_Msg(kServerType, contestops::kOpLoginContests, loginContestsBody(std::move(parts))));
}

}  // namespace peerlogin
