/*
 * Covers betting data at three levels: a room's short state with totals kept as decimal text, one
 * area with its bets by side and bettor, and a room record that owns several areas. Sides are
 * numbered 1 for the first, 2 for the second and 3 for a draw. A bet enters through btbs_chg or
 * do_RmBet_BsIfChg, which checks the side and the amount before adding to a total. Shares and
 * payout rates are then computed from the first two sides. An area also remembers the user's own
 * bet through a pointer into its lists, so copying, replacing or clearing those lists has to reset
 * it.
 */
#include "FakeModelServices.h"
#include "client/model/TKXZKRmBetClrInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomBetState, CreatedWithoutBetting) {
    const TKXZKRmBetBsInfo state;
    EXPECT_FALSE(state.is_EsxtBetIf());
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("0"));
    TKXZKRmBetBsInfo other;
    other.rbtbs_arct = 2;
    other.rbtbs_stfc = QStringLiteral("40");
    const TKXZKRmBetBsInfo copy(&other);
    EXPECT_TRUE(copy.is_EsxtBetIf());
    EXPECT_EQ(copy.rbtbs_stfc, QStringLiteral("40"));
    // Copying from null gives the same state as the default constructor.
    EXPECT_EQ(TKXZKRmBetBsInfo(nullptr).rbtbs_arct, 0);
}

TEST(RoomBetState, BetsAddToTheTotals) {
    TKXZKRmBetBsInfo state;
    // The arguments are area, side and amount. Side 2 raises only the total of all sides, side 1
    // raises its own total as well: 500, then 800 with 300 of it on the first side.
    state.btbs_chg(1, 2, QStringLiteral("500"));
    EXPECT_EQ(state.rbtbs_nowa, 1);
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("500"));
    EXPECT_EQ(state.rbtbs_fstc, QStringLiteral("0"));
    state.btbs_chg(1, 1, QStringLiteral("300"));
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("800"));
    EXPECT_EQ(state.rbtbs_fstc, QStringLiteral("300"));
    // An amount that is not a whole number adds nothing, yet the current area still moves to 2.
    state.btbs_chg(2, 1, QStringLiteral("12x"));
    EXPECT_EQ(state.rbtbs_nowa, 2);
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("800"));
    state.btbs_chg(0, 1, QStringLiteral("100"));  // area 0: no bet
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("800"));
    // This overload takes a status after the area. With status 3 the status and area are stored
    // but the amount is left out. The same bet with status 2 counts, and 800 becomes 900.
    state.btbs_chg(3, 3, 1, QStringLiteral("100"));
    EXPECT_EQ(state.rbtbs_status, 3);
    EXPECT_EQ(state.rbtbs_nowa, 3);
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("800"));
    state.btbs_chg(3, 2, 1, QStringLiteral("100"));
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("900"));
    // Bets never add to this field, so it can't be used as the second side's total.
    EXPECT_EQ(state.rbtbs_stfc, QStringLiteral("0"));
}

// The state keeps the first side's total and the total of all sides: every
// bet that is not the first side's counts with the second, a draw too.
TEST(RoomBetState, DrawBetsCountWithTheSecondSide) {
    TKXZKRmBetBsInfo state;
    state.btbs_chg(1, 1, QStringLiteral("300"));
    state.btbs_chg(1, 2, QStringLiteral("200"));
    state.btbs_chg(1, 3, QStringLiteral("1000"));
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("1500"));
    EXPECT_EQ(state.get_AllCount_Fst(), 300);
    // Derived as 1500 - 300, which equals the 200 on side 2 plus the 1000 on the draw.
    EXPECT_EQ(state.get_AllCount_Sct(), 1200);
    EXPECT_EQ(state.rbtbs_stfc, QStringLiteral("0"));
    const TKXZKRmBetBsInfo copy(&state);
    EXPECT_EQ(copy.get_AllCount_Sct(), 1200);
}

TEST(RoomBetState, HugeTotalsNeverWrap) {
    TKXZKRmBetBsInfo state;
    // Only 807 below the largest qint64 value, so a bet of 1000 does not fit. It is refused whole:
    // the total is neither wrapped nor raised to the limit.
    state.rbtbs_allc = QStringLiteral("9223372036854775000");
    state.btbs_chg(1, 2, QStringLiteral("1000"));
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("9223372036854775000"));
    state.btbs_chg(1, 7, QStringLiteral("5"));  // no such side
    EXPECT_EQ(state.rbtbs_allc, QStringLiteral("9223372036854775000"));
    state.rbtbs_allc = QStringLiteral("garbage");
    // A total that can't be read as a number counts as 0.
    EXPECT_EQ(state.get_AllCount_Sct(), 0);
}

TEST(RoomBetArea, RecordsBetsPerSideAndBettor) {
    FakeModelServices services;
    TKXZKRmBetAreaIf area;
    // Repeated bets by one bettor on one side are merged into a single entry: 100 + 100 = 200 with
    // two bets counted, and the tool of the second bet, 7, is kept.
    area.do_RmBet_BsIfChg(QStringLiteral("u1"), QStringLiteral("One"), 1, QStringLiteral("100"), 0, 9);
    area.do_RmBet_BsIfChg(QStringLiteral("u1"), QStringLiteral("One"), 1, QStringLiteral("100"), 7, 9);
    // Each side has its own list, so u1 can be on the first side and on the draw at once.
    area.do_RmBet_BsIfChg(QStringLiteral("u1"), QStringLiteral("One"), 3, QStringLiteral("50"), 0, 9);
    // An unreadable amount still creates the bettor's entry, with a count of 0 and the given tool.
    area.do_RmBet_BsIfChg(QStringLiteral("u2"), QStringLiteral("Two"), 2, QStringLiteral("abc"), 4, 2);
    // Sides 4 and 0 don't exist, so u3 must not appear on the first side.
    area.do_RmBet_BsIfChg(QStringLiteral("u3"), QStringLiteral("Three"), 4, QStringLiteral("100"), 0, 1);
    area.do_RmBet_BsIfChg(QStringLiteral("u3"), QStringLiteral("Three"), 0, QStringLiteral("100"), 0, 1);
    ASSERT_EQ(area.rbtar_fst.size(), 1u);
    const TKXZKRmBetUsInfo& one = *area.rbtar_fst.at(QStringLiteral("u1"));
    EXPECT_EQ(one.rbtus_btct, 200);
    EXPECT_EQ(one.rbtus_bet_tms, 2);
    EXPECT_EQ(one.rbtus_tool, 7);
    EXPECT_EQ(one.rbtus_chlv, 9);
    EXPECT_EQ(area.rbtar_sct.at(QStringLiteral("u2"))->rbtus_btct, 0);
    EXPECT_EQ(area.rbtar_sct.at(QStringLiteral("u2"))->rbtus_tool, 4);
    EXPECT_EQ(area.get_AllCount_Fst(), 200);
    EXPECT_EQ(area.get_AllCount_Sct(), 0);
    EXPECT_EQ(area.get_AllCount_Eqf(), 50);
    EXPECT_EQ(area.get_AllBetUsIf(true).size(), 1);
    EXPECT_EQ(area.get_AllBetUsIf(false).size(), 1);
    EXPECT_EQ(one.get_UsToolStr(), QStringLiteral("Lucky stone"));
    EXPECT_EQ(area.rbtar_sct.at(QStringLiteral("u2"))->get_UsToolStr(), QStringLiteral("[CAP_MSIMGNONE]"));
    EXPECT_EQ(one.get_UsBetLevelStr(), QStringLiteral("[ZKCNT_PSLEV_1]"));
}

TEST(RoomBetArea, SharesAndPayoutRates) {
    struct Case {
        qint64 first, second;
        qint32 fstShare, sctShare;
        const char *fstRate, *sctRate;
    };
    // A rate is the total divided by the side's amount, with one decimal: for 1 and 2 that is 3 /
    // 1 = 3.0 and 3 / 2 = 1.5. A side without bets gets "*" when the other has some, and both get
    // "1.0" when there are none. In the last case the sum, 8 * 10^18, still fits a qint64, but 100
    // times either amount would not, so the percentage can't be a plain integer product.
    const Case cases[] = {
        {1, 2, 33, 67, "3.0", "1.5"},     {0, 0, 0, 0, "1.0", "1.0"},
        {0, 5, 0, 100, "*", "1.0"},       {5, 0, 100, 0, "1.0", "*"},
        {300, 200, 60, 40, "1.7", "2.5"}, {4'000'000'000'000'000'000, 4'000'000'000'000'000'000, 50, 50, "2.0", "2.0"},
    };
    for (const Case& c : cases) {
        TKXZKRmBetAreaIf area;
        // An amount of 0 is not sent at all, so that side stays without any bettor.
        if (c.first) area.do_RmBet_BsIfChg(QStringLiteral("a"), {}, 1, QString::number(c.first), 0, 0);
        if (c.second) area.do_RmBet_BsIfChg(QStringLiteral("b"), {}, 2, QString::number(c.second), 0, 0);
        area.do_RmBet_BsIfChg(QStringLiteral("c"), {}, 3, QStringLiteral("999999"), 0, 0);  // draws stay out
        // Started at -1 so that an output left unwritten shows up, also when the right answer is
        // 0.
        qint32 fst = -1, sct = -1;
        area.doGet_BetCtRate(fst, sct);
        EXPECT_EQ(fst, c.fstShare) << c.first << "/" << c.second;
        EXPECT_EQ(sct, c.sctShare) << c.first << "/" << c.second;
        QString fstRate, sctRate;
        area.doGet_BetWinRate(fstRate, sctRate);
        EXPECT_EQ(fstRate, QString::fromLatin1(c.fstRate));
        EXPECT_EQ(sctRate, QString::fromLatin1(c.sctRate));
    }
}

TEST(RoomBetArea, OwnBetLookup) {
    FakeModelServices services;
    TKXZKRmBetAreaIf area;
    EXPECT_EQ(area.get_SelfBet_Drt(), 0);
    // The search counts as done even when it finds nothing. A later bet by the user must therefore
    // refresh the result itself, which the next lines check.
    EXPECT_TRUE(area.is_iniself);
    area.do_RmBet_BsIfChg(QStringLiteral("self"), QStringLiteral("Me"), 2, QStringLiteral("400"), 7, 3);
    EXPECT_EQ(area.get_SelfBet_Drt(), 2);
    EXPECT_EQ(area.get_SelfBet_Count(), 400);
    EXPECT_EQ(area.get_SelfBet_BtTms(), 1);
    EXPECT_EQ(area.get_SelfBet_ToolId(), 7);

    const TKXZKRmBetAreaIf copy(&area);
    // The copy keeps the direction but not the pointer, which would lead into the source's lists.
    // The cleared flag makes the copy search again in its own.
    EXPECT_FALSE(copy.is_iniself);
    EXPECT_EQ(copy.self_btif, nullptr);
    EXPECT_EQ(copy.self_betdrt, 2);
    EXPECT_EQ(copy.get_AllCount_Sct(), 400);

    // The entry behind self_btif is on this very list and is replaced here. The own bet has to be
    // found again afterwards, and the count of 400 shows that it is.
    area.cpy_onelist(copy.rbtar_sct, area.rbtar_sct);  // replaces in place
    EXPECT_EQ(area.get_SelfBet_Count(), 400);
    area.clr_alllist();
    EXPECT_EQ(area.self_btif, nullptr);
    EXPECT_EQ(area.get_SelfBet_Drt(), 0);
    EXPECT_EQ(area.get_SelfBet_Count(), 0);
}

TEST(RoomBetRecord, CopyFillsMissingAreasAndSumsSides) {
    FakeModelServices services;
    // The record's game type is not set on the source: the copy looks it up by room id, here 42,
    // and gets 2.
    services.roomTypes.insert(42, 2);
    TKXZKRmBetClrInfo source;
    source.rbtcrf_rmid = 42;
    source.rbtcrf_arct = 3;
    source.rbtcrf_fstnk = QStringLiteral("First");
    source.rbtcrf_status = 2;
    auto area = std::make_unique<TKXZKRmBetAreaIf>();
    area->rbtar_id = 2;
    area->do_RmBet_BsIfChg(QStringLiteral("a"), {}, 1, QStringLiteral("10"), 0, 0);
    area->do_RmBet_BsIfChg(QStringLiteral("b"), {}, 2, QStringLiteral("20"), 0, 0);
    area->do_RmBet_BsIfChg(QStringLiteral("c"), {}, 3, QStringLiteral("30"), 0, 0);
    // Put straight into the map under its own id, with the bets made on the area before. The
    // record's own totals have not seen them, so the copy has to sum them up from the areas.
    source.rbtcrf_arclif.emplace(2, std::move(area));

    TKXZKRmBetClrInfo copy(&source);
    EXPECT_EQ(copy.rbtcrf_chstp, 2);
    EXPECT_EQ(copy.rbtcrf_fstnk, QStringLiteral("First"));
    // Three areas are announced but only number 2 exists, so the copy adds empty areas 1 and 3
    // with matching ids.
    ASSERT_EQ(copy.rbtcrf_arclif.size(), 3u);
    EXPECT_EQ(copy.rbtcrf_arclif.at(1)->rbtar_id, 1);
    EXPECT_EQ(copy.rbtcrf_arclif.at(3)->rbtar_fst.size(), 0u);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_fst, 10);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_sct, 20);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_eqf, 30);
    EXPECT_EQ(copy.get_AllCount_Sct(2), 20);
    // An area number that isn't in the map gives 0, and its shares are 0 and 0.
    EXPECT_EQ(copy.get_AllCount_Eqf(9), 0);
    qint32 fst = -1, sct = -1;
    copy.doGet_BetCtRate(9, fst, sct);
    EXPECT_EQ(std::pair(fst, sct), std::pair(0, 0));
    copy.doGet_BetCtRate(2, fst, sct);
    // 10 of 30 and 20 of 30. The 30 on the draw is not part of the base.
    EXPECT_EQ(std::pair(fst, sct), std::pair(33, 67));

    copy.do_RmBet_BsIfChg(3, 4, QStringLiteral("d"), QStringLiteral("Dee"), 1, QStringLiteral("5"), 0, 1);
    EXPECT_EQ(copy.rbtcrf_nowa, 3);
    EXPECT_EQ(copy.rbtcrf_status, 4);
    EXPECT_EQ(copy.get_AllCount_Fst(3), 5);
    // Without a status argument the earlier status, 4, stays, while the current area still changes
    // to 8.
    copy.do_RmBet_BsIfChg(8, QStringLiteral("d"), QStringLiteral("Dee"), 1, QStringLiteral("5"), 0, 1);
    EXPECT_EQ(copy.rbtcrf_nowa, 8);
    EXPECT_EQ(copy.rbtcrf_status, 4);

    TKXZKRmBetClrInfo noAreas;
    noAreas.rbtcrf_arct = 3;
    // Areas are filled in only when the source has at least one. An announced count alone leaves
    // the map empty.
    EXPECT_TRUE(TKXZKRmBetClrInfo(&noAreas).rbtcrf_arclif.empty());
}

TEST(RoomBetRecord, AreaCountFromOutsideIsCapped) {
    FakeModelServices services;
    TKXZKRmBetClrInfo source;
    // Missing areas are created up to this count, so without a limit one bad number would allocate
    // two billion of them.
    source.rbtcrf_arct = 2'000'000'000;
    source.rbtcrf_arclif.emplace(1, std::make_unique<TKXZKRmBetAreaIf>());
    source.rbtcrf_arclif.at(1)->rbtar_id = 1;
    const TKXZKRmBetClrInfo copy(&source);
    EXPECT_EQ(copy.rbtcrf_arclif.size(), size_t(TKXZKRmBetClrInfo::kMaxFilledAreas));
}

}  // namespace
