#pragma once

// The rounds of the group score contest: when branches of two groups wait
// for the same game and level, every client learns the pairing and its
// games (3575), player against player in the order the branches listed
// them, and the contest game relay puts on each game whose two players are
// online (a game with an absent player is not played). When those games
// have ended, each branch's group hears its place and prize (3576): the
// branch with more wins takes both fees into its fund, a draw gives each
// its fee back; then every client learns that the contest is over (3580).
// A contest manager asks which groups wait (3603, answered by 3604). A
// client whose login ends is told each round under way (3581).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"
#include "PeerGroups.h"
#include "PeerLoginContests.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class RelayLink;
class PeerRelayContest;

class PeerGroupScoreRounds {
public:
    static constexpr qint32 kFirstRoom = 7700;
    static constexpr qint32 kPlaces = 2;
    static constexpr qint32 kContestManager = 9;
    // The level code of a branch level's contest.
    static qint32 levelCode(qint32 level) { return 30 + level; }
    // The fee of a branch of that level.
    static qint64 feeOf(qint32 level);

    using Nickname = std::function<QString(const QString& userId)>;
    using PlatformType = std::function<qint32(const QString& userId)>;
    PeerGroupScoreRounds(PeerGroups& groups, PeerRelayContest& games, Nickname nickname, PlatformType platformType);
    PeerGroupScoreRounds(const PeerGroupScoreRounds&) = delete;
    PeerGroupScoreRounds& operator=(const PeerGroupScoreRounds&) = delete;

    // A branch's registration was taken: waiting branches are paired.
    void registered(const std::vector<RelayLink*>& links);
    // The waiting groups per game and level, to a contest manager (3603).
    void registrations(RelayLink& from) const;
    // A login ended: the rounds under way join the client's contests.
    void loggedIn(peerlogin::LoginContests& contests) const;
    // A frame the contest game relay took: a game of a round may end.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A game ended, in whichever game's relay it was played.
    void gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links);

private:
    struct Side {
        qint32 group = 0;
        qint32 branch = 0;
    };
    struct Round {
        QString contest;
        std::array<Side, 2> sides;
        qint32 level = 1;
        std::vector<std::pair<qint32, peergames::Game>> games;  // room and game, every table
        std::map<qint32, peergames::Game> running;              // by room
        std::map<qint32, qint32> results;                       // the winner side of each ended game, by room
        std::array<qint32, 2> wins{};
    };
    void pair(const std::array<Side, 2>& sides, const std::vector<RelayLink*>& links);
    void settle(Round& round, const std::vector<RelayLink*>& links);
    SerObjectPtr roundBody(const Round& round) const;
    PeerGroups::Branch& branchOf(const Side& side);

    PeerGroups& groups_;
    PeerRelayContest& games_;
    Nickname nickname_;
    PlatformType platformType_;
    std::vector<Round> rounds_;
    qint32 nextRoom_ = kFirstRoom;
    qint32 nextContest_ = 1;
};
