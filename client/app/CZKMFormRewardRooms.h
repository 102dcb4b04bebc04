#pragma once

// The main window's lottery and random-reward rooms: the room messages
// open the tabs and reach the room frames, the new-round notice and the
// online-time reward go to the web panes, and the frames reach the server,
// the rules and the reward-room countdown through this host.

#include "client/protocol/RewardRoomMessages.h"
#include "client/room/TKXMoneyRoomFrame.h"

#include <memory>

class TZKMForm;
class TFmEntLottery2;
class TFmEntRndReward;

class TZKMFormRewardRooms final : public TKXRewardRoomTarget, public TKXMoneyRoomHost {
public:
    explicit TZKMFormRewardRooms(TZKMForm& form);
    ~TZKMFormRewardRooms() override;
    TZKMFormRewardRooms(const TZKMFormRewardRooms&) = delete;
    TZKMFormRewardRooms& operator=(const TZKMFormRewardRooms&) = delete;

    void registerMessages();
    // The frames of the two room types, for the main window's room tabs.
    std::unique_ptr<TKXGoFrameInterface> crt_LotteryFrame();
    std::unique_ptr<TKXGoFrameInterface> crt_RewardFrame();

    // The lottery frame of a room number, or of the last lottery tab.
    TFmEntLottery2* get_LotteryRm(qint32 roomid) const;
    TFmEntLottery2* get_LotteryRm() const;
    TFmEntRndReward* get_RewardRm(qint32 roomid) const;

    // ---- TKXRewardRoomTarget
    void dRec_CmInLotteryRm(const TKXLotteryRoomEntry& entry) override;
    void dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, qint32 usstsid) override;
    void dRec_BuyLottery_Error(qint32 rmid, qint32 errcode) override;
    void dRec_LotRmChged(qint32 rmid, bool cancbuy, const TKXLotteryList& allbuyst) override;
    void dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop) override;
    void dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                         const TKXLotteryList& allbuyst) override;
    void dRec_LotRmDel(qint32 rmid) override;
    void dRec_CmInReWardRm(const TKXRewardRoomEntry& entry) override;
    void dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const TKXMnyBalances& b) override;
    void dRec_OpenBox_Error(qint32 rmid, qint32 errcode) override;
    void dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox, const TKXUserRewardInfo& winner) override;
    void dRec_RewardRmDel(qint32 rmid) override;
    void dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox) override;
    void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount) override;

    // ---- TKXMoneyRoomHost
    TKXPlayRoomHost& chatHost() override;
    bool dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint64 stncount, qint32 usstsid) override;
    bool dSnd_OpenBox(qint32 rmid) override;
    const TKXZKContestDftRuleObj& contestRules() const override;
    platform::Clock& clock() override;
    const TKXGoResourceMIX* resources() const override;
    qint32 rewardCountdown() const override;
    bool rewardCountdownRunning() const override;
    QString get_ErrRstStr_Loty(qint32 code) const override;
    void askBuyGold(const QString& text) override;
    void update_FormCaption(qint32 rmid) override;
    QList<qint32> ownBetItems() const override;
    TKXBetItemStrip::Looks betItemLooks() const override;

private:
    bool hallKnowsRoom(qint32 rmid) const;
    QString text(const char* key) const;

    TZKMForm& form_;
    std::unique_ptr<TKXRewardRoomRequests> requests_;
    std::unique_ptr<TKXZKContestDftRuleObj> defaultRules_;
};
