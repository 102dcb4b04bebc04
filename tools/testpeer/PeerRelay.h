#pragma once

// Relay mode of the test peer: two or more clients meet in rooms and the
// peer forwards each one's room traffic to the others as the game server
// would. It keeps who logged in as whom, and the rooms and their members
// from entering (904), creating (903), a game application that ends in a
// paired room (3, 4, 6) and leaving (990), and keeps the clients' hall lists
// of users and game rooms current (PeerHallLists.h). The first member owns a
// room: when he leaves, the others learn the next one owns it (81); a newcomer
// learns who of the room is ready (87). Each room a user is in is a tab of his
// program: a Go pairing for one whose five tabs are in use opens no room (11
// to him, 10 to the other). What is forwarded, and as which
// message, is the table of relayRows(): one row per sent operation; the
// other games add their rows there.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerChessBooks.h"
#include "PeerHallLists.h"
#include "PeerHallReady.h"
#include "PeerServers.h"
#include "PeerUserLinks.h"
#include "PeerGroups.h"
#include "PeerMail.h"
#include "PeerManagers.h"
#include "PeerRelayGo.h"
#include "PeerGameRelay.h"
#include "PeerRelayBoardContest.h"
#include "PeerRelayBroadcast.h"
#include "PeerRelayContest.h"
#include "PeerUserContests.h"
#include "PeerEconomy.h"
#include "PeerRoomBets.h"
#include "PeerRewardRooms.h"
#include "PeerProfiles.h"
#include "PeerContestScheduler.h"
#include "PeerLeagueScheduler.h"
#include "PeerGroupScoreRounds.h"
#include "PeerRelayWebBroadcast.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

// One client connection as the relay sees it.
class RelayLink {
public:
    virtual ~RelayLink() = default;
    virtual QString userId() const = 0;
    virtual void setUserId(const QString& userId) = 0;
    virtual void sendFrame(const QByteArray& frame) = 0;
    // A datagram to the UDP endpoint the client announced; nothing without one.
    virtual void sendDatagram(const QByteArray& bytes) { (void)bytes; }
};

// Where the room number of a forwarded frame is.
enum class RelayRoomAt {
    Body,          // the body is the room number
    First,         // element 0
    CodeThenRoom,  // element 1, or element 0 of element 1 (a game-request answer)
};

// What changes in the body on the way.
enum class RelayBodyChange {
    None,
    InsertDiagramId,  // an id the peer gives goes in after the room
};

struct RelayRow {
    qint32 op;  // sent operation and message type
    qint32 msgType;
    qint32 toOp;  // what the other members receive
    qint32 toMsgType;
    RelayRoomAt roomAt;
    bool echo;  // the sender receives it too
    RelayBodyChange change = RelayBodyChange::None;
};

std::span<const RelayRow> relayRows();

// A claim that ends a chess game: the result code when the claimant moves
// first and when he moves second.
struct PeerChessClaim {
    qint32 op;
    const char* firstClaims;
    const char* secondClaims;
};

class PeerRelay {
public:
    PeerRelay();
    // Handles a frame from a client; true when it was relay traffic. links
    // are all open client connections of the normal port.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A connection went away: it leaves every room and the others' lists;
    // links are the connections still open.
    void drop(const RelayLink& link, const std::vector<RelayLink*>& links);

    // The members of a room, in the order they came; empty for none.
    QStringList members(qint32 roomid) const;
    // The Go games' books (watchers, rematch).
    PeerGoGames& goGames() { return goGames_; }
    // A frame the script may send: an online-user list names users the
    // relay knows from the start.
    void knowScriptFrame(const TKXGONETSERMessage& frame) { hall_.know(frame); }
    // A frame the script sent to a client (the online-user list names the
    // users and ends the login).
    void sentToClient(RelayLink& to, const TKXGONETSERMessage& frame, const std::vector<RelayLink*>& links);
    // The nickname of the online-user list sent to the clients; a user never
    // listed is named by the id.
    QString nicknameOf(const QString& userId) const { return hall_.nicknameOf(userId); }
    // A user's level in a game (0 Go ... 4 gomoku), in his records from now on.
    void setGameLevel(const QString& userId, qint32 game, qint32 level) { hall_.setGameLevel(userId, game, level); }
    // The online-user list names only the users connected when it is sent.
    void listConnectedOnly(bool only) { hall_.setConnectedOnly(only); }
    // The end of a draughts game asks both players for another (40050).
    void askDraughtsRematch(bool ask);
    // The online-user lists carry each member's group and role, as the own
    // group (114) gives them.
    void listGroups() { hall_.setListGroups(true); }
    // A frame of the script as the client gets it.
    QByteArray toClient(const QByteArray& frame, const std::vector<RelayLink*>& links) const {
        return hall_.toClient(frame, links);
    }
    // A user's nickname and level in a game (0 Go ... 4 gomoku) as the hall
    // lists know them.
    std::pair<QString, qint32> playerOf(const QString& userId, qint32 game) const {
        return {hall_.nicknameOf(userId), hall_.gameLevelOf(userId, game)};
    }
    // The relay's clock in milliseconds: a monotonic one unless a test sets
    // its own.
    void setClock(std::function<qint64()> nowMs) { clock_ = std::move(nowMs); }
    qint64 nowMs() const { return clock_ ? clock_() : started_.elapsed(); }
    // The users' mail boxes.
    PeerMail& mail() { return mail_; }
    // The groups and their members.
    PeerGroups& groups() { return groups_; }
    // The score contests' scheduler.
    PeerContestScheduler& contestScheduler() { return contestScheduler_; }
    // The knockout leagues' scheduler.
    PeerLeagueScheduler& leagueScheduler() { return leagueScheduler_; }
    // The user-created contests.
    PeerUserContests& userContests() { return userContests_; }
    PeerEconomy& economy() { return economy_; }
    PeerRoomBets& roomBets() { return roomBets_; }
    PeerRewardRooms& rewardRooms() { return rewardRooms_; }
    PeerProfiles& profiles() { return profiles_; }
    // The servers the relay plays and their user counts.
    PeerServers& servers() { return servers_; }
    // The operation whose script answer a frame from the link gets; none
    // when the relay answers it alone.
    std::optional<qint32> scriptOp(const RelayLink& from, const TKXGONETSERMessage& message) const {
        if (managers_.refusesLogin(message)) return std::nullopt;
        return profiles_.scriptOp(from, message);
    }
    // How long a school room waits for its teacher whose connection went
    // away, in seconds (a minute unless a test says otherwise).
    void setTeacherWait(qint32 seconds) { teacherWait_ = std::clamp(seconds, 1, 3600); }
    // What managers and room owners did to users.
    PeerManagers& managers() { return managers_; }
    // What a newcomer meets with scripts/run: the hall's three users in one
    // group with branches and roles, and money for every priced feature.
    void openDemoWorld();
    // The group of the demo world and each demo user's copper.
    static constexpr qint32 kDemoGroup = 500;
    static constexpr qint64 kDemoCopper = 2000000;

    // Each player of a normal game that ends is rewarded (40) with copper
    // and diamonds; nobody while both are 0, as at the start.
    void rewardGames(qint32 copper, qint32 diamonds) { gameReward_ = {std::max(0, copper), std::max(0, diamonds)}; }

private:
    friend class PeerGameRelay;
    friend class PeerRelayBroadcast;
    friend class PeerRelayWebBroadcast;
    struct Room {
        std::vector<RelayLink*> members;
        std::set<const RelayLink*> ready;        // members ready for the next game
        bool listed = false;                     // a game room of the hall lists
        qint32 game = 0;                         // its game, as its path tells it
        QString note;                            // the creator's description
        std::optional<QString> password;         // a locked room's
        std::vector<QString> seats;              // the last game's players, the first mover first
        bool playing = false;                    // a game runs
        qint32 kind = PeerHallLists::kGameRoom;  // as the hall lists show it
    };
    // A manager or contest manager, by the platform type of his record.
    bool isManager(const QString& userId) const;
    bool dispatch(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    bool forward(const RelayRow& row, RelayLink& from, const TKXGONETSERMessage& message,
                 const std::vector<RelayLink*>& links);
    void enter(RelayLink& from, const TKXGONETSERMessage& message);
    void create(RelayLink& from, const TKXGONETSERMessage& message);
    // A listed room of game that a user created with [description, locked,
    // password]; he is its only member.
    qint32 createOwnRoom(RelayLink& from, const TKXGONETSERMessage& message, qint32 game);
    void leave(RelayLink& from, const TKXGONETSERMessage& message);
    void ready(RelayLink& from, const TKXGONETSERMessage& message);
    void apply(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void answer(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void pair(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    qint32 newRoom(std::vector<RelayLink*> members);
    // A room of the hall lists: one a user created or two players were paired in.
    qint32 newGameRoom(std::vector<RelayLink*> members, qint32 game);
    void refreshHall(const std::vector<RelayLink*>& links);
    // A listed room of the game, open to all, where one user other than
    // asking waits for a game; the first by number.
    std::optional<qint32> waitingRoom(qint32 game, const RelayLink& asking) const;
    // Every game's start (its first and second player) and end (the winner,
    // empty for none): the room's bets open and are settled.
    void gameStarted(qint32 room, const QString& first, const QString& second);
    void gameEnded(qint32 room, const QString& winner);
    void rewardPlayers(qint32 room, const Room& books, const QString& winner);
    std::pair<qint32, qint32> gameReward_{0, 0};  // copper, diamonds
    // The relay's rooms a user is in: one tab each in his program.
    size_t roomTabsOf(const RelayLink& link) const;
    // The chess games' take-back and draw requests and answers: the watchers
    // of room (the members other than its two players) get the request's
    // watcher form, [room, the user's id] and the answer's Boolean.
    void tellChessWatchers(qint32 room, const std::array<QString, 2>& players, qint32 watchersOp, const QString& userId,
                           std::optional<bool> agreed);
    // The chess games' requests in relay mode (PeerRelayChess.cpp): the game
    // application and its answer, the paired room, the conditions between
    // the two players, the first mover, take-back and draw requests and the
    // results the server decides from a player's claim, handled by one
    // dispatcher over the game's table below. True when the frame was one.
    struct ChessRelayGame;
    struct ChessCall;
    using ChessClaim = PeerChessClaim;
    bool chessGame(const ChessRelayGame& game, RelayLink& from, const TKXGONETSERMessage& message,
                   const std::vector<RelayLink*>& links);
    bool chessApply(const ChessCall& c);
    bool chessAnswer(const ChessCall& c);
    bool chessGameKind(const ChessCall& c);
    bool chessConditions(const ChessCall& c);
    bool chessFirstMover(const ChessCall& c);
    bool chessRequest(const ChessCall& c);
    bool chessDrawAnswer(const ChessCall& c);
    bool chessClaim(const ChessCall& c, const ChessClaim& claim);
    // Chinese chess (PeerRelayCchess.cpp): the game's table, and what its
    // room's book keeps.
    static const ChessRelayGame kCchessRelay;
    bool cchess(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
        return chessGame(kCchessRelay, from, message, links);
    }
    void cchessResult(qint32 room, const QString& userId, const QString& code);
    void cchessPaired(qint32 room, const QString& owner, const QString& challenger);
    bool cchessConditions(const ChessCall& c);
    bool cchessFirstMover(const ChessCall& c);
    std::optional<std::array<QString, 2>> cchessPlayers(qint32 room) const;
    bool cchessMovesFirst(qint32 room, const QString& user) const;
    // The chess games' own play rooms (PeerRelayChessRooms.cpp): a creation
    // request of either game; true when the frame was one.
    bool chessRoomRequest(RelayLink& from, const TKXGONETSERMessage& message);
    // A user entered a chess play room whose game is not running, over or
    // under review: he waits in it. True when it was such a room.
    bool chessWaitingEntry(RelayLink& from, qint32 room);
    // Two members of a room were paired: a Chinese chess room's book takes
    // them as its players.
    void chessPaired(qint32 room, const QString& owner, const QString& challenger);
    // The book of a Chinese chess room: its players, the first mover and the
    // last conditions proposed.
    struct CchessRoom {
        QString owner, challenger, red;
        QByteArray conditions;
    };
    std::map<qint32, std::shared_ptr<CchessRoom>> cchessRooms_;
    // International chess (PeerRelayIchess.cpp): the game's table; its
    // players are a room's first two members, and the peer keeps who plays
    // white and the conditions.
    static const ChessRelayGame kIchessRelay;
    bool handleIchess(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
        return chessGame(kIchessRelay, from, message, links);
    }
    void ichessResult(qint32 room, const QString& userId, const QString& code);
    bool ichessConditions(const ChessCall& c);
    bool ichessFirstMover(const ChessCall& c);
    bool ichessDrawAnswer(const ChessCall& c);
    std::optional<std::array<QString, 2>> ichessPlayers(qint32 room) const;
    bool ichessMovesFirst(qint32 room, const QString& user) const;
    std::vector<RelayLink*> ichessMembers(qint32 room) const;
    // The player of the room's first two members who is not white.
    QString ichessBlack(qint32 room, const QString& white) const;
    std::map<qint32, QString> ichessWhite_;
    // The conditions of each room's game, as the proposer sent them.
    std::map<qint32, QByteArray> ichessConditions_;
    // School rooms (PeerRelaySchool.cpp): true when the frame was school traffic.
    struct SchoolRoom;
    bool school(RelayLink& from, const TKXGONETSERMessage& message);
    // A frame to a school room: the sender, the room and its members.
    struct SchoolCall;
    // One member per school request (school's table names their
    // operations); each says whether the frame was school traffic.
    bool schoolCreation(RelayLink& from, const TKXGONETSERMessage& message);
    bool schoolEntry(const SchoolCall& c);
    bool schoolChessBoard(const SchoolCall& c);
    bool schoolGoBoard(const SchoolCall& c);
    bool schoolVoice(const SchoolCall& c);
    bool schoolVoiceChannel(const SchoolCall& c);
    bool schoolMicGiven(const SchoolCall& c);
    bool schoolMicReturned(const SchoolCall& c);
    bool schoolFreedom(const SchoolCall& c);
    bool schoolHand(const SchoolCall& c);
    // A chess lesson's teacher whose connection went away is waited for;
    // logged in again, he gets his room back.
    void schoolDropped(const RelayLink& link);
    void schoolLoggedIn(RelayLink& link);
    void schoolWaitOver(qint32 room, qint32 departure);
    std::map<qint32, std::shared_ptr<SchoolRoom>> schools_;
    qint32 teacherWait_ = 60;
    // Owns the waits for teachers: they die with the relay.
    QObject schoolTimers_;
    // Disconnections in the Go and chess games (PeerRelayAway.cpp): the
    // room learns a player's connection went away (1200), his return at
    // the next login puts him back in his seat (1201 and 1202, or the chess
    // games' 215 and 216), both players away void the game (1205). Any
    // game's player may claim the absent opponent's time-out (1203 → 1204).
    struct Away {
        QString userId;
        size_t seat;  // his place among the room's members
    };
    void awayDropped(const RelayLink& link);
    void awayLoggedIn(RelayLink& link);
    bool claimAbsent(RelayLink& from, const TKXGONETSERMessage& message);
    std::map<qint32, std::vector<Away>> away_;

    std::map<qint32, Room> rooms_;
    QElapsedTimer started_;
    std::function<qint64()> clock_;
    PeerHallLists hall_;
    PeerUserLinks userLinks_{[this](const QString& id) { return hall_.userRecord(id); }};
    PeerHallReady hallReady_{[this](qint32 game, const RelayLink& asking) { return waitingRoom(game, asking); }};
    PeerServers servers_;
    PeerMail mail_{[this](const QString& id) { return hall_.nicknameOf(id); },
                   [this](const QString& nick) { return hall_.idOf(nick); }};
    PeerGroups groups_{[this](const QString& id) { return hall_.nicknameOf(id); },
                       [this](const QString& nick) { return hall_.idOf(nick); }, contest_,
                       [this](const QString& id) { return hall_.platformTypeOf(id); }};
    PeerManagers managers_{{[this](const QString& id) { return hall_.nicknameOf(id); },
                            [this](const QString& id) { return isManager(id); },
                            [this](qint32 room) {
                                const auto it = rooms_.find(room);
                                return it == rooms_.end() ? std::vector<RelayLink*>() : it->second.members;
                            },
                            [this] { return nowMs(); },
                            [this](qint32 room) {
                                if (const auto it = rooms_.find(room); it != rooms_.end()) it->second.playing = false;
                            }}};
    qint32 nextRoom_ = 100;
    qint32 nextDiagram_ = 1;
    PeerGoGames goGames_{[this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? std::vector<RelayLink*>() : it->second.members;
    }};
    PeerChessBooks chessBooks_{[this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? std::vector<RelayLink*>() : it->second.members;
    }};
    // The games' own parts, asked in the order of their rows.
    std::vector<PeerGameRelayRow> gameParts_ = peerGameRelays();
    // The part of a game; none for a game without one.
    PeerGameRelay* gamePart(qint32 game) const;
    PeerRelayBroadcast broadcast_;
    PeerRelayWebBroadcast webBroadcast_;
    PeerRelayContest contest_;
    PeerContestScheduler contestScheduler_{contest_, [this](const QString& id) { return nicknameOf(id); },
                                           [this](const QString& id) { return hall_.platformTypeOf(id); }};
    PeerLeagueScheduler leagueScheduler_{contest_, [this](const QString& id) { return nicknameOf(id); },
                                         [this](const QString& id) { return hall_.platformTypeOf(id); },
                                         [this](const QString& nick) { return hall_.idOf(nick); }};
    PeerGroupScoreRounds groupScoreRounds_{groups_, contest_, [this](const QString& id) { return nicknameOf(id); },
                                           [this](const QString& id) { return hall_.platformTypeOf(id); }};
    // Contest games of the board games sharing one shape.
    std::array<PeerRelayBoardContest*, 3> boardContests() {
        return {&draughtsContest_, &cchessContest_, &ichessContest_};
    }
    PeerRelayBoardContest draughtsContest_{draughtsContestProfile()};
    PeerRelayBoardContest cchessContest_{cchessContestProfile()};
    PeerRelayBoardContest ichessContest_{ichessContestProfile()};
    PeerUserContests userContests_{contest_,
                                   [this](const QString& id) { return nicknameOf(id); },
                                   [this](const QString& id) { return contestScheduler_.copperOf(id); },
                                   [this](const QString& id, qint64 c) { contestScheduler_.setCopper(id, c); },
                                   [this](const QString& id) { return hall_.platformTypeOf(id); },
                                   [this](const QString& nick) { return hall_.idOf(nick); }};
    // Balances and items; the copper is the contests' copper.
    PeerEconomy economy_{
        [this](const QString& id) { return nicknameOf(id); },
        [this](const QString& id) { return contestScheduler_.copperOf(id); },
        [this](const QString& id, qint64 c) { contestScheduler_.setCopper(id, c); },
        [this](const QString& id, qint32 item, const QString& value, const std::vector<RelayLink*>& links) {
            if (item == 3002) return hall_.rename(id, value, links);
            hall_.setFace(id, value);
            return true;
        }};
    // First-login profiles; a kept one goes into the user's records.
    PeerProfiles profiles_{
        [this](const QString& id, const PeerProfiles::Profile& p) { hall_.keepProfile(id, p.nickname, p.faceId); }};
    // Bets on the rooms' games; stakes are paid in the same copper.
    PeerRoomBets roomBets_{[this](qint32 room) {
                               const auto it = rooms_.find(room);
                               return it == rooms_.end() ? std::vector<RelayLink*>() : it->second.members;
                           },
                           [this](const QString& id) { return contestScheduler_.copperOf(id); },
                           [this](const QString& id, qint64 c) { contestScheduler_.setCopper(id, c); },
                           [this](RelayLink& link) { economy_.sendBalances(link); },
                           [this](const QString& id) { return nicknameOf(id); }};
    // The lottery and random-reward rooms; the copper is the contests' copper.
    PeerRewardRooms rewardRooms_{[this](const QString& id) { return nicknameOf(id); },
                                 [this](const QString& id) { return contestScheduler_.copperOf(id); },
                                 [this](const QString& id, qint64 c) { contestScheduler_.setCopper(id, c); },
                                 [this](RelayLink& link) { economy_.sendBalances(link); }};
};
