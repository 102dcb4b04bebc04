// The personal league's requests from the league management and
// information dialogs: creating a league, its texts, searching a user's
// standings, a level's players and results, withdrawing readiness, and the
// end of a level decided by its last game.

#include "PeerLeagueScheduler.h"

#include "PeerLeagueWire.h"

#include "client/net/BodyReader.h"
#include "client/net/LeagueOps.h"
#include "client/model/GameTypes.h"

#include <algorithm>

namespace {

using namespace peerleague;

constexpr int kInfoTexts = 5;

}  // namespace

// [game, all information]: a contest manager opens a league of the game
// while none runs; every client learns it with its levels.
void PeerLeagueScheduler::create(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpCreateRefused)) return;
    BodyReader r(message);
    const qint32 game = r.integer(0);
    const QString info = r.string(1);
    if (!r.ok() || game < kChessTypeGo || game > kChessTypeIChess || (game_ && !allOver_)) {
        refuse(from, leagueops::kOpCreateRefused, kLeagueRunsCode);
        return;
    }
    start(game, info);
    sendAll(links, leagueops::kOpLeague, [this] { return leagueBody(); });
}

// [root, level, all, stage, level information]: the league's texts and,
// when a level is named, the level's; every client learns them.
void PeerLeagueScheduler::updateInfo(RelayLink& from, const TKXGONETSERMessage& message,
                                     const std::vector<RelayLink*>& links) {
    if (!managerOrRefused(from, leagueops::kOpInfoRefused)) return;
    BodyReader r(message);
    QString texts[kInfoTexts];
    for (int i = 0; i < kInfoTexts; ++i) texts[i] = r.string(i);
    const auto code = texts[1].isEmpty() ? std::nullopt : codeOf(texts[1]);
    if (!r.ok() || texts[0] != rootId() || (!texts[1].isEmpty() && !code)) {
        refuse(from, leagueops::kOpInfoRefused, kNoLevelCode);
        return;
    }
    allInfo_ = texts[2];
    stageInfo_ = texts[3];
    if (code) levels_[*code].info = texts[4];
    sendAll(links, leagueops::kOpInfoUpdated, [&] {
        net::SequenceBuilder body;
        for (const QString& text : texts) body.string(text);
        return body.build();
    });
}

QString PeerLeagueScheduler::searched(bool byId, const QString& text) const {
    if (text.isEmpty()) return {};
    for (const auto& [code, level] : levels_)
        for (const Entrant& e : level.entrants)
            if (byId ? e.userId == text : nickname_(e.userId) == text) return e.userId;
    if (!idOf_) return {};
    // The nickname of a user nobody lists is his id.
    if (byId) return idOf_(nickname_(text)) == text ? text : QString();
    return idOf_(text);
}

// [by id, text]: the user's standings in the league's levels; a user nobody
// knows is refused.
void PeerLeagueScheduler::search(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const bool byId = r.boolean(0);
    const QString text = r.string(1);
    const QString id = r.ok() ? searched(byId, text) : QString();
    if (id.isEmpty()) {
        refuse(from, leagueops::kOpSearchRefused, kNoUserCode);
        return;
    }
    net::SequenceBuilder standings;
    for (const auto& [code, level] : levels_)
        for (const Entrant& e : level.entrants)
            if (e.userId == id) standings.value(standingRecord(code, e));
    send(&from, leagueops::kOpSearchAnswer,
         net::SequenceBuilder().string(id).string(nickname_(id)).sequence(standings).build());
}

// [by id, text, level]: the user's standing in the level, when he entered it.
void PeerLeagueScheduler::refreshStanding(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const bool byId = r.boolean(0);
    const QString text = r.string(1);
    const auto code = codeOf(r.string(2));
    if (!r.ok() || !code) return;
    const QString id = searched(byId, text);
    for (const Entrant& e : levels_.at(*code).entrants)
        if (e.userId == id)
            send(&from, leagueops::kOpStandingAnswer,
                 net::SequenceBuilder().string(id).string(nickname_(id)).value(standingRecord(*code, e)).build());
}

// [level]: a ready entrant is ready no more; anyone else is refused.
void PeerLeagueScheduler::cancelReady(RelayLink& from, const TKXGONETSERMessage& message) {
    const QString levelid = serString(message.MSG_Body.get()).value_or(QString());
    const auto code = codeOf(levelid);
    std::vector<RelayLink*>* ready = code ? &levels_[*code].ready : nullptr;
    const auto it = ready ? std::find(ready->begin(), ready->end(), &from) : std::vector<RelayLink*>::iterator{};
    if (!ready || it == ready->end()) {
        refuse(from, leagueops::kOpCancelRefused, levelid, kNoUserCode);
        return;
    }
    ready->erase(it);
    send(&from, leagueops::kOpReadyCancelled, std::make_unique<TKXGONETSERStringObject>(levelid));
}

SerObjectPtr PeerLeagueScheduler::playerRecord(const Entrant& e, qint32 place) const {
    return net::SequenceBuilder()
        .string(e.userId)
        .string(nickname_(e.userId))
        .integer(0)
        .integer(0)
        .integer(e.score)
        .integer(place)
        .build();
}

std::vector<const PeerLeagueScheduler::Entrant*> PeerLeagueScheduler::ranking(const Level& level) const {
    std::vector<const Entrant*> places;
    for (const Entrant& e : level.entrants) places.push_back(&e);
    std::stable_sort(places.begin(), places.end(), [](const Entrant* a, const Entrant* b) {
        if (a->out != b->out) return !a->out;
        if (a->outAt != b->outAt) return a->outAt > b->outAt;
        return a->score > b->score;
    });
    return places;
}

// [level]: its entrants, or its results with their places; a level the
// league does not hold has none.
void PeerLeagueScheduler::playerList(RelayLink& from, const TKXGONETSERMessage& message, bool results) {
    const QString levelid = serString(message.MSG_Body.get()).value_or(QString());
    const auto code = codeOf(levelid);
    net::SequenceBuilder players;
    if (code && results) {
        qint32 place = 0;
        for (const Entrant* e : ranking(levels_.at(*code))) players.value(playerRecord(*e, ++place));
    } else if (code) {
        for (const Entrant& e : levels_.at(*code).entrants) players.value(playerRecord(e, 0));
    }
    send(&from, results ? leagueops::kOpResultsAnswer : leagueops::kOpPlayersAnswer,
         net::SequenceBuilder().string(levelid).sequence(players).build());
}

// A game of the group stage or later that leaves one entrant in decides the
// level: everyone learns the champion and the runner-up and the level over.
void PeerLeagueScheduler::endIfDecided(qint32 code, const std::vector<RelayLink*>& links) {
    Level& level = levels_[code];
    const auto in =
        std::count_if(level.entrants.begin(), level.entrants.end(), [](const Entrant& e) { return !e.out; });
    if (level.stage < kLastPlayedStage || level.stage == kStageOver || level.entrants.size() < 2 || in != 1) return;
    level.stage = kStageOver;
    level.stageActive = level.gamesActive = false;
    level.ready.clear();
    const auto places = ranking(level);
    sendAll(links, leagueops::kOpChampion, [&] {
        return net::SequenceBuilder()
            .string(levelId(code))
            .value(playerRecord(*places[0], 1))
            .value(playerRecord(*places[1], 2))
            .build();
    });
    sendAll(links, leagueops::kOpLevelUpdate, [&] { return levelRecord(code, level); });
}
