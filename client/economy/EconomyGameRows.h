#pragma once

// What room bets show per game, one row per game type.

#include "client/economy/TKXRmBetRules.h"
#include "client/model/GameTypes.h"

#include <array>

struct EconomyGameRow {
    roombet::Colour firstColour;  // the first player's piece colour
    int stoneList;                // the list of the bet area's stone pictures
};

inline constexpr std::array<EconomyGameRow, kChessTypeCount> kEconomyGameRows = std::to_array<EconomyGameRow>({
    {roombet::Colour::Black, 0},  // Go
    {roombet::Colour::Red, 1},    // Chinese chess
    {roombet::Colour::White, 2},  // chess
    {roombet::Colour::White, 3},  // draughts
    {roombet::Colour::Black, 0},  // gomoku
});

// The row of the game type; any other type takes the draughts row.
inline const EconomyGameRow& economyGameRow(qint32 chessType) {
    return kEconomyGameRows[size_t(is_ValidChessType(chessType) ? chessType : kChessTypeDraughts)];
}
