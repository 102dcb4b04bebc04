// The registration status reports: totals of the personal score contests
// and the registrations a score contest needs.

#include "client/contest/TZkCtRgsStsInfoLstMng.h"

#include <gtest/gtest.h>

namespace {

TZkCtRgsStsInfo entry(qint32 id, qint32 registered, qint32 limit) {
    TZkCtRgsStsInfo e;
    e.rgs_id = id;
    e.rgs_nowct = registered;
    e.rgs_rstct = limit;
    return e;
}

TEST(RegistrationStatus, TotalsCountPersonalLevelsOfTheirGameOnly) {
    TZkCtRgsStsInfoLstMng mng;
    for (const auto& e : {entry(1007, 5, 99), entry(1014, 2, 99), entry(4031, 40, 99), entry(3, 1, 8),
                          entry(5001, 7, 99), entry(-3, 1, 99)})
        mng.add_rgsif(e);
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(1), 7);
    // Level 31 of gomoku is a group registration; ids out of range count as Go.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(4), 0);
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(0), 9);
    // A later report of an id replaces its counts.
    mng.add_rgsif(entry(1007, 1, 99));
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(1), 3);
}

TEST(RegistrationStatus, NeededCountsComeFromTheLevelOfTheScoreOrDefaultToFour) {
    TZkCtRgsStsInfoLstMng mng;
    mng.add_rgsif(entry(2000 + 3, 0, 16));
    mng.add_rgsif(entry(2000 + 33, 0, 6));
    EXPECT_EQ(mng.get_PsScrCt_NeedCt(2, 0), 16);
    EXPECT_EQ(mng.get_PsScrCt_NeedCt(1, 0), TZkCtRgsStsInfoLstMng::kDefaultNeed);
    EXPECT_EQ(mng.get_GrpScrCt_NeedCt(2, 3), 6);
    EXPECT_EQ(mng.get_GrpScrCt_NeedCt(2, 9), TZkCtRgsStsInfoLstMng::kDefaultNeed);
}

}  // namespace
