#pragma once

// The personal knockout leagues of the relay, as the contest scheduler runs
// them: an opened league (a root with one level per score band) is shown
// to every client that ends its login, with an entrant's own standing (3581); applications (3519) put the
// user into the level of his band (3520); when two users are in a level its
// first stage opens with its games (3508, 3510). Ready users (3521, 3522)
// are paired two by two (a player who lost is out and refused, 4521): all
// clients learn the game (3562) and the contest game relay puts it on in a room
// of its own (5005). When the game ends (the frames of a Go room, or the contest
// relay of a board game) all clients learn its result (3557) and both players
// their new standing (3583); a draw puts neither out. A contest manager starts or stops a
// level's games (3509), operates its stage (3507), ends a level, all levels or
// the league (3505) and applies operations to its pairing table (3515): all
// clients learn each change (3510, 3508, 3506, 3516); he alone is given the
// table (3513, 3514). Anyone else, or an unknown league, level or code, is
// refused (4509, 4507, 4505, 4515, 4513). An accepted application tells every
// client the level's new entrant count (3588). The first stage pairs the
// level's first two entrants; their game starts when both are ready.
// A contest manager creates the league (3503; all clients learn it, 3561)
// and rewrites its texts (3511, 3512); anyone searches a user's standings
// (3517, 3518), refreshes one (3595, 3596), asks a level's players or
// results (3585, 3586, 3591, 3592) and withdraws his readiness (3523,
// 3524). A game of the group stage that leaves one entrant in ends the
// level: all clients learn its champion (3598) and the level over (3588).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"
#include "PeerLoginContests.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class BodyReader;
class RelayLink;
class PeerRelayContest;

class PeerLeagueScheduler {
public:
    static constexpr qint32 kFirstRoom = 7500;
    // Level codes of the score bands.
    static constexpr qint32 kFirstLevel = 21;
    static constexpr qint32 kLastLevel = 24;
    // The code that refuses the readiness of a player who is out.
    static constexpr qint32 kOutCode = 15002;
    // The codes that refuse a manager's operation: not a contest manager, no such level.
    static constexpr qint32 kNotManagerCode = 15003;
    static constexpr qint32 kNoLevelCode = 15004;
    // The code that refuses a search for a user nobody knows, or a
    // withdrawal by a user who is not ready.
    static constexpr qint32 kNoUserCode = 15013;
    // The code that refuses a second application.
    static constexpr qint32 kAppliedCode = 15006;
    // The code that refuses creating a league while one runs, or of no game.
    static constexpr qint32 kLeagueRunsCode = 15010;
    // The platform type of a contest manager.
    static constexpr qint32 kContestManager = 9;
    // The stage of a level that is over.
    static constexpr qint32 kStageOver = 99;

    using Nickname = std::function<QString(const QString& userId)>;
    using PlatformType = std::function<qint32(const QString& userId)>;
    // The id of the listed user of a nickname; empty when none is.
    using IdOf = std::function<QString(const QString& nickname)>;
    PeerLeagueScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType, IdOf idOf = {});

    // Opens a league of game (0 to 2); clients learn it when their login ends.
    void openLeague(qint32 game);
    // The root and level ids of the open league.
    QString rootId() const;
    QString levelId(qint32 code) const;

    // A login ended: the league goes into the client's contests.
    void loggedIn(RelayLink& to, peerlogin::LoginContests& contests);
    // Handles an application or a ready state; true when the frame was one.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A frame the contest game relay took: a league game that ended is reported.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A game ended, by the frames of a Go room or by the contest relay of a
    // board game; the end of a game of no league is ignored.
    void gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links);
    void drop(const RelayLink& link);

private:
    struct Entrant {
        RelayLink* link;
        QString userId;
        qint32 score = 0;
        bool out = false;  // lost a game: out of the knockout
        qint32 draws = 0;  // drawn games: the player stays in
        qint32 outAt = 0;  // the order of going out: who went out later placed better
    };
    // One row of a level's pairing table: its game id names it.
    struct Pairing {
        QString game;
        std::array<QString, 2> ids;
        qint32 status = 0;  // 0 not started, 3 waiting, 4 playing, 5 over
        qint32 winner = -1;
        QString result;
        QString note;
    };
    struct Level {
        QString info;
        bool active = true;
        qint32 stage = 2;
        bool stageActive = true;
        bool gamesActive = false;
        std::vector<Entrant> entrants;
        std::vector<RelayLink*> ready;
        std::vector<Pairing> pairings;
    };
    struct Game {
        qint32 code;
        peergames::Game played;  // its contest is the level
        std::array<RelayLink*, 2> links;
    };
    void apply(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void ready(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void activate(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void operateStage(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void end(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void pairingTable(RelayLink& from, const TKXGONETSERMessage& message);
    void operatePairings(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // Requests of the league management and information dialogs (PeerLeagueInfo.cpp).
    void create(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void updateInfo(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void search(RelayLink& from, const TKXGONETSERMessage& message);
    void refreshStanding(RelayLink& from, const TKXGONETSERMessage& message);
    void cancelReady(RelayLink& from, const TKXGONETSERMessage& message);
    void playerList(RelayLink& from, const TKXGONETSERMessage& message, bool results);
    // The level's champion and runner-up when a game of the group stage left one entrant in.
    void endIfDecided(qint32 code, const std::vector<RelayLink*>& links);
    // The user a search names: by id, or by nickname; empty when nobody is known so.
    QString searched(bool byId, const QString& text) const;
    // [id, nick, country, group, score, place] of an entrant.
    SerObjectPtr playerRecord(const Entrant& e, qint32 place) const;
    // The level's entrants, best placed first.
    std::vector<const Entrant*> ranking(const Level& level) const;
    // Opens a league of game with its texts under a new serial.
    void start(qint32 game, const QString& allInfo);
    // Whether the sender manages contests; else he is refused with the operation.
    bool managerOrRefused(RelayLink& from, qint32 refusal) const;
    // A manager's [root, level, code] request for an open level with a code
    // from lowest to highest: the level and the code; else it is refused.
    std::optional<std::pair<qint32, qint32>> levelRequest(RelayLink& from, const TKXGONETSERMessage& message,
                                                          qint32 refusal, qint32 lowest, qint32 highest) const;
    // The level a manager's [root, level, ...] request names, when it is open.
    std::optional<qint32> requestedLevel(BodyReader& body) const;
    SerObjectPtr levelRecord(qint32 code, const Level& level) const;
    SerObjectPtr pairingRow(const Level& level, const Pairing& pairing) const;
    QString newGameId(qint32 code, qint32 stage);
    void pair(qint32 code, const std::vector<RelayLink*>& links);
    SerObjectPtr leagueBody() const;
    SerObjectPtr standingRecord(qint32 code, const Entrant& e) const;
    std::optional<qint32> codeOf(const QString& levelid) const;

    PeerRelayContest& games_;
    Nickname nickname_;
    PlatformType platformType_;
    IdOf idOf_;
    std::optional<qint32> game_;
    qint32 serial_ = 8;  // the next league takes the serial after it
    QString allInfo_;
    QString stageInfo_;
    qint32 outs_ = 0;
    bool allOver_ = false;
    std::map<qint32, Level> levels_;
    std::map<qint32, Game> rooms_;
    qint32 nextRoom_ = kFirstRoom;
    qint32 nextGame_ = 1;
};
