// The registration status reports: totals of the personal score contests
// and the registrations a score contest needs.

#include "client/contest/TKXZKCntListModels.h"
#include "client/contest/TZkCtRgsStsInfoLstMng.h"
#include "client/contest/TZkCtRgsStsListModel.h"
#include "tests/client/model/FakeModelServices.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// An id holds the game in its thousands and the level in the rest: 1007 is level 7 of game 1, 4031
// is level 31 of game 4.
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
    // 1007 and 1014 belong to game 1: 5 + 2 = 7.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(1), 7);
    // Level 31 of gomoku is a group registration; ids out of range count as Go.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(4), 0);
    // Id 3 is a level of game 0, and 5001 and -3 fall back to it: 1 + 7 + 1 = 9.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(0), 9);
    // A later report of an id replaces its counts.
    mng.add_rgsif(entry(1007, 1, 99));
    // The 5 of id 1007 is replaced, not added to: 1 + 2 = 3.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(1), 3);
}

TEST(RegistrationStatus, NeededCountsComeFromTheLevelOfTheScoreOrDefaultToFour) {
    TZkCtRgsStsInfoLstMng mng;
    mng.add_rgsif(entry(2000 + 3, 0, 16));
    mng.add_rgsif(entry(2000 + 33, 0, 6));
    // Score 0 falls in level 3, so the limit of id 2003 is the answer. Game 1 has no report at all
    // and gets the default.
    EXPECT_EQ(mng.get_PsScrCt_NeedCt(2, 0), 16);
    EXPECT_EQ(mng.get_PsScrCt_NeedCt(1, 0), TZkCtRgsStsInfoLstMng::kDefaultNeed);
    // The group lookup finds id 2033 for 3; for 9 no stored report matches, hence the default.
    EXPECT_EQ(mng.get_GrpScrCt_NeedCt(2, 3), 6);
    EXPECT_EQ(mng.get_GrpScrCt_NeedCt(2, 9), TZkCtRgsStsInfoLstMng::kDefaultNeed);
}


// The hall's list over the reports.

struct StatusList : ::testing::Test {
    FakeModelServices services;
    TZkCtRgsStsInfoLstMng mng;
    TZkCtRgsStsListModel model{mng, true};
    // Stores the entries before the list sees them, so that totals and rows start from the same
    // report. Tests that change a single entry keep this order by hand.
    void report(const std::vector<TZkCtRgsStsInfo>& entries) {
        for (const auto& e : entries) mng.add_rgsif(e);
        model.add_RgsInfo(entries);
    }
    // Gives the ids in row order, which lets a test check the sorting with one comparison.
    std::vector<qint32> ids() const {
        std::vector<qint32> out;
        for (int r = 0; r < model.rowCount(); ++r) out.push_back(model.idAt(r));
        return out;
    }
    // A missing row gives a text of its own, because an empty string is a valid cell, as in the
    // level column of id 5000.
    QString cell(qint32 id, int column) const {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.idAt(r) == id) return model.data(model.index(r, column), Qt::DisplayRole).toString();
        return QStringLiteral("<no row>");
    }
};

TEST_F(StatusList, RowsShowKindGameLevelAndCountsMostRegisteredFirst) {
    report({entry(1007, 5, 99), entry(4031, 40, 99), entry(3, 5, 8), entry(5000, 1, 2)});
    // Equal counts by ascending id.
    EXPECT_EQ(ids(), (std::vector<qint32>{4031, 3, 1007, 5000}));
    struct Case {
        qint32 id;
        const char* kind;
        const char* level;
        int icon;
        const char* counts[2];
    };
    // Id 5000 is taken as game 4 here, so it has the same icon 30 as 4031.
    const Case cases[] = {{1007, "[ZKCNT_TPPSSCR]", "[ZKCNT_PSUNTLEV_2]", 10, {"5", "99"}},
                          {4031, "[ZKCNT_TPUTSCR]", "[ZKCNT_PSUNTLEV_1]", 30, {"40", "99"}},
                          {3, "[ZKCNT_TPPSSCR]", "[ZKCNT_PSUNTLEV_1]", 9, {"5", "8"}},
                          // Level 1000 is no contest: its kind shows as a number, no level text.
                          {5000, "-1", "", 30, {"1", "2"}}};
    for (const Case& c : cases) {
        EXPECT_EQ(cell(c.id, 1), QLatin1String(c.kind)) << c.id;
        EXPECT_EQ(cell(c.id, 3), QLatin1String(c.level)) << c.id;
        EXPECT_EQ(cell(c.id, 4), QLatin1String(c.counts[0])) << c.id;
        EXPECT_EQ(cell(c.id, 5), QLatin1String(c.counts[1])) << c.id;
        const std::vector<qint32> all = ids();
        // The sort decides the row, not the order of the report, so the row is looked up by id.
        const int row = int(std::find(all.begin(), all.end(), c.id) - all.begin());
        EXPECT_EQ(model.data(model.index(row, 2), TKXZKListRole::Icon).toInt(), c.icon) << c.id;
    }
    // The second constructor argument sets the width of column 1: 218 for true, 118 for false.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, TKXZKListRole::Width).toInt(), 218);
    TZkCtRgsStsListModel hall(mng, false);
    EXPECT_EQ(hall.headerData(1, Qt::Horizontal, TKXZKListRole::Width).toInt(), 118);
}

// Rows alternate their background: even rows RGB (238, 253, 243), odd ones RGB (255, 240, 240).
TEST_F(StatusList, RowsAlternateTheirBackground) {
    report({entry(1007, 5, 8), entry(1014, 2, 8), entry(4031, 1, 8)});
    ASSERT_EQ(model.rowCount(), 3);
    // Blue sits in the high byte and red in the low one, so the even colour is 0xF3FDEE and the
    // odd one 0xF0F0FF.
    const quint32 even = (243u << 16) | (253u << 8) | 238u, odd = (240u << 16) | (240u << 8) | 255u;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            EXPECT_EQ(model.index(r, c).data(TKXZKListRole::Background).toUInt(), r % 2 == 0 ? even : odd) << r;
}

TEST_F(StatusList, AWholeReportReplacesTheRowsButNotTheTotals) {
    report({entry(1007, 5, 99), entry(1003, 2, 99), entry(7, 1, 99)});
    report({entry(1003, 4, 99)});
    EXPECT_EQ(ids(), std::vector<qint32>{1003});
    // 1007 lost its row but still counts in the store: 5 + 4 = 9, with 1003 raised from 2 to 4.
    EXPECT_EQ(mng.get_UsRgsCnt_OneChs(1), 9);
    // An empty report changes nothing.
    model.add_RgsInfo({});
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(StatusList, OneEntryIsRewrittenInPlaceOrAppendedAndSorted) {
    report({entry(1007, 5, 99), entry(1003, 2, 99), entry(7, 1, 99)});
    int inserted = 0;
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    mng.add_rgsif(entry(7, 9, 99));
    // With false the row is rewritten where it stands: 7 now has the highest count, 9, yet stays
    // last. One change signal and no insertion is what a view may rely on.
    model.add_RgsInfo_One(7, false);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ids(), (std::vector<qint32>{1007, 1003, 7}));
    EXPECT_EQ(cell(7, 4), QStringLiteral("9"));
    // With true the list is sorted again, and 7 moves to the top.
    model.add_RgsInfo_One(7, true);
    EXPECT_EQ(ids(), (std::vector<qint32>{7, 1007, 1003}));
    mng.add_rgsif(entry(2005, 3, 99));
    // A stored id without a row is inserted once and sorted in: its 3 goes between 5 and 2.
    model.add_RgsInfo_One(2005, true);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(ids(), (std::vector<qint32>{7, 1007, 2005, 1003}));
    // An id that is not stored gets no row.
    model.add_RgsInfo_One(3333, true);
    EXPECT_EQ(model.rowCount(), 4);
    model.del_all();
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace

namespace {

// The last free place of a personal score contest is announced; nothing else is.
TEST(RegistrationStatusNote, OnlyOnePlaceLeftOfAPersonalLevelGivesTheNote) {
    FakeModelServices services;
    // The first placeholder appears twice, so the note is right only if both places are filled.
    services.setText(QStringLiteral("ZKCNT_MSG_PSRGSNOTE"), QStringLiteral("%1%/%2%/%1%"));
    // One place is left at 98 of 99 and at 7 of 8. No note comes with two places or none left, nor
    // for a group level (31), for level 0 or for an id out of range (5001), even when one place is
    // left there.
    const struct {
        qint32 id, registered, limit;
        const char* note;
    } cases[] = {{3, 98, 99, "[CAP_CPGO_AB]/[ZKCNT_PSUNTLEV_1]/[CAP_CPGO_AB]"},
                 {1007, 7, 8, "[CAP_CPCCHS_AB]/[ZKCNT_PSUNTLEV_2]/[CAP_CPCCHS_AB]"},
                 {3, 97, 99, ""},
                 {3, 99, 99, ""},
                 {31, 98, 99, ""},
                 {0, 3, 4, ""},
                 {5001, 3, 4, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(get_RsgLimitOneStr(entry(c.id, c.registered, c.limit)), QLatin1String(c.note))
            << c.id << " " << c.registered;
}

}  // namespace
