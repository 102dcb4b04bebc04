#pragma once

// The records of the lottery room and the random-reward room.

#include "client/model/TKXSelfLotteryStatsInfo.h"

#include <QList>
#include <QString>

using TKXLotteryList = QList<TKXSelfLotteryInfo>;

// One opened box: the winner and the amount (0 for an empty box).
struct TKXUserRewardInfo {
    qint32 usrwd_cuty = -1;
    qint32 usrwd_grp = -1;
    QString usrwd_nick;
    qint32 usrwd_count = 0;
};
using TKXRewardList = QList<TKXUserRewardInfo>;

namespace lottery {
// Buyable kinds are 1 to kStoneKinds; kind 0 is the previous turn's count.
inline constexpr qint32 kStoneKinds = 3;
inline bool isStoneKind(qint32 kind) { return kind >= 1 && kind <= kStoneKinds; }
// A count text as a number: a text that is not a non-negative decimal
// 64-bit number counts as 0.
qint64 countOf(const QString& text);
// The count of a kind in the statistics, 0 for a kind they do not hold.
qint64 countOf(const TKXSelfLotteryStatsInfo& stats, qint32 kind);
}  // namespace lottery
