/*
 * Turns texts and values into message bytes and hands them to a sender. Messages are framed in one
 * place, crt_Msg; the text forms first make the body through crt_ParamValue. A value that cannot
 * be made becomes a null body or an empty byte array, which the send functions turn into false
 * without calling the sender. SequenceBuilder assembles nested bodies step by step and gives up
 * its Sequence at build().
 */
#include "TKXGONETUtils.h"

std::unique_ptr<TKXGONETSERObject> TKXGONETUtils::crt_ParamValue(const QString& text, int valtype) {
    switch (valtype) {
    case SER_TAG_BOOLEAN: return std::make_unique<TKXGONETSERBooleanObject>(text != QLatin1String("0"));
    case SER_TAG_INTEGER: {
        bool ok = false;
        // The number must fit 32 bits: 2147483647 is converted, while 2147483648 and an empty text
        // leave ok false.
        const qint32 v = text.toInt(&ok, 10);
        if (!ok) return nullptr;
        return std::make_unique<TKXGONETSERIntegerObject>(v);
    }
    case SER_TAG_STRING: return std::make_unique<TKXGONETSERStringObject>(text);
    default: return nullptr;
    }
}

std::unique_ptr<TKXGONETSERSequenceObject> TKXGONETUtils::crt_MsgHead(qint32 hdval) {
    auto head = std::make_unique<TKXGONETSERSequenceObject>();
    head->append(std::make_unique<TKXGONETSERIntegerObject>(hdval));
    return head;
}

std::unique_ptr<TKXGONETSERIntegerObject> TKXGONETUtils::crt_MsgType(qint32 tpval) {
    return std::make_unique<TKXGONETSERIntegerObject>(tpval);
}

QByteArray TKXGONETUtils::crt_Msg(qint32 msgtp, qint32 msghd, SerObjectPtr body) {
    // This is where a failed crt_ParamValue in the single-value crt_NormMsg ends up, so that
    // function needs no null test of its own.
    if (!body) return {};
    const TKXGONETSERMessage msg(crt_MsgType(msgtp), crt_MsgHead(msghd), std::move(body),
                                 std::make_unique<TKXGONETSERNullObject>());
    return msg.create_NETMessage();
}

QByteArray TKXGONETUtils::crt_NormMsg(qint32 msgtp, qint32 msghd, const QString& msgval, int valtype) {
    return crt_Msg(msgtp, msghd, crt_ParamValue(msgval, valtype));
}

QByteArray TKXGONETUtils::crt_NormMsg(qint32 msgtp, qint32 msghd, const QStringList& msgval,
                                      const QList<int>& valtype) {
    if (msgval.isEmpty() || msgval.size() != valtype.size()) return {};
    auto body = std::make_unique<TKXGONETSERSequenceObject>();
    for (qsizetype i = 0; i < msgval.size(); ++i) {
        const int kind = valtype[i];
        // An unknown kind is skipped before crt_ParamValue is asked, because a null from there
        // rejects the whole message. Kinds Integer, 9, String give a body of two elements, with
        // the third text as element 1.
        if (kind != SER_TAG_BOOLEAN && kind != SER_TAG_INTEGER && kind != SER_TAG_STRING) continue;
        auto value = crt_ParamValue(msgval[i], kind);
        if (!value) return {};
        body->append(std::move(value));
    }
    return crt_Msg(msgtp, msghd, std::move(body));
}

bool TKXGONETUtils::do_SendMsg(NetSender& sender, NetSocket socketctrl, qint32 msgtp, qint32 msghd,
                               const QString& msgval, int valtype) {
    const QByteArray bytes = crt_NormMsg(msgtp, msghd, msgval, valtype);
    return !bytes.isEmpty() && sender.net_SendMsg(socketctrl, bytes);
}

bool TKXGONETUtils::do_SendMsg(NetSender& sender, NetSocket socketctrl, qint32 msgtp, qint32 msghd,
                               const QStringList& msgval, const QList<int>& valtype) {
    const QByteArray bytes = crt_NormMsg(msgtp, msghd, msgval, valtype);
    return !bytes.isEmpty() && sender.net_SendMsg(socketctrl, bytes);
}

namespace net {

bool sendFields(NetSender& sender, NetSocket socket, qint32 op, const QStringList& params,
                std::initializer_list<FieldKind> kinds, qint32 msgType) {
    // Surplus parameters are allowed and cut off below: five parameters with four kinds send the
    // first four. With no kinds the list becomes empty, and crt_NormMsg then builds nothing.
    if (params.size() < qsizetype(kinds.size())) return false;
    QList<int> types;
    types.reserve(qsizetype(kinds.size()));
    for (const FieldKind k : kinds) types.append(static_cast<int>(k));
    return TKXGONETUtils::do_SendMsg(sender, socket, msgType, op, params.first(types.size()), types);
}

bool sendBody(NetSender& sender, NetSocket socket, qint32 op, SerObjectPtr body, qint32 msgType) {
    const QByteArray bytes = TKXGONETUtils::crt_Msg(msgType, op, std::move(body));
    return !bytes.isEmpty() && sender.net_SendMsg(socket, bytes);
}

SequenceBuilder& SequenceBuilder::integer(qint32 v) { return value(std::make_unique<TKXGONETSERIntegerObject>(v)); }

SequenceBuilder& SequenceBuilder::string(const QString& v) {
    return value(std::make_unique<TKXGONETSERStringObject>(v));
}

SequenceBuilder& SequenceBuilder::boolean(bool v) { return value(std::make_unique<TKXGONETSERBooleanObject>(v)); }

SequenceBuilder& SequenceBuilder::null() { return value(std::make_unique<TKXGONETSERNullObject>()); }

// The inner builder's Sequence is moved out, so that builder must not be appended to or built
// again afterwards.
SequenceBuilder& SequenceBuilder::sequence(SequenceBuilder& inner) { return value(inner.build()); }

SequenceBuilder& SequenceBuilder::value(SerObjectPtr v) {
    seq_->append(std::move(v));
    return *this;
}

}  // namespace net
