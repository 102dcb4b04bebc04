/*
 * Pairs waiting branches of different groups, follows their games and pays out the fees. A
 * registration leads to pair(), which stores a Round; each ended game is taken out of its running
 * map, and when that map is empty settle() pays the funds, frees both branches and the round is
 * dropped. The branches live in PeerGroups and are changed there directly, with scoreStatus as the
 * shared mark of how far a branch has come. The rounds in rounds_ are thus the ones under way,
 * which is what a client is told at login.
 */
#include "PeerGroupScoreRounds.h"

#include "PeerRelay.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

constexpr qint32 kServerType = 1;
constexpr qint32 kCopper = 3;
// PeerGroups::handleContests uses the same values: it cancels only a waiting branch and registers
// none that is waiting or playing, so a branch in a round stays fixed until settle() frees it.
constexpr qint32 kWaiting = 0, kPlaying = 4, kNotRegistered = -1;
// Indexed by level minus 1, so level 2 costs 2,000,000.
constexpr std::array<qint64, 4> kFees{400000, 2000000, 8000000, 20000000};
const QString kRewardDate = QStringLiteral("2026-01-01");

void send(RelayLink& to, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

RelayLink* online(const std::vector<RelayLink*>& links, const QString& id) {
    const auto it = std::find_if(links.begin(), links.end(), [&](const RelayLink* l) { return l->userId() == id; });
    return it == links.end() ? nullptr : *it;
}

}  // namespace

qint64 PeerGroupScoreRounds::feeOf(qint32 level) {
    // A level outside 1 to 4 costs 100. Registration, cancelling and settling all take the fee
    // from here, so what is paid back matches what was taken.
    return level >= 1 && level <= qint32(kFees.size()) ? kFees[size_t(level - 1)] : 100;
}

PeerGroupScoreRounds::PeerGroupScoreRounds(PeerGroups& groups, PeerRelayContest& games, Nickname nickname,
                                           PlatformType platformType)
    : groups_(groups), games_(games), nickname_(std::move(nickname)), platformType_(std::move(platformType)) {
    // The groups reach this object through the pointer handed over here, so it must stay alive and
    // in place while they handle contest requests.
    groups_.setScoreRounds(this);
}

PeerGroups::Branch& PeerGroupScoreRounds::branchOf(const Side& side) {
    // at() throws for an unknown group or branch, where indexing would quietly add an empty one.
    return groups_.groups_.at(side.group).branches.at(side.branch);
}

// The first waiting branch meets the first waiting branch of another group
// with its game and level.
void PeerGroupScoreRounds::registered(const std::vector<RelayLink*>& links) {
    for (auto& [gid, g] : groups_.groups_)
        for (auto& [bid, b] : g.branches) {
            // One call makes one pair at most: pair() changes both statuses and the return ends
            // the search at once.
            if (b.scoreStatus != kWaiting) continue;
            for (auto& [gid2, g2] : groups_.groups_) {
                // Two branches of the same group do not meet, even with equal game and level.
                if (gid2 == gid) continue;
                for (auto& [bid2, b2] : g2.branches)
                    if (b2.scoreStatus == kWaiting && b2.game == b.game && b2.level == b.level)
                        return pair({Side{gid, bid}, Side{gid2, bid2}}, links);
            }
        }
}

// [contest, round 1, goes on, [pairing], []]; a pairing is [id, group 1,
// its name, branch 1, its name, group 2 ..., winner, [games]].
void PeerGroupScoreRounds::pair(const std::array<Side, 2>& sides, const std::vector<RelayLink*>& links) {
    PeerGroups::Branch& one = branchOf(sides[0]);
    PeerGroups::Branch& two = branchOf(sides[1]);
    const qint32 serial = nextContest_++;
    Round round;
    round.sides = sides;
    round.level = one.level;
    std::vector<std::pair<qint32, peergames::Game>> games;
    // Registration takes five players for each branch, which makes five tables; with line-ups of
    // unequal length the surplus players get no game.
    const qint32 tables = qint32(std::min(one.scorePlayers.size(), two.scorePlayers.size()));
    for (qint32 table = 0; table < tables; ++table) {
        const peergames::Game game = peergames::scoreGame(serial, one.game, levelCode(one.level),
                                                          {one.scorePlayers[table], two.scorePlayers[table]},
                                                          QStringLiteral("~1~1~%1").arg(table + 1));
        // The round takes its contest id from its games.
        round.contest = game.contest;
        // Room numbers run on across rounds: the first round of five tables has 7700 to 7704, the
        // next starts at 7705. gameEnded() can therefore find the round by the room alone.
        games.emplace_back(nextRoom_++, game);
    }
    // From here on neither branch can be paired again or cancelled.
    one.scoreStatus = two.scoreStatus = kPlaying;
    round.games = games;
    // Clients learn the pairing before any game is put on; running is still empty, so every table
    // is announced as waiting.
    for (RelayLink* link : links) send(*link, contestops::kOpTeamRound, roundBody(round));
    for (const auto& [room, game] : games) {
        RelayLink* first = online(links, game.ids[0]);
        // A table with an absent player enters neither running nor results: it gives no side a win
        // and does not hold up the end of the round.
        if (!first || !online(links, game.ids[1])) continue;
        round.running[room] = game;
        peergames::putOn(games_, *first, room, game, nickname_, links);
    }
    rounds_.push_back(round);
    // With no game under way no end would ever arrive to settle the round, so it is settled now: 0
    // to 0 is a draw and both fees go back.
    if (rounds_.back().running.empty()) {
        settle(rounds_.back(), links);
        rounds_.pop_back();
    }
}

// [contest, round 1, goes on, [pairing], []]; a pairing is [id, group 1,
// its name, branch 1, its name, group 2 ..., winner, [games]].
SerObjectPtr PeerGroupScoreRounds::roundBody(const Round& round) const {
    SequenceBuilder list;
    for (const auto& [room, game] : round.games) {
        // A table with a result is over, one in running is being played, and one in neither is
        // shown as waiting.
        const auto result = round.results.find(room);
        const bool over = result != round.results.end();
        const qint32 status = over                        ? peergames::kStatusOver
                              : round.running.count(room) ? peergames::kStatusPlaying
                                                          : peergames::kStatusWaiting;
        SequenceBuilder record;
        peergames::addGameFields(record, game, room, status, nickname_, {round.sides[0].group, round.sides[1].group},
                                 over ? result->second : -1);
        list.sequence(record);
    }
    SequenceBuilder pairing;
    pairing.string(round.contest + QStringLiteral("~1"));
    for (const Side& side : round.sides) {
        const PeerGroups::Group& g = groups_.groups_.at(side.group);
        pairing.integer(side.group).string(g.name).integer(side.branch).string(g.branches.at(side.branch).name);
    }
    // The pairing's winner stays at -1 because a round is described only before it is settled.
    pairing.integer(-1).sequence(list);
    return SequenceBuilder()
        .string(round.contest)
        .integer(1)
        .boolean(true)
        .sequence(SequenceBuilder().sequence(pairing))
        .sequence(SequenceBuilder())
        .build();
}

void PeerGroupScoreRounds::loggedIn(peerlogin::LoginContests& contests) const {
    for (const Round& round : rounds_) contests.groupScoreContests.push_back(roundBody(round));
}

void PeerGroupScoreRounds::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                     const std::vector<RelayLink*>& links) {
    // The lookup gives the two players of a room that is being played here, and null for any other
    // room. The pointer leads into the round's running map, so it is good only until that entry is
    // erased.
    const auto ended = peergames::endOf(from, message, [this](qint32 room) -> const std::array<QString, 2>* {
        for (const Round& round : rounds_)
            if (const auto game = round.running.find(room); game != round.running.end()) return &game->second.ids;
        return nullptr;
    });
    if (ended) gameEnded(*ended, links);
}

void PeerGroupScoreRounds::gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links) {
    for (auto it = rounds_.begin(); it != rounds_.end(); ++it) {
        const auto running = it->running.find(ended.room);
        // A room that is not running is passed over, so a second report of the same end changes
        // nothing.
        if (running == it->running.end()) continue;
        // A copy, because the erase destroys the entry while the game is still needed below.
        const peergames::Game game = running->second;
        it->running.erase(running);
        it->results[ended.room] = peergames::sideOf(game, ended.winner);
        peergames::tellOver(game, ended.winner, ended.score, links);
        // Side 1 or 2 counts for index 0 or 1; side 0 means no winner and adds no win.
        if (const qint32 side = peergames::sideOf(game, ended.winner)) ++it->wins[size_t(side - 1)];
        if (it->running.empty()) {
            // settle() reads the round, so it must come before the erase, and the return after it
            // keeps the loop from using an invalid iterator.
            settle(*it, links);
            rounds_.erase(it);
        }
        return;
    }
}

// [contest, branch, place, money kind, prize, fund now, diamonds] to each
// branch's group; then the contest is over for every client.
void PeerGroupScoreRounds::settle(Round& round, const std::vector<RelayLink*>& links) {
    // One fee serves both sides, since only branches of equal level are paired.
    const qint64 fee = feeOf(round.level);
    const bool drawn = round.wins[0] == round.wins[1];
    const size_t winner = round.wins[0] > round.wins[1] ? 0 : 1;
    for (size_t i = 0; i < round.sides.size(); ++i) {
        const Side& side = round.sides[i];
        PeerGroups::Group& g = groups_.groups_.at(side.group);
        PeerGroups::Branch& b = branchOf(side);
        // In a draw winner has no meaning, so drawn is tested first and both branches take place
        // 2.
        const qint32 place = drawn || i != winner ? kPlaces : 1;
        // Both fees left the funds at registration. At level 1 a score of 3 to 2 brings the winner
        // 800,000 and the loser 0; a draw brings each 400,000.
        const qint64 prize = drawn ? fee : place == 1 ? 2 * fee : 0;
        g.fund = QString::number(g.fund.toLongLong() + prize);
        // The loser gets no history entry. The line-up is copied into the reward here, before it
        // is cleared below.
        if (prize > 0)
            g.rewards.insert(g.rewards.begin(),
                             PeerGroups::Reward{side.branch, b.name, round.contest, QString::number(prize), place,
                                                kRewardDate, b.scorePlayers});
        // The branch may register again from now on.
        b.scoreStatus = kNotRegistered;
        b.scorePlayers.clear();
        groups_.toMembers(
            side.group, kServerType, contestops::kOpTeamPlace,
            [&] {
                return SequenceBuilder()
                    .string(round.contest)
                    .integer(side.branch)
                    .integer(place)
                    .integer(kCopper)
                    .string(QString::number(prize))
                    .string(g.fund)
                    .integer(0)
                    .build();
            },
            links);
    }
    // The end is announced to every client only after both groups have heard their places.
    for (RelayLink* link : links)
        send(*link, contestops::kOpTeamOver, std::make_unique<TKXGONETSERStringObject>(round.contest));
}

// [[game, level code, [group...]]...]: the groups whose branches wait.
void PeerGroupScoreRounds::registrations(RelayLink& from) const {
    // Anyone else gets no answer.
    if (platformType_(from.userId()) != kContestManager) return;
    // The map sorts by game, then level code, so level 2 appears under 32. A group with two
    // waiting branches of the same game and level is listed twice.
    std::map<std::pair<qint32, qint32>, std::vector<qint32>> waiting;
    for (const auto& [gid, g] : groups_.groups_)
        for (const auto& [bid, b] : g.branches)
            if (b.scoreStatus == kWaiting) waiting[{b.game, levelCode(b.level)}].push_back(gid);
    SequenceBuilder list;
    for (const auto& [key, gids] : waiting) {
        SequenceBuilder ids;
        for (const qint32 gid : gids) ids.integer(gid);
        list.sequence(SequenceBuilder().integer(key.first).integer(key.second).sequence(ids));
    }
    send(from, contestops::kOpTeamRegistrationList, list.build());
}
