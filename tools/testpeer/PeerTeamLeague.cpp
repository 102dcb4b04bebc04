/*
 * Plays a league between branches of groups: registration takes the entries, the next stage pairs
 * them, and the line-ups of both sides make the games of a pairing. handle takes the requests,
 * while gameFrame watches for the end of a game. Both startGames and gameFrame lead to
 * decideWhenDone, which decides the pairing, books it in the standings and, after a round's last
 * decision, pairs the next round. The league's state hangs on league_, and the helpers rely on it
 * being open. Changes go out as frames to the given links or to a group's members.
 */
#include "PeerTeamLeague.h"

#include "PeerGroups.h"
#include "PeerLeagueScheduler.h"
#include "PeerRelay.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/LeagueOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

constexpr qint32 kServerType = 1;

constexpr qint32 kNotManager = PeerLeagueScheduler::kNotManagerCode;
constexpr qint32 kNoLevel = PeerLeagueScheduler::kNoLevelCode;
constexpr qint32 kNotGroupManager = 15009, kNoContest = 15005, kAlreadyIn = 15006, kNotEntered = 15014,
                 kWrongCount = 15015, kNotRegistering = 15007, kFixed = 15010;
// Values of a level's stage; pairNextRound moves it on to the second when it makes the first
// round.
constexpr qint32 kRegistering = 2, kPlayed = 3;
constexpr qint32 kStageClose = 0, kStageNext = 2;
// Team pairing operations: 0 the note alone, then waiting, preparing, not
// started, start the games, cancel them, end them.
constexpr qint32 kOpeStart = 4, kOpeLast = 6;
// Indexed by the operation. The -1 for operation 0 does not reach a pairing, since operatePairings
// leaves the status alone for a note. The size follows kOpeLast, the bound operatePairings checks
// before it looks here.
constexpr std::array<qint32, kOpeLast + 1> kStatusOfOpe{-1, 1, 2, 0, PeerTeamLeague::kPlaying, 2, 4};
// The first is a status of a user pairing, the other two are winners beside 1 and 2 for the sides,
// so the two threes do not clash. kNoResult marks a game for which both players were absent; it is
// a win for neither side.
constexpr qint32 kUserPlaying = 3, kNoResult = 4, kStandOff = 3;
// Ends the root and the level ids alike. Requests are matched by comparing whole ids, so a date
// that changed between two calls would make the ids a client holds unknown.
const char* const kDate = "2026-01-01";

void send(RelayLink& to, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

// body is a function because send gives the object away to its frame: each link needs one built
// for it.
void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SerObjectPtr()>& body) {
    for (RelayLink* link : links) send(*link, op, body());
}

void refuse(RelayLink& to, qint32 op, qint32 code) { send(to, op, SequenceBuilder().integer(code).build()); }

// The first link with this user id, or null when there is none, which startGames takes as the
// player's absence.
RelayLink* online(const std::vector<RelayLink*>& links, const QString& id) {
    const auto it = std::find_if(links.begin(), links.end(), [&](const RelayLink* l) { return l->userId() == id; });
    return it == links.end() ? nullptr : *it;
}

SequenceBuilder idList(const QStringList& ids) {
    SequenceBuilder b;
    for (const QString& id : ids) b.string(id);
    return b;
}

// Built from the inside out: the games go into their round, the rounds into the standing, in the
// order recordStandings added them. The place is written as it stands in s, so the caller has to
// fill it in beforehand.
SequenceBuilder standingRecord(const PeerTeamLeague::Standing& s) {
    SequenceBuilder rounds;
    for (const auto& r : s.rounds) {
        SequenceBuilder games;
        for (const auto& g : r.games)
            games.sequence(SequenceBuilder()
                               .string(g.id)
                               .string(g.member)
                               .string(g.memberNick)
                               .string(g.opponent)
                               .string(g.opponentNick)
                               .integer(g.winner)
                               .string(g.score));
        rounds.sequence(SequenceBuilder()
                            .integer(r.round)
                            .string(r.opponentBranch)
                            .integer(r.opponentGroup)
                            .integer(r.winner)
                            .sequence(games));
    }
    SequenceBuilder r;
    r.string(s.contest).integer(s.branch).string(s.branchName).integer(s.score).integer(s.place).sequence(rounds);
    return r;
}

}  // namespace

PeerTeamLeague::PeerTeamLeague(PeerGroups& groups, PeerRelayContest& games, Nickname nickname,
                               PlatformType platformType)
    : groups_(groups), games_(games), nickname_(std::move(nickname)), platformType_(std::move(platformType)) {}

// Replaces league_ whole, so the entries, line-ups, standings and pairings of an earlier league go
// with it, and references into it end. nextPairing_ and nextRoom_ are left as they are, so the
// numbering of pairings and rooms runs on from one league to the next.
PeerTeamLeague::League& PeerTeamLeague::open(qint32 game) {
    league_ = League{};
    league_->game = game;
    league_->info = QStringLiteral("棋友会联赛");
    for (qint32 code = kFirstLevel; code <= kLastLevel; ++code) league_->levels[code] = Level{};
    allOver_ = false;
    return *league_;
}

// The game is the one changing part: game 3 gives "1~8~3~2~2026~1~2026-01-01". Without a league
// the game is written as 0.
QString PeerTeamLeague::rootId() const {
    return QStringLiteral("1~8~%1~2~2026~1~%2").arg(league_ ? league_->game : 0).arg(QLatin1String(kDate));
}

// Game 3 and code 5 give "2~8~3~5~2026-01-01". The same text is the contest key of entries,
// line-ups and standings, so it must stay the same while a league is open.
QString PeerTeamLeague::levelId(qint32 code) const {
    return QStringLiteral("2~8~%1~%2~%3").arg(league_ ? league_->game : 0).arg(code).arg(QLatin1String(kDate));
}

// Finds the level by building each id and comparing, not by taking the text apart, so an id of
// another game matches nothing. An ended level is still found; a caller that needs an active one
// goes through requestedLevel.
std::optional<qint32> PeerTeamLeague::codeOf(const QString& levelid) const {
    if (!league_) return std::nullopt;
    for (const auto& [code, level] : league_->levels)
        if (levelId(code) == levelid) return code;
    return std::nullopt;
}

// The pointer goes into the level's vector and holds until a pairing is added there, which
// pairNextRound does. The code must come from codeOf, as levels[code] would create a missing
// level.
PeerTeamLeague::TeamPairing* PeerTeamLeague::pairingOf(qint32 code, const QString& id) {
    auto& pairings = league_->levels[code].pairings;
    const auto it = std::find_if(pairings.begin(), pairings.end(), [&](const TeamPairing& p) { return p.id == id; });
    return it == pairings.end() ? nullptr : &*it;
}

// ---- records

// The name of the branch a group entered into the level, empty for none.
QString PeerTeamLeague::branchName(qint32 code, qint32 gid) const {
    // A group, an entry or a branch that is not there gives an empty name. Group 0, the empty side
    // of a bye, has no entry and so gets an empty name as well.
    const PeerGroups::Group* g = groups_.group(gid);
    const auto entries = league_->entries.find(levelId(code));
    if (!g || entries == league_->entries.end() || entries->second.count(gid) == 0) return {};
    const auto branch = g->branches.find(entries->second.at(gid));
    return branch == g->branches.end() ? QString() : branch->second.name;
}

// [level, active, information, entrants, stage, round, stage open, level
// open, games open, [team: group, group name, branch, branch name, score,
// place]..., [team pairing row]...].
SerObjectPtr PeerTeamLeague::levelRecord(qint32 code, const Level& level) const {
    const auto entries = league_->entries.find(levelId(code));
    SequenceBuilder teams, rows;
    if (entries != league_->entries.end())
        for (const auto& [gid, bid] : entries->second) {
            // A group that no longer exists keeps its row under an empty name, so the rows still
            // agree with the number of entrants.
            const PeerGroups::Group* g = groups_.group(gid);
            const auto [points, place] = pointsAndPlace(code, gid);
            teams.sequence(SequenceBuilder()
                               .integer(gid)
                               .string(g ? g->name : QString())
                               .integer(bid)
                               .string(branchName(code, gid))
                               .integer(points)
                               .integer(place));
        }
    for (const TeamPairing& pairing : level.pairings) rows.sequence(teamPairingRow(code, pairing));
    return SequenceBuilder()
        .string(levelId(code))
        .boolean(level.active)
        .string(QStringLiteral("团体联赛第 %1 级").arg(code - kFirstLevel + 1))
        .integer(entries == league_->entries.end() ? 0 : qint32(entries->second.size()))
        .integer(level.stage)
        .integer(level.round)
        .boolean(level.stageActive)
        .boolean(level.active)
        .boolean(level.stage == kPlayed && level.stageActive)
        .sequence(teams)
        .sequence(rows)
        .build();
}

// [root, all information, stage information, all over, [level record]...].
SerObjectPtr PeerTeamLeague::leagueBody() const {
    SequenceBuilder levels;
    for (const auto& [code, level] : league_->levels) levels.value(levelRecord(code, level));
    return SequenceBuilder()
        .string(rootId())
        .string(league_->info)
        .string(QStringLiteral("报名阶段"))
        .boolean(allOver_)
        .sequence(levels)
        .build();
}

// Points come from the group's standing in this contest; -1 inside tells a group without one from
// a group with 0 points, and yields 0 for both values. The place is 1 plus the number of other
// entrants with more points, so equals share it: points 4, 2, 2 and 0 give places 1, 2, 2 and 4.
std::pair<qint32, qint32> PeerTeamLeague::pointsAndPlace(qint32 code, qint32 gid) const {
    const QString contest = levelId(code);
    const auto pointsOf = [&](qint32 group) {
        const auto held = league_->standings.find(group);
        if (held == league_->standings.end()) return -1;
        for (const Standing& s : held->second)
            if (s.contest == contest) return s.score;
        return -1;
    };
    const qint32 points = pointsOf(gid);
    if (points < 0) return {0, 0};
    qint32 place = 1;
    const auto entries = league_->entries.find(contest);
    if (entries != league_->entries.end())
        for (const auto& [other, bid] : entries->second)
            if (other != gid && pointsOf(other) > points) ++place;
    return {points, place};
}

// [id, round, then per side: group, group name, branch name, score; status,
// winner, result, note].
SequenceBuilder PeerTeamLeague::teamPairingRow(qint32 code, const TeamPairing& pairing) const {
    SequenceBuilder row;
    row.string(pairing.id).integer(pairing.round);
    for (const qint32 gid : pairing.groups) {
        const PeerGroups::Group* g = groups_.group(gid);
        qint32 wins = 0;
        // A side's score is counted from the games at this moment, so a pairing under way shows
        // its wins so far. The winner names the side: 1 for groups[0], 2 for groups[1].
        for (const UserPairing& game : pairing.games)
            if (game.winner == (gid == pairing.groups[0] ? 1 : 2)) ++wins;
        row.integer(gid).string(g ? g->name : QString()).string(branchName(code, gid)).integer(wins);
    }
    row.integer(pairing.status).integer(pairing.winner).string(pairing.result).string(pairing.note);
    return row;
}

// [game, id 1, nick 1, group 1, score 1, id 2, nick 2, group 2, score 2,
// first is first, status, winner, result, note].
SequenceBuilder PeerTeamLeague::userPairingRow(const TeamPairing& pairing, const UserPairing& game) const {
    SequenceBuilder row;
    row.string(game.game);
    // Player i plays for groups[i], because fillGames takes the first id from the line-up of
    // groups[0] and the second from that of groups[1].
    for (size_t i = 0; i < game.ids.size(); ++i)
        row.string(game.ids[i])
            .string(nickname_(game.ids[i]))
            .integer(pairing.groups[i])
            .integer(peergames::kPlayerScore);
    row.boolean(true).integer(game.status).integer(game.winner).string(game.result).string(QString());
    return row;
}

void PeerTeamLeague::sendLevel(qint32 code, const std::vector<RelayLink*>& links) const {
    sendAll(links, leagueops::kOpTeamLevelUpdate, [&] { return levelRecord(code, league_->levels.at(code)); });
}

void PeerTeamLeague::loggedIn(RelayLink& to) const {
    if (league_) send(to, leagueops::kOpTeamLeague, leagueBody());
}

// ---- requests

bool PeerTeamLeague::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    // True means the operation belongs here, also when the answer is a refusal. Applying and
    // naming a line-up share enter, which tells them apart by the operation.
    switch (message.get_Head_Operation()) {
    case leagueops::kOpTeamCreate: create(from, message, links); return true;
    case leagueops::kOpTeamHistory: history(from, message); return true;
    case leagueops::kOpTeamStandings: standings(from, message); return true;
    case leagueops::kOpTeamGames: userPairings(from, message); return true;
    case leagueops::kOpTeamEnd: end(from, message, links); return true;
    case leagueops::kOpTeamStage: operateStage(from, message, links); return true;
    case leagueops::kOpTeamTable: pairingTable(from, message); return true;
    case leagueops::kOpTeamPairings: operatePairings(from, message, links); return true;
    case leagueops::kOpTeamApply:
    case leagueops::kOpTeamLineUp: enter(from, message, links); return true;
    default: return false;
    }
}

// Sends the refusal itself, so a caller just returns on false and the client gets one answer.
// Without a platformType_ function nobody passes as manager.
bool PeerTeamLeague::managerOrRefused(RelayLink& from, qint32 refusal) const {
    if (platformType_ && platformType_(from.userId()) == PeerLeagueScheduler::kContestManager) return true;
    refuse(from, refusal, kNotManager);
    return false;
}

// Fields 0 and 1 must name the open league and a level of it that is still active, so an ended
// level refuses stage and pairing operations.
std::optional<qint32> PeerTeamLeague::requestedLevel(BodyReader& body) const {
    const QString root = body.string(0);
    const QString levelid = body.string(1);
    if (!body.ok() || !league_ || root != rootId()) return std::nullopt;
    const auto code = codeOf(levelid);
    return code && league_->levels.at(*code).active ? code : std::nullopt;
}

// [game, information]: one team league at a time.
void PeerTeamLeague::create(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpTeamCreateRefused)) return;
    BodyReader r(message);
    const qint32 game = r.integer(0);
    const QString info = r.string(1);
    if (!r.ok() || game < kChessTypeGo || game > kChessTypeIChess)
        return refuse(from, leagueops::kOpTeamCreateRefused, kNoLevel);
    // open would throw away the running league, so a second one is refused until end has closed
    // the first as a whole.
    if (league_) return refuse(from, leagueops::kOpTeamCreateRefused, kAlreadyIn);
    // open sets a standard text; the manager's own replaces it before the league goes out.
    open(game).info = info;
    sendAll(links, leagueops::kOpTeamLeague, [&] { return leagueBody(); });
}

// [root, level, all levels, whole league].
void PeerTeamLeague::end(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpTeamEndRefused)) return;
    BodyReader r(message);
    const QString root = r.string(0);
    const QString levelid = r.string(1);
    const bool allLevels = r.boolean(2);
    const bool whole = r.boolean(3);
    // A single level must still be active; for all levels or the whole league the level field is
    // read but need not name one.
    const auto one = allLevels || whole ? std::nullopt : requestedLevel(r);
    if (!r.ok() || !league_ || root != rootId() || (!allLevels && !whole && !one))
        return refuse(from, leagueops::kOpTeamEndRefused, kNoLevel);
    // Without a single level the condition holds for each of them, which covers both wide forms.
    // Clearing active is what makes requestedLevel turn the level down from now on.
    for (auto& [code, level] : league_->levels)
        if (!one || code == *one) level.active = level.stageActive = false;
    if (!one) allOver_ = true;
    sendAll(links, leagueops::kOpTeamEnded,
            [&] { return SequenceBuilder().string(root).string(levelid).boolean(allLevels).boolean(whole).build(); });
    // Ending all levels keeps the league, so its standings and games can still be asked for;
    // ending it whole drops them and lets create open a new one.
    if (whole) league_.reset();
}

// [root, level, code]: 0 closes the stage, 1 opens it again, 2 opens the
// next; the stage after the registration pairs the entered branches.
void PeerTeamLeague::operateStage(RelayLink& from, const TKXGONETSERMessage& message,
                                  const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpTeamStageRefused)) return;
    BodyReader r(message);
    const qint32 operation = r.integer(2);
    const auto code = requestedLevel(r);
    if (!code || !r.ok() || operation < kStageClose || operation > kStageNext)
        return refuse(from, leagueops::kOpTeamStageRefused, kNoLevel);
    Level& level = league_->levels[*code];
    // The order of the tests matters: pairNextRound changes the level, so it runs last, after the
    // stage has proved to be a closed registration. It sets the stage to kPlayed, so this
    // operation succeeds once per level; later rounds come from decideWhenDone.
    if (operation == kStageNext && (level.stage != kRegistering || level.stageActive || !pairNextRound(*code)))
        return refuse(from, leagueops::kOpTeamStageRefused, kFixed);
    level.stageActive = operation != kStageClose;
    sendAll(links, leagueops::kOpTeamStaged,
            [&] { return SequenceBuilder().string(rootId()).string(levelId(*code)).integer(operation).build(); });
    // The frame above carries no pairings, so the new round goes out with the level.
    if (operation == kStageNext) sendLevel(*code, links);
}

// Round r of the circle schedule: the first branch stays, the others turn
// one place a round; an odd count turns with an empty place, the bye.
bool PeerTeamLeague::pairNextRound(qint32 code) {
    Level& level = league_->levels[code];
    std::vector<qint32> sides;
    // The map yields the groups in rising order, so the list is the same for each round as long as
    // the entries are; enter takes no new ones once the stage has left registration.
    for (const auto& [gid, bid] : league_->entries[levelId(code)]) sides.push_back(gid);
    // 0 is free to mark the bye because enter refuses group ids below 1.
    if (sides.size() % 2) sides.push_back(0);
    const qint32 rounds = qint32(sides.size()) - 1;
    // With n places each branch meets the others in n - 1 rounds. The level has not been changed
    // yet, so a failed call leaves it as it was. One branch alone gets a 0 beside it and so has
    // one round, a bye.
    if (sides.size() < 2 || level.round >= rounds) return false;
    level.stage = kPlayed;
    const qint32 round = ++level.round;
    // The list is built unturned each time, so round r shifts it by r - 1. Groups 1, 2, 3, 4 play
    // 1-4 and 2-3 in round 1; round 2 has the list 1, 4, 2, 3 and plays 1-3 and 4-2; round 3 has
    // 1, 3, 4, 2 and plays 1-2 and 3-4.
    std::rotate(sides.begin() + 1, sides.end() - (round - 1), sides.end());
    for (size_t i = 0; i < sides.size() / 2; ++i) {
        TeamPairing pairing;
        pairing.id = QStringLiteral("%1-%2").arg(code).arg(nextPairing_++);
        pairing.round = round;
        pairing.groups = {sides[i], sides[sides.size() - 1 - i]};
        // The turn can bring the empty place to the front: with 1, 2, 3 and 0, round 2 yields 0
        // against 2. After the swap the real group is side 1, which the winner set for a bye
        // relies on.
        if (!pairing.groups[0]) std::swap(pairing.groups[0], pairing.groups[1]);
        if (!pairing.groups[1]) {
            pairing.status = kBye;
            pairing.winner = 1;
        }
        level.pairings.push_back(std::move(pairing));
        // A bye has no game to wait for and is booked at once. Another pairing gets its games now
        // if both line-ups are already there, and otherwise from enter.
        if (level.pairings.back().status == kBye)
            recordStandings(code, level.pairings.back());
        else
            fillGames(code, level.pairings.back());
    }
    return true;
}

// "3~8~game~level~pairing~round~set~board": the set shows as a letter.
void PeerTeamLeague::fillGames(qint32 code, TeamPairing& pairing) {
    // Called when the pairing is made and again when a line-up comes in, so whichever is later
    // fills it. Games once made are kept, and a call that comes too early changes nothing.
    if (pairing.status == kBye || !pairing.games.empty()) return;
    const QString contest = levelId(code);
    // Line-ups are kept by contest and group, not by round, so one named for an earlier round
    // serves the next ones too.
    const auto one = league_->lineUps.find({contest, pairing.groups[0]});
    const auto two = league_->lineUps.find({contest, pairing.groups[1]});
    if (one == league_->lineUps.end() || two == league_->lineUps.end()) return;
    // Players meet by their place in the line-up; the surplus of a longer one gets no game.
    for (int i = 0; i < std::min(one->second.size(), two->second.size()); ++i) {
        UserPairing game;
        // Pairing "5-12" gives its 12 here: game 3, level 5, round 2 and board 1 make
        // "3~8~3~5~12~2~1~1".
        game.game = QStringLiteral("3~8~%1~%2~%3~%4~1~%5")
                        .arg(league_->game)
                        .arg(code)
                        .arg(pairing.id.section(u'-', 1))
                        .arg(pairing.round)
                        .arg(i + 1);
        game.ids = {one->second[i], two->second[i]};
        pairing.games.push_back(std::move(game));
    }
}

// [root, level]: the level's team pairings, to the manager alone.
void PeerTeamLeague::pairingTable(RelayLink& from, const TKXGONETSERMessage& message) {
    if (!managerOrRefused(from, leagueops::kOpTeamTableRefused)) return;
    BodyReader r(message);
    const auto code = requestedLevel(r);
    if (!code) return refuse(from, leagueops::kOpTeamTableRefused, kNoLevel);
    SequenceBuilder rows;
    for (const TeamPairing& pairing : league_->levels.at(*code).pairings) rows.sequence(teamPairingRow(*code, pairing));
    send(from, leagueops::kOpTeamTableAnswer,
         SequenceBuilder().string(rootId()).string(levelId(*code)).sequence(rows).build());
}

// [level, team pairing]: its user pairings; none for an unknown one.
void PeerTeamLeague::userPairings(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const QString levelid = r.string(0);
    const QString id = r.string(1);
    SequenceBuilder rows;
    // Goes through codeOf and not requestedLevel, so the games of an ended level can still be
    // read. A bad request is answered with no rows instead of a refusal.
    const auto code = r.ok() ? codeOf(levelid) : std::nullopt;
    if (const TeamPairing* pairing = code ? pairingOf(*code, id) : nullptr)
        for (const UserPairing& game : pairing->games) rows.sequence(userPairingRow(*pairing, game));
    send(from, leagueops::kOpTeamGamesAnswer, SequenceBuilder().string(levelid).string(id).sequence(rows).build());
}

// [root, level, operation, note, [team pairing id...]]: every listed team
// pairing takes the note and the operation's status; starting needs both
// line-ups of a pairing that is not under way or decided.
void PeerTeamLeague::operatePairings(RelayLink& from, const TKXGONETSERMessage& message,
                                     const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpTeamPairingsRefused)) return;
    BodyReader r(message);
    const qint32 operation = r.integer(2);
    const QString note = r.string(3);
    BodyReader list = r.sequence(4);
    QStringList ids;
    for (int i = 0; i < list.count(); ++i) ids << list.string(i);
    const auto code = requestedLevel(r);
    if (!code || !r.ok() || !list.ok() || operation < 0 || operation > kOpeLast)
        return refuse(from, leagueops::kOpTeamPairingsRefused, kNoLevel);
    // Looking up, checking and changing are separate passes, so a refusal over one pairing leaves
    // the others without a new note or status. An unknown id leaves listed shorter than ids.
    std::vector<TeamPairing*> listed;
    for (const QString& id : ids)
        if (TeamPairing* pairing = pairingOf(*code, id)) listed.push_back(pairing);
    if (listed.size() != size_t(ids.size())) return refuse(from, leagueops::kOpTeamPairingsRefused, kNoLevel);
    for (const TeamPairing* pairing : listed) {
        // No games means that a line-up is missing or that the pairing is a bye.
        if (operation == kOpeStart && pairing->games.empty())
            return refuse(from, leagueops::kOpTeamPairingsRefused, kWrongCount);
        // Operation 0 passes, so the note may still change on a pairing in play or decided.
        if (operation != 0 && (pairing->status == kPlaying || pairing->status >= kDecided))
            return refuse(from, leagueops::kOpTeamPairingsRefused, kFixed);
    }
    for (TeamPairing* pairing : listed) {
        pairing->note = note;
        if (operation != 0) pairing->status = kStatusOfOpe[size_t(operation)];
    }
    // Goes out before the games start, so clients hear of the pairing's new status ahead of its
    // new games.
    sendAll(links, leagueops::kOpTeamPairingsDone, [&] {
        return SequenceBuilder()
            .string(rootId())
            .string(levelId(*code))
            .integer(operation)
            .string(note)
            .sequence(idList(ids))
            .build();
    });
    if (operation != kOpeStart) return;
    // A decision may pair the next round: each pairing is looked up anew.
    for (const QString& id : ids)
        if (TeamPairing* pairing = pairingOf(*code, id)) startGames(*code, *pairing, links);
}

// The games of two online players go on; an absent player loses.
void PeerTeamLeague::startGames(qint32 code, TeamPairing& pairing, const std::vector<RelayLink*>& links) {
    const QString contest = levelId(code);
    for (UserPairing& game : pairing.games) {
        if (game.status == kDecided) continue;
        RelayLink* first = online(links, game.ids[0]);
        RelayLink* second = online(links, game.ids[1]);
        // Decided without a room or a frame of its own: the player who is there wins, and with
        // both away neither side gains the board. The outcome shows in the count decideWhenDone
        // makes.
        if (!first || !second) {
            game.status = kDecided;
            game.winner = first ? 1 : second ? 2 : kNoResult;
            continue;
        }
        // gameFrame finds the game again by this status and the room. The room is set before the
        // record is built, which carries it.
        game.status = kUserPlaying;
        game.room = nextRoom_++;
        const peergames::Game played{contest, game.game, game.ids};
        sendAll(links, leagueops::kOpNewGames, [&] {
            return SequenceBuilder().sequence(peergames::contestGameRecord(played, game.room, nickname_)).build();
        });
        peergames::putOn(games_, *first, game.room, played, nickname_, links);
    }
    // Needed here because, when a player is absent on each board, no end of a game would come to
    // decide the pairing. With a game still under way the call does nothing.
    decideWhenDone(code, pairing, links);
}

void PeerTeamLeague::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                               const std::vector<RelayLink*>& links) {
    if (!league_) return;
    struct Found {
        qint32 code;
        TeamPairing* pairing;
        UserPairing* game;
    };
    std::optional<Found> found;
    // endOf asks for the players of a room; the lookup also notes in found where that game sits,
    // as the answer carries just the ids. The status test hides a decided game, so a second end in
    // its room is not counted.
    const auto ended = peergames::endOf(from, message, [&](qint32 room) -> const std::array<QString, 2>* {
        for (auto& [code, level] : league_->levels)
            for (TeamPairing& pairing : level.pairings)
                for (UserPairing& game : pairing.games)
                    if (game.room == room && game.status == kUserPlaying) {
                        found = Found{code, &pairing, &game};
                        return &game.ids;
                    }
        return nullptr;
    });
    if (!ended || !found) return;
    UserPairing& game = *found->game;
    const peergames::Game played{levelId(found->code), game.game, game.ids};
    game.status = kDecided;
    // No winner's name means a stand-off; otherwise the name is turned into the side he played on.
    game.winner = ended->winner.isEmpty() ? kStandOff : peergames::sideOf(played, ended->winner);
    game.result = ended->score;
    sendAll(links, contestops::kOpGameStatus, [&] {
        return SequenceBuilder()
            .string(played.contest)
            .string(game.game)
            .integer(kDecided)
            .integer(game.winner)
            .string(game.result)
            .build();
    });
    // Comes last because it may pair the next round and so move the vector that game and found
    // point into.
    decideWhenDone(found->code, *found->pairing, links);
}

// Every user pairing decided: the side with more wins takes the team
// pairing; every client learns it and the level.
void PeerTeamLeague::decideWhenDone(qint32 code, TeamPairing& pairing, const std::vector<RelayLink*>& links) {
    // A pairing already decided is not booked twice, and one with a game still open waits for it.
    if (pairing.status >= kDecided || std::any_of(pairing.games.begin(), pairing.games.end(),
                                                  [](const UserPairing& g) { return g.status != kDecided; }))
        return;
    // Stand-offs and kNoResult count for neither side: boards with the winners 1, 2 and kNoResult
    // make 1:1, and the team pairing is a stand-off.
    std::array<qint32, 2> wins{};
    for (const UserPairing& game : pairing.games)
        if (game.winner == 1 || game.winner == 2) ++wins[size_t(game.winner - 1)];
    pairing.status = kDecided;
    pairing.winner = wins[0] > wins[1] ? 1 : wins[1] > wins[0] ? 2 : kStandOff;
    pairing.result = QStringLiteral("%1:%2").arg(wins[0]).arg(wins[1]);
    const QString levelid = levelId(code);
    // Needs the winner set above, and must come before sendLevel, which reads points and places
    // from the standings.
    recordStandings(code, pairing);
    sendAll(links, leagueops::kOpTeamPairingResult, [&] {
        return SequenceBuilder()
            .string(levelid)
            .string(pairing.id)
            .integer(pairing.status)
            .integer(pairing.winner)
            .string(pairing.result)
            .build();
    });
    sendAll(links, leagueops::kOpTeamPairingDecided, [&] {
        return SequenceBuilder()
            .string(rootId())
            .string(levelid)
            .string(pairing.id)
            .integer(pairing.winner)
            .string(pairing.result)
            .build();
    });
    // The round's last decision pairs the next round, when there is one.
    const auto& pairings = league_->levels[code].pairings;
    // Looks at the pairings of all rounds; the earlier ones are decided by now, so the test turns
    // on the current round. After the last round pairNextRound returns false and adds nothing.
    // Otherwise it may move the vector, so pairing must not be used below this point.
    if (std::all_of(pairings.begin(), pairings.end(), [](const TeamPairing& p) { return p.status >= kDecided; }))
        pairNextRound(code);
    // Sent last, so that the level carries the new points and, if there is one, the new round.
    sendLevel(code, links);
}

// ---- the groups' side

// Each side's branch standing takes the decided round: 2 points for a win,
// 1 for a stand-off; winners read from the side's own view.
void PeerTeamLeague::recordStandings(qint32 code, const TeamPairing& pairing) {
    const QString contest = levelId(code);
    const auto entries = league_->entries.find(contest);
    if (entries == league_->entries.end()) return;
    // Turns a winner into the side's own view, 1 for its win and 2 for its loss: winner 2 is read
    // as 2 by the first side and as 1 by the second. Other values, such as 3 for a stand-off, pass
    // unchanged.
    const auto seen = [](qint32 winner, size_t side) {
        return winner == qint32(side) + 1 ? 1 : winner == 1 || winner == 2 ? 2 : winner;
    };
    for (size_t side = 0; side < pairing.groups.size(); ++side) {
        const qint32 gid = pairing.groups[side];
        const qint32 other = pairing.groups[1 - side];
        // The empty side of a bye has no standing to keep.
        if (!gid || entries->second.count(gid) == 0) continue;
        std::vector<Standing>& held = league_->standings[gid];
        auto standing = std::find_if(held.begin(), held.end(), [&](const Standing& s) { return s.contest == contest; });
        // A group's first decided round in the contest creates its standing, with the branch name
        // of that moment. The place stays 0 here, as it depends on the other groups and is worked
        // out when asked for.
        if (standing == held.end())
            standing =
                held.insert(held.end(), Standing{contest, entries->second.at(gid), branchName(code, gid), 0, 0, {}});
        const qint32 winner = seen(pairing.winner, side);
        // A bye has winner 1 for its one real side and so brings 2 points like a win.
        standing->score += winner == 1 ? 2 : winner == kStandOff ? 1 : 0;
        StandingRound round{pairing.round, branchName(code, other), other, winner, {}};
        // The side's own player goes first and the opponent second, whichever side it is; a bye
        // adds a round without games.
        for (const UserPairing& game : pairing.games)
            round.games.push_back({game.game, game.ids[side], nickname_(game.ids[side]), game.ids[1 - side],
                                   nickname_(game.ids[1 - side]), seen(game.winner, side), game.result});
        standing->rounds.push_back(std::move(round));
    }
}

// [group]: the own branches' standings.
void PeerTeamLeague::standings(RelayLink& from, const TKXGONETSERMessage& message) {
    const std::optional<qint32> gid = serInteger(message.MSG_Body.get());
    const qint32 mine = groups_.groupOf(from.userId());
    SequenceBuilder list;
    // A request for another group's standings is not refused but answered with an empty list, as
    // is one from a user without a group.
    if (league_ && gid && *gid == mine && mine > 0) {
        const auto held = league_->standings.find(mine);
        if (held != league_->standings.end())
            for (Standing s : held->second) {
                // Set in the copy s, since a place can move with another group's result; the
                // stored 0 is left alone.
                if (const auto code = codeOf(s.contest)) s.place = pointsAndPlace(*code, mine).second;
                list.sequence(standingRecord(s));
            }
    }
    send(from, leagueops::kOpTeamStandingsAnswer, SequenceBuilder().integer(gid.value_or(0)).sequence(list).build());
}

// [group]: the champion counts (none here) and per branch the rounds its
// league standings hold: won, lost and drawn.
void PeerTeamLeague::history(RelayLink& from, const TKXGONETSERMessage& message) {
    constexpr int kChampionCounts = 9, kBranchChampionCounts = 3, kScoreResults = 3, kOtherResults = 3;
    const qint32 gid = serInteger(message.MSG_Body.get()).value_or(0);
    std::vector<Standing> standings;
    // A copy, left empty for a group without standings or with no league open, so the loops below
    // need no special case and the counts stay 0.
    if (league_ && league_->standings.count(gid)) standings = league_->standings.at(gid);
    SequenceBuilder branches;
    if (const PeerGroups::Group* g = groups_.group(gid))
        for (const auto& [bid, branch] : g->branches) {
            std::array<qint32, 3> results{};  // the round's winner 1, 2 or 3 as the branch sees it
            // The range test keeps the index within the three results.
            for (const Standing& standing : standings)
                for (const StandingRound& round : standing.rounds)
                    if (standing.branch == bid && round.winner >= 1 && round.winner <= 3)
                        ++results[size_t(round.winner - 1)];
            SequenceBuilder record;
            record.integer(bid)
                .string(branch.name)
                .string(branch.manager)
                .string(nickname_(branch.manager))
                .integer(branch.level)
                .integer(branch.game);
            // The zeros fill the places of counts that are not kept here, so the won, lost and
            // drawn rounds land behind six of them and before three more.
            for (int i = 0; i < kBranchChampionCounts + kScoreResults; ++i) record.integer(0);
            for (const qint32 n : results) record.integer(n);
            for (int i = 0; i < kOtherResults; ++i) record.integer(0);
            branches.sequence(record);
        }
    SequenceBuilder body;
    body.integer(gid);
    for (int i = 0; i < kChampionCounts; ++i) body.integer(0);
    send(from, leagueops::kOpTeamHistoryAnswer, body.sequence(branches).build());
}

// [root, level, group, branch] enters a branch; with [user id...] after it
// names the branch's line-up.
void PeerTeamLeague::enter(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    // Both requests share the checks of contest, group and right to the branch; up to there just
    // the operation of the refusal differs.
    const bool applying = message.get_Head_Operation() == leagueops::kOpTeamApply;
    const qint32 refusal = applying ? leagueops::kOpTeamApplyRefused : leagueops::kOpTeamLineUpRefused;
    const QString me = from.userId();
    BodyReader r(message);
    const QString root = r.string(0);
    const QString contest = r.string(1);
    const qint32 gid = r.integer(2);
    const qint32 bid = r.integer(3);
    // codeOf finds ended levels too. Applying tests the level's state itself further down, while a
    // line-up depends on the branch having been entered.
    const auto code = r.ok() && root == rootId() ? codeOf(contest) : std::nullopt;
    if (!code) return refuse(from, refusal, kNoContest);
    // The group must be the sender's own, and 0 is refused, which keeps it free to mark a bye.
    if (gid <= 0 || gid != groups_.groupOf(me) || !groups_.mayEnter(gid, me, bid))
        return refuse(from, refusal, kNotGroupManager);
    const PeerGroups::Group& g = *groups_.group(gid);
    std::map<qint32, qint32>& entries = league_->entries[contest];
    Level& level = league_->levels[*code];
    if (applying) {
        const PeerGroups::Branch& branch = g.branches.at(bid);
        // The first level code takes branches of level 1, the next one those of level 2, and the
        // branch must play the league's game.
        if (branch.game != league_->game || branch.level != *code - kFirstLevel + 1)
            return refuse(from, refusal, kNoContest);
        // entries holds one branch per group, so a second application to the level would overwrite
        // the first.
        if (entries.count(gid)) return refuse(from, refusal, kAlreadyIn);
        if (!level.active || level.stage != kRegistering || !level.stageActive)
            return refuse(from, refusal, kNotRegistering);
        entries[gid] = bid;
        groups_.toMembers(
            gid, kServerType, leagueops::kOpTeamApplied,
            [&] { return SequenceBuilder().string(root).string(contest).integer(gid).integer(bid).build(); }, links);
        sendLevel(*code, links);
        return;
    }
    const auto entry = entries.find(gid);
    // The line-up must be for the very branch that was entered, not for another one of the same
    // group.
    if (entry == entries.end() || entry->second != bid) return refuse(from, refusal, kNotEntered);
    const std::optional<QStringList> players = groups_.lineUpOf(message, 4, gid, bid, kLineUp);
    if (!players) return refuse(from, refusal, kWrongCount);
    // The group's pairing in the current round, if there is one; before the first round there is
    // none, and the line-up is just kept.
    const auto ours = std::find_if(level.pairings.begin(), level.pairings.end(), [&](const TeamPairing& p) {
        return p.round == level.round && (p.groups[0] == gid || p.groups[1] == gid);
    });
    // Tested before the line-up is stored, so a late one changes neither the games already made
    // nor the line-up kept for later rounds.
    if (ours != level.pairings.end() && !ours->games.empty()) return refuse(from, refusal, kFixed);
    league_->lineUps[{contest, gid}] = *players;
    groups_.toMembers(
        gid, kServerType, leagueops::kOpTeamLineUpOk,
        [&] {
            return SequenceBuilder()
                .string(root)
                .string(contest)
                .integer(gid)
                .integer(bid)
                .sequence(idList(*players))
                .build();
        },
        links);
    // Makes the games if the opponent's line-up is there already; otherwise the opponent's own
    // request does it later.
    if (ours != level.pairings.end()) fillGames(*code, *ours);
}
