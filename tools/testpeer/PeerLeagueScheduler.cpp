/*
 * Keeps one knockout league in memory and plays the server's side of it. handle() sends a request
 * to its handler by operation number; the handlers change the levels in levels_ and tell the
 * clients what changed. apply() adds an entrant, ready() puts his connection on the level's ready
 * list, and pair() turns two ready connections into a game filed in rooms_ under a new room
 * number. gameFrame() and gameEnded() find the game again by that room, take it out, and write the
 * result into the pairing row and both entrants. An empty game_ means that no league is open.
 * Connections are kept as raw pointers, so drop() must run before one is destroyed.
 */
#include "PeerLeagueScheduler.h"

#include "PeerRelay.h"
#include "PeerContestGames.h"
#include "PeerLeagueWire.h"
#include "PeerLoginContests.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/LeagueOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

using namespace peerleague;

// These two are also the bounds operateStage() gives to levelRequest(), so code 1, which has no
// constant, passes between them.
constexpr qint32 kStageClose = 0;
constexpr qint32 kStageNextAndOpen = 2;
// Pairing operations: start (waiting), cancel (the row goes), end (playing).
constexpr qint32 kPairingStart = 4, kPairingCancel = 5, kPairingEnd = 6;
// Both must stay below the status of a finished game, because pair() takes up a row again as long
// as its status is lower than that.
constexpr qint32 kPairingWaiting = 3, kPairingPlaying = 4;
// These results are told from the receiving player's own view, unlike the winner of a pairing row,
// which names a side.
constexpr qint32 kResultWin = 1;
constexpr qint32 kResultLoss = 2;
constexpr qint32 kResultDraw = 3;
// standingRecord() divides the league score by this to get the wins back, so nothing but a win may
// add to the score.
constexpr qint32 kWinPoints = 2;
// Ids are built anew for each comparison, so the date inside them must not change while a league
// runs.
const char* const kDate = "2026-01-01";

// The single text of a request whose body is one String.
std::optional<QString> textOf(const TKXGONETSERMessage& message) { return serString(message.MSG_Body.get()); }

}  // namespace

// The game relay is held by reference and must outlive the scheduler. The nickname function is
// called without a check and must be set; the platform type function may be empty, and then nobody
// counts as a manager.
PeerLeagueScheduler::PeerLeagueScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType,
                                         IdOf idOf)
    : games_(games), nickname_(std::move(nickname)), platformType_(std::move(platformType)), idOf_(std::move(idOf)) {}

void PeerLeagueScheduler::openLeague(qint32 game) { start(game, QStringLiteral("测试联赛")); }

// The counters for rooms, games and exits are not reset here, so a later league goes on from the
// numbers of the one before.
void PeerLeagueScheduler::start(qint32 game, const QString& allInfo) {
    // Any other game leaves the present league as it is, and the caller is not told.
    if (game < 0 || game > 2) return;
    // The serial is part of the ids, so a request that still carries an id of the previous league
    // no longer matches. It starts at 8 and is raised first, which gives the first league 9.
    ++serial_;
    game_ = game;
    allOver_ = false;
    allInfo_ = allInfo;
    stageInfo_ = QStringLiteral("报名阶段");
    levels_.clear();
    // Codes 21 to 24 are shown as levels 1 to 4: the last one gives 24 - 21 + 1 = 4.
    for (qint32 code = kFirstLevel; code <= kLastLevel; ++code)
        levels_[code] = Level{QStringLiteral("淘汰赛第 %1 级").arg(code - kFirstLevel + 1)};
}

// The first league, with game 0, gives 1~9~0~1~2026~1~ followed by the date. Without an open
// league the game reads as 0, so callers check game_ first where that matters.
QString PeerLeagueScheduler::rootId() const {
    return QStringLiteral("1~%1~%2~1~2026~1~%3").arg(serial_).arg(game_.value_or(0)).arg(QLatin1String(kDate));
}

// Level 21 of the first league, with game 0, gives 2~9~0~21~ followed by the date.
QString PeerLeagueScheduler::levelId(qint32 code) const {
    return QStringLiteral("2~%1~%2~%3~%4").arg(serial_).arg(game_.value_or(0)).arg(code).arg(QLatin1String(kDate));
}

// The id is not taken apart: the id of each present level is built and compared whole. An id of an
// earlier league therefore finds nothing, and neither does any id once the levels are cleared.
std::optional<qint32> PeerLeagueScheduler::codeOf(const QString& levelid) const {
    for (const auto& [code, level] : levels_)
        if (levelId(code) == levelid) return code;
    return std::nullopt;
}

// [level, active, information, entrants, stage, round, stage open, level
// open, games open, [pairing row]...].
SerObjectPtr PeerLeagueScheduler::levelRecord(qint32 code, const Level& level) const {
    // A level begins at stage 2, so its games are shown as closed until the next stage opens, even
    // if a manager has already switched them on.
    const bool playing = level.stage > 2 && level.gamesActive;
    net::SequenceBuilder rows;
    for (const Pairing& pairing : level.pairings) rows.value(pairingRow(level, pairing));
    return net::SequenceBuilder()
        .string(levelId(code))
        .boolean(level.active)
        .string(level.info)
        .integer(qint32(level.entrants.size()))
        .integer(level.stage)
        .integer(0)
        .boolean(level.stageActive)
        .boolean(level.active)
        .boolean(playing)
        .sequence(rows)
        .build();
}

// [root, all information, stage information, all over, [level record]...].
SerObjectPtr PeerLeagueScheduler::leagueBody() const {
    // The map is sorted by key, so the records go out in ascending order of level code.
    net::SequenceBuilder levels;
    for (const auto& [code, level] : levels_) levels.value(levelRecord(code, level));
    return net::SequenceBuilder()
        .string(rootId())
        .string(allInfo_)
        .string(stageInfo_)
        .boolean(allOver_)
        .sequence(levels)
        .build();
}

// [game, id 1, nick 1, group 1, score 1, id 2, nick 2, group 2, score 2,
// first is first, status, winner, result, note].
SerObjectPtr PeerLeagueScheduler::pairingRow(const Level& level, const Pairing& pairing) const {
    // A row has 14 values: the game, four for each of the two players, and five on the state of
    // the game. An empty Pairing gives a row of the same shape.
    net::SequenceBuilder row;
    row.string(pairing.game);
    for (const QString& id : pairing.ids) {
        // The score is looked up when the row is built, so an old row shows the player's present
        // league score and not the one he had at that game. An id that is no entrant of the level
        // gets 0.
        const auto entrant = std::find_if(level.entrants.begin(), level.entrants.end(),
                                          [&](const Entrant& e) { return e.userId == id; });
        row.string(id).string(nickname_(id)).integer(0).integer(entrant == level.entrants.end() ? 0 : entrant->score);
    }
    return row.boolean(true)
        .integer(pairing.status)
        .integer(pairing.winner)
        .string(pairing.result)
        .string(pairing.note)
        .build();
}

// "3~league~game~level~league~stage~set~table": each game its own table.
QString PeerLeagueScheduler::newGameId(qint32 code, qint32 stage) {
    // The serial fills two places. The first game of the first league, with game 0, level 21 and
    // stage 3, is 3~9~0~21~9~3~1~1. Each call uses up a table number, so call it once per new row
    // and keep the result.
    return QStringLiteral("3~%1~%2~%3~%1~%4~1~%5")
        .arg(serial_)
        .arg(game_.value_or(0))
        .arg(code)
        .arg(stage)
        .arg(nextGame_++);
}

// The end of a login tells the client the open league with its levels and
// running games and, for an entrant who comes back, his standing, whose
// requests he now makes from this connection.
void PeerLeagueScheduler::loggedIn(RelayLink& to, peerlogin::LoginContests& contests) {
    if (!game_) return;
    contests.personalLeagues.push_back(leagueBody());
    for (auto& [code, level] : levels_)
        for (Entrant& e : level.entrants)
            if (e.userId == to.userId()) {
                // ready() looks for an entrant by this pointer and not by his user id, so without
                // the renewal a player who comes back would be refused.
                e.link = &to;
                contests.standings.push_back(standingRecord(code, e));
            }
    // gameEnded() removes a game from rooms_, so what is listed here has not been reported as
    // ended.
    for (const auto& [room, game] : rooms_)
        contests.personalLeagueGames.push_back(peergames::contestGameRecord(game.played, room, nickname_).build());
}

// [root, level, id, nick, band score, wins, losses, draws, the same in the
// stage, league score, place, still in, stage lost in, the entrant's latest
// pairing row (an empty one before his first)].
SerObjectPtr PeerLeagueScheduler::standingRecord(qint32 code, const Entrant& e) const {
    // Wins are not stored but follow from the score: 4 points are 4 / 2 = 2 wins. Draws add no
    // points and have their own counter.
    const qint32 wins = e.score / kWinPoints;
    // A single loss puts a player out, so the flag is the whole count.
    const qint32 losses = e.out ? 1 : 0;
    const Level& level = levels_.at(code);
    // New rows are added at the end of the table, so the search from the back meets the latest one
    // first.
    const auto latest = std::find_if(level.pairings.rbegin(), level.pairings.rend(),
                                     [&](const Pairing& p) { return p.ids[0] == e.userId || p.ids[1] == e.userId; });
    return net::SequenceBuilder()
        .string(rootId())
        .string(levelId(code))
        .string(e.userId)
        .string(nickname_(e.userId))
        .integer(0)
        .integer(wins)
        .integer(losses)
        .integer(e.draws)
        .integer(wins)
        .integer(losses)
        .integer(e.draws)
        .integer(e.score)
        .integer(0)
        .boolean(!e.out)
        .integer(e.out ? level.stage : 0)
        .value(latest != level.pairings.rend() ? pairingRow(level, *latest) : pairingRow(level, Pairing()))
        .build();
}

// True means that the frame was a league request and has been dealt with, which includes a
// refusal. False leaves it to the caller.
bool PeerLeagueScheduler::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    // Creating and searching stand before the test of game_, so they reach their handlers even
    // when no league is open; the other operations do not.
    if (op == leagueops::kOpCreate)
        create(from, message, links);
    else if (op == leagueops::kOpSearch)
        search(from, message);
    else if (!game_)
        return false;
    else if (op == leagueops::kOpApply)
        apply(from, message, links);
    else if (op == leagueops::kOpReady)
        ready(from, message, links);
    else if (op == leagueops::kOpActivate)
        activate(from, message, links);
    else if (op == leagueops::kOpStageOpe)
        operateStage(from, message, links);
    else if (op == leagueops::kOpEnd)
        end(from, message, links);
    else if (op == leagueops::kOpTable)
        pairingTable(from, message);
    else if (op == leagueops::kOpPairings)
        operatePairings(from, message, links);
    else if (op == leagueops::kOpUpdateInfo)
        updateInfo(from, message, links);
    else if (op == leagueops::kOpRefresh)
        refreshStanding(from, message);
    else if (op == leagueops::kOpCancelReady)
        cancelReady(from, message);
    else if (op == leagueops::kOpPlayers || op == leagueops::kOpResults)
        playerList(from, message, op == leagueops::kOpResults);
    else
        return false;
    return true;
}

// [root]: the user goes into the first level with room; when a level has
// two, its first stage and its games open for all.
void PeerLeagueScheduler::apply(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    // A body that holds no text counts as an empty id, which equals no root and is refused below.
    const QString root = textOf(message).value_or(QString());
    if (root != rootId()) {
        refuse(from, leagueops::kOpApplyRefused, root, kNoLevelCode);
        return;
    }
    // The search goes by user id and through all levels, so neither a new connection nor having
    // lost lets a user apply twice in the same league.
    for (auto& [code, level] : levels_)
        if (std::any_of(level.entrants.begin(), level.entrants.end(),
                        [&](const Entrant& e) { return e.userId == from.userId(); })) {
            refuse(from, leagueops::kOpApplyRefused, root, kAppliedCode);
            return;
        }
    // Every applicant plays in the first level: the test league has one band.
    const qint32 code = kFirstLevel;
    Level& level = levels_[code];
    // A level past its starting stage still takes entrants; one that was ended by a manager or has
    // been decided does not.
    if (!level.active || level.stage == kStageOver) {
        refuse(from, leagueops::kOpApplyRefused, root, kNoLevelCode);
        return;
    }
    level.entrants.push_back({&from, from.userId(), 0});
    send(&from, leagueops::kOpApplied, net::SequenceBuilder().string(rootId()).string(levelId(code)).build());
    // True for the second entrant alone, and only while the level is still at its starting stage.
    // A third entrant, or a level whose stage a manager has already moved on, just adds to the
    // count.
    const bool opens = level.entrants.size() == 2 && level.stage == 2;
    // The first stage's table pairs the two entrants.
    if (opens)
        level.pairings.push_back(
            {newGameId(code, level.stage + 1), {level.entrants[0].userId, level.entrants[1].userId}});
    // This record goes out before the stage is raised: it carries the new entrant and the new row,
    // but still stage 2 with games closed. The opening follows in the two messages below. The
    // row's game id was therefore built with stage + 1, which is 3.
    sendAll(links, leagueops::kOpLevelUpdate, [&] { return levelRecord(code, level); });
    if (!opens) return;
    level.stage = 3;
    level.gamesActive = true;
    sendAll(links, leagueops::kOpStage, [&] {
        return net::SequenceBuilder().string(rootId()).string(levelId(code)).integer(kStageNextAndOpen).build();
    });
    sendAll(links, leagueops::kOpGamesActive,
            [&] { return net::SequenceBuilder().string(rootId()).string(levelId(code)).integer(1).build(); });
}

// [level]: readiness is confirmed; two ready players of a level are paired.
void PeerLeagueScheduler::ready(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    const QString levelid = textOf(message).value_or(QString());
    const auto code = codeOf(levelid);
    Level* level = code ? &levels_[*code] : nullptr;
    // With an unknown level the iterator is only a placeholder. The condition below tests the
    // level first, so the placeholder is never compared.
    const auto entrant = level ? std::find_if(level->entrants.begin(), level->entrants.end(),
                                              [&](const Entrant& e) { return e.link == &from; })
                               : std::vector<Entrant>::iterator{};
    // Besides the state of the level this checks that the connection is not on the ready list yet:
    // listed twice, it would be paired with itself.
    if (!level || entrant == level->entrants.end() || !level->active || level->stage < 3 ||
        level->stage > kLastPlayedStage || !level->stageActive || !level->gamesActive ||
        std::count(level->ready.begin(), level->ready.end(), &from)) {
        refuse(from, leagueops::kOpReadyRefused, levelid, kNoLevelCode);
        return;
    }
    // Tested after the general conditions, so a player who is out gets his own code only while the
    // level is being played, and the general one otherwise.
    if (entrant->out) {
        refuse(from, leagueops::kOpReadyRefused, levelid, kOutCode);
        return;
    }
    // The player is listed and gets his confirmation before pair() runs, so he hears that he is
    // ready before he hears of a game.
    level->ready.push_back(&from);
    send(&from, leagueops::kOpReadyOk, std::make_unique<TKXGONETSERStringObject>(levelid));
    pair(*code, links);
}

// Sends the refusal itself, so a caller that gets false just returns. The type is asked for at
// each request, so a change of it counts from the next one on.
bool PeerLeagueScheduler::managerOrRefused(RelayLink& from, qint32 refusal) const {
    if (platformType_ && platformType_(from.userId()) == kContestManager) return true;
    refuse(from, refusal, kNotManagerCode);
    return false;
}

// Reads values 0 and 1 of the body by position, whatever the caller has read before. It sends
// nothing; the refusal is left to the caller.
std::optional<qint32> PeerLeagueScheduler::requestedLevel(BodyReader& body) const {
    const QString root = body.string(0);
    const QString levelid = body.string(1);
    if (!body.ok() || root != rootId()) return std::nullopt;
    const auto code = codeOf(levelid);
    // A level that has ended is treated like an unknown one, so managers' operations on it are
    // refused.
    return code && levels_.at(*code).active ? code : std::nullopt;
}

// Sends the refusal in each case that returns nothing, first for a sender who is no manager and
// then for a bad request, so callers return without answering.
std::optional<std::pair<qint32, qint32>> PeerLeagueScheduler::levelRequest(RelayLink& from,
                                                                           const TKXGONETSERMessage& message,
                                                                           qint32 refusal, qint32 lowest,
                                                                           qint32 highest) const {
    if (!managerOrRefused(from, refusal)) return std::nullopt;
    BodyReader r(message);
    const qint32 code = r.integer(2);
    const auto level = requestedLevel(r);
    // The reader is asked for its state after all three values have been read, so that a failure
    // on the code counts too.
    if (level && r.ok() && code >= lowest && code <= highest) return std::pair{*level, code};
    refuse(from, refusal, kNoLevelCode);
    return std::nullopt;
}

// [root, level, code]: 1 the level's games may be played, 0 they may not.
// The server decides who is a contest manager: the platform type of his record.
void PeerLeagueScheduler::activate(RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    const auto request = levelRequest(from, message, leagueops::kOpActivateRefused, 0, 1);
    if (!request) return;
    const qint32 level = request->first;
    const qint32 code = request->second;
    // Set before pair() is called, because pair() does nothing while the games are stopped.
    // Stopping keeps the ready list, unlike closing the stage.
    levels_[level].gamesActive = code == 1;
    sendAll(links, leagueops::kOpGamesActive,
            [&] { return net::SequenceBuilder().string(rootId()).string(levelId(level)).integer(code).build(); });
    // Players ready before a stop are paired once the games start again.
    if (code == 1) pair(level, links);
}

// [root, level, code]: 0 closes the stage, 1 opens it again, 2 opens the next.
void PeerLeagueScheduler::operateStage(RelayLink& from, const TKXGONETSERMessage& message,
                                       const std::vector<RelayLink*>& links) {
    const auto request = levelRequest(from, message, leagueops::kOpStageRefused, kStageClose, kStageNextAndOpen);
    if (!request) return;
    const qint32 found = request->first;
    const qint32 code = request->second;
    Level& level = levels_[found];
    if (code == kStageNextAndOpen) ++level.stage;
    // Codes 1 and 2 both leave the stage open; they differ in whether the stage number was raised
    // above.
    level.stageActive = code != kStageClose;
    // Closing a stage discards readiness, so after it opens again the players have to report once
    // more.
    if (!level.stageActive) level.ready.clear();
    sendAll(links, leagueops::kOpStage,
            [&] { return net::SequenceBuilder().string(rootId()).string(levelId(found)).integer(code).build(); });
    // Players who were ready before a move to the next stage are still listed and can be paired
    // now, provided the level's games are on.
    if (level.stageActive) pair(found, links);
}

// [root, level, all levels, whole league]: the league goes, all its levels
// end, or the named level ends.
void PeerLeagueScheduler::end(RelayLink& from, const TKXGONETSERMessage& message,
                              const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpEndRefused)) return;
    BodyReader r(message);
    const QString root = r.string(0);
    const QString levelid = r.string(1);
    const bool allLevels = r.boolean(2);
    const bool league = r.boolean(3);
    // With either flag set the level id is not examined and may be anything. From here on an empty
    // value means all levels.
    const auto one = allLevels || league ? std::nullopt : requestedLevel(r);
    if (!r.ok() || root != rootId() || (!allLevels && !league && !one)) {
        refuse(from, leagueops::kOpEndRefused, kNoLevelCode);
        return;
    }
    for (auto& [code, level] : levels_) {
        if (one && code != *one) continue;
        // Entrants, rows and running games stay. With the level inactive, applications, readiness
        // and managers' operations on it are refused, but a game still being played can be
        // reported.
        level.active = level.stageActive = level.gamesActive = false;
        level.ready.clear();
    }
    // Clients that log in later read this from the league body, as long as the league itself
    // remains.
    if (!one) allOver_ = true;
    sendAll(links, leagueops::kOpEnded, [&] {
        return net::SequenceBuilder().string(root).string(levelid).boolean(allLevels).boolean(league).build();
    });
    // Done after the notice has been sent. With game_ empty, handle() takes nothing but creating
    // and searching, and a login is told of no league.
    if (league) {
        levels_.clear();
        game_.reset();
    }
}

// [root, level]: the level's pairing table, to the manager alone.
void PeerLeagueScheduler::pairingTable(RelayLink& from, const TKXGONETSERMessage& message) {
    if (!managerOrRefused(from, leagueops::kOpTableRefused)) return;
    BodyReader r(message);
    // The table can be had while the level is open; once it has ended, the request is refused like
    // one for an unknown level.
    const auto code = requestedLevel(r);
    if (!code) {
        refuse(from, leagueops::kOpTableRefused, kNoLevelCode);
        return;
    }
    const Level& level = levels_.at(*code);
    net::SequenceBuilder rows;
    for (const Pairing& pairing : level.pairings) rows.value(pairingRow(level, pairing));
    send(&from, leagueops::kOpTableAnswer,
         net::SequenceBuilder().string(rootId()).string(levelId(*code)).sequence(rows).build());
}

// [root, level, operation, note, [game id...]]: every listed pairing takes
// the note; start and end set its status, cancel drops it.
void PeerLeagueScheduler::operatePairings(RelayLink& from, const TKXGONETSERMessage& message,
                                          const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpPairingsRefused)) return;
    BodyReader r(message);
    const qint32 operation = r.integer(2);
    const QString note = r.string(3);
    BodyReader list = r.sequence(4);
    QStringList ids;
    for (int i = 0; i < list.count(); ++i) ids << list.string(i);
    const auto code = requestedLevel(r);
    // Operations 0 to 3 are accepted as well: they match none of the cases below and change
    // nothing but the note.
    if (!code || !r.ok() || !list.ok() || operation < 0 || operation > kPairingEnd) {
        refuse(from, leagueops::kOpPairingsRefused, kNoLevelCode);
        return;
    }
    auto& pairings = levels_[*code].pairings;
    for (Pairing& pairing : pairings) {
        // Ids that match no row are passed over without a refusal.
        if (!ids.contains(pairing.game)) continue;
        pairing.note = note;
        if (operation == kPairingStart)
            pairing.status = kPairingWaiting;
        else if (operation == kPairingEnd)
            pairing.status = kPairingPlaying;
    }
    // Rows are removed after the loop, since erasing inside it would invalidate the iteration.
    if (operation == kPairingCancel)
        pairings.erase(
            std::remove_if(pairings.begin(), pairings.end(), [&](const Pairing& p) { return ids.contains(p.game); }),
            pairings.end());
    // The answer repeats the ids as they were requested, including those that matched no row.
    sendAll(links, leagueops::kOpPairingsDone, [&] {
        net::SequenceBuilder listed;
        for (const QString& id : ids) listed.string(id);
        return net::SequenceBuilder()
            .string(rootId())
            .string(levelId(*code))
            .integer(operation)
            .string(note)
            .sequence(listed)
            .build();
    });
}

// Called whenever a condition for play may have come true: a player is ready, the games are
// started or a stage is opened. It makes at most one game a call, from the two who have been ready
// longest; with three ready, the third stays on the list.
void PeerLeagueScheduler::pair(qint32 code, const std::vector<RelayLink*>& links) {
    Level& level = levels_[code];
    if (level.ready.size() < 2 || !level.gamesActive) return;
    RelayLink* one = level.ready[0];
    RelayLink* two = level.ready[1];
    level.ready.erase(level.ready.begin(), level.ready.begin() + 2);
    const qint32 room = nextRoom_++;
    const QString levelid = levelId(code);
    // The stage's pairing of the two, when the table has one, names the game.
    const std::array<QString, 2> players{one->userId(), two->userId()};
    // The order of the two ids does not matter: a row drawn as A and B also serves when B was
    // ready first. A finished row is not used again, so a second game of the same two gets a row
    // of its own.
    auto drawn = std::find_if(level.pairings.begin(), level.pairings.end(), [&](const Pairing& p) {
        return p.status < peergames::kStatusOver && std::is_permutation(p.ids.begin(), p.ids.end(), players.begin());
    });
    if (drawn == level.pairings.end()) {
        level.pairings.push_back({newGameId(code, level.stage), players});
        // Adding a row may move the whole table in memory, so the iterator has to be taken anew.
        drawn = std::prev(level.pairings.end());
    }
    Pairing& pairing = *drawn;
    pairing.status = kPairingPlaying;
    // The players stand here in the order in which they became ready, which may be the reverse of
    // the row's order. Ids and links run in parallel, and gameEnded() relies on that.
    Game game{code, {levelid, pairing.game, {one->userId(), two->userId()}}, {one, two}};
    rooms_[room] = game;
    sendAll(links, leagueops::kOpNewGames, [&] {
        return net::SequenceBuilder().sequence(peergames::contestGameRecord(game.played, room, nickname_)).build();
    });
    peergames::putOn(games_, *one, room, game.played, nickname_, links);
}

void PeerLeagueScheduler::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    // Gives the two player ids of a league room, or null for a room that is not in rooms_.
    const auto ended = peergames::endOf(from, message, [this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? nullptr : &it->second.played.ids;
    });
    if (ended) gameEnded(*ended, links);
}

// All clients learn the result [level, game, status, winner, score]; each
// player his standing [level, game, result, league score]. A draw puts
// neither player out.
void PeerLeagueScheduler::gameEnded(const peergames::Ended& ended, const std::vector<RelayLink*>& links) {
    const QString& winner = ended.winner;
    // An empty winner is the sign for a draw. It is tested before any comparison with a player's
    // id.
    const bool drawn = winner.isEmpty();
    const QString score = drawn ? QStringLiteral("0:0") : QStringLiteral("1:0");
    const auto it = rooms_.find(ended.room);
    if (it == rooms_.end()) return;
    // Copied because the erase below destroys the stored game. With the room gone, a second report
    // of the same end is ignored.
    const Game game = it->second;
    rooms_.erase(it);
    const QString levelid = levelId(game.code);
    // This side is counted in the order of the game's players, while the row's winner below
    // follows the row's own order, so the two numbers can differ for the same result.
    const qint32 side = peergames::sideOf(game.played, winner);
    sendAll(links, contestops::kOpGameStatus, [&] {
        return net::SequenceBuilder()
            .string(levelid)
            .string(game.played.game)
            .integer(peergames::kStatusOver)
            .integer(side)
            .string(score)
            .build();
    });
    Level& level = levels_[game.code];
    // If a manager has cancelled the row meanwhile, nothing matches here, but the players'
    // standings below are still updated.
    for (Pairing& pairing : level.pairings) {
        if (pairing.game != game.played.game) continue;
        pairing.status = peergames::kStatusOver;
        // For a row of A and B, a win by B gives 2 and a draw 0; a winner who is neither of them
        // gives -1, the value of a row without a result.
        pairing.winner = drawn ? 0 : pairing.ids[0] == winner ? 1 : pairing.ids[1] == winner ? 2 : -1;
        pairing.result = score;
    }
    for (size_t i = 0; i < game.played.ids.size(); ++i) {
        const bool won = game.played.ids[i] == winner;
        auto entrant = std::find_if(level.entrants.begin(), level.entrants.end(),
                                    [&](const Entrant& e) { return e.userId == game.played.ids[i]; });
        if (entrant == level.entrants.end()) continue;
        if (drawn)
            ++entrant->draws;
        else if (won)
            entrant->score += kWinPoints;
        else {
            entrant->out = true;
            // The counter is shared by all levels and only rises, so a larger number means a later
            // exit.
            entrant->outAt = ++outs_;
        }
        send(game.links[i], leagueops::kOpStanding,
             net::SequenceBuilder()
                 .string(levelid)
                 .string(game.played.game)
                 .integer(drawn ? kResultDraw
                          : won ? kResultWin
                                : kResultLoss)
                 .integer(entrant->score)
                 .build());
    }
    // Comes last, when both players' results are entered, because the decision depends on who is
    // still in.
    endIfDecided(game.code, links);
}

// Forgets the connection but not the user: the entrant stays with his score and gets a new link in
// loggedIn().
void PeerLeagueScheduler::drop(const RelayLink& link) {
    for (auto& [code, level] : levels_) {
        // pair() uses the listed pointers directly, so a connection that is gone must not stay on
        // the list.
        level.ready.erase(std::remove(level.ready.begin(), level.ready.end(), &link), level.ready.end());
        for (Entrant& e : level.entrants)
            if (e.link == &link) e.link = nullptr;
    }
    // The game itself stays in rooms_, so its end can still be reported and counted for both
    // players.
    for (auto& [room, game] : rooms_)
        for (RelayLink*& l : game.links)
            if (l == &link) l = nullptr;
}
