/*
 * Fills the contest list models with hand-made entrants, investments and pairings and checks what
 * a view would get from them: texts, order, column widths, fonts, colours, icons and check marks.
 * Each test builds a model for one layout, passes it pointers to rows that the test itself owns,
 * and reads the cells back through the model index. Callbacks in the contest's environment stand
 * in for the icon list and the hall's presence list. The export checks at the same level are
 * tested on the contest record, without a model.
 */
#include "UserContestFixture.h"

#include "client/usercontest/TKXZKCsmCntListModel.h"
#include "tests/client/model/FakeModelServices.h"

#include <QColor>
#include <QFont>
#include <QIcon>

#include <gtest/gtest.h>

using namespace uctest;
using L = TKXZKCsmCntListModel::Layout;

namespace {

// Display texts of one column from top to bottom, so a single comparison checks the content and
// the row order together.
QStringList column(const TKXZKCsmCntListModel& m, int col) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.index(r, col).data().toString();
    return out;
}

}  // namespace

// At 300 the widths add up to 271, which leaves 29 unused, and the last column takes 164. The same
// sum at 150 would leave 14 for it, yet 60 is expected, so the columns then add up to 167 and
// exceed the list.
TEST(UserContestListViews, ColumnsStretchToTheListWidth) {
    Contest t(12, 2);
    EXPECT_EQ(TKXZKCsmCntListModel(L::CsmJitMny, t.env, 300).columnWidths(), QList<int>({1, 106, 164}));
    EXPECT_EQ(TKXZKCsmCntListModel(L::CsmJitMny, t.env, 150).columnWidths(), QList<int>({1, 106, 60}));
}

TEST(UserContestListViews, RowsInTheLayoutsOrder) {
    Contest t(15, 3);
    t.enter("a", "A", "0");
    t.enter("b", "B", "0");
    // This layout shows scores in tenths: 15 appears as 1.5 and 40 as 4, without a trailing zero.
    t.rec.zkcsmct_usermap.at("a").csmctuser_score = 15;
    t.rec.zkcsmct_usermap.at("b").csmctuser_score = 40;
    // Only B gets a sequence number; A shows what stands in the column without one, a dash.
    t.rec.zkcsmct_usermap.at("b").csmctuser_seqnum = 1;
    TKXZKCsmCntListModel users(L::RgsUsLst_Prt, t.env, 300);
    // The map yields a before b, so the expected order B, A has to come from the model, which puts
    // the higher score first.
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
    // Filling the list also returns the total, here 20000 + 50000.
    EXPECT_EQ(money.addDtToLstVw_CsmJitMny_Sum(ope.get_JtMnyLst(0)), 70000);
    EXPECT_EQ(column(money, 2), QStringList({"50,000", "20,000"}));

    // The later round comes first, and within round 1 the game id decides, so g~1 stands above g~2
    // although it was passed after it.
    auto rows = std::vector<TKXZKCntUsVsTableInfo>{row("g~2", 1, "a", "b", 5), row("g~1", 1, "c", "d", 3),
                                                   row("g~1", 2, "me", "e", 8)};
    // The pointers refer to elements of rows, so rows must not grow once they are taken.
    std::vector<const TKXZKCntUsVsTableInfo*> pairs;
    for (const auto& r : rows) pairs.push_back(&r);
    TKXZKCsmCntListModel table(L::VtbIfLst, t.env, 500);
    table.addDtToLstVw_VtbIfLst(pairs);
    EXPECT_EQ(column(table, 1), QStringList({"2", "1", "1"}));
    EXPECT_EQ(column(table, 2), QStringList({"ME", "C", "A"}));
    // The pairing of "me" is the one in bold; the other rows return no font at all and leave the
    // choice to the view.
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
    // Until VtbLstVw_DoIsCheckShow turns the boxes on, a check is refused even for g~2, which may
    // be checked later.
    EXPECT_FALSE(table.setData(table.index(1, 0), Qt::Checked, Qt::CheckStateRole));  // no check boxes yet
    table.VtbLstVw_DoIsCheckShow(true);
    EXPECT_EQ(table.columnWidths().at(0), 20);
    // Status 3 refuses the check and the stored state stays unchecked; setData reports this by
    // returning false.
    EXPECT_FALSE(table.setData(table.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(table.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    table.VtbLstVw_DoSelAllOrNot(true);
    // Selecting all skips g~1 as well, so the rule for single checks also holds for the bulk call.
    EXPECT_EQ(table.VtbLstVw_GetChkSelAll(), QStringList({"g~2", "g~3"}));
}

TEST(UserContestListViews, WhatMayBeExported) {
    Contest t(12, 2);
    t.rec.zkcsmct_name = "Cup";
    // Carries two kinds of text: the reason after a refusal and the title of the export after a
    // success.
    QString text;
    EXPECT_FALSE(canDtOut_CntUsLst(t.rec, t.env, text));
    EXPECT_EQ(keyOf(text), "DTT_MSG_NODTT");
    t.enter("a", "A", "1");
    EXPECT_TRUE(canDtOut_CntUsLst(t.rec, t.env, text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("『 Cup 』 ZKCSMCT_UIF_USER")));
    t.invest("i", "I", 10000, "1");
    EXPECT_FALSE(canDtOut_IjtInfoLst(t.rec, t.env, text));  // others may not invest
    // With this flag set the same investment may be exported, so the refusal above came from the
    // contest's setting and not from an empty list.
    t.rec.zkcsmct_pmtjnvnt = true;
    EXPECT_TRUE(canDtOut_IjtInfoLst(t.rec, t.env, text));
}

namespace {

// The icon index a cell asks of the icon list, -1 for none.
qint32 iconAsked(const TKXZKCsmCntListModel& m, const TKXZKCsmCntEnv& env, QList<qint32>& asked, int row, int col) {
    asked.clear();
    m.index(row, col).data(Qt::DecorationRole);
    return asked.isEmpty() || !env.listIcon ? -1 : asked.last();
}

}  // namespace

TEST(UserContestListViews, EntrantsShowFlagsGroupLogosAndPresence) {
    FakeModelServices services;
    // Group 400 has a logo, at icon index 401. Group 401 has no entry, which the last case relies
    // on.
    services.groupLogos.insert(400, 401);
    Contest t(16, 3);
    QList<qint32> asked;
    t.env.listIcon = [&asked](qint32 index) {
        asked << index;
        return QIcon();
    };
    QStringList online{"a", "b", "c", "d"};
    // Captures the list by reference, so it must outlive the calls made through the environment.
    t.env.isOnline = [&online](const QString& id) { return online.contains(id); };
    const struct {
        const char* id;
        // Countries 100 and 399 show flags under their own numbers while 99 and 400 show none,
        // which marks both ends of the range. A group id takes precedence: country 120 gives way
        // to the logo, and an unknown group shows no icon even though country 399 has a flag.
        qint32 grp, cty, status;
        qint32 icon;
        // The hall's answer overrides the stored status: "f" is stored as waiting but is not
        // online and shows as absent, while "a" is stored as offline but is online and shows as
        // present.
        const char* presence;
        QColor colour;  // invalid: the list's own
    } cases[] = {
        // in the order of group and country
        {"b", 0, 99, 3, -1, "[ZKCNT_VTBST_5]", QColor(255, 0, 0)},
        {"c", 0, 100, 8, 100, "[USER_RMSTWAIT]", QColor(0, 0, 255)},
        {"e", 0, 399, 1, 399, "[USER_PSNOT]", QColor(128, 128, 128)},  // not in the hall's list
        {"f", 0, 400, 8, -1, "[USER_PSNOT]", QColor(128, 128, 128)},
        {"a", 400, 120, 4, 401, "[ZKCNT_GRPST_NULL]", QColor()},  // logo before flag; online again
        {"d", 401, 399, 1, -1, "[ZKCNT_GRPST_NULL]", QColor()},   // a group the window does not know
    };
    std::vector<TKXZKCsmCntUserInfo> entrants;
    for (const auto& c : cases) {
        TKXZKCsmCntUserInfo e = entrant(c.id, c.id, "0");
        e.csmctuser_grpid = c.grp;
        e.csmctuser_ctyid = c.cty;
        e.csmctuser_status = c.status;
        entrants.push_back(e);
    }
    // Taken in a second loop because push_back may move the elements and leave earlier pointers
    // dangling.
    std::vector<const TKXZKCsmCntUserInfo*> all;
    for (const auto& e : entrants) all.push_back(&e);
    TKXZKCsmCntListModel list(L::RgsUsLst_Plg, t.env, 600);
    // The order is chosen before the fill, so the rows are already sorted when they arrive.
    list.LstVw_ColumnClick(1);  // by group and country
    list.addDtToLstVw_RgsUsLst(all);
    ASSERT_EQ(list.rowCount(), 6);
    for (int r = 0; r < 6; ++r) {
        const auto& c = cases[r];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(list.index(r, 1).data().toString(), QString::fromLatin1(c.id));
        EXPECT_EQ(iconAsked(list, t.env, asked, r, 1), c.icon);
        EXPECT_EQ(iconAsked(list, t.env, asked, r, 2), -1);
        EXPECT_EQ(list.index(r, 5).data().toString(), QString::fromLatin1(c.presence));
        // A cell without a colour returns an invalid variant, which converts to a default QColor
        // and so equals the QColor() of the table.
        for (int col : {4, 5}) EXPECT_EQ(list.index(r, col).data(Qt::ForegroundRole).value<QColor>(), c.colour);
        EXPECT_FALSE(list.index(r, 3).data(Qt::ForegroundRole).isValid());
    }
    // Without the hall the stored presence stands.
    t.env.isOnline = nullptr;
    // Now status 4 decides for "a" and status 8 for "f", the reverse of what the list showed with
    // the hall's answer.
    EXPECT_EQ(usercontest::get_UsStus_Str(entrants[4], t.env), "[USER_PSNOT]");     // "a", stored offline
    EXPECT_EQ(usercontest::get_UsStus_Str(entrants[3], t.env), "[USER_RMSTWAIT]");  // "f", stored waiting
}

TEST(UserContestListViews, PairingsShowBothUsersAndTheWinner) {
    FakeModelServices services;
    services.groupLogos.insert(450, 412);
    Contest t(12, 3);
    QList<qint32> asked;
    t.env.listIcon = [&asked](qint32 index) {
        asked << index;
        return QIcon();
    };
    // A winner's icon is expected only at status 5 with winner 1 or 2: the first user's logo, 412,
    // or the second user's flag, 150. Status 5 without a winner and the statuses 3 and 8 give
    // none.
    const struct {
        qint32 status, winner;
        qint32 winnerIcon;
    } cases[] = {{5, 1, 412}, {5, 2, 150}, {5, 0, -1}, {3, 1, -1}, {8, 2, -1}};
    std::vector<TKXZKCntUsVsTableInfo> rows;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TKXZKCntUsVsTableInfo r = row("g", 1, "a", "b", cases[i].status);
        // Ids that rise with the index keep the rows in the order of the cases, so row r can be
        // compared with cases[r].
        r.usvt_gmid = QStringLiteral("g~%1").arg(i + 1);
        r.usvt_winner = cases[i].winner;
        // The first user has both a group and country 120, the second only a country, so one row
        // covers logo and flag.
        r.usvt_usgrpid_1 = 450;
        r.usvt_usctyid_1 = 120;
        r.usvt_usctyid_2 = 150;
        rows.push_back(r);
    }
    std::vector<const TKXZKCntUsVsTableInfo*> pairs;
    for (const auto& r : rows) pairs.push_back(&r);
    TKXZKCsmCntListModel table(L::VtbIfLst, t.env, 500);
    table.addDtToLstVw_VtbIfLst(pairs);
    for (int r = 0; r < table.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(iconAsked(table, t.env, asked, r, 2), 412);
        EXPECT_EQ(iconAsked(table, t.env, asked, r, 3), 150);
        EXPECT_EQ(iconAsked(table, t.env, asked, r, 4), cases[r].winnerIcon);
    }
}

TEST(UserContestListViews, AHeaderClickOrdersEveryList) {
    Contest t(12, 3);
    const struct {
        const char* id;
        qint32 score, rank;
    } people[] = {{"b", 7, 2}, {"c", 9, 0}, {"a", 8, 1}};
    for (const auto& p : people) {
        const TKXZKCsmCntUserInfo e = entrant(p.id, p.id, "1", p.score, p.rank);
        t.rec.add_OneRgsUsInfo(&e);
    }
    std::vector<const TKXZKCsmCntUserInfo*> all;
    for (const auto& [id, e] : t.rec.zkcsmct_usermap) all.push_back(&e);
    TKXZKCsmCntListModel users(L::RgsUsLst, t.env, 300);
    users.addDtToLstVw_RgsUsLst(all);
    // The clicks build on each other, so their order matters: the second nick click reverses the
    // first, and the blank column keeps the score order left by the click before it. Rank 0 means
    // unranked, which puts "c" behind the ranks 1 and 2.
    const struct {
        int column;
        QStringList nicks;
    } clicks[] = {
        {1, {"a", "b", "c"}},  // nick ascending
        {1, {"c", "b", "a"}},  // the same column turns the direction
        {3, {"a", "b", "c"}},  // rank ascending, unranked last
        {2, {"b", "a", "c"}},  // score ascending
        {0, {"b", "a", "c"}},  // the blank column orders nothing
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(k.column);
        users.LstVw_ColumnClick(k.column);
        EXPECT_EQ(column(users, 1), k.nicks);
    }
    // Kept for the next fill.
    users.addDtToLstVw_RgsUsLst(all);
    EXPECT_EQ(column(users, 1), QStringList({"b", "a", "c"}));

    auto rows = std::vector<TKXZKCntUsVsTableInfo>{row("g~2", 1, "x", "b", 5), row("g~1", 2, "c", "d", 3),
                                                   row("g~1", 1, "a", "e", 8)};
    std::vector<const TKXZKCntUsVsTableInfo*> pairs;
    for (const auto& r : rows) pairs.push_back(&r);
    TKXZKCsmCntListModel table(L::VtbIfLst, t.env, 500);
    table.addDtToLstVw_VtbIfLst(pairs);
    // Both round 1 games come first, g~1 before g~2, and then round 2; this reverses the round
    // order of a fresh fill.
    table.LstVw_ColumnClick(1);  // round, then order in the round
    EXPECT_EQ(column(table, 2), QStringList({"A", "X", "C"}));
    table.LstVw_ColumnClick(4);  // status
    EXPECT_EQ(column(table, 2), QStringList({"C", "X", "A"}));

    t.invest("i1", "Ivy", 20000, "1");
    t.invest("i2", "Al", 50000, "2");
    TKXZKCsmCntListModel money(L::CsmJitMny, t.env, 300);
    money.addDtToLstVw_CsmJitMny_Sum(t.ope.get_JtMnyLst(0));
    // Amounts ascend after the first click, so Ivy's 20000 moves above the 50000 that a fresh fill
    // puts first.
    money.LstVw_ColumnClick(2);
    EXPECT_EQ(column(money, 1), QStringList({"Ivy", "Al"}));
    money.LstVw_ColumnClick(1);
    EXPECT_EQ(column(money, 1), QStringList({"Al", "Ivy"}));
}
