#pragma once

// The contests a client is told of when its login ends (3581): nine lists,
// in order the score contests, the group score contests, the personal and
// the team leagues, the games of each kind of league, the user's own league
// standings, the user-created contests and their games. Each scheduler of
// the relay adds what it runs; the lists nobody fills go out empty.

#include "client/net/CKXGOSEROBJ.h"
#include "client/net/ContestOps.h"

#include <vector>

class RelayLink;

namespace peerlogin {

struct LoginContests {
    // Each as a new round of its kind tells it (3555, 3575).
    std::vector<SerObjectPtr> scoreContests;
    std::vector<SerObjectPtr> groupScoreContests;
    std::vector<SerObjectPtr> personalLeagues;
    std::vector<SerObjectPtr> personalLeagueGames;
    std::vector<SerObjectPtr> standings;
    // Each as its announcement tells it (3801, 3842).
    std::vector<SerObjectPtr> userContests;
    std::vector<SerObjectPtr> userContestGames;
};

SerObjectPtr loginContestsBody(LoginContests parts);

// Sends the lists to a client whose login ended.
void sendLoginContests(RelayLink& to, LoginContests parts);

}  // namespace peerlogin
