// The hall's room and user lists: lookups, rows, sort keys and the merges
// of the server's whole lists, single records, deletions and property
// updates.

#include "CFrameHall.h"

#include "THallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXTxtHoriScrollCtrl.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {

constexpr qint32 kOnlineList = 1;
constexpr qint32 kBlockedList = 2;
constexpr qint32 kFriendsList = 3;
// A user_act value, not a list kind like the three constants above. Friends and blocked users
// carry it while they are missing from the online list.
constexpr qint32 kNotOnline = 4;

bool isManager(const TKXGoUserInfo& user) { return user.ustype_CanMnyZKCntRm(); }

// A sort rank in the list's direction.
qint32 directed(bool ascending, qint32 value) {
    // The value is widened before it is negated, since -2147483648 has no 32-bit opposite.
    // Descending, it becomes 2147483648 and is clamped to 2147483647.
    const qint64 directedValue = ascending ? qint64(value) : -qint64(value);
    constexpr qint64 kLimit = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(directedValue, -kLimit, kLimit));
}

// Rooms that always lead the room list, in this order; then the rest.
qint64 roomTier(const TKXGoRoomInfo& room) {
    // Status 2 moves a room up one step within its own type group only: a type 5 room gets 3
    // instead of 4, and either way stays ahead of type 23 with 5 or 6.
    const bool broadcasting = room.room_status == 2;
    switch (room.room_type) {
    case 21: return 0;  // lottery
    case 22: return 1;  // reward
    case 24: return 2;  // web broadcast
    case 2:
    case 5: return broadcasting ? 3 : 4;
    case 23: return broadcasting ? 5 : 6;
    case 1: return 7;  // class
    default: return 8;
    }
}

}  // namespace

QString TFrameHall::text(const char* key) const { return ctx_.text(key); }

// ---- row services ----

QIcon TFrameHall::listIcon(qint32 index) const { return index < 0 ? QIcon() : host_.listIcon(index); }

qint32 TFrameHall::gameType() const { return host_.gameType(); }

const TKXGoUserInfo* TFrameHall::onlineUser(const QString& userid) const { return get_UserInfo_InAll(userid); }

// ---- lookups ----

TKXGoRoomInfo* TFrameHall::get_RoomInfo_InAll(qint32 rmid) const {
    // Ordinary rooms are searched first, so they win if a number is present in both lists.
    if (TKXGoRoomInfo* room = ListMng_Room_All->get_room(rmid)) return room;
    return ListMng_Room_VR->get_room(rmid);
}

// The own user belongs to the host and is not stored in ListMng_User_All, so it is checked
// separately. Callers such as mergePersonalUser take a null result to mean that the user is
// offline.
TKXGoUserInfo* TFrameHall::get_UserInfo_InAll(const QString& usid) const {
    TKXGoUserInfo* self = host_.selfUser();
    // Without the isEmpty test, an empty usid would match an own record that has no id yet.
    if (self && !usid.isEmpty() && usid == self->user_id) return self;
    return ListMng_User_All->get_user(usid);
}

TKXGoUserInfo* TFrameHall::get_UserInfo_InFD(const QString& usid) const { return ListMng_User_FD->get_user(usid); }

TKXGoUserInfo* TFrameHall::get_UserInfo_InPS(const QString& usid) const { return ListMng_User_PS->get_user(usid); }

bool TFrameHall::user_IsInPS(const QString& usid) const { return get_UserInfo_InPS(usid) != nullptr; }

// The list holds borrowed pointers: the rooms still belong to ListMng_Room_VR and the pointers end
// with them.
QList<TKXGoRoomInfo*> TFrameHall::get_AllVRRoom(qint32 chstp) const {
    QList<TKXGoRoomInfo*> rooms;
    for (TKXGoRoomInfo* room : ListMng_Room_VR->get_roomlist())
        if (room->chess_type == chstp) rooms.append(room);
    return rooms;
}

// The own user's row goes too, but its object stays with the host. Room numbers still waiting in
// roomRowsToShow_ are looked up again later and skipped if their rooms are gone.
void TFrameHall::clear_AllList() {
    // Rows go first: no row may outlive the object it shows.
    for (UserList* list : {&usersAll_, &usersFd_, &usersPs_}) list->model->clearRows();
    for (RoomList* list : {&roomsAll_, &roomsVr_}) list->model->clearRows();
    ListMng_User_All->delete_alluser();
    ListMng_User_PS->delete_alluser();
    ListMng_User_FD->delete_alluser();
    ListMng_Room_All->delete_allroom();
    ListMng_Room_VR->delete_allroom();
}

// Matches by address or by id. The id counts only when the own id is filled, so two records with
// empty ids are not taken for the same user.
bool TFrameHall::isSelf(const TKXGoUserInfo& user) const {
    const TKXGoUserInfo* self = host_.selfUser();
    return self && (&user == self || (!self->user_id.isEmpty() && user.user_id == self->user_id));
}

bool TFrameHall::selfPlaysIn(const TKXGoRoomInfo& room) const {
    // Rooms name their players by nick only.
    const TKXGoUserInfo* self = host_.selfUser();
    // An empty own nick would otherwise match every room that has an empty player name.
    if (!self || self->user_nickname.isEmpty()) return false;
    return room.rm_fuser_nknm == self->user_nickname || room.rm_suser_nknm == self->user_nickname;
}

// ---- views ----

TFrameHall::UserList* TFrameHall::userList(QTreeView* view) {
    // The test for a null view keeps it from matching a list whose own view is still null.
    for (UserList* list : {&usersAll_, &usersFd_, &usersPs_})
        if (view && list->view == view) return list;
    return nullptr;
}

const TFrameHall::UserList* TFrameHall::userList(QTreeView* view) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<TFrameHall*>(this)->userList(view);
}

TFrameHall::RoomList* TFrameHall::roomList(QTreeView* view) {
    for (RoomList* list : {&roomsAll_, &roomsVr_})
        if (view && list->view == view) return list;
    return nullptr;
}

const TFrameHall::RoomList* TFrameHall::roomList(QTreeView* view) const {
    return const_cast<TFrameHall*>(this)->roomList(view);
}

// Any kind other than friends or blocked gives the online list, so callers must reject unknown
// kinds first. The mapping has to agree with managerOfKind, or rows and records would come from
// different lists.
TFrameHall::UserList& TFrameHall::userListOfKind(qint32 ustype) {
    return ustype == kFriendsList ? usersFd_ : ustype == kBlockedList ? usersPs_ : usersAll_;
}

TKXGoUserListManager* TFrameHall::managerOfKind(qint32 ustype) const {
    return ustype == kFriendsList   ? ListMng_User_FD.get()
           : ustype == kBlockedList ? ListMng_User_PS.get()
                                    : ListMng_User_All.get();
}

// Returns null for a view that belongs to none of the five lists.
THallSortProxy* TFrameHall::sortProxy(QTreeView* view) const {
    if (const UserList* list = userList(view)) return list->proxy;
    if (const RoomList* list = roomList(view)) return list->proxy;
    return nullptr;
}

// ---- sort keys ----

std::optional<THallSortKey> TFrameHall::roomKey(const TKXGoRoomInfo& room) const {
    THallSortKey key;
    // Until a column has been chosen, all rooms get the same default key.
    if (roomSort_.column < 0) return key;
    // Ranks 0 and 1 are not passed through directed(), so reversing the sort leaves the tiers, and
    // the own rooms at the head of each tier, where they are. Only the column value in rank 2
    // turns round.
    key.rank[0] = roomTier(room);
    key.rank[1] = selfPlaysIn(room) ? 0 : 1;
    const bool up = roomSort_.ascending;
    switch (roomSort_.column) {
    case 0: key.rank[2] = directed(up, room.room_num); break;
    case 1: key.rank[2] = directed(up, room.room_type); break;
    case 2: key.rank[2] = directed(up, room.chess_type); break;
    case 3: key.rank[2] = directed(up, room.room_users); break;
    // Levels are stored as text and compared as numbers; as text "10" would come before "9".
    // Descending, levels 7 and 3 give ranks -7 and -3, which puts 7 first.
    case 5: key.rank[2] = directed(up, platform::model::decimalInt32OrZero(room.rm_fuser_level)); break;
    // Text cannot be negated like a rank, so its direction is handed to the proxy by
    // setTextDescending in sortRooms.
    case 7: key.rank[2] = directed(up, platform::model::decimalInt32OrZero(room.rm_suser_level)); break;
    case 8: key.text = room.room_status_showstr.toCaseFolded(); break;
    case 9: key.text = room.room_msg.toCaseFolded(); break;
    default: break;
    }
    return key;
}

std::optional<THallSortKey> TFrameHall::onlineUserKey(const TKXGoUserInfo& user) const {
    THallSortKey key;
    const qint32 game = host_.gameType();
    // The own user leads, then managers, then professionals of the client's game, then everyone
    // else. This rank ignores the sort direction.
    key.rank[0] = isSelf(user) ? 0 : isManager(user) ? 1 : user.user_IsProfessioner(game) ? 2 : 3;
    const bool up = userSort_.ascending;
    qint32 level = 0, wins = 0, losses = 0;
    user.dget_UsLevWinLos_Itval(game, level, wins, losses);
    switch (userSort_.column) {
    case 1: {
        const TKXGoUserInfo* self = host_.selfUser();
        const qint32 ownGroup = self ? self->user_orgid : 0;
        const bool inGroup = user.user_orgid >= kFirstGroupId;
        // Members of the own group come first in both directions. If the own user is missing or
        // has an id below kFirstGroupId, everybody gets 1 and this rank decides nothing.
        key.rank[1] = ownGroup >= kFirstGroupId && user.user_orgid == ownGroup ? 0 : 1;
        // Users without a group are ranked by country id instead, in the same rank as the group
        // ids.
        key.rank[2] = directed(up, inGroup ? user.user_orgid : user.user_countryid);
        break;
    }
    case 2: key.rank[1] = directed(up, level); break;
    case 3: key.rank[1] = directed(up, wins); break;
    case 4: key.rank[1] = directed(up, losses); break;
    case 5: key.rank[1] = directed(up, user.user_act); break;
    default: break;
    }
    return key;
}

// The order of the friends and blocked lists is fixed: online users first, by user_act, and then
// the offline ones, which all get the same key. No column or direction enters into it.
std::optional<THallSortKey> TFrameHall::personalUserKey(const TKXGoUserInfo& user, bool online) {
    THallSortKey key;
    key.rank[0] = online ? 0 : 1;
    key.rank[1] = online ? user.user_act : 0;
    return key;
}

// roomKey reads roomSort_, not Comp_Sort and Sort_FQ, so a new choice takes effect only here. Both
// the copy and the text direction must be set before invalidateOrder, which makes the proxy order
// the rows by them.
void TFrameHall::sortRooms() {
    roomSort_ = {Comp_Sort, Sort_FQ};
    roomsAll_.proxy->setTextDescending(!Sort_FQ);
    roomsAll_.proxy->invalidateOrder();
}

// Sort_FQ is shared with the room list. The copy in userSort_ keeps a later room sort from turning
// the order of the users.
void TFrameHall::sortOnlineUsers() {
    userSort_ = {UsComp_Sort, Sort_FQ};
    usersAll_.proxy->invalidateOrder();
}

void TFrameHall::sortPersonal(UserList& list) { list.proxy->invalidateOrder(); }

// ---- row primitives ----

void TFrameHall::set_RmLstItem(QTreeView* view, TKXGoRoomInfo* room) {
    // Works out the text of the description, stores it under the room number and refreshes the
    // row. add_RmLstItem calls this before the row exists, so a missing row is a normal case here.
    RoomList* list = roomList(view);
    if (!list || !room) return;
    if (room->room_type == 11 && room->is_delpreang) room->updIf_WithProp(4, QStringLiteral("4"));
    QString contestLine;
    if (room->room_type == 11)
        contestLine =
            room->is_delpreang ? text("ZKCNT_OPE_GMRMDELPREANG") : host_.contestGameLine(room->room_zkcnt_gmid);
    // Only a message that is a plain number is put into the text. The result is written back to
    // the room; with words around the number it no longer parses, so a further refresh does not
    // wrap it again.
    if ((room->room_type == 21 || room->room_type == 22) && platform::model::parseDecimalInt32(room->room_msg))
        room->room_msg = platform::fillPlaceholders(text("LTRD_STGCP"), {room->room_msg});
    // A contest line shorter than two characters counts as missing, and the room's own message is
    // shown instead.
    list->model->setDescription(room->room_num, contestLine.size() >= 2 ? contestLine : room->room_msg);
    list->model->refreshRow(room->room_num);
}

void TFrameHall::set_UsLstItem(QTreeView* view, TKXGoUserInfo* user) {
    if (UserList* list = userList(view); list && user) list->model->refreshRow(user->user_id);
}

// The top flag places nothing: the view's sort proxy puts every new row at
// its place in the list's order (lottery, reward and near-top rooms first),
// never at a fixed row until the next sort.
QModelIndex TFrameHall::add_RmLstItem(QTreeView* view, TKXGoRoomInfo* room, bool) {
    RoomList* list = roomList(view);
    // One row per room number: a second add returns an invalid index and leaves the existing row
    // alone, so callers that want a refresh use set_RmLstItem.
    if (!list || !room || list->model->contains(room->room_num)) return {};
    // The description is set before the row shows.
    set_RmLstItem(view, room);
    // The index belongs to the source model. It has to be mapped through the sort proxy before it
    // is used with the view.
    return list->model->index(list->model->addRow(room->room_num, room), 0);
}

// As for rooms: the own user and professionals take their places by the
// list's order, not by a fixed row.
QModelIndex TFrameHall::add_UsLstItem(QTreeView* view, TKXGoUserInfo* user, bool) {
    UserList* list = userList(view);
    // The id must be final before a user is added, because the rows are found by it.
    if (!list || !user || list->model->contains(user->user_id)) return {};
    return list->model->index(list->model->addRow(user->user_id, user), 0);
}

QModelIndex TFrameHall::get_RmLstItem(QTreeView* view, qint32 rmid) const {
    const RoomList* list = roomList(view);
    return list ? list->model->index(list->model->rowOf(rmid), 0) : QModelIndex();
}

QModelIndex TFrameHall::get_UsLstItem(QTreeView* view, const QString& usid) const {
    const UserList* list = userList(view);
    return list ? list->model->index(list->model->rowOf(usid), 0) : QModelIndex();
}

void TFrameHall::del_RmLstItem(QTreeView* view, qint32 rmid) {
    // Descriptions are kept by room number apart from the rows, so removing the row alone would
    // leave the text behind.
    if (RoomList* list = roomList(view); list && list->model->removeRow(rmid)) list->model->dropDescription(rmid);
}

void TFrameHall::del_UsLstItem(QTreeView* view, const QString& usid) {
    if (UserList* list = userList(view)) list->model->removeRow(usid);
}

void TFrameHall::upd_RmLstItem(QTreeView* view, TKXGoRoomInfo* room) {
    const RoomList* list = roomList(view);
    // The row must show this very object. A different record with the same room number is ignored,
    // so its message cannot replace the description of the listed room.
    if (list && room && list->model->objectAt(list->model->rowOf(room->room_num)) == room) set_RmLstItem(view, room);
}

void TFrameHall::upd_UsLstItem(QTreeView* view, TKXGoUserInfo* user) {
    if (user) set_UsLstItem(view, user);
}

// ---- rooms from the server ----

// The rooms of a list are stored at once; their rows follow a slice per
// pass of the event loop, each placed in the list's order as it comes, so a
// long list never holds the window.
void TFrameHall::roomAll_Add(const TKXGoRoomListManager* listmng_room) {
    if (!listmng_room) return;
    std::vector<std::unique_ptr<TKXGoRoomInfo>> copies;
    // Room for all copies is reserved at once, so the vector does not grow step by step.
    copies.reserve(size_t(listmng_room->get_size()));
    for (const TKXGoRoomInfo* room : listmng_room->get_roomlist())
        if (room) copies.push_back(std::make_unique<TKXGoRoomInfo>(room));
    roomsArrived(std::move(copies));
}

// Moves the rooms out of the caller's manager instead of copying them. Use the const overload
// above when the caller still needs its list.
void TFrameHall::roomAll_Take(TKXGoRoomListManager& listmng_room) { roomsArrived(listmng_room.clear_allroom()); }

// Stores all records first, then queues their rows. Lookups by number therefore find every stored
// room at once, even while its row is still waiting.
void TFrameHall::roomsArrived(std::vector<std::unique_ptr<TKXGoRoomInfo>> received) {
    if (received.empty()) return;
    // An arriving list sets the order to column 5, descending, whatever column was clicked before.
    Comp_Sort = 5;
    Sort_FQ = false;
    // A long list comes in parts: the rows of each take their places by
    // themselves, so the whole list is sorted again only for a new order.
    if (roomSort_.column != Comp_Sort || roomSort_.ascending != Sort_FQ) sortRooms();
    for (std::unique_ptr<TKXGoRoomInfo>& room : received) {
        if (!room) continue;
        // The queue holds number and kind rather than a pointer, because the room may be deleted
        // before its turn comes. A room refused by storeRoom returns null and is not queued.
        if (const TKXGoRoomInfo* stored = storeRoom(std::move(room)).first)
            roomRowsToShow_.push_back({stored->room_num, stored->room_type == 9});
    }
    // The first slice is shown within this call; only the remainder waits for the event loop.
    showPendingRoomRows();
}

void TFrameHall::roomAll_Add(const TKXGoRoomInfo* newroom, bool) {
    if (!newroom) return;
    // The caller keeps its record.
    const auto [room, isNew] = storeRoom(std::make_unique<TKXGoRoomInfo>(newroom));
    // Null means that the hall already holds kMaxRooms rooms, and the new one is dropped.
    if (!room) return;
    QTreeView* view = room->room_type == 9 ? ListView_VRRm_ALL : ListView_RmInfo_All;
    // A new row takes its place in the list's order by itself.
    if (isNew)
        add_RmLstItem(view, room);
    else
        set_RmLstItem(view, room);
}

// Both lists count together towards kMaxRooms.
qint32 TFrameHall::roomCount() const { return ListMng_Room_All->get_size() + ListMng_Room_VR->get_size(); }

// Takes ownership of the record and returns the stored room, with true if it is new. A known room
// is updated in place, so rows that point to it stay valid; the received record is then freed on
// return.
std::pair<TKXGoRoomInfo*, bool> TFrameHall::storeRoom(std::unique_ptr<TKXGoRoomInfo> received) {
    const bool isVirtual = received->room_type == 9;
    TKXGoRoomListManager& rooms = isVirtual ? *ListMng_Room_VR : *ListMng_Room_All;
    // Only the list of the record's own kind is searched, so a number that exists in the other
    // list counts as new here.
    TKXGoRoomInfo* room = rooms.get_room(received->room_num);
    // A server cannot make the hall hold rooms without end.
    if (!room && roomCount() >= kMaxRooms) return {nullptr, false};
    // Runs before the record is merged or added, so both paths below work with the prepared
    // record.
    received->toSet_RoomUsLevShowStr();
    if (room) {
        room->update_RoomInfo(received.get());
        // The host hears of the message only when a known room is updated, not when a type 24 room
        // is added.
        if (!isVirtual && room->room_type == 24) host_.doRec_NBcRmMsgUpd(room->room_num, room->room_msg);
        return {room, false};
    }
    return {rooms.add_room(std::move(received)), true};
}

void TFrameHall::showPendingRoomRows() {
    roomRowsScheduled_ = false;
    // The rows of a slice come into each list with one insertion.
    struct Appending {
        // Pairs beginAppend with endAppend through the destructor, so the insertion is closed on
        // every way out of the function, including the early return near its end.
        THallRoomListModel& model;
        explicit Appending(THallRoomListModel& m) : model(m) { model.beginAppend(); }
        ~Appending() { model.endAppend(); }
    };
    const Appending all(*roomsAll_.model);
    const Appending virtualRooms(*roomsVr_.model);
    // With 250 rooms waiting and a limit of 100, the passes would take 100, 100 and 50. Rooms that
    // have left also use up a turn.
    for (int n = 0; n < kRoomRowsPerPass && !roomRowsToShow_.empty(); ++n) {
        const auto [rmid, isVirtual] = roomRowsToShow_.front();
        roomRowsToShow_.pop_front();
        // A room that left meanwhile has no row to show.
        TKXGoRoomInfo* room = (isVirtual ? ListMng_Room_VR : ListMng_Room_All)->get_room(rmid);
        if (!room) continue;
        QTreeView* view = isVirtual ? ListView_VRRm_ALL : ListView_RmInfo_All;
        // The row can already be there, because the room was queued twice or came in through the
        // single-record roomAll_Add meanwhile. It is then refreshed instead of added.
        if (roomList(view)->model->contains(rmid))
            set_RmLstItem(view, room);
        else
            add_RmLstItem(view, room);
    }
    if (roomRowsToShow_.empty() || roomRowsScheduled_) return;
    roomRowsScheduled_ = true;
    // A zero timer lets waiting events run before the next slice. With this as its context, Qt
    // drops the call if the hall is destroyed first.
    QTimer::singleShot(0, this, [this] { showPendingRoomRows(); });
}

// Both lists are checked, so a number present in each is removed from each. An unknown number does
// nothing.
void TFrameHall::roomAll_Delete(qint32 rmid) {
    if (ListMng_Room_VR->get_room(rmid)) {
        // An open frame is dealt with while the room's record still exists; the row and the record
        // go afterwards.
        if (host_.hasRoomFrame(rmid)) {
            host_.Show_KXFMsgDlg(text("ROOM_NTBCLS"));
            host_.dotrs_CloseCurRoom(rmid, false);
        }
        del_RmLstItem(ListView_VRRm_ALL, rmid);
        ListMng_Room_VR->delete_room(rmid, true);
    }
    if (const TKXGoRoomInfo* room = ListMng_Room_All->get_room(rmid)) {
        if (room->room_type == 24) host_.doRec_NetBocRmCls(rmid);
        // The row is removed before the record, as in clear_AllList, since the row points to it.
        del_RmLstItem(ListView_RmInfo_All, rmid);
        ListMng_Room_All->delete_room(rmid, true);
    }
}

// The same updates go to both managers. Rows are refreshed only for the rooms that upd_RmProp
// returns, and the host is told about type 24 rooms in the ordinary list.
void TFrameHall::roomall_updprops(const QList<TKXGoRoomPropUpd>& updates) {
    for (const RoomList* list : {&roomsAll_, &roomsVr_}) {
        TKXGoRoomListManager& rooms = list == &roomsAll_ ? *ListMng_Room_All : *ListMng_Room_VR;
        for (TKXGoRoomInfo* room : rooms.upd_RmProp(updates)) {
            set_RmLstItem(list->view, room);
            if (list == &roomsAll_ && room->room_type == 24) host_.doRec_NBcRmMsgUpd(room->room_num, room->room_msg);
        }
    }
}

// Updates a listed room only: an unknown number is ignored and not added, unlike in roomAll_Add.
void TFrameHall::update_RoomView(const TKXGoRoomInfo* room) {
    if (!room) return;
    const bool isVirtual = room->room_type == 9;
    TKXGoRoomListManager& rooms = isVirtual ? *ListMng_Room_VR : *ListMng_Room_All;
    if (TKXGoRoomInfo* listed = rooms.get_room(room->room_num)) {
        listed->update_RoomInfo(room);
        set_RmLstItem(isVirtual ? ListView_VRRm_ALL : ListView_RmInfo_All, listed);
    }
}

// The description of a type 11 room comes from the host's contest line and is stored in the model,
// so it must be built again when that line changes.
void TFrameHall::update_AllCntRoomMsg() {
    for (TKXGoRoomInfo* room : ListMng_Room_All->get_roomlist())
        if (room->room_type == 11) set_RmLstItem(ListView_RmInfo_All, room);
}

void TFrameHall::reLoadRmInfo_AllCntRm() { update_AllCntRoomMsg(); }

// Collects the type 11 rooms in status 2 or 3 that name the own user as a player but have no open
// frame. Without an own nick the list is empty.
QList<qint32> TFrameHall::get_SelfNotInCntPlyingRmList() const {
    QList<qint32> rooms;
    for (const TKXGoRoomInfo* room : ListMng_Room_All->get_roomlist()) {
        if (room->room_type == 11 && (room->room_status == 2 || room->room_status == 3) && selfPlaysIn(*room) &&
            !host_.hasRoomFrame(room->room_num))
            rooms.append(room->room_num);
    }
    return rooms;
}

void TFrameHall::doCntRm_CheckIn() {
    // The list is complete before the first request goes out, so frames opened by these calls
    // cannot disturb the loop.
    for (const qint32 rmid : get_SelfNotInCntPlyingRmList()) host_.dotrs_AppComInRoom(rmid);
    reLoadRmInfo_AllCntRm();
}

// ---- users from the server ----

void TFrameHall::user_Add(qint32 ustype, const TKXGoUserInfo* newuser, bool isct) {
    // isct is true for a single arrival and false during a whole-list fill, where the captions are
    // set once at the end. Unknown kinds are ignored.
    if (!newuser) return;
    switch (ustype) {
    case kOnlineList:
        // The own user is known by id alone: a nick can be taken by another.
        if (isSelf(*newuser))
            addOrRefreshSelf(*newuser);
        else
            mergeOnlineUser(*newuser, isct);
        break;
    case kFriendsList:
    case kBlockedList: mergePersonalUser(ustype, *newuser, isct); break;
    default: break;
    }
}

// Call this only after isSelf has returned true, which guarantees that selfUser() is not null. The
// host's own object is updated in place because that is what the row shows.
void TFrameHall::addOrRefreshSelf(const TKXGoUserInfo& record) {
    TKXGoUserInfo* self = host_.selfUser();
    self->update_User(&record);
    if (usersAll_.model->contains(self->user_id))
        usersAll_.model->refreshRow(self->user_id);
    else
        add_UsLstItem(ListView_UsInfo_All, self, true);
    if (isManager(*self)) {
        SBtn_SelfMny->setS_ShowPic(QImage());
        SBtn_SelfMny->setS_IsShowIcon(false);
        SBtn_SelfMny->setCaption(text("MNGS_MNGFNCCAP"));
        layoutToolBar();
        SBtn_GmRdy_All->setS_Enabled(false);
        SBtn_AppPSCt->setS_Enabled(false);
    }
    if (self->ustype_IsCanSeVrRm()) {
        // The button is made visible first, so that the realignment can take it into account.
        SBtn_HallRm_VR->setVisible(true);
        reAlign_HallPnlBtns_Rm();
    }
}

// Each list owns its own record of a user. The online record is merged first, and its result is
// then copied to the friend and blocked records with the same id.
void TFrameHall::mergeOnlineUser(const TKXGoUserInfo& record, bool isct) {
    const QString& id = record.user_id;
    TKXGoUserInfo* online = ListMng_User_All->get_user(id);
    // Must be read before add_user fills the pointer. It keeps a repeated record of an online
    // friend from raising usct_fdus twice.
    const bool arrived = !online;
    if (online) {
        // The row's place in the sorted list loads while the user changes.
        const int row = usersAll_.model->rowOfObject(online);
        usersAll_.proxy->prefetchSourceRow(row);
        online->update_User(&record);
        usersAll_.model->refreshRowAt(row);
    } else {
        online = ListMng_User_All->add_user(&record);
        add_UsLstItem(ListView_UsInfo_All, online);
        // The caption is built from the row count, so it comes after the row has been added.
        if (isct) setOnlineCaption(true);
        host_.sgrp_GpUsInCome(id);
    }
    if (TKXGoUserInfo* friendUser = get_UserInfo_InFD(id)) {
        friendUser->update_User(online);
        usersFd_.model->refreshRow(id);
        if (arrived) ++usct_fdus;
        if (isct) updLstVw_UserCount_Fd(true);
    }
    if (TKXGoUserInfo* blocked = get_UserInfo_InPS(id)) {
        blocked->update_User(online);
        usersPs_.model->refreshRow(id);
    }
}

// The online state is taken from the hall's own lists, not from the record: the online user's
// user_act, or kNotOnline if there is none.
void TFrameHall::mergePersonalUser(qint32 ustype, const TKXGoUserInfo& record, bool) {
    TKXGoUserListManager& users = *managerOfKind(ustype);
    UserList& list = userListOfKind(ustype);
    const TKXGoUserInfo* online = get_UserInfo_InAll(record.user_id);
    const qint32 act = online ? online->user_act : kNotOnline;
    if (TKXGoUserInfo* listed = users.get_user(record.user_id)) {
        listed->update_User(&record);
        // Set after update_User, which could otherwise put the record's own value back.
        listed->user_act = act;
        list.model->refreshRow(listed->user_id);
        return;
    }
    TKXGoUserInfo* added = users.add_user(&record);
    added->user_act = act;
    // Only a newly added friend is counted; the update path above has returned already.
    if (ustype == kFriendsList && online) ++usct_fdus;
    add_UsLstItem(list.view, added);
    if (ustype == kFriendsList) updLstVw_UserCount_Fd(true);
}

void TFrameHall::user_Add(qint32 ustype, const TKXGoUserListManager* listmng_user) {
    // Sent before the empty check, so the host gets it even when the blocked list is null or has
    // no entries.
    if (ustype == kBlockedList) host_.dotrs_RecInfoOver(false);
    // An empty list replaces nothing: the old rows and users stay.
    if (!listmng_user || listmng_user->get_size() == 0) return;
    // userListOfKind would turn an unknown kind into the online list, which would then be cleared.
    if (ustype != kOnlineList && ustype != kFriendsList && ustype != kBlockedList) return;
    UserList& list = userListOfKind(ustype);
    TKXGoUserListManager& users = *managerOfKind(ustype);
    // A new list replaces the old one: the rows go together with the users
    // they show (the own row shows the main window's user and stays).
    TKXGoUserInfo* self = host_.selfUser();
    // Remembered before clearRows removes the row. It is added again below, since the new list
    // need not contain the own user.
    const bool hadSelfRow = ustype == kOnlineList && self && usersAll_.model->contains(self->user_id);
    // All three models are put in fill mode, because online records also refresh rows in the
    // friends and blocked lists.
    for (UserList* each : {&usersAll_, &usersFd_, &usersPs_}) each->model->beginFill();
    list.model->clearRows();
    users.delete_alluser();
    // mergePersonalUser counts the online friends up again from zero as the new records come in.
    if (ustype == kFriendsList) usct_fdus = 0;
    if (hadSelfRow) add_UsLstItem(ListView_UsInfo_All, self, true);
    for (const TKXGoUserInfo* user : listmng_user->get_userlist()) user_Add(ustype, user, false);
    if (ustype == kOnlineList) {
        // Friends and blocked users missing from the new list are offline.
        for (UserList* personal : {&usersFd_, &usersPs_}) {
            personal->model->forEachObject([this](TKXGoUserInfo* user) {
                // Only the missing users need marking; those present got their state from
                // mergeOnlineUser during the loop.
                if (!get_UserInfo_InAll(user->user_id)) user->user_act = kNotOnline;
            });
        }
    }
    // The fills end before the captions are set, because the captions read the proxies' row
    // counts.
    for (UserList* each : {&usersPs_, &usersFd_, &usersAll_}) each->model->endFill();
    if (ustype == kOnlineList) {
        setOnlineCaption(false);
        // Counts afresh, since each online friend counted as an arrival again. With 3 friends
        // online before and after, usct_fdus has reached 6 here, and the recount brings it back to
        // 3.
        updLstVw_UserCount_Fd_Ini();
    } else if (ustype == kFriendsList) {
        updLstVw_UserCount_Fd(false);
    }
}

void TFrameHall::user_Delete(qint32 ustype, const QString& usid) {
    switch (ustype) {
    case kOnlineList: {
        // Read before delete_user, after which the answer would be no for everyone.
        const bool wasOnline = ListMng_User_All->get_user(usid) != nullptr;
        del_UsLstItem(ListView_UsInfo_All, usid);
        ListMng_User_All->delete_user(usid, true);
        setOnlineCaption(true);
        host_.sgrp_GpUsOutLeave(usid);
        if (TKXGoUserInfo* blocked = get_UserInfo_InPS(usid)) {
            blocked->user_act = kNotOnline;
            usersPs_.model->refreshRow(usid);
        }
        if (TKXGoUserInfo* friendUser = get_UserInfo_InFD(usid)) {
            friendUser->user_act = kNotOnline;
            usersFd_.model->refreshRow(usid);
            // A second log-out of the same user does not count twice.
            if (wasOnline) --usct_fdus;
            updLstVw_UserCount_Fd(false);
        }
        break;
    }
    case kBlockedList:
        del_UsLstItem(ListView_Us_PsList, usid);
        ListMng_User_PS->delete_user(usid, true);
        break;
    case kFriendsList: {
        const TKXGoUserInfo* friendUser = get_UserInfo_InFD(usid);
        // The count drops only if the friend is online, and this has to be decided while the
        // friend's record still exists.
        if (friendUser && get_UserInfo_InAll(usid)) --usct_fdus;
        del_UsLstItem(ListView_Us_FdList, usid);
        ListMng_User_FD->delete_user(usid, true);
        updLstVw_UserCount_Fd(false);
        break;
    }
    default: break;
    }
}

void TFrameHall::user_updprops(const QList<TKXGoUserPropUpd>& updates) {
    // The rows first, so that their places in the sorted list load together.
    std::vector<int> rows;
    // upd_UsProp has already changed the users when the loop starts. All places are requested in
    // this loop and the rows refreshed in a second one, so the requests are not held up by the
    // refreshes.
    for (const TKXGoUserInfo* user : ListMng_User_All->upd_UsProp(updates)) {
        rows.push_back(usersAll_.model->rowOfObject(user));
        usersAll_.proxy->prefetchSourceRow(rows.back());
    }
    for (const int row : rows) usersAll_.model->refreshRowAt(row);
}

// Changes no data: it redraws the own row after the host's user has been changed elsewhere.
void TFrameHall::user_upd_Self() {
    if (const TKXGoUserInfo* self = host_.selfUser()) usersAll_.model->refreshRow(self->user_id);
}

// Puts all three user lists in order and recounts the online friends from their user_act.
void TFrameHall::doUsListSort_IniLog() {
    sortOnlineUsers();
    sortPersonal(usersFd_);
    sortPersonal(usersPs_);
    updLstVw_UserCount_Fd_Ini();
}

// ---- captions and the notice strip ----

void TFrameHall::setOnlineCaption(bool withBlank) {
    // Counts the rows of the view, so the own user is included when its row is shown. With 25 rows
    // the title ends in " (25)", or "(25)" without the blank.
    const QString count = QString::number(usersAll_.proxy->rowCount());
    usersAll_.model->setCaption(
        1, text("USER_HALLTIT") + (withBlank ? QStringLiteral(" (") : QStringLiteral("(")) + count + u')');
}

// The blocked list shows no count, so its view is ignored here.
void TFrameHall::updLstVw_UserCount(QTreeView* view) {
    if (view == ListView_UsInfo_All)
        setOnlineCaption(true);
    else if (view == ListView_Us_FdList)
        updLstVw_UserCount_Fd(false);
}

// Shows online friends against all friends: 2 of 5 gives " (2/5)", and an empty list shows the
// bare title. qMax keeps a negative count out of the caption.
void TFrameHall::updLstVw_UserCount_Fd(bool) {
    // The friends list keeps its order by itself; nothing to re-sort.
    const int rows = usersFd_.proxy->rowCount();
    const QString title = text("USER_HALLTIT");
    usersFd_.model->setCaption(1, rows == 0 ? title
                                            : title + QStringLiteral(" (") + QString::number(qMax(0, usct_fdus)) +
                                                  u'/' + QString::number(rows) + u')');
}

void TFrameHall::updLstVw_UserCount_Fd_Ini() {
    usct_fdus = 0;
    // The comparison adds 1 for each friend who is not offline, so the result rests on user_act
    // alone and not on earlier counting.
    usersFd_.model->forEachObject([this](const TKXGoUserInfo* user) { usct_fdus += user->user_act != kNotOnline; });
    updLstVw_UserCount_Fd(false);
}

void TFrameHall::usnote_UpdUsCt(qint32 chstp, qint32 usct, bool isgmrdy) {
    if (UsCt_ScrollCtrl) UsCt_ScrollCtrl->setUsrCount(chstp, usct, isgmrdy);
}

void TFrameHall::usnote_DoScroll(bool on) {
    if (UsCt_ScrollCtrl) UsCt_ScrollCtrl->set_AllScroll(on);
}

// ---- column clicks ----

void TFrameHall::ListView_RmInfo_AllColumnClick(int column) {
    const int rows = roomsAll_.proxy->rowCount();
    if (rows < 2) return;
    // Each click flips the direction, even when it is on another column. The new pair reaches
    // roomKey only through sortRooms.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    if (rows > 2) sortRooms();
}

void TFrameHall::ListView_UsInfo_AllColumnClick(int column) {
    const int rows = usersAll_.proxy->rowCount();
    if (rows < 3) return;
    Sort_FQ = !Sort_FQ;
    UsComp_Sort = column;
    if (rows > 3) sortOnlineUsers();
    if (TKXGoUserInfo* self = host_.selfUser(); self && !self->user_id.isEmpty())
        add_UsLstItem(ListView_UsInfo_All, self, true);
}

// Serves the friends and blocked lists. No column is passed, because their order is fixed by
// personalUserKey, and a click only has it applied again.
void TFrameHall::ListView_Us_PsListColumnClick(QTreeView* view) {
    UserList* list = userList(view);
    if (!list || list == &usersAll_) return;
    const int rows = list->proxy->rowCount();
    if (rows > 2) sortPersonal(*list);
}

void TFrameHall::reSize_RmInfoColumn() {
    const int pageWidth = PgCtrl_Room->width();
    // The note column takes what the other columns leave of the list, so the
    // columns end with the list and the note is as wide as the page allows.
    QHeaderView* rooms = ListView_RmInfo_All->header();
    constexpr int kNoteColumn = 9;
    int used = 0;
    for (int c = 0; c < kNoteColumn && c < rooms->count(); ++c) used += rooms->sectionSize(c);
    // With a viewport of 900 and 700 used by columns 0 to 8, the note gets 200. If less than
    // kNoteMinWidth is left, that minimum applies and the columns become wider than the view.
    rooms->resizeSection(kNoteColumn, qMax(kNoteMinWidth, ListView_RmInfo_All->viewport()->width() - used));
    // The list may have no model yet, and section 11 exists only with at least 12 columns. The
    // section is 80 wide up to a page width of 620 and then grows with the page: 900 gives 80 +
    // 280 = 360.
    if (LstVw_GmInfoList_All->model() && LstVw_GmInfoList_All->model()->columnCount() > 11)
        LstVw_GmInfoList_All->header()->resizeSection(11, 80 + qMax(0, pageWidth - 600 - 20));
}
