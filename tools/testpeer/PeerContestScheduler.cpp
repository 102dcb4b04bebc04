/*
 * Runs contests in which winners go on from round to round. apply takes a fee and queues the user,
 * pair seats two users of the same game and level band at a round 1 table, and gameFrame watches
 * the players' frames until one ends a game. gameEnded then brings winners together at tables of
 * the next round, until the last round pays the prize and the contest is erased. Tables know their
 * players by user id, and linkOf finds the connection when something is to be sent. Operations not
 * handled here go to double_, which shares the copper balances.
 */
#include "PeerContestScheduler.h"

#include "PeerRelay.h"
#include "PeerContestGames.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kServerType = 1;
constexpr qint32 kStage = 1;
constexpr qint32 kCopperMoney = 3;
constexpr qint32 kSwitchOn = 1, kSwitchOff = 2;
constexpr qint32 kLastLevel = 14;

// A null link sends nothing, so linkOf's result can be passed straight in for a player who is no
// longer connected.
void send(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

// body is a function because each send moves its object away; a single shared object would be gone
// after the first link.
void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SerObjectPtr()>& body) {
    for (RelayLink* link : links) send(link, op, body());
}

RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

}  // namespace

// nickname is copied into nickname_ and then moved into double_. Members initialise in declaration
// order, so double_ must stay declared after nickname_. The lambdas capture this to let double_
// work on the same balances, so the scheduler must stay at one address.
PeerContestScheduler::PeerContestScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType)
    : games_(games),
      nickname_(nickname),
      platformType_(std::move(platformType)),
      double_(
          games, std::move(nickname), [this](const QString& id) { return copperOf(id); },
          [this](const QString& id, qint64 copper) { setCopper(id, copper); }) {}

// A user without an entry counts as holding kStartCopper. Asking does not create the entry;
// writing a new balance does.
qint64 PeerContestScheduler::copperOf(const QString& userId) const {
    const auto it = copper_.find(userId);
    return it == copper_.end() ? kStartCopper : it->second;
}

bool PeerContestScheduler::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op == contestops::kOpApply)
        apply(from, message, links);
    else if (op == contestops::kOpCancel)
        cancel(from, message, links);
    else if (op == contestops::kOpSwitch)
        switchOnOff(from, message, links);
    else
        return double_.handle(from, message, links);
    return true;
}

// [user, game, level]: the sender registers himself, once per game.
void PeerContestScheduler::apply(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString userId = r.string(0);
    const qint32 game = r.integer(1);
    const qint32 level = r.integer(2);
    // Malformed frames, unknown games and registrations in another user's name are dropped without
    // a reply. The range check must come before game is used as an index into the waiting lists.
    if (!r.ok() || game < 0 || game >= kGames || userId != from.userId()) return;
    const auto refuse = [&](qint32 code) {
        send(&from, contestops::kOpApplyRefused, net::SequenceBuilder().integer(game).integer(code).build());
    };
    // A planted refusal comes before the checks below, so a test meets its code whatever the
    // switch or the user's balance says.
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
    if (level < 0 || level > kLastLevel) {
        refuse(kNoSuchContest);
        return;
    }
    if (registered_.has(game, userId)) {
        refuse(kRegisteredAlready);
        return;
    }
    copper_[userId] = copper - kFee;
    registered_.add(game, {&from, userId, level});
    net::SequenceBuilder ok;
    // The reply is built after the registration was added, so the waiting count in it includes the
    // new user.
    peergames::moneyFields(ok, game, kFee, copper - kFee)
        .boolean(false)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(waitingInBand(game, level));
    // The new count first: the reply's notice reads the number still needed from it.
    counts(game, level, links);
    send(&from, contestops::kOpApplied, ok.build());
    // Pairing comes last because it may announce a table at once, and the applicant should have
    // the reply to his registration before that.
    pair(game, level, links);
}

// [user, game]: the fee goes back.
void PeerContestScheduler::cancel(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString userId = r.string(0);
    const qint32 game = r.integer(1);
    if (!r.ok() || game < 0 || game >= kGames || userId != from.userId()) return;
    // take both tests for the registration and removes it, so a second cancel refunds nothing.
    // Neither does a cancel sent after pairing, which has already taken the entry out.
    const auto entry = registered_.take(game, userId);
    if (!entry) {
        send(&from, contestops::kOpCancelRefused, net::SequenceBuilder().integer(game).integer(kNotRegistered).build());
        return;
    }
    const qint32 level = entry->level;
    copper_[userId] = copperOf(userId) + kFee;
    net::SequenceBuilder ok;
    send(&from, contestops::kOpCancelled, peergames::moneyFields(ok, game, kFee, copperOf(userId)).build());
    counts(game, level, links);
}

// 1 on, 2 off, as the whole body, from a contest manager: every client
// learns the state; any other sender is told the state as it stands.
void PeerContestScheduler::switchOnOff(RelayLink& from, const TKXGONETSERMessage& message,
                                       const std::vector<RelayLink*>& links) {
    const auto operation = serInteger(message.MSG_Body.get());
    const bool manager = platformType_(from.userId()) == kContestManager;
    if (manager && operation && (*operation == kSwitchOn || *operation == kSwitchOff)) {
        // The flag is set before the broadcast, whose bodies read it. apply refuses while it is
        // false; cancel does not look at it, so a waiting user can still get his fee back.
        active_ = *operation == kSwitchOn;
        sendAll(links, contestops::kOpSwitched, [&] { return std::make_unique<TKXGONETSERBooleanObject>(active_); });
        return;
    }
    send(&from, contestops::kOpSwitched, std::make_unique<TKXGONETSERBooleanObject>(active_));
}

// A band is named by its highest level: level 5 gives 7, level 12 gives 14. apply has already
// refused levels outside 0 to kLastLevel.
qint32 PeerContestScheduler::bandOf(qint32 level) { return level <= 3 ? 3 : level <= 7 ? 7 : level <= 11 ? 11 : 14; }

qint32 PeerContestScheduler::waitingInBand(qint32 game, qint32 level) const {
    const auto& list = registered_.of(game);
    return qint32(std::count_if(list.begin(), list.end(),
                                [&](const peergames::Waiting::Entry& e) { return bandOf(e.level) == bandOf(level); }));
}

// [game * 1000 + band, registered, players a table needs] to every client:
// the entry the client reads its "still needed" from.
void PeerContestScheduler::counts(qint32 game, qint32 level, const std::vector<RelayLink*>& links) const {
    sendAll(links, contestops::kOpCounts, [&] {
        // Game 1 at level 5 is told under 1007. Bands stay below 1000, so the keys of two games
        // cannot meet.
        return net::SequenceBuilder()
            .integer(game * 1000 + bandOf(level))
            .integer(waitingInBand(game, level))
            .integer(kTablePlayers)
            .build();
    });
}

// The first two registered users of a game and a band sit at a table of
// round 1.
void PeerContestScheduler::pair(qint32 game, qint32 level, const std::vector<RelayLink*>& links) {
    const auto pair = registered_.takePair(
        game, [&](const peergames::Waiting::Entry& e) { return bandOf(e.level) == bandOf(level); });
    if (!pair) return;
    const auto& [one, two] = *pair;
    // Both registrations are taken: the level's waiting count drops.
    counts(game, one.level, links);
    addTable(openContest(game, one.level), 0, {one.userId, two.userId}, links);
}

PeerContestScheduler::Contest& PeerContestScheduler::openContest(qint32 kind, qint32 level) {
    for (auto& [serial, contest] : contests_) {
        const auto& first = contest.rounds[0];
        // A contest takes new pairs only in round 1, while it has room for a table and none of its
        // games is decided. A draw sets winner to 0 and so closes it as well.
        const bool open = contest.round == 0 && first.size() < kTables &&
                          std::all_of(first.begin(), first.end(), [](const Table& t) { return t.winner < 0; });
        if (open && contest.kind == kind) return contest;
    }
    const qint32 serial = nextContest_++;
    Contest& contest = contests_[serial];
    contest.serial = serial;
    contest.kind = kind;
    contest.level = level;
    return contest;
}

void PeerContestScheduler::addTable(Contest& contest, size_t round, const std::array<QString, 2>& ids,
                                    const std::vector<RelayLink*>& links) {
    auto& tables = contest.rounds[round];
    // Round and table are counted from 1 in the id: with round 0 and one table already there,
    // place is ~1~2.
    const QString place = QStringLiteral("~%1~%2").arg(round + 1).arg(tables.size() + 1);
    const Table& table = tables.emplace_back(
        Table{nextRoom_++, peergames::scoreGame(contest.serial, contest.kind, contest.level, ids, place)});
    // This must precede the broadcast, since roundBody reads contest.round. Once it is past 0,
    // openContest no longer offers the contest to new pairs.
    contest.round = round;
    // The new table is announced while its status is still 0, and marked as playing only
    // afterwards, so later round messages show it running.
    sendAll(links, contestops::kOpRound, [&] { return roundBody(contest, 0); });
    tables.back().status = peergames::kStatusPlaying;
    // The start has to be sent in the name of a connected player; the second stands in when the
    // first is gone.
    RelayLink* first = linkOf(links, ids[0]);
    if (!first) first = linkOf(links, ids[1]);
    if (first) peergames::putOn(games_, *first, table.room, table.game, nickname_, links);
}

QString PeerContestScheduler::contestId(const Contest& contest) const {
    return peergames::scoreGame(contest.serial, contest.kind, contest.level, {}).contest;
}

// [contest, round, [round 1 games], [round 2], [round 3]]; a table just put
// on is told with running, the others as they stand.
SerObjectPtr PeerContestScheduler::roundBody(const Contest& contest, qint32 running) const {
    net::SequenceBuilder round;
    round.string(contestId(contest)).integer(qint32(contest.round) + 1);
    for (const auto& tables : contest.rounds) {
        net::SequenceBuilder list;
        for (const Table& t : tables) {
            net::SequenceBuilder record;
            // winner is negative while the game goes on, 0 after a draw and 1 or 2 after a win, so
            // a drawn table counts as over too.
            const bool over = t.winner >= 0;
            peergames::addGameFields(record, t.game, t.room,
                                     over            ? peergames::kStatusOver
                                     : t.status == 0 ? running
                                                     : t.status,
                                     nickname_, {}, over ? t.winner : -1);
            list.sequence(record);
        }
        round.sequence(list);
    }
    return round.build();
}

// Every contest whose game goes on, that game being played.
void PeerContestScheduler::loggedIn(peerlogin::LoginContests& contests) const {
    for (const auto& [serial, contest] : contests_) {
        const auto runs = [](const std::vector<Table>& tables) {
            return std::any_of(tables.begin(), tables.end(), [](const Table& t) { return t.winner < 0; });
        };
        if (std::any_of(contest.rounds.begin(), contest.rounds.end(), runs))
            contests.scoreContests.push_back(roundBody(contest, peergames::kStatusPlaying));
    }
}

void PeerContestScheduler::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                     const std::vector<RelayLink*>& links) {
    double_.gameFrame(from, message, links);
    // Only undecided tables match, so a second ending frame for the same room finds no game. The
    // pointer into the table holds because endOf changes nothing in contests_.
    const auto ended = peergames::endOf(from, message, [this](qint32 room) -> const std::array<QString, 2>* {
        for (const auto& [serial, contest] : contests_)
            for (const auto& tables : contest.rounds)
                for (const Table& t : tables)
                    if (t.room == room && t.winner < 0) return &t.game.ids;
        return nullptr;
    });
    if (ended) gameEnded(*ended, links);
}

void PeerContestScheduler::gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links) {
    double_.gameEnded(ended, links);
    for (auto it = contests_.begin(); it != contests_.end(); ++it) {
        Contest& contest = it->second;
        for (size_t round = 0; round < kRounds; ++round)
            for (Table& table : contest.rounds[round]) {
                if (table.room != ended.room || table.winner >= 0) continue;
                table.winner = peergames::sideOf(table.game, ended.winner);
                peergames::tellOver(table.game, ended.winner, ended.score, links);
                const bool last = round + 1 == kRounds;
                // With winner 2, seat 0 compares 2 with 1 and is told he is out, while seat 1
                // compares 2 with 2 and is passed over. After a draw winner is 0 and matches
                // neither seat, so both are told. The place is 2 in the last round and 0 before
                // it.
                for (size_t seat = 0; seat < table.game.ids.size(); ++seat)
                    if (table.winner != qint32(seat) + 1)
                        stageOver(contest, table.game.ids[seat], last, false, last ? 2 : 0, links);
                if (table.winner == 0) return;
                const QString winner = table.game.ids[size_t(table.winner - 1)];
                if (last) {
                    // The prize is credited first because stageOver reports the balance as it then
                    // stands.
                    copper_[winner] = copperOf(winner) + kPrize;
                    stageOver(contest, winner, true, true, 1, links);
                    const QString id = contestId(contest);
                    sendAll(links, contestops::kOpContestOver,
                            [&] { return std::make_unique<TKXGONETSERStringObject>(id); });
                    // erase ends the life of contest and table and invalidates the iterator of the
                    // outer loop, so the return must follow at once.
                    contests_.erase(it);
                    return;
                }
                // The first winner to finish waits in the next round's slot. The next one
                // completes the pair, and the one who waited gets the first seat.
                QString& waiting = contest.waiting[round + 1];
                if (waiting.isEmpty()) {
                    waiting = winner;
                    return;
                }
                // waiting refers to the slot itself, so its id is copied before clear empties it
                // for the round's next two winners.
                const std::array<QString, 2> ids{waiting, winner};
                waiting.clear();
                addTable(contest, round + 1, ids, links);
                return;
            }
    }
}

void PeerContestScheduler::stageOver(const Contest& contest, const QString& userId, bool last, bool advanced,
                                     qint32 place, const std::vector<RelayLink*>& links) {
    // The amount here is only told; gameEnded has already added it to the balance. Any other
    // place, or an earlier round, is told 0.
    const qint64 prize = last && place == 1 ? kPrize : 0;
    send(linkOf(links, userId), contestops::kOpStageOver,
         net::SequenceBuilder()
             .string(contestId(contest))
             .integer(kStage)
             .boolean(last)
             .boolean(advanced)
             .integer(place)
             .integer(kCopperMoney)
             .string(QString::number(prize))
             .string(QString())
             .string(QString())
             .string(QString::number(copperOf(userId)))
             .integer(0)
             .build());
}

// Waiting entries hold raw link pointers, so this must run before the link is destroyed. Tables
// need no change, as they name their players by id.
void PeerContestScheduler::drop(const RelayLink& link) {
    double_.drop(link);
    registered_.drop(link);
}
