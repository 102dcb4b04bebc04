#pragma once

// What the message units share: the text of a number or a Boolean among a
// message's parameters, and the results of a body that does not read.

#include <QString>

#include <optional>

inline QString num(qint32 v) { return QString::number(v); }
inline QString flag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
inline constexpr qint32 kMalformed = 1001;
// The general messages drop a body that does not read: it changes nothing and
// asks nothing of the user.
inline constexpr qint32 kDropped = 0;

class TKXGONETSERObject;
// A refusal's result code: the first Integer of the body's Sequence, as the
// message tables lay it out, or the bare Integer of a body that is one.
std::optional<qint32> refusalCode(const TKXGONETSERObject* body);
