#include "PeerLoginContests.h"

#include "TKXGONETUtils.h"

namespace peerlogin {

SerObjectPtr loginContestsBody(LoginContests parts) {
    const auto list = [](std::vector<SerObjectPtr>& records) {
        net::SequenceBuilder l;
        for (SerObjectPtr& record : records) l.value(std::move(record));
        return l;
    };
    std::vector<SerObjectPtr> none;
    net::SequenceBuilder body;
    body.sequence(list(none)).sequence(list(none));
    body.sequence(list(parts.personalLeagues)).sequence(list(none));
    body.sequence(list(parts.personalLeagueGames)).sequence(list(none));
    body.sequence(list(parts.standings));
    body.sequence(list(none)).sequence(list(none));
    return body.build();
}

}  // namespace peerlogin
