#pragma once

#include <QtGlobal>

// The five games; the values are the game type of the command line and the wire.
enum ChessType : qint32 {
    kChessTypeGo = 0,
    kChessTypeCChess = 1,
    kChessTypeIChess = 2,
    kChessTypeDraughts = 3,
    kChessTypeGomoku = 4,
};

inline constexpr int kChessTypeCount = kChessTypeGomoku + 1;

inline constexpr bool is_ValidChessType(qint32 value) { return value >= kChessTypeGo && value <= kChessTypeGomoku; }

// The longest time, in seconds, a game's clock takes from the rules or the
// wire (base time, a period, the time left); a longer one is cut to it.
inline constexpr qint32 kMaxClockSeconds = 100 * 3600;

// Kind of a game between two users: rated (it counts for the score) or friendly.
enum GameKind : qint32 {
    kGameKindRated = 1,
    kGameKindFriendly = 2,
};
