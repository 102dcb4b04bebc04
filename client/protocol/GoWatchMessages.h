#pragma once

// The Go messages around a game besides playing it: the watchers' notices
// of what the players do, the rematch question and answers, the review
// discussion on the finished game's board, and the notices that open a
// watching room on a game in progress, finished or under review. The
// classes live in GoWatchMessages.cpp; callers send through the typed
// sender below (or the transaction root with the same ids).

#include "GoWatchTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

// Transaction ids of the review steps that the board manager sends itself.
namespace gowatch {
inline constexpr qint32 kTrsReGameNoYd = 1901;
inline constexpr qint32 kTrsDiscussBegin = 2301;
inline constexpr qint32 kTrsDiscussOver = 2302;
inline constexpr qint32 kTrsHandPower = 2314;
inline constexpr qint32 kTrsTakePower = 2315;
}  // namespace gowatch

class TKXGoWatchSender {
public:
    explicit TKXGoWatchSender(TKXGONETTransActionRoot& root) : root_(root) {}

    // 1901: a rematch asked for.
    bool sendReGame(qint32 roomid);
    // The answer to a rematch question of a status (1 to 5) by the room
    // owner or the challenger; nothing is sent for another status.
    bool sendReGameAnswer(qint32 roomid, qint32 status, bool isRoomOwner, bool agree);
    // 2301 / 2302: the discussion opened or closed by the room owner.
    bool sendDiscuss(qint32 roomid, bool begin);
    // 2314: the lead handed to a user; 2315: taken back by the owner.
    bool sendHandPower(qint32 roomid, const QString& usid);
    bool sendTakePower(qint32 roomid);

private:
    bool send(qint32 trsid, const QStringList& params) { return root_.do_SendTrs(trsid, params); }
    TKXGONETTransActionRoot& root_;
};

// Registers the classes: received notices call target, the watching-room
// notices call opener.
void registerGoWatchMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoWatchTarget& target,
                             TKXGoWatchRoomOpener& opener);
