/*
 * Keeps relayed games, which an operator feeds move by move, and the broadcasts in which a
 * commentator shows such a game to watchers. handle strips the game's offset from the operation
 * and passes the frame on: relayFrame changes the stored game and pushes the change through
 * toBroadcasts, while broadcastFrame serves commentators and watchers. Games and broadcasts are
 * keyed by room numbers from the relay, whose room table holds their members. Enough state is
 * stored to send somebody who enters or returns the whole position at once. A lost connection
 * clears just the link, and the stored user id lets the same user take up the role again.
 */
#include "PeerRelayBroadcast.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

// The message type of the frames sendTo and refuseWith send; entries and exits in the hall use
// types 2 and 0 instead.
constexpr qint32 kAnswer = 1;
// The colours as they stand at the front of a stored pass.
constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
// In this mode the commentator's steps change his variation; in other modes they move the index in
// the game.
constexpr qint32 kModeStudy = 16;
// A game's information has exactly this many values; putInfo writes them flat into larger bodies,
// so another count would shift everything behind them.
constexpr int kInfoValues = 12;
// The answer to naming a commentator who is not online.
constexpr qint32 kUnknownUser = 1;
// Refusals, an error frame of operation -1.
constexpr qint32 kWrongPassword = 9003;
// Also the answer when the relay room is of another game or the request is malformed.
constexpr qint32 kNoSuchRoom = 9004;
// Sent when the operator has named a commentator and somebody else asks to open the broadcast.
constexpr qint32 kNotTheCommentator = 9010;
constexpr qint32 kBroadcastExists = 9012;
constexpr qint32 kGameOver = 9013;
// The hall: a room listed or changed (type 2), a room gone (type 0); the
// hall types of relay and broadcast rooms.
constexpr qint32 kHallRelayRoom = 9;
constexpr qint32 kHallBroadcastRoom = 5;
// The status kOpRelayOver leaves behind; 2 is a running game.
constexpr qint32 kGameOverState = 3;
// The most numbers of a move: chess's two squares and promotion code.
constexpr int kMostMoveNumbers = 5;

// The body is moved into the frame, so a body serves one link; callers that address several links
// build a new one for each.
void sendTo(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kAnswer, op, std::move(body)));
}

SerObjectPtr room(qint32 r) { return std::make_unique<TKXGONETSERIntegerObject>(r); }

SequenceBuilder roomAnswer(qint32 r, bool ok) { return std::move(SequenceBuilder().integer(r).boolean(ok)); }

SequenceBuilder pair(qint32 a, qint32 b) { return std::move(SequenceBuilder().integer(a).integer(b)); }

SequenceBuilder numbers(const std::vector<qint32>& values) {
    SequenceBuilder b;
    for (const qint32 v : values) b.integer(v);
    return b;
}

// The Integers of a nested Sequence (a move), at most five.
std::vector<qint32> readNumbers(BodyReader& r, int index) {
    // Numbers past the fifth are ignored, which bounds what one move can store.
    BodyReader inner = r.sequence(index);
    std::vector<qint32> values;
    for (int i = 0; i < inner.count() && i < kMostMoveNumbers; ++i) values.push_back(inner.integer(i));
    return values;
}

void refuseWith(RelayLink& to, qint32 code) {
    to.sendFrame(TKXGONETUtils::crt_Msg(kAnswer, hallops::kOpError, SequenceBuilder().integer(code).build()));
}

// The game of a relay or broadcast operation's base: Go, Chinese chess, chess.
qint32 gameOfBase(qint32 base) {
    // Base 0 is Go, and so is anything that is neither chess offset.
    return base == broadcastops::kIChessOffset ? 2 : base == broadcastops::kCChessOffset ? 1 : 0;
}

// A hall room record: number, type, users, game, the two players (nick,
// level, group), state, description, then voice, bet, contest game,
// take-back, locked, fee and group limit.
void sendRoomRecord(const std::vector<RelayLink*>& links, qint32 number, qint32 type, qint32 users, qint32 game,
                    const QString& first, const QString& second, qint32 state, const QString& note, bool locked) {
    for (RelayLink* link : links) {
        // Connections without a login have an empty user id and get no hall records.
        if (!link || link->userId().isEmpty()) continue;
        SequenceBuilder record;
        record.integer(number).integer(type).integer(users).integer(game);
        record.string(first).string(QString()).integer(0).string(second).string(QString()).integer(0);
        record.integer(state).string(note);
        record.boolean(false).integer(0).string(QString()).boolean(false).boolean(locked).boolean(false).integer(0);
        link->sendFrame(TKXGONETUtils::crt_Msg(2, hallops::kOpRoomChanged, record.build()));
    }
}

}  // namespace

// Returns a copy of the member list, empty for an unknown room, so a caller may loop over it while
// the relay's own list changes.
std::vector<RelayLink*> PeerRelayBroadcast::membersOf(const PeerRelay& relay, qint32 r) {
    const auto it = relay.rooms_.find(r);
    return it == relay.rooms_.end() ? std::vector<RelayLink*>{} : it->second.members;
}

// True means the frame is finished with here, which includes malformed frames and those from the
// wrong sender, dropped in silence. False leaves it to the caller; a commentator's board step also
// ends in false, after it has been noted.
bool PeerRelayBroadcast::handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    if (message.get_Msg_Type() != 0) return false;
    const qint32 raw = message.get_Head_Operation();
    // Entering a room has one operation for every game, so no base can be read from it.
    // operatorBack is tried first and gives false unless the sender is the returning operator of
    // that room.
    if (raw == hallops::kOpEnterRoom)
        return operatorBack(relay, from, message) || broadcastFrame(relay, from, raw, 0, message, links);
    // The chess offset is tested before the Chinese chess one, which works because it is the
    // larger: an operation of kOpRelayCreate + kCChessOffset + 3 fails the first test, passes the
    // second and becomes kOpRelayCreate + 3 with base kCChessOffset.
    const qint32 base = raw >= broadcastops::kOpRelayCreate + broadcastops::kIChessOffset ? broadcastops::kIChessOffset
                        : raw >= broadcastops::kOpRelayCreate + broadcastops::kCChessOffset
                            ? broadcastops::kCChessOffset
                            : 0;
    const qint32 op = raw - base;
    if (op >= broadcastops::kOpRelayCreate && op <= broadcastops::kOpRelayAuthorise)
        return relayFrame(relay, from, op, base, message, links);
    if (op >= broadcastops::kOpBocCreate && op <= broadcastops::kOpBocWatcherLeave)
        return broadcastFrame(relay, from, op, base, message, links);
    return false;
}

// Until the operator has sent the information, a blank set with the right kinds stands in, so
// bodies keep their layout and the hall can read values 0 and 3.
std::vector<PeerRelayBroadcast::Value> PeerRelayBroadcast::infoOf(const Game& game) {
    if (!game.info.empty()) return game.info;
    // Seven texts, then Go's three times, komi and other information, or
    // the chess games' four times and other information.
    std::vector<Value> empty(kInfoValues);
    // Values 7 to 9 are integers for Go and 7 to 10 for the chess games; the rest up to 11 are
    // texts.
    const int times = game.base != 0 ? 4 : 3;
    for (int i = 7; i < 7 + times; ++i) empty[size_t(i)].integer = true;
    return empty;
}

// The values go in flat, not as a nested sequence. In sendOpening they take places 2 to 13 after
// the two room numbers, so the status lands at 14.
void PeerRelayBroadcast::putInfo(SequenceBuilder& body, const Game& game) {
    for (const Value& v : infoOf(game)) {
        if (v.integer)
            body.integer(v.n);
        else
            body.string(v.s);
    }
}

// Handles the operator's frames and returns true on every path. Apart from creating a room, an
// operation needs the sender to be the game's present operator link.
bool PeerRelayBroadcast::relayFrame(PeerRelay& relay, RelayLink& from, qint32 op, qint32 base,
                                    const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    if (op == broadcastops::kOpRelayCreate) {
        const QString desc = r.string(0);
        if (!r.ok()) return true;
        // The operator is the room's first member, and the new number is the key of the game here
        // as well as of the room in the relay.
        const qint32 rm = relay.newRoom({&from});
        games_[rm].operatorLink = &from;
        games_[rm].operatorId = from.userId();
        games_[rm].base = base;
        games_[rm].note = desc;
        sendTo(&from, base + broadcastops::kOpRelayCreated,
               SequenceBuilder().integer(rm).string(desc).integer(0).build());
        listRelay(relay, rm, links);
        return true;
    }
    // Some operations send the room number as a bare integer, others as the first value of a
    // sequence; a body that is neither gives no room.
    const auto roomid = r.isSequence() ? std::optional<qint32>(r.integer(0)) : serInteger(message.MSG_Body.get());
    const auto it = roomid ? games_.find(*roomid) : games_.end();
    // An unknown room, another sender or an operation of another game is dropped without an
    // answer. The link is compared, not the user id, so an operator on a new connection must enter
    // the room again first.
    if (it == games_.end() || it->second.operatorLink != &from || it->second.base != base) return true;
    const qint32 rm = *roomid;
    Game& game = it->second;
    switch (op) {
    case broadcastops::kOpRelayInfo: {
        std::vector<Value> info(kInfoValues);
        for (int i = 0; i < kInfoValues; ++i) {
            Value& v = info[size_t(i)];
            // The kind is taken from the frame, so the viewers get each value back as the operator
            // sent it. Places are shifted by one because value 0 is the room.
            v.integer = r.kindAt(i + 1) == SER_TAG_INTEGER;
            if (v.integer)
                v.n = r.integer(i + 1);
            else
                v.s = r.string(i + 1);
        }
        // The values are gathered apart and stored once all were read, so a malformed frame leaves
        // the earlier information in place.
        if (!r.ok()) return true;
        game.info = info;
        sendTo(&from, base + broadcastops::answerOf(broadcastops::kOpRelayInfo), roomAnswer(rm, true).build());
        listRelay(relay, rm, links);
        toBroadcasts(relay, rm, broadcastops::kOpBocGameInfo, [&](qint32 bc) {
            SequenceBuilder b;
            b.integer(bc);
            putInfo(b, game);
            return b.build();
        });
        return true;
    }
    case broadcastops::kOpRelayStart:
        // Status 2 opens the game for moves, passes and take-backs, which are ignored in any other
        // status. The old moves must go, or later viewers would get them in front of the new ones.
        game.status = 2;
        game.moves.clear();
        game.result.clear();
        sendTo(&from, base + broadcastops::answerOf(broadcastops::kOpRelayStart), roomAnswer(rm, true).build());
        toBroadcasts(relay, rm, broadcastops::kOpBocGameStart, [](qint32 bc) { return room(bc); });
        listRelay(relay, rm, links);
        return true;
    case broadcastops::kOpRelayMove: {
        const Move move = readNumbers(r, 1);
        BodyReader first = r.sequence(2);
        BodyReader second = r.sequence(3);
        const qint32 clocks[4] = {first.integer(0), first.integer(1), second.integer(0), second.integer(1)};
        // Checked before anything is stored, so a bad frame changes neither moves nor clocks. The
        // operator gets no answer to moves, passes and take-backs; they just go to the broadcasts.
        if (!r.ok() || game.status != 2) return true;
        game.moves.push_back(move);
        std::copy(std::begin(clocks), std::end(clocks), game.clocks);
        toBroadcasts(relay, rm, broadcastops::kOpBocGameStone, [&](qint32 bc) {
            return SequenceBuilder()
                .integer(bc)
                .sequence(numbers(move))
                .sequence(pair(clocks[0], clocks[1]))
                .sequence(pair(clocks[2], clocks[3]))
                .build();
        });
        return true;
    }
    case broadcastops::kOpRelayPass:
        if (game.status != 2) return true;
        // A pass is stored as a move at -1, -1 so that take-backs and move counts include it. The
        // colour comes from the number of moves so far: none gives Black, five gives White.
        game.moves.push_back({qint32(game.moves.size() % 2 == 0 ? kBlack : kWhite), -1, -1});
        toBroadcasts(relay, rm, broadcastops::kOpBocGamePass, [](qint32 bc) { return room(bc); });
        return true;
    case broadcastops::kOpRelayRegret:
        // The check for an empty list is needed, as pop_back on an empty vector is undefined.
        if (game.status != 2 || game.moves.empty()) return true;
        game.moves.pop_back();
        toBroadcasts(relay, rm, broadcastops::kOpBocGameRegret, [](qint32 bc) { return room(bc); });
        return true;
    case broadcastops::kOpRelayOver: {
        const QString over = r.string(1);
        const QString other = r.string(2);
        if (!r.ok()) return true;
        game.status = 3;
        // Just the first text is kept for those who enter later; the second reaches the viewers
        // present now.
        game.result = over;
        sendTo(&from, base + broadcastops::answerOf(broadcastops::kOpRelayOver), roomAnswer(rm, true).build());
        toBroadcasts(relay, rm, broadcastops::kOpBocGameOver,
                     [&](qint32 bc) { return SequenceBuilder().integer(bc).string(over).string(other).build(); });
        listRelay(relay, rm, links);
        return true;
    }
    case broadcastops::kOpRelaySave:
        // Sets a flag and nothing else; the operator gets it back when he returns.
        game.saved = true;
        sendTo(&from, base + broadcastops::answerOf(broadcastops::kOpRelaySave), roomAnswer(rm, true).build());
        return true;
    case broadcastops::kOpRelayAuthorise: {
        // Only a user who is online may comment.
        const QString usid = r.string(1);
        if (!r.ok()) return true;
        const bool online = std::any_of(links.begin(), links.end(),
                                        [&](const RelayLink* link) { return link && link->userId() == usid; });
        // Naming somebody who is offline leaves an earlier choice of commentator in force.
        if (online) game.commentatorId = usid;
        sendTo(&from, base + broadcastops::kOpRelayAuthorised,
               SequenceBuilder().integer(rm).string(usid).integer(online ? 0 : kUnknownUser).build());
        return true;
    }
    case broadcastops::kOpRelayDeleteLeave:
        // The erase ends the life of game and it, so nothing below may use them; the room number
        // was copied beforehand.
        games_.erase(it);
        unlist(rm, links);
        return true;
    case broadcastops::kOpRelayMidInfo:
    case broadcastops::kOpRelayKeepLeave:
    default: return true;
    }
}

// Opens a broadcast of a relayed game and returns whether it did. The checks run in a fixed order
// and the first that fails sends its one error frame, before any room has been made.
bool PeerRelayBroadcast::createBroadcast(PeerRelay& relay, RelayLink& from, qint32 base, BodyReader& r,
                                         const std::vector<RelayLink*>& links) {
    // [relay room, description, locked, password]; the relay room alone will do.
    const qint32 relayRoom = r.integer(0);
    // A body of [7] alone therefore opens an unlocked broadcast of room 7 with no description.
    const QString note = r.has(1) ? r.string(1) : QString();
    const bool locked = r.has(2) && r.boolean(2);
    const QString password = r.has(3) ? r.string(3) : QString();
    const auto refuse = [&from](qint32 code) {
        refuseWith(from, code);
        return false;
    };
    const auto game = r.ok() ? games_.find(relayRoom) : games_.end();
    if (game == games_.end() || game->second.base != base) return refuse(kNoSuchRoom);
    const Game& g = game->second;
    // While no commentator is named, any user may open the broadcast.
    if (!g.commentatorId.isEmpty() && g.commentatorId != from.userId()) return refuse(kNotTheCommentator);
    if (std::any_of(broadcasts_.begin(), broadcasts_.end(),
                    [&](const auto& b) { return b.second.relayRoom == relayRoom; }))
        return refuse(kBroadcastExists);
    if (g.status == kGameOverState) return refuse(kGameOver);
    const qint32 bc = relay.newRoom({&from});
    Broadcast& b = broadcasts_[bc];
    b.relayRoom = relayRoom;
    b.commentator = &from;
    b.commentatorId = from.userId();
    b.note = note;
    // An empty password means an open broadcast, both on entry and in the hall record, so a
    // password sent without the lock is not kept.
    if (locked) b.password = password;
    sendOpening(relay, from, bc, b, true);
    listBroadcast(relay, bc, links);
    return true;
}

// For room entry base is 0 and means nothing; the answers then take the base from the relayed
// game.
bool PeerRelayBroadcast::broadcastFrame(PeerRelay& relay, RelayLink& from, qint32 op, qint32 base,
                                        const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    if (op == broadcastops::kOpBocCreate) {
        createBroadcast(relay, from, base, r, links);
        return true;
    }
    if (op == hallops::kOpEnterRoom) {
        const qint32 bc = r.integer(0);
        const auto it = broadcasts_.find(bc);
        // The relayed game must still exist, because sendOpening and commentatorBack fetch it with
        // at, which throws for a missing key.
        if (!r.ok() || it == broadcasts_.end() || !games_.count(it->second.relayRoom)) return false;
        // Goes by user id, so the commentator needs no password even on a new connection.
        const bool commentatorsOwn = from.userId() == it->second.commentatorId;
        if (!it->second.password.isEmpty() && !commentatorsOwn && r.string(1) != it->second.password) {
            refuseWith(from, kWrongPassword);
            return true;
        }
        auto& members = relay.rooms_[bc].members;
        const bool newcomer = std::find(members.begin(), members.end(), &from) == members.end();
        // True when the role is vacant after a pause or a lost connection. If the commentator's
        // link is still set, a second entry under his id is served as a watcher's.
        const bool commentatorBackNow = !it->second.commentator && from.userId() == it->second.commentatorId;
        // The others learn of a watcher who came (of the commentator by 1159).
        if (newcomer && !commentatorBackNow)
            for (RelayLink* link : members)
                sendTo(link, hallops::kOpUserEntered, SequenceBuilder().integer(bc).string(from.userId()).build());
        // Added after the others were told, so he gets no notice of his own entry, and before the
        // opening is sent, so its user list includes him.
        if (newcomer) members.push_back(&from);
        if (commentatorBackNow)
            commentatorBack(relay, from, bc, it->second);
        else
            sendOpening(relay, from, bc, it->second, false);
        // The hall record shows the number of members, which a repeated entry on the same link
        // does not change.
        if (newcomer) listBroadcast(relay, bc, links);
        return true;
    }
    // These three operations carry the broadcast's number as value 1; the others have it as value
    // 0 or as the bare body. -1 stands for a body without a number.
    const qint32 bc =
        op == broadcastops::kOpBocPause || op == broadcastops::kOpBocEnd || op == broadcastops::kOpBocWatcherLeave
            ? r.integer(1)
            : (r.isSequence() ? r.integer(0) : serInteger(message.MSG_Body.get()).value_or(-1));
    const auto it = broadcasts_.find(bc);
    if (!r.ok() || it == broadcasts_.end() || games_[it->second.relayRoom].base != base) return true;
    Broadcast& b = it->second;
    auto& members = relay.rooms_[bc].members;
    const auto watchers = [&] {
        std::vector<RelayLink*> w;
        for (RelayLink* link : members)
            if (link != b.commentator) w.push_back(link);
        return w;
    };
    switch (op) {
    case broadcastops::kOpBocDiagram: {
        if (&from != b.commentator) return true;
        // The id comes from one counter for all broadcasts. A malformed frame uses up a number
        // too, so ids can have gaps.
        Diagram d{r.integer(1), QString::number(nextDiagram_++), r.string(2), r.string(3), r.string(4), r.string(5)};
        if (!r.ok()) return true;
        b.diagrams.push_back(d);
        // The commentator is among the receivers and learns the diagram's new id this way.
        for (RelayLink* link : members)
            sendTo(link, base + broadcastops::shown(broadcastops::kOpBocDiagram),
                   SequenceBuilder()
                       .integer(bc)
                       .integer(d.stdidx)
                       .string(d.id)
                       .string(d.usid)
                       .string(d.qpinfo)
                       .string(d.admkinfo)
                       .string(d.note)
                       .build());
        return true;
    }
    case broadcastops::kOpBocPause:
    case broadcastops::kOpBocEnd:
        if (&from != b.commentator) return true;
        // The notice is one above the request, for pause and end alike.
        for (RelayLink* link : watchers()) sendTo(link, base + op + 1, room(bc));
        members.erase(std::remove(members.begin(), members.end(), &from), members.end());
        // After a pause the broadcast stays, with commentatorId kept, and that is how entering the
        // room later recognises him.
        b.commentator = nullptr;
        if (op == broadcastops::kOpBocEnd) {
            // From here b is gone; the number bc is a copy and still serves to take the room off
            // the hall list.
            broadcasts_.erase(it);
            unlist(bc, links);
        } else {
            listBroadcast(relay, bc, links);
        }
        return true;
    case broadcastops::kOpBocWatcherLeave: {
        const auto at = std::find(members.begin(), members.end(), &from);
        // The commentator cannot leave as a watcher; he has to pause or end the broadcast.
        if (&from == b.commentator || at == members.end()) return true;
        members.erase(at);
        // Comes after the removal so that the hall shows the lower count.
        listBroadcast(relay, bc, links);
        // The others learn who left.
        for (RelayLink* link : members)
            if (link)
                link->sendFrame(TKXGONETUtils::crt_Msg(0, hallops::kOpExitRoom,
                                                       SequenceBuilder().integer(bc).string(from.userId()).build()));
        return true;
    }
    default:
        // Board steps from anybody but the commentator stop here. His own are noted for later
        // entrants, and false then hands the frame back to the caller.
        if (&from != b.commentator) return true;
        noteBoardStep(op, message);
        return false;
    }
}

// Gives a returning operator his whole game. Go rooms, with base 0, other users and malformed
// bodies give false, and handle then tries the room as a broadcast.
bool PeerRelayBroadcast::operatorBack(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 rm = r.integer(0);
    const auto it = games_.find(rm);
    if (!r.ok() || it == games_.end() || it->second.base == 0 || from.userId() != it->second.operatorId) return false;
    Game& game = it->second;
    // The new connection replaces the old link even if that one is still set; without this,
    // relayFrame would drop his next moves.
    game.operatorLink = &from;
    auto& members = relay.rooms_[rm].members;
    if (std::find(members.begin(), members.end(), &from) == members.end()) members.push_back(&from);
    SequenceBuilder body;
    body.integer(rm);
    putInfo(body, game);
    // The room and the twelve information values come first, so the status is value 13 and the
    // moves, as the last value, are 19.
    body.integer(game.status).boolean(game.saved).string(game.result).string(game.commentatorId);
    body.sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
    SequenceBuilder moves;
    for (const Move& m : game.moves) moves.sequence(numbers(m));
    body.sequence(moves);
    sendTo(&from, game.base + broadcastops::kOpRelayComeAgain, body.build());
    return true;
}

// Keeps the commentator's board in step with what the watchers see, so that sendOpening can show
// it to a latecomer. broadcastFrame must have found the broadcast before, since the lookup here
// would create a missing one.
void PeerRelayBroadcast::noteBoardStep(qint32 op, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 bc = r.isSequence() ? r.integer(0) : serInteger(message.MSG_Body.get()).value_or(-1);
    Broadcast& b = broadcasts_[bc];
    switch (op) {
    case broadcastops::kOpBocMode:
        b.mode = r.integer(1);
        b.index = r.integer(2);
        // A change of mode starts from a clean board: variation and marks belong to the mode just
        // left.
        b.variation.clear();
        b.marks.clear();
        break;
    case broadcastops::kOpBocStone: {
        const Move m = readNumbers(r, 1);
        if (r.ok()) b.variation.push_back(m);
        break;
    }
    case broadcastops::kOpBocMark: {
        BodyReader p = r.sequence(1);
        const Mark m{p.string(0), p.integer(1), p.integer(2)};
        if (r.ok()) b.marks.push_back(m);
        break;
    }
    case broadcastops::kOpBocClearMarks: b.marks.clear(); break;
    case broadcastops::kOpBocToStart:
        // In study the start is the position where the variation began, so its moves go and the
        // index stays.
        if (b.mode == kModeStudy)
            b.variation.clear();
        else
            b.index = 0;
        break;
    default:
        // Relies on the step operations being numbered without a break from kOpBocBack to
        // kOpBocJump. Outside study the frame carries the index reached, which is taken as it is,
        // not worked out from the step.
        if (op >= broadcastops::kOpBocBack && op <= broadcastops::kOpBocJump && b.mode != kModeStudy) {
            b.index = r.integer(1);
        } else if ((op == broadcastops::kOpBocBack || op == broadcastops::kOpBocBack5) && b.mode == kModeStudy) {
            const size_t drop = op == broadcastops::kOpBocBack ? 1 : 5;
            // Stops at the beginning: five back from seven moves leaves two, from three leaves
            // none. The test comes before the subtraction because size_t would wrap round below
            // zero.
            b.variation.resize(b.variation.size() > drop ? b.variation.size() - drop : 0);
        }
        break;
    }
}

// Sends a change in the game to the members of its broadcasts, the commentator included. op comes
// without the game's offset, which is added here; body is called per link because the number
// differs by broadcast and sendTo uses the body up.
void PeerRelayBroadcast::toBroadcasts(PeerRelay& relay, qint32 relayRoom, qint32 op,
                                      const std::function<SerObjectPtr(qint32)>& body) {
    const qint32 base = games_[relayRoom].base;
    for (const auto& [bc, b] : broadcasts_) {
        if (b.relayRoom != relayRoom) continue;
        for (RelayLink* link : membersOf(relay, bc)) sendTo(link, base + op, body(bc));
    }
}

// Sends the whole position. The commentator who has just opened the broadcast gets the shorter
// form, without mode, variation, marks, users or result; everybody else gets the watcher's form.
void PeerRelayBroadcast::sendOpening(const PeerRelay& relay, RelayLink& to, qint32 bc, const Broadcast& b,
                                     bool commentator) const {
    const Game& game = games_.at(b.relayRoom);
    SequenceBuilder body;
    body.integer(b.relayRoom).integer(bc);
    putInfo(body, game);
    body.integer(game.status);
    SequenceBuilder moves;
    for (const Move& m : game.moves) moves.sequence(numbers(m));
    SequenceBuilder diagrams = diagramList(b);
    if (commentator) {
        body.sequence(moves)
            .sequence(pair(game.clocks[0], game.clocks[1]))
            .sequence(pair(game.clocks[2], game.clocks[3]));
        body.sequence(diagrams);
        sendTo(&to, game.base + broadcastops::kOpBocCreated, body.build());
        return;
    }
    // The commentator's id is empty while he is away, so a watcher can enter a paused broadcast.
    body.string(b.commentator ? b.commentator->userId() : QString()).string(QString()).integer(0);
    body.integer(b.mode).integer(b.index);
    SequenceBuilder variation;
    for (const Move& m : b.variation) variation.sequence(numbers(m));
    SequenceBuilder marks;
    for (const Mark& m : b.marks) marks.sequence(SequenceBuilder().string(m.label).integer(m.x).integer(m.y));
    SequenceBuilder users = userList(relay, bc);
    body.sequence(variation).sequence(marks).sequence(users).sequence(moves).sequence(diagrams);
    body.sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
    body.string(game.result);
    sendTo(&to, game.base + broadcastops::kOpBocLookOnRoom, body.build());
}

// Gives the role back to its user and sends him the game, the users and the diagrams; the stored
// variation and marks are not part of this body. The other members then learn who returned.
void PeerRelayBroadcast::commentatorBack(const PeerRelay& relay, RelayLink& to, qint32 bc, Broadcast& b) {
    b.commentator = &to;
    const Game& game = games_.at(b.relayRoom);
    SequenceBuilder body;
    body.integer(b.relayRoom).integer(bc);
    putInfo(body, game);
    body.integer(game.status);
    SequenceBuilder users = userList(relay, bc), moves, diagrams = diagramList(b);
    for (const Move& m : game.moves) moves.sequence(numbers(m));
    body.sequence(users).sequence(moves).sequence(diagrams);
    body.sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
    body.string(game.result);
    sendTo(&to, game.base + broadcastops::kOpBocComeAgain, body.build());
    for (RelayLink* link : membersOf(relay, bc))
        if (link != &to)
            sendTo(link, game.base + broadcastops::kOpBocComeAgainLookOn,
                   SequenceBuilder().integer(bc).string(to.userId()).build());
}

// Unlike the frame that shows a new diagram, these entries leave out its usid.
SequenceBuilder PeerRelayBroadcast::diagramList(const Broadcast& b) {
    SequenceBuilder diagrams;
    for (const Diagram& d : b.diagrams)
        diagrams.sequence(
            SequenceBuilder().integer(d.stdidx).string(d.id).string(d.qpinfo).string(d.admkinfo).string(d.note));
    return diagrams;
}

SequenceBuilder PeerRelayBroadcast::userList(const PeerRelay& relay, qint32 bc) {
    SequenceBuilder users;
    for (RelayLink* link : membersOf(relay, bc)) users.string(link->userId());
    return users;
}

// Clears the raw pointers to a connection that is going away, and so must run before the link is
// destroyed. The games and broadcasts stay, as do the user ids that let their owners return; the
// relay's member lists are not touched.
void PeerRelayBroadcast::dropped(const RelayLink& link) {
    for (auto& [rm, game] : games_)
        if (game.operatorLink == &link) game.operatorLink = nullptr;
    for (auto& [bc, b] : broadcasts_)
        if (b.commentator == &link) b.commentator = nullptr;
}

void PeerRelayBroadcast::loggedIn(const PeerRelay& relay, RelayLink& to) const {
    // listRelay lists a game's broadcasts as well, so one pass over the games covers both.
    for (const auto& [rm, game] : games_) listRelay(relay, rm, {&to});
}

// Lists the relay room and then its broadcasts, whose records show the same players and status and
// would otherwise go stale when the operator changes them.
void PeerRelayBroadcast::listRelay(const PeerRelay& relay, qint32 rm, const std::vector<RelayLink*>& links) const {
    const auto it = games_.find(rm);
    if (it == games_.end()) return;
    const Game& game = it->second;
    const std::vector<Value> info = infoOf(game);
    // Information values 0 and 3 serve as the two players' names; a relay room is never shown as
    // locked.
    sendRoomRecord(links, rm, kHallRelayRoom, qint32(membersOf(relay, rm).size()), gameOfBase(game.base), info[0].s,
                   info[3].s, game.status, game.note, false);
    for (const auto& [bc, b] : broadcasts_)
        if (b.relayRoom == rm) listBroadcast(relay, bc, links);
}

void PeerRelayBroadcast::listBroadcast(const PeerRelay& relay, qint32 bc, const std::vector<RelayLink*>& links) const {
    const auto it = broadcasts_.find(bc);
    // Players and status come from the relayed game, description and lock from the broadcast. If
    // either is missing there is nothing to list.
    const auto game = it == broadcasts_.end() ? games_.end() : games_.find(it->second.relayRoom);
    if (game == games_.end()) return;
    const std::vector<Value> info = infoOf(game->second);
    sendRoomRecord(links, bc, kHallBroadcastRoom, qint32(membersOf(relay, bc).size()), gameOfBase(game->second.base),
                   info[0].s, info[3].s, game->second.status, it->second.note, !it->second.password.isEmpty());
}

// Tells the logged-in connections that a room is gone; removing the stored game or broadcast is
// the caller's part.
void PeerRelayBroadcast::unlist(qint32 room, const std::vector<RelayLink*>& links) {
    for (RelayLink* link : links)
        if (link && !link->userId().isEmpty())
            link->sendFrame(
                TKXGONETUtils::crt_Msg(0, hallops::kOpRoomClosed, std::make_unique<TKXGONETSERIntegerObject>(room)));
}
