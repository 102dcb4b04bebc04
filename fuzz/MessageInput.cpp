#include "MessageInput.h"

#include "FuzzSupport.h"

#include "client/net/CKXGONETTransActionRoot.h"

#include <algorithm>

namespace fuzz {
namespace {

// The row of an operation and message type: the row of that type, else the
// operation's row for any type, else its first row; an operation of no row
// picks one by its number.
const ReceiveRow& rowOf(const std::vector<ReceiveRow>& reachable, std::uint16_t word, std::uint8_t type) {
    const qint32 op = word == 0xFFFF ? -1 : qint32(word);
    const auto [first, last] = std::equal_range(reachable.begin(), reachable.end(), ReceiveRow{op, 0, nullptr},
                                                [](const ReceiveRow& a, const ReceiveRow& b) { return a.op < b.op; });
    if (first == last) return reachable[word % reachable.size()];
    const auto typed = std::find_if(first, last, [type](const ReceiveRow& row) { return row.msgType == type; });
    if (typed != last) return *typed;
    const auto any = std::find_if(first, last, [](const ReceiveRow& row) { return row.msgType == kAnyMessageType; });
    return any != last ? *any : *first;
}

QByteArray integer(qint32 value) {
    QByteArray out(1, char(SER_TAG_INTEGER));
    TKXGONETSERObject::writeByteLength(out, 4);
    TKXGONETSERObject::writeByteLength(out, value);
    return out;
}

QByteArray sequence(const QByteArray& content) {
    QByteArray out(1, char(SER_TAG_SEQUENCE));
    TKXGONETSERObject::writeByteLength(out, qint32(content.size()));
    return out + content;
}

// The frame: its length, then the outer Sequence of type, head, body and
// an empty attachment.
QByteArray frameOf(qint32 type, qint32 op, const QByteArray& body) {
    static const QByteArray kNull = [] {
        QByteArray out(1, char(SER_TAG_NULL));
        TKXGONETSERObject::writeByteLength(out, 0);
        return out;
    }();
    const QByteArray outer = sequence(integer(type) + sequence(integer(op)) + body + kNull);
    return TKXGONETSERObject::writeByteLength(qint32(outer.size())) + outer;
}

}  // namespace

ReceiveRows receiveRowsOf(const TKXGONETTransActionRoot& root) {
    ReceiveRows out;
    for (const FamilyRows& family : idFamilies()) {
        for (const ReceiveRow& row : family.receive)
            (root.isRegistered(row.className) ? out.reachable : out.unreachable).push_back(row);
    }
    std::stable_sort(out.reachable.begin(), out.reachable.end(),
                     [](const ReceiveRow& a, const ReceiveRow& b) { return a.op < b.op; });
    return out;
}

std::unique_ptr<TKXGONETSERMessage> messageOf(const std::vector<ReceiveRow>& reachable, const std::uint8_t* data,
                                              std::size_t size) {
    if (reachable.empty()) return nullptr;
    InputReader in(data, size);
    const std::uint16_t op = in.word();
    const std::uint8_t type = in.byte();
    const ReceiveRow& row = rowOf(reachable, op, type);
    const QByteArray body = in.rest();
    // A body longer than a frame may be is not a frame the queue hands over.
    if (body.size() > 1024 * 1024) return nullptr;
    auto message = std::make_unique<TKXGONETSERMessage>(
        frameOf(row.msgType == kAnyMessageType ? type : row.msgType, row.op, body));
    return message->isDecoded() ? std::move(message) : nullptr;
}

}  // namespace fuzz
