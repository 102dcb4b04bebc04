#pragma once

// The directory of all groups the client knows, and a set of pending
// applications or invitations. Both keep copies of what is added.

#include "CKXUserGroup.h"

#include <map>
#include <vector>

class TKXZKGroupListMng {
public:
    // Most entries a loaded list fills; the rest are ignored.
    static constexpr qint32 kMaxLoaded = 65536;

    std::map<qint32, KXUsGrp_GrpInfo> Group_ListMap;

    // 0 for no record, 2 when an entry of that id was updated, 1 when a copy
    // was stored.
    qint32 add_GroupInfo(const KXUsGrp_GrpInfo* info);
    bool del_OneGroupInfo(qint32 gid);
    void clr_GroupList() { Group_ListMap.clear(); }
    const KXUsGrp_GrpInfo* get_GroupInfo(qint32 gid) const;
    const KXUsGrp_GrpInfo* get_GroupInfoByName(const QString& name) const;
    // Names that hold the text (case counts); the empty text finds nothing.
    std::vector<const KXUsGrp_GrpInfo*> get_GrpList_BySrName(const QString& text) const;
    std::vector<const KXUsGrp_GrpInfo*> get_GroupList() const;
    // From "key=value" lines: ZKGRPALLCNT, then GPIDX_n, GPNAM_n, GPIMG_n.
    void iniGps_WithIniFile(const QStringList* lines);
    // From an ini file: the count in [GPBS], the entries in [GPCLR].
    void iniGps_WithIniFile(const QString& filename);
};

class TKXZKGroupOpeInfoList {
public:
    std::map<QString, KXUsGrp_AppOrVteInfo> GroupOpeInfo_ListMap;

    // True when a copy was stored; an entry of the same key is updated (false).
    bool add_GroupOpeInfo(const KXUsGrp_AppOrVteInfo* info);
    bool del_OneGroupOpeInfo(const QString& key);
    void clr_GroupOpeInfoList() { GroupOpeInfo_ListMap.clear(); }
    const KXUsGrp_AppOrVteInfo* get_GroupOpeInfo(const QString& key) const;
    qint32 get_GpOpeIf_Count() const { return qint32(GroupOpeInfo_ListMap.size()); }
    std::vector<const KXUsGrp_AppOrVteInfo*> get_GroupOpeInfoList() const;
};
