/*
 * Answers the requests one logged-in user makes about another: adding, removing, and sending a
 * command. Nothing is stored here: records come from the callback given at construction and the
 * open links come with each call, so adding and removing only produce the answers.
 */
#include "PeerUserLinks.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

namespace {

namespace userlinks {

constexpr qint32 kAnswerType = 1;
// A refusal (hallops::kOpError) carries the code: the user is not there.
constexpr qint32 kNoSuchUser = 2001;

// The first link in list order wins when two carry the same id.
RelayLink* linkOfUser(const std::vector<RelayLink*>& links, const QString& userId) {
    for (RelayLink* link : links)
        if (link->userId() == userId) return link;
    return nullptr;
}

}  // namespace userlinks

}  // namespace

bool PeerUserLinks::handle(RelayLink& from, const TKXGONETSERMessage& message,
                           const std::vector<RelayLink*>& links) const {
    using namespace userlinks;
    // Requests have type 0; any other type is left to the caller.
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    switch (op) {
    case hallops::kOpAddFriend:
    case hallops::kOpAddBlocked: {
        const auto id = serString(message.MSG_Body.get());
        // A body that is no string, or a sender without a user id, is taken but gets no answer.
        if (!id || from.userId().isEmpty()) return true;
        // A user's own id counts as unlisted, so adding oneself is refused with 2001 too.
        const std::optional<QByteArray> record = *id == from.userId() ? std::nullopt : recordOf_(*id);
        if (!record) {
            from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpError,
                                                  net::SequenceBuilder().integer(kNoSuchUser).build()));
            return true;
        }
        from.sendFrame(TKXGONETUtils::crt_Msg(
            kAnswerType, op == hallops::kOpAddFriend ? hallops::kOpFriendAdded : hallops::kOpBlockedAdded,
            TKXGONETSERCodeUtils::decodeSEROBJ(*record)));
        return true;
    }
    case hallops::kOpDelFriend:
    case hallops::kOpDelBlocked: {
        const auto id = serString(message.MSG_Body.get());
        if (!id || from.userId().isEmpty()) return true;
        // The id goes back whether or not it was ever added, since no list is consulted.
        from.sendFrame(TKXGONETUtils::crt_Msg(
            kAnswerType, op == hallops::kOpDelFriend ? hallops::kOpFriendRemoved : hallops::kOpBlockedRemoved,
            std::make_unique<TKXGONETSERStringObject>(*id)));
        return true;
    }
    case hallops::kOpUserCommand: {
        BodyReader r(message);
        const QString target = r.string(0);
        const QString text = r.string(1);
        // Unreadable fields or a sender without a user id leave no target; the frame still counts
        // as taken.
        RelayLink* to = r.ok() && !from.userId().isEmpty() ? linkOfUser(links, target) : nullptr;
        // A user who is not online misses it, as from the game server.
        if (to)
            to->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpUserCommandIn,
                                                 net::SequenceBuilder().string(from.userId()).string(text).build()));
        return true;
    }
    default: return false;
    }
}
