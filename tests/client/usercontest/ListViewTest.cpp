#include "UserContestFixture.h"

#include "client/usercontest/TKXZKCsmCntListModel.h"

#include <QFont>

#include <gtest/gtest.h>

using namespace uctest;
using L = TKXZKCsmCntListModel::Layout;

namespace {

QStringList column(const TKXZKCsmCntListModel& m, int col) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.index(r, col).data().toString();
    return out;
}

}  // namespace

TEST(UserContestListViews, ColumnsStretchToTheListWidth) {
    Contest t(12, 2);
    EXPECT_EQ(TKXZKCsmCntListModel(L::CsmJitMny, t.env, 300).columnWidths(), QList<int>({1, 106, 164}));
    EXPECT_EQ(TKXZKCsmCntListModel(L::CsmJitMny, t.env, 150).columnWidths(), QList<int>({1, 106, 60}));
}

TEST(UserContestListViews, RowsInTheLayoutsOrder) {
    Contest t(15, 3);
    t.enter("a", "A", "0");
    t.enter("b", "B", "0");
    t.rec.zkcsmct_usermap.at("a").csmctuser_score = 15;
    t.rec.zkcsmct_usermap.at("b").csmctuser_score = 40;
    t.rec.zkcsmct_usermap.at("b").csmctuser_seqnum = 1;
    TKXZKCsmCntListModel users(L::RgsUsLst_Prt, t.env, 300);
    std::vector<const TKXZKCsmCntUserInfo*> all;
    for (const auto& [id, e] : t.rec.zkcsmct_usermap) all.push_back(&e);
    users.addDtToLstVw_RgsUsLst(all);
    EXPECT_EQ(column(users, 1), QStringList({"B", "A"}));
    EXPECT_EQ(column(users, 2), QStringList({"4", "1.5"}));
    EXPECT_EQ(column(users, 3), QStringList({"1", "-"}));

    t.invest("i1", "Ivy", 20000, "B");
    t.invest("i2", "Jo", 50000, "A");
    TKXZKCsmCntListModel money(L::CsmJitMny, t.env, 300);
    TKXZKCsmCntClrOpe ope(t.rec, t.env);
    EXPECT_EQ(money.addDtToLstVw_CsmJitMny_Sum(ope.get_JtMnyLst(0)), 70000);
    EXPECT_EQ(column(money, 2), QStringList({"50,000", "20,000"}));

    auto rows = std::vector<TKXZKCntUsVsTableInfo>{row("g~2", 1, "a", "b", 5), row("g~1", 1, "c", "d", 3),
                                                    row("g~1", 2, "me", "e", 8)};
    std::vector<const TKXZKCntUsVsTableInfo*> pairs;
    for (const auto& r : rows) pairs.push_back(&r);
    TKXZKCsmCntListModel table(L::VtbIfLst, t.env, 500);
    table.addDtToLstVw_VtbIfLst(pairs);
    EXPECT_EQ(column(table, 1), QStringList({"2", "1", "1"}));
    EXPECT_EQ(column(table, 2), QStringList({"ME", "C", "A"}));
    EXPECT_TRUE(table.index(0, 1).data(Qt::FontRole).value<QFont>().bold());  // the own pairing
    EXPECT_FALSE(table.index(1, 1).data(Qt::FontRole).isValid());
}

TEST(UserContestListViews, OnlyFinishedOrKeptGamesStayChecked) {
    Contest t(15, 3);
    auto rows = std::vector<TKXZKCntUsVsTableInfo>{row("g~1", 1, "a", "b", 3), row("g~2", 1, "c", "d", 5),
                                                    row("g~3", 1, "e", "f", 8)};
    std::vector<const TKXZKCntUsVsTableInfo*> pairs;
    for (const auto& r : rows) pairs.push_back(&r);
    TKXZKCsmCntListModel table(L::VtbIfLst, t.env, 500);
    table.addDtToLstVw_VtbIfLst(pairs);
    EXPECT_FALSE(table.setData(table.index(1, 0), Qt::Checked, Qt::CheckStateRole));  // no check boxes yet
    table.VtbLstVw_DoIsCheckShow(true);
    EXPECT_EQ(table.columnWidths().at(0), 20);
    EXPECT_FALSE(table.setData(table.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(table.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    table.VtbLstVw_DoSelAllOrNot(true);
    EXPECT_EQ(table.VtbLstVw_GetChkSelAll(), QStringList({"g~2", "g~3"}));
}

TEST(UserContestListViews, WhatMayBeExported) {
    Contest t(12, 2);
    t.rec.zkcsmct_name = "Cup";
    QString text;
    EXPECT_FALSE(canDtOut_CntUsLst(t.rec, t.env, text));
    EXPECT_EQ(keyOf(text), "DTT_MSG_NODTT");
    t.enter("a", "A", "1");
    EXPECT_TRUE(canDtOut_CntUsLst(t.rec, t.env, text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("『 Cup 』 ZKCSMCT_UIF_USER")));
    t.invest("i", "I", 10000, "1");
    EXPECT_FALSE(canDtOut_IjtInfoLst(t.rec, t.env, text));  // others may not invest
    t.rec.zkcsmct_pmtjnvnt = true;
    EXPECT_TRUE(canDtOut_IjtInfoLst(t.rec, t.env, text));
}
