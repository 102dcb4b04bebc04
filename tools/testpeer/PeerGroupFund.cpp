// The group fund of the peer's groups: a member sends copper to the own
// group's fund and every online member hears of it; the fund manager
// dispatches money to members or to another user, the creator chooses the
// fund manager among the managers; the five histories come in pages of 28.

#include "PeerGroups.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/GroupOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

// kRefused answers an unreadable request or a sender without the right, and in handleFund also a
// gift's bad kind or amount; the other codes tell an entitled sender what stands in the way.
constexpr qint32 kRefused = 13001;
constexpr qint32 kFundShort = 13013;
constexpr qint32 kNoCopper = 8006;
constexpr qint32 kNoUser = 13020;
constexpr qint32 kOutsideRule = 13021;
constexpr qint32 kCopper = 3;
constexpr int kPageSize = 28;
// These units are tested by remainder, so the amount for each member must be a multiple of 100:
// 300 passes and 250 is refused.
constexpr qint64 kMembersUnit = 100;
constexpr qint64 kOtherUnit = 1'000'000;
constexpr qint64 kOtherMax = 100'000'000;
constexpr qint32 kMarkBox = 2;
constexpr qint32 kDeputy = 6;
constexpr qint32 kCreator = 7;
// A fixed time, so that the records made here read the same on every run.
const QString kNow = QStringLiteral("2026-12-15 04:00");

void sendTo(RelayLink& to, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
}

// A whole amount above 0, none otherwise.
std::optional<qint64> amountOf(const QString& text) {
    // toLongLong clears ok for text that is no number or does not fit 64 bits, so "12x" and an
    // empty text give none just as "0" and "-5" do.
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v <= 0) return std::nullopt;
    return v;
}

SequenceBuilder recordOf(const PeerGroups::Gift& g) {
    return std::move(
        SequenceBuilder().string(g.giver).string(g.nick).integer(kCopper).string(g.amount).string(g.date).string(
            g.note));
}

SequenceBuilder recordOf(const PeerGroups::Reward& w) {
    SequenceBuilder players;
    for (const QString& p : w.players) players.string(p);
    return std::move(SequenceBuilder()
                         .integer(w.branch)
                         .string(w.branchName)
                         .string(w.contest)
                         .integer(kCopper)
                         .string(w.amount)
                         .integer(w.place)
                         .string(w.date)
                         .sequence(players));
}

SequenceBuilder recordOf(const PeerGroups::Bet& b) {
    return std::move(SequenceBuilder().string(b.user).string(b.nick).integer(kCopper).string(b.amount).string(b.date));
}

SequenceBuilder recordOf(const PeerGroups::Spending& c) {
    return std::move(
        SequenceBuilder().integer(kCopper).string(c.amount).string(c.date).integer(c.reason).string(c.note));
}

SequenceBuilder recordOf(const PeerGroups::Dispatch& d) {
    SequenceBuilder to;
    for (const QString& r : d.recipients) to.string(r);
    return std::move(SequenceBuilder()
                         .integer(kCopper)
                         .string(d.total)
                         .string(d.date)
                         .string(d.operatorNick)
                         .string(d.commission)
                         .string(d.note)
                         .sequence(to));
}

SerObjectPtr textBody(const QString& text) { return std::make_unique<TKXGONETSERStringObject>(text); }

// Page page of a list, newest first.
template <typename T>
SerObjectPtr pageOf(const std::vector<T>& list, qint32 page) {
    SequenceBuilder records;
    // Pages count from 0: page 2 starts at record 56 and ends with 83 at the latest. A page past
    // the end gives an empty sequence. The cast would turn a negative page into a huge one, so
    // handleFund drops those beforehand.
    const size_t first = size_t(page) * kPageSize;
    for (size_t i = first; i < list.size() && i < first + kPageSize; ++i) records.sequence(recordOf(list[i]));
    return records.build();
}

// The commission on money sent to another user: 5 %, halves to even.
qint64 commissionOf(qint64 amount) {
    // 30 gives whole 1 and rest 10; 1 is odd, so the half goes up to 2. 50 gives whole 2 and rest
    // 10 and stays at 2. dispatchToOther passes whole millions, which leave no rest: 1,000,000
    // costs 50,000.
    const qint64 whole = amount / 20;
    const qint64 rest = amount % 20;
    return whole + ((rest > 10 || (rest == 10 && (whole % 2) == 1)) ? 1 : 0);
}

}  // namespace

// The caller has already checked the group and the page. The five history operations are the ones
// handleFund passes on, so the default branch serves the dispatches; a new history needs a case
// here as well as there.
void PeerGroups::historyPage(RelayLink& from, qint32 op, const Group& g, qint32 page) {
    switch (op) {
    case groupops::kOpHisRcMny: sendTo(from, groupops::historyAnswer(op), pageOf(g.gifts, page)); break;
    case groupops::kOpHisWnCnt: sendTo(from, groupops::historyAnswer(op), pageOf(g.rewards, page)); break;
    case groupops::kOpHisBetRs: sendTo(from, groupops::historyAnswer(op), pageOf(g.bets, page)); break;
    case groupops::kOpHisCumst: sendTo(from, groupops::historyAnswer(op), pageOf(g.spending, page)); break;
    default: sendTo(from, groupops::historyAnswer(groupops::kOpHisDpMny), pageOf(g.dispatches, page)); break;
    }
}

// [S amount for each, S note, [S user id]...]: the fund manager pays members.
bool PeerGroups::dispatchToMembers(RelayLink& from, const TKXGONETSERMessage& message,
                                   const std::vector<RelayLink*>& links) {
    // The checks run from right to content to money, so a sender who is not the fund manager
    // learns nothing about the amount or the fund. The return value is true for a refusal too,
    // since the frame has been answered.
    const QString me = from.userId();
    const qint32 mine = groupOf(me);
    BodyReader r(message);
    const auto amount = amountOf(r.string(0));
    const QString note = r.string(1);
    BodyReader list = r.sequence(2);
    QStringList ids;
    for (int i = 0; i < list.count(); ++i) ids << list.string(i);
    // groupOf gives 0 for a user without a group; indexing groups_ with it would add an entry,
    // hence the null pointer instead.
    Group* g = mine ? &groups_[mine] : nullptr;
    if (!r.ok() || !list.ok() || !g || g->fundManager != me) {
        sendTo(from, groupops::kOpDspMnyRefused, SequenceBuilder().integer(kRefused).build());
        return true;
    }
    // A member named twice would be paid twice.
    const bool members =
        !ids.isEmpty() && ids.removeDuplicates() == 0 &&
        std::all_of(ids.begin(), ids.end(), [&](const QString& id) { return g->members.count(id) > 0; });
    // The order of the tests matters: the amount is read only once it is known to exist. The
    // overflow check keeps a huge amount from wrapping round to a small total that the fund could
    // cover. 300 for each of 4 members makes 1200.
    qint64 total = 0;
    if (!amount || *amount % kMembersUnit != 0 || !members ||
        __builtin_mul_overflow(*amount, qint64(ids.size()), &total)) {
        sendTo(from, groupops::kOpDspMnyRefused, SequenceBuilder().integer(kOutsideRule).build());
        return true;
    }
    // A fund that equals the total is enough and is emptied.
    if (g->fund.toLongLong() < total) {
        sendTo(from, groupops::kOpDspMnyRefused, SequenceBuilder().integer(kFundShort).build());
        return true;
    }
    // The fund is reduced before anything is sent, so the notice of the changed fund below carries
    // the new sum.
    g->fund = QString::number(g->fund.toLongLong() - total);
    // Inserting at the front keeps the list newest first, the order pageOf relies on. Payments to
    // members cost no commission, hence the "0".
    g->dispatches.insert(g->dispatches.begin(),
                         {QString::number(total), kNow, nickname_(me), QStringLiteral("0"), note, ids});
    // This reference points into the vector and holds only until the next insertion into
    // dispatches.
    const Dispatch& d = g->dispatches.front();
    // Each link is tested once, so a manager who is also among the recipients gets a single notice
    // on that link.
    for (RelayLink* link : links)
        if (link->userId() == me || ids.contains(link->userId()))
            sendTo(*link, groupops::kOpDispatched, recordOf(d).build());
    // Each member gets the amount for one, not the total.
    for (const QString& id : ids) credit(id, *amount, links);
    // The body is passed as a function because sending moves a body away, so one object could not
    // serve several receivers.
    toMembers(
        mine, 1, groupops::kOpFundChanged, [&] { return textBody(g->fund); }, links);
    return true;
}

// [B by user id, S receiver, I amount, S note]: the fund manager pays another
// user; the fund pays the commission too.
bool PeerGroups::dispatchToOther(RelayLink& from, const TKXGONETSERMessage& message,
                                 const std::vector<RelayLink*>& links) {
    const QString me = from.userId();
    const qint32 mine = groupOf(me);
    BodyReader r(message);
    const bool byid = r.boolean(0);
    const QString receiver = r.string(1);
    const qint64 amount = r.integer(2);
    const QString note = r.string(3);
    Group* g = mine ? &groups_[mine] : nullptr;
    // Returns true so that each check below can refuse and leave in one statement, with the frame
    // counted as handled.
    const auto refuse = [&](qint32 code) {
        sendTo(from, groupops::kOpDspOthUsRefused, SequenceBuilder().integer(code).build());
        return true;
    };
    if (!r.ok() || !g || g->fundManager != me) return refuse(kRefused);
    // A receiver given by id is taken as it stands, so the way from id to nickname and back has to
    // arrive at the same id before any money moves. This turns down an id whose nickname does not
    // lead back to it.
    const QString user = byid ? receiver : userOfNick_(receiver);
    const QString nick = nickname_(user);
    if (receiver.isEmpty() || user.isEmpty() || userOfNick_(nick) != user) return refuse(kNoUser);
    // Whole millions from 1,000,000 to 100,000,000 pass; 1,500,000 does not. The upper bound also
    // keeps the sums below far from overflowing.
    if (amount < kOtherUnit || amount % kOtherUnit != 0 || amount > kOtherMax) return refuse(kOutsideRule);
    const qint64 commission = commissionOf(amount);
    // The fund must cover both parts: for 3,000,000 the commission is 150,000, so it needs
    // 3,150,000, while the receiver is credited 3,000,000.
    if (g->fund.toLongLong() < amount + commission) return refuse(kFundShort);
    g->fund = QString::number(g->fund.toLongLong() - amount - commission);
    // The record keeps the commission apart from the amount, and names the recipient by nickname,
    // where dispatchToMembers stores user ids.
    g->dispatches.insert(g->dispatches.begin(),
                         {QString::number(amount), kNow, nickname_(me), QString::number(commission), note, {nick}});
    const Dispatch& d = g->dispatches.front();
    // The receiver may belong to another group, so the record travels with the id of the paying
    // group.
    for (RelayLink* link : links)
        if (link->userId() == me || link->userId() == user)
            sendTo(*link, groupops::kOpDispatchedToOther,
                   SequenceBuilder().integer(mine).sequence(recordOf(d)).build());
    credit(user, amount, links);
    toMembers(
        mine, 1, groupops::kOpFundChanged, [&] { return textBody(g->fund); }, links);
    return true;
}

// Returns true for each fund operation, refused or dropped ones included, and false only for an
// operation that is not listed here.
bool PeerGroups::handleFund(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    const QString me = from.userId();
    const qint32 mine = groupOf(me);
    BodyReader r(message);
    switch (op) {
    case groupops::kOpSdMny: {  // money to a group's fund: [kind, amount, note, group, mark]
        // The fund dialog gives to the own group; the money box to any
        // group, with a commission.
        const qint32 kind = r.integer(0);
        const auto amount = amountOf(r.string(1));
        const QString note = r.string(2);
        const qint32 gid = r.integer(3);
        const qint32 mark = r.integer(4);
        // The count comes first because indexing with an unknown id would add a group under it.
        Group* g = groups_.count(gid) ? &groups_[gid] : nullptr;
        qint64 total = 0;
        // From the money box an existing group is enough; otherwise the sender must have a group
        // and name that one.
        const bool allowed = mark == kMarkBox ? g != nullptr : (mine != 0 && gid == mine);
        // allowed has to be tested before the addition, which reads g: a money box request for an
        // unknown group leaves g null. A gift that would push the fund past 64 bits is refused.
        if (!r.ok() || !allowed || kind != kCopper || !amount ||
            __builtin_add_overflow(g->fund.toLongLong(), *amount, &total)) {
            sendTo(from, groupops::kOpSdMnyRefused, SequenceBuilder().integer(kRefused).build());
            return true;
        }
        // The giver pays the amount and, from the money box, the commission.
        const qint64 fee = mark == kMarkBox ? *amount / 20 : 0;
        // Without a purse to ask, no gift can be covered and the sender is refused as having no
        // copper.
        const qint64 own = purse_.copperOf ? purse_.copperOf(me) : 0;
        // Subtracting in two steps avoids the sum of amount and fee, which could overflow. A box
        // gift of 1000 has a fee of 50, so a purse of 1049 fails: 49 is less than 50. This fee is
        // rounded down, unlike commissionOf: 1990 costs 99 here and 100 there.
        if (!purse_.copperOf || own < *amount || own - *amount < fee) {
            sendTo(from, groupops::kOpSdMnyRefused, SequenceBuilder().integer(kNoCopper).build());
            return true;
        }
        const QString commission = QString::number(fee);
        // Only the amount reaches the fund; the commission leaves the giver's purse and is booked
        // nowhere else.
        g->fund = QString::number(total);
        credit(me, -(*amount + fee), links);
        g->gifts.insert(g->gifts.begin(), {me, nickname_(me), QString::number(*amount), kNow, note});
        const auto notice = [&] {
            return SequenceBuilder()
                .string(me)
                .string(nickname_(me))
                .integer(kind)
                .string(QString::number(*amount))
                .string(note)
                .string(g->fund)
                .string(commission)
                .integer(gid)
                .integer(mark)
                .build();
        };
        // The notice goes out after the fund has changed, because it reads the new sum when it is
        // built.
        toMembers(gid, 1, groupops::kOpMoneyGiven, notice, links);
        // A giver from outside the group is not among the members told above and needs an own
        // confirmation; a member would get it twice without this test.
        if (!g->members.count(me)) sendTo(from, groupops::kOpMoneyGiven, notice());
        return true;
    }
    case groupops::kOpHisRcMny:
    case groupops::kOpHisWnCnt:
    case groupops::kOpHisBetRs:
    case groupops::kOpHisCumst:
    case groupops::kOpHisDpMny: {  // a history page: [group, page]
        const qint32 gid = r.integer(0);
        const qint32 page = r.integer(1);
        // History is open to the own group only. A bad request is dropped without an answer but
        // still counts as handled.
        if (!r.ok() || gid != mine || mine == 0 || page < 0) return true;
        historyPage(from, op, groups_[mine], page);
        return true;
    }
    case groupops::kOpDspMny: return dispatchToMembers(from, message, links);
    case groupops::kOpDspOthUs: return dispatchToOther(from, message, links);
    case groupops::kOpVdMnyOpe: {  // the creator makes a manager the fund manager: [user id]
        // The body is a bare string here, not a sequence; a body of another kind becomes an empty
        // id and is refused below.
        const QString who = serString(message.MSG_Body.get()).value_or(QString());
        Group* g = mine ? &groups_[mine] : nullptr;
        // Without a group the iterator belongs to no map, so the condition below must test g
        // before it compares the iterator.
        const auto it = g ? g->members.find(who) : std::map<QString, Member>::iterator();
        if (who.isEmpty() || !g || g->creator != me || it == g->members.end() ||
            (it->second.role != kDeputy && it->second.role != kCreator)) {
            sendTo(from, groupops::kOpVdMnyOpeRefused, SequenceBuilder().integer(kRefused).build());
            return true;
        }
        // There is one fund manager at a time, so the former one loses the right to dispatch at
        // once. The creator may also choose himself.
        g->fundManager = who;
        toMembers(
            mine, 1, groupops::kOpFundManagerSet, [&] { return textBody(who); }, links);
        return true;
    }
    default: return false;
    }
}
