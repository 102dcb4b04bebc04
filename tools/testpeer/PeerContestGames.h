#pragma once

// What the contest schedulers of the relay share about one game: the game
// record the contest messages carry, putting the game on in a room of its
// own through the contest game relay (5005), and how the players' frames in
// that room end it (surrender, time-out, an agreed result or draw).

#include "client/net/CKXGOSEROBJ.h"
#include "client/net/TKXGONETUtils.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class RelayLink;
class PeerRelayContest;

namespace peergames {

using Nickname = std::function<QString(const QString& userId)>;

constexpr qint32 kPlayerScore = 1500;
constexpr qint32 kStatusWaiting = 3;
constexpr qint32 kStatusPlaying = 4;
constexpr qint32 kStatusOver = 5;

struct Game {
    QString contest;
    QString game;
    std::array<QString, 2> ids;  // the first moves first
};

// The body when it is an Integer, else its first element when that is one.
std::optional<qint32> leadingInteger(const TKXGONETSERMessage& message);

// [game, room, player 1 (id, nick, score, country, group), player 2
//  likewise, first moves first, status, winner side (-1 none), no result].
void addGameFields(net::SequenceBuilder& record, const Game& game, qint32 room, qint32 status, const Nickname& nickname,
                   const std::array<qint32, 2>& groups = {}, qint32 winner = -1);

// The game record of the league and user-created contest messages: an empty
// text and the contest first, a note last.
net::SequenceBuilder contestGameRecord(const Game& game, qint32 room, const Nickname& nickname,
                                       qint32 status = kStatusWaiting);

// Hands the contest game relay the start of the game in room, as sent by
// the first player, with the players' levels in the game's kind as the
// hall lists them; with agreement the second player is asked first.
void putOn(PeerRelayContest& games, RelayLink& first, qint32 room, const Game& game, const Nickname& nickname,
           const std::vector<RelayLink*>& links, bool agreement = false);

struct Ended {
    qint32 room = 0;
    QString winner;  // empty for a draw
    QString score;
};

// The end of its room's game that a player's frame tells, when it tells
// one; players gives the two ids of the game in a room, or null when the
// room holds no game of the caller.
using PlayersOf = std::function<const std::array<QString, 2>*(qint32 room)>;
std::optional<Ended> endOf(const RelayLink& from, const TKXGONETSERMessage& message, const PlayersOf& players);

// 1 when the winner is the first player, 2 the second, 0 neither.
qint32 sideOf(const Game& game, const QString& winner);

// The users of a contest waiting to be paired, per game kind, first come
// first paired; and the refusals a test has the next registration meet.
class Waiting {
public:
    struct Entry {
        RelayLink* link;
        QString userId;
        qint32 level = 0;
    };
    explicit Waiting(size_t games) : lists_(games) {}
    bool has(qint32 game, const QString& userId) const;
    void add(qint32 game, const Entry& entry) { lists_[size_t(game)].push_back(entry); }
    // Takes the user's entry out; none when he was not waiting.
    std::optional<Entry> take(qint32 game, const QString& userId);
    // The first two waiting users, taken out; none while fewer wait.
    std::optional<std::array<Entry, 2>> takePair(qint32 game);
    // The first two waiting users that match, taken out.
    std::optional<std::array<Entry, 2>> takePair(qint32 game, const std::function<bool(const Entry&)>& matches);
    const std::vector<Entry>& of(qint32 game) const { return lists_[size_t(game)]; }
    // A connection went away: its entries go with it.
    void drop(const RelayLink& link);

    void refuseNext(const QString& userId, qint32 code) { refusals_[userId] = code; }
    std::optional<qint32> takeRefusal(const QString& userId);

private:
    std::vector<std::vector<Entry>> lists_;
    std::map<QString, qint32> refusals_;
};

// The game of a score, group score or double-score contest: the contest's
// id tells the serial, the game kind and the level code; place ends the
// game's id (round and table; for a group score game round, set and table).
Game scoreGame(qint32 serial, qint32 kind, qint32 levelCode, const std::array<QString, 2>& ids,
               const QString& place = QStringLiteral("~1~1"));

// [kind, money kind copper, fee, gold, silver (not told), copper]: the
// money part of the contest replies.
net::SequenceBuilder& moneyFields(net::SequenceBuilder& b, qint32 kind, qint64 fee, qint64 copper);

// Every client learns that the game is over (3557): [contest, game,
// status, winner side, score].
void tellOver(const Game& game, const QString& winner, const QString& score, const std::vector<RelayLink*>& links);

}  // namespace peergames
