/*
 * Takes each frame a client sends to the test peer and either answers it, passes it on to the
 * others in the room, or leaves it to the script. The frame runs through a fixed chain of parts
 * until one claims it; room requests are handled here, and the table of relayRows() is tried last.
 * The room map is the shared state: its member order decides who owns a room and who its two
 * players are. After each frame the hall lists are refreshed from that map. The constructor ties
 * the parts together with callbacks, so that one purse, one clock and one set of user records
 * serve them all. Dropped connections and finished logins are passed on to the parts in an order
 * that matters.
 */
#include "PeerRelay.h"
#include "PeerRelayRows.h"
#include "PeerRecordsDraughts.h"
#include "PeerRelayDraughts.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"
#include "client/net/HallOps.h"

#include <QStringList>

#include <algorithm>

namespace {

using At = RelayRoomAt;

// Refusal codes.
constexpr qint32 kWrongPassword = 9003;
constexpr qint32 kNoSuchRoom = 9004;
// ready() takes the first two members of a room as its players; later members count as onlookers.
constexpr size_t kPlayers = 2;
constexpr qint32 kChatType = 2;
// A chat frame with this in place of a room number goes to all open links, see forward().
constexpr qint32 kHallChat = -1;
// The room tabs a program opens at most.
constexpr size_t kRoomTabs = 5;
constexpr qint32 kRewardWon = 1;
// Also what both players get when a game ends without a winner.
constexpr qint32 kRewardOther = 0;

// Reads the room number from the place the row names, or gives nothing when it can't be read, and
// forward() then leaves the frame unhandled.
std::optional<qint32> roomOf(const TKXGONETSERObject* body, At at) {
    if (at == At::Body) return serInteger(body);
    BodyReader r(body);
    if (at == At::First) {
        const qint32 room = r.integer(0);
        return r.ok() ? std::optional<qint32>(room) : std::nullopt;
    }
    // An answer carries the room either bare, as in [0, 100], or as the head of a nested sequence,
    // as in [0, [100, ...]]; both give 100.
    if (r.kindAt(1) == SER_TAG_INTEGER) return r.integer(1);
    BodyReader inner = r.sequence(1);
    const qint32 room = inner.integer(0);
    return r.ok() ? std::optional<qint32>(room) : std::nullopt;
}

// Makes a fresh object by decoding the encoded bytes again. The message keeps its own body, while
// each frame sent takes ownership of the one it is given, so each recipient needs a copy. Null
// stays null.
SerObjectPtr copyOf(const TKXGONETSERObject* value) {
    return value ? TKXGONETSERCodeUtils::decodeSEROBJ(value->get_Encoded()) : nullptr;
}

// The platform type of a contest manager.
constexpr qint32 kManagerType = 8;
// The board contests accept this type alone as a judge, while isManager() and the judge of
// contest_ accept both types.
constexpr qint32 kContestManagerType = 9;

// Finds the open connection of a user, the first one if several carry the same id; null when he is
// not connected.
RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& userId) {
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == userId; });
    return it == links.end() ? nullptr : *it;
}

// A null link or body sends nothing, so callers can pass the result of linkOf() or copyOf()
// without a check of their own.
void sendTo(RelayLink* link, qint32 type, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

}  // namespace

// The table is built once, on the first call, and lives as long as the program, so the span handed
// out stays valid. dispatch() takes the first row that matches, so a game's row wins over an equal
// one of the other rooms.
std::span<const RelayRow> relayRows() {
    static const std::vector<RelayRow> rows = [] {
        std::vector<RelayRow> all;
        // The games' rows in game order, then the other rooms'.
        for (const auto& table :
             {std::span<const RelayRowsOf>(kGameRelayRows), std::span<const RelayRowsOf>(kRoomKindRelayRows)})
            for (const RelayRowsOf rowsOf : table) {
                const std::span<const RelayRow> rows = rowsOf();
                all.insert(all.end(), rows.begin(), rows.end());
            }
        return all;
    }();
    return rows;
}

// The result tells the caller whether the frame is done with: false leaves the answer to the
// script. The hall refresh runs in both cases, since a handler may have changed the rooms.
bool PeerRelay::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const bool relayed = dispatch(from, message, links);
    refreshHall(links);
    // After the login's own answer: the next frame of a client brings it the contests.
    if (message.get_Head_Operation() != hallops::kOpLogin) userContests_.announce(links);
    return relayed;
}

// Builds the hall's view of the rooms anew from rooms_, listed rooms only. Of a password the hall
// learns just that there is one.
void PeerRelay::refreshHall(const std::vector<RelayLink*>& links) {
    std::vector<PeerHallLists::GameRoom> listed;
    for (const auto& [number, room] : rooms_)
        if (room.listed)
            listed.push_back({number, room.game, room.members, room.note, room.password.has_value(), room.seats,
                              room.playing, room.kind});
    hall_.refresh(listed, links);
}

// The callbacks set here hold this, as those in the member initializers do, so the relay must stay
// at one address for its whole life.
PeerRelay::PeerRelay() {
    // nowMs() reads this timer when no clock is set, and the elapsed time of a timer never started
    // is undefined.
    started_.start();
    // Gives a user's group and his role in it, or 0 and 0 when he is in no group or not among its
    // members.
    hall_.setGroupOf([this](const QString& id) -> std::pair<qint32, qint32> {
        const qint32 gid = groups_.groupOf(id);
        const PeerGroups::Group* g = gid ? groups_.group(gid) : nullptr;
        if (!g) return {0, 0};
        const auto member = g->members.find(id);
        if (member == g->members.end()) return {0, 0};
        return {gid, member->second.role};
    });
    // The two currencies live in different parts: copper in the contest scheduler, diamonds in the
    // economy. Code that pays or charges copper has to go through the scheduler's book, or the
    // balances drift apart.
    hall_.setPurseOf([this](const QString& id) {
        return std::pair<qint64, qint64>{contestScheduler_.copperOf(id), economy_.diamondsOf(id)};
    });
    // The Go books ask for a player by id alone, so the game is fixed here; the chess books serve
    // several games and name theirs.
    goGames_.setSources([this] { return nowMs(); }, [this](const QString& id) { return playerOf(id, kChessTypeGo); });
    chessBooks_.setSources([this] { return nowMs(); },
                           [this](const QString& id, qint32 game) { return playerOf(id, game); });
    rewardRooms_.setTakeItem([this](const QString& id, qint32 item) { return economy_.take(id, item); });
    contest_.setPlayerLevel([this](const QString& id, qint32 game) { return hall_.gameLevelOf(id, game); });
    // Offers a contest game to the board contests in turn. The first that takes it keeps it, and
    // false tells contest_ that none did.
    contest_.setTaker([this](qint32 room, const QString& contest, const QString& game,
                             const std::array<QString, 2>& ids, bool user1First, qint32 base, qint32 step,
                             qint32 periodSeconds, qint32 periods) {
        for (PeerRelayBoardContest* c : boardContests())
            if (c->take(room, contest, game, ids, user1First, base, step, periodSeconds, periods)) return true;
        return false;
    });
    contest_.setJudge([this](const QString& id) {
        const qint32 type = hall_.platformTypeOf(id);
        return type == kManagerType || type == kContestManagerType;
    });
    // The schedulers learn each end that no player's frame tells.
    const auto ended = [this](const peergames::Ended& end, const std::vector<RelayLink*>& links) {
        // All four schedulers hear of each end, whichever contest the game belongs to.
        contestScheduler_.gameEnded(end, links);
        groupScoreRounds_.gameEnded(end, links);
        leagueScheduler_.gameEnded(end, links);
        userContests_.gameEnded(end, links);
    };
    contest_.setJudged(ended);
    for (PeerRelayBoardContest* c : boardContests()) {
        c->setJudge([this](const QString& id) { return hall_.platformTypeOf(id) == kContestManagerType; });
        c->setEnded(ended);
    }
    mail_.setGroupMail(
        [this](const QString& sender, const QStringList& to, qint64 cost, const std::vector<RelayLink*>& links) {
            return groups_.chargeGroupMail(sender, to, cost, links);
        });
    mail_.setIsManager([this](const QString& id) { return isManager(id); });
    groups_.setPurse({[this](const QString& id) { return contestScheduler_.copperOf(id); },
                      [this](const QString& id, qint64 c) { contestScheduler_.setCopper(id, c); },
                      [this](RelayLink& link) { economy_.sendBalances(link); }});
    roomBets_.setTakeItem([this](const QString& id, qint32 item) { return economy_.take(id, item); });
    roomBets_.setOwnCount([this](RelayLink& link, qint32 item) { economy_.sendOwnCount(link, item); });
    // A room that rooms_ does not hold is treated as a Go room, so the bets still get a level.
    roomBets_.setLevelIn([this](const QString& id, qint32 room) {
        const auto it = rooms_.find(room);
        return hall_.gameLevelOf(id, it == rooms_.end() ? kChessTypeGo : it->second.game);
    });
    // Only the Go books are tied to the start and end of a game here; the listener turns their
    // reports into the relay's own bookkeeping of seats, bets and rewards.
    goGames_.setListener(
        [this](qint32 room, const QString& black, const QString& white) { gameStarted(room, black, white); },
        [this](qint32 room, const QString& winner, const std::vector<RelayLink*>&) { gameEnded(room, winner); });
}

// Looks the game up in the rows of the game parts; the pointer stays owned by its row, and null
// means the game has no part.
PeerGameRelay* PeerRelay::gamePart(qint32 game) const {
    const auto it = std::find_if(gameParts_.begin(), gameParts_.end(),
                                 [game](const PeerGameRelayRow& row) { return row.game == game; });
    return it == gameParts_.end() ? nullptr : it->part.get();
}

void PeerRelay::askDraughtsRematch(bool ask) {
    // The cast gives null both for a missing part and for one of another class, and the wish is
    // then dropped.
    if (auto* draughts = dynamic_cast<PeerRelayDraughts*>(gamePart(kChessTypeDraughts))) draughts->setAskRematch(ask);
}

bool PeerRelay::isManager(const QString& userId) const {
    const qint32 type = hall_.platformTypeOf(userId);
    return type == kManagerType || type == kContestManagerType;
}

void PeerRelay::gameStarted(qint32 room, const QString& first, const QString& second) {
    // Bets are opened before the room is looked up, so they also open for a room that rooms_ does
    // not hold.
    roomBets_.gameStarted(room, first, second);
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    // The room record's first player is the one who moves first: black in Go
    // and gomoku, red or white in the others.
    it->second.seats = {first, second};
    // While this is set, waitingRoom() passes the room over. The seats stay after the end of the
    // game, because the rewards are paid by them.
    it->second.playing = true;
}

void PeerRelay::gameEnded(qint32 room, const QString& winner) {
    const auto it = rooms_.find(room);
    if (it != rooms_.end()) it->second.playing = false;
    // Bets are settled before the rewards are paid, both in the same copper. A room already gone
    // settles with no members and pays no reward.
    roomBets_.gameEnded(room, winner, it == rooms_.end() ? std::vector<RelayLink*>() : it->second.members);
    if (it != rooms_.end()) rewardPlayers(room, it->second, winner);
}

// 40 [room, 1 won or 0, copper, diamonds] to each player still in the room;
// the books take the reward too.
void PeerRelay::rewardPlayers(qint32 room, const Room& books, const QString& winner) {
    const auto [copper, diamonds] = gameReward_;
    // Only when both amounts are 0 is nothing paid or sent. With 0 copper and 5 diamonds the
    // players still get their frame.
    if (copper <= 0 && diamonds <= 0) return;
    for (RelayLink* link : books.members) {
        const QString id = link->userId();
        // Passes over onlookers, who have no seat, and links without an id. As the id is never
        // empty below, an empty winner matches nobody and both players are sent 0.
        if (id.isEmpty() || std::find(books.seats.begin(), books.seats.end(), id) == books.seats.end()) continue;
        // With a reward of 50 copper and no diamonds, a player who has 100 copper ends with 150,
        // and the winner in room 100 is sent [100, 1, 50, 0].
        contestScheduler_.setCopper(id, contestScheduler_.copperOf(id) + copper);
        economy_.setDiamonds(id, economy_.diamondsOf(id) + diamonds);
        net::SequenceBuilder body;
        body.integer(room).integer(id == winner ? kRewardWon : kRewardOther).integer(copper).integer(diamonds);
        sendTo(link, 1, hallops::kOpGameReward, body.build());
    }
}

// Counts the rooms in rooms_ that hold this very connection; rooms kept by the contest parts are
// not counted.
size_t PeerRelay::roomTabsOf(const RelayLink& link) const {
    return size_t(std::count_if(rooms_.begin(), rooms_.end(), [&](const auto& room) {
        const auto& members = room.second.members;
        return std::find(members.begin(), members.end(), &link) != members.end();
    }));
}

void PeerRelay::tellChessWatchers(qint32 room, const std::array<QString, 2>& players, qint32 watchersOp,
                                  const QString& userId, std::optional<bool> agreed) {
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    for (RelayLink* link : it->second.members) {
        // Players are told apart from onlookers by user id, not by their place in the room.
        if (std::find(players.begin(), players.end(), link->userId()) != players.end()) continue;
        net::SequenceBuilder body;
        body.integer(room).string(userId);
        // A request has no verdict yet and goes out as [room, user]; an answer adds its Boolean as
        // a third element.
        if (agreed) body.boolean(*agreed);
        link->sendFrame(TKXGONETUtils::crt_Msg(2, watchersOp, body.build()));
    }
}

// Offers the frame to the parts in a fixed order, and the first to return true ends the search. A
// new part has to stand before any part or table row that would claim the same operation.
bool PeerRelay::dispatch(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    const qint32 type = message.get_Msg_Type();
    // Sees each frame before any part can claim it and cut the chain short, so the chess books
    // miss none.
    chessBooks_.observe(from, message);
    if (managers_.handle(from, message, links)) return true;
    if (mail_.handle(from, message, links)) return true;
    if (groups_.handle(from, message, links)) return true;
    if (school(from, message)) return true;
    if (broadcast_.handle(*this, from, message, links)) return true;
    if (webBroadcast_.handle(*this, from, message, links)) return true;
    if (servePDRecords(from, message)) return true;
    if (rewardRooms_.handle(from, message)) return true;
    if (hall_.handle(from, message)) return true;
    if (userLinks_.handle(from, message, links)) return true;
    if (hallReady_.handle(from, message, links)) return true;
    if (servers_.handle(from, message, links)) return true;
    // Asked before profiles_.handle() gets the same frame, so that it reflects the state from
    // before that call.
    const bool profileDue = profiles_.scriptOp(from, message) == hallops::kOpLogin && op == hallops::kOpProfile;
    if (profiles_.handle(from, message)) return true;
    if (claimAbsent(from, message)) return true;
    switch (op) {
    case hallops::kOpLogin:
        // From here on the connection is known by this id, which linkOf() and the room frames rely
        // on. The login still counts as not handled, so the script answers it.
        if (const auto id = serString(BodyReader(message).value(0))) from.setUserId(*id);
        [[fallthrough]];
    case hallops::kOpProfile:
        if (op == hallops::kOpProfile && !(profileDue && profiles_.profileOf(from.userId()))) return false;
        return false;  // the script answers the login, also after a profile
    case hallops::kOpApply: apply(from, message, links); return true;
    case hallops::kOpApplyAnswer: answer(from, message, links); return true;
    case hallops::kOpGameKind: pair(from, message, links); return true;
    case hallops::kOpCreateRoom: create(from, message); return true;
    case hallops::kOpEnterRoom: enter(from, message); return true;
    case hallops::kOpExitRoom: leave(from, message); return true;
    case hallops::kOpRoomReady: ready(from, message); return true;
    default: break;
    }
    if (economy_.handle(from, message, links)) return true;
    if (roomBets_.handle(from, message, links)) return true;
    if (userContests_.handle(from, message, links)) return true;
    if (contestScheduler_.handle(from, message, links)) return true;
    if (leagueScheduler_.handle(from, message, links)) return true;
    if (contest_.handle(from, message, links)) {
        // Contest moves go through contest_ first; the schedulers and groups built on it then see
        // the same frame, after contest_ has dealt with it.
        contestScheduler_.gameFrame(from, message, links);
        leagueScheduler_.gameFrame(from, message, links);
        groups_.contestGameFrame(from, message, links);
        userContests_.gameFrame(from, message, links);
        groupScoreRounds_.gameFrame(from, message, links);
        return true;
    }
    if (chessRoomRequest(from, message)) return true;
    if (cchess(from, message, links)) return true;
    if (handleIchess(from, message, links)) return true;
    if (goGames_.handle(from, message)) return true;
    for (const PeerGameRelayRow& row : gameParts_)
        if (row.part->handle(*this, from, message, links)) return true;
    if (draughtsContest_.handle(from, message, links)) return true;
    if (cchessContest_.handle(from, message, links)) return true;
    if (ichessContest_.handle(from, message, links)) return true;
    // The plain forwarding table comes last, so a row has effect only for a frame that no part
    // above has claimed. Operation and message type must both match.
    for (const RelayRow& row : relayRows()) {
        if (row.op == op && row.msgType == type) return forward(row, from, message, links);
    }
    return false;
}

// Finds the recipients, then sends each a copy under the row's outgoing operation and type. A room
// nobody knows leaves the list empty, yet the frame still counts as handled; only an unreadable
// room number gives false.
bool PeerRelay::forward(const RelayRow& row, RelayLink& from, const TKXGONETSERMessage& message,
                        const std::vector<RelayLink*>& links) {
    const auto room = roomOf(message.MSG_Body.get(), row.roomAt);
    if (!room) return false;
    std::vector<RelayLink*> to;
    if (row.toMsgType == kChatType && *room == kHallChat) {
        to = links;
    } else if (const auto it = rooms_.find(*room); it != rooms_.end()) {
        to = it->second.members;
    } else if (auto go = contest_.members(*room); !go.empty()) {
        to = std::move(go);
    } else {
        // The board contests name their members by id, so each is turned into an open connection;
        // members who are not connected are left out.
        for (const PeerRelayBoardContest* c : boardContests())
            for (const QString& id : c->members(*room))
                if (RelayLink* link = linkOf(links, id)) to.push_back(link);
    }
    // Drawn once per frame, before the loop, so that all recipients know the diagram by the same
    // id.
    const qint32 diagramId = row.change == RelayBodyChange::InsertDiagramId ? nextDiagram_++ : 0;
    for (RelayLink* link : to) {
        if (link == &from && !row.echo) continue;
        if (goGames_.hidesFrom(row, link, to)) continue;
        SerObjectPtr body = copyOf(message.MSG_Body.get());
        if (row.change == RelayBodyChange::InsertDiagramId && body && body->get_Type() == SER_TAG_SEQUENCE) {
            auto& seq = static_cast<TKXGONETSERSequenceObject&>(*body);
            // The room is element 0, so the id goes in right behind it, as text: with id 1, [100,
            // x] becomes [100, "1", x].
            seq.the_value.insert(seq.the_value.begin() + 1,
                                 std::make_unique<TKXGONETSERStringObject>(QString::number(diagramId)));
        }
        sendTo(link, row.toMsgType, row.toOp, std::move(body));
    }
    // Told after the sending, with the full recipient list, which holds the sender even when the
    // row does not echo to him.
    goGames_.forwarded(row, from, message, *room, to);
    return true;
}

// The map is ordered by number, so the lowest fitting room wins. If 100 is locked, 101 holds only
// the asking user and 102 has one other user waiting, the answer is 102.
std::optional<qint32> PeerRelay::waitingRoom(qint32 game, const RelayLink& asking) const {
    for (const auto& [number, room] : rooms_)
        if (room.listed && room.game == game && room.members.size() == 1 && room.members.front() != &asking &&
            !room.playing && !room.password)
            return number;
    return std::nullopt;
}

qint32 PeerRelay::newRoom(std::vector<RelayLink*> members) {
    // The number only counts up here, so the number of a closed room is not handed out again.
    const qint32 room = nextRoom_++;
    rooms_[room].members = std::move(members);
    return room;
}

// Setting listed is what brings the room into the hall lists, at the next refreshHall(); a room
// from newRoom() alone stays out of them.
qint32 PeerRelay::newGameRoom(std::vector<RelayLink*> members, qint32 game) {
    const qint32 room = newRoom(std::move(members));
    rooms_[room].listed = true;
    rooms_[room].game = game;
    return room;
}

// A body that can't be read still gives the user a room, open and without a note. The password is
// kept only with the locked flag; without it the text is ignored.
qint32 PeerRelay::createOwnRoom(RelayLink& from, const TKXGONETSERMessage& message, qint32 game) {
    BodyReader r(message);
    const QString note = r.string(0);
    const bool locked = r.boolean(1);
    const QString password = r.string(2);
    const qint32 room = newGameRoom({&from}, game);
    if (r.ok()) {
        rooms_[room].note = note;
        if (locked) rooms_[room].password = password;
    }
    return room;
}

// 903 [description, locked, password] is Go's room creation; the other
// games create theirs with their own.
void PeerRelay::create(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 room = createOwnRoom(from, message, kChessTypeGo);
    sendTo(&from, 1, hallops::kOpRoomCreated, std::make_unique<TKXGONETSERIntegerObject>(room));
}

// 904 [room, password (may be missing)]: the others learn who came; the newcomer watches a
// game not started yet. A room the relay does not hold (the script's rooms
// have no one in them) is refused, as a locked room with another password.
void PeerRelay::enter(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    // A body with the room alone is valid; the password is then null, which QString compares as
    // equal to an empty one.
    const QString password = r.count() > 1 ? r.string(1) : QString();
    if (!r.ok()) return;
    const auto it = rooms_.find(room);
    const auto refuse = [&](qint32 code) {
        sendTo(&from, 1, hallops::kOpError, net::SequenceBuilder().integer(code).build());
    };
    // A number not in rooms_ may be a contest's room, so contest_ is asked before the entry is
    // refused.
    if (it == rooms_.end() && contest_.enter(from, room)) return;
    if (it == rooms_.end()) return refuse(kNoSuchRoom);
    if (it->second.password && *it->second.password != password) return refuse(kWrongPassword);
    auto& members = it->second.members;
    // A second entry changes nothing. Were the link added twice, it would get each room frame
    // twice and could fill both players' places.
    if (std::find(members.begin(), members.end(), &from) != members.end()) return;
    // Sent before the newcomer joins the list, so he is not told of his own arrival.
    for (RelayLink* link : members) {
        net::SequenceBuilder body;
        body.integer(room).string(from.userId());
        sendTo(link, 1, hallops::kOpUserEntered, body.build());
    }
    members.push_back(&from);
    // Each of these may send the newcomer a game's state, and the first that does so ends the
    // search. Only when none does is he told that the room has not started.
    const bool running =
        goGames_.entered(from, room, members) || chessBooks_.sendEntry(from, room) || chessWaitingEntry(from, room) ||
        std::any_of(gameParts_.begin(), gameParts_.end(),
                    [&](const PeerGameRelayRow& row) { return row.part->sendEntry(*this, from, room); });
    if (!running) {
        net::SequenceBuilder users;
        // The users go out in the order they came, the newcomer last; the separate id after them
        // is the owner's.
        for (RelayLink* link : members) users.string(link->userId());
        net::SequenceBuilder body;
        body.integer(room).sequence(users).string(members.front()->userId());
        sendTo(&from, 1, hallops::kOpRoomNotStarted, body.build());
    }
    // Who of the room is ready already.
    if (!it->second.ready.empty()) {
        // Walks the members, not the ready set, which is ordered by address and would give the
        // names in a chance order.
        net::SequenceBuilder ready;
        for (RelayLink* link : members)
            if (it->second.ready.contains(link)) ready.string(link->userId());
        sendTo(&from, 1, hallops::kOpRoomReadyUsers, net::SequenceBuilder().integer(room).sequence(ready).build());
    }
    // The room's bet state once the newcomer's room is open.
    roomBets_.entered(from, room);
}

void PeerRelay::leave(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const auto it = rooms_.find(room);
    if (r.ok() && it == rooms_.end() && contest_.leave(from, room, message)) return;
    if (!r.ok() || it == rooms_.end()) return;
    auto& members = it->second.members;
    // Has to be read before the erase below, after which the front is already the next member.
    const bool wasOwner = !members.empty() && members.front() == &from;
    members.erase(std::remove(members.begin(), members.end(), &from), members.end());
    // A ready mark left behind would point to a link no longer in the room.
    it->second.ready.erase(&from);
    for (RelayLink* link : members) sendTo(link, 0, hallops::kOpExitRoom, copyOf(message.MSG_Body.get()));
    if (members.empty()) {
        // The erase ends the life of members, which refers into the room, so nothing may touch it
        // afterwards.
        rooms_.erase(it);
        return;
    }
    // The owner went: the first of those left owns the room now.
    if (!wasOwner) return;
    for (RelayLink* link : members)
        sendTo(link, 1, hallops::kOpRoomOwnerChanged,
               net::SequenceBuilder().integer(room).string(members.front()->userId()).build());
}

// 82 [room, ready] inside a game room: every member, the sender too, learns
// it (83); once both players are ready the server pairs them again in their
// seats (85).
void PeerRelay::ready(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const bool isReady = r.boolean(1);
    const auto it = rooms_.find(room);
    if (!r.ok() || it == rooms_.end()) return;
    Room& books = it->second;
    const auto& members = books.members;
    if (std::find(members.begin(), members.end(), &from) == members.end()) return;
    for (RelayLink* link : members) {
        net::SequenceBuilder body;
        body.integer(room).string(from.userId()).boolean(isReady);
        sendTo(link, 1, hallops::kOpReadyNotice, body.build());
    }
    if (isReady)
        books.ready.insert(&from);
    else
        books.ready.erase(&from);
    // Only the first two members start a game. With A, B and C in the room, C and A being ready is
    // not enough; once B is ready too, all three are sent A and B as the pair.
    if (members.size() < kPlayers || !books.ready.contains(members[0]) || !books.ready.contains(members[1])) return;
    // Cleared for everyone, so the next game needs both players to say they are ready again.
    books.ready.clear();
    // The games' books learn the pair before the members do, so they are set when the first frame
    // of the new game comes in.
    chessPaired(room, members[0]->userId(), members[1]->userId());
    for (const PeerGameRelayRow& row : gameParts_) row.part->paired(room, members[0]->userId(), members[1]->userId());
    for (RelayLink* link : members) {
        net::SequenceBuilder body;
        body.integer(room).string(members[0]->userId()).string(members[1]->userId()).boolean(false);
        sendTo(link, 1, hallops::kOpRoomPair, body.build());
    }
}

// 3 [asked user's id] reaches the asked user as 4 [applicant].
void PeerRelay::apply(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    // If the asked user is not connected, the lookup gives null and the application ends here,
    // with no word to the applicant.
    if (const auto asked = serString(message.MSG_Body.get()))
        sendTo(linkOf(links, *asked), 0, hallops::kOpApplyAnswer,
               std::make_unique<TKXGONETSERStringObject>(from.userId()));
}

// 4 / 1 [code, applicant] reaches the applicant as 3 / 1 [code, answerer, no double score].
void PeerRelay::answer(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 code = r.integer(0);
    const QString applicant = r.string(1);
    if (!r.ok()) return;
    net::SequenceBuilder body;
    body.integer(code).string(from.userId()).boolean(false);
    sendTo(linkOf(links, applicant), 1, hallops::kOpApply, body.build());
}

// 6 [kind, other user] from the applicant: a Go room for both, the applicant its owner.
void PeerRelay::pair(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 kind = r.integer(0);
    const QString other = r.string(1);
    RelayLink* challenger = r.ok() ? linkOf(links, other) : nullptr;
    // An unreadable body, a user who is not connected or the applicant himself as partner opens no
    // room and sends nothing.
    if (!challenger || challenger == &from) return;
    // One whose room tabs are all in use gets no room: he learns it (11
    // [the other, game]), and so does the other (10 [him]).
    for (RelayLink* full : {&from, challenger}) {
        // With four rooms the user passes; with five he is full. The applicant is checked first,
        // and the first full one ends the pairing, so one pair of notices goes out even if both
        // are full.
        if (roomTabsOf(*full) < kRoomTabs) continue;
        RelayLink* partner = full == &from ? challenger : &from;
        sendTo(full, 1, hallops::kOpOwnTabsFull,
               net::SequenceBuilder().string(partner->userId()).integer(kChessTypeGo).build());
        sendTo(partner, 1, hallops::kOpOtherTabsFull, std::make_unique<TKXGONETSERStringObject>(full->userId()));
        return;
    }
    // The order of the two matters: the applicant comes first and so owns the room.
    const qint32 room = newGameRoom({&from, challenger}, kChessTypeGo);
    for (RelayLink* link : {&from, challenger}) {
        net::SequenceBuilder body;
        body.integer(room).integer(kind).string(from.userId()).string(challenger->userId());
        sendTo(link, 2, hallops::kOpPairedRoom, body.build());
    }
}

void PeerRelay::drop(const RelayLink& link, const std::vector<RelayLink*>& links) {
    // Runs before the room loop below, since the away books note a player's place among the
    // members, which is lost once he is taken out.
    awayDropped(link);
    for (const PeerGameRelayRow& row : gameParts_) row.part->dropped(*this, link);
    broadcast_.dropped(link);
    contest_.dropped(link);
    for (PeerRelayBoardContest* c : boardContests()) c->dropped(link, links);
    contestScheduler_.drop(link);
    leagueScheduler_.drop(link);
    userContests_.drop(link);
    schoolDropped(link);
    // Takes the link out of each room and closes those left empty, going on from the iterator that
    // erase returns. Unlike leave(), the loop sends nothing to those who stay; the next member
    // simply moves to the front.
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        auto& members = it->second.members;
        members.erase(std::remove(members.begin(), members.end(), &link), members.end());
        it->second.ready.erase(&link);
        it = members.empty() ? rooms_.erase(it) : std::next(it);
    }
    hall_.dropped(link, links);
    hallReady_.dropped(link, links);
    servers_.dropped(link);
    rewardRooms_.dropped(link);
    // Comes last, so that the lists sent to the others no longer show the closed rooms or the
    // departed member.
    refreshHall(links);
}

QStringList PeerRelay::members(qint32 roomid) const {
    QStringList ids;
    if (const auto it = rooms_.find(roomid); it != rooms_.end())
        for (const RelayLink* link : it->second.members) ids << link->userId();
    return ids;
}

// Hooks the relay into what the script sends: hall_ sees each frame, the groups see the login's
// answer, and an online-user list starts the steps that follow a login. No mark is kept here, so
// another such list to the same client runs them again.
void PeerRelay::sentToClient(RelayLink& to, const TKXGONETSERMessage& frame, const std::vector<RelayLink*>& links) {
    hall_.sent(to, frame, links);
    if (frame.get_Msg_Type() == 0 && frame.get_Head_Operation() == hallops::kOpLogin) groups_.loginAnswered(to);
    if (frame.get_Head_Operation() != hallops::kOpOnlineUsers) return;
    // The online-user list ends the login: a member gets the own group.
    groups_.loggedIn(to);
    broadcast_.loggedIn(*this, to);
    economy_.loggedIn(to);
    rewardRooms_.loggedIn(to);
    hallReady_.loggedIn(to);
    // Then the contests under way, the own group's part in them known.
    if (frame.isDecoded()) {
        // The schedulers add their contests to one shared object, which goes out in a single call
        // once all have filled it. A frame that is not decoded skips this part but not the returns
        // to running games below.
        peerlogin::LoginContests contests;
        contestScheduler_.loggedIn(contests);
        groupScoreRounds_.loggedIn(contests);
        leagueScheduler_.loggedIn(to, contests);
        userContests_.loggedIn(contests);
        userContests_.listedAtLogin(to);
        peerlogin::sendLoginContests(to, std::move(contests));
    }
    // A player of a running contest game gets it back once logged in.
    contest_.loggedIn(to);
    for (PeerRelayBoardContest* c : boardContests()) c->loggedIn(to, links);
    schoolLoggedIn(to);
    // Back into a game that waited for him, his opponent known to his hall.
    awayLoggedIn(to);
    for (const PeerGameRelayRow& row : gameParts_) row.part->loggedIn(*this, to);
}
