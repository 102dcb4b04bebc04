/*
 * Runs two-player contest games between relay users, from the scheduled room to the result. handle
 * leads a game, kept by room number in games_, through schedule, the second player's agreement if
 * one is awaited, the ready countdown, the guess and start. Stones, requests and answers then pass
 * between the room's links until over marks the game ended. dropped and loggedIn empty and refill
 * a player's seat meanwhile. Ids, links and drops are indexed by seat, but clocks by colour, so
 * code that pairs the two must first work out who moves first.
 */
#include "PeerRelay.h"
#include "PeerRelayContest.h"
#include "PeerContestGames.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestGameOps.h"
#include "client/net/HallOps.h"
#include "client/net/TKXGONETUtils.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr qint32 kServerType = 1;
// The longest ready countdown the peer runs.
constexpr qint32 kMaxCountdown = 300;
constexpr qint32 kBoardSize = 19;
constexpr size_t kMaxMoves = 1000;
// Scores of a game over: resignation, time.
const QString kByResign = QStringLiteral("-1");
const QString kByTime = QStringLiteral("-2");

// Requests whose body is the room alone: the other player receives the room
// and the sender's id under the operation one higher.
bool isRoomOnlyRequest(qint32 op) {
    return op == contestgameops::kOpCount || op == contestgameops::kOpMarkOver || op == contestgameops::kOpContinue ||
           op == contestgameops::kOpDrawOffer;
}
// Answers [room, agree]: the other receives [room, sender, agree].
bool isAnswer(qint32 op) { return op == contestgameops::kOpCountAnswer || op == contestgameops::kOpDrawAnswer; }
// Forwarded unchanged to the other player under the operation one higher.
bool isPassedOn(qint32 op) {
    return op == contestgameops::kOpMarkDead || op == contestgameops::kOpMarkSeki || op == contestgameops::kOpResult;
}

// The body is encoded and decoded afresh for each link, so a caller can send one body to several.
// A null link, which is a player who is away, is skipped here and callers need no check.
void send(RelayLink* link, qint32 type, qint32 op, const SerObjectPtr& body) {
    if (link && body)
        link->sendFrame(TKXGONETUtils::crt_Msg(type, op, TKXGONETSERCodeUtils::decodeSEROBJ(body->get_Encoded())));
}

}  // namespace

// True means the frame is used up, even when it was malformed or came too late; false leaves it to
// the caller. A room absent from games_ gives false, and so does one whose game was handed to
// taker_ at the start, because its entry is erased.
bool PeerRelayContest::handle(RelayLink& from, const TKXGONETSERMessage& message,
                              const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op == contestgameops::kOpRoomNotStarted) {
        schedule(message, links);
        return true;
    }
    if (op == contestgameops::kOpJudgement) {
        const auto room = peergames::leadingInteger(message);
        const auto it = room ? games_.find(*room) : games_.end();
        if (it == games_.end()) return false;
        judge(from, *room, it->second, message, links);
        return true;
    }
    const bool contestOp = op == contestgameops::kOpGuess || op == contestgameops::kOpAgree ||
                           (op >= contestgameops::kOpStone && op <= contestgameops::kOpDrawAnswer);
    if (!contestOp) return false;
    const auto room = peergames::leadingInteger(message);
    const auto it = room ? games_.find(*room) : games_.end();
    if (it == games_.end()) return false;
    Game& game = it->second;
    // Only the players act in the game, and not after its end.
    if (game.over || (from.userId() != game.ids[0] && from.userId() != game.ids[1])) return true;
    BodyReader r(message);
    if (op == contestgameops::kOpAgree) {
        // A refusal erases the game inside this call, so game and it must not be used afterwards;
        // hence the return straight after it.
        agreement(*room, from, message);
        return true;
    }
    if (op == contestgameops::kOpGuess) {
        const bool first = r.boolean(1);
        const bool guesser = from.userId() == game.ids[0] || from.userId() == game.ids[1];
        // The guess counts once no agreement is awaited and the game is not running, even before
        // the countdown ends. start returns true when taker_ has accepted the game, and only then
        // is the entry dropped here.
        if (r.ok() && guesser && !game.running && !game.agreeing && start(*room, game, from, first)) games_.erase(it);
        return true;
    }
    if (op == contestgameops::kOpStone) {
        move(*room, game, message);
        return true;
    }
    const QString other = from.userId() == game.ids[0] ? game.ids[1] : game.ids[0];
    if (isRoomOnlyRequest(op)) {
        // Draw offers are counted by seat, 0 for the first player and 1 for the second, before the
        // offer is passed on.
        if (op == contestgameops::kOpDrawOffer) ++game.offers[from.userId() == game.ids[0] ? 0 : 1];
        toOther(game, from, op + 1, net::SequenceBuilder().integer(*room).string(from.userId()).build());
    } else if (isAnswer(op)) {
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        toOther(game, from, op + 1, net::SequenceBuilder().integer(*room).string(from.userId()).boolean(agree).build());
        // An agreed draw ends the game with an empty winner and the score 0, after the answer
        // itself has been passed on.
        if (op == contestgameops::kOpDrawAnswer && agree) over(*room, QString(), QStringLiteral("0"));
    } else if (isPassedOn(op)) {
        toOther(game, from, op + 1, TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()));
    } else if (op == contestgameops::kOpAgreeResult) {
        const QString winner = r.string(1);
        const QString score = r.string(2);
        if (r.ok()) over(*room, winner, score);
    } else if (op == contestgameops::kOpSurrender) {
        // The sender is the one who loses, so the other player is named the winner; the same holds
        // for time over.
        over(*room, other, kByResign);
    } else if (op == contestgameops::kOpTimeOver) {
        over(*room, other, kByTime);
    }
    return true;
}

// [room, contest, game, id1, nick1, level1, score1, id2, nick2, level2,
// score2, countdown, added, agreement, users]
void PeerRelayContest::schedule(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    Game game;
    game.contest = r.string(1);
    game.gmid = r.string(2);
    game.ids = {r.string(3), r.string(7)};
    game.nicks = {r.string(4), r.string(8)};
    game.levels = {r.integer(5), r.integer(9)};
    game.scores = {r.integer(6), r.integer(10)};
    // The last values may be absent: has() is asked first so that a shorter body still passes the
    // ok() check, with no countdown and both flags false.
    game.countdown = r.has(11) ? r.integer(11) : 0;
    game.added = r.has(12) && r.boolean(12);
    game.agreeing = r.has(13) && r.boolean(13);
    if (!r.ok() || game.countdown < 0 || game.countdown > kMaxCountdown) return;
    for (RelayLink* link : links)
        for (int seat = 0; seat < 2; ++seat)
            if (link->userId() == game.ids[size_t(seat)]) game.links[size_t(seat)] = link;
    const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded());
    // Stored before anything is sent, replacing any game already kept under this room number. What
    // follows works on the stored entry, not on the local copy.
    Game& put = games_[room] = game;
    toBoth(put, contestgameops::kOpRoomNotStarted, body);
    if (!put.agreeing) ready(room, put);
}

// 5006 [room, contest, agree] from the second player.
void PeerRelayContest::agreement(qint32 room, const RelayLink& from, const TKXGONETSERMessage& message) {
    // Relies on handle having just found the room, so the iterator is not checked for the end.
    const auto it = games_.find(room);
    BodyReader r(message);
    const bool agree = r.boolean(2);
    if (!r.ok() || !it->second.agreeing || from.userId() != it->second.ids[1]) return;
    it->second.agreeing = false;
    if (agree) {
        ready(room, it->second);
        return;
    }
    // Both players are told before the erase, since the links and the contest's name are read from
    // the entry.
    toBoth(it->second, contestgameops::kOpRefused,
           net::SequenceBuilder().integer(room).string(it->second.contest).build());
    games_.erase(it);
}

void PeerRelayContest::ready(qint32 room, Game& game) {
    if (game.countdown <= 0) {
        askGuess(room);
        return;
    }
    toBoth(game, contestgameops::kOpReady,
           net::SequenceBuilder().integer(room).integer(game.countdown).boolean(game.added).build());
    // The callback holds the room number, not the game, because the entry may be gone when it
    // fires; askGuess looks it up again. With timers_ as context, Qt drops the call once timers_
    // is destroyed.
    QTimer::singleShot(game.countdown * 1000, &timers_, [this, room] { askGuess(room); });
}

void PeerRelayContest::askGuess(qint32 room) {
    const auto it = games_.find(room);
    // A guess that came during the countdown has already started the game, so the question is no
    // longer sent.
    if (it == games_.end() || it->second.running) return;
    send(it->second.links[0], kServerType, contestgameops::kOpGuessAsked,
         net::SequenceBuilder().integer(room).boolean(true).build());
}

bool PeerRelayContest::start(qint32 room, Game& game, const RelayLink& guesser, bool guesserFirst) {
    const bool guesserIsOne = guesser.userId() == game.ids[0];
    // Equal flags pick the first player. If the second player guesses and guesserFirst is false,
    // both are false and ids[0] moves first; if it is true they differ and ids[1] does.
    game.first = guesserFirst == guesserIsOne ? game.ids[0] : game.ids[1];
    game.running = true;
    toAll(game, contestgameops::kOpStart,
          net::SequenceBuilder()
              .integer(room)
              .string(game.gmid)
              .string(game.first)
              .boolean(game.added)
              .integer(kBaseSeconds)
              .integer(0)
              .integer(kPeriodSeconds)
              .integer(kPeriods)
              .build());
    // Without a taker this is false and the game goes on here. The start frame has already gone
    // out by the time the taker is called.
    return taker_ && taker_(room, game.contest, game.gmid, game.ids, game.first == game.ids[0], kBaseSeconds, 0,
                            kPeriodSeconds, kPeriods);
}

// [room, mover, base, periods, [colour, x, y]]: echoed to both.
void PeerRelayContest::move(qint32 room, Game& game, const TKXGONETSERMessage& message) {
    Q_UNUSED(room);
    BodyReader r(message);
    const qint32 base = r.integer(2);
    const qint32 periods = r.integer(3);
    BodyReader point = r.sequence(4);
    const qint32 colour = point.integer(0);
    const qint32 x = point.integer(1);
    const qint32 y = point.integer(2);
    // A pass is exactly -1, -1; a point such as -1, 5 is neither a pass nor on the board and is
    // dropped without an echo.
    const bool pass = x == -1 && y == -1;
    const bool onBoard = x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
    if (!r.ok() || !point.ok() || (colour != 1 && colour != 2) || (!pass && !onBoard)) return;
    if (game.moves.size() >= kMaxMoves) return;
    game.moves.push_back({colour, x, y});
    // Colour 1 uses index 0 and colour 2 index 1. Only the stored clocks are clamped; the echo
    // carries the values as the mover sent them.
    game.times[size_t(colour - 1)] = std::clamp(base, 0, kBaseSeconds);
    game.periods[size_t(colour - 1)] = std::clamp(periods, 0, kPeriods);
    game.turn = colour == 1 ? 2 : 1;
    toAll(game, contestgameops::kOpStoneShown, TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()));
}

void PeerRelayContest::over(qint32 room, const QString& winner, const QString& score) {
    const auto it = games_.find(room);
    // The first result stands: a later claim for the same room changes nothing and is not
    // announced.
    if (it == games_.end() || it->second.over) return;
    // The room stays, over, for those who come into it later.
    it->second.over = true;
    it->second.winner = winner;
    it->second.score = score;
    toAll(it->second, contestgameops::kOpOver,
          net::SequenceBuilder().integer(room).string(winner).string(score).build());
}

void PeerRelayContest::toBoth(const Game& game, qint32 op, const SerObjectPtr& body) const {
    for (RelayLink* link : game.links) send(link, kServerType, op, body);
}

void PeerRelayContest::toAll(const Game& game, qint32 op, const SerObjectPtr& body) const {
    for (RelayLink* link : linksOf(game)) send(link, kServerType, op, body);
}

void PeerRelayContest::toOther(const Game& game, const RelayLink& from, qint32 op, const SerObjectPtr& body) const {
    for (RelayLink* link : linksOf(game))
        if (link != &from) send(link, kServerType, op, body);
}

void PeerRelayContest::dropped(const RelayLink& link) {
    for (auto& [room, game] : games_) {
        std::erase(game.watchers, &link);
        for (int seat = 0; seat < 2; ++seat) {
            if (game.links[size_t(seat)] != &link) continue;
            // Cleared before the notice goes out, so nothing is sent to the closed link. The drop
            // is counted even when the game is not running, but the notice is sent only during a
            // running game.
            game.links[size_t(seat)] = nullptr;
            ++game.drops[size_t(seat)];
            if (!game.running || game.over) continue;
            const SerObjectPtr body = net::SequenceBuilder()
                                          .integer(room)
                                          .string(game.ids[size_t(seat)])
                                          .string(game.nicks[size_t(seat)])
                                          .build();
            for (RelayLink* to : linksOf(game)) send(to, 0, hallops::kOpAwayNotice, body);
        }
    }
}

void PeerRelayContest::loggedIn(RelayLink& link) {
    for (auto& [room, game] : games_)
        for (int seat = 0; seat < 2; ++seat)
            if (!game.links[size_t(seat)] && game.ids[size_t(seat)] == link.userId()) {
                // A player who returns before the start just gets his seat back, so a guess
                // question still to come reaches him.
                game.links[size_t(seat)] = &link;
                std::erase(game.watchers, &link);
                if (game.running && !game.over) comeBack(room, game, seat);
            }
}

// [room, user, away1, away2, time1, time2, periods1, periods2, drops1,
// drops2, turn]: user 1's clock is black's when he moves first.
void PeerRelayContest::comeBack(qint32 room, Game& game, int seat) {
    // The returning player's program opens the room from its whole state.
    send(game.links[size_t(seat)], kServerType, contestgameops::kOpRoomState, runningState(room, game));
    // Turns colour order into user order. If ids[1] moves first, one is 1 and two is 0, so user 1
    // is given times[1], the clock of colour 2. The drops are kept by seat and need no such swap.
    const size_t one = game.first == game.ids[0] ? 0 : 1;
    const size_t two = 1 - one;
    toAll(game, contestgameops::kOpComeBack,
          net::SequenceBuilder()
              .integer(room)
              .string(game.ids[size_t(seat)])
              .boolean(false)
              .boolean(false)
              .integer(game.times[one])
              .integer(game.times[two])
              .integer(game.periods[one])
              .integer(game.periods[two])
              .integer(game.drops[0])
              .integer(game.drops[1])
              .integer(game.turn)
              .build());
}
