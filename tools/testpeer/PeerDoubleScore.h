#pragma once

// The double-score contests of the relay: a user registers for one game of
// Go, Chinese chess or international chess (3650) and pays the fee from his
// copper, answered with the new balance (3651) or refused (3652); while he
// waits he may cancel (3653), which gives the fee back (3654) or is refused
// (3655: not registered, or a refusal a test asked for). With free entries
// the short answers (3660, 3661) come instead and no money moves. Two users
// registered for one game are paired: all clients learn the game (3656),
// and the contest game relay puts it on in a room of its own. When it ends
// all clients learn its status (3557), each player his own result and
// money (3657), and all that the contest is over (3658). A game the
// managers declare void ends with the own result 5 and the fees paid back.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerContestGames.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class RelayLink;
class PeerRelayContest;

class PeerDoubleScore {
public:
    static constexpr qint32 kGames = 3;
    static constexpr qint64 kFee = 100;
    static constexpr qint32 kFirstRoom = 7300;
    // The level code of the contest and its game.
    static constexpr qint32 kLevelCode = 101;
    // Result codes of a refusal.
    static constexpr qint32 kNotEnoughMoney = 15016;
    static constexpr qint32 kNotRegistered = 15013;
    static constexpr qint32 kAlreadyRegistered = 15006;
    // Own results of 3657.
    static constexpr qint32 kWin = 1, kLoss = 2, kDraw = 3, kVoid = 5;
    // The managers declare the game of a room void: a frame from no client
    // (TestPeer::relayControl) with this operation and [room].
    static constexpr qint32 kOpDeclareVoid = 3699;

    using Nickname = std::function<QString(const QString& userId)>;
    using CopperOf = std::function<qint64(const QString& userId)>;
    using SetCopper = std::function<void(const QString& userId, qint64 copper)>;
    PeerDoubleScore(PeerRelayContest& games, Nickname nickname, CopperOf copperOf, SetCopper setCopper);

    // The next registration of userId is refused with code.
    void refuseNext(const QString& userId, qint32 code) { registered_.refuseNext(userId, code); }
    // The next cancel of userId is refused with code; he stays registered.
    void refuseNextCancel(const QString& userId, qint32 code) { cancelRefusals_[userId] = code; }
    // Entries cost nothing and are answered with the short forms.
    void setFreeEntries(bool free) { free_ = free; }
    // The second player of a paired game is asked whether he plays it.
    void setAgreementAsked(bool asked) { agreement_ = asked; }

    // Handles a registration or a cancel; true when the frame was one.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A frame the contest game relay took: the end of a double-score game.
    void gameFrame(const RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A game ended, in whichever game's relay it was played.
    void gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links) {
        settle(ended.room, ended.winner, ended.score, links);
    }
    void drop(const RelayLink& link);

private:
    struct Played {
        peergames::Game game;
        bool free;
    };
    void apply(RelayLink& from, qint32 game, const std::vector<RelayLink*>& links);
    void cancel(RelayLink& from, qint32 game);
    void pair(qint32 game, const std::vector<RelayLink*>& links);
    void settle(qint32 room, const QString& winner, const QString& score, const std::vector<RelayLink*>& links);
    // A void game: each player gets his fee back and hears the result; the
    // rooms close in the clients.
    void declareVoid(qint32 room, const std::vector<RelayLink*>& links);

    PeerRelayContest& games_;
    Nickname nickname_;
    CopperOf copperOf_;
    SetCopper setCopper_;
    bool free_ = false;
    bool agreement_ = false;
    peergames::Waiting registered_{kGames};
    std::map<QString, qint32> cancelRefusals_;
    std::map<qint32, Played> rooms_;
    qint32 nextRoom_ = kFirstRoom;
    qint32 nextContest_ = 1;
};
