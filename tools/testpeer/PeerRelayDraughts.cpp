/*
 * Carries draughts games between connected clients, from the invitation to the offer of another
 * game, and keeps one record per room for them. Frames come in through handle, which forwards them
 * to the room's members or passes them to start, move or over. A proposal of conditions has to
 * come before the start, because start ignores a room without them. While the record's running
 * flag is set, moves, clocks, absences and requests are noted in it; over clears the flag, so
 * later reports of an end are ignored. dropped, loggedIn and absentLoses share the record's list
 * of missing players, and sendEntry describes the room from the same record.
 */
#include "PeerRelayDraughts.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/DraughtsOps.h"
#include "client/net/HallOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

#include <algorithm>
#include <functional>

namespace {

// States of a room that a user enters.
constexpr qint32 kStateNone = 0;
// sendEntry picks one of these states from the running flag and the stored result.
constexpr qint32 kStateRunning = 3;
constexpr qint32 kStateOver = 4;
// Elements of the conditions record.
constexpr int kConsultGameType = 1;
constexpr int kConsultTakeBacks = 2;
// Positions are counted from 0 in the proposed conditions. Code that reads one of them uses 0 when
// the reader reports a failure.
constexpr int kConsultBaseTime = 10;
// Head type of the frames that send builds; the away notice in dropped goes out with type 0
// instead.
constexpr qint32 kAnswerType = 1;

// A null link or body sends nothing, so callers can pass the result of userLink straight in. The
// body is moved into the frame, so one body serves one receiver.
void send(RelayLink* to, qint32 op, SerObjectPtr body) {
    if (to && body) to->sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, op, std::move(body)));
}

// Null when the user has no connection in the list. If an id appears twice, the first connection
// is taken.
RelayLink* userLink(const std::vector<RelayLink*>& links, const QString& id) {
    for (RelayLink* l : links)
        if (l->userId() == id) return l;
    return nullptr;
}

}  // namespace

PeerRelayDraughts::PeerRelayDraughts() = default;
PeerRelayDraughts::~PeerRelayDraughts() = default;

// True means the frame is finished with, including a malformed one that had no effect; false
// leaves it to the caller.
bool PeerRelayDraughts::handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                               const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    BodyReader r(message);
    // Every member of the room in element 0 but the sender (or with it).
    const auto toRoom = [&](qint32 room, bool withSender, qint32 outOp, const std::function<SerObjectPtr()>& body) {
        // Without a member list for the room nothing is sent. The body is built anew for each
        // receiver because send consumes it.
        const std::vector<RelayLink*>* members = membersIn(relay, room);
        if (!members) return;
        for (RelayLink* link : *members)
            if (withSender || link != &from) send(link, outOp, body());
    };
    switch (op) {
    case draughtsops::kOpApply:
        // The body is a bare user id. The asked user gets the same kind of frame with the
        // applicant's id in its place; if he is not connected, the applicant hears nothing from
        // here.
        if (const auto asked = serString(message.MSG_Body.get()))
            send(userLink(links, *asked), draughtsops::kOpApplied,
                 std::make_unique<TKXGONETSERStringObject>(from.userId()));
        return true;
    case draughtsops::kOpApplyAnswer: {
        // The id changes direction here: the frame names the applicant, and the applicant receives
        // the id of the one who answered.
        const qint32 code = r.integer(0);
        const QString applicant = r.string(1);
        if (r.ok())
            send(userLink(links, applicant), draughtsops::kOpAnswered,
                 net::SequenceBuilder().integer(code).string(from.userId()).boolean(false).build());
        return true;
    }
    case draughtsops::kOpGameType: {
        const qint32 kind = r.integer(0);
        RelayLink* other = userLink(links, r.string(1));
        // The lookup above runs before the reads are checked, so its result counts only after ok.
        // A user naming himself is refused, since a room needs two different players.
        if (!r.ok() || !other || other == &from) return true;
        const qint32 room = newGameRoom(relay, {&from, other}, kChessTypeDraughts);
        // The sender becomes the owner and the named user the challenger. sendEntry shows these
        // two as the players until a start fixes who moves first.
        games_[room].owner = from.userId();
        games_[room].challenger = other->userId();
        for (RelayLink* link : {&from, other})
            send(link, draughtsops::kOpRoomMade,
                 net::SequenceBuilder()
                     .integer(room)
                     .integer(kind)
                     .string(from.userId())
                     .string(other->userId())
                     .build());
        return true;
    }
    case draughtsops::kOpConsult: {
        const qint32 room = r.integer(0);
        if (!r.ok()) return true;
        // A later proposal replaces the earlier one, so start uses the last. The encoded form is
        // kept because each frame carrying the conditions needs its own decoded copy.
        games_[room].conditions = message.MSG_Body->get_Encoded();
        // The others get the proposal unchanged under the next operation number.
        toRoom(room, false, op + 1,
               [&] { return TKXGONETSERCodeUtils::decodeSEROBJ(message.MSG_Body->get_Encoded()); });
        return true;
    }
    case draughtsops::kOpFirstUser: start(relay, message); return true;
    // The move is recorded before the frame is handed back, so the clock and the move list are
    // already updated when it is forwarded.
    case draughtsops::kOpMove: move(relay, message); return false;  // the rows forward it
    case draughtsops::kOpTakeBack:
    case draughtsops::kOpDraw: {
        const auto room = serInteger(message.MSG_Body.get());
        // The request is counted when asked, whatever the answer, and only in a running game.
        // loggedIn later reports these counts to a returning player. The request is forwarded even
        // when nothing was counted.
        if (const auto game = room ? games_.find(*room) : games_.end(); game != games_.end() && game->second.running)
            game->second.counts.add(from.userId(), op == draughtsops::kOpTakeBack ? PeerPlayerCounts::kTakeBacks
                                                                                  : PeerPlayerCounts::kDraws);
        if (room)
            toRoom(*room, false,
                   op == draughtsops::kOpTakeBack ? draughtsops::kOpTakeBackAsked : draughtsops::kOpDrawAsked,
                   [&] { return net::SequenceBuilder().integer(*room).string(from.userId()).build(); });
        return true;
    }
    case draughtsops::kOpTakeBackAnswer:
    case draughtsops::kOpDrawAnswer:
    case draughtsops::kOpRematch: {
        const qint32 room = r.integer(0);
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        const qint32 out = op == draughtsops::kOpTakeBackAnswer ? draughtsops::kOpTakeBackAnswered
                           : op == draughtsops::kOpDrawAnswer   ? draughtsops::kOpDrawAnswered
                                                                : draughtsops::kOpRematchAnswered;
        // A draw answer goes back to its sender too, while the other two answers reach only the
        // other members.
        toRoom(room, op == draughtsops::kOpDrawAnswer, out,
               [&] { return net::SequenceBuilder().integer(room).string(from.userId()).boolean(agree).build(); });
        // The answer is sent first, so members see the acceptance before the game-over frame.
        if (op == draughtsops::kOpDrawAnswer && agree) over(relay, room, QStringLiteral("ST"));
        return true;
    }
    case draughtsops::kOpSurrender:
    case draughtsops::kOpTimeOut:
    case draughtsops::kOpOwnWin:
    case draughtsops::kOpOwnLoss:
    case draughtsops::kOpRuleDraw: {
        const auto room = serInteger(message.MSG_Body.get());
        // A game ends once: both players may report the same position.
        const auto game = room ? games_.find(*room) : games_.end();
        // over clears running, so the second of two reports about the same end stops here.
        if (game == games_.end() || !game->second.running) return true;
        // Result codes: L a resignation, T a time-out, M a side without a
        // piece or a move; R (a rule violation) the relay never decides.
        QString code = QStringLiteral("SEQ");
        // The sender is the loser in both a resignation and a time-out. If the first player
        // resigns the code is WL-, if the second does it is WL+. A rule draw keeps the SEQ set
        // above.
        if (op == draughtsops::kOpSurrender) code = codeFor(*room, from.userId(), "L", false);
        if (op == draughtsops::kOpTimeOut) code = codeFor(*room, from.userId(), "T", false);
        // A side without a piece or a move lost on the board.
        if (op == draughtsops::kOpOwnWin || op == draughtsops::kOpOwnLoss)
            code = codeFor(*room, from.userId(), "M", op == draughtsops::kOpOwnWin);
        // The code must be worked out before this call, from the players stored at the start.
        over(relay, *room, code);
        return true;
    }
    case draughtsops::kOpCreateRoom:
        // This room begins with the sender as its single member, unlike the room made for an
        // accepted pair.
        send(&from, draughtsops::kOpRoomCreated,
             std::make_unique<TKXGONETSERIntegerObject>(newGameRoom(relay, {&from}, kChessTypeDraughts)));
        return true;
    default: return false;
    }
}

// 40015 [room, first user] starts the game for every member with the
// conditions last proposed.
void PeerRelayDraughts::start(PeerRelay& relay, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const QString first = r.string(1);
    const std::vector<RelayLink*>* members = membersIn(relay, room);
    Game& game = games_[room];
    // A start without proposed conditions is dropped silently, as the time and the started frame
    // both come from them.
    if (!r.ok() || !members || game.conditions.isEmpty()) return;
    QString second;
    // The opponent is the first member in list order whose id differs from the first player's;
    // members after him do not change the choice.
    for (RelayLink* link : *members)
        if (second.isEmpty() && link->userId() != first) second = link->userId();
    game.first = first;
    game.second = second;
    game.running = true;
    // The room may have played before, so moves, absences and counts must not carry over. The last
    // result stays, and sendEntry checks running before it.
    game.moves.clear();
    game.missing.clear();
    game.counts.clear();
    // The decoded object is held in a local because the reader is given only a raw pointer to it.
    const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    BodyReader c(conditions.get());
    const qint32 base = c.integer(kConsultBaseTime);
    // Both sides get the same base time, or 0 when it cannot be read.
    game.times[0] = game.times[1] = c.ok() ? base : 0;
    game.clock.start(game.times[0], 0, 0, 0, relay.nowMs());
    for (RelayLink* link : *members)
        send(link, draughtsops::kOpStarted,
             net::SequenceBuilder()
                 .integer(room)
                 .string(first)
                 .string(second)
                 .value(TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions))
                 .build());
    // Reported after the started frames have gone out to the members.
    gameStarted(relay, room, first, second);
}

// The code is written from the first player's side, who has white: plus when white wins, minus
// when white loses. If the second player loses, white and playerWins are both false, hence equal,
// and the sign is plus. If the first player reports his own win, both are true and the code is
// WM+.
QString PeerRelayDraughts::codeFor(qint32 room, const QString& player, const char* reason, bool playerWins) const {
    const auto it = games_.find(room);
    const bool white = it != games_.end() && it->second.first == player;
    const bool whiteWins = white == playerWins;
    return QStringLiteral("W") + QLatin1String(reason) + (whiteWins ? QLatin1Char('+') : QLatin1Char('-'));
}

// 40020 [room, user, seconds left, move]: the move and the mover's clock.
void PeerRelayDraughts::move(const PeerRelay& relay, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 left = r.integer(2);
    const QString text = r.string(3);
    const auto it = games_.find(room);
    if (!r.ok() || it == games_.end() || !it->second.running) return;
    // The side follows from the number of recorded moves, not from the user named in the frame:
    // with 3 moves recorded, 3 % 2 is 1, the second player. The count must be taken before the new
    // move is appended.
    const int side = int(it->second.moves.size() % 2);
    // times holds the value as of the last move, which loggedIn sends; clock gets it too and runs
    // on, which sendEntry reads.
    it->second.times[side] = left;
    it->second.clock.moved(side, left, 0, relay.nowMs());
    it->second.moves.push_back(text);
}

// The game keeps running when a player goes away; he is marked missing until he returns or the
// opponent claims the win through absentLoses.
void PeerRelayDraughts::dropped(PeerRelay& relay, const RelayLink& link) {
    const QString id = link.userId();
    for (auto& [room, game] : games_) {
        if (!game.running || (id != game.first && id != game.second)) continue;
        // Noted before the member list is looked up, so a return or a claim works even when there
        // is nobody to tell.
        game.missing.push_back(id);
        game.counts.add(id, PeerPlayerCounts::kDrops);
        const std::vector<RelayLink*>* members = membersIn(relay, room);
        if (!members) continue;
        // The lost connection may still be in the list, so it is skipped.
        for (RelayLink* other : *members)
            if (other != &link)
                other->sendFrame(TKXGONETUtils::crt_Msg(
                    0, hallops::kOpAwayNotice,
                    net::SequenceBuilder().integer(room).string(id).string(relay.nicknameOf(id)).build()));
    }
}

// Returns the id of the player who loses by absence, or an empty string when the claim does not
// hold.
QString PeerRelayDraughts::absentLoses(PeerRelay& relay, qint32 room, const QString& claimant) {
    const auto it = games_.find(room);
    if (it == games_.end() || !it->second.running) return {};
    Game& game = it->second;
    const auto isMissing = [&game](const QString& player) {
        return std::find(game.missing.begin(), game.missing.end(), player) != game.missing.end();
    };
    // A claimant who is neither player gives an empty loser, and the claim fails below.
    const QString loser = claimant == game.first ? game.second : claimant == game.second ? game.first : QString();
    // The claimant must be present and the opponent missing; with both marked missing nobody wins.
    if (loser.isEmpty() || isMissing(claimant) || !isMissing(loser)) return {};
    game.missing.clear();
    // The absent side loses as on time: when the second player is away, the code is WT+.
    over(relay, room, codeFor(room, loser, "T", false));
    return loser;
}

void PeerRelayDraughts::loggedIn(PeerRelay& relay, RelayLink& link) {
    const QString id = link.userId();
    for (auto& [room, game] : games_) {
        const auto gone = std::find(game.missing.begin(), game.missing.end(), id);
        // A game that ended during the absence is passed over, so the user is not put back into
        // its room here.
        if (!game.running || gone == game.missing.end()) continue;
        // Removed before the frames are built, so the flags sent to the others already show him as
        // present.
        game.missing.erase(gone);
        std::vector<RelayLink*>& members = membersToChange(relay, room);
        // A copy taken before he is added: the others get the short notice, he gets the full
        // state.
        const std::vector<RelayLink*> others = members;
        members.push_back(&link);
        const auto isMissing = [&missing = game.missing](const QString& player) {
            return std::find(missing.begin(), missing.end(), player) != missing.end();
        };
        net::SequenceBuilder moves;
        for (const QString& m : game.moves) moves.string(m);
        net::SequenceBuilder users;
        // Built after he was added, so the list he receives includes himself.
        for (RelayLink* member : members) users.string(member->userId());
        const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
        BodyReader c(conditions.get());
        const qint32 takeBacks = c.integer(kConsultTakeBacks);
        // The times are those after the last move, not reduced by the time since. The take-backs
        // left are worked out from the agreed number and his own count, with 0 agreed when the
        // conditions cannot be read.
        send(&link, draughtsops::kOpOwnComeBack,
             net::SequenceBuilder()
                 .integer(room)
                 .integer(game.times[0])
                 .integer(game.times[1])
                 .string(game.owner)
                 .string(game.challenger)
                 .boolean(game.first == game.owner)
                 .integer(game.counts.takeBacksLeft(id, c.ok() ? takeBacks : 0))
                 .integer(game.counts.of(id, PeerPlayerCounts::kDraws))
                 .value(TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions))
                 .sequence(moves)
                 .sequence(users)
                 .build());
        // Both absence flags are sent, because the opponent may be away as well: if both left and
        // the first returns, the flags are false and true.
        for (RelayLink* other : others)
            send(other, draughtsops::kOpComeBack,
                 net::SequenceBuilder()
                     .integer(room)
                     .string(id)
                     .boolean(isMissing(game.first))
                     .boolean(isMissing(game.second))
                     .integer(game.times[0])
                     .integer(game.times[1])
                     .integer(game.counts.of(game.first, PeerPlayerCounts::kDrops))
                     .integer(game.counts.of(game.second, PeerPlayerCounts::kDrops))
                     .integer(0)
                     .build());
    }
}

// A room without a game record still gets the game-over frame, but the record, the end report and
// the rematch question are skipped.
void PeerRelayDraughts::over(PeerRelay& relay, qint32 room, const QString& code) {
    const auto game = games_.find(room);
    if (game != games_.end()) {
        // Cleared before anything is sent, so the game already counts as ended for whatever
        // follows.
        game->second.running = false;
        game->second.clock.stop(relay.nowMs());
        game->second.result = code;
    }
    const std::vector<RelayLink*>* members = membersIn(relay, room);
    if (!members) return;
    for (RelayLink* link : *members)
        send(link, draughtsops::kOpGameOver,
             net::SequenceBuilder().integer(room).string(QString()).string(code).build());
    // White moves first: "+" is the first player's win.
    if (game != games_.end()) gameEnded(relay, room, winnerOfResult(code, game->second.first, game->second.second));
    // Another game with the same colours; a refusal (40051) reaches the others as 40052.
    if (askRematch_ && game != games_.end()) {
        const SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game->second.conditions);
        BodyReader c(conditions.get());
        const qint32 kind = c.integer(kConsultGameType);
        // Only the two players are asked; other members have just received the result. The frame
        // names the same first player again.
        for (RelayLink* link : *members)
            if (link->userId() == game->second.first || link->userId() == game->second.second)
                send(
                    link, draughtsops::kOpRematchAsked,
                    net::SequenceBuilder().integer(room).string(game->second.first).integer(c.ok() ? kind : 0).build());
    }
}

// 40102: the room, its state, the players, the clocks as they stand now, the last result, the conditions, the users and
// the moves.
bool PeerRelayDraughts::sendEntry(const PeerRelay& relay, RelayLink& to, qint32 room) const {
    const auto it = games_.find(room);
    const std::vector<RelayLink*>* members = membersIn(relay, room);
    // Nothing is sent and false is returned when the room has no record, no member list or no
    // conditions yet.
    if (it == games_.end() || !members || it->second.conditions.isEmpty()) return false;
    const Game& game = it->second;
    // Before the first start there is no first player, so owner and challenger stand in. Both
    // lines test the same field, so the two pairs are never mixed.
    const QString first = game.first.isEmpty() ? game.owner : game.first;
    const QString second = game.first.isEmpty() ? game.challenger : game.second;
    net::SequenceBuilder users;
    for (const RelayLink* link : *members) users.string(link->userId());
    net::SequenceBuilder moves;
    for (const QString& m : game.moves) moves.string(m);
    // Running is tested first because a result from an earlier game may still be stored.
    // Conditions proposed but no game started gives 0, a game under way 3, a finished one 4.
    const qint32 state = game.running ? kStateRunning : game.result.isEmpty() ? kStateNone : kStateOver;
    const auto [firstNick, firstLevel] = relay.playerOf(first, kChessTypeDraughts);
    const auto [secondNick, secondLevel] = relay.playerOf(second, kChessTypeDraughts);
    // Read once, so both clocks are measured at the same moment.
    const qint64 now = relay.nowMs();
    // A running game shows the clocks counted down to now; otherwise the stored times are sent.
    send(&to, draughtsops::kOpEntry,
         net::SequenceBuilder()
             .integer(room)
             .integer(state)
             .string(game.owner)
             .string(game.challenger)
             .string(QString())
             .string(firstNick)
             .integer(firstLevel)
             .string(secondNick)
             .integer(secondLevel)
             .boolean(first == game.owner)
             .integer(game.running ? game.clock.left(0, now).base : game.times[0])
             .integer(game.running ? game.clock.left(1, now).base : game.times[1])
             .integer(0)
             .string(game.result)
             .value(TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions))
             .sequence(users)
             .sequence(moves)
             .sequence(net::SequenceBuilder())
             .build());
    return true;
}
