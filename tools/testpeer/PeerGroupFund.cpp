// The group fund of the peer's groups: a member sends copper to the own
// group's fund and every online member hears of it; the history of money
// received comes in pages of 28, the other histories are empty.

#include "PeerGroups.h"

#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

namespace {

using net::SequenceBuilder;

constexpr qint32 kRefused = 13001;
constexpr qint32 kCopper = 3;
constexpr int kPageSize = 28;

void sendTo(RelayLink& to, qint32 op, SerObjectPtr body) { to.sendFrame(TKXGONETUtils::crt_Msg(1, op, std::move(body))); }

// A whole amount above 0, none otherwise.
std::optional<qint64> amountOf(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v <= 0) return std::nullopt;
    return v;
}

}  // namespace

bool PeerGroups::handleFund(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    const QString me = from.userId();
    const qint32 mine = groupOf(me);
    BodyReader r(message);
    switch (op) {
        case 2240: {  // money to a group's fund: [kind, amount, note, group, mark]
            const qint32 kind = r.integer(0);
            const auto amount = amountOf(r.string(1));
            const QString note = r.string(2);
            const qint32 gid = r.integer(3);
            const qint32 mark = r.integer(4);
            qint64 fund = groups_[mine].fund.toLongLong();
            qint64 total = 0;
            if (!r.ok() || mine == 0 || gid != mine || kind != kCopper || !amount ||
                __builtin_add_overflow(fund, *amount, &total)) {
                sendTo(from, 2242, SequenceBuilder().integer(kRefused).build());
                return true;
            }
            Group& g = groups_[mine];
            g.fund = QString::number(total);
            g.gifts.insert(g.gifts.begin(), {me, nickname_(me), QString::number(*amount), QStringLiteral("2026-12-15 04:00"), note});
            toMembers(mine, 1, 2241, [&] {
                return SequenceBuilder().string(me).string(nickname_(me)).integer(kind).string(QString::number(*amount))
                    .string(note).string(g.fund).string("0").integer(gid).integer(mark).build();
            }, links);
            return true;
        }
        case 2243:
        case 2245:
        case 2247:
        case 2249:
        case 2251: {  // a history page: [group, page]
            const qint32 gid = r.integer(0);
            const qint32 page = r.integer(1);
            if (!r.ok() || gid != mine || mine == 0 || page < 0) return true;
            SequenceBuilder records;
            if (op == 2243) {
                const std::vector<Gift>& gifts = groups_[mine].gifts;
                for (size_t i = size_t(page) * kPageSize; i < gifts.size() && i < (size_t(page) + 1) * kPageSize; ++i) {
                    const Gift& gift = gifts[i];
                    records.sequence(SequenceBuilder().string(gift.giver).string(gift.nick).integer(kCopper)
                                         .string(gift.amount).string(gift.date).string(gift.note));
                }
            }
            sendTo(from, op + 1, records.build());
            return true;
        }
        default:
            return false;
    }
}
