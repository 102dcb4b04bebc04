#pragma once

#include <QtGlobal>

// Message numbers of balances, money gifts, fees and the shop on the wire,
// for the client and the test peer alike.
namespace economyops {

inline constexpr qint32 kOpOnlineTime = 240;
inline constexpr qint32 kOpUserHold = 3000;
inline constexpr qint32 kOpSendMoney = 3004;
inline constexpr qint32 kOpFee = 3021;
inline constexpr qint32 kOpAskFee = 3098;
// The shop: its catalogue, buying with gold, exchanging diamonds, recycling
// copper, opening an egg, the use of an item, a reward granted.
inline constexpr qint32 kOpCatalogue = 3200;
inline constexpr qint32 kOpBuyGold = 3202;
inline constexpr qint32 kOpExchangeDiamonds = 3205;
inline constexpr qint32 kOpRecycleCopper = 3208;
inline constexpr qint32 kOpEgg = 3212;
inline constexpr qint32 kOpUseInfo = 3215;
inline constexpr qint32 kOpGrantReward = 3298;

}  // namespace economyops
