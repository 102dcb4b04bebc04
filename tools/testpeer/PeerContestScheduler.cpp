#include "PeerContestScheduler.h"

#include "PeerRelay.h"
#include "PeerContestGames.h"
#include "PeerRelayContest.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kServerType = 1;
constexpr qint32 kOpApply = 3551;
constexpr qint32 kOpApplied = 3552;
constexpr qint32 kOpApplyRefused = 4551;
constexpr qint32 kOpCancel = 3553;
constexpr qint32 kOpCancelled = 3554;
constexpr qint32 kOpRound = 3555;
constexpr qint32 kOpCounts = 3602;
constexpr qint32 kOpSwitch = 3599, kOpSwitched = 3600;
constexpr qint32 kSwitchOn = 1, kSwitchOff = 2;
constexpr qint32 kLastLevel = 14;

void send(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SerObjectPtr()>& body) {
    for (RelayLink* link : links) send(link, op, body());
}

}  // namespace

PeerContestScheduler::PeerContestScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType)
    : games_(games),
      nickname_(nickname),
      platformType_(std::move(platformType)),
      double_(games, std::move(nickname), [this](const QString& id) { return copperOf(id); },
              [this](const QString& id, qint64 copper) { setCopper(id, copper); }) {}

qint64 PeerContestScheduler::copperOf(const QString& userId) const {
    const auto it = copper_.find(userId);
    return it == copper_.end() ? kStartCopper : it->second;
}

bool PeerContestScheduler::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op == kOpApply) apply(from, message, links);
    else if (op == kOpCancel) cancel(from, message, links);
    else if (op == kOpSwitch) switchOnOff(from, message, links);
    else return double_.handle(from, message, links);
    return true;
}

// [user, game, level]: the sender registers himself, once per game.
void PeerContestScheduler::apply(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString userId = r.string(0);
    const qint32 game = r.integer(1);
    const qint32 level = r.integer(2);
    if (!r.ok() || game < 0 || game >= kGames || userId != from.userId()) return;
    const auto refuse = [&](qint32 code) {
        send(&from, kOpApplyRefused, net::SequenceBuilder().integer(game).integer(code).build());
    };
    if (const auto code = registered_.takeRefusal(userId)) {
        refuse(*code);
        return;
    }
    if (!active_) {
        refuse(kNotStarted);
        return;
    }
    const qint64 copper = copperOf(userId);
    if (copper < kFee) {
        refuse(kNotEnoughMoney);
        return;
    }
    if (level < 0 || level > kLastLevel || registered_.has(game, userId)) return;
    copper_[userId] = copper - kFee;
    registered_.add(game, {&from, userId, level});
    net::SequenceBuilder ok;
    peergames::moneyFields(ok, game, kFee, copper - kFee)
        .boolean(false)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(qint32(registered_.of(game).size()));
    send(&from, kOpApplied, ok.build());
    counts(game, level, links);
    pair(game, links);
}

// [user, game]: the fee goes back.
void PeerContestScheduler::cancel(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString userId = r.string(0);
    const qint32 game = r.integer(1);
    if (!r.ok() || game < 0 || game >= kGames || userId != from.userId()) return;
    const auto entry = registered_.take(game, userId);
    if (!entry) return;
    const qint32 level = entry->level;
    copper_[userId] = copperOf(userId) + kFee;
    net::SequenceBuilder ok;
    send(&from, kOpCancelled, peergames::moneyFields(ok, game, kFee, copperOf(userId)).build());
    counts(game, level, links);
}

// [1 on, 2 off] from a contest manager: every client learns the state; any
// other sender is told the state as it stands.
void PeerContestScheduler::switchOnOff(RelayLink& from, const TKXGONETSERMessage& message,
                                       const std::vector<RelayLink*>& links) {
    const auto operation = peergames::leadingInteger(message);
    const bool manager = platformType_(from.userId()) == kContestManager;
    if (manager && operation && (*operation == kSwitchOn || *operation == kSwitchOff)) {
        active_ = *operation == kSwitchOn;
        sendAll(links, kOpSwitched, [&] { return std::make_unique<TKXGONETSERBooleanObject>(active_); });
        return;
    }
    send(&from, kOpSwitched, std::make_unique<TKXGONETSERBooleanObject>(active_));
}

// [game * 1000 + level, registered, limit] to every client.
void PeerContestScheduler::counts(qint32 game, qint32 level, const std::vector<RelayLink*>& links) const {
    const auto& list = registered_.of(game);
    const auto count =
        std::count_if(list.begin(), list.end(), [&](const peergames::Waiting::Entry& e) { return e.level == level; });
    sendAll(links, kOpCounts, [&] {
        return net::SequenceBuilder().integer(game * 1000 + level).integer(qint32(count)).integer(0).build();
    });
}

// The first two registered users of a game play round 1 of a new contest.
void PeerContestScheduler::pair(qint32 game, const std::vector<RelayLink*>& links) {
    const auto pair = registered_.takePair(game);
    if (!pair) return;
    const auto& [one, two] = *pair;
    // Both registrations are taken: the level's waiting count drops.
    counts(game, one.level, links);
    const qint32 serial = nextContest_++;
    const qint32 room = nextRoom_++;
    const peergames::Game played = peergames::scoreGame(serial, game, one.level, {one.userId, two.userId});
    rooms_[room] = played;
    sendAll(links, kOpRound, [&] { return roundBody(room, played, 0); });
    peergames::putOn(games_, *one.link, room, played, nickname_, links);
}

// [contest, round 1, [game], [], []]: the contest's rounds and their games.
SerObjectPtr PeerContestScheduler::roundBody(qint32 room, const peergames::Game& game, qint32 status) const {
    net::SequenceBuilder record;
    peergames::addGameFields(record, game, room, status, nickname_);
    net::SequenceBuilder round;
    round.string(game.contest).integer(1);
    round.sequence(net::SequenceBuilder().sequence(record));
    round.sequence(net::SequenceBuilder()).sequence(net::SequenceBuilder());
    return round.build();
}

// Every contest whose game goes on, that game being played.
void PeerContestScheduler::loggedIn(peerlogin::LoginContests& contests) const {
    for (const auto& [room, game] : rooms_) contests.scoreContests.push_back(roundBody(room, game, peergames::kStatusPlaying));
}

void PeerContestScheduler::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                     const std::vector<RelayLink*>& links) {
    double_.gameFrame(from, message, links);
    const auto ended = peergames::endOf(from, message, [this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? nullptr : &it->second.ids;
    });
    if (!ended) return;
    const auto it = rooms_.find(ended->room);
    const peergames::Game game = it->second;
    rooms_.erase(it);
    peergames::tellOver(game, ended->winner, ended->score, links);
}

void PeerContestScheduler::drop(const RelayLink& link) {
    double_.drop(link);
    registered_.drop(link);
}
