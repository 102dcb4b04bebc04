/*
 * Turns the string parameters of a request into one typed body and hands it to the sender on the
 * Normal socket. The helpers differ in how strictly they count parameters and in the body's shape:
 * flat fields, a lone value, or a head followed by a nested list. A false result covers both a
 * refused parameter and a failed send.
 */
#include "TargetMessage.h"

#include <algorithm>

bool FieldMessageBase::send(qint32 op, const QStringList& p, std::initializer_list<FieldKind> kinds) const {
    return net::sendFields(sender_, NetSocket::Normal, op, p, kinds);
}

bool FieldMessageBase::sendExact(qint32 op, const QStringList& p, std::initializer_list<FieldKind> kinds) const {
    return p.size() == qsizetype(kinds.size()) && send(op, p, kinds);
}

bool FieldMessageBase::sendSingle(qint32 op, const QStringList& p, FieldKind kind) const {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, op, p.first(), int(kind));
}

bool FieldMessageBase::sendWithList(qint32 op, const QStringList& p, std::initializer_list<FieldKind> head,
                                    int least) const {
    // The bound is the larger of least and the head's size, so p.at in the loop stays in range.
    if (p.size() < std::max(least, int(head.size()))) return false;
    net::SequenceBuilder body;
    int i = 0;
    for (const FieldKind kind : head) {
        const QString& v = p.at(i++);
        if (kind == FieldKind::Integer) {
            bool ok = false;
            const qint32 n = v.toInt(&ok);
            if (!ok) return false;
            body.integer(n);
        } else {
            body.string(v);
        }
    }
    net::SequenceBuilder rest;
    for (; i < p.size(); ++i) rest.string(p.at(i));
    body.sequence(rest);
    return net::sendBody(sender_, NetSocket::Normal, op, body.build());
}
