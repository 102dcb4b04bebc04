#include "PeerRecordsDraughts.h"
#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <QStringList>

namespace {

constexpr qint32 kOpListRequest = 415;
constexpr qint32 kOpListAnswer = 416;
constexpr qint32 kOpRecordRequest = 417;
constexpr qint32 kOpRecordAnswer = 418;
constexpr qint32 kAnswerType = 1;
constexpr qint32 kKeyOwn = 1001;
constexpr qint32 kKeyRecordId = 1002;
constexpr qint32 kKeyNick = 1004;
// Records 0..29 are demo (white) against u1002; the rest u1003 against u1002.
constexpr int kDemoRecords = 30;
// The largest page index answered.
constexpr qint32 kMaxPage = 1000;

QString whiteOf(int n) { return n < kDemoRecords ? QStringLiteral("demo") : QStringLiteral("u1003"); }
QString blackOf(int) { return QStringLiteral("u1002"); }

bool matches(int n, qint32 key, const QString& value) {
    switch (key) {
    case kKeyOwn:
    case kKeyNick: return whiteOf(n) == value || blackOf(n) == value;
    case kKeyRecordId: return peerrecords::recordId(n) == value;
    default: return true;
    }
}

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

void answerList(RelayLink& from, BodyReader& r) {
    const qint32 chstype = r.integer(0);
    const qint32 key = r.integer(1);
    const QString value = r.string(2);
    const qint32 room = r.integer(3);
    const qint32 page = r.integer(4);
    if (!r.ok() || page < 0 || page > kMaxPage) return;
    QList<int> found;
    for (int n = 0; n < peerrecords::kRecordCount; ++n)
        if (matches(n, key, value)) found << n;
    net::SequenceBuilder rows;
    for (int i = page * peerrecords::kPageRows; i < found.size() && i < (page + 1) * peerrecords::kPageRows; ++i)
        rows.sequence(entry(found[i]));
    net::SequenceBuilder body;
    body.integer(chstype).integer(key).string(value).integer(room).sequence(rows);
    from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, kOpListAnswer, body.build()));
}

void answerRecord(RelayLink& from, BodyReader& r) {
    const qint32 chstype = r.integer(0);
    const qint32 room = r.integer(1);
    const QString id = r.string(2);
    if (!r.ok()) return;
    for (int n = 0; n < peerrecords::kRecordCount; ++n) {
        if (peerrecords::recordId(n) != id) continue;
        net::SequenceBuilder body;
        body.integer(chstype).integer(room).string(peerrecords::recordText(n));
        from.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, kOpRecordAnswer, body.build()));
        return;
    }
}

}  // namespace

namespace peerrecords {

QString recordId(int n) { return QStringLiteral("PD%1").arg(1001 + n); }

// Every stored game opens the same way; the later ones go two moves further.
QString recordText(int n) {
    QString moves = QStringLiteral("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14");
    if (n % 2) moves += QStringLiteral(" 4. 41-37 5-10");
    return QStringLiteral("[Event \"%1\"]\n[White \"%2\"]\n[Black \"%3\"]\n[Result \"*\"]\n\n%4 *\n")
        .arg(recordId(n), whiteOf(n), blackOf(n), moves);
}

}  // namespace peerrecords

bool servePDRecords(RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 op = message.get_Head_Operation();
    if (message.get_Msg_Type() != 0 || (op != kOpListRequest && op != kOpRecordRequest)) return false;
    BodyReader r(message);
    if (op == kOpListRequest) answerList(from, r);
    else answerRecord(from, r);
    return true;
}
