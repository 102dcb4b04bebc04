#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

// The five games; the values are the game type of the command line and the wire.
enum ChessType : qint32 {
    kChessTypeGo = 0,
    kChessTypeCChess = 1,
    kChessTypeIChess = 2,
    kChessTypeDraughts = 3,
    kChessTypeGomoku = 4,
};

inline constexpr int kChessTypeCount = kChessTypeGomoku + 1;

// Tables with an entry per game type are written
// `std::array<Row, kChessTypeCount> t = std::to_array<Row>({...})`: one
// with an entry missing or too many does not build, so a new game type
// finds every table it needs a row in.

inline constexpr bool is_ValidChessType(qint32 value) { return value >= kChessTypeGo && value < kChessTypeCount; }

// The property numbers of one game's values in a partial user update.
struct GamePropNumbers {
    qint32 invited, wins, fails, score, level;
};

// What the model tells apart between the games, one row per game type.
struct GameRow {
    const char* caption;         // language key of the name; "_AB" appended gives the short name
    qint32 icon;                 // list icon
    qint32 levelImage;           // level image, -1 for none
    const char* levelKeyPrefix;  // prefix of the level dictionary's keys
    bool blackFirst;             // black moves first, white second, and levels take the Go colour bands
    bool uploadsVideo;           // a user playing it may upload a video record
    GamePropNumbers props;
};

inline constexpr std::array<GameRow, kChessTypeCount> kGameRows = std::to_array<GameRow>({
    {"CAP_CPGO", 9, 2, "go_", true, true, {1, 5, 6, 11, 14}},
    {"CAP_CPCCHS", 10, 3, "cc_", false, true, {2, 7, 8, 12, 15}},
    {"CAP_CPICHS", 11, 4, "ic_", false, true, {3, 9, 10, 13, 16}},
    {"CAP_CPPD", 29, -1, "pd_", false, false, {20, 22, 23, 26, 27}},
    {"CAP_CPWZQ", 30, -1, "wzq_", true, false, {21, 24, 25, 28, 29}},
});

// The short name of a game in rule keys ("go" ... "wzq"): its level key
// prefix without the trailing '_'. type must be a valid game type.
constexpr std::string_view gameKeyStem(qint32 type) {
    const std::string_view prefix = kGameRows[size_t(type)].levelKeyPrefix;
    return prefix.substr(0, prefix.size() - 1);
}

// One copy of value for every game type.
template <typename T>
constexpr std::array<T, kChessTypeCount> sameForEveryGame(const T& value) {
    std::array<T, kChessTypeCount> values{};
    for (T& v : values) v = value;
    return values;
}

// The longest time, in seconds, a game's clock takes from the rules or the
// wire (base time, a period, the time left); a longer one is cut to it.
inline constexpr qint32 kMaxClockSeconds = 100 * 3600;

// Kind of a game between two users: rated (it counts for the score) or friendly.
enum GameKind : qint32 {
    kGameKindRated = 1,
    kGameKindFriendly = 2,
};
