#pragma once

// The own group as the client knows it: id, name, fund total and fund
// manager, every branch and member (copies of the received records), the
// online counts, and the order of the member tree the group page shows.
// Branch nodes are the roots (the default branch 0 first); a member's node is
// a child of its branch's node, online members above offline ones, the own
// user first in its branch. A bound view follows every change of the nodes.

#include "CKXUserGroup.h"
#include "TKXGpFundMnger.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <functional>
#include <map>
#include <vector>

// A view of the member tree. Rows are positions among the siblings; a branch
// node's parent row is -1. Each "About" call comes before the change, its
// pair after it.
class TKXUserGroupView {
public:
    virtual ~TKXUserGroupView() = default;
    virtual void grp_AboutToReset() = 0;
    virtual void grp_Reset() = 0;
    virtual void grp_AboutToInsert(int parentRow, int row) = 0;
    virtual void grp_Inserted() = 0;
    virtual void grp_AboutToRemove(int parentRow, int row) = 0;
    virtual void grp_Removed() = 0;
    virtual void grp_Changed(int parentRow, int row) = 0;
    // Painting is allowed again after a structural change.
    virtual void grp_Repaint() = 0;
};

class TKXUserGroup {
public:
    // selfuser gives the own user record (its group id and rights flag);
    // isonline tells whether the hall lists a user online; dftname names
    // branch 0.
    TKXUserGroup(std::function<TKXGoUserInfo&()> selfuser, std::function<bool(const QString&)> isonline,
                 QString dftname);
    TKXUserGroup(const TKXUserGroup&) = delete;
    TKXUserGroup& operator=(const TKXUserGroup&) = delete;

    bool Trv_Repnt = true;
    qint32 group_id = 0;
    QString group_name;
    qint32 group_level = 1;
    QString group_mnycount;
    QString group_mnyopeusid;
    qint32 UsCount_All = 0;
    qint32 UsCount_Cnt = 0;
    TXSmcDgmListMng List_ShowDgm;
    bool is_RcGpInfo = false;
    // The fund history of this group; its page requests go out through
    // the request the main window gives.
    TKXGpFundMnger GpFundMnger{0, {}};

    // The view that follows the tree; null drops the binding.
    void bindView(TKXUserGroupView* view);
    void do_IniLoginInfo();
    // Rebuilds everything; the caption " ( online / all )".
    QString IniKXGroup(qint32 gid, const QString& gname, qint32 glevel, const std::vector<const KXUsGrp_GUnit*>& units,
                       const std::vector<const KXUsGrp_GUser*>& users);

    bool AddOneUnit(const KXUsGrp_GUnit& unit);
    bool DelOneUnit(qint32 unitid);
    bool RenameUnitNm(qint32 unitid, const QString& newname);
    bool AddOneUser(const KXUsGrp_GUser& user);
    bool DelOneUser(const QString& usid);
    bool DelUsList(const QStringList* usids);
    bool MoveUserToUnit(const QString& usid, qint32 unitid);
    void bhAdmin_set(qint32 unitid, const QString& usid);
    void usTypeSet_DpMng(const QStringList& usids, bool isset);
    void InCome_GrpUser(const QString& usid);
    void OutLeave_GrpUser(const QString& usid);

    const KXUsGrp_GUnit* getUnitRcd(qint32 unitid) const;
    const KXUsGrp_GUnit* getUnitRcdByName(const QString& name) const;
    const KXUsGrp_GUser* getUserRcd(const QString& usid) const;
    KXUsGrp_GUser* getUserRcd(const QString& usid);
    const KXUsGrp_GUser* getUserRcdByUsNick(const QString& nick) const;
    bool getUserNickByID(const QString& usid, QString& nick) const;
    QStringList getUserNickByID_List(const QStringList& usids) const;
    QString get_GrpShowCap() const;
    qint32 get_BnchCount_ExtDft() const { return qint32(GUnit_Map.size()) - 1; }
    void get_AllBnchInfoList(std::map<qint32, const KXUsGrp_GUnit*>& out) const;
    std::vector<const KXUsGrp_GUnit*> get_GroupAllBranch(qint32 gametype) const;
    std::vector<const KXUsGrp_GUnit*> get_GrpAllBch_ChsCt(qint32 chstype, qint32 level) const;
    std::vector<const KXUsGrp_GUser*> get_AllBnchUser(qint32 unitid) const;
    using UserDic = std::map<QString, const KXUsGrp_GUser*>;
    void get_AllUserInfoList(UserDic& members, UserDic& deputies, UserDic& bchmngs, UserDic& dftmembers) const;
    std::vector<const KXUsGrp_GUser*> get_GroupAllMnger() const;
    std::vector<const KXUsGrp_GUser*> get_GroupAllUser(bool withself) const;
    std::vector<const KXUsGrp_GUser*> get_GroupAllUser_InPt() const;
    const TKXZKCntGroupPtPInfo* get_BchGrpJSPtpInfo(const QString& contestid, const KXUsGrp_GUnit*& unit) const;
    // The server confirmed a branch's score-contest registration or its
    // cancel, or the branch's play ended; false for no such branch.
    bool GrpScrCt_AppOk(qint32 unitid, const QStringList& ids);
    bool GrpScrCt_Cancel(qint32 unitid);
    bool GrpScrCt_PlayOver(qint32 unitid);
    // The branch plays a round of contest cntid with these members; false
    // for no such branch.
    bool GrpScrCt_Play(qint32 unitid, const QString& cntid, const QStringList& ids);
    // A confirmed league registration (status 0) and line-up of a branch;
    // false when the branch, or for the line-up its registration, is unknown.
    bool GrpJS_AppOk(const QString& rootid, const QString& cntid, qint32 unitid);
    bool GrpJS_AppUsVtp(const QString& cntid, qint32 unitid, const QStringList& ids);

    // ---- the member tree
    int unitNodeCount() const { return int(unitNodes_.size()); }
    // The branch of a root row, null outside.
    const KXUsGrp_GUnit* unitAtRow(int row) const;
    int userNodeCount(int unitrow) const;
    const KXUsGrp_GUser* userAtRow(int unitrow, int row) const;
    // The row of a branch node or a member node, -1 without one.
    int unitRowOf(qint32 unitid) const;
    int userRowOf(const QString& usid, int* unitrow = nullptr) const;
    bool isSelf(const KXUsGrp_GUser& user) const;

private:
    class Change;
    std::vector<QString>* childrenOf(qint32 unitid);
    // Places a member node under its branch: first when online, else last;
    // false when the branch has no node.
    bool placeNode(const KXUsGrp_GUser& user);
    void removeNode(const QString& usid);
    // The own user's node back to first place in its branch.
    void selfToTop(qint32 unitid);
    void clearAll();

    std::function<TKXGoUserInfo&()> self_;
    std::function<bool(const QString&)> isonline_;
    QString dftname_;
    std::map<qint32, KXUsGrp_GUnit> GUnit_Map;
    std::map<QString, KXUsGrp_GUser> GUser_Map;
    // Branch ids of the root nodes in order, and each one's member ids.
    std::vector<qint32> unitNodes_;
    std::map<qint32, std::vector<QString>> userNodes_;
    // Member id to the branch whose node holds its node.
    std::map<QString, qint32> userNodeUnit_;
    TKXUserGroupView* view_ = nullptr;
};
