#pragma once

// What the message units share: the text of a number or a Boolean among a
// message's parameters, and the result of a body that does not read.

#include <QString>

inline QString num(qint32 v) { return QString::number(v); }
inline QString flag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
inline constexpr qint32 kMalformed = 1001;
