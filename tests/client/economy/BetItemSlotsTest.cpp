#include "client/economy/TKXBetItemSlots.h"

#include <gtest/gtest.h>

namespace {

QList<qint32> items(int n) {
    QList<qint32> ids;
    for (int i = 0; i < n; ++i) ids.append(1001 + i);
    return ids;
}

TEST(BetItemSlots, PagesByFourOverTheOwnItems) {
    struct Case {
        int items;
        int pagesOn;          // pages turned forward from the first
        QList<qint32> shown;  // the four paged
        bool back, on;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}, false, false},
        {3, 0, {1001, 1002, 1003, 0}, false, false},
        {4, 0, {1001, 1002, 1003, 1004}, false, false},
        {5, 0, {1001, 1002, 1003, 1004}, false, true},
        {5, 1, {1005, 0, 0, 0}, true, false},
        {9, 2, {1009, 0, 0, 0}, true, false},
        {9, 3, {1009, 0, 0, 0}, true, false},  // no page past the last
    };
    for (const Case& c : cases) {
        TKXBetItemSlots paged;
        paged.setItems(items(c.items));
        for (int i = 0; i < c.pagesOn; ++i) paged.pageOn();
        QList<qint32> shown;
        for (int s = 0; s < TKXBetItemSlots::kSlots; ++s) shown.append(paged.itemAt(s));
        EXPECT_EQ(shown, c.shown) << c.items << " items, " << c.pagesOn << " pages on";
        EXPECT_EQ(paged.canPageBack(), c.back) << c.items;
        EXPECT_EQ(paged.canPageOn(), c.on) << c.items;
    }
}

TEST(BetItemSlots, AChoiceFollowsItsItemAcrossPagesAndGoesWithIt) {
    TKXBetItemSlots paged;
    paged.setItems(items(6));
    EXPECT_EQ(paged.do_SelOne_Sts(2, true), 1003);
    EXPECT_EQ(paged.chosenSlot(), 2);
    paged.pageOn();
    EXPECT_EQ(paged.chosenSlot(), -1);  // not on this page, still chosen
    EXPECT_EQ(paged.bet_stsid(), 1003);
    EXPECT_EQ(paged.do_SelOne_Sts(3, true), 0);  // an empty slot chooses nothing
    EXPECT_EQ(paged.bet_stsid(), 0);
    paged.pageBack();
    paged.do_SelOne_Sts(0, true);
    EXPECT_EQ(paged.do_SelOne_Sts(0, false), 0);
    paged.do_SelOne_Sts(1, true);
    // The chosen item used up: nothing stays chosen; the others keep their order.
    paged.setItems({1001, 1003});
    EXPECT_EQ(paged.bet_stsid(), 0);
    EXPECT_EQ(paged.itemAt(1), 1003);
}

TEST(BetItemSlots, APagePastTheItemsCanStillBeLeft) {
    // Items used up while the second page shows: the way back stays open.
    TKXBetItemSlots paged;
    paged.setItems(items(5));
    ASSERT_TRUE(paged.pageOn());
    paged.setItems(items(3));
    EXPECT_EQ(paged.itemAt(0), 0);
    EXPECT_TRUE(paged.canPageBack());
    EXPECT_TRUE(paged.pageBack());
    EXPECT_EQ(paged.itemAt(0), 1001);
    EXPECT_FALSE(paged.pageBack());
}

}  // namespace
