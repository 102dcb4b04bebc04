#pragma once

// The hall's readiness and pairing in relay mode. A user ready for a game
// in the hall (20 [game, 1 ready or 2 cancel]) is counted per game, and
// every hall learns the new count (21 [game, count]); a user who logs in
// gets all five counts (22), one whose connection goes away is no longer
// ready. Asking the hall for a partner (88 [game]) is answered with a room
// to enter (89 [room]): one where a single user waits for a game of that
// kind, or -1 when there is none.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class RelayLink;

class PeerHallReady {
public:
    // A room of the game where one user other than the asking one waits.
    using WaitingRoom = std::function<std::optional<qint32>(qint32 game, const RelayLink& asking)>;
    explicit PeerHallReady(WaitingRoom waitingRoom) : waitingRoom_(std::move(waitingRoom)) {}

    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The link has logged in: it gets the counts.
    void loggedIn(RelayLink& link) const;
    void dropped(const RelayLink& link, const std::vector<RelayLink*>& links);
    // The users ready for a game (0 Go ... 4 gomoku).
    int readyCount(qint32 game) const;

    static constexpr int kGames = 5;

private:
    void tellCount(qint32 game, const std::vector<RelayLink*>& links) const;

    WaitingRoom waitingRoom_;
    std::array<std::set<QString>, kGames> ready_;
};
