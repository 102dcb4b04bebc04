/*
 * Carries out what managers and room owners may do to users, and keeps the books of who is banned
 * from chat or kept off the service, and until when. handle takes a refused login first, then
 * sends each known operation to its method, where the sender's right is checked if the operation
 * needs one. timedOperation writes the two books; the login check and chatBanState read them
 * through secondsLeft. An entry past its end counts as none, so no timer is needed.
 */
#include "PeerManagers.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/HallOps.h"
#include "client/net/ManagerOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kMngLoginType = 0;
constexpr qint32 kMngAnswerType = 1;
// Operation marks of 2014.
constexpr qint32 kMngMarkBan = 1, kMngMarkBanLifted = 2, kMngMarkKickOff = 3, kMngMarkKickOffLifted = 4;
constexpr qint64 kMngMsPerSecond = 1000;

void mngSend(RelayLink& to, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(kMngAnswerType, op, std::move(body)));
}

RelayLink* mngOnline(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// The user id of a login frame; empty for other frames.
QString mngLoginUser(const TKXGONETSERMessage& message) {
    if (message.get_Head_Operation() != hallops::kOpLogin || message.get_Msg_Type() != kMngLoginType) return {};
    BodyReader r(message);
    const QString id = r.string(0);
    return r.ok() ? id : QString();
}

}  // namespace

bool PeerManagers::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    // A refused login must be caught here, before the caller acts on it; any other login gives
    // false and is left to the caller.
    if (refusesLogin(message)) {
        const QString id = mngLoginUser(message);
        from.setUserId(id);
        refuseLogin(from, id);
        return true;
    }
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    // A frame taken here counts as handled even when its method drops it, as with a malformed
    // body.
    switch (op) {
    case managerops::kOpOwnerKick:
    case managerops::kOpOwnerForbid:
    case managerops::kOpOwnerPermit:
    case managerops::kOpMngKickRoom: roomOperation(from, message, op); return true;
    case managerops::kOpMngKickPlatform: timedOperation(from, message, links, true); return true;
    case managerops::kOpMngForbidChat: timedOperation(from, message, links, false); return true;
    case managerops::kOpMngJudge: judge(from, message); return true;
    case managerops::kOpCallManager: callManager(from, message, links); return true;
    case managerops::kOpMngSysMsg: notice(from, message, links); return true;
    case managerops::kOpSelfCanChat: chatBanState(from); return true;
    default: return false;
    }
}

bool PeerManagers::refusesLogin(const TKXGONETSERMessage& message) const {
    const QString id = mngLoginUser(message);
    // The id is empty for a frame that is no login, so such frames are passed without a look at
    // the books.
    return !id.isEmpty() && keptOffFor(id) > 0;
}

void PeerManagers::refuseLogin(RelayLink& from, const QString& userId) const {
    // Answers with the login's own type and operation, not kMngAnswerType, since it stands as the
    // result of that login.
    from.sendFrame(TKXGONETUtils::crt_Msg(
        kMngLoginType, hallops::kOpLogin,
        net::SequenceBuilder().integer(kKeptOffLogin).integer(keptOffFor(userId)).integer(0).string(userId).build()));
}

qint32 PeerManagers::secondsLeft(const Deadlines& deadlines, const QString& userId) const {
    const auto it = deadlines.find(userId);
    if (it == deadlines.end()) return 0;
    // With 1 ms left the result is 1 and with 1001 ms it is 2, so 0 means the time is truly over
    // and callers can test for > 0.
    const qint64 left = it->second - sources_.nowMs();
    if (left <= 0) return 0;
    // Whole seconds, rounded up: the books' deadlines come from whole seconds.
    return qint32((left + kMngMsPerSecond - 1) / kMngMsPerSecond);
}

// [room, user]: the owner's (or a manager's) operation reaches the member as [room].
void PeerManagers::roomOperation(RelayLink& from, const TKXGONETSERMessage& message, qint32 op) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const QString target = r.string(1);
    if (!r.ok()) return;
    const std::vector<RelayLink*> members = sources_.members(room);
    // The owner is whoever came first in the room; an empty room has none, hence the test before
    // front(). A manager need not be in the room himself.
    const bool mayAct = op == managerops::kOpMngKickRoom ? sources_.isManager(from.userId())
                                                         : !members.empty() && members.front() == &from;
    if (!mayAct) return;
    const auto it = std::find_if(members.begin(), members.end(), [&](RelayLink* l) { return l->userId() == target; });
    // The target must be in this room, and nobody can aim at himself.
    if (it == members.end() || *it == &from) return;
    mngSend(**it, op + 1, std::make_unique<TKXGONETSERIntegerObject>(room));
}

// [user, seconds, apply]: the user is told, the manager gets the result.
void PeerManagers::timedOperation(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links, bool kickOff) {
    BodyReader r(message);
    const QString target = r.string(0);
    const qint32 seconds = r.integer(1);
    const bool apply = r.boolean(2);
    if (!r.ok()) return;
    // The mark tells the manager which of the four operations a result belongs to, since they
    // share one answer.
    const qint32 mark =
        kickOff ? (apply ? kMngMarkKickOff : kMngMarkKickOffLifted) : (apply ? kMngMarkBan : kMngMarkBanLifted);
    const auto result = [&](qint32 rst, qint32 duration) {
        mngSend(from, managerops::kOpMngResult,
                net::SequenceBuilder()
                    .integer(rst)
                    .integer(mark)
                    .string(target)
                    .string(sources_.nickname(target))
                    .integer(duration)
                    .build());
    };
    if (!sources_.isManager(from.userId())) return result(kRefused, 0);
    RelayLink* user = mngOnline(links, target);
    Deadlines& books = kickOff ? keptOff_ : chatBanned_;
    if (apply) {
        // Applying needs the user online and a positive time; both are checked before the books
        // change.
        if (!user) return result(kNoUser, 0);
        if (seconds <= 0) return result(kRefused, 0);
        // Widened before multiplying: 3000000 seconds are 3000000000 ms, too much for 32 bits. A
        // new time replaces the old one and isn't added to it.
        books[target] = sources_.nowMs() + qint64(seconds) * kMngMsPerSecond;
        if (kickOff)
            mngSend(*user, managerops::kOpKickedOff,
                    net::SequenceBuilder().string(target).integer(seconds).boolean(true).build());
        else
            mngSend(*user, managerops::kOpChatBanned,
                    net::SequenceBuilder().string(target).integer(seconds).boolean(true).boolean(true).build());
        return result(kDone, seconds);
    }
    // A user kept off is not online: lifting needs him in the books or online.
    const bool held = books.erase(target) > 0;
    if (!user && !held) return result(kNoUser, 0);
    // Only a lifted chat ban is told to the user; a lifted kick-off just opens the next login to
    // him.
    if (user && !kickOff)
        mngSend(*user, managerops::kOpChatBanned,
                net::SequenceBuilder().string(target).integer(0).boolean(false).boolean(true).build());
    result(kDone, 0);
}

// [room, judgement] from a manager reaches the room's members.
void PeerManagers::judge(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 judgement = r.integer(1);
    if (!r.ok() || !sources_.isManager(from.userId())) return;
    const std::vector<RelayLink*> members = sources_.members(room);
    if (members.empty()) return;
    for (RelayLink* link : members)
        mngSend(*link, managerops::kOpJudged, net::SequenceBuilder().integer(room).integer(judgement).build());
    // Runs after the members were told. judged may be left unset, but the other four sources are
    // called without a test, so they must be set.
    if (sources_.judged) sources_.judged(room);
}

// [room, caller, reason, text] reaches every online manager; the caller is the sender.
void PeerManagers::callManager(RelayLink& from, const TKXGONETSERMessage& message,
                               const std::vector<RelayLink*>& links) const {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    // Field 1, the caller as the frame gives him, is passed over; the id of the link is used
    // instead.
    const qint32 reason = r.integer(2);
    const QString text = r.string(3);
    if (!r.ok()) return;
    for (RelayLink* link : links)
        if (sources_.isManager(link->userId()))
            mngSend(*link, managerops::kOpManagerCalled,
                    net::SequenceBuilder().integer(room).string(from.userId()).integer(reason).string(text).build());
}

// [hall only, room link, room, text] from a manager reaches everyone.
void PeerManagers::notice(RelayLink& from, const TKXGONETSERMessage& message,
                          const std::vector<RelayLink*>& links) const {
    BodyReader r(message);
    const bool hallOnly = r.boolean(0);
    const bool withRoom = r.boolean(1);
    const qint32 room = r.integer(2);
    const QString text = r.string(3);
    if (!r.ok() || !sources_.isManager(from.userId())) return;
    for (RelayLink* link : links)
        mngSend(*link, managerops::kOpSysMsg,
                net::SequenceBuilder().boolean(hallOnly).boolean(withRoom).integer(room).string(text).build());
}

// The countdown of a chat ban ran out: the ban as the books hold it, not set by a manager now.
void PeerManagers::chatBanState(RelayLink& from) {
    const QString id = from.userId();
    const qint32 left = chatBannedFor(id);
    // An expired entry is cleared here. If the client's countdown ran out early, the entry stays
    // and he is told the seconds left, say 1 for 400 ms.
    if (left <= 0) chatBanned_.erase(id);
    mngSend(from, managerops::kOpChatBanned,
            net::SequenceBuilder().string(id).integer(left).boolean(left > 0).boolean(false).build());
}
