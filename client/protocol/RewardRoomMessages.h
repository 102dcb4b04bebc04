#pragma once

// The lottery room, the random-reward room and the online-time reward.
// Lists that arrive live for one call: receivers copy what they keep.

#include "EconomyMessages.h"

#include "client/economy/TKXLotteryInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rewardroom {
inline constexpr qint32 kTrsBuyLottery = 1820;
inline constexpr qint32 kTrsOpenBox = 1821;
inline constexpr qint32 kTrsOnlineTime = 1845;
// Room types of the two rooms.
inline constexpr qint32 kLotteryRoom = 100;
inline constexpr qint32 kRewardRoom = 101;
// Longest user, purchase or winner list taken from one message.
inline constexpr int kMaxList = 4096;
}  // namespace rewardroom

// The entry state of a lottery room (210).
struct TKXLotteryRoomEntry {
    qint32 rmid = 0;
    qint32 nowst = 0;
    bool cancbuy = false;
    qint32 lststn = 0;
    qint32 opstdwtm = 0;
    QStringList rmuslist;
    TKXLotteryList allbuyst;
    TKXLotteryList selfbulist;
};

// The entry state of a random-reward room (218).
struct TKXRewardRoomEntry {
    qint32 rmid = 0;
    qint32 nowst = 0;
    qint32 allbox = 0;
    qint32 rmdbox = 0;
    QStringList rmuslist;
    TKXRewardList rwduslist;
};

class TKXRewardRoomTarget {
public:
    virtual ~TKXRewardRoomTarget() = default;
    virtual void dRec_CmInLotteryRm(const TKXLotteryRoomEntry& entry) = 0;
    virtual void dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, qint32 usstsid) = 0;
    virtual void dRec_BuyLottery_Error(qint32 rmid, qint32 errcode) = 0;
    virtual void dRec_LotRmChged(qint32 rmid, bool cancbuy, const TKXLotteryList& allbuyst) = 0;
    virtual void dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop) = 0;
    virtual void dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                                 const TKXLotteryList& allbuyst) = 0;
    virtual void dRec_LotRmDel(qint32 rmid) = 0;
    virtual void dRec_CmInReWardRm(const TKXRewardRoomEntry& entry) = 0;
    virtual void dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const TKXMnyBalances& b) = 0;
    virtual void dRec_OpenBox_Error(qint32 rmid, qint32 errcode) = 0;
    virtual void dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox, const TKXUserRewardInfo& winner) = 0;
    virtual void dRec_RewardRmDel(qint32 rmid) = 0;
    virtual void dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox) = 0;
    virtual void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount) = 0;
};

// The senders; each returns false when nothing was sent.
class TKXRewardRoomRequests {
public:
    explicit TKXRewardRoomRequests(TKXGONETTransActionRoot& root) : root_(root) {}

    bool dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint64 stncount, qint32 usstsid);
    bool dSnd_OpenBox(qint32 rmid);
    bool dSnd_RWOVTMCT(qint32 tmct);

private:
    TKXGONETTransActionRoot& root_;
};

void registerRewardRoomMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXRewardRoomTarget& target);
