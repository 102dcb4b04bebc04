/*
 * Checks the prize table of a contest: the rows each kind starts with, the limits on a single row,
 * the changes to neighbouring rows in a knockout table and the check of the whole table. The rows
 * live in a TKXZKCsmCntRwdMng map from row number to prize, and TKXZKCsmCntRwdOpe works on that
 * map, so tests can also write to it directly to set up states. Refusals are compared by the key
 * of their message.
 */
#include "UserContestFixture.h"

#include <gtest/gtest.h>

using namespace uctest;

namespace {

// Reduces the rows to number and amount, so a whole table can be compared at once and a surplus or
// missing row fails too.
std::map<qint32, qint32> coppers(const TKXZKCsmCntRwdMng& mng) {
    std::map<qint32, qint32> out;
    for (const auto& [seq, row] : mng.Rwd_ListMap) out[seq] = row.rwd_cop;
    return out;
}

}  // namespace

TEST(UserContestRewards, DefaultRowsPerKind) {
    Contest t(12, 2);
    // Set before ini_Default because it decides how many round rows there are: 3 gives -3, -2 and
    // -1.
    t.rules.csmus_pdb_maxrnd = 3;
    TKXZKCsmCntRwdMng mng;
    TKXZKCsmCntRwdOpe ope(mng, t.env);
    ope.ini_Default(12);
    EXPECT_EQ(coppers(mng), (std::map<qint32, qint32>{{-3, 0}, {-2, 0}, {-1, 0}, {1, 10000}, {2, 5000}}));
    std::vector<qint32> order;
    for (const auto* row : ope.get_AllRwdInfo_Pdb()) order.push_back(row->rwd_seq);
    // The places come first and then the rounds from -3 up, unlike the map, which sorts the
    // negative numbers to the front.
    EXPECT_EQ(order, (std::vector<qint32>{1, 2, -3, -2, -1}));
    // Filling again replaces the table: row 2 and the negative rows of kind 12 are gone.
    ope.ini_Default(15);
    EXPECT_EQ(coppers(mng), (std::map<qint32, qint32>{{0, 0}, {1, 10000}}));
    ope.ini_Default(16);
    EXPECT_TRUE(mng.Rwd_ListMap.empty());
}

TEST(UserContestRewards, OneRowChecksByKind) {
    struct Case {
        qint32 kind, seq, copper;
        // An empty string means a refusal without a message. Its key then equals that of a stored
        // row, so ok and the returned pointer have to tell the two apart.
        const char* refusal;  // nullptr: stored
    };
    const Case cases[] = {
        {11, 1, 20000, nullptr},
        {11, 1, 15000, "ZKCSMCT_FD_RWDFQS"},
        {11, 2, 1500, "ZKCSMCT_FD_RWDUNT"},
        {11, 3, 1000, ""},
        {12, 1, 9000, "ZKCSMCT_FD_RWDPSD"},
        {12, -2, 3000, nullptr},
        {13, 1, 1000, nullptr},
        {14, 3, 1001, "ZKCSMCT_FD_RWDUNT"},
        {15, 1, 10000, nullptr},
        {16, 4, 1000, "ZKCSMCT_MSG_PLGRDER"},
        {16, 3, 1000, nullptr},
        {12, 1, 2000001000, "ZKCSMCT_FD_MAXSIG"},
    };
    for (const Case& c : cases) {
        Contest t(c.kind, 2);
        TKXZKCsmCntRwdMng mng;
        mng.CsmCt_Type = c.kind;
        // Bounds the rows of kind 16: row 3 is accepted and row 4 refused.
        mng.Plg_Rnd = 3;
        QString msg;
        bool ok = false;
        const TKXZKCsmCntRwdInfo row{c.seq, c.copper, 0};
        const TKXZKCsmCntRwdInfo* stored = TKXZKCsmCntRwdOpe(mng, t.env).add_OneRwdInfo(&row, msg, ok);
        EXPECT_EQ(ok, c.refusal == nullptr) << c.kind << " row " << c.seq;
        EXPECT_EQ(stored != nullptr, c.refusal == nullptr) << c.kind << " row " << c.seq;
        EXPECT_EQ(keyOf(msg), c.refusal ? c.refusal : "") << c.kind << " row " << c.seq;
    }
    // A place without prize is dropped, not stored.
    Contest t(15, 2);
    TKXZKCsmCntRwdMng mng;
    TKXZKCsmCntRwdOpe ope(mng, t.env);
    ope.ini_Default(15);
    mng.Rwd_ListMap[2] = {2, 5000, 0};
    QString msg;
    bool ok = false;
    // An amount of 0 removes the existing row 2. The call returns nullptr while ok is true, so a
    // null result alone does not mean a refusal.
    const TKXZKCsmCntRwdInfo none{2, 0, 0};
    EXPECT_EQ(ope.add_OneRwdInfo(&none, msg, ok), nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(mng.Rwd_ListMap.count(2), 0u);
}

TEST(UserContestRewards, KnockoutRowsKeepTheirOrder) {
    Contest t(12, 2);
    t.rules.csmus_pdb_maxrnd = 3;
    TKXZKCsmCntRwdMng mng;
    TKXZKCsmCntRwdOpe ope(mng, t.env);
    ope.ini_Default(12);
    bool ok = false;
    QString msg;
    const TKXZKCsmCntRwdInfo round{-2, 8000, 0};  // above the second prize of 5000
    ope.add_OneRwdInfo_Pdb(&round, ok, msg);
    EXPECT_TRUE(ok);
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_FD_PBAST");
    // The table must not rise along 1, 2, -3, -2, -1. Setting -2 to 8000 therefore lifts row 2
    // from 5000 and row -3 from 0 to 8000, while 10000 is high enough and -1, further down, stays
    // at 0. The call succeeds, and its message tells of the adjustment.
    EXPECT_EQ(coppers(mng), (std::map<qint32, qint32>{{-3, 8000}, {-2, 8000}, {-1, 0}, {1, 10000}, {2, 8000}}));
    const TKXZKCsmCntRwdInfo first{1, 10000, 0};
    ope.add_OneRwdInfo_Pdb(&first, ok, msg);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(ope.check_IsVad(msg)) << msg.toStdString();
    // Written straight into the map, because add_OneRwdInfo_Pdb would adjust the other rows. Now
    // -1 with 9000 lies above -2 with 8000.
    mng.Rwd_ListMap[-1].rwd_cop = 9000;
    EXPECT_FALSE(ope.check_IsVad(msg));
    EXPECT_EQ(keyOf(msg), "ZKCSMCT_FD_STBORD");
}

TEST(UserContestRewards, WholeTableChecks) {
    // The refusal is read as in the single-row test. For kind 15 row 0 is the lower limit for the
    // places, so 2000 under a row 0 of 3000 fails. An empty table is valid for kind 16, while kind
    // 17 is refused without a message.
    struct Case {
        qint32 kind;
        std::map<qint32, qint32> rows;
        const char* refusal;
    };
    const Case cases[] = {
        {11, {{1, 20000}, {2, 5000}}, nullptr},
        {11, {{1, 10000}, {2, 20000}}, "ZKCSMCT_FD_STBORD"},
        {13, {{1, 500}}, "ZKCSMCT_FD_RWDGPD"},
        {14, {{1, 3000}, {2, 2000}, {3, 2000}, {4, 3000}}, "ZKCSMCT_FD_STBORD"},
        {15, {{0, 1000}, {1, 10000}, {2, 5000}, {3, 2000}}, nullptr},
        {15, {{0, 1000}, {1, 10000}, {3, 2000}}, "ZKCSMCT_FD_STBORD"},  // row 2 missing
        {15, {{0, 3000}, {1, 10000}, {2, 2000}}, "ZKCSMCT_FD_STBORD"},  // below the others' row
        {16, {}, nullptr},
        {17, {}, ""},
    };
    for (const Case& c : cases) {
        // The contest stays at kind 12 throughout; the kind to check comes from CsmCt_Type.
        Contest t(12, 2);
        TKXZKCsmCntRwdMng mng;
        mng.CsmCt_Type = c.kind;
        for (const auto& [seq, cop] : c.rows) mng.Rwd_ListMap[seq] = {seq, cop, 0};
        QString msg;
        EXPECT_EQ(TKXZKCsmCntRwdOpe(mng, t.env).check_IsVad(msg), c.refusal == nullptr) << c.kind;
        EXPECT_EQ(keyOf(msg), c.refusal ? c.refusal : "") << c.kind;
    }
}
