#pragma once

// The lottery room: the turn and its countdown, the purchases of all users
// per stone kind with their shares, the own purchases, the winning kind of
// the previous turn, and the purchase controls (kind, amount, Buy). The
// server draws the winning kind and pays the prizes.

#include "TKXMoneyRoomFrame.h"

#include "client/economy/TKXLotteryRoomState.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TKXTimeShow;
class TKXBetItemStrip;
namespace platform {
class Timer;
}

class TFmEntLottery2 final : public TKXMoneyRoomFrame {
    Q_OBJECT
public:
    static constexpr qint32 kRoomType = 100;

    TFmEntLottery2(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent = nullptr);
    ~TFmEntLottery2() override;

    qint32 get_RoomType() const override { return kRoomType; }
    QString get_FrameTitleInfo() const override;

    void ini_LotteryRmInfo(qint32 rmid, qint32 nowst, const TKXLotteryList& selfbulist, const TKXLotteryList& allbuyst,
                           const QStringList& rmuslist, qint32 opstdwtm, qint32 lststn, bool cancbuy);
    void dRec_BuyLottery_OK(qint32 stntype, qint32 stncount, qint32 usstsid);
    void dRec_BuyLottery_Err(qint32 rmid, qint32 errcode);
    void dRec_LotRmChged(bool cancbuy, const TKXLotteryList& allbuyst);
    void dRec_LotSelfRwd(qint32 nowst, qint32 stntype, qint32 wincop);
    void dRec_LotStgOver(qint32 nowst, qint32 stntype, const TKXLotteryList& allbuyst, qint32 dwnxtm);
    // The own bet items changed: the slots show them again.
    void do_ReshSelf_Sts();
    void doSet_ToolsBtn_AllEnb(bool enable);

    const TKXLotteryRoomState& state() const { return state_; }

    std::array<QToolButton*, 3> Img_Sel;
    std::array<QLabel*, 3> LblBCount;
    std::array<QLabel*, 3> LblBCtSt;
    std::array<QFrame*, 3> Shp_BCtSt;
    QWidget* Pnl_PrStBase;
    QLabel* Lbl_PrStCt;
    QLabel* LblBCtSt_PstAll;
    QFrame* Shp_BCtSt_PstAll;
    QLabel* Lbl_SfCount_Now;
    QLabel* Lbl_AmountNote;
    std::array<QPushButton*, 7> sbtn_list;
    QPushButton* SBtn_ToBet_ZERO;
    QPushButton* SBtn_Buy;
    QLabel* Img_Lst_St;
    QLabel* Lbl_LstOp_Stn;
    QLabel* Img_Sf_1;
    QLabel* Lbl_SfBuy_1;
    QLabel* Lbl_StsUsed;
    QLabel* Lbl_OpStTm_Cap;
    TKXTimeShow* STime_Rmd;
    TKXBetItemStrip* Pnl_BetItems;

private:
    void ini_AllCtrls();
    void ini_LotteryRmInfo_Show();
    void doSet_CanBuy(bool canbuy);
    void reDraw_AllBuyCount();
    void reDraw_SelfBuyCount();
    void reDraw_Amount();
    void doReFresh_MnyBtns();
    void doSel_BuyStone(qint32 kind);
    void betItemChosen(qint32 id);
    void do_BuyLotStone();
    void Timer1Timer();
    QPixmap kindPicture(qint32 kind) const;
    QString kindName(qint32 kind) const;
    void setBar(QFrame* bar, qint32 percent) const;

    TKXLotteryRoomState state_;
    std::unique_ptr<platform::Timer> Timer1;
    bool fst_show = true;
    QString webnt_nxtvd;
};
