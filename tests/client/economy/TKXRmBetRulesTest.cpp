/*
 * Checks the arithmetic and the choices behind bets on room games without opening a window. Most
 * tests run a table through plain functions of roombet: colours and sides, the strip's shares and
 * rates, the kind of bet page, and the notice texts. TKXBetAmount carries state between calls:
 * do_IniAllData sets the own copper and what already counts against the limit, press() then moves
 * copper into the stake, and reset() moves it back.
 */
#include "client/economy/TKXRmBetRules.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "platform/LanguageTexts.h"
#include "tests/client/model/FakeModelServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using roombet::Colour;
using B = TKXBetAmount;

TEST(RoomBetRules, FirstAndSecondPlayerOfEachGame) {
    struct Case {
        // The row with id 99 fixes the fallback for other ids: White first, as in the two rows
        // above it.
        qint32 game;
        Colour first, second;
        const char *firstWin, *secondWin;
    };
    const Case cases[] = {
        {kChessTypeGo, Colour::Black, Colour::White, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN"},
        {kChessTypeGomoku, Colour::Black, Colour::White, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN"},
        {kChessTypeCChess, Colour::Red, Colour::Black, "VRGM_RESTRDWIN", "VRGM_RESTBKWIN"},
        {kChessTypeIChess, Colour::White, Colour::Black, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN"},
        {kChessTypeDraughts, Colour::White, Colour::Black, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN"},
        {99, Colour::White, Colour::Black, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roombet::winTextKey(c.game, kSideFirst), QLatin1String(c.firstWin)) << c.game;
        EXPECT_EQ(roombet::winTextKey(c.game, kSideSecond), QLatin1String(c.secondWin)) << c.game;
        // A draw has no winning colour, so the key is empty and a caller needs its own text for
        // that result.
        EXPECT_EQ(roombet::winTextKey(c.game, kSideDraw), QString()) << c.game;
        EXPECT_EQ(roombet::firstColour(c.game), c.first) << c.game;
        EXPECT_EQ(roombet::secondColour(c.game), c.second) << c.game;
        // winningDirection undoes firstColour and secondColour. The game has to be passed along
        // because a colour alone does not name a side: Black is first in kChessTypeGo but second
        // in kChessTypeCChess.
        EXPECT_EQ(roombet::winningDirection(c.game, c.first), kSideFirst) << c.game;
        EXPECT_EQ(roombet::winningDirection(c.game, c.second), kSideSecond) << c.game;
    }
    // Red plays only in Chinese chess; white does not play there.
    EXPECT_EQ(roombet::winningDirection(kChessTypeGo, Colour::Red), kSideNone);
    EXPECT_EQ(roombet::winningDirection(kChessTypeCChess, Colour::White), kSideNone);
}

TEST(RoomBetRules, OnlyTheTwoPlayersAreSentDirections) {
    for (const qint32 d : {-1, 0, 3, 4}) EXPECT_FALSE(roombet::isSentDirection(d)) << d;
    EXPECT_TRUE(roombet::isSentDirection(1));
    EXPECT_TRUE(roombet::isSentDirection(2));
}

// The buttons' states as a text: W SW BW QW YI HALF ALL, "1" enabled.
std::string states(const TKXBetAmount& a) {
    std::string s;
    // The position in the text is the enum value of the button, so reordering or inserting a
    // button shifts each expected string in the tables below.
    for (int b = 0; b < B::kButtons; ++b) s += a.enabled(B::Button(b)) ? '1' : '0';
    return s;
}

TEST(RoomBetAmount, ButtonsAndComposedAmounts) {
    struct Case {
        // bebeted is what already counts against the area's limit, which the capped rows put at
        // 1,000,000,000. With 999,990,000 there, 10,000 is left, and W, ALL and YI each compose
        // just that.
        qint64 own, bebeted;
        std::vector<B::Button> presses;
        qint64 composed, free;
        std::string buttons;  // after the presses
    };
    // The unit is 10,000. SW adds 100,000 and W 10,000, so SW, W, W out of 150,000 composes
    // 120,000 and leaves 30,000. HALF of 25,000 is 12,500, which rounds up to 20,000; ALL of
    // 25,000 rounds down to 20,000 as well.
    const std::vector<Case> cases = {
        // Nothing pressed: which steps the own copper reaches.
        {9999, 0, {}, 0, 9999, "0000000"},
        {15000, 0, {}, 0, 15000, "1000001"},
        {25000, 0, {}, 0, 25000, "1000011"},
        {100000, 0, {}, 0, 100000, "1100011"},
        {100000000, 0, {}, 0, 100000000, "1111111"},
        // Half rounds up to a unit, less a unit when that passes the own copper.
        {25000, 0, {B::HALF}, 20000, 5000, "0000000"},
        {30000, 0, {B::HALF}, 20000, 10000, "1000001"},
        {35000, 0, {B::HALF}, 20000, 15000, "1000001"},
        // All rounds down to a unit.
        {25000, 0, {B::ALL}, 20000, 5000, "0000000"},
        {15000, 0, {B::W}, 10000, 5000, "0000000"},
        {150000, 0, {B::SW, B::W, B::W}, 120000, 30000, "1000011"},
        // A disabled button does nothing.
        {15000, 0, {B::W, B::W}, 10000, 5000, "0000000"},
        // The remaining limit of the area caps every composition.
        {5000000000, 999990000, {B::W}, 10000, 4999990000, "0000000"},
        {5000000000, 999990000, {B::ALL}, 10000, 4999990000, "0000000"},
        {5000000000, 999990000, {B::YI}, 10000, 4999990000, "0000000"},
        {5000000000, 0, {B::ALL}, 1000000000, 4000000000, "0000000"},
        {5000000000, 1000000000, {}, 0, 5000000000, "0000000"},
        // Beyond 32 bits the amounts stay exact.
        {9000000000000000000, 0, {B::YI, B::YI, B::QW}, 210000000, 8999999999790000000, "1111111"},
    };
    for (const Case& c : cases) {
        TKXBetAmount a;
        // This has to come before the presses, because it sets the copper and the limit they draw
        // on.
        a.do_IniAllData(c.own, c.bebeted);
        for (const B::Button b : c.presses) a.press(b);
        const std::string what = std::to_string(c.own) + "/" + std::to_string(c.bebeted);
        EXPECT_EQ(a.self_betct(), c.composed) << what;
        EXPECT_EQ(a.self_owntp(), c.free) << what;
        // Pressing moves copper between two parts and creates none, so stake and rest add up to
        // the starting copper in each row, capped and rounded ones included.
        EXPECT_EQ(a.self_betct() + a.self_owntp(), c.own) << what;
        // The states follow the free rest and the limit, not the starting copper: 15,000 with W
        // pressed leaves 5,000, less than one unit, so no button stays enabled.
        EXPECT_EQ(states(a), c.buttons) << what;
    }
}

TEST(RoomBetAmount, ResetGivesTheCopperBack) {
    TKXBetAmount a;
    a.do_IniAllData(15000, 0);
    a.press(B::W);
    ASSERT_EQ(states(a), "0000000");
    // With 5,000 free no button can be pressed any more, so reset() has to work out the button
    // states again as well as the amounts; otherwise the user would be stuck with the first
    // choice.
    a.reset();
    EXPECT_EQ(a.self_betct(), 0);
    EXPECT_EQ(a.self_owntp(), 15000);
    EXPECT_EQ(states(a), "1000001");
}

TEST(RoomBetStrip, StatesOfTheStrip) {
    struct Case {
        qint32 status;
        // The second side is the total less the first: 500 with 200 on the first leaves 300, which
        // gives 60 percent and a rate of 500 / 300 = 1.67, shown as 1.7.
        const char *all, *first;
        bool roomTakesBets;
        // The first share is rounded down and the second is what remains to 100: 7 of 9 is 77.8,
        // shown as 77, and the other side gets 23, though 2 of 9 alone would round down to 22.
        // With no bets both are 0.
        int shareFst, shareSct;
        // A rate is the total divided by the side's sum, with one decimal: 400,000 / 300,000 gives
        // 1.3. A side without bets would mean dividing by zero and shows * instead; an area
        // without any bets shows 1.0 twice.
        const char *rateFst, *rateSct;
        // Betting needs both status 2 and a room that takes bets. Shares and rates are still
        // worked out when it is closed.
        bool canBet;
    };
    // The row with 9,000,000,000,000,000,000 guards against overflow: 7,000,000,000,000,000,000
    // times 100 does not fit into 64 bits, so a plain multiply-then-divide would give a wrong
    // share.
    const Case cases[] = {
        {2, "0", "0", true, 0, 0, "1.0", "1.0", true},
        {2, "400000", "300000", true, 75, 25, "1.3", "4.0", true},
        // Draw bets count with the second side.
        {2, "500", "200", true, 40, 60, "2.5", "1.7", true},
        {2, "100000", "0", true, 0, 100, "*", "1.0", true},
        {2, "100000", "100000", true, 100, 0, "1.0", "*", true},
        {3, "400000", "300000", true, 75, 25, "1.3", "4.0", false},
        {4, "400000", "300000", true, 75, 25, "1.3", "4.0", false},
        {1, "0", "0", true, 0, 0, "1.0", "1.0", false},
        // The room closed betting (too many moves): no bet button.
        {2, "0", "0", false, 0, 0, "1.0", "1.0", false},
        // Totals that are not numbers count as 0.
        {2, "x", "y", true, 0, 0, "1.0", "1.0", true},
        {2, "9000000000000000000", "7000000000000000000", true, 77, 23, "1.3", "4.5", true},
    };
    for (const Case& c : cases) {
        TKXZKRmBetBsInfo base;
        base.rbtbs_arct = 1;
        base.rbtbs_status = c.status;
        base.rbtbs_allc = QString::fromLatin1(c.all);
        base.rbtbs_fstc = QString::fromLatin1(c.first);
        const roombet::StripState s = roombet::stripState(base, c.roomTakesBets);
        const std::string what = std::string(c.all) + "/" + c.first + "/" + std::to_string(c.status);
        EXPECT_EQ(s.shareFst, c.shareFst) << what;
        EXPECT_EQ(s.shareSct, c.shareSct) << what;
        EXPECT_EQ(s.rateFst, QString::fromLatin1(c.rateFst)) << what;
        EXPECT_EQ(s.rateSct, QString::fromLatin1(c.rateSct)) << what;
        EXPECT_EQ(s.canBet, c.canBet) << what;
    }
}

// Bets that arrive one by one: a draw bet counts with the second side too.
TEST(RoomBetRules, TheStripCountsLiveDrawBetsWithTheSecondSide) {
    TKXZKRmBetBsInfo base;
    base.rbtbs_arct = 1;
    // The three calls add up to 500 with 200 on the first side, the same totals as the 500/200 row
    // above, so bets counted one by one must give the same strip as totals set at once.
    base.btbs_chg(1, 2, kSideFirst, QStringLiteral("200"));
    base.btbs_chg(1, 2, kSideSecond, QStringLiteral("100"));
    base.btbs_chg(1, 2, kSideDraw, QStringLiteral("200"));
    const roombet::StripState s = roombet::stripState(base, true);
    EXPECT_EQ(s.shareFst, 40);
    EXPECT_EQ(s.shareSct, 60);
    EXPECT_EQ(s.rateFst, QStringLiteral("2.5"));
    EXPECT_EQ(s.rateSct, QStringLiteral("1.7"));
}

// A record of room 12 between Ann (first) and Bob, area 1 current, where
// the own user ("self") has bet `times` times `amount` on side `side`.
std::unique_ptr<TKXZKRmBetClrInfo> recordWith(qint32 status, qint32 nowa, qint32 side, qint64 amount, qint32 times) {
    auto r = std::make_unique<TKXZKRmBetClrInfo>();
    r->rbtcrf_rmid = 12;
    // This count is 2 although the map below receives area 1 alone, so a record with nowa 2 points
    // at an area that cannot be found.
    r->rbtcrf_arct = 2;
    r->rbtcrf_nowa = nowa;
    r->rbtcrf_status = status;
    r->rbtcrf_fstnk = QStringLiteral("Ann");
    r->rbtcrf_sctnk = QStringLiteral("Bob");
    auto area = std::make_unique<TKXZKRmBetAreaIf>();
    area->rbtar_id = 1;
    // Side 0 leaves both bet maps empty; amount and times are then ignored.
    if (side != 0) {
        auto me = std::make_unique<TKXZKRmBetUsInfo>();
        me->rbtus_usid = QStringLiteral("self");
        me->rbtus_btct = amount;
        me->rbtus_bet_tms = times;
        (side == 1 ? area->rbtar_fst : area->rbtar_sct).try_emplace(me->rbtus_usid, std::move(me));
    }
    r->rbtcrf_arclif.try_emplace(1, std::move(area));
    return r;
}

TEST(RoomBetPage, WhatTheBetPageOffers) {
    FakeModelServices services;
    using P = roombet::BetPage;
    struct Case {
        qint32 status, nowa, side;
        qint64 amount;
        qint32 times;
        const char* nick;
        bool manager;
        P::Kind kind;
        const char* refusal;
        // A player of the game is tied to the own side: Ann gets 1 and Bob 2. Cy is no player, so
        // the page lets him choose and the direction stays 0.
        qint32 direction;
    };
    const Case cases[] = {
        {2, 1, 0, 0, 0, "Cy", false, P::Choose, nullptr, 0},
        {2, 1, 0, 0, 0, "Ann", false, P::Fixed, nullptr, 1},
        {2, 1, 0, 0, 0, "Bob", false, P::Fixed, nullptr, 2},
        // A side already bet on stays, even for a player.
        {2, 1, 2, 20000, 1, "Ann", false, P::Fixed, nullptr, 2},
        {2, 1, 0, 0, 0, "Cy", true, P::Refused, "BET_MNGBETERR", 0},
        {3, 1, 0, 0, 0, "Cy", false, P::Refused, "BET_TBT_NONE", 0},
        {4, 1, 0, 0, 0, "Cy", false, P::Refused, "BET_TBT_NONE", 0},
        {2, 1, 1, 1000000000, 1, "Cy", false, P::Refused, "BET_BTMSG_MXOVF", 0},
        {2, 1, 1, 30000, 3, "Cy", false, P::Refused, "BET_BTMSG_CTOVF", 0},
        {2, 1, 1, 20000, 2, "Cy", false, P::Fixed, nullptr, 1},
        // No current area, or one the record lacks.
        {2, 0, 0, 0, 0, "Cy", false, P::NoArea, nullptr, 0},
        {2, 2, 0, 0, 0, "Cy", false, P::NoArea, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto record = recordWith(c.status, c.nowa, c.side, c.amount, c.times);
        // The default limits are passed. Under them a stake of 1,000,000,000 is refused as too
        // much and three bets as too many, while two bets still leave room for another.
        const P page = roombet::betPage(*record, QString::fromLatin1(c.nick), c.manager, {});
        const std::string what =
            std::to_string(c.status) + "/" + std::to_string(c.nowa) + "/" + c.nick + "/" + std::to_string(c.times);
        EXPECT_EQ(page.kind, c.kind) << what;
        // A page that is not refused carries a null key, and building a std::string from null is
        // undefined, so both sides are mapped to an empty text first.
        EXPECT_EQ(std::string(page.refusal ? page.refusal : ""), std::string(c.refusal ? c.refusal : "")) << what;
        EXPECT_EQ(page.direction, c.direction) << what;
        // Without an area there is no stake to read, so the amount is compared for the other
        // kinds, refused pages included.
        if (c.kind != P::NoArea) {
            EXPECT_EQ(page.alreadyBet, c.amount) << what;
        }
    }
}

TEST(RoomBetNotices, SettlementsAndAnswers) {
    const platform::MapLanguageTexts lang{{"MNY_GOLD", "gold"},
                                          {"MNY_SILVER", "silver"},
                                          {"MNY_COPPER", "copper"},
                                          {"BET_RMBETLOSS", "L %1% %2% %3% %4%"},
                                          {"BET_RMBETWIN", "W %1% %2% %3% %4% [%5%]"},
                                          {"BET_RMBETWIN_EARN", "E %1% %2% %3% %4% [%5%]"},
                                          {"BET_RMBETNTVD", "V %1% %2% %3% %4%"},
                                          {"BET_RMBETONLYONE", "O %1% %2% [%3%] %4%"},
                                          {"BET_RMBETOK", "OK %1% %2% %3%"},
                                          {"BET_ERRBYNTEGH", "short of %1%"},
                                          {"BET_ERRBYOVTC", "too many"}};
    struct Case {
        // iswin picks the template: 0 is L, 1 is W or E, 2 is V and 3 is O. The value 4 has none
        // and yields an empty text.
        qint32 iswin, whatmny;
        // An earn that is empty or not a number selects W with empty brackets, while any number
        // selects E, where 0 still leaves the brackets empty. For result 2 the stake fills both
        // places, although the payout passed in is 0.
        const char *stake, *payout, *earn, *text;
    };
    const Case cases[] = {
        {0, 3, "20000", "0", "", "L 12 copper 20,000 0"},
        {1, 3, "20000", "50000", "", "W 12 copper 20,000 50,000 []"},
        {1, 3, "20000", "50000", "x", "W 12 copper 20,000 50,000 []"},
        {1, 3, "20000", "50000", "1500", "E 12 copper 20,000 50,000 [1,500]"},
        {1, 3, "20000", "50000", "0", "E 12 copper 20,000 50,000 []"},
        {2, 3, "9000000000", "0", "", "V 12 copper 9,000,000,000 9,000,000,000"},
        // %3% the stake, %4% what comes back, as for every other result.
        {3, 1, "20000", "18000", "", "O 12 gold [20,000] 18,000"},
        {4, 3, "20000", "0", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roombet::settlementText(lang, 12, c.iswin, c.whatmny, QString::fromLatin1(c.stake),
                                          QString::fromLatin1(c.payout), QString::fromLatin1(c.earn)),
                  QString::fromLatin1(c.text))
            << c.iswin << c.earn;
    EXPECT_EQ(roombet::betAnswerText(lang, 12, 3, "20000", 0), "OK 12 copper 20,000");
    // The money named here comes from the error code, not from the stake: the bet was in copper
    // (3), but 12003 reports silver.
    EXPECT_EQ(roombet::betAnswerText(lang, 12, 3, "20000", 12003), "short of silver");
    EXPECT_EQ(roombet::betAnswerText(lang, 12, 3, "20000", 12007), "too many");
    // A code without a text gives an empty string, so a caller can tell that there is nothing to
    // show.
    EXPECT_EQ(roombet::betAnswerText(lang, 12, 3, "20000", 12009), "");
}

}  // namespace
