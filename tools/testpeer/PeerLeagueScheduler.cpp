#include "PeerLeagueScheduler.h"

#include "PeerRelay.h"
#include "PeerContestGames.h"
#include "PeerRelayContest.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kServerType = 1;
constexpr qint32 kOpOnlineUsers = 101;
constexpr qint32 kOpApply = 3519;
constexpr qint32 kOpApplied = 3520;
constexpr qint32 kOpReady = 3521;
constexpr qint32 kOpReadyOk = 3522;
constexpr qint32 kOpReadyRefused = 4521;
constexpr qint32 kOpStage = 3508;
constexpr qint32 kOpGamesActive = 3510;
constexpr qint32 kOpActivate = 3509;
constexpr qint32 kOpActivateRefused = 4509;
constexpr qint32 kOpNewLeague = 3561;
constexpr qint32 kOpNewGames = 3562;
constexpr qint32 kOpGameStatus = 3557;
constexpr qint32 kOpStanding = 3583;
constexpr qint32 kStageNextAndOpen = 2;
constexpr qint32 kResultWin = 1;
constexpr qint32 kResultLoss = 2;
constexpr qint32 kWinPoints = 2;
constexpr qint32 kLeagueSerial = 9;
const char* const kDate = "2026-01-01";

void send(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, std::move(body)));
}

void sendAll(const std::vector<RelayLink*>& links, qint32 op, const std::function<SerObjectPtr()>& body) {
    for (RelayLink* link : links) send(link, op, body());
}


// The single text of a request whose body is one String.
std::optional<QString> textOf(const TKXGONETSERMessage& message) { return serString(message.MSG_Body.get()); }

}  // namespace

PeerLeagueScheduler::PeerLeagueScheduler(PeerRelayContest& games, Nickname nickname, PlatformType platformType)
    : games_(games), nickname_(std::move(nickname)), platformType_(std::move(platformType)) {}

void PeerLeagueScheduler::openLeague(qint32 game) {
    if (game < 0 || game > 2) return;
    game_ = game;
    levels_.clear();
    for (qint32 code = kFirstLevel; code <= kLastLevel; ++code) levels_[code] = Level{};
}

QString PeerLeagueScheduler::rootId() const {
    return QStringLiteral("1~%1~%2~1~2026~1~%3").arg(kLeagueSerial).arg(game_.value_or(0)).arg(QLatin1String(kDate));
}

QString PeerLeagueScheduler::levelId(qint32 code) const {
    return QStringLiteral("2~%1~%2~%3~%4").arg(kLeagueSerial).arg(game_.value_or(0)).arg(code).arg(QLatin1String(kDate));
}

std::optional<qint32> PeerLeagueScheduler::codeOf(const QString& levelid) const {
    for (const auto& [code, level] : levels_)
        if (levelId(code) == levelid) return code;
    return std::nullopt;
}

// [root, all information, stage information, all over, [level record]...].
SerObjectPtr PeerLeagueScheduler::leagueBody() const {
    net::SequenceBuilder levels;
    for (const auto& [code, level] : levels_) {
        const bool playing = level.stage > 2 && level.gamesActive;
        levels.sequence(net::SequenceBuilder()
                            .string(levelId(code))
                            .boolean(true)
                            .string(QStringLiteral("淘汰赛第 %1 级").arg(code - kFirstLevel + 1))
                            .integer(qint32(level.entrants.size()))
                            .integer(level.stage)
                            .integer(0)
                            .boolean(true)
                            .boolean(true)
                            .boolean(playing));
    }
    return net::SequenceBuilder()
        .string(rootId())
        .string(QStringLiteral("测试联赛"))
        .string(QStringLiteral("报名阶段"))
        .boolean(false)
        .sequence(levels)
        .build();
}

void PeerLeagueScheduler::sentToClient(RelayLink& to, const TKXGONETSERMessage& frame) {
    if (game_ && frame.isDecoded() && frame.get_Head_Operation() == kOpOnlineUsers)
        send(&to, kOpNewLeague, leagueBody());
}

bool PeerLeagueScheduler::handle(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    if (!game_) return false;
    const qint32 op = message.get_Head_Operation();
    if (op == kOpApply) apply(from, message, links);
    else if (op == kOpReady) ready(from, message, links);
    else if (op == kOpActivate) activate(from, message, links);
    else return false;
    return true;
}

// [root]: the user goes into the first level with room; when a level has
// two, its first stage and its games open for all.
void PeerLeagueScheduler::apply(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    if (textOf(message) != rootId()) return;
    for (auto& [code, level] : levels_)
        if (std::any_of(level.entrants.begin(), level.entrants.end(),
                        [&](const Entrant& e) { return e.userId == from.userId(); }))
            return;
    // Every applicant plays in the first level: the test league has one band.
    const qint32 code = kFirstLevel;
    Level& level = levels_[code];
    level.entrants.push_back({&from, from.userId(), 0});
    send(&from, kOpApplied, net::SequenceBuilder().string(rootId()).string(levelId(code)).build());
    if (level.entrants.size() != 2 || level.stage != 2) return;
    level.stage = 3;
    level.gamesActive = true;
    sendAll(links, kOpStage, [&] {
        return net::SequenceBuilder().string(rootId()).string(levelId(code)).integer(kStageNextAndOpen).build();
    });
    sendAll(links, kOpGamesActive,
            [&] { return net::SequenceBuilder().string(rootId()).string(levelId(code)).integer(1).build(); });
}

// [level]: readiness is confirmed; two ready players of a level are paired.
void PeerLeagueScheduler::ready(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    const auto levelid = textOf(message);
    const auto code = levelid ? codeOf(*levelid) : std::nullopt;
    if (!code) return;
    Level& level = levels_[*code];
    const auto entrant = std::find_if(level.entrants.begin(), level.entrants.end(),
                                      [&](const Entrant& e) { return e.link == &from; });
    if (entrant == level.entrants.end() || level.stage < 3 || !level.gamesActive ||
        std::count(level.ready.begin(), level.ready.end(), &from))
        return;
    if (entrant->out) {
        send(&from, kOpReadyRefused, net::SequenceBuilder().string(*levelid).integer(kOutCode).build());
        return;
    }
    level.ready.push_back(&from);
    send(&from, kOpReadyOk, std::make_unique<TKXGONETSERStringObject>(*levelid));
    pair(*code, links);
}

// [root, level, code]: 1 the level's games may be played, 0 they may not.
// The server decides who is a contest manager: the platform type of his record.
void PeerLeagueScheduler::activate(RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    const auto refuse = [&](qint32 code) {
        send(&from, kOpActivateRefused, std::make_unique<TKXGONETSERIntegerObject>(code));
    };
    if (!platformType_ || platformType_(from.userId()) != kContestManager) return refuse(kNotManagerCode);
    BodyReader r(message);
    const QString root = r.string(0);
    const QString levelid = r.string(1);
    const qint32 code = r.integer(2);
    const auto level = r.ok() && root == rootId() && (code == 0 || code == 1) ? codeOf(levelid) : std::nullopt;
    if (!level) return refuse(kNoLevelCode);
    levels_[*level].gamesActive = code == 1;
    sendAll(links, kOpGamesActive,
            [&] { return net::SequenceBuilder().string(root).string(levelid).integer(code).build(); });
    // Players ready before a stop are paired once the games start again.
    if (code == 1) pair(*level, links);
}

void PeerLeagueScheduler::pair(qint32 code, const std::vector<RelayLink*>& links) {
    Level& level = levels_[code];
    if (level.ready.size() < 2 || !level.gamesActive) return;
    RelayLink* one = level.ready[0];
    RelayLink* two = level.ready[1];
    level.ready.erase(level.ready.begin(), level.ready.begin() + 2);
    const qint32 room = nextRoom_++;
    const qint32 serial = nextGame_++;
    const QString levelid = levelId(code);
    Game game{code,
              {levelid,
               QStringLiteral("3~%1~%2~%3~%1~%4~20:00~1~%5")
                   .arg(kLeagueSerial)
                   .arg(game_.value_or(0))
                   .arg(code)
                   .arg(QLatin1String(kDate))
                   .arg(serial),
               {one->userId(), two->userId()}},
              {one, two}};
    rooms_[room] = game;
    sendAll(links, kOpNewGames, [&] {
        return net::SequenceBuilder().sequence(peergames::contestGameRecord(game.played, room, nickname_)).build();
    });
    peergames::putOn(games_, *one, room, game.played, {code, code}, nickname_, links);
}

void PeerLeagueScheduler::gameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                                    const std::vector<RelayLink*>& links) {
    const auto ended = peergames::endOf(from, message, [this](qint32 room) {
        const auto it = rooms_.find(room);
        return it == rooms_.end() ? nullptr : &it->second.played.ids;
    });
    if (ended) report(ended->room, ended->winner, links);
}

// All clients learn the result [level, game, status, winner, score]; each
// player his standing [level, game, result, league score].
void PeerLeagueScheduler::report(qint32 room, const QString& winner, const std::vector<RelayLink*>& links) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    const Game game = it->second;
    rooms_.erase(it);
    const QString levelid = levelId(game.code);
    const qint32 side = peergames::sideOf(game.played, winner);
    sendAll(links, kOpGameStatus, [&] {
        return net::SequenceBuilder()
            .string(levelid)
            .string(game.played.game)
            .integer(peergames::kStatusOver)
            .integer(side)
            .string(QStringLiteral("1:0"))
            .build();
    });
    Level& level = levels_[game.code];
    for (size_t i = 0; i < game.played.ids.size(); ++i) {
        const bool won = game.played.ids[i] == winner;
        auto entrant = std::find_if(level.entrants.begin(), level.entrants.end(),
                                    [&](const Entrant& e) { return e.userId == game.played.ids[i]; });
        if (entrant == level.entrants.end()) continue;
        if (won) entrant->score += kWinPoints;
        else entrant->out = true;
        send(game.links[i], kOpStanding,
             net::SequenceBuilder()
                 .string(levelid)
                 .string(game.played.game)
                 .integer(won ? kResultWin : kResultLoss)
                 .integer(entrant->score)
                 .build());
    }
}

void PeerLeagueScheduler::drop(const RelayLink& link) {
    for (auto& [code, level] : levels_) {
        level.ready.erase(std::remove(level.ready.begin(), level.ready.end(), &link), level.ready.end());
        for (Entrant& e : level.entrants)
            if (e.link == &link) e.link = nullptr;
    }
    for (auto& [room, game] : rooms_)
        for (RelayLink*& l : game.links)
            if (l == &link) l = nullptr;
}
