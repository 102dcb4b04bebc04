/*
 * Answers mail requests from memory and pushes new mail to receivers who are online. handle picks
 * the mail requests, reads the body and either answers on the spot or passes the frame to send,
 * groupMail or shortMessage. Both kinds of written mail go through deliver, which stores the mail
 * and pushes it. Requests that name a box are checked by mayUse before boxOf or find touches the
 * store, where personal boxes are kept by user and box number while one reported box is shared.
 * Ids come from a single counter.
 */
#include "PeerMail.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/MailOps.h"
#include "client/net/TKXGONETUtils.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using net::SequenceBuilder;

constexpr qint32 kPage = 28;
constexpr qint32 kNoUser = 17100;
constexpr qint32 kNotFound = 1;
constexpr qint32 kReportedBox = 6;
// The group mail's default rule: free up to 3 receivers, else 1000 copper each.
constexpr qint32 kGroupMailFree = 3, kGroupMailFee = 1000;
constexpr qint32 kGroupMailRefused = 17102;

SequenceBuilder record(const PeerMail::Mail& m) {
    SequenceBuilder r;
    r.string(m.id)
        .string(m.from)
        .string(m.fromNick)
        .string(m.to)
        .string(m.toNick)
        .string(m.date)
        .string(m.title)
        .integer(m.box)
        .integer(m.kind)
        .boolean(m.read)
        .boolean(m.reported);
    return r;
}

SequenceBuilder page(const std::deque<PeerMail::Mail>& box, qint32 from) {
    SequenceBuilder list;
    const qint32 start = std::max<qint32>(0, from);
    // The box size is tested first, so start + kPage is computed only for a start inside the box
    // and a huge one can't overflow it. With 60 mails and from at 56, entries 56 to 59 go out;
    // from at 60 gives an empty list.
    for (qint32 i = start; i < qint32(box.size()) && i < start + kPage; ++i) list.sequence(record(box[size_t(i)]));
    return list;
}

// The boxes a request may name: received to reported.
bool isBox(qint32 b) { return b >= 1 && b <= kReportedBox; }

constexpr qint32 kGroupBox = 3;

void reply(RelayLink& to, qint32 op, SequenceBuilder& body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(1, op, body.build()));
}

RelayLink* online(const std::vector<RelayLink*>& links, const QString& user) {
    for (RelayLink* l : links)
        if (l->userId() == user) return l;
    return nullptr;
}

}  // namespace

void PeerMail::shortMessage(RelayLink& from, const TKXGONETSERMessage& message,
                            const std::vector<RelayLink*>& links) const {
    BodyReader r(message);
    const QString target = r.string(0);
    const QString text = r.string(1);
    RelayLink* to = r.ok() ? online(links, target) : nullptr;
    // A malformed frame, an offline target and a message to oneself are dropped with no answer to
    // the sender.
    if (!to || to == &from) return;
    SequenceBuilder body;
    body.string(from.userId()).string(text);
    reply(*to, mailops::kOpShortMessageIn, body);
}

bool PeerMail::mayUse(const QString& user, qint32 maildir) const {
    // Without a rule for managers every user reads it.
    return isBox(maildir) && (maildir != kReportedBox || !isManager_ || isManager_(user));
}

// Looking up a personal box creates it when it is missing, so the reference is good even for a
// user never seen before. For the reported box the user makes no difference: a change there shows
// for all who read it.
std::deque<PeerMail::Mail>& PeerMail::boxOf(const QString& user, qint32 maildir) {
    return maildir == kReportedBox ? reported_ : boxes_[user][maildir];
}

PeerMail::Mail* PeerMail::find(const QString& user, qint32 maildir, const QString& id) {
    auto& box = boxOf(user, maildir);
    const auto at = std::find_if(box.begin(), box.end(), [&](const Mail& m) { return m.id == id; });
    return at == box.end() ? nullptr : &*at;
}

bool PeerMail::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    // Tested ahead of the filter below, which lets only even operations through and would turn 151
    // away.
    if (op == mailops::kOpShortMessage) {
        shortMessage(from, message, links);
        return true;
    }
    // Favourites and reports rely on their answer being op + 1. From here on a known request
    // counts as handled, even when it is malformed and gets no answer.
    if (op < mailops::kOpFirstLists || op > mailops::kOpBeRead || op % 2 != 0) return false;
    const QString me = from.userId();
    BodyReader r(message);
    switch (op) {
    case mailops::kOpGroupMail: groupMail(from, message, links); return true;
    case mailops::kOpFirstLists: {
        SequenceBuilder body;
        // Boxes 1 to 5 by position, with the first page of each; the reported box is left out and
        // is read through kOpMoreList.
        for (qint32 b = 1; b <= 5; ++b) body.sequence(page(boxes_[me][b], 0));
        reply(from, mailops::kOpFirstListsAnswer, body);
        return true;
    }
    case mailops::kOpMoreList: {
        const qint32 b = r.integer(0);
        const qint32 held = r.integer(1);
        if (!r.ok() || !isBox(b)) return true;
        // A plain user's reported box is empty.
        SequenceBuilder body;
        // A box the user may not use looks like an empty page, since this answer has no result
        // code.
        body.integer(b).sequence(mayUse(me, b) ? page(boxOf(me, b), held) : SequenceBuilder());
        reply(from, mailops::kOpMoreListAnswer, body);
        return true;
    }
    case mailops::kOpContent: {
        const qint32 b = r.integer(0);
        const QString id = r.string(1);
        Mail* m = r.ok() && mayUse(me, b) ? find(me, b, id) : nullptr;
        if (m) m->read = true;
        SequenceBuilder body;
        body.integer(m ? 0 : kNotFound).integer(b).string(id).string(m ? m->content : QString());
        reply(from, mailops::kOpContentAnswer, body);
        return true;
    }
    case mailops::kOpWrite: send(from, message, links); return true;
    case mailops::kOpToFav:
    case mailops::kOpToRpt: {
        const qint32 b = r.integer(0);
        const QString id = r.string(1);
        Mail* m = r.ok() && mayUse(me, b) ? find(me, b, id) : nullptr;
        // The mark is set before copying, so the copy carries it too. A second report of the same
        // mail adds no further copy but is still answered with 0.
        if (m && op == mailops::kOpToRpt && !m->reported) {
            // The managers' box of reported mails keeps a copy.
            m->reported = true;
            Mail copy = *m;
            copy.box = kReportedBox;
            reported_.push_front(copy);
        }
        if (m && op == mailops::kOpToFav) {
            Mail moved = *m;
            auto& old = boxes_[me][b];
            old.erase(std::find_if(old.begin(), old.end(), [&](const Mail& x) { return x.id == id; }));
            moved.box = 4;
            moved.read = true;
            boxes_[me][4].push_front(moved);
        }
        SequenceBuilder body;
        body.integer(m ? 0 : kNotFound).integer(b).string(id);
        reply(from, op + 1, body);
        return true;
    }
    case mailops::kOpDelSel: {
        const qint32 b = r.integer(0);
        BodyReader ids = r.sequence(1);
        QStringList chosen;
        for (int i = 0; i < ids.count(); ++i) chosen << ids.string(i);
        SequenceBuilder body;
        // A refusal comes without the list.
        if (!r.ok() || !ids.ok() || !mayUse(me, b)) {
            body.integer(kNotFound).integer(b);
            reply(from, mailops::kOpDelSelAnswer, body);
            return true;
        }
        auto& box = boxOf(me, b);
        SequenceBuilder gone;
        // Ids the box does not hold are no error: they come back in the list like the deleted
        // ones, so a repeated request gets the same answer.
        for (const QString& id : chosen) {
            box.erase(std::remove_if(box.begin(), box.end(), [&](const Mail& m) { return m.id == id; }), box.end());
            gone.string(id);
        }
        body.integer(0).integer(b).sequence(gone);
        reply(from, mailops::kOpDelSelAnswer, body);
        return true;
    }
    case mailops::kOpDelAll: {
        // The body is a bare integer here, not a sequence, so it is read without BodyReader; a
        // body of another kind is refused with box 0.
        const auto b = serInteger(message.MSG_Body.get());
        const bool known = b && mayUse(me, *b);
        if (known) boxOf(me, *b).clear();
        SequenceBuilder body;
        body.integer(known ? 0 : kNotFound).integer(b.value_or(0));
        reply(from, mailops::kOpDelAllAnswer, body);
        return true;
    }
    case mailops::kOpBeRead: {
        const qint32 b = r.integer(0);
        if (Mail* m = r.ok() && mayUse(me, b) ? find(me, b, r.string(1)) : nullptr) m->read = true;
        return true;
    }
    default: return false;
    }
}

// Receivers are nicknames separated by ";". Every one must be known.
void PeerMail::send(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const bool bynick = r.boolean(0);
    const QString receivers = r.string(1);
    const QString title = r.string(2);
    const QString content = r.string(3);
    if (!r.ok()) return;
    QStringList users;
    for (const QString& nick : receivers.split(u';', Qt::SkipEmptyParts)) users << userOfNick_(nick.trimmed());
    // One unknown nickname stops the whole send before anything is stored. The refusal keeps the
    // seven fields of a success, with id and user empty and the receivers in place of the
    // nickname.
    if (users.isEmpty() || users.contains(QString())) {
        SequenceBuilder body;
        body.integer(kNoUser)
            .string(QString())
            .boolean(bynick)
            .string(QString())
            .string(receivers)
            .string(title)
            .string(content);
        reply(from, mailops::kOpWritten, body);
        return;
    }
    const QString me = from.userId();
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (const QString& user : users) {
        // deliver returns the mail in the receiver's box, so a copy is taken before id, box and
        // read mark are changed for the sender's box. With a fresh counter and two receivers, m1
        // and m3 are delivered while m2 and m4 are the sender's.
        Mail sent = deliver(me, user, date, title, content, links);
        sent.id = QStringLiteral("m%1").arg(nextId_++);
        sent.box = 5;
        sent.read = true;
        boxes_[me][5].push_front(sent);
        SequenceBuilder body;
        body.integer(0).string(sent.id).boolean(bynick).string(user).string(sent.toNick).string(title).string(content);
        reply(from, mailops::kOpWritten, body);
    }
}

// A mail into the receiver's inbox, pushed when he is online.
const PeerMail::Mail& PeerMail::deliver(const QString& me, const QString& user, const QString& date,
                                        const QString& title, const QString& content,
                                        const std::vector<RelayLink*>& links, qint32 maildir) {
    Mail mail{QStringLiteral("m%1").arg(nextId_++), me, nickname_(me), user, nickname_(user), date, title, content};
    mail.box = maildir;
    // Stored before it is pushed, so a client that asks for the mail on hearing of it will find
    // it.
    boxes_[user][maildir].push_front(mail);
    const Mail& m = boxes_[user][maildir].front();
    if (RelayLink* link = online(links, user)) {
        SequenceBuilder body;
        body.string(m.id)
            .string(m.from)
            .string(m.fromNick)
            .string(m.to)
            .string(m.toNick)
            .string(m.date)
            .string(m.title)
            .integer(m.box)
            .integer(m.kind)
            .string(m.content);
        reply(*link, mailops::kOpNewMail, body);
    }
    return m;
}

// One mail to several members of the sender's group by id, into their group
// box; the answer (1529) gives the cost, paid from the group's fund.
void PeerMail::groupMail(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    BodyReader r(message);
    const QString title = r.string(0);
    const QString content = r.string(1);
    BodyReader ids = r.sequence(2);
    QStringList users;
    for (int i = 0; i < ids.count(); ++i) users << ids.string(i);
    const QString me = from.userId();
    const auto answer = [&](qint32 code, qint64 cost) {
        // Clears the flag, so just one answer is dropped; a group mail already paid and delivered
        // stays so.
        if (std::exchange(loseGroupMailAnswer_, false)) return;
        SequenceBuilder body;
        body.integer(code).integer(qint32(cost));
        reply(from, mailops::kOpGroupMailAnswer, body);
    };
    // Must come before the cost is worked out, so that a member named twice is charged and served
    // once.
    users.removeDuplicates();
    if (!r.ok() || !ids.ok() || users.isEmpty() || users.contains(QString()) || title.trimmed().isEmpty())
        return answer(kGroupMailRefused, 0);
    // Past the free limit every receiver is charged, not just the extra ones: 3 cost 0, 4 cost
    // 4000.
    const qint64 cost = users.size() > kGroupMailFree ? qint64(users.size()) * kGroupMailFee : 0;
    // The answer holds the cost in 32 bits: 2147483 receivers still fit, one more is refused.
    if (cost > std::numeric_limits<qint32>::max()) return answer(kGroupMailRefused, 0);
    // Asked last, since 0 means the cost was already paid and nothing after it may refuse. With no
    // callback set, every group mail is refused.
    const qint32 code = groupMail_ ? groupMail_(me, users, cost, links) : kGroupMailRefused;
    if (code != 0) return answer(code, 0);
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (const QString& user : users) deliver(me, user, date, title, content, links, kGroupBox);
    answer(0, cost);
}
