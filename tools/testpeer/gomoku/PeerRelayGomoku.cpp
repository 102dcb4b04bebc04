/*
 * Relays gomoku messages between the peer's clients and keeps one game record per room in games_,
 * so that a later entrant or a returning player can be told how the game stands. A message enters
 * through handle, which updates the record and passes the body on to the room's members, usually
 * under the request's operation plus one. A game needs a consult body first, then start sets it
 * running, moves change its stones and clock, and every finish goes through end. Players who lose
 * their link stay in the record's missing list until they log in again or their opponent claims
 * the win.
 */
#include "PeerRelayGomoku.h"

#include "tools/testpeer/PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/gomoku/net/GomokuOps.h"
#include "client/net/HallOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

#include <algorithm>

namespace {

// Game states as sendEntry reports them; a room whose first game has not started yet gets 0
// instead.
constexpr qint32 kPlaying = 3;
constexpr qint32 kFinished = 4;

// Deep copy by encoding and decoding again. A body is given away with the frame that carries it,
// so each receiver needs a copy of its own; null stays null.
SerObjectPtr copyOf(const TKXGONETSERObject* value) {
    return value ? TKXGONETSERCodeUtils::decodeSEROBJ(value->get_Encoded()) : nullptr;
}

// A null link or body sends nothing, so callers can pass the result of linkOf or copyOf straight
// on.
void sendTo(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
}

// Null when no link carries that user id, for example when the user has gone.
RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

}  // namespace

// True means the message was dealt with, even when its body was malformed or its room unknown and
// nothing came of it. False, for another message type or an unlisted operation, leaves it to the
// caller.
bool PeerRelayGomoku::handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                             const std::vector<RelayLink*>& links) {
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    // Items are read first and ok() is asked afterwards, so values read here must not be acted on
    // until that check has passed.
    BodyReader r(message);
    switch (op) {
    case gomokuops::kOpApply:
        if (const auto asked = serString(message.MSG_Body.get()))
            sendTo(linkOf(links, *asked), gomokuops::kOpApplied,
                   std::make_unique<TKXGONETSERStringObject>(from.userId()));
        return true;
    case gomokuops::kOpApplyAnswer: {
        const qint32 code = r.integer(0);
        const QString applicant = r.string(1);
        if (r.ok())
            sendTo(linkOf(links, applicant), gomokuops::kOpAnswered,
                   net::SequenceBuilder().integer(code).string(from.userId()).boolean(false).build());
        return true;
    }
    case gomokuops::kOpGameType: pair(relay, from, message, links); return true;
    case gomokuops::kOpConsult:
    case gomokuops::kOpColours: {
        const qint32 room = r.integer(0);
        if (!r.ok()) return true;
        // Keeps the whole proposal, since start reads the times from it and later bodies embed it.
        // The index operator creates the room's record if there is none yet; a newer proposal
        // replaces the older one.
        if (op == gomokuops::kOpConsult) games_[room].consult = copyOf(message.MSG_Body.get());
        // Unlike a proposal, a choice of colours does not create a record; it is only stored for a
        // room that has one.
        if (op == gomokuops::kOpColours && games_.count(room)) {
            games_[room].first = r.string(2);
            games_[room].second = r.string(3);
        }
        // A proposal goes to the others only, while the choice of colours also goes back to its
        // sender.
        for (RelayLink* link : membersOf(relay, room))
            if (link != &from || op == gomokuops::kOpColours) sendTo(link, op + 1, copyOf(message.MSG_Body.get()));
        return true;
    }
    case gomokuops::kOpFirstUser: start(relay, message); return true;
    case gomokuops::kOpMove: move(relay, from, message, false); return true;
    case gomokuops::kOpDelete: move(relay, from, message, true); return true;
    case gomokuops::kOpTakeBack:
    case gomokuops::kOpDraw: {
        const auto room = serInteger(message.MSG_Body.get());
        if (!room) return true;
        // The clock stands still while the opponent thinks about the request; the answer releases
        // it. The request is counted when it is made, whether or not it is granted, and only in a
        // running game.
        if (const auto it = games_.find(*room); it != games_.end()) {
            it->second.clock.hold(relay.nowMs());
            if (it->second.running)
                it->second.counts.add(from.userId(), op == gomokuops::kOpTakeBack ? PeerPlayerCounts::kTakeBacks
                                                                                  : PeerPlayerCounts::kDraws);
        }
        for (RelayLink* link : membersOf(relay, *room))
            if (link != &from)
                sendTo(link, op + 1, net::SequenceBuilder().integer(*room).string(from.userId()).build());
        return true;
    }
    // [room, own id]: the second player's forbidden-point claim was wrong;
    // the game goes on and only the count changes.
    case gomokuops::kOpWrongClaim: {
        // Only the second player's claim counts, and only while the game runs; nobody else is
        // told.
        const auto it = games_.find(r.integer(0));
        if (r.ok() && it != games_.end() && it->second.running && from.userId() == it->second.second)
            it->second.counts.add(from.userId(), PeerPlayerCounts::kWrongClaims);
        return true;
    }
    case gomokuops::kOpTakeBackAnswer:
    case gomokuops::kOpDrawAnswer: {
        const qint32 room = r.integer(0);
        const bool agree = r.boolean(1);
        if (!r.ok()) return true;
        // Both sides get the answer, the one who gave it included.
        for (RelayLink* link : membersOf(relay, room))
            sendTo(link, op + 1, net::SequenceBuilder().integer(room).string(from.userId()).boolean(agree).build());
        const auto it = games_.find(room);
        if (it != games_.end()) it->second.clock.release(relay.nowMs());
        // An agreed take-back removes the last two stones, one of each side in normal play: 5
        // stones become 3. With fewer than two the list is emptied, because the unsigned size
        // would wrap around in the subtraction.
        if (agree && it != games_.end() && op == gomokuops::kOpTakeBackAnswer)
            it->second.stones.resize(it->second.stones.size() >= 2 ? it->second.stones.size() - 2 : 0);
        // This must come after the answer has been relayed, so that clients see the agreement
        // before the game's end.
        if (agree && op == gomokuops::kOpDrawAnswer) end(relay, room, from.userId(), QStringLiteral("ST"));
        return true;
    }
    case gomokuops::kOpSurrender:
    case gomokuops::kOpTimeOver:
    case gomokuops::kOpFive:
    case gomokuops::kOpOverline:
    case gomokuops::kOpForbidden:
    case gomokuops::kOpRuleDraw: {
        const auto room = serInteger(message.MSG_Body.get());
        // An unreadable room number and a room without a record both end up at end(), so one test
        // covers both.
        const auto it = room ? games_.find(*room) : games_.end();
        if (it == games_.end()) return true;
        const Game& g = it->second;
        // The sender counts as the causer of the result. For a five that is the winner, for a
        // surrender or a time-out the loser; the forbidden-point and rule-draw codes are the same
        // whoever reports them.
        const QString& by = from.userId();
        // Result codes: L a surrender, T a time-out, M a five, R black's
        // forbidden point; the last sign tells the winner ("+" white).
        const QString code = op == gomokuops::kOpSurrender  ? endCode(g, by, "WL", false)
                             : op == gomokuops::kOpTimeOver ? endCode(g, by, "WT", false)
                             : op == gomokuops::kOpFive     ? endCode(g, by, "WM", true)
                             : op == gomokuops::kOpRuleDraw ? QStringLiteral("SEQ")
                                                            : QStringLiteral("WR+");
        end(relay, *room, by, code);
        return true;
    }
    case gomokuops::kOpCreateRoom: {
        // The creator is the owner from the start, but the challenger stays empty until paired
        // fills it in.
        const qint32 room = createOwnRoom(relay, from, message, kChessTypeGomoku);
        games_[room].owner = from.userId();
        sendTo(&from, gomokuops::kOpRoomCreated, std::make_unique<TKXGONETSERIntegerObject>(room));
        return true;
    }
    default: return false;
    }
}

// Sets the two players of a room that already has a record; other rooms are left alone, without
// creating one.
void PeerRelayGomoku::paired(qint32 room, const QString& owner, const QString& challenger) {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    it->second.owner = owner;
    it->second.challenger = challenger;
}

// The first player is black. If black surrenders, causerWins is false and the code is "WL+", a win
// for white; if black reports a five, causerWins is true and the code is "WM-".
QString PeerRelayGomoku::endCode(const Game& game, const QString& byUser, const char* kind, bool causerWins) const {
    const bool causerBlack = byUser == game.first;
    const bool whiteWins = causerWins ? !causerBlack : causerBlack;
    return QLatin1String(kind) + (whiteWins ? u'+' : u'-');
}

// 50005 [type, asked user] from the applicant once the asked user accepted:
// a room for both, the asked user its owner and so its first member (the
// re-pairing after a game names the first member the owner).
void PeerRelayGomoku::pair(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                           const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 type = r.integer(0);
    RelayLink* other = r.ok() ? linkOf(links, r.string(1)) : nullptr;
    // Nothing happens when the asked user is not connected or is the applicant himself.
    if (!other || other == &from) return;
    const qint32 room = newGameRoom(relay, {other, &from}, kChessTypeGomoku);
    Game& game = games_[room];
    game.owner = other->userId();
    game.challenger = from.userId();
    for (RelayLink* link : {&from, other})
        sendTo(link, gomokuops::kOpPaired,
               net::SequenceBuilder().integer(room).integer(type).string(game.owner).string(game.challenger).build());
}

void PeerRelayGomoku::start(PeerRelay& relay, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const QString first = r.string(1);
    const auto it = games_.find(room);
    // Without an agreed proposal there are no times to start from, so the request is dropped.
    if (!r.ok() || it == games_.end() || !it->second.consult) return;
    Game& g = it->second;
    g.first = first;
    g.second = first == g.owner ? g.challenger : g.owner;
    // The list begins with one stone before any move arrives, so deletion index 1 means this
    // stone.
    g.stones = {{7, 7, 1}};
    g.running = true;
    // Clears what the previous game in the room left behind; the proposal, owner and challenger
    // are kept.
    g.over = false;
    g.chosen = false;
    g.counts.clear();
    BodyReader c(g.consult.get());
    // Both sides get the same time and periods, from items 10 and 13 of the proposal.
    for (int side = 0; side < 2; ++side) {
        g.times[side] = c.integer(10);
        g.periods[side] = c.integer(13);
    }
    // The first user lays the opening stones.
    g.clock.start(g.times[0], g.periods[0], c.integer(12), 0, relay.nowMs());
    for (RelayLink* link : membersOf(relay, room)) {
        net::SequenceBuilder body;
        body.integer(room).string(g.first).string(g.second).value(copyOf(g.consult.get()));
        sendTo(link, gomokuops::kOpStart, body.build());
    }
    gameStarted(relay, room, g.first, g.second);
}

// Handles a laid stone and the deletion of one alike: items 0, 2 and 3 are the room, the time and
// the periods left, and item 4 is either the stone or an index.
void PeerRelayGomoku::move(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message, bool deletion) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 time = r.integer(2);
    const qint32 periods = r.integer(3);
    if (!r.ok()) return;
    if (const auto it = games_.find(room); it != games_.end()) {
        Game& g = it->second;
        // Side 0 is the first player; any other sender is taken as side 1.
        const int side = from.userId() == g.first ? 0 : 1;
        // The sender's own figures are adopted, and the clock is set to them too, so stored and
        // running times agree after each move.
        g.times[side] = time;
        g.periods[side] = periods;
        g.clock.moved(side, time, periods, relay.nowMs());
        if (deletion) {
            const qint32 index = r.integer(4);
            // The index counts from 1: with 5 stones, 1 to 5 are valid and 5 erases the element at
            // offset 4. ok() is asked again because item 4 was read after the first check.
            if (r.ok() && index >= 1 && index <= qint32(g.stones.size()))
                g.stones.erase(g.stones.begin() + (index - 1));
            g.chosen = true;
        } else {
            BodyReader s = r.sequence(4);
            const Stone stone{s.integer(0), s.integer(1), s.integer(2)};
            if (r.ok()) g.stones.push_back(stone);
        }
    }
    // The body is relayed unchanged to every member, the sender included, even if the room has no
    // record here.
    for (RelayLink* link : membersOf(relay, room))
        sendTo(link, deletion ? gomokuops::kOpDelete + 1 : gomokuops::kOpMove + 1, copyOf(message.MSG_Body.get()));
}

void PeerRelayGomoku::end(PeerRelay& relay, qint32 room, const QString& byUser, const QString& code) {
    const auto it = games_.find(room);
    // Only the first report ends a game. When both clients report the same finish, the second
    // finds running already false and neither sends a second result nor counts the game twice.
    if (it == games_.end() || !it->second.running) return;
    it->second.running = false;
    it->second.clock.stop(relay.nowMs());
    it->second.over = true;
    it->second.result = code;
    for (RelayLink* link : membersOf(relay, room))
        sendTo(link, gomokuops::kOpOver, net::SequenceBuilder().integer(room).string(byUser).string(code).build());
    // Black moves first; "+" is white's win.
    gameEnded(relay, room, winnerOfResult(code, it->second.second, it->second.first));
}

// Describes the room as it stands to one user who enters. False means there is no record for the
// room and nothing was sent.
bool PeerRelayGomoku::sendEntry(const PeerRelay& relay, RelayLink& to, qint32 room) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return false;
    const Game& g = it->second;
    net::SequenceBuilder users;
    for (RelayLink* link : membersOf(relay, room)) users.string(link->userId());
    net::SequenceBuilder stones;
    for (const Stone& s : g.stones) stones.sequence(net::SequenceBuilder().integer(s.x).integer(s.y).integer(s.colour));
    // Before the first game the owner takes the first seat.
    const QString& firstId = g.first.isEmpty() ? g.owner : g.first;
    const QString& secondId = g.first.isEmpty() ? g.challenger : g.second;
    const bool ownerFirst = firstId == g.owner;
    const auto [firstNick, firstLevel] = relay.playerOf(firstId, kChessTypeGomoku);
    const auto [secondNick, secondLevel] = relay.playerOf(secondId, kChessTypeGomoku);
    const qint64 now = relay.nowMs();
    // In a running game the time left is worked out for this moment; otherwise the stored figures
    // from the last move or start are shown.
    const PeerGameClock::Side first = g.running ? g.clock.left(0, now) : PeerGameClock::Side{g.times[0], g.periods[0]};
    const PeerGameClock::Side second = g.running ? g.clock.left(1, now) : PeerGameClock::Side{g.times[1], g.periods[1]};
    net::SequenceBuilder body;
    body.integer(room)
        .integer(g.running ? kPlaying
                 : g.over  ? kFinished
                           : 0)
        .string(g.owner)
        .string(g.challenger)
        .string(QString())
        .string(firstNick)
        .integer(firstLevel)
        .string(secondNick)
        .integer(secondLevel)
        .boolean(ownerFirst)
        .integer(first.base)
        .integer(second.base)
        .integer(first.periods)
        .integer(second.periods)
        .integer(0)
        .integer(0)
        .boolean(g.chosen)
        .string(g.result);
    if (g.consult) {
        body.value(copyOf(g.consult.get()));
    } else {
        // No game yet: the room's conditions as they stand before any proposal.
        constexpr qint32 kBoardSize = 15;
        constexpr qint32 kFriendly = 2;
        constexpr qint32 kBlack = 1;
        // Has 14 items, so the highest index that start reads from a proposal, 13, exists here
        // too.
        body.sequence(net::SequenceBuilder()
                          .integer(room)
                          .integer(kFriendly)
                          .integer(0)
                          .integer(kBlack)
                          .integer(0)
                          .integer(kBoardSize)
                          .integer(0)
                          .integer(0)
                          .boolean(false)
                          .boolean(false)
                          .integer(0)
                          .integer(0)
                          .integer(0)
                          .integer(0));
    }
    body.sequence(users).sequence(stones).sequence(net::SequenceBuilder());
    sendTo(&to, gomokuops::kOpEntry, body.build());
    return true;
}

// The game goes on without the lost player: he is noted as missing, the drop is counted, and the
// other members are told. Rooms where he only watches or no game is running are skipped.
void PeerRelayGomoku::dropped(PeerRelay& relay, const RelayLink& link) {
    const QString id = link.userId();
    for (auto& [room, g] : games_) {
        if (!g.running || (id != g.first && id != g.second)) continue;
        g.missing << id;
        g.counts.add(id, PeerPlayerCounts::kDrops);
        for (RelayLink* other : membersOf(relay, room))
            if (other != &link)
                other->sendFrame(TKXGONETUtils::crt_Msg(
                    0, hallops::kOpAwayNotice,
                    net::SequenceBuilder().integer(room).string(id).string(relay.nicknameOf(id)).build()));
    }
}

// Gives the claimant the win when the opponent is missing, and returns the loser's id. It is empty
// if no game runs, the claimant is missing himself or is not one of the two players, or the
// opponent is present. An absent black player gives "WT+".
QString PeerRelayGomoku::absentLoses(PeerRelay& relay, qint32 room, const QString& claimant) {
    const auto it = games_.find(room);
    if (it == games_.end() || !it->second.running || it->second.missing.contains(claimant)) return {};
    Game& g = it->second;
    const QString loser = claimant == g.first ? g.second : claimant == g.second ? g.first : QString();
    if (loser.isEmpty() || !g.missing.contains(loser)) return {};
    g.missing.removeAll(loser);
    end(relay, room, loser, endCode(g, loser, "WT", false));
    return loser;
}

// Takes a returning player back into each running game he is missing from: he gets the full state,
// the others a shorter notice.
void PeerRelayGomoku::loggedIn(PeerRelay& relay, RelayLink& link) {
    const QString id = link.userId();
    for (auto& [room, g] : games_) {
        if (!g.running || !g.missing.contains(id)) continue;
        g.missing.removeAll(id);
        // Copied before the returning link joins the members, so that the notice below does not go
        // to the returning player; the users list read afterwards does include him.
        const std::vector<RelayLink*> others = membersOf(relay, room);
        membersToChange(relay, room).push_back(&link);
        net::SequenceBuilder users;
        for (RelayLink* member : membersOf(relay, room)) users.string(member->userId());
        net::SequenceBuilder stones;
        for (const Stone& s : g.stones)
            stones.sequence(net::SequenceBuilder().integer(s.x).integer(s.y).integer(s.colour));
        BodyReader c(g.consult.get());
        // Item 2 of the proposal is the number of take-backs allowed; if it can't be read, 0 is
        // used below.
        const qint32 takeBacks = c.integer(2);
        net::SequenceBuilder own;
        own.integer(room)
            .integer(g.times[0])
            .integer(g.times[1])
            .integer(g.periods[0])
            .integer(g.periods[1])
            .string(g.owner)
            .string(g.challenger)
            .boolean(g.first == g.owner)
            .integer(g.counts.takeBacksLeft(id, c.ok() ? takeBacks : 0))
            .integer(g.counts.of(id, PeerPlayerCounts::kDraws))
            .integer(g.counts.of(g.second, PeerPlayerCounts::kWrongClaims))
            .boolean(g.chosen)
            .value(copyOf(g.consult.get()))
            .sequence(stones)
            .sequence(users);
        sendTo(&link, gomokuops::kOpOwnComeBack, own.build());
        // The returning player has already been taken off the missing list, so his flag is false
        // here and the other one is true only if that player is still away.
        for (RelayLink* other : others) {
            net::SequenceBuilder back;
            back.integer(room)
                .string(id)
                .boolean(g.missing.contains(g.first))
                .boolean(g.missing.contains(g.second))
                .integer(g.times[0])
                .integer(g.times[1])
                .integer(g.periods[0])
                .integer(g.periods[1])
                .integer(g.counts.of(g.first, PeerPlayerCounts::kDrops))
                .integer(g.counts.of(g.second, PeerPlayerCounts::kDrops))
                .integer(g.counts.of(g.second, PeerPlayerCounts::kWrongClaims))
                .integer(0)
                .boolean(g.chosen);
            sendTo(other, gomokuops::kOpComeBack, back.build());
        }
    }
}
