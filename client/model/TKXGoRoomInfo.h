#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

// A partial update of one room: property number to the new value as text.
class TKXGoRoomPropUpd {
public:
    qint32 rmid = 0;
    QMap<qint32, QString> prop_map;

    TKXGoRoomPropUpd() = default;
    explicit TKXGoRoomPropUpd(qint32 roomid) : rmid(roomid) {}

    void set_prop(qint32 key, const QString& val) { prop_map.insert(key, val); }
};

// One row of the hall's room lists.
class TKXGoRoomInfo {
public:
    qint32 room_icon = 0;
    qint32 room_num = -1;
    qint32 room_type = -1;
    qint32 room_users = 0;
    qint32 room_status = 0;
    QString room_msg;
    bool is_sound = false;
    qint32 is_bet = 0;  // 2 betting open, 3 and 4 closed
    QString rm_fuser_nknm;
    QString rm_fuser_level;
    QString rm_fuser_levelshow;
    qint32 rm_fuser_orgid = 0;
    QString rm_suser_nknm;
    QString rm_suser_level;
    QString rm_suser_levelshow;
    qint32 rm_suser_orgid = 0;
    qint32 chess_type = 0;
    QString room_zkcnt_gmid;
    bool is_delpreang = false;
    QString room_status_showstr;
    bool is_lock = false;
    bool is_csmmny = false;
    qint32 rm_lmtgrp = 0;

    TKXGoRoomInfo() = default;
    // An empty room that copies rminfo when given; the status text is
    // rebuilt from the copied status.
    explicit TKXGoRoomInfo(const TKXGoRoomInfo* rminfo);
    TKXGoRoomInfo(const TKXGoRoomInfo&) = delete;
    TKXGoRoomInfo& operator=(const TKXGoRoomInfo&) = delete;

    // Copies rminfo into this room when it has the same room number.
    void update_RoomInfo(const TKXGoRoomInfo* rminfo);

    QString get_RMShowString_Type() const;
    static QString get_RMTypeShowString(qint32 rmtp);
    QString get_RMShowString_Status() const;
    qint32 get_RmShowColor_Status() const;
    qint32 get_RmShowIcon() const;
    qint32 get_RmShowIcon_Status() const;
    qint32 get_RmShowIcon_ChessType() const;
    qint32 get_UsLvOrgIcon(bool isfst) const;
    static qint32 get_UsOrgIcon(qint32 orgid);
    void toSet_RoomUsLevShowStr(bool isfst);
    void toSet_RoomUsLevShowStr();
    bool isRoomType_NeedFd() const;

    void updIf_WithProp(qint32 key, const QString& val);
    void updIf_WithProp(const TKXGoRoomPropUpd* propobj);

private:
    void copyFrom(const TKXGoRoomInfo& other, bool withNumber);
    void rebuildStatusText();
};

// The rooms of one list keyed by room number; owns copies.
class TKXGoRoomListManager {
public:
    std::unordered_map<qint32, std::unique_ptr<TKXGoRoomInfo>> Room_ListMap;

    TKXGoRoomListManager() = default;
    TKXGoRoomListManager(const TKXGoRoomListManager&) = delete;
    TKXGoRoomListManager& operator=(const TKXGoRoomListManager&) = delete;

    // Stores a copy and returns it; null for a null room or a number present.
    TKXGoRoomInfo* add_room(const TKXGoRoomInfo* newroom);
    // Stores the room itself; null (and the room freed) as above.
    TKXGoRoomInfo* add_room(std::unique_ptr<TKXGoRoomInfo> newroom);
    TKXGoRoomInfo* get_room(qint32 roomid) const;
    // 1 when the number was present, else 0. With isDelete the room is
    // freed; without it the room is handed to detached (freed when no holder
    // is given).
    qint32 delete_room(qint32 roomid, bool isDelete, std::unique_ptr<TKXGoRoomInfo>* detached = nullptr);
    void delete_allroom() { Room_ListMap.clear(); }
    // Empties the list and hands the rooms to the caller.
    std::vector<std::unique_ptr<TKXGoRoomInfo>> clear_allroom();
    qint32 get_size() const { return qint32(Room_ListMap.size()); }
    QList<TKXGoRoomInfo*> get_roomlist() const;
    // Fills rmidlst with the numbers of the rooms whose contest game id is a
    // key of gmidlst (cleared first); false for null arguments or no rooms.
    template <class V>
    bool get_RoomNumLst_ByGmid(const QHash<QString, V>* gmidlst, QList<qint32>* rmidlst) const {
        if (!gmidlst || !rmidlst) return false;
        rmidlst->clear();
        if (Room_ListMap.empty()) return false;
        for (const auto& entry : Room_ListMap)
            if (gmidlst->contains(entry.second->room_zkcnt_gmid)) rmidlst->append(entry.first);
        return true;
    }
    bool get_RoomNum_ByGmid(const QString& gmid, qint32& rmid) const;
    // Applies the updates in order; returns the changed rooms (empty when none).
    QList<TKXGoRoomInfo*> upd_RmProp(const QList<TKXGoRoomPropUpd>& rmproplst);
};
