/*
 * Plays the server side of a lottery room and a reward room, with the copper kept outside and
 * reached through callbacks. handle picks out the frames of the two rooms and passes them to the
 * purchase, box, chat, enter or leave code, while the draw, the new round and the closing are
 * called from outside. online_ receives the hall's records, and the two member lists receive what
 * happens inside a room. The three lists hold plain pointers, so dropped must be called before a
 * link is destroyed. Stones and bet items are kept by user id and so outlive a connection.
 */
#include "PeerRewardRooms.h"

#include "PeerRelay.h"
#include "client/net/BodyReader.h"
#include "client/net/EconomyOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GoRoomOps.h"
#include "client/net/HallOps.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

constexpr qint32 kListType = 2;
constexpr qint32 kChatType = 2;
// Hall room types of the two rooms.
constexpr qint32 kLotteryType = 21;
constexpr qint32 kRewardType = 22;
constexpr qint32 kNoCopperLottery = 16002;
constexpr qint32 kLotteryStopped = 16001;
constexpr qint32 kTooMany = 16003;
constexpr qint32 kRewardStopped = 16004;
constexpr qint32 kNoCopperReward = 16005;
constexpr qint32 kRewardLimit = 16006;
constexpr qint64 kMaxStones = 100000000;
constexpr qint32 kItemWithoutStones = 16008;
constexpr qint32 kNoSuchItem = 19004;

void send(RelayLink& link, qint32 op, SerObjectPtr body, qint32 type = 1) {
    link.sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

// The hall's record of a room; its note is the number of the turn or round.
SerObjectPtr roomRecord(qint32 room, qint32 type, qint32 turn) {
    SequenceBuilder r;
    r.integer(room).integer(type).integer(0).integer(0);
    // Both player seats are written empty, because these rooms have no players but the record's
    // positions must be kept.
    for (int seat = 0; seat < 2; ++seat) r.string(QString()).string(QString()).integer(0);
    r.integer(1)
        .string(QString::number(turn))
        .boolean(false)
        .integer(0)
        .string(QString())
        .boolean(false)
        .boolean(false)
        .boolean(false)
        .integer(0);
    return r.build();
}

}  // namespace

void PeerRewardRooms::loggedIn(RelayLink& link) {
    // A repeated login keeps a single entry, so later announcements reach the link once, but the
    // rooms are listed again.
    if (std::find(online_.begin(), online_.end(), &link) == online_.end()) online_.push_back(&link);
    listRooms(link);
}

void PeerRewardRooms::listRooms(RelayLink& link) const {
    if (lotteryOpen_) send(link, hallops::kOpRoomChanged, roomRecord(kLotteryRoom, kLotteryType, turn_), kListType);
    // round_ is 0 until the first round opens; the listing shows 1 in that case, and from round 1
    // on the real number.
    if (rewardOpen_)
        send(link, hallops::kOpRoomChanged, roomRecord(kRewardRoom, kRewardType, std::max(round_, 1)), kListType);
}

void PeerRewardRooms::closeLottery() {
    closeRoom(kLotteryRoom, economyops::kOpLotteryDeleted, lotteryMembers_, lotteryOpen_);
}

void PeerRewardRooms::closeRewardRoom() {
    closeRoom(kRewardRoom, economyops::kOpRewardDeleted, rewardMembers_, rewardOpen_);
}

void PeerRewardRooms::closeRoom(qint32 room, qint32 op, std::vector<RelayLink*>& members, bool& open) {
    if (!open) return;
    // open refers to the room's own flag. Clearing it first makes a second close do nothing and
    // keeps listRooms from listing the room again.
    open = false;
    // Members get the room's own deletion message before the hall's closing notice, which goes to
    // the online links, members included.
    for (RelayLink* link : members) send(*link, op, std::make_unique<TKXGONETSERIntegerObject>(room));
    members.clear();
    for (RelayLink* link : online_)
        send(*link, hallops::kOpRoomClosed, std::make_unique<TKXGONETSERIntegerObject>(room), 0);
}

bool PeerRewardRooms::handle(RelayLink& from, const TKXGONETSERMessage& message) {
    // A link without a user id has not logged in, and stones, items and copper are all looked up
    // by that id.
    if (from.userId().isEmpty()) return false;
    const qint32 op = message.get_Head_Operation();
    if (op == economyops::kOpBuyLottery) {
        buy(from, message);
        return true;
    }
    if (op == economyops::kOpOpenBox) {
        openBox(from, message);
        return true;
    }
    if (op == goroomops::kOpPhrase || op == goroomops::kOpChatLine) return chat(message);
    if (op != hallops::kOpEnterRoom && op != hallops::kOpExitRoom) return false;
    BodyReader r(message);
    const qint32 first = r.integer(0);
    // The room number may come as the first field of a sequence or as a bare integer; the second
    // form is tried when the reader fails.
    const auto room = r.ok() ? std::optional<qint32>(first) : serInteger(message.MSG_Body.get());
    if (!room || (*room != kLotteryRoom && *room != kRewardRoom)) return false;
    // Leaving is accepted even after the room was closed, when leave finds no member and sends
    // nothing. Entering a closed room is reported as not handled.
    if (op == hallops::kOpExitRoom)
        leave(from, *room);
    else if (!(*room == kLotteryRoom ? lotteryOpen_ : rewardOpen_))
        return false;
    else if (*room == kLotteryRoom)
        enterLottery(from);
    else
        enterReward(from);
    return true;
}

// Removes the link from the three lists without telling the other members; the user's stones and
// bet item stay for the turn.
void PeerRewardRooms::dropped(const RelayLink& link) {
    std::erase(online_, &link);
    std::erase(lotteryMembers_, &link);
    std::erase(rewardMembers_, &link);
}

void PeerRewardRooms::userEntered(qint32 room, const RelayLink& from) const {
    // The newcomer is skipped because the full room state is sent to him separately.
    for (RelayLink* link : room == kLotteryRoom ? lotteryMembers_ : rewardMembers_)
        if (link != &from)
            send(*link, hallops::kOpUserEntered, SequenceBuilder().integer(room).string(from.userId()).build());
}

qint64 PeerRewardRooms::stonesOf(const QString& userId, qint32 kind) const {
    const auto user = stones_.find(userId);
    // Looking up with find keeps a mere question from creating empty entries, which operator[]
    // would do.
    if (user == stones_.end()) return 0;
    const auto it = user->second.find(kind);
    return it == user->second.end() ? 0 : it->second;
}

namespace {

// [kind, count text, prop] entries of the per-kind counts.
SequenceBuilder entries(const std::map<qint32, qint64>& counts, qint32 item = 0) {
    SequenceBuilder list;
    // The map's order makes the kinds ascend, and a kind without an entry is left out rather than
    // sent as zero. The item is repeated in each entry of the list.
    for (const auto& [kind, count] : counts)
        list.sequence(SequenceBuilder().integer(kind).string(QString::number(count)).integer(item));
    return list;
}

}  // namespace

void PeerRewardRooms::enterLottery(RelayLink& from) {
    // The link joins before the user list is built, so the answer names the newcomer too. A second
    // enter adds no duplicate but sends the state again.
    if (std::find(lotteryMembers_.begin(), lotteryMembers_.end(), &from) == lotteryMembers_.end())
        lotteryMembers_.push_back(&from);
    userEntered(kLotteryRoom, from);
    std::map<qint32, qint64> all;
    // The totals count the stones of users who are not in the room as well, because stones_ is
    // keyed by user and not by link.
    for (const auto& [user, kinds] : stones_)
        for (const auto& [kind, count] : kinds) all[kind] += count;
    const auto own = stones_.find(from.userId());
    SequenceBuilder users;
    for (const RelayLink* link : lotteryMembers_) users.string(link->userId());
    SequenceBuilder body;
    body.integer(kLotteryRoom)
        .integer(turn_)
        .boolean(canBuy_)
        .integer(lastKind_)
        .integer(canBuy_ ? kTurnSeconds : 0)
        .sequence(users)
        .sequence(entries(all))
        .sequence(entries(own == stones_.end() ? std::map<qint32, qint64>{} : own->second, itemOf(from.userId())));
    send(from, economyops::kOpLotteryRoom, body.build());
}

void PeerRewardRooms::leave(RelayLink& from, qint32 room) {
    auto& members = room == kLotteryRoom ? lotteryMembers_ : rewardMembers_;
    // A link that was not a member causes no notice, so a repeated exit is harmless to the others.
    if (std::erase(members, &from) == 0) return;
    // The others learn who left.
    for (RelayLink* link : members)
        send(*link, hallops::kOpExitRoom, SequenceBuilder().integer(room).string(from.userId()).build(), 0);
}

// Checks first and changes last: each refusal leaves copper, stones and items as they were. Frames
// that cannot be read or name another room are dropped without an answer.
void PeerRewardRooms::buy(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 kind = r.integer(1);
    const qint32 count = r.integer(2);
    const qint32 prop = r.integer(3);
    if (!r.ok() || room != kLotteryRoom) return;
    const auto refuse = [&](qint32 code) {
        send(from, economyops::kOpBuyLotteryRefused, SequenceBuilder().integer(room).integer(code).build());
    };
    if (!canBuy_) return refuse(kLotteryStopped);
    // A count of 0 passes, since a bet item may be added to stones bought earlier.
    if (kind < 1 || kind > 3 || count < 0) return refuse(kTooMany);
    const QString user = from.userId();
    // The limit holds per user and kind, counting what he already has: with 99999990 stones, 10
    // more are accepted and 11 are refused.
    if (stonesOf(user, kind) + count > kMaxStones) return refuse(kTooMany);
    // The product needs 64 bits: 3 stones cost 300, but 100000000 stones cost 10000000000, beyond
    // a qint32.
    const qint64 cost = qint64(count) * kStonePrice;
    if (copperOf_(user) < cost) return refuse(kNoCopperLottery);
    // One bet item may go with the turn's stones, also with none bought now.
    const bool withItem = prop != 0 && itemOf(user) == 0;
    if (withItem && count == 0 && stonesOf(user, kind) == 0) return refuse(kItemWithoutStones);
    // Taking the item changes the user's belongings, so it is the last check; nothing after it can
    // refuse. Without a takeItem_ callback the item is refused.
    if (withItem && !(takeItem_ && takeItem_(user, prop))) return refuse(kNoSuchItem);
    if (withItem) items_[user] = prop;
    setCopper_(user, copperOf_(user) - cost);
    stones_[user][kind] += count;
    send(from, economyops::kOpLotteryBought,
         SequenceBuilder().integer(room).integer(kind).integer(count).integer(withItem ? prop : 0).build());
    balances_(from);
    std::map<qint32, qint64> all;
    for (const auto& [u, kinds] : stones_)
        for (const auto& [k, c] : kinds) all[k] += c;
    for (RelayLink* link : lotteryMembers_)
        send(*link, economyops::kOpLotteryChanged,
             SequenceBuilder().integer(room).boolean(true).sequence(entries(all)).build());
}

// Shares the stake of all kinds among the stones of the drawn kind. With 2 and 1 stones on kind 1
// and 3 on kind 2, the pool is 600 and the two holders get 400 and 200. The division rounds down,
// so a remainder can stay unpaid.
void PeerRewardRooms::drawLottery(qint32 kind, qint32 nextSeconds) {
    qint64 pool = 0, winning = 0;
    for (const auto& [user, kinds] : stones_)
        for (const auto& [k, c] : kinds) {
            pool += c * kStonePrice;
            if (k == kind) winning += c;
        }
    // winning > 0 also guards the division below: a kind nobody holds pays nothing.
    const bool drawn = kind >= 1 && kind <= 3 && winning > 0;
    for (RelayLink* link : lotteryMembers_) {
        const qint64 own = stonesOf(link->userId(), kind);
        if (!drawn || own <= 0) continue;
        const qint64 won = pool * own / winning;
        setCopper_(link->userId(), copperOf_(link->userId()) + won);
        send(*link, economyops::kOpLotteryUserResults,
             SequenceBuilder().integer(kLotteryRoom).integer(turn_).integer(kind).integer(qint32(won)).build());
        balances_(*link);
    }
    for (RelayLink* link : lotteryMembers_)
        send(*link, economyops::kOpLotteryResult,
             SequenceBuilder()
                 .integer(kLotteryRoom)
                 .integer(turn_)
                 .integer(kind)
                 .integer(nextSeconds)
                 .sequence(SequenceBuilder())
                 .build());
    // A draw of 0 leaves stones and items in place, so they count again in the next turn. Kinds 1
    // to 3 clear them, even if nobody held that kind.
    if (kind >= 1 && kind <= 3) {
        stones_.clear();
        items_.clear();
    }
    lastKind_ = kind;
    // The number goes up only after the results are sent, because those must carry the turn that
    // was drawn; the listing below then shows the new one.
    ++turn_;
    // 0 seconds still leaves buying open; only a negative value stops it.
    canBuy_ = nextSeconds >= 0;
    for (RelayLink* link : online_) listRooms(*link);
}

void PeerRewardRooms::enterReward(RelayLink& from) {
    // As in the lottery room, joining comes before the user list so that the newcomer is in it.
    if (std::find(rewardMembers_.begin(), rewardMembers_.end(), &from) == rewardMembers_.end())
        rewardMembers_.push_back(&from);
    userEntered(kRewardRoom, from);
    SequenceBuilder users;
    for (const RelayLink* link : rewardMembers_) users.string(link->userId());
    SequenceBuilder winners;
    // Winners are kept for the whole round, so someone who enters late still sees the boxes opened
    // before.
    for (const Winner& w : winners_)
        winners.sequence(SequenceBuilder().integer(-1).integer(-1).string(w.nick).integer(w.amount));
    SequenceBuilder body;
    body.integer(kRewardRoom)
        .integer(round_)
        .integer(allBoxes_)
        .integer(qint32(boxes_.size()))
        .sequence(users)
        .sequence(winners);
    send(from, economyops::kOpRewardRoom, body.build());
}

void PeerRewardRooms::openRewardRound(const std::vector<qint32>& amounts) {
    ++round_;
    // Boxes left over from the previous round are dropped, and clearing openedBy_ lets each user
    // open one box again.
    boxes_ = amounts;
    allBoxes_ = qint32(amounts.size());
    openedBy_.clear();
    winners_.clear();
    for (RelayLink* link : online_) {
        // The record with the new round number goes out before the announcement of the round.
        listRooms(*link);
        send(*link, economyops::kOpRewardNew,
             SequenceBuilder().integer(kRewardRoom).integer(round_).integer(allBoxes_).build());
    }
}

// The body is a bare room number. The checks run from the round to the user: no boxes left, a box
// already opened, too little copper.
void PeerRewardRooms::openBox(RelayLink& from, const TKXGONETSERMessage& message) {
    const auto room = serInteger(message.MSG_Body.get());
    if (!room || *room != kRewardRoom) return;
    const auto refuse = [&](qint32 code) {
        send(from, economyops::kOpOpenBoxRefused, SequenceBuilder().integer(*room).integer(code).build());
    };
    const QString user = from.userId();
    if (boxes_.empty()) return refuse(kRewardStopped);
    if (std::find(openedBy_.begin(), openedBy_.end(), user) != openedBy_.end()) return refuse(kRewardLimit);
    if (copperOf_(user) < kBoxPrice) return refuse(kNoCopperReward);
    // Boxes are handed out from the front, so the order of the amounts given to openRewardRound
    // decides who gets what.
    const qint32 amount = boxes_.front();
    boxes_.erase(boxes_.begin());
    openedBy_.push_back(user);
    // Price and prize are settled in one step: 5000 copper and a box of 300 leave 4300. The answer
    // carries this new balance itself.
    const qint64 copper = copperOf_(user) - kBoxPrice + amount;
    setCopper_(user, copper);
    send(from, economyops::kOpBoxOpened,
         SequenceBuilder()
             .integer(*room)
             .integer(round_)
             .integer(amount)
             .string(QStringLiteral("0"))
             .string(QStringLiteral("0"))
             .string(QString::number(copper))
             .build());
    const QString nick = nickname_(user);
    winners_.push_back({nick, amount});
    // The remaining count is taken after the box was removed, so the last box of a round reports
    // 0.
    for (RelayLink* link : rewardMembers_)
        send(*link, economyops::kOpRewardChanged,
             SequenceBuilder()
                 .integer(*room)
                 .integer(round_)
                 .integer(qint32(boxes_.size()))
                 .integer(-1)
                 .integer(-1)
                 .string(nick)
                 .integer(amount)
                 .build());
}

qint32 PeerRewardRooms::itemOf(const QString& userId) const {
    const auto it = items_.find(userId);
    return it == items_.end() ? 0 : it->second;
}

// A chat line or phrase of one of these rooms reaches everyone in it, the sender too.
bool PeerRewardRooms::chat(const TKXGONETSERMessage& message) const {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    if (!r.ok() || (room != kLotteryRoom && room != kRewardRoom) || !message.MSG_Body) return false;
    // Each recipient needs a body of its own, because the message takes it over; the body is
    // encoded once and decoded anew per link.
    const QByteArray body = message.MSG_Body->get_Encoded();
    for (RelayLink* link : room == kLotteryRoom ? lotteryMembers_ : rewardMembers_)
        link->sendFrame(
            TKXGONETUtils::crt_Msg(kChatType, message.get_Head_Operation(), TKXGONETSERCodeUtils::decodeSEROBJ(body)));
    return true;
}
