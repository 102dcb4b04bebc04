/*
 * Serves create, enter, edit and delete requests for web broadcast rooms on top of the relay's own
 * room table. A room lives in two maps under one number: the relay's entry holds the members, and
 * rooms_ here holds the page, message and creator, so creating and deleting must touch both.
 * handle reads the request, changes that state and then sends room records to the given links or
 * the opening to one client. A refused request still counts as handled, while an unknown room
 * number does not.
 */
#include "PeerRelayWebBroadcast.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

// The hall type of web broadcast rooms.
constexpr qint32 kHallWebBroadcast = 24;
// The platform types of the managers.
constexpr qint32 kWebBroadcastManager = 8;
constexpr qint32 kWebBroadcastContestManager = 9;

}  // namespace

bool PeerRelayWebBroadcast::handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    BodyReader r(message);
    switch (op) {
    case broadcastops::kOpWebCreate: {
        Room room{r.integer(0), r.string(1), r.string(2), from.userId()};
        // A body that cannot be read creates nothing and gets no answer, yet the frame still
        // counts as handled.
        if (!r.ok()) return true;
        const qint32 rm = relay.newRoom({&from});
        rooms_[rm] = room;
        listRoom(relay, rm, room, links);
        sendOpening(from, rm, room);
        return true;
    }
    case hallops::kOpEnterRoom: {
        const qint32 rm = r.integer(0);
        const auto it = rooms_.find(rm);
        // Entering is not special to web broadcasts, so a number missing from rooms_ is reported
        // as not handled instead of refused.
        if (!r.ok() || it == rooms_.end()) return false;
        auto& members = relay.rooms_[rm].members;
        // Entering twice must not add the link twice, since listRoom reports the member count; the
        // opening is sent again all the same.
        if (std::find(members.begin(), members.end(), &from) == members.end()) members.push_back(&from);
        sendOpening(from, rm, it->second);
        return true;
    }
    case broadcastops::kOpWebEditMessage: {
        const qint32 rm = r.integer(0);
        const QString msg = r.string(1);
        const auto it = rooms_.find(rm);
        if (!r.ok() || it == rooms_.end()) return false;
        if (!mayManage(relay, from.userId(), it->second)) return true;
        it->second.msg = msg;
        listRoom(relay, rm, it->second, links);
        return true;
    }
    case broadcastops::kOpWebDelete: {
        // The delete body is a bare integer, not a sequence, hence no BodyReader here. Without a
        // number the lookup yields end(), so *rm is read only when it exists.
        const auto rm = serInteger(message.MSG_Body.get());
        const auto it = rm ? rooms_.find(*rm) : rooms_.end();
        if (it == rooms_.end()) return false;
        // The permission check needs the room's creator, so it has to come before the erase.
        if (!mayManage(relay, from.userId(), it->second)) return true;
        rooms_.erase(it);
        relay.rooms_.erase(*rm);
        for (RelayLink* link : links)
            link->sendFrame(
                TKXGONETUtils::crt_Msg(0, hallops::kOpRoomClosed, std::make_unique<TKXGONETSERIntegerObject>(*rm)));
        return true;
    }
    default: return false;
    }
}

bool PeerRelayWebBroadcast::mayManage(const PeerRelay& relay, const QString& userId, const Room& room) {
    const qint32 type = relay.hall_.platformTypeOf(userId);
    return userId == room.creator || type == kWebBroadcastManager || type == kWebBroadcastContestManager;
}

// The hall's room record: number, kind, users, game, the creator as first
// player, status, message, then the flags.
void PeerRelayWebBroadcast::listRoom(const PeerRelay& relay, qint32 rm, const Room& room,
                                     const std::vector<RelayLink*>& links) const {
    const qint32 users = qint32(relay.members(rm).size());
    for (RelayLink* link : links) {
        // Each link gets a freshly built record because the message takes over the body it is
        // given. The fields are positional, so the empty ones must stay in place.
        SequenceBuilder record;
        record.integer(rm).integer(kHallWebBroadcast).integer(users).integer(room.chstype);
        record.string(room.creator).string(QString()).integer(0);
        record.string(QString()).string(QString()).integer(0).integer(1).string(room.msg);
        record.boolean(false).integer(0).string(QString()).boolean(false).boolean(false).boolean(false).integer(0);
        link->sendFrame(TKXGONETUtils::crt_Msg(2, hallops::kOpRoomChanged, record.build()));
    }
}

void PeerRelayWebBroadcast::sendOpening(RelayLink& to, qint32 rm, const Room& room) {
    SequenceBuilder body;
    body.integer(rm).integer(room.chstype).string(room.url).string(room.msg);
    to.sendFrame(TKXGONETUtils::crt_Msg(1, broadcastops::kOpWebOpened, body.build()));
}
