#pragma once

// The order of a room's user list: the owner, the players or the ready
// users, managers, the own user, then the clicked column or the default
// order by group and country.

#include <QString>

class TKXGoUserInfo;
class TRmUsGmRdyMng;

struct TKXRoomUserOrder {
    QString ownerId;
    // A game is being played: its two players sort before the others.
    bool gaming = false;
    QString firstPlayerId;
    QString secondPlayerId;
    // Outside a game ready users sort before the others; null: nobody is.
    const TRmUsGmRdyMng* ready = nullptr;
    // Users who may manage rooms sort before the own user.
    bool managersFirst = true;
    QString selfId;
    qint32 selfGroup = 0;
    // The clicked column (1 level, 2 wins, 3 losses); 0: the default order.
    qint32 column = 0;
    // Direction of the column and default orders.
    bool ascending = false;
    qint32 chessType = 0;

    // Negative when a goes before b, positive after, 0 when no rule
    // separates them (also when either is missing).
    int compare(const TKXGoUserInfo* a, const TKXGoUserInfo* b) const;

    // Group ids from here on are groups; below, the country decides.
    static constexpr qint32 kFirstGroupId = 400;
};
