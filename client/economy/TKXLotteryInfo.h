#pragma once

// The records of the lottery room and the random-reward room, and the
// per-kind statistics of the lottery.

#include <QList>
#include <QString>

#include <array>
#include <optional>

// One kind's count of stones; the count is a decimal 64-bit text.
struct TKXSelfLotteryInfo {
    qint32 lotstone_type = 0;
    QString lotstone_count;
    qint32 lot_wists_id = 0;
};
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
}  // namespace lottery

// One entry for each of the kinds 0 to 3.
class TKXSelfLotteryStatsInfo {
public:
    TKXSelfLotteryStatsInfo() { ini_AllLotteryCtInfo(); }

    // Copies the count, and a non-zero prop, into the entry of the same
    // kind; other kinds are ignored.
    void add_OneLotInfo(const TKXSelfLotteryInfo& info);
    void ini_AllLotteryCtInfo();
    const TKXSelfLotteryInfo* get_OneLotInfo(qint32 kind) const;
    TKXSelfLotteryInfo* get_OneLotInfo(qint32 kind);
    qint64 count(qint32 kind) const;

    // The short game caption key of a buyable kind, empty for another.
    static const char* get_LotteryStone_Name(qint32 kind);

private:
    std::array<TKXSelfLotteryInfo, lottery::kStoneKinds + 1> entries_;
};
