#pragma once

// The contests a client is told of when its login ends (3581): nine lists,
// in order the score contests, the group score contests, the personal and
// the team leagues, the games of each kind of league, the user's own league
// standings, the user-created contests and their games. The peer fills the
// lists it runs; the others go out empty.

#include "CKXGOSEROBJ.h"

#include <vector>

namespace peerlogin {

inline constexpr qint32 kOpLoginContests = 3581;

struct LoginContests {
    std::vector<SerObjectPtr> personalLeagues;
    std::vector<SerObjectPtr> personalLeagueGames;
    std::vector<SerObjectPtr> standings;
};

SerObjectPtr loginContestsBody(LoginContests parts);

}  // namespace peerlogin
