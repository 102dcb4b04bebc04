/*
 * Answers the money and item requests of relay clients from per-user maps held in memory. handle
 * sorts a frame by its operation; one from a link without a user goes to control, which grants
 * rewards and asks fees. The request handlers read the body, check it against the price list and
 * the user's holdings, and only then change anything, so a refusal leaves money and items as they
 * were. Gold, silver, diamonds and items live here, while copper is read and written through
 * callbacks given to the constructor; slotOf hides that difference from transfer, payFee and
 * reward.
 */
#include "PeerEconomy.h"

#include "client/net/BodyReader.h"
#include "PeerRelay.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/EconomyOps.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

using net::SequenceBuilder;

constexpr qint32 kServerType = 1;
// Shares one id space with the money kinds 1 to 3 and the item ids in reward. slotOf does not know
// it, so a gift or a fee in diamonds finds no balance to move.
constexpr qint32 kDiamonds = 4;
constexpr qint32 kNoDiamonds = 19002;
constexpr qint32 kFeeNoMoney = 18003;
constexpr qint32 kFeeUnknown = 18001;
// The highest period count an online-time report may name; onlineTime ignores a larger one.
constexpr qint32 kMostPeriods = 10000;
constexpr qint32 kFaceItem = 3001;
constexpr qint32 kNickItem = 3002;
constexpr qint32 kNickTaken = 3008;
constexpr qint32 kGold = 1;
constexpr qint32 kSilver = 2;
constexpr qint32 kCopper = 3;
constexpr qint32 kErrorOp = -1;
constexpr qint32 kNoGold = 8004;
constexpr qint32 kNoSilver = 8005;
constexpr qint32 kNoCopper = 8006;
constexpr qint32 kNoReceiver = 8007;
constexpr qint32 kSendFailed = 8009;
constexpr qint32 kBadItem = 19003;
constexpr qint32 kNoGoldToBuy = 19001;
constexpr qint32 kTooFew = 19005;

void send(RelayLink& link, qint32 op, SequenceBuilder& body) {
    link.sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, body.build()));
}

// For refusals whose body is the bare code, as in transfer. The other handlers build their own,
// which echo the request's opmark or fee so that the client can match the answer.
void refuse(RelayLink& link, qint32 code) {
    SequenceBuilder body;
    body.integer(code);
    send(link, kErrorOp, body);
}

// A decimal amount above 0, else 0.
qint64 amountOf(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

// The pointer leads into the static list of prices() and stays valid. Callers that run after
// readCart use it without a null test, because readCart lets no unpriced id through.
const PeerEconomy::Price* priceOf(qint32 id) {
    for (const PeerEconomy::Price& p : PeerEconomy::prices())
        if (p.id == id) return &p;
    return nullptr;
}

// The [id, count] pairs of a request; false when one is not a pair of a
// priced item and a count above 0.
bool readCart(BodyReader& list, std::vector<std::pair<qint32, qint32>>& out) {
    for (int i = 0; i < list.count(); ++i) {
        BodyReader pair = list.sequence(i);
        const qint32 id = pair.integer(0);
        const qint32 count = pair.integer(1);
        // The limit of 999 holds for one pair, not for an item's sum: [1001, 999] listed twice
        // passes and comes to 1998.
        if (!list.ok() || !pair.ok() || count <= 0 || count > 999 || !priceOf(id)) return false;
        out.emplace_back(id, count);
    }
    return list.ok() && !out.empty();
}

// The cart with each item once, its counts added up.
std::map<qint32, qint64> merged(const std::vector<std::pair<qint32, qint32>>& cart) {
    std::map<qint32, qint64> out;
    for (const auto& [id, count] : cart) out[id] += count;
    return out;
}

SequenceBuilder pairsOf(const std::map<qint32, qint64>& items) {
    SequenceBuilder list;
    for (const auto& [id, count] : items) list.sequence(SequenceBuilder().integer(id).integer(qint32(count)));
    return list;
}

// The partner that opens a lucky egg, or the egg it opens; 0 for none.
qint32 lockPartnerOf(qint32 id) {
    if (id >= 2001 && id <= 2004) return id + 4;
    if (id >= 2005 && id <= 2008) return id - 4;
    return 0;
}

}  // namespace

const std::vector<PeerEconomy::Price>& PeerEconomy::prices() {
    // Built on the first call and constant from then on. A row holds id, gold, diamonds and copper
    // paid back; a 0 under diamonds means the item cannot be had by exchange, and a 0 under copper
    // that recycling it pays nothing.
    static const std::vector<Price> list = {{1001, 10, 0, 400},  {1002, 50, 2, 2000}, {2001, 30, 1, 1000},
                                            {2005, 30, 0, 1000}, {3001, 60, 3, 0},    {3002, 80, 4, 0},
                                            {3003, 100, 5, 0}};
    return list;
}

qint64 PeerEconomy::goldOf(const QString& userId) const {
    const auto it = gold_.find(userId);
    // A user without an entry owns the starting gold. The lookup adds no entry; the first setGold
    // does, and from then on the stored value counts, even when it is 0.
    return it == gold_.end() ? kStartGold : it->second;
}

qint64 PeerEconomy::silverOf(const QString& userId) const {
    const auto it = silver_.find(userId);
    return it == silver_.end() ? 0 : it->second;
}

qint32 PeerEconomy::itemsOf(const QString& userId, qint32 itemId) const {
    const auto user = items_.find(userId);
    // Looks up with find rather than the index operator, so that asking for a count leaves no
    // empty entry behind for catalogue to list.
    if (user == items_.end()) return 0;
    const auto it = user->second.find(itemId);
    return it == user->second.end() ? 0 : it->second;
}

bool PeerEconomy::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    // This test comes before the switch, so a link that has no user yet can reach none of the
    // client requests below, and a client with a user cannot grant itself a reward or ask a fee.
    if (from.userId().isEmpty()) return control(message, links);
    switch (message.get_Head_Operation()) {
    case economyops::kOpUserHold: balances(from); return true;
    case economyops::kOpCatalogue: catalogue(from, message); return true;
    case economyops::kOpSendMoney: transfer(from, message, links); return true;
    case economyops::kOpBuyGold: buy(from, message); return true;
    case economyops::kOpRecycleCopper: recycle(from, message); return true;
    case economyops::kOpUseInfo: useInfo(from, message, links); return true;
    case economyops::kOpExchangeDiamonds: exchange(from, message); return true;
    case economyops::kOpEgg: openEgg(from, message); return true;
    case economyops::kOpFee: payFee(from, message); return true;
    case economyops::kOpOnlineTime: onlineTime(from, message); return true;
    default: return false;
    }
}

bool PeerEconomy::control(const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op != economyops::kOpGrantReward && op != economyops::kOpAskFee) return false;
    BodyReader r(message);
    const QString user = r.string(0);
    const auto link = std::find_if(links.begin(), links.end(), [&](const RelayLink* l) { return l->userId() == user; });
    // The frame was one of the economy's, so it counts as handled even when it is malformed or its
    // user is not online; it then has no effect.
    if (!r.ok() || user.isEmpty() || link == links.end()) return true;
    if (op == economyops::kOpGrantReward) {
        const qint32 item = r.integer(1), count = r.integer(2);
        if (r.ok()) reward(**link, item, count);
        return true;
    }
    const Fee fee{r.integer(1), r.integer(2), r.integer(3), r.integer(4), r.string(5), r.string(6)};
    if (r.ok()) askFee(**link, fee);
    return true;
}

void PeerEconomy::balances(RelayLink& link) const {
    const QString user = link.userId();
    SequenceBuilder body;
    body.string(user)
        .string(QString::number(goldOf(user)))
        .string(QString::number(silverOf(user)))
        .string(QString::number(copperOf_(user)));
    send(link, economyops::kOpBalances, body);
}

void PeerEconomy::catalogue(RelayLink& from, const TKXGONETSERMessage& message) const {
    // The whole body is the opmark here, not a sequence with the opmark first as in buy; without a
    // readable one the answer carries 1.
    const auto opmark = serInteger(message.MSG_Body.get());
    // The balances go out as a frame of their own ahead of the catalogue answer.
    balances(from);
    SequenceBuilder own;
    if (const auto user = items_.find(from.userId()); user != items_.end())
        for (const auto& [id, count] : user->second) own.sequence(SequenceBuilder().integer(id).integer(count));
    SequenceBuilder list;
    for (const Price& p : prices())
        list.sequence(SequenceBuilder()
                          .integer(p.id)
                          .integer(p.gold)
                          .integer(p.diamonds)
                          .integer(p.copper)
                          .sequence(SequenceBuilder())
                          .sequence(SequenceBuilder()));
    SequenceBuilder body;
    body.integer(opmark.value_or(1)).sequence(own).sequence(list);
    send(from, economyops::kOpCatalogueAnswer, body);
}

// The balance of one money kind: gold, silver or copper.
struct PeerEconomy::Slot {
    std::function<qint64(const QString&)> get;
    std::function<void(const QString&, qint64)> set;
    qint32 tooLittle;
};

std::optional<PeerEconomy::Slot> PeerEconomy::slotOf(qint32 kind) {
    switch (kind) {
    case kGold:
        // The closures hold this, so a Slot must not outlive the economy; the callers here use it
        // within one call.
        return Slot{[this](const QString& u) { return goldOf(u); },
                    [this](const QString& u, qint64 v) { setGold(u, v); }, kNoGold};
    case kSilver:
        return Slot{[this](const QString& u) { return silverOf(u); },
                    [this](const QString& u, qint64 v) { setSilver(u, v); }, kNoSilver};
    case kCopper: return Slot{copperOf_, setCopper_, kNoCopper};
    default: return std::nullopt;
    }
}

void PeerEconomy::transfer(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString to = r.string(1);
    const bool byId = r.boolean(2);
    const qint32 kind = r.integer(3);
    const qint64 amount = amountOf(r.string(4));
    // The giver is the connection's own user, whatever the frame names.
    const QString giver = from.userId();
    RelayLink* receiver = nullptr;
    // Looks among the connected users only, so nothing can be given to an absent one. The giver's
    // own link is passed over, which turns a gift to oneself into kNoReceiver. With byId set, only
    // the user id counts; otherwise the id or the nickname may match.
    for (RelayLink* link : links)
        if (link && link != &from && !link->userId().isEmpty() &&
            (link->userId() == to || (!byId && nickname_(link->userId()) == to)))
            receiver = link;
    // Only gold, silver and copper are given; diamonds are no money kind here.
    const std::optional<Slot> slot = r.ok() ? slotOf(kind) : std::nullopt;
    if (!slot || amount == 0) {
        refuse(from, kSendFailed);
        return;
    }
    if (!receiver) {
        refuse(from, kNoReceiver);
        return;
    }
    // At most half the own balance of the kind may be given.
    if (slot->get(giver) / 2 < amount) {
        refuse(from, slot->tooLittle);
        return;
    }
    const QString taker = receiver->userId();
    // Tested before either balance changes, so that the giver does not lose money the receiver's
    // balance cannot hold.
    if (slot->get(taker) > std::numeric_limits<qint64>::max() - amount) {
        refuse(from, kSendFailed);
        return;
    }
    slot->set(giver, slot->get(giver) - amount);
    slot->set(taker, slot->get(taker) + amount);
    // Called only after both balances are set, so each side gets its own new balances together
    // with the other's id.
    const auto notice = [&](RelayLink& link, qint32 op, const QString& other) {
        const QString user = link.userId();
        SequenceBuilder body;
        body.string(other)
            .integer(kind)
            .string(QString::number(amount))
            .string(QString::number(goldOf(user)))
            .string(QString::number(silverOf(user)))
            .string(QString::number(copperOf_(user)))
            .string(QStringLiteral("0"));
        send(link, op, body);
    };
    notice(from, 3006, taker);
    notice(*receiver, 3005, giver);
}

void PeerEconomy::buy(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 opmark = r.integer(0);
    BodyReader list = r.sequence(1);
    std::vector<std::pair<qint32, qint32>> cart;
    const QString user = from.userId();
    const auto answer = [&](qint32 op, qint32 code) {
        SequenceBuilder body;
        body.integer(opmark).integer(code);
        send(from, op, body);
    };
    if (!readCart(list, cart)) return answer(3204, kBadItem);
    qint64 cost = 0;
    // Widened to 64 bits before multiplying. Three of 1001 and two of 2001 cost 3 * 10 + 2 * 30 =
    // 90 gold.
    for (const auto& [id, count] : cart) cost += qint64(priceOf(id)->gold) * count;
    if (cost > goldOf(user)) return answer(3204, kNoGoldToBuy);
    setGold(user, goldOf(user) - cost);
    SequenceBuilder got;
    // Goes through the cart as it was sent, so an item listed twice is added twice and also
    // appears twice in the answer, unlike in exchange, which merges first.
    for (const auto& [id, count] : cart) {
        items_[user][id] += count;
        got.sequence(SequenceBuilder().integer(id).integer(count));
    }
    SequenceBuilder body;
    body.integer(opmark).string(QString::number(cost)).sequence(got).sequence(SequenceBuilder());
    send(from, economyops::kOpGoldBought, body);
    balances(from);
}

void PeerEconomy::recycle(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 opmark = r.integer(0);
    BodyReader list = r.sequence(1);
    std::vector<std::pair<qint32, qint32>> cart;
    const QString user = from.userId();
    // A bad cart leaves this false, and the loop below can only lower it, so pairs left over from
    // a failed read never count as owned.
    bool owned = readCart(list, cart);
    // An item listed twice counts once with both counts.
    const std::map<qint32, qint64> items = merged(cart);
    // Tests the merged counts: a user with three of 1001 who lists it twice with 2 is refused,
    // since 4 are needed, though each pair alone would pass.
    for (const auto& [id, count] : items) owned = owned && itemsOf(user, id) >= count;
    if (!owned) {
        SequenceBuilder refusal;
        refusal.integer(opmark).integer(kTooFew);
        send(from, economyops::kOpRecycleRefused, refusal);
        return;
    }
    qint64 back = 0;
    for (const auto& [id, count] : items) {
        back += qint64(priceOf(id)->copper) * count;
        // The cast loses nothing, because count was found to be no larger than the owned qint32
        // count. An item that reaches 0 is erased, so the catalogue does not list it with a count
        // of 0.
        if ((items_[user][id] -= qint32(count)) == 0) items_[user].erase(id);
    }
    setCopper_(user, copperOf_(user) + back);
    SequenceBuilder body;
    body.integer(opmark).string(QString::number(back)).sequence(pairsOf(items));
    send(from, economyops::kOpCopperRecycled, body);
    balances(from);
}

void PeerEconomy::useInfo(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const qint32 opmark = r.integer(0);
    const qint32 stsid = r.integer(1);
    const QString value = r.string(2).trimmed();
    const QString user = from.userId();
    const auto fail = [&](qint32 code) {
        SequenceBuilder body;
        body.integer(opmark).integer(stsid).integer(code);
        send(from, economyops::kOpItemRefused, body);
    };
    if (!r.ok() || (stsid != kFaceItem && stsid != kNickItem) || value.isEmpty()) return fail(kBadItem);
    if (itemsOf(user, stsid) < 1) return fail(kTooFew);
    // The change comes before the item is used up, so a refused one costs nothing. A false answer
    // is reported as kNickTaken for a face as well.
    if (!changeInfo_(user, stsid, value, links)) return fail(kNickTaken);
    if (--items_[user][stsid] == 0) items_[user].erase(stsid);
    SequenceBuilder body;
    body.integer(opmark).integer(stsid).string(value);
    send(from, economyops::kOpInfoApplied, body);
}

bool PeerEconomy::take(const QString& userId, qint32 itemId) {
    // The early return also keeps the decrement below from creating an entry at -1.
    if (itemsOf(userId, itemId) < 1) return false;
    if (--items_[userId][itemId] == 0) items_[userId].erase(itemId);
    return true;
}

qint64 PeerEconomy::diamondsOf(const QString& userId) const {
    const auto it = diamonds_.find(userId);
    return it == diamonds_.end() ? 0 : it->second;
}

void PeerEconomy::exchange(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 opmark = r.integer(0);
    BodyReader list = r.sequence(1);
    std::vector<std::pair<qint32, qint32>> cart;
    const QString user = from.userId();
    // Hides the file's refuse within this method: this one echoes the opmark and uses the
    // exchange's own refusal operation.
    const auto refuse = [&](qint32 code) {
        SequenceBuilder body;
        body.integer(opmark).integer(code);
        send(from, economyops::kOpExchangeRefused, body);
    };
    if (!readCart(list, cart)) return refuse(kBadItem);
    qint64 cost = 0;
    for (const auto& [id, count] : cart) {
        // One item without a diamond price refuses the whole cart; otherwise 1001 or 2005 would be
        // had for nothing.
        if (priceOf(id)->diamonds <= 0) return refuse(kBadItem);
        cost += qint64(priceOf(id)->diamonds) * count;
    }
    if (cost > diamondsOf(user)) return refuse(kNoDiamonds);
    setDiamonds(user, diamondsOf(user) - cost);
    const std::map<qint32, qint64> got = merged(cart);
    for (const auto& [id, count] : got) items_[user][id] += qint32(count);
    SequenceBuilder body;
    body.integer(opmark).string(QString::number(cost)).sequence(pairsOf(got)).sequence(SequenceBuilder());
    // No balances follow as they do in buy, since that frame carries gold, silver and copper but
    // not diamonds.
    send(from, economyops::kOpDiamondsExchanged, body);
}

// [opmark, egg]: the egg and its partner are used up, the gift comes.
void PeerEconomy::openEgg(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 opmark = r.integer(0);
    const qint32 egg = r.integer(1);
    const QString user = from.userId();
    // A body that failed to read gives 0, the same as an id that is no egg or partner, so one test
    // below refuses both.
    const qint32 partner = r.ok() ? lockPartnerOf(egg) : 0;
    const auto fail = [&](qint32 code) {
        SequenceBuilder body;
        body.integer(opmark).integer(egg).integer(code);
        send(from, economyops::kOpItemRefused, body);
    };
    if (partner == 0) return fail(kBadItem);
    // Both halves are checked before either is taken, so a missing partner does not cost the egg,
    // and the results of the two take calls need no test.
    if (itemsOf(user, egg) < 1 || itemsOf(user, partner) < 1) return fail(kTooFew);
    take(user, egg);
    take(user, partner);
    items_[user][kEggGift] += 1;
    SequenceBuilder body;
    body.integer(opmark)
        .sequence(SequenceBuilder().integer(egg).integer(partner))
        .sequence(SequenceBuilder().sequence(SequenceBuilder().integer(kEggGift).integer(1)));
    send(from, economyops::kOpEggOpened, body);
}

void PeerEconomy::askFee(RelayLink& link, const Fee& fee) {
    // Remembered before it is sent, since payFee accepts only what stands in this list. The same
    // fee asked twice stands there twice and can be paid twice.
    fees_[link.userId()].push_back(fee);
    SequenceBuilder body;
    body.integer(fee.kind).integer(fee.game).integer(fee.money).integer(fee.amount).string(fee.key).string(fee.owner);
    send(link, economyops::kOpFeeAsked, body);
}

// [kind, game, money kind, amount, key, owner]: a fee asked before is paid
// to its owner.
void PeerEconomy::payFee(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    Fee fee{r.integer(0), r.integer(1), r.integer(2), r.integer(3), r.string(4), r.string(5)};
    const QString user = from.userId();
    const auto refuse = [&](qint32 code) {
        SequenceBuilder body;
        body.integer(fee.kind).integer(fee.game).integer(fee.money).integer(fee.amount).integer(code);
        send(from, economyops::kOpFeeRefused, body);
    };
    std::vector<Fee>& asked = fees_[user];
    // All six fields must match, so a client cannot confirm a fee with a smaller amount or another
    // owner than it was asked for.
    const auto it = std::find_if(asked.begin(), asked.end(), [&](const Fee& f) {
        return f.kind == fee.kind && f.game == fee.game && f.money == fee.money && f.amount == fee.amount &&
               f.key == fee.key && f.owner == fee.owner;
    });
    const std::optional<Slot> slot = r.ok() && it != asked.end() ? slotOf(fee.money) : std::nullopt;
    // A negative amount would raise the payer's balance when subtracted. An amount of 0 is
    // allowed.
    if (!slot || fee.amount < 0) return refuse(kFeeUnknown);
    // The fee stays in the list here, so the user can confirm it again once he has the money.
    if (slot->get(user) < fee.amount) return refuse(kFeeNoMoney);
    // Invalidates the iterator; the lines below work on fee, the copy read from the message.
    asked.erase(it);
    slot->set(user, slot->get(user) - fee.amount);
    // The owner is credited only when one is named, is not the payer and has room in his balance;
    // the payer is charged in each case.
    if (!fee.owner.isEmpty() && fee.owner != user &&
        slot->get(fee.owner) <= std::numeric_limits<qint64>::max() - fee.amount)
        slot->set(fee.owner, slot->get(fee.owner) + fee.amount);
    balances(from);
    if (feePaid_) feePaid_(from, fee);
}

// [periods]: each full online period since login is rewarded once.
void PeerEconomy::onlineTime(RelayLink& from, const TKXGONETSERMessage& message) {
    const auto periods = serInteger(message.MSG_Body.get());
    const QString user = from.userId();
    // A reference into the map, 0 for a user not seen since his login, so storing through it below
    // is what marks the count as rewarded.
    qint32& last = periods_[user];
    // A count told before earns nothing.
    if (!periods || *periods <= last || *periods > kMostPeriods) return;
    last = *periods;
    setCopper_(user, copperOf_(user) + kOnlineReward);
    SequenceBuilder body;
    body.integer(*periods).integer(kOnlineReward);
    send(from, economyops::kOpOnlineTimeReward, body);
    balances(from);
}

void PeerEconomy::loggedIn(const RelayLink& link) { periods_.erase(link.userId()); }

void PeerEconomy::reward(RelayLink& link, qint32 itemId, qint32 count) {
    const QString user = link.userId();
    if (count <= 0) return;
    // The id picks the target: 4 is diamonds, 1 to 3 a balance by way of slotOf, and any other id
    // is counted as an item, whether or not it has a price.
    if (itemId == kDiamonds) {
        setDiamonds(user, diamondsOf(user) + count);
    } else if (const std::optional<Slot> slot = slotOf(itemId)) {
        slot->set(user, slot->get(user) + count);
        balances(link);
    } else {
        items_[user][itemId] += count;
    }
    SequenceBuilder body;
    body.integer(itemId).integer(count);
    send(link, economyops::kOpRewardReceived, body);
}

void PeerEconomy::sendOwnCount(RelayLink& link, qint32 itemId) const {
    SequenceBuilder body;
    // Sends the total now owned, not the difference, as a list holding one [id, count] pair.
    body.sequence(SequenceBuilder().integer(itemId).integer(itemsOf(link.userId(), itemId)));
    send(link, economyops::kOpStockChanged, body);
}
