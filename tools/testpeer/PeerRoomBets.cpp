/*
 * Keeps one book of bets per room for the game being played and settles it in copper. gameStarted
 * opens the book, place takes stakes while it is open, and gameEnded pays out and closes it;
 * record and entered only report it. A stake leaves the user's copper when the bet is placed, so
 * settlement only ever adds copper. Side 1 belongs to the first player and side 2 to the second,
 * and the arithmetic on sides depends on these numbers.
 */
#include "PeerRoomBets.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/EconomyOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

constexpr qint32 kServerType = 1;
constexpr qint32 kOpen = 2, kOver = 3, kVoid = 4;
constexpr qint32 kCopper = 3;
constexpr qint32 kMaxBets = 3;
// Refusals.
constexpr qint32 kClosed = 12001;
constexpr qint32 kNoCopper = 12004;
constexpr qint32 kBothSides = 12006;
constexpr qint32 kTooMany = 12007;
constexpr qint32 kOwnSideOnly = 12008;
constexpr qint32 kNoItem = 19004;
constexpr qint32 kFirstBetItem = 1000, kLastBetItem = 1999;

void send(RelayLink& link, qint32 op, SequenceBuilder& body) {
    link.sendFrame(TKXGONETUtils::crt_Msg(kServerType, op, body.build()));
}

RelayLink* linkOf(const std::vector<RelayLink*>& links, const QString& user) {
    // A user without a connection gives null, which callers must check.
    const auto it = std::find_if(links.begin(), links.end(), [&](RelayLink* l) { return l->userId() == user; });
    return it == links.end() ? nullptr : *it;
}

}  // namespace

QString winnerOfResult(const QString& code, const QString& plus, const QString& minus) {
    // Only the last character decides: a code ending in neither sign gives an empty name, which
    // gameEnded treats as no winner.
    if (code.endsWith(QLatin1Char('+'))) return plus;
    if (code.endsWith(QLatin1Char('-'))) return minus;
    return {};
}

qint64 PeerRoomBets::Book::total(qint32 side) const {
    qint64 sum = 0;
    for (const Bet& b : bets)
        if (b.side == side) sum += b.amount;
    return sum;
}

bool PeerRoomBets::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>&) {
    if (from.userId().isEmpty()) return false;
    switch (message.get_Head_Operation()) {
    case economyops::kOpBetRecord: record(from, message); return true;
    case economyops::kOpBet: place(from, message); return true;
    default: return false;
    }
}

void PeerRoomBets::gameStarted(qint32 room, const QString& first, const QString& second) {
    // The room's book is reused from game to game: the area number goes up by one while bets and
    // players are replaced.
    Book& book = books_[room];
    book.first = first;
    book.second = second;
    book.status = kOpen;
    book.area += 1;
    book.bets.clear();
    toRoom(room, book);
}

void PeerRoomBets::entered(RelayLink& from, qint32 room) const {
    // A room where no game has started has no book, and the newcomer is told nothing.
    if (const auto it = books_.find(room); it != books_.end()) state(from, room, it->second);
}

void PeerRoomBets::state(RelayLink& to, qint32 room, const Book& book) const {
    SequenceBuilder body;
    body.integer(room)
        .integer(1)
        .integer(book.area)
        .integer(book.status)
        .string(QString::number(book.total(1)))
        .string(QStringLiteral("0"))
        .string(QString::number(book.total(2)));
    send(to, economyops::kOpBetState, body);
}

void PeerRoomBets::toRoom(qint32 room, const Book& book) const {
    for (RelayLink* link : membersOf_(room)) state(*link, room, book);
}

void PeerRoomBets::record(RelayLink& from, const TKXGONETSERMessage& message) const {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 opmark = r.integer(1);
    const auto it = books_.find(room);
    if (!r.ok() || it == books_.end()) return;
    const Book& book = it->second;
    SequenceBuilder sides[3];
    // place admits only sides 1 and 2, so the index is 0 or 1 and the third list is sent empty.
    for (const Bet& b : book.bets)
        sides[b.side - 1].sequence(SequenceBuilder()
                                       .string(b.user)
                                       .string(nickname_(b.user))
                                       .integer(levelOf(b.user, room))
                                       .string(QString::number(b.amount))
                                       .integer(b.times)
                                       .integer(0)
                                       .integer(b.item));
    SequenceBuilder area;
    area.integer(book.area).sequence(sides[0]).sequence(sides[1]).sequence(sides[2]);
    SequenceBuilder body;
    // The request's opmark is returned unchanged at the front of the answer.
    body.integer(opmark)
        .integer(room)
        .integer(1)
        .integer(book.area)
        .integer(book.status)
        .integer(0)
        .string(nickname_(book.first))
        .string(QString::number(levelOf(book.first, room)))
        .string(QString())
        .string(nickname_(book.second))
        .string(QString::number(levelOf(book.second, room)))
        .string(QString())
        .sequence(SequenceBuilder().sequence(area));
    send(from, economyops::kOpBetRecordAnswer, body);
}

// Nothing is changed until every check has passed. A user has at most one Bet per book, and later
// stakes are added to it.
void PeerRoomBets::place(RelayLink& from, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 room = r.integer(0);
    const qint32 side = r.integer(1);
    const QString text = r.string(2);
    const qint32 item = r.integer(3);
    bool number = false;
    const qint64 amount = text.toLongLong(&number);
    const QString user = from.userId();
    const auto refuse = [&](qint32 code) {
        SequenceBuilder body;
        body.integer(room).integer(code);
        send(from, economyops::kOpBetRefused, body);
    };
    const auto it = books_.find(room);
    if (!r.ok() || it == books_.end() || it->second.status != kOpen) return refuse(kClosed);
    Book& book = it->second;
    // An amount of 0 is allowed only together with an item. Text that is no number is refused with
    // the same code as a closed book.
    if (!number || amount < 0 || (amount == 0 && item == 0) || (side != 1 && side != 2)) return refuse(kClosed);
    // The two players may bet on themselves only; others may choose either side, but then have to
    // stay on it.
    if ((user == book.first && side != 1) || (user == book.second && side != 2)) return refuse(kOwnSideOnly);
    if (copperOf_(user) < amount) return refuse(kNoCopper);
    auto bet = std::find_if(book.bets.begin(), book.bets.end(), [&](const Bet& b) { return b.user == user; });
    if (bet != book.bets.end() && bet->side != side) return refuse(kBothSides);
    // The area's maximum holds for the first bet as for the later ones.
    const qint64 before = bet == book.bets.end() ? 0 : bet->amount;
    // The first test stops a huge amount before the sum is formed. With a maximum of 1000 and 700
    // already staked, 300 more is accepted and 301 is refused.
    if (amount > areaMax_ || before + amount > areaMax_) return refuse(kTooMany);
    if (bet != book.bets.end() && bet->times >= kMaxBets) return refuse(kTooMany);
    if (item != 0 && (item < kFirstBetItem || item > kLastBetItem)) return refuse(kNoItem);
    // One item goes with the area's bets; a second is not taken.
    const bool withItem = item != 0 && (bet == book.bets.end() || bet->item == 0);
    // This takes the item away, so it must stay the last check that can refuse.
    if (withItem && !(takeItem_ && takeItem_(user, item))) return refuse(kNoItem);
    if (withItem && ownCount_) ownCount_(from, item);
    // insert returns a valid iterator to the new bet, which matters because adding to the list may
    // invalidate the old one.
    if (bet == book.bets.end()) bet = book.bets.insert(book.bets.end(), Bet{user, side, 0, 0});
    if (withItem) bet->item = item;
    bet->amount += amount;
    bet->times += 1;
    setCopper_(user, copperOf_(user) - amount);
    balances_(from);
    for (RelayLink* link : membersOf_(room)) {
        SequenceBuilder body;
        body.integer(room)
            .integer(book.area)
            .integer(book.status)
            .string(user)
            .string(nickname_(user))
            .integer(side)
            .string(text)
            .integer(withItem ? item : 0);
        send(*link, economyops::kOpBetChanged, body);
    }
}

void PeerRoomBets::gameEnded(qint32 room, const QString& winner, const std::vector<RelayLink*>& links) {
    const auto it = books_.find(room);
    // Only an open book is settled, so a second call for the same game pays nothing.
    if (it == books_.end() || it->second.status != kOpen) return;
    Book& book = it->second;
    // A name that is neither player counts as no winner, just like an empty one.
    const qint32 winSide = winner.isEmpty() ? 0 : winner == book.first ? 1 : winner == book.second ? 2 : 0;
    const qint64 won = winSide ? book.total(winSide) : 0;
    // 3 - winSide turns 1 into 2 and 2 into 1, the opposite side.
    const qint64 lost = winSide ? book.total(3 - winSide) : 0;
    // Nothing to share: every stake goes back.
    const bool back = winSide == 0 || won == 0 || lost == 0;
    book.status = winSide == 0 ? kVoid : kOver;
    for (const Bet& b : book.bets) {
        // 2 means no winner and 3 a winner with nothing to share, both with the stake returned; 1
        // is a won bet and 0 a lost one.
        qint32 iswin = 2;
        qint64 payout = b.amount;
        if (!back) {
            iswin = b.side == winSide ? 1 : 0;
            // Winners get their stake and a proportional part of the losing side. With 300 and 100
            // against 200, they receive 450 and 150. The product is formed in 128 bits so that
            // large stakes cannot overflow it, and the division rounds down.
            payout = b.side == winSide ? b.amount + qint64(__int128(b.amount) * lost / won) : 0;
        } else if (winSide != 0) {
            iswin = 3;
        }
        // The copper is credited before the link is looked up, so a bettor who is offline is paid
        // too and only misses the message.
        setCopper_(b.user, copperOf_(b.user) + payout);
        RelayLink* link = linkOf(links, b.user);
        if (!link) continue;
        SequenceBuilder body;
        body.integer(room)
            .integer(iswin)
            .integer(kCopper)
            .string(QString::number(b.amount))
            .string(QString::number(payout))
            .string(iswin == 1 ? QString::number(payout - b.amount) : QString())
            .string(QString())  // gold and silver: not told
            .string(QString())
            .string(QString::number(copperOf_(b.user)));
        send(*link, economyops::kOpBetSettled, body);
    }
    // The bets stay in the book after settlement, so the final state and later record requests
    // still show them until the next game starts.
    toRoom(room, book);
}
