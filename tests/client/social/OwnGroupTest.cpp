/*
 * Tests the own group as a tree of branches and members, together with the fund history it
 * carries, the directory of all groups and the list of pending applications. The fixture gives the
 * group two callbacks, one for the own user's record and one for who is online, and binds a view
 * to it. Tests build a tree, change it through the group's methods and compare its rows as text,
 * while the view's copy is checked against the same text. The default branch has id 0 and comes
 * first, even when no branches were given.
 */
#include "TKXUserGroup.h"
#include "TKXZKGroupListMng.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// The tree as text: "branch[member,member];branch[...]".
QString snapshot(const TKXUserGroup& g) {
    QStringList out;
    // Reads the tree by row, so the order of branches and members is part of the text. An empty
    // branch prints as "Go[]", and a member without a node does not appear at all.
    for (int u = 0; u < g.unitNodeCount(); ++u) {
        QStringList members;
        for (int m = 0; m < g.userNodeCount(u); ++m) members << g.userAtRow(u, m)->guser_id;
        out << g.unitAtRow(u)->gunit_name + "[" + members.join(',') + "]";
    }
    return out.join(';');
}

// A view that keeps its own copy of the tree from the notifications alone, so
// a wrong row in a notification shows as a copy that differs from the tree.
class MirrorView final : public TKXUserGroupView {
public:
    explicit MirrorView(const TKXUserGroup& g) : g_(g) {}
    void grp_AboutToReset() override {}
    // A reset names no rows, so the copy is read again from the tree; this is the one place where
    // it is taken over as a whole.
    void grp_Reset() override {
        rows_.clear();
        for (int u = 0; u < g_.unitNodeCount(); ++u) {
            QStringList members;
            for (int m = 0; m < g_.userNodeCount(u); ++m) members << g_.userAtRow(u, m)->guser_id;
            rows_.append({g_.unitAtRow(u)->gunit_id, members});
        }
    }
    // Only the place is known here, since the node is not in the tree yet. grp_Inserted() reads it
    // from there afterwards, so the two calls have to come as a pair. A parent below 0 means a
    // branch row.
    void grp_AboutToInsert(int parent, int row) override { pending_ = {parent, row}; }
    void grp_Inserted() override {
        const auto [parent, row] = pending_;
        if (parent < 0)
            rows_.insert(row, {g_.unitAtRow(row)->gunit_id, {}});
        else
            rows_[parent].second.insert(row, g_.userAtRow(parent, row)->guser_id);
    }
    // The row is enough to remove the entry, so this happens before the tree changes and
    // grp_Removed() has nothing left to do.
    void grp_AboutToRemove(int parent, int row) override {
        if (parent < 0)
            rows_.removeAt(row);
        else
            rows_[parent].second.removeAt(row);
    }
    void grp_Removed() override {}
    void grp_Changed(int, int) override { ++changes; }
    void grp_Repaint() override {
        // The group has to set its repaint flag before it calls the view.
        EXPECT_TRUE(g_.Trv_Repnt);
        ++repaints;
    }
    QString text() const {
        QStringList out;
        // Names are looked up by id when the text is made, so a renamed branch shows its new name
        // although grp_Changed() only counts.
        for (const auto& [id, members] : rows_) out << g_.getUnitRcd(id)->gunit_name + "[" + members.join(',') + "]";
        return out.join(';');
    }
    int changes = 0;
    int repaints = 0;

private:
    const TKXUserGroup& g_;
    QList<QPair<qint32, QStringList>> rows_;
    std::pair<int, int> pending_{-1, -1};
};

KXUsGrp_GUnit unit(qint32 id, const char* name, const char* mng = "") {
    KXUsGrp_GUnit u;
    u.gunit_id = id;
    u.gunit_name = name;
    u.gunit_mngusid = mng;
    u.gunit_level = 1;
    return u;
}

// Role 4 is the plain member and 5 the branch manager. The name differs from the id by its "n-",
// so a mix-up of the two would show.
KXUsGrp_GUser user(const char* id, qint32 branch, qint32 role = 4) {
    KXUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = QStringLiteral("n-") + id;
    u.guser_gunit = branch;
    u.guser_type = role;
    return u;
}

class OwnGroupTest : public ::testing::Test {
protected:
    OwnGroupTest() {
        self.user_id = "me";
        self.user_nickname = "n-me";
        self.user_orgid = 12;
        self.ustp_grp = 4;
        // Bound before the first build, so that the view gets the reset that fills its copy.
        grp.bindView(&view);
    }
    // The group takes lists of pointers, which here point into the caller's vectors; those live
    // until the call has returned.
    QString build(const std::vector<KXUsGrp_GUnit>& units, const std::vector<KXUsGrp_GUser>& users, qint32 gid = 12) {
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        for (const auto& x : users) m.push_back(&x);
        return grp.IniKXGroup(gid, "Stars", 1, u, m);
    }
    void expectMirror() { EXPECT_EQ(view.text(), snapshot(grp)); }
    TKXGoUserInfo self;
    std::set<QString> online;
    // Both callbacks look at the fixture's members when they are called, so a test can change self
    // or online later and the group sees it. The two members must therefore be declared before
    // grp.
    TKXUserGroup grp{[this]() -> TKXGoUserInfo& { return self; },
                     [this](const QString& id) { return online.count(id) > 0; }, QStringLiteral("默认分部")};
    MirrorView view{grp};
};

}  // namespace

TEST_F(OwnGroupTest, BuildingPlacesOnlineAboveOfflineAndTheOwnUserFirst) {
    online = {"a", "b", "me"};
    const QString cap =
        build({unit(3, "Go")}, {user("x", 3), user("a", 3), user("me", 3), user("b", 3), user("y", 3), user("z", 9)});
    // The own user is on top. Each online member goes directly below, so b, which comes after a in
    // the list, ends above it; the offline x and y keep their order.
    EXPECT_EQ(snapshot(grp), "默认分部[];Go[me,b,a,x,y]");
    // The member of an unknown branch is counted but has no node.
    EXPECT_EQ(cap, "Stars ( 3 / 6 )");
    EXPECT_EQ(grp.get_GrpShowCap(), "Stars (3/6)");
    EXPECT_TRUE(grp.getUserRcd("z"));
    EXPECT_EQ(grp.userRowOf("z"), -1);
    // The default branch has a node but is not counted, hence 1 with two branches in the tree.
    EXPECT_EQ(grp.get_BnchCount_ExtDft(), 1);
    expectMirror();
}

// The fund history is reset only when the information of another group
// arrives; the same group again (a new login, another server) keeps it.
TEST_F(OwnGroupTest, TheFundHistoryGoesOnlyWithAnotherGroup) {
    TKXGpFundMnger& fund = grp.GpFundMnger;
    build({}, {user("me", 0)});
    EXPECT_EQ(fund.group_id, 12);
    std::vector<std::unique_ptr<TKXZKGroupRcMnyObj>> page;
    page.push_back(std::make_unique<TKXZKGroupRcMnyObj>());
    page.back()->sdmy_userid = "a";
    page.back()->sdmy_count = "500";
    // One record is less than a full page, so the list is now complete with index 1. This is the
    // state the next build has to keep.
    fund.dRec_HisRcMnyRcd(&page);
    ASSERT_EQ(fund.rcmnylst.records.size(), 1u);
    ASSERT_EQ(fund.rcmnylst.pgeidx, 1);
    build({}, {user("me", 0)});
    EXPECT_EQ(fund.rcmnylst.records.size(), 1u);
    EXPECT_EQ(fund.rcmnylst.pgeidx, 1);
    EXPECT_TRUE(fund.isComplete(TKXGrpFundList::RcMny));
    build({}, {user("me", 0)}, 13);
    EXPECT_EQ(fund.group_id, 13);
    EXPECT_TRUE(fund.rcmnylst.records.empty());
    EXPECT_EQ(fund.rcmnylst.pgeidx, 0);
    EXPECT_FALSE(fund.rcmnylst.answered);
}

TEST_F(OwnGroupTest, NoBranchesGivesOnlyTheDefaultBranch) {
    // Branch 4 does not exist, so b gets no node, but it still counts: a, b and a again make 3.
    build({}, {user("a", 0), user("b", 4), user("a", 0)});
    EXPECT_EQ(snapshot(grp), "默认分部[a]");
    // The repeated id counts twice and only refreshes the first record.
    EXPECT_EQ(grp.UsCount_All, 3);
    EXPECT_EQ(grp.get_BnchCount_ExtDft(), 0);
}

TEST_F(OwnGroupTest, StructuralChangesKeepTreeRecordsAndViewInStep) {
    online = {"me"};
    build({unit(3, "Go", "m")}, {user("me", 0), user("m", 3, 5), user("p", 3), user("q", 0)});
    // Branch 0 is the default one and can be neither deleted, renamed nor added. An id that is
    // already in use, here 3, is refused too.
    EXPECT_FALSE(grp.DelOneUnit(0));
    EXPECT_FALSE(grp.RenameUnitNm(0, "x"));
    EXPECT_FALSE(grp.AddOneUnit(unit(0, "x")));
    EXPECT_FALSE(grp.AddOneUnit(unit(3, "again")));
    // p is already in branch 3, and branch 77 does not exist; both moves are refused.
    EXPECT_FALSE(grp.MoveUserToUnit("p", 3));
    EXPECT_FALSE(grp.MoveUserToUnit("p", 77));
    EXPECT_TRUE(grp.AddOneUnit(unit(5, "Chess")));
    EXPECT_TRUE(grp.RenameUnitNm(5, "Chess B"));
    // The refused rename of branch 0 sent no notice, so only the rename of branch 5 is counted.
    EXPECT_EQ(view.changes, 1);
    // The group asks who is online when it adds a member, so n must be in the set first. It then
    // lands below "me" and above the offline q.
    online.insert("n");
    EXPECT_TRUE(grp.AddOneUser(user("n", 0)));
    EXPECT_EQ(snapshot(grp), "默认分部[me,n,q];Go[m,p];Chess B[]");
    EXPECT_FALSE(grp.AddOneUser(user("n", 0)));  // already a member
    EXPECT_TRUE(grp.MoveUserToUnit("q", 5));
    EXPECT_TRUE(grp.DelOneUnit(3));
    // The branch manager of a deleted branch is a plain member of branch 0.
    EXPECT_TRUE(grp.getUserRcd("m")->usType_IsNmUser());
    EXPECT_EQ(grp.getUserRcd("m")->guser_gunit, 0);
    // The members of the deleted branch, m and p, go into the default branch behind those already
    // there. q had moved to the other branch before.
    EXPECT_EQ(snapshot(grp), "默认分部[me,n,m,p];Chess B[q]");
    EXPECT_TRUE(grp.DelOneUser("n"));
    EXPECT_FALSE(grp.DelOneUser("n"));
    // Four members at the start, plus n and minus n. The second, failed deletion of n must not
    // lower the count again.
    EXPECT_EQ(grp.UsCount_All, 4);
    EXPECT_EQ(grp.UsCount_Cnt, 1);
    // An unknown id in the list does not make the call fail; a null list does.
    const QStringList gone{"p", "nobody"};
    EXPECT_TRUE(grp.DelUsList(&gone));
    EXPECT_FALSE(grp.DelUsList(nullptr));
    EXPECT_EQ(snapshot(grp), "默认分部[me,m];Chess B[q]");
    EXPECT_TRUE(grp.Trv_Repnt);
    expectMirror();
}

TEST_F(OwnGroupTest, MembersComingOnlineGoOnTopBelowTheOwnUser) {
    self.ustp_grp = 4;
    online = {"me"};
    build({unit(3, "Go")}, {user("me", 3), user("a", 3), user("b", 3)});
    online.insert("b");
    grp.InCome_GrpUser("b");
    EXPECT_EQ(snapshot(grp), "默认分部[];Go[me,b,a]");
    EXPECT_EQ(grp.UsCount_Cnt, 2);
    // The online set still contains b, so it is the event alone that moves b. It goes behind a, to
    // the end of the branch.
    grp.OutLeave_GrpUser("b");
    grp.OutLeave_GrpUser("b");  // once offline, the count falls no further
    EXPECT_EQ(snapshot(grp), "默认分部[];Go[me,a,b]");
    EXPECT_EQ(grp.UsCount_Cnt, 1);
    // An id that is not in the group must not raise the online count.
    grp.InCome_GrpUser("stranger");
    EXPECT_EQ(grp.UsCount_Cnt, 1);
    expectMirror();
}

TEST_F(OwnGroupTest, OnlineEventsBeforeTheGroupArrivedChangeNothing) {
    // No group has been built yet. Leaving comes first, as a count without a lower limit would go
    // to -1 here.
    grp.OutLeave_GrpUser("a");
    grp.InCome_GrpUser("a");
    EXPECT_EQ(grp.UsCount_Cnt, 0);
    EXPECT_FALSE(grp.is_RcGpInfo);
}

TEST_F(OwnGroupTest, ManagersAreSetAndTakenByTheServersWord) {
    build({unit(3, "Go", "a")}, {user("me", 3), user("a", 3, 5), user("b", 3)});
    // A branch has one manager, so naming b also turns a into a plain member. The empty id in the
    // next call takes the role away without a successor.
    grp.bhAdmin_set(3, "b");
    EXPECT_TRUE(grp.getUserRcd("a")->usType_IsNmUser());
    EXPECT_TRUE(grp.getUserRcd("b")->usType_IsBhMng());
    EXPECT_EQ(grp.getUnitRcd(3)->gunit_mngusid, "b");
    grp.bhAdmin_set(3, "");
    EXPECT_TRUE(grp.getUserRcd("b")->usType_IsNmUser());
    grp.usTypeSet_DpMng({"me", "b"}, true);
    // The own user's role is held in self as well, so a change that includes "me" has to reach
    // that record through the callback.
    EXPECT_TRUE(self.ustype_IsZKGroupMng());
    EXPECT_EQ(grp.get_GroupAllMnger().size(), 2u);
    grp.usTypeSet_DpMng({"me"}, false);
    EXPECT_TRUE(self.ustype_IsZKGroupAndNotMng());
    TKXUserGroup::UserDic members, deputies, bchmngs, dft;
    grp.get_AllUserInfoList(members, deputies, bchmngs, dft);
    // At this point "me" and a are plain members and b is the only deputy.
    EXPECT_EQ(members.size(), 2u);
    EXPECT_EQ(deputies.size(), 1u);
    EXPECT_TRUE(dft.empty());
}

TEST(GroupRoles, RoleTestsAndImagesFollowTheRoleCode) {
    struct Case {
        qint32 role;
        bool member, bchmng, deputy, creator;
        qint32 onlineImage;  // sex 0, online
    };
    // The image falls as the role rises, from 8 for role 4 to 5 for role 7, which is 12 minus the
    // role. Roles 3 and 8 are the nearest values outside and belong to no group.
    const Case cases[] = {
        {3, false, false, false, false, -1}, {4, true, false, false, false, 8}, {5, false, true, false, false, 7},
        {6, false, false, true, false, 6},   {7, false, false, false, true, 5}, {8, false, false, false, false, -1},
    };
    for (const Case& c : cases) {
        KXUsGrp_GUser u;
        u.guser_type = c.role;
        u.guser_iscnt = true;
        EXPECT_EQ(u.usType_IsNmUser(), c.member) << c.role;
        EXPECT_EQ(u.usType_IsBhMng(), c.bchmng) << c.role;
        EXPECT_EQ(u.usType_IsDpMng(), c.deputy) << c.role;
        EXPECT_EQ(u.usType_IsCrt(), c.creator) << c.role;
        EXPECT_EQ(u.get_UsImgIdx(), c.onlineImage) << c.role;
        // Giving and taking a role always ends as a plain member.
        u.usSet_BhMng(true);
        u.usSet_BhMng(false);
        EXPECT_EQ(u.guser_type, 4) << c.role;
    }
}

TEST(GroupDirectory, LoadsTheKeyValueList) {
    TKXZKGroupListMng dir;
    // A count that is zero, negative or not a number loads nothing, even though an entry follows.
    for (const char* count : {"0", "-3", "many"}) {
        const QStringList lines{QStringLiteral("ZKGRPALLCNT=") + count, "GPNAM_1=A"};
        dir.iniGps_WithIniFile(&lines);
        EXPECT_TRUE(dir.Group_ListMap.empty()) << count;
    }
    // Missing values are filled in from the entry's number: the id becomes 405 plus the number, so
    // entry 3 gets 408, and the logo number becomes the number itself. The latter also holds for
    // the "x" of entry 4.
    const QStringList lines{"ZKGRPALLCNT=4", "GPIDX_1=12",    "GPNAM_1=xabc", "GPIMG_1=3",     "GPIDX_2=13",
                            "GPNAM_2=Bee",   "GPNAM_3=Third", "GPIDX_4=12",   "GPNAM_4=Later", "GPIMG_4=x"};
    dir.iniGps_WithIniFile(&lines);
    // Four entries give three groups, because id 12 occurs twice.
    ASSERT_EQ(dir.Group_ListMap.size(), 3u);
    EXPECT_EQ(dir.get_GroupInfo(408)->zkgrp_name, "Third");
    EXPECT_EQ(dir.get_GroupInfo(408)->zkgrp_imgidx, 3);
    // The repeated id 12: the later name and logo number win.
    EXPECT_EQ(dir.get_GroupInfo(12)->zkgrp_name, "Later");
    EXPECT_EQ(dir.get_GroupInfo(12)->zkgrp_imgidx, 4);
    // The search takes any part of a name and respects case: "ate" finds "Later", "LATER" does
    // not. An empty text finds nothing, not everything.
    EXPECT_EQ(dir.get_GrpList_BySrName("ate").size(), 1u);
    EXPECT_TRUE(dir.get_GrpList_BySrName("").empty());
    EXPECT_TRUE(dir.get_GrpList_BySrName("LATER").empty());
    EXPECT_TRUE(dir.del_OneGroupInfo(13));
    EXPECT_FALSE(dir.del_OneGroupInfo(13));
    EXPECT_EQ(dir.add_GroupInfo(nullptr), 0);
}

TEST(GroupDirectory, LoadsTheIniFileAndNamesUnnamedEntriesByTheirKey) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("grpdsc_temp.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The count is in one section and the entries are in another. Entry 2 has no keys at all, so
    // its id becomes 405 + 2 = 407.
    file.write("[GPBS]\nZKGRPALLCNT=2\n[GPCLR]\nGPIDX_1=40\nGPNAM_1=First\nGPIMG_1=2\n");
    // Closing writes out the buffered text; without it the directory could read an empty file.
    file.close();
    TKXZKGroupListMng dir;
    dir.iniGps_WithIniFile(path);
    ASSERT_EQ(dir.Group_ListMap.size(), 2u);
    EXPECT_EQ(dir.get_GroupInfo(40)->zkgrp_imgidx, 2);
    EXPECT_EQ(dir.get_GroupInfo(407)->zkgrp_name, "GPNAM_2");
    // A file that cannot be found still empties the directory, so no groups of the previous load
    // remain.
    dir.iniGps_WithIniFile(tmp.filePath("missing.ini"));
    EXPECT_TRUE(dir.Group_ListMap.empty());
}

TEST(GroupPending, AnEntryOfTheSameKeyIsUpdatedNotAdded) {
    TKXZKGroupOpeInfoList list;
    KXUsGrp_AppOrVteInfo a;
    a.zkapvt_gp_id = 12;
    a.zkapvt_user_id = "u7";
    a.zkapvt_opetype = 1;
    a.zkapvt_ope_desc = "first";
    EXPECT_TRUE(list.add_GroupOpeInfo(&a));
    a.zkapvt_ope_desc = "second";
    // The description is not part of the key, so this call finds the stored entry and replaces its
    // text. The result false means that nothing was added, not that the call failed.
    EXPECT_FALSE(list.add_GroupOpeInfo(&a));
    EXPECT_EQ(list.get_GpOpeIf_Count(), 1);
    EXPECT_EQ(list.get_GroupOpeInfo("12-u7-1")->zkapvt_ope_desc, "second");
    EXPECT_FALSE(list.del_OneGroupOpeInfo("12--2"));
    EXPECT_TRUE(list.del_OneGroupOpeInfo("12-u7-1"));
}
