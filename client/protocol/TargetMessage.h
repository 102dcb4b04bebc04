#pragma once

// A message class over one sender and one receiver target, with the common
// ways of building a request from its string parameters.

#include "MessageParams.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOSEROBJ.h"
#include "client/net/NetSender.h"
#include "client/net/TKXGONETUtils.h"

#include <QStringList>

#include <initializer_list>

class FieldMessageBase : public TKXGONETTransActionBean {
public:
    explicit FieldMessageBase(NetSender& sender) : sender_(sender) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // Each parameter in its kind, in one Sequence.
    bool send(qint32 op, const QStringList& p, std::initializer_list<FieldKind> kinds) const;
    // Exactly as many parameters as kinds, each in its kind.
    bool sendExact(qint32 op, const QStringList& p, std::initializer_list<FieldKind> kinds) const;
    // The first parameter alone as the body, in its kind.
    bool sendSingle(qint32 op, const QStringList& p, FieldKind kind = FieldKind::String) const;
    // The head parameters in their kinds, then one Sequence of every further
    // parameter as a String; false with fewer than least parameters (at least
    // the head's).
    bool sendWithList(qint32 op, const QStringList& p, std::initializer_list<FieldKind> head, int least = 0) const;

    NetSender& sender_;
};

template <class Target>
class TargetMessage : public FieldMessageBase {
public:
    TargetMessage(NetSender& sender, Target& target) : FieldMessageBase(sender), target_(target) {}

protected:
    Target& target_;
};

// [S id, I code]: an answer or refusal naming one record.
template <class Target, void (Target::*Receiver)(const QString&, qint32)>
class TargetIdCodeMessage final : public TargetMessage<Target> {
public:
    using TargetMessage<Target>::TargetMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString id = r.string(0);
        const qint32 code = r.integer(1);
        if (!r.ok()) return kDropped;
        (this->target_.*Receiver)(id, code);
        return 0;
    }
};
