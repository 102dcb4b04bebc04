#pragma once

// The order of a room's user list and the colours of its cells, by the
// kind of room: a play room lists the owner, the players or the ready
// users, managers, the own user, then the clicked column or the default
// order by group and country; a broadcast room the commentator, the own
// user, then the column; a contest room only by the column (names by
// text); a school room the teacher, the own user, the microphone holder,
// raised hands, then the column (levels by score) or the own group first.

#include <QColor>
#include <QSet>
#include <QString>

#include <optional>

class TKXGoUserInfo;
class TRmUsGmRdyMng;

struct TKXRoomUserOrder {
    enum class Kind { Play, Broadcast, Contest, School };
    Kind kind = Kind::Play;
    // Play, broadcast and school rooms: the owner, commentator or teacher
    // goes first; empty: nobody does.
    QString ownerId;
    // A game is being played: its two players sort before the others.
    bool gaming = false;
    QString firstPlayerId;
    QString secondPlayerId;
    // Outside a game ready users sort before the others; null: nobody is.
    const TRmUsGmRdyMng* ready = nullptr;
    QString selfId;
    qint32 selfGroup = 0;
    // School rooms: the student holding the microphone (empty: none that
    // counts) and the raised hands (null: none).
    QString micHolderId;
    const QSet<QString>* hands = nullptr;
    // The clicked column (1 level, 2 wins, 3 losses); 0: the default order.
    qint32 column = 0;
    // Direction of the column and default orders.
    bool ascending = false;
    qint32 chessType = 0;

    // Negative when a goes before b, positive after, 0 when no rule
    // separates them (also when either is missing).
    int compare(const TKXGoUserInfo* a, const TKXGoUserInfo* b) const;
    // Whether a click on a column sorts a list of that many rows.
    bool sortsOnClick(int clicked, int rows) const;
    // The text colour of a cell of a user's row (user null: one the hall
    // does not know): grey rows for unknown users and the level in its
    // score level's colour, except in play rooms; none for the default.
    std::optional<QColor> cellColour(const TKXGoUserInfo* user, int cellColumn) const;

    // Group ids from here on are groups; below, the country decides.
    static constexpr qint32 kFirstGroupId = 400;
};
