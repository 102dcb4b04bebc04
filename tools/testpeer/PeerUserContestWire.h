#pragma once

// The frames the user-created contests of the relay send and read.

#include "PeerRelay.h"
#include "PeerUserContests.h"
#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

#include <functional>

namespace usercontestwire {

using net::SequenceBuilder;
constexpr qint32 kServerType = 1;

inline void send(RelayLink& link, qint32 op, SequenceBuilder& body) {
    link.sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, body.build()));
}

// Sends every logged-in client the body that make() builds.
inline void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SequenceBuilder()>& make) {
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder body = make();
        send(*link, op, body);
    }
}

inline RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    for (RelayLink* link : links)
        if (link && link->userId() == userId) return link;
    return nullptr;
}

// A pairing row: game, round, user 1 (id, nick, country, group), user 2
// likewise (empty for a bye), user 1 first, status, winner, result, note.
inline SequenceBuilder pairingRow(const PeerUserContests::Contest::Pairing& p, qint32 round,
                                  const PeerUserContests::Nickname& nickname) {
    SequenceBuilder row;
    row.string(p.game.game).integer(round);
    for (const QString& id : p.game.ids)
        row.string(id).string(id.isEmpty() ? QString() : nickname(id)).integer(0).integer(0);
    row.boolean(true).integer(p.status).integer(p.winner).string(p.score).string("");
    return row;
}

// The texts of a list item of a frame; false when it is no list of texts.
inline bool stringsOf(BodyReader& r, int item, QStringList& out) {
    BodyReader list = r.sequence(item);
    if (!r.ok() || !list.ok()) return false;
    for (int i = 0; i < list.count(); ++i) out << list.string(i);
    return list.ok();
}

inline SequenceBuilder stringList(const QStringList& texts) {
    SequenceBuilder list;
    for (const QString& t : texts) list.string(t);
    return list;
}

inline void refuse(RelayLink& to, qint32 op, qint32 code) {
    SequenceBuilder refusal;
    refusal.integer(code);
    send(to, op, refusal);
}

// A refusal that names the contest: [id, code].
inline void refuseContest(RelayLink& to, qint32 op, const QString& id, qint32 code) {
    SequenceBuilder refusal;
    refusal.string(id).integer(code);
    send(to, op, refusal);
}

}  // namespace usercontestwire
