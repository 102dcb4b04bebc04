/*
 * Runs the user-created contests of the peer's relay: handle() sends each contest request to its
 * handler, which checks it, changes a Contest in contests_ and tells the logged-in clients. A
 * contest goes from registration (stage 2) to play (stage 3) and ends in stage 99. In play,
 * openRound() makes pairings and games through pairTables() and putOnGames(); a finished game
 * comes back through gameFrame() and gameEnded(), which update the standings and let advance()
 * open the next round or call finish(). rooms_ ties the rooms of running games to their contests,
 * and told_ remembers which contests a client already knows.
 */
#include "PeerUserContests.h"

#include "PeerRelayContest.h"
#include "PeerUserContestPairs.h"
#include "PeerUserContestWire.h"
#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/UserContestOps.h"

#include <algorithm>

namespace {

using namespace usercontestwire;

constexpr qint32 kStageOver = 99;
constexpr qint32 kIdle = 1;

// The 23 items of a contest base record.
SequenceBuilder baseOf(const PeerUserContests::Contest& c) {
    // The items carry no names, so their order is the format. The same record serves the creation
    // notice and the login list, which keeps both in step.
    SequenceBuilder b;
    b.string(c.id)
        .string(c.owner)
        .string(c.name)
        .integer(c.kind)
        .integer(c.game)
        .string("2026-12-15")
        .string("20:00")
        .integer(qint32(c.entrants.size()))
        .integer(0)
        .boolean(false)
        .boolean(c.fullScreen)
        .boolean(true)
        .integer(1)
        .integer(0)
        .string("")
        .string("")
        .boolean(false)
        .integer(c.stage)
        .integer(c.round)
        .boolean(c.active)
        .boolean(false)
        .boolean(true)
        .integer(19);
    return b;
}

// Kinds 13 and 16 keep their registration apart from the stage: 1 open,
// 2 paused; 0 for the other kinds and once the registration stage is over.
qint32 registrationState(const PeerUserContests::Contest& c) {
    // The active flag has two uses: in stage 2 it says that registration is open, in stage 3 that
    // play is on. A paused contest of kind 13 therefore gives 2 here, and 0 as soon as it starts.
    if ((c.kind != 13 && c.kind != 16) || c.stage != 2) return 0;
    return c.active ? 1 : 2;
}

// A contest detail: 29 plain items, then clock, rewards, side names,
// limits, investments, entrants, the pairings of every round so far and
// the order packages.
SequenceBuilder detailOf(const PeerUserContests::Contest& c, const PeerUserContests::Nickname& nickname) {
    SequenceBuilder d;
    d.string(c.id)
        .string(c.owner)
        .integer(0)
        .integer(0)
        .string(c.name)
        .integer(c.kind)
        .integer(c.game)
        .integer(1)
        .integer(qint32(c.sides.size()))
        .string("")
        .integer(c.kind == 11 ? c.rounds : 3)
        .integer(c.fee)
        .string("100000")
        .string(c.assignment)
        .boolean(c.investable)
        .integer(c.leastInvestment)
        .string("")
        .string(c.stageNote)
        .string("")
        .string("")
        .boolean(false)
        .integer(c.stage)
        .integer(c.round)
        .boolean(c.active)
        .integer(registrationState(c))
        .integer(c.validation)
        .boolean(false)
        .string(c.gameTimes)
        .integer(c.count);
    d.sequence(SequenceBuilder().integer(c.clock[0]).integer(c.clock[1]).integer(c.clock[2]).integer(c.clock[3]));
    d.sequence(SequenceBuilder().boolean(true).boolean(true).sequence(
        SequenceBuilder().sequence(SequenceBuilder().integer(1).integer(10000).integer(0))));
    constexpr qint32 kGroupLimit = 2;
    // A kind without sides has the one limit of all its entrants.
    SequenceBuilder names, limits;
    // Runs at least once: without sides it writes one limit and no name. With three sides and two
    // groups, the first two limits name a group and the third is 0 with an empty list.
    for (qsizetype s = 0; s < std::max<qsizetype>(c.sides.size(), 1); ++s) {
        if (s < c.sides.size()) names.string(c.sides[s]);
        const bool grouped = size_t(s) < c.groups.size();
        SequenceBuilder described;
        if (grouped) described.string(QString::number(c.groups[size_t(s)]));
        limits.sequence(SequenceBuilder().integer(grouped ? kGroupLimit : 0).sequence(described));
    }
    SequenceBuilder investments;
    for (const auto& [id, i] : c.investments)
        investments.sequence(SequenceBuilder().string(id).string(i.nick).integer(qint32(i.amount)).string(i.side));
    d.sequence(names).sequence(limits).sequence(investments);
    SequenceBuilder entrants;
    for (const auto& [id, e] : c.entrants) {
        SequenceBuilder u;
        u.string(id).string(e.nick).string(QString::number(e.side)).integer(0).integer(0);
        u.integer(e.wins).integer(e.losses).integer(e.draws).integer(0).integer(e.score).integer(e.rank);
        u.integer(0).integer(0).integer(1);
        entrants.sequence(u);
    }
    SequenceBuilder rows, orders;
    // History comes first, so the rows run in order of rounds, and each row takes its own round
    // rather than the contest's current one.
    for (const auto* list : {&c.history, &c.pairings})
        for (const PeerUserContests::Contest::Pairing& p : *list) rows.sequence(pairingRow(p, p.round, nickname));
    for (const QStringList& package : c.orders) orders.sequence(SequenceBuilder().sequence(stringList(package)));
    d.sequence(entrants).sequence(rows).sequence(orders);
    return d;
}

}  // namespace

const PeerUserContests::Contest* PeerUserContests::find(const QString& id) const {
    const auto it = contests_.find(id);
    return it == contests_.end() ? nullptr : &it->second;
}

bool PeerUserContests::handle(RelayLink& from, const TKXGONETSERMessage& message,
                              const std::vector<RelayLink*>& links) {
    // True means that the operation belongs to user contests, even if the handler refused the
    // request; false leaves the message to the caller. Game ends don't pass through here but
    // through gameFrame().
    switch (message.get_Head_Operation()) {
    case usercontestops::kOpCreate: create(from, message, links); return true;
    case usercontestops::kOpDetail: detail(from, message); return true;
    case usercontestops::kOpRegister: registration(from, message, links); return true;
    case usercontestops::kOpStageOpe: stageOperation(from, message, links); return true;
    case usercontestops::kOpInvest: investment(from, message, links); return true;
    case usercontestops::kOpGameTime: gameTime(from, message, links); return true;
    case usercontestops::kOpRemoveUsers: removal(from, message, links); return true;
    case usercontestops::kOpMoveUsers: move(from, message, links); return true;
    case usercontestops::kOpGamesOpe: gamesOperation(from, message, links); return true;
    case usercontestops::kOpTerms: terms(from, message, links); return true;
    case usercontestops::kOpPreDelete: preDelete(from, message, links); return true;
    case usercontestops::kOpDestroy: destroy(from, message, links); return true;
    case usercontestops::kOpValidate: validation(from, message, links); return true;
    case usercontestops::kOpPairingTable: pairingTable(from, message, links); return true;
    case usercontestops::kOpStageText: stageText(from, message, links); return true;
    case usercontestops::kOpEnd: endOnRequest(from, message, links); return true;
    case usercontestops::kOpMngRegister: managerRegistration(from, message, links); return true;
    case usercontestops::kOpRoomDelete: roomDeletion(from, message, links); return true;
    case usercontestops::kOpReady: readiness(from, message, links); return true;
    case usercontestops::kOpActivate: activation(from, message, links); return true;
    case usercontestops::kOpGameTimes: gameTimes(from, message, links); return true;
    case usercontestops::kOpGameCount: countSetting(from, message, links); return true;
    default: return false;
    }
}

// A contest that is over still counts, since it stays in contests_ until destroy() erases it, so
// its name stays taken until then.
const PeerUserContests::Contest* PeerUserContests::findByName(const QString& name) const {
    for (const auto& [id, c] : contests_)
        if (c.name == name) return &c;
    return nullptr;
}

void PeerUserContests::create(RelayLink& from, const TKXGONETSERMessage& message,
                              const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    Contest c;
    // Trimming first means that names which differ only in outer blanks clash, and that a name of
    // blanks alone is empty and refused.
    c.name = r.string(0).trimmed();
    c.kind = r.integer(1);
    c.game = r.integer(2);
    // The series length is checked for kind 11 alone, the one kind that takes its rounds from it.
    const qint32 series = r.integer(4);
    c.fee = r.integer(5);
    c.investable = r.boolean(8);
    c.leastInvestment = r.integer(9);
    BodyReader names = r.sequence(19);
    QStringList sides;
    // Only the first four side names are kept; further ones are ignored, not refused.
    for (int i = 0; names.ok() && i < names.count() && i < 4; ++i) sides << names.string(i);
    qint32 code = 0;
    if (!r.ok() || !names.ok() || c.kind < 11 || c.kind > 16 || c.game < 0 || c.game > 4 || c.name.isEmpty() ||
        c.fee < 0 || (c.kind == 11 && series != 3 && series != 5 && series != 7))
        code = kBadContest;
    else if (findByName(c.name) || from.userId().isEmpty())
        code = kNameTaken;
    if (code != 0) {
        SequenceBuilder refusal;
        // The refusal always names a kind from 11 to 16: a request for kind 40 is answered as kind
        // 11.
        refusal.integer(c.kind >= 11 && c.kind <= 16 ? c.kind : 11).integer(code);
        send(from, usercontestops::kOpCreateRefused, refusal);
        return;
    }
    c.sides = sides;
    if (c.kind == 11) c.rounds = series;
    // For these kinds rounds open empty and wait for pairingTable().
    c.ownerPairs = c.kind >= 12 && c.kind <= 15;
    c.ownerId = from.userId();
    c.owner = nickname_(c.ownerId);
    // A contest id: 2, serial, game, the kind's code (51 to 91 for kinds 11
    // to 15, 121 for kind 16), owner, date and time.
    const qint32 kindCode = c.kind == 16 ? 121 : 51 + 10 * (c.kind - 11);
    // The serial grows with every contest, so ids stay distinct even when one owner makes the same
    // kind for the same game twice. Kind 13 gives the code 51 + 10 * 2 = 71.
    c.id = QStringLiteral("2~%1~%2~%3~%4~2026-12-15~20:00").arg(++created_).arg(c.game).arg(kindCode).arg(c.ownerId);
    contests_[c.id] = c;
    announce(links);
}

void PeerUserContests::announce(const std::vector<RelayLink*>& links) {
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        std::set<QString>& told = told_[link];
        for (const auto& [id, contest] : contests_) {
            // insert() tells whether the id is new to this client, so a client gets each contest
            // once and the function can be called at any time to catch up.
            if (!told.insert(id).second) continue;
            SequenceBuilder base = baseOf(contest);
            send(*link, usercontestops::kOpCreated, base);
        }
    }
}

// Nothing is marked as told here, as the method is const; listedAtLogin() does that, and without
// it the next announce() would send the client every contest again.
void PeerUserContests::loggedIn(peerlogin::LoginContests& contests) const {
    for (const auto& [id, c] : contests_) {
        contests.userContests.push_back(baseOf(c).build());
        // Only games with a room that are not over are listed, so byes and finished games don't
        // reach a client that logs in later.
        for (const Contest::Pairing& p : c.pairings)
            if (p.room != 0 && p.status != peergames::kStatusOver)
                contests.userContestGames.push_back(
                    peergames::contestGameRecord(p.game, p.room, nickname_, p.status).build());
    }
}

void PeerUserContests::listedAtLogin(const RelayLink& link) {
    std::set<QString>& told = told_[&link];
    for (const auto& [id, contest] : contests_) told.insert(id);
}

void PeerUserContests::detail(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 origin = r.integer(0);
    const Contest* contest = find(r.string(1));
    if (!r.ok() || !contest) {
        SequenceBuilder refusal;
        refusal.integer(origin).integer(kNoContest);
        send(from, usercontestops::kOpDetailRefused, refusal);
        return;
    }
    SequenceBuilder body;
    body.integer(origin).sequence(detailOf(*contest, nickname_));
    send(from, usercontestops::kOpDetailAnswer, body);
}

void PeerUserContests::registration(RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 side = r.integer(1);
    const auto it = contests_.find(id);
    const QString user = from.userId();
    // The first test guards the iterator for the rest. Sides run from 0 to the number of sides, so
    // a contest without sides accepts only 0.
    qint32 code = 0;
    if (!r.ok() || it == contests_.end())
        code = kNoContest;
    else if (it->second.stage != 2 || !it->second.active || side < 0 || side > it->second.sides.size())
        code = kNotOpen;
    else if (it->second.entrants.count(user))
        code = kAlreadyIn;
    else if (copperOf_(user) < it->second.fee)
        code = kNoMoney;
    if (code != 0) {
        SequenceBuilder refusal;
        refusal.string(id).integer(code);
        send(from, usercontestops::kOpRegisterRefused, refusal);
        return;
    }
    setCopper_(user, copperOf_(user) - it->second.fee);
    const QString nick = nickname_(user);
    it->second.entrants[user] = {nick, side};
    // The registering client learns of its success from this same message; it gets no separate
    // answer.
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder body;
        body.string(id).string(user).string(nick).integer(side);
        send(*link, usercontestops::kOpRegistered, body);
    }
}

void PeerUserContests::stageOperation(RelayLink& from, const TKXGONETSERMessage& message,
                                      const std::vector<RelayLink*>& links) {
    constexpr qint32 kStart = 3;
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 mark = r.integer(1);
    const auto it = contests_.find(id);
    // Only the owner steers the stage; a manager isn't let through here.
    const bool owner = it != contests_.end() && !from.userId().isEmpty() && from.userId() == it->second.ownerId;
    constexpr qint32 kContinue = 1, kStop = 2;
    // Continue needs a paused registration and stop an open one: for kStop the right side is true
    // and so must active be. A repeated stop misses this test and ends in the refusal below.
    if (r.ok() && owner && (mark == kContinue || mark == kStop) && it->second.stage == 2 &&
        it->second.active == (mark == kStop)) {
        registrationPause(from, mark, it->second, links);
        return;
    }
    constexpr qint32 kWithdraw = 4;
    if (r.ok() && owner && mark == kWithdraw && it->second.stage != kStageOver) {
        Contest& c = it->second;
        withdraw(c, c.stageNote);
        sendAll(links, usercontestops::kOpStage, [&] {
            SequenceBuilder stage;
            stage.string(id).integer(mark).integer(c.stage).integer(c.round).boolean(c.active).string("");
            return stage;
        });
        return;
    }
    // Fewer than two entrants can't start, as there would be no game to play.
    if (!r.ok() || !owner || mark != kStart || it->second.stage != 2 || it->second.entrants.size() < 2) {
        SequenceBuilder refusal;
        refusal.string(id).integer(mark).integer(kNotOpen);
        send(from, usercontestops::kOpStageOpeRefused, refusal);
        return;
    }
    Contest& c = it->second;
    c.stage = 3;
    c.round = 1;
    // Kind 16's games wait for the owner or a manager to put them on.
    c.active = c.kind != 16;
    sendAll(links, usercontestops::kOpStage, [&] {
        SequenceBuilder stage;
        stage.string(id).integer(kStart).integer(c.stage).integer(c.round).boolean(c.active).string("");
        return stage;
    });
    // Of the kinds create() lets in, only 11 gets its first round here; 12 to 15 begin with no
    // pairings, which is what pairingTable() asks for, and 16 pairs entrants as they report ready.
    if (!c.ownerPairs && c.kind != 16) openRound(c, links);
}

void PeerUserContests::openRound(Contest& c, const std::vector<RelayLink*>& links) {
    // A round the owner pairs opens without games; the others are drawn,
    // and the first of a table moves first in odd rounds.
    if (c.ownerPairs) {
        // An empty list of tables still moves the last round's pairings to the history and leaves
        // none behind; pairingTable() refuses a round that has any.
        pairTables(c, {});
        sendAll(links, usercontestops::kOpNextRound, [&] {
            SequenceBuilder round;
            round.string(c.id).sequence(SequenceBuilder());
            return round;
        });
        return;
    }
    std::vector<usercontestpairs::Entrant> entrants;
    for (const auto& [user, e] : c.entrants) entrants.push_back({user, e.side});
    // The met and byes sets carry over all rounds; the draw reads them and pairTables() adds the
    // new round to them.
    pairTables(c, usercontestpairs::draw(c.kind, entrants, c.met, c.byes));
    sendAll(links, usercontestops::kOpNextRound, [&] {
        SequenceBuilder rows;
        for (const Contest::Pairing& p : c.pairings) rows.sequence(pairingRow(p, c.round, nickname_));
        SequenceBuilder round;
        round.string(c.id).sequence(rows);
        return round;
    });
    // Byes are settled before the games go out, as no game will report them later.
    for (const Contest::Pairing& p : c.pairings)
        if (p.room == 0) standings(c, p, links);
    putOnGames(c, 0, links);
}

void PeerUserContests::pairTables(Contest& c, const std::vector<std::array<QString, 2>>& tables) {
    // The old pairings must be saved before the clear, or the contest detail would lose the
    // earlier rounds.
    c.history.insert(c.history.end(), c.pairings.begin(), c.pairings.end());
    c.pairings.clear();
    for (const std::array<QString, 2>& t : tables) {
        Contest::Pairing p;
        p.round = c.round;
        // The number is taken before the pairing is added, so tables count from 1: the second
        // table of round 3 ends in ~3~2.
        p.game = {c.id, QStringLiteral("%1~%2~%3").arg(c.id).arg(c.round).arg(c.pairings.size() + 1), t};
        if (t[1].isEmpty()) {
            // A bye counts as a win.
            p.status = peergames::kStatusOver;
            // Winner 1 is the first seat, the one a bye's entrant always holds; standings() finds
            // no entrant for the empty second id and skips it.
            p.winner = 1;
            c.byes.insert(t[0]);
        } else {
            // Table (A, B) is played as (B, A) in round 2, so the first move changes with the
            // rounds. A bye is not turned, which keeps its entrant in seat 1.
            if (c.round % 2 == 0) std::swap(p.game.ids[0], p.game.ids[1]);
            // Rooms are numbered across all contests, so a room alone identifies the game's
            // contest in rooms_.
            p.room = nextRoom_++;
            rooms_[p.room] = c.id;
            c.met.insert(usercontestpairs::meeting(t[0], t[1]));
        }
        c.pairings.push_back(p);
    }
}

// The list holds pointers into c.pairings, so nothing may add or clear pairings until the function
// returns. Callers pass first to leave out games already announced.
void PeerUserContests::putOnGames(Contest& c, size_t first, const std::vector<RelayLink*>& links) {
    std::vector<const Contest::Pairing*> games;
    for (size_t i = first; i < c.pairings.size(); ++i)
        if (c.pairings[i].room != 0) games.push_back(&c.pairings[i]);
    if (games.empty()) return;
    sendAll(links, usercontestops::kOpNewGames, [&] {
        SequenceBuilder records;
        for (const Contest::Pairing* p : games)
            records.sequence(peergames::contestGameRecord(p->game, p->room, nickname_));
        return records;
    });
    // The game is put on through the link of its first player. If that player isn't connected, the
    // other clients still have the announcement but the game isn't put on here.
    for (const Contest::Pairing* p : games)
        if (RelayLink* player = linkOf(links, p->game.ids[0]))
            peergames::putOn(games_, *player, p->room, p->game, nickname_, links);
}

void PeerUserContests::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    // The room leads to the contest and then to the pairing's two ids; null means that the room
    // belongs to no user contest game, and a room whose contest is gone gives null as well.
    const auto ended = peergames::endOf(from, message, [this](qint32 room) -> const std::array<QString, 2>* {
        const auto contest = rooms_.find(room);
        const auto it = contest == rooms_.end() ? contests_.end() : contests_.find(contest->second);
        if (it == contests_.end()) return nullptr;
        for (const Contest::Pairing& p : it->second.pairings)
            if (p.room == room) return &p.game.ids;
        return nullptr;
    });
    if (ended) gameEnded(*ended, links);
}

// Every client learns the result [contest, game, status, winner, score];
// the last result of a round opens the next one while rounds are left.
void PeerUserContests::gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links) {
    const qint32 room = ended.room;
    const auto held = rooms_.find(room);
    if (held == rooms_.end()) return;
    const auto it = contests_.find(held->second);
    // Dropping the room first makes a second report of the same game end at the lookup above, so a
    // result is counted once.
    rooms_.erase(held);
    if (it == contests_.end()) return;
    Contest& c = it->second;
    for (Contest::Pairing& p : c.pairings) {
        if (p.room != room) continue;
        p.status = peergames::kStatusOver;
        p.winner = peergames::sideOf(p.game, ended.winner);
        p.score = ended.score;
        sendAll(links, contestops::kOpGameStatus, [&] {
            SequenceBuilder result;
            result.string(c.id).string(p.game.game).integer(p.status).integer(p.winner).string(p.score);
            return result;
        });
        standings(c, p, links);
    }
    // Called after the loop, because opening a round empties c.pairings, and the loop still walks
    // it.
    advance(c, links);
}

void PeerUserContests::advance(Contest& c, const std::vector<RelayLink*>& links) {
    if (c.kind == 16) return;  // no rounds: it ends on request
    // all_of() is true for an empty list, so an owner-paired round without tables would pass;
    // callers come here only after one of its games ended or was deleted.
    const bool decided = std::all_of(c.pairings.begin(), c.pairings.end(),
                                     [](const Contest::Pairing& p) { return p.status == peergames::kStatusOver; });
    if (!decided) return;
    if (c.round >= c.rounds) {
        finish(c, links);
        return;
    }
    ++c.round;
    openRound(c, links);
}

void PeerUserContests::standings(Contest& c, const Contest::Pairing& decided, const std::vector<RelayLink*>& links) {
    const qint32 unit = c.kind == 15 ? 10 : 1;
    for (size_t i = 0; i < decided.game.ids.size(); ++i) {
        const auto it = c.entrants.find(decided.game.ids[i]);
        if (it == c.entrants.end()) continue;
        Contest::Entrant& e = it->second;
        // Any other number is a loss for this seat, so of a decided game one seat wins and the
        // other loses.
        if (decided.winner == 0)
            ++e.draws;
        else if (decided.winner == qint32(i) + 1)
            ++e.wins;
        else
            ++e.losses;
        // Built anew from the counts, so it can't drift: 3 wins and 1 draw give 7, or 70 in kind
        // 15.
        e.score = (2 * e.wins + e.draws) * unit;
    }
    // Equal scores share a rank.
    for (auto& [id, e] : c.entrants)
        e.rank = 1 + qint32(std::count_if(c.entrants.begin(), c.entrants.end(),
                                          [score = e.score](const auto& other) { return other.second.score > score; }));
    // One result can shift any rank, so all entrants are sent, not just the two players.
    for (const auto& [id, e] : c.entrants) tellStanding(c, id, kIdle, links);
}

void PeerUserContests::tellStanding(const Contest& c, const QString& id, qint32 state,
                                    const std::vector<RelayLink*>& links) {
    const auto it = c.entrants.find(id);
    if (it == c.entrants.end()) return;
    const Contest::Entrant& e = it->second;
    sendAll(links, usercontestops::kOpEntrantState, [&] {
        SequenceBuilder st;
        st.string(c.id)
            .string(id)
            .integer(e.wins)
            .integer(e.losses)
            .integer(e.draws)
            .integer(0)
            .integer(e.score)
            .integer(e.rank)
            .integer(0)
            .integer(0)
            .integer(state);
        return st;
    });
}

// The winner: kinds 11, 15 and 16 the nickname of the one best entrant; kinds
// with sides the number of the side with the most points, with the detail
// the result text shows (kind 12 the best of the two sides).
void PeerUserContests::finish(Contest& c, const std::vector<RelayLink*>& links, qint32 mark) {
    c.stage = kStageOver;
    c.active = false;
    QString winner, detail;
    if (c.kind == 11 || c.kind == 15 || c.kind == 16) {
        const auto best = std::max_element(c.entrants.begin(), c.entrants.end(), [](const auto& a, const auto& b) {
            return a.second.score < b.second.score;
        });
        // max_element() finds one of the best, so the count of rank 1 decides: if two share it,
        // the winner stays empty.
        if (best != c.entrants.end() && best->second.rank == 1 &&
            std::count_if(c.entrants.begin(), c.entrants.end(), [](const auto& e) { return e.second.rank == 1; }) == 1)
            winner = best->second.nick;
    } else {
        std::vector<qint32> points(size_t(c.sides.size()), 0);
        std::vector<const Contest::Entrant*> best(points.size(), nullptr);
        for (const auto& [id, e] : c.entrants) {
            // Points are indexed by side - 1, so an entrant on side 0 must be left out.
            if (e.side < 1 || e.side > qint32(points.size())) continue;
            const size_t s = size_t(e.side - 1);
            points[s] += e.score;
            // The strict comparison keeps the first of equals, in the order the entrants are
            // walked.
            if (!best[s] || e.score > best[s]->score) best[s] = &e;
        }
        const auto top = std::max_element(points.begin(), points.end());
        // A shared top score leaves both winner and detail empty. With 12 and 8 points the winner
        // is "1" and the detail of kind 13 is "12 : 8".
        if (top != points.end() && std::count(points.begin(), points.end(), *top) == 1) {
            const size_t s = size_t(top - points.begin());
            winner = QString::number(s + 1);
            if (c.kind == 12) {
                detail = best[s] ? best[s]->nick : QString();
                // The best of the winning side comes first, then the best of the other, parted by
                // the character 1; a side without entrants adds nothing.
                const size_t other = s == 0 ? 1 : 0;
                if (other < best.size() && best[other]) detail += QChar(0x0001) + best[other]->nick;
            } else {
                QStringList each;
                for (qint32 p : points) each << QString::number(p);
                detail = each.join(QStringLiteral(" : "));
            }
        }
    }
    sendAll(links, usercontestops::kOpOver, [&] {
        SequenceBuilder over;
        over.string(c.id).string(winner).string(detail).integer(mark);
        return over;
    });
}

void PeerUserContests::investment(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 mark = r.integer(1);
    bool number = false;
    const qint64 amount = r.string(2).toLongLong(&number);
    const QString side = r.string(3);
    const auto it = contests_.find(id);
    const QString user = from.userId();
    qint32 code = 0;
    if (!r.ok() || it == contests_.end())
        code = kNoContest;
    else if (!it->second.investable || it->second.stage != 2)
        code = kNoInvestment;
    else if (!number || amount < it->second.leastInvestment || amount <= 0 || amount > 2000000000)
        code = kBadAmount;
    else if (copperOf_(user) < amount)
        code = kNoMoney;
    if (code != 0) {
        SequenceBuilder refusal;
        refusal.string(id).integer(mark).integer(code);
        send(from, usercontestops::kOpInvestRefused, refusal);
        return;
    }
    setCopper_(user, copperOf_(user) - amount);
    Contest::Investment& held = it->second.investments[user];
    held.nick = nickname_(user);
    // Repeated investments add up: 500 and then 300 hold 800, while the message below carries the
    // 300 just added. The side named last replaces the earlier one.
    held.amount += amount;
    held.side = side;
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder body;
        body.string(id).integer(mark).string(user).string(held.nick).string(QString::number(amount)).string(side);
        send(*link, usercontestops::kOpInvested, body);
    }
}

void PeerUserContests::registrationPause(RelayLink&, qint32 mark, Contest& c, const std::vector<RelayLink*>& links) {
    // stageOperation() has already checked the owner, the stage and that the flag really changes.
    c.active = mark == 1;
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder stage;
        stage.string(c.id).integer(mark).integer(c.stage).integer(c.round).boolean(c.active).string("");
        send(*link, usercontestops::kOpStage, stage);
    }
}

void PeerUserContests::gameTime(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const auto it = contests_.find(r.string(0));
    std::array<qint32, 4> clock{};
    for (int i = 0; i < 4; ++i) clock[size_t(i)] = r.integer(i + 1);
    const bool valid = r.ok() && std::all_of(clock.begin(), clock.end(), [](qint32 v) { return v >= 0; });
    // Every failure gets the same code, even an unknown contest or a stranger's request. The stage
    // isn't looked at, so the clock can change during play.
    if (!valid || it == contests_.end() || from.userId().isEmpty() || from.userId() != it->second.ownerId) {
        SequenceBuilder refusal;
        refusal.integer(kBadContest);
        send(from, usercontestops::kOpGameTimeRefused, refusal);
        return;
    }
    it->second.clock = clock;
    for (RelayLink* link : links) {
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder body;
        body.string(it->first);
        for (qint32 v : clock) body.integer(v);
        send(*link, usercontestops::kOpGameTimeChanged, body);
    }
}

PeerUserContests::Contest* PeerUserContests::owned(const RelayLink& from, const QString& id) {
    const auto it = contests_.find(id);
    // Stricter than ownedOrManaged(): a manager who isn't the owner gets null, just as for an
    // unknown id.
    if (it == contests_.end() || from.userId().isEmpty() || from.userId() != it->second.ownerId) return nullptr;
    return &it->second;
}

void PeerUserContests::removal(RelayLink& from, const TKXGONETSERMessage& message,
                               const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    QStringList asked;
    Contest* c = stringsOf(r, 1, asked) ? owned(from, id) : nullptr;
    // Entrants can be removed only while registration is paused. A caller who isn't the owner is
    // told kNoContest.
    if (!c || c->stage != 2 || c->active)
        return refuse(from, usercontestops::kOpRemoveUsersRefused, c ? kNotOpen : kNoContest);
    QStringList removed;
    for (const QString& user : asked) {
        // An id that isn't entered is skipped, and one listed twice is erased the first time only,
        // so it is reported once at most.
        if (!c->entrants.erase(user)) continue;
        setCopper_(user, copperOf_(user) + c->fee);
        removed << user;
    }
    sendAll(links, usercontestops::kOpUsersRemoved, [&] {
        SequenceBuilder body;
        body.string(id).integer(0).sequence(stringList(removed));
        return body;
    });
}

void PeerUserContests::move(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 oldSide = r.integer(1);
    const qint32 newSide = r.integer(2);
    QStringList asked;
    Contest* c = stringsOf(r, 3, asked) ? owned(from, id) : nullptr;
    if (!c) return refuse(from, usercontestops::kOpMoveUsersRefused, kNoContest);
    const qint32 sides = qint32(c->sides.size());
    // Sides count from 1 here, so a contest without sides refuses every move.
    if (c->stage != 2 || oldSide < 1 || oldSide > sides || newSide < 1 || newSide > sides || oldSide == newSide)
        return refuse(from, usercontestops::kOpMoveUsersRefused, kNotOpen);
    QStringList moved;
    for (const QString& user : asked) {
        const auto e = c->entrants.find(user);
        // The entrant may have left or changed sides since the request was made; such ids are left
        // out of the message.
        if (e == c->entrants.end() || e->second.side != oldSide) continue;
        e->second.side = newSide;
        moved << user;
    }
    sendAll(links, usercontestops::kOpUsersMoved, [&] {
        SequenceBuilder body;
        body.string(id).integer(oldSide).integer(newSide).sequence(stringList(moved));
        return body;
    });
}

// Marks 4 (rooms made), 5 (rooms taken away) and 6 (games made ready) on
// games of the current round; the games' states follow.
void PeerUserContests::gamesOperation(RelayLink& from, const TKXGONETSERMessage& message,
                                      const std::vector<RelayLink*>& links) {
    constexpr qint32 kRooms = 4, kNoRooms = 5, kReady = 6;
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 mark = r.integer(1);
    const bool automatic = r.boolean(2);
    const QString note = r.string(3);
    QStringList asked;
    Contest* c = stringsOf(r, 4, asked) ? owned(from, id) : nullptr;
    if (!c) return refuse(from, usercontestops::kOpGamesOpeRefused, kNoContest);
    if (c->stage != 3 || mark < kRooms || mark > kReady)
        return refuse(from, usercontestops::kOpGamesOpeRefused, kNotOpen);
    QStringList games;
    for (Contest::Pairing& p : c->pairings) {
        // A finished game keeps its state, since changing it would make the round look undecided
        // again.
        if (!asked.contains(p.game.game) || p.status == peergames::kStatusOver) continue;
        // Mark 4 sets the waiting state, 5 sets 0 and 6 sets 4. Only the state changes; the room
        // number and rooms_ stay as they are.
        p.status = mark == kRooms ? peergames::kStatusWaiting : mark == kNoRooms ? 0 : 4;
        games << p.game.game;
    }
    if (games.isEmpty()) return refuse(from, usercontestops::kOpGamesOpeRefused, kNotOpen);
    sendAll(links, usercontestops::kOpPairingsUpdated, [&] {
        SequenceBuilder body;
        body.string(id).integer(mark).boolean(automatic).string(note).sequence(stringList(games));
        return body;
    });
}

bool PeerUserContests::isManager(const RelayLink& from) const {
    // Without a platformType_ callback nobody is a manager.
    return !from.userId().isEmpty() && platformType_ && platformType_(from.userId()) == kContestManager;
}

void PeerUserContests::withdraw(Contest& c, const QString& note) {
    c.stage = kStageOver;
    c.active = false;
    c.stageNote = note;
    // With the rooms gone, a late game end finds no contest and is ignored. No winner is worked
    // out here, and telling the clients is left to the caller.
    for (const Contest::Pairing& p : c.pairings) rooms_.erase(p.room);
}

// [id, side the owner's money backs ("0" none, a nickname in kind 15), least investment]
void PeerUserContests::terms(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const QString assignment = r.string(1);
    const qint32 least = r.integer(2);
    Contest* c = r.ok() ? owned(from, id) : nullptr;
    if (!c) return refuse(from, usercontestops::kOpTermsRefused, r.ok() && contests_.count(id) ? kNoRight : kNoContest);
    bool number = false;
    const qint32 side = assignment.toInt(&number);
    // With two sides "0" to "2" pass while "3" and "x" fail; kind 15 takes any text that isn't
    // empty and doesn't look the nickname up.
    const bool sideOk = c->kind == 15 ? !assignment.isEmpty() : number && side >= 0 && side <= c->sides.size();
    if (c->stage != 2) return refuse(from, usercontestops::kOpTermsRefused, kStarted);
    if (!sideOk || least < 0) return refuse(from, usercontestops::kOpTermsRefused, kBadAmount);
    // Setting terms also opens a contest to investment that was created without it.
    c->investable = true;
    c->assignment = assignment;
    c->leastInvestment = least;
    sendAll(links, usercontestops::kOpTermsChanged, [&] {
        SequenceBuilder body;
        body.string(id).string(assignment).integer(least);
        return body;
    });
}

PeerUserContests::Contest* PeerUserContests::managed(RelayLink& from, const QString& id, bool ok, qint32 op) {
    const auto it = contests_.find(id);
    const qint32 code = !ok || it == contests_.end() ? kNoContest : isManager(from) ? 0 : kNoRight;
    // Code 0 is reached only with a found contest, so the iterator is valid. Otherwise the refusal
    // goes out here, and the caller just returns.
    if (code == 0) return &it->second;
    refuseContest(from, op, id, code);
    return nullptr;
}

// [id, note]
void PeerUserContests::preDelete(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const QString note = r.string(1);
    Contest* c = managed(from, id, r.ok(), usercontestops::kOpPreDeleteRefused);
    if (!c) return;
    if (c->stage == kStageOver) return refuseContest(from, usercontestops::kOpPreDeleteRefused, id, kOver);
    // The contest is over but stays in contests_, so its detail can still be asked for and shows
    // the note; destroy() is what erases it.
    withdraw(*c, note);
    sendAll(links, usercontestops::kOpPreDeleted, [&] {
        SequenceBuilder body;
        body.string(id).string(note);
        return body;
    });
}

// The id alone as the body; the answer's body is the id alone.
void PeerUserContests::destroy(RelayLink& from, const TKXGONETSERMessage& message,
                               const std::vector<RelayLink*>& links) {
    const std::optional<QString> single = serString(message.MSG_Body.get());
    const QString id = single.value_or(QString());
    Contest* c = managed(from, id, single.has_value(), usercontestops::kOpDestroyRefused);
    if (!c) return;
    // Withdrawing first frees the rooms, which could not be found from the contest once it is
    // erased.
    withdraw(*c, c->stageNote);
    contests_.erase(id);
    // The id is dropped for every client too, so told_ doesn't gather ids of contests that are
    // gone.
    for (auto& [link, told] : told_) told.erase(id);
    for (RelayLink* link : links)
        if (link && !link->userId().isEmpty())
            link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, usercontestops::kOpDestroyed,
                                                   std::make_unique<TKXGONETSERStringObject>(id)));
}

// [id, mark (1 validate, 2 confirm, or the state kept while the limits change), [group id]...]
void PeerUserContests::validation(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 mark = r.integer(1);
    BodyReader groups = r.sequence(2);
    std::vector<qint32> ids;
    for (int i = 0; groups.ok() && i < groups.count() && i < 2; ++i) ids.push_back(groups.integer(i));
    Contest* c = managed(from, id, r.ok() && groups.ok(), usercontestops::kOpValidateRefused);
    if (!c) return;
    // Confirming (2) is accepted only after validating (1), so from 0 a request for 2 is refused.
    if (mark < 0 || mark > 2 || (mark == 2 && c->validation != 1) || c->stage == kStageOver)
        return refuseContest(from, usercontestops::kOpValidateRefused, id, kNoRight);
    c->validation = mark;
    // The groups are replaced only by a full pair; any other number leaves the earlier ones in
    // force.
    if (ids.size() == 2) c->groups = ids;
    sendAll(links, usercontestops::kOpValidated, [&] {
        SequenceBuilder list;
        for (qint32 g : ids) list.integer(g);
        SequenceBuilder body;
        body.string(id).integer(mark).sequence(list);
        return body;
    });
}
