// The Go contest game's room beyond its two players: who is in it, what a
// newcomer gets, and a manager's judgement.

#include "PeerRelay.h"
#include "PeerRelayContest.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestGameOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace contestroom {

constexpr qint32 kAnswerType = 1;
// Game status of the room state: under way, over.
constexpr qint32 kUnderWay = 3;
constexpr qint32 kOver = 4;
// Winner codes: user 1, user 2, a draw.
constexpr qint32 kUser1 = 1;
constexpr qint32 kUser2 = 2;
constexpr qint32 kDraw = 3;
// Judgements: user 1 wins, user 1 loses, a draw; scored as a manager's.
constexpr qint32 kJudgedWin = 1;
constexpr qint32 kJudgedLoss = 2;
constexpr qint32 kJudgedDraw = 3;
const QString kByJudgement = QStringLiteral("-3");

void sendBody(RelayLink* link, qint32 type, qint32 op, const SerObjectPtr& body) {
    if (link && body)
        link->sendFrame(TKXGONETUtils::crt_Msg(type, op, TKXGONETSERCodeUtils::decodeSEROBJ(body->get_Encoded())));
}

}  // namespace contestroom

std::vector<RelayLink*> PeerRelayContest::linksOf(const Game& game) const {
    std::vector<RelayLink*> links;
    for (RelayLink* link : game.links)
        if (link) links.push_back(link);
    links.insert(links.end(), game.watchers.begin(), game.watchers.end());
    return links;
}

std::vector<RelayLink*> PeerRelayContest::members(qint32 room) const {
    const auto it = games_.find(room);
    return it == games_.end() ? std::vector<RelayLink*>() : linksOf(it->second);
}

bool PeerRelayContest::enter(RelayLink& from, qint32 room) {
    const auto it = games_.find(room);
    if (it == games_.end()) return false;
    Game& game = it->second;
    const int seat = from.userId() == game.ids[0] ? 0 : from.userId() == game.ids[1] ? 1 : -1;
    const bool member = seat >= 0 ? game.links[size_t(seat)] == &from
                                  : std::find(game.watchers.begin(), game.watchers.end(), &from) != game.watchers.end();
    if (!member) {
        const SerObjectPtr came = net::SequenceBuilder().integer(room).string(from.userId()).build();
        for (RelayLink* link : linksOf(game))
            contestroom::sendBody(link, contestroom::kAnswerType, hallops::kOpUserEntered, came);
        if (seat >= 0)
            game.links[size_t(seat)] = &from;
        else
            game.watchers.push_back(&from);
    }
    if (game.running)
        contestroom::sendBody(&from, contestroom::kAnswerType, contestgameops::kOpRoomState, runningState(room, game));
    else
        contestroom::sendBody(&from, contestroom::kAnswerType, contestgameops::kOpRoomNotStarted,
                              notStartedState(room, game));
    return true;
}

bool PeerRelayContest::leave(RelayLink& from, qint32 room, const TKXGONETSERMessage& message) {
    const auto it = games_.find(room);
    if (it == games_.end()) return false;
    Game& game = it->second;
    const auto watcher = std::find(game.watchers.begin(), game.watchers.end(), &from);
    if (watcher == game.watchers.end()) return true;
    game.watchers.erase(watcher);
    const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded());
    for (RelayLink* link : linksOf(game)) contestroom::sendBody(link, 0, hallops::kOpExitRoom, body);
    return true;
}

// 5010 [room, judgement] from a contest manager who does not play the game.
void PeerRelayContest::judge(const RelayLink& from, qint32 room, Game& game, const TKXGONETSERMessage& message,
                             const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 judged = r.integer(1);
    const bool player = from.userId() == game.ids[0] || from.userId() == game.ids[1];
    if (!r.ok() || !game.running || game.over || player || !judge_ || !judge_(from.userId())) return;
    QString winner;
    if (judged == contestroom::kJudgedWin)
        winner = game.ids[0];
    else if (judged == contestroom::kJudgedLoss)
        winner = game.ids[1];
    else if (judged != contestroom::kJudgedDraw)
        return;
    over(room, winner, contestroom::kByJudgement);
    if (judged_) judged_(peergames::Ended{room, winner, contestroom::kByJudgement}, links);
}

// [room, contest, game, user 1 and 2 (id, nick, level, score), countdown,
// added, agreement, users]: the countdown and the agreement are the
// players' own.
SerObjectPtr PeerRelayContest::notStartedState(qint32 room, const Game& game) const {
    net::SequenceBuilder users;
    for (const RelayLink* link : linksOf(game)) users.string(link->userId());
    net::SequenceBuilder b;
    b.integer(room).string(game.contest).string(game.gmid);
    for (size_t seat = 0; seat < 2; ++seat)
        b.string(game.ids[seat]).string(game.nicks[seat]).integer(game.levels[seat]).integer(game.scores[seat]);
    b.integer(0).boolean(game.added).boolean(false).sequence(users);
    return b.build();
}

// [room, contest, game, user 1 and 2 (id, nick, level, score), user 1
// first, away 1 and 2, base left 1 and 2, periods left 1 and 2, drops 1 and
// 2, draw offers 1 and 2, side to move, status, winner, result, added, base,
// step, byo-yomi seconds and count, moves, users].
SerObjectPtr PeerRelayContest::runningState(qint32 room, const Game& game) const {
    const bool user1First = game.first.isEmpty() || game.first == game.ids[0];
    // The clocks are kept by colour.
    const size_t one = user1First ? 0 : 1;
    const size_t two = 1 - one;
    net::SequenceBuilder b;
    b.integer(room).string(game.contest).string(game.gmid);
    for (size_t seat = 0; seat < 2; ++seat)
        b.string(game.ids[seat]).string(game.nicks[seat]).integer(game.levels[seat]).integer(game.scores[seat]);
    b.boolean(user1First).boolean(!game.links[0]).boolean(!game.links[1]);
    b.integer(game.times[one]).integer(game.times[two]).integer(game.periods[one]).integer(game.periods[two]);
    b.integer(game.drops[0]).integer(game.drops[1]).integer(game.offers[0]).integer(game.offers[1]);
    const qint32 winner = game.winner.isEmpty()        ? contestroom::kDraw
                          : game.winner == game.ids[0] ? contestroom::kUser1
                                                       : contestroom::kUser2;
    b.integer(game.turn).integer(game.over ? contestroom::kOver : contestroom::kUnderWay);
    b.integer(game.over ? winner : -1);
    b.string(game.over ? game.score : QString()).boolean(game.added);
    b.integer(kBaseSeconds).integer(0).integer(kPeriodSeconds).integer(kPeriods);
    net::SequenceBuilder moves;
    for (const auto& [colour, x, y] : game.moves)
        moves.sequence(net::SequenceBuilder().integer(colour).integer(x).integer(y));
    net::SequenceBuilder users;
    for (const RelayLink* link : linksOf(game)) users.string(link->userId());
    b.sequence(moves).sequence(users);
    return b.build();
}
