#pragma once

// The user-created contests of the relay: every logged-in client learns
// each held contest's base record (3801) once, unless its login listed
// the contest already; a detail request (3803) is
// answered with the contest's detail (3804: its pairings of every round so
// far and the user order packages of the last table) or refused (3805); a
// registration (3816) takes the fee from the user's copper, adds the
// entrant and tells every client (3817), or is refused (3818). The owner's
// investment (3819) is taken from the investor's copper and told to every
// client (3820), or refused (3821). A created contest (3800) is held under a
// new id and every client learns it (3801), or it is refused (3802). The
// owner's start (3810, mark 3) with two or more entrants opens round 1:
// every client learns the stage (3811), the round's pairings (3856, drawn
// as PeerUserContestPairs.h says; a kind-11 series pairs side 1 against
// side 2, a bye for whoever is left over) and its games (3842), and the
// contest game relay puts each game on in a room of its own. A kind-11
// contest created here plays the series' number of games, one a round. When a game ends every client learns its result (3557); when
// the round's games are all decided and the contest has rounds left, the
// next round opens the same way, the players' colours changed. After each
// result every client learns every entrant's wins, losses, draws, score and
// rank (3867); after the last round's last result the contest is over and
// every client learns its winner (3845). The owner's
// stop and continue of registration (3810, marks 2 and 1) and new game time
// (3839) are told to every client (3811, 3840) or refused (3812, 3841).
// The owner's removal of entrants while registration is paused (3813, the
// fee paid back), his moving of entrants to another side before play
// (3860) and his operations on the current round's games (3833) are told
// to every client (3814, 3861, 3834) or refused (3815, 3862, 3835).
// The owner's new investment terms (3822) and his withdrawal (3810, mark
// 4) are told to every client (3823, 3811) or refused (3824, 3812). A
// contest manager's withdrawal with a note (3850), destruction (3853) and
// validation (3825) are told to every client (3851, 3854, 3826) or refused
// (3852, 3855, 3827).
// Contests created here of kinds 12 to 15 are paired by their owner: the
// start opens round 1 without games, and the owner's pairing table (3830,
// his own or one the peer draws) is told to every client (3831) or refused
// (3832), its games put on; each later round waits for a table again. The
// owner's stage text (3836) and a kind-13, 15 or 16 contest's end on
// request (3844) are told to every client (3837, 3845) or refused (3838,
// 3846). A manager's registration of users by nickname (3857) is answered
// to him (3858) and told to every client (3859); his deletion of game rooms
// (2020) is answered (2021), the games gone for every client (3843). Kind
// 16 plays no rounds: its games run while the owner or a manager has them
// on (3865, 3866), and entrants who report ready (3863, 3864) are paired
// two by two as they come; a manager sets its game times (3610) and count
// (3613), told to every client (3611, 3614) or refused (3612, 3615).
// A client whose login ends is told every held contest and its games not
// yet decided among the contests under way (3581).

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"
#include "PeerLoginContests.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class RelayLink;
class PeerRelayContest;

class PeerUserContests {
public:
    // Refusal codes.
    static constexpr qint32 kNoContest = 17001;
    static constexpr qint32 kNotOpen = 17018;
    static constexpr qint32 kAlreadyIn = 17003;
    static constexpr qint32 kNoMoney = 17005;
    static constexpr qint32 kBadAmount = 17010;
    static constexpr qint32 kNoInvestment = 17011;
    static constexpr qint32 kBadContest = 17020;
    static constexpr qint32 kFirstRoom = 7800;
    static constexpr qint32 kNameTaken = 17021;
    static constexpr qint32 kStarted = 17004;
    static constexpr qint32 kNoRight = 17008;
    static constexpr qint32 kOver = 17009;
    // The platform type of a contest manager.
    static constexpr qint32 kContestManager = 9;

    struct Contest {
        QString id;
        QString ownerId;  // who may start it
        QString owner;    // nickname
        QString name;
        qint32 kind = 12;
        qint32 game = 0;
        qint32 fee = 0;
        qint32 stage = 2;
        bool active = true;
        // Its players play in full-screen windows.
        bool fullScreen = false;
        QStringList sides{QStringLiteral("红方"), QStringLiteral("蓝方")};
        struct Entrant {
            QString nick;
            qint32 side = 1;
            qint32 wins = 0;
            qint32 losses = 0;
            qint32 draws = 0;
            qint32 score = 0;  // two points a win, one a draw; kind 15 in tenths
            qint32 rank = 0;   // 0 until a game is decided
        };
        std::map<QString, Entrant> entrants;  // by user id
        bool investable = false;
        qint32 leastInvestment = 0;
        QString assignment = QStringLiteral("0");  // the side the owner's money backs
        QString stageNote;
        qint32 validation = 0;
        std::vector<qint32> groups;  // one per side when registration is limited to groups
        struct Investment {
            QString nick;
            qint64 amount = 0;
            QString side;
        };
        std::map<QString, Investment> investments;  // by user id
        qint32 round = 0;
        qint32 rounds = 1;  // the peer plays this many rounds (kind 11: the series' games)
        struct Pairing {
            peergames::Game game;
            qint32 round = 0;
            qint32 room = 0;
            qint32 status = peergames::kStatusWaiting;
            qint32 winner = -1;  // 1 the first user, 2 the second, 0 a draw
            QString score;
        };
        std::vector<Pairing> pairings;              // the current round's
        std::vector<Pairing> history;               // the earlier rounds', oldest first
        std::vector<QStringList> orders;            // the user order packages of the last table
        bool ownerPairs = false;                    // rounds wait for the owner's pairing table
        std::set<std::pair<QString, QString>> met;  // who has met whom, lower id first
        std::set<QString> byes;                     // who has had a round without a game
        std::vector<QString> ready;                 // kind 16: entrants waiting for a game, first come first
        QString gameTimes;                          // kind 16: times of day joined by ";"
        qint32 count = 2;                           // kind 16: the count setting
        // Base time, seconds per move, byo-yomi seconds and periods.
        std::array<qint32, 4> clock{900, 30, 30, 3};
    };

    using Nickname = std::function<QString(const QString& userId)>;
    using CopperOf = std::function<qint64(const QString& userId)>;
    using SetCopper = std::function<void(const QString& userId, qint64 copper)>;
    using PlatformType = std::function<qint32(const QString& userId)>;
    using IdOf = std::function<QString(const QString& nickname)>;
    PeerUserContests(PeerRelayContest& games, Nickname nickname, CopperOf copperOf, SetCopper setCopper,
                     PlatformType platformType = {}, IdOf idOf = {})
        : games_(games),
          nickname_(std::move(nickname)),
          copperOf_(std::move(copperOf)),
          setCopper_(std::move(setCopper)),
          platformType_(std::move(platformType)),
          idOf_(std::move(idOf)) {}

    void add(const Contest& contest) { contests_[contest.id] = contest; }
    const Contest* find(const QString& id) const;
    // The held contest of that name, or none.
    const Contest* findByName(const QString& name) const;
    size_t count() const { return contests_.size(); }
    // True when the frame was a detail request or a registration.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // Clients that logged in and have not had the contests get them.
    void announce(const std::vector<RelayLink*>& links);
    // A frame the contest game relay took: a contest game that ended is reported.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A game ended, by the frames of a Go room or by the contest relay of a
    // board game; the end of a game of no held contest is ignored.
    void gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links);
    // Every held contest and its games not yet decided, for a client whose login ended.
    void loggedIn(peerlogin::LoginContests& contests) const;
    // The contests the login listed are not announced to the link again.
    void listedAtLogin(const RelayLink& link);
    // A connection went away.
    void drop(const RelayLink& link) { told_.erase(&link); }

private:
    void detail(RelayLink& from, const TKXGONETSERMessage& message);
    void create(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void registration(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void investment(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void stageOperation(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // Pairs the entrants for the contest's current round and puts the games on.
    void openRound(Contest& c, const std::vector<RelayLink*>& links);
    // The current round's pairings become the tables (an empty second seat
    // a bye, won at once), the earlier ones go to the history.
    void pairTables(Contest& c, const std::vector<std::array<QString, 2>>& tables);
    // Counts a decided game for both players and tells every entrant's standing.
    void standings(Contest& c, const Contest::Pairing& decided, const std::vector<RelayLink*>& links);
    // The contest is over: every client learns its winner and the mark.
    void finish(Contest& c, const std::vector<RelayLink*>& links, qint32 mark = 0);
    // Every client learns an entrant's counts, score, rank and state.
    void tellStanding(const Contest& c, const QString& id, qint32 state, const std::vector<RelayLink*>& links);
    // Tells every client the games of the pairings from first on and puts them on.
    void putOnGames(Contest& c, size_t first, const std::vector<RelayLink*>& links);
    void pairingTable(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The round's pairings become the tables; every client learns them.
    void applyTables(Contest& c, qint32 mark, const std::vector<std::array<QString, 2>>& tables,
                     const std::vector<QStringList>& packages, const std::vector<RelayLink*>& links);
    void stageText(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void endOnRequest(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void managerRegistration(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void roomDeletion(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // Puts on a kind-16 game of the two players.
    void applyGame(Contest& c, const std::array<QString, 2>& players, const std::vector<RelayLink*>& links);
    // When the round's games are all decided: the next round, or the end.
    void advance(Contest& c, const std::vector<RelayLink*>& links);
    void readiness(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void activation(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void gameTimes(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void countSetting(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The contest id's contest when the sender owns it or is a manager, else none.
    Contest* ownedOrManaged(const RelayLink& from, const QString& id);

    PeerRelayContest& games_;
    void registrationPause(RelayLink& from, qint32 mark, Contest& contest, const std::vector<RelayLink*>& links);
    void gameTime(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void removal(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void move(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void gamesOperation(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The contest id's contest when the sender owns it, else none.
    Contest* owned(const RelayLink& from, const QString& id);
    void terms(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void preDelete(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void destroy(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void validation(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The contest ends before its time: its games are forgotten.
    void withdraw(Contest& c, const QString& note);
    bool isManager(const RelayLink& from) const;
    // The contest a manager's request names; else the refusal [id, code] under op.
    Contest* managed(RelayLink& from, const QString& id, bool ok, qint32 op);

    Nickname nickname_;
    CopperOf copperOf_;
    SetCopper setCopper_;
    PlatformType platformType_;
    IdOf idOf_;
    std::map<QString, Contest> contests_;
    std::map<const RelayLink*, std::set<QString>> told_;
    qint32 created_ = 0;
    std::map<qint32, QString> rooms_;  // the contest of each running game
    qint32 nextRoom_ = kFirstRoom;
};
