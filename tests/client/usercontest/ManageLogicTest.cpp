// The window-free rules of the contest management dialog: page buttons by
// kind and stage, which pairings a game operation takes, the investment
// assignment, the kind-14 destinations, the balancing move and the detail
// flags of the own contests.

#include <gtest/gtest.h>

#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/usercontest/TKXZKCsmCntMngLogic.h"

namespace {

using namespace usercontest;

// Each case gives the states of the seven buttons as a string and the page to open. Buttons count
// from 1, the string from 0: "0100011" enables 2, 6 and 7, and page 6 is one of them. In these
// cases the chosen page has an enabled button, which a change to the table should keep.
TEST(ManageLogic, PageButtonsFollowKindAndStage) {
    const struct {
        qint32 kind, stage;
        bool arrange;
        const char* on;  // buttons 1..7, '1' enabled
        qint32 page;
    } cases[] = {
        {12, kStageRegister, false, "1110000", 1},
        {11, kStagePlaying, true, "1100111", 5},  // kind 11 has no pairing page
        {12, kStagePlaying, true, "1101111", 4},
        {14, kStagePlaying, false, "1101111", 5},
        {15, kStageOver, false, "0100011", 6},
        {13, kStagePlaying, false, "1111111", 4},
        {16, kStagePlaying, true, "1110111", 1},
        {16, kStageOver, false, "0000011", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.stage);
        const MngPageButtons b = mngPageButtons(c.kind, c.stage, c.arrange);
        EXPECT_EQ(b.page, c.page);
        for (int i = 0; i < kMngPages; ++i) EXPECT_EQ(b.on[size_t(i)], c.on[i] == '1') << "button " << i + 1;
    }
    // An unknown stage chooses no page, so the buttons keep their states.
    EXPECT_EQ(mngPageButtons(12, 0, true).page, 0);
}

// Sets just the id and the status, the two fields these tests depend on; the others keep their
// defaults.
TKXZKCntUsVsTableInfo pairing(const char* id, qint32 status) {
    TKXZKCntUsVsTableInfo p;
    p.usvt_gmid = QString::fromLatin1(id);
    p.usvt_gmstus = status;
    return p;
}

// Opening rooms takes the statuses 0 and 2 and passes over 3 and 4, while getting games ready also
// takes 3. Withdrawing needs status 3 and ends at the first pairing without it: in b, a, d the
// second has status 0, so d is not sent although its own status would allow it. A null pointer
// among the checked pairings is skipped.
TEST(ManageLogic, GameOperationsTakeThePairingsTheirStatusAllows) {
    const TKXZKCntUsVsTableInfo a = pairing("a", 0), b = pairing("b", 3), c = pairing("c", 4), d = pairing("d", 3),
                                e = pairing("e", 2);
    const struct {
        qint32 op;
        std::vector<const TKXZKCntUsVsTableInfo*> checked;
        QStringList sent;
    } cases[] = {
        {kOpenRooms, {&a, &b, &c, &e}, {"a", "e"}},
        {kGamesReady, {&a, &b, &c, &e}, {"a", "b", "e"}},
        // Withdrawing stops at the first checked pairing without an open room.
        {kWithdrawRooms, {&b, &a, &d}, {"b"}},
        {kWithdrawRooms, {&a, &b}, {}},
        {kOpenRooms, {&c, nullptr}, {}},
    };
    for (const auto& t : cases) EXPECT_EQ(pairingsFor(t.op, t.checked), t.sent) << t.op;
}

// The limit lies between 3 and 4. The check boxes of the pairing list model follow another rule,
// refusing status 3 and accepting 5 and 8, so the two must not be swapped.
TEST(ManageLogic, OnlyPairingsNotPlayedOrKeptMayBeChecked) {
    const struct {
        qint32 status;
        bool may;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {8, false}};
    for (const auto& c : cases) {
        const TKXZKCntUsVsTableInfo p = pairing("x", c.status);
        EXPECT_EQ(mayCheckPairing(&p), c.may) << c.status;
    }
    EXPECT_FALSE(mayCheckPairing(nullptr));
}

// Kind 14 sends the list index plus one, so index 2 gives "3". The last entry, index count - 1,
// and an index of -1, where nothing is chosen, give "0". Kind 15 ignores the index: it sends the
// nickname if one is named and otherwise "0", even when a nickname is passed along.
TEST(ManageLogic, TheAssignmentNamesASideAnEntrantOrNone) {
    const struct {
        qint32 kind;
        bool named;
        const char* nick;
        qint32 index, count;
        const char* sent;
    } cases[] = {
        {14, false, "", 2, 5, "3"},  // third side of four, then "none"
        {14, false, "", 4, 5, "0"},  // the last entry is "none"
        {12, false, "", -1, 3, "0"}, {15, true, "棋友丙", 0, 0, "棋友丙"}, {15, false, "棋友丙", 0, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ivtAssignment(c.kind, c.named, QString::fromUtf8(c.nick), c.index, c.count),
                  QString::fromUtf8(c.sent));
}

// The destination list leaves out the source, so positions from the source on shift by one more.
// With source 2 of 4 the positions 0, 1 and 2 mean groups 1, 3 and 4. Position 2 with source 3 of
// 3 would be group 4, which does not exist, and gives 0, as does position -1.
TEST(ManageLogic, GroupDestinationsSkipTheSource) {
    const struct {
        qint32 source, position, groups, dest;
    } cases[] = {{2, 0, 4, 1}, {2, 1, 4, 3}, {2, 2, 4, 4}, {3, 1, 3, 2}, {3, 2, 3, 0}, {1, -1, 4, 0}};
    for (const auto& c : cases) EXPECT_EQ(gpgDestination(c.source, c.position, c.groups), c.dest);
}

// Half the difference is rounded down: 7 against 2 differ by 5, so 2 move and leave 5 against 4. A
// difference of 1 moves nobody, and source and destination are then 0 as well.
TEST(ManageLogic, BalancingMovesHalfTheDifferenceFromTheLargerSide) {
    const struct {
        qint64 one, two;
        qint32 source, dest, count;
    } cases[] = {{7, 2, 1, 2, 2}, {2, 7, 2, 1, 2}, {5, 4, 0, 0, 0}, {3, 3, 0, 0, 0}, {0, 2, 2, 1, 1}};
    for (const auto& c : cases) {
        const SideMove m = balanceSides(c.one, c.two);
        EXPECT_EQ(m.count, c.count);
        EXPECT_EQ(m.source, c.source);
        EXPECT_EQ(m.destination, c.dest);
    }
}

// Without any marks everything counts as arrived, so a user without own contests is not kept
// waiting. One mark still at false is enough to hold the answer back.
TEST(ManageLogic, DetailFlagsTellWhenEveryOwnContestArrived) {
    TKXZKCsmCntReqMarks marks;
    EXPECT_TRUE(marks.Is_AllCmClrReqOver());
    marks.putReqMkToLst("a", true);
    marks.putReqMkToLst("b", false);
    EXPECT_FALSE(marks.Is_AllCmClrReqOver());
    EXPECT_FALSE(marks.upd_ClrIfReqOver("other"));
    // Starts as true so that the false expected below must have been written by the call. The
    // return value is false both for an unknown contest and for a pending one; this flag tells
    // them apart.
    bool listed = true;
    EXPECT_FALSE(marks.Is_ReqClrIfOver("other", listed));
    EXPECT_FALSE(listed);
    EXPECT_FALSE(marks.Is_ReqClrIfOver("b", listed));
    EXPECT_TRUE(listed);
    // True means that the contest was listed and is now marked, which completes the set; the
    // unknown id above returned false.
    EXPECT_TRUE(marks.upd_ClrIfReqOver("b"));
    EXPECT_TRUE(marks.Is_AllCmClrReqOver());
}

}  // namespace
