#pragma once

// The score contests of the relay, as the contest scheduler runs them:
// registrations (3551) take the fee from the user's copper and are answered
// with the new balances (3552) or refused (4551); cancels (3553) give the
// fee back (3554); every change of a game's registrations reaches all
// clients (3602). Two users registered for one game are paired: all clients
// learn the contest round with its game (3555), and the contest game relay
// puts the game on in a room of its own (5005); a pair registered while a
// contest of its game is in its first round, none of its games over yet,
// sits at a new table of that contest (pairs form across levels). When a game ends, all
// clients learn its result (3557), and each player whose contest ends
// there hears his stage over (3556): the loser (both after a draw) is out,
// and after the third round the winner takes the prize and every client
// learns that the contest is over (3560). The winner of an earlier round
// waits for the next winner of that round: the two play the next round,
// which all clients learn (3555) and which is put on like the first. The
// contest game relay and the relays of the other games tell the end of a
// game (gameFrame, gameEnded). The double-score contests go along
// (PeerDoubleScore.h), paid from the same copper. A contest manager
// switches the score contests on and off (3599): every client learns the
// state (3600), and registrations wait for the contests to be on again.
// A client whose login ends is told each contest whose game goes on (3581).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"
#include "PeerDoubleScore.h"
#include "PeerLoginContests.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class RelayLink;
class PeerRelayContest;

class PeerContestScheduler {
public:
    static constexpr qint32 kGames = 5;
    static constexpr qint64 kFee = 100;
    static constexpr qint64 kStartCopper = 10000;
    // Result codes of a refused registration.
    static constexpr qint32 kNotEnoughMoney = 15016;
    static constexpr qint32 kNotStarted = 15004;
    // No contest of that level, registered already; a refused cancellation: not registered.
    static constexpr qint32 kNoSuchContest = 15005;
    static constexpr qint32 kRegisteredAlready = 15006;
    static constexpr qint32 kNotRegistered = 15013;
    static constexpr qint32 kContestManager = 9;
    static constexpr qint32 kFirstRoom = 7000;
    static constexpr size_t kRounds = 3;
    static constexpr size_t kTables = 4;
    // The prize of a contest's winner.
    static constexpr qint64 kPrize = 2 * kFee;

    using Nickname = std::function<QString(const QString& userId)>;
    using PlatformType = std::function<qint32(const QString& userId)>;
    PeerContestScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType);

    // The next registration of userId is refused with code.
    void refuseNext(const QString& userId, qint32 code) { registered_.refuseNext(userId, code); }
    // The copper a user has; kStartCopper before his first registration.
    qint64 copperOf(const QString& userId) const;
    void setCopper(const QString& userId, qint64 copper) { copper_[userId] = copper; }

    PeerDoubleScore& doubleScore() { return double_; }
    bool active() const { return active_; }

    // Handles a registration or a cancel; true when the frame was one.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A frame the contest game relay took: a game of a paired round that it
    // ended is reported to all.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A contest game ended, in whichever game's relay it was played.
    void gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links);
    // A connection went away: its registrations go with it.
    void drop(const RelayLink& link);
    // A login ended: the contests whose games go on join the client's contests.
    void loggedIn(peerlogin::LoginContests& contests) const;

private:
    struct Table {
        qint32 room = 0;
        peergames::Game game;
        qint32 status = 0;   // as the round messages tell it
        qint32 winner = -1;  // -1 while it goes on, 0 drawn, else the winning side
    };
    struct Contest {
        qint32 serial = 0;
        qint32 kind = 0;
        qint32 level = 0;
        size_t round = 0;  // the latest round, from 0
        std::array<std::vector<Table>, kRounds> rounds;
        // By round: a winner of the round before waiting for his opponent.
        std::array<QString, kRounds> waiting;
    };
    void apply(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void cancel(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void pair(qint32 game, qint32 level, const std::vector<RelayLink*>& links);
    void switchOnOff(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void counts(qint32 game, qint32 level, const std::vector<RelayLink*>& links) const;
    // The registration entry a contest level counts in (levels 1-3, 4-7,
    // 8-11 and 12-14), and how many of that band wait.
    static qint32 bandOf(qint32 level);
    qint32 waitingInBand(qint32 game, qint32 level) const;
    static constexpr qint32 kTablePlayers = 2;
    // A contest of the kind whose first round takes another table, else a
    // new one of the level.
    Contest& openContest(qint32 kind, qint32 level);
    // ids play a new table of the round: every client learns the round, and
    // the game is put on.
    void addTable(Contest& contest, size_t round, const std::array<QString, 2>& ids,
                  const std::vector<RelayLink*>& links);
    // [contest, stage 1, last stage, advanced, place, copper, prize, gold,
    // silver, copper now, diamonds] to the player.
    void stageOver(const Contest& contest, const QString& userId, bool last, bool advanced, qint32 place,
                   const std::vector<RelayLink*>& links);
    QString contestId(const Contest& contest) const;
    SerObjectPtr roundBody(const Contest& contest, qint32 running) const;

    PeerRelayContest& games_;
    Nickname nickname_;
    PlatformType platformType_;
    bool active_ = true;
    peergames::Waiting registered_{kGames};
    std::map<QString, qint64> copper_;
    std::map<qint32, Contest> contests_;  // by serial
    qint32 nextRoom_ = kFirstRoom;
    qint32 nextContest_ = 1;
    PeerDoubleScore double_;
};
