#pragma once

#include <QtGlobal>

// Message numbers of balances, money gifts, fees and the shop on the wire,
// for the client and the test peer alike.
namespace economyops {

inline constexpr qint32 kOpOnlineTime = 240;
inline constexpr qint32 kOpOnlineTimeReward = 241;
// The own balances asked and told.
inline constexpr qint32 kOpUserHold = 3000;
inline constexpr qint32 kOpBalances = 3001;
// One kind of money changed into another.
inline constexpr qint32 kOpChangeMoney = 3002;
inline constexpr qint32 kOpSendMoney = 3004;
// A fee asked of the user, paid, and refused.
inline constexpr qint32 kOpFeeAsked = 3020;
inline constexpr qint32 kOpFee = 3021;
inline constexpr qint32 kOpFeeRefused = 3022;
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
// The shop's answers: the catalogue, gold bought, diamonds exchanged (or
// refused), copper recycled (or refused), a reward received, an egg opened,
// an item's use refused, an information item applied, the own stock changed.
inline constexpr qint32 kOpCatalogueAnswer = 3201;
inline constexpr qint32 kOpGoldBought = 3203;
inline constexpr qint32 kOpDiamondsExchanged = 3206;
inline constexpr qint32 kOpExchangeRefused = 3207;
inline constexpr qint32 kOpCopperRecycled = 3209;
inline constexpr qint32 kOpRecycleRefused = 3210;
inline constexpr qint32 kOpRewardReceived = 3211;
inline constexpr qint32 kOpEggOpened = 3213;
inline constexpr qint32 kOpItemRefused = 3214;
inline constexpr qint32 kOpInfoApplied = 3216;
inline constexpr qint32 kOpStockChanged = 3217;

// The lottery room: entered, a lottery bought (or refused), the room's
// changes, the users' results, the draw, the room closed.
inline constexpr qint32 kOpLotteryRoom = 210;
inline constexpr qint32 kOpBuyLottery = 211;
inline constexpr qint32 kOpLotteryBought = 212;
inline constexpr qint32 kOpBuyLotteryRefused = 213;
inline constexpr qint32 kOpLotteryChanged = 214;
inline constexpr qint32 kOpLotteryUserResults = 215;
inline constexpr qint32 kOpLotteryResult = 216;
inline constexpr qint32 kOpLotteryDeleted = 217;
// The reward room: entered, a box opened (or refused), the room's changes,
// the room closed and a new round.
inline constexpr qint32 kOpRewardRoom = 218;
inline constexpr qint32 kOpOpenBox = 219;
inline constexpr qint32 kOpBoxOpened = 220;
inline constexpr qint32 kOpOpenBoxRefused = 221;
inline constexpr qint32 kOpRewardChanged = 222;
inline constexpr qint32 kOpRewardDeleted = 224;
inline constexpr qint32 kOpRewardNew = 225;

// Bets on a room's game: the state, its changes, a user's record asked and
// told, a bet placed (or refused), the bets settled.
inline constexpr qint32 kOpBetState = 3100;
inline constexpr qint32 kOpBetChanged = 3101;
inline constexpr qint32 kOpBetRecord = 3102;
inline constexpr qint32 kOpBetRecordAnswer = 3103;
inline constexpr qint32 kOpBet = 3104;
inline constexpr qint32 kOpBetRefused = 3105;
inline constexpr qint32 kOpBetSettled = 3012;
// The older scheme: a room's totals asked, a bet placed. No control sends
// them; their classes can.
inline constexpr qint32 kOpOldBetTotals = 3008;
inline constexpr qint32 kOpOldBet = 3010;

}  // namespace economyops
