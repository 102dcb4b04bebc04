/*
 * Checks the client's state for two rooms: a lottery on four kinds of stone, numbered 0 to 3, and
 * a room where reward boxes are opened. In both, an ini call loads the room, dRec calls then apply
 * what the server reports, and check calls return the verdict that allows or blocks the player's
 * next step. Several checks can fail at once, so the tables also fix which reason is reported
 * first. The tests build their own state objects and do not depend on one another.
 */
#include "client/economy/TKXLotteryRoomState.h"
#include "client/economy/TKXRewardRoomState.h"

#include <gtest/gtest.h>

namespace {

// Counts are passed as text, so the state has to parse them, and malformed ones can be tested.
TKXSelfLotteryInfo entry(qint32 kind, const char* count, qint32 prop = 0) { return {kind, count, prop}; }

TEST(LotteryRoomState, SharesRoundHalvesToEvenAndIgnoreBadCounts) {
    struct Case {
        TKXLotteryList all;
        std::array<qint32, 4> percent;
        qint64 total;
    };
    // 1 of 8 is 12.5 percent and rounds to 12, 7 of 8 is 87.5 and rounds to 88, both to the even
    // neighbour. An empty list gives 0 shares instead of dividing by 0. In the last row the sum
    // would overflow, so the total stops at the largest qint64 while the shares still come out as
    // 50 each.
    const Case cases[] = {
        {{entry(1, "1"), entry(2, "7")}, {0, 12, 88, 0}, 8},
        {{}, {0, 0, 0, 0}, 0},
        {{entry(0, "500"), entry(3, "500")}, {50, 0, 0, 50}, 1000},
        // Counts that are not non-negative decimal numbers count as 0; kind 4 is no kind.
        {{entry(1, "-5"), entry(2, "1,000"), entry(3, "30"), entry(4, "99")}, {0, 0, 0, 100}, 30},
        {{entry(1, "9223372036854775807"), entry(2, "9223372036854775807")}, {0, 50, 50, 0}, 9223372036854775807},
    };
    for (const Case& c : cases) {
        TKXLotteryRoomState s;
        s.ini_LotteryRmInfo(1, true, 0, 30, c.all, {});
        EXPECT_EQ(s.total(), c.total);
        const auto shares = s.shares();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(shares[size_t(k)].percent, c.percent[size_t(k)]) << k << " " << c.total;
    }
}

TEST(LotteryRoomState, AmountButtonsFollowTheRemainderAndTheCopper) {
    struct Case {
        qint64 bought;  // own stones already in the turn
        qint64 copper;
        int enabled;
        TKXLotteryRoomState::Buy block;  // why the first button is off
    };
    using Buy = TKXLotteryRoomState::Buy;
    TKXLotteryRules rules;
    rules.bet_lot_max = 100000000;
    // A stone costs 100 copper, so 999999 copper pays for 9999 stones. Both limits apply to each
    // button, and the smaller one decides how many are enabled.
    const Case cases[] = {
        {100000000 - 150, 1000000000000, 1, Buy::Send},  // only 100 fits in the remainder
        {0, 1000, 0, Buy::NoCopper},                     // 100 stones cost 10000 copper
        {0, 9900, 0, Buy::NoCopper},
        {0, 10000, 1, Buy::Send},
        {0, 999999, 2, Buy::Send},
        {0, 1000000000000, 7, Buy::Send},
        {100000000, 1000000000000, 0, Buy::OverMax},
        {100000000 - 99, 0, 0, Buy::OverMax},  // the limit is told before the copper
    };
    for (const Case& c : cases) {
        TKXLotteryRoomState s(rules);
        const QString own = QString::number(c.bought);
        s.ini_LotteryRmInfo(1, true, 0, 30, {}, {{1, own, 0}});
        // The count covers the buttons as a whole, while amountBlock gives the reason for the
        // first one alone.
        EXPECT_EQ(s.enabledButtons(c.copper), c.enabled) << c.bought << " " << c.copper;
        EXPECT_EQ(s.amountBlock(c.copper), c.block) << c.bought << " " << c.copper;
    }
    EXPECT_EQ(TKXLotteryRoomState(rules).firstStepCost(), 10000);
    // A press never takes the turn past the limit.
    TKXLotteryRoomState s(rules);
    // 99999850 stones leave room for 150.
    s.ini_LotteryRmInfo(1, true, 0, 30, {}, {{1, "99999850", 0}});
    s.addAmount(100);
    EXPECT_EQ(s.loty_selfbuy_now, 100);
    // The 100 already chosen count against the remainder, so 50 are left and no button fits.
    EXPECT_EQ(s.enabledButtons(1000000000000), 0);
    s.addAmount(100);
    // The second press is cut to the remaining 50 and not refused.
    EXPECT_EQ(s.loty_selfbuy_now, 150);
}

TEST(LotteryRoomState, PurchaseChecksInOrder) {
    using B = TKXLotteryRoomState::Buy;
    struct Case {
        const char* name;
        TKXLotteryList own;
        bool canbuy;
        qint64 amount;
        qint32 prop;
        qint32 kind;
        qint64 copper;
        bool manager;
        B verdict;
    };
    TKXLotteryRules rules;
    // bet_lot_max keeps its default here; the rows that already hold 100000000 stones rely on that
    // default being no higher.
    rules.pmt_lotct = 2;
    // Each row fails at the first check that applies. A prop needs stones in the same purchase or
    // bought earlier in the turn, and then goes through even with amount 0 or at the stone limit.
    // The kinds limit stops a third kind but not more of a held one. With the turn full, amount 0
    // reports OverMax and not NoAmount.
    const Case cases[] = {
        {"manager", {}, true, 100, 0, 1, 1000000, true, B::Manager},
        {"closed", {}, false, 100, 0, 1, 1000000, false, B::NotOpen},
        {"prop before stones", {}, true, 0, 4001, 1, 1000000, false, B::PropWithoutStones},
        {"prop after stones", {entry(1, "100")}, true, 0, 4001, 1, 1000000, false, B::Send},
        {"nothing chosen", {}, true, 0, 0, 1, 1000000, false, B::NoAmount},
        {"new kind over the kinds limit",
         {entry(1, "100"), entry(2, "100")},
         true,
         100,
         0,
         3,
         1000000,
         false,
         B::TooManyKinds},
        {"held kind at the kinds limit", {entry(1, "100"), entry(2, "100")}, true, 100, 0, 2, 1000000, false, B::Send},
        {"too little copper", {}, true, 100, 0, 1, 9999, false, B::NoCopper},
        {"enough copper", {}, true, 100, 0, 1, 10000, false, B::Send},
        {"over the turn's limit", {entry(1, "100000000")}, true, 0, 0, 1, 1000000, false, B::OverMax},
        {"prop at the turn's limit", {entry(1, "100000000")}, true, 0, 4001, 1, 1000000, false, B::Send},
    };
    for (const Case& c : cases) {
        TKXLotteryRoomState s(rules);
        s.ini_LotteryRmInfo(1, c.canbuy, 0, 30, {}, c.own);
        // Kind and amount are written straight to the fields, so checkBuy sees exactly the row's
        // values and not what the selection calls would let through.
        s.sel_st_idx = c.kind;
        s.loty_selfbuy_now = c.amount;
        s.choseProp(c.prop);
        EXPECT_EQ(s.checkBuy(c.copper, c.manager), c.verdict) << c.name;
    }
}

TEST(LotteryRoomState, TurnFollowsTheServer) {
    TKXLotteryRoomState s;
    s.ini_LotteryRmInfo(12, true, 3, 40, {entry(1, "100")}, {});
    EXPECT_TRUE(s.doSel_BuyStone(2));

    // An accepted purchase adds to the own kind, attaches the prop and locks the kind.
    s.dRec_BuyLottery_OK(2, 300, 4001);
    s.dRec_BuyLottery_OK(2, 200, 0);
    // 300 + 200 stones. The second purchase carries prop 0, which must not clear the prop 4001
    // attached by the first.
    EXPECT_EQ(lottery::countOf(s.ownBuys(), 2), 500);
    EXPECT_EQ(s.loty_selfbuy_stsid, 4001);
    EXPECT_FALSE(s.propsOpen());
    // Stones are held on kind 2, so another kind is refused and the selection stays where it was.
    EXPECT_FALSE(s.doSel_BuyStone(1));
    EXPECT_EQ(s.sel_st_idx, 2);

    // A turn without a winning kind keeps the own counts.
    EXPECT_FALSE(s.dRec_LotStgOver(12, 0, 50, {entry(0, "600")}));
    EXPECT_EQ(lottery::countOf(s.ownBuys(), 2), 500);
    // The message names the turn that has ended, 12, and the state moves on to the next.
    EXPECT_EQ(s.loty_turn, 13);
    EXPECT_EQ(lottery::countOf(s.allBuys(), 0), 600);
    // The list in the message replaces the old one: the 100 stones on kind 1 from the start are
    // gone, not merged.
    EXPECT_EQ(lottery::countOf(s.allBuys(), 1), 0);

    // A drawn kind resets them and unlocks the kinds.
    EXPECT_TRUE(s.dRec_LotStgOver(13, 2, 60, {}));
    EXPECT_EQ(s.loty_lstst, 2);
    EXPECT_EQ(lottery::countOf(s.ownBuys(), 2), 0);
    EXPECT_TRUE(s.doSel_BuyStone(3));
    EXPECT_TRUE(s.loty_canbuy);
    EXPECT_EQ(s.loty_optm, 60);

    // Negative seconds end the lottery.
    s.dRec_LotStgOver(14, 1, -1, {});
    // The draw itself is still accepted, but buying closes and tick has nothing to count down.
    EXPECT_FALSE(s.loty_canbuy);
    EXPECT_FALSE(s.tick());
}

TEST(RewardRoomState, OpeningChecksAndResultSlots) {
    using O = TKXRewardRoomState::Open;
    struct Case {
        const char* name;
        qint32 left;
        TKXRewardList winners;
        bool manager;
        qint64 copper, gold, silver;
        O verdict;
    };
    // Opening costs 1000 copper, so 999 is one short. Holding gold changes that refusal into an
    // offer to exchange. The player's own nick among the winners uses up the turn's opening, while
    // another nick does not.
    const Case cases[] = {
        {"manager", 5, {}, true, 5000, 0, 0, O::Manager},
        {"no box", 0, {}, false, 5000, 0, 0, O::NoBox},
        {"own nick already listed", 5, {{-1, -1, "我", 100}}, false, 5000, 0, 0, O::LimitReached},
        {"copper short, gold held", 5, {}, false, 999, 1, 0, O::NoCopperExchange},
        {"copper short, nothing else", 5, {}, false, 999, 0, 0, O::NoCopper},
        {"may open", 5, {{86, -1, "别人", 0}}, false, 1000, 0, 0, O::Send},
    };
    for (const Case& c : cases) {
        TKXRewardRoomState s("我", 1000);
        s.ini_RwdRmInfo(4, 20, c.left);
        for (const TKXUserRewardInfo& w : c.winners) s.addWinner(w);
        EXPECT_EQ(s.checkOpen(c.manager, c.copper, c.gold, c.silver), c.verdict) << c.name;
    }

    TKXRewardRoomState s("我", 1000);
    s.ini_RwdRmInfo(4, 20, 20);
    // With an empty nick, a row is refused when its first field is -1 and accepted when that field
    // is 86.
    EXPECT_FALSE(s.addWinner({-1, -1, "", 10}));
    EXPECT_TRUE(s.addWinner({86, -1, "", 10}));
    // The second argument alone blocks opening here; the next line differs in nothing else.
    EXPECT_FALSE(s.canOpen(false, true));
    EXPECT_TRUE(s.canOpen(false, false));
    // The row of the own opening arriving first moves the result to the second slot.
    s.dRec_RewardRmChged(19, {-1, -1, "我", 0});
    // Slots count from 0, so 1 is the second. The own row took the first slot before this result
    // arrived.
    EXPECT_EQ(s.dRec_OpenBox(), 1);
    // Boxes are still left, 19 of them; it is the player's own opening that now blocks another.
    EXPECT_FALSE(s.canOpen(false, false));
    // A new turn starts the count again; a turn of 0 boxes cannot be opened.
    s.dRec_RewardRmNewOpen(5, 0);
    EXPECT_EQ(s.self_getct, 0);
    // The own count is back to 0, so the empty turn is what refuses here.
    EXPECT_FALSE(s.canOpen(false, false));
    s.dRec_RewardRmNewOpen(6, 3);
    // The new turn also frees the result slots, so the first is used again.
    EXPECT_EQ(s.dRec_OpenBox(), 0);
}

}  // namespace
