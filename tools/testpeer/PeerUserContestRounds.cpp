/*
 * Handles the requests that steer a user contest: the owner's pairing tables, the stage text,
 * ending on request, manager registration, room deletion and the games of kind 16. Each handler
 * reads the body, checks it against the contest held in contests_, answers a refusal with a code,
 * and tells the logged-in clients what it changed. Games started here get an entry in rooms_, by
 * which their end is later traced back to the contest, so whatever drops a game has to drop that
 * entry too.
 */
#include "PeerUserContests.h"

#include "PeerUserContestPairs.h"
#include "PeerUserContestWire.h"

#include "client/net/UserContestOps.h"

#include <algorithm>

namespace {

using namespace usercontestwire;

constexpr qint32 kStagePlaying = 3;
constexpr qint32 kStageOver = 99;
// An entrant's state in the standings: idle, in a game, ready and waiting.
constexpr qint32 kIdle = 1, kInGame = 3, kWaiting = 8;
// Bounds on the lists a request may carry.
constexpr int kMaxPackages = 4;
constexpr int kMaxTexts = 1024;

// The packages of a pairing request: each a list of lists of texts, all
// its texts in order.
bool packagesOf(BodyReader& r, int item, std::vector<QStringList>& out) {
    BodyReader list = r.sequence(item);
    if (!r.ok() || !list.ok() || list.count() > kMaxPackages) return false;
    for (int i = 0; i < list.count(); ++i) {
        BodyReader package = list.sequence(i);
        if (!list.ok() || package.count() > kMaxTexts) return false;
        QStringList texts;
        // stringsOf() appends, so the limit holds for a package's inner lists together: two lists
        // of 600 texts make 1200 and are refused.
        for (int j = 0; j < package.count(); ++j)
            if (!stringsOf(package, j, texts) || texts.size() > kMaxTexts) return false;
        out.push_back(texts);
    }
    return true;
}

// A missing package or row reads as an empty text, so lists of unequal length need no special care
// from the caller.
QString at(const std::vector<QStringList>& packages, size_t package, qsizetype i) {
    return package < packages.size() ? packages[package].value(i) : QString();
}

qsizetype sizeOf(const std::vector<QStringList>& packages, size_t package) {
    return package < packages.size() ? packages[package].size() : 0;
}

// The side an entrant of kinds 13 and 14 sits in a table's packages: 0 or 1.
size_t columnOf(qint32 side) { return side == 2 ? 1 : 0; }

bool isGameTime(const QString& t) {
    bool hoursOk = false, minutesOk = false;
    const int hours = t.left(2).toInt(&hoursOk);
    const int minutes = t.mid(3).toInt(&minutesOk);
    return t.size() == 5 && t.at(2) == QLatin1Char(':') && hoursOk && minutesOk && hours >= 0 && hours < 24 &&
           minutes >= 0 && minutes < 60;
}

}  // namespace

// Null stands for an unknown contest as well as a missing right, so callers look the id up
// themselves when they must tell the two apart.
PeerUserContests::Contest* PeerUserContests::ownedOrManaged(const RelayLink& from, const QString& id) {
    const auto it = contests_.find(id);
    if (it == contests_.end() || from.userId().isEmpty()) return nullptr;
    return from.userId() == it->second.ownerId || isManager(from) ? &it->second : nullptr;
}

// [id, mark (1 the owner's tables, 2 tables the server draws), packages]:
// kind 12 sends the first and second seats of side 1, then of side 2;
// kinds 13 and 14 the order of side 1 and of side 2, table k meeting table
// k; the other kinds the first seats and the second seats.
void PeerUserContests::pairingTable(RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    constexpr qint32 kOwnTables = 1, kDrawn = 2;
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 mark = r.integer(1);
    std::vector<QStringList> packages;
    const bool sound = packagesOf(r, 2, packages) && (mark == kOwnTables || mark == kDrawn);
    const auto it = contests_.find(id);
    // A malformed body is refused before the contest is looked up, and the contest before the
    // right, so the asker gets the first failing reason.
    if (!sound) return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kBadContest);
    if (it == contests_.end()) return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kNoContest);
    Contest& c = it->second;
    if (!ownedOrManaged(from, id)) return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kNoRight);
    if (!c.ownerPairs || c.stage != kStagePlaying)
        return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kNotOpen);
    // openRound() leaves an owner-paired round without pairings, so pairings here mean that this
    // round already has its tables.
    if (!c.pairings.empty()) return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kStarted);
    const bool sides = c.kind == 12 || c.kind == 13 || c.kind == 14;
    std::vector<usercontestpairs::Table> tables;
    if (mark == kDrawn) {
        std::vector<usercontestpairs::Entrant> entrants;
        for (const auto& [user, e] : c.entrants) entrants.push_back({user, e.side});
        // The draw replaces whatever packages came with the request, and they are rebuilt from it
        // so that clients and the contest detail see the order used.
        tables = usercontestpairs::draw(c.kind, entrants, c.met, c.byes);
        packages.assign(c.kind == 12 ? 4 : 2, QStringList());
        for (const usercontestpairs::Table& t : tables) {
            const qint32 side = c.entrants.at(t[0]).side;
            if (c.kind == 12) {
                const size_t first = side == 2 ? 2 : 0;
                packages[first] << t[0];
                // For a bye the second text is empty and is still added, which keeps row k of both
                // packages the same table.
                packages[first + 1] << t[1];
            } else if (sides) {
                // The package follows the entrant's side, not the seat: a side 2 entrant with a
                // bye goes to package 1 and the empty text to package 0.
                packages[columnOf(side)] << t[0];
                packages[1 - columnOf(side)] << t[1];
            } else {
                packages[0] << t[0];
                packages[1] << t[1];
            }
        }
    } else {
        // Package pairs of the tables: (0, 1), and (2, 3) for kind 12's side 2.
        const size_t pairs = c.kind == 12 ? 2 : 1;
        // Shared by both package pairs, so an entrant named twice anywhere in the request is
        // refused.
        std::set<QString> placed;
        for (size_t k = 0; k < pairs; ++k) {
            // The longer list sets the rows, so with 3 first seats and 2 second seats the third
            // entrant has a bye.
            const qsizetype rows = std::max(sizeOf(packages, 2 * k), sizeOf(packages, 2 * k + 1));
            for (qsizetype i = 0; i < rows; ++i) {
                usercontestpairs::Table t{at(packages, 2 * k, i), at(packages, 2 * k + 1, i)};
                for (size_t seat = 0; seat < 2; ++seat) {
                    if (t[seat].isEmpty()) continue;
                    const auto e = c.entrants.find(t[seat]);
                    if (e == c.entrants.end() || !placed.insert(t[seat]).second)
                        return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kBadContest);
                    // Kind 12 pairs within a side, kinds 13 and 14 side 1 against side 2.
                    const qint32 side = c.kind == 12 ? qint32(k) + 1 : sides ? qint32(seat) + 1 : e->second.side;
                    if (e->second.side != side)
                        return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kBadContest);
                }
                // pairTables() takes an empty second id for a bye, so a lone entrant must come
                // first; a row with both seats empty is dropped.
                if (t[0].isEmpty()) std::swap(t[0], t[1]);
                if (!t[0].isEmpty()) tables.push_back(t);
            }
        }
    }
    // Only a game's end or deletion moves a round on, so a table of nothing but byes would leave
    // the contest stuck in it.
    const bool games = std::any_of(tables.begin(), tables.end(), [](const auto& t) { return !t[1].isEmpty(); });
    if (!games) return refuseContest(from, usercontestops::kOpPairingTableRefused, id, kNotOpen);
    applyTables(c, mark, tables, packages, links);
}

void PeerUserContests::applyTables(Contest& c, qint32 mark, const std::vector<std::array<QString, 2>>& tables,
                                   const std::vector<QStringList>& packages, const std::vector<RelayLink*>& links) {
    // The pairings have to exist before the message is built, because its rows, with the game
    // names and round, come from them.
    pairTables(c, tables);
    c.orders = packages;
    sendAll(links, usercontestops::kOpPairingTableMade, [&] {
        SequenceBuilder rows, lists;
        for (const Contest::Pairing& p : c.pairings) rows.sequence(pairingRow(p, c.round, nickname_));
        for (const QStringList& package : packages) lists.sequence(SequenceBuilder().sequence(stringList(package)));
        SequenceBuilder body;
        body.string(c.id).integer(mark).sequence(rows).sequence(lists);
        return body;
    });
    // A pairing without a room is a bye: it is already won and no game will report it, so it is
    // counted here.
    for (const Contest::Pairing& p : c.pairings)
        if (p.room == 0) standings(c, p, links);
    putOnGames(c, 0, links);
}

// [id, stage text]
void PeerUserContests::stageText(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const QString text = r.string(1);
    // owned() returns null for an unknown contest too, so the id is checked first to give that
    // case its own code.
    if (!r.ok() || !contests_.count(id))
        return refuse(from, usercontestops::kOpStageTextRefused, r.ok() ? kNoContest : kBadContest);
    Contest* c = owned(from, id);
    if (!c) return refuse(from, usercontestops::kOpStageTextRefused, kNoRight);
    if (c->stage == kStageOver) return refuse(from, usercontestops::kOpStageTextRefused, kOver);
    c->stageNote = text;
    sendAll(links, usercontestops::kOpStageTextShown, [&] {
        SequenceBuilder body;
        body.string(id).string(text);
        return body;
    });
}

// The id alone as the body: kinds 13, 15 and 16 while they are played.
void PeerUserContests::endOnRequest(RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    const std::optional<QString> single = serString(message.MSG_Body.get());
    const QString id = single.value_or(QString());
    if (!single) return refuseContest(from, usercontestops::kOpEndRefused, id, kBadContest);
    if (!contests_.count(id)) return refuseContest(from, usercontestops::kOpEndRefused, id, kNoContest);
    Contest* c = ownedOrManaged(from, id);
    if (!c) return refuseContest(from, usercontestops::kOpEndRefused, id, kNoRight);
    if ((c->kind != 13 && c->kind != 15 && c->kind != 16) || c->stage != kStagePlaying)
        return refuseContest(from, usercontestops::kOpEndRefused, id, kNotOpen);
    // Without their rooms the unfinished games can no longer report a result, so no late end can
    // touch the standings after finish() has named the winner.
    for (const Contest::Pairing& p : c->pairings) rooms_.erase(p.room);
    c->ready.clear();
    finish(*c, links, 1);
}

// [id, side, [nickname]...]: registered free of the fee.
void PeerUserContests::managerRegistration(RelayLink& from, const TKXGONETSERMessage& message,
                                           const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 side = r.integer(1);
    QStringList nicks;
    const bool sound = stringsOf(r, 2, nicks) && nicks.size() <= kMaxTexts;
    const auto it = contests_.find(id);
    // The order of the tests matters: the later ones read the contest through the iterator, which
    // the second has shown to be valid. Only stage 2 is asked for, so a manager can register
    // entrants while registration is paused.
    qint32 code = 0;
    if (!sound)
        code = kBadContest;
    else if (it == contests_.end())
        code = kNoContest;
    else if (!isManager(from))
        code = kNoRight;
    else if (it->second.stage != 2)
        code = kNotOpen;
    else if (side < 0 || side > it->second.sides.size())
        code = kBadContest;
    const qint32 toldSide = side >= 0 && side <= 4 ? side : 0;
    QStringList done, ids, failed;
    if (code == 0) {
        for (const QString& nick : nicks) {
            const QString user = idOf_ ? idOf_(nick) : QString();
            // An unknown nickname fails alone without stopping the rest, and so does a repeated
            // one, since its first copy has already entered the user.
            if (user.isEmpty() || it->second.entrants.count(user)) {
                failed << nick;
                continue;
            }
            it->second.entrants[user] = {nickname_(user), side};
            done << nick;
            ids << user;
        }
    } else {
        failed = nicks;
    }
    SequenceBuilder answer;
    answer.string(id).integer(toldSide).integer(code).sequence(stringList(done)).sequence(stringList(failed));
    send(from, usercontestops::kOpMngRegisterAnswer, answer);
    if (ids.isEmpty()) return;
    sendAll(links, usercontestops::kOpMngRegistered, [&] {
        QStringList names;
        for (const QString& user : ids) names << it->second.entrants.at(user).nick;
        SequenceBuilder body;
        body.string(id).integer(side).sequence(stringList(ids)).sequence(stringList(names));
        return body;
    });
}

// [id, [room]...]: the rooms' games are gone, undecided.
void PeerUserContests::roomDeletion(RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    BodyReader rooms = r.sequence(1);
    std::set<qint32> asked;
    bool sound = r.ok() && rooms.ok() && rooms.count() <= kMaxTexts;
    for (int i = 0; sound && i < rooms.count(); ++i) asked.insert(rooms.integer(i));
    sound = sound && rooms.ok();
    const auto it = contests_.find(id);
    qint32 code = !sound ? kBadContest : it == contests_.end() ? kNoContest : isManager(from) ? 0 : kNoRight;
    QStringList games;
    if (code == 0) {
        for (Contest::Pairing& p : it->second.pairings) {
            const auto held = rooms_.find(p.room);
            // A room counts only if rooms_ still ties it to this contest, so finished games and
            // the rooms of other contests are skipped.
            if (!asked.count(p.room) || held == rooms_.end() || held->second != id) continue;
            rooms_.erase(held);
            p.status = peergames::kStatusOver;
            // Neither a draw (0) nor a side (1 or 2); standings() isn't called, so nobody gains or
            // loses by it.
            p.winner = -1;
            games << p.game.game;
        }
        if (games.isEmpty()) code = kNotOpen;
    }
    SequenceBuilder answer;
    answer.string(id).integer(code);
    send(from, usercontestops::kOpRoomDeleted, answer);
    if (code != 0) return;
    sendAll(links, usercontestops::kOpGamesDeleted, [&] {
        SequenceBuilder body;
        body.integer(0).string(id).boolean(true).sequence(stringList(games));
        return body;
    });
    // Last, since the deleted games may have been the only undecided ones; then the next round
    // opens, or the contest finishes.
    advance(it->second, links);
}

// [id, ready]: kind-16 entrants ready for a game are paired as they come.
void PeerUserContests::readiness(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const bool ready = r.boolean(1);
    const QString user = from.userId();
    const auto it = contests_.find(id);
    qint32 code = 0;
    if (!r.ok())
        code = kBadContest;
    else if (it == contests_.end())
        code = kNoContest;
    else if (it->second.kind != 16 || it->second.stage != kStagePlaying || !it->second.active)
        code = kNotOpen;
    else if (user.isEmpty() || !it->second.entrants.count(user))
        code = kNoRight;
    else if (std::any_of(it->second.pairings.begin(), it->second.pairings.end(), [&](const Contest::Pairing& p) {
                 return p.status != peergames::kStatusOver && std::count(p.game.ids.begin(), p.game.ids.end(), user);
             }))
        code = kStarted;
    SequenceBuilder answer;
    answer.string(id).boolean(ready).integer(code);
    send(from, usercontestops::kOpReadyAnswer, answer);
    if (code != 0) return;
    Contest& c = it->second;
    std::vector<QString>& queue = c.ready;
    const auto waiting = std::find(queue.begin(), queue.end(), user);
    if (!ready) {
        if (waiting != queue.end()) queue.erase(waiting);
        return tellStanding(c, user, kIdle, links);
    }
    // A second ready request must not add the user again, or the queue could pair an entrant with
    // itself.
    if (waiting == queue.end()) queue.push_back(user);
    tellStanding(c, user, kWaiting, links);
    if (queue.size() < 2) return;
    // The two longest waiting are copied out before the queue is cut. With A waiting and B
    // arriving the game is A against B and the queue is empty again, so it never holds more than
    // one entrant between requests.
    const std::array<QString, 2> players{queue[0], queue[1]};
    queue.erase(queue.begin(), queue.begin() + 2);
    applyGame(c, players, links);
}

void PeerUserContests::applyGame(Contest& c, const std::array<QString, 2>& players,
                                 const std::vector<RelayLink*>& links) {
    Contest::Pairing p;
    // The number continues from the pairings held. advance() never closes a round of kind 16, so
    // they pile up and the third game of round 1 ends in ~1~3.
    p.game = {c.id, QStringLiteral("%1~%2~%3").arg(c.id).arg(c.round).arg(c.pairings.size() + 1), players};
    p.room = nextRoom_++;
    rooms_[p.room] = c.id;
    c.met.insert(usercontestpairs::meeting(players[0], players[1]));
    c.pairings.push_back(p);
    for (const QString& player : players) tellStanding(c, player, kInGame, links);
    // Starting at the new pairing keeps games that were announced before from being sent again.
    putOnGames(c, c.pairings.size() - 1, links);
}

// [id, on]: the kind-16 games of the playing stage start or stop.
void PeerUserContests::activation(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const bool on = r.boolean(1);
    qint32 code = 0;
    // c stays null for three reasons, so the chain below asks for them one by one before it reads
    // the contest.
    Contest* c = r.ok() ? ownedOrManaged(from, id) : nullptr;
    if (!r.ok())
        code = kBadContest;
    else if (!contests_.count(id))
        code = kNoContest;
    else if (!c)
        code = kNoRight;
    else if (c->kind != 16 || c->stage != kStagePlaying || c->active == on)
        code = kNotOpen;
    const auto answer = [&] {
        SequenceBuilder body;
        body.string(id).boolean(on).integer(code);
        return body;
    };
    if (code != 0) {
        SequenceBuilder body = answer();
        return send(from, usercontestops::kOpActivated, body);
    }
    c->active = on;
    // Stopping clears the waiting list, so entrants must report ready again after a restart; games
    // under way keep their rooms and go on.
    if (!on) c->ready.clear();
    sendAll(links, usercontestops::kOpActivated, answer);
}

// [id, times of day "hh:mm" joined by ";", empty to clear]
void PeerUserContests::gameTimes(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const QString list = r.string(1);
    // split() on an empty text would give one empty entry, which isGameTime() refuses; hence the
    // separate empty list that clears the times.
    const QStringList times = list.isEmpty() ? QStringList() : list.split(QLatin1Char(';'));
    // This asks for a manager, and the owner has no say as such; a null result means the refusal
    // has already gone out.
    Contest* c = managed(from, id, r.ok(), usercontestops::kOpGameTimesRefused);
    if (!c) return;
    if (c->kind != 16 || c->stage == kStageOver)
        return refuseContest(from, usercontestops::kOpGameTimesRefused, id, kNotOpen);
    // One bad entry refuses the whole list: "20:00;21:30" passes, while a closing ";" adds an
    // empty entry and fails.
    if (!std::all_of(times.begin(), times.end(), isGameTime))
        return refuseContest(from, usercontestops::kOpGameTimesRefused, id, kBadContest);
    c->gameTimes = list;
    sendAll(links, usercontestops::kOpGameTimesSet, [&] {
        SequenceBuilder body;
        body.string(id).string(list);
        return body;
    });
}

// [id, count 1 to 9]
void PeerUserContests::countSetting(RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString id = r.string(0);
    const qint32 count = r.integer(1);
    Contest* c = managed(from, id, r.ok(), usercontestops::kOpGameCountRefused);
    if (!c) return;
    if (c->kind != 16 || c->stage == kStageOver)
        return refuseContest(from, usercontestops::kOpGameCountRefused, id, kNotOpen);
    // Checked after the contest's kind and stage, so a closed contest answers kNotOpen whatever
    // the count.
    if (count < 1 || count > 9) return refuseContest(from, usercontestops::kOpGameCountRefused, id, kBadAmount);
    c->count = count;
    sendAll(links, usercontestops::kOpGameCountSet, [&] {
        SequenceBuilder body;
        body.string(id).integer(count);
        return body;
    });
}
