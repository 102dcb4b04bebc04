/*
 * Answers two requests about the servers the relay plays: the user counts per server and the key
 * for moving to another one. A counts request also records which server the asking link is on and
 * adds it to served_, which the key request consults, so a server named there gets keys from then
 * on. The entry in serverOf_ is keyed by the link's address and stays until dropped() removes it.
 */
#include "PeerServers.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

namespace peerservers {

constexpr qint32 kAnswerType = 1;
constexpr qint32 kShippedServers[] = {1001, 2001, 3001, 4001, 5001};

}  // namespace peerservers

}  // namespace

PeerServers::PeerServers()
    : served_(std::begin(peerservers::kShippedServers), std::end(peerservers::kShippedServers)) {}

QString PeerServers::keyFor(const QString& userId, qint32 serverId) {
    return userId + u'@' + QString::number(serverId);
}

// True means the operation was one of these two, even when a bad body or a link without a user id
// gets no answer.
bool PeerServers::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    using namespace peerservers;
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    if (op == hallops::kOpServerUserCounts) {
        const auto server = serInteger(message.MSG_Body.get());
        if (!server || from.userId().isEmpty()) return true;
        // The server a client is logged in to is one the relay plays.
        served_.insert(*server);
        // Recorded before the count, so that the asking link counts for its new server and no
        // longer for the old one.
        serverOf_[&from] = *server;
        net::SequenceBuilder counts;
        for (const qint32 id : served_) {
            const auto users = std::count_if(links.begin(), links.end(), [&](const RelayLink* link) {
                const auto it = serverOf_.find(link);
                return !link->userId().isEmpty() && it != serverOf_.end() && it->second == id;
            });
            counts.sequence(net::SequenceBuilder().integer(id).integer(qint32(users)));
        }
        from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpServerUserCountsAnswer, counts.build()));
        return true;
    }
    if (op == hallops::kOpServerKey) {
        const auto server = serString(message.MSG_Body.get());
        if (!server || from.userId().isEmpty()) return true;
        bool isNumber = false;
        const qint32 id = server->toInt(&isNumber);
        net::SequenceBuilder answer;
        // toInt gives 0 for a text that is no number, so isNumber is asked first.
        if (isNumber && served_.contains(id))
            answer.integer(0).string(*server).string(keyFor(from.userId(), id));
        else
            answer.integer(kKeyRefused).string(*server).string(QString());
        from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpServerKeyAnswer, answer.build()));
        return true;
    }
    return false;
}
