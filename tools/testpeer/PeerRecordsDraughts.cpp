/*
 * Answers requests for draughts game records from a set that is computed, not stored: a record is
 * just a number n, and its id, players, date, result and text all follow from it. servePDRecords
 * picks an answer function by operation; that function reads the body and replies on the same
 * link. Lists go through pdPageOf, single records through pdRecordTextOf. No state is kept between
 * requests, so their order does not matter.
 */
#include "PeerRecordsDraughts.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"
#include "client/net/RecordListOps.h"

#include <QStringList>

#include <optional>

namespace {

constexpr qint32 kAnswerType = 1;
constexpr qint32 kKeyOwn = 1001;
constexpr qint32 kKeyRecordId = 1002;
constexpr qint32 kKeyNick = 1004;
// The records kept are draughts games.
// Records 0..29 are demo (white) against u1002; the rest u1003 against u1002.
constexpr int kDemoRecords = 30;
// The largest page index answered.
constexpr qint32 kMaxPage = 1000;

QString whiteOf(int n) { return n < kDemoRecords ? QStringLiteral("demo") : QStringLiteral("u1003"); }
QString blackOf(int) { return QStringLiteral("u1002"); }

// Either player fits, by id or by nickname, since both are the same text in these records. A key
// not named here matches every record, so it lists the whole set.
bool matches(int n, qint32 key, const QString& value) {
    switch (key) {
    case kKeyOwn:
    case kKeyNick: return whiteOf(n) == value || blackOf(n) == value;
    case kKeyRecordId: return peerrecords::recordId(n) == value;
    default: return true;
    }
}

// Id and nickname repeat the same name. The day runs from 01 to 28 and then starts over, so
// records 0 and 28 share one; odd records end WL+, even ones WL-.
net::SequenceBuilder entry(int n) {
    net::SequenceBuilder e;
    e.string(peerrecords::recordId(n))
        .string(QStringLiteral("2026-12-%1").arg(n % 28 + 1, 2, 10, QLatin1Char('0')))
        .string(whiteOf(n))
        .string(whiteOf(n))
        .string(QStringLiteral("5"))
        .string(blackOf(n))
        .string(blackOf(n))
        .string(QStringLiteral("6"))
        .integer(1)
        .string(QString())
        .string(n % 2 ? QStringLiteral("WL+") : QStringLiteral("WL-"));
    return e;
}

// One page of the records matching key and value, as entries; none of
// another game.
net::SequenceBuilder pdPageOf(qint32 chstype, qint32 key, const QString& value, qint32 page) {
    QList<int> found;
    // The game test sits in the loop condition, so for another game the loop never starts and the
    // page comes out empty.
    for (int n = 0; chstype == kChessTypeDraughts && n < peerrecords::kRecordCount; ++n)
        if (matches(n, key, value)) found << n;
    net::SequenceBuilder rows;
    // The products are plain int, so callers have to keep page within 0 and kMaxPage first. A page
    // past the last match yields no rows.
    for (int i = page * peerrecords::kPageRows; i < found.size() && i < (page + 1) * peerrecords::kPageRows; ++i)
        rows.sequence(entry(found[i]));
    return rows;
}

// [game, key, value, room, page]: the first four are sent back ahead of the rows. A body that
// cannot be read or a page out of range gets no reply at all.
void answerList(RelayLink& from, BodyReader& r) {
    const qint32 chstype = r.integer(0);
    const qint32 key = r.integer(1);
    const QString value = r.string(2);
    const qint32 room = r.integer(3);
    const qint32 page = r.integer(4);
    if (!r.ok() || page < 0 || page > kMaxPage) return;
    net::SequenceBuilder body;
    body.integer(chstype).integer(key).string(value).integer(room).sequence(
        pdPageOf(kChessTypeDraughts, key, value, page));
    from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, recordlistops::kOpRoomListAnswer, body.build()));
}

// 411 [user, game, page]: a page of the user's own games, as white or black.
void answerUserList(RelayLink& from, BodyReader& r) {
    const QString user = r.string(0);
    const qint32 chstype = r.integer(1);
    const qint32 page = r.integer(2);
    if (!r.ok() || page < 0 || page > kMaxPage) return;
    net::SequenceBuilder body;
    body.string(user).integer(chstype).sequence(pdPageOf(chstype, kKeyOwn, user, page));
    from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, recordlistops::kOpUserListAnswer, body.build()));
}

// The PDN text of a stored record, none for an unknown id.
std::optional<QString> pdRecordTextOf(const QString& id) {
    // Ids are made from n, so the search rebuilds each one and compares it; no index has to be
    // kept in step with recordId.
    for (int n = 0; n < peerrecords::kRecordCount; ++n)
        if (peerrecords::recordId(n) == id) return peerrecords::recordText(n);
    return std::nullopt;
}

// 413 [game, record id]: the record's text.
void answerUserRecord(RelayLink& from, BodyReader& r) {
    const qint32 chstype = r.integer(0);
    const QString id = r.string(1);
    const std::optional<QString> text = r.ok() && chstype == kChessTypeDraughts ? pdRecordTextOf(id) : std::nullopt;
    if (!text) return;
    from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, recordlistops::kOpUserRecordAnswer,
                                          net::SequenceBuilder().integer(chstype).string(*text).build()));
}

void answerRecord(RelayLink& from, BodyReader& r) {
    const qint32 chstype = r.integer(0);
    const qint32 room = r.integer(1);
    const QString id = r.string(2);
    const std::optional<QString> text = r.ok() ? pdRecordTextOf(id) : std::nullopt;
    if (!text) return;
    net::SequenceBuilder body;
    body.integer(chstype).integer(room).string(*text);
    from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, recordlistops::kOpRoomRecordAnswer, body.build()));
}

}  // namespace

namespace peerrecords {

// Record 0 is PD1001 and record 29, the last one of demo, is PD1030. pdRecordTextOf and the id
// search rely on ids being distinct.
QString recordId(int n) { return QStringLiteral("PD%1").arg(1001 + n); }

// Every stored game opens the same way; the later ones go two moves further.
QString recordText(int n) {
    QString moves = QStringLiteral("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14");
    if (n % 2) moves += QStringLiteral(" 4. 41-37 5-10");
    return QStringLiteral("[Event \"%1\"]\n[White \"%2\"]\n[Black \"%3\"]\n[Result \"*\"]\n\n%4 *\n")
        .arg(recordId(n), whiteOf(n), blackOf(n), moves);
}

}  // namespace peerrecords

// Only messages of type 0 are taken as requests. True means the operation belongs here, even when
// a bad body or an unknown id got no reply; false leaves the frame to the caller.
bool servePDRecords(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    if (message.get_Msg_Type() != 0) return false;
    BodyReader r(message);
    switch (op) {
    case recordlistops::kOpUserList: answerUserList(from, r); return true;
    case recordlistops::kOpUserRecord: answerUserRecord(from, r); return true;
    case recordlistops::kOpRoomList: answerList(from, r); return true;
    case recordlistops::kOpRoomRecord: answerRecord(from, r); return true;
    default: return false;
    }
}
