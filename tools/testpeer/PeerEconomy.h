#pragma once

// Money and items of the relay, per user: the catalogue request (3200) is
// answered with the user's balances (3001) and his items and the price
// list (3201); a gift of gold, silver or copper (3004) moves it from the
// giver to the receiver, who both learn it (3006, 3005), or is refused with
// a general error report; a purchase with gold (3202) and recycling (3208) change
// the user's gold, copper and items and are answered (3203, 3209) with the
// new balances, or refused (3204, 3210). Using a face or nickname item
// (3215) consumes one and changes the user's face or nickname (3216), or is
// refused (3214) when the user owns none, the value is empty or the
// nickname is taken (3008). An exchange for diamonds (3205) is answered
// with 3206 or refused with 3207; opening a lucky egg (3212) takes the egg
// and its partner and gives an item (3213), or is refused (3214). A fee the
// server asked the user to confirm (3020) is paid on the confirmation
// (3021) or refused (3022); the online-time report (240) is rewarded in
// copper (241). A system reward (3211) and a changed own count (3217) are
// sent as the server decides.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class RelayLink;

class PeerEconomy {
public:
    static constexpr qint64 kStartGold = 1000;
    // The price list: id, gold, diamonds, copper paid back.
    struct Price {
        qint32 id;
        qint32 gold;
        qint32 diamonds;
        qint32 copper;
    };
    static const std::vector<Price>& prices();

    using Nickname = std::function<QString(const QString& userId)>;
    using CopperOf = std::function<qint64(const QString& userId)>;
    using SetCopper = std::function<void(const QString& userId, qint64 copper)>;
    // Applies a face (3001) or nickname (3002) to the user; false when refused.
    using ChangeInfo = std::function<bool(const QString& userId, qint32 itemId, const QString& value,
                                          const std::vector<RelayLink*>& links)>;
    PeerEconomy(Nickname nickname, CopperOf copperOf, SetCopper setCopper, ChangeInfo changeInfo)
        : nickname_(std::move(nickname)),
          copperOf_(std::move(copperOf)),
          setCopper_(std::move(setCopper)),
          changeInfo_(std::move(changeInfo)) {}

    // True when the frame was one of the economy's.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

    qint64 goldOf(const QString& userId) const;
    void setGold(const QString& userId, qint64 gold) { gold_[userId] = gold; }
    qint64 silverOf(const QString& userId) const;
    void setSilver(const QString& userId, qint64 silver) { silver_[userId] = silver; }
    // The own balances (3001) of the link's user.
    void sendBalances(RelayLink& link) const { balances(link); }
    // The user's count of an item.
    qint32 itemsOf(const QString& userId, qint32 itemId) const;
    void give(const QString& userId, qint32 itemId, qint32 count) { items_[userId][itemId] = count; }
    // Takes one of the user's items; false when he owns none.
    bool take(const QString& userId, qint32 itemId);

    // Sends the user his balances (3001).
    void balances(RelayLink& link) const;
    // A login: the online periods count from the start again.
    void loggedIn(const RelayLink& link);

    qint64 diamondsOf(const QString& userId) const;
    void setDiamonds(const QString& userId, qint64 diamonds) { diamonds_[userId] = diamonds; }
    // A system reward of count items (3211).
    void reward(RelayLink& link, qint32 itemId, qint32 count);
    // The user's own count of an item as it stands (3217).
    void sendOwnCount(RelayLink& link, qint32 itemId) const;

    // A fee the server asks the link's user to confirm (3020): kind,
    // game, money kind, amount, money key and owner.
    struct Fee {
        qint32 kind = 1, game = 0, money = 3, amount = 0;
        QString key, owner;
    };
    void askFee(RelayLink& link, const Fee& fee);
    // Told when the link's user paid a fee asked before; none: nobody is.
    using FeePaid = std::function<void(RelayLink& link, const Fee& fee)>;
    void setFeePaid(FeePaid paid) { feePaid_ = std::move(paid); }
    // Frames from no client (TestPeer::relayControl), as the server decides:
    // a system reward [user, item, count] and a fee to confirm [user, kind,
    // game, money kind, amount, key, owner] for an online user
    // (economyops::kOpGrantReward, economyops::kOpAskFee).
    // The copper each full online period earns (241).
    static constexpr qint32 kOnlineReward = 100;
    // The item a lucky egg gives.
    static constexpr qint32 kEggGift = 1001;

private:
    void catalogue(RelayLink& from, const TKXGONETSERMessage& message) const;
    void transfer(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void buy(RelayLink& from, const TKXGONETSERMessage& message);
    void recycle(RelayLink& from, const TKXGONETSERMessage& message);
    void useInfo(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void exchange(RelayLink& from, const TKXGONETSERMessage& message);
    void openEgg(RelayLink& from, const TKXGONETSERMessage& message);
    void payFee(RelayLink& from, const TKXGONETSERMessage& message);
    void onlineTime(RelayLink& from, const TKXGONETSERMessage& message);
    bool control(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The balance a gift of the money kind moves; none for other kinds.
    struct Slot;
    std::optional<Slot> slotOf(qint32 kind);

    Nickname nickname_;
    CopperOf copperOf_;
    SetCopper setCopper_;
    ChangeInfo changeInfo_;
    std::map<QString, qint64> gold_, silver_, diamonds_;
    // Fees asked and not answered yet, per user.
    std::map<QString, std::vector<Fee>> fees_;
    FeePaid feePaid_;
    // The online periods rewarded so far, per user.
    std::map<QString, qint32> periods_;
    std::map<QString, std::map<qint32, qint32>> items_;
};
