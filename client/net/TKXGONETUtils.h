#pragma once

// Builders of the common message shapes, for message classes and the test peer.

#include "CKXGOSEROBJ.h"
#include "NetSender.h"

#include <QList>

#include <initializer_list>

// Kinds of a parameter text: the tag of the value made from it.
enum class FieldKind : int { Boolean = SER_TAG_BOOLEAN, Integer = SER_TAG_INTEGER, String = SER_TAG_STRING };

class TKXGONETUtils {
public:
    // The value of one parameter text by kind: a Boolean is false only for
    // "0"; an Integer is decimal text. Null when the kind is none of the
    // three or the Integer text is not a number.
    static std::unique_ptr<TKXGONETSERObject> crt_ParamValue(const QString& text, int valtype);

    static std::unique_ptr<TKXGONETSERSequenceObject> crt_MsgHead(qint32 hdval);
    static std::unique_ptr<TKXGONETSERIntegerObject> crt_MsgType(qint32 tpval);
    static QString crt_SERBooleanStrPmt(bool booval) { return booval ? QStringLiteral("1") : QStringLiteral("0"); }

    // The frame of a message with type msgtp, head [msghd], the given body
    // and a Null attachment.
    static QByteArray crt_Msg(qint32 msgtp, qint32 msghd, SerObjectPtr body);
    // Body one value made from msgval; empty when it cannot be made.
    static QByteArray crt_NormMsg(qint32 msgtp, qint32 msghd, const QString& msgval, int valtype);
    // Body a Sequence with one element per parameter; a position whose kind is
    // not 1, 2 or 4 gives no element. Empty when msgval is empty, the lists
    // differ in length or an Integer text is not a number.
    static QByteArray crt_NormMsg(qint32 msgtp, qint32 msghd, const QStringList& msgval, const QList<int>& valtype);

    // Build as crt_NormMsg and hand the bytes to the sender; false when
    // nothing was built or the socket did not take them.
    static bool do_SendMsg(NetSender& sender, NetSocket socketctrl, qint32 msgtp, qint32 msghd, const QString& msgval,
                           int valtype);
    static bool do_SendMsg(NetSender& sender, NetSocket socketctrl, qint32 msgtp, qint32 msghd,
                           const QStringList& msgval, const QList<int>& valtype);
};

namespace net {

// Sends a message whose body is a Sequence of the first kinds.size()
// parameters, in the given kinds. Nothing is sent (false) with fewer
// parameters than kinds or an Integer parameter that is not a number.
bool sendFields(NetSender& sender, NetSocket socket, qint32 op, const QStringList& params,
                std::initializer_list<FieldKind> kinds, qint32 msgType = 0);

// Sends a message with the given body.
bool sendBody(NetSender& sender, NetSocket socket, qint32 op, SerObjectPtr body, qint32 msgType = 0);

// Builds a Sequence value by appending to it:
//   SequenceBuilder().integer(1).string(id).sequence(SequenceBuilder().integer(2)).build()
class SequenceBuilder {
public:
    SequenceBuilder() : seq_(std::make_unique<TKXGONETSERSequenceObject>()) {}
    SequenceBuilder& integer(qint32 v);
    SequenceBuilder& string(const QString& v);
    SequenceBuilder& boolean(bool v);
    SequenceBuilder& null();
    // Takes the inner builder's Sequence.
    SequenceBuilder& sequence(SequenceBuilder& inner);
    SequenceBuilder& sequence(SequenceBuilder&& inner) { return sequence(inner); }
    SequenceBuilder& value(SerObjectPtr v);
    std::unique_ptr<TKXGONETSERSequenceObject> build() { return std::move(seq_); }

private:
    std::unique_ptr<TKXGONETSERSequenceObject> seq_;
};

}  // namespace net
