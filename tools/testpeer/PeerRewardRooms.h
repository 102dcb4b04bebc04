#pragma once

// The lottery room and the random-reward room of the relay. Both rooms are
// listed in every hall (108) as lottery and reward rooms with the number of
// their turn or round, at login and at each new turn or round. Entering one
// (904) is answered with its state (210, 218). In the lottery room a purchase (211) takes the
// user's copper and is answered (212, or 213 with a code), and the room
// learns the new counts (214); a draw the test asks for pays the holders
// of the winning kind the whole pool in proportion to their stones (215 to
// each winner, 216 to the room) and opens the next turn. A reward round
// the test opens is announced to everyone (225); opening a box (219)
// costs the box price and gives the round's next amount (220, or 221 with
// a code), and the room learns it (222). A room the test closes is deleted
// for its members (217 for the lottery, 224 for the reward room) and gone
// from every hall (991); it is listed no more.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;

class PeerRewardRooms {
public:
    static constexpr qint32 kLotteryRoom = 8801;
    static constexpr qint32 kRewardRoom = 8802;
    static constexpr qint64 kStonePrice = 100;
    static constexpr qint64 kBoxPrice = 1000;
    static constexpr qint32 kTurnSeconds = 600;

    using Nickname = std::function<QString(const QString& userId)>;
    using CopperOf = std::function<qint64(const QString& userId)>;
    using SetCopper = std::function<void(const QString& userId, qint64 copper)>;
    // The own balances (3001) after the copper changed.
    using Balances = std::function<void(RelayLink& link)>;
    PeerRewardRooms(Nickname nickname, CopperOf copperOf, SetCopper setCopper, Balances balances)
        : nickname_(std::move(nickname)),
          copperOf_(std::move(copperOf)),
          setCopper_(std::move(setCopper)),
          balances_(std::move(balances)) {}

    // Takes one of the user's bet items; false when he owns none.
    using TakeItem = std::function<bool(const QString& userId, qint32 itemId)>;
    void setTakeItem(TakeItem take) { takeItem_ = std::move(take); }

    // The online-user list ended the login: the hall lists both rooms.
    void loggedIn(RelayLink& link);
    // True when the frame was one of these rooms'.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message);
    // A connection went away.
    void dropped(const RelayLink& link);
    // The hall's records of both rooms, with the current turn and round.
    void listRooms(RelayLink& link) const;

    // The server's draw of the turn: kind 1 to 3, or 0 for none; a negative
    // nextSeconds ends the lottery.
    void drawLottery(qint32 kind, qint32 nextSeconds);
    // A new reward round whose boxes hold these amounts, in order.
    void openRewardRound(const std::vector<qint32>& amounts);
    // The server deletes the room: its members lose it, the halls drop it.
    void closeLottery();
    void closeRewardRoom();

    qint32 lotteryTurn() const { return turn_; }
    qint64 stonesOf(const QString& userId, qint32 kind) const;
    // The bet item that went with the user's stones of the turn, 0 for none.
    qint32 itemOf(const QString& userId) const;

private:
    bool chat(const TKXGONETSERMessage& message) const;
    void enterLottery(RelayLink& from);
    void enterReward(RelayLink& from);
    void leave(RelayLink& from, qint32 room);
    void buy(RelayLink& from, const TKXGONETSERMessage& message);
    void openBox(RelayLink& from, const TKXGONETSERMessage& message);
    void userEntered(qint32 room, const RelayLink& from) const;
    void closeRoom(qint32 room, qint32 op, std::vector<RelayLink*>& members, bool& open);

    Nickname nickname_;
    CopperOf copperOf_;
    SetCopper setCopper_;
    Balances balances_;
    TakeItem takeItem_;
    std::map<QString, qint32> items_;  // user: the bet item of the turn

    std::vector<RelayLink*> online_, lotteryMembers_, rewardMembers_;
    bool lotteryOpen_ = true;
    bool rewardOpen_ = true;
    qint32 turn_ = 1;
    qint32 lastKind_ = 0;
    bool canBuy_ = true;
    std::map<QString, std::map<qint32, qint64>> stones_;  // user: kind: stones

    qint32 round_ = 0;
    std::vector<qint32> boxes_;  // amounts of the round's boxes not opened yet
    qint32 allBoxes_ = 0;
    std::vector<QString> openedBy_;  // users who opened a box this round
    struct Winner {
        QString nick;
        qint32 amount;
    };
    std::vector<Winner> winners_;
};
