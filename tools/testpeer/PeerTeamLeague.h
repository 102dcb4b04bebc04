#pragma once

// The team league of the relay, as the server runs it for the groups of
// PeerGroups. A contest manager (platform type 9) creates it (3525: every
// client learns it, 3566) with a level per branch level (codes 41 to 44),
// operates a level's stage (3529 → 3530), ends a level, all levels or the
// league (3527 → 3528), reads a level's team pairing table (3531 → 3532)
// and operates its team pairings (3535 → 3536); anyone else, or an unknown
// league, level or code, is refused (4525, 4529, 4527, 4531, 4535). Anyone
// may read the user pairings of a team pairing (3533 → 3534) and a group's
// contest history (3539 → 3540).
//
// A group's manager enters one branch of the level's branch level per
// group (3543 → 3544, refused 4543) while the registration stage runs, and
// names its line-up of six (3547 → 3548, refused 4547); a member asks for
// the own branches' standings (3537 → 3538). Opening the stage after the
// registration pairs the entered branches two by two (a last one has a
// bye); when both line-ups of a team pairing are in, the n-th players of
// the two meet in its n-th user pairing. Starting a team pairing's games
// puts on, through the contest game relay, each user pairing whose two
// players are online (3562, 5005); a player who is not loses by no-show,
// and a pairing of two absent players has no result. Each game's end tells
// every client its result (3557); when every user pairing of a team
// pairing is decided the side with more wins takes it: both branches'
// standings take the round, and every client learns the result (3567), the
// decision (3584) and the level (3590). The decision of a round's last team
// pairing pairs the next round: every branch meets every other once, a
// branch left over has a bye and its two points. The level record carries
// each branch's points and place.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class BodyReader;
class PeerGroups;
class PeerRelayContest;
class RelayLink;

class PeerTeamLeague {
public:
    static constexpr qint32 kFirstLevel = 41;
    static constexpr qint32 kLastLevel = 44;
    static constexpr qint32 kFirstRoom = 7700;
    static constexpr int kLineUp = 6;
    // Team pairing statuses: line-ups awaited, games on, decided, a bye.
    static constexpr qint32 kWaiting = 1, kPlaying = 3, kDecided = 5, kBye = 8;

    // The own branches' standings in a team league, as 3538 carries them.
    struct StandingGame {
        QString id, member, memberNick, opponent, opponentNick;
        qint32 winner = -1;
        QString score;
    };
    struct StandingRound {
        qint32 round = 1;
        QString opponentBranch;
        qint32 opponentGroup = 0;
        qint32 winner = -1;
        std::vector<StandingGame> games;
    };
    struct Standing {
        QString contest;
        qint32 branch = 0;
        QString branchName;
        qint32 score = 0;
        qint32 place = 0;
        std::vector<StandingRound> rounds;
    };
    // One game of a team pairing: the n-th players of its two line-ups.
    struct UserPairing {
        QString game;
        std::array<QString, 2> ids;
        qint32 status = 0;   // 0 not started, 3 playing, 5 over
        qint32 winner = -1;  // 1, 2, 4 no result
        QString result;
        qint32 room = 0;
    };
    struct TeamPairing {
        QString id;
        qint32 round = 1;
        std::array<qint32, 2> groups{};  // the second is 0 for a bye
        qint32 status = kWaiting;
        qint32 winner = -1;
        QString result, note;
        std::vector<UserPairing> games;
    };
    struct Level {
        bool active = true;
        qint32 stage = 2;
        bool stageActive = true;
        qint32 round = 0;                   // the round paired last; 0 before the games stage
        std::vector<TeamPairing> pairings;  // of every round so far
    };
    struct League {
        qint32 game = 0;
        QString info;
        // Contest id: group id to the registered branch.
        std::map<QString, std::map<qint32, qint32>> entries;
        // Contest id and group id to the line-up a branch submitted.
        std::map<std::pair<QString, qint32>, QStringList> lineUps;
        std::map<qint32, std::vector<Standing>> standings;
        std::map<qint32, Level> levels;
    };

    using Nickname = std::function<QString(const QString& userId)>;
    using PlatformType = std::function<qint32(const QString& userId)>;
    PeerTeamLeague(PeerGroups& groups, PeerRelayContest& games, Nickname nickname, PlatformType platformType);

    // Opens a league of game; clients learn it when their login ends.
    League& open(qint32 game);
    League* league() { return league_ ? &*league_ : nullptr; }
    QString rootId() const;
    QString levelId(qint32 code) const;

    // The league, to a client whose login ended.
    void loggedIn(RelayLink& to) const;
    // True when the frame was a team league request.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A frame the contest game relay took: a league game that ended is reported.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

private:
    void create(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void end(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void operateStage(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void pairingTable(RelayLink& from, const TKXGONETSERMessage& message);
    void userPairings(RelayLink& from, const TKXGONETSERMessage& message);
    void operatePairings(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void history(RelayLink& from, const TKXGONETSERMessage& message);
    void standings(RelayLink& from, const TKXGONETSERMessage& message);
    void enter(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

    // The sender manages contests; else he is refused with the code.
    bool managerOrRefused(RelayLink& from, qint32 refusal) const;
    // The open level a [root, level, ...] request names.
    std::optional<qint32> requestedLevel(BodyReader& body) const;
    std::optional<qint32> codeOf(const QString& levelid) const;
    TeamPairing* pairingOf(qint32 code, const QString& id);

    // Pairs the branches for the level's next round, when it has one.
    bool pairNextRound(qint32 code);
    // A branch's points in the level and its place among the branches (0 before any round).
    std::pair<qint32, qint32> pointsAndPlace(qint32 code, qint32 gid) const;
    // Both line-ups in: the team pairing's user pairings.
    void fillGames(qint32 code, TeamPairing& pairing);
    void startGames(qint32 code, TeamPairing& pairing, const std::vector<RelayLink*>& links);
    void decideWhenDone(qint32 code, TeamPairing& pairing, const std::vector<RelayLink*>& links);
    void recordStandings(qint32 code, const TeamPairing& pairing);

    SerObjectPtr leagueBody() const;
    SerObjectPtr levelRecord(qint32 code, const Level& level) const;
    net::SequenceBuilder teamPairingRow(qint32 code, const TeamPairing& pairing) const;
    QString branchName(qint32 code, qint32 gid) const;
    net::SequenceBuilder userPairingRow(const TeamPairing& pairing, const UserPairing& game) const;
    void sendLevel(qint32 code, const std::vector<RelayLink*>& links) const;

    PeerGroups& groups_;
    PeerRelayContest& games_;
    Nickname nickname_;
    PlatformType platformType_;
    std::optional<League> league_;
    bool allOver_ = false;
    qint32 nextRoom_ = kFirstRoom;
    qint32 nextPairing_ = 1;
};
