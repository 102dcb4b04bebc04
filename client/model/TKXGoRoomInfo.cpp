/*
 * Turns the numeric type and status of a hall room into texts, colours and icon numbers, applies
 * updates to a room, and keeps the rooms of a list by number. The type is first mapped to a
 * family, and the status is then read within that family. Status text and shown levels are stored
 * in the room as derived values, so the code that changes their source has to refresh them. The
 * list manager owns its rooms and lends out plain pointers, except where a room is detached or the
 * list is emptied to the caller.
 */
#include "TKXGoRoomInfo.h"

#include "CKXOrvanLogicDef.h"
#include "ModelValues.h"
#include "SharedModelServices.h"
#include "TKXGoUserInfo.h"

using platform::model::langText;

namespace {

enum class RoomFamily { Class, Broadcast, Game, Virtual, Lottery, Other };

// Groups the types that share status wording and colours. A type not listed here lands in Other,
// which gives ROOM_GMWAIT in the default colour whatever its status.
RoomFamily familyOf(qint32 kind) {
    switch (kind) {
    case 1: return RoomFamily::Class;
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 23:
    case 24: return RoomFamily::Broadcast;
    case 3:
    case 4:
    case 11: return RoomFamily::Game;
    case 9: return RoomFamily::Virtual;
    case 21:
    case 22: return RoomFamily::Lottery;
    default: return RoomFamily::Other;
    }
}

// An empty key means the type has no name, and the callers test for that before asking for a text.
// Type 10 is such a case although it belongs to the broadcasts.
QString kindKey(qint32 kind) {
    switch (kind) {
    case 1: return QStringLiteral("ROOM_CLASS");
    case 2:
    case 5:
    case 7: return QStringLiteral("ROOM_BOC");
    case 3: return QStringLiteral("ROOM_GAME");
    case 4: return QStringLiteral("ROOM_FD");
    case 6:
    case 8: return QStringLiteral("ROOM_BCBOC");
    case 9: return QStringLiteral("ROOM_VRGMRM");
    case 11: return QStringLiteral("ROOM_ZKGM");
    case 21: return QStringLiteral("LTRD_RMTP_LT");
    case 22: return QStringLiteral("LTRD_RMTP_RW");
    case 23: return QStringLiteral("ROOM_GSBOC");
    case 24: return QStringLiteral("ROOM_NTBOC");
    default: return {};
    }
}

// The same status number reads differently in each family: status 2 gives ROOM_CLSOVER for type 1,
// ROOM_BOCPY for type 2 and ROOM_GMREQ for type 3.
QString statusKey(qint32 kind, qint32 status) {
    switch (familyOf(kind)) {
    case RoomFamily::Class: return status == 2 ? QStringLiteral("ROOM_CLSOVER") : QStringLiteral("ROOM_CLSPY");
    case RoomFamily::Broadcast:
        if (status == 2) return QStringLiteral("ROOM_BOCPY");
        if (status == 3) return QStringLiteral("ROOM_BOCOVER");
        return QStringLiteral("ROOM_BOCREADY");
    case RoomFamily::Game:
        switch (status) {
        case 1: return QStringLiteral("USER_PSWAIT");
        case 2: return QStringLiteral("ROOM_GMREQ");
        case 3: return QStringLiteral("ROOM_GMPLAY");
        case 4: return QStringLiteral("ROOM_GMOVER");
        case 5:
        case 6: return QStringLiteral("ROOM_GMREPY");
        default: return QStringLiteral("ROOM_GMWAIT");
        }
    case RoomFamily::Virtual: return QStringLiteral("ROOM_BOCPY");
    case RoomFamily::Lottery: return status == 2 ? QStringLiteral("ROOM_CLSOVER") : QStringLiteral("LTRD_NWPING");
    case RoomFamily::Other: break;
    }
    return QStringLiteral("ROOM_GMWAIT");
}

// Splits by family just as statusKey does, so a new status has to be added in both to keep text
// and colour in step.
qint32 statusColor(qint32 kind, qint32 status) {
    using namespace platform::model;
    switch (familyOf(kind)) {
    case RoomFamily::Class: return status == 2 ? kColorGrey : kColorBlue;
    case RoomFamily::Broadcast: return status == 2 ? kColorRed : status == 3 ? kColorGrey : kColorBlue;
    case RoomFamily::Game:
        switch (status) {
        case 1: return kColorBlue;
        case 2: return kColorGreen;
        case 3: return kColorRed;
        case 4: return kColorGrey;
        // Statuses 5 and 6 have a text of their own in statusKey but share this colour with
        // unknown ones.
        default: return kColorDefault;
        }
    case RoomFamily::Lottery: return status == 2 ? kColorGrey : kColorRed;
    case RoomFamily::Virtual:
    case RoomFamily::Other: break;
    }
    return kColorDefault;
}

// Types 23 and 24 are broadcasts too, so they are picked out before the family test, which would
// give them 2. A result of -1 means no icon.
qint32 kindIcon(qint32 kind) {
    switch (kind) {
    case 1: return 1;
    case 23: return 25;
    case 24: return 24;
    default: return familyOf(kind) == RoomFamily::Broadcast ? 2 : -1;
    }
}

}  // namespace

TKXGoRoomInfo::TKXGoRoomInfo(const TKXGoRoomInfo* rminfo) {
    if (rminfo) copyFrom(*rminfo, true);
}

void TKXGoRoomInfo::update_RoomInfo(const TKXGoRoomInfo* rminfo) {
    // The list is keyed by room_num, so an update must not carry a room over to another number.
    if (!rminfo || rminfo == this || rminfo->room_num != room_num) return;
    copyFrom(*rminfo, false);
}

// The copy operators are deleted, so the fields are copied by hand: a new one has to be added here
// or both copies and updates lose it. room_status_showstr is not taken over but derived again.
void TKXGoRoomInfo::copyFrom(const TKXGoRoomInfo& o, bool withNumber) {
    room_icon = o.room_icon;
    if (withNumber) room_num = o.room_num;
    room_type = o.room_type;
    room_users = o.room_users;
    room_status = o.room_status;
    rm_fuser_nknm = o.rm_fuser_nknm;
    rm_fuser_level = o.rm_fuser_level;
    rm_fuser_levelshow = o.rm_fuser_levelshow;
    rm_fuser_orgid = o.rm_fuser_orgid;
    rm_suser_nknm = o.rm_suser_nknm;
    rm_suser_level = o.rm_suser_level;
    rm_suser_levelshow = o.rm_suser_levelshow;
    rm_suser_orgid = o.rm_suser_orgid;
    room_msg = o.room_msg;
    is_lock = o.is_lock;
    is_csmmny = o.is_csmmny;
    rm_lmtgrp = o.rm_lmtgrp;
    is_sound = o.is_sound;
    is_bet = o.is_bet;
    chess_type = o.chess_type;
    room_zkcnt_gmid = o.room_zkcnt_gmid;
    is_delpreang = o.is_delpreang;
    // Has to come after room_type and room_status are copied, since the text depends on both.
    rebuildStatusText();
}

void TKXGoRoomInfo::rebuildStatusText() { room_status_showstr = langText(statusKey(room_type, room_status)); }

QString TKXGoRoomInfo::get_RMShowString_Type() const {
    const QString key = kindKey(room_type);
    return key.isEmpty() ? QString() : langText(key);
}

QString TKXGoRoomInfo::get_RMTypeShowString(qint32 rmtp) {
    // These two types have a name when a room asks for its own, but yield no text when asked for
    // by number.
    if (rmtp == 23 || rmtp == 24) return {};
    const QString key = kindKey(rmtp);
    return key.isEmpty() ? QString() : langText(key);
}

QString TKXGoRoomInfo::get_RMShowString_Status() const { return room_status_showstr; }

qint32 TKXGoRoomInfo::get_RmShowColor_Status() const { return statusColor(room_type, room_status); }

qint32 TKXGoRoomInfo::get_RmShowIcon() const {
    // Each of these three conditions outranks the icon of the type.
    if (is_lock || is_csmmny || rm_lmtgrp >= kFirstGroupId) return 0;
    return kindIcon(room_type);
}

qint32 TKXGoRoomInfo::get_RmShowIcon_Status() const {
    // For a class room the icon tells about sound, and is_bet is not looked at. Once the class is
    // over, with status 2, there is none.
    if (room_type == 1) return room_status == 2 ? -1 : (is_sound ? 6 : 7);
    if (is_bet == 2) return 3;
    if (is_bet == 3 || is_bet == 4) return 4;
    return -1;
}

qint32 TKXGoRoomInfo::get_RmShowIcon_ChessType() const {
    // The two lottery types have icons of their own, whatever chess_type holds.
    if (room_type == 21) return 18;
    if (room_type == 22) return 19;
    return get_ChessTypeIconIdx(chess_type);
}

qint32 TKXGoRoomInfo::get_UsLvOrgIcon(bool isfst) const {
    // The level is stored as text and need not be a number. Without one the professional test is
    // skipped and the organisation decides the icon.
    const std::optional<qint32> level = platform::model::parseDecimalInt32(isfst ? rm_fuser_level : rm_suser_level);
    if (level && TKXGoUserInfo::us_IsProfessioner_ChsTp(*level, chess_type)) return 21;
    return get_UsOrgIcon(isfst ? rm_fuser_orgid : rm_suser_orgid);
}

// Group ids are tested first and take their logo from the shared services. Of the others, those
// below 100 have no icon and the rest serve as the icon number themselves.
qint32 TKXGoRoomInfo::get_UsOrgIcon(qint32 orgid) {
    if (orgid >= kFirstGroupId) return platform::model::sharedModelServices().get_GroupLogoImgidx(orgid);
    if (orgid < 100) return -1;
    return orgid;
}

// A numeric level becomes its name in the game of chess_type, so chess_type has to be set before
// this runs. Text that is not a number is shown as it came.
void TKXGoRoomInfo::toSet_RoomUsLevShowStr(bool isfst) {
    const QString& level = isfst ? rm_fuser_level : rm_suser_level;
    QString& shown = isfst ? rm_fuser_levelshow : rm_suser_levelshow;
    const std::optional<qint32> value = platform::model::parseDecimalInt32(level);
    shown = value ? TKXGoUserInfo::getUsLevelShow_InLstVw(*value, chess_type) : level;
}

void TKXGoRoomInfo::toSet_RoomUsLevShowStr() {
    toSet_RoomUsLevShowStr(true);
    toSet_RoomUsLevShowStr(false);
}

bool TKXGoRoomInfo::isRoomType_NeedFd() const {
    return room_type == 1 || room_type == 2 || room_type == 5 || room_type == 23 || room_type == 24;
}

// Applies one numbered property: the twenties belong to the first user, the thirties to the
// second, and unknown numbers change nothing.
void TKXGoRoomInfo::updIf_WithProp(qint32 key, const QString& val) {
    switch (key) {
    case 1: room_users = platform::model::decimalInt32OrZero(val); break;
    case 4:
        room_status = platform::model::decimalInt32OrZero(val);
        // get_RMShowString_Status returns the stored text, which would stay at the old status
        // without this.
        rebuildStatusText();
        break;
    case 5: room_type = platform::model::decimalInt32OrZero(val); break;
    case 6: room_msg = val; break;
    case 7: is_bet = platform::model::decimalInt32OrZero(val); break;
    case 21: rm_fuser_nknm = val; break;
    case 22:
        rm_fuser_level = val;
        // The shown level is stored apart from the raw one and has to follow it.
        toSet_RoomUsLevShowStr(true);
        break;
    case 23: rm_fuser_orgid = platform::model::decimalInt32OrZero(val); break;
    case 31: rm_suser_nknm = val; break;
    case 32:
        rm_suser_level = val;
        toSet_RoomUsLevShowStr(false);
        break;
    case 33: rm_suser_orgid = platform::model::decimalInt32OrZero(val); break;
    default: break;
    }
}

void TKXGoRoomInfo::updIf_WithProp(const TKXGoRoomPropUpd* propobj) {
    if (!propobj) return;
    // QMap walks its keys in ascending order, so the order in which the properties were set does
    // not matter.
    for (auto it = propobj->prop_map.constBegin(); it != propobj->prop_map.constEnd(); ++it)
        updIf_WithProp(it.key(), it.value());
}

TKXGoRoomInfo* TKXGoRoomListManager::add_room(const TKXGoRoomInfo* newroom) {
    if (!newroom) return nullptr;
    // Looks up and inserts in one step, leaving a room already present untouched. A new slot holds
    // null until the copy is put in below.
    auto [it, inserted] = Room_ListMap.try_emplace(newroom->room_num);
    if (!inserted) return nullptr;
    it->second = std::make_unique<TKXGoRoomInfo>(newroom);
    return it->second.get();
}

TKXGoRoomInfo* TKXGoRoomListManager::add_room(std::unique_ptr<TKXGoRoomInfo> newroom) {
    if (!newroom) return nullptr;
    // The key is read through newroom, so the room may be moved into the slot only afterwards.
    auto [it, inserted] = Room_ListMap.try_emplace(newroom->room_num);
    if (!inserted) return nullptr;
    it->second = std::move(newroom);
    return it->second.get();
}

TKXGoRoomInfo* TKXGoRoomListManager::get_room(qint32 roomid) const {
    const auto it = Room_ListMap.find(roomid);
    return it == Room_ListMap.end() ? nullptr : it->second.get();
}

qint32 TKXGoRoomListManager::delete_room(qint32 roomid, bool isDelete, std::unique_ptr<TKXGoRoomInfo>* detached) {
    const auto it = Room_ListMap.find(roomid);
    if (it == Room_ListMap.end()) return 0;
    // The room is moved out before the erase, which would free it. If it is not handed to detached
    // below, it is freed when this pointer goes out of scope.
    std::unique_ptr<TKXGoRoomInfo> room = std::move(it->second);
    Room_ListMap.erase(it);
    if (!isDelete && detached) *detached = std::move(room);
    return 1;
}

std::vector<std::unique_ptr<TKXGoRoomInfo>> TKXGoRoomListManager::clear_allroom() {
    std::vector<std::unique_ptr<TKXGoRoomInfo>> rooms;
    rooms.reserve(Room_ListMap.size());
    // Moving the pointers out leaves null entries behind, so the map is cleared before anyone can
    // read it.
    for (auto& entry : Room_ListMap) rooms.push_back(std::move(entry.second));
    Room_ListMap.clear();
    return rooms;
}

// The rooms come in the order of the hash map, which is not sorted and may change as rooms are
// added. They stay owned by the list.
QList<TKXGoRoomInfo*> TKXGoRoomListManager::get_roomlist() const {
    QList<TKXGoRoomInfo*> rooms;
    rooms.reserve(qsizetype(Room_ListMap.size()));
    for (const auto& entry : Room_ListMap) rooms.append(entry.second.get());
    return rooms;
}

// Walks the whole list, as it is not keyed by game id. rmid is left untouched when nothing
// matches.
bool TKXGoRoomListManager::get_RoomNum_ByGmid(const QString& gmid, qint32& rmid) const {
    for (const auto& entry : Room_ListMap) {
        if (entry.second->room_zkcnt_gmid == gmid) {
            rmid = entry.first;
            return true;
        }
    }
    return false;
}

// Empty updates and unknown rooms are skipped. A room named twice is returned twice: updates for
// 5, 9 and 5 with no room 9 give room 5 two times.
QList<TKXGoRoomInfo*> TKXGoRoomListManager::upd_RmProp(const QList<TKXGoRoomPropUpd>& rmproplst) {
    QList<TKXGoRoomInfo*> changed;
    for (const TKXGoRoomPropUpd& update : rmproplst) {
        if (update.prop_map.isEmpty()) continue;
        TKXGoRoomInfo* room = get_room(update.rmid);
        if (!room) continue;
        room->updIf_WithProp(&update);
        changed.append(room);
    }
    return changed;
}
