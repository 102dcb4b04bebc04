#pragma once

// Room bets of the relay's games, one area per game. When a game starts
// betting opens (3100 status 2 to the room; a newcomer gets the state as he
// enters); the full record is sent on request (3102 → 3103); a bet (3104)
// is checked, paid from the user's copper and told to the room (3101), the
// bettor getting his balances (3001), or refused (3105). When the game ends
// the bets are settled: the winners share the losers' stakes in proportion
// to their own; with bets on one side only, or a game without a winner,
// every stake goes back. Each bettor gets 3012 and the room 3100 with
// status 3 (over) or 4 (void).

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;

// The winner named by the last sign of a game's result code: plus for "+",
// minus for "-"; empty for a code without a winner (a draw).
QString winnerOfResult(const QString& code, const QString& plus, const QString& minus);

class PeerRoomBets {
public:
    using MembersOf = std::function<std::vector<RelayLink*>(qint32 room)>;
    using CopperOf = std::function<qint64(const QString& userId)>;
    using SetCopper = std::function<void(const QString& userId, qint64 copper)>;
    using Balances = std::function<void(RelayLink& link)>;
    using Nickname = std::function<QString(const QString& userId)>;
    PeerRoomBets(MembersOf membersOf, CopperOf copperOf, SetCopper setCopper, Balances balances, Nickname nickname)
        : membersOf_(std::move(membersOf)),
          copperOf_(std::move(copperOf)),
          setCopper_(std::move(setCopper)),
          balances_(std::move(balances)),
          nickname_(std::move(nickname)) {}

    // Takes one of the user's bet items; false when he owns none.
    using TakeItem = std::function<bool(const QString& userId, qint32 itemId)>;
    void setTakeItem(TakeItem take) { takeItem_ = std::move(take); }
    // Tells the user his own count of an item after a bet took one.
    using OwnCount = std::function<void(RelayLink& link, qint32 itemId)>;
    void setOwnCount(OwnCount ownCount) { ownCount_ = std::move(ownCount); }
    // A user's level in the game of a room, as the hall lists it.
    using LevelIn = std::function<qint32(const QString& userId, qint32 room)>;
    void setLevelIn(LevelIn level) { levelIn_ = std::move(level); }

    // True when the frame was a bet request.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A game of room starts between the first and the second player.
    void gameStarted(qint32 room, const QString& first, const QString& second);
    // The game ended; winner empty for a game without a winner.
    void gameEnded(qint32 room, const QString& winner, const std::vector<RelayLink*>& links);
    // A member entered a room.
    void entered(RelayLink& from, qint32 room) const;
    // The most copper one user may bet in an area, first bet or later.
    static constexpr qint64 kDefaultAreaMax = 1000000000;
    void setAreaMax(qint64 most) { areaMax_ = most; }

private:
    qint64 areaMax_ = kDefaultAreaMax;
    TakeItem takeItem_;
    OwnCount ownCount_;
    LevelIn levelIn_;
    qint32 levelOf(const QString& userId, qint32 room) const { return levelIn_ ? levelIn_(userId, room) : 0; }
    struct Bet {
        QString user;
        qint32 side = 0;
        qint64 amount = 0;
        qint32 times = 0;
        qint32 item = 0;  // the bet item staked with the area's bets
    };
    struct Book {
        QString first, second;
        qint32 status = 0;
        qint32 area = 0;
        std::vector<Bet> bets;
        qint64 total(qint32 side) const;
    };
    void state(RelayLink& to, qint32 room, const Book& book) const;
    void toRoom(qint32 room, const Book& book) const;
    void record(RelayLink& from, const TKXGONETSERMessage& message) const;
    void place(RelayLink& from, const TKXGONETSERMessage& message);

    MembersOf membersOf_;
    CopperOf copperOf_;
    SetCopper setCopper_;
    Balances balances_;
    Nickname nickname_;
    std::map<qint32, Book> books_;
};
