#include "HallListMessages.h"
#include "MessageParams.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

constexpr qint32 kListOnline = 1;
constexpr qint32 kListBlocked = 2;
constexpr qint32 kListFriends = 3;

// A room record whose number reads; null for anything else (a room without
// its number cannot be listed).
std::unique_ptr<TKXGoRoomInfo> roomRecord(const TKXGONETSERObject* value) {
    BodyReader r(value);
    r.integer(0);
    if (!r.isSequence() || !r.ok()) return nullptr;
    return trs_SERToRoomInfo(value);
}

// A user record with an id; null for anything else (a user without an id
// cannot be found in any list).
std::unique_ptr<TKXGoUserInfo> userRecord(const TKXGONETSERObject* value) {
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return nullptr;
    auto user = trs_SERToUserInfo(value);
    if (!user || user->user_id.isEmpty()) return nullptr;
    return user;
}

bool isSequence(const TKXGONETSERObject* value) { return value && value->get_Type() == SER_TAG_SEQUENCE; }

// A list body whose every element is a record: a stray value is a decoding
// error of the whole frame.
bool isRecordList(const TKXGONETSERObject* body) {
    if (!isSequence(body)) return false;
    const auto& records = static_cast<const TKXGONETSERSequenceObject*>(body)->the_value;
    return std::all_of(records.begin(), records.end(), [](const SerObjectPtr& v) { return isSequence(v.get()); });
}

// The elements a room update's record must have to be listed.
constexpr int kRoomUpdateFields = 7;

// The property updates of a Sequence body, in order; records that do not
// read are left out.
template <class Update, class Convert>
QList<Update> propUpdates(const TKXGONETSERObject* body, Convert convert) {
    QList<Update> updates;
    if (!body || body->get_Type() != SER_TAG_SEQUENCE) return updates;
    for (const auto& update : readRecordList<Update>(body, convert)) updates.append(*update);
    return updates;
}

}  // namespace

// A long list is read and handed over a part at a time, a part a step of the
// receive queue, so that the window gets its turn between them; the messages
// behind the list wait until its last part is in.
qint32 TKXGONTAct_RoomAllList::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    const TKXGONETSERObject* body = recmsg.MSG_Body.get();
    if (!isRecordList(body)) return kMalformed;
    // The body lives as long as the message, which the queue keeps while steps are left.
    const auto& records = static_cast<const TKXGONETSERSequenceObject*>(body)->the_value;
    auto part = [&records, &to = handler(), next = size_t(0)]() mutable {
        TKXGoRoomListManager rooms;
        const size_t end = std::min(records.size(), next + size_t(kRoomsPerPart));
        for (; next < end; ++next)
            if (auto room = roomRecord(records[next].get())) rooms.add_room(std::move(room));
        if (rooms.get_size() > 0) to.dRec_Grl_RoomList(rooms);
        return next == records.size();
    };
    if (!part()) recmsg.leaveRest(std::move(part));
    return 0;
}

qint32 TKXGONTAct_UserList::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    const TKXGONETSERObject* body = recmsg.MSG_Body.get();
    const qint32 op = recmsg.get_Head_Operation();
    if (op == hallops::kOpUserInOrChanged) {
        if (!isSequence(body)) return kMalformed;
        if (const auto user = userRecord(body)) handler().dRec_Grl_UserLgInOrUpd(user.get());
        return 0;
    }
    if (op == hallops::kOpUserOut) {
        const auto usid = serString(body);
        if (!usid) return kMalformed;
        handler().dRec_Grl_UserLgOut(*usid);
        return 0;
    }
    const qint32 ustype = op == hallops::kOpOnlineUsers ? kListOnline
                          : op == hallops::kOpFriends   ? kListFriends
                          : op == hallops::kOpBlocked   ? kListBlocked
                                                        : 0;
    // A list frame without a body is ignored; one that does not decode is malformed.
    if (ustype == 0 || !body || body->get_Type() == SER_TAG_NULL) return 0;
    if (!isRecordList(body)) return kMalformed;
    const auto records = readRecordList<TKXGoUserInfo>(body, userRecord);
    // The online list starts with the own record; it refreshes the own user
    // only when its id is the own id.
    if (ustype == kListOnline && !records.empty()) {
        TKXGoUserInfo& self = form().USER_INFO();
        if (!self.user_id.isEmpty() && records.front()->user_id == self.user_id)
            self.update_User(records.front().get());
    }
    TKXGoUserListManager users;
    for (const auto& user : records) users.add_user(user.get());
    handler().dRec_Grl_UserList(ustype, users);
    return 0;
}

qint32 TKXGONTAct_UpdateRoom::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    // A record of fewer elements than a room has is ignored.
    if (BodyReader(recmsg.MSG_Body.get()).count() < kRoomUpdateFields) return 0;
    if (const auto room = roomRecord(recmsg.MSG_Body.get())) handler().dRec_Grl_RoomCrtOrUpd(room.get());
    return 0;
}

qint32 TKXGONTAct_DelRoom::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    if (const auto rmid = serInteger(recmsg.MSG_Body.get())) handler().dRec_Grl_RoomDestroy(*rmid);
    return 0;
}

qint32 TXAct_UsPropUpd::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    const auto updates = propUpdates<TKXGoUserPropUpd>(recmsg.MSG_Body.get(), trs_SERToUserPropUpd);
    if (auto* hall = form().frame_hall(); hall && !updates.isEmpty()) hall->user_updprops(updates);
    return 0;
}

qint32 TXAct_RmPropUpd::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    const auto updates = propUpdates<TKXGoRoomPropUpd>(recmsg.MSG_Body.get(), trs_SERToRoomPropUpd);
    if (auto* hall = form().frame_hall(); hall && !updates.isEmpty()) hall->roomall_updprops(updates);
    return 0;
}

void registerHallListMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_RoomAllList>("TKXGONTAct_RoomAllList", handler);
    root.registerClassOf<TKXGONTAct_UserList>("TKXGONTAct_UserList", handler);
    root.registerClassOf<TKXGONTAct_UpdateRoom>("TKXGONTAct_UpdateRoom", handler);
    root.registerClassOf<TKXGONTAct_DelRoom>("TKXGONTAct_DelRoom", handler);
    root.registerClassOf<TXAct_UsPropUpd>("TXAct_UsPropUpd", handler);
    root.registerClassOf<TXAct_RmPropUpd>("TXAct_RmPropUpd", handler);
}
