/*
 * Keeps the units and members of the own group together with the two-level tree a view shows of
 * them. GUnit_Map and GUser_Map hold the records, unitNodes_ the unit rows, userNodes_ the member
 * ids under each unit in display order, and userNodeUnit_ the unit a shown member hangs under.
 * IniKXGroup builds it all from a full answer; later changes edit records and tree together and
 * announce each row to the view before and after it changes. Online members enter at the front of
 * their unit, offline ones at the end, and the self user is then lifted back to the top.
 */
#include "TKXUserGroup.h"

#include <algorithm>

// Holds tree painting during a structural change and lets it paint again
// afterwards, whatever happened.
class TKXUserGroup::Change {
public:
    // The flag is a plain bool, not a depth count, so a nested Change would let painting resume
    // too early. The public changes therefore open one each, and the helpers removeNode, placeNode
    // and selfToTop open none.
    explicit Change(TKXUserGroup& grp) : grp_(grp) { grp_.Trv_Repnt = false; }
    ~Change() {
        grp_.Trv_Repnt = true;
        if (grp_.view_) grp_.view_->grp_Repaint();
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    TKXUserGroup& grp_;
};

TKXUserGroup::TKXUserGroup(std::function<TKXGoUserInfo&()> selfuser, std::function<bool(const QString&)> isonline,
                           QString dftname)
    : self_(std::move(selfuser)), isonline_(std::move(isonline)), dftname_(std::move(dftname)) {
    // The callback runs during construction, so it must be set and its user must already exist.
    group_id = self_().user_orgid;
}

// The view is not owned, and null unbinds it, as each call to it is guarded. No reset is sent
// here, so a view bound after IniKXGroup has to read the existing tree itself.
void TKXUserGroup::bindView(TKXUserGroupView* view) { view_ = view; }

// Records and tree stay in place. Clearing is_RcGpInfo makes InCome_GrpUser and OutLeave_GrpUser
// ignore notices until IniKXGroup runs again.
void TKXUserGroup::do_IniLoginInfo() {
    UsCount_All = 0;
    UsCount_Cnt = 0;
    is_RcGpInfo = false;
}

bool TKXUserGroup::isSelf(const KXUsGrp_GUser& user) const {
    // The nick serves as a second key. An empty name is ruled out, or a nameless member would
    // match a self user whose nick is still empty.
    return user.guser_id == self_().user_id || (!user.guser_name.isEmpty() && user.guser_name == self_().user_nickname);
}

void TKXUserGroup::clearAll() {
    unitNodes_.clear();
    userNodes_.clear();
    userNodeUnit_.clear();
    GUnit_Map.clear();
    GUser_Map.clear();
}

// Builds units before members, because a member gets a row only under a unit that already has a
// child list. The records handed in are copied into the maps. The result is the caption, such as
// "name ( 3 / 10 )" for 3 online of 10.
QString TKXUserGroup::IniKXGroup(qint32 gid, const QString& gname, qint32 glevel,
                                 const std::vector<const KXUsGrp_GUnit*>& units,
                                 const std::vector<const KXUsGrp_GUser*>& users) {
    is_RcGpInfo = true;
    // The fund history of another group is not kept.
    if (gid != GpFundMnger.group_id) GpFundMnger.ini_allInfo();
    GpFundMnger.group_id = gid;
    // This call and grp_Reset bracket the whole rebuild, so the single rows are not announced in
    // between.
    if (view_) view_->grp_AboutToReset();
    // The reset at the end repaints the whole tree.
    Trv_Repnt = false;
    {
        UsCount_All = 0;
        UsCount_Cnt = 0;
        clearAll();
        group_id = gid;
        group_name = gname;
        group_level = glevel;

        // Unit 0 takes the members that belong to no other unit. It is pushed first and so has row
        // 0, which DelOneUnit relies on; a received unit with id 0 is dropped by the check in the
        // loop.
        KXUsGrp_GUnit dft;
        dft.gunit_name = dftname_;
        GUnit_Map.emplace(0, dft);
        unitNodes_.push_back(0);
        // Indexing creates the empty child list. Without it childrenOf would return null and the
        // unit could take no members.
        userNodes_[0];
        for (const KXUsGrp_GUnit* unit : units) {
            if (!unit || GUnit_Map.count(unit->gunit_id)) continue;
            GUnit_Map.emplace(unit->gunit_id, *unit);
            unitNodes_.push_back(unit->gunit_id);
            userNodes_[unit->gunit_id];
        }

        UsCount_All = qint32(users.size());
        const KXUsGrp_GUser* self = nullptr;
        for (const KXUsGrp_GUser* received : users) {
            if (!received) continue;
            const bool online = isonline_(received->guser_id);
            const auto found = GUser_Map.find(received->guser_id);
            if (found != GUser_Map.end()) {
                found->second.guser_iscnt = online;
                if (online) ++UsCount_Cnt;
                continue;
            }
            KXUsGrp_GUser& user = GUser_Map.emplace(received->guser_id, *received).first->second;
            user.guser_iscnt = online;
            if (online) ++UsCount_Cnt;
            // The self user is held back until the loop ends, since each later online member would
            // be inserted in front of it. It counts as connected in its own record whatever
            // isonline_ says.
            if (!self && isSelf(user)) {
                user.guser_iscnt = true;
                self = &user;
                continue;
            }
            // A member of an unknown unit keeps its record but gets no row and no userNodeUnit_
            // entry.
            const auto children = userNodes_.find(user.guser_gunit);
            if (children == userNodes_.end()) continue;
            // Online members end up in reverse order of arrival: A online, B offline, C online
            // gives C, A, B.
            if (online)
                children->second.insert(children->second.begin(), user.guser_id);
            else
                children->second.push_back(user.guser_id);
            userNodeUnit_[user.guser_id] = user.guser_gunit;
        }
        if (self) {
            const auto children = userNodes_.find(self->guser_gunit);
            if (children != userNodes_.end()) {
                children->second.insert(children->second.begin(), self->guser_id);
                userNodeUnit_[self->guser_id] = self->guser_gunit;
            }
        }
    }
    Trv_Repnt = true;
    if (view_) view_->grp_Reset();
    return QStringLiteral("%1 ( %2 / %3 )").arg(group_name).arg(UsCount_Cnt).arg(UsCount_All);
}

// Looks the list up with find because indexing would create one for an unknown unit; placeNode
// takes the null as a refusal.
std::vector<QString>* TKXUserGroup::childrenOf(qint32 unitid) {
    const auto found = userNodes_.find(unitid);
    return found == userNodes_.end() ? nullptr : &found->second;
}

// The member must have no row yet, and its unit and online flag must already hold their new
// values, as both choose the place. In a unit with 5 rows an offline member gets row 5, an online
// one row 0. An unknown unit gives false and changes nothing.
bool TKXUserGroup::placeNode(const KXUsGrp_GUser& user) {
    std::vector<QString>* children = childrenOf(user.guser_gunit);
    if (!children) return false;
    const int row = user.guser_iscnt ? 0 : int(children->size());
    if (view_) view_->grp_AboutToInsert(unitRowOf(user.guser_gunit), row);
    children->insert(children->begin() + row, user.guser_id);
    userNodeUnit_[user.guser_id] = user.guser_gunit;
    if (view_) view_->grp_Inserted();
    // The new member has just taken row 0, so a self user in the same unit has slipped down by one
    // and is lifted again.
    if (user.guser_iscnt && !isSelf(user)) selfToTop(user.guser_gunit);
    return true;
}

// Takes out the row only; the record stays. A member without a row is passed over, so callers need
// not check first.
void TKXUserGroup::removeNode(const QString& usid) {
    const auto node = userNodeUnit_.find(usid);
    if (node == userNodeUnit_.end()) return;
    std::vector<QString>& children = userNodes_[node->second];
    const auto it = std::find(children.begin(), children.end(), usid);
    if (it != children.end()) {
        if (view_) view_->grp_AboutToRemove(unitRowOf(node->second), int(it - children.begin()));
        children.erase(it);
        if (view_) view_->grp_Removed();
    }
    // Erased last, because the unit number is read through this iterator until here.
    userNodeUnit_.erase(node);
}

// Finds the self record by id, or by scanning with isSelf when only the nick matches. Nothing
// happens if that record belongs to another unit.
void TKXUserGroup::selfToTop(qint32 unitid) {
    const KXUsGrp_GUser* self = getUserRcd(self_().user_id);
    for (auto it = GUser_Map.begin(); !self && it != GUser_Map.end(); ++it)
        if (isSelf(it->second)) self = &it->second;
    if (!self || self->guser_gunit != unitid) return;
    int unitrow = -1;
    const int row = userRowOf(self->guser_id, &unitrow);
    // Row -1 means no row and row 0 means already on top; neither needs a move.
    if (row <= 0 || unitrow < 0) return;
    const QString id = self->guser_id;
    // The move is announced as a removal followed by an insertion. placeNode cannot do the second
    // half, as it would put an offline self user at the end.
    removeNode(id);
    std::vector<QString>& children = userNodes_[unitid];
    if (view_) view_->grp_AboutToInsert(unitrow, 0);
    children.insert(children.begin(), id);
    userNodeUnit_[id] = unitid;
    if (view_) view_->grp_Inserted();
}

bool TKXUserGroup::AddOneUnit(const KXUsGrp_GUnit& unit) {
    // Id 0 is reserved for the default unit, and a known id is refused rather than updated.
    if (unit.gunit_id == 0 || GUnit_Map.count(unit.gunit_id)) return false;
    Change change(*this);
    GUnit_Map.emplace(unit.gunit_id, unit);
    // Parent row -1 stands for the top level in the view calls. With 3 units present the new one
    // is announced as row 3.
    if (view_) view_->grp_AboutToInsert(-1, int(unitNodes_.size()));
    unitNodes_.push_back(unit.gunit_id);
    userNodes_[unit.gunit_id];
    if (view_) view_->grp_Inserted();
    return true;
}

// Members are not deleted with their unit but moved to unit 0. Their rows go first, then the
// unit's row, then they are inserted under unit 0, so the view sees the unit removed only once it
// is empty. The default unit itself cannot be deleted, and nothing is done before IniKXGroup has
// created it.
bool TKXUserGroup::DelOneUnit(qint32 unitid) {
    if (unitid == 0 || !childrenOf(0) || !GUnit_Map.count(unitid)) return false;
    Change change(*this);
    bool anyOnline = false;
    std::vector<QString> moved;
    for (auto& [id, user] : GUser_Map) {
        if (user.guser_gunit != unitid) continue;
        // removeNode edits only the tree, so GUser_Map can be walked while it runs.
        removeNode(id);
        user.guser_gunit = 0;
        if (user.usType_IsBhMng()) user.usSet_BhMng(false);
        moved.push_back(id);
    }
    const int row = unitRowOf(unitid);
    if (row >= 0) {
        if (view_) view_->grp_AboutToRemove(-1, row);
        unitNodes_.erase(unitNodes_.begin() + row);
        if (view_) view_->grp_Removed();
    }
    userNodes_.erase(unitid);
    GUnit_Map.erase(unitid);
    // Placed directly rather than through placeNode, which would lift the self user after each
    // online member. Parent row 0 is the default unit.
    for (const QString& id : moved) {
        const KXUsGrp_GUser& user = GUser_Map.at(id);
        anyOnline = anyOnline || user.guser_iscnt;
        std::vector<QString>* children = childrenOf(0);
        const int at = user.guser_iscnt ? 0 : int(children->size());
        if (view_) view_->grp_AboutToInsert(0, at);
        children->insert(children->begin() + at, id);
        userNodeUnit_[id] = 0;
        if (view_) view_->grp_Inserted();
    }
    // One lift is enough for all insertions. If unit 0 shows self, x and the online members a and
    // c move in, the rows become c, a, self, x and then self, c, a, x.
    if (anyOnline) selfToTop(0);
    return true;
}

bool TKXUserGroup::RenameUnitNm(qint32 unitid, const QString& newname) {
    const auto found = GUnit_Map.find(unitid);
    // The default unit keeps the name given to the constructor.
    if (unitid == 0 || found == GUnit_Map.end()) return false;
    Change change(*this);
    found->second.gunit_name = newname;
    const int row = unitRowOf(unitid);
    if (row >= 0 && view_) view_->grp_Changed(-1, row);
    return true;
}

bool TKXUserGroup::AddOneUser(const KXUsGrp_GUser& user) {
    const auto found = GUser_Map.find(user.guser_id);
    // A known id only refreshes the stored record; its row and the counts are left alone, and the
    // result is false.
    if (found != GUser_Map.end()) {
        found->second.upd_GpUsInfo(&user);
        return false;
    }
    Change change(*this);
    KXUsGrp_GUser& stored = GUser_Map.emplace(user.guser_id, user).first->second;
    // The callback's answer replaces the flag that came with the record. It has to be set before
    // placeNode, which picks the row by it.
    stored.guser_iscnt = isonline_(user.guser_id);
    ++UsCount_All;
    if (stored.guser_iscnt) ++UsCount_Cnt;
    // False here means the unit is unknown: the member is stored and counted, but has no row. A
    // false result therefore does not prove that nothing was added.
    return placeNode(stored);
}

bool TKXUserGroup::DelOneUser(const QString& usid) {
    if (!GUser_Map.count(usid)) return false;
    Change change(*this);
    // The row goes before the record, since userAtRow would give null for a row whose record is
    // gone.
    removeNode(usid);
    GUser_Map.erase(usid);
    --UsCount_All;
    if (isonline_(usid)) --UsCount_Cnt;
    return true;
}

bool TKXUserGroup::DelUsList(const QStringList* usids) {
    if (!usids || usids->isEmpty()) return false;
    // Unknown ids are passed over and do not change the result. Each member that is deleted opens
    // its own Change and so causes its own repaint.
    for (const QString& id : *usids) DelOneUser(id);
    return true;
}

bool TKXUserGroup::MoveUserToUnit(const QString& usid, qint32 unitid) {
    const auto found = GUser_Map.find(usid);
    if (!GUnit_Map.count(unitid) || found == GUser_Map.end() || found->second.guser_gunit == unitid) return false;
    Change change(*this);
    KXUsGrp_GUser& user = found->second;
    removeNode(usid);
    // placeNode reads the new unit from the record, while removeNode finds the old one in
    // userNodeUnit_.
    user.guser_gunit = unitid;
    // Unit 0 has no manager, so the mark is dropped on the way there, as in DelOneUnit.
    if (unitid == 0 && user.usType_IsBhMng()) user.usSet_BhMng(false);
    return placeNode(user);
}

void TKXUserGroup::bhAdmin_set(qint32 unitid, const QString& usid) {
    const auto found = GUnit_Map.find(unitid);
    if (found == GUnit_Map.end()) return;
    KXUsGrp_GUnit& unit = found->second;
    // The old manager is unmarked before the new one is marked, so naming the same user again
    // leaves the mark set. An id without a member record is still stored in the unit, but then
    // nobody is marked.
    if (KXUsGrp_GUser* old = getUserRcd(unit.gunit_mngusid)) old->usSet_BhMng(false);
    unit.gunit_mngusid = usid;
    if (KXUsGrp_GUser* now = getUserRcd(usid)) now->usSet_BhMng(true);
    if (view_) view_->grp_Repaint();
}

void TKXUserGroup::usTypeSet_DpMng(const QStringList& usids, bool isset) {
    for (const QString& id : usids) {
        if (KXUsGrp_GUser* user = getUserRcd(id)) user->usSet_DpMng(isset);
        // The self user's own info carries this right as well and must follow the member record.
        // It is matched by id alone.
        if (id == self_().user_id) self_().ustype_gpset_DpMng(isset);
    }
    if (view_) view_->grp_Repaint();
}

void TKXUserGroup::InCome_GrpUser(const QString& usid) {
    if (!self_().ustype_IsInZKGroup() || !is_RcGpInfo) return;
    KXUsGrp_GUser* user = getUserRcd(usid);
    // Without a row there is nothing to move, so such a member is ignored here.
    if (!user || unitRowOf(user->guser_gunit) < 0 || !userNodeUnit_.count(usid)) return;
    Change change(*this);
    // Only the step from offline to online counts: with 4 online, two notices for the same member
    // give 5, not 6.
    if (!user->guser_iscnt) ++UsCount_Cnt;
    // Set before placeNode, so that the member returns at the front of its unit.
    user->guser_iscnt = true;
    removeNode(usid);
    placeNode(*user);
}

void TKXUserGroup::OutLeave_GrpUser(const QString& usid) {
    if (!is_RcGpInfo) return;
    KXUsGrp_GUser* user = getUserRcd(usid);
    if (!user) return;
    Change change(*this);
    // A member already offline is not counted twice.
    if (user->guser_iscnt) --UsCount_Cnt;
    user->guser_iscnt = false;
    // Flag and count have changed even for a member without a row, because IniKXGroup and
    // AddOneUser count such members too. Change still repaints on this return.
    if (unitRowOf(user->guser_gunit) < 0 || !userNodeUnit_.count(usid)) return;
    removeNode(usid);
    placeNode(*user);
}

// ---- queries

const KXUsGrp_GUnit* TKXUserGroup::getUnitRcd(qint32 unitid) const {
    // The pointer leads into GUnit_Map and is dead once DelOneUnit or IniKXGroup drops the record,
    // so keep the id across changes.
    const auto found = GUnit_Map.find(unitid);
    return found == GUnit_Map.end() ? nullptr : &found->second;
}

const KXUsGrp_GUnit* TKXUserGroup::getUnitRcdByName(const QString& name) const {
    // Names are not kept unique by AddOneUnit or RenameUnitNm; the first match in map order wins.
    for (const auto& [id, unit] : GUnit_Map)
        if (unit.gunit_name == name) return &unit;
    return nullptr;
}

const KXUsGrp_GUser* TKXUserGroup::getUserRcd(const QString& usid) const {
    const auto found = GUser_Map.find(usid);
    return found == GUser_Map.end() ? nullptr : &found->second;
}

// Writing the unit or online flag through this pointer moves no row and changes no count. Pair it
// with removeNode and placeNode, as InCome_GrpUser does.
KXUsGrp_GUser* TKXUserGroup::getUserRcd(const QString& usid) {
    const auto found = GUser_Map.find(usid);
    return found == GUser_Map.end() ? nullptr : &found->second;
}

const KXUsGrp_GUser* TKXUserGroup::getUserRcdByUsNick(const QString& nick) const {
    // Unlike isSelf this has no guard for empty names, so an empty nick finds the first nameless
    // member.
    for (const auto& [id, user] : GUser_Map)
        if (user.guser_name == nick) return &user;
    return nullptr;
}

bool TKXUserGroup::getUserNickByID(const QString& usid, QString& nick) const {
    const KXUsGrp_GUser* user = getUserRcd(usid);
    // An unknown id leaves nick as the caller set it.
    if (!user) return false;
    nick = user->guser_name;
    return true;
}

QStringList TKXUserGroup::getUserNickByID_List(const QStringList& usids) const {
    QStringList nicks;
    // Unknown ids are skipped, so the result may be shorter than the input and positions need not
    // match: 3 ids with the middle one unknown give 2 nicks.
    for (const QString& id : usids)
        if (const KXUsGrp_GUser* user = getUserRcd(id)) nicks << user->guser_name;
    return nicks;
}

QString TKXUserGroup::get_GrpShowCap() const {
    return QStringLiteral("%1 (%2/%3)").arg(group_name).arg(UsCount_Cnt).arg(UsCount_All);
}

void TKXUserGroup::get_AllBnchInfoList(std::map<qint32, const KXUsGrp_GUnit*>& out) const {
    out.clear();
    for (const auto& [id, unit] : GUnit_Map)
        if (id != 0) out.emplace(id, &unit);
}

std::vector<const KXUsGrp_GUnit*> TKXUserGroup::get_GroupAllBranch(qint32 gametype) const {
    return get_GrpAllBch_ChsCt(gametype, -1);
}

// A negative level means any level, which is how get_GroupAllBranch uses it. The default unit is
// left out.
std::vector<const KXUsGrp_GUnit*> TKXUserGroup::get_GrpAllBch_ChsCt(qint32 chstype, qint32 level) const {
    std::vector<const KXUsGrp_GUnit*> out;
    for (const auto& [id, unit] : GUnit_Map)
        if (id != 0 && unit.gunit_chstype == chstype && (level < 0 || unit.gunit_level == level)) out.push_back(&unit);
    return out;
}

// Goes by the unit in the records, not by the tree, so the order is that of the map and not the
// display order.
std::vector<const KXUsGrp_GUser*> TKXUserGroup::get_AllBnchUser(qint32 unitid) const {
    std::vector<const KXUsGrp_GUser*> out;
    for (const auto& [id, user] : GUser_Map)
        if (user.guser_gunit == unitid) out.push_back(&user);
    return out;
}

void TKXUserGroup::get_AllUserInfoList(UserDic& members, UserDic& deputies, UserDic& bchmngs,
                                       UserDic& dftmembers) const {
    members.clear();
    deputies.clear();
    bchmngs.clear();
    dftmembers.clear();
    for (const auto& [id, user] : GUser_Map) {
        // This test is independent of rank: a deputy in unit 0 lands in both deputies and
        // dftmembers. A usType_IsCrt member can appear only in dftmembers.
        if (user.guser_gunit == 0) dftmembers.emplace(id, &user);
        if (user.usType_IsCrt()) continue;
        // Tested before the branch manager mark, so a member with both marks is listed as a deputy
        // only.
        if (user.usType_IsDpMng())
            deputies.emplace(id, &user);
        else if (user.usType_IsBhMng())
            bchmngs.emplace(id, &user);
        else
            members.emplace(id, &user);
    }
}

std::vector<const KXUsGrp_GUser*> TKXUserGroup::get_GroupAllMnger() const {
    std::vector<const KXUsGrp_GUser*> out;
    for (const auto& [id, user] : GUser_Map)
        if (user.usType_IsCrt() || user.usType_IsDpMng()) out.push_back(&user);
    return out;
}

std::vector<const KXUsGrp_GUser*> TKXUserGroup::get_GroupAllUser(bool withself) const {
    std::vector<const KXUsGrp_GUser*> out;
    // Self is matched by id alone here, without the nick that isSelf also accepts.
    for (const auto& [id, user] : GUser_Map)
        if (withself || id != self_().user_id) out.push_back(&user);
    return out;
}

std::vector<const KXUsGrp_GUser*> TKXUserGroup::get_GroupAllUser_InPt() const {
    std::vector<const KXUsGrp_GUser*> out;
    for (const auto& [id, user] : GUser_Map)
        if (id != self_().user_id && user.guser_iscnt) out.push_back(&user);
    return out;
}

const TKXZKCntGroupPtPInfo* TKXUserGroup::get_BchGrpJSPtpInfo(const QString& contestid,
                                                              const KXUsGrp_GUnit*& unit) const {
    // Cleared first, so unit and the result are either both set or both null.
    unit = nullptr;
    for (const auto& [id, branch] : GUnit_Map) {
        if (id == 0) continue;
        if (const TKXZKCntGroupPtPInfo* reg = branch.get_JSCntPtpInfo(contestid)) {
            unit = &branch;
            return reg;
        }
    }
    return nullptr;
}

// ---- the member tree

const KXUsGrp_GUnit* TKXUserGroup::unitAtRow(int row) const {
    // Bounds are checked on the signed row, since a negative one cast to size_t would become a
    // huge index.
    if (row < 0 || row >= int(unitNodes_.size())) return nullptr;
    return getUnitRcd(unitNodes_[size_t(row)]);
}

int TKXUserGroup::userNodeCount(int unitrow) const {
    if (unitrow < 0 || unitrow >= int(unitNodes_.size())) return 0;
    const auto found = userNodes_.find(unitNodes_[size_t(unitrow)]);
    return found == userNodes_.end() ? 0 : int(found->second.size());
}

// Resolves in steps: unit row to unit id, then member row to member id, then id to record. Null
// comes back where a step fails.
const KXUsGrp_GUser* TKXUserGroup::userAtRow(int unitrow, int row) const {
    if (unitrow < 0 || unitrow >= int(unitNodes_.size())) return nullptr;
    const auto found = userNodes_.find(unitNodes_[size_t(unitrow)]);
    if (found == userNodes_.end() || row < 0 || row >= int(found->second.size())) return nullptr;
    return getUserRcd(found->second[size_t(row)]);
}

// Rows are searched for each time because deleting a unit shifts the rows behind it. The -1 for an
// unknown unit is also the top-level parent in view calls, so do not pass it on as a parent.
int TKXUserGroup::unitRowOf(qint32 unitid) const {
    const auto it = std::find(unitNodes_.begin(), unitNodes_.end(), unitid);
    return it == unitNodes_.end() ? -1 : int(it - unitNodes_.begin());
}

// unitrow is written only if the member has a node, so the caller must preset it, as selfToTop
// does with -1.
int TKXUserGroup::userRowOf(const QString& usid, int* unitrow) const {
    const auto node = userNodeUnit_.find(usid);
    if (node == userNodeUnit_.end()) return -1;
    const int urow = unitRowOf(node->second);
    if (unitrow) *unitrow = urow;
    const std::vector<QString>& children = userNodes_.at(node->second);
    const auto it = std::find(children.begin(), children.end(), usid);
    return it == children.end() ? -1 : int(it - children.begin());
}

// Like the contest calls below, this changes only the unit record and asks for no repaint. False
// means the unit is unknown.
bool TKXUserGroup::GrpScrCt_AppOk(qint32 unitid, const QStringList& ids) {
    const auto it = GUnit_Map.find(unitid);
    if (it == GUnit_Map.end()) return false;
    it->second.GrpScrCt_AppOk(&ids);
    return true;
}

bool TKXUserGroup::GrpScrCt_Cancel(qint32 unitid) {
    const auto it = GUnit_Map.find(unitid);
    if (it == GUnit_Map.end()) return false;
    it->second.GrpScrCt_Cancel();
    return true;
}

bool TKXUserGroup::GrpJS_AppOk(const QString& rootid, const QString& cntid, qint32 unitid) {
    const auto it = GUnit_Map.find(unitid);
    if (it == GUnit_Map.end()) return false;
    TKXZKCntGroupPtPInfo entry;
    entry.ctgrp_ctid_js = rootid;
    entry.ctgrp_ctid_clrct = cntid;
    entry.ctgrp_cntstus = 0;
    it->second.Add_OneJsCntPtInfo(&entry);
    return true;
}

bool TKXUserGroup::GrpJS_AppUsVtp(const QString& cntid, qint32 unitid, const QStringList& ids) {
    const auto it = GUnit_Map.find(unitid);
    // The contest must already be registered with the unit, as GrpJS_AppOk does; an unknown unit
    // and an unknown contest both give false.
    if (it == GUnit_Map.end() || !it->second.get_JSCntPtpInfo(cntid)) return false;
    it->second.upd_OneJsUsVtpInfo(cntid, &ids);
    return true;
}

bool TKXUserGroup::GrpScrCt_Play(qint32 unitid, const QString& cntid, const QStringList& ids) {
    const auto it = GUnit_Map.find(unitid);
    if (it == GUnit_Map.end()) return false;
    TKXZKCntGroupPtPInfo& scr = it->second.gunit_cnt_scr;
    scr.ctgrp_ctid_clrct = cntid;
    // Status 4 is what GrpScrCt_PlayOver looks for. The earlier status is not checked, so a second
    // call replaces the contest and its users.
    scr.ctgrp_cntstus = 4;
    scr.ctgrp_uslst = ids;
    return true;
}

bool TKXUserGroup::GrpScrCt_PlayOver(qint32 unitid) {
    const auto it = GUnit_Map.find(unitid);
    if (it == GUnit_Map.end()) return false;
    TKXZKCntGroupPtPInfo& scr = it->second.gunit_cnt_scr;
    // Only a contest in status 4 is ended. In another status the entry stays untouched and the
    // result is still true, so a repeated call changes nothing.
    if (scr.ctgrp_cntstus == 4) {
        scr.ctgrp_ctid_clrct.clear();
        scr.ctgrp_cntstus = -1;
    }
    return true;
}
