/*
 * Keeps one set of user ids per game and derives every count sent to clients from the set's size.
 * Requests and lost connections change the sets, and a change made by either goes out through the
 * same broadcast; a login only reads them. Pairing leaves the sets alone and relies on the
 * callback given at construction.
 */
#include "PeerHallReady.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

namespace {

namespace hallready {

constexpr qint32 kAnswerType = 1;
constexpr qint32 kReady = 1;
constexpr qint32 kCancel = 2;
constexpr qint32 kNoRoom = -1;

}  // namespace hallready

}  // namespace

// A game outside 0 to 4 counts as 0 instead of indexing past the array.
int PeerHallReady::readyCount(qint32 game) const {
    return game >= 0 && game < kGames ? int(ready_[size_t(game)].size()) : 0;
}

void PeerHallReady::tellCount(qint32 game, const std::vector<RelayLink*>& links) const {
    using namespace hallready;
    for (RelayLink* link : links) {
        if (link->userId().isEmpty()) continue;
        link->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpReadyCount,
                                               net::SequenceBuilder().integer(game).integer(readyCount(game)).build()));
    }
}

// True means the frame was consumed, even when its content was invalid and nothing was sent back;
// false leaves it to other handlers.
bool PeerHallReady::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    using namespace hallready;
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    if (op == hallops::kOpHallReady) {
        BodyReader r(message);
        const qint32 game = r.integer(0);
        const qint32 state = r.integer(1);
        // Only the five games are counted, and only a ready or a cancel.
        if (!r.ok() || from.userId().isEmpty() || game < 0 || game >= kGames || (state != kReady && state != kCancel))
            return true;
        // Ids are unique here, so a user who readies twice, or from two connections, counts once;
        // the count is still broadcast each time.
        std::set<QString>& ready = ready_[size_t(game)];
        if (state == kReady)
            ready.insert(from.userId());
        else
            ready.erase(from.userId());
        tellCount(game, links);
        return true;
    }
    if (op == hallops::kOpHallPair) {
        const auto game = serInteger(message.MSG_Body.get());
        if (!game || from.userId().isEmpty()) return true;
        // Without a callback the answer is the same as for no waiting room, -1.
        const std::optional<qint32> room = waitingRoom_ ? waitingRoom_(*game, from) : std::nullopt;
        from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpHallPaired,
                                              std::make_unique<TKXGONETSERIntegerObject>(room.value_or(kNoRoom))));
        return true;
    }
    return false;
}

void PeerHallReady::loggedIn(RelayLink& link) const {
    using namespace hallready;
    net::SequenceBuilder counts;
    // The entries carry no game number: the position in the sequence, 0 to 4, tells the game.
    for (qint32 game = 0; game < kGames; ++game) counts.integer(readyCount(game));
    link.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, hallops::kOpReadyCounts, counts.build()));
}

void PeerHallReady::dropped(const RelayLink& link, const std::vector<RelayLink*>& links) {
    const QString id = link.userId();
    if (id.isEmpty()) return;
    // Another connection of the same user keeps him ready.
    for (const RelayLink* other : links)
        if (other != &link && other->userId() == id) return;
    // Erasing returns 1 only where he was ready, so a user ready for games 0 and 3 causes two
    // broadcasts, not five.
    for (qint32 game = 0; game < kGames; ++game)
        if (ready_[size_t(game)].erase(id)) tellCount(game, links);
}
