#pragma once

// What the lottery room holds and decides without widgets: the turn, the
// purchases of all users and the own ones, the chosen kind, amount and
// prop, the amount buttons and the local checks of a purchase. The server
// draws; this only follows what it sends.

#include "TKXLotteryInfo.h"

#include <array>

struct TKXLotteryRules {
    qint64 pmt_lotprc = 100;         // copper for one stone
    qint32 pmt_lotct = 4;            // most kinds held in one turn
    qint64 bet_lot_max = 100000000;  // most stones in one turn
    qint32 pmt_lotft = 2000;         // put into the note after a turn without a winner
};

// One kind's share of all purchases.
struct TKXLotteryShare {
    qint64 count = 0;
    qint32 percent = 0;
};

class TKXLotteryRoomState {
public:
    // Steps of the seven amount buttons, in order.
    static constexpr std::array<qint64, 7> kSteps{100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

    // Local verdict of a purchase.
    enum class Buy { Send, Manager, NotOpen, OverMax, PropWithoutStones, NoAmount, TooManyKinds, NoCopper };

    explicit TKXLotteryRoomState(const TKXLotteryRules& rules = {}) : rules_(rules) {}

    // Entry (210): turn, can-buy flag, previous winner, seconds left, purchases.
    void ini_LotteryRmInfo(qint32 turn, bool canbuy, qint32 lststn, qint32 optm, const TKXLotteryList& all,
                           const TKXLotteryList& own);

    // Own purchases summed again; clears the chosen amount and prop.
    void reDraw_SelfBuyCount();
    // Shares of kinds 0 to 3 in per cent of the total, halves to even.
    std::array<TKXLotteryShare, lottery::kStoneKinds + 1> shares() const;
    qint64 total() const;

    // Selects a kind; refused once the own user holds stones in the turn.
    bool doSel_BuyStone(qint32 kind);
    bool kindLocked() const { return loty_selfbuy_all >= 1; }

    // Adds a button's step, never past the turn's limit.
    void addAmount(qint64 step);
    void clearAmount() { loty_selfbuy_now = 0; }
    // How many amount buttons, from the first, are enabled for this copper.
    int enabledButtons(qint64 copper) const;
    // Why the first amount button is off: OverMax (the turn's limit leaves
    // less than its step) or NoCopper (its step costs more); Send when it is on.
    Buy amountBlock(qint64 copper) const;
    // The copper the first button's step costs.
    qint64 firstStepCost() const;
    // Stones the own user may still add in this turn.
    qint64 remaining() const { return rules_.bet_lot_max - loty_selfbuy_all - loty_selfbuy_now; }
    bool buyEnabled() const { return loty_selfbuy_now >= 1 || bet_stsid != 0; }
    // The prop chosen for the next purchase (0 none).
    void choseProp(qint32 stsid) { bet_stsid = stsid; }
    // Props may be chosen: buying open and no prop attached in this turn.
    bool propsOpen() const { return loty_canbuy && loty_selfbuy_stsid == 0; }

    // The local checks of a purchase, in order; Send when it may go.
    Buy checkBuy(qint64 copper, bool manager) const;
    qint64 cost() const { return loty_selfbuy_now * rules_.pmt_lotprc; }
    // The prop sent with a purchase: the chosen one when none is attached yet.
    qint32 propToSend() const { return loty_selfbuy_stsid == 0 ? bet_stsid : 0; }

    // Accepted purchase (212).
    void dRec_BuyLottery_OK(qint32 kind, qint64 count, qint32 stsid);
    // Room changed (214).
    void dRec_LotRmChged(bool canbuy, const TKXLotteryList& all);
    // Turn drawn (216); true when the own counts were reset (a winning kind).
    bool dRec_LotStgOver(qint32 turn, qint32 kind, qint32 seconds, const TKXLotteryList& all);
    // One countdown tick; false when the countdown has ended.
    bool tick();

    const TKXLotteryRules& rules() const { return rules_; }
    const TKXSelfLotteryStatsInfo& allBuys() const { return loty_allbuyst; }
    const TKXSelfLotteryStatsInfo& ownBuys() const { return loty_sefobj; }

    qint32 sel_st_idx = 1;
    qint32 loty_turn = 0;
    bool loty_canbuy = false;
    qint32 loty_lstst = -1;
    qint32 loty_optm = -1;
    qint64 loty_selfbuy_now = 0;
    qint64 loty_selfbuy_all = 0;
    qint32 loty_selfbuy_kind = 0;
    qint32 loty_selfbuy_stsid = 0;
    qint32 bet_stsid = 0;
    // The kind shown with the own stones, 0 when there are none.
    qint32 ownKind = 0;

private:
    static void fill(TKXSelfLotteryStatsInfo& stats, const TKXLotteryList& list);

    TKXLotteryRules rules_;
    TKXSelfLotteryStatsInfo loty_allbuyst;
    TKXSelfLotteryStatsInfo loty_sefobj;
};
