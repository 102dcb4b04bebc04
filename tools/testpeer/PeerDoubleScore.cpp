/*
 * Runs paid or free entries for two-player games from registration to payout. A registration waits
 * in registered_ until a second one for the same game arrives; pair then moves both into an entry
 * of rooms_, keyed by room number, and has the game put on. The end of a game, seen in a relayed
 * frame or reported directly, is looked up by that room, and the entry is erased as the money is
 * paid. Balances are not kept here: they are read and written through the copperOf_ and setCopper_
 * callbacks, so each change is a read followed by a write of the new total.
 */
#include "PeerDoubleScore.h"

#include "PeerRelay.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kServerType = 1;

// Does nothing when link or body is null. The body is moved into the message, so a loop over
// several links has to build a new one for each.
void send(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

}  // namespace

PeerDoubleScore::PeerDoubleScore(PeerRelayContest& games, Nickname nickname, CopperOf copperOf, SetCopper setCopper)
    : games_(games), nickname_(std::move(nickname)), copperOf_(std::move(copperOf)), setCopper_(std::move(setCopper)) {}

// Registration [user, game, 0] and cancel [user, game]: the sender's own.
bool PeerDoubleScore::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    // Only a connection without a user id can declare a game void; from a logged-in client the
    // operation falls through and is reported as not handled. A body that holds no integer is
    // still taken, without effect.
    if (op == kOpDeclareVoid && from.userId().isEmpty()) {
        const auto room = serInteger(message.MSG_Body.get());
        if (room) declareVoid(*room, links);
        return true;
    }
    if (op != contestops::kOpDoubleApply && op != contestops::kOpDoubleCancel) return false;
    BodyReader r(message);
    const QString userId = r.string(0);
    const qint32 game = r.integer(1);
    // A malformed body, a game outside 0 to 2 or another user's id is dropped without an answer,
    // yet counts as handled. The fields may be used only once ok() has held.
    if (!r.ok() || game < 0 || game >= kGames || userId != from.userId()) return true;
    if (op == contestops::kOpDoubleApply)
        apply(from, game, links);
    else
        cancel(from, game);
    return true;
}

void PeerDoubleScore::apply(RelayLink& from, qint32 game, const std::vector<RelayLink*>& links) {
    const QString userId = from.userId();
    const auto refuse = [&](qint32 code) {
        send(&from, contestops::kOpDoubleApplyRefused, net::SequenceBuilder().integer(game).integer(code).build());
    };
    // A refusal set beforehand is used up first, so it wins over the checks below and leaves
    // copper and registrations untouched.
    if (const auto code = registered_.takeRefusal(userId)) return refuse(*code);
    if (registered_.has(game, userId)) return refuse(kAlreadyRegistered);
    const qint64 copper = copperOf_(userId);
    // With a fee of 100, a balance of 99 is refused and one of 100 is accepted, leaving 0.
    if (!free_ && copper < kFee) return refuse(kNotEnoughMoney);
    registered_.add(game, {&from, userId});
    if (free_) {
        send(&from, contestops::kOpDoubleAppliedShort, std::make_unique<TKXGONETSERIntegerObject>(game));
    } else {
        setCopper_(userId, copper - kFee);
        net::SequenceBuilder ok;
        peergames::moneyFields(ok, game, kFee, copper - kFee).boolean(false).integer(0).integer(0);
        send(&from, contestops::kOpDoubleApplied, ok.build());
    }
    // Comes after the answer, so the sender hears that he is registered before he hears of a
    // pairing.
    pair(game, links);
}

void PeerDoubleScore::cancel(RelayLink& from, qint32 game) {
    const auto refuse = [&](qint32 code) {
        send(&from, contestops::kOpDoubleCancelRefused, net::SequenceBuilder().integer(game).integer(code).build());
    };
    // The stored refusal is erased as it is used, so it works once; returning before take keeps
    // the registration in place.
    if (const auto asked = cancelRefusals_.find(from.userId()); asked != cancelRefusals_.end()) {
        const qint32 code = asked->second;
        cancelRefusals_.erase(asked);
        return refuse(code);
    }
    // take removes the registration as it checks for it, so a repeated cancel finds nothing and
    // cannot pay the fee back twice.
    if (!registered_.take(game, from.userId())) return refuse(kNotRegistered);
    if (free_) {
        send(&from, contestops::kOpDoubleCancelledShort, std::make_unique<TKXGONETSERIntegerObject>(game));
        return;
    }
    const qint64 copper = copperOf_(from.userId()) + kFee;
    setCopper_(from.userId(), copper);
    net::SequenceBuilder ok;
    send(&from, contestops::kOpDoubleCancelled, peergames::moneyFields(ok, game, kFee, copper).build());
}

// The first two registered users of a game play it: the record [contest,
// game fields] reaches every client.
void PeerDoubleScore::pair(qint32 game, const std::vector<RelayLink*>& links) {
    const auto pair = registered_.takePair(game);
    if (!pair) return;
    const auto& [one, two] = *pair;
    const qint32 room = nextRoom_++;
    const peergames::Game played = peergames::scoreGame(nextContest_++, game, kLevelCode, {one.userId, two.userId});
    // Entered before the game is put on, so its end can be matched to the players. The free
    // setting is stored with it: settling follows the value at pairing, even if the setting
    // changes during the game.
    rooms_[room] = {played, free_};
    for (RelayLink* link : links) {
        net::SequenceBuilder record;
        record.string(played.contest);
        peergames::addGameFields(record, played, room, peergames::kStatusWaiting, nickname_);
        send(link, contestops::kOpDoublePaired, record.build());
    }
    peergames::putOn(games_, *one.link, room, played, nickname_, links, agreement_);
}

void PeerDoubleScore::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    // The lookup gives null for a room that is not in rooms_. Its pointer leads into the map
    // entry, which is erased only afterwards, in settle.
    const auto ended = peergames::endOf(from, message, [this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? nullptr : &it->second.game.ids;
    });
    if (ended) gameEnded(*ended, links);
}

// The winner takes both fees, a draw gives each his own back; each player
// hears [contest, game, own result, money kind, won, gold, silver, copper].
void PeerDoubleScore::settle(qint32 room, const QString& winner, const QString& score,
                             const std::vector<RelayLink*>& links) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    // Copied because erasing destroys the entry. As the entry goes before any money moves, a
    // second report of the same end returns above and pays nothing.
    const Played played = it->second;
    rooms_.erase(it);
    peergames::tellOver(played.game, winner, score, links);
    const qint32 side = peergames::sideOf(played.game, winner);
    for (size_t seat = 0; seat < 2; ++seat) {
        const QString& id = played.game.ids[seat];
        // side is 0 for a draw, else the winning seat plus one: with side 2, seat 0 has lost and
        // seat 1 has won.
        const qint32 own = side == 0 ? kDraw : side == qint32(seat) + 1 ? kWin : kLoss;
        // For a fee of 100 the winner gets 200, each player of a draw 100 and the loser 0; a free
        // game pays 0.
        const qint64 won = played.free ? 0 : own == kWin ? 2 * kFee : own == kDraw ? kFee : 0;
        const qint64 copper = copperOf_(id) + won;
        // Credited before the link is looked up, so a player who is no longer connected still gets
        // his money and only misses the message.
        setCopper_(id, copper);
        const auto link =
            std::find_if(links.begin(), links.end(), [&](const RelayLink* l) { return l->userId() == id; });
        if (link == links.end()) continue;
        net::SequenceBuilder over;
        over.string(played.game.contest).string(played.game.game);
        // The own result stands where the replies have the game kind.
        send(*link, contestops::kOpDoubleOwnOver, peergames::moneyFields(over, own, won, copper).build());
    }
    for (RelayLink* link : links)
        send(link, contestops::kOpDoubleOver, std::make_unique<TKXGONETSERStringObject>(played.game.contest));
}

// Takes the entry out of rooms_ just as settle does, so a room is either settled or declared void,
// never both.
void PeerDoubleScore::declareVoid(qint32 room, const std::vector<RelayLink*>& links) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    const Played played = it->second;
    rooms_.erase(it);
    for (const QString& id : played.game.ids) {
        const qint64 back = played.free ? 0 : kFee;
        const qint64 copper = copperOf_(id) + back;
        setCopper_(id, copper);
        const auto link =
            std::find_if(links.begin(), links.end(), [&](const RelayLink* l) { return l->userId() == id; });
        if (link == links.end()) continue;
        net::SequenceBuilder over;
        over.string(played.game.contest).string(played.game.game);
        send(*link, contestops::kOpDoubleOwnOver, peergames::moneyFields(over, kVoid, back, copper).build());
    }
    for (RelayLink* link : links)
        send(link, contestops::kOpDoubleOver, std::make_unique<TKXGONETSERStringObject>(played.game.contest));
}

// Only waiting registrations are affected. rooms_ keeps its entries, so a game under way can still
// be settled after a player's connection has gone.
void PeerDoubleScore::drop(const RelayLink& link) { registered_.drop(link); }
